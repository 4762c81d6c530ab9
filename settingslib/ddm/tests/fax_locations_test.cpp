/*
 * Checks how fax data of a printer driver is located, loaded, saved and converted. The
 * FaxLocationsTest cases put registry or printer values into a simulated machine, load a block by
 * its location number with LoadLocation, change it in memory, call Save and read the raw values
 * back. The numbers used here are 1 for the send list, 2 for the sender records, 1100 for their
 * second texts, 1102 for the address-history switch, and 6, 7 and 8 for the text, area and address
 * book of the direct-fax entry. The FaxItemsTest cases need no machine and pass plain buffers to
 * the converters between stored blocks and items. ItemsThroughADataObject joins both halves
 * through a layout's item table.
 */
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "location_test_support.h"
#include "platform/registry/registry_calls.h"
#include "settingslib/ddm/locations/ddm_fax_locations.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/locations/ddm_locations.h"

using namespace ddmtest;

namespace {

// Both sender paths are relative to HKEY_CURRENT_USER. The second sender texts live in a sibling
// key whose path is the same with "2" appended, so deleting one key leaves the other in place.
const std::string kSenders = "Software\\Halvern Pellago\\QV RTN Printer Driver\\Telvane\\SenderInfo";
const std::string kOemSenders = "Software\\Zorvek\\Zorvek RTN Printer Driver\\Telvane\\SenderInfo";
const std::string kUserKey = "Software\\Halvern Pellago\\QV Printer Driver Data\\AB01";
// The first of the fax drivers whose address book holds 200 entries.
const std::string kLargeBookFaxName = catalogue::DriverName(catalogue::kModuleFaxNt, 0);
const catalogue::DriverRow kLargeBookFax{kLargeBookFaxName, "", "", "FAX"};

// The size picks the encoding: 706 bytes is the wide-character record, any other size gets the
// name as single bytes followed by zeros. The name must fit in the size, since the copy takes its
// length from the name. An empty name gives an all-zero record, which marks the end of a list when
// it is saved.
std::vector<BYTE> SenderRecord(const std::string& name, size_t size = 706) {
  return name.empty() ? std::vector<BYTE>(size, 0) : (size == 706 ? WideField(name, size) : [&] {
    std::vector<BYTE> r(size, 0);
    std::memcpy(r.data(), name.data(), name.size());
    return r;
  }());
}

// A block of `records` records of `size` bytes after a 32-bit header.
void FillSenders(Loaded& l, const std::vector<std::string>& names, size_t size) {
  // The header and the slots after the last name keep what was loaded. The block must already have
  // room for 4 + size * names.size() bytes.
  for (size_t i = 0; i < names.size(); ++i) {
    std::vector<BYTE> r = SenderRecord(names[i], size);
    // Records follow the header without padding, so the third 706-byte record starts at 4 + 706 *
    // 2 = 1416.
    std::memcpy(l.data() + 4 + size * i, r.data(), size);
  }
}

// The device-option blob with the direct-fax entry at `entry` (Windows NT: offset field at 20, base 24).
std::vector<BYTE> Blob(size_t length, size_t entry, size_t field = 20, size_t base = 24) {
  std::vector<BYTE> b(length, 0);
  // The stored offset counts from the base, not from the start of the blob: Blob(5000, 5000)
  // stores 4976. An entry equal to the length points at the end and so means that no entry exists
  // yet. The length must cover the offset field, or the copy below would run past the vector.
  DWORD o = static_cast<DWORD>(entry - base);
  std::memcpy(b.data() + field, &o, 4);
  return b;
}

class FaxLocationsTest : public ::testing::Test {
 protected:
  plat::testing::MachineFixture machine;

  void AddFaxPrinter(const std::string& name, const std::string& version = "2.8.0.0",
                     const catalogue::DriverRow& driver = catalogue::kFixtel42Fax) {
    // The two PRNID bytes AB 01 match the last part of kUserKey. This is how the user's
    // device-option blob gets tied to this printer, so the two must change together.
    machine.AddPrinter(DriverPrinter(name, driver, version).Data("PRNID", REG_BINARY, {0xAB, 0x01}));
    AddDriverFile(machine, "QVDRV.DLL", version);
  }
  void SetUserBlob(const std::vector<BYTE>& blob, DWORD size) {
    // The blob and its size are separate values, which lets the tests make them disagree.
    machine.SetRegistryValue(HKEY_CURRENT_USER, kUserKey, "N_Dev", REG_BINARY, blob);
    machine.SetRegistryDword(HKEY_CURRENT_USER, kUserKey, "N_DevSize", size);
  }
  std::vector<BYTE> UserBlob() { return RegValue(HKEY_CURRENT_USER, kUserKey, "N_Dev"); }
  DWORD UserBlobSize() {
    std::vector<BYTE> v = RegValue(HKEY_CURRENT_USER, kUserKey, "N_DevSize");
    DWORD d = 0;
    // A missing value, or one that isn't four bytes long, reads as 0 and can't be told from a
    // stored 0.
    if (v.size() == 4) std::memcpy(&d, v.data(), 4);
    return d;
  }
};

}  // namespace

TEST_F(FaxLocationsTest, SendListIsStoredInChunksBesideItsSize) {
  // Chunks hold up to 768 bytes: 1000 splits into 768 and 232. A size that is an exact multiple is
  // closed by an empty chunk, so 768 gives one full value and one of length 0.
  struct Case {
    size_t bytes;
    std::vector<size_t> chunks;
  } cases[] = {{1000, {768, 232}}, {768, {768, 0}}};
  for (const Case& c : cases) {
    // A machine per case keeps the chunks of the 1000-byte list from being found while the
    // 768-byte list is checked.
    plat::testing::MachineFixture own;
    own.AddPrinter(DriverPrinter("F", catalogue::kFixtel42Fax, "2.8.0.0"));
    Loaded l = LoadLocation(LocateModuleDriverDataNt, "F", 1);
    ASSERT_TRUE(l.loaded);
    // With no list stored, the block is just its 32-bit length header.
    EXPECT_EQ(l.location.size, 4);
    l.block.size = static_cast<DWORD>(c.bytes + 4);
    // The buffer gets two bytes more than the block size, so 1000 list bytes give a size of 1004
    // and a buffer of 1006.
    l.block.buffer.assign(c.bytes + 6, 0);
    for (size_t i = 0; i < c.bytes; ++i) l.data()[4 + i] = static_cast<BYTE>(i * 7);
    // The header counts itself, while FaxSendListSize does not: for 1000 list bytes the header
    // holds 1004 and the stored size is 1000.
    std::memcpy(l.data(), DwordBytes(static_cast<DWORD>(c.bytes + 4)).data(), 4);
    ASSERT_TRUE(l.Save());
    for (size_t n = 0; n < c.chunks.size(); ++n) {
      bool found = false;
      EXPECT_EQ(PrinterValue("F", "FaxSendList" + std::to_string(n + 1), &found).size(), c.chunks[n]);
      // The presence check matters for the empty chunk, because a missing value would have length
      // 0 as well.
      EXPECT_TRUE(found) << c.bytes << " chunk " << n + 1;
    }
    EXPECT_EQ(PrinterValue("F", "FaxSendListSize"), DwordBytes(static_cast<DWORD>(c.bytes)));
    Loaded back = LoadLocation(LocateModuleDriverDataNt, "F", 1);
    ASSERT_TRUE(back.loaded);
    EXPECT_EQ(0, std::memcmp(back.data(), l.data(), c.bytes + 4));

    // A list of length 4 writes nothing.
    Loaded empty = LoadLocation(LocateModuleDriverDataNt, "F", 1);
    std::memcpy(empty.data(), DwordBytes(4).data(), 4);
    ASSERT_TRUE(empty.Save());
    // Save reports success for the bare header, yet the size from the earlier save is still there;
    // an empty list therefore does not erase a stored one.
    EXPECT_EQ(PrinterValue("F", "FaxSendListSize"), DwordBytes(static_cast<DWORD>(c.bytes)));
  }
  machine.AddPrinter(DriverPrinter("Short", catalogue::kFixtel42Fax, "2.8.0.0")
                         .DataDword("FaxSendListSize", 1000)
                         .Data("FaxSendList1", REG_BINARY, std::vector<BYTE>(768, 1)));
  // The size promises 1000 bytes but only the first 768 are there, and the absent second chunk
  // makes the whole load fail instead of giving a partial list.
  EXPECT_FALSE(LoadLocation(LocateModuleDriverDataNt, "Short", 1).loaded);
  Loaded missing = LoadLocation(LocateModuleDriverDataNt, "Missing", 1);
  // Describing the location works without the printer; the failure first shows when the size is
  // asked for.
  EXPECT_TRUE(missing.described);
  EXPECT_FALSE(missing.sized);
}

TEST_F(FaxLocationsTest, SenderRecordsSaveReplacesTheOldValues) {
  AddFaxPrinter("F");
  // Five old senders are stored so that the shorter list saved below has leftovers to remove.
  for (int n = 1; n <= 5; ++n)
    machine.SetRegistryValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER" + std::to_string(n), REG_BINARY,
                             SenderRecord("old" + std::to_string(n)));
  Loaded l = LoadLocation(LocateModuleDriverDataNt, "F", 2);
  ASSERT_TRUE(l.loaded);
  // Room for ten records is given whatever the number stored: 4 + 10 * 706 = 7064.
  EXPECT_EQ(l.location.size, 7064);
  EXPECT_EQ(l.Dword(0), 7064u);
  EXPECT_EQ(0, std::memcmp(l.data() + 4 + 706 * 4, SenderRecord("old5").data(), 706));
  // The empty fourth slot ends the list, so S5 behind it must not be written.
  FillSenders(l, {"S1", "S2", "S3", "", "S5"}, 706);
  ASSERT_TRUE(l.Save());
  for (int n = 1; n <= 5; ++n) {
    bool found = false;
    std::vector<BYTE> v = RegValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER" + std::to_string(n), &found);
    // Values 4 and 5 must be gone altogether, not merely emptied: old4 and old5 are deleted and S5
    // is never stored.
    EXPECT_EQ(found, n <= 3) << n;
    if (n <= 3) {
      EXPECT_EQ(v, SenderRecord("S" + std::to_string(n)));
    }
  }

  // Sender data is private to the user.
  struct stat st{};
  // The log beside the database can hold the same records as the database itself, so its
  // permissions matter just as much. 0600 lets the owner alone read and write.
  for (const char* file : {"machine.db", "machine.db-wal"}) {
    ASSERT_EQ(::stat((machine.folder() / file).c_str(), &st), 0) << file;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
  }
}

TEST_F(FaxLocationsTest, SenderValuesThatAreMissingCountAsDeleted) {
  AddFaxPrinter("F");
  // The key exists but has no sender 1; there is only an unrelated value and a number past the
  // gap. Loading has to give an empty list, and saving must not fail because values it wants to
  // delete are absent.
  machine.SetRegistryValue(HKEY_CURRENT_USER, kSenders, "Note", REG_BINARY, {1});
  machine.SetRegistryValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER7", REG_BINARY, SenderRecord("x"));
  Loaded l = LoadLocation(LocateModuleDriverDataNt, "F", 2);
  ASSERT_TRUE(l.loaded);
  FillSenders(l, {"S1"}, 706);
  ASSERT_TRUE(l.Save());
  EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER1"), SenderRecord("S1"));
}

// A sender left past a gap by an earlier rewrite that failed part-way goes with the others: the next load, which
// reads up to the first missing number, finds only the senders saved.
TEST_F(FaxLocationsTest, SenderSaveClearsSendersPastAGap) {
  struct Case {
    const char* what;
    DdmLocationCallback locate;
    DWORD number;
    std::string key;
    size_t record;
  } cases[] = {
      {"Windows NT senders", LocateModuleDriverDataNt, 2, kSenders, 706},
      {"Windows 9x senders", LocateModuleDriverData9x, 2, kSenders, 353},
      {"second sender texts", LocateModuleDriverDataNt, 1100, kSenders + "2", 968},
  };
  // The cases share one machine, so each removes both sender keys at its end; otherwise the values
  // of one case would decide what the next one loads.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AddFaxPrinter("F");
    // The second texts follow the senders of the sender key.
    if (c.key != kSenders) {
      // The number of second texts comes from the sender key. With A and B stored there, a save
      // writes values 1 and 2 to the second key, which is what the check of value 2 relies on.
      machine.SetRegistryValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER1", REG_BINARY, SenderRecord("A"));
      machine.SetRegistryValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER2", REG_BINARY, SenderRecord("B"));
    }
    // The gap: value 3 of an earlier list stands alone.
    machine.SetRegistryValue(HKEY_CURRENT_USER, c.key, "RTN_FAX_SENDER3", REG_BINARY, SenderRecord("stale", c.record));
    Loaded l = LoadLocation(c.locate, "F", c.number);
    ASSERT_TRUE(l.loaded);
    // The block of 1100 holds bare texts, not records, so FillSenders would write at the wrong
    // offsets. The load has already matched its slots to senders A and B.
    if (c.number != 1100) FillSenders(l, {"A", "B"}, c.record);
    ASSERT_TRUE(l.Save());
    bool found = false;
    RegValue(HKEY_CURRENT_USER, c.key, "RTN_FAX_SENDER2", &found);
    EXPECT_TRUE(found);
    // RegValue sets the flag again here, so the true left by value 2 can't leak into this check.
    RegValue(HKEY_CURRENT_USER, c.key, "RTN_FAX_SENDER3", &found);
    EXPECT_FALSE(found);
    RegDeleteKeyA(HKEY_CURRENT_USER, kSenders.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, (kSenders + "2").c_str());
  }
}

TEST_F(FaxLocationsTest, SenderRecordsStopAtTenAndFollowTheBrand) {
  AddFaxPrinter("F");
  // Two senders more than the ten slots are stored, to show that reading stops at the block's end.
  for (int n = 1; n <= 12; ++n)
    machine.SetRegistryValue(HKEY_CURRENT_USER, kOemSenders, "RTN_FAX_SENDER" + std::to_string(n), REG_BINARY,
                             SenderRecord("s" + std::to_string(n)));
  // Flag 0x40000 picks the other brand's key.
  Loaded oem = LoadLocation(LocateModuleDriverDataNt, "F", 2, 0x40000);
  ASSERT_TRUE(oem.loaded);
  EXPECT_EQ(oem.location.keyPath, kOemSenders);
  // Index 9 is the last slot, at 4 + 706 * 9 = 6358, and it holds s10; s11 and s12 have no place
  // in the block.
  EXPECT_EQ(0, std::memcmp(oem.data() + 4 + 706 * 9, SenderRecord("s10").data(), 706));
  // 0x50000 is 0x40000 with 0x10000 added, and the added bit leads back to the first brand's key.
  EXPECT_EQ(LoadLocation(LocateModuleDriverDataNt, "F", 2, 0x50000).location.keyPath, kSenders);
}

TEST_F(FaxLocationsTest, SecondSenderTextsFollowTheSenders) {
  AddFaxPrinter("F");
  const std::string second = kSenders + "2";
  // A second-text record is a full sender record with more behind it: 706 bytes of sender, a
  // 258-byte text at 706 and a 32-bit value at 964, 968 bytes in total.
  auto secondRecord = [](const std::string& name, const std::string& text) {
    std::vector<BYTE> r = SenderRecord(name);
    Put(r, 706, WideField(text, 258));
    Put(r, 964, DwordBytes(1));
    return r;
  };
  Loaded none = LoadLocation(LocateModuleDriverDataNt, "F", 1100);
  ASSERT_TRUE(none.loaded);
  // Ten texts of 258 bytes after the header make 2584. With neither key present the load still
  // succeeds and gives empty texts.
  EXPECT_EQ(none.Dword(0), 2584u);
  ASSERT_TRUE(none.Save());
  HKEY h = nullptr;
  // Saving with no senders must not leave an empty key behind.
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, second.c_str(), 0, KEY_READ, &h), ERROR_SUCCESS);

  machine.SetRegistryValue(HKEY_CURRENT_USER, second, "RTN_FAX_SENDER1", REG_BINARY, secondRecord("B", "b-old"));
  EXPECT_FALSE(LoadLocation(LocateModuleDriverDataNt, "F", 1100).loaded);  // no sender key

  // The second key is deliberately out of order against the senders: value 1 is B, value 2 is A
  // and value 3 is B again. Texts are matched by the sender's name, not by the value's number.
  machine.SetRegistryValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER1", REG_BINARY, SenderRecord("A"));
  machine.SetRegistryValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER2", REG_BINARY, SenderRecord("B"));
  machine.SetRegistryValue(HKEY_CURRENT_USER, second, "RTN_FAX_SENDER2", REG_BINARY, secondRecord("A", "a"));
  machine.SetRegistryValue(HKEY_CURRENT_USER, second, "RTN_FAX_SENDER3", REG_BINARY, secondRecord("B", "b-new"));
  Loaded l = LoadLocation(LocateModuleDriverDataNt, "F", 1100);
  ASSERT_TRUE(l.loaded);
  // Slots follow the sender key, so A's text comes first. B has two records, and the later one,
  // b-new, wins over b-old.
  EXPECT_EQ(0, std::memcmp(l.data() + 4, WideField("a", 258).data(), 258));
  EXPECT_EQ(0, std::memcmp(l.data() + 4 + 258, WideField("b-new", 258).data(), 258));

  std::memcpy(l.data() + 4, WideField("changed", 258).data(), 258);
  ASSERT_TRUE(l.Save());
  // Saving renumbers the records in sender order: A moves from value 2 to value 1, B takes value
  // 2, and the duplicate at value 3 is deleted.
  EXPECT_EQ(RegValue(HKEY_CURRENT_USER, second, "RTN_FAX_SENDER1"), secondRecord("A", "changed"));
  EXPECT_EQ(RegValue(HKEY_CURRENT_USER, second, "RTN_FAX_SENDER2"), secondRecord("B", "b-new"));
  bool found = true;
  RegValue(HKEY_CURRENT_USER, second, "RTN_FAX_SENDER3", &found);
  EXPECT_FALSE(found);

  // The location's key path names the second key. With flag 0x10000 the value name carries the
  // path of the sender key too; for the other two flag sets it stays empty.
  struct Case {
    DWORD flags;
    std::string key, other;
  } cases[] = {{0x10000, second, kSenders}, {0, second, ""}, {0x40000, kOemSenders + "2", ""}};
  for (const Case& c : cases) {
    DdmDataLocation loc;
    loc.number = 1100;
    ASSERT_TRUE(LocateModuleDriverDataNt("F", nullptr, nullptr, c.flags, &loc));
    EXPECT_EQ(loc.keyPath, c.key) << c.flags;
    EXPECT_EQ(loc.valueName, c.other) << c.flags;
  }
}

TEST_F(FaxLocationsTest, AddressHistorySwitch) {
  AddFaxPrinter("F");
  // The switch sits below the printer's own user key, so it is kept per printer and not per brand
  // like the senders.
  const std::string key = kUserKey + "\\Telvane\\AddressHistory";
  machine.SetRegistryDword(HKEY_CURRENT_USER, key, "USE_ADDRESS_HISTORY", 1);
  Loaded l = LoadLocation(LocateModuleDriverDataNt, "F", 1102);
  ASSERT_TRUE(l.loaded);
  EXPECT_EQ(l.location.keyPath, key);
  EXPECT_EQ(l.Dword(0), 1u);
  std::memcpy(l.data(), DwordBytes(0).data(), 4);
  ASSERT_TRUE(l.Save());
  EXPECT_EQ(RegValue(HKEY_CURRENT_USER, key, "USE_ADDRESS_HISTORY"), DwordBytes(0));
}

// The switch is read once, up to 4 bytes: a shorter value fills its own bytes, a longer one reads as none.
TEST_F(FaxLocationsTest, AddressHistorySwitchIsReadOnceUpToFourBytes) {
  AddFaxPrinter("F");
  const std::string key = kUserKey + "\\Telvane\\AddressHistory";
  // The bytes 7 and 1 fill the low half of a zeroed 32-bit value, which reads 0x107 in
  // little-endian order. Five bytes don't fit, and the result is 0 rather than the first four
  // bytes.
  struct Case {
    std::vector<BYTE> stored;
    DWORD loaded;
  } cases[] = {{{1, 0, 0, 0}, 1}, {{7, 1}, 0x107}, {{1, 2, 3, 4, 5}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.size());
    machine.SetRegistryValue(HKEY_CURRENT_USER, key, "USE_ADDRESS_HISTORY", REG_BINARY, c.stored);
    plat::testing::RegistryReadWatch watch(u"USE_ADDRESS_HISTORY");
    Loaded l = LoadLocation(LocateModuleDriverDataNt, "F", 1102);
    ASSERT_TRUE(l.loaded);
    EXPECT_EQ(l.Dword(0), c.loaded);
    // An oversized value counts as absent, not as a read error.
    EXPECT_FALSE(l.block.unreadable);
    // One recorded read of size 4 shows that the value is fetched straight into four bytes, with
    // no earlier call to ask for its length. Such a second read could see a different value.
    EXPECT_EQ(watch.Sizes(), std::vector<DWORD>{4});
  }
}

TEST_F(FaxLocationsTest, DirectFaxEntryIsAppendedAndAddressesFollowIt) {
  AddFaxPrinter("F");
  // The offset points to the very end of the blob, so saving the text has to append a whole entry
  // first.
  SetUserBlob(Blob(5000, 5000), 5000);
  Loaded text = LoadLocation(LocateModuleDriverDataNt, "F", 6);
  ASSERT_TRUE(text.loaded);
  // 82 bytes hold 40 wide characters and a terminator.
  EXPECT_EQ(text.location.size, 82);
  std::memcpy(text.data(), WideField("Sender", 82).data(), 82);
  ASSERT_TRUE(text.Save());
  std::vector<BYTE> blob = UserBlob();
  // The new entry takes 1442 bytes: a 16-byte tag, a 2-byte address count, the 82-byte text and a
  // 1342-byte area. 5000 + 1442 = 6442, and the size value must grow with the blob.
  ASSERT_EQ(blob.size(), 6442u);
  EXPECT_EQ(UserBlobSize(), 6442u);
  EXPECT_EQ(0, std::memcmp(blob.data() + 5000, WideField("TFAX001", 16).data(), 16));
  EXPECT_EQ(0, std::memcmp(blob.data() + 5018, WideField("Sender", 82).data(), 82));

  Loaded area = LoadLocation(LocateModuleDriverDataNt, "F", 7);
  ASSERT_TRUE(area.loaded);
  std::memset(area.data(), 0x11, 1342);
  ASSERT_TRUE(area.Save());
  // These are the first and last bytes of the area, which starts at 5000 + 18 + 82 = 5100 and runs
  // to the end of the entry.
  EXPECT_EQ(UserBlob()[5100], 0x11);
  EXPECT_EQ(UserBlob()[6441], 0x11);

  Loaded book = LoadLocation(LocateModuleDriverDataNt, "F", 8);
  ASSERT_TRUE(book.loaded);
  ASSERT_EQ(book.location.size, 50 * 742);
  // The first text of a record starts at offset 2. Record 3 is given a name on purpose, to show
  // that it is lost behind the nameless record 2.
  for (size_t i : {0, 1, 3}) std::memcpy(book.data() + 742 * i + 2, WideField("n" + std::to_string(i), 6).data(), 6);
  book.data()[742 * 2 + 100] = 5;  // filled, but its first text is empty: the list ends there
  ASSERT_TRUE(book.Save());
  blob = UserBlob();
  // Only the records before the first empty text are stored, so the blob grows by 2 * 742 and not
  // by the size of the whole book.
  ASSERT_EQ(blob.size(), 6442u + 2 * 742);
  EXPECT_EQ(UserBlobSize(), blob.size());
  // The address count sits at offset 16 of the entry, right after the tag.
  EXPECT_EQ(blob[5016], 2);
  Loaded back = LoadLocation(LocateModuleDriverDataNt, "F", 8);
  ASSERT_TRUE(back.loaded);
  EXPECT_EQ(0, std::memcmp(back.data(), book.data(), 2 * 742));
  EXPECT_EQ(back.data()[742 * 3 + 2], 0);
}

TEST_F(FaxLocationsTest, CorruptDeviceOptionBlobsStayInsideTheBlob) {
  AddFaxPrinter("F");
  struct Case {
    const char* what;
    std::vector<BYTE> blob;
    DWORD size;
    // Loading and saving are judged apart. An entry that starts past the end or is cut by it still
    // loads, but its text and area can't be saved. Number 8 differs between those two cases, so it
    // has its own column.
    bool loads, saves6, saves7, saves8;
  };
  std::vector<BYTE> counted = Blob(6000, 4500);
  // The count is at 4500 + 16. The entry ends at 5942, which leaves 58 bytes, less than a single
  // 742-byte record, so the claimed entries must be limited by the bytes present.
  counted[4516] = 0xFF;
  counted[4517] = 0xFF;  // 65535 entries claimed
  // The two sizes are not treated alike: a size value above the real length is accepted (7000 for
  // 5000 bytes), while one below it is refused (5000 for 6000 bytes). An absurdly large size is
  // refused as well.
  std::vector<Case> cases = {
      {"entry far beyond", Blob(6000, 0xFFFFFFF0u + 24ull), 6000, true, false, false, true},
      {"entry cut by the end", Blob(6000, 5990), 6000, true, false, false, false},
      {"count too large", counted, 6000, true, true, true, true},
      {"size beyond the value", Blob(5000, 4400), 7000, true, true, true, true},
      {"value beyond the size", Blob(6000, 4400), 5000, false, false, false, false},
      {"size too large", Blob(6000, 4400), 0x7FFFFFFF, false, false, false, false},
  };
  for (const Case& c : cases) {
    SetUserBlob(c.blob, c.size);
    for (int n : {6, 7, 8}) {
      // A successful save rewrites the blob, so it is put back before each number to give all
      // three the same damaged input.
      SetUserBlob(c.blob, c.size);
      Loaded l = LoadLocation(LocateModuleDriverDataNt, "F", n);
      EXPECT_EQ(l.loaded != 0, c.loads) << c.what << " " << n;
      const bool saves = n == 6 ? c.saves6 : n == 7 ? c.saves7 : c.saves8;
      // Save is called after failed loads too, and must then fail as well.
      EXPECT_EQ(l.Save() != 0, saves) << c.what << " " << n;
    }
  }
  // A blob without its size value cannot be read.
  HKEY h = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kUserKey.c_str(), 0, KEY_ALL_ACCESS, &h), ERROR_SUCCESS);
  // The blob itself stays in place; without the size beside it the load fails.
  RegDeleteValueA(h, "N_DevSize");
  RegCloseKey(h);
  EXPECT_FALSE(LoadLocation(LocateModuleDriverDataNt, "F", 6).loaded);
}

TEST_F(FaxLocationsTest, AddressBookShapeFollowsDriverAndVersion) {
  // Two things set the book's size. The driver gives 50 or 200 records and the version gives 742
  // or 768 bytes per record: 50 * 742 = 37100, 50 * 768 = 38400, 200 * 742 = 148400 and 200 * 768
  // = 153600.
  struct Case {
    const catalogue::DriverRow& driver;
    const char* version;
    int size;
  } cases[] = {{catalogue::kFixtel42Fax, "2.8.0.0", 37100},
               {catalogue::kFixtel42Fax, "2.9.0.0", 38400},
               {kLargeBookFax, "2.8.0.0", 148400},
               {kLargeBookFax, "2.9.0.0", 153600}};
  for (const Case& c : cases) {
    plat::testing::MachineFixture own;
    own.AddPrinter(DriverPrinter("F", c.driver, c.version));
    // The version is given both to the printer and to the driver file, as AddFaxPrinter does for
    // the shared machine.
    AddDriverFile(own, "QVDRV.DLL", c.version);
    DdmDataLocation l;
    l.number = 8;
    ASSERT_TRUE(LocateModuleDriverDataNt("F", nullptr, nullptr, 0, &l));
    EXPECT_EQ(l.valueName, "F");
    // Called without a block, the location's reader and writer fills in the size, which is why the
    // size is checked after this call.
    ASSERT_TRUE(l.readerWriter(0, &l, nullptr));
    EXPECT_EQ(l.size, c.size) << c.driver.name << " " << c.version;
  }
  // Index 157 is the last name on the large side and 158 the first beyond it, so a change to the
  // catalogue's order would show here.
  EXPECT_TRUE(ddm::fax::HasLargeAddressBook(catalogue::DriverName(catalogue::kModuleFaxNt, 157)));
  EXPECT_FALSE(ddm::fax::HasLargeAddressBook(catalogue::DriverName(catalogue::kModuleFaxNt, 158)));
  EXPECT_FALSE(ddm::fax::HasLargeAddressBook("NULL"));
}

TEST_F(FaxLocationsTest, DirectFaxOnWindowsNt4UsesPrinterDataChunks) {
  SystemSwitch nt4(machine, 2, 4, 0);
  // The blob ends where its entry should start, so the save must append one. It is stored as five
  // chunks of 768 bytes and a sixth of 660.
  std::vector<BYTE> blob = Blob(4500, 4500);
  machine.AddPrinter(DriverPrinter("F", catalogue::kFixtel42Fax, "2.8.0.0")
                         .DataDword("N_DevSize", 4500)
                         .Data("N_Dev1", REG_BINARY, {blob.begin(), blob.begin() + 768})
                         .Data("N_Dev2", REG_BINARY, {blob.begin() + 768, blob.begin() + 1536})
                         .Data("N_Dev3", REG_BINARY, {blob.begin() + 1536, blob.begin() + 2304})
                         .Data("N_Dev4", REG_BINARY, {blob.begin() + 2304, blob.begin() + 3072})
                         .Data("N_Dev5", REG_BINARY, {blob.begin() + 3072, blob.begin() + 3840})
                         .Data("N_Dev6", REG_BINARY, {blob.begin() + 3840, blob.end()}));
  machine.AddPrinter(DriverPrinter("Bare", catalogue::kFixtel42Fax, "2.8.0.0"));
  Loaded l = LoadLocation(LocateModuleDriverDataNt, "F", 6);
  ASSERT_TRUE(l.loaded);
  // On this system the blob is in the printer's data, not in the user's key, and the key path
  // carries the printer's name.
  EXPECT_EQ(l.location.root, HKEY_LOCAL_MACHINE);
  EXPECT_EQ(l.location.keyPath, "F");
  std::memcpy(l.data(), WideField("Nt4", 82).data(), 82);
  ASSERT_TRUE(l.Save());
  EXPECT_EQ(PrinterValue("F", "N_DevSize"), DwordBytes(5942));
  // 4500 + 1442 = 5942 bytes fill seven chunks and leave 566 for the eighth, so the save has to
  // rewrite the sixth and add two.
  EXPECT_EQ(PrinterValue("F", "N_Dev8").size(), 5942u - 7 * 768);
  Loaded back = LoadLocation(LocateModuleDriverDataNt, "F", 6);
  ASSERT_TRUE(back.loaded);
  EXPECT_EQ(0, std::memcmp(back.data(), WideField("Nt4", 82).data(), 82));

  // Without a blob: nothing to load, and nothing to write into.
  Loaded bare = LoadLocation(LocateModuleDriverDataNt, "Bare", 6);
  EXPECT_TRUE(bare.loaded);
  EXPECT_FALSE(bare.Save());
  // An empty address book has no records to place, so saving it succeeds even without a blob,
  // unlike the text above.
  EXPECT_TRUE(LoadLocation(LocateModuleDriverDataNt, "Bare", 8).Save());
}

TEST(FaxItemsTest, SenderListConvertsFieldByFieldWithinTen) {
  std::vector<BYTE> stored(7064 + 2, 0);
  // The header covers two records, 4 + 706 * 2 = 1416, though the buffer has room for ten.
  std::memcpy(stored.data(), DwordBytes(4 + 706 * 2).data(), 4);
  Put(stored, 4, WideField("Name", 82));
  // A 418-byte field has room for 208 wide characters and a terminator, so the 300 characters are
  // cut to 208 in the item.
  Put(stored, 4 + 164, WideField(std::string(300, 'c'), 418));
  Put(stored, 4 + 706 + 644, WideField("Last", 62));
  std::vector<BYTE> item(3534 + 2, 0);
  // The item size follows the records the header counts, not the room in the block: 4 + 353 * 2 =
  // 710.
  EXPECT_EQ(ddm::fax::SendersItem(kCbItemSize, stored.data(), 7064, nullptr, 0), 4 + 353 * 2);
  ASSERT_TRUE(ddm::fax::SendersItem(kCbRead, stored.data(), 7064, item.data(), 3534));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(item.data() + 4)), "Name");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(item.data() + 4 + 82)), std::string(208, 'c'));
  // Item offsets are half the stored ones, because each wide character becomes one byte: 164 turns
  // into 82, 644 into 322 and 706 into 353.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(item.data() + 4 + 353 + 322)), "Last");
  DWORD length = 0;
  std::memcpy(&length, item.data(), 4);
  EXPECT_EQ(length, 4u + 353 * 2);

  std::vector<BYTE> again(7064 + 2, 0);
  // Here the size is worked out from the item's own header, as no stored block exists yet.
  EXPECT_EQ(ddm::fax::SendersItem(kCbStoredSize, nullptr, 0, item.data(), 3534), 4 + 706 * 2);
  ASSERT_TRUE(ddm::fax::SendersItem(kCbWrite, again.data(), 7064, item.data(), 3534));
  EXPECT_EQ(0, std::memcmp(again.data() + 4, stored.data() + 4, 164));
  EXPECT_EQ(0, std::memcmp(again.data() + 4 + 164, WideField(std::string(208, 'c'), 418).data(), 418));

  // The header is never trusted beyond ten records or beyond the room. Eleven records and
  // 0xFFFFFFFF both give 3534, ten claimed in a block with room for one give 357, and a length
  // below the header's own 4 counts as no records.
  struct Case {
    DWORD length;
    size_t room;
    int itemSize;
  } cases[] = {{4, 7064, 4},
               {4 + 706 * 10, 7064, 3534},
               {4 + 706 * 11, 7064, 3534},
               {0xFFFFFFFF, 7064, 3534},
               {4 + 706 * 10, 4 + 706, 4 + 353},
               {3, 7064, 4}};
  for (const Case& c : cases) {
    std::vector<BYTE> s(c.room, 0);
    std::memcpy(s.data(), &c.length, 4);
    EXPECT_EQ(ddm::fax::SendersItem(kCbItemSize, s.data(), c.room, nullptr, 0), c.itemSize) << c.length;
    std::vector<BYTE> out(3534, 0);
    // The buffers are exactly as large as the sizes passed, so this runs the read for each odd
    // header at its true limits.
    ddm::fax::SendersItem(kCbRead, s.data(), c.room, out.data(), out.size());
  }
}

TEST(FaxItemsTest, DirectFaxTextsAreCutAtTheirCharacterCount) {
  struct Case {
    size_t chars;
    std::u16string text;
    size_t ansiBytes;
  } cases[] = {{40, u"Fax 123", 7},
               {40, std::u16string(50, u'a'), 40},
               {670, std::u16string(700, u'b'), 670},
               {40, std::u16string(25, u'\u65E5'), 40}};  // double-byte characters: 20 fit
  for (const Case& c : cases) {
    // The text is given in characters: 40 makes a stored field of 82 bytes and an item of 41, and
    // 670 makes 1342 and 671. Each includes its terminator.
    const size_t storedSize = (c.chars + 1) * 2, itemSize = c.chars + 1;
    // The 0xEE fill makes a missing terminator visible, since strlen would then run on past the
    // expected length.
    std::vector<BYTE> stored(storedSize, 0), item(itemSize, 0xEE);
    std::memcpy(stored.data(), c.text.data(), std::min(c.text.size() * 2, storedSize - 2));
    EXPECT_EQ(ddm::fax::DirectFaxItem(kCbItemSize, c.chars, stored.data(), storedSize, nullptr, 0),
              static_cast<int>(itemSize));
    ASSERT_TRUE(ddm::fax::DirectFaxItem(kCbRead, c.chars, stored.data(), storedSize, item.data(), itemSize));
    EXPECT_EQ(std::strlen(reinterpret_cast<char*>(item.data())), c.ansiBytes);
    std::vector<BYTE> back(storedSize, 0xEE);
    ASSERT_TRUE(ddm::fax::DirectFaxItem(kCbWrite, c.chars, back.data(), storedSize, item.data(), itemSize));
    std::u16string w = ddm::ReadWideText(back.data(), storedSize);
    // A text that was cut comes back shorter, so it is compared as a prefix: of the 25 double-byte
    // characters, 20 return.
    EXPECT_EQ(w, c.text.substr(0, w.size()));
    EXPECT_LE(w.size(), c.chars);
  }
}

TEST(FaxItemsTest, AddressEntriesTakeTheirCountAndDefaults) {
  const ddm::fax::AddressBookShape shape{50, 768};
  DdmItemList list;
  // Item 380 holds the number of addresses, and items 532 and 534 hold defaults for fields left at
  // 0.
  list.AppendInt(380, 2);
  list.AppendInt(532, 7);
  list.AppendInt(534, 9);
  std::vector<BYTE> stored(50 * 768, 0), item(50 * 378, 0);
  // Three records are filled although the count says two, so the third must not reach the item.
  for (size_t i = 0; i < 3; ++i) {
    BYTE* e = stored.data() + 768 * i;
    e[0] = static_cast<BYTE>(10 + i);
    std::memcpy(e + 2, WideField("to" + std::to_string(i), 258).data(), 258);
    std::memcpy(e + 700, WideField("last", 42).data(), 42);
    e[514] = 3;
  }
  // Both sizes cover the full 50 records, whatever the count: 378 bytes each in the item and 768
  // each as stored.
  EXPECT_EQ(ddm::fax::AddressesItem(kCbItemSize, shape, &list, nullptr, 0, nullptr, 0), 50 * 378);
  EXPECT_EQ(ddm::fax::AddressesItem(kCbStoredSize, shape, &list, nullptr, 0, nullptr, 0), 50 * 768);
  ASSERT_TRUE(ddm::fax::AddressesItem(kCbRead, shape, &list, stored.data(), stored.size(), item.data(), item.size()));
  EXPECT_EQ(item[378], 11);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(item.data() + 378 + 2)), "to1");
  // Fields are moved one by one and not by a fixed ratio: stored offset 700 lands at 357, and
  // stored 514 at 261.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(item.data() + 378 + 357)), "last");
  EXPECT_EQ(item[261], 3);
  EXPECT_EQ(item[2 * 378], 0);  // beyond the count

  item[261] = 0;  // E and F written as 0 take the items 532 and 534
  std::vector<BYTE> back(50 * 768, 0xEE);
  ASSERT_TRUE(ddm::fax::AddressesItem(kCbWrite, shape, &list, back.data(), back.size(), item.data(), item.size()));
  // The zeroed field takes 7 from item 532. The second record keeps its 3 below, since a default
  // replaces nothing but 0.
  EXPECT_EQ(back[514], 7);
  EXPECT_EQ(back[534], 9);
  EXPECT_EQ(back[768 + 514], 3);
  EXPECT_EQ(0, std::memcmp(back.data() + 768 + 2, stored.data() + 768 + 2, 258));
  // The target was filled with 0xEE, so a zero here shows that records beyond the count are
  // cleared and not skipped.
  EXPECT_EQ(back[768 * 2 + 2], 0);

  // Counts beyond the limit or the bytes held convert only what fits.
  list.RemoveItems(380);
  list.AppendInt(380, 1000);
  // One whole record and ten spare bytes are stored, against a claimed 1000 and three item
  // records. Both directions must succeed while converting no more than these buffers hold.
  std::vector<BYTE> small(768 + 10, 0), smallItem(378 * 3, 0);
  ASSERT_TRUE(ddm::fax::AddressesItem(kCbRead, shape, &list, small.data(), small.size(), smallItem.data(),
                                      smallItem.size()));
  ASSERT_TRUE(ddm::fax::AddressesItem(kCbWrite, shape, &list, small.data(), small.size(), smallItem.data(),
                                      smallItem.size()));
}

TEST(FaxItemsTest, SmallBlocksAreRefused) {
  std::vector<BYTE> a(2584, 0), b(2584, 0), tiny(3, 0);
  // The item keeps the full 2584 bytes although its texts are packed at 129 bytes instead of 258,
  // so the second one starts at 4 + 129.
  EXPECT_EQ(ddm::fax::SenderTextsItem(kCbItemSize, a.data(), a.size(), nullptr, 0), 2584);
  std::memcpy(a.data() + 4, u"one", 6);
  std::memcpy(a.data() + 4 + 258, u"two", 6);
  ASSERT_TRUE(ddm::fax::SenderTextsItem(kCbRead, a.data(), a.size(), b.data(), b.size()));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b.data() + 4)), "one");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(b.data() + 4 + 129)), "two");
  // A text block shorter than its full size is refused outright, not converted in part.
  EXPECT_FALSE(ddm::fax::SenderTextsItem(kCbRead, a.data(), 100, b.data(), b.size()));
  // Three bytes can't hold the 32-bit value or header that the switch and the send list start
  // with.
  EXPECT_FALSE(ddm::fax::SwitchItem(kCbRead, tiny.data(), tiny.size(), b.data(), 4));
  EXPECT_FALSE(ddm::fax::SendListItem(kCbRead, tiny.data(), tiny.size(), b.data(), 4));
  // The send list claims 20 bytes but the target has 12. The copy stops at the target's end, and
  // index 11 is the last byte that fits.
  std::vector<BYTE> list(20, 0), out(12, 0);
  std::memcpy(list.data(), DwordBytes(20).data(), 4);
  list[11] = 9;
  EXPECT_EQ(ddm::fax::SendListItem(kCbItemSize, list.data(), list.size(), nullptr, 0), 20);
  ASSERT_TRUE(ddm::fax::SendListItem(kCbRead, list.data(), list.size(), out.data(), out.size()));
  EXPECT_EQ(out[11], 9);
}

TEST_F(FaxLocationsTest, Windows9xFaxData) {
  machine.AddPrinter(DriverPrinter("F", catalogue::kFixtel42Fax, "2.5.0.0").DataDword("N_DevSize", 0));
  Loaded senders = LoadLocation(LocateModuleDriverData9x, "F", 2);
  ASSERT_TRUE(senders.loaded);
  // The records are single-byte here: 4 + 10 * 353 = 3534.
  EXPECT_EQ(senders.location.size, 3534);
  FillSenders(senders, {"one", "two"}, 353);
  ASSERT_TRUE(senders.Save());
  EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER2"), SenderRecord("two", 353));

  // A blob of 1536 bytes with its entry at 16 is written as two full chunks and an empty third.
  std::vector<BYTE> blob = Blob(1536, 16, 12, 16);
  HANDLE h = ddm::OpenPrinterAnsi("F", PRINTER_ALL_ACCESS, true);
  ASSERT_TRUE(h);
  ddm::SetPrinterDataAnsi(h, "N_Dev1", REG_BINARY, blob.data(), 768);
  ddm::SetPrinterDataAnsi(h, "N_Dev2", REG_BINARY, blob.data() + 768, 768);
  ddm::SetPrinterDataAnsi(h, "N_Dev3", REG_BINARY, nullptr, 0);
  DWORD size = 1536;
  ddm::SetPrinterDataAnsi(h, "N_DevSize", REG_DWORD, reinterpret_cast<BYTE*>(&size), 4);
  ClosePrinter(h);
  Loaded area = LoadLocation(LocateModuleDriverData9x, "F", 7);
  ASSERT_TRUE(area.loaded);
  EXPECT_EQ(area.location.size, 671);
  std::memset(area.data(), 'z', 671);
  ASSERT_TRUE(area.Save());
  bool found = false;
  // The area is written over in place, so the blob keeps its 1536 bytes and must keep its empty
  // closing chunk.
  EXPECT_EQ(PrinterValue("F", "N_Dev3", &found).size(), 0u);
  EXPECT_TRUE(found);
  // The single-byte entry has an 8-byte tag, a 2-byte count and a 41-byte text, which puts the
  // area at offset 51. With its 671 bytes the entry takes 722.
  EXPECT_EQ(PrinterValue("F", "N_Dev1")[16 + 51], 'z');

  Loaded book = LoadLocation(LocateModuleDriverData9x, "F", 8);
  ASSERT_TRUE(book.loaded);
  EXPECT_EQ(book.location.size, 50 * 378);
  // One character in the first text is enough for a record to count as used.
  book.data()[2] = 'a';
  book.data()[378 + 2] = 'b';
  ASSERT_TRUE(book.Save());
  // The blob is cut off after its last record: 16 + 722 + 756 = 1494, down from 1536, so saving a
  // book can also shrink it.
  EXPECT_EQ(PrinterValue("F", "N_DevSize"), DwordBytes(16 + 722 + 2 * 378));
  Loaded back = LoadLocation(LocateModuleDriverData9x, "F", 8);
  ASSERT_TRUE(back.loaded);
  EXPECT_EQ(back.data()[378 + 2], 'b');
  EXPECT_EQ(back.data()[2 * 378 + 2], 0);

  // A blob without an entry gets one appended by the sender text.
  std::vector<BYTE> bare = Blob(1000, 1000, 12, 16);
  machine.AddPrinter(DriverPrinter("G", catalogue::kFixtel42Fax, "2.5.0.0")
                         .DataDword("N_DevSize", 1000)
                         .Data("N_Dev1", REG_BINARY, {bare.begin(), bare.begin() + 768})
                         .Data("N_Dev2", REG_BINARY, {bare.begin() + 768, bare.end()}));
  Loaded text = LoadLocation(LocateModuleDriverData9x, "G", 6);
  ASSERT_TRUE(text.loaded);
  EXPECT_EQ(text.location.size, 41);
  std::memcpy(text.data(), "sender", 7);
  ASSERT_TRUE(text.Save());
  // 1000 + 722 = 1722 bytes now need a third chunk, and the second grows from 232 to a full 768
  // bytes.
  EXPECT_EQ(PrinterValue("G", "N_DevSize"), DwordBytes(1722));
  std::vector<BYTE> second = PrinterValue("G", "N_Dev2");
  ASSERT_EQ(second.size(), 768u);
  EXPECT_EQ(PrinterValue("G", "N_Dev3").size(), 1722u - 2 * 768);
  // The entry begins at 1000, which is offset 232 of the second chunk, and its text follows the 10
  // bytes of tag and count.
  EXPECT_EQ(0, std::memcmp(second.data() + 1000 - 768, "TFAX001", 8));
  EXPECT_EQ(0, std::memcmp(second.data() + 1010 - 768, "sender", 7));
  EXPECT_FALSE(LoadLocation(LocateModuleDriverData9x, "Missing", 6).loaded);
}

TEST_F(FaxLocationsTest, ItemsThroughADataObject) {
  using Layout = TableLayout<CDdmDevmodeOnly3>;
  AddFaxPrinter("D");
  for (int n = 1; n <= 3; ++n)
    machine.SetRegistryValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER" + std::to_string(n), REG_BINARY,
                             SenderRecord(n == 1 ? "Alice" : "Other"));
  std::vector<BYTE> blob = Blob(6000, 4400);
  // The text field lies 18 bytes into the entry, behind the tag and the count.
  Put(blob, 4400 + 18, WideField("Direct", 82));
  SetUserBlob(blob, 6000);
  // Each row ties a location number to an item id and a converter: block 2 to 0xCF03 and block 6
  // to 0xA001. The table and the locations belong to the layout type, so they are set before the
  // object is created.
  Layout::table = {Item(kDdmLocBlock, 2, 0xCF03, kDdmClassBlock, 0, 0, kStCallback, nullptr, 0, ConvertFaxSenders),
                   Item(kDdmLocBlock, 6, 0xA001, kDdmClassText, 0, 0, kStCallback, nullptr, 0, ConvertDirectFaxText)};
  Layout::locations = {2, 6};
  DdmDriverRegistration reg{std::string(catalogue::kFixtel42Fax.name), kDdmPlatformNt, 0x02000000, nullptr,
                            LocateModuleDriverDataNt, 5};
  auto* d = static_cast<Layout*>(CreateLayout<Layout>("D", &reg));
  ASSERT_NE(d, nullptr);
  DdmItemList read;
  ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &read, 1), 1);
  ASSERT_NE(read.Find(0xCF03), nullptr);
  ASSERT_EQ(read.Find(0xCF03)->size(), 4u + 353 * 10);  // the block's ten slots
  EXPECT_STREQ(reinterpret_cast<const char*>(read.Find(0xCF03)->bytes.data() + 4), "Alice");
  ASSERT_NE(read.Find(0xA001), nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(read.Find(0xA001)->bytes.data()), "Direct");

  // Items use the single-byte layout, so the records here are 353 bytes apart and are widened to
  // 706 on their way to the registry.
  std::vector<BYTE> senders(4 + 353 * 2, 0);
  Put(senders, 0, DwordBytes(4 + 353 * 2));
  Put(senders, 4, {'B', 'o', 'b'});
  Put(senders, 4 + 353, {'C', 'a', 'r', 'o', 'l'});
  DdmItemList write;
  write.Append(0xCF03, kDdmClassBlock, senders.data(), static_cast<DWORD>(senders.size()));
  write.AppendText(0xA001, "New");
  // Writing the items changes the loaded blocks; the registry is updated by the Save that follows,
  // so the order matters.
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &write, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  EXPECT_EQ(RegValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER2"), SenderRecord("Carol"));
  bool found = true;
  RegValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER3", &found);
  EXPECT_FALSE(found);  // a shorter list drops the older senders
  EXPECT_EQ(0, std::memcmp(UserBlob().data() + 4418, WideField("New", 82).data(), 82));
}

// Each stored fax value at the sizes 0, 1, 2, 3, 4, half, one short, exact, one over and twice its layout's
// size: the send list (a book's head) in its pieces under its size, the sender records, and the device-option
// blob of the direct-fax entry and the address book; loaded within what is stored, whole at its layout's size.
TEST_F(FaxLocationsTest, StoredFaxValuesAtEverySize) {
  // For a 706-byte record this gives 0 to 4, 353, 705, 706, 707 and 1412.
  auto sizes = [](size_t exact) {
    return std::vector<size_t>{0, 1, 2, 3, 4, exact / 2, exact - 1, exact, exact + 1, 2 * exact};
  };
  struct Form {
    DdmLocationCallback locate;
    const char* version;
    size_t head, sender;
  };
  for (const Form& f : {Form{LocateModuleDriverDataNt, "2.8.0.0", 1442, 706}, Form{LocateModuleDriverData9x, "2.5.0.0", 722, 353}}) {
    for (size_t size : sizes(f.head)) {
      SCOPED_TRACE(testing::Message() << "send list of " << size << " of " << f.head);
      plat::testing::MachineFixture own;
      auto p = DriverPrinter("F", catalogue::kFixtel42Fax, f.version).DataDword("FaxSendListSize", static_cast<DWORD>(size));
      // The loop runs while at <= size, so a size of 0 or an exact multiple of 768 still gets its
      // empty closing piece. A size of 1442 gives pieces of 768 and 674.
      for (size_t at = 0, n = 1; at <= size; at += 768, ++n)
        p.Data("FaxSendList" + std::to_string(n), REG_BINARY, std::vector<BYTE>(std::min<size_t>(768, size - at), 7));
      own.AddPrinter(p);
      Loaded l = LoadLocation(f.locate, "F", 1);
      ASSERT_TRUE(l.loaded);
      EXPECT_EQ(l.location.size, static_cast<int>(size + 4));
      EXPECT_EQ(l.Dword(0), size + 4);
    }
    for (size_t size : sizes(f.sender)) {
      SCOPED_TRACE(testing::Message() << "sender of " << size << " of " << f.sender);
      plat::testing::MachineFixture own;
      own.AddPrinter(DriverPrinter("F", catalogue::kFixtel42Fax, f.version));
      own.SetRegistryValue(HKEY_CURRENT_USER, kSenders, "RTN_FAX_SENDER1", REG_BINARY, std::vector<BYTE>(size, 'a'));
      Loaded l = LoadLocation(f.locate, "F", 2);
      ASSERT_TRUE(l.loaded);
      // A short record is taken as far as it goes and the rest of its slot stays zero; a longer
      // one is cut at the slot's end, so 1412 bytes fill 706.
      const size_t kept = std::min(size, f.sender);
      EXPECT_EQ(std::count(l.data() + 4, l.data() + 4 + f.sender, 'a'), static_cast<std::ptrdiff_t>(kept));
    }
  }
  // The device-option blob with its entry at 4500 and a book of two records behind it.
  const size_t blob = 4500 + 1442 + 2 * 768;
  for (size_t size : sizes(blob)) {
    SCOPED_TRACE(testing::Message() << "device-option blob of " << size << " of " << blob);
    // Blob writes its offset at bytes 20 to 23 and needs at least 24, so the small sizes are built
    // at 24 and cut down afterwards.
    std::vector<BYTE> b = Blob(std::max<size_t>(size, 24), 4500);
    // The count takes the bytes 4516 and 4517, so it is set only when both exist.
    if (size > 4500 + 17) b[4500 + 16] = 2;  // two address records
    b.resize(size);
    SetUserBlob(b, static_cast<DWORD>(size));
    // Version 2.9 goes with the 768-byte records counted in the blob size above.
    AddFaxPrinter("F", "2.9.0.0");
    for (int n : {6, 7, 8}) {
      Loaded l = LoadLocation(LocateModuleDriverDataNt, "F", n);
      // The size value agrees with the blob's length at each step, so even an empty blob, or one
      // cut inside its entry, has to load.
      EXPECT_TRUE(l.loaded) << n;
    }
  }
}
