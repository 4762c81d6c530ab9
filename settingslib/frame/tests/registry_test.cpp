#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/driver_claims.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/registry_rows.h"
#include "settingslib/frame/tests/trace_support.h"

namespace {

constexpr DWORD V(DWORD a, DWORD b) { return a << 24 | b << 16; }

// The registration the registry chooses for a driver version, told by its model id (0 for none).
TEST(ModelRegistry, ChoosesARegistrationByVersion) {
  const std::string name(catalogue::kFixtel42Pcl.name);
  const std::string other(catalogue::kFixtel42Fax.name);
  CPrtObjInfoList registry;
  struct Row {
    const std::string& name;
    DWORD minVersion;
    LONG id;
  };
  const Row rows[] = {
      {name, 0, 1},           {other, V(2, 6), 2},    {name, V(2, 0), 3},   {name, V(2, 5), 4},
      {name, V(2, 5), 5},     {name, V(3, 0), 6},     {name, V(127, 0), 7}, {name, V(128, 0), 8},
  };
  for (const Row& r : rows)
    registry.Add(std::make_unique<PrtObjInfo>(PrtObjInfo{r.name, kKindPrinter, 1039, r.id, r.minVersion, 46, nullptr}));
  struct Case {
    const char* what;
    DWORD version;
    LONG id;
  } cases[] = {
      {"any version takes the first", 0xFFFFFFFFu, 1},
      {"an equal version wins at once", V(3, 0), 6},
      {"equal to the first of two equal ones", V(2, 5), 4},
      {"best below: the earlier of two equal ones", V(2, 7), 4},
      {"best below", V(3, 1), 6},
      {"another name's registration counts for nothing", V(2, 6), 4},
      {"an equal version of 0", 0, 1},
      {"below every registration but 0", V(1, 9), 0},
      {"compared unsigned", V(129, 0), 8},
      {"compared unsigned, from below", V(127, 1), 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PrtObjInfo* e = registry.FindEntry(name.c_str(), c.version);
    EXPECT_EQ(e ? e->modelId : 0, c.id);
  }
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });
  ASSERT_NE(upper, name);
  EXPECT_EQ(registry.FindEntry(upper.c_str(), 0xFFFFFFFFu), nullptr);
  EXPECT_EQ(registry.FindEntry((name + " ").c_str(), 0xFFFFFFFFu), nullptr);
  EXPECT_EQ(registry.FindEntry(nullptr, 0xFFFFFFFFu), nullptr);
}

// A printer whose driver name cannot be read: the version is read even so, the failure is reported once and no
// object is made; the data manager's last error is the version read's.
TEST(ModelRegistry, CreationReadsNameAndVersionBeforeRefusing) {
  plat::testing::MachineFixture machine;
  SinkScope s;
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(PrtObjInfoList().CreateObjectLocked(nullptr, "No such printer", kLogError | kLogTrace), nullptr);
  EXPECT_EQ(s.sink.Count("致命的エラーが発生しました。\n[ErrorCode] : 00000000H\n[Message] : ﾌﾟﾘﾝﾀ情報取得に失敗しました。"),
            1);
  EXPECT_EQ(qvMFAPI_GetLastError(), static_cast<DWORD>(kDdmFatal | kDdmErrDriverVersion));
}

// The version text asks the driver name into a 256-byte buffer: a name that does not fit it fails the call with
// the caller's buffer as it was; a shorter one is read, and its version (whose key path is too long) is not.
TEST(ModelRegistry, VersionTextNeedsADriverNameThatFitsItsBuffer) {
  struct Case {
    size_t length;
    int answer;
    const char* text;
    DWORD error;
  } cases[] = {
      {255, 0, "", kDdmFatal | kDdmErrDriverVersion},
      {256, 0, "untouched", kDdmFatal | kDdmErrDriverName},
      {259, 0, "untouched", kDdmFatal | kDdmErrDriverName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    plat::testing::MachineFixture machine;
    plat::testing::PrinterSetup printer("Long");
    printer.Driver(std::string(c.length, 'D'));
    machine.AddPrinter(printer);
    char text[64] = "untouched";
    qvMFAPI_SetLastError(0);
    EXPECT_EQ(PrtObjInfoList().GetDriverVersion("Long", text, sizeof text), c.answer);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(qvMFAPI_GetLastError(), c.error);
  }
}

// Every name of every family's block is served, as a printer driver or as the fax driver made from it: the
// registry chooses a class for it and the supported-driver table lists it, whichever registration was made
// last.
TEST(ModelRegistry, EveryClaimedDriverNameIsRegistered) {
  std::set<std::string> supported;
  for (const SupportedDriverRow* r = SupportedDriverTable(); r->osMask != 0; ++r)
    if (r->driverName) supported.insert(r->driverName);
  int names = 0;
  for (const catalogue::IndexClaim& claim : catalogue::IndexClaims())
    for (int i = 0; i < claim.count; ++i, ++names) {
      const std::string printer = catalogue::ClaimedName(claim, i);
      SCOPED_TRACE(std::string(claim.family) + " " + std::to_string(i) + ": " + printer);
      const PrtObjInfo* row = nullptr;
      std::string name;
      for (const std::string& n : {printer, catalogue::FaxName(printer)})
        if (!row && (row = PrtObjInfoList().FindEntry(n.c_str(), 0xFFFFFFFFu))) name = n;
      if (!row) {
        ADD_FAILURE() << "no registration";
        continue;
      }
      EXPECT_NE(row->creator, nullptr);
      EXPECT_EQ(supported.count(name), 1u) << name;
    }
  EXPECT_GT(names, 0);
}

// Each registration the library's files asked for at load is made by the first look-up, the last one queued
// too (a fax driver registered under another family's name is found by no block).
TEST(ModelRegistry, EveryQueuedRegistrationIsMade) {
  PrtObjInfoList();  // the first use makes the queued registrations
  const DeferredRegistrationCounts counts = CountDeferredRegistrations();
  EXPECT_GT(counts.asked, 300u);
  EXPECT_EQ(counts.made, counts.asked);
}

}  // namespace
