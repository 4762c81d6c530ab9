// CQvDdmSelmontLite: registrations, members, user-defined paper, job owner, paper margins, the set hook and
// the ignore-ID table.
#include "settingslib/models/selmont/selmont.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/selmont_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/selmont/selmont_print.h"
#include "settingslib/models/selmont/selmont_records.h"
#include "settingslib/models/selmont/selmont_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace selmont {
namespace {

const RegisterModel<CQvDdmSelmontLite> kRegistration{catalogue::SelmontLiteDriverName(), kKindPrinter, 153, 1186,
                                                     catalogue::kSelmontLiteMinVersion, 41,
                                                     catalogue::kSelmontFamilyVersionEnd};
const RegisterModel<CQvDdmSelmontLite> kSecondRegistration{catalogue::SelmontLiteSecondDriverName(), kKindPrinter,
                                                           153, 4080, catalogue::kSelmontLiteSecondMinVersion, 41,
                                                           catalogue::kSelmontFamilyVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_SPL_SetColorMode,
    MakeChoice<AC_PaperSize>,
    AC_PaperSize2,
    MakeChoice<AC_OutPaperSize>,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    AC_PrintType,
    AC_ConfidentialDocumentName,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    AC_PosterDivision,
    AC_PaperSource,
    AC_PaperType,
    AC_PaperTypeForAPS,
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
    MakeChoice<AC_PrintMode>,
    AC_Qualitytype,
    AC_ImageAutoAdjust,
    MakeChoice<AC_GuaranteePrintDocProp>,
    MakeChoice<AC_Res>,
    AC_NIERange,
    AC_BarcodeMode,
    AC_TTBitmap,
    AC_PageRotate,
    AC_ColorToBlack,
    AC_TextColorToBlack,
    AC_GraphColorToBlack,
    AC_TextGrayGuarantee,
    AC_GraphGrayGuarantee,
    AC_DashedLineCycle,
    AC_SwitchDuplexInJob,
    AC_SeparatorSheet,
    AC_ScreenAdjust,
    AC_PaperColorAPS,
    MakeChoice<AC_DevmodeBufferCheck>,
    AC_TrustMarking,
    MakeChoice<AC_GraphicDisporsal>,
    // Constraint rules.
    CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE,
    CSR_PRINTTYPEtoCOPIES,
    CSR_OHPINSERTSHEETtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_DUPLEXtoOUTPAPER,
    CSR_OUTPAPERtoPAPERTYPE,
    CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION,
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
    CSR_PRINTMODEtoRESOLUTION,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_PAPERSIZEtoSEPARATOR_SHEET,
    CSR_HDD,
    // Device-option converters.
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<DEVAC_HDD>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    MakeClass<DEVAC_RestrictColorMode>,
    MakeClass<DEVAC_ColorModeIcmMode>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_SWITCHPAPERSIZE>,
    // Device-option rules.
    DEVCSR_JobOwnerName,
    DEVCSR_JobOwnerNameUser,
    DEVCSR_SENDMAILtoMAILADDRESS,
};
static_assert(std::size(kMembers) == 48 + 44 + 8 + 3);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},       {"A2", 4200, 5940},       {"A3", 2970, 4200},       {"A4", 2100, 2970},
    {"A5", 1480, 2100},       {"A6", 1050, 1480},       {"B4", 2570, 3640},       {"B5", 1820, 2570},
    {"B6", 1280, 1820},       {"4X6", 1016, 1524},      {"5X7", 1270, 1778},      {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1842, 2667}, {"8X10", 2032, 2540},    {"8.46X12.4", 2150, 3150}, {"8.5X11", 2159, 2794},
    {"8.5X13", 2159, 3302},   {"8.5X14", 2159, 3556},   {"9X11", 2286, 2794},     {"10X11", 2540, 2794},
    {"11X15", 2794, 3810},    {"11X17", 2794, 4318},    {"12X18", 3048, 4572},    {"Hagaki", 1000, 1480},
    {"OhhukuHagaki", 1480, 2000}, {"JENVCHOU3", 1200, 2350}, {"C4", 2290, 3240},  {"C5", 1620, 2290},
    {"COM10", 1048, 2413},    {"DL", 1100, 2200},       {"Monarch", 984, 1905},   {"16KAI", 1940, 2670},
    {"16KAIW", 1950, 2700},   {"8KAI", 2670, 3880},     {"8KAIW", 2700, 3900},    {"LongAx3", 9000, 8910},
    {"LongAx4", 9000, 11880}, {"LongBx3", 12000, 8910}, {"LongBx4", 12000, 11880},
};

// User-defined paper: long edge 98.0 to 1200.0 mm, short edge 89.0 to 320.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {980, 12000, 890, 3200};
constexpr LONG kFormInch[4] = {386, 4724, 350, 1260};

// The paper size whose interface code 77 marks the custom paper.
using record_maps::kCustomPaperCode;

}  // namespace
}  // namespace selmont

using namespace selmont;

CQvDdmSelmontLite::CQvDdmSelmontLite(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kSelmontPasswords);
  CQvDdmSelmontLite::CreateIgnoreIDTable();
}

CQvDdmSelmontLite::~CQvDdmSelmontLite() = default;

int CQvDdmSelmontLite::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmSelmontLite::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

int CQvDdmSelmontLite::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmSelmontLite::GetJobOwner()", mode, name);
}

int CQvDdmSelmontLite::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmSelmontLite::SetJobOwner()", mode, name);
}

int CQvDdmSelmontLite::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmSelmontLite::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmSelmontLite::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, kCustomPaperCode, 77, 0, UnmappedPaper::None, UnreadableFlags::FromZero,
                      FlagHookReads::FlagsFirst);
}

void CQvDdmSelmontLite::CreateIgnoreIDTable() {
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
