#include "settingslib/layouts/win9x/zorvek_color_layouts.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_sys.h"
#include "settingslib/layouts/common/zorvek_color_records.h"

namespace ddm::layouts {
namespace {

constexpr LayoutRow kRZ4020Rows[] = {
    {PublicItem(7)},
    {PublicItem(8)},
    {PublicItem(19)},
    {PublicItem(9)},
    {PublicItem(10)},
    {PublicItem(12)},
    {PublicItem(13)},
    {PublicItem(15)},
    {PublicItem(16)},
    {PublicItem(18)},
    {Desc(kDdmLocPrivate, -1, 94, kDdmClassInt, 185, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 95, kDdmClassInt, 186, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 96, kDdmClassInt, 187, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 97, kDdmClassInt, 188, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 98, kDdmClassInt, 189, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 101, kDdmClassInt, 192, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 102, kDdmClassInt, 194, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 105, kDdmClassInt, 204, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 106, kDdmClassInt, 205, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 108, kDdmClassInt, 207, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 109, kDdmClassInt, 208, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 110, kDdmClassInt, 210, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 111, kDdmClassInt, 212, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 112, kDdmClassInt, 214, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 113, kDdmClassInt, 216, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 114, kDdmClassInt, 217, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 115, kDdmClassInt, 218, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 116, kDdmClassInt, 219, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 117, kDdmClassInt, 220, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 118, kDdmClassInt, 224, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 119, kDdmClassInt, 225, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 120, kDdmClassInt, 226, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 124, kDdmClassInt, 234, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 125, kDdmClassInt, 235, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 134, kDdmClassInt, 240, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 135, kDdmClassInt, 241, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 137, kDdmClassInt, 242, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 139, kDdmClassInt, 244, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 140, kDdmClassInt, 245, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 141, kDdmClassInt, 246, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 144, kDdmClassInt, 250, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 145, kDdmClassInt, 250, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 148, kDdmClassInt, 250, 2, kStWordBit0 + 4)},
    {Desc(kDdmLocPrivate, -1, 149, kDdmClassInt, 252, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 152, kDdmClassInt, 256, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 153, kDdmClassInt, 257, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 154, kDdmClassInt, 258, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 155, kDdmClassInt, 259, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 162, kDdmClassInt, 260, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 167, kDdmClassInt, 262, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 174, kDdmClassInt, 265, 1, kStCallbackRecord, ConvertSignedByte)},
    {Desc(kDdmLocPrivate, -1, 175, kDdmClassInt, 266, 1, kStCallbackRecord, ConvertSignedByte)},
    {Desc(kDdmLocPrivate, -1, 176, kDdmClassInt, 267, 1, kStCallbackRecord, ConvertSignedByte)},
    {Desc(kDdmLocPrivate, -1, 177, kDdmClassInt, 268, 1, kStCallbackRecord, ConvertSignedByte)},
    {Desc(kDdmLocPrivate, -1, 178, kDdmClassInt, 269, 1, kStCallbackRecord, ConvertSignedByte)},
    {Desc(kDdmLocPrivate, -1, 179, kDdmClassInt, 270, 1, kStCallbackRecord, ConvertSignedByte)},
    {Desc(kDdmLocPrivate, -1, 183, kDdmClassInt, 274, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 181, kDdmClassInt, 276, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 193, kDdmClassInt, 283, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 1024, kDdmClassInt, 185, 1, kStCallbackRecord, ConvertPageGrid)},
    {Desc(kDdmLocPrivate, -1, 1025, kDdmClassInt, 185, 1, kStCallbackRecord, ConvertLayoutMode)},
    {Desc(kDdmLocPrivate, -1, 1026, kDdmClassInt, 225, 1, kStCallbackRecord, ConvertPosterGrid)},
    {Desc(kDdmLocPrivate, -1, 1027, kDdmClassInt, 208, 2, kStCallbackRecord, ConvertImageOffsetX)},
    {Desc(kDdmLocPrivate, -1, 1028, kDdmClassInt, 212, 2, kStCallbackRecord, ConvertImageOffsetY)},
    {Desc(kDdmLocPrivate, -1, 1280, kDdmClassInt, 185, 1, kStCallbackRecord, ReadLayoutCode)},
    {Desc(kDdmLocBlock, 1, 517, kDdmClassInt, 0, 0, kStCallbackRecord, ConvertPresetCount)},
    {Desc(kDdmLocBlock, 1, 521, kDdmClassInt, 0, 0, kStCallbackRecord, ConvertPresetKind)},
    {Desc(kDdmLocBlock, 2, 513, kDdmClassInt, 0, 0, kStCallbackRecord, ConvertBlockWord)},
    {Desc(kDdmLocBlock, 3, 514, kDdmClassInt, 0, 0, kStCallbackRecord, ConvertBlockBit1)},
    {Desc(kDdmLocBlock, 3, 516, kDdmClassInt, 0, 0, kStCallbackRecord, ConvertBlockBit8)},
};

constexpr LayoutRow kRZ4190Rows[] = {
    {PublicItem(7)},
    {PublicItem(8)},
    {PublicItem(19)},
    {PublicItem(9)},
    {PublicItem(10)},
    {PublicItem(12)},
    {PublicItem(13)},
    {PublicItem(15)},
    {PublicItem(16)},
    {PublicItem(18)},
    {Desc(kDdmLocPrivate, -1, 88, kDdmClassInt, 173, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 94, kDdmClassInt, 185, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 95, kDdmClassInt, 186, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 96, kDdmClassInt, 187, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 97, kDdmClassInt, 188, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 98, kDdmClassInt, 189, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 101, kDdmClassInt, 192, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 102, kDdmClassInt, 194, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 105, kDdmClassInt, 204, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 106, kDdmClassInt, 205, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 108, kDdmClassInt, 207, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 109, kDdmClassInt, 208, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 110, kDdmClassInt, 210, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 111, kDdmClassInt, 212, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 112, kDdmClassInt, 214, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 113, kDdmClassInt, 216, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 114, kDdmClassInt, 217, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 115, kDdmClassInt, 218, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 116, kDdmClassInt, 219, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 117, kDdmClassInt, 220, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 118, kDdmClassInt, 224, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 119, kDdmClassInt, 225, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 120, kDdmClassInt, 226, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 124, kDdmClassInt, 234, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 125, kDdmClassInt, 235, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 126, kDdmClassInt, 236, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 127, kDdmClassInt, 237, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 128, kDdmClassInt, 238, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 129, kDdmClassInt, 239, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 130, kDdmClassText, 240, 65, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 134, kDdmClassInt, 316, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 135, kDdmClassInt, 317, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 136, kDdmClassInt, 318, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 137, kDdmClassInt, 319, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 139, kDdmClassInt, 321, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 140, kDdmClassInt, 322, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 141, kDdmClassInt, 323, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 144, kDdmClassInt, 326, 2, kStWordBit0 + 0)},
    {Desc(kDdmLocPrivate, -1, 145, kDdmClassInt, 326, 2, kStWordBit0 + 1)},
    {Desc(kDdmLocPrivate, -1, 148, kDdmClassInt, 326, 2, kStWordBit0 + 4)},
    {Desc(kDdmLocPrivate, -1, 149, kDdmClassInt, 328, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 152, kDdmClassInt, 332, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 153, kDdmClassInt, 333, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 154, kDdmClassInt, 334, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 155, kDdmClassInt, 335, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 156, kDdmClassInt, 337, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 162, kDdmClassInt, 338, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 163, kDdmClassInt, 340, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 164, kDdmClassInt, 342, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 165, kDdmClassInt, 344, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 166, kDdmClassInt, 346, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 167, kDdmClassInt, 348, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 168, kDdmClassInt, 350, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 169, kDdmClassInt, 352, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 170, kDdmClassInt, 354, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 171, kDdmClassInt, 356, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 157, kDdmClassInt, 358, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 158, kDdmClassInt, 359, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 159, kDdmClassInt, 360, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 160, kDdmClassInt, 361, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 161, kDdmClassInt, 362, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 174, kDdmClassInt, 364, 1, kStCallbackRecord, ConvertSignedByte)},
    {Desc(kDdmLocPrivate, -1, 175, kDdmClassInt, 365, 1, kStCallbackRecord, ConvertSignedByte)},
    {Desc(kDdmLocPrivate, -1, 176, kDdmClassInt, 366, 1, kStCallbackRecord, ConvertSignedByte)},
    {Desc(kDdmLocPrivate, -1, 177, kDdmClassInt, 367, 1, kStCallbackRecord, ConvertSignedByte)},
    {Desc(kDdmLocPrivate, -1, 178, kDdmClassInt, 368, 1, kStCallbackRecord, ConvertSignedByte)},
    {Desc(kDdmLocPrivate, -1, 179, kDdmClassInt, 369, 1, kStCallbackRecord, ConvertSignedByte)},
    {Desc(kDdmLocPrivate, -1, 183, kDdmClassInt, 372, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 181, kDdmClassInt, 374, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 194, kDdmClassInt, 385, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 196, kDdmClassInt, 387, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 205, kDdmClassInt, 438, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 206, kDdmClassText, 441, 17, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 207, kDdmClassText, 458, 5, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 208, kDdmClassText, 463, 11, kStAnsi)},
    {Desc(kDdmLocPrivate, -1, 1024, kDdmClassInt, 185, 1, kStCallbackRecord, ConvertPageGrid)},
    {Desc(kDdmLocPrivate, -1, 1025, kDdmClassInt, 185, 1, kStCallbackRecord, ConvertLayoutMode2)},
    {Desc(kDdmLocPrivate, -1, 1026, kDdmClassInt, 225, 1, kStCallbackRecord, ConvertPosterGrid2)},
    {Desc(kDdmLocPrivate, -1, 1027, kDdmClassInt, 208, 2, kStCallbackRecord, ConvertImageOffsetX)},
    {Desc(kDdmLocPrivate, -1, 1028, kDdmClassInt, 212, 2, kStCallbackRecord, ConvertImageOffsetY)},
    {Desc(kDdmLocPrivate, -1, 1280, kDdmClassInt, 185, 1, kStCallbackRecord, ReadLayoutCode2)},
    {Desc(kDdmLocBlock, 1, 517, kDdmClassInt, 0, 0, kStCallbackRecord, ConvertPresetCount2)},
    {Desc(kDdmLocBlock, 2, 513, kDdmClassInt, 0, 0, kStCallbackRecord, ConvertBlockWord2)},
    {Desc(kDdmLocBlock, 3, 514, kDdmClassInt, 0, 0, kStCallbackRecord, ConvertBlockBit1)},
    {Desc(kDdmLocBlock, 3, 515, kDdmClassInt, 0, 0, kStCallbackRecord, ConvertBlockBit4)},
    {Desc(kDdmLocBlock, 3, 516, kDdmClassInt, 0, 0, kStCallbackRecord, ConvertBlockBit8)},
    {Desc(kDdmLocBlock, 4, 512, kDdmClassInt, 0, 4, kStInt32)},
};

}  // namespace

const LayoutTable kRZ4020Table{PackedRows<kRZ4020Rows>(), nullptr, false, nullptr};
const LayoutTable kRZ4190Table{PackedRows<kRZ4190Rows>(), nullptr, false, nullptr};

}  // namespace ddm::layouts

using namespace ddm::layouts;

namespace {

struct Printer {
  HANDLE h = nullptr;
  Printer(const std::string& name, DWORD access) : h(ddm::OpenPrinterAnsi(name, access, access != 0)) {}
  ~Printer() {
    if (h) ClosePrinter(h);
  }
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  explicit operator bool() const { return h != nullptr; }
};

struct Key {
  HKEY h = nullptr;
  Key() = default;
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  ~Key() {
    if (h) RegCloseKey(h);
  }
};

size_t BlockLength(const DdmDataBlock* b) { return b ? std::min<size_t>(b->size, b->buffer.size()) : 0; }

// Copies a text into a zero-padded field, keeping its last byte zero.
void PutText(BYTE* field, size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

std::string TextAt(const BYTE* field, size_t size) {
  const char* p = reinterpret_cast<const char*>(field);
  return std::string(p, strnlen(p, size));
}

// --- Stamp list ---

constexpr size_t kStampRecord = 600;
constexpr size_t kStampName = 260;
constexpr size_t kStampData = 340;

// The non-empty names of "STAMPLIST".
bool StampNames(const std::string& printer, std::vector<std::string>* names) {
  Printer p(printer, PRINTER_ACCESS_USE);
  if (!p) return false;
  std::vector<BYTE> list;
  DWORD type = 0;
  if (ddm::GetPrinterDataAnsi(p.h, "STAMPLIST", &type, list) != ERROR_SUCCESS) list.clear();
  for (size_t at = 0; at < list.size();) {
    const std::string name = TextAt(list.data() + at, list.size() - at);
    at += name.size() + 1;
    if (!name.empty()) names->push_back(name);
  }
  return true;
}

int ReadStampList(int operation, DdmDataLocation* l, DdmDataBlock* b) {
  std::vector<std::string> names;
  if (!StampNames(l->keyPath, &names)) return 0;
  const size_t size = 4 + kStampRecord * names.size();
  if (operation == 0) {
    l->size = static_cast<int>(size);
    return 1;
  }
  const size_t length = BlockLength(b);
  if (length < 4) return 0;
  Printer p(l->keyPath, PRINTER_ACCESS_USE);
  if (!p) return 0;
  size_t count = 0;
  for (const std::string& name : names) {
    const size_t at = 4 + kStampRecord * count;
    if (at + kStampRecord > length) break;  // the list grew since the block was sized
    BYTE* record = b->buffer.data() + at;
    std::memset(record, 0, kStampRecord);
    PutText(record, kStampName, name);
    std::vector<BYTE> data;
    DWORD type = 0;
    if (ddm::GetPrinterDataAnsi(p.h, name, &type, data) == ERROR_SUCCESS && !data.empty())
      std::memcpy(record + kStampName, data.data(), std::min(data.size(), kStampData));
    ++count;
  }
  Put32(b->buffer.data(), static_cast<DWORD>(4 + kStampRecord * count));
  return 1;
}

int WriteStampList(DdmDataLocation* l, DdmDataBlock* b) {
  Printer p(l->keyPath, PRINTER_ALL_ACCESS);
  if (!p) return 0;
  const size_t length = BlockLength(b);
  if (length < 4) return 1;
  // The records that the length word names and the block holds.
  const size_t n = std::min<size_t>(Get32(b->buffer.data()) / kStampRecord, (length - 4) / kStampRecord);
  bool cleared = true;
  for (size_t i = 0; i < n; ++i) {
    const BYTE* record = b->buffer.data() + 4 + kStampRecord * i;
    const std::string name = TextAt(record, kStampName);
    // The value is cleared first; only the data write decides whether the list goes on, but a failed clear
    // still makes the save answer failure.
    const BYTE zeros[4] = {};
    cleared = ddm::SetPrinterDataAnsi(p.h, name, REG_BINARY, zeros, 4) == ERROR_SUCCESS && cleared;
    if (ddm::SetPrinterDataAnsi(p.h, name, REG_BINARY, record + kStampName, kStampData) != ERROR_SUCCESS) return 0;
  }
  return cleared ? 1 : 0;
}

// --- Presets ---

constexpr size_t kPresetKeyRecord = 322;
constexpr size_t kPresetValueRecord = 574;
constexpr size_t kPresetValue = 309;
constexpr size_t kSetting = 24;
constexpr size_t kTitle = 18;
constexpr size_t kComment = 260;

LONG IdFromRegistry(DWORD id) { return static_cast<LONG>(id < 31500 ? id - 19000 : id - 19493); }
DWORD IdToRegistry(LONG id) { return static_cast<DWORD>(id < 12008 ? id + 19000 : id + 19493); }

std::string PresetSubkey(const std::string& base, size_t i) { return base + "\\" + std::to_string(i); }

bool QueryValue(HKEY key, const char* name, std::vector<BYTE>* data, size_t limit) {
  data->assign(limit, 0);
  DWORD type = 0, size = static_cast<DWORD>(limit);
  if (RegQueryValueExA(key, name, nullptr, &type, data->data(), &size) != ERROR_SUCCESS) return false;
  data->resize(std::min<size_t>(size, limit));
  return true;
}

DWORD DwordOf(const std::vector<BYTE>& v) {
  DWORD x = 0;
  std::memcpy(&x, v.data(), std::min<size_t>(v.size(), 4));
  return x;
}

// One 322-byte record from the values of a preset subkey.
void BuildPresetRecord322(HKEY key, DWORD number, BYTE* r) {
  std::memset(r, 0, kPresetKeyRecord);
  Put32(r, number);
  std::vector<BYTE> v;
  if (QueryValue(key, "PST", &v, 4)) Put32(r + 4, DwordOf(v) & 0xFFFF);
  if (QueryValue(key, "Type", &v, 4)) Put32(r + 8, DwordOf(v));
  if (QueryValue(key, "ID", &v, 4)) Put32(r + 12, static_cast<DWORD>(IdFromRegistry(DwordOf(v))));
  BYTE s[kSetting] = {};
  if (QueryValue(key, "Setting", &v, kSetting)) std::memcpy(s, v.data(), v.size());
  r[16] = s[0];
  r[17] = s[1];
  r[18] = s[2];
  r[19] = s[3];
  r[20] = s[5];
  r[21] = s[4];
  r[22] = s[7];
  r[23] = s[10];
  r[24] = s[8];
  r[25] = s[6];
  for (int k = 0; k < 6; ++k) Put16(r + 26 + 2 * k, static_cast<WORD>(static_cast<signed char>(s[12 + k])));
  r[38] = s[18];
  r[39] = s[19];
  for (int k = 0; k < 4; ++k) r[40 + k] = s[20 + k];
  if (QueryValue(key, "Tytle", &v, kTitle)) PutText(r + 44, kTitle, TextAt(v.data(), v.size()));
  if (QueryValue(key, "Comment", &v, kComment)) PutText(r + 62, kComment, TextAt(v.data(), v.size()));
}

// Every value is deleted and written, whatever fails; false when a delete or a write failed.
bool WritePresetSubkey(HKEY key, const BYTE* r) {
  bool ok = true;
  for (const char* name : {"PST", "Type", "ID", "Setting", "Tytle", "Comment"}) {
    const LONG rc = RegDeleteValueA(key, name);
    ok = (rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND) && ok;
  }
  const WORD pst = static_cast<WORD>(Get32(r + 4));
  ok = RegSetValueExA(key, "PST", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&pst), 2) == ERROR_SUCCESS && ok;
  const DWORD type = Get32(r + 8);
  ok = RegSetValueExA(key, "Type", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&type), 4) == ERROR_SUCCESS && ok;
  const DWORD id = IdToRegistry(static_cast<LONG>(Get32(r + 12)));
  ok = RegSetValueExA(key, "ID", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&id), 4) == ERROR_SUCCESS && ok;
  BYTE s[kSetting] = {};
  s[0] = r[16];
  s[1] = r[17];
  s[2] = r[18];
  s[3] = r[19];
  s[4] = r[21];
  s[5] = r[20];
  s[6] = r[25];
  s[7] = r[22];
  s[8] = r[24];
  s[10] = r[23];
  for (int k = 0; k < 6; ++k) s[12 + k] = r[26 + 2 * k];
  s[18] = r[38];
  s[19] = r[39];
  for (int k = 0; k < 4; ++k) s[20 + k] = r[40 + k];
  ok = RegSetValueExA(key, "Setting", 0, REG_BINARY, s, kSetting) == ERROR_SUCCESS && ok;
  const std::string title = TextAt(r + 44, kTitle), comment = TextAt(r + 62, kComment);
  ok = RegSetValueExA(key, "Tytle", 0, REG_SZ, reinterpret_cast<const BYTE*>(title.c_str()),
                      static_cast<DWORD>(title.size())) == ERROR_SUCCESS && ok;
  ok = RegSetValueExA(key, "Comment", 0, REG_SZ, reinterpret_cast<const BYTE*>(comment.c_str()),
                      static_cast<DWORD>(comment.size())) == ERROR_SUCCESS && ok;
  return ok;
}

int PresetKeys(int operation, DdmDataLocation* l, DdmDataBlock* b) {
  if (operation == 0) {
    Key key;
    DWORD subkeys = 0;
    l->size = 4;
    if (RegOpenKeyExA(l->root, l->keyPath.c_str(), 0, KEY_READ, &key.h) == ERROR_SUCCESS &&
        RegQueryInfoKeyA(key.h, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr) == ERROR_SUCCESS)
      l->size = static_cast<int>(4 + kPresetKeyRecord * subkeys);
    return 1;
  }
  const size_t length = BlockLength(b);
  if (operation == 1) {
    if (length < 4) return 0;
    const size_t n = (length - 4) / kPresetKeyRecord;
    for (size_t i = 0; i < n; ++i) {
      Key key;
      if (RegOpenKeyExA(l->root, PresetSubkey(l->keyPath, i).c_str(), 0, KEY_READ, &key.h) != ERROR_SUCCESS) continue;
      BuildPresetRecord322(key.h, static_cast<DWORD>(i), b->buffer.data() + 4 + kPresetKeyRecord * i);
    }
    Put32(b->buffer.data(), static_cast<DWORD>(length));
    return 1;
  }
  if (length <= 4) return 1;
  // The length word counts itself: one shorter than 4 names no preset.
  const size_t word = std::min<size_t>(Get32(b->buffer.data()), length);
  const size_t n = word < 4 ? 0 : (word - 4) / kPresetKeyRecord;
  // A preset that fails is passed over; the save answers success only when every write was made.
  bool ok = true;
  for (size_t i = 0; i < n; ++i) {
    Key key;
    if (RegCreateKeyExA(l->root, PresetSubkey(l->keyPath, i).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key.h, nullptr) != ERROR_SUCCESS) {
      ok = false;
      continue;
    }
    ok = WritePresetSubkey(key.h, b->buffer.data() + 4 + kPresetKeyRecord * i) && ok;
  }
  return ok ? 1 : 0;
}

void BuildPresetRecord574(const std::string& name, const BYTE* v, BYTE* r) {
  std::memset(r, 0, kPresetValueRecord);
  PutText(r, 260, name);
  Put32(r + 260, Get16(v));
  std::memcpy(r + 264, v + 2, 4);
  Put32(r + 268, static_cast<DWORD>(IdFromRegistry(Get32(v + 6))));
  r[272] = v[10];
  r[273] = v[11];
  r[274] = v[12];
  r[275] = v[14];
  r[276] = v[13];
  r[277] = v[16];
  r[278] = v[19];
  r[279] = v[17];
  r[280] = v[15];
  for (int k = 0; k < 6; ++k) Put16(r + 281 + 2 * k, static_cast<WORD>(static_cast<signed char>(v[21 + k])));
  for (int k = 0; k < 3; ++k) r[293 + k] = v[28 + k];
  PutText(r + 296, kTitle, TextAt(v + 31, kTitle));
  PutText(r + 314, kComment, TextAt(v + 49, kComment));
}

void BuildPresetValue(const BYTE* r, BYTE* v) {
  std::memset(v, 0, kPresetValue);
  Put16(v, static_cast<WORD>(Get32(r + 260)));
  std::memcpy(v + 2, r + 264, 4);
  Put32(v + 6, IdToRegistry(static_cast<LONG>(Get32(r + 268))));
  v[10] = r[272];
  v[11] = r[273];
  v[12] = r[274];
  v[13] = r[276];
  v[14] = r[275];
  v[15] = r[280];
  v[16] = r[277];
  Put16(v + 17, r[279]);
  Put16(v + 19, r[278]);
  for (int k = 0; k < 6; ++k) v[21 + k] = r[281 + 2 * k];
  for (int k = 0; k < 3; ++k) v[28 + k] = r[293 + k];
  PutText(v + 31, kTitle, TextAt(r + 296, kTitle));
  PutText(v + 49, kComment, TextAt(r + 314, kComment));
}

int PresetValues(int operation, DdmDataLocation* l, DdmDataBlock* b) {
  if (operation == 0) {
    Key key;
    DWORD values = 0;
    l->size = 4;
    if (RegOpenKeyExA(l->root, l->keyPath.c_str(), 0, KEY_READ, &key.h) == ERROR_SUCCESS &&
        RegQueryInfoKeyA(key.h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                         nullptr, nullptr) == ERROR_SUCCESS)
      l->size = static_cast<int>(4 + kPresetValueRecord * values);
    return 1;
  }
  const size_t length = BlockLength(b);
  if (operation == 1) {
    if (length < 4) return 0;
    Key key;
    if (RegOpenKeyExA(l->root, l->keyPath.c_str(), 0, KEY_READ, &key.h) != ERROR_SUCCESS) return 1;
    size_t count = 0;
    for (DWORD i = 0;; ++i) {
      char name[261] = {};
      BYTE data[kPresetValue] = {};
      DWORD nameLen = sizeof name, dataLen = sizeof data, type = 0;
      const LONG rc = RegEnumValueA(key.h, i, name, &nameLen, nullptr, &type, data, &dataLen);
      if (rc == ERROR_NO_MORE_ITEMS) break;
      if (rc != ERROR_SUCCESS) continue;
      const size_t at = 4 + kPresetValueRecord * count;
      if (at + kPresetValueRecord > length) break;
      BuildPresetRecord574(std::string(name, nameLen), data, b->buffer.data() + at);
      ++count;
    }
    Put32(b->buffer.data(), static_cast<DWORD>(kPresetValueRecord * count));
    return 1;
  }
  if (length <= 4) return 1;
  Key key;
  if (RegCreateKeyExA(l->root, l->keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                      &key.h, nullptr) != ERROR_SUCCESS)
    return 0;
  const size_t n = std::min<size_t>(Get32(b->buffer.data()), length - 4) / kPresetValueRecord;
  bool ok = true;
  for (size_t i = 0; i < n; ++i) {
    const BYTE* r = b->buffer.data() + 4 + kPresetValueRecord * i;
    const std::string name = TextAt(r, 260);
    BYTE v[kPresetValue];
    BuildPresetValue(r, v);
    // Each preset is deleted and set whatever failed before; the answer says whether every write was made.
    const LONG deleted = RegDeleteValueA(key.h, name.c_str());
    ok = (deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND) && ok;
    ok = RegSetValueExA(key.h, name.c_str(), 0, REG_BINARY, v, kPresetValue) == ERROR_SUCCESS && ok;
  }
  return ok ? 1 : 0;
}

void PrinterDataValue(DdmDataLocation* l, const char* printer, const char* value, int saveCode) {
  l->kind = kDdmKindPrinterData;
  l->root = HKEY_LOCAL_MACHINE;
  l->keyPath = printer;
  l->valueName = value;
  l->saveCode = saveCode;
}

void Custom(DdmDataLocation* l, HKEY root, const std::string& path, DdmLocationReaderWriter rw) {
  l->kind = kDdmKindCustom;
  l->root = root;
  l->keyPath = path;
  l->readerWriter = rw;
}

std::string PresetPath(const catalogue::DriverNameRange& names) {
  return "SoftWare\\Zorvek\\" + catalogue::DriverName(names, 0) + "\\PresetData";
}

int Locate(const char* printerName, DdmDataLocation* l, bool second) {
  if (!l) return 0;
  const char* printer = printerName ? printerName : "";
  switch (l->number) {
    case 1:
      PrinterDataValue(l, printer, "UI_Hoppers", 4);
      return 1;
    case 2:
      PrinterDataValue(l, printer, "UI_Memory", 4);
      return 1;
    case 3:
      PrinterDataValue(l, printer, "UI_Options", 4);
      return 1;
    case 4:
      if (!second) return 0;
      PrinterDataValue(l, printer, "TRAVUSK_UIOpen", 3);
      return 1;
    case 5:
      Custom(l, HKEY_LOCAL_MACHINE, printer, AccessStampList);
      return 1;
    case 6:
      if (second) Custom(l, HKEY_CURRENT_USER, PresetPath(catalogue::kLayoutRZ4190), AccessPresetValues);
      else Custom(l, HKEY_CURRENT_USER, PresetPath(catalogue::kLayoutRZ4020), AccessPresetKeys);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

int AccessStampList(int operation, DdmDataLocation* location, DdmDataBlock* block) {
  if (!location) return 0;
  if (operation == 0 || operation == 1) return ReadStampList(operation, location, block);
  if (operation == 2) return WriteStampList(location, block);
  return 0;
}

int AccessPresetKeys(int operation, DdmDataLocation* location, DdmDataBlock* block) {
  if (!location || operation < 0 || operation > 2) return 0;
  return PresetKeys(operation, location, block);
}

int AccessPresetValues(int operation, DdmDataLocation* location, DdmDataBlock* block) {
  if (!location || operation < 0 || operation > 2) return 0;
  return PresetValues(operation, location, block);
}

int RZ4020LocationCallback(const char* printerName, void*, void*, DWORD, DdmDataLocation* location) {
  return Locate(printerName, location, false);
}

int RZ4190LocationCallback(const char* printerName, void*, void*, DWORD, DdmDataLocation* location) {
  return Locate(printerName, location, true);
}

namespace {

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    constexpr DWORD kVersion = Version(1, 0, 0, 0);
    RegisterLayoutDrivers(catalogue::kLayoutRZ4020, 0, 1, 1, kVersion, CreateLayout<CDdmRZ4020Layout>,
                          RZ4020LocationCallback);
    RegisterLayoutDrivers(catalogue::kLayoutRZ4190, 0, 1, 1, kVersion, CreateLayout<CDdmRZ4190Layout>,
                          RZ4190LocationCallback);
  });
  return true;
}();

}  // namespace
