// The fax send data of the VELD fax drivers: the records of a handle, the queued destinations, the send-data
// file handed to the driver through the device mode, the printer's stored fax record (Windows 95) and the
// address queries answered from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/win/types.h"
#include "settingslib/legacy/legacy_handle.h"

struct FaxAddressInfo;
struct FaxSendSheet;

namespace veldfax {

// One queued destination of the Windows NT 4 generation, or the one being entered. Links and the own handle
// are pointer-sized here; the other fields keep their places relative to each other.
struct FaxDestination {
  HGLOBAL ownMemory;
  FaxDestination* previous;
  FaxDestination* next;
  BYTE kind;  // 1 extension, 0 outside line, 2 plain number
  BYTE byte13;
  char number[212];  // with the dialling prefix of its kind
  char name[82];
  char addInfo[170];
  BYTE comMode;  // 0 G3, 1 G4, 2 international
  BYTE byte479;
  int16_t box;
  int16_t password;  // 10000: none
  int16_t relayId;
  int16_t modeBits;  // bit 0 confidential, bit 1 relay broadcast, bit 2 report at the relay station
  int16_t word488;
  char shortNumbers[122];
};
inline constexpr size_t kDestinationFields = offsetof(FaxDestination, kind);
static_assert(offsetof(FaxDestination, box) - kDestinationFields == 480 - 12);
static_assert(offsetof(FaxDestination, shortNumbers) - kDestinationFields == 490 - 12);

// The fax send data of the Windows NT 4 generation.
struct FaxSendData {
  // kind, resolution, report, timed sending, hour, minute, address-information suffix, name suffix,
  // language, page count, cover sheet, own header, reserved
  int16_t words[13];
  char16_t senderName[41];
  char16_t senderTel[31];
  char16_t senderFax[31];
  char16_t senderAddInfo[211];
  char title[82];
  char comment[1346];
  char multiSendName[58];
  uint16_t count;
  FaxDestination* first;
  HGLOBAL ownMemory;
};
static_assert(offsetof(FaxSendData, senderName) == 26 && offsetof(FaxSendData, title) == 654 &&
              offsetof(FaxSendData, comment) == 736 && offsetof(FaxSendData, count) == 2140);
enum : int {
  kWordKind, kWordRes, kWordReport, kWordTimed, kWordHour, kWordMinute, kWordAddInfoSuffix, kWordNameSuffix,
  kWordLanguage, kWordPages, kWordCover, kWordOwnHeader, kWordReserved
};

// The Windows 95 records: the printer's stored fax record, its destinations and the send list (byte for byte
// the send-data file).
inline constexpr size_t kRecord95Size = 1655;
namespace rec95 {
inline constexpr size_t kRes = 310, kReport = 312, kTimed = 314, kHour = 316, kMinute = 318, kCover = 320,
                        kOwnHeader = 322, kLanguage = 324, kAddInfoSuffix = 326, kNameSuffix = 328, kPages = 330,
                        kMultiSendName = 336, kTitle = 365, kComment = 406, kSenderName = 1337,
                        kSenderAddInfo = 1366, kSenderTel = 1575, kSenderFax = 1606, kOutsidePrefix = 1637,
                        kExtensionPrefix = 1643, kDriverWords = 1649;
}
inline constexpr size_t kDestination95Size = 310;
namespace dest95 {
inline constexpr size_t kNumber = 0, kKind = 101, kPrefix = 103, kName = 109, kAddInfo = 150, kComMode = 233,
                        kConfidential = 235, kBox = 237, kPassword = 239, kRelay = 244, kRelayId = 246,
                        kRelayReport = 248, kShortNumbers = 250;
}
inline constexpr size_t kList95Size = 16271;
namespace list95 {
inline constexpr size_t kKind = 0, kCount = 16, kDestinations = 18, kTimed = 15518, kHour = 15520,
                        kMinute = 15522, kPages = 15524, kMultiSendName = 15530, kTitle = 15559, kComment = 15600;
}
static_assert(list95::kDestinations + 50 * kDestination95Size == list95::kTimed && list95::kComment + 671 == kList95Size);
inline constexpr int kMaxDestinations = 50;

// The send-data file of the Windows NT 4 generation: a head holding the first destination, then one entry for
// each further destination.
inline constexpr size_t kFileHeadSize = 2752;
inline constexpr size_t kFileEntrySize = 598;
inline constexpr size_t kFileCountAt = 2152;
inline constexpr size_t kFileFirstAt = 2154;

// File names: "qvt" and four digits on Windows NT 4; "VEL" and four digits with ".tmp" on Windows 95 (the
// name field of the device mode holds the 8.3 name). Files not written for about seven days are stale.
inline constexpr const char kNtFaxPrefix[] = "qvt";
inline constexpr const char kW95FaxPrefixBase[] = "VELD";
inline constexpr const char kW95FaxPrefix[] = "VEL";
inline constexpr size_t kW95FaxNameBytes = 13;
inline constexpr uint32_t kFaxFileAgeUnits = 1408;

}  // namespace veldfax

// The device-option block of the Windows 95 generation.
struct VeldDeviceOptions95 {
  int16_t model;
  HGLOBAL recordMemory;
  BYTE* record;  // the printer's fax record
  HGLOBAL listMemory;
  BYTE* list;  // the send list
  BYTE entry[veldfax::kDestination95Size];  // the destination being entered
  int16_t count;
};

// A fax folder path as the driver data names it, matched to the folder's file of that name in any letter
// case, when it is a plain name of the private fax folder; else empty.
std::string AcceptFaxPath(const std::string& path);

// Records of the Windows NT 4 generation.
void NT40InitFaxSendDataVeld(veldfax::FaxSendData* data);
// A new destination record (kind 2, no password); null after 4302.
veldfax::FaxDestination* NT40AllocFaxDestinationVeld(PrnAPIEntry* entry);
void NT40FreeFaxDestinationVeld(veldfax::FaxDestination* destination);
// Frees the queued destinations; the count stays. 0 (last error 13) without a send-data block.
int NT40FreeFaxDestinationsVeld(void* optionBlock);
int NT40AppendFaxDestinationVeld(void* optionBlock, PrnAPIEntry* entry, veldfax::FaxDestination* destination);
// Parses one destination value into the record being entered and queues it; a refused value leaves the
// record as it was.
int ParseFaxSendEntry(veldfax::FaxDestination* current, const BYTE* printerData, void* optionBlock,
                      PrnAPIEntry* entry, BYTE* devmode, const char* value);

// Records of the Windows 95 generation.
void Win95InitFaxSendRecordVeld(BYTE* record);
void Win95InitFaxSendListVeld(BYTE* list);
int Win95AllocFaxSendRecordVeld(VeldDeviceOptions95* block, DWORD logFlags);
int Win95AllocFaxSendListVeld(VeldDeviceOptions95* block, DWORD logFlags);
int Win95AppendFaxDestinationVeld(VeldDeviceOptions95* block, PrnAPIEntry* entry);
int ParseFaxSendEntryW95(VeldDeviceOptions95* block, PrnAPIEntry* entry, BYTE* devmode, const char* value);

// The printer's stored fax record ("FAX" of its driver data, Windows 95): the two prefixes (6 bytes each),
// the multi-send name (29 bytes) and the three driver words; empty outputs when none is stored.
int Win95ReadFaxRegistryVeld(const char* printerName, DWORD logFlags, char* extensionPrefix, char* outsidePrefix,
                             char* multiSendName, int16_t words[3]);
int Win95WriteFaxRegistryVeld(const char* printerName, const BYTE* record, DWORD logFlags);

// The send-data file.
int NT40WriteFaxSendDataVeld(LegacyPrinterHandle* handle);
int Win95WriteFaxSendData(LegacyPrinterHandle* handle, VeldDeviceOptions95* block, BYTE* devmode, DWORD logFlags);
int NT40IsFaxSendFileStaleVeld(const char* path);
int Win95IsFaxSendFileStaleVeld(const char* path, DWORD logFlags);
int NT40CleanFaxSendFilesVeld(LegacyPrinterHandle* handle);
int Win95CleanFaxSendFilesVeld(VeldDeviceOptions95* block, DWORD logFlags);
int NT40ReadBackFaxSendDataVeld(LegacyPrinterHandle* handle);
int Win95ReadBackFaxSendDataVeld(LegacyPrinterHandle* handle);

// The address queries.
LONG NT40GetFaxAddressNumVeld(LegacyPrinterHandle* handle);
LONG Win95GetFaxAddressNum(LegacyPrinterHandle* handle);
int NT40GetFaxAddressInfoVeld(LegacyPrinterHandle* handle, FaxAddressInfo* info, LONG index);
int Win95GetFaxAddressInfo(LegacyPrinterHandle* handle, FaxAddressInfo* info, LONG index);
int NT40GetFaxSendSheetVeld(LegacyPrinterHandle* handle, FaxSendSheet* sheet);
int Win95GetFaxSendSheetVeld(LegacyPrinterHandle* handle, FaxSendSheet* sheet);
int NT40DeleteFaxAddressInfoVeld(LegacyPrinterHandle* handle);
int Win95DeleteFaxAddressInfo(LegacyPrinterHandle* handle);
