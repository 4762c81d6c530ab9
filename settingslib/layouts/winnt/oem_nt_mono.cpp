#include "settingslib/layouts/winnt/oem_nt_mono.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/callbacks/ddm_callbacks_nt.h"
#include "settingslib/ddm/locations/ddm_locations.h"

namespace ddm::layouts {
namespace {

// The brand's shared routines under the names that these tables use.
constexpr DdmItemCallback7 ZorvekPaperSizeItem = ConvertPaperByForm3Mapped;
constexpr DdmItemCallback7 ZorvekPaperSourceCodeItem = ConvertTrayPaperB;
constexpr DdmItemCallback7 ConvertTwoBitItem = ConvertTwoBitField;
constexpr DdmItemCallbackRecord WideStringRecordItem = ConvertMultiStringRecord;
constexpr DdmItemCallbackRecord HalftoneValueCopyItem = PropagateHalftoneValue;
constexpr DdmLocationCallback ZorvekNtLocationCallback = LocateOemLanguageDriverDataNt;

constexpr DdmItemDescriptor Priv(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassInt, position, size, storage);
}
template <size_t N>
constexpr DdmItemDescriptor Priv(DWORD id, LONG position, LONG size, LONG storage, const DdmValuePair (&map)[N]) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassInt, position, size, storage, map);
}
constexpr DdmItemDescriptor Priv(DWORD id, LONG position, LONG size, DdmItemCallback callback) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassInt, position, size, kStCallback, callback);
}
constexpr DdmItemDescriptor PrivText(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassText, position, size, storage);
}
// Bit n of the 16-bit word (storage 22 + n) or of the 32-bit word (40 + n) at the position.
constexpr DdmItemDescriptor WordBit(DWORD id, LONG position, int bit) {
  return Priv(id, position, 2, kStWordBit0 + bit);
}
constexpr DdmItemDescriptor DwordBit(DWORD id, LONG position, int bit) {
  return Priv(id, position, 4, kStDwordBit0 + bit);
}
template <size_t N>
constexpr DdmItemDescriptor DwordBit(DWORD id, LONG position, int bit, const DdmValuePair (&map)[N]) {
  return Priv(id, position, 4, kStDwordBit0 + bit, map);
}
constexpr DdmItemDescriptor Block(LONG block, DWORD id, DWORD cls, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocBlock, block, id, cls, position, size, storage);
}
template <size_t N>
constexpr DdmItemDescriptor Block(LONG block, DWORD id, LONG storage, const DdmValuePair (&map)[N]) {
  return Desc(kDdmLocBlock, block, id, kDdmClassInt, 0, 4, storage, map);
}
constexpr DdmItemDescriptor Block(LONG block, DWORD id, DWORD cls, LONG position, LONG size,
                                  DdmItemCallbackRecord callback) {
  return Desc(kDdmLocBlock, block, id, cls, position, size, kStCallbackRecord, callback);
}

// Value maps, stored to item.
constexpr DdmValuePair kInverted[] = {{0, 1}, {1, 0}};                                       // M1
constexpr DdmValuePair kBit11[] = {{0, 1}, {1, 4}};                                          // M2
constexpr DdmValuePair kBit13[] = {{0, 0}, {1, 8}};                                          // M3
constexpr DdmValuePair kTray[] = {{0, 0}, {1, 1}, {6, 6}, {2, 2}, {4, 3}, {5, 4}};           // M4
constexpr DdmValuePair kTray2[] = {{0, 0}, {1, 1}, {6, 6}, {7, 7}, {2, 2}, {4, 3}, {5, 4}};  // M4, third model
constexpr DdmValuePair kFromZero[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}};                       // M5
constexpr DdmValuePair kMargin[] = {{0, 0}, {512, 1}};                                       // M6
constexpr DdmValuePair kOption9[] = {{1, 0}, {9, 1}};                                        // M7
constexpr DdmValuePair kOption8[] = {{1, 0}, {8, 1}};                                        // M8
constexpr DdmValuePair kFeeder[] = {{8, 1}, {2, 0}};                                         // M9
constexpr DdmValuePair kOutPaper[] = {{2, 1}, {0, 0}};                                       // M10
constexpr DdmValuePair kDuplexMode[] = {{0, 0}, {1, 1}, {2, 2}, {3, 6}, {4, 7},
                                        {5, 8}, {6, 3}, {7, 4}, {8, 5}};  // M11

constexpr LayoutRow kRZ2380Rows[] = {
    {PublicItem(6)},
    {PublicItem(7)},
    {PublicItem(8, ZorvekPaperSizeItem)},
    {PublicItem(19)},
    {PublicItem(9)},
    {PublicItem(10)},
    {PublicItem(12)},
    {PublicItem(13, ZorvekBinCodeItem)},
    {PublicItem(20)},
    {PublicItem(16)},
    {WordBit(95, 0, 0)},
    {WordBit(98, 0, 3)},
    {PrivText(99, 2, 128, kStAnsi)},
    {PrivText(100, 130, 14, kStAnsi)},
    {DwordBit(173, 176, 0, kInverted)},
    {DwordBit(175, 176, 1)},
    {DwordBit(164, 176, 2)},
    {DwordBit(162, 176, 8)},
    {DwordBit(124, 176, 9)},
    {DwordBit(145, 176, 10)},
    {DwordBit(151, 176, 11, kBit11)},
    {DwordBit(147, 176, 13, kBit13)},
    {DwordBit(160, 176, 14)},
    {DwordBit(178, 176, 15)},
    {DwordBit(152, 176, 16)},
    {DwordBit(153, 176, 17)},
    {Priv(168, 176, 4, ConvertTwoBitItem)},
    {DwordBit(177, 176, 23)},
    {DwordBit(179, 176, 24)},
    {DwordBit(857, 176, 27)},
    {DwordBit(150, 180, 0)},
    {Priv(113, 192, 2, kStInt16)},
    {Priv(114, 194, 2, kStInt16)},
    {Priv(115, 196, 2, ZorvekPaperSourceCodeItem)},
    {Priv(116, 198, 2, kStInt16)},
    {Priv(117, 200, 2, kStInt16)},
    {PrivText(118, 202, 64, kStPlatformText)},
    {Priv(119, 266, 2, kStInt16)},
    {Priv(120, 268, 2, kStInt16, kTray)},
    {Priv(158, 270, 2, kStInt16)},
    {Priv(121, 272, 2, kStInt16)},
    {Priv(122, 274, 2, kStInt16)},
    {Priv(123, 276, 2, kStInt16, kFromZero)},
    {Priv(125, 278, 2, kStInt16)},
    {Priv(126, 280, 4, kStInt32)},
    {Priv(127, 284, 4, kStInt32)},
    {Priv(128, 288, 4, kStInt32)},
    {Priv(129, 292, 4, kStInt32)},
    {Priv(130, 296, 2, kStInt16)},
    {Priv(131, 298, 2, kStInt16)},
    {Priv(132, 300, 2, kStInt16)},
    {PrivText(133, 302, 32, kStPlatformText)},
    {PrivText(134, 334, 34, kStPlatformText)},
    {PrivText(135, 368, 34, kStPlatformText)},
    {Priv(230, 408, 4, kStDwordLow)},
    {Priv(231, 412, 4, kStDwordLow)},
    {Priv(232, 412, 4, kStDwordHigh)},
    {Priv(233, 416, 4, kStDwordLow)},
    {Priv(234, 416, 4, kStDwordHigh)},
    {Priv(235, 420, 4, kStDwordLow)},
    {Priv(236, 420, 4, kStDwordHigh)},
    {Priv(237, 424, 4, kStDwordLow)},
    {Priv(238, 424, 4, kStDwordHigh)},
    {Priv(215, 428, 4, kStInt32)},
    {Priv(216, 432, 4, kStInt32)},
    {Priv(217, 436, 4, kStInt32)},
    {Priv(218, 440, 4, kStInt32)},
    {Priv(219, 444, 4, kStInt32)},
    {Priv(220, 448, 4, kStInt32)},
    {Priv(221, 452, 4, kStInt32)},
    {Priv(222, 456, 4, kStInt32)},
    {Priv(223, 460, 4, kStInt32)},
    {Priv(224, 464, 4, kStInt32)},
    {Priv(225, 468, 4, kStInt32)},
    {Priv(226, 472, 4, kStInt32)},
    {Priv(227, 476, 4, kStInt32)},
    {Priv(228, 480, 4, kStInt32)},
    {Priv(229, 484, 4, kStInt32)},
    {WordBit(336, 564, 0)},
    {WordBit(339, 564, 3)},
    {DwordBit(348, 568, 0, kInverted)},
    {DwordBit(349, 568, 1)},
    {DwordBit(350, 568, 2)},
    {DwordBit(356, 568, 8)},
    {DwordBit(357, 568, 9)},
    {DwordBit(358, 568, 10)},
    {DwordBit(359, 568, 11)},
    {DwordBit(361, 568, 13, kBit13)},
    {DwordBit(362, 568, 14)},
    {DwordBit(363, 568, 15)},
    {DwordBit(364, 568, 16)},
    {DwordBit(365, 568, 17)},
    {Priv(371, 568, 4, ConvertTwoBitItem)},
    {DwordBit(372, 568, 23)},
    {DwordBit(373, 568, 24)},
    {DwordBit(864, 568, 27)},
    {Priv(310, 576, 2, kStInt16)},
    {PrivText(313, 582, 64, kStPlatformText)},
    {Priv(314, 646, 2, kStInt16)},
    {Priv(315, 648, 2, kStInt16, kTray)},
    {Priv(316, 650, 2, kStInt16)},
    {Priv(317, 652, 2, kStInt16)},
    {Priv(318, 654, 2, kStInt16)},
    {Priv(319, 656, 2, kStInt16, kFromZero)},
    {DwordBit(385, 676, 0)},
    {DwordBit(386, 676, 1)},
    {DwordBit(387, 676, 2)},
    {DwordBit(388, 676, 8)},
    {DwordBit(389, 676, 9)},
    {DwordBit(390, 676, 10)},
    {Priv(326, 682, 2, TimesTenItem)},
    {Priv(329, 686, 1, kStUInt8)},
    {Priv(422, 722, 2, kStInt16)},
    {Priv(424, 720, 2, kStInt16)},
    {WordBit(425, 706, 0)},
    {WordBit(426, 706, 1)},
    {Priv(427, 710, 2, kStUInt16)},
    {Priv(428, 712, 2, kStUInt16)},
    {Priv(429, 714, 2, kStUInt16)},
    {Priv(430, 716, 2, kStInt16)},
    {Priv(431, 718, 2, kStInt16)},
    {DwordBit(401, 728, 0)},
    {DwordBit(402, 728, 1)},
    {DwordBit(403, 728, 2)},
    {DwordBit(404, 728, 8)},
    {DwordBit(405, 728, 9)},
    {DwordBit(406, 728, 10)},
    {DwordBit(407, 728, 16)},
    {DwordBit(408, 728, 17)},
    {Priv(413, 734, 2, TimesTenItem)},
    {Priv(414, 736, 1, kStUInt8)},
    {Priv(415, 737, 1, kStUInt8)},
    {Priv(416, 738, 1, kStAnsi)},
    {Desc(kDdmLocBlock, 42, 603, kDdmClassInt, 0, 0, kStInt32, kMargin)},
    {Desc(kDdmLocBlock, 43, 604, kDdmClassInt, 0, 0, kStInt32, kMargin)},
    {Block(1, 612, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(2, 611, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(3, 610, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(4, 609, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(5, 608, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(6, 605, kDdmClassText, 0, 0, kStWide)},
    {Block(7, 613, kDdmClassInt, 0, 4, kStInt32)},
    {Block(8, 614, kDdmClassInt, 0, 4, kStInt32)},
    {Block(9, 639, kStDwordHigh, kOption9)},
    {Block(10, 637, kStDwordHigh, kOption9)},
    {Block(11, 622, kStDwordLow, kOption8)},
    {Block(12, 624, kStDwordLow, kOption8)},
    {Block(13, 627, kStDwordLow, kFeeder)},
    {Block(13, 626, kDdmClassInt, 0, 4, kStDwordHigh)},
    {Block(14, 629, kDdmClassInt, 0, 4, kStDwordHigh)},
    {Block(15, 632, kDdmClassInt, 0, 4, kStDwordHigh)},
    {Block(16, 644, kStDwordHigh, kOption9)},
    {Block(18, 648, kStDwordHigh, kOption9)},
    {Block(19, 649, kStDwordHigh, kOption9)},
    {Block(20, 633, kDdmClassInt, 0, 4, kStDwordBit0 + 19)},
    {Block(22, 636, kDdmClassInt, 0, 4, kStInt32)},
    {Block(23, 620, kDdmClassInt, 0, 4, kStInt32)},
    {Block(30, 656, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(31, 657, kStInt32, kOutPaper)},
    {Block(32, 658, kDdmClassBlock, 0, 0, WideStringRecordItem)},
    {Block(34, 659, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(35, 660, kDdmClassInt, 0, 4, kStInt32)},
    {Block(36, 661, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(37, 768, kDdmClassInt, 0, 4, kStInt32)},
    {Block(5, 769, kDdmClassInt, 4, 4, HalftoneValueCopyItem)},
    {Block(5, 770, kDdmClassInt, 96, 4, HalftoneValueCopyItem)},
    {Block(5, 771, kDdmClassInt, 8, 4, HalftoneValueCopyItem)},
    {Block(5, 772, kDdmClassInt, 92, 4, HalftoneValueCopyItem)},
};

// Walked before the first model's table, so its 627 (and its 630) win over the first model's.
constexpr LayoutRow kRZ3150Rows[] = {
    {Desc(kDdmLocPrivate, -1, 455, kDdmClassBlock, 740, 18, kStCallback, ZorvekSourceTableItem)},
    {Priv(434, 760, 4, kStInt32)},
    {Priv(450, 764, 4, kStInt32)},
    {Priv(451, 768, 4, kStInt32)},
    {PrivText(452, 772, 130, kStWide)},
    {Priv(453, 904, 4, kStInt32, kDuplexMode)},
    {PrivText(454, 908, 42, kStWide)},
    {WordBit(457, 950, 0)},
    {WordBit(458, 950, 1)},
    {WordBit(459, 950, 4)},
    {WordBit(460, 950, 5)},
    {PrivText(461, 952, 512, kStWide)},
    {PrivText(462, 1464, 512, kStWide)},
    {DwordBit(409, 728, 24)},
    {DwordBit(410, 728, 25)},
    {DwordBit(411, 728, 26)},
    {DwordBit(393, 676, 24)},
    {DwordBit(394, 676, 25)},
    {DwordBit(395, 676, 26)},
    {Block(13, 627, kStDwordLow, kOption8)},  // M12
    {Block(14, 630, kStDwordLow, kOption8)},  // M12
};

// The third model: private positions from 564 on lie 8 bytes further.
constexpr LayoutRow kRZ2410Rows[] = {
    {PublicItem(6)},
    {PublicItem(7)},
    {PublicItem(8, ZorvekPaperSizeItem)},
    {PublicItem(19)},
    {PublicItem(9)},
    {PublicItem(10)},
    {PublicItem(12)},
    {PublicItem(13, ZorvekBinCodeItem)},
    {PublicItem(20)},
    {PublicItem(16)},
    {WordBit(95, 0, 0)},
    {WordBit(98, 0, 3)},
    {PrivText(99, 2, 128, kStAnsi)},
    {PrivText(100, 130, 14, kStAnsi)},
    {DwordBit(173, 176, 0, kInverted)},
    {DwordBit(175, 176, 1)},
    {DwordBit(164, 176, 2)},
    {DwordBit(162, 176, 8)},
    {DwordBit(124, 176, 9)},
    {DwordBit(145, 176, 10)},
    {DwordBit(151, 176, 11, kBit11)},
    {DwordBit(147, 176, 13, kBit13)},
    {DwordBit(160, 176, 14)},
    {DwordBit(178, 176, 15)},
    {DwordBit(153, 176, 17)},
    {Priv(168, 176, 4, ConvertTwoBitItem)},
    {DwordBit(177, 176, 23)},
    {DwordBit(179, 176, 24)},
    {DwordBit(857, 176, 27)},
    {DwordBit(150, 180, 0)},
    {Priv(113, 192, 2, kStInt16)},
    {Priv(114, 194, 2, kStInt16)},
    {Priv(115, 196, 2, ZorvekPaperSourceCodeItem)},
    {Priv(116, 198, 2, kStInt16)},
    {Priv(117, 200, 2, kStInt16)},
    {PrivText(118, 202, 64, kStPlatformText)},
    {Priv(119, 266, 2, kStInt16)},
    {Priv(120, 268, 2, kStInt16, kTray2)},
    {Priv(158, 270, 2, kStInt16)},
    {Priv(121, 272, 2, kStInt16)},
    {Priv(122, 274, 2, kStInt16)},
    {Priv(123, 276, 2, kStInt16, kFromZero)},
    {Priv(126, 280, 4, kStInt32)},
    {Priv(127, 284, 4, kStInt32)},
    {Priv(128, 288, 4, kStInt32)},
    {Priv(129, 292, 4, kStInt32)},
    {Priv(130, 296, 2, kStInt16)},
    {Priv(131, 298, 2, kStInt16)},
    {Priv(132, 300, 2, kStInt16)},
    {PrivText(133, 302, 32, kStPlatformText)},
    {PrivText(134, 334, 34, kStPlatformText)},
    {PrivText(135, 368, 34, kStPlatformText)},
    {Priv(230, 408, 4, kStDwordLow)},
    {Priv(231, 412, 4, kStDwordLow)},
    {Priv(232, 412, 4, kStDwordHigh)},
    {Priv(233, 416, 4, kStDwordLow)},
    {Priv(234, 416, 4, kStDwordHigh)},
    {Priv(235, 420, 4, kStDwordLow)},
    {Priv(236, 420, 4, kStDwordHigh)},
    {Priv(237, 424, 4, kStDwordLow)},
    {Priv(238, 424, 4, kStDwordHigh)},
    {Priv(215, 428, 4, kStInt32)},
    {Priv(216, 432, 4, kStInt32)},
    {Priv(217, 436, 4, kStInt32)},
    {Priv(218, 440, 4, kStInt32)},
    {Priv(219, 444, 4, kStInt32)},
    {Priv(220, 448, 4, kStInt32)},
    {Priv(221, 452, 4, kStInt32)},
    {Priv(222, 456, 4, kStInt32)},
    {Priv(223, 460, 4, kStInt32)},
    {Priv(224, 464, 4, kStInt32)},
    {Priv(225, 468, 4, kStInt32)},
    {Priv(226, 472, 4, kStInt32)},
    {Priv(227, 476, 4, kStInt32)},
    {Priv(228, 480, 4, kStInt32)},
    {Priv(229, 484, 4, kStInt32)},
    {Priv(816, 488, 4, kStInt32)},
    {Priv(817, 492, 4, kStInt32)},
    {WordBit(336, 572, 0)},
    {WordBit(339, 572, 3)},
    {DwordBit(348, 576, 0, kInverted)},
    {DwordBit(349, 576, 1)},
    {DwordBit(350, 576, 2)},
    {DwordBit(356, 576, 8)},
    {DwordBit(357, 576, 9)},
    {DwordBit(358, 576, 10)},
    {DwordBit(359, 576, 11)},
    {DwordBit(361, 576, 13, kBit13)},
    {DwordBit(362, 576, 14)},
    {DwordBit(363, 576, 15)},
    {DwordBit(364, 576, 16)},
    {DwordBit(365, 576, 17)},
    {Priv(371, 576, 4, ConvertTwoBitItem)},
    {DwordBit(372, 576, 23)},
    {DwordBit(373, 576, 24)},
    {DwordBit(864, 576, 27)},
    {Priv(310, 584, 2, kStInt16)},
    {PrivText(313, 590, 64, kStPlatformText)},
    {Priv(314, 654, 2, kStInt16)},
    {Priv(315, 656, 2, kStInt16, kTray2)},
    {Priv(316, 658, 2, kStInt16)},
    {Priv(317, 660, 2, kStInt16)},
    {Priv(318, 662, 2, kStInt16)},
    {Priv(319, 664, 2, kStInt16, kFromZero)},
    {Priv(819, 666, 2, kStInt16)},
    {DwordBit(385, 684, 0)},
    {DwordBit(386, 684, 1)},
    {DwordBit(387, 684, 2)},
    {DwordBit(388, 684, 8)},
    {DwordBit(389, 684, 9)},
    {DwordBit(390, 684, 10)},
    {Priv(326, 690, 2, TimesTenItem)},
    {Priv(327, 692, 1, kStUInt8)},
    {Priv(328, 693, 1, kStUInt8)},
    {Priv(422, 730, 2, kStInt16)},
    {Priv(424, 728, 2, kStInt16)},
    {WordBit(425, 714, 0)},
    {WordBit(426, 714, 1)},
    {Priv(427, 718, 2, kStUInt16)},
    {Priv(428, 720, 2, kStUInt16)},
    {Priv(429, 722, 2, kStUInt16)},
    {Priv(430, 724, 2, kStInt16)},
    {Priv(431, 726, 2, kStInt16)},
    {DwordBit(401, 736, 0)},
    {DwordBit(402, 736, 1)},
    {DwordBit(403, 736, 2)},
    {DwordBit(404, 736, 8)},
    {DwordBit(405, 736, 9)},
    {DwordBit(406, 736, 10)},
    {DwordBit(407, 736, 16)},
    {DwordBit(408, 736, 17)},
    {Priv(413, 742, 2, TimesTenItem)},
    {Priv(414, 744, 1, kStUInt8)},
    {Priv(415, 745, 1, kStUInt8)},
    {Desc(kDdmLocPrivate, -1, 455, kDdmClassBlock, 748, 18, kStCallback, ZorvekSourceTableItem2)},
    {Priv(434, 768, 4, kStInt32)},
    {Priv(450, 772, 4, kStInt32)},
    {Priv(451, 776, 4, kStInt32)},
    {PrivText(452, 780, 130, kStWide)},
    {Priv(453, 912, 4, kStInt32, kDuplexMode)},
    {PrivText(454, 916, 42, kStWide)},
    {WordBit(457, 958, 0)},
    {WordBit(458, 958, 1)},
    {WordBit(459, 958, 4)},
    {WordBit(460, 958, 5)},
    {PrivText(461, 960, 512, kStWide)},
    {PrivText(462, 1472, 512, kStWide)},
    {Priv(818, 1984, 2, kStInt16)},
    {Priv(820, 1986, 1, kStUInt8)},
    {Priv(821, 1987, 1, kStUInt8)},
    {Priv(822, 1988, 1, kStUInt8)},
    {Priv(823, 1989, 1, kStUInt8)},
    {Priv(824, 1990, 1, kStUInt8)},
    {Priv(825, 1991, 1, kStUInt8)},
    {DwordBit(409, 736, 24)},
    {DwordBit(410, 736, 25)},
    {DwordBit(411, 736, 26)},
    {DwordBit(393, 684, 24)},
    {DwordBit(394, 684, 25)},
    {DwordBit(395, 684, 26)},
    {Desc(kDdmLocBlock, 42, 603, kDdmClassInt, 0, 0, kStInt32, kMargin)},
    {Desc(kDdmLocBlock, 43, 604, kDdmClassInt, 0, 0, kStInt32, kMargin)},
    {Block(1, 612, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(2, 611, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(3, 610, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(4, 609, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(5, 608, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(38, 607, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(6, 605, kDdmClassText, 0, 0, kStWide)},
    {Block(7, 613, kDdmClassInt, 0, 4, kStInt32)},
    {Block(8, 614, kDdmClassInt, 0, 4, kStInt32)},
    {Block(9, 639, kStDwordHigh, kOption9)},
    {Block(10, 637, kStDwordHigh, kOption9)},
    {Block(11, 622, kStDwordLow, kOption8)},
    {Block(12, 624, kStDwordLow, kOption8)},
    {Block(13, 627, kStDwordLow, kFeeder)},
    {Block(14, 630, kStDwordLow, kFeeder)},
    {Block(16, 644, kStDwordHigh, kOption9)},
    {Block(18, 648, kStDwordHigh, kOption9)},
    {Block(19, 649, kStDwordHigh, kOption9)},
    {Block(20, 633, kDdmClassInt, 0, 4, kStDwordBit0 + 19)},
    {Block(55, 837, kStDwordHigh, kOption9)},
    {Block(56, 838, kStDwordHigh, kOption9)},
    {Block(22, 636, kDdmClassInt, 0, 4, kStInt32)},
    {Block(23, 620, kDdmClassInt, 0, 4, kStInt32)},
    {Block(30, 656, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(31, 657, kStInt32, kOutPaper)},
    {Block(32, 658, kDdmClassBlock, 0, 0, WideStringRecordItem)},
    {Block(34, 659, kDdmClassBlock, 0, 0, kStUInt8)},
    {Block(35, 660, kDdmClassInt, 0, 4, kStInt32)},
    {Block(36, 661, kDdmClassBlock, 0, 0, kStUInt8)},
    // Skipped by the access-result log: 627 and 630 were walked above.
    {Block(13, 627, kStDwordLow, kOption8)},
    {Block(14, 630, kStDwordLow, kOption8)},
    {Block(5, 769, kDdmClassInt, 4, 4, HalftoneValueCopyItem)},
    {Block(5, 770, kDdmClassInt, 96, 4, HalftoneValueCopyItem)},
    {Block(5, 771, kDdmClassInt, 8, 4, HalftoneValueCopyItem)},
    {Block(5, 772, kDdmClassInt, 92, 4, HalftoneValueCopyItem)},
    {Block(38, 832, kDdmClassInt, 4, 4, HalftoneValueCopyItem)},
    {Block(38, 833, kDdmClassInt, 96, 4, HalftoneValueCopyItem)},
    {Block(38, 834, kDdmClassInt, 8, 4, HalftoneValueCopyItem)},
    {Block(38, 835, kDdmClassInt, 92, 4, HalftoneValueCopyItem)},
};

// {stored bin code, item}.
constexpr DdmValuePair kBinCodes[] = {{15, 7},     {256, 1},   {257, 3}, {258, 2},   {259, 257},
                                      {260, 260}, {261, 261}, {262, 4}, {281, 281}, {282, 282}};
// The source of each entry of item 455.
constexpr LONG kTableSources[] = {7, 1, 3, 2, 257, 260, 4, 281, 282};
constexpr size_t kSourceTableBytes = 18;
// Item 120 back to its stored code, {stored, item}.
constexpr DdmValuePair kSourceTray[] = {{0, 0}, {1, 1}, {6, 6}, {2, 2}, {4, 3}, {5, 4}};
constexpr DdmValuePair kSourceTray2[] = {{0, 0}, {1, 1}, {6, 6}, {7, 7}, {2, 2}, {4, 3}, {5, 4}};

int SourceTable(std::span<const DdmValuePair> trays, DdmItemList* list, int operation, DWORD accessId,
                BYTE* stored, void* value) {
  switch (operation) {
    case kCbItemSize:
    case kCbStoredSize:
      return static_cast<int>(kSourceTableBytes);
    case kCbRead:
      if (!Fits(stored, kSourceTableBytes, value, kSourceTableBytes)) return 0;
      std::memcpy(value, stored, kSourceTableBytes);
      return 1;
    case kCbWrite: {
      if (!Fits(stored, kSourceTableBytes, value, kSourceTableBytes)) return 0;
      const DdmItemValue* own = FindItemValue(list, accessId);
      if (own && own->size() < kSourceTableBytes) return 0;
      LONG source = 0;
      if (!FindInt(list, 13, &source)) return 0;
      BYTE* entries = static_cast<BYTE*>(value);
      const LONG* at = std::find(std::begin(kTableSources), std::end(kTableSources), source);
      LONG tray = 0;
      if (at != std::end(kTableSources) && FindInt(list, 120, &tray) &&
          MapItemValue(1, trays.data(), static_cast<LONG>(trays.size()), &tray))
        Put16(entries + 2 * (at - std::begin(kTableSources)), static_cast<WORD>(tray));
      std::memcpy(stored, entries, kSourceTableBytes);
      return 1;
    }
    default:
      return 0;
  }
}

}  // namespace

const LayoutTable kRZ2380NtTable{kRZ2380Rows, nullptr, false, nullptr};
const LayoutTable kRZ3150NtTable{kRZ3150Rows, nullptr, false, &kRZ2380NtTable};
const LayoutTable kRZ2410NtTable{kRZ2410Rows, nullptr, false, nullptr};

int ZorvekBinCodeItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  switch (operation) {
    case kCbItemSize:
      return 4;
    case kCbStoredSize:
      return 2;
    case kCbRead: {
      if (!Fits(stored, 2, value, 4)) return 0;
      LONG v = Get16(stored);
      MapItemValue(0, kBinCodes, static_cast<LONG>(std::size(kBinCodes)), &v);
      *static_cast<LONG*>(value) = v;
      return 1;
    }
    case kCbWrite: {
      if (!Fits(stored, 2, value, 4)) return 0;
      LONG v = *static_cast<const LONG*>(value);
      MapItemValue(1, kBinCodes, static_cast<LONG>(std::size(kBinCodes)), &v);
      Put16(stored, static_cast<WORD>(v));
      return 1;
    }
    default:
      return 0;
  }
}

int ZorvekSourceTableItem(const char*, DdmItemList* list, int operation, DWORD accessId, BYTE* stored, int,
                          void* value) {
  return SourceTable(kSourceTray, list, operation, accessId, stored, value);
}

int ZorvekSourceTableItem2(const char*, DdmItemList* list, int operation, DWORD accessId, BYTE* stored, int,
                           void* value) {
  return SourceTable(kSourceTray2, list, operation, accessId, stored, value);
}

namespace {

const bool kRegistered = [] {
  constexpr DWORD kVersion = Version(1, 0, 0, 0);
  RegisterLayoutDrivers(catalogue::kLayoutRZ2380, 0, 1, 1, kVersion, CreateRZ2380Data, ZorvekNtLocationCallback,
                        kDdmPlatformNt);
  RegisterLayoutDrivers(catalogue::kLayoutRZ3150, 0, 2, 2, kVersion, CreateRZ3150Data, ZorvekNtLocationCallback,
                        kDdmPlatformNt);
  RegisterLayoutDrivers(catalogue::kLayoutRZ2410, 0, 2, 1, kVersion, CreateRZ2410Data, ZorvekNtLocationCallback,
                        kDdmPlatformNt);
  return true;
}();

}  // namespace
}  // namespace ddm::layouts

CDdmDataBase* CreateRZ2380Data(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateLayout<CDdmRZ2380Data>(printerName, registration);
}

CDdmDataBase* CreateRZ3150Data(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateLayout<CDdmRZ3150Data>(printerName, registration);
}

CDdmDataBase* CreateRZ2410Data(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateLayout<CDdmRZ2410Data>(printerName, registration);
}
