// The pre-checks of the finishing rules of CQvDdmGrivoltMono_a, and its rule helpers for them.
#include "settingslib/models/grivolt/grivolt_mono_finishing_rules.h"

#include <initializer_list>
#include <utility>

#include "settingslib/frame/trace.h"
#include "settingslib/rules/rule_hook_kit.h"

namespace grivolt {

namespace {

using rule_hooks::RowHolds;

}  // namespace

bool UprightForThreeHoles(CMemberLists&, CAttrSet& set) {
  const LONG nup = GetAttrInt(&set, 295);
  return GetAttrInt(&set, 7) == words::kPortrait ? OneOf(nup, {1, 4, 16}) : OneOf(nup, {2, 8, 32});
}

int ApplicationAsksNoUserName(CMemberLists& owner, CAttrSet&, int* result) {
  if (OwnerApplicationValue(owner) != 2) return 0;
  *result = A;
  return 1;
}

bool UserNameGiven(CMemberLists&, CAttrSet& set) { return GetAttrStringLength(&set, 1033) > 0; }

int OhpPaperTypeRows(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, 388), apsType = GetAttrInt(&set, 4102);
  const bool refused = (apsType != 3 && RowHolds(set, {{265, words::kAutoTray}, {4102, apsType}, {481, 1}})) ||
                       (type != 3 && RowHolds(set, {{265, words::kTray5}, {388, type}, {481, 1}}));
  *result = refused ? P : A;
  return 1;
}

int OhpSheetsFromPaperTray(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265), sheets = GetAttrInt(&set, 389);
  const bool refused = source != words::kAutoTray && sheets == source &&
                       RowHolds(set, {{265, source}, {389, sheets}, {481, 1}});
  *result = refused ? P : A;
  return 1;
}

namespace {

// The sheet is upright in portrait with 1, 4 or 16 pages per sheet, or otherwise with any other page count;
// the helpers read the pages per sheet, their position, then the orientation.
bool SheetUpright(LONG orientation, LONG pages) {
  return (orientation == words::kPortrait) == OneOf(pages, {1, 4, 16});
}

}  // namespace
}  // namespace grivolt

using namespace grivolt;

int CQvDdmGrivoltMono_a::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                    int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return rule_hooks::CoversAwayFromTray5(set);
}

int CQvDdmGrivoltMono_a::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* fits, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // On an upright sheet the double staples at the top and bottom do not fit, on a turned one those at the sides.
  const LONG pages = GetAttrInt(set, 295);
  const LONG staple = GetAttrInt(set, 320);
  const bool fit = SheetUpright(GetAttrInt(set, 7), pages) ? staple != 3 && staple != 7 : staple != 1 && staple != 5;
  if (fits) *fits = fit ? 1 : 0;
  return 1;
}

int CQvDdmGrivoltMono_a::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                        int* fits, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // On an upright sheet punching at the top and bottom does not fit, on a turned one at the sides.
  const LONG pages = GetAttrInt(set, 295);
  const LONG punch = GetAttrInt(set, 341);
  const bool fit = SheetUpright(GetAttrInt(set, 7), pages) ? punch != 2 && punch != 4 : punch != 1 && punch != 3;
  if (fits) *fits = fit ? 1 : 0;
  return 1;
}
