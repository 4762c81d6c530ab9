/*
 * Judges one setting at a time against the others in Eff and answers 1 when the combination can
 * stand, or 0 with library last error 87. The small rule functions return a message id instead of
 * reporting it, so several checks can share them and Rules() turns the first nonzero id into a
 * refusal. The staple, punch and binding-margin checks read character tables, where a '1' allows
 * the combination. Nothing here changes the caller's Eff, so the checks may run in any order. What
 * differs between them is which message wins, because each stops at its first refusal.
 */
#include "settingslib/legacy/veld/veld_checks.h"

#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/veld/veld_effective.h"

namespace veldchk {

using veldnt::Read;

bool In(int v, std::initializer_list<int> set) {
  for (int x : set)
    if (x == v) return true;
  return false;
}
bool Small(int size) { return In(size, {7, 12, 13, 14}); }

// Returns 0 so that a check can refuse with a single return statement. The last error is set for
// silent refusals too, so a caller can recognise them without any message having been shown.
int Refuse(DWORD flags, UINT message) {
  if (message) ReportWarning(flags, message);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}
constexpr UINT kSilent = 0;

// Tells whether the source is a large-capacity one on this model, which needs e.extended first.
// For model 17 the tray configuration decides as well: source 4 counts only with trayConfig 2, and
// source 5 only with trayConfig equal to tray3LargeCapacityConfig.
bool LargeCapacity(const Eff& e, int source) {
  if (!e.extended) return false;
  if (e.model == 16) return source == 11;
  if (e.model == 14 || e.model == 15) return source == 3;
  if (In(e.model, {17, 21, 22}))
    return (source == 4 && e.trayConfig == 2) || (source == 5 && e.trayConfig == e.tray3LargeCapacityConfig);
  return source == 5 || source == 6;
}

// The paper rules of a source for one size; 0 taken, else the refusing message (kSilent + 1 for silent).
constexpr UINT kSilentRefusal = 1;
// Some sizes are fed only from source 2 or 10 on certain models. Size 7 on model 16 with source 3
// gives 4373, while the same size on model 18 is not held back here.
UINT ManualFeedRule(const Eff& e, int size) {
  const int m = e.model;
  const bool manualOnly = (size == 7 && In(m, {3, 4, 5, 6, 7, 8, 10, 11, 12, 16})) ||
                          ((size == 9 || size == 10) && In(m, {6, 7, 8, 10, 11})) || (size == 11 && m == 17) ||
                          ((size == 12 || size == 13) && m == 16);
  return manualOnly && e.source != 2 && e.source != 10 ? 4373 : 0;
}
UINT A5Rule(const Eff& e, int size) {
  if (size != 4 || In(e.model, {1, 2, 14, 15, 16, 17, 21, 22}) || Fax(e.model)) return 0;
  return In(e.source, {1, 2, 3}) ? 0 : 4395;
}
// Large-capacity sources take only sizes 3, 6 and 8. Model 19 is excused when the size comes from
// the page size, but StructureRule repeats the test without that exception, so a check running
// both still refuses, only without a message.
UINT LargeCapacityRule(const Eff& e, int size, bool fromPaperSize) {
  if (!LargeCapacity(e, e.source) || In(size, {3, 6, 8})) return 0;
  return fromPaperSize && e.model == 19 ? 0 : 4396;
}
UINT UserFromTrayRule(const Eff& e) {
  return e.userPaper() && e.source != 2 && e.source != 10 && e.earlyLayout() ? 4371 : 0;
}
// Covers models 14 to 16 only, and source 1 is exempt. Sizes 7, 12 and 13 must come from source 10
// on model 16 and from source 3 on models 14 and 15, so model 14 with size 7 and source 2 gives
// 4415.
UINT TrayPaperRule(const Eff& e, int size) {
  if (!M14to16(e.model) || e.source == 1) return 0;
  if (Small(size) && size != 14) {
    if (e.model == 16 && e.source != 10) return 4498;
    if (e.model != 16 && e.source != 3) return 4415;
  }
  if ((size == 2 || size == 11) && In(e.source, {2, 3, 7, 8, 11})) return 4417;
  if (In(size, {5, 9, 10}) && In(e.source, {2, 3, 7, 11})) return 4416;
  return 0;
}
UINT MailboxPaperRule(const Eff& e, int size) {
  return Small(size) && size != 14 && e.outBin >= 12 && e.outBin <= 21 ? 4499 : 0;
}
UINT Finisher23Rule(const Eff& e, int size) {
  return Small(size) && (e.outBin == 35 || (e.outBin == 29 && e.model == 16)) ? 4414 : 0;
}
UINT AutoFeedUserRule(const Eff& e) {
  return e.userPaper() && e.source == 1 && In(e.model, {6, 7, 8, 10, 11, 12, 15, 16, 17, 18, 19, 21, 22}) ? 4501 : 0;
}
// Holds the combinations that are refused without a message. CheckPaperSource and CheckOutPaper
// run it after rules that do have a message for similar cases, so moving it forward would make
// those refusals silent.
UINT StructureRule(const Eff& e, int size) {
  const int m = e.model;
  if (In(size, {12, 13, 14}) && !M14to16(m)) return kSilentRefusal;
  const bool later = In(m, {17, 21, 22});
  if (!In(m, {1, 2, 14, 15})) {
    if (size == 4 && !In(e.source, {1, 2, 3, 10}) && !later) return kSilentRefusal;
    if (size == 7 && !In(e.source, {2, 10}) && !later) return kSilentRefusal;
  }
  if (LargeCapacity(e, e.source) && !In(size, {3, 6, 8})) return kSilentRefusal;
  return 0;
}
// Model 15: user paper on Tray2-1 and Tray2-2 by the user paper's sides in the printer data.
UINT UserTray2Rule(const Eff& e) {
  // A null pd ends the rule here, so it never applies on Windows 95.
  if (e.model != 15 || !e.userPaper() || (e.source != 7 && e.source != 8) || !e.pd) return 0;
  BYTE *w = nullptr, *l = nullptr;
  NT40GetUserPaperPdVeld(const_cast<BYTE*>(e.pd), e.size - 19, &w, &l);
  // The field addresses are read only if both bytes lie inside the record. A field outside counts
  // as 0, and 0 by 0 passes for both sources.
  auto within = [&](const BYTE* p) { return p && p >= e.pd && static_cast<size_t>(p - e.pd) + 2 <= e.pdSize; };
  const int a = within(w) ? Read(w, 2) : 0, c = within(l) ? Read(l, 2) : 0;
  const int shortSide = a < c ? a : c, longSide = a < c ? c : a;
  // Both sources refuse the same side ranges, and source 7 is then narrowed further. Sides 210 and
  // 297 pass for both; 250 and 350 pass for source 8 but give 4481 for source 7; 300 and 400 are
  // refused for both because the long side is below 432.
  if ((shortSide >= 298 && longSide < 432) || (shortSide < 298 && longSide > 364)) return e.source == 7 ? 4481 : 4482;
  if (e.source == 7 && !((shortSide <= 216 && longSide < 298) || (shortSide >= 298 && longSide > 364))) return 4481;
  return 0;
}

// The N-up refusal's message goes straight to the message window, so only when the flags allow warnings.
void NupWithoutOutputSize(DWORD flags) {
  if (flags & kLogWarning) ReportMessage(kLevelWarning, 4381);
}

// Runs rules in order; the first refusal answers.
int Rules(DWORD flags, std::initializer_list<UINT> results) {
  // The list is complete before this loop starts, so every rule in it has already been evaluated,
  // even those behind the first refusal. Rules must therefore cope with any Eff and report nothing
  // themselves.
  for (UINT r : results)
    if (r) return Refuse(flags, r == kSilentRefusal ? kSilent : r);
  return 1;
}

// Margins 0 and 1 and simplex jobs always pass. Otherwise the margin must lie on the binding edge:
// margin 11 (left) with duplex 3 on a portrait sheet reads "0110"[1], a '1', while duplex 2 reads
// "1001"[1], a '0'.
bool BindingAllowed(const Eff& e) {
  if (e.bindingMargin == 1 || e.bindingMargin == 0) return true;
  const int i = e.bindingMargin - 10;  // upper, left, right, bottom
  const int d = e.duplexIndex();
  if (d == 0) return true;
  const bool shortEdge = d == 2;
  static const char* const kPortrait[2] = {"0110", "1001"};  // long edge, short edge
  static const char* const kLandscape[2] = {"1001", "0110"};
  const char* row = (e.sheetLandscape() ? kLandscape : kPortrait)[shortEdge ? 1 : 0];
  return i >= 0 && i < 4 && row[i] == '1';
}
// Folds pairs of staple codes into one table column: 2 and 3 give 1, 4 and 5 give 2, up to 10 and
// 11 giving 5. Codes 0 and 1 give 0, which the tables treat as no staple.
int StapleIndex(int code) { return code <= 1 ? 0 : code / 2; }
// The order is not ascending: codes 2 and 3 give 2, codes 4 and 5 give 3, and higher codes give 1.
// The punch tables rely on exactly this numbering.
int PunchIndex(int code) { return code <= 1 ? 0 : code <= 3 ? 2 : code <= 5 ? 3 : 1; }
// Turns an output size into a staple table column counted from 1. Only classes 1 to 9 have a
// column; the higher ones and 0 make StapleTable refuse.
int PaperClass(int outPaper) {
  switch (outPaper) {
    case 3: return 1;
    case 2: return 2;
    case 4: return 3;
    case 5: return 4;
    case 6: return 5;
    case 8: return 6;
    case 11: return 7;
    case 10: return 8;
    case 9: return 9;
    case 7: return 10;
    case 12: return 15;
    case 13: return 16;
    case 14: return 17;
    default: return 0;
  }
}
bool StapleTable(const Eff& e) {
  // Takes outPaper itself, not outSize(), so outPaper 1 becomes class 0 and a stapled job without
  // an explicit output size is refused.
  const int pos = StapleIndex(e.staple), cls = PaperClass(e.outPaper);
  if (pos == 0) return true;
  if (cls < 1 || cls > 9) return false;
  // Rows: landscape × duplex index (none, long edge, short edge); columns A4 ... Legal13.
  static const char* const kRows[2][3][9] = {
      {{"111111", "111001", "111110", "111001", "111111", "111111", "111001", "111001", "111001"},
       {"111110", "111000", "111110", "111000", "111110", "111110", "111000", "111000", "111000"},
       {"111001", "111001", "111000", "111001", "111001", "111001", "111001", "111001", "111001"}},
      {{"111111", "111110", "111001", "111110", "111111", "111111", "111110", "111110", "111110"},
       {"111001", "111000", "111001", "111000", "111001", "111001", "111000", "111000", "111000"},
       {"111110", "111110", "111000", "111110", "111110", "111110", "111110", "111110", "111110"}}};
  // Size 3 on a portrait sheet with duplex 3 reads "111110": staple code 8 is position 4 and
  // passes, while code 10 is position 5 and is refused.
  return kRows[e.sheetLandscape() ? 1 : 0][e.duplexIndex()][cls - 1][pos] == '1';
}
// Sizes 2, 5 and 11 use the second table half, where the sheet directions swap their rows. Punch
// code 2 on size 3, portrait and simplex, is index 2 and reads the middle '1' of "011"; code 6 is
// index 1 and reads the '0'.
bool PunchTable(const Eff& e) {
  const int p = PunchIndex(e.punch);
  if (p == 0) return true;
  const int size = e.outSize();
  const bool large = In(size, {2, 5, 11});
  static const char* const kRows[2][2][3] = {{{"011", "011", "000"}, {"100", "100", "000"}},
                                             {{"100", "000", "100"}, {"011", "000", "011"}}};
  return kRows[large ? 1 : 0][e.sheetLandscape() ? 1 : 0][e.duplexIndex()][p - 1] == '1';
}
// Staple indexes 1 and 2 each exclude one punch index, while 3, 4 and 5 each go with a single one.
// Either index being 0 means there is nothing to compare.
bool StapleAgainstPunch(const Eff& e) {
  const int s = StapleIndex(e.staple), p = PunchIndex(e.punch);
  if (s == 0 || p == 0) return true;
  if (s == 1) return p != 3;
  if (s == 2) return p != 2;
  if (s == 3) return p == 2;
  if (s == 4) return p == 3;
  return p == 1;
}
// One row for each margin 10 to 13, one column for each staple index. Column 0 is '1' in every
// row, so an unstapled job always passes; margin 13 allows nothing else.
bool StapleAgainstBinding(const Eff& e) {
  if (e.bindingMargin < 10 || e.bindingMargin > 13) return true;
  static const char* const kRows[4] = {"111001", "110100", "101010", "100000"};
  return kRows[e.bindingMargin - 10][StapleIndex(e.staple)] == '1';
}
bool PunchAgainstBinding(const Eff& e) {
  if (e.bindingMargin < 10 || e.bindingMargin > 13) return true;
  static const char* const kRows[4] = {"1100", "1010", "1001", "1000"};
  return kRows[e.bindingMargin - 10][PunchIndex(e.punch)] == '1';
}
// The bins a stapled job may go to: 35 on models 14 and 15, 29 on model 16, and 23 or higher on
// the rest.
bool FinisherBin(const Eff& e) {
  if (e.model == 14 || e.model == 15) return e.outBin == 35;
  if (e.model == 16) return e.outBin == 29;
  return e.outBin >= 23;
}
bool PunchBin(const Eff& e) { return e.outBin == (e.model == 16 ? 29 : 35); }
bool JobOffsetBin(int bin) { return In(bin, {24, 27, 30, 33}); }

// Traces the entry on construction and the exit only through Done() with a nonzero result. A
// refused check therefore leaves an entry line with no matching exit line.
struct Trace {
  DWORD flags;
  UINT close;
  Trace(DWORD f, UINT open, UINT closeId) : flags(f), close(closeId) { ReportIf(flags, kLevelTrace, open); }
  int Done(int result) const {
    if (result) ReportIf(flags, kLevelTrace, close);
    return result;
  }
};

int CheckPaperSource(const Eff& e, DWORD f) {
  Trace t(f, 4021, 4041);
  const int m = e.model, src = e.source;
  if (src == 11 && !e.extended) return Refuse(f, kSilent);
  // Sources 2 and 10 need duplex 1, except on models 17, 21 and 22. CheckDuplex holds the same
  // rule, so the conflict is refused whichever of the two settings is being checked.
  if ((src == 2 || src == 10) && e.duplex != 1 && !In(m, {17, 21, 22})) return Refuse(f, 4367);
  if (src == 2) {
    if (e.outBin >= 12 && e.outBin <= 21) return Refuse(f, 4368);
    if (e.outBin == 22) return Refuse(f, 4369);
    if (e.outBin >= 23 && e.outBin <= 34) return Refuse(f, 4370);
  } else if (src == 10) {
    // Source 10 delivers only to bins 5 and 26; any other bin is refused silently.
    if (e.outBin != 5 && e.outBin != 26) return Refuse(f, kSilent);
  } else if (!Rules(f, {ManualFeedRule(e, e.outSize()), UserFromTrayRule(e), A5Rule(e, e.outPaper), A5Rule(e, e.size),
                        LargeCapacityRule(e, e.outSize(), e.outPaper == 1)})) {
    return 0;
  }
  // These rules apply to every source, including 2 and 10, which skipped the list above.
  if (!Rules(f, {TrayPaperRule(e, e.outSize()), UserTray2Rule(e), StructureRule(e, e.outSize()), AutoFeedUserRule(e)}))
    return 0;
  return t.Done(1);
}

int CheckDuplex(const Eff& e, DWORD f) {
  Trace t(f, 4025, 4042);
  if (!In(e.model, {17, 21, 22}) && (e.source == 2 || e.source == 10) && e.duplex != 1) return Refuse(f, 4367);
  // On models 14 to 16, sizes 7, 12 and 13 cannot be duplexed; size 14 is the small size that can.
  if (M14to16(e.model) && e.duplex != 1 && Small(e.outSize()) && e.outSize() != 14) return Refuse(f, 4705);
  if (!BindingAllowed(e)) return Refuse(f, 4508);
  return t.Done(1);
}

int CheckCollate(const Eff& e, DWORD f) {
  Trace t(f, 4155, 4155);
  // On models outside this list, bins 24, 27, 30 and 33 cannot be combined with collate 1.
  // CheckOutBin repeats the rule from the bin's side.
  if (!In(e.model, {1, 2, 3, 4, 5, 14, 15, 16, 17, 21, 22}) && JobOffsetBin(e.outBin) && e.collate == 1)
    return Refuse(f, 4503);
  return t.Done(1);
}

int CheckOutBin(const Eff& e, DWORD f) {
  Trace t(f, 4022, 4043);
  const int bin = e.outBin;
  if (e.source == 2 && bin >= 12 && bin <= 34) return Refuse(f, 4402);
  if (e.source == 10 && bin != 5 && bin != 26) return Refuse(f, kSilent);
  if (!Rules(f, {MailboxPaperRule(e, e.outSize())})) return 0;
  if (!In(e.model, {1, 2, 3, 4, 5, 14, 15, 16, 17, 21, 22}) && JobOffsetBin(bin) && e.collate == 1) return Refuse(f, 4503);
  if (e.staple != 1 && !FinisherBin(e)) return Refuse(f, 4403);
  if (e.punch != 1 && !PunchBin(e)) return Refuse(f, 4412);
  if (!Rules(f, {Finisher23Rule(e, e.outSize())})) return 0;
  // Bins 24, 27, 30 and 33 also occur in the 4503 test above. Models outside that test's list are
  // stopped there, so those bins reach 4379 only on the listed models.
  if (e.collate == 1 && In(bin, {3, 6, 10, 24, 27, 30, 33})) return Refuse(f, 4379);
  if (e.collate != 1 && e.model == 16 && bin == 29) return Refuse(f, 4496);
  return t.Done(1);
}

// The nup argument decides the N-up tests, but BindingAllowed reads e.nup through
// sheetLandscape(). A caller asking about a value other than e.nup gets the binding judged for
// e.nup.
int CheckNup(const Eff& e, int nup, DWORD f) {
  Trace t(f, 4024, 4044);
  if (nup != 1 && e.userPaper()) return Refuse(f, 4477);
  const bool manualSource = e.source == 2 || e.source == 10;
  if (!Rules(f, {manualSource ? 0u : ManualFeedRule(e, e.outSize()), A5Rule(e, e.outSize()),
                 LargeCapacityRule(e, e.outSize(), e.outPaper == 1)}))
    return 0;
  // Without N-up the page size must satisfy the feeding rules as well as the output size. With
  // N-up an explicit output size is required instead.
  if (nup == 1) {
    if (!Rules(f, {manualSource ? 0u : ManualFeedRule(e, e.size), A5Rule(e, e.size), LargeCapacityRule(e, e.size, true)}))
      return 0;
  } else if (e.outPaper == 1) {
    NupWithoutOutputSize(f);
    // The message has already gone out through NupWithoutOutputSize, so this refusal stays silent
    // to avoid a second one.
    return Refuse(f, kSilent);
  }
  if (!BindingAllowed(e)) return Refuse(f, 4508);
  return t.Done(1);
}

int CheckOutPaper(const Eff& e, DWORD f) {
  Trace t(f, 4023, 4045);
  const int size = e.outSize();
  if (e.outPaper != 1) {
    if (e.model == 2 && e.size >= 15 && e.size <= 18) return Refuse(f, kSilent);
    if (e.userPaper() && e.earlyLayout()) return Refuse(f, 4478);
    // Stapling accepts these output sizes on all models, and sizes 9 and 10 on all but models 6, 7
    // and 8.
    if (e.staple != 1 && !In(e.outPaper, {2, 3, 4, 5, 6, 8, 11}) &&
        (In(e.model, {6, 7, 8}) || !In(e.outPaper, {9, 10})))
      return Refuse(f, 4404);
    if (!Rules(f, {ManualFeedRule(e, size), A5Rule(e, size), LargeCapacityRule(e, size, false)})) return 0;
    if (In(e.model, {14, 15, 16, 17, 21, 22}) && e.duplex != 1 && In(size, {7, 12, 13, 24})) return Refuse(f, 4705);
  } else {
    if (e.nup != 1) {
      NupWithoutOutputSize(f);
      return Refuse(f, kSilent);
    }
    // Stapling and punching both need an explicit output size, as StapleTable and CheckPunch also
    // demand.
    if (e.staple != 1) return Refuse(f, 4380);
    if (e.punch != 1) return Refuse(f, 4480);
    if (!Rules(f, {ManualFeedRule(e, e.size), UserFromTrayRule(e), A5Rule(e, e.size), LargeCapacityRule(e, e.size, true)}))
      return 0;
  }
  if (!Rules(f, {TrayPaperRule(e, size), MailboxPaperRule(e, size), StructureRule(e, size), Finisher23Rule(e, size)}))
    return 0;
  return t.Done(1);
}

int CheckPaperSize(const Eff& e, DWORD f) {
  // The entry id has no text: its trace line is empty.
  Trace t(f, 4047, 4057);
  const int m = e.model, size = e.size, src = e.source;
  // Model 50 is accepted before any rule is looked at.
  if (m == 50) return t.Done(1);
  if (size >= 15 && size <= 18 && m != 2) return Refuse(f, kSilent);
  if (e.userPaper() && e.earlyLayout() && !(In(m, {6, 7, 8, 10, 11, 12}) && (src == 2 || src == 10))) return Refuse(f, kSilent);
  if (In(size, {12, 13, 14}) && !M14to16(m)) return Refuse(f, kSilent);
  if (M14to16(m) && !Rules(f, {MailboxPaperRule(e, size), TrayPaperRule(e, size)})) return 0;
  if (!Rules(f, {UserFromTrayRule(e)})) return 0;
  if (e.outPaper == 1 && !Rules(f, {(src == 2 || src == 10) ? 0u : ManualFeedRule(e, size), A5Rule(e, size),
                                    LargeCapacityRule(e, size, true)}))
    return 0;
  // The rules below judge the page size as the sheet that is fed and finished, which holds only
  // while outPaper is 1.
  const bool sameSize = e.outPaper == 1;
  if (sameSize && (In(size, {7, 12, 13, 14}) || e.userPaper())) {
    if (e.staple != 1) return Refuse(f, 4479);
    if (In(size, {7, 12, 13, 14}) && e.outBin == 35) return Refuse(f, 4414);
    if (In(size, {7, 12, 13}) && e.duplex != 1) return Refuse(f, 4705);
    if (e.extended && In(size, {12, 13}) && ((m == 14 || m == 15) || (m == 16 && src == 11))) return Refuse(f, 4396);
    if (src == 1 || src == 3) {
      // Models 3 to 8, 10, 11 and 12 with size 7 were already stopped by ManualFeedRule with 4373.
      // Model 18 with size 7 and source 1 is not in that rule's list and gets 4372 here.
      if (!(size == 7 && Fax(m)) && In(size, {7, 12, 13}) && !In(m, {1, 2, 14, 15, 16, 17, 21, 22}))
        return Refuse(f, 4372);
      if ((size == 14 || e.userPaper()) && e.nup != 1) return Refuse(f, 4477);
      if ((size == 14 || e.userPaper()) && !Rules(f, {AutoFeedUserRule(e)})) return 0;
    } else if (!e.earlyLayout()) {
      if ((m == 15 || m == 16) && !Rules(f, {UserTray2Rule(e)})) return 0;
    } else {
      return Refuse(f, 4415);
    }
  }
  return t.Done(1);
}

int CheckStaple(const Eff& e, DWORD f) {
  Trace t(f, 4027, 4046);
  if (e.staple != 1) {
    if (!FinisherBin(e)) return Refuse(f, 4403);
    if (e.collate != 1) return Refuse(f, 4495);
  }
  // The three table tests also run for an unstapled job and pass, because staple index 0 is
  // accepted by each of them.
  if (!StapleTable(e)) return Refuse(f, 4384);
  if (!StapleAgainstPunch(e)) return Refuse(f, 4450);
  if (!StapleAgainstBinding(e)) return Refuse(f, 4633);
  return t.Done(1);
}

int CheckPunch(const Eff& e, DWORD f) {
  Trace t(f, 4054, 4056);
  // A punched job needs the punching bin, collate 1, an explicit output size and one of six sizes.
  // Only then do the tables decide about orientation, duplex, staple and margin.
  if (e.punch != 1) {
    if (!PunchBin(e)) return Refuse(f, 4412);
    if (e.collate != 1) return Refuse(f, 4403);
    if (e.outPaper == 1) return Refuse(f, 4480);
    if (!In(e.outSize(), {2, 5, 11, 3, 6, 8})) return Refuse(f, 4413);
  }
  if (!PunchTable(e)) return Refuse(f, 4413);
  if (!StapleAgainstPunch(e)) return Refuse(f, 4450);
  if (!PunchAgainstBinding(e)) return Refuse(f, 4634);
  return t.Done(1);
}

int CheckOutBinEx(const Eff& e, int bin, DWORD f) {
  Trace t(f, 4091, 4092);
  if ((e.source == 2 || e.source == 10) && bin >= 12 && bin <= 34) return Refuse(f, 4402);
  // Works on a copy carrying the asked bin, so the shared bin rules judge that bin while the
  // caller's Eff keeps its own.
  Eff ex = e;
  ex.outBin = bin;
  if (e.staple != 1 && !FinisherBin(ex)) return Refuse(f, 4403);
  if (e.punch != 1 && !PunchBin(e)) return Refuse(f, 4412);  // the OutBin field decides
  if (!Rules(f, {Finisher23Rule(ex, e.outSize())})) return 0;
  return t.Done(1);
}

int CheckOffsetCatch(const Eff& e, DWORD f) {
  Trace t(f, 4089, 4090);
  // These bins take no offset other than 1. Offset 2 additionally requires collate to be something
  // other than 1.
  if (e.offset != 1 && In(e.outBin, {1, 8, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 35})) return Refuse(f, 4489);
  if (e.offset == 2 && e.collate == 1) return Refuse(f, 4379);
  return t.Done(1);
}

int CheckBindingMargin(const Eff& e, DWORD f) {
  Trace t(f, 4081, 4082);
  // Margin 1 sets no margin and passes at once. Any other value has to fit the duplex edge, the
  // staple and the punch, with the first misfit naming the message.
  if (e.bindingMargin != 1) {
    if (!BindingAllowed(e)) return Refuse(f, 4508);
    if (!StapleAgainstBinding(e)) return Refuse(f, 4633);
    if (!PunchAgainstBinding(e)) return Refuse(f, 4634);
  }
  return t.Done(1);
}

int CheckAutoScale(const Eff& e, DWORD f) {
  Trace t(f, 4085, 4086);
  // Refused unless a binding margin other than 1 is set; after that, zoom and autoScale must not
  // both be 1.
  if (e.bindingMargin == 1) return Refuse(f, 4513);
  if (e.zoom == 1 && e.autoScale == 1) return Refuse(f, 4420);
  return t.Done(1);
}

}  // namespace veldchk
