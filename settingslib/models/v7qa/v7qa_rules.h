// The constraint rules and device rules of CQvDdmV7QA.
#pragma once

#include <array>

#include "settingslib/models/drisel/drisel_rules.h"
#include "settingslib/models/rhudal/rhudal_rules.h"
#include "settingslib/models/v7qa/v7qa.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/described_rule_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/words.h"

namespace v7qa {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmV7QA";

// A rule of another family with its inputs, columns, rows and default, traced under this class.
constexpr RuleSpec Traced(const RuleSpec& base) { return common::OwnedBy(base, kOwner); }

// Staple positions, page counts and columns.
inline constexpr LONG kLeftDouble = 1, kUpperLeft = 2, kUpperDouble = 3, kUpperRight = 4, kRightDouble = 5;
inline constexpr LONG kBottomRight = 6, kBottomDouble = 7, kBottomLeft = 8, kMixSize = 9, kMixSize2 = 10;
inline constexpr LONG kNupNumbers[] = {1, 2, 4, 8};
inline constexpr Arg kComposeCols[] = {0, 1, 2};   // None, Poster, Booklet
inline constexpr Arg kOrientationCols[] = {1, 2};  // Port, Land
inline constexpr Arg kInstalledCols[] = {1, 0};    // installed, not installed
inline constexpr LONG kSame = words::kSameAsPaperSize;

// ---- options, paper sources and output

// Every print type but "No" needs the hard disk.
inline constexpr RuleInput kHddIn[] = {{334}, {771}};
inline constexpr Arg kHddRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
    3, A, P,
};
inline constexpr RuleSpec kHdd{"CSR_HDD", kOwner, kHddIn, kInstalledCols, kHddRows, 0};
inline constexpr DescribedRule CSR_HDD{kHdd, "HDDとプリント種別"};

// Exactly one of the four-tray module (778) and the multi-tray module (787).
inline constexpr RuleInput kTrayModulesIn[] = {{778}, {787}};
inline constexpr Arg kTrayModulesRows[] = {
    1, 1, P,
    0, 0, P,
    1, 0, A,
    0, 1, A,
};
inline constexpr RuleSpec kTrayModules{"CSR_P4TRAYtoPMULTITRAY", kOwner, kTrayModulesIn, {}, kTrayModulesRows, 0};
inline constexpr DescribedRule CSR_P4TRAYtoPMULTITRAY{kTrayModules, "４段トレイとマルチトレイ"};

// "Tray2" needs the four-tray module, the multi-tray positions are refused with it.
inline constexpr RuleInput kFourTrayIn[] = {{265}, {778}};
inline constexpr Arg kFourTrayRows[] = {
    3,   A, P,
    265, P, A,
    266, P, A,
    267, P, A,
};
inline constexpr RuleSpec kFourTray{"CSR_P4TRAYtoTRAY2", kOwner, kFourTrayIn, kInstalledCols, kFourTrayRows};
inline constexpr DescribedRule CSR_P4TRAYtoTRAY2{kFourTray, "４段トレイとトレイ２"};

// The multi-tray positions need the multi-tray module, "Tray2" is refused with it.
inline constexpr RuleInput kMultiTrayIn[] = {{265}, {787}};
inline constexpr Arg kMultiTrayRows[] = {
    3,   P, A,
    265, A, P,
    266, A, P,
    267, A, P,
};
inline constexpr RuleSpec CSR_PMULTITRAYtoTRAY2{"CSR_PMULTITRAYtoTRAY2", kOwner, kMultiTrayIn, kInstalledCols,
                                                kMultiTrayRows};

inline constexpr RuleInput kBigTrayIn[] = {{265}, {769}};
inline constexpr Arg kBigTrayRows[] = {
    11, A, P,
};
inline constexpr RuleSpec CSR_PHCFtoTRAY6{"CSR_PHCFtoTRAY6", kOwner, kBigTrayIn, kInstalledCols, kBigTrayRows};

// The offset unit (770) and the finisher (773) are not installed together.
inline constexpr RuleInput kOffsetFinisherIn[] = {{770}, {773}};
inline constexpr Arg kOffsetFinisherRows[] = {
    1, P, A,
    0, A, A,
};
inline constexpr RuleSpec CSR_POFFSETtoPSTAPLE{"CSR_POFFSETtoPSTAPLE", kOwner, kOffsetFinisherIn, kInstalledCols,
                                               kOffsetFinisherRows, 0};

// The high-capacity stacker needs the finisher.
inline constexpr RuleInput kFinisherStackerIn[] = {{773}, {444}};
inline constexpr Arg kFinisherStackerRows[] = {
    0, 1, P,
    1, 1, A,
    0, 0, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_FINISHERtoEXTDISCHARGE{"CSR_FINISHERtoEXTDISCHARGE", kOwner, kFinisherStackerIn, {},
                                                     kFinisherStackerRows, 0};

// Without the finisher only "None" for the staple and the punch.
inline constexpr Arg kFinisherPositionRows[] = {
    1, X, A,
    0, 0, A,
    0, X, P,
};
inline constexpr RuleInput kFinisherStapleIn[] = {{773}, {320}};
inline constexpr RuleSpec CSR_FINISHERtoSTAPLE{"CSR_FINISHERtoSTAPLE", kOwner, kFinisherStapleIn, {},
                                               kFinisherPositionRows, 0};
inline constexpr RuleInput kFinisherPunchIn[] = {{773}, {341}};
inline constexpr RuleSpec CSR_FINISHERtoPUNCH{"CSR_FINISHERtoPUNCH", kOwner, kFinisherPunchIn, {},
                                              kFinisherPositionRows, 0};

inline constexpr RuleSpec CSR_COVERTYPEtoCOPIES = Traced(drisel::CSR_COVERTYPEtoCOPIES);

// A1 and A2 print only onto another output paper size.
inline constexpr RuleInput kLargePaperIn[] = {{8}, {262}};
inline constexpr Arg kLargePaperOutputRows[] = {
    270, kSame, P,
    66,  kSame, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kLargePaperIn, {},
                                                         kLargePaperOutputRows};

// The printed size against the paper sources "Auto", "Tray1", "Tray2", "Tray3", "Tray4", "Tray2-1" to
// "Tray2-3", "Tray5" and "Tray6"; a user paper by the module trays' windows, always from "Tray5".
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 257, 265, 266, 267, 4, 11};
constexpr SizeAnswer<10> UserSources(LONG size) {
  const int k = 3 * UserSizeIndex(size);
  return {size, {P, P, P, P, P, Flag(k), Flag(k + 1), Flag(k + 2), A, P}};
}
inline constexpr SizeAnswer<10> kSourceSizes[] = {
    {8,  {A, P, A, A, A, P, P, A, A, P}},
    {9,  {A, A, A, A, A, A, A, A, A, A}},
    {11, {A, A, A, A, A, A, A, A, A, P}},
    {70, {P, P, P, P, P, P, P, P, A, P}},
    {12, {A, P, A, A, A, P, A, A, A, P}},
    {13, {A, A, A, A, A, A, A, A, A, A}},
    {88, {P, P, P, P, P, P, P, P, A, P}},
    {43, {P, P, P, P, P, P, P, P, A, P}},
    {6,  {A, A, A, A, A, A, A, A, A, P}},
    {1,  {A, A, A, A, A, A, A, A, A, A}},
    {5,  {A, P, A, A, A, P, A, A, A, P}},
    {14, {A, P, A, A, A, P, A, A, A, P}},
    {3,  {A, P, A, A, A, P, P, A, A, P}},
    UserSources(262), UserSources(263), UserSources(264), UserSources(265), UserSources(266),
    UserSources(287), UserSources(288), UserSources(289), UserSources(290), UserSources(291),
};
inline constexpr auto kSourceSizeRows = EffectiveSizeRows(kSameAsPaperFirst, kSourceSizes);
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols, kSourceSizeRows, 0, nullptr, {},
    SlotFlags<&CQvDdmV7QA::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION, 10, 3>};

// The printed size against the output bins "MainTray" and "Finisher".
inline constexpr Arg kOutBinCols[] = {1, 12};
inline constexpr SizeAnswer<2> kOutBinSizes[] = {
    {8, {A, A}},   {9, {A, A}},   {11, {A, A}},  {70, {A, P}},  {12, {A, A}},  {13, {A, A}},
    {88, {A, P}},  {43, {A, P}},  {6, {A, P}},   {1, {A, A}},   {5, {A, A}},   {14, {A, A}},
    {3, {A, A}},   {262, {A, P}}, {263, {A, P}}, {264, {A, P}}, {265, {A, P}}, {266, {A, P}},
    {287, {A, P}}, {288, {A, P}}, {289, {A, P}}, {290, {A, P}}, {291, {A, P}},
};
inline constexpr auto kOutBinSizeRows = EffectiveSizeRows(kSameAsPaperFirst, kOutBinSizes);
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {266}};
inline constexpr RuleSpec CSR_OUTBINtoOUTPAPER{"CSR_OUTBINtoOUTPAPER", kOwner, kOutBinSizeIn, kOutBinCols,
                                               kOutBinSizeRows, 0};

// The printed size against duplex "None", "LongEdge" and "ShortEdge".
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr SizeAnswer<3> kDuplexSizes[] = {
    {8, {A, A, A}},   {9, {A, A, A}},   {11, {A, A, A}},  {70, {A, P, P}},  {12, {A, A, A}},  {13, {A, A, A}},
    {88, {A, P, P}},  {43, {A, P, P}},  {6, {A, A, A}},   {1, {A, A, A}},   {5, {A, A, A}},   {14, {A, A, A}},
    {3, {A, A, A}},   {262, {A, A, A}}, {263, {A, A, A}}, {264, {A, A, A}}, {265, {A, A, A}}, {266, {A, A, A}},
    {287, {A, A, A}}, {288, {A, A, A}}, {289, {A, A, A}}, {290, {A, A, A}}, {291, {A, A, A}},
};
inline constexpr auto kDuplexSizeRows = EffectiveSizeRows(kSameAsPaperFirst, kDuplexSizes);
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexSizeIn, kDuplexCols,
                                               kDuplexSizeRows, 0};

// Several pages per sheet exclude a poster and a booklet; 16 and 32 pages per sheet are refused.
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr Arg kNupComposeRows[] = {
    1, A, A, A,
    2, A, P, P,
    4, A, P, P,
    8, A, P, P,
};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kOwner, kNupComposeIn, kComposeCols,
                                                   kNupComposeRows, 0};

// ---- page composition, margins and print types

// Forms are made and laid over only at one page per sheet; 16 and 32 pages per sheet pass.
inline constexpr RuleInput kNupFormIn[] = {{295}, {336}, {339}};
inline constexpr Arg kNupFormRows[] = {
    1, 1, X, A,
    2, 1, X, P,
    4, 1, X, P,
    8, 1, X, P,
    1, X, 1, A,
    2, X, 1, P,
    4, X, 1, P,
    8, X, 1, P,
};
inline constexpr RuleSpec CSR_NUPtoFORM{"CSR_NUPtoFORM", kOwner, kNupFormIn, {}, kNupFormRows};

inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = Traced(rhudal::CSR_DUPLEXtoPAGECOMPOSETYPE);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE = Traced(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE);

// No duplex from paper source 4 ("Tray5", "MSI"); another source code refuses every duplex value.
inline constexpr RuleInput kSourceDuplexIn[] = {{265}, {16}};
inline constexpr Arg kSourceDuplexRows[] = {
    7,   A, A, A,
    1,   A, A, A,
    3,   A, A, A,
    2,   A, A, A,
    257, A, A, A,
    265, A, A, A,
    266, A, A, A,
    267, A, A, A,
    4,   A, P, P,
    11,  A, A, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoINPUTBIN{"CSR_DUPLEXtoINPUTBIN", kOwner, kSourceDuplexIn, kDuplexCols,
                                               kSourceDuplexRows, 0};

// The margin sides in the rules' order; the orientation allowed alternates with the pages per sheet.
inline constexpr LONG kMarginSides[] = {0, 6, 8, 4, 5, 3, 7, 1, 2};
// Port and Land for a side and a page count, as the Rhudal family decides them.
constexpr std::array<LONG, 2> SideByPages(LONG side, LONG nup) {
  const rhudal::SideKind k = rhudal::KindOf(side);
  return rhudal::ByPages(nup, k == rhudal::SideKind::ShortTopBottom || k == rhudal::SideKind::LongLeftRight);
}
// Each margin side with each page count and each duplex: a short-edge margin refuses long-edge duplex, a
// long-edge margin short-edge duplex.
inline constexpr auto kMarginDuplexRows = words::GeneratedRows<5, 108>([](auto row) {
  for (LONG side : kMarginSides)
    for (LONG nup : kNupNumbers)
      for (LONG duplex : {1L, 2L, 3L}) {
        std::array<LONG, 2> r{A, A};
        const rhudal::SideKind k = rhudal::KindOf(side);
        const bool shortSide = k == rhudal::SideKind::ShortTopBottom || k == rhudal::SideKind::ShortLeftRight;
        if (side != 0) r = (shortSide ? duplex == 2 : duplex == 3) ? std::array<LONG, 2>{P, P} : SideByPages(side, nup);
        row({side, nup, duplex, r[0], r[1]});
      }
});
inline constexpr RuleInput kMarginDuplexIn[] = {{267}, {295}, {16}, {7}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginDuplexIn, kOrientationCols, kMarginDuplexRows, 0};

inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE = Traced(rhudal::CSR_PAGECOMPOSETYPEtoMARGINSIDE);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = Traced(common::CSR_PAGECOMPOSETYPEtoFORM);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoCOVERTYPE = Traced(common::CSR_PAGECOMPOSETYPEtoCOVERTYPE);

// The high-capacity stacker is refused when the paper or the cover comes from tray code 4.
inline constexpr RuleInput kManualStackerIn[] = {{265}, {333}, {444}};
inline constexpr Arg kStackerCols[] = {0, 1};
inline constexpr Arg kManualStackerRows[] = {
    4, X, A, P,
    X, 4, A, P,
};
inline constexpr RuleSpec CSR_MANUAL_BINtoOUTPUT_SELECTION{"CSR_MANUAL_BINtoOUTPUT_SELECTION", kOwner,
                                                           kManualStackerIn, kStackerCols, kManualStackerRows};

// Each margin side but None with each page count, against the orientation; other sets pass.
inline constexpr auto kMarginNupRows = words::GeneratedRows<4, 32>([](auto row) {
  for (LONG side : std::span(kMarginSides).subspan(1))
    for (LONG nup : kNupNumbers) {
      const std::array<LONG, 2> r = SideByPages(side, nup);
      row({side, nup, r[0], r[1]});
    }
});
inline constexpr RuleInput kMarginNupIn[] = {{267}, {295}, {7}};
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kOwner, kMarginNupIn,
                                                          kOrientationCols, kMarginNupRows};

// Print type "SintenBox" needs a box number.
int BoxNumberGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kBoxNumberIn[] = {{435}, {334}};
inline constexpr RuleSpec CSR_KNOWLEDGE_BOXtoBOX_NO{"CSR_KNOWLEDGE_BOXtoBOX_NO", kOwner, kBoxNumberIn, {}, {}, 1,
                                                    BoxNumberGiven};

inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME = Traced(rhudal::CSR_PRINTTYPEtoUSERNAME);
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = Traced(rhudal::CSR_PRINTTYPEtoCOPIES);

inline constexpr RuleInput kPrintTypeCollateIn[] = {{334}, {18}};
inline constexpr Arg kPrintTypeCollateRows[] = {
    2, 0, P,
    3, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoPRIVATECOLLATE{"CSR_PRINTTYPEtoPRIVATECOLLATE", kOwner,
                                                        kPrintTypeCollateIn, {}, kPrintTypeCollateRows};

inline constexpr RuleInput kPrintTypeCoverIn[] = {{334}, {332}};
inline constexpr Arg kPrintTypeCoverRows[] = {
    3, 1, P,
    3, 2, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOVERTYPE{"CSR_PRINTTYPEtoCOVERTYPE", kOwner, kPrintTypeCoverIn, {},
                                                   kPrintTypeCoverRows};

// Print type "SintenBox" with the document name type "Set" needs a document name.
int DocumentNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kDocumentNameIn[] = {{334}, {335}, {347}};
inline constexpr Arg kDocumentNameRows[] = {
    3, 0, X, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCONFIDENTIALDOCUMENTNAME{
    "CSR_PRINTTYPEtoCONFIDENTIALDOCUMENTNAME", kOwner, kDocumentNameIn, {}, kDocumentNameRows, 1, DocumentNameGiven};

// The high-capacity stacker refuses uncollated output.
inline constexpr RuleInput kCollateStackerIn[] = {{18}, {444}};
inline constexpr Arg kCollateStackerRows[] = {
    0, 1, P,
    1, 1, A,
    0, 0, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_COLLATEtoEXTDISCHARGE{"CSR_COLLATEtoEXTDISCHARGE", kOwner, kCollateStackerIn, {},
                                                    kCollateStackerRows, 0};

// ---- staples and punches

// The orientation codes of the printed size, of the paper source and of the punch's printed size.
inline constexpr RuleInput kSizeFactIn[] = {{262}, {8}};
inline constexpr SizeAnswer<1> kStapleSizeCodes[] = {
    {8, {2}}, {9, {3}}, {11, {1}}, {12, {2}}, {13, {3}}, {1, {3}}, {5, {2}}, {14, {2}}, {3, {2}},
};
inline constexpr auto kStapleSizeCodeRows = [] {
  // The "SameAsPaperSize" rows, a closing "SameAsPaperSize" row with any paper, then the output sizes and a
  // closing row for any other.
  const auto pairs = EffectiveSizeRows(kSameAsPaperFirst, kStapleSizeCodes);
  constexpr size_t kRun = 3 * std::size(kStapleSizeCodes);
  std::array<Arg, 2 * kRun + 6> rows{};
  size_t at = 0;
  for (size_t i = 0; i < kRun; ++i) rows[at++] = pairs[i];
  for (Arg a : {Arg(kSame), Arg(X), Arg(0)}) rows[at++] = a;
  for (size_t i = kRun; i < 2 * kRun; ++i) rows[at++] = pairs[i];
  for (Arg a : {Arg(X), Arg(X), Arg(0)}) rows[at++] = a;
  return rows;
}();
inline constexpr FactSpec kStapleSizeFact{"LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kSizeFactIn, {},
                                          kStapleSizeCodeRows};

inline constexpr RuleInput kSourceFactIn[] = {{265}};
inline constexpr Arg kSourceCodeRows[] = {
    7,   3,
    1,   1,
    3,   3,
    2,   3,
    257, 3,
    265, 1,
    266, 3,
    267, 3,
    4,   0,
    11,  1,
};
inline constexpr FactSpec kSourceFact{"LO_CSR_INPUTBIN_NUP_ORIENTATION", kSourceFactIn, {}, kSourceCodeRows};

inline constexpr Arg kPunchSizeCodeRows[] = {
    kSame, X, 0,
    8,     X, 2,
    9,     X, 1,
    12,    X, 2,
    13,    X, 1,
    1,     X, 1,
    3,     X, 2,
    X,     X, 0,
};
inline constexpr FactSpec kPunchSizeFact{"LO_CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kSizeFactIn, {},
                                         kPunchSizeCodeRows};

// A poster or a booklet refuses every staple position and every punch position.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION = Traced(drisel::CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION);
inline constexpr RuleInput kComposePunchIn[] = {{341}, {321}};
inline constexpr Arg kComposePunchRows[] = {
    0, A, A, A,
    1, A, P, P,
    3, A, P, P,
    2, A, P, P,
    4, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner,
                                                             kComposePunchIn, kComposeCols, kComposePunchRows, 0};

// No staples for paper from tray code 4, nor with a cover from cover tray 4.
inline constexpr auto kManualStapleRows = words::GeneratedRows<3, 11>([](auto row) {
  row({0, X, A});
  for (LONG s = 1; s <= 10; ++s) row({s, 4, P});
});
inline constexpr RuleInput kManualStapleIn[] = {{320}, {265}};
inline constexpr RuleSpec CSR_MANUAL_BINtoSTAPLEPOSITION{"CSR_MANUAL_BINtoSTAPLEPOSITION", kOwner, kManualStapleIn,
                                                         {}, kManualStapleRows};
inline constexpr auto kCoverStapleRows = words::GeneratedRows<4, 31>([](auto row) {
  row({0, X, X, A});
  for (LONG s = 1; s <= 10; ++s) {
    row({s, 0, 4, A});
    row({s, 1, 4, P});
    row({s, 2, 4, P});
  }
});
inline constexpr RuleInput kCoverStapleIn[] = {{320}, {332}, {333}};
inline constexpr RuleSpec CSR_COVERBIN_MANUALtoSTAPLEPOSITION{"CSR_COVERBIN_MANUALtoSTAPLEPOSITION", kOwner,
                                                              kCoverStapleIn, {}, kCoverStapleRows};

inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE = Traced(drisel::CSR_STAPLEPOSITIONtoDMPAPER_NONE);
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE = Traced(drisel::CSR_STAPLEPOSITIONtoCOLLATE);

// The corners and mixed sizes pass; each double staple with each page count takes the code's bits a (0) and
// b (1): left and right at 1 and 4 pages per sheet a for portrait, b for landscape, the reverse at 2 and 8,
// upper and bottom the mirror image.
inline constexpr LONG kDoubleStaples[] = {kLeftDouble, kRightDouble, kUpperDouble, kBottomDouble};
constexpr bool SideEdge(LONG position) { return position == 1 || position == 5; }
constexpr bool Turned(LONG nup) { return nup == 2 || nup == 8; }
inline constexpr Arg kOpenStapleRows[] = {
    0,            X, A, A,
    kMixSize,     X, A, A,
    kMixSize2,    X, A, A,
    kUpperLeft,   X, A, A,
    kUpperRight,  X, A, A,
    kBottomLeft,  X, A, A,
    kBottomRight, X, A, A,
};
inline constexpr auto kEdgeStapleRows = words::GeneratedRows<4, 16>([](auto row) {
  for (LONG staple : kDoubleStaples)
    for (LONG nup : kNupNumbers) {
      const bool aFirst = SideEdge(staple) != Turned(nup);
      row({staple, nup, Flag(aFirst ? 0 : 1), Flag(aFirst ? 1 : 0)});
    }
});
inline constexpr auto kStapleOrientationRows = words::Rows(kOpenStapleRows, kEdgeStapleRows);
inline constexpr RuleInput kStapleOrientationIn[] = {{320}, {295}, {7}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kStapleOrientationIn, kOrientationCols,
    kStapleOrientationRows, 0, nullptr, {}, MaskFlags<&CQvDdmV7QA::LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION>, FlagCall::AtFirstFlagRow};
inline constexpr RuleSpec CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION{
    "CSR_INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION", kOwner, kStapleOrientationIn, kOrientationCols,
    kStapleOrientationRows, 0, nullptr, {}, MaskFlags<&CQvDdmV7QA::LO_CSR_INPUTBIN_NUP_ORIENTATION>, FlagCall::AtFirstFlagRow};

// On two-sided printing a double staple lies on the edge the pages turn on.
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
inline constexpr auto kDuplexStapleEdgeRows = words::GeneratedRows<5, 32>([](auto row) {
  for (LONG duplex : {2L, 3L})
    for (LONG staple : kDoubleStaples)
      for (LONG nup : kNupNumbers) {
        const bool portrait = ((duplex == 2) == SideEdge(staple)) != Turned(nup);
        row({duplex, staple, nup, portrait ? A : P, portrait ? P : A});
      }
});
inline constexpr auto kDuplexStapleRows = words::Rows(kDuplexStapleOpenRows, kDuplexStapleEdgeRows);
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}, {295}, {7}};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn,
                                                     kOrientationCols, kDuplexStapleRows, 0};

inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION = Traced(drisel::CSR_MARGINSIDEtoSTAPLEPOSITION);

// "MixSize" and "MixSize2" only with "SameAsPaperSize" and A3, A4, B4 or B5.
inline constexpr RuleInput kMixStapleIn[] = {{262}, {8}, {320}};
inline constexpr Arg kMixStapleRows[] = {
    X,     X,  0,            A,
    X,     X,  kLeftDouble,  A,
    X,     X,  kRightDouble, A,
    X,     X,  kUpperDouble, A,
    X,     X,  kBottomDouble, A,
    X,     X,  kUpperLeft,   A,
    X,     X,  kUpperRight,  A,
    X,     X,  kBottomLeft,  A,
    X,     X,  kBottomRight, A,
    kSame, 8,  X,            A,
    kSame, 9,  X,            A,
    kSame, 12, X,            A,
    kSame, 13, X,            A,
};
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, kMixStapleIn, {},
                                                        kMixStapleRows, 0};

// "MixSize" and "MixSize2" need one page per sheet, simplex printing and automatic paper selection.
inline constexpr LONG kSinglePositions[] = {0,          kLeftDouble, kRightDouble, kUpperDouble, kBottomDouble,
                                            kUpperLeft, kUpperRight, kBottomLeft,  kBottomRight};
template <LONG V>
constexpr auto MixedNeedsRows() {
  return words::GeneratedRows<3, 10>([](auto row) {
    for (LONG s : kSinglePositions) row({s, X, A});
    row({X, V, A});
  });
}
inline constexpr auto kMixOneUpRows = MixedNeedsRows<1>();
inline constexpr auto kMixSimplexRows = MixedNeedsRows<1>();
inline constexpr auto kMixAutoTrayRows = MixedNeedsRows<words::kAutoTray>();
inline constexpr RuleInput kStapleNupIn[] = {{320}, {295}};
inline constexpr RuleInput kStapleDuplexIn[] = {{320}, {16}};
inline constexpr RuleInput kStapleSourceIn[] = {{320}, {265}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoNUPNUMBER{"CSR_STAPLEPOSITIONtoNUPNUMBER", kOwner, kStapleNupIn, {},
                                                        kMixOneUpRows, 0};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDUPLEX{"CSR_STAPLEPOSITIONtoDUPLEX", kOwner, kStapleDuplexIn, {},
                                                     kMixSimplexRows, 0};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoINPUTBIN{"CSR_STAPLEPOSITIONtoINPUTBIN", kOwner, kStapleSourceIn, {},
                                                       kMixAutoTrayRows, 0};

// Staple and punch share an edge; the mixed sizes refuse every punch position.
inline constexpr Arg kStaplePunchRows[] = {
    0,             X, A,
    kLeftDouble,   0, A,
    kLeftDouble,   1, A,
    kLeftDouble,   3, P,
    kLeftDouble,   2, P,
    kLeftDouble,   4, P,
    kRightDouble,  0, A,
    kRightDouble,  1, P,
    kRightDouble,  3, A,
    kRightDouble,  2, P,
    kRightDouble,  4, P,
    kUpperDouble,  0, A,
    kUpperDouble,  1, P,
    kUpperDouble,  3, P,
    kUpperDouble,  2, A,
    kUpperDouble,  4, P,
    kBottomDouble, 0, A,
    kBottomDouble, 1, P,
    kBottomDouble, 3, P,
    kBottomDouble, 2, P,
    kBottomDouble, 4, A,
    kUpperLeft,    0, A,
    kUpperLeft,    1, A,
    kUpperLeft,    3, P,
    kUpperLeft,    2, A,
    kUpperLeft,    4, P,
    kUpperRight,   0, A,
    kUpperRight,   1, P,
    kUpperRight,   3, A,
    kUpperRight,   2, A,
    kUpperRight,   4, P,
    kBottomLeft,   0, A,
    kBottomLeft,   1, A,
    kBottomLeft,   3, P,
    kBottomLeft,   2, P,
    kBottomLeft,   4, A,
    kBottomRight,  0, A,
    kBottomRight,  1, P,
    kBottomRight,  3, A,
    kBottomRight,  2, P,
    kBottomRight,  4, A,
    X,             0, A,
};
inline constexpr RuleInput kStaplePunchIn[] = {{320}, {341}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwner,
                                                            kStaplePunchIn, {}, kStaplePunchRows, 0};

// No punch for paper from tray code 4, nor with a cover from cover tray 4.
inline constexpr RuleInput kManualPunchIn[] = {{265}, {333}, {332}, {341}};
inline constexpr Arg kManualPunchRows[] = {
    X, X, X, 0, A,
    4, X, X, X, P,
    X, X, 0, X, A,
    X, 4, X, X, P,
};
inline constexpr RuleSpec CSR_DMBIN_MANUALtoPUNCHPOSITION{"CSR_DMBIN_MANUALtoPUNCHPOSITION", kOwner, kManualPunchIn,
                                                          {}, kManualPunchRows};

// Punching needs an output paper size other than "SameAsPaperSize", and collation.
inline constexpr RuleInput kPunchOutputIn[] = {{341}, {262}};
inline constexpr Arg kPunchOutputRows[] = {
    0, X,     A,
    X, kSame, P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoDMPAPER_NONE{"CSR_PUNCHPOSITIONtoDMPAPER_NONE", kOwner, kPunchOutputIn,
                                                          {}, kPunchOutputRows};
inline constexpr RuleInput kPunchCollateIn[] = {{341}, {18}};
inline constexpr Arg kPunchCollateRows[] = {
    X, 1, A,
    0, 0, A,
    X, 0, P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoCOLLATE{"CSR_PUNCHPOSITIONtoCOLLATE", kOwner, kPunchCollateIn, {},
                                                     kPunchCollateRows, 0};

// No punch passes; each punch edge with each page count takes the code's bits, left and right as the left and
// right double staples, upper and bottom as theirs.
inline constexpr Arg kOpenPunchRows[] = {
    0, X, A, A,
};
inline constexpr auto kEdgePunchRows = words::GeneratedRows<4, 16>([](auto row) {
  for (LONG punch : {1L, 3L, 2L, 4L})
    for (LONG nup : kNupNumbers) {
      const bool aFirst = (punch == 1 || punch == 3) != Turned(nup);
      row({punch, nup, Flag(aFirst ? 0 : 1), Flag(aFirst ? 1 : 0)});
    }
});
inline constexpr auto kPunchOrientationRows = words::Rows(kOpenPunchRows, kEdgePunchRows);
inline constexpr RuleInput kPunchOrientationIn[] = {{341}, {295}, {7}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kPunchOrientationIn, kOrientationCols,
    kPunchOrientationRows, 0, nullptr, {}, MaskFlags<&CQvDdmV7QA::LO_CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION>, FlagCall::AtFirstFlagRow};
inline constexpr RuleSpec CSR_INPUTBIN_NUP_ORIENTATIONtoPUNCHPOSITION{
    "CSR_INPUTBIN_NUP_ORIENTATIONtoPUNCHPOSITION", kOwner, kPunchOrientationIn, kOrientationCols,
    kPunchOrientationRows, 0, nullptr, {}, MaskFlags<&CQvDdmV7QA::LO_CSR_INPUTBIN_NUP_ORIENTATION>, FlagCall::AtFirstFlagRow};

// On two-sided printing a punch lies on the edge the pages turn on; simplex, no punch and 16 or 32 pages per
// sheet pass.
inline constexpr auto kPunchDuplexRows = words::GeneratedRows<5, 32>([](auto row) {
  for (LONG punch : {1L, 3L, 2L, 4L})
    for (LONG duplex : {2L, 3L})
      for (LONG nup : kNupNumbers) {
        const bool portrait = ((duplex == 2) == (punch == 1 || punch == 3)) != Turned(nup);
        row({punch, duplex, nup, portrait ? A : P, portrait ? P : A});
      }
});
inline constexpr RuleInput kPunchDuplexIn[] = {{341}, {16}, {295}, {7}};
inline constexpr RuleSpec CSR_PUNCHPOSITION_NUP_ORIENTATIONtoDUPLEX{
    "CSR_PUNCHPOSITION_NUP_ORIENTATIONtoDUPLEX", kOwner, kPunchDuplexIn, kOrientationCols, kPunchDuplexRows};

// The punch lies on the binding edge.
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION = Traced(common::CSR_MARGINSIDEtoPUNCHPOSITION);

// ---- device rules

inline constexpr RuleSpec DEVCSR_Tray4ToMultiTray{"DEVCSR_Tray4ToMultiTray", kOwner, kTrayModulesIn, {},
                                                  kTrayModulesRows, 0};
inline constexpr RuleSpec DEVCSR_POFFSETtoPSTAPLE{"DEVCSR_POFFSETtoPSTAPLE", kOwner, kOffsetFinisherIn, kInstalledCols,
                                                  kOffsetFinisherRows, 0};
inline constexpr RuleSpec DEVCSR_OStoJobOwner = Traced(rhudal::DEVCSR_OStoJobOwner);

// ---- the version variant: both tray rules allow every set that holds their inputs

namespace rc {
inline constexpr const char* kOwner = "CQvDdmV7QA_rc";
inline constexpr RuleSpec CSR_P4TRAYtoTRAY2{"CSR_P4TRAYtoTRAY2", kOwner, kFourTrayIn, {}, {}};
inline constexpr RuleSpec CSR_PMULTITRAYtoTRAY2{"CSR_PMULTITRAYtoTRAY2", kOwner, kMultiTrayIn, {}, {}};
}  // namespace rc

}  // namespace v7qa
