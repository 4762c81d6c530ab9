#include <gtest/gtest.h>

#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/rtn/rtn_paper_margin.h"
#include "settingslib/legacy/tests/rtn_fixture.h"

namespace {

std::vector<BYTE> DevMode(int orientation, WORD extra = 6000) {
  std::vector<BYTE> dm(sizeof(DEVMODEA) + extra, 0);
  auto* d = reinterpret_cast<DEVMODEA*>(dm.data());
  d->dmSize = sizeof(DEVMODEA);
  d->dmDriverExtra = extra;
  d->dmOrientation = static_cast<short>(orientation);
  return dm;
}

DWORD RecordSize(const char* key, const char* value) {
  HKEY k = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &k) != 0) return 0;
  DWORD size = 0, type = 0;
  RegQueryValueExA(k, value, nullptr, &type, nullptr, &size);
  RegCloseKey(k);
  return size;
}

constexpr char kKey[] = "Software\\Halvern Pellago\\QV RTN Printer Driver\\Paper Margin";

}  // namespace

TEST(RtnPaperMargin, RegistryAndDevModeRoundTrips) {
  for (bool nt : {true, false}) {
    plat::testing::MachineFixture m;
    m.SetMachine(nt ? rtntest::Xp() : rtntest::Win98());
    rtntest::UseLayout(nt ? 1 : 3, 9);
    std::vector<BYTE> dm = DevMode(2);
    ASSERT_EQ(SetPaperMarginRtn("RTN", dm.data(), 9, RtnMargins{{10, 20, 30, 40}}, 1, kLogError), 1);
    EXPECT_EQ(RecordSize(kKey, "9"), nt ? 20u : 18u);
    RtnMargins out{};
    ASSERT_EQ(GetPaperMarginRtn("RTN", dm.data(), 9, &out, 1, 0), 1);
    EXPECT_EQ(out.m[0], 10);
    EXPECT_EQ(out.m[3], 40);
    // From the device mode's fields, landscape exchanges the first two.
    (nt ? NT40ReadPaperMarginDevModeRtn : Win95ReadPaperMarginDevModeRtn)(dm.data(), 9, &out);
    EXPECT_EQ(out.m[0], 20);
    EXPECT_EQ(out.m[1], 10);
    EXPECT_EQ(out.m[2], 30);
    // A paper never stored reads the device mode: 46 each while it holds another paper's margins.
    ASSERT_EQ(GetPaperMarginRtn("RTN", dm.data(), 8, &out, 1, 0), 1);
    EXPECT_EQ(out.m[0], 46);
    EXPECT_EQ(out.m[3], 46);
    // Model 1000 keeps its margins in the partner's key.
    ASSERT_EQ(SetPaperMarginRtn("RTN", dm.data(), 3, RtnMargins{{1, 2, 3, 4}}, 1000, 0), 1);
    EXPECT_EQ(RecordSize(kKey, "3"), 0u);
  }
}

TEST(RtnPaperMargin, Refusals) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  rtntest::UseLayout(1, 9);
  std::vector<BYTE> dm = DevMode(1);
  {
    SinkScope sink;
    SetLastError(0);
    EXPECT_EQ(SetPaperMarginRtn("RTN", dm.data(), 43, RtnMargins{{50, 50, 0, 0}}, 1, kLogError), 0);
    EXPECT_EQ(GetLastError(), 87u);
    EXPECT_EQ(sink.sink.Texts().size(), 1u);
  }
  EXPECT_EQ(SetPaperMarginRtn("RTN", dm.data(), 43, RtnMargins{{49, 50, 0, 0}}, 1, kLogError), 1);
  std::vector<BYTE> odd = DevMode(0);
  EXPECT_EQ(SetPaperMarginRtn("RTN", odd.data(), 9, RtnMargins{{1, 2, 3, 4}}, 1, 0), 0);
  EXPECT_EQ(RecordSize(kKey, "9"), 0u);
  // A private part too short for the margin fields: the registry keeps the margins, the device mode is not
  // written past its end.
  std::vector<BYTE> small = DevMode(1, 100);
  EXPECT_EQ(SetPaperMarginRtn("RTN", small.data(), 9, RtnMargins{{1, 2, 3, 4}}, 1, 0), 1);
  RtnMargins out{};
  EXPECT_EQ(GetPaperMarginRtn("RTN", small.data(), 9, &out, 1, 0), 1);
  EXPECT_EQ(out.m[2], 3);
}
