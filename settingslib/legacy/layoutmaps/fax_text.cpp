#include "settingslib/legacy/layoutmaps/fax_text.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/win/fileapi.h"
#include "platform/win/path.h"
#include "platform/win/winbase.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/common/text_fields.h"
#include "settingslib/legacy/legacy_internal.h"

namespace {

void Trace(DWORD logFlags, std::u16string_view label, std::string_view value) {
  ReportTracePair(logFlags, label, plat::AnsiToUtf16(value));
}

int Refuse(DWORD logFlags, UINT messageId, int keywordId = kFaxToNumberKeyword) {
  ReportParamError(logFlags, messageId, keywordId);
  return -1;
}

bool EqualNoCase(std::string_view a, const char* b) { return plat::CompareNoCase(a, b) == 0; }

// Signed decimal from the start of the text, no blanks skipped; no digits read 0; held to 32 bits.
long DecimalValue(std::string_view s) { return decimal::Read(s, {decimal::Blanks::None, decimal::Past::Clamp32}).value; }

// Position of the first of `stops` from `from`, or npos.
size_t FindAny(std::string_view s, size_t from, const char* stops) { return s.find_first_of(stops, from); }


// The folder of a generation's fax files: the library's one fax folder for every generation.
int FaxFolder(const LegacyPrinterHandle& handle, int generation, std::string* folder) {
  if (generation == kLegacyNT) return GetFaxTempFolder(handle, folder);
  *folder = faxfiles::Folder();
  return folder->empty() ? 0 : 1;
}

}  // namespace

int StoreFaxText(DWORD* changeFlags, char* field, const char* text, uint16_t maximum, int model, DWORD logFlags,
                 int keywordId) {
  if (!IsVeldModel9or13or20(model)) {
    ReportParamError(logFlags, 4351, keywordId);
    return 0;
  }
  size_t n = text ? strnlen(text, static_cast<size_t>(maximum) + 1) : 0;
  if (n > maximum) {
    ReportParamError(logFlags, 4401, keywordId);
    return 0;
  }
  std::memcpy(field, text ? text : "", n);
  field[n] = '\0';
  if (changeFlags) *changeFlags |= 1;
  return 1;
}

int CheckFaxNumberText(const char* number, int16_t maximum, DWORD logFlags) {
  size_t n = 0;
  for (const char* p = number; p && *p; ++p, ++n) {
    signed char c = static_cast<signed char>(*p);
    if (c < 0x20 || c > 0x7E || c == '[' || c == ']') {
      ReportParamError(logFlags, 4426, kFaxToNumberKeyword);
      return 0;
    }
  }
  if (static_cast<long>(n) > maximum) {
    ReportParamError(logFlags, 4427, kFaxToNumberKeyword);
    return 0;
  }
  return 1;
}

int CheckFaxValueRange(long value, long upper, long lower, int model, DWORD logFlags, int keywordId) {
  if (!IsVeldModel9or13or20(model)) {
    ReportParamError(logFlags, 4351, keywordId);
    return 0;
  }
  if (value < lower || value > upper) {
    ReportParamError(logFlags, 4350, keywordId);
    return 0;
  }
  return 1;
}

int CheckFaxShortNumberList(const char* list, DWORD logFlags) {
  if (!list || !*list) return 1;
  int state = 0, count = 0;
  for (const char* p = list; *p; ++p) {
    if (count == 20) {
      ReportParamError(logFlags, 4435, kFaxToNumberKeyword);
      return 0;
    }
    char c = *p;
    bool ok = true;
    if (c >= '0' && c <= '9') {
      if (state == 0) state = 5;
      else if (state == 5) state = 6;
      else if (state == 1 && c != '0') state = 2;
      else ok = false;
    } else if (c == '*') {
      if (state == 0) state = 3;
      else if (state == 3 || state == 5) state = 4;
      else ok = false;
    } else if (c == '#') {
      if (state == 0) state = 1;
      else ok = false;
    } else if (c == ',') {
      if (state >= 2) {
        state = 0;
        ++count;
      } else {
        ok = false;
      }
    } else {
      ok = false;
    }
    if (!ok) {
      ReportParamError(logFlags, 4434, kFaxToNumberKeyword);
      return 0;
    }
  }
  if (state == 1) {
    ReportParamError(logFlags, 4434, kFaxToNumberKeyword);
    return 0;
  }
  if (count > 20) {
    ReportParamError(logFlags, 4435, kFaxToNumberKeyword);
    return 0;
  }
  return 1;
}

int CheckFaxTimeText(const char* text, DWORD logFlags) {
  std::string_view t = text ? std::string_view(text) : std::string_view();
  size_t colon = t.find(':');
  std::string_view hour = t.substr(0, colon);
  auto fail = [&] {
    ReportParamError(logFlags, 4441, kFaxTimeKeyword);
    return 0;
  };
  if (hour.empty() || hour.size() > 11) return fail();
  // "No" is the whole text: "No" with a minute names no time and schedules none.
  if (EqualNoCase(hour, "No")) return colon == std::string_view::npos ? 1 : fail();
  if (!textfield::AllDigits(hour, false) || DecimalValue(hour) > 23) return fail();
  if (colon == std::string_view::npos) return fail();
  std::string_view minute = t.substr(colon + 1);
  if (minute.size() > 11 || !textfield::AllDigits(minute, false) || DecimalValue(minute) > 59) return fail();
  return 1;
}

std::string MaskFaxPassword(const char* text) {
  std::string s = text ? text : "";
  std::string upper = s;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (size_t at = upper.find("SHINTEN/"); at != std::string::npos; at = upper.find("SHINTEN/", at + 1)) {
    size_t box = at + 8;
    size_t slash = FindAny(s, box, "/]");
    if (slash == std::string::npos || s[slash] != '/') continue;
    for (size_t i = slash + 1; i < s.size() && s[i] != ']'; ++i) s[i] = '*';
  }
  return s;
}

int16_t ParseFaxNumber(std::string* numberOut, const char* text, std::string* resultOut, int lineKind,
                       const char* extensionPrefix, const char* outsidePrefix, int maxNumber, int prefixAllowance,
                       int prefixMode, DWORD logFlags) {
  std::string_view t = text ? std::string_view(text) : std::string_view();
  Trace(logFlags, u"FAX NUMBER", MaskFaxPassword(text));
  size_t stop = t.find('[');
  if (stop == std::string_view::npos) stop = t.size();
  std::string number(t.substr(0, stop));
  if (stop > 0 && t[stop - 1] == '>') {
    size_t lt = t.substr(0, stop - 1).rfind('<');
    // A "/" anywhere up to the closing ">" makes the group a part of its own, not of the number.
    if (lt != std::string_view::npos && t.substr(lt, stop - 1 - lt).find('/') != std::string_view::npos)
      number.assign(t.substr(0, lt));
  }
  if (stop >= t.size()) return static_cast<int16_t>(Refuse(logFlags, 4425));
  Trace(logFlags, u"ファクス番号", number);
  if (!CheckFaxNumberText(number.c_str(), static_cast<int16_t>(maxNumber), logFlags)) return -1;
  std::string prefix;
  if (prefixMode == 1) {
    if (lineKind == 1) prefix = textfield::Ansi(extensionPrefix, 8);
    else if (lineKind == 0) prefix = textfield::Ansi(outsidePrefix, 8);
    if (static_cast<long>(number.size() + prefix.size()) > static_cast<long>(maxNumber) + prefixAllowance) {
      if (logFlags & kLogTrace) {
        char line[96];
        std::snprintf(line, sizeof line, "faxnumber len = %d, naisen/gaisen len = %d", static_cast<int>(number.size()),
                      static_cast<int>(prefix.size()));
        LegacyDebugLine(logFlags, line);
      }
      return static_cast<int16_t>(Refuse(logFlags, 4427));
    }
  }
  std::string result = prefix + number;
  if (result.empty()) return static_cast<int16_t>(Refuse(logFlags, 4437));
  if (numberOut) *numberOut = number;
  if (resultOut) *resultOut = result;
  return static_cast<int16_t>(stop + 1);
}

int ParseFaxComMode(const char* text, BYTE* modeOut, int g4Allowed, int generation, DWORD logFlags) {
  std::string_view t = text ? std::string_view(text) : std::string_view();
  Trace(logFlags, u"COM MODE", MaskFaxPassword(text));
  size_t end = FindAny(t, 0, ",]");
  if (end == std::string_view::npos) return Refuse(logFlags, 4425);
  std::string_view word = t.substr(0, end);
  Trace(logFlags, u"通信モード", word);
  BYTE mode;
  if (EqualNoCase(word, "G3")) {
    mode = 0;
  } else if (EqualNoCase(word, "G4")) {
    if (!g4Allowed) return Refuse(logFlags, 4429);
    mode = generation == kLegacyNT ? 1 : 2;
  } else if (EqualNoCase(word, "KOKUSAI")) {
    mode = generation == kLegacyNT ? 2 : 1;
  } else {
    return Refuse(logFlags, 4428);
  }
  if (modeOut) *modeOut = mode;
  return static_cast<int>(end);
}

int ParseFaxShintenChuukei(const char* text, uint16_t* ntFlags, int16_t* w95Confidential, int16_t* w95Relay,
                           int generation, DWORD logFlags) {
  std::string_view t = text ? std::string_view(text) : std::string_view();
  if (t.empty() || t[0] != ',') return Refuse(logFlags, 4430);
  Trace(logFlags, u"SHINTEN/CHUUKEI", MaskFaxPassword(text));
  size_t slash = t.find('/', 1);
  if (slash == std::string_view::npos) return Refuse(logFlags, 4430);
  std::string_view word = t.substr(1, slash - 1);
  Trace(logFlags, u"親展通信/中継同報", word);
  bool confidential;
  if (EqualNoCase(word, "SHINTEN")) confidential = true;
  else if (EqualNoCase(word, "CHUUKEI")) confidential = false;
  else return Refuse(logFlags, 4430);
  if (generation == kLegacyNT) {
    if (ntFlags)
      *ntFlags = static_cast<uint16_t>(confidential ? ((*ntFlags | 1) & ~2u) : ((*ntFlags | 2) & ~1u));
  } else {
    if (w95Confidential) *w95Confidential = confidential ? 1 : 0;
    if (w95Relay) *w95Relay = confidential ? 0 : 1;
  }
  return static_cast<int>(slash);
}

int ParseFaxShintenMode(const char* text, uint16_t* boxOut, uint16_t* ntPasswordOut, std::string* w95PasswordOut,
                        int model, int generation, DWORD logFlags) {
  std::string_view t = text ? std::string_view(text) : std::string_view();
  if (t.empty() || t[0] != '/') return Refuse(logFlags, 4431);
  Trace(logFlags, u"SHINTEN MODE", MaskFaxPassword((std::string("SHINTEN") + std::string(t)).c_str()).substr(7));
  size_t end = FindAny(t, 1, "/]");
  if (end == std::string_view::npos) return Refuse(logFlags, 4431);
  std::string_view box = t.substr(1, end - 1);
  Trace(logFlags, u"宛先局のBOX番号", box);
  long boxValue = DecimalValue(box);
  if (!CheckFaxValueRange(boxValue, 200, 1, model, logFlags, kFaxToNumberKeyword)) return -1;
  if (boxOut) *boxOut = static_cast<uint16_t>(boxValue);
  if (t[end] == ']') return static_cast<int>(end);
  size_t close = t.find(']', end + 1);
  if (close == std::string_view::npos) return Refuse(logFlags, 4432);
  std::string_view password = t.substr(end + 1, close - end - 1);
  ReportTraceText(logFlags, u"暗証番号");
  if (password.size() < 4) return Refuse(logFlags, 4432);
  long value = DecimalValue(password);
  if (!CheckFaxValueRange(value, 9999, 0, model, logFlags, kFaxToNumberKeyword)) return -1;
  if (generation == kLegacyNT) {
    if (ntPasswordOut) *ntPasswordOut = static_cast<uint16_t>(value);
  } else if (w95PasswordOut) {
    w95PasswordOut->assign(password);
  }
  return static_cast<int>(close);
}

int ParseFaxChuukeiMode(const char* text, uint16_t* relayIdOut, std::string* shortNumbersOut, BYTE* printAtRelay,
                        int model, int generation, DWORD logFlags) {
  std::string_view t = text ? std::string_view(text) : std::string_view();
  if (t.empty() || t[0] != '/') return Refuse(logFlags, 4433);
  Trace(logFlags, u"CHUUKEI MODE", t);
  size_t idEnd = t.find('/', 1);
  if (idEnd == std::string_view::npos) return Refuse(logFlags, 4433);
  std::string_view id = t.substr(1, idEnd - 1);
  Trace(logFlags, u"中継局ID", id);
  long idValue = DecimalValue(id);
  if (!CheckFaxValueRange(idValue, 99, 1, model, logFlags, kFaxToNumberKeyword)) return -1;
  if (relayIdOut) *relayIdOut = static_cast<uint16_t>(idValue);
  size_t listEnd = t.find('/', idEnd + 1);
  if (listEnd == std::string_view::npos) return Refuse(logFlags, 4434);
  std::string list(t.substr(idEnd + 1, listEnd - idEnd - 1));
  Trace(logFlags, u"同報宛先の短縮番号", list);
  if (!CheckFaxShortNumberList(list.c_str(), logFlags)) return -1;
  if (shortNumbersOut) *shortNumbersOut = list;
  size_t close = t.find(']', listEnd + 1);
  if (close == std::string_view::npos) return Refuse(logFlags, 4436);
  std::string_view word = t.substr(listEnd + 1, close - listEnd - 1);
  Trace(logFlags, u"中継局へ出力", word);
  if (EqualNoCase(word, "TRUE")) {
    if (printAtRelay) *printAtRelay = generation == kLegacyNT ? static_cast<BYTE>(*printAtRelay | 4) : 1;
  } else if (EqualNoCase(word, "FALSE")) {
    if (printAtRelay) *printAtRelay = generation == kLegacyNT ? static_cast<BYTE>(*printAtRelay & ~4) : 0;
  } else if (!word.empty()) {
    return Refuse(logFlags, 4436);
  }
  return static_cast<int>(close);
}

int SplitFileName(const char* path, std::string* baseOut, std::string* extensionOut) {
  if (!path || !baseOut || !extensionOut) {
    SetLibraryLastError(ERROR_INVALID_NAME);
    return 0;
  }
  std::string_view p(path);
  size_t dot = p.rfind('.');
  if (dot == std::string_view::npos) {
    SetLibraryLastError(ERROR_INVALID_NAME);
    return 0;
  }
  size_t sep = p.substr(0, dot).find_last_of("\\/");
  size_t start = sep == std::string_view::npos ? 0 : sep + 1;
  baseOut->assign(p.substr(start, dot - start));
  extensionOut->assign(p.substr(dot + 1));
  if (baseOut->empty() && extensionOut->empty()) {
    SetLibraryLastError(ERROR_INVALID_NAME);
    return 0;
  }
  return 1;
}

int CreateFaxTempFile(const LegacyPrinterHandle& handle, char nameField[8], const char* prefix, int generation) {
  std::string given = textfield::Ansi(nameField, 8);
  std::string folder;
  if (!FaxFolder(handle, generation, &folder)) return 0;
  if (generation == kLegacyNT && !given.empty()) given += ".TMP";
  std::string working = given;
  bool created = false;
  if (working.empty()) {
    char buf[MAX_PATH] = {};
    if (!GetTempFileNameA(folder.c_str(), prefix ? prefix : "", 0, buf)) {
      ReportIf(handle.logFlags, kLevelError, 4312);
      CaptureLastError();
      return 0;
    }
    working = buf;
    created = true;
  }
  std::string base, extension;
  if (SplitFileName(working.c_str(), &base, &extension)) {
    if (base.size() <= 8) {
      std::memset(nameField, 0, 8);
      std::memcpy(nameField, base.data(), base.size());
      return 1;
    }
    ReportIf(handle.logFlags, kLevelError, 4313);
    SetLibraryLastError(206);  // the file name is too long
  }
  if (created) DeleteFileA(working.c_str());
  return 0;
}

namespace {
int MakeFaxPath(const LegacyPrinterHandle& handle, const char* name, std::string* pathOut, int generation,
                const char* tail) {
  std::string folder;
  if (!pathOut || !FaxFolder(handle, generation, &folder)) return 0;
  // Names come from stored driver data: only plain names of the fax folder.
  std::string file = textfield::Ansi(name, 8) + tail;
  if (!faxfiles::IsSafeName(file)) {
    SetLibraryLastError(ERROR_INVALID_NAME);
    return 0;
  }
  *pathOut = folder + "\\" + file;
  return 1;
}
}  // namespace

int MakeFaxTempPath(const LegacyPrinterHandle& handle, const char* name, std::string* pathOut, int generation) {
  return MakeFaxPath(handle, name, pathOut, generation, ".TMP");
}

int MakeFaxFilePath(const LegacyPrinterHandle& handle, const char* storedName, std::string* pathOut, int generation) {
  return MakeFaxPath(handle, storedName, pathOut, generation, "TMP");
}

// The one place that decides the fax folder of Windows NT 4 and later.
int GetFaxTempFolder(const LegacyPrinterHandle& handle, std::string* folderOut) {
  if (folderOut) folderOut->clear();
  HANDLE printer = nullptr;
  if (!OpenPrinterA(handle.printerName, &printer, nullptr)) {
    ReportIf(handle.logFlags, kLevelError, 4301);
    CaptureLastError();
    return 0;
  }
  DWORD needed = 0;
  GetPrinterDriverA(printer, nullptr, 2, nullptr, 0, &needed);
  std::vector<BYTE> buffer;
  try {
    buffer.resize(needed ? needed : 1);
  } catch (...) {
    ReportIf(handle.logFlags, kLevelError, 4302);
    CaptureLastError();
    ClosePrinter(printer);
    return 0;
  }
  if (!GetPrinterDriverA(printer, nullptr, 2, buffer.data(), static_cast<DWORD>(buffer.size()), &needed)) {
    ReportIf(handle.logFlags, kLevelError, 4311);
    CaptureLastError();
    ClosePrinter(printer);
    return 0;
  }
  ClosePrinter(printer);
  std::string folder = faxfiles::Folder();
  if (folder.empty()) {
    ReportIf(handle.logFlags, kLevelError, 4312);
    SetLibraryLastError(ERROR_PATH_NOT_FOUND);
    return 0;
  }
  if (folderOut) *folderOut = folder;
  return 1;
}
