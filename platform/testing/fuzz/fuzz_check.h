// Property checks of fuzz targets: a failed check prints what failed and aborts, which both libFuzzer and the
// corpus replay report as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

#define LMD_FUZZ_CHECK(cond)                                                                    \
  do {                                                                                          \
    if (!(cond)) {                                                                              \
      std::fprintf(stderr, "fuzz property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                             \
    }                                                                                           \
  } while (0)
