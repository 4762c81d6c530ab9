// The members of CQvDdmSorquin4FAX: papers by the device's paper-size group, the custom paper's edges, the
// destination book by the fax card, the Tembrol fax line's sending converters, the user-paper rule and the
// paper-size group.
#pragma once

#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace sorquin4::fax {

using rule_values::X;
using tembrol::OutputRows;
using tembrol::SizeWord;

inline constexpr LONG kOne[] = {1, kListEnd};
inline constexpr LONG kTwo[] = {2, kListEnd};
inline constexpr LONG kGroups034[] = {0, 3, 4, kListEnd};

// ---- paper sizes (8) and output sizes (262)

inline constexpr SizeWord kLargeSizes[] = {
    {"A1", 270, X},
    {"A2", 66,  X},
};
inline constexpr SizeWord kCommonSizes[] = {
    {"A3",      8,   X},
    {"A4",      9,   X},
    {"A5",      11,  X},
    {"A6",      70,  X},
    {"B5",      13,  X},
    {"A4Cover", 281, X},
    {"5X7",     279, X},
    {"8.5X11",  1,   X},
    {"8.5X13",  14,  X},
    {"8.5X14",  5,   X},
    {"9X11",    44,  X},
};
inline constexpr SizeWord kTenByEleven[] = {
    {"10X11", 45, X},
};
inline constexpr SizeWord kCommonTailSizes[] = {
    {"11X15", 276, X},
    {"11X17", 3,   X},
    {"12X18", 260, X},
};
inline constexpr SizeWord kGroup1Sizes[] = {
    {"B4",               12, X},
    {"B6",               88, X},
    {"Hagaki",           43, X},
    {"OhhukuHagakiYoko", 82, X},
};
inline constexpr SizeWord kGroup2Sizes[] = {
    {"B4",  12,  X},
    {"B6",  88,  X},
    {"4X6", 278, X},
};
inline constexpr SizeWord kGroup034Sizes[] = {
    {"4X6",       278, X},
    {"5.5X8.5",   6,   X},
    {"7.25X10.5", 7,   X},
    {"8X10",      259, X},
    {"8.46X12.4", 280, X},
};

inline constexpr auto kPaperCommonRows = words::Rows(
    words::Rows(words::Rows(words::Rows(OutputRows<kLargeSizes>(), OutputRows<kCommonSizes>()),
                            OutputRows<kTenByEleven>()),
                OutputRows<kCommonTailSizes>()),
    OutputRows<tembrol::kUserSizeWords>());
inline constexpr auto kOutPaperCommonRows = words::Rows(
    words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kCommonSizes>()), OutputRows<kCommonTailSizes>()),
    OutputRows<tembrol::kUserSizeWords>());

inline constexpr ConvGate kInGroup1[] = {{804, kOne}};
inline constexpr ConvGate kInGroup2Kai[] = {{804, kTwo}, {806, words::kZero}};
inline constexpr ConvGate kInGroup2[] = {{804, kTwo}};
inline constexpr ConvGate kInGroup034[] = {{804, kGroups034}};

// One size converter: the common words, then the group's words while the group (and 8K/16K variant) holds.
template <const char* const& Name, LONG Keyword, const auto& Targets, const auto& Common,
          const auto& Group1 = kGroup1Sizes, const auto& Group2 = kGroup2Sizes>
struct GroupSizes {
  static constexpr auto kGroup1 = words::Rows(Common, OutputRows<Group1>());
  static constexpr auto kGroup2 = words::Rows(Common, OutputRows<Group2>());
  static constexpr auto kGroup2Kai = words::Rows(kGroup2, OutputRows<tembrol::kKaiSizes>());
  static constexpr auto kGroup2KaiW = words::Rows(kGroup2, OutputRows<tembrol::kKaiWSizes>());
  static constexpr auto kGroup034 = words::Rows(Common, OutputRows<kGroup034Sizes>());
  static constexpr ConverterSpec group1{Name, Keyword, Targets, kGroup1, kInGroup1};
  static constexpr ConverterSpec group2Kai{Name, Keyword, Targets, kGroup2Kai, kInGroup2Kai};
  static constexpr ConverterSpec group2KaiW{Name, Keyword, Targets, kGroup2KaiW, kInGroup2};
  static constexpr ConverterSpec group034{Name, Keyword, Targets, kGroup034, kInGroup034};
  static constexpr ConverterSpec common{Name, Keyword, Targets, Common};
  static constexpr ConverterChoice choices[] = {{&group1}, {&group2Kai}, {&group2KaiW}, {&group034}, {&common}};
  static constexpr ChoiceSpec spec = TargetsBeforeTheChoice({Name, choices});
};
inline constexpr const char* kPaperSizeName = "AC_PaperSize";
inline constexpr const char* kOutPaperSizeName = "AC_OutPaperSize";
inline constexpr ChoiceSpec AC_PaperSize =
    GroupSizes<kPaperSizeName, 1041, tembrol::fax::kPaperSizeT, kPaperCommonRows>::spec;
inline constexpr ChoiceSpec AC_OutPaperSize =
    GroupSizes<kOutPaperSizeName, 1002, tembrol::fax::kOutPaperSizeT, kOutPaperCommonRows>::spec;

// The custom paper's edges in 0.1 mm: the user papers' limits.
inline constexpr tembrol::fax::CustomEdge AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, {10, 555}, 1000, 3050};
inline constexpr tembrol::fax::CustomEdge AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, {9, 556}, 1480, 4570};

// ---- the address book: 200 records; card type 2 takes 50 with three-character short numbers, card type 1
// 200 weighed to 600 with short numbers of up to four characters; other cards any short-number text that fits.
// Under every card a destination text may not bring the weight past 600.

inline constexpr FaxCardRoom kCardRooms[] = {
    {.cardType = 2, .capacity = 50, .shortForms = kCommonShortForms},
    {.cardType = 1, .capacity = 200, .budget = 600, .shortForms = kWeightedShortForms},
};
inline constexpr FaxBookParams kBook{.maxEntries = 200,
                                     .mailboxMax = 999,
                                     .byCard = kCardRooms,
                                     .weight = FaxWeightSipAsDialled,
                                     .destinationBudget = 600,
                                     .shortForms = kAnyShortText,
                                     .withoutSet = FaxWithoutSet::CheckText};
using fax_record::kDialled;
using fax_record::kSip;
// "G4" with the G4 kit and card type 2 on every destination keyword; box and relay station numbers of digits
// only.
inline constexpr FaxDestinationSyntax kDestination{.digitsOnly = true,
                                                   .g4WordGates = tembrol::fax_variant::kCardTwoAtG4};
inline constexpr FaxDestinationSyntax kSipDestination{.maxNumber = 128,
                                                      .numberChar = IsPrintableAscii,
                                                      .digitsOnly = true,
                                                      .splitAtLast = true,
                                                      .g4WordGates = tembrol::fax_variant::kCardTwoAtG4};
using tembrol::fax_variant::kSipGate;
// The count found, a text is refused at once without a fax card (826) or, a SIP address, without SIP fax (827);
// the G4 kit is asked at a "G4" mode word, the extended memory at a short number's range.
inline constexpr FaxEntryGates kNumberGates{.refusedAtZero = tembrol::fax::kCardGate,
                                            .unitsAfterTheCount = true,
                                            .options = FaxOptionsNoted::WhereUsed};
inline constexpr FaxEntryGates kSipGates{
    .refusedAtZero = kSipGate, .unitsAfterTheCount = true, .options = FaxOptionsNoted::WhereUsed};
inline constexpr FaxEntryGates kShortNumberGates{.options = FaxOptionsNoted::WhereUsed};
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{"AC_FaxToNAISEN", 1014, 1, kDialled, &kBook, &kDestination,
                                                   kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{"AC_FaxToGAISEN", 1015, 2, kDialled, &kBook, &kDestination,
                                                   kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToNumber{"AC_FaxToNumber", 1016, 0, kDialled, &kBook, &kDestination,
                                                   kNumberGates};
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kBook, kShortNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToSipNumber{"AC_FaxToSipNumber", 1408, 0, kSip, &kBook, &kSipDestination,
                                                      kSipGates};
inline constexpr FaxTextSpec AC_FaxToName{"AC_FaxToName", 1017, &kFaxNamePolicy, &kBook};
inline constexpr FaxTextSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018, &tembrol::fax::kAddInfoText, &kBook};

// ---- sending: the Tembrol fax line's words, texts, page count and time

using tembrol::fax::AC_FaxAddInfoSuffix;
using tembrol::fax::AC_FaxAddSelfHeader;
using tembrol::fax::AC_FaxComment;
using tembrol::fax::AC_FaxFromAddInfo;
using tembrol::fax::AC_FaxFromFaxNum;
using tembrol::fax::AC_FaxFromName;
using tembrol::fax::AC_FaxFromSipFaxNum;
using tembrol::fax::AC_FaxFromTelNum;
using tembrol::fax::AC_FaxMultiSendName;
using tembrol::fax::AC_FaxNameSuffix;
using tembrol::fax::AC_FaxOnSendNumber;
using tembrol::fax::AC_FaxReport;
using tembrol::fax::AC_FaxRes;
using tembrol::fax::AC_FaxSendEntryName;
using tembrol::fax::AC_FaxSendFormName;
using tembrol::fax::AC_FaxSendSheet;
using tembrol::fax::AC_FaxSendSheetType;
using tembrol::fax::AC_FaxSendStyle;
using tembrol::fax::AC_FaxSheetLang;
using tembrol::fax::AC_FaxTitle;

// ---- the user-paper rule and the paper-size group

inline constexpr const char* kOwner = "CQvDdmSorquin4FAX";
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, tembrol::fax::kUserPaperIn, {}, tembrol::fax::kUserPaperRows, 1,
    nullptr, {}, SlotFlags<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupFallback kGroupFallbacks[] = {
    {kOne, kGroup1Lacks}, {kTwo, kGroup2Lacks}, {kGroups034, kGroup034Lacks}};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{.name = "DEVAC_PaperSizeGroup", .fallbacks = kGroupFallbacks};

// User papers: long edge 148.0 to 457.0 mm, short edge 100.0 to 305.0 mm, or in 0.01 inch.
inline constexpr LONG kFormMm[4] = {1480, 4570, 1000, 3050};
inline constexpr LONG kFormInch[4] = {583, 1799, 394, 1201};
inline constexpr PaperWindow kUserPaperWindow{1000, 3050, 1480, 4570};

}  // namespace sorquin4::fax
