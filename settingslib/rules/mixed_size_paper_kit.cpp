#include "settingslib/rules/mixed_size_paper_kit.h"

#include <cassert>
#include <vector>

#include "settingslib/rules/converter_kit.h"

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

CAskedPaperSizeTable::CAskedPaperSizeTable(CMemberLists& owner, const AskedPaperSizeSpec& spec)
    : CTableConverter(owner, spec.table), spec_(spec) {}

int CAskedPaperSizeTable::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != spec_.table.keywordId || !set || !value) return CTableConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (!GatherInto(set, local)) return CAttrConverter::Convert(keywordId, value, set);
  CAskedItems items(set);
  for (DWORD id : spec_.asks) items.Ask(id, true);
  if (spec_.clearsRotation) ClearMixedSizeRotation(set, local, spec_.table.targets.size());
  return ConvertGathered(keywordId, value, items.asked(), local);
}
