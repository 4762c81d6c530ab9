// The hand-written converters of CQvDdmOrbaldiP: paper size with its layout resets, staple and punch positions
// and the device-option corrections.
#include <optional>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/models/orbaldi2/orbaldip_print.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/value_kit.h"

namespace orbaldip {

using finishing::PositionChoice;

using value_tests::Is;
using value_tests::IsAny;

namespace {

constexpr LONG kAny = kAnyValue;

}  // namespace

int AC_PaperSize::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1041 || !set || !value) return CTableConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (!GatherInto(set, local)) return CAttrConverter::Convert(keywordId, value, set);
  if (GetAttrInt(set, 498) == 1) {
    const Arg rotationCleared[] = {kAny, kAny, kAny, kAny, 0};
    AssignAttributeValues(&local, rotationCleared);
  }
  if (value_tests::OneOf(GetAttrInt(set, 8), kLayoutResetSizes)) {
    const Arg layoutReset[] = {kAny, kAny, 0, 514, kAny};
    AssignAttributeValues(&local, layoutReset);
  }
  return ConvertGathered(keywordId, value, set, local);
}

namespace {

// The output selection's conditions, in the order its words name them.
constexpr DWORD kSelectionConditions[] = {807, 326, 344, 794, 4112, 798, 780};

// The finisher (807) and the pages per sheet (295) read once; without a set, none.
struct FinishingReads {
  explicit FinishingReads(CAttrSet* set) : items(set) {
    if (!set) return;
    items.Ask(807);
    items.Ask(295);
    asked = items.asked();
  }
  CAskedItems items;
  const CAttrSet* asked = nullptr;
};

// A position word's code: the LAND and PORT forms name the orientation; a plain word reads it (7) at the word.
// The pages per sheet come from the reads before the words.
PositionChoice ChoosePositionFromReads(const char* value, std::span<const finishing::Position> positions,
                                       const CAttrSet* set, const CAttrSet* asked) {
  const PositionChoice named = finishing::ChoosePosition(value, positions, false, false);
  if (!named.matched) return named;
  const bool turnedPages = finishing::TurnedPages(asked, 295);
  const bool landscape = named.orientation.i == kAnyValue && Is(set, 7, 2);
  return finishing::ChoosePosition(value, positions, landscape, turnedPages);
}

}  // namespace

AC_OutputSelection::AC_OutputSelection(CMemberLists& owner)
    : orbaldi::COrbaldiOutputSelection(owner, kSelectionChoice, {false, false}) {
  for (const ConverterChoice& c : kSelectionChoices) tables_.push_back(std::make_unique<CTableConverter>(owner, *c.table));
}

LONG AC_OutputSelection::Bin(CAttrSet* set) {
  if (!set) return orbaldi::COrbaldiOutputSelection::Bin(set);
  CAskedItems items(set);
  for (DWORD id : kSelectionConditions) items.Ask(id);
  return orbaldi::COrbaldiOutputSelection::Bin(items.asked());
}

int AC_OutputSelection::ConvertOther(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1168 || !set || !value) return orbaldi::COrbaldiOutputSelection::ConvertOther(keywordId, value, set);
  CAttrSet local(false);
  if (!tables_.front()->GatherInto(set, local)) return CAttrConverter::Convert(keywordId, value, set);
  CAskedItems items(set);
  for (DWORD id : kSelectionConditions) items.Ask(id);
  CAttrSet* asked = items.asked();
  for (size_t i = 0; i < tables_.size(); ++i) {
    bool gatesHold = true;
    for (const ConvGate& g : kSelectionChoices[i].table->gates) gatesHold = gatesHold && GateHolds(asked, g);
    if (gatesHold) return tables_[i]->ConvertGathered(keywordId, value, asked, local);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {326, 342, 7, 4097};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  const FinishingReads reads(set);
  auto write = [&](Arg position, Arg mixed, Arg orientation) {
    const Arg v[] = {position, mixed, orientation, kAny};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, kAny);
  if (Is(reads.asked, 807, 0)) return CAttrConverter::Convert(keywordId, value, set);
  if (lstrcmpiA(value, "TopLeft") == 0) return write(774, 0, kAny);
  if (lstrcmpiA(value, "MixSize") == 0) return write(1542, 1, kAny);
  if (lstrcmpiA(value, "MixSize2") == 0) return write(1799, 1, kAny);
  if (const PositionChoice c = ChoosePositionFromReads(value, finishing::kStaplePositions, set, reads.asked);
      c.matched)
    return write(c.code, 0, c.orientation);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {344, 343, 7};
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  const FinishingReads reads(set);
  auto write = [&](Arg position, Arg mixed, Arg orientation) {
    const Arg v[] = {position, mixed, orientation};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, kAny);
  if (!Is(reads.asked, 807, 3)) return CAttrConverter::Convert(keywordId, value, set);
  if (lstrcmpiA(value, "MixSize") == 0) return write(1542, 1, kAny);
  if (const PositionChoice c = ChoosePositionFromReads(value, finishing::kPunchPositions, set, reads.asked);
      c.matched)
    return write(c.code, 0, c.orientation);
  return CAttrConverter::Convert(keywordId, value, set);
}

int DEVAC_HDDtoPrintType::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  // The targets are looked up once; the correction is written through them.
  value_tests::Targets t(set, kTargets);
  if (t && Is(set, 771, 0) && Is(set, 1429, 0) && !Is(set, 334, 0)) t.Write({0});
  return 1;
}

int DEVAC_RAMDisk::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {803};
  value_tests::Targets t(set, kTargets);
  if (t && Is(set, 1429, 1) && Is(set, 803, 0)) t.Write({1});
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  // The finisher read once for its cases; each case looks its targets up before it tests them.
  const std::optional<LONG> kind = value_tests::IntIn(set, 807);
  if (kind == 0) {
    static constexpr DWORD kTargets[] = {266, 444, 326, 344};
    value_tests::Targets t(set, kTargets);
    if (!t) return 1;
    // The output bin, then the output selection, then the positions, each written on its own.
    if (IsAny(set, 266, {12, 23, 24})) t.Write({1, kAny, kAny, kAny});
    if (IsAny(set, 444, {14, 1})) t.Write({kAny, 0, kAny, kAny});
    t.Write({kAny, kAny, 0, 0});
  }
  if (kind == 7) {
    static constexpr DWORD kTargets[] = {266, 444, 344};
    value_tests::Targets t(set, kTargets);
    if (!t) return 1;
    if (Is(set, 266, 23)) t.Write({Is(set, 344, 0) ? 24 : 12, kAny, kAny});
    if (Is(set, 444, 14)) t.Write({kAny, 0, kAny});
    t.Write({kAny, kAny, 0});
  }
  return 1;
}

int DEVAC_Finisher2::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 327, 321, 296};
  value_tests::Targets t(set, kTargets);
  if (!t || !IsAny(set, 807, {7, 3})) return 1;
  // The paper size, then the output size, each reset written on its own.
  if (IsAny(set, 8, kLayoutResetSizes)) t.Write({9, kAny, 8, 0, 514});
  if (IsAny(set, 262, {311, 312})) t.Write({kAny, words::kSameAsPaperSize, kAny, kAny, kAny});
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445, 344};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  const LONG unit = GetAttrInt(set, 1058);
  const Arg values[] = {unit == 3 ? 2 : 0, unit == 3 || unit == 1 ? Arg(kAny) : Arg(0)};
  t.Write(values);
  return 1;
}

}  // namespace orbaldip
