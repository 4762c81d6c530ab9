// CQvDdmQuessa: the pre-checks of its rules and the device-option converters.
#include "settingslib/models/quessa/quessa_rules.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"

namespace quessa {
namespace {

using value_tests::OneOf;
using value_tests::Is;

}  // namespace

int OhpSheetsOff(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}

int PaperTypeBySize(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = EffectiveOutputSize(&set);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {43, 82, 73, 272, 20, 37, 27, 28}))
    *result = OneOf(type, {1, 2}) ? A : P;
  else
    *result = type == 3 && OneOf(size, {307, 308, 311}) ? P : A;
  return 1;
}

int OhpPaperTypeRows(CMemberLists&, CAttrSet& set) {
  const bool paperOhp = GetAttrInt(&set, 388) == 3, apsOhp = GetAttrInt(&set, 4102) == 3;
  if (!apsOhp) return paperOhp ? 1 : 0;
  return paperOhp ? -1 : 2;
}

int DEVAC_RAMDisk::Convert(LONG, const char*, CAttrSet* set) { return talmeq::DiskStep(set, 1429, {0}, 1); }

int DEVAC_Memory::Convert(LONG, const char*, CAttrSet* set) { return talmeq::MemoryStep(set, false); }

}  // namespace quessa
