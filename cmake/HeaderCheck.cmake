# vesk_header_check(<folders...>)
# The target vesk_header_check compiles every header of the folders on its own: one generated source per header that
# includes only it, built with the flags of the code around it (warnings as errors included), so a header that leans
# on what its includers happen to include before it fails here. Not part of the default build: scripts/test builds it.
# Each is parsed with -fsyntax-only by cmake/HeaderCheckCompile.sh, after the largest of the precompiled headers below
# whose every file the header includes anyway (most headers read the common standard headers, a fifth the JSON
# library): that saves parsing them once per header and cannot hide a missing include (see the script). An empty
# object is left behind, so the check stays incremental: a header is checked again only when it or one of its
# includes changes. Nothing is left out: every header is meant to be included on its own. No unity batches here.
# The largest hold the platform's most read headers too (a scene object's, the JSON and asset readers'): a header
# among them is never checked after one that holds it (see the script).
set(VESK_HEADER_CHECK_CORE <cstdint> <string> <string_view>)
set(VESK_HEADER_CHECK_BASIC ${VESK_HEADER_CHECK_CORE} <vector> <memory> <optional>)
set(VESK_HEADER_CHECK_STD ${VESK_HEADER_CHECK_BASIC} <functional> <unordered_map> <atomic>)
set(VESK_HEADER_CHECK_JSON ${VESK_HEADER_CHECK_BASIC} <nlohmann/json.hpp>)
set(VESK_HEADER_CHECK_SCENE ${VESK_HEADER_CHECK_STD} "${CMAKE_SOURCE_DIR}/platform/scene/MonoBehaviour.h")
set(VESK_HEADER_CHECK_SCENEJSON ${VESK_HEADER_CHECK_SCENE} <nlohmann/json.hpp> "${CMAKE_SOURCE_DIR}/platform/json/Json.h")
set(VESK_HEADER_CHECK_ASSETJSON ${VESK_HEADER_CHECK_STD} <nlohmann/json.hpp> "${CMAKE_SOURCE_DIR}/platform/json/Json.h"
    "${CMAKE_SOURCE_DIR}/platform/assets/AssetLoadContext.h" "${CMAKE_SOURCE_DIR}/platform/signals/Signal.h"
    "${CMAKE_SOURCE_DIR}/platform/tasks/Task.h")

# Links what vesk_header_check links, so its flags match the header check's.
function(vesk_header_check_link target)
  foreach(module IN ITEMS currency presentation ui progression view data utils core platform)
    if(TARGET ${module})
      target_link_libraries(${target} PRIVATE ${module})
      break()
    endif()
  endforeach()
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock)
  if(TARGET benchmark::benchmark)
    target_link_libraries(${target} PRIVATE benchmark::benchmark)
  endif()
endfunction()

function(vesk_header_check)
  set(sources "")
  foreach(folder IN LISTS ARGN)
    if(NOT IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${folder}")
      continue()
    endif()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/${folder}/*.h")
    foreach(header IN LISTS headers)
      set(source "${CMAKE_BINARY_DIR}/header_check/${header}.cpp")
      # Rewritten only when its text changes, so a new configure does not rebuild it.
      file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n")
      list(APPEND sources "${source}")
    endforeach()
  endforeach()
  # A module inside another one's folder (meta/api) is found under both.
  list(REMOVE_DUPLICATES sources)
  if(NOT sources)
    return()
  endif()
  add_library(vesk_header_check OBJECT EXCLUDE_FROM_ALL ${sources})
  set_target_properties(vesk_header_check PROPERTIES UNITY_BUILD OFF)
  # The highest module brings every lower one; test support and tests use GoogleTest, the benchmarks their library.
  vesk_header_check_link(vesk_header_check)
  set(precompiled "")
  set(compiled "")
  foreach(tier IN ITEMS SCENEJSON ASSETJSON JSON SCENE STD BASIC CORE)
    string(TOLOWER "vesk_header_check_${tier}" target)
    set(source "${CMAKE_BINARY_DIR}/${target}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// Holds a precompiled header of the header check.\n")
    add_library(${target} OBJECT EXCLUDE_FROM_ALL "${source}")
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    vesk_header_check_link(${target})
    target_precompile_headers(${target} PRIVATE ${VESK_HEADER_CHECK_${tier}})
    list(APPEND precompiled "${CMAKE_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx")
    list(APPEND compiled "${CMAKE_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch")
  endforeach()
  # The compiled headers are built first by a file dependency: a target dependency on an object library orders
  # only what that library itself depends on, and without the compiled file each header is parsed in full.
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS "${compiled}")
  set_target_properties(vesk_header_check PROPERTIES CXX_COMPILER_LAUNCHER
                        "${CMAKE_SOURCE_DIR}/cmake/HeaderCheckCompile.sh;${precompiled};--")
endfunction()
