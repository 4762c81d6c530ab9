#include "settingslib/layouts/winnt/oem_nt_common.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace ddm::layouts {

std::string ZorvekNtDriverName(int row) {
  if (row < 1 || row > static_cast<int>(kZorvekNtRows.size())) return {};
  const ZorvekNtRow& r = kZorvekNtRows[static_cast<size_t>(row - 1)];
  return catalogue::DriverName(*r.names, r.index);
}

void RegisterZorvekNtRow(int row, DdmCreator creator) {
  if (row < 1 || row > static_cast<int>(kZorvekNtRows.size())) return;
  const ZorvekNtRow& r = kZorvekNtRows[static_cast<size_t>(row - 1)];
  RegisterLayoutDrivers(*r.names, r.index, 1, r.itemSet, r.minVersion, creator, ZorvekNtLocationCallback,
                        kDdmPlatformNt);
}

int HalftoneValueItem(DdmItemCallbackArgs* args) {
  if (!args) return 0;
  const DWORD id = args->accessId & 0xFFFF;
  return id >= 596 && id <= 599 ? PropagateHalftoneValue519(args) : PropagateModelHalftoneValue(args);
}

namespace {

// Bytes of the block that its size word claims, never more than the room; 0 when there is no size word.
size_t Claimed(const BYTE* block, size_t room) {
  if (!block || room < 4) return 0;
  return std::min<size_t>(Get32(block), room);
}

// The strings of a list's string area [at, at + bytes), up to the empty string or the end.
std::vector<std::u16string> WideList(const BYTE* at, size_t bytes) {
  std::vector<std::u16string> out;
  const size_t chars = bytes / 2;
  size_t i = 0;
  while (i < chars) {
    std::u16string s;
    while (i < chars && Get16(at + 2 * i)) s.push_back(static_cast<char16_t>(Get16(at + 2 * i++)));
    if (s.empty()) break;
    out.push_back(std::move(s));
    ++i;
  }
  return out;
}

std::vector<std::string> AnsiList(const BYTE* at, size_t bytes) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < bytes) {
    const size_t n = strnlen(reinterpret_cast<const char*>(at + i), bytes - i);
    if (n == 0) break;
    out.emplace_back(reinterpret_cast<const char*>(at + i), n);
    i += n + 1;
  }
  return out;
}

int WideToAnsi(int operation, const BYTE* stored, size_t storedRoom, BYTE* item, size_t itemRoom, bool v1) {
  if (!stored || storedRoom < 4) return 0;
  const DWORD word = Get32(stored);
  if (operation == 0 && v1 && word == 0) return 0;
  std::vector<std::string> strings;
  if (word > 4)
    for (const std::u16string& s : WideList(stored + 4, Claimed(stored, storedRoom) - 4))
      strings.push_back(plat::Utf16ToAnsi(s));
  size_t total = 4;
  if (word > 4) {
    total = 5;
    for (const std::string& s : strings) total += s.size() + 1;
  }
  if (operation == 0) return static_cast<int>(total);
  if (!item || itemRoom < total) return 0;
  Put32(item, 4);
  if (word <= 4) return 1;
  size_t end = 4;
  item[end] = 0;
  for (const std::string& s : strings) {
    std::memcpy(item + end, s.data(), s.size());
    end += s.size();
    item[end++] = 0;
    item[end] = 0;
  }
  Put32(item, static_cast<DWORD>(total));
  return 1;
}

}  // namespace

int WideStringListToAnsi(int operation, const BYTE* stored, size_t storedRoom, BYTE* item, size_t itemRoom) {
  return WideToAnsi(operation, stored, storedRoom, item, itemRoom, false);
}

int WideStringListToAnsiV1(int operation, const BYTE* stored, size_t storedRoom, BYTE* item, size_t itemRoom) {
  return WideToAnsi(operation, stored, storedRoom, item, itemRoom, true);
}

int AnsiStringListToWide(int operation, const BYTE* item, size_t itemRoom, BYTE* stored, size_t storedRoom) {
  if (!item || itemRoom < 4 || !stored) return 0;
  const DWORD word = Get32(item);
  std::vector<std::u16string> strings;
  if (word > 4)
    for (const std::string& s : AnsiList(item + 4, Claimed(item, itemRoom) - 4))
      strings.push_back(plat::AnsiToUtf16(s));
  size_t total = 4;
  if (word > 4) {
    total = 6;
    for (const std::u16string& s : strings) total += 2 * (s.size() + 1);
  }
  if (operation == 1) return static_cast<int>(total);
  if (storedRoom < total) return 0;
  Put32(stored, 4);
  if (word <= 4) return 1;
  size_t end = 4;
  Put16(stored + end, 0);
  for (const std::u16string& s : strings) {
    for (char16_t c : s) {
      Put16(stored + end, static_cast<WORD>(c));
      end += 2;
    }
    Put16(stored + end, 0);
    end += 2;
    Put16(stored + end, 0);
  }
  Put32(stored, static_cast<DWORD>(total));
  return 1;
}

namespace {

int StringListItem(int operation, BYTE* stored, void* value, bool v1) {
  auto* item = static_cast<BYTE*>(value);
  switch (operation) {
    case kCbItemSize:
    case kCbRead:
      return WideToAnsi(operation, stored, DdmStoredRoom(stored), item, item ? DdmValueRoom(item) : 0, v1);
    case kCbStoredSize:
    case kCbWrite:
      return AnsiStringListToWide(operation, item, item ? DdmValueRoom(item) : 0, stored,
                                  stored ? DdmStoredRoom(stored) : 0);
    default:
      return 0;
  }
}

}  // namespace

int ConvertStringListItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return StringListItem(operation, stored, value, false);
}

int ConvertStringListItemV1(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return StringListItem(operation, stored, value, true);
}

namespace {

// Driver paper-source code -> Windows bin code.
constexpr DdmValuePair kPaperSources[] = {{15, 7},    {256, 1},  {257, 3}, {258, 2},
                                          {259, 257}, {270, 14}, {271, 4}};

}  // namespace

int ConvertPaperSourceItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  switch (operation) {
    case kCbItemSize:
      return 4;
    case kCbStoredSize:
      return 2;
    case kCbRead: {
      if (!Fits(stored, 2, value, 4)) return 0;
      LONG v = static_cast<int16_t>(Get16(stored));
      MapItemValue(0, kPaperSources, static_cast<LONG>(std::size(kPaperSources)), &v);
      std::memcpy(value, &v, 4);
      return 1;
    }
    case kCbWrite: {
      if (!Fits(stored, 2, value, 4)) return 0;
      LONG v = 0;
      std::memcpy(&v, value, 4);
      MapItemValue(1, kPaperSources, static_cast<LONG>(std::size(kPaperSources)), &v);
      Put16(stored, static_cast<WORD>(v));
      return 1;
    }
    default:
      return 0;
  }
}

int ShortAsIntItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  switch (operation) {
    case kCbItemSize:
      return 4;
    case kCbStoredSize:
      return 2;
    case kCbRead: {
      if (!Fits(stored, 2, value, 4)) return 0;
      const LONG v = static_cast<int16_t>(Get16(stored));
      std::memcpy(value, &v, 4);
      return 1;
    }
    case kCbWrite: {
      if (!Fits(stored, 2, value, 4)) return 0;
      LONG v = 0;
      std::memcpy(&v, value, 4);
      Put16(stored, static_cast<WORD>(v));
      return 1;
    }
    default:
      return 0;
  }
}

}  // namespace ddm::layouts
