// The Renvolt III fax classes: registrations and the III generation's fax members; the rest, the device
// methods and device contexts included, is the printer classes'.
#include "settingslib/models/renvolt/renvolt3fax.h"

#include <array>
#include <memory>

#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/models/fax/iii_fax.h"
#include "settingslib/rules/model_kit.h"

namespace renvolt3 {
namespace {

// The fax drivers of the four printers; both driver versions' rows name the generation's whole window.
template <class Class>
auto FaxRegistrations(DWORD version) {
  std::array<std::unique_ptr<RegisterModel<Class>>, catalogue::kRenvoltIIIModels> r;
  for (int k = 0; k < catalogue::kRenvoltIIIModels; ++k)
    r[k] = std::make_unique<RegisterModel<Class>>(
        catalogue::RenvoltIIIFaxDriverName(k), kKindFax, 174, catalogue::RenvoltIIIFaxModelId(k), version, 46,
        SupportedWindow{catalogue::kRenvoltIIIMinVersion, catalogue::kRenvoltIIIVersionEnd});
  return r;
}
const auto kFaxes = FaxRegistrations<CQvDdmRenvoltIIIVariant1>(catalogue::kRenvoltIIIMinVersion);
const auto kPLFaxes = FaxRegistrations<CQvDdmRenvoltIII_PLVariant1>(catalogue::kRenvoltIIIPLMinVersion);

}  // namespace
}  // namespace renvolt3

CQvDdmRenvoltIIIVariant1::CQvDdmRenvoltIIIVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                   LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                   LONG defaultMargin)
    : CQvDdmRenvoltIII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, iii_fax::Members());
  CQvDdmRenvoltIII::CreateIgnoreIDTable();
}

CQvDdmRenvoltIIIVariant1::~CQvDdmRenvoltIIIVariant1() = default;

CQvDdmRenvoltIII_PLVariant1::CQvDdmRenvoltIII_PLVariant1(DWORD logFlags, const char* printerName,
                                                         const char* driverName, LONG kind, LONG typeDetail,
                                                         LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmRenvoltIII_PL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                          defaultMargin) {
  AddMembers(*this, iii_fax::pl::Members());
  CQvDdmRenvoltIII_PL::CreateIgnoreIDTable();
}

CQvDdmRenvoltIII_PLVariant1::~CQvDdmRenvoltIII_PLVariant1() = default;
