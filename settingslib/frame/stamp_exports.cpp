// Stamp exports: list, read, store, select and delete the named stamps that a driver's data-manager module
// keeps, through a module adapter made for the one call.
#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/gdi/wingdi.h"
#include "platform/text/text.h"
#include "platform/win/path.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_module_choice.h"
#include "settingslib/frame/export_support.h"
#include "settingslib/frame/stamp_records.h"

namespace {

constexpr int kStamps = kDdmListStamps;

struct CodePair {
  LONG value, code;
};
// Colour index -> colour code of the older drivers, and the colour printed.
constexpr CodePair kColourCodes[] = {{1, 7}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 8}};
constexpr DWORD kColours[] = {0x000000, 0x0033FF, 0x3399FF, 0x00CCFF, 0x658963, 0xCC6633, 0x93518D};
// Three-way option -> item 302.
constexpr CodePair kThreeWay[] = {{1, 0}, {2, 2}, {3, 1}};
// Position 1 to 9 -> item 303.
constexpr CodePair kPositions[] = {{1, 257}, {2, 259}, {3, 769}, {4, 771}, {5, 513},
                                   {6, 515}, {7, 514}, {8, 258}, {9, 770}};

template <size_t N>
bool FromCode(const CodePair (&table)[N], LONG code, SHORT* value) {
  for (const CodePair& p : table)
    if (p.code == code) {
      *value = static_cast<SHORT>(p.value);
      return true;
    }
  return false;
}

template <size_t N>
bool ToCode(const CodePair (&table)[N], LONG value, LONG* code) {
  for (const CodePair& p : table)
    if (p.value == value) {
      *code = p.code;
      return true;
    }
  return false;
}

template <size_t N>
void CopyField(char (&field)[N], const std::string& text, size_t limit = N - 1) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min({text.size(), limit, N - 1}));
}

template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

bool Windows9xOrNt4() {
  DWORD os = GetOsVersionCode();
  return os == 256 || os == 257 || os == 258 || os == 260 || os == 514;
}

// One module adapter for the duration of an export; detached on every way out.
class StampSession {
 public:
  explicit StampSession(const std::string& printer) : adapter_(0, nullptr) {
    attached_ = adapter_.Attach(printer.c_str(), nullptr) != 0 && adapter_.session();
  }
  ~StampSession() { adapter_.Detach(); }
  StampSession(const StampSession&) = delete;
  StampSession& operator=(const StampSession&) = delete;

  bool KeepsStamps() const { return attached_ && adapter_.capabilities().kind2; }
  bool Accessible() const { return adapter_.capabilities().accessibleData[0] && fn().AccessibleData; }

  bool GetText(int id, size_t capacity, std::string* out) {
    std::vector<char> buffer(capacity + 1, 0);
    DWORD size = static_cast<DWORD>(buffer.size());
    if (fn().GetStringData(s(), id, buffer.data(), &size) != kDdmOk) return false;
    buffer.back() = 0;
    *out = buffer.data();
    return true;
  }
  bool SetText(int id, const std::string& text, DWORD size) {
    return fn().SetStringData(s(), id, text.c_str(), size) == kDdmOk;
  }
  bool Get(int id, LONG* value) { return fn().GetValue(s(), id, value) == kDdmOk; }
  bool Set(int id, LONG value) { return fn().SetValue(s(), id, value) == kDdmOk; }
  bool GetFont(int id, LOGFONTA* font) {
    DWORD size = 0;
    fn().GetLogFontData(s(), id, nullptr, &size);
    if (size == 0) return false;
    std::vector<BYTE> buffer(std::max<DWORD>(size, sizeof(LOGFONTA)), 0);
    DWORD got = size;  // the size asked for, in a buffer that holds a whole LOGFONT
    if (fn().GetLogFontData(s(), id, buffer.data(), &got) != kDdmOk) return false;
    std::memcpy(font, buffer.data(), sizeof(LOGFONTA));
    font->lfFaceName[LF_FACESIZE - 1] = 0;
    return true;
  }
  // A stamp's font is stored as 59 bytes: the face's last byte, always its terminator, is left to the reader.
  bool SetFont(int id, const LOGFONTA& font) { return fn().SetLogFontData(s(), id, &font, 59) == kDdmOk; }
  bool Names(std::vector<std::string>* names) {
    if (!Accessible() || !fn().GetSupportNameList) return false;
    DWORD size = 0;
    fn().GetSupportNameList(s(), kStamps, &size, nullptr);
    if (size == 0) return false;
    std::vector<char> buffer(size + 1, 0);
    if (fn().GetSupportNameList(s(), kStamps, &size, buffer.data()) != kDdmOk) return false;
    names->clear();
    for (size_t at = 0; at < buffer.size() - 1 && buffer[at]; at += names->back().size() + 1)
      names->push_back(std::string(buffer.data() + at, strnlen(buffer.data() + at, buffer.size() - 1 - at)));
    return true;
  }
  bool MakeCurrent(const std::string& name) {
    return fn().AccessibleData && fn().AccessibleData(s(), kStamps, name.c_str(), 0) == kDdmOk;
  }
  bool Apply(const std::string& name) {
    return fn().ApplyData && fn().ApplyData(s(), kStamps, name.c_str(), 0) == kDdmOk;
  }
  bool Delete(const std::string& name) {
    return fn().DeleteData && fn().DeleteData(s(), kStamps, name.c_str(), 0) == kDdmOk;
  }
  bool ClearCurrent() { return SetText(297, "", 32) && SetText(298, "", 32); }
  int Save() {
    if (!Windows9xOrNt4() && fn().SaveDataForUser) return fn().SaveDataForUser(s());
    return fn().SaveData(s());
  }
  // The lock on the current stamp: false refuses making a stamp current.
  bool LockAllows(int selected, bool newer) {
    LONG locked = 0;
    if (!Get(321, &locked)) return false;
    if (locked == 1 && selected == 1) return false;
    LONG other = 0;
    if (newer && Get(8198, &other) && other != 0 && selected == 1) return false;
    return true;
  }

 private:
  const DdmModuleFunctions& fn() const { return adapter_.functions(); }
  DdmModuleSession s() const { return adapter_.session(); }

  CDdmDllAdapter adapter_;
  bool attached_ = false;
};

enum class Start { kOk, kNoStamps, kFail };

// The common start: a checked name, the default printer for an empty one, a module of band 4 or 8.
Start Begin(const char* printerName, const void* record, std::string* printer) {
  if (!record || !CheckPrinterName(printerName)) return Start::kFail;
  char resolved[260] = {};
  ResolvePrinterName(printerName, resolved, sizeof resolved);
  *printer = resolved;
  std::string path;
  DWORD band = FindDdmInterfaceDll(printer->c_str(), path) & 0xF;
  return band == 4 || band == 8 ? Start::kOk : Start::kNoStamps;
}

bool IsNewer(const std::string& printer) { return qvPAPI_GetDriverTypeDetail_RTN(printer.c_str(), 0) > 1000; }

template <class Record>
constexpr bool kExtended = std::is_same_v<Record, StampRecordEx>;

template <class Record>
void FillDefaults(Record* r, bool newer) {
  std::memset(r, 0, sizeof *r);
  CopyField(r->text, plat::Utf16ToAnsi(u"＜新規＞"));
  CopyField(r->face, plat::Utf16ToAnsi(u"ＭＳ ゴシック"));
  r->size = 72;
  r->italic = 2;
  r->position = 7;
  r->option148 = 1;
  r->threeWay = 1;
  r->option156 = 2;
  r->selected = 2;
  bool older = !kExtended<Record> || !newer;
  r->bold = older ? 1 : 2;
  r->colour = older ? 2 : 0;
  if constexpr (kExtended<Record>) {
    if (newer) {
      r->kind = 1;
      r->pattern = 1;
      r->value424 = 100;
      r->value426 = 100;
    }
  }
}

// Reads the chosen stamp into the record: 1 filled, 2 the defaults of a new stamp, 0 failed.
template <class Record>
int ReadStamp(StampSession& m, const char* stampName, Record* r, bool newer) {
  std::string current;
  if (!m.GetText(298, 32, &current)) return 0;
  std::string name = stampName ? stampName : "";
  SHORT selected = 1;
  if (!name.empty()) {
    selected = plat::CompareNoCase(name, current) == 0 ? 1 : 2;
  } else if (current.empty()) {
    FillDefaults(r, newer);
    return 2;
  } else {
    name = current;
  }
  if (!m.MakeCurrent(name)) return 0;
  std::string recordName, text, face;
  LONG size = 0, weight = 0, italic = 0, colour = 0, user = 0, opt148 = 0, threeWay = 0, angle = 0, position = 0,
       opt156 = 0;
  bool extendedNewer = kExtended<Record> && newer;
  bool ok = m.GetText(297, 32, &recordName) && m.GetText(298, 32, &current) && m.GetText(299, 64, &text) &&
            m.GetText(305, 32, &face) && m.Get(549, &user) && m.Get(455, &opt148) && m.Get(302, &threeWay) &&
            m.Get(303, &position) && m.Get(456, &opt156);
  LOGFONTA font{};
  if (extendedNewer)
    ok = ok && m.GetFont(304, &font) && m.Get(8223, &angle);
  else
    ok = ok && m.Get(306, &size) && m.Get(307, &weight) && m.Get(308, &italic) && m.Get(300, &colour) &&
         m.Get(311, &angle);
  if (!ok) return 0;
  CopyField(r->name, recordName, 32);
  r->selected = selected;
  CopyField(r->text, text, 64);
  r->userColour = static_cast<DWORD>(user);
  r->option148 = opt148 ? 1 : 2;
  r->option156 = opt156 ? 1 : 2;
  // Both fields are mapped, whatever the first gives.
  bool mapped = FromCode(kThreeWay, threeWay, &r->threeWay);
  mapped &= FromCode(kPositions, position, &r->position);
  if (extendedNewer) {
    CopyField(r->face, font.lfFaceName, 32);
    r->size = static_cast<SHORT>(font.lfHeight);
    r->bold = font.lfWeight == 700 ? 1 : 2;
    r->italic = font.lfItalic ? 1 : 2;
    r->angle = static_cast<SHORT>(angle);
  } else {
    CopyField(r->face, face, 32);
    r->size = static_cast<SHORT>(size);
    r->bold = weight == 700 ? 1 : 2;
    r->italic = italic ? 1 : 2;
    r->angle = static_cast<SHORT>(angle / 10);
    mapped = FromCode(kColourCodes, colour, &r->colour) && mapped;
  }
  if constexpr (kExtended<Record>) {
    if (newer) {
      LONG kind = 0, pattern = 0, v550 = 0, v8195 = 0, x = 0, y = 0;
      std::string file;
      if (!(m.Get(8219, &kind) && m.Get(8222, &pattern) && m.GetText(551, 260, &file) && m.Get(550, &v550) &&
            m.Get(8195, &v8195) && m.Get(8220, &x) && m.Get(8221, &y)))
        return 0;
      if (kind >= 0 && kind <= 2) r->kind = static_cast<SHORT>(kind + 1); else mapped = false;
      if (pattern >= 0 && pattern <= 7) r->pattern = static_cast<SHORT>(pattern + 1); else mapped = false;
      CopyField(r->file, file, 260);
      r->value424 = static_cast<SHORT>(v550 / 10);
      r->value426 = static_cast<SHORT>(v8195);
      r->offsetX = x / 10;
      r->offsetY = y / 10;
    }
    return mapped ? 1 : 0;
  }
  // The plain record keeps an unmapped value at 0 and is still filled.
  return 1;
}

struct FontMatch {
  std::string face;
  LOGFONTA font{};
  bool found = false;
};

int FirstFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data) {
  auto* m = reinterpret_cast<FontMatch*>(data);
  m->font = *font;
  m->found = true;
  return 0;
}

// The printer's font of that face, when the first face the printer offers for the name is that very name.
bool MatchFace(const std::string& printer, const std::string& face, LOGFONTA* out) {
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  HDC dc = CreateDCA("WINSPOOL", printer.c_str(), nullptr, nullptr);
  if (!dc) return false;
  LOGFONTA want{};
  want.lfCharSet = DEFAULT_CHARSET;
  std::memcpy(want.lfFaceName, face.data(), face.size());
  FontMatch m;
  EnumFontFamiliesExA(dc, &want, FirstFace, reinterpret_cast<LPARAM>(&m), 0);
  DeleteDC(dc);
  if (!m.found || std::strncmp(m.font.lfFaceName, face.c_str(), LF_FACESIZE) != 0) return false;
  *out = m.font;
  return true;
}

template <class Record>
bool RecordIsValid(const Record& r, bool newer) {
  auto yesNo = [](SHORT v) { return v == 1 || v == 2; };
  if (r.size < 7 || r.size > 600 || !yesNo(r.bold) || !yesNo(r.italic) || !yesNo(r.option148) ||
      !yesNo(r.option156) || r.userColour > 0xFFFFFF || r.threeWay < 1 || r.threeWay > 3 || r.position < 1 ||
      r.position > 9)
    return false;
  if (!(kExtended<Record> && newer))
    return r.text[0] != 0 && r.colour >= 1 && r.colour <= 8 && r.angle >= -90 && r.angle <= 90;
  if constexpr (kExtended<Record>) {
    if (r.kind < 1 || r.kind > 3 || (r.kind == 1 && !r.text[0]) || r.angle < 0 || r.angle > 360 ||
        (r.kind == 2 && (r.pattern < 1 || r.pattern > 8)) || (r.kind == 3 && !r.file[0]) || r.value424 < 0 ||
        r.value424 > 1000 || r.value426 < 0 || r.value426 > 100 || r.offsetX < -32768 || r.offsetX > 32767 ||
        r.offsetY < -32768 || r.offsetY > 32767)
      return false;
  }
  return true;
}

// Stores the record under its name: the module's save result, or 0 when refused.
template <class Record>
int StoreStamp(StampSession& m, const std::string& printer, const Record& r, bool newer) {
  std::string current;
  if (!m.GetText(298, 32, &current)) return 0;
  std::string name = FieldText(r.name).substr(0, 32);
  if (name.empty()) name = current;
  if (name.empty()) return 0;
  std::vector<std::string> names;
  if (!m.Names(&names)) return 0;
  if (names.size() >= 32 && std::find(names.begin(), names.begin() + 32, name) == names.begin() + 32) return 0;
  bool extendedNewer = kExtended<Record> && newer;
  if (!RecordIsValid(r, newer)) return 0;
  LOGFONTA font{};
  if (!MatchFace(printer, FieldText(r.face), &font)) return 0;
  if (!m.LockAllows(r.selected, extendedNewer)) return 0;

  LONG threeWay = 0, position = 0;
  ToCode(kThreeWay, r.threeWay, &threeWay);
  ToCode(kPositions, r.position, &position);
  // The extended store gives the font the record's size, weight and italic, whatever the generation.
  if constexpr (kExtended<Record>) {
    font.lfHeight = r.size;
    font.lfWeight = r.bold == 1 ? 700 : 0;
    font.lfItalic = r.italic == 1 ? 1 : 0;
  }
  bool ok = m.SetText(297, name, 32) && m.SetText(298, name, 32) && m.SetText(299, FieldText(r.text), 64) &&
            m.SetText(305, FieldText(r.face), 32) && m.SetFont(304, font) &&
            m.Set(549, static_cast<LONG>(r.userColour)) && m.Set(302, threeWay) && m.Set(303, position) &&
            m.Set(456, r.option156 == 1 ? 1 : 0) && m.Set(455, r.option148 == 1 ? 1 : 0) && m.Set(306, r.size) &&
            m.Set(307, r.bold == 1 ? 700 : 0) && m.Set(308, r.italic == 1 ? 1 : 0) && m.Set(319, 0);
  if (!extendedNewer) {
    LONG code = 0;
    ToCode(kColourCodes, r.colour, &code);
    DWORD printed = r.colour == 8 ? r.userColour : kColours[r.colour - 1];
    ok = ok && m.Set(300, code) && m.Set(311, r.angle * 10) && m.Set(301, static_cast<LONG>(printed));
  } else if constexpr (kExtended<Record>) {
    ok = ok && m.SetText(551, FieldText(r.file), 260) && m.Set(301, static_cast<LONG>(r.userColour)) &&
         m.Set(8195, r.value426) && m.Set(8223, r.angle) && m.Set(8219, r.kind - 1) &&
         m.Set(8222, std::max(r.pattern - 1, 0)) && m.Set(550, r.value424 * 10) && m.Set(8220, r.offsetX * 10) &&
         m.Set(8221, r.offsetY * 10);
  }
  if (!ok || !m.Apply(name)) return 0;
  if (r.selected == 2 && name == current) {
    if (!m.ClearCurrent()) return 0;
  } else if (r.selected != 1) {
    if (!current.empty() ? !m.MakeCurrent(current) : !m.ClearCurrent()) return 0;
  }
  return m.Save();
}

template <class Record>
int GetImpl(const char* printerName, const char* stampName, Record* record, bool extended) {
  std::string printer;
  if (Begin(printerName, record, &printer) != Start::kOk) return 0;
  bool newer = IsNewer(printer);
  if (!extended && newer) return 0;
  StampSession m(printer);
  if (!m.KeepsStamps()) return 0;
  // The extended record is zeroed by the export; the plain one is filled only by a read that succeeded.
  Record filled{};
  const int read = ReadStamp(m, stampName, &filled, newer);
  if (extended || read != 0) *record = filled;
  if (read == 0) return 0;
  // The defaults answer 1 for either generation.
  return extended && !newer && read == 1 ? -1 : 1;
}

template <class Record>
int SetImpl(const char* printerName, const Record* record, bool extended) {
  std::string printer;
  if (Begin(printerName, record, &printer) != Start::kOk) return 0;
  bool newer = IsNewer(printer);
  if (!extended && newer) return 0;
  StampSession m(printer);
  if (!m.KeepsStamps()) return 0;
  int saved = StoreStamp(m, printer, *record, newer);
  if (!extended) return saved;
  return saved == 1 ? (newer ? 1 : -1) : 0;
}

}  // namespace

QVPAPI int qvPAPI_GetStampNameList(const char* printerName, StampNameList* list) {
  return Guard(0, [&] {
    std::string printer;
    Start start = Begin(printerName, list, &printer);
    if (start == Start::kFail) return 0;
    std::memset(list, 0, sizeof *list);
    if (start == Start::kNoStamps) {
      list->count = -1;
      return 1;
    }
    StampSession m(printer);
    if (!m.KeepsStamps()) {
      list->count = -1;
      return 1;
    }
    std::vector<std::string> names;
    if (!m.Names(&names)) return 0;
    size_t n = std::min<size_t>(names.size(), 33);
    for (size_t i = 0; i < n; ++i) CopyField(list->names[i], names[i], 32);
    list->count = static_cast<SHORT>(n);
    LONG printing = 0;
    if (!m.Get(454, &printing)) return 0;
    list->printing = printing ? 1 : 2;
    return 1;
  });
}

QVPAPI int qvPAPI_GetStamp(const char* printerName, const char* stampName, StampRecord* record) {
  return Guard(0, [&] { return GetImpl(printerName, stampName, record, false); });
}

QVPAPI int qvPAPI_GetStampEX(const char* printerName, const char* stampName, StampRecordEx* record) {
  return Guard(0, [&] { return GetImpl(printerName, stampName, record, true); });
}

QVPAPI int qvPAPI_SetStamp(const char* printerName, const StampRecord* record) {
  return Guard(0, [&] { return SetImpl(printerName, record, false); });
}

QVPAPI int qvPAPI_SetStampEX(const char* printerName, const StampRecordEx* record) {
  return Guard(0, [&] { return SetImpl(printerName, record, true); });
}

QVPAPI int qvPAPI_SelectStamp(const char* printerName, const char* stampName, int printing) {
  return Guard(0, [&] {
    std::string printer;
    static const char kAny = 0;
    if (Begin(printerName, &kAny, &printer) != Start::kOk) return 0;
    StampSession m(printer);
    if (!m.KeepsStamps()) return 0;
    std::string name = stampName ? stampName : "";
    if (name.empty() ? !m.ClearCurrent() : !m.MakeCurrent(name)) return 0;
    if (!m.Set(454, printing == 1 ? 1 : 0)) return 0;
    if (!m.LockAllows(name.empty() ? 0 : 1, IsNewer(printer))) return 0;
    return m.Save();
  });
}

QVPAPI int qvPAPI_DeleteStamp(const char* printerName, const char* stampName) {
  return Guard(0, [&] {
    std::string printer;
    static const char kAny = 0;
    if (Begin(printerName, &kAny, &printer) != Start::kOk) return 0;
    StampSession m(printer);
    if (!m.KeepsStamps()) return 0;
    std::string name = stampName ? stampName : "";
    std::string current;
    if (name.empty() || !m.GetText(298, 32, &current)) return 0;
    if (name == current && !m.ClearCurrent()) return 0;
    if (!m.Delete(name)) return 0;
    return m.Save();
  });
}
