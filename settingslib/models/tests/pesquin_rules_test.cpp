// The constraint rules of the Pesquin family: paper, trays and finishing with user papers, output and cover
// trays, staples, offset catching, OHP insert sheets and the print type, per class.
#include <initializer_list>
#include <string>
#include <vector>

#include "settingslib/catalogue/pesquin_drivers.h"
#include "settingslib/models/tests/dumarel_items.h"
#include "settingslib/models/tests/pesquin_items.h"
#include "settingslib/models/tests/rule_answers.h"

// Runs the constraint rules of the Pesquin driver classes over tables of numbered attributes and
// compares which rule refuses, what a single rule answers and which attributes it reads. The
// fixture installs a driver by name and adds the user papers; a test then sends whole settings
// through RunRules, asks one rule through Answers, or opens the object and records its reads. In
// the answers 1 allows and 0 refuses. The application number set here is shared state outside the
// fixture, so the tests that change it put it back to 0.
extern "C" uintptr_t qvPAPI_SetApplication(uintptr_t);

namespace {

using namespace modeltest;
using namespace catalogue;

// A harmless setting: the rules then run over the start items and the case's items.
constexpr const char* kAnySetting = "ColorMode:Auto";

class PesquinRules : public ModelTest {
 protected:
  // May be called several times in one test to change drivers. googletest builds a new fixture
  // object for each test, so papers_ starts false there, and the guard keeps a second call from
  // adding the same forms again.
  void Use(const std::string& name) {
    Install(name, kPesquinVersion, PesquinItems);
    // User paper 3 at the bypass window's lower bounds, 6 narrower, 7 square at 145.0 mm; 4 is not defined.
    // The forms stay with the machine.
    if (papers_) return;
    papers_ = true;
    AddUserPaper(3, 1000, 1400);
    AddUserPaper(6, 990, 1400);
    // In tenths of a millimetre, 1450 lies above paper 3's longer edge of 1400 and below the 1480
    // that the multifunction class wants for duplex. That makes 7 the sheet that tells the two
    // classes apart: Pesquin takes it with 16 at 2, the multifunction class refuses it.
    AddUserPaper(7, 1450, 1450);
  }
  bool papers_ = false;
  // The rules of the open object alone over the given items.
  void Answers(const std::vector<RuleAnswerCase>& cases) {
    // The start items go in before the object is opened, and each case's items are laid over them.
    // A failed ASSERT leaves this helper but not the calling test, so statements after the call
    // still run.
    StartItems();
    ASSERT_NE(Open(), nullptr);
    RunRuleAnswers(*h->object, cases);
  }
};

TEST_F(PesquinRules, PaperTraysAndUserPapers) {
  Use(PesquinDriverName());
  // A row holds the setting, the attributes set beforehand, and the refusing rule without its CSR_
  // prefix; an empty name means that every rule passes. The tray is checked against the size that
  // comes out: OutPaper:A4 passes at tray 262 although paper size 8 is A3, while OutPaper:B4 is
  // refused there although the paper size is A4. User3 at tray 4 sits on the lower bounds and
  // passes, User6 is 1.0 mm too narrow, and the undefined User4 gets the same refusal. The paper
  // type counts at tray 4 but not at tray 1: type 12 with duplex fails at the first and passes at
  // the second.
  RunRules({
      {kAnySetting, {}, ""},
      {"PaperSize:10X11", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:10X11", {{265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A1", {{265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A3", {{265, 261}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A4", {{265, 262}}, ""},
      {"PaperSize:8.5X11", {{265, 261}}, ""},
      {"OutPaper:B4", {{8, 9}, {265, 262}}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:A4", {{8, 8}, {265, 262}}, ""},
      {"PaperSize:12X18", {{265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:12X18", {{265, 4}}, ""},
      {"PaperSize:User3", {{265, 4}}, ""},
      {"PaperSize:User3", {{265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User3", {{265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User6", {{265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User4", {{265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:User7", {{265, 4}, {16, 3}}, ""},
      {"OutPaper:User3", {{8, 9}, {265, 4}}, ""},
      {"PaperSize:Hagaki", {{265, 4}, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Hagaki", {{265, 4}, {388, 1}}, ""},
      {"PaperSize:JENVCHOU3", {{265, 4}, {388, 8}}, ""},
      {"PaperSize:Hagaki", {{265, 4}, {388, 1}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:11X17", {{388, 3}}, ""},
      {"PaperSize:A5", {{388, 3}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:A4", {{388, 12}, {265, 4}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"PaperSize:A4", {{388, 12}, {265, 1}, {16, 2}}, ""},
  });
}

TEST_F(PesquinRules, LayoutMarginsAndCompose) {
  Use(PesquinDriverName());
  // Where several rules would refuse, the expected name is that of the one that answers first, so
  // reordering the rules changes this table. With 321 at 1 and no output size given, the
  // output-size rule refuses; adding text 297 in the fourth column brings the stamp rule's refusal
  // ahead of it, and output size 9 clears the row. For margin side 1 with 16 at 2 and two pages
  // per sheet, orientation 2 is what turns a refusal into a pass.
  RunRules({
      {kAnySetting, {{295, 32}}, "NUPtoPAGECOMPOSETYPE"},
      {kAnySetting, {{295, 2}, {321, 2}, {16, 2}, {262, 9}}, "NUPtoPAGECOMPOSETYPE"},
      {kAnySetting, {{295, 2}, {336, 1}}, "NUPtoFORM"},
      {kAnySetting, {{321, 1}, {382, 3}}, "PAGECOMPOSETYPEtoORIGIN"},
      {kAnySetting, {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {kAnySetting, {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {kAnySetting, {{321, 2}, {16, 2}, {262, 9}}, ""},
      {kAnySetting, {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP", {{297, "STAMP"}}},
      {kAnySetting, {{321, 1}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {kAnySetting, {{321, 1}, {262, 9}}, ""},
      {kAnySetting, {{404, 1}, {321, 2}, {446, 2}, {16, 2}, {262, 9}}, "COVERTYPEtoBOOKLETPARTITION"},
      {kAnySetting, {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {kAnySetting, {{267, 1}, {16, 3}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {kAnySetting, {{267, 1}, {16, 2}, {295, 2}, {7, 2}}, ""},
      {kAnySetting, {{267, 1}, {16, 2}, {295, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {kAnySetting, {{267, 4}, {295, 1}, {7, 2}}, ""},
      {kAnySetting, {{267, 1}, {321, 2}, {16, 2}, {262, 9}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {kAnySetting, {{267, 1}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {kAnySetting, {{321, 1}, {4106, 1}, {262, 9}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
  });
  // Asking a rule by name reaches combinations that another rule would stop in the setting flow.
  // Output size 267 stands for "same as the paper size": with it the compose rule passes 321 at 0
  // but refuses 1 and 2, and with the explicit size 9 it passes both.
  Answers({
      {"CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", {{267, 0}, {295, 32}, {16, 1}, {7, 1}}, 0},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 1}, {295, 32}, {7, 2}}, 1},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 1}, {295, 8}, {7, 1}}, 0},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 4}, {295, 4}, {7, 1}}, 0},
      {"CSR_NUPtoFORM", {{295, 32}, {336, 1}, {339, 1}}, 1},
      {"CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", {{262, 267}, {321, 0}}, 1},
      {"CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", {{262, 267}, {321, 1}}, 0},
      {"CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", {{262, 267}, {321, 2}}, 0},
      {"CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", {{262, 9}, {321, 1}}, 1},
      {"CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", {{262, 9}, {321, 2}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 43}, {388, 7}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 73}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{8, 3}}, 1},
  });
}

TEST_F(PesquinRules, PrintTypeOffsetAndInsertSheets) {
  Use(PesquinDriverName());
  // The text in the fourth column is the user name. Print type 1 needs it as well as 771 at 1:
  // without the name the user-name rule refuses, and with the name but 771 at 0 the refusal is
  // reported as HDD. Insert sheets (481 at 1) pass with tray 4 and paper type 3, and the rows
  // after that break one condition at a time: type, tray, copies, duplex and offset.
  RunRules({
      {kAnySetting, {{334, 1}, {771, 1}}, "PRINTTYPEtoUSERNAME"},
      {kAnySetting, {{334, 1}, {771, 1}}, "", {{1033, "user"}}},
      {kAnySetting, {{334, 1}, {771, 0}}, "HDD", {{1033, "user"}}},
      {kAnySetting, {{331, 1}}, "OFFSETTRAYtoOFFSETOUT"},
      {kAnySetting, {{331, 2}, {770, 1}}, ""},
      {kAnySetting, {{481, 1}, {265, 4}, {388, 3}}, ""},
      {kAnySetting, {{481, 1}, {265, 4}, {388, 0}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {kAnySetting, {{481, 1}, {265, 1}}, "OHPINSERTSHEETtoPAPERSOURCE"},
      {kAnySetting, {{481, 1}, {12, 2}}, "OHPPRINTtoCOPIES"},
      {kAnySetting, {{481, 1}, {265, 4}, {388, 3}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {kAnySetting, {{481, 1}, {265, 4}, {388, 3}, {331, 1}, {770, 1}}, "OFFSETOUTtoOHPINSERTSHEET"},
  });
  // Under application 2 the same print type passes with no user name, so the row below repeats the
  // first refused one and expects no refusal.
  qvPAPI_SetApplication(2);
  RunRules({{kAnySetting, {{334, 1}, {771, 1}}, ""}});
  // The number holds until the next call. Left at 2, later cases that expect the user-name refusal
  // would pass the rule instead.
  qvPAPI_SetApplication(0);
}

TEST_F(PesquinRules, HantrelLongPaper) {
  Use(PesquinHantrelDriverName());
  // Long paper passes with tray 4 and paper type 1 or 7. The tray rule stops it at tray 7, and the
  // paper-type rule refuses types 0, 2 and 3. The last two rows show that a postcard with type 0
  // and a duplexed User3 are still refused, as on the Pesquin class.
  RunRules({
      {"PaperSize:Long", {{265, 4}, {388, 1}}, ""},
      {"PaperSize:Long", {{265, 4}, {388, 7}}, ""},
      {"PaperSize:Long", {{265, 7}, {388, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:Long", {{265, 4}, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Long", {{265, 4}, {388, 3}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:Long", {{265, 4}, {388, 2}}, "PAPERSIZEtoPAPETYPE"},
      {"OutPaper:Long", {{8, 9}, {265, 4}, {388, 1}}, ""},
      {"PaperSize:Hagaki", {{265, 4}, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:User3", {{265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
  });
  // Size 268 is Long. With output 267 the rule falls back to paper size 268 and refuses duplex;
  // with output 268 the paper size 9 no longer matters and duplex 3 is refused too.
  Answers({
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 268}, {16, 2}}, 0},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 267}, {8, 268}, {16, 1}}, 1},
      {"CSR_DUPLEXtoOUTPAPER", {{262, 268}, {8, 9}, {16, 3}}, 0},
  });
}

TEST_F(PesquinRules, FaxAllowsEveryPaperType) {
  // Installed directly because Use would pair the driver with the printers' start items; the user
  // papers are therefore not added here. The first two rows are refused on Pesquin by the
  // paper-type rule, and the third shows that the tray rule still refuses on the fax.
  Install(PesquinMFFaxDriverName(0), kPesquinVersion, PesquinFaxItems);
  RunRules({
      {"PaperSize:Hagaki", {{265, 4}, {388, 0}}, ""},
      {"PaperSize:A5", {{388, 3}}, ""},
      {"PaperSize:10X11", {}, "PAPERSOURCEtoPAPERSIZE"},
  });
}

// The multifunction rules, on the first multifunction printer and on the Welmo printers that keep them.
TEST_F(PesquinRules, MultifunctionStaplingAndOutput) {
  // A4 output to the finisher with the hard disk, offset catching by set: every staple rule but the one of
  // the case allows.
  const std::vector<Item> finisher = {{262, 9}, {266, 12}, {807, 1}, {771, 1}, {331, 2}};
  // Extra items go behind the finisher's, and for a number that occurs twice the later one counts:
  // with({{262, 8}}) ends up with output size 8, not 9. Working on a copy keeps the base list the
  // same for each case.
  const auto with = [&](std::vector<Item> extra) {
    std::vector<Item> items = finisher;
    items.insert(items.end(), extra.begin(), extra.end());
    return items;
  };
  for (const std::string& name : {PesquinMFDriverName(0), WelmoDriverName()}) {
    SCOPED_TRACE(name);
    Use(name);
    // The double staple shows how size, orientation and pages per sheet combine. LeftDouble on A4
    // passes in the start orientation and fails at 7 = 2; for A3 (262 = 8) it is the other way
    // round. Two pages per sheet turn the page, so A4 at 7 = 2 passes again. In the same way 331
    // at 1 breaks a staple that passes with the base list's 331 at 2.
    RunRules({
        {"Staple:UpperLeft", {{807, 1}}, "PAPERSIZEtoSTAPLEPOSITION"},
        {"Staple:LeftDouble", with({}), ""},
        {"Staple:LeftDouble", with({{7, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
        {"Staple:LeftDouble", with({{262, 8}}), "PAPERSIZEtoSTAPLEPOSITION"},
        {"Staple:LeftDouble", with({{262, 8}, {7, 2}}), ""},
        {"Staple:LeftDouble", with({{295, 2}, {7, 2}}), ""},
        {"Staple:RightDouble", with({{262, 5}}), "PAPERSIZEtoSTAPLEPOSITION"},
        {"Staple:RightDouble", with({{262, 5}, {7, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
        {"Staple:UpperRight", with({{262, 5}}), ""},
        {"Staple:UpperLeft", with({{262, 11}}), "PAPERSIZEtoSTAPLEPOSITION"},
        {"Staple:LeftDouble", with({{16, 2}}), ""},
        {"Staple:LeftDouble", with({{16, 3}}), "DUPLEXtoSTAPLEPOSITION"},
        {"Staple:UpperLeft", with({{321, 1}}), "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
        {"Staple:UpperLeft", with({{267, 2}}), "MARGINSIDEtoSTAPLEPOSITION"},
        {"Staple:UpperLeft", with({{267, 1}}), ""},
        {"Staple:UpperLeft", with({{331, 1}}), "OFFSETOUTtoSTAPLEPOSITION"},
        {"Staple:UpperLeft", with({{18, 0}}), "STAPLEPOSITIONtoCOLLATE"},
        {"Staple:UpperLeft", with({{265, 4}, {388, 1}}), "STAPLEPOSITIONtoPAPERTYPE"},
        {"Staple:UpperLeft", with({{265, 4}, {388, 0}}), "INPUTBINtoSTAPLEPOSITION"},
        {"Staple:UpperLeft", with({{266, 1}}), "OUTBINtoSTAPLEPOSITION"},
        {"Staple:UpperLeft", with({{444, 2}, {780, 1}, {266, 15}}), "OUTBINtoSTAPLEPOSITION"},
        {"Staple:UpperLeft", with({{332, 1}, {333, 4}}), "COVERBINtoSTAPLEPOSITION"},
        {"Staple:UpperLeft", with({{332, 1}, {333, 1}}), ""},
        {kAnySetting, {{332, 1}, {333, 4}}, ""},
        {kAnySetting, {{444, 1}, {807, 1}, {262, 9}}, ""},
        {kAnySetting, {{444, 1}, {807, 1}, {262, 11}}, "OUTBINtoPAPERSIZE"},
        {kAnySetting, {{444, 2}, {780, 1}, {262, 73}, {8, 9}, {265, 4}, {388, 1}}, "OUTBINtoPAPERSIZE"},
        {kAnySetting, {{444, 1}, {807, 1}, {265, 4}}, "INPUTBINtoOUTPUTSELECT"},
        {kAnySetting, {{444, 1}, {807, 0}}, "FINISHERtoOUTPUTSELECT"},
        {kAnySetting, {{444, 2}, {780, 0}}, "OPTIONSIDETRAYtoOUTPUTSELECT"},
        {kAnySetting, {{444, 1}, {807, 1}, {265, 4}, {388, 9}}, "OUTPUTtoPAPERTYPES"},
        {kAnySetting, {{444, 2}, {780, 1}, {265, 4}, {388, 9}}, ""},
        {kAnySetting, {{331, 1}, {807, 1}}, ""},
        {kAnySetting, {{331, 1}}, "OFFSETTRAYtoOFFSETOUT"},
    });
  }
}

TEST_F(PesquinRules, MultifunctionPaperInsertSheetsAndPrintType) {
  Use(PesquinMFDriverName(1));
  // Print type 2 needs more than type 1: a user name, 771 at 1, collation and at least two copies,
  // and the rows take these away one by one. The insert-tray size rule matters while 481 is 1:
  // tray 261 with output size 8 is refused with sheets and passes without them.
  RunRules({
      {"PaperSize:User7", {{265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:User7", {{265, 4}, {16, 1}}, ""},
      {"PaperSize:User3", {{265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:12X18", {{265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:A5", {{16, 3}}, ""},
      {kAnySetting, {{481, 1}, {265, 4}, {388, 3}, {389, 261}, {262, 8}}, "OHPINSERTSHEETBINtoPAPERSIZE"},
      {kAnySetting, {{481, 1}, {265, 4}, {388, 3}, {389, 261}, {262, 9}}, ""},
      {kAnySetting, {{481, 1}, {265, 4}, {388, 3}, {389, 1}, {262, 12}}, ""},
      {kAnySetting, {{389, 261}, {262, 8}}, ""},
      {kAnySetting, {{481, 1}, {265, 4}, {388, 3}, {444, 1}, {807, 1}}, "OUTPUTtoPAPERTYPES"},
      {kAnySetting, {{334, 2}, {771, 1}, {12, 2}}, "PRINTTYPEtoUSERNAME"},
      {kAnySetting, {{334, 2}, {771, 0}, {12, 2}}, "HDD", {{1033, "user"}}},
      {kAnySetting, {{334, 2}, {771, 1}, {12, 2}, {18, 0}}, "PRINTTYPEtoCOLLATE", {{1033, "user"}}},
      {kAnySetting, {{334, 2}, {771, 1}, {12, 1}}, "PRINTTYPEtoCOPIES", {{1033, "user"}}},
      {kAnySetting, {{334, 2}, {771, 1}, {12, 2}}, "", {{1033, "user"}}},
      {kAnySetting, {{334, 1}, {771, 1}}, "", {{1033, "user"}}},
  });
  qvPAPI_SetApplication(2);
  RunRules({{kAnySetting, {{334, 2}, {771, 1}, {12, 2}}, ""}});
  qvPAPI_SetApplication(0);
  // A sheet on Pesquin's duplex window: the multifunction class wants the longer edge from 148.0 mm.
  Use(PesquinDriverName());
  // User7 is still defined after the change of driver, because Use adds the papers once and the
  // forms stay with the machine.
  RunRules({{"PaperSize:User7", {{265, 4}, {16, 2}}, ""}});
}

// The rules that an earlier rule always answers first in the setting flow, alone.
TEST_F(PesquinRules, MultifunctionRulesAlone) {
  Use(PesquinMFDriverName(0));
  // Two staple rules look at the same input differently: for staple 2 with output 267 the
  // paper-size rule refuses while the orientation rule allows, so changing one does not cover the
  // other. The input-tray rule also depends on the page turn: staple 1 is allowed at tray 262 with
  // one page per sheet and refused at tray 261 with two.
  Answers({
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 1}, {295, 32}, {7, 1}, {262, 9}}, 0},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 0}, {295, 32}, {7, 1}, {262, 267}}, 1},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{320, 2}, {295, 1}, {7, 1}, {262, 267}}, 0},
      {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", {{320, 2}, {295, 1}, {7, 1}, {262, 267}}, 1},
      {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", {{320, 5}, {295, 1}, {7, 1}, {262, 5}}, 0},
      {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", {{320, 5}, {295, 1}, {7, 2}, {262, 5}}, 1},
      {"CSR_STAPLEPOSITIONtoDMPAPER_NONE", {{320, 2}, {262, 267}}, 0},
      {"CSR_STAPLEPOSITIONtoDMPAPER_NONE", {{320, 9}, {262, 267}}, 1},
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 262}, {320, 3}, {295, 1}, {7, 1}}, 0},
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 262}, {320, 1}, {295, 1}, {7, 1}}, 1},
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 261}, {320, 1}, {295, 2}, {7, 1}}, 0},
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 261}, {320, 3}, {295, 2}, {7, 2}}, 0},
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 4}}, 0},
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 4}, {320, 0}}, 1},
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 1}, {320, 5}}, 1},
      {"CSR_OHPINSERTSHEETBINtoPAPERSIZE", {{262, 267}, {8, 66}, {389, 1}, {481, 0}}, 1},
      {"CSR_OHPINSERTSHEETBINtoPAPERSIZE", {{262, 267}, {8, 66}, {389, 1}, {481, 1}}, 0},
      {"CSR_OHPINSERTSHEETBINtoPAPERSIZE", {{262, 267}, {8, 9}, {389, 4}, {481, 1}}, 0},
      {"CSR_COVERBINtoSTAPLEPOSITION", {{332, 2}, {333, 4}}, 0},
      {"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", {{444, 1}, {481, 1}}, 0},
      {"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", {{320, 4}, {481, 1}}, 0},
  });
}

// The OHP-paper rule reads the paper type first, then tests the row built from it item by item.
TEST_F(PesquinRules, OhpPaperRuleReadsTheTypeBeforeTheBuiltRow) {
  Use(PesquinDriverName());
  ASSERT_NE(Open(), nullptr);
  // The last list is the exact order of reads. Type 0 gets past the first test, so the row is
  // tried as 265, 388, 481 and, matching throughout, refuses. Tray 1 breaks the row at its first
  // item, which leaves 388, 265. Type 3 ends the check after a single read.
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {481, 1}}, 0, {388, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 0}, {481, 1}}, 1, {388, 265}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 3}, {481, 1}}, 1, {388}},
  });
  Close();
}

// The paper-type rule reads the paper size, the output paper size and the paper type on every check, in that
// order.
TEST_F(PesquinRules, PaperTypeRuleReadsBothSizesThenTheType) {
  struct Case {
    std::string driver;
    std::vector<Item> items;
    int answer;
  };
  // Allowed and refused cases share one expected read list, so a shortcut that skipped the paper
  // size once an output size is named would fail here even with the right answers. Size 43 refuses
  // type 0 through output 267, while output 9 overrides it and allows.
  const std::vector<Case> cases = {
      {PesquinDriverName(), {{8, 43}, {262, 267}, {388, 0}}, 0},
      {PesquinDriverName(), {{8, 43}, {262, 9}, {388, 0}}, 1},
      {PesquinHantrelDriverName(), {{8, 268}, {262, 267}, {388, 0}}, 0},
      {PesquinHantrelDriverName(), {{8, 9}, {262, 268}, {388, 7}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver);
    Use(c.driver);
    ASSERT_NE(Open(), nullptr);
    RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", {{c.items, c.answer, {8, 262, 388}}});
    Close();
  }
}

// The multifunction staple rules ask the staple class of the output size only when their rows reach it: the
// size rule after the free position and the legal-size test after the corners; the input-tray rule asks the
// page turn first and the staple only after the large trays' rows.
TEST_F(PesquinRules, MultifunctionStapleRulesAskTheSizeClassWhereTheirRowsReachIt) {
  Use(PesquinMFDriverName(0));
  ASSERT_NE(Open(), nullptr);
  const auto staple = [](LONG s, LONG output) {
    return std::vector<Item>{{320, s}, {295, 1}, {7, 1}, {262, output}};
  };
  const auto tray = [](LONG bin, LONG s) { return std::vector<Item>{{265, bin}, {320, s}, {295, 1}, {7, 1}}; };
  // A row over the two orientation columns that fails on its staple reads the staple once per column.
  const auto times = [](DWORD id, int n) { return std::vector<DWORD>(n, id); };
  const auto reads = [](std::initializer_list<std::vector<DWORD>> parts) {
    std::vector<DWORD> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // The first two lists hold the same numbers for different reasons: one is what the rule reads on
  // entry, the other a table row that matches in all three items. Output size 9 costs four reads
  // to classify; size 5 below costs six.
  const std::vector<DWORD> in = {320, 295, 7}, doubleRow = {320, 295, 7}, classOf9 = times(262, 4);
  // Staple 1 on size 9 traces as 3 entry reads, 2 staple reads for the failed free position, 4
  // size reads, 8 staple reads for four failed corner rows, 1 size read for the legal-size test
  // and 3 for the matching double row, 21 in all. Staple 0 matches the free position at once and
  // so never reads 262.
  RunRuleReads(*h->object, {
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", staple(0, 9), 1, reads({in, {320, 7}})},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", staple(2, 9), 1, reads({in, times(320, 2), classOf9, {320, 7}})},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", staple(1, 9), 1,
       reads({in, times(320, 2), classOf9, times(320, 8), {262}, doubleRow})},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", staple(1, 5), 0,
       reads({in, times(320, 2), times(262, 6), times(320, 8), {262}})},
      {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", staple(0, 9), 1, reads({in, {320, 7}})},
      {"CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", staple(1, 9), 1,
       reads({in, times(320, 10), classOf9, doubleRow})},
      {"CSR_INPUTBINtoSTAPLEPOSITION", tray(261, 1), 1, {265, 295, 320, 7, 265}},
      {"CSR_INPUTBINtoSTAPLEPOSITION", tray(4, 1), 0, {265, 295, 320, 7, 265, 265, 320, 265}},
      {"CSR_INPUTBINtoSTAPLEPOSITION", tray(4, 0), 1, {265, 295, 320, 7, 265, 265, 320}},
  });
  Close();
}

// The output-size rule tries its sizes in table order: the plain sizes, the small ones, the user papers, then the
// envelope; each mismatching size costs one read of the size per output column, in each half.
TEST_F(PesquinRules, MultifunctionOutputSizeRuleTriesTheEnvelopeAfterTheUserPapers) {
  Use(PesquinMFDriverName(0));
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_OUTBINtoPAPERSIZE");
  ASSERT_NE(rule, nullptr);
  const std::vector<ReadTally> tallies = {{"output size", {262}}, {"paper size", {8}}};
  // The numbers in the last braces follow the order of the tallies. Output size 301, the last user
  // paper, is refused after 201 reads and the envelope size 73 after 205, which pins the envelope
  // behind the user papers.
  for (const CallReadsCase& c : std::vector<CallReadsCase>{
           {{{262, 267}, {8, 73}, {444, 1}}, 0, {102, 102}},
           {{{262, 267}, {8, 262}, {444, 1}}, 0, {42, 42}},
           {{{262, 267}, {8, 301}, {444, 2}}, 1, {100, 100}},
           {{{262, 73}, {8, 9}, {444, 2}}, 0, {205, 1}},
           {{{262, 301}, {8, 9}, {444, 1}}, 0, {201, 1}},
       })
    ExpectCallReads("CSR_OUTBINtoPAPERSIZE", [&](CAttrSet* set) { return rule->Check(set); }, tallies, c);
  Close();
}

// The OHP insert-sheet tray rule lists every size it refuses with all trays closed: the plain sizes, the small
// ones and the user papers in both halves, and A2, A1 and 277 among the "SameAsPaperSize" rows only, last; each
// row that fails on its size costs one read of it per tray column. Without insert sheets no row is tried.
TEST_F(PesquinRules, MultifunctionInsertSheetTrayRuleTriesTheRefusedSizesToo) {
  Use(PesquinMFDriverName(0));
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_OHPINSERTSHEETBINtoPAPERSIZE");
  ASSERT_NE(rule, nullptr);
  const std::vector<ReadTally> tallies = {{"output size", {262}}, {"paper size", {8}}, {"insert tray", {389}}};
  // The counts stand for output size, paper size and insert tray. Paper size 5 is found after 38
  // reads, while 277 takes 254 because it comes last among its rows. The final case repeats the
  // first with 481 at 0 and ends after one read of each.
  for (const CallReadsCase& c : std::vector<CallReadsCase>{
           {{{262, 267}, {8, 5}, {389, 1}, {481, 1}}, 0, {38, 38, 3}},
           {{{262, 267}, {8, 277}, {389, 7}, {481, 1}}, 0, {254, 254, 2}},
           {{{262, 277}, {8, 9}, {389, 7}, {481, 1}}, 0, {498, 1, 1}},
           {{{262, 9}, {8, 43}, {389, 261}, {481, 1}}, 1, {273, 1, 7}},
           {{{262, 267}, {8, 9}, {389, 262}, {481, 1}}, 1, {15, 15, 8}},
           {{{262, 267}, {8, 5}, {389, 1}, {481, 0}}, 1, {1, 1, 1}},
       })
    ExpectCallReads("CSR_OHPINSERTSHEETBINtoPAPERSIZE", [&](CAttrSet* set) { return rule->Check(set); }, tallies, c);
  Close();
}

// The user-name rule tries its rows with a name given too, each row reading the print type.
TEST_F(PesquinRules, UserNameRuleTriesItsRowsWithAName) {
  struct Case {
    std::string driver;
    LONG type;
    std::vector<DWORD> reads;
  };
  // Each list starts with the print type and two reads of the name, followed by one 334 per row:
  // one row for Pesquin and two for the multifunction class. Type 0 gives the same reads as a
  // protected type, so a given name does not cut the check short.
  const std::vector<Case> cases = {
      {PesquinDriverName(), 1, {334, 1033, 1033, 334}},
      {PesquinDriverName(), 0, {334, 1033, 1033, 334}},
      {PesquinMFDriverName(0), 2, {334, 1033, 1033, 334, 334}},
      {PesquinMFDriverName(0), 0, {334, 1033, 1033, 334, 334}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver + " " + std::to_string(c.type));
    Use(c.driver);
    ASSERT_NE(Open(), nullptr);
    RunUserNameRuleReads(*h->object, {{c.type, "user", 1, c.reads}});
    Close();
  }
}

}  // namespace
