/*
 * Converts the settings of one Windows NT driver layout between stored bytes and numbered items,
 * and finds, loads and saves the data blocks behind them. A table row names either a plain storage
 * code, perhaps with value pairs, or a callback for a field that depends on other items. Such
 * callbacks look up the model (item 256) or the orientation (item 7), and on a read many add
 * companion items that the matching write needs back. Rows therefore stand behind the items their
 * callbacks read. VeldNtLocationCallback says where blocks 1 to 5 live, and two readers handle the
 * halftone record and the font substitution table.
 */
#include "settingslib/layouts/winnt/veld_nt_layout.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/ntmisc_drivers.h"
#include "settingslib/ddm/callbacks/ddm_callback_util.h"
#include "settingslib/ddm/callbacks/ddm_paper_forms.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/ddm_fonts.h"
#include "settingslib/ddm/locations/ddm_location_util.h"

namespace ddm::layouts {
namespace {

// Code 5 of an integer item: one unsigned byte.
constexpr LONG kStByte = kStAnsi;

// The trailing arguments go on to Desc unchanged: nothing for a plain field, a pair array for a
// mapped one, or a callback with storage kStCallback. The -1 stands where block rows give their
// block number.
template <class... More>
constexpr DdmItemDescriptor Pub(DWORD id, LONG position, LONG size, LONG storage, const More&... more) {
  return Desc(kDdmLocPublic, -1, id, kDdmClassInt, position, size, storage, more...);
}
constexpr DdmItemDescriptor PubText(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocPublic, -1, id, kDdmClassText, position, size, storage);
}
template <class... More>
constexpr DdmItemDescriptor Prv(DWORD id, LONG position, LONG size, LONG storage, const More&... more) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassInt, position, size, storage, more...);
}
template <class... More>
constexpr DdmItemDescriptor PrvText(DWORD id, LONG position, LONG size, LONG storage, const More&... more) {
  return Desc(kDdmLocPrivate, -1, id, kDdmClassText, position, size, storage, more...);
}
// Same shape as Pub and Prv for the third data area, which starts with the model word of
// kSignature.
template <class... More>
constexpr DdmItemDescriptor Ext(DWORD id, LONG position, LONG size, LONG storage, const More&... more) {
  return Desc(kDdmLocExtra, -1, id, kDdmClassInt, position, size, storage, more...);
}
constexpr DdmItemDescriptor ExtText(DWORD id, LONG position, LONG size, LONG storage) {
  return Desc(kDdmLocExtra, -1, id, kDdmClassText, position, size, storage);
}
// Bit n of the 32-bit private word at the position.
constexpr DdmItemDescriptor Bit(DWORD id, LONG position, int bit) {
  // The size is 4 for any bit, since the position names the whole 32-bit word and the storage code
  // picks the bit.
  return Desc(kDdmLocPrivate, -1, id, kDdmClassInt, position, 4, kStDwordBit0 + bit);
}
// An odd-id margin record of four 16-bit values.
constexpr DdmItemDescriptor Quad(DWORD id, LONG position) {
  // The stored side is 8 bytes, but the item side is four 32-bit values, so VeldNtQuadRecordItem
  // asks for 16 bytes there.
  return Desc(kDdmLocPrivate, -1, id, kDdmClassQuad, position, 8, kStCallback, VeldNtQuadRecordItem);
}

// Stored codes of item 304 against the paper codes of kPaperNames: stored 10 is 257 and stored 16
// is 88.
constexpr DdmValuePair kM1[] = {{0, 0},    {2, 8},  {1, 9},  {3, 11}, {15, 70}, {4, 12}, {5, 13},  {16, 88},
                                {10, 257}, {7, 17}, {6, 1},  {9, 14}, {8, 5},   {17, 6}, {18, 263}};
constexpr DdmValuePair kM2[] = {{0, 1}, {2, 2}, {1, 3}};
// Stored 0 is item value 1 and stored 3 is item value 2; from 4 on both sides agree. Stored 1 and
// 2 and item value 3 have no pair.
constexpr DdmValuePair kM3[] = {{0, 1},  {3, 2},   {4, 4},   {5, 5},   {6, 6},   {7, 7},  {8, 8},  {9, 9},  {10, 10},
                                {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15}, {16, 16}, {17, 17}, {18, 18}};
constexpr DdmValuePair kM4[] = {{0, 0}, {3, 1}};
constexpr DdmValuePair kM5[] = {{0, 256}, {1, 72}, {2, 32}};
// An inverted switch: a stored 0 means the item is on.
constexpr DdmValuePair kM6[] = {{0, 1}, {1, 0}};
constexpr DdmValuePair kM7[] = {{1, 0}, {2, 1}};
// Neither side follows the other's order: stored 2 is item value 0, while stored 0 is item value
// 1.
constexpr DdmValuePair kM8[] = {{0, 1}, {1, 2}, {2, 0}, {3, 3}, {4, 4}};
// Fax drivers keep item 308 as the plain byte.
constexpr DdmValuePair kFax308[] = {{0, 0}};

// Serves both as the first row and as the signature of the two tables. Item 256 is the model
// number that many callbacks look up, so it has to be in the list before they run.
constexpr DdmItemDescriptor kSignature = Desc(kDdmLocExtra, -1, 256, kDdmClassInt, 0, 2, kStUInt16);

// The order of the rows matters. Item 19 stands before item 8, item 7 before items 16 and the
// margin records, item 264 before item 17, item 13 before item 307, item 321 before item 322, and
// item 1281 before item 1293, because the later callback uses what the earlier row supplies.
constexpr LayoutRow kPrintRows[] = {
    {kSignature},
    {Pub(7, 44, 2, kStInt16)},
    {PubText(19, 70, 32, kStAnsi)},
    {Pub(8, 46, 2, kStCallback, VeldNtPaperSizeItem)},
    {Pub(9, 48, 2, kStInt16)},
    {Pub(10, 50, 2, kStInt16)},
    {Pub(11, 52, 2, kStInt16)},
    {Pub(12, 54, 2, kStInt16)},
    {Pub(13, 56, 2, kStCallback, VeldNtPaperSourceItem)},
    {Pub(20, 58, 2, kStCallback, VeldNtPrintQualityItem)},
    {Pub(16, 62, 2, kStCallback, VeldNtDuplexItem)},
    {Pub(21, 64, 2, kStInt16)},
    {Prv(264, 112, 4, kStCallback, VeldNtItem264)},
    {Pub(17, 66, 2, kStCallback, VeldNtTrueTypeOptionItem)},
    {Pub(18, 68, 2, kStInt16)},
    {Pub(22, 124, 4, kStInt32)},
    {Pub(23, 128, 4, kStInt32)},
    {Pub(24, 132, 4, kStInt32)},
    {Pub(25, 136, 4, kStInt32)},
    {Bit(411, 4, 5)},
    {Bit(257, 112, 0)},
    {Bit(258, 112, 1)},
    {Bit(259, 112, 2)},
    {Bit(260, 112, 3)},
    {Bit(261, 112, 4)},
    {Bit(262, 112, 5)},
    {Bit(263, 112, 6)},
    {Bit(265, 112, 8)},
    {Bit(266, 112, 9)},
    {Bit(268, 112, 11)},
    {Prv(269, 112, 4, kStCallback, VeldNtItem269)},
    {Bit(270, 112, 13)},
    {Bit(271, 112, 14)},
    {Bit(272, 112, 15)},
    {Bit(273, 112, 16)},
    {Prv(274, 112, 4, kStCallback, VeldNtItem274)},
    {Bit(275, 112, 18)},
    {Bit(276, 112, 19)},
    {Bit(277, 112, 20)},
    {Bit(278, 112, 21)},
    {Bit(279, 112, 22)},
    {Bit(280, 112, 23)},
    {Bit(281, 112, 24)},
    {Bit(282, 112, 25)},
    {Bit(283, 112, 26)},
    {Bit(284, 112, 27)},
    {Bit(285, 112, 28)},
    {Bit(286, 112, 29)},
    {Bit(287, 112, 30)},
    {Prv(304, 116, 2, kStUInt16, kM1)},
    {Prv(306, 118, 1, kStByte, kM2)},
    {Prv(307, 120, 1, kStCallback, VeldNtItem307)},
    {Prv(391, 121, 1, kStByte)},
    {Prv(308, 122, 1, kStByte, kM3)},
    {Prv(394, 123, 1, kStByte)},
    {Prv(309, 124, 1, kStByte, kM4)},
    {Prv(392, 125, 1, kStByte)},
    {Prv(310, 126, 2, kStCallback, VeldNtItem310)},
    {Prv(312, 128, 1, kStCallback, VeldNtItem312)},
    {Prv(393, 129, 1, kStByte)},
    {Prv(410, 130, 2, kStUInt16)},
    {Prv(395, 132, 2, kStUInt16)},
    {Prv(314, 134, 2, kStUInt16)},
    {Prv(315, 136, 2, kStUInt16)},
    {Prv(316, 138, 2, kStUInt16)},
    {Prv(317, 140, 1, kStCallback, VeldNtItem317)},
    {Prv(318, 141, 1, kStByte)},
    {Prv(319, 142, 1, kStByte)},
    {Prv(388, 143, 1, kStByte)},
    {Prv(321, 180, 2, kStCallback, VeldNtItem321)},
    {Prv(389, 160, 1, kStByte)},
    {PrvText(322, 162, 18, kStCallback, VeldNtItem322)},
    {PrvText(324, 326, 41, kStAnsi)},
    {PrvText(325, 367, 211, kStAnsi)},
    {PrvText(326, 578, 31, kStAnsi)},
    {PrvText(327, 609, 31, kStAnsi)},
    {Prv(328, 640, 2, kStUInt16)},
    {Prv(329, 642, 2, kStUInt16)},
    {Prv(330, 644, 2, kStUInt16)},
    {Prv(331, 646, 2, kStUInt16)},
    {Prv(332, 648, 2, kStUInt16, kM5)},
    {Prv(333, 650, 2, kStUInt16)},
    {Prv(334, 652, 2, kStCallback, VeldNtFlagged12BitItem)},
    {Prv(336, 704, 4, kStInt32)},
    {Desc(kDdmLocPrivate, -1, 305, kDdmClassPair, 708, 4, kStPair16)},
    {Quad(337, 716)},
    {Bit(338, 712, 0)},
    {Quad(339, 724)},
    {Bit(340, 712, 1)},
    {Quad(341, 732)},
    {Bit(342, 712, 2)},
    {Quad(343, 740)},
    {Bit(344, 712, 3)},
    {Quad(345, 748)},
    {Bit(346, 712, 4)},
    {Quad(347, 756)},
    {Bit(348, 712, 5)},
    {Quad(349, 764)},
    {Bit(350, 712, 6)},
    {Quad(351, 772)},
    {Bit(352, 712, 7)},
    {Quad(353, 780)},
    {Bit(354, 712, 8)},
    {Quad(355, 788)},
    {Bit(356, 712, 9)},
    {Quad(357, 796)},
    {Bit(358, 712, 10)},
    {Quad(359, 804)},
    {Bit(360, 712, 11)},
    {Quad(361, 812)},
    {Bit(362, 712, 12)},
    {Quad(363, 820)},
    {Bit(364, 712, 13)},
    {Quad(365, 828)},
    {Bit(366, 712, 14)},
    {Quad(367, 836)},
    {Bit(368, 712, 15)},
    {Quad(369, 844)},
    {Bit(370, 712, 16)},
    {Quad(371, 852)},
    {Bit(372, 712, 17)},
    {Quad(373, 860)},
    {Bit(374, 712, 18)},
    {Quad(375, 868)},
    {Bit(376, 712, 19)},
    {Quad(377, 876)},
    {Bit(378, 712, 20)},
    {Quad(379, 884)},
    {Bit(380, 712, 21)},
    {Quad(381, 892)},
    {Bit(382, 712, 22)},
    {Prv(383, 956, 1, kStByte)},
    {Prv(384, 957, 1, kStUInt8)},
    {Prv(385, 958, 2, kStCallback, VeldNtFlagged12BitItem)},
    {Ext(1280, 12, 2, kStCallback, VeldNtItem1280)},
    {Ext(1025, 14, 2, kStUInt16)},
    {Ext(1026, 16, 2, kStUInt16)},
    {Ext(1027, 20, 2, kStUInt16)},
    {Ext(1028, 22, 2, kStUInt16)},
    {Ext(1029, 24, 2, kStUInt16)},
    {Ext(1284, 26, 2, kStUInt16, kM6)},
    {Ext(1281, 28, 2, kStCallback, VeldNtItem1281)},
    {Ext(1285, 30, 2, kStUInt16, kM6)},
    {Ext(1286, 32, 2, kStUInt16, kM6)},
    {Ext(1287, 34, 2, kStUInt16, kM6)},
    {Ext(1288, 36, 2, kStCallback, VeldNtItem1288)},
    {Ext(1289, 38, 2, kStUInt16, kM6)},
    {Ext(1024, 40, 2, kStUInt16, kM6)},
    {ExtText(1298, 42, 6, kStAnsi)},
    {Ext(1299, 48, 2, kStUInt16, kM7)},
    {ExtText(1296, 50, 6, kStAnsi)},
    {Ext(1297, 56, 2, kStUInt16, kM7)},
    {Ext(1300, 58, 2, kStUInt16, kM7)},
    {Ext(1290, 60, 2, kStUInt16, kM6)},
    {Ext(1295, 62, 2, kStUInt16, kM6)},
    {Ext(1294, 64, 2, kStUInt16, kM6)},
    {Ext(1291, 66, 2, kStUInt16, kM6)},
    {Ext(1292, 68, 2, kStUInt16, kM6)},
    {Ext(1030, 70, 2, kStUInt16, kM8)},
    {ExtText(1031, 72, 50, kStWide)},
    {Ext(768, 122, 2, kStUInt16)},
    {Ext(769, 124, 2, kStCallback, CopyWord16Item)},
    {Ext(770, 134, 2, kStCallback, CopyWord16Item)},
    {Ext(772, 126, 2, kStCallback, CopyWord16Item)},
    {Ext(773, 136, 2, kStCallback, CopyWord16Item)},
    {Ext(775, 128, 2, kStCallback, CopyWord16Item)},
    {Ext(776, 138, 2, kStCallback, CopyWord16Item)},
    {Ext(778, 130, 2, kStCallback, CopyWord16Item)},
    {Ext(779, 140, 2, kStCallback, CopyWord16Item)},
    {Ext(781, 132, 2, kStCallback, CopyWord16Item)},
    {Ext(782, 142, 2, kStCallback, CopyWord16Item)},
    {Ext(1032, 144, 2, kStUInt16)},
    {Ext(1293, 146, 2, kStCallback, VeldNtItem1293)},
    {Ext(1033, 148, 2, kStUInt16, kM6)},
    {Ext(1034, 150, 2, kStUInt16, kM6)},
    {Ext(1035, 152, 2, kStUInt16, kM6)},
    {Desc(kDdmLocBlock, 3, 1539, kDdmClassBlock, 0, -1, kStCallback, VeldNtFontSubstBlockItem)},
    {Desc(kDdmLocBlock, 4, 28672, kDdmClassInt, 0, 4, kStInt32)},
    {Desc(kDdmLocBlock, 5, 28673, kDdmClassBlock, 0, 132, kStUInt8)},
};

// Blocks 1 and 2 are registry texts named by VeldNtLocationCallback. Their size of -1 goes with
// callbacks that work out the length from the text itself.
constexpr LayoutRow kFaxRows[] = {
    {Prv(308, 122, 1, kStByte, kFax308)},
    {Desc(kDdmLocBlock, 1, 1536, kDdmClassText, 0, -1, kStCallback, AnsiTextItem)},
    {Desc(kDdmLocBlock, 2, kDdmIdVersionText, kDdmClassText, 0, -1, kStCallback, WriteOnlyTextItem)},
};

}  // namespace

const LayoutTable kVeldNtPrintTable{PackedRows<kPrintRows>(), &kSignature, false, nullptr};
// The last member links the print table, so the fax table lists just the rows in which it differs
// or adds something.
const LayoutTable kVeldNtFaxTable{PackedRows<kFaxRows>(), &kSignature, false, &kVeldNtPrintTable};

}  // namespace ddm::layouts

using namespace ddm::layouts;
using ddmcb::ItemInt;

namespace {

// Paper codes and the form names they stand for, searched in this order.
struct PaperName {
  // The item value, which for 257 to 263 is the driver's own number and not a Windows paper code.
  LONG code;
  // Kept as UTF-16. A read converts it to ANSI to compare it with item 19, and a write compares it
  // with the spooler's form names directly.
  const char16_t* form;
};
constexpr PaperName kPaperNames[] = {
    {8, u"A3"},           {9, u"A4"},           {11, u"A5"},          {70, u"A6"},
    {12, u"B4 (JIS)"},    {13, u"B5 (JIS)"},    {88, u"B6 (JIS)"},    {257, u"はがき"},
    {17, u"Tabloid"},     {1, u"Letter"},       {14, u"Folio"},       {5, u"Legal"},
    {6, u"Statement"},    {20, u"封筒 COM10"},  {27, u"封筒 DL"},     {28, u"封筒 C5"},
    {37, u"封筒 Monarch"}, {263, u"長尺紙"},     {258, u"ﾕｰｻﾞ定義用紙1"}, {259, u"ﾕｰｻﾞ定義用紙2"},
    {260, u"ﾕｰｻﾞ定義用紙3"}, {261, u"ﾕｰｻﾞ定義用紙4"}, {262, u"ﾕｰｻﾞ定義用紙5"},
};

// Most codes are the same on both sides. Stored 43, the Windows code for a Japanese postcard,
// becomes 257, and stored 3, Tabloid, becomes 17.
constexpr DdmValuePair kPaperSizePairs[] = {{8, 8},   {9, 9}, {11, 11}, {12, 12}, {13, 13}, {43, 257},
                                            {3, 17},  {1, 1}, {14, 14}, {5, 5},   {6, 6}};

// Several stored codes share one item value: 256, 257 and 258 all read as 14. Going back therefore
// needs the model and item 1283, which is the work of SourceToStored.
constexpr DdmValuePair kPaperSourcePairs[] = {
    {7, 7},     {4, 4},     {256, 14},  {257, 14},  {258, 14}, {259, 1},   {260, 1},
    {261, 266}, {262, 257}, {263, 258}, {264, 259}, {265, 3},  {266, 3},   {267, 3},
    {268, 267}, {269, 2},   {270, 2},   {271, 2},   {272, 4},  {273, 262}, {15, -1}};

// Stored source byte to paper-source value: 0 to 3 as listed, then n to n + 254.
constexpr DdmValuePair kSourceBytePairs[] = {
    {0, 7},     {1, 4},     {2, 256},   {3, 257},   {4, 258},   {5, 259},   {6, 260},
    {7, 261},   {8, 262},   {9, 263},   {10, 264},  {11, 265},  {12, 266},  {13, 267},
    {14, 268},  {15, 269},  {16, 270},  {17, 271},  {18, 272},  {19, 273}};

// Converts in place: direction 0 goes from stored to item, 1 from item to stored. False means the
// value has no pair, and callers then fail or try another way.
template <size_t N>
bool Map(int direction, const DdmValuePair (&pairs)[N], LONG* value) {
  return MapItemValue(direction, pairs, static_cast<LONG>(N), value) == 1;
}

bool In(LONG v, std::initializer_list<LONG> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// An integer item callback's checked view of its stored field and item.
struct IntAccess {
  BYTE* stored;
  LONG* item;
  // False when the stored field or the item value is too small for the access. Callbacks test it
  // before they touch either pointer.
  bool ok;
  IntAccess(BYTE* s, void* v, size_t storedBytes)
      : stored(s), item(static_cast<LONG*>(v)), ok(Fits(s, storedBytes, v, 4)) {}
};

// DEVMODE shorts can be negative, as the named print qualities are, so 0xFFFF has to read as -1
// and not as 65535.
LONG Signed16(const BYTE* p) { return static_cast<SHORT>(Get16(p)); }

// The paper-source value of a stored DEVMODE source code.
bool SourceToItem(LONG stored, LONG* item) {
  *item = stored;
  // The item has been overwritten by now even when no pair is found, so the return value must be
  // checked.
  return Map(0, kPaperSourcePairs, item);
}

// The stored source code of a paper-source item, by model (256) and flag (1283).
bool SourceToStored(const DdmItemList* list, LONG item, LONG* stored) {
  // Both items must be in the list, even for paper sources whose code depends on neither of them.
  LONG model = 0, c = 0;
  if (!ItemInt(list, 256, &model) || !ItemInt(list, 1283, &c)) return false;
  // Each code chosen here reads back to the same item through kPaperSourcePairs. Item value 2 on
  // model 5 with item 1283 at 1 becomes 270, and 270 reads as 2; with item 1283 at 0 it becomes
  // 269, which also reads as 2.
  switch (item) {
    case 1:
      *stored = In(model, {13, 16, 17, 18, 22, 23}) ? 260 : 259;
      return true;
    case 2:
      *stored = In(model, {13, 16, 17}) ? 271 : c == 0 ? 269 : 270;
      return true;
    case 3:
      *stored = In(model, {13, 16, 17, 18, 22, 23}) ? 267 : c == 0 ? 265 : 266;
      return true;
    case 4:
      *stored = model == 17 ? 272 : 4;
      return true;
    case 14:
      // Models 13 and 16 choose between 257 and 258 by item 1283. The other models have one code
      // each, whatever that item says.
      if (In(model, {13, 16})) *stored = c == 0 ? 257 : 258;
      else *stored = In(model, {17, 18, 22, 23}) ? 257 : 256;
      return true;
    default:
      *stored = item;
      // The values left over have a single stored code each, so the pair table can be used
      // backwards: 266 becomes 261. A value without a pair fails.
      return Map(1, kPaperSourcePairs, stored);
  }
}

// Changes an item that is already in the list and fails when it is absent, the opposite of
// AddIntIfAbsent, which leaves a present item alone.
bool SetExistingInt(DdmItemList* list, DWORD id, LONG value) {
  return FindItemValue(list, id) && SetInt(list, id, value);
}

}  // namespace

// Standard papers go through kPaperSizePairs and the rest by form name, since a form's number
// depends on the printer's own list. Operations other than read and write return 1 and change
// nothing.
int VeldNtPaperSizeItem(const char* printerName, DdmItemList* list, int operation, DWORD, BYTE* stored, int,
                        void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 2);
  if (!a.ok) return 0;
  if (operation == kCbRead) {
    LONG v = Signed16(a.stored);
    if (Map(0, kPaperSizePairs, &v)) {
      *a.item = v;
      return 1;
    }
    // The stored number means nothing without the printer's form list, so the form name in item 19
    // decides. A stored 120 with the form name A4 gives item value 9, which a later write stores
    // as plain 9.
    std::string form;
    if (!ddmcb::ItemText(list, 19, &form)) return 0;
    for (const PaperName& p : kPaperNames)
      if (ddm::Ansi(p.form) == form) {
        *a.item = p.code;
        return 1;
      }
    return 0;
  }
  LONG v = *a.item;
  if (Map(1, kPaperSizePairs, &v)) {
    Put16(a.stored, static_cast<WORD>(v));
    return 1;
  }
  // The search starts again from the item value, because v was handed to Map for conversion.
  const auto row = std::find_if(std::begin(kPaperNames), std::end(kPaperNames),
                                [&](const PaperName& p) { return p.code == *a.item; });
  if (row == std::end(kPaperNames)) return 0;
  std::vector<std::u16string> forms;
  // The forms are those of the target printer, so the same item can be stored as different numbers
  // on different printers.
  if (!ddmcb::SpoolerFormNames(printerName, 0, &forms)) return 0;
  const auto form = std::find(forms.begin(), forms.end(), std::u16string(row->form));
  if (form == forms.end()) return 0;
  // Form numbers count from 1: the form at index 0 is stored as 1.
  Put16(a.stored, static_cast<WORD>(form - forms.begin() + 1));
  return 1;
}

// Reading needs the pair table alone. Writing also needs items 256 and 1283, since one item value
// can stand for several stored codes.
int VeldNtPaperSourceItem(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 2);
  if (!a.ok) return 0;
  LONG v = 0;
  if (operation == kCbRead) {
    if (!SourceToItem(Signed16(a.stored), &v)) return 0;
    *a.item = v;
    return 1;
  }
  if (!SourceToStored(list, *a.item, &v)) return 0;
  Put16(a.stored, static_cast<WORD>(v));
  return 1;
}

int VeldNtPrintQualityItem(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 2);
  if (!a.ok) return 0;
  if (operation == kCbRead) {
    *a.item = Signed16(a.stored);
    // The value is also kept as item 390, unless the list already holds one.
    AddIntIfAbsent(list, 390, *a.item);
  } else {
    Put16(a.stored, static_cast<WORD>(*a.item));
  }
  return 1;
}

// Exchanges the two duplex directions when the orientation is portrait (1): stored 2 reads as 3,
// and 3 is written as 2. Other orientations pass the value through. The same swap serves both
// directions because doing it twice gives the value back, provided item 7 is the same at both
// times.
int VeldNtDuplexItem(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 2);
  LONG orientation = 0;
  if (!a.ok || !ItemInt(list, 7, &orientation)) return 0;
  auto swap = [&](LONG v) { return orientation != 1 ? v : v == 2 ? 3 : v == 3 ? 2 : v; };
  if (operation == kCbRead) *a.item = swap(Signed16(a.stored));
  else Put16(a.stored, static_cast<WORD>(swap(*a.item)));
  return 1;
}

// Works on bit 7 of the first byte of the word at 112, the bit left out between items 263 and 265.
// A write keeps the other seven bits, which belong to items 257 to 263; any value but 1 clears the
// bit.
int VeldNtItem264(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 1);
  if (!a.ok) return 0;
  if (operation == kCbRead) *a.item = (a.stored[0] & 0x80) ? 1 : 3;
  else a.stored[0] = static_cast<BYTE>(*a.item == 1 ? a.stored[0] | 0x80 : a.stored[0] & ~0x80);
  return 1;
}

int VeldNtTrueTypeOptionItem(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 2);
  if (!a.ok) return 0;
  if (operation == kCbRead) {
    // The item is derived from item 264 and not from the stored field, whose content plays no part
    // in a read.
    LONG output = 0;
    if (!ItemInt(list, 264, &output)) return 0;
    *a.item = output == 3 ? 3 : 1;
  } else {
    // A write stores 3 whatever the item says.
    Put16(a.stored, 3);
  }
  return 1;
}

namespace {

// A bit of the 32-bit word at the field as two item values; a write sets it for item `setFor`.
int WordBitItem(int operation, BYTE* stored, void* value, int bit, LONG whenSet, LONG whenClear, LONG setFor) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 4);
  if (!a.ok) return 0;
  const DWORD mask = 1u << bit;
  // The word is read for a write too, because the neighbouring bits belong to other items and have
  // to survive.
  DWORD word = Get32(a.stored);
  if (operation == kCbRead) {
    *a.item = (word & mask) ? whenSet : whenClear;
    return 1;
  }
  // Any item value other than setFor clears the bit; there is no range check.
  word = *a.item == setFor ? (word | mask) : (word & ~mask);
  Put32(a.stored, word);
  return 1;
}

}  // namespace

int VeldNtItem269(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  // Bit 12 set reads as 2 and clear as 1; writing 2 sets it.
  return WordBitItem(operation, stored, value, 12, 2, 1, 2);
}

int VeldNtItem274(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  // Inverted: bit 17 set reads as 0 and clear as 1, so writing 0 is what sets it.
  return WordBitItem(operation, stored, value, 17, 0, 1, 0);
}

// Goes through two tables. Stored byte 6 is source code 260, which is item value 1. Writing 1 on
// model 13 leads back over 260 to byte 6, but on model 5 over 259 to byte 5.
int VeldNtItem307(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 1);
  if (!a.ok) return 0;
  LONG v = 0;
  if (operation == kCbRead) {
    v = a.stored[0];
    if (!Map(0, kSourceBytePairs, &v) || !SourceToItem(v, &v)) return 0;
    *a.item = v;
    // This source replaces the one item 13 took from the public field. The read fails if item 13
    // is not in the list yet.
    return SetExistingInt(list, 13, v) ? 1 : 0;
  }
  if (!SourceToStored(list, *a.item, &v)) return 0;
  v = static_cast<SHORT>(v);
  // The byte table covers 7, 4 and 256 to 273. Source code 15, which item value -1 leads to, has
  // no byte and fails here.
  if (!Map(1, kSourceBytePairs, &v)) return 0;
  a.stored[0] = static_cast<BYTE>(v);
  return 1;
}

// One stored number holds two items, 310 and 311: 0 is (0, 0), 1 is (1, 0) and 2 is (1, 1).
int VeldNtItem310(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 2);
  if (!a.ok) return 0;
  if (operation == kCbRead) {
    const LONG s = Get16(a.stored);
    if (s < 0 || s > 2) return 0;
    *a.item = s == 0 ? 0 : 1;
    // Without this companion a later write could not tell stored 1 from stored 2, and it fails
    // when item 311 is missing.
    AddIntIfAbsent(list, 311, s == 2 ? 1 : 0);
    return 1;
  }
  LONG companion = 0;
  if (!ItemInt(list, 311, &companion)) return 0;
  // Item 311 counts only while item 310 is 1; any other value of item 310 is stored as 0.
  Put16(a.stored, *a.item != 1 ? 0 : companion == 1 ? 2 : 1);
  return 1;
}

int VeldNtItem312(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  // Stored byte n is (312, 313) = kPairs[n].
  static constexpr LONG kPairs[][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {2, 3}};
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 1);
  if (!a.ok) return 0;
  if (operation == kCbRead) {
    const BYTE s = a.stored[0];
    // Stored bytes from 7 up have no pair; the test also keeps the index inside the array.
    if (s >= std::size(kPairs)) return 0;
    *a.item = kPairs[s][0];
    AddIntIfAbsent(list, 313, kPairs[s][1]);
    return 1;
  }
  LONG companion = 0;
  if (!ItemInt(list, 313, &companion)) return 0;
  // With item 312 at 0 the companion is ignored and byte 0 is stored. Otherwise both must match:
  // (2, 2) is byte 5, while (1, 2) matches nothing and fails.
  for (size_t n = 0; n < std::size(kPairs); ++n)
    if (kPairs[n][0] == *a.item && (*a.item == 0 || kPairs[n][1] == companion)) {
      a.stored[0] = static_cast<BYTE>(n);
      return 1;
    }
  return 0;
}

int VeldNtItem317(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  // Stored 2 and 6 both read as 2, which is why the write table has no pair for 2 and the model
  // decides instead.
  static constexpr DdmValuePair kRead[] = {{0, 0}, {1, 1}, {2, 2}, {6, 2}, {3, 32767}, {5, 256}};
  static constexpr DdmValuePair kWrite[] = {{0, 0}, {1, 1}, {5, 256}, {3, 32767}};
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 1);
  if (!a.ok) return 0;
  LONG v = operation == kCbRead ? a.stored[0] : *a.item;
  if (operation == kCbRead) {
    if (!Map(0, kRead, &v)) return 0;
    *a.item = v;
    return 1;
  }
  if (v == 2) {
    LONG model = 0;
    if (!ItemInt(list, 256, &model)) return 0;
    // Item value 2 goes back as 6 on the models listed and as 2 on the rest; both bytes are
    // accepted by a read on any model.
    v = In(model, {17, 18, 19, 20, 22, 23}) ? 6 : 2;
  } else if (!Map(1, kWrite, &v)) {
    return 0;
  }
  a.stored[0] = static_cast<BYTE>(v);
  return 1;
}

// Stored 0 is (321, 323) = (0, 0), 1 is (1, 0) and 2 is (0, 1).
int VeldNtItem321(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 2);
  if (!a.ok) return 0;
  if (operation == kCbRead) {
    const LONG s = Get16(a.stored);
    if (s > 2) return 0;
    *a.item = s == 1 ? 1 : 0;
    AddIntIfAbsent(list, 323, s == 2 ? 1 : 0);
    return 1;
  }
  LONG companion = 0;
  if (!ItemInt(list, 323, &companion)) return 0;
  // Item 321 wins: when it is 1 the companion is not looked at, so (1, 1) is stored as 1.
  Put16(a.stored, *a.item == 1 ? 1 : companion == 1 ? 2 : 0);
  return 1;
}

int VeldNtItem322(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  // The field holds 8 wide characters and a zero, 18 bytes in all. As ANSI text a character may
  // take two bytes, so the item needs 8 * 2 + 1 = 17.
  constexpr size_t kFieldChars = 9, kItemBytes = 17, kStoredChars = 8;
  if (operation == kCbItemSize) return static_cast<int>(kItemBytes);
  if (operation != kCbRead && operation != kCbWrite) return 1;
  // Checked after the size question, which is answered without either pointer.
  if (!stored || !value || DdmStoredRoom(stored) < 2 * kFieldChars || DdmValueRoom(value) == 0) return 0;
  if (operation == kCbRead) {
    BYTE text[kItemBytes] = {};
    ddmcb::PutAnsiField(text, kItemBytes, ddmcb::WideField(stored, kFieldChars), kItemBytes - 1);
    const std::string ansi = ddmcb::AnsiField(text, kItemBytes);
    // Leaves one byte for the zero. A short item buffer gets a cut text, while item 320 below
    // receives the whole one.
    const size_t n = std::min(ansi.size(), DdmValueRoom(value) - 1);
    std::memcpy(value, ansi.data(), n);
    static_cast<char*>(value)[n] = 0;
    ddmcb::AddTextIfAbsent(list, 320, ansi);
    return 1;
  }
  // The text may fill its buffer without a closing zero, so the search for its end is bounded by
  // the room.
  std::string text(static_cast<const char*>(value), strnlen(static_cast<const char*>(value), DdmValueRoom(value)));
  LONG mode = 0;
  if (!ItemInt(list, 321, &mode)) return 0;
  // With item 321 at 1, or with an empty text, the name comes from item 320 instead, and the write
  // fails if that item is absent.
  if ((mode == 1 || text.empty()) && !ddmcb::ItemText(list, 320, &text)) return 0;
  ddmcb::PutWideField(stored, kFieldChars, text, kStoredChars);
  return 1;
}

// Splits a 16-bit word: bit 14 is the item itself and the low 12 bits go to a companion item. The
// word 0x4123 reads as 1 with companion 0x123, which is 291.
int VeldNtFlagged12BitItem(const char*, DdmItemList* list, int operation, DWORD accessId, BYTE* stored, int,
                           void* value) {
  // The companion is found from the item number, so another row using this callback would need its
  // own branch here; unknown items fail.
  DWORD companionId = 0;
  if (SameId(accessId, 334)) companionId = 335;
  else if (SameId(accessId, 385)) companionId = 386;
  else return 0;
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 2);
  if (!a.ok) return 0;
  const WORD word = Get16(a.stored);
  if (operation == kCbRead) {
    *a.item = (word >> 14) & 1;
    AddIntIfAbsent(list, companionId, word & 0x0FFF);
    return 1;
  }
  LONG companion = 0;
  // Values other than 0 and 1 are refused here rather than treated as off.
  if (!ItemInt(list, companionId, &companion) || (*a.item != 0 && *a.item != 1)) return 0;
  Put16(a.stored, static_cast<WORD>(*a.item == 1 ? companion | 0x4000 : companion));
  return 1;
}

namespace {

// cm to inch and back, to whole units after rounding at three decimals.
LONG Convert(WORD v, double factor) {
  // Adding a half before the fraction is dropped rounds to the nearest unit: stored 254 gives 100,
  // and 100 gives 254. The way back is not always exact, as stored 100 gives 39 and 39 gives 99.
  const double x = v * factor + 0.5;
  return static_cast<LONG>(std::floor(x * 1000.0) / 1000.0);
}
LONG ToItem(WORD stored) { return Convert(stored, 0.39370078740157477); }
WORD ToStored(LONG item) {
  const double x = item * 2.54 + 0.5;
  return static_cast<WORD>(static_cast<LONG>(std::floor(x * 1000.0) / 1000.0));
}

// Item place i holds stored word kOrder[landscape][i] (word index 0..3 at byte 2 * index).
constexpr int kOrder[2][4] = {{0, 3, 2, 1}, {1, 0, 3, 2}};

}  // namespace

// Turns four stored words into item order and back, converting the unit on the way. The order
// depends on the orientation in item 7, which must be in the list.
int VeldNtQuadRecordItem(const char*, DdmItemList* list, int operation, DWORD accessId, BYTE* stored, int,
                         void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  const DWORD id = accessId & 0xFFFF;
  // Records have the odd numbers 337 to 381. The even number behind each is its switch in the word
  // at 712, which the write below relies on.
  if (id < 337 || id > 381 || id % 2 == 0) return 0;
  LONG orientation = 0;
  if (!Fits(stored, 8, value, 16) || !ItemInt(list, 7, &orientation)) return 0;
  // For stored words a, b, c, d the items are a, d, c, b, or in landscape (2) b, a, d, c.
  const int* order = kOrder[orientation == 2 ? 1 : 0];
  auto* item = static_cast<LONG*>(value);
  if (operation == kCbRead) {
    for (int i = 0; i < 4; ++i) item[i] = ToItem(Get16(stored + 2 * order[i]));
    return 1;
  }
  WORD words[4];
  // The same order array is used on the left side here, which undoes the placement of the read.
  for (int i = 0; i < 4; ++i) words[order[i]] = ToStored(item[i]);
  bool changed = false;
  // Compared in stored units after conversion, so a record whose words rounded differently also
  // counts as changed.
  for (int w = 0; w < 4; ++w) changed = changed || Get16(stored + 2 * w) != words[w];
  // A changed record switches on its companion, 338 for record 337, unless the list already has a
  // value for it. The companion's row follows directly, so its bit can pick this up.
  if (changed) AddIntIfAbsent(list, id + 1, 1);
  for (int w = 0; w < 4; ++w) Put16(stored + 2 * w, words[w]);
  return 1;
}

// Stored 4 means 5 on models above 16 and 4 on the others. Both item values are stored as 4, so a
// write needs no model.
int VeldNtItem1280(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 2);
  if (!a.ok) return 0;
  if (operation == kCbRead) {
    const LONG s = Get16(a.stored);
    if (s <= 3) {
      *a.item = s;
      return 1;
    }
    LONG model = 0;
    if (s != 4 || !ItemInt(list, 256, &model)) return 0;
    *a.item = model > 16 ? 5 : 4;
    return 1;
  }
  const LONG v = *a.item;
  if (v < 0 || v > 5) return 0;
  Put16(a.stored, static_cast<WORD>(v == 5 ? 4 : v));
  return 1;
}

namespace {

// {stored value, item 1281, item 1282, item 1283}.
struct Record1281 {
  // One stored number stands for three items at once; a write looks for the row in which all three
  // agree.
  LONG stored, item, second, third;
};
constexpr Record1281 kListA[] = {{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}};
constexpr Record1281 kListB[] = {{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 4, 0, 0}};
constexpr Record1281 kListC[] = {{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}, {3, 4, 0, 0}};
constexpr Record1281 kListD[] = {{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 4, 0, 0}, {3, 4, 0, 1}};
constexpr Record1281 kListE[] = {{0, 3, 0, 0}, {1, 4, 0, 0}, {2, 4, 0, 1}};
constexpr Record1281 kListF[] = {{0, 1, 0, 0}};
constexpr Record1281 kListG[] = {{0, 3, 0, 0}, {1, 4, 0, 0}};
constexpr Record1281 kListH[] = {{0, 4, 0, 0}, {1, 4, 1, 0}, {2, 4, 0, 1}, {3, 4, 1, 1}};
constexpr Record1281 kListI[] = {{0, 4, 0, 0}, {1, 4, 1, 0}};
constexpr Record1281 kListJ[] = {{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 2, 0, 1}, {3, 3, 0, 0}, {4, 3, 0, 1}};

// The lists differ in length, so the count travels with the pointer.
struct RecordList {
  const Record1281* records;
  size_t count;
};
template <size_t N>
constexpr RecordList L(const Record1281 (&r)[N]) {
  return {r, N};
}
// By model code 1 to 23.
constexpr RecordList kModelLists[23] = {
    L(kListA), L(kListA), L(kListB), L(kListC), L(kListD), L(kListD), L(kListE), L(kListF),
    L(kListD), L(kListD), L(kListG), L(kListF), L(kListH), L(kListD), L(kListD), L(kListH),
    L(kListI), L(kListJ), L(kListD), L(kListG), L(kListF), L(kListA), L(kListJ)};

}  // namespace

// Uses the record list of the model. On model 5, which has kListD, stored 3 reads as item value 4
// with item 1282 at 0 and item 1283 at 1, while stored 2 gives 4 with both at 0.
int VeldNtItem1281(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 2);
  LONG model = 0;
  // The range check keeps model - 1 inside the 23 entries of kModelLists.
  if (!a.ok || !ItemInt(list, 256, &model) || model < 1 || model > 23) return 0;
  const RecordList& records = kModelLists[model - 1];
  const Record1281* begin = records.records;
  const Record1281* end = begin + records.count;
  if (operation == kCbRead) {
    const LONG s = Get16(a.stored);
    const Record1281* r = std::find_if(begin, end, [&](const Record1281& x) { return x.stored == s; });
    if (r == end) return 0;
    *a.item = r->item;
    AddIntIfAbsent(list, 1282, r->second);
    AddIntIfAbsent(list, 1283, r->third);
    return 1;
  }
  LONG second = 0, third = 0;
  if (!ItemInt(list, 1282, &second) || !ItemInt(list, 1283, &third)) return 0;
  // Both records of model 17 have 0 in the third place, but reading item 1293 can set item 1283 to
  // 1. Without this line no record would match then.
  if (model == 17) third = 0;
  const Record1281* r = std::find_if(
      begin, end, [&](const Record1281& x) { return x.item == *a.item && x.second == second && x.third == third; });
  // A combination the model does not list fails and leaves the field as it was.
  if (r == end) return 0;
  Put16(a.stored, static_cast<WORD>(r->stored));
  return 1;
}

// An inverted switch that reads as 1 on some models regardless of the stored value. The stored
// word must still be 0 or 1, or the read fails before the model is looked at.
int VeldNtItem1288(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 2);
  if (!a.ok) return 0;
  LONG v = operation == kCbRead ? Get16(a.stored) : *a.item;
  if (!Map(operation == kCbRead ? 0 : 1, kM6, &v)) return 0;
  if (operation == kCbWrite) {
    Put16(a.stored, static_cast<WORD>(v));
    return 1;
  }
  LONG model = 0;
  if (!ItemInt(list, 256, &model)) return 0;
  *a.item = In(model, {1, 2, 17, 18, 19, 20, 22, 23}) ? 1 : v;
  return 1;
}

// An inverted switch with a side effect: a stored 0 reads as 1 and also sets item 1283 to 1, which
// SourceToStored and item 1281 use when writing.
int VeldNtItem1293(const char*, DdmItemList* list, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 2);
  if (!a.ok) return 0;
  const LONG s = Get16(a.stored);
  LONG v = operation == kCbRead ? s : *a.item;
  if (!Map(operation == kCbRead ? 0 : 1, kM6, &v)) return 0;
  if (operation == kCbWrite) {
    Put16(a.stored, static_cast<WORD>(v));
    return 1;
  }
  *a.item = v;
  // Item 1283 must exist already. The read of item 1281 adds it, so that row has to stay ahead of
  // this one.
  return s == 0 && !SetExistingInt(list, 1283, 1) ? 0 : 1;
}

// Copies the word without a sign: 0xFFFF reads as 65535.
int CopyWord16Item(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  if (operation != kCbRead && operation != kCbWrite) return 1;
  IntAccess a(stored, value, 2);
  if (!a.ok) return 0;
  if (operation == kCbRead) *a.item = Get16(a.stored);
  else Put16(a.stored, static_cast<WORD>(*a.item));
  return 1;
}

namespace {

// Counts a null pointer as an empty text and stops at the room when there is no zero.
size_t TextLength(const void* at, size_t room) { return at ? strnlen(static_cast<const char*>(at), room) : 0; }

// Copies the text at `from` (up to its zero within `fromRoom`) with a zero into `to` (`toRoom` bytes).
bool CopyText(void* to, size_t toRoom, const void* from, size_t fromRoom) {
  if (!to || !from || toRoom == 0) return false;
  // A text longer than the target is cut so that the zero still fits: with 5 bytes of room 4
  // characters are copied.
  const size_t n = std::min(TextLength(from, fromRoom), toRoom - 1);
  std::memmove(to, from, n);
  static_cast<char*>(to)[n] = 0;
  return true;
}

}  // namespace

// Answers the size questions as well as the transfers. The item size is measured on the stored
// text and the stored size on the item text, both with the closing zero; a null pointer gives size
// 0.
int AnsiTextItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  switch (operation) {
    case kCbItemSize:
      return stored ? static_cast<int>(TextLength(stored, DdmStoredRoom(stored)) + 1) : 0;
    case kCbStoredSize:
      return value ? static_cast<int>(TextLength(value, DdmValueRoom(value)) + 1) : 0;
    case kCbRead:
      return CopyText(value, DdmValueRoom(value), stored, stored ? DdmStoredRoom(stored) : 0) ? 1 : 0;
    case kCbWrite:
      return CopyText(stored, stored ? DdmStoredRoom(stored) : 0, value, DdmValueRoom(value)) ? 1 : 0;
    default:
      return 1;
  }
}

// Reads give an empty text whatever is stored, while writes store the item's text. The item size
// question falls to the default case, whose 1 is just the byte for the zero.
int WriteOnlyTextItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  switch (operation) {
    case kCbStoredSize:
      return value ? static_cast<int>(TextLength(value, DdmValueRoom(value)) + 1) : 0;
    case kCbRead:
      if (!value || DdmValueRoom(value) == 0) return 0;
      static_cast<char*>(value)[0] = 0;
      return 1;
    case kCbWrite:
      return CopyText(stored, stored ? DdmStoredRoom(stored) : 0, value, DdmValueRoom(value)) ? 1 : 0;
    default:
      return 1;
  }
}

// Halftone records.

namespace {

constexpr DWORD kNt4 = 514, kW2k = 516;
constexpr DWORD kLater[] = {520, 528, 544, 576};

// Systems with these codes share one default record and one gamma range.
bool IsLater(DWORD code) { return std::find(std::begin(kLater), std::end(kLater), code) != std::end(kLater); }

constexpr HalftoneInfo kDefaultNt4 = {
    2,   7,    0,    {6700, 3300, 0}, {2100, 7100, 0}, {1400, 800, 0}, {1750, 3950, 65535}, {4050, 2050, 0},
    {4400, 5200, 0}, {3127, 3290, 10000}, 12500, 12500, 12500, 1648, 267, 103, 154, 86, 129};
constexpr HalftoneInfo kDefaultLater = {
    2,   17,   0,    {6400, 3300, 0}, {3000, 6000, 0}, {1500, 600, 0}, {0, 0, 65534}, {0, 0, 0},
    {0, 0, 0},       {3127, 3290, 10000}, 10000, 10000, 10000, 2720, 1730, 1720, 1068, 320, 210};

struct GammaRange {
  LONG defaultGamma, lowest, highest;
};

// Leaves the range untouched and returns false for a code that is not listed, which in turn makes
// a conversion fail.
bool RangeOf(DWORD code, GammaRange* range) {
  if (code == kNt4) *range = {12500, 2500, 65000};
  else if (code == kW2k) *range = {10000, 3500, 65500};
  else if (IsLater(code)) *range = {10000, 100, 65500};
  else return false;
  return true;
}

}  // namespace

bool VeldNtDefaultHalftone(DWORD osCode, HalftoneInfo* record) {
  if (!record) return false;
  if (osCode == kNt4) *record = kDefaultNt4;
  else if (osCode == kW2k || IsLater(osCode)) *record = kDefaultLater;
  else return false;
  return true;
}

// Moves a gamma from one system's range to the same relative place in the other's. From code 514
// to 516, 20000 becomes about 20860: 17500 above the lowest value, times 62000 / 62500, plus 3500.
bool VeldNtRescaleGamma(LONG* gamma, DWORD fromCode, DWORD toCode) {
  GammaRange from{}, to{};
  if (!gamma || !RangeOf(fromCode, &from) || !RangeOf(toCode, &to)) return false;
  // The default maps straight to the other default. By proportion 12500 would become about 13420
  // instead of 10000, and an untouched setting would look changed.
  if (*gamma == from.defaultGamma) {
    *gamma = to.defaultGamma;
    return true;
  }
  if (from.highest <= from.lowest || to.highest <= to.lowest) return false;
  // A gamma outside the source range counts as its nearest end.
  const LONG g = std::clamp(*gamma, from.lowest, from.highest);
  const double scale = static_cast<double>(to.highest - to.lowest) / static_cast<double>(from.highest - from.lowest);
  *gamma = to.lowest + static_cast<LONG>(scale * static_cast<double>(g - from.lowest));
  return true;
}

// Carries a halftone record from one system's form to another's. The work is done on a second
// record that is copied over at the end, so a failed conversion leaves the caller's record as it
// was.
bool VeldNtConvertHalftone(HalftoneInfo* record, DWORD fromCode, DWORD toCode) {
  if (!record) return false;
  if (fromCode == toCode) return true;
  // Starts from the target system's defaults. Apart from the fields taken over below, the values
  // of the old record are given up.
  HalftoneInfo next{};
  if (!VeldNtDefaultHalftone(toCode, &next)) return false;
  next.alignmentWhite.Y = record->alignmentWhite.Y;
  next.devPelsDpi = record->devPelsDpi;
  // A pattern size above 15 is not carried to Windows NT 4.0; 7 takes its place.
  if ((fromCode & 0x27C) != 0 && toCode == kNt4 && record->patternSize > 15) {
    next.patternSize = 7;
  } else {
    next.patternSize = record->patternSize;
    if (toCode != kNt4) {
      const DWORD dpi = record->devPelsDpi;
      // For the later systems the value is limited per range: 40000 becomes 38768, 40 becomes 50,
      // and 600 stays. Zero passes unchanged, and anything outside the two ranges, such as 1200,
      // fails the conversion.
      if (dpi >= 33101 && dpi <= 40460) next.devPelsDpi = std::min<DWORD>(dpi, 38768);
      else if (dpi >= 39 && dpi <= 900) next.devPelsDpi = std::max<DWORD>(dpi, 50);
      else if (dpi != 0) return false;
    }
  }
  // The red gamma stands for all three colours; different green and blue values are not kept.
  LONG gamma = static_cast<LONG>(record->redGamma);
  if (!VeldNtRescaleGamma(&gamma, fromCode, toCode)) return false;
  next.redGamma = next.greenGamma = next.blueGamma = static_cast<DWORD>(gamma);
  *record = next;
  return true;
}

namespace {

constexpr size_t kHalftoneRecord = sizeof(HalftoneInfo);

// Fills the block with the running system's code in the first four bytes and the record behind it.
// The code lets a later save know which form the record has.
int LoadHalftoneInfo(const ddm::loc::Printer& p, DdmDataBlock* b) {
  if (ddm::loc::Held(b) < kVeldNtHalftoneBlock) return 0;
  const DWORD code = GetOsVersionCode();
  Put32(b->buffer.data(), code);
  std::vector<BYTE> value;
  const DWORD rc = p.Read("CurDevHTInfo", value);
  // A printer without the value gets the system's default record. Other errors fail, so an
  // unreadable setting is not replaced by the default.
  if (rc == ERROR_FILE_NOT_FOUND) {
    HalftoneInfo record{};
    if (!VeldNtDefaultHalftone(code, &record)) return 0;
    std::memcpy(b->buffer.data() + 4, &record, kHalftoneRecord);
    return 1;
  }
  if (rc != ERROR_SUCCESS) return 0;
  ddm::loc::CopyOut(value, 0, b->buffer.data() + 4, kHalftoneRecord);
  return 1;
}

int SaveHalftoneInfo(const ddm::loc::Printer& p, const DdmDataBlock* b) {
  if (ddm::loc::Held(b) < kVeldNtHalftoneBlock) return 0;
  // The block keeps the record as it was read; the printer gets it in the running system's form.
  HalftoneInfo record{};
  std::memcpy(&record, b->buffer.data() + 4, kHalftoneRecord);
  // When the block was read on a system with another code, the record is converted first. Without
  // a conversion nothing is written.
  if (!VeldNtConvertHalftone(&record, Get32(b->buffer.data()), GetOsVersionCode())) return 0;
  return p.Write("CurDevHTInfo", REG_BINARY, reinterpret_cast<const BYTE*>(&record), kHalftoneRecord) ? 1 : 0;
}

int LoadFontSubstTable(const ddm::loc::Printer& p, DdmDataBlock* b) {
  const size_t held = ddm::loc::Held(b);
  if (held < 4) return 0;
  // The block starts with its own full size, these four bytes included.
  Put32(b->buffer.data(), static_cast<DWORD>(held));
  // A block of just the header means that the printer has no table, which is a success and not an
  // error.
  if (held == 4) return 1;
  std::vector<BYTE> table;
  if (p.Read("TTFontSubTable", table) != ERROR_SUCCESS) return 0;
  ddm::loc::CopyOut(table, 0, b->buffer.data() + 4, held - 4);
  return 1;
}

// Writes in three steps: size 0, then the table, then its real size. A failure in between leaves
// size 0, which the reader takes as no table.
int SaveFontSubstTable(const ddm::loc::Printer& p, const std::string& printerName, const DdmDataBlock* b) {
  const size_t held = ddm::loc::Held(b);
  if (held < 4) return 0;
  // Every write counts: a table stored under a size that was not written would load cut.
  if (!p.WriteDword("TTFontSubTableSize", 0)) return 0;
  CFontSubstTable table(printerName, b->buffer.data() + 4, held - 4, true);
  size_t packedSize = 0;
  const BYTE* packed = table.Pack(&packedSize);
  // An empty table is a success, and the size stays at the 0 written above.
  if (!packed || packedSize == 0) return 1;
  if (!p.Write("TTFontSubTable", REG_BINARY, packed, packedSize)) return 0;
  return p.WriteDword("TTFontSubTableSize", static_cast<DWORD>(packedSize)) ? 1 : 0;
}

}  // namespace

// Operation 0 reports the block size, 1 loads the block and 2 saves it. The printer is opened with
// full access for a save alone, so reading works with ordinary rights.
int VeldNtHalftoneReader(int operation, DdmDataLocation* location, DdmDataBlock* block) {
  if (!location || operation < 0 || operation > 2) return 0;
  ddm::loc::Printer p(location->keyPath, operation == 2 ? PRINTER_ALL_ACCESS : PRINTER_ACCESS_USE);
  if (!p) return 0;
  if (operation == 0) {
    location->size = static_cast<int>(kVeldNtHalftoneBlock);
    return 1;
  }
  return operation == 1 ? LoadHalftoneInfo(p, block) : SaveHalftoneInfo(p, block);
}

int VeldNtFontSubstReader(int operation, DdmDataLocation* location, DdmDataBlock* block) {
  if (!location || operation < 0 || operation > 2) return 0;
  ddm::loc::Printer p(location->keyPath, operation == 2 ? PRINTER_ALL_ACCESS : PRINTER_ACCESS_USE);
  if (!p) return 0;
  if (operation == 0) {
    DWORD size = 0;
    // A missing size value counts as no table, which leaves a block of four bytes.
    if (!p.ReadDword("TTFontSubTableSize", &size)) size = 0;
    // A size past what a driver stores is not read (as its printer data's size).
    if (size > kDdmMaxStoredSize) {
      qvMFAPI_SetLastError(kDdmFatal | kDdmErrRead);
      return 0;
    }
    // The four bytes are for the header that LoadFontSubstTable writes: a table of 200 bytes needs
    // a block of 204.
    location->size = static_cast<int>(size + 4);
    return 1;
  }
  return operation == 1 ? LoadFontSubstTable(p, block) : SaveFontSubstTable(p, location->keyPath, block);
}

// Gives the place of each numbered block used in the table rows. Blocks 1 and 2 are registry
// values of the current user, block 4 is printer data, and blocks 3 and 5 go through the readers
// above.
int VeldNtLocationCallback(const char* printerName, void*, void*, DWORD, DdmDataLocation* location) {
  if (!location) return 0;
  const std::string printer = printerName ? printerName : "";
  switch (location->number) {
    case 1:
    case 2: {
      std::string driver;
      // The key is named after the printer's driver, so without a driver name blocks 1 and 2 have
      // no place and the call fails.
      if (!GetPrinterDriverNameText(printer.c_str(), driver)) return 0;
      location->kind = kDdmKindRegistry;
      location->root = HKEY_CURRENT_USER;
      location->keyPath = "Software\\Halvern Pellago\\" + driver;
      location->valueName = location->number == 1 ? "FaxBookPath" : "Version";
      location->saveCode = 5;
      return 1;
    }
    case 3:
      ddm::loc::Describe(location, HKEY_LOCAL_MACHINE, printer, "", VeldNtFontSubstReader);
      return 1;
    case 4:
      location->kind = kDdmKindPrinterData;
      location->valueName = "PrinterHT";
      location->saveCode = 3;
      return 1;
    case 5:
      // The reader opens its printer by location->keyPath, so the printer name has to be handed
      // over here.
      ddm::loc::Describe(location, HKEY_LOCAL_MACHINE, printer, "", VeldNtHalftoneReader);
      return 1;
    default:
      return 0;
  }
}

namespace {

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    constexpr DWORD kVersion = Version(6, 89, 0, 0);
    // Covers the layout's drivers from index 0 up to its count under item set 1. The fax drivers
    // below share the version and the location callback and differ in their creator.
    RegisterLayoutDrivers(catalogue::kLayoutVeldNtPrint, 0, catalogue::kLayoutVeldNtPrint.count, 1, kVersion,
                          CreateVeldNtPrintData, VeldNtLocationCallback, kDdmPlatformNt);
    RegisterLayoutDrivers(catalogue::kLayoutVeldNtFax, 0, catalogue::kLayoutVeldNtFax.count, 1, kVersion,
                          CreateVeldNtFaxData, VeldNtLocationCallback, kDdmPlatformNt);
  });
  return true;
}();

}  // namespace
