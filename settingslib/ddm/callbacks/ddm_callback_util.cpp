/*
 * Gives the item callbacks their common access to list items, fixed-size text fields and driver
 * facts. A lookup reports a missing item apart from a zero value, and the two adders leave an item
 * that is already in the list as it is. Text fields are read up to their zero or their end and
 * written after the whole field is cleared. The two fax entry converters walk one offset table, so
 * both directions share a single description of the layout.
 */
#include "settingslib/ddm/callbacks/ddm_callback_util.h"

#include <algorithm>

#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_sys.h"

namespace ddmcb {

bool ItemInt(const DdmItemList* list, DWORD id, LONG* value) {
  DdmItemValue* v = FindItemValue(list, id);
  if (!v) return false;
  *value = v->Int();
  return true;
}

bool ItemText(const DdmItemList* list, DWORD id, std::string* text) {
  DdmItemValue* v = FindItemValue(list, id);
  if (!v) return false;
  // The scan is bounded by the value's own size, so an item without a terminator is still read
  // inside its bytes.
  const char* p = reinterpret_cast<const char*>(v->bytes.data());
  text->assign(p, strnlen(p, v->bytes.size()));
  return true;
}

void AddIntIfAbsent(DdmItemList* list, DWORD id, LONG value) {
  if (!list || FindItemValue(list, id)) return;
  list->AppendInt(id, value);
}

void AddTextIfAbsent(DdmItemList* list, DWORD id, const std::string& text) {
  if (!list || FindItemValue(list, id)) return;
  list->AppendText(id, text);
}

std::string AnsiField(const BYTE* at, size_t bytes) {
  const char* p = reinterpret_cast<const char*>(at);
  return std::string(p, strnlen(p, bytes));
}

std::u16string WideField(const BYTE* at, size_t chars) {
  std::u16string s;
  for (size_t i = 0; i < chars; ++i) {
    char16_t c = static_cast<char16_t>(Get16(at + 2 * i));
    if (!c) break;
    s.push_back(c);
  }
  return s;
}

void PutAnsiField(BYTE* at, size_t bytes, std::u16string_view text, size_t maxBytes) {
  std::memset(at, 0, bytes);
  maxBytes = std::min(maxBytes, bytes);
  size_t n = 0;
  for (size_t i = 0; i < text.size();) {
    size_t units = (text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size()) ? 2 : 1;
    std::string a = ddm::Ansi(text.substr(i, units));
    // Stops before the first character that does not fit whole: with 31 bytes allowed and 30 used,
    // a double-byte character is left out and its place stays zero from the memset.
    if (n + a.size() > maxBytes) break;
    std::memcpy(at + n, a.data(), a.size());
    n += a.size();
    i += units;
  }
}

void PutAnsiField(BYTE* at, size_t bytes, std::string_view text, size_t maxBytes) {
  // The converted string is a temporary that lives until the call returns, so the view into it
  // stays valid.
  PutAnsiField(at, bytes, std::u16string_view(ddm::Wide(std::string(text))), maxBytes);
}

void PutWideField(BYTE* at, size_t chars, std::u16string_view text, size_t maxChars) {
  std::memset(at, 0, chars * 2);
  size_t n = std::min({text.size(), maxChars, chars});
  // Never keep half of a surrogate pair.
  if (n > 0 && n < text.size() && text[n - 1] >= 0xD800 && text[n - 1] < 0xDC00) --n;
  for (size_t i = 0; i < n; ++i) Put16(at + 2 * i, static_cast<WORD>(text[i]));
}

void PutWideField(BYTE* at, size_t chars, std::string_view ansi, size_t maxChars) {
  std::u16string w = ddm::Wide(std::string(ansi));
  PutWideField(at, chars, std::u16string_view(w), maxChars);
}

DWORD CallbackOsCode() {
  if (CDdmDataBase* data = DdmCurrentCallbackView().owner) {
    const OSVERSIONINFOA& os = data->osVersion();
    return OsVersionCodeOf(os.dwPlatformId, os.dwMajorVersion, os.dwMinorVersion);
  }
  return GetOsVersionCode();
}

DWORD InstalledDriverVersion(const char* printerName) {
  DriverNameBuffer driver = {};
  DWORD key = 0;
  if (!printerName || !GetPrinterDriverName(printerName, driver)) return 0;
  if (!GetPrinterDriverVersion(printerName, driver, &key, nullptr)) return 0;
  return key;
}

// Rows leave no gap in either form: the last text ends at 357 + 21 = 378 and 700 + 42 = 742, the
// two entry sizes. A text's UTF-16 size is twice its ANSI size.
const FaxEntryField kFaxEntryFields[14] = {
    {false, 0, 2, 0, 2},       {true, 2, 129, 2, 258},    {false, 131, 2, 260, 2},  {true, 133, 41, 262, 82},
    {true, 174, 83, 344, 166}, {false, 257, 2, 510, 2},   {false, 259, 2, 512, 2},  {false, 261, 2, 514, 2},
    {true, 263, 9, 516, 18},   {false, 272, 2, 534, 2},   {false, 274, 2, 536, 2},  {true, 276, 60, 538, 120},
    {true, 336, 21, 658, 42},  {true, 357, 21, 700, 42},
};

void FaxEntryAnsiToWide(const BYTE* ansi, BYTE* wide) {
  for (const FaxEntryField& f : kFaxEntryFields) {
    if (!f.text) {
      std::memcpy(wide + f.wideOffset, ansi + f.ansiOffset, 2);
      continue;
    }
    // One character less than the field holds, so a terminator remains even for a text that fills
    // its source field. The caller must supply whole entries, as no room is checked here.
    PutWideField(wide + f.wideOffset, f.wideSize / 2, AnsiField(ansi + f.ansiOffset, f.ansiSize), f.wideSize / 2 - 1);
  }
}

void FaxEntryWideToAnsi(const BYTE* wide, BYTE* ansi) {
  for (const FaxEntryField& f : kFaxEntryFields) {
    if (!f.text) {
      std::memcpy(ansi + f.ansiOffset, wide + f.wideOffset, 2);
      continue;
    }
    PutAnsiField(ansi + f.ansiOffset, f.ansiSize, WideField(wide + f.wideOffset, f.wideSize / 2), f.ansiSize - 1);
  }
}

}  // namespace ddmcb
