// The hand-written converters of CQvDdmQuorvel: paper and output sizes, stapling, punching, output selection
// and the trimming size.
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/models/quorvel/quorvel_print.h"
#include "settingslib/rules/converter_kit.h"

namespace quorvel {

namespace {

inline constexpr LONG kTurningNup[] = {2, 8, 32, kListEnd};
inline constexpr LONG kLandscapeList[] = {words::kLandscape, kListEnd};

// A staple or punch word: "None", a fixed word, a position, or a position with "LAND" or "PORT".
struct PositionWords {
  std::span<const SheetPosition> positions;
  std::span<const char* const> suffixed;
  std::span<const DWORD> targets;  // position, mixed-size flag, orientation, [kept]
  LONG mixSize, mixSize2;          // codes of "MixSize" and "MixSize2" (0: no such word)
};

// `local` holds the targets looked up from `set`; a word is written through them.
int ConvertPosition(CAttrConverter& self, const PositionWords& w, bool onlyNone, LONG keywordId, const char* value,
                    CAttrSet* set, CAttrSet& local) {
  const size_t extra = w.targets.size() - 3;
  auto write = [&](Arg position, Arg mixed, Arg orientation) {
    Arg values[4] = {position, mixed, orientation, X};
    return set ? AssignAttributeValues(&local, std::span<const Arg>(values, 3 + extra)) : 1;
  };
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, X);
  if (onlyNone) return self.CAttrConverter::Convert(keywordId, value, set);
  if (w.mixSize && lstrcmpiA(value, "MixSize") == 0) return write(w.mixSize, 1, X);
  if (w.mixSize2 && lstrcmpiA(value, "MixSize2") == 0) return write(w.mixSize2, 1, X);
  // The sheet is asked once the word is known: the orientation, then the pages per sheet.
  auto nupTurns = [&] { return set && AttrValueIn(set, 295, kTurningNup); };
  for (const SheetPosition& p : w.positions) {
    if (lstrcmpiA(value, p.word) != 0) continue;
    const bool landscape = set && AttrValueIn(set, 7, kLandscapeList);
    const bool turned = landscape != nupTurns();
    return write(turned ? p.turned : p.upright, 0, X);
  }
  for (const char* word : w.suffixed)
    for (LONG orientation : {words::kLandscape, words::kPortrait}) {
      const std::string text = std::string(word) + (orientation == words::kLandscape ? "LAND" : "PORT");
      if (lstrcmpiA(value, text.c_str()) != 0) continue;
      for (const SheetPosition& p : w.positions)
        if (std::string_view(p.word) == word) {
          const bool turned = (orientation == words::kLandscape) != nupTurns();
          return write(turned ? p.turned : p.upright, 0, orientation);
        }
    }
  return self.CAttrConverter::Convert(keywordId, value, set);
}

inline constexpr DWORD kStapleT[] = {326, 342, 7, 4097};
inline constexpr DWORD kPunchT[] = {344, 343, 7};
inline constexpr PositionWords kStapleWords{kStaplePositions, kStapleSuffixed, kStapleT, 1542, 1799};
inline constexpr PositionWords kPunchWords{kPunchPositions, kPunchSuffixed, kPunchT, 1542, 0};


// The values of `value`'s line in `rows` (a word, then `width` values), or null.
const Arg* ValuesOf(std::span<const Arg> rows, size_t width, const char* value) {
  for (size_t line = 0; line + width < rows.size(); line += width + 1)
    if (lstrcmpiA(value, rows[line].text()) == 0) return &rows[line + 1];
  return nullptr;
}

// The values of `value` by the steps of the size list; without a set no group holds.
const Arg* SizeValues(const SizeSteps& steps, size_t width, const char* value, const CAttrSet* set) {
  if (const Arg* v = ValuesOf(steps.always, width, value)) return v;
  auto group = [&](std::span<const LONG> groups) { return set && AttrValueIn(set, 804, groups); };
  if (group(kOne)) return ValuesOf(steps.group1, width, value);
  if (group(kTwo)) {
    if (const Arg* v = ValuesOf(steps.group2, width, value)) return v;
    return ValuesOf(set && AttrValueIn(set, 806, kZero) ? steps.kai : steps.kaiW, width, value);
  }
  if (group(kGroupsWithoutB4)) return ValuesOf(steps.inch, width, value);
  return nullptr;
}

// The targets looked up once, then the word by the size steps, written through that lookup.
int ConvertSize(CAttrConverter& self, const SizeSteps& steps, std::span<const DWORD> targets, LONG keywordId,
                const char* value, CAttrSet* set) {
  CAttrSet local(false);
  if (set && !GatherTargets(set, targets, local)) return self.CAttrConverter::Convert(keywordId, value, set);
  const Arg* values = SizeValues(steps, targets.size(), value, set);
  if (!values) return self.CAttrConverter::Convert(keywordId, value, set);
  return set ? AssignAttributeValues(&local, std::span<const Arg>(values, targets.size())) : 1;
}

}  // namespace

int AC_PaperSize::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kRotate[] = {437};
  static constexpr Arg kCleared[] = {0};
  // No text is refused before anything is read or cleared.
  if (keywordId != 1041 || !value) return CAttrConverter::Convert(keywordId, value, set);
  if (set && AttrValueIn(set, 498, kOne)) {
    // The rotation is looked up once and cleared through it.
    CAttrSet rotate(false);
    if (GatherTargets(set, kRotate, rotate)) AssignAttributeValues(&rotate, kCleared);
  }
  return ConvertSize(*this, kPaperSizeSteps, kPaperSizeT, keywordId, value, set);
}

int AC_OutPaperSize::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1002 || !value) return CAttrConverter::Convert(keywordId, value, set);
  return ConvertSize(*this, kOutPaperSteps, kOutPaperSizeT, keywordId, value, set);
}

int AC_OutBin::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr Arg kBookletBin[] = {21, X};
  static constexpr Arg kFoldedBin[] = {20, X};
  if (keywordId != 1001 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (set && !GatherTargets(set, kOutBinT, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto is = [&](DWORD id, std::span<const LONG> values) { return set && AttrValueIn(set, id, values); };
  const Arg* values = nullptr;
  if (lstrcmpiA(value, "BookletTray") == 0 && GateHolds(set, kBookletTray)) {
    values = kBookletBin;
  } else if (lstrcmpiA(value, "FoldedPaperTray") == 0 && GateHolds(set, kFoldedPaperTray)) {
    values = kFoldedBin;
  } else {
    std::span<const Arg> rows = kOutBinAllRows;
    if (is(807, kZero) && !is(823, kZero))
      rows = kOutBinStackerRows;
    else if (!is(807, kZero) && is(823, kZero))
      rows = kOutBinFinisherRows;
    else if (is(334, kThree))
      rows = kOutBinSintenBoxRows;
    values = ValuesOf(rows, 2, value);
  }
  if (!values) return CAttrConverter::Convert(keywordId, value, set);
  return set ? AssignAttributeValues(&local, std::span<const Arg>(values, 2)) : 1;
}

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kStapleT, local)) return CAttrConverter::Convert(keywordId, value, set);
  // The finisher is asked once, before the words.
  const bool onlyNone = set && AttrValueIn(set, 807, kZero);
  if (!onlyNone && lstrcmpiA(value, "TopLeft") == 0) {
    const Arg values[] = {774, 0, X, X};
    return set ? AssignAttributeValues(&local, values) : 1;
  }
  return ConvertPosition(*this, kStapleWords, onlyNone, keywordId, value, set, local);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (set && !GatherTargets(set, kPunchT, local)) return CAttrConverter::Convert(keywordId, value, set);
  const bool onlyNone = set && (AttrValueIn(set, 807, kZero) || AttrValueIn(set, 1058, kZero));
  return ConvertPosition(*this, kPunchWords, onlyNone, keywordId, value, set, local);
}

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  static constexpr LONG kFolioKinds[] = {4, 5, 7, kListEnd};
  static constexpr LONG kThreeFoldKinds[] = {2, 3, kListEnd};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto is = [&](DWORD id, std::span<const LONG> values) { return set && AttrValueIn(set, id, values); };
  auto write = [&](LONG selection, LONG bin) {
    const Arg values[] = {selection, bin};
    return set ? AssignAttributeValues(&local, values) : 1;
  };
  auto word = [&](const char* w) { return lstrcmpiA(value, w) == 0; };
  const bool notSpecified = word("NotSpecified");
  // The tray that folding or the mailbox print type already decides.
  if (is(794, kOne) && is(4097, kFolioKinds)) {
    if (notSpecified) return write(0, 21);
  } else if (is(793, kOne) && is(4097, kThreeFoldKinds)) {
    if (notSpecified) return write(0, 20);
  } else if (is(334, kThree)) {
    if (notSpecified) return write(0, 1);
  }
  // Finishing is asked only where the unspecified bin needs it.
  auto finishing = [&] { return !is(326, kZero) || !is(331, kZero) || !is(4121, kZero); };
  const bool noFinisher = is(807, kZero), noStacker = is(823, kZero);
  if (noFinisher && !noStacker) {
    if (notSpecified) return write(0, 28);
    if (word("Stacker")) return write(18, 27);
  } else if (!noFinisher && noStacker) {
    if (notSpecified) return write(0, finishing() ? 12 : 23);
    if (word("HighCapacityStacker")) return write(1, 12);
  } else {
    if (notSpecified) return write(0, is(497, kOne) || !is(344, kZero) ? 23 : finishing() ? 12 : 28);
    if (word("OutputTray")) return write(14, 23);
    if (word("HighCapacityStacker")) return write(1, 12);
    if (word("Stacker")) return write(18, 27);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_TrimmingSize::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4125};
  // The target is looked up once; the amount is written through it.
  CAttrSet local(false);
  if (keywordId != 1413 || !value || !set || !GatherTargets(set, kTargets, local) || !AttrValueIn(set, 828, kOne))
    return CAttrConverter::Convert(keywordId, value, set);
  LONG entered = 0, size = 0;
  CDrvQvBase* object = OwnerObject(owner_);
  // A number past 32 bits is no width.
  if (!object || !ReadNumber(value, &entered) ||
      !object->ClampTrimmingSizeForConverter(kTrimmingMax, kTrimmingMin, kTrimmingDefault, &entered, &size,
                                             CDrvQvBase::TrimmingWidth::kSigned16))
    return CAttrConverter::Convert(keywordId, value, set);
  const Arg values[] = {size};
  return AssignAttributeValues(&local, values);
}

int AC_UseSaddleStapler::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1165 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kSaddleStaplerT, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg stapler, Arg folding, Arg direction) {
    const Arg v[] = {stapler, folding, direction};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "No") == 0) return write(0, AttrValueIn(set, 4112, kZero) ? Arg(kAnyValue) : Arg(0), kAnyValue);
  if (!GateHolds(set, kBookletTray)) return CAttrConverter::Convert(keywordId, value, set);
  if (lstrcmpiA(value, "Yes") == 0) return write(2, 7, 1);
  if (lstrcmpiA(value, "Fold") == 0) return write(1, 5, 1);
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace quorvel
