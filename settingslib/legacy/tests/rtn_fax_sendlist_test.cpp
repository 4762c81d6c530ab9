#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "platform/win/path.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/scoped_temp_dir.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/rtn_fax_sendlist.h"
#include "settingslib/legacy/tests/legacy_test_family.h"

using namespace rtnfax;

namespace {

const std::string kData = "System\\CurrentControlSet\\Control\\Print\\Printers\\Fax\\PrinterDriverData";
const std::string kData95 = "System\\CurrentControlSet\\control\\Print\\Printers\\Fax\\PrinterDriverData";

void PutShort(BYTE* p, SHORT v) { std::memcpy(p, &v, 2); }
SHORT GetShort(const BYTE* p) {
  SHORT v;
  std::memcpy(&v, p, 2);
  return v;
}
char* Text(std::vector<BYTE>& b, size_t at) { return reinterpret_cast<char*>(b.data() + at); }

// A book of `n` destinations with their texts and codes.
std::vector<BYTE> Book(int n) {
  std::vector<BYTE> b(kBookSize, 0);
  std::memcpy(Text(b, kTag), "TLVN001", 7);
  PutShort(b.data() + kCount, static_cast<SHORT>(n));
  std::strcpy(Text(b, kTitle), "Title");
  std::strcpy(Text(b, kComment), "Comment");
  for (int i = 0; i < n; ++i) {
    BYTE* r = b.data() + kRecords + i * kRecordSize;
    PutShort(r + rec::kType, 1);
    std::snprintf(reinterpret_cast<char*>(r + rec::kNumber), 129, "03-%04d", i);
    PutShort(r + rec::kKind, static_cast<SHORT>(1 + i % 3));
    std::strcpy(reinterpret_cast<char*>(r + rec::kName), "Name");
    PutShort(r + rec::kComMode, 2);
    PutShort(r + rec::kSendMode, 2);
    PutShort(r + rec::kBox, 12);
    std::strcpy(reinterpret_cast<char*>(r + rec::kPassword), "1234");
    PutShort(r + rec::kRelayReport, 1);
    std::strcpy(reinterpret_cast<char*>(r + rec::kBracket2), "B2");
  }
  return b;
}

struct FaxPrinter {
  ScopedTempDir temp;  // the fax folder of this test alone: its files are counted
  plat::testing::MachineFixture m;
  LegacyPrinterHandle h{};
  PrnAPIEntry e{};
  BYTE option[16] = {};
  std::vector<BYTE> devmode = std::vector<BYTE>(6000, 0);
  std::vector<BYTE> book;
  explicit FaxPrinter(bool nt, int n = 3) : book(Book(n)) {
    m.SetMachine(nt ? legacytest::Nt() : legacytest::W95());
    m.AddPrinter(plat::testing::PrinterSetup("Fax").Driver("Fax Driver", "1.0.0.0", nt ? "Windows NT x86" : "Windows 4.0"));
    if (!nt) m.SetRegistryDword(HKEY_LOCAL_MACHINE, kData95, "Seed", 0);
    PutShort(option, 100);
    e.optionBlock = option;
    e.fax = book.data();
    h.entry = &e;
    std::strcpy(h.printerName, "Fax");
    auto* dm = reinterpret_cast<DEVMODEA*>(devmode.data());
    dm->dmSize = sizeof(DEVMODEA);
    dm->dmDriverExtra = 5000;
    h.workDevmode = devmode.data();
    if (nt) NT40ClassifyDriverVersionRtn("1.0.0", 3, nullptr, 0);  // layout 100
  }
};

}  // namespace

TEST(RtnFaxSendList, SavedListsLoadBackOnBothGenerations) {
  for (bool nt : {true, false}) {
    FaxPrinter p(nt);
    ASSERT_EQ(RtnSaveFaxSendList(&p.h, nt), 1) << nt;
    DWORD size = 0;
    ASSERT_EQ(RtnGetFaxSendListSize("Fax", &size, nt), 1);
    EXPECT_EQ(size, nt ? 1442u + 3 * 742 : 722u + 3 * 378);
    std::vector<BYTE> loaded(kBookSize, 0);
    ASSERT_EQ(RtnLoadFaxSendList("Fax", loaded.data(), nt), 1);
    EXPECT_EQ(std::memcmp(loaded.data() + kTag, p.book.data() + kTag, kSender - kTag), 0) << nt;
  }
}

TEST(RtnFaxSendList, TheListIsStoredInPiecesOf768Bytes) {
  // Full pieces of 768 bytes and a shorter last one.
  FaxPrinter p(false, 50);
  ASSERT_EQ(RtnSaveFaxSendList(&p.h, false), 1);
  DWORD size = 0;
  ASSERT_EQ(RtnGetFaxSendListSize("Fax", &size, false), 1);
  DWORD pieces = size / 768 + 1;
  for (DWORD i = 1; i <= pieces; ++i) {
    auto v = plat::RegReadBinary(HKEY_LOCAL_MACHINE, plat::Utf8ToUtf16(kData95),
                                 plat::Utf8ToUtf16("FaxSendList" + std::to_string(i)));
    ASSERT_TRUE(v.has_value()) << i;
    EXPECT_EQ(v->size(), i < pieces ? 768u : size % 768) << i;
  }
}

// On NT 4 a stored wide title longer than the book's 40 bytes in the ANSI code page loads cut at whole
// characters, not in the middle of a double-byte one.
TEST(RtnFaxSendList, LongStoredTextsLoadCutAtWholeCharacters) {
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += "\x82\xa0";  // 40 bytes
  const struct {
    std::u16string stored;
    std::string title;
  } cases[] = {
      {u"Title", "Title"},
      {std::u16string(40, u'\u3042'), twenty},
      {u"x" + std::u16string(40, u'\u3042'), "x" + twenty.substr(0, 38)},
      {std::u16string(40, u'y'), std::string(40, 'y')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title.size());
    FaxPrinter p(true);
    ASSERT_EQ(RtnSaveFaxSendList(&p.h, true), 1);
    auto piece = plat::RegReadBinary(HKEY_LOCAL_MACHINE, plat::Utf8ToUtf16(kData), u"FaxSendList1");
    ASSERT_TRUE(piece.has_value());
    const std::u16string title = u"Title";
    auto at = std::search(piece->begin(), piece->end(), reinterpret_cast<const BYTE*>(title.data()),
                          reinterpret_cast<const BYTE*>(title.data() + title.size()));
    ASSERT_NE(at, piece->end());
    std::fill(at, at + 82, BYTE{0});
    std::memcpy(&*at, c.stored.data(), c.stored.size() * 2);
    ASSERT_EQ(plat::RegWriteBinary(HKEY_LOCAL_MACHINE, plat::Utf8ToUtf16(kData), u"FaxSendList1", piece->data(),
                                   piece->size()),
              ERROR_SUCCESS);
    std::vector<BYTE> loaded(kBookSize, 0x5A);
    ASSERT_EQ(RtnLoadFaxSendList("Fax", loaded.data(), true), 1);
    const std::string field(reinterpret_cast<const char*>(loaded.data() + kTitle), 41);
    EXPECT_EQ(field, c.title + std::string(41 - c.title.size(), '\0'));
  }
}

// A save whose second piece cannot be written leaves the stored list whole: it still loads as it was saved
// before, with its size.
TEST(RtnFaxSendList, AFailedSaveLeavesTheStoredListAsItWas) {
  for (bool nt : {true, false}) {
    FaxPrinter p(nt, 3);
    ASSERT_EQ(RtnSaveFaxSendList(&p.h, nt), 1) << nt;
    DWORD size = 0;
    ASSERT_EQ(RtnGetFaxSendListSize("Fax", &size, nt), 1);
    auto piece = [&](int i) {
      return plat::RegReadBinary(HKEY_LOCAL_MACHINE, plat::Utf8ToUtf16(nt ? kData : kData95),
                                 plat::Utf8ToUtf16("FaxSendList" + std::to_string(i)));
    };
    const int pieces = static_cast<int>(size / 768 + 1);
    std::vector<std::optional<std::vector<BYTE>>> before;
    for (int i = 1; i <= pieces; ++i) before.push_back(piece(i));
    p.book = Book(nt ? 4 : 6);  // one piece more than before
    p.e.fax = p.book.data();
    plat::testing::FailRegistryValueWrites(nt ? u"FaxSendList2" : u"FaxSendList3");
    EXPECT_EQ(RtnSaveFaxSendList(&p.h, nt), 0) << nt;
    plat::testing::FailRegistryValueWrites(u"");
    DWORD after = 0;
    ASSERT_EQ(RtnGetFaxSendListSize("Fax", &after, nt), 1);
    EXPECT_EQ(after, size) << nt;
    for (int i = 1; i <= pieces; ++i) EXPECT_EQ(piece(i), before[i - 1]) << nt << " piece " << i;
    EXPECT_FALSE(piece(pieces + 1).has_value()) << nt;
    std::vector<BYTE> loaded(kBookSize, 0);
    ASSERT_EQ(RtnLoadFaxSendList("Fax", loaded.data(), nt), 1) << nt;
    EXPECT_EQ(GetShort(loaded.data() + kCount), 3) << nt;
  }
}

TEST(RtnFaxSendList, ANewPrinterLoadsAnEmptyBook) {
  FaxPrinter p(true);
  std::vector<BYTE> loaded(kBookSize, 0xAB);
  ASSERT_EQ(RtnLoadFaxSendList("Fax", loaded.data(), true), 1);
  EXPECT_STREQ(Text(loaded, kTag), "TLVN001");
  EXPECT_EQ(GetShort(loaded.data() + kCount), 0);
}

TEST(RtnFaxSendList, BadStoredDataLeavesTheBookAsItWas) {
  FaxPrinter p(false);
  ASSERT_EQ(RtnSaveFaxSendList(&p.h, false), 1);
  std::vector<BYTE> data(722 + 3 * 378, 0);
  struct Case {
    const char* what;
    void (*spoil)(std::vector<BYTE>&);
  } cases[] = {
      {"count above 50", [](std::vector<BYTE>& d) { PutShort(d.data() + 8, 51); }},
      {"count beyond the data", [](std::vector<BYTE>& d) { PutShort(d.data() + 8, 4); }},
      {"bad code in the third record", [](std::vector<BYTE>& d) { PutShort(d.data() + 722 + 2 * 378 + rec::kKind, 7); }},
  };
  std::vector<BYTE> good = Book(3);
  for (const Case& c : cases) {
    std::vector<BYTE> d = data;
    PutShort(d.data() + 8, 3);
    c.spoil(d);
    std::vector<BYTE> book = Book(1);
    std::vector<BYTE> before = book;
    EXPECT_EQ(RtnDecodeFaxSendList(d.data(), d.size(), book.data(), false), 0) << c.what;
    EXPECT_EQ(book, before) << c.what;
  }
  // A stored size beyond what the pieces hold is refused.
  plat::testing::MachineFixture& m = p.m;
  m.SetRegistryDword(HKEY_LOCAL_MACHINE, kData95, "FaxSendListSize", 5000);
  std::vector<BYTE> book = Book(1), before = book;
  EXPECT_EQ(RtnLoadFaxSendList("Fax", book.data(), false), 0);
  EXPECT_EQ(book, before);
}

TEST(RtnFaxSendList, ForgettingEmptiesTheStoredListButKeepsItsSize) {
  FaxPrinter p(true);
  ASSERT_EQ(RtnSaveFaxSendList(&p.h, true), 1);
  DWORD before = 0, after = 0;
  RtnGetFaxSendListSize("Fax", &before, true);
  ASSERT_EQ(RtnDeleteStoredFaxAddressInfo(&p.h, true), 1);
  RtnGetFaxSendListSize("Fax", &after, true);
  EXPECT_EQ(before, after);
  std::vector<BYTE> loaded(kBookSize, 0);
  ASSERT_EQ(RtnLoadFaxSendList("Fax", loaded.data(), true), 1);
  EXPECT_EQ(GetShort(loaded.data() + kCount), 0);
  EXPECT_STREQ(Text(loaded, kTitle), "");
}

// A list whose pieces hold no head is an empty list: an NT printer whose key is not found (nothing read) and a
// stored size of 0 on either generation load an empty book, and forgetting them succeeds and keeps the size.
TEST(RtnFaxSendList, AListWithoutItsHeadLoadsEmptyAndIsForgotten) {
  for (bool nt : {true, false}) {
    for (bool keyFound : {true, false}) {
      if (!nt && !keyFound) continue;  // Windows 95 opens the key by name: an unreadable size
      SCOPED_TRACE(std::string(nt ? "NT" : "Windows 95") + (keyFound ? ", stored size 0" : ", no printer key"));
      FaxPrinter p(nt);
      if (keyFound) {
        p.m.SetRegistryDword(HKEY_LOCAL_MACHINE, nt ? kData : kData95, "FaxSendListSize", 0);
        p.m.SetRegistryValue(HKEY_LOCAL_MACHINE, nt ? kData : kData95, "FaxSendList1", REG_BINARY, {});
      } else {
        std::strcpy(p.h.printerName, "Nobody");
      }
      std::vector<BYTE> loaded = Book(2);
      ASSERT_EQ(RtnLoadFaxSendList(p.h.printerName, loaded.data(), nt), 1);
      EXPECT_STREQ(Text(loaded, kTag), "TLVN001");
      EXPECT_EQ(GetShort(loaded.data() + kCount), 0);
      EXPECT_STREQ(Text(loaded, kTitle), "");
      EXPECT_STREQ(Text(loaded, kComment), "");
      EXPECT_EQ(RtnDeleteStoredFaxAddressInfo(&p.h, nt), 1);
      DWORD size = 99;
      EXPECT_EQ(RtnGetFaxSendListSize(p.h.printerName, &size, nt), 1);
      EXPECT_EQ(size, 0u);
      EXPECT_EQ(plat::RegReadBinary(HKEY_LOCAL_MACHINE, plat::Utf8ToUtf16(nt ? kData : kData95), u"FaxSendList2"),
                std::nullopt);
    }
  }
}

TEST(RtnFaxSendList, TheJobFileIsPrivateAndOnlyAcceptedNamesAreRead) {
  FaxPrinter p(true);
  std::string name;
  ASSERT_EQ(RtnWriteFaxAddressFile(&p.h, p.book.data(), &name, true), 1);
  EXPECT_EQ(RtnHasFaxAddressFile(&p.h, true), 1);  // show-dialog 0: the job field
  EXPECT_FALSE(faxfiles::Accept(name).empty());
  auto perms = std::filesystem::status(plat::NativePath(name)).permissions();
  EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Written with show-dialog 1 the file is named as the address book, and it loads back.
  DWORD one = 1;
  std::memcpy(p.book.data(), &one, 4);
  ASSERT_EQ(RtnWriteFaxAddressFile(&p.h, p.book.data(), &name, true), 1);
  std::vector<BYTE> loaded(kBookSize, 0);
  ASSERT_EQ(RtnLoadFaxAddressFile("Fax", p.devmode.data(), loaded.data(), true), 1);
  EXPECT_EQ(GetShort(loaded.data() + kCount), 3);
  EXPECT_STREQ(Text(loaded, kRecords + 2 * kRecordSize + rec::kNumber), "03-0002");
  // A hostile name in the device mode is not opened: the stored list is loaded instead.
  const std::string outside = (p.m.folder() / "elsewhere.tmp").string();
  { std::ofstream(plat::NativePath(outside)) << "TLVN001"; }
  BYTE* field = NT40GetDmField0x1036Rtn(p.devmode.data());
  ASSERT_NE(field, nullptr);
  std::memset(field, 0, 258);
  for (size_t i = 0; i < outside.size() && i < 128; ++i) field[i * 2] = static_cast<BYTE>(outside[i]);
  std::vector<BYTE> fallback(kBookSize, 0);
  ASSERT_EQ(RtnLoadFaxAddressFile("Fax", p.devmode.data(), fallback.data(), true), 1);
  EXPECT_EQ(GetShort(fallback.data() + kCount), 0);  // nothing stored yet
  EXPECT_EQ(GetShort(fallback.data()), 1);           // loaded from the registry
  // Deleting removes the job file; clearing empties both names.
  ASSERT_EQ(RtnWriteFaxAddressFile(&(p.h), (std::memset(p.book.data(), 0, 4), p.book.data()), &name, true), 1);
  EXPECT_EQ(RtnDeleteFaxAddressFile(&p.h, true), 1);
  EXPECT_FALSE(std::filesystem::exists(plat::NativePath(name)));
  RtnClearFaxAddressFileNames(&p.h, true);
  EXPECT_EQ(RtnHasFaxAddressFile(&p.h, true), 0);
}

TEST(RtnFaxSendList, FieldsBeyondAShortPrivatePartAreNeitherReadNorWritten) {
  // The device mode holds exactly its public part and `extra` private bytes; the destination's name ends at
  // 2184 (NT) or 1247 (Windows 95), the file-name fields lie further on.
  struct Case {
    bool nt;
    WORD extra;
    const char* name;  // the destination name the load takes from the device mode
  } cases[] = {{true, 64, ""}, {true, 2184, "Z"}, {false, 64, ""}, {false, 1247, "Z"}};
  for (const Case& c : cases) {
    FaxPrinter p(c.nt);
    if (!c.nt) W95ClassifyDriverVersionRtn("1.0.0", 3, nullptr, 0);  // layout 100
    p.devmode = std::vector<BYTE>(sizeof(DEVMODEA) + c.extra, 0);  // no spare capacity
    auto* dm = reinterpret_cast<DEVMODEA*>(p.devmode.data());
    dm->dmSize = sizeof(DEVMODEA);
    dm->dmDriverExtra = c.extra;
    p.h.workDevmode = p.devmode.data();
    if (c.extra > 64) p.devmode[sizeof(DEVMODEA) + (c.nt ? 2102 : 1206)] = 'Z';
    const std::vector<BYTE> untouched = p.devmode;
    ASSERT_EQ(RtnSaveFaxSendList(&p.h, c.nt), 1);

    // The stored list loads; the fields the device mode lacks leave the next entry as it was.
    std::vector<BYTE> loaded(kBookSize, 0);
    ASSERT_EQ(RtnLoadFaxAddressBook("Fax", p.devmode.data(), loaded.data(), c.nt), 1) << c.nt << c.extra;
    EXPECT_EQ(GetShort(loaded.data() + kCount), 3);
    const BYTE* next = loaded.data() + kRecords + 3 * kRecordSize;
    EXPECT_STREQ(reinterpret_cast<const char*>(next + rec::kName), c.name) << c.nt << c.extra;
    EXPECT_EQ(std::vector<BYTE>(next + rec::kAddInfo, next + kRecordSize), std::vector<BYTE>(kRecordSize - rec::kAddInfo, 0));

    // Without an address-book file name the file load falls back to the stored list.
    std::vector<BYTE> fromFile(kBookSize, 0);
    ASSERT_EQ(RtnLoadFaxAddressFile("Fax", p.devmode.data(), fromFile.data(), c.nt), 1);
    EXPECT_EQ(GetShort(fromFile.data() + kCount), 3);

    // A job file that cannot be named in the device mode is not left behind.
    const auto folder = plat::NativePath(faxfiles::Folder());
    auto files = [&] {
      std::error_code ec;
      auto it = std::filesystem::directory_iterator(folder, ec);
      return ec ? 0 : std::distance(it, std::filesystem::directory_iterator());
    };
    const auto before = files();
    std::string name;
    EXPECT_EQ(RtnWriteFaxAddressFile(&p.h, p.book.data(), &name, c.nt), 1);
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(files(), before);
    EXPECT_EQ(RtnHasFaxAddressFile(&p.h, c.nt), 0);
    RtnClearFaxAddressFileNames(&p.h, c.nt);
    EXPECT_EQ(RtnDeleteStoredFaxAddressInfo(&p.h, c.nt), 1);
    EXPECT_EQ(p.devmode, untouched) << c.nt << c.extra;
  }
}

TEST(RtnFaxSendList, TheDestinationPasswordIsTakenFromItsFiveCharacterFieldOnly) {
  // The device mode's password field holds five characters (ten bytes on NT, five on Windows 95); the relay id
  // and the relay report follow it directly. A password of five digits fills the field without a terminator.
  struct Case {
    bool nt;
    bool endsAtField;  // the device mode ends where the password field ends
    const char* password;
    const char* taken;
  } cases[] = {{true, false, "12345", "12345"}, {true, false, "123", "123"}, {true, true, "12345", "12345"},
               {false, false, "12345", "12345"}, {false, false, "123", "123"}, {false, true, "12345", "12345"}};
  for (const Case& c : cases) {
    FaxPrinter p(c.nt);
    if (!c.nt) W95ClassifyDriverVersionRtn("1.0.0", 3, nullptr, 0);  // layout 100
    const size_t field = c.nt ? 3226 : 1782, after = field + (c.nt ? 10 : 5);
    if (c.endsAtField) {
      p.devmode = std::vector<BYTE>(sizeof(DEVMODEA) + after, 0);
      auto* dm = reinterpret_cast<DEVMODEA*>(p.devmode.data());
      dm->dmSize = sizeof(DEVMODEA);
      dm->dmDriverExtra = static_cast<WORD>(after);
      p.h.workDevmode = p.devmode.data();
    }
    BYTE* pv = p.devmode.data() + sizeof(DEVMODEA);
    ASSERT_EQ(c.nt ? NT40GetDmField0xC9ARtn(p.devmode.data()) : W95GetDmField0x6F6Rtn(p.devmode.data()), pv + field);
    for (size_t i = 0; c.password[i]; ++i) pv[field + i * (c.nt ? 2 : 1)] = static_cast<BYTE>(c.password[i]);
    if (!c.endsAtField) {
      PutShort(pv + after, 0x37);      // relay id: '7' when read as text
      PutShort(pv + after + 2, 0x38);  // relay report
      std::memset(pv + after + 4, '9', c.nt ? 0 : 4);
      if (c.nt) PutShort(pv + after + 4, '9');  // first short number
    }
    const std::vector<BYTE> devmode = p.devmode;
    ASSERT_EQ(RtnSaveFaxSendList(&p.h, c.nt), 1);

    std::vector<BYTE> loaded(kBookSize, 0);
    ASSERT_EQ(RtnLoadFaxAddressBook("Fax", p.devmode.data(), loaded.data(), c.nt), 1) << c.nt << c.endsAtField;
    const BYTE* next = loaded.data() + kRecords + 3 * kRecordSize;
    char expected[9] = {};
    std::memcpy(expected, c.taken, std::strlen(c.taken));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(next + rec::kPassword), 9), std::string(expected, 9))
        << c.nt << c.endsAtField << c.password;
    EXPECT_EQ(GetShort(next + rec::kRelayId), c.endsAtField ? 0 : 0x37) << c.nt << c.endsAtField;
    EXPECT_EQ(GetShort(next + rec::kRelayReport), c.endsAtField ? 0 : 0x38) << c.nt << c.endsAtField;
    EXPECT_EQ(p.devmode, devmode);
  }
}

// With the temporary folder unusable, NT 4 makes the job file in the next folder; Windows 95 has none.
TEST(RtnFaxSendList, Windows95MakesTheJobFileInTheTemporaryFolderOnly) {
  namespace fs = std::filesystem;
  for (bool nt : {true, false}) {
    FaxPrinter p(nt);
    fs::create_directories(p.m.folder() / "windows");
    const fs::path temp(p.temp.path());
    const fs::path own = temp / fs::path(plat::NativePath(faxfiles::Folder())).filename();
    fs::remove_all(own);
    fs::create_directory(temp / "elsewhere");
    fs::create_directory_symlink(temp / "elsewhere", own);
    std::string name;
    EXPECT_EQ(RtnWriteFaxAddressFile(&p.h, p.book.data(), &name, nt), nt ? 1 : 0) << nt;
    EXPECT_EQ(RtnHasFaxAddressFile(&p.h, nt), nt ? 1 : 0) << nt;
    if (nt) {
      EXPECT_EQ(fs::path(plat::NativePath(name)).parent_path().parent_path(), p.m.folder() / "windows");
    }
    EXPECT_TRUE(fs::is_empty(temp / "elsewhere")) << nt;
    int made = 0;
    for (const auto& e : fs::recursive_directory_iterator(p.m.folder()))
      made += e.is_regular_file() && e.path().filename().string().rfind("qvf", 0) == 0;
    EXPECT_EQ(made, nt ? 1 : 0) << nt;
  }
}

// The device mode's file-name fields hold 128 characters: a job file whose full name does not fit is not
// handed on cut (the driver would read another file and the real one would never be removed). The write
// fails with warning 4784, leaves no file behind and leaves both name fields as they were.
TEST(RtnFaxSendList, AJobFileNameLongerThanTheNameFieldIsRefused) {
  namespace fs = std::filesystem;
  struct Case {
    size_t depth;  // characters of the extra folder level under the temporary folder
    bool fits;
  } cases[] = {{10, true}, {60, true}, {100, false}, {150, false}};
  for (bool nt : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (nt ? "NT" : "Windows 95") << ", folder level of " << c.depth);
      FaxPrinter p(nt);
      if (!nt) W95ClassifyDriverVersionRtn("1.0.0", 3, nullptr, 0);  // the name fields of layout 100
      const fs::path deep = fs::path(p.temp.path()) / std::string(c.depth, 'd');
      fs::create_directories(deep);
      ::setenv("TMPDIR", deep.c_str(), 1);
      BYTE* job = nt ? NT40GetDmField0x1138Rtn(p.devmode.data()) : W95GetDmField0x947Rtn(p.devmode.data());
      BYTE* book = nt ? NT40GetDmField0x1036Rtn(p.devmode.data()) : W95GetDmField0x8C6Rtn(p.devmode.data());
      ASSERT_NE(job, nullptr);
      ASSERT_NE(book, nullptr);
      const std::vector<BYTE> before = p.devmode;
      std::string name;
      SinkScope sink;
      p.h.logFlags = kLogWarning;
      const int r = RtnWriteFaxAddressFile(&p.h, p.book.data(), &name, nt);
      std::string field;
      for (size_t i = 0; i < 129; ++i) {
        const char ch = static_cast<char>(nt ? job[2 * i] : job[i]);
        if (!ch) break;
        field += ch;
      }
      int files = 0;
      for (const auto& e : fs::recursive_directory_iterator(p.temp.path()))
        files += e.is_regular_file() && e.path().filename().string().rfind("qvf", 0) == 0;
      if (c.fits) {
        EXPECT_EQ(r, 1);
        EXPECT_EQ(field, name);
        EXPECT_EQ(files, 1);
        EXPECT_EQ(RtnDeleteFaxAddressFile(&p.h, nt), 1);
      } else {
        EXPECT_EQ(r, 0);
        EXPECT_EQ(p.devmode, before);  // neither name field changed
        EXPECT_EQ(files, 0);
        EXPECT_EQ(sink.sink.Texts(), std::vector<std::string>{plat::Utf16ToUtf8(LoadMessageTextW(4784))});
        EXPECT_EQ(RtnHasFaxAddressFile(&p.h, nt), 0);
      }
      ::setenv("TMPDIR", p.temp.path().c_str(), 1);
    }
  }
}
