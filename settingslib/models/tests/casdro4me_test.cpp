// The Casdro4Me printer class: its registrations, member lists, converters and rules.
#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/models/tests/casdro_items.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

TEST_F(Casdro4MeTest, EachNameFromItsLeastVersion) {
  const std::type_index made = typeid(CQvDdmCasdro4Me);
  using catalogue::Casdro4MeDriverName;
  RunRegistrationCases(
      {
          {Casdro4MeDriverName(0), "6.4.0.1"},
          {Casdro4MeDriverName(0), "6.4.0.2", made, 1038, 1537, 0, {19}},
          {Casdro4MeDriverName(0), "7.0.0.0", made, 1038, 1537, 0, {19}},
          {Casdro4MeDriverName(1), "6.4.0.4"},
          {Casdro4MeDriverName(1), "6.4.0.5", made, 1038, 4109, 0, {19}},
      },
      Casdro4MeItems);
}

TEST_F(Casdro4MeTest, MemberLists) {
  Casdro4MeItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 176u);
  EXPECT_EQ(converters[158], "AC_PaperSize");
  EXPECT_EQ(converters[160], "AC_PaperSize2");
  EXPECT_EQ(converters.back(), "AC_PaperTypeForAPS");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 118u);
  EXPECT_EQ(rules[105], "CSR_8K16K_PAPERSIZE");
  EXPECT_EQ(rules[116], "CSR_PAPERSIZEtoPAPETYPE_Casdro4Me");
  EXPECT_NE(std::find(rules.begin(), rules.end(), "CSR_PAPERSIZEtoPAPETYPE"), rules.end());
  for (const auto* list : {&converters, &rules}) {
    auto sorted = *list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  }
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_EXIT2TRAY", "DEVAC_HDD", "DEVAC_TRAYMODULESELECT", "DEVAC_Finisher",
                                      "DEVAC_LargeTray", "DEVAC_BookletTray", "DEVAC_CONFIDENTIALUSERNAME",
                                      "DEVAC_DuplexUnit", "DEVAC_PaperSizeGroup", "DEVAC_8K16K", "DEVAC_EXIT2",
                                      "DEVAC_SIDETRAY", "DEVAC_TrayModuleSelect", "DEVAC_HDDRAMDisk"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_FINISHERtoEXIT2TRAY", "DEVCSR_HDDtoFINISHER",
                                      "DEVCSR_HDDtoBOOKLETTRAY", "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY",
                                      "DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_RAMDisktoMEMORY", "DEVCSR_HDDRAMDisktoMEMORY",
                                      "DEVCSR_RAMDisktoHDD"}));
}

TEST_F(Casdro4MeTest, Papers) {
  RunSettings({
      {"PaperSize:a4", {}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:Monarch", {{265, 4}, {388, 1}}, 1, {{8, 37}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:LongAx3", {{265, 4}}, 1, {{8, 307}, {262, 311}, {321, 1}, {296, 259}, {453, 0}, {449, 0}}},
      {"PaperSize:LongAx4", {{265, 4}, {453, 1}}, 1, {{8, 308}, {262, 311}, {296, 260}, {453, 0}}},
      // After a long paper the composition and poster division go back before the word.
      {"PaperSize:A4,OutPaper:SameAsPaperSize", {{8, 307}, {262, 311}, {321, 1}, {296, 259}}, 1,
       {{8, 9}, {321, 0}, {296, 514}}},
      {"PaperSize:B4", {{8, 9}, {321, 1}, {296, 259}}, 1, {{8, 12}, {327, 13}, {321, 1}, {296, 259}}},
      // Mixed sizes keeping their own orientation clear the rotation, even for a word the model lacks.
      {"PaperSize:A3", {{498, 1}, {8232, 0}, {437, 2}}, 1, {{8, 8}, {437, 0}}},
      {"PaperSize:A3", {{498, 1}, {8232, 1}, {437, 2}}, 1, {{437, 2}}},
      {"PaperSize:Letter", {{498, 1}, {8232, 0}, {437, 2}}, 0, {{437, 0}}},
      {"PaperSize:B6", {}, 0},
      {"OutPaper:LongA", {{265, 4}}, 1, {{262, 311}}},
      {"OutPaper:DL", {{265, 4}, {388, 1}}, 1, {{262, 27}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:User1", {}, 0},
      {"OutPaper:LongAx3", {}, 0},
  });
}

// The paper size over a set that lacks one of its targets: refused, and the steps before the word change
// nothing either.
TEST_F(Casdro4MeTest, PaperSizeWithATargetMissing) {
  Casdro4MeItems();
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* paperSize = ConverterNamed(*h->object, "AC_PaperSize");
  ASSERT_NE(paperSize, nullptr);
  const std::vector<Item> kItems = {{8, 307}, {321, 1}, {296, 259}, {437, 2}, {498, 1}, {8232, 0}};
  CAttrSet set(true);
  for (const Item& i : kItems) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
  EXPECT_EQ(paperSize->Convert(1041, "A4", &set), 0);
  for (const Item& i : kItems) EXPECT_EQ(GetAttrInt(&set, i.id), i.value) << i.id;
}

TEST_F(Casdro4MeTest, PrintTypesTonerAndWithdrawnKeywords) {
  RunSettings(
      {
          {"PrintType:CreateForm", {{771, 0}}, 1, {{334, 0}, {336, 1}}},
          {"PrintType:No", {{771, 0}, {334, 1}}, 1, {{334, 0}, {336, 0}}},
          {"PrintType:Delayed", {{771, 0}}, 0},
          {"PrintType:SamplePrint", {{771, 0}}, 0},
          {"PrintType:Delayed", {{771, 1}}, 1, {{334, 4}, {336, 0}}},
          {"PrintType:SamplePrint", {{771, 0}, {1429, 1}}, 1, {{334, 2}}},
          {"PrintType:Yes", {{771, 0}, {1429, 1}}, 1, {{334, 1}}},
          {"PrintType:SintenBox", {}, 0},
          {"TonerSave:Heavy", {}, 1, {{488, 1}, {8197, 2}}},
          {"TonerSave:Draft", {}, 1, {{488, 1}, {8197, 3}}},
          {"TonerSave:No", {{488, 1}, {8197, 1}}, 1, {{488, 0}, {8197, 0}}},
          {"SintenBoxNumber:1", {}, 0},
          {"SintenBoxPassword:1234", {}, 0},
          {"SpecifyPages:5", {}, 0},
          {"SpecifyUnits:5", {}, 0},
          {"OffsetCatch:None", {}, 0},
      },
      kWorkingOnly);
}

TEST_F(Casdro4MeTest, TraysByTrayModule) {
  RunSettings({
      {"PaperSource:Tray3", {{805, 1}}, 0},
      {"PaperSource:Tray3", {{805, 2}}, 1, {{265, 2}}},
      {"PaperSource:Tray2", {{805, 1}}, 1, {{265, 3}}},
      {"PaperSource:Tray2", {{805, 0}}, 0},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray4", {{805, 2}}, 0},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray3", {{805, 2}}, 1, {{389, 2}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray5", {}, 1, {{407, 4}}},
      {"ReverceCoverTray:Tray2", {{805, 2}}, 1, {{408, 3}}},
      {"InsertSheetTray:Tray3", {{805, 1}}, 0},
      {"SeparatorSheet:Off", {{4116, 4}}, 1, {{4116, 0}}},
      {"SeparatorSheet:Tray2", {{805, 1}}, 1, {{4116, 3}}},
      {"SeparatorSheet:Auto", {}, 0},
      {"PaperType:Recycle", {}, 1, {{388, 11}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Label", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:Recycle", {}, 0},
      {"PaperTypeForAPS:Unsetup", {}, 0},
  });
}

// A word that depends on an option is refused when only tested, without an attribute set.
TEST_F(Casdro4MeTest, ValidityWithoutASet) {
  Casdro4MeItems();
  ASSERT_NE(Open(), nullptr);
  RunAnyConverterChecks(*h->object, {
      {1000, "Tray3", 0},
      {1000, "Tray2", 0},
      {1000, "Tray1", 1},
      {1131, "Delayed", 0},
      {1131, "CreateForm", 1},
      {1041, "LongAx4", 1},
  });
}

TEST_F(Casdro4MeTest, PaperRules) {
  RunRules({
      {"PaperSize:A4,PaperSource:Tray3", {{805, 2}}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray1", {{4102, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Thick", {}, ""},
      {"PaperSize:A2,OutPaper:A4,PaperSource:Tray1", {}, ""},
      {"PaperSize:User3,PaperSource:Tray1", {}, ""},
      {"PaperSize:A4,OutPaper:LongA,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:LongAx3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      // Covers: the tray by the effective size, unless the cover is off or comes from the bypass.
      {"PaperSize:COM10,PaperSource:Tray5,PaperType:Thick", {{404, 1}, {407, 1}},
       "PAPERSIZE_OUTPAPERtoFACECOVERBIN"},
      {"PaperSize:COM10,PaperSource:Tray5,PaperType:Thick", {{404, 0}, {407, 1}}, ""},
      {"PaperSize:COM10,PaperSource:Tray5,PaperType:Thick", {{404, 1}, {407, 4}}, ""},
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Thick", {{405, 1}, {408, 3}, {805, 1}}, "PAPERSIZE_OUTPAPERtoBACKCOVER"},
      {"PaperSize:A4,Duplex:LongEdge", {{775, 1}}, ""},
      // "You4" and "JENVCHOU3" need thick paper from the tray they come from.
      {"PaperSize:You4,PaperSource:Tray5,PaperType:Normal", {}, "PAPERSIZEtoPAPETYPE_Casdro4Me"},
      {"PaperSize:You4,PaperSource:Tray5,PaperType:SuperThick", {}, ""},
      {"PaperSize:A4,OutPaper:JENVCHOU3,PaperSource:Tray5,PaperType:Thick", {}, ""},
      {"PaperSize:A4,PaperType:Normal", {}, ""},
  });
}

// A1 and A2 from no tray; the rule alone, as the family's rule on unfed sizes answers first in the flow.
TEST_F(Casdro4MeTest, LargePapersFromNoTray) {
  Casdro4MeItems();
  ASSERT_NE(Open(), nullptr);
  const std::string rule = "CSR_PAPERSOURCEtoPAPERSIZE";
  RunRuleAnswers(*h->object, {
                                 {rule, {{262, 267}, {8, 66}, {265, 4}}, 0},
                                 {rule, {{262, 267}, {8, 270}, {265, 7}}, 0},
                                 {rule, {{262, 66}, {8, 9}, {265, 4}}, 0},
                                 {rule, {{262, 9}, {8, 66}, {265, 1}}, 1},
                                 {rule, {{262, 267}, {8, 307}, {265, 4}}, 1},
                                 {rule, {{262, 267}, {8, 9}, {265, 257}}, 1},  // no column
                                 {rule, {{262, 267}, {8, 9}}, 0},
                             });
}

// Insert sheets, interleaves and duplex by the effective size; the rules alone, as the family's rules on
// insert positions, interleaves and duplex answer first in the flow.
TEST_F(Casdro4MeTest, SheetTraysAndDuplexAlone) {
  Casdro4MeItems();
  ASSERT_NE(Open(), nullptr);
  const std::string insert = "CSR_PAPERSIZE_OUTPAPERtoINSERTSHEETTRAY";
  const std::string interleaf = "CSR_PAPERSIZE_OUTPAPERtoOHPINSERTSHEETBIN";
  const std::string duplex = "CSR_DUPLEXtoOUTPAPER";
  RunRuleAnswers(*h->object, {
                                 {insert, {{262, 267}, {8, 27}, {409, 1}, {406, 1}}, 0},
                                 {insert, {{262, 267}, {8, 27}, {409, 1}, {406, 0}}, 1},
                                 {insert, {{262, 267}, {8, 27}, {409, 4}, {406, 1}}, 1},
                                 {insert, {{262, 267}, {8, 308}, {409, 2}, {406, 1}}, 0},
                                 {insert, {{262, 311}, {8, 9}, {409, 3}, {406, 1}}, 0},
                                 {insert, {{262, 267}, {8, 9}, {409, 3}, {406, 1}}, 1},
                                 // Interleaving read as an integer: absent, it counts as on.
                                 {interleaf, {{262, 28}, {8, 9}, {389, 7}, {481, 1}}, 0},
                                 {interleaf, {{262, 28}, {8, 9}, {389, 7}}, 0},
                                 {interleaf, {{262, 28}, {8, 9}, {389, 7}, {481, 0}}, 1},
                                 {interleaf, {{262, 28}, {8, 9}, {389, 4}, {481, 1}}, 1},
                                 {interleaf, {{262, 3}, {8, 9}, {389, 7}, {481, 1}}, 1},
                                 {duplex, {{262, 311}, {8, 9}, {16, 2}}, 0},
                                 {duplex, {{262, 311}, {8, 9}, {16, 1}}, 1},
                                 {duplex, {{262, 267}, {8, 66}, {16, 3}}, 0},
                                 {duplex, {{262, 267}, {8, 8}, {16, 3}}, 1},
                                 {duplex, {{262, 267}, {8, 307}, {16, 2}}, 0},
                                 {duplex, {{262, 9}, {8, 43}, {16, 2}}, 1},
                             });
}

// The binding side by the sheet's orientation; the rule alone, as the inherited binding-side rule answers
// first in the flow.
TEST_F(Casdro4MeTest, BindingSideBySheet) {
  Casdro4MeItems();
  ASSERT_NE(Open(), nullptr);
  const std::string rule = "CSR_MARGINSIDEtoNUP_ORIENTATION";
  RunRuleAnswers(*h->object, {
                                 {rule, {{267, 6}, {7, 1}, {295, 2}}, 0},  // 2-up portrait: a landscape sheet
                                 {rule, {{267, 4}, {7, 1}, {295, 2}}, 1},
                                 {rule, {{267, 4}, {7, 1}, {295, 1}}, 0},
                                 {rule, {{267, 6}, {7, 1}, {295, 9}}, 1},
                                 {rule, {{267, 1}, {7, 2}, {295, 1}}, 0},
                                 {rule, {{267, 0}, {7, 1}, {295, 2}}, 1},
                                 // Another page count keeps the page's own orientation.
                                 {rule, {{267, 4}, {7, 1}, {295, 3}}, 0},
                                 {rule, {{267, 4}, {7, 2}, {295, 3}}, 1},
                                 {rule, {{267, 4}, {7, 1}}, 0},
                                 {rule, {{7, 1}, {295, 1}}, 0},  // no binding side
                             });
}

// The binding-side rule calls the portrait operation right after its input, with nothing read before it (the
// orientation read again only where the pages per sheet leave the flag open), then its rows.
TEST_F(Casdro4MeTest, BindingSideAsksThePortraitOperationFirst) {
  Casdro4MeItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_MARGINSIDEtoNUP_ORIENTATION", {
      {{{267, 4}, {295, 1}, {7, 1}}, 0, {267, 295, 7, 267}},
      {{{267, 4}, {295, 9}, {7, 2}}, 1, {267, 295, 7, 267, 267, 267, 267}},
      {{{267, 4}, {295, 3}, {7, 1}}, 0, {267, 295, 7, 7, 267}},
  });
  Close();
}

// The print type looks its targets up, then compares the word, and asks the hard disk, then the RAM disk, only
// for a word that needs them; the paper size's steps before the word follow its targets.
TEST_F(Casdro4MeTest, PrintTypeAndPaperSizeLookTheirTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PrintType", 1131, {334, 336}},
  });
  const std::vector<Item> disks{{334, 0}, {336, 0}, {771, 0}, {1429, 0}};
  RunConverterReads(*h->object, {
      {"AC_PrintType", 1131, "No", disks, 1, {334, 336, 334, 336, 334, 336}},
      {"AC_PrintType", 1131, "Yes", ItemsWithValues(disks, {{771, 1}}), 1, {334, 336, 771, 334, 336, 334, 336}},
      {"AC_PrintType", 1131, "Delayed", ItemsWithValues(disks, {{1429, 1}}), 1,
       {334, 336, 771, 1429, 334, 336, 334, 336}},
      {"AC_PrintType", 1131, "SamplePrint", disks, 0, {334, 336, 771, 1429}},
      {"AC_PrintType", 1131, "SintenBox", disks, 0, {334, 336}},
      {"AC_PaperSize", 1041, "Other", {{8, 9}, {327, 0}, {321, 0}, {296, 0}, {437, 2}, {8232, 0}, {498, 0}}, 0,
       {8, 327, 321, 296, 437, 8232, 498, 8}},
  });
  Close();
}

}  // namespace
