// CQvDdmSorquin and CQvDdmSorquinFAX: their registrations, members and the ignore-ID table; the rest is
// CQvDdmGrivoltPL2_a's.
#include "settingslib/models/sorquin/sorquin.h"

#include <array>
#include <optional>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/sorquin/sorquin_fax.h"
#include "settingslib/models/sorquin/sorquin_print.h"
#include "settingslib/models/sorquin/sorquin_rules.h"
#include "settingslib/rules/every_condition_choice_kit.h"
#include "settingslib/rules/model_kit.h"

namespace sorquin {

namespace {

// Printer name `n` (0 to 5) or its fax name.
template <class Class>
struct SorquinRegistration : RegisterModel<Class> {
  // The flag picks the name, kind, type detail and model id together, so a printer and the fax
  // with the same n differ in those four arguments and share the version limits and the 46. For
  // example, {3, true} registers SorquinFaxDriverName(3) with kKindFax, 148 and
  // SorquinFaxModelId(3), while {3, false} takes SorquinDriverName(3), kKindPrinter, 147 and
  // SorquinModelId(3).
  SorquinRegistration(int n, bool fax)
      : RegisterModel<Class>(fax ? catalogue::SorquinFaxDriverName(n) : catalogue::SorquinDriverName(n),
                             fax ? kKindFax : kKindPrinter, fax ? 148 : 147,
                             fax ? catalogue::SorquinFaxModelId(n) : catalogue::SorquinModelId(n),
                             catalogue::kSorquinMinVersion, 46, catalogue::kSorquinFamilyVersionEnd) {}
};
// Nothing below refers to these constants: constructing them during static initialisation does the
// work. Within this source file that happens in declaration order, so printers 0 to 2 come first,
// then faxes 0 to 2, printers 3 to 5 and faxes 3 to 5.
const SorquinRegistration<CQvDdmSorquin> kPrinter0{0, false};
const SorquinRegistration<CQvDdmSorquin> kPrinter1{1, false};
const SorquinRegistration<CQvDdmSorquin> kPrinter2{2, false};
const SorquinRegistration<CQvDdmSorquinFAX> kFax0{0, true};
const SorquinRegistration<CQvDdmSorquinFAX> kFax1{1, true};
const SorquinRegistration<CQvDdmSorquinFAX> kFax2{2, true};
const SorquinRegistration<CQvDdmSorquin> kPrinter3{3, false};
const SorquinRegistration<CQvDdmSorquin> kPrinter4{4, false};
const SorquinRegistration<CQvDdmSorquin> kPrinter5{5, false};
const SorquinRegistration<CQvDdmSorquinFAX> kFax3{3, true};
const SorquinRegistration<CQvDdmSorquinFAX> kFax4{4, true};
const SorquinRegistration<CQvDdmSorquinFAX> kFax5{5, true};

// In construction order; each replaces an inherited member of the same name but the duplex-switching,
// dashed-line, tab-print and screen converters, the rules on large sizes, user papers, tab paper, Z-folding,
// index tabs and 1200 dpi, the offset device converter and the users' job-owner rule.
constexpr MemberSpec kMembers[] = {
    // Print settings: colour, paper sizes and the custom size.
    AC_SPL_SetColorMode,
    MakeAskedPaperSize<AC_PaperSize>,
    MakeAskedPaperSize<AC_OutPaperSize>,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    // Print settings: trays, output and paper types.
    AC_PaperSource,
    MakeClass<AC_OutBin>,
    MakeClass<AC_OutputSelection>,
    AC_PaperType,
    AC_PaperTypeForAPS,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_OHPInsertSheetBin,
    // Print settings: folding, the saddle stapler, print mode and resolution.
    MakeClass<AC_Folding>,
    MakeClass<AC_UseSaddleStapler>,
    MakeWordFirstChoiceAskingOnce<AC_PrintMode>,
    AC_Res,
    // Print settings: duplex switching, dashed lines, tab paper and screen.
    AC_SwitchDuplexInJob,
    AC_DashedLineCycle,
    AC_TabPrint,
    AC_Screen,
    // Print settings this class refuses.
    AC_VagueAuto,
    AC_AdjustQuality,
    AC_Qualitytype,
    AC_IntentType,
    AC_ImageAutoAdjust,
    AC_AdjustObjectChroma,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImageFile,
    AC_TextSmoothing,
    AC_LineSmoothing,
    AC_GrayH,
    AC_TextGrayGuarantee,
    AC_GraphGrayGuarantee,
    AC_TextTrapping,
    AC_Trapping,
    AC_MTFCorrection,
    AC_NIERange,
    AC_AdjustColorBalance,
    // Rules: paper sizes, sources, duplex and staple positions.
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OHPPRINTtoPAPERSIZE,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    // Rules: saddle stitching, paper types and the trays of saddle-stitched sets.
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    CSR_INPUTBINtoFINISHINGFOLD,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoFINISHINGFOLD,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    // Rules: printing on tab paper.
    CSR_TABPRINTtoINPUTBIN,
    CSR_TABPRINTtoSHINTENBOX,
    CSR_TABPRINTtoPAPERTYPE,
    CSR_TABPRINTtoCOLLATE,
    CSR_TABPRINTtoNUP,
    CSR_TABPRINTtoDUPLEX,
    CSR_TABPRINTtoPAGECOMPOSE,
    CSR_TABPRINTtoCOVER,
    CSR_TABPRINTtoOHPINSERTSHEET,
    CSR_TABPRINTtoSTAPLE,
    CSR_TABPRINTtoPUNCH,
    CSR_TABPRINTtoFOLDING,
    CSR_TABPRINTtoOUTBIN,
    CSR_TABPRINTtoPAPERSIZE,
    CSR_TABPRINTtoMSIORIENT,
    // Rules: output bins, staples and covers by paper type.
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_STAPLEtoPAPERTYPE,
    CSR_STAPLEtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    // Rules: output bins and trays of staples, folding and Z-folding.
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_FOLDINGtoINPUTBIN,
    CSR_DIRECTION_OF_ZFOLDINGtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_DIRECTION_OF_ZFOLDINGtoMARGINSIDE,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    CSR_FOLDINGtoCOVER,
    CSR_PAPERTYPEtoFOLDING,
    CSR_PAGECOMPOSEtoFOLDING,
    // Rules: punching by paper type, OHP interleaf sheets, index tabs and 1200 dpi.
    CSR_PUNCHPOSITIONtoPAPERTYPEAPS,
    CSR_PUNCHPOSITIONtoPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_TABPRINTtoSADDLESTAPLER_FRONT,
    CSR_TABPRINTtoSADDLESTAPLER_BACK,
    CSR_TABPRINTtoSADDLESTAPLER_INSERTSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_RESOLUTIONtoPAPERSIZE,
    // Rules: tray positions, folding by output size, and the rules switched off.
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_OUTPAPERtoFOLDING,
    CSR_ROMVERSIONtoFOLDINGMULTI,
    CSR_ROMVERSIONtoPRINTMODE,
    CSR_COLORMODEtoICMMODE,
    CSR_POLISH,
    CSR_OUTPAPERtoOUTPUTSELECTION,
    // Device-option converters.
    DEVAC_ROMVERSION,
    MakeClass<DEVAC_HddToOffset>,
    MakeClass<DEVAC_OptionHCFSelect>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    DEVAC_POLISH,
    // Device-option rules.
    DEVCSR_JobOwnerName,
    DEVCSR_JobOwnerNameUser,
};
// 46 print settings, 70 rules, 5 device-option converters and 2 device-option rules, 123 in all.
// Adding or dropping a row stops the build until the matching term here is changed too.
static_assert(std::size(kMembers) == 46 + 70 + 5 + 2);

// The fax class's members, in construction order; each replaces the member of the same name.
constexpr MemberSpec kFaxMembers[] = {
    // Colour balance, refused again, and the resolutions.
    AC_AdjustColorBalance,
    fax::AC_Res,
    // Fax destinations.
    MakeFaxDestination<fax::AC_FaxToNAISEN>,
    MakeFaxDestination<fax::AC_FaxToGAISEN>,
    MakeFaxDestination<fax::AC_FaxToNumber>,
    // Rules.
    fax::CSR_PAPERSIZEtoPAPETYPE,
};
static_assert(std::size(kFaxMembers) == 6);

// The value list with which AC_Folding asks whether item 4097 is 5.
constexpr LONG kFive[] = {5};

}  // namespace

// Turns the tray word of keyword 1001 into one bin number for item 266. Another keyword, a null
// value, a failed gather, an unknown word or a tray whose option does not match goes to
// CAttrConverter::Convert with the arguments unchanged. Without a set nothing is gathered or
// assigned, and an accepted word returns 1.
int AC_OutBin::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266};
  if (keywordId != 1001 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  // The final assignment works on local, so the target is gathered into it first; when that fails
  // the base decides, before any word is compared.
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto is = [&](const char* word) { return lstrcmpiA(value, word) == 0; };
  // An unknown word leaves here, before item 807 is read. lstrcmpiA ignores case, so "maintray"
  // counts as MainTray.
  const bool known = is("MainTray") || is("Finisher") || is("BookletTray") || is("FoldedPaperTray");
  if (!known) return CAttrConverter::Convert(keywordId, value, set);
  // The finisher kind, read once.
  const LONG finisher = GetAttrInt(set, 807);
  // Kinds 3 and 4 both accept Finisher and BookletTray; the main tray and the folded paper tray
  // below tell the two apart.
  const bool fitted = finisher == 3 || finisher == 4;
  // X is only the starting value: each branch that reaches the assignment has put a number here,
  // and the last one returns.
  Arg bin = X;
  // MainTray is accepted with any finisher value, as bin 23 with kind 3 and bin 1 otherwise. The
  // other words depend on the kind: with finisher 3, Finisher gives 12, but FoldedPaperTray goes
  // to the base because it needs kind 4. Items 794 and 793 are read only once the word and the
  // finisher have matched.
  if (is("MainTray"))
    bin = finisher == 3 ? 23 : 1;
  else if (is("Finisher") && fitted)
    bin = 12;
  else if (is("BookletTray") && fitted && AttrValueIn(set, 794, kOne))
    bin = 21;
  else if (is("FoldedPaperTray") && finisher == 4 && AttrValueIn(set, 793, kOne))
    bin = 20;
  else
    return CAttrConverter::Convert(keywordId, value, set);
  const Arg values[] = {bin};
  return set ? AssignAttributeValues(&local, values) : 1;
}

// Sets two items from keyword 1168: 444 tells whether the stacker was asked for (1 or 0), and 266
// receives a bin number from the same range AC_OutBin uses. For NotSpecified the bin is worked out
// from the finisher, fold and staple items already in the set. Refusals go to the base as in
// AC_OutBin.
int AC_OutputSelection::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  // The order matters: the pairs below are matched to it by position, so {1, 12} means 444 = 1 and
  // 266 = 12.
  static constexpr DWORD kTargets[] = {444, 266};
  if (keywordId != 1168 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (set && !GatherTargets(set, kTargets, local)) return CAttrConverter::Convert(keywordId, value, set);
  const bool stacker = lstrcmpiA(value, "HighCapacityStacker") == 0;
  if (!stacker && lstrcmpiA(value, "NotSpecified") != 0) return CAttrConverter::Convert(keywordId, value, set);
  // Each item read once, when first needed.
  std::array<std::optional<LONG>, 6> seen;
  // item(k) takes a position in this list, not an item id: 0 is 807, 1 is 794, 2 is 4097, 3 is
  // 320, 4 is 793 and 5 is 331. Moving an entry changes the meaning of the calls below, and a new
  // one needs a larger seen array.
  constexpr DWORD kItems[] = {807, 794, 4097, 320, 793, 331};
  auto item = [&](size_t k) {
    if (!seen[k]) seen[k] = GetAttrInt(set, kItems[k]);
    return *seen[k];
  };
  const LONG finisher = item(0);
  std::array<Arg, 2> values{};
  if (stacker) {
    // The stacker word needs finisher 3 or 4; with any other kind the base handles the word, and
    // the remaining items are not read.
    if (finisher != 3 && finisher != 4) return CAttrConverter::Convert(keywordId, value, set);
    values = {1, 12};
  } else if (finisher == 3 || finisher == 4) {
    auto fold = [&] { return item(2); };
    // The first match wins: the booklet tray (21), then the folded paper tray (20, finisher 4
    // only), then the plain bins. With finisher 3, 794 = 1 and 320 = 11 the result is {0, 21}.
    // With finisher 4, no matching fold and 320 = 0, the bin is 1 when 331 is also 0, else 12.
    // Finisher 3 ignores 331 and gives 23 or 12 by 320 alone.
    if (item(1) == 1 && (fold() == 4 || fold() == 5 || item(3) == 11))
      values = {0, 21};
    else if (finisher == 4 && item(4) == 1 && (fold() == 2 || fold() == 3))
      values = {0, 20};
    else if (finisher == 3)
      values = {0, item(3) == 0 ? 23 : 12};
    else
      values = {0, item(3) == 0 && item(5) == 0 ? 1 : 12};
  } else {
    // With neither finisher kind present the bin is 1, whatever the fold and staple items hold.
    values = {0, 1};
  }
  return set ? AssignAttributeValues(&local, values) : 1;
}

// Maps a folding word of keyword 1172 to five values, matched by position to kFoldingT. The folio
// words depend on item 794 and the Z and three-part folds on item 793. If the option does not
// match, the word equals none of the later ones either, so it drops through to the base.
int AC_Folding::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1172 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (set && !GatherTargets(set, kFoldingT, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto is = [&](const char* word) { return lstrcmpiA(value, word) == 0; };
  // Each option and setting is asked once its word compared equal.
  auto booklet = [&] { return AttrValueIn(set, 794, kOne); };
  auto folded = [&] { return AttrValueIn(set, 793, kOne); };
  std::array<Arg, 5> values{};
  if (is("FoldingNone")) {
    // Switching folding off also zeroes the third and fourth values, but only when item 4097 is 5
    // at this moment; otherwise both are passed as X. The test reads set, while the assignment
    // goes through local.
    const Arg staple = AttrValueIn(set, 4097, kFive) ? Arg(0) : X;
    values = {0, 0, staple, staple, 0};
  } else if (is("FoldingFolio") && booklet()) {
    values = {4, 0, X, X, 0};
  } else if (is("FoldingFolioMulti") && booklet()) {
    // The second value becomes 1 only when item 320 matches kZero; otherwise X is passed, not the
    // 0 that the other folding words give.
    values = {5, AttrValueIn(set, 320, kZero) ? Arg(1) : X, X, X, 0};
  } else if (is("FoldingZ") && folded()) {
    // The one word whose last value is 1; the others put 0 there, so choosing another fold after a
    // Z-fold resets it.
    values = {1, 0, X, X, 1};
  } else if (is("Folding3Outside") && folded()) {
    values = {2, 0, X, X, 0};
  } else if (is("Folding3Inside") && folded()) {
    values = {3, 0, X, X, 0};
  } else {
    return CAttrConverter::Convert(keywordId, value, set);
  }
  return set ? AssignAttributeValues(&local, values) : 1;
}

// Maps No, Yes and Fold of keyword 1165 to four values, matched by position to kUseSaddleStaplerT.
// Yes and Fold both need item 794 and differ in the first three values: {2, 11, 2056, 5} against
// {1, 0, 0, 5}.
int AC_UseSaddleStapler::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != 1165 || !value) return CAttrConverter::Convert(keywordId, value, set);
  CAttrSet local(false);
  if (set && !GatherTargets(set, kUseSaddleStaplerT, local)) return CAttrConverter::Convert(keywordId, value, set);
  auto is = [&](const char* word) { return lstrcmpiA(value, word) == 0; };
  std::array<Arg, 4> values{};
  if (is("No")) {
    // When item 4112 matches kZero, only the first value is given as a number and the other three
    // are X. Otherwise No writes 0 to all four.
    if (AttrValueIn(set, 4112, kZero))
      values = {0, X, X, X};
    else
      values = {0, 0, 0, 0};
  } else if (is("Yes") && AttrValueIn(set, 794, kOne)) {
    values = {2, 11, 2056, 5};
  } else if (is("Fold") && AttrValueIn(set, 794, kOne)) {
    values = {1, 0, 0, 5};
  } else {
    return CAttrConverter::Convert(keywordId, value, set);
  }
  return set ? AssignAttributeValues(&local, values) : 1;
}

}  // namespace sorquin

// The base constructor has already added its members when AddMembers runs, which is what lets the
// rows of kMembers replace inherited members by name. The ignore table is set last, over whatever
// the base left in it.
CQvDdmSorquin::CQvDdmSorquin(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGrivoltPL2_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                         defaultMargin) {
  AddMembers(*this, sorquin::kMembers);
  // A virtual call made in a constructor does not reach a further derived class; the qualified
  // name makes that plain.
  CQvDdmSorquin::CreateIgnoreIDTable();
}

CQvDdmSorquin::~CQvDdmSorquin() = default;

// The whole table is assigned, not appended to, so repeated calls leave the same two entries. This
// matters for the fax class, whose construction runs this twice.
void CQvDdmSorquin::CreateIgnoreIDTable() {
  // Sleep(0) offers the rest of the time slice to other ready threads; the table does not depend
  // on it.
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

// The printer part is built first with all of kMembers; the six fax rows then replace their
// namesakes, so reversing the order would lose the fax versions. The class has no ignore table of
// its own and uses the printer's.
CQvDdmSorquinFAX::CQvDdmSorquinFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmSorquin(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, sorquin::kFaxMembers);
  CQvDdmSorquin::CreateIgnoreIDTable();
}
