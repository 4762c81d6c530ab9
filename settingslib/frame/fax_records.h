// The fax records in their exact byte layouts: the address-book entry, the two client forms of an entry, the
// send sheet, and the address memory block that carries the book to the fax driver.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/types.h"

#pragma pack(push, 1)

// One destination of the address book; each field mirrors a driver item of the current destination.
struct FaxAddressEntry {
  SHORT kind;            // 514: 0, 1 short dial, 2 long number
  char number[129];      // 515
  SHORT line;            // 516
  char name[41];         // 517
  char addInfo[83];      // 518
  SHORT mode;            // 530
  SHORT sendMode;        // 531
  SHORT mailbox;         // 532
  char mailboxText[9];   // 533
  SHORT relayId;         // 534
  SHORT printAtRelay;    // 535
  char broadcast[60];    // 536
  char subAddress[21];   // 537
  char subPassword[21];  // 538
};
static_assert(sizeof(FaxAddressEntry) == 378);

struct FaxAddressInfo {
  char number[102];
  SHORT line;  // item 516 + 1
  char name[42];
  char addInfo[82];
  SHORT mode;          // item 530 + 1
  SHORT mailboxSend;   // 1 when item 531 is 1, else 2
  SHORT mailbox;       // 532
  char mailboxText[6];
  SHORT relaySend;     // 1 when item 531 is 2, else 2
  SHORT relayId;       // 534
  SHORT printAtRelay;  // 1 when item 535 is 1, else 2
  char broadcast[62];
  SHORT plainEntry;    // 1 for entry kind 0, else 2
  char subAddress[21];
  char subPassword[21];
};
static_assert(sizeof(FaxAddressInfo) == 352 && offsetof(FaxAddressInfo, mode) == 228 &&
              offsetof(FaxAddressInfo, plainEntry) == 308);

struct FaxAddressInfo2 {
  char number[130];
  SHORT line;  // item 516 + 1
  char name[42];
  char addInfo[82];
  SHORT mode;
  SHORT mailboxSend;
  SHORT mailbox;
  char mailboxText[6];
  SHORT relaySend;
  SHORT relayId;
  SHORT printAtRelay;
  char broadcast[62];
  SHORT kind;  // entry kind + 1
  char subAddress[21];
  char subPassword[21];
};
static_assert(sizeof(FaxAddressInfo2) == 380 && offsetof(FaxAddressInfo2, mode) == 256 &&
              offsetof(FaxAddressInfo2, kind) == 336);

// The cover sheet and the current destination.
struct FaxSendSheet {
  SHORT sendSheet;      // 376
  SHORT addSelfHeader;  // 1043
  SHORT sheetLanguage;  // 524
  SHORT addInfoSuffix;  // 528
  SHORT nameSuffix;     // 527
  SHORT sendStyle;      // 379
  char pageCount[6];    // 525
  char title[42];       // 0xA001
  char comment[642];    // 0xA002
  char multiSendName[30];  // 526
  SHORT sheetType;      // 377
  char formName[130];   // 378
  char entryName[41];   // 539
  BYTE reserved905;
  SHORT line;           // 516
  char name[42];        // 517
  char addInfo[84];     // 518
  SHORT mode;           // 530
  SHORT mailboxSend;    // 531
  SHORT mailbox;        // 532
  char mailboxText[6];  // 533
  SHORT relaySend;      // 531
  SHORT relayId;        // 534
  SHORT printAtRelay;   // 535
  char broadcast[62];   // 536
  SHORT kind;           // 514
  char subAddress[21];  // 537
  char subPassword[21];  // 538
};
static_assert(sizeof(FaxSendSheet) == 1158 && offsetof(FaxSendSheet, line) == 906 &&
              offsetof(FaxSendSheet, kind) == 1114);

#pragma pack(pop)

// The address memory block: single-byte form (722-byte header, entries as FaxAddressEntry) and wide form
// (1442-byte header, entries of 16-bit units).
namespace fax_memory {
inline constexpr char kTag[] = "TFAX001";
inline constexpr size_t kHeader = 722;
inline constexpr size_t kCountAt = 8;
inline constexpr size_t kTitleAt = 10;
inline constexpr size_t kTitleSize = 41;
inline constexpr size_t kCommentAt = 51;
inline constexpr size_t kCommentSize = 671;
inline constexpr size_t kWideHeader = 1442;
inline constexpr size_t kWideCountAt = 16;
inline constexpr size_t kWideTitleAt = 18;
inline constexpr size_t kWideCommentAt = 100;
inline constexpr size_t kWideEntry = 742;
inline constexpr size_t kWideEntryLater = 768;  // drivers from 2.9.0.0
}  // namespace fax_memory

// The wide form of one entry, converted with the system code page.
std::vector<BYTE> WideFaxEntry(const FaxAddressEntry& entry, size_t entrySize);

// Converts a text in place; false when it cannot.
using FaxTextConversion = std::function<bool(std::string&)>;
// The destination text of an entry for the fax job's PJL line; false when a conversion fails.
bool FaxDestinationText(const FaxAddressEntry& entry, const FaxTextConversion& convert, std::string* out);
// False for texts with a double or single quote, CR, LF or any other control character.
bool IsPjlSafe(std::string_view text);
