#include "settingslib/catalogue/oemd_drivers.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/layouts/winnt/oem_nt_language.h"
#include "settingslib/layouts/winnt/oem_nt_pending.h"
#include "settingslib/layouts/winnt/oem_nt_runs.h"

namespace ddm::layouts {
namespace {

using namespace runs;
using namespace oem_pending;

constexpr DWORD kOsNt4 = 514;  // GetOsVersionCode of Windows NT 4.0

// Value maps {stored, item}, named by the first item that uses them.
constexpr DdmValuePair kMap92[] = {{0, 1}, {1, 0}};
constexpr DdmValuePair kMap1026[] = {{0, 1}, {1, 4}};
constexpr DdmValuePair kMap105[] = {{0, 0}, {1, 8}};
constexpr DdmValuePair kMap136[] = {{0, 0}, {1, 3}, {2, 4}, {3, 9}};
constexpr DdmValuePair kMap140[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}};
constexpr DdmValuePair kMap141[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}};
constexpr DdmValuePair kMap170[] = {{0x11B59, 0}, {0x91B59, 1}};
constexpr DdmValuePair kMap281[] = {{0, 0}, {1, 6}, {2, 8}, {3, 20}};
constexpr DdmValuePair kMap234[] = {{0, 0}, {1, 1}, {2, 2}, {6, 3}, {7, 4}, {8, 5}};
constexpr DdmValuePair kMap514[] = {{256, 1}, {0, 0}};
constexpr DdmValuePair kMap515[] = {{512, 1}, {0, 0}};
constexpr DdmValuePair kMap529[] = {{2, 1}, {0, 0}};
constexpr DdmValuePair kMap532[] = {{0xB0001, 0}};
constexpr DdmValuePair kMap533[] = {{0x50003, 1}, {0xD0001, 2}, {0xD0003, 3}};
constexpr DdmValuePair kMap552[] = {{0x907D1, 1}, {0x107D1, 0}, {0x90000, 1}, {0x10000, 0}};
constexpr DdmValuePair kMap541[] = {{0x9FFFF, 1}, {0x1FFFF, 0}, {0x90000, 1}, {0x10000, 0}, {0x90001, 1}, {0x10001, 0}};
constexpr DdmValuePair kMap551[] = {{0x9138B, 1}, {0x1138B, 0}, {0x90000, 1}, {0x10000, 0}, {0x90001, 1}, {0x10001, 0}};
constexpr DdmValuePair kMap549[] = {{0x91771, 1}, {0x11771, 0}, {0x90000, 1}, {0x10000, 0}};
constexpr DdmValuePair kMap770[] = {{0x91F41, 1}, {0x11F41, 0}, {0x90000, 1}, {0x10000, 0}, {0x51F41, 0}, {0xD1F41, 1}};
constexpr DdmValuePair kMap553[] = {{0, 0}, {0x100000, 1}};
constexpr DdmValuePair kMap554[] = {{0, 0}, {0x800000, 1}};
constexpr DdmValuePair kMap555[] = {{0, 0}, {1024, 1}};
constexpr DdmValuePair kMap556[] = {{0, 0}, {0x200000, 1}};
constexpr DdmValuePair kMap557[] = {{0, 1}, {0x400000, 0}};
constexpr DdmValuePair kMap560[] = {{0, 0}, {0x1000000, 1}};

constexpr Run kFRuns[] = {
    One(6, kPub, 40, 4, kInt, kStInt32),  // dmFields
    One(7, kPub, 44, 2, kInt, kStInt16),  // dmOrientation
    One(8, kPub, 46, 2, kInt, kStCallback).Call(ConvertPaperSizeFormItem),  // dmPaperSize
    Span(9, 10, kPub, 48, 50, 2, 2, kInt, kStInt16),  // dmPaperLength, dmPaperWidth
    One(12, kPub, 54, 2, kInt, kStInt16),  // dmCopies
    One(13, kPub, 56, 2, kInt, kStCallback).Call(ShortAsIntItem),  // dmDefaultSource
    One(20, kPub, 58, 2, kInt, kStInt16),  // dmPrintQuality
    One(16, kPub, 62, 2, kInt, kStInt16),  // dmDuplex
    One(21, kPub, 64, 2, kInt, kStInt16),  // dmYResolution
    Span(17, 18, kPub, 66, 68, 2, 2, kInt, kStInt16),  // dmTTOption, dmCollate
    One(19, kPub, 70, 32, kText, kStAnsi),  // dmFormName
    One(26, kPub, 116, 4, kInt, kStInt32),  // dmNup
    Span(22, 25, kPub, 124, 136, 4, 4, kInt, kStInt32),  // dmICMMethod, dmICMIntent, dmMediaType, dmDitherType
    WordBits(80, 83, kPriv, 0, 0, 3),
    One(84, kPriv, 2, 128, kText, kStAnsi),
    One(85, kPriv, 130, 14, kText, kStAnsi),
    One(86, kPriv, 144, 2, kInt, kStInt16),
    One(89, kPriv, 148, 4, kInt, kStInt32),
    One(90, kPriv, 152, 20, kText, kStAnsi),
    One(91, kPriv, 172, 4, kInt, kStInt32),
    DwordBits(92, 92, kPriv, 176, 0, 0).Map(kMap92),
    DwordBits(93, 103, kPriv, 176, 1, 11),
    DwordBits(1026, 1026, kPriv, 176, 11, 11).Map(kMap1026),
    DwordBits(104, 104, kPriv, 176, 12, 12),
    DwordBits(105, 105, kPriv, 176, 13, 13).Map(kMap105),
    DwordBits(106, 109, kPriv, 176, 14, 17),
    DwordBits(113, 114, kPriv, 176, 21, 22),
    One(1024, kPriv, 176, 4, kInt, kStCallback).Call(ConvertTwoBitItem),
    DwordBits(115, 120, kPriv, 176, 23, 28),
    DwordBits(121, 122, kPriv, 180, 0, 1),
    DwordBits(123, 124, kPriv, 180, 8, 9),
    DwordBits(275, 275, kPriv, 180, 10, 10),
    DwordBits(125, 126, kPriv, 180, 16, 17),
    DwordBits(276, 280, kPriv, 180, 20, 24),
    DwordBits(310, 310, kPriv, 180, 25, 25),
    DwordBits(302, 302, kPriv, 184, 0, 0),
    DwordBits(304, 306, kPriv, 184, 1, 3),
    One(417, kPriv, 194, 2, kInt, kStInt16),
    One(131, kPriv, 196, 2, kInt, kStCallback).Call(ConvertCustomFormItem),
    Span(132, 133, kPriv, 198, 200, 2, 2, kInt, kStInt16),
    One(134, kPriv, 202, 64, kText, kStWide),
    One(135, kPriv, 266, 2, kInt, kStInt16),
    One(136, kPriv, 268, 2, kInt, kStInt16).Map(kMap136),
    Span(137, 139, kPriv, 270, 274, 2, 2, kInt, kStInt16),
    One(140, kPriv, 276, 2, kInt, kStInt16).Map(kMap140),
    One(141, kPriv, 278, 2, kInt, kStInt16).Map(kMap141),
    Span(142, 145, kPriv, 280, 292, 4, 4, kInt, kStInt32),
    Span(146, 148, kPriv, 296, 300, 2, 2, kInt, kStInt16),
    One(149, kPriv, 302, 32, kText, kStWide),
    Span(150, 151, kPriv, 334, 368, 34, 34, kText, kStWide),
    Span(152, 169, kPriv, 404, 472, 4, 4, kInt, kStInt32),
    One(170, kPriv, 476, 4, kInt, kStInt32).Map(kMap170),
    One(171, kPriv, 480, 4, kInt, kStInt32),
    Span(172, 174, kPriv, 484, 488, 2, 2, kInt, kStInt16),
    One(175, kPriv, 490, 64, kText, kStWide),
    One(177, kPriv, 554, 2, kInt, kStInt16),
    One(178, kPriv, 556, 2, kInt, kStCallback).Call(ShortAsIntItem),
    One(179, kPriv, 558, 2, kInt, kStInt16),
    One(293, kPriv, 560, 2, kInt, kStInt16),
    WordBits(336, 339, kPriv, 564, 0, 3),
    DwordBits(348, 348, kPriv, 568, 0, 0).Map(kMap92),
    DwordBits(349, 359, kPriv, 568, 1, 11),
    DwordBits(1027, 1027, kPriv, 568, 11, 11).Map(kMap1026),
    DwordBits(360, 360, kPriv, 568, 12, 12),
    DwordBits(361, 361, kPriv, 568, 13, 13).Map(kMap105),
    DwordBits(362, 363, kPriv, 568, 14, 15),
    DwordBits(365, 365, kPriv, 568, 17, 17),
    DwordBits(369, 370, kPriv, 568, 21, 22),
    One(1025, kPriv, 568, 4, kInt, kStCallback).Call(ConvertTwoBitItem),
    DwordBits(371, 376, kPriv, 568, 23, 28),
    DwordBits(377, 378, kPriv, 572, 0, 1),
    DwordBits(379, 380, kPriv, 572, 8, 9),
    DwordBits(381, 382, kPriv, 572, 16, 17),
    DwordBits(287, 287, kPriv, 572, 10, 10),
    DwordBits(288, 292, kPriv, 572, 20, 24),
    DwordBits(311, 311, kPriv, 572, 25, 25),
    DwordBits(294, 297, kPriv, 576, 0, 3),
    Span(183, 185, kPriv, 580, 584, 2, 2, kInt, kStInt16),
    One(186, kPriv, 586, 64, kText, kStWide),
    One(187, kPriv, 650, 2, kInt, kStInt16),
    One(188, kPriv, 652, 2, kInt, kStInt16).Map(kMap136),
    One(393, kPriv, 654, 2, kInt, kStInt16),
    Span(189, 190, kPriv, 656, 658, 2, 2, kInt, kStInt16),
    One(191, kPriv, 660, 2, kInt, kStInt16).Map(kMap140),
    One(192, kPriv, 664, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(193, kPriv, 668, 4, kInt, kStCallback).Call(ShortAsIntItem),
    Span(194, 195, kPriv, 672, 676, 4, 4, kInt, kStInt32),
    Span(394, 395, kPriv, 680, 684, 4, 4, kInt, kStInt32),
    One(281, kPriv, 688, 2, kInt, kStUInt16).Map(kMap281),
    One(282, kPriv, 692, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(283, kPriv, 696, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(284, kPriv, 700, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(285, kPriv, 704, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(286, kPriv, 708, 4, kInt, kStCallback).Call(ShortAsIntItem),
    Span(231, 232, kPriv, 812, 816, 4, 4, kInt, kStInt32),
    One(233, kPriv, 820, 130, kText, kStWide),
    One(234, kPriv, 952, 4, kInt, kStInt32).Map(kMap234),
    One(235, kPriv, 956, 42, kText, kStWide),
    One(236, kPriv, 1000, 4, kInt, kStInt32),
    One(237, kPriv, 1004, 2, kInt, kStInt16),
    One(238, kPriv, 1006, 130, kText, kStWide),
    One(239, kPriv, 1136, 4, kInt, kStInt32),
    One(240, kPriv, 1140, 258, kText, kStWide),
    One(242, kPriv, 1656, 4, kInt, kStInt32),
    Span(243, 246, kPriv, 1660, 1666, 2, 2, kInt, kStInt16),
    One(247, kPriv, 1668, 4, kInt, kStInt32),
    One(248, kPriv, 1672, 64, kText, kStWide),
    One(249, kPriv, 1736, 4, kInt, kStInt32),
    One(250, kPriv, 1740, 2, kInt, kStInt16),
    Span(251, 253, kPriv, 1744, 1752, 4, 4, kInt, kStInt32),
    One(254, kPriv, 1756, 16, kQuad, kStQuad),
    Span(255, 257, kPriv, 1772, 1780, 4, 4, kInt, kStInt32),
    Blk(512, 39, 0, 4, kInt, kStInt32),
    Blk(513, 40, 0, 4, kInt, kStInt32),
    Blk(514, 41, 0, 4, kInt, kStInt32).Map(kMap514),
    Blk(515, 42, 0, 4, kInt, kStInt32).Map(kMap515),
    Blk(516, 43, 0, 4, kInt, kStInt32).Map(kMap515),
    Blk(517, 6, 0, -1, kBlock, kStCallback).Call(ConvertStringListItem),
    Blk(526, 34, 0, 0, kBlock, kStUInt8),
    Blk(527, 35, 0, 4, kInt, kStInt32),
    Blk(528, 36, 0, -1, kBlock, kStCallback).Call(ConvertStringListItem),
    Blk(529, 31, 0, 4, kInt, kStInt32).Map(kMap529),
    Blk(530, 32, 0, 0, kBlock, kStUInt8),
    Blk(531, 23, 0, 4, kInt, kStInt32),
    Blk(532, 11, 0, 4, kInt, kStInt32).Map(kMap532),
    Blk(533, 12, 0, 4, kInt, kStInt32).Map(kMap533),
    Blk(534, 13, 0, 4, kInt, kStInt32).Map(kMap533),
    Blk(536, 15, 0, 4, kInt, kStInt32),
    Blk(537, 25, 0, 4, kInt, kStInt32),
    Blk(552, 22, 0, 4, kInt, kStInt32).Map(kMap552),
    Blk(539, 10, 0, 4, kInt, kStInt32),
    Blk(540, 24, 0, 4, kInt, kStInt32),
    Blk(541, 9, 0, 4, kInt, kStInt32).Map(kMap541),
    Blk(542, 29, 0, 4, kInt, kStInt32),
    Blk(543, 27, 0, 4, kInt, kStInt32),
    Blk(544, 26, 0, 4, kInt, kStInt32),
    Blk(545, 28, 0, 4, kInt, kStInt32),
    Blk(546, 16, 0, 4, kInt, kStInt32),
    Blk(547, 17, 0, 4, kInt, kStInt32),
    Blk(551, 21, 0, 4, kInt, kStInt32).Map(kMap551),
    Blk(549, 18, 0, 4, kInt, kStInt32).Map(kMap549),
    Blk(550, 19, 0, 4, kInt, kStInt32).Map(kMap170),
    Blk(770, 57, 0, 4, kInt, kStInt32).Map(kMap770),
    Blk(1394, 30, 0, -1, kBlock, kStUInt8),
    Blk(553, 47, 0, 4, kInt, kStInt32).Map(kMap553),
    Blk(554, 48, 0, 4, kInt, kStInt32).Map(kMap554),
    Blk(555, 49, 0, 4, kInt, kStInt32).Map(kMap555),
    Blk(556, 50, 0, 4, kInt, kStInt32).Map(kMap556),
    Blk(557, 51, 0, 4, kInt, kStInt32).Map(kMap557),
    Blk(558, 52, 0, -1, kText, kStPlatformText),
    Blk(559, 53, 0, -1, kText, kStPlatformText),
    Blk(560, 54, 0, 4, kInt, kStInt32).Map(kMap560),
    DwordBits(364, 364, kPriv, 568, 16, 16),
    One(298, kPriv, 662, 2, kInt, kStInt16).Map(kMap141),
    One(274, kPriv, 1816, 4, kInt, kStInt32),
    One(200, kPriv, 1832, 2, kInt, kStUInt16),
    WordBits(201, 202, kPriv, 1834, 0, 1),
    Span(203, 208, kPriv, 1836, 1846, 2, 2, kInt, kStUInt16),
    Span(209, 212, kPriv, 1848, 1854, 2, 2, kInt, kStInt16),
    Span(215, 216, kPriv, 1856, 1860, 4, 4, kInt, kStInt32),
    One(217, kPriv, 1864, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(218, kPriv, 1868, 4, kInt, kStCallback).Call(ShortAsIntItem),
    Span(219, 221, kPriv, 1872, 1880, 4, 4, kInt, kStInt32),
    One(222, kPriv, 1884, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(223, kPriv, 1888, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(224, kPriv, 1892, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(225, kPriv, 1896, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(226, kPriv, 1900, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(227, kPriv, 1904, 4, kInt, kStCallback).Call(ShortAsIntItem),
    Span(228, 230, kPriv, 1908, 1916, 4, 4, kInt, kStInt32),
    Span(258, 259, kPriv, 1920, 1924, 4, 4, kInt, kStInt32),
    One(265, kPriv, 1936, 4, kInt, kStInt32),
    One(272, kPriv, 1940, 4, kInt, kStInt32),
    One(263, kPriv, 1944, 2, kInt, kStUInt16),
    One(264, kPriv, 1948, 4, kInt, kStInt32),
    Span(396, 415, kPriv, 1952, 3206, 66, 66, kText, kStWide),
    One(416, kPriv, 3272, 4, kInt, kStInt32),
    Span(418, 419, kPriv, 3276, 3280, 4, 4, kInt, kStInt32),
    One(420, kPriv, 3284, 2, kInt, kStUInt16).Map(kMap281),
    One(421, kPriv, 3286, 2, kInt, kStUInt16),
    Span(422, 431, kPriv, 3288, 3324, 4, 4, kInt, kStInt32),
    One(432, kPriv, 3328, 50, kText, kStWide),
    One(433, kPriv, 3378, 26, kText, kStWide),
    One(434, kPriv, 3404, 4, kInt, kStInt32),
    One(435, kPriv, 3408, 50, kText, kStWide),
    One(441, kPriv, 3458, 66, kText, kStWide),
    One(442, kPriv, 3524, 26, kText, kStWide),
    One(443, kPriv, 3550, 66, kText, kStWide),
    One(444, kPriv, 3616, 26, kText, kStWide),
    One(445, kPriv, 3642, 66, kText, kStWide),
    One(446, kPriv, 3708, 512, kText, kStWide),
    Blk(535, 14, 0, 4, kInt, kStInt32).Map(kMap533).OnlySet(1),  // the last row
};


constexpr size_t kFCount = RowCount(kFRuns);
constexpr auto kFRows = Expand<kFCount>(kFRuns);

// Table F2 is table F with these rows behind item 517 ...
constexpr Run kF2AfterFormHistory[] = {
    Blk(520, 5, 0, 0, kBlock, kStUInt8),
    Blk(521, 4, 0, 0, kBlock, kStUInt8),
    Blk(522, 3, 0, 0, kBlock, kStUInt8),
    Blk(523, 2, 0, 0, kBlock, kStUInt8),
    Blk(524, 1, 0, 0, kBlock, kStUInt8),
    Blk(525, 33, 0, 4, kInt, kStInt32),
};
// ... these in place of item 770 ...
constexpr Run kF2InsteadOfMpCompatible[] = {
    Blk(592, 5, 4, 4, kInt, kStCallbackRecord).Call(HalftoneValueItem),
    Blk(593, 5, 96, 4, kInt, kStCallbackRecord).Call(HalftoneValueItem),
    Blk(594, 5, 8, 4, kInt, kStCallbackRecord).Call(HalftoneValueItem),
    Blk(595, 5, 92, 4, kInt, kStCallbackRecord).Call(HalftoneValueItem),
};

// ... and its rows behind item 560 placed by the system: on Windows NT 4.0 items 364 and 298 are the fields
// of items 108 and 141 and the others lie 32 bytes lower, on every other version 4072 bytes higher; item
// 263 is a 32-bit field in both forms.
constexpr LayoutRow PlaceF2Tail(LayoutRow r, bool nt4) {
  DdmItemDescriptor& d = r.d;
  if (d.accessId == 364) {
    if (nt4) d.position = 176;
  } else if (d.accessId == 298) {
    if (nt4) d.position = 278;
  } else {
    d.position += nt4 ? -32 : 4072;
  }
  if (d.accessId == 263) {
    d.size = 4;
    d.storageType = kStInt32;
  }
  return r;
}

// The last row of table F2 runs for every item set that keeps it.
template <size_t N>
constexpr std::array<LayoutRow, N> MakeF2(bool nt4, bool withLastRow) {
  std::array<LayoutRow, N> out{};
  size_t at = 0;
  bool tail = false;
  for (size_t i = 0; i < kFRows.size(); ++i) {
    LayoutRow r = kFRows[i];
    const DWORD id = r.d.accessId;
    if (i + 1 == kFRows.size()) {
      r.itemSet = 0;
      if (withLastRow) out[at++] = r;
      continue;
    }
    if (id == 770) {
      for (const Run& x : kF2InsteadOfMpCompatible) out[at++] = x.At(0);
      continue;
    }
    out[at++] = tail ? PlaceF2Tail(r, nt4) : r;
    if (id == 517)
      for (const Run& x : kF2AfterFormHistory) out[at++] = x.At(0);
    if (id == 560) tail = true;
  }
  if (at != N) RunDoesNotMatch();
  return out;
}

constexpr auto kF2Nt4 = MakeF2<352>(true, true);
constexpr auto kF2Nt4Short = MakeF2<351>(true, false);
constexpr auto kF2 = MakeF2<352>(false, true);
constexpr auto kF2Short = MakeF2<351>(false, false);

const LayoutTable kF2Nt4Table{kF2Nt4, nullptr, false, nullptr};
const LayoutTable kF2Nt4ShortTable{kF2Nt4Short, nullptr, false, nullptr};
const LayoutTable kF2Table{kF2, nullptr, false, nullptr};
const LayoutTable kF2ShortTable{kF2Short, nullptr, false, nullptr};

}  // namespace

const LayoutTable kRZ3710NtTable{kFRows, nullptr, false, nullptr};

const LayoutTable& RZ3740NtTable(bool nt4, bool withLastRow) {
  if (nt4) return withLastRow ? kF2Nt4Table : kF2Nt4ShortTable;
  return withLastRow ? kF2Table : kF2ShortTable;
}

namespace {

const bool kRegistered = [] {
  using catalogue::kLayoutNtRZ3710;
  using catalogue::kLayoutNtRZ3740;
  const DWORD v = Version(1, 0, 0, 0);
  RegisterLayoutDrivers(kLayoutNtRZ3710, 0, 1, 1, v, CreateRZ3710Data, ZorvekNtLocationCallback, kDdmPlatformNt);
  RegisterLayoutDrivers(kLayoutNtRZ3710, 1, 1, 2, v, CreateRZ3710Data, ZorvekNtLocationCallback, kDdmPlatformNt);
  RegisterLayoutDrivers(kLayoutNtRZ3710, 2, 1, 3, v, CreateRZ3710Data, ZorvekNtLocationCallback, kDdmPlatformNt);
  for (int i = 0; i < 4; ++i)
    RegisterLayoutDrivers(kLayoutNtRZ3740, i, 1, 10 + i, v, CreateRZ3740Data, ZorvekNtLocationCallback,
                          kDdmPlatformNt);
  return true;
}();

}  // namespace
}  // namespace ddm::layouts

const ddm::layouts::LayoutTable& CDdmRZ3740Data::table() const {
  const int set = itemSet();
  return ddm::layouts::RZ3740NtTable(GetOsVersionCode() == ddm::layouts::kOsNt4, set != 12 && set != 13);
}

int CDdmRZ3740Data::RunItemTable(int accessType, DdmItemList* list, int clear) {
  return ddm::layouts::WalkItemTable(this, table(), accessType, list, clear);
}
