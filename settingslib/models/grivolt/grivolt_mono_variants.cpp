// The variant classes of CQvDdmGrivoltMono_a and the registrations of the second driver generation.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/grivolt/grivolt_mono.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt {
namespace {

using catalogue::GrivoltMonoDriverName;
using catalogue::GrivoltMonoModelId;
using catalogue::kGrivoltFamilyVersionEnd;
using catalogue::kGrivoltMonoVariantVersion;

// Names 0 to 2 make the second variant, names 3 to 5 the third.
template <class Class>
struct VariantRegistration : RegisterModel<Class> {
  // One index picks both the driver name and the model ID, so the two stay paired. Everything else
  // passed on is the same for each name, and the class created is fixed by the template argument.
  explicit VariantRegistration(int n)
      : RegisterModel<Class>(GrivoltMonoDriverName(n), kKindPrinter, 128, GrivoltMonoModelId(n),
                             kGrivoltMonoVariantVersion, 46, kGrivoltFamilyVersionEnd) {}
};
// These objects exist for what their constructors do. They are built during static initialisation,
// before main or while the library loads, so the code that their constructors reach must not
// depend on later set-up.
const VariantRegistration<CQvDdmGrivoltMono_aVariant2> kName0{0};
const VariantRegistration<CQvDdmGrivoltMono_aVariant2> kName1{1};
const VariantRegistration<CQvDdmGrivoltMono_aVariant2> kName2{2};
// From here on the class is the third variant, which derives from the second, so creating one of
// these printers also runs the second variant's constructor.
const VariantRegistration<CQvDdmGrivoltMono_aVariant3> kName3{3};
const VariantRegistration<CQvDdmGrivoltMono_aVariant3> kName4{4};
const VariantRegistration<CQvDdmGrivoltMono_aVariant3> kName5{5};

}  // namespace
}  // namespace grivolt

CQvDdmGrivoltMono_aVariant1::CQvDdmGrivoltMono_aVariant1(DWORD logFlags, const char* printerName,
                                                         const char* driverName, LONG kind, LONG typeDetail,
                                                         LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltMono_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                          defaultMargin) {
  // The qualified name bypasses virtual dispatch and always runs the monochrome class's version.
  // The base constructor has finished by now, so the base members are ready for use.
  CQvDdmGrivoltMono_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltMono_aVariant2::CQvDdmGrivoltMono_aVariant2(DWORD logFlags, const char* printerName,
                                                         const char* driverName, LONG kind, LONG typeDetail,
                                                         LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltMono_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                          defaultMargin) {
  CQvDdmGrivoltMono_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltMono_aVariant3::CQvDdmGrivoltMono_aVariant3(DWORD logFlags, const char* printerName,
                                                         const char* driverName, LONG kind, LONG typeDetail,
                                                         LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltMono_aVariant2(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                                  defaultMargin) {
  // The second variant's constructor body has already made this same call on the object, so
  // CreateIgnoreIDTable has to tolerate being run more than once.
  CQvDdmGrivoltMono_a::CreateIgnoreIDTable();
}
