/*
 * Plants registry values and printer data on a simulated machine, then drives the location
 * callbacks and compares bytes. A callback only describes a location: it fills in a
 * DdmDataLocation whose readerWriter is then called with 0 to size it, 1 to load a block and 2 to
 * save that block. Load runs describe, size and load in order and keeps location and block
 * together, so a test can change the buffer and save through the same pair. ReadValue then looks
 * at the registry directly. Several tests are about refusals: a block that was not read must not
 * replace what is stored.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "ddm_test_support.h"
#include "platform/machine/journal.h"
#include "platform/machine/store_db.h"
#include "platform/registry/registry.h"
#include "platform/spool/printerdata_calls.h"
#include "platform/testing/store_faults.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/ddm_sys.h"
#include "settingslib/ddm/locations/ddm_locations.h"

namespace {

// Ends in a backslash, so a key is made by appending the identifier. With an empty identifier the
// next segment brings its own backslash and the path holds two in a row, as the case of printer N
// expects.
const std::string kMaker = "Software\\Halvern Pellago\\QV Printer Driver Data\\";

// The bytes count up from the seed and wrap at 256: with seed 3, byte 0 is 3 and byte 253 is 0.
// Neighbouring bytes differ, so data shifted by one shows up in a comparison.
std::vector<BYTE> Bytes(size_t n, BYTE seed) {
  std::vector<BYTE> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<BYTE>(seed + i);
  return v;
}

// Describes, sizes and loads one location as the data object does.
struct Loaded {
  DdmDataLocation location;
  DdmDataBlock block;
  // Each stays 0 when an earlier step failed, so a zero in loaded can also mean that the load was
  // not tried.
  int described = 0, sized = 0, loaded = 0;
};

// Loads only when sizing succeeded. The block is prepared even when sizing failed, so a test can
// still try to save a block that was not read.
Loaded Load(DdmLocationCallback cb, const char* printer, int number, DWORD flags = 0) {
  Loaded r;
  r.location.number = number;
  r.described = cb(printer, nullptr, nullptr, flags, &r.location);
  // After a refusal readerWriter may be unset, so none of the steps below can be called.
  if (!r.described) return r;
  r.sized = r.location.readerWriter(0, &r.location, nullptr);
  r.block.id = number;
  // The buffer is two bytes longer than the size the block reports: a size of 484 gives 486 bytes.
  // A negative size counts as 0, which keeps the conversion to size_t from turning it into a huge
  // number.
  r.block.buffer.assign(static_cast<size_t>(std::max(r.location.size, 0)) + 2, 0);
  r.block.size = static_cast<DWORD>(std::max(r.location.size, 0));
  if (r.sized) r.loaded = r.location.readerWriter(1, &r.location, &r.block);
  // Tests that save after a failed load rely on this 0: the save is expected to refuse a block not
  // marked as read.
  r.block.present = r.loaded ? 1 : 0;
  return r;
}

// Answers an empty vector for a missing key, a missing value, a value of zero bytes and a value
// over 100000 bytes alike, so a test that must tell these apart has to query the registry itself.
std::vector<BYTE> ReadValue(HKEY root, const std::string& key, const char* name) {
  HKEY h = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return {};
  std::vector<BYTE> data(100000);
  DWORD type = 0, size = static_cast<DWORD>(data.size());
  LONG rc = RegQueryValueExA(h, name, nullptr, &type, data.data(), &size);
  RegCloseKey(h);
  if (rc != ERROR_SUCCESS) return {};
  data.resize(size);
  return data;
}

class DdmLocationsTest : public ::testing::Test {
 protected:
  plat::testing::MachineFixture machine;
  void AddPrinter(const std::string& name, bool withId = true) {
    auto p = ddmtest::DriverPrinter(name, catalogue::kFixtel42Pcl, "2.5.0.0");
    // The two identifier bytes become the key segment AB01 in the registry paths below.
    if (withId) p.Data("PRNID", REG_BINARY, {0xAB, 0x01});
    machine.AddPrinter(p);
  }
};

}  // namespace

TEST_F(DdmLocationsTest, UserSettingRecordAndItsTexts) {
  AddPrinter("P");
  std::vector<BYTE> record = Bytes(484, 3);
  // Stored under ab01 while the code asks for AB01: registry key names are compared without regard
  // to case.
  machine.SetRegistryValue(HKEY_CURRENT_USER, kMaker + "ab01", "UserSettingInfo", REG_BINARY, record);
  Loaded whole = Load(LocateModuleDriverDataNt, "P", 3);
  ASSERT_TRUE(whole.loaded);
  EXPECT_EQ(std::vector<BYTE>(whole.block.buffer.begin(), whole.block.buffer.begin() + 484), record);

  // Location 102 is the tail of the same stored record: it starts at byte 226, and 226 + 258 = 484
  // reaches the record's end. The block reports 256 bytes, but the comparison covers 258, so the
  // load also has to fill the two spare bytes.
  Loaded text = Load(LocateModuleDriverDataNt, "P", 102);
  ASSERT_TRUE(text.loaded);
  EXPECT_EQ(text.block.size, 256u);
  EXPECT_EQ(0, std::memcmp(text.block.buffer.data(), record.data() + 226, 258));
  // Overwriting the spare bytes too lets the checks below see how far the save reaches: byte 483
  // of the record is the last of these 258.
  std::fill(text.block.buffer.begin(), text.block.buffer.end(), 0x55);
  ASSERT_TRUE(text.location.readerWriter(2, &text.location, &text.block));
  std::vector<BYTE> stored = ReadValue(HKEY_CURRENT_USER, kMaker + "AB01", "UserSettingInfo");
  ASSERT_EQ(stored.size(), 484u);
  // A save of the text replaces only its own part; the 226 bytes before it must come through
  // unchanged.
  EXPECT_EQ(0, std::memcmp(stored.data(), record.data(), 226));
  EXPECT_EQ(stored[226], 0x55);
  EXPECT_EQ(stored[483], 0x55);
}

// The identifier that names the user setting key is read once, up to 32 bytes; a longer one fails the load.
TEST_F(DdmLocationsTest, IdentifierIsReadOnceUpTo32Bytes) {
  machine.SetRegistryValue(HKEY_CURRENT_USER, kMaker + "ab01", "UserSettingInfo", REG_BINARY, Bytes(484, 3));
  struct Case {
    std::vector<BYTE> id;
    bool loaded;
  } cases[] = {{{0xAB, 0x01}, true}, {std::vector<BYTE>(33, 0xAB), false}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id.size());
    const std::string printer = "I" + std::to_string(n++);
    machine.AddPrinter(ddmtest::DriverPrinter(printer, catalogue::kFixtel42Pcl, "2.5.0.0").Data("PRNID", REG_BINARY, c.id));
    DdmDataLocation l;
    l.number = 3;
    ASSERT_TRUE(LocateModuleDriverDataNt(printer.c_str(), nullptr, nullptr, 0, &l));
    // Taken after the callback ran, so only reads made by the load are compared below.
    const size_t before = plat::testing::PrinterDataReadSizes(u"PRNID").size();
    DdmDataBlock b;
    b.buffer.assign(486, 0);
    b.size = 484;
    EXPECT_EQ(l.readerWriter(1, &l, &b), c.loaded ? 1 : 0);
    const std::vector<DWORD> reads = plat::testing::PrinterDataReadSizes(u"PRNID");
    // One read with room for 32 bytes in both cases: the 33-byte identifier is not asked for again
    // with a larger buffer.
    EXPECT_EQ(std::vector<DWORD>(reads.begin() + static_cast<long>(before), reads.end()), std::vector<DWORD>{32});
    // The stored record begins with its seed, 3, while a failed load leaves the zero of the fresh
    // buffer.
    EXPECT_EQ(b.buffer[0], c.loaded ? 3 : 0);
  }
}

TEST_F(DdmLocationsTest, KeysFollowTheModuleFlagsAndTheIdentifier) {
  AddPrinter("P");
  AddPrinter("N", false);
  struct Case {
    const char* printer;
    // Bit 0x40000 alone moves the key to the second maker's path; together with 0x10000, as
    // 0x50000, the first maker's path is used again.
    DWORD flags;
    std::string key;
  } cases[] = {
      {"P", 0, kMaker + "AB01\\Paper Margin"},
      {"P", 0x40000, "Software\\Zorvek\\Zorvek Printer Driver Data\\AB01\\Paper Margin"},
      {"P", 0x50000, kMaker + "AB01\\Paper Margin"},
      {"N", 0, kMaker + "\\Paper Margin"},
  };
  for (const Case& c : cases) {
    DdmDataLocation l;
    l.number = 5;
    ASSERT_TRUE(LocateModuleDriverDataNt(c.printer, nullptr, nullptr, c.flags, &l));
    EXPECT_EQ(l.keyPath, c.key) << c.flags;
    EXPECT_EQ(l.root, HKEY_CURRENT_USER);
  }
  DdmDataLocation l;
  l.number = 5;
  EXPECT_FALSE(LocateModuleDriverDataNt("Missing", nullptr, nullptr, 0, &l));
  // Both the printer and the number have to be known: location 9 is refused for a printer that
  // exists.
  l.number = 9;
  EXPECT_FALSE(LocateModuleDriverDataNt("P", nullptr, nullptr, 0, &l));
  // Location 3 is looked up under the identifier, so a printer without one ends with nothing
  // loaded.
  EXPECT_FALSE(Load(LocateModuleDriverDataNt, "N", 3).loaded);
}

TEST_F(DdmLocationsTest, PaperMarginsLoadAndSave) {
  AddPrinter("P");
  const std::string key = kMaker + "AB01\\Paper Margin";
  // Each record is a value named by the paper number in decimal, with that number again in its
  // first four bytes.
  for (int paper : {9, 11, 70}) {
    std::vector<BYTE> rec(20, 0);
    std::memcpy(rec.data(), &paper, 4);
    rec[4] = static_cast<BYTE>(paper);
    machine.SetRegistryValue(HKEY_CURRENT_USER, key, std::to_string(paper), REG_BINARY, rec);
  }
  Loaded m = Load(LocateModuleDriverDataNt, "P", 5);
  ASSERT_TRUE(m.loaded);
  DWORD length = 0, count = 0;
  std::memcpy(&length, m.block.buffer.data(), 4);
  std::memcpy(&count, m.block.buffer.data() + 4, 4);
  // The header is eight bytes, total length and record count, and each record has 20: 8 + 3 * 20 =
  // 68.
  EXPECT_EQ(length, 68u);
  EXPECT_EQ(count, 3u);
  // A count beyond the records is clamped to what the block holds.
  count = 1000;
  std::memcpy(m.block.buffer.data() + 4, &count, 4);
  ASSERT_TRUE(m.location.readerWriter(2, &m.location, &m.block));
  // The last of the three records is still whole after the save with the false count.
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, key, "70").size(), 20u);
  // A length of 8 with a count of 0 describes an empty list. Saving it removes the key itself, so
  // opening the key has to fail afterwards.
  DWORD empty[2] = {8, 0};
  std::memcpy(m.block.buffer.data(), empty, 8);
  ASSERT_TRUE(m.location.readerWriter(2, &m.location, &m.block));
  HKEY h = nullptr;
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h), ERROR_SUCCESS);
}

// Paper margins that cannot be read (another program holds the store) fail the load, and a save of a block
// that was not read leaves the stored records as they are.
TEST_F(DdmLocationsTest, PaperMarginsThatCannotBeReadAreNeitherNoneNorReplaced) {
  AddPrinter("P");
  const std::string key = kMaker + "AB01\\Paper Margin";
  std::vector<BYTE> rec(20, 0);
  rec[0] = 9;
  machine.SetRegistryValue(HKEY_CURRENT_USER, key, "9", REG_BINARY, rec);
  DdmDataLocation l;
  l.number = 5;
  ASSERT_TRUE(LocateModuleDriverDataNt("P", nullptr, nullptr, 0, &l));
  DdmDataBlock b;
  // Room for the eight header bytes and two spare ones, as Load would give a list without records.
  b.buffer.assign(10, 0);
  b.size = 8;
  // With no waiting time a held store fails the read at once instead of stalling the test.
  plat::testing::SetStoreLockWait(0);
  {
    plat::testing::StoreLockHolder other;
    ASSERT_TRUE(other.ok());
    plat::StoreCall call;
    ::testing::internal::CaptureStderr();
    // Sizing has to fail here. An answer of success with no records would make the list look
    // empty, and a later save could then drop the stored records.
    EXPECT_EQ(l.readerWriter(0, &l, nullptr), 0);
    EXPECT_EQ(l.readerWriter(1, &l, &b), 0);
    ::testing::internal::GetCapturedStderr();
    call.Finish(true);
  }
  // The holder went out of scope above and waiting is allowed again, so the refusal of the save
  // below comes from the unread block and not from the lock.
  plat::testing::SetStoreLockWait(10000);
  // For a block that had been read, this header would clear the list, as the preceding test shows.
  DWORD empty[2] = {8, 0};
  std::memcpy(b.buffer.data(), empty, 8);
  EXPECT_EQ(l.readerWriter(2, &l, &b), 0);
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, key, "9"), rec);
}

// A value of the margins key that is no 20-byte record, or whose name does not fit the enumeration's buffer,
// fails the load: the records behind it would be read out of step and saved under wrong papers. A save of the
// block that was not read leaves every stored value as it was.
TEST_F(DdmLocationsTest, PaperMarginsWithAValueThatIsNoRecordAreNotLoaded) {
  AddPrinter("P");
  const std::string key = kMaker + "AB01\\Paper Margin";
  std::vector<BYTE> rec(20, 0);
  rec[0] = 9;
  rec[4] = 0x44;
  struct Case {
    const char* what;
    std::string name;
    size_t size;
  } cases[] = {
      {"a shorter value", "8", 8},
      {"a longer value", "11", 24},
      {"an empty value", "12", 0},
      {"a name longer than the buffer", std::string(300, '7'), 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case from an empty key; in the first round there is none yet, which is accepted
    // too.
    const LONG cleared = RegDeleteKeyA(HKEY_CURRENT_USER, key.c_str());
    ASSERT_TRUE(cleared == ERROR_SUCCESS || cleared == ERROR_FILE_NOT_FOUND);
    const std::vector<BYTE> other(c.size, 0x11);
    machine.SetRegistryValue(HKEY_CURRENT_USER, key, c.name, REG_BINARY, other);
    machine.SetRegistryValue(HKEY_CURRENT_USER, key, "9", REG_BINARY, rec);
    Loaded m = Load(LocateModuleDriverDataNt, "P", 5);
    // Either step may refuse, the sizing or the load.
    EXPECT_FALSE(m.sized && m.loaded);
    // Gives the block a filled-in header, so that the save does not simply meet an empty list: 28
    // is the header plus one 20-byte record, and 8 is used when the buffer is shorter than that.
    if (m.block.buffer.size() >= 8) {
      const DWORD header[2] = {m.block.buffer.size() >= 28 ? 28u : 8u, 1};
      std::memcpy(m.block.buffer.data(), header, 8);
    }
    EXPECT_EQ(m.location.readerWriter(2, &m.location, &m.block), 0);
    HKEY h = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h), ERROR_SUCCESS);
    // Counts the values and asks for the size of the odd one apart from ReadValue, which could not
    // tell an empty value from a missing one.
    DWORD values = 0;
    RegQueryInfoKeyA(h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    DWORD type = 0, size = 0;
    EXPECT_EQ(RegQueryValueExA(h, c.name.c_str(), nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    RegCloseKey(h);
    EXPECT_EQ(values, 2u);
    EXPECT_EQ(size, c.size);
    if (c.size) {
      EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, key, c.name.c_str()), other);
    }
    EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, key, "9"), rec);
  }
}

TEST_F(DdmLocationsTest, FontTableChunks) {
  // Two full chunks of 768 bytes.
  std::vector<BYTE> table = Bytes(1536, 1);
  machine.AddPrinter(ddmtest::DriverPrinter("F", catalogue::kFixtel42Pcl, "2.5.0.0")
                         .DataDword("FontSubTableSize", 1536)
                         .Data("FontSubTable1", REG_BINARY, {table.begin(), table.begin() + 768})
                         .Data("FontSubTable2", REG_BINARY, {table.begin() + 768, table.end()})
                         .Data("FontSubTable3", REG_BINARY, {}));
  Loaded f = Load(LocateModuleDriverDataNt, "F", 4);
  ASSERT_TRUE(f.loaded);
  DWORD length = 0;
  std::memcpy(&length, f.block.buffer.data(), 4);
  // The block opens with its own length, the four header bytes included: 1536 + 4 = 1540.
  EXPECT_EQ(length, 1540u);
  EXPECT_EQ(0, std::memcmp(f.block.buffer.data() + 4, table.data(), table.size()));
  // A missing chunk fails the load.
  machine.AddPrinter(ddmtest::DriverPrinter("G", catalogue::kFixtel42Pcl, "2.5.0.0")
                         .DataDword("FontSubTableSize", 1536)
                         .Data("FontSubTable1", REG_BINARY, {table.begin(), table.begin() + 768}));
  // The size promises 1536 bytes, but only the first 768 are stored.
  EXPECT_FALSE(Load(LocateModuleDriverDataNt, "G", 4).loaded);
  // A chunk longer than what the size leaves for it cannot be read into its place: the load fails.
  machine.AddPrinter(ddmtest::DriverPrinter("H", catalogue::kFixtel42Pcl, "2.5.0.0")
                         .DataDword("FontSubTableSize", 100)
                         .Data("FontSubTable1", REG_BINARY, {table.begin(), table.begin() + 768}));
  // The first chunk has room for 100 bytes and holds 768.
  EXPECT_FALSE(Load(LocateModuleDriverDataNt, "H", 4).loaded);
  machine.AddPrinter(ddmtest::DriverPrinter("I", catalogue::kFixtel42Pcl, "2.5.0.0")
                         .DataDword("FontSubTableSize", 1000)
                         .Data("FontSubTable1", REG_BINARY, {table.begin(), table.begin() + 768})
                         .Data("FontSubTable2", REG_BINARY, {table.begin() + 768, table.end()}));
  // After 768 of the 1000 bytes 232 are left, and the second chunk holds 768.
  EXPECT_FALSE(Load(LocateModuleDriverDataNt, "I", 4).loaded);
  EXPECT_FALSE(Load(LocateZgbDriverDataNt, "I", 1).loaded);
  // A chunk shorter than its room, even an empty one, is read as far as it goes.
  machine.AddPrinter(ddmtest::DriverPrinter("J", catalogue::kFixtel42Pcl, "2.5.0.0")
                         .DataDword("FontSubTableSize", 800)
                         .Data("FontSubTable1", REG_BINARY, {table.begin(), table.begin() + 768})
                         .Data("FontSubTable2", REG_BINARY, {}));
  Loaded j = Load(LocateModuleDriverDataNt, "J", 4);
  EXPECT_TRUE(j.loaded);
  // The size leaves 800 - 768 = 32 bytes for the second chunk, which is empty, so its place keeps
  // the zeros of the fresh buffer.
  EXPECT_EQ(j.block.buffer[4 + 768], 0);
  // Without a size value the block is its header alone.
  AddPrinter("E");
  Loaded e = Load(LocateModuleDriverDataNt, "E", 4);
  EXPECT_TRUE(e.loaded);
  EXPECT_EQ(e.location.size, 4);
}

// Each font-table value is read once, with room for what its place in the block leaves: a chunk of 768 bytes
// (the last the remainder), the bytes still missing, or the whole table after the header.
TEST_F(DdmLocationsTest, FontTableValuesAreReadOnceWithTheirRoom) {
  const std::vector<BYTE> table = Bytes(1536, 1);
  // The recorded read sizes build up from load to load, so only the entries after `before` belong
  // to the load being checked.
  const auto readsOf = [](const char16_t* name, size_t before) {
    const std::vector<DWORD> all = plat::testing::PrinterDataReadSizes(name);
    return std::vector<DWORD>(all.begin() + static_cast<long>(before), all.end());
  };
  const auto count = [](const char16_t* name) { return plat::testing::PrinterDataReadSizes(name).size(); };
  machine.AddPrinter(ddmtest::DriverPrinter("F", catalogue::kFixtel42Pcl, "2.5.0.0")
                         .DataDword("FontSubTableSize", 1000)
                         .Data("FontSubTable1", REG_BINARY, {table.begin(), table.begin() + 768})
                         .Data("FontSubTable2", REG_BINARY, {table.begin() + 768, table.begin() + 1000})
                         .Data("FontSubTable", REG_BINARY, {table.begin(), table.begin() + 600}));
  struct Case {
    const char* what;
    DdmLocationCallback locate;
    int number;
    bool loaded;
    // The buffer sizes expected for each value name, in order; an empty list means that the value
    // is not asked for at all.
    std::vector<std::pair<const char16_t*, std::vector<DWORD>>> reads;
  } cases[] = {
      {"NT chunks", LocateModuleDriverDataNt, 4, true, {{u"FontSubTable1", {768}}, {u"FontSubTable2", {232}}}},
      // 600 bytes, then the 400 still missing from the next value, which holds 768 and so does not fit.
      {"continued", LocateModuleDriverDataNt6, 4, false,
       {{u"FontSubTable", {1000}}, {u"FontSubTable1", {400}}, {u"FontSubTable2", {}}}},
      {"9x", LocateModuleDriverData9x, 4, true, {{u"FontSubTable", {1000}}}},
  };
  for (const Case& c : cases) {
    // The marks are set right before the load, because FontSubTable and FontSubTable1 are read in
    // more than one case.
    std::vector<size_t> before;
    for (const auto& [name, sizes] : c.reads) before.push_back(count(name));
    // The 9x case loads although its value holds 600 of the 1000 bytes: a short value is accepted
    // there, while the continued form reads on for the rest.
    EXPECT_EQ(Load(c.locate, "F", c.number).loaded, c.loaded) << c.what;
    for (size_t i = 0; i < c.reads.size(); ++i)
      EXPECT_EQ(readsOf(c.reads[i].first, before[i]), c.reads[i].second) << c.what << " " << i;
  }
}

// A table size that is there but cannot be read as a number (2 bytes) fails the size, and a save of the block
// that was not read leaves the stored table and its size as they are.
TEST_F(DdmLocationsTest, AFontTableSizeThatCannotBeReadIsNoEmptyTable) {
  // Two bytes are too few for a DWORD, though the value exists. Without an error this would look
  // like a printer with no size value, whose block is the bare header.
  const std::vector<BYTE> table = Bytes(768, 1), size = {0, 3};
  machine.AddPrinter(ddmtest::DriverPrinter("F", catalogue::kFixtel42Pcl, "2.5.0.0")
                         .Data("FontSubTableSize", REG_BINARY, size)
                         .Data("FontSubTable1", REG_BINARY, table));
  Loaded f = Load(LocateModuleDriverDataNt, "F", 4);
  ASSERT_TRUE(f.described);
  EXPECT_FALSE(f.sized);
  EXPECT_EQ(qvMFAPI_GetLastError(), static_cast<DWORD>(kDdmFatal | kDdmErrRead));
  EXPECT_EQ(f.location.readerWriter(2, &f.location, &f.block), 0);
  // The printer data is read back directly, the chunk as well as the size, since a save could have
  // changed either.
  HANDLE h = ddm::OpenPrinterAnsi("F", 0, false);
  ASSERT_NE(h, nullptr);
  DWORD type = 0;
  std::vector<BYTE> got;
  EXPECT_EQ(ddm::GetPrinterDataAnsi(h, "FontSubTableSize", &type, got), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(got, size);
  EXPECT_EQ(ddm::GetPrinterDataAnsi(h, "FontSubTable1", &type, got), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(got, table);
  ClosePrinter(h);
}

TEST_F(DdmLocationsTest, SpInformationRecord) {
  AddPrinter("P");
  const std::string key = kMaker + "AB01";
  std::vector<BYTE> rec(28, 0);
  // Six UTF-16 characters without their terminating zero make 12 bytes.
  std::memcpy(rec.data(), u"SPINFO", 12);
  // The length word at byte 16 counts the data after the 20-byte head: 28 - 20 = 8.
  rec[16] = 8;
  rec[20] = 0x77;
  machine.SetRegistryValue(HKEY_CURRENT_USER, key, "SPInfo", REG_BINARY, rec);
  machine.SetRegistryDword(HKEY_CURRENT_USER, key, "SPInfoSize", 28);
  Loaded s = Load(LocateModuleDriverDataNt, "P", 1000);
  ASSERT_TRUE(s.loaded);
  EXPECT_EQ(s.block.buffer[20], 0x77);
  s.block.buffer[21] = 0x66;
  ASSERT_TRUE(s.location.readerWriter(2, &s.location, &s.block));
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, key, "SPInfo")[21], 0x66);
  // A wrong tag is refused; a length field past the block writes nothing.
  s.block.buffer[0] = 'X';
  EXPECT_FALSE(s.location.readerWriter(2, &s.location, &s.block));
  // The wrong first letter is still in place, yet the next save answers success: the length is
  // judged before the tag.
  s.block.buffer[16] = 200;
  EXPECT_TRUE(s.location.readerWriter(2, &s.location, &s.block));

  rec[16] = 9;  // stored length no longer matches
  machine.SetRegistryValue(HKEY_CURRENT_USER, key, "SPInfo", REG_BINARY, rec);
  Loaded z = Load(LocateModuleDriverDataNt, "P", 1000);
  ASSERT_TRUE(z.loaded);
  // The block still loads, but without the stored data: byte 20 is zero and not 0x77.
  EXPECT_EQ(z.block.buffer[20], 0);
}

// A size word sizes its block before anything is read: up to what a driver's printer data may hold it sizes
// the block, past it the block is not read (a failed read), and the location keeps its size.
TEST_F(DdmLocationsTest, SizeWordsPastWhatADriverStores) {
  AddPrinter("P");
  struct Case {
    int number;
    DWORD word;
    // Location 4 adds its four header bytes to the word, so 0x100000 gives 0x100004, while
    // location 1000 takes the word itself as the size. Unchecked, the sum could wrap: 0xFFFFFFFF +
    // 4 is 3 in 32 bits.
    int sized, size;
  } cases[] = {
      {4, 0x100000, 1, 0x100004},  {4, 0x100001, 0, -7},    {4, 0x7FFFFFFB, 0, -7},  {4, 0xFFFFFFFF, 0, -7},
      {1000, 0x100000, 1, 0x100000}, {1000, 0x100001, 0, -7}, {1000, 0x7FFFFFF0, 0, -7}, {1000, 0xFFFFFFFF, 0, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "location " << c.number << " size word " << c.word);
    if (c.number == 4) {
      // Location 4 has its size word in the printer data, location 1000 in the registry.
      HANDLE p = ddm::OpenPrinterAnsi("P", PRINTER_ALL_ACCESS, true);
      ASSERT_NE(p, nullptr);
      ddm::SetPrinterDataAnsi(p, "FontSubTableSize", REG_DWORD, reinterpret_cast<const BYTE*>(&c.word), 4);
      ClosePrinter(p);
    } else {
      machine.SetRegistryDword(HKEY_CURRENT_USER, kMaker + "AB01", "SPInfoSize", c.word);
    }
    DdmDataLocation l;
    l.number = c.number;
    ASSERT_TRUE(LocateModuleDriverDataNt("P", nullptr, nullptr, 0, &l));
    // A value no sizing would give, so a refusal that still changed the size would show.
    l.size = -7;
    qvMFAPI_SetLastError(0);
    EXPECT_EQ(l.readerWriter(0, &l, nullptr), c.sized);
    EXPECT_EQ(l.size, c.size);
    EXPECT_EQ(qvMFAPI_GetLastError(), c.sized ? 0u : (kDdmFatal | kDdmErrRead));
    if (c.number == 1000 && c.word == 0x100001) {  // the load reads the word again
      DdmDataBlock b;
      b.buffer.assign(64, 0);
      b.size = 64;
      // The load has to refuse by itself, because this caller brings a block of 64 bytes although
      // the sizing failed.
      EXPECT_EQ(l.readerWriter(1, &l, &b), 0);
    }
  }
}

// The watermark drivers' table: "FontSubTable", then "FontSubTable1", ..., each read with the bytes still
// missing, until the block is full; a value longer than that, or one not there, fails the load.
TEST_F(DdmLocationsTest, WatermarkFontTableReadsOnUntilFull) {
  const std::vector<BYTE> table = Bytes(100, 1);
  const auto part = [&](size_t from, size_t to) { return std::vector<BYTE>(table.begin() + from, table.begin() + to); };
  const struct {
    const char* printer;
    // With 100 bytes promised, W2 shows that an empty value does not end the reading: 60 + 0 + 40
    // fills the block. In W3 40 bytes are missing and the next value holds 60; in W5 the next
    // value is not there.
    std::vector<std::pair<const char*, std::vector<BYTE>>> values;
    bool loaded;
  } cases[] = {
      {"W1", {{"FontSubTable", part(0, 60)}, {"FontSubTable1", part(60, 100)}}, true},
      {"W2", {{"FontSubTable", part(0, 60)}, {"FontSubTable1", {}}, {"FontSubTable2", part(60, 100)}}, true},
      {"W3", {{"FontSubTable", part(0, 60)}, {"FontSubTable1", Bytes(60, 61)}}, false},
      {"W4", {{"FontSubTable", Bytes(120, 1)}}, false},
      {"W5", {{"FontSubTable", part(0, 60)}}, false},
  };
  for (const auto& c : cases) {
    auto p = ddmtest::DriverPrinter(c.printer, catalogue::kFixtel42Pcl, "2.5.0.0").DataDword("FontSubTableSize", 100);
    for (const auto& [name, bytes] : c.values) p.Data(name, REG_BINARY, bytes);
    machine.AddPrinter(p);
    Loaded f = Load(LocateModuleDriverDataNt6, c.printer, 4);
    // Sizing succeeds for the broken tables too; only the load finds them out.
    ASSERT_TRUE(f.sized) << c.printer;
    EXPECT_EQ(f.loaded != 0, c.loaded) << c.printer;
    if (c.loaded) {
      EXPECT_EQ(0, std::memcmp(f.block.buffer.data() + 4, table.data(), table.size())) << c.printer;
    }
  }
}

TEST_F(DdmLocationsTest, WatermarkDriverLocations) {
  struct Case {
    const char* version;
    int size;
  } cases[] = {{"6.7.0.5", 38400}, {"6.7.0.6", 37100}, {"2.8.0.0", 37100}, {"2.9.0.0", 38400}};
  for (const Case& c : cases) {
    // Each version gets a machine of its own, so that the driver file of the round before plays no
    // part.
    plat::testing::MachineFixture own;
    own.AddPrinter(ddmtest::DriverPrinter("W", catalogue::kFixtel42Pcl, c.version));
    ddmtest::AddDriverFile(own, "QVDRV.DLL", c.version);
    Loaded w = Load(LocateModuleDriverDataNt6, "W", 8);
    ASSERT_TRUE(w.loaded) << c.version;
    EXPECT_EQ(w.location.size, c.size) << c.version;
  }
  DdmDataLocation l;
  l.number = 1600;
  ASSERT_TRUE(LocateModuleDriverDataNt2("W", nullptr, nullptr, 0x40000, &l));
  // This path differs from the margins key: it says Print and not Printer, has an empty segment
  // where the identifier would stand, and ends in a backslash.
  EXPECT_EQ(l.keyPath, "Software\\Zorvek\\Zorvek Print Driver Data\\\\WaterMark\\");
  // Each callback has its own set of numbers: location 8, loaded through LocateModuleDriverDataNt6
  // above, is refused here.
  l.number = 8;
  EXPECT_FALSE(LocateModuleDriverDataNt2("W", nullptr, nullptr, 0, &l));
  l.number = 2;
  EXPECT_FALSE(LocateZgbDriverDataNt("W", nullptr, nullptr, 0, &l));
}
