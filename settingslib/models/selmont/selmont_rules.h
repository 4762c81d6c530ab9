// The constraint rules and device-option members of CQvDdmSelmontLite, numbered as the class checks them.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "settingslib/models/selmont/selmont.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/tray_fallback_kit.h"
#include "settingslib/rules/words.h"

namespace selmont {

using namespace rule_values;
using words::kSameAsPaperSize;
using words::LinesOf;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmSelmontLite";
using Model = CQvDdmSelmontLite;

// ---- paper sources (rules 5, 6, 27)

inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 4};
inline constexpr size_t kTrayStride = 8;
// Sizes fed only from Tray5, as the paper size with "SameAsPaperSize" and as the output paper size.
inline constexpr LONG kTray5Papers[] = {70, 88, 281, 278, 279, 259, 280, 44, 276, 43, 82,
                                        73, 30, 28,  20,  27,  37,  307, 308, 309, 310};
inline constexpr LONG kTray5Outputs[] = {70, 88, 281, 278, 279, 259, 280, 44, 276, 43,
                                         82, 73, 30,  28,  20,  27,  37,  311, 312};
inline constexpr auto kTray5OnlyRows = words::Rows(
    LinesOf<kTrayStride>(kTray5Papers,
                         [](LONG s) { return std::array<Arg, kTrayStride>{kSameAsPaperSize, s, P, P, P, P, P, A}; }),
    LinesOf<kTrayStride>(kTray5Outputs, [](LONG s) { return std::array<Arg, kTrayStride>{s, X, P, P, P, P, P, A}; }));

// SRA3 (261) and 12X18 (260): from Auto and Tray2 only with tray module 1; always from Tray5.
constexpr std::array<Arg, kTrayStride> LargeLine(Arg output, Arg paper, bool module) {
  if (module) return {output, paper, A, P, A, P, P, A};
  return {output, paper, P, P, P, P, P, A};
}
constexpr std::array<Arg, 4 * kTrayStride> LargeRows(bool module) {
  const std::array<Arg, kTrayStride> lines[] = {LargeLine(kSameAsPaperSize, 261, module),
                                                LargeLine(kSameAsPaperSize, 260, module), LargeLine(261, X, module),
                                                LargeLine(260, X, module)};
  std::array<Arg, 4 * kTrayStride> rows{};
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = 0; j < kTrayStride; ++j) rows[i * kTrayStride + j] = lines[i][j];
  return rows;
}

// Flags of rule 5: the narrow array at 0, the wide array at 20, the custom paper's narrow and wide fit at 41
// and 61 (the second operation's two integers, moved to 41).
inline constexpr int kWideBase = 20;
inline constexpr int kCustomNarrowFlag = 41;
inline constexpr int kCustomWideFlag = 61;
constexpr std::array<Arg, kTrayStride> FlagLine(Arg output, Arg paper, int result) {
  return {output, paper, result, result, result, result, result, A};
}
// The large sizes, then the custom paper and the user papers by the wide (module 1) or the narrow range.
constexpr std::array<Arg, 45 * kTrayStride> SourceUserRows(bool module) {
  std::array<Arg, 45 * kTrayStride> rows{};
  size_t at = 0;
  auto put = [&](const std::array<Arg, kTrayStride>& line) {
    for (const Arg& a : line) rows[at++] = a;
  };
  const int base = module ? kWideBase : 0;
  const auto large = LargeRows(module);
  for (size_t i = 0; i < 2 * kTrayStride; ++i) rows[at++] = large[i];
  put(FlagLine(kSameAsPaperSize, 256, Flag(module ? kCustomWideFlag : kCustomNarrowFlag)));
  for (LONG code : kUserSizes) put(FlagLine(kSameAsPaperSize, code, UserFlag(code, base)));
  for (size_t i = 2 * kTrayStride; i < 4 * kTrayStride; ++i) rows[at++] = large[i];
  for (LONG code : kUserSizes) put(FlagLine(code, X, UserFlag(code, base)));
  return rows;
}

// 5. Small, envelope, postcard and long sizes only from Tray5; the large, custom and user papers by the tray
// module's ranges; the tray module (805) is read after the Tray5 rows.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr auto kSourceModuleRows = SourceUserRows(true);
inline constexpr auto kSourceRows = SourceUserRows(false);
inline constexpr RuleGroup kSourceGroups[] = {{805, 1, kSourceModuleRows}, {0, 0, kSourceRows}};
inline constexpr FlagProvider kSourceFlags =
    JoinFlags<TwoFlagArrays<Model, &Model::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<TwoFlagArrays<Model, &Model::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER>, kCustomNarrowFlag>>;
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kTrayCols, kTray5OnlyRows, 1, nullptr, kSourceGroups,
    kSourceFlags, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 6. The same trays for OHP insert sheets, while they are on.
int OhpInsertSheetsOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpBinSizeIn[] = {{262}, {8}, {389}};
inline constexpr auto kOhpBinModuleRows = LargeRows(true);
inline constexpr auto kOhpBinRows = LargeRows(false);
inline constexpr RuleGroup kOhpBinGroups[] = {{805, 1, kOhpBinModuleRows}, {0, 0, kOhpBinRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{
    "CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, kOhpBinSizeIn, kTrayCols, kTray5OnlyRows, 1, OhpInsertSheetsOff,
    kOhpBinGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 7. A user paper as the effective size must be registered and usable.
inline constexpr RuleInput kUserSizeIn[] = {{262}, {8}};
inline constexpr auto kUserSizeRows = EffectiveSizeRows<kUserSizes, 0, 1>(
    kSameAsPaperFirst, {}, [](LONG code) { return std::array<LONG, 1>{UserFlag(code)}; });
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, kUserSizeIn, {}, kUserSizeRows, 1, nullptr, {},
    SlotFlags<&Model::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// 8. Small sizes one-sided; the custom and the user papers two-sided within the duplex range.
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr size_t kDuplexStride = 5;
inline constexpr int kCustomDuplexFlag = 20;
inline constexpr LONG kOneSidedPapers[] = {70, 43, 82, 73, 278, 279, 30, 28, 20, 27, 37, 307, 308, 309, 310};
inline constexpr LONG kOneSidedOutputs[] = {70, 43, 82, 73, 278, 279, 30, 28, 20, 27, 37, 311, 312};
template <size_t NP, size_t NO>
constexpr auto DuplexSizeRows(const LONG (&papers)[NP], const LONG (&outputs)[NO]) {
  using Line = std::array<Arg, kDuplexStride>;
  const auto samePaper = LinesOf<kDuplexStride>(papers, [](LONG s) { return Line{kSameAsPaperSize, s, A, P, P}; });
  const Line custom{kSameAsPaperSize, 256, A, Flag(kCustomDuplexFlag), Flag(kCustomDuplexFlag)};
  const auto sameUser = LinesOf<kDuplexStride>(
      kUserSizes, [](LONG c) { return Line{kSameAsPaperSize, c, A, UserFlag(c), UserFlag(c)}; });
  const auto output = LinesOf<kDuplexStride>(outputs, [](LONG s) { return Line{s, X, A, P, P}; });
  const auto outputUser = LinesOf<kDuplexStride>(kUserSizes, [](LONG c) { return Line{c, X, A, UserFlag(c), UserFlag(c)}; });
  return words::Rows(words::Rows(words::Rows(words::Rows(samePaper, custom), sameUser), output), outputUser);
}
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr auto kDuplexSizeRows = DuplexSizeRows(kOneSidedPapers, kOneSidedOutputs);
inline constexpr FlagProvider kDuplexFlags =
    JoinFlags<SlotFlags<&Model::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 20>,
              FlagsAt<FactFlag<&Model::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER>, kCustomDuplexFlag>>;
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexSizeIn, kDuplexCols,
                                               kDuplexSizeRows, 1, nullptr, {}, kDuplexFlags};

// 9. Postcards, envelopes, 4X6 and 5X7 only on thick paper; OHP film not on a custom or user paper.
int OutPaperToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kOwner, {}, {}, {}, 1,
                                                  OutPaperToPaperType};

// 10. A long paper only on the paper types Thick and ThickReverce.
int LongPaperNeedsThick(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION{"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION", kOwner,
                                                                 {}, {}, {}, 1, LongPaperNeedsThick};

// 11. With a cover or insert sheet from Tray5, OHP film in Tray5 not on a user paper; the rows apply only
// then.
int NoCoverFromTray5(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCoverBinIn[] = {{8}, {262}, {388}};
inline constexpr auto kCoverBinRows =
    words::Rows(LinesOf<4>(kUserSizes, [](LONG c) { return std::array<Arg, 4>{c, kSameAsPaperSize, 3, P}; }),
                LinesOf<4>(kUserSizes, [](LONG c) { return std::array<Arg, 4>{X, c, 3, P}; }));
inline constexpr RuleSpec CSR_COVERBINtoOUTPAPER_PAPERTYPE{"CSR_COVERBINtoOUTPAPER_PAPERTYPE", kOwner, kCoverBinIn,
                                                           {}, kCoverBinRows, 1, NoCoverFromTray5};

// 19. A booklet needs an output paper size.
inline constexpr Arg kComposeCols[] = {0, 1, 2};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);

// 27. No OHP insert sheets while a small size (or SRA3 and 12X18 without tray module 1) is fed from Tray5.
inline constexpr RuleInput kOhpSizeIn[] = {{262}, {8}, {265}, {481}};
inline constexpr LONG kOhpSmallPapers[] = {70, 88, 281, 279, 259, 280, 44, 276, 3,   43,  82,
                                           73, 30, 28,  20,  27,  37,  307, 308, 309, 310};
inline constexpr LONG kOhpSmallOutputs[] = {70, 88, 281, 279, 259, 280, 44, 276, 3, 43,
                                            82, 73, 30,  28,  20,  27,  37,  311, 312};
inline constexpr auto kOhpSmallRows = words::Rows(
    LinesOf<5>(kOhpSmallPapers, [](LONG s) { return std::array<Arg, 5>{kSameAsPaperSize, s, 4, 1, P}; }),
    LinesOf<5>(kOhpSmallOutputs, [](LONG s) { return std::array<Arg, 5>{s, X, 4, 1, P}; }));
inline constexpr Arg kOhpLargeRows[] = {
    267, 261, 4, 1, P,
    267, 260, 4, 1, P,
    261, X,   4, 1, P,
    260, X,   4, 1, P,
};
// The tray module is read after the small sizes' rows.
inline constexpr RuleGroup kOhpSizeGroups[] = {{805, 1, {}}, {0, 0, kOhpLargeRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEET{
    "CSR_PAPERSIZEtoOHPINSERTSHEET", kOwner, kOhpSizeIn, {}, kOhpSmallRows, 1, nullptr, kOhpSizeGroups, nullptr,
    FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 42. No 1200 dpi on A1, A2 and the long poster sizes.
inline constexpr RuleInput kResSizeIn[] = {{443}, {8}};
inline constexpr Arg kResSizeRows[] = {
    4, 270, P,
    4, 66,  P,
    4, 307, P,
    4, 308, P,
    4, 309, P,
    4, 310, P,
};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE{"CSR_RESOLUTIONtoPAPERSIZE", kOwner, kResSizeIn, {},
                                                    kResSizeRows};

// 43. No separator sheets with the long poster sizes.
inline constexpr Arg kSeparatorCols[] = {0, 1, 3, 2, 257, 4};
inline constexpr RuleInput kSeparatorSizeIn[] = {{262}, {8}, {4116}};
inline constexpr Arg kSeparatorSizeRows[] = {
    X, 307, A, P, P, P, P, P,
    X, 308, A, P, P, P, P, P,
    X, 309, A, P, P, P, P, P,
    X, 310, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSEPARATOR_SHEET{"CSR_PAPERSIZEtoSEPARATOR_SHEET", kOwner, kSeparatorSizeIn,
                                                         kSeparatorCols, kSeparatorSizeRows};

// ---- the custom paper (rule 1)

// 1. The long edge of the custom paper is not shorter than its short edge.
int CustomEdgesInOrder(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCustomEdgesIn[] = {{555}, {556}};
inline constexpr RuleSpec CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE{"CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", kOwner,
                                                              kCustomEdgesIn, {}, {}, 1, CustomEdgesInOrder};

// ---- layout, inserts and job options

// 2. A sample print of a single copy.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(common::CSR_PRINTTYPEtoCOPIES, kOwner);

// 3. OHP insert sheets allow one copy only: the copies are read first, then the row built from them is tested.
int OhpInsertSheetsWithCopies(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpCopiesIn[] = {{481}, {12}};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoCOPIES{"CSR_OHPINSERTSHEETtoCOPIES", kOwner, kOhpCopiesIn, {}, {}, 1,
                                                     OhpInsertSheetsWithCopies};

// 4. A1, A2 and 10X11 print only onto another output paper size.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner);

// 12. N-up never with a poster; 16 or 32 pages per sheet not with a booklet.
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr Arg kNupComposeRows[] = {
    1,  A, A, A,
    2,  A, P, A,
    4,  A, P, A,
    8,  A, P, A,
    16, A, P, P,
    32, A, P, P,
};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kOwner, kNupComposeIn, kComposeCols,
                                                   kNupComposeRows};

// 13. Form creation and overlay printing need one page per sheet.
inline constexpr RuleInput kNupFormIn[] = {{295}, {336}, {339}};
inline constexpr Arg kNupFormRows[] = {
    2,  1, X, P,
    4,  1, X, P,
    8,  1, X, P,
    16, 1, X, P,
    32, 1, X, P,
    2,  X, 1, P,
    4,  X, 1, P,
    8,  X, 1, P,
    16, X, 1, P,
    32, X, 1, P,
};
inline constexpr RuleSpec CSR_NUPtoFORM{"CSR_NUPtoFORM", kOwner, kNupFormIn, {}, kNupFormRows};

// 14. A poster is printed from the upper left.
inline constexpr RuleInput kComposeOriginIn[] = {{382}, {321}};
using common::kComposeOriginRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN{"CSR_PAGECOMPOSETYPEtoORIGIN", kOwner, kComposeOriginIn,
                                                      kComposeCols, kComposeOriginRows};

// 15. A booklet needs long-edge duplex; a poster is one-sided.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = common::OwnedBy(common::CSR_DUPLEXtoPAGECOMPOSETYPE, kOwner);

// 16. No forms with posters and booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);

// 17. A poster carries no stamp; the row applies only while a stamp name is set.
int StampNameEmpty(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kComposeStampIn[] = {{321}, {297}};
inline constexpr Arg kComposeStampRows[] = {
    1, X, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kComposeStampIn, {},
                                                     kComposeStampRows, 1, StampNameEmpty};

// 18. Paper types that print one-sided only, from Tray5 and by automatic selection.
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr LONG kOneSidedTray5Types[] = {22, 7, 2, 8, 3, 9, 12, 25, 29, 30};
inline constexpr LONG kOneSidedApsTypes[] = {22, 7,  2,  8,  3,  9,  25, 29, 30, 40, 41, 42,
                                             43, 44, 73, 74, 75, 76, 77, 78, 79, 80, 81};
template <size_t NT, size_t NA>
constexpr auto OneSidedTypeRows(const LONG (&tray5)[NT], const LONG (&aps)[NA]) {
  return words::Rows(LinesOf<6>(tray5, [](LONG t) { return std::array<Arg, 6>{t, X, 4, A, P, P}; }),
                     LinesOf<6>(aps, [](LONG t) { return std::array<Arg, 6>{X, t, 7, A, P, P}; }));
}
inline constexpr auto kDuplexTypeRows = OneSidedTypeRows(kOneSidedTray5Types, kOneSidedApsTypes);
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 20. A booklet takes no back cover and no insert sheet.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);

// 21. The binding margin side against duplex, by whether the printed sheet stands upright.
inline constexpr RuleInput kMarginDuplexIn[] = {{267}, {16}};
using common::kMarginDuplexPortraitRows;
using common::kMarginDuplexLandscapeRows;
inline constexpr RuleGroup kMarginDuplexGroups[] = {
    {0, 0, kMarginDuplexPortraitRows, PortraitTest<&Model::LO_CSR_IS_PAPER_IN_PORTRAIT>},
    {0, 0, kMarginDuplexLandscapeRows},
};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginDuplexIn, kDuplexCols, {}, 1, nullptr,
    kMarginDuplexGroups};

// 22. A binding margin excludes posters and booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// 23. A binding margin excludes mixed-size printing; any other value is prohibited.
inline constexpr Arg kYesNoCols[] = {1, 0};
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT = common::OwnedBy(common::CSR_MARGINSIDEtoMIXSIZEPRINT, kOwner);

// 24. A binding margin excludes the print-position adjustment.
inline constexpr Arg kPositionCols[] = {0, 1};
inline constexpr RuleInput kMarginPositionIn[] = {{267}, {4106}};
inline constexpr Arg kMarginPositionRows[] = {
    1, A, P,
    2, A, P,
    3, A, P,
    7, A, P,
    4, A, P,
    5, A, P,
    6, A, P,
    8, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner, kMarginPositionIn,
                                                        kPositionCols, kMarginPositionRows};

// 25. Posters and booklets exclude the print-position adjustment.
inline constexpr RuleInput kComposePositionIn[] = {{321}, {4106}};
inline constexpr Arg kComposePositionRows[] = {
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner,
                                                          kComposePositionIn, kPositionCols, kComposePositionRows};

// 26. With OHP insert sheets, automatic selection needs the APS type OHP and Tray5 the paper type OHP. Selmont
// reads the APS type before the paper type; the families that share the rule read the paper type first.
int OhpInsertSheetsNeedOhp(CMemberLists& owner, CAttrSet& set, int* result);
int OhpInsertSheetsNeedOhpApsTypeFirst(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpTypeIn[] = {{265}, {388}, {4102}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kOhpTypeIn, {}, {}, 1,
                                                        OhpInsertSheetsNeedOhpApsTypeFirst};
inline constexpr RuleSpec kPaperTypeFirstOhpInsertSheetRule{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwner, kOhpTypeIn, {},
                                                            {}, 1, OhpInsertSheetsNeedOhp};

// 28. OHP insert sheets not from Tray5 while it holds OHP film.
inline constexpr RuleInput kOhpBinTypeIn[] = {{389}, {481}, {388}};
inline constexpr Arg kOhpBinTypeRows[] = {
    4, 1, 3, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwner, kOhpBinTypeIn,
                                                           {}, kOhpBinTypeRows};

// 29. OHP insert sheets print one-sided.
inline constexpr RuleInput kDuplexOhpIn[] = {{16}, {481}};
inline constexpr Arg kDuplexOhpRows[] = {
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, kDuplexOhpIn, kYesNoCols,
                                                     kDuplexOhpRows};

// 30. The insert sheets not from the tray that feeds the film.
int InsertSheetsFromTheSourceTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kSourceOhpBinIn[] = {{265}, {389}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kOwner, kSourceOhpBinIn,
                                                          {}, {}, 1, InsertSheetsFromTheSourceTray};

// 31 to 33. A cover or insert sheet not from the tray of the OHP insert sheets; the row applies only while
// the two trays are equal.
int CoverTrayOtherThanOhpTray(DWORD coverTray, CAttrSet& set, int* result);
template <DWORD CoverTray>
int CoverTrayDiffers(CMemberLists&, CAttrSet& set, int* result) {
  return CoverTrayOtherThanOhpTray(CoverTray, set, result);
}
inline constexpr Arg kBothOnRows[] = {
    1, 1, P,
};
inline constexpr RuleInput kFrontCoverOhpIn[] = {{404}, {481}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                               kFrontCoverOhpIn, {}, kBothOnRows, 1,
                                                               CoverTrayDiffers<407>};
inline constexpr RuleInput kBackCoverOhpIn[] = {{405}, {481}};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                              kBackCoverOhpIn, {}, kBothOnRows, 1,
                                                              CoverTrayDiffers<408>};
inline constexpr RuleInput kInsertSheetOhpIn[] = {{406}, {481}};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner,
                                                             kInsertSheetOhpIn, {}, kBothOnRows, 1,
                                                             CoverTrayDiffers<409>};

// 34. A partitioned booklet takes no front cover.
inline constexpr RuleInput kBookletPartitionIn[] = {{321}, {446}, {404}};
inline constexpr Arg kBookletPartitionRows[] = {
    2, 1, 1, P,
    2, 2, 1, P,
};
inline constexpr RuleSpec CSR_COVERTYPEtoBOOKLETPARTITION{"CSR_COVERTYPEtoBOOKLETPARTITION", kOwner,
                                                          kBookletPartitionIn, {}, kBookletPartitionRows};

// 35. Insert sheets need an insert position; the row applies only while the first position is 0.
int FirstInsertPositionGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kInsertPosIn[] = {{406}, {409}, {415}};
inline constexpr Arg kInsertPosRows[] = {
    1, X, X, P,
};
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS{"CSR_INSERTSHEETtoINSERTSHEETPOS", kOwner, kInsertPosIn, {},
                                                          kInsertPosRows, 1, FirstInsertPositionGiven};

// 36. A poster takes no cover and no insert sheet.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

// 37. Black-and-white printing allows only the colour adjustment "Offer".
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = common::OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);

// 38. Creating a form needs a directory and a name; the row applies only while one of them is empty.
int FormDirectoryAndNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kFormNameIn[] = {{336}, {337}, {338}};
inline constexpr Arg kFormNameRows[] = {
    1, X, X, P,
};
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME{"CSR_FORMDIRECTORY_REGFORMNAME", kOwner, kFormNameIn, {},
                                                        kFormNameRows, 1, FormDirectoryAndNameGiven};

// 39. A sample print must be collated.
inline constexpr RuleInput kPrintTypeCollateIn[] = {{334}, {18}};
inline constexpr Arg kPrintTypeCollateRows[] = {
    2, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE{"CSR_PRINTTYPEtoCOLLATE", kOwner, kPrintTypeCollateIn, {},
                                                 kPrintTypeCollateRows};

// 40. Secure and sample printing need a confidential user name, unless the application value is 2 (no rows);
// with a name the rows allow, without one they prohibit.
int UserNameNotAsked(CMemberLists& owner, CAttrSet& set, int* result);
bool UserNameGiven(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kPrintTypeUserIn[] = {{334}, {1033}};
inline constexpr Arg kPrintTypeUserGivenRows[] = {
    1, X, A,
    2, X, A,
};
inline constexpr Arg kPrintTypeUserRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleGroup kPrintTypeUserGroups[] = {{0, 0, kPrintTypeUserGivenRows, UserNameGiven},
                                                     {0, 0, kPrintTypeUserRows}};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kPrintTypeUserIn, {}, {}, 1,
                                                  UserNameNotAsked, kPrintTypeUserGroups};

// 41. 1200 dpi only with HighMinute.
inline constexpr RuleInput kPrintModeResIn[] = {{271}, {443}};
inline constexpr const auto& kPrintModeResRows = common::kPrintModeQualityResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, kPrintModeResIn, {},
                                                    kPrintModeResRows};

// 44. Every print type but "No" needs the hard disk; any other value is prohibited.
inline constexpr RuleSpec CSR_HDD = common::OwnedBy(common::CSR_HDD, kOwner);

// ---- device options

// The device rules' rows apply only while the text `TextId` is empty.
template <DWORD TextId>
int TextGiven(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrStringLength(&set, TextId) == 0) return 0;
  *result = A;
  return 1;
}
inline constexpr Arg kOwnerByNameRows[] = {
    0, 7, P,
};
inline constexpr RuleInput kJobOwnerIn[] = {{1068}, {1031}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, kOwnerByNameRows, 1,
                                              TextGiven<1025>};
inline constexpr RuleInput kJobOwnerUserIn[] = {{1069}, {1082}};
inline constexpr RuleSpec DEVCSR_JobOwnerNameUser{"DEVCSR_JobOwnerNameUser", kOwner, kJobOwnerUserIn, {},
                                                  kOwnerByNameRows, 1, TextGiven<1054>};
// A job owner given by name needs the pop-up or a name; a job-end mail needs an address.
inline constexpr RuleInput kSendMailIn[] = {{1050}, {1051}};
inline constexpr Arg kSendMailRows[] = {
    1, X, P,
};
inline constexpr RuleSpec DEVCSR_SENDMAILtoMAILADDRESS{"DEVCSR_SENDMAILtoMAILADDRESS", kOwner, kSendMailIn, {},
                                                       kSendMailRows, 1, TextGiven<1051>};

// Without a duplex unit (775 = 0): one-sided, and a booklet becomes none.
class DEVAC_DuplexUnit : public CAttrConverter {
 public:
  explicit DEVAC_DuplexUnit(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_DuplexUnit") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without a hard disk (771 = 0): print type "No".
class DEVAC_HDD : public CAttrConverter {
 public:
  explicit DEVAC_HDD(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_HDD") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Settings that name a tray the tray module (805) lacks move to a tray that always exists: without a module
// Tray2 to Tray4 are missing, with module 1 Tray3 and Tray4.
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, tray_modules::kUpToTray4,
                                                         kSourceOhpInsertTrays, nullptr, TrayOptionReads::kOnce, {},
                                                         TrayWrites::kEveryTarget};

// Without a confidential user name: secure and sample printing become "No".
class DEVAC_CONFIDENTIALUSERNAME : public CAttrConverter {
 public:
  explicit DEVAC_CONFIDENTIALUSERNAME(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CONFIDENTIALUSERNAME") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A colour-restricted device (1106 = 1) prints black and white with the colour adjustment "Offer".
class DEVAC_RestrictColorMode : public CAttrConverter {
 public:
  explicit DEVAC_RestrictColorMode(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_RestrictColorMode") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A colour-restricted device keeps the colour adjustment "Offer".
class DEVAC_ColorModeIcmMode : public CAttrConverter {
 public:
  explicit DEVAC_ColorModeIcmMode(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_ColorModeIcmMode") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Paper sizes that the paper size group (804) lacks become A4, output sizes "SameAsPaperSize".
inline constexpr LONG kSizeGroup1Lacks[] = {257, 258, 282, 283, 278, 6, 7, 259, 280, 20, 27, 37, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 82, 73, 6, 7, 259, 280, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 88, 43, 82, 73, 257, 258, 282, 283, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup",
    .fallbacks = size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>,
    .companionId = 327};

// The 8K and 16K sizes of the variant that the switch (806) does not select become A4 and "SameAsPaperSize".
class DEVAC_SWITCHPAPERSIZE : public CAttrConverter {
 public:
  explicit DEVAC_SWITCHPAPERSIZE(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_SWITCHPAPERSIZE") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace selmont
