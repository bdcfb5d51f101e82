# Headers the test executables precompile once (one precompiled header shared by all of them): GoogleTest, fmt and
# the heaviest standard headers, which nearly every test includes. A precompiled header saves only the parsing of
# what it holds while every includer still pays its end-of-file processing, so headers that few tests use stay out:
# JSON and GoogleMock (each in under a fifth of the tests) cost the other tests more than they save their users, and
# a precompiled JSON would hide a test that uses Json but includes only platform/json/JsonFwd.h. Project headers stay
# out too, so a change to one rebuilds only the tests that include it.
set(VESK_TEST_PCH_HEADERS
    <gtest/gtest.h> <fmt/format.h>
    <algorithm> <any> <atomic> <chrono> <coroutine> <filesystem> <functional> <iostream> <map> <memory> <mutex>
    <optional> <set> <sstream> <string> <string_view> <thread> <typeindex> <unordered_map> <variant> <vector>)

# vesk_use_test_pch(<target>)
# Lets a test executable reuse the shared precompiled header. The header lives on a small object library that links
# what every test links (the platform and GoogleTest), so its compile flags match every test executable's, as
# REUSE_FROM requires; a mismatch shows as an -Winvalid-pch warning.
function(vesk_use_test_pch target)
  if(NOT VESK_TEST_PCH)
    return()
  endif()
  if(NOT TARGET vesk_test_pch)
    set(source "${CMAKE_BINARY_DIR}/vesk_test_pch.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// Holds the precompiled header of the test executables.\n")
    add_library(vesk_test_pch OBJECT "${source}")
    target_link_libraries(vesk_test_pch PRIVATE platform GTest::gtest GTest::gmock GTest::gtest_main)
    target_precompile_headers(vesk_test_pch PRIVATE ${VESK_TEST_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM vesk_test_pch)
endfunction()

# vesk_module(<folder> DEPENDS <libs...>)
# One library per top-level folder, made only when the folder has sources: static, or shared with
# VESK_SHARED_LIBRARIES (the sanitizer build, whose statically linked test executables ran to ~700 MB each).
# Test support stays static either way: it links GoogleTest's static library, which must exist once per executable.
# Every `tests/` folder inside it becomes one GoogleTest executable, named after its path
# (platform/signals/tests -> platform_signals_tests), so each area builds and runs on its own.
function(vesk_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(root "${CMAKE_SOURCE_DIR}/${name}")
  if(NOT IS_DIRECTORY "${root}")
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/tests/")
  list(FILTER sources EXCLUDE REGEX "/testing/")
  if(NOT sources)
    return()
  endif()
  if(VESK_SHARED_LIBRARIES)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})

  # Shared test support of the module (fixtures), linked into its tests only.
  file(GLOB_RECURSE support CONFIGURE_DEPENDS "${root}/testing/*.cpp")
  # The allocation counter replaces the global operator new: it has an object library of its own (see below).
  list(FILTER support EXCLUDE REGEX "/testing/AllocationCounter\\.cpp$")
  if(support AND VESK_BUILD_TESTS)
    # A module's test support may build on the support of the modules below it.
    get_property(lower_testing_libraries GLOBAL PROPERTY VESK_TESTING_LIBRARIES)
    add_library(${name}_testing STATIC ${support})
    target_link_libraries(${name}_testing PUBLIC ${name} GTest::gtest ${lower_testing_libraries})
    set_property(GLOBAL APPEND PROPERTY VESK_TESTING_LIBRARIES ${name}_testing)
  endif()

  if(NOT VESK_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS "${root}/*.cpp")
  list(FILTER test_sources INCLUDE REGEX "/tests/[^/]+\\.cpp$")
  set(test_dirs "")
  foreach(src IN LISTS test_sources)
    get_filename_component(dir "${src}" DIRECTORY)
    list(APPEND test_dirs "${dir}")
  endforeach()
  list(REMOVE_DUPLICATES test_dirs)
  foreach(dir IN LISTS test_dirs)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${dir}")
    string(REPLACE "/" "_" target "${rel}")
    file(GLOB dir_sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    add_executable(${target} ${dir_sources})
    target_link_libraries(${target} PRIVATE ${name} GTest::gtest GTest::gmock GTest::gtest_main)
    # Test support of this module and of every module below it (they are declared lowest first).
    get_property(testing_libraries GLOBAL PROPERTY VESK_TESTING_LIBRARIES)
    if(testing_libraries)
      target_link_libraries(${target} PRIVATE ${testing_libraries})
    endif()
    vesk_use_test_pch(${target})
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endforeach()
endfunction()

# vesk_count_allocations(<targets...>)
# Links the allocation counter (platform/testing/AllocationCounter), which replaces the global operator new, into
# exactly the executables named: linked into every test it would change the allocator of all of them.
function(vesk_count_allocations)
  if(NOT TARGET vesk_allocation_counter)
    add_library(vesk_allocation_counter OBJECT "${CMAKE_SOURCE_DIR}/platform/testing/AllocationCounter.cpp")
    target_include_directories(vesk_allocation_counter PUBLIC "${CMAKE_SOURCE_DIR}")
  endif()
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      target_link_libraries(${target} PRIVATE vesk_allocation_counter)
    endif()
  endforeach()
endfunction()
