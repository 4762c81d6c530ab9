/*
 * Exercises the in-memory address book of an RTN fax printer: filling it from printer data and the
 * device mode, querying it, saving it and emptying it. The tests write raw fields into the byte
 * buffers of the Fax fixture, call the library with its handle and check the answers or the bytes
 * left behind. The fixture's constructor comes first, as it sets the machine, adds the printer and
 * classifies the driver version. The last test goes through the LO_ dispatchers and also checks
 * the trace lines.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/rtn_fax_sendlist.h"
#include "settingslib/legacy/tests/legacy_test_family.h"

using namespace rtnfax;

namespace {

void PutShort(BYTE* p, SHORT v) { std::memcpy(p, &v, 2); }
SHORT GetShort(const BYTE* p) {
  SHORT v;
  std::memcpy(&v, p, 2);
  return v;
}

// An NT RTN fax printer (layout 100) whose printer data carries the two prefixes.
struct Fax {
  // The members point at one another: h at e and devmode, e at option, book and settings. A copy
  // would still refer to the original, so tests build a Fax in place.
  plat::testing::MachineFixture m;
  LegacyPrinterHandle h{};
  PrnAPIEntry e{};
  BYTE option[16] = {};
  BYTE settings[1340] = {};
  std::vector<BYTE> book = std::vector<BYTE>(kBookSize, 0);
  std::vector<BYTE> devmode = std::vector<BYTE>(6000, 0);
  explicit Fax(const plat::MachineInfo& system = legacytest::Nt()) {
    m.SetMachine(system);
    // Texts here are UTF-16, so the digits go two bytes apart, with zero high bytes between them.
    // The data is stored as pieces of 768 and 532 bytes; offset 1208 is byte 440 of the second, so
    // the prefixes load only if the pieces are joined.
    std::vector<BYTE> data(1300, 0);
    for (int i = 0; i < 3; ++i) data[1208 + 2 * i] = static_cast<BYTE>('0' + i);  // "012"
    data[1222] = '9';
    m.AddPrinter(plat::testing::PrinterSetup("Fax")
                     .Driver("Fax Driver")
                     .DataDword("PrinterDataSize", static_cast<DWORD>(data.size()))
                     .Data("PrinterData1", REG_BINARY, std::vector<BYTE>(data.begin(), data.begin() + 768))
                     .Data("PrinterData2", REG_BINARY, std::vector<BYTE>(data.begin() + 768, data.end())));
    PutShort(option, 100);
    e.optionBlock = option;
    e.fax = book.data();
    e.settings = settings;
    h.entry = &e;
    std::strcpy(h.printerName, "Fax");
    auto* dm = reinterpret_cast<DEVMODEA*>(devmode.data());
    // The private part starts after dmSize bytes and runs for dmDriverExtra bytes. Both together
    // must stay within the 6000 bytes of the buffer.
    dm->dmSize = sizeof(DEVMODEA);
    dm->dmDriverExtra = 5000;
    h.workDevmode = devmode.data();
    NT40ClassifyDriverVersionRtn("1.0.0", 3, nullptr, 0);
  }
  BYTE* Record(int i) { return book.data() + kRecords + i * kRecordSize; }
};

}  // namespace

TEST(RtnFaxBook, CreationLoadsThePrefixesAndTheCurrentDestination) {
  Fax f;
  BYTE* name = NT40GetDmField0x836Rtn(f.devmode.data());
  ASSERT_NE(name, nullptr);
  name[0] = 'Z';  // "Z" in UTF-16
  PutShort(NT40GetDmField0xC96Rtn(f.devmode.data()), 2);  // relay broadcast
  ASSERT_EQ(LoadRtnFaxAddressBook(&f.h), 1);
  EXPECT_STREQ(reinterpret_cast<char*>(f.book.data() + kOutsidePrefix), "012");
  EXPECT_STREQ(reinterpret_cast<char*>(f.book.data() + kExtensionPrefix), "9");
  // The device mode's destination is not a listed one, so the count stays 0. It goes into the
  // entry after the last, record 0 here, where the device mode's send mode 2 becomes 3.
  EXPECT_EQ(GetShort(f.book.data() + kCount), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(f.Record(0) + rec::kName), "Z");
  EXPECT_EQ(GetShort(f.Record(0) + rec::kSendMode), 3);
}

TEST(RtnFaxBook, AddressQueriesByIndex) {
  Fax f;
  PutShort(f.book.data() + kCount, 1);
  BYTE* r = f.Record(0);
  PutShort(r + rec::kType, 1);
  std::strcpy(reinterpret_cast<char*>(r + rec::kNumber), "0312345678");
  PutShort(r + rec::kKind, 2);
  PutShort(r + rec::kComMode, 1);
  PutShort(r + rec::kSendMode, 2);
  PutShort(r + rec::kBox, 12);
  std::strcpy(reinterpret_cast<char*>(r + rec::kBracket1), "123456789012345678901");  // 21: cut to 20
  FaxAddressInfo info{};
  ASSERT_EQ(GetRtnFaxAddressInfo(&f.h, &info, 1), 1);
  EXPECT_STREQ(info.number, "0312345678");
  EXPECT_EQ(info.line, 2);
  // Send mode 2 is answered as two flags, 1 for the mode in use and 2 for the other. The relay
  // destination in the send-sheet test gives the reverse, mailboxSend 2 and relaySend 1.
  EXPECT_EQ(info.mailboxSend, 1);
  EXPECT_EQ(info.mailbox, 12);
  EXPECT_EQ(info.relaySend, 2);
  EXPECT_EQ(std::string(info.subAddress), "12345678901234567890");
  // Indexes start at 1, so index 1 is Record(0). 0 lies before the list, 2 is past its count and
  // 51 is past the 50 records a book can hold.
  for (LONG index : {0, 2, 51}) EXPECT_EQ(GetRtnFaxAddressInfo(&f.h, &info, index), 0) << index;
  PutShort(f.option, 9);  // a print model
  EXPECT_EQ(GetRtnFaxAddressInfo(&f.h, &info, 1), 0);
}

TEST(RtnFaxBook, PendingSendListAndFileWhenTheSettingsAreApplied) {
  Fax f;
  std::memcpy(f.book.data() + kTag, "TLVN001", 7);
  PutShort(f.book.data() + kCount, 0);
  // W9.9: the send list is saved; the show-dialog value 0: the job file is written.
  DWORD w9 = 1u << 9;
  // W9.9 is bit 9 of the 32-bit word with index 9, which starts at byte 9 * 4 = 36.
  std::memcpy(f.settings + 36, &w9, 4);
  ASSERT_EQ(FinishRtnFaxSettings(&f.h), 1);
  DWORD size = 0;
  EXPECT_EQ(RtnGetFaxSendListSize("Fax", &size, true), 1);
  // An empty list still stores its head, 1442 bytes on NT; each destination would add 742.
  EXPECT_EQ(size, 1442u);
  EXPECT_EQ(RtnFaxAddressFileExists(&f.h), 1);
  EXPECT_EQ(DeleteRtnFaxAddressFile(&f.h), 1);
  EXPECT_EQ(RtnFaxAddressFileExists(&f.h), 0);
  // Forgetting empties the book's list.
  PutShort(f.book.data() + kCount, 2);
  // Filled so that the check below proves the records are wiped and not just the count.
  f.Record(1)[rec::kNumber] = '5';
  ASSERT_EQ(DeleteRtnFaxAddressInfo(&f.h), 1);
  EXPECT_EQ(GetShort(f.book.data() + kCount), 0);
  EXPECT_EQ(f.Record(1)[rec::kNumber], 0);
}

TEST(RtnFaxBook, TheSendSheetFromTheDevmodeAndTheBook) {
  Fax f;
  BYTE* dm = f.devmode.data();
  PutShort(NT40GetDmFaxSendSheetRtn(dm), 1);
  PutShort(NT40GetDmFaxSendSheetTypeRtn(dm), 1);
  NT40GetDmField0xB44Rtn(dm)[0] = 'F';  // "F" in UTF-16
  PutShort(NT40GetDmFaxNameSuffixRtn(dm), 1);
  PutShort(NT40GetDmField0x834Rtn(dm), 2);
  PutShort(NT40GetDmField0xC96Rtn(dm), 2);  // relay broadcast
  PutShort(NT40GetDmField0xCA6Rtn(dm), 0);
  PutShort(NT40GetDmFaxSheetLangRtn(dm), 7);  // not a listed code
  std::strcpy(reinterpret_cast<char*>(f.book.data() + kTitle), "T");
  FaxSendSheet sheet{};
  ASSERT_EQ(GetRtnFaxSendSheet(&f.h, &sheet), 1);
  EXPECT_EQ(sheet.sendSheet, 1);
  EXPECT_EQ(sheet.sheetType, 2);
  EXPECT_STREQ(sheet.formName, "F");
  EXPECT_EQ(sheet.nameSuffix, 3);
  EXPECT_EQ(sheet.line, 3);
  EXPECT_EQ(sheet.mailboxSend, 2);
  EXPECT_EQ(sheet.relaySend, 1);
  // A field that is present but 0 answers 2. With the short private part, where the field is
  // missing, the answer is 0, so the two cases stay distinct.
  EXPECT_EQ(sheet.printAtRelay, 2);
  EXPECT_EQ(sheet.sheetLanguage, 0);
  EXPECT_STREQ(sheet.title, "T");
  PutShort(f.option, 9);
  EXPECT_EQ(GetRtnFaxSendSheet(&f.h, &sheet), 0);
}

// NT 4 texts of the send sheet longer than their field in the ANSI code page are cut at whole characters.
TEST(RtnFaxBook, SendSheetTextsAreCutAtWholeCharacters) {
  // U+3042 is the two bytes 0x82 0xA0 in the Japanese ANSI code page. Of twenty, 14 fit in 29
  // bytes and the odd byte stays empty; after a leading x the same 14 fill the field exactly.
  std::string fourteen;
  for (int i = 0; i < 14; ++i) fourteen += "\x82\xa0";  // 28 bytes
  const struct {
    std::u16string wide;
    std::string name;  // 29 bytes at most
  } cases[] = {
      {u"Hanako", "Hanako"},
      {std::u16string(20, u'\u3042'), fourteen},
      {u"x" + std::u16string(20, u'\u3042'), "x" + fourteen},
      {std::u16string(29, u'y'), std::string(29, 'y')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.size());
    Fax f;
    BYTE* dm = f.devmode.data();
    // No terminator is copied: it comes from the zeroed device mode, one reason for a new Fax in
    // each case.
    std::memcpy(NT40GetDmField0x836Rtn(dm), c.wide.data(), c.wide.size() * 2);
    FaxSendSheet sheet{};
    // With this fill the whole-field comparison below fails if any byte after the text is left
    // unwritten.
    std::memset(&sheet, 0x5A, sizeof sheet);
    ASSERT_EQ(GetRtnFaxSendSheet(&f.h, &sheet), 1);
    const std::string field(sheet.name, sizeof sheet.name);
    EXPECT_EQ(field, c.name + std::string(sizeof sheet.name - c.name.size(), '\0'));
  }
}

TEST(RtnFaxBook, AShortPrivatePartGivesAnEmptySendSheet) {
  // The private part ends before every fax field: the sheet answers the codes of absent fields and the
  // book's title, and nothing past the device mode is read.
  Fax f;
  std::strcpy(reinterpret_cast<char*>(f.book.data() + kTitle), "Title");
  // The buffer ends exactly where the private part does, so a read past it leaves the allocation,
  // where a memory checker can see it. The assignment replaces the storage, so workDevmode has to
  // be set again.
  f.devmode = std::vector<BYTE>(sizeof(DEVMODEA) + 64, 0);  // no spare capacity
  auto* dm = reinterpret_cast<DEVMODEA*>(f.devmode.data());
  dm->dmSize = sizeof(DEVMODEA);
  dm->dmDriverExtra = 64;
  f.h.workDevmode = f.devmode.data();
  ASSERT_EQ(LoadRtnFaxAddressBook(&f.h), 1);
  FaxSendSheet sheet{};
  ASSERT_EQ(GetRtnFaxSendSheet(&f.h, &sheet), 1);
  EXPECT_EQ(sheet.sendSheet, 0);
  EXPECT_EQ(sheet.mode, 0);
  EXPECT_EQ(sheet.printAtRelay, 0);
  EXPECT_STREQ(sheet.name, "");
  EXPECT_STREQ(sheet.formName, "");
  EXPECT_STREQ(sheet.title, "Title");
}

// Through the dispatchers: the count is the book's word and forgetting empties the book, both without a trace
// line of their own; on a system of neither generation forgetting finds nothing stored and still empties the
// book. The address and send-sheet queries trace their ids.
TEST(RtnFaxBook, TheDispatchedQueriesTraceAsTheirOperations) {
  struct Case {
    const char* what;
    plat::MachineInfo system;
    std::function<long(LegacyPrinterHandle*)> call;
    long answer;
    std::vector<UINT> lines;
    SHORT countAfter;
  };
  auto msg = [](UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); };
  const plat::MachineInfo other = legacytest::System(2, 3, 51);
  const std::vector<Case> cases = {
      {"count", legacytest::Nt(), [](LegacyPrinterHandle* h) { return long{LO_GetFaxAddressNumDispatch(h)}; }, 2, {}, 2},
      {"count, other system", other, [](LegacyPrinterHandle* h) { return long{LO_GetFaxAddressNumDispatch(h)}; }, -1,
       {}, 2},
      {"forget", legacytest::Nt(), [](LegacyPrinterHandle* h) { return long{LO_DeleteFaxAddressInfoDispatch(h)}; }, 1,
       {}, 0},
      {"forget, other system", other,
       [](LegacyPrinterHandle* h) { return long{LO_DeleteFaxAddressInfoDispatch(h)}; }, 1, {}, 0},
      {"address", legacytest::Nt(),
       [](LegacyPrinterHandle* h) { FaxAddressInfo i{}; return long{LO_GetFaxAddressInfoDispatch(h, &i, 1)}; }, 1,
       {4074}, 2},
      {"sheet", legacytest::Nt(),
       [](LegacyPrinterHandle* h) { FaxSendSheet s{}; return long{LO_GetFaxSendSheetDispatch(h, &s)}; }, 1, {4075},
       2},
  };
  for (const Case& c : cases) {
    Fax f(c.system);
    // The dispatched calls get a handle with magic and family set, which the direct calls above
    // leave at zero. Log flags are on, so that an empty trace means no line was written rather
    // than logging being off.
    std::memcpy(f.h.magic, "TRMK", 4);
    f.h.family = kFamilyRtn;
    f.h.logFlags = 7;
    PutShort(f.book.data() + kCount, 2);
    PutShort(f.Record(0) + rec::kType, 1);
    for (size_t at : {rec::kKind, rec::kComMode, rec::kSendMode}) PutShort(f.Record(0) + at, 1);
    std::strcpy(reinterpret_cast<char*>(f.Record(1) + rec::kNumber), "5");
    SetLibraryLastError(0);
    SinkScope s;
    EXPECT_EQ(c.call(&f.h), c.answer) << c.what;
    std::vector<std::string> want;
    for (UINT id : c.lines) want.push_back(msg(id));
    EXPECT_EQ(s.sink.Texts(), want) << c.what;
    EXPECT_EQ(GetLibraryLastError(), 0u) << c.what;
    EXPECT_EQ(GetShort(f.book.data() + kCount), c.countAfter) << c.what;
    // The 5 in the second record must survive the count and the queries, and be gone after
    // forgetting.
    EXPECT_EQ(f.Record(1)[rec::kNumber], c.countAfter ? '5' : 0) << c.what;
  }
}
