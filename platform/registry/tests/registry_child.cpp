// Test helper, a second process on the same machine folder:
//   registry_test_child <key>                   reads HKCU <key> "fromParent", writes "fromChild" = "seen " + it
//   registry_test_child <key> <prefix> <count>  writes DWORD values <prefix>0 .. <prefix><count-1>
//   registry_test_child delete <key>            deletes HKCU <key> with its subkeys
#include <cstdlib>
#include <string>

#include "platform/registry/registry.h"

namespace {

std::u16string Wide(const char* s) {
  std::u16string out;
  for (; *s; ++s) out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*s)));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) return 2;
  if (argc == 3) {
    if (std::string(argv[1]) != "delete") return 2;
    return plat::RegDeleteTree(HKEY_CURRENT_USER, Wide(argv[2])) == ERROR_SUCCESS ? 0 : 6;
  }
  std::u16string key = Wide(argv[1]);
  if (argc == 4) {
    std::u16string prefix = Wide(argv[2]);
    int count = std::atoi(argv[3]);
    for (int i = 0; i < count; ++i) {
      std::u16string name = prefix + Wide(std::to_string(i).c_str());
      if (plat::RegWriteDword(HKEY_CURRENT_USER, key, name, static_cast<DWORD>(i)) != ERROR_SUCCESS) return 5;
    }
    return 0;
  }
  auto text = plat::RegReadString(HKEY_CURRENT_USER, key, u"fromParent");
  if (!text) return 3;
  return plat::RegWriteString(HKEY_CURRENT_USER, key, u"fromChild", u"seen " + *text) == ERROR_SUCCESS ? 0 : 4;
}
