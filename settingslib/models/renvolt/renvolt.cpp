// CQvDdmRenvolt: registrations, members, user-defined paper, job owner, paper margins, the after-set hook and the
// ignore-ID table.
#include "settingslib/models/renvolt/renvolt.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/renvolt/renvolt_options.h"
#include "settingslib/models/renvolt/renvolt_print.h"
#include "settingslib/models/renvolt/renvolt_records.h"
#include "settingslib/models/renvolt/renvolt_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/record_maps.h"

namespace renvolt {
namespace {

// The lower bound is also the version given in each row below, so moving the catalogue's minimum
// shifts the rows and their window together. The upper bound belongs to the whole family rather
// than to these four models.
constexpr SupportedWindow kWindow{catalogue::kRenvoltMinVersion, catalogue::kRenvoltFamilyVersionEnd};
// After the driver name the columns line up with the constructor's kind, type detail, model id,
// driver version and default margin. The rows differ only in the name index and the model id,
// which rise together: index 0 goes with 1178 and index 3 with 1181. A row that breaks this
// pairing would give a driver another model's id.
const RegisterModel<CQvDdmRenvolt> kRegistrations[] = {
    {catalogue::RenvoltDriverName(0), kKindPrinter, 151, 1178, catalogue::kRenvoltMinVersion, 46, kWindow},
    {catalogue::RenvoltDriverName(1), kKindPrinter, 151, 1179, catalogue::kRenvoltMinVersion, 46, kWindow},
    {catalogue::RenvoltDriverName(2), kKindPrinter, 151, 1180, catalogue::kRenvoltMinVersion, 46, kWindow},
    {catalogue::RenvoltDriverName(3), kKindPrinter, 151, 1181, catalogue::kRenvoltMinVersion, 46, kWindow},
};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeChoice<AC_SPL_SetDefault>,
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    MakeEveryConditionChoice<AC_OutBin>,
    AC_PaperSource,
    AC_OffsetCatch,
    AC_PosterDivision,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    AC_PrintType,
    AC_SintenBoxNumber,
    MakeEveryConditionChoice<AC_Staple>,
    MakeEveryConditionChoice<AC_Punch>,
    MakeEveryConditionChoice<AC_SPL_SetColorMode>,
    MakeChoice<AC_PrintMode>,
    AC_Qualitytype,
    AC_ImageAutoAdjust,
    AC_GraphicDisporsal,
    MakeChoice<AC_Res>,
    AC_TTBitmap,
    AC_TopCover,
    AC_BackCover,
    AC_InsertSheetInterposer,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    MakeEveryConditionChoice<AC_UseSaddleStapler>,
    MakeEveryConditionChoice<AC_OutputSelection>,
    MakeEveryConditionChoice<AC_NumOfPunchHoles>,
    MakeEveryConditionChoice<AC_Folding>,
    AC_PaperTypeForAPS,
    AC_DevmodeBufferCheck,
    AC_PrintToCover,
    AC_NIERange,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    AC_SwitchDuplexInJob,
    AC_BarcodeMode,
    AC_DashedLineCycle,
    AC_SeparatorSheet,
    AC_ScreenAdjust,
    AC_PaperColorAPS,
    AC_TrustMarking,
    MakeChoice<AC_GuaranteePrintDocProp>,
    // Constraint rules: copies, paper sizes, trays and duplex.
    CSR_PRINTTYPEtoCOPIES,
    CSR_OHPPRINTtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_PAPERSIZEtoPAPETYPE,
    // N-up, page composition, booklets and the binding margin.
    CSR_NUPtoFORM,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_BOOKLETtoCOVERSHEET,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    // Collation, covers, output bins, staples, punching and folding.
    CSR_OFFSETCATCHtoCOLLATE,
    CSR_FOLDINGtoSEPARATORSHEET,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_PUNCHPOSITIONtoOUTPAPER,
    CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_FOLDINGtoCOVER,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_STAPLEto3PUNCH,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_FINISHERtoMIXSTAPLE,
    // OHP and insert sheets, covers, quality, forms and print types.
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_BARCODEMODEtoTONERSAVE,
    CSR_BARCODEMODEtoUSUZIMI,
    CSR_COLORMODEtoICMMODE,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoBOXNUMBER,
    CSR_PRINTTYPEtoDOCUMENTNAME,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_BARCODEMODEtoSHINTENBOX,
    CSR_HDD,
    // Device-option converters.
    MakeClass<DEVAC_RestrictColorMode>,
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_EXIT2TRAY>,
    MakeClass<DEVAC_SIDETRAY>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_8K16K>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    // Device-option rules.
    DEVCSR_JobOwnerName,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    DEVCSR_HDDtoFINISHER,
    DEVCSR_EXIT2toFINISHER,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_FINISHERtoBOOKLETTRAY,
};
// The terms follow the groups of the table: 45 print settings, 99 constraint rules, 10
// device-option converters and 6 device-option rules, 160 in all. Adding or dropping a member
// without changing its term stops the build. The check covers the number only, so a wrong order or
// a member listed twice in place of another still compiles.
static_assert(std::size(kMembers) == 45 + 99 + 10 + 6);

// The papers that margins are checked against, in the order they are compared.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},        {"A3", 2970, 4200},       {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},        {"B4", 2570, 3640},       {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"SRA3", 3200, 4500},      {"A4Cover", 2230, 2970},  {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},       {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150}, {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},   {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},      {"10X11", 2540, 2794},     {"11X15", 2794, 3810},    {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},     {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000},
    {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240},        {"C5", 1620, 2290},       {"COM10", 1048, 2413},
    {"DL", 1100, 2200},        {"Monarch", 984, 1905},    {"16KAI", 1940, 2670},    {"16KAIW", 1950, 2700},
    {"8KAI", 2670, 3880},      {"8KAIW", 2700, 3900},
};

// User-defined paper: long edge 98.0 to 483.0 mm, short edge 89.0 to 320.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {980, 4830, 890, 3200};
// The same four limits as in kFormMm, in the same order: smallest and largest long edge, then
// smallest and largest short edge. Each is the metric limit divided by 2.54 and rounded to the
// nearest hundredth of an inch, so 980 gives 385.8 and is held as 386, while 4830 gives 1901.6 and
// is held as 1902. A changed metric limit needs its partner here recomputed.
constexpr LONG kFormInch[4] = {386, 1902, 350, 1260};

// Only the user-defined size (256) has the interface paper code 77.
using record_maps::kCustomPaperCode;

}  // namespace
}  // namespace renvolt

using namespace renvolt;

// The arguments go to CQvDdmBase unchanged. This body runs before that of a derived class, so a
// derived model starts from a complete Renvolt member set and puts its own members over it.
CQvDdmRenvolt::CQvDdmRenvolt(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base part is finished by now, which lets a member here take the place of an inherited one
  // with the same name.
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kPasswords);
  // The qualified name fixes which version runs. A virtual call from a constructor would not reach
  // a further derived override in any case, so each derived constructor fills the table again for
  // itself.
  CQvDdmRenvolt::CreateIgnoreIDTable();
}

CQvDdmRenvolt::~CQvDdmRenvolt() = default;

// Supplies this family's limits and trace text to the shared form check and returns its answer.
// The arguments are passed on as received; the metric and the inch limits both go along because
// the unit is known only from the call. In metric terms a long edge of 297.0 mm is 2970 and lies
// within 980 to 4830.
int CQvDdmRenvolt::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmRenvolt::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge, name, unit);
}

// The output pointers go straight to the shared helper, and its answer is returned as it stands.
// Only the trace name belongs to this class.
int CQvDdmRenvolt::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmRenvolt::GetJobOwner()", mode, name);
}

// The counterpart of GetJobOwner, going through the matching helper of the same HJ25 pair, so the
// two should be switched to another pair together.
int CQvDdmRenvolt::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmRenvolt::SetJobOwner()", mode, name);
}

int CQvDdmRenvolt::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every operation of the class
  // The extents in kPapers are in 0.1 mm, the unit of the margins, so the two can be compared
  // without conversion. The inch sizes are stored converted: 8.5X11 is 8.5 x 254 = 2159 by 11 x
  // 254 = 2794. A paper added to the table must follow the same unit, with the short edge first.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

// Runs after a setting has been stored successfully, as its trace text says, and so works on the
// new values rather than on those before the change.
void CQvDdmRenvolt::SetAttributeTrueFunc() {
  // Gives up the rest of the thread's time slice to another ready thread and returns at once if
  // there is none.
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmRenvolt::SetAttributeTrueFunc()", owner_, logFlags_);
  // Size 256 is the one that maps to code 77, so 77 singles out the custom paper here. The code
  // and kCustomPaperCode have to agree: if the map gave the custom size another code, the
  // form-size bits would no longer follow it.
  PaperFieldFlagsHook(*this, scope, kCustomPaperCode, 77, 0, UnmappedPaper::None);
}

void CQvDdmRenvolt::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assigns the whole table instead of appending to it. Repeated calls therefore give the same
  // contents, and nothing set earlier by a base constructor remains.
  ignoreTable_ = {19, -1};
}
