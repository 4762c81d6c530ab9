// The hand-written converters and device-option converters of CQvDdmDorvelMainte and its variant.
#include <optional>

#include "platform/win/winbase.h"
#include "settingslib/models/dorvel/dorvel_mainte_print.h"
#include "settingslib/models/dorvel/dorvel_mainte_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/value_kit.h"

namespace dorvel::mainte {

using value_tests::Is;
using words::kOne;
using words::kZero;

namespace {
inline constexpr LONG kOneOrThree[] = {1, 3, kListEnd};
inline constexpr LONG kSaddle[] = {11, kListEnd};
inline constexpr LONG kFolioMulti[] = {5, kListEnd};
inline constexpr LONG kOneOrThreeRom[] = {1, 3, kListEnd};
inline constexpr LONG kOneOrFourRom[] = {1, 4, kListEnd};
bool Word(const char* value, const char* word) { return lstrcmpiA(value, word) == 0; }
}  // namespace

int AC_UseSaddleStapler::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4112, 320, 326, 4097};
  if (keywordId != 1165 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg saddle, Arg staple, Arg code, Arg folding) {
    const Arg v[] = {saddle, staple, code, folding};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  const auto bookletTray = [&] { return AttrValueIn(set, 794, kOne); };
  if (Word(value, "No"))
    return AttrValueIn(set, 4112, kZero) ? write(0, kAnyValue, kAnyValue, kAnyValue) : write(0, 0, 0, 0);
  if (Word(value, "Yes") && bookletTray()) return write(2, 11, 0x0808, 5);
  if (Word(value, "Fold") && bookletTray() && GateHolds(set, foldRoms_)) return write(1, 0, 0, 5);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Folding::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4097, 4112, 320, 326};
  if (keywordId != 1172 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg folding, Arg saddle, Arg staple, Arg code) {
    const Arg v[] = {folding, saddle, staple, code};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  const auto bookletTray = [&] { return AttrValueIn(set, 794, kOne); };
  if (Word(value, "FoldingNone"))
    return AttrValueIn(set, 4097, kFolioMulti) ? write(0, 0, 0, 0) : write(0, 0, kAnyValue, kAnyValue);
  if (Word(value, "FoldingFolio") && bookletTray()) return write(4, 0, kAnyValue, kAnyValue);
  if (Word(value, "FoldingFolioMulti") && bookletTray()) {
    // The staple position read once for both cases.
    const std::optional<LONG> staple = value_tests::IntIn(set, 320);
    if (staple == 11) return write(5, kAnyValue, kAnyValue, kAnyValue);
    if (GateHolds(set, foldRoms_)) return write(5, staple == 0 ? 1 : kAnyValue, kAnyValue, kAnyValue);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {320, 326, 342, 7, 4097, 4112};
  if (keywordId != 1006 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg position, Arg code, Arg mixed, Arg orientation, Arg folding, Arg saddle) {
    const Arg v[] = {position, code, mixed, orientation, folding, saddle};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (Word(value, "None")) {
    const Arg unfold = AttrValueIn(set, 320, kSaddle) ? 0 : kAnyValue;
    return write(0, 0, 0, kAnyValue, unfold, unfold);
  }
  if (AttrValueIn(set, 807, kOneOrThree)) {
    // The sheet (the orientation, then the pages) only as the word's code needs it.
    const finishing::PositionChoice p = finishing::ChoosePositionAsItNeeds(value, finishing::kStaplePositions, set,
                                                                           finishing::SheetReads::OrientationFirst);
    if (p.matched) return write(p.number, p.code, 0, p.orientation, kAnyValue, kAnyValue);
    if (Word(value, "MixSize")) return write(9, 0x0606, 1, kAnyValue, kAnyValue, kAnyValue);
    if (Word(value, "MixSize2")) return write(10, 0x0707, 1, kAnyValue, kAnyValue, kAnyValue);
  }
  if (Word(value, "SaddleStich") && AttrValueIn(set, 794, kOne)) return write(11, 0x0808, 0, kAnyValue, 5, 2);
  return CAttrConverter::Convert(keywordId, value, set);
}

int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a word is written through them.
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto write = [&](Arg destination, Arg bin) {
    const Arg v[] = {destination, bin};
    return set ? AssignAttributeValues(&local, v) : 1;
  };
  if (Word(value, "NotSpecified")) {
    // The finisher type read once, then the bin by its table, row by row.
    const std::optional<LONG> finisher = value_tests::IntIn(set, 807);
    LONG bin = 1;
    if (finisher == 1) {
      // Each row asks the offset catch tray for itself.
      if (AttrValueIn(set, 770, kOne))
        bin = AttrValueIn(set, 320, kZero) ? 1 : 12;
      else if (!AttrValueIn(set, 770, kOne))
        bin = AttrValueIn(set, 320, kZero) && !AttrValueIn(set, 331, kOne) ? 1 : 12;
    } else if (finisher == 3) {
      const bool booklet =
          AttrValueIn(set, 794, kOne) && (AttrValueIn(set, 320, kSaddle) || !AttrValueIn(set, 4097, kZero));
      bin = booklet ? 21 : (AttrValueIn(set, 320, kZero) ? 23 : 12);
    }
    return write(0, bin);
  }
  if (Word(value, "HighCapacityStacker") && AttrValueIn(set, 807, kOneOrThree)) return write(1, 12);
  if (Word(value, "FaceUpTray") && AttrValueIn(set, 780, kOne)) return write(2, 15);
  return CAttrConverter::Convert(keywordId, value, set);
}

int DEVAC_ROMVERSION::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4097, 4112};
  // The controller version first; then the targets, and the staple and folding through them.
  value_tests::Targets targets(set, kTargets, value_tests::GateAt::BeforeTheTargets,
                               [set] { return AttrValueIn(set, 1029, kOneOrThreeRom); });
  if (targets && !Is(set, 320, 11) && Is(set, 4097, 5)) targets.Write({0, 0});
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 326, 4112, 4097};
  value_tests::Targets targets(set, kTargets, value_tests::GateAt::BeforeTheTargets,
                               [set] { return Is(set, 794, 0); });
  if (!targets) return 1;
  if (Is(set, 320, 11)) targets.Write({23, 0, 0, 0, 0});
  // The folding as it now stands.
  if (!Is(set, 4097, 0)) targets.Write({23, kAnyValue, kAnyValue, 0, 0});
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  if (!set) return 1;
  // The finisher type read once for its cases; each case's targets looked up once, each change written
  // through them.
  constexpr Arg _ = kAnyValue;
  const std::optional<LONG> kind = value_tests::IntIn(set, 807);
  if (kind == 0) {
    static constexpr DWORD kTargets[] = {266, 320, 326, 341, 344, 444};
    value_tests::Targets targets(set, kTargets);
    if (!targets) return 1;
    const LONG bin = GetAttrInt(set, 266);
    if (bin == 12 || bin == 23) targets.Write({1, _, _, _, _, _});
    if (Is(set, 444, 1)) targets.Write({_, _, _, _, _, 0});
    targets.Write({_, 0, 0, 0, 0, _});
  } else if (kind == 1) {
    static constexpr DWORD kTargets[] = {266, 341, 344};
    value_tests::Targets targets(set, kTargets);
    if (!targets) return 1;
    if (Is(set, 266, 23)) targets.Write({1, _, _});
    targets.Write({_, 0, 0});
  }
  return 1;
}

int DEVAC_ROMVERSION_Variant::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4097, 4112, 334, 390};
  // The targets are looked up before the controller version is read; each change is written on its own.
  value_tests::Targets targets(set, kTargets);
  if (!targets) return 1;
  constexpr Arg _ = kAnyValue;
  if (!Is(set, 1029, 3) && !Is(set, 320, 11) && Is(set, 4097, 5)) targets.Write({0, 0, _, _});
  if (!AttrValueIn(set, 1029, kOneOrFourRom)) return 1;
  if (Is(set, 334, 3)) targets.Write({_, _, 0, _});
  if (Is(set, 390, 3)) targets.Write({_, _, _, 0});
  return 1;
}

}  // namespace dorvel::mainte
