// CQvDdmTeskarIIIVariant1: the fax converters and the paper-type rule; the rest is CQvDdmTeskarIII's.
#include "settingslib/catalogue/teskar3_drivers.h"
#include "settingslib/models/teskar3/teskar3.h"
#include "settingslib/models/teskar3/teskar3_fax.h"
#include "settingslib/rules/model_kit.h"

namespace teskar3::fax {
namespace {

constexpr DWORD kMin = catalogue::kTeskar3MinVersion, kEnd = catalogue::kTeskar3VersionEnd;
const RegisterModel<CQvDdmTeskarIIIVariant1> kRegistrations[] = {
    {catalogue::Teskar3FaxDriverName(0), kKindFax, 165, catalogue::kTeskar3FaxModelIds[0], kMin, 46, kEnd},
    {catalogue::Teskar3FaxDriverName(1), kKindFax, 165, catalogue::kTeskar3FaxModelIds[1], kMin, 46, kEnd},
    {catalogue::Teskar3FaxDriverName(2), kKindFax, 165, catalogue::kTeskar3FaxModelIds[2], kMin, 46, kEnd},
    {catalogue::Teskar3FaxDriverName(3), kKindFax, 165, catalogue::kTeskar3FaxModelIds[3], kMin, 46, kEnd},
};
static_assert(std::size(kRegistrations) == catalogue::kTeskar3DriverCount);

// In construction order; each replaces the common member of the same name.
constexpr MemberSpec kMembers[] = {
    // Fax destinations.
    MakeFaxDestination<AC_FaxToNAISEN>,
    MakeFaxDestination<AC_FaxToGAISEN>,
    MakeFaxDestination<AC_FaxToNumber>,
    MakeFaxShortNumber<AC_FaxToShortNumber>,
    MakeFaxText<AC_FaxToName>,
    MakeFaxText<AC_FaxToAddInfo>,
    // Fax job settings.
    MakeFaxTable<common::AC_FaxRes>,
    MakeFaxTable<common::AC_FaxReport>,
    MakeClass<common::AC_FaxTime>,
    MakeFaxTable<common::AC_FaxSendSheet>,
    MakeFaxTable<common::AC_FaxSendSheetType>,
    MakeFaxTable<common::AC_FaxSendFormName>,
    MakeFaxTable<common::AC_FaxAddSelfHeader>,
    MakeFaxTable<common::AC_FaxSheetLang>,
    MakeFaxTable<common::AC_FaxAddInfoSuffix>,
    MakeFaxTable<common::AC_FaxNameSuffix>,
    MakeFaxTable<common::AC_FaxTitle>,
    MakeFaxTable<common::AC_FaxComment>,
    MakeClass<common::AC_FaxPageCount>,
    MakeFaxTable<common::AC_FaxSendEntryName>,
    MakeFaxTable<common::AC_FaxFromName>,
    MakeFaxTable<common::AC_FaxFromAddInfo>,
    MakeFaxTable<common::AC_FaxFromTelNum>,
    MakeFaxTable<common::AC_FaxFromFaxNum>,
    MakeFaxTable<common::AC_FaxSendStyle>,
    MakeFaxTable<common::AC_FaxMultiSendName>,
    MakeFaxTable<common::AC_FaxOnSendNumber>,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPETYPE,
};
static_assert(std::size(kMembers) == 28);

}  // namespace
}  // namespace teskar3::fax

CQvDdmTeskarIIIVariant1::CQvDdmTeskarIIIVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmTeskarIII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, teskar3::fax::kMembers);
  CQvDdmTeskarIII::CreateIgnoreIDTable();
}

CQvDdmTeskarIIIVariant1::~CQvDdmTeskarIIIVariant1() = default;
