// The hooks of CQvDdmFrelsk_a's rules and its device-option converters.
#include "settingslib/models/frelsk/frelsk_rules.h"

#include "settingslib/rules/converter_kit.h"

int CQvDdmFrelsk_a::LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION(CAttrSet* set,
                                                                   std::unique_ptr<CConstraintRule> scratch, int,
                                                                   int, int) {
  return EvaluateFact(std::move(scratch), set, frelsk::kSizeClass);
}

int CQvDdmFrelsk_a::LO_CSR_INPUTBIN_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  return EvaluateFact(std::move(scratch), set, frelsk::kSourceClass);
}

namespace frelsk {

bool On9xFamily(CMemberLists& owner, CAttrSet&) { return Is9xFamilyOwner(owner); }

// A text that is empty, absent or not a text.
bool BoxNumberEmpty(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 435) <= 0; }
bool DocumentNameEmpty(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 347) <= 0; }

int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  if (!Is(set, 775, 0) || Is(set, 16, 1)) return 1;
  const Arg values[] = {1, Is(set, 321, 2) ? 0 : kAnyValue};
  return Correct(set, kTargets, values);
}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  if (!Is(set, 771, 0)) return 1;
  const Arg values[] = {0};
  return Correct(set, kTargets, values);
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 326, 341, 344, 444};
  if (!Is(set, 773, 0)) return 1;
  const Arg values[] = {Is(set, 266, 12) ? 1 : kAnyValue, 0, 0, 0, 0, Is(set, 444, 1) ? 0 : kAnyValue};
  return Correct(set, kTargets, values);
}

int DEVAC_SideTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {444, 266};
  if (!Is(set, 780, 0) || !Is(set, 266, 15)) return 1;
  const Arg values[] = {0, 1};
  return Correct(set, kTargets, values);
}

}  // namespace frelsk
