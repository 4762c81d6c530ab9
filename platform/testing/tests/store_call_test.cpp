/*
 * Checks that the machine's stores count their writes, can be made to fail at a chosen one, and
 * can undo a group of them. The fixture sets up printers, a form and registry values. A table of
 * write cases then runs against that state, and snapshots taken before and after decide what was
 * kept. Grouped writes go through StoreCall, whose Finish argument says whether the call failed:
 * true undoes its writes, false keeps them. The injected failures stay armed between statements,
 * so tests turn them off before their next ordinary write. The last test runs the failing-write
 * sweep against calls with known faults.
 */
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/machine/journal.h"
#include "platform/registry/reg_text.h"
#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/testing/store_snapshot.h"
#include "platform/testing/write_sweep.h"

namespace {

using plat::testing::MachineFixture;
using plat::testing::PrinterSetup;
using plat::testing::StoreSnapshot;

// The fixture puts the value Old and the subkey Gone below this key; the two delete cases need
// them to be there.
constexpr char16_t kKey[] = u"Software\\Probe";

// Holds Office open with full access for one scope. Used as a temporary, as in Printer().h, it
// closes only at the end of the full expression, so the handle is still open during the call it is
// passed to.
struct Printer {
  HANDLE h = nullptr;
  Printer() {
    PRINTER_DEFAULTSW d{nullptr, nullptr, PRINTER_ALL_ACCESS};
    OpenPrinterW(u"Office", &h, &d);
  }
  ~Printer() { ClosePrinter(h); }
};

// The form is w wide and 50000 high in thousandths of a millimetre, with the whole sheet
// printable: 100000 gives 100 mm by 50 mm. The name is only pointed to, so it must outlive the
// result; the callers pass literals.
FORM_INFO_1W Form(const char16_t* name, LONG w) {
  return FORM_INFO_1W{FORM_USER, const_cast<LPWSTR>(name), {w, 50000}, {0, 0, w, 50000}};
}

// One write of each kind the stores know, answering whether it was made.
struct WriteCase {
  const char* name;
  std::function<bool()> write;
};

// Each case runs four times from the state SetUp leaves, so it must change that state every time
// and close the handles it opens. A case that writes what is already stored would fail the test's
// check for a difference.
std::vector<WriteCase> WriteCases() {
  return {
      {"registry value set", [] { return plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"New", 7) == ERROR_SUCCESS; }},
      {"registry value delete",
       [] {
         HKEY k = nullptr;
         if (RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &k) != ERROR_SUCCESS) return false;
         LONG rc = RegDeleteValueW(k, u"Old");
         RegCloseKey(k);
         return rc == ERROR_SUCCESS;
       }},
      {"registry key create",
       [] {
         HKEY k = nullptr;
         LONG rc = RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Probe\\Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                   &k, nullptr);
         // The handle is set only when the create succeeded.
         if (rc == ERROR_SUCCESS) RegCloseKey(k);
         return rc == ERROR_SUCCESS;
       }},
      {"registry key delete", [] { return RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Probe\\Gone") == ERROR_SUCCESS; }},
      {"profile string", [] { return WriteProfileStringW(u"Probe", u"key", u"value") != FALSE; }},
      {"private profile string",
       [] {
         std::u16string file = plat::reg::Utf8To16((plat::WindowsFolder() / "probe.ini").string());
         return WritePrivateProfileStringW(u"Probe", u"key", u"value", file.c_str()) != FALSE;
       }},
      {"form add",
       [] {
         Printer p;
         FORM_INFO_1W f = Form(u"Label", 100000);
         return AddFormW(p.h, 1, reinterpret_cast<BYTE*>(&f)) != FALSE;
       }},
      {"form set",
       [] {
         Printer p;
         // SetUp adds Card with a width of 80000, so 90000 is a real change.
         FORM_INFO_1W f = Form(u"Card", 90000);
         return SetFormW(p.h, u"Card", 1, reinterpret_cast<BYTE*>(&f)) != FALSE;
       }},
      {"form delete", [] { return DeleteFormW(Printer().h, u"Card") != FALSE; }},
      {"SetPrinter",
       [] {
         Printer p;
         DWORD need = 0;
         // Called without a buffer only to learn the size; the second call fills the buffer.
         GetPrinterW(p.h, 2, nullptr, 0, &need);
         std::vector<BYTE> buf(need);
         if (!GetPrinterW(p.h, 2, buf.data(), need, &need)) return false;
         auto* info = reinterpret_cast<PRINTER_INFO_2W*>(buf.data());
         // With dmFields overwritten, orientation is the only member marked as set. The DEVMODE
         // lies where info points, so buf has to live until SetPrinterW returns.
         info->pDevMode->dmFields = DM_ORIENTATION;
         info->pDevMode->dmOrientation = DMORIENT_LANDSCAPE;
         return SetPrinterW(p.h, 2, buf.data(), 0) != FALSE;
       }},
      {"printer data",
       [] {
         Printer p;
         DWORD v = 5;
         return SetPrinterDataW(p.h, u"Probe", REG_DWORD, reinterpret_cast<BYTE*>(&v), 4) == ERROR_SUCCESS;
       }},
      {"default printer", [] { return SetDefaultPrinterW(u"Office") != FALSE; }},
      {"file", [] { return plat::WriteFileAtomic(plat::WindowsFolder() / "probe.dat", "bytes"); }},
  };
}

class StoreCallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.AddPrinter(PrinterSetup("Office").Paper(DMPAPER_A4, "A4", 2100, 2970));
    // The default printer case picks Office and must change something by it, so Office must not be
    // the default once SetUp is done.
    fx.AddPrinter(PrinterSetup("Other"), true);
    fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\Probe", "Old", 1);
    fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\Probe\\Gone", "x", 1);
    // Office has to exist by now, since Printer opens it by name.
    Printer p;
    FORM_INFO_1W f = Form(u"Card", 80000);
    // A fatal failure here keeps the test body from running on a half-made state.
    ASSERT_TRUE(AddFormW(p.h, 1, reinterpret_cast<BYTE*>(&f)));
    // Made before a test takes its first snapshot, so the folder's creation is not part of what a
    // case changes.
    plat::EnsurePrivateFolder(plat::WindowsFolder());
  }
  // Goes back to plain counting, so that a failure armed by a test that ended early does not reach
  // the next one. It runs before fx is destroyed.
  void TearDown() override { plat::testing::CountStoreWrites(); }
  MachineFixture fx;
};

// Takes each case through four runs: a plain write, a write made to fail, a write undone by its
// call and a write kept by its call. Each run has to start from the state in before, hence the
// restores after the two runs that keep their change.
TEST_F(StoreCallTest, EveryKindOfWriteIsCountedFailsAndComesBack) {
  for (const WriteCase& c : WriteCases()) {
    SCOPED_TRACE(c.name);
    StoreSnapshot before = StoreSnapshot::Take();
    plat::testing::CountStoreWrites();
    ASSERT_TRUE(c.write());
    // A case may need several store writes, but one that is never counted could not be made to
    // fail either.
    EXPECT_GE(plat::testing::StoreWritesCounted(), 1);
    EXPECT_NE(StoreSnapshot::Take().DiffFrom(before), "");
    before.Restore();
    EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");

    // Number 1 is the first write from here on, which each case reaches as it makes at least one.
    plat::testing::FailStoreWrite(1);
    EXPECT_FALSE(c.write());
    // Zero turns the failure off again; the next runs need their writes to succeed.
    plat::testing::FailStoreWrite(0);
    EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");

    {
      // The write itself succeeds here, so it is Finish(true) alone that takes it back. The scope
      // ends the call before the snapshot is taken.
      plat::StoreCall call;
      ASSERT_TRUE(c.write());
      call.Finish(true);
    }
    EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
    {
      // The same write with Finish(false) must stay, which shows that the empty difference above
      // came from the rollback.
      plat::StoreCall call;
      ASSERT_TRUE(c.write());
      call.Finish(false);
    }
    EXPECT_NE(StoreSnapshot::Take().DiffFrom(before), "");
    before.Restore();
  }
}

// A file of a call whose folder cannot be synced fails the call though its caller answers success: none of
// its writes is kept and the file is as it was.
TEST_F(StoreCallTest, AFileWhoseFolderCannotBeSyncedFailsTheCall) {
  const plat::fs::path file = plat::WindowsFolder() / "probe.dat";
  // The old bytes are in place before the snapshot, so the rollback has earlier content to bring
  // back and not just a file to remove.
  ASSERT_TRUE(plat::WriteFileAtomic(file, "old"));
  StoreSnapshot before = StoreSnapshot::Take();
  {
    plat::StoreCall call;
    ASSERT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"New", 7), ERROR_SUCCESS);
    Printer p;
    FORM_INFO_1W f = Form(u"Label", 100000);
    ASSERT_TRUE(AddFormW(p.h, 1, reinterpret_cast<BYTE*>(&f)));
    // Armed only after the registry value and the form were written, so that both are pending
    // successes when the file fails.
    plat::testing::FailFolderSync(1);
    EXPECT_FALSE(plat::WriteFileAtomic(file, "new"));
    plat::testing::FailFolderSync(0);
    // The caller reports success, yet Finish answers false because a write inside the call failed,
    // and the last error tells the caller why.
    EXPECT_FALSE(call.Finish(false));
    EXPECT_EQ(GetLastError(), ERROR_WRITE_FAULT);
  }
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, kKey, u"New"), std::nullopt);
  DWORD need = 0;
  // A null buffer would make this fail for an existing form too. Only the error code below shows
  // that the form is gone and the buffer is not what was missing.
  EXPECT_FALSE(GetFormW(Printer().h, u"Label", 1, nullptr, 0, &need));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FORM_NAME));
  std::ifstream in(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
  EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
}

// The inner Finish(false) must not commit anything: the outer Finish(true) still takes back A, B
// and the profile string together.
TEST_F(StoreCallTest, OnlyTheOutermostCallDecides) {
  StoreSnapshot before = StoreSnapshot::Take();
  {
    plat::StoreCall outer;
    ASSERT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"A", 1), ERROR_SUCCESS);
    {
      plat::StoreCall inner;
      ASSERT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"B", 2), ERROR_SUCCESS);
      inner.Finish(false);
    }
    // The end of the inner scope leaves the thread inside the outer call, so the profile write
    // below still belongs to it.
    EXPECT_TRUE(plat::InStoreCall());
    ASSERT_TRUE(WriteProfileStringW(u"Probe", u"k", u"v"));
    outer.Finish(true);
  }
  EXPECT_FALSE(plat::InStoreCall());
  EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
  {
    plat::StoreCall thrown;  // ends without an answer, as when an exception leaves the call
    ASSERT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"C", 3), ERROR_SUCCESS);
  }
  EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
}

TEST_F(StoreCallTest, RollbackKeepsAnotherWritersChange) {
  StoreSnapshot before = StoreSnapshot::Take();
  {
    plat::StoreCall call;
    ASSERT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"Mine", 1), ERROR_SUCCESS);
    // Another writer (its own connection) during the call: it waits for the call's end, and its write stays.
    std::thread other([] { ASSERT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"Theirs", 2), ERROR_SUCCESS); });
    // Gives the other thread time to try its write while the call is open. If it starts later, the
    // values checked below are still the same.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Finish comes before join because the other writer waits for the call to end; joined first,
    // it could not get its turn.
    call.Finish(true);
    other.join();
  }
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, kKey, u"Mine"), std::nullopt);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, kKey, u"Theirs"), 2u);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, kKey, u"Old"), 1u);
}

// Counting starts at the arming: A is write 1 and passes, B is write 2 and fails, C is write 3 and
// passes.
TEST_F(StoreCallTest, TheKthWriteFailsAndTheOthersPass) {
  plat::testing::FailStoreWrite(2);
  EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"A", 1), ERROR_SUCCESS);
  EXPECT_NE(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"B", 2), ERROR_SUCCESS);
  EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"C", 3), ERROR_SUCCESS);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, kKey, u"B"), std::nullopt);
  // The failed write counts as well, so the total is 3 and not 2.
  EXPECT_EQ(plat::testing::StoreWritesCounted(), 3);
}

TEST_F(StoreCallTest, SnapshotNamesWhatChanged) {
  StoreSnapshot before = StoreSnapshot::Take();
  ASSERT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"Old", 9), ERROR_SUCCESS);
  ASSERT_TRUE(plat::WriteFileAtomic(plat::WindowsFolder() / "new.dat", "x"));
  std::string diff = StoreSnapshot::Take().DiffFrom(before);
  // SetUp stored 1 in Old, the first value of the key, so the change shows at index 0 as 9 (was
  // 1).
  EXPECT_NE(diff.find("db:registry/HKCU.json: replace /keys/Software/keys/Probe/values/0/data = 9 (was 1)"),
            std::string::npos)
      << diff;
  EXPECT_NE(diff.find("windows/new.dat: added"), std::string::npos) << diff;
  // The two prefixes cover both changes, the registry row and the new file, so nothing is left to
  // report.
  EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before, {"db:registry/", "windows/"}), "");
}

}  // namespace

// Snapshots compare what the stores hold, not how the rows happen to be numbered.
TEST_F(StoreCallTest, RowsThatReadTheSameCompareEqual) {
  StoreSnapshot before = StoreSnapshot::Take();
  // The key made again under a new row id; a key made and deleted meanwhile keeps the old id from coming back.
  fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\Probe\\Meanwhile", "y", 1);
  ASSERT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Probe\\Gone"), ERROR_SUCCESS);
  fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\Probe\\Gone", "x", 1);
  ASSERT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u"Software\\Probe\\Meanwhile"), ERROR_SUCCESS);
  StoreSnapshot after = StoreSnapshot::Take();
  // SameRows compares the raw cells, row ids included, and sees the new id. Equality and DiffFrom
  // go by the rendered entries, where the ids do not show.
  EXPECT_FALSE(after.SameRows(before));
  EXPECT_TRUE(after == before);
  EXPECT_EQ(after.DiffFrom(before), "");
  EXPECT_EQ(after.files().at("db:registry/HKCU.json"), before.files().at("db:registry/HKCU.json"));

  // The counter-check: a changed value, 1 to 2, must still make the snapshots differ.
  ASSERT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, kKey, u"Old", 2), ERROR_SUCCESS);
  StoreSnapshot changed = StoreSnapshot::Take();
  EXPECT_FALSE(changed == before);
  EXPECT_NE(changed.DiffFrom(before).find("db:registry/HKCU.json: replace"), std::string::npos);
}

// The sweep itself: each kind of fault it must report, with what was stored where that is shown.
TEST_F(StoreCallTest, TheSweepReportsEachKindOfFault) {
  auto write = [](const char16_t* name) { return plat::RegWriteDword(HKEY_CURRENT_USER, kKey, name, 5) == ERROR_SUCCESS; };
  // The "-" at the end of the path stands for a place after the last array element, as in JSON
  // Pointer: A is appended behind Old.
  const std::string added =
      "db:registry/HKCU.json: add /keys/Software/keys/Probe/values/- = {\"data\":5,\"name\":\"A\",\"type\":\"REG_DWORD\"}";
  struct Case {
    const char* name;
    bool inCall;  // the call runs as one store call (a transaction)
    std::function<bool()> call;
    bool refuses;
    std::vector<std::string> faults;  // the start of each fault line
  } cases[] = {
      {"sound", true, [&] { return write(u"A") && write(u"B"); }, false, {}},
      {"a failed write ignored", true, [&] { write(u"A"); write(u"B"); return true; }, false,
       {"write 1 of 2 failing (registry/HKCU): answers success",
        "write 2 of 2 failing (registry/HKCU): answers success"}},
      // Outside a call each write commits by itself: a failing second write leaves the first.
      {"the first write kept", false, [&] { return write(u"A") && write(u"B"); }, false,
       {"write 2 of 2 failing (registry/HKCU): answers failure, yet stored:\n" + added}},
      {"a refusal that stores", false, [&] { write(u"A"); return false; }, true, {"refused, yet stored:\n" + added}},
  };
  // In "the first write kept", failing write 1 stops the call with nothing stored, which is no
  // fault. Failing write 2 leaves A behind, so two runs give one fault. The refusing case has only
  // its counting run to be judged by.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StoreSnapshot before = StoreSnapshot::Take();
    plat::testing::WriteSweep sweep;
    sweep.refuses = c.refuses;
    // An answer of failure becomes Finish(true), so a call marked inCall has its earlier writes
    // undone when a later one fails.
    sweep.call = [&c] {
      if (!c.inCall) return c.call();
      plat::StoreCall scope;
      const bool ok = c.call();
      scope.Finish(!ok);
      return ok;
    };
    const plat::testing::WriteSweepResult r = plat::testing::SweepFailingWrites(sweep);
    std::string all;
    for (const auto& f : r.faults) all += f + "\n--\n";
    // Fatal on a mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(r.faults.size(), c.faults.size()) << all;
    // rfind from position 0 tests for a prefix, so the text after the expected start is free to
    // vary.
    for (size_t i = 0; i < c.faults.size(); ++i) EXPECT_EQ(r.faults[i].rfind(c.faults[i], 0), 0u) << r.faults[i];
    EXPECT_EQ(StoreSnapshot::Take().DiffFrom(before), "");
  }
}
