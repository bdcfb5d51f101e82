# The tests that run work on other threads (the background save thread, signals raised off the main thread, the
# frame loop's thread checks, wallet changes during a background save, advert reports from network threads, consent
# answers on the platform's worker threads, HTTP transfers on the client's worker thread, console log lines written
# from several threads), which scripts/test builds (target vesk_thread_tests) and runs (ctest label "thread") under
# the thread sanitizer. Only these are built there: the rest never leaves the main thread.

add_custom_target(vesk_thread_tests)

# vesk_thread_test(<test executables...>)
# Runs the test executables in the thread-sanitizer stage.
function(vesk_thread_test)
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      add_dependencies(vesk_thread_tests ${target})
      set_tests_properties(${target} PROPERTIES LABELS thread)
    endif()
  endforeach()
endfunction()

# vesk_module_thread_tests(<module> LINKS <library> SOURCES <sources...>)
# The thread tests of a module high in the layers, in the `tests/threads/` folders under it, as one executable
# (adverts -> adverts_threads_tests) that compiles only the module's sources they exercise and links only the
# library those sources need: linking the module's own library would make the thread stage build every module below
# it. A source missing from the list fails the executable's link in every preset.
function(vesk_module_thread_tests module)
  cmake_parse_arguments(ARG "" "LINKS" "SOURCES" ${ARGN})
  if(NOT VESK_BUILD_TESTS OR NOT TARGET ${ARG_LINKS})
    return()
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${module}/*.cpp")
  list(FILTER tests INCLUDE REGEX "/tests/threads/[^/]+\\.cpp$")
  # The modules that lie inside this one's folder have thread tests of their own.
  file(STRINGS "${CMAKE_SOURCE_DIR}/cmake/Layers.txt" inner_modules REGEX "^${module}/")
  foreach(inner IN LISTS inner_modules)
    list(FILTER tests EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${inner}/")
  endforeach()
  string(REPLACE "/" "_" target "${module}_threads_tests")
  list(TRANSFORM ARG_SOURCES PREPEND "${CMAKE_SOURCE_DIR}/")
  vesk_test_executable(${target} ${ARG_LINKS})
  # The listed sources and the tests compile in batches per area written here (the batch a source joins is a property
  # of the file, which its module's library sets), balanced and of at most VESK_UNITY_BATCH_SIZE files as there.
  set(areas "")
  foreach(src IN LISTS ARG_SOURCES tests)
    get_source_file_property(alone "${src}" SKIP_UNITY_BUILD_INCLUSION)
    file(STRINGS "${src}" defines REGEX "^[ \t]*#[ \t]*define" LIMIT_COUNT 1)
    if(NOT VESK_UNITY_BUILD OR alone OR defines)
      target_sources(${target} PRIVATE "${src}")
      continue()
    endif()
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${src}")
    string(REGEX MATCH "^[^/]+/[^/]+" area "${rel}")
    string(MAKE_C_IDENTIFIER "${area}" area)
    list(APPEND areas ${area})
    list(APPEND "files_${area}" "${rel}")
  endforeach()
  list(REMOVE_DUPLICATES areas)
  foreach(area IN LISTS areas)
    list(LENGTH "files_${area}" count)
    math(EXPR batches "(${count} + ${VESK_UNITY_BATCH_SIZE} - 1) / ${VESK_UNITY_BATCH_SIZE}")
    set(index 0)
    foreach(rel IN LISTS "files_${area}")
      math(EXPR batch "${index} * ${batches} / ${count}")
      string(APPEND "text_${batch}" "#include \"${rel}\"\n")
      math(EXPR index "${index} + 1")
    endforeach()
    math(EXPR last "${batches} - 1")
    foreach(batch RANGE ${last})
      set(source "${CMAKE_BINARY_DIR}/thread_batches/${target}_${area}_${batch}.cpp")
      file(CONFIGURE OUTPUT "${source}" CONTENT "${text_${batch}}")
      set_source_files_properties("${source}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      target_sources(${target} PRIVATE "${source}")
      unset("text_${batch}")
    endforeach()
  endforeach()
  vesk_thread_test(${target})
endfunction()

vesk_thread_test(data_saving_tests data_saving_datacontainers_tests data_saving_dirty_tests data_serialization_tests
                 platform_signals_tests core_globalmanager_tests platform_runtime_tests currency_model_tests
                 platform_net_tests utils_diagnostics_tests)

vesk_module_thread_tests(adverts LINKS backend_api SOURCES
  adverts/consent/ConsentController.cpp adverts/consent/ConsentManager.cpp adverts/consent/ErrorMessageDisplay.cpp
  adverts/core/AAdsManager.cpp adverts/core/AAdverts.cpp adverts/core/BaseAdsManager.cpp
  adverts/core/HasRemoveAdsCondition.cpp adverts/core/MockAdverts.cpp adverts/core/MultiSourceAdsManager.cpp
  adverts/core/SingleAdsManager.cpp
  adverts/networks/ApplovinMaxAds.cpp adverts/networks/ApplovinMaxBannerAds.cpp adverts/networks/ApplovinShowCMPButton.cpp
  adverts/networks/GoogleMobileAds.cpp adverts/networks/TapjoyAds.cpp
  adverts/offer_wall/AOfferWallManager.cpp adverts/offer_wall/OfferWallCurrencyExtensions.cpp
  adverts/offer_wall/OfferWallManager.cpp)

vesk_module_thread_tests(integrations LINKS data SOURCES
  integrations/analytics/adtracking/ApplovinMaxAdsTracking.cpp
  integrations/analytics/adtracking/ApplovinMaxAppsflyerAdvertisementTracking.cpp
  integrations/analytics/adtracking/MaxAdEvents.cpp integrations/analytics/adtracking/MaxCallbackSubscriptions.cpp
  integrations/analytics/adtracking/OfferUsedTracking.cpp integrations/analytics/pipeline/BaseAnalyticsManager.cpp
  integrations/attribution/SingularAdTrackingForApplovinMax.cpp)
