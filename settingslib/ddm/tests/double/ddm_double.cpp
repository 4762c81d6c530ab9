// A stand-in for a printer driver's data-manager module. It keeps each printer's items, named entries and
// device mode in "<machine>/ddm/<escaped printer>.json":
//   {"values": {"545": 10},                       integer items
//    "strings": {"297": {"size": 32, "text": ""}}, text items with their field size (0: answers 1 to a size query)
//    "fonts": {"304": "<120 hex digits>"},         font items ("" declared without a font)
//    "lists": {"2": [{"name": "A", "values": {...}, "strings": {...}, "fonts": {...}}]},  entries by kind
//                                                  (ApplyData without a name adds an unnamed entry)
//    "devmode": "<hex DEVMODEW>",                  default: the printer's current device mode
//    "fontTable": "<hex>",
//    "unsupported": ["DdmDLL_GetSupportIDList", "list:3"],  answer -12
//    "faults": {"DdmDLL_GetValue": -3},           forced results
//    "sizeQuery": 1,                               the device-mode size query's answer (default -5), size given
//    "exactFontReads": false,                      a font read must hand the font's own size
//    "failInitialize": false}
// SaveData writes the session's state back; SaveDataForUser does the same. The build switches
// DDM_DOUBLE_NO_OPTIONAL and DDM_DOUBLE_NO_REPLACEDATA leave out the optional exports or a required one.
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/machine/machine.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/ddm/ddm_module.h"

// C linkage keeps the plain function names, and default visibility keeps them exported, so a
// loader can find each function by its name.
#define DDM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using nlohmann::json;

// Being present in a map is what declares an id and its kind. Setters change declared ids and do
// not add new ones, and a call of the wrong kind uses the other maps to choose its error code.
struct Items {
  std::map<int, LONG> values;
  struct Text {
    // The declared field size, which can be larger than the text. It is the answer to size queries
    // and the limit for new text.
    DWORD size = 0;
    std::string text;
  };
  std::map<int, Text> strings;
  std::map<int, std::vector<BYTE>> fonts;
};

// A named snapshot of items in one of the lists. The name may be empty, and names are not forced
// to be unique.
struct Entry {
  std::string name;
  Items items;
};

// The state behind one handle, loaded from the printer's file when the session opens. Changes stay
// in memory until a save, so two sessions on the same printer do not see each other's edits.
struct Session {
  std::string printer;
  Items items;
  std::map<int, std::vector<Entry>> lists;
  std::vector<BYTE> devmode;
  std::vector<BYTE> fontTable;
  // Holds function names and also keys such as "list:3", which switch off a single kind of list.
  std::set<std::string> unsupported;
  std::map<std::string, int> faults;
  int sizeQuery = kDdmBufferTooSmall;
  bool exactFontReads = false;
};

// The sender list: an entry's name is also its item 539.
constexpr int kDdmListSenders = 3;

// Guards the set of open sessions, not what is inside them. A session must therefore not be
// terminated while another call is still using it.
std::mutex g_mutex;
std::set<Session*> g_sessions;

// Writes the high half of each byte first, so 0x4F becomes "4f".
std::string Hex(const std::vector<BYTE>& b) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (BYTE c : b) {
    s.push_back(d[c >> 4]);
    s.push_back(d[c & 15]);
  }
  return s;
}

// Takes the digits in pairs, so an odd one at the end is dropped: "0a1" gives the single byte
// 0x0A. A pair that does not begin with a number makes `std::stoi` throw.
std::vector<BYTE> Unhex(const std::string& s) {
  std::vector<BYTE> b;
  for (size_t i = 0; i + 1 < s.size(); i += 2) b.push_back(static_cast<BYTE>(std::stoi(s.substr(i, 2), nullptr, 16)));
  return b;
}

// The printer name arrives as ANSI text and is turned into UTF-8 before escaping. The test helper
// that writes the file escapes its name directly, so both reach the same file when that name is
// UTF-8.
plat::fs::path StoreFile(const std::string& printer) {
  return plat::MachineFolder() / "ddm" / (plat::EscapeName(plat::Utf16ToUtf8(plat::AnsiToUtf16(printer))) + ".json");
}

// Reads one set of items, either the printer's own or a list entry's. A missing section stays
// empty, and the keys must be decimal ids because `std::stoi` throws on anything else. Text is
// UTF-8 in the file and ANSI in memory.
Items ReadItems(const json& j) {
  Items it;
  if (auto v = j.find("values"); v != j.end() && v->is_object())
    for (auto e = v->begin(); e != v->end(); ++e) it.values[std::stoi(e.key())] = e->get<LONG>();
  if (auto v = j.find("strings"); v != j.end() && v->is_object())
    for (auto e = v->begin(); e != v->end(); ++e)
      it.strings[std::stoi(e.key())] = {e->value("size", 0u), plat::Utf16ToAnsi(plat::Utf8ToUtf16(e->value("text", "")))};
  if (auto v = j.find("fonts"); v != j.end() && v->is_object())
    for (auto e = v->begin(); e != v->end(); ++e) it.fonts[std::stoi(e.key())] = Unhex(e->get<std::string>());
  return it;
}

// The reverse of `ReadItems`. All three sections are written even when they are empty, so a save
// replaces the old sections completely.
json WriteItems(const Items& it) {
  json j = {{"values", json::object()}, {"strings", json::object()}, {"fonts", json::object()}};
  for (const auto& [id, v] : it.values) j["values"][std::to_string(id)] = v;
  for (const auto& [id, t] : it.strings)
    j["strings"][std::to_string(id)] = {{"size", t.size}, {"text", plat::Utf16ToUtf8(plat::AnsiToUtf16(t.text))}};
  for (const auto& [id, f] : it.fonts) j["fonts"][std::to_string(id)] = Hex(f);
  return j;
}

// Asks for the size first and then for the data. If the printer cannot be opened or either call
// fails, the result is empty, which the session accepts as having no device mode.
std::vector<BYTE> PrinterDevmode(const std::string& printer) {
  std::u16string name = plat::AnsiToUtf16(printer);
  HANDLE h = nullptr;
  if (!OpenPrinterW(name.c_str(), &h, nullptr)) return {};
  std::vector<BYTE> dm;
  LONG size = DocumentPropertiesW(nullptr, h, name.c_str(), nullptr, nullptr, 0);
  if (size > 0) {
    dm.resize(static_cast<size_t>(size));
    if (DocumentPropertiesW(nullptr, h, name.c_str(), reinterpret_cast<DEVMODEW*>(dm.data()), nullptr,
                            DM_OUT_BUFFER) <= 0)
      dm.clear();
  }
  ClosePrinter(h);
  return dm;
}

// Builds a session that the caller owns and must register or delete. The wish to fail is handed
// back separately, so this function does not have to know how a failed start is reported.
Session* Load(const std::string& printer, bool& failInit) {
  json j = plat::ReadJsonFile(StoreFile(printer));
  auto* s = new Session;
  s->printer = printer;
  s->items = ReadItems(j);
  if (auto l = j.find("lists"); l != j.end() && l->is_object())
    for (auto k = l->begin(); k != l->end(); ++k)
      for (const json& e : *k) s->lists[std::stoi(k.key())].push_back({e.value("name", ""), ReadItems(e)});
  // A device mode in the file takes precedence over the printer's. `Save` writes this key each
  // time, so after the first save the printer is no longer asked.
  s->devmode = j.contains("devmode") ? Unhex(j["devmode"].get<std::string>()) : PrinterDevmode(printer);
  if (j.contains("fontTable")) s->fontTable = Unhex(j["fontTable"].get<std::string>());
  if (auto u = j.find("unsupported"); u != j.end() && u->is_array())
    for (const json& n : *u) s->unsupported.insert(n.get<std::string>());
  if (auto f = j.find("faults"); f != j.end() && f->is_object())
    for (auto e = f->begin(); e != f->end(); ++e) s->faults[e.key()] = e->get<int>();
  failInit = j.value("failInitialize", false);
  s->sizeQuery = j.value("sizeQuery", int{kDdmBufferTooSmall});
  s->exactFontReads = j.value("exactFontReads", false);
  return s;
}

// Starts from the file as it is now and replaces the keys the session owns. Settings it does not
// write, such as "faults", "unsupported" and "sizeQuery", survive the save.
bool Save(const Session& s) {
  json j = plat::ReadJsonFile(StoreFile(s.printer));
  if (!j.is_object()) j = json::object();
  json items = WriteItems(s.items);
  for (auto it = items.begin(); it != items.end(); ++it) j[it.key()] = *it;
  json lists = json::object();
  for (const auto& [kind, entries] : s.lists) {
    json arr = json::array();
    // Entries are written in list order, so names come back in the same order after a reload.
    for (const Entry& e : entries) {
      json je = WriteItems(e.items);
      je["name"] = e.name;
      arr.push_back(je);
    }
    lists[std::to_string(kind)] = arr;
  }
  j["lists"] = lists;
  j["devmode"] = Hex(s.devmode);
  j["fontTable"] = Hex(s.fontTable);
  // The folder has to exist before the file can be written into it.
  plat::EnsurePrivateFolder(StoreFile(s.printer).parent_path());
  return plat::WriteJsonFileAtomic(StoreFile(s.printer), j);
}

// The session, or null for an unknown handle. `fault` holds a forced result for the function.
Session* Use(DdmModuleSession h, const char* function, int* fault) {
  auto* s = static_cast<Session*>(h);
  std::lock_guard<std::mutex> lock(g_mutex);
  // The handle is looked up by address before it is dereferenced, so a closed or unknown handle is
  // turned away without reading its memory.
  if (!g_sessions.count(s)) return nullptr;
  *fault = 0;
  if (s->unsupported.count(function)) *fault = kDdmNotSupported;
  // Checked second, so a forced result wins over "unsupported": a function listed in both places
  // with a fault of -3 answers -3 and not -12.
  if (auto f = s->faults.find(function); f != s->faults.end()) *fault = f->second;
  return s;
}

// Opens an exported function: it declares `fault` and `s` in the caller's scope and may return
// from the caller. It needs a parameter named `session` and has to come before anything that uses
// `s`. A fault of 0 means the function carries on.
#define DDM_SESSION(fn)                   \
  int fault = 0;                          \
  Session* s = Use(session, fn, &fault);  \
  if (!s) return kDdmBadId;               \
  if (fault) return fault;

// Returns the first entry with that name, and null for a null name. Its callers are all optional
// exports, so a build without those leaves it unused, hence the attribute.
[[maybe_unused]] Entry* FindEntry(Session* s, int kind, const char* name) {
  if (!name) return nullptr;
  // Indexing the map creates an empty list for a kind not seen before, which a later save then
  // writes out.
  for (Entry& e : s->lists[kind])
    if (e.name == name) return &e;
  return nullptr;
}

// The full length is the public part plus the driver's own bytes: a `dmSize` of 220 with 100 extra
// bytes gives 320. Data too short to hold the header counts with its actual length, since its size
// fields cannot be read.
DWORD DevmodeTotal(const std::vector<BYTE>& dm) {
  if (dm.size() < sizeof(DEVMODEW)) return static_cast<DWORD>(dm.size());
  const auto* w = reinterpret_cast<const DEVMODEW*>(dm.data());
  return static_cast<DWORD>(w->dmSize) + w->dmDriverExtra;
}

// Shared by both extract exports. A null buffer asks for the size, and the size is set on every
// path that gets past the null check.
int Extract(Session* s, DWORD* size, void* buffer) {
  if (!size) return kDdmBadDevmode;
  DWORD total = DevmodeTotal(s->devmode);
  if (!buffer) {
    *size = total;
    // The size is filled in even though the default answer is an error code, so a caller has to
    // look at the size as well as the result.
    return s->sizeQuery;
  }
  // Nothing is copied into a buffer that is too small; the needed size is reported so the caller
  // can try again.
  if (*size < total) {
    *size = total;
    return kDdmBufferTooSmall;
  }
  std::memcpy(buffer, s->devmode.data(), total);
  *size = total;
  return kDdmOk;
}

// Shared by both replace exports. The session's device mode changes only after all checks have
// passed, so a refused call leaves the earlier one in place.
int Replace(Session* s, DWORD size, const void* devmode) {
  // No data with size 0 counts as success and changes nothing; no data with a size is an error.
  if (!devmode) return size == 0 ? kDdmOk : kDdmBadDevmode;
  // `dmSize` and `dmDriverExtra` lie before `dmFields`, so this much must be present before the
  // next check may read them.
  if (size < offsetof(DEVMODEW, dmFields)) return kDdmBadDevmodeSize;
  const auto* w = static_cast<const DEVMODEW*>(devmode);
  if (static_cast<DWORD>(w->dmSize) + w->dmDriverExtra != size) return kDdmBadDevmodeSize;
  // The driver's private part must be as long as the current one. The comparison is skipped while
  // the session has no complete device mode to compare with.
  if (s->devmode.size() >= sizeof(DEVMODEW) &&
      w->dmDriverExtra != reinterpret_cast<const DEVMODEW*>(s->devmode.data())->dmDriverExtra)
    return kDdmBadDevmode;
  const BYTE* b = static_cast<const BYTE*>(devmode);
  s->devmode.assign(b, b + size);
  return kDdmOk;
}

}  // namespace

// Gives out a handle that stays valid until termination. The second argument is ignored, and null
// is the one sign of failure.
DDM_EXPORT DdmModuleSession DdmDLL_InitializeEx(const char* printerName, int) {
  if (!printerName) return nullptr;
  bool failInit = false;
  Session* s = Load(printerName, failInit);
  // The session was not registered yet, so it is deleted here; nobody else could free it.
  if (failInit) {
    delete s;
    return nullptr;
  }
  // Locks after loading, so file and spooler work does not hold up calls on other sessions.
  std::lock_guard<std::mutex> lock(g_mutex);
  g_sessions.insert(s);
  return s;
}

DDM_EXPORT DdmModuleSession DdmDLL_Initialize(const char* printerName) { return DdmDLL_InitializeEx(printerName, 0); }

// Does not go through `Use`, so no result can be forced for it. Changes that were not saved are
// lost.
DDM_EXPORT int DdmDLL_Termination(DdmModuleSession session) {
  auto* s = static_cast<Session*>(session);
  std::lock_guard<std::mutex> lock(g_mutex);
  // Removing the handle from the set decides who deletes it: a second call with the same handle
  // finds nothing and gets an error instead of freeing it again.
  if (!g_sessions.erase(s)) return kDdmBadId;
  delete s;
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_SaveData(DdmModuleSession session) {
  DDM_SESSION("DdmDLL_SaveData");
  return Save(*s) ? kDdmOk : -1;
}

// The answer for a wrong id tells the caller what the id is: text, font or not supported at all.
// That lets a caller find out an item's kind by trying.
DDM_EXPORT int DdmDLL_GetValue(DdmModuleSession session, int id, LONG* value) {
  DDM_SESSION("DdmDLL_GetValue");
  if (auto v = s->items.values.find(id); v != s->items.values.end()) {
    // Checked after the lookup, so a null pointer still gets the kind of a text or font id.
    if (!value) return kDdmBadId;
    *value = v->second;
    return kDdmOk;
  }
  if (s->items.strings.count(id)) return kDdmTextId;
  if (s->items.fonts.count(id)) return kDdmFontId;
  return kDdmUnsupportedId;
}

// Stores any value for a declared integer id without a range check, and answers other ids with the
// same codes as the read.
DDM_EXPORT int DdmDLL_SetValue(DdmModuleSession session, int id, LONG value) {
  DDM_SESSION("DdmDLL_SetValue");
  if (auto v = s->items.values.find(id); v != s->items.values.end()) {
    v->second = value;
    return kDdmOk;
  }
  if (s->items.strings.count(id)) return kDdmTextId;
  if (s->items.fonts.count(id)) return kDdmFontId;
  return kDdmUnsupportedId;
}

// Works as a size query when the buffer is null. The size reported there is the declared field
// size and not the length of the current text.
DDM_EXPORT int DdmDLL_GetStringData(DdmModuleSession session, int id, char* buffer, DWORD* size) {
  DDM_SESSION("DdmDLL_GetStringData");
  auto t = s->items.strings.find(id);
  if (t == s->items.strings.end()) {
    if (s->items.values.count(id)) return kDdmIntId;
    if (s->items.fonts.count(id)) return kDdmFontId;
    return kDdmUnsupportedId;
  }
  if (!size) return kDdmBadId;
  if (!buffer) {
    if (t->second.size == 0) {
      *size = 0;
      return kDdmOk;
    }
    *size = t->second.size;
    return kDdmBufferTooSmall;
  }
  // The buffer must hold the text and its terminator. With "abc" in a 32-byte field, three bytes
  // are too few and the size comes back as 32.
  if (*size < t->second.text.size() + 1) {
    *size = t->second.size;
    return kDdmBufferTooSmall;
  }
  // The terminator is copied but not counted in the size returned, so "abc" reports 3.
  std::memcpy(buffer, t->second.text.c_str(), t->second.text.size() + 1);
  *size = static_cast<DWORD>(t->second.text.size());
  return kDdmOk;
}

// Reads no further than `size` bytes, so the text needs no terminator. Null text empties the item.
DDM_EXPORT int DdmDLL_SetStringData(DdmModuleSession session, int id, const char* text, DWORD size) {
  DDM_SESSION("DdmDLL_SetStringData");
  auto t = s->items.strings.find(id);
  if (t == s->items.strings.end()) {
    if (s->items.values.count(id)) return kDdmIntId;
    if (s->items.fonts.count(id)) return kDdmFontId;
    return kDdmUnsupportedId;
  }
  std::string value = text ? std::string(text, strnlen(text, size)) : std::string();
  // The terminator is not counted here: 32 characters are accepted for a field of 32, and 33 are
  // refused without changing the old text.
  if (value.size() > t->second.size) return kDdmTooLarge;
  t->second.text = value;
  return kDdmOk;
}

// Follows the same query-then-read pattern as the text items, but a font id without a font answers
// the query with success and size 0.
DDM_EXPORT int DdmDLL_GetLogFontData(DdmModuleSession session, int id, void* buffer, DWORD* size) {
  DDM_SESSION("DdmDLL_GetLogFontData");
  auto f = s->items.fonts.find(id);
  // An id of another kind gets one general code here, unlike the integer and text calls, which
  // name the kind.
  if (f == s->items.fonts.end()) return s->items.values.count(id) || s->items.strings.count(id) ? kDdmBadId
                                                                                              : kDdmUnsupportedId;
  if (!size) return kDdmBadId;
  DWORD n = static_cast<DWORD>(f->second.size());
  if (!buffer) {
    *size = n;
    return n ? kDdmBufferTooSmall : kDdmOk;
  }
  // In exact mode a larger buffer is refused too: for a 60-byte font, a size of 92 fails and comes
  // back as 60.
  if (*size < n || (s->exactFontReads && *size != n)) {
    *size = n;
    return kDdmBufferTooSmall;
  }
  if (n) std::memcpy(buffer, f->second.data(), n);
  *size = n;
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_SetLogFontData(DdmModuleSession session, int id, const void* font, DWORD size) {
  DDM_SESSION("DdmDLL_SetLogFontData");
  auto f = s->items.fonts.find(id);
  if (f == s->items.fonts.end()) return s->items.values.count(id) || s->items.strings.count(id) ? kDdmBadId
                                                                                              : kDdmUnsupportedId;
  // Accepts 1 to 60 bytes. A size of 0 or a null pointer gets the same code as a font that is too
  // large, so this call cannot empty a font.
  if (size == 0 || size > 60 || !font) return kDdmTooLarge;
  const BYTE* b = static_cast<const BYTE*>(font);
  f->second.assign(b, b + size);
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_ExtractDevmode(DdmModuleSession session, DWORD* size, void* buffer) {
  DDM_SESSION("DdmDLL_ExtractDevmode");
  return Extract(s, size, buffer);
}

DDM_EXPORT int DdmDLL_ReplaceDevmode(DdmModuleSession session, DWORD size, const void* devmode) {
  DDM_SESSION("DdmDLL_ReplaceDevmode");
  return Replace(s, size, devmode);
}

// Reports that there is no further data: the size becomes 0 and the buffer is left alone.
DDM_EXPORT int DdmDLL_ExtractData(DdmModuleSession session, DWORD* size, void*) {
  DDM_SESSION("DdmDLL_ExtractData");
  if (size) *size = 0;
  return kDdmOk;
}

#ifndef DDM_DOUBLE_NO_REPLACEDATA
// Accepts anything and keeps nothing, which matches the empty answer of `DdmDLL_ExtractData`.
DDM_EXPORT int DdmDLL_ReplaceData(DdmModuleSession session, DWORD, const void*) {
  DDM_SESSION("DdmDLL_ReplaceData");
  return kDdmOk;
}
#endif

#ifndef DDM_DOUBLE_NO_OPTIONAL
DDM_EXPORT int DdmDLL_SaveDataForUser(DdmModuleSession session) {
  DDM_SESSION("DdmDLL_SaveDataForUser");
  return Save(*s) ? kDdmOk : -1;
}

// The fifth argument is not read, so the four-argument call shape is served as well.
DDM_EXPORT int DdmDLL_ExtractDevmodeEx(DdmModuleSession session, DWORD* size, void* buffer, DWORD, DWORD) {
  // Uses its own name for the lookup, so a test can make this form fail while the plain one goes
  // on working.
  DDM_SESSION("DdmDLL_ExtractDevmodeEx");
  return Extract(s, size, buffer);
}

DDM_EXPORT int DdmDLL_ReplaceDevmodeEx(DdmModuleSession session, DWORD size, const void* devmode, DWORD, DWORD) {
  DDM_SESSION("DdmDLL_ReplaceDevmodeEx");
  return Replace(s, size, devmode);
}

// Succeeds for a kind that has no entries as well.
DDM_EXPORT int DdmDLL_DeleteAllData(DdmModuleSession session, int kind) {
  DDM_SESSION("DdmDLL_DeleteAllData");
  s->lists[kind].clear();
  return kDdmOk;
}

// Answers a size query with success, whereas text and font queries normally answer that the buffer
// is too small.
DDM_EXPORT int DdmDLL_GetFontTable(DdmModuleSession session, DWORD* size, void* buffer) {
  DDM_SESSION("DdmDLL_GetFontTable");
  if (!size) return kDdmBadId;
  DWORD n = static_cast<DWORD>(s->fontTable.size());
  if (!buffer) {
    *size = n;
    return kDdmOk;
  }
  if (*size < n) {
    *size = n;
    return kDdmBufferTooSmall;
  }
  if (n) std::memcpy(buffer, s->fontTable.data(), n);
  *size = n;
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_SetFontTable(DdmModuleSession session, DWORD size, const void* table) {
  DDM_SESSION("DdmDLL_SetFontTable");
  const BYTE* b = static_cast<const BYTE*>(table);
  // A null table clears the stored one whatever size is given, because no byte is then taken from
  // the pointer.
  s->fontTable.assign(b, b + (b ? size : 0));
  return kDdmOk;
}

// Reports the count in ids and the size in bytes, two for each id: three ids give 3 and 6. Both
// values must be large enough before anything is written.
DDM_EXPORT int DdmDLL_GetSupportIDList(DdmModuleSession session, int, DWORD* size, DWORD* count, WORD* buffer) {
  DDM_SESSION("DdmDLL_GetSupportIDList");
  if (!size || !count) return kDdmBadId;
  // The set merges the three kinds, puts the ids in ascending order and drops an id declared under
  // more than one kind.
  std::set<int> ids;
  for (const auto& [id, v] : s->items.values) ids.insert(id);
  for (const auto& [id, v] : s->items.strings) ids.insert(id);
  for (const auto& [id, v] : s->items.fonts) ids.insert(id);
  DWORD n = static_cast<DWORD>(ids.size());
  if (!buffer) {
    *count = n;
    *size = n * 2;
    return kDdmOk;
  }
  if (*count < n || *size < n * 2) {
    *count = n;
    *size = n * 2;
    return kDdmBufferTooSmall;
  }
  for (int id : ids) *buffer++ = static_cast<WORD>(id);
  *count = n;
  *size = n * 2;
  return kDdmOk;
}

// Packs the names one after another, each with its terminator, and closes with one more zero. "A"
// and "BC" take 2 + 3 + 1 = 6 bytes, and an empty list takes one.
DDM_EXPORT int DdmDLL_GetSupportNameList(DdmModuleSession session, int kind, DWORD* size, char* buffer) {
  DDM_SESSION("DdmDLL_GetSupportNameList");
  // Refuses a single kind of list, while the function goes on answering for the others.
  if (s->unsupported.count("list:" + std::to_string(kind))) return kDdmNotSupported;
  if (!size) return kDdmBadId;
  std::string packed;
  for (const Entry& e : s->lists[kind]) {
    packed += e.name;
    packed.push_back(0);
  }
  packed.push_back(0);
  DWORD n = static_cast<DWORD>(packed.size());
  if (!buffer) {
    *size = n;
    return kDdmOk;
  }
  if (*size < n) {
    *size = n;
    return kDdmBufferTooSmall;
  }
  std::memcpy(buffer, packed.data(), n);
  *size = n;
  return kDdmOk;
}

// Returns 0 when the name is null or not in the list. Otherwise the entry is laid over the
// session's items: its ids replace or add items, and ids it does not hold keep their current
// values.
DDM_EXPORT int DdmDLL_AccessibleData(DdmModuleSession session, int kind, const char* name, int) {
  DDM_SESSION("DdmDLL_AccessibleData");
  Entry* e = FindEntry(s, kind, name);
  if (!e) return 0;
  // The entry's items become the current ones.
  for (const auto& [id, v] : e->items.values) s->items.values[id] = v;
  for (const auto& [id, t] : e->items.strings) s->items.strings[id] = t;
  for (const auto& [id, f] : e->items.fonts) s->items.fonts[id] = f;
  // A stamp made accessible is the current one.
  if (kind == kDdmListStamps)
    for (int id : {297, 298})
      if (auto t = s->items.strings.find(id); t != s->items.strings.end()) t->second.text = name;
  // Runs after the entry's items were copied, so the name wins over any text the entry itself held
  // for this id.
  if (kind == kDdmListSenders)
    if (auto t = s->items.strings.find(539); t != s->items.strings.end()) t->second.text = name;
  return kDdmOk;
}

// Stores the session's current items under a name, replacing what the entry held before. An
// unknown name adds an entry, and each call without a name adds another one.
DDM_EXPORT int DdmDLL_ApplyData(DdmModuleSession session, int kind, const char* name, int) {
  DDM_SESSION("DdmDLL_ApplyData");
  // Without a name the current items are added as a new unnamed entry (the address list).
  Entry* e = FindEntry(s, kind, name);
  if (!e) {
    s->lists[kind].push_back({name ? name : "", {}});
    // Taken after the insertion, since growing the vector may move its entries.
    e = &s->lists[kind].back();
  }
  e->items = s->items;
  // A stamp keeps its own items, not the printer's: the printer name, the current stamp, the locks and the
  // printing switch.
  if (kind == kDdmListStamps) {
    // Removed from the entry's copy after the assignment, so the session keeps these items and
    // later activating the stamp does not overwrite them.
    for (int id : {321, 454, 8198}) e->items.values.erase(id);
    for (int id : {1, 298}) e->items.strings.erase(id);
  }
  return kDdmOk;
}

// Removes the first entry with this name and leaves later ones of the same name in place. A null
// or unknown name gives 0.
DDM_EXPORT int DdmDLL_DeleteData(DdmModuleSession session, int kind, const char* name, int) {
  DDM_SESSION("DdmDLL_DeleteData");
  auto& list = s->lists[kind];
  for (auto it = list.begin(); it != list.end(); ++it)
    if (name && it->name == name) {
      // Returns straight after this, because erasing invalidates the iterator that the loop would
      // go on using.
      list.erase(it);
      return kDdmOk;
    }
  return 0;
}

// Reports an empty block by setting the size to 0, and does not touch the buffer.
DDM_EXPORT int DdmDLL_GetTMBData(DdmModuleSession session, DWORD* size, void*) {
  DDM_SESSION("DdmDLL_GetTMBData");
  if (size) *size = 0;
  return kDdmOk;
}

// Accepts the data and drops it, so a later `DdmDLL_GetTMBData` still reports size 0.
DDM_EXPORT int DdmDLL_SetTMBData(DdmModuleSession session, DWORD, const void*) {
  DDM_SESSION("DdmDLL_SetTMBData");
  return kDdmOk;
}

// Opens an ordinary session, which is used and closed like any other; neither number has an
// effect.
DDM_EXPORT DdmModuleSession DdmDLL_InitializeExSpecialOne(const char* printerName, int mode, int) {
  return DdmDLL_InitializeEx(printerName, mode);
}
#endif
