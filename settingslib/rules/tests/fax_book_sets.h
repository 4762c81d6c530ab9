// Destination-book parameter sets of three fax families, as test data of the shared book: the Tembrol fax
// line, its SIP variant and the Palven fax variants. Each family's own header takes its set over.
#pragma once

#include "settingslib/rules/fax_destination.h"

namespace faxsets {

using namespace fax_record;

inline constexpr DWORD kCardGate[] = {826};
inline constexpr DWORD kSipGate[] = {827};
inline constexpr FaxEntryGates kNumberGates{.refusedAtZero = kCardGate};

// Tembrol: 200 records weighed to 600, boxes to 999, short numbers of up to four characters; a call without
// a set checks the text alone.
inline constexpr FaxBookParams kTembrolBook{.maxEntries = 200,
                                            .mailboxMax = 999,
                                            .weight = FaxWeightByText,
                                            .budget = 600,
                                            .shortForms = kWeightedShortForms,
                                            .withoutSet = FaxWithoutSet::CheckText};
inline constexpr FaxTextPolicy kTembrolAddInfoText{kAddInfo81, 80};
inline constexpr FaxDestinationSpec kTembrolNAISEN{"AC_FaxToNAISEN", 1014, 1, kDialled, &kTembrolBook,
                                                   &kCommonFaxDestination, kNumberGates};
inline constexpr FaxDestinationSpec kTembrolGAISEN{"AC_FaxToGAISEN", 1015, 2, kDialled, &kTembrolBook,
                                                   &kCommonFaxDestination, kNumberGates};
inline constexpr FaxDestinationSpec kTembrolNumber{"AC_FaxToNumber", 1016, 0, kDialled, &kTembrolBook,
                                                   &kCommonFaxDestination, kNumberGates};
inline constexpr FaxShortNumberSpec kTembrolShortNumber{"AC_FaxToShortNumber", 1154, &kTembrolBook};
inline constexpr FaxTextSpec kTembrolName{"AC_FaxToName", 1017, &kFaxNamePolicy, &kTembrolBook};
inline constexpr FaxTextSpec kTembrolAddInfo{"AC_FaxToAddInfo", 1018, &kTembrolAddInfoText, &kTembrolBook};

// The SIP variant: SIP destinations weigh as dialled numbers; a SIP text splits at its last "[", has up to
// 128 characters with brackets, and "G4" needs card type 2 as well.
inline constexpr FaxBookParams kSipBook{.maxEntries = 200,
                                        .mailboxMax = 999,
                                        .weight = FaxWeightSipAsDialled,
                                        .budget = 600,
                                        .shortForms = kWeightedShortForms,
                                        .withoutSet = FaxWithoutSet::CheckText};
inline constexpr LONG kCardTwo[] = {2, kListEnd};
inline constexpr ConvGate kSipG4[] = {{784, kFaxIsOne}, {826, kCardTwo}};
inline constexpr FaxDestinationSyntax kSipDestination{
    .maxNumber = 128, .numberChar = IsPrintableAscii, .splitAtLast = true, .g4Gates = kSipG4};
inline constexpr FaxDestinationSpec kSipNAISEN{"AC_FaxToNAISEN", 1014, 1, kDialled, &kSipBook,
                                               &kCommonFaxDestination, kNumberGates};
inline constexpr FaxDestinationSpec kSipGAISEN{"AC_FaxToGAISEN", 1015, 2, kDialled, &kSipBook,
                                               &kCommonFaxDestination, kNumberGates};
inline constexpr FaxDestinationSpec kSipNumberDialled{"AC_FaxToNumber", 1016, 0, kDialled, &kSipBook,
                                                      &kCommonFaxDestination, kNumberGates};
inline constexpr FaxShortNumberSpec kSipShortNumber{"AC_FaxToShortNumber", 1154, &kSipBook};
inline constexpr FaxDestinationSpec kSipNumber{"AC_FaxToSipNumber", 1408, 0, kSip, &kSipBook, &kSipDestination,
                                               {.refusedAtZero = kSipGate}};

// Palven: 50 records, no weight, exactly three digits 001 to 200 as short numbers; destinations read only the
// mode word and may have an empty number; a call without a set is refused.
inline constexpr FaxShortForm kPalvenShortForms[] = {{.minDigits = 3, .maxDigits = 3, .low = 1, .high = 200}};
inline constexpr FaxBookParams kPalvenBook{.shortForms = kPalvenShortForms, .sendModes = false};
inline constexpr FaxDestinationSyntax kPalvenDestination{.minNumber = 0};
inline constexpr FaxDestinationSpec kPalvenNAISEN{"AC_FaxToNAISEN", 1014, 1, kDialled, &kPalvenBook,
                                                  &kPalvenDestination};
inline constexpr FaxDestinationSpec kPalvenGAISEN{"AC_FaxToGAISEN", 1015, 2, kDialled, &kPalvenBook,
                                                  &kPalvenDestination};
inline constexpr FaxDestinationSpec kPalvenNumber{"AC_FaxToNumber", 1016, 0, kDialled, &kPalvenBook,
                                                  &kPalvenDestination};
inline constexpr FaxShortNumberSpec kPalvenShortNumber{"AC_FaxToShortNumber", 1154, &kPalvenBook};

// The member lists the three families' converters form on the model base.
inline constexpr ConverterMaker kTembrolMembers[] = {
    MakeFaxDestination<kTembrolNAISEN>,     MakeFaxDestination<kTembrolGAISEN>, MakeFaxDestination<kTembrolNumber>,
    MakeFaxShortNumber<kTembrolShortNumber>, MakeFaxText<kTembrolName>,          MakeFaxText<kTembrolAddInfo>,
};
inline constexpr ConverterMaker kSipMembers[] = {
    MakeFaxShortNumber<kTembrolShortNumber>, MakeFaxText<kTembrolName>,
    MakeFaxText<kTembrolAddInfo>,            MakeFaxDestination<kSipNAISEN>,
    MakeFaxDestination<kSipGAISEN>,          MakeFaxDestination<kSipNumberDialled>,
    MakeFaxShortNumber<kSipShortNumber>,     MakeFaxDestination<kSipNumber>,
};
inline constexpr ConverterMaker kPalvenMembers[] = {
    MakeFaxDestination<kPalvenNAISEN>,
    MakeFaxDestination<kPalvenGAISEN>,
    MakeFaxDestination<kPalvenNumber>,
    MakeFaxShortNumber<kPalvenShortNumber>,
};

}  // namespace faxsets
