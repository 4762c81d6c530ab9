#include "settingslib/layouts/winnt/zgb_nt_layouts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "settingslib/catalogue/ntmisc_drivers.h"
#include "settingslib/ddm/callbacks/ddm_callback_util.h"

namespace ddm::layouts {
namespace {

constexpr DdmItemDescriptor Pub(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocPublic, -1, id, kDdmClassInt, position, size, storage);
}
constexpr DdmItemDescriptor Pub(DWORD id, LONG position, LONG size, LONG storage, DdmItemCallback callback) {
  return Desc(kDdmLocPublic, -1, id, kDdmClassInt, position, size, storage, callback);
}
constexpr DdmItemDescriptor PubText(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocPublic, -1, id, kDdmClassText, position, size, storage);
}
constexpr DdmItemDescriptor Prv(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassInt, position, size, storage);
}
constexpr DdmItemDescriptor Prv(DWORD id, LONG position, LONG size, LONG storage, DdmItemCallback callback) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassInt, position, size, storage, callback);
}
constexpr DdmItemDescriptor PrvText(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassText, position, size, storage);
}
constexpr DdmItemDescriptor Ext(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocExtra, -1, id, kDdmClassInt, position, size, storage);
}
constexpr DdmItemDescriptor ExtText(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocExtra, -1, id, kDdmClassText, position, size, storage);
}

constexpr DdmItemDescriptor kSignature = ExtText(1033, 750, 130, kStPlatformText);
constexpr DdmItemDescriptor kFontSubstRow =
    Desc(kDdmLocBlock, 1, 1536, kDdmClassBlock, 0, -1, kStCallback, ZgbFontSubstBlockItem);

// Table ZA.
constexpr LayoutRow kRowsA[] = {
    {Pub(6, 40, 4, kStInt32)},
    {Pub(7, 44, 2, kStInt16)},
    {PubText(19, 70, 32, kStAnsi)},
    {Pub(8, 46, 2, kStCallback, ZgbNtPaperSizeItem)},
    {Pub(9, 48, 2, kStInt16)},
    {Pub(10, 50, 2, kStInt16)},
    {Pub(11, 52, 2, kStInt16)},
    {Pub(12, 54, 2, kStInt16)},
    {Pub(13, 56, 2, kStInt16)},
    {Pub(15, 60, 2, kStInt16)},
    {Pub(16, 62, 2, kStInt16)},
    {Pub(17, 66, 2, kStInt16)},
    {Pub(18, 68, 2, kStInt16)},
    {Pub(22, 124, 4, kStCallback, ZgbNt4GuardedItem22)},
    {Pub(23, 128, 4, kStInt32)},
    {Pub(24, 132, 4, kStInt32)},
    {Pub(25, 136, 4, kStInt32)},
    {Pub(20, 58, 2, kStCallback, ZgbNt4GuardedItem20)},
    {Pub(21, 64, 2, kStCallback, ZgbNt4GuardedItem21)},
    {Prv(256, 68, 4, kStInt16)},
    {Prv(257, 72, 4, kStInt16)},
    {Prv(258, 76, 2, kStUInt16)},
    {Prv(259, 80, 4, kStInt16)},
    {Prv(260, 84, 2, kStUInt16)},
    {Prv(261, 88, 4, kStInt16)},
    {Prv(262, 92, 2, kStUInt16)},
    {Prv(263, 94, 2, kStUInt16)},
    {Prv(264, 96, 2, kStUInt16)},
    {Prv(265, 100, 4, kStInt16)},
    {Prv(266, 104, 2, kStUInt16)},
    {Prv(267, 106, 2, kStUInt16)},
    {Prv(268, 108, 2, kStUInt16)},
    {Prv(269, 110, 2, kStUInt16)},
    {Prv(270, 112, 4, kStInt32)},
    {Prv(271, 116, 4, kStInt32)},
    {Prv(272, 120, 2, kStUInt16)},
    {Prv(273, 124, 4, kStInt16)},
    {Prv(274, 128, 4, kStInt16)},
    {Prv(275, 132, 2, kStUInt16)},
    {Prv(276, 134, 2, kStUInt16)},
    {Prv(277, 136, 2, kStUInt16)},
    {Prv(278, 138, 2, kStUInt16)},
    {Prv(279, 140, 4, kStInt16)},
    {Prv(280, 144, 2, kStUInt16)},
    {Prv(281, 146, 2, kStUInt16)},
    {Prv(282, 148, 2, kStUInt16)},
    {Prv(283, 150, 2, kStCallback, ZgbNt4AdjustedItem283)},
    {Prv(284, 152, 4, kStInt16)},
    {Prv(285, 156, 2, kStUInt16)},
    {Prv(286, 160, 4, kStInt32)},
    {Prv(287, 164, 2, kStInt16)},
    {Prv(288, 166, 2, kStInt16)},
    {Prv(289, 168, 2, kStInt16)},
    {Prv(290, 170, 2, kStInt16)},
    {Prv(291, 172, 2, kStInt16)},
    {Prv(292, 174, 2, kStInt16)},
    {Prv(293, 176, 2, kStInt16)},
    {Prv(294, 178, 2, kStInt16)},
    {Prv(295, 180, 2, kStInt16)},
    {Prv(296, 182, 2, kStInt16)},
    {Prv(297, 184, 2, kStInt16)},
    {Prv(298, 186, 2, kStInt16)},
    {Prv(299, 188, 2, kStInt16)},
    {Prv(300, 190, 2, kStInt16)},
    {Prv(301, 192, 2, kStInt16)},
    {Prv(302, 194, 2, kStInt16)},
    {Prv(303, 196, 2, kStInt16)},
    {Prv(304, 198, 2, kStInt16)},
    {Prv(305, 200, 2, kStInt16)},
    {Prv(306, 202, 2, kStInt16)},
    {Prv(307, 204, 2, kStInt16)},
    {Prv(308, 206, 2, kStInt16)},
    {Prv(309, 208, 2, kStInt16)},
    {Prv(310, 210, 2, kStInt16)},
    {Prv(311, 212, 4, kStInt16)},
    {Prv(312, 216, 2, kStUInt16)},
    {Prv(313, 220, 4, kStInt32)},
    {Prv(314, 224, 4, kStInt32)},
    {Prv(315, 228, 4, kStInt32)},
    {Prv(316, 232, 4, kStInt32)},
    {Prv(317, 236, 2, kStUInt16)},
    {Prv(318, 238, 2, kStUInt16)},
    {Prv(319, 240, 2, kStUInt16)},
    {PrvText(320, 242, 258, kStPlatformText)},
    {Prv(321, 500, 4, kStInt16)},
    {PrvText(322, 504, 258, kStPlatformText)},
    {Prv(323, 764, 4, kStInt16)},
    {Prv(324, 768, 4, kStInt16)},
    {Prv(325, 772, 4, kStInt16)},
    {Prv(326, 776, 4, kStInt16)},
    {Prv(327, 780, 4, kStInt16)},
    {Prv(328, 784, 4, kStInt16)},
    {Prv(329, 788, 4, kStInt16)},
    {Prv(330, 792, 4, kStInt16)},
    {Prv(331, 796, 2, kStUInt16)},
    {Prv(332, 800, 4, kStInt16)},
    {Prv(333, 804, 4, kStInt16)},
    {Prv(334, 808, 4, kStInt16)},
    {Prv(335, 812, 4, kStInt16)},
    {Prv(336, 816, 4, kStInt16)},
    {Prv(337, 820, 2, kStUInt16)},
    {Prv(338, 824, 4, kStInt16)},
    {Prv(339, 828, 2, kStUInt16)},
    {Prv(340, 830, 2, kStUInt16)},
    {Prv(341, 832, 2, kStUInt16)},
    {Prv(342, 834, 2, kStUInt16)},
    {Prv(343, 836, 2, kStUInt16)},
    {Prv(344, 838, 2, kStUInt16)},
    {Prv(345, 840, 2, kStUInt16)},
    {Prv(346, 844, 4, kStInt16)},
    {Prv(347, 848, 2, kStUInt16)},
    {Prv(348, 852, 4, kStInt16)},
    {Prv(349, 856, 2, kStUInt16)},
    {Prv(350, 860, 4, kStInt16)},
    {Prv(351, 864, 4, kStInt16)},
    {Prv(352, 868, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 621, kDdmClassBlock, 872, 408, kStCallback, ZgbRecord406Item)},
    {Prv(575, 1280, 2, kStUInt16)},
    {Prv(576, 1282, 2, kStUInt16)},
    {Prv(577, 1284, 2, kStUInt16)},
    {PrvText(578, 1286, 130, kStPlatformText)},
    {Prv(579, 1416, 4, kStInt16)},
    {PrvText(580, 1420, 128, kStPlatformText)},
    {Prv(581, 1548, 2, kStUInt16)},
    {Prv(582, 1550, 2, kStUInt16)},
    {Prv(583, 1552, 4, kStInt32)},
    {Prv(584, 1556, 2, kStInt16)},
    {Prv(585, 1558, 4, kStInt32)},
    {Prv(586, 1562, 4, kStInt32)},
    {Prv(587, 1566, 4, kStInt16)},
    {Prv(588, 1570, 4, kStInt16)},
    {Prv(589, 1574, 2, kStUInt16)},
    {Prv(590, 1576, 4, kStInt16)},
    {Prv(591, 1580, 4, kStInt32)},
    {Prv(592, 1584, 4, kStInt32)},
    {Prv(593, 1588, 2, kStUInt16)},
    {PrvText(594, 1590, 130, kStPlatformText)},
    {Prv(595, 1720, 4, kStInt16)},
    {PrvText(596, 1724, 128, kStPlatformText)},
    {Prv(597, 1852, 2, kStUInt16)},
    {Prv(598, 1854, 2, kStUInt16)},
    {Prv(599, 1856, 4, kStInt32)},
    {Prv(600, 1860, 2, kStInt16)},
    {Prv(601, 1862, 4, kStInt32)},
    {Prv(602, 1866, 4, kStInt32)},
    {Prv(603, 1870, 4, kStInt16)},
    {Prv(604, 1874, 4, kStInt16)},
    {Prv(605, 1878, 2, kStUInt16)},
    {Prv(606, 1880, 4, kStInt16)},
    {Prv(607, 1884, 4, kStInt32)},
    {Prv(608, 1888, 4, kStInt32)},
    {Prv(609, 1892, 4, kStInt32)},
    {Prv(610, 1896, 4, kStInt32)},
    {Prv(611, 1900, 4, kStInt32)},
    {Prv(612, 1904, 4, kStInt16)},
    {Ext(1024, 8, 4, kStInt32)},
    {Ext(1025, 12, 4, kStInt16)},
    {Ext(1026, 16, 2, kStUInt16)},
    {Ext(1027, 18, 2, kStUInt16)},
    {ExtText(1028, 20, 66, kStPlatformText)},
    {ExtText(1029, 86, 402, kStPlatformText)},
    {ExtText(1030, 488, 66, kStPlatformText)},
    {ExtText(1031, 554, 66, kStPlatformText)},
    {ExtText(1032, 620, 130, kStPlatformText)},
    {ExtText(1033, 750, 130, kStPlatformText)},
    {Ext(1034, 880, 4, kStInt16)},
    {Ext(1035, 892, 2, kStUInt16)},
    {Ext(1036, 896, 4, kStInt16)},
    {Ext(1037, 900, 2, kStUInt16)},
    {Ext(1038, 902, 2, kStUInt16)},
    {ExtText(1039, 904, 66, kStPlatformText)},
    {Ext(1040, 972, 4, kStInt16)},
    {Ext(1041, 976, 2, kStUInt16)},
    {Ext(1042, 978, 2, kStUInt16)},
    {Ext(1043, 980, 4, kStInt16)},
    {Ext(1044, 984, 2, kStUInt16)},
    {Ext(1045, 986, 2, kStUInt16)},
    {Ext(1046, 988, 2, kStUInt16)},
    {Ext(1047, 990, 2, kStUInt16)},
    {Ext(1048, 992, 2, kStUInt16)},
    {Ext(1049, 994, 2, kStUInt16)},
    {Ext(1050, 996, 2, kStUInt16)},
    {Ext(1051, 998, 2, kStUInt16)},
    {Ext(1052, 1000, 2, kStUInt16)},
    {Ext(1053, 1002, 2, kStUInt16)},
    {ExtText(1054, 1004, 30, kStPlatformText)},
    {ExtText(1055, 1034, 30, kStPlatformText)},
    {ExtText(1056, 1064, 30, kStPlatformText)},
    {ExtText(1057, 1094, 30, kStPlatformText)},
    {ExtText(1058, 1124, 30, kStPlatformText)},
    {Ext(1059, 1156, 4, kStInt32)},
    {Ext(1060, 1160, 4, kStInt32)},
    {Ext(1061, 1164, 4, kStInt32)},
    {Ext(1062, 1168, 4, kStInt32)},
    {Ext(1063, 1172, 4, kStInt32)},
    {Ext(1064, 1176, 4, kStInt32)},
    {Ext(1065, 1180, 4, kStInt32)},
    {Ext(1066, 1184, 4, kStInt32)},
    {Ext(1067, 1188, 4, kStInt32)},
    {Ext(1068, 1192, 4, kStInt32)},
    {Ext(1069, 1196, 2, kStUInt16)},
    {kFontSubstRow},
};

// Tables ZB and ZC are table ZA with the changes below, made row by row.
template <size_t N>
struct RowBuilder {
  std::array<LayoutRow, N> rows{};
  size_t count = 0;
  constexpr void Add(const DdmItemDescriptor& d) { rows.at(count++) = LayoutRow{d}; }
  constexpr std::array<LayoutRow, N> Done() const {
    if (count != N) throw "row count";
    return rows;
  }
};

constexpr bool IsPrivate(const DdmItemDescriptor& d, DWORD first, DWORD last) {
  return d.location == kDdmLocPrivate && d.accessId >= first && d.accessId <= last;
}

// Private fields of table ZB in place of the record 621: runs of consecutive ids, each field `size` bytes on.
struct Run {
  DWORD first, last;
  LONG position, size, storage;
};
constexpr Run kRunsB[] = {
    {353, 355, 872, 2, kStInt16},  {360, 360, 878, 2, kStInt16},   {356, 359, 880, 2, kStInt16},
    {361, 366, 888, 2, kStInt16},  {613, 615, 900, 2, kStInt16},   {368, 368, 906, 2, kStInt16},
    {369, 372, 908, 2, kStUInt16}, {373, 373, 916, 2, kStInt16},   {376, 380, 918, 2, kStInt16},
    {381, 381, 928, 4, kStInt32},  {616, 616, 932, 2, kStInt16},   {382, 382, 934, 2, kStInt16},
    {385, 389, 936, 2, kStInt16},  {390, 390, 946, 4, kStInt32},   {617, 617, 950, 2, kStInt16},
    {391, 391, 952, 2, kStInt16},  {394, 398, 954, 2, kStInt16},   {399, 399, 964, 4, kStInt32},
    {618, 618, 968, 2, kStInt16},  {400, 400, 970, 2, kStInt16},   {401, 528, 972, 1, kStUInt8},
    {530, 530, 1100, 2, kStInt16}, {561, 569, 1104, 4, kStInt32},  {570, 573, 1140, 2, kStInt16},
    {574, 574, 1148, 2, kStUInt16}, {619, 619, 1150, 2, kStUInt16},
};

constexpr auto kRowsB = [] {
  RowBuilder<392> b;
  for (const LayoutRow& row : kRowsA) {
    DdmItemDescriptor d = row.d;
    if (d.location == kDdmLocPublic && d.accessId == 22) {
      d = Pub(22, 124, 4, kStInt32);
    } else if (d.location == kDdmLocPublic && (d.accessId == 20 || d.accessId == 21)) {
      d = Pub(d.accessId, d.position, 2, kStInt16);
    } else if (IsPrivate(d, 283, 283)) {
      d = Prv(283, 150, 2, kStUInt16);
    } else if (IsPrivate(d, 621, 621)) {
      for (const Run& r : kRunsB)
        for (DWORD id = r.first; id <= r.last; ++id)
          b.Add(Prv(id, r.position + static_cast<LONG>(id - r.first) * r.size, r.size, r.storage));
      continue;
    } else if (IsPrivate(d, 575, 612)) {
      d.position -= 124;
    }
    b.Add(d);
  }
  return b.Done();
}();

constexpr auto kRowsC = [] {
  RowBuilder<203> b;
  for (const LayoutRow& row : kRowsA) {
    DdmItemDescriptor d = row.d;
    if (IsPrivate(d, 621, 621)) {
      d = Desc(kDdmLocPrivate, -1, 621, kDdmClassBlock, 876, 284, kStCallback, ZgbRecord282Item);
    } else if (IsPrivate(d, 256, 352)) {
      d.position += 4;
    } else if (IsPrivate(d, 575, 608)) {
      d.position -= 120;
    } else if (IsPrivate(d, 609, 612)) {
      d.position -= 116;
    } else if (d.location == kDdmLocExtra && d.accessId == 1038) {
      continue;
    } else if (d.location == kDdmLocExtra && d.accessId == 1039) {
      d.position = 902;
    } else if (d.location == kDdmLocExtra && d.accessId >= 1040 && d.accessId <= 1069) {
      d.position -= 4;
    }
    b.Add(d);
    if (IsPrivate(d, 608, 608)) b.Add(Prv(1038, 1772, 2, kStUInt16));
    if (IsPrivate(d, 612, 612)) b.Add(PrvText(620, 1796, 49, kStAnsi));
  }
  return b.Done();
}();

}  // namespace

const LayoutTable kZgbNtTableA{PackedRows<kRowsA>(), &kSignature, false, nullptr};
const LayoutTable kZgbNtTableB{PackedRows<kRowsB>(), &kSignature, false, nullptr};
const LayoutTable kZgbNtTableC{PackedRows<kRowsC>(), &kSignature, false, nullptr};

}  // namespace ddm::layouts

namespace {

// Item bytes [0, gap) are stored bytes [0, gap); item bytes [gap, size) are stored bytes [gap + 2, size + 2).
int GappedRecord(size_t itemSize, size_t gap, DdmItemList* list, int operation, BYTE* stored, void* value) {
  const size_t storedSize = itemSize + 2;
  switch (operation) {
    case kCbItemSize:
      return static_cast<int>(itemSize);
    case kCbStoredSize:
      return static_cast<int>(storedSize);
    case kCbRead:
    case kCbWrite:
      break;
    default:
      return 1;
  }
  if (!ddm::layouts::Fits(stored, storedSize, value, itemSize)) return 0;
  auto* item = static_cast<BYTE*>(value);
  if (operation == kCbRead) {
    std::memcpy(item, stored, gap);
    std::memcpy(item + gap, stored + gap + 2, itemSize - gap);
    return 1;
  }
  if (ddmcb::CallbackOsCode() == ddmcb::kOsCodeNt4) {
    LONG icm = 0;
    if (!ddmcb::ItemInt(list, 22, &icm)) return 0;
    if (icm == 2) return 1;
  }
  std::memcpy(stored, item, gap);
  std::memcpy(stored + gap + 2, item + gap, itemSize - gap);
  return 1;
}

}  // namespace

int ZgbRecord406Item(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  return GappedRecord(406, 234, list, operation, stored, value);
}

int ZgbRecord282Item(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  return GappedRecord(282, 230, list, operation, stored, value);
}

namespace {

using ddm::layouts::Version;

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    struct Rows {
      int first, count;
      LONG itemSet;
      DWORD version;
      DdmCreator creator;
    };
    const Rows rows[] = {
        {0, 3, 1, Version(3, 7, 2, 0), CreateZgbNtDataA}, {3, 2, 2, Version(3, 7, 8, 0), CreateZgbNtDataA},
        {5, 2, 1, Version(3, 8, 1, 0), CreateZgbNtDataB}, {7, 1, 1, Version(3, 8, 0, 0), CreateZgbNtDataC},
        {8, 1, 2, Version(3, 8, 1, 0), CreateZgbNtDataC}, {9, 1, 3, Version(1, 7, 3, 0), CreateZgbNtDataC},
    };
    for (const Rows& r : rows)
      for (int i = r.first; i < r.first + r.count; ++i)
        RegisterDriverData(r.itemSet, std::string(catalogue::kLayoutZgbNt[static_cast<size_t>(i)]).c_str(), r.version,
                           kDdmPlatformNt, r.creator, ZgbNtLocationCallback);
  });
  return true;
}();

}  // namespace
