// CQvDdmGrivoltIIIVariant1 and CQvDdmGrivoltIII_PLVariant1: the fax members of the Grivolt III fax drivers.
#include "settingslib/models/grivolt3/grivolt3_fax.h"

#include "settingslib/models/grivolt3/grivolt3.h"
#include "settingslib/rules/converter_kit.h"

namespace grivolt::iii {
namespace {

// In construction order; each replaces the common member of the same name.
constexpr MemberSpec kFaxMembers[] = {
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
// The 28 are 6 destination entries, 21 job settings and 1 rule; an entry added above needs this
// number raised with it.
static_assert(std::size(kFaxMembers) == 28);

}  // namespace

// The span refers to the constant array, which has static storage, so it stays valid after the
// return and the caller owns nothing.
std::span<const MemberSpec> FaxMembers() { return kFaxMembers; }

namespace later {
namespace {

// In construction order; each replaces the common member of the same name where there is one.
constexpr MemberSpec kFaxMembers[] = {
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
    MakeFaxTable<iii_fax::pl::AC_FaxSendSheetType>,
    MakeFaxTable<common::AC_FaxSendFormName>,
    MakeFaxTable<common::AC_FaxAddSelfHeader>,
    MakeFaxTable<common::AC_FaxSheetLang>,
    MakeFaxTable<iii_fax::pl::AC_FaxAddInfoSuffix>,
    MakeFaxTable<iii_fax::pl::AC_FaxNameSuffix>,
    MakeFaxTable<common::AC_FaxTitle>,
    MakeFaxTable<common::AC_FaxComment>,
    MakeClass<common::AC_FaxPageCount>,
    MakeFaxTable<common::AC_FaxSendEntryName>,
    MakeFaxTable<common::AC_FaxFromName>,
    MakeFaxTable<common::AC_FaxFromAddInfo>,
    MakeFaxTable<common::AC_FaxFromTelNum>,
    MakeFaxTable<common::AC_FaxFromFaxNum>,
    MakeFaxTable<iii_fax::pl::AC_FaxFromSipFaxNum>,
    MakeFaxTable<common::AC_FaxSendStyle>,
    MakeFaxTable<common::AC_FaxMultiSendName>,
    MakeFaxTable<common::AC_FaxOnSendNumber>,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPETYPE,
};
// The two entries more than in the earlier list are AC_FaxToSipNumber and AC_FaxFromSipFaxNum.
// Unqualified names are looked up in this namespace first and then in the enclosing one. If the
// later AC_FaxToNumber were removed from the header, the entry would still compile, but with the
// earlier generation's book and gates.
static_assert(std::size(kFaxMembers) == 30);

}  // namespace

// Here kFaxMembers means the 30-entry array of this namespace, which hides the 28-entry one
// outside.
std::span<const MemberSpec> FaxMembers() { return kFaxMembers; }

}  // namespace later
}  // namespace grivolt::iii

CQvDdmGrivoltIIIVariant1::CQvDdmGrivoltIIIVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                   LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                   LONG defaultMargin)
    : CQvDdmGrivoltIII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // This has to follow the base constructor, which adds the 77 members of the generation. Added
  // last, the fax entries win where names meet; that is how the CSR_PAPERSIZEtoPAPETYPE with empty
  // lists takes the place of the inherited rule.
  AddMembers(*this, grivolt::iii::FaxMembers());
  // The qualified name fixes which version runs, without virtual dispatch. The base constructor
  // made the same call, so the table's content does not change.
  CQvDdmGrivoltIII::CreateIgnoreIDTable();
}

CQvDdmGrivoltIIIVariant1::~CQvDdmGrivoltIIIVariant1() = default;

// Construction runs from CQvDdmGrivoltIII through CQvDdmGrivoltIII_PL to this class, so the shared
// members are in place before the fax list is applied.
CQvDdmGrivoltIII_PLVariant1::CQvDdmGrivoltIII_PLVariant1(DWORD logFlags, const char* printerName,
                                                         const char* driverName, LONG kind, LONG typeDetail,
                                                         LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltIII_PL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                          defaultMargin) {
  // The qualifier later:: matters: without it the call would still compile, but would add the
  // earlier 28 entries, with no SIP destination or SIP sender number.
  AddMembers(*this, grivolt::iii::later::FaxMembers());
  // For an object of this class this is the third call, after those of the two base constructors,
  // and it leaves the same table.
  CQvDdmGrivoltIII::CreateIgnoreIDTable();
}

CQvDdmGrivoltIII_PLVariant1::~CQvDdmGrivoltIII_PLVariant1() = default;
