// ZGB keyword checks, run before a flagged keyword is written into the device mode.
#include "settingslib/legacy/zgb/zgb_check_support.h"

using namespace zgbchk;

namespace {

constexpr Traces kPaperSource{1000, 4021, 4041}, kOutBin{1001, 4022, 4043}, kOrientation{1001, 4022, 4043},
    kOutPaper{1002, 4023, 4045}, kFitToOutPaper{1003, 4024, 4044}, kDuplex{1004, 4025, 4042},
    kPaperSize{1041, 4047, 4057}, kQualityType{1080, 4064, 4065}, kCopies{1059, 4077, 4078},
    kBindingMargin{1069, 4081, 4082}, kAutoScale{1071, 4085, 4086}, kPaperType{1074, 4095, 4096},
    kOhpInsertSheetBin{1075, 4097, 4098}, kAdjustObjectChroma{1083, 4101, 4102},
    kImageAutoAdjust{1101, 4131, 4132}, kPosterTonbo{1068, 4138, 4139}, kVagueAuto{1077, 4140, 4141},
    kPageComposeType{1120, 4157, 4167}, kMNupNumberX{1108, 4190, 4191}, kMNupNumberY{1108, 4192, 4193},
    kMNupDivision{1109, 4194, 4195}, kMNupOrient{1110, 4196, 4197}, kRenshaNum{1111, 4198, 4199},
    kOhpInsertSheet{1262, 4200, 4201}, kOhpInsertSheetType{1263, 4202, 4203}, kMsiOrient{1114, 4204, 4205},
    kColorBalance{1117, 4206, 4207}, kPosterNumber{1067, 4208, 4209}, kTrapping{1149, 4244, 4245},
    kRopProtect{1116, 4248, 4249};

// The rules of a paper or output size against the other settings (`out` and `paper` as the check gives them).
int SizeRules(const LegacyPrinterHandle* h, const ZgbEffective& e, int out, int paper, int model) {
  // The chain stops at the first rule that refuses, and that rule has already reported, so one
  // call gives at most one message. The order decides which message wins: a size that breaks both
  // the source rule and the duplex rule reports only the source.
  return CheckSourceForPaperSizeZgb2(h, e.paperSource, out, paper, e.flags, model) &&
         CheckDuplexForPaperSizeZgb2(h, e.duplex, out, paper, e.paperSource, e.msiOrient, e.sizes) &&
         CheckOutBinForPaperSizeZgb2(h, e.outBin, out, paper, e.paperSource, e.msiOrient, e.flags, model,
                                     e.sizes) &&
         CheckOHPInsertSheetForPaperSizeZgb2(h, e.ohpInsertSheet, e.ohpInsertSheetBin, out, paper, e.flags) &&
         CheckPaperTypeForPaperSizeZgb2(h, e.paperType, out, paper) &&
         CheckMsiOrientForPaperSizeZgb2(h, e.msiOrient, e.paperSource, out, paper, e.outBin, e.sizes);
}

// The condition is worked out by the caller before Run is entered. Use this only for plain
// conditions; a rule that reports its own message belongs inside a lambda, as in the longer
// checks.
int OnlyFor(const LegacyPrinterHandle* h, const Traces& t, bool allowed, UINT message) {
  return Run(h, t, [&] { return allowed ? 1 : No(h, message); });
}

}  // namespace

int CheckPaperSourceValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e,
                              int model) {
  return Run(h, kPaperSource, [&]() -> int {
    const int src = s->paperSource;
    // This source is accepted before any other test, so neither paper type nor insert sheets can
    // refuse it. The insert-sheet test at the end would otherwise apply to it as to a tray.
    if (src == kApl) return 1;
    // Both rules report for themselves, so a refusal is passed on as a bare 0; calling No here
    // would give a second message.
    if (!CheckSourceForPaperSizeZgb2(h, src, e.outPaper, e.paperSize, e.flags, model) ||
        !CheckPaperSourceForPaperTypeZgb2(h, src, e.paperType))
      return 0;
    // Insert sheets demand manual feed. The insert-sheet check applies the same rule with the same
    // message, so the pair is refused whichever of the two settings is written.
    return e.ohpInsertSheet == kYes && !Manual(src) ? No(h, 4391) : 1;
  });
}

int CheckOutBinValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e, int model) {
  return Run(h, kOutBin, [&]() -> int {
    // For these types the two shared out-bin rules pass anyway. Leaving here matters for the last
    // test, which would otherwise refuse the main tray with insert sheets on types that have no
    // such rule.
    if (TypeIn({1, 5, 7})) return kQuietPass;
    const int bin = s->outBin;
    if (!CheckOutBinForPaperSizeZgb2(h, bin, e.outPaper, e.paperSize, e.paperSource, e.msiOrient, e.flags, model,
                                     e.sizes) ||
        !CheckOutBinForPaperTypeZgb2(h, bin, e.paperType))
      return 0;
    return bin == kMainTray && e.ohpInsertSheet == kYes ? No(h, 4453) : 1;
  });
}

int CheckOrientationValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e) {
  // Only the orientation is new; binding side, N-up and duplex are the effective ones. With duplex
  // 1, N-up 1 and binding side 6, orientation 1 passes, while orientation 2 finds a 0 in the table
  // and is refused.
  return OnlyFor(h, kOrientation, LookupBindingTableZgb2(e.bindingMargin, s->orientation, e.nup, e.duplex), 4560);
}

int CheckOutPaperValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e,
                           int model) {
  return Run(h, kOutPaper, [&]() -> int {
    const int out = s->outPaper;
    // The size rules replace code 1 by the effective paper size, but the booklet rule gets the
    // output code as written, because there code 1 is itself a reason to refuse.
    return SizeRules(h, e, out, e.paperSize, model) && CheckBookletForPaperSizeZgb2(h, e.pageComposeType, out) &&
           CheckUserPaperSizeLimitZgb2(h, out, e.paperSize, e.sizes);
  });
}

int CheckFitToOutPaperValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e) {
  return Run(h, kFitToOutPaper, [&]() -> int {
    const int nup = s->nupCode;
    if (nup != 1 && e.scalingOn) return No(h, 4744);
    // This runs for N-up 1 as well, since going back from a turned layout can also make the
    // binding side invalid.
    if (!LookupBindingTableZgb2(e.bindingMargin, e.orientation, nup, e.duplex)) return No(h, 4560);
    return nup != 1 && e.pageComposeType != kComposeNone ? No(h, 4392) : 1;
  });
}

int CheckDuplexValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e, int model) {
  return Run(h, kDuplex, [&]() -> int {
    const int d = s->duplex;
    // This comes before the exit for kDuplexNone because a booklet needs long-edge duplex:
    // switching duplex off under a booklet must be refused.
    if (!CheckPageComposeForDuplexZgb2(h, d, e.pageComposeType)) return 0;
    // Without this exit a job with insert sheets could not switch duplex off, as the next test
    // would refuse every duplex code.
    if (d == kDuplexNone) return 1;
    if (s->ohpInsertSheet == kYes) return No(h, 4408);
    if (!LookupBindingTableZgb2(e.bindingMargin, e.orientation, e.nup, d)) return No(h, 4560);
    return CheckDuplexForPaperSizeZgb2(h, d, e.outPaper, e.paperSize, e.paperSource, e.msiOrient, e.sizes) &&
           CheckPaperTypeForDuplexZgb2(h, d, e.paperType, model);
  });
}

int CheckPaperSizeValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e,
                            int model) {
  return Run(h, kPaperSize, [&]() -> int {
    const int paper = s->paperSize;
    // The new paper size counts only while the output size is 1. With another output size,
    // SizeRules and the limit check both work on that output size, and the new paper code does not
    // affect the result.
    return SizeRules(h, e, e.outPaper, paper, model) && CheckUserPaperSizeLimitZgb2(h, e.outPaper, paper, e.sizes);
  });
}

int CheckQualityTypeValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e) {
  return Run(h, kQualityType, [&]() -> int { return CheckQualityTypeForColorModeZgb2(h, e.colorMode, s->qualityType); });
}

int CheckScaleValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e) {
  // A scale of 100 means no scaling, so it passes whatever the other settings are. The remaining
  // tests mirror those in the N-up, page-compose and auto-scale checks and use the same messages
  // 4744, 4421 and 4420, so each conflict is caught from either side.
  if (s->scale == 100) return 1;
  if (e.nup != 1) return No(h, 4744);
  if (e.pageComposeType != kComposeNone) return No(h, 4421);
  if (e.bindingMargin != kBindingNone && e.autoScale == kYes) return No(h, 4420);
  return 1;
}

int CheckCopiesValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*) {
  // No copy count is refused here; Run is called just for the traces.
  return Run(h, kCopies, [] { return 1; });
}

int CheckBindingMarginValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e) {
  return Run(h, kBindingMargin, [&]() -> int {
    const int bm = s->bindingMargin;
    // No binding needs no table lookup, so binding can be switched off under any duplex mode,
    // orientation and N-up code.
    if (bm != kBindingNone && !LookupBindingTableZgb2(bm, e.orientation, e.nup, e.duplex)) return No(h, 4508);
    return CheckPageComposeForBindingMarginZgb2(h, bm, e.pageComposeType);
  });
}

int CheckAutoScaleValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e) {
  return Run(h, kAutoScale, [&]() -> int {
    // Auto scale belongs to a binding, so without one even switching it off is refused. With a
    // binding, only kYes can conflict with a scaled document.
    if (e.bindingMargin == kBindingNone) return No(h, 4513);
    return s->autoScale == kYes && e.scalingOn ? No(h, 4420) : 1;
  });
}

int CheckPaperTypeValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e,
                            int model) {
  return Run(h, kPaperType, [&]() -> int {
    const int type = s->paperType;
    if (!CheckPaperTypeForPaperSizeZgb2(h, type, e.outPaper, e.paperSize)) return 0;
    // The shared rule exempts manual feed but not kApl, so kApl has to be filtered out here, as
    // the paper-source check does with its early exit.
    if (e.paperSource != kApl && !CheckPaperSourceForPaperTypeZgb2(h, e.paperSource, type)) return 0;
    if (e.ohpInsertSheet == kYes && type != kOhp) return No(h, 4455);
    // The type is tested last against duplex, out bin and booklet, each with the effective code of
    // the other setting. The first refusal ends the chain.
    return CheckPaperTypeForDuplexZgb2(h, e.duplex, type, model) && CheckOutBinForPaperTypeZgb2(h, e.outBin, type) &&
           CheckBookletForPaperTypeZgb2(h, e.pageComposeType, type);
  });
}

int CheckOHPInsertSheetBinValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e) {
  return Run(h, kOhpInsertSheetBin, [&]() -> int {
    if (e.ohpInsertSheet == kNo) return No(h, 4454);
    return CheckOHPInsertSheetForPaperSizeZgb2(h, s->ohpInsertSheet, s->ohpInsertSheetBin, e.outPaper, e.paperSize,
                                               e.flags);
  });
}

int CheckAdjustObjectChromaValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  return OnlyFor(h, kAdjustObjectChroma, e.colorMode != kBlackAndWhite, 4529);
}

int CheckImageAutoAdjustValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  // Black and white is refused on types 5 and 6 only; other types pass in any colour mode.
  return OnlyFor(h, kImageAutoAdjust, !(TypeIn({5, 6}) && e.colorMode == kBlackAndWhite), 4550);
}

int CheckPosterTonboValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  return OnlyFor(h, kPosterTonbo, e.pageComposeType == kPoster, 4605);
}

int CheckVagueAutoValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  return OnlyFor(h, kVagueAuto, e.colorMode == kColorAuto, 4706);
}

int CheckPageComposeTypeValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e) {
  return Run(h, kPageComposeType, [&]() -> int {
    const int pc = s->pageComposeType;
    // Leaving page composition must stay possible for a scaled or N-up document, so these two
    // tests apply only when a composition is chosen.
    if (pc != kComposeNone) {
      if (e.scalingOn) return No(h, 4421);
      if (e.nup != 1) return No(h, 4390);
    }
    // These rules react to posters and booklets alone, so kComposeNone passes all of them. The
    // output size goes in unresolved: on most types a booklet with output size 1 is refused even
    // if the paper size itself would suit.
    return CheckPageComposeForDuplexZgb2(h, e.duplex, pc) &&
           CheckPageComposeForBindingMarginZgb2(h, e.bindingMargin, pc) &&
           CheckBookletForPaperSizeZgb2(h, pc, e.outPaper) &&
           CheckBookletForOHPInsertSheetZgb2(h, pc, e.ohpInsertSheet) &&
           CheckBookletForPaperTypeZgb2(h, pc, e.paperType);
  });
}

int CheckMNupNumberXValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  // The number itself is not looked at; it is accepted as soon as the effective page composition
  // is kMNup.
  return OnlyFor(h, kMNupNumberX, e.pageComposeType == kMNup, 4472);
}
int CheckMNupNumberYValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  return OnlyFor(h, kMNupNumberY, e.pageComposeType == kMNup, 4472);
}
int CheckMNupDivisionValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  return OnlyFor(h, kMNupDivision, e.pageComposeType == kMNup, 4471);
}
int CheckMNupOrientValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  return OnlyFor(h, kMNupOrient, e.pageComposeType == kMNup, 4470);
}
int CheckRenshaNumValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  return OnlyFor(h, kRenshaNum, e.pageComposeType == kRensha, 4469);
}

int CheckOHPInsertSheetValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e,
                                 int) {
  return Run(h, kOhpInsertSheet, [&]() -> int {
    const int ohp = s->ohpInsertSheet;
    if (ohp == kYes && e.duplex != kDuplexNone) return No(h, 4408);
    // This has to run before the exit for codes other than kYes, because on type 7 the rule can
    // refuse the insert tray for Letter paper even when insert sheets are off.
    if (!CheckOHPInsertSheetForPaperSizeZgb2(h, ohp, e.ohpInsertSheetBin, e.outPaper, e.paperSize, e.flags)) return 0;
    if (ohp != kYes) return 1;
    if (e.paperType != kOhp) return No(h, 4455);
    if (!CheckBookletForOHPInsertSheetZgb2(h, e.pageComposeType, ohp)) return 0;
    // kApl is let through like manual feed, matching the paper-source check, which accepts that
    // source without looking at insert sheets.
    if (e.paperSource != kApl && !Manual(e.paperSource)) return No(h, 4391);
    if (!CheckOHPInsertSheetForMsiOrientZgb2(h, e.msiOrient, ohp)) return 0;
    // Types 2, 3 and 6 are named because the out-bin check leaves early on 1, 5 and 7; the
    // main-tray conflict must give the same answer in both checks.
    return TypeIn({2, 3, 6}) && e.outBin == kMainTray ? No(h, 4453) : 1;
  });
}

int CheckOHPInsertSheetTypeValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  return OnlyFor(h, kOhpInsertSheetType, e.ohpInsertSheet != kNo, 4579);
}

int CheckMsiOrientValueZgb2(const LegacyPrinterHandle* h, const LegacySettings* s, const ZgbEffective& e) {
  return Run(h, kMsiOrient, [&]() -> int {
    // The feed direction matters only for manual feed. The size rule tests this again itself, but
    // the insert-sheet rule does not know the source and would refuse without this exit.
    if (!Manual(e.paperSource)) return 1;
    return CheckMsiOrientForPaperSizeZgb2(h, s->msiOrient, e.paperSource, e.outPaper, e.paperSize, e.outBin,
                                          e.sizes) &&
           CheckOHPInsertSheetForMsiOrientZgb2(h, s->msiOrient, e.ohpInsertSheet);
  });
}

int CheckColorBalanceValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  return OnlyFor(h, kColorBalance, e.colorMode != kBlackAndWhite, 4707);
}

int CheckPosterNumberValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  return OnlyFor(h, kPosterNumber, e.pageComposeType == kPoster, 4468);
}

int CheckTrappingValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  return OnlyFor(h, kTrapping, !(TypeIn({5, 6}) && e.colorMode == kBlackAndWhite), 4742);
}

int CheckRopProtectValueZgb2(const LegacyPrinterHandle* h, const LegacySettings*, const ZgbEffective& e) {
  // Narrower than the trapping rule: type 6 may use this setting in black and white, type 5 may
  // not.
  return OnlyFor(h, kRopProtect, !(Type() == 5 && e.colorMode == kBlackAndWhite), 4741);
}
