# However many jobs the build is started with, Ninja runs no more compiles and links at once than
# the machine's memory holds: the heaviest sources take about 1.5 GB to compile with debug
# information, a test executable's link about 1 GB.
if(CMAKE_GENERATOR MATCHES "Ninja")
  cmake_host_system_information(RESULT stillwater_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
  math(EXPR stillwater_compile_jobs "${stillwater_memory_mb} / 1536")
  math(EXPR stillwater_link_jobs "${stillwater_memory_mb} / 1024")
  foreach(jobs IN ITEMS stillwater_compile_jobs stillwater_link_jobs)
    if(${jobs} LESS 1)
      set(${jobs} 1)
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS compile=${stillwater_compile_jobs} link=${stillwater_link_jobs})
  set(CMAKE_JOB_POOL_COMPILE compile)
  set(CMAKE_JOB_POOL_LINK link)
endif()
