// Driver-data registrations of the fax driver names that model families claim beside the module ranges (after
// the module rows, among the Windows NT registrations): served through the driver's data-manager module with the
// fax walk of the second-language drivers.
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/locations/ddm_locations.h"

namespace {

// From 2.7.0.0, below every least version of the fax classes of these names.
constexpr DWORD kFaxFrom = 0x02070000;
constexpr LONG kFaxItemSet = 337;

const std::string kTembrolFax = catalogue::TembrolFaxDriverName();
const std::string kTembrol2Fax = catalogue::Tembrol2FaxDriverName();
const RegisterDriverData kTembrolFaxData{kFaxItemSet, kTembrolFax.c_str(), kFaxFrom, kDdmPlatformNt,
                                         CreateDllAdapterFax, LocateModuleDriverDataNt6};
const RegisterDriverData kTembrol2FaxData{kFaxItemSet, kTembrol2Fax.c_str(), kFaxFrom, kDdmPlatformNt,
                                          CreateDllAdapterFax, LocateModuleDriverDataNt6};

}  // namespace
