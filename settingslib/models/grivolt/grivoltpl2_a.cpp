// CQvDdmGrivoltPL2_a: its registrations, members and the ignore-ID table, its fax class and the variant
// classes; the rest is CQvDdmGrivoltPL_a's.
#include "settingslib/models/grivolt/grivoltpl2_a.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivoltpl2_a_print.h"
#include "settingslib/models/grivolt/grivoltpl2_a_rules.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt::pl2 {
namespace {

using catalogue::GrivoltPL2DriverName;

// Printer name `n` (0 to 5) or its fax name; names 0 to 2 make the class (or the fax class), 3 to 5 the
// variants. Every row names the window of its name's generations: from the base's version for the base's
// printer names, else from the second class's.
template <class Class>
struct PL2Registration : RegisterModel<Class> {
  PL2Registration(int n, bool fax)
      : RegisterModel<Class>(
            fax ? catalogue::FaxName(GrivoltPL2DriverName(n)) : GrivoltPL2DriverName(n),
            fax ? kKindFax : kKindPrinter, fax ? 134 : 124,
            fax ? catalogue::GrivoltPL2FaxModelId(n) : catalogue::GrivoltPL2ModelId(n),
            catalogue::kGrivoltPL2MinVersion, 46,
            SupportedWindow{!fax && catalogue::GrivoltPL2SharesBaseName(n) ? catalogue::kGrivoltBaseMinVersion
                                                                           : catalogue::kGrivoltPLMinVersion,
                            catalogue::kGrivoltFamilyVersionEnd}) {}
};
const PL2Registration<CQvDdmGrivoltPL2_a> kPrinter0{0, false};
const PL2Registration<CQvDdmGrivoltPL2_a> kPrinter1{1, false};
const PL2Registration<CQvDdmGrivoltPL2_a> kPrinter2{2, false};
const PL2Registration<CQvDdmGrivoltPL2_aFAX> kFax0{0, true};
const PL2Registration<CQvDdmGrivoltPL2_aFAX> kFax1{1, true};
const PL2Registration<CQvDdmGrivoltPL2_aFAX> kFax2{2, true};
const PL2Registration<CQvDdmGrivoltPL2_aVariant1> kPrinter3{3, false};
const PL2Registration<CQvDdmGrivoltPL2_aVariant1> kPrinter4{4, false};
const PL2Registration<CQvDdmGrivoltPL2_aVariant1> kPrinter5{5, false};
const PL2Registration<CQvDdmGrivoltPL2_aFAXVariant1> kFax3{3, true};
const PL2Registration<CQvDdmGrivoltPL2_aFAXVariant1> kFax4{4, true};
const PL2Registration<CQvDdmGrivoltPL2_aFAXVariant1> kFax5{5, true};

// The fax class's one member: every paper type with every paper size.
constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE_FAX{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmGrivoltPL2_aFAX", {}, {}, {}};
constexpr MemberSpec kFaxMembers[] = {
    // Rules.
    CSR_PAPERSIZEtoPAPETYPE_FAX,
};
static_assert(std::size(kFaxMembers) == 1);

// In construction order; all but the custom-size, Z-folding, tab and NIE converters, the custom-edge,
// Z-fold and folding-type rules and the folded-paper tray's converter replace an inherited member.
constexpr MemberSpec kMembers[] = {
    // Print settings: defaults, colour, paper and the custom size.
    AC_SPL_SetDefault,
    AC_SPL_SetColorMode,
    MakeChoice<AC_PaperSize>,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    // Print settings: punching, folding and the saddle stapler.
    AC_NumOfPunchHoles,
    MakeEveryConditionChoice<AC_Folding>,
    AC_DirectionOfFolding,
    AC_DirectionOfZFolding,
    AC_EnableZFolding,
    MakeEveryConditionChoice<AC_UseSaddleStapler>,
    // Print settings: offset, output, covers, print mode, tabs and the NIE range.
    MakeChoice<AC_OffsetCatch>,
    MakeEveryConditionChoice<AC_OutBin>,
    MakeChoice<AC_OutputSelection>,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    MakeEveryConditionChoice<AC_PrintMode>,
    AC_KindOfTab,
    AC_NIERange,
    // Rules: the custom size, paper sources, duplex, staples and output by size.
    CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    MakeRuleClass<CSR_OHPPRINTtoPAPERSIZE>,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_OUTPAPERtoOUTPUTSELECTION,
    CSR_OUTPAPERtoFOLDING,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    // Rules: the saddle unit, covers, trays and paper types.
    CSR_INPUTBINtoFINISHINGFOLD,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoFINISHINGFOLD,
    CSR_COVERBINtoPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_STAPLEtoPAPERTYPE,
    CSR_STAPLEtoPAPERTYPEAPS,
    // Rules: output bins, mixed positions, folding, Z-folding, punching and the ROM.
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_ZFOLDtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_ZFOLDtoPUNCH,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION,
    CSR_PUNCHPOSITIONtoPAPERTYPEAPS,
    CSR_PUNCHPOSITIONtoPAPERTYPE,
    CSR_ROMVERSIONtoFOLDINGMULTI,
    // Rules: OHP interleaf sheets.
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    // Rules: covers, forms, tray positions, punching by size, the ROM and output by paper type.
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_ROMVERSIONtoPRINTMODE,
    CSR_PAPERTYPEtoFOLDING,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    // Device-option converters.
    MakeClass<language::DEVAC_ROMVERSION>,
    MakeClass<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_FoldedPaperTray>,
    MakeClass<DEVAC_Finisher>,
    // Device-option rule.
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
};
static_assert(std::size(kMembers) == 20 + 64 + 5 + 1);

}  // namespace
}  // namespace grivolt::pl2

CQvDdmGrivoltPL2_a::CQvDdmGrivoltPL2_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltPL_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                        defaultMargin) {
  AddMembers(*this, grivolt::pl2::kMembers);
  CQvDdmGrivoltPL2_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltPL2_a::~CQvDdmGrivoltPL2_a() = default;

void CQvDdmGrivoltPL2_a::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

CQvDdmGrivoltPL2_aFAX::CQvDdmGrivoltPL2_aFAX(DWORD logFlags, const char* printerName, const char* driverName,
                                             LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                             LONG defaultMargin)
    : CQvDdmGrivoltPL2_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  AddMembers(*this, grivolt::pl2::kFaxMembers);
  CQvDdmGrivoltPL2_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltPL2_aVariant1::CQvDdmGrivoltPL2_aVariant1(DWORD logFlags, const char* printerName,
                                                       const char* driverName, LONG kind, LONG typeDetail,
                                                       LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltPL2_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  CQvDdmGrivoltPL2_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltPL2_aFAXVariant1::CQvDdmGrivoltPL2_aFAXVariant1(DWORD logFlags, const char* printerName,
                                                             const char* driverName, LONG kind, LONG typeDetail,
                                                             LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltPL2_aFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                            defaultMargin) {
  CQvDdmGrivoltPL2_a::CreateIgnoreIDTable();
}
