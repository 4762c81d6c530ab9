/*
 * Keeps one fixed-size binary record per user and printer in HKEY_CURRENT_USER, in a layout with
 * UTF-16 texts for NT 4 and a shorter one with ANSI texts for Windows 95. Readers and writers
 * first turn the printer name into its identifier, which names the key, and then load the record
 * as a whole; the NT 4 side can also start without one. The writers patch texts and flag inside
 * that copy and store it back, so bytes they do not know keep their values.
 * NT40SetUserSettingNameRtn uses both halves: it reads, builds a device block from the result and
 * hands it to the NT 4 writer.
 */
#include "settingslib/legacy/rtn/rtn_user_settings.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/legacy_system.h"

namespace {

constexpr LONG kOk = static_cast<LONG>(ERROR_SUCCESS);
constexpr char kUserBase[] = "Software\\Halvern Pellago\\QV Printer Driver Data";
constexpr char kPrinters[] = "System\\CurrentControlSet\\Control\\Print\\Printers\\";
// Both sizes leave room behind the last text: 226 + 2 x 128 = 482 of 484 bytes, and 118 + 128 =
// 246 of 247. ReadValue insists on these exact sizes, which is why the field helpers index the
// record without a check of their own.
constexpr DWORD kNtRecord = 484, k95Record = 247;

// Fields of the record: (NT 4 offset, Windows 95 offset, characters).
struct Text {
  // `chars` counts the terminator. The NT 4 field takes twice as many bytes, the Windows 95 field
  // exactly as many.
  size_t nt, w95, chars;
};
// Several fields touch: the user name at 72 takes 2 x 33 = 66 bytes and ends at 138, where the
// next text starts, and on Windows 95 it ends at 40 + 33 = 73. A larger count would write into the
// neighbour.
constexpr Text kUserName{72, 40, 33}, kText13{138, 73, 13}, kText9{164, 86, 9}, kText5{214, 111, 5},
    kText128{226, 118, 128};
// A 16-bit number directly behind a text: 214 + 2 x 5 = 224 on NT 4 and 111 + 5 = 116 on Windows
// 95.
constexpr size_t kSendMailNt = 224, kSendMail95 = 116;
// Device-block bytes of the texts and the send-mail option.
constexpr size_t kBlockUserName = 679, kBlockText128 = 550, kBlockText13 = 715, kBlockText9 = 774,
                 kBlockText5 = 1746, kBlockSendMail = 384, kBlockSize = 5580;

// At most `bytes` bytes of an ANSI text, never ending inside a double-byte character.
std::string Cut(std::string_view text, size_t bytes) {
  // Walks from the start because a trail byte cannot be told from a single byte when looked at
  // alone. With room for 4 bytes, one single-byte and two double-byte characters (5 bytes) are cut
  // to 3.
  const UINT cp = GetACP();
  size_t n = 0;
  while (n < text.size() && text[n]) {
    const size_t step = IsDBCSLeadByteEx(cp, static_cast<BYTE>(text[n])) ? 2 : 1;
    // The second test drops a lead byte that ends the text without its partner.
    if (n + step > bytes || n + step > text.size()) break;
    n += step;
  }
  return std::string(text.substr(0, n));
}
std::string BlockText(const BYTE* block, size_t at, size_t room) {
  const char* p = reinterpret_cast<const char*>(block + at);
  // strnlen keeps the read inside the field when the block holds a text without a terminator.
  return std::string(p, strnlen(p, room));
}

// NT 4 texts are UTF-16, `chars` characters of room with the terminator.
std::string WideAt(const std::vector<BYTE>& r, size_t at, size_t chars) {
  std::u16string w;
  for (size_t i = 0; i < chars; ++i) {
    char16_t c = 0;
    std::memcpy(&c, r.data() + at + 2 * i, 2);
    if (!c) break;
    w.push_back(c);
  }
  // The room is counted again in ANSI bytes: eight double-byte characters fit a 9-character UTF-16
  // field but make 16 bytes, of which 8 remain.
  return Cut(plat::Utf16ToAnsi(w), chars - 1);
}
void PutWide(std::vector<BYTE>& r, size_t at, size_t chars, const std::string& text) {
  std::u16string w = plat::AnsiToUtf16(text);
  if (w.size() > chars - 1) w.resize(chars - 1);
  // The whole field is cleared first, so a shorter text leaves no rest of the old one and the
  // terminator is there without being written.
  std::memset(r.data() + at, 0, 2 * chars);
  std::memcpy(r.data() + at, w.data(), 2 * w.size());
}
std::string AnsiAt(const std::vector<BYTE>& r, size_t at, size_t chars) {
  return Cut(std::string_view(reinterpret_cast<const char*>(r.data() + at), chars), chars - 1);
}
void PutAnsi(std::vector<BYTE>& r, size_t at, size_t chars, const std::string& text) {
  // One byte less than the field, so that the zero fill below leaves a terminator.
  const std::string t = Cut(text, chars - 1);
  std::memset(r.data() + at, 0, chars);
  std::memcpy(r.data() + at, t.data(), t.size());
}

bool ReadValue(HKEY key, const char* name, std::vector<BYTE>* out, DWORD size, DWORD* type) {
  out->assign(size, 0);
  DWORD got = size;
  if (RegQueryValueExA(key, name, nullptr, type, out->data(), &got) != kOk) return false;
  // A longer value already fails in the query for lack of room; this catches a shorter one. The
  // type is handed out because the writers store the record back with the type it had.
  return got == size;
}

std::string UserKey(const std::string& id) { return std::string(kUserBase) + "\\" + id; }

void SendMailFrom(const BYTE* block, int16_t* flag) {
  int16_t v = 0;
  std::memcpy(&v, block + kBlockSendMail, 2);
  // The block codes on as 1 and off as 2. Other codes leave the flag as the caller loaded it, so
  // the stored choice survives.
  if (v == 1) *flag = 1;
  else if (v == 2) *flag = 0;
}

}  // namespace

std::string RtnPrinterIdentifier(const char* printerName) {
  if (!printerName || !*printerName) return {};
  HKEY key = nullptr;
  const std::string path = std::string(kPrinters) + printerName + "\\PrinterDriverData";
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != kOk) return {};
  BYTE id[260] = {};
  // A value longer than the buffer makes the query fail and gives an empty identifier.
  DWORD size = sizeof id, type = 0;
  const LONG rc = RegQueryValueExA(key, "PRNID", nullptr, &type, id, &size);
  RegCloseKey(key);
  if (rc != kOk || size < 16) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // The high half of each byte comes first: 0x3A becomes "3a".
  for (int i = 0; i < 16; ++i) {
    out.push_back(kHex[id[i] >> 4]);
    out.push_back(kHex[id[i] & 15]);
  }
  return out;
}

int NT40ReadUserSettingInfoRtn(const char* printerName, RtnUserSetting* out) {
  const std::string id = RtnPrinterIdentifier(printerName);
  if (id.empty() || !out) return 0;
  HKEY base = nullptr;
  DWORD disposition = 0;
  // Opens the common base key or makes it; the disposition tells which. The printer data serve as
  // the source only in the call that makes this key, and later calls need a stored record.
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kUserBase, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &base, &disposition) != kOk)
    return 0;
  RegCloseKey(base);
  if (disposition == REG_CREATED_NEW_KEY) {
    char text[260] = {};
    NT40ReadPdField0x600Rtn(printerName, text);
    // The limits here are the field sizes less the terminator, so a result from the printer data
    // is no longer than one read from a record.
    out->userName = Cut(text, 32);
    std::memset(text, 0, sizeof text);
    NT40ReadPdField0x46ERtn(printerName, text);
    out->text9 = Cut(text, 8);
    std::memset(text, 0, sizeof text);
    NT40ReadPdField0x44ARtn(printerName, text);
    out->text5 = Cut(text, 4);
    std::memset(text, 0, sizeof text);
    NT40ReadPdField0x4DERtn(printerName, text);
    out->text128 = Cut(text, 127);
    // This text has no source in the printer data and is emptied, so that nothing the caller had
    // in it remains.
    out->text13.clear();
    out->sendMail = static_cast<int>(NT40ReadPdField0x4DCRtn(printerName));
    return 1;
  }
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, UserKey(id).c_str(), 0, KEY_READ, &key) != kOk) return 0;
  std::vector<BYTE> r;
  DWORD type = 0;
  const bool ok = ReadValue(key, "UserSettingInfo", &r, kNtRecord, &type);
  RegCloseKey(key);
  // `out` is still untouched here; it changes only once the complete record has been read.
  if (!ok) return 0;
  out->userName = WideAt(r, kUserName.nt, kUserName.chars);
  out->text13 = WideAt(r, kText13.nt, kText13.chars);
  out->text9 = WideAt(r, kText9.nt, kText9.chars);
  out->text5 = WideAt(r, kText5.nt, kText5.chars);
  out->text128 = WideAt(r, kText128.nt, kText128.chars);
  int16_t mail = 0;
  std::memcpy(&mail, r.data() + kSendMailNt, 2);
  out->sendMail = mail;
  return 1;
}

int Win95ReadUserSettingInfoRtn(const char* printerName, RtnUserSetting* out) {
  const std::string id = RtnPrinterIdentifier(printerName);
  if (id.empty() || !out) return 0;
  HKEY key = nullptr;
  // Opened, not created: on Windows 95 a user without a record gets 0 and no substitute from the
  // printer data.
  if (RegOpenKeyExA(HKEY_CURRENT_USER, UserKey(id).c_str(), 0, KEY_READ, &key) != kOk) return 0;
  std::vector<BYTE> r;
  DWORD type = 0;
  const bool ok = ReadValue(key, "UserSettingInfo", &r, k95Record, &type);
  RegCloseKey(key);
  if (!ok) return 0;
  out->userName = AnsiAt(r, kUserName.w95, kUserName.chars);
  out->text13 = AnsiAt(r, kText13.w95, kText13.chars);
  out->text9 = AnsiAt(r, kText9.w95, kText9.chars);
  out->text5 = AnsiAt(r, kText5.w95, kText5.chars);
  out->text128 = AnsiAt(r, kText128.w95, kText128.chars);
  int16_t mail = 0;
  std::memcpy(&mail, r.data() + kSendMail95, 2);
  out->sendMail = mail;
  return 1;
}

namespace {

// NT 4: the stored record, or a new one from the printer data and the printer's device mode.
bool NtRecord(const char* printerName, HKEY key, bool created, std::vector<BYTE>* r, DWORD* type) {
  // An existing key must hold a valid record; only a key made just now gets a fresh one.
  if (!created) return ReadValue(key, "UserSettingInfo", r, kNtRecord, type);
  *type = REG_BINARY;
  r->assign(kNtRecord, 0);
  const DWORD size = NT40GetPrinterDataSizeRtn(printerName);
  // The minimum of 2048 zero bytes gives the getters below something to read even when the printer
  // has no data, and the numbers then come from zeros.
  std::vector<BYTE> data(std::max<DWORD>(RtnPrinterDataPieces(size) * kRtnPrinterDataPiece, 2048), 0);
  if (size) NT40ReadPrinterDataChunksRtn(printerName, data.data(), RtnPrinterDataPieces(size));
  const int16_t values[4] = {1, static_cast<int16_t>(NT40GetPdField0x4ValueRtn(data.data())),
                             static_cast<int16_t>(NT40GetPdField0x2ValueRtn(data.data())),
                             static_cast<int16_t>(NT40GetPdField0x4A4ValueRtn(data.data()))};
  // Four 16-bit numbers fill bytes 0 to 7, and the 64 bytes copied below fill 8 to 71, right up to
  // the user name at 72.
  std::memcpy(r->data(), values, sizeof values);
  HGLOBAL block = 0;
  BYTE* dm = nullptr;
  if (!GetPrinterDevModeBlockRtn(printerName, &block, &dm, 0)) return false;
  if (BYTE* text = NT40GetDmField0x4Rtn(dm)) {
    const auto* d = reinterpret_cast<const DEVMODEA*>(dm);
    const uintptr_t end = reinterpret_cast<uintptr_t>(dm) + d->dmSize + d->dmDriverExtra;
    // Copied only when all 64 bytes lie before the end that the device mode's own sizes give;
    // otherwise that part of the record stays zero.
    if (reinterpret_cast<uintptr_t>(text) + 64 <= end) std::memcpy(r->data() + 8, text, 64);
  }
  FreeGlobalBlock(block);
  return true;
}

int WriteRecord(HKEY key, const std::vector<BYTE>& r, DWORD type) {
  return RegSetValueExA(key, "UserSettingInfo", 0, type, r.data(), static_cast<DWORD>(r.size())) == kOk ? 1 : 0;
}

}  // namespace

int NT40WriteUserSettingInfoRtn(const char* printerName, const BYTE* block) {
  const std::string id = RtnPrinterIdentifier(printerName);
  if (id.empty() || !block) return 0;
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, UserKey(id).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      &disposition) != kOk)
    return 0;
  std::vector<BYTE> r;
  DWORD type = 0;
  // The key is open from here on, so this exit and the normal one both have to close it.
  if (!NtRecord(printerName, key, disposition == REG_CREATED_NEW_KEY, &r, &type)) {
    RegCloseKey(key);
    return 0;
  }
  PutWide(r, kUserName.nt, kUserName.chars, BlockText(block, kBlockUserName, kUserName.chars));
  PutWide(r, kText9.nt, kText9.chars, BlockText(block, kBlockText9, kText9.chars));
  PutWide(r, kText5.nt, kText5.chars, BlockText(block, kBlockText5, kText5.chars));
  PutWide(r, kText128.nt, kText128.chars, BlockText(block, kBlockText128, kText128.chars));
  PutWide(r, kText13.nt, kText13.chars, BlockText(block, kBlockText13, kText13.chars));
  int16_t mail = 0;
  // The stored flag is loaded first because SendMailFrom may leave it alone.
  std::memcpy(&mail, r.data() + kSendMailNt, 2);
  SendMailFrom(block, &mail);
  std::memcpy(r.data() + kSendMailNt, &mail, 2);
  const int result = WriteRecord(key, r, type);
  RegCloseKey(key);
  return result;
}

int Win95WriteUserSettingInfoRtn(const char* printerName, const BYTE* block) {
  const std::string id = RtnPrinterIdentifier(printerName);
  if (id.empty() || !block) return 0;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, UserKey(id).c_str(), 0, KEY_ALL_ACCESS, &key) != kOk) return 0;
  std::vector<BYTE> r;
  DWORD type = 0;
  // There is no new record on Windows 95; without a stored one nothing is written. The writes
  // below leave the stored user name as it is.
  if (!ReadValue(key, "UserSettingInfo", &r, k95Record, &type)) {
    RegCloseKey(key);
    return 0;
  }
  PutAnsi(r, kText9.w95, kText9.chars, BlockText(block, kBlockText9, kText9.chars));
  PutAnsi(r, kText5.w95, kText5.chars, BlockText(block, kBlockText5, kText5.chars));
  PutAnsi(r, kText128.w95, kText128.chars, BlockText(block, kBlockText128, kText128.chars));
  PutAnsi(r, kText13.w95, kText13.chars, BlockText(block, kBlockText13, kText13.chars));
  int16_t mail = 0;
  std::memcpy(&mail, r.data() + kSendMail95, 2);
  SendMailFrom(block, &mail);
  std::memcpy(r.data() + kSendMail95, &mail, 2);
  const int result = WriteRecord(key, r, type);
  RegCloseKey(key);
  return result;
}

int NT40SetUserSettingNameRtn(const char* printerName, const char* userName) {
  RtnUserSetting current;
  if (!NT40ReadUserSettingInfoRtn(printerName, &current)) return 0;
  // The writer replaces all five texts from the block, so the current ones must be carried along
  // or they would be emptied. The zero fill ends each text.
  std::vector<BYTE> block(kBlockSize, 0);
  auto put = [&](size_t at, const std::string& text, size_t room) {
    const std::string t = Cut(text, room - 1);
    std::memcpy(block.data() + at, t.data(), t.size());
  };
  put(kBlockUserName, userName ? userName : "", kUserName.chars);
  put(kBlockText13, current.text13, kText13.chars);
  put(kBlockText9, current.text9, kText9.chars);
  put(kBlockText5, current.text5, kText5.chars);
  put(kBlockText128, current.text128, kText128.chars);
  // Translated back into the block's coding, where off is 2; a 0 would mean no change to
  // SendMailFrom.
  const int16_t mail = current.sendMail ? 1 : 2;
  std::memcpy(block.data() + kBlockSendMail, &mail, 2);
  return NT40WriteUserSettingInfoRtn(printerName, block.data());
}
