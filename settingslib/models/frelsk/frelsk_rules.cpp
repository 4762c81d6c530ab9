// The hooks of CQvDdmFrelsk_a's rules and its device-option converters.
#include "settingslib/models/frelsk/frelsk_rules.h"

#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"

// Supplies the code that the constraint tables refer to, and the converters that bring print
// settings in line with missing device options. The two LO_ members look up a class whose bits
// decide the flagged double-staple rows, and the predicates choose whether a rule's row group
// applies. Each converter tests its option first, then writes corrections through one target
// lookup and returns 1 either way.
int CQvDdmFrelsk_a::LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION(CAttrSet* set,
                                                                   std::unique_ptr<CConstraintRule> scratch, int,
                                                                   int, int) {
  return EvaluateFact(std::move(scratch), set, frelsk::kSizeClass);
}

int CQvDdmFrelsk_a::LO_CSR_INPUTBIN_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  // Class 3 satisfies both flags, so either orientation passes; the large trays give 1, flag 0
  // only.
  return EvaluateFact(std::move(scratch), set, frelsk::kSourceClass);
}

namespace frelsk {

bool On9xFamily(CMemberLists& owner, CAttrSet&) { return Is9xFamilyOwner(owner); }

// A text that is empty, absent or not a text.
bool BoxNumberEmpty(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 435) <= 0; }
bool DocumentNameEmpty(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 347) <= 0; }

// The device corrections: the condition first, then the targets looked up once, then each assignment in
// order through them.
using value_tests::GateAt;
using value_tests::Targets;
// Leaves the target in that position unwritten: {1, _} sets 16 and skips 321.
constexpr Arg _ = kAnyValue;

int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  Targets targets(set, kTargets, GateAt::BeforeTheTargets, [set] { return Is(set, 775, 0) && !Is(set, 16, 1); });
  if (!targets) return 1;
  targets.Write({1, _});
  if (Is(set, 321, 2)) targets.Write({_, 0});
  return 1;
}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  Targets targets(set, kTargets, GateAt::BeforeTheTargets, [set] { return Is(set, 771, 0); });
  if (targets) targets.Write({0});
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 326, 341, 344, 444};
  Targets targets(set, kTargets, GateAt::BeforeTheTargets, [set] { return Is(set, 773, 0); });
  if (!targets) return 1;
  // Only bin 12 moves to 1; bin 15 stays, since it depends on the side tray.
  if (Is(set, 266, 12)) targets.Write({1, _, _, _, _, _});
  if (Is(set, 444, 1)) targets.Write({_, _, _, _, _, 0});
  // These four are cleared whatever they held.
  targets.Write({_, 0, 0, 0, 0, _});
  return 1;
}

int DEVAC_SideTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  Targets targets(set, kTargets, GateAt::BeforeTheTargets, [set] { return Is(set, 780, 0); });
  // Values follow kTargets' order, so 444 becomes 0 and 266 becomes 1.
  if (targets && Is(set, 266, 15)) targets.Write({0, 1});
  return 1;
}

}  // namespace frelsk
