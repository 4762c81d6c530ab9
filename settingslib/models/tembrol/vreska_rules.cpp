// The rule decisions of CQvDdmVreska and CQvDdmPrazel.
#include "settingslib/models/tembrol/vreska_rules.h"

#include <algorithm>
#include <initializer_list>

#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace tembrol::vreska {
namespace {

using value_tests::Decide;
using value_tests::OneOf;

using rule_hooks::RowHolds;

// The paper type that decides: the tray's from "Tray5", else that of the automatic selection.
LONG DecidingType(const CAttrSet& set) {
  return GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
}

// Allowed when the sheet's tray is not the interleaf sheets' tray; else the rows decide.
int SheetSharesInterleafTray(CAttrSet& set, DWORD tray, int* result) {
  // The sheet's tray first, then the interleaf sheets' tray.
  if (rule_hooks::SameValuesInTurn(set, tray, 389)) return 0;
  *result = A;
  return 1;
}

}  // namespace

bool InterleafSheetsOn(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 481) != 0; }

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set), type = DecidingType(set);
  *result = !OneOf(size, {43, 82, 278, 279, 73, 71, 20, 37, 27, 28}) || OneOf(type, {1, 2}) ? A : P;
  return 1;
}

int InterleafNeedsOhpPaper(CMemberLists&, CAttrSet& set, int* result) {
  const LONG paper = GetAttrInt(&set, 388), aps = GetAttrInt(&set, 4102);
  // the rows built from the two types, each tested item by item as a row is
  if (aps != 3 && RowHolds(set, {{265, 7}, {4102, aps}, {481, 1}})) return Decide(result, P);
  if (paper != 3 && RowHolds(set, {{265, words::kTray5}, {388, paper}, {481, 1}})) return Decide(result, P);
  return Decide(result, A);
}

int InterleafTrayFeedsPaper(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  if (source != 7 && tray == source && RowHolds(set, {{265, source}, {389, tray}, {481, 1}}))
    return Decide(result, P);
  return Decide(result, A);
}

int FrontCoverSharesInterleafTray(CMemberLists&, CAttrSet& set, int* result) {
  return SheetSharesInterleafTray(set, 407, result);
}
int BackCoverSharesInterleafTray(CMemberLists&, CAttrSet& set, int* result) {
  return SheetSharesInterleafTray(set, 408, result);
}
int InsertSheetSharesInterleafTray(CMemberLists&, CAttrSet& set, int* result) {
  return SheetSharesInterleafTray(set, 409, result);
}

}  // namespace tembrol::vreska

namespace tembrol::prazel {

bool StaplingOnAnyFinisher(CMemberLists&, CAttrSet& set) {
  return GetAttrInt(&set, 807) != 0 && GetAttrInt(&set, 326) != 0;
}

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set), type = vreska::DecidingType(set);
  if (vreska::OneOf(size, {43, 82, 278, 279}))
    *result = vreska::OneOf(type, {1, 2, 7, 8}) ? A : P;
  else if (vreska::OneOf(size, {73, 71, 419, 20, 37, 27, 28}))
    *result = type == 26 ? A : P;
  else
    *result = A;
  return 1;
}

}  // namespace tembrol::prazel
