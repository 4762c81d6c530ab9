// The rule decisions of CQvDdmVantoro2 that the rows alone cannot express, and its staple, punch, cover and
// orientation facts.
#include "settingslib/models/vantoro/vantoro2_rules.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"

namespace vantoro::v2 {
namespace {

using value_tests::OneOf;
using value_tests::Decide;

// A cover, the interposer sheets or the OHP insert sheets fed from the bypass tray: the first of them that is
// on (an absent item counts as on) decides.
bool FirstSheetFromBypass(CAttrSet& set) {
  // The order of the pairs matters, because the loop returns at the first sheet that is on and
  // later pairs are not looked at. With 404 on and 407 at "Tray1", the answer is false even if 405
  // is on and 408 is the bypass.
  static constexpr std::pair<DWORD, DWORD> kSheets[] = {{404, 407}, {405, 408}, {406, 409}, {481, 389}};
  for (auto [on, tray] : kSheets)
    if (GetAttrInt(&set, on) != 0) return GetAttrInt(&set, tray) == words::kTray5;
  // Reached only when all four items read 0.
  return false;
}

// Turns the fact round: its answer 0 means a cover sheet does come from the bypass.
bool CoverFromBypass(CMemberLists& owner, CAttrSet& set) {
  return FactAnswer<&CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE>(owner, set) == 0;
}

}  // namespace

int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  // The paper size, then the output size that takes its place unless it is "SameAsPaperSize".
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  // 388 counts only while the source is the bypass; any other source, a fixed tray included, is
  // judged by 4102.
  LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  // This stands before the type lists, so a user size takes whatever type is set.
  if (words::IsUserSize(size)) return Decide(result, A);
  // Replaces the type chosen from the source: with the paper on automatic selection and a front
  // cover from the bypass, 388 is judged instead of 4102.
  if (FirstSheetFromBypass(set)) type = GetAttrInt(&set, 388);
  // Type 18 passes here and type 26 in the next list, so size 43 with type 26 is prohibited while
  // size 73 with type 26 is allowed.
  if (OneOf(size, {43, 82, 278, 279})) return Decide(result, OneOf(type, {1, 7, 2, 8, 84, 85, 92, 93, 18}) ? A : P);
  if (OneOf(size, {73, 71, 30, 28})) return Decide(result, OneOf(type, {1, 7, 2, 8, 84, 85, 92, 93, 26}) ? A : P);
  // Only sizes outside both lists above get this far. Type 54 is allowed on size 9 and prohibited
  // on size 8.
  if (OneOf(type, {54, 55, 98, 99})) return Decide(result, OneOf(size, {9, 1}) ? A : P);
  return Decide(result, A);
}

// Returning 0 leaves `result` untouched and the decision to the rule's rows; the other hooks here
// that return 0 work the same way.
int FinisherWithBins(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 807) == 16 ? 0 : Decide(result, A);
}

int FoldingOff(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 4097) == 0 ? Decide(result, A) : 0;
}

// The rule has no rows, so every path has to decide here.
int FoldingFromItsTrays(CMemberLists&, CAttrSet& set, int* result) {
  const LONG source = GetAttrInt(&set, 265);
  // One kind of folding is enough to go on to the tray test: 4097 = 0 with 497 = 1 still prohibits
  // source 257.
  if (GetAttrInt(&set, 4097) == 0 && GetAttrInt(&set, 497) != 1) return Decide(result, A);
  return Decide(result, OneOf(source, {2, 257, 11}) ? P : A);
}

// The folding in 4097 is tested before Z-folding, so it wins when both are set: 4097 = 4 with 497
// = 1 and bin 23 is prohibited, since only bin 21 will do.
int FoldingIntoItsBin(CMemberLists&, CAttrSet& set, int* result) {
  const LONG bin = GetAttrInt(&set, 266);
  // The folding is read again for each test.
  if (OneOf(GetAttrInt(&set, 4097), {4, 5})) return Decide(result, bin == 21 ? A : P);
  if (OneOf(GetAttrInt(&set, 4097), {2, 3})) return Decide(result, bin == 20 ? A : P);
  if (GetAttrInt(&set, 497) == 1) return Decide(result, bin == 23 || bin == 12 ? A : P);
  return Decide(result, A);
}

int OhpSheetsOff(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 481) == 0 ? Decide(result, A) : 0;
}

int WithoutFinisher16(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 807) == 16 ? 0 : Decide(result, A);
}

// The cover is asked first; only a cover from the bypass makes the finisher matter, and only with
// type 16 do the rows decide.
int CoverNotFromBypassOrWithoutFinisher16(CMemberLists& owner, CAttrSet& set, int* result) {
  if (!CoverFromBypass(owner, set)) return Decide(result, A);
  return WithoutFinisher16(owner, set, result);
}

int Unstapled(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 326) != 0 ? 0 : Decide(result, A);
}

// The rows are reached only with a cover from the bypass and a staple position other than 0.
int CoverNotFromBypassOrUnstapled(CMemberLists& owner, CAttrSet& set, int* result) {
  if (!CoverFromBypass(owner, set)) return Decide(result, A);
  return Unstapled(owner, set, result);
}

}  // namespace vantoro::v2

using namespace vantoro::v2;

int CQvDdmVantoro2::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                               int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return rule_hooks::CoversAwayFromTray5(set);
}

// The answer is a bit mask that the staple rule splits into flags. Size 13 gives 33, which has bit
// 1 set and bit 2 clear, so positions 771 and 1028 are allowed while 257 and 514 are not.
int CQvDdmVantoro2::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  return EvaluateFact(std::move(scratch), set, kStaplePositionFact);
}

int CQvDdmVantoro2::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                    int, int) {
  return EvaluateFact(std::move(scratch), set, kPunchPositionFact);
}

// The answer goes through `result`; the return value is 1 in every case. Two pages per sheet with
// 7 at portrait give 0, four pages give 1. A count in neither list, such as 6, leaves `*result` as
// the caller set it.
int CQvDdmVantoro2::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                                int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295);
  const bool portrait = GetAttrInt(set, 7) == words::kPortrait;
  if (result) {
    if (OneOf(pages, {1, 4, 9, 16})) *result = portrait ? 1 : 0;
    if (OneOf(pages, {2, 8, 32})) *result = portrait ? 0 : 1;
  }
  return 1;
}

int CQvDdmVantoro2::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* flag, int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The pages per sheet and the orientation are read with the punch position; the position alone decides.
  [[maybe_unused]] const LONG pages = GetAttrInt(set, 295);
  const LONG position = GetAttrInt(set, 344);
  [[maybe_unused]] const LONG orientation = GetAttrInt(set, 7);
  // 0 marks the two positions that the narrow tray rows restrict: 257 gives 0, 771 gives 1.
  if (flag) *flag = OneOf(position, {257, 514}) ? 0 : 1;
  return 1;
}
