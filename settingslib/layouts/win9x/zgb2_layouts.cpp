#include "settingslib/layouts/win9x/zgb2_layouts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <span>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/callbacks/ddm_callbacks_9x.h"
#include "settingslib/layouts/common/constant_check.h"
#include "settingslib/layouts/win9x/locations_9x.h"

namespace ddm::layouts {
namespace {

constexpr DdmItemDescriptor kFontSubstRow = Desc(kDdmLocBlock, 1, 1536, kDdmClassBlock, 0, -1, kStCallback, CopyBlockBySize);

constexpr LayoutRow kZgb2RowsA[] = {
    {PublicItem(6)},
    {PublicItem(7)},
    {PublicItem(19)},
    {PublicItem(8)},
    {PublicItem(9)},
    {PublicItem(10)},
    {PublicItem(11)},
    {PublicItem(12)},
    {PublicItem(13)},
    {PublicItem(15)},
    {PublicItem(16)},
    {PublicItem(17)},
    {PublicItem(18)},
    {PublicItem(22)},
    {PublicItem(23)},
    {PublicItem(24)},
    {PublicItem(25)},
    {PublicItem(20)},
    {PublicItem(21)},
    {Desc(kDdmLocPrivate, -1, 256, kDdmClassInt, 36, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 257, kDdmClassInt, 38, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 258, kDdmClassInt, 40, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 259, kDdmClassInt, 42, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 260, kDdmClassInt, 44, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 261, kDdmClassInt, 46, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 262, kDdmClassInt, 48, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 263, kDdmClassInt, 50, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 264, kDdmClassInt, 52, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 265, kDdmClassInt, 54, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 266, kDdmClassInt, 56, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 267, kDdmClassInt, 58, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 268, kDdmClassInt, 60, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 269, kDdmClassInt, 62, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 270, kDdmClassInt, 64, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 271, kDdmClassInt, 68, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 272, kDdmClassInt, 72, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 273, kDdmClassInt, 74, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 274, kDdmClassInt, 76, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 275, kDdmClassInt, 78, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 276, kDdmClassInt, 80, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 277, kDdmClassInt, 82, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 278, kDdmClassInt, 84, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 279, kDdmClassInt, 86, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 280, kDdmClassInt, 88, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 281, kDdmClassInt, 90, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 282, kDdmClassInt, 92, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 283, kDdmClassInt, 94, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 284, kDdmClassInt, 96, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 285, kDdmClassInt, 98, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 286, kDdmClassInt, 100, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 287, kDdmClassInt, 104, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 288, kDdmClassInt, 106, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 289, kDdmClassInt, 108, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 290, kDdmClassInt, 110, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 291, kDdmClassInt, 112, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 292, kDdmClassInt, 114, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 293, kDdmClassInt, 116, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 294, kDdmClassInt, 118, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 295, kDdmClassInt, 120, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 296, kDdmClassInt, 122, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 297, kDdmClassInt, 124, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 298, kDdmClassInt, 126, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 299, kDdmClassInt, 128, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 300, kDdmClassInt, 130, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 301, kDdmClassInt, 132, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 302, kDdmClassInt, 134, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 303, kDdmClassInt, 136, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 304, kDdmClassInt, 138, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 305, kDdmClassInt, 140, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 306, kDdmClassInt, 142, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 307, kDdmClassInt, 144, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 308, kDdmClassInt, 146, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 309, kDdmClassInt, 148, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 310, kDdmClassInt, 150, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 311, kDdmClassInt, 152, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 312, kDdmClassInt, 154, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 313, kDdmClassInt, 156, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 314, kDdmClassInt, 160, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 315, kDdmClassInt, 164, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 316, kDdmClassInt, 168, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 317, kDdmClassInt, 172, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 318, kDdmClassInt, 174, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 319, kDdmClassInt, 176, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 320, kDdmClassText, 178, 129, kStPlatformText)},
    {Desc(kDdmLocPrivate, -1, 321, kDdmClassInt, 307, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 322, kDdmClassText, 309, 129, kStPlatformText)},
    {Desc(kDdmLocPrivate, -1, 323, kDdmClassInt, 438, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 324, kDdmClassInt, 440, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 325, kDdmClassInt, 442, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 326, kDdmClassInt, 444, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 327, kDdmClassInt, 446, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 328, kDdmClassInt, 448, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 329, kDdmClassInt, 450, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 330, kDdmClassInt, 452, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 331, kDdmClassInt, 454, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 332, kDdmClassInt, 456, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 333, kDdmClassInt, 458, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 334, kDdmClassInt, 460, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 335, kDdmClassInt, 462, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 336, kDdmClassInt, 464, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 337, kDdmClassInt, 466, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 338, kDdmClassInt, 468, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 339, kDdmClassInt, 470, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 340, kDdmClassInt, 472, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 341, kDdmClassInt, 474, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 342, kDdmClassInt, 476, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 343, kDdmClassInt, 478, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 344, kDdmClassInt, 480, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 345, kDdmClassInt, 482, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 346, kDdmClassInt, 484, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 347, kDdmClassInt, 486, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 348, kDdmClassInt, 488, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 349, kDdmClassInt, 490, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 350, kDdmClassInt, 492, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 351, kDdmClassInt, 494, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 352, kDdmClassInt, 496, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 621, kDdmClassBlock, 498, 406, kStCallback, Zgb2BlockItemA)},
    {Desc(kDdmLocPrivate, -1, 575, kDdmClassInt, 904, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 576, kDdmClassInt, 906, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 577, kDdmClassInt, 908, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 578, kDdmClassText, 910, 65, kStPlatformText)},
    {Desc(kDdmLocPrivate, -1, 579, kDdmClassInt, 975, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 580, kDdmClassText, 977, 64, kStPlatformText)},
    {Desc(kDdmLocPrivate, -1, 581, kDdmClassInt, 1041, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 582, kDdmClassInt, 1043, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 583, kDdmClassInt, 1045, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 584, kDdmClassInt, 1049, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 585, kDdmClassInt, 1051, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 586, kDdmClassInt, 1055, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 587, kDdmClassInt, 1059, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 588, kDdmClassInt, 1061, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 589, kDdmClassInt, 1063, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 590, kDdmClassInt, 1065, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 591, kDdmClassInt, 1067, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 592, kDdmClassInt, 1071, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 593, kDdmClassInt, 1075, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 594, kDdmClassText, 1077, 65, kStPlatformText)},
    {Desc(kDdmLocPrivate, -1, 595, kDdmClassInt, 1142, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 596, kDdmClassText, 1144, 64, kStPlatformText)},
    {Desc(kDdmLocPrivate, -1, 597, kDdmClassInt, 1208, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 598, kDdmClassInt, 1210, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 599, kDdmClassInt, 1212, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 600, kDdmClassInt, 1216, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 601, kDdmClassInt, 1218, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 602, kDdmClassInt, 1222, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 603, kDdmClassInt, 1226, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 604, kDdmClassInt, 1228, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 605, kDdmClassInt, 1230, 2, kStUInt16)},
    {Desc(kDdmLocPrivate, -1, 606, kDdmClassInt, 1232, 2, kStInt16)},
    {Desc(kDdmLocPrivate, -1, 607, kDdmClassInt, 1234, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 608, kDdmClassInt, 1238, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 609, kDdmClassInt, 1242, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 610, kDdmClassInt, 1246, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 611, kDdmClassInt, 1250, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 612, kDdmClassInt, 1254, 2, kStInt16)},
    {Desc(kDdmLocExtra, -1, 1024, kDdmClassInt, 1262, 4, kStInt32)},
    {Desc(kDdmLocExtra, -1, 1025, kDdmClassInt, 1266, 2, kStInt16)},
    {Desc(kDdmLocExtra, -1, 1026, kDdmClassInt, 1268, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1027, kDdmClassInt, 1270, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1028, kDdmClassText, 1272, 33, kStPlatformText)},
    {Desc(kDdmLocExtra, -1, 1029, kDdmClassText, 1305, 201, kStPlatformText)},
    {Desc(kDdmLocExtra, -1, 1030, kDdmClassText, 1506, 33, kStPlatformText)},
    {Desc(kDdmLocExtra, -1, 1031, kDdmClassText, 1539, 33, kStPlatformText)},
    {Desc(kDdmLocExtra, -1, 1032, kDdmClassText, 1572, 65, kStPlatformText)},
    {Desc(kDdmLocExtra, -1, 1033, kDdmClassText, 1637, 65, kStPlatformText)},
    {Desc(kDdmLocExtra, -1, 1034, kDdmClassInt, 1702, 2, kStInt16)},
    {Desc(kDdmLocExtra, -1, 1035, kDdmClassInt, 1712, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1036, kDdmClassInt, 1714, 2, kStInt16)},
    {Desc(kDdmLocExtra, -1, 1037, kDdmClassInt, 1716, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1038, kDdmClassInt, 1718, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1039, kDdmClassText, 1720, 33, kStPlatformText)},
    {Desc(kDdmLocExtra, -1, 1040, kDdmClassInt, 1753, 2, kStInt16)},
    {Desc(kDdmLocExtra, -1, 1041, kDdmClassInt, 1755, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1042, kDdmClassInt, 1757, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1043, kDdmClassInt, 1759, 2, kStInt16)},
    {Desc(kDdmLocExtra, -1, 1044, kDdmClassInt, 1761, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1045, kDdmClassInt, 1763, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1046, kDdmClassInt, 1765, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1047, kDdmClassInt, 1767, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1048, kDdmClassInt, 1769, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1049, kDdmClassInt, 1771, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1050, kDdmClassInt, 1773, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1051, kDdmClassInt, 1775, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1052, kDdmClassInt, 1777, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1053, kDdmClassInt, 1779, 2, kStUInt16)},
    {Desc(kDdmLocExtra, -1, 1054, kDdmClassText, 1781, 15, kStPlatformText)},
    {Desc(kDdmLocExtra, -1, 1055, kDdmClassText, 1796, 15, kStPlatformText)},
    {Desc(kDdmLocExtra, -1, 1056, kDdmClassText, 1811, 15, kStPlatformText)},
    {Desc(kDdmLocExtra, -1, 1057, kDdmClassText, 1826, 15, kStPlatformText)},
    {Desc(kDdmLocExtra, -1, 1058, kDdmClassText, 1841, 15, kStPlatformText)},
    {Desc(kDdmLocExtra, -1, 1059, kDdmClassInt, 1856, 4, kStInt32)},
    {Desc(kDdmLocExtra, -1, 1060, kDdmClassInt, 1860, 4, kStInt32)},
    {Desc(kDdmLocExtra, -1, 1061, kDdmClassInt, 1864, 4, kStInt32)},
    {Desc(kDdmLocExtra, -1, 1062, kDdmClassInt, 1868, 4, kStInt32)},
    {Desc(kDdmLocExtra, -1, 1063, kDdmClassInt, 1872, 4, kStInt32)},
    {Desc(kDdmLocExtra, -1, 1064, kDdmClassInt, 1876, 4, kStInt32)},
    {Desc(kDdmLocExtra, -1, 1065, kDdmClassInt, 1880, 4, kStInt32)},
    {Desc(kDdmLocExtra, -1, 1066, kDdmClassInt, 1884, 4, kStInt32)},
    {Desc(kDdmLocExtra, -1, 1067, kDdmClassInt, 1888, 4, kStInt32)},
    {Desc(kDdmLocExtra, -1, 1068, kDdmClassInt, 1892, 4, kStInt32)},
    {Desc(kDdmLocExtra, -1, 1069, kDdmClassInt, 1896, 2, kStUInt16)},
    {kFontSubstRow},
};


// Rows of A that a derived layout moves: those of `first` to `last` in one location lie `by` bytes further.
struct Shift {
  LONG location;
  DWORD first, last;
  LONG by;
};

constexpr LayoutRow Shifted(LayoutRow row, std::span<const Shift> shifts) {
  if (row.d.location == kDdmLocPublic || row.d.location == kDdmLocBlock) return row;
  for (const Shift& s : shifts)
    if (row.d.location == s.location && row.d.accessId >= s.first && row.d.accessId <= s.last) {
      row.d.position += s.by;
      return row;
    }
  StopTheBuild("a row of A that the layout does not place");
  return row;
}

// Layout B: the rows of A with explicit rows in place of the block 621, from the block's position on,
// and the rows after it 124 bytes lower.
constexpr Shift kShiftsB[] = {
    {kDdmLocPrivate, 256, 352, 0}, {kDdmLocPrivate, 575, 612, -124}, {kDdmLocExtra, 1024, 1069, -124}};

// Adjacent integer rows of one size and storage type: the ids `first` to `last`.
struct IdRange {
  DWORD first, last;
  LONG size, storage;
};
constexpr IdRange kExplicitB[] = {
    {353, 355, 2, kStInt16},  {360, 360, 2, kStInt16},  {356, 359, 2, kStInt16},  {361, 366, 2, kStInt16},
    {613, 615, 2, kStInt16},  {368, 368, 2, kStInt16},  {369, 372, 2, kStUInt16}, {373, 373, 2, kStInt16},
    {376, 380, 2, kStInt16},  {381, 381, 4, kStInt32},  {616, 616, 2, kStInt16},  {382, 382, 2, kStInt16},
    {385, 389, 2, kStInt16},  {390, 390, 4, kStInt32},  {617, 617, 2, kStInt16},  {391, 391, 2, kStInt16},
    {394, 398, 2, kStInt16},  {399, 399, 4, kStInt32},  {618, 618, 2, kStInt16},  {400, 400, 2, kStInt16},
    {401, 528, 1, kStUInt8},  {530, 530, 2, kStInt16},  {561, 569, 4, kStInt32},  {570, 573, 2, kStInt16},
    {574, 574, 2, kStUInt16}, {619, 619, 2, kStUInt16},
};

constexpr size_t ExplicitRowCount() {
  size_t n = 0;
  for (const IdRange& r : kExplicitB) n += r.last - r.first + 1;
  return n;
}

constexpr auto RowsOfB() {
  std::array<LayoutRow, std::size(kZgb2RowsA) - 1 + ExplicitRowCount()> rows{};
  size_t n = 0;
  for (const LayoutRow& a : kZgb2RowsA) {
    if (a.d.accessId != 621) {
      rows[n++] = Shifted(a, kShiftsB);
      continue;
    }
    LONG position = a.d.position;
    for (const IdRange& r : kExplicitB)
      for (DWORD id = r.first; id <= r.last; ++id, position += r.size)
        rows[n++] = LayoutRow{Desc(kDdmLocPrivate, -1, id, kDdmClassInt, position, r.size, r.storage)};
  }
  if (n != rows.size()) StopTheBuild("the rows do not fill the table");
  return rows;
}
constexpr auto kZgb2RowsB = RowsOfB();

// Layout C: the rows of A with its own positions, a 282-byte block for 621, 1038 moved from the extra block
// into the private device mode after 608, and the text 620 after 612.
constexpr Shift kShiftsC[] = {
    {kDdmLocPrivate, 256, 352, 2},  {kDdmLocPrivate, 575, 608, -122}, {kDdmLocPrivate, 609, 612, -120},
    {kDdmLocExtra, 1024, 1037, -63}, {kDdmLocExtra, 1039, 1069, -65},
};
constexpr DdmItemDescriptor kBlockC = Desc(kDdmLocPrivate, -1, 621, kDdmClassBlock, 500, 282, kStCallback, Zgb2BlockItemC);
constexpr DdmItemDescriptor kMovedC = Desc(kDdmLocPrivate, -1, 1038, kDdmClassInt, 1120, 2, kStUInt16);
constexpr DdmItemDescriptor kAddedC = Desc(kDdmLocPrivate, -1, 620, kDdmClassText, 1140, 49, kStAnsi);

constexpr auto RowsOfC() {
  std::array<LayoutRow, std::size(kZgb2RowsA) + 1> rows{};
  size_t n = 0;
  for (const LayoutRow& a : kZgb2RowsA) {
    if (a.d.accessId == kMovedC.accessId) continue;
    rows[n++] = a.d.accessId == kBlockC.accessId ? LayoutRow{kBlockC} : Shifted(a, kShiftsC);
    if (a.d.accessId == 608) rows[n++] = LayoutRow{kMovedC};
    if (a.d.accessId == 612) rows[n++] = LayoutRow{kAddedC};
  }
  if (n != rows.size()) StopTheBuild("the rows do not fill the table");
  return rows;
}
constexpr auto kZgb2RowsC = RowsOfC();

// The signature is the layout's own 1033 row in the extra block.
constexpr DdmItemDescriptor SignatureRow(std::span<const LayoutRow> rows) {
  for (const LayoutRow& r : rows)
    if (r.d.location == kDdmLocExtra && r.d.accessId == 1033) return r.d;
  StopTheBuild("a layout without its signature row");
  return {};
}
constexpr DdmItemDescriptor kSignatureA = SignatureRow(kZgb2RowsA);
constexpr DdmItemDescriptor kSignatureB = SignatureRow(kZgb2RowsB);
constexpr DdmItemDescriptor kSignatureC = SignatureRow(kZgb2RowsC);
}  // namespace

const LayoutTable kZgb2TableA{PackedRows<kZgb2RowsA>(), &kSignatureA, false, nullptr};
const LayoutTable kZgb2TableB{PackedRows<kZgb2RowsB>(), &kSignatureB, false, nullptr};
const LayoutTable kZgb2TableC{PackedRows<kZgb2RowsC>(), &kSignatureC, false, nullptr};

}  // namespace ddm::layouts

namespace {

// A block copied byte for byte, within the bytes the data object hands over.
int CopyFixedBlock(size_t size, int operation, BYTE* stored, void* value) {
  switch (operation) {
    case kCbItemSize:
    case kCbStoredSize:
      return static_cast<int>(size);
    case kCbRead:
      if (!stored || !value) return 0;
      std::memcpy(value, stored, std::min({size, DdmStoredRoom(stored), DdmValueRoom(value)}));
      return 1;
    case kCbWrite:
      if (!stored || !value) return 0;
      std::memcpy(stored, value, std::min({size, DdmStoredRoom(stored), DdmValueRoom(value)}));
      return 1;
    default:
      return 1;
  }
}

}  // namespace

int Zgb2BlockItemA(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return CopyFixedBlock(406, operation, stored, value);
}

int Zgb2BlockItemC(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  return CopyFixedBlock(282, operation, stored, value);
}

namespace {

using namespace ddm::layouts;

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    using catalogue::kLayoutZgb2A;
    using catalogue::kLayoutZgb2B;
    using catalogue::kLayoutZgb2C;
    RegisterLayoutDrivers(kLayoutZgb2A, 0, 3, 1, Version(3, 7, 2, 0), CreateLayout<CDdmZgb2LayoutA>, LocateZgbDriverData9x);
    RegisterLayoutDrivers(kLayoutZgb2A, 3, 2, 2, Version(3, 7, 8, 0), CreateLayout<CDdmZgb2LayoutA>, LocateZgbDriverData9x);
    RegisterLayoutDrivers(kLayoutZgb2B, 0, 2, 1, Version(3, 8, 1, 0), CreateLayout<CDdmZgb2LayoutB>, LocateZgbDriverData9x);
    RegisterLayoutDrivers(kLayoutZgb2C, 0, 1, 1, Version(3, 8, 0, 0), CreateLayout<CDdmZgb2LayoutC>, LocateZgbDriverData9x);
    RegisterLayoutDrivers(kLayoutZgb2C, 1, 1, 2, Version(3, 8, 1, 0), CreateLayout<CDdmZgb2LayoutC>, LocateZgbDriverData9x);
    RegisterLayoutDrivers(catalogue::kLayoutZgb2CZorvek, 0, 1, 3, Version(1, 7, 3, 0), CreateLayout<CDdmZgb2LayoutC>,
                          LocateZgbDriverData9x);
  });
  return true;
}();

}  // namespace
