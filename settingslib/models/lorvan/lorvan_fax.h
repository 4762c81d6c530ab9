// The fax converters of CQvDdmLorvan: destinations into the address book, send options, timer and sender.
#pragma once

#include "settingslib/models/lorvan/lorvan_print.h"
#include "settingslib/rules/fax_destination.h"

namespace lorvan {

// "!" to "z" except ",", "[" and "]": the characters of a destination's address name.
bool IsAddressNameChar(char c);

// Destinations: name<first/second>[mode,option], the bracket part "[G3]" when left out.
inline constexpr FaxDestinationSyntax kDestination{.farMode = "F4800",
                                                   .mailboxWord = "SECURE",
                                                   .relayWord = "RELAY",
                                                   .maxNumber = 50,
                                                   .numberChar = IsAddressNameChar,
                                                   .blanksInSubAddress = true,
                                                   .defaultBracket = "[G3]",
                                                   .digitsOnly = true,
                                                   .g4 = false,
                                                   .clearsOtherOption = true};

// The book of the master set, its count (49157) in the given set, served while the fax unit is installed; a
// name only reads the count.
inline constexpr FaxBookParams kFaxBook{
    .countId = 49157, .bookId = 52994, .faxUnitId = 797, .textsAssignTheCount = false};

inline constexpr DWORD kFaxResT[] = {523};
inline constexpr Arg kFaxResRows[] = {
    "100X200", 0,
    "200X200", 1,
    "400X400", 2,
};
inline constexpr ConverterSpec AC_FaxRes{"AC_FaxRes", 1031, kFaxResT, kFaxResRows};

inline constexpr DWORD kFaxReportT[] = {1044};
inline constexpr Arg kFaxReportRows[] = {
    "NoReport",      0,
    "ReportOnERROR", 1,
    "AlwaysReport",  2,
};
inline constexpr ConverterSpec AC_FaxReport{"AC_FaxReport", 1033, kFaxReportT, kFaxReportRows};

inline constexpr ConvGate kWithFaxUnit[] = {kFaxUnit};
inline constexpr DWORD kFaxTimeT[] = {49158};
inline constexpr ConverterSpec kFaxTime{"AC_FaxTime", 1030, kFaxTimeT, kYesNoRows, kWithFaxUnit};
inline constexpr ConverterSpec AC_FaxTime = AskingConditions(kFaxTime, ConvConditions::AfterTheTargets);
inline constexpr DWORD kFaxTimeHourT[] = {49159};
inline constexpr ConverterSpec kFaxTimeHour{"AC_FaxTimeHour", 1471, kFaxTimeHourT, ConvKind::Number, 0, 23,
                                              kWithFaxUnit};
inline constexpr ConverterSpec AC_FaxTimeHour = AskingConditions(kFaxTimeHour, ConvConditions::AfterTheTargets);
inline constexpr DWORD kFaxTimeMinuteT[] = {49160};
inline constexpr ConverterSpec kFaxTimeMinute{"AC_FaxTimeMinute", 1472, kFaxTimeMinuteT, ConvKind::Number, 0, 59,
                                                kWithFaxUnit};
inline constexpr ConverterSpec AC_FaxTimeMinute = AskingConditions(kFaxTimeMinute, ConvConditions::AfterTheTargets);

inline constexpr DWORD kFaxCoverPageT[] = {558};
inline constexpr Arg kFaxCoverPageRows[] = {
    "Device", 2,
    "On",     1,
    "Off",    0,
};
inline constexpr ConverterSpec AC_FaxCoverPage{"AC_FaxCoverPage", 1473, kFaxCoverPageT, kFaxCoverPageRows};

inline constexpr DWORD kFaxSenderT[] = {559};
inline constexpr Arg kFaxSenderRows[] = {
    "Device", 1,
    "Driver", 2,
};
inline constexpr ConverterSpec AC_FaxSender{"AC_FaxSender", 1474, kFaxSenderT, kFaxSenderRows};

// At most 30 printable ASCII characters (0x20 to 0x7E).
inline constexpr DWORD kFaxSenderNameT[] = {560};
inline constexpr ConverterSpec AC_FaxSenderName{"AC_FaxSenderName", 1475, kFaxSenderNameT, ConvKind::SingleByteText, 0,
                                                30};

// The recipient name of the destination that the next "FaxToNumber" completes: at most 32 bytes, no "[" or "]".
inline constexpr FaxTextPolicy kRecipientName{fax_record::kName, 32, "[]", IsHighLeadByte};
class AC_FaxToName : public CFaxEntryTextConverter {
 public:
  explicit AC_FaxToName(CMemberLists& owner)
      : CFaxEntryTextConverter(owner, "AC_FaxToName", 1017, kRecipientName, kFaxBook) {}
};

// One destination, as the line is entered.
class AC_FaxToNumber : public CFaxDestinationConverter {
 public:
  explicit AC_FaxToNumber(CMemberLists& owner)
      : CFaxDestinationConverter(owner, "AC_FaxToNumber", 1016, 0, kFaxBook, kDestination) {}
};

// Inherited fax keywords this model refuses.
inline constexpr RefusedSpec AC_FaxToNAISEN{"AC_FaxToNAISEN", 1014};
inline constexpr RefusedSpec AC_FaxToGAISEN{"AC_FaxToGAISEN", 1015};
inline constexpr RefusedSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154};
inline constexpr RefusedSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018};
inline constexpr RefusedSpec AC_FaxSendSheet{"AC_FaxSendSheet", 1026};
inline constexpr RefusedSpec AC_FaxSendSheetType{"AC_FaxSendSheetType", 1156};
inline constexpr RefusedSpec AC_FaxSendFormName{"AC_FaxSendFormName", 1157};
inline constexpr RefusedSpec AC_FaxAddSelfHeader{"AC_FaxAddSelfHeader", 1032};
inline constexpr RefusedSpec AC_FaxSheetLang{"AC_FaxSheetLang", 1027};
inline constexpr RefusedSpec AC_FaxAddInfoSuffix{"AC_FaxAddInfoSuffix", 1029};
inline constexpr RefusedSpec AC_FaxNameSuffix{"AC_FaxNameSuffix", 1028};
inline constexpr RefusedSpec AC_FaxTitle{"AC_FaxTitle", 1023};
inline constexpr RefusedSpec AC_FaxComment{"AC_FaxComment", 1024};
inline constexpr RefusedSpec AC_FaxPageCount{"AC_FaxPageCount", 1025};
inline constexpr RefusedSpec AC_FaxSendEntryName{"AC_FaxSendEntryName", 1155};
inline constexpr RefusedSpec AC_FaxFromName{"AC_FaxFromName", 1019};
inline constexpr RefusedSpec AC_FaxFromAddInfo{"AC_FaxFromAddInfo", 1020};
inline constexpr RefusedSpec AC_FaxFromTelNum{"AC_FaxFromTelNum", 1021};
inline constexpr RefusedSpec AC_FaxFromFaxNum{"AC_FaxFromFaxNum", 1022};
inline constexpr RefusedSpec AC_FaxSendStyle{"AC_FaxSendStyle", 1051};
inline constexpr RefusedSpec AC_FaxMultiSendName{"AC_FaxMultiSendName", 1052};

}  // namespace lorvan
