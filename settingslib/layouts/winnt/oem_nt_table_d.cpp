// Item table D of the OEM brand's NT driver for its own printer language: more public DEVMODE fields and
// bits of the two private bit-field words than table A2, the accounting, user id and job-owner values of the
// printer data, and a long private area of strings and counters.
#include "settingslib/layouts/winnt/oem_nt_table_a.h"

namespace ddm::layouts {
namespace {

using table_a::kBitAsEight;
using table_a::kBitAsFour;
using table_a::kInverted;
using table_a::kMap234;
using table_a::kMap256;
using table_a::kMap512;
using table_a::kMap529;
using table_a::kMap532;

constexpr DdmValuePair kMap533[] = {{0x50002, 1}, {0x50003, 1}, {0xD0002, 2}, {0xD0003, 3}};
constexpr DdmValuePair kMap552[] = {{0x907D1, 1}, {0x107D1, 0}, {0x90000, 1}, {0x10000, 0}};
constexpr DdmValuePair kMap541[] = {{0x9FFFF, 1}, {0x1FFFF, 0}, {0x90000, 1}, {0x10000, 0}, {0x90001, 1}, {0x10001, 0}};
constexpr DdmValuePair kMap551[] = {{0x9138B, 1}, {0x1138B, 0}, {0x90000, 1}, {0x10000, 0}, {0x90001, 1}, {0x10001, 0}};
constexpr DdmValuePair kMap549[] = {{0x91771, 1}, {0x11771, 0}, {0x90000, 1}, {0x10000, 0}};
constexpr DdmValuePair kMap553[] = {{0, 0}, {0x100000, 1}};
constexpr DdmValuePair kMap554[] = {{0, 0}, {0x800000, 1}};
constexpr DdmValuePair kMap555[] = {{0, 0}, {1024, 1}};
constexpr DdmValuePair kMap556[] = {{0, 0}, {0x200000, 1}};
constexpr DdmValuePair kMap557[] = {{0, 0}, {0x400000, 1}};
constexpr DdmValuePair kMap560[] = {{0, 0}, {0x1000000, 1}};

// Columns: access ids, position, size, value class, storage (first code of a bit run), step of the positions;
// data-block rows give the block first. Items 558 and 559 are UTF-16 in the printer data, ANSI as items.
constexpr ItemRun kRunsD[] = {
    Dm(6, 40, 4, 1, 3),  // dmFields
    Dm(7, 44, 2, 1, 1),  // dmOrientation
    Dm(8, 46, 2, 1, 74).Call(ConvertPaperSizeFormItem),  // dmPaperSize
    Dm(19, 70, 32, 2, 5),  // dmFormName
    Dm({9, 10}, 48, 2, 1, 1, 2),  // dmPaperLength, dmPaperWidth
    Dm(12, 54, 2, 1, 1),  // dmCopies
    Dm(13, 56, 2, 1, 74).Call(ShortAsIntItem),  // dmDefaultSource
    Dm(20, 58, 2, 1, 1),  // dmPrintQuality
    Dm(16, 62, 2, 1, 1),  // dmDuplex
    Dm(17, 66, 2, 1, 1),  // dmTTOption
    Dm(21, 64, 2, 1, 1),  // dmYResolution
    Dm(18, 68, 2, 1, 1),  // dmCollate
    Dm(26, 116, 4, 1, 3),  // dmNup
    Dm({22, 25}, 124, 4, 1, 3, 4),  // dmICMMethod, dmICMIntent, dmMediaType, dmDitherType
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
    Pv({121, 122}, 180, 4, 1, 40),
    Pv({123, 124}, 180, 4, 1, 48),
    Pv({125, 126}, 180, 4, 1, 56),
    Pv(275, 180, 4, 1, 50),
    Pv({276, 280}, 180, 4, 1, 60),
    Pv(130, 194, 2, 1, 1),
    Pv(131, 196, 2, 1, 74).Call(ConvertCustomFormItem),
    Pv({132, 133}, 198, 2, 1, 1, 2),
    Pv(134, 202, 64, 2, 6),
    Pv({135, 138}, 266, 2, 1, 1, 2),
    Pv(140, 276, 2, 1, 1),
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
    Pv({189, 191}, 648, 2, 1, 1, 2),
    Pv(287, 568, 4, 1, 50),
    Pv({288, 292}, 568, 4, 1, 60),
    Pv(200, 720, 2, 1, 2),
    Pv({201, 202}, 722, 2, 1, 22),
    Pv({203, 208}, 724, 2, 1, 2, 2),
    Pv({209, 212}, 736, 2, 1, 1, 2),
    Pv(1026, 176, 4, 1, 51).Map(kBitAsFour),
    Pv(1027, 564, 4, 1, 51).Map(kBitAsFour),
    Bk(39, 512, 0, 4, 1, 3),
    Bk(40, 513, 0, 4, 1, 3),
    Bk(41, 514, 0, 4, 1, 3).Map(kMap256),
    Bk(42, 515, 0, 4, 1, 3).Map(kMap512),
    Bk(43, 516, 0, 4, 1, 3).Map(kMap512),
    Bk(6, 517, 0, -1, 6, 74).Call(ConvertStringListItem),
    Bk(5, 520, 0, 0, 6, 4),
    Bk(4, 521, 0, 0, 6, 4),
    Bk(3, 522, 0, 0, 6, 4),
    Bk(2, 523, 0, 0, 6, 4),
    Bk(1, 524, 0, 0, 6, 4),
    Bk(33, 525, 0, 4, 1, 3),
    Bk(34, 526, 0, 0, 6, 4),
    Bk(35, 527, 0, 4, 1, 3),
    Bk(36, 528, 0, -1, 6, 74).Call(ConvertStringListItem),
    Bk(31, 529, 0, 4, 1, 3).Map(kMap529),
    Bk(32, 530, 0, 0, 6, 4),
    Bk(23, 531, 0, 4, 1, 3),
    Bk(11, 532, 0, 4, 1, 3).Map(kMap532),
    Bk(12, 533, 0, 4, 1, 3).Map(kMap533),
    Bk(13, 534, 0, 4, 1, 3).Map(kMap533),
    Bk(14, 535, 0, 4, 1, 3).Map(kMap533),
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
    Bk(47, 553, 0, 4, 1, 3).Map(kMap553),
    Bk(48, 554, 0, 4, 1, 3).Map(kMap554),
    Bk(49, 555, 0, 4, 1, 3).Map(kMap555),
    Bk(50, 556, 0, 4, 1, 3).Map(kMap556),
    Bk(51, 557, 0, 4, 1, 3).Map(kMap557),
    Bk(52, 558, 0, -1, 2, 7),
    Bk(53, 559, 0, -1, 2, 7),
    Bk(54, 560, 0, 4, 1, 3).Map(kMap560),
    Bk(5, 592, 4, 4, 1, 75).Call(HalftoneValueItem),
    Bk(5, 593, 96, 4, 1, 75).Call(HalftoneValueItem),
    Bk(5, 594, 8, 4, 1, 75).Call(HalftoneValueItem),
    Bk(5, 595, 92, 4, 1, 75).Call(HalftoneValueItem),
    Pv(393, 646, 2, 1, 1),
    Pv({394, 395}, 672, 4, 1, 3, 4),
    Pv(215, 844, 4, 1, 3),
    Pv(192, 656, 4, 1, 74).Call(ShortAsIntItem),
    Pv(193, 660, 4, 1, 74).Call(ShortAsIntItem),
    Pv({194, 195}, 664, 4, 1, 3, 4),
    Pv(216, 848, 4, 1, 3),
    Pv({219, 220}, 860, 4, 1, 3, 4),
    Pv({228, 229}, 896, 4, 1, 3, 4),
    Pv(221, 868, 4, 1, 3),
    Pv({230, 231}, 904, 4, 1, 3, 4),
    Pv(234, 1048, 4, 1, 3).Map(kMap234),
    Pv(232, 912, 4, 1, 3),
    Pv(218, 856, 4, 1, 74).Call(ShortAsIntItem),
    Pv(226, 888, 4, 1, 74).Call(ShortAsIntItem),
    Pv(227, 892, 4, 1, 74).Call(ShortAsIntItem),
    Pv(217, 852, 4, 1, 74).Call(ShortAsIntItem),
    Pv(222, 872, 4, 1, 74).Call(ShortAsIntItem),
    Pv(223, 876, 4, 1, 74).Call(ShortAsIntItem),
    Pv(224, 880, 4, 1, 74).Call(ShortAsIntItem),
    Pv(225, 884, 4, 1, 74).Call(ShortAsIntItem),
    Pv(233, 916, 130, 2, 6),
    Pv(265, 1900, 4, 1, 3),
    Pv(272, 1904, 4, 1, 3),
    Pv({263, 264}, 1908, 4, 1, 3, 4),
    Pv(235, 1052, 42, 2, 6),
    Pv(236, 1096, 4, 1, 3),
    Pv(237, 1100, 2, 1, 1),
    Pv(238, 1102, 130, 2, 6),
    Pv(239, 1232, 4, 1, 3),
    Pv(240, 1236, 258, 2, 6),
    Pv(242, 1752, 4, 1, 3),
    Pv({243, 246}, 1756, 2, 1, 1, 2),
    Pv(247, 1764, 4, 1, 3),
    Pv(248, 1768, 64, 2, 6),
    Pv(249, 1832, 4, 1, 3),
    Pv(250, 1836, 2, 1, 1),
    Pv({251, 253}, 1840, 4, 1, 3, 4),
    Pv(254, 1852, 16, 4, 10),
    Pv({255, 258}, 1868, 4, 1, 3, 4),
    Pv(274, 1884, 4, 1, 3),
    Pv(259, 1888, 4, 1, 3),
    Bk(30, 1394, 0, -1, 6, 4),
    Pv({396, 415}, 1916, 66, 2, 6, 66),
    Pv(416, 3236, 4, 1, 3),
    Pv({418, 419}, 3240, 4, 1, 3, 4),
    Pv({420, 421}, 3248, 2, 1, 2, 2),
    Pv({422, 431}, 3252, 4, 1, 3, 4),
    Pv(432, 3292, 50, 2, 6),
    Pv(433, 3342, 26, 2, 6),
    Pv(434, 3368, 4, 1, 3),
    Pv(435, 3372, 50, 2, 6),
    Pv(441, 3422, 66, 2, 6),
    Pv(442, 3488, 26, 2, 6),
    Pv(443, 3514, 66, 2, 6),
    Pv(444, 3580, 26, 2, 6),
    Pv(445, 3606, 66, 2, 6),
    Pv(446, 3672, 512, 2, 6),
    Pv(281, 680, 2, 1, 2),
    Pv(282, 684, 4, 1, 74).Call(ShortAsIntItem),
    Pv(283, 688, 4, 1, 74).Call(ShortAsIntItem),
    Pv(284, 692, 4, 1, 74).Call(ShortAsIntItem),
    Pv(285, 696, 4, 1, 74).Call(ShortAsIntItem),
    Pv(286, 700, 4, 1, 74).Call(ShortAsIntItem),
};

constexpr auto kRowsD = ExpandRuns<RunRowCount(kRunsD)>(kRunsD);
static_assert(kRowsD.size() == 338);
static_assert(DataBlockCount(kRowsD) == 46);

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    RegisterZorvekNtRow(7, CreateRZ1680Data);
  });
  return true;
}();

}  // namespace

const LayoutTable kZorvekNtTableD{PackedRows<kRowsD>(), nullptr, false, nullptr};

CDdmDataBase* CreateRZ1680Data(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateLayout<CDdmRZ1680Data>(printerName, registration);
}

}  // namespace ddm::layouts
