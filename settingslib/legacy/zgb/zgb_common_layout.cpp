// ZGB common setters of the layout, booklet, colour adjustment, profiles, texts and the other keywords.
#include <cstring>

#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/zgb/zgb_common_support.h"

using namespace zgbset;
namespace bits = zgbbits;

namespace {

// Checks the value of one layout, booklet, colour, profile or text keyword per setter and records
// it in the settings block. Most setters hand Set a Keyword constant, which ties a word table to a
// block field, a change bit and the text for an unknown word, and some add a rule that returns 0
// or a refusal message. Values that fit no such table, such as object adjustments, file names,
// plain numbers and binding widths, have their own code. The driver type is asked for during the
// call, so the same word can be accepted for one printer and refused for another.
constexpr WordCode kSubstitute[] = {{2591, 2}, {2592, 3}};
constexpr WordCode kNupOrientations[] = {{2000, 1}, {2909, 2}, {2910, 3}};
constexpr WordCode kPosterNumbers[] = {{2271, 1}, {2272, 2}, {2273, 3}};
constexpr WordCode kBindingMargins[] = {{2902, 1}, {2281, 2}, {2282, 3}, {2283, 4}, {2284, 5}, {2285, 6}, {2286, 7}};
// Codes are local to a table: 2902 is 2 here but 1 in kBindingMargins. Two words may also share a
// code, as 1071 and 2900 both give 1.
constexpr WordCode kAutoScale[] = {{1071, 1}, {2900, 1}, {2901, 2}, {2902, 2}};
constexpr WordCode kProfileTypes[] = {{2902, 1}, {2380, 2}, {2381, 3}};
constexpr WordCode kWhitePoints[] = {{2385, 1}, {2386, 2}, {2387, 3}};
constexpr WordCode kGammas[] = {{2390, 1}, {2391, 2}, {2392, 3}, {2393, 4}, {2394, 5}};
constexpr WordCode kIccImages[] = {{2902, 1}, {2395, 2}, {2373, 3}};
// The codes jump from 1 to 4, so they cannot be derived from a word's position in the table.
constexpr WordCode kImageAutoAdjust[] = {{2902, 1}, {2310, 4}, {2402, 5}, {2403, 6}, {2176, 7}};
constexpr WordCode kPageCompose[] = {{2902, 1}, {2412, 2}, {2413, 3}, {2410, 4}, {2411, 5}};
constexpr WordCode kBookletDirections[] = {{2421, 1}, {2422, 2}};
constexpr WordCode kImageCompress[] = {{2902, 1}, {2433, 4}, {2434, 5}};
constexpr WordCode kMNupDivisions[] = {{2651, 1}, {2652, 2}, {2653, 3}, {2654, 4}};
constexpr WordCode kMNupOrients[] = {{2672, 1}, {2671, 2}};
constexpr WordCode kRenshaNums[] = {{2271, 1}, {2272, 2}, {2273, 3}, {2274, 4}, {2275, 5}};
// Two pairs of words fold into two codes: 2661 and 2663 store 1, 2662 and 2664 store 2.
constexpr WordCode kInsertSheetTypes[] = {{2661, 1}, {2663, 1}, {2662, 2}, {2664, 2}};
constexpr WordCode kMsiOrients[] = {{2201, 1}, {2200, 2}};
constexpr WordCode kRopProtect[] = {{2000, 1}, {2900, 2}, {2901, 3}};
// All, Text, Graph, Image.
constexpr WordCode kObjects[] = {{2370, 1}, {2371, 2}, {2173, 3}, {2373, 4}};

using S = LegacySettings;
// The field is held as a pointer to member, which lets one Set write to whichever block field the
// constant names. The department sort keyword goes to the collate field and its bit.
constexpr Keyword kDepartmentSort{&S::collate, bits::kCollate, kTruth, u"Collate:Unknown Parameter"};
constexpr Keyword kTtSubstitute{&S::ttSubstitute, bits::kTtSubstitute, kSubstitute, u"TT-Substitute:Unknown Parameter"};
// The 0 after the text is the result for a word outside the table, so an unknown word counts as a
// failure here. kImageAutoAdjustKw gives 1 in the same place and is lenient.
constexpr Keyword kDocumentMonitor{&S::documentMonitor, bits::kDocumentMonitor, kTruth,
                                   u"DocumentMonitor:Unknown Parameter", 0, false};
constexpr Keyword kPageRotate{&S::pageRotate, bits::kPageRotate, kTruth, u"PageRotate:Unknown Parameter"};
constexpr Keyword kNupOrientation{&S::nupOrientation, bits::kNupOrientation, kNupOrientations,
                                  u"NupOrientation:Unknown Parameter"};
constexpr Keyword kPosterNumber{&S::posterDivision, bits::kPosterDivision, kPosterNumbers,
                                u"PosterDivision:Unknown Parameter"};
constexpr Keyword kPosterTonbo{&S::posterTonbo, bits::kPosterTonbo, kYesNo, u"PosterTonbo:Unknown Parameter"};
constexpr Keyword kBindingMargin{&S::bindingMargin, bits::kBindingMargin, kBindingMargins,
                                 u"BindingMargin:Unknown Parameter"};
constexpr Keyword kAutoScaleKw{&S::autoScale, bits::kAutoScale, kAutoScale, u"AutoScale:Unknown Parameter"};
constexpr Keyword kVagueAuto{&S::vagueAuto, bits::kVagueAuto, kYesNo, u"VagueAuto:Unknown Parameter"};
constexpr Keyword kProfileType{&S::profileType, bits::kProfileType, kProfileTypes, u"ProfileType:Unknown Parameter"};
constexpr Keyword kWhitePoint{&S::profileWhitePoint, bits::kProfileWhitePoint, kWhitePoints,
                              u"ProfileWhitePoint:Unknown Parameter"};
constexpr Keyword kGamma{&S::profileGamma, bits::kProfileGamma, kGammas, u"ProfileGamma:Unknown Parameter"};
constexpr Keyword kIccImage{&S::iccProfileImage, bits::kIccProfileImage, kIccImages,
                            u"ICCProfileImage:Unknown Parameter"};
constexpr Keyword kImageAutoAdjustKw{&S::imageAutoAdjust, bits::kImageAutoAdjust, kImageAutoAdjust,
                                     u"ImageAutoAdjust:Unknown Parameter", 1, false};
constexpr Keyword kPageComposeType{&S::pageComposeType, bits::kPageComposeType, kPageCompose,
                                   u"PageComposeType:Unknown Parameter"};
constexpr Keyword kBookletDirection{&S::bookletDirection, bits::kBookletDirection, kBookletDirections,
                                    u"BookletDirection:Unknown Parameter"};
constexpr Keyword kBookletDivision{&S::bookletDivision, bits::kBookletDivision, kYesNo,
                                   u"BookletDivision:Unknown Parameter"};
constexpr Keyword kBookletMargin{&S::bookletMargin, bits::kBookletMargin, kYesNo, u"BookletMargin:Unknown Parameter"};
constexpr Keyword kBookletAutoScale{&S::bookletAutoScale, bits::kBookletAutoScale, kYesNo,
                                    u"BookletAutoScale:Unknown Parameter"};
constexpr Keyword kGraph0PathClose{&S::graph0PathClose, bits::kGraph0PathClose, kYesNo,
                                   u"Graph0PathClose:Unknown Parameter"};
constexpr Keyword kImageCompressKw{&S::imageCompress, bits::kImageCompress, kImageCompress,
                                   u"ImageCompress:Unknown Parameter"};
constexpr Keyword kGraphThinLine{&S::graphThinLine, bits::kGraphThinLine, kYesNo, u"GraphThinLine:Unknown Parameter"};
constexpr Keyword kEnvelopeRotate{&S::envelopeRotate, bits::kEnvelopeRotate, kYesNo,
                                  u"EnvelopeRotate:Unknown Parameter"};
constexpr Keyword kMNupDivision{&S::mnupDivision, bits::kMnupDivision, kMNupDivisions,
                                u"MNupDivision:Unknown Parameter"};
constexpr Keyword kMNupOrient{&S::mnupOrient, bits::kMnupOrient, kMNupOrients, u"MNupOrient:Unknown Parameter"};
constexpr Keyword kRenshaNum{&S::renshaNum, bits::kRenshaNum, kRenshaNums, u"RenshaNum:Unknown Parameter"};
constexpr Keyword kInsertSheet{&S::ohpInsertSheet, bits::kOhpInsertSheet, kYesNo, u"OHPInsertSeet:Unknown Parameter"};
constexpr Keyword kInsertSheetType{&S::ohpInsertSheetType, bits::kOhpInsertSheetType, kInsertSheetTypes,
                                   u"OHPInsertSeetType:Unknown Parameter"};
constexpr Keyword kMsiOrient{&S::msiOrient, bits::kMsiOrient, kMsiOrients, u"MsiOrient:Unknown Parameter"};
constexpr Keyword kTtBitmap{&S::ttBitmap, bits::kTtBitmap, kYesNo, u"TT-Bitmap:Unknown Parameter"};
constexpr Keyword kRopProtectKw{&S::ropProtect, bits::kRopProtect, kRopProtect, u"RopProtect:Unknown Parameter"};
constexpr Keyword kImageMode{&S::imageMode, bits::kImageMode, kYesNo, u"ImageMode:Unknown Parameter"};
constexpr Keyword kSpAppSet{&S::spAppSet, bits::kSpAppSet, kYesNo, u"SpAppSet:Unknown Parameter"};
constexpr Keyword kTrapping{&S::trapping, bits::kTrapping, kYesNo, u"Trapping:Unknown Parameter"};
constexpr Keyword kIroHenkan{&S::iroHenkan, bits::kIroHenkan, kYesNo, u"IroHenkan:Unknown Parameter"};
constexpr Keyword kZoomFlag{&S::zoom, bits::kZoom, kYesNo, u"ZoomFlag:Unknown Parameter"};

// The return value is a message number, not a truth value: 4355 refuses, 0 lets the keyword
// through. A driver type other than 1 and 7 passes.
UINT Type1Or7() { return TypeIn({1, 7}) ? 4355 : 0; }
// Works the other way round from Type1Or7: only types 5 and 6 pass, so a new driver type is
// refused until it is added here.
UINT Not5Or6() { return TypeIn({5, 6}) ? 0 : 4355; }
// These wrappers take the code only to fit the rule signature and ignore it. The driver type is
// read when the rule runs, not when the wrapper is initialised.
auto OnType1Or7 = [](int) { return Type1Or7(); };
auto OnNot5Or6 = [](int) { return Not5Or6(); };

// An object value: the word picks the value, `rule` runs after the store, before the change bit.
struct ObjectKeyword {
  // Both arrays are indexed by the object code minus one, so they must keep the order of kObjects:
  // Text has code 2 and uses element 1 of each.
  int16_t (S::*values)[4];
  const ChangeBit* bits;
  const char16_t* unknown;
};
// Shared by the lightness, chroma and contrast setters. The value is narrowed and stored as given,
// so keeping it within -100 to 100 is up to the caller.
template <typename Rule>
int SetObject(S* s, LONG object, int value, int g, DWORD L, const ObjectKeyword& k, Rule rule) {
  if (!s) return 0;
  const int code = CodeOf(kObjects, object);
  // This return has to come before the store: code 0 would give the index -1. An unknown object
  // changes nothing and yields 1.
  if (!code) return Unlisted(L, k.unknown, 1);
  (s->*k.values)[code - 1] = static_cast<int16_t>(value);
  // The value is already in the array at this point; a refusal only keeps its change bit from
  // being set here.
  if (UINT refusal = rule(code)) return Refuse(L, refusal);
  return Accept(s, k.bits[code - 1], g);
}

// A profile file name of at most 128 characters.
int SetProfileFile(S* s, const char* text, char (S::*field)[129], ChangeBit bit, const char16_t* unknown, DWORD L) {
  if (!s) return 0;
  // A null text is treated as an empty name, which is stored and marked as a change like any
  // other.
  const char* t = text ? text : "";
  // Counting stops at 129, enough to tell that a name is too long without reading further. A name
  // of 128 characters plus its terminator fills the 129-byte field exactly.
  const size_t n = strnlen(t, 129);
  // Length is tested before the driver type, so an overlong name is reported as an unknown
  // parameter even on types 1 and 7. Nothing is cut short to fit.
  if (n > 128) return Unlisted(L, unknown, 0);
  if (UINT refusal = Type1Or7()) return Refuse(L, refusal);
  std::memcpy(s->*field, t, n);
  (s->*field)[n] = 0;
  // Only the change bit is set, as the function is not given a generation.
  SetChange(*s, bit);
  return 1;
}

}  // namespace

int CommonSetDepartmentSortZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kDepartmentSort); }
int CommonSetSubstituteZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kTtSubstitute); }
int CommonSetDocumentMonitorZgb2(S* s, LONG v, int, int g, DWORD L) {
  // Types 1, 2, 3, 4 and 7 are refused whatever the word says, so the monitor cannot be switched
  // off there either.
  return Set(s, v, g, L, kDocumentMonitor, [](int) -> UINT { return TypeIn({1, 2, 3, 4, 7}) ? 4355 : 0; });
}

int CommonSetJobIDZgb2(S* s, const char* text, int, int, DWORD L) {
  if (!s) return 0;
  const int t = Type();
  // Type 5 depends on the layout number: 201 is refused, 202 goes on. Types 1, 2, 3, 4 and 7 are
  // refused without regard to it, and type 6 passes without a layout test.
  if ((t == 5 && GetDmLayoutZgb2() < 202) || In(t, {1, 2, 3, 4, 7})) return Refuse(L, 4355);
  const char* id = text ? text : "";
  // The count never goes beyond the size of the field. The longest id accepted has 48 characters,
  // which puts the terminator at index 48, so the field needs at least 49 bytes.
  const size_t n = strnlen(id, sizeof s->jobId);
  if (n > 48) return Refuse(L, 4590);
  std::memcpy(s->jobId, id, n);
  s->jobId[n] = 0;
  SetChange(*s, bits::kJobId);
  return 1;
}

int CommonSetPageRotateZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kPageRotate); }
int CommonSetNupOrientationZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kNupOrientation); }
int CommonSetPosterNumberZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kPosterNumber); }
int CommonSetPosterTonboZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kPosterTonbo); }
int CommonSetBindingMarginZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kBindingMargin); }

int CommonSetBindingMarginPlaceZgb2(S* s, int side, int widthMm, int widthInch, int model, int g, DWORD L) {
  if (!s) return 0;
  if (side < 1 || side > 4) return Unlisted(L, u"BindingMarginPlace:Unknown Parameter", 1);
  // The side number carries two facts: 3 and 4 mean the back, and odd numbers mean millimetres.
  // Side 4 therefore fills the two back widths, records unit 2 and uses the back change bit.
  const bool back = side >= 3;
  const ChangeBit bit = back ? bits::kBindingWidthBack : bits::kBindingWidthFront;
  // Both measures of the chosen side are stored whichever unit was given, so the caller must pass
  // a matching pair; the unit code records which one was named.
  ParkedCode mm(*s, bit, back ? s->bindingWidthBack : s->bindingWidthFront, static_cast<int16_t>(widthMm));
  ParkedCode inch(*s, bit, back ? s->bindingWidthBackInch : s->bindingWidthFrontInch, static_cast<int16_t>(widthInch));
  // The unit is that of both widths.
  ParkedCode unit(HasChange(*s, bits::kBindingWidthFront) || HasChange(*s, bits::kBindingWidthBack),
                  s->bindingWidthUnit, static_cast<int16_t>(side == 1 || side == 3 ? 1 : 2));
  // Only the back width depends on the model; front widths are accepted for all models.
  if (back && Model5Or7(model)) return Refuse(L, 4743);
  // The three values are kept together and only after the model test, so a refusal returns before
  // any Keep call.
  mm.Keep();
  inch.Keep();
  unit.Keep();
  return Accept(s, bit, g);
}

int CommonSetAutoScaleZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kAutoScaleKw); }

int CommonVagueAuto(S* s, LONG v, int, int g, DWORD L) {
  // Type 2 needs a layout of at least 102 for the generation passed in: 101 gives 4355 and 102
  // passes. Types 1 and 7 are refused outright, and the remaining types are not asked for their
  // layout.
  auto gate = [g]() -> UINT {
    const int t = Type();
    if (t == 1 || t == 7) return 4355;
    return t == 2 && GetDmLayoutForOsZgb2(g) < 102 ? 4355 : 0;
  };
  return Set(s, v, g, L, kVagueAuto, gate, NoRule);
}

int CommonSetAdjustObjectLightnessZgb2(S* s, LONG object, int value, int, int g, DWORD L) {
  constexpr ObjectKeyword k{&S::lightness, bits::kLightness, u"AdjustObjectLightness:Unknown Parameter"};
  // The rule is used here for its side effect: it notes which object was set last and never
  // refuses. Using s inside it is fine because SetObject returns on a null block before the rule
  // runs.
  return SetObject(s, object, value, g, L, k, [s](int code) -> UINT {
    s->lightnessObject = static_cast<int16_t>(code);
    return 0;
  });
}
int CommonSetAdjustObjectChromaZgb2(S* s, LONG object, int value, int, int g, DWORD L) {
  constexpr ObjectKeyword k{&S::chroma, bits::kChroma, u"AdjustObjectChroma:Unknown Parameter"};
  // Chroma shares the store with lightness and contrast but is the only one of the three that
  // types 1 and 7 refuse.
  return SetObject(s, object, value, g, L, k, OnType1Or7);
}
int CommonSetAdjustObjectContrastZgb2(S* s, LONG object, int value, int, int g, DWORD L) {
  constexpr ObjectKeyword k{&S::contrast, bits::kContrast, u"AdjustObjectContrast:Unknown Parameter"};
  return SetObject(s, object, value, g, L, k, NoRule);
}

int CommonSetProfileTypeZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kProfileType, OnType1Or7); }
int CommonSetProfileWhitePointZgb2(S* s, LONG v, int, int g, DWORD L) {
  return Set(s, v, g, L, kWhitePoint, OnType1Or7);
}
int CommonSetProfileGammaZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kGamma, OnType1Or7); }
int CommonSetICCMonitorFileZgb2(S* s, const char* text, int, int, DWORD L) {
  return SetProfileFile(s, text, &S::iccProfileMonitorFile, bits::kIccProfileMonitorFile,
                        u"ICCProfileMonitorFile:Unknown Parameter", L);
}
int CommonSetICCImageZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kIccImage, OnType1Or7); }
int CommonSetICCImageFileZgb2(S* s, const char* text, int, int, DWORD L) {
  return SetProfileFile(s, text, &S::iccProfileImageFile, bits::kIccProfileImageFile,
                        u"ICCProfileImageFile:Unknown Parameter", L);
}
int CommonSetImageAutoAdjustZgb2(S* s, LONG v, int, int g, DWORD L) {
  return Set(s, v, g, L, kImageAutoAdjustKw, OnNot5Or6);
}

int CommonSetPageComposeTypeZgb2(S* s, LONG v, int model, int g, DWORD L) {
  // Only code 3, the word 2413, is barred on these models, with 4356; the other compose types pass
  // this rule.
  return Set(s, v, g, L, kPageComposeType,
             [model](int code) -> UINT { return Model5Or7(model) && code == 3 ? 4356 : 0; });
}

namespace {
// The model is captured by value because the returned rule outlives this call. It refuses the
// keyword as a whole, so even a No is turned down on these models.
auto NotOnModel5Or7(int model) {
  return [model](int) -> UINT { return Model5Or7(model) ? 4355 : 0; };
}
}  // namespace

int CommonSetBookletDirectionZgb2(S* s, LONG v, int model, int g, DWORD L) {
  return Set(s, v, g, L, kBookletDirection, NotOnModel5Or7(model));
}
int CommonSetBookletDivisionZgb2(S* s, LONG v, int model, int g, DWORD L) {
  return Set(s, v, g, L, kBookletDivision, NotOnModel5Or7(model));
}
int CommonSetBookletMarginZgb2(S* s, LONG v, int model, int g, DWORD L) {
  return Set(s, v, g, L, kBookletMargin, NotOnModel5Or7(model));
}
int CommonSetBookletAutoScaleZgb2(S* s, LONG v, int model, int g, DWORD L) {
  return Set(s, v, g, L, kBookletAutoScale, NotOnModel5Or7(model));
}

// A plain number with a range test in place of a word table: 50 is accepted, while 51 goes to
// Unlisted with the result 0. The number is written before the model is tested, so a refusal by
// model leaves it in the block without setting its change bit.
int CommonSetBookletNumberZgb2(S* s, LONG v, int model, int, DWORD L) {
  if (!s) return 0;
  if (v < 1 || v > 50) return Unlisted(L, u"BookletNumber:Unknown Parameter", 0);
  s->bookletNumber = static_cast<int16_t>(v);
  if (Model5Or7(model)) return Refuse(L, 4355);
  SetChange(*s, bits::kBookletNumber);
  return 1;
}

int CommonSetBookletMarginValueZgb2(S* s, LONG v, int model, int, DWORD L) {
  if (!s) return 0;
  // Zero is a valid margin, unlike a booklet number of 0. The upper limit of 160 also keeps the
  // later cast from overflowing.
  if (v < 0 || v > 160) return Unlisted(L, u"BookletMarginValue:Unknown Parameter", 0);
  // The model is tested before the store here, so a refusal leaves the earlier margin in place.
  if (Model5Or7(model)) return Refuse(L, 4355);
  s->bookletMarginValue = static_cast<int16_t>(v);
  SetChange(*s, bits::kBookletMarginValue);
  return 1;
}

int CommonSetGraph0PathCloseZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kGraph0PathClose); }
int CommonSetImageCompressZgb2(S* s, LONG v, int, int g, DWORD L) {
  return Set(s, v, g, L, kImageCompressKw, OnNot5Or6);
}
int CommonSetGraphThinLineZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kGraphThinLine); }
int CommonSetEnvelopeRotateZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kEnvelopeRotate); }

int CommonSetMNupNumberZgb2(S* s, LONG axis, int count, int, int g, DWORD L) {
  if (!s) return 0;
  // An axis word other than these two stores nothing and yields 1. The count itself is not tested
  // here; the caller keeps it within 1 to 6.
  if (axis != 2260 && axis != 2261) return Unlisted(L, u"MNupNumber:Unknown Parameter", 1);
  (axis == 2260 ? s->mnupAcross : s->mnupDown) = static_cast<int16_t>(count);
  // Each axis has its own change bit, so setting one does not mark the other as changed.
  return Accept(s, axis == 2260 ? bits::kMnupAcross : bits::kMnupDown, g);
}

int CommonSetMNupDivisionZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kMNupDivision); }
int CommonSetMNupOrientZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kMNupOrient); }
int CommonSetRenshaNumZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kRenshaNum); }
int CommonSetOHPInsertSeetZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kInsertSheet); }
int CommonSetOHPInsertSeetTypeZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kInsertSheetType); }
int CommonSetMsiOrientZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kMsiOrient); }
int CommonSetTTBitmapZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kTtBitmap); }
int CommonSetRopProtectZgb2(S* s, LONG v, int, int g, DWORD L) {
  // Type 6 is refused here along with 1 and 7, which is why the shared OnType1Or7 rule does not
  // serve.
  return Set(s, v, g, L, kRopProtectKw, [](int) -> UINT { return TypeIn({1, 6, 7}) ? 4355 : 0; });
}

int CommonSetAdjustObjectColorBalanceZgb2(S* s, LONG color, int value, int, int g, DWORD L) {
  if (!s) return 0;
  // The twelve words are consecutive, so this test is also what keeps the index below within 0 to
  // 11.
  if (color < 3052 || color > 3063) return Unlisted(L, u"AdjustObjectColorBalance:Unknown Parameter", 1);
  // The word 3055 gives index 3. The values and the change bits share this index, so both arrays
  // must follow the order of the words.
  const int i = static_cast<int>(color - 3052);
  s->colorBalance[i] = static_cast<int16_t>(value);
  if (UINT refusal = Type1Or7()) return Refuse(L, refusal);
  return Accept(s, bits::kColorBalance[i], g);
}

int CommonSetImageModeZgb2(S* s, LONG v, int, int g, DWORD L) {
  // The operating system decides, not the generation argument: unless GetOSType returns 3, the
  // keyword is refused with 4352.
  return Set(s, v, g, L, kImageMode, [](int) -> UINT { return GetOSType() == 3 ? 0 : 4352; });
}
int CommonSetSpAppSetZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kSpAppSet); }
int CommonSetTrappingZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kTrapping, OnNot5Or6); }
// Accepted only on types 5 and 6, as are trapping, image compression and automatic image
// adjustment.
int CommonSetIroHenkanZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kIroHenkan, OnNot5Or6); }
int CommonSetZoomFlagZgb2(S* s, LONG v, int, int g, DWORD L) { return Set(s, v, g, L, kZoomFlag); }
