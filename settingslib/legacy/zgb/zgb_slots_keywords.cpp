// The keyword handlers of the ZGB slot table, one pair (NT 4, Windows 95) per row.
#include <string>

#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/zgb/zgb_bits.h"
#include "settingslib/legacy/zgb/zgb_common.h"
#include "settingslib/legacy/zgb/zgb_entry.h"
#include "settingslib/legacy/zgb/zgb_pickers.h"
#include "settingslib/legacy/zgb/zgb_slots.h"

namespace {

// Selects the trace call of a handler: kM sends the value as an unsigned number with a message, kN
// as a signed number, kP the label with the caller's text, and kT the label alone.
enum Trace { kM, kN, kP, kT };

// What a setter needs from the entry, gathered once by Begin. The settings pointer is borrowed
// from the entry and must not be freed here; the other members are copies.
struct Context {
  LegacySettings* s;
  int model;
  DWORD flags;
  // The device-option flags of the handler's generation as they stood when Begin ran, or 0 if
  // there was no flag word. A later change to that word does not reach the setter through this
  // copy.
  DWORD options;
};

// For the labels, which are plain ASCII literals and so valid UTF-8. A null pointer becomes an
// empty string.
std::u16string Wide(const char* text) { return plat::Utf8ToUtf16(text ? text : ""); }
// For the text a caller passes in, which is taken to be in the ANSI code page. Sent through Wide
// instead, its characters above 127 would be misread as UTF-8 sequences.
std::u16string AnsiWide(const char* text) { return plat::AnsiToUtf16(text ? text : ""); }

// Writes the one trace entry of a handler call. Nothing here can fail the handler, and the value
// is not checked yet, so out-of-range values are traced as they came.
void TraceOf(Trace kind, DWORD flags, const char* label, LONG value, const char* text) {
  const std::u16string l = Wide(label);
  switch (kind) {
    case kM:
      // ReportTraceWithMessage and ReportTraceNumber are given no flags, so the trace level is
      // tested here, whereas the two calls further down receive the flags themselves. The cast
      // turns a value of -1 into 4294967295; kN keeps the sign.
      if (flags & kLogTrace) ReportTraceWithMessage(l, static_cast<UINT>(value));
      break;
    case kN:
      if (flags & kLogTrace) ReportTraceNumber(l, value);
      break;
    case kP: ReportTracePair(flags, l, AnsiWide(text)); break;
    case kT: ReportTraceText(flags, l); break;
  }
}

// Trace, device-mode check and context; false ends the handler with 0.
bool Begin(PrnAPIEntry* e, BYTE* dm, Trace kind, const char* label, LONG value, const char* text, bool nt,
           Context* c) {
  // An entry without a settings block ends the handler before anything is traced, since the log
  // flags and the block for the pending value both come from the entry.
  if (!e || !e->settings) return false;
  c->s = AsLegacySettings(e->settings);
  c->model = LegacyOptionModel(e);
  // Has to be set before TraceOf, which decides by these flags whether to write.
  c->flags = e->logFlags;
  // Traced ahead of the device-mode check, so a call that is refused below still shows up in the
  // trace.
  TraceOf(kind, c->flags, label, value, text);
  // Both generations go through this one check. The settings block has not been touched at this
  // point, so a refusal leaves earlier pending values as they were.
  if (!NT40CheckDevmodeZgb2(dm, c->flags)) return false;
  // The generation decides only which flag word is read here. A null pointer gives the setter 0
  // instead of being followed.
  DWORD* f = nt ? NT40GetDeviceOptionFlagsPtrZgb2() : W95GetDeviceOptionFlagsPtrZgb2();
  c->options = f ? *f : 0;
  return true;
}

// Turns a setter's result into the handler's: 0 stays 0 and anything else becomes 1. The setter
// has already run as the argument of this call, so the mark is made only after a success. Scale
// 500 on Windows 95 is refused by its setter and leaves the generation mark alone, while 150 is
// stored and then marked with 3. The text handlers further down always ask for the mark, the
// parsed ones never do.
int Done(int result, bool mark, Context& c, int g) {
  if (!result) return 0;
  if (mark) MarkRtnGeneration(*c.s, g);
  return 1;
}

}  // namespace

// Pattern 1: (S, v, m, g, L); 2: (S, v, F, m, g, L); 6: (D, S, v, F, m, g, L).
#define ZGB_CALL_1(setter) setter(c.s, v, c.model, g, c.flags)
// Adds the option flags. The call macros take c, v, d and g from the body of the handler they
// expand in, so those names must stay the same there.
#define ZGB_CALL_2(setter) setter(c.s, v, c.options, c.model, g, c.flags)
// Also passes the device mode itself, ahead of the settings block.
#define ZGB_CALL_6(setter) setter(d, c.s, v, c.options, c.model, g, c.flags)
// Defines one complete handler. gen and name form the function's name, so NT40 with Scale gives
// NT40SetScaleZgb2, which must match the declaration made from the slot-name list. pattern is
// pasted onto ZGB_CALL_ and must be 1, 2 or 6, according to the setter's parameters. nt and gen_g
// have to agree: true goes with 1 and false with 3, the same pair that the status code uses.
#define ZGB_HANDLER(gen, nt, gen_g, kind, name, label, setter, pattern, mark)                         \
  int gen##Set##name##Zgb2(PrnAPIEntry* e, BYTE* d, LONG v, const char* t) {                         \
    constexpr int g = gen_g;                                                                       \
    Context c{};                                                                                   \
    if (!Begin(e, d, kind, label, v, t, nt, &c)) return 0;                                         \
    return Done(ZGB_CALL_##pattern(setter), mark, c, g);                                           \
  }
// Expands to both handlers of a keyword with the same setter, pattern and mark; only the trace
// kind and the label can differ. The Copies row gives NT40SetCopiesZgb2 tracing with kM and
// Win95SetCopiesZgb2 tracing with kN.
#define ZGB_ROW(name, ntKind, w95Kind, ntLabel, w95Label, setter, pattern, mark) \
  ZGB_HANDLER(NT40, true, 1, ntKind, name, ntLabel, setter, pattern, mark)       \
  ZGB_HANDLER(Win95, false, 3, w95Kind, name, w95Label, setter, pattern, mark)
// Short form for a keyword that is traced alike on both generations.
#define ZGB_SAME(name, kind, label, setter, pattern, mark) ZGB_ROW(name, kind, kind, label, label, setter, pattern, mark)

// In this table the label is trace text only and need not match the keyword: Collate is traced as
// "SetDepartmentSort". Pattern 6 serves PaperSource and Duplex, pattern 2 OutBin, OutPaper,
// PaperSize and OHPInsertSheetBin, and the other rows use pattern 1. The last column must be true
// where the setter leaves the generation mark to the handler, as CommonSetScaleZgb2 does: it
// ignores its g argument, so with false nothing would record the generation. A new row also needs
// its name in the slot-name list, which supplies the declarations and the table entries.
ZGB_SAME(PaperSource, kM, "Set PaperSource", CommonSetPaperSourceZgb2, 6, false)
ZGB_SAME(OutBin, kM, "Set OutBin", CommonSetOutBinZgb2, 2, false)
ZGB_SAME(OutPaper, kM, "Set OutPaper", CommonSetOutPaperZgb2, 2, false)
ZGB_SAME(PaperSize, kM, "Set PaperSize", CommonSetPaperSizeZgb2, 2, false)
ZGB_SAME(FitToOutPaper, kM, "Set FitToOutPaper", CommonSetNupZgb2, 1, false)
ZGB_SAME(Duplex, kM, "Set Duplex", CommonSetDuplexZgb2, 6, false)
ZGB_SAME(Collate, kM, "SetDepartmentSort", CommonSetDepartmentSortZgb2, 1, false)
ZGB_SAME(TTSubstitute, kM, "SetSubstitute", CommonSetSubstituteZgb2, 1, false)
ZGB_ROW(DocumentMonitor, kM, kM, "SetMoltrane", "SetDocumentMonitor", CommonSetDocumentMonitorZgb2, 1, false)
ZGB_ROW(Copies, kM, kN, "Set Copies", "Set Copies", CommonSetCopiesZgb2, 1, true)
ZGB_ROW(Scale, kM, kN, "Set Scale", "Set Scale", CommonSetScaleZgb2, 1, true)
ZGB_ROW(Orientation, kM, kN, "Set Orientation", "Set Orientation", CommonSetOrientationZgb2, 1, false)
ZGB_SAME(PageRotate, kM, "SetPageRotate", CommonSetPageRotateZgb2, 1, false)
ZGB_SAME(ColorMode, kN, "Set ColorMode", CommonSetColorModeZgb2, 1, false)
ZGB_SAME(QualityType, kN, "Set QualityType", CommonSetQualityTypeZgb2, 1, false)
ZGB_SAME(NupOrientation, kM, "SetNupOrientation", CommonSetNupOrientationZgb2, 1, false)
ZGB_SAME(PosterDivision, kM, "SetPosterNumber", CommonSetPosterNumberZgb2, 1, false)
ZGB_SAME(PosterTonbo, kM, "SetPosterTonbo", CommonSetPosterTonboZgb2, 1, false)
ZGB_SAME(BindingMargin, kM, "SetBindingMargin", CommonSetBindingMarginZgb2, 1, false)
ZGB_SAME(AutoScale, kM, "SetAutoScale", CommonSetAutoScaleZgb2, 1, false)
ZGB_SAME(ImageArea, kM, "SetImageArea", CommonSetAutoScaleZgb2, 1, false)
ZGB_SAME(PaperType, kM, "SetParameterType", CommonSetParameterTypeZgb2, 1, false)
ZGB_SAME(OHPInsertSheetBin, kM, "OHPInsertSheetBin", CommonSetOHPInsertSheetBinZgb2, 2, false)
ZGB_SAME(VagueAuto, kM, "SetVagueAuto", CommonVagueAuto, 1, false)
ZGB_SAME(ProfileType, kM, "SetProfileType", CommonSetProfileTypeZgb2, 1, false)
ZGB_SAME(ProfileWhitePoint, kM, "SetProfileWhitePoint", CommonSetProfileWhitePointZgb2, 1, false)
ZGB_SAME(ProfileGamma, kM, "SetProfileGamma", CommonSetProfileGammaZgb2, 1, false)
ZGB_SAME(ICCProfileImage, kM, "SetICCImage", CommonSetICCImageZgb2, 1, false)
ZGB_SAME(ImageAutoAdjust, kM, "SetImageAutoAdjust", CommonSetImageAutoAdjustZgb2, 1, false)
ZGB_SAME(PageComposeType, kN, "Set PageComposeType", CommonSetPageComposeTypeZgb2, 1, false)
ZGB_SAME(BookletDirection, kN, "Set BookletDirection", CommonSetBookletDirectionZgb2, 1, false)
ZGB_ROW(BookletDivision, kN, kM, "Set BookletDivision", "Set BookletDivision", CommonSetBookletDivisionZgb2, 1, false)
ZGB_SAME(BookletNumber, kN, "Set BookletNumber", CommonSetBookletNumberZgb2, 1, true)
ZGB_ROW(BookletMargin, kN, kM, "Set BookletMargin", "Set BookletMargin", CommonSetBookletMarginZgb2, 1, false)
ZGB_ROW(BookletAutoScale, kN, kM, "Set BookletAutoScale", "Set BookletAutoScale", CommonSetBookletAutoScaleZgb2, 1,
        false)
ZGB_SAME(BookletMarginValue, kN, "Set BookletMarginValue", CommonSetBookletMarginValueZgb2, 1, true)
ZGB_ROW(Graph0PathClose, kN, kM, "Set Graph0PathClose", "Set Graph0PathClose", CommonSetGraph0PathCloseZgb2, 1, false)
ZGB_SAME(ImageCompress, kN, "Set ImageCompress", CommonSetImageCompressZgb2, 1, false)
ZGB_ROW(GraphThinLine, kN, kM, "Set GraphThinLine", "Set GraphThinLine", CommonSetGraphThinLineZgb2, 1, false)
ZGB_SAME(EnvelopeRotate, kM, "SetEnvelopeRotate", CommonSetEnvelopeRotateZgb2, 1, false)
ZGB_SAME(MNupDivision, kM, "SetMNupDivision", CommonSetMNupDivisionZgb2, 1, false)
ZGB_SAME(MNupOrient, kM, "SetMNupOrient", CommonSetMNupOrientZgb2, 1, false)
ZGB_SAME(RenshaNum, kM, "SetRenshaNum", CommonSetRenshaNumZgb2, 1, false)
ZGB_SAME(OHPInsertSeet, kM, "SetOHPInsertSheet", CommonSetOHPInsertSeetZgb2, 1, false)
ZGB_SAME(OHPInsertSeetType, kM, "SetOHPInsertSheetType", CommonSetOHPInsertSeetTypeZgb2, 1, false)
ZGB_SAME(MsiOrient, kM, "SetMsiOrient", CommonSetMsiOrientZgb2, 1, false)
ZGB_ROW(TTBitmap, kM, kM, "SetTTBitmap", "SetTTBimap", CommonSetTTBitmapZgb2, 1, false)
ZGB_SAME(RopProtect, kM, "SetRopProtect", CommonSetRopProtectZgb2, 1, false)
ZGB_SAME(ImageMode, kM, "SetImageMode", CommonSetImageModeZgb2, 1, false)
ZGB_SAME(SpAppSet, kM, "SetSpAppSet", CommonSetSpAppSetZgb2, 1, false)
ZGB_SAME(Trapping, kM, "SetTrapping", CommonSetTrappingZgb2, 1, false)
ZGB_SAME(IroHenkan, kM, "SetIroHenkan", CommonSetIroHenkanZgb2, 1, false)
ZGB_SAME(Zoom, kM, "Set ZoomFlag", CommonSetZoomFlagZgb2, 1, false)

// Text values: the text itself, or its parts.
#define ZGB_TEXT_HANDLER(gen, nt, g, name, label, setter, twice)                                       \
  int gen##Set##name##Zgb2(PrnAPIEntry* e, BYTE* d, LONG v, const char* t) {                         \
    Context c{};                                                                                   \
    if (!Begin(e, d, kP, label, v, t, nt, &c)) return 0;                                           \
    if (twice && !NT40CheckDevmodeZgb2(d, c.flags)) return 0;                                      \
    return Done(setter(c.s, t ? t : "", c.model, g, c.flags), true, c, g);                         \
  }
#define ZGB_TEXT(name, label, setter, twice)                         \
  ZGB_TEXT_HANDLER(NT40, true, 1, name, label, setter, twice)        \
  ZGB_TEXT_HANDLER(Win95, false, 3, name, label, setter, twice)
ZGB_TEXT(JobID, "JobID", CommonSetJobIDZgb2, false)
ZGB_TEXT(ICCProfileMonitorFile, "ICCMonitorFile", CommonSetICCMonitorFileZgb2, true)
ZGB_TEXT(ICCProfileImageFile, "ICCImageFile", CommonSetICCImageFileZgb2, true)

#define ZGB_PARSED_HANDLER(gen, nt, g, name, label, parser, setter)                                     \
  int gen##Set##name##Zgb2(PrnAPIEntry* e, BYTE* d, LONG v, const char* t) {                         \
    Context c{};                                                                                   \
    if (!Begin(e, d, kP, label, v, t, nt, &c)) return 0;                                           \
    LONG word = 0;                                                                                 \
    int number = 0;                                                                                \
    if (!parser(t, &word, &number, c.flags)) return 0;                                             \
    return Done(setter(c.s, word, number, c.model, g, c.flags), false, c, g);                      \
  }
#define ZGB_PARSED(name, label, parser, setter)                            \
  ZGB_PARSED_HANDLER(NT40, true, 1, name, label, parser, setter)           \
  ZGB_PARSED_HANDLER(Win95, false, 3, name, label, parser, setter)
ZGB_PARSED(AdjustObjectLightness, "SetAdjustObjectLightness", PaseAdjustObjectStrZgb2, CommonSetAdjustObjectLightnessZgb2)
ZGB_PARSED(AdjustObjectChroma, "SetAdjustObjectChroma", PaseAdjustObjectStrZgb2, CommonSetAdjustObjectChromaZgb2)
ZGB_PARSED(AdjustObjectContrast, "SetAdjustObjectContrast", PaseAdjustObjectStrZgb2, CommonSetAdjustObjectContrastZgb2)
ZGB_PARSED(AdjustObjectColorBalance, "SetAdjustObjectColorBalance", PaseAdjustColorBalanceStrZgb2,
           CommonSetAdjustObjectColorBalanceZgb2)
ZGB_PARSED(MNupNumber, "SetMNupNumber", PaseMNupNumberStrZgb2, CommonSetMNupNumberZgb2)

#define ZGB_PLACE_HANDLER(gen, nt, g)                                                                   \
  int gen##SetBindingMarginPlaceZgb2(PrnAPIEntry* e, BYTE* d, LONG v, const char* t) {                \
    Context c{};                                                                                   \
    if (!Begin(e, d, kP, "SetBindingMarginPlace", v, t, nt, &c)) return 0;                         \
    int16_t side = 0, mm = 0;                                                                      \
    int32_t inch = 0;                                                                              \
    if (!PaseBindingMarginPlaceStrZgb2(t, &side, &mm, &inch, c.flags)) return 0;                   \
    return Done(CommonSetBindingMarginPlaceZgb2(c.s, side, mm, inch, c.model, g, c.flags), false, c, g); \
  }
ZGB_PLACE_HANDLER(NT40, true, 1)
ZGB_PLACE_HANDLER(Win95, false, 3)
