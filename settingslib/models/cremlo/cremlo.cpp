// CQvDdmCremlo: registrations, members, user-defined paper, job owner, paper margins and the ignore-ID table.
#include "settingslib/models/cremlo/cremlo.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/cremlo_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/cremlo/cremlo_print.h"
#include "settingslib/models/cremlo/cremlo_records.h"
#include "settingslib/models/cremlo/cremlo_rules.h"
#include "settingslib/rules/model_kit.h"

namespace cremlo {
namespace {

const RegisterModel<CQvDdmCremlo> kRegistration{catalogue::CremloDriverName(), kKindPrinter, 144, 1145,
                                                catalogue::kCremloMinVersion, 46,
                                                SupportedWindow{catalogue::kCremloMinVersion,
                                                                catalogue::kCremloFamilyVersionEnd}};
const RegisterModel<CQvDdmCremlo> kOemRegistration{catalogue::CremloOemDriverName(), kKindPrinter, 144, 4067,
                                                   catalogue::kCremloOemMinVersion, 46,
                                                   SupportedWindow{catalogue::kCremloOemMinVersion,
                                                                   catalogue::kCremloFamilyVersionEnd}};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_OutPaperSize,
    AC_PrintType,
    AC_DelayedPrintHour,
    AC_DelayedPrintMinute,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    AC_PosterDivision,
    AC_PrintArea,
    AC_PaperSource,
    AC_PaperType,
    AC_PaperTypeForAPS,
    AC_CoverType,
    AC_PrintToCover,
    AC_TopCover,
    AC_FrontCoverBin,
    AC_BackCover,
    AC_BackCoverBin,
    AC_InsertSheetInterposer,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    AC_OHPInsertSheetBin,
    AC_OutBin,
    AC_OutputSelection,
    AC_PrintMode,
    AC_Qualitytype,
    AC_ImageAutoAdjust,
    AC_Res,
    AC_AdjusutSharpness,
    AC_NIERange,
    AC_BarcodeMode,
    AC_TTBitmap,
    AC_TextGrayGuarantee,
    AC_GraphGrayGuarantee,
    AC_GrayH,
    AC_TrustMarking,
    // Constraint rules.
    CSR_PRINTTYPEtoCOPIES,
    CSR_OHPINSERTSHEETtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_DUPLEXtoOUTPAPER,
    CSR_OUTPAPERtoPAPERTYPE,
    CSR_COVERBINtoOUTPAPER_PAPERTYPE,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_BOOKLETtoCOVERSHEET,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_PAPERSIZEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_COVERTYPEtoBOOKLETPARTITION,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_COLORMODEtoICMMODE,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_HDD,
    // Device-option converters.
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<DEVAC_HDD>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    MakeClass<DEVAC_RestrictColorMode>,
    // Device-option rules.
    DEVCSR_OStoJobOwner,
    DEVCSR_JobOwnerName,
};
static_assert(std::size(kMembers) == 38 + 40 + 5 + 2);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},     {"A3", 2970, 4200},
    {"A4", 2100, 2970},        {"A5", 1480, 2100},     {"B4", 2570, 3640},
    {"B5", 1820, 2570},        {"7.25X10.5", 1842, 2667}, {"8.5X11", 2159, 2794},
    {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556}, {"10X11", 2540, 2794},
    {"11X17", 2794, 4318},     {"Hagaki", 1000, 1480}, {"OhhukuHagakiYoko", 1480, 2000},
    {"You2", 1140, 1620},      {"You3", 980, 1480},    {"You4", 1050, 2350},
    {"JENVCHOU3", 1200, 2350}, {"JENVCHOU3YOU", 1200, 2350}, {"COM10", 1048, 2413},
    {"C5", 1620, 2290},        {"DL", 1100, 2200},     {"Monarch", 984, 1905},
};

// User-defined paper: long edge 98.0 to 431.8 mm, short edge 75.0 to 297.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {980, 4318, 750, 2970};
constexpr LONG kFormInch[4] = {386, 1700, 295, 1169};

}  // namespace
}  // namespace cremlo

using namespace cremlo;

CQvDdmCremlo::CQvDdmCremlo(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kCremloPasswords);
  CQvDdmCremlo::CreateIgnoreIDTable();
}

CQvDdmCremlo::~CQvDdmCremlo() = default;

int CQvDdmCremlo::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmCremlo::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge, name,
                        unit, FirstYield::No);
}

int CQvDdmCremlo::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmCremlo::GetJobOwner()", mode, name, FirstYield::No);
}

int CQvDdmCremlo::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmCremlo::SetJobOwner()", mode, name, FirstYield::No);
}

int CQvDdmCremlo::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmCremlo::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
