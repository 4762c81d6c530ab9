#include "settingslib/rules/converter_kit.h"

#include <cstring>

#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"

CDrvQvBase* OwnerObject(CMemberLists& owner) { return dynamic_cast<CDrvQvBase*>(&owner); }

bool IsFaxOwner(CMemberLists& owner) {
  CDrvQvBase* o = OwnerObject(owner);
  return o && o->GetDriverType() == kKindFax;
}

bool IsNotNt4Owner(CMemberLists& owner) {
  CDrvQvBase* o = OwnerObject(owner);
  return !o || o->osCode() != 514;
}

int WriteTargets(CAttrSet* set, std::span<const DWORD> targets, std::span<const Arg> values) {
  if (!set) return 1;
  CAttrSet local(false);
  for (DWORD id : targets) {
    AttrPair* p = set->Find(id);
    if (!p || !p->value || p->value->GetType() == 0) return 0;
    local.Add(*p);
  }
  return AssignAttributeValues(&local, values);
}

bool SplitBracketValue(const char* text, BracketValue& out) {
  if (!text) return false;
  const char* open = std::strchr(text, '[');
  const char* close = std::strchr(text, ']');
  if (!open || !close) return false;
  out.word.assign(text, open);
  out.number = LeadingNumber(open + 1);
  return true;
}

int CFaxOnlyConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (!IsFaxOwner(owner_)) return CAttrConverter::Convert(keywordId, value, set);
  return CTableConverter::Convert(keywordId, value, set);
}

CChoiceConverter::CChoiceConverter(CMemberLists& owner, const ChoiceSpec& spec)
    : CAttrConverter(owner, spec.name), spec_(spec) {
  for (const ConverterChoice& c : spec_.choices) tables_.push_back(std::make_unique<CTableConverter>(owner, *c.table));
}

int CChoiceConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  for (size_t i = 0; i < spec_.choices.size(); ++i) {
    const ConverterChoice& c = spec_.choices[i];
    if (keywordId != c.table->keywordId) continue;
    if (c.test && !c.test(owner_)) continue;
    bool gatesHold = true;
    for (const ConvGate& g : c.table->gates) gatesHold = gatesHold && AttrValueIn(set, g.id, g.values);
    if (gatesHold) return tables_[i]->Convert(keywordId, value, set);
  }
  return CAttrConverter::Convert(keywordId, value, set);
}

void AddConverters(CMemberLists& owner, std::span<const ConverterMaker> makers) {
  for (ConverterMaker make : makers) make(owner);
}
