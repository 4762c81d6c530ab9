#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/models/ketrov/ketrov.h"
#include "settingslib/models/tests/ketrov_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tolvar/tolvar.h"
#include "settingslib/models/vantoro/vantoro2fo.h"

extern "C" uintptr_t qvPAPI_SetApplication(uintptr_t);

namespace {

using namespace modeltest;

using KetrovFinishing = KetrovTest;

TEST_F(KetrovFinishing, StapleAndPunchPositionsBySizeAndFinisher) {
  RunRules({
      // The mixed-size codes and no staple pass without the mask; an unnamed code is prohibited.
      {"Copies:1", {{326, 1799}, {498, 1}, {266, 12}}, ""},
      {"Copies:1", {{326, 258}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      // Finisher 10 asks its own helper: "A3" opens only B.
      {"Copies:1", {{807, 10}, {8, 8}, {326, 259}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{807, 10}, {8, 8}, {326, 260}, {266, 12}, {1058, 0}}, ""},
      {"Copies:1", {{807, 7}, {8, 8}, {326, 259}, {266, 12}}, ""},
      {"Copies:1", {{807, 7}, {8, 8}, {326, 771}, {266, 12}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{807, 16}, {8, 260}, {326, 774}, {266, 12}, {265, 3}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", {{807, 0}, {8, 259}, {326, 771}, {266, 12}, {265, 4}}, ""},
      {"Copies:1", {{326, kAbsent}}, "PAPERSIZEtoSTAPLEPOSITION"},
      // Punch masks: "A3" opens B only.
      {"Copies:1", {{8, 8}, {344, 771}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", {{8, 8}, {344, 257}, {266, 23}}, ""},
      {"Copies:1", {{8, 9}, {344, 771}, {266, 23}}, ""},
      {"Copies:1", {{344, 16}}, "PAPERSIZEtoPUNCHPOSITION"},
      // Staple positions by duplex side, binding margin and output bin.
      {"Copies:1", {{16, 2}, {326, 257}, {266, 12}}, "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", {{16, 3}, {326, 257}, {266, 12}}, ""},
      {"Copies:1", {{267, 1}, {326, 259}, {266, 12}}, ""},
      {"Copies:1", {{267, 1}, {326, 260}, {266, 12}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", {{267, 9}, {326, 259}, {266, 12}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", {{267, 9}}, "MARGINSIDEtoPRINTPOSITION"},  // a side no row names
      {"Copies:1", {{326, 774}, {266, 23}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{326, 774}, {266, 12}}, ""},
      {"Copies:1", {{266, 23}}, ""},
      // Punch positions by duplex side, binding margin and output bin.
      {"Copies:1", {{344, 257}, {16, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", {{344, 257}, {267, 1}}, "MARGINSIDEtoPUNCHPOSITION"},
      {"Copies:1", {{344, 257}, {267, 5}, {295, 2}, {266, 23}}, ""},
      {"Copies:1", {{344, 257}, {266, 15}}, "OUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{344, 257}, {266, 23}}, ""},
      // Staple against punch.
      {"Copies:1", {{344, 257}, {326, 771}, {266, 12}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", {{344, 257}, {326, 259}, {266, 12}}, ""},
      // The print-position adjustment.
      {"Copies:1", {{4106, 1}}, ""},
      {"Copies:1", {{267, 1}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{4106, 2}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{321, 2}, {4106, 1}, {16, 2}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
  });
}

TEST_F(KetrovFinishing, MixedSizeFinishing) {
  RunRules({
      {"Copies:1", {{498, 1}, {262, 9}}, "MIXSIZEPRINTtoOUTPAPER"},
      {"Copies:1", {{326, 1542}, {262, 9}, {266, 12}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{326, 1542}, {498, 1}, {266, 12}}, ""},
      {"Copies:1", {{326, 1542}, {8, 262}, {498, 1}, {266, 12}}, ""},
      {"Copies:1", {{326, 1542}, {8, 14}, {498, 1}, {266, 12}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{344, 1542}, {8, 14}, {498, 1}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{326, 257}, {8, 14}, {266, 12}, {16, 3}}, ""},
      // "MixSize2" and mixed punching exclude a duplex side; "MixSize" does not.
      {"Copies:1", {{326, 1799}, {8, 8}, {16, 2}, {498, 1}, {266, 12}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", {{326, 1799}, {8, 8}, {16, 3}, {498, 1}, {266, 12}}, ""},
      {"Copies:1", {{326, 1542}, {8, 8}, {16, 2}, {498, 1}, {266, 12}, {7, 2}}, ""},
      {"Copies:1", {{344, 1542}, {8, 9}, {16, 3}, {498, 1}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      // Finisher 10 staples mixed sizes by orientation.
      {"Copies:1", {{807, 10}, {8, 8}, {326, 1542}, {498, 1}, {266, 12}}, "FINISHERtoMIXSTAPLE"},
      {"Copies:1", {{807, 10}, {8, 8}, {7, 2}, {326, 1542}, {498, 1}, {266, 12}}, ""},
      // Mixed-size finishing needs mixed-size printing, and excludes the other finishing.
      {"Copies:1", {{326, 1542}, {266, 12}}, "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"Copies:1", {{326, 1542}, {344, 257}, {498, 1}, {266, 12}}, "STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH"},
      {"Copies:1", {{344, 1542}, {326, 774}, {498, 1}, {266, 12}}, "STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH"},
      // Mixed-size printing itself.
      {"Copies:1", {{498, 1}, {321, 2}}, "PAGECOMPOSETYPEtoMIXSIZEPRINT"},
      {"Copies:1", {{498, 1}, {295, 2}}, "MIXSIZEPRINTtoNUPNUMBER"},
      {"Copies:1", {{498, 1}, {4097, 4}}, "FOLDINGtoMIXSIZEPRINT"},
      {"Copies:1", {{498, 1}, {267, 1}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{498, 1}}, ""},
  });
}

TEST_F(KetrovFinishing, StapleAgainstThreeAndFourHolePunching) {
  RunRules({
      {"Copies:1", {{445, 0}, {8, 12}, {344, 257}, {326, 774}, {266, 12}}, ""},
      {"Copies:1", {{445, 2}, {8, 12}, {344, 257}, {326, 774}, {266, 12}}, "STAPLEto3PUNCH"},
      {"Copies:1", {{445, 2}, {262, 12}, {344, 257}, {326, 774}, {266, 12}}, "STAPLEto3PUNCH"},
      // "A4" by the sheet's orientation: two pages per sheet on portrait paper lie in landscape.
      {"Copies:1", {{445, 2}, {344, 1028}, {326, 774}, {266, 12}, {295, 2}}, "STAPLEto3PUNCH"},
      // Upright the pair passes, and the staple-against-punch rule refuses it.
      {"Copies:1", {{445, 2}, {344, 1028}, {326, 774}, {266, 12}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      // A page count the portrait helper leaves open: the flag keeps its preset 0 (landscape rows).
      {"Copies:1", {{445, 2}, {344, 1028}, {326, 774}, {266, 12}, {295, 3}}, "STAPLEto3PUNCH"},
      // Four holes: "8KAI" collides whatever the orientation, "A3" only upright.
      {"Copies:1", {{445, 1}, {262, 257}, {344, 514}, {326, 774}, {266, 12}, {295, 2}}, "STAPLEto3PUNCH"},
      {"Copies:1", {{445, 1}, {262, 8}, {344, 514}, {326, 774}, {266, 12}, {295, 2}}, ""},
      {"Copies:1", {{445, 1}, {262, 8}, {344, 514}, {326, 774}, {266, 12}}, "STAPLEto3PUNCH"},
      {"Copies:1", {{445, 1}, {8, 257}, {344, 514}, {326, 774}, {266, 12}}, "STAPLEto3PUNCH"},
      {"Copies:1", {{445, 0}, {326, kAbsent}}, "PAPERSIZEtoSTAPLEPOSITION"},
  });
}

TEST_F(KetrovFinishing, FoldingAndZFolding) {
  RunRules({
      // Sizes that fold: tri-folds only "A4", "8.5X11" and the user sizes.
      {"Copies:1", {{4097, 2}, {8, 8}, {266, 20}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:1", {{4097, 2}, {266, 20}}, ""},
      {"Copies:1", {{4097, 3}, {8, 262}, {266, 20}}, ""},
      {"Copies:1", {{4097, 4}, {8, 13}, {266, 21}, {807, 10}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:1", {{4097, 4}, {8, 13}, {266, 21}}, ""},
      {"Copies:1", {{4097, 4}, {262, 70}, {265, 4}, {266, 21}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:1", {{4097, 6}, {266, 21}}, "FOLDINGtoPAPERSIZE"},
      // Folding against paper types from "Tray5", from automatic selection and as a cover.
      {"Copies:1", {{4097, 2}, {265, 4}, {388, 56}, {266, 20}}, ""},
      {"Copies:1", {{4097, 4}, {265, 4}, {388, 56}, {266, 21}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{4097, 4}, {265, 4}, {388, 1}, {266, 12}, {807, 7}}, ""},
      {"Copies:1", {{4097, 4}, {265, 4}, {388, 1}, {266, 21}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{4097, 5}, {4102, 36}, {266, 21}}, ""},
      {"Copies:1", {{4097, 5}, {4102, 40}, {266, 21}}, "FOLDINGtoAPSPAPERTYPE"},
      {"Copies:1", {{4097, 4}, {404, 1}, {407, 4}, {266, 21}}, "FOLDINGtoCOVER"},
      {"Copies:1", {{4097, 5}, {388, 12}, {404, 1}, {407, 4}, {266, 21}}, "COVERBINtoFOLDING"},
      {"Copies:1", {{4097, 5}, {388, 12}, {404, 1}, {407, 1}, {266, 21}}, ""},
      // Saddle stitching and covers from the large trays; the folding modes.
      {"Copies:1", {{4097, 5}, {404, 1}, {407, 261}, {266, 21}}, "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", {{4097, 5}, {404, 0}, {407, 261}, {266, 21}}, ""},
      {"Copies:1", {{4097, 5}, {405, 1}, {408, 262}, {266, 21}}, "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {"Copies:1", {{4112, 1}, {405, 1}}, "FINISHING_FOLDtoCOVERSHEET"},
      {"Copies:1", {{446, 1}, {4112, 1}}, "BOOKLETPARTITION_AUTOtoFINISHING_FOLD"},
      // Trays, bins and other finishing with folding.
      {"Copies:1", {{4097, 2}, {265, 261}, {266, 20}}, "FOLDINGtoINPUTBIN"},
      {"Copies:1", {{497, 1}, {265, 261}, {266, 23}}, "FOLDINGtoINPUTBIN"},
      {"Copies:1", {{497, 1}, {266, 15}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{4097, 5}, {807, 7}, {266, 21}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{4097, 5}, {807, 7}, {266, 12}}, ""},
      {"Copies:1", {{4097, 3}, {266, 12}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{4097, 4}, {326, 774}, {266, 12}, {807, 7}}, "FOLDINGtoSTAPLE"},
      {"Copies:1", {{4097, 4}, {344, 514}, {266, 21}}, "FOLDINGtoPUNCH"},
      {"Copies:1", {{4112, 1}, {18, 0}}, "FOLDINGtoCOLLATE"},
      {"Copies:1", {{4112, 1}, {18, 1}}, ""},
      // Separator sheets.
      {"Copies:1", {{18, 1}, {4116, 3}}, "COLLATEtoSEPARATORSHEET"},
      {"Copies:1", {{4116, 3}}, ""},
      {"Copies:1", {{4097, 4}, {4116, 1}, {266, 21}}, "FOLDINGtoSEPARATORSHEET"},
      // Z-folding against paper types, folding, interleaving sheets and its direction.
      {"Copies:1", {{497, 1}, {265, 4}, {388, 12}, {266, 23}}, "Z_FOLDINGtoPAPERTYPE"},
      {"Copies:1", {{497, 1}, {4102, 44}, {266, 23}}, "Z_FOLDINGtoAPSPAPERTYPE"},
      {"Copies:1", {{497, 1}, {388, 12}, {406, 1}, {409, 4}, {415, 2}, {266, 23}}, "COVERBINtoZ_FOLDING"},
      {"Copies:1", {{497, 1}, {4112, 2}, {18, 1}, {266, 23}}, "FINISHING_FOLDtoZ_FOLDING"},
      {"Copies:1", {{497, 1}, {4097, 4}, {266, 12}}, "FOLDINGtoOUTBIN"},
      {"Copies:1", {{497, 1}, {481, 1}, {265, 1}, {8, 12}, {266, 23}}, "Z_FOLDtoOHPINSERTSHEET"},
      {"Copies:1", {{497, 1}, {267, 4}, {4098, 0}, {266, 23}, {295, 2}}, ""},
      {"Copies:1", {{497, 1}, {267, 8}, {4098, 0}, {266, 23}}, ""},
      {"Copies:1", {{497, 1}, {267, 8}, {4098, 1}, {266, 23}}, "DIRECTION_OF_ZFOLDINGtoMARGINSIDE"},
      {"Copies:1", {{497, 1}, {344, 514}, {4098, 1}, {266, 23}}, "DIRECTION_OF_ZFOLDINGtoPUNCH"},
      {"Copies:1", {{497, 1}, {344, 257}, {4098, 1}, {266, 23}, {267, 5}, {295, 2}}, ""},
      {"Copies:1", {{497, 1}, {326, 774}, {4098, 0}, {266, 12}}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {"Copies:1", {{497, 1}, {326, 774}, {4098, 1}, {266, 12}}, ""},
      {"Copies:1", {{497, 1}, {326, 1799}, {498, 1}, {8, 9}, {16, 2}, {266, 12}}, ""},
      {"Copies:1", {{497, 0}, {4098, kAbsent}}, "DIRECTION_OF_ZFOLDINGtoMARGINSIDE"},
      {"Copies:1", {{497, kAbsent}, {326, 774}, {266, 12}}, "Z_FOLDINGtoPAPERTYPE"},
  });
}

TEST_F(KetrovFinishing, PageCompositionAndBindingMargin) {
  RunRules({
      {"Copies:1", {{295, 4}, {321, 2}, {16, 2}}, ""},
      {"Copies:1", {{295, 4}, {321, 1}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{295, 9}, {321, 2}, {16, 2}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}}, ""},
      {"Copies:1", {{321, 1}}, "PAGECOMPOSETYPEtoSTAMP", {{297, "Draft"}}},
      {"Copies:1", {{321, 1}, {344, 257}}, "PAGECOMPOSETYPEtoPUNCHPOSITION"},
      {"Copies:1", {{321, 3}}, "PAGECOMPOSETYPEtoPUNCHPOSITION"},
      {"Copies:1", {{321, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {16, 2}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{16, 0}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 1}, {326, 774}, {266, 12}}, "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{321, 1}, {4112, 1}}, "FINISHING_FOLDtoPAGECOMPOSETYPE"},
      {"Copies:1", {{4112, 3}}, "FINISHING_FOLDtoPAGECOMPOSETYPE"},
      {"Copies:1", {{321, 2}, {16, 2}, {405, 1}}, "BOOKLETtoCOVERSHEET"},
      {"Copies:1", {{321, 1}, {405, 1}}, "PAGECOMPOSEtoCOVERSHEET"},
      {"Copies:1", {{321, 2}, {16, 2}, {446, 2}, {404, 1}}, "BOOKLETtoFRONTCOVERSHEET"},
      {"Copies:1", {{321, 2}, {16, 2}, {404, 1}}, ""},
      // The booklet number within the device's maximum, for saddle-stitched booklets of specified parts.
      {"Copies:1", {{4112, 2}, {321, 2}, {16, 2}, {446, 2}, {323, 20}, {1062, 20}, {4097, 5}, {266, 21}, {18, 1}}, ""},
      {"Copies:1", {{4112, 2}, {321, 2}, {16, 2}, {446, 2}, {323, 21}, {1062, 20}, {4097, 5}, {266, 21}, {18, 1}},
       "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", {{4112, 2}, {321, 2}, {16, 2}, {446, 2}, {323, 0}, {1062, kAbsent}, {4097, 5}, {266, 21}, {18, 1}},
       "BOOKLETNUMtoMAXBOKLET"},
      {"Copies:1", {{4112, 2}, {321, 2}, {16, 2}, {446, 1}, {323, 99}, {1062, 20}, {4097, 5}, {266, 21}, {18, 1}},
       ""},
      {"Copies:1", {{321, 2}, {16, 2}, {4097, 4}, {4112, 0}, {266, 21}}, "PAGECOMPOSEtoFOLDING"},
      // Binding margins against the page composition and the sheet's orientation.
      {"Copies:1", {{267, 5}, {321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {{267, 3}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Copies:1", {{267, 3}, {295, 2}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {295, 2}}, "MARGINSIDEtoNUP_ORIENTATION"},
      {"Copies:1", {{267, 1}}, ""},
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, {16, 2}, {295, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {16, 4}}, "DUPLEXtoPAGECOMPOSETYPE"},
  });
}

TEST_F(KetrovFinishing, PaperTypesCoversAndOhpSheets) {
  RunRules({
      // Punching and stapling against paper types.
      {"Copies:1", {{265, 4}, {388, 56}, {344, 257}}, "PUNCHtoPAPERTYPE"},
      {"Copies:1", {{265, 1}, {388, 56}, {344, 257}, {8, 12}, {266, 23}}, ""},
      {"Copies:1", {{265, 4}, {388, 29}, {344, 257}, {807, 7}, {266, 23}}, "PUNCHtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 29}, {344, 257}, {807, 10}, {1058, 0}, {266, 23}}, ""},
      {"Copies:1", {{4102, 3}, {344, 1542}, {498, 1}}, "PUNCHtoAPSPAPERTYPE"},
      {"Copies:1", {{388, 9}, {344, 514}, {404, 1}, {407, 4}}, "COVERBINtoPUNCHPOSITION"},
      {"Copies:1", {{388, 9}, {344, 514}, {404, 1}, {407, 1}, {266, 23}}, ""},
      {"Copies:1", {{265, 4}, {388, 24}, {326, 774}, {807, 10}, {266, 12}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{265, 4}, {388, 24}, {326, 774}, {807, 7}, {266, 12}}, ""},
      {"Copies:1", {{265, 4}, {388, 84}, {326, 774}, {807, 16}, {266, 12}, {8, 12}}, ""},
      {"Copies:1", {{265, 4}, {388, 84}, {326, 774}, {807, 7}, {266, 12}, {8, 12}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{4102, 26}, {326, 774}, {266, 12}}, "OUTBINtoPAPERTYPEAPS"},
      {"Copies:1", {{388, 26}, {326, 259}, {405, 1}, {408, 4}, {266, 12}}, "COVERBINtoPAPERTYPE"},
      // Trays that only some staple and punch positions allow.
      {"Copies:1", {{265, 11}, {810, 1}, {326, 257}, {266, 12}}, "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{265, 11}, {810, 1}, {326, 259}, {266, 12}}, ""},
      {"Copies:1", {{404, 1}, {407, 261}, {326, 514}, {266, 12}}, "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", {{265, 11}, {810, 1}, {344, 257}, {266, 23}}, "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{406, 1}, {409, 262}, {415, 2}, {344, 514}, {266, 23}}, "INSERTSHEETTRAYtoPUNCHPOSITION"},
      {"Copies:1", {{406, 1}, {409, 262}, {415, 2}, {344, 771}, {266, 23}}, ""},
      // Interleaving sheets.
      {"Copies:1", {{481, 1}, {4102, 3}, {4116, 3}}, "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"Copies:1", {{481, 0}, {4116, 3}}, ""},
      {"Copies:1", {{481, 2}}, "OHPPRINTtoCOPIES"},
      {"Copies:1", {{481, 1}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {265, 4}, {388, 0}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {265, 1}, {8, 12}}, ""},
      {"Copies:1", {{481, 1}, {4102, 3}, {404, 1}, {407, 3}, {389, 3}}, "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{481, 1}, {4102, 3}, {404, 1}, {407, 3}, {389, 1}}, ""},
      {"Copies:1", {{481, 1}, {4102, 3}, {405, 1}, {408, 3}, {389, 3}}, "BACKCOVERBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{481, 1}, {4102, 3}, {406, 1}, {409, 3}, {389, 3}, {415, 2}}, "INSERTSHEETtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{481, 1}, {4102, 3}, {406, 1}, {409, 3}, {389, 1}, {415, 2}}, ""},
      {"Copies:1", {{481, 1}, {265, 1}, {8, 12}, {16, 2}}, "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {4102, 3}, {444, 14}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {265, 1}, {8, 12}, {326, 774}, {266, 12}}, "STAPLEPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 0}, {326, 774}, {266, 12}}, ""},
      {"Copies:1", {{481, 1}, {4102, 3}, {4112, 1}, {18, 1}}, "FINISHING_FOLDtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 0}, {344, 771}, {266, 23}}, ""},
  });
  // Punching and folding with interleaving sheets, which the size and paper-type rules refuse first in the
  // setting flow, on their own.
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunRuleAnswers(*h->object, {
      {"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", {{344, 771}, {481, 1}}, 0},
      {"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", {{344, 771}, {481, 0}}, 1},
      {"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", {{344, 0}, {481, 1}}, 1},
      {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 4}, {481, 1}}, 0},
      {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 0}, {481, 1}}, 1},
      {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 4}, {481, 0}}, 1},
  });
  Close();
}

TEST_F(KetrovFinishing, OffsetFormsPrintTypesAndImage) {
  RunRules({
      {"Copies:1", {{406, 1}}, "INSERTSHEETtoINSERTSHEETPOS"},
      {"Copies:1", {{406, 1}, {415, 3}}, ""},
      {"Copies:1", {{406, 1}, {409, kAbsent}, {415, 3}}, "PAPERSIZEtoINSERTSHEETTRAY"},
      {"Copies:1", {{18, 1}, {4121, 2}}, "OFFSETUNITTtoCOLLATE"},
      {"Copies:1", {{4121, 1}, {295, 2}}, "OFFSETUNITTtoNUP"},
      {"Copies:1", {{4121, 2}, {295, 2}}, ""},
      {"Copies:1", {{4121, 2}, {321, 2}, {16, 2}}, "OFFSETUNITTtoPAGECOMPOSE"},
      {"Copies:1", {{4121, 1}, {404, 1}}, "OFFSETUNITtoCOVER"},
      {"Copies:1", {{4121, 1}, {1032, 1}}, "PAGESAVEtoOFFSETUNIT"},
      {"Copies:1", {{336, 1}, {339, 1}}, "CREATEFORM_FORMOVERLAY"},
      {"Copies:1", {{295, 4}, {336, 1}}, "NUPtoFORM"},
      {"Copies:1", {{295, 6}, {336, 1}}, ""},
      {"Copies:1", {{321, 2}, {16, 2}, {339, 1}}, "PAGECOMPOSETYPEtoFORM"},
      {"Copies:1", {{336, 1}}, "FORMDIRECTORY_REGFORMNAME", {{337, ""}}},
      {"Copies:1", {{336, 1}}, ""},
      {"Copies:2", {{334, 2}, {18, 0}}, "PRINTTYPEtoCOLLATE"},
      {"Copies:1", {{334, 3}, {18, 1}}, "PRINTTYPEtoDOCUMENTNAME"},
      {"Copies:1", {{334, 3}, {18, 1}, {347, kAbsent}}, "PRINTTYPEtoDOCUMENTNAME"},
      {"Copies:1", {{334, 3}, {18, 1}, {335, 1}}, ""},
      {"Copies:1", {{334, 3}, {18, 1}}, "", {{347, "Report"}}},
      {"Copies:1", {{334, 1}}, "PRINTTYPEtoUSERNAME", {{1033, ""}}},
      {"Copies:1", {{334, 3}, {18, 1}, {335, 1}}, "", {{1033, ""}}},
      {"Copies:1", {{334, 1}}, ""},
      {"Copies:1", {{1033, kAbsent}}, "PRINTTYPEtoUSERNAME"},
      // Resolution, colour, barcodes and emphasis print.
      {"Copies:1", {{443, 4}}, "PRINTMODEtoRESOLUTION"},
      {"Copies:1", {{443, 4}, {271, 257}}, ""},
      {"Copies:1", {{443, 4}, {271, 257}, {8, 66}, {262, 8}, {8194, 1}}, "RESOLUTIONtoPAPERSIZE"},
      {"Copies:1", {{968, 1}}, ""},
      {"Copies:1", {{968, 1}, {443, 3}}, "BARCODEMODEtoRESOLUTION"},
      {"Copies:1", {{968, 2}}, "BARCODEMODEtoRESOLUTION"},
      {"Copies:1", {{968, 1}, {270, 5}}, "DUALCOLORtoBARCODE"},
      {"Copies:1", {{968, 1}, {334, 3}, {18, 1}, {335, 1}}, "BARCODEMODEtoSHINTENBOX"},
      {"Copies:1", {{270, 1}, {293, 3}}, "COLORMODEtoICMMODE"},
      {"Copies:1", {{270, 0}, {293, 3}}, ""},
      {"Copies:1", {{8198, 1}, {486, 1}}, "UNIVERSALEMPHASISPRINTtoUSUZIMI"},
      {"Copies:1", {{8198, 2}}, ""},
      {"Copies:1", {{8198, 2}}, "UNIVERSALEMPHASISPRINTtoSTAMP", {{297, "Draft"}}},
      {"Copies:1", {{8198, 0}, {466, 1}}, ""},
      {"Copies:1", {{8198, 3}, {469, 1}}, "UNIVERSALEMPHASISPRINTtoHEADERFOOTER"},
      {"Copies:1", {{467, kAbsent}}, "UNIVERSALEMPHASISPRINTtoHEADERFOOTER"},
  });
}

// Rules checked on their own over a working set that lacks an item the commit's earlier rules need; the
// answer of the named rule.
TEST_F(KetrovFinishing, RulesOverSetsWithoutTheirReadItems) {
  RunWorkingRuleAnswers({
      // Pages per sheet absent: the portrait flag keeps its preset 0, so the landscape rows apply.
      {"CSR_STAPLEto3PUNCH", {{445, 2}, {344, 1028}, {326, 774}, {295, kAbsent}}, 0,
       "three holes, A4, no pages per sheet"},
      {"CSR_STAPLEto3PUNCH", {{445, 2}, {344, 1028}, {326, 774}}, 1, "three holes, A4, one page per sheet"},
      {"CSR_STAPLEto3PUNCH", {{445, kAbsent}, {8, 12}, {344, 257}, {326, 774}}, 1, "no hole count"},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 3}, {295, kAbsent}}, 1, "margin side 3, no pages per sheet"},
      {"CSR_MARGINSIDEtoNUP_ORIENTATION", {{267, 1}, {295, kAbsent}}, 0, "margin side 1, no pages per sheet"},
      // Two absent trays compare equal.
      {"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", {{405, 1}, {481, 1}, {408, kAbsent}, {389, kAbsent}}, 0, "no trays"},
      {"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", {{405, 1}, {481, 1}, {408, kAbsent}}, 1, "no back-cover tray"},
      // Without the paper source the automatic selection's paper type decides.
      {"CSR_PAPERSIZEtoPAPETYPE", {{8, 20}, {265, kAbsent}, {4102, 26}}, 1, "envelope, no paper source"},
      {"CSR_PAPERSIZEtoPAPETYPE", {{8, 20}, {265, kAbsent}}, 0, "envelope, no paper source, plain type"},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", {{497, kAbsent}, {326, 258}}, 1, "no Z-folding item"},
      {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", {{497, 0}, {4098, kAbsent}}, 0, "no folding direction"},
      {"CSR_OUTBINtoPAPERTYPE", {{326, kAbsent}, {265, 4}, {388, 9}}, 0, "no staple position counts as stapling"},
      {"CSR_BARCODEMODEtoTONERSAVE", {{326, kAbsent}, {344, kAbsent}}, 1, "always allows"},
  });
}

// Under application value 2 confidential print needs no user name.
TEST_F(KetrovFinishing, ApplicationTwoNeedsNoUserName) {
  qvPAPI_SetApplication(2);
  RunRules({{"Copies:1", {{334, 1}}, "", {{1033, ""}}}});
  qvPAPI_SetApplication(0);
}

}  // namespace

namespace {

using CCountedKetrov = PortraitCounted<CQvDdmKetrov>;

class KetrovSheet : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CCountedKetrov>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "6.8.0.15", kKindPrinter, 1019, 1359);
    startItems = KetrovItems;
    StartItems();
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CCountedKetrov>> model_;
};

// The three Z-fold direction rules ask for the sheet's orientation once their inputs are there, before they
// look at the Z-fold switch.
TEST_F(KetrovSheet, ZFoldRulesAskTheOrientationFirst) {
  ASSERT_NE(Open(), nullptr);
  CCountedKetrov* o = ObjectAs<CCountedKetrov>();
  ASSERT_NE(o, nullptr);
  // Each set also holds an upright sheet of one page.
  const auto upright = [](std::vector<Item> items) {
    items.insert(items.end(), {{7, 1}, {295, 1}});
    return items;
  };
  RunCountedRuleAnswers(*o, {&o->portraits},
                        {
                            {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", upright({{326, 515}, {4098, 1}, {497, 0}}), 1, {1}},
                            {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", upright({{326, 515}, {4098, 1}, {497, 1}}), 0, {1}},
                            {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", upright({{267, 4}, {4098, 0}, {497, 0}}), 1, {1}},
                            {"CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE", upright({{267, 8}, {4098, 0}, {497, 1}}), 1, {1}},
                            {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", upright({{344, 257}, {4098, 0}, {497, 0}}), 1, {1}},
                            {"CSR_DIRECTION_OF_ZFOLDINGtoPUNCH", upright({{344, 257}, {4098, 0}, {497, 1}}), 0, {1}},
                        });
}

// The staple and punch rule asks for the sheet's orientation once with three holes, with four holes only when
// no pair refused on every sheet holds, and never with two holes.
TEST_F(KetrovSheet, StaplePunchAsksTheOrientationOnlyWhenNeeded) {
  struct Case {
    LONG holes, size, punch, staple;
    int answer, portraits;
  };
  const Case cases[] = {
      {2, 12, 257, 774, 0, 1},   // refused on every sheet, asked all the same
      {2, 9, 771, 2827, 1, 1},
      {1, 7, 771, 774, 0, 0},    // refused on every sheet: not asked
      {1, 9, 1028, 774, 1, 1},   // lying A4 only: the portrait sheet allows it
      {1, 8, 514, 774, 0, 1},
      {0, 12, 257, 774, 1, 0},
  };
  ASSERT_NE(Open(), nullptr);
  CCountedKetrov* o = ObjectAs<CCountedKetrov>();
  ASSERT_NE(o, nullptr);
  std::vector<CountedRuleCase> counted;
  for (const Case& c : cases)
    counted.push_back({"CSR_STAPLEto3PUNCH",
                       {{445, c.holes}, {8, 9}, {262, c.size}, {344, c.punch}, {326, c.staple}, {7, 1}, {295, 1}},
                       c.answer,
                       {c.portraits}});
  RunCountedRuleAnswers(*o, {&o->portraits}, counted);
}

}  // namespace

namespace {

template <class Base>
using CCountedSheet = PortraitCounted<Base>;

class LaterZFoldSheet : public ModelTest {
 protected:
  // The Z-fold staple rule of the class asks for the orientation once, with Z-folding off and on.
  template <class Base>
  void Check(const char* version, LONG typeDetail, LONG modelId) {
    SCOPED_TRACE(typeDetail);
    InstallUnregistered<CCountedSheet<Base>> model(machine, std::string(catalogue::kFixtel7100Pcl.name), version,
                                                   kKindPrinter, typeDetail, modelId);
    startItems = KetrovItems;
    StartItems();
    ASSERT_NE(Open(), nullptr);
    CCountedSheet<Base>* o = ObjectAs<CCountedSheet<Base>>();
    ASSERT_NE(o, nullptr);
    RunCountedRuleAnswers(*o, {&o->portraits},
                          {
                              {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE",
                               {{326, 515}, {4098, 1}, {497, 0}, {7, 1}, {295, 1}}, 1, {1}},
                              {"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE",
                               {{326, 515}, {4098, 1}, {497, 1}, {7, 1}, {295, 1}}, 0, {1}},
                          });
    Close();
  }
};

TEST_F(LaterZFoldSheet, ZFoldStapleRulesAskTheOrientationFirst) {
  Check<CQvDdmKetrovFO>("6.9.0.12", 1021, 1395);
  Check<CQvDdmTolvar>("6.10.0.9", 1035, 1507);
  Check<CQvDdmVantoro2FO>("6.9.0.12", 1022, catalogue::kVantoro2FOFirstModelId);
}

// KetrovFO's staple and punch rule: with four holes the pairs refused on every sheet, its four-point pairs
// among them, answer before the sheet's orientation is asked; other hole counts evaluate the four-point pairs
// without asking.
TEST_F(LaterZFoldSheet, FourPointStaplePunchAsksTheOrientationOnlyWhenNeeded) {
  InstallUnregistered<CCountedSheet<CQvDdmKetrovFO>> model(machine, std::string(catalogue::kFixtel7100Pcl.name),
                                                          "6.9.0.12", kKindPrinter, 1021, 1395);
  startItems = KetrovItems;
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* o = ObjectAs<CCountedSheet<CQvDdmKetrovFO>>();
  ASSERT_NE(o, nullptr);
  struct Case {
    LONG holes, size, punch, staple;
    int answer, portraits;
  };
  const Case cases[] = {
      {1, 1, 771, 2827, 0, 0},  // four-point pair of every sheet
      {1, 9, 1028, 3084, 0, 0},
      {1, 7, 771, 774, 0, 0},
      {1, 9, 1028, 774, 1, 1},
      {2, 9, 771, 2827, 0, 1},
      {0, 9, 771, 2827, 0, 0},
      {0, 1, 1028, 3084, 0, 0},
      {0, 12, 257, 774, 1, 0},
  };
  std::vector<CountedRuleCase> counted;
  for (const Case& c : cases)
    counted.push_back({"CSR_STAPLEto3PUNCH",
                       {{445, c.holes}, {8, 9}, {262, c.size}, {344, c.punch}, {326, c.staple}, {7, 1}, {295, 1}},
                       c.answer,
                       {c.portraits}});
  RunCountedRuleAnswers(*o, {&o->portraits}, counted);
  Close();
}

// The class with the two tray operations noting the two integers after the flag.
class CTrayArgsKetrov : public CQvDdmKetrov {
 public:
  using CQvDdmKetrov::CQvDdmKetrov;
  int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result, int a,
                                      int b) override {
    passed.push_back({a, b});
    return CQvDdmKetrov::LO_CSR_INPUTBINtoSTAPLEPOSITION(set, std::move(scratch), result, a, b);
  }
  int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result, int a,
                                     int b) override {
    passed.push_back({a, b});
    return CQvDdmKetrov::LO_CSR_INPUTBINtoPUNCHPOSITION(set, std::move(scratch), result, a, b);
  }
  std::vector<std::pair<int, int>> passed;
};

// The tray rules hand the staple and punch operations 0 and 0 after the flag.
TEST(KetrovTrayRules, TheTrayOperationsGetZeroAndZero) {
  CTrayArgsKetrov object(0, "Model", "D", kKindPrinter, 1, 1, 0x01000000, 46);
  const struct {
    const char* rule;
    std::vector<Item> items;
    int answer;
  } cases[] = {
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 11}, {326, 257}}, 0},
      {"CSR_FRONTCOVERTRAYtoPUNCHPOSITION", {{404, 1}, {407, 11}, {344, 771}}, 1},
  };
  for (const auto& c : cases) {
    CConstraintRule* rule = RuleNamed(object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    object.passed.clear();
    int answer = -1;
    ReadsOf(c.items, [&](CAttrSet* set) { return rule->Check(set); }, &answer);
    EXPECT_EQ(answer, c.answer) << c.rule;
    EXPECT_EQ(object.passed, (std::vector<std::pair<int, int>>{{0, 0}})) << c.rule;
  }
}

// No staple is allowed once the staple position is read after the inputs; the rows still run.
TEST_F(KetrovFinishing, OutputBinStapleRuleReadsTheStapleFirst) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_OUTBINtoSTAPLEPOSITION", StapleBinCases(kFinisherTrayStaples));
  Close();
}

// The folded-output rule reads the bin, then the folding type, and the folding type again at each value it
// tests (4, 5, then 2, 3); the finisher only for folio folds, the Z-folding only after the four tests.
TEST_F(KetrovFinishing, FoldedOutputBinReadsTheFoldingTypeAtEachTest) {
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_FOLDINGtoOUTBIN", {
      {{{266, 12}, {4097, 4}, {807, 7}, {497, 1}}, 1, {266, 4097, 4097, 807}},
      {{{266, 21}, {4097, 5}, {807, 10}, {497, 1}}, 1, {266, 4097, 4097, 4097, 807}},
      {{{266, 20}, {4097, 2}, {807, 7}, {497, 1}}, 1, {266, 4097, 4097, 4097, 4097}},
      {{{266, 12}, {4097, 3}, {807, 7}, {497, 1}}, 0, {266, 4097, 4097, 4097, 4097, 4097}},
      {{{266, 15}, {4097, 0}, {807, 7}, {497, 1}}, 0, {266, 4097, 4097, 4097, 4097, 4097, 497}},
      {{{266, 15}, {4097, 0}, {807, 7}, {497, 0}}, 1, {266, 4097, 4097, 4097, 4097, 4097, 497}},
      {{{266, 23}, {4097, kAbsent}, {807, 7}, {497, 1}}, 1, {266, 497}},
  });
  Close();
}

}  // namespace

namespace {

using namespace modeltest;

// `n` reads of `id`.
std::vector<DWORD> ReadsRepeated(DWORD id, size_t n) { return std::vector<DWORD>(n, id); }
std::vector<DWORD> Joined(std::initializer_list<std::vector<DWORD>> parts) {
  std::vector<DWORD> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The staple and punch rule reads the hole count once after its inputs. Three holes ask the sheet's turn before
// any row; four holes try the rows of every sheet first (the output size of each form-A row, then the paper size
// of each form-B row) and ask the turn only when none matched. An upright A4 sheet of one page matches no row.
TEST_F(KetrovFinishing, StaplePunchAsksTheTurnWhereItsHoleCountSays) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> inputs = {8, 262, 344, 326, 445};
  const auto sheet = [](LONG holes, LONG output, LONG punch, LONG staple) {
    return std::vector<Item>{{8, 9}, {262, output}, {344, punch}, {326, staple}, {445, holes}, {7, 1}, {295, 1}};
  };
  RunRuleReads(*h->object, "CSR_STAPLEto3PUNCH",
               {
                   {sheet(2, 12, 257, 774), 0, Joined({inputs, {295, 7, 262, 344, 326}})},
                   {sheet(2, 9, 0, 0), 1,
                    Joined({inputs, {295, 7}, ReadsRepeated(262, 26), ReadsRepeated(8, 26), ReadsRepeated(262, 5),
                            ReadsRepeated(8, 5)})},
                   {sheet(1, 7, 771, 774), 0, Joined({inputs, {262, 344, 326}})},
                   {sheet(1, 9, 0, 0), 1,
                    Joined({inputs, ReadsRepeated(262, 35), ReadsRepeated(8, 35), {295, 7}, ReadsRepeated(262, 3),
                            ReadsRepeated(8, 5)})},
                   {sheet(0, 12, 257, 774), 1, inputs},
               });
  Close();
}

// KetrovFO's blocks take their four-point pairs among their entries (form-A rows of every entry, then form-B);
// other hole counts try the four-point pairs alone. An upright A6 sheet of one page matches no row.
TEST_F(LaterZFoldSheet, FourPointStaplePunchTriesEachBlockFormAThenFormB) {
  InstallUnregistered<CQvDdmKetrovFO> model(machine, std::string(catalogue::kFixtel7100Pcl.name), "6.9.0.12",
                                            kKindPrinter, 1021, 1395);
  startItems = KetrovItems;
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> inputs = {8, 262, 344, 326, 445};
  const auto a6 = [](LONG holes) {
    return std::vector<Item>{{8, 70}, {262, 70}, {344, 0}, {326, 0}, {445, holes}, {7, 1}, {295, 1}};
  };
  RunRuleReads(*h->object, "CSR_STAPLEto3PUNCH",
               {
                   {a6(2), 1,
                    Joined({inputs, {295, 7}, ReadsRepeated(262, 28), ReadsRepeated(8, 28), ReadsRepeated(262, 5),
                            ReadsRepeated(8, 5)})},
                   {a6(1), 1,
                    Joined({inputs, ReadsRepeated(262, 39), ReadsRepeated(8, 39), {295, 7}, ReadsRepeated(262, 3),
                            ReadsRepeated(8, 5)})},
                   {a6(0), 1, Joined({inputs, ReadsRepeated(262, 4), ReadsRepeated(8, 4)})},
               });
  Close();
}

}  // namespace
