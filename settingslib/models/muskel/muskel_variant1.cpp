// CQvDdmMuskel_31Variant1 and the registrations of the family's second driver names for it.
#include "settingslib/catalogue/muskel_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/muskel/muskel.h"
#include "settingslib/rules/model_kit.h"

namespace muskel {
namespace {

const RegisterModel<CQvDdmMuskel_31Variant1> kRegistration{
    catalogue::MuskelSecondDriverName(), kKindPrinter, 129, 1084, catalogue::kMuskelMinVersion, 46,
    SupportedWindow{catalogue::kMuskelMinVersion, catalogue::kMuskelVersionEnd}};
const RegisterModel<CQvDdmMuskel_31Variant1> kOemRegistration{
    catalogue::MuskelOemSecondDriverName(), kKindPrinter, 129, 4064, catalogue::kMuskelOemMinVersion, 46,
    SupportedWindow{catalogue::kMuskelOemMinVersion, catalogue::kMuskelVersionEnd}};

}  // namespace
}  // namespace muskel

CQvDdmMuskel_31Variant1::CQvDdmMuskel_31Variant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmMuskel_31(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CreateIgnoreIDTable();
}
