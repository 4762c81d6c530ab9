#include "settingslib/ddm/ddm_items.h"

#include <cstring>
#include <new>

#include "settingslib/ddm/ddm_errors.h"

LONG DdmItemValue::Int() const {
  LONG v = 0;
  if (bytes.size() >= 4) std::memcpy(&v, bytes.data(), 4);
  return v;
}

DdmItemValue* DdmItemList::Find(DWORD accessId) const {
  for (const auto& v : items_)
    if (SameId(v->accessId, accessId)) return v.get();
  return nullptr;
}

int DdmItemList::Append(DWORD accessId, DWORD valueClass, const void* bytes, DWORD size) {
  try {
    auto v = std::make_unique<DdmItemValue>();
    v->accessId = accessId;
    v->valueClass = valueClass;
    if (size) {
      v->bytes.resize(size);
      if (bytes) std::memcpy(v->bytes.data(), bytes, size);
    }
    items_.push_back(std::move(v));
    return 1;
  } catch (const std::bad_alloc&) {
    qvMFAPI_SetLastError(kDdmFatal | kDdmErrMemory);
    return 0;
  }
}

void DdmItemList::RemoveItems(DWORD accessId) {
  std::erase_if(items_, [&](const auto& v) { return SameId(v->accessId, accessId); });
}

void DdmItemList::RemoveItems(std::initializer_list<DWORD> accessIds) {
  std::erase_if(items_, [&](const auto& v) {
    for (DWORD id : accessIds)
      if (SameId(v->accessId, id)) return true;
    return false;
  });
}

int AddItemValueIfAbsent(DdmItemList* list, const DdmItemValue& item) {
  if (!list->Find(item.accessId))
    list->Append(item.accessId, item.valueClass, item.bytes.data(), item.size());
  return 1;
}

DdmAbsentItems::DdmAbsentItems(DdmItemList* list) : list_(list), held_(0x10000, false) {
  for (size_t i = 0; i < list->Count(); ++i) held_[list->At(i)->accessId & 0xFFFF] = true;
}

int DdmAbsentItems::Add(const DdmItemValue& item) {
  if (held_[item.accessId & 0xFFFF]) return 1;
  if (list_->Append(item.accessId, item.valueClass, item.bytes.data(), item.size())) held_[item.accessId & 0xFFFF] = true;
  return 1;
}

DdmItemValue* FindItemValue(const DdmItemList* list, DWORD accessId) {
  return list ? list->Find(accessId) : nullptr;
}

int MapItemValue(int direction, const DdmValuePair* map, LONG count, LONG* value) {
  if (!map || !value) return 0;
  for (LONG i = 0; i < count; ++i) {
    if (direction == 0 && map[i].stored == *value) {
      *value = map[i].item;
      return 1;
    }
    if (direction == 1 && map[i].item == *value) {
      *value = map[i].stored;
      return 1;
    }
  }
  return 0;
}

namespace {

using Splitter = void (*)(DdmItemValue* item, DdmItemList* list);

// Bit n of the value becomes item 769 + n.
void SplitBits(DdmItemValue* item, DdmItemList* list) {
  if (item->size() < 4) return;
  DWORD v = static_cast<DWORD>(item->Int());
  for (int n = 0; n < 24; ++n) list->AppendInt(769 + n, (v >> n) & 1);
}

// Ten 19-byte records: two 16-bit fields and a text each.
void SplitRecords(DdmItemValue* item, DdmItemList* list) {
  if (item->size() < 190) return;
  const BYTE* b = item->bytes.data();
  for (int i = 0; i < 10; ++i) {
    const BYTE* r = b + 19 * i;
    LONG first = 0, second = 0;
    std::memcpy(&first, r, 4);
    std::memcpy(&second, r + 2, 4);
    list->AppendInt(1311 + i, first);
    list->AppendInt(1321 + i, second);
    // The text runs to its zero, never past the record block.
    size_t room = item->size() - (19 * i + 4);
    size_t n = strnlen(reinterpret_cast<const char*>(r + 4), room);
    list->AppendText(1331 + i, std::string(reinterpret_cast<const char*>(r + 4), n));
  }
}

// Low, second and third byte to three items.
void SplitBytes(DdmItemValue* item, DdmItemList* list) {
  WORD id = static_cast<WORD>(item->accessId);
  if (id != 392 && id != 395 && id != 398 && id != 401) return;
  if (item->size() < 4) return;
  LONG v = item->Int();
  LONG low = v & 0xFF;
  std::memcpy(item->bytes.data(), &low, 4);
  DdmItemValue second, third;
  second.accessId = id + 1u;
  second.valueClass = kDdmClassInt;
  LONG s = v & 0xFF00, t = v & 0xFF0000;
  second.bytes.assign(reinterpret_cast<BYTE*>(&s), reinterpret_cast<BYTE*>(&s) + 4);
  third.accessId = id + 2u;
  third.valueClass = kDdmClassInt;
  third.bytes.assign(reinterpret_cast<BYTE*>(&t), reinterpret_cast<BYTE*>(&t) + 4);
  AddItemValueIfAbsent(list, second);
  AddItemValueIfAbsent(list, third);
}

// An empty text drops the item.
void SplitEmptyText(DdmItemValue* item, DdmItemList*) {
  if (item->bytes.empty() || item->bytes[0] == 0) item->accessId = 0;
}

struct IdRow {
  WORD from, to;  // old range
  WORD target;    // new id of `from`
  Splitter split;
};

constexpr Splitter S1 = SplitBits, S2 = SplitRecords, S3 = SplitBytes, S4 = SplitEmptyText;

// Old range [from, to] maps one to one onto [target, ...].
constexpr IdRow kIdRows[] = {
    {6, 7, 6, nullptr},        {19, 19, 19, S4},          {8, 18, 8, nullptr},
    {20, 25, 20, nullptr},     {268, 268, 491, nullptr},  {304, 304, 262, nullptr},
    {308, 308, 449, nullptr},  {332, 332, 263, nullptr},  {263, 263, 450, nullptr},
    {2561, 2561, 264, nullptr}, {306, 307, 265, nullptr}, {309, 309, 12288, nullptr},
    {2562, 2562, 388, nullptr}, {312, 314, 267, nullptr}, {258, 258, 451, nullptr},
    {2563, 2563, 481, nullptr}, {2564, 2564, 389, nullptr}, {2724, 2724, 270, nullptr},
    {2565, 2565, 271, nullptr}, {2606, 2606, 293, nullptr}, {2566, 2566, 390, nullptr},
    {2567, 2567, 482, nullptr}, {2568, 2581, 272, nullptr}, {2582, 2582, 483, nullptr},
    {2583, 2583, 391, nullptr}, {2584, 2584, 392, S3},    {2585, 2585, 395, S3},
    {2586, 2586, 398, S3},     {2587, 2587, 401, S3},     {2588, 2591, 286, nullptr},
    {2593, 2593, 290, nullptr}, {2592, 2592, 471, nullptr}, {2594, 2595, 472, nullptr},
    {2725, 2725, 474, nullptr}, {2597, 2598, 475, nullptr}, {2596, 2596, 477, nullptr},
    {2599, 2600, 478, nullptr}, {2601, 2601, 291, nullptr}, {2602, 2603, 484, nullptr},
    {259, 259, 486, nullptr},  {261, 261, 487, nullptr},  {276, 276, 488, nullptr},
    {2604, 2604, 492, nullptr}, {2605, 2605, 292, nullptr}, {2607, 2607, 294, nullptr},
    {271, 271, 489, nullptr},  {2608, 2608, 452, nullptr}, {310, 310, 295, nullptr},
    {2609, 2609, 296, nullptr}, {2610, 2610, 453, nullptr}, {2611, 2611, 297, nullptr},
    {2612, 2612, 454, nullptr}, {2613, 2615, 299, nullptr}, {2616, 2616, 455, nullptr},
    {2617, 2619, 302, nullptr}, {2620, 2621, 456, nullptr}, {327, 327, 320, nullptr},
    {2622, 2623, 321, nullptr}, {2624, 2624, 458, nullptr}, {2625, 2625, 323, nullptr},
    {2626, 2627, 459, nullptr}, {2628, 2633, 324, nullptr}, {315, 315, 330, nullptr},
    {281, 281, 461, nullptr},  {279, 279, 462, nullptr},  {2634, 2634, 463, nullptr},
    {2635, 2635, 490, nullptr}, {2726, 2726, 331, nullptr}, {369, 369, 332, nullptr},
    {2636, 2638, 333, nullptr}, {319, 319, 336, nullptr}, {318, 318, 338, nullptr},
    {321, 321, 339, nullptr},  {2639, 2639, 340, nullptr}, {329, 329, 341, nullptr},
    {2640, 2647, 342, nullptr}, {2648, 2648, 470, nullptr}, {2649, 2649, 350, nullptr},
    {2650, 2655, 464, nullptr}, {2656, 2662, 351, nullptr}, {2663, 2663, 373, nullptr},
    {2664, 2675, 404, nullptr}, {2676, 2684, 514, nullptr}, {324, 324, 523, nullptr},
    {2685, 2687, 376, nullptr}, {2688, 2689, 524, nullptr}, {2690, 2690, 379, nullptr},
    {2691, 2708, 526, nullptr}, {2711, 2714, 380, nullptr}, {2715, 2719, 544, nullptr},
    {330, 331, 384, nullptr},  {2720, 2721, 386, nullptr}, {2722, 2723, 435, nullptr},
    {2819, 2819, 0, S1},       {2820, 2820, 1309, nullptr}, {2821, 2821, 1031, nullptr},
    {2822, 2822, 1025, nullptr}, {2824, 2828, 1026, nullptr}, {2829, 2829, 1281, nullptr},
    {287, 287, 1032, nullptr}, {2830, 2835, 1034, nullptr}, {2836, 2836, 1308, nullptr},
    {2837, 2837, 1040, nullptr}, {2838, 2838, 1033, nullptr}, {2839, 2840, 1041, nullptr},
    {326, 326, 1043, nullptr}, {325, 325, 1044, nullptr}, {2843, 2847, 1045, nullptr},
    {16678, 16678, 0, nullptr}, {16698, 16698, 0, nullptr}, {16718, 16718, 0, nullptr},
    {16719, 16719, 0, nullptr}, {16720, 16720, 0, nullptr}, {16721, 16721, 0, nullptr},
    {16722, 16722, 0, nullptr}, {2848, 2849, 1050, nullptr}, {2850, 2850, 1310, nullptr},
    {2851, 2854, 1052, nullptr}, {2855, 2855, 0, S2},     {8193, 8199, 8193, nullptr},
    {12288, 12288, 49152, nullptr}, {4096, 4096, 4096, nullptr}, {4112, 4112, 4112, nullptr},
};

constexpr int RowCount() {
  int n = 0;
  for (const IdRow& r : kIdRows) n += r.to - r.from + 1;
  return n;
}
static_assert(RowCount() == 267, "ID table rows");

}  // namespace

void TranslateItemIds(DdmItemList* list) {
  if (!list) return;
  DdmItemValue* space = list->Find(kDdmIdSpace);
  if (!space || space->Int() != 1) return;
  LONG two = 2;
  std::memcpy(space->bytes.data(), &two, 4);
  const size_t n = list->Count();
  for (size_t i = 0; i < n; ++i) {
    DdmItemValue* item = list->At(i);
    WORD id = static_cast<WORD>(item->accessId);
    for (const IdRow& r : kIdRows) {
      if (id < r.from || id > r.to) continue;
      item->accessId = r.target == 0 ? 0 : static_cast<DWORD>(r.target + (id - r.from));
      if (r.split) r.split(item, list);
      break;
    }
  }
}
