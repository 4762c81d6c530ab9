// The QT5270LK printer class: its registration, member lists, converters and rules.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "settingslib/models/qt5200lk/qt5200lk_print.h"
#include "settingslib/models/tests/qt5270lk_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

TEST_F(QT5270LKTest, TheDriverSelectsTheModel) {
  QT5270LKItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(Model(), nullptr);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 1023);
  EXPECT_EQ(h->object->GetDriverID(), 1432);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);  // ignored
}

// The registration serves its driver from version 6.5.0.1 on.
class QT5270LKVersions : public ModelTest {
 protected:
  bool Made(const char* version) {
    Install(catalogue::QT5270LKDriverName(), version, QT5270LKItems);
    QT5270LKItems();
    Open();
    return ObjectAs<CQvDdmQT5270LK>() != nullptr;
  }
};
TEST_F(QT5270LKVersions, BelowItsLeastVersion) { EXPECT_FALSE(Made("6.5.0.0")); }
TEST_F(QT5270LKVersions, AtItsLeastVersion) { EXPECT_TRUE(Made("6.5.0.1")); }
TEST_F(QT5270LKVersions, LaterVersions) { EXPECT_TRUE(Made("7.0.0.0")); }
// A second install in one test replaces the printer and its driver data.
TEST_F(QT5270LKVersions, ASecondInstallReplacesTheFirst) {
  EXPECT_FALSE(Made("6.5.0.0"));
  EXPECT_TRUE(Made("6.5.0.1"));
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:2"), 1);
  EXPECT_EQ(Working(12), 2);
}

TEST_F(QT5270LKTest, MemberLists) {
  QT5270LKItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 175u);
  EXPECT_EQ(converters.front(), "AC_Orientation");
  EXPECT_EQ(converters[125], "AC_UseSaddleStapler");  // the QT5200LK's last surviving one
  EXPECT_EQ(converters[126], "AC_SPL_SetDefault");
  EXPECT_EQ(converters.back(), "AC_PrintType");
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 117u);
  EXPECT_EQ(rules.front(), "CSR_OHPPRINTtoCOPIES");
  EXPECT_EQ(rules[31], "CSR_PAGECOMPOSEtoCOVERSHEET");
  EXPECT_EQ(rules[32], "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[60], "CSR_BOOKLETNUMtoMAXBOKLET");
  EXPECT_EQ(rules[61], "CSR_OUTPAPERtoSADDLESTICH");
  EXPECT_EQ(rules.back(), "CSR_PUNCHPOSITIONtoOHPINSERTSHEET");
  for (const auto* list : {&converters, &rules}) {
    auto sorted = *list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  }
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_EXIT2TRAY", "DEVAC_HDD", "DEVAC_TRAYMODULESELECT", "DEVAC_Finisher",
                                      "DEVAC_LargeTray", "DEVAC_BookletTray", "DEVAC_DuplexUnit",
                                      "DEVAC_PaperSizeGroup", "DEVAC_8K16K", "DEVAC_EXIT2", "DEVAC_SIDETRAY",
                                      "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_FINISHERtoEXIT2TRAY", "DEVCSR_HDDtoFINISHER",
                                      "DEVCSR_HDDtoBOOKLETTRAY", "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY",
                                      "DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS"}));
}

TEST_F(QT5270LKTest, NumbersAndWithdrawnKeywords) {
  RunSettings({
      {"Copies:9999", {}, 1, {{12, 9999}}},
      {"Copies: 5", {}, 1, {{12, 5}}},
      {"Copies:12ab", {}, 1, {{12, 12}}},
      {"Copies:0", {}, 0},
      {"Copies:10000", {}, 0},
      {"Copies:many", {}, 0},
      {"SpecifyPages:65000", {}, 1, {{4124, 65000}}},
      {"SpecifyPages:1", {}, 0},
      {"SpecifyUnits:9999", {}, 1, {{4122, 9999}}},
      {"ScaleVertical:2500", {}, 1, {{8230, 2500}}},
      {"ScaleVertical:2499", {}, 0},
      {"ScaleHorizontal:40000", {}, 1, {{8231, 40000}}},
      {"ScaleHorizontal:40001", {}, 0},
      {"Staple:None", {}, 0},
      {"Punch:None", {}, 0},
      {"DevmodeBufferCheck:Yes", {}, 0},
      {"TrustMarking:Yes", {}, 0},
      {"StampTypeAS:None", {}, 0},
      {"StampPositionAS:0", {}, 0},
  });
}

TEST_F(QT5270LKTest, PaperOutputAndOffset) {
  RunSettings({
      {"OutBin:mAiNtRaY", {{798, 1}, {266, 25}}, 1, {{266, 1}}},
      {"OutBin:SideJun", {}, 0},
      {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
      {"OutBin:CenterLowerTray", {}, 0},
      {"OutBin:CenterLowerTray", {{798, 1}}, 1, {{266, 26}}},
      {"OutBin:CenterUpperTray", {{798, 1}}, 1, {{266, 25}}},
      {"OutPaper:B6", {{804, 1}, {265, 4}}, 1, {{262, 88}}},
      {"OutPaper:B6", {{804, 2}, {265, 4}}, 1, {{262, 88}}},
      {"OutPaper:B6", {}, 0},
      {"OutPaper:4X6", {{804, 1}}, 0},
      {"OutPaper:4X6", {{804, 3}, {265, 4}, {388, 1}}, 1, {{262, 278}}},
      {"OutPaper:8KAIW", {{804, 2}, {806, 1}}, 1, {{262, 282}}},
      {"OutPaper:A4Cover", {{265, 4}}, 1, {{262, 281}}},
      {"OutPaper:User1", {}, 0},
      {"PaperSize:User3", {}, 1, {{8, 264}}},
      {"OffsetCatch:Job", {}, 1, {{331, 1}, {4121, 0}}},
      {"OffsetCatch:Units", {{331, 2}}, 1, {{331, 0}, {4121, 2}}},
      {"SetDefault:", {{798, 1}, {266, 1}}, 1, {{266, 26}, {4097, 0}}},
      {"SetDefault:", {{266, 26}}, 1, {{266, 1}}},
      {"SetDefault:x", {}, 0},
      {"SeparatorSheet:MSI", {}, 1, {{4116, 4}}},
      {"SeparatorSheet:Tray4", {}, 1, {{4116, 257}}},
      {"PaperType:Unsetup", {{388, 9}}, 1, {{388, 0}}},
      {"PaperType:Thin", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperColorAPS:Clear", {}, 1, {{4115, 18}}},
  });
}

TEST_F(QT5270LKTest, LayoutColourAndPrintType) {
  RunSettings({
      {"Nup:9Up-GyakuTATE-LAND", {}, 1, {{295, 9}, {264, 6}, {7, 2}}},
      {"FitToOutPaper:9Up-JunYOKO", {{7, 2}}, 1, {{295, 9}, {264, 3}, {7, 2}}},
      {"Nup:1Up-PORT", {}, 0},
      {"PosterDivision:1X2", {}, 1, {{296, 258}}},
      {"AdjustColorLow:Black[-3]", {}, 1, {{401, 1}, {391, 0}, {483, 1}}},
      {"AdjustColorMid:Black[3]", {}, 1, {{402, 16384}}},
      {"AdjustColorHigh:Black[-3]", {}, 1, {{403, 65536}}},
      {"AdjustColorLow:Black[4]", {}, 0},
      {"AdjustColorLow:Cyan[0]", {}, 0},
      {"AdjustColorLow:Black0", {}, 0},
      {"AdjustColorBalance:Yes", {}, 1, {{483, 1}}},
      {"Res:1200", {{271, 257}}, 1, {{14, 78644400}, {20, 1200}, {21, 1200}, {443, 4}}},
      {"Res:Auto", {}, 1, {{14, 39322200}, {443, 0}}},
      {"BarcodeMode:Yes", {{443, 0}, {484, 1}}, 1, {{968, 1}, {443, 0}, {484, 0}}},
      {"BarcodeMode:No", {{443, 3}, {484, 1}}, 1, {{968, 0}, {443, 3}, {484, 1}}},
      {"PrintType:SintenBox", {{18, 1}, {404, 1}, {771, 1}, {335, 1}}, 1, {{334, 3}, {404, 0}, {440, 1}, {271, 264}}},
      {"PrintType:CreateForm", {}, 1, {{334, 0}, {336, 1}}},
      {"PrintType:No", {{336, 1}}, 1, {{334, 0}, {336, 0}}},
      {"FormMake:OverlayPrint", {}, 1, {{339, 1}}},
      {"FormMake:FormCreate", {}, 0},
      {"AlignMixPageOrientation:No", {{8233, 1}}, 1, {{8232, 1}, {8233, 0}, {437, 0}}},
      {"AlignMixPageOrientation:Yes", {{8232, 1}, {8233, 1}}, 1, {{8232, 0}, {8233, 1}}},
      {"EnableMixsizePrint:No", {{437, 1}}, 1, {{498, 0}, {437, 1}}},
      {"EnableMixsizePrint:No", {{8232, 1}, {437, 1}}, 1, {{498, 0}, {437, 0}}},
      {"IndependentScaling:Yes", {{295, 4}, {7, 2}, {321, 1}}, 1, {{8229, 1}, {295, 1}, {7, 2}, {321, 0}}},
      {"ColorUDPrint:UnderLine", {}, 1, {{8198, 3}}},
      {"PseudoAlphablend:Type4", {}, 1, {{8242, 3}}},
      {"DashedLineCycle:5", {}, 1, {{4114, 24}}},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"BindEdge:Pattern2", {}, 1, {{8233, 1}}},
      {"Collate:Yes", {}, 1, {{18, 1}}},
  });
}

// The mixed-size switch looks its targets up first and reads the orientation setting only for "No"; the
// defaults, the output bin and the output selection ask no tray for a word they refuse.
TEST_F(QT5270LKTest, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  QT5270LKItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> defaultsT(std::begin(qt5200lk::kSetDefaultT), std::end(qt5200lk::kSetDefaultT));
  ExpectRefusedWordReads(*h->object, {
      {"AC_EnableMixsizePrint", 1167, {498, 437}},
      {"AC_SPL_SetDefault", 1134, defaultsT},
      {"AC_OutBin", 1001, {266, 444}},
      {"AC_OutputSelection", 1168, {444, 266}},
  });
  const auto mixsize = [](LONG ownOrientation) {
    return std::vector<Item>{{498, 0}, {437, 1}, {8232, ownOrientation}};
  };
  RunConverterReads(*h->object, {
      {"AC_EnableMixsizePrint", 1167, "Other", mixsize(0), 0, {498, 437}},
      {"AC_EnableMixsizePrint", 1167, "Yes", mixsize(0), 1, {498, 437, 498, 437, 498, 437}},
      {"AC_EnableMixsizePrint", 1167, "No", mixsize(0), 1, {498, 437, 8232, 498, 437, 498, 437}},
      {"AC_EnableMixsizePrint", 1167, "No", mixsize(1), 1, {498, 437, 8232, 498, 437, 498, 437}},
  });
}

// The N-up words look their three targets up before the word, a refused word too.
TEST_F(QT5270LKTest, NupWordsLookTheirTargetsUpFirst) {
  QT5270LKItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_FitToOutPaper", 1003, {295, 264, 7}},
      {"AC_Nup", 1053, {295, 264, 7}},
  });
  const std::vector<Item> nup = {{295, 1}, {264, 0}, {7, 1}};
  RunConverterReads(*h->object, {
      {"AC_Nup", 1053, "1Up-PORT", nup, 0, {295, 264, 7}},
      {"AC_FitToOutPaper", 1003, "2Up", nup, 0, {295, 264, 7}},
  });
}

// ---- rules

TEST_F(QT5270LKTest, PaperSizeTables) {
  RunRules({
      {"Copies:1", {{8, 8}, {262, 267}, {265, 1}}, ""},
      {"Copies:1", {{8, 8}, {262, 28}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 8}, {262, 28}, {265, 4}, {388, 1}}, ""},
      {"Copies:1", {{8, 270}, {262, 267}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, {262, 8}, {265, 1}, {271, 257}, {443, 4}}, "RESOLUTIONtoPAPERSIZE"},
      {"Copies:1", {{8, 264}, {262, 267}, {265, 1}, {444, 13}, {798, 1}, {16, 3}}, ""},
      {"Copies:1", {{8, 43}, {265, 4}, {404, 1}, {407, 4}, {388, 1}}, ""},
      {"Copies:1", {{8, 43}, {265, 4}, {404, 1}, {407, 1}, {388, 1}}, "PAPERSIZE_OUTPAPERtoFACECOVERBIN"},
      {"Copies:1", {{8, 9}, {404, 1}, {407, 1}}, ""},
      {"Copies:1",
       {{8, 30}, {265, 4}, {406, 1}, {409, 257}, {415, 1}, {388, 1}},
       "PAPERSIZE_OUTPAPERtoINSERTSHEETTRAY"},
      {"Copies:1", {{8, 9}, {481, 1}, {389, 1}, {4102, 3}}, ""},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 43}, {265, 4}, {388, 2}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {388, 0}}, ""},
      {"Copies:1", {{8, 20}, {265, 7}, {4102, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 20}, {265, 4}, {4102, 0}, {388, 1}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{265, 4}, {388, 1}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{265, 1}, {388, 1}, {16, 2}}, ""},
      {"Copies:1", {{265, 7}, {4102, 22}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
  });
}

TEST_F(QT5270LKTest, LayoutAndPrintTypeRules) {
  RunRules({
      {"PrintType:SamplePrint", {{12, 1}, {18, 1}}, "PRINTTYPEtoCOPIES", {{1033, "user"}}},
      {"PrintType:SamplePrint", {{12, 2}, {18, 0}}, "PRINTTYPEtoCOLLATE", {{1033, "user"}}},
      {"PrintType:Yes", {}, "PRINTTYPEtoUSERNAME"},
      {"PrintType:Yes", {}, "", {{1033, "user"}}},
      {"PrintType:SintenBox", {{18, 1}, {335, 0}}, "PRINTTYPEtoDOCUMENTNAME"},
      {"PrintType:SintenBox", {{18, 1}, {335, 0}}, "", {{347, "report"}}},
      {"PrintType:SintenBox", {{18, 1}, {335, 1}}, ""},
      {"BarcodeMode:Yes", {{334, 3}, {18, 1}, {335, 1}}, "BARCODEMODEtoSHINTENBOX"},
      {"Nup:2Up-Jun", {{321, 1}}, "NUPtoPAGECOMPOSETYPE"},
      {"Nup:9Up-JunYOKO", {{321, 2}, {16, 2}, {262, 9}}, "NUPtoPAGECOMPOSETYPE"},
      {"Nup:8Up-JunYOKO", {{321, 2}, {16, 2}, {262, 9}}, ""},
      {"Nup:4Up-JunYOKO", {{339, 1}}, "NUPtoFORM"},
      {"FormMake:OverlayPrint", {{336, 1}}, "CREATEFORM_FORMOVERLAY"},
      {"FormMake:OverlayPrint", {{321, 2}, {16, 2}, {262, 9}}, "PAGECOMPOSETYPEtoFORM"},
      {"Res:1200", {}, "PRINTMODEtoRESOLUTION"},
      {"Res:600", {{968, 1}}, "BARCODEMODEtoRESOLUTION"},
      {"Res:Auto", {{968, 1}}, ""},
      {"Res:Auto", {{968, 2}}, "BARCODEMODEtoRESOLUTION"},
      {"ColorUDPrint:TextDark", {{486, 1}}, "UNIVERSALEMPHASISPRINTtoUSUZIMI"},
      {"ColorUDPrint:TextDark", {}, "UNIVERSALEMPHASISPRINTtoSTAMP", {{297, "abc"}}},
      {"ColorUDPrint:TextDark", {}, ""},
      {"ColorUDPrint:None", {}, "", {{297, "abc"}}},
      {"ColorUDPrint:TextLight", {{467, 1}}, "UNIVERSALEMPHASISPRINTtoHEADERFOOTER"},
      {"SeparatorSheet:Tray1", {{481, 1}, {4102, 3}}, "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"SeparatorSheet:Off", {{481, 1}, {4102, 3}}, ""},
      {"SeparatorSheet:Tray1", {}, ""},
  });
}

TEST_F(QT5270LKTest, PrintTypeWithoutUserNameUnderApplicationValueTwo) {
  const uintptr_t before = GetApplicationValue();
  SetApplicationValue(2);
  RunRules({{"PrintType:Yes", {}, ""}});
  SetApplicationValue(before);
}

// The user-name rule tries its rows with a name given too, each row reading the print type; without a name the
// same rows refuse.
TEST_F(QT5270LKTest, UserNameRuleTriesItsRowsWithAName) {
  ASSERT_NE(Open(), nullptr);
  RunUserNameRowsTried(*h->object);
}

// The paper-type rule reads the paper size and the output size, then the tray and the paper type it names.
TEST_F(QT5270LKTest, PaperTypeRuleReadsBothSizesThenTheTrayAndItsType) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", {
      {{{8, 43}, {262, 267}, {265, 7}, {4102, 48}, {388, 1}}, 0, {8, 262, 265, 4102}},
      {{{8, 9}, {262, 20}, {265, 4}, {4102, 48}, {388, 2}}, 1, {8, 262, 265, 388}},
      {{{8, 43}, {262, 9}, {265, 4}, {4102, 0}, {388, 0}}, 1, {8, 262, 265, 388}},
  });
  Close();
}

TEST_F(QT5270LKTest, BindingSideRules) {
  RunRules({
      {"Nup:2Up-Jun", {{267, 6}, {7, 2}}, ""},
      {"Nup:2Up-Jun", {{267, 6}, {7, 1}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Nup:2Up-Jun", {{267, 6}, {7, 2}, {16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Nup:2Up-Jun", {{267, 6}, {7, 2}, {16, 3}}, ""},
      {"Nup:9Up-JunYOKO", {{267, 4}, {7, 2}}, ""},
      {"Nup:9Up-JunYOKO", {{267, 4}, {7, 1}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Nup:9Up-JunYOKO", {{267, 1}, {7, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Nup:32Up-JunYOKO", {{267, 0}, {7, 2}, {16, 3}}, ""},
      {"Copies:1", {{295, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
  });
}

// The inherited finishing rules no longer refuse: a staple position, a punch and saddle stitching that
// the QT5200LK refuses pass here.
TEST_F(QT5270LKTest, FinishingRulesSwitchedOff) {
  RunRules({
      {"Copies:1", {{320, 2}, {326, 259}, {18, 0}, {8, 11}}, ""},
      {"Copies:1", {{341, 1}, {344, 771}, {16, 2}, {7, 2}}, ""},
      {"Copies:1", {{320, 11}, {321, 2}, {496, 1}, {16, 2}, {262, 9}}, ""},
      {"Copies:1", {{4097, 5}, {323, 99}}, ""},
  });
}

// An input the set lacks refuses, also one no row tests.
TEST_F(QT5270LKTest, MissingInputRefuses) {
  RunRules({
      {"Copies:1", {{8198, kAbsent}}, "UNIVERSALEMPHASISPRINTtoUSUZIMI"},
      {"Copies:1", {{4116, kAbsent}}, "OHPINSERTSHEETtoSEPARATORSHEET"},
  });
}

}  // namespace
