#include "platform/spool/printers.h"

#include <algorithm>
#include <memory>

#include "platform/machine/parsed_file.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"

namespace plat::spool {

using nlohmann::json;

std::string ToUtf8(std::u16string_view s) { return Utf16ToUtf8(s); }

std::u16string ToUtf16(std::string_view s) { return Utf8ToUtf16(s); }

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

void CopyName(WCHAR* dst, size_t n, std::u16string_view s) {
  size_t k = std::min(s.size(), n - 1);
  std::copy_n(s.data(), k, dst);
  std::fill(dst + k, dst + n, u'\0');
}

std::u16string FieldText(const WCHAR* src, size_t n) {
  size_t k = 0;
  while (k < n && src[k]) ++k;
  return std::u16string(src, k);
}

bool IsValidLocalName(std::u16string_view name) {
  return !name.empty() && name.find(u'\\') == std::u16string_view::npos &&
         name.find(u',') == std::u16string_view::npos;
}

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

bool Printer::IsUserPaperCode(SHORT id) const {
  if (id == DMPAPER_USER) return userSize.has_value();
  return std::find(userPaperCodes.begin(), userPaperCodes.end(), id) != userPaperCodes.end();
}

const Bin* Printer::FindBin(SHORT id) const {
  for (const Bin& b : bins)
    if (b.id == id) return &b;
  return nullptr;
}

fs::path PrintersFile() { return MachineFolder() / "printers.json"; }

namespace {

std::u16string Str(const json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return {};
  return ToUtf16(it->get<std::string>());
}

std::vector<BYTE> FromHex(const std::string& text) {
  std::vector<BYTE> out;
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
  throw json::type_error::create(302, "unknown printer attribute " + n, nullptr);
}

DWORD RegType(const json& t) {
  if (t.is_number_unsigned()) return t.get<DWORD>();
  std::string s = t.get<std::string>();
  if (s == "REG_SZ") return 1;
  if (s == "REG_EXPAND_SZ") return 2;
  if (s == "REG_BINARY") return 3;
  if (s == "REG_DWORD") return 4;
  if (s == "REG_MULTI_SZ") return 7;
  throw json::type_error::create(302, "unknown value type " + s, nullptr);
}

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
  switch (d.type) {
    case 1:
    case 2:
      AppendUtf16Bytes(d.data, ToUtf16(v.get<std::string>()));
      break;
    case 4: {
      DWORD x = v.get<DWORD>();
      for (int i = 0; i < 4; ++i) d.data.push_back(static_cast<BYTE>(x >> (8 * i)));
      break;
    }
    case 7:
      for (const json& s : v) AppendUtf16Bytes(d.data, ToUtf16(s.get<std::string>()));
      d.data.push_back(0);
      d.data.push_back(0);
      break;
    default:
      d.data = FromHex(v.get<std::string>());
  }
  return d;
}

POINT Pair(const json& j) { return POINT{j.at(0).get<LONG>(), j.at(1).get<LONG>()}; }

std::vector<BYTE> ParseDevmode(const json& d, const Printer& p) {
  std::vector<BYTE> priv;
  if (d.contains("private")) priv = FromHex(d.at("private").get<std::string>());
  size_t extra = d.value("extra", priv.size());
  if (extra > 0xFFFF) throw json::type_error::create(302, "private part too large", nullptr);
  priv.resize(extra, 0);
  WORD size = d.value("size", static_cast<WORD>(sizeof(DEVMODEW)));
  if (size < offsetof(DEVMODEW, dmFields) + 4 || size > sizeof(DEVMODEW))
    throw json::type_error::create(302, "bad devmode size", nullptr);

  std::vector<BYTE> bytes(sizeof(DEVMODEW), 0);
  DEVMODEW* dm = reinterpret_cast<DEVMODEW*>(bytes.data());
  CopyName(dm->dmDeviceName, CCHDEVICENAME, p.name);
  dm->dmSpecVersion = d.value("specVersion", DM_SPECVERSION);
  dm->dmDriverVersion = d.value("driverVersion", static_cast<WORD>(1));
  dm->dmSize = size;
  dm->dmDriverExtra = static_cast<WORD>(extra);
  dm->dmOrientation = d.value("orientation", DMORIENT_PORTRAIT);
  dm->dmPaperSize = d.value("paper", p.papers.empty() ? DMPAPER_A4 : p.papers.front().id);
  dm->dmPaperLength = d.value("paperLength", static_cast<SHORT>(0));
  dm->dmPaperWidth = d.value("paperWidth", static_cast<SHORT>(0));
  dm->dmScale = d.value("scale", static_cast<SHORT>(100));
  dm->dmCopies = d.value("copies", static_cast<SHORT>(1));
  dm->dmDefaultSource = d.value("source", p.bins.empty() ? DMBIN_AUTO : p.bins.front().id);
  SHORT q = p.resolutions.empty() ? 300 : static_cast<SHORT>(p.resolutions.front().x);
  dm->dmPrintQuality = d.value("quality", q);
  dm->dmYResolution = d.value(
      "yResolution", p.resolutions.empty() ? q : static_cast<SHORT>(p.resolutions.front().y));
  dm->dmColor = d.value("color", p.color ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME);
  dm->dmDuplex = d.value("duplex", DMDUP_SIMPLEX);
  dm->dmCollate = d.value("collate", DMCOLLATE_FALSE);
  dm->dmTTOption = d.value("ttOption", DMTT_DOWNLOAD);
  dm->dmMediaType = d.value("mediaType", p.mediaTypes.empty() ? 0u : p.mediaTypes.front().id);
  dm->dmDitherType = d.value("ditherType", 0u);
  std::u16string form = Str(d, "formName");
  if (form.empty())
    if (const Paper* pp = p.FindPaper(dm->dmPaperSize)) form = pp->name;
  CopyName(dm->dmFormName, CCHFORMNAME, form);

  DWORD fields = d.value("fields", 0u);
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

  bytes.resize(size);
  bytes.insert(bytes.end(), priv.begin(), priv.end());
  return bytes;
}

}  // namespace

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
    if (a->is_array())
      for (const json& n : *a) p.attributes |= AttributeBit(n.get<std::string>());
    else
      p.attributes = a->get<DWORD>();
  }
  bool connection = IsConnectionName(p.name);
  if (!connection && !IsValidLocalName(p.name)) throw json::type_error::create(302, "bad printer name", &j);
  if (!(p.attributes & (PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_NETWORK)))
    p.attributes |= connection ? PRINTER_ATTRIBUTE_NETWORK : PRINTER_ATTRIBUTE_LOCAL;
  if (connection) {
    p.attributes |= PRINTER_ATTRIBUTE_NETWORK;
    if (p.server.empty()) p.server = p.name.substr(0, p.name.find(u'\\', 2));
    if (p.share.empty()) p.share = p.name.substr(p.name.find(u'\\', 2) + 1);
  }
  p.attributes &= ~PRINTER_ATTRIBUTE_DEFAULT;  // the default printer is WIN.INI's
  p.status = j.value("status", 0u);
  p.jobs = j.value("jobs", 0u);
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
    for (char16_t c : p.driver.name)
      if (f.size() < 8 && ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
        f.push_back(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c);
    p.driver.file = (f.empty() ? u"DRIVER" : f) + u".DLL";
  }

  if (auto a = j.find("papers"); a != j.end()) {
    for (const json& e : *a) {
      Paper pp;
      pp.id = e.at("id").get<SHORT>();
      pp.name = Str(e, "name");
      POINT s = Pair(e.at("size"));
      pp.width = s.x;
      pp.length = s.y;
      if (pp.width <= 0 || pp.length <= 0) throw json::type_error::create(302, "bad paper size", &e);
      if (auto r = e.find("printable"); r != e.end()) {
        pp.printable = RECT{r->at(0).get<LONG>(), r->at(1).get<LONG>(), r->at(2).get<LONG>(), r->at(3).get<LONG>()};
      } else {
        pp.printable = RECT{42, 42, pp.width - 42, pp.length - 42};
      }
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
    for (const json& c : *u) p.userPaperCodes.push_back(c.get<SHORT>());
  if (auto a = j.find("bins"); a != j.end())
    for (const json& e : *a) p.bins.push_back(Bin{e.at("id").get<SHORT>(), Str(e, "name")});
  if (auto a = j.find("resolutions"); a != j.end())
    for (const json& e : *a) p.resolutions.push_back(Pair(e));
  if (auto a = j.find("mediaTypes"); a != j.end())
    for (const json& e : *a) p.mediaTypes.push_back(MediaType{e.at("id").get<DWORD>(), Str(e, "name")});
  if (auto a = j.find("fonts"); a != j.end())
    for (const json& e : *a) p.fonts.push_back(Font{Str(e, "face"), e.value("pitch", std::string()) == "fixed"});
  p.maxCopies = std::clamp(j.value("maxCopies", 1), 1, 32767);
  p.duplex = j.value("duplex", false);
  p.color = j.value("color", false);
  p.collate = j.value("collate", false);
  p.landscape = j.value("landscape", 90);
  if (auto a = j.find("data"); a != j.end())
    for (const json& e : *a) p.data.push_back(ParseSeed(e));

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
    try {
      Form f;
      f.name = Str(e, "name");
      f.flags = FORM_USER;
      POINT s = Pair(e.at("size"));
      f.size = SIZEL{s.x, s.y};
      if (auto a = e.find("area"); a != e.end())
        f.area = RECTL{a->at(0).get<LONG>(), a->at(1).get<LONG>(), a->at(2).get<LONG>(), a->at(3).get<LONG>()};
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
    if (!e.is_object()) continue;
    try {
      out.push_back(Port{Str(e, "name"), e.contains("monitor") ? Str(e, "monitor") : u"Local Port",
                         e.contains("description") ? Str(e, "description") : u"Local Port", e.value("type", 3u)});
    } catch (const json::exception&) {
    }
  }
  return out;
}

std::shared_ptr<const PrinterStore> Store() {
  return ReadParsed<PrinterStore>(MachinePath("printers.json"), "printers", [](const std::string* text) {
    auto store = std::make_shared<PrinterStore>();
    if (!text) return store;
    const json root = json::parse(*text, nullptr, false);
    if (!root.is_object()) return store;
    if (auto it = root.find("printers"); it != root.end() && it->is_array()) {
      for (const json& j : *it) {
        try {
          store->printers.push_back(ParsePrinter(j));
        } catch (const json::exception&) {
        }
      }
    }
    store->forms = ParseForms(root);
    store->ports = ParsePorts(root);
    return store;
  });
}

}  // namespace

std::vector<Printer> LoadPrinters() { return Store()->printers; }

std::optional<Printer> LoadPrinter(std::u16string_view name) {
  if (name.empty()) return std::nullopt;
  for (const Printer& p : Store()->printers)
    if (NamesEqual(p.name, name)) return p;
  return std::nullopt;
}

bool PrinterExists(std::u16string_view name) {
  if (name.empty()) return false;
  for (const Printer& p : Store()->printers)
    if (NamesEqual(p.name, name)) return true;
  return false;
}

bool UpdatePrinterRecord(std::u16string_view name, const std::function<bool(json&)>& change) {
  bool found = false;
  bool ok = UpdateJsonFile(PrintersFile(), [&](json& root) {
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

std::vector<Form> LoadUserForms() { return Store()->forms; }

std::vector<Form> PrinterForms(const Printer& p) {
  std::vector<Form> out;
  auto known = [&](std::u16string_view name) {
    for (const Form& f : out)
      if (NamesEqual(f.name, name)) return true;
    return false;
  };
  for (const StandardPaper& sp : StandardPapers())
    out.push_back(Form{sp.name, FORM_BUILTIN, SIZEL{sp.width, sp.length}, RECTL{0, 0, sp.width, sp.length}});
  for (Form& f : LoadUserForms())
    if (!known(f.name)) out.push_back(std::move(f));
  for (const Paper& pp : p.papers) {
    if (pp.name.empty() || known(pp.name)) continue;
    out.push_back(Form{pp.name, FORM_PRINTER, SIZEL{pp.width * 100, pp.length * 100},
                       RECTL{pp.printable.left * 100, pp.printable.top * 100, pp.printable.right * 100,
                             pp.printable.bottom * 100}});
  }
  return out;
}

std::vector<Port> LoadPorts() {
  const auto store = Store();
  std::vector<Port> out;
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
