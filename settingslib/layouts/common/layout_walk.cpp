/*
 * Runs the rows of a layout table against an item list through a CDdmDataBase, and offers small
 * helpers for registering drivers and handling integer items. WalkItemTable filters rows with
 * RowApplies, loads the blocks they need, accesses each item, and goes on to the base table. The
 * last table in the chain hands over to CDdmDataBase's own RunItemTable.
 */
#include "settingslib/layouts/common/layout_walk.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "settingslib/catalogue/driver_catalogue.h"

namespace ddm::layouts {

// A positive itemSet limits the row to that set, a negative one excludes it, and 0 takes all: -3
// applies to each set but 3.
bool RowApplies(const LayoutRow& row, int accessType, int itemSet) {
  if (row.access == RowAccess::kWriteOnly && accessType != kDdmAccessWrite) return false;
  if (row.access == RowAccess::kReadOrRegister && accessType == kDdmAccessWrite) return false;
  if (row.itemSet > 0) return itemSet == row.itemSet;
  if (row.itemSet < 0) return itemSet != -row.itemSet;
  return true;
}

LayoutRowStore::LayoutRowStore(std::span<const LayoutRow> rows) {
  rows_.reserve(rows.size());
  for (const LayoutRow& r : rows) {
    std::uint16_t refs = 0;
    if (r.d.valueMap || r.d.callback || LayoutRowHasRefs(r)) {
      // Row references are numbered from 1, as 0 stands for a row without any. The limit keeps the
      // highest number at 0xFFFE, so the 16-bit cast below loses nothing.
      if (refs_.size() >= 0xFFFE) throw std::length_error("too many rows with references for a packed table");
      refs_.push_back(LayoutRowRefs{r.d.valueMap, r.d.callback});
      refs = static_cast<std::uint16_t>(refs_.size());
    }
    rows_.push_back(PackLayoutRow(r, refs));
  }
}

// Counts the base tables too, with the same filter WalkItemTable uses.
size_t CountRows(const LayoutTable& table, int accessType, int itemSet) {
  size_t n = 0;
  for (const LayoutTable* t = &table; t; t = t->base)
    n += static_cast<size_t>(std::count_if(t->rows.begin(), t->rows.end(), [&](const LayoutRow& r) {
      return RowApplies(r, accessType, itemSet);
    }));
  return n;
}

void ClearAccessResults(CDdmDataBase* data) {
  if (data) data->ClearAccessLog();
}

void InitDataLocation(DdmDataLocation* location) {
  if (location) *location = DdmDataLocation{};
}

int WalkItemTable(CDdmDataBase* data, const LayoutTable& table, int accessType, DdmItemList* list, int clear) {
  if (!data) return 0;
  if (clear == 1) ClearAccessResults(data);
  DdmDataLocation location;
  InitDataLocation(&location);
  if (table.translateOnWrite && accessType == kDdmAccessWrite) TranslateItemIds(list);
  // A failed signature check ends the walk before any row is accessed.
  if (table.signature && !data->VerifyItem(list, *table.signature)) return 0;

  int result = 1;
  for (const LayoutRow& row : table.rows) {
    if (!RowApplies(row, accessType, data->itemSet())) continue;
    const DdmItemDescriptor& d = row.d;
    if (d.location == kDdmLocBlock) {
      const auto& known = data->locations();
      // A block whose number is already among the known locations is not loaded again.
      bool loaded = std::any_of(known.begin(), known.end(),
                                [&](const DdmDataLocation& l) { return l.number == d.blockId; });
      if (!loaded) {
        InitDataLocation(&location);
        location.number = d.blockId;
        location.size = d.size;
        data->LoadLocation(location);
      }
    }
    // A failed item makes the result 0 but does not stop the walk; later rows and the base table
    // still run.
    if (!data->AccessItem(accessType, list, d)) result = 0;
  }
  if (table.base) {
    // Passes 0 for clear, so the access results of the rows above survive.
    if (!WalkItemTable(data, *table.base, accessType, list, 0)) result = 0;
  } else if (!data->CDdmDataBase::RunItemTable(accessType, list, 0)) {
    result = 0;
  }
  return result;
}

// Keeps a 4-byte value as tenths in 2 bytes, low byte first. Stored bytes 02 01 are 258 and read
// as 2580; writing 2585 stores 258 again, as the division drops the remainder.
int TimesTenItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  switch (operation) {
    case kCbItemSize:
      return 4;
    case kCbStoredSize:
      return 2;
    case kCbRead: {
      if (!Fits(stored, 2, value, 4)) return 0;
      LONG v = static_cast<LONG>(stored[0] | (stored[1] << 8)) * 10;
      *static_cast<LONG*>(value) = v;
      return 1;
    }
    case kCbWrite: {
      if (!Fits(stored, 2, value, 4)) return 0;
      const WORD v = static_cast<WORD>(*static_cast<const LONG*>(value) / 10);
      stored[0] = static_cast<BYTE>(v);
      stored[1] = static_cast<BYTE>(v >> 8);
      return 1;
    }
    default:
      return 1;
  }
}

}  // namespace ddm::layouts

namespace ddm::layouts {

void RegisterLayoutDrivers(const catalogue::DriverNameRange& names, int first, int count, LONG itemSet,
                           DWORD minVersion, DdmCreator creator, DdmLocationCallback locationCallback,
                           LONG platform) {
  // Covers first up to first + count - 1; a count of 0 registers nothing.
  for (int i = first; i < first + count; ++i)
    RegisterDriverData(itemSet, catalogue::DriverName(names, i).c_str(), minVersion, platform, creator,
                       locationCallback);
}

bool FindInt(const DdmItemList* list, DWORD id, LONG* value) {
  const DdmItemValue* item = FindItemValue(list, id);
  if (!item || item->size() < 4) return false;
  // A null value pointer turns the call into a mere test for presence.
  if (value) *value = item->Int();
  return true;
}

bool SetInt(DdmItemList* list, DWORD id, LONG value) {
  if (!list) return false;
  DdmItemValue* item = FindItemValue(list, id);
  // A missing item is appended. An existing one has its first four bytes overwritten in place, and
  // is refused if it is shorter than that.
  if (!item) return list->AppendInt(id, value) == 1;
  if (item->size() < 4) return false;
  std::memcpy(item->bytes.data(), &value, 4);
  return true;
}

void AddIntIfAbsent(DdmItemList* list, DWORD id, LONG value) {
  if (!list) return;
  DdmItemValue item;
  item.accessId = id;
  item.valueClass = kDdmClassInt;
  item.bytes.assign(reinterpret_cast<const BYTE*>(&value), reinterpret_cast<const BYTE*>(&value) + 4);
  AddItemValueIfAbsent(list, item);
}

}  // namespace ddm::layouts
