// CQvDvmdRZ2790N: registration, and the paper-type and chroma members of CQvDvmdRZ1170N under its own name.
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_print.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_rules.h"

namespace oem {
namespace {

const RegisterNames<CQvDvmdRZ2790N> kRegistrations{catalogue::RZ2790NDriverNames(), kKindOem, 301, 4085,
                                                   catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ2790N";

constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY = OwnedBy(kDuplexToQualityB, kOwner);
constexpr RuleSpec CSR_PAPERSIZEtoPAPERQUALITY = OwnedBy(kPaperSizeToQualityB, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoDEFAULTSOURCE = OwnedBy(kQualityToSource, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OTHERPAGE = OwnedBy(kOtherPageByTray, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_OHP = OwnedBy(kOhpByTray, kOwner);
constexpr RuleSpec CSR_PAPERQUALITYtoFEED_SLIPSHEET = OwnedBy(kSlipSheetByTray, kOwner);

// In construction order; each replaces the member of CQvDvmdRZ1170N of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    rz1170::AC_PaperType,
    rz1170::AC_RZChroma,
    // Constraint rules.
    CSR_DUPLEXtoPAPERQUALITY,
    CSR_PAPERSIZEtoPAPERQUALITY,
    CSR_PAPERQUALITYtoDEFAULTSOURCE,
    CSR_PAPERQUALITYtoFEED_OTHERPAGE,
    CSR_PAPERQUALITYtoFEED_OHP,
    CSR_PAPERQUALITYtoFEED_SLIPSHEET,
};
static_assert(std::size(kMembers) == 8);

}  // namespace
}  // namespace oem

CQvDvmdRZ2790N::CQvDvmdRZ2790N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ1170N(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, oem::kMembers);
  CQvDvmdRZ2790N::CreateIgnoreIDTable();
}

CQvDvmdRZ2790N::~CQvDvmdRZ2790N() = default;

// The scope and the table, without a yield of its own.
void CQvDvmdRZ2790N::CreateIgnoreIDTable() { InstallRZIgnoreTable(ScopeText::Second, TableYield::None); }
