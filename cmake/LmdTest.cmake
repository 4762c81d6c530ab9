# The source and build folders as LMD_SOURCE_DIR, LMD_BINARY_DIR and LMD_BIN_DIR, only for test folders that
# name them: the absolute paths on a command line keep the compiler cache from sharing objects between checkouts.
function(_lmd_test_paths name dir)
  file(GLOB _files ${dir}/*.cpp ${dir}/*.h)
  foreach(_f ${_files})
    file(STRINGS ${_f} _hit REGEX "LMD_(SOURCE|BINARY|BIN)_DIR" LIMIT_COUNT 1)
    if(_hit)
      target_compile_definitions(${name} PRIVATE
        LMD_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        LMD_BINARY_DIR="${CMAKE_BINARY_DIR}"
        LMD_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
      return()
    endif()
  endforeach()
endfunction()

# Test programs link at a fixed address: with the sanitizers' data a position-independent one makes tens of
# millions of relocations at every start, seconds per test process. They link with lld where it is installed:
# the model tests' program (a gigabyte with the sanitizers' data) takes the default linker about a minute,
# the last step of a clean build.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld LMD_HAVE_LLD)
function(_lmd_test_no_pie name)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_link_options(${name} PRIVATE -no-pie)
  endif()
  if(LMD_HAVE_LLD)
    target_link_options(${name} PRIVATE -fuse-ld=lld)
  endif()
endfunction()

# With the sanitizers, a test program's own sources compile at -Og, the libraries at -O1: the tests' bodies are
# mostly tables and calls into the libraries, so they run as fast and compile about a third faster.
function(_lmd_test_opt name)
  if(LMD_SANITIZE)
    target_compile_options(${name} PRIVATE -Og)
  endif()
endfunction()

# With LMD_PCH: the test framework, the standard headers most tests use and the target's own `headers`
# (include paths as the sources write them) precompiled for the target.
function(_lmd_test_pch name)
  if(NOT LMD_PCH)
    return()
  endif()
  set(_h <algorithm> <cstring> <functional> <map> <memory> <set> <string> <vector> <gtest/gtest.h> <gmock/gmock.h>)
  foreach(_f ${ARGN})
    list(APPEND _h "\"${_f}\"")
  endforeach()
  target_precompile_headers(${name} PRIVATE ${_h})
endfunction()

# The tests' programs and modules in optimised builds of g++ 12 leave out -Wrestrict: it warns there of an
# overlap in libstdc++'s own copy, inlined from std::string's operator+ with a literal first ("accessing
# 9223372036854775810 or more bytes"), a false alarm that g++ 13 no longer gives, at about a hundred places where
# the tests build names. The programs and libraries keep it and give none. Sanitizer builds (-O1) never give it.
function(lmd_test_warnings name)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13 AND NOT LMD_SANITIZE
     AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${name} PRIVATE -Wno-restrict)
  endif()
endfunction()

# lmd_add_tests(<name> DIR <dir> LIBS <libs...> [PCH <headers...>] [PARTS <n>])
# One GoogleTest executable from every *_test.cpp in <dir>; registered with CTest. PCH: headers most of its
# sources include, precompiled with LMD_PCH. PARTS: the sources, in name order, split into <n> executables
# <name>_1 .. <name>_<n> of about as many sources each, the tests keeping their names. Every test process maps
# and registers its whole program's data, which the sanitizers make large (each source's own copy of the
# checks' data of every inline function it uses), and leak-checks it at exit, so a process of a part starts
# and ends in a fraction of the time.
function(lmd_add_tests name)
  if(NOT LMD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "DIR;PARTS" "LIBS;SOURCES;PCH" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${T_DIR}/*_test.cpp)
  list(SORT _srcs)
  list(APPEND _srcs ${T_SOURCES})
  if(NOT _srcs)
    return()
  endif()
  if(NOT T_PARTS)
    _lmd_test_program(${name} ${name} "${T_DIR}" "${T_LIBS}" "${T_PCH}" "" ${_srcs})
    return()
  endif()
  list(LENGTH _srcs _count)
  set(_first "")
  foreach(_part RANGE 1 ${T_PARTS})
    math(EXPR _begin "${_count} * (${_part} - 1) / ${T_PARTS}")
    math(EXPR _end "${_count} * ${_part} / ${T_PARTS}")
    set(_part_srcs)
    foreach(_i RANGE ${_begin} ${_end})
      if(_i LESS _end)
        list(GET _srcs ${_i} _s)
        list(APPEND _part_srcs ${_s})
      endif()
    endforeach()
    _lmd_test_program(${name}_${_part} ${name} "${T_DIR}" "${T_LIBS}" "${T_PCH}" "${_first}" ${_part_srcs})
    if(NOT _first)
      set(_first ${name}_${_part})
    endif()
  endforeach()
endfunction()

# One test program of lmd_add_tests, its tests labelled `label` (ctest -L settingslib_models_tests runs every
# part's); `pch_from`: a part whose precompiled header it reuses.
function(_lmd_test_program name label dir libs pch pch_from)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${libs} GTest::gtest GTest::gmock GTest::gtest_main)
  _lmd_test_no_pie(${name})
  _lmd_test_opt(${name})
  _lmd_test_paths(${name} ${dir})
  lmd_test_warnings(${name})
  if(LMD_PCH AND pch_from)
    target_precompile_headers(${name} REUSE_FROM ${pch_from})
  else()
    _lmd_test_pch(${name} ${pch})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "LMD_UI=headless" LABELS ${label})
endfunction()

# lmd_add_gtk_tests(<name> DIR <dir> LIBS <libs...>)
# One GoogleTest executable from every *_test.cpp in <dir>, run by CTest on its own X server (xvfb-run) with
# the GTK backend; its screenshots go to artifacts/ in the build folder. Without xvfb-run it needs DISPLAY.
function(lmd_add_gtk_tests name)
  if(NOT LMD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "DIR" "LIBS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${T_DIR}/*_test.cpp)
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  _lmd_test_no_pie(${name})
  _lmd_test_opt(${name})
  _lmd_test_paths(${name} ${T_DIR})
  lmd_test_warnings(${name})
  find_program(LMD_XVFB_RUN xvfb-run)
  set(_run)
  if(LMD_XVFB_RUN)
    set(_run ${LMD_XVFB_RUN} -a -s "-screen 0 1280x1024x24 -nolisten tcp")
  endif()
  add_test(NAME ${name} COMMAND ${_run} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES LABELS gtk TIMEOUT 600 ENVIRONMENT
    "LMD_UI=gtk;LMD_ARTIFACT_DIR=${CMAKE_BINARY_DIR}/artifacts;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/platform/ui/testing/gtk.supp:print_suppressions=0;NO_AT_BRIDGE=1;GDK_BACKEND=x11;GSETTINGS_BACKEND=memory")
endfunction()
