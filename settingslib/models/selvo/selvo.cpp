// CQvDdmSelvoPOrnish: registration, members, user-defined paper and paper margins.
#include "settingslib/models/selvo/selvo.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/selvo_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/selvo/selvo_print.h"
#include "settingslib/models/selvo/selvo_rules.h"
#include "settingslib/rules/model_kit.h"

namespace selvo {
namespace {

const RegisterModel<CQvDdmSelvoPOrnish> kRegistration{catalogue::SelvoPOrnishDriverName(), kKindPrinter, 1041, 1543,
                                                      catalogue::kSelvoPOrnishMinVersion, 46,
                                                      catalogue::kSelvoFamilyVersionEnd};

// In construction order, after the Vorlen part; all but AC_PaperColorAPS, AC_SpecifyScreen,
// DEVCSR_ConfidentialUserNameType and the last four rules replace an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_PaperSize,
    AC_OutPaperSize,
    AC_Copies,
    AC_ConfidentialDocumentName,
    AC_PrintType,
    AC_PrintMode,
    AC_Qualitytype,
    AC_GraphThinLine,
    AC_Graph0PathClose,
    AC_ImageSmoothing,
    AC_Res,
    MakeModuleTray<AC_PaperSource>,
    MakeModuleTray<AC_FrontCoverBin>,
    MakeModuleTray<AC_BackCoverBin>,
    MakeModuleTray<AC_InsertSheetInterposerBin>,
    AC_PaperTypeForAPS,
    AC_PaperType,
    AC_ChgPaperProcess,
    AC_PaperColorAPS,
    AC_SpecifyScreen,
    AC_SwitchMonoPrint,
    AC_LetterheadDuplex,
    AC_ElectronicSort,
    AC_LineWidth,
    AC_GuaranteePrintDocProp,
    AC_UserFontName,
    AC_FontName,
    // Device options.
    MakeClass<DEVAC_TrayMoculeSelect>,
    DEVAC_RAMDISK,
    DEVCSR_ConfidentialUserNameType,
    // Constraint rules.
    CSR_PRINTTYPEtoCOPIES,
    CSR_PAPERTYPEAPStoPAPERSOURCE,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_DUPLEXtoOUTPAPER,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_ADJUSTSHARPNESStoPAGEPRINTMODE,
    CSR_PRINTTYPEtoPAGECOMPOSETYPE,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_RESOLUTIONtoPAPERSIZE,
};
static_assert(std::size(kMembers) == 44);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},        {"A3", 2970, 4200},       {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"B4", 2570, 3640},        {"B5", 1820, 2570},       {"B6", 1280, 1820},
    {"A6", 1050, 1480},        {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000},
    {"JENVKAKU6", 1620, 2290}, {"JENVCHOU3", 1200, 2350}, {"JENVCHOU4", 900, 2050}, {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1841, 2667}, {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},   {"8.5X14", 2159, 3556},
    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},     {"11X17", 2794, 4318},    {"You2", 1140, 1620},
    {"You3", 980, 1480},       {"You4", 1050, 2350},      {"Monarch", 984, 1905},   {"COM10", 1048, 2413},
    {"DL", 1100, 2200},
};

// User-defined paper: long edge 127.0 to 450.0 mm, short edge 64.0 to 215.9 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1270, 4500, 640, 2159};
constexpr LONG kFormInch[4] = {500, 1772, 252, 850};

}  // namespace
}  // namespace selvo

CQvDdmSelvoPOrnish::CQvDdmSelvoPOrnish(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmVorlen(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, selvo::kMembers);
  CQvDdmVorlen::CreateIgnoreIDTable();
}

CQvDdmSelvoPOrnish::~CQvDdmSelvoPOrnish() = default;

int CQvDdmSelvoPOrnish::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmSelvoPOrnish::SetForm_HJVer6()", selvo::kFormMm,
                              selvo::kFormInch, length, width, name, unit, sharing);
}

int CQvDdmSelvoPOrnish::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, selvo::kPapers, kMarginsUpTo500);
}
