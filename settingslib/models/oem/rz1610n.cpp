// CQvDvmdRZ1610N: registration, the duplex and tray converters over CQvDvmdRZ1640N, and the device converter
// that follows the duplex unit.
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_print.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_rules.h"

namespace oem {
namespace {

const RegisterNames<CQvDvmdRZ1610N> kRegistrations{catalogue::RZ1610NDriverNames(), kKindOem, 301, 4062,
                                                   catalogue::kOemMinVersion};

using namespace rz1610;

// In construction order; the converters replace inherited ones.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_Duplex,
    AC_PaperSource,
    AC_OHPInsertSheetBin,
    AC_FaceCoverTray,
    AC_ReverceCoverTray,
    AC_RZFirstPageFeed,
    AC_RZSecondPageFeed,
    AC_RZOtherPageFeed,
    AC_RZOHPSheetBin,
    // Device options.
    MakeDeviceFix<AC_DefDuplex>,
};
static_assert(std::size(kMembers) == 10);

}  // namespace
}  // namespace oem

CQvDvmdRZ1610N::CQvDvmdRZ1610N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ1640N(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, oem::kHopperOrderOnDeviceOptions);
  AddMembers(*this, oem::kMembers);
  CQvDvmdRZ1610N::CreateIgnoreIDTable();
}

CQvDvmdRZ1610N::~CQvDvmdRZ1610N() = default;

void CQvDvmdRZ1610N::CreateIgnoreIDTable() { InstallRZIgnoreTable(); }
