// CQvDvmdRZ1640N: registration, and the feed modes, covers, inserted sheets and header/footer over CQvDvmdRZ1630N.
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_print.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_rules.h"

namespace oem {
namespace {

const RegisterNames<CQvDvmdRZ1640N> kRegistrations{catalogue::RZ1640NDriverNames(), kKindOem, 301, 4058,
                                                   catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ1640N";

constexpr RuleSpec CSR_PAPERSIZEtoHOPPER_500 = OwnedBy(kHopper500B, kOwner);
constexpr RuleSpec CSR_FEEDER2toDEFAULTSOURCE = OwnedBy(kFeeder2ToTrays, kOwner);
constexpr RuleSpec CSR_FEEDER3toDEFAULTSOURCE = OwnedBy(kFeeder3ToTrays, kOwner);
constexpr RuleSpec CSR_FEEDER4toDEFAULTSOURCE = OwnedBy(kFeeder4ToTrays, kOwner);
constexpr RuleSpec CSR_DEFAULTSOURCEtoOUTPAPERSIZE = OwnedBy(kSourceToOutPaperB, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OTHERPAGE = OwnedBy(kOtherPageAllowed1640, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OHP = OwnedBy(kOhpAllowed1640, kOwner);
constexpr RuleSpec CSR_FEEDER2toFEEDER3 = OwnedBy(kFeeder2ToFeeder3BothRead, kOwner);
constexpr RuleSpec CSR_FEEDER3toFEEDER4 = OwnedBy(kFeeder3ToFeeder4BothRead, kOwner);

using namespace rz1640;

// In construction order; each replaces an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_EnvelopeRotate,
    AC_PaperSource,
    AC_Copies,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    AC_OHPInsertSheetBin,
    AC_FaceCover,
    AC_ReverceCover,
    AC_FaceCoverTray,
    AC_ReverceCoverTray,
    AC_RZNupPageNumber,
    AC_RZHeaderFooter,
    AC_RZHFPosition,
    AC_RZHFType,
    AC_RZHFString,
    AC_RZFirstPageFeed,
    AC_RZSecondPageFeed,
    AC_RZOtherPageFeed,
    AC_RZOHPSheetBin,
    // Constraint rules.
    CSR_PAPERSIZEtoHOPPER_500,
    CSR_FEEDER2toDEFAULTSOURCE,
    CSR_FEEDER3toDEFAULTSOURCE,
    CSR_FEEDER4toDEFAULTSOURCE,
    CSR_DEFAULTSOURCEtoOUTPAPERSIZE,
    CSR_PAPERQUALITYtoFEED_OTHERPAGE,
    CSR_PAPERQUALITYtoFEED_OHP,
    CSR_FEEDER2toFEEDER3,
    CSR_FEEDER3toFEEDER4,
};
static_assert(std::size(kMembers) == 19 + 9);

}  // namespace
}  // namespace oem

CQvDvmdRZ1640N::CQvDvmdRZ1640N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ1630N(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, oem::kMembers);
  CQvDvmdRZ1640N::CreateIgnoreIDTable();
}

CQvDvmdRZ1640N::~CQvDvmdRZ1640N() = default;

void CQvDvmdRZ1640N::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }
