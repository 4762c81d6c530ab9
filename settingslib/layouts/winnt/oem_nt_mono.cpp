#include "settingslib/layouts/winnt/oem_nt_mono.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/callbacks/ddm_callbacks_nt.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/layouts/winnt/oem_nt_common.h"

namespace ddm::layouts {
namespace {

// The brand's shared routines under the names that these tables use.
constexpr DdmItemCallback7 ZorvekPaperSizeItem = ConvertPaperByForm3Mapped;
constexpr DdmItemCallback7 ZorvekPaperSourceCodeItem = ConvertTrayPaperB;
constexpr DdmItemCallbackRecord WideStringRecordItem = ConvertMultiStringRecord;
constexpr DdmItemCallbackRecord HalftoneValueCopyItem = PropagateHalftoneValue;

// Value maps, stored to item.
constexpr DdmValuePair kInverted[] = {{0, 1}, {1, 0}};
constexpr DdmValuePair kBit11[] = {{0, 1}, {1, 4}};
constexpr DdmValuePair kBit13[] = {{0, 0}, {1, 8}};
constexpr DdmValuePair kTray[] = {{0, 0}, {1, 1}, {6, 6}, {2, 2}, {4, 3}, {5, 4}};
constexpr DdmValuePair kTray2[] = {{0, 0}, {1, 1}, {6, 6}, {7, 7}, {2, 2}, {4, 3}, {5, 4}};
constexpr DdmValuePair kFromZero[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}};
constexpr DdmValuePair kMargin[] = {{0, 0}, {512, 1}};
constexpr DdmValuePair kOption9[] = {{1, 0}, {9, 1}};
constexpr DdmValuePair kOption8[] = {{1, 0}, {8, 1}};
constexpr DdmValuePair kFeeder[] = {{8, 1}, {2, 0}};
constexpr DdmValuePair kOutPaper[] = {{2, 1}, {0, 0}};
constexpr DdmValuePair kDuplexMode[] = {{0, 0}, {1, 1}, {2, 2}, {3, 6}, {4, 7}, {5, 8}, {6, 3}, {7, 4}, {8, 5}};

// Columns: access ids, position, size, value class, storage (first code of a bit run), step of the positions;
// data-block rows give the block first.
constexpr ItemRun kRZ2380Runs[] = {
    Dm(6, 40, 4, 1, 3),
    Dm(7, 44, 2, 1, 1),
    Dm(8, 46, 2, 1, 74).Call(ZorvekPaperSizeItem),
    Dm(19, 70, 32, 2, 5),
    Dm({9, 10}, 48, 2, 1, 1, 2),
    Dm(12, 54, 2, 1, 1),
    Dm(13, 56, 2, 1, 74).Call(ZorvekBinCodeItem),
    Dm(20, 58, 2, 1, 1),
    Dm(16, 62, 2, 1, 1),
    Pv(95, 0, 2, 1, 22),
    Pv(98, 0, 2, 1, 25),
    Pv(99, 2, 128, 2, 5),
    Pv(100, 130, 14, 2, 5),
    Pv(173, 176, 4, 1, 40).Map(kInverted),
    Pv(175, 176, 4, 1, 41),
    Pv(164, 176, 4, 1, 42),
    Pv(162, 176, 4, 1, 48),
    Pv(124, 176, 4, 1, 49),
    Pv(145, 176, 4, 1, 50),
    Pv(151, 176, 4, 1, 51).Map(kBit11),
    Pv(147, 176, 4, 1, 53).Map(kBit13),
    Pv(160, 176, 4, 1, 54),
    Pv(178, 176, 4, 1, 55),
    Pv({152, 153}, 176, 4, 1, 56),
    Pv(168, 176, 4, 1, 74).Call(ConvertTwoBitItem),
    Pv(177, 176, 4, 1, 63),
    Pv(179, 176, 4, 1, 64),
    Pv(857, 176, 4, 1, 67),
    Pv(150, 180, 4, 1, 40),
    Pv({113, 114}, 192, 2, 1, 1, 2),
    Pv(115, 196, 2, 1, 74).Call(ZorvekPaperSourceCodeItem),
    Pv({116, 117}, 198, 2, 1, 1, 2),
    Pv(118, 202, 64, 2, 7),
    Pv(119, 266, 2, 1, 1),
    Pv(120, 268, 2, 1, 1).Map(kTray),
    Pv(158, 270, 2, 1, 1),
    Pv({121, 122}, 272, 2, 1, 1, 2),
    Pv(123, 276, 2, 1, 1).Map(kFromZero),
    Pv(125, 278, 2, 1, 1),
    Pv({126, 129}, 280, 4, 1, 3, 4),
    Pv({130, 132}, 296, 2, 1, 1, 2),
    Pv(133, 302, 32, 2, 7),
    Pv({134, 135}, 334, 34, 2, 7, 34),
    Pv({230, 231}, 408, 4, 1, 73, 4),
    Pv(232, 412, 4, 1, 72),
    Pv(233, 416, 4, 1, 73),
    Pv(234, 416, 4, 1, 72),
    Pv(235, 420, 4, 1, 73),
    Pv(236, 420, 4, 1, 72),
    Pv(237, 424, 4, 1, 73),
    Pv(238, 424, 4, 1, 72),
    Pv({215, 229}, 428, 4, 1, 3, 4),
    Pv(336, 564, 2, 1, 22),
    Pv(339, 564, 2, 1, 25),
    Pv(348, 568, 4, 1, 40).Map(kInverted),
    Pv({349, 350}, 568, 4, 1, 41),
    Pv({356, 359}, 568, 4, 1, 48),
    Pv(361, 568, 4, 1, 53).Map(kBit13),
    Pv({362, 365}, 568, 4, 1, 54),
    Pv(371, 568, 4, 1, 74).Call(ConvertTwoBitItem),
    Pv({372, 373}, 568, 4, 1, 63),
    Pv(864, 568, 4, 1, 67),
    Pv(310, 576, 2, 1, 1),
    Pv(313, 582, 64, 2, 7),
    Pv(314, 646, 2, 1, 1),
    Pv(315, 648, 2, 1, 1).Map(kTray),
    Pv({316, 318}, 650, 2, 1, 1, 2),
    Pv(319, 656, 2, 1, 1).Map(kFromZero),
    Pv({385, 387}, 676, 4, 1, 40),
    Pv({388, 390}, 676, 4, 1, 48),
    Pv(326, 682, 2, 1, 74).Call(TimesTenItem),
    Pv(329, 686, 1, 1, 4),
    Pv(422, 722, 2, 1, 1),
    Pv(424, 720, 2, 1, 1),
    Pv({425, 426}, 706, 2, 1, 22),
    Pv({427, 429}, 710, 2, 1, 2, 2),
    Pv({430, 431}, 716, 2, 1, 1, 2),
    Pv({401, 403}, 728, 4, 1, 40),
    Pv({404, 406}, 728, 4, 1, 48),
    Pv({407, 408}, 728, 4, 1, 56),
    Pv(413, 734, 2, 1, 74).Call(TimesTenItem),
    Pv({414, 415}, 736, 1, 1, 4, 1),
    Pv(416, 738, 1, 1, 5),
    Bk(42, 603, 0, 0, 1, 3).Map(kMargin),
    Bk(43, 604, 0, 0, 1, 3).Map(kMargin),
    Bk(1, 612, 0, 0, 6, 4),
    Bk(2, 611, 0, 0, 6, 4),
    Bk(3, 610, 0, 0, 6, 4),
    Bk(4, 609, 0, 0, 6, 4),
    Bk(5, 608, 0, 0, 6, 4),
    Bk(6, 605, 0, 0, 2, 6),
    Bk(7, 613, 0, 4, 1, 3),
    Bk(8, 614, 0, 4, 1, 3),
    Bk(9, 639, 0, 4, 1, 72).Map(kOption9),
    Bk(10, 637, 0, 4, 1, 72).Map(kOption9),
    Bk(11, 622, 0, 4, 1, 73).Map(kOption8),
    Bk(12, 624, 0, 4, 1, 73).Map(kOption8),
    Bk(13, 627, 0, 4, 1, 73).Map(kFeeder),
    Bk(13, 626, 0, 4, 1, 72),
    Bk(14, 629, 0, 4, 1, 72),
    Bk(15, 632, 0, 4, 1, 72),
    Bk(16, 644, 0, 4, 1, 72).Map(kOption9),
    Bk(18, 648, 0, 4, 1, 72).Map(kOption9),
    Bk(19, 649, 0, 4, 1, 72).Map(kOption9),
    Bk(20, 633, 0, 4, 1, 59),
    Bk(22, 636, 0, 4, 1, 3),
    Bk(23, 620, 0, 4, 1, 3),
    Bk(30, 656, 0, 0, 6, 4),
    Bk(31, 657, 0, 4, 1, 3).Map(kOutPaper),
    Bk(32, 658, 0, 0, 6, 75).Call(WideStringRecordItem),
    Bk(34, 659, 0, 0, 6, 4),
    Bk(35, 660, 0, 4, 1, 3),
    Bk(36, 661, 0, 0, 6, 4),
    Bk(37, 768, 0, 4, 1, 3),
    Bk(5, 769, 4, 4, 1, 75).Call(HalftoneValueCopyItem),
    Bk(5, 770, 96, 4, 1, 75).Call(HalftoneValueCopyItem),
    Bk(5, 771, 8, 4, 1, 75).Call(HalftoneValueCopyItem),
    Bk(5, 772, 92, 4, 1, 75).Call(HalftoneValueCopyItem),
};

// Walked before the first model's table, so its 627 (and its 630) win over the first model's.
constexpr ItemRun kRZ3150Runs[] = {
    Pv(455, 740, 18, 6, 74).Call(ZorvekSourceTableItem),
    Pv(434, 760, 4, 1, 3),
    Pv({450, 451}, 764, 4, 1, 3, 4),
    Pv(452, 772, 130, 2, 6),
    Pv(453, 904, 4, 1, 3).Map(kDuplexMode),
    Pv(454, 908, 42, 2, 6),
    Pv({457, 458}, 950, 2, 1, 22),
    Pv({459, 460}, 950, 2, 1, 26),
    Pv({461, 462}, 952, 512, 2, 6, 512),
    Pv({409, 411}, 728, 4, 1, 64),
    Pv({393, 395}, 676, 4, 1, 64),
    Bk(13, 627, 0, 4, 1, 73).Map(kOption8),
    Bk(14, 630, 0, 4, 1, 73).Map(kOption8),
};

// The third model: private positions from 564 on lie 8 bytes further.
constexpr ItemRun kRZ2410Runs[] = {
    Dm(6, 40, 4, 1, 3),
    Dm(7, 44, 2, 1, 1),
    Dm(8, 46, 2, 1, 74).Call(ZorvekPaperSizeItem),
    Dm(19, 70, 32, 2, 5),
    Dm({9, 10}, 48, 2, 1, 1, 2),
    Dm(12, 54, 2, 1, 1),
    Dm(13, 56, 2, 1, 74).Call(ZorvekBinCodeItem),
    Dm(20, 58, 2, 1, 1),
    Dm(16, 62, 2, 1, 1),
    Pv(95, 0, 2, 1, 22),
    Pv(98, 0, 2, 1, 25),
    Pv(99, 2, 128, 2, 5),
    Pv(100, 130, 14, 2, 5),
    Pv(173, 176, 4, 1, 40).Map(kInverted),
    Pv(175, 176, 4, 1, 41),
    Pv(164, 176, 4, 1, 42),
    Pv(162, 176, 4, 1, 48),
    Pv(124, 176, 4, 1, 49),
    Pv(145, 176, 4, 1, 50),
    Pv(151, 176, 4, 1, 51).Map(kBit11),
    Pv(147, 176, 4, 1, 53).Map(kBit13),
    Pv(160, 176, 4, 1, 54),
    Pv(178, 176, 4, 1, 55),
    Pv(153, 176, 4, 1, 57),
    Pv(168, 176, 4, 1, 74).Call(ConvertTwoBitItem),
    Pv(177, 176, 4, 1, 63),
    Pv(179, 176, 4, 1, 64),
    Pv(857, 176, 4, 1, 67),
    Pv(150, 180, 4, 1, 40),
    Pv({113, 114}, 192, 2, 1, 1, 2),
    Pv(115, 196, 2, 1, 74).Call(ZorvekPaperSourceCodeItem),
    Pv({116, 117}, 198, 2, 1, 1, 2),
    Pv(118, 202, 64, 2, 7),
    Pv(119, 266, 2, 1, 1),
    Pv(120, 268, 2, 1, 1).Map(kTray2),
    Pv(158, 270, 2, 1, 1),
    Pv({121, 122}, 272, 2, 1, 1, 2),
    Pv(123, 276, 2, 1, 1).Map(kFromZero),
    Pv({126, 129}, 280, 4, 1, 3, 4),
    Pv({130, 132}, 296, 2, 1, 1, 2),
    Pv(133, 302, 32, 2, 7),
    Pv({134, 135}, 334, 34, 2, 7, 34),
    Pv({230, 231}, 408, 4, 1, 73, 4),
    Pv(232, 412, 4, 1, 72),
    Pv(233, 416, 4, 1, 73),
    Pv(234, 416, 4, 1, 72),
    Pv(235, 420, 4, 1, 73),
    Pv(236, 420, 4, 1, 72),
    Pv(237, 424, 4, 1, 73),
    Pv(238, 424, 4, 1, 72),
    Pv({215, 229}, 428, 4, 1, 3, 4),
    Pv({816, 817}, 488, 4, 1, 3, 4),
    Pv(336, 572, 2, 1, 22),
    Pv(339, 572, 2, 1, 25),
    Pv(348, 576, 4, 1, 40).Map(kInverted),
    Pv({349, 350}, 576, 4, 1, 41),
    Pv({356, 359}, 576, 4, 1, 48),
    Pv(361, 576, 4, 1, 53).Map(kBit13),
    Pv({362, 365}, 576, 4, 1, 54),
    Pv(371, 576, 4, 1, 74).Call(ConvertTwoBitItem),
    Pv({372, 373}, 576, 4, 1, 63),
    Pv(864, 576, 4, 1, 67),
    Pv(310, 584, 2, 1, 1),
    Pv(313, 590, 64, 2, 7),
    Pv(314, 654, 2, 1, 1),
    Pv(315, 656, 2, 1, 1).Map(kTray2),
    Pv({316, 318}, 658, 2, 1, 1, 2),
    Pv(319, 664, 2, 1, 1).Map(kFromZero),
    Pv(819, 666, 2, 1, 1),
    Pv({385, 387}, 684, 4, 1, 40),
    Pv({388, 390}, 684, 4, 1, 48),
    Pv(326, 690, 2, 1, 74).Call(TimesTenItem),
    Pv({327, 328}, 692, 1, 1, 4, 1),
    Pv(422, 730, 2, 1, 1),
    Pv(424, 728, 2, 1, 1),
    Pv({425, 426}, 714, 2, 1, 22),
    Pv({427, 429}, 718, 2, 1, 2, 2),
    Pv({430, 431}, 724, 2, 1, 1, 2),
    Pv({401, 403}, 736, 4, 1, 40),
    Pv({404, 406}, 736, 4, 1, 48),
    Pv({407, 408}, 736, 4, 1, 56),
    Pv(413, 742, 2, 1, 74).Call(TimesTenItem),
    Pv({414, 415}, 744, 1, 1, 4, 1),
    Pv(455, 748, 18, 6, 74).Call(ZorvekSourceTableItem2),
    Pv(434, 768, 4, 1, 3),
    Pv({450, 451}, 772, 4, 1, 3, 4),
    Pv(452, 780, 130, 2, 6),
    Pv(453, 912, 4, 1, 3).Map(kDuplexMode),
    Pv(454, 916, 42, 2, 6),
    Pv({457, 458}, 958, 2, 1, 22),
    Pv({459, 460}, 958, 2, 1, 26),
    Pv({461, 462}, 960, 512, 2, 6, 512),
    Pv(818, 1984, 2, 1, 1),
    Pv({820, 825}, 1986, 1, 1, 4, 1),
    Pv({409, 411}, 736, 4, 1, 64),
    Pv({393, 395}, 684, 4, 1, 64),
    Bk(42, 603, 0, 0, 1, 3).Map(kMargin),
    Bk(43, 604, 0, 0, 1, 3).Map(kMargin),
    Bk(1, 612, 0, 0, 6, 4),
    Bk(2, 611, 0, 0, 6, 4),
    Bk(3, 610, 0, 0, 6, 4),
    Bk(4, 609, 0, 0, 6, 4),
    Bk(5, 608, 0, 0, 6, 4),
    Bk(38, 607, 0, 0, 6, 4),
    Bk(6, 605, 0, 0, 2, 6),
    Bk(7, 613, 0, 4, 1, 3),
    Bk(8, 614, 0, 4, 1, 3),
    Bk(9, 639, 0, 4, 1, 72).Map(kOption9),
    Bk(10, 637, 0, 4, 1, 72).Map(kOption9),
    Bk(11, 622, 0, 4, 1, 73).Map(kOption8),
    Bk(12, 624, 0, 4, 1, 73).Map(kOption8),
    Bk(13, 627, 0, 4, 1, 73).Map(kFeeder),
    Bk(14, 630, 0, 4, 1, 73).Map(kFeeder),
    Bk(16, 644, 0, 4, 1, 72).Map(kOption9),
    Bk(18, 648, 0, 4, 1, 72).Map(kOption9),
    Bk(19, 649, 0, 4, 1, 72).Map(kOption9),
    Bk(20, 633, 0, 4, 1, 59),
    Bk(55, 837, 0, 4, 1, 72).Map(kOption9),
    Bk(56, 838, 0, 4, 1, 72).Map(kOption9),
    Bk(22, 636, 0, 4, 1, 3),
    Bk(23, 620, 0, 4, 1, 3),
    Bk(30, 656, 0, 0, 6, 4),
    Bk(31, 657, 0, 4, 1, 3).Map(kOutPaper),
    Bk(32, 658, 0, 0, 6, 75).Call(WideStringRecordItem),
    Bk(34, 659, 0, 0, 6, 4),
    Bk(35, 660, 0, 4, 1, 3),
    Bk(36, 661, 0, 0, 6, 4),
    // Skipped by the access-result log: 627 and 630 stand above.
    Bk(13, 627, 0, 4, 1, 73).Map(kOption8),
    Bk(14, 630, 0, 4, 1, 73).Map(kOption8),
    Bk(5, 769, 4, 4, 1, 75).Call(HalftoneValueCopyItem),
    Bk(5, 770, 96, 4, 1, 75).Call(HalftoneValueCopyItem),
    Bk(5, 771, 8, 4, 1, 75).Call(HalftoneValueCopyItem),
    Bk(5, 772, 92, 4, 1, 75).Call(HalftoneValueCopyItem),
    Bk(38, 832, 4, 4, 1, 75).Call(HalftoneValueCopyItem),
    Bk(38, 833, 96, 4, 1, 75).Call(HalftoneValueCopyItem),
    Bk(38, 834, 8, 4, 1, 75).Call(HalftoneValueCopyItem),
    Bk(38, 835, 92, 4, 1, 75).Call(HalftoneValueCopyItem),
};

constexpr auto kRZ2380Rows = ExpandRuns<RunRowCount(kRZ2380Runs)>(kRZ2380Runs);
constexpr auto kRZ3150Rows = ExpandRuns<RunRowCount(kRZ3150Runs)>(kRZ3150Runs);
constexpr auto kRZ2410Rows = ExpandRuns<RunRowCount(kRZ2410Runs)>(kRZ2410Runs);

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

const LayoutTable kRZ2380NtTable{PackedRows<kRZ2380Rows>(), nullptr, false, nullptr};
const LayoutTable kRZ3150NtTable{PackedRows<kRZ3150Rows>(), nullptr, false, &kRZ2380NtTable};
const LayoutTable kRZ2410NtTable{PackedRows<kRZ2410Rows>(), nullptr, false, nullptr};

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
  DeferDriverRegistrations([] {
    constexpr DWORD kVersion = Version(1, 0, 0, 0);
    RegisterLayoutDrivers(catalogue::kLayoutRZ2380, 0, 1, 1, kVersion, CreateRZ2380Data, ZorvekNtLocationCallback,
                          kDdmPlatformNt);
    RegisterLayoutDrivers(catalogue::kLayoutRZ3150, 0, 2, 2, kVersion, CreateRZ3150Data, ZorvekNtLocationCallback,
                          kDdmPlatformNt);
    RegisterLayoutDrivers(catalogue::kLayoutRZ2410, 0, 2, 1, kVersion, CreateRZ2410Data, ZorvekNtLocationCallback,
                          kDdmPlatformNt);
  });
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
