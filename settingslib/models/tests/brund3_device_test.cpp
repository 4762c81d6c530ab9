/*
 * Checks how the Brund3 class carries settings between the driver's numbered items and the
 * fixed-layout status and device records, and how it repairs or refuses settings that the fitted
 * options don't support. Reading tests set items and compare words at byte offsets; the writing
 * test changes a record and looks at the items afterwards, also after a refusal. The last test
 * runs single device converters and compares the order of their item reads. Cases lean on the
 * Brund3Items values (hard disk 1, tray module 1, finisher 16), so a row usually lists just what
 * differs.
 */
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/brund3_drivers.h"
#include "settingslib/models/brund3/brund3.h"
#include "settingslib/models/tests/brund3_items.h"

namespace {

using namespace modeltest;

class Brund3Device : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::Brund3DriverName(), "6.9.0.6", Brund3Items); }
};

// Item 266 gives the bin code: 24 becomes 1, 26 becomes 35, 13 becomes 0 and 5 stays 5. The
// toner-save code needs both 488 and 8197: 1 with 2 gives 4, 1 with 3 gives 5, 0 with 0 gives 2,
// and 0 with 1 gives 0.
TEST_F(Brund3Device, StatusRecord) {
  // From a record filled with 0x5A: the bin and toner-save codes, and the fields and bytes the class clears.
  const auto record = [](const char* what, std::vector<Item> given, SHORT bin, SHORT tonerSave) {
    RecordCase c{what, std::move(given), {{22, bin}, {224, tonerSave}}};
    // The fill gives these checks their force: a word the class left alone would read 0x5A5A, not
    // 0, and a text byte would hold 0x5A where an empty text is expected.
    for (size_t offset : {100, 104, 156, 206, 354, 1062, 1142, 1192}) c.fields.push_back({offset, 0});
    for (size_t offset : {520, 650, 3598, 3603, 3625}) c.textFields.push_back({offset, 1, ""});
    return c;
  };
  RunStatusRecords(
      {
          record("bin 24, heavy toner save", {{266, 24}, {488, 1}, {8197, 2}}, 1, 4),
          record("bin 26, no toner save", {{266, 26}, {488, 0}, {8197, 0}}, 35, 2),
          record("bin 13", {{266, 13}, {488, 0}, {8197, 1}}, 0, 0),
          record("bin 5, toner save 3", {{266, 5}, {488, 1}, {8197, 3}}, 5, 5),
      },
      0x5A);
}

TEST_F(Brund3Device, DeviceRecordRead) {
  Brund3Items();
  // Has to come before the device is created, because that call fills the record from the items.
  // Here 771 and 807 drop from their usual 1 and 16 to 0, and 805 rises to 2.
  Given({{772, 1}, {771, 0}, {1429, 1}, {807, 0}, {813, 1}, {822, 0}, {805, 2}, {780, 1}, {793, 1}, {9502, 1}});
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  const std::pair<size_t, SHORT> words[] = {
      {270, 1},  {272, 1},   {284, 1}, {286, 1}, {278, 1}, {290, 2},  {1000, 1}, {336, 2},
      {962, 1},  {980, 2},   {902, 4}, {276, 0}, {404, 0}, {952, 0},  {1016, 0},
  };
  for (const auto& [offset, value] : words) EXPECT_EQ(Word(d, offset), value) << offset;
  qvPAPI_DestroyDevice(d);
}

// The record as read, with the change applied: options and accounts through their tables, texts within their
// limits, the five password pairs, and the device rules over the options written.
TEST_F(Brund3Device, DeviceRecordWritten) {
  // Zeroes the whole field, then copies at most its size. A shorter value ends in a zero; one that
  // fills the field has no terminator, as with 13 characters in the 13-byte text1746.
  const auto text = [](char* field, size_t size, const std::string& value) {
    std::memset(field, 0, size);
    std::memcpy(field, value.data(), std::min(value.size(), size));
  };
  const auto bytes = [](DeviceInfo& d, size_t offset) { return reinterpret_cast<char*>(&d) + offset; };
  // A case gives the change, the expected answer, the items and texts expected afterwards and,
  // last, items set beforehand. Size group 3 is stored as 2, while 9 has no translation and leaves
  // 804 at 4, still with answer 1. The refused 33-character owner name also carries size group 3,
  // and 804 must stay 0, so the refusal comes before that item is written. Length limits are tried
  // on both sides, such as 32 and 33 here.
  RunDeviceCases(
      {
          {"paper size group", [](DeviceInfo& d) { d.sPaperSizeGroup = 3; }, 1, {{804, 2}}},
          {"paper size group without a row", [](DeviceInfo& d) { d.sPaperSizeGroup = 9; }, 1, {{804, 4}}, {},
           {{804, 4}}},
          {"punch unit", [](DeviceInfo& d) { d.sPanchHoleSetting = 6; }, 1, {{1058, 4}}},
          {"mailbox bins", [](DeviceInfo& d) {
             // Index 9 is the last of the ten bins and lands in item 822, which is 813 + 9. The
             // booklet tray goes on as well, because the device rules refuse a mailbox sorter
             // without it.
             d.sBookletTray = 1;
             d.sMailBoxSorter = 1;
             d.sOutBinCapsMailN[9] = 1;
           }, 1, {{794, 1}, {772, 1}, {822, 1}}},
          {"account fields", [](DeviceInfo& d) {
             d.sDefaultJBAType = 3;
             d.sUserIDType = 2;
             d.sAppLink = 1;
           }, 1, {{1108, 2}, {1087, 1}, {1028, 1}}},
          {"owner name of 32", [&](DeviceInfo& d) { text(d.jobOwnerName, 36, std::string(32, 'o')); }, 1, {},
           {{1025, std::string(32, 'o')}}},
          {"owner name of 33", [&](DeviceInfo& d) { text(d.jobOwnerName, 36, std::string(33, 'o')); d.sPaperSizeGroup = 3; },
           0, {{804, 0}}},
          {"user name of 8", [&](DeviceInfo& d) { text(d.text774, 25, "abcdefgh"); }, 1, {}, {{1033, "abcdefgh"}}},
          {"user name of 9", [&](DeviceInfo& d) { text(d.text774, 25, "abcdefghi"); }, 0, {}, {{1033, "User"}}},
          {"account name of 8", [&](DeviceInfo& d) { text(d.text1494, 26, "12345678"); }, 1, {}, {{1084, "12345678"}}},
          {"account name of 9", [&](DeviceInfo& d) { text(d.text1402, 26, "123456789"); }, 0},
          {"first pair of 12", [&](DeviceInfo& d) { text(d.text1746, 13, "123456789012"); }, 1, {},
           {{36865, "123456789012"}}},
          {"first pair unterminated", [&](DeviceInfo& d) { text(d.text1746, 13, "1234567890123"); }, 0, {},
           {{36865, "pw1"}}},
          {"second pair of 13", [&](DeviceInfo& d) { text(d.text2016, 129, "1234567890123"); }, 1, {},
           {{36867, "1234567890123"}}},
          {"third pair stored form", [&](DeviceInfo& d) { text(d.text2403, 129, "form-3"); }, 1, {},
           {{1064, "form-3"}, {36866, "pw3"}}},
          {"fourth pair of 12", [&](DeviceInfo& d) { text(bytes(d, 1428), 14, "abcdefghijkl"); }, 1, {},
           {{36870, "abcdefghijkl"}}},
          {"fourth pair of 13", [&](DeviceInfo& d) { text(bytes(d, 1428), 14, "abcdefghijklm"); }, 0, {},
           {{36870, "pw4"}}},
          {"fifth pair stored form", [&](DeviceInfo& d) { text(d.text1534, 18, "form-5"); }, 1, {},
           {{1086, "form-5"}, {36871, "pw5"}}},
          {"fifth pair cleared", [](DeviceInfo&) {}, 1, {}, {{36871, ""}, {1086, ""}}},
          {"finisher without the hard disk", [](DeviceInfo& d) { d.sHardDisk = 2; }, 0, {{771, 1}}},
          {"hard disk and RAM disk",
           [](DeviceInfo& d) { d.sRAMDisk = 1; d.sFinisherTray = 2; d.sPanchHoleSetting = 5; }, 0, {{1429, 0}}},
          {"RAM disk without the hard disk or finisher",
           [](DeviceInfo& d) { d.sRAMDisk = 1; d.sHardDisk = 2; d.sFinisherTray = 2; d.sPanchHoleSetting = 5; }, 1,
           {{1429, 1}, {771, 0}, {807, 0}}},
          {"feeder without a tray module", [](DeviceInfo& d) { d.sBigTray = 1; d.sTrayModuleSelect = 2; }, 0,
           {{810, 0}}},
      },
      [] {
        // Old values let a password that was kept be told from one written or cleared. A stored
        // form for the third pair goes to 1064 and leaves pw3 in 36866; an empty fifth pair wipes
        // both pw5 and was-5.
        SetText(1064, "was-3");
        SetText(1086, "was-5");
        for (auto [id, pw] : {std::pair<DWORD, const char*>{36865, "pw1"}, {36866, "pw3"}, {36870, "pw4"},
                              {36871, "pw5"}})
          SetText(id, pw, kDdmClassWriteOnlyText);
      },
      [&](DeviceInfo& d) {
        // Blanks both fields of the five password pairs, so that only the field a case fills has
        // content. It has to run before the change, or it would erase it. The case "fifth pair
        // cleared" changes nothing and rests on this step alone.
        for (auto [offset, size] : {std::pair<size_t, size_t>{1746, 13}, {804, 17}, {2016, 129}, {2274, 129},
                                    {2145, 129}, {2403, 129}, {1428, 14}, {1442, 18}, {1520, 14}, {1534, 18}})
          std::memset(bytes(d, offset), 0, size);
      });
}

// Each field is traced before it is written; new passwords never reach the trace.
TEST_F(Brund3Device, DeviceRecordTrace) {
  Brund3Items();
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  lstrcpynA(d->text1746, "secret-one", 13);
  lstrcpynA(reinterpret_cast<char*>(d) + 1520, "secret-five", 14);
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(h->object->SetDeviceInfo(d), 1);
  qvPAPI_DestroyDevice(d);
  std::vector<std::string> fields;
  std::string trace;
  // The prefix has 8 characters, so substr(8) leaves the bare field name. Joining the lines lets
  // the password search cover those that name no field too.
  for (const std::string& t : s.sink.Texts()) {
    if (t.rfind("lpInfo->", 0) == 0) fields.push_back(t.substr(8));
    trace += t + "\n";
  }
  // 44 field lines: 13, then the ten mailbox bins at indexes 13 to 22, then 21 more. It is an
  // ASSERT because the indexing below needs that many entries.
  ASSERT_EQ(fields.size(), 13u + 10u + 21u);
  EXPECT_EQ(fields.front(), "sFinisherTray");
  EXPECT_EQ(fields[13], "sOutBinCapsMailN[0]");
  EXPECT_EQ(fields[22], "sOutBinCapsMailN[9]");
  EXPECT_EQ(fields.back(), "sRemoveAppNameFromDocName");
  for (const char* secret : {"secret-one", "secret-five"}) EXPECT_EQ(trace.find(secret), std::string::npos) << secret;
  // Both passwords did reach their items, so their absence from the trace doesn't come from
  // skipped writes.
  EXPECT_EQ(Text(36865), "secret-one");
  EXPECT_EQ(Text(36871), "secret-five");
}

// Settings that the fitted options no longer support fall back.
TEST_F(Brund3Device, DeviceOptions) {
  // A row holds the starting items, the answer, the items expected afterwards and the device rule
  // that refuses. Without the feeder, for instance, 265 falls back from 11 to 7 and 4102 from 12
  // to 48. A finisher and RAM disk without the hard disk are reported as HDDtoFINISHER, which
  // stands earlier in the rule list than FINISHERtoRAMDISK. Rows that remove the finisher also set
  // 1058 to 0, except the one that tests the punch unit, since a punch unit without a finisher is
  // refused itself.
  RunOptionCases({
      {"finisher removed", {{807, 0}, {266, 12}, {444, 14}, {326, 774}, {344, 771}, {1058, 0}}, 1,
       {{266, 1}, {444, 0}, {326, 0}, {344, 0}}},
      {"finisher removed, staple cleared", {{807, 0}, {266, 1}, {326, 259}, {1058, 0}}, 1, {{266, 1}, {326, 0}}},
      {"paper-size group 1", {{804, 1}, {8, 27}, {262, 259}, {327, 0}}, 1, {{8, 9}, {327, 8}, {262, 267}}},
      {"paper-size group 2 keeps A4", {{804, 2}, {8, 9}, {327, 3}}, 1, {{8, 9}, {327, 3}}},
      {"paper-size group absent", {{804, kAbsent}, {8, 27}}, 1, {{8, 27}}},
      {"no feeder", {{810, 0}, {265, 11}, {4102, 12}, {389, 11}, {481, 1}, {4116, 11}, {408, 11}}, 1,
       {{265, 7}, {4102, 48}, {389, 7}, {481, 0}, {4116, 0}, {408, 1}}},
      {"type-1 module", {{805, 1}, {265, 261}, {407, 2}}, 1, {{265, 7}, {407, 2}}},
      {"no module", {{805, 0}, {807, 0}, {1058, 0}, {407, 257}, {265, 2}}, 1, {{407, 1}, {265, 7}}},
      {"type-2 module", {{805, 2}, {409, 257}, {4116, 2}}, 1, {{409, 1}, {4116, 0}}},
      {"stored print without disks", {{771, 0}, {1429, 0}, {807, 0}, {1058, 0}, {334, 2}}, 1, {{334, 0}}},
      {"stored print with the hard disk", {{334, 4}}, 1, {{334, 4}}},
      {"no mailbox sorter", {{772, 0}, {444, 5}, {266, 4}}, 1, {{444, 0}, {266, 1}}},
      {"bin not fitted, finisher", {{794, 1}, {772, 1}, {815, 0}, {444, 5}, {266, 4}}, 1, {{444, 0}, {266, 24}}},
      {"bin fitted", {{794, 1}, {772, 1}, {815, 1}, {444, 5}, {266, 4}}, 1, {{444, 5}, {266, 4}}},
      {"a target missing", {{807, 0}, {1058, 0}, {344, kAbsent}, {326, 259}}, 1, {{326, 259}}},
      {"finisher without the hard disk", {{771, 0}}, 0, {}, "HDDtoFINISHER"},
      {"booklet tray without the finisher", {{807, 0}, {1058, 0}, {794, 1}}, 0, {}, "FINISHERtoBOOKLETTRAY"},
      {"inner tray with the finisher", {{798, 1}}, 0, {}, "EXIT2toFINISHER"},
      {"punch unit without the finisher", {{807, 0}, {1058, 4}}, 0, {}, "FINISHERtoPUNCHHOLE"},
      {"punch unit 0 without the finisher", {{807, 0}, {1058, 0}}, 1},
      {"hard disk and RAM disk", {{1429, 1}, {807, 0}, {1058, 0}}, 0, {}, "RAMDisktoHDD"},
      {"mailbox sorter without the booklet tray", {{772, 1}}, 0, {}, "FINISHERtoOPTION_MAILBOX"},
      {"mailbox sorter without either", {{772, 1}, {807, 0}, {1058, 0}}, 0, {}, "FINISHERtoOPTION_MAILBOX"},
      {"finisher and RAM disk", {{1429, 1}, {771, 0}}, 0, {}, "HDDtoFINISHER"},
      {"feeder without a tray module", {{810, 1}, {805, 0}, {807, 0}, {1058, 0}}, 0, {}, "OPTION_HCFtoTRAYMODLE"},
      {"finisher without a tray module", {{805, 0}}, 0, {}, "TRAYMODLEtoFINISHER"},
  });
}

TEST_F(Brund3Device, MarginsAndUserForms) {
  Brund3Items();
  ASSERT_NE(Open(), nullptr);
  // A4 takes 500 on a side and refuses 501. Monarch is bound by the sum as well: 492 + 492 = 984
  // is refused and 491 + 492 = 983 passes, although the single margins are under 500.
  RunMarginCases({
      {"A4", {0, 0, 0, 0}, 1},
      {"A4", {500, 0, 500, 0}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"a4cover", {0, 500, 0, 500}, 1},
      {"Monarch", {492, 0, 492, 0}, 0},
      {"Monarch", {491, 0, 492, 0}, 1},
      {"JENVCHOU3YOU", {0, 0, 0, 0}, 1},
      {"SRA3", {0, 0, 0, 0}, 0},
      {"You2", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
  });
  // In unit 1, 4320 by 2970 passes and a length of 4321 fails; 980 by 890 passes and 979 fails.
  // The row 2970 by 2971 keeps the length inside its range, so the width alone causes the refusal.
  // Unit 2 has its own limits, with 1701 as the longest length.
  struct Form {
    LONG length, width;
    int unit;
    int result;
  } forms[] = {{4320, 2970, 1, 1}, {4321, 2970, 1, 0}, {2970, 2971, 1, 0}, {980, 890, 1, 1},
               {979, 890, 1, 0},   {1701, 1169, 2, 1}, {1702, 1169, 2, 0}, {386, 349, 2, 0}};
  for (const Form& f : forms)
    EXPECT_EQ(h->object->SetForm_HJVer6(f.length, f.width, "Form", f.unit, 0), f.result)
        << f.length << "x" << f.width << " unit " << f.unit;
}

// The device corrections look their targets up once and write each change through them: a clause per write,
// the OHP sheets with their tray, the cleared stapling with the cleared punching and the mailbox selection
// with the main tray in one; the mailbox sorter is asked before the selection.
TEST_F(Brund3Device, DeviceCorrectionsWriteThroughTheirTargets) {
  Brund3Items();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> trays = {265, 407, 408, 409, 481, 389, 4116, 4102}, finisher = {266, 444, 326, 344},
                           stored = {334}, mail = {444, 266}, module = {265, 407, 408, 409, 481, 389, 4116};
  // Read the nested calls from the inside out: the targets, the conditions asked, one write
  // through the same targets, and so on. With no feeder there are four writes: 265, then 408, then
  // 389 with 481, then 4102. With 810 at 1, the lookup and one question are enough. For the
  // mailbox bins, 444 = 5 belongs to item 815: 813 = 0 doesn't match it, 815 = 0 does, and 807
  // then picks 1 or 24 for item 266.
  RunConverterCallReads(*h->object, {}, {
      {"DEVAC_OptionHCFSelect", 0, nullptr,
       {.items = {{265, 11}, {407, 2}, {408, 11}, {409, 2}, {481, 1}, {389, 11}, {4116, 0}, {4102, 12}, {810, 0}},
        .answer = 1,
        .order = Written(Then(Written(Then(Written(Then(Written(Then(trays, {810, 265}), trays), {407, 408}), trays),
                                           {409, 389}), trays), {4116, 4102}), trays),
        .after = {{265, 7}, {407, 2}, {408, 1}, {481, 0}, {389, 7}, {4116, 0}, {4102, 48}}}},
      {"DEVAC_OptionHCFSelect", 0, nullptr,
       {.items = {{265, 11}, {407, 11}, {408, 11}, {409, 11}, {481, 1}, {389, 11}, {4116, 11}, {4102, 12}, {810, 1}},
        .answer = 1, .order = Then(trays, {810}), .after = {{265, 11}, {481, 1}, {4102, 12}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = {{266, 24}, {444, 1}, {326, 774}, {344, 0}, {807, 0}}, .answer = 1,
        .order = Written(Written(Then(Written(Then(finisher, {807, 266}), finisher), {444}), finisher), finisher),
        .after = {{266, 1}, {444, 0}, {326, 0}, {344, 0}}}},
      {"DEVAC_Finisher", 0, nullptr,
       {.items = {{266, 4}, {444, 5}, {326, 774}, {344, 771}, {807, 0}}, .answer = 1,
        .order = Written(Then(finisher, {807, 266, 444}), finisher),
        .after = {{266, 4}, {444, 5}, {326, 0}, {344, 0}}}},
      {"DEVAC_HDDRAMDisk", 0, nullptr,
       {.items = {{334, 2}, {771, 0}, {1429, 0}}, .answer = 1, .order = Written(Then(stored, {771, 1429, 334}), stored),
        .after = {{334, 0}}}},
      {"DEVAC_MailBox", 0, nullptr,
       {.items = {{444, 5}, {266, 4}, {772, 0}}, .answer = 1, .order = Written(Then(mail, {772, 444}), mail),
        .after = {{444, 0}, {266, 1}}}},
      {"DEVAC_MailBox", 0, nullptr,
       {.items = {{444, 5}, {266, 4}, {772, 1}}, .answer = 1, .order = Then(mail, {772}), .after = {{444, 5}, {266, 4}}}},
      {"DEVAC_MailBoxBinN", 0, nullptr,
       {.items = {{444, 4}, {266, 4}, {813, 1}, {814, 0}, {807, 16}}, .answer = 1,
        .order = Written(Then(mail, {813, 814, 444, 807}), mail), .after = {{444, 0}, {266, 24}}}},
      {"DEVAC_MailBoxBinN", 0, nullptr,
       {.items = {{444, 5}, {266, 4}, {813, 0}, {815, 0}, {807, 0}}, .answer = 1,
        .order = Written(Then(mail, {813, 444, 815, 444, 807}), mail), .after = {{444, 0}, {266, 1}}}},
      // The tray module is asked per choice; each lacking tray is written with one value for every target.
      {"DEVAC_TrayModuleSelect", 0, nullptr,
       {.items = {{265, 261}, {407, 2}, {408, 262}, {409, 1}, {481, 1}, {389, 261}, {4116, 0}, {805, 1}}, .answer = 1,
        .order = Then(Written(Then(Written(Then(Written(Then(module, {805, 805, 265}), module), {407, 408}), module),
                                   {409, 389}), module), {4116, 805}),
        .after = {{265, 7}, {407, 2}, {408, 1}, {409, 1}, {481, 0}, {389, 7}, {4116, 0}}}},
  });
  Close();
}

}  // namespace
