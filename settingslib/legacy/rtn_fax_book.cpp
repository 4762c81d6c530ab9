// The RTN fax address book of a legacy handle: what the core's operations do with it, by system generation.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "settingslib/common/le_fields.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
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

// Without a settings block every bit reads as clear, so FinishRtnFaxSettings then skips both of
// its conditional stores. For word 9, bit 14, the four bytes at offset 36 are read and shifted
// right by 14.
bool BitSet(const LegacyPrinterHandle* h, int word, int bit) {
  const BYTE* s = h && h->entry ? h->entry->settings : nullptr;
  if (!s) return false;
  DWORD w = 0;
  std::memcpy(&w, s + 4 * word, 4);  // change word Wn follows the origin mark
  return (w >> bit) & 1u;
}

}  // namespace

// Both prefixes are gathered in local buffers and the book is written only once the printer data
// has been read, so a result of 0 leaves it untouched. The book must not be null.
int LoadRtnFaxPrefixes(const char* printerName, BYTE* book, bool nt) {
  std::vector<BYTE> data;
  if (!ReadRtnPrinterData(printerName, nt, &data)) return 0;
  // Short data is padded with zeros so that the field accessors, which get no length, lead to an
  // empty text where nothing was stored.
  data.resize(std::max<size_t>(data.size(), 2048), 0);
  char outside[16] = {}, extension[16] = {};
  if (nt) {
    NT40GetPdField0x4B8TextRtn(data.data(), outside);
    NT40GetPdField0x4C6TextRtn(data.data(), extension);
  } else {
    if (BYTE* f = W95GetPdField0x283Rtn(data.data())) std::memcpy(outside, f, 5);
    if (BYTE* f = W95GetPdField0x28BRtn(data.data())) std::memcpy(extension, f, 5);
  }
  // A prefix has six bytes in the book: at most five characters and a zero. They are cleared first
  // so that "0" stored over "9123" does not read as "0123".
  std::memset(book + kOutsidePrefix, 0, 6);
  std::memset(book + kExtensionPrefix, 0, 6);
  std::memcpy(book + kOutsidePrefix, outside, strnlen(outside, 5));
  std::memcpy(book + kExtensionPrefix, extension, strnlen(extension, 5));
  return 1;
}

int LoadRtnFaxAddressBook(LegacyPrinterHandle* handle) {
  return InitFaxJobRtn(handle->printerName, handle->workDevmode, Book(handle));
}

int LoadRtnFaxAddressFileOf(LegacyPrinterHandle* handle) {
  return LoadFaxJobFileRtn(handle->printerName, handle->workDevmode, Book(handle));
}

int RtnFaxAddressFileExists(const LegacyPrinterHandle* handle) {
  return Generation() < 0 ? 0 : HasFaxJobFileRtn(handle);
}

int DeleteRtnFaxAddressFile(LegacyPrinterHandle* handle) {
  // The deletion comes before the clearing because RtnDeleteFaxAddressFile takes the path from the
  // device mode's name field. The names are cleared even when the deletion fails, and the caller
  // still gets the deletion's answer.
  int r = DeleteFaxJobFileRtn(handle);
  ClearFaxFileNamesRtn(handle);
  return r;
}

int WriteRtnFaxAddressFile(LegacyPrinterHandle* handle, bool hideDialog) {
  return hideDialog ? WriteFaxJobFileKeepMarkRtn(handle, nullptr) : WriteFaxJobFileRtn(handle, nullptr);
}

// Stores the send list, then the sender, then writes the file. It stops at the first failure and
// does not undo the steps already done.
int FinishRtnFaxSettings(LegacyPrinterHandle* handle, bool* fileFailed) {
  // Cleared up front, so a result of 0 with this flag still false means that a step before the
  // file failed.
  if (fileFailed) *fileFailed = false;
  BYTE* book = Book(handle);
  if (Generation() < 0) return 1;
  if (!book) return 0;
  // The pending settings carry a send list (W9.9) or a sender (W9.14).
  if (BitSet(handle, 9, 9) && !StoreFaxJobToPrinterRtn(handle)) return 0;
  if (BitSet(handle, 9, 14) && !StoreFaxSenderInfoRtn(handle, book)) return 0;
  // RtnLoadFaxAddressBook sets this mark to 1, so a freshly loaded book writes no file here; only
  // a mark of 0 does.
  DWORD show = 0;
  std::memcpy(&show, book + kShowDialog, 4);
  if (show == 0 && !WriteFaxJobFileRtn(handle, nullptr)) {
    if (fileFailed) *fileFailed = true;
    return 0;
  }
  return 1;
}

int RestoreRtnFaxSettings(LegacyPrinterHandle* handle) {
  if (Generation() < 0) return 1;
  if (!handle || !handle->entry) return 0;
  int ok = StoreFaxJobToPrinterRtn(handle);
  // The senders are restored even if the send list could not be, and the result is 1 only when
  // both succeeded.
  int restored = StoreFaxSendersRtn(handle, handle->entry->sender);
  return ok && restored ? 1 : 0;
}

int DeleteRtnFaxAddressInfo(LegacyPrinterHandle* handle) {
  int nt = Generation();
  BYTE* book = Book(handle);
  // The stored data goes first: if that fails, the book in memory keeps its records. On other
  // systems only the memory is cleared.
  if (!book || (nt >= 0 && !RtnDeleteStoredFaxAddressInfo(handle, nt != 0))) return 0;
  std::memset(book + kCount, 0, 2);
  // All slots are cleared, not just the counted ones, so the entry prepared after the last record
  // goes too.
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
  // The source may fill its whole width without a terminator; toSize - 1 keeps room for one in the
  // target, so toSize must be at least 1. Eight characters in a 9-byte field with a limit of 5
  // give 5, or fewer in a smaller target.
  size_t n = std::min({strnlen(reinterpret_cast<const char*>(from), fromWidth), toSize - 1, limit});
  std::memcpy(to, from, n);
}

}  // namespace

int GetRtnFaxAddressInfo(LegacyPrinterHandle* handle, FaxAddressInfo* info, LONG index) {
  BYTE* book = Book(handle);
  if (!book || !info || !IsRtnModelGroupA(LegacyOptionModel(handle->entry))) return 0;
  // The index counts from 1 and is checked against the size of the table, not against the book's
  // count.
  if (index < 1 || index > kMaxRecords) return 0;
  const BYTE* r = book + kRecords + (index - 1) * kRecordSize;
  SHORT kind = Short(r + rec::kKind), com = Short(r + rec::kComMode), send = Short(r + rec::kSendMode);
  // A cleared record has 0 in these codes and is refused here, before anything is written to info.
  if (kind < 1 || kind > 3 || com < 1 || com > 3 || send < 1 || send > 3) return 0;
  CopyText(info->number, sizeof info->number, r + rec::kNumber, 129, sizeof info->number);
  info->line = kind;
  info->plainEntry = Short(r + rec::kType) == 1 ? 1 : 2;
  CopyText(info->name, sizeof info->name, r + rec::kName, 41, 41);
  CopyText(info->addInfo, sizeof info->addInfo, r + rec::kAddInfo, 83, 81);
  info->mode = com;
  // Send mode 2 is the confidential box and 3 the relay; the flags are 1 for yes and 2 for no.
  // Mode 2 with box 15 gives mailboxSend 1, mailbox 15, relaySend 2 and relayId 0, whatever relay
  // number the record holds.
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

namespace {

// A device-mode field of the generation: UTF-16 on NT 4 (converted), ANSI on Windows 95.
struct Dm {
  BYTE* dm;
  bool nt;
  // A field beyond the device mode's end is absent.
  SHORT Word(BYTE* (*ntField)(void*), BYTE* (*w95Field)(void*)) const {
    BYTE* f = RtnDmField(nt ? ntField : w95Field, dm, 2);
    // -1 matches no position in Code, so an absent field ends up as 0 there.
    return f ? Short(f) : SHORT(-1);
  }
  void Text(BYTE* (*ntField)(void*), BYTE* (*w95Field)(void*), char* out, size_t outSize, size_t chars) const {
    std::memset(out, 0, outSize);
    BYTE* f = RtnDmField(nt ? ntField : w95Field, dm, nt ? 2 * chars : chars);
    if (!f) return;
    size_t room = std::min(outSize - 1, chars);
    if (!nt) {
      std::memcpy(out, f, strnlen(reinterpret_cast<const char*>(f), room));
      return;
    }
    // The field lies at any byte of the device mode: its units are read by bytes.
    const std::u16string w = le::GetUnits(f, chars);
    // Converted whole, then cut to the room at whole characters (a cut conversion could end in half a one).
    std::string ansi(w.size() * 2, '\0');
    // Two bytes per unit leave room for double-byte characters. A failed conversion returns 0,
    // which leaves the text empty.
    const int n = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(w.c_str()), static_cast<int>(w.size()),
                                      ansi.data(), static_cast<int>(ansi.size()), nullptr, nullptr);
    ansi.resize(n > 0 ? static_cast<size_t>(n) : 0);
    const std::string_view kept = plat::AnsiPrefix(ansi, room);
    std::memcpy(out, kept.data(), kept.size());
  }
};

// The code of a device-mode value by a list of device-mode values (index + 1); 0 when not listed.
SHORT Code(SHORT value, std::initializer_list<SHORT> codes) {
  // The value is the position in the list: with {1, 3, 2}, 1 gives 3 and 2 gives 2, while 3 or -1
  // gives 0.
  SHORT i = 0;
  for (SHORT c : codes) {
    if (value == i) return c;
    ++i;
  }
  return 0;
}

}  // namespace

int GetRtnFaxSendSheet(LegacyPrinterHandle* handle, FaxSendSheet* sheet) {
  BYTE* book = Book(handle);
  int nt = Generation();
  if (!book || !sheet || nt < 0 || !handle->workDevmode || !IsRtnModelGroupA(LegacyOptionModel(handle->entry)))
    return 0;
  Dm d{handle->workDevmode, nt == 1};
  sheet->sendSheet = Code(d.Word(NT40GetDmFaxSendSheetRtn, W95GetDmFaxSendSheetRtn), {2, 1});
  SHORT type = d.Word(NT40GetDmFaxSendSheetTypeRtn, W95GetDmFaxSendSheetTypeRtn);
  sheet->sheetType = Code(type, {1, 2});
  std::memset(sheet->formName, 0, sizeof sheet->formName);
  // Only the device-mode value 1, reported as sheetType 2, has a form name; for other values the
  // name stays empty.
  if (type == 1) d.Text(NT40GetDmField0xB44Rtn, W95GetDmField0x643Rtn, sheet->formName, sizeof sheet->formName, 129);
  d.Text(NT40GetDmField0xD74Rtn, W95GetDmField0x765Rtn, sheet->entryName, sizeof sheet->entryName, 41);
  sheet->sheetLanguage = Code(d.Word(NT40GetDmFaxSheetLangRtn, W95GetDmFaxSheetLangRtn), {1, 2});
  sheet->addInfoSuffix = Code(d.Word(NT40GetDmFaxAddInfoSuffixRtn, W95GetDmFaxAddInfoSuffixRtn), {1, 2, 3});
  sheet->nameSuffix = Code(d.Word(NT40GetDmFaxNameSuffixRtn, W95GetDmFaxNameSuffixRtn), {1, 3, 2});
  sheet->sendStyle = Code(d.Word(NT40GetDmFaxSendStyleRtn, W95GetDmFaxSendStyleRtn), {1, 2});
  d.Text(NT40GetDmField0xC48Rtn, W95GetDmField0x6C6Rtn, sheet->pageCount, sizeof sheet->pageCount, 5);
  d.Text(NT40GetDmField0xC54Rtn, W95GetDmField0x6CDRtn, sheet->multiSendName, sizeof sheet->multiSendName, 29);
  sheet->line = Code(d.Word(NT40GetDmField0x834Rtn, W95GetDmField0x4B4Rtn), {1, 2, 3});
  sheet->kind = Code(d.Word(NT40GetDmField0x730Rtn, W95GetDmField0x431Rtn), {1, 2});
  // The current destination.
  d.Text(NT40GetDmField0x836Rtn, W95GetDmField0x4B6Rtn, sheet->name, sizeof sheet->name, 29);
  d.Text(NT40GetDmField0x888Rtn, W95GetDmField0x4DFRtn, sheet->addInfo, sizeof sheet->addInfo, 83);
  sheet->mode = Code(d.Word(NT40GetDmField0xC94Rtn, W95GetDmField0x6F0Rtn), {1, 2, 3});
  SHORT send = d.Word(NT40GetDmField0xC96Rtn, W95GetDmField0x6F2Rtn);
  // One device-mode value feeds both flags: 0 gives 2 and 2, 1 gives 1 and 2, 2 gives 2 and 1.
  // These values are one lower than the book's send modes.
  sheet->mailboxSend = Code(send, {2, 1, 2});
  sheet->relaySend = Code(send, {2, 2, 1});
  SHORT box = d.Word(NT40GetDmField0xC98Rtn, W95GetDmField0x6F4Rtn);
  sheet->mailbox = box < 0 ? 0 : box;
  d.Text(NT40GetDmField0xC9ARtn, W95GetDmField0x6F6Rtn, sheet->mailboxText, sizeof sheet->mailboxText, 4);
  SHORT relay = d.Word(NT40GetDmField0xCA4Rtn, W95GetDmField0x6FBRtn);
  sheet->relayId = relay < 0 ? 0 : relay;
  SHORT report = d.Word(NT40GetDmField0xCA6Rtn, W95GetDmField0x6FDRtn);
  // An absent field reads as -1 and gives 0, which keeps it apart from a plain no, given as 2.
  sheet->printAtRelay = report == 1 ? 1 : report == 0 ? 2 : 0;
  d.Text(NT40GetDmField0xCA8Rtn, W95GetDmField0x6FFRtn, sheet->broadcast, sizeof sheet->broadcast, 60);
  d.Text(NT40GetDmField0xD20Rtn, W95GetDmField0x73BRtn, sheet->subAddress, sizeof sheet->subAddress, 21);
  d.Text(NT40GetDmField0xD4ARtn, W95GetDmField0x750Rtn, sheet->subPassword, sizeof sheet->subPassword, 21);
  // From the book: title and comment.
  CopyText(sheet->title, sizeof sheet->title, book + kTitle, 41, 41);
  CopyText(sheet->comment, sizeof sheet->comment, book + kComment, 671, sizeof sheet->comment - 1);
  sheet->addSelfHeader = 0;
  return 1;
}
