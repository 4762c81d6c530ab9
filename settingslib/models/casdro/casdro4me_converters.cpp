// The hand-written members of CQvDdmCasdro4Me: the paper size's steps before the word, the hooks of its rules
// and its device-option converters.
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/models/casdro/casdro4me_print.h"
#include "settingslib/models/casdro/casdro4me_rules.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/owner_kit.h"
#include "settingslib/rules/value_kit.h"

namespace casdro {

using value_tests::Is;
using value_tests::IsAny;
using value_tests::OneOf;

int AC_PaperSize::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1041 || !set || !value) return CTableConverter::Convert(keywordId, value, set);
  // The targets are looked up once; a set without every target is refused untouched.
  CAttrSet targets(false);
  if (!GatherInto(set, targets)) return CAttrConverter::Convert(keywordId, value, set);
  if (Is(set, 8232, 0) && Is(set, 498, 1)) {
    const Arg cleared[] = {kAnyValue, kAnyValue, kAnyValue, kAnyValue, 0};
    AssignAttributeValues(&targets, cleared);
  }
  if (IsAny(set, 8, {307, 308})) {
    const Arg plain[] = {kAnyValue, kAnyValue, 0, 514, kAnyValue};
    AssignAttributeValues(&targets, plain);
  }
  return ConvertGathered(keywordId, value, set, targets);
}

int ThickPaperForEnvelopes(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(&set);
  const LONG type = GetAttrInt(&set, GetAttrInt(&set, 265) == 4 ? 388 : 4102);
  return value_tests::Decide(result, !OneOf(size, {272, 73}) || type == 1 || type == 2 ? A : P);
}

int AnyMemoryOnModel4109(CMemberLists& owner, CAttrSet&, int* result) {
  if (!OwnerDriverIdIn(owner, {4109})) return 0;
  return value_tests::Decide(result, A);
}

int DEVAC_HDDRAMDisk::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {334};
  // The print type looked up first, then the disks, then its "Yes" or "SamplePrint".
  value_tests::Targets targets(set, kTargets);
  if (targets && Is(set, 771, 0) && Is(set, 1429, 0) && IsAny(set, 334, {1, 2})) targets.Write({0});
  return 1;
}

}  // namespace casdro
