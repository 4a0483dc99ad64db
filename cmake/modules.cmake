include(${CMAKE_CURRENT_LIST_DIR}/link_check.cmake)

# One static library per folder of sources; every .cpp under the folder belongs to it.
# Include paths are rooted at the repository, so code includes "platform/core/scene.h".
function(stunt_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set_property(TARGET ${name} PROPERTY STUNT_FILES_FOLDER ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  set_property(GLOBAL APPEND PROPERTY STUNT_CHECKED_TARGETS ${name})
endfunction()

# One test program per folder under tests/, registered with CTest case by case.
function(stunt_tests name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  # Tests read the shipped content from the source tree (testing_support::TestWorld sets it).
  target_compile_definitions(${name} PRIVATE STUNT_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  # Cases are named "<program>.<Fixture>.<Case>", so `ctest -R gameplay` selects a layer's cases.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
                       PROPERTIES ENVIRONMENT "STUNT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

function(stunt_bench name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY STUNT_CHECKED_TARGETS ${name})
  # One short pass of every benchmark as a test, so a benchmark that no longer runs is noticed.
  add_test(NAME bench.${name}.RunsOnce COMMAND ${name} --benchmark_min_time=0.001)
endfunction()
