// CQvDdmPontiskPL2FAXVariant1: the registrations of the Tolbrisk fax drivers; the rest is CQvDdmPontiskPL2FAX's.
#include "settingslib/models/tolbrisk/pontiskpl2faxvariant1.h"

#include "settingslib/catalogue/tolbrisk_drivers.h"
#include "settingslib/rules/model_kit.h"

namespace tolbrisk {
namespace {

constexpr SupportedWindow kWindow{catalogue::kTolbriskMinVersion, catalogue::kTolbriskVersionEnd};
const RegisterModel<CQvDdmPontiskPL2FAXVariant1> kFaxes[] = {
    {catalogue::TolbriskFaxDriverName(0), kKindFax, 158, catalogue::TolbriskFaxModelId(0),
     catalogue::kTolbriskMinVersion, 46, kWindow},
    {catalogue::TolbriskFaxDriverName(1), kKindFax, 158, catalogue::TolbriskFaxModelId(1),
     catalogue::kTolbriskMinVersion, 46, kWindow},
};
static_assert(std::size(kFaxes) == catalogue::kTolbriskModels);

}  // namespace
}  // namespace tolbrisk

CQvDdmPontiskPL2FAXVariant1::CQvDdmPontiskPL2FAXVariant1(DWORD logFlags, const char* printerName,
                                                         const char* driverName, LONG kind, LONG typeDetail,
                                                         LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmPontiskPL2FAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                          defaultMargin) {
  CQvDdmPontiskPL2::CreateIgnoreIDTable();
}

CQvDdmPontiskPL2FAXVariant1::~CQvDdmPontiskPL2FAXVariant1() = default;
