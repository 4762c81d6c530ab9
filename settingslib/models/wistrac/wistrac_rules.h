// The constraint rules of CQvDdmWistrac, in the groups of its member list.
#pragma once

#include <array>

#include "settingslib/models/frelsk/frelsk_rules.h"
#include "settingslib/models/rhudal/rhudal_rules.h"
#include "settingslib/models/wistrac/wistrac.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace wistrac {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmWistrac";

// A rule of another family with its inputs and rows, traced under this class.
constexpr RuleSpec Traced(const RuleSpec& base) {
  RuleSpec spec = base;
  spec.owner = kOwner;
  return spec;
}

// ---- option and tray rules

// Every print type but "No" needs the hard disk (installed, not installed).
inline constexpr RuleInput kHddIn[] = {{334}, {771}};
inline constexpr Arg kHddCols[] = {1, 0};
inline constexpr Arg kHddRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
    4, A, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwner, kHddIn, kHddCols, kHddRows, P};

// Tray 4 of either kind needs tray 3 of either kind (tray 3: none, standard, large).
inline constexpr RuleInput kTray3Tray4In[] = {{802}, {801}};
inline constexpr Arg kTrayKindCols[] = {0, 1, 2};
inline constexpr Arg kTray3Tray4Rows[] = {
    0, A, A, A,
    1, P, A, A,
    2, P, A, A,
};
inline constexpr RuleSpec CSR_PTRAY3toPTRAY4{"CSR_PTRAY3toPTRAY4", kOwner, kTray3Tray4In, kTrayKindCols,
                                             kTray3Tray4Rows, P};

// The standard tray value needs the standard tray installed, the large tray value the large one.
inline constexpr Arg kTray3Rows[] = {
    0, 2,   P,
    1, 2,   A,
    2, 2,   P,
    0, 261, P,
    1, 261, P,
    2, 261, A,
};
inline constexpr Arg kTray4Rows[] = {
    0, 257, P,
    1, 257, A,
    2, 257, P,
    0, 262, P,
    1, 262, P,
    2, 262, A,
};
inline constexpr RuleInput kTray3SourceIn[] = {{801}, {265}};
inline constexpr RuleInput kTray3InsertIn[] = {{801}, {389}};
inline constexpr RuleInput kTray3CoverIn[] = {{801}, {333}};
inline constexpr RuleSpec CSR_PTRAY3toINPUTBIN{"CSR_PTRAY3toINPUTBIN", kOwner, kTray3SourceIn, {}, kTray3Rows};
inline constexpr RuleSpec CSR_PTRAY3toOHPINSERTSHEETBIN{"CSR_PTRAY3toOHPINSERTSHEETBIN", kOwner, kTray3InsertIn, {},
                                                        kTray3Rows};
inline constexpr RuleSpec CSR_PTRAY3toCOVERBIN{"CSR_PTRAY3toCOVERBIN", kOwner, kTray3CoverIn, {}, kTray3Rows};
inline constexpr RuleInput kTray4SourceIn[] = {{802}, {265}};
inline constexpr RuleInput kTray4InsertIn[] = {{802}, {389}};
inline constexpr RuleInput kTray4CoverIn[] = {{802}, {333}};
inline constexpr RuleSpec CSR_PTRAY4toINPUTBIN{"CSR_PTRAY4toINPUTBIN", kOwner, kTray4SourceIn, {}, kTray4Rows};
inline constexpr RuleSpec CSR_PTRAY4toOHPINSERTSHEETBIN{"CSR_PTRAY4toOHPINSERTSHEETBIN", kOwner, kTray4InsertIn, {},
                                                        kTray4Rows};
inline constexpr RuleSpec CSR_PTRAY4toCOVERBIN{"CSR_PTRAY4toCOVERBIN", kOwner, kTray4CoverIn, {}, kTray4Rows};

// With the manual tray the first tray's own value is refused, without it the manual feed.
inline constexpr Arg kManualRows[] = {
    1, 1, P,
    1, 4, A,
    0, 1, A,
    0, 4, P,
};
inline constexpr RuleInput kManualSourceIn[] = {{786}, {265}};
inline constexpr RuleInput kManualInsertIn[] = {{786}, {389}};
inline constexpr RuleInput kManualCoverIn[] = {{786}, {333}};
inline constexpr RuleSpec CSR_OPTIONMANUALtoINPUTBIN{"CSR_OPTIONMANUALtoINPUTBIN", kOwner, kManualSourceIn, {},
                                                     kManualRows};
inline constexpr RuleSpec CSR_OPTIONMANUALtoOHPINSERTSHEETBIN{"CSR_OPTIONMANUALtoOHPINSERTSHEETBIN", kOwner,
                                                              kManualInsertIn, {}, kManualRows};
inline constexpr RuleSpec CSR_OPTIONMANUALtoCOVERBIN{"CSR_OPTIONMANUALtoCOVERBIN", kOwner, kManualCoverIn, {},
                                                     kManualRows};

// The largest documents name their output size.
inline constexpr RuleInput kOutputSizeIn[] = {{8}, {262}};
inline constexpr Arg kOutputSizeRows[] = {
    270, 267, P,
    66,  267, P,
    45,  267, P,
    276, 267, P,
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, kOutputSizeIn, {},
                                                         kOutputSizeRows};

// ---- paper-size rules, by the effective size (the output size, or the paper size with "SameAsPaperSize")

// How a standard size is served.
enum class Source { All, Tray5 };
enum class Bin { All, Main, MainRear };
enum class Sides { All, None };
struct SizeUse {
  LONG size;
  Source source;
  Bin bin;
  Sides duplex;
};
inline constexpr SizeUse kSizeUses[] = {
    {8, Source::All, Bin::Main, Sides::All},        {9, Source::All, Bin::All, Sides::All},
    {11, Source::All, Bin::All, Sides::All},        {12, Source::All, Bin::Main, Sides::All},
    {13, Source::All, Bin::All, Sides::All},        {43, Source::Tray5, Bin::All, Sides::All},
    {272, Source::Tray5, Bin::All, Sides::None},    {6, Source::Tray5, Bin::All, Sides::All},
    {7, Source::Tray5, Bin::MainRear, Sides::All},  {1, Source::All, Bin::All, Sides::All},
    {5, Source::All, Bin::Main, Sides::All},        {14, Source::Tray5, Bin::Main, Sides::All},
    {3, Source::Tray5, Bin::Main, Sides::All},      {37, Source::Tray5, Bin::All, Sides::None},
    {20, Source::Tray5, Bin::All, Sides::None},     {27, Source::Tray5, Bin::All, Sides::None},
    {28, Source::Tray5, Bin::All, Sides::None},
};
inline constexpr size_t kRuledSizes = std::size(kSizeUses) + std::size(words::kUserSizes);

// The standard sizes, then the user sizes, once per half: "SameAsPaperSize" with the paper size, then the
// output size with any paper size; `answers(size, index of a user size or -1, second half)`.
template <size_t Cols, class Answers>
constexpr auto SizeRows(Answers answers) {
  return words::GeneratedRows<2 + Cols, 2 * kRuledSizes>([&](auto line) {
    for (bool second : {false, true}) {
      auto row = [&](LONG size, int user) {
        const std::array<LONG, Cols> r = answers(size, user, second);
        std::array<Arg, 2 + Cols> v{};
        v[0] = second ? Arg(size) : Arg(words::kSameAsPaperSize);
        v[1] = second ? Arg(X) : Arg(size);
        for (size_t c = 0; c < Cols; ++c) v[2 + c] = r[c];
        if constexpr (Cols == 2) line({v[0], v[1], v[2], v[3]});
        if constexpr (Cols == 3) line({v[0], v[1], v[2], v[3], v[4]});
        if constexpr (Cols == 8) line({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]});
      };
      for (const SizeUse& s : kSizeUses) row(s.size, -1);
      for (size_t k = 0; k < std::size(words::kUserSizes); ++k) row(words::kUserSizes[k], static_cast<int>(k));
    }
  });
}
constexpr const SizeUse& UseOf(LONG size) {
  for (const SizeUse& s : kSizeUses)
    if (s.size == size) return s;
  throw "not a ruled size";
}

// Paper sources Auto, Tray1, Tray2, Tray3, Tray3Large, Tray4, Tray4Large, Tray5; a user size from trays 2 to 4
// only within the trays' window.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 261, 257, 262, 4};
inline constexpr auto kSourceSizeRows = SizeRows<8>([](LONG size, int user, bool) {
  if (user >= 0) {
    const LONG f = Flag(user);
    return std::array<LONG, 8>{A, A, f, f, f, f, f, A};
  }
  if (UseOf(size).source == Source::All) return std::array<LONG, 8>{A, A, A, A, A, A, A, A};
  return std::array<LONG, 8>{P, P, P, P, P, P, P, A};
});
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols, kSourceSizeRows, P, nullptr, {},
    SlotFlags<&CQvDdmWistrac::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// Output bins MainTray, RearTray, OffsetCatchTray; a user size to the rear or the offset catch tray by its two
// entries of the bins' windows.
inline constexpr RuleInput kBinSizeIn[] = {{262}, {8}, {266}};
inline constexpr Arg kBinCols[] = {1, 22, 14};
inline constexpr auto kBinSizeRows = SizeRows<3>([](LONG size, int user, bool) {
  if (user >= 0) return std::array<LONG, 3>{A, Flag(2 * user), Flag(2 * user + 1)};
  switch (UseOf(size).bin) {
    case Bin::All: return std::array<LONG, 3>{A, A, A};
    case Bin::Main: return std::array<LONG, 3>{A, P, P};
    case Bin::MainRear: break;
  }
  return std::array<LONG, 3>{A, A, P};
});
inline constexpr RuleSpec CSR_OUTBINtoOUTPAPER{
    "CSR_OUTBINtoOUTPAPER", kOwner, kBinSizeIn, kBinCols, kBinSizeRows, P, nullptr, {},
    SlotFlags<&CQvDdmWistrac::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITIONUSERDEFINITION, 20, 2>};

// Duplex None, LongEdge, ShortEdge; a user size two-sided only within the duplex window.
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexSizeRows = SizeRows<3>([](LONG size, int user, bool) {
  if (user >= 0) return std::array<LONG, 3>{A, Flag(user), Flag(user)};
  if (UseOf(size).duplex == Sides::All) return std::array<LONG, 3>{A, A, A};
  return std::array<LONG, 3>{A, P, P};
});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexSizeIn, kDuplexCols, kDuplexSizeRows, P, nullptr, {},
    SlotFlags<&CQvDdmWistrac::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// Page composition None, Poster, Booklet: a standard booklet needs an explicit output size; a user size is a
// booklet only within the duplex window.
inline constexpr RuleInput kComposeSizeIn[] = {{262}, {8}, {321}};
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr auto kComposeSizeRows = SizeRows<3>([](LONG, int user, bool second) {
  if (user >= 0) return std::array<LONG, 3>{A, A, Flag(user)};
  return std::array<LONG, 3>{A, A, second ? A : P};
});
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE{
    "CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", kOwner, kComposeSizeIn, kComposeCols, kComposeSizeRows, P, nullptr, {},
    SlotFlags<&CQvDdmWistrac::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// OHP insert sheets Yes, No: none with a user size.
inline constexpr RuleInput kInsertSizeIn[] = {{262}, {8}, {481}};
inline constexpr Arg kInsertCols[] = {1, 0};
inline constexpr auto kInsertSizeRows = SizeRows<2>([](LONG, int user, bool) {
  return user >= 0 ? std::array<LONG, 2>{P, A} : std::array<LONG, 2>{A, A};
});
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoPAPERSIZE{"CSR_OHPINSERTSHEETtoPAPERSIZE", kOwner, kInsertSizeIn,
                                                        kInsertCols, kInsertSizeRows, P};

// ---- paper-type, duplex, output and copy rules

// Paper type 2 not from Tray5 (sources Auto, Tray1, Tray2, Tray3, Tray4, Tray3Large, Tray4Large, Tray5).
inline constexpr Arg kTypeSourceCols[] = {7, 1, 3, 2, 257, 261, 262, 4};
inline constexpr Arg kTypeSourceRows[] = {
    0,  A, A, A, A, A, A, A, A,
    1,  A, A, A, A, A, A, A, A,
    2,  A, A, A, A, A, A, A, P,
    3,  A, A, A, A, A, A, A, A,
    11, A, A, A, A, A, A, A, A,
    13, A, A, A, A, A, A, A, A,
    14, A, A, A, A, A, A, A, A,
    15, A, A, A, A, A, A, A, A,
    16, A, A, A, A, A, A, A, A,
    17, A, A, A, A, A, A, A, A,
    28, A, A, A, A, A, A, A, A,
    48, A, A, A, A, A, A, A, A,
};
inline constexpr RuleInput kTypeSourceIn[] = {{388}, {265}};
inline constexpr RuleInput kApsTypeSourceIn[] = {{4102}, {265}};
inline constexpr RuleSpec CSR_INPUTBINtoPAPERTYPE{"CSR_INPUTBINtoPAPERTYPE", kOwner, kTypeSourceIn, kTypeSourceCols,
                                                  kTypeSourceRows};
inline constexpr RuleSpec CSR_INPUTBINtoPAPERTYPEAPS{"CSR_INPUTBINtoPAPERTYPEAPS", kOwner, kApsTypeSourceIn,
                                                     kTypeSourceCols, kTypeSourceRows};

// OHP film from Tray5 (by paper type) or chosen automatically (by the type for automatic selection) is
// printed single-sided (duplex None, LongEdge, ShortEdge).
inline constexpr LONG kDuplexTypes[] = {0, 1, 2, 3, 11, 13, 14, 15, 16, 17};
template <LONG Source>
constexpr auto DuplexTypeRows() {
  return words::GeneratedRows<5, std::size(kDuplexTypes)>([](auto line) {
    for (LONG type : kDuplexTypes) line({type, Source, A, type == 3 ? P : A, type == 3 ? P : A});
  });
}
inline constexpr auto kDuplexTypeRows = DuplexTypeRows<words::kTray5>();
inline constexpr auto kDuplexApsTypeRows = DuplexTypeRows<words::kAutoTray>();
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr RuleInput kDuplexApsTypeIn[] = {{4102}, {265}, {16}};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPEAPS{"CSR_DUPLEXtoPAPERTYPEAPS", kOwner, kDuplexApsTypeIn,
                                                   kDuplexCols, kDuplexApsTypeRows};

// A booklet needs the duplex unit (None, Poster, Booklet).
inline constexpr RuleInput kDuplexUnitComposeIn[] = {{775}, {321}};
inline constexpr Arg kDuplexUnitComposeRows[] = {
    1, A, A, A,
    0, A, A, P,
};
inline constexpr RuleSpec CSR_OPTIONDUPLEXtoPAGECOMPOSETYPE{"CSR_OPTIONDUPLEXtoPAGECOMPOSETYPE", kOwner,
                                                            kDuplexUnitComposeIn, kComposeCols,
                                                            kDuplexUnitComposeRows, P};

// A booklet is long-edge duplex, a poster single-sided.
inline constexpr RuleInput kDuplexComposeIn[] = {{16}, {321}};
inline constexpr Arg kDuplexComposeRows[] = {
    1, A, A, P,
    2, A, P, A,
    3, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE{"CSR_DUPLEXtoPAGECOMPOSETYPE", kOwner, kDuplexComposeIn,
                                                      kComposeCols, kDuplexComposeRows, P};

// The face-up tray takes single-sided jobs only (NotSpecified, FaceUpTray).
inline constexpr Arg kSelectionCols[] = {0, 2};
inline constexpr RuleInput kDuplexSelectionIn[] = {{16}, {444}};
inline constexpr Arg kDuplexSelectionRows[] = {
    1, A, A,
    2, A, P,
    3, A, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPUT_SELECTION{"CSR_DUPLEXtoOUTPUT_SELECTION", kOwner, kDuplexSelectionIn,
                                                       kSelectionCols, kDuplexSelectionRows, P};

// Substitute-tray setting 5 needs the manual tray (installed, not installed).
inline constexpr RuleInput kSubstTrayIn[] = {{1037}, {786}};
inline constexpr Arg kInstalledCols[] = {1, 0};
inline constexpr Arg kSubstTrayRows[] = {
    0, A, A,
    1, A, A,
    5, A, P,
    2, A, A,
    3, A, A,
};
inline constexpr RuleSpec CSR_MANUAL_TRAYtoCONFIGSUBSTTRAY{"CSR_MANUAL_TRAYtoCONFIGSUBSTTRAY", kOwner, kSubstTrayIn,
                                                           kInstalledCols, kSubstTrayRows, P};

// Two-sided printing needs the duplex unit.
inline constexpr RuleInput kDuplexUnitIn[] = {{775}, {16}};
inline constexpr Arg kDuplexUnitRows[] = {
    1, A, A, A,
    0, A, P, P,
};
inline constexpr RuleSpec CSR_OPTIONDUPLEXtoDUPLEX{"CSR_OPTIONDUPLEXtoDUPLEX", kOwner, kDuplexUnitIn, kDuplexCols,
                                                   kDuplexUnitRows, P};

// Offset stacking (None, Job, Set) needs the offset catch tray.
inline constexpr RuleInput kOffsetTrayIn[] = {{770}, {331}};
inline constexpr Arg kOffsetCols[] = {0, 1, 2};
inline constexpr Arg kOffsetTrayRows[] = {
    1, A, A, A,
    0, A, P, P,
};
inline constexpr RuleSpec CSR_OPTIONOFFSETtoOFFSETCATCH{"CSR_OPTIONOFFSETtoOFFSETCATCH", kOwner, kOffsetTrayIn,
                                                        kOffsetCols, kOffsetTrayRows, P};

// The face-up tray needs the rear tray.
inline constexpr RuleInput kRearTrayIn[] = {{796}, {444}};
inline constexpr Arg kRearTrayRows[] = {
    1, A, A,
    0, A, P,
};
inline constexpr RuleSpec CSR_REARTRAYtoSELECTION{"CSR_REARTRAYtoSELECTION", kOwner, kRearTrayIn, kSelectionCols,
                                                  kRearTrayRows, P};

// The rear tray is the face-up tray.
inline constexpr RuleInput kBinSelectionIn[] = {{266}, {444}};
inline constexpr Arg kBinSelectionRows[] = {
    22, 0, P,
    22, 2, A,
    1,  0, A,
    1,  2, P,
    14, 0, A,
    14, 2, P,
};
inline constexpr RuleSpec CSR_OUTPUTBINtoOUTPUTSELECTION{"CSR_OUTPUTBINtoOUTPUTSELECTION", kOwner, kBinSelectionIn,
                                                         {}, kBinSelectionRows, P};

// Offset stacking not to the main tray, always to the offset catch tray.
inline constexpr RuleInput kBinOffsetIn[] = {{266}, {331}};
inline constexpr Arg kBinOffsetRows[] = {
    22, 0, A,
    22, 1, A,
    22, 2, A,
    1,  0, A,
    1,  1, P,
    1,  2, P,
    14, 0, P,
    14, 1, A,
    14, 2, A,
};
inline constexpr RuleSpec CSR_OUTPUTBINtoOFFSETCATCH{"CSR_OUTPUTBINtoOFFSETCATCH", kOwner, kBinOffsetIn, {},
                                                     kBinOffsetRows, P};

// OHP insert sheets only for a single copy.
inline constexpr RuleInput kInsertCopiesIn[] = {{481}, {12}};
inline constexpr Arg kInsertCopiesRows[] = {
    1, 1, A,
    0, X, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoCOPIES{"CSR_OHPINSERTSHEETtoCOPIES", kOwner, kInsertCopiesIn, {},
                                                     kInsertCopiesRows, P};

// A blank cover without collation only for one copy.
inline constexpr RuleSpec CSR_COVERTYPEtoCOPIES = common::OwnedBy(frelsk::CSR_COVERTYPEtoCOPIES, kOwner);

// With the smallest memory and no hard disk a blank cover only for one copy; larger memories allow every
// cover.
inline constexpr RuleInput kCoverMemoryIn[] = {{803}, {332}, {771}, {12}};
inline constexpr auto kCoverMemoryRows = words::GeneratedRows<5, 24>([](auto line) {
  line({1, 0, 1, X, A});
  line({1, 0, 0, X, A});
  line({1, 1, 1, X, A});
  line({1, 1, 0, X, A});
  line({1, 2, 1, X, A});
  line({1, 2, 0, 1, A});
  for (LONG memory : {2, 3, 4})
    for (LONG cover : {0, 1, 2})
      for (LONG disk : {1, 0}) line({memory, cover, disk, X, A});
});
inline constexpr RuleSpec CSR_COVERTYPEtoCOPIES_MEMORY_HARDDISK{"CSR_COVERTYPEtoCOPIES_MEMORY_HARDDISK", kOwner,
                                                                kCoverMemoryIn, {}, kCoverMemoryRows, P};

// ---- layout rules

inline constexpr LONG kNups[] = {2, 4, 8, 16, 32};
// The binding-margin sides, in the rules' order.
inline constexpr LONG kMarginSides[] = {6, 8, 4, 5, 3, 7, 1, 2};

// Posters and booklets only with one page per sheet (None, Poster, Booklet).
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr auto kNupComposeRows = words::GeneratedRows<4, 6>([](auto line) {
  line({1, A, A, A});
  for (LONG nup : kNups) line({nup, A, P, P});
});
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kOwner, kNupComposeIn, kComposeCols,
                                                   kNupComposeRows, P};

// Form creation and overlay printing only with one page per sheet.
inline constexpr RuleInput kNupFormIn[] = {{295}, {336}, {339}};
inline constexpr auto kNupFormRows = words::GeneratedRows<4, 12>([](auto line) {
  line({1, 1, X, A});
  for (LONG nup : kNups) line({nup, 1, X, P});
  line({1, X, 1, A});
  for (LONG nup : kNups) line({nup, X, 1, P});
});
inline constexpr RuleSpec CSR_NUPtoFORM{"CSR_NUPtoFORM", kOwner, kNupFormIn, {}, kNupFormRows};

// A poster needs the print position LeftUpper (None, Poster, Booklet).
inline constexpr RuleInput kOriginIn[] = {{382}, {321}};
inline constexpr const auto& kOriginRows = common::kComposeOriginRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN{"CSR_PAGECOMPOSETYPEtoORIGIN", kOwner, kOriginIn, kComposeCols,
                                                      kOriginRows, P};

// The binding side against duplex, orientation and page turn by N-up.
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE =
    Traced(frelsk::CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE);

// Posters and booklets only without a binding margin.
inline constexpr RuleInput kMarginComposeIn[] = {{267}, {321}};
inline constexpr auto kMarginComposeRows = words::GeneratedRows<4, 9>([](auto line) {
  line({0, A, A, A});
  for (LONG side : kMarginSides) line({side, A, P, P});
});
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE{"CSR_PAGECOMPOSETYPEtoMARGINSIDE", kOwner,
                                                          kMarginComposeIn, kComposeCols, kMarginComposeRows, P};

// No form creation or overlay printing with posters or booklets.
inline constexpr RuleInput kComposeFormIn[] = {{321}, {336}, {339}};
inline constexpr Arg kComposeFormRows[] = {
    1, 1, X, P,
    1, X, 1, P,
    2, 1, X, P,
    2, X, 1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM{"CSR_PAGECOMPOSETYPEtoFORM", kOwner, kComposeFormIn, {},
                                                    kComposeFormRows};

// No covers with posters (None, Top, Blank).
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoCOVERTYPE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoCOVERTYPE, kOwner);

// Print-position adjustment (Position, None) only without a binding margin, and not with posters or booklets.
inline constexpr RuleInput kMarginPositionIn[] = {{267}, {4106}};
inline constexpr Arg kAdjustCols[] = {1, 0};
inline constexpr auto kMarginPositionRows = words::GeneratedRows<3, 9>([](auto line) {
  line({0, A, A});
  for (LONG side : kMarginSides) line({side, P, A});
});
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner, kMarginPositionIn,
                                                        kAdjustCols, kMarginPositionRows, P};
inline constexpr RuleInput kComposePositionIn[] = {{321}, {4106}};
inline constexpr Arg kComposePositionRows[] = {
    0, A, A,
    1, P, A,
    2, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPRINTPOSITION{"CSR_PAGECOMPOSETYPEtoPRINTPOSITION", kOwner,
                                                             kComposePositionIn, kAdjustCols, kComposePositionRows, P};

// ---- offset, insert-sheet and print-type rules

// Paper type 2 fed automatically or from Tray5 is not delivered offset (None, Job, Set).
inline constexpr RuleInput kOffsetTypeIn[] = {{388}, {265}, {331}};
inline constexpr Arg kOffsetTypeRows[] = {
    2, 7, A, P, P,
    2, 4, A, P, P,
};
inline constexpr RuleSpec CSR_OFFSETtoPAPERTYPE{"CSR_OFFSETtoPAPERTYPE", kOwner, kOffsetTypeIn, kOffsetCols,
                                                kOffsetTypeRows};

// With the smallest memory, collated offset per set needs the hard disk unless it goes to the rear tray
// (hard disk installed, not installed).
inline constexpr RuleInput kOffsetCollateIn[] = {{803}, {331}, {18}, {266}, {771}};
inline constexpr auto kOffsetCollateRows = words::GeneratedRows<6, 14>([](auto line) {
  line({1, 0, X, X, A, A});
  line({1, 1, X, X, A, A});
  line({1, 2, 1, 22, A, A});
  line({1, 2, 1, X, A, P});
  line({1, 2, 0, X, A, A});
  for (LONG memory : {2, 3, 4})
    for (LONG offset : {0, 1, 2}) line({memory, offset, X, X, A, A});
});
inline constexpr RuleSpec CSR_OFFSETCATCHtoCOLLATE{"CSR_OFFSETCATCHtoCOLLATE", kOwner, kOffsetCollateIn,
                                                   kInstalledCols, kOffsetCollateRows, P};

// Insert sheets (Yes, No) with automatic tray choice need OHP as the type for automatic selection, and from
// Tray5 OHP as the paper type; paper type 2 from Tray5 is refused even without them.
inline constexpr RuleInput kInsertTypeIn[] = {{388}, {4102}, {265}, {481}};
inline constexpr LONG kApsTypes[] = {48, 0, 11, 1, 2, 3, 13, 14, 15, 16, 17};
inline constexpr LONG kTray5Types[] = {0, 11, 1, 2, 3, 13, 14, 15, 16, 17};
inline constexpr auto kInsertTypeRows = words::GeneratedRows<5, std::size(kApsTypes) + std::size(kTray5Types)>(
    [](auto line) {
      for (LONG type : kApsTypes) line({X, type, words::kAutoTray, type == 3 ? A : P, A});
      for (LONG type : kTray5Types) line({type, X, words::kTray5, type == 3 ? A : P, type == 2 ? P : A});
    });
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoPAPERTYPE{"CSR_OHPINSERTSHEETtoPAPERTYPE", kOwner, kInsertTypeIn,
                                                        kInsertCols, kInsertTypeRows};

// OHP film as paper type excludes insert sheets from Tray5.
inline constexpr RuleInput kInsertBinTypeIn[] = {{388}, {389}, {481}};
inline constexpr Arg kInsertBinTypeRows[] = {
    3, 4, 1, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwner,
                                                           kInsertBinTypeIn, {}, kInsertBinTypeRows};

// Insert sheets only single-sided (Yes, No).
inline constexpr RuleInput kDuplexInsertIn[] = {{16}, {481}};
inline constexpr Arg kDuplexInsertRows[] = {
    1, A, A,
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, kDuplexInsertIn,
                                                     kInsertCols, kDuplexInsertRows, P};

// The tray values, in the rules' order.
inline constexpr LONG kTrayValues[] = {7, 1, 3, 2, 261, 257, 262, 4};

// Insert sheets from another tray than the paper.
inline constexpr RuleInput kInsertBinSourceIn[] = {{389}, {265}, {481}};
inline constexpr auto kInsertBinSourceRows = words::GeneratedRows<4, std::size(kTrayValues)>([](auto line) {
  for (LONG tray : kTrayValues) line({tray, tray, 1, P});
});
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoINPUTBIN{"CSR_OHPINSERTSHEETBINtoINPUTBIN", kOwner,
                                                          kInsertBinSourceIn, {}, kInsertBinSourceRows};

// With insert sheets and a cover, the insert-sheet bin and the cover bin differ.
inline constexpr RuleInput kInsertBinCoverIn[] = {{389}, {333}, {481}, {332}};
inline constexpr auto kInsertBinCoverRows = words::GeneratedRows<5, 2 + std::size(kTrayValues)>([](auto line) {
  line({X, X, 0, X, A});
  line({X, X, X, 0, A});
  for (LONG tray : kTrayValues) line({tray, tray, 1, X, P});
});
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoCOVERBIN{"CSR_OHPINSERTSHEETBINtoCOVERBIN", kOwner,
                                                          kInsertBinCoverIn, {}, kInsertBinCoverRows};

// Stored and sample prints need a user name, unless the application is 2.
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME = Traced(rhudal::CSR_PRINTTYPEtoUSERNAME);

// A sample print of a single copy is refused; a sample print needs collation.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(common::CSR_PRINTTYPEtoCOPIES, kOwner);
inline constexpr RuleInput kPrintTypeCollateIn[] = {{334}, {18}};
inline constexpr Arg kPrintTypeCollateRows[] = {
    2, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoPRIVATECOLLATE{"CSR_PRINTTYPEtoPRIVATECOLLATE", kOwner, kPrintTypeCollateIn,
                                                        {}, kPrintTypeCollateRows};

// ---- device rule

inline constexpr RuleSpec DEVCSR_Tray3toTray4{"DEVCSR_Tray3toTray4", kOwner, kTray3Tray4In, kTrayKindCols,
                                              kTray3Tray4Rows, P};

}  // namespace wistrac
