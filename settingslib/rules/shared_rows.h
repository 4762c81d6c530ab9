// Row tables that several model families declare alike: converter words (namespace words) and rule rows
// (namespace common). A family takes one by `using`, or under its own name as a reference.
#pragma once

#include "settingslib/rules/framework.h"

namespace words {

// The automatic image adjustment words.
inline constexpr Arg kImageAutoAdjustRows[] = {
    "None",   0,
    "Normal", 3,
    "Person", 4,
    "Sight",  5,
    "Photo",  6,
};
// The print types.
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0,
    "Yes",         1,
    "SamplePrint", 2,
    "Delayed",     4,
};
// The print types with the mailbox.
inline constexpr Arg kPrintTypeBoxRows[] = {
    "No",          0,
    "Yes",         1,
    "SamplePrint", 2,
    "SintenBox",   3,
    "Delayed",     4,
};
// The dashed-line cycles.
inline constexpr Arg kDashedLineCycleRows[] = {
    "Normal", 0,
    "1",      5,
    "2",      10,
    "3",      12,
    "4",      15,
    "5",      24,
};
// The sharpness levels.
inline constexpr Arg kSharpnessRows[] = {
    "None", 0,
    "Low",  1,
    "Mid",  2,
    "High", 3,
};
// The poster divisions.
inline constexpr Arg kPosterDivisionRows[] = {
    "1X2", 258,
    "2X2", 514,
    "3X3", 771,
    "4X4", 1028,
};
// The pseudo alpha-blend types.
inline constexpr Arg kPseudoAlphablendRows[] = {
    "Type1", 0,
    "Type2", 1,
    "Type3", 2,
    "Type4", 3,
};
// The screen adjustments.
inline constexpr Arg kScreenAdjustRows[] = {
    "Auto",       0,
    "Resolution", 1,
    "Normal",     2,
    "Depth",      3,
};
// The resolutions over the horizontal and vertical resolution and the resolution mode; "Auto" at 600.
inline constexpr Arg kResRows[] = {
    "200",  200, 200, 2,
    "300",  300, 300, 1,
    "600",  600, 600, 3,
    "Auto", 600, 600, 0,
};
// The same with "Auto" at 300.
inline constexpr Arg kResAuto300Rows[] = {
    "200",  200, 200, 2,
    "300",  300, 300, 1,
    "600",  600, 600, 3,
    "Auto", 300, 300, 0,
};
// The guaranteed resolution in the normal print mode.
inline constexpr Arg kGuaranteeNormalRows[] = {
    "Yes", 1, 200, 600, 600,
    "No",  0, 200, 300, 300,
};
// The quality types.
inline constexpr Arg kQualityTypeRows[] = {
    "Standard",     0,
    "Photo",        2,
    "Presentation", 4,
    "Web",          6,
    "POP",          9,
};

// The print modes (271), plain and with the high-quality mode; the forms over 271, 350 and the resolution pair
// (20, 21) keep the pair, set it to 600, or to 300 in the plain mode.
inline constexpr Arg kPrintModeTwoRows[] = {
    "Normal",     264,
    "HighMinute", 257,
};
inline constexpr Arg kPrintModeThreeRows[] = {
    "Normal",      264,
    "HighQuality", 776,
    "HighMinute",  257,
};
inline constexpr Arg kPrintModeTwoKeptRows[] = {
    "Normal",     264, 200, rule_values::X, rule_values::X,
    "HighMinute", 257, 300, rule_values::X, rule_values::X,
};
inline constexpr Arg kPrintModeTwoGuaranteedRows[] = {
    "Normal",     264, 200, 600, 600,
    "HighMinute", 257, 300, 600, 600,
};
inline constexpr Arg kPrintModeTwoAuto300Rows[] = {
    "Normal",     264, 200, 300, 300,
    "HighMinute", 257, 300, 600, 600,
};
inline constexpr Arg kPrintModeThreeKeptRows[] = {
    "Normal",      264, 200, rule_values::X, rule_values::X,
    "HighQuality", 776, 400, rule_values::X, rule_values::X,
    "HighMinute",  257, 300, rule_values::X, rule_values::X,
};
inline constexpr Arg kPrintModeThreeGuaranteedRows[] = {
    "Normal",      264, 200, 600, 600,
    "HighQuality", 776, 400, 600, 600,
    "HighMinute",  257, 300, 600, 600,
};
inline constexpr Arg kPrintModeThreeAuto300Rows[] = {
    "Normal",      264, 200, 300, 300,
    "HighQuality", 776, 400, 600, 600,
    "HighMinute",  257, 300, 600, 600,
};

}  // namespace words

namespace common {

using namespace rule_values;

// The binding margin side (267) against duplex (columns), on a portrait sheet and on a landscape one.
inline constexpr Arg kMarginDuplexPortraitRows[] = {
    6, A, P, A,
    8, A, P, A,
    4, P, P, P,
    5, P, P, P,
    3, P, P, P,
    7, P, P, P,
    1, A, A, P,
    2, A, A, P,
};
inline constexpr Arg kMarginDuplexLandscapeRows[] = {
    6, P, P, P,
    8, P, P, P,
    4, A, P, A,
    5, A, P, A,
    3, A, A, P,
    7, A, A, P,
    1, P, P, P,
    2, P, P, P,
};
// Posters and booklets at one page per sheet only: rows on the pages per sheet (295), columns on the page
// composition none, poster, booklet.
inline constexpr Arg kNupComposeRows[] = {
    1,  A, A, A,
    2,  A, P, P,
    4,  A, P, P,
    8,  A, P, P,
    16, A, P, P,
    32, A, P, P,
};
// No poster with N-up, no booklet at 16 or 32 pages per sheet: rows on the pages per sheet (295), columns on the
// page composition none, poster, booklet.
inline constexpr Arg kNupBookletComposeWithout9Rows[] = {
    2,  A, P, A,
    4,  A, P, A,
    8,  A, P, A,
    16, A, P, P,
    32, A, P, P,
};
// A poster only from the upper left print position: rows on the origin (382), columns on the page composition.
inline constexpr Arg kComposeOriginRows[] = {
    0, A, A, A,
    3, A, P, A,
    1, A, P, A,
    2, A, P, A,
    4, A, P, A,
};
// Posters and booklets are not punched: rows on the punch edge (341), columns on the page composition.
inline constexpr Arg kComposePunchRows[] = {
    0, A, A, A,
    1, A, P, P,
    2, A, P, P,
    3, A, P, P,
    4, A, P, P,
    5, A, P, P,
};
// A folio fold (4097 = 4) excludes covers and insert sheets (404, 405, 406).
inline constexpr Arg kFoldCoverRows[] = {
    4, 1, X, X, P,
    4, X, 1, X, P,
    4, X, X, 1, P,
};
// The print-position adjustment only without a binding margin: rows on the margin side (267), columns on the
// adjustment.
inline constexpr Arg kMarginPositionRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
    3, A, P,
    7, A, P,
    4, A, P,
    5, A, P,
    6, A, P,
    8, A, P,
};

// No 1200 dpi (443 = 4) in the plain print mode (271 = 264), and neither in the high-quality one (776).
inline constexpr Arg kPrintModeResRows[] = {
    264, 4, P,
};
inline constexpr Arg kPrintModeQualityResRows[] = {
    264, 4, P,
    776, 4, P,
};

}  // namespace common
