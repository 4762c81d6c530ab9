/*
 * Lays out where the settings of two Windows NT driver layouts lie in their stored data, and
 * registers their drivers. Table F is written as runs of items and expanded at compile time. Table
 * F2 is computed from F by inserting, replacing and moving rows, in four forms that differ by
 * Windows version and by the last row. Registration gives each driver an item set number, from
 * which CDdmRZ3740Data later picks a form before walking it. An edit to F therefore reaches F2 as
 * well, and items 517, 560 and 770 and the final row act as markers for the derivation.
 */
#include "settingslib/catalogue/oemd_drivers.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/layouts/common/constant_check.h"
#include "settingslib/layouts/winnt/oem_nt_common.h"
#include "settingslib/layouts/winnt/oem_nt_language.h"

namespace ddm::layouts {
namespace {

// CDdmRZ3740Data::table() compares the running system with this code; any other code takes the
// later form of table F2.
constexpr DWORD kOsNt4 = 514;  // GetOsVersionCode of Windows NT 4.0

// Value maps {stored, item}, named by the first item that uses them.
constexpr DdmValuePair kMap92[] = {{0, 1}, {1, 0}};
// Items 1026 and 1027 share this map, at positions 176 and 568. Stored 0 reads as 1 and stored 1
// as 4, so the item is never 0.
constexpr DdmValuePair kMap1026[] = {{0, 1}, {1, 4}};
constexpr DdmValuePair kMap105[] = {{0, 0}, {1, 8}};
// The stored numbers are dense but the item values are not: stored 3 reads as 9, and 9 goes back
// as 3.
constexpr DdmValuePair kMap136[] = {{0, 0}, {1, 3}, {2, 4}, {3, 9}};
constexpr DdmValuePair kMap140[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}};
// The stored number is the item value plus one, so a stored 0 has no pair.
constexpr DdmValuePair kMap141[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}};
// The two words differ in bit 0x80000 alone, and that bit carries the item: 0x11B59 + 0x80000 =
// 0x91B59.
constexpr DdmValuePair kMap170[] = {{0x11B59, 0}, {0x91B59, 1}};
constexpr DdmValuePair kMap281[] = {{0, 0}, {1, 6}, {2, 8}, {3, 20}};
// Stored 3 to 5 have no pair. The item values stay dense while the stored numbers jump from 2 to
// 6, so item value 3 is stored as 6.
constexpr DdmValuePair kMap234[] = {{0, 0}, {1, 1}, {2, 2}, {6, 3}, {7, 4}, {8, 5}};
constexpr DdmValuePair kMap514[] = {{256, 1}, {0, 0}};
constexpr DdmValuePair kMap515[] = {{512, 1}, {0, 0}};
constexpr DdmValuePair kMap529[] = {{2, 1}, {0, 0}};
// With a single pair, 0xB0001 is the one stored word that has an item value.
constexpr DdmValuePair kMap532[] = {{0xB0001, 0}};
// No stored word maps to 0, so the item runs from 1 to 3. Items 533, 534 and 535 share the map.
constexpr DdmValuePair kMap533[] = {{0x50003, 1}, {0xD0001, 2}, {0xD0003, 3}};
// Two stored words lead to each item value, so the item alone does not tell which of them was
// read. Bit 0x80000 is set in both words for 1 and clear in both words for 0.
constexpr DdmValuePair kMap552[] = {{0x907D1, 1}, {0x107D1, 0}, {0x90000, 1}, {0x10000, 0}};
constexpr DdmValuePair kMap541[] = {{0x9FFFF, 1}, {0x1FFFF, 0}, {0x90000, 1}, {0x10000, 0}, {0x90001, 1}, {0x10001, 0}};
constexpr DdmValuePair kMap551[] = {{0x9138B, 1}, {0x1138B, 0}, {0x90000, 1}, {0x10000, 0}, {0x90001, 1}, {0x10001, 0}};
constexpr DdmValuePair kMap549[] = {{0x91771, 1}, {0x11771, 0}, {0x90000, 1}, {0x10000, 0}};
// Bit 0x80000 decides here too, also in the last two words, which carry 0x40000 besides: 0xD1F41
// reads as 1 and 0x51F41 as 0.
constexpr DdmValuePair kMap770[] = {{0x91F41, 1}, {0x11F41, 0}, {0x90000, 1}, {0x10000, 0}, {0x51F41, 0}, {0xD1F41, 1}};
constexpr DdmValuePair kMap553[] = {{0, 0}, {0x100000, 1}};
constexpr DdmValuePair kMap554[] = {{0, 0}, {0x800000, 1}};
constexpr DdmValuePair kMap555[] = {{0, 0}, {1024, 1}};
constexpr DdmValuePair kMap556[] = {{0, 0}, {0x200000, 1}};
// Inverted against its neighbours: the item is 1 while bit 0x400000 is clear.
constexpr DdmValuePair kMap557[] = {{0, 1}, {0x400000, 0}};
constexpr DdmValuePair kMap560[] = {{0, 0}, {0x1000000, 1}};

// Columns as in the table of the single-model layout.
constexpr ItemRun kFRuns[] = {
    Dm(6, 40, 4, 1, 3),  // dmFields
    Dm(7, 44, 2, 1, 1),  // dmOrientation
    Dm(8, 46, 2, 1, 74).Call(ConvertPaperSizeFormItem),  // dmPaperSize
    Dm({9, 10}, 48, 2, 1, 1, 2),  // dmPaperLength, dmPaperWidth
    Dm(12, 54, 2, 1, 1),  // dmCopies
    Dm(13, 56, 2, 1, 74).Call(ShortAsIntItem),  // dmDefaultSource
    Dm(20, 58, 2, 1, 1),  // dmPrintQuality
    Dm(16, 62, 2, 1, 1),  // dmDuplex
    Dm(21, 64, 2, 1, 1),  // dmYResolution
    Dm({17, 18}, 66, 2, 1, 1, 2),  // dmTTOption, dmCollate
    Dm(19, 70, 32, 2, 5),  // dmFormName
    Dm(26, 116, 4, 1, 3),  // dmNup
    Dm({22, 25}, 124, 4, 1, 3, 4),  // dmICMMethod, dmICMIntent, dmMediaType, dmDitherType
    Pv({80, 83}, 0, 2, 1, 22),
    Pv(84, 2, 128, 2, 5),
    Pv(85, 130, 14, 2, 5),
    Pv(86, 144, 2, 1, 1),
    Pv(89, 148, 4, 1, 3),
    Pv(90, 152, 20, 2, 5),
    Pv(91, 172, 4, 1, 3),
    Pv(92, 176, 4, 1, 40).Map(kMap92),
    Pv({93, 103}, 176, 4, 1, 41),
    Pv(1026, 176, 4, 1, 51).Map(kMap1026),
    Pv(104, 176, 4, 1, 52),
    Pv(105, 176, 4, 1, 53).Map(kMap105),
    Pv({106, 109}, 176, 4, 1, 54),
    Pv({113, 114}, 176, 4, 1, 61),
    Pv(1024, 176, 4, 1, 74).Call(ConvertTwoBitItem),
    Pv({115, 120}, 176, 4, 1, 63),
    Pv({121, 122}, 180, 4, 1, 40),
    Pv({123, 124}, 180, 4, 1, 48),
    Pv(275, 180, 4, 1, 50),
    Pv({125, 126}, 180, 4, 1, 56),
    Pv({276, 280}, 180, 4, 1, 60),
    Pv(310, 180, 4, 1, 65),
    Pv(302, 184, 4, 1, 40),
    Pv({304, 306}, 184, 4, 1, 41),
    Pv(417, 194, 2, 1, 1),
    Pv(131, 196, 2, 1, 74).Call(ConvertCustomFormItem),
    Pv({132, 133}, 198, 2, 1, 1, 2),
    Pv(134, 202, 64, 2, 6),
    Pv(135, 266, 2, 1, 1),
    Pv(136, 268, 2, 1, 1).Map(kMap136),
    Pv({137, 139}, 270, 2, 1, 1, 2),
    Pv(140, 276, 2, 1, 1).Map(kMap140),
    Pv(141, 278, 2, 1, 1).Map(kMap141),
    Pv({142, 145}, 280, 4, 1, 3, 4),
    Pv({146, 148}, 296, 2, 1, 1, 2),
    Pv(149, 302, 32, 2, 6),
    Pv({150, 151}, 334, 34, 2, 6, 34),
    Pv({152, 169}, 404, 4, 1, 3, 4),
    Pv(170, 476, 4, 1, 3).Map(kMap170),
    Pv(171, 480, 4, 1, 3),
    Pv({172, 174}, 484, 2, 1, 1, 2),
    Pv(175, 490, 64, 2, 6),
    Pv(177, 554, 2, 1, 1),
    Pv(178, 556, 2, 1, 74).Call(ShortAsIntItem),
    Pv(179, 558, 2, 1, 1),
    Pv(293, 560, 2, 1, 1),
    Pv({336, 339}, 564, 2, 1, 22),
    Pv(348, 568, 4, 1, 40).Map(kMap92),
    Pv({349, 359}, 568, 4, 1, 41),
    Pv(1027, 568, 4, 1, 51).Map(kMap1026),
    Pv(360, 568, 4, 1, 52),
    Pv(361, 568, 4, 1, 53).Map(kMap105),
    Pv({362, 363}, 568, 4, 1, 54),
    Pv(365, 568, 4, 1, 57),
    Pv({369, 370}, 568, 4, 1, 61),
    Pv(1025, 568, 4, 1, 74).Call(ConvertTwoBitItem),
    Pv({371, 376}, 568, 4, 1, 63),
    Pv({377, 378}, 572, 4, 1, 40),
    Pv({379, 380}, 572, 4, 1, 48),
    Pv({381, 382}, 572, 4, 1, 56),
    Pv(287, 572, 4, 1, 50),
    Pv({288, 292}, 572, 4, 1, 60),
    Pv(311, 572, 4, 1, 65),
    Pv({294, 297}, 576, 4, 1, 40),
    Pv({183, 185}, 580, 2, 1, 1, 2),
    Pv(186, 586, 64, 2, 6),
    Pv(187, 650, 2, 1, 1),
    Pv(188, 652, 2, 1, 1).Map(kMap136),
    Pv(393, 654, 2, 1, 1),
    Pv({189, 190}, 656, 2, 1, 1, 2),
    Pv(191, 660, 2, 1, 1).Map(kMap140),
    Pv(192, 664, 4, 1, 74).Call(ShortAsIntItem),
    Pv(193, 668, 4, 1, 74).Call(ShortAsIntItem),
    Pv({194, 195}, 672, 4, 1, 3, 4),
    Pv({394, 395}, 680, 4, 1, 3, 4),
    Pv(281, 688, 2, 1, 2).Map(kMap281),
    Pv(282, 692, 4, 1, 74).Call(ShortAsIntItem),
    Pv(283, 696, 4, 1, 74).Call(ShortAsIntItem),
    Pv(284, 700, 4, 1, 74).Call(ShortAsIntItem),
    Pv(285, 704, 4, 1, 74).Call(ShortAsIntItem),
    Pv(286, 708, 4, 1, 74).Call(ShortAsIntItem),
    Pv({231, 232}, 812, 4, 1, 3, 4),
    Pv(233, 820, 130, 2, 6),
    Pv(234, 952, 4, 1, 3).Map(kMap234),
    Pv(235, 956, 42, 2, 6),
    Pv(236, 1000, 4, 1, 3),
    Pv(237, 1004, 2, 1, 1),
    Pv(238, 1006, 130, 2, 6),
    Pv(239, 1136, 4, 1, 3),
    Pv(240, 1140, 258, 2, 6),
    Pv(242, 1656, 4, 1, 3),
    Pv({243, 246}, 1660, 2, 1, 1, 2),
    Pv(247, 1668, 4, 1, 3),
    Pv(248, 1672, 64, 2, 6),
    Pv(249, 1736, 4, 1, 3),
    Pv(250, 1740, 2, 1, 1),
    Pv({251, 253}, 1744, 4, 1, 3, 4),
    Pv(254, 1756, 16, 4, 10),
    Pv({255, 257}, 1772, 4, 1, 3, 4),
    Bk(39, 512, 0, 4, 1, 3),
    Bk(40, 513, 0, 4, 1, 3),
    Bk(41, 514, 0, 4, 1, 3).Map(kMap514),
    Bk(42, 515, 0, 4, 1, 3).Map(kMap515),
    Bk(43, 516, 0, 4, 1, 3).Map(kMap515),
    Bk(6, 517, 0, -1, 6, 74).Call(ConvertStringListItem),
    Bk(34, 526, 0, 0, 6, 4),
    Bk(35, 527, 0, 4, 1, 3),
    Bk(36, 528, 0, -1, 6, 74).Call(ConvertStringListItem),
    Bk(31, 529, 0, 4, 1, 3).Map(kMap529),
    Bk(32, 530, 0, 0, 6, 4),
    Bk(23, 531, 0, 4, 1, 3),
    Bk(11, 532, 0, 4, 1, 3).Map(kMap532),
    Bk(12, 533, 0, 4, 1, 3).Map(kMap533),
    Bk(13, 534, 0, 4, 1, 3).Map(kMap533),
    Bk(15, 536, 0, 4, 1, 3),
    Bk(25, 537, 0, 4, 1, 3),
    Bk(22, 552, 0, 4, 1, 3).Map(kMap552),
    Bk(10, 539, 0, 4, 1, 3),
    Bk(24, 540, 0, 4, 1, 3),
    Bk(9, 541, 0, 4, 1, 3).Map(kMap541),
    Bk(29, 542, 0, 4, 1, 3),
    Bk(27, 543, 0, 4, 1, 3),
    Bk(26, 544, 0, 4, 1, 3),
    Bk(28, 545, 0, 4, 1, 3),
    Bk(16, 546, 0, 4, 1, 3),
    Bk(17, 547, 0, 4, 1, 3),
    Bk(21, 551, 0, 4, 1, 3).Map(kMap551),
    Bk(18, 549, 0, 4, 1, 3).Map(kMap549),
    Bk(19, 550, 0, 4, 1, 3).Map(kMap170),
    Bk(57, 770, 0, 4, 1, 3).Map(kMap770),
    Bk(30, 1394, 0, -1, 6, 4),
    Bk(47, 553, 0, 4, 1, 3).Map(kMap553),
    Bk(48, 554, 0, 4, 1, 3).Map(kMap554),
    Bk(49, 555, 0, 4, 1, 3).Map(kMap555),
    Bk(50, 556, 0, 4, 1, 3).Map(kMap556),
    Bk(51, 557, 0, 4, 1, 3).Map(kMap557),
    Bk(52, 558, 0, -1, 2, 7),
    Bk(53, 559, 0, -1, 2, 7),
    Bk(54, 560, 0, 4, 1, 3).Map(kMap560),
    Pv(364, 568, 4, 1, 56),
    Pv(298, 662, 2, 1, 1).Map(kMap141),
    Pv(274, 1816, 4, 1, 3),
    Pv(200, 1832, 2, 1, 2),
    Pv({201, 202}, 1834, 2, 1, 22),
    Pv({203, 208}, 1836, 2, 1, 2, 2),
    Pv({209, 212}, 1848, 2, 1, 1, 2),
    Pv({215, 216}, 1856, 4, 1, 3, 4),
    Pv(217, 1864, 4, 1, 74).Call(ShortAsIntItem),
    Pv(218, 1868, 4, 1, 74).Call(ShortAsIntItem),
    Pv({219, 221}, 1872, 4, 1, 3, 4),
    Pv(222, 1884, 4, 1, 74).Call(ShortAsIntItem),
    Pv(223, 1888, 4, 1, 74).Call(ShortAsIntItem),
    Pv(224, 1892, 4, 1, 74).Call(ShortAsIntItem),
    Pv(225, 1896, 4, 1, 74).Call(ShortAsIntItem),
    Pv(226, 1900, 4, 1, 74).Call(ShortAsIntItem),
    Pv(227, 1904, 4, 1, 74).Call(ShortAsIntItem),
    Pv({228, 230}, 1908, 4, 1, 3, 4),
    Pv({258, 259}, 1920, 4, 1, 3, 4),
    Pv(265, 1936, 4, 1, 3),
    Pv(272, 1940, 4, 1, 3),
    Pv(263, 1944, 2, 1, 2),
    Pv(264, 1948, 4, 1, 3),
    Pv({396, 415}, 1952, 66, 2, 6, 66),
    Pv(416, 3272, 4, 1, 3),
    Pv({418, 419}, 3276, 4, 1, 3, 4),
    Pv(420, 3284, 2, 1, 2).Map(kMap281),
    Pv(421, 3286, 2, 1, 2),
    Pv({422, 431}, 3288, 4, 1, 3, 4),
    Pv(432, 3328, 50, 2, 6),
    Pv(433, 3378, 26, 2, 6),
    Pv(434, 3404, 4, 1, 3),
    Pv(435, 3408, 50, 2, 6),
    Pv(441, 3458, 66, 2, 6),
    Pv(442, 3524, 26, 2, 6),
    Pv(443, 3550, 66, 2, 6),
    Pv(444, 3616, 26, 2, 6),
    Pv(445, 3642, 66, 2, 6),
    Pv(446, 3708, 512, 2, 6),
    Bk(14, 535, 0, 4, 1, 3).Map(kMap533),  // the last row: item set 1 only
};

// The last row of table F runs for item set 1 only.
constexpr auto kFRows = [] {
  // A run such as {80, 83} becomes one row for each item, so the array length comes from
  // RunRowCount and not from the number of runs.
  auto rows = ExpandRuns<RunRowCount(kFRuns)>(kFRuns);
  // Marks the row by its place, not by its item number. A row added behind item 535 in kFRuns
  // would take over the limit, and item 535 would lose it.
  rows.back().itemSet = 1;
  return rows;
}();
// A run that gains or loses an item changes this count, and with it the sizes 352 and 351 that
// MakeF2 is given below.
static_assert(kFRows.size() == 343);
static_assert(DataBlockCount(kFRows) == 41);

// Table F2 is table F with these rows behind item 517 ...
constexpr ItemRun kF2AfterFormHistory[] = {
    Bk(5, 520, 0, 0, 6, 4), Bk(4, 521, 0, 0, 6, 4), Bk(3, 522, 0, 0, 6, 4),
    Bk(2, 523, 0, 0, 6, 4), Bk(1, 524, 0, 0, 6, 4), Bk(33, 525, 0, 4, 1, 3),
};
// ... these in place of item 770 ...
constexpr ItemRun kF2InsteadOfMpCompatible[] = {
    Bk(5, 592, 4, 4, 1, 75).Call(HalftoneValueItem),
    Bk(5, 593, 96, 4, 1, 75).Call(HalftoneValueItem),
    Bk(5, 594, 8, 4, 1, 75).Call(HalftoneValueItem),
    Bk(5, 595, 92, 4, 1, 75).Call(HalftoneValueItem),
};
// These rows and those for item 770 are inserted as they stand. PlaceF2Tail does not move them,
// because both markers come before item 560.
constexpr auto kF2After517 = ExpandRuns<RunRowCount(kF2AfterFormHistory)>(kF2AfterFormHistory);
constexpr auto kF2For770 = ExpandRuns<RunRowCount(kF2InsteadOfMpCompatible)>(kF2InsteadOfMpCompatible);

// ... and its rows behind item 560 placed by the system: on Windows NT 4.0 items 364 and 298 are the fields
// of items 108 and 141 and the others lie 32 bytes lower, on every other version 4072 bytes higher; item
// 263 is a 32-bit field in both forms.
constexpr LayoutRow PlaceF2Tail(LayoutRow r, bool nt4) {
  // r is a copy, so the rows of table F keep their own places.
  DdmItemDescriptor& d = r.d;
  if (d.accessId == 364) {
    // On other versions items 364 and 298 stay where table F has them, at 568 and 662, and are not
    // moved with the rest of the tail.
    if (nt4) d.position = 176;
  } else if (d.accessId == 298) {
    if (nt4) d.position = 278;
  } else {
    // Item 274, at 1816 in table F, goes to 1784 on Windows NT 4.0, directly behind the end of
    // item 257, and to 5888 on other versions.
    d.position += nt4 ? -32 : 4072;
  }
  if (d.accessId == 263) {
    // Table F gives this item two bytes at 1944. Four bytes end exactly where item 264 starts, at
    // 1948 before the move, and both items move by the same amount.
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
  // Turns true once item 560 has been copied, so that row and those before it keep their
  // positions.
  bool tail = false;
  for (size_t i = 0; i < kFRows.size(); ++i) {
    LayoutRow r = kFRows[i];
    const DWORD id = r.d.accessId;
    // The last row is recognised by index before any other test, so it is not moved with the tail
    // although it stands behind item 560.
    if (i + 1 == kFRows.size()) {
      // The copy still carries the limit to item set 1 from kFRows; zero lifts it.
      r.itemSet = 0;
      if (withLastRow) out[at++] = r;
      continue;
    }
    if (id == 770) {
      for (const LayoutRow& x : kF2For770) out[at++] = x;
      continue;
    }
    // The row is copied before its number is tested as a marker. That puts item 517 ahead of its
    // six new rows and leaves item 560 unmoved.
    out[at++] = tail ? PlaceF2Tail(r, nt4) : r;
    if (id == 517)
      for (const LayoutRow& x : kF2After517) out[at++] = x;
    if (id == 560) tail = true;
  }
  // N must match the rows exactly. Too few are caught here, and too many would write past the
  // array, which a constant expression cannot do. With the last row the sum is 343 + 6 - 1 + 4 =
  // 352.
  if (at != N) StopTheBuild("the rows do not fill the table");
  return out;
}

constexpr auto kF2Nt4 = MakeF2<352>(true, true);
constexpr auto kF2Nt4Short = MakeF2<351>(true, false);
constexpr auto kF2 = MakeF2<352>(false, true);
constexpr auto kF2Short = MakeF2<351>(false, false);
// The 41 blocks of table F, plus six from the rows behind item 517, less the one of item 770, make
// 46. Items 592 to 595 add none, because item 520 already brings in block 5.
static_assert(DataBlockCount(kF2) == 46 && DataBlockCount(kF2Short) == 45);

const LayoutTable kF2Nt4Table{PackedRows<kF2Nt4>(), nullptr, false, nullptr};
const LayoutTable kF2Nt4ShortTable{PackedRows<kF2Nt4Short>(), nullptr, false, nullptr};
const LayoutTable kF2Table{PackedRows<kF2>(), nullptr, false, nullptr};
const LayoutTable kF2ShortTable{PackedRows<kF2Short>(), nullptr, false, nullptr};

}  // namespace

// The item sets of this layout share one table. Set 1 also gets item 535, which its last row
// withholds from sets 2 and 3.
const LayoutTable kRZ3710NtTable{PackedRows<kFRows>(), nullptr, false, nullptr};

// The four tables are namespace-scope constants, so the returned reference stays valid after the
// call.
const LayoutTable& RZ3740NtTable(bool nt4, bool withLastRow) {
  if (nt4) return withLastRow ? kF2Nt4Table : kF2Nt4ShortTable;
  return withLastRow ? kF2Table : kF2ShortTable;
}

namespace {

// Initialising this constant runs the outer lambda, which hands the registrations over to be made
// later.
const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    using catalogue::kLayoutRZ3710;
    using catalogue::kLayoutRZ3740;
    const DWORD v = Version(1, 0, 0, 0);
    // Driver 0 gets item set 1, the set named in the last row of table F; drivers 1 and 2 get sets
    // 2 and 3.
    RegisterLayoutDrivers(kLayoutRZ3710, 0, 1, 1, v, CreateRZ3710Data, ZorvekNtLocationCallback, kDdmPlatformNt);
    RegisterLayoutDrivers(kLayoutRZ3710, 1, 1, 2, v, CreateRZ3710Data, ZorvekNtLocationCallback, kDdmPlatformNt);
    RegisterLayoutDrivers(kLayoutRZ3710, 2, 1, 3, v, CreateRZ3710Data, ZorvekNtLocationCallback, kDdmPlatformNt);
    // Drivers 0 to 3 get item sets 10 to 13. The numbers must agree with table(), which leaves out
    // the last row for sets 12 and 13, that is for drivers 2 and 3.
    for (int i = 0; i < 4; ++i)
      RegisterLayoutDrivers(kLayoutRZ3740, i, 1, 10 + i, v, CreateRZ3740Data, ZorvekNtLocationCallback,
                            kDdmPlatformNt);
  });
  return true;
}();

}  // namespace
}  // namespace ddm::layouts

// The form is chosen at each call from the object's item set and the running Windows version, not
// from the system the data was first stored on.
const ddm::layouts::LayoutTable& CDdmRZ3740Data::table() const {
  const int set = itemSet();
  return ddm::layouts::RZ3740NtTable(GetOsVersionCode() == ddm::layouts::kOsNt4, set != 12 && set != 13);
}

int CDdmRZ3740Data::RunItemTable(int accessType, DdmItemList* list, int clear) {
  return ddm::layouts::WalkItemTable(this, table(), accessType, list, clear);
}
