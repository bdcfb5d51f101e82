# Plays the game several times over one save folder, emptied first, and checks each run with ExpectRun.cmake:
#   cmake -DPROGRAM=<cogfront> -DSAVE_DIR=<folder> -DRUNS=<count> -DEXPECT_1=<texts joined by |> ... -DEXPECT_<count>=...
#         [-DDAMAGE_BEFORE=<run>] [-DUNWRITABLE_BEFORE=<run>] [-DCLOCK_1=<UTC time> ... -DCLOCK_<count>=...]
#         [-DEXIT_CODE_<run>=<code>] [-DFORBID_<run>=<texts joined by |>]
#         [-DARGS=<more arguments of every run, joined by |>] -P ExpectSessions.cmake
# Before run DAMAGE_BEFORE the currency file is overwritten with bytes that are no save file; before run
# UNWRITABLE_BEFORE a folder takes its place, so that no write of it can succeed (also for root, whom file modes do not
# stop). A run given CLOCK_<run> plays on a clock fixed at that time (--clock), so that what regenerates between runs
# does not hang on the machine. Each run is expected to exit with EXIT_CODE_<run>, 0 unless given, and its log not to
# hold any of FORBID_<run>.
file(REMOVE_RECURSE "${SAVE_DIR}")
file(MAKE_DIRECTORY "${SAVE_DIR}")
foreach(run RANGE 1 ${RUNS})
  if(DEFINED DAMAGE_BEFORE AND run EQUAL DAMAGE_BEFORE)
    file(WRITE "${SAVE_DIR}/_CRC.dat" "not a save file")
  endif()
  if(DEFINED UNWRITABLE_BEFORE AND run EQUAL UNWRITABLE_BEFORE)
    file(REMOVE "${SAVE_DIR}/_CRC.dat")
    file(MAKE_DIRECTORY "${SAVE_DIR}/_CRC.dat")
  endif()
  set(exitCode 0)
  if(DEFINED EXIT_CODE_${run})
    set(exitCode ${EXIT_CODE_${run}})
  endif()
  set(arguments "--save-dir|${SAVE_DIR}")
  if(DEFINED ARGS)
    string(APPEND arguments "|${ARGS}")
  endif()
  if(DEFINED CLOCK_${run})
    string(APPEND arguments "|--clock|${CLOCK_${run}}")
  endif()
  message("---- run ${run} ${arguments}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DPROGRAM=${PROGRAM} "-DARGS=${arguments}" -DEXIT_CODE=${exitCode}
                          "-DEXPECT=${EXPECT_${run}}" "-DFORBID=${FORBID_${run}}" -P ${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake
                  RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "run ${run} failed its checks")
  endif()
endforeach()
