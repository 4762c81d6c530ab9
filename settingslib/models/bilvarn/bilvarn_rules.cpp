// CQvDdmBilvarn26: the conditions its rules compute and its rule operations.
#include "settingslib/models/bilvarn/bilvarn_rules.h"

#include <functional>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace bilvarn {

using value_tests::OneOf;

namespace {

using rule_hooks::RowHolds;

}  // namespace

// Returning 0 leaves the decision to kCustomEdgesRows, whose one row refuses whatever the edges
// are; returning 1 settles it with *result. A short edge of 2970 with a long edge of 1480 takes
// the first way, equal edges the second.
int LongEdgeBelowShortEdge(CMemberLists&, CAttrSet& set, int* result) {
  if (CompareAttrInts(&set, 556, 555, std::less<>())) return 0;
  *result = A;
  return 1;
}

int SeveralCopies(CMemberLists&, CAttrSet& set, int* result) {
  // The pair {12, copies} below repeats the value just read, so 481 is the real question there.
  // With one copy or fewer it is not asked, and the result is A.
  const LONG copies = GetAttrInt(&set, 12);
  *result = copies > 1 && RowHolds(set, {{481, 1}, {12, copies}}) ? P : A;
  return 1;
}

namespace {
// The paper type that applies: tray value 4 takes the paper type, every other source the automatic one.
LONG AppliedPaperType(const CAttrSet& set) {
  return GetAttrInt(&set, GetAttrInt(&set, 265) == words::kTray5 ? 388 : 4102);
}
}  // namespace

int PaperTypeForTheSize(CMemberLists&, CAttrSet& set, int* result) {
  // These are the kEnvelopes of the duplex rule plus the postcards 43 and 82, which that rule's
  // rows do not list.
  static constexpr LONG kEnvelopesAndPostcards[] = {20, 27, 28, 37, 43, 73, 82, 272};
  const LONG paper = EffectiveOutputSize(&set);
  const LONG type = AppliedPaperType(set);
  // The first matching branch decides. OHP (3) on an envelope is refused here already, since only
  // types 1 and 2 pass, and "LongA" accepts type 1 but not 2. The OHP test further down therefore
  // sees the remaining sizes only.
  if (OneOf(paper, kEnvelopesAndPostcards))
    *result = type == 1 || type == 2 ? A : P;
  else if (paper == kLongA)
    *result = type == 1 ? A : P;
  else if (type == 3)
    *result = paper == kCustomSize || words::IsUserSize(paper) ? P : A;
  else
    *result = A;
  return 1;
}

int ThickForLongUserPaper(CMemberLists& owner, CAttrSet& set, int* result) {
  const LONG type = AppliedPaperType(set);
  // The fact answers for the custom and user papers only, so "LongA" does not count as long here;
  // PaperTypeForTheSize handles it.
  const bool longPaper = CallFact<&CQvDdmBilvarn26::LO_CSR_SIZEtoPAPERSIZE_USERDEFINITION>(owner, set, nullptr) == 1;
  *result = !longPaper || type == 1 || type == 7 ? A : P;
  return 1;
}

int OhpTypeForTheSource(CMemberLists&, CAttrSet& set, int* result) {
  const LONG type = GetAttrInt(&set, 388), autoType = GetAttrInt(&set, 4102);
  *result = A;
  // Each branch checks the one type that its source uses. With source "Auto", 481 at 1 and 4102 at
  // 48 the result is P; trays that are neither "Auto" nor tray value 4 keep A whatever the types
  // are.
  if (autoType != 3 && RowHolds(set, {{265, words::kAutoTray}, {4102, autoType}, {481, 1}}))
    *result = P;
  else if (type != 3 && RowHolds(set, {{265, words::kTray5}, {388, type}, {481, 1}}))
    *result = P;
  return 1;
}

int SourceIsInsertTray(CMemberLists&, CAttrSet& set, int* result) {
  // Equal trays matter only while 481 is 1: 265 and 389 both at 2 are then refused, but pass when
  // insert sheets are off.
  const LONG source = GetAttrInt(&set, 265), tray = GetAttrInt(&set, 389);
  *result = source != words::kAutoTray && source == tray && RowHolds(set, {{265, source}, {389, tray}, {481, 1}})
                ? P
                : A;
  return 1;
}

}  // namespace bilvarn

using namespace bilvarn;

namespace {
// Whether the smaller of two edges and the larger lie within the window.
bool Within(const PaperWindow& w, LONG a, LONG b) {
  // Sorting first makes the order of the arguments irrelevant. Edges of 2100 and 900 fit
  // kTrayWindow but not kDuplexWindow, whose short edge starts at 1000.
  const LONG shortEdge = std::min(a, b), longEdge = std::max(a, b);
  return shortEdge >= w.shortMin && shortEdge <= w.shortMax && longEdge >= w.longMin && longEdge <= w.longMax;
}
}  // namespace

int CQvDdmBilvarn26::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // A local declared after the trace scope is destroyed before it, so the scratch rule is released
  // while the trace is still open.
  const auto freedOnReturn = std::move(scratch);
  // Fills flags 0 to 19, so the array needs room for twenty. The custom paper's flag 20 comes from
  // the USERPAPER method below, joined in the rule's spec.
  UserPaperFlags(*this, kTrayWindow, flags, 20);
  return 1;
}

int CQvDdmBilvarn26::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                             int, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG shortEdge = GetAttrInt(set, 555), longEdge = GetAttrInt(set, 556);
  return Within(kTrayWindow, shortEdge, longEdge) ? 1 : 0;
}

int CQvDdmBilvarn26::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlags(*this, kLongPaperWindow, flags, 20);
  return 1;
}

int CQvDdmBilvarn26::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The number of flags comes from the caller; CSR_DUPLEXtoOUTPAPER asks for 20.
  UserPaperFlagsUpTo(*this, kDuplexWindow, flags, count);
  return 1;
}

int CQvDdmBilvarn26::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                        int, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG shortEdge = GetAttrInt(set, 555), longEdge = GetAttrInt(set, 556);
  return Within(kDuplexWindow, shortEdge, longEdge) ? 1 : 0;
}

int CQvDdmBilvarn26::LO_CSR_SIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                           int, int, int) {
  CTraceScope scope(u"", u"LO_CSR_SIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG paper = EffectiveOutputSize(set);
  if (paper == kCustomSize) {
    const LONG shortEdge = GetAttrInt(set, 555), longEdge = GetAttrInt(set, 556);
    // Exactly 4318 is not long. That is also the upper bound of kTrayWindow, so a paper within
    // that window never counts as long here.
    return std::max(shortEdge, longEdge) > 4318 ? 1 : 0;
  }
  const int k = UserSizeIndex(paper);
  if (k < 0) return 0;
  LONG x = 0, y = 0;
  char name[64] = {};
  // Forms are numbered from 1 and the index from 0, hence k + 1. If the form cannot be read, the
  // answer is 0 and the paper is treated as not long.
  return GetForm(k + 1, &x, &y, name, sizeof name) && std::max(x, y) > 4318 ? 1 : 0;
}

int CQvDdmBilvarn26::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // A sheet that is switched off does not count, even if its tray item still holds tray value 4:
  // 405 at 0 with 408 at 4 is passed over. The first sheet that is on and uses that tray ends the
  // search with 0, which lets kCoverOhpRows apply.
  for (auto [sheet, tray] : {std::pair<DWORD, DWORD>{404, 407}, {405, 408}, {406, 409}})
    if (GetAttrInt(set, sheet) != 0 && GetAttrInt(set, tray) == words::kTray5) return 0;
  return 1;
}
