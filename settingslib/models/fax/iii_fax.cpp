// The member lists of the two forms of the III generation's fax members.
#include "settingslib/models/fax/iii_fax.h"

#include "settingslib/rules/converter_kit.h"

namespace iii_fax {
namespace {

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

std::span<const MemberSpec> Members() { return kMembers; }

namespace pl {
namespace {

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

std::span<const MemberSpec> Members() { return kMembers; }

}  // namespace pl
}  // namespace iii_fax
