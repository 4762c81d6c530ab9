/*
 * Follows VELD fax data all the way on both generations. Destination values are parsed into a
 * queue, a write puts the queue and the cover-sheet data into a file in the fax folder and the
 * file's name into the device mode, and the queries find the file again by that name. The Windows
 * 95 cover sheet is answered from a record stored in the registry instead. Forgetting removes the
 * file and the name and empties the queue, after which the cycle can start again. Several checks
 * read or patch the file at fixed byte offsets, so they have to change together with its format.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/scoped_temp_dir.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/tests/legacy_test_family.h"
#include "settingslib/legacy/veld/legacy_settings.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld_fax.h"

using namespace veldfax;

namespace {

// The records are plain byte blocks, so a word is copied out and not read through a cast pointer,
// which would need a suitable alignment. The result is signed.
int16_t Get16(const BYTE* p) {
  int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
void Put16(BYTE* p, int16_t v) { std::memcpy(p, &v, 2); }

std::string Message(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }
// The rows of the message window that end with the text of message `id`.
int Shown(const RecordingSink& sink, UINT id) {
  const std::string m = Message(id);
  int n = 0;
  // The length is tested first, because the subtraction of unsigned sizes would wrap for a text
  // shorter than the message. Each match adds 1, so callers can also check that a message came
  // only once.
  for (const auto& t : sink.Texts()) n += t.size() >= m.size() && t.compare(t.size() - m.size(), m.size(), m) == 0;
  return n;
}

std::vector<std::string> FaxFolderFiles() {
  std::vector<std::string> names;
  // With an error code given, a folder that cannot be opened yields an empty list instead of an
  // exception.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(faxfiles::Folder(), ec))
    names.push_back(e.path().filename().string());
  return names;
}

// A VELD fax printer "Fax" with a handle of its own records: on NT 4 its printer-data record carries the two
// dialling prefixes; on Windows 95 its stored fax record does.
struct FaxPrinter {
  // Declared first, so it exists before the other members are built and is destroyed after them.
  ScopedTempDir temp;  // the fax folder of this test alone
  plat::testing::MachineFixture m;
  bool nt;
  LegacyPrinterHandle h{};
  PrnAPIEntry e{};
  std::vector<BYTE> devmode = std::vector<BYTE>(4000, 0);
  std::vector<BYTE> printerData = std::vector<BYTE>(300, 0);
  VeldDeviceOptionsNt optionsNt{};
  VeldDeviceOptions95 options95{};
  LegacySettings settings{};

  explicit FaxPrinter(bool isNt, DWORD logFlags = kLogError | kLogWarning) : nt(isNt) {
    m.SetMachine(nt ? legacytest::Nt() : legacytest::W95());
    m.AddPrinter(plat::testing::PrinterSetup("Fax").Driver(legacytest::kFaxDriver, "6.10",
                                                           nt ? "Windows NT x86" : "Windows 4.0"));
    std::strcpy(h.magic, "TRM");
    // The K goes over the ending zero that strcpy wrote, which gives the four bytes TRMK.
    h.magic[3] = 'K';
    std::strcpy(h.printerName, "Fax");
    std::strcpy(h.driverName, legacytest::kFaxDriver.c_str());
    // The blank and the word after it are there for the file head, which takes the version only up
    // to the blank: 6.10.
    std::strcpy(h.driverVersion, "6.10 beta");
    h.logFlags = logFlags;
    h.entry = &e;
    h.workDevmode = devmode.data();
    e.logFlags = logFlags;
    e.settings = reinterpret_cast<BYTE*>(&settings);
    auto* dm = reinterpret_cast<DEVMODEA*>(devmode.data());
    dm->dmSize = sizeof(DEVMODEA);
    // The public part and these 3000 private bytes have to fit into the 4000 bytes allocated for
    // the device mode.
    dm->dmDriverExtra = 3000;
    std::strcpy(reinterpret_cast<char*>(dm->dmDeviceName), "Fax");
    if (nt) {
      int code = 0, generation = 0;
      // Comes before any use of the NT40GetDm and NT40GetPd functions: they are handed nothing but
      // a pointer to the data, so where a field lies has to be settled by the layout beforehand.
      EXPECT_EQ(NT40SetDmLayoutVeld(h.driverName, "6.10", &code, &generation), 1);
      h.layoutCode = code;
      optionsNt.model = FindVeldModelByDriverName(h.driverName);
      HGLOBAL memory = 0;
      optionsNt.faxSendData = static_cast<FaxSendData*>(AllocGlobalBlock(&memory, sizeof(FaxSendData)));
      // The block carries its own memory handle, and the destructor frees it through this field.
      optionsNt.faxSendData->ownMemory = memory;
      NT40InitFaxSendDataVeld(optionsNt.faxSendData);
      optionsNt.printerData = printerData.data();
      optionsNt.printerDataSize = static_cast<DWORD>(printerData.size());
      // Sets the prefix for extension lines. NT 4 joins it to the number, so an extension 0312 is
      // queued as 123450312, and with the outside-line prefix set below an outside number 0312
      // becomes 00312.
      std::strcpy(reinterpret_cast<char*>(NT40GetPdFaxToGAISENAt0x92Veld(printerData.data())), "12345");
      std::strcpy(reinterpret_cast<char*>(NT40GetPdFaxToGAISENAt0x9AVeld(printerData.data())), "0");
      Put16(NT40GetPdFaxToGAISENAt0xA6Veld(printerData.data()), 1);  // no G4 kit
      e.optionBlock = reinterpret_cast<BYTE*>(&optionsNt);
      // Comes last because it is given the whole entry, which by now has its settings and option
      // block.
      e.faxDestination = NT40AllocFaxDestinationVeld(&e);
    } else {
      int code = 0;
      EXPECT_EQ(W95SetDmLayoutVeld(h.driverName, "6.10", &code), 1);
      h.layoutCode = code;
      options95.model = FindVeldModelByDriverName(h.driverName);
      // The record and the list have to be allocated before the prefixes can be copied into the
      // record.
      EXPECT_EQ(Win95AllocFaxSendRecordVeld(&options95, logFlags), 1);
      EXPECT_EQ(Win95AllocFaxSendListVeld(&options95, logFlags), 1);
      std::strcpy(reinterpret_cast<char*>(options95.record + rec95::kExtensionPrefix), "12345");
      std::strcpy(reinterpret_cast<char*>(options95.record + rec95::kOutsidePrefix), "0");
      e.optionBlock = reinterpret_cast<BYTE*>(&options95);
    }
  }
  ~FaxPrinter() {
    if (nt) {
      // The queued destinations go first, because they are reached through the fax data block that
      // is freed last. The destination still being entered is not in the queue and is freed apart
      // from it.
      NT40FreeFaxDestinationsVeld(&optionsNt);
      NT40FreeFaxDestinationVeld(static_cast<FaxDestination*>(e.faxDestination));
      FreeGlobalBlock(optionsNt.faxSendData->ownMemory);
    } else {
      FreeGlobalBlock(options95.recordMemory);
      FreeGlobalBlock(options95.listMemory);
    }
  }
  // Queuing a destination moves this record into the list and puts a new one in its place, so a
  // pointer taken here must not be kept across a call of Add.
  FaxDestination* Current() { return static_cast<FaxDestination*>(e.faxDestination); }
  // One destination value of the given kind (NT 4: 1 extension, 0 outside line, 2 plain; Windows 95: 1
  // extension, 2 outside line, 0 plain), as the destination handlers pass it.
  int Add(int kind, const std::string& value) {
    if (nt) {
      // The parser takes the kind from the record and not as an argument, so it is set for each
      // value; the new record made after a queued one starts again at kind 2.
      Current()->kind = static_cast<BYTE>(kind);
      return ParseFaxSendEntry(Current(), printerData.data(), &optionsNt, &e, devmode.data(), value.c_str());
    }
    Put16(options95.entry + dest95::kKind, static_cast<int16_t>(kind));
    return ParseFaxSendEntryW95(&options95, &e, devmode.data(), value.c_str());
  }
  int Count() const { return nt ? optionsNt.faxSendData->count : options95.count; }
  std::string StoredName() {
    if (nt) {
      BYTE* name = nullptr;
      NT40GetDmFaxDataNameVeld(devmode.data(), &name);
      // The name field has eight bytes, and the length is limited to them in case no ending zero
      // is among them.
      return std::string(reinterpret_cast<char*>(name), strnlen(reinterpret_cast<char*>(name), 8));
    }
    return reinterpret_cast<char*>(W95GetDmFaxFileVeld(devmode.data()));
  }
  int Write() { return nt ? NT40WriteFaxSendDataVeld(&h) : Win95WriteFaxSendData(&h, &options95, devmode.data(), h.logFlags); }
  // Counts what the stored file holds, not what is queued, so it stays 0 until a write. On NT 4
  // the result is -1 for a model without fax and -2 for a stored name that leads out of the fax
  // folder.
  LONG Num() { return nt ? NT40GetFaxAddressNumVeld(&h) : Win95GetFaxAddressNum(&h); }
  int Info(LONG index, FaxAddressInfo* info) {
    *info = FaxAddressInfo{};
    return nt ? NT40GetFaxAddressInfoVeld(&h, info, index) : Win95GetFaxAddressInfo(&h, info, index);
  }
  int Sheet(FaxSendSheet* sheet) {
    *sheet = FaxSendSheet{};
    return nt ? NT40GetFaxSendSheetVeld(&h, sheet) : Win95GetFaxSendSheetVeld(&h, sheet);
  }
  int Delete() { return nt ? NT40DeleteFaxAddressInfoVeld(&h) : Win95DeleteFaxAddressInfo(&h); }
};

}  // namespace

TEST(VeldFax, DestinationValuesOnBothGenerations) {
  // The length limit applies to the joined number on NT 4. The prefix 12345 and 101 digits make
  // 106, one over the limit, and give 4427; the outside prefix 0 and 100 digits make 101 and pass.
  // Windows 95 keeps the prefix in a field of its own.
  const std::string hundred(100, '1');
  const std::string prefixed = "0" + hundred;  // with the outside-line prefix: 101 of the 105 allowed
  // The part in brackets gives the mode. SHINTEN/12/0042 becomes box 12 and password 42, and
  // CHUUKEI/7/1,2/TRUE becomes relay station 7, short numbers 1,2 and report 1. KOKUSAI is stored
  // as 2 on NT 4 but as 1 on Windows 95. The password needs exactly four digits: 42 and 01234 are
  // both refused with 4432.
  struct Case {
    bool nt;
    int kind;
    std::string value;
    UINT refusal;  // 0: queued
    const char* number = "";
    int comMode = 0, confidential = 0, box = 0, relay = 0, relayId = 0, report = 0;
    const char* text = "";  // NT 4: the short numbers; Windows 95: the password or the short numbers
    int password = 10000;
  } cases[] = {
      {true, 1, "0312[G3]", 0, "123450312"},
      {true, 0, "0312[KOKUSAI]", 0, "00312", 2},
      {true, 2, "0312<A/B>[g3]", 0, "0312"},
      {true, 2, "0312[G4]", 4429},
      {true, 2, "0312[G3,SHINTEN/12/0042]", 0, "0312", 0, 1, 12, 0, 0, 0, "", 42},
      {true, 2, "0312[G3,CHUUKEI/7/1,2/TRUE]", 0, "0312", 0, 0, 0, 1, 7, 1, "1,2"},
      {true, 2, "0312[G3,SHINTEN/201/0042]", 4350},
      {true, 2, "0312[G3,SHINTEN/12/42]", 4432},
      {true, 2, "0312", 4425},
      {true, 2, "[G3]", 4437},
      {true, 1, "1" + hundred + "[G3]", 4427},
      {true, 0, hundred + "[G3]", 0, prefixed.c_str()},
      {false, 1, hundred + "[G3]", 0, hundred.c_str()},
      {false, 2, "0312[KOKUSAI,SHINTEN/3/1234]", 0, "0312", 1, 1, 3, 0, 0, 0, "1234"},
      {false, 0, "0312[G3,CHUUKEI/9/5/FALSE]", 0, "0312", 0, 0, 0, 1, 9, 0, "5"},
      {false, 0, "0312[G3,SHINTEN/3/01234]", 4432},  // the stored password has room for four digits
      {false, 0, "0312[G4]", 4429},
  };
  for (const Case& c : cases) {
    FaxPrinter p(c.nt);
    SinkScope s;
    // Taken before Add writes the kind, so a refused value must leave the whole entry as it was,
    // kind included.
    const std::vector<BYTE> entryBefore(p.options95.entry, p.options95.entry + kDestination95Size);
    const int result = p.Add(c.kind, c.value);
    EXPECT_EQ(result, c.refusal ? 0 : 1) << c.value;
    if (c.refusal) {
      EXPECT_EQ(Shown(s.sink, c.refusal), 1) << c.value;
      EXPECT_EQ(p.Count(), 0) << c.value;
      if (c.nt) {
        // In a value such as 0312[G4] the number is fine and the mode is refused, so the number
        // must not stay behind in the record for the next value.
        EXPECT_EQ(p.Current()->number[0], 0) << c.value;
        EXPECT_EQ(p.Current()->modeBits, 0) << c.value;
      } else {
        EXPECT_EQ(std::vector<BYTE>(p.options95.entry, p.options95.entry + kDestination95Size), entryBefore)
            << c.value;
      }
      continue;
    }
    EXPECT_TRUE(s.sink.Texts().empty()) << c.value;
    ASSERT_EQ(p.Count(), 1) << c.value;
    if (c.nt) {
      const FaxDestination* d = p.optionsNt.faxSendData->first;
      ASSERT_NE(d, nullptr);
      EXPECT_NE(d, p.Current());  // a new record is being entered
      EXPECT_STREQ(d->number, c.number) << c.value;
      EXPECT_EQ(d->comMode, c.comMode) << c.value;
      // NT 4 packs three flags into one field: bit 0 confidential, bit 1 relay, bit 2 report. The
      // shift binds tighter than the mask, so each line isolates one bit.
      EXPECT_EQ(d->modeBits & 1, c.confidential) << c.value;
      EXPECT_EQ(d->modeBits >> 1 & 1, c.relay) << c.value;
      EXPECT_EQ(d->modeBits >> 2 & 1, c.report) << c.value;
      EXPECT_EQ(d->box, c.box) << c.value;
      EXPECT_EQ(d->password, c.password) << c.value;
      EXPECT_EQ(d->relayId, c.relayId) << c.value;
      EXPECT_STREQ(d->shortNumbers, c.text) << c.value;
      // The new record starts with the defaults: a plain number and 10000, which stands for no
      // password.
      EXPECT_EQ(p.Current()->kind, 2);
      EXPECT_EQ(p.Current()->password, 10000);
    } else {
      const BYTE* d = p.options95.list + list95::kDestinations;
      EXPECT_STREQ(reinterpret_cast<const char*>(d + dest95::kNumber), c.number) << c.value;
      EXPECT_STREQ(reinterpret_cast<const char*>(d + dest95::kPrefix), c.kind == 1 ? "12345" : c.kind == 2 ? "0" : "")
          << c.value;
      EXPECT_EQ(Get16(d + dest95::kComMode), c.comMode) << c.value;
      EXPECT_EQ(Get16(d + dest95::kConfidential), c.confidential) << c.value;
      EXPECT_EQ(Get16(d + dest95::kRelay), c.relay) << c.value;
      EXPECT_EQ(Get16(d + dest95::kBox), c.box) << c.value;
      EXPECT_EQ(Get16(d + dest95::kRelayId), c.relayId) << c.value;
      EXPECT_EQ(Get16(d + dest95::kRelayReport), c.report) << c.value;
      // The expected text is the password for a confidential case and the short numbers otherwise,
      // so the flag chooses the field to compare.
      EXPECT_STREQ(reinterpret_cast<const char*>(d + (c.confidential ? dest95::kPassword : dest95::kShortNumbers)),
                   c.text)
          << c.value;
    }
  }
}

// Each destination takes its mode from its own value: one without a mode part is neither confidential nor
// relayed, and a confidential or relayed one keeps nothing of the one before (its box, password, relay station,
// short numbers or report flag), on both generations.
TEST(VeldFax, ADestinationKeepsNoModeOfTheOneBefore) {
  // The expected values are those of the second destination. In the last case the report part is
  // empty and must count as no, although the first destination had it set to TRUE.
  struct Case {
    std::string first, second;
    int confidential = 0, box = 0, relay = 0, relayId = 0, report = 0;
    const char* password = "";  // Windows 95 text; NT 4 keeps its number
    const char* list = "";
  } cases[] = {
      {"1[G3,SHINTEN/5/1234]", "2[G3]"},
      {"1[G3,CHUUKEI/7/11/TRUE]", "2[KOKUSAI]"},
      {"1[G3,SHINTEN/5/1234]", "2[G3,CHUUKEI/8/12/FALSE]", 0, 0, 1, 8, 0, "", "12"},
      {"1[G3,CHUUKEI/7/11/TRUE]", "2[G3,SHINTEN/6/0042]", 1, 6, 0, 0, 0, "0042"},
      {"1[G3,CHUUKEI/7/11/TRUE]", "2[G3,CHUUKEI/8/12/]", 0, 0, 1, 8, 0, "", "12"},
  };
  for (bool nt : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE((nt ? "NT 4: " : "Windows 95: ") + c.first + " then " + c.second);
      FaxPrinter p(nt);
      ASSERT_EQ(p.Add(2, c.first), 1);
      ASSERT_EQ(p.Add(2, c.second), 1);
      ASSERT_EQ(p.Count(), 2);
      if (nt) {
        const FaxDestination* d = p.optionsNt.faxSendData->first->next;
        EXPECT_EQ(d->modeBits & 1, c.confidential);
        EXPECT_EQ(d->modeBits >> 1 & 1, c.relay);
        EXPECT_EQ(d->modeBits >> 2 & 1, c.report);
        EXPECT_EQ(d->box, c.box);
        // NT 4 keeps the password as a number, so 0042 is compared as 42 and an empty text as
        // 10000.
        EXPECT_EQ(d->password, *c.password ? std::stoi(c.password) : 10000);
        EXPECT_EQ(d->relayId, c.relayId);
        EXPECT_STREQ(d->shortNumbers, c.list);
      } else {
        // The second destination starts one record size behind the first.
        const BYTE* d = p.options95.list + list95::kDestinations + kDestination95Size;
        EXPECT_STREQ(reinterpret_cast<const char*>(d + dest95::kNumber), "2");
        EXPECT_EQ(Get16(d + dest95::kConfidential), c.confidential);
        EXPECT_EQ(Get16(d + dest95::kBox), c.box);
        EXPECT_STREQ(reinterpret_cast<const char*>(d + dest95::kPassword), c.password);
        EXPECT_EQ(Get16(d + dest95::kRelay), c.relay);
        EXPECT_EQ(Get16(d + dest95::kRelayId), c.relayId);
        EXPECT_EQ(Get16(d + dest95::kRelayReport), c.report);
        EXPECT_STREQ(reinterpret_cast<const char*>(d + dest95::kShortNumbers), c.list);
      }
    }
  }
}

TEST(VeldFax, FiftyDestinationsAndTheModelGate) {
  for (bool nt : {true, false}) {
    FaxPrinter p(nt);
    // The numbers run from 100 to 149, so the walk below can check the order as well as the count.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(p.Add(2, std::to_string(100 + i) + "[G3]"), 1) << i;
    SinkScope s;
    // The 51st destination is refused with 4442 and last error 13, and the 50 already queued stay.
    EXPECT_EQ(p.Add(2, "999[G3]"), 0);
    EXPECT_EQ(Shown(s.sink, 4442), 1);
    EXPECT_EQ(GetLibraryLastError(), 13u);
    EXPECT_EQ(p.Count(), 50);
    if (nt) {  // the queue keeps its 50 in order
      int n = 0;
      for (const FaxDestination* d = p.optionsNt.faxSendData->first; d; d = d->next, ++n)
        EXPECT_EQ(std::string(d->number), std::to_string(100 + n));
      EXPECT_EQ(n, 50);
    }
    // A print model refuses destinations with the FaxToNumber keyword.
    if (nt) p.optionsNt.model = 1;
    else p.options95.model = 1;
    SinkScope s2;
    // The queue is still full here, yet the answer is 4351 with last error 87: for a print model
    // the refusal is about the model and not about the limit.
    EXPECT_EQ(p.Add(2, "1[G3]"), 0);
    EXPECT_EQ(Shown(s2.sink, 4351), 1);
    EXPECT_EQ(GetLibraryLastError(), 87u);
  }
}

TEST(VeldFax, NtFileRoundTripAndForgetting) {
  FaxPrinter p(true);
  FaxSendSheet sheet;
  // No stored name: no destinations and the default cover sheet.
  EXPECT_EQ(p.Num(), 0);
  // This flag is kept in the device mode and not in the fax data, so the sheet can report it
  // before any file has been written.
  Put16(NT40GetDmFaxAddSelfHeaderVeld(p.devmode.data()), 1);
  ASSERT_EQ(p.Sheet(&sheet), 1);
  EXPECT_EQ(sheet.sendSheet, 2);
  EXPECT_EQ(sheet.addSelfHeader, 1);
  EXPECT_EQ(sheet.addInfoSuffix, 2);
  EXPECT_EQ(sheet.nameSuffix, 3);
  EXPECT_STREQ(sheet.pageCount, "0");
  EXPECT_EQ(sheet.sendStyle, 2);

  ASSERT_EQ(p.Add(1, "0312<X/Y>[G3,SHINTEN/12/0042]"), 1);
  ASSERT_EQ(p.Add(0, "0456[KOKUSAI,CHUUKEI/7/1,2/TRUE]"), 1);
  ASSERT_EQ(p.Add(2, "0789[G3]"), 1);
  FaxSendData* data = p.optionsNt.faxSendData;
  data->words[kWordCover] = 1;
  // The query counts the language from 1: the word 1 stored here comes back as sheetLanguage 2.
  // Cover and name suffix come back with the numbers they were given.
  data->words[kWordLanguage] = 1;
  data->words[kWordNameSuffix] = 2;
  data->words[kWordPages] = 12;
  std::strcpy(data->title, "Quarter");
  std::strcpy(data->comment, "See attached");
  std::strcpy(data->multiSendName, "Team");
  // The sender and the resolution belong to the device mode; the write collects them from there
  // into the file head.
  std::strcpy(reinterpret_cast<char*>(NT40GetDmFaxFromNameVeld(p.devmode.data())), "Sender");
  Put16(NT40GetDmFaxResVeld(p.devmode.data()), 2);
  // With this flag in the device mode the sheet reports send style 1, where the untouched device
  // mode above gave 2.
  uint32_t style = 0x200000;
  std::memcpy(NT40GetDmOutBinAt0x70Veld(p.devmode.data()), &style, 4);

  ASSERT_EQ(p.Write(), 1);
  const std::string name = p.StoredName();
  EXPECT_EQ(name.substr(0, 3), "qvt");
  // The stored name has no extension: three letters and four more characters, which leaves one of
  // the eight bytes for an ending zero. The path adds .TMP.
  ASSERT_EQ(name.size(), 7u);
  // The file: head with the version up to its blank, the words, the sender from the device mode, the first
  // destination; then one entry for each further destination.
  std::string path = AcceptFaxPath(faxfiles::Folder() + "\\" + name + ".TMP");
  ASSERT_FALSE(path.empty());
  // The path is in the ANSI code page, while the stream is opened with UTF-8, so it is converted
  // by way of UTF-16.
  std::ifstream f(plat::Utf16ToUtf8(plat::AnsiToUtf16(path)), std::ios::binary);
  std::vector<BYTE> file((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_EQ(file.size(), kFileHeadSize + 2 * kFileEntrySize);
  EXPECT_STREQ(reinterpret_cast<char*>(file.data()), "6.10");
  // The state word: 0 is a file in use, 255 one marked for removal by the next cleaning.
  EXPECT_EQ(Get16(file.data() + 10), 0);
  EXPECT_EQ(Get16(file.data() + 12), 2);       // kind
  EXPECT_EQ(Get16(file.data() + 14), 2);       // resolution from the device mode
  EXPECT_EQ(file[38], 'S');                    // sender name, UTF-16
  EXPECT_EQ(Get16(file.data() + kFileCountAt), 3);
  EXPECT_EQ(file[kFileFirstAt], 1);            // first destination: extension line
  // An entry begins with its kind. The first destination sits in the head, so this second entry
  // behind the head is destination 3, the plain number.
  EXPECT_EQ(file[kFileHeadSize + kFileEntrySize], 2);

  FaxAddressInfo info;
  EXPECT_EQ(p.Num(), 3);
  ASSERT_EQ(p.Info(1, &info), 1);
  EXPECT_STREQ(info.number, "123450312");
  // The line is not the stored kind: extension, outside line and plain number are kinds 1, 0 and 2
  // in the file but come back as 2, 3 and 1. For yes and no, as in mailboxSend and relaySend, the
  // query uses 1 and 2.
  EXPECT_EQ(info.line, 2);
  EXPECT_EQ(info.mode, 1);
  EXPECT_EQ(info.mailboxSend, 1);
  EXPECT_EQ(info.mailbox, 12);
  EXPECT_STREQ(info.mailboxText, "0042");
  EXPECT_EQ(info.relaySend, 2);
  EXPECT_EQ(info.plainEntry, 0);
  // The stored password word as it stands, at least four digits; 10000 is none.
  for (const auto& [word, text] : {std::pair<int, const char*>{12345, "12345"}, {10000, ""}, {7, "0007"}}) {
    {
      // Opened for reading and writing, because writing alone would empty the file. The block
      // around it closes the stream, and so flushes the patch, before the query reads the file
      // again.
      std::fstream patch(plat::Utf16ToUtf8(plat::AnsiToUtf16(path)), std::ios::binary | std::ios::in | std::ios::out);
      BYTE at[2];
      Put16(at, static_cast<int16_t>(word));
      // The password word lies 470 bytes into a destination.
      patch.seekp(kFileFirstAt + 470);
      patch.write(reinterpret_cast<const char*>(at), 2);
    }
    ASSERT_EQ(p.Info(1, &info), 1);
    EXPECT_STREQ(info.mailboxText, text) << word;
  }
  ASSERT_EQ(p.Info(2, &info), 1);
  EXPECT_STREQ(info.number, "00456");
  EXPECT_EQ(info.line, 3);
  EXPECT_EQ(info.mode, 2);
  EXPECT_EQ(info.mailboxSend, 2);
  EXPECT_STREQ(info.mailboxText, "");
  EXPECT_EQ(info.relaySend, 1);
  EXPECT_EQ(info.relayId, 7);
  EXPECT_EQ(info.printAtRelay, 1);
  EXPECT_STREQ(info.broadcast, "1,2");
  ASSERT_EQ(p.Info(3, &info), 1);
  EXPECT_EQ(info.line, 1);
  // Above the stored count: an all-zero entry; outside 1-50: refused.
  ASSERT_EQ(p.Info(50, &info), 1);
  // An entry of zeros is still translated: kind 0 is the outside line and gives 3, and password 0
  // gives 0000, because only 10000 means none.
  EXPECT_EQ(info.line, 3);
  EXPECT_EQ(info.mode, 1);
  EXPECT_STREQ(info.mailboxText, "0000");
  {
    SinkScope s;
    EXPECT_EQ(p.Info(51, &info), 0);
    EXPECT_EQ(p.Info(0, &info), 0);
    EXPECT_EQ(Shown(s.sink, 4442), 2);
  }
  ASSERT_EQ(p.Sheet(&sheet), 1);
  EXPECT_EQ(sheet.sendSheet, 1);
  EXPECT_EQ(sheet.sheetLanguage, 2);
  EXPECT_EQ(sheet.addInfoSuffix, 2);
  EXPECT_EQ(sheet.nameSuffix, 2);
  EXPECT_STREQ(sheet.pageCount, "12");
  EXPECT_STREQ(sheet.title, "Quarter");
  EXPECT_STREQ(sheet.comment, "See attached");
  EXPECT_STREQ(sheet.multiSendName, "Team");
  EXPECT_EQ(sheet.sendStyle, 1);
  // A stored title longer than its 40 bytes is cut at a whole character.
  {
    std::fstream patch(plat::Utf16ToUtf8(plat::AnsiToUtf16(path)), std::ios::binary | std::ios::in | std::ios::out);
    const std::u16string title = u"A" + std::u16string(20, u'\u4E8B');  // 41 bytes in the code page
    patch.seekp(666);
    for (char16_t c : title) {
      BYTE at[2];
      Put16(at, static_cast<int16_t>(c));
      patch.write(reinterpret_cast<const char*>(at), 2);
    }
  }
  ASSERT_EQ(p.Sheet(&sheet), 1);
  std::string cut = "A";
  // The letter and 19 characters of two bytes make 39 bytes. The 20th would end at 41, so it is
  // dropped whole and not split to fill byte 40.
  for (int i = 0; i < 19; ++i) cut += "\x8E\x96";
  EXPECT_EQ(cut, std::string(sheet.title));
  // A pending FaxSendStyle value wins over the device mode's flag.
  p.settings.faxSendStyle = 2;
  // The value in the settings counts only together with this change bit, which marks it as
  // pending.
  SetChange(p.settings, veldbits::kFaxSendStyle);
  ASSERT_EQ(p.Sheet(&sheet), 1);
  EXPECT_EQ(sheet.sendStyle, 2);

  // A second write reuses the name.
  ASSERT_EQ(p.Add(2, "0111[G3]"), 1);
  ASSERT_EQ(p.Write(), 1);
  EXPECT_EQ(p.StoredName(), name);
  // The queue survives a write, so the rewritten file holds the three earlier destinations and the
  // new one.
  EXPECT_EQ(p.Num(), 4);

  // Forgetting: the file and the name go, the queue empties, the texts stay; the next one is destination 1.
  ASSERT_EQ(p.Delete(), 1);
  // Either answer means the file is gone: the path is no longer accepted, or it is accepted but
  // nothing is there.
  EXPECT_TRUE(AcceptFaxPath(path).empty() || !std::filesystem::exists(plat::Utf16ToUtf8(plat::AnsiToUtf16(path))));
  EXPECT_EQ(p.StoredName(), "");
  EXPECT_EQ(p.Count(), 0);
  // The fax data block itself stays allocated; only its list is emptied, so this pointer may still
  // be used.
  EXPECT_EQ(data->first, nullptr);
  EXPECT_STREQ(data->title, "Quarter");
  EXPECT_EQ(p.Num(), 0);
  ASSERT_EQ(p.Add(2, "0222[G3]"), 1);
  ASSERT_EQ(p.Write(), 1);
  EXPECT_EQ(p.Num(), 1);
  ASSERT_EQ(p.Info(1, &info), 1);
  EXPECT_STREQ(info.number, "0222");

  // Not a fax model.
  p.optionsNt.model = 1;
  // A model without fax gives -1, which a caller can tell from 0, a fax printer with no
  // destinations.
  EXPECT_EQ(p.Num(), -1);
  EXPECT_EQ(p.Info(1, &info), 0);
  EXPECT_EQ(p.Sheet(&sheet), 0);
  EXPECT_EQ(p.Delete(), 0);
}

TEST(VeldFax, NtReadBackTakesTheFileWordsAndRefusesForeignNames) {
  FaxPrinter p(true);
  FaxSendData* data = p.optionsNt.faxSendData;
  data->words[kWordTimed] = 1;
  data->words[kWordHour] = 23;
  std::strcpy(data->title, "Title");
  std::strcpy(data->comment, "Comment");
  ASSERT_EQ(p.Write(), 1);
  // Puts the start values back in memory, so that whatever is checked after the read can only have
  // come from the file.
  NT40InitFaxSendDataVeld(data);
  EXPECT_EQ(data->words[kWordHour], 0);
  ASSERT_EQ(NT40ReadBackFaxSendDataVeld(&p.h), 1);
  EXPECT_EQ(data->words[kWordTimed], 1);
  EXPECT_EQ(data->words[kWordHour], 23);
  EXPECT_STREQ(data->title, "Title");
  EXPECT_STREQ(data->comment, "Comment");
  // A name that leads out of the fax folder, or a missing file, changes nothing.
  BYTE* name = nullptr;
  NT40GetDmFaxDataNameVeld(p.devmode.data(), &name);
  for (const char* stored : {"../../x", "qvt9999"}) {
    // The field is emptied first, so the seven characters copied next are followed by a zero.
    std::memset(name, 0, 8);
    std::memcpy(name, stored, std::strlen(stored));
    // 5 is neither the start value 0 nor the 23 in the written file, so it shows that the read
    // touched nothing.
    data->words[kWordHour] = 5;
    EXPECT_EQ(NT40ReadBackFaxSendDataVeld(&p.h), 1) << stored;
    EXPECT_EQ(data->words[kWordHour], 5) << stored;
    // Reading back answers 1 for both names, but the count tells them apart: 0 for a missing file,
    // -2 for a name that leads out of the folder.
    EXPECT_EQ(p.Num(), std::string(stored) == "qvt9999" ? 0 : -2) << stored;
  }
}

TEST(VeldFax, StaleFilesAreRemovedByTheNextWrite) {
  FaxPrinter p(true);
  const std::string folder = plat::Utf16ToUtf8(plat::AnsiToUtf16(faxfiles::Folder()));
  // Writes just a file head with the given state at offset 10, and then sets its age.
  auto make = [&](const std::string& file, int16_t state, int daysOld) {
    std::vector<BYTE> head(kFileHeadSize, 0);
    Put16(head.data() + 10, state);
    // The stream is a temporary that closes at the end of this statement. It has to be closed
    // before the time is set, or the late write would make the file look new.
    std::ofstream(folder + "/" + file, std::ios::binary).write(reinterpret_cast<char*>(head.data()), head.size());
    std::filesystem::last_write_time(folder + "/" + file,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * daysOld));
  };
  // A marked file goes whatever its age. Otherwise age decides: eight days is old enough and six
  // is not, and the case of the extension makes no difference.
  make("qvtA001.tmp", 255, 0);  // marked for removal
  make("qvtA002.TMP", 0, 8);    // old
  make("qvtA003.tmp", 0, 6);    // recent
  make("qvfA004.tmp", 255, 8);  // another feature's file
  make("VELA005.tmp", 0, 8);    // a Windows 95 file, old
  // Nothing is queued, and the write still succeeds and cleans up. It removes only files of the NT
  // 4 kind, so the old VEL file waits for the Windows 95 cleaning below.
  ASSERT_EQ(p.Write(), 1);
  auto has = [&](const char* n) {
    auto names = FaxFolderFiles();
    return std::find(names.begin(), names.end(), n) != names.end();
  };
  EXPECT_FALSE(has("qvtA001.tmp"));
  EXPECT_FALSE(has("qvtA002.TMP"));
  EXPECT_TRUE(has("qvtA003.tmp"));
  EXPECT_TRUE(has("qvfA004.tmp"));
  EXPECT_TRUE(has("VELA005.tmp"));
  EXPECT_EQ(Win95CleanFaxSendFilesVeld(nullptr, 0), 1);
  EXPECT_FALSE(has("VELA005.tmp"));
  EXPECT_TRUE(has("qvtA003.tmp"));
}

// The Windows 95 fax record is the default only when it is not there: one stored that cannot be read (larger
// than the record) fails the read, so the record the handle writes back never replaces it.
TEST(VeldFax, W95FaxRecordThatCannotBeReadIsNoDefault) {
  FaxPrinter p(false);
  const std::string key = "System\\CurrentControlSet\\control\\Print\\Printers\\Fax\\PrinterDriverData";
  // Eight bytes more than the record can take, with a fill that would show any change.
  const std::vector<BYTE> stored(kRecord95Size + 8, 0x5A);
  HKEY h = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr), 0);
  ASSERT_EQ(RegSetValueExA(h, "FAX", 0, REG_BINARY, stored.data(), static_cast<DWORD>(stored.size())), 0);
  // Filled beforehand, so the check after the failed read shows that the outputs were not touched.
  char ext[6] = "x", out[6] = "x", multi[29] = "x";
  int16_t words[3] = {1, 1, 1};
  EXPECT_EQ(Win95ReadFaxRegistryVeld("Fax", 0, ext, out, multi, words), 0);
  EXPECT_STREQ(ext, "x");
  // Larger than the stored value, so one that had grown would still be read whole. Cutting it to
  // the reported size lets the comparison cover the length too.
  std::vector<BYTE> now(stored.size() + 8, 0);
  DWORD type = 0, size = static_cast<DWORD>(now.size());
  ASSERT_EQ(RegQueryValueExA(h, "FAX", nullptr, &type, now.data(), &size), 0);
  now.resize(size);
  EXPECT_EQ(now, stored);
  // Not there: the default, empty prefixes.
  ASSERT_EQ(RegDeleteValueA(h, "FAX"), 0);
  RegCloseKey(h);
  EXPECT_EQ(Win95ReadFaxRegistryVeld("Fax", 0, ext, out, multi, words), 1);
  EXPECT_STREQ(ext, "");
}

TEST(VeldFax, W95FileRegistryAndQueries) {
  FaxPrinter p(false);
  FaxSendSheet sheet;
  // Nothing stored in the registry yet: no cover sheet; the reader gives empty prefixes.
  EXPECT_EQ(p.Sheet(&sheet), 0);
  char ext[6] = "x", out[6] = "x", multi[29] = "x";
  int16_t words[3] = {1, 1, 1};
  EXPECT_EQ(Win95ReadFaxRegistryVeld("Fax", 0, ext, out, multi, words), 1);
  EXPECT_STREQ(ext, "");
  EXPECT_EQ(words[2], 0);

  ASSERT_EQ(p.Add(1, "0312[G3,SHINTEN/3/1234]"), 1);
  ASSERT_EQ(p.Add(2, "0456[G3]"), 1);
  BYTE* r = p.options95.record;
  Put16(r + rec95::kCover, 1);
  Put16(r + rec95::kNameSuffix, 2);
  std::strcpy(reinterpret_cast<char*>(r + rec95::kPages), "3");
  std::strcpy(reinterpret_cast<char*>(r + rec95::kTitle), "Title");
  std::strcpy(reinterpret_cast<char*>(r + rec95::kMultiSendName), "Multi");
  // Four bytes into the driver words is the third 16-bit word, which the registry reader returns
  // as words[2].
  Put16(r + rec95::kDriverWords + 4, 77);
  Put16(p.options95.list + list95::kTimed, 1);
  Put16(p.options95.list + list95::kHour, 9);
  ASSERT_EQ(p.Write(), 1);
  const std::string stored = p.StoredName();
  EXPECT_EQ(stored.substr(0, 3), "VEL");
  // Unlike on NT 4 the stored name includes the extension: seven characters and then .tmp.
  EXPECT_EQ(stored.substr(7), ".tmp");

  FaxAddressInfo info;
  EXPECT_EQ(p.Num(), 2);
  ASSERT_EQ(p.Info(1, &info), 1);
  // The number comes back without the extension prefix, which Windows 95 stores in a separate
  // field.
  EXPECT_STREQ(info.number, "0312");
  EXPECT_EQ(info.line, 2);
  EXPECT_EQ(info.mailboxSend, 1);
  EXPECT_STREQ(info.mailboxText, "1234");
  ASSERT_EQ(p.Info(2, &info), 1);
  EXPECT_EQ(info.line, 3);
  ASSERT_EQ(p.Info(40, &info), 1);
  // An entry of zeros reads differently than on NT 4: kind 0 is the plain number here, so the line
  // is 1, and the password is a text, so it is empty and not 0000.
  EXPECT_EQ(info.line, 1);
  EXPECT_STREQ(info.mailboxText, "");
  // The cover sheet comes from the stored record, not from what was set since.
  Put16(r + rec95::kCover, 0);
  ASSERT_EQ(p.Sheet(&sheet), 1);
  EXPECT_EQ(sheet.sendSheet, 1);
  EXPECT_EQ(sheet.nameSuffix, 2);
  EXPECT_STREQ(sheet.pageCount, "3");
  EXPECT_STREQ(sheet.title, "Title");
  EXPECT_STREQ(sheet.multiSendName, "Multi");
  EXPECT_EQ(Win95ReadFaxRegistryVeld("Fax", 0, ext, out, multi, words), 1);
  EXPECT_STREQ(ext, "12345");
  EXPECT_STREQ(out, "0");
  EXPECT_STREQ(multi, "Multi");
  EXPECT_EQ(words[2], 77);

  // Reading back: the timed sending, texts and multi-send name go into the list and the record.
  Win95InitFaxSendRecordVeld(r);
  // Record and list are both reset, so the values checked below have to come from what was stored.
  Win95InitFaxSendListVeld(p.options95.list);
  ASSERT_EQ(Win95ReadBackFaxSendDataVeld(&p.h), 1);
  EXPECT_EQ(Get16(r + rec95::kTimed), 1);
  EXPECT_EQ(Get16(r + rec95::kHour), 9);
  // The time had been put into the list alone; after reading back it stands in the list and in the
  // record.
  EXPECT_EQ(Get16(p.options95.list + list95::kHour), 9);
  EXPECT_STREQ(reinterpret_cast<char*>(r + rec95::kMultiSendName), "Multi");

  // A file removed since (the age rule) fails the next write with 4314 and clears the name; the write after
  // that makes a new file.
  ASSERT_TRUE(faxfiles::Remove(AcceptFaxPath(faxfiles::Folder() + "\\" + stored.substr(0, 7) + ".TMP")));
  {
    SinkScope s;
    EXPECT_EQ(p.Write(), 0);
    EXPECT_EQ(Shown(s.sink, 4314), 1);
    EXPECT_EQ(p.StoredName(), "");
  }
  ASSERT_EQ(p.Write(), 1);
  // The failed write cost only the name: both destinations are still queued and go into the new
  // file.
  EXPECT_EQ(p.Num(), 2);

  // Forgetting.
  ASSERT_EQ(p.Delete(), 1);
  EXPECT_EQ(p.Count(), 0);
  EXPECT_EQ(p.Num(), 0);
  // The count is held twice, in the options and in the list block, and forgetting has to clear
  // both.
  EXPECT_EQ(Get16(p.options95.list + list95::kCount), 0);
}
