// CQvDdmPallund_a and its derived classes: registrations, members, user-defined paper, job owner, paper
// margins and the ignore-ID table.
#include "settingslib/models/pallund/pallund.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/pallund_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/pallund/pallund_options.h"
#include "settingslib/models/pallund/pallund_print.h"
#include "settingslib/models/pallund/pallund_rules.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/model_kit.h"

namespace pallund {
namespace {

using catalogue::kPallundMinVersion;
using catalogue::kPallundVersionEnd;
using catalogue::PallundDriverName;
using catalogue::PallundFaxDriverName;

// In this order: the first edition's printers and faxes, then the second edition's.
const RegisterModel<CQvDdmPallund_a> kPrinter1{PallundDriverName(0), kKindPrinter, 118, 1046, kPallundMinVersion,
                                               46, kPallundVersionEnd};
const RegisterModel<CQvDdmPallund_a> kPrinter2{PallundDriverName(1), kKindPrinter, 118, 1048, kPallundMinVersion,
                                               46, kPallundVersionEnd};
const RegisterModel<CQvDdmPallund_aFAX> kFax1{PallundFaxDriverName(0), kKindFax, 119, 1047, kPallundMinVersion, 46,
                                              kPallundVersionEnd};
const RegisterModel<CQvDdmPallund_aFAX> kFax2{PallundFaxDriverName(1), kKindFax, 119, 1049, kPallundMinVersion, 46,
                                              kPallundVersionEnd};
const RegisterModel<CQvDdmPallund_aVariant1> kPrinter3{PallundDriverName(2), kKindPrinter, 118, 1050,
                                                       kPallundMinVersion, 46, kPallundVersionEnd};
const RegisterModel<CQvDdmPallund_aVariant1> kPrinter4{PallundDriverName(3), kKindPrinter, 118, 1052,
                                                       kPallundMinVersion, 46, kPallundVersionEnd};
const RegisterModel<CQvDdmPallund_aFAXVariant1> kFax3{PallundFaxDriverName(2), kKindFax, 119, 1051,
                                                      kPallundMinVersion, 46, kPallundVersionEnd};
const RegisterModel<CQvDdmPallund_aFAXVariant1> kFax4{PallundFaxDriverName(3), kKindFax, 119, 1053,
                                                      kPallundMinVersion, 46, kPallundVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeWordFirstChoiceAskingOnce<AC_SPL_SetDefault>,
    AC_SPL_SetColorMode,
    MakeChoice<AC_PaperSize>,
    AC_PaperSize_MixPageSize,
    MakeChoice<AC_OutPaperSize>,
    AC_OutBin,
    AC_PaperSource,
    AC_OffsetCatch,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    AC_PrintType,
    AC_CoverType,
    AC_CoverBin,
    AC_PrintMode,
    MakeClass<AC_Staple>,
    AC_Res,
    MakeClass<AC_OutputSelection>,
    AC_PaperTypeForAPS,
    AC_TextSmoothing,
    AC_DevmodeBufferCheck,
    AC_NumColors,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_AdjustObjectChroma,
    AC_AdjustQuality,
    AC_TextGrayGuarantee,
    AC_GraphGrayGuarantee,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImage,
    AC_ICCProfileImageFile,
    AC_IntentType,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_GrayH,
    AC_Trapping,
    AC_VagueAuto,
    AC_PaperMargin,
    AC_AdjustColorBalance,
    // Constraint rules: copies, paper source, covers and OHP sheets.
    CSR_PRINTTYPEtoCOPIES,
    CSR_COPIEStoOHPINSERTSHEET,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoCOVERBIN,
    CSR_PAPERSIZE_OUTPAPERtoUSERDEFINITION,
    CSR_PAPERSIZE_OUTPAPERtoDUPLEX,
    // Constraint rules: output paper, stapling, N-up and page composition.
    CSR_OUTPAPERtoPAPERTYPE,
    CSR_STAPLEtoOUTPAPER_ORIENTATION_NUP,
    CSR_OUTBINtoOUTPAPER,
    CSR_8K16K_PAPERSIZE,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoCOVERTYPE,
    CSR_DUPLEXtoPAPERTYPE,
    // Constraint rules: duplex, binding margin, staple positions, paper type and OHP sheets.
    CSR_DUPLEXtoPAPERTYPEAPS,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_BINDINGMARGINtoMIXPRINT,
    CSR_BINDINGMARGINtoADJUSTPRINTPOSITION,
    CSR_PAGECOMPOSETYPEtoADJUSTPRINTPOSITION,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_OUTBINtoPAPERTYPE,
    CSR_COVERBIN_MANUALtoSTAPLEPOSITION,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLEPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_STAPLEPOSITIONtoINPUTBIN,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMARGINSIDE,
    CSR_APSPAPERTYPEtoOHPINSERTSHEET,
    CSR_MSIPAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINToPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERSOURCE,
    CSR_OHPINSERTSHEETBINtoCOVERBIN,
    CSR_PAGECOMPOSETYPEToOHPINSERTSHEET,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_COVERTYPEtoBOOKLETPARTITION,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_PRINTTYPEtoPRIVATECOLLATE,
    CSR_HDD,
    // Device options.
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_FINISHERTRAY>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    MakePaperSizeGroup<DEVAC_PAPERSIZEGROUP>,
    MakePaperSizeGroup<DEVAC_SWITCHPAPERSIZE>,
    DEVCSR_OStoJobOwner,
    MakeClass<DEVAC_TRAYMODULESELECT>,
    MakeClass<DEVAC_SIDETRAY>,
    MakeClass<DEVAC_EXIT2TRAY>,
    DEVCSR_FINISHERtoEXIT2TRAY,
    DEVCSR_SENDMAILtoMAILADDRESS,
    DEVCSR_JobOwnerName,
};
static_assert(std::size(kMembers) == 40 + 53 + 13);

// Fax drivers never refuse an output paper for a paper type.
namespace fax {
constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", "CQvDdmPallund_aFAX", {}, {}, {}};
}  // namespace fax
constexpr MemberSpec kFaxMembers[] = {
    fax::CSR_OUTPAPERtoPAPERTYPE,
    MakeClass<DEVAC_G4FAX>,
};

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},      {"A3", 2970, 4200},     {"B4", 2570, 3640},
    {"A4", 2100, 2970},        {"B5", 1820, 2570},      {"A5", 1480, 2100},     {"B6", 1280, 1820},
    {"A6", 1050, 1480},        {"Hagaki", 1000, 1480},  {"JENVCHOU3YOU", 1200, 2350}, {"C4", 2290, 3240},
    {"C5", 1620, 2290},        {"16KAI", 1940, 2670},   {"8KAI", 2670, 3880},   {"CH16KAI", 1950, 2700},
    {"CH8KAI", 2700, 3900},    {"8.5X11", 2159, 2794},  {"8.5X14", 2159, 3556}, {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},       {"5.5X8.5", 1397, 2159}, {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150}, {"8.5X13", 2159, 3302},  {"9X11", 2286, 2794},   {"10X11", 2540, 2794},
    {"11X15", 2794, 3810},     {"11X17", 2794, 4318},   {"A4Cover", 2230, 2970}, {"OhhukuHagaki", 1480, 2000},
    {"COM10", 1050, 2410},     {"DL", 1100, 2200},      {"Monarch", 984, 1910},
};

// User-defined paper: long edge 98.4 to 432.0 mm, short edge 88.9 to 297.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {984, 4320, 889, 2970};
constexpr LONG kFormInch[4] = {387, 1701, 350, 1169};

}  // namespace
}  // namespace pallund

using namespace pallund;

CQvDdmPallund_a::CQvDdmPallund_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmPallund_a::CreateIgnoreIDTable();
}

CQvDdmPallund_a::~CQvDdmPallund_a() = default;

CQvDdmPallund_aFAX::CQvDdmPallund_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmPallund_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kFaxMembers);
  CreateIgnoreIDTable();
}

CQvDdmPallund_aFAX::~CQvDdmPallund_aFAX() = default;
CQvDdmPallund_aVariant1::~CQvDdmPallund_aVariant1() = default;
CQvDdmPallund_aFAXVariant1::~CQvDdmPallund_aFAXVariant1() = default;

int CQvDdmPallund_a::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmPallund_a::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge, name, unit);
}

int CQvDdmPallund_a::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmPallund_a::GetJobOwner()", mode, name);
}

int CQvDdmPallund_a::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmPallund_a::SetJobOwner()", mode, name);
}

int CQvDdmPallund_a::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmPallund_a::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
