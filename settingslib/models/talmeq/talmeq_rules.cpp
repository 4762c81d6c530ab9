// CQvDdmTalmeq: the paper types by printed size and the device-option converters.
#include "settingslib/models/talmeq/talmeq_rules.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"

namespace talmeq {
namespace {

using value_tests::OneOf;
using value_tests::Is;
using value_tests::Targets;

// Writes two values to the two gathered targets.
void Assign2(CAttrSet& local, Arg first, Arg second) {
  const Arg values[] = {first, second};
  AssignAttributeValues(&local, values);
}

// Envelopes, postcards and (with `longPapers`) the long papers of the printed size on their paper types.
bool PaperTypeFits(const CAttrSet& set, bool longPapers) {
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {20, 27, 28, 31, 37, 73, 269, 271, 272})) return OneOf(type, {1, 2, 7, 8, 26, 86});
  if (OneOf(size, {43, 82})) return OneOf(type, {1, 2, 7, 8, 18, 19});
  if (longPapers && size >= 307 && size <= 312) return OneOf(type, {1, 7});
  return true;
}

}  // namespace

int PaperTypeBySize(CMemberLists&, CAttrSet& set, int* result) {
  *result = PaperTypeFits(set, true) ? A : P;
  return 1;
}

int PaperTypeBySizeWithoutLong(CMemberLists&, CAttrSet& set, int* result) {
  *result = PaperTypeFits(set, false) ? A : P;
  return 1;
}

int DEVAC_DuplexUnit::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {16, 321};
  Targets t(set, kTargets);
  if (!set || !t || !Is(set, 775, 0) || Is(set, 16, 1)) return 1;
  // One-sided first; a booklet then ends on its own.
  t.WriteAt({{0, 1}});
  if (Is(set, 321, 2)) t.WriteAt({{1, 0}});
  return 1;
}

int MemoryStep(CAttrSet* set, bool middleTakesNoRamDisk) {
  static constexpr DWORD kTargets[] = {771, 1429};
  CAttrSet local(false);
  if (!set || !GatherTargets(set, kTargets, local)) return 1;
  if (Is(set, 803, 0)) {
    if (Is(set, 771, 1)) Assign2(local, 0, X);
    if (Is(set, 1429, 1)) Assign2(local, X, 0);
  }
  if (middleTakesNoRamDisk && Is(set, 803, 1) && Is(set, 1429, 1)) Assign2(local, X, 0);
  return 1;
}

int DEVAC_Memory::Convert(LONG, const char*, CAttrSet* set) { return MemoryStep(set, true); }

int DiskStep(CAttrSet* set, DWORD disk, std::initializer_list<LONG> memories, LONG memory) {
  static constexpr DWORD kTargets[] = {334, 803};
  CAttrSet local(false);
  if (!set || !GatherTargets(set, kTargets, local)) return 1;
  if (Is(set, 771, 0) && Is(set, 1429, 0) && !Is(set, 334, 0))
    Assign2(local, 0, X);
  if (Is(set, disk, 1) && AttrValueIn(set, 803, std::span<const LONG>(memories.begin(), memories.size())))
    Assign2(local, X, memory);
  return 1;
}

int DEVAC_HDD::Convert(LONG, const char*, CAttrSet* set) { return DiskStep(set, 771, {0}, 1); }

int DEVAC_RAMDisk::Convert(LONG, const char*, CAttrSet* set) { return DiskStep(set, 1429, {0, 1}, 2); }

}  // namespace talmeq
