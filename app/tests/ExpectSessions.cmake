# Plays the game several times over one save folder, emptied first, and checks each run with ExpectRun.cmake:
#   cmake -DPROGRAM=<cogfront> -DSAVE_DIR=<folder> -DRUNS=<count> -DEXPECT_1=<texts joined by |> ... -DEXPECT_<count>=...
#         [-DDAMAGE_BEFORE=<run>] -P ExpectSessions.cmake
# Before run DAMAGE_BEFORE the currency file is overwritten with bytes that are no save file.
file(REMOVE_RECURSE "${SAVE_DIR}")
file(MAKE_DIRECTORY "${SAVE_DIR}")
foreach(run RANGE 1 ${RUNS})
  if(DEFINED DAMAGE_BEFORE AND run EQUAL DAMAGE_BEFORE)
    file(WRITE "${SAVE_DIR}/_CRC.dat" "not a save file")
  endif()
  message("---- run ${run}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DPROGRAM=${PROGRAM} "-DARGS=--save-dir|${SAVE_DIR}" -DEXIT_CODE=0
                          "-DEXPECT=${EXPECT_${run}}" -P ${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run} failed its checks")
  endif()
endforeach()
