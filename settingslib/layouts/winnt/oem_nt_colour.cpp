#include "settingslib/layouts/winnt/oem_nt_colour.h"

#include <iterator>
#include <span>
#include <string>

#include "platform/registry/registry.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/callbacks/ddm_callbacks_nt.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/layouts/common/zorvek_color_records.h"
#include "settingslib/layouts/winnt/oem_nt_common.h"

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

// One option of the option block by access id: 514 mask 1, 515 mask 4, 516 mask 8.
int OptionBitItem(DdmItemCallbackArgs* a) {
  switch (a ? a->accessId & 0xFFFF : 0) {
    case 514:
      return ConvertBlockBit1(a);
    case 515:
      return ConvertBlockBit4(a);
    case 516:
      return ConvertBlockBit8(a);
    default:
      return 0;
  }
}
constexpr DdmItemCallbackRecord OptionBitItem2 = OptionBitItem;

// Columns: access ids, position, size, value class, storage (first code of a bit run), step of the positions;
// data-block rows give the block first.
constexpr ItemRun kRZ4020Runs[] = {
    Dm(6, 40, 4, 1, 3),
    Dm(7, 44, 2, 1, 1),
    Dm(8, 46, 2, 1, 75).Call(RZ4020PaperCodeItem),
    Dm(19, 70, 32, 2, 5),
    Dm({9, 10}, 48, 2, 1, 1, 2),
    Dm({12, 13}, 54, 2, 1, 1, 2),
    Dm({15, 16}, 60, 2, 1, 1, 2),
    Dm(18, 68, 2, 1, 1),
    Pv({94, 98}, 185, 1, 1, 4, 1),
    Pv(101, 192, 2, 1, 2),
    Pv(102, 194, 2, 1, 75).Call(RZ4020PaperCodeItem),
    Pv({105, 106}, 204, 1, 1, 4, 1),
    Pv(108, 207, 1, 1, 4),
    Pv({109, 112}, 208, 2, 1, 1, 2),
    Pv({113, 116}, 216, 1, 1, 4, 1),
    Pv(117, 220, 4, 1, 3),
    Pv({118, 120}, 224, 1, 1, 4, 1),
    Pv({124, 125}, 234, 1, 1, 4, 1),
    Pv({134, 135}, 240, 1, 1, 4, 1),
    Pv(137, 242, 1, 1, 4),
    Pv({139, 141}, 244, 1, 1, 4, 1),
    Pv({144, 145}, 250, 2, 1, 22),
    Pv(148, 250, 2, 1, 26),
    Pv(149, 252, 2, 1, 2),
    Pv({152, 155}, 256, 1, 1, 4, 1),
    Pv(162, 260, 2, 1, 2),
    Pv(167, 262, 2, 1, 2),
    Pv(174, 265, 1, 1, 75).Call(ByteAsIntItem),
    Pv(175, 266, 1, 1, 75).Call(ByteAsIntItem),
    Pv(176, 267, 1, 1, 75).Call(ByteAsIntItem),
    Pv(177, 268, 1, 1, 75).Call(ByteAsIntItem),
    Pv(178, 269, 1, 1, 75).Call(ByteAsIntItem),
    Pv(179, 270, 1, 1, 75).Call(ByteAsIntItem),
    Pv(183, 274, 2, 1, 2),
    Pv(181, 276, 2, 1, 75).Call(RZ4020PaperCodeItem),
    Pv(193, 283, 1, 1, 4),
    Pv(223, 371, 1, 1, 14),
    Pv(1024, 185, 1, 1, 75).Call(ColourTrayPairItem),
    Pv(1025, 185, 1, 1, 75).Call(ColourItem1025),
    Pv(1026, 225, 1, 1, 75).Call(ColourTrayPairItemB),
    Pv(1027, 208, 2, 1, 75).Call(ColourSignedOffsetItem),
    Pv(1028, 212, 2, 1, 75).Call(ColourSignedOffsetItemB),
    Pv(1280, 185, 1, 1, 75).Call(ColourItem1280),
    Bk(1, 517, 0, 0, 1, 75).Call(HopperBlockItem),
    Bk(1, 521, 0, 0, 1, 75).Call(HopperBlockItemB),
    Bk(2, 513, 0, 0, 1, 75).Call(MemoryBlockItem),
    Bk(3, 514, 0, 0, 1, 75).Call(OptionBitItem),
    Bk(3, 516, 0, 0, 1, 75).Call(OptionBitItem),
};

// The first model's public items and private items at 185 to 235; the later private items further on.
constexpr ItemRun kRZ4190Runs[] = {
    Dm(6, 40, 4, 1, 3),
    Dm(7, 44, 2, 1, 1),
    Dm(8, 46, 2, 1, 75).Call(RZ4190PaperCodeItem),
    Dm(19, 70, 32, 2, 5),
    Dm({9, 10}, 48, 2, 1, 1, 2),
    Dm({12, 13}, 54, 2, 1, 1, 2),
    Dm({15, 16}, 60, 2, 1, 1, 2),
    Dm(18, 68, 2, 1, 1),
    Pv(88, 173, 1, 1, 4),
    Pv({94, 98}, 185, 1, 1, 4, 1),
    Pv(101, 192, 2, 1, 2),
    Pv(102, 194, 2, 1, 75).Call(RZ4190PaperCodeItem),
    Pv({105, 106}, 204, 1, 1, 4, 1),
    Pv(108, 207, 1, 1, 4),
    Pv({109, 112}, 208, 2, 1, 1, 2),
    Pv({113, 116}, 216, 1, 1, 4, 1),
    Pv(117, 220, 4, 1, 3),
    Pv({118, 120}, 224, 1, 1, 4, 1),
    Pv({124, 129}, 234, 1, 1, 4, 1),
    Pv(130, 240, 65, 2, 5),
    Pv({134, 137}, 316, 1, 1, 4, 1),
    Pv({139, 141}, 321, 1, 1, 4, 1),
    Pv({144, 145}, 326, 2, 1, 22),
    Pv(148, 326, 2, 1, 26),
    Pv(149, 328, 2, 1, 2),
    Pv({152, 161}, 332, 1, 1, 4, 1),
    Pv({162, 171}, 342, 2, 1, 2, 2),
    Pv(174, 364, 1, 1, 75).Call(ByteAsIntItem),
    Pv(175, 365, 1, 1, 75).Call(ByteAsIntItem),
    Pv(176, 366, 1, 1, 75).Call(ByteAsIntItem),
    Pv(177, 367, 1, 1, 75).Call(ByteAsIntItem),
    Pv(178, 368, 1, 1, 75).Call(ByteAsIntItem),
    Pv(179, 369, 1, 1, 75).Call(ByteAsIntItem),
    Pv(181, 372, 2, 1, 75).Call(RZ4190PaperCodeItem),
    Pv(183, 375, 1, 1, 4),
    Pv(194, 423, 1, 1, 4),
    Pv(196, 425, 1, 1, 4),
    Pv(205, 478, 1, 1, 4),
    Pv(206, 481, 17, 2, 5),
    Pv(207, 498, 5, 2, 5),
    Pv(208, 503, 11, 2, 5),
    Pv(223, 605, 1, 1, 14),
    Pv(1024, 185, 1, 1, 75).Call(ColourTrayPairItem2),
    Pv(1025, 185, 1, 1, 75).Call(ColourItem1025v2),
    Pv(1026, 225, 1, 1, 75).Call(ColourTrayPairItemB2),
    Pv(1027, 208, 2, 1, 75).Call(ColourSignedOffsetItem2),
    Pv(1028, 212, 2, 1, 75).Call(ColourSignedOffsetItemB2),
    Pv(1280, 185, 1, 1, 75).Call(ColourItem1280v2),
    Bk(1, 517, 0, 0, 1, 75).Call(HopperBlockItem2),
    Bk(2, 513, 0, 0, 1, 75).Call(MemoryBlockItem2),
    Bk(3, 514, 0, 0, 1, 75).Call(OptionBitItem2),
    Bk(3, 515, 0, 0, 1, 75).Call(OptionBitItem2),
    Bk(3, 516, 0, 0, 1, 75).Call(OptionBitItem2),
    Bk(4, 512, 0, 0, 1, 75).Call(FeatureDialogFlagItem),
};

constexpr auto kRZ4020Rows = ExpandRuns<RunRowCount(kRZ4020Runs)>(kRZ4020Runs);
constexpr auto kRZ4190Rows = ExpandRuns<RunRowCount(kRZ4190Runs)>(kRZ4190Runs);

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

const LayoutTable kRZ4020NtTable{PackedRows<kRZ4020Rows>(), nullptr, false, nullptr};
const LayoutTable kRZ4190NtTable{PackedRows<kRZ4190Rows>(), nullptr, false, nullptr};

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
  DeferDriverRegistrations([] {
    constexpr DWORD kVersion = Version(1, 0, 0, 0);
    RegisterLayoutDrivers(catalogue::kLayoutRZ4020, 0, 1, 1, kVersion, CreateRZ4020Data, RZ4020LocationCallback,
                          kDdmPlatformNt);
    RegisterLayoutDrivers(catalogue::kLayoutRZ4190, 0, 1, 1, kVersion, CreateRZ4190Data, RZ4190LocationCallback,
                          kDdmPlatformNt);
  });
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
