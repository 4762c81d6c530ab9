// RTN covers, insert sheets and OHP interleaf: setters and pickers; pickers of the check-time settings.
#include "settingslib/legacy/rtn/rtn_covers.h"

#include <cstring>
#include <initializer_list>

#include "settingslib/common/decimal_text.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/rtn/rtn_pick_support.h"
#include "settingslib/legacy/rtn/rtn_setter_support.h"
#include "settingslib/legacy/rtn/rtn_setters.h"

using namespace rtnset;
namespace opt = rtnopt;

namespace {

constexpr WordCode kCoverTypeWords[] = {{2902, 1}, {2621, 2}, {2622, 3}};
constexpr WordCode kCoverBinWords[] = {{2002, 1}, {2003, 2}, {2004, 3}, {2005, 4},  {2014, 5}, {2015, 6},
                                       {2009, 7}, {2006, 8}, {2007, 9}, {2008, 10}, {2010, 11}};
constexpr WordCode kOhpBinWords[] = {{2902, 1}, {2002, 2}, {2003, 3},  {2004, 4},  {2005, 5}, {2000, 6},
                                     {2014, 7}, {2015, 8}, {2830, 9}, {2010, 10}, {2001, 11}};
constexpr WordCode kCoverTrayWords[] = {{2009, 6}, {2016, 18}};
constexpr WordCode kManualSizeWords[] = {{2071, 2},  {2075, 3},  {2072, 4},  {2076, 5},  {2073, 6},  {2078, 7},
                                         {2100, 8},  {2080, 9},  {2082, 10}, {2084, 11}, {2086, 12}, {2101, 13},
                                         {2098, 14}, {2102, 15}, {2108, 16}, {2109, 17}, {2093, 18}, {2094, 19},
                                         {2095, 20}, {2096, 21}, {2097, 22}};
constexpr WordCode kManualKindWords[] = {{2310, 1}, {2312, 2}, {2314, 4}};
constexpr WordCode kDirectionWords[] = {{2671, 1}, {2672, 2}};
constexpr WordCode kInterposerWords[] = {{2071, 2},  {2075, 3},  {2072, 4},  {2076, 5},  {2080, 9}, {2082, 10},
                                         {2084, 11}, {2086, 12}, {2101, 13}, {2108, 16}, {2109, 17}};

bool CoverModel(int model) { return In(static_cast<int16_t>(model), {3, 114, 120}); }

// The cover keywords' refusals before and after the mapping: the model and layout gate (4356), the interposer
// (4709, last error 87) and model 3's finisher tray (4635).
int CoverGate(int model, DWORD L) {
  if (!CoverModel(model) || Layout() < 6) return Refuse(L, 4356);
  return 1;
}
int CoverOptions(DWORD f, WORD finisherTray, int model, DWORD L) {
  if (!Has(f, opt::kInterposer)) return Refuse(L, 4709, true);
  if (static_cast<int16_t>(model) == 3 && finisherTray == 0) return Refuse(L, 4635);
  return 1;
}

// A cover keyword: gate, map (lenient), store (a refusal takes back a pending accepted code), the option
// tests, marks.
int SetCoverKeyword(LegacySettings* s, int16_t LegacySettings::*field, ChangeBit bit, std::span<const WordCode> words,
                    const char16_t* unlisted, LONG value, DWORD f, WORD finisherTray, int model, int g, DWORD L) {
  if (!CoverGate(model, L)) return 0;
  const int16_t code = CodeOf(words, value);
  if (!code) return Unlisted(L, unlisted, 1);
  ParkedCode parked(*s, bit, s->*field, code);
  if (!CoverOptions(f, finisherTray, model, L)) return 0;
  parked.Keep();
  return Accept(s, bit, g);
}

UINT CoverBinRule(int code, DWORD f) {
  const bool one = Has(f, opt::kOneTrayUnit), three = Has(f, opt::kThreeTrayUnit),
             threeLarge = Has(f, opt::kThreeTrayUnitLarge);
  switch (Class()) {
    case 2:
    case 6:
      if (!Between(code, 1, 7)) return 4356;
      if (one && !In(code, {1, 2, 7})) return 4698;
      if (!one && !three && !threeLarge && !In(code, {1, 7})) return 4777;
      if (three && In(code, {5, 6})) return 4677;
      if (threeLarge && In(code, {3, 4})) return 4678;
      return 0;
    case 7:
      if (!Between(code, 1, 4) && code != 7) return 4356;
      if (one && !In(code, {1, 2, 7})) return 4698;
      if (!one && !three && !In(code, {1, 7})) return 4777;
      return 0;
    case 3:
      if (!Between(code, 1, 4) && code != 7) return 4356;
      if (code == 7 && !Has(f, opt::kManualTray)) return 4752;
      if (code == 4 && !one) return 4753;
      return 0;
    case 5:
      if (!Between(code, 1, 4) && code != 7) return 4356;
      if (code == 4 && !one) return 4753;
      return 0;
    case 4:
      if (!Between(code, 1, 4) && !Between(code, 7, 11)) return 4356;
      if (Has(f, opt::kMultiTray) && code == 2) return 4792;
      if (!Has(f, opt::kMultiTray) && Between(code, 8, 10)) return 4791;
      return 0;
    default:
      return 4355;
  }
}

// OHPInsertSheetBin after the mapping: a message, with `lastError` for the refusals that set 87.
UINT OhpBinRule(int code, DWORD f, int model, bool* lastError) {
  const int c = Class();
  const int16_t m = static_cast<int16_t>(model);
  if (c == 7) return Between(code, 1, 6) ? 0 : 4356;
  if (IsRtnModelGroupB(m) || c == 6) {
    if (!Between(code, 1, 8)) return 4356;
    if (Has(f, opt::kThreeTrayUnit) && In(code, {7, 8})) return 4657;
    if (Has(f, opt::kThreeTrayUnitLarge) && In(code, {4, 5})) return 4657;
    return 0;
  }
  if (IsRtnModelCode4or5(m) || IsRtnModelCode4or5OldOr1000(m)) return Between(code, 1, 2) ? 0 : 4356;
  if (c == 3 || c == 5) {
    if (!Between(code, 1, 6)) return 4356;
    *lastError = code == 5 && !Has(f, opt::kOneTrayUnit);
    return *lastError ? 4751 : 0;
  }
  if (m == 114 || m == 120) {
    if (!Between(code, 1, 5) && code != 9 && code != 10) return 4356;
    *lastError = code == 10 && !Has(f, opt::kHighCapacityFeeder);
    return *lastError ? 4751 : 0;
  }
  if (c != 8 && !In(code, {1, 3, 4, 5, 9})) return 4356;
  return 0;
}

using rtnpick::Map;
using rtnpick::Pick;
int MapOutPaper(int value, int g) {
  return g == 1 ? NT40MapOutPaperCodeRtn(value) : g == 3 ? W95MapOutPaperCodeRtn(value) : 0;
}
int CoverYesNo(int d) { return Map({{0, 2}, {1, 1}}, d); }
int CoverTray(int d) { return Map({{4, 6}, {264, 18}}, d); }

}  // namespace

// ---- setters ----

int CommonSetCoverTypeRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::coverType, rtnbits::kCoverType, kCoverTypeWords, u"CoverType:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [] { return IsRtnDriverClass2to8() ? 0u : 4355u; }, NoRule);
}

int CommonSetCoverBinRtn(LegacySettings* s, LONG value, DWORD f, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const int16_t code = CodeOf(kCoverBinWords, value);
  if (!code) return Unlisted(L, u"CoverBin:Unknown Parameter", 0);
  ParkedCode parked(*s, rtnbits::kCoverBin, s->coverBin, code);
  if (Class() == 8) {
    parked.Keep();
    return 1;  // kept without its change bit
  }
  if (UINT refusal = CoverBinRule(code, f)) return Refuse(L, refusal);
  parked.Keep();
  return Accept(s, rtnbits::kCoverBin, g);
}

int CommonSetOHPInsertSeetRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::ohpInsertSheet, rtnbits::kOhpInsertSheet, kYesNo,
                u"OHPInsertSheet:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}

int CommonSetOHPInsertSheetBinRtn(LegacySettings* s, DWORD f, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  if (Class() == 4) return Refuse(L, 4356);
  if (LayoutIs1(g)) return Refuse(L, 4355);
  const int16_t code = CodeOf(kOhpBinWords, value);
  if (!code) return Unlisted(L, u"OHPInsertSheetBin:Unknown Parameter", 0);
  ParkedCode parked(*s, rtnbits::kOhpInsertSheetBin, s->ohpInsertSheetBin, code);
  bool lastError = false;
  if (UINT refusal = OhpBinRule(code, f, model, &lastError)) return Refuse(L, refusal, lastError);
  parked.Keep();
  return Accept(s, rtnbits::kOhpInsertSheetBin, g);
}

int CommonSetFaceCover(LegacySettings* s, LONG v, DWORD f, WORD t, int m, int g, DWORD L) {
  return SetCoverKeyword(s, &LegacySettings::faceCover, rtnbits::kFaceCover, kYesNo, u"FaceCover:Unknown Parameter",
                         v, f, t, m, g, L);
}
int CommonSetReverceCover(LegacySettings* s, LONG v, DWORD f, WORD t, int m, int g, DWORD L) {
  return SetCoverKeyword(s, &LegacySettings::reverceCover, rtnbits::kReverceCover, kYesNo,
                         u"ReverceCover:Unknown Parameter", v, f, t, m, g, L);
}
int CommonSetInsertSheetCover(LegacySettings* s, LONG v, DWORD f, WORD t, int m, int g, DWORD L) {
  return SetCoverKeyword(s, &LegacySettings::insertSheetCover, rtnbits::kInsertSheetCover, kYesNo,
                         u"InsertSheetCover:Unknown Parameter", v, f, t, m, g, L);
}
int CommonSetFaceCoverTray(LegacySettings* s, LONG v, DWORD f, WORD t, int m, int g, DWORD L) {
  return SetCoverKeyword(s, &LegacySettings::faceCoverTray, rtnbits::kFaceCoverTray, kCoverTrayWords,
                         u"FaceCoverTray:Unknown Parameter", v, f, t, m, g, L);
}
int CommonSetReverceCoverTray(LegacySettings* s, LONG v, DWORD f, WORD t, int m, int g, DWORD L) {
  return SetCoverKeyword(s, &LegacySettings::reverceCoverTray, rtnbits::kReverceCoverTray, kCoverTrayWords,
                         u"ReverceCoverTray:Unknown Parameter", v, f, t, m, g, L);
}
int CommonSetInsertSheetTray(LegacySettings* s, LONG v, DWORD f, WORD t, int m, int g, DWORD L) {
  return SetCoverKeyword(s, &LegacySettings::insertSheetTray, rtnbits::kInsertSheetTray, kCoverTrayWords,
                         u"InsertSheetTray:Unknown Parameter", v, f, t, m, g, L);
}
int CommonSetInsertSheetPaperManual(LegacySettings* s, LONG v, DWORD f, WORD t, int m, int g, DWORD L) {
  return SetCoverKeyword(s, &LegacySettings::insertPaperManual, rtnbits::kInsertPaperManual, kManualSizeWords,
                         u"InsertPaperManual:Unknown Parameter", v, f, t, m, g, L);
}
int CommonSetInsertSheetPaperKind(LegacySettings* s, LONG v, DWORD f, WORD t, int m, int g, DWORD L) {
  return SetCoverKeyword(s, &LegacySettings::insertPaperKind, rtnbits::kInsertPaperKind, kManualKindWords,
                         u"InsertPaperKind:Unknown Parameter", v, f, t, m, g, L);
}
int CommonSetInsertSheetPaperManualDir(LegacySettings* s, LONG v, DWORD f, WORD t, int m, int g, DWORD L) {
  return SetCoverKeyword(s, &LegacySettings::insertPaperManualDir, rtnbits::kInsertPaperManualDir, kDirectionWords,
                         u"InsertPaperManualDir:Unknown Parameter", v, f, t, m, g, L);
}
int CommonSetInterposer(LegacySettings* s, LONG v, DWORD f, WORD t, int m, int g, DWORD L) {
  return SetCoverKeyword(s, &LegacySettings::insertPaperInterposer, rtnbits::kInsertPaperInterposer,
                         kInterposerWords, u"InsertPaperInterposer:Unknown Parameter", v, f, t, m, g, L);
}
int CommonSetInterposerDir(LegacySettings* s, LONG v, DWORD f, WORD t, int m, int g, DWORD L) {
  return SetCoverKeyword(s, &LegacySettings::insertPaperInterposerDir, rtnbits::kInsertPaperInterposerDir,
                         kDirectionWords, u"InsertPaperInterposerDir:Unknown Parameter", v, f, t, m, g, L);
}

int PaseInsertSheetPaperPosStr(const char* text, int* number, DWORD L) {
  if (!text || strnlen(text, 256) >= 256) return Unlisted(L, u"InsertSheetPaperPos:Unknown Parameter", 0);
  const char* p = text;
  while (*p == ',') ++p;
  // A decimal number read up to the first other character; past 32 bits it holds at the end of the range.
  const decimal::Reading r = decimal::Read(p, {decimal::Blanks::None, decimal::Past::Clamp32, decimal::Signs::None});
  const long n = static_cast<long>(r.value);
  if (!Between(static_cast<int>(n), 2, 9999))
    return Unlisted(L, u"InsertSheetPos:Unknown Parameter", 0);
  if (number) *number = static_cast<int>(n);
  return 1;
}

int CommonSetInsertSheetPaperPosRtn(LegacySettings* s, int number, DWORD f, WORD t, int model, int g, DWORD L) {
  if (!CoverGate(model, L) || !CoverOptions(f, t, model, L)) return 0;
  constexpr int kMax = static_cast<int>(sizeof(s->insertPositions) / sizeof(s->insertPositions[0]));
  if (s->insertPositionCount < 0 || s->insertPositionCount >= kMax)
    return Unlisted(L, u"InsertSheetPos:Unknown Parameter", 0);
  s->insertPositions[s->insertPositionCount++] = static_cast<int16_t>(number);
  return Accept(s, rtnbits::kInsertPaperPos, g);
}

// ---- pickers ----

int PickStoredFaceCoverRtn(RtnHandle, RtnSettingsRef s, int d) {
  return Pick(s, rtnbits::kFaceCover, s.faceCover, [&] { return CoverYesNo(d); });
}
int PickStoredReverceCoverRtn(RtnHandle, RtnSettingsRef s, int d) {
  return Pick(s, rtnbits::kReverceCover, s.reverceCover, [&] { return CoverYesNo(d); });
}
int PickStoredInsertSheetCoverRtn(RtnHandle, RtnSettingsRef s, int d) {
  return Pick(s, rtnbits::kInsertSheetCover, s.insertSheetCover, [&] { return CoverYesNo(d); });
}
int PickStoredFaceCoverTrayRtn(RtnHandle, RtnSettingsRef s, int d) {
  return Pick(s, rtnbits::kFaceCoverTray, s.faceCoverTray, [&] { return CoverTray(d); });
}
int PickStoredReverceCoverTrayRtn(RtnHandle, RtnSettingsRef s, int d) {
  return Pick(s, rtnbits::kReverceCoverTray, s.reverceCoverTray, [&] { return CoverTray(d); });
}
int PickStoredInsertSheetTrayRtn(RtnHandle, RtnSettingsRef s, int d) {
  return Pick(s, rtnbits::kInsertSheetTray, s.insertSheetTray, [&] { return CoverTray(d); });
}
int PickStoredInsertPaperManualRtn(RtnHandle, RtnSettingsRef s, int d, int g) {
  return Pick(s, rtnbits::kInsertPaperManual, s.insertPaperManual, [&] { return MapOutPaper(d, g); });
}
int PickStoredInterposerRtn(RtnHandle, RtnSettingsRef s, int d, int g) {
  return Pick(s, rtnbits::kInsertPaperInterposer, s.insertPaperInterposer, [&] { return MapOutPaper(d, g); });
}
int PickStoredInsertPaperKindRtn(RtnHandle, RtnSettingsRef s, int d) {
  return Pick(s, rtnbits::kInsertPaperKind, s.insertPaperKind, [&] { return Map({{0, 1}, {1, 2}, {2, 4}}, d); });
}
int PickStoredInsertPaperManualDirRtn(RtnHandle, RtnSettingsRef s, int d) {
  return Pick(s, rtnbits::kInsertPaperManualDir, s.insertPaperManualDir, [&] { return Map({{1, 1}, {2, 2}}, d); });
}
int PickStoredInterposerDirRtn(RtnHandle, RtnSettingsRef s, int d) {
  return Pick(s, rtnbits::kInsertPaperInterposerDir, s.insertPaperInterposerDir,
              [&] { return Map({{1, 1}, {2, 2}}, d); });
}

void PlaceInsertPagesRtn(int16_t* slots, int slotCount, const int16_t* pages, int count) {
  const int n = count < 0 ? 0 : count > 20 ? 20 : count;
  int free = 0;
  for (int i = 0; i < n; ++i) {
    while (free < slotCount && slots[free] > 0) ++free;
    if (free == slotCount) return;
    slots[free++] = pages[i];
  }
}

void PickStoredInsertPaperPosRtn(RtnHandle, RtnSettingsRef s, const int16_t* device, int deviceCount, int16_t* out) {
  constexpr int kMax = 20;
  int16_t slots[kMax] = {};
  const int limit = !device ? 0 : deviceCount < kMax ? deviceCount : kMax;
  if (limit > 0) std::memcpy(slots, device, 2 * static_cast<size_t>(limit));
  if (HasChange(s, rtnbits::kInsertPaperPos)) PlaceInsertPagesRtn(slots, kMax, s.insertPositions, s.insertPositionCount);
  int n = 0;
  while (n < kMax && slots[n] != 0) {
    out[1 + n] = slots[n];
    ++n;
  }
  out[0] = static_cast<int16_t>(n);
}

int PickStoredPaperSourceKeepAplRtn(RtnHandle, RtnSettingsRef s, int value, int g) {
  return Pick(s, rtnbits::kPaperSource, s.paperSource, [&] {
    if (value == 258) return 17;
    return g == 1 ? NT40MapPaperSourceCodeRtn(value) : g == 3 ? W95MapPaperSourceCodeRtn(value) : 0;
  });
}
int PickStoredImageDisposalRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, rtnbits::kImageDisposal, s.imageDisposal, [&] { return Map({{0, 2}, {1, 1}}, value & 0xFF); });
}
int PickStoredColorCapabilityRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, rtnbits::kColorCapability, s.colorCapability, [&] {
    const int c = Class();
    if (c == 1 || c == 8) return Map({{0, 2}, {1, 1}}, value);
    if (In(c, {3, 4, 5})) return Map({{1, 2}, {0, 1}}, value);
    return 0;
  });
}
int PickStoredPrintPosRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, rtnbits::kPrintPos, s.printPos, [&] { return Map({{0, 1}, {1, 2}, {2, 4}, {3, 3}, {4, 5}}, value); });
}
int PickStoredPrintAreaRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, rtnbits::kPrintArea, s.printArea, [&] { return Map({{0, 1}, {1, 2}}, value); });
}
int PickStoredPatternResolutionRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, rtnbits::kPatternResolution, s.patternResolution, [&] { return Map({{1, 1}, {0, 2}}, value); });
}
int PickStoredFontNameRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, rtnbits::kUserNameFont, s.userNameFont, [&] { return Map({{9552, 1}, {9008, 2}}, value); });
}
int PickStoredFontSizeRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, rtnbits::kUserNameSize, s.userNameSize, [&] { return static_cast<int>(static_cast<int16_t>(value)); });
}
int PickStoredApplicationZoomRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, rtnbits::kApplicationZoom, s.applicationZoom,
              [&] { return static_cast<int>(static_cast<int16_t>(value)); });
}
int PickStoredApplicationZoomFlagRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, rtnbits::kApplicationZoomFlag, s.applicationZoomFlag, [&] { return Map({{1, 1}, {0, 2}}, value); });
}
