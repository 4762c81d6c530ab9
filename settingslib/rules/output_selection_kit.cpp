#include "settingslib/rules/output_selection_kit.h"

#include "platform/win/winbase.h"

CStepwiseOutputSelection::CStepwiseOutputSelection(CMemberLists& owner, const ChoiceSpec& choices,
                                                   std::span<const DWORD> targets)
    : CChoiceConverter(owner, choices), targets_(targets) {
  if (targets_.size() != 2) throw "an output selection writes two targets";
}

int CStepwiseOutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1168 || !value || lstrcmpiA(value, "NotSpecified") != 0)
    return CChoiceConverter::Convert(keywordId, value, set);
  if (set)
    for (DWORD id : targets_)
      if (GetAttrType(set, id) == 0) return CAttrConverter::Convert(keywordId, value, set);
  const Arg values[] = {0, Bin(set)};
  return WriteTargets(set, targets_, values);
}
