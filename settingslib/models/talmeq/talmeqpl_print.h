// The converters and rules of CQvDdmTalmeqPL, the later drivers of the Talmeq names: the long output sizes as
// paper sizes, the automatic selection's paper types, pseudo alpha blending, and the web-browser option.
#pragma once

#include "settingslib/models/talmeq/talmeq_print.h"
#include "settingslib/models/talmeq/talmeq_rules.h"
#include "settingslib/rules/shared_rows.h"

namespace talmeq::pl {

using rule_values::A;
using rule_values::P;
using rule_values::X;

inline constexpr const char* kOwner = "CQvDdmTalmeqPL";

// "LongA" and "LongB" as paper sizes; after a long paper (307 to 310) the poster ends.
inline constexpr DWORD kPaperSize3T[] = {8, 321, 296};
inline constexpr Arg kPaperSize3AfterLongRows[] = {
    "LongA", 311, 0, 514,
    "LongB", 312, 0, 514,
};
inline constexpr Arg kPaperSize3Rows[] = {
    "LongA", 311, X, X,
    "LongB", 312, X, X,
};
inline constexpr ConverterSpec kPaperSize3AfterLong{"AC_PaperSize3", 1041, kPaperSize3T, kPaperSize3AfterLongRows,
                                                    kAfterLongPaper};
inline constexpr ConverterSpec kPaperSize3Any{"AC_PaperSize3", 1041, kPaperSize3T, kPaperSize3Rows};
inline constexpr ConverterChoice kPaperSize3Choices[] = {{&kPaperSize3AfterLong}, {&kPaperSize3Any}};
inline constexpr ChoiceSpec AC_PaperSize3{"AC_PaperSize3", kPaperSize3Choices};

// "SuperThick" only from "Auto" or "Tray1".
inline constexpr LONG kAutoOrTray1[] = {7, 1, kListEnd};
inline constexpr WordGate kSuperThickGate[] = {{"SuperThick", "SuperThick", {265, kAutoOrTray1}}};
inline constexpr Arg kPaperTypeForApsRows[] = {
    "Anything",    48,
    "HighQuality", 10,
    "Normal",      0,
    "Recycle",     11,
    "Thick",       1,
    "Label",       9,
    "User1",       13,
    "User2",       14,
    "User3",       15,
    "User4",       16,
    "User5",       17,
    "SuperThick",  2,
};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, kPaperTypeForApsT,
                                                  kPaperTypeForApsRows, {}, kSuperThickGate};

inline constexpr DWORD kPseudoAlphablendT[] = {8242};
using words::kPseudoAlphablendRows;
inline constexpr ConverterSpec AC_PseudoAlphablend{"AC_PseudoAlphablend", 1434, kPseudoAlphablendT,
                                                   kPseudoAlphablendRows};

// Super-thick paper of the automatic selection not from "Tray2", "Tray3" or "Tray4".
inline constexpr RuleInput kSourceApsTypeIn[] = {{4102}, {265}};
inline constexpr Arg kSourceApsTypeRows[] = {
    2, 3,   P,
    2, 2,   P,
    2, 257, P,
};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERTYPEAPS{"CSR_PAPERSOURCEtoPAPERTYPEAPS", kOwner, kSourceApsTypeIn, {},
                                                        kSourceApsTypeRows};

// No separator sheets with the long papers 307 to 310; "LongA" and "LongB" take them.
inline constexpr Arg kSeparatorSizeRows[] = {
    X, 307, A, P, P, P, P, P,
    X, 308, A, P, P, P, P, P,
    X, 309, A, P, P, P, P, P,
    X, 310, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSEPARATOR_SHEET{"CSR_PAPERSIZEtoSEPARATOR_SHEET", kOwner, kSeparatorSizeIn,
                                                         kSeparatorCols, kSeparatorSizeRows};

// Launching the web browser needs a URL; the row applies only while the URL text is empty.
int UrlNotEmpty(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kBrowserIn[] = {{9488}};
inline constexpr Arg kBrowserRows[] = {
    1, P,
};
inline constexpr RuleSpec DEVCSR_LAUNCHWEBBROWSERtoSPECIFYURL{"DEVCSR_LAUNCHWEBBROWSERtoSPECIFYURL", kOwner, kBrowserIn,
                                                              {}, kBrowserRows, 1, UrlNotEmpty};

}  // namespace talmeq::pl
