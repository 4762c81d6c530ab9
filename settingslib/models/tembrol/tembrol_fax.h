// The setting converters of the Tembrol fax line: paper and print settings, the fax address book and the job
// settings of CQvDdmTembrolFAX, the SIP destinations of CQvDdmTembrolFAXVariant1, and the paper sizes and
// destinations of CQvDdmTembrol2FAX.
#pragma once

#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/mixed_size_paper_kit.h"

namespace tembrol::fax {

using fax_record::kDialled;
using fax_record::kSip;
using tembrol::OutputRows;
using tembrol::SizeWord;
using words::kOne;
using words::kYesNoRows;
using words::kZero;

// ---- paper sizes

// Sizes every device takes, as paper size; the output size takes them without the first two and "10X11".
inline constexpr SizeWord kLargeSizes[] = {
    {"A1", 270, X},
    {"A2", 66,  X},
};
// Both the paper and the output table include this run, so a size added here is offered for both.
// The codes below 256 agree with the DMPAPER_ values of Windows, as 9 for "A4"; 261, 279 and 281
// lie above that range.
inline constexpr SizeWord kCommonSizes[] = {
    {"A3",      8,   X},
    {"A4",      9,   X},
    {"A5",      11,  X},
    {"A6",      70,  X},
    {"B5",      13,  X},
    {"SRA3",    261, X},
    {"A4Cover", 281, X},
    {"5X7",     279, X},
    {"8.5X11",  1,   X},
    {"8.5X13",  14,  X},
    {"8.5X14",  5,   X},
    {"9X11",    44,  X},
};
// Kept as a table of its own because the paper list places it between the common and the tail
// sizes, while the output list goes straight from one to the other.
inline constexpr SizeWord kTenByEleven[] = {
    {"10X11", 45, X},
};
// "COM10", "DL" and "Monarch" fall under no group gate here. The fax2 tables move these three into
// kGroupSizes, where the device's group decides.
inline constexpr SizeWord kCommonTailSizes[] = {
    {"11X15",   276, X},
    {"11X17",   3,   X},
    {"12X18",   260, X},
    {"C4",      30,  X},
    {"C5",      28,  X},
    {"COM10",   20,  X},
    {"DL",      27,  X},
    {"Monarch", 37,  X},
};
// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"Hagaki",           43,  X},  // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"B4",               12,  X},  // groups 1 and 2
    {"B6",               88,  X},
    {"4X6",              278, X},  // groups 0, 2, 3 and 4
    {"5.5X8.5",          6,   X},  // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};

// The group lists end with kListEnd, which must stay last. A device in group 1 matches this list
// and kGroups12, but neither of the two below.
inline constexpr LONG kGroup1[] = {1, kListEnd};
inline constexpr LONG kGroups12[] = {1, 2, kListEnd};
inline constexpr LONG kGroups0234[] = {0, 2, 3, 4, kListEnd};
inline constexpr LONG kGroups034[] = {0, 3, 4, kListEnd};
// A gate covers the run of rows from its first word to its last, so "Hagaki" to "JENVCHOU3" also
// takes in "OhhukuHagakiYoko" between them. Reordering kGroupSizes would therefore move sizes
// under another gate. In group 3, for example, "4X6" and the run from "5.5X8.5" to "8.46X12.4"
// pass, while "Hagaki" and "B4" do not.
inline constexpr WordGate kGroupGates[] = {
    {"Hagaki",  "JENVCHOU3", {804, kGroup1}},
    {"B4",      "B6",        {804, kGroups12}},
    {"4X6",     "4X6",       {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAI",   "8KAI",      {804, kTwo}},
};
// Differs from kGroupGates in the last row alone, which names the "16KAIW" pair; a change to the
// other rows belongs in both tables and in kGroupAndKindGates.
inline constexpr WordGate kGroupGatesW[] = {
    {"Hagaki",  "JENVCHOU3", {804, kGroup1}},
    {"B4",      "B6",        {804, kGroups12}},
    {"4X6",     "4X6",       {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAIW",  "8KAIW",     {804, kTwo}},
};
// Both 8K/16K pairs in one table, by the device's kind (806 is 0, or not).
inline constexpr WordGate kGroupAndKindGates[] = {
    {"Hagaki",  "JENVCHOU3", {804, kGroup1}},
    {"B4",      "B6",        {804, kGroups12}},
    {"4X6",     "4X6",       {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAI",   "8KAI",      {804, kTwo}},
    {"16KAIW",  "8KAIW",     {804, kTwo}},
    {"16KAI",   "8KAI",      {806, kZero}},
    {"16KAIW",  "8KAIW",     {806, kZero, true}},
};
// The same condition that kGroupAndKindGates puts on the run from "16KAI" to "8KAI".
inline constexpr ConvGate kKaiKindZero[] = {{806, kZero}};

// The group sizes come last and in one piece, which keeps the runs named by the gates unbroken.
// The 8K/16K pairs are left out here and appended below.
inline constexpr auto kPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(OutputRows<kLargeSizes>(), OutputRows<kCommonSizes>()),
                                        OutputRows<kTenByEleven>()),
                            OutputRows<kCommonTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<kGroupSizes>());
// Holds both 8K/16K pairs at once and leaves the choice to the gates: with 804 at 2, the plain
// pair goes with 806 at 0 and the "W" pair with any other value.
inline constexpr auto kPaperSizeAllRows =
    words::Rows(words::Rows(kPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
// Attribute 8 holds the paper size; the staple and punch facts in tembrol_facts.h read it beside
// 262, the output size.
inline constexpr DWORD kPaperSizeT[] = {8};
// The group flags, each read on its own after the target: the paper-size group (804) against each of 0 to 4,
// then the 8K/16K kind (806) against 0.
inline constexpr DWORD kGroupFlagAsks[] = {804, 804, 804, 804, 804, 806};
// The gates are asked after the target has been looked up, in keeping with the order that
// kGroupFlagAsks records.
inline constexpr ConverterSpec kPaperSizeTable = AskingConditions(
    {"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeAllRows, {}, kGroupAndKindGates},
    ConvConditions::AfterTheTargets);
// Joins the word table to its six reads, five of 804 and one of 806. Both parts describe the same
// conditions, so a new group gate has to be reflected in each.
inline constexpr AskedPaperSizeSpec AC_PaperSize{kPaperSizeTable, kGroupFlagAsks, false};

// After the leading "SameAsPaperSize" row, the order of the runs matches the paper table, which
// lets one gate table serve both.
inline constexpr auto kOutPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kCommonSizes>()),
                            OutputRows<kCommonTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<kGroupSizes>());
inline constexpr auto kOutPaperSizeAllRows =
    words::Rows(words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()),
                OutputRows<tembrol::kKaiWSizes>());
inline constexpr DWORD kOutPaperSizeT[] = {262};
// Shares kGroupAndKindGates with the paper size, so a group that refuses "B4" as paper refuses it
// as output too. Keyword and target differ: 1002 writes 262, where 1041 writes 8.
inline constexpr ConverterSpec kOutPaperSizeTable = AskingConditions(
    {"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeAllRows, {}, kGroupAndKindGates},
    ConvConditions::AfterTheTargets);
inline constexpr AskedPaperSizeSpec AC_OutPaperSize{kOutPaperSizeTable, kGroupFlagAsks, false};

// A custom paper edge in 0.1 mm, within its range, into both of its items.
struct CustomEdge {
  const char* name;
  LONG keywordId;
  // One edge value goes to both attributes; for the short edge these are 10 and 555.
  DWORD targets[2];
  // In the same 0.1 mm unit as the value, so 890 stands for 89 mm.
  LONG min, max;
};
// Serves both edges with one class; the name, keyword, targets and range come from the CustomEdge
// it is given.
class CCustomEdgeConverter : public CAttrConverter {
 public:
  CCustomEdgeConverter(CMemberLists& owner, const CustomEdge& spec) : CAttrConverter(owner, spec.name), spec_(spec) {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  // A reference and not a copy, so the spec must outlive the converter. MakeCustomEdge ensures
  // this, because a reference template argument has to name an object with static storage.
  const CustomEdge& spec_;
};
// Taking the spec as a template argument gives each edge its own function with the owner as sole
// parameter, which is what lets it stand in a constexpr member table such as kMembers of
// CQvDdmTembrol2FAX.
template <const CustomEdge& S>
CAttrConverter& MakeCustomEdge(CMemberLists& owner) {
  return owner.Make<CCustomEdgeConverter>(S);
}
inline constexpr CustomEdge AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, {10, 555}, 890, 2970};
// Spans 98 to 432 mm. The fax2 namespace declares a converter of the same name and keyword with a
// maximum of 4830, so qualify the name where both are visible.
inline constexpr CustomEdge AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, {9, 556}, 980, 4320};

// ---- print settings

using tembrol::AC_DashedLineCycle;
using tembrol::AC_TTBitmap;

inline constexpr DWORD kPaperMarginT[] = {387, 4110};
// A row is the word followed by one value per target, in target order. Both words write 1 to 4110,
// so "No" is told from "Yes" by 387 alone.
inline constexpr Arg kPaperMarginRows[] = {
    "Yes", 1, 1,
    "No",  0, 1,
};
inline constexpr ConverterSpec AC_PaperMargin{"AC_PaperMargin", 1385, kPaperMarginT, kPaperMarginRows};

inline constexpr DWORD kResT[] = {14, 20, 21, 443};
// Four targets make rows of five cells: "300" writes Packed(300) to 14, 300 to 20 and 21, and 1 to
// 443. "Auto" carries the same figures as "600", and 443, at 0 instead of 3, is what separates
// them. The codes in 443 do not rise with the resolution: "200" has 2 and "300" has 1.
inline constexpr Arg kResRows[] = {
    "200",  Packed(200), 200, 200, 2,
    "300",  Packed(300), 300, 300, 1,
    "600",  Packed(600), 600, 600, 3,
    "Auto", Packed(600), 600, 600, 0,
};
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, kResT, kResRows};

// Has a keyword but neither targets nor rows, as there is nothing for it to write.
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};

// ---- the address book

// 200 records weighed to 600, boxes to 999, short numbers of up to four characters; a call without a set
// checks the text alone; a name or additional information only reads the count. The three number keywords are
// refused without a fax card (826 = 0).
inline constexpr FaxBookParams kBook{.maxEntries = 200,
                                     .mailboxMax = 999,
                                     .weight = FaxWeightByText,
                                     .budget = 600,
                                     .shortForms = kWeightedShortForms,
                                     .withoutSet = FaxWithoutSet::CheckText,
                                     .textsAssignTheCount = false};
// Attribute 826 is filled from sFaxCardType when CQvDdmTembrol2FAX applies its device record, so
// that record has to be applied before a number keyword can pass.
inline constexpr DWORD kCardGate[] = {826};
// Used by the number keywords of fax_variant and fax2 as well; a change here reaches all three
// namespaces.
inline constexpr FaxEntryGates kNumberGates{.refusedAtZero = kCardGate};
// The additional information ends before bytes 255 and 256.
inline constexpr FaxTextPolicy kAddInfoText{fax_record::kAddInfo81, 80};

// The three number keywords share record kind, book, syntax and gates. What tells them apart is
// the keyword and the number after it: 1 here, 2 for AC_FaxToGAISEN and 0 for AC_FaxToNumber.
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{"AC_FaxToNAISEN", 1014, 1, kDialled, &kBook,
                                                   &kCommonFaxDestination, kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{"AC_FaxToGAISEN", 1015, 2, kDialled, &kBook,
                                                   &kCommonFaxDestination, kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToNumber{"AC_FaxToNumber", 1016, 0, kDialled, &kBook,
                                                   &kCommonFaxDestination, kNumberGates};
// The short numbers have no larger ranges, so the extended memory is never asked; the G4 kit is noted as the
// destination texts note it.
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kBook,
                                                        {.options = FaxOptionsNoted::WhereUsed, .g4KitNoted = true}};
// Unlike the number keywords, the name and the additional information are given no kNumberGates.
inline constexpr FaxTextSpec AC_FaxToName{"AC_FaxToName", 1017, &kFaxNamePolicy, &kBook};
inline constexpr FaxTextSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018, &kAddInfoText, &kBook};

// ---- job settings (fax drivers only)

inline constexpr DWORD kFaxResT[] = {523};
// The code is the row's position and not a resolution: "400X400" stores 2 in 523.
inline constexpr Arg kFaxResRows[] = {
    "200X100", 0,
    "200X200", 1,
    "400X400", 2,
    "600X600", 3,
};
inline constexpr ConverterSpec AC_FaxRes{"AC_FaxRes", 1031, kFaxResT, kFaxResRows};

// The device record writes this attribute too, from sFaxPrintReport, so the job keyword and the
// device default meet in 1044.
inline constexpr DWORD kFaxReportT[] = {1044};
inline constexpr Arg kFaxReportRows[] = {
    "NoReport",      0,
    "ReportOnERROR", 1,
    "AlwaysReport",  2,
};
inline constexpr ConverterSpec AC_FaxReport{"AC_FaxReport", 1033, kFaxReportT, kFaxReportRows};

inline constexpr DWORD kFaxSendSheetT[] = {376};
inline constexpr ConverterSpec AC_FaxSendSheet{"AC_FaxSendSheet", 1026, kFaxSendSheetT, kYesNoRows};

// Separate from 376, which AC_FaxSendSheet writes: choosing a sheet type does not by itself switch
// the sheet on.
inline constexpr DWORD kFaxSendSheetTypeT[] = {377};
inline constexpr Arg kFaxSendSheetTypeRows[] = {
    "Default", 0,
    "User",    1,
    "Address", 2,
};
inline constexpr ConverterSpec AC_FaxSendSheetType{"AC_FaxSendSheetType", 1156, kFaxSendSheetTypeT,
                                                   kFaxSendSheetTypeRows};

// Also written from the record's sFaxSendMarker field, so whichever is applied later decides the
// value.
inline constexpr DWORD kFaxAddSelfHeaderT[] = {1043};
inline constexpr ConverterSpec AC_FaxAddSelfHeader{"AC_FaxAddSelfHeader", 1032, kFaxAddSelfHeaderT, kYesNoRows};

inline constexpr DWORD kFaxSheetLangT[] = {524};
inline constexpr Arg kFaxSheetLangRows[] = {
    "Japanese", 0,
    "English",  1,
};
inline constexpr ConverterSpec AC_FaxSheetLang{"AC_FaxSheetLang", 1027, kFaxSheetLangT, kFaxSheetLangRows};

// The two suffixes number the same words differently.
inline constexpr DWORD kFaxAddInfoSuffixT[] = {528};
// "SAMA" is 2 here but 1 in kFaxNameSuffixRows, and "ONCHU" is 1 here but 3 there. Sharing one
// table would therefore store the wrong suffix for one of the two keywords.
inline constexpr Arg kFaxAddInfoSuffixRows[] = {
    "No",    0,
    "ONCHU", 1,
    "SAMA",  2,
    "DONO",  3,
};
inline constexpr ConverterSpec AC_FaxAddInfoSuffix{"AC_FaxAddInfoSuffix", 1029, kFaxAddInfoSuffixT,
                                                   kFaxAddInfoSuffixRows};
inline constexpr DWORD kFaxNameSuffixT[] = {527};
inline constexpr Arg kFaxNameSuffixRows[] = {
    "No",    0,
    "SAMA",  1,
    "DONO",  2,
    "ONCHU", 3,
};
inline constexpr ConverterSpec AC_FaxNameSuffix{"AC_FaxNameSuffix", 1028, kFaxNameSuffixT, kFaxNameSuffixRows};

inline constexpr DWORD kFaxSendStyleT[] = {379};
// Takes the inverted rows, so the same word stores the opposite of what it stores for a keyword
// with kYesNoRows, such as AC_FaxOnSendNumber.
inline constexpr ConverterSpec AC_FaxSendStyle{"AC_FaxSendStyle", 1051, kFaxSendStyleT, words::kYesNoInvertedRows};
inline constexpr DWORD kFaxOnSendNumberT[] = {529};
inline constexpr ConverterSpec AC_FaxOnSendNumber{"AC_FaxOnSendNumber", 1374, kFaxOnSendNumberT, kYesNoRows};

// Texts of at most so many bytes.
inline constexpr DWORD kFaxSendFormNameT[] = {378};
// The last number is the limit. It counts bytes, so a text of two-byte characters reaches 128
// after 64 of them.
inline constexpr ConverterSpec AC_FaxSendFormName{"AC_FaxSendFormName", 1157, kFaxSendFormNameT, ConvKind::Text, 0,
                                                  128};
inline constexpr DWORD kFaxTitleT[] = {40961};
inline constexpr ConverterSpec AC_FaxTitle{"AC_FaxTitle", 1023, kFaxTitleT, ConvKind::Text, 0, 40};
inline constexpr DWORD kFaxCommentT[] = {40962};
// By far the largest limit of these texts: 670 bytes, or 335 two-byte characters.
inline constexpr ConverterSpec AC_FaxComment{"AC_FaxComment", 1024, kFaxCommentT, ConvKind::Text, 0, 670};
inline constexpr DWORD kFaxSendEntryNameT[] = {539};
inline constexpr ConverterSpec AC_FaxSendEntryName{"AC_FaxSendEntryName", 1155, kFaxSendEntryNameT, ConvKind::Text,
                                                   0, 40};
inline constexpr DWORD kFaxFromNameT[] = {540};
inline constexpr ConverterSpec AC_FaxFromName{"AC_FaxFromName", 1019, kFaxFromNameT, ConvKind::Text, 0, 40};
inline constexpr DWORD kFaxFromAddInfoT[] = {541};
inline constexpr ConverterSpec AC_FaxFromAddInfo{"AC_FaxFromAddInfo", 1020, kFaxFromAddInfoT, ConvKind::Text, 0,
                                                 200};
inline constexpr DWORD kFaxFromTelNumT[] = {542};
inline constexpr ConverterSpec AC_FaxFromTelNum{"AC_FaxFromTelNum", 1021, kFaxFromTelNumT, ConvKind::Text, 0, 30};
inline constexpr DWORD kFaxFromFaxNumT[] = {543};
inline constexpr ConverterSpec AC_FaxFromFaxNum{"AC_FaxFromFaxNum", 1022, kFaxFromFaxNumT, ConvKind::Text, 0, 30};
inline constexpr DWORD kFaxFromSipFaxNumT[] = {568};
// The sender's SIP number may take 128 bytes, the same figure as maxNumber in kSipDestination,
// whereas the ordinary fax number above stops at 30.
inline constexpr ConverterSpec AC_FaxFromSipFaxNum{"AC_FaxFromSipFaxNum", 1409, kFaxFromSipFaxNumT, ConvKind::Text,
                                                   0, 128};
inline constexpr DWORD kFaxMultiSendNameT[] = {526};
inline constexpr ConverterSpec AC_FaxMultiSendName{"AC_FaxMultiSendName", 1052, kFaxMultiSendNameT, ConvKind::Text,
                                                   0, 28};

}  // namespace tembrol::fax

// CQvDdmTembrolFAXVariant1: SIP destinations weigh as dialled numbers; a SIP text splits at its last "[", has
// up to 128 characters with brackets, needs SIP fax (827 not 0), and takes "G4" with card type 2 only.
namespace tembrol::fax_variant {

using fax_record::kDialled;
using fax_record::kSip;

// Same limits as fax::kBook, but with a weight function that counts SIP destinations as dialled
// numbers, and with textsAssignTheCount left at its default. Being declared in this namespace, it
// is what &kBook means in the specs below.
inline constexpr FaxBookParams kBook{.maxEntries = 200,
                                     .mailboxMax = 999,
                                     .weight = FaxWeightSipAsDialled,
                                     .budget = 600,
                                     .shortForms = kWeightedShortForms,
                                     .withoutSet = FaxWithoutSet::CheckText};
inline constexpr LONG kCardTwo[] = {2, kListEnd};
// Two conditions, on 784 and on the card type. kCardTwoAtG4 carries the second on its own, for use
// at the mode word.
inline constexpr ConvGate kG4WithCardTwo[] = {{784, kFaxIsOne}, {826, kCardTwo}};
// The G4 kit is noted with the other options; the card type only at a "G4" mode word.
inline constexpr ConvGate kCardTwoAtG4[] = {{826, kCardTwo}};
// Splitting at the last "[" lets the number itself contain one: in "a[b[G4]" the number is "a[b"
// and the bracket part begins at "G4".
inline constexpr FaxDestinationSyntax kSipDestination{
    .maxNumber = 128, .numberChar = IsPrintableAscii, .splitAtLast = true, .g4WordGates = kCardTwoAtG4};
// Attribute 827 is filled from sSipFax in the device record of CQvDdmTembrol2FAX.
inline constexpr DWORD kSipGate[] = {827};

using fax::kNumberGates;
// Keyword, syntax and gates equal those of the fax version; the book is the difference, so that
// SIP and dialled records are weighed by one rule.
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{"AC_FaxToNAISEN", 1014, 1, kDialled, &kBook,
                                                   &kCommonFaxDestination, kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{"AC_FaxToGAISEN", 1015, 2, kDialled, &kBook,
                                                   &kCommonFaxDestination, kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToNumber{"AC_FaxToNumber", 1016, 0, kDialled, &kBook,
                                                   &kCommonFaxDestination, kNumberGates};
// The short numbers have no larger ranges, so the extended memory is never asked; the G4 kit is noted as the
// destination texts note it.
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kBook,
                                                        {.options = FaxOptionsNoted::WhereUsed, .g4KitNoted = true}};
// Gated on 827 in place of 826, so a SIP destination is not refused merely because the card type
// is 0; the card type matters once "G4" is asked for.
inline constexpr FaxDestinationSpec AC_FaxToSipNumber{"AC_FaxToSipNumber", 1408, 0, kSip, &kBook, &kSipDestination,
                                                      {.refusedAtZero = kSipGate}};

}  // namespace tembrol::fax_variant

// CQvDdmTembrol2FAX: its paper sizes, and destinations whose "G4" needs card type 2 on every keyword.
namespace tembrol::fax2 {

using fax::kGroup1;
using fax::kGroups034;
using fax::kGroups0234;
using fax::kGroups12;
using fax_record::kDialled;
using tembrol::OutputRows;
using tembrol::SizeWord;

// The fax list without "SRA3". Inside this namespace the unqualified name means this table, so the
// two lists have to be maintained separately.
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
// Drops "12X18" from the fax list, and passes "COM10", "DL" and "Monarch" to the group sizes
// below.
inline constexpr SizeWord kCommonTailSizes[] = {
    {"11X15", 276, X},
    {"11X17", 3,   X},
    {"C4",    30,  X},
    {"C5",    28,  X},
};
// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"Hagaki",           43,  X},  // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"JENVKAKU2",        71,  X},
    {"B4",               12,  X},  // groups 1 and 2
    {"B6",               88,  X},
    {"4X6",              278, X},  // groups 0, 2, 3 and 4
    {"COM10",            20,  X},
    {"DL",               27,  X},
    {"Monarch",          37,  X},
    {"5.5X8.5",          6,   X},  // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
// Two runs are longer than in the fax gates: the first ends at "JENVKAKU2" and the third at
// "Monarch". A device in group 1 thus takes "JENVKAKU2" but refuses "COM10", "DL" and "Monarch",
// which the fax tables leave ungated.
inline constexpr WordGate kGroupGates[] = {
    {"Hagaki",  "JENVKAKU2", {804, kGroup1}},
    {"B4",      "B6",        {804, kGroups12}},
    {"4X6",     "Monarch",   {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAI",   "8KAI",      {804, kTwo}},
};
// The last row is the sole difference from kGroupGates, naming the "W" pair.
inline constexpr WordGate kGroupGatesW[] = {
    {"Hagaki",  "JENVKAKU2", {804, kGroup1}},
    {"B4",      "B6",        {804, kGroups12}},
    {"4X6",     "Monarch",   {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAIW",  "8KAIW",     {804, kTwo}},
};
// Both 8K/16K pairs in one table, by the device's kind (806 is 0, or not).
inline constexpr WordGate kGroupAndKindGates[] = {
    {"Hagaki",  "JENVKAKU2", {804, kGroup1}},
    {"B4",      "B6",        {804, kGroups12}},
    {"4X6",     "Monarch",   {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    {"16KAI",   "8KAI",      {804, kTwo}},
    {"16KAIW",  "8KAIW",     {804, kTwo}},
    {"16KAI",   "8KAI",      {806, kZero}},
    {"16KAIW",  "8KAIW",     {806, kZero, true}},
};

// Mixes tables from two namespaces: the large sizes and "10X11" come from fax, while the common,
// tail and group sizes are those declared above.
inline constexpr auto kPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(OutputRows<fax::kLargeSizes>(), OutputRows<kCommonSizes>()),
                                        OutputRows<fax::kTenByEleven>()),
                            OutputRows<kCommonTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<kGroupSizes>());
inline constexpr auto kPaperSizeAllRows =
    words::Rows(words::Rows(kPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
// Keeps keyword 1041 and target 8 of the fax version, so the replacement answers the same setting
// with different words and gates.
inline constexpr ConverterSpec kPaperSizeTable = AskingConditions(
    {"AC_PaperSize", 1041, fax::kPaperSizeT, kPaperSizeAllRows, {}, kGroupAndKindGates},
    ConvConditions::AfterTheTargets);
inline constexpr AskedPaperSizeSpec AC_PaperSize{kPaperSizeTable, fax::kGroupFlagAsks, false};

// Like the fax output list, it has no "A1", "A2" or "10X11", so these remain paper sizes without
// an output counterpart.
inline constexpr auto kOutPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kCommonSizes>()),
                            OutputRows<kCommonTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<kGroupSizes>());
inline constexpr auto kOutPaperSizeAllRows =
    words::Rows(words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()),
                OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec kOutPaperSizeTable = AskingConditions(
    {"AC_OutPaperSize", 1002, fax::kOutPaperSizeT, kOutPaperSizeAllRows, {}, kGroupAndKindGates},
    ConvConditions::AfterTheTargets);
// Uses the fax list of reads unchanged, since the gates still ask 804 and 806 and differ just in
// the words they cover.
inline constexpr AskedPaperSizeSpec AC_OutPaperSize{kOutPaperSizeTable, fax::kGroupFlagAsks, false};

// Raises the long edge from 432 to 483 mm, matching kUserPaperWindow in tembrol2fax.cpp. The short
// edge has no version here.
inline constexpr fax::CustomEdge AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, {9, 556}, 980, 4830};

// Sets the "G4" gate and leaves the rest of the syntax at its defaults: with 826 at 1 a number
// passes kNumberGates, yet a "G4" mode word on it is refused.
inline constexpr FaxDestinationSyntax kDestination{.g4WordGates = fax_variant::kCardTwoAtG4};
// Combines the variant's book with kDestination; the common syntax used by the two earlier
// versions does not carry this card-type gate.
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{"AC_FaxToNAISEN", 1014, 1, kDialled, &fax_variant::kBook,
                                                   &kDestination, fax::kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{"AC_FaxToGAISEN", 1015, 2, kDialled, &fax_variant::kBook,
                                                   &kDestination, fax::kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToNumber{"AC_FaxToNumber", 1016, 0, kDialled, &fax_variant::kBook,
                                                   &kDestination, fax::kNumberGates};
using fax_variant::AC_FaxToShortNumber;
using fax_variant::AC_FaxToSipNumber;

}  // namespace tembrol::fax2
