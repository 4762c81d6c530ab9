/*
 * Translates raw device-mode values into the library's setting codes and parses the "word[number]"
 * texts of some settings. Most pick functions follow one pattern: while the setting's change bit
 * is set in the record the stored code wins, otherwise the raw value is translated, with 0 as the
 * usual answer for a value not in the table. The generation argument is 1 for NT 4 and 3 for
 * Windows 95. Quality, MSI orientation and font substitution also depend on the current driver
 * type, and quality on the current model, so those have to be set beforehand through zgb_family.
 * The parsers write their outputs after all checks have passed; a refusal leaves them untouched.
 */
#include "settingslib/legacy/zgb/zgb_pickers.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <strings.h>
#include <utility>

#include "platform/win/errors.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/zgb/zgb_bits.h"
#include "settingslib/legacy/zgb/zgb_dm_fields.h"
#include "settingslib/legacy/zgb/zgb_family.h"

namespace {

using Map = std::initializer_list<std::pair<int, int>>;

// Searches the pairs in order and returns `other` when none fits. The pairs live as long as the
// calling expression, so the map must not be kept.
int Mapped(int raw, Map map, int other = 0) {
  for (auto [from, to] : map)
    if (from == raw) return to;
  return other;
}

// The stored code while the bit is set, else `fromDevice`.
int Pick(const LegacySettings* s, ChangeBit bit, int stored, int fromDevice) {
  // Both candidate codes are computed before the call, whichever is used. That is why callers
  // write `s ? s->field : 0`: without the test a null record would be dereferenced before this
  // line could check it.
  return s && HasChange(*s, bit) ? stored : fromDevice;
}

bool Generation(int g) { return g == 1 || g == 3; }

// Raw 1 becomes 1 (on), 0 becomes 2 (off) and anything else 0, so "off" stays distinct from
// "unknown".
int Flag(const LegacySettings* s, ChangeBit bit, int stored, int raw) { return Pick(s, bit, stored, raw == 1 ? 1 : raw == 0 ? 2 : 0); }
// Has no "unknown" result: for the word 0x12, mask 0x10 gives 1 and mask 0x08 gives 2.
int Bit(const LegacySettings* s, ChangeBit bit, int stored, int word, int mask) {
  return Pick(s, bit, stored, (word & mask) ? 1 : 2);
}

// Quality-mode positions of the driver's lists.
int QualityOf(int raw, int type, int model, bool icm) {
  // In all these lists the raw value is the position and the entry is the resulting code, so
  // reordering one changes what stored device modes mean. Raw 1 gives 10 for model 7 but 9 in the
  // list below.
  static constexpr int k17Model7[] = {1, 10, 4, 17, 19};
  static constexpr int k17[] = {1, 9, 12, 10, 4, 17, 19};
  // Each A list is its B list with the code 16 inserted, which moves the later positions up by
  // one: for type 2, raw 8 gives 16 with icm and 4 without.
  static constexpr int k2A[] = {1, 9, 10, 11, 12, 13, 14, 15, 16, 4, 7, 17, 18, 3};
  static constexpr int k2B[] = {1, 9, 10, 11, 12, 13, 14, 15, 4, 7, 17, 18, 3};
  static constexpr int k3A[] = {1, 9, 10, 11, 12, 13, 2, 4, 16, 7, 17, 21, 20};
  static constexpr int k3B[] = {1, 9, 10, 11, 12, 13, 2, 4, 7, 17, 21, 20};
  static constexpr int k5A[] = {1, 9, 22, 4, 17, 3, 16, 23, 24};
  static constexpr int k5B[] = {1, 9, 22, 4, 17, 3, 23, 24};
  static constexpr int k6[] = {10, 1, 11, 4, 7, 3, 18, 17, 16};
  auto at = [raw](const auto& list) {
    // The sign is tested before the cast, since a negative raw value would turn into a huge index.
    // Positions past the end give 0.
    return raw >= 0 && static_cast<size_t>(raw) < std::size(list) ? list[raw] : 0;
  };
  // The icm choice matters for types 2, 3 and 5; an unknown type, -1 included, gives 0.
  switch (type) {
    case 1:
    case 7: return model == 7 ? at(k17Model7) : at(k17);
    case 2: return icm ? at(k2A) : at(k2B);
    case 3: return icm ? at(k3A) : at(k3B);
    case 5: return icm ? at(k5A) : at(k5B);
    case 6: return at(k6);
    default: return 0;
  }
}

// The value text's word and number: "word[number]", anything after "]" ignored.
bool Split(const char* text, std::string* word, int* number) {
  // Null text and text of 256 characters or more are refused.
  if (!text || std::strlen(text) >= 256) return false;
  std::string copy(text);
  // The text is cut at the first "]" before "[" is looked for, so "face[12]mm" gives "face" and
  // 12, while "a]b[3" fails because no "[" is left.
  size_t close = copy.find(']');
  if (close == std::string::npos) return false;
  copy.resize(close);
  size_t open = copy.find('[');
  if (open == std::string::npos) return false;
  *word = copy.substr(0, open);
  // Past 32 bits the number holds at the end of the range, which every range below refuses.
  *number = static_cast<int>(
      decimal::Read(std::string_view(copy).substr(open + 1), {decimal::Blanks::All, decimal::Past::Clamp32}).value);
  return true;
}

// Returns 0 so that a parser can warn, set the last error and leave in one statement.
int Refuse(DWORD logFlags, const char16_t* text) {
  ReportWarningText(logFlags, text, u"");
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

// The whole word must match, case aside. 0 means no match, so no entry may use 0 as its id.
int WordOf(const std::string& word, std::initializer_list<std::pair<const char*, int>> words) {
  for (auto [w, id] : words)
    if (strcasecmp(word.c_str(), w) == 0) return id;
  return 0;
}

}  // namespace

using namespace zgbbits;

int PickStoredPaperSourceZgb2(const LegacySettings* s, int raw, int g) {
  // The two generations number their sources differently, hence a map for each; any other
  // generation gives 0.
  int code = g == 1 ? NT40MapPaperSourceCodeZgb2(raw) : g == 3 ? W95MapPaperSourceCodeZgb2(raw) : 0;
  return Pick(s, kPaperSource, s ? s->paperSource : 0, code);
}
int PickStoredOutPaperZgb2(const LegacySettings* s, int raw, int g, int model) {
  int code = g == 1 ? NT40MapOutPaperCodeZgb2(raw, model) : g == 3 ? W95MapOutPaperCodeZgb2(raw, model) : 0;
  return Pick(s, kOutPaper, s ? s->outPaper : 0, code);
}
int PickStoredPaperSizeZgb2(const LegacySettings* s, int raw, int g, int model, const char* printerName) {
  // Returns early instead of going through Pick, so that the paper match, which takes the printer
  // name, does not run when a stored code exists.
  if (s && HasChange(*s, kPaperSize)) return s->paperSize;
  return g == 1 ? NT40MatchUserPaperZgb2(model, printerName, raw) : g == 3 ? W95MapOutPaperCode2Zgb2(raw, model) : 0;
}
int PickStoredDuplexZgb2(const LegacySettings* s, int raw, int g) {
  // Raw 2 and 3 change places on the way to the code. A raw value outside 1-3 counts as code 1 on
  // Windows 95 and as 0 otherwise.
  return Pick(s, kDuplex, s ? s->duplex : 0, Mapped(raw, {{1, 1}, {2, 3}, {3, 2}}, g == 3 ? 1 : 0));
}
int PickStoredOutBinZgb2(const LegacySettings* s, int raw, int g, int) {
  // Several raw bins share a code, 2 and 15 giving 23, 16 and 17 giving 24, so the raw bin cannot
  // be recovered from the result.
  int code = Generation(g) ? Mapped(raw, {{1, 1}, {2, 23}, {15, 23}, {16, 24}, {17, 24}, {12, 25}, {13, 26}}) : 0;
  return Pick(s, kOutBin, s ? s->outBin : 0, code);
}
int PickStoredBindingMarginZgb2(const LegacySettings* s, int raw, int) {
  // The two numberings differ in order as well as in start: raw 1 gives 6, raw 6 gives 2.
  return Pick(s, kBindingMargin, s ? s->bindingMargin : 0,
              Mapped(raw, {{0, 1}, {1, 6}, {2, 7}, {3, 5}, {4, 3}, {5, 4}, {6, 2}}));
}
int PickStoredColorModeZgb2(const LegacySettings* s, int raw, int) {
  return Pick(s, kColorMode, s ? s->colorMode : 0, Mapped(raw, {{2, 1}, {1, 2}, {0, 3}}));
}
int PickStoredQualityTypeZgb2(const LegacySettings* s, int raw, int g) {
  if (s && HasChange(*s, kQualityType)) return s->qualityType;
  // True on Windows 98 and Me and on NT systems after NT 4; it selects the longer quality lists.
  // Driver type and model come from the current values, not from the record.
  const bool icm = (g == 3 && IsWindows98OrMe()) || (g == 1 && !IsWindowsNT4());
  return QualityOf(raw, GetDriverTypeZgb2(), GetCurrentModelCodeZgb2(), icm);
}
int PickStoredOHPInsertSheetBinZgb2(const LegacySettings* s, int raw, int) {
  return Pick(s, kOhpInsertSheetBin, s ? s->ohpInsertSheetBin : 0,
              Mapped(raw, {{1, 6}, {4, 2}, {5, 3}, {7, 4}, {8, 5}}));
}
int PickStoredDepartmentSortZgb2(const LegacySettings* s, int raw, int) {
  // Uses the change bit and the field of collation. Raw 1 and 0 give 1 and 2, as Flag would.
  return Pick(s, kCollate, s ? s->collate : 0, Mapped(raw, {{1, 1}, {0, 2}}));
}
int PickStoredNupZgb2(const LegacySettings* s, int raw, int) {
  // The codes have a gap: raw 0-6 become 1-7 and raw 7-18 become 20-31, so 7 gives 20, not 8.
  int code = raw >= 0 && raw <= 6 ? raw + 1 : raw >= 7 && raw <= 18 ? raw + 13 : 0;
  return Pick(s, kNup, s ? s->nupCode : 0, code);
}
int PickStoredPaperTypeZgb2(const LegacySettings* s, int raw, int) {
  // Raw 4-8 have no entry and give 0, and the codes do not follow the raw order, so a new type
  // needs its own pair.
  return Pick(s, kPaperType, s ? s->paperType : 0,
              Mapped(raw, {{0, 1},   {1, 2},   {2, 4},   {3, 6},   {9, 26},  {10, 10}, {11, 24}, {12, 22},
                           {13, 20}, {14, 19}, {15, 3},  {16, 23}, {17, 21}, {18, 25}, {19, 5},  {20, 27},
                           {21, 11}}));
}
int PickStoredPosterNumberZgb2(const LegacySettings* s, int raw, int) {
  // Raw 2, 3 and 4 give 1, 2 and 3; raw 1 has no code and gives 0.
  return Pick(s, kPosterDivision, s ? s->posterDivision : 0, Mapped(raw, {{2, 1}, {3, 2}, {4, 3}}));
}
int PickStoredModeValueZgb2(const LegacySettings* s, int raw, int) {
  // Despite the general name this answers for the orientation: 1 and 2 pass as they are,
  // everything else gives 0.
  return Pick(s, kOrientation, s ? s->orientation : 0, Mapped(raw, {{1, 1}, {2, 2}}));
}
int PickStoredYesNoValueZgb2(const LegacySettings* s, int raw, int) {
  // Tied to the auto-scale bit and field, so it cannot serve other yes/no settings.
  return Flag(s, kAutoScale, s ? s->autoScale : 0, raw);
}
int PickStoredModeValue2Zgb2(const LegacySettings* s, int raw, int) {
  return Pick(s, kProfileType, s ? s->profileType : 0, Mapped(raw, {{0, 1}, {1, 2}, {2, 3}}));
}
int PickStoredICCImageZgb2(const LegacySettings* s, BYTE* devmode, size_t size, int g) {
  if (s && HasChange(*s, kIccProfileImage)) return s->iccProfileImage;
  if (!Generation(g)) return 0;
  const bool nt = g == 1;
  // Takes the device mode rather than a raw value because two fields decide. A switch of 0 gives 1
  // without looking at the choice; a null or too short device mode reads as 0 and ends here as
  // well.
  if (zgbdm::kIccImageSwitch.Read(devmode, size, nt) == 0) return 1;
  return zgbdm::kIccImageChoice.Read(devmode, size, nt) == 1 ? 2 : 3;
}
int PickStoredProfileGammaZgb2(const LegacySettings* s, int raw, int) {
  // Raw 0-4 shift up to 1-5, which leaves 0 free for values out of range.
  return Pick(s, kProfileGamma, s ? s->profileGamma : 0, raw >= 0 && raw <= 4 ? raw + 1 : 0);
}
int PickStoredProfileWhitePointZgb2(const LegacySettings* s, int raw, int) {
  return Pick(s, kProfileWhitePoint, s ? s->profileWhitePoint : 0, raw >= 0 && raw <= 2 ? raw + 1 : 0);
}
int PickStoredFrontMarginInchZgb2(const LegacySettings* s, int raw, int) {
  // The width passes through untranslated, so a 0 here can be a real width.
  return Pick(s, kBindingWidthFront, s ? s->bindingWidthFrontInch : 0, raw);
}
int PickStoredBackMarginInchZgb2(const LegacySettings* s, int raw, int) {
  return Pick(s, kBindingWidthBack, s ? s->bindingWidthBackInch : 0, raw);
}
int PickStoredBindingUnitZgb2(const LegacySettings* s, int raw, int) {
  return Pick(s, kBindingWidthUnit, s ? s->bindingWidthUnit : 0, Mapped(raw, {{0, 1}, {1, 2}}));
}
int PickStoredTTBitmapZgb2(const LegacySettings* s, int raw, int) { return Flag(s, kTtBitmap, s ? s->ttBitmap : 0, raw); }
int PickStoredRopProtectZgb2(const LegacySettings* s, int raw, int) {
  return Pick(s, kRopProtect, s ? s->ropProtect : 0, Mapped(raw, {{0, 1}, {1, 2}, {2, 3}}));
}
int PickStoredColorBalanceZgb2(const LegacySettings* s, int index, int raw) {
  // The index must be checked first: the change bit and the stored value are both fetched from
  // arrays of twelve before Pick runs.
  if (index < 0 || index > 11) return 0;
  return Pick(s, kColorBalance[index], s ? s->colorBalance[index] : 0, raw);
}
int PickStoredLightnessZgb2(const LegacySettings* s, int index, int raw) {
  // The same index rule as for the colour balance, with four entries; chroma and contrast below
  // follow it too.
  if (index < 0 || index > 3) return 0;
  return Pick(s, kLightness[index], s ? s->lightness[index] : 0, raw);
}
int PickStoredChromaZgb2(const LegacySettings* s, int index, int raw) {
  if (index < 0 || index > 3) return 0;
  return Pick(s, kChroma[index], s ? s->chroma[index] : 0, raw);
}
int PickStoredContrastZgb2(const LegacySettings* s, int index, int raw) {
  if (index < 0 || index > 3) return 0;
  return Pick(s, kContrast[index], s ? s->contrast[index] : 0, raw);
}
int PickStoredImageModeZgb2(const LegacySettings* s, int raw, int g) {
  // Outside Windows 95 the answer is 2 (off) even when the record holds a changed value.
  if (g != 3) return 2;
  return Bit(s, kImageMode, s ? s->imageMode : 0, raw, 0x01);
}
// Here and in the next two functions raw is a whole word of option bits, of which each function
// tests one.
int PickStoredSpAppSetZgb2(const LegacySettings* s, int raw, int) { return Bit(s, kSpAppSet, s ? s->spAppSet : 0, raw, 0x02); }
int PickStoredVagueAutoZgb2(const LegacySettings* s, int raw, int) {
  return Bit(s, kVagueAuto, s ? s->vagueAuto : 0, raw, 0x10);
}
int PickStoredIroHenkanZgb2(const LegacySettings* s, int raw, int) {
  return Bit(s, kIroHenkan, s ? s->iroHenkan : 0, raw, 0x08);
}
int PickStoredPageComposeTypeZgb2(const LegacySettings* s, int raw, int) {
  // Raw 1 and 2 go to 4 and 5 while raw 3 and 4 go to 2 and 3, so no simple offset would do.
  return Pick(s, kPageComposeType, s ? s->pageComposeType : 0, Mapped(raw, {{0, 1}, {1, 4}, {2, 5}, {3, 2}, {4, 3}}));
}
int PickStoredBookletDirectionZgb2(const LegacySettings* s, int raw, int) {
  return Pick(s, kBookletDirection, s ? s->bookletDirection : 0, Mapped(raw, {{1, 1}, {2, 2}}));
}
int PickStoredBookletNumberZgb2(const LegacySettings* s, int raw, int) {
  // A plain number, handed on without a range check.
  return Pick(s, kBookletNumber, s ? s->bookletNumber : 0, raw);
}
int PickStoredBookletMarginValueZgb2(const LegacySettings* s, int raw, int) {
  return Pick(s, kBookletMarginValue, s ? s->bookletMarginValue : 0, raw);
}
int PickStoredOHPInsertSheetZgb2(const LegacySettings* s, int raw, int) {
  return Flag(s, kOhpInsertSheet, s ? s->ohpInsertSheet : 0, raw);
}
int PickStoredOHPInsertSheetTypeZgb2(const LegacySettings* s, int raw, int) {
  return Pick(s, kOhpInsertSheetType, s ? s->ohpInsertSheetType : 0, Mapped(raw, {{0, 1}, {1, 2}}));
}
int PickStoredMsiOrientZgb2(const LegacySettings* s, int raw, int) {
  const int t = GetDriverTypeZgb2();
  // Types 1, 5 and 7 store this setting the other way round: raw 0 gives 2 for them and 1 for the
  // other types.
  const bool flagged = t == 1 || t == 5 || t == 7;
  return Pick(s, kMsiOrient, s ? s->msiOrient : 0, flagged ? Mapped(raw, {{1, 1}, {0, 2}}) : Mapped(raw, {{0, 1}, {1, 2}}));
}
int PickStoredEnvelopeRotateZgb2(const LegacySettings* s, int raw, int) {
  return Flag(s, kEnvelopeRotate, s ? s->envelopeRotate : 0, raw);
}
// The count across is used as stored; the count down in the next function likewise.
int PickStoredMNupNumberXZgb2(const LegacySettings* s, int raw, int) { return Pick(s, kMnupAcross, s ? s->mnupAcross : 0, raw); }
int PickStoredMNupNumberYZgb2(const LegacySettings* s, int raw, int) { return Pick(s, kMnupDown, s ? s->mnupDown : 0, raw); }
int PickStoredMNupDivisionZgb2(const LegacySettings* s, int raw, int) {
  return Pick(s, kMnupDivision, s ? s->mnupDivision : 0, raw >= 0 && raw <= 3 ? raw + 1 : 0);
}
int PickStoredMNupOrientZgb2(const LegacySettings* s, int raw, int) {
  // Raw 1 and 2 change places.
  return Pick(s, kMnupOrient, s ? s->mnupOrient : 0, Mapped(raw, {{1, 2}, {2, 1}}));
}
int PickStoredRenshaNumZgb2(const LegacySettings* s, int raw, int) {
  // Raw 2-6 shift down to 1-5; other values pass unchanged, so 0 stays 0 and 7 stays 7.
  return Pick(s, kRenshaNum, s ? s->renshaNum : 0, raw >= 2 && raw <= 6 ? raw - 1 : raw);
}
int PickStoredZoomFlagZgb2(const LegacySettings* s, int raw, int) {
  // Unlike the other tables, an unlisted raw value is returned as it is instead of 0.
  return Pick(s, kZoom, s ? s->zoom : 0, Mapped(raw, {{1, 1}, {0, 2}}, raw));
}
int PickStoredPosterTonboZgb2(const LegacySettings* s, int raw, int) {
  return Flag(s, kPosterTonbo, s ? s->posterTonbo : 0, raw);
}
int PickStoredSubstituteZgb2(const LegacySettings* s, int raw, int) {
  // Types below 5 count from 1, the others from 0: raw 1 gives 2 for type 3 but 3 for type 6. An
  // undetected type (-1) falls in the first group.
  const int code = GetDriverTypeZgb2() < 5 ? Mapped(raw, {{1, 2}, {2, 3}}) : Mapped(raw, {{0, 2}, {1, 3}});
  return Pick(s, kTtSubstitute, s ? s->ttSubstitute : 0, code);
}
int PickStoredImageCompressZgb2(const LegacySettings* s, int raw, int) {
  return Pick(s, kImageCompress, s ? s->imageCompress : 0, Mapped(raw, {{0, 1}, {1, 4}, {2, 5}}));
}
int PickStoredTrappingZgb2(const LegacySettings* s, int raw, int) { return Flag(s, kTrapping, s ? s->trapping : 0, raw); }
int PickStoredImageAutoAdjustZgb2(const LegacySettings* s, int raw, int) {
  // Raw 0 gives 1 and raw 3-6 give 4-7; raw 1 and 2 have no code and give 0.
  return Pick(s, kImageAutoAdjust, s ? s->imageAutoAdjust : 0, Mapped(raw, {{0, 1}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}));
}
int PickStoredPageRotateZgb2(const LegacySettings* s, int raw, int) {
  return Flag(s, kPageRotate, s ? s->pageRotate : 0, raw);
}
int PickStoredNupOrientationZgb2(const LegacySettings* s, int raw, int) {
  return Pick(s, kNupOrientation, s ? s->nupOrientation : 0, raw >= 0 && raw <= 2 ? raw + 1 : 0);
}
int PickStoredBookletDivisionZgb2(const LegacySettings* s, int raw, int) {
  return Flag(s, kBookletDivision, s ? s->bookletDivision : 0, raw);
}
int PickStoredBookletMarginZgb2(const LegacySettings* s, int raw, int) {
  return Flag(s, kBookletMargin, s ? s->bookletMargin : 0, raw);
}
int PickStoredBookletAutoScaleZgb2(const LegacySettings* s, int raw, int) {
  return Flag(s, kBookletAutoScale, s ? s->bookletAutoScale : 0, raw);
}
int PickStoredDocumentMonitorZgb2(const LegacySettings* s, int raw, int) {
  return Flag(s, kDocumentMonitor, s ? s->documentMonitor : 0, raw);
}

int PickPaperSourceFromDmBinZgb2(int bin) {
  // Takes a bin number directly and consults no record. Numbers above 256 are in the range that
  // Windows leaves to drivers for their own bins; an unlisted one such as 259 gives 0.
  return Mapped(bin, {{1, 2}, {2, 4}, {3, 3}, {4, 12}, {7, 1}, {257, 5}, {258, 17}, {260, 15}});
}

int MapBindingMarginForStatusZgb2(int code) {
  // Codes 5-8 are reordered to 6, 7, 8 and 5 while the others stay. Anything outside 1-9 gives
  // 65535, a positive int, so a test for -1 would miss it.
  return Mapped(code, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {9, 9}}, 0xFFFF);
}

int PaseBindingMarginPlaceStrZgb2(const char* text, int16_t* side, int16_t* widthMm, int32_t* widthInch,
                                  DWORD logFlags) {
  constexpr const char16_t* kRefusal = u"BindingMarginPlace:Unknown Parameter";
  std::string word;
  int n = 0;
  // Null outputs are refused just like bad text, before any parsing.
  if (!side || !widthMm || !widthInch || !Split(text, &word, &n)) return Refuse(logFlags, kRefusal);
  // Callers must send these spellings, though case does not count. The plain words give the width
  // in the unit of widthMm, the "trans" words in that of widthInch.
  const int code = WordOf(word, {{"face", 1}, {"facetrans", 2}, {"reverce", 3}, {"revercetrans", 4}});
  if (code == 1 || code == 3) {
    // 254 units of widthMm equal 100 of widthInch, which fits tenths of a millimetre and
    // hundredths of an inch. One extra digit is computed and rounded off: 500 gives 1968, plus 5
    // is 1973, divided by 10 is 197.
    if (n < 0 || n > 500) return Refuse(logFlags, kRefusal);
    *widthMm = static_cast<int16_t>(n);
    *widthInch = (n * 1000 / 254 + 5) / 10;
  } else if (code == 2 || code == 4) {
    // The limit is the converted 500 of the other branch, and the way back agrees: 197 gives 5003,
    // plus 5 is 5008, divided by 10 is 500.
    if (n < 0 || n > 197) return Refuse(logFlags, kRefusal);
    *widthInch = n;
    *widthMm = static_cast<int16_t>((n * 2540 / 100 + 5) / 10);
  } else {
    return Refuse(logFlags, kRefusal);
  }
  *side = static_cast<int16_t>(code);
  return 1;
}

int PaseAdjustObjectStrZgb2(const char* text, LONG* word, int* number, DWORD logFlags) {
  constexpr const char16_t* kRefusal = u"AdjustObjectXXXX:Unknown Parameter";
  std::string w;
  int n = 0;
  if (!word || !number || !Split(text, &w, &n)) return Refuse(logFlags, kRefusal);
  const int id = WordOf(w, {{"all", 2370}, {"text", 2371}, {"graph", 2173}, {"image", 2373}});
  // Word and number must both be valid before either output is written; -100 and 100 themselves
  // are allowed.
  if (!id || n < -100 || n > 100) return Refuse(logFlags, kRefusal);
  *word = id;
  *number = n;
  return 1;
}

int PaseAdjustColorBalanceStrZgb2(const char* text, LONG* word, int* number, DWORD logFlags) {
  constexpr const char16_t* kRefusal = u"AdjustColorBalanceXXXX:Unknown Parameter";
  std::string w;
  int n = 0;
  if (!word || !number || !Split(text, &w, &n)) return Refuse(logFlags, kRefusal);
  static constexpr const char* kWords[] = {"allcolorred",    "allcolorgreen",  "allcolorblue",   "textcolorred",
                                           "textcolorgreen", "textcolorblue",  "graphcolorred",  "graphcolorgreen",
                                           "graphcolorblue", "imagecolorred",  "imagecolorgreen", "imagecolorblue"};
  int id = 0;
  // The id follows from the position, so the order of the words is fixed: "allcolorred" gives
  // 3052, "textcolorred" 3055 and "imagecolorblue" 3063. A hit makes id non-zero and ends the
  // loop.
  for (int i = 0; i < 12 && !id; ++i)
    if (strcasecmp(w.c_str(), kWords[i]) == 0) id = 3052 + i;
  if (!id || n < -100 || n > 100) return Refuse(logFlags, kRefusal);
  *word = id;
  *number = n;
  return 1;
}

int PaseMNupNumberStrZgb2(const char* text, LONG* word, int* number, DWORD logFlags) {
  constexpr const char16_t* kRefusal = u"MNupNumberXXXX:Unknown Parameter";
  std::string w;
  int n = 0;
  if (!word || !number || !Split(text, &w, &n)) return Refuse(logFlags, kRefusal);
  const int id = WordOf(w, {{"X", 2260}, {"Y", 2261}});
  // The number has to be 1-6, so 0 is refused; "x[3]" gives 2260 and 3, since the letter's case is
  // ignored.
  if (!id || n < 1 || n > 6) return Refuse(logFlags, kRefusal);
  *word = id;
  *number = n;
  return 1;
}
