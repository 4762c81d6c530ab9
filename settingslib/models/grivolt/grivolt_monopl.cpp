// CQvDdmGrivoltMonoPL_a: its printer registrations, members and the ignore-ID table, and its variant classes;
// the rest is CQvDdmGrivoltMono_a's.
#include "settingslib/models/grivolt/grivolt_monopl.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivolt_monopl_print.h"
#include "settingslib/models/grivolt/grivolt_monopl_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace grivolt::monopl {
namespace {

// Monochrome name `n` (0 to 5) from `version`; each row names the window of the names' generations, from the
// monochrome class's least version on.
template <class Class>
struct PrinterRegistration : RegisterModel<Class> {
  // `version` is the only value that differs between the two generations of a name. The window
  // starts at the monochrome class's least version for both, not at `version`.
  PrinterRegistration(int n, DWORD version)
      : RegisterModel<Class>(catalogue::GrivoltMonoDriverName(n), kKindPrinter, 128, catalogue::GrivoltMonoModelId(n),
                             version, 46,
                             SupportedWindow{catalogue::kGrivoltMonoMinVersion, catalogue::kGrivoltFamilyVersionEnd}) {
  }
};
// Each of the six names is registered twice, once with kFirst and once with kLater, and with a
// different class each time. Name 0, for instance, creates CQvDdmGrivoltMonoPL_a from kFirst and
// its first variant from kLater.
constexpr DWORD kFirst = catalogue::kGrivoltMonoPLMinVersion, kLater = catalogue::kGrivoltMonoPLVariantVersion;
const PrinterRegistration<CQvDdmGrivoltMonoPL_aVariant1> kLater0{0, kLater};
const PrinterRegistration<CQvDdmGrivoltMonoPL_aVariant1> kLater1{1, kLater};
const PrinterRegistration<CQvDdmGrivoltMonoPL_aVariant1> kLater2{2, kLater};
// Names 0 to 2 use the language class itself in their first generation, whereas names 3 to 5 use a
// variant in both.
const PrinterRegistration<CQvDdmGrivoltMonoPL_a> kFirst0{0, kFirst};
const PrinterRegistration<CQvDdmGrivoltMonoPL_a> kFirst1{1, kFirst};
const PrinterRegistration<CQvDdmGrivoltMonoPL_a> kFirst2{2, kFirst};
const PrinterRegistration<CQvDdmGrivoltMonoPL_aVariant3> kFirst3{3, kFirst};
const PrinterRegistration<CQvDdmGrivoltMonoPL_aVariant3> kFirst4{4, kFirst};
const PrinterRegistration<CQvDdmGrivoltMonoPL_aVariant3> kFirst5{5, kFirst};
// The later class of names 3 to 5 derives from their first one, so it passes through that
// constructor as well.
const PrinterRegistration<CQvDdmGrivoltMonoPL_aVariant2> kLater3{3, kLater};
const PrinterRegistration<CQvDdmGrivoltMonoPL_aVariant2> kLater4{4, kLater};
const PrinterRegistration<CQvDdmGrivoltMonoPL_aVariant2> kLater5{5, kLater};

// In construction order; all but AC_TrueTypeBitmap, the ROM-version rule and converter, the booklet-partition
// and tray-by-type rules replace an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeWordFirstChoiceAskingOnce<AC_SPL_SetDefault>,
    AC_PaperSource,
    AC_OHPInsertSheetBin,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_PosterDivision,
    AC_TrueTypeBitmap,
    MakeWordFirstChoice<AC_UseSaddleStapler>,
    MakeWordFirstChoice<AC_Folding>,
    MakeEveryConditionChoice<AC_Staple>,
    MakeWordFirstChoiceAskingOnce<language::AC_OutputSelectionAtTheWord>,
    // Rules: folding by size, layout, ROM version and OHP insert sheets.
    CSR_OUTPAPERtoFOLDING,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_ROMVERSIONtoFOLDINGMULTI,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    // Rules: trays and paper types of folding and the saddle stapler.
    CSR_FOLDINGtoINPUTBIN,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    CSR_INPUTBINtoFINISHINGFOLD,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    // Rules: output, staples, punching, covers and booklets.
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_FOLDINGtoOUTBINSELECTION,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_FOLDINGtoCOVER,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING,
    CSR_OUTPAPERtoSADDLESTICH,
    // Device-option converters.
    MakeClass<DEVAC_LargeTray>,
    MakeClass<DEVAC_ROMVERSION>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_BookletTray>,
};
// The terms are the 12 print settings, the 22 rules (5 on size and layout, 8 on trays, 9 on
// output) and the 4 device-option converters. Adding or dropping an entry stops the build until
// the matching term is changed. The check sees only the total, not the order or a swapped entry.
static_assert(std::size(kMembers) == 12 + 22 + 4);

}  // namespace
}  // namespace grivolt::monopl

CQvDdmGrivoltMonoPL_a::CQvDdmGrivoltMonoPL_a(DWORD logFlags, const char* printerName, const char* driverName,
                                             LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                             LONG defaultMargin)
    : CQvDdmGrivoltMono_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has already run, which matters because most entries replace an inherited
  // member of the same name. The variants derive from this class and therefore get the list
  // without adding it again.
  AddMembers(*this, grivolt::monopl::kMembers);
  // Has to be called here because a virtual call made inside the base constructor cannot reach
  // this override. The qualified name keeps the choice of version explicit.
  CQvDdmGrivoltMonoPL_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltMonoPL_a::~CQvDdmGrivoltMonoPL_a() = default;

void CQvDdmGrivoltMonoPL_a::CreateIgnoreIDTable() {
  // Gives up the rest of the time slice to any ready thread of suitable priority. It does not wait
  // for a set time.
  Sleep(0);
  // The scope lives until the function returns, so the assignment below falls inside the trace. It
  // reads owner_ and logFlags_, which must therefore be set before the first call.
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assignment replaces the whole table instead of adding to it. The repeated calls along the
  // variant constructors thus still leave just 19 and -1.
  ignoreTable_ = {19, -1};
}

CQvDdmGrivoltMonoPL_aVariant1::CQvDdmGrivoltMonoPL_aVariant1(DWORD logFlags, const char* printerName,
                                                             const char* driverName, LONG kind, LONG typeDetail,
                                                             LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltMonoPL_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                            defaultMargin) {
  // Repeats the call that the base constructor ends with, and leaves the table with the same
  // contents.
  CQvDdmGrivoltMonoPL_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltMonoPL_aVariant3::CQvDdmGrivoltMonoPL_aVariant3(DWORD logFlags, const char* printerName,
                                                             const char* driverName, LONG kind, LONG typeDetail,
                                                             LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltMonoPL_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                            defaultMargin) {
  // Names the language class's version explicitly, so an override added in a further derived class
  // would not be picked up here.
  CQvDdmGrivoltMonoPL_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltMonoPL_aVariant2::CQvDdmGrivoltMonoPL_aVariant2(DWORD logFlags, const char* printerName,
                                                             const char* driverName, LONG kind, LONG typeDetail,
                                                             LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltMonoPL_aVariant3(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                                    defaultMargin) {
  // This is the third run for one object, after those of the language class and the third variant.
  // A change that makes CreateIgnoreIDTable accumulate entries would show up here as tripled ones.
  CQvDdmGrivoltMonoPL_a::CreateIgnoreIDTable();
}
