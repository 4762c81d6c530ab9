// RTN keyword checks of the paper, finishing, output, layout, covers and copies, run before a flagged keyword
// is written.
#include "settingslib/legacy/rtn/rtn_check_support.h"
#include "settingslib/legacy/rtn/rtn_setters.h"

using namespace rtnchk;
using rtnset::Class;
using rtnset::Has;

namespace {

// A rule's answer: 1 pass, 0 refused (reported), kQuietPass allowed without the success trace.
constexpr int kQuietPass = 2;

// Traces entry, runs the rule, and traces success only for an answer other than 0 or kQuietPass. A
// rule that answers 0 must already have raised its own message, because nothing is reported here.
// Helper results returned straight from a rule are read the same way, so a 2 coming from a helper
// would count as a pass without the success trace.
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

// Lets a rule report and refuse in one return statement. This relies on Refused giving back 0,
// which Run takes as the refusal.
int No(const LegacyPrinterHandle* h, UINT message) { return Refused(Flags(h), message); }
// Used where the conflict involves the offsetCatch value. Messages 4631 and 4636 are raised
// through both No and NoKeep, so the message number alone does not tell which one a rule needs.
int NoKeep(const LegacyPrinterHandle* h, UINT message) { return Refused(Flags(h), message, true); }

// Tray 12 is named in both predicates, while tray 13 belongs to neither.
bool FinisherTray(int t) { return t == 12 || Between(t, 18, 21); }
bool MailboxOrFinisher(int t) { return Between(t, 2, 12) || Between(t, 18, 21); }
// The cast compares only the low 16 bits of the model, so 0x10003 matches 3.
bool CoverModel(int model) { return In(static_cast<int16_t>(model), {3, 114, 120}); }
bool GroupB(int model) { return IsRtnModelGroupB(model) != 0; }
// The source with 17 (as the application chose) replaced by the device's, for the checks that take the
// device's source; the others test the source as they are handed it.
int Source(const RtnEffective& e, int source) { return source == 17 ? e.deviceSource : source; }
int Source(const RtnEffective& e) { return Source(e, e.paperSource); }
// The paper, orientation, staple and source are separate parameters so that a check can pass the
// value about to be written in place of the effective one. N-up and the output tray come from e
// for every caller. Message 4762 is raised here on behalf of the placement test.
int Placement(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int outPaper,
              int paperSize, int orientation, int staple, int source, int model) {
  return CheckStaplePlacementRtn(h, s, outPaper, paperSize, orientation, staple, source, e.nupIndex, e.outBin, model)
             ? 1
             : No(h, 4762);
}
int EachCoverCopies(const LegacyPrinterHandle* h, const RtnEffective& e, int copies, int collate) {
  // Stops at the first cover that is refused, so the later covers are not tested. Callers pass
  // copies and collate explicitly because either one may be the pending value.
  return CheckCoverCopiesRtn(h, copies, e.faceCover, collate) && CheckCoverCopiesRtn(h, copies, e.reverceCover, collate) &&
         CheckCoverCopiesRtn(h, copies, e.insertSheetCover, collate);
}

// These are positional initialisers, while Run reads them by field name, so the order of the
// numbers must follow the declaration of Traces. Some entries share numbers: kOutBin and
// kOrientation differ only in the first.
constexpr Traces kPaperSource{1000, 4021, 4041}, kPaperSize{1041, 4047, 4057}, kOutPaper{1002, 4023, 4045},
    kDuplex{1004, 4025, 4042}, kOutBin{1001, 4022, 4043}, kOrientation{1061, 4022, 4043},
    kFitToOutPaper{1003, 4024, 4044}, kStaple{1006, 4174, 4175}, kPunch{1042, 4176, 4177},
    kBindingMargin{1069, 4081, 4082}, kBindingMarginPlace{1070, 4083, 4084}, kAutoScale{1071, 4085, 4086},
    kPosterDivision{1067, 4079, 4080}, kPosterTonbo{1068, 4138, 4139}, kNupOrientation{1066, 4136, 4137},
    kPageComposeType{1120, 4157, 4167}, kBookletNumber{1123, 4160, 4170}, kBookletAutoScale{1125, 4162, 4172},
    kOffsetCatch{1055, 4089, 4090}, kDepartmentSort{1073, 4093, 4094}, kOHPInsertSheetBin{1075, 4097, 4098},
    kPaperType{1074, 4095, 4096}, kCopies{1059, 4077, 4078}, kCoverType{1129, 4182, 4183},
    kCoverBin{1130, 4184, 4185}, kFormCreate{1010, 4030, 4187}, kFormName{1012, 4032, 4186},
    kConfNameType{1128, 4178, 4179}, kConfDocumentName{1132, 4180, 4181};

}  // namespace

// ---- paper source, paper size, output size ----

int CheckPaperSourceValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                             int model) {
  return Run(h, kPaperSource, [&]() -> int {
    // The candidate source comes from the settings block, with 17 resolved to the device's source.
    // The staple, punch and manual paper type checks further down are given the unresolved
    // s->paperSource instead.
    const int src = Source(e, s->paperSource), c = Class();
    const bool manual = src == 6;
    if (!CheckSourceForSizeRtn(h, s, src, e.outPaper, e.paperSize, e.sizes, model) ||
        !CheckManualPaperTypeForSizeRtn(h, s, e.paperType, e.outPaper, e.paperSize, src))
      return 0;
    // The combination needs all four parts. With source 6, paper type 6, interleaf bin 2 and two
    // copies, classes 2 and 3 refuse whatever the collation, while the other classes refuse only
    // when collate is 2.
    const bool ohpCopies = manual && e.paperType == 6 && e.ohpInsertSheetBin != 1 && e.copies > 1;
    if (c == 2 || c == 3) {
      if (ohpCopies) return No(h, 4662);
      if (manual && (!CheckDuplexForPaperTypeRtn(h, s, e.duplex, e.paperType, 6) ||
                     !CheckOHPInsertBinForSizeRtn(h, s, e.ohpInsertSheet, e.ohpInsertSheetBin, e.outPaper,
                                                  e.paperSize, 6, e.paperType, model)))
        return 0;
    } else if (ohpCopies && e.collate == 2) {
      return No(h, 4662);
    }
    // An interleaf bin other than 1 counts only if its change bit is set in the block. It then
    // requires source 6 or 7.
    if (e.ohpInsertSheetBin != 1 && HasChange(*s, rtnbits::kOhpInsertSheetBin) && src != 6 && src != 7)
      return No(h, 4637);
    if (!CheckStapleForSourceRtn(h, s, s->paperSource, e.staple) ||
        !CheckPunchForSourceRtn(h, s, s->paperSource, e.punch))
      return 0;
    if (CoverModel(model) &&
        !CheckManualPaperTypeRtn(h, CoversOf(e), e.insertPaperKind, e.paperType, s->paperSource))
      return 0;
    // For classes other than 6, 7 and 8 the remaining rules concern only sources 6 and 7, so any
    // other source is accepted here. Classes 6, 7 and 8 carry on with every source.
    if (!In(c, {6, 7, 8}) && src != 6 && src != 7) return 1;
    // Classes 2, 6, 7 and 8 are exempt from this blanket refusal. Class 2 has already had duplex
    // tested against the paper type above when the source is 6.
    if (!In(c, {2, 6, 7, 8}) && e.duplex != 1) return No(h, 4588);
    const int t = e.outBin;
    // The model group is tested before the class, so a group B model follows this branch even if
    // its class is named in a later one. Only tray 12 is refused here.
    if (GroupB(model) || c == 3) {
      if (t == 12) return No(h, 4566);
    } else if (c == 5 || c == 8) {
      if (MailboxOrFinisher(t)) return No(h, 4566);
    } else if (c == 6 || c == 7) {
      // Any tray but 12 ends the check at once, skipping the page composition, cover and staple
      // placement rules below as well as the success trace.
      if (t != 12) return kQuietPass;
    } else if (In(c, {0, 1, 2, 4})) {
      // The strictest branch: these classes accept only tray 1 with sources 6 and 7.
      if (t != 1) return No(h, 4566);
    }
    if (e.pageComposeType == 3) return No(h, 4612);
    if (CoverModel(model) &&
        (!CheckCoverPaperSourceRtn(h, src, e.faceCover) || !CheckCoverPaperSourceRtn(h, src, e.reverceCover) ||
         !CheckCoverPaperSourceRtn(h, src, e.insertSheetCover)))
      return 0;
    return Placement(h, s, e, e.outPaper, e.paperSize, e.orientation, e.staple, src, model);
  });
}

int CheckPaperSizeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                           int model) {
  return Run(h, kPaperSize, [&]() -> int {
    if (e.outPaper != 1) return 1;  // the output-size check covers the size
    // Since outPaper is known to be 1 from here on, the helpers receive a literal 1 together with
    // the new paper size.
    const int src = Source(e), size = s->paperSize;
    if (!CheckSourceForSizeRtn(h, s, src, 1, size, e.sizes, model) ||
        !CheckDuplexForSizeRtn(h, s, e.duplex, 1, size, e.sizes))
      return 0;
    if (!IsRtnDriverClass2to8() && !CheckOffsetForSizeRtn(h, s, e.offsetCatch, 1, size)) return 0;
    if (!CheckManualPaperTypeForSizeRtn(h, s, e.paperType, 1, size, src) ||
        !CheckCoverManualPaperTypeForSizeRtn(h, s, e.paperType, 1, size, e.coverType, e.coverBin) ||
        !CheckCoverBinForSizeRtn(h, s, 1, size, e.coverType, e.coverBin, e.outBin, e.sizes) ||
        !CheckOutBinForSizeRtn(h, s, 1, size, e.outBin, e.sizes, e.flags, model))
      return 0;
    // Staples 10 and 11 and punch 6 depend on the paper size, except on class 2. For example, size
    // 6 with staple 10 is refused with 4627, and size 6 with punch 6 with 4628.
    if (Class() != 2 && !Between(size, 2, 5)) {
      if (e.staple == 10 || e.staple == 11) return No(h, 4627);
      if (e.punch == 6) return No(h, 4628);
    }
    if (!CheckOHPInsertBinForSizeRtn(h, s, e.ohpInsertSheet, e.ohpInsertSheetBin, 1, size, src, e.paperType, model))
      return 0;
    return Placement(h, s, e, 1, size, e.orientation, e.staple, src, model);
  });
}

int CheckOutPaperValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                          int model) {
  return Run(h, kOutPaper, [&]() -> int {
    const int src = Source(e), o = s->outPaper, p = e.paperSize;
    // Page composition 3 needs an explicit output size, so outPaper 1 is refused.
    // CheckPageComposeTypeValueRtn applies the same rule from the other side, with a longer list
    // of sizes.
    if (o == 1 && e.pageComposeType == 3) return No(h, 4599);
    if (!CheckSourceForSizeRtn(h, s, src, o, p, e.sizes, model) ||
        !CheckManualPaperTypeForSizeRtn(h, s, e.paperType, o, p, src) ||
        !CheckCoverManualPaperTypeForSizeRtn(h, s, e.paperType, o, p, e.coverType, e.coverBin) ||
        !CheckCoverBinForSizeRtn(h, s, o, p, e.coverType, e.coverBin, e.outBin, e.sizes) ||
        !CheckDuplexForSizeRtn(h, s, e.duplex, o, p, e.sizes))
      return 0;
    // Only classes 0 and 1 test offset output against the new size here. The paper size check
    // selects its drivers with IsRtnDriverClass2to8 instead, so the two conditions have to be
    // maintained separately.
    if (In(Class(), {0, 1}) && !CheckOffsetForSizeRtn(h, s, e.offsetCatch, o, p)) return 0;
    // The tray, interleaf, staple and punch were accepted against the old output size, so each is
    // tested again with the new one. The first failure ends the check.
    if (!CheckOutBinForSizeRtn(h, s, o, p, e.outBin, e.sizes, e.flags, model) ||
        !CheckOHPInsertBinForSizeRtn(h, s, e.ohpInsertSheet, e.ohpInsertSheetBin, o, p, src, e.paperType, model) ||
        !CheckStapleForSizeRtn(h, s, o, e.nupIndex, e.orientation, e.staple, e.sizes) ||
        !CheckPunchForSizeRtn(h, s, o, e.nupIndex, e.orientation, e.punch, model))
      return 0;
    return Placement(h, s, e, o, p, e.orientation, e.staple, src, model);
  });
}

// ---- duplex, output tray, orientation, N-up ----

int CheckDuplexValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int model) {
  return Run(h, kDuplex, [&]() -> int {
    const int d = s->duplex, pc = e.pageComposeType;
    // Duplex 1 conflicts only with page composition 3, so the margin, size, staple and punch rules
    // are skipped for it.
    if (d == 1) return pc == 3 ? No(h, 4601) : 1;
    // Whether the margin can be placed depends on margin, orientation, N-up and duplex together.
    // The checks of those four keywords therefore each repeat this test with their own pending
    // value substituted.
    if (!IsBindingMarginPlaceableRtn(e.bindingMargin, e.orientation, e.nupIndex, d)) return No(h, 4560);
    if (!CheckDuplexForSizeRtn(h, s, d, e.outPaper, e.paperSize, e.sizes)) return 0;
    const int src = Source(e);
    // These classes let the paper type decide whether duplex is possible. The others refuse
    // sources 6 and 7 outright.
    if (In(Class(), {2, 6, 7, 8})) {
      if (!CheckDuplexForPaperTypeRtn(h, s, d, e.paperType, src)) return 0;
    } else if (src == 6 || src == 7) {
      return No(h, 4588);
    }
    // Composition 2 works only with duplex 1, which has already returned, and composition 3 only
    // with duplex 3. CheckPageComposeTypeValueRtn enforces the same pairs with the same messages.
    if (pc == 2) return No(h, 4600);
    if (pc == 3 && d != 3) return No(h, 4601);
    return CheckStapleForDuplexRtn(h, s, d, e.nupIndex, e.orientation, e.staple, model) &&
           CheckPunchForDuplexRtn(h, s, d, e.nupIndex, e.orientation, e.punch, model);
  });
}

int CheckOutBinValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int model) {
  return Run(h, kOutBin, [&]() -> int {
    const int t = s->outBin, c = Class();
    // The cover rules come before the early acceptance of tray 1, so they apply to that tray too.
    if (CoverModel(model)) {
      const RtnCovers covers = CoversOf(e);
      if (!CheckInterposerOutBinRtn(h, covers, t) ||
          !CheckManualPaperKindOutBinRtn(h, covers, e.insertPaperKind, t) ||
          !CheckManualFeedDirectionRtn(h, covers, e.insertPaperManual, e.insertPaperManualDir, e.sizes, t))
        return 0;
    }
    // This must stay ahead of the tray 1 shortcut. Moved below it, a job with staple or punch set
    // could be switched to tray 1 without being refused.
    if ((e.staple != 1 || e.punch != 1) && !FinisherTray(t)) return No(h, 4642);
    if (t == 1) return 1;
    if (IsRtnDriverClass2to8() && MailboxOrFinisher(t) && e.coverType != 1 && (e.coverBin == 7 || e.coverBin == 11))
      return No(h, 4804);
    if (!CheckOutBinForSizeRtn(h, s, e.outPaper, e.paperSize, t, e.sizes, e.flags, model)) return 0;
    const int src = Source(e);
    bool manualRefused;
    // Group B goes first, whatever the class. With source 6 and tray 5, class 3 passes, class 5 is
    // refused, class 8 passes and class 0 is refused. Source 7 is refused only in the final
    // branch.
    if (GroupB(model) || c == 3 || c == 6) manualRefused = src == 6 && t == 12;
    else if (c == 5) manualRefused = src == 6 && MailboxOrFinisher(t);
    else if (c == 8) manualRefused = false;
    else manualRefused = src == 6 || src == 7;
    if (manualRefused) return No(h, 4566);
    if (c == 3 && e.offsetCatch != 1 && t == 13) return NoKeep(h, 4636);
    return CheckCollateForFinisherRtn(h, s, e.collate, t);
  });
}

int CheckOrientationValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                             int model) {
  return Run(h, kOrientation, [&]() -> int {
    // Turning the page can leave the margin or the staple without a valid position, so both are
    // tested again with the new orientation.
    if (!IsBindingMarginPlaceableRtn(e.bindingMargin, s->orientation, e.nupIndex, e.duplex)) return No(h, 4560);
    return Placement(h, s, e, e.outPaper, e.paperSize, s->orientation, e.staple, e.paperSource, model);
  });
}

int CheckFitToOutPaperValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int) {
  return Run(h, kFitToOutPaper, [&]() -> int {
    // The pending N-up value is nupCode, and it stands where the other checks pass e.nupIndex. A
    // value of 1 avoids every conflict here except possibly the margin placement.
    const int n = s->nupCode;
    if (IsRtnDriverClass2to8() && n != 1 && (e.formMake == 2 || e.formMake == 3)) return No(h, 4665);
    if (!IsBindingMarginPlaceableRtn(e.bindingMargin, e.orientation, n, e.duplex)) return No(h, 4560);
    if (n != 1 && e.pageComposeType != 1) return No(h, 4602);
    // Mirrors the N-up tests in the staple and punch checks: staples 10 and 11 and punch 6 need
    // N-up 1. Class 2 is exempt on this side.
    if (Class() != 2 && n != 1) {
      if (e.staple == 10 || e.staple == 11) return No(h, 4627);
      if (e.punch == 6) return No(h, 4628);
    }
    return 1;
  });
}

// ---- staple, punch, binding margin, poster, booklet ----

int CheckStapleValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int model) {
  return Run(h, kStaple, [&]() -> int {
    const int st = s->staple, c = Class(), src = e.paperSource;
    // Staple 1 conflicts with nothing, so it is accepted before any tray, size or offset rule.
    if (st == 1) return 1;
    if (!Between(e.paperSize, 2, 5) && st == 10) return No(h, 4627);
    if (!CheckStapleForSizeRtn(h, s, e.outPaper, e.nupIndex, e.orientation, st, e.sizes) ||
        !CheckStapleForSourceRtn(h, s, src, st) || !CheckStapleForPunchRtn(h, s, e.punch, st))
      return 0;
    if (!FinisherTray(e.outBin)) return No(h, 4642);
    // Group B and classes 6 and 7 need offsetCatch to be exactly 3, while the remaining classes,
    // apart from 3 and 5, refuse only 1. With offsetCatch 2, class 6 is refused with 4771 but
    // class 0 goes on.
    if (GroupB(model) || c == 6 || c == 7) {
      if (e.offsetCatch != 3) return NoKeep(h, 4771);
    } else if (c != 3 && c != 5 && e.offsetCatch == 1) {
      return NoKeep(h, 4631);
    }
    if (!CheckStapleForBindingMarginRtn(h, s, e.bindingMargin, st) ||
        !CheckStapleForDuplexRtn(h, s, e.duplex, e.nupIndex, e.orientation, st, model))
      return 0;
    if (e.collate == 2) return No(h, 4644);
    if (e.pageComposeType != 1) return No(h, 4631);
    if (e.nupIndex != 1 && (st == 10 || st == 11)) return No(h, 4627);
    return Placement(h, s, e, e.outPaper, e.paperSize, e.orientation, st, src, model);
  });
}

int CheckPunchValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int model) {
  return Run(h, kPunch, [&]() -> int {
    const int pu = s->punch;
    if (pu == 1) return 1;
    // Cover models are not held to tray 12. They are tested against the interposer at the end of
    // this rule instead.
    if (!CoverModel(model) && e.outBin != 12) return No(h, 4642);
    if (!Between(e.paperSize, 2, 5) && pu == 6) return No(h, 4628);
    if (!CheckPunchForSizeRtn(h, s, e.outPaper, e.nupIndex, e.orientation, pu, model) ||
        !CheckPunchForSourceRtn(h, s, e.paperSource, pu) || !CheckPunchForBindingMarginRtn(h, s, e.bindingMargin, pu) ||
        !CheckPunchForDuplexRtn(h, s, e.duplex, e.nupIndex, e.orientation, pu, model))
      return 0;
    if (e.pageComposeType != 1) return No(h, 4632);
    if (e.nupIndex != 1 && pu == 6) return No(h, 4628);
    if (!CheckStapleForPunchRtn(h, s, pu, e.staple)) return 0;
    // Other models pass without the interposer test being called.
    return !CoverModel(model) || CheckInterposerPunchRtn(h, CoversOf(e), pu);
  });
}

int CheckBindingMarginValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int) {
  return Run(h, kBindingMargin, [&]() -> int {
    const int b = s->bindingMargin;
    if (b == 1) return 1;
    // The same placement test reports 4508 here, when the margin itself is being changed, but 4560
    // when orientation, duplex or N-up is.
    if (!IsBindingMarginPlaceableRtn(b, e.orientation, e.nupIndex, e.duplex)) return No(h, 4508);
    if (e.pageComposeType != 1) return No(h, 4603);
    return CheckStapleForBindingMarginRtn(h, s, b, e.staple) && CheckPunchForBindingMarginRtn(h, s, b, e.punch);
  });
}

int CheckBindingMarginPlaceAllowedRtn(const LegacyPrinterHandle* h, const LegacySettings*, int bindingMargin,
                                      int duplex) {
  // The place can be set only when both duplex and bindingMargin differ from 1. Duplex is tested
  // first, so 4512 is reported when both are 1.
  return Run(h, kBindingMarginPlace, [&]() -> int {
    if (duplex == 1) return No(h, 4512);
    return bindingMargin == 1 ? No(h, 4511) : 1;
  });
}

int CheckAutoScaleValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int bindingMargin) {
  // Auto scaling depends on a binding margin, so margin 1 refuses it.
  return Run(h, kAutoScale, [&]() -> int { return bindingMargin == 1 ? No(h, 4513) : 1; });
}

int CheckPosterDivisionValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, const RtnEffective& e) {
  // The new division value is not looked at. Only its preconditions are: N-up, duplex and binding
  // margin all 1, and page composition 2.
  return Run(h, kPosterDivision, [&]() -> int {
    if (e.nupIndex != 1) return No(h, 4505);
    if (e.duplex != 1) return No(h, 4506);
    if (e.bindingMargin != 1) return No(h, 4583);
    return e.pageComposeType != 2 ? No(h, 4604) : 1;
  });
}

int CheckPosterTonboValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, const RtnEffective& e) {
  return Run(h, kPosterTonbo, [&]() -> int {
    // Needs N-up 1 and composition 2. If N-up is at fault, 4564 is reported even when the
    // composition is wrong too; 4605 means that only the composition is.
    if (e.nupIndex == 1 && e.pageComposeType == 2) return 1;
    return No(h, e.nupIndex == 1 ? 4605 : 4564);
  });
}

int CheckNupOrientationAllowedRtn(const LegacyPrinterHandle* h, const LegacySettings*, int nupIndex) {
  return Run(h, kNupOrientation, [&]() -> int { return nupIndex == 1 ? No(h, 4563) : 1; });
}

int CheckPageComposeTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e) {
  return Run(h, kPageComposeType, [&]() -> int {
    const int pc = s->pageComposeType, c = Class();
    if (pc != 1 && e.zoomOn) return No(h, 4764);
    // The output sizes that cannot be used with composition 3. The list includes 1, which matches
    // the refusal in CheckOutPaperValueRtn.
    if (pc == 3 && (In(e.outPaper, {1, 7, 8, 14, 15, 29, 36, 37}) || Between(e.outPaper, 18, 24))) return No(h, 4599);
    if (pc == 2 && e.duplex != 1) return No(h, 4600);
    if (pc == 3 && e.duplex != 3) return No(h, 4601);
    // Composition other than 1 excludes N-up, a binding margin, staple and punch. Each of those
    // keywords' checks refuses the reverse order of setting, so a change here usually needs its
    // counterpart there.
    if (pc != 1 && e.nupIndex != 1) return No(h, 4602);
    if (pc != 1 && e.bindingMargin != 1) return No(h, 4603);
    const int src = Source(e);
    if (pc == 3 && (src == 6 || src == 7)) return No(h, 4612);
    if (pc != 1 && e.staple != 1) return No(h, 4631);
    if (pc != 1 && e.punch != 1) return No(h, 4632);
    // The form and cover rules below are not applied to classes 0 and 1, nor to drivers that
    // IsRtnDriverClass2to8 rejects.
    if (c == 0 || c == 1 || !IsRtnDriverClass2to8()) return 1;
    if (pc != 1 && e.formMake == 2) return No(h, 4683);
    if (pc != 1 && e.formMake == 3) return No(h, 4684);
    return pc == 2 && e.coverType != 1 ? No(h, 4524) : 1;
  });
}

int CheckBookletNumberValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, const RtnEffective& e) {
  return Run(h, kBookletNumber, [&]() -> int {
    // Composition 3 is required, plus either division 1 or partition 3. Division 2 with partition
    // 3 passes, while division 2 with partition 1 is refused with 4608.
    const bool refused = e.pageComposeType != 3 || (e.bookletDivision != 1 && e.bookletPartition != 3);
    return refused ? No(h, 4608) : 1;
  });
}

int CheckBookletAutoScaleAllowedRtn(const LegacyPrinterHandle* h, const LegacySettings*, int pageComposeType,
                                    int bookletMargin) {
  return Run(h, kBookletAutoScale,
             [&]() -> int { return pageComposeType == 3 && bookletMargin == 1 ? 1 : No(h, 4610); });
}

// ---- offset output, collation, OHP interleaf, paper type, copies ----

int CheckOffsetCatchValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                             int model) {
  return Run(h, kOffsetCatch, [&]() -> int {
    const int o = s->offsetCatch, t = e.outBin, c = Class();
    const DWORD f = e.flags;
    const bool hardDisk = Has(f, rtnopt::kHardDisk), catchTray = Has(f, rtnopt::kOffsetCatchTray);
    // Without the hard disk option, offsetCatch 3 is incompatible with collate 1. Class 5, group B
    // and classes 6 and 7 act on this, with message 4776.
    const bool bySet = !hardDisk && e.collate == 1 && o == 3;
    if (c == 4) return 1;
    // Class 5 is settled entirely in this block. Tray 1 needs the catch tray option, the other
    // listed trays do not, and an unlisted tray is refused with 4816 unless offsetCatch is 1.
    if (c == 5) {
      if (o == 1) return 1;
      if (t == 1 && !catchTray) return No(h, 4817);
      if (t == 1 || Between(t, 18, 21) || t == 27) return bySet ? NoKeep(h, 4776) : 1;
      return No(h, 4816);
    }
    const bool b67 = GroupB(model) || c == 6 || c == 7;
    if (b67 && bySet) return NoKeep(h, 4776);
    // Class 2 is finished here unless the model is in group B, whose rules continue below.
    if (c == 2 && !GroupB(model)) return 1;
    // Class 0 with offsetCatch 2 needs either the catch tray option or the finisher option
    // together with tray 12. The bare 0 makes the keyword fail without a message, unlike the other
    // refusals in this rule.
    if (c == 0 && o == 2 && !catchTray && (!Has(f, rtnopt::kFinisher) || t != 12)) return 0;  // silent
    if (c == 3 && t != 12 && t != 1 && o == 2) return NoKeep(h, 4636);
    if (b67) {
      // An offset needs tray 12 or the catch tray option, and a stapled job then needs the value
      // 3. Tray 1 without the catch tray and offsetCatch 3 gives 4772; tray 12 with a staple and
      // offsetCatch 2 gives 4803.
      if (t == 12 || catchTray || o == 1) {
        if (e.staple != 1 && o != 3) return NoKeep(h, 4803);
      } else {
        return NoKeep(h, 4772);
      }
    }
    // The counterpart of the 4631 test in CheckStapleValueRtn, so staple and offsetCatch 1 cannot
    // be combined by setting them in the other order.
    if (c != 3 && c != 5 && e.staple != 1 && o == 1) return NoKeep(h, 4631);
    // The size rules below concern a real offset only, so value 1 is accepted here, and group B is
    // not subject to them.
    if (GroupB(model) || o == 1) return 1;
    const int size = Effective(e.outPaper, e.paperSize);
    if (In(size, {6, 7, 8, 14, 15, 36})) return No(h, 4557);
    // An extra range for class 0 alone: size 20 is refused there, while class 1 accepts it with
    // tray 12.
    if (Between(size, 18, 22) && c == 0) return No(h, 4557);
    if (c == 1 && t != 12) return No(h, 4636);
    return 1;
  });
}

int CheckDepartmentSortValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                                int model) {
  return Run(h, kDepartmentSort, [&]() -> int {
    const int k = s->collate, c = Class();
    // Classes 2, 6 and 7 may change to collate 2 while a staple is set. The others are refused.
    if (!In(c, {2, 6, 7}) && k == 2 && e.staple != 1) return No(h, 4644);
    if ((GroupB(model) || c == 6 || c == 7) && !Has(e.flags, rtnopt::kHardDisk) && e.offsetCatch == 3 && k != 2)
      return NoKeep(h, 4776);
    if (!CheckCollateForFinisherRtn(h, s, k, e.outBin)) return 0;
    if (In(c, {2, 4, 6, 7}) && k == 2 && e.printType == 3) return No(h, 4808);
    // The rules that remain concern sets of several copies, so a single copy is accepted whatever
    // the covers or interleaf.
    if (e.copies == 1) return 1;
    if ((c == 2 || c == 3) && k == 2 && e.coverType == 3) return No(h, 4661);
    // As in the paper source check, the interleaf bin counts only when its change bit is set.
    if (k == 2 && e.ohpInsertSheetBin != 1 && HasChange(*s, rtnbits::kOhpInsertSheetBin)) return No(h, 4504);
    return !CoverModel(model) || EachCoverCopies(h, e, e.copies, k);
  });
}

int CheckOHPInsertSheetBinValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                                   int model) {
  return Run(h, kOHPInsertSheetBin, [&]() -> int {
    const int b = s->ohpInsertSheetBin, c = Class();
    if (c == 4) Trace(Flags(h), kOHPInsertSheetBin.success, kOHPInsertSheetBin.keyword);
    if (b == 1 || c == 8) return 1;
    // These classes refuse interleaf for more than one copy whatever the collation. The others do
    // so only for collate 2, so class 0 accepts two copies with collate 1.
    if (In(c, {2, 3, 5, 6, 7})) {
      if (e.copies > 1) return No(h, 4765);
    } else if (e.copies > 1 && e.collate == 2) {
      return No(h, 4520);
    }
    const int src = e.paperSource;
    // Interleaf needs paper type 6 fed from source 6 or 7. The source is compared unresolved, so
    // 17 does not satisfy the test.
    if (e.paperType != 6) return No(h, 4521);
    if (src != 6 && src != 7) return No(h, 4522);
    // The size rule takes the interleaf setting stored in the block.
    return CheckOHPInsertBinForSizeRtn(h, s, s->ohpInsertSheet, b, e.outPaper, e.paperSize, src, e.paperType, model);
  });
}

int CheckPaperTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e,
                           int model) {
  return Run(h, kPaperType, [&]() -> int {
    const int t = s->paperType, c = Class(), src = Source(e);
    if (c == 4) Trace(Flags(h), kPaperType.success, kPaperType.keyword);
    if (c == 2 && !CheckDuplexForPaperTypeRtn(h, s, e.duplex, t, src)) return 0;
    if (!CheckManualPaperTypeForSizeRtn(h, s, t, e.outPaper, e.paperSize, src) ||
        !CheckCoverManualPaperTypeForSizeRtn(h, s, t, e.outPaper, e.paperSize, e.coverType, e.coverBin))
      return 0;
    // Only paper type 6 is tested against the interleaf settings.
    if (t == 6 && !CheckOHPInsertBinForSizeRtn(h, s, e.ohpInsertSheet, e.ohpInsertSheetBin, e.outPaper, e.paperSize,
                                                src, t, model))
      return 0;
    // Outside classes 2 and 3, type 1 is accepted at once and skips the copies and cover rules.
    // Any other type needs source 1, 6 or 7.
    if (c != 2 && c != 3) {
      if (t == 1) return 1;
      if (!In(src, {1, 6, 7})) return No(h, 4518);
    }
    if (!CheckOHPInsertForCopiesRtn(h, s, e.copies, e.ohpInsertSheetBin, e.collate, t, src, model)) return 0;
    return !CoverModel(model) ||
           CheckManualPaperTypeRtn(h, CoversOf(e), e.insertPaperKind, t, e.paperSourceKeepApl);
  });
}

int CheckCopiesValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int model,
                        int g) {
  return Run(h, kCopies, [&]() -> int {
    const int n = s->copies, c = Class();
    // Print type 3 needs more than one copy, so this comes before the shortcut that accepts a
    // single copy.
    if (n == 1 && e.printType == 3) return No(h, 4767);
    // Classes 6 and 7 always go on to the rules for several copies. Other classes do so only when
    // LayoutIs1 is false for g, and otherwise accept any count here.
    if (n == 1 || !(c == 6 || c == 7 || !rtnset::LayoutIs1(g))) return 1;
    if (!CheckCoverForCopiesRtn(h, s, n, e.flags, e.collate, e.coverType) ||
        !CheckOHPInsertForCopiesRtn(h, s, n, e.ohpInsertSheetBin, e.collate, e.paperType, e.paperSource, model))
      return 0;
    return !CoverModel(model) || EachCoverCopies(h, e, n, e.collate);
  });
}

// ---- covers, forms, confidential documents ----

int CheckCoverTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int) {
  return Run(h, kCoverType, [&]() -> int {
    const int ct = s->coverType;
    if (ct == 1) return 1;
    // The pending cover type is tested against the effective copies and cover bin.
    // CheckCopiesValueRtn and CheckCoverBinValueRtn make the matching tests when those values
    // change instead.
    if (!CheckCoverForCopiesRtn(h, s, e.copies, e.flags, e.collate, ct) ||
        !CheckCoverBinForSizeRtn(h, s, e.outPaper, e.paperSize, ct, e.coverBin, e.outBin, e.sizes))
      return 0;
    if (e.pageComposeType == 2) return No(h, 4524);
    if (!CheckCoverManualPaperTypeForSizeRtn(h, s, e.paperType, e.outPaper, e.paperSize, ct, e.coverBin)) return 0;
    return Class() == 4 && e.printType == 4 ? No(h, 4801) : 1;
  });
}

int CheckCoverBinValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e, int) {
  return Run(h, kCoverBin, [&]() -> int {
    // Cover type 1 leaves nothing for a cover bin to apply to, so the keyword is refused whatever
    // bin it names.
    if (e.coverType == 1) return No(h, 4687);
    return CheckCoverBinForSizeRtn(h, s, e.outPaper, e.paperSize, e.coverType, s->coverBin, e.outBin, e.sizes) &&
           CheckCoverManualPaperTypeForSizeRtn(h, s, e.paperType, e.outPaper, e.paperSize, e.coverType, s->coverBin);
  });
}

int CheckFormCreateValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e) {
  return Run(h, kFormCreate, [&]() -> int {
    const int f = s->formMake;
    auto empty = [](const char* t) { return !t || !*t; };
    if (f == 1) return 1;
    // N-up decides the message: 4683 means that only the composition is in the way, while 4665 is
    // reported whenever N-up is not 1, even if both are.
    if (e.nupIndex != 1 || e.pageComposeType != 1) return No(h, e.nupIndex == 1 ? 4683 : 4665);
    // Form value 2 needs both a path and a name, with the path reported first. Value 3 needs only
    // the overlay name. A null string counts as empty.
    if (f == 2 && empty(e.formPath)) return No(h, 4689);
    if (f == 2 && empty(e.formName)) return No(h, 4701);
    if (f == 3 && empty(e.overlayFormName)) return No(h, 4702);
    return 1;
  });
}

int CheckFormNameValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, int formMake) {
  // The name is inspected only when formMake is not 1, and then it must have at least one
  // character.
  return Run(h, kFormName, [&]() -> int { return formMake == 1 || s->formName[0] ? 1 : No(h, 4689); });
}

int CheckConfNameTypeValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int printType) {
  return Run(h, kConfNameType, [&]() -> int { return printType == 2 ? No(h, 4685) : 1; });
}

int CheckConfDocumentNameValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, int printType,
                                  int nameType) {
  return Run(h, kConfDocumentName, [&]() -> int {
    // Print type 2 is tested first, so 4686 is reported even when the name type would also be
    // refused.
    if (printType == 2) return No(h, 4686);
    return nameType == 2 ? No(h, 4703) : 1;
  });
}
