// CQvDdmPruvelPL2: its registrations, the converters of the trimmer unit, the third feeder and the limits by
// the ROM version, its paper-source, folding-tray, OHP, saddle-unit, mixed-size and trimming rules, and its
// device options and records.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/pruvel_drivers.h"
#include "settingslib/models/pruvel/pruvel.h"
#include "settingslib/models/tests/pruvel_items.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// Most tests hand tables of settings, items or record edits to shared runners and compare the
// answer, the refusing rule and the items left behind. The later ones call single converters and
// rules on a set of their own and compare the order in which items are read, so reordering a
// condition in the model can fail them even when the result is the same. The start items have ROM
// version 2, no feeder, no trimmer unit and the finisher installed.
class PruvelPL2 : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PruvelDriverName(2), "2.7.2.3", PruvelPL2Items); }
  // Offers a keyword to the converters in turn with a null set, so that a value is judged but has
  // nowhere to be stored. The first non-zero answer is returned. A result of 0 covers both a
  // refused value and a keyword that no converter takes. The printer must be open, since the
  // converters belong to its object.
  int WithoutSet(LONG keyword, const char* value) {
    for (CAttrConverter* c : h->object->converters)
      if (int r = c->Convert(keyword, value, nullptr)) return r;
    return 0;
  }
};

// With feeder code 4 the words Tray6 and Tray7 mean trays 275 and 276; with the other feeders
// Tray6 is 273 or 274.
const std::vector<Item> kThird = {{810, 4}};
// The trimmer unit comes with the booklet tray, because a device rule refuses 828 without 794.
const std::vector<Item> kTrimmer = {{828, 1}, {794, 1}};

TEST_F(PruvelPL2, RegistrationAndMembers) {
  RunRegistrationCases(
      {
          {catalogue::PruvelDriverName(1), "2.7.2.3", typeid(CQvDdmPruvelPL2), 159, 1196, kKindPrinter},
          {catalogue::PruvelDriverName(2), "2.9.0.0", typeid(CQvDdmPruvelPL2), 159, 1197},
          {catalogue::PruvelDriverName(2), "2.7.2.2", typeid(CQvDdmPruvelPL), 159, 1197},
      },
      PruvelPL2Items);
  // The registration cases install other names and versions, so the wanted driver is installed
  // again before its lists are examined.
  Install(catalogue::PruvelDriverName(2), "2.7.2.3", PruvelPL2Items);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // Positions are counted from the end, where this class's own entries stand: 21 converters from
  // AC_Trimming to AC_PaperTypeForAPS. An entry added or moved within that range changes the
  // number.
  EXPECT_EQ(*(converters.end() - 21), "AC_Trimming");
  EXPECT_EQ(converters.back(), "AC_PaperTypeForAPS");
  const auto rules = Names(h->object->rules);
  // The name must occur once in the whole list; a second entry would mean that an earlier
  // generation's paper-source rule is still judged beside this one.
  EXPECT_EQ(std::count(rules.begin(), rules.end(), "CSR_PAPERSOURCEtoPAPERSIZE"), 1);
  EXPECT_EQ(*(rules.end() - 22), "CSR_PAPERSOURCEtoPAPERSIZE");
  EXPECT_EQ(rules.back(), "CSR_OUTPAPERtoTRIMMINGSIZE");
  const auto devices = Names(h->object->deviceConverters);
  EXPECT_EQ(std::vector<std::string>(devices.end() - 3, devices.end()),
            (std::vector<std::string>{"DEVAC_ROMVERSION", "DEVAC_OptionHCFSelect", "DEVAC_TRIMMER_SQUAREFOLD"}));
  EXPECT_EQ(Names(h->object->deviceRules).back(), "DEVCSR_TRIMMER_SQUAREFOLDtoBOOKLETTRAY");
  EXPECT_EQ(Working(19), -1);
}

// Limits and tray words depend on other items. Copies of 1000 need ROM version 2 or later, and a
// document name may have 24 characters up to version 2 but 64 at version 3. Tray6 becomes 273, 274
// or 275 for feeder codes 2, 3 and 4, and is refused without a feeder. A creep size without digits
// is accepted as 0, whereas 151 is refused.
TEST_F(PruvelPL2, Settings) {
  // The trimming size is given as the finished length and stored as the cut at each end, half the
  // long side less half of nothing else: for A3, 2100 less 2000 stores 100. So 1899 would store
  // 201 and 2090 would store 10, and both are refused. Without the booklet tray the given size is
  // ignored and 80 is stored. Staple, fold and saddle words also change each other's items:
  // Staple:None takes the fold away when 334 is 3 or the saddle staple 11 was set, and otherwise
  // leaves it.
  RunSettings(
      {
          {"Copies:1000", {{1029, 1}}, 0},
          {"Copies:1000", {{1029, 2}}, 1, {{12, 1000}}},
          {"Copies:1000", {{1029, 3}}, 1, {{12, 1000}}},
          {"Copies:10000", {{1029, 3}}, 0},
          {"Copies:0", {}, 0},
          {"ConfidentialDocumentName:" + std::string(30, 'd'), {{1029, 3}}, 1},
          {"ConfidentialDocumentName:" + std::string(30, 'd'), {{1029, 2}}, 0},
          {"ConfidentialDocumentName:" + std::string(64, 'd'), {{1029, 3}}, 1},
          {"ConfidentialDocumentName:" + std::string(65, 'd'), {{1029, 3}}, 0},
          {"ConfidentialDocumentName:" + std::string(24, 'd'), {{1029, 1}}, 1},
          {"PaperSource:Tray6", {{810, 2}}, 1, {{265, 273}}},
          {"PaperSource:Tray6", {{810, 3}}, 1, {{265, 274}}},
          {"PaperSource:Tray6", kThird, 1, {{265, 275}}},
          {"PaperSource:Tray7", kThird, 1, {{265, 276}}},
          {"PaperSource:Tray7", {{810, 3}}, 0},
          {"PaperSource:Tray6", {{810, 0}}, 0},
          {"FaceCoverTray:Tray7", kThird, 1, {{407, 276}}},
          {"FaceCoverTray:Auto", {}, 0},
          {"ReverceCoverTray:Tray8", {}, 1, {{408, 264}}},
          {"InsertSheetTray:Tray6", kThird, 1, {{409, 275}}},
          {"OHPInsertSheetBin:Tray8", {}, 0},
          {"OHPInsertSheetBin:Tray6", kThird, 1, {{389, 275}}},
          {"SeparatorSheet:Off", {{4116, 2}}, 1, {{4116, 0}}},
          {"SeparatorSheet:Tray7", kThird, 1, {{4116, 276}}},
          {"PaperTypeForAPS:CoatedPaper", {{810, 2}}, 0},
          {"PaperTypeForAPS:CoatedPaper", kThird, 1, {{4102, 24}}},
          {"Trimming:Yes", {}, 1, {{974, 1}}},
          {"SquareFold:Yes", {}, 1, {{975, 1}}},
          {"Creep:Yes", {}, 1, {{976, 1}}},
          {"SquareFoldStrengh:Weakish", {}, 1, {{4126, 3}}},
          {"CreepPaperType:Manual", {}, 1, {{4127, 2}}},
          {"CreepSize:12mm", {}, 1, {{4128, 12}}},
          {"CreepSize:abc", {{4128, 9}}, 1, {{4128, 0}}},
          {"CreepSize:151", {}, 0},
          {"CreepMarginSize:200", {}, 1, {{4129, 200}}},
          // The trimming size by the output paper (A3, long side 420.0 mm) with the trimmer and booklet tray.
          {"OutPaper:A3,TrimmingSize:2000", kTrimmer, 1, {{4125, 100}}},
          {"OutPaper:A3,TrimmingSize:1900", kTrimmer, 1, {{4125, 200}}},
          {"OutPaper:A3,TrimmingSize:1899", kTrimmer, 0},
          {"OutPaper:A3,TrimmingSize:2090", kTrimmer, 0},
          {"OutPaper:A3,TrimmingSize:99999999999", kTrimmer, 0},
          {"OutPaper:A3,TrimmingSize:1950", {{828, 1}, {794, 0}}, 1, {{4125, 80}}},
          // Staples, folds and the saddle unit.
          {"Orientation:Land,Staple:UpperLeft", {}, 1, {{320, 2}, {326, 0x0203}}},
          {"Orientation:Land,Nup:2Up-Jun,Staple:UpperLeft", {}, 1, {{326, 0x0103}}},
          {"Staple:UpperLeftLAND", {}, 1, {{320, 2}, {326, 0x0203}, {7, 2}}},
          {"Staple:None", {{334, 3}, {320, 1}, {4097, 5}, {4112, 1}}, 1, {{320, 0}, {4097, 0}, {4112, 0}}},
          {"Staple:None", {{320, 1}, {4097, 5}, {4112, 1}}, 1, {{320, 0}, {4097, 5}, {4112, 1}}},
          {"Staple:None", {{320, 11}, {4097, 5}, {4112, 2}}, 1, {{320, 0}, {4097, 0}, {4112, 0}}},
          {"Staple:UpperLeft", {{807, 0}}, 0},
          {"Staple:SaddleStich", {{807, 0}, {794, 1}}, 1, {{320, 11}, {4097, 5}, {4112, 2}}},
          {"Punch:LeftLAND", {}, 1, {{341, 1}, {344, 0x0303}, {7, 2}}},
          {"Orientation:Land,Punch:Left", {}, 1, {{344, 0x0202}}},
          {"Punch:Left", {{807, 0}}, 0},
          {"Folding:FoldingNone", {{4097, 5}, {320, 11}, {326, 0x0808}}, 1, {{4097, 0}, {320, 0}, {326, 0}}},
          {"Folding:FoldingNone", {{334, 3}, {4097, 4}, {320, 2}}, 1, {{4097, 0}, {320, 0}}},
          {"Folding:FoldingNone", {{4097, 4}, {320, 2}}, 1, {{4097, 0}, {320, 2}}},
          {"Folding:FoldingZ", {}, 0},
          {"Folding:FoldingZMixSize", {{793, 1}}, 1, {{4097, 6}, {497, 1}}},
          {"Folding:FoldingFolioMulti", {}, 1, {{4097, 5}, {4112, 1}}},
          {"Folding:FoldingFolioMulti", {{320, 11}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}}},
          {"UseSaddleStapler:Yes", {{794, 1}}, 1, {{4112, 2}, {320, 11}, {326, 0x0808}, {4097, 5}}},
          {"UseSaddleStapler:Fold", {{794, 1}, {320, 2}}, 1, {{4112, 1}, {320, 0}, {4097, 5}}},
          {"UseSaddleStapler:Yes", {}, 0},
          {"UseSaddleStapler:No", {{4112, 2}, {320, 11}, {326, 0x0808}, {4097, 5}}, 1,
           {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}}},
          {"UseSaddleStapler:No", {{320, 2}, {4097, 4}}, 1, {{4112, 0}, {320, 2}, {4097, 4}}},
      },
      kWorkingOnly);
  // Six settings in one string must all arrive, none resetting another. This run also goes without
  // kWorkingOnly.
  RunSettings({{"Trimming:Yes,SquareFold:Yes,Creep:Yes,CreepSize:40,CreepMarginSize:50,SquareFoldStrengh:Weak",
                {}, 1, {{974, 1}, {975, 1}, {976, 1}, {4128, 40}, {4129, 50}, {4126, 4}}}});
}

// Refusals here come from the start items: Tray6 has no feeder, SaddleStich and Fold have no
// booklet tray, and FoldingZ has no folded-paper tray. The names are exactly 24 and 25 characters
// long, on either side of the limit for ROM version 2.
TEST_F(PruvelPL2, ValidityWithoutASet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  struct Case {
    LONG keyword;
    const char* value;
    int valid;
  } cases[] = {
      {1059, "9999", 1}, {1059, "10000", 0}, {1000, "Tray6", 0},       {1006, "UpperLeft", 1}, {1006, "SaddleStich", 0},
      {1172, "FoldingFolio", 1}, {1172, "FoldingZ", 0}, {1165, "No", 1}, {1165, "Fold", 0},
      {1132, "twenty-four characters..", 1}, {1132, "twenty-five characters...", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutSet(c.keyword, c.value), c.valid) << c.keyword << " " << c.value;
}

TEST_F(PruvelPL2, PaperSources) {
  // An empty last column means that no rule refuses. The same tray word is judged by the feeder
  // behind it: a custom paper of 2970 by 4200 from Tray6 fails with the two-tray feeder and passes
  // with the one-tray feeder, while 2000 by 3500 passes only with the third feeder. The A1 row
  // passes with an output paper of A4, although A5 from the same tray is refused.
  RunRules({
      {"PaperSize:TokuA4,PaperSource:Tray6", {{810, 2}, {804, 1}}, ""},
      {"PaperSize:TokuA3,PaperSource:Tray6", {{810, 2}, {804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:TokuA3,PaperSource:Tray6", {{810, 3}, {804, 1}}, ""},
      {"PaperSize:TokuA3,PaperSource:Tray7", {{810, 4}, {804, 1}}, ""},
      {"PaperSize:Hagaki,PaperSource:Tray6,PaperTypeForAPS:Thick", {{810, 4}, {804, 1}}, ""},
      {"PaperSize:Hagaki,PaperSource:Auto,PaperTypeForAPS:Thick", {{810, 4}, {804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:4X6,PaperSource:Tray7,PaperTypeForAPS:Thick", {{810, 4}, {804, 2}}, ""},
      {"PaperSize:4X6,PaperSource:Tray6,PaperTypeForAPS:Thick", {{810, 3}, {804, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A5,PaperSource:Tray6", kThird, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A5,PaperSource:Tray3", kThird, ""},
      {"PaperSize:A1,OutPaper:A4,PaperSource:Tray6", kThird, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:2970,CustomPaperSizeL:4200,PaperSource:Tray7", kThird, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:2970,CustomPaperSizeL:4200,PaperSource:Tray6", {{810, 2}},
       "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:UserSetting,CustomPaperSizeS:2970,CustomPaperSizeL:4200,PaperSource:Tray6", {{810, 3}}, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:2000,CustomPaperSizeL:3500,PaperSource:Tray6", kThird, ""},
      {"PaperSize:UserSetting,CustomPaperSizeS:2000,CustomPaperSizeL:3500,PaperSource:Tray6", {{810, 3}},
       "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:UserSetting,CustomPaperSizeS:2000,CustomPaperSizeL:3500,PaperSource:Tray1", {},
       "PAPERSOURCEtoPAPERSIZE"},
  });
  // The last column registers user form 6 with its short and long side, which the rule needs to
  // judge User6. At 2000 by 3500 the form gets the same answers as the custom paper above.
  RunRules({
      {"PaperSize:User6,PaperSource:Tray6", kThird, "", {}, {{6, 2000, 3500}}},
      {"PaperSize:User6,PaperSource:Tray7", kThird, "", {}, {{6, 2000, 3500}}},
      {"PaperSize:User6,PaperSource:Tray6", {{810, 3}}, "PAPERSOURCEtoPAPERSIZE", {}, {{6, 2000, 3500}}},
      {"PaperSize:User6,PaperSource:Tray7", {{810, 2}}, "", {}, {{6, 2100, 2970}}},
      {"PaperSize:User6,PaperSource:Tray6", kThird, "PAPERSOURCEtoPAPERSIZE", {}, {{6, 1500, 1800}}},
      {"PaperSize:User6,PaperSource:Tray3", {}, "", {}, {{6, 1500, 1900}}},
  });
}

TEST_F(PruvelPL2, OffsetAndFoldingTrays) {
  const std::vector<Item> booklet = {{794, 1}};
  // The rows share a multi-sheet folio fold into the booklet tray, so the cover or insert tray
  // decides the answer.
  const std::string kFolio = "Collate:Yes,Folding:FoldingFolioMulti,OutBin:BookletTray,OutPaper:A4,";
  // A cover tray counts only while its cover is on: Tray2 is refused with FaceCover:Yes and passes
  // without it. The feeder decides both the trays and the name of the refusing rule, so Tray6
  // fails under the HCF2 rule with code 2 but passes with codes 3 and 4. Those feeders have
  // refusals of their own, such as Tray2 with code 3 and Tray1 with code 4.
  RunRules({
      {"SpecifyOffsetUnit:Units,PageComposeType:Booklet,OutPaper:A4,Duplex:LongEdge", {}, "OFFSETUNITTtoPAGECOMPOSE"},
      {"SpecifyOffsetUnit:Units,PageComposeType:Poster", {}, ""},
      {"SpecifyOffsetUnit:Units,OHPInsertSheet:Yes,OHPInsertSheetBin:Tray3,PaperSource:MSI,PaperType:OHP", {},
       "OFFSETUNITtoOHPINSERTSHEET"},
      {"OHPInsertSheet:Yes,OHPInsertSheetBin:Tray3,PaperSource:MSI,PaperType:OHP", {}, ""},
      {kFolio + "FaceCover:Yes,FaceCoverTray:Tray2", booklet, "FOLDINGtoFRONTCOVERTRAY"},
      {kFolio + "FaceCover:Yes,FaceCoverTray:Tray3", booklet, ""},
      {kFolio + "FaceCoverTray:Tray2", booklet, ""},
      {kFolio + "ReverceCover:Yes,ReverceCoverTray:Tray1", booklet, "FOLDINGtoBACKCOVERTRAY"},
      {kFolio + "FaceCover:Yes,FaceCoverTray:Tray6", With(booklet, {{810, 2}}), "FOLDINGtoFRONTCOVERTRAY_HCF2"},
      {kFolio + "ReverceCover:Yes,ReverceCoverTray:Tray2", With(booklet, {{810, 3}}), "FOLDINGtoBACKCOVERTRAY_HCFA3"},
      {kFolio + "ReverceCover:Yes,ReverceCoverTray:Tray6", With(booklet, {{810, 3}}), ""},
      {kFolio + "FaceCover:Yes,FaceCoverTray:Tray6", With(booklet, kThird), ""},
      {kFolio + "FaceCover:Yes,FaceCoverTray:Tray1", With(booklet, kThird), "FOLDINGtoFRONTCOVERTRAY_HCF2A3"},
      {kFolio + "FaceCover:Yes,FaceCoverTray:Tray8", booklet, ""},
      {kFolio + "InsertSheetTray:Tray2", With(booklet, {{406, 1}, {415, 3}, {810, 2}}),
       "FOLDINGtoINSERTSHEETTRAY_HCF2"},
  });
}

TEST_F(PruvelPL2, OhpSaddleMixedSizesAndTrimming) {
  const std::string kOhp = "OHPInsertSheet:Yes,PaperType:OHP,";
  const std::vector<Item> booklet = {{794, 1}};
  const std::string kSaddle = "Collate:Yes,OutBin:BookletTray,Staple:SaddleStich,OutPaper:A4,";
  // Sources that the third feeder adds pass the OHP and saddle rules, but mixed-size stapling
  // still refuses Tray7 and accepts the manual source MSI. The trimming size is judged only with
  // trimming on and the unit installed: 201 fails for A3, yet passes with Trimming:No, and 999
  // passes on a printer without the unit.
  RunRules({
      {kOhp + "PaperSource:MSI,OHPInsertSheetBin:Tray7,OutPaper:A3", kThird, ""},
      {kOhp + "PaperSource:MSI,OHPInsertSheetBin:Tray3,OutPaper:A4Cover", {}, "OHPPRINTtoPAPERSIZE"},
      {kOhp + "PaperSource:MSI,OHPInsertSheetBin:Tray1,OutPaper:A3", {}, "OHPPRINTtoPAPERSIZE"},
      {kSaddle + "PaperSource:Tray6", With(booklet, kThird), ""},
      // The saddle unit in use without its fold (given), which the folding rules would refuse first.
      {"PaperSource:Tray6", With(booklet, {{810, 2}, {4112, 2}, {18, 1}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"PaperSource:Tray7", With(booklet, {{810, 4}, {4112, 1}, {18, 1}}), ""},
      {"FaceCoverTray:Tray6", With(booklet, {{810, 2}, {4112, 2}, {404, 1}, {18, 1}}),
       "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {kSaddle + "FaceCover:Yes,FaceCoverTray:Tray7", With(booklet, kThird), ""},
      {kSaddle + "FaceCover:Yes,FaceCoverTray:Tray8", booklet, ""},
      {"Collate:Yes,OutBin:Finisher,Staple:MixSize2,PaperSize:A4,EnableMixsizePrint:Yes,PaperSource:MSI", {}, ""},
      {"Collate:Yes,OutBin:Finisher,Staple:MixSize2,PaperSize:A4,EnableMixsizePrint:Yes,PaperSource:Tray4", {},
       "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Collate:Yes,OutBin:Finisher,Staple:MixSize2,PaperSize:A4,EnableMixsizePrint:Yes,PaperSource:Tray7", kThird,
       "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Trimming:Yes", {{4125, 999}}, ""},
      {"Trimming:Yes,OutPaper:A3", With(kTrimmer, {{4125, 201}}), "OUTPAPERtoTRIMMINGSIZE"},
      {"Trimming:Yes,OutPaper:A3", With(kTrimmer, {{4125, 20}}), ""},
      {"Trimming:No,OutPaper:A3", With(kTrimmer, {{4125, 201}}), ""},
  });
}

TEST_F(PruvelPL2, StatusRecord) {
  // Switches read 1 for on and 2 for off, and choices read one higher than their item, so 4126 at
  // 4 gives 5. The creep sizes 150 and 200 are passed on unchanged.
  RunStatusFields({
      {{{974, 1}}, 1146, 1}, {{{974, 0}}, 1146, 2}, {{{975, 1}}, 1150, 1}, {{{976, 0}}, 1154, 2},
      {{{4126, 4}}, 1152, 5}, {{{4127, 2}}, 1156, 3}, {{{4128, 150}}, 1158, 150}, {{{4129, 200}}, 1160, 200},
      // Without the trimmer unit the default size checks: half the long side of A4 less 80.
      {{{4123, 2}}, 1142, 0}, {{}, 1148, 1485 - 80},
      // The earlier generations' fields stay.
      {{{4120, 3}}, 1092, 5},
  });
  // With the trimmer unit the stored size itself; when it does not check, the answer is 0 though the record is
  // filled.
  StartItems();
  // Paper code 8 is A3 in Windows, so half of its long side is the 2100 used in the expected value
  // below.
  Given(With(kTrimmer, {{8, 8}, {4125, 100}, {974, 1}}));
  PrintStatus s{};
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(Word(&s, 1148), 2100 - 100);
  Close();
  StartItems();
  Given(With(kTrimmer, {{8, 8}, {4125, 201}, {974, 1}}));
  // The first call left 1 at offset 1146 as well. Clearing the record makes sure that the 1 found
  // below was written by the failing call.
  std::memset(&s, 0, sizeof s);
  ASSERT_NE(Open(), nullptr);
  // A cut of 201 is just past the 200 that the settings accept for A3.
  EXPECT_EQ(qvPAPI_GetStatus(h, &s), 0);
  EXPECT_EQ(Word(&s, 1146), 1);
  Close();
}

TEST_F(PruvelPL2, DeviceRecord) {
  RunDeviceFields({
      {{{828, 1}, {794, 1}}, 994, 1}, {{{828, 0}}, 994, 2}, {{{810, 4}}, 294, 5}, {{{810, 2}}, 294, 4},
      {{{1029, 3}}, 332, 3},
  });
  // The codes differ from the items: feeder code 5 stores 810 as 4, and finisher code 2 stores 807
  // as 0. Password texts are accepted at 12 characters and refused at 13. A text that fills its
  // field without a terminating zero is refused too.
  RunDeviceCases({
      {"third feeder", [](DeviceInfo& d) { d.sBigTray = 5; }, 1, {{810, 4}}},
      {"feeder code without a row", [](DeviceInfo& d) { d.sBigTray = 1; }, 1, {{810, 0}}},
      {"finisher", [](DeviceInfo& d) { d.sFinisherTray = 4; }, 1, {{807, 4}, {773, 1}}, {}, {{807, 0}, {823, 1}}},
      {"no finisher with the stacker",
       [](DeviceInfo& d) {
         d.sFinisherTray = 2;
         d.sHCS = 1;
       },
       1, {{807, 0}, {773, 0}}},
      {"ROM version 3 and the trimmer unit",
       [](DeviceInfo& d) {
         d.sRomVersion = 3;
         d.sTrimmerSquareFold = 1;
         // Without this the update would fail, as the next row shows for the trimmer unit alone.
         d.sBookletTray = 1;
       },
       1, {{1029, 3}, {828, 1}, {794, 1}}},
      {"trimmer unit without the booklet tray", [](DeviceInfo& d) { d.sTrimmerSquareFold = 1; }, 0, {{828, 0}}},
      {"picked password at 12", [](DeviceInfo& d) { std::memset(d.text1746, 'p', 12); }, 1, {},
       {{36865, std::string(12, 'p')}}},
      {"picked password of 13", [](DeviceInfo& d) { std::memset(d.text739, 'p', 13); }, 0},
      {"kept text only", [](DeviceInfo& d) { lstrcpynA(d.text821, "kept-2", 17); }, 1, {}, {{1065, "kept-2"}}},
      {"unterminated text", [](DeviceInfo& d) { std::memset(d.text774, 'u', sizeof d.text774); }, 0},
      {"text over its limit writes nothing",
       [](DeviceInfo& d) {
         // This code is valid by itself and would store 810 as 4; the text of 33 characters below
         // makes the whole record fail.
         d.sBigTray = 5;
         std::memset(d.text1460, 't', 33);
       },
       0, {{810, 0}}},
  });
}

// A refused update leaves nothing for a later one to save.
TEST_F(PruvelPL2, RefusedUpdateThenAnother) {
  StartItems();
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) {
              // ROM version 3 is a valid change from the 2 of the start items, so the name of 33
              // characters is what refuses the update.
              d.sRomVersion = 3;
              std::memset(d.jobOwnerName, 'o', 33);
            }),
            0);
  EXPECT_EQ(Int(1029), 2);
  EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { d.sAllowPaperTypeLimit = 1; }), 1);
  EXPECT_EQ(Int(824), 1);
  // Had the first update left its version behind, this second, successful one would have saved 3.
  EXPECT_EQ(Int(1029), 2);
}

TEST_F(PruvelPL2, OptionMembers) {
  // Settings of a missing unit go back to their defaults: without the trimmer unit 4125 returns to
  // 80 and 4126 to 2. ROM version 1 resets 1500 copies to 1, while version 2 keeps them. Each
  // feeder keeps its own trays only, so 275 falls back to 7 with the one-tray feeder. Paper type
  // 65 survives with the third feeder and becomes 48 without a feeder.
  RunOptionCases({
      {"trimmer unit without the booklet tray", {{828, 1}, {794, 0}}, 0, {}, "TRIMMER_SQUAREFOLDtoBOOKLETTRAY"},
      {"no trimmer unit", {{974, 1}, {4125, 150}, {975, 1}, {4126, 4}}, 1,
       {{974, 0}, {4125, 80}, {975, 0}, {4126, 2}}},
      {"a trimmer unit keeps its settings", With(kTrimmer, {{974, 1}, {4125, 150}, {975, 1}, {4126, 4}}), 1,
       {{974, 1}, {4125, 150}, {975, 1}, {4126, 4}}},
      {"ROM version 1", {{1029, 1}, {12, 1500}, {4121, 2}}, 1, {{12, 1}, {4121, 0}}},
      {"ROM version 2", {{1029, 2}, {12, 1500}}, 1, {{12, 1500}}},
      {"third feeder keeps its tray", {{810, 4}, {265, 275}, {407, 276}}, 1, {{265, 275}, {407, 276}}},
      {"third feeder drops the others", {{810, 4}, {265, 274}, {4116, 273}, {4102, 65}}, 1,
       {{265, 7}, {4116, 0}, {4102, 65}}},
      {"one-tray feeder drops the third", {{810, 3}, {265, 275}, {408, 276}}, 1, {{265, 7}, {408, 1}}},
      {"no feeder", {{810, 0}, {409, 276}, {4102, 65}}, 1, {{409, 1}, {4102, 48}}},
  });
  // The default trimming size must check against the output paper: with no length for it the update fails.
  RunOptionCases({{"no output paper length", {{8, 256}, {262, 267}, {556, kAbsent}, {9, kAbsent}}, 0}});
}

// The rules judge the set they are given: the trimming size of the set (the working one held 100), and the
// OHP interleaving switch (481) read before the paper source.
TEST_F(PruvelPL2, RulesReadTheirSet) {
  StartItems();
  // A cut of 100 is valid for A3, so a rule that read the printer's items would accept the first
  // case below, where its own set holds 201.
  Given(With(kTrimmer, {{8, 8}, {4125, 100}, {974, 1}}));
  ASSERT_NE(Open(), nullptr);
  h->object->CreatePDInfo();
  // A missing rule answers -1, which matches neither 0 nor 1, so its cases fail without a null
  // pointer being used. EXPECT_NE is used because an ASSERT cannot leave a lambda that returns a
  // value.
  const auto rule = [&](const char* name) {
    CConstraintRule* r = RuleNamed(*h->object, name);
    EXPECT_NE(r, nullptr) << name;
    return [r](CAttrSet* set) { return r ? r->Check(set) : -1; };
  };
  const struct {
    const char* name;
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;  // the first reads, as many as listed
  } cases[] = {
      {"CSR_OUTPAPERtoTRIMMINGSIZE", {{974, 1}, {4125, 201}}, 0, {974, 974, 4125}},
      {"CSR_OUTPAPERtoTRIMMINGSIZE", {{974, 1}, {4125, 150}}, 1, {974, 974, 4125}},
      {"CSR_OUTPAPERtoTRIMMINGSIZE", {{974, 0}, {4125, 201}}, 1, {974, 974}},
      {"CSR_OHPPRINTtoPAPERSIZE", {{262, 267}, {8, 9}, {389, 1}, {481, 0}, {265, 4}}, 1, {262, 8, 389, 481}},
      {"CSR_OHPPRINTtoPAPERSIZE", {{262, 267}, {8, 9}, {389, 1}, {481, 1}, {265, 275}}, 1, {262, 8, 389, 481, 265}},
  };
  for (const auto& c : cases)
    ExpectCallReads(c.name, rule(c.name), {}, {c.items, c.answer, {}, std::nullopt, c.reads});
  Close();
}

// The OHP rule reads the interleaving switch and the paper source for the "Tray6" test of the one-tray feeder
// and both again for the third feeder's test, before any row: each "or" asks both of its items.
TEST_F(PruvelPL2, OhpRuleTestsSwitchAndSourceTwice) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* r = RuleNamed(*h->object, "CSR_OHPPRINTtoPAPERSIZE");
  ASSERT_NE(r, nullptr);
  // Paper code 11 is A5. The first three cases pass on the two tests alone and so list every read;
  // the last has Tray 274 as both source and interleaf, goes on to the rows and is refused.
  const struct {
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;  // every read, or the first ones when rows follow
    bool rows;
  } cases[] = {
      {{{262, 267}, {8, 11}, {389, 1}, {481, 0}, {265, 4}}, 1, {262, 8, 389, 481, 265, 481, 265}, false},
      {{{262, 267}, {8, 11}, {389, 1}, {481, 0}, {265, 275}}, 1, {262, 8, 389, 481, 265, 481, 265}, false},
      {{{262, 267}, {8, 11}, {389, 1}, {481, 1}, {265, 275}}, 1, {262, 8, 389, 481, 265, 481, 265}, false},
      {{{262, 267}, {8, 11}, {389, 274}, {481, 1}, {265, 274}}, 0, {262, 8, 389, 481, 265, 481, 265, 262}, true},
  };
  for (const auto& c : cases) {
    // The reads go into one of two members: first, compared as a beginning, when rows follow, and
    // order, the complete sequence, when the rule ends with the two tests.
    CallReadsCase want{c.items, c.answer};
    (c.rows ? want.first : want.order) = c.reads;
    ExpectCallReads("CSR_OHPPRINTtoPAPERSIZE", [r](CAttrSet* set) { return r->Check(set); }, {}, want);
  }
  Close();
}

// Without the trimmer unit the device option checks the trimming size it has just written to its set, not
// the one the printer holds (201, which fails the check).
TEST_F(PruvelPL2, TrimmerOptionChecksTheSizeOfItsSet) {
  StartItems();
  Given(With(kTrimmer, {{8, 8}, {4125, 201}, {974, 1}}));
  ASSERT_NE(Open(), nullptr);
  h->object->CreatePDInfo();
  CAttrConverter* c = ConverterNamed(h->object->deviceConverters, "DEVAC_TRIMMER_SQUAREFOLD");
  ASSERT_NE(c, nullptr);
  int answer = -1;
  // The set holds 828 at 0, so the option puts the default 80 in place of 150 and then checks it.
  // For A3 the 80 passes, giving 1, whereas the printer's 201 would give 0.
  const std::vector<DWORD> reads = ReadsOf({{974, 1}, {4125, 150}, {975, 1}, {4126, 4}, {828, 0}},
                                           [&](CAttrSet* set) { return c->Convert(0, nullptr, set); }, &answer);
  EXPECT_EQ(answer, 1);
  // Calling back() on an empty vector is undefined, so the test stops here if nothing was read.
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(reads.back(), 4125u) << ::testing::PrintToString(reads);
  Close();
}

// A tray word of a feeder: the target, then the feeder once, before the words.
TEST_F(PruvelPL2, TrayWordsReadTheFeederOnce) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The feeder codes vary between rows, but the pattern must not: one read of 810 between two of
  // the target, even for Tray7, whose word belongs to a later feeder code than Tray6's.
  RunConverterFirstReads(*h->object, {
      {"AC_PaperSource", 1000, "Tray6", {{265, 0}, {810, 2}}, {265, 810, 265}},
      {"AC_PaperSource", 1000, "Tray7", {{265, 0}, {810, 4}}, {265, 810, 265}},
      {"AC_FrontCoverBin", 1138, "Tray6", {{407, 0}, {810, 3}}, {407, 810, 407}},
      {"AC_BackCoverBin", 1139, "Tray7", {{408, 0}, {810, 2}}, {408, 810, 408}},
      {"AC_InsertSheetInterposerBin", 1140, "Tray6", {{409, 0}, {810, 4}}, {409, 810, 409}},
      {"AC_OHPInsertSheetBin", 1075, "Tray6", {{389, 0}, {810, 2}}, {389, 810, 389}},
      {"AC_SeparatorSheet", 1395, "Tray7", {{4116, 0}, {810, 4}}, {4116, 810, 4116}},
  });
  Close();
}

// The ROM-version and feeder converters look their targets up, then read each condition once.
TEST_F(PruvelPL2, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each list starts with the items the converter may write and continues with its conditions. For
  // AC_Folding the targets are 4097, 4112, 320, 326 and 497, followed by 320, 4097, 793 and 334.
  // An item can therefore appear twice, once as a target and once as a condition, as 7 does for
  // AC_Staple.
  ExpectRefusedWordReads(*h->object, {
      {"AC_Copies", 1059, {12, 1029}},
      {"AC_PaperSource", 1000, {265, 810}},
      {"AC_FrontCoverBin", 1138, {407, 810}},
      {"AC_BackCoverBin", 1139, {408, 810}},
      {"AC_InsertSheetInterposerBin", 1140, {409, 810}},
      {"AC_OHPInsertSheetBin", 1075, {389, 810}},
      {"AC_SeparatorSheet", 1395, {4116, 810}},
      {"AC_Staple", 1006, {320, 326, 342, 7, 4097, 4112, 295, 7}},
      {"AC_PaperTypeForAPS", 1182, {4102, 810}},
      {"AC_Folding", 1172, {4097, 4112, 320, 326, 497, 320, 4097, 793, 334}},
      {"AC_UseSaddleStapler", 1165, {4112, 320, 326, 4097, 794, 4112, 334}},
  });
  // A document name over both limits is refused after one lookup and one read of the ROM version.
  CAttrConverter* name = ConverterNamed(*h->object, "AC_ConfidentialDocumentName");
  ASSERT_NE(name, nullptr);
  int answer = -1;
  // At 65 characters the name exceeds both 24 and 64, so it is refused whatever the ROM version.
  // The temporary string lives until the call has returned, which keeps its pointer valid.
  EXPECT_EQ(ReadsOf({{347, 0}, {1029, 0}},
                    [&](CAttrSet* set) { return name->Convert(1132, std::string(65, 'a').c_str(), set); }, &answer),
            (std::vector<DWORD>{347, 1029}));
  EXPECT_EQ(answer, 0);
  Close();
}

// GetStatus reads its own items, then the trimming size and what its check asks for, all inside its scope.
TEST_F(PruvelPL2, StatusReadsTheTrimmingSizeInsideItsScope) {
  StartItems();
  Given({{4125, 100}});
  // The sink has to exist before Open, and Open has to ask for trace and verbose rows, because the
  // item reads are taken from the log.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  PrintStatus status{};
  EXPECT_EQ(h->object->GetStatus(&status), 1);
  Close();
  const ScopeRows scope = RowsOfScope(s.sink.rows, "CQvDdmPruvelPL2::GetStatus()");
  ASSERT_TRUE(scope.found);
  // The first seven reads fill the record's own fields. Then come the trimming size 4125, the
  // output and original paper (262, 8) and the two items that make up the trimmer unit (828, 794).
  EXPECT_EQ(ItemReads(scope.own), (std::vector<unsigned>{974, 975, 976, 4128, 4129, 4126, 4127, 4125, 262, 8, 828, 794}));
  // A read logged after the scope had closed would show that part of the work had moved out of
  // GetStatus.
  EXPECT_EQ(ItemReads(scope.after), std::vector<unsigned>{});
}

}  // namespace
