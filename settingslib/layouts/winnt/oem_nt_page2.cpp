#include "settingslib/layouts/winnt/oem_nt_page2.h"

#include <iterator>
#include <vector>

#include "settingslib/catalogue/oemd_drivers.h"
#include "settingslib/layouts/winnt/oem_nt_common.h"

namespace ddm::layouts {
namespace {

// Table A3: table A2 with a 170-byte item 233 and every private field from position 920 on 40 bytes higher.
std::vector<LayoutRow> MakeA3(const LayoutTable& a2) {
  std::vector<LayoutRow> rows(a2.rows.begin(), a2.rows.end());
  for (LayoutRow& r : rows) {
    DdmItemDescriptor& d = r.d;
    if (d.location != kDdmLocPrivate) continue;
    if (d.accessId == 233)
      d.size = 170;
    else if (d.position >= 920)
      d.position += 40;
  }
  return rows;
}

constexpr DdmValuePair kMapFeeder1[] = {{0xF0001, 5}, {0xF0006, 6}};
constexpr DdmValuePair kMapFeeder2[] = {{0x50003, 1}, {0x50006, 1}, {0x50007, 1},
                                        {0xD0003, 5}, {0xD0006, 6}, {0xD0007, 4}};
constexpr DdmValuePair kMapFeeder4[] = {{2, 0}};
constexpr DdmValuePair kMapLcs[] = {{0x9138B, 1}, {0x1138B, 0}};

template <size_t N>
void SetMap(DdmItemDescriptor& d, const DdmValuePair (&map)[N]) {
  d.valueMap = map;
  d.valueMapCount = static_cast<LONG>(N);
}

// Table B4: table B3 with the five-bin paper source, a further 16-bit item 137 among items 135 to 141 and
// item 393 behind item 191 (both moving the fields behind them up by 2), items 200 to 212 4 bytes higher,
// and the device-option maps of the private copies (152 to 171) and of the printer data values.
std::vector<LayoutRow> MakeB4(const LayoutTable& b3) {
  std::vector<LayoutRow> rows;
  rows.reserve(b3.rows.size() + 2);
  for (const LayoutRow& base : b3.rows) {
    LayoutRow r = base;
    DdmItemDescriptor& d = r.d;
    const DWORD id = d.accessId;
    if (d.location == kDdmLocPublic && id == 13) d.callback = FiveBinPaperSourceItem;
    if (d.location == kDdmLocPrivate) {
      if (id >= 138 && id <= 141) d.position += 2;
      if (id >= 189 && id <= 191) d.position += 2;
      if (id >= 200 && id <= 212) d.position += 4;
      if (id == 153) SetMap(d, kMapFeeder1);
      if (id == 154 || id == 155) SetMap(d, kMapFeeder2);
      if (id == 156) SetMap(d, kMapFeeder4);
      if (id == 168) SetMap(d, kMapLcs);
    }
    if (d.location == kDdmLocBlock) {
      if (id == 532) SetMap(d, kMapFeeder1);
      if (id == 533 || id == 534) SetMap(d, kMapFeeder2);
      if (id == 535) SetMap(d, kMapFeeder4);
      if (id == 548) SetMap(d, kMapLcs);
    }
    rows.push_back(r);
    if (d.location == kDdmLocPrivate && id == 136)
      rows.push_back({Desc(kDdmLocPrivate, -1, 137, kDdmClassInt, 270, 2, kStInt16)});
    if (d.location == kDdmLocPrivate && id == 191)
      rows.push_back({Desc(kDdmLocPrivate, -1, 393, kDdmClassInt, 646, 2, kStInt16)});
  }
  return rows;
}

}  // namespace

const LayoutTable& RZ1910AltNtTable() {
  static const LayoutRowStore rows(MakeA3(kZorvekNtTableA2));
  static const LayoutTable table{rows.rows(), nullptr, false, nullptr};
  return table;
}

const LayoutTable& RZ2070NtTable() {
  static const LayoutRowStore rows(MakeB4(kZorvekNtTableB3));
  static const LayoutTable table{rows.rows(), nullptr, false, nullptr};
  return table;
}

int FiveBinPaperSourceItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  static constexpr DdmValuePair kBins[] = {{15, 7}, {256, 1}, {257, 3}, {258, 2}, {270, 4}};
  constexpr LONG kCount = static_cast<LONG>(std::size(kBins));
  switch (operation) {
    case kCbItemSize:
      return 4;
    case kCbStoredSize:
      return 2;
    case kCbRead: {
      if (!Fits(stored, 2, value, 4)) return 0;
      LONG v = static_cast<SHORT>(Get16(stored));
      MapItemValue(0, kBins, kCount, &v);
      *static_cast<LONG*>(value) = v;
      return 1;
    }
    case kCbWrite: {
      if (!Fits(stored, 2, value, 4)) return 0;
      LONG v = *static_cast<const LONG*>(value);
      MapItemValue(1, kBins, kCount, &v);
      Put16(stored, static_cast<WORD>(v));
      return 1;
    }
    default:
      return 0;
  }
}

namespace {

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    const DWORD v = Version(1, 0, 0, 0);
    RegisterLayoutDrivers(catalogue::kLayoutNtRZ1910Alt, 0, 1, 6, v, CreateRZ1910AltData, ZorvekNtLocationCallback,
                          kDdmPlatformNt);
    RegisterLayoutDrivers(catalogue::kLayoutRZ2070, 0, 1, 4, v, CreateRZ2070Data, ZorvekNtLocationCallback,
                          kDdmPlatformNt);
  });
  return true;
}();

}  // namespace
}  // namespace ddm::layouts
