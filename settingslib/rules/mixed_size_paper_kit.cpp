#include "settingslib/rules/mixed_size_paper_kit.h"

#include <cassert>
#include <vector>

void ClearMixedSizeRotation(CAttrSet* set, CAttrSet& gathered, size_t count) {
  if (count == 0 || GetAttrInt(set, 498) != 1) return;
  std::vector<Arg> values(count, Arg(kAnyValue));
  values.back() = 0;
  AssignAttributeValues(&gathered, values);
}

CMixedSizePaperTable::CMixedSizePaperTable(CMemberLists& owner, const ConverterSpec& spec)
    : CTableConverter(owner, spec), table_(spec) {
  assert(table_.ntSecond.empty() && !table_.targets.empty());
}

int CMixedSizePaperTable::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != table_.keywordId || !set || !value) return CTableConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (!GatherInto(set, local)) return CAttrConverter::Convert(keywordId, value, set);
  ClearMixedSizeRotation(set, local, table_.targets.size());
  for (const ConvGate& g : table_.gates)
    if (!GateHolds(set, g)) return CAttrConverter::Convert(keywordId, value, set);
  return ConvertGathered(keywordId, value, set, local);
}
