// The Fostrel line's registrations for its three generations, with the Dumarel printers' version-up class, and
// the members of its version-up and fax classes.
#include "settingslib/models/fostrel/fostrel_line.h"

#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/catalogue/fostrel_drivers.h"
#include "settingslib/models/fostrel/fostrel_line_members.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"

namespace fostrel {
namespace {

using catalogue::FaxName;
using catalogue::FostrelDriverName;
using catalogue::FostrelFaxDriverName;
// Registers the classes that serve each driver name and model id, generation by generation, and
// builds the version-up and fax classes from member tables. Each RegisterModel constant carries
// the driver name, then the kind, type detail, model id, starting driver version and default
// margin in the order of the class constructors, then the supported window. A model can appear
// once per generation, with another starting version and class. The constructors let the base add
// its members first, then add their own table and build the ignore-ID table again. The ROM-version
// converter takes back values that the folding and stapler words can write.
constexpr SupportedWindow kWindow{catalogue::kFostrelMinVersion, catalogue::kFostrelVersionEnd};
// Used by models 1069 to 1076, which have a version range of their own although they are
// registered next to 1134 to 1141.
constexpr SupportedWindow kDumarelWindow{catalogue::kDumarelMinVersion, catalogue::kDumarelVersionEnd};
// The three starting versions tell apart rows that share a driver name and model id. Model 1136,
// for example, is registered at kFirst, kSecond and kThird with a different class each time.
constexpr DWORD kFirst = catalogue::kFostrelMinVersion;
constexpr DWORD kSecond = catalogue::kFostrelKZT6MinVersion;
constexpr DWORD kThird = catalogue::kFostrelKZT6PLMinVersion;

// The first generation, with the Dumarel printers and faxes again (printers n = 0 to 3 are models 1134 + n,
// their faxes 1138 + n).
const RegisterModel<CQvDdmFostrel_a> kFirst1136{FostrelDriverName(2), kKindPrinter, 141, 1136, kFirst, 46, kWindow};
const RegisterModel<CQvDdmFostrel_a> kFirst1137{FostrelDriverName(3), kKindPrinter, 141, 1137, kFirst, 46, kWindow};
// The window of this model opens at kDumarelMinVersion, but this class is registered from kFirst.
// The constant name follows the generation and model id, so kFirst1075 is model 1075 at kFirst.
const RegisterModel<CQvDdmDumarelVup_a> kFirst1075{catalogue::DumarelSecondDriverName(), kKindPrinter, 126, 1075,
                                                   kFirst, 46, kDumarelWindow};
const RegisterModel<CQvDdmDumarelVup_a> kFirst1073{catalogue::DumarelDriverName(), kKindPrinter, 126, 1073, kFirst, 46,
                                                   kDumarelWindow};
// Type detail 142 marks the fax rows of this line, where the printers have 141. The index into the
// fax names is the same as the printer's: 2 gives printer 1136 and fax 1140.
const RegisterModel<CQvDdmFostrel_aFAX> kFirst1140{FostrelFaxDriverName(2), kKindFax, 142, 1140, kFirst, 46, kWindow};
const RegisterModel<CQvDdmFostrel_aFAX> kFirst1141{FostrelFaxDriverName(3), kKindFax, 142, 1141, kFirst, 46, kWindow};
// Here the fax name is made from the printer's driver name, and the model id is the printer's plus
// one: 1075 becomes 1076. Type detail goes from 126 to 127 in the same way.
const RegisterModel<CQvDdmFostrel_aFAXVariant1> kFirst1076{FaxName(catalogue::DumarelSecondDriverName()), kKindFax,
                                                           127, 1076, kFirst, 46, kDumarelWindow};
const RegisterModel<CQvDdmFostrel_aFAXVariant1> kFirst1074{FaxName(catalogue::DumarelDriverName()), kKindFax, 127,
                                                           1074, kFirst, 46, kDumarelWindow};
// The variant class adds no members to CQvDdmFostrel_a; it only builds the ignore-ID table once
// more. Models 1134 and 1135 therefore get the same member table as 1136 and 1137.
const RegisterModel<CQvDdmFostrel_aVariant1> kFirst1134{FostrelDriverName(0), kKindPrinter, 141, 1134, kFirst, 46,
                                                        kWindow};
const RegisterModel<CQvDdmFostrel_aVariant1> kFirst1135{FostrelDriverName(1), kKindPrinter, 141, 1135, kFirst, 46,
                                                        kWindow};
// Derives from the version-up class, so these two models also get kVupMembers, including the
// ROM-version converter.
const RegisterModel<CQvDdmDumarelVup_aVariant1> kFirst1071{catalogue::DumarelFourthDriverName(), kKindPrinter, 126,
                                                           1071, kFirst, 46, kDumarelWindow};
const RegisterModel<CQvDdmDumarelVup_aVariant1> kFirst1069{catalogue::DumarelThirdDriverName(), kKindPrinter, 126,
                                                           1069, kFirst, 46, kDumarelWindow};
const RegisterModel<CQvDdmFostrel_aFAXVariant2> kFirst1138{FostrelFaxDriverName(0), kKindFax, 142, 1138, kFirst, 46,
                                                           kWindow};
const RegisterModel<CQvDdmFostrel_aFAXVariant2> kFirst1139{FostrelFaxDriverName(1), kKindFax, 142, 1139, kFirst, 46,
                                                           kWindow};
// Variant3 derives from Variant1, which derives from the fax class, so the ignore-ID table is
// built at four levels for these objects, each time with the same content.
const RegisterModel<CQvDdmFostrel_aFAXVariant3> kFirst1072{FaxName(catalogue::DumarelFourthDriverName()), kKindFax,
                                                           127, 1072, kFirst, 46, kDumarelWindow};
const RegisterModel<CQvDdmFostrel_aFAXVariant3> kFirst1070{FaxName(catalogue::DumarelThirdDriverName()), kKindFax,
                                                           127, 1070, kFirst, 46, kDumarelWindow};

// The second generation.
const RegisterModel<CQvDdmFostrelKZT6> kSecond1136{FostrelDriverName(2), kKindPrinter, 141, 1136, kSecond, 46,
                                                   kWindow};
// From this generation on one printer class and one fax class serve all four models, without
// variants. Models 1069 to 1076 have no row here or at kThird, so their last registration in this
// table is the one at kFirst.
const RegisterModel<CQvDdmFostrelKZT6> kSecond1137{FostrelDriverName(3), kKindPrinter, 141, 1137, kSecond, 46,
                                                   kWindow};
const RegisterModel<CQvDdmFostrelKZT6_FAX> kSecond1140{FostrelFaxDriverName(2), kKindFax, 142, 1140, kSecond, 46,
                                                       kWindow};
const RegisterModel<CQvDdmFostrelKZT6_FAX> kSecond1141{FostrelFaxDriverName(3), kKindFax, 142, 1141, kSecond, 46,
                                                       kWindow};
const RegisterModel<CQvDdmFostrelKZT6> kSecond1134{FostrelDriverName(0), kKindPrinter, 141, 1134, kSecond, 46,
                                                   kWindow};
const RegisterModel<CQvDdmFostrelKZT6> kSecond1135{FostrelDriverName(1), kKindPrinter, 141, 1135, kSecond, 46,
                                                   kWindow};
const RegisterModel<CQvDdmFostrelKZT6_FAX> kSecond1138{FostrelFaxDriverName(0), kKindFax, 142, 1138, kSecond, 46,
                                                       kWindow};
const RegisterModel<CQvDdmFostrelKZT6_FAX> kSecond1139{FostrelFaxDriverName(1), kKindFax, 142, 1139, kSecond, 46,
                                                       kWindow};

// The third generation.
const RegisterModel<CQvDdmFostrelKZT6PL> kThird1136{FostrelDriverName(2), kKindPrinter, 141, 1136, kThird, 46,
                                                    kWindow};
// Same names, type details, model ids and margin as the earlier generations; only the class and
// the starting version differ. A new model needs its row in each generation that is to serve it.
const RegisterModel<CQvDdmFostrelKZT6PL> kThird1137{FostrelDriverName(3), kKindPrinter, 141, 1137, kThird, 46,
                                                    kWindow};
const RegisterModel<CQvDdmFostrelKZT6PL> kThird1134{FostrelDriverName(0), kKindPrinter, 141, 1134, kThird, 46,
                                                    kWindow};
const RegisterModel<CQvDdmFostrelKZT6PL> kThird1135{FostrelDriverName(1), kKindPrinter, 141, 1135, kThird, 46,
                                                    kWindow};
const RegisterModel<CQvDdmFostrelKZT6PL_FAX> kThird1140{FostrelFaxDriverName(2), kKindFax, 142, 1140, kThird, 46,
                                                        kWindow};
const RegisterModel<CQvDdmFostrelKZT6PL_FAX> kThird1141{FostrelFaxDriverName(3), kKindFax, 142, 1141, kThird, 46,
                                                        kWindow};
const RegisterModel<CQvDdmFostrelKZT6PL_FAX> kThird1138{FostrelFaxDriverName(0), kKindFax, 142, 1138, kThird, 46,
                                                        kWindow};
const RegisterModel<CQvDdmFostrelKZT6PL_FAX> kThird1139{FostrelFaxDriverName(1), kKindFax, 142, 1139, kThird, 46,
                                                        kWindow};

// In construction order; each replaces the inherited member of its name, but the ROM-version converter.
constexpr MemberSpec kVupMembers[] = {
    // Print settings.
    MakeClass<CNoneAsEmpty<vup::AC_UseSaddleStapler>>,
    MakeClass<CNoneAsEmpty<vup::AC_Folding>>,
    vup::AC_SwitchDuplexInJob,
    // Device options.
    MakeClass<vup::DEVAC_ROMVERSION>,
    // Rules on paper types.
    vup::CSR_PAPERSIZEtoPAPETYPE,
};
// Checks the table at build time, so a new or removed entry must come with a changed count.
static_assert(std::size(kVupMembers) == 5);

constexpr MemberSpec kFaxMembers[] = {
    // Fax settings.
    fax::AC_AdjustColorBalance,
    MakeFaxDestination<fax::AC_FaxToNAISEN>,
    MakeFaxDestination<fax::AC_FaxToGAISEN>,
    MakeFaxDestination<fax::AC_FaxToNumber>,
    // Rules on paper types.
    fax::CSR_PAPERSIZEtoPAPETYPE,
};
static_assert(std::size(kFaxMembers) == 5);

// Differs from kFaxMembers only in the paper-type rule, which comes from kzt6::fax. A change to
// the shared fax entries has to be made in all three fax tables.
constexpr MemberSpec kKZT6FaxMembers[] = {
    // Fax settings.
    fax::AC_AdjustColorBalance,
    MakeFaxDestination<fax::AC_FaxToNAISEN>,
    MakeFaxDestination<fax::AC_FaxToGAISEN>,
    MakeFaxDestination<fax::AC_FaxToNumber>,
    // Rules on paper types.
    kzt6::fax::CSR_PAPERSIZEtoPAPETYPE,
};
static_assert(std::size(kKZT6FaxMembers) == 5);

// Has one entry more than the other two fax tables, AC_Res from kzt6pl::fax, and its own
// paper-type rule.
constexpr MemberSpec kKZT6PLFaxMembers[] = {
    // Print and fax settings.
    fax::AC_AdjustColorBalance,
    kzt6pl::fax::AC_Res,
    MakeFaxDestination<fax::AC_FaxToNAISEN>,
    MakeFaxDestination<fax::AC_FaxToGAISEN>,
    MakeFaxDestination<fax::AC_FaxToNumber>,
    // Rules on paper types.
    kzt6pl::fax::CSR_PAPERSIZEtoPAPETYPE,
};
static_assert(std::size(kKZT6PLFaxMembers) == 6);

}  // namespace

// Looks at neither the keyword nor the value: the attributes in the set decide alone. It returns 1
// on every path, also when the ROM version is 2 or the targets cannot be gathered and nothing is
// written.
int vup::DEVAC_ROMVERSION::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {4097, 4112, 963};
  // The ROM version is asked before the targets are looked up.
  if (value_tests::Is(set, 1029, 2)) return 1;
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  // A fold without staples ends with the duplex switch; the switch is then written off on its own in any case.
  if (value_tests::Is(set, 4112, 1)) t.Write({0, 0, 0});
  // Reached with any other 4112 as well. With 4112 = 2, for instance, 4097 and 4112 get kAnyValue
  // and only 963 is given 0.
  t.Write({kAnyValue, kAnyValue, 0});
  return 1;
}

}  // namespace fostrel

using namespace fostrel;

// The base constructor has already added the stapler and folding converters, so the entries of
// kVupMembers replace them here. Adding them earlier would leave nothing to replace.
CQvDdmDumarelVup_a::CQvDdmDumarelVup_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmFostrel_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kVupMembers);
  CQvDdmFostrel_a::CreateIgnoreIDTable();
}

CQvDdmDumarelVup_a::~CQvDdmDumarelVup_a() = default;

CQvDdmFostrel_aFAX::CQvDdmFostrel_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmFostrel_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kFaxMembers);
  // This class has no table of its own, so the call names the base version, which assigns the
  // table afresh.
  CQvDdmFostrel_a::CreateIgnoreIDTable();
}

CQvDdmFostrel_aFAX::~CQvDdmFostrel_aFAX() = default;

// Built on the second-generation printer class, so that class's members are in place before the
// fax entries replace those of the same name. The ignore-ID table is also the one of
// CQvDdmFostrelKZT6, not named through CQvDdmFostrel_a.
CQvDdmFostrelKZT6_FAX::CQvDdmFostrelKZT6_FAX(DWORD logFlags, const char* printerName, const char* driverName,
                                             LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                             LONG defaultMargin)
    : CQvDdmFostrelKZT6(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kKZT6FaxMembers);
  CQvDdmFostrelKZT6::CreateIgnoreIDTable();
}

CQvDdmFostrelKZT6_FAX::~CQvDdmFostrelKZT6_FAX() = default;

// Follows the same order on the third-generation printer class. The fax AC_Res is added after the
// printer's members, so it can take the place of an inherited one of that name.
CQvDdmFostrelKZT6PL_FAX::CQvDdmFostrelKZT6PL_FAX(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmFostrelKZT6PL(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                          defaultMargin) {
  AddMembers(*this, kKZT6PLFaxMembers);
  CQvDdmFostrelKZT6PL::CreateIgnoreIDTable();
}

CQvDdmFostrelKZT6PL_FAX::~CQvDdmFostrelKZT6PL_FAX() = default;
