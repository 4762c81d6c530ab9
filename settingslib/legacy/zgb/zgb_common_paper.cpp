// ZGB common setters of the paper source, output bin, paper and output size, N-up, duplex, copies,
// orientation, colour mode, quality and paper type.
#include "platform/spool/devmode.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_check_support.h"
#include "settingslib/legacy/zgb/zgb_common_support.h"

using namespace zgbset;
namespace bits = zgbbits;

namespace {

// Turns the words for paper source, bins, sizes, N-up, duplex, quality and paper type into codes
// and refuses those that the driver type, model or option word rules out. Most setters pass Set a
// rule returning 0 or a message; the two size setters share SetSize, and N-up works its code out
// from the word itself. PaperSource and Duplex also raise a DEVMODE field bit, but only after the
// settings block has taken the value.
constexpr WordCode kSources[] = {{2000, 1}, {2001, 12}, {2002, 2}, {2003, 3}, {2004, 4}, {2005, 5},
                                 {2011, 15}, {2012, 17}};
constexpr WordCode kOutBins[] = {{2024, 1}, {2055, 23}, {2056, 24}, {2057, 25}, {2058, 26}};
// One list feeds both size tables, so a size keeps the same code as paper and as output paper.
#define ZGB_PAPER_SIZES                                                                                    \
  {2071, 2}, {2075, 3}, {2072, 4}, {2076, 5}, {2073, 6}, {2078, 7}, {2080, 9}, {2084, 11}, {2086, 12},     \
      {2102, 15}, {2093, 18}, {2094, 19}, {2095, 20}, {2096, 21}, {2097, 22}, {2099, 30}, {2103, 31},      \
      {2104, 32}, {2105, 33}, {2106, 34}, {2107, 35}
constexpr WordCode kPaperSizes[] = {ZGB_PAPER_SIZES};
// Output paper adds the word 2070 and three second names: 2079 and 2080 both give 9, for example.
constexpr WordCode kOutPapers[] = {{2070, 1}, ZGB_PAPER_SIZES, {2079, 9}, {2083, 11}, {2085, 12}};
#undef ZGB_PAPER_SIZES
constexpr WordCode kDuplex[] = {{2902, 1}, {2252, 2}, {2251, 3}};
constexpr WordCode kOrientations[] = {{2909, 1}, {2910, 2}};
constexpr WordCode kColorModes[] = {{3037, 1}, {3038, 2}, {2000, 3}};
constexpr WordCode kQualities[] = {
    {2170, 1},  {2173, 2},  {2174, 3},  {2175, 4},  {2185, 7},  {2171, 9},  {2172, 10},
    {2178, 11}, {2179, 12}, {2180, 13}, {2181, 14}, {2182, 15}, {3048, 16}, {1058, 17},
    {2319, 18}, {3038, 19}, {2183, 20}, {2184, 21}, {2187, 22}, {2188, 23}, {2189, 24}};
constexpr WordCode kPaperTypes[] = {
    {2310, 1},  {2312, 2},  {2313, 3},  {2314, 4},  {2315, 5},  {2175, 6},  {2323, 10}, {2324, 11}, {2311, 19},
    {2319, 20}, {2320, 21}, {2321, 22}, {2322, 23}, {2078, 24}, {2327, 25}, {2328, 26}, {2329, 27}};
constexpr WordCode kInsertBins[] = {{2002, 2}, {2003, 3}, {2004, 4}, {2005, 5}, {2000, 6}};

constexpr Keyword kPaperSourceKw{&LegacySettings::paperSource, bits::kPaperSource, kSources,
                                 u"PaperSource:Unknown Parameter", 0};
constexpr Keyword kOutBinKw{&LegacySettings::outBin, bits::kOutBin, kOutBins, u"OutBin:Unknown Parameter", 0};
constexpr Keyword kOutPaperKw{&LegacySettings::outPaper, bits::kOutPaper, kOutPapers, u"OutPaper:Unknown Parameter",
                              0};
constexpr Keyword kPaperSizeKw{&LegacySettings::paperSize, bits::kPaperSize, kPaperSizes,
                               u"PaperSize:Unknown Parameter", 0};
constexpr Keyword kDuplexKw{&LegacySettings::duplex, bits::kDuplex, kDuplex, u"Duplex:Unknown Parameter"};
constexpr Keyword kOrientationKw{&LegacySettings::orientation, bits::kOrientation, kOrientations,
                                 u"Orientation:Unknown Parameter"};
constexpr Keyword kColorModeKw{&LegacySettings::colorMode, bits::kColorMode, kColorModes,
                               u"ColorMode:Unknown Parameter", 0};
constexpr Keyword kQualityTypeKw{&LegacySettings::qualityType, bits::kQualityType, kQualities,
                                 u"QualityType:Unknown Parameter"};
constexpr Keyword kPaperTypeKw{&LegacySettings::paperType, bits::kPaperType, kPaperTypes,
                               u"PaperType:Unknown Parameter"};
constexpr Keyword kInsertBinKw{&LegacySettings::ohpInsertSheetBin, bits::kOhpInsertSheetBin, kInsertBins,
                               u"OHPInsertSheetBin:Unknown Parameter"};

// The tray modules a source or insert-sheet tray needs (codes 3 Tray2, 4 Tray3, 5 Tray4); 0 when F has them.
UINT TrayRule(int code, DWORD f, int model) {
  const int t = Type();
  const int16_t m = Model(model);
  // One of the listed bits is enough. On type 3, code 3 passes with 0x0200 or 0x0400, while code 5
  // passes only with 0x0400.
  auto needs = [&](DWORD any, UINT message) -> UINT { return Any(f, any) ? 0 : message; };
  if (t == 1 || t == 7) {
    if (code == 3) return needs(m == 7 ? 0x1000 | 0x4000 : 0x1000 | 0x2000, 4363);
    if (code == 4) return needs(m == 7 ? 0x4000 : 0x4000 | 0x8000, 4364);
  } else if (t == 3) {
    if (code == 3) return needs(0x0200 | 0x0400, 4363);
    if (code == 4) return needs(0x0200 | 0x0400, 4364);
    if (code == 5) return needs(0x0400, 4365);
  } else if (t == 2) {
    if (m == 3 && code == 3) return needs(0x0100 | 0x0200, 4363);
    if (m == 3 && code == 4) return needs(0x0200, 4364);
  } else if (t == 6) {
    if (code == 3) return needs(0x0100 | 0x0200, 4363);
    if (code == 4) return needs(0x0200, 4364);
  } else if (t == 5) {
    if (code == 3) return needs(0x0200, 4363);
    if (code == 4) return needs(0x0200, 4364);
  }
  // Codes and types without a branch need no module; on type 2 that includes every model code
  // except 3.
  return 0;
}

// Codes a driver type allows (an unnamed type allows all).
bool Allowed(int code, std::initializer_list<int> types17, std::initializer_list<int> type3,
             std::initializer_list<int> others) {
  const int t = Type();
  if (t == 1 || t == 7) return In(code, types17);
  if (t == 3) return In(code, type3);
  if (t == 2 || t == 5 || t == 6) return In(code, others);
  return true;
}

// These lists name the refused codes, so a size added to the tables is accepted until it is listed
// here. On type 5 the use matters too: code 2 is refused as output paper but passes as paper size.
UINT SizeRule(int code, bool outPaper) {
  const int t = Type();
  if (t == 1 || t == 7) return In(code, {12, 15, 30, 31, 32, 33, 34, 35}) ? 4356 : 0;
  if (t == 2 || t == 6) return code == 30 ? 4356 : 0;
  if (t == 3) return In(code, {15, 31, 32, 33, 34, 35}) ? 4356 : 0;
  if (t == 5) return In(code, outPaper ? std::initializer_list<int>{2, 3, 12, 15, 30, 31} : std::initializer_list<int>{30, 31}) ? 4356 : 0;
  return 0;
}

int SetSize(LegacySettings* s, LONG v, int g, DWORD L, const Keyword& k, bool outPaper) {
  if (!s) return 0;
  const int16_t code = CodeOf(k.words, v);
  // Code 0 means "not in the table", so no table entry may use 0 as its code.
  if (!code) return Unlisted(L, k.unknown, k.unknownResult);
  rtnchk::Trace(L, 4047, 1041);
  ParkedCode parked(*s, k.bit, s->*k.field, code);
  if (UINT refusal = SizeRule(code, outPaper)) return Refuse(L, refusal);
  // Reached only when the size rule has passed; a refusal returns without this call.
  parked.Keep();
  return Accept(s, k.bit, g);
}

DEVMODEA* Dm(BYTE* devmode) { return reinterpret_cast<DEVMODEA*>(devmode); }

}  // namespace

int CommonSetPaperSourceZgb2(BYTE* devmode, LegacySettings* s, LONG v, DWORD f, int model, int g, DWORD L) {
  const int r = Set(s, v, g, L, kPaperSourceKw, [&](int code) -> UINT {
    // The code must first exist for the driver type; only then are the tray modules examined. Code
    // 5 is listed for type 3 alone.
    if (!Allowed(code, {1, 2, 3, 4, 12, 15, 17}, {1, 2, 3, 4, 5, 12, 15, 17}, {1, 2, 3, 4, 12, 15, 17})) return 4356;
    return TrayRule(code, f, model);
  });
  // An unknown source word gives 0, so the field bit is not raised for it. A null device mode is
  // allowed and just skips this step.
  if (r && devmode)
    Dm(devmode)->dmFields |= DM_DEFAULTSOURCE;
  return r;
}

int CommonSetOutBinZgb2(LegacySettings* s, LONG v, DWORD f, int model, int g, DWORD L) {
  return Set(s, v, g, L, kOutBinKw, [&](int code) -> UINT {
    const int t = Type();
    const int16_t m = Model(model);
    bool ok = true;
    if (t == 1 || t == 5 || t == 7) ok = code == 1;
    else if (t == 3 || t == 6 || (t == 2 && m == 3)) ok = In(code, {1, 23, 24});
    else if (t == 2 && m == 4) ok = In(code, {1, 23, 24}) || ((code == 25 || code == 26) && Any(f, 0x0008));
    return ok ? 0 : 4356;
  });
}

int CommonSetOutPaperZgb2(LegacySettings* s, LONG v, DWORD, int, int g, DWORD L) {
  return SetSize(s, v, g, L, kOutPaperKw, true);
}

int CommonSetPaperSizeZgb2(LegacySettings* s, LONG v, DWORD, int, int g, DWORD L) {
  return SetSize(s, v, g, L, kPaperSizeKw, false);
}

int CommonSetNupZgb2(LegacySettings* s, LONG v, int, int g, DWORD L) {
  if (!s) return 0;
  int code = 0, orientation = 0;
  if (Between(v, 2210, 2216)) {
    // Plain words carry no orientation: 2210 gives code 1 and 2216 gives 7.
    code = static_cast<int>(v) - 2209;
  } else if (Between(v, 2217, 2228)) {
    // Words come in pairs, one per orientation. 2217 gives code 2 with orientation 1, 2218 code 2
    // with orientation 2, and 2228 code 7 with orientation 2.
    code = 2 + static_cast<int>(v - 2217) / 2;
    orientation = 1 + static_cast<int>(v - 2217) % 2;
  } else if (Between(v, 2229, 2240)) {
    // 2229 gives code 20 and 2240 gives 31.
    code = 20 + static_cast<int>(v - 2229);
  } else {
    return Unlisted(L, u"FitToOutPaper:Unknown Parameter", 0);
  }
  s->nupCode = static_cast<int16_t>(code);
  // Words without an orientation leave the one already in the block alone.
  if (orientation) {
    s->orientation = static_cast<int16_t>(orientation);
    SetChange(*s, bits::kOrientation);
  }
  return Accept(s, bits::kNup, g);
}

int CommonSetDuplexZgb2(BYTE* devmode, LegacySettings* s, LONG v, DWORD f, int model, int g, DWORD L) {
  if (!s) return 0;
  // None skips the rule below, so it is accepted even on models that refuse duplex, and it leaves
  // the device mode untouched.
  if (v == 2902) {
    s->duplex = 1;
    SetChange(*s, bits::kDuplex);
    return 1;
  }
  const int r = Set(s, v, g, L, kDuplexKw, [&](int) -> UINT {
    const int16_t m = Model(model);
    if (Model5Or7(m)) return 4351;
    // These models need no option bit; the others that get this far need 0x0040.
    if (m == 6 || m == 50 || m == 100) return 0;
    return Any(f, 0x0040) ? 0 : 4582;
  });
  // The code is tested as well as the result, so an unlisted word, with code 0, cannot raise the
  // bit.
  if (r && devmode && CodeOf(kDuplex, v) > 1) Dm(devmode)->dmFields |= DM_DUPLEX;
  return r;
}

int CommonSetCopiesZgb2(LegacySettings* s, LONG v, int, int, DWORD) {
  // Out-of-range counts return 0 without a log entry or a message.
  if (!s || v < 1 || v > 999) return 0;
  s->copies = static_cast<int16_t>(v);
  SetChange(*s, bits::kCopies);
  return 1;
}

int CommonSetOrientationZgb2(LegacySettings* s, LONG v, int, int g, DWORD L) {
  return Set(s, v, g, L, kOrientationKw);
}

int CommonSetColorModeZgb2(LegacySettings* s, LONG v, int, int g, DWORD L) {
  // Types 1 and 7 take only code 2, the word 3038.
  return Set(s, v, g, L, kColorModeKw, [](int code) -> UINT { return TypeIn({1, 7}) && code != 2 ? 4356 : 0; });
}

int CommonSetQualityTypeZgb2(LegacySettings* s, LONG v, int model, int g, DWORD L) {
  return Set(s, v, g, L, kQualityTypeKw, [&](int code) -> UINT {
    const int t = Type();
    bool ok = true;
    // Model code 7 loses codes 9 and 12 compared with the rest of types 1 and 7.
    if (t == 1 || t == 7) ok = Model(model) == 7 ? In(code, {1, 4, 10, 17, 19}) : In(code, {1, 4, 9, 10, 12, 17, 19});
    else if (t == 3) ok = In(code, {1, 2, 4, 7, 9, 10, 11, 12, 13, 16, 17, 20, 21});
    else if (t == 2) ok = In(code, {1, 3, 4, 7}) || Between(code, 9, 18);
    else if (t == 6) ok = In(code, {1, 3, 4, 7, 10, 11, 16, 17, 18});
    else if (t == 5) ok = In(code, {1, 3, 4, 9, 16, 17, 22, 23, 24});
    if (!ok) return 4356;
    // Code 16 must also suit the system: generation 1 refuses it on Windows NT 4, and generation 3
    // everywhere but on Windows 98 or Me.
    if (code == 16 && ((g == 1 && IsWindowsNT4()) || (g == 3 && !IsWindows98OrMe()))) return 4352;
    return 0;
  });
}

int CommonSetParameterTypeZgb2(LegacySettings* s, LONG v, int, int g, DWORD L) {
  // Code 27, the word 2329, passes on type 5 but is refused on types 1, 2, 3, 6 and 7.
  return Set(s, v, g, L, kPaperTypeKw, [](int code) -> UINT {
    const int t = Type();
    bool ok = true;
    if (t == 1 || t == 7) ok = In(code, {1, 2, 6});
    else if (t == 3) ok = In(code, {1, 2, 6, 10, 26});
    else if (t == 2) ok = In(code, {1, 2, 3, 6, 10}) || Between(code, 19, 26);
    else if (t == 6) ok = Between(code, 1, 6) || code == 10 || Between(code, 19, 26);
    else if (t == 5) ok = Between(code, 1, 6) || In(code, {10, 11, 20, 21, 24, 25, 26, 27});
    return ok ? 0 : 4356;
  });
}

int CommonSetOHPInsertSheetBinZgb2(LegacySettings* s, LONG v, DWORD f, int model, int g, DWORD L) {
  // "None" names no tray: it goes on to the insert-sheet setter, which does not know it.
  if (v == 2902) return CommonSetOHPInsertSeetZgb2(s, v, model, g, L);
  return Set(s, v, g, L, kInsertBinKw, [&](int code) -> UINT {
    if (!Allowed(code, {2, 3, 4, 6}, {2, 3, 4, 5, 6}, {2, 3, 4, 6})) return 4356;
    // TrayRule has no entry for codes 2 and 6, so only codes 3 to 5 depend on the option word.
    return TrayRule(code, f, model);
  });
}
