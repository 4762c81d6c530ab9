// The Sorquin III fax classes: registrations and the III generation's fax members; the rest, the device methods
// included, is the printer classes'.
#include "settingslib/models/sorquin/sorquin3fax.h"

#include <array>
#include <memory>

#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/models/fax/iii_fax.h"
#include "settingslib/rules/model_kit.h"

namespace sorquin3 {
namespace {

// The fax drivers of the six printers; both driver versions' rows name the generation's whole window.
template <class Class>
auto FaxRegistrations(DWORD version) {
  // Returning the array moves only the pointers; each registration stays at the address where it
  // was constructed.
  std::array<std::unique_ptr<RegisterModel<Class>>, catalogue::kSorquinGenerationNames> r;
  // The same n picks the driver name and the model id, so the two catalogue functions have to list
  // the printers in the same order.
  for (int n = 0; n < catalogue::kSorquinGenerationNames; ++n)
    r[n] = std::make_unique<RegisterModel<Class>>(
        catalogue::SorquinIIIFaxDriverName(n), kKindFax, 170, catalogue::SorquinIIIFaxModelId(n), version, 46,
        SupportedWindow{catalogue::kSorquinIIIMinVersion, catalogue::kSorquinGenerationVersionEnd});
  return r;
}
// Built during static initialisation and kept until the program ends; the two arrays differ in the
// class and the version passed, not in names, ids or window.
const auto kFaxRegistrations = FaxRegistrations<CQvDdmSorquinIIIVariant1>(catalogue::kSorquinIIIMinVersion);
const auto kPLFaxRegistrations = FaxRegistrations<CQvDdmSorquinIII_PLVariant1>(catalogue::kSorquinIIIPLMinVersion);

}  // namespace
}  // namespace sorquin3

CQvDdmSorquinIIIVariant1::CQvDdmSorquinIIIVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                   LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                   LONG defaultMargin)
    : CQvDdmSorquinIII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has already added the printer members, so the fax members come after
  // them.
  AddMembers(*this, iii_fax::Members());
  // The qualified name bypasses virtual dispatch: the printer class's table is used here even if
  // this class later gains an override of its own.
  CQvDdmSorquinIII::CreateIgnoreIDTable();
}

CQvDdmSorquinIIIVariant1::~CQvDdmSorquinIIIVariant1() = default;

CQvDdmSorquinIII_PLVariant1::CQvDdmSorquinIII_PLVariant1(DWORD logFlags, const char* printerName,
                                                         const char* driverName, LONG kind, LONG typeDetail,
                                                         LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmSorquinIII_PL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                          defaultMargin) {
  // The PL class takes its own fax list from iii_fax::pl, so a change to the list of the other fax
  // class has to be checked against this one too.
  AddMembers(*this, iii_fax::pl::Members());
  CQvDdmSorquinIII_PL::CreateIgnoreIDTable();
}

CQvDdmSorquinIII_PLVariant1::~CQvDdmSorquinIII_PLVariant1() = default;
