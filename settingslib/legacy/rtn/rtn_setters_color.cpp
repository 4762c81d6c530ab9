// RTN common setters: colour and image quality.
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/rtn/rtn_setter_support.h"
#include "settingslib/legacy/rtn/rtn_setters.h"

using namespace rtnset;
namespace opt = rtnopt;

namespace {

// In these tables a word number given as the keyword's value maps to the driver's code. CodeOf
// answers 0 for a word it does not find, so a row with code 0 would be taken for an unlisted word.
constexpr WordCode kColorModeWords[] = {{3037, 1}, {3038, 2}, {2000, 3}};
constexpr WordCode kPrintModeWords[] = {{3042, 1}, {3043, 2}, {2310, 3}, {3044, 4}, {2324, 5}, {2187, 6}};
constexpr WordCode kAdjustQualityWords[] = {{3047, 1}, {3048, 2}, {3049, 3}, {2902, 4}};
// Codes need not follow the row order: 2190 gives 25, and the QualityType rule tests it by that
// number.
constexpr WordCode kQualityTypeWords[] = {{2170, 1}, {2173, 2}, {2174, 3}, {2175, 4}, {2176, 5},
                                          {2177, 6}, {2185, 7}, {2186, 8}, {2190, 25}};
constexpr WordCode kIntentTypeWords[] = {{2820, 1}, {2821, 2}, {2822, 3}};
// Codes here must stay within 1 to 4, because SetObject uses code minus one as an index into
// four-element arrays; kColourWords is bound the same way by SetColour.
constexpr WordCode kObjectWords[] = {{2370, 1}, {2371, 2}, {2173, 3}, {2373, 4}};
constexpr WordCode kColourWords[] = {{2375, 1}, {2376, 2}, {2377, 3}, {2378, 4}};
// The same word can have a different code in each table: 2902 gives 1 here and 4 in
// kAdjustQualityWords, so the tables cannot be merged.
constexpr WordCode kProfileTypeWords[] = {{2902, 1}, {2380, 2}, {2381, 3}};
constexpr WordCode kWhitePointWords[] = {{2385, 1}, {2386, 2}, {2387, 3}};
constexpr WordCode kGammaWords[] = {{2390, 1}, {2391, 2}, {2392, 3}, {2393, 4}, {2394, 5}};
constexpr WordCode kIccImageWords[] = {{2902, 1}, {2395, 2}, {2373, 3}};
constexpr WordCode kImageAutoAdjustWords[] = {{2902, 1}, {2401, 2}, {3037, 3}, {2310, 4},
                                              {2402, 5}, {2403, 6}, {2176, 7}};
constexpr WordCode kColorToBlack2Words[] = {{3004, 1}, {3005, 2}, {3006, 3}, {3007, 4}};
constexpr WordCode kGrayHWords[] = {{3008, 1}, {3009, 2}, {3010, 3}, {3011, 4}};
constexpr WordCode kImageCompressWords[] = {{2902, 1}, {2431, 2}, {2432, 3}};

UINT MonoGate() { return Mono() ? 4355 : 0; }
// Layout 1, an old model 4 or 5, or a monochrome driver.
UINT BalanceGate(int model, int g) { return LayoutIs1(g) || Old45(model) || Mono() ? 4355 : 0; }

// Stores one number for one object and leaves the other three alone. The word's code picks the
// slot in both arrays: Text, 2371, gives code 2, so values[1] is filled and bits[1] is set.
// Testing the printer is left to the callers, before they get here.
int SetObject(LegacySettings* s, LONG object, LONG number, int g, DWORD L, int16_t (&values)[4],
              const ChangeBit (&bits)[4], const char16_t* unlisted, int16_t* kind) {
  const int16_t which = CodeOf(kObjectWords, object);
  if (!which) return Unlisted(L, unlisted, 0);
  // Written straight into the block, without ParkedCode, because no rule runs after the store that
  // could still refuse it.
  values[which - 1] = static_cast<int16_t>(number);
  if (kind) *kind = which;
  return Accept(s, bits[which - 1], g);
}

// Works like SetObject for the four colours of one range, but makes the monochrome test itself and
// first, so such a driver gets 4355 even for an unlisted colour. For Cyan, 2376, in range 1 the
// code is 2: values[1] takes the number and colorRangeCode[1] becomes 2.
int SetColour(LegacySettings* s, LONG colour, LONG number, int g, DWORD L, int range, int16_t (&values)[4],
              const ChangeBit (&bits)[4], const char16_t* unlisted) {
  if (Mono()) return Refuse(L, 4355);
  const int16_t which = CodeOf(kColourWords, colour);
  if (!which) return Unlisted(L, unlisted, 0);
  values[which - 1] = static_cast<int16_t>(number);
  // There is one entry per range (0 low, 1 mid, 2 high), so a second colour in the same range
  // overwrites the first one's code here, while both numbers stay in values.
  s->colorRangeCode[range] = which;
  return Accept(s, bits[which - 1], g);
}

// Copies a file name whole or not at all: a text of 128 bytes fits with its terminator, and one of
// 129 is refused, not cut. Nothing here tests whether the file exists. An empty text is accepted
// and empties the field.
int SetIccFile(LegacySettings* s, const char* text, char (&field)[129], ChangeBit bit, const char16_t* unlisted,
               DWORD L) {
  if (Mono()) return Refuse(L, 4355);
  if (!text || !CopyText(field, sizeof field, text)) return Unlisted(L, unlisted, 0);
  // Sets the change bit alone; the helper is given no g, so the generation mark stays as it was.
  SetChange(*s, bit);
  return 1;
}

bool Models115to117(int model) { return Between(static_cast<int16_t>(model), 115, 117); }

}  // namespace

// Maps the word before testing the driver, so an unlisted word is reported as such even on a
// monochrome driver. There only code 2 passes; elsewhere code 3 needs a layout other than 1, and
// code 1 a class other than 2, 6 and 7.
int CommonSetColorModeRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const int16_t code = CodeOf(kColorModeWords, value);
  if (!code) return Unlisted(L, u"ColorMode:Unknown Parameter", 0);
  if (Mono()) {
    if (code != 2) return Refuse(L, 4355);
    // A monochrome driver keeps its own colour setting.
    s->colorMode = 0;
    // Leaves without Accept: the setting string goes on, but neither the change bit nor the
    // generation mark is set.
    return 1;
  }
  ParkedCode parked(*s, rtnbits::kColorMode, s->colorMode, code);
  if (code == 3 && LayoutIs1(g)) return Refuse(L, 4356);
  if (code == 1 && In(Class(), {2, 6, 7})) return Refuse(L, 4356);
  parked.Keep();
  return Accept(s, rtnbits::kColorMode, g);
}

// The gate lets class 8 through although it is monochrome, because the rule has modes for it.
// Class 8 takes codes 3 and 6; classes 6 and 7 take 3, 5 and 6; class 2 takes 1, 2 and 3; class 0
// takes 1 and 2. Classes 0 and 2 also take 4 on model 6 with the image accelerator.
int CommonSetPrintModeRtn(LegacySettings* s, DWORD f, LONG value, int model, int g, DWORD L) {
  // The trailing 1 is unlistedResult: an unknown word is reported with last error 87, but the
  // setting string goes on. Where it is left out, it is 0 and the string stops.
  const Coded k{&LegacySettings::printMode, rtnbits::kPrintMode, kPrintModeWords, u"PrintMode:Unknown Parameter", 1};
  const int c = Class();
  return SetCoded(
      s, value, g, L, k, [&] { return In(c, {1, 3, 4, 5}) ? 4355u : 0u; },
      [&](int code) -> UINT {
        const int16_t m = static_cast<int16_t>(model);
        if (In(code, {5, 6}) && !In(c, {6, 7, 8})) return 4356;
        if (c == 8 && !In(code, {3, 6})) return 4356;
        if (code == 3 && !In(c, {2, 6, 7, 8})) return 4356;
        // The model is tested before the option, so 4708 is answered just for model 6; other
        // models get 4356 whether or not the option is installed.
        if (code == 4 && m != 6) return 4356;
        if (code == 4 && !Has(f, opt::kImageAccelerator)) return 4708;
        if (In(code, {1, 2, 4}) && In(c, {6, 7})) return 4356;
        return 0;
      });
}

// Does not fit SetCoded, whose rule returns a message number: the check called here answers yes or
// no and is given the log flags itself.
int CommonSetAdjustQualityRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  if (Mono()) return Refuse(L, 4355);
  const int16_t code = CodeOf(kAdjustQualityWords, value);
  if (!code) return Unlisted(L, u"AdjustQuality:Unknown Parameter", 0);
  ParkedCode parked(*s, rtnbits::kAdjustQuality, s->adjustQuality, code);
  if (!CheckAdjustQualityAllowedRtn(code, g, L)) return 0;
  parked.Keep();
  return Accept(s, rtnbits::kAdjustQuality, g);
}

int CommonSetQualityTypeRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  // Stops the setting string with no message or last error set here, before the class test and the
  // word lookup.
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::qualityType, rtnbits::kQualityType, kQualityTypeWords,
                u"QualityType:Unknown Parameter", 1};
  return SetCoded(s, value, g, L, k, MonoGate, [&](int code) -> UINT {
    const int c = Class();
    // Classes 6 and 7 are left with codes 1, 3, 5, 8 and 25; class 2, by the next line, with the
    // same set less 25.
    if (In(code, {2, 4, 6, 7}) && In(c, {6, 7})) return 4356;
    if (In(code, {2, 4, 6, 7, 25}) && c == 2) return 4356;
    if (code == 6 && !LayoutAbove2(g)) return 4356;
    return 0;
  });
}

int CommonSetIntentTypeRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  if (Mono()) return Refuse(L, 4355);
  // The handler's system code and the running system must both match for a refusal: g 1 on a
  // system that is not NT 4 goes on to the mapping.
  if ((g == 1 && IsWindowsNT4()) || (g == 3 && GetOSType() == 3 && !IsWindows98OrMe())) return Refuse(L, 4352);
  const Coded k{&LegacySettings::intentType, rtnbits::kIntentType, kIntentTypeWords,
                u"IntentType:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}

int CommonSetVagueAutoRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::vagueAuto, rtnbits::kVagueAuto, kYesNo, u"VagueAuto:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [&] { return BalanceGate(model, g); }, NoRule);
}

// At layout 5 class 1 gets 4355 and from layout 6 on it passes; other classes pass with any
// layout. The code of the latest object is also kept in lightnessObject, a record that chroma and
// contrast skip by passing nullptr.
int CommonSetAdjustObjectLightnessRtn(LegacySettings* s, LONG object, LONG number, int, int g, DWORD L) {
  if (Class() == 1 && Layout() < 6) return Refuse(L, 4355);
  return SetObject(s, object, number, g, L, s->lightness, rtnbits::kLightness,
                   u"AdjustObjectLightness:Unknown Parameter", &s->lightnessObject);
}

int CommonSetAdjustObjectChromaRtn(LegacySettings* s, LONG object, LONG number, int, int g, DWORD L) {
  if (Mono()) return Refuse(L, 4355);
  return SetObject(s, object, number, g, L, s->chroma, rtnbits::kChroma, u"AdjustObjectChroma:Unknown Parameter",
                   nullptr);
}

int CommonSetAdjustObjectContrastRtn(LegacySettings* s, LONG object, LONG number, int, int g, DWORD L) {
  if (Class() == 1 && Layout() < 6) return Refuse(L, 4355);
  return SetObject(s, object, number, g, L, s->contrast, rtnbits::kContrast,
                   u"AdjustObjectContrast:Unknown Parameter", nullptr);
}

int CommonSetAdjustColorBalanceRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::adjustColorBalance, rtnbits::kAdjustColorBalance, kYesNo,
                u"AdjustColorBalance:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [&] { return BalanceGate(model, g); }, NoRule);
}

int CommonSetAdjustColorLowRtn(LegacySettings* s, LONG colour, LONG number, int, int g, DWORD L) {
  return SetColour(s, colour, number, g, L, 0, s->colorLow, rtnbits::kColorLow, u"AdjustColorLow:Unknown Parameter");
}
int CommonSetAdjustColorMidRtn(LegacySettings* s, LONG colour, LONG number, int, int g, DWORD L) {
  return SetColour(s, colour, number, g, L, 1, s->colorMid, rtnbits::kColorMid, u"AdjustColorMid:Unknown Parameter");
}
int CommonSetAdjustColorHighRtn(LegacySettings* s, LONG colour, LONG number, int, int g, DWORD L) {
  return SetColour(s, colour, number, g, L, 2, s->colorHigh, rtnbits::kColorHigh,
                   u"AdjustColorHigh:Unknown Parameter");
}

int CommonSetProfileTypeRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::profileType, rtnbits::kProfileType, kProfileTypeWords,
                u"ProfileType:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, MonoGate, NoRule);
}
int CommonSetProfileWhitePointRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::profileWhitePoint, rtnbits::kProfileWhitePoint, kWhitePointWords,
                u"ProfileWhitePoint:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, MonoGate, NoRule);
}
int CommonSetProfileGammaRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::profileGamma, rtnbits::kProfileGamma, kGammaWords,
                u"ProfileGamma:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, MonoGate, NoRule);
}
int CommonSetICCImageRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::iccProfileImage, rtnbits::kIccProfileImage, kIccImageWords,
                u"ICCProfileImage:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, MonoGate, NoRule);
}

int CommonSetICCMonitorFileRtn(LegacySettings* s, const char* text, int, int, DWORD L) {
  return SetIccFile(s, text, s->iccProfileMonitorFile, rtnbits::kIccProfileMonitorFile,
                    u"ICCProfileMonitorFile:Unknown Parameter", L);
}
int CommonSetICCImageFileRtn(LegacySettings* s, const char* text, int, int, DWORD L) {
  return SetIccFile(s, text, s->iccProfileImageFile, rtnbits::kIccProfileImageFile,
                    u"ICCProfileImageFile:Unknown Parameter", L);
}

// Yes is stored as 1 and No as 2. The list kYesNo knows just 2900 and 2901, so a plain 1 or 0 is
// unlisted here.
int CommonSetTextGrayGuaranteeRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::textGrayGuarantee, rtnbits::kTextGrayGuarantee, kYesNo,
                u"TextGrayGuarantee:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, MonoGate, NoRule);
}
int CommonSetTextSmoothingRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::textSmoothing, rtnbits::kTextSmoothing, kYesNo, u"TextSmoothing:Unknown Parameter"};
  return SetCoded(
      s, value, g, L, k,
      [&] { return Mono() || Old45(model) || static_cast<int16_t>(model) == 1000 ? 4355u : 0u; }, NoRule);
}
int CommonSetTextColorToBlackRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::textColorToBlack, rtnbits::kTextColorToBlack, kYesNo,
                u"TextColorToBlack:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [] { return Class() == 8 ? 4355u : 0u; }, NoRule);
}
int CommonSetTextTrappingRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::textTrapping, rtnbits::kTextTrapping, kYesNo, u"TextTrapping:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [&] { return Mono() || Old45(model) ? 4355u : 0u; }, NoRule);
}
int CommonSetGraphGrayGuaranteeRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::graphGrayGuarantee, rtnbits::kGraphGrayGuarantee, kYesNo,
                u"GraphGrayGuarantee:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, MonoGate, NoRule);
}
int CommonSetGraphColorToBlackRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::graphColorToBlack, rtnbits::kGraphColorToBlack, kYesNo,
                u"GraphColorToBlack:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [] { return Class() == 8 ? 4355u : 0u; }, NoRule);
}
int CommonSetImageSmoothingRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::imageSmoothing, rtnbits::kImageSmoothing, kYesNo,
                u"ImageSmoothing:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [] { return Class() == 1 ? 4355u : 0u; }, NoRule);
}
int CommonSetImageEnhancementRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::imageEnhancement, rtnbits::kImageEnhancement, kYesNo,
                u"ImageEnhancement:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}
int CommonSetTrappingRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::trapping, rtnbits::kTrapping, kYesNo, u"Trapping:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, NoRule);
}

// SetCoded writes one field, so the two stores are made by hand. A value of 0 becomes code 2 in
// both fields.
int CommonSetColorToBlackRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const int16_t code = CodeOf(kTruth, value);
  if (!code) return Unlisted(L, u"ColorToBlack:Unknown Parameter", 0);
  s->textColorToBlack = code;
  s->graphColorToBlack = code;
  // Accept sets a single bit, so the text bit is set here; without it the text half would not be
  // marked as changed.
  SetChange(*s, rtnbits::kTextColorToBlack);
  return Accept(s, rtnbits::kGraphColorToBlack, g);
}

int CommonSetUsuzumiRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::usuzumi, rtnbits::kUsuzumi, kTruth, u"Usuzumi:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [] { return Class() == 1 ? 4355u : 0u; }, NoRule);
}

int CommonSetTonerSaveRtn(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  if (Fax(model)) return 0;
  const Coded k{&LegacySettings::tonerSave, rtnbits::kTonerSave, kTruth, u"TonerSave:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [] { return Class() == 1 ? 4355u : 0u; }, NoRule);
}

// The rule depends on the layout code. Word 2310 gives code 4: layout 5 accepts it and layout 4
// refuses it with 4355, while 2401, code 2, goes the other way.
int CommonSetImageAutoAdjustRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::imageAutoAdjust, rtnbits::kImageAutoAdjust, kImageAutoAdjustWords,
                u"ImageAutoAdjust:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, MonoGate, [](int code) -> UINT {
    if (Layout() > 4) return In(code, {2, 3}) ? 4355 : 0;
    return Between(code, 4, 7) ? 4355 : 0;
  });
}

int CommonSetColorToBlack2Rtn(LegacySettings* s, LONG value, DWORD, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::colorToBlack2, rtnbits::kColorToBlack2, kColorToBlack2Words,
                u"ColorToBlack2:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [&] { return Models115to117(model) ? 0u : 4356u; }, NoRule);
}
int CommonSetGrayHRtn(LegacySettings* s, LONG value, DWORD, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::grayH, rtnbits::kGrayH, kGrayHWords, u"GrayH:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [&] { return Models115to117(model) ? 0u : 4356u; }, NoRule);
}

// Class 2 has an extra condition: at layout 7 it gets 4356 and from layout 8 on it passes. The
// other classes that IsRtnDriverClass2to8 accepts pass at any layout.
int CommonSetImageDisposal(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::imageDisposal, rtnbits::kImageDisposal, kYesNo, u"ImageDisposal:Unknown Parameter"};
  return SetCoded(
      s, value, g, L, k,
      [] { return IsRtnDriverClass2to8() && (Class() != 2 || Layout() >= 8) ? 0u : 4356u; }, NoRule);
}

int CommonSetColorCapability(LegacySettings* s, LONG value, int, int g, DWORD L) {
  const Coded k{&LegacySettings::colorCapability, rtnbits::kColorCapability, kYesNo,
                u"ColorCapability:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, [] { return Mono() && Layout() >= 6 ? 0u : 4356u; }, NoRule);
}

int CommonSetGraphicDisposalRtn(LegacySettings* s, LONG value, int, int g, DWORD L) {
  if (In(Class(), {0, 4}) || Layout() == 4) return Refuse(L, 4355);
  const int16_t code = CodeOf(kYesNo, value);
  if (!code) return Unlisted(L, u"GraphicDisposal:Unknown Parameter", 0);
  s->graphicDisposal = code;
  SetChange(*s, rtnbits::kGraphicDisposal);
  // Accept would mark the generation for g 1 too, so the last steps are written out here to mark
  // it just for 3.
  if (g == 3) MarkRtnGeneration(*s, 3);
  return 1;
}

int CommonSetPatternResolution(LegacySettings* s, LONG value, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::patternResolution, rtnbits::kPatternResolution, kYesNo,
                u"PatternResolution:Unknown Parameter"};
  return SetCoded(
      s, value, g, L, k,
      [&] {
        return Between(Class(), 3, 7) || IsRtnModelGroupB(model) || IsRtnModelCode4or5OldOr1000(model) ? 0u : 4356u;
      },
      NoRule);
}

int CommonSetGraph0PathCloseRtn(LegacySettings* s, LONG value, WORD optionWordB, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::graph0PathClose, rtnbits::kGraph0PathClose, kYesNo,
                u"Graph0PathClose:Unknown Parameter"};
  return SetCoded(s, value, g, L, k, None, [&](int code) -> UINT {
    // Four conditions must all hold to refuse, so on a class 0 printer Yes passes once the model
    // is 6 or the option word is not zero. No, code 2, is accepted on any printer.
    return code == 1 && Class() == 0 && static_cast<int16_t>(model) != 6 && optionWordB == 0 ? 4626 : 0;
  });
}

int CommonSetImageCompressRtn(LegacySettings* s, LONG value, WORD optionWordB, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::imageCompress, rtnbits::kImageCompress, kImageCompressWords,
                u"ImageCompress:Unknown Parameter", 1};
  return SetCoded(s, value, g, L, k, None, [&](int code) -> UINT {
    // Close to the path-close rule with the codes turned round: code 1 passes anywhere, and codes
    // 2 and 3 need a nonzero option word, model 6 or a class other than 0.
    return code != 1 && Class() == 0 && static_cast<int16_t>(model) != 6 && optionWordB == 0 ? 4593 : 0;
  });
}

// The tests sit in the gate, not the rule, so they run before the word is mapped and treat Yes and
// No alike.
int CommonSetGraphThinLineRtn(LegacySettings* s, LONG value, WORD optionWordB, int model, int g, DWORD L) {
  const Coded k{&LegacySettings::graphThinLine, rtnbits::kGraphThinLine, kYesNo, u"GraphThinLine:Unknown Parameter"};
  return SetCoded(
      s, value, g, L, k,
      [&]() -> UINT {
        if (In(Class(), {1, 3, 4, 5})) return 4355;
        // Class 0 and classes 6 to 8 need model 6 or a nonzero option word; class 2 needs neither.
        return Class() == 2 || static_cast<int16_t>(model) == 6 || optionWordB != 0 ? 0 : 4626;
      },
      NoRule);
}
