// The registrations of CQvDdmGrivoltPL_a, its fax class and their variants from the second class's least
// version, and the printer variant class.
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/grivolt/grivolt_fax.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt::language {
namespace {

using catalogue::GrivoltPL2DriverName;

// Printer name `n` (0 to 5) of the production printers' later classes or its fax name; names 0 to 2 make the
// class (or the fax class), 3 to 5 the variants. Every row names the window of its name's generations: from
// the base's version for the base's printer names, else from the second class's.
template <class Class>
struct PLRegistration : RegisterModel<Class> {
  PLRegistration(int n, bool fax)
      : RegisterModel<Class>(
            fax ? catalogue::FaxName(GrivoltPL2DriverName(n)) : GrivoltPL2DriverName(n),
            fax ? kKindFax : kKindPrinter, fax ? 134 : 124,
            fax ? catalogue::GrivoltPL2FaxModelId(n) : catalogue::GrivoltPL2ModelId(n),
            catalogue::kGrivoltPLMinVersion, 46,
            SupportedWindow{!fax && catalogue::GrivoltPL2SharesBaseName(n) ? catalogue::kGrivoltBaseMinVersion
                                                                           : catalogue::kGrivoltPLMinVersion,
                            catalogue::kGrivoltFamilyVersionEnd}) {}
};
const PLRegistration<CQvDdmGrivoltPL_a> kPrinter0{0, false};
const PLRegistration<CQvDdmGrivoltPL_a> kPrinter1{1, false};
const PLRegistration<CQvDdmGrivoltPL_a> kPrinter2{2, false};
const PLRegistration<CQvDdmGrivoltPL_aFAX> kFax0{0, true};
const PLRegistration<CQvDdmGrivoltPL_aFAX> kFax1{1, true};
const PLRegistration<CQvDdmGrivoltPL_aFAX> kFax2{2, true};
const PLRegistration<CQvDdmGrivoltPL_aVariant1> kPrinter3{3, false};
const PLRegistration<CQvDdmGrivoltPL_aVariant1> kPrinter4{4, false};
const PLRegistration<CQvDdmGrivoltPL_aVariant1> kPrinter5{5, false};
const PLRegistration<CQvDdmGrivoltPL_aFAXVariant1> kFax3{3, true};
const PLRegistration<CQvDdmGrivoltPL_aFAXVariant1> kFax4{4, true};
const PLRegistration<CQvDdmGrivoltPL_aFAXVariant1> kFax5{5, true};

}  // namespace
}  // namespace grivolt::language

CQvDdmGrivoltPL_aVariant1::CQvDdmGrivoltPL_aVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                     LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                     LONG defaultMargin)
    : CQvDdmGrivoltPL_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CQvDdmGrivoltPL_a::CreateIgnoreIDTable();
}
