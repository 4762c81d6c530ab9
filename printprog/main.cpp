#include <cstdio>

int main() {
  std::fprintf(stderr, "lmprint: the print program is not built yet\n");
  return 1;
}
