/*
 * Turns the rows of the printer store's database into Printer, Form and Port values and writes
 * changed JSON back to those rows. Reads go through Store(), which takes from Document() a
 * snapshot cached per database version and shared by shared_ptr. Updates go through
 * UpdatePrinterStore(), which gives a callback a copy of the JSON and lets WriteDocument() store
 * what differs. A printer, form or port record with bad fields throws json::exception and is left
 * out of the parsed lists, while a row that is not JSON fails the whole read with StoreFailure.
 */
#include "platform/spool/printers.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <memory>
#include <unordered_set>

#include "platform/machine/machine.h"
#include "platform/machine/store_db.h"
#include "platform/registry/reg_text.h"
#include "platform/spool/plain_json.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"

namespace plat::spool {

using nlohmann::json;

std::string ToUtf8(std::u16string_view s) { return Utf16ToUtf8(s); }

std::u16string ToUtf16(std::string_view s) { return Utf8ToUtf16(s); }

// Ignores case for the letters a to z alone: "Laser" equals "LASER", but "é" and "É" differ.
// FoldedName must fold in the same way, as PrinterForms and FindPrinterForm have to agree on which
// names are equal.
bool NamesEqual(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - 32);
    if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// Cuts the text to n - 1 units and fills the rest with zeros, so the field is terminated and holds
// no leftovers. `n` must be at least 1, or n - 1 wraps around.
void CopyName(WCHAR* dst, size_t n, std::u16string_view s) {
  size_t k = std::min(s.size(), n - 1);
  std::copy_n(s.data(), k, dst);
  std::fill(dst + k, dst + n, u'\0');
}

// Stops at the first zero or after `n` units, so a field filled to its end without a terminator is
// read correctly.
std::u16string FieldText(const WCHAR* src, size_t n) {
  size_t k = 0;
  while (k < n && src[k]) ++k;
  return std::u16string(src, k);
}

// The limit is declared apart from the registry's own, and the build stops if the two drift apart.
static_assert(kPrinterKeyNameMax == plat::reg::kKeyNameMax);

// Measures the name after escaping, in UTF-16 units, because the escaped form is what has to fit
// as a key name. A name whose raw length is within the limit can still fail.
bool PrinterNameFitsKey(std::u16string_view name) {
  return ToUtf16(plat::EscapeName(ToUtf8(name))).size() <= kPrinterKeyNameMax;
}

// Backslashes mark connection names and are therefore refused here, as are commas.
bool IsValidLocalName(std::u16string_view name) {
  return !name.empty() && name.find(u'\\') == std::u16string_view::npos &&
         name.find(u',') == std::u16string_view::npos && PrinterNameFitsKey(name);
}

// Accepts \\server\share with both parts non-empty and no further backslash or comma in the share.
// The shortest such name is \\s\p, which is where the minimum of 5 comes from.
bool IsConnectionName(std::u16string_view name) {
  if (name.size() < 5 || name[0] != u'\\' || name[1] != u'\\') return false;
  size_t sep = name.find(u'\\', 2);
  if (sep == std::u16string_view::npos || sep == 2 || sep + 1 >= name.size()) return false;
  std::u16string_view share = name.substr(sep + 1);
  return share.find(u'\\') == std::u16string_view::npos && share.find(u',') == std::u16string_view::npos;
}

const Paper* Printer::FindPaper(SHORT id) const {
  for (const Paper& p : papers)
    if (p.id == id) return &p;
  return nullptr;
}

// DMPAPER_USER counts as a user size if the printer gives a size range; other codes count if the
// printer lists them.
bool Printer::IsUserPaperCode(SHORT id) const {
  if (id == DMPAPER_USER) return userSize.has_value();
  return std::find(userPaperCodes.begin(), userPaperCodes.end(), id) != userPaperCodes.end();
}

const Bin* Printer::FindBin(SHORT id) const {
  for (const Bin& b : bins)
    if (b.id == id) return &b;
  return nullptr;
}


namespace {

// A missing or null member gives empty text, but a member of another type throws json::type_error
// and so rejects the record.
std::u16string Str(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return {};
  return ToUtf16(it->get<std::string>());
}

// Separators may stand anywhere, even between the two digits of a byte: "1f:A0" gives the bytes 1F
// and A0. Other characters throw, and so does a digit left without its partner.
std::vector<BYTE> FromHex(const std::string& text) {
  std::vector<BYTE> out;
  // Holds the first digit of a byte until the second arrives; -1 means that none is waiting.
  int hi = -1;
  for (char c : text) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c == ' ' || c == '\n' || c == '\t' || c == ':' || c == '-') continue;
    else throw json::type_error::create(302, "bad hex text", nullptr);
    if (hi < 0) {
      hi = v;
    } else {
      out.push_back(static_cast<BYTE>(hi * 16 + v));
      hi = -1;
    }
  }
  if (hi >= 0) throw json::type_error::create(302, "odd hex text", nullptr);
  return out;
}

DWORD AttributeBit(const std::string& n) {
  static const std::pair<const char*, DWORD> kNames[] = {
      {"queued", PRINTER_ATTRIBUTE_QUEUED},     {"direct", PRINTER_ATTRIBUTE_DIRECT},
      {"default", PRINTER_ATTRIBUTE_DEFAULT},   {"shared", PRINTER_ATTRIBUTE_SHARED},
      {"network", PRINTER_ATTRIBUTE_NETWORK},   {"hidden", PRINTER_ATTRIBUTE_HIDDEN},
      {"local", PRINTER_ATTRIBUTE_LOCAL},       {"enable_devq", PRINTER_ATTRIBUTE_ENABLE_DEVQ},
      {"keepprintedjobs", PRINTER_ATTRIBUTE_KEEPPRINTEDJOBS},
      {"do_complete_first", PRINTER_ATTRIBUTE_DO_COMPLETE_FIRST},
      {"work_offline", PRINTER_ATTRIBUTE_WORK_OFFLINE}, {"enable_bidi", PRINTER_ATTRIBUTE_ENABLE_BIDI},
      {"raw_only", PRINTER_ATTRIBUTE_RAW_ONLY}, {"published", PRINTER_ATTRIBUTE_PUBLISHED}};
  for (auto& [k, v] : kNames)
    if (n == k) return v;
  // An unknown name throws instead of being ignored, so ReadDocument leaves out the whole printer.
  throw json::type_error::create(302, "unknown printer attribute " + n, nullptr);
}

// A number of a field of type T: one outside the field's width is refused, never cut. A signed field also
// takes its bits written as an unsigned number (0xFFF0 for a SHORT).
template <typename T>
T Num(const json& j, const char* what) {
  using U = std::make_unsigned_t<T>;
  if (j.is_number_float()) {
    // Whole part taken, as before; a value beyond the field (or not finite) is refused.
    const double d = j.get<double>();
    // The bounds lie one beyond the field because the fraction is dropped. For a SHORT, 65535.9 is
    // taken as 65535 and 65536.0 is refused. A NaN fails both comparisons, which the negated test
    // turns into a refusal.
    if (!(d > static_cast<double>(std::numeric_limits<T>::min()) - 1 &&
          d < static_cast<double>(std::numeric_limits<U>::max()) + 1))
      throw json::out_of_range::create(406, std::string(what) + " " + j.dump() + " does not fit its field", &j);
    // A negative number is cast straight to T, since converting it to an unsigned type is
    // undefined. The others go through U, because they may exceed the signed maximum.
    return d < 0 ? static_cast<T>(d) : static_cast<T>(static_cast<U>(d));
  }
  if (!j.is_number_integer()) return j.get<T>();  // a type error for anything else
  // Unsigned numbers are compared as uint64_t, so one above the int64_t maximum is not mistaken
  // for a negative. For an unsigned T the lower bound is 0, so negatives are refused.
  const bool fits = j.is_number_unsigned()
                        ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<U>::max())
                        : j.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                              j.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<U>::max());
  if (!fits) throw json::out_of_range::create(406, std::string(what) + " " + j.dump() + " does not fit its field", &j);
  // The step through U keeps the bit pattern: for a SHORT, 0xFFF0 is 65520 and becomes -16.
  return static_cast<T>(static_cast<U>(j.get<int64_t>()));
}

template <typename T>
T Num(const json& obj, const char* key, T fallback) {
  // The fallback stands in for a missing member only; one that is present but null or text throws.
  auto it = obj.find(key);
  return it == obj.end() ? fallback : Num<T>(*it, key);
}

// Takes the type as a number of any value or as one of five names. ParseSeed then treats the
// numbers without a case of their own as hex bytes.
DWORD RegType(const json& t) {
  if (t.is_number()) return Num<DWORD>(t, "value type");
  std::string s = t.get<std::string>();
  if (s == "REG_SZ") return 1;
  if (s == "REG_EXPAND_SZ") return 2;
  if (s == "REG_BINARY") return 3;
  if (s == "REG_DWORD") return 4;
  if (s == "REG_MULTI_SZ") return 7;
  throw json::type_error::create(302, "unknown value type " + s, nullptr);
}

// Writes the low byte first and adds a two-byte terminator: "AB" becomes 41 00 42 00 00 00.
void AppendUtf16Bytes(std::vector<BYTE>& out, std::u16string_view s) {
  for (char16_t c : s) {
    out.push_back(static_cast<BYTE>(c & 0xFF));
    out.push_back(static_cast<BYTE>(c >> 8));
  }
  out.push_back(0);
  out.push_back(0);
}

DataSeed ParseSeed(const json& j) {
  DataSeed d;
  d.key = j.contains("key") ? Str(j, "key") : std::u16string(u"PrinterDriverData");
  d.name = Str(j, "name");
  d.type = RegType(j.at("type"));
  const json& v = j.at("data");
  // The type decides which JSON form `data` must have: text for strings, a number for a DWORD, an
  // array of texts for a multi-string, and hex text for the rest.
  switch (d.type) {
    case 1:
    case 2:
      AppendUtf16Bytes(d.data, ToUtf16(v.get<std::string>()));
      break;
    case 4: {
      DWORD x = Num<DWORD>(v, "printer data");
      // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
      for (int i = 0; i < 4; ++i) d.data.push_back(static_cast<BYTE>(x >> (8 * i)));
      break;
    }
    case 7:
      // Each string brings its own terminator, and the two zero bytes after the loop close the
      // list. An empty array gives just those two bytes.
      for (const json& s : v) AppendUtf16Bytes(d.data, ToUtf16(s.get<std::string>()));
      d.data.push_back(0);
      d.data.push_back(0);
      break;
    default:
      d.data = FromHex(v.get<std::string>());
  }
  return d;
}

POINT Pair(const json& j) { return POINT{Num<LONG>(j.at(0), "size"), Num<LONG>(j.at(1), "size")}; }

// Builds the bytes of a DEVMODEW followed by its private part. Members missing from `d` take
// defaults from the printer's first paper, bin, resolution and media type, so `p` must have those
// lists filled already.
std::vector<BYTE> ParseDevmode(const json& d, const Printer& p) {
  std::vector<BYTE> priv;
  if (d.contains("private")) priv = FromHex(d.at("private").get<std::string>());
  // Checked before the length is narrowed to a WORD as the default of `extra`; a longer part would
  // wrap to a wrong size.
  if (priv.size() > 0xFFFF) throw json::out_of_range::create(406, "private part too large", &d);
  // An explicit `extra` overrides the length of the private bytes: "0102" with extra 4 gives 01 02
  // 00 00, and with extra 1 just 01.
  size_t extra = Num<WORD>(d, "extra", static_cast<WORD>(priv.size()));
  priv.resize(extra, 0);
  WORD size = Num<WORD>(d, "size", static_cast<WORD>(sizeof(DEVMODEW)));
  // The smallest size taken still covers the whole of dmFields, which tells readers which members
  // are set. The largest is the full structure, since the buffer is no bigger.
  if (size < offsetof(DEVMODEW, dmFields) + 4 || size > sizeof(DEVMODEW))
    throw json::type_error::create(302, "bad devmode size", nullptr);

  // Filled at full size whatever `size` says, so that each member write stays inside the buffer;
  // the tail is cut off at the end.
  std::vector<BYTE> bytes(sizeof(DEVMODEW), 0);
  DEVMODEW* dm = reinterpret_cast<DEVMODEW*>(bytes.data());
  CopyName(dm->dmDeviceName, CCHDEVICENAME, p.name);
  dm->dmSpecVersion = Num<WORD>(d, "specVersion", static_cast<WORD>(DM_SPECVERSION));
  dm->dmDriverVersion = Num<WORD>(d, "driverVersion", static_cast<WORD>(1));
  dm->dmSize = size;
  dm->dmDriverExtra = static_cast<WORD>(extra);
  dm->dmOrientation = Num<SHORT>(d, "orientation", static_cast<SHORT>(DMORIENT_PORTRAIT));
  dm->dmPaperSize = Num<SHORT>(d, "paper", static_cast<SHORT>(p.papers.empty() ? DMPAPER_A4 : p.papers.front().id));
  dm->dmPaperLength = Num<SHORT>(d, "paperLength", static_cast<SHORT>(0));
  dm->dmPaperWidth = Num<SHORT>(d, "paperWidth", static_cast<SHORT>(0));
  dm->dmScale = Num<SHORT>(d, "scale", static_cast<SHORT>(100));
  dm->dmCopies = Num<SHORT>(d, "copies", static_cast<SHORT>(1));
  dm->dmDefaultSource = Num<SHORT>(d, "source", static_cast<SHORT>(p.bins.empty() ? DMBIN_AUTO : p.bins.front().id));
  SHORT q = p.resolutions.empty() ? 300 : static_cast<SHORT>(p.resolutions.front().x);
  dm->dmPrintQuality = Num<SHORT>(d, "quality", q);
  dm->dmYResolution =
      Num<SHORT>(d, "yResolution", p.resolutions.empty() ? q : static_cast<SHORT>(p.resolutions.front().y));
  dm->dmColor = Num<SHORT>(d, "color", static_cast<SHORT>(p.color ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME));
  dm->dmDuplex = Num<SHORT>(d, "duplex", static_cast<SHORT>(DMDUP_SIMPLEX));
  dm->dmCollate = Num<SHORT>(d, "collate", static_cast<SHORT>(DMCOLLATE_FALSE));
  dm->dmTTOption = Num<SHORT>(d, "ttOption", static_cast<SHORT>(DMTT_DOWNLOAD));
  dm->dmMediaType = Num<DWORD>(d, "mediaType", p.mediaTypes.empty() ? 0u : p.mediaTypes.front().id);
  dm->dmDitherType = Num<DWORD>(d, "ditherType", 0u);
  std::u16string form = Str(d, "formName");
  // Without a name in the store, the form is named after the chosen paper, and it stays empty if
  // the printer does not have that paper.
  if (form.empty())
    if (const Paper* pp = p.FindPaper(dm->dmPaperSize)) form = pp->name;
  CopyName(dm->dmFormName, CCHFORMNAME, form);

  DWORD fields = Num<DWORD>(d, "fields", 0u);
  // Zero stands for "not given": the mask is then built from what the printer can do. Length and
  // width are marked just for user paper codes, as other papers have their size from the code.
  if (fields == 0) {
    fields = DM_ORIENTATION | DM_PAPERSIZE | DM_SCALE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY |
             DM_YRESOLUTION | DM_TTOPTION | DM_FORMNAME | DM_COLOR;
    if (p.duplex) fields |= DM_DUPLEX;
    if (p.collate) fields |= DM_COLLATE;
    if (!p.mediaTypes.empty()) fields |= DM_MEDIATYPE;
    if (d.contains("ditherType")) fields |= DM_DITHERTYPE;
    if (p.IsUserPaperCode(dm->dmPaperSize)) fields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
  }
  dm->dmFields = fields;

  // The private part must start right at offset dmSize, so the structure is cut to `size` before
  // the bytes are appended.
  bytes.resize(size);
  bytes.insert(bytes.end(), priv.begin(), priv.end());
  return bytes;
}

}  // namespace

// Throws json::exception on a bad record and returns no partial printer. The order matters at two
// points: the name is needed to judge the connection attributes, and the device mode needs the
// finished lists.
Printer ParsePrinter(const json& j) {
  Printer p;
  p.name = Str(j, "name");
  if (p.name.empty()) throw json::type_error::create(302, "printer without name", &j);
  p.server = Str(j, "server");
  p.share = Str(j, "share");
  p.port = Str(j, "port");
  p.comment = Str(j, "comment");
  p.location = Str(j, "location");
  if (auto a = j.find("attributes"); a != j.end()) {
    // Attributes come either as an array of names, whose bits are joined, or as one number with
    // the bits already set.
    if (a->is_array())
      for (const json& n : *a) p.attributes |= AttributeBit(n.get<std::string>());
    else
      p.attributes = Num<DWORD>(*a, "attributes");
  }
  bool connection = IsConnectionName(p.name);
  // A name must be a valid connection or a valid local name. IsConnectionName does not look at the
  // length, so connections get the key length test separately below.
  if (!connection && !IsValidLocalName(p.name)) throw json::type_error::create(302, "bad printer name", &j);
  if (connection && !PrinterNameFitsKey(p.name)) throw json::type_error::create(302, "bad printer name", &j);
  // A record that says neither local nor network gets the bit that its name implies.
  if (!(p.attributes & (PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_NETWORK)))
    p.attributes |= connection ? PRINTER_ATTRIBUTE_NETWORK : PRINTER_ATTRIBUTE_LOCAL;
  if (connection) {
    p.attributes |= PRINTER_ATTRIBUTE_NETWORK;
    // Server and share are split at the first backslash after the leading pair, which stay with
    // the server: \\srv\laser gives \\srv and laser.
    if (p.server.empty()) p.server = p.name.substr(0, p.name.find(u'\\', 2));
    if (p.share.empty()) p.share = p.name.substr(p.name.find(u'\\', 2) + 1);
  }
  p.attributes &= ~PRINTER_ATTRIBUTE_DEFAULT;  // the default printer is WIN.INI's
  p.status = Num<DWORD>(j, "status", 0u);
  p.jobs = Num<DWORD>(j, "jobs", 0u);
  p.admin = j.value("admin", true);

  if (auto d = j.find("driver"); d != j.end()) {
    p.driver.name = Str(*d, "name");
    p.driver.version = d->value("version", std::string("1.0.0.0"));
    if (d->contains("platform")) p.driver.platform = Str(*d, "platform");
    p.driver.file = Str(*d, "file");
    p.driver.dataFile = Str(*d, "dataFile");
    p.driver.configFile = Str(*d, "configFile");
    p.driver.helpFile = Str(*d, "helpFile");
    p.driver.monitor = Str(*d, "monitor");
    if (d->contains("defaultDataType")) p.driver.defaultDataType = Str(*d, "defaultDataType");
    if (auto f = d->find("dependentFiles"); f != d->end())
      for (const json& s : *f) p.driver.dependentFiles.push_back(ToUtf16(s.get<std::string>()));
    p.driver.module = d->value("module", std::string());
    p.driver.directory = d->value("directory", std::string());
  }
  if (p.driver.name.empty()) p.driver.name = u"Generic";
  if (p.driver.file.empty()) {
    // A file name made from the driver name, so each driver has a file of its own.
    std::u16string f;
    // Keeps the first eight ASCII letters and digits in upper case: "Laser Jet 4 Plus" gives
    // LASERJET.DLL. A name without any such character gives DRIVER.DLL.
    for (char16_t c : p.driver.name)
      if (f.size() < 8 && ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
        f.push_back(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c);
    p.driver.file = (f.empty() ? u"DRIVER" : f) + u".DLL";
  }

  if (auto a = j.find("papers"); a != j.end()) {
    for (const json& e : *a) {
      Paper pp;
      pp.id = Num<SHORT>(e.at("id"), "paper id");
      pp.name = Str(e, "name");
      POINT s = Pair(e.at("size"));
      pp.width = s.x;
      pp.length = s.y;
      if (pp.width <= 0 || pp.length <= 0) throw json::type_error::create(302, "bad paper size", &e);
      if (auto r = e.find("printable"); r != e.end()) {
        pp.printable = RECT{Num<LONG>(r->at(0), "printable"), Num<LONG>(r->at(1), "printable"),
                            Num<LONG>(r->at(2), "printable"), Num<LONG>(r->at(3), "printable")};
      } else {
        // The default margin is 42 on each side, so a paper of 2100 by 2970 gets 42, 42, 2058,
        // 2928. A side of 84 or less leaves no area and is refused below unless the record gives
        // its own.
        pp.printable = RECT{42, 42, pp.width - 42, pp.length - 42};
      }
      // The area must be non-empty and inside the sheet. One bad paper throws and so rejects the
      // whole printer, not just that paper.
      if (pp.printable.left < 0 || pp.printable.top < 0 || pp.printable.right > pp.width ||
          pp.printable.bottom > pp.length || pp.printable.left >= pp.printable.right ||
          pp.printable.top >= pp.printable.bottom)
        throw json::type_error::create(302, "bad printable area", &e);
      p.papers.push_back(pp);
    }
  }
  if (auto u = j.find("userSize"); u != j.end()) {
    POINT mn = Pair(u->at("min")), mx = Pair(u->at("max"));
    p.userSize = std::make_pair(SIZE{mn.x, mn.y}, SIZE{mx.x, mx.y});
  }
  if (auto u = j.find("userPaperCodes"); u != j.end())
    for (const json& c : *u) p.userPaperCodes.push_back(Num<SHORT>(c, "paper code"));
  if (auto a = j.find("bins"); a != j.end())
    for (const json& e : *a) p.bins.push_back(Bin{Num<SHORT>(e.at("id"), "bin id"), Str(e, "name")});
  if (auto a = j.find("resolutions"); a != j.end())
    for (const json& e : *a) p.resolutions.push_back(Pair(e));
  if (auto a = j.find("mediaTypes"); a != j.end())
    for (const json& e : *a) p.mediaTypes.push_back(MediaType{Num<DWORD>(e.at("id"), "media type"), Str(e, "name")});
  if (auto a = j.find("fonts"); a != j.end())
    for (const json& e : *a) p.fonts.push_back(Font{Str(e, "face"), e.value("pitch", std::string()) == "fixed"});
  // Out-of-range counts are pulled into the range instead of refused: 0 becomes 1 and 40000
  // becomes 32767, the largest number that dmCopies, a SHORT, can hold.
  p.maxCopies = std::clamp(Num<int>(j, "maxCopies", 1), 1, 32767);
  p.duplex = j.value("duplex", false);
  p.color = j.value("color", false);
  p.collate = j.value("collate", false);
  p.landscape = Num<int>(j, "landscape", 90);
  if (auto a = j.find("data"); a != j.end())
    for (const json& e : *a) p.data.push_back(ParseSeed(e));

  // Must stay last, because the defaults of the device mode read the papers, bins, resolutions and
  // flags set above.
  p.defaultDevmode = ParseDevmode(j.value("devmode", json::object()), p);
  return p;
}

namespace {

// printers.json as the spooler reads it, parsed once per version of the file.
struct PrinterStore {
  std::vector<Printer> printers;
  std::vector<Form> forms;
  std::vector<Port> ports;  // the "ports" list only
};

std::vector<Form> ParseForms(const json& root) {
  std::vector<Form> out;
  auto it = root.find("forms");
  if (it == root.end() || !it->is_array()) return out;
  for (const json& e : *it) {
    // Each form is tried by itself, so a bad one is dropped and the rest still load. Without an
    // area, the whole sheet counts as imageable.
    try {
      Form f;
      f.name = Str(e, "name");
      f.flags = FORM_USER;
      POINT s = Pair(e.at("size"));
      f.size = SIZEL{s.x, s.y};
      if (auto a = e.find("area"); a != e.end())
        f.area = RECTL{Num<LONG>(a->at(0), "area"), Num<LONG>(a->at(1), "area"), Num<LONG>(a->at(2), "area"),
                       Num<LONG>(a->at(3), "area")};
      else
        f.area = RECTL{0, 0, s.x, s.y};
      if (!f.name.empty()) out.push_back(f);
    } catch (const json::exception&) {
    }
  }
  return out;
}

std::vector<Port> ParsePorts(const json& root) {
  std::vector<Port> out;
  auto it = root.find("ports");
  if (it == root.end() || !it->is_array()) return out;
  for (const json& e : *it) {
    // A text or number in the list would not throw further down: its lookups find nothing, and it
    // would become a nameless port with default fields.
    if (!e.is_object()) continue;
    try {
      out.push_back(Port{Str(e, "name"), e.contains("monitor") ? Str(e, "monitor") : u"Local Port",
                         e.contains("description") ? Str(e, "description") : u"Local Port", Num<DWORD>(e, "type", 3u)});
    } catch (const json::exception&) {
    }
  }
  return out;
}

// The store's rows as one document, with the row numbers of each list's records.
struct StoredDocument {
  // The entries of `ords` run parallel to the arrays in `root`: row ords[0][i] holds
  // root["printers"][i]. WriteDocument relies on this to update single rows.
  json root = json::object();
  std::vector<int64_t> ords[3];  // printers, forms, ports
  std::shared_ptr<const PrinterStore> parsed;
};

constexpr const char* kLists[3] = {"printers", "forms", "ports"};

// Thrown when the database cannot be read or written as expected. It is kept apart from
// json::exception, which merely drops one record.
struct StoreFailure {};

// Lets through the two codes of a normal step, a row or the end; anything else abandons the whole
// operation.
void Check(int rc) {
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw StoreFailure{};
}

// A row's record; a row that does not parse (or nests deeper than the parser may go) fails the call with a
// log line naming it, and is never written over.
json ParseRow(db::Connection& c, const char* table, const std::string& row, const std::string& text) {
  json j;
  if (ParsePlainJson(text, j)) return j;
  // The depth is measured before the general parser runs. Its last argument makes it return a
  // discarded value instead of throwing, so bad text and excessive depth end in the same test.
  // Both branches assign `j`, whatever the quick parser left in it.
  if (JsonDepth(text, kJsonDepthLimit) <= kJsonDepthLimit) j = json::parse(text, nullptr, false);
  else j = json(json::value_t::discarded);
  if (j.is_discarded()) {
    db::LogStore(c.path(), std::string("table ") + table + " row " + row + " does not parse");
    throw StoreFailure{};
  }
  return j;
}

std::shared_ptr<const StoredDocument> ReadDocument(db::Connection& c) {
  static const char* const kSelect[3] = {"SELECT ord, record FROM printers ORDER BY ord",
                                         "SELECT ord, record FROM forms ORDER BY ord",
                                         "SELECT ord, record FROM ports ORDER BY ord"};
  auto doc = std::make_shared<StoredDocument>();
  {
    db::Query q(c, "SELECT name, value FROM printer_store_other ORDER BY name");
    if (!q.ok()) throw StoreFailure{};
    int rc;
    while ((rc = q->Step()) == SQLITE_ROW) {
      const std::string name = q->Text(0);
      doc->root[name] = ParseRow(c, "printer_store_other", "\"" + name + "\"", q->Text(1));
    }
    // The loop ends on an error as well as at the last row. Without this test, a list cut short by
    // an error would pass for the complete one.
    Check(rc);
  }
  for (int l = 0; l < 3; ++l) {
    db::Query q(c, kSelect[l]);
    if (!q.ok()) throw StoreFailure{};
    json list = json::array();
    int rc;
    while ((rc = q->Step()) == SQLITE_ROW) {
      doc->ords[l].push_back(q->Int(0));
      list.push_back(ParseRow(c, kLists[l], "ord " + std::to_string(q->Int(0)), q->Text(1)));
    }
    Check(rc);
    // An empty table leaves its member out of `root`, so callbacks that change the store must
    // expect a missing list.
    if (!doc->ords[l].empty()) doc->root[kLists[l]] = std::move(list);
  }
  auto store = std::make_shared<PrinterStore>();
  if (auto it = doc->root.find("printers"); it != doc->root.end() && it->is_array()) {
    for (const json& j : *it) {
      try {
        store->printers.push_back(ParsePrinter(j));
      } catch (const json::exception&) {
      }
    }
  }
  store->forms = ParseForms(doc->root);
  store->ports = ParsePorts(doc->root);
  doc->parsed = std::move(store);
  return doc;
}

// Set by Store() for the calling thread and reset at its next call, so threads do not see each
// other's failures.
thread_local bool tStoreFailed = false;
thread_local bool tStoreBusy = false;  // and why: another program held the lock past the wait

// The document of the store, parsed once per version of the database; null when the store cannot be read.
std::shared_ptr<const StoredDocument> Document(db::Connection& c) {
  db::Connection::Cached& cached = c.Cache(0);
  const uint64_t version = c.Version();
  // The cached document is reused while the version matches. Holders of an older one keep it alive
  // through their shared_ptr after it is replaced.
  if (cached.value && cached.stamp == version) return std::static_pointer_cast<const StoredDocument>(cached.value);
  // If this throws, the cache has not been touched and still pairs the old document with its old
  // version.
  auto doc = ReadDocument(c);
  cached.value = doc;
  cached.stamp = version;
  return doc;
}

// Does not return null: on failure the caller gets an empty store and must ask StoreFailed() to
// tell it from one without printers.
std::shared_ptr<const PrinterStore> Store() {
  static const auto kEmpty = std::make_shared<const PrinterStore>();
  tStoreFailed = false;
  tStoreBusy = false;
  db::Op op(false);
  if (!op.db()) {
    tStoreFailed = true;
    tStoreBusy = op.error() == ERROR_BUSY;
    return kEmpty;
  }
  try {
    auto doc = Document(*op.db());
    op.Done(true);
    // `parsed` has its own reference count, so it stays valid after the document around it is
    // released.
    return doc->parsed;
  } catch (const StoreFailure&) {
    tStoreFailed = true;
    return kEmpty;
  }
}

// Writes the lists of `after` that differ from `before`: records changed in place by their rows, a list that
// grew or shrank as a whole.
void WriteDocument(db::Connection& c, const StoredDocument& before, const json& after) {
  static const char* const kUpdate[3] = {"UPDATE printers SET record = ? WHERE ord = ?",
                                         "UPDATE forms SET record = ? WHERE ord = ?",
                                         "UPDATE ports SET record = ? WHERE ord = ?"};
  static const char* const kClear[3] = {"DELETE FROM printers", "DELETE FROM forms", "DELETE FROM ports"};
  static const char* const kInsert[3] = {"INSERT INTO printers(ord, record) VALUES(?, ?)",
                                         "INSERT INTO forms(ord, record) VALUES(?, ?)",
                                         "INSERT INTO ports(ord, record) VALUES(?, ?)"};
  static const json kNone = json::array();
  for (int l = 0; l < 3; ++l) {
    auto o = before.root.find(kLists[l]);
    auto n = after.find(kLists[l]);
    const json& old = o != before.root.end() ? *o : kNone;
    // A list that the new document lacks, or holds as something other than an array, counts as
    // empty, and its rows are deleted.
    const json& now = n != after.end() && n->is_array() ? *n : kNone;
    if (old == now) continue;
    // With equal lengths, index i means the same row before and after, so just the changed records
    // are written. The second test makes sure that there is a row number for each index.
    if (old.size() == now.size() && before.ords[l].size() == old.size()) {
      db::Query q(c, kUpdate[l]);
      if (!q.ok()) throw StoreFailure{};
      for (size_t i = 0; i < now.size(); ++i) {
        if (now[i] == old[i]) continue;
        // A prepared statement has to be reset before it can be bound and run again.
        q->Reset().Bind(1, now[i].dump()).Bind(2, before.ords[l][i]);
        Check(q->Step());
      }
      continue;
    }
    // After an insertion or removal the positions no longer match the rows, so the table is
    // emptied and filled again. Rows get new numbers from 1: removing the second of 1, 2, 3 leaves
    // rows 1 and 2.
    db::Query clear(c, kClear[l]);
    db::Query ins(c, kInsert[l]);
    if (!clear.ok() || !ins.ok()) throw StoreFailure{};
    Check(clear->Step());
    for (size_t i = 0; i < now.size(); ++i) {
      ins->Reset().Bind(1, static_cast<int64_t>(i) + 1).Bind(2, now[i].dump());
      Check(ins->Step());
    }
  }
  // Members of the store other than the three lists, as a seed had them.
  db::Query del(c, "DELETE FROM printer_store_other WHERE name = ?");
  db::Query put(c, "INSERT INTO printer_store_other(name, value) VALUES(?, ?) "
                   "ON CONFLICT(name) DO UPDATE SET value = excluded.value");
  if (!del.ok() || !put.ok()) throw StoreFailure{};
  auto isList = [](const std::string& k) { return k == "printers" || k == "forms" || k == "ports"; };
  for (auto it = before.root.begin(); it != before.root.end(); ++it)
    if (!isList(it.key()) && !after.contains(it.key())) {
      del->Reset().Bind(1, it.key());
      Check(del->Step());
    }
  for (auto it = after.begin(); it != after.end(); ++it) {
    if (isList(it.key())) continue;
    auto was = before.root.find(it.key());
    // Members that did not change are not written again; new and changed ones share the one upsert
    // statement.
    if (was != before.root.end() && *was == *it) continue;
    put->Reset().Bind(1, it.key()).Bind(2, it->dump());
    Check(put->Step());
  }
  // Reached after all statements have succeeded, since a failure above leaves by exception.
  c.Changed();
}

}  // namespace

// Speaks of this thread's latest Store() call. LoadPrinter with an empty name and FindPrinterForm
// with a standard paper return before calling it, so the answer then stems from an earlier read.
bool StoreFailed() { return tStoreFailed; }

DWORD StoreFailureCode() { return tStoreBusy ? ERROR_BUSY : RPC_S_SERVER_UNAVAILABLE; }

// Reads the document, lets `change` edit a copy and writes the differences inside one write
// operation. `unreadable` is set when the store could not be opened or read, which lets a caller
// tell that from a failed write.
bool UpdatePrinterStore(const std::function<bool(json& root)>& change, bool* unreadable) {
  if (unreadable) *unreadable = false;
  db::Op op(true);
  if (!op.db()) {
    if (unreadable) *unreadable = true;
    return false;
  }
  try {
    std::shared_ptr<const StoredDocument> before;
    // The inner try keeps a failed read apart from a failed write, which the outer handler takes.
    try {
      before = Document(*op.db());
    } catch (const StoreFailure&) {
      if (unreadable) *unreadable = true;
      return false;
    }
    // A copy, because the cached document is shared with readers and WriteDocument needs the old
    // state to compare with.
    json root = before->root;
    // A callback that returns false has its edits dropped, yet the call can still succeed. Callers
    // that must know whether something was found carry that out in a variable of their own.
    if (!change(root)) return op.Done(true);
    if (!root.is_object()) return false;
    if (!db::WillWrite(MachinePath("printers"))) return false;
    WriteDocument(*op.db(), *before, root);
    return op.Done(true);
  } catch (const StoreFailure&) {
    op.db()->LockConflict();  // another program's lock met inside the transaction: the lock wait's log line
    return false;
  }
}

// Returns a null value when the store cannot be read, but an empty object when it is merely empty.
json ReadPrinterStore() {
  db::Op op(false);
  if (!op.db()) return json();
  try {
    json root = Document(*op.db())->root;
    op.Done(true);
    return root;
  } catch (const StoreFailure&) {
    return json();
  }
}

std::vector<Printer> LoadPrinters() { return Store()->printers; }

std::shared_ptr<const std::vector<Printer>> SharedPrinters() {
  std::shared_ptr<const PrinterStore> store = Store();
  // The pointer refers to the list but shares ownership of the whole store, so nothing is copied
  // and the list lives as long as its holder. LoadPrinter does the same for one printer.
  return std::shared_ptr<const std::vector<Printer>>(store, &store->printers);
}

std::shared_ptr<const Printer> LoadPrinter(std::u16string_view name) {
  if (name.empty()) return nullptr;
  std::shared_ptr<const PrinterStore> store = Store();
  for (const Printer& p : store->printers)
    if (NamesEqual(p.name, name)) return std::shared_ptr<const Printer>(store, &p);
  return nullptr;
}

bool PrinterExists(std::u16string_view name) {
  if (name.empty()) return false;
  for (const Printer& p : Store()->printers)
    if (NamesEqual(p.name, name)) return true;
  return false;
}

// Applies `change` to the first record of that name. The result is false when no record matched or
// the store failed; a `change` that declines does not by itself make it false.
bool UpdatePrinterRecord(std::u16string_view name, const std::function<bool(json&)>& change) {
  bool found = false;
  bool ok = UpdatePrinterStore([&](json& root) {
    auto it = root.find("printers");
    if (it == root.end() || !it->is_array()) return false;
    for (json& j : *it) {
      if (j.is_object() && j.contains("name") && j["name"].is_string() &&
          NamesEqual(ToUtf16(j["name"].get<std::string>()), name)) {
        found = true;
        return change(j);
      }
    }
    return false;
  });
  return ok && found;
}

// Returns a copy, which PrinterForms makes use of when it moves forms out of the result.
std::vector<Form> LoadUserForms() { return Store()->forms; }

namespace {

// A name as NamesEqual compares it.
std::u16string FoldedName(std::u16string_view name) {
  std::u16string out(name);
  for (char16_t& c : out)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  return out;
}

Form StandardForm(const StandardPaper& sp) {
  return Form{sp.name, FORM_BUILTIN, SIZEL{sp.width, sp.length}, RECTL{0, 0, sp.width, sp.length}};
}

// Papers are measured in tenths of a millimetre and forms in thousandths, hence the factor: 2100
// by 2970 becomes 210000 by 297000.
Form PaperForm(const Paper& pp) {
  return Form{pp.name, FORM_PRINTER, SIZEL{pp.width * 100, pp.length * 100},
              RECTL{pp.printable.left * 100, pp.printable.top * 100, pp.printable.right * 100,
                    pp.printable.bottom * 100}};
}

}  // namespace

// The standard papers, then the user forms and the printer's papers of names not listed before.
std::vector<Form> PrinterForms(const Printer& p) {
  std::vector<Form> out;
  std::unordered_set<std::u16string> names;
  for (const StandardPaper& sp : StandardPapers()) {
    out.push_back(StandardForm(sp));
    names.insert(FoldedName(sp.name));
  }
  // The insertion succeeds for the first form of a name, so a user form called like a standard
  // paper is left out.
  for (Form& f : LoadUserForms())
    if (names.insert(FoldedName(f.name)).second) out.push_back(std::move(f));
  for (const Paper& pp : p.papers)
    if (!pp.name.empty() && names.insert(FoldedName(pp.name)).second) out.push_back(PaperForm(pp));
  return out;
}

// A form left out of PrinterForms has the name of one listed before it, so the first of the name is the same.
std::optional<Form> FindPrinterForm(const Printer& p, std::u16string_view name) {
  // Searches in the order in which PrinterForms lists, and must keep to it, or the two would
  // return different forms for a name that occurs twice.
  for (const StandardPaper& sp : StandardPapers())
    if (NamesEqual(sp.name, name)) return StandardForm(sp);
  const auto store = Store();
  for (const Form& f : store->forms)
    if (NamesEqual(f.name, name)) return f;
  for (const Paper& pp : p.papers)
    if (!pp.name.empty() && NamesEqual(pp.name, name)) return PaperForm(pp);
  return std::nullopt;
}

std::vector<Port> LoadPorts() {
  const auto store = Store();
  std::vector<Port> out;
  // The first port of a name wins and nameless ones are dropped. The listed ports are added first,
  // so their monitor and description prevail over the defaults made for a printer's port.
  auto add = [&](const Port& p) {
    for (const Port& q : out)
      if (NamesEqual(q.name, p.name)) return;
    if (!p.name.empty()) out.push_back(p);
  };
  for (const Port& p : store->ports) add(p);
  // Ports that printers name are installed too.
  for (const Printer& p : store->printers)
    if (!(p.attributes & PRINTER_ATTRIBUTE_NETWORK)) add(Port{p.port, u"Local Port", u"Local Port", 3});
  return out;
}

}  // namespace plat::spool
