// CQvDdmTeskarIII_PLVariant1: registrations and the fax converters; the device methods are
// CQvDdmTeskarIII_PL's.
#include "settingslib/catalogue/teskar3_drivers.h"
#include "settingslib/models/teskar3/teskar3pl.h"
#include "settingslib/models/teskar3/teskar3pl_fax.h"
#include "settingslib/rules/model_kit.h"

namespace teskar3::plfax {
namespace {

constexpr DWORD kMin = catalogue::kTeskar3PLMinVersion;
constexpr SupportedWindow kWindow{catalogue::kTeskar3MinVersion, catalogue::kTeskar3VersionEnd};
const RegisterModel<CQvDdmTeskarIII_PLVariant1> kRegistrations[] = {
    {catalogue::Teskar3FaxDriverName(0), kKindFax, 165, catalogue::kTeskar3FaxModelIds[0], kMin, 46, kWindow},
    {catalogue::Teskar3FaxDriverName(1), kKindFax, 165, catalogue::kTeskar3FaxModelIds[1], kMin, 46, kWindow},
    {catalogue::Teskar3FaxDriverName(2), kKindFax, 165, catalogue::kTeskar3FaxModelIds[2], kMin, 46, kWindow},
    {catalogue::Teskar3FaxDriverName(3), kKindFax, 165, catalogue::kTeskar3FaxModelIds[3], kMin, 46, kWindow},
};
static_assert(std::size(kRegistrations) == catalogue::kTeskar3DriverCount);

// In construction order; each replaces the common member of the same name where there is one.
constexpr MemberSpec kMembers[] = {
    // Fax destinations.
    MakeFaxDestination<AC_FaxToNAISEN>,
    MakeFaxDestination<AC_FaxToGAISEN>,
    MakeFaxDestination<AC_FaxToNumber>,
    MakeFaxShortNumber<AC_FaxToShortNumber>,
    MakeFaxDestination<AC_FaxToSipNumber>,
    MakeFaxText<AC_FaxToName>,
    MakeFaxText<AC_FaxToAddInfo>,
    // Fax job settings.
    MakeFaxTable<common::AC_FaxRes>,
    MakeFaxTable<common::AC_FaxReport>,
    MakeClass<common::AC_FaxTime>,
    MakeFaxTable<common::AC_FaxSendSheet>,
    MakeFaxTable<AC_FaxSendSheetType>,
    MakeFaxTable<common::AC_FaxSendFormName>,
    MakeFaxTable<common::AC_FaxAddSelfHeader>,
    MakeFaxTable<common::AC_FaxSheetLang>,
    MakeFaxTable<AC_FaxAddInfoSuffix>,
    MakeFaxTable<AC_FaxNameSuffix>,
    MakeFaxTable<common::AC_FaxTitle>,
    MakeFaxTable<common::AC_FaxComment>,
    MakeClass<common::AC_FaxPageCount>,
    MakeFaxTable<common::AC_FaxSendEntryName>,
    MakeFaxTable<common::AC_FaxFromName>,
    MakeFaxTable<common::AC_FaxFromAddInfo>,
    MakeFaxTable<common::AC_FaxFromTelNum>,
    MakeFaxTable<common::AC_FaxFromFaxNum>,
    MakeFaxTable<AC_FaxFromSipFaxNum>,
    MakeFaxTable<common::AC_FaxSendStyle>,
    MakeFaxTable<common::AC_FaxMultiSendName>,
    MakeFaxTable<common::AC_FaxOnSendNumber>,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPETYPE,
};
static_assert(std::size(kMembers) == 30);

}  // namespace
}  // namespace teskar3::plfax

CQvDdmTeskarIII_PLVariant1::CQvDdmTeskarIII_PLVariant1(DWORD logFlags, const char* printerName,
                                                       const char* driverName, LONG kind, LONG typeDetail,
                                                       LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTeskarIII_PL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  AddMembers(*this, teskar3::plfax::kMembers);
  CQvDdmTeskarIII_PL::CreateIgnoreIDTable();
}

CQvDdmTeskarIII_PLVariant1::~CQvDdmTeskarIII_PLVariant1() = default;
