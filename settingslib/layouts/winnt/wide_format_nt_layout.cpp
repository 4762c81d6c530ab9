#include "settingslib/layouts/winnt/wide_format_nt_layout.h"

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/callbacks/ddm_callbacks_nt.h"
#include "settingslib/ddm/locations/ddm_locations.h"

namespace ddm::layouts {
namespace {

constexpr DdmItemDescriptor kSignature = Desc(kDdmLocExtra, -1, 1041, kDdmClassInt, 1188, 2, kStUInt16);

constexpr DdmItemDescriptor Private(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassInt, position, size, storage);
}
constexpr DdmItemDescriptor PrivateText(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassText, position, size, storage);
}
constexpr DdmItemDescriptor Extra(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocExtra, -1, id, kDdmClassInt, position, size, storage);
}
constexpr DdmItemDescriptor ExtraText(DWORD id, LONG position, LONG size) {
  return Desc(kDdmLocExtra, -1, id, kDdmClassText, position, size, kStPlatformText);
}
constexpr DdmItemDescriptor Bit(DWORD id, LONG position, int bit) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassInt, position, 4, kStDwordBit0 + bit);
}
constexpr DdmItemDescriptor BlockText(LONG block, DWORD id, LONG size) {
  return Desc(kDdmLocBlock, block, id, kDdmClassText, 0, size, kStPlatformText);
}

constexpr LayoutRow kRows[] = {
    {kSignature},
    {PublicItem(6)},
    {PublicItem(7)},
    {PublicItem(8, ConvertPaperByFlatList)},
    {PublicItem(19)},
    {PublicItem(9)},
    {PublicItem(10)},
    {PublicItem(11)},
    {PublicItem(12)},
    {PublicItem(13)},
    {PublicItem(20)},
    {PublicItem(15)},
    {PublicItem(16)},
    {PublicItem(17)},
    {PublicItem(18)},
    {PublicItem(21)},
    {PublicItem(22, CopyUnlessNt4Value)},
    {PublicItem(23, CopyUnlessNt4Item22)},
    {PublicItem(24)},
    {PublicItem(25)},
    {Private(262, 76, 2, kStUInt16)},
    {Private(263, 78, 2, kStUInt16)},
    {Private(373, 1516, 4, kStInt32)},
    {Private(267, 88, 1, kStUInt8)},
    {Private(295, 676, 1, kStUInt8)},
    {Private(264, 80, 1, kStUInt8)},
    {Private(437, 2388, 1, kStUInt8)},
    {Private(388, 86, 2, kStUInt16)},
    {Private(376, 2094, 1, kStUInt8)},
    {Private(411, 1532, 1, kStUInt8)},
    {Private(412, 1533, 1, kStUInt8)},
    {Private(377, 2095, 1, kStUInt8)},
    {Private(379, 2354, 1, kStUInt8)},
    {Private(332, 1044, 1, kStUInt8)},
    {Private(348, 1404, 2, kStUInt16)},
    {Private(333, 1046, 2, kStUInt16)},
    {Private(285, 130, 2, kStInt16)},
    {Private(303, 886, 2, kStUInt16)},
    {PrivateText(299, 746, 130, kStPlatformText)},
    {PrivateText(329, 993, 49, kStAnsi)},
    {Private(381, 2358, 1, kStUInt8)},
    {Bit(470, 68, 21)},
    {Bit(449, 68, 0)},
    {Bit(453, 68, 4)},
    {Bit(474, 68, 26)},
    {Bit(475, 68, 22)},
    {Bit(450, 68, 1)},
    {Bit(451, 68, 2)},
    {Bit(479, 68, 30)},
    {Bit(467, 68, 18)},
    {Bit(468, 68, 19)},
    {Bit(469, 68, 20)},
    {Bit(488, 72, 7)},
    {Bit(487, 72, 6)},
    {Bit(489, 72, 8)},
    {Extra(1031, 16, 2, kStUInt16)},
    {ExtraText(1025, 18, 66)},
    {ExtraText(1054, 1536, 66)},
    {Extra(1032, 1072, 4, kStInt32)},
    {ExtraText(1051, 1246, 258)},
    {Extra(1037, 1112, 2, kStUInt16)},
    {ExtraText(49155, 486, 66)},
    {Extra(1039, 1122, 2, kStUInt16)},
    {Extra(1040, 1132, 2, kStUInt16)},
    {BlockText(101, 12289, 66)},
    {BlockText(102, 12290, 256)},
};

}  // namespace

const LayoutTable kWideFormatNtTable{PackedRows<kRows>(), &kSignature, true, nullptr};

namespace {

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    RegisterLayoutDrivers(catalogue::kLayoutWideFormat, 0, catalogue::kLayoutWideFormat.count, 1,
                          Version(1, 2, 1, 0), CreateWideFormatNtData, LocateModuleDriverDataNt,
                          kDdmPlatformNt);
  });
  return true;
}();

}  // namespace
}  // namespace ddm::layouts

CDdmDataBase* CreateWideFormatNtData(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateLayout<CDdmWideFormatNtData>(printerName, registration);
}
