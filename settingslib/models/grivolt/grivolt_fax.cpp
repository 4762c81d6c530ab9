// The Grivolt fax classes: their members, the registrations of the monochrome fax names and the variant
// classes; the rest is their printer classes'.
#include "settingslib/models/grivolt/grivolt_fax.h"

#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/grivolt/grivolt_fax_print.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt::fax {
namespace {

// Monochrome fax name `n` (0 to 5) from `version`; each row names the window of the fax names' generations.
template <class Class>
struct MonoFaxRegistration : RegisterModel<Class> {
  MonoFaxRegistration(int n, DWORD version)
      : RegisterModel<Class>(catalogue::GrivoltMonoFaxDriverName(n), kKindFax, 135,
                             catalogue::GrivoltMonoFaxModelId(n), version, 46,
                             SupportedWindow{catalogue::kGrivoltMonoPLMinVersion,
                                             catalogue::kGrivoltFamilyVersionEnd}) {}
};
constexpr DWORD kFirst = catalogue::kGrivoltMonoPLMinVersion, kLater = catalogue::kGrivoltMonoPLVariantVersion;
const MonoFaxRegistration<CQvDdmGrivoltMonoPL_aFAXVariant1> kLater0{0, kLater};
const MonoFaxRegistration<CQvDdmGrivoltMonoPL_aFAX> kFirst0{0, kFirst};
const MonoFaxRegistration<CQvDdmGrivoltMonoPL_aFAX> kFirst1{1, kFirst};
const MonoFaxRegistration<CQvDdmGrivoltMonoPL_aFAX> kFirst2{2, kFirst};
const MonoFaxRegistration<CQvDdmGrivoltMonoPL_aFAXVariant3> kFirst3{3, kFirst};
const MonoFaxRegistration<CQvDdmGrivoltMonoPL_aFAXVariant3> kFirst4{4, kFirst};
const MonoFaxRegistration<CQvDdmGrivoltMonoPL_aFAXVariant3> kFirst5{5, kFirst};
const MonoFaxRegistration<CQvDdmGrivoltMonoPL_aFAXVariant1> kLater1{1, kLater};
const MonoFaxRegistration<CQvDdmGrivoltMonoPL_aFAXVariant1> kLater2{2, kLater};
const MonoFaxRegistration<CQvDdmGrivoltMonoPL_aFAXVariant2> kLater3{3, kLater};
const MonoFaxRegistration<CQvDdmGrivoltMonoPL_aFAXVariant2> kLater4{4, kLater};
const MonoFaxRegistration<CQvDdmGrivoltMonoPL_aFAXVariant2> kLater5{5, kLater};

// The paper-type rule of each fax class, switched off: every paper type with every paper size.
constexpr RuleSpec kMonoPaperType{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmGrivoltMonoPL_aFAX", {}, {}, {}};
constexpr RuleSpec kPLPaperType{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmGrivoltPL_aFAX", {}, {}, {}};

// In construction order; each replaces the member of the same name its printer class has, but the G4 purge.
template <const RuleSpec& PaperType>
constexpr MemberSpec kMembers[] = {
    // Colour balance, refused.
    AC_AdjustColorBalance,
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
    // Rules.
    PaperType,
    // Device-option converters.
    MakeClass<DEVAC_G4FAXCountAlways>,
};
static_assert(std::size(kMembers<kMonoPaperType>) == 1 + 27 + 1 + 1);

}  // namespace
}  // namespace grivolt::fax

using grivolt::fax::kMembers;

CQvDdmGrivoltMonoPL_aFAX::CQvDdmGrivoltMonoPL_aFAX(DWORD logFlags, const char* printerName, const char* driverName,
                                                   LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                   LONG defaultMargin)
    : CQvDdmGrivoltMonoPL_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                            defaultMargin) {
  AddMembers(*this, kMembers<grivolt::fax::kMonoPaperType>);
  CQvDdmGrivoltMonoPL_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltMonoPL_aFAX::~CQvDdmGrivoltMonoPL_aFAX() = default;

CQvDdmGrivoltMonoPL_aFAXVariant1::CQvDdmGrivoltMonoPL_aFAXVariant1(DWORD logFlags, const char* printerName,
                                                                   const char* driverName, LONG kind,
                                                                   LONG typeDetail, LONG modelId,
                                                                   DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltMonoPL_aFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                               defaultMargin) {
  CQvDdmGrivoltMonoPL_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltMonoPL_aFAXVariant3::CQvDdmGrivoltMonoPL_aFAXVariant3(DWORD logFlags, const char* printerName,
                                                                   const char* driverName, LONG kind,
                                                                   LONG typeDetail, LONG modelId,
                                                                   DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltMonoPL_aFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                               defaultMargin) {
  CQvDdmGrivoltMonoPL_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltMonoPL_aFAXVariant2::CQvDdmGrivoltMonoPL_aFAXVariant2(DWORD logFlags, const char* printerName,
                                                                   const char* driverName, LONG kind,
                                                                   LONG typeDetail, LONG modelId,
                                                                   DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltMonoPL_aFAXVariant3(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                                       defaultMargin) {
  CQvDdmGrivoltMonoPL_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltPL_aFAX::CQvDdmGrivoltPL_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltPL_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers<grivolt::fax::kPLPaperType>);
  CQvDdmGrivoltPL_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltPL_aFAX::~CQvDdmGrivoltPL_aFAX() = default;

CQvDdmGrivoltPL_aFAXVariant1::CQvDdmGrivoltPL_aFAXVariant1(DWORD logFlags, const char* printerName,
                                                           const char* driverName, LONG kind, LONG typeDetail,
                                                           LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltPL_aFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                           defaultMargin) {
  CQvDdmGrivoltPL_a::CreateIgnoreIDTable();
}
