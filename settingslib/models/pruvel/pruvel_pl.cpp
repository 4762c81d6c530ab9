// CQvDdmPruvelPL, the second Pruvel generation: job offset, sequence numbering, the screen choice, tab paper,
// the copy limit by the ROM version; only its differences from CQvDdmPruvel.
#include <string_view>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/pruvel_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/kelvaro/kelvaro_records.h"
#include "settingslib/models/pruvel/pruvel.h"
#include "settingslib/models/pruvel/pruvel_print.h"
#include "settingslib/models/pruvel/pruvel_records.h"
#include "settingslib/models/pruvel/pruvel_rules.h"
#include "settingslib/rules/model_kit.h"

namespace pruvel {
namespace pl {
namespace {

// Adds a later driver generation to the Pruvel printer almost entirely as constant tables:
// converters map setting words to attribute values, rules judge combinations of attributes, and
// record fields tie attributes to places in the status and device records. The constructor lets
// the base class build its members first and then adds kMembers, where an equal name replaces the
// inherited member. GetStatus and GetDeviceInfo hand the base class's method and this class's
// field table to a shared body, while SetDeviceInfo works from one complete list. Attribute 1029,
// the ROM version, picks the copy limit and switches a staple rule.
inline constexpr SupportedWindow kWindow{catalogue::kPruvelMinVersion, catalogue::kPruvelFamilyVersionEnd};
// Nothing refers to this object by name; constructing it at program start is what registers the
// class. CQvDdmPruvelPL2 registers the same driver name and the same 1196 with another minimum
// version, so the version is what separates the two generations.
const RegisterModel<CQvDdmPruvelPL> kProduct1{catalogue::PruvelDriverName(1), kKindPrinter, 159, 1196,
                                              catalogue::kPruvelPLMinVersion, 46, kWindow};
const RegisterModel<CQvDdmPruvelPL> kProduct2{catalogue::PruvelDriverName(2), kKindPrinter, 159, 1197,
                                              catalogue::kPruvelPLMinVersion, 46, kWindow};

inline constexpr const char* kOwner = "CQvDdmPruvelPL";

// ---- converters

// Copies up to 999 with ROM version 1 (1029), up to 9999 with ROM version 2; none without the ROM version.
inline constexpr DWORD kCopiesT[] = {12};
inline constexpr ConvGate kRomVersion1[] = {{1029, kOne}};
inline constexpr ConvGate kRomVersion2[] = {{1029, kTwo}};
// A count of 1500 is outside this range but inside that of kCopiesRom2, so the same setting can be
// in range on one ROM version and out of range on the other.
inline constexpr ConverterSpec kCopiesRom1{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 999, kRomVersion1};
inline constexpr ConverterSpec kCopiesRom2{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 9999, kRomVersion2};
// The two gates exclude each other, as 1029 cannot be 1 and 2 at once, so their order does not
// matter here.
inline constexpr ConverterChoice kCopiesChoices[] = {{&kCopiesRom1}, {&kCopiesRom2}};
inline constexpr ChoiceSpec AC_Copies = TargetsBeforeTheChoice({"AC_Copies", kCopiesChoices});

inline constexpr DWORD kOffsetUnitT[] = {4121};
// Rows are flat: a word, then one value for each target attribute. With the single target 4121 a
// row is two entries long, and one entry too many or too few shifts every row after it.
inline constexpr Arg kOffsetUnitRows[] = {
    "No",    0,
    "Pages", 1,
    "Units", 2,
};
inline constexpr ConverterSpec AC_SpecifyOffsetUnit{"AC_SpecifyOffsetUnit", 1402, kOffsetUnitT, kOffsetUnitRows};
inline constexpr DWORD kSpecifyPagesT[] = {4124};
// 65000 is past the largest signed 16-bit value (32767), unlike the 9999 for units below, so this
// attribute must not pass through a SHORT on its way to a record.
inline constexpr ConverterSpec AC_SpecifyPages{"AC_SpecifyPages", 1403, kSpecifyPagesT, ConvKind::Number, 2, 65000};
inline constexpr DWORD kSpecifyUnitsT[] = {4122};
inline constexpr ConverterSpec AC_SpecifyUnits{"AC_SpecifyUnits", 1404, kSpecifyUnitsT, ConvKind::Number, 2, 9999};

// Tab paper (4120) in place of the tab print switch.
inline constexpr DWORD kTabPaperT[] = {4120};
// 0 is off and 1 to 3 each name a paper, so the tab rules below need only test their first input
// for 0 to know whether tab paper is in use.
inline constexpr Arg kTabPaperRows[] = {
    "No",     0,
    "Letter", 1,
    "A4",     2,
    "Custom", 3,
};
inline constexpr ConverterSpec AC_TabPrint{"AC_TabPrint", 1389, kTabPaperT, kTabPaperRows};

inline constexpr DWORD kNumberInSequenceT[] = {4119};
inline constexpr ConverterSpec AC_NumberInSequence{"AC_NumberInSequence", 1405, kNumberInSequenceT, ConvKind::Number,
                                                   1, 254};
inline constexpr DWORD kSpecifyScreenT[] = {4123};
inline constexpr Arg kSpecifyScreenRows[] = {
    "Normal", 0,
    "Rop",    1,
    "Auto",   2,
};
inline constexpr ConverterSpec AC_SpecifyScreen{"AC_SpecifyScreen", 1406, kSpecifyScreenT, kSpecifyScreenRows};

// ---- paper rules built again

// "8X10" also from "Tray3" and "Tray4", "TokuA4" also from the two-tray feeder, "TokuA3" no more from it.
constexpr std::array<LONG, 9> SourceAnswers(LONG size) {
  // The nine answers stand in tray-column order, counted from 0: places 3 and 4 are "Tray3" and
  // "Tray4", places 5 and 6 the two-tray feeder. Size 259 therefore has A at 3 and 4, and size 315
  // has A at 5 and 6 as well.
  if (size == 259) return {A, P, P, A, A, P, P, A, A};
  if (size == 315) return {A, P, P, A, A, A, A, A, A};
  if (size == 314) return {A, P, P, A, A, P, P, A, A};
  // The qualifier is needed: a plain SourceAnswers would find this function again and recurse
  // without end. Every size not listed above keeps the first generation's answers.
  return pruvel::SourceAnswers(size);
}
inline constexpr auto kSourceRows = SourceRowsWithCustom<SourceAnswers, 9>(kCustomSourceRows);
// Built from the same SourceAnswers as kSourceRows, so the paper-source rule and the OHP rule
// agree on which tray takes which size. A change to one size above reaches both.
inline constexpr auto kOhpRows = EffectiveSizeRows<kOhpSizes, 0, 9>(kSameAsPaperFirst, {}, SourceAnswers);
// Copies the base rule whole and swaps just the owner and the rows, so the inputs, columns and
// default answer stay the base's. New rows must therefore fit the base's columns. The rule keeps a
// span, so the array behind it has to live as long as the rule does.
constexpr RuleSpec WithRows(const RuleSpec& base, std::span<const Arg> rows) {
  RuleSpec spec = common::OwnedBy(base, kOwner);
  spec.rows = rows;
  return spec;
}
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE = WithRows(pruvel::CSR_PAPERSOURCEtoPAPERSIZE, kSourceRows);
inline constexpr RuleSpec CSR_OHPPRINTtoPAPERSIZE = WithRows(pruvel::CSR_OHPPRINTtoPAPERSIZE, kOhpRows);
// Just the owner changes here. This generation's own staple range sits in kStapleWindow, which the
// override LO_CSR_PAPERSIZEtoSTAPLEPOSITION at the end passes on.
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION = common::OwnedBy(pruvel::CSR_PAPERSIZEtoSTAPLEPOSITION, kOwner);

// ---- tab paper (4120): off, or any of the three papers

inline constexpr RuleInput kTabSourceIn[] = {{4120}, {265}};
// The row for 0 has to stay first, because the rows below it match any tab value. With 4120 = 0
// and source 3 the first row answers A; with 4120 = 2 and source 3 the third row answers P.
inline constexpr Arg kTabSourceRows[] = {
    0, X,   A,
    X, 1,   P,
    X, 3,   P,
    X, 273, P,
    X, 268, P,
};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoINPUTBIN{"CSR_TABMARGINSHIFTtoINPUTBIN", kOwner, kTabSourceIn, {},
                                                       kTabSourceRows};
inline constexpr RuleInput kTabMailboxIn[] = {{4120}, {334}};
inline constexpr Arg kTabMailboxRows[] = {
    0, 3, A,
    X, 3, P,
};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoSHINTENBOX{"CSR_TABMARGINSHIFTtoSHINTENBOX", kOwner, kTabMailboxIn, {},
                                                         kTabMailboxRows};
inline constexpr RuleInput kTabTypeIn[] = {{4120}, {265}, {388}, {4102}};
// One of the two paper types, 388 or 4102, is enough. With tab paper on, 388 = 54 answers A
// whatever 4102 holds; with neither of them 54 or 55 no row matches, and the P at the end of the
// rule decides.
inline constexpr Arg kTabTypeRows[] = {
    0, X, X,  X,  A,
    X, X, 54, X,  A,
    X, X, 55, X,  A,
    X, X, X,  54, A,
    X, X, X,  55, A,
};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoPAPERTYPE{"CSR_TABMARGINSHIFTtoPAPERTYPE", kOwner, kTabTypeIn, {},
                                                        kTabTypeRows, P};
inline constexpr RuleInput kTabCollateIn[] = {{4120}, {18}};
inline constexpr Arg kTabCollateRows[] = {
    1, 0, P,
    2, 0, P,
    3, 0, P,
};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoCOLLATE{"CSR_TABMARGINSHIFTtoCOLLATE", kOwner, kTabCollateIn, {},
                                                      kTabCollateRows};
// Off, or the one value that the tab paper allows (an allow-list on two inputs).
inline constexpr Arg kTabOffOrOneRows[] = {
    0, X, A,
    X, 1, A,
};
// Shared by the composition, OHP sheet, staple and folding rules, whose second input must be 0
// once tab paper is on. It works only together with the default P: on, with a staple value of 1,
// matches no row.
inline constexpr Arg kTabOffOrNoneRows[] = {
    0, X, A,
    X, 0, A,
};
inline constexpr RuleInput kTabNupIn[] = {{4120}, {295}};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoNUP{"CSR_TABMARGINSHIFTtoNUP", kOwner, kTabNupIn, {}, kTabOffOrOneRows,
                                                  P};
inline constexpr RuleInput kTabDuplexIn[] = {{4120}, {16}};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoDUPLEX{"CSR_TABMARGINSHIFTtoDUPLEX", kOwner, kTabDuplexIn, {},
                                                     kTabOffOrOneRows, P};
inline constexpr RuleInput kTabComposeIn[] = {{4120}, {321}};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoPAGECOMPOSE{"CSR_TABMARGINSHIFTtoPAGECOMPOSE", kOwner, kTabComposeIn,
                                                          {}, kTabOffOrNoneRows, P};
inline constexpr RuleInput kTabCoverIn[] = {{4120}, {404}, {405}, {406}};
// The three zeros must stand in one row. Split into three rows, a single unused sheet would be
// enough to pass: 404 = 0 with 405 = 1 answers P now but would answer A then.
inline constexpr Arg kTabCoverRows[] = {
    0, X, X, X, A,
    X, 0, 0, 0, A,
};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoCOVER{"CSR_TABMARGINSHIFTtoCOVER", kOwner, kTabCoverIn, {},
                                                    kTabCoverRows, P};
inline constexpr RuleInput kTabOhpIn[] = {{4120}, {481}};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoOHPINSERTSHEET{"CSR_TABMARGINSHIFTtoOHPINSERTSHEET", kOwner, kTabOhpIn,
                                                             {}, kTabOffOrNoneRows, P};
inline constexpr RuleInput kTabStapleIn[] = {{4120}, {320}};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoSTAPLE{"CSR_TABMARGINSHIFTtoSTAPLE", kOwner, kTabStapleIn, {},
                                                     kTabOffOrNoneRows, P};
inline constexpr RuleInput kTabPunchIn[] = {{4120}, {341}};
// Unlike its neighbours this is a refusal list, with no P as default: just punch value 5 is turned
// down with tab paper on.
inline constexpr Arg kTabPunchRows[] = {
    0, X, A,
    X, 5, P,
};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoPUNCH{"CSR_TABMARGINSHIFTtoPUNCH", kOwner, kTabPunchIn, {},
                                                    kTabPunchRows};
inline constexpr RuleInput kTabFoldingIn[] = {{4120}, {4097}};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoFOLDING{"CSR_TABMARGINSHIFTtoFOLDING", kOwner, kTabFoldingIn, {},
                                                      kTabOffOrNoneRows, P};
inline constexpr RuleInput kTabSizeIn[] = {{4120}, {8}, {262}};
// 262 holds either its own size or kSameAsPaperSize, in which case the paper size in 8 counts.
// With tab paper on, 8 = 9 (A4) and 262 the same as the paper, the third row answers A; with 8 = 9
// and 262 = 8 (A3), no row matches and the answer is P.
inline constexpr Arg kTabSizeRows[] = {
    0, X, kSameAsPaperSize, A,
    0, X, X,                A,
    X, 9, kSameAsPaperSize, A,
    X, 1, kSameAsPaperSize, A,
    X, X, 9,                A,
    X, X, 1,                A,
};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoPAPERSIZE{"CSR_TABMARGINSHIFTtoPAPERSIZE", kOwner, kTabSizeIn, {},
                                                        kTabSizeRows, P};
inline constexpr RuleInput kTabMsiIn[] = {{4120}, {265}, {438}};
inline constexpr Arg kTabMsiRows[] = {
    1, 4, 2, P,
    2, 4, 2, P,
    3, 4, 2, P,
};
inline constexpr RuleSpec CSR_TABMARGINSHIFTtoMSIORIENT{"CSR_TABMARGINSHIFTtoMSIORIENT", kOwner, kTabMsiIn, {},
                                                        kTabMsiRows};

// With no inputs, columns or rows this entry has nothing to test. It still matters in kMembers,
// where it takes the place of an inherited rule of the same name; without it such a rule would act
// again.
inline constexpr RuleSpec CSR_FOLDING_MIXPOSITIONtoINPUTBIN{"CSR_FOLDING_MIXPOSITIONtoINPUTBIN", kOwner, {}, {}, {}};

// ---- collation and offset

// Uncollated output uses no saddle unit, and with ROM version 1 takes no staple.
inline constexpr RuleInput kFoldCollateIn[] = {{18}, {4112}};
inline constexpr Arg kSaddleUseCols[] = {0, 1, 2};
// When a rule has columns, its last input is looked up among them and the row holds one answer for
// each. Here 18 = 0 with 4112 = 1 finds the second column and answers P, while 18 = 1 matches no
// row.
inline constexpr Arg kFoldCollateRows[] = {
    0, A, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoCOLLATE{"CSR_FOLDINGtoCOLLATE", kOwner, kFoldCollateIn, kSaddleUseCols,
                                               kFoldCollateRows};
inline constexpr RuleInput kStapleCollateIn[] = {{18}, {320}};
inline constexpr Arg kStapleCollateRows[] = {
    0, A, P, P, P, P, P, P, P, P, P, P, A,
};
// The first group supplies its rows while 1029 is 1. The second is the fallback and has no rows,
// so on ROM version 2 the rule's default A answers for every staple position.
inline constexpr RuleGroup kStapleCollateByRom[] = {{1029, 1, kStapleCollateRows}, {0, 0, {}}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE{"CSR_STAPLEPOSITIONtoCOLLATE", kOwner, kStapleCollateIn,
                                                      kelvaro::kStapleCols, {}, A, nullptr, kStapleCollateByRom};

// Offset by units not collated; offset by pages at one page per sheet, without composition, interleaving
// sheets, covers or page save.
inline constexpr RuleInput kOffsetCollateIn[] = {{18}, {4121}};
inline constexpr Arg kOffsetCollateRows[] = {
    1, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoCOLLATE{"CSR_OFFSETUNITTtoCOLLATE", kOwner, kOffsetCollateIn, {},
                                                   kOffsetCollateRows};
inline constexpr RuleInput kOffsetNupIn[] = {{4121}, {295}};
// Row order decides: one page per sheet is let through by the first row before the second turns
// down any other count. Swapped, offset by pages would be refused at one page per sheet too.
inline constexpr Arg kOffsetNupRows[] = {
    1, 1, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoNUP{"CSR_OFFSETUNITTtoNUP", kOwner, kOffsetNupIn, {}, kOffsetNupRows};
inline constexpr RuleInput kOffsetComposeIn[] = {{4121}, {321}};
inline constexpr Arg kOffsetComposeRows[] = {
    1, 1, P,
    1, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITTtoPAGECOMPOSE{"CSR_OFFSETUNITTtoPAGECOMPOSE", kOwner, kOffsetComposeIn, {},
                                                       kOffsetComposeRows};
inline constexpr RuleInput kOffsetOhpIn[] = {{4121}, {481}};
inline constexpr Arg kOffsetPagesWithRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET{"CSR_OFFSETUNITtoOHPINSERTSHEET", kOwner, kOffsetOhpIn, {},
                                                         kOffsetPagesWithRows};
inline constexpr RuleInput kOffsetCoverIn[] = {{4121}, {404}, {405}, {406}};
// One row for each sheet, so a single cover or insert sheet in use is enough for P. This is the
// reverse of the tab cover rule, which needs all three to be 0 in one row.
inline constexpr Arg kOffsetCoverRows[] = {
    1, 1, X, X, P,
    1, X, 1, X, P,
    1, X, X, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoCOVER{"CSR_OFFSETUNITtoCOVER", kOwner, kOffsetCoverIn, {},
                                                kOffsetCoverRows};
// The offset unit comes first although the rule's name starts with page save, because the shared
// rows kOffsetPagesWithRows expect the unit in the first place.
inline constexpr RuleInput kPageSaveOffsetIn[] = {{4121}, {1032}};
inline constexpr RuleSpec CSR_PAGESAVEtoOFFSETUNIT{"CSR_PAGESAVEtoOFFSETUNIT", kOwner, kPageSaveOffsetIn, {},
                                                   kOffsetPagesWithRows};

// ---- device options

// In construction order; a member of an inherited name replaces it.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeChoice<AC_Copies>,
    AC_SpecifyOffsetUnit,
    AC_SpecifyPages,
    AC_SpecifyUnits,
    AC_TabPrint,
    AC_NumberInSequence,
    AC_SpecifyScreen,
    // Constraint rules: paper, tab paper, collation and offset.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OHPPRINTtoPAPERSIZE,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_TABMARGINSHIFTtoINPUTBIN,
    CSR_TABMARGINSHIFTtoSHINTENBOX,
    CSR_TABMARGINSHIFTtoPAPERTYPE,
    CSR_TABMARGINSHIFTtoCOLLATE,
    CSR_TABMARGINSHIFTtoNUP,
    CSR_TABMARGINSHIFTtoDUPLEX,
    CSR_TABMARGINSHIFTtoPAGECOMPOSE,
    CSR_TABMARGINSHIFTtoCOVER,
    CSR_TABMARGINSHIFTtoOHPINSERTSHEET,
    CSR_TABMARGINSHIFTtoSTAPLE,
    CSR_TABMARGINSHIFTtoPUNCH,
    CSR_TABMARGINSHIFTtoFOLDING,
    CSR_TABMARGINSHIFTtoPAPERSIZE,
    CSR_TABMARGINSHIFTtoMSIORIENT,
    CSR_FOLDING_MIXPOSITIONtoINPUTBIN,
    CSR_FOLDINGtoCOLLATE,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_OFFSETUNITTtoCOLLATE,
    CSR_OFFSETUNITTtoNUP,
    CSR_OFFSETUNITTtoPAGECOMPOSE,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_OFFSETUNITtoCOVER,
    CSR_PAGESAVEtoOFFSETUNIT,
    // Device options.
    MakeClass<RomVersionLimits>,
};
// A converter or rule defined above has no effect until it is listed in kMembers. The count has to
// change together with the list, so an entry dropped by accident stops the build.
static_assert(std::size(kMembers) == 34);

// A user paper staples with a long edge up to 297.0 mm where its short edge is below 203.0 mm.
bool StapleAlso(LONG shortEdge, LONG longEdge) { return shortEdge >= 2030 || longEdge <= 2970; }
inline constexpr PaperWindow kStapleWindow{1820, 2970, 2030, 4320, StapleAlso};

// ---- records

inline constexpr ValueMapEntry kTabPaperStatus[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 4, 0}, {3, 0, 5, 0}};
// Each entry starts with the byte offset in the record and the attribute stored there. A value map
// translates on the way: tab paper "A4" is 2 in attribute 4120 and 4 in the record.
inline constexpr RecordField kStatusFields[] = {
    {1092, 4120, 0, kTabPaperStatus},
    {1136, 4121, 0, kelvaro::kThreeSteps},
    {1138, 4122},
    {1140, 4119},
    {1142, 4123, 0, kelvaro::kThreeSteps},
    {2876, 4124, 0, {}, 4},
};
// The colour and quality features of the common record that this generation does not have.
inline constexpr size_t kStatusCleared[] = {52,  92,  100, 104, 106, 108, 182, 184, 186, 188,
                                            190, 192, 194, 196, 198, 200, 206, 320, 908};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};
inline constexpr RecordField kRomVersionRead[] = {{332, 1029, 0, kelvaro::kRomVersionCodes}};
inline constexpr StatusSpec kDevice{kRomVersionRead};
// The ROM version after the paper-type allowance.
inline constexpr size_t kRomVersionAt = 24;
// Pins the split point by name. If an entry is added to or removed from the first generation's
// list before this place, the build fails instead of the ROM version silently moving to another
// position.
static_assert(std::string_view(pruvel::kDeviceWrites[kRomVersionAt - 1].name) == "sAllowPaperTypeLimit");
// The base's list is cut at entry 24 and joined again around the ROM version, so each base field
// is still handled once and in its old order.
inline constexpr DeviceSpec kDeviceUpdate[] = {
    {std::span(pruvel::kDeviceWrites).first(kRomVersionAt)},
    {kelvaro::kRomVersionWrite},
    {std::span(pruvel::kDeviceWrites).subspan(kRomVersionAt), kelvaro::kDeviceTexts, kelvaro::kPasswords}};

}  // namespace
}  // namespace pl
}  // namespace pruvel

using namespace pruvel::pl;

CQvDdmPruvelPL::CQvDdmPruvelPL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmPruvel(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Must follow the base constructor, since replacing an inherited member needs that member to be
  // there already.
  AddMembers(*this, kMembers);
  CQvDdmPruvelPL::CreateIgnoreIDTable();
}

CQvDdmPruvelPL::~CQvDdmPruvelPL() = default;

void CQvDdmPruvelPL::CreateIgnoreIDTable() {
  // Gives up the rest of the time slice to another thread that is ready to run; the table itself
  // does not depend on it.
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assigned as a whole, not appended, so when a derived constructor builds its own table later,
  // no entry from this call is left over.
  ignoreTable_ = {19, -1};
}

int CQvDdmPruvelPL::GetStatus(PrintStatus* status) {
  // The lambda names CQvDdmPruvel explicitly. An unqualified call would dispatch back to this
  // override and never end.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmPruvelPL::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmPruvel::GetStatus(s); }, kStatus);
}

int CQvDdmPruvelPL::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmPruvelPL::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmPruvel::GetDeviceInfo(d); }, kDevice);
}

int CQvDdmPruvelPL::SetDeviceInfo(DeviceInfo* info) {
  // There is no call to the base method here, unlike in the two getters: kDeviceUpdate already
  // holds the first generation's fields, and calling the base as well would apply them twice.
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmPruvelPL::SetDeviceInfo()", kDeviceUpdate);
}

int CQvDdmPruvelPL::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", nullptr, 0);
  // Takes over the rule object so that it is freed on leaving this function, before the trace
  // scope closes. A by-value parameter could otherwise live until the end of the caller's full
  // expression.
  const auto freedOnReturn = std::move(scratch);
  return pruvel::StapleBits(*this, set, kStapleWindow);
}
