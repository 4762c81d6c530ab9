// The Grivolt version-up classes: their registrations, members, ignore-ID tables and the ROM adjustment, the
// variants and the fax class of the same names.
#include "settingslib/models/grivolt/grivolt_vup_f.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivolt_vup_f_print.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"

namespace grivolt::vupf {
namespace {

using catalogue::GrivoltPL2DriverName;

// Printer name `n` (0 to 5) of the third class, or its fax name, from `version`; names 3 to 5 make the class,
// 0 to 2 its variant. Every row names the window of its name's generations, as the third class's rows do.
template <class Class>
struct VupRegistration : RegisterModel<Class> {
  VupRegistration(int n, bool fax, DWORD version)
      : RegisterModel<Class>(
            fax ? catalogue::FaxName(GrivoltPL2DriverName(n)) : GrivoltPL2DriverName(n),
            fax ? kKindFax : kKindPrinter, fax ? 134 : 124,
            fax ? catalogue::GrivoltPL2FaxModelId(n) : catalogue::GrivoltPL2ModelId(n), version, 46,
            SupportedWindow{!fax && catalogue::GrivoltPL2SharesBaseName(n) ? catalogue::kGrivoltBaseMinVersion
                                                                           : catalogue::kGrivoltPLMinVersion,
                            catalogue::kGrivoltFamilyVersionEnd}) {}
};
constexpr DWORD kFirst = catalogue::kGrivoltVupFMinVersion, kSecond = catalogue::kGrivoltVup2FMinVersion;
const VupRegistration<CQvDdmGrivoltVup_f> kPrinter3{3, false, kFirst};
const VupRegistration<CQvDdmGrivoltVup_f> kPrinter4{4, false, kFirst};
const VupRegistration<CQvDdmGrivoltVup_f> kPrinter5{5, false, kFirst};
const VupRegistration<CQvDdmGrivoltII_FAXVariant1> kFax3{3, true, kFirst};
const VupRegistration<CQvDdmGrivoltII_FAXVariant1> kFax4{4, true, kFirst};
const VupRegistration<CQvDdmGrivoltII_FAXVariant1> kFax5{5, true, kFirst};
const VupRegistration<CQvDdmGrivoltVup_fVariant1> kPrinter0{0, false, kFirst};
const VupRegistration<CQvDdmGrivoltVup_fVariant1> kPrinter1{1, false, kFirst};
const VupRegistration<CQvDdmGrivoltVup_fVariant1> kPrinter2{2, false, kFirst};
const VupRegistration<CQvDdmGrivoltII_FAXVariant1> kFax0{0, true, kFirst};
const VupRegistration<CQvDdmGrivoltII_FAXVariant1> kFax1{1, true, kFirst};
const VupRegistration<CQvDdmGrivoltII_FAXVariant1> kFax2{2, true, kFirst};
const VupRegistration<CQvDdmGrivoltVup2_f> kSecond3{3, false, kSecond};
const VupRegistration<CQvDdmGrivoltVup2_f> kSecond4{4, false, kSecond};
const VupRegistration<CQvDdmGrivoltVup2_f> kSecond5{5, false, kSecond};
const VupRegistration<CQvDdmGrivoltVup2_fVariant1> kSecond0{0, false, kSecond};
const VupRegistration<CQvDdmGrivoltVup2_fVariant1> kSecond1{1, false, kSecond};
const VupRegistration<CQvDdmGrivoltVup2_fVariant1> kSecond2{2, false, kSecond};

// In construction order; each replaces the inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings by the ROM version.
    MakeWordFirstChoice<AC_Folding>,
    MakeWordFirstChoice<AC_UseSaddleStapler>,
    AC_PrintMode,
    AC_SwitchDuplexInJob,
    AC_TabPrint,
    // Device-option converter and rule.
    MakeClass<DEVAC_ROMVERSION>,
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
};
static_assert(std::size(kMembers) == 7);
constexpr MemberSpec kMembers2[] = {
    // Print settings: Z-folding, and by the ROM version.
    AC_EnableZFolding,
    MakeWordFirstChoice<AC_Folding2>,
    MakeWordFirstChoice<AC_UseSaddleStapler>,
    AC_PrintMode,
    AC_SwitchDuplexInJob,
    AC_TabPrint,
    // Device-option converter and rule.
    MakeClass<DEVAC_ROMVERSION>,
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY2,
};
static_assert(std::size(kMembers2) == 8);

void IgnoreItem19(CDrvQvBase& object, std::vector<LONG>& table) {
  CTraceScope scope(u"", u"無視IDテーブル生成", object.OwnerWindow(), object.GetLogFlags());
  table = {19, -1};
}

}  // namespace

int DEVAC_ROMVERSION::Convert(LONG, const char*, CAttrSet* set) {
  using value_tests::Is;
  static constexpr DWORD kTargets[] = {4097, 4112, 271, 963, 967};
  CAttrSet local(false);
  if (!value_tests::Gather(set, kTargets, local)) return 1;
  if (value_tests::IsAny(set, 1029, {1, 3})) {
    if (Is(set, 4112, 1)) {
      const Arg values[] = {0, 0, X, X, X};
      AssignAttributeValues(&local, values);
    }
    if (Is(set, 271, 257)) {
      const Arg values[] = {X, X, 264, X, X};
      AssignAttributeValues(&local, values);
    }
  }
  if (!Is(set, 1029, 5)) {
    const Arg values[] = {X, X, X, 0, 0};
    AssignAttributeValues(&local, values);
  }
  return 1;
}

}  // namespace grivolt::vupf

using namespace grivolt::vupf;

CQvDdmGrivoltVup_f::CQvDdmGrivoltVup_f(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltII(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmGrivoltVup_f::CreateIgnoreIDTable();
}
CQvDdmGrivoltVup_f::~CQvDdmGrivoltVup_f() = default;
void CQvDdmGrivoltVup_f::CreateIgnoreIDTable() { IgnoreItem19(*this, ignoreTable_); }

CQvDdmGrivoltVup_fVariant1::CQvDdmGrivoltVup_fVariant1(DWORD logFlags, const char* printerName,
                                                       const char* driverName, LONG kind, LONG typeDetail,
                                                       LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltVup_f(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  CQvDdmGrivoltVup_fVariant1::CreateIgnoreIDTable();
}
CQvDdmGrivoltVup_fVariant1::~CQvDdmGrivoltVup_fVariant1() = default;
void CQvDdmGrivoltVup_fVariant1::CreateIgnoreIDTable() { IgnoreItem19(*this, ignoreTable_); }

CQvDdmGrivoltVup2_f::CQvDdmGrivoltVup2_f(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                         LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltII_Vup(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                          defaultMargin) {
  AddMembers(*this, kMembers2);
  CQvDdmGrivoltVup2_f::CreateIgnoreIDTable();
}
CQvDdmGrivoltVup2_f::~CQvDdmGrivoltVup2_f() = default;
void CQvDdmGrivoltVup2_f::CreateIgnoreIDTable() { IgnoreItem19(*this, ignoreTable_); }

CQvDdmGrivoltVup2_fVariant1::CQvDdmGrivoltVup2_fVariant1(DWORD logFlags, const char* printerName,
                                                         const char* driverName, LONG kind, LONG typeDetail,
                                                         LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltVup2_f(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                          defaultMargin) {
  CQvDdmGrivoltVup2_fVariant1::CreateIgnoreIDTable();
}
CQvDdmGrivoltVup2_fVariant1::~CQvDdmGrivoltVup2_fVariant1() = default;
void CQvDdmGrivoltVup2_fVariant1::CreateIgnoreIDTable() { IgnoreItem19(*this, ignoreTable_); }

CQvDdmGrivoltII_FAXVariant1::CQvDdmGrivoltII_FAXVariant1(DWORD logFlags, const char* printerName,
                                                         const char* driverName, LONG kind, LONG typeDetail,
                                                         LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltII_FAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                          defaultMargin) {
  CQvDdmGrivoltII::CreateIgnoreIDTable();
}
CQvDdmGrivoltII_FAXVariant1::~CQvDdmGrivoltII_FAXVariant1() = default;
