#include "settingslib/catalogue/oemd_drivers.h"
#include "settingslib/layouts/winnt/oem_nt_common.h"
#include "settingslib/layouts/winnt/oem_nt_language.h"

namespace ddm::layouts {
namespace {

// Value maps {stored, item}, named by the first item that uses them.
constexpr DdmValuePair kMap92[] = {{0, 1}, {1, 0}};
constexpr DdmValuePair kMap1026[] = {{0, 1}, {1, 4}};
constexpr DdmValuePair kMap140[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}};
constexpr DdmValuePair kMap141[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}};
constexpr DdmValuePair kMap157[] = {{0x10007, 0}, {0x90007, 1}};
constexpr DdmValuePair kMap166[] = {{0x11389, 0}, {0x91389, 1}};
constexpr DdmValuePair kMap170[] = {{0x11B59, 0}, {0x91B59, 1}};
constexpr DdmValuePair kMap173[] = {{0x12329, 0}, {0x92329, 1}};
constexpr DdmValuePair kMap188[] = {{0, 0}, {1, 3}, {2, 4}, {3, 9}};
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

// Columns: access ids, position, size, value class, storage (first code of a bit run), step of the positions;
// data-block rows give the block first. Items 173, 619 and 620 stand twice; the first row of each is the one
// read and written.
constexpr ItemRun kERuns[] = {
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
    Pv({104, 109}, 176, 4, 1, 52),
    Pv({113, 114}, 176, 4, 1, 61),
    Pv(1024, 176, 4, 1, 74).Call(ConvertTwoBitItem),
    Pv({115, 120}, 176, 4, 1, 63),
    Pv({121, 122}, 180, 4, 1, 40),
    Pv({123, 124}, 180, 4, 1, 48),
    Pv(275, 180, 4, 1, 50),
    Pv({125, 126}, 180, 4, 1, 56),
    Pv({276, 280}, 180, 4, 1, 60),
    Pv(310, 180, 4, 1, 65),
    Pv({312, 313}, 180, 4, 1, 66),
    Pv(320, 180, 4, 1, 68),
    Pv(302, 184, 4, 1, 40),
    Pv({304, 306}, 184, 4, 1, 41),
    Pv(417, 194, 2, 1, 1),
    Pv(131, 196, 2, 1, 74).Call(ConvertCustomFormItem),
    Pv({132, 133}, 198, 2, 1, 1, 2),
    Pv(134, 202, 64, 2, 6),
    Pv({135, 139}, 266, 2, 1, 1, 2),
    Pv(140, 276, 2, 1, 1).Map(kMap140),
    Pv(141, 278, 2, 1, 1).Map(kMap141),
    Pv({142, 145}, 280, 4, 1, 3, 4),
    Pv({146, 148}, 296, 2, 1, 1, 2),
    Pv(149, 302, 32, 2, 6),
    Pv({150, 151}, 334, 34, 2, 6, 34),
    Pv({152, 156}, 404, 4, 1, 3, 4),
    Pv(157, 424, 4, 1, 3).Map(kMap157),
    Pv({158, 165}, 428, 4, 1, 3, 4),
    Pv(166, 460, 4, 1, 3).Map(kMap166),
    Pv({167, 169}, 464, 4, 1, 3, 4),
    Pv(170, 476, 4, 1, 3).Map(kMap170),
    Pv(171, 480, 4, 1, 3),
    Pv(173, 484, 4, 1, 3).Map(kMap173),
    Pv({172, 174}, 488, 2, 1, 1, 2),
    Pv(175, 494, 64, 2, 6),
    Pv(177, 558, 2, 1, 1),
    Pv(178, 560, 2, 1, 74).Call(ShortAsIntItem),
    Pv(179, 562, 2, 1, 1),
    Pv(293, 564, 2, 1, 1),
    Pv({336, 339}, 568, 2, 1, 22),
    Pv(348, 572, 4, 1, 40).Map(kMap92),
    Pv({349, 359}, 572, 4, 1, 41),
    Pv(1027, 572, 4, 1, 51).Map(kMap1026),
    Pv({360, 363}, 572, 4, 1, 52),
    Pv(365, 572, 4, 1, 57),
    Pv({369, 370}, 572, 4, 1, 61),
    Pv(1025, 572, 4, 1, 74).Call(ConvertTwoBitItem),
    Pv({371, 376}, 572, 4, 1, 63),
    Pv({377, 378}, 576, 4, 1, 40),
    Pv({379, 380}, 576, 4, 1, 48),
    Pv({381, 382}, 576, 4, 1, 56),
    Pv(287, 576, 4, 1, 50),
    Pv({288, 292}, 576, 4, 1, 60),
    Pv(311, 576, 4, 1, 65),
    Pv({321, 323}, 576, 4, 1, 66),
    Pv({294, 297}, 580, 4, 1, 40),
    Pv({183, 185}, 584, 2, 1, 1, 2),
    Pv(186, 590, 64, 2, 6),
    Pv(187, 654, 2, 1, 1),
    Pv(188, 656, 2, 1, 1).Map(kMap188),
    Pv(393, 658, 2, 1, 1),
    Pv({189, 190}, 660, 2, 1, 1, 2),
    Pv(191, 664, 2, 1, 1).Map(kMap140),
    Pv(192, 668, 4, 1, 74).Call(ShortAsIntItem),
    Pv(193, 672, 4, 1, 74).Call(ShortAsIntItem),
    Pv({194, 195}, 676, 4, 1, 3, 4),
    Pv(394, 684, 4, 1, 3),
    Pv({324, 329}, 688, 1, 1, 4, 1),
    Pv(281, 694, 2, 1, 2),
    Pv(608, 696, 2, 1, 2),
    Pv(282, 700, 4, 1, 74).Call(ShortAsIntItem),
    Pv(283, 704, 4, 1, 74).Call(ShortAsIntItem),
    Pv(284, 708, 4, 1, 74).Call(ShortAsIntItem),
    Pv(285, 712, 4, 1, 74).Call(ShortAsIntItem),
    Pv(286, 716, 4, 1, 74).Call(ShortAsIntItem),
    Pv({231, 232}, 820, 4, 1, 3, 4),
    Pv(233, 828, 130, 2, 6),
    Pv(234, 960, 4, 1, 3).Map(kMap234),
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
    Pv({255, 257}, 1780, 4, 1, 3, 4),
    Bk(39, 512, 0, 4, 1, 3),
    Bk(40, 513, 0, 4, 1, 3),
    Bk(41, 514, 0, 4, 1, 3).Map(kMap514),
    Bk(42, 515, 0, 4, 1, 3).Map(kMap515),
    Bk(43, 516, 0, 4, 1, 3).Map(kMap515),
    Bk(6, 517, 0, -1, 6, 74).Call(ConvertStringListItem),
    Bk(7, 619, 0, 4, 1, 4),
    Bk(8, 620, 0, 4, 1, 4),
    Bk(34, 526, 0, 0, 6, 4),
    Bk(35, 527, 0, 4, 1, 3),
    Bk(36, 528, 0, -1, 6, 74).Call(ConvertStringListItem),
    Bk(31, 529, 0, 4, 1, 3).Map(kMap529),
    Bk(32, 530, 0, 0, 6, 4),
    Bk(23, 531, 0, 4, 1, 3),
    Bk(11, 532, 0, 4, 1, 3).Map(kMap532),
    Bk(12, 533, 0, 4, 1, 3).Map(kMap533),
    Bk(13, 534, 0, 4, 1, 3),
    Bk(14, 535, 0, 4, 1, 3),
    Bk(15, 536, 0, 4, 1, 3).Map(kMap157),
    Bk(25, 537, 0, 4, 1, 3),
    Bk(22, 552, 0, 4, 1, 3).Map(kMap552),
    Bk(10, 539, 0, 4, 1, 3),
    Bk(24, 540, 0, 4, 1, 3),
    Bk(9, 541, 0, 4, 1, 3).Map(kMap541),
    Bk(29, 542, 0, 4, 1, 3),
    Bk(27, 543, 0, 4, 1, 3),
    Bk(26, 544, 0, 4, 1, 3),
    Bk(28, 545, 0, 4, 1, 3),
    Bk(16, 546, 0, 4, 1, 3).Map(kMap166),
    Bk(17, 547, 0, 4, 1, 3),
    Bk(21, 551, 0, 4, 1, 3).Map(kMap551),
    Bk(18, 549, 0, 4, 1, 3).Map(kMap549),
    Bk(19, 550, 0, 4, 1, 3).Map(kMap170),
    Bk(57, 770, 0, 4, 1, 3).Map(kMap770),
    Bk(59, 618, 0, 4, 1, 3).Map(kMap173),
    Bk(30, 1394, 0, -1, 6, 4),
    Bk(47, 553, 0, 4, 1, 3).Map(kMap553),
    Bk(48, 554, 0, 4, 1, 3).Map(kMap554),
    Bk(49, 555, 0, 4, 1, 3).Map(kMap555),
    Bk(50, 556, 0, 4, 1, 3).Map(kMap556),
    Bk(51, 557, 0, 4, 1, 3).Map(kMap557),
    Bk(52, 558, 0, -1, 2, 7),
    Bk(53, 559, 0, -1, 2, 7),
    Bk(54, 560, 0, 4, 1, 3).Map(kMap560),
    Pv(364, 572, 4, 1, 56),
    Pv(298, 666, 2, 1, 1).Map(kMap141),
    Pv(274, 1824, 4, 1, 3),
    Pv(200, 1840, 2, 1, 2),
    Pv({201, 202}, 1842, 2, 1, 22),
    Pv({203, 208}, 1844, 2, 1, 2, 2),
    Pv({209, 212}, 1856, 2, 1, 1, 2),
    Pv({215, 216}, 1864, 4, 1, 3, 4),
    Pv(217, 1872, 4, 1, 74).Call(ShortAsIntItem),
    Pv(218, 1876, 4, 1, 74).Call(ShortAsIntItem),
    Pv({219, 221}, 1880, 4, 1, 3, 4),
    Pv(222, 1892, 4, 1, 74).Call(ShortAsIntItem),
    Pv(223, 1896, 4, 1, 74).Call(ShortAsIntItem),
    Pv(224, 1900, 4, 1, 74).Call(ShortAsIntItem),
    Pv(225, 1904, 4, 1, 74).Call(ShortAsIntItem),
    Pv(226, 1908, 4, 1, 74).Call(ShortAsIntItem),
    Pv(227, 1912, 4, 1, 74).Call(ShortAsIntItem),
    Pv({228, 230}, 1916, 4, 1, 3, 4),
    Pv({258, 259}, 1928, 4, 1, 3, 4),
    Pv(265, 1944, 4, 1, 3),
    Pv(272, 1948, 2, 1, 1),
    Pv(609, 1952, 4, 1, 3),
    Pv(610, 1956, 4, 1, 1),
    Pv({611, 614}, 1960, 2, 1, 1, 2),
    Pv(263, 1968, 2, 1, 2),
    Pv(264, 1972, 4, 1, 3),
    Pv({396, 415}, 1976, 66, 2, 6, 66),
    Pv(416, 3296, 4, 1, 3),
    Pv({418, 419}, 3300, 4, 1, 3, 4),
    Pv(420, 3308, 2, 1, 2),
    Pv(615, 3310, 2, 1, 2),
    Pv(421, 3312, 2, 1, 2),
    Pv({422, 431}, 3316, 4, 1, 3, 4),
    Pv(432, 3356, 50, 2, 6),
    Pv(433, 3406, 52, 2, 6),
    Pv(434, 3460, 4, 1, 3),
    Pv(435, 3464, 50, 2, 6),
    Pv(441, 3514, 66, 2, 6),
    Pv(442, 3580, 52, 2, 6),
    Pv(443, 3632, 66, 2, 6),
    Pv(444, 3698, 52, 2, 6),
    Pv(445, 3750, 66, 2, 6),
    Pv(446, 3816, 512, 2, 6),
    Pv(616, 4328, 4, 1, 3),
    Pv({619, 620}, 4332, 1, 1, 4, 1),
    Pv(617, 4336, 4, 1, 3),
    Pv({1811, 1816}, 4340, 1, 1, 4, 1),
};

constexpr auto kRows = ExpandRuns<RunRowCount(kERuns)>(kERuns);
static_assert(kRows.size() == 376);
static_assert(DataBlockCount(kRows) == 44);

}  // namespace

const LayoutTable kRZ2460NtTable{PackedRows<kRows>(), nullptr, false, nullptr};

namespace {

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    RegisterLayoutDrivers(catalogue::kLayoutNtRZ2460, 0, 1, 1, Version(1, 0, 0, 0), CreateRZ2460Data,
                          ZorvekNtLocationCallback, kDdmPlatformNt);
  });
  return true;
}();

}  // namespace
}  // namespace ddm::layouts
