/*
 * Writes the pair {0, bin} for the word "NotSpecified" and passes other words and keywords to the
 * choice tables through ConvertOther. The bin comes from the virtual Bin. FinisherKindStepsBin
 * works one out from attribute 807, returning at the first step that matches so that later
 * settings go unread.
 */
#include "settingslib/rules/output_selection_kit.h"

#include "platform/win/winbase.h"

CStepwiseOutputSelection::CStepwiseOutputSelection(CMemberLists& owner, const ChoiceSpec& choices,
                                                   std::span<const DWORD> targets)
    : CChoiceConverter(owner, choices), targets_(targets) {
  // Convert writes exactly two values, so the count is checked once here.
  if (targets_.size() != 2) throw "an output selection writes two targets";
}

int CStepwiseOutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1168 || !value || lstrcmpiA(value, "NotSpecified") != 0) return ConvertOther(keywordId, value, set);
  // The targets are looked up once; the write goes to those found.
  CAttrSet local(false);
  if (set && !GatherTargets(set, targets_, local)) return CAttrConverter::Convert(keywordId, value, set);
  // Bin runs even when set is null, its result then being dropped, so an override has to accept a
  // null set.
  const Arg values[] = {0, Bin(set)};
  return set ? AssignAttributeValues(&local, values) : 1;
}

int CStepwiseOutputSelection::ConvertOther(LONG keywordId, const char* value, CAttrSet* set) {
  return CChoiceConverter::Convert(keywordId, value, set);
}

namespace {
constexpr LONG kBinKind10[] = {10, kListEnd};
constexpr LONG kBinKind7[] = {7, kListEnd};
constexpr LONG kBinKind3[] = {3, kListEnd};
constexpr LONG kBinKind3Or7[] = {3, 7, kListEnd};
constexpr LONG kBinNone[] = {0, kListEnd};
constexpr LONG kBinOn[] = {1, kListEnd};
}  // namespace

LONG FinisherKindStepsBin(CAttrSet* set, const FinisherKindStepItems& items) {
  if (AttrValueIn(set, 807, kBinKind10)) return 12;
  if (AttrValueIn(set, 807, kBinKind7))
    return AttrValueIn(set, items.staple, kBinNone) && AttrValueIn(set, items.punch, kBinNone) &&
                   AttrValueIn(set, items.fold, kBinNone)
               ? 24
               : 12;
  if (items.kind3Step && AttrValueIn(set, 807, kBinKind3)) {
    if (AttrValueIn(set, 794, kBinOn) && !AttrValueIn(set, 4112, kBinNone)) return 21;
    if (AttrValueIn(set, items.staple, kBinNone) && AttrValueIn(set, items.punch, kBinNone)) return 24;
    // Staple 0 with punch 1 gives 23; a staple setting other than 0 gives 12 whatever punch holds.
    return AttrValueIn(set, items.staple, kBinNone) ? 23 : 12;
  }
  // Kind 7 has already returned, so this matters for kind 3 with kind3Step off: it then gives 1
  // even while 798 is 1.
  if (items.lastStepAsksTheKind && AttrValueIn(set, 807, kBinKind3Or7)) return 1;
  return AttrValueIn(set, 798, kBinOn) ? 26 : 1;
}
