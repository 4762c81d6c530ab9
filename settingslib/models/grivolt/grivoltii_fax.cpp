// The registrations of CQvDdmGrivoltII and its fax class, and the fax class's members.
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/grivolt/grivoltii.h"
#include "settingslib/models/grivolt/grivoltii_fax_print.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt::ii::fax {
namespace {

// Printer name `n` (0 to 5) or its fax name from 2.6.0.4; each row names the window of its name's
// generations, which the version-up class continues.
template <class Class>
struct IIRegistration : RegisterModel<Class> {
  IIRegistration(int n, bool fax)
      : RegisterModel<Class>(
            fax ? catalogue::FaxName(catalogue::GrivoltIIDriverName(n)) : catalogue::GrivoltIIDriverName(n),
            fax ? kKindFax : kKindPrinter, fax ? 146 : 145,
            fax ? catalogue::GrivoltIIFaxModelId(n) : catalogue::GrivoltIIModelId(n), catalogue::kGrivoltIIMinVersion,
            46, SupportedWindow{catalogue::kGrivoltIIMinVersion, catalogue::kGrivoltFamilyVersionEnd}) {}
};
const IIRegistration<CQvDdmGrivoltII> kPrinter0{0, false};
const IIRegistration<CQvDdmGrivoltII> kPrinter1{1, false};
const IIRegistration<CQvDdmGrivoltII> kPrinter2{2, false};
const IIRegistration<CQvDdmGrivoltII_FAX> kFax0{0, true};
const IIRegistration<CQvDdmGrivoltII_FAX> kFax1{1, true};
const IIRegistration<CQvDdmGrivoltII_FAX> kFax2{2, true};
const IIRegistration<CQvDdmGrivoltII> kPrinter3{3, false};
const IIRegistration<CQvDdmGrivoltII> kPrinter4{4, false};
const IIRegistration<CQvDdmGrivoltII> kPrinter5{5, false};
const IIRegistration<CQvDdmGrivoltII_FAX> kFax3{3, true};
const IIRegistration<CQvDdmGrivoltII_FAX> kFax4{4, true};
const IIRegistration<CQvDdmGrivoltII_FAX> kFax5{5, true};

// In construction order; each replaces the inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings: colour balance refused, the fax resolutions.
    AC_AdjustColorBalance,
    AC_Res,
    // Fax destinations.
    MakeFaxDestination<AC_FaxToNAISEN>,
    MakeFaxDestination<AC_FaxToGAISEN>,
    MakeFaxDestination<AC_FaxToNumber>,
    // Rules.
    CSR_PAPERSIZEtoPAPETYPE,
};
static_assert(std::size(kMembers) == 6);

}  // namespace
}  // namespace grivolt::ii::fax

CQvDdmGrivoltII_FAX::CQvDdmGrivoltII_FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                         LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, grivolt::ii::fax::kMembers);
  CQvDdmGrivoltII::CreateIgnoreIDTable();
}

CQvDdmGrivoltII_FAX::~CQvDdmGrivoltII_FAX() = default;
