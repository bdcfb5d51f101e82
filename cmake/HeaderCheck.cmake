# vesk_header_check(<folders...>)
# The target vesk_header_check compiles every header of the folders on its own: one generated source per header that
# includes only it, built with the flags of the code around it (warnings as errors included), so a header that leans
# on what its includers happen to include before it fails here. Not part of the default build: scripts/test builds it.
# Object files (rather than -fsyntax-only) keep it incremental: a header is checked again only when it or one of its
# includes changes. Nothing is left out: every header is meant to be included on its own.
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
  if(NOT sources)
    return()
  endif()
  add_library(vesk_header_check OBJECT EXCLUDE_FROM_ALL ${sources})
  # The highest module brings every lower one; test support and tests use GoogleTest, the benchmarks their library.
  foreach(module IN ITEMS currency presentation ui progression view data utils core platform)
    if(TARGET ${module})
      target_link_libraries(vesk_header_check PRIVATE ${module})
      break()
    endif()
  endforeach()
  target_link_libraries(vesk_header_check PRIVATE GTest::gtest GTest::gmock)
  if(TARGET benchmark::benchmark)
    target_link_libraries(vesk_header_check PRIVATE benchmark::benchmark)
  endif()
endfunction()
