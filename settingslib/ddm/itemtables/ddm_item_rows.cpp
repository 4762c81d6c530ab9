/*
 * Builds item descriptors and carries out the steps that the table walks share. A walk starts with
 * BeginWalk, which may stop it, and then hands descriptors from ModuleInt, ModuleText or
 * LocationRow to Access one at a time, while InItemSets decides from a text list whether an item
 * set is concerned. The descriptors hold no item values; those pass between the list and the
 * CDdmDllAdapter in AccessItem.
 */
#include "settingslib/ddm/itemtables/ddm_item_rows.h"

#include "settingslib/common/decimal_text.h"

namespace ddmtab {

bool InItemSets(int itemSet, std::string_view sets) {
  while (!sets.empty()) {
    size_t comma = sets.find(',');
    std::string_view part = sets.substr(0, comma);
    sets = comma == std::string_view::npos ? std::string_view() : sets.substr(comma + 1);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    const decimal::Rule rule{decimal::Blanks::None, decimal::Past::Clamp32};
    // In "10-12" the first number ends at index 2, where the dash makes 12 the upper bound, so set
    // 11 matches; a part without digits is skipped.
    const decimal::Reading first = decimal::Read(part, rule);
    if (!first.digits) continue;
    const int64_t lo = first.value;
    int64_t hi = lo;
    if (first.end < part.size() && part[first.end] == '-') {
      const decimal::Reading last = decimal::Read(part.substr(first.end + 1), rule);
      if (last.digits) hi = last.value;
    }
    if (itemSet >= lo && itemSet <= hi) return true;
  }
  return false;
}

DdmItemDescriptor ModuleInt(DWORD id, DdmItemCallback cb, const DdmValuePair* map, LONG mapCount) {
  return DdmItemDescriptor{0,        kDdmLocModule, -1, id, kDdmClassInt, static_cast<LONG>(id), 0,
                           cb ? kStCallback : kStInt32, map, mapCount, cb};
}

DdmItemDescriptor ModuleText(DWORD id, LONG size, DWORD valueClass) {
  return DdmItemDescriptor{0, kDdmLocModule, -1, id, valueClass, static_cast<LONG>(id), size, kStAnsi, nullptr, 0, {}};
}

DdmItemDescriptor LocationRow(DWORD id, int block, DWORD valueClass, DdmItemCallback cb) {
  return DdmItemDescriptor{0, kDdmLocBlock, block, id, valueClass, 0, -1, kStCallback, nullptr, 0, cb};
}

bool BeginWalk(CDdmDllAdapter* data, int accessType, DdmItemList* list, int clear) {
  if (clear == 1) data->ClearAccessLog();
  // The IDs are translated before the check, so VerifyItem gets the list in its translated form.
  if (accessType == kDdmAccessWrite && list) TranslateItemIds(list);
  return data->VerifyItem(list, ModuleInt(0x411)) != 0;
}

int Access(CDdmDllAdapter* data, int accessType, DdmItemList* list, const DdmItemDescriptor& d) {
  if (d.location == kDdmLocBlock) {
    bool known = false;
    for (const DdmDataLocation& l : data->locations()) known = known || l.number == d.blockId;
    if (!known) {
      DdmDataLocation request;
      request.number = d.blockId;
      request.size = d.size;
      // The result of the load is not looked at; AccessItem alone decides whether the row
      // succeeded.
      data->LoadLocation(request);
    }
  }
  return data->AccessItem(accessType, list, d) != 0 ? 1 : 0;
}

}  // namespace ddmtab
