// CQvDdmFenwil2: registration, members, paper margins and the ignore-ID table.
#include "settingslib/models/fenwil/fenwil2.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/fenwil_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/fenwil/fenwil2_print.h"
#include "settingslib/models/fenwil/fenwil2_records.h"
#include "settingslib/models/fenwil/fenwil2_rules.h"
#include "settingslib/rules/model_kit.h"

namespace fenwil2 {
namespace {

// Registers CQvDdmFenwil2 for the Fenwil printer driver name within a range of driver versions,
// and gives each instance its behaviour from one table. The base constructor runs first and sets
// up the inherited converters and rules; this class's constructor then lays kMembers over them,
// declares the password items and fills the ignore table. That order matters, because an entry can
// replace an inherited one only once that one exists. Margin checks use a separate paper table,
// matched by name.
const RegisterModel<CQvDdmFenwil2> kRegistration{catalogue::FenwilDriverName(), kKindPrinter, 176, 1255,
                                                 catalogue::kFenwil2MinVersion, 46,
                                                 catalogue::kFenwilFamilyVersionEnd};

// In construction order, after CQvDdmFenwil's members; each replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_PaperSize,
    AC_OutPaperSize,
    AC_OutBin,
    AC_OutputSelection,
    AC_PosterDivision,
    AC_PaperType,
    AC_PaperTypeForAPS,
    AC_PaperColorAPS,
    AC_PrintType,
    MakeWordFirstChoiceAskingOnce<AC_PrintMode>,
    AC_Res,
    AC_ConfidentialDocumentNameType,
    AC_ConfidentialDocumentName,
    AC_GuaranteePrintDocProp,
    AC_NupFrame,
    AC_ErrorReport,
    MakeWordFirstChoice<AC_Folding>,
    AC_DelayedPrintHour,
    AC_DelayedPrintMinute,
    AC_Usuzumi,
    AC_SPL_SetColorMode,
    MakeWordFirstChoice<AC_NumOfPunchHoles>,
    AC_DirectionOfFolding,
    MakeWordFirstChoiceAskingOnce<AC_Staple>,
    MakeWordFirstChoiceAskingOnce<AC_Punch>,
    AC_EnableZFolding,
    // Print settings this class refuses.
    AC_DashedLineCycle,
    AC_DevmodeBufferCheck,
    AC_ColorToBlack,
    AC_TextColorToBlack,
    AC_GraphColorToBlack,
    // Rules: print type, covers, stapling and punching.
    CSR_PRINTTYPEtoUSERNAME,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_FOLDINGtoCOVER,
    CSR_COVERTYPEtoCOLLATE_COPIES,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_STAPLEtoOFFSETCATCH,
    CSR_FOLDINGtoSTAPLE,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoPAPERSIZE,
    CSR_STAPLEtoPAPERTYPE,
    CSR_COVERBINtoPAPERTYPE,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_FOLDINGtoPUNCH,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHCOVERBINtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    // Rules: folding, Z-folding and binding side.
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_OUTPUTSELECTIONtoOFFSETCATCH,
    CSR_OUTPAPERtoFOLDING,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGCOVERBINtoPAPERTYPE,
    CSR_BOOKLET_FINISHINGtoPAPERTYPE,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_DIRECTION_OF_ZFOLDINGtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXZFOLDING,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    // Rules taken out of force.
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_ZFOLDtoPUNCH,
    CSR_ZFOLDtoSTAPLE,
    // Device-option converters.
    MakeClass<DEVAC_PaperHolePunchingToPunchHoleSetting>,
    MakeClass<DEVAC_Punch>,
    MakeClass<DEVAC_Staple>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakeClass<DEVAC_FoldedPaperTray>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    // Device-option rules.
    DEVCSR_OPTION_BOOKLET_TRAYtoSTAPLE_PUNCH,
    DEVCSR_OPTION_FOLDED_TRAYtoSTAPLE_PUNCH,
};
// The sum follows the groups of the table: 26 settings plus 5 refusals make 31, then 43 rules
// including the 5 taken out of force, 7 device-option converters and 2 device-option rules. Adding
// or dropping a line stops the build until the matching number is changed too.
static_assert(std::size(kMembers) == 31 + 43 + 7 + 2);

// The papers that margins are checked against: CQvDdmFenwil's and "Hagaki".
constexpr PaperExtent kPapers[] = {
    {"A3", 2970, 4200},     {"A4", 2100, 2970},     {"A5", 1480, 2100},    {"B4", 2570, 3640},
    {"B5", 1820, 2570},     {"8.5X11", 2159, 2794}, {"8.5X14", 2159, 3556}, {"11X17", 2794, 4318},
    {"Hagaki", 1000, 1480},
};

}  // namespace
}  // namespace fenwil2

using namespace fenwil2;

// All arguments go to the base unchanged, so what sets this generation apart is done in the body,
// after the base is complete.
CQvDdmFenwil2::CQvDdmFenwil2(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmFenwil(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Has to follow the base constructor: entries are matched by name against the inherited members,
  // and a name left out of kMembers keeps its inherited converter or rule.
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kFenwil2Passwords);
  // A virtual call made while the base was being constructed could not reach this override, so the
  // table is filled here. The qualified name makes plain that this class's version runs, even when
  // a further derived class is being built; such a class has to call its own.
  CQvDdmFenwil2::CreateIgnoreIDTable();
}

CQvDdmFenwil2::~CQvDdmFenwil2() = default;

// The extents in kPapers and the margins are both in 0.1 mm, so "A4" at 2100 by 2970 is 210 by 297
// mm. A paper that is to be checked by name needs a row in kPapers as well as its word in the
// paper-size converter.
int CQvDdmFenwil2::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmFenwil2::CreateIgnoreIDTable() {
  // The scope object lives until the function returns, so the assignment below falls inside the
  // traced span. It reads owner_ and logFlags_, which must be set before this runs; in the
  // constructor the base has already been built.
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // The assignment replaces the whole table, so IDs that a base version put there do not survive
  // unless they are listed here again.
  ignoreTable_ = {19, -1};
}
