// Tables A and A2 of the OEM brand's NT page-printer layouts and their registration rows (1 and 8).
#include "settingslib/layouts/winnt/oem_nt_table_a.h"

namespace ddm::layouts {
namespace {

using namespace table_a;

constexpr DdmValuePair kA2Map141[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}};
constexpr DdmValuePair kA2Feeders[] = {{0x50002, 1}, {0x50003, 1}, {0xD0002, 2}, {0xD0003, 3}};
// Table A's maps without their last pair.
constexpr DdmValuePair kA2Map552[] = {{0x907D1, 1}, {0x107D1, 0}, {0x90000, 1}, {0x10000, 0}};
constexpr DdmValuePair kA2Map541[] = {{0x9FFFF, 1}, {0x1FFFF, 0}, {0x90000, 1}, {0x10000, 0},
                                      {0x90001, 1}, {0x10001, 0}};
constexpr DdmValuePair kA2Map551[] = {{0x9138B, 1}, {0x1138B, 0}, {0x90000, 1}, {0x10000, 0},
                                      {0x90001, 1}, {0x10001, 0}};
constexpr DdmValuePair kA2Map549[] = {{0x91771, 1}, {0x11771, 0}, {0x90000, 1}, {0x10000, 0}};

template <size_t N>
constexpr DdmItemDescriptor Mapped(DdmItemDescriptor d, const DdmValuePair (&pairs)[N]) {
  d.valueMap = pairs;
  d.valueMapCount = static_cast<LONG>(N);
  return d;
}

constexpr DdmItemDescriptor Halftone(LONG block, DWORD id) {
  return Desc(kDdmLocBlock, block, id, kDdmClassBlock, 0, 0, kStUInt8);
}
constexpr DdmItemDescriptor Feeder(LONG block, DWORD id) {
  return Desc(kDdmLocBlock, block, id, kDdmClassInt, 0, 4, kStInt32, kA2Feeders);
}

// Table A2: table A with the differences below, rows otherwise the same and in the same order.
constexpr auto kRowsA2 = [] {
  std::array<LayoutRow, 262> out{};
  size_t n = 0;
  for (LayoutRow row : kRows) {
    DdmItemDescriptor& d = row.d;
    switch (d.accessId) {
      case 141: d = Mapped(d, kA2Map141); break;
      case 533: d = Mapped(d, kA2Feeders); break;
      case 552: d = Mapped(d, kA2Map552); break;
      case 541: d = Mapped(d, kA2Map541); break;
      case 551: d = Mapped(d, kA2Map551); break;
      case 549: d = Mapped(d, kA2Map549); break;
      case 263:  // a 32-bit field
        d.size = 4;
        d.storageType = kStInt32;
        break;
      case 273:
        continue;
      default:
        break;
    }
    d = ShorterText233(d);
    out[n++] = row;
    if (d.accessId == 520) out[n++].d = Halftone(4, 521);
    if (d.accessId == 522) {
      out[n++].d = Halftone(2, 523);
      out[n++].d = Halftone(1, 524);
    }
    if (d.accessId == 533) {
      out[n++].d = Feeder(13, 534);
      out[n++].d = Feeder(14, 535);
    }
  }
  // A count that differs leaves the table empty, which the assertion below rejects.
  return n == out.size() ? out : decltype(out){};
}();
static_assert(kRowsA2[261].d.accessId == 1394);
static_assert(DataBlockCount(kRowsA2) == 39);

const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    RegisterZorvekNtRow(1, CreateRZ1170AltData);
    RegisterZorvekNtRow(8, CreateRZ1910Data);
  });
  return true;
}();

}  // namespace

const LayoutTable kZorvekNtTableA{PackedRows<kRows>(), nullptr, false, nullptr};
const LayoutTable kZorvekNtTableA2{PackedRows<kRowsA2>(), nullptr, false, nullptr};

CDdmDataBase* CreateRZ1170AltData(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateLayout<CDdmRZ1170AltData>(printerName, registration);
}

CDdmDataBase* CreateRZ1910Data(const char* printerName, const DdmDriverRegistration* registration) {
  return CreateLayout<CDdmRZ1910Data>(printerName, registration);
}

}  // namespace ddm::layouts
