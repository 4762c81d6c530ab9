/*
 * Converts registry values between raw little-endian bytes and JSON records, and works out the
 * bytes a value settles into once stored. EncodeValue picks a readable "data" member where the
 * bytes allow one and falls back to "hex"; DecodeValue reverses this and puts the string
 * terminators back. StoredTextUnits makes the same choice for single strings without building
 * JSON, so its tests must stay in step with EncodeValue's; StoredData and KeepStoredForm both act
 * on its answer. The functions share no mutable state.
 */
#include "platform/registry/store.h"

#include <algorithm>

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

// A type outside the table stays a number: 4 becomes "REG_DWORD", 8 stays 8. TypeFromJson accepts
// both forms.
json TypeToJson(DWORD type) {
  for (const auto& t : kTypeNames)
    if (t.type == type) return t.name;
  return type;
}

DWORD TypeFromJson(const json& j) {
  if (j.is_number_unsigned() || j.is_number_integer()) {
    // An unsigned number too large for int64_t turns negative in the conversion, so the first test
    // rejects it too.
    if (j.is_number_integer() && (j.get<int64_t>() < 0 || j.get<int64_t>() > 0xFFFFFFFFll))
      throw json::out_of_range::create(406, "registry value type outside 32 bits", &j);
    return static_cast<DWORD>(j.get<int64_t>());
  }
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

// Whitespace is skipped even between the two digits of a byte: "0a F f" gives 0A FF. A value that
// is not a string throws from get_ref.
std::vector<BYTE> FromHex(const json& j) {
  const std::string& s = j.get_ref<const std::string&>();
  std::vector<BYTE> out;
  // The pending high digit; -1 means the next digit starts a new byte.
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

// An odd last byte would be dropped, so callers check for an even size first.
std::u16string UnitsOf(const BYTE* data, size_t size) {
  std::u16string u(size / 2, u'\0');
  for (size_t i = 0; i < u.size(); ++i) u[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  return u;
}

// True for an empty view as well.
bool AllNul(std::u16string_view s) {
  return std::all_of(s.begin(), s.end(), [](char16_t c) { return c == 0; });
}

}  // namespace

const char* HiveName(Hive hive) { return hive == Hive::CurrentUser ? "registry/HKCU" : "registry/HKLM"; }

bool IsStringType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

Value DecodeValue(const json& v) {
  Value out;
  out.name = Utf8To16(v.at("name").get_ref<const std::string&>());
  out.type = v.contains("type") ? TypeFromJson(v.at("type")) : REG_NONE;
  // "hex" wins over "data" and is taken as it stands: no terminator is added, even for a string
  // type.
  if (auto hex = v.find("hex"); hex != v.end()) {
    out.data = FromHex(*hex);
    return out;
  }
  auto d = v.find("data");
  switch (out.type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
      if (d != v.end()) AppendUnits(out.data, Utf8To16(d->get_ref<const std::string&>()));
      // Added even when "data" is absent, so an empty string is two zero bytes, not none.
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
      // Each text already carries its own NUL, so one more ends the list: ["a"] gives 61 00 00 00
      // 00 00. An empty list gets two, four zero bytes.
      AppendUnits(out.data, std::u16string(count ? 1 : 2, u'\0'));
      break;
    }
    case REG_DWORD: {
      DWORD n = 0;
      if (d != v.end()) {
        if (!d->is_number_integer()) throw json::type_error::create(302, "REG_DWORD data must be a number", &v);
        // Unsigned numbers are compared as uint64_t, because reading them as int64_t first could
        // wrap.
        if (d->is_number_unsigned() ? d->get<uint64_t>() > 0xFFFFFFFFull
                                    : (d->get<int64_t>() < 0 || d->get<int64_t>() > 0xFFFFFFFFll))
          throw json::out_of_range::create(406, "REG_DWORD data " + d->dump() + " outside 32 bits", &v);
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
  // Null data counts as empty whatever size says; the later code then has a valid pointer.
  if (!data) data = &kNone, size = 0;
  bool done = false;
  if ((type == REG_SZ || type == REG_EXPAND_SZ) && size % 2 == 0) {
    std::u16string u = UnitsOf(data, size);
    size_t end = u.find(u'\0');
    std::string text;
    // Text is kept only if nothing but NULs follows the first one: "A", NUL, "B" goes to hex. The
    // npos test must come first, since substr(npos) would throw.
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
    // Takes one text per turn and stops at an empty one, the list's end. For a, NUL, b, NUL, NUL
    // the list is ["a","b"] and rest is the single last NUL.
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
    // Low byte first: 78 56 34 12 gives 0x12345678. The top byte is widened to DWORD before the
    // shift to keep it out of int's sign bit.
    v["data"] = static_cast<DWORD>(data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<DWORD>(data[3]) << 24));
    done = true;
  } else if (!IsStringType(type) && type != REG_DWORD) {
    // Here hex text goes under "data", which DecodeValue's default case reads back.
    v["data"] = ToHex(data, size);
    done = true;
  }
  if (!done) v["hex"] = ToHex(data, size);
  return v;
}

namespace {

// For a text kept as text (see StoredData): its units up to the first NUL; npos for bytes kept as they are.
size_t StoredTextUnits(DWORD type, const BYTE* data, DWORD size) {
  if (!data) size = 0;
  // REG_MULTI_SZ is left out, so its bytes are always stored unchanged.
  if ((type != REG_SZ && type != REG_EXPAND_SZ) || size % 2 != 0) return std::string::npos;
  const size_t units = size / 2;
  auto unit = [&](size_t i) { return static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8)); };
  size_t end = 0;
  while (end < units && unit(end) != 0) ++end;
  for (size_t i = end; i < units; ++i)
    if (unit(i) != 0) return std::string::npos;
  // A lone surrogate has no UTF-8 form: the bytes are kept as they are.
  for (size_t i = 0; i < end; ++i) {
    const char16_t c = unit(i);
    // A valid surrogate pair is stepped over as one; both halves must lie before the first NUL.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < end && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF)
      ++i;
    else if (c >= 0xD800 && c <= 0xDFFF)
      return std::string::npos;
  }
  return end;
}

}  // namespace

std::vector<BYTE> StoredData(DWORD type, const BYTE* data, DWORD size) {
  if (!data) size = 0;
  const size_t end = StoredTextUnits(type, data, size);
  // Covers other types, odd sizes and strings with content after a NUL.
  if (end == std::string::npos) return std::vector<BYTE>(data, data + size);
  std::vector<BYTE> out(data, data + 2 * end);
  out.push_back(0);
  out.push_back(0);
  return out;
}

void KeepStoredForm(DWORD type, std::vector<BYTE>& bytes) {
  const size_t end = StoredTextUnits(type, bytes.data(), static_cast<DWORD>(bytes.size()));
  if (end == std::string::npos) return;
  // May shrink or grow the buffer: "A" with three NULs goes from 8 bytes to 4, "A" without a
  // terminator from 2 to 4.
  bytes.resize(2 * end + 2);
  bytes[2 * end] = bytes[2 * end + 1] = 0;
}

}  // namespace plat::reg
