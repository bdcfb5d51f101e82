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
    # The flags of the batched test executables (see vesk_unity_batches), which a reused header must match.
    if(VESK_UNITY_BUILD)
      target_compile_options(vesk_test_pch PRIVATE -Wno-subobject-linkage)
    endif()
    target_link_libraries(vesk_test_pch PRIVATE platform GTest::gtest GTest::gmock GTest::gtest_main)
    target_precompile_headers(vesk_test_pch PRIVATE ${VESK_TEST_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM vesk_test_pch)
endfunction()

# Standard headers the module libraries precompile once (one precompiled header shared by all of them): most library
# sources read them, so each unity batch is spared parsing them again. The JSON library stays out (a fifth of the
# sources use it, and the header check already catches a header that leans on an include it lacks), as do project
# headers, so a change to one rebuilds only its includers. Only the unoptimised sanitizer builds turn it on: GCC 12
# loses the system-header mark of code that comes from a precompiled header, so its false warnings on std::string's
# inlined copies (-Warray-bounds, -Wstringop-overflow, at -O1 and above) would fail the optimised builds.
set(VESK_LIBRARY_PCH_HEADERS
    <fmt/format.h>
    <algorithm> <any> <atomic> <chrono> <coroutine> <functional> <map> <memory> <mutex> <optional> <set> <sstream>
    <string> <string_view> <typeindex> <unordered_map> <variant> <vector>)

# vesk_use_library_pch(<target>)
# Lets a module library reuse the shared precompiled header. Its object library cannot link the platform (the platform
# reuses it too), so it takes the flags every module compiles with by hand: the source tree as include folder, the
# outside libraries' definitions, position-independent code for shared libraries, the batches' warning switch; a
# mismatch shows as an -Winvalid-pch error.
function(vesk_use_library_pch target)
  if(NOT VESK_LIBRARY_PCH)
    return()
  endif()
  if(NOT TARGET vesk_library_pch)
    set(source "${CMAKE_BINARY_DIR}/vesk_library_pch.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "// Holds the precompiled header of the module libraries.\n")
    add_library(vesk_library_pch OBJECT "${source}")
    set_target_properties(vesk_library_pch PROPERTIES POSITION_INDEPENDENT_CODE ${VESK_SHARED_LIBRARIES})
    target_include_directories(vesk_library_pch PRIVATE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(vesk_library_pch PRIVATE ${VESK_platform_DEPENDS})
    if(VESK_UNITY_BUILD)
      target_compile_options(vesk_library_pch PRIVATE -Wno-subobject-linkage)
    endif()
    target_precompile_headers(vesk_library_pch PRIVATE ${VESK_LIBRARY_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM vesk_library_pch)
endfunction()

# vesk_add_test_run(<target>)
# The ctest test of a test executable, named after it: every test of the executable in one process, twice and in a
# shuffled order, so state that one test leaks into another shows. One process per executable instead of one per
# test: starting a sanitizer executable costs more than most of its tests. A failure's output names each failed
# test and the shuffle's seed; a single test runs with the executable's own --gtest_filter.
function(vesk_add_test_run target)
  add_test(NAME ${target} COMMAND ${target} --gtest_repeat=2 --gtest_shuffle)
  set_tests_properties(${target} PROPERTIES TIMEOUT 300)
endfunction()

# vesk_unity_batches(<target> <sources...>)
# Compiles the sources in batches (unity build): the headers a batch shares are parsed and their inline code is
# generated once per batch instead of once per file. A batch never spans two area folders (the first two levels of
# the path, e.g. ui/widgets), so a new file can only clash with the names of its own area's files, and holds at most
# VESK_UNITY_BATCH_SIZE files, so touching one file recompiles only a few. A name at namespace scope of a source
# file (anonymous namespace or static) is therefore unique within its area.
function(vesk_unity_batches target)
  if(NOT VESK_UNITY_BUILD)
    return()
  endif()
  set(areas "")
  foreach(src IN LISTS ARGN)
    # A source that defines a macro (such as a switch set before its includes) compiles alone: in a batch the
    # macro would reach the files after it, and a header already included would not see it.
    file(STRINGS "${src}" defines REGEX "^[ \t]*#[ \t]*define" LIMIT_COUNT 1)
    if(defines)
      set_source_files_properties("${src}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${src}")
    string(REGEX MATCH "^[^/]+/[^/]+/" area "${rel}")
    if(NOT area)
      string(REGEX MATCH "^[^/]+/" area "${rel}")
    endif()
    string(MAKE_C_IDENTIFIER "${area}" area)
    list(APPEND areas ${area})
    list(APPEND "files_${area}" "${src}")
  endforeach()
  list(REMOVE_DUPLICATES areas)
  foreach(area IN LISTS areas)
    # Balanced batches: 9 files make batches of 5 and 4, not 8 and 1.
    list(LENGTH "files_${area}" count)
    math(EXPR batches "(${count} + ${VESK_UNITY_BATCH_SIZE} - 1) / ${VESK_UNITY_BATCH_SIZE}")
    set(index 0)
    foreach(src IN LISTS "files_${area}")
      math(EXPR batch "${index} * ${batches} / ${count}")
      set_source_files_properties("${src}" PROPERTIES UNITY_GROUP "${target}_${area}${batch}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC exempts the types of the file being compiled from -Wsubobject-linkage (a test fixture in an anonymous
  # namespace as the base of its tests); in a batch every source is an included file. Headers keep the warning:
  # the header check compiles each of them outside any batch.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# vesk_module(<folder> DEPENDS <libs...>)
# One library per module folder of cmake/Layers.txt (named after its path: meta/api -> meta_api; a module inside
# another's folder is left out of the outer one), made only when the folder has sources: static, or shared with
# VESK_SHARED_LIBRARIES (the sanitizer build, whose statically linked test executables ran to ~700 MB each).
# Test support stays static either way: it links GoogleTest's static library, which must exist once per executable.
# Every `tests/` folder inside it becomes one GoogleTest executable, named after its path
# (platform/signals/tests -> platform_signals_tests), so each area builds and runs on its own; a `tests/threads/`
# folder belongs to the module's thread tests instead (cmake/ThreadTests.cmake).
function(vesk_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(root "${CMAKE_SOURCE_DIR}/${name}")
  if(NOT IS_DIRECTORY "${root}")
    return()
  endif()
  set(module_path "${name}")
  string(REPLACE "/" "_" name "${module_path}")
  # The folders of the modules that lie inside this one.
  file(STRINGS "${CMAKE_SOURCE_DIR}/cmake/Layers.txt" inner_modules REGEX "^${module_path}/")
  set(inner_roots "")
  foreach(inner IN LISTS inner_modules)
    list(APPEND inner_roots "${CMAKE_SOURCE_DIR}/${inner}/")
  endforeach()
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS "${root}/*.cpp")
  foreach(inner_root IN LISTS inner_roots)
    list(FILTER all_sources EXCLUDE REGEX "^${inner_root}")
  endforeach()
  set(sources ${all_sources})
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
  vesk_unity_batches(${name} ${sources})
  vesk_use_library_pch(${name})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})

  # Shared test support of the module (fixtures), linked into its tests only.
  set(support ${all_sources})
  list(FILTER support INCLUDE REGEX "^${root}/testing/")
  # The allocation counter replaces the global operator new: it has an object library of its own (see below).
  list(FILTER support EXCLUDE REGEX "/testing/AllocationCounter\\.cpp$")
  if(support AND VESK_BUILD_TESTS)
    # A module's test support may build on the support of the modules below it.
    get_property(lower_testing_libraries GLOBAL PROPERTY VESK_TESTING_LIBRARIES)
    add_library(${name}_testing STATIC ${support})
    target_link_libraries(${name}_testing PUBLIC ${name} GTest::gtest ${lower_testing_libraries})
    set_property(GLOBAL APPEND PROPERTY VESK_TESTING_LIBRARIES ${name}_testing)
  endif()
  # The test support a test linking this library may use: its module's and that of every module below it (they are
  # declared lowest first).
  get_property(testing_libraries GLOBAL PROPERTY VESK_TESTING_LIBRARIES)
  set_property(GLOBAL PROPERTY VESK_TESTING_LIBRARIES_${name} ${testing_libraries})

  if(NOT VESK_BUILD_TESTS)
    return()
  endif()
  set(test_sources ${all_sources})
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
    vesk_test_executable(${target} ${name} ${dir_sources})
  endforeach()
endfunction()

# vesk_test_executable(<target> <library> <sources...>)
# A GoogleTest executable of the sources, linked to the library, to the test support of the library's module and of
# every module below it, and run as one ctest test.
function(vesk_test_executable target library)
  add_executable(${target} ${ARGN})
  vesk_unity_batches(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE ${library} GTest::gtest GTest::gmock GTest::gtest_main)
  get_property(testing_libraries GLOBAL PROPERTY VESK_TESTING_LIBRARIES_${library})
  if(testing_libraries)
    target_link_libraries(${target} PRIVATE ${testing_libraries})
  endif()
  vesk_use_test_pch(${target})
  # Each test executable links every library below its module: with the optimised preset's debug info that is
  # ~130 MB apiece, 17 GB for all of them in every build folder. Their failures report through the test
  # framework; a crash is read in the sanitizer preset, which keeps the lines.
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    target_link_options(${target} PRIVATE LINKER:--strip-debug)
  endif()
  vesk_add_test_run(${target})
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
