# Fails when PROGRAM loads a library of a window system, a GPU, a sound server or the desktop, or
# libcurl, which the game opens only when it first goes online:
#   cmake -DPROGRAM=<executable> -P CheckNoFrontendLibraries.cmake
cmake_minimum_required(VERSION 3.24)
if(NOT PROGRAM)
  message(FATAL_ERROR "usage: cmake -DPROGRAM=<executable> -P CheckNoFrontendLibraries.cmake")
endif()
execute_process(COMMAND ldd ${PROGRAM} OUTPUT_VARIABLE libraries RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ldd ${PROGRAM} failed (${result})")
endif()
string(REGEX MATCHALL "(libSDL2|libGL|libEGL|libasound|libpulse|libX11|libwayland|libnotify|libcurl)[^ \t\n]*" found "${libraries}")
if(found)
  list(REMOVE_DUPLICATES found)
  list(JOIN found ", " found)
  message(FATAL_ERROR "${PROGRAM} links ${found}; the headless program links no front-end or network library")
endif()
message(STATUS "${PROGRAM}: no SDL, GL, sound, desktop or network library")
