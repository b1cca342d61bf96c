# Common compile settings, applied per target so third-party code keeps its own.
add_library(stillwater_options INTERFACE)
target_compile_options(stillwater_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
if(STILLWATER_WERROR)
  target_compile_options(stillwater_options INTERFACE -Werror)
endif()
# GCC 12 at -O3 reports string concatenation inside libstdc++ as an overlapping copy (GCC bug
# 105651); keep the warning elsewhere.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(stillwater_options INTERFACE -Wno-restrict)
endif()
if(STILLWATER_SANITIZE)
  target_compile_options(stillwater_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
    # Line tables are all a sanitizer report needs; full debug info made each test binary
    # over 600 MB and the tree over 20 GB.
    -g1)
  target_link_options(stillwater_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(stillwater_options INTERFACE GLM_FORCE_CTOR_INIT)

# Adds every .cpp below the given directories to a target.
function(stillwater_sources target)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    target_sources(${target} PRIVATE ${srcs})
  endforeach()
endfunction()
