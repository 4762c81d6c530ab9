#include "platform/registry/store.h"

#include <algorithm>

#include "platform/machine/parsed_file.h"
#include "platform/registry/reg_text.h"
#include "platform/registry/registry.h"
#include "platform/win/errors.h"

namespace plat::reg {

namespace {

struct TypeName {
  DWORD type;
  const char* name;
};
constexpr TypeName kTypeNames[] = {
    {0, "REG_NONE"},     {1, "REG_SZ"},        {2, "REG_EXPAND_SZ"}, {3, "REG_BINARY"},
    {4, "REG_DWORD"},    {5, "REG_DWORD_BIG_ENDIAN"}, {6, "REG_LINK"}, {7, "REG_MULTI_SZ"},
    {11, "REG_QWORD"},
};

json TypeToJson(DWORD type) {
  for (const auto& t : kTypeNames)
    if (t.type == type) return t.name;
  return type;
}

DWORD TypeFromJson(const json& j) {
  if (j.is_number_unsigned() || j.is_number_integer()) return static_cast<DWORD>(j.get<int64_t>());
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    for (const auto& t : kTypeNames)
      if (s == t.name) return t.type;
  }
  throw json::type_error::create(302, "unknown registry value type", &j);
}

std::string ToHex(const BYTE* p, size_t n) {
  static const char* hex = "0123456789abcdef";
  std::string s;
  s.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    s.push_back(hex[p[i] >> 4]);
    s.push_back(hex[p[i] & 15]);
  }
  return s;
}

std::vector<BYTE> FromHex(const json& j) {
  const std::string& s = j.get_ref<const std::string&>();
  std::vector<BYTE> out;
  int hi = -1;
  for (char c : s) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c == ' ' || c == '\n' || c == '\t' || c == '\r') continue;
    else throw json::type_error::create(302, "bad hex data", &j);
    if (hi < 0) {
      hi = v;
    } else {
      out.push_back(static_cast<BYTE>(hi * 16 + v));
      hi = -1;
    }
  }
  if (hi >= 0) throw json::type_error::create(302, "odd hex data", &j);
  return out;
}

void AppendUnits(std::vector<BYTE>& out, std::u16string_view s) {
  for (char16_t c : s) {
    out.push_back(static_cast<BYTE>(c & 0xFF));
    out.push_back(static_cast<BYTE>(c >> 8));
  }
}

std::u16string UnitsOf(const BYTE* data, size_t size) {
  std::u16string u(size / 2, u'\0');
  for (size_t i = 0; i < u.size(); ++i) u[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  return u;
}

bool AllNul(std::u16string_view s) {
  return std::all_of(s.begin(), s.end(), [](char16_t c) { return c == 0; });
}

// A stored (UTF-8) name against a wide one, as NamesEqual compares them; ASCII names without converting.
bool SameName(const std::string& stored, std::u16string_view name) {
  if (stored.size() < name.size()) return false;
  if (std::all_of(stored.begin(), stored.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    if (stored.size() != name.size()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
      const char16_t a = static_cast<char16_t>(stored[i]);
      if (a != name[i] && !NamesEqual(std::u16string_view(&a, 1), name.substr(i, 1))) return false;
    }
    return true;
  }
  return NamesEqual(Utf8To16(stored), name);
}

const json& Keys(const json& node) {
  static const json kEmpty = json::object();
  auto it = node.find("keys");
  if (it == node.end()) return kEmpty;
  if (!it->is_object()) throw json::type_error::create(302, "keys must be an object", &node);
  return *it;
}

}  // namespace

fs::path StoreFile(Hive hive) {
  return MachineFolder() / "registry" / (hive == Hive::CurrentUser ? "HKCU.json" : "HKLM.json");
}

namespace {

// The store as read: missing is empty, text that is no JSON object is corrupt.
LONG StoreOf(const std::shared_ptr<const JsonFile>& f, std::shared_ptr<const json>& root) {
  if (!f->exists) {
    static const auto kEmpty = std::make_shared<const json>(json::object());
    root = kEmpty;
    return ERROR_SUCCESS;
  }
  if (!f->valid || !f->value.is_object()) return ERROR_BADDB;
  root = std::shared_ptr<const json>(f, &f->value);
  return ERROR_SUCCESS;
}

}  // namespace

LONG LoadStore(Hive hive, std::shared_ptr<const json>& root) {
  const char* name = hive == Hive::CurrentUser ? "registry/HKCU.json" : "registry/HKLM.json";
  return StoreOf(ReadJsonFileShared(MachinePath(name)), root);
}

LONG UpdateStore(Hive hive, const std::function<LONG(json& root, bool& changed)>& change) {
  fs::path file = StoreFile(hive);
  if (!EnsurePrivateFolder(file.parent_path())) return ERROR_CANTWRITE;
  LONG rc = ERROR_SUCCESS;
  bool ok = UpdateJsonFile(file, [&](json& root) {
    // The lock is held here: a file that does not parse is corrupt, not empty, and is left alone.
    std::shared_ptr<const json> current;
    rc = StoreOf(ReadJsonFileShared(file), current);
    if (rc != ERROR_SUCCESS) return false;
    if (!root.is_object()) root = json::object();
    bool changed = false;
    try {
      rc = change(root, changed);
    } catch (const json::exception&) {
      rc = ERROR_BADDB;
    }
    return rc == ERROR_SUCCESS && changed;
  });
  if (!ok && rc == ERROR_SUCCESS) rc = ERROR_CANTWRITE;
  return rc;
}

const json* FindNode(const json& root, const std::vector<std::u16string>& path) {
  const json* node = &root;
  for (const auto& name : path) {
    const json& keys = Keys(*node);
    const json* next = nullptr;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
      if (SameName(it.key(), name)) {
        if (!it->is_object()) throw json::type_error::create(302, "a key must be an object", &*it);
        next = &*it;
        break;
      }
    }
    if (!next) return nullptr;
    node = next;
  }
  return node;
}

json* FindNode(json& root, const std::vector<std::u16string>& path) {
  return const_cast<json*>(FindNode(static_cast<const json&>(root), path));
}

json* CreateNode(json& root, const std::vector<std::u16string>& path, bool& created) {
  json* node = &root;
  created = false;
  for (const auto& name : path) {
    Keys(*node);  // validates
    json& keys = (*node)["keys"];
    json* next = nullptr;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
      if (SameName(it.key(), name)) {
        if (!it->is_object()) throw json::type_error::create(302, "a key must be an object", &*it);
        next = &*it;
        break;
      }
    }
    created = next == nullptr;
    if (!next) next = &(keys[Utf16To8(name)] = json::object());
    node = next;
  }
  return node;
}

std::vector<std::u16string> SubkeyNames(const json& node) {
  std::vector<std::pair<std::u16string, std::u16string>> names;
  const json& keys = Keys(node);
  for (auto it = keys.begin(); it != keys.end(); ++it) {
    std::u16string n = Utf8To16(it.key());
    names.emplace_back(FoldName(n), n);
  }
  std::sort(names.begin(), names.end());
  std::vector<std::u16string> out;
  out.reserve(names.size());
  for (auto& p : names) out.push_back(std::move(p.second));
  return out;
}

int FindValue(const json& node, std::u16string_view name) {
  auto it = node.find("values");
  if (it == node.end()) return -1;
  if (!it->is_array()) throw json::type_error::create(302, "values must be an array", &node);
  for (size_t i = 0; i < it->size(); ++i) {
    const json& v = (*it)[i];
    if (SameName(v.at("name").get_ref<const std::string&>(), name)) return static_cast<int>(i);
  }
  return -1;
}

bool IsStringType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

Value DecodeValue(const json& v) {
  Value out;
  out.name = Utf8To16(v.at("name").get_ref<const std::string&>());
  out.type = v.contains("type") ? TypeFromJson(v.at("type")) : REG_NONE;
  if (auto hex = v.find("hex"); hex != v.end()) {
    out.data = FromHex(*hex);
    return out;
  }
  auto d = v.find("data");
  switch (out.type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
      if (d != v.end()) AppendUnits(out.data, Utf8To16(d->get_ref<const std::string&>()));
      AppendUnits(out.data, std::u16string(1, u'\0'));
      break;
    case REG_MULTI_SZ: {
      size_t count = 0;
      if (d != v.end()) {
        if (!d->is_array()) throw json::type_error::create(302, "REG_MULTI_SZ data must be an array", &v);
        for (const auto& s : *d) {
          AppendUnits(out.data, Utf8To16(s.get_ref<const std::string&>()));
          AppendUnits(out.data, std::u16string(1, u'\0'));
          ++count;
        }
      }
      AppendUnits(out.data, std::u16string(count ? 1 : 2, u'\0'));
      break;
    }
    case REG_DWORD: {
      DWORD n = 0;
      if (d != v.end()) {
        if (!d->is_number_integer()) throw json::type_error::create(302, "REG_DWORD data must be a number", &v);
        n = static_cast<DWORD>(d->get<int64_t>());
      }
      for (int i = 0; i < 4; ++i) out.data.push_back(static_cast<BYTE>(n >> (8 * i)));
      break;
    }
    default:
      if (d != v.end()) out.data = FromHex(*d);
      break;
  }
  return out;
}

json EncodeValue(std::u16string_view name, DWORD type, const BYTE* data, DWORD size) {
  json v = {{"name", Utf16To8(name)}, {"type", TypeToJson(type)}};
  static const BYTE kNone = 0;
  if (!data) data = &kNone, size = 0;
  bool done = false;
  if ((type == REG_SZ || type == REG_EXPAND_SZ) && size % 2 == 0) {
    std::u16string u = UnitsOf(data, size);
    size_t end = u.find(u'\0');
    std::string text;
    if ((end == std::u16string::npos || AllNul(std::u16string_view(u).substr(end))) &&
        Utf16To8(std::u16string_view(u).substr(0, end), text)) {
      v["data"] = text;
      done = true;
    }
  } else if (type == REG_MULTI_SZ && size % 2 == 0) {
    std::u16string u = UnitsOf(data, size);
    std::u16string_view rest(u);
    json list = json::array();
    bool ok = true;
    while (!rest.empty() && rest[0] != u'\0') {
      size_t end = rest.find(u'\0');
      std::string text;
      if (!Utf16To8(rest.substr(0, end), text)) ok = false;
      list.push_back(text);
      rest = end == std::u16string_view::npos ? std::u16string_view() : rest.substr(end + 1);
    }
    // Only the exact form: one terminator after the last text (two for an empty list), so that the record
    // decodes to the same bytes; anything else is kept as hex.
    if (ok && rest.size() == (list.empty() ? 2u : 1u) && AllNul(rest)) {
      v["data"] = list;
      done = true;
    }
  } else if (type == REG_DWORD && size == 4) {
    v["data"] = static_cast<DWORD>(data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<DWORD>(data[3]) << 24));
    done = true;
  } else if (!IsStringType(type) && type != REG_DWORD) {
    v["data"] = ToHex(data, size);
    done = true;
  }
  if (!done) v["hex"] = ToHex(data, size);
  return v;
}

}  // namespace plat::reg
