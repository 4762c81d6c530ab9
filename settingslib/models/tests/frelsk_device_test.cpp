// The Frelsk classes' records and device methods: status and device records read back, device updates with
// their device members, user forms, paper margins, the user-paper facts, the G4 destinations of the fax
// classes and the hook after a setting string.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/win/winbase.h"
#include "settingslib/catalogue/frelsk_drivers.h"
#include "settingslib/models/frelsk/frelsk.h"
#include "settingslib/models/tests/frelsk_items.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;

// Version strings handed to Install; tests that use the same model number with both show what
// differs between the two generations.
constexpr const char* kFirstVersion = "2.5.0.0";
constexpr const char* kLaterVersion = "2.5.10.2";

// Fixture for the tests below. A test calls Use first, because the installed driver name and
// version decide which options, limits and device corrections the later calls meet.
class FrelskDevice : public ModelTest {
 protected:
  // Printer model 0 to 5, or its fax driver, of the first or the later generation.
  void Use(int model, bool fax, const char* version) {
    Install(fax ? catalogue::FrelskFaxDriverName(model) : catalogue::FrelskDriverName(model), version, FrelskItems);
  }
  // The device record as the model reads it, from the start items and `given`.
  DeviceInfo Read(const std::vector<Item>& given, const std::vector<TextItem>& texts = {}) {
    // The order matters: the start items come first so that the values a test gives override them,
    // and both stand before the device is created and reads them.
    StartItems();
    Given(given);
    GivenTexts(texts);
    // Zeroed so that a failed creation, already reported by the expectation, hands back a record
    // of zeros instead of indeterminate fields.
    DeviceInfo out{};
    DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
    EXPECT_NE(d, nullptr);
    if (d) {
      // Copied by value before the device is destroyed, so the caller's record does not depend on
      // the library's allocation.
      out = *d;
      qvPAPI_DestroyDevice(d);
    }
    return out;
  }
  // Defines user paper n on the printer (0.1 mm).
  void AddUserForm(int n, LONG shortEdge, LONG longEdge) {
    HANDLE printer = nullptr;
    // Adding and deleting forms needs administrative access to the printer, which a handle opened
    // with default access need not have.
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // The result is ignored because the form may not exist yet. Deleting first lets a test define
    // the same paper again with another size, as UserPaperFacts does with paper 2; AddFormW
    // refuses a name that is already there.
    DeleteFormW(printer, name.data());
    // Form sizes are in thousandths of a millimetre, hence the factor 100: an edge of 1480 (148
    // mm) becomes 148000. The imageable area is the whole sheet, so no printer margin enters the
    // results.
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

// A 16-bit member of a record, addressed by its byte offset, and the value expected there.
struct Field {
  size_t offset;
  SHORT want;
};
void ExpectFields(const void* record, const std::vector<Field>& fields) {
  // Uses EXPECT so that one wrong field does not hide the others; the offset in the message tells
  // which one failed.
  for (const Field& f : fields) EXPECT_EQ(Word(record, f.offset), f.want) << "offset " << f.offset;
}

// ---- status records

TEST_F(FrelskDevice, FirstStatus) {
  Use(0, false, kFirstVersion);
  // Item 498 is translated, not copied: 1 gives 1, 0 gives 2, and the code 5, which has no
  // counterpart, gives 0.
  RunStatusFields({
      {{{498, 1}}, 342, 1},
      {{{498, 0}}, 342, 2},
      {{{498, 5}}, 342, 0},
  });
}

TEST_F(FrelskDevice, LaterStatus) {
  Use(0, false, kLaterVersion);
  // The codes run through tables: item 320 gives 6 for 3 and 15 for 11 at offset 94, and item 4097
  // gives 7 for 6 and 1 for 0 at offset 352. Codes outside the tables, 12 and 7 here, leave 0
  // instead of the previous or nearest value.
  RunStatusRecords({
      {"item 498", {{498, 1}}, {{342, 1}}},
      {"codes set", {{496, 1}, {320, 3}, {341, 2}, {4097, 6}, {445, 2}},
       {{338, 1}, {94, 6}, {96, 4}, {352, 7}, {346, 3}}},
      {"other codes", {{496, 0}, {320, 11}, {341, 5}, {4097, 0}, {445, 1}},
       {{338, 2}, {94, 15}, {96, 6}, {352, 1}, {346, 0}}},
      {"codes without a field", {{320, 12}, {4097, 7}}, {{94, 0}, {352, 0}, {354, 0}, {356, 0}, {340, 0}}},
  });
}

// ---- device records read back

TEST_F(FrelskDevice, FirstSeriesPrinterRead) {
  Use(0, false, kFirstVersion);
  // Several choices stand one higher in the record than in their item: 1031 holds 7 and offset 328
  // reads 8, 805 holds 2 and 902 reads 3, 804 holds 4 and 904 reads 5, 803 holds 3 and 772 reads
  // 4. Zero is thereby left free for "no such option".
  const DeviceInfo d = Read({{775, 0}, {771, 1}, {1031, 7}, {805, 2}, {804, 4}, {1081, 1}, {1087, 1}, {803, 3},
                             {1067, 1}, {1072, 0}, {1082, 9}, {1043, 1}},
                            {{1070, "account"}, {1083, "user"}, {1063, "stored-1"}, {1086, "stored-5"}});
  ExpectFields(&d, {{270, 2}, {272, 2}, {290, 1}, {328, 8}, {902, 3}, {904, 5}, {910, 2}, {914, 2}, {928, 2},
                    {930, 0}, {772, 4}, {388, 0}});
  // The last argument is the size of the text field in bytes. The fields can lie back to back:
  // 1368 plus 34 is 1402, where the next text starts, so a wrong size would read into the
  // neighbour.
  EXPECT_EQ(TextAt(&d, 1368, 34), "account");
  EXPECT_EQ(TextAt(&d, 1402, 26), "user");
  EXPECT_EQ(TextAt(&d, 804, 17), "stored-1");
  EXPECT_EQ(TextAt(&d, 1534, 18), "stored-5");
  // Options the printers lack.
  for (size_t at : {392u, 278u, 320u, 358u, 360u, 386u, 390u, 402u, 406u, 414u, 932u, 764u, 770u, 906u, 908u})
    EXPECT_EQ(Word(&d, at), 0) << at;
}

TEST_F(FrelskDevice, FirstSeriesFaxRead) {
  Use(0, true, kFirstVersion);
  // Items 775 and 771 are set to 1 on purpose: the zeros expected below then come from the fax
  // driver ignoring them, not from empty items.
  const DeviceInfo d = Read({{775, 1}, {771, 1}, {1043, 1}, {1044, 0}, {1081, 0}, {805, 2}, {1031, 0}});
  ExpectFields(&d, {{388, 1}, {390, 2}, {908, 2}, {328, 2}});
  // Printer options the fax drivers lack: the duplex unit and disk too.
  for (size_t at : {270u, 272u, 290u, 772u, 332u, 336u, 288u, 276u, 284u, 296u, 340u, 342u, 400u, 902u})
    EXPECT_EQ(Word(&d, at), 0) << at;
}

// The fax drivers read the send marker and the print report after the texts, the memory option before them.
TEST_F(FrelskDevice, FaxRecordReadsMarkerAndReportAfterTheTexts) {
  for (int model : {0, 3}) {
    Use(model, true, kFirstVersion);
    StartItems();
    // The sink is in place before the model is opened, and both log levels are switched on,
    // because the read order is recovered from the logged texts.
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    DeviceInfo d{};
    ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
    // Only reads after the ResetAttribute trace count, and of those just the five named items.
    // Comparing the filtered list with the same five numbers checks both that none is skipped or
    // repeated and that their order holds.
    EXPECT_EQ(Only(ItemReads(s.sink.Texts(), "CDrvQvBase::ResetAttribute()"), {803, 1070, 1086, 1043, 1044}),
              (std::vector<unsigned>{803, 1070, 1086, 1043, 1044}))
        << model;
    Close();
  }
}

TEST_F(FrelskDevice, SecondSeriesPrinterHasDuplexAndDisk) {
  Use(4, false, kFirstVersion);
  // The items say 0, yet the record reports 1 in these fields: on this model they do not depend on
  // what is stored.
  const DeviceInfo d = Read({{775, 0}, {771, 0}});
  ExpectFields(&d, {{270, 1}, {272, 1}, {290, 1}});
}

TEST_F(FrelskDevice, SecondSeriesFaxClearsThem) {
  Use(4, true, kFirstVersion);
  // The reverse of the printer case: the items say 1 and the fax driver's record still reads 0.
  const DeviceInfo d = Read({{775, 1}, {771, 1}});
  ExpectFields(&d, {{270, 0}, {272, 0}, {290, 0}});
}

TEST_F(FrelskDevice, LaterPrinterRead) {
  Use(0, false, kLaterVersion);
  // Item 807 feeds more than one field. Offset 296 is 2 for no finisher and 1 for finishers 1 to
  // 3, while 336 tells the kind: 0 gives 2, 1 gives 1, 3 gives 3, and 2 has no code there and
  // gives 0. Item 1062 is copied to offset 932 up to 25; 26 is out of range and gives 0.
  RunDeviceRecords({
      {"no finisher", {{807, 0}}, {{336, 2}, {296, 2}, {282, 2}}},
      {"finisher 3", {{807, 3}, {794, 1}, {1058, 1}, {1062, 25}},
       {{336, 3}, {296, 1}, {282, 1}, {406, 1}, {408, 2}, {932, 25}}},
      {"finisher 1", {{807, 1}, {794, 0}, {1058, 0}, {1062, 26}}, {{336, 1}, {296, 1}, {406, 2}, {408, 3}, {932, 0}}},
      {"finisher 2", {{807, 2}, {786, 1}}, {{336, 0}, {296, 1}, {282, 1}, {288, 0}, {302, 0}, {316, 0}, {374, 0}}},
  });
}

TEST_F(FrelskDevice, LaterFaxRead) {
  Use(0, true, kLaterVersion);
  // The finisher items carry the values that filled the printer's record, so the zeros show the
  // fax driver leaving those fields out. Item 1044 goes to offset 390 one higher, 2 giving 3.
  const DeviceInfo d = Read({{807, 3}, {794, 1}, {1058, 1}, {1062, 10}, {1044, 2}, {1081, 1}, {1043, 0}});
  ExpectFields(&d, {{336, 0}, {296, 0}, {282, 0}, {406, 0}, {408, 0}, {932, 0}, {390, 3}, {908, 1}, {388, 2}});
}

// ---- device updates

char* At(DeviceInfo& d, size_t offset) { return reinterpret_cast<char*>(&d) + offset; }

TEST_F(FrelskDevice, FirstSeriesPrinterWrites) {
  Use(0, false, kFirstVersion);
  // A case holds its name, the change made to the record, the expected answer, the items and the
  // texts expected afterwards and, where needed, items set beforehand. A value without a row, such
  // as sMemorySelect 9, is not an error: the answer is still 1 and item 803 keeps its 2. The same
  // goes for options this model or driver lacks.
  RunDeviceCases(
      {
          {"duplex and disk", [](DeviceInfo& d) { d.sDuplex = 2, d.sHardDisk = 1; }, 1, {{775, 0}, {771, 1}}},
          {"no tray module on this model", [](DeviceInfo& d) { d.sTrayModuleSelect = 3; }, 1, {{805, 1}}},
          {"offset tray stands", [](DeviceInfo& d) { d.sOffsetCatchTray = 1, d.sOffsetTray = 2; }, 1, {{770, 0}}},
          {"mailbox finisher stands", [](DeviceInfo& d) { d.sStapleFinisher = 1, d.sMailBoxFinisher = 2; }, 1,
           {{773, 0}}},
          {"fields", [](DeviceInfo& d) { d.sRomVersion = 2, d.sSubstTray = 6, d.sMemorySelect = 4, d.sUserIDType = 2; },
           1, {{1029, 2}, {1037, 5}, {803, 3}, {1087, 1}}},
          {"no row", [](DeviceInfo& d) { d.sMemorySelect = 9, d.sRomVersion = 3; }, 1, {{803, 2}, {1029, 1}}},
          {"fax fields only on fax drivers", [](DeviceInfo& d) { d.sFaxExtMemory = 2, d.sFaxG4Kit = 1; }, 1,
           {{1310, 0}, {784, 0}}},
          {"texts at their limits",
           [](DeviceInfo& d) {
             // Clearing the whole field first supplies the terminating zero after the 32
             // characters, the longest owner name accepted. The text at offset 774 works alike
             // with 24 characters in 25 bytes.
             std::memset(d.jobOwnerName, 0, sizeof d.jobOwnerName);
             std::memset(d.jobOwnerName, 'o', 32);
             std::memset(At(d, 774), 0, 25);
             std::memset(At(d, 774), 'u', 24);
             // The count given to lstrcpynA includes the terminating zero, so 26 allows up to 25
             // characters.
             lstrcpynA(At(d, 1494), "account-user", 26);
           },
           1, {}, {{1025, std::string(32, 'o')}, {1033, std::string(24, 'u')}, {1084, "account-user"}}},
          {"owner name over its limit",
           [](DeviceInfo& d) {
             // One character over the limit of 32. The duplex change travels in the same call to
             // show that a refusal is total: item 775 keeps its 1.
             std::memset(d.jobOwnerName, 'o', 33);
             d.sDuplex = 2;
           },
           0, {{775, 1}}},
          {"unterminated field", [](DeviceInfo& d) { std::memset(At(d, 1402), 'x', 26); }, 0},
          {"passwords at their limit",
           [](DeviceInfo& d) {
             // Twelve characters are the longest password accepted, and with the zero they fill
             // exactly 13 bytes. A count of 12 would cut off the last character and miss the
             // limit.
             lstrcpynA(At(d, 1746), "123456789012", 13);
             lstrcpynA(At(d, 1428), "abcdefghijkl", 14);
           },
           1, {}, {{36865, "123456789012"}, {36870, "abcdefghijkl"}}},
          {"a new password over its limit",
           [](DeviceInfo& d) {
             // The count 14 lets thirteen characters through, one over the limit. The call answers
             // 0, the stored password stays "pw-5" and the duplex change is dropped with it.
             lstrcpynA(At(d, 1520), "abcdefghijklm", 14);
             d.sDuplex = 2;
           },
           0, {{775, 1}}, {{36871, "pw-5"}}},
          {"a new password without its zero", [](DeviceInfo& d) { std::memset(At(d, 1746), 'p', 13); }, 0},
          {"stored forms kept", [](DeviceInfo& d) { lstrcpynA(At(d, 821), "form-2", 17); }, 1, {},
           {{1065, "form-2"}, {36867, "pw-2"}}},
          {"both texts emptied clear",
           [](DeviceInfo& d) {
             // Clearing takes two empty fields per pair: the new password (1746, 1428) and the
             // text read back with it (804, 1442). Emptying both erases the stored password and
             // its texts, item 1034 included. The unchanged case below leaves the read-back texts
             // alone, and there the stored ones stay.
             for (size_t at : {1746u, 804u, 1428u, 1442u}) At(d, at)[0] = 0;
           },
           1, {}, {{36865, ""}, {1063, ""}, {1034, ""}, {36870, ""}, {1085, ""}}},
          {"unchanged: every pair kept", [](DeviceInfo&) {}, 1, {},
           {{1063, "was-1"}, {1034, "was-1b"}, {1085, "was-4"}, {36867, "pw-2"}, {36871, "pw-5"}}},
      },
      [] {
        // Stored texts for the cases to keep or lose; without them "kept" and "cleared" would look
        // the same. The two passwords are set up as write-only texts.
        SetText(1034, "was-1b");
        SetText(1063, "was-1");
        SetText(1085, "was-4");
        SetText(36867, "pw-2", kDdmClassWriteOnlyText);
        SetText(36871, "pw-5", kDdmClassWriteOnlyText);
      });
}

// Two clients read the record; one clears the first password, then the other writes back what it read: each
// record is compared with what it read, so the other's write changes nothing. A record written again after
// its own write is compared with what it wrote.
TEST_F(FrelskDevice, EachRecordIsComparedWithWhatItRead) {
  Use(0, false, kFirstVersion);
  StartItems();
  SetText(1034, "was-1b");
  SetText(1063, "was-1");
  // Both records are read before either is written, so both hold "was-1" at offset 804. The rest
  // of the test depends on that.
  DeviceInfo* a = qvPAPI_CreateDevice("Model", 0);
  DeviceInfo* b = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Both fields of the first pair are emptied, since that is what clears it; items 1063 and 1034
  // then go together.
  for (size_t at : {1746u, 804u}) At(*a, at)[0] = 0;
  EXPECT_EQ(qvPAPI_SetDefaultDevice(a), 1);
  EXPECT_EQ(Text(1063), "");
  EXPECT_EQ(Text(1034), "");
  // The second record still holds "was-1". Compared with the driver's present state it would look
  // like a change and bring the old text back; compared with what this client read, it is no
  // change.
  EXPECT_EQ(qvPAPI_SetDefaultDevice(b), 1);
  EXPECT_EQ(Text(1063), "");
  EXPECT_EQ(Text(1034), "");
  EXPECT_EQ(Text(36865), "");
  // The first client sets a text, the other sets it back; the first one's record, written again, keeps it.
  lstrcpynA(At(*a, 774), "first", 25);
  EXPECT_EQ(qvPAPI_SetDefaultDevice(a), 1);
  EXPECT_EQ(Text(1033), "first");
  lstrcpynA(At(*b, 774), "second", 25);
  EXPECT_EQ(qvPAPI_SetDefaultDevice(b), 1);
  // The first record still says "first", which is what its own last write stored, so it counts as
  // unchanged and "second" survives.
  EXPECT_EQ(qvPAPI_SetDefaultDevice(a), 1);
  EXPECT_EQ(Text(1033), "second");
  EXPECT_EQ(qvPAPI_DestroyDevice(a), 1);
  EXPECT_EQ(qvPAPI_DestroyDevice(b), 1);
}

TEST_F(FrelskDevice, FirstSeriesFaxWrites) {
  Use(0, true, kFirstVersion);
  // A memory value without a row leaves item 1310 at its 9 and still answers 1. Taking the line
  // extension kit away also resets 1046, 1048 and 1049 from 5 to 0, because those settings depend
  // on it; with the kit fitted they keep their 5.
  RunDeviceCases(
      {
          {"memory 1", [](DeviceInfo& d) { d.sFaxExtMemory = 1; }, 1, {{785, 1}, {1310, 0x103E7}}},
          {"memory 2", [](DeviceInfo& d) { d.sFaxExtMemory = 2; }, 1, {{785, 0}, {1310, 0x101F4}}},
          {"memory without a row", [](DeviceInfo& d) { d.sFaxExtMemory = 3; }, 1, {{1310, 9}}},
          {"no extension kit", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 2; }, 1,
           {{783, 0}, {1046, 0}, {1048, 0}, {1049, 0}}},
          {"extension kit", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1; }, 1,
           {{783, 1}, {1046, 5}, {1048, 5}, {1049, 5}}},
          {"marker, report, pop-up", [](DeviceInfo& d) { d.sFaxSendMarker = 2, d.sFaxPrintReport = 1, d.sFaxSendPopUp = 2; },
           1, {{1043, 0}, {1044, 1}, {1081, 0}}},
          {"duplex not on fax drivers of model 1", [](DeviceInfo& d) { d.sDuplex = 2; }, 1, {{775, 0}}},
      },
      [] { Given({{1310, 9}, {1046, 5}, {1048, 5}, {1049, 5}, {775, 1}}); });
}

// The device members after the update: settings follow the options; option combinations refused.
TEST_F(FrelskDevice, FirstDeviceMembers) {
  // The last list of a case holds the settings before the update, the first list those after it.
  // Dependent settings are reset only where the lost option was in use: without the duplex unit,
  // item 16 goes from 2 to 1 and 321 from 2 to 0, but 321 keeps its 1, and nothing changes when 16
  // is already 1.
  Use(2, false, kFirstVersion);
  // An output bin falls back to 1 only if it belonged to the lost option: bin 12 goes with the
  // finisher and bin 15 with the side tray, and neither reacts to the other's removal. The "no
  // disk" case takes both finishers off in the same call, because a finisher without the disk is
  // refused with 0, as a later case shows. Choosing tray module 0 is refused too.
  RunDeviceCases(
      {
          {"no duplex unit", [](DeviceInfo& d) { d.sDuplex = 2; }, 1, {{775, 0}, {16, 1}, {321, 0}},
           {}, {{16, 2}, {321, 2}}},
          {"no duplex unit, poster stays", [](DeviceInfo& d) { d.sDuplex = 2; }, 1, {{16, 1}, {321, 1}}, {},
           {{16, 3}, {321, 1}}},
          {"one-sided already", [](DeviceInfo& d) { d.sDuplex = 2; }, 1, {{321, 2}}, {}, {{16, 1}, {321, 2}}},
          {"no disk", [](DeviceInfo& d) { d.sHardDisk = 2, d.sStapleFinisher = 2, d.sMailBoxFinisher = 2; }, 1,
           {{334, 0}}, {}, {{334, 2}}},
          {"no finisher",
           [](DeviceInfo& d) { d.sStapleFinisher = 2, d.sMailBoxFinisher = 2; }, 1,
           {{773, 0}, {266, 1}, {444, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}}, {},
           {{266, 12}, {444, 1}, {320, 2}, {326, 259}, {341, 1}, {344, 771}}},
          {"no finisher, side bin stays", [](DeviceInfo& d) { d.sStapleFinisher = 2, d.sMailBoxFinisher = 2; }, 1,
           {{266, 15}}, {}, {{266, 15}}},
          {"no side tray", [](DeviceInfo& d) { d.sSideTray = 2; }, 1, {{780, 0}, {266, 1}, {444, 0}}, {},
           {{266, 15}, {444, 2}}},
          {"no side tray, finisher bin stays", [](DeviceInfo& d) { d.sSideTray = 2; }, 1, {{266, 12}}, {},
           {{266, 12}}},
          {"module 1 takes back the large trays", [](DeviceInfo& d) { d.sTrayModuleSelect = 2; }, 1,
           {{805, 1}, {265, 7}, {332, 0}, {333, 1}, {389, 2}}, {}, {{805, 2}, {265, 262}, {332, 1}, {333, 261}, {389, 2}}},
          {"module 2 takes back the standard trays", [](DeviceInfo& d) { d.sTrayModuleSelect = 3; }, 1,
           {{805, 2}, {265, 7}, {481, 0}, {389, 7}}, {}, {{265, 2}, {481, 1}, {389, 257}}},
          {"a finisher needs the disk", [](DeviceInfo& d) { d.sHardDisk = 2; }, 0, {{771, 1}}},
          {"tray module 0", [](DeviceInfo& d) { d.sTrayModuleSelect = 1; }, 0, {{805, 1}}},
          {"job owner 6 on the NT family", [](DeviceInfo&) {}, 1, {{1031, 6}}, {}, {{1031, 6}}},
      });
}

// The device corrections ask their condition, then look their targets up once and make each assignment in
// its order through them.
TEST_F(FrelskDevice, DeviceCorrectionsLookTheirTargetsUpOnce) {
  Use(2, false, kFirstVersion);
  ASSERT_NE(Open(), nullptr);
  // The targets in the order each correction looks them up, which is not always the order it
  // assigns them: the finisher list ends with 444, yet that item is tested right after 266.
  const std::vector<DWORD> duplex = {16, 321}, finisher = {266, 320, 326, 341, 344, 444}, side = {444, 266};
  // A row holds the correction, the items before, the exact sequence of reads and the items after.
  // A false condition ends the work early: with item 16 at 1 only 775 and 16 are read. The targets
  // are all or nothing: with 326 absent the lookup stops after 320 and no item changes, not even
  // 266, which was found. Some assignments test a value first, so 321 at 1 is read once more but
  // not written.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 2}, {321, 2}}, Joined({{775, 16}, duplex, WriteReads(duplex), {321}, WriteReads(duplex)}),
       {{16, 1}, {321, 0}}},
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 3}, {321, 1}}, Joined({{775, 16}, duplex, WriteReads(duplex), {321}}),
       {{16, 1}, {321, 1}}},
      {"DEVAC_DuplexUnit", {{775, 0}, {16, 1}, {321, 2}}, {775, 16}, {{16, 1}, {321, 2}}},
      {"DEVAC_Finisher", {{773, 0}, {266, 12}, {320, 2}, {326, 5}, {341, 1}, {344, 3}, {444, 1}},
       Joined({{773}, finisher, {266}, WriteReads(finisher), {444}, WriteReads(finisher), WriteReads(finisher)}),
       {{266, 1}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {444, 0}}},
      {"DEVAC_Finisher", {{773, 0}, {266, 12}, {320, 2}, {326, kAbsent}, {341, 1}, {344, 3}, {444, 1}},
       {773, 266, 320}, {{266, 12}, {320, 2}, {341, 1}, {344, 3}, {444, 1}}},
      {"DEVAC_SideTray", {{780, 0}, {444, 2}, {266, 15}}, Joined({{780}, side, {266}, WriteReads(side)}), {{444, 0}, {266, 1}}},
      {"DEVAC_SideTray", {{780, 0}, {444, 2}, {266, 12}}, Joined({{780}, side, {266}}), {{444, 2}, {266, 12}}},
      {"DEVAC_SideTray", {{780, 1}, {444, 2}, {266, 15}}, {780}, {{444, 2}, {266, 15}}},
  });
  Close();
}

// A refused update leaves nothing for a later one: the next saves only its own fields.
TEST_F(FrelskDevice, RefusedThenSuccessfulUpdate) {
  Use(0, false, kFirstVersion);
  StartItems();
  // Two valid changes together with an owner name one character too long; the name makes the whole
  // call fail.
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              d.sDuplex = 2;
              d.sRomVersion = 2;
              std::memset(d.jobOwnerName, 'o', 33);
            }),
            0);
  // Counting saves shows that the refused call stored nothing at all, not that it stored and then
  // restored.
  EXPECT_EQ(CMemoryItems::saves, 0);
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              d.sHardDisk = 1;
            }),
            1);
  // These three items are the ones the refused call wanted to change. Had its values been left
  // pending, the successful save just made would have carried them along.
  EXPECT_EQ(Int(775), 1);  // the refused call's duplex never reached the driver
  EXPECT_EQ(Int(1029), 1);
  EXPECT_EQ(Text(1025), "");
}

TEST_F(FrelskDevice, LaterWritesChangeTheCallersRecord) {
  Use(2, false, kLaterVersion);
  // The mailbox finisher, finisher tray and booklet tray applied; the finisher and booklet trays the caller's
  // record holds after it.
  const auto finisher = [](const char* what, SHORT mailBox, SHORT tray, SHORT booklet, std::vector<Item> stored,
                           SHORT trayAfter, SHORT bookletAfter) {
    return DeviceCase{what,
                      [=](DeviceInfo& d) { d.sMailBoxFinisher = mailBox, d.sFinisherTray = tray, d.sBookletTray = booklet; },
                      1,
                      std::move(stored),
                      {},
                      {},
                      [=](const DeviceInfo& d) {
                        EXPECT_EQ(d.sFinisherTray, trayAfter);
                        EXPECT_EQ(d.sBookletTray, bookletAfter);
                      }};
  };
  // The update corrects trays the chosen finisher cannot have, both in the items and in the record
  // passed in. Without a mailbox finisher, trays 3 and 1 come back as 2 and 2; finisher 1 keeps
  // its own tray but its booklet tray goes from 1 to 2; finisher 3 keeps both.
  RunDeviceCases(
      {
          finisher("no mailbox finisher, no finisher", 2, 3, 1, {{807, 0}, {794, 0}}, 2, 2),
          finisher("finisher 3 keeps the booklet tray", 1, 3, 1, {{807, 3}, {794, 1}}, 3, 1),
          finisher("finisher 1 has no booklet tray", 1, 1, 1, {{807, 1}, {794, 0}}, 1, 2),
      });
}

TEST_F(FrelskDevice, LaterWritesAndDeviceMembers) {
  Use(2, false, kLaterVersion);
  const std::vector<Item> kFinisher3 = {{807, 3}, {794, 1}};
  // The full set-up for finisher 3: mailbox finisher, its tray and the booklet tray. Cases about
  // other options start from it so that the finisher does not cause the result.
  auto finisher3 = [](DeviceInfo& d) { d.sMailBoxFinisher = 1, d.sFinisherTray = 3, d.sBookletTray = 1; };
  // The hole setting 445 follows the punch unit: 0 becomes 2 with the unit and 2 becomes 0 without
  // it. Losing the booklet tray moves output bin 21 to 23 and resets the booklet settings, but bin
  // 21 stays if none of those was set. Finisher 1 clears the punch items 341 and 344 and leaves
  // 320 alone. Job owner 7 without a pop-up is refused while the owner name is empty.
  RunDeviceCases(
      {
          {"module, duplex and disk", [](DeviceInfo& d) { d.sTrayModuleSelect = 2, d.sDuplex = 2, d.sHardDisk = 1; }, 1,
           {{805, 1}, {775, 0}, {771, 1}}},
          {"punch unit and booklet count",
           [&](DeviceInfo& d) { finisher3(d), d.sPanchHoleSetting = 2, d.sMaxBookletNumber = 17; }, 1,
           {{1058, 1}, {1062, 17}}},
          {"memory", [](DeviceInfo& d) { d.sMemorySelect = 2; }, 1, {{803, 1}}},
          {"three holes with the punch unit setting", [&](DeviceInfo& d) { finisher3(d), d.sPanchHoleSetting = 2; }, 1,
           {{445, 2}}, {}, {{445, 0}}},
          {"two holes without it", [&](DeviceInfo& d) { finisher3(d), d.sPanchHoleSetting = 3; }, 1, {{445, 0}}, {},
           {{445, 2}}},
          {"no booklet tray",
           [](DeviceInfo& d) { d.sMailBoxFinisher = 1, d.sFinisherTray = 3, d.sBookletTray = 2; }, 1,
           {{794, 0}, {266, 23}, {320, 0}, {326, 0}, {496, 0}, {4097, 0}}, {},
           {{266, 21}, {320, 11}, {326, 2056}, {496, 1}, {4097, 4}}},
          {"no booklet tray, booklet bin alone", [](DeviceInfo& d) { d.sMailBoxFinisher = 1, d.sFinisherTray = 3, d.sBookletTray = 2; },
           1, {{266, 21}}, {}, {{266, 21}}},
          {"no finisher",
           [](DeviceInfo& d) { d.sMailBoxFinisher = 2; }, 1,
           {{807, 0}, {266, 1}, {444, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}}, {},
           {{266, 12}, {444, 1}, {320, 2}, {326, 259}, {341, 1}, {344, 771}}},
          {"finisher 1 does not punch", [](DeviceInfo& d) { d.sMailBoxFinisher = 1, d.sFinisherTray = 1; }, 1,
           {{807, 1}, {320, 2}, {341, 0}, {344, 0}}, {}, {{320, 2}, {341, 1}, {344, 771}}},
          {"finisher 3 without the disk", [&](DeviceInfo& d) { finisher3(d), d.sHardDisk = 2; }, 0, {{771, 1}}},
          {"job owner 7 without a pop-up needs a name",
           [](DeviceInfo& d) { d.sJobOwner = 8, d.sAccountPopUpAdmin = 1; }, 0, {{1031, 0}}},
          {"job owner 7 with a name",
           [](DeviceInfo& d) { d.sJobOwner = 8, d.sAccountPopUpAdmin = 1, lstrcpynA(d.jobOwnerName, "Tanaka", 36); },
           1, {{1031, 7}, {1068, 0}}},
      },
      [] {}, [](DeviceInfo& d) {
        // Empties the owner name before the case's own change, so the case that needs a name
        // really has none, while the next one can still put "Tanaka" in.
        std::memset(d.jobOwnerName, 0, sizeof d.jobOwnerName);
      });
}

TEST_F(FrelskDevice, LaterSecondSeriesMemory) {
  Use(4, false, kLaterVersion);
  // Memory choice 2 would store 1 on model 2; here item 803 reads 3 whatever the record asks for.
  // The tray module choice is passed over as well, with the answer still 1.
  RunDeviceCases({
      {"memory fixed", [](DeviceInfo& d) { d.sMemorySelect = 2; }, 1, {{803, 3}}},
      {"no tray module on this model", [](DeviceInfo& d) { d.sTrayModuleSelect = 3; }, 1, {{805, 1}}},
  });
}

// Without the G4 kit the G4 destinations leave the book in order and the count follows.
TEST_F(FrelskDevice, G4DestinationsLeaveWithoutTheKit) {
  // In the cases, kit 2 means not fitted and 1 fitted; a record whose mode is 2 is a G4
  // destination.
  Use(0, true, kLaterVersion);
  struct Case {
    const char* what;
    SHORT kit;
    std::vector<SHORT> modes;
    std::vector<std::string> left;
  } cases[] = {
      {"no kit", 2, {0, 2, 0}, {"one", "three"}},
      {"kit", 1, {0, 2, 0}, {"one", "two", "three"}},
      {"no kit, no G4", 2, {0, 0}, {"one", "two"}},
  };
  const char* numbers[] = {"one", "two", "three"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartItems();
    // Item 52994 holds the book as fixed-size records in one byte block. The reference is taken
    // after StartItems, so it refers to the block set up for this case.
    std::vector<BYTE>& book = CMemoryItems::items[52994].bytes;
    for (size_t i = 0; i < c.modes.size(); ++i) {
      BYTE* r = book.data() + i * fax_record::kSize;
      fax_record::SetText(r, fax_record::kNumber, numbers[i]);
      fax_record::SetShort(r, fax_record::kMode, c.modes[i]);
    }
    // The count has to match the records just written, since it tells how much of the block is in
    // use.
    Given({{380, static_cast<LONG>(c.modes.size())}});
    EXPECT_EQ(ApplyDevice([&](DeviceInfo& d) {
                d.sFaxG4Kit = c.kit;
              }),
              1);
    EXPECT_EQ(Int(380), static_cast<LONG>(c.left.size()));
    // Fetched anew because the update may have replaced the stored bytes.
    const std::vector<BYTE>& after = CMemoryItems::items[52994].bytes;
    // The remaining records close up in their old order: without the kit "three" moves from slot 2
    // to slot 1.
    for (size_t i = 0; i < c.left.size(); ++i)
      EXPECT_EQ(fax_record::GetText(after.data() + i * fax_record::kSize, fax_record::kNumber), c.left[i]) << i;
    // The slot after the last remaining record must be blank, so no stale copy of a moved record
    // is left. The block therefore needs room for one record more than the three used here.
    EXPECT_EQ(fax_record::GetText(after.data() + c.left.size() * fax_record::kSize, fax_record::kNumber), "");
  }
}

// After a setting string, SRA3 and short user papers leave the main tray of finisher 3 for output bin 1.
TEST_F(FrelskDevice, AfterASettingStringShortPapersLeaveTheMainTray) {
  Use(0, false, kLaterVersion);
  // User papers 3 and 4: their short and long edges.
  const auto withPapers = [](std::vector<Item> given) {
    // The two papers straddle the limit for the long edge: 1399 is too short for the main tray and
    // 1400 is just long enough.
    given.insert(given.end(), {{1313, 1000}, {1323, 1399}, {1314, 1000}, {1324, 1400}});
    return given;
  };
  // The bin changes only with finisher 3 and bins 23 or 28; finisher 1, or bin 12 on finisher 3,
  // is left alone even for SRA3. The output paper counts as well as the page size: A4 printed on
  // SRA3 also moves to bin 1.
  RunSettings({
      {"PaperSize:A4", withPapers({{807, 3}, {266, 23}}), 1, {{266, 23}}},
      {"PaperSize:SRA3", withPapers({{807, 3}, {266, 23}}), 1, {{266, 1}}},
      {"PaperSize:SRA3", withPapers({{807, 1}, {266, 12}}), 1, {{266, 12}}},
      {"PaperSize:A4,OutPaper:SRA3", withPapers({{807, 3}, {266, 28}}), 1, {{266, 1}}},
      {"PaperSize:SRA3", withPapers({{807, 3}, {266, 12}}), 1, {{266, 12}}},
      {"PaperSize:User3", withPapers({{807, 3}, {266, 23}}), 1, {{266, 1}}},
      {"PaperSize:User4", withPapers({{807, 3}, {266, 23}}), 1, {{266, 23}}},
      {"PaperSize:User5", withPapers({{807, 3}, {266, 23}}), 1, {{266, 1}}},  // not defined: no long edge
  }, kWorkingOnly);
}

// ---- user forms, margins and the user-paper facts

// A paper within the model's limits goes on to the frame's registration; one outside them answers 0.
TEST_F(FrelskDevice, UserFormsAtTheBandEdges) {
  Use(0, false, kFirstVersion);
  // A row holds the paper number, long edge, short edge, unit and whether the paper is accepted.
  // In unit 2 the limits fall where hundredths of an inch put them: 1200 is 3048 tenths of a
  // millimetre and fits within 3050, while 1201 is 3050.54 and does not. A short edge above the
  // long one is refused, and so is paper 21.
  RunUserForms({
      {1, 4830, 3050, 1, true},  {1, 4831, 1000, 1, false}, {1, 1400, 1400, 1, true},  {1, 1399, 1000, 1, false},
      {1, 1000, 1000, 1, false}, {1, 1900, 1200, 2, true},  {1, 1900, 1201, 2, false}, {1, 549, 390, 2, false},
      {1, 1400, 1401, 1, false}, {21, 2000, 1500, 1, false}, {20, 2000, 1500, 1, true},
  });
}

TEST_F(FrelskDevice, LaterUserFormsAtTheBandEdges) {
  Use(0, false, kLaterVersion);
  // The smallest edge is 1000 here, where the first generation asks for a long edge of 1400. Unit
  // 2 also differs at the top: 1201, or 3050.54, is now accepted, and 1202, or 3053.08, is not. At
  // the bottom 394 gives 1000.76 and passes, while 393 gives 998.22.
  RunUserForms({
      {1, 1000, 1000, 1, true}, {1, 999, 999, 1, false},  {1, 4830, 3050, 1, true},  {1, 4830, 3051, 1, false},
      {1, 394, 394, 2, true},   {1, 1900, 1201, 2, true}, {1, 1900, 1202, 2, false}, {1, 393, 393, 2, false},
  });
}

TEST_F(FrelskDevice, MarginsByPaperName) {
  Use(0, false, kLaterVersion);
  StartItems();
  // Defined before the model is opened, so the form exists when the margins are checked. Paper 2
  // is left undefined for the case that expects a refusal.
  AddUserForm(1, 1000, 1480);
  ASSERT_NE(Open(), nullptr);
  // A margin may be 0 to 500, and opposite margins must leave some paper: on a 1000 wide Hagaki
  // 499 plus 500 passes, but 500 plus 500 covers the sheet and is refused. Names match regardless
  // of case. Unknown names, an undefined user paper and number 21 answer 0.
  RunMarginCases({
      {"a4", {0, 0, 0, 0}, 1},         {"A4", {500, 0, 500, 0}, 1},       {"Hagaki", {500, 0, 500, 0}, 0},
      {"Hagaki", {499, 0, 500, 0}, 1}, {"A4", {501, 0, 0, 0}, 0},         {"A4", {0, -1, 0, 0}, 0},
      {"A0", {0, 0, 0, 0}, 0},         {"OhhukuHagaki", {0, 0, 0, 0}, 1}, {"OhhukuHagakiYoko", {0, 0, 0, 0}, 0},
      {"SRA3", {0, 500, 0, 500}, 1},   {"User21", {0, 0, 0, 0}, 0},       {"User2", {0, 0, 0, 0}, 0},
      {"user1", {500, 0, 499, 0}, 1},  {"User1", {500, 0, 500, 0}, 0},    {"12X18", {10, 10, 10, 10}, 1},
  });
}

// Which user papers fit the trays, two-sided printing, the finisher and the top tray of finisher 3.
TEST_F(FrelskDevice, UserPaperFacts) {
  using Fact = int (*)(CQvDdmFrelskPL2_a&, int*);
  // Lambdas without captures convert to the plain function type, so one table can drive four
  // methods with the same call. The tray and finisher checks are given a rule object, the other
  // two a null one. The 20 is the length of the flag array.
  const Fact tray = [](CQvDdmFrelskPL2_a& o, int* f) {
    return o.LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(nullptr, std::make_unique<CConstraintRule>(o, ""), f, 20, 0);
  };
  const Fact duplex = [](CQvDdmFrelskPL2_a& o, int* f) {
    return o.LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, f, 20, 0);
  };
  const Fact finisher = [](CQvDdmFrelskPL2_a& o, int* f) {
    return o.LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION(nullptr, std::make_unique<CConstraintRule>(o, ""), f, 20, 0);
  };
  const Fact topTray = [](CQvDdmFrelskPL2_a& o, int* f) {
    return o.LO_CSR_TOPTRAYoPAPERSIZE_USERDEFINITION(nullptr, nullptr, f, 20, 0);
  };
  // Pairs of cases sit on both sides of a limit: the trays take a short edge from 1473 and a long
  // edge up to 4320, and duplex needs a short edge of 1397. The finisher accepts 1820 x 2970 but
  // not 1820 x 2972.
  struct Case {
    const char* what;
    Fact fact;
    LONG shortEdge, longEdge;
    int flag;
  } cases[] = {
      {"tray A4", tray, 2100, 2970, 1},         {"tray short 1472", tray, 1472, 2970, 0},
      {"tray short 1473", tray, 1473, 2970, 1}, {"tray long 4320", tray, 2100, 4320, 1},
      {"tray long 4321", tray, 2100, 4321, 0},  {"tray postcard", tray, 1000, 1480, 0},
      {"duplex A5", duplex, 1480, 2100, 1},     {"duplex short 1396", duplex, 1396, 2100, 0},
      {"duplex long 4321", duplex, 2100, 4321, 0}, {"duplex long 1473", duplex, 1397, 1473, 1},
      {"finisher 1820x2970", finisher, 1820, 2970, 1}, {"finisher 1820x2972", finisher, 1820, 2972, 0},
      {"finisher 2032x4318", finisher, 2032, 4318, 1}, {"finisher 2971x3000", finisher, 2971, 3000, 0},
      {"top tray 1000x1400", topTray, 1000, 1400, 1},  {"top tray 1399x1399", topTray, 1399, 1399, 0},
  };
  Use(0, false, kLaterVersion);
  StartItems();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Paper 2 gets a new size in each round, before the model is opened; closing it at the end of
    // the round makes the next one start from a fresh object.
    AddUserForm(2, c.shortEdge, c.longEdge);
    ASSERT_NE(Open(), nullptr);
    // The four methods belong to the concrete class, so the opened object is needed under that
    // type; the assertion stops the test if it is another one.
    auto* model = ObjectAs<CQvDdmFrelskPL2_a>();
    ASSERT_NE(model, nullptr);
    int flags[20] = {};
    flags[5] = 7;  // an undefined paper's flag is left
    // The return value is 1 whether or not the paper fits; the result is in the flags, where paper
    // n has index n - 1. Paper 1 is not defined, so its flag keeps the initial 0 just as paper 6
    // keeps its 7.
    EXPECT_EQ(c.fact(*model, flags), 1);
    EXPECT_EQ(flags[1], c.flag);
    EXPECT_EQ(flags[0], 0);
    EXPECT_EQ(flags[5], 7);
    Close();
  }
}

}  // namespace
