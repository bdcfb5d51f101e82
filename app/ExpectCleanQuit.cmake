# Runs the game and passes when it stops by itself: exit code 0, or 1 after reporting that start-up did not
# finish within the frames it was given. A sanitizer report (a leak, a bad access) aborts the process or
# exits with another code, and fails the test.
#   cmake -P ExpectCleanQuit.cmake -- <cogfront> <arguments...>
set(command "")
set(afterSeparator OFF)
foreach(index RANGE ${CMAKE_ARGC})
  if(afterSeparator AND DEFINED CMAKE_ARGV${index})
    list(APPEND command "${CMAKE_ARGV${index}}")
  elseif("${CMAKE_ARGV${index}}" STREQUAL "--")
    set(afterSeparator ON)
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "No command given after --")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(result STREQUAL "0")
  return()
endif()
if(result STREQUAL "1" AND output MATCHES "did not finish within")
  return()
endif()
message(FATAL_ERROR "'${command}' ended with '${result}'")
