// CQvDvmdRZ3710NWRSL, CQvDvmdRZ3640NWRSL and CQvDvmdRZ3640WRSL: registrations, members, rules and ignore-ID
// tables.
#include "settingslib/models/oem/rz3710nwrsl_print.h"
#include "settingslib/models/oem/rz3740wrsl_rules.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_rules.h"
#include "settingslib/rules/converter_kit.h"

namespace oem::rz3710 {
namespace {

const RegisterNames<CQvDvmdRZ3710NWRSL> kRegistrations{catalogue::RZ3710NWRSLDriverNames(), kKindOem, 301, 4091,
                                                       catalogue::kOemMinVersion};
const RegisterNames<CQvDvmdRZ3640NWRSL> kRZ3640NRegistrations{catalogue::RZ3640NWRSLDriverNames(), kKindOem, 301,
                                                              4090, catalogue::kOemMinVersion};
const RegisterNames<CQvDvmdRZ3640WRSL> kRZ3640Registrations{catalogue::RZ3640WRSLDriverNames(), kKindOem, 301, 4089,
                                                            catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ3710NWRSL";

using rz3740::kDuplexCols;
constexpr RuleSpec CSR_DUPLEXtoRES{"CSR_DUPLEXtoRES", kOwner, rz3740::kLongAt1200In, {}, rz3740::kLongAt1200NtRows,
                                   A, nullptr, rz3740::kLongAt1200x9x};
constexpr RuleSpec CSR_DUPLEXtoOUTPAPERSIZE{"CSR_DUPLEXtoOUTPAPERSIZE", kOwner, rz3740::kDuplexOutIn, kDuplexCols,
                                            rz3740::kDuplexOutNtRows, A, nullptr, rz3740::kDuplexOut9x};
// No OHP sheets two-sided, by either paper type.
constexpr RuleInput kManualQualityIn[] = {{420}, {16}};
constexpr Arg kManualOhp[] = {20, A, P, P};
constexpr RuleSpec CSR_DUPLEXtoMANUALQUALITY{"CSR_DUPLEXtoMANUALQUALITY", kOwner, kManualQualityIn, kDuplexCols,
                                             kManualOhp};
constexpr RuleInput kAutoQualityIn[] = {{136}, {16}};
constexpr Arg kAutoOhp[] = {9, A, P, P};
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY{"CSR_DUPLEXtoPAPERQUALITY", kOwner, kAutoQualityIn, kDuplexCols,
                                            kAutoOhp};
constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, {}, {}, {}, P, rz3740::JobOwnerNameByLength};

// In construction order; AC_RZPaperSizeErr, CSR_DUPLEXtoRES and AC_DefDuplex are new, the others replace an
// inherited member.
constexpr MemberSpec kMembers[] = {
    rz3740::AC_PrintType,
    MakeChoice<rz3740::AC_PaperSize>,
    MakeChoice<rz3740::AC_OutPaperSize>,
    rz3740::AC_Scale,
    rz3740::AC_NupOrientation,
    AC_PaperSource,
    rz3740::AC_PaperType,
    rz3740::AC_PaperTypeForAPS,
    AC_FaceCoverTray,
    AC_RZFirstPageFeed,
    AC_RZSecondPageFeed,
    AC_RZOtherPageFeed,
    AC_ReverceCoverTray,
    AC_OHPInsertSheetBin,
    MakeChoice<rz3740::AC_Res>,
    rz3740::AC_NupFrame,
    MakeChoice<rz3740::AC_RZChroma>,
    MakeSlotWord<AC_RZPaperSizeErr>,
    rz1630::AC_Duplex,
    AC_RZPrintFacePosUpper,
    AC_RZPrintFacePosLeft,
    AC_RZPrintReservePosUpper,
    AC_RZPrintReservePosLeft,
    CSR_DUPLEXtoRES,
    CSR_DUPLEXtoOUTPAPERSIZE,
    CSR_DUPLEXtoMANUALQUALITY,
    CSR_DUPLEXtoPAPERQUALITY,
    MakeDeviceFix<AC_DefDuplex>,
    MakeDeviceFix<rz3740::AC_HDD>,
    DEVCSR_JobOwnerName,
};
static_assert(std::size(kMembers) == 30);

// The RZ3640 models: the third feeder is not tested by the fourth.
constexpr RuleSpec kFeeder3640N{"CSR_FEEDER3toFEEDER4", "CQvDvmdRZ3640NWRSL", {}, {}, {}};
constexpr RuleSpec kFeeder3640{"CSR_FEEDER3toFEEDER4", "CQvDvmdRZ3640WRSL", {}, {}, {}};
constexpr MemberSpec kRZ3640NMembers[] = {
    rz3640::AC_PaperSource,
    rz3640::AC_FaceCoverTray,
    rz3640::AC_RZFirstPageFeed,
    rz3640::AC_RZSecondPageFeed,
    rz3640::AC_RZOtherPageFeed,
    rz3640::AC_ReverceCoverTray,
    rz3640::AC_OHPInsertSheetBin,
    MakeSlotWord<rz3640::AC_RZPaperSizeErr>,
    MemberSpec(kFeeder3640N).In(MemberList::DeviceRules),
};
// The same, and two-sided printing only with the duplex unit.
constexpr MemberSpec kRZ3640Members[] = {
    rz3640::AC_PaperSource,
    rz3640::AC_FaceCoverTray,
    rz3640::AC_RZFirstPageFeed,
    rz3640::AC_RZSecondPageFeed,
    rz3640::AC_RZOtherPageFeed,
    rz3640::AC_ReverceCoverTray,
    rz3640::AC_OHPInsertSheetBin,
    MakeSlotWord<rz3640::AC_RZPaperSizeErr>,
    rz1610::AC_Duplex,
    MemberSpec(kFeeder3640).In(MemberList::DeviceRules),
};

}  // namespace
}  // namespace oem::rz3710

CQvDvmdRZ3710NWRSL::CQvDvmdRZ3710NWRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ1680CWRSL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  AddMembers(*this, oem::rz3710::kMembers);
  CQvDvmdRZ3710NWRSL::CreateIgnoreIDTable();
}
CQvDvmdRZ3710NWRSL::~CQvDvmdRZ3710NWRSL() = default;
void CQvDvmdRZ3710NWRSL::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }

CQvDvmdRZ3640NWRSL::CQvDvmdRZ3640NWRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ3710NWRSL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  AddMembers(*this, oem::rz3710::kRZ3640NMembers);
  CQvDvmdRZ3640NWRSL::CreateIgnoreIDTable();
}
CQvDvmdRZ3640NWRSL::~CQvDvmdRZ3640NWRSL() = default;
void CQvDvmdRZ3640NWRSL::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }

CQvDvmdRZ3640WRSL::CQvDvmdRZ3640WRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ3710NWRSL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  AddMembers(*this, oem::rz3710::kRZ3640Members);
  CQvDvmdRZ3640WRSL::CreateIgnoreIDTable();
}
CQvDvmdRZ3640WRSL::~CQvDvmdRZ3640WRSL() = default;
void CQvDvmdRZ3640WRSL::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }
