// Item tables B, B2 and B3 of the OEM brand's NT page-printer layouts: one private DEVMODE layout in three
// sizes. B2 is table B as item set 1 runs it, rearranged; B3 is a shorter B2.
#include "settingslib/layouts/winnt/oem_nt_table_a.h"

namespace ddm::layouts {
namespace {

using table_a::kBitAsEight;
using table_a::kBitAsFour;
using table_a::kFromOne;
using table_a::kInverted;
using table_a::kMap234;
using table_a::kMap256;
using table_a::kMap512;
using table_a::kMap529;
using table_a::kMap532;

constexpr DdmValuePair kMap141[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}};
constexpr DdmValuePair kMap154[] = {{0x50002, 1}, {0x50003, 1}, {0xD0002, 2}, {0xD0003, 3}};
constexpr DdmValuePair kMap156[] = {{2, 0}};
// Item 541 of table B2 (table B reads it unmapped).
constexpr DdmValuePair kMap541[] = {{0x9FFFF, 1}, {0x1FFFF, 0}, {0x90000, 1}, {0x10000, 0}, {0x90001, 1}, {0x10001, 0}};

// Columns: access ids, position, size, value class, storage (first code of a bit run), step of the positions;
// data-block rows give the block first.
constexpr ItemRun kRunsB[] = {
    Dm(6, 40, 4, 1, 3),  // dmFields
    Dm(7, 44, 2, 1, 1),  // dmOrientation
    Dm(8, 46, 2, 1, 74).Call(ConvertPaperSizeFormItem),  // dmPaperSize
    Dm(19, 70, 32, 2, 5),  // dmFormName
    Dm({9, 10}, 48, 2, 1, 1, 2),  // dmPaperLength, dmPaperWidth
    Dm({12, 13}, 54, 2, 1, 1, 2),  // dmCopies, dmDefaultSource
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
    Pv({135, 136}, 266, 2, 1, 1, 2),
    Pv({138, 139}, 270, 2, 1, 1, 2),
    Pv(140, 274, 2, 1, 1).Map(kFromOne),
    Pv(141, 276, 2, 1, 1).Map(kMap141),
    Pv({142, 145}, 280, 4, 1, 3, 4),
    Pv({146, 148}, 296, 2, 1, 1, 2),
    Pv(149, 302, 32, 2, 6),
    Pv({150, 151}, 334, 34, 2, 6, 34),
    Pv(152, 404, 4, 1, 3),
    Pv(153, 408, 4, 1, 3).Map(kMap532),
    Pv(154, 412, 4, 1, 3).Map(kMap154),
    Pv(155, 416, 4, 1, 3).Map(kMap154),
    Pv(156, 420, 4, 1, 3).Map(kMap156),
    Pv({157, 171}, 424, 4, 1, 3, 4),
    Pv({172, 174}, 484, 2, 1, 1, 2),
    Pv(175, 490, 64, 2, 6),
    Pv({177, 179}, 554, 2, 1, 1, 2),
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
    Pv({187, 190}, 642, 2, 1, 1, 2),
    Pv(191, 650, 2, 1, 1).Map(kFromOne),
    Pv({192, 195}, 652, 4, 1, 3, 4),
    Pv(200, 680, 2, 1, 2),
    Pv({201, 202}, 682, 2, 1, 22),
    Pv({203, 208}, 684, 2, 1, 2, 2),
    Pv({209, 212}, 696, 2, 1, 1, 2),
    Pv({215, 232}, 704, 4, 1, 3, 4),
    Pv(233, 776, 130, 2, 6),
    Pv(234, 908, 4, 1, 3).Map(kMap234),
    Pv(235, 912, 42, 2, 6),
    Pv(1026, 176, 4, 1, 51).Map(kBitAsFour),
    Pv(1027, 564, 4, 1, 51).Map(kBitAsFour),
    Bk(39, 512, 0, 4, 1, 3),
    Bk(40, 513, 0, 4, 1, 3),
    Bk(41, 514, 0, 4, 1, 3).Map(kMap256),
    Bk(42, 515, 0, 4, 1, 3).Map(kMap512),
    Bk(43, 516, 0, 4, 1, 3).Map(kMap512),
    Bk(6, 517, 0, -1, 6, 74).Call(ConvertStringListItemV1),
    Bk(38, 519, 0, 0, 6, 4),  // item set 2 only
    Bk(5, 520, 0, 0, 6, 4),
    Bk(4, 521, 0, 0, 6, 4),  // item set 2 only
    Bk(3, 522, 0, 0, 6, 4),
    Bk(2, 523, 0, 0, 6, 4),  // item set 2 only
    Bk(1, 524, 0, 0, 6, 4),  // item set 2 only
    Bk(33, 525, 0, 4, 1, 3),
    Bk(34, 526, 0, 0, 6, 4),
    Bk(35, 527, 0, 4, 1, 3),
    Bk(36, 528, 0, -1, 6, 74).Call(ConvertStringListItem),
    Bk(31, 529, 0, 4, 1, 3).Map(kMap529),
    Bk(32, 530, 0, 0, 6, 4),
    Bk(23, 531, 0, 4, 1, 3),
    Bk(11, 532, 0, 4, 1, 3).Map(kMap532),
    Bk(12, 533, 0, 4, 1, 3).Map(kMap154),
    Bk(13, 534, 0, 4, 1, 3).Map(kMap154),
    Bk(14, 535, 0, 4, 1, 3).Map(kMap156),
    Bk(15, 536, 0, 4, 1, 3),
    Bk(25, 537, 0, 4, 1, 3),
    Bk(22, 538, 0, 4, 1, 3),
    Bk(10, 539, 0, 4, 1, 3),
    Bk(24, 540, 0, 4, 1, 3),
    Bk(9, 541, 0, 4, 1, 3),
    Bk(29, 542, 0, 4, 1, 3),
    Bk(27, 543, 0, 4, 1, 3),
    Bk(26, 544, 0, 4, 1, 3),
    Bk(28, 545, 0, 4, 1, 3),
    Bk(16, 546, 0, 4, 1, 3),
    Bk(17, 547, 0, 4, 1, 3),
    Bk(21, 548, 0, 4, 1, 3),
    Bk(18, 549, 0, 4, 1, 3),
    Bk(19, 550, 0, 4, 1, 3),
    Bk(37, 768, 0, 4, 1, 3),
    Bk(30, 1394, 0, -1, 6, 4),
    Pv(236, 956, 4, 1, 3),
    Pv(237, 960, 2, 1, 1),
    Pv(238, 962, 130, 2, 6),
    Pv(239, 1092, 4, 1, 3),
    Pv(240, 1096, 258, 2, 6),
    Pv(242, 1612, 4, 1, 3),
    Pv({243, 246}, 1616, 2, 1, 1, 2),
    Pv(247, 1624, 4, 1, 3),
    Pv(248, 1628, 64, 2, 6),
    Pv(249, 1692, 4, 1, 3),
    Pv(250, 1696, 2, 1, 1),
    Pv({251, 253}, 1700, 4, 1, 3, 4),
    Pv(254, 1712, 16, 4, 10),
    Pv({255, 259}, 1728, 4, 1, 3, 4),
    Bk(5, 592, 4, 4, 1, 75).Call(HalftoneValueItem),
    Bk(5, 593, 96, 4, 1, 75).Call(HalftoneValueItem),
    Bk(5, 594, 8, 4, 1, 75).Call(HalftoneValueItem),
    Bk(5, 595, 92, 4, 1, 75).Call(HalftoneValueItem),
    Bk(38, 596, 4, 4, 1, 75).Call(HalftoneValueItem),  // every item set but 1
    Bk(38, 597, 96, 4, 1, 75).Call(HalftoneValueItem),  // every item set but 1
    Bk(38, 598, 8, 4, 1, 75).Call(HalftoneValueItem),  // every item set but 1
    Bk(38, 599, 92, 4, 1, 75).Call(HalftoneValueItem),  // every item set but 1
};

constexpr auto kRowsB = [] {
  auto rows = ExpandRuns<RunRowCount(kRunsB)>(kRunsB);
  for (LayoutRow& row : rows) {
    const DWORD id = row.d.accessId;
    // Item set 1 takes halftone records 520 and 522 only, item set 2 all six.
    if (id == 519 || id == 521 || id == 523 || id == 524) row.itemSet = 2;
    if (id >= 596 && id <= 599) row.itemSet = -1;
  }
  return rows;
}();
static_assert(kRowsB.size() == 259);

// A stretch of a table: its rows from the one with id `from` to the one with id `to`, in table order.
struct Stretch {
  DWORD from, to;
};

constexpr size_t IndexOf(std::span<const LayoutRow> rows, DWORD id) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].d.accessId == id) return i;
  return rows.size();
}

template <size_t M>
constexpr size_t StretchRowCount(std::span<const LayoutRow> rows, const Stretch (&order)[M]) {
  size_t n = 0;
  for (const Stretch& s : order) {
    const size_t from = IndexOf(rows, s.from), to = IndexOf(rows, s.to);
    if (from < rows.size() && to < rows.size() && from <= to) n += to - from + 1;
  }
  return n;
}

// The stretches one after the other, as rows of every item set.
template <size_t N, size_t M>
constexpr std::array<LayoutRow, N> Rearrange(std::span<const LayoutRow> rows, const Stretch (&order)[M]) {
  std::array<LayoutRow, N> out{};
  size_t n = 0;
  for (const Stretch& s : order)
    for (size_t i = IndexOf(rows, s.from), end = IndexOf(rows, s.to); i <= end && i < rows.size() && n < N; ++i) {
      out[n] = rows[i];
      out[n++].itemSet = 0;
    }
  return out;
}

template <size_t N>
constexpr DdmItemDescriptor& RowOf(std::array<LayoutRow, N>& rows, DWORD id) {
  return rows[IndexOf(rows, id)].d;
}

template <size_t N>
constexpr void SetMap(DdmItemDescriptor& d, const DdmValuePair (&pairs)[N]) {
  d.valueMap = pairs;
  d.valueMapCount = static_cast<LONG>(N);
}

// Table B2: 521, 523 and 524 of item set 2 (519 and 596-599 absent); the private items 192-195 and 215-235
// moved behind item 595; 236-259 and 1394 last.
constexpr Stretch kOrderB2[] = {
    {6, 191},   {200, 212}, {1026, 1027}, {512, 517}, {520, 524}, {525, 550}, {768, 768},
    {592, 595}, {215, 215}, {192, 195},   {216, 216}, {219, 220}, {228, 229}, {221, 221},
    {230, 231}, {234, 234}, {232, 232},   {218, 218}, {226, 227}, {217, 217}, {222, 225},
    {233, 233}, {235, 235}, {236, 259},   {1394, 1394},
};

constexpr auto kRowsB2 = [] {
  auto rows = Rearrange<StretchRowCount(kRowsB, kOrderB2)>(kRowsB, kOrderB2);
  RowOf(rows, 517).callback = ConvertStringListItem;
  SetMap(RowOf(rows, 156), kMap154);
  SetMap(RowOf(rows, 535), kMap154);
  SetMap(RowOf(rows, 541), kMap541);
  return rows;
}();
static_assert(kRowsB2.size() == 254);
static_assert(DataBlockCount(kRowsB2) == 39);

// Table B3: table B2 without items 192-195 and 215-259, with item 1394 before item 768.
constexpr Stretch kOrderB3[] = {{6, 550}, {1394, 1394}, {768, 595}};

constexpr auto kRowsB3 = [] {
  auto rows = Rearrange<StretchRowCount(kRowsB2, kOrderB3)>(kRowsB2, kOrderB3);
  RowOf(rows, 13).storageType = kStCallback;
  RowOf(rows, 13).callback = ConvertPaperSourceItem;
  for (DWORD id = 200; id <= 212; ++id) RowOf(rows, id).position -= 16;
  RowOf(rows, 541).valueMap = nullptr;
  RowOf(rows, 541).valueMapCount = 0;
  return rows;
}();
static_assert(kRowsB3.size() == 206);
static_assert(DataBlockCount(kRowsB3) == 39);

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    RegisterZorvekNtRow(2, CreateRZ1340Data);
    RegisterZorvekNtRow(3, CreateRZ1340Data);
    RegisterZorvekNtRow(4, CreateRZ1630Data);
    RegisterZorvekNtRow(5, CreateRZ1640Data);
    RegisterZorvekNtRow(6, CreateRZ1640Data);
  });
  return true;
}();

}  // namespace

const LayoutTable kZorvekNtTableB{PackedRows<kRowsB>(), nullptr, false, nullptr};
const LayoutTable kZorvekNtTableB2{PackedRows<kRowsB2>(), nullptr, false, nullptr};
const LayoutTable kZorvekNtTableB3{PackedRows<kRowsB3>(), nullptr, false, nullptr};

CDdmDataBase* CreateRZ1340Data(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateLayout<CDdmRZ1340Data>(printerName, registration);
}
CDdmDataBase* CreateRZ1630Data(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateLayout<CDdmRZ1630Data>(printerName, registration);
}
CDdmDataBase* CreateRZ1640Data(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateLayout<CDdmRZ1640Data>(printerName, registration);
}

}  // namespace ddm::layouts
