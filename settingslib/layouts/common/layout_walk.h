// Built-in item-table layouts: the table rows, the one walk that every layout class runs, the layout class
// template over a storage variant, and the small routines that all layouts share.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "settingslib/common/le_fields.h"
#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/ddm_items.h"
#include "settingslib/ddm/ddm_registry.h"

namespace ddm::layouts {

// Which walks take a row.
enum class RowAccess : std::uint8_t { kAny, kWriteOnly, kReadOrRegister };

struct LayoutRow {
  DdmItemDescriptor d;
  RowAccess access = RowAccess::kAny;
  // 0 every item set; n > 0 only item set n; n < 0 every item set but -n.
  std::int8_t itemSet = 0;
};

// A row as a table stores it: the descriptor's plain fields, its value map and item callback (its only
// pointers) kept apart in the table's references, so that the rows hold no address the loader must relocate.
struct LayoutRowRefs {
  const DdmValuePair* valueMap = nullptr;
  DdmItemCallback callback;
};
struct PackedLayoutRow {
  LONG reserved = 0;
  LONG location = 0;
  LONG blockId = -1;
  DWORD accessId = 0;
  DWORD valueClass = 0;
  LONG position = 0;
  LONG size = 0;
  LONG storageType = 0;
  LONG valueMapCount = 0;
  std::uint16_t refs = 0;  // 1 + the index of the row's references; 0 none
  RowAccess access = RowAccess::kAny;
  std::int8_t itemSet = 0;
};

// Whether a row needs a place among the references: a value map always comes with its count (the builders
// below take it as an array), a callback with one of the two callback storage types. No pointer is tested for
// null here, as the sanitizer builds do not fold such a test in a constant expression.
constexpr bool LayoutRowHasRefs(const LayoutRow& row) {
  return row.d.valueMapCount != 0 || row.d.storageType == kStCallback || row.d.storageType == kStCallbackRecord;
}
// Whether that answer keeps every pointer of the row, where the compiler can tell (the optimised builds: a
// packed table with a row that breaks the rule above does not build there).
constexpr bool LayoutRowRefsKept(const LayoutRow& row) {
  return LayoutRowHasRefs(row) ||
         !((__builtin_constant_p(row.d.valueMap != nullptr) && row.d.valueMap != nullptr) ||
           (__builtin_constant_p(row.d.callback.seven != nullptr) && row.d.callback.seven != nullptr) ||
           (__builtin_constant_p(row.d.callback.record != nullptr) && row.d.callback.record != nullptr));
}
constexpr PackedLayoutRow PackLayoutRow(const LayoutRow& row, std::uint16_t refs) {
  const DdmItemDescriptor& d = row.d;
  return PackedLayoutRow{d.reserved, d.location, d.blockId,      d.accessId, d.valueClass, d.position,
                         d.size,     d.storageType, d.valueMapCount, refs,   row.access,   row.itemSet};
}

// A table's rows, read back as LayoutRow values (no row lives in memory as a LayoutRow: iteration yields
// copies, so keep the row, not its address).
class LayoutRows {
 public:
  class iterator;

  constexpr LayoutRows() = default;
  constexpr LayoutRows(std::span<const PackedLayoutRow> rows, std::span<const LayoutRowRefs> refs)
      : rows_(rows), refs_(refs) {}
  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  LayoutRow operator[](size_t i) const {
    const PackedLayoutRow& p = rows_[i];
    LayoutRow row{DdmItemDescriptor{p.reserved, p.location, p.blockId, p.accessId, p.valueClass, p.position, p.size,
                                    p.storageType, nullptr, p.valueMapCount, {}},
                  p.access, p.itemSet};
    if (p.refs) {
      const LayoutRowRefs& r = refs_[p.refs - 1u];
      row.d.valueMap = r.valueMap;
      row.d.callback = r.callback;
    }
    return row;
  }
  iterator begin() const;
  iterator end() const;

 private:
  std::span<const PackedLayoutRow> rows_;
  std::span<const LayoutRowRefs> refs_;
};

class LayoutRows::iterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = LayoutRow;
  using difference_type = std::ptrdiff_t;
  using reference = LayoutRow;
  using pointer = void;
  iterator() = default;
  iterator(const LayoutRows& rows, size_t at) : rows_(rows), at_(at) {}
  LayoutRow operator*() const { return rows_[at_]; }
  iterator& operator++() {
    ++at_;
    return *this;
  }
  iterator operator++(int) {
    iterator was = *this;
    ++at_;
    return was;
  }
  bool operator==(const iterator& other) const { return at_ == other.at_; }

 private:
  LayoutRows rows_;
  size_t at_ = 0;
};
inline LayoutRows::iterator LayoutRows::begin() const { return iterator(*this, 0); }
inline LayoutRows::iterator LayoutRows::end() const { return iterator(*this, rows_.size()); }

// The packed form of a constexpr array of rows, made by the compiler: the rows in read-only data, the
// references of the rows that have any in a short list of their own.
template <const auto& Rows>
struct PackedLayoutTable {
  static constexpr size_t kRefCount = [] {
    size_t n = 0;
    for (const LayoutRow& r : Rows) n += LayoutRowHasRefs(r) ? 1 : 0;
    return n;
  }();
  static_assert(kRefCount < 0xFFFF, "too many rows with references for a packed table");
  static_assert([] {
    for (const LayoutRow& r : Rows)
      if (!LayoutRowRefsKept(r)) return false;
    return true;
  }(), "a row with a value map but no count, or a callback on a storage type other than the callbacks'");
  static constexpr std::array<LayoutRowRefs, kRefCount> refs = [] {
    std::array<LayoutRowRefs, kRefCount> out{};
    size_t n = 0;
    for (const LayoutRow& r : Rows)
      if (LayoutRowHasRefs(r)) out[n++] = LayoutRowRefs{r.d.valueMap, r.d.callback};
    return out;
  }();
  static constexpr std::array<PackedLayoutRow, std::size(Rows)> rows = [] {
    std::array<PackedLayoutRow, std::size(Rows)> out{};
    size_t i = 0, n = 0;
    for (const LayoutRow& r : Rows) out[i++] = PackLayoutRow(r, LayoutRowHasRefs(r) ? static_cast<std::uint16_t>(++n) : 0);
    return out;
  }();
};
template <const auto& Rows>
constexpr LayoutRows PackedRows() {
  return LayoutRows(PackedLayoutTable<Rows>::rows, PackedLayoutTable<Rows>::refs);
}

// Rows made at run time (tables derived from others when first used), packed the same way.
class LayoutRowStore {
 public:
  explicit LayoutRowStore(std::span<const LayoutRow> rows);
  LayoutRows rows() const { return LayoutRows(rows_, refs_); }

 private:
  std::vector<PackedLayoutRow> rows_;
  std::vector<LayoutRowRefs> refs_;
};

struct LayoutTable {
  LayoutRows rows;
  // Checked before any row; none for layouts without one.
  const DdmItemDescriptor* signature = nullptr;
  // Renumbers an item list of the older id space before writing.
  bool translateOnWrite = false;
  // Walked after the own rows with clear flag 0 (extending layouts).
  const LayoutTable* base = nullptr;
};

// Whether the walk with this access type on an object of this item set takes the row.
bool RowApplies(const LayoutRow& row, int accessType, int itemSet);
// The rows a walk takes, the base table's included (what a register walk registers).
size_t CountRows(const LayoutTable& table, int accessType, int itemSet);

// The walk of a layout: access type 0 read, 1 write, 2 register; 1 when every access succeeded.
int WalkItemTable(CDdmDataBase* data, const LayoutTable& table, int accessType, DdmItemList* list, int clear);

// Empties the object's {access id, result} log.
void ClearAccessResults(CDdmDataBase* data);
// An empty location record: kind 0, no number or size, no root key, empty texts, no reader/writer.
void InitDataLocation(DdmDataLocation* location);

// Item callback of an unsigned 16-bit field held in tenths: item = stored x 10, stored = item / 10.
int TimesTenItem(const char* printerName, DdmItemList* list, int operation, DWORD accessId, BYTE* stored,
                 int valueKind, void* value);

// A layout class: a storage variant whose only own behaviour is the walk of its table.
template <class Storage, const LayoutTable* Table>
class CDdmItemTableLayout : public Storage {
 public:
  CDdmItemTableLayout(int itemSet, DdmLocationCallback locationCallback) : Storage(itemSet, locationCallback) {}
  ~CDdmItemTableLayout() override = default;
  int RunItemTable(int accessType, DdmItemList* list, int clear) override {
    return WalkItemTable(this, *Table, accessType, list, clear);
  }
  static const LayoutTable& table() { return *Table; }
};

// Descriptor builders for the static tables. A value map is always passed as an array, so that its
// count comes with it.
constexpr DdmItemDescriptor MakeDescriptor(LONG location, LONG block, DWORD id, DWORD cls, LONG position, LONG size,
                                           LONG storage, const DdmValuePair* map, LONG mapCount,
                                           DdmItemCallback callback) {
  return DdmItemDescriptor{0, location, block, id, cls, position, size, storage, map, mapCount, callback};
}
constexpr DdmItemDescriptor Desc(LONG location, LONG block, DWORD id, DWORD cls, LONG position, LONG size,
                                 LONG storage) {
  return MakeDescriptor(location, block, id, cls, position, size, storage, nullptr, 0, {});
}
template <size_t N>
constexpr DdmItemDescriptor Desc(LONG location, LONG block, DWORD id, DWORD cls, LONG position, LONG size,
                                 LONG storage, const DdmValuePair (&map)[N]) {
  return MakeDescriptor(location, block, id, cls, position, size, storage, map, static_cast<LONG>(N), {});
}
constexpr DdmItemDescriptor Desc(LONG location, LONG block, DWORD id, DWORD cls, LONG position, LONG size,
                                 LONG storage, DdmItemCallback callback) {
  return MakeDescriptor(location, block, id, cls, position, size, storage, nullptr, 0, callback);
}
template <size_t N>
constexpr DdmItemDescriptor Desc(LONG location, LONG block, DWORD id, DWORD cls, LONG position, LONG size,
                                 LONG storage, const DdmValuePair (&map)[N], DdmItemCallback callback) {
  return MakeDescriptor(location, block, id, cls, position, size, storage, map, static_cast<LONG>(N), callback);
}

// The public DEVMODE items by access id (plain storage); 0 size for an id that is not one of them.
constexpr DdmItemDescriptor PublicItem(DWORD id) {
  struct P {
    DWORD id;
    LONG position, size, storage;
  };
  constexpr P kPublic[] = {{6, 40, 4, 3},   {7, 44, 2, 1},   {8, 46, 2, 1},   {9, 48, 2, 1},   {10, 50, 2, 1},
                           {11, 52, 2, 1},  {12, 54, 2, 1},  {13, 56, 2, 1},  {20, 58, 2, 1},  {15, 60, 2, 1},
                           {16, 62, 2, 1},  {21, 64, 2, 1},  {17, 66, 2, 1},  {18, 68, 2, 1},  {19, 70, 32, 5},
                           {22, 124, 4, 3}, {23, 128, 4, 3}, {24, 132, 4, 3}, {25, 136, 4, 3}};
  for (const P& p : kPublic)
    if (p.id == id)
      return Desc(kDdmLocPublic, -1, id, id == 19 ? kDdmClassText : kDdmClassInt, p.position, p.size, p.storage);
  return Desc(kDdmLocPublic, -1, id, kDdmClassInt, 0, 0, 0);
}
// A public item served by an item callback or mapped through a value map instead.
constexpr DdmItemDescriptor PublicItem(DWORD id, DdmItemCallback callback, LONG storage = kStCallback) {
  DdmItemDescriptor d = PublicItem(id);
  d.storageType = storage;
  d.callback = callback;
  return d;
}
template <size_t N>
constexpr DdmItemDescriptor PublicItem(DWORD id, const DdmValuePair (&map)[N]) {
  DdmItemDescriptor d = PublicItem(id);
  d.valueMap = map;
  d.valueMapCount = static_cast<LONG>(N);
  return d;
}

constexpr LayoutRow WriteOnly(DdmItemDescriptor d) { return LayoutRow{d, RowAccess::kWriteOnly, 0}; }
constexpr LayoutRow ReadOnly(DdmItemDescriptor d) { return LayoutRow{d, RowAccess::kReadOrRegister, 0}; }
constexpr LayoutRow OnlySet(int itemSet, DdmItemDescriptor d) {
  return LayoutRow{d, RowAccess::kAny, static_cast<std::int8_t>(itemSet)};
}
constexpr LayoutRow AllSetsBut(int itemSet, DdmItemDescriptor d) {
  return LayoutRow{d, RowAccess::kAny, static_cast<std::int8_t>(-itemSet)};
}

}  // namespace ddm::layouts

namespace catalogue {
struct DriverNameRange;
}

namespace ddm::layouts {

// Registers names `first` to `first + count - 1` of a catalogue range with one layout's creator.
void RegisterLayoutDrivers(const catalogue::DriverNameRange& names, int first, int count, LONG itemSet,
                           DWORD minVersion, DdmCreator creator, DdmLocationCallback locationCallback,
                           LONG platform = kDdmPlatform9x);
// Version a.b.c.d packed with a in the high byte.
constexpr DWORD Version(int a, int b, int c, int d) {
  return static_cast<DWORD>((a & 0xFF) << 24 | (b & 0xFF) << 16 | (c & 0xFF) << 8 | (d & 0xFF));
}

// Whether the running item callback may touch `storedBytes` at `stored` and `valueBytes` at `value`.
inline bool Fits(const void* stored, size_t storedBytes, const void* value, size_t valueBytes) {
  return stored && value && DdmStoredRoom(stored) >= storedBytes && DdmValueRoom(value) >= valueBytes;
}

// Item-list helpers of the item callbacks.
bool FindInt(const DdmItemList* list, DWORD id, LONG* value);
// Sets an integer item, adding it when the list lacks it; false when the item is not an integer.
bool SetInt(DdmItemList* list, DWORD id, LONG value);
// Adds an integer item unless the list holds one with that id.
void AddIntIfAbsent(DdmItemList* list, DWORD id, LONG value);
// Little-endian fields.
using le::Get16;
using le::Get32;
using le::Put16;
using le::Put32;

}  // namespace ddm::layouts
