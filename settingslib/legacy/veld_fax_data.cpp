/*
 * Keeps the fax send data in memory for the two driver generations, and moves the Windows 95 fax
 * record to and from the registry. On Windows NT 4 each destination is a global block of its own:
 * a parsed value goes into the record being entered, that record joins a doubly linked queue, and
 * a new record takes its place. On Windows 95 one working entry is filled and then copied into the
 * next of 50 slots of a flat send list. Both parsers work on a copy and commit it only after the
 * whole value has been read.
 */
#include <cstring>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/fax_text.h"
#include "settingslib/legacy/layoutmaps/legacy_services.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld/veld_owner.h"
#include "settingslib/legacy/veld_fax.h"
#include "settingslib/common/text_fields.h"

using namespace veldfax;

namespace {

// The Windows 95 records are packed, with words at odd offsets such as the destination kind at
// 101, so words go through memcpy and not through a cast pointer.
void Put16(BYTE* p, int16_t v) { std::memcpy(p, &v, 2); }
int16_t Get16(const BYTE* p) {
  int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

// Copies at most `room - 1` bytes of `text` and a terminator.
void CopyText(char* field, size_t room, const std::string& text) {
  // With a room of 5, "1234" is kept whole and "12345" is cut to "1234". The room must be at least
  // 1, since room - 1 would wrap at 0.
  size_t n = text.size() < room ? text.size() : room - 1;
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

void TraceLine(DWORD logFlags, const char* text) {
  if (logFlags & kLogTrace) LegacyDebugLine(logFlags, text);
}

// Returns 0 so that a caller can report and fail in one statement. The last error is the same for
// warnings and errors; the message number tells the cases apart.
int FailRecord(DWORD logFlags, int level, UINT message) {
  ReportIf(logFlags, level, message);
  SetLibraryLastError(ERROR_INVALID_DATA);
  return 0;
}

// The gate of the destination values: fax models only, reported with the FaxToNumber keyword.
int FaxModelGate(int model, DWORD logFlags) {
  // The parsers pass model 0 when there is no option block and later use the block without another
  // null test, so this test has to go on refusing 0.
  if (IsVeldModel9or13or20(model)) return 1;
  ReportParamError(logFlags, 4351, kFaxToNumberKeyword);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}


// `rc` receives the result of the open when given; the read needs it to tell a missing key from
// one that cannot be opened.
HKEY OpenFaxKey(const char* printerName, REGSAM sam, LONG* rc = nullptr) {
  return OpenVeldDriverData95(printerName, sam, rc);
}

}  // namespace

// ---- Windows NT 4 ----

void NT40InitFaxSendDataVeld(FaxSendData* data) {
  if (!data) return;
  // In the order of the kWord values: kind 2, resolution 0, report 1, no timed sending, hour and
  // minute 0, both suffixes 1.
  const int16_t initial[8] = {2, 0, 1, 0, 0, 0, 1, 1};
  for (int i = 0; i < 8; ++i) data->words[i] = initial[i];
  for (int i = 8; i < 13; ++i) data->words[i] = 0;
  data->senderName[0] = 0;
  data->senderTel[0] = 0;
  data->senderFax[0] = 0;
  data->senderAddInfo[0] = 0;
  data->title[0] = '\0';
  data->comment[0] = '\0';
  data->count = 0;
  // The queue is dropped here, not freed: records still linked must go through
  // NT40FreeFaxDestinationsVeld first. The block's own ownMemory is left alone because it is the
  // handle of the memory being filled.
  data->first = nullptr;
}

FaxDestination* NT40AllocFaxDestinationVeld(PrnAPIEntry* entry) {
  HGLOBAL memory = 0;
  auto* d = static_cast<FaxDestination*>(AllocGlobalBlock(&memory, sizeof(FaxDestination)));
  if (!d) {
    ReportIf(entry ? entry->logFlags : 0, kLevelError, 4302);
    CaptureLastError();
    return nullptr;
  }
  // The record carries its own handle, which is what NT40FreeFaxDestinationVeld releases later.
  d->ownMemory = memory;
  d->kind = 2;
  d->password = 10000;
  return d;
}

void NT40FreeFaxDestinationVeld(FaxDestination* destination) {
  if (destination) FreeGlobalBlock(destination->ownMemory);
}

int NT40FreeFaxDestinationsVeld(void* optionBlock) {
  auto* block = static_cast<VeldDeviceOptionsNt*>(optionBlock);
  if (!block || !block->faxSendData) {
    SetLibraryLastError(ERROR_INVALID_DATA);
    return 0;
  }
  for (FaxDestination* d = block->faxSendData->first; d;) {
    // The link has to be read before the record that holds it is freed.
    FaxDestination* next = d->next;
    NT40FreeFaxDestinationVeld(d);
    d = next;
  }
  // Unlinking the queue keeps later walks off freed memory. As the count is not lowered, the limit
  // in NT40AppendFaxDestinationVeld still counts the freed records until the count is set again,
  // as NT40InitFaxSendDataVeld does.
  block->faxSendData->first = nullptr;
  return 1;
}

int NT40AppendFaxDestinationVeld(void* optionBlock, PrnAPIEntry* entry, FaxDestination* destination) {
  const DWORD flags = entry ? entry->logFlags : 0;
  auto* block = static_cast<VeldDeviceOptionsNt*>(optionBlock);
  // A refusal here or below does not free the destination: it stays with the caller, who still has
  // to queue it or release it.
  if (!block || !block->faxSendData || !destination) return FailRecord(flags, kLevelError, 4438);
  if (destination->number[0] == '\0') return FailRecord(flags, kLevelError, 4437);
  FaxSendData* data = block->faxSendData;
  if (data->count >= kMaxDestinations) return FailRecord(flags, kLevelWarning, 4442);
  destination->next = nullptr;
  destination->previous = nullptr;
  if (!data->first) {
    data->first = destination;
  } else {
    // New records go to the end, so the queue keeps the order of entry. That order matters to the
    // file, where the first record is written into the head and the others follow it.
    FaxDestination* last = data->first;
    while (last->next) last = last->next;
    last->next = destination;
    destination->previous = last;
  }
  ++data->count;
  return 1;
}

int ParseFaxSendEntry(FaxDestination* current, const BYTE* printerData, void* optionBlock, PrnAPIEntry* entry,
                      BYTE*, const char* value) {
  auto* block = static_cast<VeldDeviceOptionsNt*>(optionBlock);
  const DWORD flags = entry ? entry->logFlags : 0;
  if (!FaxModelGate(block ? block->model : 0, flags)) return 0;
  if (!current || !entry) return FailRecord(flags, kLevelError, 4438);
  const char* text = value ? value : "";

  // Parsed into a copy: a refused value leaves the record being entered as it was.
  FaxDestination d = *current;
  // The handle's record has its own size; a record given apart has the layout's.
  const size_t pdSize = block && block->printerData == printerData ? block->printerDataSize
                                                                   : static_cast<size_t>(NT40GetPdRecordSizeVeld());
  // The two 8-byte prefixes, terminated here.
  char prefixes[2][9] = {};
  // Copies 8 bytes into a zeroed 9-byte buffer, so a prefix that uses all 8 still ends in a
  // terminator. A field that VeldPdFieldIn does not give is handed on as null.
  auto prefix = [&](BYTE* (*field)(void*), char* out) -> const char* {
    const BYTE* at = VeldPdFieldIn(printerData, pdSize, field, 8);
    if (!at) return nullptr;
    std::memcpy(out, at, 8);
    return out;
  };
  const char* extension = prefix(NT40GetPdFaxToGAISENAt0x92Veld, prefixes[0]);
  const char* outside = prefix(NT40GetPdFaxToGAISENAt0x9AVeld, prefixes[1]);
  std::string number, joined;
  // Each parser returns how many characters it took, or a negative value for a refused text. `at`
  // adds these up, so every parser starts where the one before it stopped.
  int at = ParseFaxNumber(&number, text, &joined, d.kind, extension, outside, 100, 5, kLegacyNT, flags);
  if (at < 0) return 0;
  CopyText(d.number, sizeof d.number, joined);

  const BYTE* g4 = VeldPdFieldIn(printerData, pdSize, NT40GetPdFaxToGAISENAt0xA6Veld, 2);
  // A stored word of 0 allows G4 here, and a missing field does not. The Windows 95 parser works
  // the other way round and looks for a set bit.
  const bool g4Allowed = g4 && Get16(g4) == 0;
  int n = ParseFaxComMode(text + at, &d.comMode, g4Allowed ? 1 : 0, kLegacyNT, flags);
  if (n < 0) return 0;
  at += n;
  // A closing bracket straight after the communication mode means that no confidential or relay
  // part follows; the mode bits of the copy then stay as they are.
  if (text[at] != ']') {
    uint16_t bits = static_cast<uint16_t>(d.modeBits);
    n = ParseFaxShintenChuukei(text + at, &bits, nullptr, nullptr, kLegacyNT, flags);
    if (n < 0) return 0;
    at += n;
    const int model = block->model;
    if (bits & 1) {
      // The password starts from the present value, which is 10000 (none) in a new record, so it
      // stays "none" if the parser sets nothing.
      uint16_t box = 0, password = static_cast<uint16_t>(d.password);
      if (ParseFaxShintenMode(text + at, &box, &password, nullptr, model, kLegacyNT, flags) < 0) return 0;
      d.box = static_cast<int16_t>(box);
      d.password = static_cast<int16_t>(password);
    } else {
      uint16_t relay = 0;
      std::string list;
      BYTE report = static_cast<BYTE>(bits);
      if (ParseFaxChuukeiMode(text + at, &relay, &list, &report, model, kLegacyNT, flags) < 0) return 0;
      // Only the report bit is taken over from the parser. With bits 2 and report 6 the result is
      // (2 & ~4) | (6 & 4) = 6, relay broadcast with a report.
      bits = static_cast<uint16_t>((bits & ~4u) | (report & 4u));
      d.relayId = static_cast<int16_t>(relay);
      CopyText(d.shortNumbers, sizeof d.shortNumbers, list);
    }
    d.modeBits = static_cast<int16_t>(bits);
  }

  // The next record is made first, so a record is never both queued and being entered.
  FaxDestination* next = NT40AllocFaxDestinationVeld(entry);
  // Nothing has been committed yet, so a failed allocation leaves the record being entered as it
  // was.
  if (!next) return 0;
  *current = d;
  if (!NT40AppendFaxDestinationVeld(block, entry, current)) {
    // The queue did not take the record, so it remains the one being entered and the spare record
    // is released.
    NT40FreeFaxDestinationVeld(next);
    return 0;
  }
  // From here on the queue owns `current`, and the entry points to the fresh record for the next
  // value.
  entry->faxDestination = next;
  return 1;
}

// ---- Windows 95 ----

void Win95InitFaxSendRecordVeld(BYTE* record) {
  if (!record) return;
  Put16(record + rec95::kRes, 0);
  Put16(record + rec95::kReport, 1);
  // Clears six words in a row, offsets 314 to 324: timed sending, hour, minute, cover sheet, own
  // header and language.
  for (size_t at = rec95::kTimed; at < rec95::kAddInfoSuffix; at += 2) Put16(record + at, 0);
  Put16(record + rec95::kAddInfoSuffix, 1);
  Put16(record + rec95::kNameSuffix, 1);
  // One zero byte is enough to empty a text. The dialling prefixes and the driver words are not
  // set here.
  for (size_t at : {rec95::kPages, rec95::kTitle, rec95::kComment, rec95::kSenderName, rec95::kSenderAddInfo,
                    rec95::kSenderTel, rec95::kSenderFax, rec95::kMultiSendName})
    record[at] = 0;
}

void Win95InitFaxSendListVeld(BYTE* list) {
  if (!list) return;
  Put16(list + list95::kKind, 2);
  Put16(list + 2, 0);
  Put16(list + 4, 0);
  // Runs from the count to the end of the last slot: 15518 - 16 = 15502 bytes, the 2-byte count
  // plus 50 destinations of 310 bytes.
  std::memset(list + list95::kCount, 0, list95::kTimed - list95::kCount);
  Put16(list + list95::kTimed, 0);
  Put16(list + list95::kHour, 0);
  for (size_t at : {list95::kPages, list95::kMultiSendName, list95::kTitle, list95::kComment}) list[at] = 0;
}

namespace {
int AllocBlock95(HGLOBAL* memory, BYTE** pointer, size_t size, DWORD logFlags) {
  *pointer = static_cast<BYTE*>(AllocGlobalBlock(memory, size));
  if (*pointer) return 1;
  ReportIf(logFlags, kLevelError, 4302);
  CaptureLastError();
  return 0;
}
}  // namespace

int Win95AllocFaxSendRecordVeld(VeldDeviceOptions95* block, DWORD logFlags) {
  if (!block || !AllocBlock95(&block->recordMemory, &block->record, kRecord95Size, logFlags)) return 0;
  Win95InitFaxSendRecordVeld(block->record);
  return 1;
}

int Win95AllocFaxSendListVeld(VeldDeviceOptions95* block, DWORD logFlags) {
  if (!block || !AllocBlock95(&block->listMemory, &block->list, kList95Size, logFlags)) return 0;
  Win95InitFaxSendListVeld(block->list);
  return 1;
}

int Win95AppendFaxDestinationVeld(VeldDeviceOptions95* block, PrnAPIEntry* entry) {
  const DWORD flags = entry ? entry->logFlags : 0;
  if (!block || !block->list) return FailRecord(flags, kLevelError, 4438);
  if (block->count >= kMaxDestinations) return FailRecord(flags, kLevelWarning, 4442);
  if (block->entry[dest95::kNumber] == 0) return FailRecord(flags, kLevelWarning, 4437);
  // The third destination (count 2) lands at 18 + 2 * 310 = 638. Slot 49 ends at 15518, exactly
  // where the timed-sending word begins, so the limit test above is what protects the fields
  // behind the slots.
  std::memcpy(block->list + list95::kDestinations + static_cast<size_t>(block->count) * kDestination95Size,
              block->entry, kDestination95Size);
  // This count belongs to the option block; the count word inside the list is set from it when the
  // file is written.
  ++block->count;
  return 1;
}

int ParseFaxSendEntryW95(VeldDeviceOptions95* block, PrnAPIEntry* entry, BYTE* devmode, const char* value) {
  const DWORD flags = entry ? entry->logFlags : 0;
  if (!FaxModelGate(block ? block->model : 0, flags)) return 0;
  const char* text = value ? value : "";

  // Parsed into a copy of the working entry: a refused value leaves it as it was.
  BYTE d[kDestination95Size];
  std::memcpy(d, block->entry, sizeof d);
  // The mode comes from this value alone: nothing of the previous destination's box, password or relay stays.
  std::memset(d + dest95::kConfidential, 0, kDestination95Size - dest95::kConfidential);
  const int16_t kind = Get16(d + dest95::kKind);
  std::string number;
  int at = ParseFaxNumber(&number, text, nullptr, kind, nullptr, nullptr, 100, 0, kLegacyW95, flags);
  if (at < 0) return 0;
  // All 101 bytes are zeroed first, because the entry goes into the file byte for byte and a
  // shorter number would otherwise leave old digits behind its terminator.
  std::memset(d + dest95::kNumber, 0, 101);
  CopyText(reinterpret_cast<char*>(d + dest95::kNumber), 101, number);
  std::string prefix;
  // The prefix is kept beside the number and not joined to it as on Windows NT 4. Kind 1 takes the
  // extension prefix and kind 2 the outside prefix; another kind, or a block without a record,
  // leaves it empty. Five characters and a terminator fill the 6-byte field.
  if (block->record && kind == 1) prefix = textfield::Ansi(block->record + rec95::kExtensionPrefix, 5);
  else if (block->record && kind == 2) prefix = textfield::Ansi(block->record + rec95::kOutsidePrefix, 5);
  std::memset(d + dest95::kPrefix, 0, 6);
  CopyText(reinterpret_cast<char*>(d + dest95::kPrefix), 6, prefix);

  const BYTE* options = devmode ? W95GetDmOptionFlagsVeld(devmode) : nullptr;
  // G4 needs bit 0x20 in the second option byte; without a device mode it is not allowed.
  const bool g4Allowed = options && (options[1] & 0x20);
  BYTE mode = 0;
  int n = ParseFaxComMode(text + at, &mode, g4Allowed ? 1 : 0, kLegacyW95, flags);
  if (n < 0) return 0;
  Put16(d + dest95::kComMode, mode);
  at += n;
  if (text[at] != ']') {
    int16_t confidential = Get16(d + dest95::kConfidential), relay = Get16(d + dest95::kRelay);
    n = ParseFaxShintenChuukei(text + at, nullptr, &confidential, &relay, kLegacyW95, flags);
    if (n < 0) return 0;
    at += n;
    Put16(d + dest95::kConfidential, confidential);
    Put16(d + dest95::kRelay, relay);
    if (confidential == 1) {
      uint16_t box = 0;
      std::string password;
      if (ParseFaxShintenMode(text + at, &box, nullptr, &password, block->model, kLegacyW95, flags) < 0) return 0;
      if (password.size() > 4) {  // the stored password has room for four digits
        ReportParamError(flags, 4432, kFaxToNumberKeyword);
        return 0;
      }
      Put16(d + dest95::kBox, static_cast<int16_t>(box));
      std::memset(d + dest95::kPassword, 0, 5);
      CopyText(reinterpret_cast<char*>(d + dest95::kPassword), 5, password);
    } else {
      uint16_t relayId = 0;
      std::string list;
      BYTE report = static_cast<BYTE>(Get16(d + dest95::kRelayReport));
      if (ParseFaxChuukeiMode(text + at, &relayId, &list, &report, block->model, kLegacyW95, flags) < 0) return 0;
      Put16(d + dest95::kRelayId, static_cast<int16_t>(relayId));
      Put16(d + dest95::kRelayReport, report);
      // The list of short numbers fills the rest of the destination: 250 + 60 = 310.
      std::memset(d + dest95::kShortNumbers, 0, 60);
      CopyText(reinterpret_cast<char*>(d + dest95::kShortNumbers), 60, list);
    }
  }
  // The working entry stays filled after the append, so its kind, name and additional text carry
  // over to the next value unless they are replaced in between.
  std::memcpy(block->entry, d, sizeof d);
  return Win95AppendFaxDestinationVeld(block, entry);
}

// ---- the printer's stored fax record ----

int Win95ReadFaxRegistryVeld(const char* printerName, DWORD logFlags, char* extensionPrefix, char* outsidePrefix,
                             char* multiSendName, int16_t words[3]) {
  TraceLine(logFlags, "Read fax data from    registry");
  // The default counts as success: each output that was asked for is zeroed and 1 is returned. A
  // caller may pass null for outputs it does not need.
  auto empty = [&] {
    if (extensionPrefix) std::memset(extensionPrefix, 0, 6);
    if (outsidePrefix) std::memset(outsidePrefix, 0, 6);
    if (multiSendName) std::memset(multiSendName, 0, 29);
    if (words) words[0] = words[1] = words[2] = 0;
    return 1;
  };
  // Only a record not there is the default: one that cannot be read fails, as its write would replace it.
  LONG opened = ERROR_SUCCESS;
  HKEY key = OpenFaxKey(printerName, KEY_READ, &opened);
  if (!key) {
    if (opened == ERROR_FILE_NOT_FOUND) {
      TraceLine(logFlags, "RegOpenKeyEx ERROR!\nSo set default value to FAX structure");
      return empty();
    }
    TraceLine(logFlags, "RegOpenKeyEx ERROR!");
    SetLibraryLastError(static_cast<DWORD>(opened));
    return 0;
  }
  std::vector<BYTE> record;
  try {
    // A failed allocation must not leave this function as an exception, since the open key would
    // then never be closed.
    record.assign(kRecord95Size, 0);
  } catch (...) {
    RegCloseKey(key);
    ReportIf(logFlags, kLevelError, 4302);
    return 0;
  }
  // The buffer starts as zeros, so a shorter stored value reads as a record with an empty tail. A
  // longer one gives ERROR_MORE_DATA and fails below instead of being cut.
  DWORD type = 0, size = static_cast<DWORD>(kRecord95Size);
  LONG rc = RegQueryValueExA(key, "FAX", nullptr, &type, record.data(), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS) {
    if (rc == ERROR_FILE_NOT_FOUND) {
      TraceLine(logFlags, "RegQueryValueEx ERROR!\nSet default value to FAX structure");
      return empty();
    }
    TraceLine(logFlags, "RegQueryValueEx ERROR!");
    SetLibraryLastError(static_cast<DWORD>(rc));
    return 0;
  }
  if (extensionPrefix) std::memcpy(extensionPrefix, record.data() + rec95::kExtensionPrefix, 6);
  if (outsidePrefix) std::memcpy(outsidePrefix, record.data() + rec95::kOutsidePrefix, 6);
  if (multiSendName) std::memcpy(multiSendName, record.data() + rec95::kMultiSendName, 29);
  // The words lie at 1649, 1651 and 1653, the last six bytes of the 1655-byte record.
  if (words)
    for (int i = 0; i < 3; ++i) words[i] = Get16(record.data() + rec95::kDriverWords + 2 * i);
  return 1;
}

int Win95WriteFaxRegistryVeld(const char* printerName, const BYTE* record, DWORD logFlags) {
  TraceLine(logFlags, "Write fax data to registry");
  HKEY key = OpenFaxKey(printerName, KEY_WRITE);
  if (!key) {
    if (logFlags & kLogError) LegacyDebugLine(logFlags, "RegOpenKeyEx ERROR!");
    return 0;
  }
  // Replaces the stored value with the full 1655 bytes, so prefixes and driver words that are to
  // survive must already be in `record`.
  LONG rc = RegSetValueExA(key, "FAX", 0, REG_BINARY, record, static_cast<DWORD>(kRecord95Size));
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS) {
    TraceLine(logFlags, "RegSetValueEx ERROR!");
    return 0;
  }
  return 1;
}
