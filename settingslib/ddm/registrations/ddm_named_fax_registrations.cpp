// Driver-data registrations of the Tembrol line's fax names beside their module rows (after the module rows,
// among the Windows NT registrations): the demo machine's fax printer keeps its address book in its driver's
// data-manager module, so these names take the fax walk of the second-language drivers.
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/locations/ddm_locations.h"

namespace {

// From 2.7.0.2, the least version of the fax classes of these names: above their module rows up to there, so
// every driver that a fax class serves takes these.
constexpr DWORD kFaxFrom = 0x02070002;
constexpr LONG kFaxItemSet = 337;

const std::string kTembrolFax = catalogue::TembrolFaxDriverName();
const std::string kTembrol2Fax = catalogue::Tembrol2FaxDriverName();
const RegisterDriverData kTembrolFaxData{kFaxItemSet, kTembrolFax.c_str(), kFaxFrom, kDdmPlatformNt,
                                         CreateDllAdapterFax, LocateModuleDriverDataNt6};
const RegisterDriverData kTembrol2FaxData{kFaxItemSet, kTembrol2Fax.c_str(), kFaxFrom, kDdmPlatformNt,
                                          CreateDllAdapterFax, LocateModuleDriverDataNt6};

}  // namespace
