#include "settingslib/layouts/winnt/oem_nt_colour.h"

#include <iterator>
#include <span>
#include <string>

#include "platform/registry/registry.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/callbacks/ddm_callbacks_nt.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/layouts/common/zorvek_color_records.h"

namespace ddm::layouts {
namespace {

// The colour models' shared record callbacks under the names that these tables use; a second name is the
// second model's routine for the same role.
constexpr DdmItemCallbackRecord ByteAsIntItem = ConvertSignedByte;
constexpr DdmItemCallbackRecord ColourTrayPairItem = ConvertPageGrid;
constexpr DdmItemCallbackRecord ColourTrayPairItem2 = ConvertPageGrid;
constexpr DdmItemCallbackRecord ColourItem1025 = ConvertLayoutMode;
constexpr DdmItemCallbackRecord ColourItem1025v2 = ConvertLayoutMode2;
constexpr DdmItemCallbackRecord ColourTrayPairItemB = ConvertPosterGrid;
constexpr DdmItemCallbackRecord ColourTrayPairItemB2 = ConvertPosterGrid2;
constexpr DdmItemCallbackRecord ColourSignedOffsetItem = ConvertImageOffsetX;
constexpr DdmItemCallbackRecord ColourSignedOffsetItem2 = ConvertImageOffsetX;
constexpr DdmItemCallbackRecord ColourSignedOffsetItemB = ConvertImageOffsetY;
constexpr DdmItemCallbackRecord ColourSignedOffsetItemB2 = ConvertImageOffsetY;
constexpr DdmItemCallbackRecord ColourItem1280 = ReadLayoutCode;
constexpr DdmItemCallbackRecord ColourItem1280v2 = ReadLayoutCode2;
constexpr DdmItemCallbackRecord HopperBlockItem = ConvertPresetCount;
constexpr DdmItemCallbackRecord HopperBlockItemB = ConvertPresetKind;
constexpr DdmItemCallbackRecord HopperBlockItem2 = ConvertPresetCount2;
constexpr DdmItemCallbackRecord MemoryBlockItem = ConvertBlockWord;
constexpr DdmItemCallbackRecord MemoryBlockItem2 = ConvertBlockWord2;
constexpr DdmItemCallbackRecord FeatureDialogFlagItem = ReadUiOpenSwitch;
// One option of the option block each: 514 mask 1, 515 mask 4, 516 mask 8.
constexpr DdmItemCallbackRecord OptionBitItem514 = ConvertBlockBit1;
constexpr DdmItemCallbackRecord OptionBitItem515 = ConvertBlockBit4;
constexpr DdmItemCallbackRecord OptionBitItem516 = ConvertBlockBit8;

constexpr DdmItemDescriptor Priv(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassInt, position, size, storage);
}
constexpr DdmItemDescriptor Priv(DWORD id, LONG position, LONG size, DdmItemCallbackRecord callback) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassInt, position, size, kStCallbackRecord, callback);
}
constexpr DdmItemDescriptor PrivText(DWORD id, LONG position, LONG size) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassText, position, size, kStAnsi);
}
constexpr DdmItemDescriptor Block(LONG block, DWORD id, DdmItemCallbackRecord callback) {
  return Desc(kDdmLocBlock, block, id, kDdmClassInt, 0, 0, kStCallbackRecord, callback);
}

constexpr LayoutRow kRZ4020Rows[] = {
    {PublicItem(6)},
    {PublicItem(7)},
    {PublicItem(8, RZ4020PaperCodeItem, kStCallbackRecord)},
    {PublicItem(19)},
    {PublicItem(9)},
    {PublicItem(10)},
    {PublicItem(12)},
    {PublicItem(13)},
    {PublicItem(15)},
    {PublicItem(16)},
    {PublicItem(18)},
    {Priv(94, 185, 1, kStUInt8)},
    {Priv(95, 186, 1, kStUInt8)},
    {Priv(96, 187, 1, kStUInt8)},
    {Priv(97, 188, 1, kStUInt8)},
    {Priv(98, 189, 1, kStUInt8)},
    {Priv(101, 192, 2, kStUInt16)},
    {Priv(102, 194, 2, RZ4020PaperCodeItem)},
    {Priv(105, 204, 1, kStUInt8)},
    {Priv(106, 205, 1, kStUInt8)},
    {Priv(108, 207, 1, kStUInt8)},
    {Priv(109, 208, 2, kStInt16)},
    {Priv(110, 210, 2, kStInt16)},
    {Priv(111, 212, 2, kStInt16)},
    {Priv(112, 214, 2, kStInt16)},
    {Priv(113, 216, 1, kStUInt8)},
    {Priv(114, 217, 1, kStUInt8)},
    {Priv(115, 218, 1, kStUInt8)},
    {Priv(116, 219, 1, kStUInt8)},
    {Priv(117, 220, 4, kStInt32)},
    {Priv(118, 224, 1, kStUInt8)},
    {Priv(119, 225, 1, kStUInt8)},
    {Priv(120, 226, 1, kStUInt8)},
    {Priv(124, 234, 1, kStUInt8)},
    {Priv(125, 235, 1, kStUInt8)},
    {Priv(134, 240, 1, kStUInt8)},
    {Priv(135, 241, 1, kStUInt8)},
    {Priv(137, 242, 1, kStUInt8)},
    {Priv(139, 244, 1, kStUInt8)},
    {Priv(140, 245, 1, kStUInt8)},
    {Priv(141, 246, 1, kStUInt8)},
    {Priv(144, 250, 2, kStWordBit0 + 0)},
    {Priv(145, 250, 2, kStWordBit0 + 1)},
    {Priv(148, 250, 2, kStWordBit0 + 4)},
    {Priv(149, 252, 2, kStUInt16)},
    {Priv(152, 256, 1, kStUInt8)},
    {Priv(153, 257, 1, kStUInt8)},
    {Priv(154, 258, 1, kStUInt8)},
    {Priv(155, 259, 1, kStUInt8)},
    {Priv(162, 260, 2, kStUInt16)},
    {Priv(167, 262, 2, kStUInt16)},
    {Priv(174, 265, 1, ByteAsIntItem)},
    {Priv(175, 266, 1, ByteAsIntItem)},
    {Priv(176, 267, 1, ByteAsIntItem)},
    {Priv(177, 268, 1, ByteAsIntItem)},
    {Priv(178, 269, 1, ByteAsIntItem)},
    {Priv(179, 270, 1, ByteAsIntItem)},
    {Priv(183, 274, 2, kStUInt16)},
    {Priv(181, 276, 2, RZ4020PaperCodeItem)},
    {Priv(193, 283, 1, kStUInt8)},
    {Priv(223, 371, 1, kStByteBit0 + 0)},
    {Priv(1024, 185, 1, ColourTrayPairItem)},
    {Priv(1025, 185, 1, ColourItem1025)},
    {Priv(1026, 225, 1, ColourTrayPairItemB)},
    {Priv(1027, 208, 2, ColourSignedOffsetItem)},
    {Priv(1028, 212, 2, ColourSignedOffsetItemB)},
    {Priv(1280, 185, 1, ColourItem1280)},
    {Block(1, 517, HopperBlockItem)},
    {Block(1, 521, HopperBlockItemB)},
    {Block(2, 513, MemoryBlockItem)},
    {Block(3, 514, OptionBitItem514)},
    {Block(3, 516, OptionBitItem516)},
};

// The first model's public items and private items at 185 to 235; the later private items further on.
constexpr LayoutRow kRZ4190Rows[] = {
    {PublicItem(6)},
    {PublicItem(7)},
    {PublicItem(8, RZ4190PaperCodeItem, kStCallbackRecord)},
    {PublicItem(19)},
    {PublicItem(9)},
    {PublicItem(10)},
    {PublicItem(12)},
    {PublicItem(13)},
    {PublicItem(15)},
    {PublicItem(16)},
    {PublicItem(18)},
    {Priv(88, 173, 1, kStUInt8)},
    {Priv(94, 185, 1, kStUInt8)},
    {Priv(95, 186, 1, kStUInt8)},
    {Priv(96, 187, 1, kStUInt8)},
    {Priv(97, 188, 1, kStUInt8)},
    {Priv(98, 189, 1, kStUInt8)},
    {Priv(101, 192, 2, kStUInt16)},
    {Priv(102, 194, 2, RZ4190PaperCodeItem)},
    {Priv(105, 204, 1, kStUInt8)},
    {Priv(106, 205, 1, kStUInt8)},
    {Priv(108, 207, 1, kStUInt8)},
    {Priv(109, 208, 2, kStInt16)},
    {Priv(110, 210, 2, kStInt16)},
    {Priv(111, 212, 2, kStInt16)},
    {Priv(112, 214, 2, kStInt16)},
    {Priv(113, 216, 1, kStUInt8)},
    {Priv(114, 217, 1, kStUInt8)},
    {Priv(115, 218, 1, kStUInt8)},
    {Priv(116, 219, 1, kStUInt8)},
    {Priv(117, 220, 4, kStInt32)},
    {Priv(118, 224, 1, kStUInt8)},
    {Priv(119, 225, 1, kStUInt8)},
    {Priv(120, 226, 1, kStUInt8)},
    {Priv(124, 234, 1, kStUInt8)},
    {Priv(125, 235, 1, kStUInt8)},
    {Priv(126, 236, 1, kStUInt8)},
    {Priv(127, 237, 1, kStUInt8)},
    {Priv(128, 238, 1, kStUInt8)},
    {Priv(129, 239, 1, kStUInt8)},
    {PrivText(130, 240, 65)},
    {Priv(134, 316, 1, kStUInt8)},
    {Priv(135, 317, 1, kStUInt8)},
    {Priv(136, 318, 1, kStUInt8)},
    {Priv(137, 319, 1, kStUInt8)},
    {Priv(139, 321, 1, kStUInt8)},
    {Priv(140, 322, 1, kStUInt8)},
    {Priv(141, 323, 1, kStUInt8)},
    {Priv(144, 326, 2, kStWordBit0 + 0)},
    {Priv(145, 326, 2, kStWordBit0 + 1)},
    {Priv(148, 326, 2, kStWordBit0 + 4)},
    {Priv(149, 328, 2, kStUInt16)},
    {Priv(152, 332, 1, kStUInt8)},
    {Priv(153, 333, 1, kStUInt8)},
    {Priv(154, 334, 1, kStUInt8)},
    {Priv(155, 335, 1, kStUInt8)},
    {Priv(156, 336, 1, kStUInt8)},
    {Priv(157, 337, 1, kStUInt8)},
    {Priv(158, 338, 1, kStUInt8)},
    {Priv(159, 339, 1, kStUInt8)},
    {Priv(160, 340, 1, kStUInt8)},
    {Priv(161, 341, 1, kStUInt8)},
    {Priv(162, 342, 2, kStUInt16)},
    {Priv(163, 344, 2, kStUInt16)},
    {Priv(164, 346, 2, kStUInt16)},
    {Priv(165, 348, 2, kStUInt16)},
    {Priv(166, 350, 2, kStUInt16)},
    {Priv(167, 352, 2, kStUInt16)},
    {Priv(168, 354, 2, kStUInt16)},
    {Priv(169, 356, 2, kStUInt16)},
    {Priv(170, 358, 2, kStUInt16)},
    {Priv(171, 360, 2, kStUInt16)},
    {Priv(174, 364, 1, ByteAsIntItem)},
    {Priv(175, 365, 1, ByteAsIntItem)},
    {Priv(176, 366, 1, ByteAsIntItem)},
    {Priv(177, 367, 1, ByteAsIntItem)},
    {Priv(178, 368, 1, ByteAsIntItem)},
    {Priv(179, 369, 1, ByteAsIntItem)},
    {Priv(181, 372, 2, RZ4190PaperCodeItem)},
    {Priv(183, 375, 1, kStUInt8)},
    {Priv(194, 423, 1, kStUInt8)},
    {Priv(196, 425, 1, kStUInt8)},
    {Priv(205, 478, 1, kStUInt8)},
    {PrivText(206, 481, 17)},
    {PrivText(207, 498, 5)},
    {PrivText(208, 503, 11)},
    {Priv(223, 605, 1, kStByteBit0 + 0)},
    {Priv(1024, 185, 1, ColourTrayPairItem2)},
    {Priv(1025, 185, 1, ColourItem1025v2)},
    {Priv(1026, 225, 1, ColourTrayPairItemB2)},
    {Priv(1027, 208, 2, ColourSignedOffsetItem2)},
    {Priv(1028, 212, 2, ColourSignedOffsetItemB2)},
    {Priv(1280, 185, 1, ColourItem1280v2)},
    {Block(1, 517, HopperBlockItem2)},
    {Block(2, 513, MemoryBlockItem2)},
    {Block(3, 514, OptionBitItem514)},
    {Block(3, 515, OptionBitItem515)},
    {Block(3, 516, OptionBitItem516)},
    {Block(4, 512, FeatureDialogFlagItem)},
};

constexpr DWORD kOsNt4 = 514;
constexpr DWORD kPaperSizeField = 0x2;  // DM_PAPERSIZE
// {stored, item} on Windows NT 4.0.
constexpr DdmValuePair kNt4Papers[] = {{64, 66}};
constexpr DdmValuePair kNt4Papers2[] = {{64, 66}, {67, 69}, {89, 91}};

// The stored bytes of another item (write direction), when `width` of them lie inside its block.
BYTE* FieldOf(CDdmDataBase* data, DWORD id, size_t width) {
  if (!data) return nullptr;
  const DdmItemDescriptor* d = data->FindDescriptor(id);
  if (!d) return nullptr;
  const DdmBlockRef ref = data->LocateBlock(1, d->location, d->blockId);
  if (!ref || d->position < ref.origin) return nullptr;
  const size_t offset = static_cast<size_t>(d->position - ref.origin);
  return offset + width <= ref.size ? ref.data + offset : nullptr;
}

int PaperCode(DdmItemCallbackArgs* a, std::span<const DdmValuePair> nt4) {
  if (!a) return 0;
  switch (a->operation) {
    case kCbItemSize:
      return 4;
    case kCbStoredSize:
      return 2;
    case kCbRead:
    case kCbWrite:
      break;
    default:
      return 0;
  }
  if (!Fits(a->stored, 2, a->value, 4) || (a->valueSize > 0 && a->valueSize < 4)) return 0;
  const bool mapped = GetOsVersionCode() == kOsNt4;
  LONG* item = static_cast<LONG*>(a->value);
  if (a->operation == kCbRead) {
    LONG v = static_cast<SHORT>(Get16(a->stored));
    if (mapped) MapItemValue(0, nt4.data(), static_cast<LONG>(nt4.size()), &v);
    *item = v;
    return 1;
  }
  LONG v = *item;
  if (mapped) MapItemValue(1, nt4.data(), static_cast<LONG>(nt4.size()), &v);
  Put16(a->stored, static_cast<WORD>(v));
  BYTE* fields = FieldOf(a->dataObject, 6, 4);
  if (!fields) return 0;
  Put32(fields, Get32(fields) | kPaperSizeField);
  return 1;
}

void PrinterDataBlock(DdmDataLocation* l, const std::string& printer, const char* value) {
  l->kind = kDdmKindPrinterData;
  l->root = HKEY_LOCAL_MACHINE;
  l->keyPath = printer;
  l->valueName = value;
  l->saveCode = 4;
}

int Locate(const char* printerName, DdmDataLocation* l, bool second) {
  if (!l) return 0;
  const std::string printer = printerName ? printerName : "";
  switch (l->number) {
    case 1:
      PrinterDataBlock(l, printer, "UI_Hoppers");
      return 1;
    case 2:
      PrinterDataBlock(l, printer, "UI_Memory");
      return 1;
    case 3:
      PrinterDataBlock(l, printer, "UI_Options");
      return 1;
    case 4:
      if (!second) return 0;
      l->kind = kDdmKindRegistry;
      l->root = HKEY_CURRENT_USER;
      l->keyPath = "Software\\Zorvek\\TRAVUSK\\" + printer;
      l->valueName = "TRAVUSK_UIOpen";
      l->saveCode = 3;
      return 1;
    default:
      return 0;
  }
}

}  // namespace

const LayoutTable kRZ4020NtTable{kRZ4020Rows, nullptr, false, nullptr};
const LayoutTable kRZ4190NtTable{kRZ4190Rows, nullptr, false, nullptr};

int RZ4020PaperCodeItem(DdmItemCallbackArgs* args) { return PaperCode(args, kNt4Papers); }
int RZ4190PaperCodeItem(DdmItemCallbackArgs* args) { return PaperCode(args, kNt4Papers2); }

int RZ4020LocationCallback(const char* printerName, void*, void*, DWORD, DdmDataLocation* location) {
  return Locate(printerName, location, false);
}

int RZ4190LocationCallback(const char* printerName, void*, void*, DWORD, DdmDataLocation* location) {
  return Locate(printerName, location, true);
}

namespace {

const bool kRegistered = [] {
  constexpr DWORD kVersion = Version(1, 0, 0, 0);
  RegisterLayoutDrivers(catalogue::kLayoutRZ4020, 0, 1, 1, kVersion, CreateRZ4020Data, RZ4020LocationCallback,
                        kDdmPlatformNt);
  RegisterLayoutDrivers(catalogue::kLayoutRZ4190, 0, 1, 1, kVersion, CreateRZ4190Data, RZ4190LocationCallback,
                        kDdmPlatformNt);
  return true;
}();

}  // namespace
}  // namespace ddm::layouts

CDdmDataBase* CreateRZ4020Data(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateLayout<CDdmRZ4020Data>(printerName, registration);
}

CDdmDataBase* CreateRZ4190Data(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateLayout<CDdmRZ4190Data>(printerName, registration);
}
