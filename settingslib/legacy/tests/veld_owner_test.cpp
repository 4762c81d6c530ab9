/*
 * Checks that a job's owner and the user-name authority reach a printer's stored record and come
 * back through the library's exports. OwnerPrinter builds a machine with one printer, makes the
 * layout of its driver version current and stores a record; the tests then call the exports by
 * printer name and compare raw bytes read back through the spooler. The record size is that of the
 * current layout, so it is asked for once such a printer has been built. Offsets are written as
 * plain numbers: on NT 4 the owner kind is at 174 and the name at 176.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/veld_drivers.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/tests/legacy_test_family.h"
#include "settingslib/legacy/veld/veld_owner.h"

using namespace legacytest;

namespace {

PRINTER_DEFAULTSA kAdmin{nullptr, nullptr, PRINTER_ALL_ACCESS};

// A VELD printer "Office" with its stored record (printer data on NT 4, "PrivateEnv" on Windows 95).
struct OwnerPrinter {
  plat::testing::MachineFixture m;
  bool nt;
  OwnerPrinter(bool isNt, const std::vector<BYTE>& record, const char* version = "6.10") : nt(isNt) {
    m.SetMachine(nt ? Nt() : W95());
    const std::string driver = catalogue::DriverName(catalogue::kLayoutVeldPrint, 0);
    m.AddPrinter(plat::testing::PrinterSetup("Office").Driver(driver, version,
                                                              nt ? "Windows NT x86" : "Windows 4.0"),
                 true);
    int code = 0, generation = 0;
    // Makes the layout of this driver and version current, which NT40GetPdRecordSizeVeld then
    // answers for. The two outputs are not used.
    NT40SetDmLayoutVeld(driver.c_str(), version, &code, &generation);
    HANDLE p = nullptr;
    EXPECT_TRUE(OpenPrinterA(const_cast<char*>("Office"), &p, &kAdmin));
    // An empty record stores no value; the probes use that when they want just the layout.
    if (!record.empty())
      SetPrinterDataA(p, nt ? "PrinterData" : "PrivateEnv", REG_BINARY, record.data(),
                      static_cast<DWORD>(record.size()));
    ClosePrinter(p);
  }
  // Reads the value through the spooler and not the library's own reader, so a mistake made alike
  // in writing and reading still shows. The result is cut to the size the spooler reports.
  std::vector<BYTE> Stored() {
    HANDLE p = nullptr;
    EXPECT_TRUE(OpenPrinterA(const_cast<char*>("Office"), &p, &kAdmin));
    std::vector<BYTE> out(2048);
    DWORD type = 0, needed = 0;
    GetPrinterDataA(p, nt ? "PrinterData" : "PrivateEnv", &type, out.data(), 2048, &needed);
    ClosePrinter(p);
    out.resize(needed);
    return out;
  }
};

int16_t At16(const std::vector<BYTE>& r, size_t at) {
  int16_t v;
  std::memcpy(&v, r.data() + at, 2);
  return v;
}

}  // namespace

TEST(VeldOwner, JobOwnerOnWindowsNt4) {
  const size_t size = static_cast<size_t>([] {
    OwnerPrinter probe(true, {});
    return NT40GetPdRecordSizeVeld();
  }());
  {  // the first layouts' records end before the owner fields: nothing is read or written
    // Version 3.00 has a 176-byte record and the stored one is just as long, so a size mismatch
    // cannot be what makes the calls return 0.
    OwnerPrinter q(true, std::vector<BYTE>(176, 0), "3.00");
    ASSERT_EQ(NT40GetPdRecordSizeVeld(), 176);
    EXPECT_EQ(NT40SetJobOwnerVeld("Office", 1, "", 7), 0);
    DWORD flag = 0;
    EXPECT_EQ(NT40GetUserNameAuthorityVeld("Office", &flag, 7), 0);
  }
  std::vector<BYTE> record(size, 0x11);
  std::optional<OwnerPrinter> p;
  p.emplace(true, record);
  // Interface kinds and their stored codes; kind 2 with an empty name keeps the stored name.
  const struct {
    int kind;
    const char* name;
    int16_t stored;
    const char* readName;
  } cases[] = {{2, "Hanako", 1, "Hanako"}, {0, "", 2, "Hanako"}, {1, nullptr, 0, "Hanako"},
               {4, "Taro", 4, "Taro"},     {3, "", 3, "Taro"}};
  // The cases share one printer and depend on their order: Hanako from the first is still read
  // after kinds 0 and 1, and Taro after kind 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_EQ(NT40SetJobOwnerVeld("Office", c.kind, c.name, 7), 1);
    std::vector<BYTE> stored = p->Stored();
    ASSERT_EQ(stored.size(), size);
    EXPECT_EQ(At16(stored, 174), c.stored);
    EXPECT_EQ(stored[0], 0x11);  // the rest of the record is written back as it was
    int kind = -1;
    char name[24];
    ASSERT_EQ(NT40GetJobOwnerVeld("Office", &kind, name, 7), 1);
    EXPECT_EQ(kind, c.kind);
    EXPECT_STREQ(name, c.readName);
  }
  EXPECT_EQ(NT40SetJobOwnerVeld("Office", 5, "x", 7), 0);
  {  // an unknown stored kind fails the read
    std::vector<BYTE> odd = p->Stored();
    // The last case left stored kind 3, so changing the low byte alone turns the 16-bit field into
    // 9.
    odd[174] = 9;
    p.reset();
    OwnerPrinter q(true, odd);
    int kind = -1;
    char name[24];
    EXPECT_EQ(NT40GetJobOwnerVeld("Office", &kind, name, 7), 0);
  }
  {  // a stored record of another size than the layout's is not read, nor overwritten
    OwnerPrinter q(true, std::vector<BYTE>(size - 2, 0x22));
    EXPECT_EQ(NT40SetJobOwnerVeld("Office", 1, "", 7), 0);
    EXPECT_EQ(q.Stored().size(), size - 2);
  }
  {  // a printer without a key
    OwnerPrinter q(true, record);
    SinkScope s;
    int kind = 0;
    char name[24];
    EXPECT_EQ(NT40GetJobOwnerVeld("Missing", &kind, name, 7), 0);
    bool reported = false;
    for (const std::string& t : s.sink.Texts())
      reported |= t.find(plat::Utf16ToUtf8(LoadMessageTextW(4302))) != std::string::npos;
    EXPECT_TRUE(reported);
  }
}

// On NT 4 a name of up to 24 characters goes whole into the 50-byte wide field, zero-filled, and the call
// leaves the thread's last error as it was.
TEST(VeldOwner, NamesUpTo24CharactersConvertWholeOnWindowsNt4) {
  const size_t size = static_cast<size_t>([] {
    OwnerPrinter probe(true, {});
    return NT40GetPdRecordSizeVeld();
  }());
  // The last case is 26 bytes but 24 characters, two of them double-byte, so a limit counted in
  // bytes would refuse or cut it.
  const struct {
    std::string name;
    std::u16string stored;
  } cases[] = {
      {"A", u"A"},
      {std::string(23, 'n'), std::u16string(23, u'n')},
      {std::string(24, 'm'), std::u16string(24, u'm')},
      {"\x82\xa0\x82\xa2" + std::string(22, 'k'), u"\u3042\u3044" + std::u16string(22, u'k')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OwnerPrinter p(true, std::vector<BYTE>(size, 0x11));
    // Set after the printer is built and read back before Stored, since those spooler calls may
    // change the last error themselves.
    SetLastError(0xBEEF);
    ASSERT_EQ(NT40SetJobOwnerVeld("Office", 2, c.name.c_str(), 7), 1);
    EXPECT_EQ(GetLastError(), 0xBEEFu);
    const std::vector<BYTE> stored = p.Stored();
    ASSERT_EQ(stored.size(), size);
    // 24 characters fill 48 of the 50 bytes and leave a two-byte zero; for "A" the other 48 bytes
    // must be zero and not the old 0x11.
    std::vector<BYTE> field(50, 0);
    std::memcpy(field.data(), c.stored.data(), c.stored.size() * 2);
    EXPECT_EQ(std::vector<BYTE>(stored.begin() + 176, stored.begin() + 226), field);
    EXPECT_EQ(stored[226], 0x11);
  }
}

TEST(VeldOwner, UserNameAuthorityOnWindowsNt4) {
  OwnerPrinter probe(true, {});
  const size_t size = static_cast<size_t>(NT40GetPdRecordSizeVeld());
  if (NT40GetDmLayoutVeld() <= 6) {
    DWORD flag = 7;
    EXPECT_EQ(NT40GetUserNameAuthorityVeld("Office", &flag, 7), 0);
    GTEST_SKIP() << "the fixture's driver has no authority field";
  }
  // The record kind is a 16-bit value at offset 104. Kind 0 has the authority field; with 8, 12
  // and 23 both calls return 0.
  for (int16_t recordKind : {0, 8, 12, 23}) {
    SCOPED_TRACE(recordKind);
    std::vector<BYTE> record(size, 0);
    std::memcpy(record.data() + 104, &recordKind, 2);
    OwnerPrinter p(true, record);
    const bool has = recordKind == 0;
    EXPECT_EQ(NT40SetUserNameAuthorityVeld("Office", 1, 7), has ? 1 : 0);
    DWORD flag = 7;
    EXPECT_EQ(NT40GetUserNameAuthorityVeld("Office", &flag, 7), has ? 1 : 0);
    if (has) {
      EXPECT_EQ(flag, 1u);
      EXPECT_EQ(NT40SetUserNameAuthorityVeld("Office", 2, 7), 0);
      // Still 1 after the refused 2, so a refusal leaves the stored value.
      EXPECT_EQ(p.Stored()[248], 1);
    }
  }
}

TEST(VeldOwner, JobOwnerOnWindows95) {
  std::vector<BYTE> record(kVeldPrivateEnvSize, 0);
  std::memcpy(record.data() + 6, "Old owner", 9);
  OwnerPrinter p(false, record);
  ASSERT_EQ(Win95SetJobOwnerVeld("Office", 3, "Ignored", 7), 1);  // kind 3 has no name
  int kind = -1;
  char name[24];
  ASSERT_EQ(Win95GetJobOwnerVeld("Office", &kind, name, 7), 1);
  EXPECT_EQ(kind, 3);
  EXPECT_STREQ(name, "Old owner");
  ASSERT_EQ(Win95SetJobOwnerVeld("Office", 4, "Jiro", 7), 1);
  ASSERT_EQ(Win95GetJobOwnerVeld("Office", &kind, name, 7), 1);
  EXPECT_EQ(kind, 4);
  EXPECT_STREQ(name, "Jiro");
  EXPECT_EQ(p.Stored().size(), kVeldPrivateEnvSize);
  EXPECT_EQ(Win95GetJobOwnerVeld("Missing", &kind, name, 7), 0);
  // The buffer held "Jiro" from the read before, so this shows that a failed read empties it.
  EXPECT_STREQ(name, "");
}
