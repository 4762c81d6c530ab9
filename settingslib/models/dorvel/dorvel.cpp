// CQvDdmDorvel_a and its fax and variant classes: registrations, members, user paper, the user-paper facts, the
// hook after a setting string and the ignore-ID table.
#include "settingslib/models/dorvel/dorvel.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/dorvel_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/dorvel/dorvel_print.h"
#include "settingslib/models/dorvel/dorvel_rules.h"
#include "settingslib/models/frelsk/frelsk_facts.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_trace_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace dorvel {
namespace {

using catalogue::DorvelDriverName;
using catalogue::DorvelFaxDriverName;
using catalogue::kDorvelMinVersion;
using catalogue::kDorvelVersionEnd;

// Every row names the whole window of its driver name, which the family shares with the Frelsk classes.
SupportedWindow WindowOf(int n) { return {catalogue::DorvelFirstVersion(n), kDorvelVersionEnd}; }

// Printers 0 to 2 and 6 to 8 of the first series, their fax drivers, then the second series' 3 to 5 and 9 to 11.
const RegisterModel<CQvDdmDorvel_a> kPrinters[] = {
    {DorvelDriverName(0), kKindPrinter, 115, 1032, kDorvelMinVersion, 46, WindowOf(0)},
    {DorvelDriverName(1), kKindPrinter, 115, 1034, kDorvelMinVersion, 46, WindowOf(1)},
    {DorvelDriverName(2), kKindPrinter, 115, 1036, kDorvelMinVersion, 46, WindowOf(2)},
    {DorvelDriverName(6), kKindPrinter, 132, 1095, kDorvelMinVersion, 46, WindowOf(6)},
    {DorvelDriverName(7), kKindPrinter, 132, 1096, kDorvelMinVersion, 46, WindowOf(7)},
    {DorvelDriverName(8), kKindPrinter, 132, 1097, kDorvelMinVersion, 46, WindowOf(8)},
};
const RegisterModel<CQvDdmDorvel_aFAX> kFaxes[] = {
    {DorvelFaxDriverName(0), kKindFax, 116, 1033, kDorvelMinVersion, 46, WindowOf(0)},
    {DorvelFaxDriverName(1), kKindFax, 116, 1035, kDorvelMinVersion, 46, WindowOf(1)},
    {DorvelFaxDriverName(2), kKindFax, 116, 1037, kDorvelMinVersion, 46, WindowOf(2)},
    {DorvelFaxDriverName(6), kKindFax, 133, 1098, kDorvelMinVersion, 46, WindowOf(6)},
    {DorvelFaxDriverName(7), kKindFax, 133, 1099, kDorvelMinVersion, 46, WindowOf(7)},
    {DorvelFaxDriverName(8), kKindFax, 133, 1100, kDorvelMinVersion, 46, WindowOf(8)},
};
const RegisterModel<CQvDdmDorvel_aVariant1> kVariantPrinters[] = {
    {DorvelDriverName(3), kKindPrinter, 115, 1038, kDorvelMinVersion, 46, WindowOf(3)},
    {DorvelDriverName(4), kKindPrinter, 115, 1040, kDorvelMinVersion, 46, WindowOf(4)},
    {DorvelDriverName(5), kKindPrinter, 115, 1042, kDorvelMinVersion, 46, WindowOf(5)},
    {DorvelDriverName(9), kKindPrinter, 132, 1101, kDorvelMinVersion, 46, WindowOf(9)},
    {DorvelDriverName(10), kKindPrinter, 132, 1102, kDorvelMinVersion, 46, WindowOf(10)},
    {DorvelDriverName(11), kKindPrinter, 132, 1103, kDorvelMinVersion, 46, WindowOf(11)},
};
const RegisterModel<CQvDdmDorvel_aFAXVariant1> kVariantFaxes[] = {
    {DorvelFaxDriverName(3), kKindFax, 116, 1039, kDorvelMinVersion, 46, WindowOf(3)},
    {DorvelFaxDriverName(4), kKindFax, 116, 1041, kDorvelMinVersion, 46, WindowOf(4)},
    {DorvelFaxDriverName(5), kKindFax, 116, 1043, kDorvelMinVersion, 46, WindowOf(5)},
    {DorvelFaxDriverName(9), kKindFax, 133, 1104, kDorvelMinVersion, 46, WindowOf(9)},
    {DorvelFaxDriverName(10), kKindFax, 133, 1105, kDorvelMinVersion, 46, WindowOf(10)},
    {DorvelFaxDriverName(11), kKindFax, 133, 1106, kDorvelMinVersion, 46, WindowOf(11)},
};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_PrintType,
    AC_Qualitytype,
    AC_SintenBoxNumber,
    MakeClass<AC_SintenBoxPassword>,
    AC_NumColors,
    AC_DevmodeBufferCheck,
    AC_TrueTypeBitmap,
    // Constraint rules.
    CSR_OHPPRINTtoCOPIES,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_OHPINSERTSHEETBINtoPAPERSIZE,
    CSR_PAPERSIZEtoCOVERBIN,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_OFFSETCATCHtoCOLLATE,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_PUNCHPOSITIONtoPAPERTYPE,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_OUTPUTtoPUNCHPOSITION,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_COVERTYPEtoBOOKLETPARTITION,
    CSR_ROMVERSIONtoPARAMETERTYPE,
    CSR_ROMVERSIONtoPRINTTYPE,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_COVERBIN_MANUALtoSTAPLEPOSITION,
    CSR_COVERBIN_MANUALtoPUNCHPOSITION,
    // Device options.
    MakeClass<DEVAC_ROMVERSION>,
    MakeClass<frelsk::pl2::DEVAC_PunchHoleStatusToPunchHole>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    DEVCSR_TrayModule,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    DEVCSR_JobOwnerName,
};
static_assert(std::size(kMembers) == 40);

// The fax drivers' G4 member, which leaves the book alone without a count to read, and the rule that takes the
// place of the printers' one.
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE_FAX{"CSR_OUTPAPERtoPAPERTYPE", "CQvDdmDorvel_aFAX", {}, {}, {}};
constexpr MemberSpec kFaxMembers[] = {
    // Device options.
    MakeClass<DEVAC_G4FAXNeedsCount>,
    // Constraint rules.
    CSR_OUTPAPERtoPAPERTYPE_FAX,
};
static_assert(std::size(kFaxMembers) == 2);

// User paper: long edge 100.0 to 483.0 mm, short edge 100.0 to 305.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1000, 4830, 1000, 3050};
constexpr LONG kFormInch[4] = {394, 1900, 394, 1201};
// The same limits as a user-paper window.
constexpr PaperWindow kPaperLimits{1000, 3050, 1000, 4830};

}  // namespace
}  // namespace dorvel

using namespace dorvel;

CQvDdmDorvel_a::CQvDdmDorvel_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmFrelskPL2_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmDorvel_a::CreateIgnoreIDTable();
}

CQvDdmDorvel_a::~CQvDdmDorvel_a() = default;

CQvDdmDorvel_aFAX::CQvDdmDorvel_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmDorvel_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kFaxMembers);
  CQvDdmDorvel_a::CreateIgnoreIDTable();
}

int CQvDdmDorvel_a::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録", u"CQvDdmDorvel_a::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

void CQvDdmDorvel_a::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmDorvel_a::SetAttributeTrueFunc()", owner_, logFlags_);
  ShortPapersToBin1();
}

void CQvDdmDorvel_a::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmDorvel_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                 int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, frelsk::kTrayWindow, flags, 20);
  return 1;
}

int CQvDdmDorvel_a::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kPaperLimits, flags, 20);
  return 1;
}
