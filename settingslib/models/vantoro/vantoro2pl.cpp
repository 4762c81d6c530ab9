// CQvDdmVantoro2PL: registrations, members, paper margins and the ignore-ID table.
#include "settingslib/models/vantoro/vantoro2pl.h"

#include <cstdio>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/vantoro_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/vantoro/vantoro2pl_device.h"
#include "settingslib/models/vantoro/vantoro2pl_print.h"
#include "settingslib/models/vantoro/vantoro2pl_records.h"
#include "settingslib/models/vantoro/vantoro2pl_rules.h"
#include "settingslib/rules/model_kit.h"

namespace vantoro::v2pl {
namespace {

// The names and model ids of the CQvDdmVantoro2 rows, from the later drivers' least version.
constexpr DWORD kMin = catalogue::kVantoro2PLMinVersion;
// All six rows share this window; its lower bound is kVantoro2MinVersion, separate from kMin,
// which each row carries as its own least version.
constexpr SupportedWindow kWindow{catalogue::kVantoro2MinVersion, catalogue::kVantoro2VersionEnd};
constexpr LONG kFirstId = catalogue::kVantoro2FirstModelId;
// The index of the driver name and the offset from kFirstId move together: name 3 registers as
// kFirstId + 3. Reordering the catalogue's names would therefore give them other ids.
const RegisterModel<CQvDdmVantoro2PL> kRegistrations[] = {
    {catalogue::Vantoro2DriverName(0), kKindPrinter, 1020, kFirstId + 0, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(1), kKindPrinter, 1020, kFirstId + 1, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(2), kKindPrinter, 1020, kFirstId + 2, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(3), kKindPrinter, 1020, kFirstId + 3, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(4), kKindPrinter, 1020, kFirstId + 4, kMin, 46, kWindow},
    {catalogue::Vantoro2DriverName(5), kKindPrinter, 1020, kFirstId + 5, kMin, 46, kWindow},
};
// Stops the build when the catalogue's model count and these rows differ; it does not check that a
// row's name and id belong together.
static_assert(std::size(kRegistrations) == catalogue::kVantoro2ModelCount);

// In construction order, after the CQvDdmVantoro2 part; each replaces the inherited member of its name but the
// mailbox-bin, tab-kind, mailbox paper-type, mailbox size and mailbox rules and the mailbox device members.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_OutBin,
    MakeClass<AC_OutputSelection>,
    MakeClass<AC_Punch>,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_NumOfPunchHoles,
    AC_SeparatorSheet,
    AC_SpecifyMailBoxBin,
    AC_KindOfTab,
    // Constraint rules.
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_OUTPUTSELECT_MAILBINtoPAPERTYPE,
    CSR_OUTPUTSELECT_MAILBINtoCOVERPAPERTYPE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_OUTPAPERtoOUTPUTSELECTION,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_MAILBOX,
    CSR_TABPRINTtoFINISHING_FOLD_FRONT,
    CSR_TABPRINTtoFINISHING_FOLD_BACK,
    CSR_TABPRINTtoFINISHING_FOLD_INSERTSHEET,
    // Device converters.
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_MailBox>,
    MakeClass<DEVAC_MailBoxBinN>,
    // Device rules.
    DEVCSR_FINISHERtoBOOKLETTRAY,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_FINISHERtoOPTION_MAILBOX,
};
// The addends follow the groups above: print settings, constraint rules, device converters, device
// rules. Adding a member means raising its group's number.
static_assert(std::size(kMembers) == 10 + 23 + 4 + 3);

// "User1" to "User20", which this class does not name.
bool UserPaperName(const char* name) {
  for (int n = 1; n <= 20; ++n) {
    char user[16];
    std::snprintf(user, sizeof user, "User%d", n);
    // The whole name is compared without regard to case, so "user7" matches while "User07" and
    // "User21" do not.
    if (lstrcmpiA(name, user) == 0) return true;
  }
  return false;
}

}  // namespace
}  // namespace vantoro::v2pl

using namespace vantoro::v2pl;

CQvDdmVantoro2PL::CQvDdmVantoro2PL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmVantoro2(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has already run here, so the inherited members are in place to be
  // replaced by name.
  AddMembers(*this, kMembers);
  // While the base part is being constructed, a virtual call cannot reach this override, so the
  // table is set here. The qualified name fixes the call to this class's version, even when a
  // derived object is being built.
  CQvDdmVantoro2PL::CreateIgnoreIDTable();
}

CQvDdmVantoro2PL::~CQvDdmVantoro2PL() = default;

int CQvDdmVantoro2PL::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // A null name and the user papers give 0 before any margin is looked at; the null test comes
  // first, so the name comparison never receives null.
  if (!paperName || UserPaperName(paperName)) return 0;
  return CheckPaperMargins(*this, paperName, margins, vantoro::v2pl::kPapers, kMarginsUpTo500);
}

void CQvDdmVantoro2PL::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assignment replaces what the table held, including entries from the base class, so calling
  // this again leaves the same contents.
  ignoreTable_ = {19, -1};
}
