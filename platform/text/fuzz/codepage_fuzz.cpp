// Fuzz target of the code-page conversions, both ways. The first byte picks the code page; the rest is
// multi-byte text, and read as UTF-16 units it is wide text. Properties: the size queries agree with the
// conversions, and a text that went through a code page once comes back unchanged the next time.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/testing/fuzz/fuzz_check.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"

namespace {

constexpr UINT kCodePages[] = {932, 1252, 65001, 936, 949, 950, 1251, 437};

void multiByte(UINT cp, std::string_view bytes) {
  const int n = static_cast<int>(bytes.size());
  const int need = MultiByteToWideChar(cp, 0, bytes.data(), n, nullptr, 0);
  std::u16string wide(static_cast<size_t>(need > 0 ? need : 0), u'\0');
  const int got = need > 0 ? MultiByteToWideChar(cp, 0, bytes.data(), n, reinterpret_cast<LPWSTR>(wide.data()), need) : 0;
  LMD_FUZZ_CHECK(bytes.empty() || got == need);
  const std::u16string viaText = plat::FromCodePage(bytes, cp);
  LMD_FUZZ_CHECK(viaText == wide);
  // Back and forth once more changes nothing.
  const std::string again = plat::ToCodePage(wide, cp);
  const std::u16string wide2 = plat::FromCodePage(again, cp);
  LMD_FUZZ_CHECK(plat::ToCodePage(wide2, cp) == again);
  if (wide.find(u'\uFFFD') == std::u16string::npos && cp == 65001) LMD_FUZZ_CHECK(again == bytes);
  // Every byte can be asked about.
  for (unsigned char c : bytes) (void)IsDBCSLeadByteEx(cp, c);
}

void wideChars(UINT cp, std::u16string_view wide) {
  const int n = static_cast<int>(wide.size());
  BOOL usedDefault = FALSE;
  BOOL* used = cp == 65001 ? nullptr : &usedDefault;
  const int need = WideCharToMultiByte(cp, 0, reinterpret_cast<LPCWSTR>(wide.data()), n, nullptr, 0, nullptr, used);
  std::string bytes(static_cast<size_t>(need > 0 ? need : 0), '\0');
  const int got = need > 0 ? WideCharToMultiByte(cp, 0, reinterpret_cast<LPCWSTR>(wide.data()), n, bytes.data(), need,
                                                 nullptr, used)
                           : 0;
  LMD_FUZZ_CHECK(wide.empty() || got == need);
  const std::u16string back = plat::FromCodePage(bytes, cp);
  LMD_FUZZ_CHECK(plat::FromCodePage(plat::ToCodePage(back, cp), cp) == back);
  // Text that needed no stand-in character comes back as it was (UTF-8: when it is well formed).
  if (cp != 65001 && !usedDefault) LMD_FUZZ_CHECK(plat::ToCodePage(back, cp) == bytes);
  if (cp == 65001) {
    const std::string utf8 = plat::Utf16ToUtf8(wide);
    LMD_FUZZ_CHECK(plat::Utf8ToUtf16(plat::Utf16ToUtf8(plat::Utf8ToUtf16(utf8))) == plat::Utf8ToUtf16(utf8));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const UINT cp = kCodePages[data[0] % (sizeof kCodePages / sizeof kCodePages[0])];
  if (!plat::IsCodePageSupported(cp)) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  multiByte(cp, bytes);
  std::u16string wide;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    wide += static_cast<char16_t>(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8);
  wideChars(cp, wide);
  return 0;
}
