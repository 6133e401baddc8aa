# Helpers that turn a folder of the layout into a library without listing its files.

set(CLIENT_FOLDER_TARGETS "" CACHE INTERNAL "")

function(client_folder name)
  cmake_parse_arguments(ARG "" "DIR" "" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${name})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  if(NOT sources)
    # An empty folder still needs a translation unit so the object library exists.
    set(sources "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC platform)
  set(CLIENT_FOLDER_TARGETS ${CLIENT_FOLDER_TARGETS} ${name} CACHE INTERNAL "")
endfunction()

function(client_library)
  set(objects "")
  foreach(target ${CLIENT_FOLDER_TARGETS})
    list(APPEND objects $<TARGET_OBJECTS:${target}>)
  endforeach()
  add_library(client ${CLIENT_LIBRARY_KIND} ${objects})
  target_include_directories(client PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(client PUBLIC platform)
endfunction()

# One test executable per folder of tests/, registered test by test with CTest.
function(client_test name)
  cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/main/TestMain.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support GTest::gmock GTest::gtest)
  # The tests' writable folder (settings store and files) lives in the build tree, never in the
  # user's own data folder; each test process makes a folder of its own below it (TestMain.cpp).
  target_compile_definitions(${name} PRIVATE CLIENT_TEST_DATA_DIR="${CMAKE_BINARY_DIR}/test-data")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "CLIENT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
