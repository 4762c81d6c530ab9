/*
 * Checks the settings converters of one model in two ways. The earlier tests hand over a text
 * setting such as "Copies:2" and compare the answer, 1 for accepted and 0 for refused, together
 * with the numbered items it leaves behind. The later tests call converters by name on a small
 * item set and compare which items are read, and in what order. Both kinds use the same item ids,
 * so a changed condition can affect a value row here and a read list further down. Open() must
 * succeed before h->object is used, and the tests that call converters directly end with Close().
 */
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/models/tests/ketrov_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

using KetrovConverters = KetrovTest;

// Gives the zero-based place of the first match. A name that is not in the list gives
// names.size(), which is one past the last valid place, so callers get a number and not an error.
size_t IndexOf(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

// Pins the contents and order of the object's four lists as they stand right after opening, then
// checks the ignore-ID table. Adding, removing or moving a converter or a rule changes the numbers
// and lists expected here.
TEST_F(KetrovConverters, MemberListsAfterConstruction) {
  // ASSERT_NE leaves the test at once on failure, which matters because the following lines
  // dereference h->object.
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(Ketrov(), nullptr);
  const std::vector<std::string> converters = Names(h->object->converters);
  EXPECT_EQ(converters.size(), 186u);
  EXPECT_EQ(converters.front(), "AC_Orientation");
  EXPECT_EQ(converters.back(), "AC_PreviewDevice");
  // The replaced common converters stand once, at this class's places.
  for (const char* name : {"AC_PosterDivision", "AC_OHPInsertSeet", "AC_OHPInsertSheet", "AC_OHPInsertSeetType",
                           "AC_OHPInsertSheetType", "AC_SintenBoxNumber", "AC_GraphicDisporsal",
                           "AC_GuaranteePrintDocProp", "AC_Copies", "AC_FitToOutPaper", "AC_Nup", "AC_AdjustQuality",
                           "AC_TonerSave", "AC_FormMake", "AC_PaperMargin", "AC_Collate", "AC_DepartmentSort",
                           "AC_EnableMixsizePrint"})
    EXPECT_EQ(std::count(converters.begin(), converters.end(), name), 1) << name;
  // Pins direct neighbours: if AC_PaperColorAPS stands at place 40, AC_Copies has to stand at 41.
  // Inserting a converter between the two breaks this even when the total is adjusted.
  EXPECT_EQ(IndexOf(converters, "AC_Copies"), IndexOf(converters, "AC_PaperColorAPS") + 1);
  // Places count from zero, so 106 means that 106 converters stand before this one. An insertion
  // anywhere ahead of it shifts the number.
  EXPECT_EQ(IndexOf(converters, "AC_SPL_SetDefault"), 106u);
  EXPECT_LT(IndexOf(converters, "AC_PaperSize"), IndexOf(converters, "AC_PaperSize2"));
  // Vector equality compares length, order and exact spelling, so a rule that only moves fails as
  // surely as one that is missing. The names have to match the registered ones letter for letter,
  // unusual spellings included.
  EXPECT_EQ(Names(h->object->rules),
            (std::vector<std::string>{
                                      "CSR_PRINTTYPEtoCOPIES", "CSR_OHPPRINTtoCOPIES",
                                      "CSR_OUTPUTSELECTtoPAPERTYPE", "CSR_OUTPUTSELECTtoPAPERTYPEAPS",
                                      "CSR_COVERtoOUTBINtoPAPERTYPE", "CSR_OUTPUTPAPERSIZEtoPAPERSIZE",
                                      "CSR_PAPERSOURCEtoPAPERSIZE", "CSR_PAPERSIZEtoOHPINSERTSHEETBIN",
                                      "CSR_PAPERSIZEtoFRONTCOVERTRAY", "CSR_PAPERSIZEtoBACKCOVERTRAY",
                                      "CSR_PAPERSIZEtoINSERTSHEETTRAY", "CSR_DUPLEXtoOUTPAPER",
                                      "CSR_PAPERSIZEtoPAPETYPE", "CSR_PAPERSIZEtoOUTBIN",
                                      "CSR_PAPERSIZEtoSTAPLEPOSITION", "CSR_PAPERSIZEtoPUNCHPOSITION",
                                      "CSR_FOLDINGtoPAPERSIZE", "CSR_PAPERSIZEtoDISPLAYOVERSIZE",
                                      "CSR_STAPLE_MIXSIZEtoPAPERSIZE", "CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX",
                                      "CSR_PAGECOMPOSETYPEtoMIXSIZEPRINT", "CSR_MIXSIZEPRINTtoOUTPAPER",
                                      "CSR_MIXSIZEPRINTtoNUPNUMBER", "CSR_FOLDINGtoMIXSIZEPRINT",
                                      "CSR_NUPtoPAGECOMPOSETYPE", "CSR_PAGECOMPOSETYPEtoSTAMP",
                                      "CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", "CSR_DUPLEXtoPAGECOMPOSETYPE",
                                      "CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", "CSR_FINISHING_FOLDtoPAGECOMPOSETYPE",
                                      "CSR_DUPLEXtoPAPERTYPE", "CSR_BOOKLETtoCOVERSHEET",
                                      "CSR_BOOKLETNUMtoMAXBOKLET", "CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD",
                                      "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY",
                                      "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY",
                                      "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", "CSR_FOLDINGtoPAPERTYPE",
                                      "CSR_FOLDINGtoAPSPAPERTYPE", "CSR_COVERBINtoFOLDING",
                                      "CSR_FINISHING_FOLDtoCOVERSHEET", "CSR_PAGECOMPOSETYPEtoMARGINSIDE",
                                      "CSR_MARGINSIDEtoNUP_ORIENTATION", "CSR_MARGINSIDEtoMIXSIZEPRINT",
                                      "CSR_DUPLEXtoSTAPLEPOSITION",
                                      "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION",
                                      "CSR_MARGINSIDEtoSTAPLEPOSITION", "CSR_MARGINSIDEtoPUNCHPOSITION",
                                      "CSR_MARGINSIDEtoPRINTPOSITION", "CSR_MARGINSIDEtoPAGECOMPOSETYPE",
                                      "CSR_COLLATEtoSEPARATORSHEET", "CSR_FOLDINGtoSEPARATORSHEET",
                                      "CSR_OHPINSERTSHEETtoSEPARATORSHEET",
                                      "CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION", "CSR_OUTBINtoSTAPLEPOSITION",
                                      "CSR_FOLDINGtoINPUTBIN", "CSR_FOLDINGtoOUTBIN", "CSR_FOLDINGtoSTAPLE",
                                      "CSR_FOLDINGtoPUNCH", "CSR_FOLDINGtoCOVER", "CSR_PUNCHtoPAPERTYPE",
                                      "CSR_PUNCHtoAPSPAPERTYPE", "CSR_COVERBINtoPUNCHPOSITION",
                                      "CSR_OUTBINtoPUNCHPOSITION", "CSR_FOLDINGtoCOLLATE",
                                      "CSR_FINISHERtoMIXSTAPLE", "CSR_STAPLEto3PUNCH",
                                      "CSR_INPUTBINtoSTAPLEPOSITION", "CSR_FRONTCOVERTRAYtoSTAPLEPOSITION",
                                      "CSR_BACKCOVERTRAYtoSTAPLEPOSITION", "CSR_INSERTSHEETTRAYtoSTAPLEPOSITION",
                                      "CSR_OUTBINtoPAPERTYPE", "CSR_OUTBINtoPAPERTYPEAPS",
                                      "CSR_COVERBINtoPAPERTYPE", "CSR_STAPLEPOSITIONtoPUNCHPOSITION",
                                      "CSR_PAPERTYPEtoOHPINSERTSHEET", "CSR_OHPINSERTSHEETBINtoPAPERTYPE",
                                      "CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN",
                                      "CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", "CSR_INSERTSHEETtoOHPINSERTSHEETBIN",
                                      "CSR_DUPLEXtoOHPINSERTSHEET", "CSR_OUTPUTSELECTIONtoOHPINSERTSHEET",
                                      "CSR_STAPLEPOSITIONtoOHPINSERTSHEET", "CSR_PUNCHPOSITIONtoOHPINSERTSHEET",
                                      "CSR_FOLDINGtoOHPINSERTSHEET", "CSR_FINISHING_FOLDtoOHPINSERTSHEET",
                                      "CSR_BOOKLETtoFRONTCOVERSHEET", "CSR_INSERTSHEETtoINSERTSHEETPOS",
                                      "CSR_PAGECOMPOSEtoCOVERSHEET", "CSR_PAGECOMPOSEtoFOLDING",
                                      "CSR_OFFSETUNITTtoCOLLATE", "CSR_OFFSETUNITTtoNUP",
                                      "CSR_OFFSETUNITTtoPAGECOMPOSE", "CSR_OFFSETUNITtoCOVER",
                                      "CSR_PAGESAVEtoOFFSETUNIT", "CSR_PRINTMODEtoRESOLUTION",
                                      "CSR_BARCODEMODEtoRESOLUTION", "CSR_DUALCOLORtoBARCODE",
                                      "CSR_COLORMODEtoICMMODE", "CSR_RESOLUTIONtoPAPERSIZE",
                                      "CSR_UNIVERSALEMPHASISPRINTtoUSUZIMI", "CSR_UNIVERSALEMPHASISPRINTtoSTAMP",
                                      "CSR_UNIVERSALEMPHASISPRINTtoHEADERFOOTER", "CSR_INPUTBINtoPUNCHPOSITION",
                                      "CSR_FRONTCOVERTRAYtoPUNCHPOSITION", "CSR_BACKCOVERTRAYtoPUNCHPOSITION",
                                      "CSR_INSERTSHEETTRAYtoPUNCHPOSITION", "CSR_CREATEFORM_FORMOVERLAY",
                                      "CSR_NUPtoFORM", "CSR_PAGECOMPOSETYPEtoFORM", "CSR_PRINTTYPEtoCOLLATE",
                                      "CSR_PRINTTYPEtoBOXNUMBER", "CSR_PRINTTYPEtoDOCUMENTNAME",
                                      "CSR_PRINTTYPEtoUSERNAME", "CSR_BARCODEMODEtoSHINTENBOX",
                                      "CSR_FORMDIRECTORY_REGFORMNAME",
                                      "CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT",
                                      "CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH", "CSR_Z_FOLDINGtoPAPERTYPE",
                                      "CSR_Z_FOLDINGtoAPSPAPERTYPE", "CSR_COVERBINtoZ_FOLDING",
                                      "CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", "CSR_DIRECTION_OF_ZFOLDINGtoPUNCH",
                                      "CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE",
                                      "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE",
                                      "CSR_FINISHING_FOLDtoZ_FOLDING", "CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE",
                                      "CSR_Z_FOLDtoOHPINSERTSHEET", "CSR_FOLDINGtoZ_FOLDING",
                                      "CSR_BARCODEMODEtoTONERSAVE"}));
  // The device converters are held in a list separate from the converters above, so the 186
  // counted there does not cover these names. Their order is compared too.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_PaperSizeGroup", "DEVAC_8K16K", "DEVAC_LongPaperSupport",
                                      "DEVAC_OptionHCFSelect", "DEVAC_RestrictColorMode", "DEVAC_EXIT2TRAY",
                                      "DEVAC_PunchHoleStatusToPunchHole", "DEVAC_BookletTray",
                                      "DEVAC_FoldedPaperTray", "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_Finisher",
                                      "DEVAC_FinisherA", "DEVAC_SIDETRAY"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_EXIT2toFINISHER",
                                      "DEVCSR_FINISHERtoPUNCHHOLE", "DEVCSR_JobOwnerName",
                                      "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS"}));
  h->object->CreateIgnoreIDTable();  // built again, still the one table
  // The accepted setting comes before the two Working checks, so they look at the state after a
  // setting has gone through and not at the freshly opened one.
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:2"), 1);
  EXPECT_EQ(Working(19), -1);  // left out by the ignore-ID table
  // The counterpart to item 19: an item that is not left out still gives its value, so the -1
  // above cannot come from every item being left out.
  EXPECT_EQ(Working(7), 1);
}

// Starts from items moved away from their defaults, sends the empty SetDefault word and expects
// them all back. Item 266 is the one result that varies, because the bin depends on the finisher
// in item 807 and, without a finisher, on item 798.
TEST_F(KetrovConverters, Defaults) {
  // Starting values chosen to differ from the expected defaults, so an item the reset forgets
  // shows up. Item 8 starts at 12 and must return to 9, and item 341 starts at 3 and must return
  // to 0.
  const std::vector<Item> changed = {{8, 12},   {262, 9},   {265, 1},   {266, 15},  {293, 1},   {4102, 9},
                                     {271, 776}, {326, 259}, {344, 771}, {331, 1},   {444, 2},   {4097, 4},
                                     {4112, 1}, {341, 3},   {320, 2},   {404, 1},   {336, 1},   {388, 1}};
  // Works on a copy of the changed items, so the options one row adds do not leak into the next
  // row.
  auto with = [&](std::vector<Item> extra) {
    std::vector<Item> all = changed;
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
  };
  // A default is not always zero: 262 goes back to 267, 265 to 7 and 271 to 264. Item 266 is
  // missing here on purpose and is added for each row by the helper below.
  const std::vector<Item> defaults = {{8, 9},   {262, 267}, {265, 7},  {293, 2},  {4102, 48}, {271, 264},
                                      {326, 0}, {344, 0},   {331, 0},  {444, 0},  {4097, 0},  {4112, 0},
                                      {341, 0}, {320, 0},   {404, 0},  {336, 0},  {388, 0}};
  // Adds the one expected value that depends on the options, so a row has to name only its bin.
  auto bin = [&](LONG outputBin) {
    std::vector<Item> all = defaults;
    all.push_back({266, outputBin});
    return all;
  };
  // A row holds the setting, the starting items, the expected answer and the items expected
  // afterwards. Finisher value 10 gives bin 12, while 16, 7 and an absent item 807 give 24. With
  // 807 at 0 the bin is 26 if 798 is 1, and otherwise 1. The last two rows are refusals: a word
  // that is not empty, or a missing target such as 341, leaves item 8 at its starting 12, so a
  // reset is not half done.
  RunSettings({
      {"SetDefault:", with({{807, 10}}), 1, bin(12)},
      {"SetDefault:", with({{807, 16}}), 1, bin(24)},
      {"SetDefault:", with({{807, 7}}), 1, bin(24)},
      {"SetDefault:", with({{807, 0}, {798, 1}}), 1, bin(26)},
      {"SetDefault:", with({{807, 0}}), 1, bin(1)},
      {"SetDefault:", with({{807, kAbsent}}), 1, bin(24)},
      {"SetDefault:Yes", {{8, 12}}, 0, {{8, 12}}},
      {"SetDefault:", {{8, 12}, {341, kAbsent}}, 0, {{8, 12}}},
  });
}

// Covers sizes, trays and paper types whose acceptance or stored value depends on the installed
// options. Many words appear twice, once with the option that allows them and once without it, so
// both sides of a condition are held.
TEST_F(KetrovConverters, PaperSizesAndTrays) {
  // Words match without regard to case: "a4" and "A4" both give 9 in item 8. Item 327 gets its own
  // number, 8 for A4 and 13 for B4, where item 8 gets 12. When 498 is 1, item 437 drops to 0 even
  // for the refused "Letterish". Item 804 decides which sizes exist, and the long sizes also need
  // 9502. An absent 806 lets 16KAIW through just as 1 does. Tray4 stores 262 when 805 is 1 and 257
  // otherwise.
  RunSettings(
      {
          {"PaperSize:a4", {{327, 0}, {437, 2}}, 1, {{8, 9}, {327, 8}, {437, 2}}},
          {"PaperSize:A4", {{498, 1}, {437, 2}}, 1, {{8, 9}, {437, 0}}},
          {"PaperSize:Letterish", {{498, 1}, {437, 2}}, 0, {{8, 9}, {437, 0}}},
          {"PaperSize:Hagaki", {{804, 2}}, 0, {{8, 9}}},
          {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
          {"PaperSize:B4", {{804, 0}}, 0},
          {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
          {"PaperSize:Long", {{804, 1}, {9502, 1}}, 1, {{8, 427}}},
          {"PaperSize:Long", {{804, 1}}, 0},
          {"PaperSize:LongB", {{804, 2}, {9502, 1}, {498, 1}, {437, 3}}, 1, {{8, 429}, {437, 0}}},
          {"PaperSize:16KAI", {{804, 2}}, 1, {{8, 258}, {327, 257}}},
          {"PaperSize:16KAIW", {{804, 2}}, 0},
          {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}, {327, 282}}},
          {"PaperSize:16KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 283}}},
          {"PaperSize:8X10", {{804, 1}}, 0},
          {"PaperSize:8X10", {{804, 3}}, 1, {{8, 259}}},
          {"PaperSize:COM10", {{804, 1}}, 0},
          {"PaperSize:User20", {}, 1, {{8, 301}}},
          {"OutPaper:12X18", {{807, 10}}, 0, {{262, 267}}},
          {"OutPaper:12X18", {{807, 10}, {780, 1}}, 1, {{262, 260}}},
          {"OutPaper:SRA3", {}, 1, {{262, 261}}},
          {"OutPaper:LongA", {{804, 2}, {807, 0}, {9502, 1}}, 1, {{262, 428}}},
          {"OutPaper:LongA", {{804, 2}, {9502, 1}}, 0},
          {"OutPaper:A1", {}, 0},
          {"OutPaper:User1", {}, 0},
          {"PaperSource:Tray4", {{805, 1}}, 1, {{265, 262}}},
          {"PaperSource:Tray4", {}, 1, {{265, 257}}},
          {"PaperSource:Tray6", {}, 0},
          {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
          {"OHPInsertSheetBin:Tray3", {{805, 1}}, 1, {{389, 261}}},
          {"FaceCoverTray:Tray3", {}, 1, {{407, 2}}},
          {"FaceCoverTray:Auto", {}, 0},
          {"SeparatorSheet:Off", {{4116, 3}}, 1, {{4116, 0}}},
          {"ReverceCoverTray:Off", {}, 0},
          {"InsertSheetTray:Tray6", {{810, 1}}, 1, {{409, 11}}},
          {"PaperType:Normal", {{388, 9}}, 1, {{388, 0}}},
          {"PaperType:SuperThick3", {{807, 10}}, 0},
          {"PaperType:SuperThick3Reverce", {{807, 10}, {780, 1}}, 1, {{388, 85}}},
          {"PaperType:SuperThick3", {}, 1, {{388, 84}}},
          {"PaperTypeForAPS:Envelope", {}, 0},
          {"PaperTypeForAPS:Envelope", {{810, 1}}, 1, {{4102, 26}}},
          {"PaperTypeForAPS:SuperThickReverceS", {}, 1, {{4102, 81}}},
          {"PaperColorAPS:Clear", {}, 1, {{4115, 18}}},
          {"PosterDivision:1X2", {}, 1, {{296, 258}}},
      },
      kWorkingOnly);
}

// Covers the two settings that end in the same item 266: OutBin names a bin directly, while
// OutputSelection can leave the choice to the finisher and the finishing settings.
TEST_F(KetrovConverters, OutputBinsAndSelection) {
  // For "NotSpecified" the finishing settings come before the plain finisher choice. Punch value
  // 257 in item 344 gives bin 23, but adding staple value 259 in item 326 turns that into 12.
  // Folding value 2 in item 4097 gives 20 and value 6 gives 23. With finisher 7 the bin is 24, yet
  // folding value 4 moves it to 12. The center tray has two rules: OutBin:CenterUpperTray needs
  // only item 798, while OutputSelection:CenterTray also needs 807 at 0, and both store 25 and 13.
  RunSettings(
      {
          {"OutBin:MainTray", {{807, 10}}, 1, {{266, 12}}},
          {"OutBin:MainTray", {{807, 7}}, 1, {{266, 24}}},
          {"OutBin:MainTray", {{807, 16}}, 1, {{266, 24}}},
          {"OutBin:MainTray", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
          {"OutBin:MainTray", {{807, 0}}, 1, {{266, 1}}},
          {"OutBin:SideJun", {}, 0},
          {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
          {"OutBin:Finisher", {{807, 10}}, 0},
          {"OutBin:Finisher", {}, 1, {{266, 12}}},
          {"OutBin:BookletTray", {}, 0},
          {"OutBin:BookletTray", {{794, 1}}, 1, {{266, 21}}},
          {"OutBin:OutputTray", {{807, 7}}, 0},
          {"OutBin:CenterUpperTray", {{798, 1}}, 1, {{266, 25}, {444, 13}}},
          {"OutputSelection:NotSpecified", {{444, 2}, {794, 1}, {4112, 2}}, 1, {{444, 0}, {266, 21}}},
          {"OutputSelection:NotSpecified", {{344, 257}}, 1, {{266, 23}}},
          {"OutputSelection:NotSpecified", {{326, 259}, {344, 257}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", {{4097, 2}}, 1, {{266, 20}}},
          {"OutputSelection:NotSpecified", {{4097, 6}}, 1, {{266, 23}}},
          {"OutputSelection:NotSpecified", {}, 1, {{266, 24}}},
          {"OutputSelection:NotSpecified", {{807, 7}}, 1, {{266, 24}}},
          {"OutputSelection:NotSpecified", {{807, 7}, {4097, 4}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 10}}, 1, {{266, 12}}},
          {"OutputSelection:NotSpecified", {{807, 0}, {798, 1}}, 1, {{266, 26}}},
          {"OutputSelection:NotSpecified", {{807, 0}}, 1, {{266, 1}}},
          {"OutputSelection:CenterTray", {{798, 1}}, 0},
          {"OutputSelection:CenterTray", {{798, 1}, {807, 0}}, 1, {{444, 13}, {266, 25}}},
          {"OutputSelection:HighCapacityStacker", {}, 1, {{444, 1}, {266, 12}}},
          {"OutputSelection:FaceUpTray", {}, 0},
          {"OffsetCatch:Units", {{331, 1}}, 1, {{331, 0}, {4121, 2}}},
      },
      kWorkingOnly);
}

// Covers words that change several items at once, because choosing one mode switches off others
// that cannot go with it.
TEST_F(KetrovConverters, PrintTypeColourQualityAndResolution) {
  // SintenBox clears 336, 404, 321, 267 and 968, while SamplePrint keeps 404. Res:1200 stores
  // 78644400 in item 14, which is 1200 * 65536 + 1200, and Res:Auto stores 39322200, which is 600
  // * 65536 + 600. DualColor is refused when 9490 is 0 or when 8240 holds 6. With 1106 at 1, Auto
  // is refused but BlackAndWhite still passes. HighMinute raises 20 and 21 from 300 to 600, while
  // HighQuality leaves 20 at 300.
  RunSettings({
      {"PrintType:SintenBox", {{404, 1}, {321, 1}, {968, 1}, {267, 3}, {18, 1}, {335, 1}}, 1,
       {{334, 3}, {336, 0}, {404, 0}, {321, 0}, {267, 0}, {968, 0}, {440, 1}}},
      {"PrintType:CreateForm", {}, 1, {{334, 0}, {336, 1}}},
      {"PrintType:SamplePrint,Copies:2", {{404, 1}, {18, 1}}, 1, {{334, 2}, {404, 1}}},
      {"PrintType:Fax", {}, 0},
      {"SintenBoxNumber:201", {}, 0},
      {"SintenBoxNumber:0", {}, 0},
      {"BarcodeMode:Yes", {{443, 3}, {291, 3}, {14, 0}}, 1, {{968, 1}, {14, 39322200}, {443, 0}, {291, 0}}},
      {"BarcodeMode:No", {{968, 1}, {443, 3}}, 1, {{968, 0}, {443, 3}}},
      {"ColorMode:DualColor", {{8240, 3}}, 1, {{270, 7}, {968, 0}}},
      {"ColorMode:DualColor", {{8240, 3}, {9490, 0}}, 0},
      {"ColorMode:DualColor", {{8240, 6}}, 0},
      {"ColorMode:Auto", {{270, 1}, {9490, 0}}, 1, {{270, 0}}},
      {"ColorMode:Auto", {{1106, 1}}, 0},
      {"ColorMode:BlackAndWhite", {{1106, 1}}, 1, {{270, 1}}},
      {"PrintMode:HighQuality", {{443, 3}, {20, 300}}, 1, {{271, 776}, {350, 400}, {20, 300}}},
      {"PrintMode:HighMinute", {{20, 300}, {21, 300}}, 1, {{271, 257}, {350, 300}, {20, 600}, {21, 600}}},
      {"GuaranteePrintDocProp:Yes", {{350, kAbsent}}, 0},
      {"GuaranteePrintDocProp:Yes", {}, 1, {{440, 1}}},
      {"Res:1200", {{271, 257}}, 1, {{14, 78644400}, {20, 1200}, {443, 4}}},
      {"Res:0600", {}, 0},
      {"Res:Auto", {{443, 3}, {14, 0}}, 1, {{14, 39322200}, {443, 0}}},
      {"GraphicDisposal:Yes", {}, 0},
      {"QualityType:Draw", {}, 1, {{390, 3}}},
      {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
      {"TT-Bitmap:YES", {}, 1, {{500, 1}}},
      {"NIERange:Yes", {}, 1, {{554, 1}}},
      {"DashedLineCycle:3", {}, 1, {{4114, 12}}},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
  });
  // The mailbox number is written as its text.
  for (const char* text : {"007", "12ab", "200"}) {
    // Puts the items back before each text, so a number stored by the previous round cannot
    // satisfy the comparison of the next.
    StartItems();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, (std::string("SintenBoxNumber:") + text).c_str()), 1) << text;
    char stored[16] = {};
    // Reads item 435 back as characters. "007" has to keep its zeros and "12ab" its letters,
    // although only the leading number decides whether the text is accepted. The buffer starts
    // zeroed and is larger than the longest text used here.
    h->object->GetData(stored, sizeof stored, 435);
    EXPECT_STREQ(stored, text);
  }
}

// Covers the finishing words, whose stored value depends on the page orientation in item 7 and the
// pages per sheet in item 295 as well as on the word itself.
TEST_F(KetrovConverters, StaplingPunchingAndFolding) {
  // UpperLeft stores 259 in item 326 for orientation 1 and 515 for orientation 2. A sheet of 2 or
  // 8 pages swaps the two: orientation 2 with 295 at 2 gives 259 again, while 4 pages swap
  // nothing. A PORT or LAND ending writes item 7 first and counts instead of the old orientation,
  // so UpperLeftPORT with 8 pages gives 515 and leaves 7 at 1. None is accepted even where the
  // device rules out stapling or punching. FoldingNone clears the staple only when the folding was
  // 5, not when it was 4.
  RunSettings(
      {
          {"Staple:UpperLeft", {}, 1, {{326, 259}, {342, 0}, {7, 1}}},
          {"Staple:UpperLeft", {{7, 2}}, 1, {{326, 515}}},
          {"Staple:UpperLeft", {{7, 2}, {295, 4}}, 1, {{326, 515}}},
          {"Staple:UpperLeft", {{7, 2}, {295, 2}}, 1, {{326, 259}}},
          {"Staple:UpperLeftLAND", {}, 1, {{326, 515}, {342, 0}, {7, 2}}},
          {"Staple:UpperLeftPORT", {{7, 2}, {295, 8}}, 1, {{326, 515}, {7, 1}}},
          {"Staple:RightDoublePORT", {{7, 2}}, 1, {{326, 1028}, {7, 1}}},
          {"Staple:TopLeft", {}, 1, {{326, 774}}},
          {"Staple:BottomLeftLAND", {}, 0},
          {"Staple:UpperLeft", {{807, 0}}, 0},
          {"Staple:None", {{807, 0}, {326, 259}, {342, 1}}, 1, {{326, 0}, {342, 0}}},
          {"Staple:MixSize", {{807, 10}}, 1, {{326, 1542}, {342, 1}}},
          {"Staple:LeftDouble", {{807, 10}}, 0},
          {"Staple:MixSize2", {{807, 10}}, 0},
          {"Staple:MixSize2", {}, 1, {{326, 1799}, {342, 1}}},
          {"Staple:UpperLeft", {{4097, kAbsent}}, 0},
          {"Punch:Left", {{807, 7}}, 1, {{344, 771}, {343, 0}}},
          {"Punch:Left", {{807, 7}, {7, 2}}, 1, {{344, 514}}},
          {"Punch:UpperLAND", {}, 1, {{344, 771}, {7, 2}}},
          {"Punch:MixSize", {{1058, kAbsent}}, 1, {{344, 1542}, {343, 1}}},
          {"Punch:Left", {{807, 10}}, 0},
          {"Punch:Left", {{1058, 0}}, 0},
          {"Punch:None", {{807, 10}, {344, 771}}, 1, {{344, 0}}},
          {"NumOfPunchHoles:PunchHole4", {{1058, 4}}, 0},
          {"NumOfPunchHoles:PunchHole4", {}, 1, {{445, 1}}},
          {"NumOfPunchHoles:PunchHole3", {{1058, 4}}, 1, {{445, 2}}},
          {"NumOfPunchHoles:PunchHole2", {{1058, 0}}, 0},
          {"UseSaddleStapler:No", {{4112, 2}, {4097, 5}}, 1, {{4112, 0}, {4097, 0}}},
          {"UseSaddleStapler:No", {{4097, 4}}, 1, {{4112, 0}, {4097, 4}}},
          {"UseSaddleStapler:Yes", {}, 0},
          {"UseSaddleStapler:Fold", {{794, 1}}, 1, {{4112, 1}, {4097, 5}}},
          {"Folding:FoldingNone", {{4097, 5}, {326, 259}}, 1, {{4097, 0}, {326, 0}}},
          {"Folding:FoldingNone", {{4097, 4}, {326, 259}}, 1, {{4097, 0}, {326, 259}}},
          {"Folding:Folding3Inside", {}, 0},
          {"Folding:Folding3Inside", {{793, 1}}, 1, {{4097, 3}, {4112, 0}}},
          {"Folding:FoldingSaddleStich", {{794, 1}}, 1, {{4097, 5}, {4112, 2}}},
          {"EnableZFolding:Yes", {}, 0},
          {"EnableZFolding:Yes", {{793, 1}}, 1, {{497, 1}}},
          {"DirectionOfZFolding:Right", {}, 1, {{4098, 1}}},
      },
      kWorkingOnly);
}

// Covers the cover words and, above all, the insert page list, which is kept in the twenty items
// 415 to 434 with 0 marking a free place.
TEST_F(KetrovConverters, CoversAndInserts) {
  // A page goes into the first free place: with 5 and 9 stored, page 12 lands in 417, and with a
  // gap at 416 it lands there. The list is neither sorted nor freed of duplicates, so a second 5
  // is stored in 416. Pages 1 and 10000 are refused. An empty value clears the list from 415
  // through 434, and a missing item 434 makes the setting fail although earlier places are free.
  RunSettings({
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
      {"InsertSheetCover:Yes", {{415, 3}}, 1, {{406, 1}}},
      {"InsertPaperPos:12", {{415, 5}, {416, 9}}, 1, {{415, 5}, {416, 9}, {417, 12}}},
      // A list with a gap takes the page into the gap.
      {"InsertPaperPos:12", {{415, 5}, {417, 9}}, 1, {{415, 5}, {416, 12}, {417, 9}, {418, 0}}},
      {"InsertPaperPos:5", {{415, 5}}, 1, {{415, 5}, {416, 5}}},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:", {{415, 3}, {434, 4}}, 1, {{415, 0}, {434, 0}}},
      {"InsertPaperPos:7", {{434, kAbsent}}, 0},
      {"OHPInsertSheet:Yes", {{4102, 3}}, 1, {{481, 1}}},
      {"OHPInsertSeetType:CopySeet", {}, 1, {{441, 1}}},
  });
  // Fills every place with a value other than zero, using the id itself as the page. Page 30 is
  // within range and not in the list, so the refusal below can only come from there being no free
  // place. The items are set before Open().
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, static_cast<LONG>(id));
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "InsertPaperPos:30"), 0);  // a full list
}

// Covers the counted values, the N-up words and the remaining plain choices, with rows placed
// right at the edges of the accepted ranges.
TEST_F(KetrovConverters, CopiesLayoutAndColour) {
  // Numbers are read from the front, so " 12ab" counts as 12. Copies takes 9999 but not 0, -3 or
  // 10000, and SpecifyPages stops at 65000. An N-up word packs three items: "4up-gyakutate-land"
  // stores 4 in 295, 6 in 264 and 2 in 7. 1Up resets the order to 0 and takes no PORT ending.
  // EnableMixsizePrint:No leaves 437 alone unless 8232 is 1, while Yes clears it either way. The
  // stored value does not always follow the word: PreviewByDevice:no stores 1.
  RunSettings({
      {"Copies:9999", {}, 1, {{12, 9999}}},
      {"Copies: 12ab", {}, 1, {{12, 12}}},
      {"Copies:10000", {}, 0},
      {"Copies:0", {}, 0},
      {"Copies:-3", {}, 0},
      {"SpecifyPages:65000", {}, 1, {{4124, 65000}}},
      {"SpecifyPages:65001", {}, 0},
      {"SpecifyUnits:1", {}, 0},
      {"SpecifyUnits:9999", {}, 1, {{4122, 9999}}},
      {"SpecifyOffsetUnit:2", {}, 0},
      {"SpecifyScreen:Rop", {}, 1, {{4123, 1}}},
      {"Nup:4up-gyakutate-land", {}, 1, {{295, 4}, {264, 6}, {7, 2}}},
      {"Nup:9Up-JunTATE-LAND", {}, 1, {{295, 9}, {264, 4}, {7, 2}}},
      {"FitToOutPaper:2Up-Jun", {}, 1, {{295, 2}, {264, 1}, {7, 1}}},
      {"Nup:32Up-GyakuYOKO-PORT", {{7, 2}}, 1, {{295, 32}, {264, 5}, {7, 1}}},
      {"Nup:1Up", {{295, 4}, {264, 3}}, 1, {{295, 1}, {264, 0}}},
      {"Nup:1Up-PORT", {}, 0},
      {"Nup:2Up-JunYOKO", {}, 0},
      {"Nup:3Up", {}, 0},
      {"Collate:Yes", {}, 1, {{18, 1}}},
      {"DepartmentSort:Yes", {}, 1, {{18, 1}}},
      {"AdjustQuality:ICM", {}, 1, {{293, 3}, {8201, 1}}},
      {"AdjustQuality:ICM", {{1106, 1}}, 0},
      {"AdjustQuality:Offer", {{1106, 1}, {270, 1}, {8201, 1}}, 1, {{293, 2}, {8201, 0}}},
      {"TonerSave:Yes", {}, 1, {{488, 1}, {8197, 2}}},
      {"FormMake:OverlayPrint", {}, 1, {{339, 1}}},
      {"PaperMargin:Yes", {}, 1, {{387, 1}}},
      {"EnableMixsizePrint:No", {{498, 1}, {437, 2}}, 1, {{498, 0}, {437, 2}}},
      {"EnableMixsizePrint:No", {{498, 1}, {437, 2}, {8232, 1}}, 1, {{498, 0}, {437, 0}}},
      {"EnableMixsizePrint:Yes", {{437, 2}}, 1, {{498, 1}, {437, 0}}},
      {"AlignMixPageOrientation:No", {{437, 2}, {8233, 1}}, 1, {{8232, 1}, {8233, 0}, {437, 0}}},
      {"AlignMixPageOrientation:Yes", {{8232, 1}, {8233, 1}}, 1, {{8232, 0}, {8233, 1}}},
      {"BindEdge:Pattern2", {}, 1, {{8233, 1}}},
      {"ColorUDPrint:UnderLine", {}, 1, {{8198, 3}}},
      {"AdjustSharpness:High", {}, 1, {{553, 3}}},
      {"DualColorHue:Magenta", {}, 1, {{8240, 4}}},
      {"DualColorMode:Saturation", {}, 1, {{8241, 1}}},
      {"PseudoAlphablend:Type4", {}, 1, {{8242, 3}}},
      {"PreviewByDevice:no", {}, 1, {{8277, 1}}},
      {"DisplayWarning:Yes", {}, 1, {{8196, 1}}},
      {"Orientation:Land", {}, 1, {{7, 2}}},  // common, kept
  });
}

// Covers independent scaling, which excludes the other layout settings, and the range of its two
// factors.
TEST_F(KetrovConverters, Scaling) {
  // Turning it on resets 449, 451, 321 and 264 to 0 and the pages per sheet in 295 to 1, while
  // turning it off changes only 8229 and leaves 449 at 1. If item 7 is absent, Yes is refused.
  // Both ends of the range count as valid: 2500 and 40000 pass, 2499 and 40001 do not.
  RunSettings({
      {"IndependentScaling:Yes", {{449, 1}, {295, 4}, {264, 3}, {451, 1}, {321, 1}}, 1,
       {{8229, 1}, {449, 0}, {295, 1}, {264, 0}, {451, 0}, {321, 0}, {7, 1}}},
      {"IndependentScaling:No", {{8229, 1}, {449, 1}}, 1, {{8229, 0}, {449, 1}}},
      {"IndependentScaling:Yes", {{7, kAbsent}}, 0},
      {"ScaleVertical:2499", {}, 0},
      {"ScaleVertical:2500", {}, 1, {{8230, 2500}}},
      {"ScaleHorizontal:40000", {}, 1, {{8231, 40000}}},
      {"ScaleHorizontal:40001", {}, 0},
      {"ClipCoordinate:Yes", {}, 1, {{8235, 1}}},
  });
}

// The colour-mode converter makes all eight of its device tests (restriction, dual colour, the six hues) before it
// compares the word, whatever the word.
TEST_F(KetrovConverters, ColourModeMakesItsTestsBeforeTheWords) {
  ASSERT_NE(Open(), nullptr);
  // Calls the converter directly and not through a text setting, so the counted reads come from
  // this one converter and not from rules that run around it.
  CAttrConverter* converter = ConverterNamed(*h->object, "AC_SPL_SetColorMode");
  ASSERT_NE(converter, nullptr);
  std::vector<long> hueReads;
  for (const char* word : {"BlackAndWhite", "Auto", "DualColor", "Sepia"}) {
    // Every word gets the same starting items, so a difference in the counts can only come from
    // the word. "Sepia" stands for a word the converter does not know.
    const std::vector<DWORD> reads =
        ReadsOf({{270, 0}, {968, 0}, {1106, 0}, {9490, 1}, {8240, 2}},
                [&](CAttrSet* set) { return converter->Convert(1076, word, set); });
    hueReads.push_back(static_cast<long>(std::count(reads.begin(), reads.end(), 8240)));
  }
  // Without this check, a converter that never read item 8240 would give four equal zeros and pass
  // the comparison below.
  EXPECT_GT(hueReads[0], 0);
  EXPECT_EQ(hueReads, std::vector<long>(4, hueReads[0]));
  Close();
}

// The staple and punch converters make all their finisher and punch-unit tests before they compare the word,
// whatever the word and whatever the finisher: each item is asked as often in every case.
TEST_F(KetrovConverters, StapleAndPunchMakeTheirDeviceTestsBeforeTheWords) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* staple = ConverterNamed(*h->object, "AC_Staple");
  CAttrConverter* punch = ConverterNamed(*h->object, "AC_Punch");
  ASSERT_NE(staple, nullptr);
  ASSERT_NE(punch, nullptr);
  // Counts how often one item was asked, leaving its position aside. The exact order is held by
  // the next test.
  auto count = [](const std::vector<DWORD>& reads, DWORD id) {
    return static_cast<long>(std::count(reads.begin(), reads.end(), id));
  };
  std::vector<long> stapleReads, punchReads;
  // Four finishers and seven words give 28 counts for each converter. The words mix accepted,
  // refused and unknown ones, because a converter that stopped early at some word would show a
  // lower count there.
  for (LONG finisher : {0, 7, 10, 16})
    for (const char* word : {"TopLeft", "UpperLeft", "LeftDouble", "Left", "MixSize", "None", "Sepia"}) {
      stapleReads.push_back(count(ReadsOf({{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {295, 1}, {807, finisher}},
                                          [&](CAttrSet* set) { return staple->Convert(1006, word, set); }),
                                  807));
      const std::vector<DWORD> reads = ReadsOf({{344, 0}, {343, 0}, {7, 1}, {295, 1}, {807, finisher}, {1058, 2}},
                                               [&](CAttrSet* set) { return punch->Convert(1042, word, set); });
      // Packs two counts into one number so that a single comparison covers both. Two reads of 807
      // and one of 1058 give 2 * 100 + 1 = 201. This works as long as item 1058 is read fewer than
      // 100 times.
      punchReads.push_back(count(reads, 807) * 100 + count(reads, 1058));
    }
  EXPECT_GT(stapleReads[0], 0);
  EXPECT_EQ(stapleReads, std::vector<long>(stapleReads.size(), stapleReads[0]));
  // The remainder is the count for item 1058 alone: 201 % 100 is 1. It makes sure the punch unit
  // really was asked, which equal totals alone would not show.
  EXPECT_GT(punchReads[0] % 100, 0);
  EXPECT_EQ(punchReads, std::vector<long>(punchReads.size(), punchReads[0]));
  Close();
}

// The staple and punch converters look their targets up once: an accepted word is written through them, so after
// the lookup and the device tests each target is read only by the write (checked, then set).
TEST_F(KetrovConverters, StapleAndPunchLookTheirTargetsUpOnce) {
  ASSERT_NE(Open(), nullptr);
  // The targets in the order the converters look them up. Item 7 is a target, because a PORT or
  // LAND ending writes it, and it also appears among the tests below, because the orientation
  // influences the stored value.
  const std::vector<DWORD> staple = {326, 342, 7, 4097}, punch = {344, 343, 7};
  // The finisher is asked twice by both converters, and only punching adds the punch unit in 1058.
  // These are ordered lists, so swapping two tests inside a converter fails here even if every
  // answer stays the same.
  const std::vector<DWORD> stapleTests = {295, 7, 807, 807}, punchTests = {295, 7, 807, 807, 1058};
  // Varies only the finisher, so rows with 7, 0 and 10 differ in nothing else.
  const auto stapleItems = [](LONG finisher) {
    return std::vector<Item>{{326, 0}, {342, 0}, {7, 1}, {4097, 0}, {295, 1}, {807, finisher}};
  };
  const std::vector<Item> punchItems = {{344, 0}, {343, 0}, {7, 1}, {295, 1}, {807, 7}, {1058, 2}};
  // LeftDouble with finisher 10 is refused, so its reads end after the tests: 326, 342, 7, 4097,
  // 295, 7, 807, 807. None is accepted without a finisher but still goes through the same tests
  // first.
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "UpperLeft", stapleItems(7), 1, Written(Then(staple, stapleTests), staple)},
      {"AC_Staple", 1006, "LeftDoubleLAND", stapleItems(7), 1, Written(Then(staple, stapleTests), staple)},
      {"AC_Staple", 1006, "None", stapleItems(0), 1, Written(Then(staple, stapleTests), staple)},
      {"AC_Staple", 1006, "LeftDouble", stapleItems(10), 0, Then(staple, stapleTests)},
      {"AC_Punch", 1042, "Left", punchItems, 1, Written(Then(punch, punchTests), punch)},
      {"AC_Punch", 1042, "MixSize", punchItems, 1, Written(Then(punch, punchTests), punch)},
      {"AC_Punch", 1042, "None", punchItems, 1, Written(Then(punch, punchTests), punch)},
  });
  Close();
}

// The box number and the colour mode look their targets up once, before anything else, and write an accepted
// word through them; a refused word reads the same up to the write.
TEST_F(KetrovConverters, BoxNumberAndColourModeLookTheirTargetsUpOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> box = {435}, colour = {270, 968};
  // The restriction in 1106 comes first, then 9490, then one read of 8240 for each of the six
  // hues, even when an early hue already matches.
  const std::vector<DWORD> colourTests = {1106, 9490, 8240, 8240, 8240, 8240, 8240, 8240};
  const std::vector<Item> colourItems = {{270, 0}, {968, 1}, {1106, 0}, {9490, 1}, {8240, 3}};
  // Item 435 holds text, so the number starts as "3" and is passed separately from the numeric
  // items.
  const auto boxCase = [&](const char* word, int answer, std::vector<DWORD> reads) {
    return ConverterCallCase{"AC_SintenBoxNumber", 1158, word, {{}, answer, {}, reads, {}, 0, {}, {{435, "3"}}}};
  };
  const auto colourCase = [&](const char* word, int answer, std::vector<DWORD> reads, std::vector<Item> after) {
    return ConverterCallCase{"AC_SPL_SetColorMode", 1076, word, {colourItems, answer, {}, reads, {}, 0, after}};
  };
  // " 200" shows that a leading blank is allowed and that 200 is still in range, while "201" ends
  // after the single lookup. Auto and BlackAndWhite leave 968 at 1, yet the expected write still
  // covers both 270 and 968. Only DualColor turns 968 to 0.
  RunConverterCallReads(*h->object, {}, {
      boxCase("15", 1, Written(box, box)),
      boxCase(" 200", 1, Written(box, box)),
      boxCase("201", 0, box),
      colourCase("Auto", 1, Written(Then(colour, colourTests), colour), {{270, 0}, {968, 1}}),
      colourCase("DualColor", 1, Written(Then(colour, colourTests), colour), {{270, 7}, {968, 0}}),
      colourCase("BlackAndWhite", 1, Written(Then(colour, colourTests), colour), {{270, 1}, {968, 1}}),
      colourCase("Color", 0, Then(colour, colourTests), {{270, 0}, {968, 1}}),
  });
  Close();
}

// The confidential box number looks its target up before it reads the number, also for a number it refuses.
TEST_F(KetrovConverters, ConfidentialBoxNumberLooksItsTargetUpFirst) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* converter = ConverterNamed(*h->object, "AC_SintenBoxNumber");
  ASSERT_NE(converter, nullptr);
  // Zero, a number above 200 and a text without a number are refused for different reasons, yet
  // all three leave exactly one read, and none goes on to the write.
  for (const char* value : {"0", "201", "x"})
    EXPECT_EQ(ReadsOf({{435, 0}}, [&](CAttrSet* set) { return converter->Convert(1158, value, set); }),
              std::vector<DWORD>{435})
        << value;
  Close();
}

// The finishing, cover-tray and punch-hole converters, and the print mode, look their targets up and then ask
// their device tests once, before any word is compared, whatever the word.
TEST_F(KetrovConverters, DeviceTestsComeOnceAfterTheTargets) {
  ASSERT_NE(Open(), nullptr);
  // Shared by the front cover and separator rows. Item 810 is 0, so Tray6 is refused, while Tray3
  // is accepted.
  const std::vector<Item> trays = {{407, 1}, {4116, 0}, {805, 1}, {810, 0}};
  // The accepted Tray3 shows the full pattern: 407 looked up, 810 and 805 asked, then 407 checked
  // and set. UseSaddleStapler reads 4112 once more after its device test, and Folding reads 4097
  // again before asking 794 and 793, since the current folding matters for the result.
  // AC_PrintMode has no device test, so an unknown word stops after its five targets.
  RunConverterReads(*h->object, {
      {"AC_FrontCoverBin", 1138, "Other", trays, 0, {407, 810, 805}},
      {"AC_FrontCoverBin", 1138, "Tray3", trays, 1, {407, 810, 805, 407, 407}},
      {"AC_SeparatorSheet", 1395, "Tray6", trays, 0, {4116, 810, 805}},
      {"AC_UseSaddleStapler", 1165, "Other", {{4112, 0}, {4097, 0}, {794, 1}}, 0, {4112, 4097, 794, 4112}},
      {"AC_Folding", 1172, "Other", {{4097, 5}, {4112, 0}, {326, 0}, {794, 1}, {793, 1}}, 0,
       {4097, 4112, 326, 4097, 794, 793}},
      {"AC_EnableZFolding", 1166, "Other", {{497, 0}, {793, 1}}, 0, {497, 793}},
      {"AC_PaperTypeForAPS", 1182, "Other", {{4102, 0}, {810, 1}}, 0, {4102, 810}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole3", {{445, 0}, {1058, 4}}, 1, {445, 1058, 445, 445}},
      {"AC_NumOfPunchHoles", 1169, "PunchHole4", {{445, 0}, {1058, 4}}, 0, {445, 1058}},
      {"AC_PrintMode", 1078, "Other", {{271, 0}, {350, 0}, {20, 0}, {21, 0}, {443, 0}}, 0, {271, 350, 20, 21, 443}},
  });
  Close();
}

// "NotSpecified" gathers its targets (444, 266) before it reads the finisher and the finishing settings that
// choose the bin; a set without a target reads no option.
TEST_F(KetrovConverters, UnspecifiedOutputGathersTheTargetsFirst) {
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* c = ConverterNamed(*h->object, "AC_OutputSelection");
  ASSERT_NE(c, nullptr);
  const auto convert = [c](CAttrSet* set) { return c->Convert(1168, "NotSpecified", set); };
  // The finisher is read three times before the booklet tray in 794 and the staple in 326 are
  // asked. The closing 444, 266, 444, 266 means that both targets are checked before either is
  // set.
  ExpectCallReads("NotSpecified", convert, {},
                  {{{444, 1}, {266, 1}, {807, 16}, {794, 0}, {326, 5}}, 1, {},
                   {{444, 266, 807, 807, 807, 794, 326, 444, 266, 444, 266}}});
  // Item 266 is left out of the set. The lookup ends after 444 with a refusal, and 807, 794 and
  // 326 stay unread although they are present.
  ExpectCallReads("NotSpecified without a bin", convert, {}, {{{444, 1}, {807, 16}, {794, 0}, {326, 5}}, 0, {}, {{444}}});
  Close();
}

// The N-up words look their three targets up before the word, a refused word too.
TEST_F(KetrovConverters, NupWordsLookTheirTargetsUpFirst) {
  ASSERT_NE(Open(), nullptr);
  // Both converters share one layout, the pages per sheet, the page order and the orientation, so
  // their lookups have to agree.
  ExpectRefusedWordReads(*h->object, {
      {"AC_FitToOutPaper", 1003, {295, 264, 7}},
      {"AC_Nup", 1053, {295, 264, 7}},
  });
  Close();
}

// The quality adjustment and the mixed-size print test the colour restriction and the page alignment after
// their targets and before any word, also for a word that needs no test or is refused.
TEST_F(KetrovConverters, QualityAndMixedSizeTestBeforeTheWords) {
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_AdjustQuality", 1079, {293, 8201, 1106}},
      {"AC_EnableMixsizePrint", 1167, {498, 437, 8232}},
  });
  // Offer is allowed even under the colour restriction, and Yes clears 437 whatever 8232 says, yet
  // 1106 and 8232 are each read once. After that both targets are checked, then both are set.
  RunConverterReads(*h->object, {
      {"AC_AdjustQuality", 1079, "Offer", {{293, 0}, {8201, 0}, {1106, 0}}, 1, {293, 8201, 1106, 293, 8201, 293, 8201}},
      {"AC_EnableMixsizePrint", 1167, "Yes", {{498, 0}, {437, 0}, {8232, 0}}, 1,
       {498, 437, 8232, 498, 437, 498, 437}},
  });
  Close();
}

// The output paper, the output bin and the paper type look their targets up and ask a condition only at a word
// that has one; the paper size reads the mixed sizes after its targets; the defaults look their targets up and ask
// the finisher and the inner tray only once the empty value matched, as far as they decide the bin.
TEST_F(KetrovConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  // The 26 items the reset writes, in lookup order. The order is part of the expectation, so a new
  // default has to be inserted here at the place where the converter looks it up.
  const std::vector<DWORD> resetTargets = {8,   262, 265, 320, 326, 481,  267, 325, 321, 404, 405, 406, 336,
                                           339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097, 271, 4112};
  // A refused SetDefault word reads no option at all, neither 807 nor 798. Both paper size
  // converters read the same four items, with 498 last because it is a condition and not something
  // they write.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, resetTargets},
      {"AC_OutPaperSize", 1002, {262}},
      {"AC_OutBin", 1001, {266, 444}},
      {"AC_PaperType", 1074, {388}},
      {"AC_PaperSize", 1041, {8, 327, 437, 498}},
      {"AC_PaperSize2", 1041, {8, 327, 437, 498}},
  });
  // The reads of the empty value: the targets, the finisher (and the inner tray without one), then the write.
  auto resetReads = [&](std::vector<DWORD> asked) {
    // Builds the expected list from three parts. With 807 and 798 asked it holds 26 + 2 + 26 * 2 =
    // 80 reads.
    std::vector<DWORD> reads = resetTargets;
    reads.insert(reads.end(), asked.begin(), asked.end());
    // One full pass checks the targets and a second one sets them. Two passes, and not two reads
    // per item, mean that no target is written before the last one has been checked.
    for (int pass = 0; pass < 2; ++pass) reads.insert(reads.end(), resetTargets.begin(), resetTargets.end());
    return reads;
  };
  auto reset = [&](std::vector<Item> options) {
    std::vector<Item> items = options;
    // Gives every target a value, because a missing one would make the reset refuse. The options
    // do not overlap with the targets, so no id is listed twice.
    for (DWORD id : resetTargets) items.push_back({id, 1});
    return items;
  };
  // Item 798 is 1 in all three rows but is read only in the first, where 807 is 0. Finishers 10
  // and 7 settle the bin by themselves.
  RunConverterReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", reset({{807, 0}, {798, 1}}), 1, resetReads({807, 798})},
      {"AC_SPL_SetDefault", 1134, "", reset({{807, 10}, {798, 1}}), 1, resetReads({807})},
      {"AC_SPL_SetDefault", 1134, "", reset({{807, 7}, {798, 1}}), 1, resetReads({807})},
  });
  Close();
}

// Each word of the output paper, the output bin, the paper type and the long papers asks its own conditions, in
// the order they are given, each once: the large sizes and the super-thick types the finisher and then the side tray, the main
// tray the finisher and then the inner tray, the booklet and folded-paper trays the finisher and then their tray.
TEST_F(KetrovConverters, WordsAskTheirOwnConditionsOnce) {
  ASSERT_NE(Open(), nullptr);
  // The base sets are chosen so that the first condition does not settle the matter: finisher 10
  // forces the question about 780, and in the bins 807 at 0 forces the one about 798. Single rows
  // override a value to show the shorter path.
  const std::vector<Item> sizes = {{262, 0}, {804, 1}, {807, 10}, {780, 0}};
  const std::vector<Item> bins = {{266, 0}, {444, 0}, {780, 1}, {807, 0}, {798, 1}, {794, 0}};
  const std::vector<Item> types = {{388, 0}, {807, 10}, {780, 1}};
  // A4 asks nothing and B4 only 804. 12X18 with finisher 10 goes on to 780, finds 0 and is
  // refused, while SRA3 without a finisher never asks 780. MainTray stops after 807 when it is 16.
  // LongA asks 804 and then 9502, and it writes 8, 327 and 437 but not 498, which was looked up
  // only to be read.
  RunConverterReads(*h->object, {
      {"AC_OutPaperSize", 1002, "A4", sizes, 1, Written({262}, {262})},
      {"AC_OutPaperSize", 1002, "B4", sizes, 1, Written({262, 804}, {262})},
      {"AC_OutPaperSize", 1002, "12X18", sizes, 0, {262, 807, 780}},
      {"AC_OutPaperSize", 1002, "SRA3", ItemsWithValues(sizes, {{807, 0}}), 1, Written({262, 807}, {262})},
      {"AC_OutBin", 1001, "MainTray", bins, 1, Written({266, 444, 807, 798}, {266, 444})},
      {"AC_OutBin", 1001, "MainTray", ItemsWithValues(bins, {{807, 16}}), 1, Written({266, 444, 807}, {266, 444})},
      {"AC_OutBin", 1001, "SideJun", bins, 1, Written({266, 444, 780}, {266, 444})},
      {"AC_OutBin", 1001, "BookletTray", ItemsWithValues(bins, {{807, 16}}), 0, {266, 444, 807, 794}},
      {"AC_OutBin", 1001, "CenterUpperTray", bins, 1, Written({266, 444, 798}, {266, 444})},
      {"AC_PaperType", 1074, "Thick", types, 1, Written({388}, {388})},
      {"AC_PaperType", 1074, "SuperThick3", types, 1, Written({388, 807, 780}, {388})},
      {"AC_PaperSize2", 1041, "LongA", {{8, 0}, {327, 0}, {437, 0}, {498, 0}, {804, 2}, {9502, 1}}, 1,
       Written({8, 327, 437, 498, 804, 9502}, {8, 327, 437})},
  });
  Close();
}

}  // namespace

