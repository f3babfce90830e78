# Compiles RefPtrConversions.cpp once per case: case 0 must compile, cases 1..N must
# not, each failing on the handle conversion rather than on something else.
#   cmake -DCXX=... -DINCLUDE=<engine/include> -DSOURCE=<file> -DCASES=N -P ExpectCompile.cmake

set(flags -std=c++20 -fsyntax-only -I${INCLUDE})
execute_process(COMMAND ${CXX} ${flags} -DCASE=0 ${SOURCE} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the allowed conversions do not compile:\n${err}")
endif()
foreach(case RANGE 1 ${CASES})
  execute_process(COMMAND ${CXX} ${flags} -DCASE=${case} ${SOURCE} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "case ${case} compiles, but it converts a handle to a class its object may not be")
  endif()
  if(NOT err MATCHES "RefPtr")
    message(FATAL_ERROR "case ${case} fails, but not on the handle conversion:\n${err}")
  endif()
endforeach()
