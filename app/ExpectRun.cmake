# Runs the game once and checks how it ended, for runs that must fail in a given way:
#   cmake -DPROGRAM=<cogfront> -DARGS=<arguments joined by |> -DEXIT_CODE=<code> -DEXPECT=<text the log must hold>
#         -DMAX_FRAMES=<frames it may run at most> -P ExpectRun.cmake
# Frames, not seconds, so the check does not depend on the machine's speed.
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND "${PROGRAM}" ${arguments} RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT code STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}")
endif()
string(FIND "${output}" "${EXPECT}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the log does not hold: ${EXPECT}")
endif()
if(NOT output MATCHES "Cogfront stopped after ([0-9]+) frames")
  message(FATAL_ERROR "the log does not say how many frames ran")
endif()
if(CMAKE_MATCH_1 GREATER MAX_FRAMES)
  message(FATAL_ERROR "ran ${CMAKE_MATCH_1} frames, at most ${MAX_FRAMES} expected")
endif()
