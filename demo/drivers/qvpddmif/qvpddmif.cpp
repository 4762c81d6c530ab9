// The data-manager module of the Morbeth 7000 PS driver (QVPDDMIF.DLL among the driver's files). It keeps the
// driver's settings items (items.h) for one printer per session:
// - the printer's settings live in the printer data value "QvpDdm\Settings" (SaveData), a user's own copy in
//   HKCU "Software\Morbeth\QVPDDMIF\<printer>" (SaveDataForUser); a session starts from the user's copy when
//   there is one, else from the printer's, over the defaults;
// - the password entries are write-only and never leave the session's memory;
// - the device mode carries the public settings: ExtractDevmode fills its public fields from the items,
//   ReplaceDevmode takes the fields that dmFields names back into them.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "demo/drivers/qvpddmif/items.h"
#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/lorvan_drivers.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/ddm/ddm_module.h"

// Serves printer settings through C functions: a caller opens a session by printer name, reads and
// writes items by number, saves them if they are to last, and ends the session. The catalogue of
// item ids decides which kind of call an id answers to. Changes stay in the session's Values until
// one of the two save calls packs them into a store, and a device mode is built afresh from them
// at each extraction. The set of live sessions is shared under g_mutex, which does not guard a
// session's contents, so calls on one session must not overlap.
#define DDM_EXPORT extern "C" __attribute__((visibility("default")))

namespace qvpddmif {
namespace {

// The drivers this module serves: the second-language printer and the Tembrol printer and fax driver.
const std::vector<std::string>& Drivers() {
  static const std::vector<std::string> names = {catalogue::LorvanDriverName(), catalogue::TembrolDriverName(),
                                                 catalogue::TembrolFaxDriverName()};
  return names;
}

constexpr char16_t kDataKey[] = u"QvpDdm";
constexpr char16_t kDataValue[] = u"Settings";
constexpr char kUserKey[] = "Software\\Morbeth\\QVPDDMIF\\";
constexpr char kUserValue[] = "Settings";
constexpr int kStoreFailed = -1;
constexpr size_t kFontSize = 60;
// Open refuses a printer whose device mode has another private size, and Replace refuses such a
// device mode from a caller, so this must equal the dmDriverExtra that the driver reports.
constexpr WORD kPrivateSize = 600;

// These numbers are written into the stored records. Renumbering them would make Unpack skip the
// items of stores that already exist, since it drops a record whose kind differs from the
// catalogue's.
enum class Kind : BYTE { Int = 1, Text = 2, Font = 3, Password = 4, PaperEntry = 5 };

// Per-paper margin entries (name list kind 4): named by paper number; item 544 selects one and items 545 to 548
// then read and write its four values.
constexpr int kSelectItem = 544;
// The four margin items must stay consecutive: an id minus this one is the index into
// MarginValues, so item 547 is index 2.
constexpr int kFirstMarginItem = 545;
// SetValue and ApplyData answer kDdmTooLarge when a new entry would pass this limit, while Unpack
// leaves out the surplus entries and still succeeds.
constexpr size_t kPaperEntriesMax = 256;
using MarginValues = std::array<LONG, 4>;

struct Field {
  Kind kind;
  WORD size;  // texts: the most bytes the text may hold
};

// Builds the table of known ids on first use and keeps it for the life of the module, so the
// pointers Find gives out stay valid. An id that stood in two lists would take the kind of the
// later loop.
const std::map<WORD, Field>& Catalogue() {
  static const std::map<WORD, Field> fields = [] {
    std::map<WORD, Field> f;
    // The counter is wider than WORD because a range ending at 0xFFFF would otherwise wrap to 0
    // and never end.
    for (const IdRange& r : kIntItems)
      for (unsigned id = r.first; id <= r.last; ++id) f[static_cast<WORD>(id)] = {Kind::Int, 4};
    for (const TextField& t : kTextItems) f[t.id] = {Kind::Text, t.size};
    for (WORD id : kFontItems) f[id] = {Kind::Font, static_cast<WORD>(kFontSize)};
    for (const PasswordEntry& p : kPasswordItems) f[p.id] = {Kind::Password, kPasswordSize};
    return f;
  }();
  return fields;
}

// Takes an int as the exported calls do, and checks the range before narrowing; without that,
// 0x10008 would be taken for item 8.
const Field* Find(int id) {
  if (id < 0 || id > 0xFFFF) return nullptr;
  auto it = Catalogue().find(static_cast<WORD>(id));
  return it == Catalogue().end() ? nullptr : &it->second;
}

// The answer for an id of another kind than the call serves.
int WrongKind(int id) {
  // Callers come here after their own kind check has failed, so the answer names the kind of call
  // that would serve the id. Password entries fall under the default and answer as texts.
  const Field* f = Find(id);
  if (!f) return kDdmUnsupportedId;
  switch (f->kind) {
    case Kind::Int:
      return kDdmIntId;
    case Kind::Font:
      return kDdmFontId;
    default:
      return kDdmTextId;
  }
}

// What a session can store. Passwords are kept outside this struct, in Session, and that is why
// Pack cannot write them to a store or into extracted data.
struct Values {
  std::map<WORD, LONG> ints;
  std::map<WORD, std::string> texts;
  std::map<WORD, std::vector<BYTE>> fonts;
  std::map<LONG, MarginValues> papers;
};

// Fills the 60 bytes of a LOGFONTA by offset: height at 0, weight at 16, character set at 23, face
// name at 28. The rest stays zero.
std::vector<BYTE> DefaultFont() {
  std::vector<BYTE> f(kFontSize, 0);
  LONG height = -48;
  std::memcpy(f.data(), &height, 4);
  LONG weight = 400;
  std::memcpy(f.data() + 16, &weight, 4);
  f[23] = 128;  // SHIFTJIS_CHARSET
  // The face field has 32 bytes. Cutting the name to 31 leaves the last one zero, so the name
  // stays terminated.
  std::string face = plat::Utf16ToAnsi(u"ＭＳ Ｐゴシック").substr(0, 31);
  std::memcpy(f.data() + 28, face.data(), face.size());
  return f;
}

// Gives every integer, text and font item of the catalogue a value. Sessions start as a copy of
// this, which is what lets the rest of the code look items up with at(). It is also the base that
// the saves compare with: a store leaves out a value equal to its default, so changing a default
// here also changes what existing stores mean for that item.
const Values& Defaults() {
  static const Values v = [] {
    Values d;
    for (const auto& [id, field] : Catalogue()) {
      if (field.kind == Kind::Int) d.ints[id] = 0;
      if (field.kind == Kind::Text) d.texts[id] = "";
      if (field.kind == Kind::Font) d.fonts[id] = DefaultFont();
    }
    // Runs after the loop above so that the listed defaults replace the zero and empty values.
    for (const IntDefault& i : kIntDefaults) d.ints[i.id] = i.value;
    for (const TextDefault& t : kTextDefaults) d.texts[t.id] = t.value;
    return d;
  }();
  return v;
}

// The stored form of item values: "QVDM", version 1, the record count, then per record the id (16 bits), the kind
// (8 bits), a zero byte, the length (32 bits) and the bytes. Little-endian.
void Put(std::vector<BYTE>& out, const void* p, size_t n) {
  // Copies the bytes as they lie in memory, so the little-endian layout of the store rests on a
  // little-endian machine.
  const BYTE* b = static_cast<const BYTE*>(p);
  out.insert(out.end(), b, b + n);
}

void PutRecord(std::vector<BYTE>& out, WORD id, Kind kind, const void* bytes, DWORD length) {
  // The header takes 2 + 2 + 4 = 8 bytes, so an integer record is 12 bytes long and a paper entry
  // 28. Unpack reads the same offsets.
  Put(out, &id, 2);
  BYTE k[2] = {static_cast<BYTE>(kind), 0};
  Put(out, k, 2);
  Put(out, &length, 4);
  Put(out, bytes, length);
}

// Only the values that differ from `base`; every value when `base` is null.
std::vector<BYTE> Pack(const Values& v, const Values* base) {
  // The last four bytes hold the record count, which is known only at the end and is then written
  // at offset 8. A store with one changed integer is 12 + 12 = 24 bytes.
  std::vector<BYTE> out = {'Q', 'V', 'D', 'M', 1, 0, 0, 0, 0, 0, 0, 0};
  DWORD count = 0;
  // at() throws for an id that the base lacks, so code that adds a value to a session must use an
  // id of the catalogue with the matching kind. TakeDevmode writes its ids without asking Find and
  // depends on this.
  for (const auto& [id, value] : v.ints)
    if (!base || base->ints.at(id) != value) {
      PutRecord(out, id, Kind::Int, &value, 4);
      ++count;
    }
  for (const auto& [id, value] : v.texts)
    if (!base || base->texts.at(id) != value) {
      PutRecord(out, id, Kind::Text, value.data(), static_cast<DWORD>(value.size()));
      ++count;
    }
  for (const auto& [id, value] : v.fonts)
    if (!base || base->fonts.at(id) != value) {
      PutRecord(out, id, Kind::Font, value.data(), static_cast<DWORD>(value.size()));
      ++count;
    }
  // Paper entries have no defaults to compare with, so they are written whether or not a base is
  // given. They carry id 0, as the paper number is in the record itself.
  for (const auto& [paper, margins] : v.papers) {
    BYTE record[20];
    std::memcpy(record, &paper, 4);
    std::memcpy(record + 4, margins.data(), 16);
    PutRecord(out, 0, Kind::PaperEntry, record, sizeof record);
    ++count;
  }
  std::memcpy(out.data() + 8, &count, 4);
  return out;
}

// Applies stored values over `v`; a store holds all its paper entries, so they replace those of `v`. False,
// leaving `v` unchanged, for bytes that are not a whole valid store.
bool Unpack(const BYTE* data, size_t size, Values& v) {
  if (!data || size < 12 || std::memcmp(data, "QVDM\1\0\0\0", 8) != 0) return false;
  DWORD count = 0;
  std::memcpy(&count, data + 8, 4);
  // Records are applied to a copy, and `v` is replaced only after the last one has been read. A
  // store that breaks off halfway therefore changes nothing.
  Values next = v;
  next.papers.clear();
  size_t at = 12;
  for (DWORD i = 0; i < count; ++i) {
    // `at` never passes `size`, so the subtraction cannot wrap. Comparing the length with what is
    // left, and not adding it to `at`, also keeps a huge length from overflowing.
    if (size - at < 8) return false;
    WORD id = 0;
    DWORD length = 0;
    std::memcpy(&id, data + at, 2);
    Kind kind = static_cast<Kind>(data[at + 2]);
    std::memcpy(&length, data + at + 4, 4);
    at += 8;
    if (length > size - at) return false;
    const BYTE* bytes = data + at;
    at += length;
    // An entry past the limit falls through to the catalogue check, where it is skipped because no
    // catalogue item has this kind.
    if (kind == Kind::PaperEntry && length == 20 && next.papers.size() < kPaperEntriesMax) {
      LONG paper = 0;
      std::memcpy(&paper, bytes, 4);
      std::memcpy(next.papers[paper].data(), bytes + 4, 16);
      continue;
    }
    const Field* f = Find(id);
    if (!f || f->kind != kind) continue;  // an item this driver no longer has
    // A record whose length does not suit its kind is passed over and the item keeps its earlier
    // value; the store as a whole still counts as valid.
    if (kind == Kind::Int && length == 4) std::memcpy(&next.ints[id], bytes, 4);
    if (kind == Kind::Text && length <= f->size)
      next.texts[id].assign(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), length));
    if (kind == Kind::Font && length == kFontSize) next.fonts[id].assign(bytes, bytes + length);
  }
  v = std::move(next);
  return true;
}

// A backslash separates registry keys, so it is replaced to keep the printer's name within one
// key: "\\srv\lp" becomes ",,srv,lp". Reading, saving and deleting the user's copy all go through
// here and so agree on the key.
std::string UserKey(const std::string& printer) {
  std::string name = printer;
  std::replace(name.begin(), name.end(), '\\', ',');
  return kUserKey + name;
}

// One caller's working copy. The device mode holds the public fields as the driver gave them at
// opening; SyncedDevmode overlays the items on a copy of it, and of a replaced device mode just
// the private part is written back here.
struct Session {
  std::string printer;  // ANSI, as the caller gave it
  std::u16string printerW;
  Values values;
  std::map<WORD, std::string> passwords;
  std::vector<BYTE> devmode;  // DEVMODEW and the private part
};

std::mutex g_mutex;
std::set<Session*> g_sessions;

// Owns a printer handle for one scope and closes it on every way out. After a failed open get() is
// null, which callers must check. Copying is barred, since two owners would close the same handle
// twice.
class Printer {
 public:
  explicit Printer(const std::u16string& name, DWORD access = PRINTER_ACCESS_USE) {
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, access};
    if (!OpenPrinterW(name.c_str(), &h_, &defaults)) h_ = nullptr;
  }
  ~Printer() {
    if (h_) ClosePrinter(h_);
  }
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  HANDLE get() const { return h_; }

 private:
  HANDLE h_ = nullptr;
};

bool ServesDriver(HANDLE h) {
  DWORD need = 0;
  // The first call has no buffer and is expected to fail; it is made for the size it leaves in
  // `need`.
  GetPrinterDriverW(h, nullptr, 2, nullptr, 0, &need);
  if (need < sizeof(DRIVER_INFO_2W)) return false;
  std::vector<BYTE> buf(need);
  if (!GetPrinterDriverW(h, nullptr, 2, buf.data(), need, &need)) return false;
  // The strings of DRIVER_INFO_2W lie in the same buffer, so the name has to be read while `buf`
  // is alive. The comparison with the served names is exact, case included.
  const auto* info = reinterpret_cast<const DRIVER_INFO_2W*>(buf.data());
  if (!info->pName) return false;
  std::string name = plat::Utf16ToUtf8(info->pName);
  return std::any_of(Drivers().begin(), Drivers().end(), [&](const std::string& d) { return name == d; });
}

std::vector<BYTE> CurrentDevmode(HANDLE h, const std::u16string& name) {
  // With mode 0 DocumentPropertiesW returns the size of the whole device mode, private part
  // included, and a negative number on failure. The second call fills it in.
  LONG size = DocumentPropertiesW(nullptr, h, name.c_str(), nullptr, nullptr, 0);
  if (size < static_cast<LONG>(sizeof(DEVMODEW))) return {};
  std::vector<BYTE> dm(static_cast<size_t>(size));
  if (DocumentPropertiesW(nullptr, h, name.c_str(), reinterpret_cast<DEVMODEW*>(dm.data()), nullptr, DM_OUT_BUFFER) <= 0)
    return {};
  return dm;
}

std::vector<BYTE> ReadPrinterStore(HANDLE h) {
  DWORD type = 0, need = 0;
  // The result is not looked at: for a printer without stored settings `need` stays 0, and that
  // gives the empty answer Unpack refuses.
  GetPrinterDataExW(h, kDataKey, kDataValue, &type, nullptr, 0, &need);
  if (!need) return {};
  std::vector<BYTE> b(need);
  if (GetPrinterDataExW(h, kDataKey, kDataValue, &type, b.data(), need, &need) != ERROR_SUCCESS || type != REG_BINARY)
    return {};
  b.resize(need);
  return b;
}

std::vector<BYTE> ReadUserStore(const std::string& printer) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, UserKey(printer).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
  DWORD type = 0, need = 0;
  std::vector<BYTE> b;
  if (RegQueryValueExA(key, kUserValue, nullptr, &type, nullptr, &need) == ERROR_SUCCESS && need && type == REG_BINARY) {
    b.resize(need);
    if (RegQueryValueExA(key, kUserValue, nullptr, &type, b.data(), &need) != ERROR_SUCCESS) b.clear();
    // The second query writes the number of bytes it really read into `need`, so a value that
    // became shorter between the two calls is cut to its true length.
    b.resize(std::min<size_t>(b.size(), need));
  }
  RegCloseKey(key);
  return b;
}

Session* Open(const char* printerName) {
  if (!printerName || !*printerName) return nullptr;
  auto s = std::make_unique<Session>();
  s->printer = printerName;
  s->printerW = plat::AnsiToUtf16(printerName);
  // The handle is open just during this function. The session keeps the name, and SaveData opens
  // the printer again with the rights it needs.
  Printer p(s->printerW);
  if (!p.get() || !ServesDriver(p.get())) return nullptr;
  s->devmode = CurrentDevmode(p.get(), s->printerW);
  auto* dm = reinterpret_cast<DEVMODEW*>(s->devmode.data());
  // The size is tested first because `dm` points at nothing when CurrentDevmode came back empty.
  if (s->devmode.size() < sizeof(DEVMODEW) || dm->dmSize != sizeof(DEVMODEW) || dm->dmDriverExtra != kPrivateSize)
    return nullptr;
  // Each copy is a whole picture: the user's own when there is one, else the printer's.
  s->values = Defaults();
  std::vector<BYTE> stored = ReadUserStore(s->printer);
  // Unpack leaves the defaults untouched when it refuses the user's copy, so a missing or damaged
  // one leads to the printer's store, and if that fails too the session runs on defaults.
  if (!Unpack(stored.data(), stored.size(), s->values)) {
    stored = ReadPrinterStore(p.get());
    Unpack(stored.data(), stored.size(), s->values);
  }
  return s.release();
}

// Looks the pointer up without following it, so a null handle, or one whose session has ended and
// is no longer in the set, is turned away. The lock is released on return.
Session* Use(DdmModuleSession h) {
  auto* s = static_cast<Session*>(h);
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_sessions.count(s) ? s : nullptr;
}

// Needs a parameter named `session` and an int result in the function that uses it, and leaves `s`
// behind for the rest of the body.
#define SESSION_OR_FAIL                \
  Session* s = Use(session);           \
  if (!s) return kDdmBadId;

LONG Int(const Session& s, WORD id) { return s.values.ints.at(id); }

bool IsMarginItem(int id) { return id >= kFirstMarginItem && id < kFirstMarginItem + 4; }

// The entry that item 544 selects, for a margin item; null otherwise.
const MarginValues* SelectedMargins(const Session& s, int id) {
  static const MarginValues kNone = {0, 0, 0, 0};
  if (!IsMarginItem(id)) return nullptr;
  LONG paper = s.values.ints.at(kSelectItem);
  if (paper == 0) return nullptr;
  auto it = s.values.papers.find(paper);
  return it == s.values.papers.end() ? &kNone : &it->second;
}

// A paper entry's name: a paper number in decimal.
bool PaperOfName(const char* name, LONG* paper) {
  if (!name || !*name) return false;
  const char* end = name + std::strlen(name);
  // The whole name must be a number: "9" and "09" give 9, while "9a", "+9" and a value too large
  // for LONG are refused. So is "0", because 0 in item 544 means that no entry is selected.
  auto [p, ec] = std::from_chars(name, end, *paper);
  return ec == std::errc() && p == end && *paper != 0;
}

// The device mode with its public fields taken from the items.
std::vector<BYTE> SyncedDevmode(const Session& s) {
  std::vector<BYTE> out = s.devmode;
  auto* dm = reinterpret_cast<DEVMODEW*>(out.data());
  dm->dmOrientation = static_cast<short>(Int(s, 7) == DMORIENT_LANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
  dm->dmPaperSize = static_cast<short>(Int(s, 8));
  // A size, scale or resolution outside its range leaves the driver's own figure in place. The
  // copies are clamped instead: 0 becomes 1 and 1500 becomes 999.
  if (Int(s, 9) > 0) dm->dmPaperLength = static_cast<short>(Int(s, 9));
  if (Int(s, 10) > 0) dm->dmPaperWidth = static_cast<short>(Int(s, 10));
  if (Int(s, 263) >= 25 && Int(s, 263) <= 400) dm->dmScale = static_cast<short>(Int(s, 263));
  dm->dmCopies = static_cast<short>(std::clamp<LONG>(Int(s, 12), 1, 999));
  // The source is read from item 265 and the colour from item 270. TakeDevmode also fills items 13
  // and 15 from the same fields, but a change to those two alone does not reach the device mode.
  dm->dmDefaultSource = static_cast<short>(Int(s, 265));
  if (Int(s, 20) > 0) dm->dmPrintQuality = static_cast<short>(Int(s, 20));
  if (Int(s, 21) > 0) dm->dmYResolution = static_cast<short>(Int(s, 21));
  dm->dmColor = static_cast<short>(Int(s, 270) == 1 ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR);
  LONG duplex = Int(s, 16);
  dm->dmDuplex = static_cast<short>(duplex >= DMDUP_SIMPLEX && duplex <= DMDUP_HORIZONTAL ? duplex : DMDUP_SIMPLEX);
  dm->dmCollate = static_cast<short>(Int(s, 18) ? DMCOLLATE_TRUE : DMCOLLATE_FALSE);
  // Cut to one character less than the field holds, so that the zero fill below leaves a
  // terminator behind the longest name.
  std::u16string form = plat::AnsiToUtf16(s.values.texts.at(19)).substr(0, CCHFORMNAME - 1);
  std::fill(std::begin(dm->dmFormName), std::end(dm->dmFormName), u'\0');
  std::copy(form.begin(), form.end(), dm->dmFormName);
  dm->dmFields |= DM_ORIENTATION | DM_PAPERSIZE | DM_SCALE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY |
                  DM_YRESOLUTION | DM_COLOR | DM_DUPLEX | DM_COLLATE | DM_FORMNAME;
  return out;
}

// Takes the fields that the device mode names into the items, and its private part.
void TakeDevmode(Session& s, const DEVMODEW& dm, const BYTE* privatePart) {
  auto set = [&](WORD id, LONG v) { s.values.ints[id] = v; };
  DWORD f = dm.dmFields;
  if (f & DM_ORIENTATION) set(7, dm.dmOrientation == DMORIENT_LANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
  if (f & DM_PAPERSIZE) set(8, dm.dmPaperSize);
  if (f & DM_PAPERLENGTH) set(9, dm.dmPaperLength);
  if (f & DM_PAPERWIDTH) set(10, dm.dmPaperWidth);
  if ((f & DM_SCALE) && dm.dmScale >= 25 && dm.dmScale <= 400) set(263, dm.dmScale);
  if ((f & DM_COPIES) && dm.dmCopies >= 1) set(12, std::min<LONG>(dm.dmCopies, 999));
  if (f & DM_DEFAULTSOURCE) {
    set(13, dm.dmDefaultSource);
    set(265, dm.dmDefaultSource);
  }
  if ((f & DM_PRINTQUALITY) && dm.dmPrintQuality > 0) set(20, dm.dmPrintQuality);
  if ((f & DM_YRESOLUTION) && dm.dmYResolution > 0) set(21, dm.dmYResolution);
  // Item 14 joins both resolutions, item 20 in the high word and item 21 in the low. It is
  // computed after the two are set: 600 by 600 gives 600 * 65536 + 600 = 39322200. When the device
  // mode names just one, the other half comes from the session's present value.
  if (f & (DM_PRINTQUALITY | DM_YRESOLUTION)) set(14, Int(s, 20) << 16 | (Int(s, 21) & 0xFFFF));
  if (f & DM_COLOR) {
    set(15, dm.dmColor == DMCOLOR_MONOCHROME ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR);
    set(270, dm.dmColor == DMCOLOR_MONOCHROME ? 1 : 0);
  }
  if ((f & DM_DUPLEX) && dm.dmDuplex >= DMDUP_SIMPLEX && dm.dmDuplex <= DMDUP_HORIZONTAL) set(16, dm.dmDuplex);
  if (f & DM_COLLATE) set(18, dm.dmCollate == DMCOLLATE_TRUE ? 1 : 0);
  if (f & DM_FORMNAME) {
    // The search for the terminator ends at the array's end, so a name that fills the field
    // completely is still read within bounds.
    std::u16string form(dm.dmFormName, std::find(std::begin(dm.dmFormName), std::end(dm.dmFormName), u'\0'));
    std::string text = plat::Utf16ToAnsi(form);
    // A name too long for item 19 is ignored and the old one stays. Find(19) is used unchecked, so
    // the item has to remain in the text table.
    if (text.size() <= Find(19)->size) s.values.texts[19] = text;
  }
  // Copied whatever dmFields says. Replace has already made sure that the caller's private part
  // has exactly this size.
  std::memcpy(s.devmode.data() + sizeof(DEVMODEW), privatePart, kPrivateSize);
}

// Asking with a null buffer succeeds and yields the size; a buffer that is too small is an error
// that yields the same size. The total cannot change in between, as syncing overwrites fields and
// adds no bytes.
int Extract(const Session& s, DWORD* size, void* buffer) {
  if (!size) return kDdmBadDevmode;
  DWORD total = static_cast<DWORD>(s.devmode.size());
  if (!buffer) {
    *size = total;
    return kDdmOk;
  }
  if (*size < total) {
    *size = total;
    return kDdmBufferTooSmall;
  }
  std::vector<BYTE> dm = SyncedDevmode(s);
  std::memcpy(buffer, dm.data(), total);
  *size = total;
  return kDdmOk;
}

int Replace(Session& s, DWORD size, const void* devmode) {
  // No device mode with size 0 is accepted as nothing to do. All checks come before TakeDevmode,
  // so a refused device mode leaves the session as it was.
  if (!devmode) return size == 0 ? kDdmOk : kDdmBadDevmode;
  if (size < sizeof(DEVMODEW)) return kDdmBadDevmodeSize;
  DEVMODEW dm;
  // Works on a copy because the caller's bytes need not be aligned for a DEVMODEW.
  std::memcpy(&dm, devmode, sizeof dm);
  if (dm.dmSize != sizeof(DEVMODEW) || static_cast<DWORD>(dm.dmSize) + dm.dmDriverExtra != size)
    return kDdmBadDevmodeSize;
  if (dm.dmDriverExtra != kPrivateSize) return kDdmBadDevmode;
  TakeDevmode(s, dm, static_cast<const BYTE*>(devmode) + sizeof(DEVMODEW));
  return kDdmOk;
}

}  // namespace
}  // namespace qvpddmif

using namespace qvpddmif;

DDM_EXPORT DdmModuleSession DdmDLL_InitializeEx(const char* printerName, int) {
  // Opening talks to the spooler and the registry, so it is done before the lock is taken; the
  // lock covers just the insertion.
  Session* s = Open(printerName);
  if (!s) return nullptr;
  std::lock_guard<std::mutex> lock(g_mutex);
  g_sessions.insert(s);
  return s;
}

DDM_EXPORT DdmModuleSession DdmDLL_Initialize(const char* printerName) { return DdmDLL_InitializeEx(printerName, 0); }

DDM_EXPORT int DdmDLL_Termination(DdmModuleSession session) {
  auto* s = static_cast<Session*>(session);
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Erasing under the lock decides who may delete: a second call for the same handle finds
    // nothing to erase and gets kDdmBadId instead of freeing the session twice.
    if (!g_sessions.erase(s)) return kDdmBadId;
  }
  delete s;
  return kDdmOk;
}

// Needs the right to administer the printer; the user's own copy then gives way to the printer's.
DDM_EXPORT int DdmDLL_SaveData(DdmModuleSession session) {
  SESSION_OR_FAIL
  Printer p(s->printerW, PRINTER_ALL_ACCESS);
  if (!p.get()) return kStoreFailed;
  std::vector<BYTE> b = Pack(s->values, &Defaults());
  if (SetPrinterDataExW(p.get(), kDataKey, kDataValue, REG_BINARY, b.data(), static_cast<DWORD>(b.size())) !=
      ERROR_SUCCESS)
    return kStoreFailed;
  // Done only after the printer's store has been written, so a failed save leaves the user's copy
  // in force. The result is ignored, since there is often no such key to delete.
  RegDeleteKeyA(HKEY_CURRENT_USER, UserKey(s->printer).c_str());
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_SaveDataForUser(DdmModuleSession session) {
  SESSION_OR_FAIL
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, UserKey(s->printer).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return kStoreFailed;
  // Packed against the defaults and not against the printer's store, because Open puts this copy
  // over the defaults without reading the printer's.
  std::vector<BYTE> b = Pack(s->values, &Defaults());
  LONG r = RegSetValueExA(key, kUserValue, 0, REG_BINARY, b.data(), static_cast<DWORD>(b.size()));
  RegCloseKey(key);
  return r == ERROR_SUCCESS ? kDdmOk : kStoreFailed;
}

DDM_EXPORT int DdmDLL_GetValue(DdmModuleSession session, int id, LONG* value) {
  SESSION_OR_FAIL
  const Field* f = Find(id);
  if (!f || f->kind != Kind::Int) return WrongKind(id);
  if (!value) return kDdmBadId;
  if (const MarginValues* m = SelectedMargins(*s, id)) {
    *value = (*m)[static_cast<size_t>(id - kFirstMarginItem)];
    return kDdmOk;
  }
  *value = s->values.ints.at(static_cast<WORD>(id));
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_SetValue(DdmModuleSession session, int id, LONG value) {
  SESSION_OR_FAIL
  const Field* f = Find(id);
  if (!f || f->kind != Kind::Int) return WrongKind(id);
  // With an entry selected, the margin items write to it and their own values stay as they are.
  // Writing to a paper that has no entry creates one whose other three values are 0.
  if (IsMarginItem(id) && s->values.ints.at(kSelectItem) != 0) {
    auto& papers = s->values.papers;
    LONG paper = s->values.ints.at(kSelectItem);
    if (!papers.count(paper) && papers.size() >= kPaperEntriesMax) return kDdmTooLarge;
    papers[paper][static_cast<size_t>(id - kFirstMarginItem)] = value;
    return kDdmOk;
  }
  // Stored without a range check; SyncedDevmode limits or skips unsuitable values when it fills
  // the device mode.
  s->values.ints[static_cast<WORD>(id)] = value;
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_GetStringData(DdmModuleSession session, int id, char* buffer, DWORD* size) {
  SESSION_OR_FAIL
  const Field* f = Find(id);
  if (!f || (f->kind != Kind::Text && f->kind != Kind::Password)) return WrongKind(id);
  if (!size) return kDdmBadId;
  // A password entry tells its size but never its text.
  const std::string empty;
  const std::string& text = f->kind == Kind::Text ? s->values.texts.at(static_cast<WORD>(id)) : empty;
  if (!buffer || *size < text.size() + 1) {
    *size = f->size;
    return kDdmBufferTooSmall;
  }
  // Copies the terminator too, but the size reported back is the text's length without it.
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  *size = static_cast<DWORD>(text.size());
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_SetStringData(DdmModuleSession session, int id, const char* text, DWORD size) {
  SESSION_OR_FAIL
  const Field* f = Find(id);
  if (!f || (f->kind != Kind::Text && f->kind != Kind::Password)) return WrongKind(id);
  // The text ends at its terminator or after `size` bytes, whichever comes first, so it needs no
  // terminator when the size is exact. A null text empties the item.
  std::string value = text ? std::string(text, strnlen(text, size)) : std::string();
  if (value.size() > f->size) return kDdmTooLarge;
  if (f->kind == Kind::Password)
    s->passwords[static_cast<WORD>(id)] = value;
  else
    s->values.texts[static_cast<WORD>(id)] = value;
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_GetLogFontData(DdmModuleSession session, int id, void* buffer, DWORD* size) {
  SESSION_OR_FAIL
  const Field* f = Find(id);
  if (!f || f->kind != Kind::Font) return WrongKind(id);
  if (!size) return kDdmBadId;
  if (!buffer || *size < kFontSize) {
    *size = kFontSize;
    return kDdmBufferTooSmall;
  }
  std::memcpy(buffer, s->values.fonts.at(static_cast<WORD>(id)).data(), kFontSize);
  *size = kFontSize;
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_SetLogFontData(DdmModuleSession session, int id, const void* font, DWORD size) {
  SESSION_OR_FAIL
  const Field* f = Find(id);
  if (!f || f->kind != Kind::Font) return WrongKind(id);
  if (!font || size != kFontSize) return kDdmTooLarge;
  const BYTE* b = static_cast<const BYTE*>(font);
  s->values.fonts[static_cast<WORD>(id)].assign(b, b + kFontSize);
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_ExtractDevmode(DdmModuleSession session, DWORD* size, void* buffer) {
  SESSION_OR_FAIL
  return Extract(*s, size, buffer);
}

DDM_EXPORT int DdmDLL_ReplaceDevmode(DdmModuleSession session, DWORD size, const void* devmode) {
  SESSION_OR_FAIL
  return Replace(*s, size, devmode);
}

// Both call shapes are served: the last argument is not read.
DDM_EXPORT int DdmDLL_ExtractDevmodeEx(DdmModuleSession session, DWORD* size, void* buffer, DWORD, DWORD) {
  return DdmDLL_ExtractDevmode(session, size, buffer);
}

DDM_EXPORT int DdmDLL_ReplaceDevmodeEx(DdmModuleSession session, DWORD size, const void* devmode, DWORD, DWORD) {
  return DdmDLL_ReplaceDevmode(session, size, devmode);
}

// Every item value of the session in the stored form (the password entries excepted).
DDM_EXPORT int DdmDLL_ExtractData(DdmModuleSession session, DWORD* size, void* buffer) {
  SESSION_OR_FAIL
  if (!size) return kDdmBadId;
  // With no base every value is included, so ReplaceData can restore the session's items in full.
  // A null buffer answers kDdmBufferTooSmall here, unlike in ExtractDevmode.
  std::vector<BYTE> b = Pack(s->values, nullptr);
  if (!buffer || *size < b.size()) {
    *size = static_cast<DWORD>(b.size());
    return kDdmBufferTooSmall;
  }
  std::memcpy(buffer, b.data(), b.size());
  *size = static_cast<DWORD>(b.size());
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_ReplaceData(DdmModuleSession session, DWORD size, const void* data) {
  SESSION_OR_FAIL
  return Unpack(static_cast<const BYTE*>(data), data ? size : 0, s->values) ? kDdmOk : kDdmBadId;
}

DDM_EXPORT int DdmDLL_GetSupportIDList(DdmModuleSession session, int, DWORD* size, DWORD* count, WORD* buffer) {
  SESSION_OR_FAIL
  if (!size || !count) return kDdmBadId;
  DWORD n = static_cast<DWORD>(Catalogue().size());
  // `count` is in ids and `size` in bytes, two per id, and both must suffice. With a null buffer
  // neither is read, so the caller may leave them unset.
  if (!buffer || *count < n || *size < n * 2) {
    *count = n;
    *size = n * 2;
    return buffer ? kDdmBufferTooSmall : kDdmOk;
  }
  for (const auto& [id, field] : Catalogue()) *buffer++ = id;
  *count = n;
  *size = n * 2;
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_GetSupportNameList(DdmModuleSession session, int kind, DWORD* size, char* buffer) {
  SESSION_OR_FAIL
  if (kind != kDdmListPaperEntries) return kDdmNotSupported;
  if (!size) return kDdmBadId;
  std::string packed;
  for (const auto& [paper, margins] : s->values.papers) {
    packed += std::to_string(paper);
    packed.push_back('\0');
  }
  // Ends the list with an empty name: papers 8 and 9 pack to "8", zero, "9", zero, zero, which is
  // 5 bytes. An empty list is the single zero.
  packed.push_back('\0');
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

// Selects the named entry.
DDM_EXPORT int DdmDLL_AccessibleData(DdmModuleSession session, int kind, const char* name, int) {
  SESSION_OR_FAIL
  if (kind != kDdmListPaperEntries) return kDdmNotSupported;
  LONG paper = 0;
  if (!PaperOfName(name, &paper) || !s->values.papers.count(paper)) return 0;
  // From here on the margin items read and write this entry, until item 544 is set to something
  // else or the entry is deleted.
  s->values.ints[kSelectItem] = paper;
  return kDdmOk;
}

// Stores the current margin values as the named entry.
DDM_EXPORT int DdmDLL_ApplyData(DdmModuleSession session, int kind, const char* name, int) {
  SESSION_OR_FAIL
  if (kind != kDdmListPaperEntries) return kDdmNotSupported;
  LONG paper = 0;
  if (!PaperOfName(name, &paper)) return kDdmBadId;
  auto& papers = s->values.papers;
  if (!papers.count(paper) && papers.size() >= kPaperEntriesMax) return kDdmTooLarge;
  MarginValues current;
  // Reads through the exported call to get what a caller would see: the selected entry if there is
  // one, else the plain items. With paper 9 selected, applying "8" copies the margins of 9 to 8.
  // The nested call locks g_mutex again, which works because SESSION_OR_FAIL has already released
  // it.
  for (int i = 0; i < 4; ++i) DdmDLL_GetValue(session, kFirstMarginItem + i, &current[static_cast<size_t>(i)]);
  papers[paper] = current;
  return kDdmOk;
}

DDM_EXPORT int DdmDLL_DeleteData(DdmModuleSession session, int kind, const char* name, int) {
  SESSION_OR_FAIL
  if (kind != kDdmListPaperEntries) return kDdmNotSupported;
  LONG paper = 0;
  if (!PaperOfName(name, &paper) || !s->values.papers.erase(paper)) return 0;
  // Without this the margin items would read as zeros for the deleted paper, and the next write to
  // one of them would bring the entry back.
  if (s->values.ints.at(kSelectItem) == paper) s->values.ints[kSelectItem] = 0;
  return kDdmOk;
}
