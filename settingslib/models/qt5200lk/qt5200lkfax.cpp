// CQvDdmQT5200LKFAX: the fax driver of the QT5200LK, with its destination book.
#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/qt5200lk/qt5200lk.h"
#include "settingslib/models/qt5200lk/qt5200lk_fax.h"
#include "settingslib/rules/model_kit.h"

namespace qt5200lk {
namespace {

const RegisterModel<CQvDdmQT5200LKFAX> kFaxRegistration{catalogue::QT5200LKFaxDriverName(), kKindFax, 137, 1284,
                                                        catalogue::kQT5200LKMinVersion, 46,
                                                        catalogue::kDumarelVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kFaxMembers[] = {
    // Fax settings and output.
    dumarel::AC_AdjustColorBalance,
    MakeFaxDestination<kFaxToNAISEN>,
    MakeFaxDestination<kFaxToGAISEN>,
    MakeFaxDestination<kFaxToNumber>,
    kFaxOutBin,
    kFaxOutputSelection,
    // Rules.
    kFaxPaperType,
    // Device options.
    MakeClass<DEVAC_G4FAXCountAlways>,
};
static_assert(std::size(kFaxMembers) == 8);

}  // namespace
}  // namespace qt5200lk

CQvDdmQT5200LKFAX::CQvDdmQT5200LKFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmQT5200LK(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, qt5200lk::kFaxMembers);
  CQvDdmDumarel_a::CreateIgnoreIDTable();
}

CQvDdmQT5200LKFAX::~CQvDdmQT5200LKFAX() = default;
