// CQvDdmFrelsk_a and its fax and variant classes: registrations, members, user paper, job owner, paper margins,
// the user-paper facts and the ignore-ID table.
#include "settingslib/models/frelsk/frelsk.h"

#include <algorithm>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/frelsk_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/frelsk/frelsk_facts.h"
#include "settingslib/models/frelsk/frelsk_print.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/models/frelsk/frelsk_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace frelsk {
namespace {

using catalogue::FrelskDriverName;
using catalogue::FrelskFaxDriverName;
using catalogue::kFrelskFamilyVersionEnd;
using catalogue::kFrelskMinVersion;

// The first series' printers and fax drivers, then the second series'.
// The printers' creator builds the ignore-ID table again once the constructor has run.
const RegisterModel<CQvDdmFrelsk_a, AfterConstruction::IgnoreTable> kPrinters[] = {
    {FrelskDriverName(0), kKindPrinter, 115, 1032, kFrelskMinVersion, 46, kFrelskFamilyVersionEnd},
    {FrelskDriverName(1), kKindPrinter, 115, 1034, kFrelskMinVersion, 46, kFrelskFamilyVersionEnd},
    {FrelskDriverName(2), kKindPrinter, 115, 1036, kFrelskMinVersion, 46, kFrelskFamilyVersionEnd},
};
// Each fax row pairs with the printer row at the same index: the type detail is 116 instead of 115
// and the model id is one higher, so 1032 pairs with 1033 and 1036 with 1037. Keep both tables in
// the same order when adding a model.
const RegisterModel<CQvDdmFrelsk_aFAX> kFaxes[] = {
    {FrelskFaxDriverName(0), kKindFax, 116, 1033, kFrelskMinVersion, 46, kFrelskFamilyVersionEnd},
    {FrelskFaxDriverName(1), kKindFax, 116, 1035, kFrelskMinVersion, 46, kFrelskFamilyVersionEnd},
    {FrelskFaxDriverName(2), kKindFax, 116, 1037, kFrelskMinVersion, 46, kFrelskFamilyVersionEnd},
};
// The name index runs on from kPrinters, 3 to 5, and so do the even ids, 1038 to 1042. Names are
// picked by position, so reordering the catalogue's list would put a name on another model's id.
const RegisterModel<CQvDdmFrelsk_aVariant1> kVariantPrinters[] = {
    {FrelskDriverName(3), kKindPrinter, 115, 1038, kFrelskMinVersion, 46, kFrelskFamilyVersionEnd},
    {FrelskDriverName(4), kKindPrinter, 115, 1040, kFrelskMinVersion, 46, kFrelskFamilyVersionEnd},
    {FrelskDriverName(5), kKindPrinter, 115, 1042, kFrelskMinVersion, 46, kFrelskFamilyVersionEnd},
};
const RegisterModel<CQvDdmFrelsk_aFAXVariant1> kVariantFaxes[] = {
    {FrelskFaxDriverName(3), kKindFax, 116, 1039, kFrelskMinVersion, 46, kFrelskFamilyVersionEnd},
    {FrelskFaxDriverName(4), kKindFax, 116, 1041, kFrelskMinVersion, 46, kFrelskFamilyVersionEnd},
    {FrelskFaxDriverName(5), kKindFax, 116, 1043, kFrelskMinVersion, 46, kFrelskFamilyVersionEnd},
};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeChoice<AC_SPL_SetDefault>,
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_OutPaperSize,
    AC_OutBin,
    AC_PaperSource,
    MakeChoice<AC_OffsetCatch>,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    AC_PrintType,
    AC_CoverType,
    AC_CoverBin,
    MakeChoice<AC_PrintMode>,
    MakeClass<AC_Staple>,
    MakeChoice<AC_Res>,
    MakeChoice<AC_GuaranteePrintDocProp>,
    MakeEveryConditionChoice<AC_OutputSelection>,
    AC_PaperTypeForAPS,
    AC_TextSmoothing,
    AC_TextTrapping,
    AC_ImageAutoAdjust,
    AC_Qualitytype,
    // Inherited keywords refused.
    AC_DevmodeBufferCheck,
    AC_NumColors,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    // Print settings.
    AC_TrustMarking,
    AC_PaperMargin,
    // Constraint rules: options and finisher.
    CSR_COLORMODEtoICMMODE,
    CSR_TRAYMODULEtoINPUTBIN,
    CSR_HDD,
    CSR_FINISHERorSIDETRAYtoEXTDISCHARGE,
    CSR_FINISHERtoSTAPLE,
    CSR_COVERTYPEtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    // Paper sizes.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OUTBINtoOUTPAPER,
    CSR_DUPLEXtoOUTPAPER,
    // Paper types.
    CSR_OUTPAPERtoPAPERTYPE,
    CSR_PAPERSOURCEtoPAPERTYPE,
    CSR_PAPERSOURCEtoPAPERTYPEAPS,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUPLEXtoPAPERTYPEAPS,
    // Layout and finishing.
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_NUPtoFORM,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoINPUTBIN,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoCOVERTYPE,
    CSR_MANUAL_BINtoOUTPUT_SELECTION,
    CSR_MANUAL_BINtoSTAPLEPOSITION,
    CSR_COVERBIN_MANUALtoSTAPLEPOSITION,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLEPOSITIONtoCOLLATE,
    // Staple positions, N-up and print types.
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_KNOWLEDGE_BOXtoBOX_NO,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_PRINTTYPEtoCOPIES,
    CSR_PRINTTYPEtoPRIVATECOLLATE,
    CSR_PRINTTYPEtoCOVERTYPE,
    CSR_PRINTTYPEtoCONFIDENTIALDOCUMENTNAME,
    // Device options.
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_SideTray>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    DEVCSR_HDDtoFinisher,
    DEVCSR_TrayModule,
    DEVCSR_OStoJobOwner,
};
static_assert(std::size(kMembers) == 81);

// The fax drivers' rule that takes the place of the printers' one.
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE_FAX{"CSR_OUTPAPERtoPAPERTYPE", "CQvDdmFrelsk_aFAX", {}, {}, {}};
// AddMembers matches on the name inside the spec, not on the constant's name, so this entry
// displaces the printers' CSR_OUTPAPERtoPAPERTYPE. It lists no inputs, columns or rows of its own.
constexpr MemberSpec kFaxMembers[] = {
    // Constraint rules.
    CSR_OUTPAPERtoPAPERTYPE_FAX,
};
static_assert(std::size(kFaxMembers) == 1);

// User paper: long edge 140.0 to 483.0 mm, short edge 100.0 to 305.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1400, 4830, 1000, 3050};
// Same order as kFormMm: long edge minimum and maximum, then short edge minimum and maximum. The
// limits are round inch figures, not exact conversions: 390 is 3.90 inch or 99.06 mm, slightly
// under the 100.0 mm of the metric table.
constexpr LONG kFormInch[4] = {550, 1900, 390, 1200};

}  // namespace
}  // namespace frelsk

using namespace frelsk;

// The base class is built first, so its members are already there for kMembers to replace. The fax
// constructor runs all of this before adding its own rule.
CQvDdmFrelsk_a::CQvDdmFrelsk_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  // The Fostrel device update passes this same password list to its update parts, so a change to
  // the list affects both places.
  DeclarePasswordItems(*this, kPasswords);
  // A virtual call made in a constructor does not reach an override in a derived class, and the
  // qualified name makes that plain. A derived class with a different table has to build it in its
  // own constructor.
  CQvDdmFrelsk_a::CreateIgnoreIDTable();
}

CQvDdmFrelsk_a::~CQvDdmFrelsk_a() = default;

CQvDdmFrelsk_aFAX::CQvDdmFrelsk_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmFrelsk_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Must come after the base constructor, which installs the printers' rule of the same name; the
  // entry added last is the one that stays.
  AddMembers(*this, kFaxMembers);
  CQvDdmFrelsk_a::CreateIgnoreIDTable();
}

// Edges are in tenths of a millimetre or hundredths of an inch, depending on unit, and each unit
// has its own limits. In millimetres, 2970 by 2100 lies within both ranges, while a long edge of
// 4831 is one step too long.
int CQvDdmFrelsk_a::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmFrelsk_a::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

// Both mode and name are filled for the caller. No length is passed for name, so the buffer must
// already hold whatever the helper writes.
int CQvDdmFrelsk_a::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmFrelsk_a::GetJobOwner()", mode, name);
}

int CQvDdmFrelsk_a::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmFrelsk_a::SetJobOwner()", mode, name);
}

// Despite the name, the result is that of a margin check for the named paper against kPapers and
// kMarginsUpTo500. No length comes with margins either.
int CQvDdmFrelsk_a::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

void CQvDdmFrelsk_a::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assigning replaces the whole table, so building it again, as the fax constructor does, leaves
  // the same two entries instead of adding more.
  ignoreTable_ = {19, -1};
}

// The answer goes back through flags; the return value is 1 whatever they hold. The attribute set
// and the last argument are not used.
int CQvDdmFrelsk_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                 int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Takes ownership of the rule object, which is otherwise unused, so that it is freed on return.
  // Locals are destroyed in reverse order, so it goes before the trace scope closes.
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kTrayWindow, flags, count);
  return 1;
}

// Works like the paper-source hook above, but with the duplex window. Keep the two in step when
// changing how flags or scratch are handled.
int CQvDdmFrelsk_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                            int* flags, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kDuplexWindow, flags, count);
  return 1;
}
