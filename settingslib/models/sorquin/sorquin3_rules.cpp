// The rules of CQvDdmSorquinIII that read their items themselves: an absent item reads as -1.
#include "settingslib/models/sorquin/sorquin3_rules.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace sorquin3 {

using value_tests::Decide;
using value_tests::OneOf;

int TabTray(CMemberLists&, CAttrSet& set, int* result) {
  const LONG tray = GetAttrInt(&set, 265);
  const bool allowed = GetAttrInt(&set, 4120) == 0 || OneOf(tray, {1, 3, 4, 7});
  return Decide(result, allowed ? A : P);
}

int TabPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG tray = GetAttrInt(&set, 265);
  // The type is read from a different item for tray 5 than for other sources, so the tray must be
  // known first.
  const LONG type = GetAttrInt(&set, tray == words::kTray5 ? 388 : 4102);
  // With 4120 = 2 and tray 7, type 54 gives A and type 1 gives P; tray 1 passes with either type.
  const bool allowed = !OneOf(tray, {7, 4}) || GetAttrInt(&set, 4120) == 0 || OneOf(type, {54, 55});
  return Decide(result, allowed ? A : P);
}

int TabCovers(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4120) == 0) return Decide(result, A);
  for (DWORD id : {404u, 405u, 406u})
    if (GetAttrInt(&set, id) != 0) return Decide(result, P);
  return Decide(result, A);
}

int TabPaperSize(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  const bool allowed = GetAttrInt(&set, 4120) == 0 || OneOf(size, {9, 1});
  return Decide(result, allowed ? A : P);
}

int ZFoldMixBin(CMemberLists&, CAttrSet& set, int* result) {
  const LONG bin = GetAttrInt(&set, 266);
  // An absent 4097 reads as -1 and gives A; at 6, an absent bin matches none of the three and
  // gives P.
  return Decide(result, GetAttrInt(&set, 4097) != 6 || OneOf(bin, {1, 23, 12}) ? A : P);
}

}  // namespace sorquin3
