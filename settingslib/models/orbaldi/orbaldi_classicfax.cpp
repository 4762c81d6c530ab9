// CQvDdmOrbaldiFAX and CQvDdmOrbaldiFAXVariant1: their registrations, the fax destinations into the address
// book of 200 records, the fax sheet and job settings, and the fax options' device rules.
#include "settingslib/models/orbaldi/orbaldi_classicfax.h"

#include <optional>

#include "settingslib/catalogue/orbaldi_classic_drivers.h"
#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/vantoro/vantorofax_fax.h"
#include "settingslib/rules/common_fax.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldi_classic::fax {
namespace {

using rule_values::P;
using rule_values::X;

// The eight fax drivers at the first class's version and again at the later one; the fax driver of printer n
// has the model id of the printer plus 8.
constexpr SupportedWindow kWindow{catalogue::kOrbaldiClassicMinVersion, catalogue::kOrbaldiClassicVersionEnd};
template <class Class>
struct FaxRegistrations {
  explicit FaxRegistrations(DWORD version) {
    for (int n = 0; n < catalogue::kOrbaldiClassicDriverCount; ++n)
      rows[n].emplace(catalogue::OrbaldiClassicFaxDriverName(n), 101, 178,
                      catalogue::kOrbaldiClassicFirstFaxModelId + n, version, 46, kWindow);
  }
  std::optional<RegisterModel<Class>> rows[catalogue::kOrbaldiClassicDriverCount];
};
const FaxRegistrations<CQvDdmOrbaldiFAX> kRegistrations{catalogue::kOrbaldiClassicMinVersion};
const FaxRegistrations<CQvDdmOrbaldiFAXVariant1> kVariantRegistrations{catalogue::kOrbaldiClassicVariantVersion};

inline constexpr const char* kOwner = "CQvDdmOrbaldiFAX";

// The fax card (826) excludes the line extension kit and the G4 kit unless it is of type 2, and SIP fax with
// type 2.
inline constexpr RuleInput kCardLineIn[] = {{826}, {783}};
inline constexpr RuleInput kCardG4In[] = {{826}, {784}};
inline constexpr Arg kKitNeedsCardTwoRows[] = {
    0, 1, P,
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_FAXCARDTYPEtoFAXLINEEXTENTIONKIT{"DEVCSR_FAXCARDTYPEtoFAXLINEEXTENTIONKIT", kOwner,
                                                                  kCardLineIn, {}, kKitNeedsCardTwoRows};
inline constexpr RuleSpec DEVCSR_FAXCARDTYPEtoG4KIT{"DEVCSR_FAXCARDTYPEtoG4KIT", kOwner, kCardG4In, {},
                                                    kKitNeedsCardTwoRows};
inline constexpr RuleInput kCardSipIn[] = {{826}, {827}};
inline constexpr Arg kSipWithoutCardTwoRows[] = {
    2, 1, P,
};
inline constexpr RuleSpec DEVCSR_FAXCARDTYPEtoSIPFAX{"DEVCSR_FAXCARDTYPEtoSIPFAX", kOwner, kCardSipIn, {},
                                                     kSipWithoutCardTwoRows};
// The fax drivers take every paper type on every paper size.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}};

namespace tf = tembrol::fax;
namespace vf = vantoro::fax;

// In construction order, after the CQvDdmOrbaldi part; the fax converters replace the base's of the same name.
constexpr MemberSpec kMembers[] = {
    // Fax destinations.
    MakeFaxDestination<vf::AC_FaxToNAISEN>,
    MakeFaxDestination<vf::AC_FaxToGAISEN>,
    MakeFaxDestination<vf::AC_FaxToNumber>,
    MakeFaxShortNumber<vf::AC_FaxToShortNumber>,
    MakeFaxDestination<vf::AC_FaxToSipNumber>,
    MakeFaxText<vf::AC_FaxToName>,
    MakeFaxText<vf::AC_FaxToAddInfo>,
    // Fax sheet and job settings.
    MakeFaxTable<tf::AC_FaxRes>,
    MakeFaxTable<tf::AC_FaxReport>,
    MakeClass<common::AC_FaxTime>,
    MakeFaxTable<tf::AC_FaxSendSheet>,
    MakeFaxTable<tf::AC_FaxSendSheetType>,
    MakeFaxTable<tf::AC_FaxSendFormName>,
    MakeFaxTable<tf::AC_FaxAddSelfHeader>,
    MakeFaxTable<tf::AC_FaxSheetLang>,
    MakeFaxTable<tf::AC_FaxAddInfoSuffix>,
    MakeFaxTable<tf::AC_FaxNameSuffix>,
    MakeFaxTable<tf::AC_FaxTitle>,
    MakeFaxTable<tf::AC_FaxComment>,
    MakeClass<common::AC_FaxPageCount>,
    MakeFaxTable<tf::AC_FaxSendEntryName>,
    MakeFaxTable<tf::AC_FaxFromName>,
    MakeFaxTable<tf::AC_FaxFromAddInfo>,
    MakeFaxTable<tf::AC_FaxFromTelNum>,
    MakeFaxTable<tf::AC_FaxFromFaxNum>,
    MakeFaxTable<tf::AC_FaxFromSipFaxNum>,
    MakeFaxTable<tf::AC_FaxSendStyle>,
    MakeFaxTable<tf::AC_FaxMultiSendName>,
    MakeFaxTable<tf::AC_FaxOnSendNumber>,
    // Device-option rules.
    DEVCSR_FAXCARDTYPEtoFAXLINEEXTENTIONKIT,
    DEVCSR_FAXCARDTYPEtoG4KIT,
    DEVCSR_FAXCARDTYPEtoSIPFAX,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPETYPE,
};
static_assert(std::size(kMembers) == 33);

}  // namespace
}  // namespace orbaldi_classic::fax

using namespace orbaldi_classic::fax;

CQvDdmOrbaldiFAX::CQvDdmOrbaldiFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmOrbaldi(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmOrbaldi::CreateIgnoreIDTable();
}

CQvDdmOrbaldiFAX::~CQvDdmOrbaldiFAX() = default;

CQvDdmOrbaldiFAXVariant1::CQvDdmOrbaldiFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                   LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                   LONG defaultMargin)
    : CQvDdmOrbaldiFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CQvDdmOrbaldi::CreateIgnoreIDTable();
}

CQvDdmOrbaldiFAXVariant1::~CQvDdmOrbaldiFAXVariant1() = default;
