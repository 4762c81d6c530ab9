// CQvDdmMuskel_31: registrations, member lists, setting converters by group, paper margins, user forms and the
// job owner.
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/muskel_drivers.h"
#include "settingslib/models/muskel/muskel.h"
#include "settingslib/models/tests/muskel_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Runs setting texts through the converters of a Muskel printer and checks both the values they
// store and the order in which they read the driver items. A RunSettings row gives the text, the
// items changed beforehand, the result (1 taken, 0 refused) and the items expected afterwards.
// Items such as 794, 804, 805 and 807 describe the equipment, and words that depend on it are
// refused without it. The read-order tests open the printer and list item ids in turn: for a word
// that is taken, its targets, the conditions it asks, then its targets again as they are written.
class MuskelConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::MuskelDriverName(), "2.5.34.3", MuskelItems); }
};

TEST_F(MuskelConverters, Registrations) {
  const std::type_index made = typeid(CQvDdmMuskel_31);
  RunRegistrationCases(
      {
          {catalogue::MuskelDriverName(), "2.5.34.3", made, 129, 1083, 100},
          {catalogue::MuskelDriverName(), "2.5.34.2"},
          {catalogue::MuskelOemDriverName(), "1.0.0.8", made, 129, 4063, 100},
          {catalogue::MuskelOemDriverName(), "1.0.0.7"},
      },
      MuskelItems);
}

TEST_F(MuskelConverters, MemberLists) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> converters = Names(h->object->converters);
  // The 121 inherited converters come first and the model's own 35 follow, so AC_SPL_SetDefault at
  // index 121 is the first of its own.
  ASSERT_EQ(converters.size(), 121u + 35u);
  EXPECT_EQ(converters[121], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[121 + 4], "AC_Duplex");
  EXPECT_EQ(converters.back(), "AC_TrustMarking");
  const std::vector<std::string> rules = Names(h->object->rules);
  // The rules are pinned at both ends and at several places between, so one inserted or moved in
  // the list shifts an index below.
  ASSERT_EQ(rules.size(), 108u);
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[12], "CSR_NUPtoPAGECOMPOSETYPE");
  EXPECT_EQ(rules[26], "CSR_PAGECOMPOSETYPEtoMARGINSIDE");
  EXPECT_EQ(rules[57], "CSR_PUNCH_MIXSIZEtoPAPERSIZE");
  EXPECT_EQ(rules[58], "CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT");
  EXPECT_EQ(rules[79], "CSR_PAPERTYPEtoOHPINSERTSHEET");
  EXPECT_EQ(rules.back(), "CSR_OFFSETTRAYtoOFFSETOUT");
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  // The setting above was taken, yet item 19 must still give -1.
  EXPECT_EQ(Working(19), -1);  // ignored
}

TEST_F(MuskelConverters, PaperByGroup) {
  // The size group in 804 decides which papers exist: "B4" is taken at 1 and 2, "Hagaki" at 1 but
  // not at 2, "4X6" at 2 and 4 but not at 1. PaperSize writes 327 as well for sizes such as A3
  // (9), while A5 leaves it as it was. OutPaper leaves 327 alone, and it refuses A2, which
  // PaperSize takes.
  RunSettings({
      {"PaperSize:A3", {}, 1, {{8, 8}, {327, 9}}},
      {"PaperSize:B5", {}, 1, {{8, 13}, {327, 12}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:A5", {{327, 13}}, 1, {{8, 11}, {327, 13}}},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {}, 0},
      {"PaperSize:B4", {{804, 3}}, 0},
      {"PaperSize:B4", {{804, kAbsent}}, 0},
      {"PaperSize:4X6", {{804, 4}}, 1, {{8, 278}}},
      {"PaperSize:4X6", {{804, 2}}, 1, {{8, 278}}},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 2}}, 0},
      {"PaperSize:8KAI", {{804, 2}}, 1, {{8, 257}}},
      {"PaperSize:8X10", {}, 1, {{8, 259}}},
      {"PaperSize:user20", {}, 1, {{8, 301}}},
      {"PaperSize:A2", {}, 1, {{8, 66}}},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:A3", {{327, 13}}, 1, {{262, 8}, {327, 13}}},
      {"OutPaper:JENVCHOU3", {{804, 1}}, 1, {{262, 73}}},
      {"OutPaper:JENVCHOU3", {}, 0},
      {"OutPaper:5.5X8.5", {{804, 3}}, 1, {{262, 6}}},
  }, kWorkingOnly);
}

TEST_F(MuskelConverters, TraysAndOutput) {
  // Tray codes do not follow the tray numbers: "Tray2" is 3 and "Tray3" is 2. With 805 at 2
  // "Tray3" and "Tray4" exist, with 3 the large trays. "MainTray" is 1, or 23 with the finisher
  // (807 at 3). With the finisher, "NotSpecified" picks the bin by the job: a staple gives 12; 320
  // at 11 gives 21 with the booklet tray (794) and 12 without it. 4097 at 4 leads to 21 even with
  // an ordinary staple set, and so does 496 at 1 with 321 at 2.
  RunSettings({
      {"PaperSource:Tray2", {}, 0},
      {"PaperSource:Tray2", {{805, 3}}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {{805, 2}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 2}}, 1, {{265, 257}}},
      {"PaperSource:Tray3", {{805, 3}}, 0},
      {"PaperSource:Tray3Large", {{805, 3}}, 1, {{265, 261}}},
      {"PaperSource:Tray4Large", {{805, 2}}, 0},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"OHPInsertSheetBin:Tray4Large", {{805, 3}}, 1, {{389, 262}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray3", {{805, 2}}, 1, {{407, 2}}},
      {"ReverceCoverTray:Tray5", {}, 1, {{408, 4}}},
      {"InsertSheetTray:Tray2", {{805, 1}}, 1, {{409, 3}}},
      {"Duplex:None", {{16, 2}}, 1, {{16, 1}}},
      {"Duplex:LongEdge", {}, 0},
      {"Duplex:ShortEdge", {{775, 1}}, 1, {{16, 3}}},
      {"OutBin:MainTray", {{266, 5}, {444, 1}}, 1, {{266, 1}, {444, 1}}},
      {"OutBin:MainTray", {{807, 3}}, 1, {{266, 23}}},
      {"OutBin:Finisher", {}, 0},
      {"OutBin:Finisher", {{807, 3}}, 1, {{266, 12}}},
      {"OutBin:BookletTray", {{807, 3}}, 0},
      {"OutBin:BookletTray", {{807, 3}, {794, 1}}, 1, {{266, 21}}},
      {"OutBin:SideJun", {}, 0},
      {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
      {"OffsetCatch:Job", {}, 0},
      {"OffsetCatch:Job", {{770, 1}}, 1, {{331, 1}}},
      {"OffsetCatch:Set", {{807, 3}}, 1, {{331, 2}}},
      {"OffsetCatch:None", {{331, 2}}, 1, {{331, 0}}},
      {"OutputSelection:NotSpecified", {{266, 5}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:HighCapacityStacker", {}, 0},
      {"OutputSelection:FaceUpTray", {{780, 1}}, 1, {{444, 2}, {266, 15}}},
      {"OutputSelection:NotSpecified", {{807, 3}}, 1, {{266, 23}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {320, 2}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {320, 11}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {320, 11}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {4097, 4}, {320, 3}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {496, 1}, {321, 2}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {496, 1}, {321, 1}}, 1, {{266, 23}}},
      {"OutputSelection:HighCapacityStacker", {{807, 3}}, 1, {{444, 1}, {266, 12}}},
      {"SetDefault:", {{8, 12}, {266, 12}, {320, 2}, {326, 259}, {4097, 4}, {293, 3}, {4102, 0}}, 1,
       {{8, 9}, {266, 1}, {320, 0}, {326, 0}, {4097, 0}, {293, 2}, {4102, 48}}},
      {"SetDefault:", {{807, 3}}, 1, {{266, 23}}},
      {"SetDefault:x", {}, 0},
  }, kWorkingOnly);
}

// Staple and punch codes by orientation and the pages per sheet: 2, 8 and 32 turn the page images.
TEST_F(MuskelConverters, FinishingCodes) {
  // "UpperLeft" is 0x0103 in portrait, 0x0203 in landscape, and 0x0103 again in landscape with 2
  // pages. A staple word with "LAND" stores 2 in 7 and takes its code from that orientation. Punch
  // words differ: "Left" with 7 at 2 gives 0x0202, but "LeftLAND" and "LeftPORT" both give 0x0303
  // at one page, because with a suffix the code goes by the pages per sheet. "BottomLeft" has no
  // "LAND" form. "PunchHole2" is refused with 1058 at 1, the value that "PunchHole3" needs.
  RunSettings({
      {"Staple:UpperLeft", {}, 1, {{320, 2}, {326, 0x0103}, {342, 0}, {7, 1}}},
      {"Staple:UpperLeft", {{7, 2}}, 1, {{326, 0x0203}, {7, 2}}},
      {"Staple:UpperLeft", {{7, 2}, {295, 2}}, 1, {{326, 0x0103}}},
      {"Staple:UpperLeft", {{295, 8}}, 1, {{326, 0x0203}}},
      {"Staple:UpperLeftLAND", {}, 1, {{320, 2}, {326, 0x0203}, {7, 2}}},
      {"Staple:UpperLeftLAND", {{295, 32}}, 1, {{326, 0x0103}, {7, 2}}},
      {"Staple:LeftDoublePORT", {{7, 2}, {295, 2}}, 1, {{320, 1}, {326, 0x0202}, {7, 1}}},
      {"Staple:BottomLeft", {{7, 2}}, 1, {{320, 8}, {326, 0x0204}}},
      {"Staple:BottomLeftLAND", {}, 0},
      {"Staple:MixSize2", {}, 1, {{320, 10}, {326, 0x0707}, {342, 1}}},
      {"Staple:None", {{320, 3}, {326, 257}, {342, 1}}, 1, {{320, 0}, {326, 0}, {342, 0}}},
      {"Staple:SaddleStich", {}, 0},
      {"Staple:SaddleStich", {{794, 1}}, 1, {{320, 11}, {326, 0x0808}, {342, 0}}},
      {"Punch:Left", {}, 1, {{341, 1}, {344, 0x0303}, {343, 0}}},
      {"Punch:Left", {{7, 2}}, 1, {{344, 0x0202}}},
      {"Punch:LeftLAND", {}, 1, {{344, 0x0303}, {7, 2}}},
      {"Punch:LeftPORT", {{7, 2}}, 1, {{344, 0x0303}, {7, 1}}},
      {"Punch:LeftLAND", {{295, 2}}, 1, {{344, 0x0202}, {7, 2}}},
      {"Punch:Bottom", {{295, 2}}, 1, {{341, 4}, {344, 0x0404}}},
      {"Punch:MixSize", {}, 1, {{341, 5}, {344, 0x0606}, {343, 1}}},
      {"Punch:BottomPORT", {}, 0},
      {"NumOfPunchHoles:PunchHole2", {}, 1, {{445, 0}}},
      {"NumOfPunchHoles:PunchHole2", {{1058, 1}}, 0},
      {"NumOfPunchHoles:PunchHole2", {{1058, kAbsent}}, 0},
      {"NumOfPunchHoles:PunchHole3", {}, 0},
      {"NumOfPunchHoles:PunchHole3", {{1058, 1}}, 1, {{445, 2}}},
      {"Folding:FoldingFolio", {}, 0},
      {"Folding:FoldingFolio", {{794, 1}}, 1, {{4097, 4}}},
      {"UseSaddleStapler:Yes", {}, 0},
      {"UseSaddleStapler:Yes", {{794, 1}}, 1, {{496, 1}}},
  }, kWorkingOnly);
}

TEST_F(MuskelConverters, JobAndQuality) {
  // "Res:Auto" gives 300, or 600 once 271 is 776 or 440 is 1; in each case 443 is 0, which tells
  // it from a fixed choice. Resolutions outside the offered ones, such as 400, are refused. Both
  // "CoverType" words set 404 to 1 and differ in 505.
  RunSettings({
      {"Res:Auto", {}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:Auto", {{440, 1}}, 1, {{20, 600}, {443, 0}}},
      {"Res:Auto", {{271, 776}}, 1, {{20, 600}, {21, 600}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:400", {}, 0},
      {"PrintType:Delayed", {{771, 1}}, 1, {{334, 4}}},
      {"CoverType:Top", {}, 1, {{404, 1}, {505, 1}}},
      {"CoverType:Blank", {{505, 1}}, 1, {{404, 1}, {505, 0}}},
      {"PrintMode:HighMinute", {}, 1, {{271, 257}}},
      {"QualityType:Web", {}, 1, {{390, 6}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:ThickF", {}, 0},
      {"PaperTypeForAPS:ThickS", {}, 1, {{4102, 39}}},
      {"PaperTypeForAPS:CoatedPaperF", {}, 1, {{4102, 45}}},
      {"TrustMarking:Yes", {}, 1, {{504, 1}}},
      {"TextTrapping:Yes", {}, 1, {{485, 1}}},
      {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
      {"InsertPaperPos:5", {}, 1, {{415, 5}, {416, 0}}},
      {"InsertPaperPos:9", {{415, 5}, {416, 0}, {417, 7}}, 1, {{415, 5}, {416, 9}, {417, 7}}},  // a gap is filled first
      {"InsertPaperPos:10000", {}, 0},
      {"SintenBoxNumber:1", {}, 0},
      {"SintenBoxPassword:1", {}, 0},
  });
}

TEST_F(MuskelConverters, MarginsFormsAndJobOwner) {
  // A row gives the form number, two sides, the unit and the result. Unit 1 goes up to 12000 by
  // 3050, and 2000 by 2100 fails because its first side is the shorter. Divided by 2.54 for unit
  // 2, the limits come to 4724.4 and 1200.8, which is why 4724 by 1201 is taken and 4725 is not.
  // Number 20 is accepted, while 21 is refused.
  RunUserForms({
      {1, 12000, 3050, 1, true},
      {1, 2000, 2100, 1, false},
      {2, 12001, 3050, 1, false},
      {2, 1000, 999, 1, false},
      {21, 2970, 2100, 1, false},
      {20, 4724, 1201, 2, true},
      {20, 4725, 1201, 2, false},
  });
  StartItems();
  // The owner comes from these items: 1031 is handed back as the mode and text 1025 as the name.
  Given({{1031, 7}, {1067, 0}});
  SetText(1025, "Sato");
  ASSERT_NE(Open(), nullptr);
  int mode = 0;
  char name[64] = {};
  EXPECT_EQ(h->object->GetJobOwner(&mode, name), 1);
  EXPECT_EQ(mode, 7);
  EXPECT_STREQ(name, "Sato");
  Close();
}

// What a commit stores, for settings that every rule allows.
TEST_F(MuskelConverters, StoredAfterCommit) {
  // These combinations have to pass the rules as well, so the rows plant what their words need:
  // 804 at 1 for "B4", 805 at 2 for "Tray3", 807 at 3 for "Finisher" and 1058 at 1 for three
  // holes. In the last row 259 is 0x0103 and 771 is 0x0303, the codes of a plain "UpperLeft"
  // staple and "Left" punch.
  RunSettings({
      {"PaperSize:B4,OutPaper:B5,PaperSource:Tray3", {{804, 1}, {805, 2}}, 1,
       {{8, 12}, {327, 13}, {262, 13}, {265, 2}}},
      {"Staple:UpperLeft,OutPaper:A4,OutBin:Finisher", {{807, 3}}, 1, {{320, 2}, {326, 0x0103}, {262, 9}, {266, 12}}},
      {"Punch:RightLAND,NumOfPunchHoles:PunchHole3", {{1058, 1}, {262, 8}, {266, 12}}, 1, {{341, 3}, {344, 0x0404}, {7, 2}, {445, 2}}},
      {"SetDefault:", {{8, 12}, {262, 9}, {266, 12}, {320, 2}, {326, 259}, {341, 1}, {344, 771}}, 1,
       {{8, 9}, {262, 267}, {266, 1}, {320, 0}, {326, 0}, {341, 0}, {344, 0}}},
  });
}

// A word the converters do not know reads the targets and no condition, except the paper sizes, which ask the
// size group in turn (1, then 2, then 0, 3 or 4) and stop at the first that holds.
TEST_F(MuskelConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The repeated 804 is the size group being asked up to three times. AC_OutPaperSize has 262 as
  // its single target, so 327 is not read there.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 481, 320, 326, 267, 325, 321, 332, 336, 339, 293, 334, 331, 444, 266,
                                   4102, 388, 341, 344, 4097}},
      {"AC_PaperSize", 1041, {8, 327, 804, 804, 804}},
      {"AC_OutPaperSize", 1002, {262, 804, 804, 804}},
      {"AC_OutBin", 1001, {266, 444}},
      {"AC_OffsetCatch", 1055, {331}},
      {"AC_Staple", 1006, {320, 326, 342, 7}},
      {"AC_Punch", 1042, {341, 344, 343, 7}},
      {"AC_Res", 1007, {20, 21, 443}},
      {"AC_OutputSelection", 1168, {444, 266}},
  });
  CAttrConverter* paper = ConverterNamed(*h->object, "AC_PaperSize");
  ASSERT_NE(paper, nullptr);
  const ReadTally group{"size group", {804}};
  // Each pair is a size group and the number of times 804 is read before the word is taken. "B4"
  // is not offered in group 3, so "8X10" is used there to reach the third question.
  for (const auto& [value, reads] : {std::pair<LONG, long>{1, 1}, {2, 2}, {3, 3}}) {
    CallReadsCase c{{{8, 9}, {327, 8}, {804, value}}, 1, {reads}};
    // The count alone would not show the order, so the first three reads are fixed too: both
    // targets, then the group.
    c.first = std::vector<DWORD>{8, 327, 804};
    ExpectCallReads("B4 or 8X10 in group " + std::to_string(value),
                    [&](CAttrSet* set) { return paper->Convert(1041, value == 3 ? "8X10" : "B4", set); }, {group},
                    c);
  }
  Close();
}

// "Job" and "Set" ask the offset catch tray (770) and then the finisher (807); "None" asks neither. "Auto"
// asks the print mode (271) and then the guarantee (440); the fixed resolutions ask neither. "SideJun" asks
// the side tray (780) alone, the other bins the finisher (807), "BookletTray" then the booklet tray (794).
TEST_F(MuskelConverters, ConditionsAskedOnlyAtTheirWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // With 770 at 0 the offset catch tray cannot settle the answer, so "Set" has to go on to the
  // finisher.
  const std::vector<Item> finisher = {{331, 2}, {770, 0}, {807, 3}};
  const auto res = [](LONG mode) { return std::vector<Item>{{20, 0}, {21, 0}, {443, 0}, {271, mode}, {440, 0}}; };
  // One look-up of the three targets and two more rounds for writing them, with no condition
  // between.
  const std::vector<DWORD> resWritten = {20, 21, 443, 20, 21, 443, 20, 21, 443};
  const auto bin = [](LONG finisher) {
    return std::vector<Item>{{266, 0}, {444, 0}, {780, 1}, {794, 1}, {807, finisher}};
  };
  // A refused row ends with its conditions, since nothing is written. "MainTray" reads 807 with
  // and without the finisher, because the answer picks its bin and does not decide whether the
  // word is taken. "Job" with 770 at 1 stops there and leaves 807 unread. Mode 513 settles "Auto"
  // by itself, while mode 264 leads on to 440.
  RunConverterReads(*h->object, {
      {"AC_OutBin", 1001, "SideJun", bin(3), 1, {266, 444, 780, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "MainTray", bin(3), 1, {266, 444, 807, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "MainTray", bin(0), 1, {266, 444, 807, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "BookletTray", bin(3), 1, {266, 444, 807, 794, 266, 444, 266, 444}},
      {"AC_OutBin", 1001, "Finisher", bin(0), 0, {266, 444, 807}},
      {"AC_OutBin", 1001, "Other", bin(3), 0, {266, 444}},
      {"AC_Res", 1007, "200", res(264), 1, resWritten},
      {"AC_Res", 1007, "Auto", res(264), 1, {20, 21, 443, 271, 440, 20, 21, 443, 20, 21, 443}},
      {"AC_Res", 1007, "Auto", res(513), 1, {20, 21, 443, 271, 20, 21, 443, 20, 21, 443}},
      {"AC_OffsetCatch", 1055, "None", finisher, 1, {331, 331, 331}},
      {"AC_OffsetCatch", 1055, "Set", finisher, 1, {331, 770, 807, 331, 331}},
      {"AC_OffsetCatch", 1055, "Job", {{331, 0}, {770, 1}, {807, 0}}, 1, {331, 770, 331, 331}},
      {"AC_OffsetCatch", 1055, "Job", {{331, 0}, {770, 0}, {807, 0}}, 0, {331, 770, 807}},
  });
  Close();
}

// The defaults ask the finisher (807) for their one word; a plain staple or punch word asks the orientation (7)
// and then the pages per sheet (295), a "LAND" or "PORT" word the pages only, "None" and the mixed sizes
// neither, the saddle stitch the booklet tray (794). "NotSpecified" asks the finisher, then with it the booklet
// tray and what goes to it (320, 4097, 496, 321) in turn, then the staple; the other selections the finisher,
// "FaceUpTray" then the side tray (780).
TEST_F(MuskelConverters, FinishingAndDefaultsAskTheirConditionsAtTheirWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> defaults = {8,   262, 265, 481, 320, 326, 267,  325, 321, 332, 336,
                                       339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097};
  const std::vector<DWORD> staple = {320, 326, 342, 7}, punch = {341, 344, 343, 7}, selection = {444, 266};
  // The targets, the conditions asked, then the targets written.
  const auto asks = [](const std::vector<DWORD>& targets, std::vector<DWORD> conditions) {
    std::vector<DWORD> reads = targets;
    reads.insert(reads.end(), conditions.begin(), conditions.end());
    // A word that is taken reads its targets twice more while they are written. Refused rows spell
    // out their reads instead, since they end before this.
    for (int pass = 0; pass < 2; ++pass) reads.insert(reads.end(), targets.begin(), targets.end());
    return reads;
  };
  std::vector<Item> defaultItems;
  for (DWORD id : defaults) defaultItems.push_back({id, 0});
  // The default output bin depends on the finisher, so 807 is needed although it is not a target.
  defaultItems.push_back({807, 3});
  // The orientation, the pages and the booklet tray are present for every staple word, so "None"
  // leaves them unread by its own choice and not because they are absent.
  const std::vector<Item> stapleItems = {{320, 0}, {326, 0}, {342, 0}, {7, 2}, {295, 1}, {794, 1}};
  const std::vector<Item> punchItems = {{341, 0}, {344, 0}, {343, 0}, {7, 1}, {295, 2}};
  const auto out = [](LONG finisher, std::vector<Item> more) {
    std::vector<Item> items = {{444, 0}, {266, 0}, {807, finisher}, {780, 1}, {794, 1}, {320, 0},
                               {4097, 0}, {496, 0}, {321, 0}};
    // Overrides values in the list above by id. An item whose id is not in that list is dropped
    // without notice, so a new condition has to be added there first.
    for (const Item& m : more)
      for (Item& i : items)
        if (i.id == m.id) i.value = m.value;
    return items;
  };
  // A "LAND" or "PORT" word leaves 7 out of its conditions, as the suffix already names the
  // orientation. For "NotSpecified", 320 at 11 ends the questions at once when the booklet tray is
  // there. With 794 at 0 the items 4097, 496 and 321 are not asked, and a staple of 2 with 496 at
  // 1 goes through all three. Without the finisher, 807 is the one condition read.
  RunConverterReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", defaultItems, 1, asks(defaults, {807})},
      {"AC_Staple", 1006, "None", stapleItems, 1, asks(staple, {})},
      {"AC_Staple", 1006, "UpperLeft", stapleItems, 1, asks(staple, {7, 295})},
      {"AC_Staple", 1006, "BottomDouble", stapleItems, 1, asks(staple, {7, 295})},
      {"AC_Staple", 1006, "UpperLeftLAND", stapleItems, 1, asks(staple, {295})},
      {"AC_Staple", 1006, "RightDoublePORT", stapleItems, 1, asks(staple, {295})},
      {"AC_Staple", 1006, "MixSize2", stapleItems, 1, asks(staple, {})},
      {"AC_Staple", 1006, "SaddleStich", stapleItems, 1, asks(staple, {794})},
      {"AC_Punch", 1042, "Left", punchItems, 1, asks(punch, {7, 295})},
      {"AC_Punch", 1042, "Bottom", punchItems, 1, asks(punch, {7, 295})},
      {"AC_Punch", 1042, "UpperLAND", punchItems, 1, asks(punch, {295})},
      {"AC_Punch", 1042, "MixSize", punchItems, 1, asks(punch, {})},
      {"AC_OutputSelection", 1168, "NotSpecified", out(0, {}), 1, asks(selection, {807})},
      {"AC_OutputSelection", 1168, "NotSpecified", out(3, {{320, 11}}), 1, asks(selection, {807, 794, 320})},
      {"AC_OutputSelection", 1168, "NotSpecified", out(3, {{794, 0}}), 1, asks(selection, {807, 794, 320})},
      {"AC_OutputSelection", 1168, "NotSpecified", out(3, {{320, 2}, {496, 1}}), 1,
       asks(selection, {807, 794, 320, 4097, 496, 321})},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", out(3, {}), 1, asks(selection, {807})},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", out(0, {}), 0, {444, 266, 807}},
      {"AC_OutputSelection", 1168, "FaceUpTray", out(3, {}), 1, asks(selection, {807, 780})},
      {"AC_OutputSelection", 1168, "FaceUpTray", out(0, {{780, 0}}), 0, {444, 266, 807, 780}},
  });
  Close();
}

}  // namespace
