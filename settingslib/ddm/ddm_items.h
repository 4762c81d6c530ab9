// Driver data items: access ids, item values and lists, the static item descriptor, storage types, value
// maps and item callbacks.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/types.h"

class CDdmDataBase;
class DdmItemList;

// Session items (above every driver item).
inline constexpr WORD kDdmIdMinVersion = 0xF000;
inline constexpr WORD kDdmIdVersionText = 0xF001;
inline constexpr WORD kDdmIdDriverName = 0xF002;
inline constexpr WORD kDdmIdPrinterName = 0xF003;
inline constexpr WORD kDdmIdSpace = 0xF004;

// Value classes.
enum : DWORD {
  kDdmClassInt = 1,
  kDdmClassText = 2,
  kDdmClassFont = 3,
  kDdmClassQuad = 4,
  kDdmClassPair = 5,
  kDdmClassBlock = 6,
  kDdmClassWriteOnlyText = 7,
};

// Descriptor locations.
enum : int {
  kDdmLocPublic = 1,
  kDdmLocPrivate = 2,
  kDdmLocExtra = 3,
  kDdmLocModule = 4,
  kDdmLocBlock = 5,
};

// Storage types with a name; the bit ranges are 14-21, 22-37 and 40-71.
enum : int {
  kStInt16 = 1,
  kStUInt16 = 2,
  kStInt32 = 3,
  kStUInt8 = 4,
  kStAnsi = 5,
  kStWide = 6,
  kStPlatformText = 7,
  kStNone = 8,
  kStLogFont = 9,
  kStQuad = 10,
  kStQuad16 = 11,
  kStPair = 12,
  kStPair16 = 13,
  kStByteBit0 = 14,
  kStWordBit0 = 22,
  kStWordHighByte = 38,
  kStWordLowByte = 39,
  kStDwordBit0 = 40,
  kStDwordHigh = 72,
  kStDwordLow = 73,
  kStCallback = 74,
  kStCallbackRecord = 75,
};

inline constexpr size_t kLogFontSize = 60;

// Item callback operations and value kinds.
enum : int { kCbItemSize = 0, kCbStoredSize = 1, kCbRead = 2, kCbWrite = 3 };
enum : int {
  kKindTextSize = 0,
  kKindInt = 1,
  kKindText = 2,
  kKindFont = 3,
  kKindQuad = 4,
  kKindPair = 5,
  kKindBlock = 6,
};

struct DdmItemCallbackArgs {
  const char* printerName;
  DdmItemList* list;
  int operation;
  DWORD accessId;
  BYTE* stored;
  int storedSize;
  int valueKind;
  void* value;
  int valueSize;
  int present;
  CDdmDataBase* dataObject;
};

// Seven-argument form (storage type 74) and record form (storage type 75).
using DdmItemCallback7 = int (*)(const char* printerName, DdmItemList* list, int operation, DWORD accessId,
                                 BYTE* stored, int valueKind, void* value);
using DdmItemCallbackRecord = int (*)(DdmItemCallbackArgs* args);

// Field 11 of a descriptor: one of the two forms, chosen by the storage type.
struct DdmItemCallback {
  DdmItemCallback7 seven = nullptr;
  DdmItemCallbackRecord record = nullptr;
  constexpr DdmItemCallback() = default;
  constexpr DdmItemCallback(std::nullptr_t) {}
  constexpr DdmItemCallback(DdmItemCallback7 f) : seven(f) {}
  constexpr DdmItemCallback(DdmItemCallbackRecord f) : record(f) {}
  constexpr explicit operator bool() const { return seven || record; }
};

// {stored value, item value}.
struct DdmValuePair {
  LONG stored;
  LONG item;
};

struct DdmItemDescriptor {
  LONG reserved = 0;
  LONG location = 0;
  LONG blockId = -1;
  DWORD accessId = 0;
  DWORD valueClass = 0;
  LONG position = 0;
  LONG size = 0;  // 0 not given, -1 variable
  LONG storageType = 0;
  const DdmValuePair* valueMap = nullptr;
  LONG valueMapCount = 0;
  DdmItemCallback callback;
};

struct DdmItemValue {
  DWORD accessId = 0;  // compared on its low 16 bits
  DWORD valueClass = 0;
  std::vector<BYTE> bytes;
  DWORD size() const { return static_cast<DWORD>(bytes.size()); }
  // The 32-bit value of an integer item (0 when it holds fewer than 4 bytes).
  LONG Int() const;
};

inline bool SameId(DWORD a, DWORD b) { return (a & 0xFFFF) == (b & 0xFFFF); }

class DdmItemList {
 public:
  DdmItemList() = default;
  ~DdmItemList() { Clear(); }
  DdmItemList(const DdmItemList&) = delete;
  DdmItemList& operator=(const DdmItemList&) = delete;

  DdmItemValue* Find(DWORD accessId) const;
  // A private copy of `size` bytes; 0 with 0x80000001 when memory runs out.
  int Append(DWORD accessId, DWORD valueClass, const void* bytes, DWORD size);
  int AppendInt(DWORD accessId, LONG value) { return Append(accessId, kDdmClassInt, &value, 4); }
  int AppendText(DWORD accessId, const std::string& text, DWORD valueClass = kDdmClassText) {
    return Append(accessId, valueClass, text.c_str(), static_cast<DWORD>(text.size() + 1));
  }
  // Takes over a value made elsewhere.
  void Adopt(std::unique_ptr<DdmItemValue> value) { items_.push_back(std::move(value)); }
  // Removes and frees every value with that id, keeping the order of the others.
  void RemoveItems(DWORD accessId);
  // The same for every value with any of these ids, in one pass.
  void RemoveItems(std::initializer_list<DWORD> accessIds);
  void Clear() { items_.clear(); }

  size_t Count() const { return items_.size(); }
  DdmItemValue* At(size_t i) const { return i < items_.size() ? items_[i].get() : nullptr; }

 private:
  std::vector<std::unique_ptr<DdmItemValue>> items_;
};

int AddItemValueIfAbsent(DdmItemList* list, const DdmItemValue& item);
// AddItemValueIfAbsent for many values in a row, each in constant time: the list's ids are read once, at the
// start. Nothing else may change the list's ids while it is in use.
class DdmAbsentItems {
 public:
  explicit DdmAbsentItems(DdmItemList* list);
  int Add(const DdmItemValue& item);

 private:
  DdmItemList* list_;
  std::vector<bool> held_;  // by the low 16 bits of the id
};
DdmItemValue* FindItemValue(const DdmItemList* list, DWORD accessId);
// Direction 0 stored to item, 1 item to stored; 1 when a pair matched, else 0 with the value unchanged.
int MapItemValue(int direction, const DdmValuePair* map, LONG count, LONG* value);
// Converts a list in ID space 1 to space 2.
void TranslateItemIds(DdmItemList* list);
