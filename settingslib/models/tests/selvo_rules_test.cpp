#include <string>
#include <vector>

#include "settingslib/catalogue/selvo_drivers.h"
#include "settingslib/models/selvo/selvo.h"
#include "settingslib/models/tests/selvo_items.h"

namespace {

using namespace modeltest;

class SelvoRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::SelvoPOrnishDriverName(), "6.11.0.4", SelvoItems); }
};

TEST_F(SelvoRules, JobAndQuality) {
  RunRules({
      {"PrintType:SamplePrint,Copies:1,Collate:Yes", {}, "PRINTTYPEtoCOPIES", {{1033, "sato"}}},
      {"PrintType:SamplePrint,Copies:2,Collate:Yes", {}, "", {{1033, "sato"}}},
      {"PrintType:Yes,Copies:1", {}, "", {{1033, "sato"}}},
      {"PrintType:No,PageComposeType:Poster", {}, ""},
      {"PrintMode:Normal,Res:1200", {}, "PRINTMODEtoRESOLUTION"},
      {"PrintMode:HighQuality,Res:1200", {}, ""},
      {"PrintMode:HighQuality,Res:1200,PaperSize:A2,OutPaper:A4", {}, "RESOLUTIONtoPAPERSIZE"},
      {"PrintMode:HighQuality,Res:1200,PaperSize:A1,OutPaper:A4", {}, "RESOLUTIONtoPAPERSIZE"},
      {"PrintMode:HighQuality,Res:1200,PaperSize:A3,OutPaper:A4", {}, ""},
      {"AdjustSharpness:Low,GuaranteePrintDocProp:Yes", {}, "ADJUSTSHARPNESStoPAGEPRINTMODE"},
      {"AdjustSharpness:High,GuaranteePrintDocProp:Yes", {}, "ADJUSTSHARPNESStoPAGEPRINTMODE"},
      {"AdjustSharpness:None,GuaranteePrintDocProp:Yes", {}, ""},
      {"AdjustSharpness:Mid,GuaranteePrintDocProp:No", {}, ""},
  });
}

// Document sizes beyond the output sizes need an output size; the trays then follow the output size.
TEST_F(SelvoRules, PaperSizesAndTrays) {
  RunRules({
      {"PaperSize:A3", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:11X17", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:10X11", {}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"PaperSize:A3,OutPaper:A4,PaperSource:Tray3HCF", {{805, 6}}, ""},
      {"PaperSize:A3,OutPaper:B5,PaperSource:Tray2HCF", {{805, 5}}, "PAPERSOURCEtoPAPERSIZE"},
      {"OutPaper:B5,PaperSource:Tray2HCF", {{805, 5}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:B5,PaperSource:Tray2HCF", {{805, 5}}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:8.5X11,PaperSource:Tray2HCF", {{805, 5}}, ""},
      {"PaperSize:8.5X14,PaperSource:Tray5", {{805, 4}}, ""},
      {"PaperSize:B6,PaperSource:Tray2", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:B6,PaperSource:MSI", {}, ""},
      {"PaperSize:B6,PaperSource:Auto", {}, ""},
      {"PaperSize:A4,OutPaper:DL,PaperSource:Tray1,PaperTypeForAPS:Envelope", {}, ""},
      {"PaperSize:A4,OutPaper:DL,PaperSource:Tray2,PaperTypeForAPS:Normal", {}, "PAPERSOURCEtoPAPERSIZE"},
      {"PaperSize:A4,OutPaper:DL,PaperSource:Tray2,PaperTypeForAPS:Envelope", {}, "PAPERTYPEAPStoPAPERSOURCE"},
      {"PaperSize:User3,PaperSource:Tray4", {{805, 3}}, ""},
      {"PaperSize:A6,FaceCover:Yes,FaceCoverTray:Tray3", {{805, 2}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"PaperSize:A6,FaceCover:No,FaceCoverTray:Tray3", {{805, 2}}, ""},
      {"PaperSize:A6,FaceCover:Yes,FaceCoverTray:MSI", {}, ""},
      {"PaperSize:A5,ReverceCover:Yes,ReverceCoverTray:Tray3HCF", {{805, 6}}, "PAPERSIZEtoBACKCOVERTRAY"},
      {"PaperSize:A4,ReverceCover:Yes,ReverceCoverTray:Tray3HCF", {{805, 6}}, ""},
      {"PaperSize:Hagaki,InsertSheetCover:Yes,InsertSheetTray:Tray2,InsertPaperPos:3", {}, "PAPERSIZEtoINSERTSHEETTRAY"},
      {"PaperSize:Hagaki,InsertSheetCover:Yes,InsertSheetTray:Tray1,InsertPaperPos:3", {}, ""},
  });
}

// Envelope sizes on envelope paper only, judged by the paper type of the tray the paper comes from.
TEST_F(SelvoRules, PaperTypes) {
  RunRules({
      {"PaperSize:DL,PaperSource:MSI,PaperType:Envelope", {}, ""},
      {"PaperSize:DL,PaperSource:MSI,PaperType:Normal,PaperTypeForAPS:Envelope", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:DL,PaperSource:Tray1,PaperTypeForAPS:Normal", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:DL,PaperSource:Tray1,PaperTypeForAPS:Envelope", {}, ""},
      {"PaperSize:A4,OutPaper:You4,PaperSource:Auto,PaperTypeForAPS:Anything", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:A6,PaperSource:MSI,PaperType:Punched", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:B6,PaperSource:Tray1,PaperTypeForAPS:LetterHead", {}, "PAPERSIZEtoPAPETYPE"},
      {"PaperSize:B6,PaperSource:Tray1,PaperTypeForAPS:Thick", {}, ""},
      {"PaperSize:A5,PaperSource:MSI,PaperType:Punched", {}, ""},
      {"PaperTypeForAPS:SuperThick,PaperSource:Tray2HCF", {{805, 5}}, "PAPERTYPEAPStoPAPERSOURCE"},
      {"PaperTypeForAPS:Label,PaperSource:Tray2", {}, ""},
      {"PaperTypeForAPS:Hagaki,PaperSource:Tray2", {}, "PAPERTYPEAPStoPAPERSOURCE"},
      {"PaperTypeForAPS:Hagaki,PaperSource:Tray1", {}, ""},
      {"PaperTypeForAPS:Thick,PaperSource:Tray3HCF", {{805, 6}}, ""},
  });
}

TEST_F(SelvoRules, Duplex) {
  RunRules({
      {"PaperType:Label,PaperSource:MSI,Duplex:LongEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperType:Label,PaperSource:Tray2,Duplex:LongEdge", {}, ""},
      {"PaperType:Thick,PaperSource:MSI,Duplex:ShortEdge", {}, ""},
      {"PaperTypeForAPS:CoatedPaper2,PaperSource:Auto,Duplex:ShortEdge", {}, "DUPLEXtoPAPERTYPE"},
      {"PaperTypeForAPS:CoatedPaper2,PaperSource:Auto,Duplex:None", {}, ""},
      {"PaperSize:Hagaki,Duplex:LongEdge,PaperTypeForAPS:Normal", {}, ""},
      {"PaperSize:A4,OutPaper:COM10,Duplex:LongEdge,PaperTypeForAPS:Envelope", {}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:Monarch,Duplex:ShortEdge,PaperTypeForAPS:Envelope", {}, "DUPLEXtoOUTPAPER"},
      {"PaperSize:Monarch,Duplex:None,PaperTypeForAPS:Envelope", {}, ""},
  });
}

}  // namespace
