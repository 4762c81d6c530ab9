#include "platform/spool/devmode.h"

#include <algorithm>

#include "platform/text/codepage.h"
#include "platform/text/text.h"

namespace plat {

namespace {

constexpr size_t kNameBytes = CCHDEVICENAME;  // both names are 32 units
constexpr size_t kWideHead = offsetof(DEVMODEW, dmSpecVersion), kAnsiHead = offsetof(DEVMODEA, dmSpecVersion);
constexpr size_t kWideForm = offsetof(DEVMODEW, dmFormName), kAnsiForm = offsetof(DEVMODEA, dmFormName);
constexpr size_t kWideTail = offsetof(DEVMODEW, dmLogPixels), kAnsiTail = offsetof(DEVMODEA, dmLogPixels);

// ANSI text of a name, cut to 31 bytes without splitting a double-byte character.
void PutAnsiName(BYTE* dst, const WCHAR* src) {
  size_t n = 0;
  while (n < kNameBytes && src[n]) ++n;
  const std::string all = Utf16ToAnsi(std::u16string_view(src, n));
  const std::string_view a = AnsiPrefix(all, kNameBytes - 1);
  std::fill(dst, dst + kNameBytes, 0);
  std::copy_n(a.data(), a.size(), dst);
}

void PutWideName(WCHAR* dst, const BYTE* src) {
  size_t n = 0;
  while (n < kNameBytes && src[n]) ++n;
  std::u16string w = AnsiToUtf16(std::string_view(reinterpret_cast<const char*>(src), n));
  std::fill(dst, dst + kNameBytes, u'\0');
  std::copy_n(w.data(), std::min(w.size(), kNameBytes - 1), dst);
}

}  // namespace

std::vector<BYTE> DevmodeWToA(const DEVMODEW* w) {
  const size_t pubW = w->dmSize;
  const size_t pubA = pubW >= kWideTail ? pubW - 64 : pubW - 32;
  std::vector<BYTE> out(std::max(pubA, sizeof(DEVMODEA)) + w->dmDriverExtra, 0);
  const BYTE* in = reinterpret_cast<const BYTE*>(w);
  DEVMODEA* a = reinterpret_cast<DEVMODEA*>(out.data());
  PutAnsiName(a->dmDeviceName, w->dmDeviceName);
  std::copy(in + kWideHead, in + std::min(pubW, kWideForm), out.data() + kAnsiHead);
  if (pubW >= kWideTail) {
    PutAnsiName(a->dmFormName, w->dmFormName);
    if (pubW > kWideTail) std::copy(in + kWideTail, in + pubW, out.data() + kAnsiTail);
  }
  a->dmSize = static_cast<WORD>(pubA);
  std::copy(in + pubW, in + pubW + w->dmDriverExtra, out.data() + pubA);
  out.resize(pubA + w->dmDriverExtra);
  return out;
}

std::vector<BYTE> DevmodeAToW(const DEVMODEA* a) {
  const size_t pubA = a->dmSize;
  const size_t pubW = pubA >= kAnsiTail ? pubA + 64 : pubA + 32;
  std::vector<BYTE> out(std::max(pubW, sizeof(DEVMODEW)) + a->dmDriverExtra, 0);
  const BYTE* in = reinterpret_cast<const BYTE*>(a);
  DEVMODEW* w = reinterpret_cast<DEVMODEW*>(out.data());
  PutWideName(w->dmDeviceName, a->dmDeviceName);
  std::copy(in + kAnsiHead, in + std::min(pubA, kAnsiForm), out.data() + kWideHead);
  if (pubA >= kAnsiTail) {
    PutWideName(w->dmFormName, a->dmFormName);
    if (pubA > kAnsiTail) std::copy(in + kAnsiTail, in + pubA, out.data() + kWideTail);
  }
  w->dmSize = static_cast<WORD>(pubW);
  std::copy(in + pubA, in + pubA + a->dmDriverExtra, out.data() + pubW);
  out.resize(pubW + a->dmDriverExtra);
  return out;
}

}  // namespace plat
