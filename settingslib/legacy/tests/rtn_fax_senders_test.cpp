/*
 * Checks the list of fax senders kept for the current user in the registry values RTN_FAX_SENDER1
 * to RTN_FAX_SENDER10. A test fills the simulated registry, puts a sender into a book where one is
 * needed, calls a store, count, read, find or restore function and compares the places afterwards.
 * The MachineFixture has to exist with its machine set before those calls. NT records hold UTF-16
 * text and Windows 95 records single bytes, so the helpers here that write and read wide records
 * suit the NT tests.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/testing/fixture.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/tests/legacy_test_family.h"

using namespace rtnfax;

namespace {

// A handle of an RTN fax model with a book whose sender entry name is given.
struct FaxHandle {
  LegacyPrinterHandle h{};
  PrnAPIEntry e{};
  BYTE option[16] = {};
  std::vector<BYTE> book = std::vector<BYTE>(kBookSize, 0);
  explicit FaxHandle(int model = 100) {
    int16_t m = static_cast<int16_t>(model);
    std::memcpy(option, &m, 2);
    e.optionBlock = option;
    h.entry = &e;
    std::strcpy(h.printerName, "Fax");
  }
  // Clearing the record first keeps the tail of an earlier, longer text out of it. The entry name
  // has 41 bytes before the next field, so it may have at most 40 characters; strcpy does not
  // check.
  void Sender(const char* entry, const char* name = "") {
    std::memset(book.data() + kSender, 0, kSenderSize);
    std::strcpy(reinterpret_cast<char*>(book.data() + kSender), entry);
    std::strcpy(reinterpret_cast<char*>(book.data() + kSender + 41), name);
  }
};

// Widens ASCII only: A becomes 0x41 0x00, the high byte coming from the zero fill.
std::vector<BYTE> WideRecord(const char* entry) {
  std::vector<BYTE> r(kSenderSizeW, 0);
  for (size_t i = 0; entry[i]; ++i) r[i * 2] = static_cast<BYTE>(entry[i]);
  return r;
}

void Store(plat::testing::MachineFixture& m, int place, const std::vector<BYTE>& record) {
  m.SetRegistryValue(HKEY_CURRENT_USER, kSenderKey, "RTN_FAX_SENDER" + std::to_string(place), REG_BINARY, record);
}

// The entry names of places 1 to 10 as stored (NT form), "-" for a missing place.
std::vector<std::string> Places() {
  std::vector<std::string> out;
  for (int p = 1; p <= kMaxSenders; ++p) {
    // The query overwrites size with the stored length, so buffer and size are set up afresh for
    // each place. If the key or the value cannot be read, the dash stays.
    std::vector<BYTE> r(kSenderSizeW + 8, 0);
    DWORD size = static_cast<DWORD>(r.size()), type = 0;
    HKEY k = nullptr;
    std::string name = "-";
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSenderKey, 0, KEY_READ, &k) == 0) {
      if (RegQueryValueExA(k, ("RTN_FAX_SENDER" + std::to_string(p)).c_str(), nullptr, &type, r.data(), &size) == 0) {
        name.clear();
        for (size_t i = 0; i < 82 && r[i]; i += 2) name += static_cast<char>(r[i]);
      }
      RegCloseKey(k);
    }
    out.push_back(name);
  }
  return out;
}

}  // namespace

TEST(RtnFaxSenders, TheJobsSenderFindsItsPlace) {
  // An entry of the same name in any case is overwritten where it is, so B2 replaces b2 at place
  // 2. Otherwise the sender takes the next free place, or place 10 when the list is full. An empty
  // entry name stores nothing and still answers 1.
  struct Case {
    const char* what;
    std::vector<std::string> stored;
    const char* entry;
    std::vector<std::string> after;
  } cases[] = {
      {"first", {}, "A", {"A", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {"same name in other case", {"a1", "b2"}, "B2", {"a1", "B2", "-", "-", "-", "-", "-", "-", "-", "-"}},
      {"nine stored", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "new", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "new"}},
      {"ten stored", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "new",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "new"}},
      {"empty entry name", {"x"}, "", {"x", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
  };
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(legacytest::Nt());
    for (size_t i = 0; i < c.stored.size(); ++i) Store(m, static_cast<int>(i + 1), WideRecord(c.stored[i].c_str()));
    FaxHandle f;
    f.Sender(c.entry, "Name");
    EXPECT_EQ(NT40StoreFaxSenderRtn(&f.h, f.book.data()), 1) << c.what;
    EXPECT_EQ(Places(), c.after) << c.what;
  }
}

// The write of a sender that fails leaves every stored sender in its place, the last of a full list too.
TEST(RtnFaxSenders, AFailedWriteLosesNoSender) {
  const std::vector<std::string> ten = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  struct Case {
    const char* what;
    size_t stored;
    const char16_t* failing;
  } cases[] = {{"full list", 10, u"RTN_FAX_SENDER10"}, {"next place", 4, u"RTN_FAX_SENDER5"}};
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    m.SetMachine(legacytest::Nt());
    for (size_t i = 0; i < c.stored; ++i) Store(m, static_cast<int>(i + 1), WideRecord(ten[i].c_str()));
    const std::vector<std::string> before = Places();
    FaxHandle f;
    f.Sender("new", "Name");
    // Set only after the list is stored, because in the full-list case the failing value is one
    // that Store has written.
    plat::testing::FailRegistryValueWrites(c.failing);
    EXPECT_EQ(NT40StoreFaxSenderRtn(&f.h, f.book.data()), 0) << c.what;
    plat::testing::FailRegistryValueWrites(u"");
    EXPECT_EQ(Places(), before) << c.what;
  }
}

TEST(RtnFaxSenders, AGapEndsTheListAndAPrintModelStoresNothing) {
  plat::testing::MachineFixture m;
  m.SetMachine(legacytest::Nt());
  Store(m, 1, WideRecord("one"));
  Store(m, 3, WideRecord("three"));
  int count = -1;
  // Counting stops at the first missing place: the sender at 3 is not counted, and the next one
  // stored fills place 2.
  ASSERT_EQ(CountFaxSenders("Fax", HKEY_CURRENT_USER, kSenderKey, &count), 1);
  EXPECT_EQ(count, 1);
  FaxHandle f;
  f.Sender("two");
  ASSERT_EQ(NT40StoreFaxSenderRtn(&f.h, f.book.data()), 1);
  EXPECT_EQ(Places()[1], "two");
  // Places 1 to 3 are now taken, so a stored sender would land at place 4. The print model leaves
  // that place empty and still answers 1.
  FaxHandle print(9);
  print.Sender("nine");
  EXPECT_EQ(NT40StoreFaxSenderRtn(&print.h, print.book.data()), 1);
  EXPECT_EQ(Places()[3], "-");
}

TEST(RtnFaxSenders, StoredFormsOfBothGenerations) {
  plat::testing::MachineFixture m;
  m.SetMachine(legacytest::W95());
  FaxHandle f;
  f.Sender("Entry", "");
  std::strcpy(reinterpret_cast<char*>(f.book.data() + kSender + 291), "03-1234");
  ASSERT_EQ(Win95StoreFaxSenderRtn(&f.h, f.book.data()), 1);
  std::vector<BYTE> table(kSenderSize * kMaxSenders, 0);
  ASSERT_EQ(Win95ReadFaxSendersRtn("Fax", table.data(), 1), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(table.data()), "Entry");
  EXPECT_STREQ(reinterpret_cast<const char*>(table.data() + 291), "03-1234");
  // A stored value larger than the record is refused, not read past it.
  Store(m, 2, std::vector<BYTE>(kSenderSize + 1, 'x'));
  // The oversized value at place 2 makes a read of two senders fail, while the search below still
  // finds Entry at place 1.
  EXPECT_EQ(Win95ReadFaxSendersRtn("Fax", table.data(), 2), 0);
  int place = -1;
  EXPECT_EQ(Win95FindFaxSenderRtn("Fax", f.book.data(), &place, 2), 1);
  EXPECT_EQ(place, 1);
}

TEST(RtnFaxSenders, ResetPutsTheSavedListBack) {
  plat::testing::MachineFixture m;
  m.SetMachine(legacytest::Nt());
  std::vector<BYTE> saved;
  for (const char* n : {"a", "b", "c"}) {
    std::vector<BYTE> r = WideRecord(n);
    saved.insert(saved.end(), r.begin(), r.end());
  }
  // Places 1 to 3 get a, b and c; 4 and 5 hold senders that restoring must remove. The temporary
  // string lives to the end of the statement, so its c_str() is still valid inside WideRecord.
  for (int p = 1; p <= 5; ++p) Store(m, p, WideRecord(p <= 3 ? std::string(1, static_cast<char>('a' + p - 1)).c_str() : "added"));
  FaxHandle f;
  ASSERT_EQ(NT40RestoreFaxSendersRtn(&f.h, saved.data(), 3), 1);
  EXPECT_EQ(Places(), (std::vector<std::string>{"a", "b", "c", "-", "-", "-", "-", "-", "-", "-"}));
  // A full saved list is written back whole.
  std::vector<BYTE> full;
  for (int p = 1; p <= 10; ++p) {
    std::vector<BYTE> r = WideRecord(("s" + std::to_string(p)).c_str());
    full.insert(full.end(), r.begin(), r.end());
  }
  ASSERT_EQ(NT40RestoreFaxSendersRtn(&f.h, full.data(), 10), 1);
  // The tenth place shows that the last record of a full list is written too.
  EXPECT_EQ(Places()[9], "s10");
}
