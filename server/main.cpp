#include <cstdio>

int main() {
  std::fprintf(stderr, "lm3service: the local print server is not built yet\n");
  return 1;
}
