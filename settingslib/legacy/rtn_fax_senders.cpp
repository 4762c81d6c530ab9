// The user's RTN fax senders in the per-user registry.
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

#include "platform/text/codepage.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/rtn_fax.h"

using namespace rtnfax;

namespace {

std::string ValueName(int place) {
  char name[32];
  std::snprintf(name, sizeof name, "RTN_FAX_SENDER%d", place);
  return name;
}

struct Key {
  HKEY h = nullptr;
  // The key closes on every return path of the function that holds it, so early returns need no
  // cleanup.
  ~Key() {
    if (h) RegCloseKey(h);
  }
};

bool OpenKey(HKEY root, const char* path, REGSAM sam, bool create, Key* key) {
  LONG rc = create ? RegCreateKeyExA(root, path, 0, nullptr, 0, sam, nullptr, &key->h, nullptr)
                   : RegOpenKeyExA(root, path, 0, sam, &key->h);
  // Reset so that the destructor does not close a handle value left by a failed call.
  if (rc != static_cast<LONG>(ERROR_SUCCESS)) key->h = nullptr;
  return key->h != nullptr;
}

// A stored sender of at most `size` bytes (larger values are refused); 0 missing, 1 read, -1 failed.
int ReadSender(HKEY key, int place, BYTE* record, size_t size) {
  // The value is read into a zeroed buffer first: on failure the record stays as it was, and a
  // value shorter than size is followed by zeros.
  std::vector<BYTE> buffer(size, 0);
  DWORD bytes = static_cast<DWORD>(size), type = 0;
  LONG rc = RegQueryValueExA(key, ValueName(place).c_str(), nullptr, &type, buffer.data(), &bytes);
  if (rc == static_cast<LONG>(ERROR_FILE_NOT_FOUND)) return 0;
  if (rc != static_cast<LONG>(ERROR_SUCCESS) || bytes > size) return -1;
  std::memcpy(record, buffer.data(), size);
  return 1;
}

void ToWide(const char* text, size_t width, char16_t* out, size_t chars) {
  std::memset(out, 0, chars * 2);
  int n = static_cast<int>(strnlen(text, width));
  // One unit is held back, so the zero from the memset ends the text even when it fills the field.
  MultiByteToWideChar(CP_ACP, 0, text, n, reinterpret_cast<LPWSTR>(out), static_cast<int>(chars) - 1);
}

void ToAnsi(const char16_t* text, size_t chars, char* out, size_t width) {
  std::memset(out, 0, width);
  size_t n = 0;
  while (n < chars && text[n]) ++n;
  WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWSTR>(text), static_cast<int>(n), out,
                      static_cast<int>(width) - 1, nullptr, nullptr);
}

// The registry form of the book's sender for a generation.
std::vector<BYTE> StoredForm(const BYTE* sender, bool nt) {
  // Windows 95 stores the texts at the book's own offsets; NT has separate offsets and two bytes
  // for each character.
  if (!nt) {
    std::vector<BYTE> r(kSenderSize, 0);
    for (const SenderField& f : kSenderFields) {
      const char* text = reinterpret_cast<const char*>(sender + f.offset);
      // The entry name always, the other texts only when given.
      if (f.offset == 0 || text[0]) std::memcpy(r.data() + f.offset, text, strnlen(text, f.chars - 1));
    }
    return r;
  }
  std::vector<BYTE> r(kSenderSizeW, 0);
  for (const SenderField& f : kSenderFields)
    ToWide(reinterpret_cast<const char*>(sender + f.offset), f.chars,
           reinterpret_cast<char16_t*>(r.data() + f.offsetW), f.chars);
  return r;
}

std::string EntryNameOf(const BYTE* record, bool nt) {
  char name[42] = {};
  // The entry name lies at the start of the record in both forms. At most 40 bytes are kept, the
  // same bound as for the wanted name in FindSender, so long names compare over equal lengths.
  if (nt) ToAnsi(reinterpret_cast<const char16_t*>(record), 41, name, 41);
  else std::memcpy(name, record, 40);
  return name;
}

int ReadSenders(const char* table, BYTE* out, int count, bool nt) {
  (void)table;
  Key key;
  if (!OpenKey(HKEY_CURRENT_USER, kSenderKey, KEY_READ, false, &key)) return 0;
  size_t size = nt ? kSenderSizeW : kSenderSize;
  // The first missing or unreadable place ends the read with 0, so count should come from the
  // senders really stored. The output must hold that many records of the generation's size.
  for (int place = 1; place <= count && place <= kMaxSenders; ++place)
    if (ReadSender(key.h, place, out + (place - 1) * size, size) != 1) return 0;
  return 1;
}

// `found`, when given, takes the stored record of the place found.
int FindSender(const BYTE* book, int* place, int count, bool nt, std::vector<BYTE>* found = nullptr) {
  *place = 0;
  Key key;
  // A result of 1 with place 0 means that no sender has the name; 0 means that the registry
  // failed. On NT a missing key is created, on Windows 95 it is a failure.
  if (!OpenKey(HKEY_CURRENT_USER, kSenderKey, nt ? KEY_ALL_ACCESS : KEY_READ, nt, &key)) return 0;
  const std::string wanted(reinterpret_cast<const char*>(book + kSender), strnlen(reinterpret_cast<const char*>(book + kSender), 40));
  size_t size = nt ? kSenderSizeW : kSenderSize;
  std::vector<BYTE> record(size);
  for (int p = 1; p <= count; ++p) {
    int r = ReadSender(key.h, p, record.data(), size);
    // A missing place is taken as the end of the list, as in CountFaxSenders.
    if (r == 0) return 1;
    if (r < 0) return 0;
    // Case does not count: "Office" finds a stored "OFFICE".
    if (strcasecmp(EntryNameOf(record.data(), nt).c_str(), wanted.c_str()) == 0) {
      *place = p;
      if (found) *found = record;
      return 1;
    }
  }
  return 1;
}

// The texts after the entry name, with the change bit of each.
struct SenderText {
  const SenderField& field;
  ChangeBit bit;
};
const SenderText kTextsAfterName[] = {{kSenderFields[1], rtnbits::kFaxFromName},
                                      {kSenderFields[2], rtnbits::kFaxFromAddInfo},
                                      {kSenderFields[3], rtnbits::kFaxFromTelNum},
                                      {kSenderFields[4], rtnbits::kFaxFromFaxNum}};

// Over the stored sender of the same entry name, only the texts the client set since its last commit are
// written: the others keep what is stored, so that choosing a sender by its entry name, or another client's
// stale handle, puts back none of its texts. Without the settings block every text counts as set.
void KeepTextsNotSet(const LegacyPrinterHandle* handle, const std::vector<BYTE>& stored, std::vector<BYTE>* record,
                     bool nt) {
  const BYTE* settings = handle->entry->settings;
  if (!settings || stored.size() != record->size()) return;
  const auto& s = *reinterpret_cast<const LegacySettings*>(settings);
  for (const SenderText& t : kTextsAfterName) {
    if (HasChange(s, t.bit)) continue;
    const size_t at = nt ? t.field.offsetW : t.field.offset, bytes = nt ? 2 * t.field.chars : t.field.chars;
    // The whole field is copied, zeros included, so no tail of a longer text from the book is left
    // behind the stored one.
    std::memcpy(record->data() + at, stored.data() + at, bytes);
  }
}

int StoreSender(LegacyPrinterHandle* handle, const BYTE* book, bool nt) {
  if (!handle || !book || !handle->entry) return 0;
  // Another model or an empty entry name is not an error: there is nothing to store, and the
  // result is 1.
  if (!IsRtnModelGroupA(LegacyOptionModel(handle->entry)) || !book[kSender]) return 1;
  int count = 0;
  // Counting creates the key when it is missing, which lets the write below open it without
  // creating it.
  if (!CountFaxSenders(handle->printerName, HKEY_CURRENT_USER, kSenderKey, &count)) return 0;
  int place = 1;
  std::vector<BYTE> same;  // the stored sender of the book's entry name
  if (count > 0) {
    if (!FindSender(book, &place, count, nt, &same)) return 0;
    // With 3 senders stored and no match, the new one goes to place 4, provided kMaxSenders allows
    // it.
    if (!place) {
      if (count < kMaxSenders) {
        place = count + 1;
      } else {
        place = kMaxSenders;  // the last sender is overwritten in place: a failed write keeps it
      }
    }
  }
  std::vector<BYTE> stored = StoredForm(book + kSender, nt);
  // When no stored sender has this entry name, `same` is empty and the texts are written as the
  // book has them.
  if (!same.empty()) KeepTextsNotSet(handle, same, &stored, nt);
  Key key;
  if (!OpenKey(HKEY_CURRENT_USER, kSenderKey, KEY_WRITE, false, &key)) return 0;
  return RegSetValueExA(key.h, ValueName(place).c_str(), 0, REG_BINARY, stored.data(),
                        static_cast<DWORD>(stored.size())) == static_cast<LONG>(ERROR_SUCCESS)
             ? 1
             : 0;
}

int RestoreSenders(LegacyPrinterHandle* handle, const BYTE* saved, int n, bool nt) {
  if (!handle) return 0;
  size_t size = nt ? kSenderSizeW : kSenderSize;
  // A full list may have had its last sender overwritten by StoreSender, so all places are written
  // back. With fewer saved, the places after n are deleted instead: with 3 saved and 4 now stored,
  // place 4 goes.
  if (n >= kMaxSenders) {
    Key key;
    if (!OpenKey(HKEY_CURRENT_USER, kSenderKey, KEY_WRITE, false, &key)) return 0;
    for (int place = 1; place <= kMaxSenders; ++place)
      if (RegSetValueExA(key.h, ValueName(place).c_str(), 0, REG_BINARY, saved + (place - 1) * size,
                         static_cast<DWORD>(size)) != static_cast<LONG>(ERROR_SUCCESS))
        return 0;
    return 1;
  }
  int count = 0;
  if (!CountFaxSenders(handle->printerName, HKEY_CURRENT_USER, kSenderKey, &count)) return 0;
  for (int place = n + 1; place <= count; ++place)
    if (!DeleteFaxSender(handle->printerName, HKEY_CURRENT_USER, kSenderKey, place)) return 0;
  return 1;
}

}  // namespace

int CountFaxSenders(const char*, HKEY root, const char* keyPath, int* count) {
  if (!count) return 0;
  *count = 0;
  Key key;
  if (!OpenKey(root, keyPath, KEY_ALL_ACCESS, true, &key)) return 0;
  for (int place = 1; place <= kMaxSenders; ++place) {
    DWORD type = 0, bytes = 0;
    LONG rc = RegQueryValueExA(key.h, ValueName(place).c_str(), nullptr, &type, nullptr, &bytes);
    // Counting ends at the first gap: places 1, 2 and 4 give a count of 2.
    if (rc == static_cast<LONG>(ERROR_FILE_NOT_FOUND)) break;
    // On another error the result is 0, though the count already holds the places seen so far.
    if (rc != static_cast<LONG>(ERROR_SUCCESS)) return 0;
    *count = place;
  }
  return 1;
}

int DeleteFaxSender(const char*, HKEY root, const char* keyPath, int place) {
  Key key;
  if (!OpenKey(root, keyPath, KEY_WRITE, false, &key)) return 0;
  // Later places are not moved down, so a deletion in the middle leaves a gap at which
  // CountFaxSenders stops. RestoreSenders deletes only past the saved count.
  return RegDeleteValueA(key.h, ValueName(place).c_str()) == static_cast<LONG>(ERROR_SUCCESS) ? 1 : 0;
}

int NT40ReadFaxSendersRtn(const char* printerName, BYTE* table, int count) {
  return ReadSenders(printerName, table, count, true);
}
int Win95ReadFaxSendersRtn(const char* printerName, BYTE* table, int count) {
  return ReadSenders(printerName, table, count, false);
}
int NT40StoreFaxSenderRtn(LegacyPrinterHandle* handle, const BYTE* book) { return StoreSender(handle, book, true); }
int Win95StoreFaxSenderRtn(LegacyPrinterHandle* handle, const BYTE* book) { return StoreSender(handle, book, false); }
// The result is 1 also when no sender has the name, so callers must look at the place, which is
// then 0.
int NT40FindFaxSenderRtn(const char*, const BYTE* book, int* place, int count) {
  return FindSender(book, place, count, true);
}
int Win95FindFaxSenderRtn(const char*, const BYTE* book, int* place, int count) {
  return FindSender(book, place, count, false);
}
// The saved records must be in the UTF-16 form that NT40ReadFaxSendersRtn delivers; the Windows 95
// pair uses records of another size, so the two pairs cannot be mixed.
int NT40RestoreFaxSendersRtn(LegacyPrinterHandle* handle, const BYTE* saved, int savedCount) {
  return RestoreSenders(handle, saved, savedCount, true);
}
int Win95RestoreFaxSendersRtn(LegacyPrinterHandle* handle, const BYTE* saved, int savedCount) {
  return RestoreSenders(handle, saved, savedCount, false);
}
