// Test helper: reads HKCU <key> "fromParent" and writes "fromChild" = "seen " + that text.
#include <cstdio>
#include <string>

#include "platform/registry/registry.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::u16string key;
  for (const char* p = argv[1]; *p; ++p) key.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
  auto text = plat::RegReadString(HKEY_CURRENT_USER, key, u"fromParent");
  if (!text) return 3;
  return plat::RegWriteString(HKEY_CURRENT_USER, key, u"fromChild", u"seen " + *text) == ERROR_SUCCESS ? 0 : 4;
}
