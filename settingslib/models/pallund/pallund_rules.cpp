// The pre-checks of CQvDdmPallund_a's rules and its rule operations.
#include "settingslib/models/pallund/pallund_rules.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/paper_kit.h"

namespace pallund {

namespace {

using Condition = std::pair<DWORD, LONG>;

// A row built at check time, read as a table row reads it: in order, each once, up to the first that fails (an
// item not in the set holds).
bool Holds(const CAttrSet& set, std::span<const Condition> row) {
  // The order of the conditions matters, because the first item that is missing ends the check
  // with success and the later conditions are not looked at.
  for (const auto& [id, value] : row) {
    CAttrValue* v = FindAttr(&set, id);
    if (!v) return true;
    // The type is tested before the cast, which is valid only for an integer value; a value of
    // another type counts as a mismatch.
    if (v->GetType() != kAttrInt || static_cast<CAttrIntValue*>(v)->GetValue() != value) return false;
  }
  return true;
}

// The same row with columns on `column`: the conditions and then each column's value, column by column up to
// the first that holds, whose result it gives.
bool HoldsInColumn(const CAttrSet& set, std::span<const Condition> row, DWORD column, std::span<const Arg> columns,
                   std::span<const Arg> results, int* result) {
  // A copy with one extra slot at the end. The 0 put there is a placeholder that each pass
  // overwrites before the row is read.
  std::vector<Condition> withColumn(row.begin(), row.end());
  withColumn.push_back({column, 0});
  for (size_t c = 0; c < columns.size(); ++c) {
    withColumn.back().second = columns[c].i;
    // If an item of the row itself is missing, the first column already holds and its result is
    // given. `results` must be at least as long as `columns`.
    if (Holds(set, withColumn)) {
      *result = results[c].i;
      return true;
    }
  }
  // No column matched, and *result keeps the caller's value.
  return false;
}

}  // namespace

// Each path returns 1 with A or P set, so the answer is complete here; the rule's spec has no rows
// of its own.
int OhpSmallSizesFromTray5OrAuto(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kTrays[] = {7, 1, 3, 2, 257, 4};
  static constexpr LONG kSources[] = {words::kTray5, words::kAutoTray};
  const LONG group = GetAttrInt(&set, 804);
  const LONG bin = GetAttrInt(&set, 389);
  const LONG source = GetAttrInt(&set, 265);
  *result = A;
  // The bounds on the group must be checked before it indexes kSmallByGroup. Anything outside the
  // lists leaves the A set above.
  if (!Among(bin, kTrays) || !Among(source, kSources) || group < 0 ||
      group >= static_cast<LONG>(std::size(kSmallByGroup)))
    return 1;
  for (int run = 0; run < 2; ++run)
    for (LONG size : kSmallByGroup[group]) {
      // With group 0, source 4, sheet tray 1, output same as paper and paper size 70, the first
      // row built holds if 481 is 1, which gives P. With 481 at 0, its last condition fails for
      // every size and the answer stays A.
      const Condition sameAsPaper[] = {{804, group}, {262, kSameAsPaperSize}, {8, size},
                                       {265, source}, {389, bin},               {481, 1}};
      // Item 8 is left out because an explicit output size decides whatever the paper size is.
      const Condition output[] = {{804, group}, {262, size}, {265, source}, {389, bin}, {481, 1}};
      if (run == 0 ? Holds(set, sameAsPaper) : Holds(set, output)) {
        *result = P;
        return 1;
      }
    }
  return 1;
}

int CoverSmallSizesFromTray5(CMemberLists&, CAttrSet& set, int* result) {
  static constexpr LONG kGroupOrder[] = {1, 2, 0, 3, 4};
  // In the order of kTrayCols, whose last entry is Tray5, the one tray allowed.
  static constexpr Arg kTray5Only[] = {P, P, P, P, P, A};
  const LONG type = GetAttrInt(&set, 332);
  *result = A;
  // Type 0 means no cover, so any size is allowed.
  if (type == 0) return 1;
  for (LONG group : kGroupOrder)
    for (int run = 0; run < 2; ++run)
      for (LONG size : kSmallByGroup[group]) {
        const Condition sameAsPaper[] = {{804, group}, {262, kSameAsPaperSize}, {8, size}, {332, type}};
        const Condition output[] = {{804, group}, {262, size}, {332, type}};
        // The two arrays have different lengths and so no common type; naming the span on one side
        // lets the other convert to it.
        const std::span<const Condition> row = run == 0 ? std::span<const Condition>(sameAsPaper) : output;
        // The first match ends the search, even when it allows. For group 1, output size 43 and
        // cover type 1, tray 1 is the second column and gives P, while tray 4 is the sixth and
        // gives A.
        if (HoldsInColumn(set, row, 333, kTrayCols, kTray5Only, result)) return 1;
      }
  return 1;
}

int NotStapled(CMemberLists&, CAttrSet& set, int* result) {
  // When stapling, 0 is returned with *result untouched, which leaves the decision to the rule's
  // rows.
  if (GetAttrInt(&set, 320) != 0) return 0;
  *result = A;
  return 1;
}

namespace {

int PrintableUserPapers(CQvDdmPallund_a& object, const char16_t* caption, std::unique_ptr<CConstraintRule> scratch,
                        int* flags, int count) {
  CTraceScope scope(u"", caption, nullptr, 0);
  // Taking ownership in a local frees the rule object at return, before the trace scope declared
  // above it closes. The object is not used otherwise.
  const auto freedOnReturn = std::move(scratch);
  // The papers up to the number of flags, each once, into one name buffer cleared before the first.
  UserPaperFlagsUpToOneBuffer(object, kPrintableWindow, flags, count);
  // The return value is fixed; the answers are in `flags`.
  return 1;
}

}  // namespace
}  // namespace pallund

using namespace pallund;

// This and the next two operations differ only in the caption they trace.
int CQvDdmPallund_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int count, int) {
  return PrintableUserPapers(*this, u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", std::move(scratch), flags,
                             count);
}

int CQvDdmPallund_a::LO_CSR_PAPERSIZE_OUTPAPERtoUSERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* flags, int count, int) {
  return PrintableUserPapers(*this, u"LO_CSR_PAPERSIZE_OUTPAPERtoUSERDEFINITION", std::move(scratch), flags, count);
}

int CQvDdmPallund_a::LO_CSR_PAPERSIZE_OUTPAPERtoDUPLEX_USERDEFINITION(CAttrSet*,
                                                                      std::unique_ptr<CConstraintRule> scratch,
                                                                      int* flags, int count, int) {
  return PrintableUserPapers(*this, u"LO_CSR_PAPERSIZE_OUTPAPERtoDUPLEX_USERDEFINITION", std::move(scratch), flags,
                             count);
}

int CQvDdmPallund_a::LO_CSR_STAPLEtoOUTPAPER_ORIENTATION_NUP(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                             int, int, int) {
  // The class serves as a bit mask for the rule's flags: 1 sets flag 0 (A4 class), 2 sets flag 1
  // (A3 class), and 0 sets neither.
  return EvaluateFact(std::move(scratch), set, kOutputClass);
}
