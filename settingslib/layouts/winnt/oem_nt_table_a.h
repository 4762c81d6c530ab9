// Table A of the OEM brand's NT page-printer layouts, as constexpr rows that the tables derived from it
// change: the public DEVMODE fields, the private part with its bit-field words, texts and counters, and the
// device values in the printer's data blocks.
#pragma once

#include "settingslib/layouts/winnt/oem_nt_common.h"

namespace ddm::layouts::table_a {

inline constexpr DdmValuePair kInverted[] = {{0, 1}, {1, 0}};
inline constexpr DdmValuePair kBitAsEight[] = {{0, 0}, {1, 8}};
inline constexpr DdmValuePair kBitAsFour[] = {{0, 1}, {1, 4}};
inline constexpr DdmValuePair kFromOne[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}};
inline constexpr DdmValuePair kToZero[] = {{1, 0}, {2, 1}, {3, 2}};
inline constexpr DdmValuePair kMap234[] = {{0, 0}, {1, 1}, {2, 2}, {6, 3}, {7, 4}, {8, 5}};
inline constexpr DdmValuePair kMap256[] = {{256, 1}, {0, 0}};
inline constexpr DdmValuePair kMap512[] = {{512, 1}, {0, 0}};
inline constexpr DdmValuePair kMap529[] = {{2, 1}, {0, 0}};
inline constexpr DdmValuePair kMap532[] = {{0xB0001, 0}};
inline constexpr DdmValuePair kMap533[] = {{0x50002, 1}, {0xD0002, 3}, {2, 0}};
inline constexpr DdmValuePair kMap552[] = {{0x907D1, 1}, {0x107D1, 0}, {0x90000, 1}, {0x10000, 0}, {0xB07D1, 1}};
inline constexpr DdmValuePair kMap541[] = {{0x9FFFF, 1}, {0x1FFFF, 0}, {0x90000, 1}, {0x10000, 0},
                                           {0x90001, 1}, {0x10001, 0}, {0xB0001, 1}};
inline constexpr DdmValuePair kMap551[] = {{0x9138B, 1}, {0x1138B, 0}, {0x90000, 1}, {0x10000, 0},
                                           {0x90001, 1}, {0x10001, 0}, {0x138B, 0}};
inline constexpr DdmValuePair kMap549[] = {{0x91771, 1}, {0x11771, 0}, {0x90000, 1}, {0x10000, 0}, {0xB1771, 1}};

// Columns: access ids, position, size, value class, storage (first code of a bit run), step of the positions;
// data-block rows give the block first.
inline constexpr ItemRun kRuns[] = {
    Dm(6, 40, 4, 1, 3),  // dmFields
    Dm(7, 44, 2, 1, 1),  // dmOrientation
    Dm(8, 46, 2, 1, 74).Call(ConvertPaperSizeFormItem),  // dmPaperSize
    Dm(19, 70, 32, 2, 5),  // dmFormName
    Dm({9, 10}, 48, 2, 1, 1, 2),  // dmPaperLength, dmPaperWidth
    Dm(12, 54, 2, 1, 1),  // dmCopies
    Dm(13, 56, 2, 1, 74).Call(ShortAsIntItem),  // dmDefaultSource
    Dm(20, 58, 2, 1, 1),  // dmPrintQuality
    Dm(16, 62, 2, 1, 1),  // dmDuplex
    Pv({80, 83}, 0, 2, 1, 22),
    Pv(84, 2, 128, 2, 5),
    Pv(85, 130, 14, 2, 5),
    Pv(86, 144, 2, 1, 1),
    Pv(89, 148, 4, 1, 3),
    Pv(90, 152, 20, 2, 5),
    Pv(91, 172, 4, 1, 3),
    Pv(92, 176, 4, 1, 40).Map(kInverted),
    Pv({93, 104}, 176, 4, 1, 41),
    Pv(105, 176, 4, 1, 53).Map(kBitAsEight),
    Pv({106, 109}, 176, 4, 1, 54),
    Pv({113, 114}, 176, 4, 1, 61),
    Pv(1024, 176, 4, 1, 74).Call(ConvertTwoBitItem),
    Pv(115, 176, 4, 1, 65),
    Pv(116, 176, 4, 1, 64),
    Pv(117, 176, 4, 1, 63),
    Pv({118, 120}, 176, 4, 1, 66),
    Pv({121, 126}, 180, 4, 1, 40),
    Pv({129, 130}, 192, 2, 1, 1, 2),
    Pv(131, 196, 2, 1, 74).Call(ConvertCustomFormItem),
    Pv({132, 133}, 198, 2, 1, 1, 2),
    Pv(134, 202, 64, 2, 6),
    Pv({135, 139}, 266, 2, 1, 1, 2),
    Pv(140, 276, 2, 1, 1).Map(kFromOne),
    Pv(141, 278, 2, 1, 1).Map(kToZero),
    Pv({142, 145}, 280, 4, 1, 3, 4),
    Pv({146, 148}, 296, 2, 1, 1, 2),
    Pv(149, 302, 32, 2, 6),
    Pv({150, 151}, 334, 34, 2, 6, 34),
    Pv({152, 171}, 404, 4, 1, 3, 4),
    Pv({172, 174}, 484, 2, 1, 1, 2),
    Pv(175, 490, 64, 2, 6),
    Pv(177, 554, 2, 1, 1),
    Pv(178, 556, 2, 1, 74).Call(ShortAsIntItem),
    Pv(179, 558, 2, 1, 1),
    Pv({336, 339}, 560, 2, 1, 22),
    Pv(348, 564, 4, 1, 40).Map(kInverted),
    Pv({349, 360}, 564, 4, 1, 41),
    Pv(361, 564, 4, 1, 53).Map(kBitAsEight),
    Pv({362, 365}, 564, 4, 1, 54),
    Pv({369, 370}, 564, 4, 1, 61),
    Pv(1025, 564, 4, 1, 74).Call(ConvertTwoBitItem),
    Pv({371, 376}, 564, 4, 1, 63),
    Pv({377, 382}, 568, 4, 1, 40),
    Pv({183, 185}, 572, 2, 1, 1, 2),
    Pv(186, 578, 64, 2, 6),
    Pv({187, 188}, 642, 2, 1, 1, 2),
    Pv({189, 190}, 648, 2, 1, 1, 2),
    Pv(191, 652, 2, 1, 1).Map(kFromOne),
    Pv(200, 692, 2, 1, 2),
    Pv({201, 202}, 694, 2, 1, 22),
    Pv({203, 208}, 696, 2, 1, 2, 2),
    Pv({209, 212}, 708, 2, 1, 1, 2),
    Pv(1026, 176, 4, 1, 51).Map(kBitAsFour),
    Pv(1027, 564, 4, 1, 51).Map(kBitAsFour),
    Bk(39, 512, 0, 4, 1, 3),
    Bk(40, 513, 0, 4, 1, 3),
    Bk(41, 514, 0, 4, 1, 3).Map(kMap256),
    Bk(42, 515, 0, 4, 1, 3).Map(kMap512),
    Bk(43, 516, 0, 4, 1, 3).Map(kMap512),
    Bk(6, 517, 0, -1, 6, 74).Call(ConvertStringListItem),
    Bk(5, 520, 0, 0, 6, 4),
    Bk(3, 522, 0, 0, 6, 4),
    Bk(33, 525, 0, 4, 1, 3),
    Bk(34, 526, 0, 0, 6, 4),
    Bk(35, 527, 0, 4, 1, 3),
    Bk(36, 528, 0, -1, 6, 74).Call(ConvertStringListItem),
    Bk(31, 529, 0, 4, 1, 3).Map(kMap529),
    Bk(32, 530, 0, 0, 6, 4),
    Bk(23, 531, 0, 4, 1, 3),
    Bk(11, 532, 0, 4, 1, 3).Map(kMap532),
    Bk(12, 533, 0, 4, 1, 3).Map(kMap533),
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
    Bk(19, 550, 0, 4, 1, 3),
    Bk(37, 768, 0, 4, 1, 3),
    Bk(5, 592, 4, 4, 1, 75).Call(HalftoneValueItem),
    Bk(5, 593, 96, 4, 1, 75).Call(HalftoneValueItem),
    Bk(5, 594, 8, 4, 1, 75).Call(HalftoneValueItem),
    Bk(5, 595, 92, 4, 1, 75).Call(HalftoneValueItem),
    Pv(393, 646, 2, 1, 1),
    Pv({394, 395}, 672, 4, 1, 3, 4),
    Pv(215, 716, 4, 1, 3),
    Pv(192, 656, 4, 1, 74).Call(ShortAsIntItem),
    Pv(193, 660, 4, 1, 74).Call(ShortAsIntItem),
    Pv({194, 195}, 664, 4, 1, 3, 4),
    Pv(216, 720, 4, 1, 3),
    Pv({219, 220}, 732, 4, 1, 3, 4),
    Pv({228, 229}, 768, 4, 1, 3, 4),
    Pv(221, 740, 4, 1, 3),
    Pv({230, 231}, 776, 4, 1, 3, 4),
    Pv(234, 960, 4, 1, 3).Map(kMap234),
    Pv(232, 784, 4, 1, 3),
    Pv(218, 728, 4, 1, 74).Call(ShortAsIntItem),
    Pv(226, 760, 4, 1, 74).Call(ShortAsIntItem),
    Pv(227, 764, 4, 1, 74).Call(ShortAsIntItem),
    Pv(217, 724, 4, 1, 74).Call(ShortAsIntItem),
    Pv(222, 744, 4, 1, 74).Call(ShortAsIntItem),
    Pv(223, 748, 4, 1, 74).Call(ShortAsIntItem),
    Pv(224, 752, 4, 1, 74).Call(ShortAsIntItem),
    Pv(225, 756, 4, 1, 74).Call(ShortAsIntItem),
    Pv(233, 788, 170, 2, 6),
    Pv(265, 1808, 4, 1, 3),
    Pv(272, 1812, 4, 1, 3),
    Pv(263, 1816, 2, 1, 1),
    Pv(264, 1820, 4, 1, 3),
    Pv(273, 5928, 2, 1, 1),
    Pv(235, 964, 42, 2, 6),
    Pv(236, 1008, 4, 1, 3),
    Pv(237, 1012, 2, 1, 1),
    Pv(238, 1014, 130, 2, 6),
    Pv(239, 1144, 4, 1, 3),
    Pv(240, 1148, 258, 2, 6),
    Pv(242, 1664, 4, 1, 3),
    Pv({243, 246}, 1668, 2, 1, 1, 2),
    Pv(247, 1676, 4, 1, 3),
    Pv(248, 1680, 64, 2, 6),
    Pv(249, 1744, 4, 1, 3),
    Pv(250, 1748, 2, 1, 1),
    Pv({251, 253}, 1752, 4, 1, 3, 4),
    Pv(254, 1764, 16, 4, 10),
    Pv({255, 259}, 1780, 4, 1, 3, 4),
    Bk(30, 1394, 0, -1, 6, 4),
};

inline constexpr auto kRows = ExpandRuns<RunRowCount(kRuns)>(kRuns);
static_assert(kRows.size() == 258);
static_assert(DataBlockCount(kRows) == 34);

// The private fields from position 960 on, 40 bytes lower behind the shorter item 233 (130 bytes, not 170).
constexpr DdmItemDescriptor ShorterText233(DdmItemDescriptor d) {
  if (d.accessId == 233) d.size = 130;
  if (d.location == kDdmLocPrivate && d.position >= 960) d.position -= 40;
  return d;
}

}  // namespace ddm::layouts::table_a
