// CQvDvmdRZ3740WRSL and its three derived classes: registrations, members, rules and ignore-ID tables.
#include "settingslib/models/oem/rz3740wrsl_print.h"
#include "settingslib/models/oem/rz3740wrsl_rules.h"
#include "settingslib/models/oem/rz_items.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_rules.h"
#include "settingslib/rules/converter_kit.h"

namespace oem::rz3740 {
namespace {

// In this order: the base, its duplex variant, the three-hopper duplex variant, the three-hopper model.
const RegisterNames<CQvDvmdRZ3740WRSL> kRegistrations{catalogue::RZ3740WRSLDriverNames(), kKindOem, 301, 4079,
                                                      catalogue::kOemMinVersion};
const RegisterNames<CQvDvmdRZ3740WRSLVariant1> kVariantRegistrations{
    catalogue::RZ3740WRSLVariant1DriverNames(), kKindOem, 301, 4078, catalogue::kOemMinVersion};
const RegisterNames<CQvDvmdRZ3620WRSLVariant1> kRZ3620VariantRegistrations{
    catalogue::RZ3620WRSLVariant1DriverNames(), kKindOem, 301, 4077, catalogue::kOemMinVersion};
const RegisterNames<CQvDvmdRZ3620WRSL> kRZ3620Registrations{catalogue::RZ3620WRSLDriverNames(), kKindOem, 301, 4076,
                                                            catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ3740WRSL";

constexpr RuleSpec CSR_DUPLEXtoRES{"CSR_DUPLEXtoRES", kOwner, kLongAt1200In, {}, kLongAt1200NtRows, A, nullptr,
                                   kLongAt1200x9x};
constexpr RuleSpec CSR_DUPLEXtoOUTPAPERSIZE{"CSR_DUPLEXtoOUTPAPERSIZE", kOwner, kDuplexOutIn, kDuplexCols,
                                            kDuplexOutNtRows, A, nullptr, kDuplexOut9x};
// No OHP sheets from "MSI", nor from "Auto" by automatic selection.
constexpr RuleInput kManualQualityIn[] = {{13}, {420}, {16}};
constexpr Arg kManualOhp[] = {4, 20, A, P, P};
constexpr RuleSpec CSR_DUPLEXtoMANUALQUALITY{"CSR_DUPLEXtoMANUALQUALITY", kOwner, kManualQualityIn, kDuplexCols,
                                             kManualOhp};
constexpr RuleInput kAutoQualityIn[] = {{13}, {136}, {16}};
constexpr Arg kAutoOhp[] = {7, 9, A, P, P};
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY{"CSR_DUPLEXtoPAPERQUALITY", kOwner, kAutoQualityIn, kDuplexCols,
                                            kAutoOhp};

constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, {}, {}, {}, P, JobOwnerNameHook};

// In construction order; all but AC_RZPaperSizeErr and CSR_DUPLEXtoRES replace an inherited member.
constexpr MemberSpec kMembers[] = {
    AC_PrintType,
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    AC_Scale,
    AC_NupOrientation,
    AC_PaperSource,
    AC_PaperType,
    AC_PaperTypeForAPS,
    AC_FaceCoverTray,
    AC_RZFirstPageFeed,
    AC_RZSecondPageFeed,
    AC_RZOtherPageFeed,
    AC_ReverceCoverTray,
    AC_OHPInsertSheetBin,
    MakeChoice<AC_Res>,
    AC_NupFrame,
    MakeChoice<AC_RZChroma>,
    MakeGatedBracketWord<AC_RZPaperSizeErr>,
    CSR_DUPLEXtoRES,
    CSR_DUPLEXtoOUTPAPERSIZE,
    CSR_DUPLEXtoMANUALQUALITY,
    CSR_DUPLEXtoPAPERQUALITY,
    MakeDeviceFix<AC_HDD>,
    DEVCSR_JobOwnerName,
};
static_assert(std::size(kMembers) == 24);

// The duplex models: two-sided printing needs no unit.
constexpr MemberSpec kVariantMembers[] = {rz1630::AC_Duplex};

// The three-hopper model: no fourth hopper, no 1200 dpi, and no test of the third hopper by the fourth.
constexpr RuleSpec CSR_FEEDER3toFEEDER4{"CSR_FEEDER3toFEEDER4", "CQvDvmdRZ3620WRSL", {}, {}, {}};
constexpr MemberSpec kRZ3620Members[] = {
    rz3620::AC_PaperSource,
    rz3620::AC_FaceCoverTray,
    rz3620::AC_RZFirstPageFeed,
    rz3620::AC_RZSecondPageFeed,
    rz3620::AC_RZOtherPageFeed,
    rz3620::AC_ReverceCoverTray,
    rz3620::AC_OHPInsertSheetBin,
    MakeChoice<rz3620::AC_Res>,
    MakeGatedBracketWord<rz3620::AC_RZPaperSizeErr>,
    MemberSpec(CSR_FEEDER3toFEEDER4).In(MemberList::DeviceRules),
};

}  // namespace
}  // namespace oem::rz3740

CQvDvmdRZ3740WRSL::CQvDvmdRZ3740WRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ1680CWRSL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  AddMembers(*this, oem::rz3740::kMembers);
  CQvDvmdRZ3740WRSL::CreateIgnoreIDTable();
}
CQvDvmdRZ3740WRSL::~CQvDvmdRZ3740WRSL() = default;
// Its scope under the table's text.
void CQvDvmdRZ3740WRSL::CreateIgnoreIDTable() { InstallRZIgnoreTable(ScopeText::First); }

CQvDvmdRZ3740WRSLVariant1::CQvDvmdRZ3740WRSLVariant1(DWORD logFlags, const char* printerName,
                                                     const char* driverName, LONG kind, LONG typeDetail,
                                                     LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ3740WRSL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                        defaultMargin) {
  AddMembers(*this, oem::rz3740::kVariantMembers);
  CreateIgnoreIDTable();
}
CQvDvmdRZ3740WRSLVariant1::~CQvDvmdRZ3740WRSLVariant1() = default;

CQvDvmdRZ3620WRSL::CQvDvmdRZ3620WRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ3740WRSL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                        defaultMargin) {
  AddMembers(*this, oem::rz3740::kRZ3620Members);
  CreateIgnoreIDTable();
}
CQvDvmdRZ3620WRSL::~CQvDvmdRZ3620WRSL() = default;

CQvDvmdRZ3620WRSLVariant1::CQvDvmdRZ3620WRSLVariant1(DWORD logFlags, const char* printerName,
                                                     const char* driverName, LONG kind, LONG typeDetail,
                                                     LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ3620WRSL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                        defaultMargin) {
  AddMembers(*this, oem::rz3740::kVariantMembers);
  CreateIgnoreIDTable();
}
CQvDvmdRZ3620WRSLVariant1::~CQvDvmdRZ3620WRSLVariant1() = default;
