/*
 * Checks the constraint rules and converters of the RZ models, both by their answers and by the
 * items they read on the way. One suite gives an installed model a settings string with extra
 * items and names the rule expected to object. The other builds model objects directly, runs one
 * rule or converter at a time, and records the order of its item reads or counts its lookups of
 * the printed size. There the family, NT or 9x, is switched by a call of its own before the object
 * is built.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "settingslib/models/tests/oem_rz_fixture.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;
using enum RZ;

class OemRZRules : public OemRZTest {};

// A row holds a settings string, items set besides it, and the rule expected to object, named
// without its CSR_ prefix; an empty name means the settings pass. "Orientation:Port" often serves
// as a neutral setting where the items alone matter.
TEST_F(OemRZRules, PagesDuplexAndPaperOfTheRZ1630NLine) {
  // Rows next to each other differ in one setting to show that a rule needs both its sides: 4Up
  // with zoom is refused, 4Up without zoom and 1Up with zoom pass. An absent item 16 is refused by
  // DUPLEXtoOUTPAPERSIZE; it does not count as "no duplex".
  const std::vector<RuleCase> kShared = {
      {"FitToOutPaper:4Up,Zoom:Yes", {}, "NUPtoZOOM"},
      {"FitToOutPaper:4Up,Zoom:No", {}, ""},
      {"FitToOutPaper:1Up,Zoom:Yes", {}, ""},
      {"Orientation:Port", {{138, 3}, {93, 0}}, "NUPtoZOOM"},
      {"FitToOutPaper:2Up,PaperSize:A3->A4", {}, "NUPtoPAPERSIZE"},
      {"FitToOutPaper:2Up,PaperSize:A3->B4", {}, "NUPtoPAPERSIZE"},
      {"Orientation:Port,PaperSize:LP->B4", {}, "ORIENTATIONtoPAPERSIZE"},
      {"Orientation:Land,PaperSize:LP->B4", {}, ""},
      {"PaperSize:Hagaki", {}, "PAPERSIZEtoPAPERQUALITY"},
      {"PaperSize:Hagaki,PaperType:Thick", {}, ""},
      {"PaperSize:A4,PaperType:OHP", {}, ""},
      {"Duplex:LongEdge,PaperType:Thick", {}, "DUPLEXtoPAPERQUALITY"},
      {"Duplex:LongEdge", {{136, 3}}, "DUPLEXtoPAPERQUALITY"},
      {"Duplex:LongEdge,PaperSize:A5", {}, ""},
      {"Duplex:LongEdge,PaperSource:MSI,RZPaperSizeErrDetect:No", {}, "DUPLEXtoDEFAULTSOURCE"},
      {"Duplex:LongEdge,PaperSource:MP,RZPaperSizeErrDetect:Yes", {}, ""},
      {"Orientation:Port", {{16, kAbsent}}, "DUPLEXtoOUTPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Hopper1", {}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Thick,PaperSource:MSI", {}, ""},
      {"FormMake:OverlayPrint", {}, "FORMFILE"},
  };
  // Both classes must give the same answers. The row with item 16 absent is repeated for the 9x
  // family, since it is refused there as well.
  for (RZ m : {k1630N, k1640N}) {
    RunRZRules(m, Family::Nt, kShared);
    RunRZRules(m, Family::Nt, {{"Duplex:LongEdge,PaperSize:Hagaki,PaperType:Thick", {}, "DUPLEXtoOUTPAPERSIZE"}});
    // The Windows 9x family prints postcards on both sides.
    RunRZRules(m, Family::W9x, {{"Duplex:LongEdge,PaperSize:Hagaki", {}, "PAPERSIZEtoPAPERQUALITY"},
                                {"Orientation:Port", {{16, kAbsent}}, "DUPLEXtoOUTPAPERSIZE"}});
  }
}

// Items 533, 534 and 535 hold the states of hoppers 2, 3 and 4. State 1 means the hopper is
// missing, and state 3 is the one the 500-sheet rule looks for: A5 from hopper 2 is refused in
// state 3 and passes in state 2, while A4 passes in state 3 too.
TEST_F(OemRZRules, HoppersOfRZ1630N) {
  // With hopper 2 missing, the source Hopper2 breaks both the source rule and the stacking rule;
  // the name expected is that of the source rule. Hopper1 as the source leaves the stacking rule
  // alone to object.
  RunRZRules(k1630N, Family::Nt,
             {
                 {"PaperSize:A5,PaperSource:Hopper2", {{533, 3}}, "PAPERSIZEtoHOPPER_500"},
                 {"PaperSize:A5,PaperSource:Hopper2", {{533, 2}}, ""},
                 {"PaperSize:A4,PaperSource:Hopper2", {{533, 3}}, ""},
                 {"PaperSize:B5,PaperSource:Hopper4", {{535, 3}}, "PAPERSIZEtoHOPPER_500"},
                 {"PaperSize:B5,PaperSource:Hopper3", {{534, 3}}, "PAPERSIZEtoHOPPER_500"},
                 {"PaperSource:Hopper2", {{533, 1}}, "FEEDER2toDEFAULTSOURCE"},
                 // The stacking order of the hoppers holds for every setting.
                 {"PaperSource:Hopper1", {{533, 1}}, "FEEDER2toFEEDER3"},
                 {"PaperSource:Hopper3", {{533, 1}}, "FEEDER2toFEEDER3"},
                 {"PaperSource:Hopper4", {{535, 1}}, "FEEDER4toDEFAULTSOURCE"},
                 // Its "Hopper4" is 257: a source of 256 is no hopper of this class.
                 {"Orientation:Port", {{535, 1}, {13, 256}}, ""},
                 {"Orientation:Port", {{13, kAbsent}}, "DUPLEXtoDEFAULTSOURCE"},
                 // User paper from a hopper is refused on the Windows 9x family only.
                 {"PaperSource:Hopper2", {{8, 256}}, ""},
             });
  // A missing hopper 2 with the source Hopper3 is charged to FEEDER3toDEFAULTSOURCE here, where
  // the NT family names the stacking rule FEEDER2toFEEDER3 for the same input.
  RunRZRules(k1630N, Family::W9x,
             {
                 {"PaperSource:Hopper3", {{533, 1}}, "FEEDER3toDEFAULTSOURCE"},
                 {"PaperSource:Hopper4", {{533, 1}, {534, 1}}, "FEEDER4toDEFAULTSOURCE"},
                 {"PaperSize:User,PaperSource:Hopper2", {}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
                 {"PaperSize:User,PaperSource:MP", {}, ""},
             });
}

// The stacking order of the hoppers, checked with the print settings; the device options have no rules.
TEST_F(OemRZRules, HopperOrderWithThePrintSettings) {
  // What counts is a gap below a hopper that is there: 533 = 1 alone fails between 2 and 3, 533
  // and 534 both 1 fail between 3 and 4, and all three missing pass. An absent item is not a
  // missing hopper: with 533 absent the check passes, but 534 = 1 below an absent 535 fails.
  const std::vector<RuleCase> kOrder = {
      {"Orientation:Port", {}, ""},
      {"Orientation:Port", {{533, 1}}, "FEEDER2toFEEDER3"},
      {"Orientation:Port", {{533, 1}, {534, 1}}, "FEEDER3toFEEDER4"},
      {"Orientation:Port", {{533, 1}, {534, 1}, {535, 1}}, ""},
      {"Orientation:Port", {{533, kAbsent}}, ""},
      {"Orientation:Port", {{534, 1}, {535, kAbsent}}, "FEEDER3toFEEDER4"},
  };
  for (RZ m : {k1630N, k1640N}) {
    SCOPED_TRACE(RZName(m));
    RunRZRules(m, Family::Nt, kOrder);
    InstallRZ(m, Family::Nt);
    // The state the print settings have just refused is accepted as a device option; 1 is the
    // accepting answer.
    RunOptionCases({{"hopper 2 missing above hopper 3", {{533, 1}}, 1}});
  }
  // RZ1170N switches them off.
  InstallRZ(k1170N, Family::Nt);
  RunOptionCases({{"hopper 2 missing above hopper 3", {{533, 1}}, 1}, {"hopper 4 unknown", {{534, 1}, {535, kAbsent}}, 1}});
}

// With the source set to Page or OHPInsert the paper comes from the tray items 217, 218, 222 to
// 224, 226 and 227 instead of item 13. A tray value of 3 belongs to hopper 2 (item 533) and a
// value of 2 to hopper 3 (item 534).
TEST_F(OemRZRules, FeedModesOfRZ1640N) {
  // A starting point for the Page and OHPInsert rows, with all six trays at 14, a value that the
  // postcard rows accept.
  const std::vector<Item> kMpTrays = {{222, 14}, {223, 14}, {224, 14}, {226, 14}, {227, 14}, {217, 14}};
  // Adds to a copy, so kMpTrays stays as it is. An id may then occur twice, as 227 does in the
  // first row with 14 and then 256; the row expects a refusal, so the later value has to win.
  auto with = [&](std::initializer_list<Item> more) {
    std::vector<Item> items = kMpTrays;
    items.insert(items.end(), more);
    return items;
  };
  // Rows with the same hopper state show which tray is asked. In Page mode B5 with 534 = 3 is
  // refused for 224 = 2 but passes for 13 = 2, as 13 is not used there. In OHPInsert mode with
  // three hoppers missing, 218 = 3 passes and 217 = 3 is refused. Thick paper may not come from
  // tray value 1 but may come from 4 or 14.
  RunRZRules(k1640N, Family::Nt,
             {
                 // A back-cover tray counts whether the cover is printed or not.
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Page", with({{227, 256}, {229, 0}}),
                  "DEFAULTSOURCEtoOUTPAPERSIZE"},
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Page", kMpTrays, ""},
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:OHPInsert", with({{218, 1}}), ""},
                 {"PaperSize:Hagaki,PaperType:Thick,PaperSource:OHPInsert", {}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
                 {"PaperSize:B5,PaperSource:Page", {{534, 3}, {224, 2}}, "PAPERSIZEtoHOPPER_500"},
                 {"PaperSize:B5,PaperSource:Page", {{534, 3}, {13, 2}}, ""},
                 {"PaperSize:B5,PaperSource:Hopper3", {{534, 3}}, "PAPERSIZEtoHOPPER_500"},
                 {"PaperSource:Page", {{534, 1}, {535, 1}, {227, 2}, {229, 0}}, "FEEDER3toDEFAULTSOURCE"},
                 {"PaperSource:Page", {{533, 1}, {534, 1}, {535, 1}, {13, 3}}, ""},
                 {"PaperSource:OHPInsert", {{533, 1}, {534, 1}, {535, 1}, {218, 3}, {217, 1}}, ""},
                 {"PaperSource:OHPInsert", {{533, 1}, {534, 1}, {535, 1}, {217, 3}}, "FEEDER2toDEFAULTSOURCE"},
                 {"PaperSource:Hopper4", {{535, 1}}, "FEEDER4toDEFAULTSOURCE"},
                 {"Orientation:Port", {{535, 1}, {13, 256}}, "FEEDER4toDEFAULTSOURCE"},
                 {"PaperType:Thick,PaperSource:Page", {{224, 1}}, "PAPERQUALITYtoFEED_OTHERPAGE"},
                 {"PaperType:Thick,PaperSource:Page", {{224, 4}}, ""},
                 {"PaperType:Thick,PaperSource:Page", {{224, 14}}, ""},
                 {"PaperType:Normal,PaperSource:Page", {{224, 2}}, ""},
                 {"PaperType:OHP,PaperSource:Hopper1", {{224, 1}}, ""},
                 {"PaperType:Thick,PaperSource:OHPInsert", {{217, 2}}, "PAPERQUALITYtoFEED_OHP"},
             });
}

// Both classes must agree on the shared table; what sets them apart runs afterwards. An absent
// item 533 is refused here by HOPtoPAPERSOURCE, whereas the stacking rules of RZ1630N let it pass.
TEST_F(OemRZRules, HoppersAndMediaOfRZ1170NAndRZ1170NTMB) {
  // A tray counts only while its page is in use: 226 = 3 with hopper 2 missing is refused with
  // FaceCover:Yes and passes with No. The size can lift a refusal of the paper type: Thick from
  // Hopper1 is refused, but Hagaki on Thick from Hopper1 passes. For Thick in Page mode, 224 may
  // be 4 or 14 but not 1 or 3.
  const std::vector<RuleCase> kShared = {
      {"PaperSource:Hopper2", {{533, 1}}, "HOPtoPAPERSOURCE"},
      {"PaperSource:OHPInsert", {{533, 1}, {217, 3}}, "HOPtoOHPTray"},
      {"PaperSource:OHPInsert", {{533, 1}, {218, 3}}, "HOPtoOHPTray"},
      {"PaperSource:Page", {{533, 1}, {222, 3}}, "HOPtoPerPageTray"},
      {"PaperSource:Page", {{533, 1}, {224, 3}}, "HOPtoPerPageTray"},
      {"PaperSource:Page,FaceCover:No", {{533, 1}, {226, 3}}, ""},
      {"PaperSource:Page,FaceCover:Yes", {{533, 1}, {226, 3}}, "HOPtoPerPageTray"},
      {"Orientation:Port", {{533, kAbsent}}, "HOPtoPAPERSOURCE"},
      {"Duplex:LongEdge,PaperSize:A5", {}, "DUPLEXtoOUTPAPERSIZE"},
      {"Duplex:LongEdge,PaperType:Thin", {}, ""},
      {"Duplex:LongEdge,PaperType:Thick2", {}, "DUPLEXtoPAPERQUALITY"},
      {"Duplex:LongEdge,PaperSource:MSI", {{98, 0}}, ""},
      {"FitToOutPaper:2Up,PaperSize:A3->A4", {}, "NUPtoPAPERSIZE"},
      {"FitToOutPaper:2Up", {{8, 258}}, ""},
      {"Orientation:Port", {{8, 271}}, ""},
      {"PaperSize:Hagaki,PaperType:Thick,PaperSource:OHPInsert", {{217, 3}}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
      {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Page", {{222, 3}}, ""},
      {"PaperSize:OhhukuHagaki,PaperType:Thick,PaperSource:MSI", {}, ""},
      {"PaperSize:OhhukuHagaki,PaperType:Thick,PaperSource:Auto", {}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
      {"PaperSize:OhhukuHagaki,PaperType:Thick,PaperSource:Page", {{222, 4}, {223, 4}, {224, 4}}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
      {"PaperType:Thick,PaperSource:Hopper1", {}, "PAPERQUALITYtoDEFAULTSOURCE"},
      {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Hopper1", {}, ""},
      {"PaperType:Thick,PaperSource:MSI", {}, ""},
      {"PaperType:Thick,PaperSource:Hopper2", {}, "PAPERQUALITYtoDEFAULTSOURCE"},
      {"PaperType:Thick2,PaperSource:Auto", {}, "PAPERQUALITYtoDEFAULTSOURCE"},
      {"PaperType:OHP,PaperSource:Auto", {}, ""},
      {"PaperType:Thick2,PaperSource:Page", {{13, 3}, {224, 4}}, ""},
      {"PaperType:Thick,PaperSource:Page", {{224, 1}}, "PAPERQUALITYtoFEED_OTHERPAGE"},
      {"PaperType:Thick,PaperSource:Page", {{224, 3}}, "PAPERQUALITYtoFEED_OTHERPAGE"},
      {"PaperType:Thick,PaperSource:Page", {{224, 4}}, ""},
      {"PaperType:Thick,PaperSource:Page", {{224, 14}}, ""},
      {"PaperType:Thick2,PaperSource:OHPInsert", {{217, 1}}, "PAPERQUALITYtoFEED_OHP"},
      {"PaperType:OHP,PaperSource:OHPInsert", {{217, 1}}, ""},
      {"PaperType:OHP,PaperSource:OHPInsert", {{217, 3}}, "PAPERQUALITYtoFEED_OHP"},
      {"PaperType:Thick,PaperSource:OHPInsert", {{217, 4}, {218, 3}}, ""},
      {"PaperType:Thick2,PaperSource:OHPInsert", {{217, 4}, {218, 3}}, ""},
      {"FormMake:OverlayPrint", {}, "FORMFILE"},
  };
  RunRZRules(k1170N, Family::Nt, kShared);
  RunRZRules(k1170NTMB, Family::Nt, kShared);
  // RZ1170N switches the inherited hopper rules off.
  RunRZRules(k1170N, Family::Nt,
             {
                 {"PaperSize:A5,PaperSource:Hopper2", {{533, 3}}, ""},
                 {"PaperSource:Hopper1", {{533, 3}, {534, 1}, {535, 3}}, ""},
                 {"Orientation:Port", {{533, 3}, {534, 1}}, ""},
             });
  RunRZRules(k1170NTMB, Family::Nt, {{"FitToOutPaper:4Up,Zoom:Yes", {}, "NUPtoZOOM"}});
}

// In this class each page position has a rule of its own for a missing hopper, so the expected
// name tells which tray was at fault: 226 the top cover, 227 the end cover, 223 the second page,
// 224 the other pages, 218 the slip sheet and 217 the OHP sheet.
TEST_F(OemRZRules, HoppersAndFeedsOfRZ1340N) {
  // A tray value that names no hopper passes: 222 = 300 is accepted with hoppers 2 and 3 both
  // missing. For thick paper this class is stricter than RZ1170N: 4 in 224 or 217 is refused here
  // and accepted there, while 14 in 217 passes.
  RunRZRules(k1340N, Family::Nt,
             {
                 {"PaperSize:You4,PaperType:Thick,PaperSource:Hopper1", {}, "DEFAULTSOURCEtoOUTPAPERSIZE"},
                 {"PaperSize:You4,PaperType:Thick,PaperSource:MP", {}, ""},
                 {"PaperSize:A5,PaperSource:Hopper2", {{533, 3}}, "PAPERSIZEtoHOPPER_500"},
                 {"PaperSize:A5,PaperSource:Hopper3", {{534, 3}}, "PAPERSIZEtoHOPPER_500"},
                 {"PaperSize:B5", {{535, 3}, {13, 257}}, ""},
                 {"PaperSource:Page,FaceCover:Yes", {{533, 1}, {534, 1}, {226, 3}}, "FEEDER2toTOPCOVERPAGE"},
                 {"PaperSource:Page,FaceCover:No", {{533, 1}, {534, 1}, {226, 3}}, ""},
                 {"PaperSource:Page,ReverceCover:Yes", {{534, 1}, {227, 2}}, "FEEDER3toENDCOVERPAGE"},
                 {"PaperSource:Page", {{533, 1}, {534, 1}, {223, 3}}, "FEEDER2to2NDPAGE"},
                 {"PaperSource:Page", {{533, 1}, {534, 1}, {224, 3}}, "FEEDER2toOTHERPAGE"},
                 {"PaperSource:Page", {{533, 1}, {534, 1}, {222, 300}}, ""},
                 {"PaperSource:OHPInsert", {{534, 1}, {218, 2}}, "FEEDER3toSLIPSHEET"},
                 {"PaperSource:Page", {{534, 1}, {218, 2}}, ""},
                 {"PaperSource:OHPInsert", {{533, 1}, {534, 1}, {217, 3}}, "FEEDER2toOHP"},
                 {"PaperSource:Page", {{533, 1}, {534, 2}, {222, 2}}, "FEEDER2toFEEDER3"},
                 {"PaperType:Thick,PaperSource:OHPInsert", {{217, 4}}, "PAPERQUALITYtoFEED_OHP"},
                 {"PaperType:Thick,PaperSource:OHPInsert", {{217, 14}}, ""},
                 {"PaperType:Thick,PaperSource:Page", {{224, 4}}, "PAPERQUALITYtoFEED_OTHERPAGE"},
                 {"FitToOutPaper:4Up,Zoom:Yes", {}, "NUPtoZOOM"},
                 {"FormMake:OverlayPrint", {}, "FORMFILE"},
             });
  // The same states, 533 = 1 and 534 = 2 with 222 = 2, are refused by the stacking rule in the NT
  // family and by the first-page rule here. You4 from Hopper1, refused there, passes here.
  RunRZRules(k1340N, Family::W9x,
             {
                 {"PaperSize:You4,PaperType:Thick,PaperSource:Hopper1", {}, ""},
                 {"PaperSource:Page", {{533, 1}, {534, 2}, {222, 2}}, "FEEDER3to1STPAGE"},
                 {"PaperSource:Hopper3", {{533, 1}, {534, 2}}, "FEEDER3toDEFAULTSOURCE"},
             });
}

// The form-overlay file: folder and name within their limits, a name without separators, an existing file
// that is not a folder.
// A model that counts its printed-size lookups.
template <class Model>
class CountingLookups : public Model {
 public:
  using Model::Model;
  // Overriding the virtual method also catches the calls made inside the rules. The arguments go
  // on unchanged, so the rules see the same sizes as on the plain model.
  LONG GetBasePaperSize(LONG code, LONG output, LONG layout, LONG allotment, const CAttrValue* pairs) override {
    ++lookups;
    return Model::GetBasePaperSize(code, output, layout, allotment, pairs);
  }
  // Runs on across rules; whoever counts has to set it back to 0 before each one.
  int lookups = 0;
};

class OemRZRuleLookups : public OemRZTest {
 protected:
  // The most lookups one rule of the model makes in one check, over sizes and both families.
  template <class Model>
  int MostLookups();
};
// Runs every rule of the model by itself, for six sizes in both families, and returns the largest
// count. The maximum and not the sum is wanted: many rules look nothing up, and one rule with two
// lookups must stand out among them.
template <class Model>
int OemRZRuleLookups::MostLookups() {
  int most = 0;
  for (bool w9x : {false, true}) {
    if (w9x) {
      Use9xFamily();
    } else {
      UseNtFamily();
    }
    // Built after the family is switched and anew for each family, so that nothing the constructor
    // sets up for one family is used for the other.
    CountingLookups<Model> o(0, "P", "D", kKindOem, 301, 4000, 0x01000000, 0);
    for (LONG size : {9L, 2L, 11L, 43L, 256L, 272L}) {
      // A fresh set per size. All other items are filled with 0, so that no rule turns back early
      // because an item is missing.
      CAttrSet set(true);
      FillEveryItem(set, {{8, size}}, 0);
      // Copies the pointers, not the rules, so the list may be used only while o is alive. The
      // device rules are added to have both kinds measured.
      std::vector<CConstraintRule*> rules = o.rules;
      rules.insert(rules.end(), o.deviceRules.begin(), o.deviceRules.end());
      for (CConstraintRule* rule : rules) {
        o.lookups = 0;
        // The answer is of no interest here; a rule may refuse, and its lookups count all the
        // same.
        rule->Check(&set);
        most = std::max(most, o.lookups);
      }
    }
  }
  return most;
}

// The reads of the noted items that one check of a model's rule makes, on a set holding 0 in every item but
// those given.
struct NotedReadCase {
  // The full member name, CSR_ included, unlike the short names in the rule tables.
  const char* rule;
  std::vector<Item> given;
  // Serves twice: as the expected order and as the list of ids to note. A read of an id not named
  // here goes unreported, so a row proves nothing about other items.
  std::vector<DWORD> reads;  // noted items, in reading order
};
// Checks each case on one object of the model. The flag w9x merely labels the failure text; the
// caller has to switch the family beforehand, as the object is built on the first line.
template <class Model>
void ExpectNotedReads(bool w9x, const std::vector<NotedReadCase>& cases) {
  Model o(0, "P", "D", kKindOem, 301, 4000, 0x01000000, 0);
  for (const NotedReadCase& c : cases) {
    // RuleNamed gives null for an unknown name. The assertion leaves this helper alone, and the
    // test that called it goes on with its next line.
    CConstraintRule* rule = RuleNamed(o, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    EXPECT_EQ(ReadsOf(c.given, 0, c.reads, [&](CAttrSet* set) { return rule->Check(set); }), c.reads)
        << c.rule << (w9x ? " (9x)" : "");
  }
}

// The printed size's items are read in the order they are passed; the hopper states of the 500-sheet and
// stacking rules on every check, the default source only where a 500-sheet hopper's row is tried; the sides
// of a user size short side first.
TEST_F(OemRZRuleLookups, RulesReadTheirItemsInOrder) {
  const std::vector<DWORD> printed = {8, 131, 92, 529};
  const std::vector<DWORD> printed2380 = {8, 115, 173, 618};
  // The row with size 9 leaves 13 out of its list, so it says nothing about that item. For size
  // 11, source 1 and no hopper in state 3, item 13 is read once, at the start. With 534 = 3 there
  // is a tray row to try, which adds the second read of 13 at the end.
  ExpectNotedReads<CQvDvmdRZ1630N>(false, {
      {"CSR_PAPERSIZEtoPAPERQUALITY", {{8, 9}}, printed},
      {"CSR_PAPERSIZEtoHOPPER_500", {{8, 9}}, {8, 131, 92, 529, 533, 534, 535}},
      // The default source (13) is the rule's input, read first.
      {"CSR_PAPERSIZEtoHOPPER_500", {{8, 11}, {13, 1}}, {13, 8, 131, 92, 529, 533, 534, 535}},
      {"CSR_PAPERSIZEtoHOPPER_500", {{8, 11}, {13, 1}, {534, 3}}, {13, 8, 131, 92, 529, 533, 534, 535, 13}},
      {"CSR_FEEDER2toFEEDER3", {}, {533, 534}},
      {"CSR_FEEDER3toFEEDER4", {}, {534, 535}},
  });
  ExpectNotedReads<CQvDvmdRZ1640N>(false, {
      {"CSR_FEEDER2toFEEDER3", {}, {533, 534}},
      {"CSR_FEEDER3toFEEDER4", {}, {534, 535}},
  });
  ExpectNotedReads<CQvDvmdRZ1340N>(false, {
      {"CSR_PAPERSIZEtoHOPPER_500", {{8, 9}}, {8, 131, 92, 529, 533, 534}},
      {"CSR_PAPERSIZEtoHOPPER_500", {{8, 11}}, {13, 8, 131, 92, 529, 533, 534}},
      {"CSR_FEEDER2toFEEDER3", {}, {533, 534}},
  });
  // RZ1420N reads a hopper's state only when its row is reached.
  ExpectNotedReads<CQvDvmdRZ1420N>(false, {
      {"CSR_PAPERSIZEtoHOPPER_500", {{8, 9}}, {8, 131, 92, 529}},
      {"CSR_PAPERSIZEtoHOPPER_500", {{8, 11}, {533, 3}, {13, 1}}, {13, 8, 131, 92, 529, 533, 13, 534}},
      {"CSR_FEEDER2toFEEDER3", {}, {533}},
  });
  ExpectNotedReads<CQvDvmdRZ2380>(false, {{"CSR_PAPERSIZEtoPAPERQUALITY", {{8, 9}}, printed2380}});
  ExpectNotedReads<CQvDvmdRZ2410>(false, {{"CSR_PAPERSIZEtoPAPERQUALITY", {{8, 9}}, printed2380}});
  // Stays in force until the end of the test, so rows for the NT family have to stand above this
  // line.
  Use9xFamily();
  ExpectNotedReads<CQvDvmdRZ2410>(true, {{"CSR_DUPLEXtoOUTPAPERSIZE", {{8, 256}, {16, 2}}, {840, 841}}});
  ExpectNotedReads<CQvDvmdRZ2460WRSL>(true, {{"CSR_DUPLEXtoOUTPAPERSIZE", {{8, 256}, {16, 2}}, {840, 841}}});
  ExpectNotedReads<CQvDvmdRZ3150>(true, {{"CSR_JOGGLINGtoOUTBIN_PAPERSIZE", {{8, 256}}, {418, 417}}});
}

// The tray and size-error converters of the cassette line and its base ask the hoppers (and the cassette)
// before they look their targets up, and those before they read the value; print type asks the hard disk once after its target, or, where "No" is compared first, only
// when the comparison goes on.
struct ConverterReadCase {
  const char* word;
  std::vector<DWORD> reads;
};
// Converts each word with one converter of a directly built model and compares the item reads in
// order. As in ExpectNotedReads, the family has to be set before the call.
template <class Model>
void ExpectConverterReads(const char* name, LONG keyword, const std::vector<ConverterReadCase>& cases) {
  Model o(0, "P", "D", kKindOem, 301, 4000, 0x01000000, 0);
  CAttrConverter* converter = ConverterNamed(o, name);
  ASSERT_NE(converter, nullptr) << name;
  // Gives the targets and the conditions a value beforehand, so that looking one up finds it. 13
  // and 178 start at 7 and the rest at 0.
  const std::vector<Item> items = {{13, 7},  {178, 7}, {431, 0}, {533, 0}, {534, 0}, {535, 0}, {550, 0},
                                   {770, 0}, {98, 0},  {302, 0}, {304, 0}, {305, 0}, {306, 0}};
  for (const ConverterReadCase& c : cases)
    ExpectCallReads(std::string(name) + " " + c.word,
                    [&](CAttrSet* set) { return converter->Convert(keyword, c.word, set); }, {},
                    {items, std::nullopt, {}, c.reads});
}

TEST_F(OemRZRuleLookups, ConvertersAskTheirConditionsWhereTheirStepsDo) {
  UseNtFamily();
  // The reads of the two targets for a word that is known: 13 and 178 three times over. The
  // unknown word "Other" stops after a single round, as its row below shows.
  const std::vector<DWORD> written = {13, 178, 13, 178, 13, 178};
  // Puts the hopper reads in front of the target reads, which is the order under test: conditions
  // first, targets after.
  auto after = [&](std::vector<DWORD> first) {
    first.insert(first.end(), written.begin(), written.end());
    return first;
  };
  ExpectConverterReads<CQvDvmdRZ3740WRSL>("AC_PaperSource", 1000,
                                         {{"Hopper1", after({533, 534, 535})}, {"Other", {533, 534, 535, 13, 178}}});
  ExpectConverterReads<CQvDvmdRZ3620WRSL>("AC_PaperSource", 1000, {{"Hopper1", after({533, 534})}});
  ExpectConverterReads<CQvDvmdRZ3710NWRSL>("AC_PaperSource", 1000, {{"Hopper1", after({533, 534, 535, 770})}});
  ExpectConverterReads<CQvDvmdRZ3640WRSL>("AC_PaperSource", 1000, {{"Auto", after({533, 534, 770})}});
  // The unknown word reads the target 431 and then the hard disk, 550. "No" goes on from there
  // with two more reads of 431.
  ExpectConverterReads<CQvDvmdRZ3740WRSL>("AC_PrintType", 1131, {{"Other", {431, 550}}, {"No", {431, 550, 431, 431}}});
  ExpectConverterReads<CQvDvmdRZ2460WRSL>("AC_PrintType", 1131, {{"Other", {431, 550}}});
  // Here "No" is compared before the hard disk is asked, so 550 is missing from its reads and
  // appears only for "Other", where the comparison goes on.
  ExpectConverterReads<CQvDvmdRZ1680CWRSL>("AC_PrintType", 1131, {{"No", {431, 431, 431}}, {"Other", {431, 550}}});
  const LONG sizeErr = 1392;
  // The lists follow the hoppers of the model: where 535 is read as a condition, 306 is read as a
  // target, and where 535 is left out, so is 306. Item 770, where a model asks it, comes after the
  // hoppers and before the targets.
  ExpectConverterReads<CQvDvmdRZ3740WRSL>("AC_RZPaperSizeErr", sizeErr, {{"Other", {533, 534, 535, 98, 302, 304, 305, 306}}});
  ExpectConverterReads<CQvDvmdRZ3620WRSL>("AC_RZPaperSizeErr", sizeErr, {{"Other", {533, 534, 98, 302, 304, 305}}});
  ExpectConverterReads<CQvDvmdRZ3710NWRSL>("AC_RZPaperSizeErr", sizeErr,
                                          {{"Other", {533, 534, 535, 770, 98, 302, 304, 305, 306}}});
  ExpectConverterReads<CQvDvmdRZ3640WRSL>("AC_RZPaperSizeErr", sizeErr, {{"Other", {533, 534, 770, 98, 302, 304, 305}}});
}

// Rules whose rows give a value worked out from the printed size try those rows whatever the size; the 500-sheet
// hoppers' tray rows are tried row by row, each hopper in turn whose state is 3.
TEST_F(OemRZRuleLookups, SizeRulesTryTheirRowsWhateverTheSize) {
  UseNtFamily();
  // Size 9 with the three other items of the printed size at 0, so no substitute or layout changes
  // it.
  const std::vector<Item> a4 = {{8, 9}, {131, 0}, {92, 0}, {529, 0}};
  const std::vector<DWORD> printed = {8, 131, 92, 529};
  // Takes the list by value and returns the extended copy, so a4 can be used again for each row.
  auto with = [](std::vector<Item> items, const std::vector<Item>& more) {
    items.insert(items.end(), more.begin(), more.end());
    return items;
  };
  // Strings partial lists together, so that an expected order can be read as steps: input items,
  // printed size, then the rows tried.
  auto join = [](std::initializer_list<std::vector<DWORD>> parts) {
    std::vector<DWORD> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // The items that the per-page classes read up front, in this order: the two mode switches 216
  // and 221, then the source and the trays.
  const std::vector<DWORD> nine = {216, 221, 13, 226, 227, 222, 223, 224, 217};
  // The ordinary mode: both switches are 0, and the seven others hold 7, a value none of the tray
  // rows looks for, so the search runs through to its end.
  std::vector<Item> ordinary;
  for (DWORD id : nine) ordinary.push_back({id, id == 216 || id == 221 ? 0 : 7});
  // The seven tray rows of one tray, none matching, in the ordinary mode.
  const std::vector<DWORD> ordinaryTrayRows = {216, 221, 13, 216, 216, 221, 216, 221, 216, 221, 216, 221, 216, 221};
  // Four trays are tried in full. Each takes 14 reads: 216, 221 and 13 for the first row, 216
  // alone for the second, then 216 and 221 for each of the five others. That makes 56 reads.
  const std::vector<DWORD> fourTrays =
      join({ordinaryTrayRows, ordinaryTrayRows, ordinaryTrayRows, ordinaryTrayRows});
  {
    // Each model has its own block, so its object is gone before the next one is built.
    CQvDvmdRZ1630N o(0, "P", "D", kKindOem, 301, 4053, 0x01000000, 0);
    // The first 13 is the input of the rule; the later ones come from its rows. Source 7 matches
    // none and is compared four times, while source 2 ends the search at the third. Both pass, as
    // size 9 is allowed from any of them.
    RunRuleReads(o, {
        {"CSR_DEFAULTSOURCEtoOUTPAPERSIZE", with(a4, {{13, 7}}), 1, join({{13}, printed, {13, 13, 13, 13}})},
        {"CSR_DEFAULTSOURCEtoOUTPAPERSIZE", with(a4, {{13, 2}}), 1, join({{13}, printed, {13, 13, 13}})},
        {"CSR_DUPLEXtoOUTPAPERSIZE", with(a4, {{16, 2}}), 1, join({{16}, printed, {16}})},
    });
  }
  {
    CQvDvmdRZ1640N o(0, "P", "D", kKindOem, 301, 4058, 0x01000000, 0);
    // A5 in the per-page mode, 221 = 1. Hopper 2 is in state 2, so its rows are skipped; hopper 3
    // is in state 3, so its rows are tried until the last, where 224 = 2 matches and the rule
    // refuses. Hopper 4 is in state 3 as well but does not appear in the expected reads, because
    // the search has ended by then.
    const std::vector<Item> a5PerPage = {{8, 11}, {131, 0}, {92, 0}, {529, 0}, {216, 0}, {221, 1}, {13, 7},
                                         {226, 1}, {227, 1}, {222, 1}, {223, 1}, {224, 2}, {217, 1},
                                         {533, 2}, {534, 3}, {535, 3}};
    // The row with a5PerPage also shows where a tray row gives up: the first stops at 221, which
    // is 1, and the second at 216, which is 0. The five others go on to read their own tray item.
    RunRuleReads(o, {
        {"CSR_DEFAULTSOURCEtoOUTPAPERSIZE", with(a4, ordinary), 1, join({nine, printed, fourTrays})},
        {"CSR_PAPERSIZEtoHOPPER_500", a5PerPage, 0,
         join({nine, printed, {533, 534}, {216, 221, 216, 216, 221, 226, 216, 221, 227, 216, 221, 222, 216, 221, 223},
               {216, 221, 224}})},
        {"CSR_PAPERSIZEtoHOPPER_500", with(a4, ordinary), 1, join({nine, printed})},
    });
  }
  {
    CQvDvmdRZ1170N o(0, "P", "D", kKindOem, 301, 4061, 0x01000000, 0);
    RunRuleReads(o, {{"CSR_DUPLEXtoOUTPAPERSIZE", with(a4, {{16, 3}}), 1, join({{16}, printed, {16}})}});
  }
  {
    CQvDvmdRZ1340N o(0, "P", "D", kKindOem, 301, 4055, 0x01000000, 0);
    RunRuleReads(o, {{"CSR_DEFAULTSOURCEtoOUTPAPERSIZE", with(a4, {{13, 1}}), 1, join({{13}, printed, {13}})}});
  }
  {
    CQvDvmdRZ1420N o(0, "P", "D", kKindOem, 301, 4054, 0x01000000, 0);
    RunRuleReads(o, {
        {"CSR_DEFAULTSOURCEtoOUTPAPERSIZE", with(a4, {{13, 7}}), 1, join({{13}, printed, {13, 13, 13}})},
        {"CSR_DUPLEXtoOUTPAPERSIZE", with(a4, {{16, 2}}), 1, join({{16}, printed, {16}})},
    });
  }
  {
    // Expected to read exactly what RZ1640N reads for the same rule and items.
    CQvDvmdRZ1910NTMB o(0, "P", "D", kKindOem, 301, 4068, 0x01000000, 0);
    RunRuleReads(o, {{"CSR_DEFAULTSOURCEtoOUTPAPERSIZE", with(a4, ordinary), 1, join({nine, printed, fourTrays})}});
  }
}

// RZ2070N's hopper-unit rules ask each hopper's unit in turn and read the default source only for the row that
// unit's state lets them try; a size that fits reads no unit at all.
TEST_F(OemRZRuleLookups, HopperUnitRulesAskEachUnitBeforeItsRow) {
  UseNtFamily();
  CQvDvmdRZ2070N o(0, "P", "D", kKindOem, 301, 4052, 0x01000000, 0);
  // Puts the four items of the printed size in front, so that a row has to spell out only the
  // size, the source and the hopper units.
  auto sized = [](LONG size, std::vector<Item> more) {
    std::vector<Item> items = {{8, size}, {131, 0}, {92, 0}, {529, 0}};
    items.insert(items.end(), more.begin(), more.end());
    return items;
  };
  // Source 3 goes with item 533, 2 with 534 and 1 with 532. For size 12 from source 2 with both
  // units in state 4, 533 is asked and its row compared in vain, then 534 is asked and its row
  // matches: answer 0. With 533 = 1 that row is left out, and so is its read of 13. The last rule
  // works the other way round: for size 43 it passes without a second look at 13 if all three
  // units are in state 6, but refuses source 7 once 532 is 1.
  RunRuleReads(o, {
      {"CSR_PAPERSIZEtoHOPPER_2000", sized(9, {{13, 3}, {533, 4}, {534, 4}}), 1, {13, 8, 131, 92, 529}},
      {"CSR_PAPERSIZEtoHOPPER_2000", sized(12, {{13, 2}, {533, 4}, {534, 4}}), 0, {13, 8, 131, 92, 529, 533, 13, 534, 13}},
      {"CSR_PAPERSIZEtoHOPPER_2000", sized(12, {{13, 1}, {533, 1}, {534, 4}}), 1, {13, 8, 131, 92, 529, 533, 534, 13}},
      {"CSR_PAPERQUALITYtoHOPPER_2000", {{13, 3}, {136, 2}, {533, 4}, {534, 4}}, 0, {13, 136, 533, 13, 136}},
      {"CSR_PAPERQUALITYtoHOPPER_2000", {{13, 2}, {136, 1}, {533, 4}, {534, 4}}, 1, {13, 136, 533, 13, 534, 13, 136}},
      {"CSR_PAPERSIZEtoA3_500", sized(9, {{13, 3}, {532, 5}, {533, 6}, {534, 5}}), 1, {13, 8, 131, 92, 529, 532, 13, 533, 534, 13}},
      {"CSR_PAPERSIZEtoA3_500", sized(43, {{13, 1}, {532, 5}, {533, 5}, {534, 5}}), 0, {13, 8, 131, 92, 529, 532, 13}},
      {"CSR_PAPERSIZEtoA4_500", sized(8, {{13, 3}, {532, 6}, {533, 6}, {534, 6}}), 0, {13, 8, 131, 92, 529, 532, 13, 533, 13}},
      {"CSR_A4_500toDEFAULTSOURCE", sized(43, {{13, 1}, {532, 6}, {533, 6}, {534, 5}}), 1,
       {13, 8, 131, 92, 529, 532, 533, 534, 13, 532, 533, 534, 13}},
      {"CSR_A4_500toDEFAULTSOURCE", sized(43, {{13, 7}, {532, 1}, {533, 6}, {534, 6}}), 0,
       {13, 8, 131, 92, 529, 532, 533, 534, 13}},
      {"CSR_A4_500toDEFAULTSOURCE", sized(43, {{13, 7}, {532, 6}, {533, 6}, {534, 6}}), 1,
       {13, 8, 131, 92, 529, 532, 533, 534}},
      {"CSR_A4_500toDEFAULTSOURCE", sized(9, {{13, 7}, {532, 1}, {533, 6}, {534, 6}}), 1, {13, 8, 131, 92, 529}},
  });
}

// The rules on the printed size look it up once per check.
TEST_F(OemRZRuleLookups, RulesLookThePrintedSizeUpOnce) {
  // The count must be exactly 1. A 2 would mean that a rule repeats the lookup, and a 0 that no
  // rule reached the counting override, which would make the check empty.
  EXPECT_EQ(MostLookups<CQvDvmdRZ1170N>(), 1);
  EXPECT_EQ(MostLookups<CQvDvmdRZ1170NTMB>(), 1);
  EXPECT_EQ(MostLookups<CQvDvmdRZ2790N>(), 1);
  EXPECT_EQ(MostLookups<CQvDvmdRZ2070N>(), 1);
  EXPECT_EQ(MostLookups<CQvDvmdRZ3150>(), 1);
}

// Works on real files below the machine folder. The items give the name without its extension: "F"
// is found as F.fn2, while "G", which has no file, is refused.
TEST_F(OemRZRules, FormFile) {
  namespace fs = std::filesystem;
  const std::string base = machine.folder().string();
  // folderOf subtracts the length of the base in unsigned arithmetic, where a base that is too
  // long would wrap round to a huge count. With this limit the folder name for 127 bytes still has
  // at least 9 letters.
  ASSERT_LT(base.size() + 2, 120u);
  // Folders of 127 and 128 bytes holding the file "F.fn2".
  auto folderOf = [&](size_t length) {
    // Base, slash and the run of letters add up to the wanted length: with a base of 50 bytes, 127
    // takes 76 letters.
    std::string folder = base + "/" + std::string(length - base.size() - 1, 'd');
    fs::create_directories(folder);
    // The stream is a temporary and closes at the end of the statement, so the file is complete on
    // disk before any rule looks for it.
    std::ofstream(folder + "/F.fn2") << "form";
    return folder;
  };
  const std::string folder127 = folderOf(127), folder128 = folderOf(128);
  // A folder that carries the extension of a form file: the name "Dir" is found, but what it leads
  // to is not a file, and the rule has to refuse it.
  fs::create_directories(base + "/forms/Dir.fn2");
  std::ofstream(base + "/forms/F.fn2") << "form";
  const std::string forms = base + "/forms";
  // The form name goes into both 85 and 175, so the two items agree in every case; the folder goes
  // into 84.
  auto overlay = [](const std::string& folder, const std::string& name) {
    return std::vector<TextItem>{{84, folder}, {85, name}, {175, name}};
  };
  // The folder may have 127 bytes but not 128, although both folders hold the file, so the length
  // alone decides. With FormMake:None even an empty folder and name pass. With item 80 absent the
  // file is checked as if the overlay were on: "G" fails and "F" passes.
  const std::vector<RuleCase> kCases = {
      {"FormMake:OverlayPrint", {}, "", overlay(forms, "F")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms, "G")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms, "Dir")},
      {"FormMake:OverlayPrint", {}, "", overlay(folder127, "F")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(folder128, "F")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay("", "F")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms, "")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms, std::string(14, 'F'))},
      {"FormMake:OverlayPrint", {}, "", overlay(base, "forms\\F")},
      {"FormMake:OverlayPrint", {}, "FORMFILE", overlay(forms + "/x", "..\\F")},
      {"FormMake:None", {}, "", overlay("", "")},
      // Without the switch the overlay counts as on.
      {"Orientation:Port", {{80, kAbsent}}, "FORMFILE", overlay(forms, "G")},
      {"Orientation:Port", {{80, kAbsent}}, "", overlay(forms, "F")},
  };
  // The files are laid once and serve all six models, so installing a model must leave them in
  // place.
  for (RZ m : {k1630N, k1170NTMB, k1340N, k1420N, k1910NTMB, k2070N}) RunRZRules(m, Family::Nt, kCases);
}

}  // namespace
