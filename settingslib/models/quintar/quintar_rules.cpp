// The rule decisions of CQvDdmQuintar that the rows alone cannot express, and its staple facts.
#include "settingslib/models/quintar/quintar_rules.h"

#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"

namespace quintar {

namespace {

using value_tests::Decide;
using value_tests::OneOf;

// The trays that neither fold, tab-print nor take the double staples and punch edges along the long side.
constexpr bool NarrowTray(LONG source) { return OneOf(source, {1, 3, 274, 268}); }

}  // namespace

// When attribute 481 is non-zero, this returns 0 and leaves the result unwritten, unlike the rules
// below that reach Decide on every path.
int OhpSheetsOff(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 481) == 0 ? Decide(result, A) : 0;
}

// The order of the tests matters: a user size gives A before any paper type is looked at, and the
// four listed sizes are settled before the test for types 54 and 55. So size 43 with type 54 gives
// P at the first table, while size 9 with type 54 gives A and size 11 with type 54 gives P.
int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  // Tray 5 carries its own paper type in attribute 388; the other sources share 4102.
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (words::IsUserSize(size)) return Decide(result, A);
  if (OneOf(size, {43, 82, 278, 279})) return Decide(result, OneOf(type, {1, 2}) ? A : P);
  if (OneOf(type, {54, 55})) return Decide(result, OneOf(size, {9, 1}) ? A : P);
  return Decide(result, A);
}

bool SaddleStitched(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 4112) == 2; }
// The exact complement of SaddleStitched, given as a flag. The span must hold at least one
// element, since its size is not checked.
void NotSaddleStitched(CMemberLists&, CAttrSet& set, std::span<int> flags) {
  flags[0] = GetAttrInt(&set, 4112) != 2 ? 1 : 0;
}

int TabPrintFromItsTrays(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 4120) == 0) return Decide(result, A);
  return Decide(result, NarrowTray(GetAttrInt(&set, 265)) ? P : A);
}

// Gives P only for the automatic tray or tray 5, with 4120 non-zero and a type other than 54 or
// 55. Fixed trays get A here whatever their paper; TabPrintFromItsTrays decides on those.
int TabPrintOnIndexPaper(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265);
  const LONG type = source == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  const bool refused = OneOf(source, {words::kAutoTray, words::kTray5}) && GetAttrInt(&set, 4120) != 0 &&
                       !OneOf(type, {54, 55});
  return Decide(result, refused ? P : A);
}

int FoldingFromItsTrays(CMemberLists&, CAttrSet& set, int* result) {
  const bool folding = GetAttrInt(&set, 4097) != 0 || GetAttrInt(&set, 497) == 1;
  return Decide(result, folding && NarrowTray(GetAttrInt(&set, 265)) ? P : A);
}

// Attribute 4097 is tested before 497, so a job with 4097 at 4 and 497 at 1 needs bin 21, and bins
// 23, 12 and 28 are not considered. A 4097 value outside 2 to 5 falls through to the 497 test.
int FoldingIntoItsBin(CMemberLists&, CAttrSet& set, int* result) {
  const LONG folding = GetAttrInt(&set, 4097);
  if (OneOf(folding, {4, 5})) return Decide(result, GetAttrInt(&set, 266) == 21 ? A : P);
  if (OneOf(folding, {2, 3})) return Decide(result, GetAttrInt(&set, 266) == 20 ? A : P);
  if (GetAttrInt(&set, 497) == 1) return Decide(result, OneOf(GetAttrInt(&set, 266), {23, 12, 28}) ? A : P);
  return Decide(result, A);
}

bool SheetUpright(CMemberLists& owner, CAttrSet& set) {
  return PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>(owner, set);
}

// Attribute 974 takes precedence over 975: with both at 1, fold 4 gives A, though 975 alone would
// give P for it.
int TrimmerFolds(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 974) == 1) return Decide(result, OneOf(GetAttrInt(&set, 4097), {4, 5}) ? A : P);
  if (GetAttrInt(&set, 975) == 1) return Decide(result, GetAttrInt(&set, 4097) == 5 ? A : P);
  return Decide(result, A);
}

int TrimmerFinishingFold(CMemberLists&, CAttrSet& set, int* result) {
  // The finishing-fold input is attribute 0, which nothing sets, so it reads -1 and every fold passes.
  if (GetAttrInt(&set, 974) == 1 || GetAttrInt(&set, 975) == 1) return Decide(result, GetAttrInt(&set, 0) != 0 ? A : P);
  return Decide(result, A);
}

int TrimmingFromItsTrays(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 974) != 1) return Decide(result, A);
  return Decide(result, OneOf(GetAttrInt(&set, 265), {words::kAutoTray, words::kTray5}) ? A : P);
}

// With 974 at 0 the owner is not looked up, so a missing object matters only when trimming is
// checked, and then it gives P. The object receives pointers to two locals, so whatever it writes
// there is dropped and the attribute set keeps its 4125 value.
int TrimmingSizeFits(CMemberLists& owner, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 974) == 0) return Decide(result, A);
  CDrvQvBase* object = OwnerObject(owner);
  SHORT remaining = 0;
  SHORT size = static_cast<SHORT>(GetAttrInt(&set, 4125));
  return Decide(result, object && object->CheckTrimmingSizeForRule(200, 20, 80, &remaining, &size) == 1 ? A : P);
}

}  // namespace quintar

using namespace quintar;

int CQvDdmQuintar::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  Sleep(0);  // every test slot yields first
  return EvaluateFact(std::move(scratch), set, kStaplePositionFact);
}

// The qualified call runs the Vantoro rule directly, without virtual dispatch, and hands over
// ownership of the scratch rule. The three integer arguments received here are not forwarded;
// zeros go instead.
int CQvDdmQuintar::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                   int, int) {
  Sleep(0);  // every test slot yields first
  return CQvDdmVantoro::LO_CSR_PAPERSIZEtoPUNCHPOSITION(set, std::move(scratch), 0, 0, 0);
}

// The answer travels through the flag, not the return value, which is 1 in every case: 326 at 257
// or 514 writes 0, another value writes 1. A null flag is allowed and skips the test.
int CQvDdmQuintar::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* flag, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  // Declared after the trace scope, so the scratch rule is destroyed before the scope closes.
  const auto freedOnReturn = std::move(scratch);
  if (flag) *flag = OneOf(GetAttrInt(set, 326), {257, 514}) ? 0 : 1;
  return 1;
}

// Works like the staple version above, but reads attribute 344, so the two positions are judged
// independently.
int CQvDdmQuintar::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                  int* flag, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flag) *flag = OneOf(GetAttrInt(set, 344), {257, 514}) ? 0 : 1;
  return 1;
}
