# The game under a clock shim (faketime, which testers use to move the clock): it must start,
# play its seconds and read the faked date.
#   cmake -DFAKETIME=... -DAPP=... -DDATA=... -P start_under_faketime.cmake
file(REMOVE_RECURSE "${DATA}")
execute_process(
  COMMAND "${FAKETIME}" "2031-03-14 08:00:00" "${APP}" --headless --seconds 5 --seed 1 --data-dir "${DATA}"
  TIMEOUT 60
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game did not finish under faketime (${rc}):\n${out}\n${err}")
endif()
if(NOT out MATCHES "\"frames\":300")
  message(FATAL_ERROR "no summary of the five seconds:\n${out}\n${err}")
endif()
# The evening reminder is booked for the faked day, so the game read the faked clock.
if(NOT "${out}${err}" MATCHES "for 2031-03-14 19:00:00")
  message(FATAL_ERROR "the game did not read the faked date:\n${out}\n${err}")
endif()
