/*
 * Reads environment variables as UTF-16; an empty name or one containing "=" gives empty text
 * without a lookup.
 */
#include "printprog/session/uFileTools.h"

#include <cstdlib>

#include "platform/text/text.h"

namespace lmp {

std::u16string GetEnvVarValue(std::u16string_view name) {
  const std::string n = plat::Utf16ToUtf8(name);
  if (n.empty() || n.find('=') != std::string::npos) return std::u16string();
  const char* v = std::getenv(n.c_str());
  return v ? plat::Utf8ToUtf16(v) : std::u16string();
}

}  // namespace lmp
