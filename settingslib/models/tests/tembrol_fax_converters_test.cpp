#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <utility>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/models/tembrol/tembrol2fax.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/tembrol_items.h"

namespace {

using namespace modeltest;

// ---- the address book

// Five group records weighing 100 each.
std::vector<BookRecord> Groups(std::vector<BookRecord> more) {
  std::vector<BookRecord> r(5, BookRecord{fax_record::kShortDial, "01**"});
  r.insert(r.end(), more.begin(), more.end());
  return r;
}

// Each case on a fresh printer with its book, through the shared destination runner: a dialled number on no
// line unless the case names its kind and line.
class FaxLine : public FaxDestinationTest {
 protected:
  // Not committed: without a data version (257) the commit keeps short numbers 1 to 500 only, and with
  // one it drops SIP addresses while SIP fax (827) is not given.
  void RunDestinations(const std::vector<DestinationCase>& cases) {
    RunDestinationCases(cases, {.stored = false, .kind = 0, .line = 0});
  }
};

class TembrolFaxConverters : public FaxLine {
 protected:
  void SetUp() override { Install(catalogue::TembrolFaxDriverName(), "2.7.0.3", TembrolFaxItems); }
};
class TembrolFaxVariantConverters : public FaxLine {
 protected:
  void SetUp() override { Install(catalogue::TembrolFaxDriverName(), "2.7.2.0", TembrolFaxItems); }
};
class Tembrol2FaxConverters : public FaxLine {
 protected:
  void SetUp() override { Install(catalogue::Tembrol2FaxDriverName(), "2.7.0.2", TembrolFaxItems); }
};

TEST_F(TembrolFaxConverters, PaperSizesByPaperSizeGroup) {
  RunSettings({
      {"PaperSize:a4", {{8, 11}}, 1, {{8, 9}}},
      {"PaperSize:A4x", {}, 0},
      {"PaperSize:SRA3", {}, 1, {{8, 261}}},
      {"PaperSize:Monarch", {{804, kAbsent}}, 1, {{8, 37}}},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}}},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:4X6", {{804, 0}}, 1, {{8, 278}}},
      {"PaperSize:8.46X12.4", {{804, 4}}, 1, {{8, 280}}},
      {"PaperSize:4X6", {{804, 2}}, 1, {{8, 278}}},
      {"PaperSize:B4", {{804, kAbsent}}, 0},
      {"PaperSize:4X6", {{804, kAbsent}}, 0},
      {"PaperSize:B4", {{804, 7}}, 0},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:8KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 282}}},
      {"PaperSize:8KAI", {{804, 1}, {806, 0}}, 0},
      {"PaperSize:SameAsPaperSize", {}, 0},
      {"PaperSize:A2", {{262, 9}}, 1, {{8, 66}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:12X18", {}, 1, {{262, 260}}},
      {"OutPaper:Hagaki", {{804, 1}}, 1, {{262, 43}}},
      {"OutPaper:Hagaki", {{804, 2}}, 0},
      {"OutPaper:8KAI", {{804, 2}, {806, 0}}, 1, {{262, 257}}},
  });
}

TEST_F(TembrolFaxConverters, CustomSizesAndPrintSettings) {
  RunSettings({
      {"CustomPaperSizeS:889", {}, 0},
      {"CustomPaperSizeS:890", {{556, 980}}, 1, {{10, 890}, {555, 890}}},
      {"CustomPaperSizeS:2970,CustomPaperSizeL:4320", {}, 1, {{10, 2970}, {555, 2970}, {9, 4320}, {556, 4320}}},
      {"CustomPaperSizeS:2971", {}, 0},
      {"CustomPaperSizeS:1000mm", {{556, 1000}}, 1, {{555, 1000}}},
      {"CustomPaperSizeS: +1000", {{556, 1000}}, 1, {{555, 1000}}},
      {"CustomPaperSizeS:abc", {}, 0},
      {"CustomPaperSizeS:4294968186", {}, 0},  // past 32 bits: refused, not wrapped to 890
      {"CustomPaperSizeL:979", {}, 0},
      {"CustomPaperSizeL:980", {}, 1, {{9, 980}, {556, 980}}},
      {"CustomPaperSizeL:4321", {}, 0},
      {"CustomPaperSizeL:1000", {{9, kAbsent}}, 0},
      {"DashedLineCycle:3", {}, 1, {{4114, 12}}},
      {"DashedLineCycle:6", {}, 0},
      {"PaperMargin:No", {{387, 1}}, 1, {{387, 0}, {4110, 1}}},
      {"PaperMargin:Yes", {}, 1, {{387, 1}, {4110, 1}}},
      {"Res:Auto", {}, 1, {{14, 39322200}, {20, 600}, {21, 600}, {443, 0}}},
      {"Res:200", {}, 1, {{14, 13107400}, {20, 200}, {21, 200}, {443, 2}}},
      {"Res:1200", {}, 0},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
      {"AdjustColorBalance:Yes", {}, 0},
      {"AdjustColorBalance:No", {}, 0},
  });
}

TEST_F(TembrolFaxConverters, JobSettings) {
  RunSettings({
      {"FaxRes:200x200", {}, 1, {{523, 1}}},
      {"FaxRes:600X600", {}, 1, {{523, 3}}},
      {"FaxRes:300X300", {}, 0},
      {"FaxReport:AlwaysReport", {}, 1, {{1044, 2}}},
      {"FaxSendSheet:Yes", {}, 1, {{376, 1}}},
      {"FaxSendSheetType:Address", {}, 1, {{377, 2}}},
      {"FaxAddSelfHeader:Yes", {}, 1, {{1043, 1}}},
      {"FaxSheetLang:English", {}, 1, {{524, 1}}},
      {"FaxNameSuffix:SAMA", {}, 1, {{527, 1}}},
      {"FaxNameSuffix:ONCHU", {}, 1, {{527, 3}}},
      {"FaxAddInfoSuffix:SAMA", {}, 1, {{528, 2}}},
      {"FaxAddInfoSuffix:DONO", {}, 1, {{528, 3}}},
      {"FaxSendStyle:Yes", {{379, 1}}, 1, {{379, 0}}},
      {"FaxSendStyle:No", {}, 1, {{379, 1}}},
      {"FaxOnSendNumber:Yes", {}, 1, {{529, 1}}},
      {"FaxTime:No", {{520, 1}, {521, 5}, {522, 5}}, 1, {{520, 0}, {521, 0}, {522, 0}}},
      {"FaxTime:no", {}, 0},
      {"FaxTime:23:59", {}, 1, {{520, 1}, {521, 23}, {522, 59}}},
      {"FaxTime:7:5", {}, 1, {{520, 1}, {521, 7}, {522, 5}}},
      {"FaxTime:12:", {}, 1, {{520, 1}, {521, 12}, {522, 0}}},
      {"FaxTime:24:00", {}, 0},
      {"FaxTime:12:60", {}, 0},
      {"FaxTime:1230", {}, 0},
  });
}

TEST_F(TembrolFaxConverters, JobTextsByTheirByteLimits) {
  const std::string kana = "\x83\x65";  // one double-byte character
  std::string twenty, twentyOne;
  for (int i = 0; i < 20; ++i) twenty += kana;
  twentyOne = twenty + kana;
  RunSettings({
      {"FaxTitle:" + std::string(40, 't'), {}, 1},
      {"FaxTitle:" + std::string(41, 't'), {}, 0},
      {"FaxTitle:" + twenty, {}, 1},
      {"FaxTitle:" + twentyOne, {}, 0},
      {"FaxComment:" + std::string(670, 'c'), {}, 1},
      {"FaxComment:" + std::string(671, 'c'), {}, 0},
      {"FaxSendFormName:" + std::string(128, 'f'), {}, 1},
      {"FaxSendFormName:" + std::string(129, 'f'), {}, 0},
      {"FaxFromAddInfo:" + std::string(200, 'a'), {}, 1},
      {"FaxFromAddInfo:" + std::string(201, 'a'), {}, 0},
      {"FaxFromTelNum:" + std::string(31, '1'), {}, 0},
      {"FaxFromSipFaxNum:" + std::string(128, 's'), {}, 1},
      {"FaxFromSipFaxNum:" + std::string(129, 's'), {}, 0},
      {"FaxMultiSendName:" + std::string(28, 'm'), {}, 1},
      {"FaxMultiSendName:" + std::string(29, 'm'), {}, 0},
      {"FaxPageCount:1", {}, 1},
      {"FaxPageCount:9999", {}, 1},
      {"FaxPageCount:0", {}, 0},
      {"FaxPageCount:10000", {}, 0},
      {"FaxPageCount:12a", {}, 0},
      {"FaxPageCount:00000", {}, 0},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxPageCount:0001,FaxFromSipFaxNum:sip:fax@example"), 1);
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  EXPECT_EQ(Text(525), "0001");  // leading zeros kept
  EXPECT_EQ(Text(568), "sip:fax@example");
}

// Made for a printer driver, the class takes its paper settings but none of its fax settings.
TEST(TembrolFaxOnAPrinterDriver, RefusesEveryFaxSetting) {
  plat::testing::MachineFixture machine;
  InstallUnregistered<CQvDdmTembrolFAX> model(machine, std::string(catalogue::kFixtel7100Pcl.name), "2.7.0.3",
                                              kKindPrinter, 180, 1273);
  TembrolFaxItems();
  ApiHandle* h = qvPAPI_Create(nullptr, "Model", 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "PaperSize:A4"), 1);
  for (const char* s : {"FaxRes:200X200", "FaxTime:No", "FaxPageCount:1", "FaxTitle:t", "FaxFromSipFaxNum:s",
                        "FaxSendStyle:Yes", "FaxToNumber:123[G3]", "FaxToShortNumber:1", "FaxToName:Bob"})
    EXPECT_EQ(qvPAPI_SetEX(h, s), 0) << s;
  qvPAPI_Destroy(h);
}

TEST_F(Tembrol2FaxConverters, PaperSizesByPaperSizeGroup) {
  RunSettings({
      {"PaperSize:a4", {{8, 11}}, 1, {{8, 9}}},
      {"PaperSize:A3", {{804, kAbsent}}, 1, {{8, 8}}},
      {"PaperSize:B4", {{804, kAbsent}}, 0},
      {"PaperSize:SRA3", {}, 0},
      {"PaperSize:10X11", {{262, 9}}, 1, {{8, 45}}},
      {"PaperSize:JENVKAKU2", {{804, 1}}, 1, {{8, 71}}},
      {"PaperSize:JENVKAKU2", {{804, 2}}, 0},
      {"PaperSize:COM10", {{804, 1}}, 0},
      {"PaperSize:COM10", {{804, 2}}, 1, {{8, 20}}},
      {"PaperSize:Monarch", {{804, 3}}, 1, {{8, 37}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}}},
      {"PaperSize:16KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:12X18", {}, 0},
      {"OutPaper:DL", {{804, 0}}, 1, {{262, 27}}},
      {"CustomPaperSizeL:979", {}, 0},
      {"CustomPaperSizeL:4830", {}, 1, {{9, 4830}, {556, 4830}}},
      {"CustomPaperSizeL:4831", {}, 0},
      {"CustomPaperSizeL:1200mm", {}, 1, {{9, 1200}, {556, 1200}}},
      {"CustomPaperSizeL:mm1200", {}, 0},
      {"CustomPaperSizeS:2970", {{556, 4830}}, 1, {{10, 2970}, {555, 2970}}},
  });
  // A user paper in capitals, in the working set only (no form of that number is registered).
  RunSettings({{"PaperSize:USER12", {}, 1, {{8, 293}}}}, kWorkingOnly);
}


// The paper sizes look their target up, then read the group flags, whatever the word: the paper-size group
// against each of 0 to 4, then the 8K/16K kind against 0.
void ExpectPaperSizeReads(CDrvQvBase& object, const char* groupWord) {
  const std::vector<Item> group2 = {{8, 9}, {262, 9}, {804, 2}, {806, 1}};
  RunConverterReads(object, {
      {"AC_PaperSize", 1041, "Other", group2, 0, {8, 804, 804, 804, 804, 804, 806}},
      {"AC_PaperSize", 1041, "16KAIW", group2, 1, {8, 804, 804, 804, 804, 804, 806, 8, 8}},
      {"AC_PaperSize", 1041, groupWord, group2, 0, {8, 804, 804, 804, 804, 804, 806}},
      {"AC_OutPaperSize", 1002, "Other", group2, 0, {262, 804, 804, 804, 804, 804, 806}},
  });
}
TEST_F(TembrolFaxConverters, PaperSizesReadTheGroupFlagsAfterTheTarget) {
  ASSERT_NE(Open(), nullptr);
  ExpectPaperSizeReads(*h->object, "Hagaki");
  Close();
}
TEST_F(Tembrol2FaxConverters, PaperSizesReadTheGroupFlagsAfterTheTarget) {
  ASSERT_NE(Open(), nullptr);
  ExpectPaperSizeReads(*h->object, "JENVKAKU2");
  Close();
}

// The custom paper edges look both their targets up before they read the value, also for a value they refuse.
void ExpectCustomEdgeReads(CDrvQvBase& object, const char* longEdge) {
  const std::vector<Item> edges = {{9, 2970}, {556, 2970}, {10, 2100}, {555, 2100}};
  RunConverterReads(object, {
      {"AC_CsutomPaperSizeL", 1383, "979", edges, 0, {9, 556}},
      {"AC_CsutomPaperSizeL", 1383, "mm", edges, 0, {9, 556}},
      {"AC_CsutomPaperSizeL", 1383, longEdge, edges, 1, {9, 556, 9, 556, 9, 556}},
      {"AC_CsutomPaperSizeL", 1383, "980", {{9, 2970}, {556, kAbsent}}, 0, {9}},
      {"AC_CsutomPaperSizeS", 1382, "889", edges, 0, {10, 555}},
      {"AC_CsutomPaperSizeS", 1382, "2970", edges, 1, {10, 555, 10, 555, 10, 555}},
  });
}
TEST_F(TembrolFaxConverters, CustomEdgesLookTheirTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  ExpectCustomEdgeReads(*h->object, "4320");
  Close();
}
TEST_F(Tembrol2FaxConverters, CustomEdgesLookTheirTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  ExpectCustomEdgeReads(*h->object, "4830");
  Close();
}

std::string Quoted(const std::string& keyword, const std::string& value) { return keyword + ":\"" + value + "\""; }
std::string Entries(int n) {
  std::string list;
  for (int i = 1; i <= n; ++i) list += (i > 1 ? "," : "") + std::to_string(i);
  return list;
}
const FaxDestination kPlain12345{"12345", "", "", 0, 0, 0, "", 0, 0, ""};
const std::vector<Item> kG4Kit = {{784, 1}};
const std::vector<Item> kNoCard = {{826, 0}};

TEST_F(TembrolFaxConverters, Destinations) {
  using fax_record::kShortDial;
  using fax_record::kSip;
  RunDestinations({
      // The forms of a number.
      {"FaxToNumber:12345[G3]", {}, true, kPlain12345},
      {"FaxToNumber:12345<678/9#>[G3]", {}, true, {"12345", "678", "9#", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:12345</9>[G3]", {}, true, {"12345", "", "9", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:12345<678/>tail[KOKUSAI]x", {}, true, {"12345", "678", "", 1, 0, 0, "", 0, 0, ""}},
      {"FaxToNAISEN:12345[G3]", {}, true, kPlain12345, 0, 1},
      {"FaxToGAISEN:12345[G3]", {}, true, kPlain12345, 0, 2},
      {"FaxToNumber:12345[G4]", kG4Kit, true, {"12345", "", "", 2, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:12345[G4]", {}, false},
      {"FaxToNumber:12345[g3]", {}, false},
      {"FaxToNumber:12345", {}, false},
      {"FaxToNumber:[G3]", {}, false},
      {"FaxToNumber:123[45[G3]", {}, false},
      {"FaxToNumber:" + std::string(100, '1') + "[G3]", {}, true,
       {std::string(100, '1'), "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:" + std::string(101, '1') + "[G3]", {}, false},
      {"FaxToNumber:12345<" + std::string(21, '1') + "/>[G3]", {}, false},
      {"FaxToNumber:12345<1a/>[G3]", {}, false},
      // Without a fax card the three number keywords refuse; short numbers and names still work.
      {"FaxToNumber:12345[G3]", kNoCard, false},
      {"FaxToNAISEN:12345[G3]", kNoCard, false},
      {"FaxToGAISEN:12345[G3]", kNoCard, false},
      {"FaxToShortNumber:1", kNoCard, true, {"1", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
      // Confidential boxes.
      {"FaxToNumber:12345[G3,SHINTEN]", {}, true, kPlain12345},
      {"FaxToNumber:12345[G3,SHINTEN/5/]", {}, true, {"12345", "", "", 0, 1, 5, "", 0, 0, ""}},
      {"FaxToNumber:12345[G3,SHINTEN/5/1234]", {}, true, {"12345", "", "", 0, 1, 5, "1234", 0, 0, ""}},
      {"FaxToNumber:12345[G3,SHINTEN/999]", {}, true, {"12345", "", "", 0, 1, 999, "", 0, 0, ""}},
      {"FaxToNumber:12345[G3,SHINTEN/0]", {}, false},
      {"FaxToNumber:12345[G3,SHINTEN/1000]", {}, false},
      {"FaxToNumber:12345[G3,SHINTEN/]", {}, false},
      {"FaxToNumber:12345[G3,SHINTEN/5/123]", {}, false},
      {"FaxToNumber:12345[G3,SHINTEN/5/12a4]", {}, false},
      {"FaxToNumber:12345[G3,SHINTEN/4294967301]", {}, false},  // past 32 bits, not box 5
      {"FaxToNumber:12345[G3,BOX/5]", {}, false},
      // Relays.
      {Quoted("FaxToNumber", "12345[G3,CHUUKEI/5/01,#3,*/TRUE]"), {}, true,
       {"12345", "", "", 0, 2, 0, "", 5, 1, "01,#3,*"}},
      {Quoted("FaxToNumber", "12345[G3,CHUUKEI/99/" + Entries(20) + "/FALSE]"), {}, true,
       {"12345", "", "", 0, 2, 0, "", 99, 0, Entries(20)}},
      {Quoted("FaxToNumber", "12345[G3,CHUUKEI/5/" + Entries(21) + "/TRUE]"), {}, false},
      {"FaxToNumber:12345[G3,CHUUKEI/5/0/TRUE]", {}, false},
      {"FaxToNumber:12345[G3,CHUUKEI/5/00/TRUE]", {}, false},
      {"FaxToNumber:12345[G3,CHUUKEI/5/123/TRUE]", {}, false},
      {"FaxToNumber:12345[G3,CHUUKEI/5/#0/TRUE]", {}, false},
      {"FaxToNumber:12345[G3,CHUUKEI/5/*1/TRUE]", {}, false},
      {Quoted("FaxToNumber", "12345[G3,CHUUKEI/5/,1/TRUE]"), {}, false},
      {"FaxToNumber:12345[G3,CHUUKEI/5/1/]", {}, false},
      {"FaxToNumber:12345[G3,CHUUKEI/100/1/TRUE]", {}, false},
      {"FaxToNumber:12345[G3,CHUUKEI/5/1]", {}, false},
      // Short numbers and groups.
      {"FaxToShortNumber:2000", {}, true, {"2000", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
      {"FaxToShortNumber:0001", {}, true, {"0001", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
      {"FaxToShortNumber:20**", {}, true, {"20**", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
      {"FaxToShortNumber:000*", {}, true, {"000*", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
      {"FaxToShortNumber:2001", {}, false},
      {"FaxToShortNumber:0", {}, false},
      {"FaxToShortNumber:12*", {}, false},
      {"FaxToShortNumber:*1", {}, false},
      {"FaxToShortNumber:21**", {}, false},
      {"FaxToShortNumber:201*", {}, false},
      {"FaxToShortNumber:", {}, false},
      // The 200th record is the last.
      {"FaxToNumber:12345[G3]", {}, true, kPlain12345, 0, 0, {}, 199},
      {"FaxToNumber:12345[G3]", {}, false, {}, 0, 0, {}, 200},
      {"FaxToShortNumber:1", {}, false, {}, 0, 0, {}, 200},
      // The book's weight may not pass 600: 500 in groups, then the sixth record.
      {"FaxToNumber:12345[G3]", {}, true, kPlain12345, 0, 0, Groups({{kShortDial, "00**"}}), 6},
      {"FaxToShortNumber:1", {}, true, {"1", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial, 0,
       Groups({{kShortDial, "00**"}}), 6},
      {"FaxToShortNumber:00**", {}, false, {}, 0, 0, Groups({{kShortDial, "00**"}}), 6},
      {"FaxToNumber:12345[G3]", {}, false, {}, 0, 0, Groups({{kShortDial, "01**"}}), 6},
      {"FaxToNumber:12345[G3]", {}, false, {}, 0, 0, Groups({{kShortDial, "20**"}}), 6},  // weighs 100 once stored
      {"FaxToNumber:12345[G3]", {}, true, kPlain12345, 0, 0, Groups({{kShortDial, "20*"}, {0, "1"}}), 7},
      // A SIP record is weighed by its text here.
      {"FaxToNumber:12345[G3]", {}, false, {}, 0, 0, Groups({{kSip, "a**b"}}), 6},
      {"FaxToSipNumber:1234[G3]", {}, false},
  });
}

// A name or additional information goes into the record the next destination fills; the count stays.
TEST_F(TembrolFaxConverters, NamesOfTheNextDestination) {
  RunSettings({
      {"FaxToName:" + std::string(40, 'n'), {}, 1, {{380, 0}}},
      {"FaxToName:" + std::string(41, 'n'), {}, 0},
      {"FaxToAddInfo:" + std::string(80, 'a'), {}, 1, {{380, 0}}},
      {"FaxToAddInfo:" + std::string(81, 'a'), {}, 0},
      {"FaxToName:Bob", {{380, 200}}, 0},
      {"FaxToName:Bob", {{826, 0}}, 1},
  });
  StartItems();
  GivenBook(Groups({{fax_record::kShortDial, "01**"}}), 6);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToName:Bob"), 1);  // a full weight still takes a name
  Close();
  StartItems();
  GivenBook(Groups({{fax_record::kShortDial, "01**"}, {0, "1"}}), 7);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToName:Bob"), 0);  // past 600
  Close();

  StartItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToName:Bob,FaxToAddInfo:Sales,FaxToNumber:\"123[G3]\",FaxToNumber:\"456[G3]\","
                            "FaxToName:Ann"),
            1);
  EXPECT_EQ(Working(380), 2);
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kName), "Bob");
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kAddInfo81), "Sales");
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(1), fax_record::kName), "");
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(2), fax_record::kName), "Ann");
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  EXPECT_EQ(Int(380), 2);
  const BYTE* stored = CMemoryItems::items[52994].bytes.data();
  EXPECT_EQ(fax_record::GetText(stored, fax_record::kNumber), "123");
  EXPECT_EQ(fax_record::GetText(stored + fax_record::kSize, fax_record::kNumber), "456");
}

// Traces show destination passwords masked.
TEST_F(TembrolFaxConverters, TracesHoldNoPasswords) {
  StartItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:12345<1/8899>[G3,SHINTEN/5/4321]"), 1);
  EXPECT_EQ(fax_record::GetText(FaxBookRecord(0), fax_record::kMailboxPassword), "4321");
  std::string all;
  for (const std::string& t : s.sink.Texts()) all += t + "\n";
  EXPECT_NE(all.find("12345<1/********>[G3,SHINTEN/5/********]"), std::string::npos) << all;
  for (const char* secret : {"4321", "8899"}) EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

TEST_F(TembrolFaxVariantConverters, SipDestinations) {
  using fax_record::kShortDial;
  using fax_record::kSip;
  const FaxDestination sip1234{"1234", "", "", 0, 0, 0, "", 0, 0, ""};
  RunDestinations({
      {"FaxToSipNumber:1234[G3]", {}, true, sip1234, kSip},
      {"FaxToSipNumber:1234[G3]", {{827, 0}}, false},
      {"FaxToSipNumber:1234[G3]", {{827, 1}}, true, sip1234, kSip},
      {"FaxToSipNumber:1234[G3]", kNoCard, true, sip1234, kSip},
      {"FaxToSipNumber:a[b]c[G3]", {}, true, {"a[b]c", "", "", 0, 0, 0, "", 0, 0, ""}, kSip},
      {"FaxToNumber:a[b]c[G3]", {}, false},
      {"FaxToSipNumber:1234<5/6>[G3,SHINTEN/7/0000]", {}, true, {"1234", "5", "6", 0, 1, 7, "0000", 0, 0, ""}, kSip},
      {"FaxToSipNumber:" + std::string(128, 's') + "[G3]", {}, true,
       {std::string(128, 's'), "", "", 0, 0, 0, "", 0, 0, ""}, kSip},
      {"FaxToSipNumber:" + std::string(129, 's') + "[G3]", {}, false},
      {"FaxToSipNumber:12\x01" "4[G3]", {}, false},
      {"FaxToSipNumber:1234[G4]", {{784, 1}, {826, 2}}, true, {"1234", "", "", 2, 0, 0, "", 0, 0, ""}, kSip},
      {"FaxToSipNumber:1234[G4]", {{784, 1}, {826, 1}}, false},
      {"FaxToSipNumber:1234[G4]", {{784, 1}}, false},
      {"FaxToNumber:1234[G4]", {{784, 1}, {826, 1}}, true, {"1234", "", "", 2, 0, 0, "", 0, 0, ""}},
      {"FaxToSipNumber:1234[G3]", {}, true, sip1234, kSip, 0, {}, 199},
      {"FaxToSipNumber:1234[G3]", {}, false, {}, 0, 0, {}, 200},
      // SIP records weigh as dialled numbers here.
      {"FaxToNumber:12345[G3]", {}, true, kPlain12345, 0, 0, Groups({{kSip, "a**b"}}), 6},
      {"FaxToShortNumber:1", {}, true, {"1", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial, 0,
       Groups({{kSip, "a**b"}}), 6},
      {"FaxToSipNumber:1234[G3]", {}, false, {}, 0, 0, Groups({{kShortDial, "01**"}}), 6},
  });
}

TEST_F(Tembrol2FaxConverters, Destinations) {
  using fax_record::kShortDial;
  using fax_record::kSip;
  const FaxDestination g4{"1234", "", "", 2, 0, 0, "", 0, 0, ""};
  RunDestinations({
      {"FaxToNumber:1234[G4]", {{784, 1}, {826, 1}}, false},
      {"FaxToNAISEN:1234[G4]", {{784, 1}, {826, 2}}, true, g4, 0, 1},
      {"FaxToSipNumber:1234[G4]", {{784, 1}, {826, 2}}, true, g4, kSip},
      {"FaxToNumber:1234[G3]", kNoCard, false},
      {"FaxToShortNumber:20**", kNoCard, true, {"20**", "", "", 0, 0, 0, "", 0, 0, ""}, kShortDial},
      {"FaxToSipNumber:1234[G3]", kNoCard, true, {"1234", "", "", 0, 0, 0, "", 0, 0, ""}, kSip},
      {"FaxToSipNumber:a[1][G3]", {{827, kAbsent}}, true, {"a[1]", "", "", 0, 0, 0, "", 0, 0, ""}, kSip},
      {"FaxToNumber:12345[G3]", {}, true, kPlain12345, 0, 0, Groups({{kSip, "a*"}}), 6},
      {"FaxToSipNumber:1234[G3]", {}, true, {"1234", "", "", 0, 0, 0, "", 0, 0, ""}, kSip, 0, {}, 199},
      {"FaxToSipNumber:1234[G3]", {}, false, {}, 0, 0, {}, 200},
  });
}

}  // namespace

namespace {

// A short number notes the G4 kit after the count, as the destination texts do, whatever the value; the fax
// card is not asked. A taken number writes the count (read twice more).
void ExpectShortNumbersNoteTheG4Kit(CDrvQvBase& object) {
  const std::vector<Item> items{{380, 0}, {784, 1}, {826, 1}, {785, 1}};
  RunConverterReads(object, {
      {"AC_FaxToShortNumber", 1154, "1", items, 1, {380, 784, 380, 380, 380}},
      {"AC_FaxToShortNumber", 1154, "12**", ItemsWithValues(items, {{784, 0}}), 1, {380, 784, 380, 380, 380}},
      {"AC_FaxToShortNumber", 1154, "x", items, 0, {380, 784, 380}},
  });
}
TEST_F(TembrolFaxConverters, ShortNumbersNoteTheG4Kit) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ExpectShortNumbersNoteTheG4Kit(*h->object);
}
TEST_F(TembrolFaxVariantConverters, ShortNumbersNoteTheG4Kit) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ExpectShortNumbersNoteTheG4Kit(*h->object);
}
TEST_F(Tembrol2FaxConverters, ShortNumbersNoteTheG4Kit) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ExpectShortNumbersNoteTheG4Kit(*h->object);
}

// A name or additional information looks the count up and reads it, and assigns nothing.
void ExpectNamesOnlyReadTheCount(CDrvQvBase& object) {
  const std::vector<Item> items{{380, 0}, {784, 1}, {826, 1}};
  static const std::string tooLong(41, 'n');
  RunConverterReads(object, {
      {"AC_FaxToName", 1017, "Bob", items, 1, {380, 380}},
      {"AC_FaxToAddInfo", 1018, "Sales", ItemsWithValues(items, {{380, 3}}), 1, {380, 380}},
      {"AC_FaxToName", 1017, "", items, 1, {380, 380}},
      {"AC_FaxToName", 1017, tooLong.c_str(), items, 0, {380, 380}},
      {"AC_FaxToAddInfo", 1018, "Sales", ItemsWithValues(items, {{380, 200}}), 0, {380, 380}},
  });
}
TEST_F(TembrolFaxConverters, NamesOnlyReadTheCount) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ExpectNamesOnlyReadTheCount(*h->object);
}
TEST_F(TembrolFaxVariantConverters, NamesOnlyReadTheCount) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ExpectNamesOnlyReadTheCount(*h->object);
}
TEST_F(Tembrol2FaxConverters, NamesOnlyReadTheCount) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ExpectNamesOnlyReadTheCount(*h->object);
}

// The short numbers have no larger ranges: the extended memory (785) is never read.
TEST_F(TembrolFaxConverters, ShortNumbersNeverReadTheExtendedMemory) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ExpectShortNumbersSkipTheExtendedMemory(*h->object, {"1", "12**"}, 1);
}

}  // namespace

namespace {

TEST_F(TembrolFaxVariantConverters, CardTypeReadAtTheG4Word) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ExpectCardTypeReadAtTheG4Word(*h->object, {"AC_FaxToSipNumber"});
}

TEST_F(Tembrol2FaxConverters, CardTypeReadAtTheG4Word) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ExpectCardTypeReadAtTheG4Word(*h->object, {"AC_FaxToNumber", "AC_FaxToSipNumber"});
}
// The 8K/16K correction asks the kind once for its choice.
TEST_F(TembrolFaxConverters, EightKSixteenKAsksTheKindOnce) {
  ASSERT_NE(Open(), nullptr);
  // Kind, and the paper size after.
  RunConverterCallReads(*h->object, {{"option", {806}}},
                        {
                            {"DEVAC_8K16K", 0, nullptr,
                             {.items = {{8, 282}, {262, 9}, {437, 0}, {806, 0}}, .answer = 1, .counts = {1}, .after = {{8, 9}}}},
                            {"DEVAC_8K16K", 0, nullptr,
                             {.items = {{8, 282}, {262, 9}, {437, 0}, {806, 1}}, .answer = 1, .counts = {1}, .after = {{8, 282}}}},
                            {"DEVAC_8K16K", 0, nullptr,
                             {.items = {{8, 282}, {262, 9}, {437, 0}, {806, 2}}, .answer = 1, .counts = {1}, .after = {{8, 282}}}},
                        });
  Close();
}

// The 8K/16K correction takes a lacking paper size away first, in a write of its own; the output size is then
// tested and written on its own; nothing to take away writes nothing.
TEST_F(TembrolFaxConverters, EightKSixteenKWritesThePaperThenTheOutputSize) {
  const std::vector<DWORD> targets = {8, 262}, write = WriteReads(targets);
  ASSERT_NE(Open(), nullptr);
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_8K16K", {{8, 282}, {262, 283}, {437, 0}, {806, 0}}, Joined({{437, 806}, targets, {8}, write, {262}, write}),
       {{8, 9}, {262, 267}, {437, 0}, {806, 0}}},
      {"DEVAC_8K16K", {{8, 258}, {262, 9}, {437, 0}, {806, 1}}, Joined({{437, 806}, targets, {8}, write, {262}}),
       {{8, 9}, {262, 9}, {437, 0}, {806, 1}}},
      {"DEVAC_8K16K", {{8, 9}, {262, 282}, {437, 0}, {806, 0}}, Joined({{437, 806}, targets, {8, 262}, write}),
       {{8, 9}, {262, 267}, {437, 0}, {806, 0}}},
      {"DEVAC_8K16K", {{8, 257}, {262, 258}, {437, 0}, {806, 0}}, Joined({{437, 806}, targets, {8, 262}}),
       {{8, 257}, {262, 258}, {437, 0}, {806, 0}}},
  });
  Close();
}

// The custom edges refuse no value text before they look their targets up, with a set and without one.
TEST_F(TembrolFaxConverters, NoValueTextIsRefusedBeforeAnyRead) {
  ASSERT_NE(Open(), nullptr);
  ExpectNoValueTextReadsNothing(*h->object, {{"AC_CsutomPaperSizeS", 1382}, {"AC_CsutomPaperSizeL", 1383}}, 2000);
  Close();
}

}  // namespace
