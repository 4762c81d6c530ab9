// The fax members of CQvDdmGrivoltIIIVariant1: the III generation's destination book (200 records weighed to
// 600, boxes to 999, relay stations to 99), whose converters refuse a call without an attribute set; box and
// station numbers read whole; the additional information within its 81 bytes.
#pragma once

#include <span>

#include "settingslib/models/fax/iii_fax.h"

namespace grivolt::iii {

inline constexpr const FaxBookParams& kFaxBook = iii_fax::kTextBook;

// A mailbox destination zeroes the relay fields and a relay destination the mailbox fields.
inline constexpr FaxDestinationSyntax kDestination{.clearsOtherOption = true};

// Numbers dialled on an extension or an outside line may use the last of the weight; plain numbers need room
// for themselves.
// The G4 kit is asked once the book has room for the number; a short number asks no larger ranges.
inline constexpr FaxEntryGates kOptionsWithRoom{.options = FaxOptionsNoted::WithRoom};
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{.name = "AC_FaxToNAISEN", .keywordId = 1014, .line = 1,
                                                   .book = &kFaxBook, .syntax = &kDestination,
                                                   .gates = kOptionsWithRoom, .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{.name = "AC_FaxToGAISEN", .keywordId = 1015, .line = 2,
                                                   .book = &kFaxBook, .syntax = &kDestination,
                                                   .gates = kOptionsWithRoom, .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToNumber{.name = "AC_FaxToNumber", .keywordId = 1016, .line = 0,
                                                   .book = &kFaxBook, .syntax = &kDestination,
                                                   .gates = kOptionsWithRoom};
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kFaxBook,
                                                        {.options = FaxOptionsNoted::WhereUsed}};
using iii_fax::AC_FaxToName;
inline constexpr FaxTextPolicy kFaxAddInfoText{fax_record::kAddInfo81, 80};
inline constexpr FaxTextSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018, &kFaxAddInfoText, &kFaxBook};

// The inherited paper-type rule, switched off for the fax drivers.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "TAMI1_CHILD_DEF", {}, {}, {}};

// The fax class's 28 members, in construction order.
std::span<const MemberSpec> FaxMembers();

}  // namespace grivolt::iii

namespace grivolt::iii::later {

// The later book: SIP destinations weigh as dialled numbers; a call without a set is refused.
inline constexpr const FaxBookParams& kFaxBook = iii_fax::pl::kTextBook;
// A SIP address splits at its last "[" and has up to 128 printable characters, brackets included; box and
// station numbers read whole.
inline constexpr FaxDestinationSyntax kSipDestination{.maxNumber = 128, .numberChar = IsPrintableAscii,
                                                      .splitAtLast = true};

// Numbers need the fax unit and prune the SIP records while the SIP fax option is off; SIP addresses the other
// way round; short numbers prune both.
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{.name = "AC_FaxToNAISEN", .keywordId = 1014, .line = 1,
                                                   .book = &kFaxBook, .gates = iii_fax::pl::kNumberGates,
                                                   .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{.name = "AC_FaxToGAISEN", .keywordId = 1015, .line = 2,
                                                   .book = &kFaxBook, .gates = iii_fax::pl::kNumberGates,
                                                   .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToNumber{.name = "AC_FaxToNumber", .keywordId = 1016, .line = 0,
                                                   .book = &kFaxBook, .gates = iii_fax::pl::kNumberGates};
// The short numbers have no larger ranges, so the extended memory is never asked.
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kFaxBook,
                                                        {.purges = iii_fax::pl::kBothPurges,
                                                         .options = FaxOptionsNoted::WhereUsed}};
inline constexpr FaxDestinationSpec AC_FaxToSipNumber{.name = "AC_FaxToSipNumber", .keywordId = 1408, .line = 0,
                                                      .kind = fax_record::kSip, .book = &kFaxBook,
                                                      .syntax = &kSipDestination, .gates = iii_fax::pl::kSipGates};
using iii_fax::pl::AC_FaxToName;
inline constexpr FaxTextSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018, &kFaxAddInfoText, &kFaxBook};

inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "TAMI1PL_CHILD_DEF", {}, {}, {}};

// The later fax class's 30 members, in construction order.
std::span<const MemberSpec> FaxMembers();

}  // namespace grivolt::iii::later
