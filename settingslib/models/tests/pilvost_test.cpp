// CQvDdmPilvost4FAX: its registrations, members, settings, rules, margins, user forms and records.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/pilvost_drivers.h"
#include "settingslib/models/pilvost/pilvost.h"
#include "settingslib/models/tests/pilvost_items.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

void SetWord(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
void SetField(DeviceInfo& d, size_t offset, size_t size, const std::string& text) {
  BYTE* at = reinterpret_cast<BYTE*>(&d) + offset;
  std::memset(at, 0, size);
  std::memcpy(at, text.data(), std::min(size, text.size()));
}
void Fill(DeviceInfo& d, size_t offset, size_t size, char c) { std::memset(reinterpret_cast<BYTE*>(&d) + offset, c, size); }

class PilvostTest : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PilvostFaxDriverName(), "2.8.0.1", PilvostItems); }
  // User paper n of the printer, its sides in 0.1 mm.
  void AddUserPaper(int n, LONG width, LONG length) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    FORM_INFO_1W form{0, name.data(), {width * 100, length * 100}, {0, 0, width * 100, length * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

class PilvostRegistrations : public ModelTest {};
TEST_F(PilvostRegistrations, NameAndVersionChooseTheClass) {
  RunRegistrationCases(
      {
          {catalogue::PilvostFaxDriverName(), "2.8.0.1", typeid(CQvDdmPilvost4FAX), 201, 1506, kKindFax},
          {catalogue::PilvostFaxDriverName(), "2.8.0.0"},
          {catalogue::Pilvost2FaxDriverName(), "2.8.2.1", typeid(CQvDdmPilvost4FAX), 201, 1546, kKindFax},
          {catalogue::Pilvost2FaxDriverName(), "2.8.2.0"},
      },
      PilvostItems);
}

// The fax line's members that this class replaces move to the end of their lists.
TEST_F(PilvostTest, MemberLists) {
  PilvostItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmPilvost4FAX>(), nullptr);
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
  EXPECT_EQ(Working(19), -1);  // ignored
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(std::vector<std::string>(converters.end() - 6, converters.end()),
            (std::vector<std::string>{"AC_PaperSize", "AC_OutPaperSize", "AC_Rotate", "AC_CsutomPaperSizeS",
                                      "AC_CsutomPaperSizeL", "AC_ClipCoordinate"}));
  EXPECT_EQ(Names(h->object->rules),
            (std::vector<std::string>{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", "CSR_NUPtoFORM",
                                      "CSR_MARGINSIDEtoPRINTPOSITION", "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION",
                                      "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", "CSR_MARGINSIDEtoNUP_ORIENTATION",
                                      "CSR_FORMDIRECTORY_REGFORMNAME", "CSR_FORMOVERLAYtoUSEFORMNAME"}));
  EXPECT_EQ(Names(h->object->deviceConverters), (std::vector<std::string>{"DEVAC_PaperSizeGroup", "DEVAC_8K16K"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS"}));
}

TEST_F(PilvostTest, Settings) {
  RunSettings({
      {"PaperSize:sra3", {}, 1, {{8, 261}}},
      {"PaperSize:C5", {}, 1, {{8, 28}}},
      {"PaperSize:User20", {{262, 9}}, 1, {{8, 301}}},
      {"PaperSize:A1", {{262, 9}}, 1, {{8, 270}}},
      {"PaperSize:Monarch", {}, 0},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:A3", {}, 1, {{262, 8}}},
      {"OutPaper:JENVCHOU3", {}, 1, {{262, 73}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"Rotate:Portlait", {}, 1, {{437, 2}}},
      {"Rotate:Portland", {}, 0},
      {"ClipCoordinate:No", {{8235, 1}}, 1, {{8235, 0}}},
      {"CustomPaperSizeS:1000", {}, 0},
      {"CustomPaperSizeL:2000", {}, 0},
  });
}

TEST_F(PilvostTest, Rules) {
  AddUserPaper(3, 1000, 1480);  // at the least bounds
  AddUserPaper(4, 999, 1480);   // too narrow
  RunRules({
      {"Copies:1", {{262, 264}}, ""},
      {"Copies:1", {{262, 265}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{262, 266}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{8, 264}, {262, 267}}, ""},
      {"Copies:1", {{8, 265}, {262, 9}}, ""},
      {"Copies:1", {{7, 1}, {295, 2}, {267, 1}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Copies:1", {{7, 1}, {295, 4}, {267, 1}}, ""},
      {"Copies:1", {{7, 2}, {295, 1}, {267, 1}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Copies:1", {{7, 2}, {295, 1}, {267, 4}}, ""},
      {"Copies:1", {{7, 2}, {295, 2}, {267, 0}}, ""},
      // A page count the portrait operation leaves open keeps the page's own orientation.
      {"Copies:1", {{7, 1}, {295, 9}, {267, 4}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Copies:1", {{7, 2}, {295, 9}, {267, 4}}, ""},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME"},
      {"Copies:1", {{336, 1}}, "", {{337, "C:\\forms"}, {338, "Form"}}},
      {"Copies:1", {{339, 1}}, "FORMOVERLAYtoUSEFORMNAME"},
      {"Copies:1", {{339, 1}}, "", {{340, "Form"}}},
      {"Copies:1", {{555, 9000}, {556, 10}}, ""},
  });
}

TEST_F(PilvostTest, PortraitOperationLeavesOtherPageCounts) {
  PilvostItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmPilvost4FAX>();
  ASSERT_NE(model, nullptr);
  RunPortraitFlags({{1, 1, 1}, {1, 16, 1}, {1, 32, 0}, {2, 4, 0}, {2, 8, 1}, {1, 9, 7}, {2, 3, 7}, {kAbsent, 2, 1}},
                   [&](CAttrSet* set, int* flag) {
                     return model->LO_CSR_IS_PAPER_IN_PORTRAIT(set, nullptr, flag, 0, 0);
                   });
}

TEST_F(PilvostTest, MarginsAndUserForms) {
  PilvostItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"Hagaki", {0, 0, 0, 0}, 1},   {"Hagaki", {0, 740, 0, 0}, 0},      {"A6", {500, 0, 550, 0}, 0},
      {"A6", {500, 0, 500, 0}, 1},   {"SRA3", {0, 0, 0, 0}, 1},          {"UserSetting", {0, 0, 0, 0}, 0},
      {"Monarch", {0, 0, 0, 0}, 0},  {"User1", {0, 0, 0, 0}, 0},
  });
  Close();
  RunUserForms({
      {3, 4880, 3300, 1, true},  {3, 4880, 999, 1, false}, {3, 4881, 3300, 1, false}, {3, 2000, 2100, 1, false},
      {3, 1921, 1299, 2, true}, {3, 1921, 393, 2, false},
  });
}

TEST_F(PilvostTest, StatusRecord) {
  for (auto [clip, code] : std::vector<std::pair<LONG, SHORT>>{{1, 1}, {0, 2}, {5, 0}}) {
    StartItems();
    Given({{8235, clip}, {555, 1200}, {556, 2000}});
    ASSERT_NE(Open(), nullptr);
    PrintStatus s;
    std::memset(&s, 0x55, sizeof s);
    ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
    EXPECT_EQ(Word(&s, 1182), code) << clip;
    EXPECT_EQ(Word(&s, 1082), 0);
    EXPECT_EQ(Word(&s, 1084), 0);
    Close();
  }
}

TEST_F(PilvostTest, DeviceRecordRead) {
  PilvostItems();
  Given({{826, 1}, {1026, 1}, {806, 1}});
  GivenTexts({{1064, std::string(128, 'b')}, {1065, "second"}, {1117, "one"}, {1119, std::string(70, 'x')},
              {1034, "pw"}, {1052, "pw2"}, {1056, "pw3"}});
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sHardDisk, 1);
  EXPECT_EQ(d->sPaperSizeGroup, 2);
  EXPECT_EQ(Word(d, 944), 0);
  EXPECT_EQ(d->sMetafileSpooling, 1);
  EXPECT_EQ(Word(d, 996), 2);
  EXPECT_EQ(TextAt(d, 2403, 129), std::string(128, 'b'));
  EXPECT_EQ(TextAt(d, 2274, 129), "second");
  EXPECT_EQ(TextAt(d, 2532, 65), "one");
  EXPECT_EQ(TextAt(d, 2662, 65), std::string(64, 'x'));
  const BYTE* r = reinterpret_cast<const BYTE*>(d);
  EXPECT_TRUE(std::all_of(r + 1746, r + 1759, [](BYTE b) { return b == 0; }));
  EXPECT_TRUE(std::all_of(r + 715, r + 763, [](BYTE b) { return b == 0; }));
  qvPAPI_DestroyDevice(d);
}

// The device record reads the spooling choice, then the texts, then the fax card.
TEST_F(PilvostTest, DeviceRecordReadsInOrder) {
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  DeviceInfo d{};
  ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
  const std::vector<unsigned> own = Only(ItemReads(s.sink.Texts()), {1026, 1064, 1065, 1117, 1118, 1119, 826});
  ASSERT_GE(own.size(), 7u);
  EXPECT_EQ(std::vector<unsigned>(own.end() - 7, own.end()),
            (std::vector<unsigned>{1026, 1064, 1065, 1117, 1118, 1119, 826}));
  Close();
}

TEST_F(PilvostTest, DeviceRecordApplied) {
  RunDeviceCases({
      {"password length 12", [](DeviceInfo& d) { SetWord(d, 958, 12); }, 1, {{811, 12}, {1310, 0x107D0}}},
      {"password length 13 has no row", [](DeviceInfo& d) { SetWord(d, 958, 13); }, 1, {{811, 3}}, {}, {{811, 3}}},
      {"job owner 8", [](DeviceInfo& d) { d.sJobOwner = 8; SetField(d, 416, 36, "Owner"); }, 1, {{1031, 7}},
       {{1025, "Owner"}}},
      {"job owner 1 has no row", [](DeviceInfo& d) { d.sJobOwner = 1; }, 1, {{1031, 0}}},
      {"a job owner name of 32", [](DeviceInfo& d) { SetField(d, 416, 36, std::string(32, 'n')); }, 1, {},
       {{1025, std::string(32, 'n')}}},
      {"a job owner name of 33", [](DeviceInfo& d) { SetField(d, 416, 36, std::string(33, 'n')); SetWord(d, 958, 5); },
       0, {{811, 3}, {1310, 0}}, {{1025, ""}}},
      {"a later text of 65 bytes without its zero", [](DeviceInfo& d) { Fill(d, 2597, 65, 't'); }, 0, {},
       {{1118, ""}}},
      {"a later text of 64", [](DeviceInfo& d) { SetField(d, 2597, 65, std::string(64, 't')); }, 1, {},
       {{1118, std::string(64, 't')}}},
      {"a third password of 12", [](DeviceInfo& d) { SetField(d, 1428, 14, "123456789012"); }, 1, {},
       {{36870, "123456789012"}}},
      {"a third password of 13", [](DeviceInfo& d) { SetField(d, 1428, 14, "1234567890123"); }, 0, {},
       {{36870, ""}}},
      {"a first password of 128", [](DeviceInfo& d) { SetField(d, 2016, 129, std::string(128, 'p')); }, 1, {},
       {{36867, std::string(128, 'p')}}},
      {"a first password without its zero", [](DeviceInfo& d) { Fill(d, 2016, 129, 'p'); }, 0, {}, {{36867, "old"}}},
      {"only the first group's second text",
       [](DeviceInfo& d) { SetField(d, 2016, 129, ""); SetField(d, 2274, 129, "second"); }, 1, {},
       {{1065, "second"}, {36867, "old"}}},
      {"fax card 2", [](DeviceInfo& d) { SetWord(d, 996, 2); }, 1, {{797, 1}, {826, 1}, {572, 1}}},
      {"fax card 1", [](DeviceInfo& d) { SetWord(d, 996, 1); }, 1, {{797, 5}, {826, 0}}, {}, {{797, 5}}},
      {"no line kit", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 2; }, 1, {{1046, 0}, {1048, 0}, {1049, 0}, {783, 0}},
       {}, {{1046, 4}, {1048, 4}, {1049, 4}}},
      {"the line kit", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1; }, 1, {{1046, 4}, {783, 1}}, {},
       {{1046, 4}, {1048, 4}, {1049, 4}}},
  }, [] { GivenTexts({{36867, "old", kDdmClassWriteOnlyText}}); Given({{811, 3}}); });
  // Both texts of the first group empty clear its items.
  PilvostItems();
  GivenTexts({{36867, "pw", kDdmClassWriteOnlyText}, {1065, "was"}, {1052, "old"}});
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              SetField(d, 2016, 129, "");
              SetField(d, 2274, 129, "");
            }),
            1);
  EXPECT_EQ(Text(36867), "");
  EXPECT_EQ(Text(1065), "");
  EXPECT_EQ(Text(1052), "");
}

}  // namespace
