#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/tests/zgb_machine.h"
#include "settingslib/legacy/zgb/zgb_bits.h"
#include "settingslib/legacy/zgb/zgb_dm_fields.h"
#include "settingslib/legacy/zgb/zgb_device_info.h"
#include "settingslib/legacy/zgb/zgb_update.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"

namespace {

using zgbtest::Machine;
using zgbtest::Printer;

struct Handle {
  Machine machine;
  LegacyPrinterHandle* h = nullptr;
  bool nt;
  explicit Handle(const plat::MachineInfo& system, Printer p = {}) : machine(system), nt(system.platformId == 2) {
    machine.Add(p);
    h = LO_CreateDispatch(nullptr, "ZGB", 0);
  }
  ~Handle() {
    if (h) LO_DestroyDispatch(h);
  }
  LegacySettings& s() { return *AsLegacySettings(h->entry->settings); }
  DEVMODEA& pub() { return *reinterpret_cast<DEVMODEA*>(h->workDevmode); }
  int Field(const ZgbDmField& f) {
    return f.Read(h->workDevmode, size_t{pub().dmSize} + pub().dmDriverExtra, nt);
  }
  bool Pending() {
    for (uint32_t w : s().changes)
      if (w) return true;
    return false;
  }
  // A device context from the pending settings; true when one was made.
  bool CreateDC() {
    HDC dc = LO_CreateDCDispatch(h);
    if (dc) LO_DeleteDCDispatch(h, dc);
    return dc != nullptr;
  }
};

// Scale and Zoom write the zoom-on flag and percentage; the walk clears the block.
TEST(ZgbUpdate, ScaleAndZoom) {
  struct Case {
    int scale, zoom;  // 0: not pending
    int on, percent;
  };
  const Case cases[] = {{100, 0, 0, 100}, {150, 0, 1, 150}, {150, 2, 0, 150}, {0, 1, 1, -1}};
  for (const auto& system : {zgbtest::Xp(), zgbtest::Win98()}) {
    for (const Case& c : cases) {
      Handle x(system);
      ASSERT_NE(x.h, nullptr);
      if (c.scale) {
        x.s().scale = static_cast<int16_t>(c.scale);
        SetChange(x.s(), zgbbits::kScale);
      }
      if (c.zoom) {
        x.s().zoom = static_cast<int16_t>(c.zoom);
        SetChange(x.s(), zgbbits::kZoom);
      }
      const int before = x.Field(zgbdm::kZoomPercent);
      ASSERT_TRUE(x.CreateDC()) << c.scale << " " << c.zoom;
      EXPECT_EQ(x.Field(zgbdm::kZoomOn), c.on) << c.scale << " " << c.zoom;
      EXPECT_EQ(x.Field(zgbdm::kZoomPercent), c.percent < 0 ? before : c.percent);
      EXPECT_FALSE(x.Pending());
    }
  }
}

// A refusal keeps what was written before it and clears the block; a refused OHP insert sheet keeps the block.
TEST(ZgbUpdate, Refusals) {
  for (const auto& system : {zgbtest::Xp(), zgbtest::Win98()}) {
    Handle x(system);
    ASSERT_NE(x.h, nullptr);
    const int nup = 1;  // device N-up 2Up: a scale is refused
    std::memcpy(zgbdm::kNup.At(x.h->workDevmode, x.nt), &nup, 2);
    x.pub().dmCopies = 1;
    x.s().copies = 7;
    SetChange(x.s(), zgbbits::kCopies);
    x.s().scale = 150;
    SetChange(x.s(), zgbbits::kScale);
    SetLastError(0);
    EXPECT_FALSE(x.CreateDC());
    EXPECT_EQ(x.pub().dmCopies, 7);
    EXPECT_FALSE(x.Pending());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    x.pub().dmDuplex = 2;
    x.s().ohpInsertSheet = 1;
    SetChange(x.s(), zgbbits::kOhpInsertSheet);
    EXPECT_FALSE(x.CreateDC());
    EXPECT_TRUE(HasChange(x.s(), zgbbits::kOhpInsertSheet));
    EXPECT_FALSE(x.CreateDC());
    EXPECT_TRUE(x.Pending());
  }
}

// Nothing pending, or only a setting no row writes: 1, the device mode unchanged, the block empty. Without the
// stored driver settings nothing is done and the block stays.
TEST(ZgbUpdate, NothingToWriteAndUnreadableSettings) {
  for (const auto& system : {zgbtest::Xp(), zgbtest::Win98()}) {
    Handle x(system);
    ASSERT_NE(x.h, nullptr);
    auto update = x.nt ? &NT40CheckAndUpdateDevmodeZgb2 : &Win95CheckAndUpdateDevmodeZgb2;
    const size_t size = size_t{x.pub().dmSize} + x.pub().dmDriverExtra;
    const std::vector<BYTE> before(x.h->workDevmode, x.h->workDevmode + size);
    EXPECT_EQ(update(x.h), 1);
    x.s().graph0PathClose = 1;
    SetChange(x.s(), zgbbits::kGraph0PathClose);
    EXPECT_EQ(update(x.h), 1);
    EXPECT_FALSE(x.Pending());
    EXPECT_EQ(std::vector<BYTE>(x.h->workDevmode, x.h->workDevmode + size), before);
    if (x.nt) continue;
    x.s().copies = 3;
    SetChange(x.s(), zgbbits::kCopies);
    HKEY k = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, Machine::Key95("ZGB").c_str(), 0, KEY_ALL_ACCESS, &k), 0);
    RegDeleteValueA(k, "Default DevMode");
    RegCloseKey(k);
    EXPECT_FALSE(x.CreateDC());
    EXPECT_TRUE(HasChange(x.s(), zgbbits::kCopies));
    EXPECT_EQ(x.pub().dmCopies, before[offsetof(DEVMODEA, dmCopies)]);
  }
}

// Making the printer the default stores the updated device mode: the spooler's default (NT) or the registry's
// "Default DevMode" (Windows 95, kept at its stored size).
TEST(ZgbUpdate, DefaultPrinterStoresTheDeviceMode) {
  for (const auto& system : {zgbtest::Xp(), zgbtest::Win98()}) {
    Handle x(system);
    ASSERT_NE(x.h, nullptr);
    ASSERT_EQ(LO_SetDispatch(x.h, "Copies:4,Scale:150"), 1);
    ASSERT_EQ(LO_SetDefaultPrinterDispatch(x.h, 0), 1);
    EXPECT_FALSE(x.Pending());
    if (x.nt) {
      HGLOBAL memory = 0;
      BYTE* dm = nullptr;
      ASSERT_EQ(ReadPrinterDevModeZgb2("ZGB", &memory, &dm, 0), 1);
      const auto* d = reinterpret_cast<const DEVMODEA*>(dm);
      EXPECT_EQ(d->dmCopies, 4);
      EXPECT_EQ(zgbdm::kZoomPercent.Read(dm, size_t{d->dmSize} + d->dmDriverExtra, true), 150);
      FreeGlobalBlock(memory);
    } else {
      const size_t size = static_cast<size_t>(W95GetDmTotalSizeZgb2());
      std::vector<BYTE> stored = Machine::StoredDefaultDevMode("ZGB");
      ASSERT_EQ(stored.size(), size);
      EXPECT_EQ(reinterpret_cast<const DEVMODEA*>(stored.data())->dmCopies, 4);
    }
  }
}

}  // namespace
