// Constraint rules that several model families declare alike; a family takes one under its own trace name with
// OwnedBy.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/rules/framework.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace common {

using namespace rule_values;

// The rule `base` traced under the class `owner`.
constexpr RuleSpec OwnedBy(const RuleSpec& base, const char* owner) {
  RuleSpec spec = base;
  spec.owner = owner;
  return spec;
}
// The rule `base` answering `result` where no row decides.
constexpr RuleSpec WithDefault(const RuleSpec& base, int result) {
  RuleSpec spec = base;
  spec.defaultResult = result;
  return spec;
}

// A booklet takes no back cover and no inserted cover sheet.
inline constexpr RuleInput kBookletCoverIn[] = {{321}, {405}, {406}};
inline constexpr Arg kBookletCoverRows[] = {
    2, 1, X, P,
    2, X, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET{
    "CSR_BOOKLETtoCOVERSHEET", "", kBookletCoverIn, {}, kBookletCoverRows};

// Black-and-white printing allows only the colour adjustment "Offer".
inline constexpr RuleInput kColourIcmIn[] = {{270}, {293}};
inline constexpr Arg kColourIcmRows[] = {
    1, 3, P,
    1, 1, P,
    1, 4, P,
};
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE{"CSR_COLORMODEtoICMMODE", "", kColourIcmIn, {}, kColourIcmRows};

// Columns on the page composition: none, poster, booklet.
inline constexpr RuleInput kDuplexComposeIn[] = {{16}, {321}};
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr Arg kDuplexComposeRows[] = {
    1, A, A, P,
    2, A, P, A,
    3, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE{"CSR_DUPLEXtoPAGECOMPOSETYPE", "", kDuplexComposeIn, kComposeCols,
                                                      kDuplexComposeRows};

// No binding margin with mixed-size printing.
inline constexpr RuleInput kMarginMixIn[] = {{267}, {498}};
inline constexpr Arg kMixCols[] = {1, 0};
inline constexpr Arg kMarginMixRows[] = {
    0, A, A,
    1, P, A,
    2, P, A,
    3, P, A,
    7, P, A,
    4, P, A,
    5, P, A,
    6, P, A,
    8, P, A,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT{
    "CSR_MARGINSIDEtoMIXSIZEPRINT", "", kMarginMixIn, kMixCols, kMarginMixRows, P};

// A punch edge goes with no binding margin or one on its own side.
inline constexpr RuleInput kMarginPunchIn[] = {{341}, {267}};
inline constexpr Arg kMarginPunchRows[] = {
    1, 2, P,
    1, 3, P,
    1, 7, P,
    1, 5, P,
    1, 6, P,
    1, 8, P,
    2, 1, P,
    2, 2, P,
    2, 7, P,
    2, 4, P,
    2, 5, P,
    2, 8, P,
    3, 1, P,
    3, 3, P,
    3, 7, P,
    3, 4, P,
    3, 6, P,
    3, 8, P,
    4, 1, P,
    4, 2, P,
    4, 3, P,
    4, 4, P,
    4, 5, P,
    4, 6, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION{
    "CSR_MARGINSIDEtoPUNCHPOSITION", "", kMarginPunchIn, {}, kMarginPunchRows};

// A binding margin goes with the staples on its own side.
inline constexpr RuleInput kMarginStapleIn[] = {{267}, {320}};
inline constexpr Arg kMarginStapleRows[] = {
    0, X,  A,
    X, 0,  A,
    X, 11, A,
    4, 2,  A,
    4, 1,  A,
    4, 8,  A,
    1, 2,  A,
    1, 1,  A,
    1, 8,  A,
    5, 4,  A,
    5, 5,  A,
    5, 6,  A,
    2, 4,  A,
    2, 5,  A,
    2, 6,  A,
    6, 2,  A,
    6, 3,  A,
    6, 4,  A,
    3, 2,  A,
    3, 3,  A,
    3, 4,  A,
    8, 8,  A,
    8, 7,  A,
    8, 6,  A,
    7, 8,  A,
    7, 7,  A,
    7, 6,  A,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{
    "CSR_MARGINSIDEtoSTAPLEPOSITION", "", kMarginStapleIn, {}, kMarginStapleRows, P};

// Forms are made and laid over only at one page per sheet.
inline constexpr RuleInput kNupFormIn[] = {{295}, {336}, {339}};
inline constexpr Arg kNupFormRows[] = {
    1,  1, X, A,
    2,  1, X, P,
    4,  1, X, P,
    8,  1, X, P,
    16, 1, X, P,
    32, 1, X, P,
    1,  X, 1, A,
    2,  X, 1, P,
    4,  X, 1, P,
    8,  X, 1, P,
    16, X, 1, P,
    32, X, 1, P,
};
inline constexpr RuleSpec CSR_NUPtoFORM{"CSR_NUPtoFORM", "", kNupFormIn, {}, kNupFormRows};

// A1, A2 and 10X11 print only onto another output paper size.
inline constexpr RuleInput kOutputPaperIn[] = {{8}, {262}};
inline constexpr Arg kOutputPaperRows[] = {
    270, 267, P,
    66,  267, P,
    45,  267, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{
    "CSR_OUTPUTPAPERSIZEtoPAPERSIZE", "", kOutputPaperIn, {}, kOutputPaperRows};

// No forms on posters or booklets.
inline constexpr RuleInput kComposeFormIn[] = {{321}, {336}, {339}};
inline constexpr Arg kComposeFormRows[] = {
    1, 1, X, P,
    1, X, 1, P,
    2, 1, X, P,
    2, X, 1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM{
    "CSR_PAGECOMPOSETYPEtoFORM", "", kComposeFormIn, {}, kComposeFormRows};

// A binding margin excludes posters and booklets; columns on the page composition: none, poster, booklet.
inline constexpr RuleInput kComposeMarginIn[] = {{267}, {321}};
inline constexpr Arg kComposeCols2[] = {0, 1, 2};
inline constexpr Arg kComposeMarginRows[] = {
    6, A, P, P,
    8, A, P, P,
    4, A, P, P,
    5, A, P, P,
    3, A, P, P,
    7, A, P, P,
    1, A, P, P,
    2, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE{"CSR_PAGECOMPOSETYPEtoMARGINSIDE", "", kComposeMarginIn,
                                                          kComposeCols2, kComposeMarginRows};

// A booklet needs an output paper size; columns on the page composition: none, poster, booklet.
inline constexpr RuleInput kComposeOutPaperIn[] = {{262}, {321}};
inline constexpr Arg kComposeCols22[] = {0, 1, 2};
inline constexpr Arg kComposeOutPaperRows[] = {
    267, A, A, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE{
    "CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", "", kComposeOutPaperIn, kComposeCols22, kComposeOutPaperRows};

// A poster takes no covers or insert sheets.
inline constexpr RuleInput kPosterCoverIn[] = {{321}, {404}, {405}, {406}};
inline constexpr Arg kPosterCoverRows[] = {
    1, 1, X, X, P,
    1, X, 1, X, P,
    1, X, X, 1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET{
    "CSR_PAGECOMPOSEtoCOVERSHEET", "", kPosterCoverIn, {}, kPosterCoverRows};

// A punch edge takes only the staples on its own edge.
inline constexpr RuleInput kPunchStapleIn[] = {{341}, {320}};
inline constexpr Arg kPunchStapleRows[] = {
    1, 3, P,
    1, 4, P,
    1, 5, P,
    1, 6, P,
    1, 7, P,
    2, 1, P,
    2, 5, P,
    2, 6, P,
    2, 7, P,
    2, 8, P,
    3, 1, P,
    3, 2, P,
    3, 3, P,
    3, 7, P,
    3, 8, P,
    4, 1, P,
    4, 2, P,
    4, 3, P,
    4, 4, P,
    4, 5, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{
    "CSR_STAPLEPOSITIONtoPUNCHPOSITION", "", kPunchStapleIn, {}, kPunchStapleRows};

// A poster takes no cover; columns on the cover type: None, Top, Blank; other page compositions refused.
inline constexpr RuleInput kComposeCoverIn[] = {{321}, {332}};
inline constexpr Arg kCoverCols[] = {0, 1, 2};
inline constexpr Arg kComposeCoverRows[] = {
    0, A, A, A,
    1, A, P, P,
    2, A, A, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoCOVERTYPE{"CSR_PAGECOMPOSETYPEtoCOVERTYPE", "", kComposeCoverIn,
                                                         kCoverCols, kComposeCoverRows, P};

// Every print type but "No" (0) needs the hard disk; columns installed, not installed.
inline constexpr RuleInput kHddIn[] = {{334}, {771}};
inline constexpr Arg kHddCols[] = {1, 0};
inline constexpr Arg kHddRows[] = {
    0, A, A,
    X, A, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", "", kHddIn, kHddCols, kHddRows, P};

// A mixed-size staple (320 = 9 or 10) or punch (341 = 5) needs "SameAsPaperSize" (262) and one of the mixable
// paper sizes (8); any other staple and punch pass at once (the hook allows them before the rows).
inline int NoMixedPosition(CMemberLists&, CAttrSet& set, int* result) {
  const LONG staple = GetAttrInt(&set, 320), punch = GetAttrInt(&set, 341);
  if (staple == 9 || staple == 10 || punch == 5) return 0;
  *result = A;
  return 1;
}
inline constexpr RuleInput kMixSizeIn[] = {{262}, {8}, {320}, {341}};
// The mixed-size finishing positions as (320, 341) heads: the "MixSize" and "MixSize2" staples (9, 10), then
// the "MixSize" punch (5).
inline constexpr Arg kMixPositions[3][2] = {{9, X}, {10, X}, {X, 5}};
// The rows over kMixSizeIn for a list of mixable sizes: staple 9, staple 10, then punch 5, each over the list.
template <size_t N>
constexpr std::array<Arg, 3 * N * 5> MixSizeRows(const LONG (&sizes)[N]) {
  std::array<Arg, 3 * N * 5> rows{};
  size_t at = 0;
  for (const auto& p : kMixPositions)
    for (LONG size : sizes)
      for (const Arg& a : {Arg(words::kSameAsPaperSize), Arg(size), p[0], p[1], Arg(A)}) rows[at++] = a;
  return rows;
}
// Rows over (320, 341, one further input) that refuse each mixed-size position with each of `values`.
template <size_t N>
constexpr std::array<Arg, 3 * N * 4> MixPositionRows(const LONG (&values)[N]) {
  std::array<Arg, 3 * N * 4> rows{};
  size_t at = 0;
  for (const auto& p : kMixPositions)
    for (LONG v : values)
      for (const Arg& a : {p[0], p[1], Arg(v), Arg(P)}) rows[at++] = a;
  return rows;
}
inline constexpr LONG kMixSizes[] = {8, 9, 12, 13, 3, 1, 258, 257, 283, 282};
inline constexpr auto kMixSizeRows = MixSizeRows(kMixSizes);
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", "", kMixSizeIn, {},
                                                        kMixSizeRows, P, NoMixedPosition};

// A sample print (334 = 2) of one copy (12) is refused.
inline constexpr RuleInput kPrintTypeCopiesIn[] = {{334}, {12}};
inline constexpr Arg kPrintTypeCopiesRows[] = {
    2, 1, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES{"CSR_PRINTTYPEtoCOPIES", "", kPrintTypeCopiesIn, {},
                                                kPrintTypeCopiesRows};

// No 1200 dpi (443 = 4) on "A1" (270) and "A2" (66).
inline constexpr RuleInput kResSizeIn[] = {{443}, {8}};
inline constexpr Arg kResSizeRows[] = {
    4, 270, P,
    4, 66,  P,
};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE{"CSR_RESOLUTIONtoPAPERSIZE", "", kResSizeIn, {}, kResSizeRows};

// The binding sides (267) the sheet's turn refuses: 4, 5, 3 and 7 on a portrait sheet, 6, 8, 1 and 2 on a
// landscape one; `PortraitTest` (the model's portrait operation) tells the turn.
inline constexpr RuleInput kMarginSideIn[] = {{267}};
inline constexpr Arg kMarginSidePortraitRows[] = {
    4, P,
    5, P,
    3, P,
    7, P,
};
inline constexpr Arg kMarginSideLandscapeRows[] = {
    6, P,
    8, P,
    1, P,
    2, P,
};
template <GroupTest PortraitTest>
inline constexpr RuleGroup kMarginSideGroups[] = {
    {0, 0, kMarginSidePortraitRows, PortraitTest},
    {0, 0, kMarginSideLandscapeRows},
};
template <GroupTest PortraitTest>
inline constexpr RuleSpec MarginSideNupOrientation{"CSR_MARGINSIDEtoNUP_ORIENTATION", "", kMarginSideIn, {}, {}, A,
                                                   nullptr, kMarginSideGroups<PortraitTest>};

// Posters and booklets by the pages per sheet (295) against the page composition (321): both at one page per
// sheet only (kNupComposeRows), or booklets also at 2, 4 and 8 pages per sheet.
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", "", kNupComposeIn, kComposeCols,
                                                   kNupComposeRows};
inline constexpr Arg kNupBookletComposeRows[] = {
    2,  A, P, A,
    4,  A, P, A,
    8,  A, P, A,
    9,  A, P, P,
    16, A, P, P,
    32, A, P, P,
};
inline constexpr RuleSpec NupComposeWithBooklets{"CSR_NUPtoPAGECOMPOSETYPE", "", kNupComposeIn, kComposeCols,
                                                 kNupBookletComposeRows};

}  // namespace common
