// The RTN fax address book of a legacy handle: what the core's operations do with it, by system generation.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/frame/fax_records.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/rtn_fax_sendlist.h"

using namespace rtnfax;

namespace {

// 1 on the NT generation, 0 on Windows 95, -1 on other systems.
int Generation() {
  switch (GetOSType()) {
    case 1: return 1;
    case 3: return 0;
    default: return -1;
  }
}

BYTE* Book(LegacyPrinterHandle* h) { return h && h->entry ? h->entry->fax : nullptr; }

bool BitSet(const LegacyPrinterHandle* h, int word, int bit) {
  const BYTE* s = h && h->entry ? h->entry->settings : nullptr;
  if (!s) return false;
  DWORD w = 0;
  std::memcpy(&w, s + 4 * word, 4);  // change word Wn follows the origin mark
  return (w >> bit) & 1u;
}

}  // namespace

int LoadRtnFaxPrefixes(const char* printerName, BYTE* book, bool nt) {
  std::vector<BYTE> data;
  if (!ReadRtnPrinterData(printerName, nt, &data)) return 0;
  data.resize(std::max<size_t>(data.size(), 2048), 0);
  char outside[16] = {}, extension[16] = {};
  if (nt) {
    NT40GetPdField0x4B8TextRtn(data.data(), outside);
    NT40GetPdField0x4C6TextRtn(data.data(), extension);
  } else {
    if (BYTE* f = W95GetPdField0x283Rtn(data.data())) std::memcpy(outside, f, 5);
    if (BYTE* f = W95GetPdField0x28BRtn(data.data())) std::memcpy(extension, f, 5);
  }
  std::memset(book + kOutsidePrefix, 0, 6);
  std::memset(book + kExtensionPrefix, 0, 6);
  std::memcpy(book + kOutsidePrefix, outside, strnlen(outside, 5));
  std::memcpy(book + kExtensionPrefix, extension, strnlen(extension, 5));
  return 1;
}

int LoadRtnFaxAddressBook(LegacyPrinterHandle* handle) {
  int nt = Generation();
  BYTE* book = Book(handle);
  if (nt < 0) return 1;
  if (!book) return 0;
  return LoadRtnFaxPrefixes(handle->printerName, book, nt) &&
         RtnLoadFaxAddressBook(handle->printerName, handle->workDevmode, book, nt);
}

int LoadRtnFaxAddressFileOf(LegacyPrinterHandle* handle) {
  int nt = Generation();
  BYTE* book = Book(handle);
  if (nt < 0) return 1;
  if (!book) return 0;
  return LoadRtnFaxPrefixes(handle->printerName, book, nt) &&
         RtnLoadFaxAddressFile(handle->printerName, handle->workDevmode, book, nt);
}

int RtnFaxAddressFileExists(const LegacyPrinterHandle* handle) {
  int nt = Generation();
  return nt < 0 ? 0 : RtnHasFaxAddressFile(handle, nt);
}

int DeleteRtnFaxAddressFile(LegacyPrinterHandle* handle) {
  int nt = Generation();
  if (nt < 0) return 1;
  int r = RtnDeleteFaxAddressFile(handle, nt);
  RtnClearFaxAddressFileNames(handle, nt);
  return r;
}

int WriteRtnFaxAddressFile(LegacyPrinterHandle* handle, bool hideDialog) {
  int nt = Generation();
  BYTE* book = Book(handle);
  if (nt < 0) return 1;
  if (!book) return 0;
  DWORD show = 0;
  std::memcpy(&show, book + kShowDialog, 4);
  if (hideDialog) std::memset(book + kShowDialog, 0, 4);
  std::string name;
  int r = RtnWriteFaxAddressFile(handle, book, &name, nt);
  std::memcpy(book + kShowDialog, &show, 4);
  return r;
}

int FinishRtnFaxSettings(LegacyPrinterHandle* handle) {
  int nt = Generation();
  BYTE* book = Book(handle);
  if (nt < 0) return 1;
  if (!book) return 0;
  // The pending settings carry a send list (W9.9) or a sender (W9.14).
  if (BitSet(handle, 9, 9) && !RtnSaveFaxSendList(handle, nt)) return 0;
  if (BitSet(handle, 9, 14) && !(nt ? NT40StoreFaxSenderRtn(handle, book) : Win95StoreFaxSenderRtn(handle, book)))
    return 0;
  DWORD show = 0;
  std::memcpy(&show, book + kShowDialog, 4);
  if (show == 0 && !WriteRtnFaxAddressFile(handle, false)) return 0;
  return 1;
}

int RestoreRtnFaxSettings(LegacyPrinterHandle* handle) {
  int nt = Generation();
  if (nt < 0) return 1;
  if (!handle || !handle->entry) return 0;
  int saved = static_cast<int>(handle->entry->rtnWord);
  const BYTE* table = handle->entry->sender;
  int ok = RtnSaveFaxSendList(handle, nt);
  int restored = table ? (nt ? NT40RestoreFaxSendersRtn(handle, table, saved)
                             : Win95RestoreFaxSendersRtn(handle, table, saved))
                       : 0;
  return ok && restored ? 1 : 0;
}

int DeleteRtnFaxAddressInfo(LegacyPrinterHandle* handle) {
  int nt = Generation();
  BYTE* book = Book(handle);
  if (!book || !RtnDeleteStoredFaxAddressInfo(handle, nt != 0)) return 0;
  std::memset(book + kCount, 0, 2);
  std::memset(book + kRecords, 0, kMaxRecords * kRecordSize);
  return 1;
}

namespace {

SHORT Short(const BYTE* p) {
  SHORT v;
  std::memcpy(&v, p, 2);
  return v;
}

void CopyText(char* to, size_t toSize, const BYTE* from, size_t fromWidth, size_t limit) {
  std::memset(to, 0, toSize);
  size_t n = std::min({strnlen(reinterpret_cast<const char*>(from), fromWidth), toSize - 1, limit});
  std::memcpy(to, from, n);
}

}  // namespace

int GetRtnFaxAddressInfo(LegacyPrinterHandle* handle, FaxAddressInfo* info, LONG index) {
  BYTE* book = Book(handle);
  if (!book || !info || !IsRtnModelGroupA(LegacyOptionModel(handle->entry))) return 0;
  if (index < 1 || index > kMaxRecords) return 0;
  const BYTE* r = book + kRecords + (index - 1) * kRecordSize;
  SHORT kind = Short(r + rec::kKind), com = Short(r + rec::kComMode), send = Short(r + rec::kSendMode);
  if (kind < 1 || kind > 3 || com < 1 || com > 3 || send < 1 || send > 3) return 0;
  CopyText(info->number, sizeof info->number, r + rec::kNumber, 129, sizeof info->number);
  info->line = kind;
  info->plainEntry = Short(r + rec::kType) == 1 ? 1 : 2;
  CopyText(info->name, sizeof info->name, r + rec::kName, 41, 41);
  CopyText(info->addInfo, sizeof info->addInfo, r + rec::kAddInfo, 83, 81);
  info->mode = com;
  info->mailboxSend = send == 2 ? 1 : 2;
  info->mailbox = send == 2 ? Short(r + rec::kBox) : 0;
  CopyText(info->mailboxText, sizeof info->mailboxText, r + rec::kPassword, 9, 5);
  info->relaySend = send == 3 ? 1 : 2;
  info->printAtRelay = Short(r + rec::kRelayReport) == 1 ? 1 : 2;
  info->relayId = send == 3 ? Short(r + rec::kRelayId) : 0;
  CopyText(info->broadcast, sizeof info->broadcast, r + rec::kShortNumbers, 60, 60);
  CopyText(info->subAddress, sizeof info->subAddress, r + rec::kBracket1, 21, 20);
  CopyText(info->subPassword, sizeof info->subPassword, r + rec::kBracket2, 21, 20);
  return 1;
}

int GetRtnFaxSendSheet(LegacyPrinterHandle* handle, FaxSendSheet*) {
  // The cover-sheet record needs the RTN family's cover-sheet fields, which its family serves.
  RefuseMissingOperation(handle ? handle->logFlags : 0);
  return 0;
}
