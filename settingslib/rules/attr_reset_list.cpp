#include "settingslib/rules/attr_reset_list.h"

#include <strings.h>

#include "settingslib/ddm/ddm_driver.h"

CAttrResetList::CAttrResetList(CAttrSet* target, CAttrSet* work) : target_(target), work_(work) {}

CAttrResetList::~CAttrResetList() = default;

void CAttrResetList::AddItem(std::string_view keywordName, DWORD attributeId, Arg ntDefault, Arg w9xDefault) {
  items_.push_back({std::string(keywordName), attributeId, GetOsVersionCode() & 0x200 ? ntDefault : w9xDefault});
}

int CAttrResetList::SplitNames(std::string_view text, char separator) {
  names_.clear();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) names_.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return static_cast<int>(names_.size());
}

void CAttrResetList::Exclude(std::string_view text) {
  SplitNames(text, '#');
  for (Item& item : items_)
    for (const std::string& name : names_)
      if (strcasecmp(item.keywordName.c_str(), name.c_str()) == 0) item.value = Arg(kAnyValue);
}

int CAttrResetList::Apply() {
  if (!target_ || !work_) return 1;
  work_->Clear();
  for (const Item& item : items_) {
    if (!item.value.text() && item.value.i == kAnyValue) continue;
    AttrPair* pair = target_->Find(item.attributeId);
    if (!pair) continue;
    work_->Add(*pair);
    const Arg values[] = {item.value};
    AssignAttributeValues(work_, values);
    work_->Clear();
  }
  return 1;
}
