#include "settingslib/catalogue/oemd_drivers.h"
#include "settingslib/layouts/winnt/oem_nt_language.h"
#include "settingslib/layouts/winnt/oem_nt_pending.h"
#include "settingslib/layouts/winnt/oem_nt_runs.h"

namespace ddm::layouts {
namespace {

using namespace runs;
using namespace oem_pending;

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

// Items 173, 619 and 620 stand twice; the first row of each is the one read and written.
constexpr Run kERuns[] = {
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
    DwordBits(104, 109, kPriv, 176, 12, 17),
    DwordBits(113, 114, kPriv, 176, 21, 22),
    One(1024, kPriv, 176, 4, kInt, kStCallback).Call(ConvertTwoBitItem),
    DwordBits(115, 120, kPriv, 176, 23, 28),
    DwordBits(121, 122, kPriv, 180, 0, 1),
    DwordBits(123, 124, kPriv, 180, 8, 9),
    DwordBits(275, 275, kPriv, 180, 10, 10),
    DwordBits(125, 126, kPriv, 180, 16, 17),
    DwordBits(276, 280, kPriv, 180, 20, 24),
    DwordBits(310, 310, kPriv, 180, 25, 25),
    DwordBits(312, 313, kPriv, 180, 26, 27),
    DwordBits(320, 320, kPriv, 180, 28, 28),
    DwordBits(302, 302, kPriv, 184, 0, 0),
    DwordBits(304, 306, kPriv, 184, 1, 3),
    One(417, kPriv, 194, 2, kInt, kStInt16),
    One(131, kPriv, 196, 2, kInt, kStCallback).Call(ConvertCustomFormItem),
    Span(132, 133, kPriv, 198, 200, 2, 2, kInt, kStInt16),
    One(134, kPriv, 202, 64, kText, kStWide),
    Span(135, 139, kPriv, 266, 274, 2, 2, kInt, kStInt16),
    One(140, kPriv, 276, 2, kInt, kStInt16).Map(kMap140),
    One(141, kPriv, 278, 2, kInt, kStInt16).Map(kMap141),
    Span(142, 145, kPriv, 280, 292, 4, 4, kInt, kStInt32),
    Span(146, 148, kPriv, 296, 300, 2, 2, kInt, kStInt16),
    One(149, kPriv, 302, 32, kText, kStWide),
    Span(150, 151, kPriv, 334, 368, 34, 34, kText, kStWide),
    Span(152, 156, kPriv, 404, 420, 4, 4, kInt, kStInt32),
    One(157, kPriv, 424, 4, kInt, kStInt32).Map(kMap157),
    Span(158, 165, kPriv, 428, 456, 4, 4, kInt, kStInt32),
    One(166, kPriv, 460, 4, kInt, kStInt32).Map(kMap166),
    Span(167, 169, kPriv, 464, 472, 4, 4, kInt, kStInt32),
    One(170, kPriv, 476, 4, kInt, kStInt32).Map(kMap170),
    One(171, kPriv, 480, 4, kInt, kStInt32),
    One(173, kPriv, 484, 4, kInt, kStInt32).Map(kMap173),
    Span(172, 174, kPriv, 488, 492, 2, 2, kInt, kStInt16),
    One(175, kPriv, 494, 64, kText, kStWide),
    One(177, kPriv, 558, 2, kInt, kStInt16),
    One(178, kPriv, 560, 2, kInt, kStCallback).Call(ShortAsIntItem),
    One(179, kPriv, 562, 2, kInt, kStInt16),
    One(293, kPriv, 564, 2, kInt, kStInt16),
    WordBits(336, 339, kPriv, 568, 0, 3),
    DwordBits(348, 348, kPriv, 572, 0, 0).Map(kMap92),
    DwordBits(349, 359, kPriv, 572, 1, 11),
    DwordBits(1027, 1027, kPriv, 572, 11, 11).Map(kMap1026),
    DwordBits(360, 363, kPriv, 572, 12, 15),
    DwordBits(365, 365, kPriv, 572, 17, 17),
    DwordBits(369, 370, kPriv, 572, 21, 22),
    One(1025, kPriv, 572, 4, kInt, kStCallback).Call(ConvertTwoBitItem),
    DwordBits(371, 376, kPriv, 572, 23, 28),
    DwordBits(377, 378, kPriv, 576, 0, 1),
    DwordBits(379, 380, kPriv, 576, 8, 9),
    DwordBits(381, 382, kPriv, 576, 16, 17),
    DwordBits(287, 287, kPriv, 576, 10, 10),
    DwordBits(288, 292, kPriv, 576, 20, 24),
    DwordBits(311, 311, kPriv, 576, 25, 25),
    DwordBits(321, 323, kPriv, 576, 26, 28),
    DwordBits(294, 297, kPriv, 580, 0, 3),
    Span(183, 185, kPriv, 584, 588, 2, 2, kInt, kStInt16),
    One(186, kPriv, 590, 64, kText, kStWide),
    One(187, kPriv, 654, 2, kInt, kStInt16),
    One(188, kPriv, 656, 2, kInt, kStInt16).Map(kMap188),
    One(393, kPriv, 658, 2, kInt, kStInt16),
    Span(189, 190, kPriv, 660, 662, 2, 2, kInt, kStInt16),
    One(191, kPriv, 664, 2, kInt, kStInt16).Map(kMap140),
    One(192, kPriv, 668, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(193, kPriv, 672, 4, kInt, kStCallback).Call(ShortAsIntItem),
    Span(194, 195, kPriv, 676, 680, 4, 4, kInt, kStInt32),
    One(394, kPriv, 684, 4, kInt, kStInt32),
    Span(324, 329, kPriv, 688, 693, 1, 1, kInt, kStUInt8),
    One(281, kPriv, 694, 2, kInt, kStUInt16),
    One(608, kPriv, 696, 2, kInt, kStUInt16),
    One(282, kPriv, 700, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(283, kPriv, 704, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(284, kPriv, 708, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(285, kPriv, 712, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(286, kPriv, 716, 4, kInt, kStCallback).Call(ShortAsIntItem),
    Span(231, 232, kPriv, 820, 824, 4, 4, kInt, kStInt32),
    One(233, kPriv, 828, 130, kText, kStWide),
    One(234, kPriv, 960, 4, kInt, kStInt32).Map(kMap234),
    One(235, kPriv, 964, 42, kText, kStWide),
    One(236, kPriv, 1008, 4, kInt, kStInt32),
    One(237, kPriv, 1012, 2, kInt, kStInt16),
    One(238, kPriv, 1014, 130, kText, kStWide),
    One(239, kPriv, 1144, 4, kInt, kStInt32),
    One(240, kPriv, 1148, 258, kText, kStWide),
    One(242, kPriv, 1664, 4, kInt, kStInt32),
    Span(243, 246, kPriv, 1668, 1674, 2, 2, kInt, kStInt16),
    One(247, kPriv, 1676, 4, kInt, kStInt32),
    One(248, kPriv, 1680, 64, kText, kStWide),
    One(249, kPriv, 1744, 4, kInt, kStInt32),
    One(250, kPriv, 1748, 2, kInt, kStInt16),
    Span(251, 253, kPriv, 1752, 1760, 4, 4, kInt, kStInt32),
    One(254, kPriv, 1764, 16, kQuad, kStQuad),
    Span(255, 257, kPriv, 1780, 1788, 4, 4, kInt, kStInt32),
    Blk(512, 39, 0, 4, kInt, kStInt32),
    Blk(513, 40, 0, 4, kInt, kStInt32),
    Blk(514, 41, 0, 4, kInt, kStInt32).Map(kMap514),
    Blk(515, 42, 0, 4, kInt, kStInt32).Map(kMap515),
    Blk(516, 43, 0, 4, kInt, kStInt32).Map(kMap515),
    Blk(517, 6, 0, -1, kBlock, kStCallback).Call(ConvertStringListItem),
    Blk(619, 7, 0, 4, kInt, kStUInt8),
    Blk(620, 8, 0, 4, kInt, kStUInt8),
    Blk(526, 34, 0, 0, kBlock, kStUInt8),
    Blk(527, 35, 0, 4, kInt, kStInt32),
    Blk(528, 36, 0, -1, kBlock, kStCallback).Call(ConvertStringListItem),
    Blk(529, 31, 0, 4, kInt, kStInt32).Map(kMap529),
    Blk(530, 32, 0, 0, kBlock, kStUInt8),
    Blk(531, 23, 0, 4, kInt, kStInt32),
    Blk(532, 11, 0, 4, kInt, kStInt32).Map(kMap532),
    Blk(533, 12, 0, 4, kInt, kStInt32).Map(kMap533),
    Blk(534, 13, 0, 4, kInt, kStInt32),
    Blk(535, 14, 0, 4, kInt, kStInt32),
    Blk(536, 15, 0, 4, kInt, kStInt32).Map(kMap157),
    Blk(537, 25, 0, 4, kInt, kStInt32),
    Blk(552, 22, 0, 4, kInt, kStInt32).Map(kMap552),
    Blk(539, 10, 0, 4, kInt, kStInt32),
    Blk(540, 24, 0, 4, kInt, kStInt32),
    Blk(541, 9, 0, 4, kInt, kStInt32).Map(kMap541),
    Blk(542, 29, 0, 4, kInt, kStInt32),
    Blk(543, 27, 0, 4, kInt, kStInt32),
    Blk(544, 26, 0, 4, kInt, kStInt32),
    Blk(545, 28, 0, 4, kInt, kStInt32),
    Blk(546, 16, 0, 4, kInt, kStInt32).Map(kMap166),
    Blk(547, 17, 0, 4, kInt, kStInt32),
    Blk(551, 21, 0, 4, kInt, kStInt32).Map(kMap551),
    Blk(549, 18, 0, 4, kInt, kStInt32).Map(kMap549),
    Blk(550, 19, 0, 4, kInt, kStInt32).Map(kMap170),
    Blk(770, 57, 0, 4, kInt, kStInt32).Map(kMap770),
    Blk(618, 59, 0, 4, kInt, kStInt32).Map(kMap173),
    Blk(1394, 30, 0, -1, kBlock, kStUInt8),
    Blk(553, 47, 0, 4, kInt, kStInt32).Map(kMap553),
    Blk(554, 48, 0, 4, kInt, kStInt32).Map(kMap554),
    Blk(555, 49, 0, 4, kInt, kStInt32).Map(kMap555),
    Blk(556, 50, 0, 4, kInt, kStInt32).Map(kMap556),
    Blk(557, 51, 0, 4, kInt, kStInt32).Map(kMap557),
    Blk(558, 52, 0, -1, kText, kStPlatformText),
    Blk(559, 53, 0, -1, kText, kStPlatformText),
    Blk(560, 54, 0, 4, kInt, kStInt32).Map(kMap560),
    DwordBits(364, 364, kPriv, 572, 16, 16),
    One(298, kPriv, 666, 2, kInt, kStInt16).Map(kMap141),
    One(274, kPriv, 1824, 4, kInt, kStInt32),
    One(200, kPriv, 1840, 2, kInt, kStUInt16),
    WordBits(201, 202, kPriv, 1842, 0, 1),
    Span(203, 208, kPriv, 1844, 1854, 2, 2, kInt, kStUInt16),
    Span(209, 212, kPriv, 1856, 1862, 2, 2, kInt, kStInt16),
    Span(215, 216, kPriv, 1864, 1868, 4, 4, kInt, kStInt32),
    One(217, kPriv, 1872, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(218, kPriv, 1876, 4, kInt, kStCallback).Call(ShortAsIntItem),
    Span(219, 221, kPriv, 1880, 1888, 4, 4, kInt, kStInt32),
    One(222, kPriv, 1892, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(223, kPriv, 1896, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(224, kPriv, 1900, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(225, kPriv, 1904, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(226, kPriv, 1908, 4, kInt, kStCallback).Call(ShortAsIntItem),
    One(227, kPriv, 1912, 4, kInt, kStCallback).Call(ShortAsIntItem),
    Span(228, 230, kPriv, 1916, 1924, 4, 4, kInt, kStInt32),
    Span(258, 259, kPriv, 1928, 1932, 4, 4, kInt, kStInt32),
    One(265, kPriv, 1944, 4, kInt, kStInt32),
    One(272, kPriv, 1948, 2, kInt, kStInt16),
    One(609, kPriv, 1952, 4, kInt, kStInt32),
    One(610, kPriv, 1956, 4, kInt, kStInt16),
    Span(611, 614, kPriv, 1960, 1966, 2, 2, kInt, kStInt16),
    One(263, kPriv, 1968, 2, kInt, kStUInt16),
    One(264, kPriv, 1972, 4, kInt, kStInt32),
    Span(396, 415, kPriv, 1976, 3230, 66, 66, kText, kStWide),
    One(416, kPriv, 3296, 4, kInt, kStInt32),
    Span(418, 419, kPriv, 3300, 3304, 4, 4, kInt, kStInt32),
    One(420, kPriv, 3308, 2, kInt, kStUInt16),
    One(615, kPriv, 3310, 2, kInt, kStUInt16),
    One(421, kPriv, 3312, 2, kInt, kStUInt16),
    Span(422, 431, kPriv, 3316, 3352, 4, 4, kInt, kStInt32),
    One(432, kPriv, 3356, 50, kText, kStWide),
    One(433, kPriv, 3406, 52, kText, kStWide),
    One(434, kPriv, 3460, 4, kInt, kStInt32),
    One(435, kPriv, 3464, 50, kText, kStWide),
    One(441, kPriv, 3514, 66, kText, kStWide),
    One(442, kPriv, 3580, 52, kText, kStWide),
    One(443, kPriv, 3632, 66, kText, kStWide),
    One(444, kPriv, 3698, 52, kText, kStWide),
    One(445, kPriv, 3750, 66, kText, kStWide),
    One(446, kPriv, 3816, 512, kText, kStWide),
    One(616, kPriv, 4328, 4, kInt, kStInt32),
    Span(619, 620, kPriv, 4332, 4333, 1, 1, kInt, kStUInt8),
    One(617, kPriv, 4336, 4, kInt, kStInt32),
    Span(1811, 1816, kPriv, 4340, 4345, 1, 1, kInt, kStUInt8),
};


constexpr auto kRows = Expand<RowCount(kERuns)>(kERuns);

}  // namespace

const LayoutTable kRZ2460NtTable{kRows, nullptr, false, nullptr};

namespace {

const bool kRegistered = [] {
  RegisterLayoutDrivers(catalogue::kLayoutNtRZ2460, 0, 1, 1, Version(1, 0, 0, 0), CreateRZ2460Data,
                        ZorvekNtLocationCallback, kDdmPlatformNt);
  return true;
}();

}  // namespace
}  // namespace ddm::layouts
