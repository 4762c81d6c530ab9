#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/journal.h"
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

// Values that are not records ahead of the paper's record (the partner driver's own values in its key) are
// passed over, on both generations and in both keys.
TEST(RtnPaperMargin, OtherValuesAheadOfTheRecord) {
  for (bool nt : {true, false})
    for (int model : {1, 1000}) {
      SCOPED_TRACE(std::string(nt ? "NT " : "95 ") + std::to_string(model));
      plat::testing::MachineFixture m;
      m.SetMachine(nt ? rtntest::Xp() : rtntest::Win98());
      rtntest::UseLayout(nt ? 1 : 3, 9);
      const char* key = model == 1000 ? "Software\\Partner\\Partner Color 1000 Printer Driver" : kKey;
      HKEY k = nullptr;
      ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k, nullptr), 0);
      const std::string text(100, 'd');
      RegSetValueExA(k, "0Driver", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>(text.size() + 1));
      const DWORD nine = 9;  // starts as a record of paper 9 would
      RegSetValueExA(k, "0Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&nine), sizeof nine);
      std::vector<BYTE> blob(64, 0);
      blob[0] = 9;
      RegSetValueExA(k, "0Blob", 0, REG_BINARY, blob.data(), static_cast<DWORD>(blob.size()));
      RegCloseKey(k);
      std::vector<BYTE> dm = DevMode(1);
      ASSERT_EQ(SetPaperMarginRtn("RTN", dm.data(), 9, RtnMargins{{10, 20, 30, 40}}, model, 0), 1);
      // Read with a device mode that holds no margins: the registry's record answers.
      std::vector<BYTE> fresh = DevMode(1);
      RtnMargins out{};
      ASSERT_EQ(GetPaperMarginRtn("RTN", fresh.data(), 9, &out, model, 0), 1);
      EXPECT_EQ(out.m[0], 10);
      EXPECT_EQ(out.m[1], 20);
      EXPECT_EQ(out.m[2], 30);
      EXPECT_EQ(out.m[3], 40);
    }
}

// Margins equal to what the reader gives for a paper the registry lacks are stored, and the device mode moves
// to that paper; margins both already hold store nothing.
TEST(RtnPaperMargin, MarginsAsReadMoveTheDeviceModeToTheirPaper) {
  for (bool nt : {true, false}) {
    SCOPED_TRACE(nt ? "NT" : "95");
    plat::testing::MachineFixture m;
    m.SetMachine(nt ? rtntest::Xp() : rtntest::Win98());
    rtntest::UseLayout(nt ? 1 : 3, 9);
    std::vector<BYTE> dm = DevMode(1);
    ASSERT_EQ(SetPaperMarginRtn("RTN", dm.data(), 8, RtnMargins{{10, 20, 30, 40}}, 1, 0), 1);
    RtnMargins out{};
    ASSERT_EQ(GetPaperMarginRtn("RTN", dm.data(), 9, &out, 1, 0), 1);
    ASSERT_EQ(out.m[0], 46);
    EXPECT_EQ(SetPaperMarginRtn("RTN", dm.data(), 9, out, 1, 0), 1);
    EXPECT_EQ(RecordSize(kKey, "9"), nt ? 20u : 18u);
    (nt ? NT40ReadPaperMarginDevModeRtn : Win95ReadPaperMarginDevModeRtn)(dm.data(), 8, &out);
    EXPECT_EQ(out.m[0], 46);  // the device mode holds paper 9 now
    // Held by both: nothing is written.
    plat::testing::CountStoreWrites();
    EXPECT_EQ(SetPaperMarginRtn("RTN", dm.data(), 9, RtnMargins{{46, 46, 46, 46}}, 1, 0), 1);
    EXPECT_EQ(plat::testing::StoreWritesCounted(), 0);
    // Held by the registry only (another device mode): the device mode takes them.
    std::vector<BYTE> other = DevMode(1);
    EXPECT_EQ(SetPaperMarginRtn("RTN", other.data(), 8, RtnMargins{{10, 20, 30, 40}}, 1, 0), 1);
    (nt ? NT40ReadPaperMarginDevModeRtn : Win95ReadPaperMarginDevModeRtn)(other.data(), 8, &out);
    EXPECT_EQ(out.m[0], 10);
    EXPECT_EQ(out.m[3], 40);
  }
}
