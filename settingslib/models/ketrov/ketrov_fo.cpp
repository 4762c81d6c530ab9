// CQvDdmKetrovFO: the four-point staple positions in the staple rules, folding of thick paper whatever the
// finisher, and the staple mask with the four-point bit.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/ketrov_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/ketrov/ketrov.h"
#include "settingslib/models/ketrov/ketrov_finishing_rules.h"
#include "settingslib/models/ketrov/ketrov_records.h"

namespace ketrov::fo {
namespace {

// One row per model, the model ids in registration order.
constexpr DWORD kMin = catalogue::kKetrovFOMinVersion, kEnd = catalogue::kKetrovFamilyVersionEnd;
const RegisterModel<CQvDdmKetrovFO> kRegistrations[] = {
    {catalogue::KetrovFODriverName(0), kKindPrinter, 1021, 1395, kMin, 46, kEnd},
    {catalogue::KetrovFODriverName(1), kKindPrinter, 1021, 1396, kMin, 46, kEnd},
    {catalogue::KetrovFODriverName(2), kKindPrinter, 1021, 1397, kMin, 46, kEnd},
    {catalogue::KetrovFODriverName(3), kKindPrinter, 1021, 1398, kMin, 46, kEnd},
    {catalogue::KetrovFODriverName(4), kKindPrinter, 1021, 1399, kMin, 46, kEnd},
    {catalogue::KetrovFODriverName(5), kKindPrinter, 1021, 1400, kMin, 46, kEnd},
    {catalogue::KetrovFODriverName(6), kKindPrinter, 1021, 1401, kMin, 46, kEnd},
    {catalogue::KetrovFODriverName(7), kKindPrinter, 1021, 1402, kMin, 46, kEnd},
    {catalogue::KetrovFODriverName(8), kKindPrinter, 1021, 1403, kMin, 46, kEnd},
    {catalogue::KetrovFODriverName(9), kKindPrinter, 1021, 1404, kMin, 46, kEnd},
    {catalogue::KetrovFODriverName(10), kKindPrinter, 1021, 1405, kMin, 46, kEnd},
    {catalogue::KetrovFODriverName(11), kKindPrinter, 1021, 1406, kMin, 46, kEnd},
};
static_assert(std::size(kRegistrations) == catalogue::kKetrovModels);

constexpr const char* kOwnerFO = "CQvDdmKetrovFO";

// The four-point staple codes.
constexpr LONG kFourPoint[] = {2313, 2570, 2827, 3084};

// Staple positions: the base rows, then the two four-point codes the mask's four-point bit opens.
constexpr Arg kFourPointStapleRows[] = {
    2827, Flag(kBitQ),
    3084, Flag(kBitQ),
};
constexpr auto kStapleRows = words::Rows(kStaplePositionByFinisherRows, kFourPointStapleRows);
constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{"CSR_PAPERSIZEtoSTAPLEPOSITION", kOwnerFO, kStaplePositionIn, {},
                                                 kStapleRows, P, nullptr, {}, StapleMaskFlags, FlagCall::AtFirstFlagRow};

// Mixed-size printing excludes the four-point positions.
constexpr RuleInput kFourPointMixIn[] = {{kMixedSizePrint}, {kStaplePosition}};
constexpr Arg kFourPointMixRows[] = {
    1, 2827, P,
    1, 2313, P,
    1, 3084, P,
    1, 2570, P,
};
constexpr RuleSpec CSR_4STAPLEtoMIXSIZEPRINT{"CSR_4STAPLEtoMIXSIZEPRINT", kOwnerFO, kFourPointMixIn, {},
                                             kFourPointMixRows};

// Folding against the paper type: "Thick" and "SuperThick" fold as folio or saddle stitch with any finisher.
template <size_t Pre>
constexpr auto FoldRows(std::array<Arg, Pre> prefix) {
  constexpr LONG kThin[] = {12};
  constexpr LONG kPunched[] = {56};
  constexpr LONG kThick[] = {1};
  constexpr LONG kThickReverse[] = {7};
  constexpr LONG kSuperThick[] = {2};
  constexpr LONG kOthers[] = {8, 84, 85, 26, 24, 25, 29, 30, 9, 3};
  return words::Rows(
      words::Rows(words::Rows(RowsFor<Pre, 5>(prefix, kThin, kFoldNone), RowsFor<Pre, 5>(prefix, kPunched, kFoldTri)),
                  words::Rows(RowsFor<Pre, 5>(prefix, kThick, kFoldFolio),
                              RowsFor<Pre, 5>(prefix, kThickReverse, kFoldNone))),
      words::Rows(RowsFor<Pre, 5>(prefix, kSuperThick, kFoldFolio), RowsFor<Pre, 5>(prefix, kOthers, kFoldNone)));
}
constexpr auto kFoldTray = FoldRows<1>({kTray5});
constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwnerFO, kFoldTrayIn, kFoldTypeCols, kFoldTray};
constexpr auto kFoldAps =
    words::Rows(words::Rows(FoldRows<1>({kAuto}), RowsFor<1, 5>({kAuto}, kFolioTypesAps, kFoldFolio)),
                RowsFor<1, 5>({kAuto}, kNoFoldTypesAps, kFoldNone));
constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwnerFO, kFoldApsIn, kFoldTypeCols,
                                             kFoldAps};
constexpr auto kFoldCover = FoldRows<0>({});
constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwnerFO, kFoldCoverIn, kFoldTypeCols, kFoldCover,
                                         A, FactHook<&CQvDdmKetrov::LO_CSR_COVERBINtoCOVERTYPE>};

// Staple positions the duplex side excludes, the four-point codes added.
constexpr Arg kFourPointDuplexRows[] = {
    2, 2313, P,
    2, 2570, P,
    3, 2827, P,
    3, 3084, P,
};
constexpr auto kDuplexStaple = words::Rows(kDuplexStapleRows, kFourPointDuplexRows);
constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwnerFO, kDuplexStapleIn, {},
                                              kDuplexStaple};

// Staple positions each binding-margin side allows, one four-point code each added.
constexpr Arg kFourPointMarginRows[] = {
    4, 2570, A,
    1, 2827, A,
    5, 2313, A,
    2, 3084, A,
    6, 2313, A,
    3, 2827, A,
    8, 2570, A,
    7, 3084, A,
};
constexpr auto kMarginStaple = words::Rows(kMarginStapleRows, kFourPointMarginRows);
constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwnerFO, kMarginStapleIn, {},
                                                  kMarginStaple, P};

// The four-point codes also staple into the finisher tray, in this order.
constexpr LONG kFourPointBinStaples[] = {2827, 2313, 3084, 2570};
constexpr auto kFourPointBinRows = RowsFor<0, 2>({}, kFourPointBinStaples, {12, A});
constexpr auto kOutBinStaple = words::Rows(kOutBinStapleRows, kFourPointBinRows);
constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwnerFO, kOutBinStapleIn, {},
                                              kOutBinStaple, P, tembrol::AllowedWithoutStaple};

// Collisions with punching: on "A4" (and on "8.5X11" but with three holes) the four-point positions collide with
// the punch edge beside them whatever the hole count.
constexpr Arg kFourPointA4Entries[] = {
    9, 771,  2827,
    9, 1028, 3084,
};
constexpr Arg kFourPointLetterEntries[] = {
    1, 771,  2827,
    1, 1028, 3084,
};
// Block T1 with the A4 pairs at its end, block F1 with the letter pairs after its "8.5X11" ones and the A4 pairs
// at its end; other hole counts take both.
constexpr auto kT1 = CollisionRows(words::Rows(kThreeHoleEntries, kFourPointA4Entries));
constexpr auto kF1 = CollisionRows(words::Rows(
    words::Rows(words::Rows(kFourHoleEntriesToLetter, kFourPointLetterEntries), kFourHoleEntriesAfterLetter),
    kFourPointA4Entries));
constexpr auto kQ1 = CollisionRows(words::Rows(kFourPointLetterEntries, kFourPointA4Entries));
constexpr turn_blocks::TurnBlock kHoleBlocks[] = {
    {2, turn_blocks::TurnAsked::BeforeCommonRows, kT1, kT3Rows, kT2Rows},
    {1, turn_blocks::TurnAsked::AfterCommonRows, kF1, kF3Rows, kF2Rows},
};
constexpr turn_blocks::TurnBlockRule kHoleBlockRule{kStaplePunchHolesIn, kPunchHoles, kHoleBlocks, kPortraitFlag,
                                                    kQ1};
constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwnerFO, kStaplePunchHolesIn, {}, {}, A,
                                      turn_blocks::TurnBlocksHook<kHoleBlockRule>};

// With Z-folding on the four-point codes take either direction.
constexpr Arg kFourPointZRows[] = {
    2827, X, A,
    3084, X, A,
};
constexpr auto kZAny = words::Rows(kZStapleAnyRows, kFourPointZRows);
constexpr auto kZPortrait = words::Rows(kZAny, kZStaplePortrait);
constexpr auto kZLandscape = words::Rows(kZAny, kZStapleLandscape);
constexpr RuleGroup kZGroups[] = {{0, 0, kZFoldOffRows}, {0, 0, kZPortrait}, {0, 0, kZLandscape}};
constexpr RuleSpec CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE{"CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE", kOwnerFO, kZStapleIn, {},
                                                     {}, P, nullptr, kZGroups, nullptr, FlagCall::BeforeRows,
                                                     ZFoldSheetStage<kPortraitFlag>};

// Each punch edge allows one four-point code.
constexpr Arg kFourPointPunchRows[] = {
    771,  2313, P,
    771,  3084, P,
    771,  2570, P,
    257,  2827, P,
    257,  3084, P,
    257,  2570, P,
    1028, 2827, P,
    1028, 2313, P,
    1028, 2570, P,
    514,  2827, P,
    514,  3084, P,
    514,  2313, P,
};
constexpr auto kStaplePunch = words::Rows(kStaplePunchRows, kFourPointPunchRows);
constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwnerFO, kStaplePunchIn,
                                                     {}, kStaplePunch};

// In construction order; each replaces the inherited rule of its name but the new one.
constexpr MemberSpec kMembers[] = {
    // Constraint rules.
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_4STAPLEtoMIXSIZEPRINT,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLEto3PUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoSTAPLE,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
};
static_assert(std::size(kMembers) == 11);

// Staple masks by effective output size: "A4" and "8.5X11" also open the four-point bit.
constexpr SizeAnswer<1> kStapleMasksFO[] = {
    {9, {291}},  {8, {34}},   {13, {1}},   {12, {34}},  {7, {1}},    {1, {291}},  {280, {34}}, {14, {34}}, {5, {34}},
    {276, {34}}, {3, {34}},   {281, {1}},  {44, {1}},   {258, {33}}, {257, {34}}, {283, {33}}, {282, {34}},
};
constexpr auto kStapleMaskRowsFO = EffectiveSizeRows(kOutputSizeFirst, kStapleMasksFO);
constexpr FactSpec kStapleFactFO{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kSizeFactIn, {}, kStapleMaskRowsFO,
                                 kStapleTails};

}  // namespace
}  // namespace ketrov::fo

CQvDdmKetrovFO::CQvDdmKetrovFO(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKetrov(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, ketrov::fo::kMembers);
  CQvDdmKetrovFO::CreateIgnoreIDTable();
}

CQvDdmKetrovFO::~CQvDdmKetrovFO() = default;

void CQvDdmKetrovFO::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {static_cast<LONG>(ketrov::kIgnored), -1};
}

int CQvDdmKetrovFO::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  return EvaluateFact(std::move(scratch), set, ketrov::fo::kStapleFactFO);
}

void CQvDdmKetrovFO::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmKetrovFO::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, ketrov::kPaperCodes, ketrov::kCustomPaperCode, 0x10000, UnmappedPaper::Low16,
                      UnreadableFlags::FromZero, FlagHookReads::PaperAgain);
}
