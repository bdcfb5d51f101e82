# Plays the game several times over one save folder, emptied first, and checks each run with ExpectRun.cmake:
#   cmake -DPROGRAM=<cogfront> -DSAVE_DIR=<folder> -DRUNS=<count> -DEXPECT_1=<texts joined by |> ... -DEXPECT_<count>=...
#         [-DDAMAGE_BEFORE=<run>] [-DCLOCK_1=<UTC time> ... -DCLOCK_<count>=...] -P ExpectSessions.cmake
# Before run DAMAGE_BEFORE the currency file is overwritten with bytes that are no save file. A run given CLOCK_<run>
# plays on a clock fixed at that time (--clock), so that what regenerates between runs does not hang on the machine.
file(REMOVE_RECURSE "${SAVE_DIR}")
file(MAKE_DIRECTORY "${SAVE_DIR}")
foreach(run RANGE 1 ${RUNS})
  if(DEFINED DAMAGE_BEFORE AND run EQUAL DAMAGE_BEFORE)
    file(WRITE "${SAVE_DIR}/_CRC.dat" "not a save file")
  endif()
  set(arguments "--save-dir|${SAVE_DIR}")
  if(DEFINED CLOCK_${run})
    string(APPEND arguments "|--clock|${CLOCK_${run}}")
  endif()
  message("---- run ${run} ${arguments}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DPROGRAM=${PROGRAM} "-DARGS=${arguments}" -DEXIT_CODE=0
                          "-DEXPECT=${EXPECT_${run}}" -P ${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run} failed its checks")
  endif()
endforeach()
