// What the ZGB constraint checks share: the RTN checks' reporting and trace steps, the start and success
// traces of a keyword check, and the size sets of the ZGB codes.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "settingslib/legacy/rtn/rtn_check_support.h"
#include "settingslib/legacy/zgb/zgb_checks.h"
#include "settingslib/legacy/zgb/zgb_family.h"

namespace zgbchk {

using rtnchk::Between;
using rtnchk::Flags;
using rtnchk::In;
using rtnchk::Refused;
using rtnchk::Trace;
using rtnchk::Traces;

// A rule's answer inside a keyword check: 1 pass, 0 refused (reported), kQuietPass allowed without the
// success trace.
inline constexpr int kQuietPass = 2;

template <typename Rule>
int Run(const LegacyPrinterHandle* h, const Traces& t, Rule rule) {
  const DWORD L = Flags(h);
  Trace(L, t.entry, t.keyword);
  const int r = rule();
  if (r == kQuietPass) return 1;
  if (!r) return 0;
  Trace(L, t.success, t.keyword);
  return 1;
}

// A refusal by rule: the message at warning level, library last error 87, 0.
inline int No(const LegacyPrinterHandle* h, UINT message) { return Refused(Flags(h), message); }
inline int No(DWORD L, UINT message) { return Refused(L, message); }

// Codes of the common setters.
inline constexpr int kYes = 1, kNo = 2;
inline constexpr int kComposeNone = 1, kPoster = 2, kBooklet = 3, kMNup = 4, kRensha = 5;
inline constexpr int kProfileIcc = 3, kIccImage = 3;
inline constexpr int kBindingNone = 1;

}  // namespace zgbchk

namespace zgbchk {

inline int Type() { return GetDriverTypeZgb2(); }
inline bool TypeIn(std::initializer_list<int> types) { return In(Type(), types); }
inline int16_t Model(int model) { return static_cast<int16_t>(model); }
inline bool Has(DWORD flags, DWORD bit) { return (flags & bit) != 0; }

// Size codes.
inline constexpr int kSame = 1, kA3 = 2, kB4 = 3, kA4 = 4, kB5 = 5, kA5 = 6, kHagaki = 7, kLetter = 9,
                     kLegal = 11, kTabloid = 12, k12X18 = 15, kTokuA3 = 30, k328X453 = 31;
inline bool User(int size) { return Between(size, 18, 22); }
inline bool Envelope(int size) { return Between(size, 32, 35); }
inline int SizeOf(int outPaper, int paperSize) { return outPaper == kSame ? paperSize : outPaper; }
// The sides of user size `size`; false for another size.
inline bool Sides(RtnUserSizes sizes, int size, int* w, int* hgt) {
  if (!User(size)) return false;
  *w = sizes.shortEdges ? sizes.shortEdges[size - 18] : 0;
  *hgt = sizes.longEdges ? sizes.longEdges[size - 18] : 0;
  return true;
}

// Source, tray and type codes.
inline constexpr int kAuto = 1, kTray1 = 2, kTray2 = 3, kTray3 = 4, kTray4 = 5, kMsi = 12, kAutoManual = 15,
                     kApl = 17;
inline bool Manual(int source) { return source == kMsi || source == kAutoManual; }
inline constexpr int kMainTray = 1;
inline constexpr int kNormal = 1, kOhp = 6, kLabel = 10, kHighQuality = 11, kNormalReverce = 19, kTypeHagaki = 24,
                     kHagakiReverce = 25, kTypeEnvelope = 26, kEnvelopeReverce = 27;
inline bool Thick(int type) { return Between(type, 2, 5); }
inline constexpr int kYoko = 1, kTate = 2;
inline constexpr int kDuplexNone = 1, kLongEdge = 3;
inline constexpr int kBlackAndWhite = 2, kColorAuto = 3;

// Device-option bits.
inline constexpr DWORD kSorter = 0x0008, kTokuA3Tray = 0x0800, kTray2Module = 0x2000, kTray3Module = 0x8000;

}  // namespace zgbchk
