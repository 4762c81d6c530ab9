// The RTN fax address book of a legacy handle, its stored send list and the user's fax senders.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/registry/registry.h"
#include "platform/win/types.h"

struct LegacyPrinterHandle;

namespace rtnfax {

// The book (20526 bytes): show-dialog word, the family's cover-sheet fields, the send-list head, 50
// destination records, the job's sender and the two dialling prefixes.
inline constexpr size_t kBookSize = 20526;
inline constexpr size_t kShowDialog = 0;
inline constexpr size_t kTag = 539;      // char[8] "TLVN001"
inline constexpr size_t kCount = 547;    // short, 0-50
inline constexpr size_t kTitle = 549;    // char[41]
inline constexpr size_t kComment = 590;  // char[671]
inline constexpr size_t kRecords = 1261;
inline constexpr size_t kRecordSize = 378;
inline constexpr int kMaxRecords = 50;
inline constexpr size_t kSender = 20161;  // 353-byte sender record
inline constexpr size_t kOutsidePrefix = 20514;  // char[6]
inline constexpr size_t kExtensionPrefix = 20520;  // char[6]
static_assert(kRecords + kMaxRecords * kRecordSize == kSender && kExtensionPrefix + 6 == kBookSize);

// One destination record (378 bytes, ANSI; codes count from 1).
namespace rec {
inline constexpr size_t kType = 0, kNumber = 2, kKind = 131, kName = 133, kAddInfo = 174, kComMode = 257,
                        kSendMode = 259, kBox = 261, kPassword = 263, kRelayId = 272, kRelayReport = 274,
                        kShortNumbers = 276, kBracket1 = 336, kBracket2 = 357;
}

// The sender record (353 bytes ANSI; 706 bytes UTF-16 in the NT registry form).
inline constexpr size_t kSenderSize = 353;
inline constexpr size_t kSenderSizeW = 706;
inline constexpr int kMaxSenders = 10;
struct SenderField {
  size_t offset, chars, offsetW;
};
inline constexpr SenderField kSenderFields[] = {{0, 41, 0}, {41, 41, 82}, {82, 209, 164}, {291, 31, 582},
                                                {322, 31, 644}};

// The per-user key of the senders; values "RTN_FAX_SENDER%d", places 1 to 10.
inline constexpr const char* kSenderKey = "Software\\Halvern Pellago\\QV RTN Printer Driver\\Telvane\\SenderInfo";

}  // namespace rtnfax

// Senders: the count from place 1 to the first missing one (the key is made when missing).
int CountFaxSenders(const char* printerName, HKEY root, const char* keyPath, int* count);
int DeleteFaxSender(const char* printerName, HKEY root, const char* keyPath, int place);
// The stored senders 1 to count into a table of records of the generation's size (706 or 353 bytes).
int NT40ReadFaxSendersRtn(const char* printerName, BYTE* table, int count);
int Win95ReadFaxSendersRtn(const char* printerName, BYTE* table, int count);
// The job's sender (the book's sender record) into the list: replacing the one of the same entry name
// (without regard to case), else added, else in place 10.
int NT40StoreFaxSenderRtn(LegacyPrinterHandle* handle, const BYTE* book);
int Win95StoreFaxSenderRtn(LegacyPrinterHandle* handle, const BYTE* book);
int NT40FindFaxSenderRtn(const char* printerName, const BYTE* book, int* place, int count);
int Win95FindFaxSenderRtn(const char* printerName, const BYTE* book, int* place, int count);
// The list as it was when the handle was made: `saved` records, `savedCount` of them.
int NT40RestoreFaxSendersRtn(LegacyPrinterHandle* handle, const BYTE* saved, int savedCount);
int Win95RestoreFaxSendersRtn(LegacyPrinterHandle* handle, const BYTE* saved, int savedCount);
