/*
 * Sends "Keyword:Word" settings through the printer class chosen for the Talmeq driver names and
 * checks the numbered items they leave behind. Most tests are tables: items are given their start
 * values, the setting is applied, and both the answer and the items afterwards are compared.
 * Others open the printer and question its object directly, about its list of converters, the
 * margins a paper allows, or the order in which a converter reads its items. Those tests set up
 * the items before they open the printer.
 */
#include <set>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/talmeq_drivers.h"
#include "settingslib/models/talmeq/talmeq.h"
#include "settingslib/models/tests/talmeq_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class TalmeqConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::TalmeqDriverName(), "6.3.0.0", TalmeqItems); }
  // User paper n of `longEdge` by `shortEdge` (0.1 mm) as the spooler's form.
  void AddUserForm(int n, LONG longEdge, LONG shortEdge) {
    // An ASSERT that fails in this helper leaves only the helper; the calling test goes on.
    HANDLE p = nullptr;
    // Adding a form needs administrative access to the printer, which opening it without defaults
    // would not request.
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
    // The number is the one in the setting word: n = 5 adds the form behind "User5". The string is
    // a local variable because the form structure takes a writable pointer, and it must live until
    // AddFormW returns.
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // Forms are measured in thousandths of a millimetre, hence the factor 100: 1000 (100 mm)
    // becomes 100000. The long edge goes into cx, and the imageable area covers the whole sheet.
    FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(p);
  }
};

// Both driver names select the class from 6.3.0.0 on, up to the later drivers of the same names.
class TalmeqVersions : public ModelTest {};
// This fixture installs nothing on its own, so the test chooses the driver name and version
// itself.
TEST_F(TalmeqVersions, RegistrationByNameAndVersion) {
  const std::type_index talmeq = typeid(CQvDdmTalmeq);
  RunRegistrationCases(
      {
          {catalogue::TalmeqDriverName(), "6.3.0.0", talmeq, 1002, 1274, kKindPrinter},
          {catalogue::TalmeqDriverName(), "6.3.4.0", talmeq, 1002, 1274},
          {catalogue::TalmeqDriverName(), "6.2.9.9"},
          {catalogue::TalmeqOemDriverName(), "6.3.0.0", talmeq, 1002, 4092, kKindPrinter},
          {catalogue::TalmeqOemDriverName(), "6.3.2.1", talmeq, 1002, 4092},
          {catalogue::TalmeqOemDriverName(), "6.2.0.0"},
      },
      TalmeqItems);
  // A printer of the class ignores attribute 19.
  Install(catalogue::TalmeqOemDriverName(), "6.3.0.0", TalmeqItems);
  TalmeqItems();
  ASSERT_NE(Open(), nullptr);
  // The setting has to succeed first, so that the -1 below is not merely the result of a failed
  // call.
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);
}

// The Tembrol converters the class does not name keep their order ahead of the class's own 31.
TEST_F(TalmeqConverters, MemberListsAfterConstruction) {
  TalmeqItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // A set drops duplicates, so equal sizes prove that no converter name is listed twice.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // A plain base printer is built only to obtain the inherited names in their original order.
  CQvDdmTembrol base(0, "P", "D", kKindPrinter, 1001, 1272, 0x06020200, 46);
  const auto inherited = Names(base.converters);
  // Has to stop the test on a mismatch, because the fixed positions below rest on it: 172 - 31
  // puts the class's own converters at index 141, and own + 23 is index 164.
  ASSERT_EQ(converters.size(), 172u);
  const size_t own = converters.size() - 31;
  std::set<std::string> ownNames(converters.begin() + own, converters.end());
  std::vector<std::string> kept;
  // A converter that the class replaces leaves its inherited place and appears among the last 31.
  // What remains must still be in the base's order.
  for (const std::string& n : inherited)
    if (!ownNames.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + own), kept);
  EXPECT_EQ(converters[own], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[own + 23], "AC_ThinkGreenPrint");
  EXPECT_EQ(converters.back(), "AC_SintenBoxNumber");
}

// The three paper-size converters: standard and user sizes, the long papers as posters, the long output sizes.
TEST_F(TalmeqConverters, PaperSizes) {
  // A poster paper rewrites much of the job: "LongBx4" sets 8 to 310, 262 to 312, 321 to 1 and 296
  // to 260, and resets duplex, covers, sheets and the other listed items. The x3 papers store 259
  // in 296, the x4 ones 260. Going from a poster to "A4" or "A1" puts 321 back to 0 and 296 to
  // 514. If the old size was no poster, as in the first row, both keep their values. "LongA" and
  // "LongB" are not posters and leave them alone too.
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}, {321, 1}, {296, 771}}, 1, {{8, 9}, {327, 8}, {321, 1}, {296, 771}}},
      {"PaperSize:B6", {{327, 12}, {265, 4}}, 1, {{8, 88}, {327, 12}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:JENVCHOU3YOU", {{265, 4}, {388, 26}}, 1, {{8, 269}}},
      {"PaperSize:LongBx4",
       {{16, 2}, {295, 4}, {404, 1}, {405, 1}, {406, 1}, {4116, 1}, {449, 150}, {453, 1}, {382, 2}, {339, 1},
        {267, 5}, {325, 5}, {4106, 3}, {265, 4}, {388, 1}},
       1,
       {{8, 310}, {262, 312}, {321, 1}, {296, 260}, {16, 1}, {295, 1}, {404, 0}, {405, 0}, {406, 0}, {4116, 0},
        {449, 0}, {453, 0}, {382, 0}, {339, 0}, {267, 0}, {325, 0}, {4106, 0}}},
      {"PaperSize:LongAx3", {{265, 4}, {388, 7}}, 1, {{8, 307}, {262, 311}, {321, 1}, {296, 259}}},
      // After a long paper: no user size, and another size ends the poster.
      {"PaperSize:A4", {{8, 308}, {321, 1}, {296, 260}}, 1, {{8, 9}, {327, 8}, {321, 0}, {296, 514}}},
      {"PaperSize:A1", {{8, 309}, {321, 1}, {296, 259}, {262, 9}, {8194, 1}}, 1, {{8, 270}, {321, 0}, {296, 514}}},
      {"PaperSize:LongA",
       {{16, 3}, {295, 2}, {404, 1}, {4116, 2}, {321, 1}, {296, 771}, {262, 311}, {265, 4}, {388, 1}},
       1,
       {{8, 311}, {16, 1}, {295, 1}, {404, 0}, {4116, 0}, {321, 1}, {296, 771}, {262, 311}}},
      {"PaperSize:LongB", {{262, 312}, {265, 4}, {388, 1}}, 1, {{8, 312}}},
      {"OutPaper:LongA", {{265, 4}, {388, 1}}, 1, {{262, 311}}},
      {"OutPaper:A6", {{265, 4}}, 1, {{262, 70}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
  });
  // "User1" is refused after 310, a poster, but accepted after 311, "LongA". User sizes are not
  // numbered in one run: "User1" is 262 and "User20" is 301, not 281. "LongBx3" fails when 4106 is
  // absent, one of the items a poster has to reset.
  RunSettings({{"PaperSize:User20", {}, 1, {{8, 301}}},
               {"PaperSize:User1", {{8, 310}}, 0},
               {"PaperSize:User1", {{8, 311}}, 1, {{8, 262}}},
               {"PaperSize:LongAx5", {}, 0},
               {"PaperSize:A4Cover", {}, 0},
               {"PaperSize:LongBx3", {{4106, kAbsent}}, 0},
               {"OutPaper:A1", {}, 0},
               {"OutPaper:10X11", {}, 0},
               {"OutPaper:User1", {}, 0},
               {"OutPaper:LongAx3", {}, 0}},
              kWorkingOnly);
}

// Trays by the tray module (805), stored jobs by the hard disk (771) or the RAM disk (1429).
TEST_F(TalmeqConverters, WordsByDeviceOption) {
  // "Tray2", "Tray3" and "Tray4" need 805 to be at least 1, 2 and 3, and an absent 805 refuses.
  // The stored values do not follow the tray numbers: 1 to 5 become 1, 3, 2, 257 and 4, and covers
  // and insert sheets use the same ones. For stored jobs one disk is enough: "Delayed" passes with
  // 771 at 0 once 1429 is 1.
  RunSettings({
      {"PaperSource:Tray2", {{805, 0}}, 0},
      {"PaperSource:Tray2", {{805, 1}}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {{805, 1}}, 0},
      {"PaperSource:Tray3", {{805, 2}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 2}}, 0},
      {"PaperSource:Tray4", {{805, 3}}, 1, {{265, 257}}},
      {"PaperSource:Tray4", {{805, kAbsent}}, 0},
      {"PaperSource:msi", {}, 1, {{265, 4}}},
      {"PaperSource:Tray5", {{265, 1}}, 1, {{265, 4}}},
      {"PaperSource:Tray6", {}, 0},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray3", {{805, 3}}, 1, {{407, 2}}},
      {"ReverceCoverTray:Tray4", {{805, 2}}, 0},
      {"InsertSheetTray:Tray2", {{805, 1}}, 1, {{409, 3}}},
      {"SeparatorSheet:Off", {{4116, 1}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray3", {{805, 1}}, 0},
      {"SeparatorSheet:Tray1", {}, 1, {{4116, 1}}},
      {"PrintType:SamplePrint", {{771, 0}, {1429, 0}}, 0},
      {"PrintType:Yes", {{771, 0}, {1429, 0}}, 0},
      {"PrintType:Delayed", {{771, 0}, {1429, 1}, {803, 2}}, 1, {{334, 4}, {336, 0}}},
      {"PrintType:Yes", {{771, 1}, {803, 1}}, 1, {{334, 1}}},
      {"PrintType:No", {{334, 1}, {336, 1}, {771, 1}, {803, 1}}, 1, {{334, 0}, {336, 0}}},
  });
}

// The print mode sets 600 dpi with the automatic resolution; barcodes force it; toner save and eco printing.
TEST_F(TalmeqConverters, QualityAndEcoPrinting) {
  // Item 14 holds the resolution twice, once in each half: 0x0258 is 600, 0x04B0 is 1200 and
  // 0x00C8 is 200. "HighMinute" raises 300 to 600 only while 443 is 0; "HighQuality" with 443 at 1
  // keeps 300. Switching on touches more than switching off: "EcoPrint:Yes" also sets the heavy
  // toner save, but "EcoPrint:No" clears 8224 and leaves 488 and 8197 as they are.
  // "BarcodeMode:No" likewise leaves 330 alone.
  RunSettings({
      {"Res:Auto", {{443, 3}, {20, 300}}, 1, {{443, 0}, {20, 600}, {21, 600}, {14, 0x02580258}}},
      {"Res:1200", {{271, 257}}, 1, {{443, 4}, {20, 1200}, {14, 0x04B004B0}}},
      {"Res:200", {}, 1, {{443, 2}, {20, 200}, {14, 0x00C800C8}}},
      {"PrintMode:HighMinute", {{443, 0}, {20, 300}, {21, 300}}, 1, {{271, 257}, {350, 300}, {20, 600}, {21, 600}}},
      {"PrintMode:HighQuality", {{443, 1}, {20, 300}, {21, 300}}, 1, {{271, 776}, {350, 400}, {20, 300}, {21, 300}}},
      {"GuaranteePrintDocProp:Yes", {{350, 300}}, 1, {{440, 1}, {350, 300}}},
      {"BarcodeMode:Yes",
       {{443, 3}, {330, 1}, {440, 1}, {291, 2}, {484, 1}, {470, 1}, {493, 1}},
       1,
       {{968, 1}, {14, 0x02580258}, {443, 0}, {330, 0}, {440, 0}, {291, 0}, {484, 0}, {470, 0}, {493, 0}}},
      {"BarcodeMode:No", {{968, 1}, {330, 1}}, 1, {{968, 0}, {330, 1}}},
      {"TonerSave:Heavy", {{390, 3}, {293, 1}}, 1, {{488, 1}, {8197, 2}, {390, 0}, {293, 2}, {8201, 0}}},
      {"TonerSave:No", {{488, 1}, {8197, 2}, {390, 3}}, 1, {{488, 0}, {8197, 0}, {390, 3}}},
      {"EcoPrint:Yes", {{388, 0}, {4102, 0}, {390, 3}}, 1,
       {{8224, 1}, {388, 0}, {4102, 0}, {488, 1}, {8197, 2}, {390, 0}, {293, 2}, {8201, 0}}},
      {"EcoPrint:No", {{8224, 1}, {488, 1}, {8197, 2}}, 1, {{8224, 0}, {488, 1}, {8197, 2}}},
      {"GradationEnhance:Yes", {}, 1, {{979, 1}}},
      {"EnableMixsizePrint:Yes", {}, 1, {{498, 1}}},
      {"PaperType:CoatedPaper3Reverce", {}, 1, {{388, 60}}},
      {"PaperType:Unsetup", {{388, 11}}, 1, {{388, 0}}},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"OutBin:MainTray", {{266, 12}}, 1, {{266, 1}}},
      {"OutputSelection:NotSpecified", {{444, 3}, {266, 12}}, 1, {{444, 0}, {266, 1}}},
  });
  // "CreateForm" is the stored job that needs no disk: it passes with 771 and 1429 both at 0 and
  // sets 336 instead of 334.
  RunSettings({{"PrintType:CreateForm", {{771, 0}, {1429, 0}, {336, 0}}, 1, {{334, 0}, {336, 1}}},
               {"PrintMode:Draft", {}, 0},
               {"PaperTypeForAPS:Unsetup", {}, 0},
               {"PaperTypeForAPS:ThickReverce", {}, 0},
               {"PaperType:Thin", {}, 0},
               {"OutBin:FinisherTray", {}, 0},
               {"EnableMixsizePrint:Auto", {}, 0},
               {"TonerSave:Medium", {}, 0}},
              kWorkingOnly);
}

// Names up to 12 bytes, the defaults of the empty value, and the keywords the class refuses.
TEST_F(TalmeqConverters, JobTextsDefaultsAndRefusedKeywords) {
  // Defaults are not simply zeros: 262 returns to 267, the value of "SameAsPaperSize", 4102 to 48,
  // the value of "Anything", and 265 to 7, which none of the tray words above stores.
  RunSettings({
      {"ConfidentialDocumentName:ABCDEFGHIJKL", {}, 1},
      {"ConfidentialDocumentName:ABCDEFGHIJKLM", {}, 0},
      {"ConfidentialDocumentName:", {}, 1},
      {"SetDefault:",
       {{8, 12}, {262, 9}, {265, 1}, {481, 1}, {321, 2}, {404, 1}, {293, 3}, {334, 1}, {4102, 1}, {388, 1},
        {271, 776}, {771, 1}, {803, 1}},
       1,
       {{8, 9}, {262, 267}, {265, 7}, {481, 0}, {321, 0}, {404, 0}, {293, 2}, {334, 0}, {4102, 48}, {388, 0},
        {271, 264}}},
      {"SetDefault:x", {}, 0},
  });
  // These finishing and box keywords are refused even with an ordinary word after them.
  RunSettings({{"OffsetCatch:Yes", {}, 0},
               {"Staple:TopLeft", {}, 0},
               {"Punch:Left", {}, 0},
               {"NumOfPunchHoles:2", {}, 0},
               {"UseSaddleStapler:Yes", {}, 0},
               {"Folding:Yes", {}, 0},
               {"SintenBoxNumber:1", {}, 0}},
              kWorkingOnly);
  // The table above checks only the answer for the name, so the text itself is read back here from
  // a newly opened printer.
  TalmeqItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "ConfidentialDocumentName:ABCDEFGHIJKL"), 1);
  // Starts zeroed and is longer than the 12 characters plus terminator that can come back.
  char name[32] = {};
  EXPECT_TRUE(h->object->GetData(name, sizeof name, 347));
  EXPECT_STREQ(name, "ABCDEFGHIJKL");
}

// Margins by paper name: the paper's width and length; the long output sizes have none.
TEST_F(TalmeqConverters, MarginsByPaperName) {
  TalmeqItems();
  ASSERT_NE(Open(), nullptr);
  // Zero margins would fit on a sheet of any size, so an answer of 0 can only be due to the paper
  // name.
  const LONG none[4] = {0, 0, 0, 0};
  EXPECT_EQ(h->object->GetPaperSizeByName("User5", none), 0);  // no form yet
  // The printer is closed before the form is added and opened again afterwards, so the cases below
  // run on a handle that is younger than the form.
  Close();
  AddUserForm(5, 1000, 900);
  ASSERT_NE(Open(), nullptr);
  // A single margin may be 0 to 500, and each opposite pair must stay below its edge. For "User5",
  // 900 wide and 1000 long, 449 + 450 = 899 passes and 450 + 450 does not; lengthwise 500 + 499
  // passes and 500 + 500 does not. "LongBx4" takes margins here, while "LongA" and "LongB" refuse
  // even zeros.
  RunMarginCases({
      {"A4", {500, 500, 500, 500}, 1},     {"A4", {501, 0, 0, 0}, 0},         {"a4", {0, 0, 0, -1}, 0},
      {"Hagaki", {500, 0, 500, 0}, 0},     {"hagaki", {499, 0, 500, 0}, 1},   {"LongA", {0, 0, 0, 0}, 0},
      {"LongB", {0, 0, 0, 0}, 0},          {"LongBx4", {500, 500, 500, 500}, 1}, {"You3", {490, 0, 489, 0}, 1},
      {"User5", {449, 0, 450, 0}, 1},      {"User5", {450, 0, 450, 0}, 0},    {"User5", {0, 500, 0, 499}, 1},
      {"User5", {0, 500, 0, 500}, 0},
      {"User4", {0, 0, 0, 0}, 0},          {"Letter", {0, 0, 0, 0}, 0},       {"User21", {0, 0, 0, 0}, 0},
  });
}

// The choices look their targets up, then read their conditions once: the paper size whether a long paper is
// set, the print type the disks, the print mode the resolution choice.
TEST_F(TalmeqConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each list is the expected order of reads, targets first. For the paper size, 8 stands there
  // twice: first as a target, then for its old value, which tells whether a poster was set. The
  // print type ends with the two disks and the print mode with 443.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 327, 321, 296, 8}},
      {"AC_PrintType", 1131, {334, 336, 771, 1429}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443}},
  });
  Close();
}

// The tray converters read the tray module once, after their target and before any word: for a word they do not
// know and for a word without a condition as well.
TEST_F(TalmeqConverters, TrayConditionsReadAfterTheTargetsBeforeAnyWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // One tray converter with the item it writes and a word that asks nothing of the tray module.
  struct Row {
    const char* converter;
    LONG keyword;
    // Expected as the first read, ahead of 805.
    DWORD target;
    // "Off" serves for the separator sheet and "Tray1" for the rest. Neither depends on 805, so a
    // read of it cannot come from the word.
    const char* plainWord;
  };
  const Row rows[] = {
      {"AC_PaperSource", 1000, 265, "Tray1"},          {"AC_FrontCoverBin", 1138, 407, "Tray1"},
      {"AC_BackCoverBin", 1139, 408, "Tray1"},         {"AC_InsertSheetInterposerBin", 1140, 409, "Tray1"},
      {"AC_SeparatorSheet", 1395, 4116, "Off"},
  };
  std::vector<ConverterReadsCase> cases;
  for (const Row& r : rows) {
    // With 805 at 3 the tray module permits every tray, so only an unknown word can lead to a
    // refusal.
    const std::vector<Item> items = {{r.target, 0}, {805, 3}};
    // Even an unknown word costs both reads before the answer 0: the target, then 805.
    cases.push_back({r.converter, r.keyword, "ZzNoSuchWord", items, 0, {r.target, 805}});
    // An accepted word starts with the same two reads and then goes back to the target twice; 805
    // is not read again.
    cases.push_back({r.converter, r.keyword, r.plainWord, items, 1, {r.target, 805, r.target, r.target}});
  }
  RunConverterReads(*h->object, cases);
  Close();
}

}  // namespace
