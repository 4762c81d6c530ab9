#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/lorvan_drivers.h"
#include "settingslib/models/lorvan/lorvan.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/lorvan_items.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class LorvanConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::LorvanDriverName(), "6.7.0.7", LorvanItems); }
};

TEST_F(LorvanConverters, TheDriverSelectsTheModel) {
  LorvanItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_NE(ObjectAs<CQvDdmLorvan>(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 1029);
  EXPECT_EQ(h->object->GetDriverID(), 1459);
  EXPECT_EQ(Working(19), -1);  // ignored
  EXPECT_EQ(Working(7), 1);
}

// Drivers outside the family's version window get no printer object.
class LorvanVersions : public ModelTest {};
TEST_F(LorvanVersions, BelowTheWindow) {
  Install(catalogue::LorvanDriverName(), "6.7.0.5", LorvanItems);
  LorvanItems();
  EXPECT_EQ(Open(), nullptr);
}
TEST_F(LorvanVersions, AtItsEnd) {
  Install(catalogue::LorvanDriverName(), "7.0.0.0", LorvanItems);
  LorvanItems();
  EXPECT_EQ(Open(), nullptr);
}

TEST_F(LorvanConverters, PaperAndTrays) {
  RunSettings({
      {"PaperSize:a4", {{8, 12}}, 1, {{8, 9}}},
      {"PaperSize:A 4", {}, 0},
      {"PaperSize:User5", {}, 1, {{8, 266}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:16KAIW", {}, 1, {{8, 283}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:JENVCHOU3", {{8, 73}, {265, 4}, {388, 26}}, 1, {{262, 73}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:User1", {}, 0},
      {"OutBin:MainTray", {}, 1, {{266, 1}}},
      {"PaperSource:Tray2", {{805, 0}}, 0},
      {"PaperSource:Tray2", {{805, kAbsent}}, 0},
      {"PaperSource:Tray2", {}, 1, {{265, 3}}},
      {"PaperSource:msi", {{805, 0}}, 1, {{265, 4}}},
      {"FaceCoverTray:Tray2", {{805, 0}}, 0},
      {"ReverceCoverTray:MSI", {{805, 0}}, 1, {{408, 4}}},
      {"InsertSheetTray:Tray2", {}, 1, {{409, 3}}},
      {"PaperType:Normal", {{388, 9}}, 1, {{388, 0}}},
      {"PaperType:Normal", {{388, kAbsent}}, 0},
      {"PaperType:CoatedPaperReverce", {}, 1, {{388, 25}}},
      {"PaperType:CoatedPaper3", {}, 0},
      {"PaperTypeForAPS:Label", {{805, 0}}, 0},
      {"PaperTypeForAPS:Label", {}, 1, {{4102, 9}}},
      {"PaperTypeForAPS:ColorPaper", {{805, 0}}, 1, {{4102, 70}}},
      {"OutputSelection:NotSpecified", {{266, 5}}, 1, {{444, 0}, {266, 1}}},
  });
}

TEST_F(LorvanConverters, ColourQualityAndResolution) {
  RunSettings({
      {"ColorMode:Auto", {{270, 1}, {1106, 1}}, 0},
      {"ColorMode:Auto", {{270, 1}}, 1, {{270, 0}}},
      {"ColorMode:BlackAndWhite", {{1106, 1}}, 1, {{270, 1}}},
      {"PrintMode:HighQuality", {}, 1, {{271, 776}, {350, 600}}},
      {"PrintMode:Normal", {}, 1, {{271, 264}, {350, 300}}},
      {"PrintMode:HighQuality", {{270, 1}}, 0},
      {"PrintMode:Normal", {{270, 1}}, 1, {{271, 264}, {350, 600}}},
      {"PrintMode:Normal", {{270, 2}}, 0},
      {"AdjustQuality:Offer", {{1106, 1}, {270, 1}, {293, 4}}, 1, {{293, 2}}},
      {"AdjustQuality:ICM", {{1106, 1}}, 0},
      {"AdjustQuality:CMS", {}, 1, {{293, 1}}},
      {"QualityType:POP", {}, 1, {{390, 9}}},
      {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
      {"Res:Auto", {}, 1, {{14, 600 * 65537}, {20, 600}, {21, 600}, {443, 0}}},
      {"Res:600", {}, 1, {{14, 600 * 65537}, {443, 3}}},
      {"Res:200", {}, 1, {{14, 200 * 65537}, {20, 200}, {21, 200}, {443, 2}}},
      {"Res:1200", {}, 0},
      {"TonerSave:Heavy", {}, 1, {{488, 1}, {8197, 2}}},
      {"TonerSave:No", {{488, 1}, {8197, 3}}, 1, {{488, 0}, {8197, 0}}},
      {"AdjustSharpness:Mid", {}, 1, {{553, 2}}},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"PseudoAlphablend:Type4", {}, 1, {{8242, 3}}},
      {"LetterheadDuplex:Enable", {}, 1, {{571, 2}}},
      {"FontName:Courier", {}, 1, {{384, 28690}}},
      {"UserNameFont:Arial", {}, 1, {{384, 28678}}},
      {"FontName:Mincho", {}, 0},
  });
}

TEST_F(LorvanConverters, PrintTypeFormsAndOnOff) {
  RunSettings({
      {"PrintType:Fax", {{797, 0}}, 0},
      {"PrintType:Fax", {}, 1, {{334, 5}, {336, 0}}},
      {"PrintType:CreateForm", {}, 1, {{334, 0}, {336, 1}}},
      {"PrintType:Yes", {}, 0},
      {"FormMake:OverlayPrint", {}, 1, {{339, 1}}},
      {"Collate:Yes", {}, 1, {{18, 1}}},
      {"DepartmentSort:yes", {}, 1, {{18, 1}}},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
      {"GuaranteePrintDocProp:Yes", {}, 1, {{510, 1}}},
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
      {"NupFrame:Yes", {}, 1, {{502, 1}}},
      {"PaperMargin:Yes", {}, 1, {{387, 1}}},
      {"ErrorReport:Yes", {}, 1, {{501, 1}}},
      {"PrintToCover:Yes", {}, 1, {{505, 1}}},
      {"SwitchMonoPrint:Yes", {}, 1, {{961, 1}}},
      {"SpecifyMargins:Yes", {}, 1, {{8193, 1}}},
      {"DisplayOversizePaper:Yes", {}, 1, {{8194, 1}}},
      {"UseDmColor:Yes", {}, 1, {{977, 1}}},
      {"PassThrough:Yes", {}, 1, {{971, 1}}},
      {"PassThrough:Maybe", {}, 0},
  });
}

TEST_F(LorvanConverters, DefaultsAndInsertSheetPositions) {
  RunSettings({
      {"SetDefault:",
       {{8, 12}, {262, 9}, {265, 1}, {267, 1}, {325, 3}, {404, 1}, {405, 1}, {406, 1}, {415, 2}, {293, 1}, {4102, 9},
        {388, 9}, {271, 776}},
       1,
       {{8, 9}, {262, 267}, {265, 7}, {267, 0}, {325, 0}, {321, 0}, {404, 0}, {405, 0}, {406, 0}, {336, 0},
        {339, 0}, {293, 2}, {334, 0}, {4102, 48}, {388, 0}, {271, 264}}},
      {"SetDefault:Yes", {}, 0},
      {"InsertPaperPos:5", {{415, 3}}, 1, {{415, 3}, {416, 5}, {417, 0}}},
      {"InsertPaperPos:9", {{415, 5}, {416, 0}, {417, 7}}, 1, {{415, 5}, {416, 9}, {417, 7}}},  // a gap is filled first
      {"InsertPaperPos:9999", {}, 1, {{415, 9999}}},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:x5", {}, 0},
      {"InsertPaperPos:", {{415, 3}, {416, 4}, {434, 7}}, 1, {{415, 0}, {416, 0}, {434, 0}}},
      {"InsertPaperPos:7", {{434, kAbsent}}, 0},
  });
  // A twenty-first page is refused.
  LorvanItems();
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, static_cast<LONG>(id));
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "InsertPaperPos:50"), 0);
}

TEST_F(LorvanConverters, ReplacedKeywordsAreRefusedAndKeptOnesAnswer) {
  RunSettings({
      {"OHPInsertSheet:Yes", {}, 0},
      {"OHPInsertSeet:Yes", {}, 0},
      {"OHPInsertSheetType:CopySheet", {}, 0},
      {"OHPInsertSeetType:CopySeet", {}, 1, {{441, 1}}},  // inherited, kept
      {"Usuzumi:Yes", {}, 0},
      {"ChangePaperProcessing:Yes", {}, 0},
      {"ConfidentialDocumentName:abc", {}, 0},
      {"DelayedPrintHour:3", {}, 0},
      {"Orientation:Land", {}, 1, {{7, 2}}},  // inherited, kept
      {"Copies:3", {}, 1, {{12, 3}}},
      {"FaxTitle:Hello", {}, 0},
      {"FaxToShortNumber:001", {}, 0},
  });
}

TEST_F(LorvanConverters, FaxOptions) {
  RunSettings({
      {"FaxRes:400x400", {}, 1, {{523, 2}}},
      {"FaxRes:600X600", {}, 0},
      {"FaxReport:ReportOnERROR", {}, 1, {{1044, 1}}},
      {"FaxTime:Yes", {}, 1, {{49158, 1}}},
      {"FaxTime:Yes", {{797, 0}}, 0},
      {"FaxTimeHour:23", {}, 1, {{49159, 23}}},
      {"FaxTimeHour:0", {{49159, 5}}, 1, {{49159, 0}}},
      {"FaxTimeHour:abc", {{49159, 5}}, 1, {{49159, 0}}},
      {"FaxTimeHour:24", {}, 0},
      {"FaxTimeHour:3", {{797, 0}}, 0},
      {"FaxTimeMinute:59", {}, 1, {{49160, 59}}},
      {"FaxTimeMinute:60", {}, 0},
      {"FaxCoverPage:Device", {}, 1, {{558, 2}}},
      {"FaxSender:Driver", {}, 1, {{559, 2}}},
  });
}

TEST_F(LorvanConverters, FaxSenderName) {
  // A refused name leaves the old one.
  const std::vector<TextItem> old = {{560, "old"}};
  RunSettings(
      {
          {"FaxSenderName:Sales Dept. 3", {}, 1, {}, old, {{560, "Sales Dept. 3"}}},
          {"FaxSenderName:" + std::string(30, 'a'), {}, 1, {}, old, {{560, std::string(30, 'a')}}},
          {"FaxSenderName:" + std::string(31, 'a'), {}, 0, {}, old, old},
          {"FaxSenderName:a\tb", {}, 0, {}, old, old},
          {"FaxSenderName:caf\xE9", {}, 0, {}, old, old},
          {"FaxSenderName:", {}, 1, {}, old, {{560, ""}}},
      },
      kWorkingOnly);
}

// ---- the fax address book

class LorvanFaxBook : public FaxDestinationsOn<LorvanConverters> {
 protected:
  const BYTE* Record(int n) { return this->FaxBookRecord(n); }
};

TEST_F(LorvanFaxBook, DestinationTexts) {
  const auto to = [](const std::string& value) { return "FaxToNumber:" + value; };
  RunDestinationCases(std::vector<DestinationCase>{
      {to("Sales<123/>[G3]"), {}, true, {"Sales", "123", "", 0, 0, 0, "", 0, 0, ""}},
      {to("Sales<123/>"), {}, true, {"Sales", "123", "", 0, 0, 0, "", 0, 0, ""}},
      {to("Office</45>[G3]"), {}, true, {"Office", "", "45", 0, 0, 0, "", 0, 0, ""}},
      {to("Hq<1 2#*/34*>tail[F4800,SECURE/12/0042]"), {}, true, {"Hq", "1 2#*", "34*", 1, 1, 12, "0042", 0, 0, ""}},
      {to("Hq<1/2>[G3,SECURE/200]"), {}, true, {"Hq", "1", "2", 0, 1, 200, "", 0, 0, ""}},
      {to("Hq[G3,SECURE/000000000012/0042]"), {}, true, {"Hq", "", "", 0, 1, 12, "0042", 0, 0, ""}},
      {to("Hq[G3,RELAY/000000000099/1/TRUE]"), {}, true, {"Hq", "", "", 0, 2, 0, "", 99, 1, "1"}},
      {to("Hq[G3,RELAY/5/01,#3,*/TRUE]"), {}, true, {"Hq", "", "", 0, 2, 0, "", 5, 1, "01,#3,*"}},
      {to("Hq[G3,RELAY/99/1,/FALSE]"), {}, true, {"Hq", "", "", 0, 2, 0, "", 99, 0, "1,"}},
      {to("<5/6>[G3]"), {}, false},
      {to("Sa les<1/>[G3]"), {}, false},
      {to("Sa,les<1/>[G3]"), {}, false},
      {to("Caf\xE9<1/>[G3]"), {}, false},
      {to("Sales<" + std::string(21, '1') + "/>[G3]"), {}, false},
      {to("Sales<12a/>[G3]"), {}, false},
      {to(std::string(51, 'n') + "[G3]"), {}, false},
      {to("Sales[g3]"), {}, false},
      {to("Sales[G4]"), {}, false},
      {to("Sales]x[G3"), {}, false},
      {to("Hq[G3,SECURE/201]"), {}, false},
      {to("Hq[G3,SECURE/000000000201]"), {}, false},
      {to("Hq[G3,SECURE/]"), {}, false},
      {to("Hq[G3,SECURE/12/42]"), {}, false},
      {to("Hq[G3,SHINTEN/12]"), {}, false},
      {to("Hq[G3,RELAY/5/0/TRUE]"), {}, false},
      {to("Hq[G3,RELAY/5/00/TRUE]"), {}, false},
      {to("Hq[G3,RELAY/5/123/TRUE]"), {}, false},
      {to("Hq[G3,RELAY/100/1/TRUE]"), {}, false},
      {to("Hq[G3,RELAY/5/1/YES]"), {}, false},
      {to("Hq[G3,RELAY/5/1]"), {}, false},
      {to("Hq[G3,RELAY/5//TRUE]"), {}, false},
      {to("Hq[G3,RELAY/5/1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21/TRUE]"), {}, false},
  }, {.countItem = 49157});
}

TEST_F(LorvanFaxBook, SettingTracesHoldNoPasswordsOrBoxCodes) {
  LorvanItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:\"Hq<12/3456>[F4800,SECURE/12/0042]\",FaxToNumber:Ito<7/8899>"), 1);
  EXPECT_EQ(fax_record::GetText(Record(0), fax_record::kMailboxPassword), "0042");
  std::string all;
  for (const std::string& t : s.sink.Texts())
    if (t.find("Set ==>") != std::string::npos || t.find("IN qvPAPI_Set") != std::string::npos)
      all += t + "\n";  // the echoed list and the rows of each setting
  EXPECT_NE(all.find("Hq<12/********>[F4800,SECURE/12/********]"), std::string::npos) << all;
  EXPECT_NE(all.find("Ito<7/********>"), std::string::npos) << all;
  for (const char* secret : {"0042", "3456", "8899"}) EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

TEST_F(LorvanFaxBook, EchoedSettingListMasksPasswords) {
  LorvanItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  qvPAPI_SetEX(h, "FaxSecretPWD:7777");
  std::string echo;
  for (const std::string& t : s.sink.Texts())
    if (t.find("IN qvPAPI_Set") != std::string::npos) echo += t + "\n";
  EXPECT_NE(echo.find("FaxSecretPWD:********"), std::string::npos) << echo;
  EXPECT_EQ(echo.find("7777"), std::string::npos) << echo;
}

// The echoed list is the list as given, read as the setting walk reads it: only the values the walk offers are
// masked, a value after an unknown keyword is read as the next keyword, and a backslash keeps a comma inside.
TEST_F(LorvanFaxBook, TheEchoedListIsTheListGivenWithWhatTheWalkOffersMasked) {
  LorvanItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  const std::pair<const char*, const char*> cases[] = {
      {"FaxToNumber:\"Sales<1/>\",FaxToName:Mr. Ito", "FaxToNumber:\"Sales<1/>\",FaxToName:Mr. Ito"},
      {"FaxToNumber:\"Sales<1/>\",", "FaxToNumber:\"Sales<1/>\","},
      {"FaxToNumber: Hq<2/> ", "FaxToNumber: Hq<2/> "},
      {"FaxToNumber:\"Hq<12/3456>\",FaxToName:x", "FaxToNumber:\"Hq<12/********>\",FaxToName:x"},
      {"Bogus:FaxSecretPWD:7777", "Bogus:FaxSecretPWD:********"},
      {"FaxSecretPWD:77\\,77,FaxToName:x", "FaxSecretPWD:********,FaxToName:x"},
      {" faxtoname : a\\,b ,FaxToName:c", " faxtoname : a\\,b ,FaxToName:c"},
  };
  for (const auto& [settings, echoed] : cases) {
    s.sink.rows.clear();
    qvPAPI_SetEX(h, settings);
    std::vector<std::string> echoes;
    for (const std::string& t : s.sink.Texts())
      if (t.rfind("IN qvPAPI_Set", 0) == 0) echoes.push_back(t.substr(t.find(": ") + 2));
    EXPECT_EQ(echoes, (std::vector<std::string>{echoed, echoed})) << settings;
    for (const std::string& t : s.sink.Texts())
      for (const char* secret : {"7777", "77\\", "3456"}) EXPECT_EQ(t.find(secret), std::string::npos) << settings;
  }
}

TEST_F(LorvanFaxBook, NamesFillTheNextDestinationAndTheBookIsCommitted) {
  LorvanItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToName:Mr. Yamada,FaxToNumber:\"Sales<1/>\",FaxToName:Ms. Ito,FaxToNumber:Hq<2/>"), 1);
  EXPECT_EQ(Working(49157), 2);
  EXPECT_EQ(fax_record::GetText(Record(0), fax_record::kName), "Mr. Yamada");
  EXPECT_EQ(fax_record::GetText(Record(1), fax_record::kNumber), "Hq");
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  EXPECT_EQ(Int(49157), 2);
  const BYTE* stored = CMemoryItems::items[52994].bytes.data();
  EXPECT_EQ(fax_record::GetText(stored + 378, fax_record::kName), "Ms. Ito");
  EXPECT_EQ(fax_record::GetText(stored + 378, fax_record::kSubAddress), "2");
}

TEST_F(LorvanFaxBook, NameTextsAndLimits) {
  RunSettings(
      {
          {"FaxToName:" + std::string(32, 'x'), {}, 1},
          {"FaxToName:" + std::string(33, 'x'), {}, 0},
          {"FaxToName:a[b", {}, 0},
          {"FaxToName:\x83[", {}, 1},  // the second byte of a double-byte character
          {"FaxToName:Ito", {{797, 0}}, 0},
          {"FaxToName:Ito", {{49157, 50}}, 0},
          {"FaxToNumber:Ito<1/>", {{49157, 50}}, 0},
          {"FaxToNumber:Ito<1/>", {{49157, 49}}, 1},
          {"FaxToNumber:Ito<1/>", {{797, 0}}, 0},
      },
      kWorkingOnly);
}

// A name or a destination looks the count up, asks the fax unit and reads the count; a destination then writes
// the raised count, while a name only reads it.
TEST_F(LorvanFaxBook, NamesOnlyReadTheCount) {
  LorvanItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);  // loads the book
  RunConverterReads(*h->object, {
      {"AC_FaxToName", 1017, "Mr. Ito", {{49157, 0}, {797, 1}}, 1, {49157, 797, 49157}},
      {"AC_FaxToName", 1017, "Ms. Sato", {{49157, 7}, {797, 1}}, 1, {49157, 797, 49157}},
      {"AC_FaxToName", 1017, "a[b", {{49157, 0}, {797, 1}}, 0, {49157, 797, 49157}},
      {"AC_FaxToName", 1017, "Ito", {{49157, 50}, {797, 1}}, 0, {49157, 797, 49157}},
      {"AC_FaxToName", 1017, "Ito", {{49157, 0}, {797, 0}}, 0, {49157, 797}},
      {"AC_FaxToNumber", 1016, "Ito<1/>", {{49157, 0}, {797, 1}}, 1, {49157, 797, 49157, 49157, 49157}},
  });
  EXPECT_EQ(fax_record::GetText(Record(7), fax_record::kName), "Ms. Sato");
  Close();
}

// The converters look their targets up, then read their conditions once, those of single words and the fax
// unit too, before any word is compared.
TEST_F(LorvanConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PrintMode", 1078, {271, 350, 270}},
      {"AC_PaperSource", 1000, {265, 805}},
      {"AC_PrintType", 1131, {334, 336, 797}},
      {"AC_SPL_SetColorMode", 1076, {270, 1106}},
      {"AC_AdjustQuality", 1079, {293, 1106}},
      {"AC_FrontCoverBin", 1138, {407, 805}},
      {"AC_BackCoverBin", 1139, {408, 805}},
      {"AC_InsertSheetInterposerBin", 1140, {409, 805}},
      {"AC_PaperTypeForAPS", 1182, {4102, 805}},
      {"AC_FaxTime", 1030, {49158, 797}},
      {"AC_FaxToNumber", 1016, {49157, 797}},
      {"AC_FaxToName", 1017, {49157, 797}},
  });
  RunConverterReads(*h->object, {
      {"AC_FaxToNumber", 1017, "Ito<1/>", {{49157, 0}, {797, 1}}, 0, {}},
      {"AC_FaxToName", 1016, "Ito", {{49157, 0}, {797, 1}}, 0, {}},
      {"AC_PrintMode", 1078, "Normal", {{271, 0}, {350, 0}, {270, 1}}, 1, {271, 350, 270, 271, 350, 271, 350}},
      {"AC_PaperSource", 1000, "Auto", {{265, 0}, {805, 1}}, 1, {265, 805, 265, 265}},
      {"AC_FaxTimeHour", 1471, "5", {{49159, 0}, {797, 1}}, 1, {49159, 797, 49159, 49159}},
  });
  Close();
}

}  // namespace
