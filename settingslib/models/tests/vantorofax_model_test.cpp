// The Vantoro fax classes: registrations by name and version, member lists, and the paper, print and fax job
// settings of each class.
#include <algorithm>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/vantorofax_items.h"

namespace {

using namespace modeltest;

class VantoroFaxRegistrations : public ModelTest {};
TEST_F(VantoroFaxRegistrations, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  struct Line {
    std::string (*name)(int);
    const char *least, *below;
    std::type_index made;
    LONG typeDetail, firstModelId;
  } lines[] = {
      {catalogue::VantoroFaxDriverName, "2.7.0.0", "2.6.255.255", typeid(CQvDdmVantoroFAX), 181, 1293},
      {catalogue::Vantoro2FaxDriverName, "2.7.0.7", "2.7.0.6", typeid(CQvDdmVantoro2FAX), 189, 1389},
      {catalogue::Vantoro2FaxVariant1DriverName, "2.8.0.8", "2.8.0.7", typeid(CQvDdmVantoro2FAXVariant1), 191, 1426},
      {catalogue::Vantoro2FaxVariant2DriverName, "2.8.0.2", "2.8.0.1", typeid(CQvDdmVantoro2FAXVariant2), 198, 1490},
  };
  for (const Line& l : lines) {
    for (int n = 0; n < catalogue::kVantoroFaxModelCount; ++n)
      cases.push_back({l.name(n), l.least, l.made, l.typeDetail, l.firstModelId + n, kKindFax});
    cases.push_back({l.name(5), "3.0.0.0", l.made, l.typeDetail, l.firstModelId + 5, kKindFax});
    cases.push_back({l.name(0), l.below});
  }
  RunRegistrationCases(cases, VantoroFaxItems);
}

// The members a class replaces move to the end of their lists, after the inherited ones it keeps.
TEST_F(VantoroFaxTest, MemberLists) {
  const std::vector<std::string> fax = {
      "AC_DashedLineCycle",    "AC_PaperMargin",        "AC_Res",              "AC_TTBitmap",
      "AC_AdjustColorBalance", "AC_PaperSize",          "AC_OutPaperSize",     "AC_CsutomPaperSizeS",
      "AC_CsutomPaperSizeL",   "AC_FaxToNAISEN",        "AC_FaxToGAISEN",      "AC_FaxToNumber",
      "AC_FaxToShortNumber",   "AC_FaxToSipNumber",     "AC_FaxToName",        "AC_FaxToAddInfo",
      "AC_FaxRes",             "AC_FaxReport",          "AC_FaxTime",          "AC_FaxSendSheet",
      "AC_FaxSendSheetType",   "AC_FaxSendFormName",    "AC_FaxAddSelfHeader", "AC_FaxSheetLang",
      "AC_FaxAddInfoSuffix",   "AC_FaxNameSuffix",      "AC_FaxTitle",         "AC_FaxComment",
      "AC_FaxPageCount",       "AC_FaxSendEntryName",   "AC_FaxFromName",      "AC_FaxFromAddInfo",
      "AC_FaxFromTelNum",      "AC_FaxFromFaxNum",      "AC_FaxFromSipFaxNum", "AC_FaxSendStyle",
      "AC_FaxMultiSendName",   "AC_FaxOnSendNumber"};
  const std::vector<std::string> rules = {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE",  "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE",
                                          "CSR_NUPtoFORM",                   "CSR_MARGINSIDEtoNUP_ORIENTATION",
                                          "CSR_MARGINSIDEtoPRINTPOSITION",   "CSR_FORMDIRECTORY_REGFORMNAME",
                                          "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION"};
  // What each class adds or moves to the end.
  const std::vector<std::pair<VantoroFaxDriver, std::vector<std::string>>> cases = {
      {VantoroFaxDrivers()[0], {}},
      {VantoroFaxDrivers()[1], {"AC_ClipCoordinate"}},
      {VantoroFaxDrivers()[2], {"AC_ClipCoordinate"}},
      {VantoroFaxDrivers()[3], {"AC_ClipCoordinate", "AC_PaperSize", "AC_OutPaperSize", "AC_Rotate"}},
  };
  for (const auto& [driver, tail] : cases) {
    SCOPED_TRACE(driver.what);
    InstallDriver(driver);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    std::vector<std::string> expected;
    for (const std::string& name : fax)
      if (std::find(tail.begin(), tail.end(), name) == tail.end())
        expected.push_back(name);
    expected.insert(expected.end(), tail.begin(), tail.end());
    auto converters = Names(h->object->converters);
    // The common converters of the base stay before them.
    ASSERT_GE(converters.size(), expected.size());
    std::vector<std::string> last(converters.end() - static_cast<std::ptrdiff_t>(expected.size()), converters.end());
    EXPECT_EQ(last, expected);
    EXPECT_EQ(Names(h->object->rules), rules);
    EXPECT_EQ(Names(h->object->deviceConverters), (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_PaperSizeGroup"}));
    EXPECT_EQ(Names(h->object->deviceRules),
              (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS"}));
    EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
    EXPECT_EQ(Working(19), -1);  // ignored
    Close();
  }
}

// Paper words by class: the value each class writes (0: refused), by the paper-size group (804) and the
// 8K/16K kind (806) where they decide.
TEST_F(VantoroFaxTest, PaperAndPrintWordsByClass) {
  struct Row {
    std::string settings;
    std::vector<Item> given;
    DWORD target;
  };
  // The values of CQvDdmVantoroFAX, CQvDdmVantoro2FAX and its first variant, the second variant.
  const std::vector<ByDriver<Row, LONG>> rows = {
      {{"PaperSize:a4", {}, 8}, {9, 9, 9}},
      {{"PaperSize:A1", {}, 8}, {270, 270, 270}},
      {{"PaperSize:12.6X19.2", {}, 8}, {284, 284, 0}},
      {{"PaperSize:13X19", {}, 8}, {286, 286, 0}},
      {{"PaperSize:COM10", {}, 8}, {0, 0, 0}},
      {{"PaperSize:User20", {}, 8}, {301, 301, 301}},
      {{"PaperSize:B4", {{804, 0}}, 8}, {0, 0, 0}},
      {{"PaperSize:B4", {{804, 1}}, 8}, {12, 12, 12}},
      {{"PaperSize:B4", {{804, 2}}, 8}, {12, 12, 12}},
      {{"PaperSize:B4", {{804, 3}}, 8}, {0, 0, 0}},
      {{"PaperSize:JENVKAKU2", {{804, 1}}, 8}, {71, 71, 0}},
      {{"PaperSize:Hagaki", {{804, 1}}, 8}, {43, 43, 43}},
      {{"PaperSize:Hagaki", {{804, 2}}, 8}, {0, 0, 0}},
      {{"PaperSize:4X6", {{804, 2}}, 8}, {278, 278, 278}},
      {{"PaperSize:4X6", {{804, 1}}, 8}, {0, 0, 0}},
      {{"PaperSize:8.46X12.4", {{804, 4}}, 8}, {280, 280, 280}},
      {{"PaperSize:16KAI", {{804, 2}, {806, 0}}, 8}, {258, 258, 258}},
      {{"PaperSize:16KAI", {{804, 2}, {806, 1}}, 8}, {0, 0, 0}},
      {{"PaperSize:8KAIW", {{804, 2}, {806, 1}}, 8}, {282, 282, 282}},
      {{"PaperSize:8KAIW", {{804, 2}, {806, 0}}, 8}, {0, 0, 0}},
      {{"PaperSize:8KAIW", {{804, 2}, {806, kAbsent}}, 8}, {282, 282, 282}},
      {{"OutPaper:SameAsPaperSize", {{262, 9}}, 262}, {267, 267, 267}},
      {{"OutPaper:A3", {}, 262}, {8, 8, 8}},
      {{"OutPaper:A1", {}, 262}, {0, 0, 0}},
      {{"OutPaper:10X11", {}, 262}, {0, 0, 0}},
      {{"OutPaper:13X18", {}, 262}, {285, 285, 0}},
      {{"OutPaper:JENVKAKU2", {{804, 1}}, 262}, {71, 71, 0}},
      {{"OutPaper:User6", {}, 262}, {287, 287, 287}},
      {{"CustomPaperSizeS:1000", {}, 10}, {1000, 1000, 1000}},
      {{"CustomPaperSizeS:999", {}, 10}, {0, 0, 0}},
      {{"CustomPaperSizeS:3300", {}, 555}, {3300, 3300, 3300}},
      {{"CustomPaperSizeS:3301", {}, 10}, {0, 0, 0}},
      {{"CustomPaperSizeL:1480", {}, 9}, {1480, 1480, 1480}},
      {{"CustomPaperSizeL:1479", {}, 9}, {0, 0, 0}},
      {{"CustomPaperSizeL:4880", {}, 556}, {4880, 4880, 4880}},
      {{"CustomPaperSizeL:4881", {}, 9}, {0, 0, 0}},
      {{"Rotate:portlait", {}, 437}, {2, 2, 2}},
      {{"Rotate:Portland", {}, 437}, {3, 3, 0}},
      {{"ClipCoordinate:yes", {}, 8235}, {0, 1, 1}},
      {{"ClipCoordinate:No", {{8235, 1}}, 8235}, {0, 0, 0}},
      {{"ClipCoordinate:On", {}, 8235}, {0, 0, 0}},
  };
  for (const VantoroFaxDriver& d : VantoroFaxDrivers()) {
    SCOPED_TRACE(d.what);
    InstallDriver(d);
    const size_t column = d.what == std::string("CQvDdmVantoroFAX")            ? 0
                          : d.what == std::string("CQvDdmVantoro2FAXVariant2") ? 2
                                                                                : 1;
    RunSettings(CasesFor(rows, column,
                         [&](const Row& r, LONG value) {
                           // "ClipCoordinate:No" writes 0, which only the classes with the keyword accept.
                           const bool accepted = r.settings == "ClipCoordinate:No" ? column != 0 : value != 0;
                           return accepted ? SettingCase{r.settings, r.given, 1, {{r.target, value}}}
                                           : SettingCase{r.settings, r.given, 0};
                         }),
                kWorkingOnly);
  }
}

// Without a set only the words every group takes are known.
TEST_F(VantoroFaxTest, PaperWordsWithoutASet) {
  for (const VantoroFaxDriver& d : VantoroFaxDrivers()) {
    SCOPED_TRACE(d.what);
    InstallDriver(d);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    CAttrConverter* paper = ConverterNamed(*h->object, "AC_PaperSize");
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ(paper->Convert(1041, "A4", nullptr), 1);
    EXPECT_EQ(paper->Convert(1041, "Hagaki", nullptr), 0);
    EXPECT_EQ(paper->Convert(1041, "B4", nullptr), 0);
    Close();
  }
}

TEST_F(VantoroFaxTest, FaxJobSettings) {
  RunSettings(
      {
          {"FaxRes:600X600", {}, 1, {{523, 3}}},
          {"FaxReport:ReportOnERROR", {}, 1, {{1044, 1}}},
          {"FaxSendSheetType:Address", {}, 1, {{377, 2}}},
          {"FaxSendStyle:Yes", {{379, 1}}, 1, {{379, 0}}},
          {"FaxNameSuffix:ONCHU", {}, 1, {{527, 3}}},
          {"FaxAddInfoSuffix:ONCHU", {}, 1, {{528, 1}}},
          {"FaxOnSendNumber:Yes", {}, 1, {{529, 1}}},
          {"FaxTime:23:59", {}, 1, {{520, 1}, {521, 23}, {522, 59}}},
          {"FaxTime:No", {{520, 1}, {521, 5}}, 1, {{520, 0}, {521, 0}, {522, 0}}},
          {"FaxTime:no", {}, 0},
          {"FaxTime:24:00", {}, 0},
          {"FaxTime:12-30", {}, 0},
          {"FaxPageCount:", {}, 1},
          {"FaxPageCount:9999", {}, 1},
          {"FaxPageCount:10000", {}, 0},
          {"FaxPageCount:12a", {}, 0},
          {"FaxTitle:" + std::string(40, 't'), {}, 1},
          {"FaxTitle:" + std::string(41, 't'), {}, 0},
          {"FaxComment:" + std::string(671, 'c'), {}, 0},
          {"FaxFromSipFaxNum:" + std::string(128, 's'), {}, 1},
          {"FaxFromSipFaxNum:" + std::string(129, 's'), {}, 0},
          {"FaxMultiSendName:" + std::string(29, 'm'), {}, 0},
      },
      kWorkingOnly);
}

// A paper size the new paper-size group lacks becomes A4, an output size "SameAsPaperSize".
TEST_F(VantoroFaxTest, PaperSizeGroupChange) {
  RunOptionCases({
      {"group 0 takes B4 and JENVKAKU2 away", {{804, 0}, {8, 12}, {262, 71}}, 1, {{8, 9}, {262, 267}}},
      {"group 1 takes 4X6 away", {{804, 1}, {8, 278}, {262, 8}}, 1, {{8, 9}, {262, 8}}},
      {"group 2 takes JENVKAKU2 away", {{804, 2}, {8, 71}, {262, 82}}, 1, {{8, 9}, {262, 267}}},
      {"group 2 keeps B4", {{804, 2}, {8, 12}}, 1, {{8, 12}}},
      {"group 5 changes nothing", {{804, 5}, {8, 12}, {262, 278}}, 1, {{8, 12}, {262, 278}}},
  });
}

// The paper sizes look their target up; a group's word then asks the paper-size group, and an 8K/16K size asks
// the 8K/16K kind after the group; the words of every group ask neither.
TEST_F(VantoroFaxTest, PaperSizesAskTheGroupAndTheKindAtTheirWord) {
  const std::vector<Item> group2 = {{8, 0}, {804, 2}, {806, 0}};
  const std::vector<Item> group2W = {{262, 0}, {804, 2}, {806, 1}};
  for (const VantoroFaxDriver& driver : VantoroFaxDrivers()) {
    SCOPED_TRACE(driver.what);
    InstallDriver(driver);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    ExpectRefusedWordReads(*h->object, {
        {"AC_PaperSize", 1041, {8}},
        {"AC_OutPaperSize", 1002, {262}},
    });
    RunConverterReads(*h->object, {
        {"AC_PaperSize", 1041, "A4", group2, 1, {8, 8, 8}},
        {"AC_PaperSize", 1041, "B4", group2, 1, {8, 804, 8, 8}},
        {"AC_PaperSize", 1041, "16KAI", group2, 1, {8, 804, 806, 8, 8}},
        {"AC_PaperSize", 1041, "16KAIW", group2, 0, {8, 804, 806}},
        {"AC_PaperSize", 1041, "8KAI", {{8, 0}, {804, 1}, {806, 0}}, 0, {8, 804}},
        {"AC_PaperSize", 1041, "8KAIW", {{8, 0}, {804, 2}}, 1, {8, 804, 8, 8}},
        {"AC_OutPaperSize", 1002, "SameAsPaperSize", group2W, 1, {262, 262, 262}},
        {"AC_OutPaperSize", 1002, "8KAIW", group2W, 1, {262, 804, 806, 262, 262}},
        {"AC_OutPaperSize", 1002, "16KAI", group2W, 0, {262, 804, 806}},
    });
    Close();
  }
}

}  // namespace
