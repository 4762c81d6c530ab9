// The QT5270LK fax class: its registration, members, converters, the address book by the fax card type,
// rules, device options and device methods.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/models/tests/qt5270lk_items.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;

TEST_F(QT5270LKFaxTest, TheFaxDriverSelectsTheFaxClass) {
  QT5270LKFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(Model(), nullptr);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 192);
  EXPECT_EQ(h->object->GetDriverID(), 1433);
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
  EXPECT_EQ(Working(19), -1);  // ignored
}

class QT5270LKFaxVersions : public ModelTest {
 protected:
  bool Made(const char* version) {
    Install(catalogue::QT5270LKFaxDriverName(), version, QT5270LKFaxItems);
    QT5270LKFaxItems();
    Open();
    return ObjectAs<CQvDdmQT5270LKFAX>() != nullptr;
  }
};
TEST_F(QT5270LKFaxVersions, BelowItsLeastVersion) { EXPECT_FALSE(Made("2.7.2.0")); }
TEST_F(QT5270LKFaxVersions, AtItsLeastVersion) { EXPECT_TRUE(Made("2.7.2.1")); }

TEST_F(QT5270LKFaxTest, MemberLists) {
  QT5270LKFaxItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 92u + 39u);
  EXPECT_EQ(converters[92], "AC_PaperSize");
  EXPECT_EQ(converters[102], "AC_PrintType");
  EXPECT_EQ(converters.back(), "AC_FaxOnSendNumber");
  EXPECT_EQ(Names(h->object->rules),
            (std::vector<std::string>{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION",
                                      "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", "CSR_NUPtoFORM",
                                      "CSR_MARGINSIDEtoNUP_ORIENTATION", "CSR_MARGINSIDEtoPRINTPOSITION",
                                      "CSR_FORMDIRECTORY_REGFORMNAME"}));
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_PaperSizeGroup", "DEVAC_8K16K", "DEVAC_G4FAX"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS"}));
}

TEST_F(QT5270LKFaxTest, PaperAndPrintSettings) {
  RunSettings({
      {"PaperSize:a4", {{327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A5", {{327, 7}}, 1, {{8, 11}, {327, 7}}},
      {"PaperSize:B4", {}, 0},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:JENVCHOU3YOU", {{804, 1}}, 0},
      {"PaperSize:8KAI", {{804, 2}}, 1, {{8, 257}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"Rotate:Portlait", {}, 1, {{437, 2}}},
      {"Rotate:Portland", {}, 0},
      {"NumColors:16777215", {}, 1, {{4111, 1}}},
      {"PaperMargin:No", {}, 1, {{387, 0}, {4110, 1}}},
      {"Res:1200", {}, 0},
      {"Res:200", {}, 1, {{14, 13107400}, {443, 2}}},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
      {"AdjustColorBalance:Yes", {}, 0},
      {"PrintType:SintenBox", {}, 1, {{334, 3}}},
      {"PrintType:CreateForm", {}, 0},
      {"FaxSendSheetType:Address", {}, 1, {{377, 2}}},
      {"FaxAddInfoSuffix:DONO", {}, 1, {{528, 3}}},
      {"FaxNameSuffix:SAMA", {}, 1, {{527, 1}}},
      {"FaxTime:23:59", {}, 1, {{520, 1}, {521, 23}, {522, 59}}},
      {"FaxTime:24:00", {}, 0},
      {"FaxPageCount:0012", {}, 1},
      {"FaxPageCount:0", {}, 0},
      {"FaxTitle:" + std::string(41, 't'), {}, 0},
  }, kWorkingOnly);
}

// "DevmodeBufferCheck" only where the system is not Windows Vista, 7, 8 or 8.1, asked once the target is
// found.
class CSystemFax : public CQvDdmQT5270LKFAX {
 public:
  using CQvDdmQT5270LKFAX::CQvDdmQT5270LKFAX;
  void SetOsCode(DWORD code) { osCode_ = code; }
};
TEST(QT5270LKFaxSystems, DevmodeBufferCheckBySystem) {
  struct Case {
    DWORD os;
    int taken;
    std::vector<DWORD> reads;  // "Yes" over a set holding 506 = 0
    LONG stored;
  };
  for (const Case& k : std::vector<Case>{{520, 1, {506, 506, 506}, 1},
                                         {2560, 1, {506, 506, 506}, 1},
                                         {576, 0, {506}, 0},
                                         {544, 0, {506}, 0},
                                         {640, 0, {506}, 0}}) {
    CSystemFax fax(0, "Model", "Driver", kKindFax, 192, 1433, 0x02070201, 46);
    fax.SetOsCode(k.os);
    int seen = 0;
    for (CAttrConverter* c : fax.converters) {
      if (c->name() != "AC_DevmodeBufferCheck") continue;
      ++seen;
      EXPECT_EQ(c->Convert(1356, "Yes", nullptr), k.taken) << k.os;
      EXPECT_EQ(c->Convert(1356, "No", nullptr), k.taken) << k.os;
      ExpectCallReads("DevmodeBufferCheck:Yes on " + std::to_string(k.os),
                      [&](CAttrSet* set) { return c->Convert(1356, "Yes", set); }, {},
                      {.items = {{506, 0}}, .answer = k.taken, .order = k.reads, .after = {{506, k.stored}}});
      ExpectCallReads("DevmodeBufferCheck:Yes without its target on " + std::to_string(k.os),
                      [&](CAttrSet* set) { return c->Convert(1356, "Yes", set); }, {},
                      {.items = {{505, 0}}, .answer = 0, .order = std::vector<DWORD>{}, .after = {{505, 0}}});
    }
    EXPECT_EQ(seen, 1);
  }
}

// The book by the fax card type: card 2 takes 50 records and "G4" with the kit, card 1 200 records weighed to
// 600, another card any count within the 200 records.
TEST_F(QT5270LKFaxTest, DestinationRoomByCardType) {
  // Committed on the split data version (257), whose commit keeps a short number past 500 or a text.
  RunDestinationCases(std::vector<NamedDestinationCase>{
      {"card 2, the 50th", {{826, 2}, {380, 49}}, "FaxToNumber:1[G3]", true},
      {"card 2, the 51st", {{826, 2}, {380, 50}}, "FaxToNumber:1[G3]", false},
      {"card 1, the 200th", {{826, 1}, {380, 199}}, "FaxToNumber:1[G3]", true},
      {"card 1, the 201st", {{826, 1}, {380, 200}}, "FaxToNumber:1[G3]", false},
      {"card 3, the 200th", {{826, 3}, {380, 199}}, "FaxToNumber:1[G3]", true},
      {"card 3, past the book", {{826, 3}, {380, 200}}, "FaxToNumber:1[G3]", false},
      {"no fax card", {{826, 0}}, "FaxToNumber:1[G3]", false},
      {"G4 with the kit on card 2", {{826, 2}, {784, 1}}, "FaxToNumber:1[G4]", true},
      {"G4 with the kit on card 1", {{826, 1}, {784, 1}}, "FaxToNumber:1[G4]", false},
      {"extension line", {}, "FaxToNAISEN:1234[G3]", true},
      {"a mailbox of 999", {}, "FaxToNumber:5[G3,SHINTEN/999/1234]", true},
      {"a mailbox of 1000", {}, "FaxToNumber:5[G3,SHINTEN/1000]", false},
      {"a mailbox of 65537 is box 1", {}, "FaxToNumber:5[G3,SHINTEN/65537]", true},
      {"a mailbox past 32 bits is box 5", {}, "FaxToNumber:5[G3,SHINTEN/4294967301]", true},
      {"a relay station past 32 bits is station 5", {}, "FaxToNumber:5[G3,CHUUKEI/4294967301/1/TRUE]", true},
      {"a relay list of 21", {}, "FaxToNumber:5[G3,CHUUKEI/5/1,2,3,4,5,6,7,8,9,1,2,3,4,5,6,7,8,9,1,2,3/TRUE]", false},
      {"short on card 2", {{826, 2}}, "FaxToShortNumber:12*", true},
      {"short on card 2 out of range", {{826, 2}}, "FaxToShortNumber:99*", false},
      {"short on card 2, wide", {{826, 2}, {785, 1}}, "FaxToShortNumber:99*", true},
      {"short on card 1", {{826, 1}}, "FaxToShortNumber:2000", true},
      {"short on card 1 out of range", {{826, 1}}, "FaxToShortNumber:2001", false},
      {"short without a card", {{826, kAbsent}}, "FaxToShortNumber:anything", true},
      {"a name", {}, "FaxToName:" + std::string(40, 'n'), true},
      {"a name too long", {}, "FaxToName:" + std::string(41, 'n'), false},
  }, {.prepare = [](size_t) { SetInt(257, 21030); }});
}

TEST_F(QT5270LKFaxTest, BookWeightOnCardOne) {
  // Five short-dial records of 100 each before the dialled ones.
  const std::vector<BookRecord> weighty(5, {fax_record::kShortDial, "12**"});
  RunDestinationCases(std::vector<DestinationCase>{
      {"FaxToNumber:1[G3]", {}, true, {}, {}, {}, weighty, 5 + 99},
      {"FaxToNumber:1[G3]", {}, false, {}, {}, {}, weighty, 5 + 100},
  });
}

TEST_F(QT5270LKFaxTest, TracesMaskBoxCodesAndSubAddressPasswords) {
  QT5270LKFaxItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:\"12<34/5678>[G3,SHINTEN/7/4321]\""), 1);
  std::string all;
  for (const std::string& t : s.sink.Texts()) all += t + "\n";
  for (const char* secret : {"5678", "4321"}) EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

TEST_F(QT5270LKFaxTest, Rules) {
  AddUserPaper(1, 2100, 2970);
  AddUserPaper(2, 800, 1000);
  RunRules({
      {"Copies:1", {{8, 270}, {262, 267}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 262}, {262, 267}}, ""},
      {"Copies:1", {{8, 263}, {262, 267}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{555, 2000}, {556, 1000}}, "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {"Copies:1", {{295, 4}, {339, 1}}, "NUPtoFORM"},
      {"Copies:1", {{267, 4}, {7, 1}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Copies:1", {{267, 4}, {7, 2}}, ""},
      {"Copies:1", {{267, 1}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME"},
  });
}

TEST_F(QT5270LKFaxTest, DeviceOptions) {
  RunOptionCases({
      {"group 0 takes B4 away", {{804, 0}, {8, 12}, {262, 88}}, 1, {{8, 9}, {262, 267}}},
      {"group 2 keeps JENVCHOU3YOU", {{804, 2}, {8, 269}}, 1, {{8, 269}}},
      {"8K/16K kind 1", {{804, 2}, {806, 1}, {8, 258}}, 1, {{8, 9}}},
      {"owner by name without the name", {{1068, 0}, {1031, 7}}, 0, {}, "JobOwnerName"},
      {"job-end mail without an address", {{1050, 1}}, 0, {}, "JOBENDREPORTtoJOBREPORTMAILADDRESS"},
  });
}

TEST_F(QT5270LKFaxTest, G4DestinationsLeaveWithoutTheKit) {
  QT5270LKFaxItems();
  Given({{784, 1}, {826, 2}});
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  for (const char* s : {"FaxToNumber:1[G3]", "FaxToNumber:2[G4]", "FaxToNumber:3[G3]"})
    ASSERT_EQ(qvPAPI_SetEX(h, s), 1) << s;
  ASSERT_EQ(Working(380), 3);
  CAttrConverter* purge = ConverterNamed(h->object->deviceConverters, "DEVAC_G4FAX");
  ASSERT_NE(purge, nullptr);
  CAttrSet noKit(true);
  noKit.Add(784, std::make_unique<CAttrIntValue>(0));
  EXPECT_EQ(purge->Convert(0, nullptr, &noKit), 1);
  EXPECT_EQ(Working(380), 2);
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(1), fax_record::kNumber), "3");
}

TEST_F(QT5270LKFaxTest, StatusAndDeviceRecords) {
  QT5270LKFaxItems();
  Given({{295, 9}, {264, 5}, {4111, 1}, {506, 1}, {784, 1}, {1081, 0}, {1044, 2}, {1031, 7}, {775, 1}});
  ASSERT_NE(Open(), nullptr);
  PrintStatus s{};
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(Word(&s, 16), 22);
  EXPECT_EQ(Word(&s, 18), 22);
  EXPECT_EQ(Word(&s, 1048), 2);
  EXPECT_EQ(Word(&s, 1050), 1);
  for (size_t at : {1074u, 98u, 94u, 68u}) EXPECT_EQ(Word(&s, at), 0) << at;
  Close();
  DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->sHardDisk, 1);
  EXPECT_EQ(info->sFaxLineExtentionKit, 2);
  EXPECT_EQ(info->sFaxCardType, 3);
  EXPECT_EQ(info->sFaxExtMemory, 2);
  EXPECT_EQ(info->sDuplexUnit, 0);
  EXPECT_EQ(info->sDuplex, 0);
  EXPECT_EQ(info->sFaxG4Kit, 1);
  EXPECT_EQ(info->sFaxSendPopUp, 2);
  EXPECT_EQ(info->sFaxPrintReport, 3);
  EXPECT_EQ(info->sJobOwner, 8);
  qvPAPI_DestroyDevice(info);
}

// The device record reads the stored texts after the account and owner items, before the fax options.
TEST_F(QT5270LKFaxTest, DeviceRecordReadsInOrder) {
  QT5270LKFaxItems();
  RunDeviceReadOrder("CQvDdmQT5270LKFAX::GetDeviceInfo()", {1031, 1082, 1070, 1086, 1081, 1116});
}

TEST_F(QT5270LKFaxTest, DeviceRecordWrites) {
  RunDeviceCases(
      {
          {"card type 2: the fax unit", [](DeviceInfo& d) { d.sFaxCardType = 2; }, 1,
           {{826, 1}, {797, 1}, {1310, 67536}, {1046, 0}, {1048, 0}, {1049, 0}}},
          {"card type 1: no fax unit written", [](DeviceInfo& d) { d.sFaxCardType = 1; }, 1, {{826, 0}, {797, 5}}},
          {"a mail address over its limit first",
           [](DeviceInfo& d) {
             std::memset(d.text550, 'm', sizeof d.text550);
             std::memset(d.jobOwnerName, 'o', 8);
           },
           0, {{1310, 0}}, {{1025, ""}}},
          {"the header print setting always", [](DeviceInfo& d) { d.sHeaderPrintSetting = 1; }, 1, {{1042, 1}}},
          {"the user name is not written", [](DeviceInfo& d) { std::memset(d.text774, 'u', 8); }, 1, {},
           {{1033, ""}}},
      },
      [] { Given({{797, 5}, {1046, 5}, {1048, 5}, {1049, 5}}); },
      [](DeviceInfo& d) {
        std::memset(d.jobOwnerName, 0, sizeof d.jobOwnerName);
        std::memset(d.text550, 0, sizeof d.text550);
        std::memset(d.text774, 0, sizeof d.text774);
      });
}

TEST_F(QT5270LKFaxTest, UserPaperLimits) {
  RunUserForms(
      {{20, 4320, 2970, 1, true}, {20, 4321, 2970, 1, false}, {5, 1701, 1169, 2, true}, {21, 2970, 2100, 1, false}});
}

}  // namespace

namespace {

// The G4 kit (784) is read only at a "G4" mode word, with the card type; the extended memory (785) only at a
// card-2 short number's range that it widens.
TEST_F(QT5270LKFaxTest, OptionsReadWhereTheValueUsesThem) {
  QT5270LKFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  RunFaxOptionReads(*h->object, ModeWordFaxOptionRows({
      {"AC_FaxToShortNumber", 1154, "50*", 2, 1, false, true},
      {"AC_FaxToShortNumber", 1154, "***", 2, 1, false, false},
      {"AC_FaxToShortNumber", 1154, "12", 1, 1, false, false},
  }));
}

}  // namespace

namespace {

// A user paper's shorter edge is its width and the longer its length, however its two sizes are stored.
TEST_F(QT5270LKFaxTest, MarginsTakeAUserPaperShorterEdgeAsItsWidth) {
  Use9xFamily();
  QT5270LKFaxItems();
  Given({{1317, 1480}, {1327, 1000}, {1318, 1000}, {1328, 1480}});  // paper 7 stored the other way round
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"User7", 0, 500, 0, 500, 1}, {"User7", 500, 0, 500, 0, 0}, {"User7", 250, 250, 250, 250, 1},
      {"User8", 0, 500, 0, 500, 1}, {"User8", 500, 0, 500, 0, 0},
  });
}

}  // namespace

namespace {

// Without a destination count that can be read, the purge leaves the book and the count as they were.
TEST_F(QT5270LKFaxTest, G4PurgeNeedsTheCount) {
  QT5270LKFaxItems();
  const SHORT modes[] = {1, 2, 1};
  GivenFaxBook({{"0", modes[0]}, {"1", modes[1]}, {"2", modes[2]}});
  Given({{380, kAbsent}});
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);  // loads the book
  CAttrConverter* purge = ConverterNamed(h->object->deviceConverters, "DEVAC_G4FAX");
  ASSERT_NE(purge, nullptr);
  CAttrSet noKit(true);
  noKit.Add(784, std::make_unique<CAttrIntValue>(0));
  EXPECT_EQ(purge->Convert(0, nullptr, &noKit), 1);
  EXPECT_EQ(Working(380), -1);
  ASSERT_NE(FaxBookRecord(2), nullptr);
  for (LONG i = 0; i < 3; ++i) {
    EXPECT_EQ(fax_record::GetText(FaxBookRecord(i), fax_record::kNumber), std::to_string(i));
    EXPECT_EQ(fax_record::GetShort(FaxBookRecord(i), fax_record::kMode), modes[i]);
  }
}

}  // namespace
