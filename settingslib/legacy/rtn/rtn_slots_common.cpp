// The RTN slot handlers of the keywords that go through a common setter: the trace, the record's context and
// the setter's call; some parse or bound a text first, some set the generation mark themselves.
#include <cstring>
#include <string_view>

#include "platform/win/errors.h"
#include "settingslib/legacy/rtn/rtn_covers.h"
#include "settingslib/legacy/rtn/rtn_pickers.h"
#include "settingslib/legacy/rtn/rtn_setters.h"
#include "settingslib/legacy/rtn/rtn_slot_context.h"
#include "settingslib/legacy/zgb/zgb_scale.h"

using namespace rtnslot;

namespace {

// Selects which handler argument reaches the trace: M and N take the number, P takes the text, T
// takes neither. Keywords whose setter works on the text need P or T. A text that must stay out of
// the trace needs T, because P writes its characters out.
enum class Kind { M, N, P, T };
struct Trace {
  Kind kind;
  // A view that owns nothing. The handlers below pass string literals, which live for the whole
  // program; a view of a temporary string would have to outlast the Run call that uses it.
  std::u16string_view text;
};
// These one-letter builders let a handler line state trace kind and label in one short argument.
// They return a plain value, so the same expression can be expanded twice, once for each
// generation.
constexpr Trace M(std::u16string_view t) { return {Kind::M, t}; }
constexpr Trace N(std::u16string_view t) { return {Kind::N, t}; }
constexpr Trace P(std::u16string_view t) { return {Kind::P, t}; }
constexpr Trace T(std::u16string_view t) { return {Kind::T, t}; }

// Receives both the number and the text whatever the keyword is, and the kind alone decides which
// is used. A handler can therefore pass its arguments through unchanged.
void Write(const Call& c, Trace t, LONG value, const char* text) {
  switch (t.kind) {
    case Kind::M: TraceM(c, t.text, value); break;
    case Kind::N: TraceN(c, t.text, value); break;
    // A null text is allowed here, since TraceP writes an empty string for it.
    case Kind::P: TraceP(c, t.text, text); break;
    case Kind::T: TraceT(c, t.text); break;
  }
}

// The pattern: trace, the setter, and the generation mark where the handler sets it.
template <typename Setter>
int Run(PrnAPIEntry* e, BYTE* dm, LONG value, const char* text, bool nt, Trace trace, bool own, Setter setter) {
  // The context is rebuilt on each call, so the option values read through it belong to the thread
  // that makes this call. Without an entry, the log flags are 0 and the settings pointer is null.
  Call c = Make(e, dm, nt);
  // Tracing comes before the settings check, so a call that stops for want of a settings block has
  // still been passed to the trace, with the value as it arrived.
  Write(c, trace, value, text);
  // Needed before the setter and MarkOwn, since MarkOwn dereferences this pointer. The 0 also ends
  // the setting loop.
  if (!c.s) return 0;
  // Only zero or nonzero matters here: a setter result of 2 still becomes the handler's 1. On zero
  // the function leaves before the mark is set.
  if (!setter(c)) return 0;
  // Comes after the setter so that a refused value does not mark the generation. With `own` false
  // this function leaves the mark alone. The mark number comes from g(), which is 1 for NT 4 and 3
  // for Windows 95.
  if (own) c.MarkOwn();
  return 1;
}

// A text longer than its limit: the keyword's warning with the handler's name, 87.
int TooLong(const Call& c, std::u16string_view warning, std::u16string_view handler) {
  // The report goes out first and the error code is set last, so the caller finds 87 as the last
  // error whatever the report did to it.
  ReportWarningText(c.flags, warning, handler);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  // Zero makes the && chain in the handler stop before the setter, so the stored text stays as it
  // was.
  return 0;
}
// The limit is inclusive and counts bytes, not characters. With limit 3, "123" passes and "1234"
// is refused; with limit 25, thirteen double-byte characters are 26 bytes and are refused too. A
// null text counts as length 0 and passes.
int Bounded(const Call& c, const char* text, size_t limit, std::u16string_view warning, std::u16string_view handler) {
  return std::strlen(text ? text : "") <= limit ? 1 : TooLong(c, warning, handler);
}

}  // namespace

// One handler pair; `nt`, `value`, `text` and the call `c` are at hand in the setter expression.
#define RTN_PAIR(keyword, ntTrace, w95Trace, own, ...)                                                    \
  int NT40Set##keyword##Rtn(PrnAPIEntry* e, BYTE* dm, LONG value, const char* text) {                     \
    return Run(e, dm, value, text, true, ntTrace, own, [&](const Call& c) { return (__VA_ARGS__); });    \
  }                                                                                                        \
  int Win95Set##keyword##Rtn(PrnAPIEntry* e, BYTE* dm, LONG value, const char* text) {                    \
    return Run(e, dm, value, text, false, w95Trace, own, [&](const Call& c) { return (__VA_ARGS__); });  \
  }
// For keywords whose trace is the same in both generations. RTN_PAIR is used directly where the
// label or the kind differs, as with Staple, which is traced as a number on NT 4 and as a word on
// Windows 95. The setter expression comes last and is variadic because its own commas would
// otherwise split it into several macro arguments.
#define RTN_SAME(keyword, trace, own, ...) RTN_PAIR(keyword, trace, trace, own, __VA_ARGS__)

// Argument patterns.
#define P1(setter) setter(c.s, value, c.model, c.g(), c.flags)
// The option flags are read when the setter expression runs, from the map of the generation that
// `c` carries, so one expression serves both handlers.
#define P2(setter) setter(c.s, value, c.optionFlags(), c.model, c.g(), c.flags)
// Adds option word C after the flags. The covers, insert sheets, stapling, offset catch and output
// selection use this form.
#define P3(setter) setter(c.s, value, c.optionFlags(), c.optionWordC(), c.model, c.g(), c.flags)
// Here the option flags come before the value, the reverse of P2. Both are integers that convert
// into each other, so the compiler accepts the wrong pattern silently; check the setter's
// declaration before choosing between P2 and P4.
#define P4(setter) setter(c.s, c.optionFlags(), value, c.model, c.g(), c.flags)
// Passes option word B in the place where P2 passes the flags. A mix-up of the two would also
// compile, since a WORD widens to a DWORD.
#define P5(setter) setter(c.s, value, c.optionWordB(), c.model, c.g(), c.flags)
// The text patterns pass the `text` argument and drop `value`, so the number given to such a
// handler has no effect on the setting.
#define T1(setter) setter(c.s, text, c.model, c.g(), c.flags)
// As T1, with the option flags as well. The mailbox and document name handlers put Bounded in
// front of it, so the setter sees only texts within the limit.
#define T2(setter) setter(c.s, text, c.optionFlags(), c.model, c.g(), c.flags)

// Written out because the setter takes the work device mode too, which none of the patterns pass;
// Duplex and Res are written out for the same reason. A call that needs further option words or
// another argument order is spelled out likewise.
RTN_SAME(PaperSource, M(u"Set PaperSource"), false,
         CommonSetPaperSourceRtn(c.dm, c.s, value, c.optionFlags(), c.model, c.g(), c.flags))
RTN_SAME(OutBin, M(u"Set OutBin"), false,
         CommonSetOutBinRtn(c.s, value, c.optionFlags(), c.optionWord(), c.optionWordC(), c.model, c.g(), c.flags))
RTN_SAME(OutPaper, M(u"Set OutPaper"), false, P2(CommonSetOutPaperRtn))
RTN_SAME(PaperSize, M(u"Set PaperSize"), false, P2(CommonSetPaperSizeRtn))
RTN_SAME(FitToOutPaper, M(u"Set FitToOutPaper"), false, P1(CommonSetNupRtn))  // FitToOutPaper and Nup
RTN_SAME(Duplex, M(u"Set Duplex"), false,
         CommonSetDuplexRtn(c.dm, c.s, value, 0, c.optionFlags(), c.model, c.g(), c.flags))
RTN_SAME(Usuzumi, N(u"Set Usuzumi"), false, P1(CommonSetUsuzumiRtn))
RTN_PAIR(Staple, N(u"Set Staple"), M(u"Set Staple"), false, P3(CommonSetStapleRtn))
RTN_PAIR(Punch, N(u"Set Punch"), M(u"Set Punch"), false, P2(CommonSetPunchRtn))
RTN_SAME(Res, N(u"Set Res"), false, CommonSetResRtn(c.dm, c.s, value, c.model, c.g(), c.flags))
RTN_SAME(Collate, M(u"SetDepartmentSort"), false,
         CommonSetDepartmentSortRtn(c.s, value, c.optionWordB(), c.optionFlags(), c.model, c.g(), c.flags))
RTN_SAME(TTSubstitute, M(u"SetSubstitute"), false, P1(CommonSetSubstituteRtn))
RTN_SAME(FormName, P(u"SetFormName"), true, CommonSetFormNameRtn(c.s, text, c.model, c.g(), c.flags))
RTN_SAME(FormPath, P(u"SetFormPath"), true, CommonSetFormPathRtn(c.s, text, c.model, c.g(), c.flags))
RTN_SAME(DocumentMonitor, M(u"SetMoltrane"), false, P1(CommonSetDocumentMonitorRtn))
RTN_SAME(JobID, P(u"JobID"), true, T1(CommonSetJobIDRtn))
RTN_SAME(UserNameFont, M(u"Set FontName"), true, P1(CommonSetFontName))
RTN_SAME(UserNameSize, M(u"Set FontSize"), true, P1(CommonSetFontSizeRtn))
RTN_PAIR(Copies, M(u"Set Copies"), N(u"Set Copies"), true, P1(CommonSetCopiesRtn))
RTN_SAME(OffsetCatch, M(u"SetOffsetCatch"), false, P3(CommonSetOffsetCatchRtn))
RTN_SAME(ColorToBlack, M(u"SetColorToBlack"), false, P1(CommonSetColorToBlackRtn))
RTN_SAME(TonerSave, M(u"SetTonerSave"), false, P1(CommonSetTonerSaveRtn))
// The ZGB family's Scale setter.
RTN_PAIR(Scale, M(u"Set Scale"), N(u"Set Scale"), true, P1(CommonSetScaleZgb2))
RTN_PAIR(Orientation, M(u"Set Orientation"), N(u"Set Orientation"), false, P1(CommonSetOrientationRtn))
RTN_SAME(PageRotate, M(u"SetPageRotate"), false, P1(CommonSetPageRotateRtn))
RTN_SAME(FormMake, M(u"SetFormCreate"), false, P1(CommonSetFormCreateRtn))
RTN_SAME(ColorMode, N(u"Set ColorMode"), false, P1(CommonSetColorModeRtn))
RTN_SAME(PrintMode, N(u"Set PrintMode"), false, P4(CommonSetPrintModeRtn))
RTN_SAME(AdjustQuality, N(u"Set AdjustQuality"), false, P1(CommonSetAdjustQualityRtn))
RTN_SAME(QualityType, N(u"Set QualityType"), false, P1(CommonSetQualityTypeRtn))
RTN_SAME(IntentType, N(u"Set Intent"), false, P1(CommonSetIntentTypeRtn))
RTN_SAME(NupOrientation, M(u"SetNupOrientation"), false, P1(CommonSetNupOrientationRtn))
RTN_SAME(PosterDivision, M(u"SetPosterDivision"), false, P1(CommonSetPosterDivisionRtn))
RTN_SAME(PosterTonbo, M(u"SetPosterTonbo"), false, P1(CommonSetPosterTonboRtn))
RTN_SAME(BindingMargin, M(u"SetBindingMargin"), false, P1(CommonSetBindingMarginRtn))
RTN_SAME(BindingMarginPlace, P(u"SetBindingMarginPlace"), false, [&] {
  // The lambda is called on the spot, which lets a block with local variables stand where the
  // macro expects one expression. The parser splits the single text into a side and a width.
  int side = 0, width = 0;
  // The && keeps the order: if the parser refuses the text, the setter is not called and the
  // starting zeros are not stored as a margin. RTN_PARSED below follows the same scheme with a
  // word and a number.
  return PaseBindingMarginPlaceStrRtn(text, &side, &width, c.flags) &&
         CommonSetBindingMarginPlaceRtn(c.s, side, width, c.model, c.g(), c.flags);
}())
RTN_SAME(AutoScale, M(u"SetAutoScale"), false, P1(CommonSetAutoScaleRtn))
RTN_SAME(ImageArea, M(u"SetImageArea"), false, P1(CommonSetAutoScaleRtn))
RTN_SAME(PaperType, M(u"SetParameterType"), false, P1(CommonSetParameterTypeRtn))
RTN_SAME(VagueAuto, M(u"SetVagueAuto"), false, P1(CommonSetVagueAutoRtn))
#define RTN_PARSED(keyword, parser, setter)                                                   \
  RTN_SAME(keyword, P(u"Set" #keyword), false, [&] {                                          \
    int word = 0, number = 0;                                                                 \
    return parser(text, &word, &number, c.flags) && setter(c.s, word, number, c.model, c.g(), c.flags); \
  }())
RTN_PARSED(AdjustObjectLightness, PaseAdjustObjectStrRtn, CommonSetAdjustObjectLightnessRtn)
RTN_PARSED(AdjustObjectChroma, PaseAdjustObjectStrRtn, CommonSetAdjustObjectChromaRtn)
RTN_PARSED(AdjustObjectContrast, PaseAdjustObjectStrRtn, CommonSetAdjustObjectContrastRtn)
RTN_PARSED(AdjustColorLow, PaseAdjustColorStrRtn, CommonSetAdjustColorLowRtn)
RTN_PARSED(AdjustColorMid, PaseAdjustColorStrRtn, CommonSetAdjustColorMidRtn)
RTN_PARSED(AdjustColorHigh, PaseAdjustColorStrRtn, CommonSetAdjustColorHighRtn)
#undef RTN_PARSED
RTN_SAME(ProfileType, M(u"SetProfileType"), false, P1(CommonSetProfileTypeRtn))
RTN_SAME(ProfileWhitePoint, M(u"SetProfileWhitePoint"), false, P1(CommonSetProfileWhitePointRtn))
RTN_SAME(ProfileGamma, M(u"SetProfileGamma"), false, P1(CommonSetProfileGammaRtn))
RTN_SAME(ICCProfileMonitorFile, P(u"ICCMonitorFile"), true, T1(CommonSetICCMonitorFileRtn))
RTN_SAME(ICCProfileImage, M(u"SetICCImage"), false, P1(CommonSetICCImageRtn))
RTN_SAME(ICCProfileImageFile, P(u"ICCImageFile"), true, T1(CommonSetICCImageFileRtn))
RTN_SAME(TextGrayGuarantee, M(u"SetTextGrayGuarantee"), false, P1(CommonSetTextGrayGuaranteeRtn))
RTN_SAME(TextSmoothing, M(u"SetTextSmoothing"), false, P1(CommonSetTextSmoothingRtn))  // and GraphSmoothing
RTN_SAME(TextColorToBlack, M(u"SetTextColorToBlack"), false, P1(CommonSetTextColorToBlackRtn))
RTN_SAME(TextTrapping, M(u"SetTextTrapping"), false, P1(CommonSetTextTrappingRtn))
RTN_SAME(GraphGrayGuarantee, M(u"SetGraphGrayGuarantee"), false, P1(CommonSetGraphGrayGuaranteeRtn))
RTN_SAME(GraphColorToBlack, M(u"SetGraphColorToBlack"), false, P1(CommonSetGraphColorToBlackRtn))
RTN_SAME(ImageAutoAdjust, M(u"SetImageAutoAdjust"), false, P1(CommonSetImageAutoAdjustRtn))
RTN_SAME(ImageSmoothing, M(u"SetImageSmoothing"), false, P1(CommonSetImageSmoothingRtn))
RTN_SAME(ImageEnhancement, M(u"SetImageEnhancement"), false, P1(CommonSetImageEnhancementRtn))
RTN_SAME(PageComposeType, N(u"Set PageComposeType"), false, P4(CommonSetPageComposeTypeRtn))
RTN_SAME(BookletDirection, N(u"Set BookletDirection"), false, P1(CommonSetBookletDirectionRtn))
RTN_PAIR(BookletDivision, N(u"Set BookletDivision"), M(u"Set BookletDivision"), false, P1(CommonSetBookletDivisionRtn))
RTN_SAME(BookletNumber, N(u"Set BookletNumber"), true, P1(CommonSetBookletNumberRtn))
RTN_PAIR(BookletMargin, N(u"Set BookletMargin"), M(u"Set BookletMargin"), false, P1(CommonSetBookletMarginRtn))
RTN_PAIR(BookletAutoScale, N(u"Set BookletAutoScale"), M(u"Set BookletAutoScale"), false,
         P1(CommonSetBookletAutoScaleRtn))
RTN_SAME(BookletMarginValue, N(u"Set BookletMarginValue"), true, P1(CommonSetBookletMarginValueRtn))
RTN_PAIR(Graph0PathClose, N(u"Set Graph0PathClose"), M(u"Set Graph0PathClose"), false, P5(CommonSetGraph0PathCloseRtn))
RTN_SAME(ImageCompress, N(u"Set ImageCompress"), false, P5(CommonSetImageCompressRtn))
RTN_PAIR(GraphThinLine, N(u"Set GraphThinLine"), M(u"Set GraphThinLine"), false, P5(CommonSetGraphThinLineRtn))
RTN_PAIR(MixPageOrientation, N(u"Set MixPageOrientation"), M(u"Set MixPageOrientation"), false,
         P1(CommonSetMixPageOrientationRtn))
RTN_SAME(PrintType, M(u"SetPrintType"), false,
         CommonSetPrintTypeRtn(c.s, value, c.optionFlags(), c.optionWordB(), c.model, c.g(), c.flags))
RTN_PAIR(ConfidentialDocumentNameType, M(u"ConfNameType"), M(u"SetConfNameType"), false, P2(CommonSetConfNameTypeRtn))
RTN_PAIR(MsiOrient, M(u"Set MsiOrient"), N(u"Set MsiOrient"), true, P1(CommonSetMsiOrientRtn))
RTN_SAME(ImageDisposal, M(u"SetReverceCover"), true, P1(CommonSetImageDisposal))
RTN_SAME(ColorCapability, M(u"SetReverceCover"), true, P1(CommonSetColorCapability))
RTN_SAME(Trapping, M(u"Set Trapping"), true, P1(CommonSetTrappingRtn))
RTN_SAME(PrintPos, M(u"Set PrintPos"), true, P1(CommonSetPrintPos))
RTN_SAME(PrintArea, M(u"Set PrintArea"), true, P1(CommonSetPrintArea))
RTN_SAME(PatternResolution, M(u"Set PatternResolution"), true, P1(CommonSetPatternResolution))
RTN_SAME(SintenBoxNumber, P(u"SintenBoxNumber"), true,
         Bounded(c, text, 3, u"SintenBoxNumber:Unknown Parameter",
                 c.nt ? u"NT40SetSintenBoxNumberRtn" : u"Win95SetSintenBoxNumberRtn") &&
             T2(CommonSetSintenBoxNumberRtn))
// The mailbox password never reaches a trace: only the keyword is traced.
RTN_SAME(SintenBoxPassword, T(u"SintenBoxPassword"), true,
         Bounded(c, text, 4, u"SintenBoxPassword:Unknown Parameter",
                 c.nt ? u"NT40SetSintenBoxPasswordRtn" : u"Win95SetSintenBoxPasswordRtn") &&
             T2(CommonSetSintenBoxPasswordRtn))
RTN_PAIR(ApplicationZoom, M(u"Set ApplicationZoom"), N(u"Set ApplicationZoom"), true, P1(CommonSetApplicationZoomRtn))
RTN_PAIR(ApplicationZoomFlag, M(u"Set ApplicationZoomFlag"), N(u"Set ApplicationZoomFlag"), true,
         P1(CommonSetApplicationZoomFlagRtn))
RTN_SAME(GuaranteePrintDocProp, M(u"Set GuaranteePrintDocProp"), true, P1(CommonSetGuaranteePrintDocPropRtn))
RTN_PAIR(Rotate, M(u"Set Rotate"), N(u"Set Rotate"), true, P1(CommonSetRotateRtn))
RTN_PAIR(UseSaddleStapler, M(u"Set UseSaddleStapler"), N(u"Set UseSaddleStapler"), true, P2(CommonSetUseSaddleStaplerRtn))
RTN_PAIR(EnableZFolding, M(u"Set EnableZFolding"), N(u"Set EnableZFolding"), true, P2(CommonSetEnableZFoldingRtn))
RTN_PAIR(EnableMixsizePrint, M(u"Set EnableMixsizePrint"), N(u"Set EnableMixsizePrint"), true,
         P1(CommonSetEnableMixsizePrintRtn))
RTN_PAIR(OutputSelection, M(u"Set OutputSelection"), N(u"Set OutputSelection"), true, P3(CommonSetOutputSelectionRtn))
RTN_PAIR(NumOfPunchHoles, M(u"Set NumOfPunchHoles"), N(u"Set NumOfPunchHoles"), true, P2(CommonSetNumOfPunchHolesRtn))
RTN_PAIR(BookletPartition, M(u"Set BookletPartition"), N(u"Set BookletPartition"), true,
         P1(CommonSetBookletPartitionRtn))
RTN_PAIR(KindOfTab, M(u"Set KindOfTab"), N(u"Set KindOfTab"), true, P2(CommonSetKindOfTabRtn))
RTN_PAIR(Folding, M(u"Set Folding"), N(u"Set Folding"), true, P2(CommonSetFoldingRtn))
RTN_PAIR(DirectionOfZFolding, M(u"Set DirectionOfZFolding"), N(u"Set DirectionOfZFolding"), true,
         P2(CommonSetDirectionOfZFoldingRtn))
RTN_PAIR(DirectionOfFolding, M(u"Set DirectionOfFolding"), N(u"Set DirectionOfFolding"), true,
         P2(CommonSetDirectionOfFoldingRtn))
RTN_PAIR(Zoom, M(u"Set ZoomFlag"), N(u"Set ZoomFlag"), true, P1(CommonSetZoomFlagRtn))
RTN_SAME(ColorToBlack2, M(u"Set ColorToBlack2"), true, P2(CommonSetColorToBlack2Rtn))
RTN_SAME(GrayH, M(u"Set GrayH"), true, P2(CommonSetGrayHRtn))
RTN_SAME(BannerPage, M(u"Set PrintBannerPage"), true, P2(CommonSetPrintBannerPageRtn))
RTN_SAME(AdjustPrintPosition, M(u"Set AdjustPrintPosition"), true, P2(CommonSetAdjustPrintPositionRtn))
RTN_SAME(HorizontalShift, M(u"Set HorizontalShift"), true, P2(CommonSetHorizontalShift))
RTN_SAME(VerticalShift, M(u"Set VerticalShift"), true, P2(CommonSetVerticalShift))
RTN_SAME(DelayedPrintHour, M(u"Set DelayedPrintHour"), true, P2(CommonSetDelayedPrintHour))
RTN_SAME(DelayedPrintMinute, M(u"Set DelayedPrintMinute"), true, P2(CommonSetDelayedPrintMinute))
RTN_SAME(PaperTypeForAPS, M(u"Set PaperTypeForAps"), true, P2(CommonSetPaperTypeForApsRtn))
RTN_SAME(AdjustColorBalance, M(u"SetAdjustColorBalance"), false, P1(CommonSetAdjustColorBalanceRtn))

// OHP interleaf, covers and insert sheets.
RTN_SAME(OHPInsertSheetBin, M(u"OHPInsertSheetBin"), false, P4(CommonSetOHPInsertSheetBinRtn))
RTN_PAIR(CoverType, M(u"CoverType"), M(u"SetPrintType"), false, P1(CommonSetCoverTypeRtn))
RTN_PAIR(CoverBin, M(u"CoverBin"), M(u"SetPrintBin"), false, P2(CommonSetCoverBinRtn))
RTN_SAME(OHPInsertSeet, M(u"SetOHPInsertSheet"), false, P1(CommonSetOHPInsertSeetRtn))  // and OHPInsertSheet
RTN_SAME(FaceCover, M(u"SetFaceCover"), true, P3(CommonSetFaceCover))
RTN_SAME(ReverceCover, M(u"SetReverceCover"), true, P3(CommonSetReverceCover))
RTN_PAIR(InsertSheetCover, M(u"SetReverceCover"), M(u"SetInsertSheetCover"), true, P3(CommonSetInsertSheetCover))
RTN_SAME(FaceCoverTray, M(u"SetFaceCoverTray"), true, P3(CommonSetFaceCoverTray))
RTN_SAME(ReverceCoverTray, M(u"SetReverceCoverTray"), true, P3(CommonSetReverceCoverTray))
RTN_SAME(InsertSheetTray, M(u"SetInsertSheetTray"), true, P3(CommonSetInsertSheetTray))
RTN_SAME(InsertPaperPos, P(u"SetInsertSheetPaperPos"), true, [&] {
  // These are the device's option flags, not the log flags. The setter call below takes both,
  // `flags` in the middle and `c.flags` at the end, and swapping them would compile.
  const DWORD flags = c.optionFlags();
  const WORD finisherTray = c.optionWordC();
  int number = 0;
  // A text that does not parse yields 0 here. The setter is then skipped, and Run returns before
  // setting the generation mark.
  return PaseInsertSheetPaperPosStr(text, &number, c.flags) &&
         CommonSetInsertSheetPaperPosRtn(c.s, number, flags, finisherTray, c.model, c.g(), c.flags);
}())
RTN_SAME(InsertPaperManual, M(u"Set InsertSheetPaperManual"), true, P3(CommonSetInsertSheetPaperManual))
RTN_PAIR(InsertPaperKind, M(u"Set SetInsertSheetPaperKind"), M(u"SetInsertSheetPaperKind"), true,
         P3(CommonSetInsertSheetPaperKind))
RTN_PAIR(InsertPaperManualDir, M(u"Set SetInsertSheetPaperManualDir"), M(u"SetInsertSheetPaperManualDir"), true,
         P3(CommonSetInsertSheetPaperManualDir))
RTN_PAIR(InsertPaperInterposer, M(u"Set SetInterposer"), M(u"SetInterposer"), true, P3(CommonSetInterposer))
RTN_PAIR(InsertPaperInterposerDir, M(u"Set SetInterposerDir"), M(u"SetInterposerDir"), true,
         P3(CommonSetInterposerDir))

// ConfidentialDocumentName: at most 25 characters; the Windows 95 handler's name lacks the family suffix.
int NT40SetConfNameRtn(PrnAPIEntry* e, BYTE* dm, LONG value, const char* text) {
  // Written by hand because the macros build the function name from the keyword, and these two
  // names do not fit that scheme. The P trace writes out the document name itself.
  return Run(e, dm, value, text, true, P(u"ConfName"), true, [&](const Call& c) {
    // The length test runs first, so a text of 26 bytes produces the warning and error 87 and
    // leaves the stored name unchanged. The handler's own name is passed so that the warning shows
    // which generation refused it.
    return Bounded(c, text, 25, u"ConfidentialDocumentName:Unknown Parameter", u"NT40SetConfNameRtn") &&
           T2(CommonSetConfNameRtn);
  });
}
// The `false` passed to Run is what makes this the Windows 95 handler: it selects the W95 option
// values and mark 3. The rest matches the NT 4 function, so a change to the limit or the setter
// belongs in both.
int Win95SetConfName(PrnAPIEntry* e, BYTE* dm, LONG value, const char* text) {
  return Run(e, dm, value, text, false, P(u"ConfName"), true, [&](const Call& c) {
    return Bounded(c, text, 25, u"ConfidentialDocumentName:Unknown Parameter", u"Win95SetConfName") &&
           T2(CommonSetConfNameRtn);
  });
}

// GraphicDisposal cannot be set on the NT 4 generation.
int NT40SetGraphicDisposalRtn(PrnAPIEntry* e, BYTE* dm, LONG, const char*) {
  // The context is built only for its log flags. Value and text are unnamed because nothing here
  // uses them, and the settings block is not touched.
  Call c = Make(e, dm, true);
  ReportIf(c.flags, kLevelWarning, 4352);
  // Zero ends the setting loop, so the keyword counts as a failure and is not merely skipped. Run
  // is bypassed, hence there is no value trace and no mark.
  return 0;
}
// Only this generation reaches the setter, so the macros, which define both handlers with one
// setter expression, cannot be used for this keyword. The mark is left alone here.
int Win95SetGraphicDisposalRtn(PrnAPIEntry* e, BYTE* dm, LONG value, const char* text) {
  return Run(e, dm, value, text, false, M(u"SetGraphicDisposal"), false, [&](const Call& c) {
    return P1(CommonSetGraphicDisposalRtn);
  });
}

#undef P1
#undef P2
#undef P3
#undef P4
#undef P5
#undef T1
#undef T2
#undef RTN_PAIR
#undef RTN_SAME
