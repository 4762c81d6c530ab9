// The Mirvash printer class: registrations, member lists, converters, rules and paper margins.
#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/models/tests/form_noting.h"
#include "settingslib/models/tests/mirvash_items.h"
#include "settingslib/models/tests/rule_answers.h"

// Exercises the Mirvash printer class by two routes: setting texts sent through the printer
// interface, and direct calls to the converters and rules of the opened object. Converters turn a
// word into item values, and rules then judge the combination, so the settings tables check single
// words and the rule tables check what the words do together. Items are preset before the object
// is opened, because it is the opened object that works on them. Several tests compare the list of
// items read, which pins the order of lookups as well as the answer. The application value set
// through the function declared here outlasts a call, so the test that changes it puts it back to
// 0.
extern "C" uintptr_t qvPAPI_SetApplication(uintptr_t);

namespace {

using namespace modeltest;

TEST_F(MirvashTest, SixModelsFromTheirLeastVersion) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kMirvashModelCount; ++n) {
    cases.push_back({catalogue::MirvashDriverName(n), "6.4.0.11"});
    cases.push_back({catalogue::MirvashDriverName(n), "6.4.0.12", typeid(CQvDdmMirvash),
                     catalogue::kMirvashTypeDetails[n], catalogue::kMirvashModelIds[n], 100});
  }
  RunRegistrationCases(cases, MirvashItems);
  Open();
  // The starting items give 19 the value 5, so -1 tells that the item was left out of the working
  // set and not merely zeroed.
  EXPECT_EQ(Working(19), -1);  // ignored
}

TEST_F(MirvashTest, MemberLists) {
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 150u);
  EXPECT_EQ(converters[75], "AC_SPL_SetDefault");
  EXPECT_EQ(converters.back(), "AC_ConfidentialDocumentName");
  auto sorted = converters;
  std::sort(sorted.begin(), sorted.end());
  // Sorting a copy brings equal names next to each other, so one pass over neighbours finds a
  // converter listed twice.
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 32u);
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOLLATE");
  EXPECT_EQ(rules.back(), "CSR_FORMDIRECTORY_REGFORMNAME");
}

// The two size settings take different words: A3 is a paper size and is refused as an output size.
// User papers end at User20, value 301. SetDefault takes only an empty value and starts here from
// items that differ from the defaults. An unknown PaperTypeForAPS word falls back to 48, where an
// unknown PaperType word is refused. PosterDivision packs two numbers into one value: 1X2 is 1 *
// 256 + 2 = 258.
TEST_F(MirvashTest, PapersAndDefaults) {
  RunSettings({
      {"PaperSize:a4", {{8, 8}}, 1, {{8, 9}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:User21", {}, 0},
      {"PaperSize:A3,OutPaper:A4,DisplayOversizePaper:Yes", {}, 1, {{8, 8}, {262, 9}, {8194, 1}}},
      {"OutPaper:A3", {}, 0},
      {"OutPaper:User1", {}, 0},
      {"OutPaper:7.25X10.5", {}, 1, {{262, 7}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"SetDefault:",
       {{8, 11}, {262, 11}, {265, 1}, {321, 0}, {334, 0}, {4102, 0}, {388, 1}, {271, 257}, {336, 1}}, 1,
       {{8, 9}, {262, 267}, {265, 7}, {267, 0}, {325, 0}, {404, 0}, {405, 0}, {406, 0}, {336, 0}, {339, 0},
        {334, 0}, {4102, 48}, {388, 0}, {271, 264}}},
      {"SetDefault:x", {}, 0},
      {"Nup:2Up-Jun", {}, 1, {{295, 2}, {264, 1}, {7, 1}}},
      {"Nup:2Up-Jun-LAND", {}, 1, {{295, 2}, {264, 1}, {7, 2}}},
      {"FitToOutPaper:1Up", {{295, 4}, {264, 3}}, 1, {{295, 1}, {264, 0}}},
      {"OutBin:MainTray", {}, 1, {{266, 1}}},
      {"PosterDivision:1X2", {}, 1, {{296, 258}}},
      {"Collate:Yes", {}, 1, {{18, 1}}},
      {"PaperType:Punched", {}, 1, {{388, 56}}},
      {"PaperType:OHP", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:ColorPaper", {}, 1, {{4102, 70}}},
  });
}

// Item 334 is taken out, and item 8 must still hold 11 after the refusal: the converter finds all
// its targets before it writes the first one.
TEST_F(MirvashTest, SetDefaultNeedsEveryTarget) {
  RunSettings({{"SetDefault:", {{334, kAbsent}, {8, 11}}, 0, {{8, 11}}}}, kWorkingOnly);
}

// Item 805 says how far the trays go: 1 admits Tray2, 2 adds Tray3 and 3 adds Tray4. Tray values
// do not follow the tray numbers, Tray2 being 3, Tray3 being 2 and Tray4 being 257. The cover
// trays obey the same limits but refuse Auto.
TEST_F(MirvashTest, TraysByTrayModule) {
  RunSettings({
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray5", {}, 1, {{265, 4}}},
      {"PaperSource:Tray2", {{805, 0}}, 0},
      {"PaperSource:Tray2", {{805, 1}}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {{805, 1}}, 0},
      {"PaperSource:Tray3", {{805, 2}}, 1, {{265, 2}}},
      {"PaperSource:Tray3", {{805, 3}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 2}}, 0},
      {"PaperSource:Tray4", {{805, 3}}, 1, {{265, 257}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray5", {}, 1, {{407, 4}}},
      {"ReverceCoverTray:Tray4", {{805, 3}}, 1, {{408, 257}}},
      {"InsertSheetTray:Tray3", {{805, 1}}, 0},
  });
}

TEST_F(MirvashTest, PrintTypesModesAndResolutions) {
  // Several words depend on items set earlier. SamplePrint on the RAM disk alone needs memory too:
  // 803 at 0 is refused, 2 is taken. PrintMode:Normal writes 300 to item 350 when 443 is 0 and 600
  // when it is 3. Res:1200 is taken only with 271 at 257, and item 14 then holds 1200 in both
  // 16-bit halves, which is 1200 * 65537. BarcodeMode:Yes also clears 443, 330, 484 and 470, while
  // No changes 968 alone.
  RunSettings(
      {
          {"PrintType:CreateForm", {}, 1, {{334, 0}, {336, 1}}},
          {"PrintType:SamplePrint", {{803, 3}}, 0},
          {"PrintType:SamplePrint", {{1429, 1}, {803, 0}}, 0},
          {"PrintType:SamplePrint", {{1429, 1}, {803, 2}}, 1, {{334, 2}, {336, 0}}},
          {"PrintType:Yes", {{771, 1}}, 1, {{334, 1}}},
          {"PrintMode:Normal", {{443, 0}, {350, 600}}, 1, {{271, 264}, {350, 300}}},
          {"PrintMode:Normal", {{443, 3}}, 1, {{271, 264}, {350, 600}}},
          {"PrintMode:HighMinute", {}, 1, {{271, 257}, {350, 600}}},
          {"Res:1200", {}, 0},
          {"Res:1200", {{271, 257}}, 1, {{14, 1200 * 65537}, {20, 1200}, {21, 1200}, {443, 4}}},
          {"Res:Auto", {{443, 3}, {20, 300}}, 1, {{14, 600 * 65537}, {20, 600}, {443, 0}}},
          {"Res:400", {}, 1, {{20, 400}, {443, 5}}},
          {"BarcodeMode:Yes", {{330, 1}, {484, 1}, {470, 1}, {443, 3}}, 1,
           {{968, 1}, {443, 0}, {330, 0}, {484, 0}, {470, 0}}},
          {"BarcodeMode:No", {{968, 1}, {443, 3}, {330, 1}}, 1, {{968, 0}, {443, 3}, {330, 1}}},
          {"TonerSave:Draft", {}, 1, {{488, 1}, {8197, 3}}},
          {"TonerSave:Yes", {}, 0},
          {"FormMake:FormCreate", {}, 0},
          {"FontName:Gothic", {}, 1, {{384, 2}}},
          {"UserNameFont:Mincho", {{384, 2}}, 1, {{384, 1}}},
          {"ScreenAdjust:Auto", {}, 0},
          {"LetterheadDuplex:Disable", {}, 1, {{571, 1}}},
          {"PseudoAlphablend:Type4", {}, 1, {{8242, 3}}},
      },
      kWorkingOnly);
}

TEST_F(MirvashTest, InsertPositionsAndDocumentName) {
  // A position from 2 to 9999 goes into the first item of the row that holds 0: with 5, 0, 7 the 9
  // lands in the middle. Leading blanks and trailing letters are skipped, so "  7abc" gives 7. An
  // empty value clears the whole row.
  RunSettings(
      {
          {"InsertPaperPos:2", {}, 1, {{415, 2}}},
          {"InsertPaperPos:9999", {{415, 5}}, 1, {{415, 5}, {416, 9999}}},
          {"InsertPaperPos:1", {}, 0},
          {"InsertPaperPos:9", {{415, 5}, {416, 0}, {417, 7}}, 1, {{415, 5}, {416, 9}, {417, 7}}},
          {"InsertPaperPos:10000", {}, 0},
          {"InsertPaperPos:  7abc", {}, 1, {{415, 7}}},
          {"InsertPaperPos:", {{415, 3}, {416, 5}}, 1, {{415, 0}, {416, 0}}},
      },
      kWorkingOnly);
  // A twenty-first position has no room.
  StartItems();
  // Items 415 to 434 make twenty places, and each is filled here so that the next position finds
  // no zero.
  for (DWORD id = 415; id <= 434; ++id) Given({{id, 3}});
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "InsertPaperPos:4"), 0);
  // The confidential document name holds 8 bytes.
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "ConfidentialDocumentName:12345678"), 1);
  EXPECT_EQ(qvPAPI_SetEX(h, "ConfidentialDocumentName:123456789"), 0);
}

// No value text counts as the empty one: the defaults are set, the insert positions cleared and the document
// name emptied; a converter without an empty word still refuses it.
TEST_F(MirvashTest, NoValueTextIsTheEmptyOne) {
  // One converter called directly: its keyword number, the items put into the set for it, the
  // answer expected both with and without a set, and the values expected afterwards.
  struct Case {
    const char* converter;
    LONG keyword;
    std::vector<DWORD> targets;
    int answer;
    std::vector<Item> after;
  };
  // All fifteen targets have to be in the set, since SetDefault refuses when one of them is
  // missing.
  const std::vector<DWORD> defaults{8, 262, 265, 267, 325, 321, 404, 405, 406, 336, 339, 334, 4102, 388, 271};
  std::vector<DWORD> positions;
  for (DWORD id = 415; id <= 434; ++id) positions.push_back(id);
  const std::vector<Case> cases{
      {"AC_SPL_SetDefault", 1134, defaults, 1, {{8, 9}, {262, 267}, {265, 7}, {4102, 48}, {388, 0}, {271, 264}}},
      {"AC_InsertSheetPos", 1141, positions, 1, {{415, 0}, {416, 0}, {434, 0}}},
      {"AC_ConfidentialDocumentName", 1132, {}, 1, {}},
      {"AC_PaperSize", 1041, {8}, 0, {{8, 3}}},
  };
  ASSERT_NE(Open(), nullptr);
  for (const Case& c : cases) {
    CAttrConverter* conv = ConverterNamed(*h->object, c.converter);
    ASSERT_NE(conv, nullptr) << c.converter;
    CAttrSet set(true);
    // The value 3 is none of the defaults checked below, so a target that was not written shows.
    // In the refused AC_PaperSize case it has to survive.
    for (DWORD id : c.targets) set.Add(id, std::make_unique<CAttrIntValue>(3));
    // The text goes into each case's set, so that the check below also catches a converter other
    // than 1132 that empties it.
    set.Add(347, std::make_unique<CAttrStringValue>("old"));
    EXPECT_EQ(conv->Convert(c.keyword, nullptr, &set), c.answer) << c.converter;
    for (const Item& i : c.after) EXPECT_EQ(GetAttrInt(&set, i.id), i.value) << c.converter << " " << i.id;
    EXPECT_STREQ(GetAttrString(&set, 347), c.keyword == 1132 ? "" : "old") << c.converter;
    // Without a set the converter only tests the word, and its answer has to agree with the one
    // given when it writes.
    EXPECT_EQ(conv->Convert(c.keyword, nullptr, nullptr), c.answer) << c.converter;
  }
}

// A converter without an empty word looks its targets up for no value text, as for the empty one, then
// refuses it and leaves them as they were; an unknown word reads the same.
TEST_F(MirvashTest, NoValueTextLooksTheTargetsUpBeforeItIsRefused) {
  ASSERT_NE(Open(), nullptr);
  // A row lists all the items looked up, which can be more than a word writes: AC_BarcodeMode
  // looks up eight, though its No writes only 968. The fitted disks appear in no row, so
  // AC_PrintType has to refuse before it asks for one.
  ExpectNoValueTextReadsTheTargets(*h->object, {
      {"AC_PaperSize", 1041, {8}},           {"AC_OutPaperSize", 1002, {262}},
      {"AC_OutBin", 1001, {266}},            {"AC_PaperSource", 1000, {265}},
      {"AC_Collate", 1044, {18}},            {"AC_DepartmentSort", 1073, {18}},
      {"AC_PosterDivision", 1067, {296}},    {"AC_PaperType", 1074, {388}},
      {"AC_PrintType", 1131, {334, 336}},    {"AC_NupFrame", 1199, {502}},
      {"AC_PrintMode", 1078, {271, 350}},    {"AC_Res", 1007, {14, 20, 21, 443}},
      {"AC_TonerSave", 1058, {488, 8197}},   {"AC_TTBitmap", 1115, {500}},
      {"AC_FormMake", 1064, {339}},          {"AC_TopCover", 1135, {404}},
      {"AC_BackCover", 1136, {405}},         {"AC_InsertSheetInterposer", 1137, {406}},
      {"AC_FrontCoverBin", 1138, {407}},     {"AC_BackCoverBin", 1139, {408}},
      {"AC_InsertSheetInterposerBin", 1140, {409}},
      {"AC_PaperTypeForAPS", 1182, {4102}},  {"AC_PrintToCover", 1367, {505}},
      {"AC_PaperMargin", 1385, {387}},       {"AC_BarcodeMode", 1386, {968, 14, 20, 21, 443, 330, 484, 470}},
      {"AC_ScreenAdjust", 1396, {4118}},     {"AC_SpecifyMargins", 1422, {8193}},
      {"AC_DisplayOversizePaper", 1423, {8194}},
      {"AC_PseudoAlphablend", 1434, {8242}}, {"AC_LetterheadDuplex", 1469, {571}},
      {"AC_FontName", 1265, {384}},          {"AC_UserFontName", 1049, {384}},
      {"AC_FitToOutPaper", 1003, {295, 264, 7}},
      {"AC_Nup", 1053, {295, 264, 7}},
  }, kMirvashDisksFitted);
}

TEST_F(MirvashTest, WithdrawnKeywords) {
  ASSERT_NE(Open(), nullptr);
  for (const char* s :
       {"OHPInsertSeet:Yes", "OHPInsertSheet:Yes", "OHPInsertSeetType:Normal", "OHPInsertSheetType:Normal",
        "SintenBoxNumber:1", "SintenBoxPassword:1234", "MixPageOrientation:Yes", "VagueAuto:Yes",
        "AdjustQuality:Offer", "IntentType:Photo", "AdjustObjectLightness:0", "AdjustObjectChroma:0",
        "AdjustObjectContrast:0", "AdjustColorLow:0", "AdjustColorMid:0", "AdjustColorHigh:0", "ProfileType:0",
        "ProfileWhitePoint:0", "ProfileGamma:0", "ICCProfileImage:Yes", "ICCProfileMonitorFile:a",
        "ICCProfileImageFile:a", "TextGrayGuarantee:Yes", "TextColorToBlack:Yes", "GraphGrayGuarantee:Yes",
        "GraphColorToBlack:Yes", "ImageEnhancement:Yes", "ColorToBlack:Yes", "Trapping:Yes",
        "GuaranteePrintDocProp:Yes", "EnableMixsizePrint:Yes", "DelayedPrintHour:1", "DelayedPrintMinute:1",
        "GrayH:Yes", "ChangePaperProcessing:Yes", "DevmodeBufferCheck:Yes", "GraphicDisposal:Yes",
        "AdjustColorBalance:Yes"}) {
    // The loop shares one assertion, so the trace is what names the keyword in a failure.
    SCOPED_TRACE(s);
    EXPECT_EQ(qvPAPI_SetEX(h, s), 0);
  }
}

// A word that depends on an option or setting is refused when only tested, without an attribute set.
TEST_F(MirvashTest, ValidityWithoutASet) {
  ASSERT_NE(Open(), nullptr);
  // Offers the word to the converters in list order until one accepts it. With no set nothing is
  // written, and false means that none of them took the word for this keyword.
  auto takes = [&](LONG keyword, const char* value) {
    for (CAttrConverter* c : h->object->converters)
      if (c->Convert(keyword, value, nullptr)) return true;
    return false;
  };
  EXPECT_TRUE(takes(1000, "MSI"));
  EXPECT_FALSE(takes(1000, "Tray2"));
  EXPECT_FALSE(takes(1131, "Yes"));
  EXPECT_TRUE(takes(1131, "CreateForm"));
  EXPECT_FALSE(takes(1007, "1200"));
  EXPECT_TRUE(takes(1141, "9999"));
  EXPECT_TRUE(takes(1141, ""));
}

TEST_F(MirvashTest, PaperRules) {
  // The printed size decides, not the document's: JENVCHOU3 from Tray1 is refused, but passes once
  // OutPaper is A4. The source picks the paper type that counts: Tray5 uses PaperType and Auto
  // uses PaperTypeForAPS, so Label with duplex passes from Tray1. Words act from left to right,
  // which is why the last row sets PrintMode:HighMinute first; Res:1200 would be refused without
  // it.
  RunRules({
      {"PaperSize:JENVCHOU3,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:JENVCHOU3,OutPaper:A4,PaperSource:Tray1", {}, ""},
      {"PaperSize:A3,OutPaper:JENVCHOU3,PaperSource:Tray1,DisplayOversizePaper:Yes", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:11X15,OutPaper:A4", {}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {"PaperSize:A3,OutPaper:A4,DisplayOversizePaper:Yes", {}, ""},
      {"PaperSize:User3,PaperSource:Tray1", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Hagaki", {}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray5,PaperType:Thick", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:You3,PaperSource:Tray5,PaperType:Envelope", {}, ""},
      {"PaperSize:You3,PaperSource:Tray5,PaperType:Normal", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:A4,PaperSource:Auto,PaperTypeForAPS:Hagaki", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:A4,PaperSource:Tray5,PaperType:Hagaki,PaperTypeForAPS:Hagaki", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:You2,PaperSource:Tray5,PaperType:Envelope,FaceCover:Yes,FaceCoverTray:Tray1", {},
       "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:You2,PaperSource:Tray5,PaperType:Envelope,FaceCover:Yes,FaceCoverTray:Tray5", {}, ""},
      {"PaperSize:You2,PaperSource:Tray5,PaperType:Envelope,InsertSheetCover:Yes,InsertSheetTray:Tray1,"
       "InsertPaperPos:3",
       {}, "PAPERSIZEtoINSERTSHEETTRAY"},
      {"PaperSource:Tray1,PaperTypeForAPS:Envelope", {}, "PAPERSOURCEtoPAPERTYPEAPS"},
      {"PaperSource:Tray5,PaperTypeForAPS:Envelope", {}, ""},
      {"PaperSize:You4,PaperSource:Tray5,PaperType:Thick,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPER"},
      {"PaperSource:Tray5,PaperType:Label,Duplex:LongEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Auto,PaperTypeForAPS:SuperThick,Duplex:ShortEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperSource:Tray1,PaperType:Label,Duplex:LongEdge", {}, ""},
      {"PrintMode:HighMinute,Res:1200,PaperSize:A2,OutPaper:A4,DisplayOversizePaper:Yes", {}, "RESOLUTIONtoPAPERSIZE"},
  });
}

TEST_F(MirvashTest, LayoutAndPrintTypeRules) {
  // Rows come in pairs where one added setting or text removes the refusal, such as text 1033 for
  // PrintType:Yes or a position for the insert sheet. In the Res:1200 row, 271 is preset to 257 so
  // that the resolution is taken; PrintMode:Normal then changes the mode back and leaves a pair
  // that the rule refuses.
  RunRules({
      {"PrintType:SamplePrint", {{771, 1}}, "PRINTTYPEtoCOLLATE"},
      {"PrintType:Yes", {{771, 1}}, "PRINTTYPEtoUSERNAME"},
      {"PrintType:Yes", {{771, 1}}, "", {{1033, "u"}}},
      {"PrintType:CreateForm,FormMake:OverlayPrint", {}, "CREATEFORM_FORMOVERLAY"},
      {"PrintType:CreateForm", {}, "FORMDIRECTORY_REGFORMNAME", {{337, "dir"}}},
      {"PrintType:CreateForm", {}, "", {{337, "dir"}, {338, "form"}}},
      {"Nup:2Up-Jun,FormMake:OverlayPrint", {}, "NUPtoFORM"},
      {"PageComposeType:Booklet,Duplex:LongEdge,OutPaper:A4", {}, ""},
      {"PageComposeType:Booklet,OutPaper:A4", {}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"PageComposeType:Booklet,Duplex:LongEdge", {}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"PageComposeType:Booklet,Duplex:LongEdge,OutPaper:A4,Nup:16Up-JunYOKO", {}, "NUPtoPAGECOMPOSETYPE"},
      {"PageComposeType:Booklet,Duplex:LongEdge,OutPaper:A4,ReverceCover:Yes", {}, "BOOKLETtoCOVERSHEET"},
      {"PageComposeType:Poster,FaceCover:Yes", {}, "PAGECOMPOSEtoCOVERSHEET"},
      {"InsertSheetCover:Yes", {}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"InsertSheetCover:Yes,InsertPaperPos:3", {}, ""},
      {"BarcodeMode:Yes,Res:600", {}, "BARCODEMODEtoRESOLUTION"},
      {"BarcodeMode:Yes,Res:Auto", {}, ""},
      {"Res:1200,PrintMode:Normal", {{271, 257}}, "PRINTMODEtoRESOLUTION"},
      // Portrait document, two pages per sheet: a landscape sheet.
      {"Nup:2Up-Jun,BindingMargin:LongLeft", {}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Nup:2Up-Jun,BindingMargin:ShortLeft,Duplex:LongEdge", {}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Nup:2Up-Jun,BindingMargin:ShortLeft", {}, ""},
      {"BindingMargin:LongLeft,AdjustPrintPosition:Position", {}, "MARGINSIDEtoPRINTPOSITION"},
  });
  // With application 2 PrintType:Yes passes without text 1033, the same input that
  // PRINTTYPEtoUSERNAME refuses above.
  qvPAPI_SetApplication(2);
  RunRules({{"PrintType:Yes", {{771, 1}}, ""}});
  // Put back to 0, or later tests would run with the user name check relaxed.
  qvPAPI_SetApplication(0);
}

// Rules whose rows another rule pre-empts in the flow, or which refuse codes no converter writes.
TEST_F(MirvashTest, RulesAlone) {
  ASSERT_NE(Open(), nullptr);
  // Values go straight to one rule, which allows codes such as 968 at 2, where BarcodeMode writes
  // 0 or 1. The two BOOKLETtoFRONTCOVERSHEET rows differ only in item 446: 1 is refused, 0 is
  // accepted.
  RunRuleAnswers(*h->object, {
                                 {"CSR_PRINTTYPEtoCOLLATE", {{334, 2}}, 0},
                                 {"CSR_DUPLEXtoPAGECOMPOSETYPE", {{16, 4}, {321, 0}}, 0},
                                 {"CSR_BARCODEMODEtoRESOLUTION", {{968, 2}, {443, 0}}, 0},
                                 {"CSR_MARGINSIDEtoPRINTPOSITION", {{267, 9}, {4106, 0}}, 0},
                                 {"CSR_MARGINSIDEtoPAGECOMPOSETYPE", {{321, 1}, {4106, 1}}, 0},
                                 {"CSR_MARGINSIDEtoPAGECOMPOSETYPE", {{321, 3}, {4106, 0}}, 0},
                                 {"CSR_PAGECOMPOSETYPEtoMARGINSIDE", {{267, 1}, {321, 2}}, 0},
                                 {"CSR_BOOKLETtoFRONTCOVERSHEET", {{321, 2}, {446, 1}, {404, 1}}, 0},
                                 {"CSR_BOOKLETtoFRONTCOVERSHEET", {{321, 2}, {446, 0}, {404, 1}}, 1},
                                 // The portrait test leaves the flag for other page counts: the orientation's.
                                 {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 1}, {7, 1}, {295, 3}}, 1},
                                 {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 1}, {7, 2}, {295, 3}}, 0},
                             });
}

// Forms at several pages per sheet: ten refusing rows; one page per sheet matches none of them.
TEST_F(MirvashTest, NupFormRuleTriesItsTenRows) {
  ASSERT_NE(Open(), nullptr);
  RunNupFormTenRowsReads(*h->object);
  Close();
}

// A margin runs from 0 to 500, so 501 and -1 are refused. Each side being in range is not enough:
// Hagaki refuses 500 with an opposite 500. User21 and C5 are refused at zero margins, so there the
// paper name decides.
TEST_F(MirvashTest, PaperMargins) {
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"a4", {0, 0, 0, 0}, 1},
      {"A4", {500, 500, 500, 500}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A4", {-1, 0, 0, 0}, 0},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"OhhukuHagakiYoko", {0, 700, 0, 0}, 0},
      {"OhhukuHagakiYoko", {200, 300, 200, 300}, 1},
      {"11X15", {0, 0, 0, 0}, 1},
      {"User21", {0, 0, 0, 0}, 0},
      {"C5", {0, 0, 0, 0}, 0},
  });
}

// A user paper's margins read its form once, handing a cleared 64-byte name buffer and a width and length that
// start at -1; a fixed paper or another name reads no form.
TEST(MirvashForms, MarginsOfAUserPaperAskItsFormFromMinusOne) {
  // The model is built directly, without an installed printer, using the first model's ids. The
  // version is packed one part to a byte: 0x0604000C is 6.4.0.12.
  FormNoting<CQvDdmMirvash> model(0, "Model", "D", kKindPrinter, 1015, 1353, 0x0604000C, 46);
  ExpectMarginFormReads(model, "A4", -1);
}

// The print types and print modes of the class and of its Oskelt class look their targets up, then compare
// the word; a word's conditions are asked only at that word (the disks in order, the memory only after the RAM
// disk), so a refused word and the words without conditions read the targets alone.
TEST_F(MirvashTest, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  for (const auto& [driver, version] : {std::pair{catalogue::MirvashDriverName(0), "6.4.0.12"},
                                        std::pair{catalogue::MirvashOskeltDriverName(), "6.4.1.1"}}) {
    SCOPED_TRACE(driver);
    // The one expectation that differs between the two drivers is SamplePrint on the RAM disk, and
    // this flag selects it.
    const bool oskelt = driver == catalogue::MirvashOskeltDriverName();
    Install(driver, version, MirvashItems);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    ExpectRefusedWordReads(*h->object, {
        {"AC_PrintType", 1131, {334, 336}},
        {"AC_PrintMode", 1078, {271, 350}},
        {"AC_Nup", 1053, {295, 264, 7}},
        {"AC_FitToOutPaper", 1003, {295, 264, 7}},
    });
    // A RAM disk, no hard disk and memory at 0: the combination on which the two classes disagree.
    const std::vector<Item> disks = {{334, 0}, {336, 0}, {771, 0}, {1429, 1}, {803, 0}};
    // A read list starts with the target lookup, goes on with the conditions and ends with the
    // targets again when the word is taken. Normal asks 443 and HighMinute does not. For Yes with
    // no disk the list stops after 1429, so 803 at 1 is not looked at. For SamplePrint the Mirvash
    // class goes on to 803 and refuses at 0, while the Oskelt class skips it and writes.
    RunConverterReads(*h->object, {
        {"AC_PrintMode", 1078, "Normal", {{271, 0}, {350, 0}, {443, 0}}, 1, {271, 350, 443, 271, 350, 271, 350}},
        {"AC_PrintMode", 1078, "HighMinute", {{271, 0}, {350, 0}, {443, 0}}, 1, {271, 350, 271, 350, 271, 350}},
        {"AC_PrintType", 1131, "CreateForm", disks, 1, {334, 336, 334, 336, 334, 336}},
        {"AC_PrintType", 1131, "Yes", {{334, 0}, {336, 0}, {771, 0}, {1429, 0}, {803, 1}}, 0, {334, 336, 771, 1429}},
        {"AC_PrintType", 1131, "SamplePrint", disks, oskelt ? 1 : 0,
         oskelt ? std::vector<DWORD>{334, 336, 771, 1429, 334, 336, 334, 336} : std::vector<DWORD>{334, 336, 771, 1429, 803}},
    });
    // The object belongs to the driver of this round and is closed before the next one is
    // installed.
    Close();
  }
}

}  // namespace

namespace {

// The two binding-side rules call the portrait operation right after their inputs, with nothing read before it
// (the orientation read again only where the pages per sheet leave the flag open), then their rows.
TEST_F(MirvashTest, BindingSideRulesAskThePortraitOperationFirst) {
  ASSERT_NE(Open(), nullptr);
  // RulesAlone shows the open flag in numbers: with 295 at 3, item 7 decides, and 1 is accepted
  // where 2 is refused.
  RunBindingSideRulesAskThePortraitFirst(*h->object);
  Close();
}

}  // namespace
