/*
 * Matches a staple or punch word against a position table, picks an output bin when none was
 * specified, and moves short papers of finisher 3 to output bin 1. ChoosePosition works from plain
 * arguments alone; two wrappers fetch the orientation and pages per sheet from the set for it, one
 * before any matching and the other only once the word's form is known. These choices are returned
 * and leave the set as it was, while ShortPapersToBin1 writes item 266 itself.
 */
#include "settingslib/rules/finishing_kit.h"

#include <string>

#include "platform/win/winbase.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"

namespace finishing {
namespace {

bool IsWord(const char* value, const std::string& word) { return lstrcmpiA(value, word.c_str()) == 0; }

}  // namespace

PositionChoice ChoosePosition(const char* value, std::span<const Position> positions, bool landscape,
                              bool turnedPages, const char* suffix, LONG offset, NamedForms forms) {
  if (!value) return {0, kAnyValue, false};
  const LONG portCode = turnedPages ? 1 : 0;  // index of the PORT form's code: 0 portrait, 1 landscape
  for (const Position& p : positions) {
    // Index 0 is the portrait code and 1 the landscape code. UpperLeft on a landscape sheet with
    // unturned pages takes index 1, 0x0203; with turned pages the two conditions cancel out and it
    // takes 0x0103.
    const LONG codes[] = {p.portrait + offset, p.landscape + offset};
    const std::string word = std::string(p.word) + suffix;
    if (IsWord(value, word)) return {codes[landscape == turnedPages ? 0 : 1], kAnyValue, true, p.number};
    if (!p.turned) continue;
    if (IsWord(value, word + "LAND"))
      return {codes[forms == NamedForms::PortraitCode ? portCode : 1 - portCode], 2, true, p.number};
    if (IsWord(value, word + "PORT")) return {codes[portCode], 1, true, p.number};
  }
  return {0, kAnyValue, false};
}

PositionChoice ChoosePositionOnSheet(const char* value, std::span<const Position> positions, const CAttrSet* set,
                                     NamedForms forms, SheetReads reads, const char* suffix, LONG offset) {
  static constexpr LONG kLandscape[] = {2, kListEnd};
  bool landscape = false, turned = false;
  if (reads == SheetReads::OrientationFirst) {
    landscape = AttrValueIn(set, 7, kLandscape);
    turned = TurnedPages(set, 295);
  } else {
    turned = TurnedPages(set, 295);
    landscape = AttrValueIn(set, 7, kLandscape);
  }
  return ChoosePosition(value, positions, landscape, turned, suffix, offset, forms);
}

PositionChoice ChoosePositionAsItNeeds(const char* value, std::span<const Position> positions, const CAttrSet* set,
                                       SheetReads reads, NamedForms forms, const char* suffix, LONG offset) {
  // This first pass only finds out whether the word matches and in which form, so the two false
  // arguments stand in for a sheet not yet read and the code it yields is dropped.
  const PositionChoice named = ChoosePosition(value, positions, false, false, suffix, offset, forms);
  if (!named.matched) return named;
  // A LAND or PORT form carries its own orientation, and its code does not depend on the landscape
  // argument, so passing false here cannot change the result.
  if (named.orientation.i != kAnyValue)
    return ChoosePosition(value, positions, false, TurnedPages(set, 295), suffix, offset, forms);
  return ChoosePositionOnSheet(value, positions, set, forms, reads, suffix, offset);
}

bool TurnedPages(const CAttrSet* set, DWORD pagesPerSheet) {
  static constexpr LONG kTurning[] = {2, 8, 32, kListEnd};
  return AttrValueIn(set, pagesPerSheet, kTurning);
}

LONG UnspecifiedOutputBin(const CAttrSet* set, std::initializer_list<LONG> stacking,
                          std::initializer_list<LONG> plain) {
  using value_tests::Is;
  using value_tests::IsAny;
  if (IsAny(set, 807, stacking)) return 12;
  if (IsAny(set, 807, plain)) return Is(set, 326, 0) && Is(set, 344, 0) && Is(set, 4097, 0) ? 24 : 12;
  if (Is(set, 807, 16)) {
    // The order of these tests is the priority: the booklet case beats staples, and staples beat
    // punching and folding.
    if (Is(set, 794, 1) && !Is(set, 4112, 0)) return 21;
    if (!Is(set, 326, 0)) return 12;
    if (!Is(set, 344, 0) || Is(set, 4097, 6)) return 23;
    if (IsAny(set, 4097, {2, 3})) return 20;
    return 24;
  }
  return Is(set, 798, 1) ? 26 : 1;
}

void ShortPapersToBin1(CQvDdmBase& o) {
  constexpr LONG kSra3 = 261, kShortLongEdge = 1400;
  // All four items are read before anything is decided.
  int finisher = 0, bin = 0, paper = 0, output = 0;
  const bool hasFinisher = o.GetData(&finisher, 807) != 0;
  const bool hasBin = o.GetData(&bin, 266) != 0;
  const bool hasPaper = o.GetData(&paper, 8) != 0;
  const bool hasOutput = o.GetData(&output, 262) != 0;
  if (!hasFinisher || finisher != 3) return;
  if (!hasBin || (bin != 1 && bin != 23 && bin != 28)) return;
  if (!hasOutput) return;
  if (output == words::kSameAsPaperSize || output == 0) {
    if (!hasPaper) return;
    output = paper;
  }
  if (output == kSra3) {
    o.SetData(1, 266);
    return;
  }
  const int k = UserSizeIndex(output);
  // A negative index means the size is not a user paper, and such sizes keep their bin.
  if (k < 0) return;
  WORD longEdge = 0, shortEdge = 0;
  // An extent that cannot be read counts as a long edge of 0, so that paper goes to bin 1 as well.
  // The limit is in tenths of a millimetre: 1399 moves, 1400 stays.
  if (!o.GetUserFormExtent(k + 1, &longEdge, &shortEdge)) longEdge = 0;
  if (longEdge < kShortLongEdge) o.SetData(1, 266);
}

}  // namespace finishing
