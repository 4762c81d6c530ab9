// RTN colour and image-quality checks, made before a flagged keyword is written.
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_checks.h"
#include "settingslib/legacy/rtn/rtn_setter_support.h"
#include "settingslib/legacy/rtn/rtn_setters.h"

using namespace rtnset;
namespace opt = rtnopt;

namespace {

// A keyword's trace texts: on entry and on success.
struct Traces {
  // Text codes are stored in pairs because the success code isn't always the entry code plus one:
  // kUsuzumi has 4026 and 4135.
  int keyword;
  UINT entry, success;
};
constexpr Traces kColorMode{1076, 4058, 4059}, kPrintMode{1078, 4060, 4061}, kAdjustQuality{1079, 4062, 4063},
    kQualityType{1080, 4064, 4065}, kIntentType{1081, 4066, 4067}, kImageEnhancement{1103, 4188, 4189},
    kLightness{1082, 4099, 4100}, kChroma{1083, 4101, 4102}, kContrast{1084, 4103, 4104},
    kAdjustColor{1085, 4105, 4106}, kProfileType{1088, 4107, 4108}, kWhitePoint{1089, 4109, 4110},
    kGamma{1090, 4111, 4112}, kMonitorFile{1091, 4113, 4114}, kTextGray{1094, 4119, 4120},
    kTextSmoothing{1095, 4121, 4122}, kTextColorToBlack{1096, 4123, 4124}, kTextTrapping{1097, 4125, 4126},
    kGraphGray{1098, 4127, 4128}, kGraphColorToBlack{1099, 4129, 4130}, kImageAutoAdjust{1101, 4131, 4132},
    kImageSmoothing{1102, 4133, 4134}, kUsuzumi{1005, 4026, 4135}, kVagueAuto{1077, 4140, 4141};

// A null handle gives log flags 0, so the checks can still trace and report without one.
DWORD Flags(const LegacyPrinterHandle* h) { return h ? h->logFlags : 0; }

// A refused value: the message, library last error 87, 0.
int Refused(DWORD L, UINT message) { return Refuse(L, message, true); }

// Entry trace, the rule (a message or 0), success trace.
template <typename Rule>
int Run(const LegacyPrinterHandle* h, const Traces& t, Rule rule) {
  const DWORD L = Flags(h);
  // Traced before the rule runs, so a refused value leaves an entry trace with no success trace
  // after it.
  ReportTraceParamError(L, t.entry, t.keyword);
  if (UINT refusal = rule()) return Refused(L, refusal);
  ReportTraceParamError(L, t.success, t.keyword);
  return 1;
}
// A check that classes 1 and 4 pass at once with the ColorMode success trace.
bool SkippedByMono(const LegacyPrinterHandle* h) {
  // Callers return 1 straight after this, before Run, so their own traces are not written. On
  // class 1 a print mode check logs 4059 with keyword 1076, not 4060 and 4061.
  if (!In(Class(), {1, 4})) return false;
  ReportTraceParamError(Flags(h), kColorMode.success, kColorMode.keyword);
  return true;
}
// The same classes as SkippedByMono but without a trace, for use inside a rule: Run then still
// writes the entry and success traces of the keyword being checked.
bool Class1or4() { return In(Class(), {1, 4}); }
bool OfferOrNone(int adjustQuality) { return adjustQuality == 1 || adjustQuality == 4; }

// Returns a message code, or 0 when the combination is allowed. Only class 2 with colour mode 3
// and print mode 1 needs extra memory. The model then picks the flag: group B needs kMemory192,
// else 4788, and codes 4 or 5 need kMemory160, else 4667. Other models pass.
UINT MemoryRefusal(int cm, int pm, DWORD f, int model) {
  if (Class() != 2 || cm != 3 || pm != 1) return 0;
  if (IsRtnModelGroupB(model)) return Has(f, opt::kMemory192) ? 0 : 4788;
  if (IsRtnModelCode4or5(model)) return Has(f, opt::kMemory160) ? 0 : 4667;
  return 0;
}
// Colour mode 2 leaves adjust quality 1 as the only choice. With mode 2, quality 3 gives 4668;
// with mode 3 the same quality passes.
UINT AdjustQualityRefusal(int cm, int aq) { return cm == 2 && aq != 1 ? 4668 : 0; }

}  // namespace

// Applies the memory rule alone, with no entry or success trace and no class skip, for callers
// that have log flags rather than a handle.
int CheckMemoryForColorModeRtn(int cm, int pm, DWORD f, int model, DWORD L) {
  UINT refusal = MemoryRefusal(cm, pm, f, model);
  return refusal ? Refused(L, refusal) : 1;
}

int CheckAdjustQualityForColorModeRtn(int cm, int aq, DWORD L) {
  UINT refusal = AdjustQualityRefusal(cm, aq);
  return refusal ? Refused(L, refusal) : 1;
}

// The new colour mode comes from the settings, while print mode and adjust quality are the values
// it must fit. The settings pointer must be valid unless the class is 1 or 4, where it is not
// read.
int CheckColorModeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int pm, int aq, DWORD f,
                           int model) {
  if (SkippedByMono(h)) return 1;
  return Run(h, kColorMode, [&]() -> UINT {
    // The two rules can't both refuse, since the first needs colour mode 3 and the second colour
    // mode 2.
    if (UINT refusal = MemoryRefusal(s->colorMode, pm, f, model)) return refusal;
    return AdjustQualityRefusal(s->colorMode, aq);
  });
}

// The same memory rule seen from the other side: the new print mode is tested against the given
// colour mode. Only print mode 1 can be refused.
int CheckPrintModeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int cm, DWORD f, int model) {
  if (SkippedByMono(h)) return 1;
  return Run(h, kPrintMode, [&] { return MemoryRefusal(cm, s->printMode, f, model); });
}

int CheckAdjustQualityValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int cm, int) {
  if (SkippedByMono(h)) return 1;
  return Run(h, kAdjustQuality, [&] { return AdjustQualityRefusal(cm, s->adjustQuality); });
}

int CheckQualityTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int cm, int aq, int model) {
  if (SkippedByMono(h)) return 1;
  return Run(h, kQualityType, [&]() -> UINT {
    // Adjust quality is tested first, so a value other than 1 gives 4574 whatever the colour mode
    // and model are.
    if (aq != 1) return 4574;
    return cm == 2 && Old45(model) ? 4575 : 0;
  });
}

// Needs adjust quality 2 where the quality type check needs 1, so outside classes 1 and 4 no
// single adjust quality lets both keywords pass.
int CheckIntentTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int aq, int) {
  if (SkippedByMono(h)) return 1;
  return Run(h, kIntentType, [&] { return aq != 2 ? 4573u : 0u; });
}

// Only class 2 is restricted, and there print mode must be 2: mode 1 gives 4700.
int CheckImageEnhancementValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int pm) {
  return Run(h, kImageEnhancement, [&] { return Class() == 2 && pm != 2 ? 4700u : 0u; });
}

int CheckAdjustObjectLightnessValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int cm, int pm,
                                       int aq) {
  return Run(h, kLightness, [&]() -> UINT {
    if (Class1or4()) return 0;
    // Comes before the adjust quality test, so class 0 with colour mode 2, print mode 2 and adjust
    // quality 2 reports 4526, not 4527.
    if (Class() == 0 && cm == 2 && pm == 2) return 4526;
    return OfferOrNone(aq) ? 0 : 4527;
  });
}

int CheckAdjustObjectChromaValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int cm, int aq) {
  return Run(h, kChroma, [&]() -> UINT {
    if (Class1or4()) return 0;
    // Stricter than lightness and contrast: colour mode 2 is refused here for every class but 1
    // and 4, whatever the print mode.
    if (cm == 2) return 4529;
    return OfferOrNone(aq) ? 0 : 4530;
  });
}

int CheckAdjustObjectContrastValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int cm, int pm,
                                      int aq) {
  return Run(h, kContrast, [&]() -> UINT {
    if (Class1or4()) return 0;
    if (Class() == 0 && cm == 2 && pm == 2) return 4532;
    return OfferOrNone(aq) ? 0 : 4533;
  });
}

int CheckAdjustColorValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int channel, int cm, int pm) {
  return Run(h, kAdjustColor, [&]() -> UINT {
    // Class 2 is exempt from the print mode rule but not from the channel rule below. Class 0 with
    // print mode 2 gets 4537 even for channel 1; class 2 with colour mode 2 and channel 3 gets
    // 4535.
    if (Class() != 2 && pm == 2) return 4537;
    return cm == 2 && channel != 1 ? 4535 : 0;
  });
}

int CheckProfileTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int cm, int pm, int aq) {
  return Run(h, kProfileType, [&]() -> UINT {
    if (Class() != 2 && cm == 2 && pm == 2) return 4538;
    // Adjust quality must be 1 except on class 1 with a layout up to 6. With quality 2, class 1
    // passes at layout 6 and gets 4688 at layout 7.
    if (aq != 1 && !(Class() == 1 && Layout() <= 6)) return 4688;
    return 0;
  });
}

// White point and gamma both need profile type 2, while the monitor file needs type 3, so no
// profile type admits all three.
int CheckProfileWhitePointAllowedRtn(const LegacyPrinterHandle* h, const LegacySettings*, int pt) {
  return Run(h, kWhitePoint, [&] { return pt != 2 ? 4539u : 0u; });
}
int CheckProfileGammaAllowedRtn(const LegacyPrinterHandle* h, const LegacySettings*, int pt) {
  return Run(h, kGamma, [&] { return pt != 2 ? 4540u : 0u; });
}
int CheckICCProfileMonitorFileAllowedRtn(const LegacyPrinterHandle* h, const LegacySettings*, int pt) {
  return Run(h, kMonitorFile, [&] { return pt != 3 ? 4541u : 0u; });
}

int CheckTextGrayGuaranteeValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int cm) {
  return Run(h, kTextGray, [&] { return cm == 2 ? 4544u : 0u; });
}
int CheckGraphGrayGuaranteeValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int cm) {
  return Run(h, kGraphGray, [&] { return cm == 2 ? 4548u : 0u; });
}
// The reverse of the gray guarantee condition: this needs colour mode 2, which the gray guarantee
// refuses, so one colour mode never admits both.
int CheckTextColorToBlackValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int cm) {
  return Run(h, kTextColorToBlack, [&] { return cm != 2 ? 4546u : 0u; });
}
int CheckGraphColorToBlackValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int cm) {
  return Run(h, kGraphColorToBlack, [&] { return cm != 2 ? 4549u : 0u; });
}

int CheckTextSmoothingValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int pm) {
  return Run(h, kTextSmoothing, [&] { return Class() == 0 && pm == 2 ? 4545u : 0u; });
}
// Print mode 2 blocks image smoothing on every class but 2, but text smoothing on class 0 only.
// Class 1 with print mode 2 passes the text check and gets 4552 here.
int CheckImageSmoothingValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int pm) {
  return Run(h, kImageSmoothing, [&] { return Class() != 2 && pm == 2 ? 4552u : 0u; });
}

int CheckTextTrappingValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int cm, int pm) {
  return Run(h, kTextTrapping, [&]() -> UINT {
    if (Class() != 0) return 0;
    // Colour mode is reported ahead of print mode: with both at 2 the message is 4547.
    if (cm == 2) return 4547;
    return pm == 2 ? 4586 : 0;
  });
}

int CheckImageAutoAdjustValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int cm, int aq) {
  return Run(h, kImageAutoAdjust, [&]() -> UINT {
    // There is no exemption for classes 1 and 4 here, unlike the chroma check, which otherwise has
    // the same conditions.
    if (cm == 2) return 4550;
    return OfferOrNone(aq) ? 0 : 4551;
  });
}

int CheckUsuzumiValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int cm, int) {
  return Run(h, kUsuzumi, [&] { return Class() == 2 && cm != 2 ? 4553u : 0u; });
}

int CheckVagueAutoValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int cm) {
  if (SkippedByMono(h)) return 1;
  // Only the value 1 depends on colour mode, which must then be 3. Other values pass with any
  // colour mode, so the setting can be changed away from 1 at any time.
  return Run(h, kVagueAuto, [&] { return s->vagueAuto == 1 && cm != 3 ? 4569u : 0u; });
}
