// The constraint rules of CQvDdmDrisel_40.
#pragma once

#include <array>

#include "settingslib/models/drisel/drisel.h"
#include "settingslib/models/rhudal/rhudal_pl_rules.h"
#include "settingslib/models/rhudal/rhudal_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace drisel {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmDrisel_40";

// A rule of the Rhudal family with its inputs and rows, traced under this class.
constexpr RuleSpec Traced(const RuleSpec& base) {
  RuleSpec spec = base;
  spec.owner = kOwner;
  return spec;
}

// Staple positions, punch positions and page counts.
inline constexpr LONG kLeftDouble = 1, kUpperLeft = 2, kUpperDouble = 3, kUpperRight = 4, kRightDouble = 5;
inline constexpr LONG kBottomRight = 6, kBottomDouble = 7, kBottomLeft = 8, kMixSize = 9, kMixSize2 = 10;
inline constexpr LONG kDoubleStaples[] = {kLeftDouble, kRightDouble, kUpperDouble, kBottomDouble};
inline constexpr LONG kNupNumbers[] = {1, 2, 4, 8, 16, 32};
inline constexpr Arg kComposeCols[] = {0, 1, 2};   // None, Poster, Booklet
inline constexpr Arg kOrientationCols[] = {1, 2};  // Port, Land
constexpr bool TurnsPages(LONG nup) { return nup == 2 || nup == 8 || nup == 32; }
constexpr bool SideEdge(LONG staple) { return staple == kLeftDouble || staple == kRightDouble; }

// ---- copy, layout and staple rules

inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = Traced(rhudal::CSR_PRINTTYPEtoCOPIES);
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE = Traced(rhudal::CSR_OUTPUTPAPERSIZEtoPAPERSIZE);
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = Traced(rhudal::CSR_NUPtoPAGECOMPOSETYPE);
inline constexpr RuleSpec CSR_NUPtoFORM = Traced(rhudal::CSR_NUPtoFORM);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN = Traced(rhudal::CSR_PAGECOMPOSETYPEtoORIGIN);
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = Traced(rhudal::CSR_DUPLEXtoPAGECOMPOSETYPE);

// Posters and booklets are not stapled.
inline constexpr RuleInput kComposeStapleIn[] = {{320}, {321}};
inline constexpr Arg kComposeStapleRows[] = {
    0,             A, A, A,
    kLeftDouble,   A, P, P,
    kUpperLeft,    A, P, P,
    kUpperDouble,  A, P, P,
    kUpperRight,   A, P, P,
    kRightDouble,  A, P, P,
    kBottomRight,  A, P, P,
    kBottomDouble, A, P, P,
    kBottomLeft,   A, P, P,
    kMixSize,      A, P, P,
    kMixSize2,     A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, kComposeCols, kComposeStapleRows, 0};

inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = Traced(rhudal::CSR_PAGECOMPOSETYPEtoFORM);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoCOVERTYPE = Traced(rhudal::CSR_PAGECOMPOSETYPEtoCOVERTYPE);

// Posters and booklets are not punched.
inline constexpr RuleInput kComposePunchIn[] = {{341}, {321}};
inline constexpr Arg kComposePunchRows[] = {
    0, A, A, A,
    1, A, P, P,
    2, A, P, P,
    3, A, P, P,
    4, A, P, P,
    5, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner,
                                                             kComposePunchIn, kComposeCols, kComposePunchRows, 0};

inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    Traced(rhudal_pl::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE);
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE =
    Traced(rhudal::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE = Traced(rhudal::CSR_PAGECOMPOSETYPEtoMARGINSIDE);

// On two-sided printing a double staple lies on the edge the pages turn on: the corners, mixed sizes and
// one-sided printing pass, then each double staple with each page count against the orientation.
inline constexpr Arg kDuplexStapleOpenRows[] = {
    1, X,            X, A, A,
    X, 0,            X, A, A,
    X, kMixSize,     X, A, A,
    X, kMixSize2,    X, A, A,
    X, kUpperLeft,   X, A, A,
    X, kUpperRight,  X, A, A,
    X, kBottomLeft,  X, A, A,
    X, kBottomRight, X, A, A,
};
inline constexpr auto kDuplexStapleEdgeRows = words::GeneratedRows<5, 48>([](auto row) {
  for (LONG duplex : {2L, 3L})
    for (LONG staple : kDoubleStaples)
      for (LONG nup : kNupNumbers) {
        // Long-edge duplex turns on the side edges of an upright page, short-edge on the upper and bottom ones.
        const bool portrait = (duplex == 2) == SideEdge(staple) ? !TurnsPages(nup) : TurnsPages(nup);
        row({duplex, staple, nup, portrait ? A : P, portrait ? P : A});
      }
});
inline constexpr auto kDuplexStapleRows = words::Rows(kDuplexStapleOpenRows, kDuplexStapleEdgeRows);
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}, {295}, {7}};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn,
                                                     kOrientationCols, kDuplexStapleRows, 0};

// With a binding margin the staples lie on the margin's edge.
inline constexpr RuleInput kMarginStapleIn[] = {{267}, {320}};
inline constexpr Arg kMarginStapleRows[] = {
    0, X,             A,
    X, 0,             A,
    4, kUpperLeft,    A,
    4, kLeftDouble,   A,
    4, kBottomLeft,   A,
    1, kUpperLeft,    A,
    1, kLeftDouble,   A,
    1, kBottomLeft,   A,
    5, kUpperRight,   A,
    5, kRightDouble,  A,
    5, kBottomRight,  A,
    2, kUpperRight,   A,
    2, kRightDouble,  A,
    2, kBottomRight,  A,
    6, kUpperLeft,    A,
    6, kUpperDouble,  A,
    6, kUpperRight,   A,
    3, kUpperLeft,    A,
    3, kUpperDouble,  A,
    3, kUpperRight,   A,
    8, kBottomLeft,   A,
    8, kBottomDouble, A,
    8, kBottomRight,  A,
    7, kBottomLeft,   A,
    7, kBottomDouble, A,
    7, kBottomRight,  A,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kOwner, kMarginStapleIn,
                                                         {}, kMarginStapleRows, 0};

inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION = Traced(rhudal::CSR_MARGINSIDEtoNUP_ORIENTATION);

// Stapled sets need collation ("Yes", "No").
inline constexpr RuleInput kStapleCollateIn[] = {{320}, {18}};
inline constexpr Arg kCollateCols[] = {1, 0};
inline constexpr Arg kStapleCollateRows[] = {
    0, A, A,
    X, A, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE{"CSR_STAPLEPOSITIONtoCOLLATE", kOwner, kStapleCollateIn,
                                                      kCollateCols, kStapleCollateRows, 0};

// A staple at one position needs an output size; mixed-size stapling needs "SameAsPaperSize".
inline constexpr RuleInput kStapleOutputIn[] = {{320}, {262}};
inline constexpr Arg kStapleOutputRows[] = {
    0,             words::kSameAsPaperSize, A,
    0,             X,                       A,
    kLeftDouble,   words::kSameAsPaperSize, P,
    kLeftDouble,   X,                       A,
    kUpperLeft,    words::kSameAsPaperSize, P,
    kUpperLeft,    X,                       A,
    kUpperDouble,  words::kSameAsPaperSize, P,
    kUpperDouble,  X,                       A,
    kUpperRight,   words::kSameAsPaperSize, P,
    kUpperRight,   X,                       A,
    kRightDouble,  words::kSameAsPaperSize, P,
    kRightDouble,  X,                       A,
    kBottomRight,  words::kSameAsPaperSize, P,
    kBottomRight,  X,                       A,
    kBottomDouble, words::kSameAsPaperSize, P,
    kBottomDouble, X,                       A,
    kBottomLeft,   words::kSameAsPaperSize, P,
    kBottomLeft,   X,                       A,
    kMixSize,      words::kSameAsPaperSize, A,
    kMixSize,      X,                       P,
    kMixSize2,     words::kSameAsPaperSize, A,
    kMixSize2,     X,                       P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kOwner,
                                                           kStapleOutputIn, {}, kStapleOutputRows};

// Stapled sets go to the finisher ("MainTray", "Finisher", "OutputTray").
inline constexpr RuleInput kOutBinStapleIn[] = {{320}, {266}};
inline constexpr Arg kOutBinCols[] = {1, 12, 23};
inline constexpr Arg kOutBinStapleRows[] = {
    0,             A, A, A,
    kLeftDouble,   P, A, P,
    kUpperLeft,    P, A, P,
    kUpperDouble,  P, A, P,
    kUpperRight,   P, A, P,
    kRightDouble,  P, A, P,
    kBottomRight,  P, A, P,
    kBottomDouble, P, A, P,
    kBottomLeft,   P, A, P,
    kMixSize,      P, A, P,
    kMixSize2,     P, A, P,
};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kOutBinStapleIn,
                                                     kOutBinCols, kOutBinStapleRows};

// The double staples that the paper source allows: bit 0 the staples along the edge of an upright page's
// turn, bit 1 the others.
inline constexpr RuleInput kSourceIn[] = {{265}};
inline constexpr Arg kSourceDoubleStapleRows[] = {
    7,   3,
    1,   3,
    3,   3,
    2,   3,
    257, 3,
    261, 1,
    262, 1,
    4,   3,
    11,  1,
};
inline constexpr FactSpec kSourceDoubleStaples{"LO_CSR_INPUTBIN_NUP_ORIENTATION", kSourceIn, {},
                                               kSourceDoubleStapleRows};
// The corners and mixed sizes pass; each double staple with each page count takes the fact's bits.
inline constexpr Arg kSourceStapleOpenRows[] = {
    0,            X, A, A,
    kMixSize,     X, A, A,
    kMixSize2,    X, A, A,
    kUpperLeft,   X, A, A,
    kUpperRight,  X, A, A,
    kBottomLeft,  X, A, A,
    kBottomRight, X, A, A,
};
inline constexpr auto kSourceStapleEdgeRows = words::GeneratedRows<4, 24>([](auto row) {
  for (LONG staple : kDoubleStaples)
    for (LONG nup : kNupNumbers) {
      const bool bit0Portrait = SideEdge(staple) != TurnsPages(nup);
      row({staple, nup, Flag(bit0Portrait ? 0 : 1), Flag(bit0Portrait ? 1 : 0)});
    }
});
inline constexpr auto kSourceStapleRows = words::Rows(kSourceStapleOpenRows, kSourceStapleEdgeRows);
inline constexpr RuleInput kSourceStapleIn[] = {{320}, {295}, {7}};
inline constexpr RuleSpec CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION{
    "CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION", kOwner, kSourceStapleIn, kOrientationCols, kSourceStapleRows, 0,
    nullptr, {}, MaskFlags<&CQvDdmDrisel_40::LO_CSR_INPUTBIN_NUP_ORIENTATION>};

inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME = Traced(rhudal::CSR_PRINTTYPEtoUSERNAME);

// A blank cover without collation only for one copy.
inline constexpr RuleInput kCoverCopiesIn[] = {{332}, {18}, {12}};
inline constexpr Arg kCoverCopiesRows[] = {
    0, 1, X, A,
    0, 0, X, A,
    1, 1, X, A,
    1, 0, X, A,
    2, 1, X, A,
    2, 0, 1, A,
};
inline constexpr RuleSpec CSR_COVERTYPEtoCOPIES{"CSR_COVERTYPEtoCOPIES", kOwner, kCoverCopiesIn, {}, kCoverCopiesRows,
                                                0};

// The trays of each tray module (none, two-tray, large two-tray).
inline constexpr RuleInput kTrayModuleIn[] = {{805}, {265}};
inline constexpr Arg kTrayModuleRows[] = {
    0, 261, P,
    0, 262, P,
    0, 2,   P,
    0, 257, P,
    1, 261, P,
    1, 262, P,
    2, 2,   P,
    2, 257, P,
};
inline constexpr RuleSpec CSR_TRAYMODULEtoINPUTBIN{"CSR_TRAYMODULEtoINPUTBIN", kOwner, kTrayModuleIn, {},
                                                   kTrayModuleRows};

// Every print type but "No" needs the hard disk (installed, not installed).
inline constexpr RuleInput kHddIn[] = {{334}, {771}};
inline constexpr Arg kHddCols[] = {1, 0};
inline constexpr Arg kHddRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
    4, A, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwner, kHddIn, kHddCols, kHddRows, 0};

// The stacker and the output tray need the finisher.
inline constexpr RuleInput kFinisherSelectionIn[] = {{773}, {444}};
inline constexpr Arg kFinisherSelectionRows[] = {
    0, 14, P,
    1, 14, A,
    0, 1,  P,
    1, 1,  A,
    0, 0,  A,
    1, 0,  A,
};
inline constexpr RuleSpec CSR_FINISHERtoOUTPUTSELECTION{"CSR_FINISHERtoOUTPUTSELECTION", kOwner, kFinisherSelectionIn,
                                                        {}, kFinisherSelectionRows};

}  // namespace drisel
