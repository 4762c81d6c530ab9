// CQvDdmMorvick: registrations, member lists, the print-setting converters, margins and user forms.
#include <algorithm>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/morvick_drivers.h"
#include "settingslib/models/morvick/morvick.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/morvick_items.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Registration order: model ids and kinds.
struct Model {
  LONG id;
  LONG kind;
};
// The index is the number that MorvickDriverName takes, so the order here must match the
// catalogue's. The ids of kind kKindSecondLanguage (1531, 1532 and 4105) are the ones that
// PrintTypes expects to take "fax".
constexpr Model kModels[] = {{1531, kKindSecondLanguage}, {1532, kKindSecondLanguage}, {1533, kKindPrinter},
                             {1534, kKindPrinter},        {4105, kKindSecondLanguage}, {4106, kKindPrinter},
                             {4107, kKindPrinter}};

// Runs setting texts against one installed Morvick registration: number 2, model 1533, unless a
// test calls UseModel again. A RunSettings row gives the text, the items changed beforehand, the
// result (1 taken, 0 refused) and the items expected afterwards; two further lists hold text items
// before and after.
class MorvickTest : public ModelTest {
 protected:
  void SetUp() override { UseModel(2); }
  // The printer of registration `n` (0 to 6).
  void UseModel(int n) { Install(catalogue::MorvickDriverName(n), "6.7.0.6", MorvickItems); }
};

TEST_F(MorvickTest, EveryNameFromItsLeastVersion) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < 7; ++n) {
    const std::string name = catalogue::MorvickDriverName(n);
    cases.push_back({name, "6.7.0.6", typeid(CQvDdmMorvick), 1036, kModels[n].id, kModels[n].kind});
    cases.push_back({name, "9.0.0.0", typeid(CQvDdmMorvick), 1036, kModels[n].id, kModels[n].kind});
    cases.push_back({name, "6.7.0.5"});
  }
  RunRegistrationCases(cases, MorvickItems);
}

TEST_F(MorvickTest, MemberListsAfterConstruction) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Working(19), -1);  // ignored
  const auto converters = Names(h->object->converters);
  // The 66 inherited converters come first and the model's own 98 follow. The indexes below are
  // counted from 66, so adding or moving a member shifts them.
  ASSERT_EQ(converters.size(), 66u + 98u);
  // A set drops duplicates, so equal sizes show that a converter replaced by the model is not left
  // in the inherited part as well.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The inherited converters that no member names keep the base's order and come first.
  std::vector<std::string> kept;
  const std::set<std::string> own(converters.begin() + 66, converters.end());
  // A plain base model supplies the order to compare with: its names, less those the model has
  // itself, must equal the first 66.
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  for (const std::string& n : Names(base.converters))
    if (!own.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 66), kept);
  for (const char* name : {"AC_OHPInsertSeetType", "AC_FaxOnSendNumber", "AC_Usuzumi", "AC_Copies", "AC_Duplex"})
    EXPECT_NE(std::find(kept.begin(), kept.end(), name), kept.end()) << name;
  EXPECT_EQ(converters[66], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[66 + 66], "AC_ElectronicSort");
  EXPECT_EQ(converters[66 + 67], "AC_FaxToNAISEN");
  EXPECT_EQ(converters.back(), "AC_FaxSenderName");

  const auto rules = Names(h->object->rules);
  // Both ends and two places between pin the order of the rules, so an inserted or moved rule
  // shows up here.
  ASSERT_EQ(rules.size(), 27u);
  EXPECT_EQ(rules.front(), "CSR_CREATEFORM_FORMOVERLAY");
  EXPECT_EQ(rules[7], "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(rules[14], "CSR_MARGINSIDEtoNUP_ORIENTATION");
  EXPECT_EQ(rules.back(), "CSR_PRINTTYPE_FAXtoCOPIES");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_TrayModuleSelect", "DEVAC_RestrictColorMode", "DEVAC_RAMDisk",
                                      "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules), std::vector<std::string>{"DEVCSR_JobOwnerName"});
}

TEST_F(MorvickTest, PapersTraysAndTypes) {
  // Paper words are matched without regard to case. User paper codes are not one run: "User5" is
  // 266 but "User6" is 287. "Tray2" is refused with 805 at 0, while "msi" is still taken.
  // "SameAsPaperSize" belongs to OutPaper and not to PaperSize, "Anything" to PaperTypeForAPS and
  // not to PaperType, and "SuperThick3" the other way round.
  RunSettings({
      {"PaperSize:a4", {{8, 12}}, 1, {{8, 9}}},
      {"PaperSize:A6", {}, 1, {{8, 70}}},
      {"PaperSize:User5", {}, 1, {{8, 266}}},
      {"PaperSize:User6", {}, 1, {{8, 287}}},
      {"PaperSize:User7", {}, 1, {{8, 288}}},
      {"PaperSize:User21", {}, 0},
      {"PaperSize:SameAsPaperSize", {}, 0},
      {"PaperSize:JENVKAKU2", {}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:A6", {}, 1, {{262, 70}}},
      {"OutPaper:You2", {{4102, 26}}, 1, {{262, 31}}},
      {"OutPaper:A3", {}, 0},
      {"OutPaper:B4", {}, 0},
      {"OutPaper:11X17", {}, 0},
      {"OutPaper:User1", {}, 0},
      {"OutBin:MainTray", {{266, 0}}, 1, {{266, 1}}},
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:Tray2", {{805, 0}}, 0},
      {"PaperSource:Tray5", {}, 1, {{265, 4}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"FaceCoverTray:Tray2", {{805, 0}}, 0},
      {"FaceCoverTray:Auto", {}, 0},
      {"ReverceCoverTray:Tray2", {}, 1, {{408, 3}}},
      {"InsertSheetTray:msi", {{805, 0}}, 1, {{409, 4}}},
      {"PaperType:SuperThick3", {}, 1, {{388, 84}}},
      {"PaperType:Unsetup", {{388, 9}}, 1, {{388, 0}}},
      {"PaperType:CoatedPaper3", {}, 1, {{388, 59}}},
      {"PaperType:Anything", {}, 0},
      {"PaperType:NormalReverce", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:Label", {{805, 0}}, 1, {{4102, 9}}},
      {"PaperTypeForAPS:SuperThick3", {}, 0},
  });
}

// The print types by the RAM disk and, for "Fax", by the model.
TEST_F(MorvickTest, PrintTypes) {
  // The print type and form creation displace each other: "Yes" puts 336 back to 0, and
  // "CreateForm" sets 336 and leaves 334 at 0. "Yes" and "SamplePrint" are taken with 1429 at 1; a
  // value of 2 refuses "SamplePrint" and an absent item refuses "Yes".
  RunSettings({
      {"PrintType:Yes", {}, 0},
      {"PrintType:Yes", {{1429, kAbsent}}, 0},
      {"PrintType:SamplePrint", {{1429, 2}}, 0},
      {"PrintType:Yes", {{1429, 1}, {336, 1}}, 1, {{334, 1}, {336, 0}}},
      {"PrintType:SamplePrint", {{1429, 1}}, 1, {{334, 2}, {336, 0}}},
      {"PrintType:No", {{334, 2}}, 1, {{334, 0}, {336, 0}}},
      {"PrintType:CreateForm", {}, 1, {{334, 0}, {336, 1}}},
  });
  for (int n = 0; n < 7; ++n) {
    SCOPED_TRACE(kModels[n].id);
    UseModel(n);
    const bool fax = kModels[n].id == 1531 || kModels[n].id == 1532 || kModels[n].id == 4105;
    // On a model without fax the word is refused and both items keep their start values, 334 at 0
    // and 336 at 1. On a fax model they become 5 and 0.
    RunSettings({{"PrintType:fax", {{336, 1}}, fax ? 1 : 0, {{334, fax ? 5 : 0}, {336, fax ? 0 : 1}}}},
                kWorkingOnly);
  }
}

// The print type looks its targets up, then asks the RAM disk before it compares any word, on a fax model and
// on a printer alike.
TEST_F(MorvickTest, PrintTypeAsksTheRamDiskBeforeItsWords) {
  for (int n : {0, 2}) {
    SCOPED_TRACE(kModels[n].id);
    UseModel(n);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    ExpectRefusedWordReads(*h->object, {{"AC_PrintType", 1131, {334, 336, 1429}}});
    // Neither word needs the RAM disk in order to be taken, yet 1429 must still be the third item
    // read.
    RunConverterFirstReads(*h->object, {
        {"AC_PrintType", 1131, "No", {{334, 2}, {336, 1}, {1429, 0}}, {334, 336, 1429}},
        {"AC_PrintType", 1131, "CreateForm", {{334, 0}, {336, 0}, {1429, 1}}, {334, 336, 1429}},
    });
    Close();
  }
}

TEST_F(MorvickTest, ColourQualityAndResolution) {
  // Item 14 holds the resolution twice: 600 * 65536 + 600 = 39322200, and 200 * 65536 + 200 =
  // 13107400. "Res:Auto" stores the 600 values too but puts 443 at 0. The print mode depends on
  // 270: "HighQuality" is refused at 1, "Normal" at 2 or when the item is absent. "Normal" stores
  // 300 in 350, but 600 when the same text also chooses black and white.
  RunSettings({
      {"ColorMode:Auto", {{270, 1}, {1106, 1}}, 0},
      {"ColorMode:Auto", {{270, 1}}, 1, {{270, 0}}},
      {"ColorMode:BlackAndWhite", {{1106, 1}}, 1, {{270, 1}}},
      {"AdjustQuality:ICM", {{1106, 1}}, 0},
      {"AdjustQuality:None", {{1106, 1}}, 0},
      {"AdjustQuality:Offer", {{1106, 1}, {293, 3}}, 1, {{293, 2}}},
      {"AdjustQuality:CMS", {}, 1, {{293, 1}}},
      {"PrintMode:Normal", {}, 1, {{271, 264}, {350, 300}}},
      {"PrintMode:HighQuality", {}, 1, {{271, 776}, {350, 600}}},
      {"ColorMode:BlackAndWhite,PrintMode:Normal", {{293, 2}}, 1, {{271, 264}, {350, 600}}},
      {"PrintMode:HighQuality", {{270, 1}}, 0},
      {"PrintMode:Normal", {{270, 2}}, 0},
      {"PrintMode:Normal", {{270, kAbsent}}, 0},
      {"Res:600", {}, 1, {{14, 39322200}, {20, 600}, {21, 600}, {443, 3}}},
      {"Res:Auto", {{443, 5}}, 1, {{14, 39322200}, {20, 600}, {21, 600}, {443, 0}}},
      {"Res:200", {}, 1, {{14, 13107400}, {443, 2}}},
      {"TonerSave:Draft", {}, 1, {{488, 1}, {8197, 3}}},
      {"QualityType:POP", {}, 1, {{390, 9}}},
      {"FontName:Gothic", {}, 1, {{384, 2}}},
      {"UserNameFont:Mincho", {}, 1, {{384, 1}}},
      {"FontName:Arial", {}, 0},
  });
}

TEST_F(MorvickTest, BarcodeModeAndOnOffSettings) {
  // Each value differs from the one "Yes" writes, so the "No" row shows them untouched and the
  // "Yes" row shows each one reset.
  const std::vector<Item> others = {{14, 13107400}, {20, 200}, {21, 200}, {443, 2}, {330, 1}, {470, 1}, {493, 1}};
  // "Yes" brings 443 to 0, a value that BARCODEMODEtoRESOLUTION allows. With 493 absent the
  // setting is refused and nothing is written, not even 968. "Collate" and "DepartmentSort" both
  // store into 18.
  RunSettings({
      {"BarcodeMode:No", others, 1, {{968, 0}, {14, 13107400}, {20, 200}, {21, 200}, {443, 2}, {330, 1},
                                      {470, 1}, {493, 1}}},
      {"BarcodeMode:Yes", others, 1, {{968, 1}, {14, 39322200}, {20, 600}, {21, 600}, {443, 0}, {330, 0},
                                       {470, 0}, {493, 0}}},
      {"BarcodeMode:Yes", {{493, kAbsent}}, 0, {{968, 0}, {14, 0}}},
      {"ElectronicSort:YES", {}, 1, {{509, 1}}},
      {"Collate:Yes", {{450, 0}}, 1, {{18, 1}, {450, 0}}},
      {"DepartmentSort:yes", {}, 1, {{18, 1}}},
      {"FormMake:OverlayPrint", {}, 1, {{339, 1}, {336, 0}}},
      {"GuaranteePrintDocProp:Yes", {}, 1, {{510, 1}}},
      {"PaperMargin:Yes", {}, 1, {{387, 1}}},
      {"LetterheadDuplex:Disable", {}, 1, {{571, 1}}},
      {"PseudoAlphablend:Type4", {}, 1, {{8242, 3}}},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"AdjustSharpness:High", {}, 1, {{553, 3}}},
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
  });
}

TEST_F(MorvickTest, PagesPerSheet) {
  // A layout word carries the page count for 295, the page order for 264 and an optional suffix
  // for 7. "LAND" stores 2 and "PORT" 1; without a suffix 7 keeps its value, as in the second row.
  // "1Up" resets the order to 0 and takes no suffix. An order not offered for its count, as in
  // "2Up-JunYOKO", is refused.
  RunSettings({
      {"Nup:2Up-Jun-LAND", {}, 1, {{295, 2}, {264, 1}, {7, 2}}},
      {"Nup:4Up-GyakuTATE", {{7, 2}}, 1, {{295, 4}, {264, 6}, {7, 2}}},
      {"FitToOutPaper:4Up-GyakuTATE", {{7, 2}}, 1, {{295, 4}, {264, 6}, {7, 2}}},
      {"FitToOutPaper:32Up-JunTATE-PORT", {{7, 2}}, 1, {{295, 32}, {264, 4}, {7, 1}}},
      {"Nup:1Up", {{295, 4}, {264, 3}}, 1, {{295, 1}, {264, 0}, {7, 1}}},
      {"Nup:1Up-PORT", {}, 0},
      {"Nup:2Up-JunYOKO", {}, 0},
      {"Nup:9Up-JunYOKO", {}, 0},
  });
}

// The layout words look their three targets up before they compare the word.
TEST_F(MorvickTest, PagesPerSheetLookTheirTargetsUpFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {{"AC_Nup", 1053, {295, 264, 7}}, {"AC_FitToOutPaper", 1003, {295, 264, 7}}});
  Close();
}

// Positions go into the first free slot of 415 to 434, a gap included; the empty value clears them.
TEST_F(MorvickTest, InsertSheetPositions) {
  std::vector<Item> full;
  // Fills the twenty slots with 15 to 34; a zero would count as a free slot.
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, static_cast<LONG>(id - 400)});
  // Positions from 2 to 9999 are taken, and "+6" is read as 6. With 415 at 5 and 417 at 7, "8"
  // goes into 416. With 434 absent even the first position is refused, so the whole range of slots
  // has to exist before one is filled.
  RunSettings({
      {"InsertPaperPos:2", {}, 1, {{415, 2}, {416, 0}}},
      {"InsertPaperPos:9999", {{415, 3}}, 1, {{415, 3}, {416, 9999}}},
      {"InsertPaperPos:8", {{415, 5}, {417, 7}}, 1, {{415, 5}, {416, 8}, {417, 7}, {418, 0}}},
      {"InsertPaperPos:+6", {{415, 3}}, 1, {{415, 3}, {416, 6}}},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:0", {}, 0},
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:abc", {}, 0},
      {"InsertPaperPos:4", full, 0},
      {"InsertPaperPos:", full, 1, {{415, 0}, {424, 0}, {434, 0}}},
      {"InsertPaperPos:4", {{434, kAbsent}}, 0},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Without an item set the converter still judges the word: 5 is in range, 1 is not.
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_InsertSheetPos", 1141, "5"), 1);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_InsertSheetPos", 1141, "1"), 0);
}

TEST_F(MorvickTest, DefaultsAndDocumentName) {
  // Each value differs from its default, so an item that "SetDefault" failed to reset would show.
  const std::vector<Item> changed = {{8, 12},  {262, 9},  {265, 4},   {267, 2}, {325, 1}, {321, 1},
                                     {404, 1}, {405, 1},  {406, 1},   {336, 1}, {339, 1}, {293, 3},
                                     {334, 2}, {4102, 9}, {388, 24},  {271, 776}};
  RunSettings({
      {"SetDefault:", changed, 1, {{8, 9},   {262, 267}, {265, 7}, {267, 0}, {325, 0},  {321, 0},
                                   {404, 0}, {405, 0},   {406, 0}, {336, 0}, {339, 0},  {293, 2},
                                   {334, 0}, {4102, 48}, {388, 0}, {271, 264}}},
      {"SetDefault:A4", {}, 0},
  });
  // The document name, stored when taken; a refused one leaves the old name.
  const std::string kSix = "\x95\xB6\x8F\x91\x96\xBC\x82\xC5\x82\xB7\x82\xE6";  // six double-byte characters
  const std::vector<TextItem> old = {{347, "old"}};
  auto name = [](const std::string& n) { return "ConfidentialDocumentName:\"" + n + "\""; };
  // The limit is 12 bytes and not 12 characters: six double-byte characters just fill it, and a
  // seventh makes 14 bytes and is refused.
  RunSettings({
      {name(std::string(12, 'd')), {}, 1, {}, old, {{347, std::string(12, 'd')}}},
      {name(std::string(13, 'd')), {}, 0, {}, old, old},
      {name(""), {}, 1, {}, old, {{347, ""}}},
      {name(kSix), {}, 1, {}, old, {{347, kSix}}},
      {name(kSix + "\x82\xCB"), {}, 0, {}, old, old},
  });
}

TEST_F(MorvickTest, RefusedKeywordsAndKeptOnes) {
  // Having a converter in the member list does not mean that a keyword is taken: AC_FaxToNAISEN is
  // listed, yet "FaxToNAISEN:123" is refused on this printer.
  for (const char* setting :
       {"OHPInsertSeet:Yes", "OHPInsertSheet:Yes", "OHPInsertSheetType:CopySheet", "SintenBoxNumber:1",
        "SintenBoxPassword:1234", "MixPageOrientation:Yes", "TextGrayGuarantee:Yes", "TextColorToBlack:Yes",
        "GraphGrayGuarantee:Yes", "GraphColorToBlack:Yes", "Graph0PathClose:Yes", "GraphicDisposal:Yes",
        "ImageSmoothing:Yes", "ColorToBlack:Yes", "ColorToBlack2:Yes", "PrintArea:Normal", "EnableMixsizePrint:Yes",
        "DelayedPrintHour:1", "DelayedPrintMinute:1", "DevmodeBufferCheck:Yes", "FaxTitle:Hello",
        "FaxComment:Hi", "FaxToShortNumber:001", "FaxToNAISEN:123", "FaxFromName:Ito"}) {
    StartItems();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, setting), 0) << setting;
  }
  // "OHPInsertSeetType" and "CopySeet" are the spellings the driver knows; "OHPInsertSheetType" is
  // among the refused keywords above. The text has to stay as it stands.
  RunSettings({
      {"OHPInsertSeetType:CopySeet", {}, 1, {{441, 1}}},
      {"Usuzumi:Yes", {}, 1, {{486, 1}}},
  });
}

TEST_F(MorvickTest, MarginsByPaperName) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The limits depend on the paper and the side. A4 takes 500 on each side and refuses 501 or a
  // negative value. Hagaki refuses 500 as its first margin but takes it as its third. "You2" is
  // refused even with four zeros.
  RunMarginCases({
      {"A4", {500, 500, 500, 500}, 1},
      {"a4", {0, 0, 0, 0}, 1},
      {"Hagaki", {499, 0, 500, 0}, 1},
      {"Hagaki", {500, 0, 500, 0}, 0},
      {"A6", {0, 500, 0, 500}, 1},
      {"JENVKAKU2", {0, 0, 0, 0}, 1},
      {"You3", {480, 0, 499, 0}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A4", {0, 0, 0, -1}, 0},
      {"You2", {0, 0, 0, 0}, 0},
      {"User21", {0, 0, 0, 0}, 0},
      {"User3", {0, 0, 0, 0}, 0},  // no such paper stored
  });
}

// A stored user paper is named only by its exact word; the fixed papers take any case.
TEST_F(MorvickTest, UserPaperMarginsByTheExactWord) {
  StartItems();
  ASSERT_TRUE(StoreUserPaper({3, 2100, 2970}));
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"User3", {0, 0, 0, 0}, 1},
      {"User3", {500, 500, 500, 500}, 1},
      {"user3", {0, 0, 0, 0}, 0},
      {"USER3", {0, 0, 0, 0}, 0},
      {"uSer3", {10, 10, 10, 10}, 0},
      {"a4", {10, 10, 10, 10}, 1},
      {"HAGAKI", {10, 10, 10, 10}, 1},
  });
}

TEST_F(MorvickTest, UserForms) {
  RunUserForms({{1, 2970, 2100, 1, false}, {2, 1400, 850, 2, false}});
  // In unit 1 the accepted forms run from 1270 by 762 to 3556 by 2159, and 1500 by 1600 fails
  // because its first side is the shorter. Unit 2 is 2.54 times coarser: 500 by 300 is the same
  // lower bound, and 3556 / 2.54 = 1400, so 1401 fails. RunUserForms above expects 2970 by 2100 to
  // be refused, while this check takes it.
  RunUserFormsHJVer6({
      {2970, 2100, 1, true},
      {1270, 762, 1, true},
      {3556, 2159, 1, true},
      {1500, 1600, 1, false},
      {3600, 2100, 1, false},
      {1269, 762, 1, false},
      {2970, 2160, 1, false},
      {1169, 827, 2, true},
      {1401, 827, 2, false},
      {500, 300, 2, true},
  });
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Codes 1 and 10000 are the inclusive ends of the range: the codes tried within it give index 0,
  // and those just outside give -1.
  for (auto [code, index] : {std::pair<LONG, int>{0, -1}, {10001, -1}, {262, 0}, {1, 0}, {10000, 0}})
    EXPECT_EQ(h->object->GetUserFormIndex(code), index) << code;
}

// Without the tray module each "Tray2" choice is tested and moved on its own; nothing to move writes nothing;
// a fitted module or a missing tray stops it.
TEST_F(MorvickTest, TrayModuleCorrectionMovesEachTrayOnItsOwn) {
  MorvickItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> trays = {265, 407, 408, 409};
  // The reads that go with one write, so each w in a row below marks one moved tray.
  const auto w = WriteReads(trays);
  // The correction reads 805, looks up the four trays and then tests each one for 3, moving 265 to
  // 7 and the others to 1. In the second row 407 alone is moved, so a single w follows its test.
  // With 805 at 1 it stops after the first read. With 408 absent it stops during the look-up,
  // before the first move, so 265 keeps its 3.
  RunDeviceConverterReads(
      *h->object,
      {
          {"DEVAC_TrayModuleSelect", {{805, 0}, {265, 3}, {407, 3}, {408, 3}, {409, 3}},
           Joined({{805}, trays, {265}, w, {407}, w, {408}, w, {409}, w}), {{265, 7}, {407, 1}, {408, 1}, {409, 1}}},
          {"DEVAC_TrayModuleSelect", {{805, 0}, {265, 1}, {407, 3}, {408, 2}, {409, 1}},
           Joined({{805}, trays, {265, 407}, w, {408, 409}}), {{265, 1}, {407, 1}, {408, 2}, {409, 1}}},
          {"DEVAC_TrayModuleSelect", {{805, 0}, {265, 1}, {407, 1}, {408, 2}, {409, 4}}, Joined({{805}, trays, trays}),
           {{265, 1}, {407, 1}, {408, 2}, {409, 4}}},
          {"DEVAC_TrayModuleSelect", {{805, 1}, {265, 3}, {407, 3}, {408, 3}, {409, 3}}, {805}, {{265, 3}, {409, 3}}},
          {"DEVAC_TrayModuleSelect", {{805, 0}, {265, 3}, {407, 3}, {409, 3}}, {805, 265, 407}, {{265, 3}, {409, 3}}},
      });
  Close();
}

}  // namespace
