/*
 * Drives the engine for old printer drivers through its dispatch functions, on a simulated machine
 * and with a test family in place of a real driver family. A handle is created from a printer
 * name, filled by the family's allocator and read-back, then used for settings, resets, device
 * contexts and default device modes, and finally destroyed. The test family records each slot call
 * and counter in Seen(), and the tests compare these with the result, the last error and the
 * logged messages. Later tests cover the fallback object that wraps such a handle, and the checks
 * on versions, papers and driver files.
 */
#include <gtest/gtest.h>

#include <optional>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/machine/machine.h"
#include "platform/win/fileapi.h"
#include "platform/win/memory.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/old_printers.h"
#include "settingslib/legacy/tests/legacy_test_family.h"

using namespace legacytest;

namespace {

constexpr DWORD kAllLogs = 7;

// Looks for a part of a line, so a message is found whatever prefix the log puts before it.
bool HasLine(const RecordingSink& sink, const std::string& text) {
  for (const std::string& t : sink.Texts())
    if (t.find(text) != std::string::npos) return true;
  return false;
}

// Loads the expected text by its id, so the tests depend on which message was logged and not on
// its wording.
std::string Msg(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }

struct Machine {
  plat::testing::MachineFixture m;
  explicit Machine(const plat::MachineInfo& system, const std::string& printer = "Office",
                   const std::string& driver = kPrintDriver) {
    m.SetMachine(system);
    // The driver's environment has to match the system, since drivers are registered and looked up
    // per environment.
    const char* platform = system.platformId == 1 ? "Windows 4.0" : "Windows NT x86";
    m.AddPrinter(plat::testing::PrinterSetup(printer).Driver(driver, "2.1.0.0", platform), true);
  }
};

}  // namespace

TEST(LegacyCore, HandleOfATestFamilyCarriesBothDevmodesAndTheTemplate) {
  for (const plat::MachineInfo& system : {Nt(), W95()}) {
    Machine machine(system);
    // The row stays registered only while this scope lives, so it has to outlast the handle made
    // from it.
    FamilyScope family(MakeRow(kFamilyVeld));
    LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(std::memcmp(h->magic, "TRMK", 4), 0);
    EXPECT_EQ(h->family, kFamilyVeld);
    EXPECT_STREQ(h->printerName, "Office");
    EXPECT_EQ(kPrintDriver, h->driverName);
    EXPECT_STREQ(h->driverVersion, "2.1.0.0");
    EXPECT_EQ(h->layoutCode, 7);
    ASSERT_NE(h->entry, nullptr);
    EXPECT_EQ(h->entry->slots[5], Template().slots[5]);
    const auto* saved = reinterpret_cast<const DEVMODEA*>(h->savedDevmode);
    // The comparison spans the public size plus the driver's extra bytes, so the private part must
    // be equal too.
    EXPECT_EQ(std::memcmp(h->savedDevmode, h->workDevmode, saved->dmSize + saved->dmDriverExtra), 0);
    // Creation reads the settings back from the device mode once; later counts in other tests
    // build on this 1.
    EXPECT_EQ(Seen().readBacks, 1);
    EXPECT_EQ(LO_DestroyDispatch(h), 1);
    EXPECT_EQ(Seen().frees, 1);
  }
}

TEST(LegacyCore, CreationRefusals) {
  {  // no family knows the driver: no handle and no message
    Machine machine(Nt());
    WithoutFamily noVeld(kFamilyVeld);
    SinkScope s;
    // An unknown driver is a normal answer and not an error, so nothing may be logged even with
    // all log flags on.
    EXPECT_EQ(LO_GetDriverType("Office", 0), kLegacyTypeNone);
    EXPECT_EQ(LO_CreateDispatch(nullptr, "Office", kAllLogs), nullptr);
    EXPECT_TRUE(s.sink.Texts().empty());
  }
  {  // a row without templates: the lock finds no magic
    Machine machine(Nt());
    LegacyFamilyRow row = MakeRow(kFamilyVeld);
    // Template and allocator both go, so nothing is left that could write the magic into the
    // record.
    row.nt40.entryTemplate = nullptr;
    row.nt40.alloc = nullptr;
    FamilyScope family(row);
    SinkScope s;
    EXPECT_EQ(LO_CreateDispatch(nullptr, "Office", kAllLogs), nullptr);
    EXPECT_TRUE(HasLine(s.sink, Msg(4307)));
    EXPECT_EQ(GetLastError(), 1343u);
  }
  {  // an allocator that leaves the magic unset
    Machine machine(Nt());
    FamilyScope family(MakeRow(kFamilyVeld));
    Seen().leaveMagic = 1;
    EXPECT_EQ(LO_CreateDispatch(nullptr, "Office", kAllLogs), nullptr);
    EXPECT_EQ(GetLastError(), 1343u);
  }
  {  // Windows 10 is neither generation
    // Platform 2 with major version 10 matches neither operations table, so creation stops with an
    // environment error although the family knows the driver.
    Machine machine(System(2, 10, 0));
    FamilyScope family(MakeRow(kFamilyVeld));
    EXPECT_EQ(LO_CreateDispatch(nullptr, "Office", 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_ENVIRONMENT);
  }
  {  // the family's read-back fails: everything is freed again
    Machine machine(Nt());
    FamilyScope family(MakeRow(kFamilyVeld));
    Seen().failReadBack = 1;
    EXPECT_EQ(LO_CreateDispatch(nullptr, "Office", 0), nullptr);
    // The read-back runs after the allocator, so the one free shows that a late failure still
    // releases the entry.
    EXPECT_EQ(Seen().frees, 1);
  }
  {  // a printer that the registry names but the spooler cannot open
    Machine machine(Nt());
    // Only the registry values are written. The driver is therefore found and the family chosen,
    // and the failure comes later, when the printer is opened.
    machine.m.SetRegistryString(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\Print\\Printers\\Gone", "Name",
                                "Gone");
    machine.m.SetRegistryString(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\Print\\Printers\\Gone",
                                "Printer Driver", kPrintDriver);
    FamilyScope family(MakeRow(kFamilyVeld));
    SinkScope s;
    EXPECT_EQ(LO_CreateDispatch(nullptr, "Gone", kAllLogs), nullptr);
    EXPECT_TRUE(HasLine(s.sink, Msg(4301)));
  }
}

// A record that lacks the magic once the allocator has run is unlocked as at destruction: the family's free
// function releases what the allocator made, then the record goes.
TEST(LegacyCore, ARecordWithoutTheMagicIsFreedByTheFamily) {
  enum Lack { kMagicCleared, kNoTemplate, kNoTemplateNorAllocator };
  const struct {
    bool w95;
    Lack lack;
  } kCases[] = {{false, kMagicCleared}, {true, kMagicCleared},          {false, kNoTemplate},
                {true, kNoTemplate},    {false, kNoTemplateNorAllocator}, {true, kNoTemplateNorAllocator}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << (c.w95 ? "Windows 95" : "NT 4") << ", case " << c.lack);
    Machine machine(c.w95 ? W95() : Nt());
    LegacyFamilyRow row = MakeRow(kFamilyVeld);
    // Only the table of the running generation is changed; the other stays complete, so using the
    // wrong one would let creation succeed.
    LegacyGenerationOps& ops = c.w95 ? row.w95 : row.nt40;
    if (c.lack != kMagicCleared) ops.entryTemplate = nullptr;
    if (c.lack == kNoTemplateNorAllocator) ops.alloc = nullptr;
    FamilyScope family(row);
    Seen().leaveMagic = c.lack == kMagicCleared;
    SinkScope s;
    EXPECT_EQ(LO_CreateDispatch(nullptr, "Office", kAllLogs), nullptr);
    EXPECT_TRUE(HasLine(s.sink, Msg(4307)));
    EXPECT_EQ(GetLastError(), 1343u);
    // The family's free function runs exactly once, even when no allocator ran, so it must cope
    // with an entry that was never filled.
    EXPECT_EQ(Seen().frees, 1);
  }
}

TEST(LegacyCore, PrinterNamesOf32And33CharactersOnWindows95) {
  const std::string n32(32, 'p'), n33(33, 'p');
  for (const plat::MachineInfo& system : {Nt(), W95()}) {
    plat::testing::MachineFixture m;
    m.SetMachine(system);
    const char* platform = system.platformId == 1 ? "Windows 4.0" : "Windows NT x86";
    // Both printers exist on both systems, so the refusal comes from the length of the name and
    // not from a missing printer.
    for (const std::string& n : {n32, n33})
      m.AddPrinter(plat::testing::PrinterSetup(n).Driver(kPrintDriver, "2.1.0.0", platform));
    FamilyScope family(MakeRow(kFamilyVeld));
    LegacyPrinterHandle* a = LO_Create(nullptr, n32.c_str(), kAllLogs);
    ASSERT_NE(a, nullptr);
    LO_Destroy(a);
    SinkScope s;
    LegacyPrinterHandle* b = LO_Create(nullptr, n33.c_str(), kAllLogs);
    // Windows 95 takes names of up to 32 characters. The 33rd is refused before a handle exists,
    // while NT accepts the same name.
    if (system.platformId == 1) {
      EXPECT_EQ(b, nullptr);
      EXPECT_EQ(GetLastError(), ERROR_INVALID_PRINTER_NAME);
      EXPECT_TRUE(HasLine(s.sink, Msg(4300)));
    } else {
      ASSERT_NE(b, nullptr);
      LO_Destroy(b);
    }
  }
}

TEST(LegacyCore, AnEmptyNameMeansTheDefaultPrinter) {
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  // The empty name is resolved at creation: the handle stores the real name, so later operations
  // do not depend on what the default printer is by then.
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "", 0);
  ASSERT_NE(h, nullptr);
  EXPECT_STREQ(h->printerName, "Office");
  LO_DestroyDispatch(h);
}

// The setting loop as the test family's slots see it.
TEST(LegacyCore, SettingStringsReachTheirSlots) {
  struct Case {
    int32_t family;
    const char* text;
    int result;
    // Each expected call is a slot number, a numeric value and a text. Keywords and values ignore
    // case and blanks. A quoted value may contain commas, while an unquoted FaxToNumber takes the
    // rest of the string, so FaxTitle behind it is not set. Settings before a faulty one stay
    // applied: Duplex reaches its slot although the string ends with 0.
    std::vector<SlotCall> calls;
    // An unknown value is judged by family: VELD skips Tray9 and answers 1, RTN and ZGB answer 0,
    // and ZGB also sets the last error.
    DWORD lastError = 0;  // 0: not examined
  } cases[] = {
      {kFamilyVeld, "PaperSource:Tray1,Duplex:LongEdge", 1, {{0, 2002, ""}, {5, 2251, ""}}},
      {kFamilyVeld, "paperSOURCE : tray1", 1, {{0, 2002, ""}}},
      {kFamilyVeld, "PaperSource:Tray9", 1, {}},
      {kFamilyRtn, "PaperSource:Tray9", 0, {}},
      {kFamilyZgb, "PaperSource:Tray9", 0, {}, ERROR_INVALID_PARAMETER},
      {kFamilyVeld, "Foo:1", 0, {}, ERROR_INVALID_PARAMETER},
      {kFamilyVeld, "Usuzumi:Yes,PosterTonbo:Yes,Collate:No", 1, {{6, 1, ""}, {74, 2900, ""}, {10, 0, ""}}},
      {kFamilyVeld, "GraphSmoothing:Yes", 1, {{95, 2900, ""}}},
      {kFamilyVeld, "Copies:-3,Copies:3a", 1, {{22, -3, ""}}},
      {kFamilyVeld, "FaxToNumber:\"03,1234\",FaxTitle:X", 1, {{26, 0, "03,1234"}, {33, 0, "X"}}},
      {kFamilyVeld, "FaxToNumber:03,1234,FaxTitle:X", 1, {{26, 0, "03,1234,FaxTitle:X"}}},
      {kFamilyVeld, "FaxTitle:,JobID:A", 1, {{33, 0, ""}, {17, 0, "A"}}},
      {kFamilyZgb, "JobID:", 0, {}, ERROR_INVALID_PARAMETER},
      {kFamilyVeld, "AdjustColorBalance:Yes", 0, {}},
      {kFamilyRtn, "AdjustColorBalance:Yes", 1, {{200, 2900, ""}}},
      {kFamilyVeld, "FontSize:10", 0, {}},
      {kFamilyVeld, "UseSaddleStapler:Yes", 0, {}},
      {kFamilyVeld, "CoverPage:Yes,FaxRelayID:3,FaxRelayNumbers:1", 1, {}},
      {kFamilyVeld, "NupFrame:Foo:Scale:50", 1, {}},
      {kFamilyVeld, "SetDefault:", 1, {{134, 0, ""}}},
      {kFamilyVeld, "Duplex:LongEdge,Staple:Foo,Punch", 0, {{5, 2251, ""}}, ERROR_INVALID_PARAMETER},
      {kFamilyVeld, "", 0, {}, ERROR_INVALID_PARAMETER},
  };
  Machine machine(Nt());
  for (const Case& c : cases) {
    FamilyScope family(MakeRow(c.family));
    // The VELD row would claim the ZGB case's driver first.
    std::optional<WithoutFamily> noVeld;
    // The optional keeps the VELD row away until the end of this pass and puts it back before the
    // next one.
    if (c.family == kFamilyZgb) noVeld.emplace(kFamilyVeld);
    // The RTN family is identified by its own rule; its handle is made by hand from a test row.
    LegacyPrinterHandle* h = c.family == kFamilyRtn ? nullptr : LO_CreateDispatch(nullptr, "Office", 0);
    if (c.family == kFamilyRtn) {
      // The handle is built while the VELD row is registered, and only then is its family changed;
      // the entry and its recording slots stay those of the test family.
      FamilyScope veld(MakeRow(kFamilyVeld));
      h = LO_CreateDispatch(nullptr, "Office", 0);
      ASSERT_NE(h, nullptr);
      h->family = kFamilyRtn;
    }
    ASSERT_NE(h, nullptr) << c.text;
    Seen().calls.clear();
    // Clearing the last error first keeps a code left by creation from passing as the result of
    // this string.
    SetLastError(0);
    EXPECT_EQ(LO_SetDispatch(h, c.text), c.result) << c.text;
    EXPECT_EQ(Seen().calls, c.calls) << c.text;
    if (c.lastError) {
      EXPECT_EQ(GetLastError(), c.lastError) << c.text;
    }
    h->family = c.family;
    LO_DestroyDispatch(h);
  }
}

// The setting loop's trace line stars out the value of every password keyword, however the keyword is written;
// the slots still get the value itself.
TEST(LegacyCore, PasswordValuesNeverReachTheSetTrace) {
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  // Logging is switched on only after creation, so the captured lines come from the setting calls
  // alone.
  h->logFlags = kAllLogs;
  struct Row {
    const char* text;
    // There is one star for each character of the value: a blank after the colon counts too, so "
    // 4712" becomes five stars, while quotes stay visible around theirs.
    const char* traced;
    std::vector<SlotCall> calls;
  } rows[] = {
      {"FaxSecretPWD:4711,Copies:2", "IN LO_Set: FaxSecretPWD:****,Copies:2", {{22, 2, ""}}},
      {"SintenBoxPassword : 4712", "IN LO_Set: SintenBoxPassword :*****", {{159, 0, "4712"}}},
      {"Copies:2,sintenboxpassword:\"4,713\"", "IN LO_Set: Copies:2,sintenboxpassword:\"*****\"",
       {{22, 2, ""}, {159, 0, "\"4"}}},
      {"RZConfidentialPassword:4714", "IN LO_Set: RZConfidentialPassword:****", {}},
  };
  for (int32_t f : {kFamilyVeld, kFamilyRtn, kFamilyZgb}) {
    h->family = f;
    for (const Row& r : rows) {
      Seen().calls.clear();
      SinkScope s;
      LO_SetDispatch(h, r.text);
      std::string traced = r.traced;
      // The first nine characters, "IN LO_Set", are replaced by the name that this family's own
      // loop writes.
      if (f != kFamilyVeld) traced.replace(0, 9, f == kFamilyRtn ? "IN LO_Set_RTN" : "IN LO_Set_ZGB2");
      EXPECT_TRUE(HasLine(s.sink, traced)) << f << " " << r.text;
      // The passwords all begin with 471, so one search over all captured lines finds a leak of
      // any of them, even a cut one.
      for (const std::string& t : s.sink.Texts()) EXPECT_EQ(t.find("471"), std::string::npos) << f << " " << t;
      EXPECT_EQ(Seen().calls, r.calls) << f << " " << r.text;
    }
  }
  // The loop leaves the ZGB family in the handle, so the family it was created with is put back
  // before it is destroyed.
  h->family = kFamilyVeld;
  LO_DestroyDispatch(h);
}

TEST(LegacyCore, ASlotRefusalStopsTheStringWithItsLastError) {
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  // Slot 5 belongs to Duplex, the first setting of the string. A single recorded call shows that
  // PaperSource after it was not tried.
  Seen().refuseSlot = 5;
  EXPECT_EQ(LO_SetDispatch(h, "Duplex:LongEdge,PaperSource:Tray1"), 0);
  // The slot's own error code reaches the caller unchanged; the loop does not put a general code
  // over it.
  EXPECT_EQ(GetLastError(), 4711u);
  EXPECT_EQ(Seen().calls.size(), 1u);
  // The slot of a keyword the template leaves to the shared handler accepts and does nothing.
  Seen().calls.clear();
  EXPECT_EQ(LO_SetDispatch(h, "Scale:50"), 1);
  EXPECT_TRUE(Seen().calls.empty());
  LO_DestroyDispatch(h);
}

TEST(LegacyCore, ResetListsReachTheResetSlots) {
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  // FormName is not served, so the answer is 0, but the reset of FaxTitle before it has already
  // run and is not taken back.
  EXPECT_EQ(LO_ResetDispatch(h, "FaxTitle,FormName"), 0);
  EXPECT_EQ(Seen().calls, (std::vector<SlotCall>{{59, 0, ""}}));
  Seen().calls.clear();
  // Reset names are matched without regard to case or surrounding blanks, and the slots run in the
  // order of the list.
  EXPECT_EQ(LO_ResetDispatch(h, " jobid , FaxToNum"), 1);
  EXPECT_EQ(Seen().calls, (std::vector<SlotCall>{{62, 0, ""}, {52, 0, ""}}));
  // The ZGB reset serves JobID only.
  h->family = kFamilyZgb;
  // The ZGB row has to be registered as well, since the handle now names that family.
  FamilyScope zgb(MakeRow(kFamilyZgb));
  Seen().calls.clear();
  EXPECT_EQ(LO_ResetDispatch(h, "FaxTitle"), 0);
  EXPECT_EQ(LO_ResetDispatch(h, "JobID"), 1);
  EXPECT_EQ(Seen().calls, (std::vector<SlotCall>{{62, 0, ""}}));
  h->family = kFamilyVeld;
  LO_DestroyDispatch(h);
}

TEST(LegacyCore, DispatchRefusesAnUnknownFamilyAndABadHandle) {
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  // 9 is the number of no family. The handle is otherwise intact, so it passes the handle check
  // and fails only when the family is chosen.
  h->family = 9;
  h->logFlags = kAllLogs;
  {
    SinkScope s;
    EXPECT_EQ(LO_SetDispatch(h, "Duplex:LongEdge"), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(HasLine(s.sink, Msg(4354)));
    EXPECT_EQ(LO_CreateDCDispatch(h), nullptr);
    EXPECT_EQ(LO_GetStatusDispatch(h, nullptr), 0);
  }
  h->family = kFamilyVeld;
  EXPECT_TRUE(Seen().calls.empty());
  // Null and a wrong magic are told apart by the last error: null gives the window handle error, a
  // foreign block 1343, as when creation finds no magic.
  EXPECT_EQ(LO_SetDispatch(nullptr, "Duplex:LongEdge"), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  char notAHandle[16] = "XXXX";
  EXPECT_EQ(LO_SetDispatch(reinterpret_cast<LegacyPrinterHandle*>(notAHandle), "Duplex:LongEdge"), 0);
  EXPECT_EQ(GetLastError(), 1343u);
  LO_DestroyDispatch(h);
}

// A handle of a family the dispatcher does not serve gets the warning alone: no operation of a family runs
// (no trace line of one), the thread's last error is 87. The fax queries serve VELD and RTN only.
TEST(LegacyCore, DispatchersWarnAloneForAFamilyTheyDoNotServe) {
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  struct Case {
    const char* name;
    // The wrapper brings the different return types to one, so that 0 means refusal for a status,
    // a count and a device context alike.
    std::function<long()> call;
    bool faxQuery;
  };
  const std::vector<Case> cases = {
      {"Set", [&] { return long{LO_SetDispatch(h, "Duplex:LongEdge")}; }, false},
      {"Reset", [&] { return long{LO_ResetDispatch(h, "Duplex")}; }, false},
      {"SetDefaultPrinter", [&] { return long{LO_SetDefaultPrinterDispatch(h, 0)}; }, false},
      {"ResetDefaultPrinter", [&] { return long{LO_ResetDefaultPrinterDispatch(h)}; }, false},
      {"CreateDC", [&] { return LO_CreateDCDispatch(h) ? 1L : 0L; }, false},
      {"ResetDC", [&] { return long{LO_ResetDCDispatch(h, nullptr)}; }, false},
      {"DeleteDC", [&] { return long{LO_DeleteDCDispatch(h, nullptr)}; }, false},
      {"SetDevmodeInfo", [&] { return long{LO_SetDevmodeInfoDispatch(h, h->savedDevmode)}; }, false},
      {"GetStatus", [&] { PrintStatus st{}; return long{LO_GetStatusDispatch(h, &st)}; }, false},
      {"GetFaxAddressNum", [&] { return long{LO_GetFaxAddressNumDispatch(h)}; }, true},
      {"GetFaxAddressInfo", [&] { FaxAddressInfo i{}; return long{LO_GetFaxAddressInfoDispatch(h, &i, 0)}; }, true},
      {"GetFaxSendSheet", [&] { FaxSendSheet f{}; return long{LO_GetFaxSendSheetDispatch(h, &f)}; }, true},
      {"DeleteFaxAddressInfo", [&] { return long{LO_DeleteFaxAddressInfoDispatch(h)}; }, true},
  };
  h->logFlags = kAllLogs;
  for (int32_t f : {9, int32_t{kFamilyZgb}})
    for (const Case& c : cases) {
      // ZGB is served by the general operations, so only its fax queries are refused; with family
      // 9 the whole table must be.
      if (f == kFamilyZgb && !c.faxQuery) continue;
      h->family = f;
      SetLastError(0);
      SinkScope s;
      EXPECT_EQ(c.call(), 0) << c.name << " " << f;
      EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << c.name << " " << f;
      // Comparing the complete list, and not searching it, proves that the warning is the only
      // line and that no operation wrote a trace.
      EXPECT_EQ(s.sink.Texts(), std::vector<std::string>{Msg(4354)}) << c.name << " " << f;
    }
  h->family = kFamilyVeld;
  EXPECT_TRUE(Seen().calls.empty());
  LO_DestroyDispatch(h);
}

TEST(LegacyCore, DeviceContextsOfAHandle) {
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", kAllLogs);
  ASSERT_NE(h, nullptr);
  HDC dc = LO_CreateDCDispatch(h);
  ASSERT_NE(dc, nullptr);
  // Creating a context first writes the pending settings into the device mode, which is counted as
  // one update.
  EXPECT_EQ(Seen().updates, 1);
  {
    SinkScope s;
    EXPECT_EQ(LO_CreateDCDispatch(h), nullptr);  // one per handle
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_TRUE(HasLine(s.sink, Msg(4317)));
    // The value is never used as a real context. It only has to differ from the one the handle
    // owns, so that reset and delete refuse it.
    HDC other = reinterpret_cast<HDC>(static_cast<uintptr_t>(0x1234));
    EXPECT_EQ(LO_ResetDCDispatch(h, other), 0);
    EXPECT_EQ(LO_DeleteDCDispatch(h, other), 0);
    EXPECT_TRUE(HasLine(s.sink, Msg(4318)));
  }
  EXPECT_EQ(LO_ResetDCDispatch(h, dc), 1);
  EXPECT_EQ(Seen().updates, 2);
  // A failed update makes the reset fail with the family's error, but the handle keeps its
  // context, as the successful delete below shows.
  Seen().failUpdate = 1;
  EXPECT_EQ(LO_ResetDCDispatch(h, dc), 0);
  EXPECT_EQ(GetLastError(), 4712u);
  EXPECT_EQ(LO_DeleteDCDispatch(h, dc), 1);
  // Deleting clears the handle's field, which marks it as holding no context.
  EXPECT_EQ(h->dc, nullptr);
  LO_DestroyDispatch(h);
}

TEST(LegacyCore, TheWorkDevmodeBecomesThePrintersDefault) {
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  auto* work = reinterpret_cast<DEVMODEA*>(h->workDevmode);
  work->dmOrientation = DMORIENT_LANDSCAPE;
  // A device mode member counts only when its bit is set in dmFields, so the orientation needs
  // both assignments.
  work->dmFields |= DM_ORIENTATION;
  EXPECT_EQ(LO_SetDefaultPrinterDispatch(h, 0), 1);
  EXPECT_EQ(Seen().updates, 1);
  auto stored = [] {
    HANDLE p = nullptr;
    EXPECT_TRUE(OpenPrinterA("Office", &p, nullptr));
    DWORD needed = 0;
    // The first call has no buffer and only reports the size needed; the second fills a buffer of
    // that size.
    GetPrinterA(p, 2, nullptr, 0, &needed);
    std::vector<BYTE> info(needed);
    EXPECT_TRUE(GetPrinterA(p, 2, info.data(), needed, &needed));
    ClosePrinter(p);
    const auto* i2 = reinterpret_cast<const PRINTER_INFO_2A*>(info.data());
    // A printer may have no device mode, and -1 keeps that case apart from both orientations.
    return i2->pDevMode ? i2->pDevMode->dmOrientation : SHORT(-1);
  };
  EXPECT_EQ(stored(), DMORIENT_LANDSCAPE);
  // The saved device mode is written back whatever the pending settings were.
  EXPECT_EQ(LO_ResetDefaultPrinterDispatch(h), 1);
  EXPECT_EQ(stored(), DMORIENT_PORTRAIT);
  Seen().failUpdate = 1;
  // When the update fails the operation stops with the family's error code.
  EXPECT_EQ(LO_SetDefaultPrinterDispatch(h, 0), 0);
  EXPECT_EQ(GetLastError(), 4712u);
  LO_DestroyDispatch(h);
}

TEST(LegacyCore, ReplacingTheDevmodeNeedsTheSameDriverVersion) {
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  const auto* saved = reinterpret_cast<const DEVMODEA*>(h->savedDevmode);
  // The copy takes the public size plus the driver's extra bytes, since a shorter one would cut
  // off the private part.
  std::vector<BYTE> dm(h->savedDevmode, h->savedDevmode + saved->dmSize + saved->dmDriverExtra);
  auto* in = reinterpret_cast<DEVMODEA*>(dm.data());
  in->dmCopies = 9;
  // Flipping the lowest bit gives a version that surely differs, and flipping it again below
  // restores the original.
  in->dmDriverVersion ^= 1;
  EXPECT_EQ(LO_SetDevmodeInfoDispatch(h, dm.data()), 0);
  EXPECT_NE(reinterpret_cast<DEVMODEA*>(h->workDevmode)->dmCopies, 9);
  in->dmDriverVersion ^= 1;
  EXPECT_EQ(LO_SetDevmodeInfoDispatch(h, dm.data()), 1);
  EXPECT_EQ(reinterpret_cast<DEVMODEA*>(h->workDevmode)->dmCopies, 9);
  // Both device modes are replaced, so a later return to the default writes the new one and not
  // the one from creation.
  EXPECT_EQ(reinterpret_cast<DEVMODEA*>(h->savedDevmode)->dmCopies, 9);
  // Creation and the accepted replacement each read back once; the refused one did not get that
  // far.
  EXPECT_EQ(Seen().readBacks, 2);
  LO_DestroyDispatch(h);
}

TEST(LegacyCore, StatusAndDriverRecord) {
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  PrintStatus status;
  // The fill makes leftovers visible: byte 100 can be 0 only if the whole record was cleared.
  std::memset(&status, 0xEE, sizeof status);
  EXPECT_EQ(LO_GetStatusDispatch(h, &status), 1);
  EXPECT_EQ(StatusCode(status, 0), 42);
  EXPECT_EQ(status.bytes[100], 0);  // zeroed before the family fills it
  EXPECT_EQ(LO_GetStatusDispatch(h, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
  // The form status has no reader in the test family.
  BYTE form[1006];
  EXPECT_EQ(LO_GetStatus_VELDForm(h, form), 0);
  DriverInfoRecord record{};
  EXPECT_EQ(LO_GetDispatch(h, &record), 1);
  EXPECT_STREQ(record.printerName, "Office");
  EXPECT_EQ(kPrintDriver, record.driverName);
  // The record points at the handle's own work device mode and not at a copy, so it must not be
  // used once the handle is destroyed.
  EXPECT_EQ(record.devmode, h->workDevmode);
  LO_DestroyDispatch(h);
}

TEST(LegacyCore, DestroyKeepsEverythingWhenTheEntryCannotBeReleased) {
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "Office", 0);
  ASSERT_NE(h, nullptr);
  HGLOBAL work = h->workDevmodeMemory;
  Seen().failFree = 1;
  EXPECT_EQ(LO_DestroyDispatch(h), 0);
  // A size other than 0 means that the block is still allocated. A failed destroy must not free
  // half of the handle, so the device modes stay until the entry can be released.
  EXPECT_NE(GlobalSize(work), 0u);
  // What the failed destroy kept is freed by hand.
  GlobalUnlock(h->savedDevmodeMemory);
  GlobalFree(h->savedDevmodeMemory);
  GlobalUnlock(work);
  GlobalFree(work);
  FreeLegacyHandle(h);
}

TEST(LegacyCore, RtnDriverTypesByClassAndModel) {
  struct Case {
    int driverClass, model;
    // The type is the coarse group and the detail the exact kind: models 118 and 119 of class 2
    // give 100 with 106 and 101 with 107. An unknown pair gives 0 for both.
    LONG type, detail;
  } cases[] = {{2, 118, 100, 106}, {2, 119, 101, 107}, {5, 104, 0, 0}, {0, 0, 100, 101}, {3, 100, 101, 105},
               {1, 3, 100, 102}, {-1, 9, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(RtnDriverTypeOf(c.driverClass, c.model), c.type) << c.driverClass << " " << c.model;
    EXPECT_EQ(RtnDriverTypeDetailOf(c.driverClass, c.model), c.detail) << c.driverClass << " " << c.model;
  }
  Machine machine(Nt());
  SinkScope s;
  // Here an empty name is an error with -1 and a message, unlike at creation, where it means the
  // default printer.
  EXPECT_EQ(LO_GetDriverTypeDetail_RTN("", kAllLogs), -1);
  EXPECT_TRUE(HasLine(s.sink, Msg(4300)));
}

// ---- the fallback object ----

TEST(LegacyCore, FallbackObjectForwardsToTheHandle) {
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  CQvOldPrinters* o = new CQvOldPrinters(0, "Office", kPrintDriver.c_str(), 0, 0, 0, 0, 0);
  ASSERT_EQ(o->Initialize(nullptr, 0), 1);
  EXPECT_EQ(o->GetDriverType(), kLegacyTypeVeldPrint);
  EXPECT_EQ(o->GetDriverTypeDetail(), -1);
  // The object takes attribute numbers, turns them into keywords and passes them to the handle, so
  // 1004 ends in the same slot call as a Duplex setting.
  EXPECT_EQ(o->SetAttribute(1004, "LongEdge"), 1);  // Duplex
  EXPECT_EQ(Seen().calls, (std::vector<SlotCall>{{5, 2251, ""}}));
  // Attribute 0 has no keyword and is refused without a slot call; otherwise the last recorded
  // call below would not be the only new one.
  EXPECT_EQ(o->ResetAttribute(0), 0);
  EXPECT_EQ(o->ResetAttribute(1023), 1);  // FaxTitle
  EXPECT_EQ(Seen().calls.back(), (SlotCall{59, 0, ""}));
  HeaderFooterInfo hf{};
  EXPECT_EQ(o->GetHeaderFooter(&hf), 0);  // only data-manager drivers have the block
  o->Release();
  // Release also destroys the handle inside the object, so neither may be used after it.
  EXPECT_EQ(Seen().frees, 1);
}

TEST(LegacyCore, HeaderFooterRecordsAreCheckedWhole) {
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  CQvOldPrinters* o = new CQvOldPrinters(0, "Office", kPrintDriver.c_str(), 0, 0, 0, 0, 0);
  ASSERT_EQ(o->Initialize(nullptr, 0), 1);
  LegacyPrinterHandle* h = o->legacyHandle();
  // This driver gets no header and footer block of its own, so one is attached by hand. It is
  // unlocked at once because the object's operations lock it themselves.
  ASSERT_NE(AllocGlobalBlock(&h->headerFooterMemory, sizeof(HeaderFooterInfo)), nullptr);
  GlobalUnlock(h->headerFooterMemory);
  HeaderFooterInfo good{};
  for (auto& e : good.elements) e = {1, 3};
  std::strcpy(good.text, "Page");
  good.size = 10;
  good.weight = 1;
  good.second = 2;
  good.colour = 7;
  // The good record has to be stored first; the refusals below are measured against it.
  ASSERT_EQ(o->SetHeaderFooter(&good), 1);
  struct Case {
    const char* what;
    void (*spoil)(HeaderFooterInfo&);
  } cases[] = {
      {"position 7", [](HeaderFooterInfo& r) { r.elements[5].position = 7; }},
      {"switch 3", [](HeaderFooterInfo& r) { r.elements[0].enabled = 3; }},
      {"size 4", [](HeaderFooterInfo& r) { r.size = 4; }},
      {"size 25", [](HeaderFooterInfo& r) { r.size = 25; }},
      {"empty text", [](HeaderFooterInfo& r) { r.text[0] = 0; }},
      {"weight 0", [](HeaderFooterInfo& r) { r.weight = 0; }},
      {"colour 8", [](HeaderFooterInfo& r) { r.colour = 8; }},
  };
  for (const Case& c : cases) {
    // Each case starts from the good record and spoils one member, so a refusal can have only that
    // cause. Sizes 4 and 25 are refused while 10 is accepted.
    HeaderFooterInfo bad = good;
    c.spoil(bad);
    EXPECT_EQ(o->SetHeaderFooter(&bad), 0) << c.what;
    HeaderFooterInfo now{};
    ASSERT_EQ(o->GetHeaderFooter(&now), 1);
    // The stored block must stay equal byte for byte: a record is checked completely before a part
    // of it is copied.
    EXPECT_EQ(std::memcmp(&now, &good, sizeof good), 0) << c.what;
  }
  EXPECT_EQ(o->SetHeaderFooter(nullptr), 0);
  o->Release();
}

// The object's own traced operations yield once before their scope opens; the forwarding ones write no scope.
TEST(LegacyCore, FallbackObjectYieldsBeforeEachOfItsScopes) {
  plat::testing::ScopedSimulatedSleep simulated;
  Machine machine(Nt());
  FamilyScope family(MakeRow(kFamilyVeld));
  // A bare scope yields a number of times by itself. That count is measured first, so the test can
  // ask for exactly one more.
  const long scope = YieldsBeforeFirstRow([] { CTraceScope s(u"a", u"b", nullptr, kLogTrace); });
  ASSERT_GE(scope, 0);
  CQvOldPrinters* o = new CQvOldPrinters(kLogTrace, "Office", kPrintDriver.c_str(), 0, 0, 0, 0, 0);
  HeaderFooterInfo hf{};
  struct Case {
    const char* what;
    std::function<int()> call;
    int answer;
  } cases[] = {
      {"プリンタオブジェクト初期化", [&] { return o->Initialize(nullptr, kLogTrace); }, 1},
      {"ヘッダー／フッター情報の取得", [&] { return o->GetHeaderFooter(&hf); }, 0},
      {"ヘッダー／フッター情報の設定", [&] { return o->SetHeaderFooter(&hf); }, 0},
  };
  for (const Case& c : cases) {
    std::string first;
    int answer = -1;
    EXPECT_EQ(YieldsBeforeFirstRow([&] { answer = c.call(); }, &first), scope + 1) << c.what;
    // The first row must be the opening of the operation's own scope, which shows that the extra
    // yield came before it and not within it.
    EXPECT_EQ(first, std::string(c.what) + "{");
    EXPECT_EQ(answer, c.answer) << c.what;
  }
  o->Release();
}

// ---- system checks ----

TEST(LegacyCore, SystemChecks) {
  struct Version {
    const char* text;
    // The first two parts decide in these rows: 6.1.8 still counts as in range, while 6.18 has 18
    // as its second part and does not. Missing parts are accepted, so a plain 6 gives 1.
    int atMost617;
  } versions[] = {{"6.1.7.0", 1}, {"5.9", 1}, {"6.2.0.0", 0}, {"7.0", 0}, {"6.1.8", 1}, {"6.18", 0}, {"6.0.1", 1}, {"6", 1}};
  for (const Version& v : versions) EXPECT_EQ(IsVeldVersionAtMost617(v.text), v.atMost617) << v.text;
  struct Fold {
    // Keys without an entry, such as 40, fold to 0.
    int16_t key, value;
  } folds[] = {{9, 2}, {31, 19}, {40, 0}, {1, 1}, {20, 8}, {0, 0}};
  for (const Fold& f : folds) EXPECT_EQ(MapVeldLayoutCode(f.key), f.value) << f.key;
  EXPECT_EQ(CheckVeldStaplePaper(nullptr, 9, 2, 7, 0, 0), 0);
  EXPECT_EQ(CheckVeldStaplePaper(nullptr, 9, 2, 3, 0, 0), 1);
  EXPECT_EQ(CheckVeldStaplePaper(nullptr, 12, 1, 7, 0, 0), 1);
  struct Manual {
    // Paper and model decide together: output paper 7 is refused on model 6 but not on model 1,
    // and output paper 11 on model 17 but not on 21.
    int outPaper, paperSize, model, refused;
  } manual[] = {{7, 0, 6, 1}, {1, 9, 10, 1}, {1, 9, 3, 0}, {11, 0, 17, 1}, {11, 0, 21, 0}, {13, 0, 16, 1}, {7, 0, 1, 0}};
  for (const Manual& c : manual)
    EXPECT_EQ(CheckVeldManualFeedOnly(c.outPaper, c.paperSize, c.model, 0, 0), c.refused) << c.model;
  // The upper end 23 belongs to the range and 18 lies just below it.
  EXPECT_EQ(RejectForVeldModel19to23(0, 23, 0, 4351), 1);
  EXPECT_EQ(RejectForVeldModel19to23(0, 18, 0, 4351), 0);
}

TEST(LegacyCore, ClearingTheSettingsBlockKeepsItsKeptRanges) {
  // A fill other than 0 lets cleared and kept bytes be told apart after the call.
  std::vector<BYTE> s(kLegacySettingsSize, 0xAB);
  ClearLegacySettings(s.data());
  // Both helpers leave out the end offset, so neighbouring ranges such as 0 to 318 and 318 to 358
  // meet without overlap.
  auto zero = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
      if (s[i]) return false;
    return true;
  };
  auto kept = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
      if (s[i] != 0xAB) return false;
    return true;
  };
  EXPECT_TRUE(zero(0, 318));
  EXPECT_TRUE(kept(318, 358));
  EXPECT_TRUE(zero(358, 412));
  EXPECT_TRUE(kept(412, 430));
  EXPECT_TRUE(zero(430, 456));
  EXPECT_TRUE(zero(1336, 1340));
  // Only the first byte is cleared at these offsets. The next one keeps its old content, so
  // nothing behind the first byte may be taken as zero.
  for (size_t at : {458, 468, 598, 647, 677, 806, 935, 1065, 1070, 1076}) {
    EXPECT_EQ(s[at], 0) << at;
    EXPECT_EQ(s[at + 1], 0xAB) << at;
  }
}

TEST(LegacyCore, DriverNameAndVersionFromTheRegistry) {
  Machine machine(Nt());
  char driver[MAX_PATH] = {};
  ASSERT_EQ(GetPrinterDriverNameAndVersion("Office", driver, 0), 1);
  EXPECT_EQ(kPrintDriver, driver);
  EXPECT_EQ(GetPrinterDriverNameAndVersion("office", driver, 0), 0);  // the name compares with case
  char tight[8] = {};  // a name longer than the buffer is not copied: a cut name would be another driver's
  EXPECT_EQ(GetPrinterDriverNameAndVersion("Office", tight, 0), 0);
  EXPECT_STREQ(tight, "");
  char version[12] = {};
  {  // the spooler registers the driver when the printer first opens
    HANDLE p = nullptr;
    ASSERT_TRUE(OpenPrinterA("Office", &p, nullptr));
    ClosePrinter(p);
  }
  EXPECT_EQ(GetDriverFileVersion(kPrintDriver.c_str(), version), 1);
  EXPECT_STREQ(version, "2.1.0.0");
  EXPECT_EQ(GetDriverFileVersion("No Such Driver", version), 0);
  HANDLE p = nullptr;
  ASSERT_TRUE(OpenPrinterA("Office", &p, nullptr));
  char shortName[40] = {};
  // The driver name is accepted up to 32 characters, so the expected answer follows from the
  // length of the name in use.
  EXPECT_EQ(GetLegacyPrinterDriverName(p, shortName), kPrintDriver.size() <= 32 ? 1 : 0);
  ClosePrinter(p);
}

// The driver file lies under the system root of the running system's own key, in its "system" folder on
// Windows 95 and below "system32" on Windows NT: moving that root elsewhere reads the file there or finds
// none, moving the other system's root changes nothing.
TEST(LegacyCore, DriverFileUnderTheSystemsRoot) {
  const char* windowsKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
  const char* ntKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
  struct Placed {
    const char* folder;  // below the moved root
    const char* version;
  };
  struct Case {
    plat::MachineInfo system;
    const char* key;  // whose "SystemRoot" moves to the folder "elsewhere"
    // The second case puts different versions into both folders, so the number read tells which
    // folder was used.
    std::vector<Placed> files;
    const char* want;  // the version read, or null for none
  };
  const Case cases[] = {
      {W95(), windowsKey, {}, nullptr},
      {W95(), windowsKey, {{"system", "3.2.0.0"}, {"system32", "3.3.0.0"}}, "3.2.0.0"},
      {W95(), ntKey, {}, "2.1.0.0"},
      {Nt(), ntKey, {}, nullptr},
      {Nt(), windowsKey, {}, "2.1.0.0"},
  };
  for (const Case& c : cases) {
    Machine machine(c.system);
    HANDLE p = nullptr;
    ASSERT_TRUE(OpenPrinterA("Office", &p, nullptr));  // the spooler registers the driver
    ClosePrinter(p);
    char windows[MAX_PATH + 1] = {};
    ASSERT_GT(GetWindowsDirectoryA(windows, MAX_PATH), 0u);
    // An assertion that fails in here leaves only the lambda and not the test, but it is still
    // recorded as a failure.
    const auto setRoot = [&](const std::string& root) {
      HKEY k = nullptr;
      ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, c.key, 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr),
                ERROR_SUCCESS);
      ASSERT_EQ(RegSetValueExA(k, "SystemRoot", 0, REG_SZ, reinterpret_cast<const BYTE*>(root.c_str()),
                               static_cast<DWORD>(root.size() + 1)),
                ERROR_SUCCESS);
      RegCloseKey(k);
    };
    for (const Placed& f : c.files) {
      HKEY k = nullptr;
      // The table places files only in a Windows 95 case, so the environment of that system is the
      // only one needed.
      const std::string key =
          "System\\CurrentControlSet\\control\\Print\\Environments\\Windows 4.0\\Drivers\\" + kPrintDriver;
      ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &k), ERROR_SUCCESS);
      char file[MAX_PATH] = {};
      DWORD size = sizeof file;
      ASSERT_EQ(RegQueryValueExA(k, "Driver", nullptr, nullptr, reinterpret_cast<BYTE*>(file), &size), ERROR_SUCCESS);
      RegCloseKey(k);
      machine.m.AddDriverFile(std::string("windows/elsewhere/") + f.folder + "/" + file, f.version);
    }
    char version[12] = {}, text[13] = {};
    setRoot(std::string(windows) + "\\elsewhere");
    EXPECT_EQ(GetDriverFileVersion(kPrintDriver.c_str(), version), c.want ? 1 : 0) << c.key;
    EXPECT_EQ(GetDriverProductVersionText(kPrintDriver.c_str(), text), c.want ? 1 : 0) << c.key;
    if (c.want) {
      EXPECT_STREQ(version, c.want) << c.key;
      EXPECT_STREQ(text, c.want) << c.key;
    }
    // With the root back in place the same driver is found again, so the earlier answer was due to
    // the move and not to a damaged registration.
    setRoot(windows);
    EXPECT_EQ(GetDriverFileVersion(kPrintDriver.c_str(), version), 1) << c.key;
    EXPECT_STREQ(version, "2.1.0.0");
  }
}

// On Windows NT 5 and later a driver kept only under the Version-2 key: the handle's version reads it there
// as its second choice, the classifiers' text looks under Version-3 alone.
TEST(LegacyCore, OlderDriverKeyOnlyForTheHandlesVersion) {
  Machine machine(Nt());
  HANDLE p = nullptr;
  ASSERT_TRUE(OpenPrinterA("Office", &p, nullptr));  // the spooler registers the driver under Version-3
  ClosePrinter(p);
  const std::string base = "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\";
  const std::string v3 = base + "Version-3\\" + kPrintDriver, v2 = base + "Version-2\\" + kPrintDriver;
  HKEY k = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, v3.c_str(), 0, KEY_READ, &k), ERROR_SUCCESS);
  char file[MAX_PATH] = {};
  DWORD size = sizeof file;
  // The file name is read from the Version-3 key before that key is deleted below, since the
  // Version-2 key is built from it.
  ASSERT_EQ(RegQueryValueExA(k, "Driver", nullptr, nullptr, reinterpret_cast<BYTE*>(file), &size), ERROR_SUCCESS);
  RegCloseKey(k);
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, v2.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(k, "Driver", 0, REG_SZ, reinterpret_cast<const BYTE*>(file),
                           static_cast<DWORD>(std::strlen(file) + 1)),
            ERROR_SUCCESS);
  RegCloseKey(k);
  ASSERT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, v3.c_str()), ERROR_SUCCESS);
  const std::filesystem::path drivers = plat::SystemFolder() / "spool" / "drivers" / "w32x86";
  std::filesystem::create_directories(drivers / "2");
  // The simulated driver file keeps its version in a companion file, so both have to be copied for
  // the version to be readable in the second folder.
  for (const std::string& name : {std::string(file), std::string(file) + ".version.json"})
    std::filesystem::copy_file(drivers / "3" / name, drivers / "2" / name);
  char version[12] = {}, text[13] = {};
  EXPECT_EQ(GetDriverFileVersion(kPrintDriver.c_str(), version), 1);
  EXPECT_STREQ(version, "2.1.0.0");
  // The same driver gives a version through one function and none through the other, so the two
  // cannot stand in for each other.
  EXPECT_EQ(GetDriverProductVersionText(kPrintDriver.c_str(), text), 0);
}

// The product version text of the driver's file: the classifiers' text keeps 12 characters, the handle's field 11.
TEST(LegacyCore, VersionTextsAreCutToTheirFields) {
  Machine machine(Nt(), "Office", kPrintDriver);
  plat::testing::MachineFixture& m = machine.m;
  m.AddPrinter(plat::testing::PrinterSetup("Long").Driver("Long Version Driver", "12.345.6789.1", "Windows NT x86"));
  HANDLE p = nullptr;
  ASSERT_TRUE(OpenPrinterA("Long", &p, nullptr));  // the spooler registers the driver
  ClosePrinter(p);
  char text[16];
  // The fill removes chance zeros, so the text can end only where the function writes a
  // terminator.
  std::memset(text, 'x', sizeof text);
  ASSERT_EQ(GetDriverProductVersionText("Long Version Driver", text), 1);
  // Twelve characters of 12.345.6789.1 reach up to and including the third point. The shorter
  // field below ends before it, so the two texts of one driver can differ.
  EXPECT_STREQ(text, "12.345.6789.");
  std::memset(text, 'x', sizeof text);
  ASSERT_EQ(GetDriverFileVersion("Long Version Driver", text), 1);
  EXPECT_STREQ(text, "12.345.6789");
}

