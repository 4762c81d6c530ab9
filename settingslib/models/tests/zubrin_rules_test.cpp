// The constraint rules of CQvDdmZubrin: paper and layout, output, quality and job type, seen through the
// trace of a refused commit, and the binding-side rules on portrait and landscape sheets.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/zubrin_drivers.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/zubrin_items.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/zubrin/zubrin.h"
#include "settingslib/models/zubrin/zubrin_rules.h"
#include "settingslib/rules/model_base.h"

// Checks the Zubrin constraint rules in three ways. Most tests commit a settings string over
// prepared items and compare the name of the refusing rule, where an empty name means the commit
// passes. The binding-side test calls two table rules directly on attribute sets it builds itself,
// and the last three tests follow which items a rule or converter reads, and in what order. Since
// a refusal shows one rule, a row must satisfy the other rules that would refuse first, which is
// why many rows carry extra settings, items or texts.
extern "C" uintptr_t qvPAPI_SetApplication(uintptr_t);

namespace {

using namespace modeltest;

class ZubrinRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::ZubrinDriverName(), "6.9.0.6", ZubrinItems); }
};

// Both items are needed: 321 at 2 without duplex 2 is refused by DUPLEXtoPAGECOMPOSETYPE, and so
// is duplex 2 with 321 at 1. Using the pair lets the booklet rows reach the rule they are meant to
// test.
const std::vector<Item> kBooklet = {{321, 2}, {16, 2}};
// Print types such as SamplePrint are refused by PRINTTYPEtoUSERNAME while 1033 is empty, so rows
// aimed at another rule, or at a pass, supply this text.
const std::vector<TextItem> kUserName = {{1033, "User"}};
const std::vector<TextItem> kStamp = {{297, "Stamp"}};

TEST_F(ZubrinRules, MemberListsAfterConstruction) {
  ZubrinItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // The 98 inherited converters come first, then the 72 the model names itself. The count has to
  // stop the test on failure, because the iterators and indexes below rely on at least that many
  // entries.
  ASSERT_EQ(converters.size(), 98u + 72u);
  // A converter named by both the base and the model must appear once, so the set of names has to
  // be as large as the list.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The inherited converters that no member names keep the base's order and come first.
  std::vector<std::string> kept;
  std::set<std::string> own(converters.begin() + 98, converters.end());
  CQvDdmBase base(0, "P", "D", 100, 0, 1, 0x01000000, 46);
  // Whatever the model names itself is dropped from the base's list, and the rest must match the
  // first 98 entries in order. An inherited converter that the model names again therefore moves
  // out of the front part and takes its place in the model's own list.
  for (const std::string& n : Names(base.converters))
    if (!own.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 98), kept);
  EXPECT_EQ(converters[98], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[98 + 3], "AC_Collate");
  EXPECT_EQ(converters[98 + 38], "AC_OutputSelection");
  EXPECT_EQ(converters.back(), "AC_PaperMargin");

  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 38u);
  EXPECT_EQ(rules.front(), "CSR_PRINTTYPEtoCOPIES");
  EXPECT_EQ(rules[7], "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(rules[18], "CSR_MARGINSIDEtoPAGECOMPOSETYPE");
  EXPECT_EQ(rules[19], "CSR_COLLATEtoSEPARATORSHEET");
  EXPECT_EQ(rules.back(), "CSR_BARCODEMODEtoSHINTENBOX");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_TrayMoculeSelect", "DEVAC_RestrictColorMode",
                                      "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS"}));
}

// Postcards and envelopes by source, cover trays, duplex and paper type; the output size decides.
TEST_F(ZubrinRules, PaperSizesSourcesAndTypes) {
  // With OutPaper:A4, a Hagaki page from Tray1 passes, although the same source is refused when
  // the output is Hagaki. The type comes from a different item depending on the source: for MSI,
  // PaperTypeForAPS has no say and 388 at 26 satisfies DL. Duplex is likewise refused for Label
  // from MSI but not from Tray1.
  RunRules({
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:Auto", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:Tray2", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:MSI", {}, ""},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:MSI,Duplex:LongEdge", {}, "DUPLEXtoOUTPAPER"},
      {"OutPaper:Hagaki,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:A4,PaperSize:Hagaki,PaperSource:Tray1", {}, ""},
      {"OutPaper:Hagaki,PaperSource:MSI,PaperType:Normal", {}, "PAPERSIZEtoPAPETYPE"},
      // A source outside the columns passes; the type then comes from automatic selection.
      {"PaperSize:Hagaki", {{265, 2}, {4102, 18}}, ""},
      {"PaperSize:Hagaki", {{265, 2}, {388, 18}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:DL,PaperSource:MSI", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:DL,PaperSource:MSI,PaperType:EnvelopeReverce", {}, ""},
      {"PaperSize:DL,PaperSource:MSI,PaperTypeForAPS:Hagaki", {{388, 26}}, ""},
      {"PaperSize:DL", {{265, 2}, {388, 26}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:DL", {{265, 2}, {4102, 86}}, ""},
      {"PaperSize:OhhukuHagakiYoko,PaperSource:MSI,PaperType:Thick", {}, ""},
      {"PaperSize:OhhukuHagakiYoko,PaperSource:MSI,PaperType:Label", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:5.5X8.5,PaperSource:MSI,PaperType:Normal", {}, ""},
      {"PaperSize:5.5X8.5,PaperSource:Tray1", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:MSI,FaceCover:Yes,FaceCoverTray:Tray1", {},
       "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:MSI,FaceCover:Yes,FaceCoverTray:MSI", {}, ""},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:MSI,FaceCover:No,FaceCoverTray:Tray1", {}, ""},
      {"PaperSize:Hagaki,PaperType:Hagaki,PaperSource:MSI,ReverceCover:Yes,ReverceCoverTray:Tray2", {},
       "PAPERSIZEtoBACKCOVERTRAY"},
      {"OutPaper:COM10,PaperType:Envelope,PaperSource:MSI,InsertSheetCover:Yes,InsertPaperPos:3", {},
       "PAPERSIZEtoINSERTSHEETTRAY"},
      {"OutPaper:COM10,PaperType:Envelope,PaperSource:MSI,InsertSheetCover:Yes,InsertSheetTray:Tray5,"
       "InsertPaperPos:3",
       {}, ""},
      {"PaperType:Label,PaperSource:MSI,Duplex:LongEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperType:CoatedPaper3Reverce,PaperSource:MSI,Duplex:ShortEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperType:Thick,PaperSource:MSI,Duplex:LongEdge", {}, ""},
      {"PaperType:Label,PaperSource:Tray1,Duplex:LongEdge", {}, ""},
      {"PaperTypeForAPS:Hagaki,Duplex:ShortEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperTypeForAPS:Thick,Duplex:ShortEdge", {}, ""},
      {"PaperTypeForAPS:Hagaki,PaperSource:Tray1,Duplex:LongEdge", {}, ""},
  });
}

TEST_F(ZubrinRules, OversizePapersAndCopies) {
  // An oversize display needs an output size that differs from A3, so A3 alone is refused and A3
  // with OutPaper:A4 passes. In the two rows with an absent item it is the missing item that
  // refuses the commit: Collate:No passes by itself elsewhere in these tests.
  std::vector<RuleCase> cases = {
      {"PaperSize:A3,DisplayOversizePaper:Yes", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A3,OutPaper:A4,DisplayOversizePaper:Yes", {}, ""},
      {"PaperSize:A4,DisplayOversizePaper:No", {}, ""},
      {"PrintType:SamplePrint,Copies:1,Collate:Yes", {}, "PRINTTYPEtoCOPIES", kUserName},
      {"PrintType:SamplePrint,Copies:2,Collate:Yes", {}, "", kUserName},
      {"Collate:No", {{12, kAbsent}}, "PRINTTYPEtoCOPIES"},
      {"Collate:No", {{8194, kAbsent}}, "PAPERSIZEtoDISPLAYOVERSIZE"},
  };
  // These sizes are refused even with a smaller output size as long as the oversize display is not
  // switched on; the A3 row above passes with the same output size once it is.
  for (const char* size : {"A1", "A2", "A3", "B4", "10X11", "11X15", "11X17"})
    cases.push_back({std::string("PaperSize:") + size + ",OutPaper:A4", {}, "PAPERSIZEtoDISPLAYOVERSIZE"});
  RunRules(cases);
}

TEST_F(ZubrinRules, LayoutCompositionAndBindingSide) {
  // Copies:1 serves to start a commit, while the state under test comes from the items. The limits
  // lie close together: a booklet passes with 295 at 8 and fails at 9, and side 4 fails until
  // Orientation:Land. Side 9 is refused here by the print position rule, although both table rules
  // in the next test accept it.
  RunRules({
      {"Copies:1", With(kBooklet, {{295, 9}}), "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", With(kBooklet, {{295, 8}}), ""},
      {"Nup:2Up-Jun", {{321, 1}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP", kStamp},
      {"Copies:1", {{321, 1}}, ""},
      {"Copies:1", {{321, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{16, 4}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 3}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"ReverceCover:Yes", kBooklet, "BOOKLETtoCOVERSHEET"},
      {"InsertSheetCover:Yes,InsertPaperPos:3", kBooklet, "BOOKLETtoCOVERSHEET"},
      {"FaceCover:Yes", kBooklet, ""},
      {"Copies:1", {{267, 1}, {321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Orientation:Land", {{267, 4}}, ""},
      {"Copies:1", {{267, 1}, {16, 2}}, ""},
      {"Copies:1", {{267, 1}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{4106, 1}}, ""},
      {"Copies:1", {{4106, 2}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{267, 9}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
  });
}

// The binding side by duplex (rule 15) and by itself (rule 17) on the sheet the pages per sheet make; a page
// count the portrait fact leaves open keeps the page's own orientation.
TEST_F(ZubrinRules, BindingSideOnPortraitAndLandscapeSheets) {
  CQvDdmZubrin model(0, "P", "D", 100, 1024, 1434, catalogue::kZubrinMinVersion, 46);
  // The two rules are called directly because a commit would hide the second: in the cases below,
  // whatever bySide refuses, byDuplex refuses as well, and it stands earlier in the rule list.
  CTableRule byDuplex(model, zubrin::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE);
  CTableRule bySide(model, zubrin::CSR_MARGINSIDEtoNUP_ORIENTATION);
  // Two pages on orientation 1 make a landscape sheet, so side 1 is refused and side 4 accepted;
  // eight pages on orientation 2 make a portrait one, where side 1 passes. Counts 1, 4, 9 and 16
  // keep the orientation. Duplex matters only to the first rule: side 6 on a portrait sheet gives
  // 0 and 1 with duplex 2, but 1 and 1 with duplex 3. Sides 0 and 9 pass both rules.
  struct Case {
    LONG side, duplex, pages, orientation;
    int byDuplex, bySide;
  } cases[] = {
      {6, 1, 1, 1, 1, 1},       {6, 2, 1, 1, 0, 1},       {6, 3, 1, 1, 1, 1},  {6, 1, 1, 2, 0, 0},
      {8, 3, 4, 1, 1, 1},       {4, 1, 1, 2, 1, 1},       {4, 2, 1, 2, 0, 1},  {4, 1, 1, 1, 0, 0},
      {5, 3, 16, 2, 1, 1},      {3, 2, 1, 2, 1, 1},       {3, 3, 1, 2, 0, 1},  {7, 2, 9, 2, 1, 1},
      {1, 2, 1, 1, 1, 1},       {1, 3, 1, 1, 0, 1},       {2, 1, 4, 1, 1, 1},  {1, 1, 2, 1, 0, 0},
      {1, 1, 8, 2, 1, 1},       {2, 2, 32, 1, 0, 0},      {4, 1, 2, 1, 1, 1},  {0, 2, 2, 1, 1, 1},
      {9, 2, 1, 1, 1, 1},       {4, 1, kAbsent, 1, 0, 0}, {4, 1, 3, 2, 1, 1},  {1, 1, kAbsent, 2, 0, 0},
      {1, 1, 3, 1, 1, 1},       {1, 1, 1, kAbsent, 0, 0}, {4, 3, 9, 7, 1, 1},
  };
  for (const Case& c : cases) {
    // A fresh set for each case keeps values from carrying over, and an item marked kAbsent is
    // left out instead of being stored as a number. With no orientation at all, side 1 is refused
    // by both rules.
    CAttrSet set(true);
    set.Add(267, std::make_unique<CAttrIntValue>(c.side));
    set.Add(16, std::make_unique<CAttrIntValue>(c.duplex));
    if (c.pages != kAbsent) set.Add(295, std::make_unique<CAttrIntValue>(c.pages));
    if (c.orientation != kAbsent) set.Add(7, std::make_unique<CAttrIntValue>(c.orientation));
    EXPECT_EQ(byDuplex.Check(&set), c.byDuplex) << c.side << " " << c.duplex << " " << c.pages << " " << c.orientation;
    EXPECT_EQ(bySide.Check(&set), c.bySide) << c.side << " " << c.pages << " " << c.orientation;
  }
}

TEST_F(ZubrinRules, OutputCoversAndInserts) {
  // A face cover passes on a booklet while 446 is 0 and is refused at 1 or 2. The insert row with
  // 321 at 1 also sets 415, so that the refusal comes from the layout rule and not from the insert
  // position rule, which refuses InsertSheetCover:Yes on its own.
  RunRules({
      {"Collate:Yes,SeparatorSheet:Tray1", {}, "COLLATEtoSEPARATORSHEET"},
      {"Collate:Yes,SeparatorSheet:Off", {}, ""},
      {"Collate:No,SeparatorSheet:Tray1", {}, ""},
      {"FaceCover:Yes", With(kBooklet, {{446, 1}}), "BOOKLETtoFRONTCOVERSHEET"},
      {"FaceCover:Yes", With(kBooklet, {{446, 2}}), "BOOKLETtoFRONTCOVERSHEET"},
      {"FaceCover:Yes", {{321, 1}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"InsertSheetCover:Yes", {{321, 1}, {415, 5}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"InsertSheetCover:Yes", {}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"InsertSheetCover:Yes,InsertPaperPos:3", {}, ""},
      {"Collate:No", {{415, kAbsent}}, "INSERTSHEETtoINSERTSHEETPOS"},
  });
}

TEST_F(ZubrinRules, ModesResolutionAndColour) {
  // The order inside the string counts: Res:600 before BarcodeMode:Yes passes, but after it the
  // commit is refused. In the last three rows the output size and the oversize display satisfy the
  // oversize rules, so A1 and A2 get as far as the resolution rule, which lets A3 through.
  RunRules({
      {"PrintMode:Normal,Res:1200", {}, "PRINTMODEtoRESOLUTION"},
      {"PrintMode:HighQuality,Res:1200", {}, "PRINTMODEtoRESOLUTION"},
      {"PrintMode:HighMinute,Res:1200", {}, ""},
      {"Res:600,BarcodeMode:Yes", {}, ""},
      {"BarcodeMode:Yes,Res:600", {}, "BARCODEMODEtoRESOLUTION"},
      {"BarcodeMode:No,Res:600", {}, ""},
      {"Collate:No", {{968, 2}}, "BARCODEMODEtoRESOLUTION"},
      {"ColorMode:DualColor,BarcodeMode:Yes", {{9490, 1}, {8240, 5}}, "DUALCOLORtoBARCODE"},
      {"ColorMode:DualColor", {{9490, 1}}, ""},
      {"ColorMode:BlackAndWhite,AdjustQuality:CMS", {}, "COLORMODEtoICMMODE"},
      {"ColorMode:BlackAndWhite,AdjustQuality:ICM", {}, "COLORMODEtoICMMODE"},
      {"ColorMode:BlackAndWhite,AdjustQuality:None", {}, "COLORMODEtoICMMODE"},
      {"ColorMode:BlackAndWhite,AdjustQuality:Offer", {}, ""},
      {"Res:1200,PaperSize:A1,OutPaper:A4,DisplayOversizePaper:Yes", {{271, 257}}, "RESOLUTIONtoPAPERSIZE"},
      {"Res:1200,PaperSize:A2,OutPaper:A4,DisplayOversizePaper:Yes", {{271, 257}}, "RESOLUTIONtoPAPERSIZE"},
      {"Res:1200,PaperSize:A3,OutPaper:A4,DisplayOversizePaper:Yes", {{271, 257}}, ""},
  });
}

TEST_F(ZubrinRules, EmphasisLightInkStampAndHeaders) {
  // Each conflict is paired with a row that removes one side of it: ColorUDPrint:None passes with
  // the stamp text, with 486 at 1 and with header items set, and TextDark passes once there is no
  // stamp text.
  RunRules({
      {"ColorUDPrint:TextLight", {{486, 1}}, "UNIVERSALEMPHASISPRINTtoUSUZIMI"},
      {"ColorUDPrint:None", {{486, 1}}, ""},
      {"ColorUDPrint:TextDark", {}, "UNIVERSALEMPHASISPRINTtoSTAMP", kStamp},
      {"ColorUDPrint:None", {}, "", kStamp},
      {"ColorUDPrint:TextDark", {}, ""},
      {"ColorUDPrint:TextLight", {{467, 1}}, "UNIVERSALEMPHASISPRINTtoHEADERFOOTER"},
      {"ColorUDPrint:UnderLine", {{469, 1}}, "UNIVERSALEMPHASISPRINTtoHEADERFOOTER"},
      {"ColorUDPrint:None", {{464, 1}, {469, 1}}, ""},
  });
}

TEST_F(ZubrinRules, FormsAndJobTypes) {
  // The SintenBox rows clear one refusal at a time: Collate:Yes leads on to the document name
  // rule, which either 335 at 1 or a text in 347 satisfies, and BarcodeMode:Yes then meets the
  // last rule. SamplePrint goes the same way from copies to collate to user name, while Delayed
  // needs no name.
  RunRules({
      {"PrintType:CreateForm,FormMake:OverlayPrint", {}, "CREATEFORM_FORMOVERLAY"},
      {"PrintType:CreateForm", {}, ""},
      {"FormMake:OverlayPrint", {{295, 2}}, "NUPtoFORM"},
      {"PrintType:CreateForm", {{295, 9}}, "NUPtoFORM"},
      {"PrintType:CreateForm", {{321, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"FormMake:OverlayPrint", kBooklet, "PAGECOMPOSETYPEtoFORM"},
      {"PrintType:SintenBox", {}, "PRINTTYPEtoCOLLATE"},
      {"PrintType:SamplePrint,Copies:2", {}, "PRINTTYPEtoCOLLATE", kUserName},
      {"PrintType:SintenBox,Collate:Yes", {}, "PRINTTYPEtoDOCUMENTNAME"},
      {"PrintType:SintenBox,Collate:Yes", {{335, 1}}, ""},
      {"PrintType:SintenBox,Collate:Yes", {}, "", {{347, "Document"}}},
      {"PrintType:Yes", {}, "PRINTTYPEtoUSERNAME"},
      {"PrintType:Yes", {}, "", kUserName},
      {"PrintType:SamplePrint,Copies:2,Collate:Yes", {}, "PRINTTYPEtoUSERNAME"},
      {"PrintType:Delayed", {}, ""},
      {"PrintType:SintenBox,Collate:Yes,BarcodeMode:Yes", {{335, 1}}, "BARCODEMODEtoSHINTENBOX"},
  });
  // Application value 2 takes no user name.
  qvPAPI_SetApplication(2);
  RunRules({{"PrintType:Yes", {}, ""}});
  // The application value is set without a handle, so it is put back to 0 to keep it from reaching
  // later tests.
  qvPAPI_SetApplication(0);
}

// The paper-type rule reads the paper size and the output size, both, then the source and the paper type it
// picks.
TEST_F(ZubrinRules, PaperTypeRuleReadsBothSizesFirst) {
  ZubrinItems();
  ASSERT_NE(Open(), nullptr);
  // The last list in each row is the expected read order. With 262 at 267 the size in item 8
  // decides, so 43 is refused once the type is 0; with 262 at 9, size 27 in item 8 no longer
  // matters and type 0 passes. Source 4 leads to the type in 388 and source 7 to the one in 4102,
  // and the other type item must stay unread.
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", {
      {{{8, 43}, {262, 267}, {265, 4}, {388, 1}, {4102, 0}}, 1, {8, 262, 265, 388}},
      {{{8, 43}, {262, 267}, {265, 4}, {388, 0}, {4102, 1}}, 0, {8, 262, 265, 388}},
      {{{8, 9}, {262, 27}, {265, 7}, {388, 26}, {4102, 86}}, 1, {8, 262, 265, 4102}},
      {{{8, 27}, {262, 9}, {265, 7}, {388, 26}, {4102, 0}}, 1, {8, 262, 265, 4102}},
  });
}

// The emphasis and stamp rule asks for the stamp text once, before both of its rows; without a text no row is tried.
TEST_F(ZubrinRules, EmphasisStampRuleAsksTheStampOnceBeforeItsRows) {
  ZubrinItems();
  ASSERT_NE(Open(), nullptr);
  // The second read of 8198 belongs to the rows, so it is missing when the text is empty. With a
  // stamp, values 1 and 3 are refused and 0 passes.
  RunUserNameRuleReads(*h->object,
                       {
                           {0, "stamp", 1, {8198, 297, 8198}},
                           {1, "stamp", 0, {8198, 297, 8198}},
                           {3, "stamp", 0, {8198, 297, 8198}},
                           {1, "", 1, {8198, 297}},
                           {0, "", 1, {8198, 297}},
                       },
                       "CSR_UNIVERSALEMPHASISPRINTtoSTAMP", 8198, 297);
}

// Without the tray module each "Tray2" choice is tested on its own and, when it holds, written by itself;
// nothing to change writes nothing, and a fitted module or a missing target stops it.
TEST_F(ZubrinRules, TrayModuleCorrectionTestsEachTrayOnItsOwn) {
  ZubrinItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> trays = {265, 407, 408, 409, 4116};
  // These are the reads expected after a single write, so each place where w appears below stands
  // for one separate correction.
  const auto w = WriteReads(trays);
  const auto items = [](LONG module, LONG source, LONG front, LONG back, LONG insert, LONG separator) {
    return std::vector<Item>{{805, module}, {265, source}, {407, front}, {408, back}, {409, insert}, {4116, separator}};
  };
  // All five trays are first read to see that they exist, then read again one by one for the test.
  // With values 1, 3, 2, 1, 3 the second round reads 265 and 407, writes 407 as 1, goes on through
  // 408, 409 and 4116, and writes 4116 as 0. If 4116 is missing, the first round ends the work, so
  // trays already at 3 keep that value. With 805 at 1, only that item is read.
  RunDeviceConverterReads(
      *h->object,
      {
          {"DEVAC_TrayMoculeSelect", items(0, 3, 3, 3, 3, 3),
           Joined({{805}, trays, {265}, w, {407}, w, {408}, w, {409}, w, {4116}, w}),
           {{265, 7}, {407, 1}, {408, 1}, {409, 1}, {4116, 0}}},
          {"DEVAC_TrayMoculeSelect", items(0, 1, 3, 2, 1, 3), Joined({{805}, trays, {265, 407}, w, {408, 409, 4116}, w}),
           {{265, 1}, {407, 1}, {408, 2}, {409, 1}, {4116, 0}}},
          {"DEVAC_TrayMoculeSelect", items(0, 1, 2, 257, 4, 0), Joined({{805}, trays, trays}),
           {{265, 1}, {407, 2}, {408, 257}, {409, 4}, {4116, 0}}},
          {"DEVAC_TrayMoculeSelect", items(1, 3, 3, 3, 3, 3), {805}, {{265, 3}, {4116, 3}}},
          {"DEVAC_TrayMoculeSelect", {{805, 0}, {265, 3}, {407, 3}, {408, 3}, {409, 3}}, {805, 265, 407, 408, 409},
           {{265, 3}, {409, 3}}},
      });
  Close();
}

}  // namespace
