// The Tolbrisk III fax classes: registrations and the III generation's fax members; the rest, the device
// methods included, is the printer classes'.
#include "settingslib/models/tolbrisk/tolbrisk3fax.h"

#include "settingslib/catalogue/tolbrisk_drivers.h"
#include "settingslib/models/fax/iii_fax.h"
#include "settingslib/rules/model_kit.h"

namespace tolbrisk3 {
namespace {

// The fax drivers of the two printers; both driver versions' rows name the generation's whole window.
constexpr SupportedWindow kWindow{catalogue::kTolbriskIIIMinVersion, catalogue::kTolbriskVersionEnd};
// The index passed to TolbriskIIIFaxDriverName and TolbriskIIIFaxModelId must be the same within a
// row, since it alone ties a driver name to its model id.
const RegisterModel<CQvDdmTolbriskIIIVariant1> kFaxes[] = {
    {catalogue::TolbriskIIIFaxDriverName(0), kKindFax, 172, catalogue::TolbriskIIIFaxModelId(0),
     catalogue::kTolbriskIIIMinVersion, 46, kWindow},
    {catalogue::TolbriskIIIFaxDriverName(1), kKindFax, 172, catalogue::TolbriskIIIFaxModelId(1),
     catalogue::kTolbriskIIIMinVersion, 46, kWindow},
};
// Names, model ids and window repeat those of kFaxes; the rows differ only in the class and in the
// version, kTolbriskIIIPLMinVersion. A changed name or id index therefore has to be changed in
// both tables.
const RegisterModel<CQvDdmTolbriskIII_PLVariant1> kPLFaxes[] = {
    {catalogue::TolbriskIIIFaxDriverName(0), kKindFax, 172, catalogue::TolbriskIIIFaxModelId(0),
     catalogue::kTolbriskIIIPLMinVersion, 46, kWindow},
    {catalogue::TolbriskIIIFaxDriverName(1), kKindFax, 172, catalogue::TolbriskIIIFaxModelId(1),
     catalogue::kTolbriskIIIPLMinVersion, 46, kWindow},
};
// Stops the build when a model is added to the catalogue without a row in both tables. It compares
// counts only, so a row that repeats an index still passes.
static_assert(std::size(kFaxes) == catalogue::kTolbriskModels && std::size(kPLFaxes) == std::size(kFaxes));

}  // namespace
}  // namespace tolbrisk3

CQvDdmTolbriskIIIVariant1::CQvDdmTolbriskIIIVariant1(DWORD logFlags, const char* printerName,
                                                     const char* driverName, LONG kind, LONG typeDetail,
                                                     LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTolbriskIII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                        defaultMargin) {
  // Runs in the body, after the printer class's constructor has finished, so the fax members come
  // on top of a complete printer set.
  AddMembers(*this, iii_fax::Members());
  // The fax class declares no table of its own; the qualified name calls the printer class's
  // function directly, without virtual dispatch.
  CQvDdmTolbriskIII::CreateIgnoreIDTable();
}

CQvDdmTolbriskIIIVariant1::~CQvDdmTolbriskIIIVariant1() = default;

CQvDdmTolbriskIII_PLVariant1::CQvDdmTolbriskIII_PLVariant1(DWORD logFlags, const char* printerName,
                                                           const char* driverName, LONG kind, LONG typeDetail,
                                                           LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTolbriskIII_PL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                           defaultMargin) {
  // This class derives from the PL printer class and not from CQvDdmTolbriskIIIVariant1, so it
  // takes the list in iii_fax::pl, and a member added to the other constructor does not arrive
  // here.
  AddMembers(*this, iii_fax::pl::Members());
  CQvDdmTolbriskIII_PL::CreateIgnoreIDTable();
}

CQvDdmTolbriskIII_PLVariant1::~CQvDdmTolbriskIII_PLVariant1() = default;
