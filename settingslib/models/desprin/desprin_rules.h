// The constraint rules and device-option rules of CQvDdmDesprin.
#pragma once

#include <array>

#include "settingslib/models/desprin/desprin.h"
#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/dumarel/dumarelpl_rules.h"
#include "settingslib/models/frelsk/frelsk_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace desprin {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmDesprin";

// ---- print types

// Sample and mailbox printing need collation.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE{"CSR_PRINTTYPEtoCOLLATE", kOwner, frelsk::kPrintCollateIn, {},
                                                 frelsk::kPrintCollateRows};

// Mailbox printing with a document name set by the user needs the name; the row applies while it is empty.
inline constexpr RuleInput kDocumentNameIn[] = {{334}, {335}};
inline constexpr Arg kDocumentNameRows[] = {
    3, 0, P,
};
inline constexpr RuleGroup kDocumentNameGroups[] = {{0, 0, kDocumentNameRows, frelsk::DocumentNameEmpty},
                                                    {0, 0, {}}};
inline constexpr RuleSpec CSR_PRINTTYPEtoDOCUMENTNAME{"CSR_PRINTTYPEtoDOCUMENTNAME", kOwner, kDocumentNameIn, {}, {},
                                                      A, nullptr, kDocumentNameGroups};

// ---- paper sizes

// User papers outside 100.0 x 100.0 to 305.0 x 483.0 mm, or unreadable, are refused as paper and output size.
inline constexpr RuleInput kUserSizeIn[] = {{262}, {8}};
inline constexpr auto kUserSizeRows = EffectiveSizeRows<words::kUserSizes, 0, 1>(
    kSameAsPaperFirst, {}, [](LONG size) { return std::array<LONG, 1>{UserFlag(size)}; });
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, kUserSizeIn, {}, kUserSizeRows, A, nullptr, {},
    SlotFlags<&CQvDdmDesprin::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// A1, A2 and 10X11 need an output paper size.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner);

// The mixed-size staples only on these sizes at their own size; other positions pass before the rows.
inline int NoMixedStaple(CMemberLists&, CAttrSet& set, int* result) {
  const LONG staple = GetAttrInt(&set, 320);
  if (staple == 9 || staple == 10) return 0;
  *result = A;
  return 1;
}
inline constexpr LONG kMixSizes[] = {8, 9, 12, 13, 3, 1, 258, 257};
inline constexpr RuleInput kMixSizeIn[] = {{262}, {8}, {320}};
inline constexpr auto kMixSizeRows = [] {
  std::array<Arg, 2 * std::size(kMixSizes) * 4> rows{};
  size_t at = 0;
  for (LONG position : {9, 10})
    for (LONG size : kMixSizes)
      for (const Arg& a : {Arg(words::kSameAsPaperSize), Arg(size), Arg(position), Arg(A)}) rows[at++] = a;
  return rows;
}();
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, kMixSizeIn, {},
                                                        kMixSizeRows, P, NoMixedStaple};

// The mixed-size staples need mixed-size printing.
inline constexpr RuleInput kMixedPrintIn[] = {{320}, {498}};
inline constexpr Arg kMixedPrintRows[] = {
    9,  0, P,
    10, 0, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT{"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT",
                                                                      kOwner, kMixedPrintIn, {}, kMixedPrintRows};

// "MixSize2" not with these sizes at their own size and this duplex edge.
inline constexpr RuleInput kMixedDuplexIn[] = {{320}, {262}, {8}, {16}};
inline constexpr Arg kMixedDuplexRows[] = {
    10, 267, 8,   2, P,
    10, 267, 12,  2, P,
    10, 267, 9,   3, P,
    10, 267, 13,  3, P,
    10, 267, 258, 3, P,
    10, 267, 257, 2, P,
    10, 267, 1,   3, P,
    10, 267, 3,   2, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                               kMixedDuplexIn, {}, kMixedDuplexRows};

// No 1200 dpi on A1 and A2.
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// ---- layout, covers and insert sheets

// Mixed-size printing takes no binding margin side.
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT{
    "CSR_MARGINSIDEtoMIXSIZEPRINT", kOwner, common::kMarginMixIn, common::kMixCols,
    std::span(common::kMarginMixRows).subspan(3)};

// Poster and booklet exclude every staple; what no row names is allowed.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION =
    common::WithDefault(common::OwnedBy(dumarel::CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION, kOwner), A);

// A poster takes no covers or insert sheets; a booklet no back cover or insert sheets, and a front cover only
// undivided.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);
inline constexpr RuleInput kBookletFrontCoverIn[] = {{321}, {446}, {404}};
inline constexpr Arg kBookletFrontCoverRows[] = {
    2, 1, 1, P,
    2, 2, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET{"CSR_BOOKLETtoFRONTCOVERSHEET", kOwner, kBookletFrontCoverIn,
                                                       {}, kBookletFrontCoverRows};

// Interleaving is one-sided only.
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, dumarel::kDuplexInterleafIn,
                                                     dumarel::kOnOffCols,
                                                     std::span(dumarel::kDuplexInterleafRows).subspan(3)};

// No staple on thin, thick, transparent or coated paper from the manual tray, nor by automatic selection.
inline constexpr LONG kNoStapleTypes[] = {12, 1, 3, 24, 32, 33, 34, 35};
inline constexpr Arg kStapleCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr auto SourceTypeStapleRows(LONG source) {
  std::array<Arg, std::size(kNoStapleTypes) * 13> rows{};
  size_t at = 0;
  for (LONG type : kNoStapleTypes) {
    rows[at++] = source;
    rows[at++] = type;
    rows[at++] = A;
    for (int s = 1; s <= 10; ++s) rows[at++] = P;
  }
  return rows;
}
inline constexpr RuleInput kSourceTypeStapleIn[] = {{265}, {388}, {320}};
inline constexpr RuleInput kSourceApsTypeStapleIn[] = {{265}, {4102}, {320}};
inline constexpr auto kManualTypeStapleRows = SourceTypeStapleRows(words::kTray5);
inline constexpr auto kAutoTypeStapleRows = SourceTypeStapleRows(words::kAutoTray);
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kSourceTypeStapleIn, kStapleCols,
                                                kManualTypeStapleRows};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kSourceApsTypeStapleIn,
                                                   kStapleCols, kAutoTypeStapleRows};

// The mixed-size staples take paper only from "Auto" and the manual tray.
inline constexpr RuleInput kMixedTrayIn[] = {{320}, {265}};
inline constexpr Arg kMixedTrayRows[] = {
    9,  1,   P,
    9,  3,   P,
    9,  2,   P,
    9,  257, P,
    10, 1,   P,
    10, 3,   P,
    10, 2,   P,
    10, 257, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 kMixedTrayIn, {}, kMixedTrayRows};

// Insert sheets need a first insert position.
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS =
    common::OwnedBy(dumarel::pl::CSR_INSERTSHEETtoINSERTSHEETPOS, kOwner);

// Interleaving excludes the stacker, offset stacking and staples.
inline constexpr RuleInput kOutputInterleafIn[] = {{444}, {481}};
inline constexpr Arg kOutputInterleafRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwner,
                                                              kOutputInterleafIn, {}, kOutputInterleafRows};
inline constexpr RuleInput kOffsetInterleafIn[] = {{331}, {481}};
inline constexpr Arg kOffsetInterleafRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET{"CSR_OFFSETCATCHtoOHPINSERTSHEET", kOwner,
                                                          kOffsetInterleafIn, {}, kOffsetInterleafRows};
inline constexpr RuleInput kStapleInterleafIn[] = {{320}, {481}};
inline constexpr Arg kStapleInterleafRows[] = {
    0, X, A,
    X, 1, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner,
                                                             kStapleInterleafIn, {}, kStapleInterleafRows};

// A cover or insert sheet that is on does not share the interleaves' tray; the row applies while the trays are
// equal.
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{
    "CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner, dumarel::kFrontInterleafIn, {}, dumarel::kSheetInterleafRows, A,
    dumarel::InterleafTrayApart<407>};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{
    "CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwner, dumarel::kBackInterleafIn, {}, dumarel::kSheetInterleafRows, A,
    dumarel::InterleafTrayApart<408>};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{
    "CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner, dumarel::kInsertInterleafIn, {}, dumarel::kSheetInterleafRows, A,
    dumarel::InterleafTrayApart<409>};

// 1200 dpi only in the print mode "HighMinute".
inline constexpr RuleInput kPrintModeResIn[] = {{271}, {443}};
using common::kPrintModeQualityResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kPrintModeResIn, {},
                                                    kPrintModeQualityResRows};

// ---- options and finishing

// The inherited test of finisher, side tray and output selection dropped.
inline constexpr RuleSpec CSR_FINISHERorSIDETRAYtoEXTDISCHARGE{"CSR_FINISHERorSIDETRAYtoEXTDISCHARGE", kOwner, {}, {},
                                                               {}};

// Stapling needs the finisher.
inline constexpr RuleInput kFinisherStapleIn[] = {{807}, {320}};
inline constexpr RuleSpec CSR_FINISHERtoSTAPLE{"CSR_FINISHERtoSTAPLE", kOwner, kFinisherStapleIn, {},
                                               frelsk::kFinisherStapleRows, P};

// Stapled output goes to the finisher bin only.
inline constexpr RuleInput kOutBinStapleIn[] = {{320}, {266}};
inline constexpr Arg kOutBinStapleRows[] = {
    0, X,  A,
    X, 12, A,
};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kOutBinStapleIn, {},
                                                     kOutBinStapleRows, P};

// Double staples by the size class of the effective size, the pages per sheet and the orientation.
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, frelsk::kStapleNupIn, frelsk::kOrientationCols, frelsk::kStapleClassRows,
    P, nullptr, {}, MaskFlags<&CQvDdmDesprin::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};
// The size class of the effective size: 1 for B5, 8.5X11, A4, 16KAI, 8.5X13, 8.5X14 and 8X10, 2 for A3, B4,
// 11X17 and 8KAI; the rows alternate per size, printed at its own size, then as the output size.
inline constexpr SizeAnswer<1> kStapleSizeClasses[] = {
    {13, {1}}, {1, {1}},  {9, {1}}, {258, {1}}, {8, {2}}, {12, {2}},
    {3, {2}},  {257, {2}}, {14, {1}}, {5, {1}},  {259, {1}},
};
inline constexpr auto kStapleSizeClassRows = [] {
  std::array<Arg, std::size(kStapleSizeClasses) * 2 * 3> rows{};
  size_t at = 0;
  for (const SizeAnswer<1>& s : kStapleSizeClasses)
    for (const Arg& a : {Arg(267), Arg(s.size), Arg(s.answers[0]), Arg(s.size), Arg(X), Arg(s.answers[0])})
      rows[at++] = a;
  return rows;
}();
inline constexpr RuleInput kStapleSizeClassIn[] = {{262}, {8}};
inline constexpr FactSpec kStapleSizeClass{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kStapleSizeClassIn, {},
                                           kStapleSizeClassRows};

// The paper sources of each effective size per paper-size group: every source, the manual tray only, or for
// user papers their fit to the standard trays and the manual tray always.
enum SourceKind { kAll, kManual };
struct GroupSize {
  LONG size;
  SourceKind kind;
};
inline constexpr GroupSize kGroup034Sizes[] = {
    {70, kManual},  {11, kAll},     {9, kAll},      {8, kAll},      {13, kAll},     {6, kAll},      {7, kManual},
    {259, kAll},    {1, kAll},      {280, kManual}, {14, kAll},     {5, kAll},      {276, kManual}, {3, kAll},
    {281, kManual}, {44, kManual},  {260, kManual}, {261, kManual}, {278, kManual}, {279, kManual},
};
inline constexpr GroupSize kGroup1Sizes[] = {
    {70, kManual},  {11, kAll},     {9, kAll},      {8, kAll},      {88, kManual},  {13, kAll},    {12, kAll},
    {1, kAll},      {14, kAll},     {5, kAll},      {276, kManual}, {3, kAll},      {281, kManual}, {44, kManual},
    {260, kManual}, {261, kManual}, {43, kManual},  {82, kManual},  {279, kManual}, {73, kManual},
};
inline constexpr GroupSize kGroup2Sizes[] = {
    {70, kManual},  {11, kAll},     {9, kAll},      {8, kAll},      {88, kManual},  {13, kAll},    {12, kAll},
    {1, kAll},      {14, kAll},     {5, kAll},      {276, kManual}, {3, kAll},      {281, kManual}, {44, kManual},
    {260, kManual}, {258, kAll},    {257, kAll},    {43, kManual},  {278, kManual}, {279, kManual},
};
inline constexpr RuleInput kPaperSourceSizeIn[] = {{804}, {262}, {8}, {265}};
inline constexpr Arg kPaperSourceCols[] = {7, 1, 3, 2, 257, 4};
inline constexpr auto kPaperSourceSizeRows = [] {
  constexpr size_t kStride = 3 + std::size(kPaperSourceCols);
  constexpr size_t kSizes = std::size(kGroup034Sizes) + std::size(words::kUserSizes);
  std::array<Arg, 5 * 2 * kSizes * kStride> rows{};
  size_t at = 0;
  for (LONG group = 0; group < 5; ++group) {
    const std::span<const GroupSize> fixed =
        group == 1 ? std::span<const GroupSize>(kGroup1Sizes)
                   : group == 2 ? std::span<const GroupSize>(kGroup2Sizes) : std::span<const GroupSize>(kGroup034Sizes);
    for (int run = 0; run < 2; ++run) {
      auto line = [&](LONG size, std::array<LONG, 6> results) {
        rows[at++] = group;
        rows[at++] = run == 0 ? Arg(words::kSameAsPaperSize) : Arg(size);
        rows[at++] = run == 0 ? Arg(size) : Arg(X);
        for (LONG r : results) rows[at++] = r;
      };
      for (const GroupSize& s : fixed)
        line(s.size, s.kind == kAll ? std::array<LONG, 6>{A, A, A, A, A, A} : std::array<LONG, 6>{P, P, P, P, P, A});
      for (LONG size : words::kUserSizes) {
        const LONG f = UserFlag(size);
        line(size, {f, f, f, f, f, A});
      }
    }
  }
  if (at != rows.size()) throw "paper-source rows do not fill the table";
  return rows;
}();
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kPaperSourceSizeIn, kPaperSourceCols, kPaperSourceSizeRows, P, nullptr, {},
    SlotFlags<&CQvDdmFrelsk_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// Every print type but "No" needs the hard disk.
inline constexpr RuleSpec CSR_HDD = common::OwnedBy(common::CSR_HDD, kOwner);

// ---- device rules

// Job owner 7 with account pop-up 0 needs the job owner's name, on the administrator's and the users' side.
inline constexpr RuleSpec DEVCSR_JobOwnerName = common::OwnedBy(dumarel::DEVCSR_JobOwnerName, kOwner);

// The mail report at job end needs an address.
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS =
    common::OwnedBy(dumarel::DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS, kOwner);

// The finisher needs the hard disk.
inline constexpr RuleInput kHddFinisherIn[] = {{771}, {807}};
inline constexpr RuleSpec DEVCSR_HDDtoFINISHER{"DEVCSR_HDDtoFINISHER", kOwner, kHddFinisherIn, {},
                                               frelsk::kHddFinisherRows, P};

}  // namespace desprin
