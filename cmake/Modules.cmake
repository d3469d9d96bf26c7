# dw_module(NAME DIR [PUBLIC deps...] [PRIVATE deps...])
# One static library per folder; its sources are every .cpp in the folder (a
# new file needs no edit here, only a re-run of cmake, which the build does).
function(dw_module name dir)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
  endif()
endfunction()

# dw_test(NAME DIR LIBS...): one GoogleTest program per tests/ folder.
function(dw_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  if(TARGET streaming_assets)
    add_dependencies(${name} streaming_assets) # the fonts beside the program
  endif()
  # Parameterised tests are named by their generators (`Vitals/Drain.X/onTheRaft`), never by the bytes of their values.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "DW_SOURCE_DIR=${CMAKE_SOURCE_DIR};DW_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()
