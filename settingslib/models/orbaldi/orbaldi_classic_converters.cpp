// The hand-written converters of CQvDdmOrbaldi: staple, punch and folding.
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/models/orbaldi/orbaldi_classic_print.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/value_kit.h"

namespace orbaldi_classic {
namespace {

inline constexpr LONG kSaddle[] = {11, kListEnd};
inline constexpr LONG kFive[] = {5, kListEnd};
inline constexpr LONG kPunchFinishers[] = {3, 7, kListEnd};

using finishing::ChoosePositionAsItNeeds;
using finishing::PositionChoice;
// The sheet is turned by the orientation, then the pages per sheet, read in that order.
constexpr auto kOrientationFirst = finishing::SheetReads::OrientationFirst;

}  // namespace

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {320, 326, 342, 7, 4097, 4112};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg choice, Arg pair, Arg mixed, Arg orientation, Arg folding, Arg finishing) {
    const Arg v[] = {choice, pair, mixed, orientation, folding, finishing};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "None") == 0) {
    // Leaving saddle stitching also leaves its fold.
    const Arg fold = AttrValueIn(set, 320, kSaddle) ? Arg(0) : Arg(kAnyValue);
    return write(0, 0, 0, kAnyValue, fold, fold);
  }
  if (lstrcmpiA(value, "SaddleStich") == 0) {
    if (!AttrValueIn(set, 794, kOne)) return CAttrConverter::Convert(keywordId, value, set);
    return write(11, 0x0808, 0, kAnyValue, 5, 2);
  }
  // A word the converter does not list asks nothing.
  if (lstrcmpiA(value, "MixSize") != 0 && lstrcmpiA(value, "MixSize2") != 0 &&
      !finishing::ChoosePosition(value, finishing::kStaplePositions, false, false).matched)
    return CAttrConverter::Convert(keywordId, value, set);
  // The finisher is read once: none takes no position, kind 10 no double position.
  const CAttrValue* finisher = FindAttr(set, 807);
  const bool isInt = finisher && finisher->GetType() == kAttrInt;
  const LONG kind = isInt ? static_cast<const CAttrIntValue*>(finisher)->GetValue() : -1;
  if (isInt && kind == 0) return CAttrConverter::Convert(keywordId, value, set);
  if (lstrcmpiA(value, "MixSize") == 0) return write(9, 0x0606, 1, kAnyValue, kAnyValue, kAnyValue);
  const bool doubles = !(isInt && kind == 10);
  // The sheet is read once for the corners and the double positions, as the word needs.
  const std::span<const finishing::Position> positions =
      doubles ? std::span<const finishing::Position>(finishing::kStaplePositions) : finishing::kStapleCorners;
  if (const PositionChoice c = ChoosePositionAsItNeeds(value, positions, set, kOrientationFirst); c.matched)
    return write(c.number, c.code, 0, c.orientation, kAnyValue, kAnyValue);
  if (doubles && lstrcmpiA(value, "MixSize2") == 0) return write(10, 0x0707, 1, kAnyValue, kAnyValue, kAnyValue);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Punch::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {341, 344, 343, 7};
  if (keywordId != 1042 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg choice, Arg pair, Arg mixed, Arg orientation) {
    const Arg v[] = {choice, pair, mixed, orientation};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "None") == 0) return write(0, 0, 0, kAnyValue);
  // A word the converter does not list asks nothing; an absent punch unit counts as one.
  if (lstrcmpiA(value, "MixSize") != 0 &&
      !finishing::ChoosePosition(value, finishing::kPunchPositions, false, false).matched)
    return CAttrConverter::Convert(keywordId, value, set);
  if (!AttrValueIn(set, 807, kPunchFinishers) || AttrValueIn(set, 1058, kZero))
    return CAttrConverter::Convert(keywordId, value, set);
  if (lstrcmpiA(value, "MixSize") == 0) return write(5, 0x0606, 1, kAnyValue);
  if (const PositionChoice c = ChoosePositionAsItNeeds(value, finishing::kPunchPositions, set, kOrientationFirst);
      c.matched)
    return write(c.number, c.code, 0, c.orientation);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_UseSaddleStapler::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4112, 320, 326, 4097};
  if (keywordId != 1165 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg finishing, Arg choice, Arg pair, Arg folding) {
    const Arg v[] = {finishing, choice, pair, folding};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "No") == 0) {
    // Leaving saddle finishing also leaves its staple and fold.
    const Arg rest = AttrValueIn(set, 4112, kZero) ? Arg(kAnyValue) : Arg(0);
    return write(0, rest, rest, rest);
  }
  const bool yes = lstrcmpiA(value, "Yes") == 0;
  if ((!yes && lstrcmpiA(value, "Fold") != 0) || !AttrValueIn(set, 794, kOne))
    return CAttrConverter::Convert(keywordId, value, set);
  return yes ? write(2, 11, 0x0808, 5) : write(1, 0, 0, 5);
}

int AC_Folding::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4097, 4112, 320, 326};
  if (keywordId != 1172 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg folding, Arg finishing, Arg choice, Arg pair) {
    const Arg v[] = {folding, finishing, choice, pair};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (lstrcmpiA(value, "FoldingNone") == 0) {
    // Leaving the booklet fold also leaves its staple.
    const Arg staple = AttrValueIn(set, 4097, kFive) ? Arg(0) : Arg(kAnyValue);
    return write(0, 0, staple, staple);
  }
  const bool multi = lstrcmpiA(value, "FoldingFolioMulti") == 0;
  if ((!multi && lstrcmpiA(value, "FoldingFolio") != 0) || !AttrValueIn(set, 794, kOne))
    return CAttrConverter::Convert(keywordId, value, set);
  if (!multi) return write(4, 0, kAnyValue, kAnyValue);
  return write(5, AttrValueIn(set, 320, kZero) ? Arg(1) : Arg(kAnyValue), kAnyValue, kAnyValue);
}

LONG AC_OutputSelection::Bin(CAttrSet* set) {
  // The step for a finisher of neither kind 3 nor 7 asks the kind once more.
  static constexpr FinisherKindStepItems kSteps{.lastStepAsksTheKind = true};
  return FinisherKindStepsBin(set, kSteps);
}

int AC_OutputSelection::ConvertOther(LONG keywordId, const char* value, CAttrSet* set) {
  return others_.Convert(keywordId, value, set);
}

int DEVAC_AFinisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {8, 262, 327, 388};
  static constexpr LONG kEnvelopesAndCards[] = {43, 82, 278, 279, 73, 30, 28, 20, 27, 37, kListEnd};
  static constexpr LONG kSuperThick3[] = {84, 85, kListEnd};
  static constexpr LONG kTen[] = {10, kListEnd};
  // The targets first, then the finisher of kind 10 with no output selection.
  value_tests::Targets t(set, kTargets);
  if (!t || !AttrValueIn(set, 807, kTen) || !AttrValueIn(set, 444, kZero)) return 1;
  // Each step tests the set as the steps before left it: the paper size's step clears the paper type, so the
  // output size's step then no longer applies.
  if (AttrValueIn(set, 8, kEnvelopesAndCards) && AttrValueIn(set, 388, kSuperThick3))
    t.WriteAt({{0, 9}, {2, 8}, {3, 0}});
  if (AttrValueIn(set, 262, kEnvelopesAndCards) && AttrValueIn(set, 388, kSuperThick3))
    t.WriteAt({{1, words::kSameAsPaperSize}, {3, 0}});
  if (AttrValueIn(set, 388, kSuperThick3)) t.WriteAt({{3, 0}});
  return 1;
}

}  // namespace orbaldi_classic
