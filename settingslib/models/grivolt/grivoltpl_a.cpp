// CQvDdmGrivoltPL_a: its members and the ignore-ID table; the rest is CQvDdmGrivolt_a's.
#include "settingslib/models/grivolt/grivoltpl_a.h"

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivoltpl_a_print.h"
#include "settingslib/models/grivolt/grivoltpl_a_rules.h"
#include "settingslib/rules/finishing_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"

namespace grivolt::language {
namespace {

// In construction order; all but AC_TrueTypeBitmap replace an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_PosterDivision,
    AC_PaperSource,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_OHPInsertSheetBin,
    MakeWordFirstChoiceAskingOnce<AC_PrintModeAtTheWord>,
    AC_TrueTypeBitmap,
    MakeWordFirstChoice<AC_UseSaddleStaplerAtTheWord>,
    MakeWordFirstChoiceAskingOnce<AC_FoldingAtTheWord>,
    MakeClass<AC_Staple>,
    MakeWordFirstChoiceAskingOnce<AC_OutputSelectionAtTheWord>,
    AC_PaperTypeForAPS,
    // Rules: paper source and OHP tray by paper size.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OHPPRINTtoPAPERSIZE,
    // Rules: staple positions, output bins, folding, duplex and booklets.
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_OUTPAPERtoOUTPUTSELECTION,
    CSR_OUTPAPERtoFOLDING,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    // Rules: input and cover trays, saddle stitching and paper types.
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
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
    // Rules: output bins, mixed positions, folding, punching and the ROM version.
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION,
    CSR_PUNCHPOSITIONtoPAPERTYPEAPS,
    CSR_PUNCHPOSITIONtoPAPERTYPE,
    CSR_ROMVERSIONtoFOLDINGMULTI,
    // Rules: OHP interleaf sheets, covers, forms and tray-dependent positions.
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
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_ROMVERSIONtoPRINTMODE,
    // Device-option converters.
    MakeClass<DEVAC_ROMVERSION>,
    MakeClass<DEVAC_OptionHCFSelect>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_Finisher>,
    // Device-option rule.
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
};
// Fourteen print settings, 55 rules, four device converters and one device rule make 74 members.
// Adding or dropping an entry stops the build until the matching term is changed too.
static_assert(std::size(kMembers) == 14 + 55 + 4 + 1);

}  // namespace

// Handles the staple word in code instead of a row table, so that each word reads just the device
// and sheet items it depends on. A word that no branch accepts goes on to the base converter, as
// does a keyword other than 1006 or a null value.
int AC_Staple::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  using value_tests::Is;
  CAttrSet local(false);
  // The order matters: the null test protects the word comparisons below, and the targets are
  // gathered before any branch can write. With a null set, gathering is skipped and the call
  // merely answers whether the word is accepted.
  if (keywordId != 1006 || !value || (set && !GatherTargets(set, kStapleT, local)))
    return CAttrConverter::Convert(keywordId, value, set);
  // Values follow the order of kStapleT: staple, code, mixed sizes, orientation, folding, stapler
  // use. X leaves its item as it stands. Without a set nothing is written and the result is 1.
  const auto write = [&](std::initializer_list<Arg> values) {
    return set ? AssignAttributeValues(&local, std::span<const Arg>(values.begin(), values.size())) : 1;
  };
  const auto is = [value](const char* word) { return lstrcmpiA(value, word) == 0; };
  // The current staple is read before it is overwritten. Leaving saddle stitching (11) also zeroes
  // folding and stapler use, which that choice had set; from any other staple, a fold chosen
  // separately survives.
  if (is("None")) return Is(set, 320, 11) ? write({0, 0, 0, X, 0, 0}) : write({0, 0, 0, X, X, X});
  const bool mixed = is("MixSize") || is("MixSize2");
  // This first lookup just tells whether the word is a position, without reading the sheet.
  // Finisher kind 0 turns position and mixed words away, and they end at the base converter.
  if ((mixed || finishing::ChoosePosition(value, finishing::kStaplePositions, false, false).matched) &&
      !Is(set, 807, 0)) {
    // Mixed sizes are the one case that sets item 342 to 1; the other branches put it back to 0.
    if (mixed) return is("MixSize") ? write({9, 1542, 1, X, X, X}) : write({10, 1799, 1, X, X, X});
    // The second lookup takes the set because the code for one position can depend on how the page
    // lies.
    const finishing::PositionChoice c = finishing::ChoosePositionAsItNeeds(value, finishing::kStaplePositions, set);
    return write({c.number, c.code, 0, c.orientation, X, X});
  }
  // Folding 5 and stapler use 2 match what "Yes" writes in the saddle stapler's own rows, so both
  // routes leave the same state; keep them in step.
  if (is("SaddleStich") && Is(set, 794, 1)) return write({11, 2056, 0, X, 5, 2});
  return CAttrConverter::Convert(keywordId, value, set);
}

}  // namespace grivolt::language

CQvDdmGrivoltPL_a::CQvDdmGrivoltPL_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivolt_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has already run, so the inherited members are there to be replaced by
  // name.
  AddMembers(*this, grivolt::language::kMembers);
  // A virtual call made during base construction cannot reach this override, so the table is built
  // here, with the class named explicitly.
  CQvDdmGrivoltPL_a::CreateIgnoreIDTable();
}

CQvDdmGrivoltPL_a::~CQvDdmGrivoltPL_a() = default;

void CQvDdmGrivoltPL_a::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assignment replaces the whole table, so inherited entries are not kept and a repeated call
  // gives the same result.
  ignoreTable_ = {19, -1};
}
