// RTN cover and insert-sheet checks (models 3, 114 and 120): the shared sub-checks and one check per keyword.
#include "settingslib/legacy/rtn/rtn_check_support.h"
#include "settingslib/legacy/rtn/rtn_settings.h"

using namespace rtnchk;

namespace {

constexpr int kManualFeed = 6, kInterposerTray = 18;

// A tray counts only while its cover is 1. A tray code kept beside a cover with another value is
// ignored: face 2 with face tray 18 does not use the interposer.
bool Uses(const RtnCovers& c, int tray) {
  return (c.face == 1 && c.faceTray == tray) || (c.reverce == 1 && c.reverceTray == tray) ||
         (c.insertSheet == 1 && c.insertSheetTray == tray);
}
bool UsesManualFeed(const RtnCovers& c) { return Uses(c, kManualFeed); }
bool UsesInterposer(const RtnCovers& c) { return Uses(c, kInterposerTray); }
// Wraps one cover as a full set so that checks taking RtnCovers can judge it alone. It goes in the
// face slot whichever cover it is, and the zeros never count as used because Uses looks for 1. The
// values are positional, so they depend on the field order of RtnCovers.
RtnCovers Only(int cover, int tray) { return {cover, 0, 0, tray, 0, 0}; }

// Interposer sizes 0 to 15 per direction (1 LEF, 2 SEF); other sizes and directions are refused.
bool InterposerAllowed(int size, int direction) {
  if (size < 0 || size > 15) return false;
  // Sizes 4, 5 and 9 fit both directions; size 13 fits direction 1 only, and size 1 direction 2
  // only.
  if (direction == 1) return In(size, {4, 5, 9, 13});
  if (direction == 2) return In(size, {1, 2, 3, 4, 5, 9, 10, 11, 12});
  return false;
}

// Entry trace, the rule (1 pass; 0 refused and reported), success trace.
template <typename Rule>
int Run(const LegacyPrinterHandle* h, const Traces& t, Rule rule) {
  const DWORD L = Flags(h);
  Trace(L, t.entry, t.keyword);
  // The rule has already reported its refusal, so nothing more is reported here; a second report
  // would repeat the message.
  if (!rule()) return 0;
  Trace(L, t.success, t.keyword);
  return 1;
}

// The rules of one cover set to 1 and its tray.
int CoverTrayRules(const LegacyPrinterHandle* h, const RtnEffective& e, int cover, int tray) {
  // The three rules below match CheckInterposerPunchRtn, CheckInterposerOutBinRtn and
  // CheckManualPaperTypeRtn, applied to one cover with the same messages, so a change to one has
  // to be made in both places.
  if (cover != 1) return 1;
  // Punch is tested before the output bin: tray 18 with punch 2 and bin 5 reports 4715 only.
  if (tray == kInterposerTray && e.punch != 1) return Refused(Flags(h), 4715);
  if (tray == kInterposerTray && e.outBin != 12) return Refused(Flags(h), 4712);
  if (tray == kManualFeed && e.paperSourceKeepApl == 17 && e.insertPaperKind != e.paperType)
    return Refused(Flags(h), 4711);
  return 1;
}

// Checks a new cover value against its tray, the copies, the manual feed direction and the paper
// source. The chain stops at the first refusal, so its order decides which message is reported
// when several rules fail.
int CoverCheck(const LegacyPrinterHandle* h, const RtnEffective& e, const Traces& t, int cover, int tray) {
  return Run(h, t, [&]() -> int {
    return CoverTrayRules(h, e, cover, tray) && CheckCoverCopiesRtn(h, e.copies, cover, e.collate) &&
           CheckManualFeedDirectionRtn(h, Only(cover, tray), e.insertPaperManual, e.insertPaperManualDir, e.sizes,
                                       e.outBin) &&
           CheckCoverPaperSourceRtn(h, e.paperSourceKeepApl, cover);
  });
}

// Checks a new tray for a cover already in effect. The copies and paper source rules are left out
// because they depend on the cover, not on its tray. A cover that is neither 1 nor 2 passes, since
// the remaining rules act only on 1.
int TrayCheck(const LegacyPrinterHandle* h, const RtnEffective& e, const Traces& t, int cover, int tray,
              UINT notSet) {
  return Run(h, t, [&]() -> int {
    if (cover == 2) return Refused(Flags(h), notSet);
    return CoverTrayRules(h, e, cover, tray) &&
           CheckManualFeedDirectionRtn(h, Only(cover, tray), e.insertPaperManual, e.insertPaperManualDir, e.sizes,
                                       e.outBin);
  });
}

constexpr Traces kFaceCover{1135, 4216, 4217}, kReverceCover{1136, 4218, 4219}, kInsertSheetCover{1137, 4220, 4221},
    kFaceCoverTray{1138, 4222, 4223}, kReverceCoverTray{1139, 4224, 4225}, kInsertSheetTray{1140, 4226, 4227},
    kInsertPaperPos{1141, 4228, 4229}, kInsertPaperManual{1142, 4230, 4231}, kInsertPaperKind{1143, 4232, 4233},
    kInsertPaperManualDir{1144, 4234, 4235}, kInterposer{1145, 4236, 4237}, kInterposerDir{1146, 4238, 4239};

}  // namespace

// Refused only when all three meet: two or more copies, cover 1 and collate 2. A single copy
// passes with any collate value.
int CheckCoverCopiesRtn(const LegacyPrinterHandle* h, int copies, int cover, int collate) {
  return Answer(h, copies >= 2 && cover == 1 && collate == 2 ? 4710 : 0);
}

int CheckCoverPaperSourceRtn(const LegacyPrinterHandle* h, int source, int cover) {
  return Answer(h, cover == 1 && (source == 6 || source == 7) ? 4729 : 0);
}

// Source 17 ties the two paper kinds together: if a cover in use takes the manual feed, its kind
// must equal the main paper type. With another source they may differ.
int CheckManualPaperTypeRtn(const LegacyPrinterHandle* h, RtnCovers c, int manualKind, int paperType, int source) {
  return Answer(h, source == 17 && UsesManualFeed(c) && manualKind != paperType ? 4711 : 0);
}

int CheckInterposerOutBinRtn(const LegacyPrinterHandle* h, RtnCovers c, int outBin) {
  return Answer(h, UsesInterposer(c) && outBin != 12 ? 4712 : 0);
}

int CheckManualPaperKindOutBinRtn(const LegacyPrinterHandle* h, RtnCovers c, int manualKind, int outBin) {
  return Answer(h, UsesManualFeed(c) && manualKind == 4 && outBin == 12 ? 4714 : 0);
}

int CheckInterposerPunchRtn(const LegacyPrinterHandle* h, RtnCovers c, int punch) {
  return Answer(h, UsesInterposer(c) && punch != 1 ? 4715 : 0);
}

// Direction 1 admits only its listed sizes, whatever the output bin; direction 2 is limited only
// for the bins counted as finisher. Size 13 passes with direction 1, gets 4726 with direction 2
// and bin 12, and size 5 with direction 1 gets 4713. Nothing is tested unless a cover in use takes
// the manual feed.
int CheckManualFeedDirectionRtn(const LegacyPrinterHandle* h, RtnCovers c, int manualSize, int direction,
                                RtnUserSizes, int outBin) {
  if (!UsesManualFeed(c)) return 1;
  if (direction == 1 && !In(manualSize, {4, 9, 13, 17})) return Answer(h, 4713);
  const bool finisher = outBin == 12 || Between(outBin, 18, 21);
  if (finisher && direction == 2 && In(manualSize, {6, 7, 8, 13, 14, 15, 17})) return Answer(h, 4726);
  return 1;
}

// In the value checks the keyword being written is read from the settings and everything it must
// agree with from the effective values. Here the cover is new and the tray is in effect.
int CheckFaceCoverValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e) {
  return CoverCheck(h, e, kFaceCover, s->faceCover, e.faceCoverTray);
}
int CheckReverceCoverValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e) {
  return CoverCheck(h, e, kReverceCover, s->reverceCover, e.reverceCoverTray);
}
int CheckInsertSheetCoverValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e) {
  return CoverCheck(h, e, kInsertSheetCover, s->insertSheetCover, e.insertSheetTray);
}

// The mirror of the cover check: the tray is new and the cover is the one in effect, so cover 2
// refuses any tray with 4716.
int CheckFaceCoverTrayValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e) {
  return TrayCheck(h, e, kFaceCoverTray, e.faceCover, s->faceCoverTray, 4716);
}
int CheckReverceCoverTrayValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e) {
  return TrayCheck(h, e, kReverceCoverTray, e.reverceCover, s->reverceCoverTray, 4717);
}
int CheckInsertSheetTrayValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e) {
  return TrayCheck(h, e, kInsertSheetTray, e.insertSheetCover, s->insertSheetTray, 4718);
}

// The position itself is not examined, only whether the insert sheet cover permits one; a cover of
// 2 gives 4719.
int CheckInsertPaperPosValueRtn(const LegacyPrinterHandle* h, const LegacySettings*, const RtnEffective& e) {
  return Run(h, kInsertPaperPos, [&]() -> int { return Answer(h, e.insertSheetCover == 2 ? 4719 : 0); });
}

int CheckInsertPaperManualValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e) {
  return Run(h, kInsertPaperManual, [&]() -> int {
    const RtnCovers c = CoversOf(e);
    if (!UsesManualFeed(c)) return Answer(h, 4720);
    const int size = s->insertPaperManual;
    // Custom sizes must keep their edges within these limits. This is tested before the direction
    // rule, so an oversized custom sheet reports 4721 whatever its direction.
    if (InSet(kUser1to5, size) && !EdgesWithin(e.sizes, size, 1480, 2970, 2000, 4320)) return Answer(h, 4721);
    return CheckManualFeedDirectionRtn(h, c, size, e.insertPaperManualDir, e.sizes, e.outBin);
  });
}

int CheckInsertPaperKindValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e) {
  return Run(h, kInsertPaperKind, [&]() -> int {
    const RtnCovers c = CoversOf(e);
    if (!UsesManualFeed(c)) return Answer(h, 4722);
    // The output bin is tested first, so kind 4 with bin 12 reports 4714 even when the kind also
    // differs from the paper type.
    return CheckManualPaperKindOutBinRtn(h, c, s->insertPaperKind, e.outBin) &&
           CheckManualPaperTypeRtn(h, c, s->insertPaperKind, e.paperType, e.paperSourceKeepApl);
  });
}

int CheckInsertPaperManualDirValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s,
                                      const RtnEffective& e) {
  return Run(h, kInsertPaperManualDir, [&]() -> int {
    const RtnCovers c = CoversOf(e);
    if (!UsesManualFeed(c)) return Answer(h, 4728);
    // Pairs the new direction with the size in effect, the reverse of the size check, so whichever
    // of the two is written is tested against the other.
    return CheckManualFeedDirectionRtn(h, c, e.insertPaperManual, s->insertPaperManualDir, e.sizes, e.outBin);
  });
}

int CheckInterposerValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e) {
  return Run(h, kInterposer, [&]() -> int {
    if (!UsesInterposer(CoversOf(e))) return Answer(h, 4723);
    // The size is valid only together with the direction in effect. Size 1 gets 4724 while the
    // direction is 1 and passes once it is 2. The direction check uses the same pair rule and
    // message, but reports 4725 instead of 4723 when no cover uses the interposer.
    return Answer(h, InterposerAllowed(s->insertPaperInterposer, e.insertPaperInterposerDir) ? 0 : 4724);
  });
}

int CheckInterposerDirValueRtn(const LegacyPrinterHandle* h, const LegacySettings* s, const RtnEffective& e) {
  return Run(h, kInterposerDir, [&]() -> int {
    if (!UsesInterposer(CoversOf(e))) return Answer(h, 4725);
    return Answer(h, InterposerAllowed(e.insertPaperInterposer, s->insertPaperInterposerDir) ? 0 : 4724);
  });
}
