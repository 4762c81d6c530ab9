# lmd_add_tests(<name> DIR <dir> LIBS <libs...>)
# One GoogleTest executable from every *_test.cpp in <dir>; registered with CTest.
function(lmd_add_tests name)
  if(NOT LMD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "DIR" "LIBS;SOURCES" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${T_DIR}/*_test.cpp)
  list(APPEND _srcs ${T_SOURCES})
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    LMD_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    LMD_BINARY_DIR="${CMAKE_BINARY_DIR}"
    LMD_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "LMD_UI=headless")
endfunction()
