#include "settingslib/layouts/win9x/wide_format_layout.h"

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/callbacks/ddm_callbacks_9x.h"
#include "settingslib/ddm/locations/ddm_locations.h"

namespace ddm::layouts {
namespace {

constexpr DdmItemDescriptor kSignature = Desc(kDdmLocExtra, -1, 1041, kDdmClassInt, 628, 2, kStUInt16);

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

constexpr LayoutRow kRows[] = {
    {kSignature},
    {PublicItem(6)},
    {PublicItem(7)},
    {PublicItem(8, CopyPaperSize16)},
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
    {PublicItem(22)},
    {PublicItem(23)},
    {PublicItem(24)},
    {PublicItem(25)},
    {Private(262, 44, 2, kStUInt16)},
    {Private(263, 46, 2, kStUInt16)},
    {Private(373, 852, 4, kStInt32)},
    {Private(267, 55, 1, kStUInt8)},
    {Private(295, 377, 1, kStUInt8)},
    {Private(264, 48, 1, kStUInt8)},
    {Private(437, 1324, 1, kStUInt8)},
    {Private(388, 53, 2, kStUInt16)},
    {Private(376, 1171, 1, kStUInt8)},
    {Private(411, 867, 1, kStUInt8)},
    {Private(412, 868, 1, kStUInt8)},
    {Private(377, 1172, 1, kStUInt8)},
    {Private(379, 1302, 1, kStUInt8)},
    {Private(332, 599, 1, kStUInt8)},
    {Private(348, 784, 2, kStUInt16)},
    {Private(333, 600, 2, kStUInt16)},
    {Private(285, 93, 2, kStInt16)},
    {Private(303, 484, 2, kStUInt16)},
    {PrivateText(299, 413, 65, kStPlatformText)},
    {PrivateText(329, 548, 49, kStAnsi)},
    {Private(381, 1305, 1, kStUInt8)},
    {Bit(470, 36, 21)},
    {Bit(449, 36, 0)},
    {Bit(453, 36, 4)},
    {Bit(474, 36, 26)},
    {Bit(475, 36, 22)},
    {Bit(450, 36, 1)},
    {Bit(451, 36, 2)},
    {Bit(479, 36, 30)},
    {Bit(467, 36, 18)},
    {Bit(468, 36, 19)},
    {Bit(469, 36, 20)},
    {Bit(488, 40, 7)},
    {Bit(487, 40, 6)},
    {Bit(489, 40, 8)},
    {Extra(1031, 12, 2, kStUInt16)},
    {ExtraText(1025, 14, 33)},
    {ExtraText(1054, 814, 33)},
    {Extra(1032, 555, 2, kStInt16)},
    {ExtraText(1051, 667, 129)},
    {Extra(1037, 579, 2, kStUInt16)},
    {ExtraText(49155, 248, 33)},
    {Extra(1039, 587, 2, kStUInt16)},
    {Extra(1040, 597, 2, kStUInt16)},
    {Desc(kDdmLocBlock, 102, 12290, kDdmClassText, 0, 128, kStPlatformText)},
};

}  // namespace

const LayoutTable kWideFormatTable{PackedRows<kRows>(), &kSignature, true, nullptr};

namespace {

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    RegisterLayoutDrivers(catalogue::kLayoutWideFormat, 0, catalogue::kLayoutWideFormat.count, 1, Version(1, 2, 1, 0),
                          CreateLayout<CDdmWideFormatLayout>, LocateModuleDriverData9x);
  });
  return true;
}();

}  // namespace
}  // namespace ddm::layouts
