// The constraint rules and device-option members that CQvDdmMovrak adds or puts in the place of inherited ones,
// numbered as the class checks them (after the 32 rules it keeps).
#pragma once

#include <array>

#include "settingslib/models/selmont/movrak.h"
#include "settingslib/models/selmont/selmont_rules.h"
#include "settingslib/rules/shared_rows.h"

namespace movrak {

using namespace rule_values;
using selmont::FlagLine;
using selmont::kTrayCols;
using selmont::kTrayStride;
using words::LinesOf;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmMovrak";
using Model = CQvDdmMovrak;

// Postcards, envelopes and the long sizes, as the paper size with "SameAsPaperSize" and as the output size.
inline constexpr LONG kSmallPapers[] = {43, 82, 73, 272, 28, 20, 27, 37, 307, 308};
inline constexpr LONG kSmallOutputs[] = {43, 82, 73, 272, 28, 20, 27, 37, 311};
// Those sizes and 5.5X8.5, 7.25X10.5, 8.5X13 and 11X17 come only from Tray5.
inline constexpr LONG kTray5Papers[] = {6, 7, 14, 3, 43, 82, 73, 272, 28, 20, 27, 37, 307, 308};
inline constexpr LONG kTray5Outputs[] = {6, 7, 14, 3, 43, 82, 73, 272, 28, 20, 27, 37, 311};

using TrayLine = std::array<Arg, kTrayStride>;
template <size_t NP, size_t NO>
constexpr auto Tray5OnlyRows(const LONG (&papers)[NP], const LONG (&outputs)[NO]) {
  return words::Rows(
      LinesOf<kTrayStride>(papers, [](LONG s) { return TrayLine{kSameAsPaperSize, s, P, P, P, P, P, A}; }),
      LinesOf<kTrayStride>(outputs, [](LONG s) { return TrayLine{s, X, P, P, P, P, P, A}; }));
}

// The flag of the custom paper in rule 33: the second operation's answer (at 40 of its flags, moved to 41).
inline constexpr int kCustomSourceFlag = selmont::kCustomNarrowFlag + 40;

// 33. The small sizes only from Tray5; the custom and the user papers from the other trays within the source
// range.
constexpr auto SourceRows() {
  const auto samePaper =
      LinesOf<kTrayStride>(kTray5Papers, [](LONG s) { return TrayLine{kSameAsPaperSize, s, P, P, P, P, P, A}; });
  const TrayLine custom = FlagLine(kSameAsPaperSize, 256, Flag(kCustomSourceFlag));
  const auto sameUser =
      LinesOf<kTrayStride>(kUserSizes, [](LONG c) { return FlagLine(kSameAsPaperSize, c, UserFlag(c)); });
  const auto output = LinesOf<kTrayStride>(kTray5Outputs, [](LONG s) { return TrayLine{s, X, P, P, P, P, P, A}; });
  const auto outputUser = LinesOf<kTrayStride>(kUserSizes, [](LONG c) { return FlagLine(c, X, UserFlag(c)); });
  return words::Rows(words::Rows(words::Rows(words::Rows(samePaper, custom), sameUser), output), outputUser);
}
inline constexpr auto kSourceRows = SourceRows();
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, selmont::kSourceSizeIn,
                                                     kTrayCols, kSourceRows, 1, nullptr, {}, selmont::kSourceFlags};

// 34. The small sizes only from Tray5 for OHP insert sheets too, while they are on.
inline constexpr auto kOhpBinRows = Tray5OnlyRows(kSmallPapers, kSmallOutputs);
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           selmont::kOhpBinSizeIn, kTrayCols, kOhpBinRows, 1,
                                                           selmont::OhpInsertSheetsOff};

// 35. A user paper as the effective size must be registered and usable.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, selmont::kUserSizeIn, {}, selmont::kUserSizeRows, 1, nullptr,
    {}, SlotFlags<&CQvDdmSelmontLite::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// 36. The high-capacity stacker takes no large sizes, and custom and user papers only within its range.
inline constexpr int kCustomStackerFlag = 20;
inline constexpr LONG kStackerRefused[] = {8, 12, 1, 14, 5, 3};
constexpr auto StackerRows() {
  using Line = std::array<Arg, 3>;
  const auto samePaper = LinesOf<3>(kStackerRefused, [](LONG s) { return Line{kSameAsPaperSize, s, P}; });
  const Line custom{kSameAsPaperSize, 256, Flag(kCustomStackerFlag)};
  const auto sameUser = LinesOf<3>(kUserSizes, [](LONG c) { return Line{kSameAsPaperSize, c, UserFlag(c)}; });
  const auto output = LinesOf<3>(kStackerRefused, [](LONG s) { return Line{s, X, P}; });
  const auto outputUser = LinesOf<3>(kUserSizes, [](LONG c) { return Line{c, X, UserFlag(c)}; });
  return words::Rows(words::Rows(words::Rows(words::Rows(samePaper, custom), sameUser), output), outputUser);
}
inline constexpr RuleInput kStackerIn[] = {{262}, {8}, {266}};
inline constexpr Arg kStackerCols[] = {28};
inline constexpr auto kStackerRows = StackerRows();
inline constexpr FlagProvider kStackerFlags =
    JoinFlags<SlotFlags<&Model::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<FactFlag<&Model::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER, 0>, kCustomStackerFlag>>;
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, kStackerIn, kStackerCols,
                                                kStackerRows, 1, nullptr, {}, kStackerFlags};

// 37. The small sizes one-sided; the custom and the user papers two-sided within the duplex range.
inline constexpr auto kDuplexSizeRows = selmont::DuplexSizeRows(kSmallPapers, kSmallOutputs);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, selmont::kDuplexSizeIn,
                                               selmont::kDuplexCols, kDuplexSizeRows, 1, nullptr, {},
                                               selmont::kDuplexFlags};

// 38. Postcards and envelopes only on thick paper; OHP film not on custom, user or long papers.
int OutPaperToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_OUTPAPERtoPAPERTYPE{"CSR_OUTPAPERtoPAPERTYPE", kOwner, {}, {}, {}, 1,
                                                  OutPaperToPaperType};

// 39. Switched off: long papers on any paper type.
inline constexpr RuleSpec CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION{"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION", kOwner,
                                                                 {}, {}, {}};

// 40. NormalReverce, SuperThick and OHP print one-sided, from Tray5 and by automatic selection.
inline constexpr LONG kOneSidedTypes[] = {22, 2, 3};
inline constexpr auto kDuplexTypeRows = selmont::OneSidedTypeRows(kOneSidedTypes, kOneSidedTypes);
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, selmont::kDuplexTypeIn,
                                                selmont::kDuplexCols, kDuplexTypeRows};

// 41. OHP insert sheets exclude separator sheets; any other value is prohibited.
inline constexpr RuleInput kOhpSeparatorIn[] = {{481}, {4116}};
inline constexpr Arg kOhpSeparatorRows[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner,
                                                             kOhpSeparatorIn, {}, kOhpSeparatorRows, P};

// 42. No OHP insert sheets while a small size is fed from Tray5.
inline constexpr auto kOhpSizeRows =
    words::Rows(LinesOf<5>(kSmallPapers, [](LONG s) { return std::array<Arg, 5>{kSameAsPaperSize, s, 4, 1, P}; }),
                LinesOf<5>(kSmallOutputs, [](LONG s) { return std::array<Arg, 5>{s, X, 4, 1, P}; }));
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEET{"CSR_PAPERSIZEtoOHPINSERTSHEET", kOwner, selmont::kOhpSizeIn,
                                                        {}, kOhpSizeRows};

// 43. OHP insert sheets print one-sided.
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwner, selmont::kDuplexOhpIn,
                                                     selmont::kYesNoCols, selmont::kDuplexOhpRows};

// 44. The normal print mode does not allow 1200 dpi.
using common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwner, selmont::kPrintModeResIn, {},
                                                    kPrintModeResRows};

// 45 to 47. The barcode mode needs the resolution "Auto" and excludes toner saving and light printing.
inline constexpr RuleInput kBarcodeResIn[] = {{968}, {443}};
inline constexpr Arg kBarcodeResRows[] = {
    0, X, A,
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION{"CSR_BARCODEMODEtoRESOLUTION", kOwner, kBarcodeResIn, {},
                                                      kBarcodeResRows, P};
inline constexpr Arg kBothOnRows[] = {
    1, 1, P,
};
inline constexpr RuleInput kBarcodeTonerIn[] = {{968}, {488}};
inline constexpr RuleSpec CSR_BARCODEMODEtoTONERSAVE{"CSR_BARCODEMODEtoTONERSAVE", kOwner, kBarcodeTonerIn, {},
                                                     kBothOnRows};
inline constexpr RuleInput kBarcodeUsuzumiIn[] = {{968}, {486}};
inline constexpr RuleSpec CSR_BARCODEMODEtoUSUZIMI{"CSR_BARCODEMODEtoUSUZIMI", kOwner, kBarcodeUsuzumiIn, {},
                                                   kBothOnRows};

// 48. No 1200 dpi on A1, A2 and the long poster sizes.
inline constexpr Arg kResSizeRows[] = {
    4, 270, P,
    4, 66,  P,
    4, 307, P,
    4, 308, P,
};
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE{"CSR_RESOLUTIONtoPAPERSIZE", kOwner, selmont::kResSizeIn, {},
                                                    kResSizeRows};

// 49. No separator sheets with the long poster sizes.
inline constexpr RuleInput kSeparatorSizeIn[] = {{8}, {262}, {4116}};
inline constexpr Arg kSeparatorSizeRows[] = {
    307, X, A, P, P, P, P, P,
    308, X, A, P, P, P, P, P,
};
inline constexpr RuleSpec CSR_PAPERSIZEtoSEPARATOR_SHEET{"CSR_PAPERSIZEtoSEPARATOR_SHEET", kOwner, kSeparatorSizeIn,
                                                         selmont::kSeparatorCols, kSeparatorSizeRows};

// ---- device options

// Without a module Tray2 to Tray4 are missing, with module 1 Tray3 and Tray4, with module 2 Tray4.
// Each tray is tested, also when the module lacks none.
inline constexpr TrayFallbackSpec DEVAC_TrayModuleSelect{"DEVAC_TrayModuleSelect", 805, tray_modules::kUpToTray4OfTwo,
                                                         kSourceOhpInsertTrays, nullptr, TrayOptionReads::kOnce, {},
                                                         TrayWrites::kEveryTarget, true};

// Without the high-capacity stacker (823 = 0) the output goes to the main tray.
class DEVAC_OutputTrayModule : public CAttrConverter {
 public:
  explicit DEVAC_OutputTrayModule(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_OutputTrayModule") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// This model has no colour restriction, no paper size groups and no 8K/16K switch.
inline constexpr OffDeviceSpec DEVAC_RestrictColorMode{"DEVAC_RestrictColorMode"};
inline constexpr OffDeviceSpec DEVAC_ColorModeIcmMode{"DEVAC_ColorModeIcmMode"};
inline constexpr OffDeviceSpec DEVAC_PaperSizeGroup{"DEVAC_PaperSizeGroup"};
inline constexpr OffDeviceSpec DEVAC_SWITCHPAPERSIZE{"DEVAC_SWITCHPAPERSIZE"};

// A hard disk needs a memory option above 1.
inline constexpr RuleInput kHddMemoryIn[] = {{771}, {803}};
inline constexpr RuleSpec DEVCSR_HDDtoMEMORY{"DEVCSR_HDDtoMEMORY", kOwner, kHddMemoryIn, {}, kBothOnRows};

}  // namespace movrak
