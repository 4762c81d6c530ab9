// CQvDdmZimeko: the Tolvar printers with finisher type 17 (staple-less stapling), the colour priority in black
// and white, and their own folding, output, staple and punch rules.
#include "settingslib/models/zimeko/zimeko.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/zimeko_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/ketrov/ketrov_records.h"
#include "settingslib/models/zimeko/zimeko_print.h"
#include "settingslib/models/zimeko/zimeko_rules.h"

namespace zimeko {
namespace {

// One row per model, the model ids in registration order.
constexpr DWORD kMin = catalogue::kZimekoMinVersion, kEnd = catalogue::kZimekoVersionEnd;
const RegisterModel<CQvDdmZimeko> kRegistrations[] = {
    {catalogue::ZimekoDriverName(0), kKindPrinter, 1043, 1547, kMin, 46, kEnd},
    {catalogue::ZimekoDriverName(1), kKindPrinter, 1043, 1548, kMin, 46, kEnd},
    {catalogue::ZimekoDriverName(2), kKindPrinter, 1043, 1549, kMin, 46, kEnd},
    {catalogue::ZimekoDriverName(3), kKindPrinter, 1043, 1550, kMin, 46, kEnd},
    {catalogue::ZimekoDriverName(4), kKindPrinter, 1043, 1551, kMin, 46, kEnd},
    {catalogue::ZimekoDriverName(5), kKindPrinter, 1043, 1552, kMin, 46, kEnd},
    {catalogue::ZimekoDriverName(6), kKindPrinter, 1043, 1553, kMin, 46, kEnd},
    {catalogue::ZimekoDriverName(7), kKindPrinter, 1043, 1554, kMin, 46, kEnd},
    {catalogue::ZimekoDriverName(8), kKindPrinter, 1043, 1555, kMin, 46, kEnd},
    {catalogue::ZimekoDriverName(9), kKindPrinter, 1043, 1556, kMin, 46, kEnd},
    {catalogue::ZimekoDriverName(10), kKindPrinter, 1043, 1557, kMin, 46, kEnd},
    {catalogue::ZimekoDriverName(11), kKindPrinter, 1043, 1558, kMin, 46, kEnd},
};
static_assert(std::size(kRegistrations) == catalogue::kZimekoModels);

// In construction order; each replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Print converters.
    MakeConditionFirstChoice<AC_OutPaperSize>,
    AC_PaperSource,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_SeparatorSheet,
    MakeClass<AC_OutputSelection>,
    MakeClass<AC_OutBin>,
    AC_PaperType,
    AC_PaperTypeForAPS,
    MakeConditionFirstChoice<AC_Folding>,
    MakeConditionFirstChoice<AC_UseSaddleStapler>,
    MakeClass<AC_Staple>,
    MakeClass<AC_Punch>,
    AC_ColorModePriorityWhenBlackandWhite,
    // Device-option converters.
    MakeClass<DEVAC_LongPaperSupport>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_PAPERSTAPLINGFINISHER>,
    // Device-option rules.
    DEVCSR_FINISHERtoBOOKLETTRAY,
    DEVCSR_EXIT2toFINISHER,
    // Constraint rules: sizes and trays.
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_PAPERSIZEtoPAPETYPE,
    // Constraint rules: folding, output, duplex and mixed sizes.
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoOUTPUTSELECTION,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_FOLDINGtoSEPARATORSHEET,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    // Constraint rules: staples against punching and trays, paper types of stapling.
    CSR_STAPLEto3PUNCH,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    // Constraint rules: Z-folding, folding sizes, saddle stitching and page layouts.
    CSR_Z_FOLDINGtoPAPERTYPE,
    CSR_Z_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoZ_FOLDING,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_PAGECOMPOSEtoFOLDING,
};
static_assert(std::size(kMembers) == 64);

}  // namespace
}  // namespace zimeko

CQvDdmZimeko::CQvDdmZimeko(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTolvar(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, zimeko::kMembers);
  CQvDdmZimeko::CreateIgnoreIDTable();
}

CQvDdmZimeko::~CQvDdmZimeko() = default;

void CQvDdmZimeko::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {static_cast<LONG>(ketrov::kIgnored), -1};
}

void CQvDdmZimeko::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmZimeko::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, ketrov::kPaperCodes, ketrov::kCustomPaperCode);
}
