/*
 * Checks one model class's converter and rule lists, the rules its print settings break, and the
 * corrections its device options make. The fixture installs the driver with a stored item list;
 * Open() then gives h->object, which the list and tray tests use directly, while table rows go
 * through RunRules and RunDeviceCases. A rule row holds the settings text, the stored items that
 * matter to it and the rule expected to fire, written without its CSR_ prefix, or an empty string
 * where none should. One test bypasses the driver and calls two rules on a hand-built attribute
 * set.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/lorvan_drivers.h"
#include "settingslib/models/lorvan/lorvan.h"
#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/models/tests/lorvan_items.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class LorvanRules : public ModelTest {
 protected:
  // LorvanItems is handed over as a function here, whereas the list test calls it directly before
  // Open().
  void SetUp() override { Install(catalogue::LorvanDriverName(), "6.7.0.7", LorvanItems); }
};

TEST_F(LorvanRules, MemberListsAfterConstruction) {
  LorvanItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // The 163 converters are 67 inherited ones followed by 96 of the class's own. ASSERT stops the
  // test on another size, since the iterators and indexes below reach to entry 132 and would
  // otherwise run past the end.
  ASSERT_EQ(converters.size(), 67u + 96u);
  // A set drops duplicates, so equal sizes mean that no converter name is listed twice.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The inherited converters that no member names keep the base's order and come first.
  std::vector<std::string> kept;
  std::set<std::string> own(converters.begin() + 67, converters.end());
  // A plain base object supplies the reference order. Taking out each base converter whose name is
  // among the last 96 must leave exactly the first 67, so a converter the class redefines moves to
  // its own block instead of staying at the base's place.
  CQvDdmBase base(0, "P", "D", kKindSecondLanguage, 0, 1, 0x01000000, 46);
  for (const std::string& n : Names(base.converters))
    if (!own.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 67), kept);
  // Index 67 is the first of the class's own converters; 131 and 132 pin two neighbours further
  // into that block, so an insertion or removal before them shows up here.
  EXPECT_EQ(converters[67], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[68], "AC_PaperSize");
  EXPECT_EQ(converters[67 + 64], "AC_PassThrough");
  EXPECT_EQ(converters[67 + 65], "AC_FaxToNAISEN");
  EXPECT_EQ(converters.back(), "AC_FaxSenderName");
  // Two names must survive from the base. AC_Collate must not: the filter above removes any base
  // converter whose name the class uses itself.
  EXPECT_NE(std::find(kept.begin(), kept.end(), "AC_OHPInsertSeetType"), kept.end());
  EXPECT_NE(std::find(kept.begin(), kept.end(), "AC_FaxOnSendNumber"), kept.end());
  EXPECT_EQ(std::find(kept.begin(), kept.end(), "AC_Collate"), kept.end());

  const auto rules = Names(h->object->rules);
  // The size is asserted first because rules[17] is indexed without a bounds check.
  ASSERT_EQ(rules.size(), 28u);
  EXPECT_EQ(rules.front(), "CSR_CREATEFORM_FORMOVERLAY");
  EXPECT_EQ(rules[17], "CSR_DUPLEXtoPAPERTYPE");
  EXPECT_EQ(rules.back(), "CSR_PRINTTYPE_FAXtoCOPIES");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_TrayMoculeSelect", "DEVAC_RestrictColorMode", "DEVAC_FAXUNIT"}));
  EXPECT_EQ(Names(h->object->deviceRules), std::vector<std::string>{"DEVCSR_JobOwnerName"});
}

// All three values are needed for a layout that passes by itself. Leaving out {16, 2} fires
// DUPLEXtoPAGECOMPOSETYPE, and leaving out {262, 9} fires PAGECOMPOSETYPEtoOUTPUTPAPERSIZE; rows
// below do each.
const std::vector<Item> kBooklet = {{321, 2}, {16, 2}, {262, 9}};

TEST_F(LorvanRules, FormsLayoutsAndCovers) {
  // Copies:1 serves as a harmless setting where the stored items are the subject. Firing rows are
  // often set against a near twin that passes: with the booklet items, 295 at 16 fires
  // NUPtoPAGECOMPOSETYPE and 295 at 4 does not; a fax with two copies fires, a fax with one copy
  // or two copies without a fax does not.
  RunRules({
      {"PrintType:CreateForm,FormMake:OverlayPrint", {}, "CREATEFORM_FORMOVERLAY"},
      {"Copies:1", {{339, kAbsent}}, "CREATEFORM_FORMOVERLAY"},
      {"PrintType:CreateForm", {{321, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"FormMake:OverlayPrint", kBooklet, "PAGECOMPOSETYPEtoFORM"},
      {"PrintType:CreateForm", {{295, 2}}, "NUPtoFORM"},
      {"FormMake:OverlayPrint", {{295, 32}}, "NUPtoFORM"},
      {"Copies:1", With(kBooklet, {{295, 16}}), "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", With(kBooklet, {{295, 4}}), ""},
      {"Copies:1", {{295, 2}, {321, 1}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}}, ""},
      {"Copies:1", {{321, 2}, {262, 9}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"ReverceCover:Yes", kBooklet, "BOOKLETtoCOVERSHEET"},
      {"FaceCover:Yes", {{321, 1}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"FaceCover:Yes", With(kBooklet, {{446, 1}}), "BOOKLETtoFRONTCOVERSHEET"},
      {"FaceCover:Yes", kBooklet, ""},
      {"InsertSheetCover:Yes", {}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"InsertSheetCover:Yes,InsertPaperPos:3", {}, ""},
      {"Copies:1", {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP", {{297, "Approved"}}},
      {"Copies:1", {{321, 1}, {297, kAbsent}}, ""},
      {"PrintType:Fax", {{321, 1}}, "PRINTTYPE_FAXtoPAGECOMPOSETYPE"},
      {"PrintType:Fax,Copies:2", {}, "PRINTTYPE_FAXtoCOPIES"},
      {"PrintType:Fax,Copies:1", {}, ""},
      {"PrintType:No,Copies:2", {}, ""},
  });
}

TEST_F(LorvanRules, PaperSizesSourcesAndTypes) {
  // Rows carry extra settings to keep other rules quiet. InsertSheetCover:Yes without a position
  // fires INSERTSHEETtoINSERTSHEETPOS in the test above, so the insert-sheet rows name
  // InsertPaperPos:3; C5 from Tray5 without PaperType:Envelope fires PAPERSIZEtoPAPETYPE, so COM10
  // comes with that type. A cover tray counts only when its cover is asked for:
  // FaceCoverTray:Tray1 fires with FaceCover:Yes and passes with No. A label printed on both sides
  // fires from Tray5 but not from Tray2, and without a source it fires only through
  // PaperTypeForAPS.
  RunRules({
      {"PaperSize:A1", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A1,OutPaper:A3", {}, ""},
      {"PaperSize:DL,PaperSource:Tray1,PaperType:Envelope", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:DL,PaperSource:Tray5,PaperType:Envelope", {}, ""},
      {"OutPaper:A4,PaperSize:DL,PaperSource:Tray1", {}, ""},
      {"PaperSize:User3,PaperSource:Tray1", {}, ""},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:Tray5,FaceCover:Yes,FaceCoverTray:Tray1", {},
       "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:Tray5,FaceCover:No,FaceCoverTray:Tray1", {}, ""},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:Tray5,ReverceCover:Yes,ReverceCoverTray:Tray2", {},
       "PAPERSIZEtoBACKCOVERTRAY"},
      {"OutPaper:COM10,PaperType:Envelope,PaperSource:MSI,InsertSheetCover:Yes,InsertPaperPos:3", {},
       "PAPERSIZEtoINSERTSHEETTRAY"},
      {"OutPaper:COM10,PaperType:Envelope,PaperSource:MSI,InsertSheetCover:Yes,InsertSheetTray:Tray5,"
       "InsertPaperPos:3", {}, ""},
      {"PaperSize:C5,PaperSource:Tray5", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:C5,PaperSource:Tray5,PaperType:Envelope", {}, ""},
      {"OutPaper:Hagaki,PaperSource:Tray5,PaperType:HagakiReverce", {}, ""},
      {"OutPaper:Hagaki,PaperSource:Tray5,PaperType:Envelope", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:Tray5,Duplex:LongEdge", {{775, 1}}, "DUPLEXtoOUTPAPER"},
      {"PaperType:Label,PaperSource:Tray5,Duplex:LongEdge", {{775, 1}}, "DUPLEXtoPAPERTYPE"},
      {"PaperType:Label,PaperSource:Tray2,Duplex:LongEdge", {{775, 1}}, ""},
      {"PaperType:Label,Duplex:ShortEdge", {{775, 1}}, ""},
      {"PaperTypeForAPS:Label,Duplex:ShortEdge", {{775, 1}}, "DUPLEXtoPAPERTYPE"},
      {"PaperType:CoatedPaper2,PaperSource:Tray5,Duplex:LongEdge", {{775, 1}}, "DUPLEXtoPAPERTYPE"},
      {"PaperType:CoatedPaper,PaperSource:Tray5,Duplex:LongEdge", {{775, 1}}, ""},
  });
}

TEST_F(LorvanRules, BindingMarginColourAndSharpness) {
  // Two pages on a sheet turn the layout. LongLeft passes with Duplex:LongEdge but fires once 295
  // is 2, while LongUpper passes both with 295 at 2 and with Orientation:Land. In the same way
  // ShortUpper fires the duplex rule when a landscape page, item 7 at 2, is combined with 295 at
  // 2.
  RunRules({
      {"BindingMargin:LongLeft", {{295, 2}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"BindingMargin:LongUpper", {{295, 2}}, ""},
      {"BindingMargin:LongUpper,Orientation:Land", {}, ""},
      {"BindingMargin:ShortLeft", {}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"BindingMargin:LongLeft,Duplex:ShortEdge", {{775, 1}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"BindingMargin:LongLeft,Duplex:LongEdge", {{775, 1}}, ""},
      {"BindingMargin:ShortUpper,Duplex:LongEdge", {{775, 1}, {295, 2}, {7, 2}},
       "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      // A stored page count that the portrait fact leaves open keeps the page's orientation.
      {"BindingMargin:ShortLeft", {{295, 9}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"BindingMargin:ShortLeft,Orientation:Land", {{295, 9}}, ""},
      {"BindingMargin:ShortUpper,Duplex:LongEdge", {{775, 1}, {295, 9}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"BindingMargin:ShortLeft,Orientation:Land,Duplex:LongEdge", {{775, 1}, {295, 9}},
       "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"BindingMargin:LongLeft,AdjustPrintPosition:Position", {}, "MARGINSIDEtoPRINTPOSITION"},
      {"AdjustPrintPosition:Position", {}, ""},
      {"AdjustPrintPosition:Position", {{321, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"BindingMargin:LongLeft", {{321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"ColorMode:BlackAndWhite,AdjustQuality:ICM", {}, "COLORMODEtoICMMODE"},
      {"ColorMode:BlackAndWhite,AdjustQuality:Offer", {}, ""},
      {"AdjustSharpness:Low,GuaranteePrintDocProp:Yes", {}, "ADJUSTSHARPNESStoPAGEPRINTMODE"},
      {"AdjustSharpness:None,GuaranteePrintDocProp:Yes", {}, ""},
  });
}

// A page count that the portrait fact leaves open (absent, or 9) keeps the page's own orientation.
TEST_F(LorvanRules, BindingMarginWithAnOpenPageCount) {
  // The model is built directly, so no driver is opened in this test. It is declared before the
  // two rules that are built on it and is therefore destroyed after them.
  CQvDdmLorvan model(0, "P", "D", kKindSecondLanguage, 1029, 1459, catalogue::kLorvanMinVersion, 46);
  CTableRule nup(model, lorvan::CSR_MARGINSIDEtoNUP_ORIENTATION);
  CTableRule duplex(model, lorvan::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE);
  for (LONG orientation : {1, 2})
    for (LONG pages : {kAbsent, LONG{9}}) {
      // Each of the four combinations gets a new set. With a shared one, the 9 stored for
      // orientation 1 would still be there when orientation 2 is tried without a page count.
      CAttrSet set(true);
      set.Add(267, std::make_unique<CAttrIntValue>(4));  // "ShortLeft"
      set.Add(16, std::make_unique<CAttrIntValue>(1));
      set.Add(7, std::make_unique<CAttrIntValue>(orientation));
      // kAbsent is a marker for leaving item 295 out altogether; it is not a value to be stored.
      if (pages != kAbsent) set.Add(295, std::make_unique<CAttrIntValue>(pages));
      // ShortLeft suits landscape only: both rules answer 0 for orientation 1 and 1 for
      // orientation 2, whether the page count is absent or 9.
      const int want = orientation == 1 ? 0 : 1;
      EXPECT_EQ(nup.Check(&set), want) << orientation << " " << pages;
      EXPECT_EQ(duplex.Check(&set), want) << orientation << " " << pages;
    }
}

// ---- device options

using LorvanDevice = LorvanRules;

// A job owner given by name, on the administrator's and on the users' side.
DeviceCase Owner(SHORT owner, SHORT popUp, SHORT ownerUser, SHORT popUpUser, std::string name, int result) {
  // The lambda runs after Owner has returned, so it must capture by value; references to the
  // parameters would dangle. lstrcpynA cuts the name to the field and always ends it with a zero.
  return {"job owner", [=](DeviceInfo& d) {
            d.sJobOwner = owner;
            d.sAccountPopUpAdmin = popUp;
            d.sJobOwnerUser = ownerUser;
            d.sAccountPopUpUser = popUpUser;
            lstrcpynA(d.jobOwnerName, name.c_str(), sizeof d.jobOwnerName);
          },
          result};
}

TEST_F(LorvanDevice, JobOwnerNameIsRequiredForANamedOwner) {
  // Owner 8 without a name is refused while the pop-up is 1, and passes with the pop-up at 2 or
  // with a name. On the users' side the name does not help: jobOwnerName set to "X" still gives 0.
  RunDeviceCases({Owner(8, 1, 2, 2, "", 0), Owner(8, 2, 2, 2, "", 1), Owner(8, 1, 2, 2, "Owner", 1),
                  Owner(2, 1, 8, 1, "", 0), Owner(2, 1, 8, 1, "X", 0)});
}

TEST_F(LorvanDevice, OptionsCorrectThePrintSettings) {
  // The list after the answer is what must be stored afterwards, and the last list is what is
  // stored beforehand. Without the options 265 goes from 3 to 7 and 4102 from 9 to 48, while 409
  // starts at 4 and stays there.
  RunDeviceCases({
      {"without the options",
       [](DeviceInfo& d) {
         d.sTrayModuleSelect = 2;
         d.sRestrictColorMode = 1;
         d.sFaxUnit = 2;
       },
       1,
       {{805, 0}, {1106, 1}, {797, 0}, {265, 7}, {407, 1}, {409, 4}, {4102, 48}, {270, 1}, {293, 2}, {977, 0},
        {334, 0}},
       {},
       {{265, 3}, {407, 3}, {409, 4}, {4102, 9}, {270, 0}, {293, 3}, {977, 1}, {334, 5}}},
      // With the options installed nothing moves.
      {"with the options",
       [](DeviceInfo& d) {
         d.sTrayModuleSelect = 3;
         d.sFaxUnit = 1;
       },
       1, {{265, 3}, {334, 5}, {4102, 11}}, {}, {{265, 3}, {4102, 9}, {334, 5}, {4102, 11}}},
  });
}

// Without the tray module the tray correction looks its targets up, then tests the four trays and the
// automatic-selection paper type in that order, each read once and each change written on its own; nothing to
// change writes nothing; with a target missing it reads no further and changes nothing.
TEST_F(LorvanRules, TrayModuleCorrectionReadsEachTargetOnceInOrder) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {265, 407, 408, 409, 4102};
  // Gives all four trays one value; the module count stays 0 unless a case passes another.
  const auto items = [](LONG tray, LONG apsType, LONG module = 0) {
    return std::vector<Item>{{265, tray}, {407, tray}, {408, tray}, {409, tray}, {4102, apsType}, {805, module}};
  };
  // w is the run of reads that one write brings with it, so the number of w in an expected order
  // is the number of changes written.
  const auto w = WriteReads(targets);
  const std::vector<DWORD> found = Then({805}, targets);
  // With items(3, 9) all five targets change, hence five w; with items(3, 11) the type stays 11
  // and the last w is missing. The mixed case changes 407 and 409 from 3 to 1 and leaves 1, 2 and
  // 0 alone. With 408 missing, reading ends after 407. A module count of 1 ends the work after
  // item 805. The answer is 1 in all seven cases, so only the reads and stored values tell them
  // apart.
  RunConverterCallReads(*h->object, {},
                        {
                            {"DEVAC_TrayMoculeSelect", 0, nullptr,
                             {.items = items(3, 9), .answer = 1,
                              .order = Joined({found, {265}, w, {407}, w, {408}, w, {409}, w, {4102}, w}),
                              .after = {{265, 7}, {407, 1}, {408, 1}, {409, 1}, {4102, 48}}}},
                            {"DEVAC_TrayMoculeSelect", 0, nullptr,
                             {.items = items(3, 11), .answer = 1,
                              .order = Joined({found, {265}, w, {407}, w, {408}, w, {409}, w, {4102}}),
                              .after = {{265, 7}, {409, 1}, {4102, 11}}}},
                            {"DEVAC_TrayMoculeSelect", 0, nullptr,
                             {.items = items(4, 21), .answer = 1, .order = Joined({found, targets, w}),
                              .after = {{265, 4}, {407, 4}, {4102, 48}}}},
                            {"DEVAC_TrayMoculeSelect", 0, nullptr,
                             {.items = {{265, 1}, {407, 3}, {408, 2}, {409, 3}, {4102, 0}, {805, 0}}, .answer = 1,
                              .order = Joined({found, {265, 407}, w, {408, 409}, w, {4102}}),
                              .after = {{265, 1}, {407, 1}, {408, 2}, {409, 1}, {4102, 0}}}},
                            {"DEVAC_TrayMoculeSelect", 0, nullptr,
                             {.items = items(4, 11), .answer = 1, .order = Joined({found, targets}),
                              .after = {{265, 4}, {409, 4}, {4102, 11}}}},
                            {"DEVAC_TrayMoculeSelect", 0, nullptr,
                             {.items = {{265, 3}, {407, 3}, {409, 3}, {4102, 9}, {805, 0}}, .answer = 1,
                              .order = std::vector<DWORD>{805, 265, 407}, .after = {{265, 3}, {4102, 9}}}},
                            {"DEVAC_TrayMoculeSelect", 0, nullptr,
                             {.items = items(3, 9, 1), .answer = 1, .order = std::vector<DWORD>{805},
                              .after = {{265, 3}, {4102, 9}}}},
                        });
  Close();
}

}  // namespace
