# lmd_add_fuzzer(<name> SOURCES <files...> LIBS <libs...> CORPUS <folder> [DEPENDS <targets...>]
#                [OPTIONS <libFuzzer flags...>])
# A fuzz target (LLVMFuzzerTestOneInput), its seed corpus, and the libFuzzer flags scripts/fuzz runs it with.
#   -DLMD_FUZZ=ON with clang: a libFuzzer program (scripts/fuzz builds and runs these).
#   otherwise, with the tests: the target linked with a replay main, and a test that runs every seed once.
function(lmd_add_fuzzer name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS;DEPENDS;OPTIONS" ${ARGN})
  if(LMD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  elseif(LMD_TESTS)
    add_executable(${name} ${F_SOURCES} ${CMAKE_SOURCE_DIR}/platform/testing/fuzz/replay_main.cpp)
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    add_test(NAME fuzz_replay.${name} COMMAND ${name} ${F_CORPUS})
    set_tests_properties(fuzz_replay.${name} PROPERTIES LABELS fuzz ENVIRONMENT
      "LMD_UI=headless;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/platform/testing/fuzz/lsan.supp:print_suppressions=0")
  else()
    return()
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE LMD_SOURCE_DIR="${CMAKE_SOURCE_DIR}" LMD_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  if(F_DEPENDS)
    add_dependencies(${name} ${F_DEPENDS})
  endif()
  string(REPLACE ";" " " _options "${F_OPTIONS}")
  set_property(GLOBAL APPEND PROPERTY LMD_FUZZERS "${name}|${F_CORPUS}|${_options}")
endfunction()

# Writes <build>/fuzzers.txt, one "name|seed folder|libFuzzer flags" line per fuzz target (read by scripts/fuzz).
function(lmd_write_fuzzer_list)
  get_property(_list GLOBAL PROPERTY LMD_FUZZERS)
  string(REPLACE ";" "\n" _text "${_list}")
  file(WRITE ${CMAKE_BINARY_DIR}/fuzzers.txt "${_text}\n")
endfunction()
