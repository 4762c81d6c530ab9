#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/orbaldi_drivers.h"
#include "settingslib/models/orbaldi/orbaldi.h"
#include "settingslib/models/tests/orbaldi_items.h"

namespace {

using namespace modeltest;

class OrbaldiModel : public ModelTest {
 protected:
  void SetUp() override { Install(OrbaldiFirstName(), "6.3.0.8", OrbaldiItems); }
};

// The driver's name and version choose the class; each version on a machine of its own.
struct VersionCase {
  int printer;  // 0 to 7
  const char* version;
  bool orbaldi;  // else no printer object
};
class OrbaldiVersions : public ModelTest, public ::testing::WithParamInterface<VersionCase> {};
TEST_P(OrbaldiVersions, PrinterClassFromItsLeastVersion) {
  const VersionCase& c = GetParam();
  Install(catalogue::OrbaldiPLDriverName(c.printer), c.version, OrbaldiItems);
  OrbaldiItems();
  Open();
  if (!c.orbaldi) {
    EXPECT_EQ(h, nullptr);
    return;
  }
  ASSERT_NE(h, nullptr);
  EXPECT_NE(ObjectAs<CQvDdmOrbaldiPL_uKRW>(), nullptr);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 1003);
  EXPECT_EQ(h->object->GetDriverID(), catalogue::kOrbaldiFirstModelId + c.printer);
}
INSTANTIATE_TEST_SUITE_P(Printer, OrbaldiVersions,
                         ::testing::Values(VersionCase{0, "6.3.0.7", false}, VersionCase{0, "6.3.0.8", true},
                                           VersionCase{0, "6.4.0.0", true}, VersionCase{7, "6.2.9.9", false},
                                           VersionCase{7, "6.3.0.8", true}, VersionCase{3, "7.0.0.0", true}),
                         [](const auto& info) {
                           std::string name = "p" + std::to_string(info.param.printer) + "_v" + info.param.version;
                           for (char& ch : name)
                             if (ch == '.') ch = '_';
                           return name;
                         });

TEST_F(OrbaldiModel, MemberListsAfterConstruction) {
  OrbaldiItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> own = {
      "AC_SPL_SetDefault",   "AC_PaperSize",         "AC_OutPaperSize",
      "AC_OutBin",           "AC_PaperSource",       "AC_OffsetCatch",
      "AC_PaperType",        "AC_OHPInsertSeet",     "AC_OHPInsertSheet",
      "AC_OHPInsertSeetType", "AC_OHPInsertSheetType", "AC_OHPInsertSheetBin",
      "AC_BarcodeMode",      "AC_PrintType",         "AC_Staple",
      "AC_Punch",            "AC_PrintMode",         "AC_Res",
      "AC_GuaranteePrintDocProp", "AC_FrontCoverBin", "AC_BackCoverBin",
      "AC_InsertSheetInterposerBin", "AC_OutputSelection", "AC_NumOfPunchHoles",
      "AC_PaperTypeForAPS",  "AC_SeparatorSheet",    "AC_SpecifyOffsetUnit",
      "AC_GradationEnhance", "AC_TrustMarking"};
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 172u);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The inherited converters that no member names keep the Tembrol order and come first.
  CQvDdmTembrol base(0, "P", "D", 100, 1001, 1272, 0x06020200, 46);
  std::vector<std::string> inherited;
  const std::set<std::string> ownNames(own.begin(), own.end());
  for (const std::string& n : Names(base.converters))
    if (!ownNames.count(n)) inherited.push_back(n);
  const size_t kept = converters.size() - own.size();
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + kept), inherited);
  EXPECT_EQ(std::vector<std::string>(converters.begin() + kept, converters.end()), own);
  EXPECT_EQ(Working(19), -1);  // ignored

  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_PaperSizeGroup", "DEVAC_RestrictColorMode", "DEVAC_EXIT2TRAY",
                                      "DEVAC_BookletTray", "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_8K16K",
                                      "DEVAC_OptionHCFSelect", "DEVAC_Finisher", "DEVAC_AFinisher",
                                      "DEVAC_SIDETRAY", "DEVAC_PunchHoleStatusToPunchHole"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_EXIT2toFINISHER"}));
}

TEST_F(OrbaldiModel, MarginsAgainstThePaper) {
  struct Case {
    const char* paper;
    LONG left, top, right, bottom;
    int result;
  } cases[] = {
      {"a4", 50, 50, 50, 50, 1},          {"A4", 501, 0, 0, 0, 0},          {"A4", 0, 0, 0, -1, 0},
      {"A4", 500, 500, 500, 500, 1},      {"Hagaki", 500, 0, 500, 0, 0},    {"Hagaki", 500, 0, 499, 0, 1},
      {"Monarch", 490, 0, 494, 0, 0},     {"Monarch", 490, 0, 493, 0, 1},   {"SRA3", 10, 10, 10, 10, 1},
      {"12x18", 0, 0, 0, 0, 1},           {"JENVCHOU3YOU", 0, 0, 0, 0, 0},  {"", 0, 0, 0, 0, 0},
      {"8KAIW", 0, 500, 0, 500, 1},       {"User3", 0, 0, 0, 0, 0},
  };
  OrbaldiItems();
  ASSERT_NE(Open(), nullptr);
  for (const Case& c : cases) {
    const LONG margins[4] = {c.left, c.top, c.right, c.bottom};
    EXPECT_EQ(h->object->GetPaperSizeByName(c.paper, margins), c.result) << c.paper << " " << c.left;
  }
}

TEST_F(OrbaldiModel, MarginsAgainstAStoredUserPaper) {
  OrbaldiItems();
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
  std::u16string name = u"ユーザー定義3";
  FORM_INFO_1W form{0, name.data(), {1000 * 100, 1500 * 100}, {0, 0, 1000 * 100, 1500 * 100}};
  ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(printer);
  ASSERT_NE(Open(), nullptr);
  const LONG fits[4] = {100, 100, 100, 100}, wide[4] = {500, 0, 500, 0};
  EXPECT_EQ(h->object->GetPaperSizeByName("user3", fits), 1);
  EXPECT_EQ(h->object->GetPaperSizeByName("User3", wide), 0);
  EXPECT_EQ(h->object->GetPaperSizeByName("User4", fits), 0);  // no form of that number
}

}  // namespace
