// CQvDvmdRZ1910N: registration, and the members over CQvDvmdRZ1640N: long paper, output bins, four paper
// types, the rules of the fitted options and the device converters.
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_print.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_reset.h"
#include "settingslib/models/oem/rz_rules.h"

namespace oem {
namespace {

const RegisterNames<CQvDvmdRZ1910N> kRegistrations{catalogue::RZ1910NDriverNames(), kKindOem, 301, 4059,
                                                   catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ1910N";

constexpr RuleSpec CSR_HOPtoPAPERSOURCE = OwnedBy(kHopToSourceB, kOwner);
constexpr RuleSpec CSR_HOPtoOHPTray = OwnedBy(kHopToOhpTrayB, kOwner);
constexpr RuleSpec CSR_HOPtoPerPageTray = OwnedBy(kHopToPerPageTrayB, kOwner);
constexpr RuleSpec CSR_DUPLEXtoPAPERQUALITY = OwnedBy(kDuplexToQualityC, kOwner);

// In construction order; all but AC_OutBin and the HOP rules replace inherited members.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeResetList<kSetDefault1910>,
    MakeChoice<rz1910::AC_PaperSize>,
    MakeChoice<rz1910::AC_OutPaperSize>,
    rz1910::AC_OutBin,
    rz1910::AC_PaperType,
    // Constraint rules.
    CSR_HOPtoPAPERSOURCE,
    CSR_HOPtoOHPTray,
    CSR_HOPtoPerPageTray,
    CSR_DUPLEXtoPAPERQUALITY,
    // Device options take back the settings they no longer allow.
    MakeDeviceFix<AC_DefDuplex>,
    MakeDeviceFix<AC_DefOCT>,
    MakeDeviceFix<AC_DefFUT>,
    MakeDeviceFix<AC_DefMSItoPageSourceMSI>,
    MakeDeviceFix<AC_DefMSItoOHPSourceMSI>,
};
static_assert(std::size(kMembers) == 14);

}  // namespace
}  // namespace oem

CQvDvmdRZ1910N::CQvDvmdRZ1910N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ1640N(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, oem::kHopperOrderOnDeviceOptions);
  AddMembers(*this, oem::kMembers);
  CQvDvmdRZ1910N::CreateIgnoreIDTable();
}

CQvDvmdRZ1910N::~CQvDvmdRZ1910N() = default;

void CQvDvmdRZ1910N::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }
