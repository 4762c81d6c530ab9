// The QT5200LK printer class: its registration, member lists, converters, rules, rule helpers and device
// options. Its status, device and form operations are still the family base's, which are the frame's.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "settingslib/models/qt5200lk/qt5200lk_print.h"
#include "settingslib/models/tests/qt5200lk_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Checks the CQvDdmQT5200LK class from the outside in: first through driver registration and
// setting strings, then by calling its rule helpers, rules and converters on attribute sets built
// by hand. The direct calls reach cases that an earlier rule would otherwise refuse first. The
// later tests also record which attributes a call reads and in what order, so a reordered lookup
// fails them even if the answer stays the same. Tests that use h->object fill the driver items and
// open the handle beforehand.
TEST_F(QT5200LKTest, TheDriverSelectsTheModel) {
  QT5200LKItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(Model(), nullptr);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 136);
  EXPECT_EQ(h->object->GetDriverID(), 1283);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);  // ignored
}

// The registration serves its driver from version 2.5.0.0 on.
class QT5200LKVersions : public ModelTest {};
TEST_F(QT5200LKVersions, BelowTheWindow) {
  Install(catalogue::QT5200LKDriverName(), "2.4.255.255", QT5200LKItems);
  QT5200LKItems();
  EXPECT_EQ(ObjectAs<CQvDdmQT5200LK>(), nullptr);
  EXPECT_EQ(Open(), nullptr);
}
TEST_F(QT5200LKVersions, LaterVersions) {
  Install(catalogue::QT5200LKDriverName(), "9.0.0.0", QT5200LKItems);
  QT5200LKItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_NE(ObjectAs<CQvDdmQT5200LK>(), nullptr);
}

TEST_F(QT5200LKTest, MemberLists) {
  QT5200LKItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // The assertion ends the test on a wrong count, which protects the fixed positions below. Of the
  // 156 converters the last 17 are the class's own, so the inherited ones end at index 138, which
  // is size() - 18.
  ASSERT_EQ(converters.size(), 156u);
  const std::vector<std::string> own = {
      "AC_SPL_SetDefault", "AC_PaperSource",      "AC_OHPInsertSheetBin", "AC_FrontCoverBin",
      "AC_BackCoverBin",   "AC_InsertSheetInterposerBin", "AC_Staple",  "AC_Punch",
      "AC_NumOfPunchHoles", "AC_OutBin",          "AC_OutputSelection",   "AC_SintenBoxPassword",
      "AC_TrueTypeBitmap", "AC_Folding",          "AC_UseSaddleStapler",  "AC_StampTypeAS",
      "AC_StampPositionAS"};
  EXPECT_EQ(std::vector<std::string>(converters.end() - 17, converters.end()), own);
  EXPECT_EQ(converters[converters.size() - 18], "AC_TrustMarking");
  EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_SintenBoxNumber"), 1);

  const auto rules = Names(h->object->rules);
  // Indexes 0 to 60 hold the family's 61 rules and 61 to 101 the class's own 41. The order
  // matters, because an inherited rule can refuse a setting before an own rule is reached.
  ASSERT_EQ(rules.size(), 102u);
  EXPECT_EQ(rules[0], "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[60], "CSR_INSERTSHEETtoOHPINSERTSHEETBIN");  // the family's last
  EXPECT_EQ(rules[61], "CSR_OUTPAPERtoSADDLESTICH");
  EXPECT_EQ(rules[62], "CSR_PAPERSIZEtoSTAPLEPOSITION");
  EXPECT_EQ(rules[79], "CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN");
  EXPECT_EQ(rules.back(), "CSR_FORMDIRECTORY_REGFORMNAME");
  EXPECT_EQ(std::count(rules.begin(), rules.end(), "CSR_OUTBINtoSTAPLEPOSITION"), 1);

  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_SIDETRAY", "DEVAC_EXIT2TRAY",
                                      "DEVAC_PaperSizeGroup", "DEVAC_8K16K", "DEVAC_CONFIDENTIALUSERNAME",
                                      "DEVAC_HDD", "DEVAC_TRAYMODULESELECT", "DEVAC_Finisher", "DEVAC_LargeTray",
                                      "DEVAC_BookletTray"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_JobOwnerName", "DEVCSR_FINISHERtoEXIT2TRAY", "DEVCSR_HDDtoFINISHER",
                                      "DEVCSR_HDDtoBOOKLETTRAY", "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY"}));
}

TEST_F(QT5200LKTest, TraysStaplesAndPunching) {
  // Finishing words that switch something on are refused here, while None still passes and clears
  // both items of its pair, leaving the orientation in 7 alone. Tray6 is refused even with 769 at
  // 1. MSI and TRAY5 are two words for the same value 4, in either case of letters. Auto suits the
  // OHP sheet but not the front cover.
  RunSettings({
      {"PaperSource:Tray4", {}, 1, {{265, 257}}},
      {"PaperSource:Tray6", {{769, 1}}, 0},
      {"PaperSource:msi", {}, 1, {{265, 4}}},
      {"PaperSource:TRAY5", {}, 1, {{265, 4}}},
      {"PaperSource:Auto", {{265, 3}}, 1, {{265, 7}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray4", {}, 1, {{407, 257}}},
      {"ReverceCoverTray:Tray6", {{769, 1}}, 0},
      {"InsertSheetTray:MSI", {}, 1, {{409, 4}}},
      {"Staple:None", {{320, 2}, {326, 259}, {7, 2}, {18, 1}}, 1, {{320, 0}, {326, 0}, {7, 2}}},
      {"Staple:UpperLeft", {}, 0},
      {"Staple:LeftDouble", {}, 0},
      {"Punch:None", {{341, 1}, {344, 771}, {7, 2}, {262, 9}}, 1, {{341, 0}, {344, 0}, {7, 2}}},
      {"Punch:Left", {}, 0},
      {"NumOfPunchHoles:PunchHole2", {}, 0},
      {"Folding:Yes", {}, 0},
      {"UseSaddleStapler:Yes", {}, 0},
  });
}

TEST_F(QT5200LKTest, OutputBinsAndDestinations) {
  // Item 798 moves MainTray from 1 to 26 and opens CenterUpperTray; item 780 must be 1 for
  // SideJun, and an absent 780 refuses it just as 0 does. Finisher words are refused even with 807
  // at 3, and NotSpecified then gives 1 for a stapled job. It does not pick the side tray by
  // itself either: with 798 and 780 both at 1 it stores 26.
  RunSettings({
      {"OutBin:SideJun", {}, 0},
      {"OutBin:SideJun", {{780, kAbsent}}, 0},
      {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
      {"OutBin:MainTray", {{266, 15}}, 1, {{266, 1}}},
      {"OutBin:MainTray", {{798, 1}}, 1, {{266, 26}}},
      {"OutBin:CenterUpperTray", {}, 0},
      {"OutBin:CenterUpperTray", {{798, 1}}, 1, {{266, 25}}},
      {"OutBin:Finisher", {{807, 3}}, 0},
      {"OutBin:OutputTray", {{807, 3}}, 0},
      {"OutputSelection:NotSpecified", {{798, 1}, {780, 1}, {444, 2}, {266, 15}}, 1, {{444, 0}, {266, 26}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {320, 2}, {18, 1}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:CenterTray", {{798, 1}}, 1, {{444, 13}, {266, 25}}},
      {"OutputSelection:CenterTray", {}, 0},
      {"OutputSelection:FaceUpTray", {{780, 1}}, 1, {{444, 2}, {266, 15}}},
      {"OutputSelection:HighCapacityStacker", {{807, 3}}, 0},
      {"OutputSelection:OutputTray", {{807, 3}}, 0},
  });
}

TEST_F(QT5200LKTest, DefaultsStampsAndOwnSettings) {
  // SetDefault works as a whole or not at all: with 4097 absent it is refused and 8 keeps its 12,
  // although 8 itself could have been set to 9. The stamp position takes 0 to 65535; abc counts as
  // 0 and passes, while -1 and 65536 are refused. The box password row of 20 digits passes, and 21
  // digits or a letter among them is refused.
  RunSettings({
      {"SetDefault:", {{4097, 2}, {8, 12}, {804, 1}, {265, 3}}, 1, {{4097, 0}, {8, 9}, {265, 7}, {266, 1}}},
      {"SetDefault:", {{4097, 3}, {798, 1}, {388, 5}}, 1, {{4097, 0}, {266, 26}, {388, 5}}},
      {"SetDefault:", {{4097, kAbsent}, {8, 12}, {804, 1}}, 0, {{8, 12}}},
      {"SetDefault:Yes", {}, 0},
      {"StampTypeAS:Stamp3", {}, 1, {{4097, 3}}},
      {"StampTypeAS:none", {{4097, 1}}, 1, {{4097, 0}}},
      {"StampTypeAS:Stamp4", {}, 0},
      {"StampPositionAS:65535", {}, 1, {{411, 65535}}},
      {"StampPositionAS:0", {{411, 7}}, 1, {{411, 0}}},
      {"StampPositionAS:abc", {{411, 7}}, 1, {{411, 0}}},
      {"StampPositionAS:65536", {}, 0},
      {"StampPositionAS:-1", {}, 0},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
      {"TT-Bitmap:No", {{500, 1}}, 1, {{500, 0}}},
      {"TT-Bitmap:Maybe", {}, 0},
      {"SintenBoxPassword:0123", {}, 1},
      {"SintenBoxPassword:", {}, 1},
      {"SintenBoxPassword:12a4", {}, 0},
      {"SintenBoxPassword:123456789012345678901", {}, 0},
      {"SintenBoxPassword:12345678901234567890", {}, 1},
  });
}

// Staples and sheets from the given items, as a driver or a later class sets them.
const std::vector<Item> kCollated = {{18, 1}};
// A combination that passes the rules as it stands. The rows below change one or a few of its
// items through With, so a refusal can be traced to that change.
const std::vector<Item> kBooklet = {{321, 2}, {16, 2}, {262, 9}, {496, 1}, {794, 1}};

TEST_F(QT5200LKTest, StaplesSaddleStitchingAndBins) {
  // User paper n is paper size 261 + n, so these appear as 262, 264 and 265 in the rows. In tenths
  // of a millimetre, papers 1 and 3 match A4 and A3. Paper 4, at 1800 by 2500, is refused by bins
  // 12 and 21 but passes at bin 15.
  AddUserPaper(1, 2100, 2970);
  AddUserPaper(3, 2970, 4200);
  AddUserPaper(4, 1800, 2500);
  // A row ends with the name of the rule that must refuse, or an empty name if the setting passes.
  // Copies:1 only sets off the check; the items carry the case. Staple position 1 turns with the
  // paper: A3 (8 at 8) passes in landscape and is refused in portrait, whereas A4 in landscape is
  // refused until 807 is 3. A booklet of 16 against a limit of 15 is refused, 15 passes, and 16
  // passes again without the booklet items.
  RunRules({
      {"Copies:1", kBooklet, ""},
      {"Copies:1", With(kBooklet, {{262, 13}}), "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", With(kBooklet, {{262, 262}}), ""},
      {"Copies:1", With(kBooklet, {{262, 13}, {496, 0}}), ""},
      {"Copies:1", With(kBooklet, {{262, 267}}), "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", With(kCollated, {{320, 1}}), ""},
      {"Copies:1", With(kCollated, {{320, 1}, {7, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kCollated, {{320, 1}, {8, 8}, {7, 2}}), ""},
      {"Copies:1", With(kCollated, {{320, 1}, {8, 8}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kCollated, {{320, 1}, {8, 9}, {807, 3}, {7, 2}}), ""},  // the flags: both bits
      {"Copies:1", With(kCollated, {{320, 2}, {8, 11}, {807, 3}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kCollated, {{320, 2}, {262, 11}, {807, 2}}), "OUTPAPERtoSTAPLE"},
      {"Copies:1", With(kCollated, {{320, 2}, {262, 11}}), ""},
      {"Copies:1", With(kCollated, {{320, 2}, {266, 1}}), ""},  // the family's bin and output-size rules are off
      {"Copies:1", With(kCollated, {{320, 11}}), "OUTPUTtoSTAPLEPOSITION"},
      {"Copies:1", {{262, 13}, {266, 21}, {807, 3}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{262, 13}, {266, 23}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{262, 13}, {266, 23}, {807, 3}}, ""},
      {"Copies:1", {{266, 17}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{8, 264}, {266, 12}, {807, 3}}, ""},
      {"Copies:1", {{8, 264}, {266, 23}, {807, 3}}, ""},
      {"Copies:1", {{8, 264}, {266, 21}, {807, 3}}, ""},
      {"Copies:1", {{8, 265}, {266, 12}, {807, 3}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{8, 265}, {266, 15}, {780, 1}}, ""},
      {"Copies:1", {{8, 262}, {266, 21}, {807, 3}}, ""},
      {"Copies:1", {{8, 265}, {266, 21}, {807, 3}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", With(kCollated, {{321, 1}, {320, 1}}), "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{496, 1}}, "OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", {{496, 1}, {794, 1}}, ""},
      {"Copies:1", With(kBooklet, {{404, 1}, {407, 4}, {388, 22}}), "COVERBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", With(kBooklet, {{404, 1}, {407, 1}, {388, 22}}), ""},
      {"Copies:1", With(kCollated, {{404, 1}, {407, 4}, {388, 1}, {320, 2}}), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kBooklet, {{265, 4}, {388, 12}}), "INPUTBINtoSTAPLE_SADDLE_STITCHING"},
      {"Copies:1", With(kBooklet, {{323, 16}, {1062, 15}}), "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", With(kBooklet, {{323, 15}, {1062, 15}}), ""},
      {"Copies:1", {{323, 16}, {1062, 15}}, ""},
  });
}

TEST_F(QT5200LKTest, StapleSidesTypesPunchingAndSheets) {
  // Some rows differ only in which rule answers first: 4102 at 3 is refused by the paper type rule
  // at bin 12, but by the bin's paper size rule at bin 21. An insert sheet (406 at 1) needs a
  // position in 415, and an absent 415 is refused too. A form (336 at 1) needs both 337 and 338
  // filled, yet an absent 338 is refused even when the row does not switch the form on.
  RunRules({
      {"Copies:1", With(kCollated, {{320, 3}, {16, 2}, {7, 2}}), ""},
      {"Copies:1", With(kCollated, {{320, 3}, {16, 2}, {8, 8}}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(kCollated, {{320, 4}, {267, 1}}), "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", With(kCollated, {{320, 8}, {267, 1}}), ""},
      {"Copies:1", {{4102, 3}, {266, 12}, {807, 3}}, "OUTPUTtoPAPERTYPE"},
      {"Copies:1", {{4102, 3}, {266, 12}}, "OUTPUTtoPAPERTYPE"},
      {"Copies:1", {{4102, 3}, {266, 21}}, "OUTBINtoPAPERSIZE"},
      {"Copies:1", {{4102, 12}, {266, 12}, {807, 3}}, ""},
      {"Copies:1", {{265, 4}, {388, 9}, {266, 23}, {807, 3}}, "OUTPUTtoPAPERTYPES"},
      {"Copies:1", {{265, 4}, {388, 9}, {266, 25}}, ""},
      {"Copies:1", {{341, 1}, {266, 1}, {262, 9}}, "OUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{341, 1}, {266, 23}, {262, 9}, {807, 3}}, ""},
      {"Copies:1", {{481, 1}, {265, 1}, {266, 12}, {807, 3}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {{265, 1}, {266, 12}, {807, 3}}, ""},
      {"Copies:1", {{406, 1}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"Copies:1", {{406, 1}, {415, 3}}, ""},
      {"Copies:1", {{406, 1}, {415, kAbsent}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"Copies:1", {{321, 1}, {404, 1}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", {{321, 1}, {405, 1}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME"},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{337, "forms"}}},
      {"Copies:1", {{336, 1}}, "", {{337, "forms"}, {338, "F1"}}},
      {"Copies:1", {{336, 1}}, "", {{337, "forms"}, {338, "F1", kDdmClassWriteOnlyText}}},  // not a plain text
      {"Copies:1", {{338, kAbsent}}, "FORMDIRECTORY_REGFORMNAME"},
  });
}

// ---- the rule helpers and the rules that other rules hide

class QT5200LKHelpers : public QT5200LKTest {
 protected:
  // The base SetUp installs the driver first; the papers and items follow, and the handle is
  // opened last. Paper 2 is one tenth of a millimetre narrower than paper 1, so the pair shows on
  // which side of 2100 a width limit falls.
  void SetUp() override {
    QT5200LKTest::SetUp();
    AddUserPaper(1, 2100, 2970);
    AddUserPaper(2, 2099, 2970);
    AddUserPaper(3, 2970, 4320);
    AddUserPaper(4, 2029, 2971);
    QT5200LKItems();
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(Model(), nullptr);
  }
  // Holds just the listed integers. An attribute left out is absent and reads -1, not 0, so a case
  // has to list the zeros it relies on.
  std::unique_ptr<CAttrSet> Set(const std::vector<Item>& items) {
    auto set = std::make_unique<CAttrSet>(true);
    for (const Item& i : items) set->Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    return set;
  }
  // Gives a helper call its own unnamed rule, bound to the open object, so that no rule is shared
  // between calls.
  std::unique_ptr<CConstraintRule> Scratch() { return std::make_unique<CConstraintRule>(*h->object, ""); }
};

TEST_F(QT5200LKHelpers, StapleClassesFlagsAndBinWindows) {
  struct Case {
    const char* what;
    std::vector<Item> items;
    int classB, flagsC;
  } cases[] = {
      {"A4", {{262, 267}, {8, 9}}, 1, 35},
      {"output A3 on A4", {{262, 8}, {8, 9}}, 2, 34},
      {"8X10", {{262, 267}, {8, 259}}, 0, 3},
      {"A4Cover", {{262, 267}, {8, 281}}, 0, 1},
      {"A5", {{262, 267}, {8, 11}}, 0, 0},
      {"user paper 1", {{262, 267}, {8, 262}}, 0, 48},
      {"user paper 2, too narrow", {{262, 263}, {8, 9}}, 0, 0},
      {"user paper 3", {{262, 264}, {8, 11}}, 0, 48},
      {"user paper 5, not stored", {{262, 266}, {8, 9}}, 0, 0},
      {"no paper size", {{262, 262}}, 0, 0},
  };
  // An output size of 267 hands the decision to the paper size; other values decide alone, so
  // output 8 on paper 9 gets the A3 answers. The second result is a sum of bits: A4 gives 35 = 32
  // + 2 + 1, A3 gives 34 = 32 + 2, and user paper 1 gives 48 = 32 + 16 although its class is 0.
  // Paper 2, at 2099 wide, gets no bits.
  for (const Case& c : cases) {
    auto set = Set(c.items);
    EXPECT_EQ(Model()->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(set.get(), Scratch(), 0, 0, 0), c.classB) << c.what;
    EXPECT_EQ(Model()->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(set.get(), Scratch(), 0, 0, 0), c.flagsC) << c.what;
    // Without a rule the flags are 0 whatever the size, even for A4, which gives 35 above.
    EXPECT_EQ(Model()->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(set.get(), nullptr, 0, 0, 0), 0) << c.what;
  }
  int stacker[20] = {}, output[20] = {}, saddle[20] = {};
  auto set = Set({});
  // Entry k stands for user paper k + 1, and the set may be empty because the sizes come from the
  // stored papers. Paper 2 (2099 by 2970) fails only the saddle window, and paper 4 (2029 by 2971)
  // fails the stacker and saddle windows. The output window takes these four.
  EXPECT_EQ(Model()->LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(set.get(), Scratch(), stacker, output, saddle), 1);
  const int wantStacker[4] = {1, 1, 1, 0}, wantOutput[4] = {1, 1, 1, 1}, wantSaddle[4] = {1, 0, 1, 0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(stacker[k], wantStacker[k]) << k;
    EXPECT_EQ(output[k], wantOutput[k]) << k;
    EXPECT_EQ(saddle[k], wantSaddle[k]) << k;
  }
  // User paper 5 is not stored, so its entries have to be at the zero with which the arrays began.
  EXPECT_EQ(stacker[4] + output[4] + saddle[4], 0);
}

// Saddle stitching: the inherited output-destination rule refuses staple 11 before this class's rules are
// reached, so these are checked on the rules themselves.
TEST_F(QT5200LKHelpers, SaddleStitchingRules) {
  // A row holds a rule name, the attributes and the rule's own answer, with 1 for allowed. On A4,
  // staple 11 needs 807 at 3: at 2 it is refused. With 807 at 3, orientation makes no difference,
  // but size 281 does: its flags are 1 in the test above, which is enough for position 2 and not
  // for 11.
  RunRuleAnswers(*h->object, {
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 11}, {295, 1}, {7, 1}, {807, 2}, {262, 267}, {8, 9}}, 0},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 11}, {295, 1}, {7, 1}, {807, 3}, {262, 267}, {8, 9}}, 1},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 11}, {295, 2}, {7, 2}, {807, 3}, {262, 267}, {8, 9}}, 1},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 11}, {295, 1}, {7, 1}, {807, 3}, {262, 267}, {8, 281}}, 0},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 2}, {295, 1}, {7, 1}, {807, 3}, {262, 267}, {8, 281}}, 1},
      {"CSR_OUTPAPERtoSTAPLE", {{262, 11}, {8, 9}, {807, 3}, {320, 2}}, 1},
      {"CSR_OUTPAPERtoSTAPLE", {{262, 267}, {8, 9}, {807, 2}, {320, 4}}, 0},
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{320, 11}, {321, 2}}, 1},
      {"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", {{320, 11}, {321, 1}}, 0},
      {"CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", {{794, 0}, {320, 11}, {496, 0}}, 0},
      {"CSR_DUPLEXtoSTAPLEPOSITION", {{16, 2}, {320, 11}, {295, 1}, {7, 1}}, 1},
      {"CSR_MARGINSIDEtoSTAPLEPOSITION", {{267, 1}, {320, 11}}, 1},
      {"CSR_MARGINSIDEtoSTAPLEPOSITION", {{267, 1}, {320, 9}}, 0},
      {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", {{320, 11}, {295, 1}, {7, 1}}, 1},
      {"CSR_OUTBINtoPAPERSIZE", {{262, 270}, {8, 9}, {266, 1}, {807, 3}}, 0},
      {"CSR_OUTBINtoPAPERSIZE", {{262, 45}, {8, 9}, {266, 1}}, 0},
      {"CSR_BOOKLETtoFRONTCOVERSHEET", {{321, 2}, {446, 1}, {404, 1}}, 0},
      {"CSR_BOOKLETtoFRONTCOVERSHEET", {{321, 2}, {446, 0}, {404, 1}}, 1},
      {"CSR_BOOKLETNUMtoMAXBOKLET", {}, 1},  // absent attributes read -1
      {"CSR_STAPLEPOSITIONtoDMPAPER_NONE", {}, 1},
      {"CSR_FOLDINGtoSTAPLE", {}, 1},
  });
}

TEST_F(QT5200LKHelpers, DeviceOptionsChangeAndRefuseNothing) {
  // Without the finisher, the hard disk, the tray module and the large tray, all that the family's options
  // would reset stays.
  auto set = Set({{807, 0}, {771, 0}, {805, 0}, {769, 0}, {798, 1}, {265, 257}, {389, 1}, {407, 11}, {408, 1},
                  {409, 1}, {266, 12}, {444, 1}, {320, 2}, {326, 259}, {341, 1}, {344, 771}, {334, 3}, {331, 2},
                  {18, 1}});
  // With keyword 0 and no value, the converters have only the set to work on. It pairs options at
  // 0 with settings that would depend on them, such as bin 12 and staple 2 without a finisher, so
  // a reset would show in the next loop.
  for (CAttrConverter* c : h->object->deviceConverters) EXPECT_EQ(c->Convert(0, nullptr, set.get()), 1) << c->name();
  for (auto [id, value] : std::vector<std::pair<DWORD, LONG>>{
           {265, 257}, {407, 11}, {266, 12}, {444, 1}, {320, 2}, {341, 1}, {334, 3}, {331, 2}})
    EXPECT_EQ(GetAttrInt(set.get(), id), value) << id;
  // The finisher with the exit-2 tray and without the hard disk, which the family refuses.
  auto options = Set({{807, 3}, {798, 1}, {771, 0}, {794, 1}});
  // These rules stay in the class's device list, as MemberLists expects, but must pass these
  // options. Calling them one by one ties a refusal to its name, and the null check comes before
  // the call because RuleNamed may find nothing.
  for (const char* name : {"DEVCSR_FINISHERtoEXIT2TRAY", "DEVCSR_HDDtoFINISHER", "DEVCSR_HDDtoBOOKLETTRAY",
                           "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY"}) {
    CConstraintRule* rule = RuleNamed(*h->object, name);
    ASSERT_NE(rule, nullptr) << name;
    EXPECT_EQ(rule->Check(options.get()), 1) << name;
  }
}

// The staple flags of the printed size looks its two size inputs up once: a user paper as the output size
// reads the paper size only at that lookup (no presence check after the size rows).
TEST(QT5200LKStapleFlags, StapleSizeInputsLookedUpOnce) {
  CQvDdmQT5200LK object(0, "Model", "D", kKindPrinter, 0, 0, 0x01000000, 46);
  // Records the attribute IDs read during the call; the flags themselves are not compared. Output
  // 264 is not 267, so the size rows have no reason to look at 8 again, and a second 8 in the list
  // would mean another lookup.
  const std::vector<DWORD> reads = ReadsOf({{262, 264}, {8, 9}, {320, 2}, {807, 3}}, [&](CAttrSet* set) {
    return object.LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(set, std::make_unique<CConstraintRule>(object, ""), 0, 0, 0);
  });
  EXPECT_EQ(std::count(reads.begin(), reads.end(), 8), 1) << ::testing::PrintToString(reads);
}

// The staple class and staple flags of the effective paper size try each size in turn, its "SameAsPaperSize"
// row and then its output-size row, before the next size: the reads of each case and the class or flags.
TEST(QT5200LKStapleFlags, SizesAreTriedOneAtATime) {
  CQvDdmQT5200LK object(0, "Model", "D", kKindPrinter, 0, 0, 0x01000000, 46);
  const auto sizes = [](LONG output, LONG paper) { return std::vector<Item>{{262, output}, {8, paper}}; };
  // After the opening lookup of 262 and 8, a size that does not match costs 262, 8, 262 when the
  // output is 267: the same-as row reads both, then the output row reads 262. B5 is the second
  // size tried, so it ends with 262, 8. For B5 as the output, 262 is not 267 and 8 is skipped,
  // leaving two reads of 262 per size.
  RunCallReads(
      [&](CAttrSet* set) {
        return object.LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(set, std::make_unique<CConstraintRule>(object, ""), 0, 0, 0);
      },
      {},
      {
          {"class, B5 as the paper", {sizes(267, 13), 1, {}, std::vector<DWORD>{262, 8, 262, 8, 262, 262, 8}}},
          {"class, B5 as the output", {sizes(13, 9), 1, {}, std::vector<DWORD>{262, 8, 262, 262, 262, 262}}},
      });
  // The flags use a longer size list. 8.5X11 is its second size, hence the same six reads as for
  // B5 above. 8KAI is the tenth: 2 opening reads, 9 failed sizes of 3 reads and a final 262, 8
  // make 31.
  RunCallReads(
      [&](CAttrSet* set) {
        return object.LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(set, std::make_unique<CConstraintRule>(object, ""), 0, 0, 0);
      },
      {},
      {
          {"flags, 8.5X11 as the output", {sizes(1, 9), 35, {}, std::vector<DWORD>{262, 8, 262, 262, 262, 262}}},
          {"flags, 8KAI as the paper",
           {sizes(267, 257), 34, {},
            std::vector<DWORD>{262, 8, 262, 8, 262, 262, 8, 262, 262, 8, 262, 262, 8, 262, 262, 8, 262, 262, 8, 262,
                               262, 8, 262, 262, 8, 262, 262, 8, 262, 262, 8}}},
      });
}

// The cover-tray operation asks a sheet's tray only for a sheet that is on (an absent switch reads -1, on),
// and stops at the first sheet from the bypass tray: the reads and answers of the saddle-stapler rule, whose
// rows it gates.
TEST_F(QT5200LKTest, CoverTraysAreAskedOnlyForSheetsThatAreOn) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Fixes the three inputs of the saddle-stapler rule at values that it refuses once a bypass
  // sheet is found, so the answer hangs on the covers alone.
  const auto sheets = [](std::vector<Item> covers) {
    std::vector<Item> items = {{388, 22}, {321, 2}, {496, 1}};
    items.insert(items.end(), covers.begin(), covers.end());
    return items;
  };
  const std::vector<DWORD> inputs = {388, 321, 496};
  const auto then = [&](std::vector<DWORD> rest) {
    std::vector<DWORD> all = inputs;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // The pairs are 404 with 407, 405 with 408 and 406 with 409. In the second row 407 is 4, so the
  // search ends there and the rule reads its three inputs again to match its rows, giving 0. In
  // the third, tray 1 sends it on to 405 and 408. With no bypass sheet the inputs are not read
  // again and the answer is 1. In the last row the absent 404 leaves no entry of its own, but 407
  // is still read.
  RunRuleReads(*h->object, "CSR_COVERBINtoUSE_SADDLESTAPLER", {
      {sheets({{404, 0}, {407, 4}, {405, 0}, {408, 4}, {406, 0}, {409, 4}}), 1, then({404, 405, 406})},
      {sheets({{404, 1}, {407, 4}, {405, 1}, {408, 4}, {406, 1}, {409, 4}}), 0, then({404, 407, 388, 321, 496})},
      {sheets({{404, 1}, {407, 1}, {405, 1}, {408, 4}, {406, 0}, {409, 4}}), 0, then({404, 407, 405, 408, 388, 321, 496})},
      {sheets({{404, 1}, {407, 1}, {405, 0}, {408, 4}, {406, 1}, {409, 1}}), 1, then({404, 407, 405, 406, 409})},
      {sheets({{404, kAbsent}, {407, 4}, {405, 0}, {408, 4}}), 0, then({407, 388, 321, 496})},
  });
  Close();
}

// The staple rule tries the mixed-size rows first; only when none matches does it ask the finisher kind (807),
// once, and then the staple class or flags of the effective paper size (262, 8).
TEST_F(QT5200LKTest, StapleRuleAsksTheFinisherAfterTheMixedSizeRows) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Only the staple position and finisher kind vary; the paper stays A4 in portrait, given through
  // 267, so differences in the reads come from those two.
  const auto staple = [](LONG position, LONG finisher) {
    return std::vector<Item>{{320, position}, {295, 1}, {7, 1}, {807, finisher}, {262, 267}, {8, 9}};
  };
  // The three lookups, then 320 read six times as the mixed-size rows fail to match.
  const std::vector<DWORD> mixedRows = {320, 295, 7, 320, 320, 320, 320, 320, 320};
  const auto after = [&](std::vector<DWORD> rest) {
    std::vector<DWORD> all = mixedRows;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // Position 0 matches at the first mixed-size row and never gets to 807. Position 2 reads the
  // same list with 807 at 3 and at 0, since A4 comes first among the sizes in both the flags and
  // the class. Position 11 goes through more of the following rows, reading 320 nine times before
  // the closing 7.
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoSTAPLEPOSITION", {
      {staple(0, 3), 1, {320, 295, 7, 320, 7}},
      {staple(2, 3), 1, after({807, 262, 8, 262, 8, 320, 7})},
      {staple(2, 0), 1, after({807, 262, 8, 262, 8, 320, 7})},
      {staple(11, 3), 1, after({807, 262, 8, 262, 8, 320, 320, 320, 320, 320, 320, 320, 320, 320, 7})},
  });
  Close();
}

// The defaults, the output bin and the output selection look their targets up and compare the word first: a
// refused word asks no condition, an accepted one only its own (the empty default value the exit-2 tray and
// then the paper type, once each; "MainTray", "CenterUpperTray", "NotSpecified" and "CenterTray" the exit-2
// tray; "SideJun" and "FaceUpTray" the side tray).
TEST_F(QT5200LKTest, WordsAskOnlyTheirOwnConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Copied from the class's own table so that the expected reads follow its order and length.
  std::vector<DWORD> defaultsT(std::begin(qt5200lk::kSetDefaultT), std::end(qt5200lk::kSetDefaultT));
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, defaultsT},
      {"AC_OutBin", 1001, {266, 444}},
      {"AC_OutputSelection", 1168, {444, 266}},
  });
  // Gives a value for every target in the table, because an absent target makes the word fail
  // before anything is stored. Item 388 is both a target and a condition, so it takes the wanted
  // type while the others start at 0.
  const auto defaults = [](LONG exit2, LONG type) {
    std::vector<Item> items;
    for (DWORD id : qt5200lk::kSetDefaultT) items.push_back({id, id == 388 ? type : 0});
    items.push_back({798, exit2});
    return items;
  };
  // The targets, the conditions asked, then the chosen table's two passes over the targets.
  const auto reads = [](std::vector<DWORD> targets, std::vector<DWORD> asked) {
    std::vector<DWORD> all = targets;
    all.insert(all.end(), asked.begin(), asked.end());
    for (int pass = 0; pass < 2; ++pass) all.insert(all.end(), targets.begin(), targets.end());
    return all;
  };
  const auto trays = [](LONG exit2, LONG side) {
    return std::vector<Item>{{266, 0}, {444, 0}, {780, side}, {798, exit2}};
  };
  // An accepted word has two passes after its condition; a refused one stops at the condition, as
  // FaceUpTray does with 780 at 0: 444, 266, 780. The two tray converters share their targets in
  // opposite order, 266 first for the bin and 444 first for the selection. MainTray asks 798 and
  // passes either way, since the item only chooses between two bins, while CenterUpperTray is
  // refused at 0.
  RunConverterReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", defaults(1, 5), 1, reads(defaultsT, {798, 388})},
      {"AC_SPL_SetDefault", 1134, "", defaults(0, 1), 1, reads(defaultsT, {798, 388})},
      {"AC_OutBin", 1001, "MainTray", trays(1, 1), 1, reads({266, 444}, {798})},
      {"AC_OutBin", 1001, "MainTray", trays(0, 1), 1, reads({266, 444}, {798})},
      {"AC_OutBin", 1001, "CenterUpperTray", trays(0, 1), 0, {266, 444, 798}},
      {"AC_OutBin", 1001, "SideJun", trays(1, 1), 1, reads({266, 444}, {780})},
      {"AC_OutputSelection", 1168, "NotSpecified", trays(1, 1), 1, reads({444, 266}, {798})},
      {"AC_OutputSelection", 1168, "CenterTray", trays(0, 1), 0, {444, 266, 798}},
      {"AC_OutputSelection", 1168, "FaceUpTray", trays(1, 1), 1, reads({444, 266}, {780})},
      {"AC_OutputSelection", 1168, "FaceUpTray", trays(1, 0), 0, {444, 266, 780}},
  });
  Close();
}

}  // namespace
