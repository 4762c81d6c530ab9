/*
 * Answers version queries from a JSON sidecar beside the file. MakeBlock parses the text and lays
 * out one self-contained block, while BuildBlock finds the sidecar, keeps the parsed result and
 * turns a stored error into the last error. Size and Get both go through BuildBlock: a caller asks
 * for the size, supplies a buffer, has it filled and then queries it. Query works on that buffer
 * alone and returns pointers into it. The exported A and W functions differ in how they convert
 * their arguments and, for queries, in which text of an entry they select.
 */
#include "platform/win/version.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/machine/parsed_file.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "platform/win/path.h"
#include "settingslib/common/decimal_text.h"

namespace {

// The block handed to callers: header, fixed info, translations, string entries, then the texts.
constexpr char kMagic[4] = {'L', 'M', 'D', 'V'};

// Made of 4-byte fields throughout, so there is no padding and the size is 4 + 4 + 52 + 4 + 4 = 68
// bytes.
struct Header {
  char magic[4];
  DWORD total;
  VS_FIXEDFILEINFO fixed;
  DWORD translations;
  DWORD entries;
};

// Offsets count from the start of the whole block, so the block stays valid when copied to another
// address. wideLen counts UTF-16 units and ansiLen counts bytes, both with the terminator.
struct Entry {
  DWORD langCp;  // as in the key: language in the high word
  DWORD name;    // offset of the UTF-8 name
  DWORD wide;    // offset of the UTF-16 value
  DWORD wideLen;
  DWORD ansi;  // offset of the ANSI value
  DWORD ansiLen;
};

// "a.b.c.d" (missing parts are 0); false when it does not start with a number or a part is too large.
bool ParseVersion(const std::string& text, DWORD* ms, DWORD* ls) {
  int64_t v[4] = {0, 0, 0, 0};
  std::string_view p(text);
  for (int i = 0; i < 4; ++i) {
    if (p.empty() || p[0] < '0' || p[0] > '9') {
      if (i == 0) return false;
      break;
    }
    const decimal::Reading r =
        decimal::Read(p, {decimal::Blanks::None, decimal::Past::Clamp32, decimal::Signs::None});
    v[i] = r.value;
    // Each part has to fit a 16-bit half. The outputs are still untouched when this fails.
    if (v[i] > 0xFFFF) return false;
    p.remove_prefix(r.end);
    // Whatever follows the last number is ignored, so "1.2 beta" is 1.2.0.0.
    if (p.empty() || p[0] != '.') break;
    p.remove_prefix(1);
  }
  *ms = MAKELONG(static_cast<WORD>(v[1]), static_cast<WORD>(v[0]));
  *ls = MAKELONG(static_cast<WORD>(v[3]), static_cast<WORD>(v[2]));
  return true;
}

std::optional<DWORD> ParseLangCp(const std::string& key) {
  // Insisting on exactly eight hex digits rules out signs, blanks and a 0x prefix, so stoul can
  // neither throw nor exceed 32 bits. "041104B0" gives language 0x0411 in the high word and code
  // page 0x04B0 in the low word.
  if (key.size() != 8 || key.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
  return static_cast<DWORD>(std::stoul(key, nullptr, 16));
}

void Append(std::vector<uint8_t>& out, const void* data, size_t n) {
  const auto* p = static_cast<const uint8_t*>(data);
  out.insert(out.end(), p, p + n);
}

DWORD Fail(DWORD error) {
  SetLastError(error);
  return 0;
}

// The block made of a sidecar's text in the machine's code page, or the error that stops it.
struct Made {
  // 0 means the block is usable. The error travels with the result, so a kept result can report it
  // again on later calls.
  DWORD error = 0;
  std::vector<uint8_t> block;
};

Made MakeBlock(const std::string& text) {
  // The parser recurses once per level: a text nested deeper is one that does not parse.
  if (plat::JsonDepth(text, plat::kJsonDepthLimit) > plat::kJsonDepthLimit) return Made{ERROR_RESOURCE_DATA_NOT_FOUND, {}};
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return Made{ERROR_RESOURCE_DATA_NOT_FOUND, {}};
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  VS_FIXEDFILEINFO& f = h.fixed;
  f.dwSignature = VS_FFI_SIGNATURE;
  f.dwStrucVersion = VS_FFI_STRUCVERSION;
  f.dwFileFlagsMask = VS_FFI_FILEFLAGSMASK;
  f.dwFileOS = VOS_NT_WINDOWS32;
  f.dwFileType = VFT_DLL;
  std::vector<DWORD> translations;
  std::map<std::string, std::string> strings;
  // Explicit checks and wrongly typed values both throw in here and end as the same error. value()
  // uses its default only when the key is absent; a key of the wrong type throws.
  try {
    if (!j.is_object() || !j.contains("fileVersion")) throw std::runtime_error("no version");
    std::string fileVersion = j.at("fileVersion").get<std::string>();
    std::string productVersion = j.value("productVersion", fileVersion);
    if (!ParseVersion(fileVersion, &f.dwFileVersionMS, &f.dwFileVersionLS)) throw std::runtime_error("bad version");
    // A product version text that is not numeric leaves the file version in the fixed part.
    if (!ParseVersion(productVersion, &f.dwProductVersionMS, &f.dwProductVersionLS)) {
      f.dwProductVersionMS = f.dwFileVersionMS;
      f.dwProductVersionLS = f.dwFileVersionLS;
    }
    f.dwFileOS = j.value("fileOS", f.dwFileOS);
    f.dwFileType = j.value("fileType", f.dwFileType);
    f.dwFileSubtype = j.value("fileSubtype", f.dwFileSubtype);
    f.dwFileFlags = j.value("fileFlags", f.dwFileFlags);
    for (const std::string& key : j.value("translations", std::vector<std::string>{"041104B0"})) {
      auto langCp = ParseLangCp(key);
      if (!langCp) throw std::runtime_error("bad translation");
      translations.push_back(*langCp);
    }
    // The version texts go in first, so an entry of the same name under "strings" replaces them.
    strings["FileVersion"] = fileVersion;
    strings["ProductVersion"] = productVersion;
    if (j.contains("strings"))
      for (const auto& [name, value] : j.at("strings").items()) strings[name] = value.get<std::string>();
  } catch (const std::exception&) {
    return Made{ERROR_RESOURCE_DATA_NOT_FOUND, {}};
  }

  std::vector<Entry> entries;
  std::vector<uint8_t> pool;
  // Entries store offsets into the pool, so its start must be known before any text is appended.
  // The loop below therefore has to add exactly one entry per translation and string. One
  // translation and two strings give 68 + 4 + 2 * 24 = 120.
  const size_t poolStart = sizeof(Header) + translations.size() * sizeof(DWORD) +
                           translations.size() * strings.size() * sizeof(Entry);
  auto offset = [&] { return static_cast<DWORD>(poolStart + pool.size()); };
  for (DWORD langCp : translations) {
    for (const auto& [name, value] : strings) {
      Entry e{};
      e.langCp = langCp;
      e.name = offset();
      Append(pool, name.c_str(), name.size() + 1);
      // UTF-16 text needs an even offset; poolStart is a multiple of 4, so the pool size alone
      // decides the parity.
      if (pool.size() % 2) pool.push_back(0);
      std::u16string wide = plat::Utf8ToUtf16(value);
      e.wide = offset();
      e.wideLen = static_cast<DWORD>(wide.size() + 1);
      Append(pool, wide.c_str(), (wide.size() + 1) * sizeof(char16_t));
      std::string ansi = plat::Utf16ToAnsi(wide);
      e.ansi = offset();
      e.ansiLen = static_cast<DWORD>(ansi.size() + 1);
      Append(pool, ansi.c_str(), ansi.size() + 1);
      while (pool.size() % 4) pool.push_back(0);
      entries.push_back(e);
    }
  }
  h.translations = static_cast<DWORD>(translations.size());
  h.entries = static_cast<DWORD>(entries.size());
  h.total = static_cast<DWORD>(poolStart + pool.size());
  std::vector<uint8_t> block;
  block.reserve(h.total);
  // The order of these appends must match the sum in poolStart and the arithmetic in Query.
  Append(block, &h, sizeof h);
  for (DWORD t : translations) {
    // Stored as Windows does: language in the low word, code page in the high word.
    DWORD pair = MAKELONG(HIWORD(t), LOWORD(t));
    // 0x041104B0 is stored as 0x04B00411.
    Append(block, &pair, sizeof pair);
  }
  for (const Entry& e : entries) Append(block, &e, sizeof e);
  Append(block, pool.data(), pool.size());
  return Made{0, std::move(block)};
}

// Builds the block of `fileUtf8`; empty with the last error set on failure. The sidecar is read and the block
// made once per version of the sidecar and code page.
std::vector<uint8_t> BuildBlock(const std::string& fileUtf8) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string file = plat::NativePath(fileUtf8);
  if (file.empty() || !fs::is_regular_file(file, ec)) return Fail(ERROR_FILE_NOT_FOUND), std::vector<uint8_t>{};
  const std::string sidecar = plat::NativePath(file + ".version.json");
  // The ANSI texts depend on the code page, so it is part of the key; otherwise a changed code
  // page would still get the old texts.
  const std::string kind = "version block " + std::to_string(GetACP());
  auto made = plat::ReadParsed<Made>(sidecar, kind, [&](const std::string* text) {
    // A sidecar that is there but cannot be read is a resource that cannot be read.
    if (!text) return std::make_shared<const Made>(Made{fs::is_regular_file(sidecar, ec)
                                                             ? DWORD{ERROR_RESOURCE_DATA_NOT_FOUND}
                                                             : DWORD{ERROR_RESOURCE_TYPE_NOT_FOUND}, {}});
    return std::make_shared<const Made>(MakeBlock(*text));
  });
  if (made->error) return Fail(made->error), std::vector<uint8_t>{};
  return made->block;
}

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters pass through intact.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

BOOL Query(LPCVOID block, const std::string& subBlock, bool wide, LPVOID* buffer, UINT* len) {
  if (!block || !buffer || !len) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const auto* base = static_cast<const uint8_t*>(block);
  Header h;
  // Copied out instead of read in place, since the caller's buffer need not be aligned for Header.
  std::memcpy(&h, base, sizeof h);
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) {
    SetLastError(ERROR_INVALID_DATA);
    return FALSE;
  }
  // Path elements, without regard to case or to doubled separators.
  std::vector<std::string> parts;
  // "\StringFileInfo\041104B0\CompanyName" becomes "stringfileinfo", "041104b0", "companyname".
  // The lowered hex digits still parse.
  std::string cur;
  for (char c : subBlock) {
    if (c == '\\' || c == '/') {
      if (!cur.empty()) parts.push_back(Lower(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(Lower(cur));

  if (parts.empty()) {
    *buffer = const_cast<uint8_t*>(base + offsetof(Header, fixed));
    *len = sizeof(VS_FIXEDFILEINFO);
    return TRUE;
  }
  if (parts.size() == 2 && parts[0] == "varfileinfo" && parts[1] == "translation" && h.translations) {
    *buffer = const_cast<uint8_t*>(base + sizeof(Header));
    *len = h.translations * sizeof(DWORD);
    return TRUE;
  }
  if (parts.size() == 3 && parts[0] == "stringfileinfo") {
    auto langCp = ParseLangCp(parts[1]);
    const uint8_t* entries = base + sizeof(Header) + h.translations * sizeof(DWORD);
    // A malformed language element skips the loop and is reported as a name that was not found.
    for (DWORD i = 0; langCp && i < h.entries; ++i) {
      Entry e;
      std::memcpy(&e, entries + i * sizeof(Entry), sizeof e);
      if (e.langCp != *langCp || Lower(reinterpret_cast<const char*>(base + e.name)) != parts[2]) continue;
      *buffer = const_cast<uint8_t*>(base + (wide ? e.wide : e.ansi));
      *len = wide ? e.wideLen : e.ansiLen;
      return TRUE;
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return FALSE;
  }
  SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
  return FALSE;
}

std::string AnsiToUtf8(LPCSTR s) { return plat::Utf16ToUtf8(plat::AnsiToUtf16(s ? s : "")); }
std::string WideToUtf8(LPCWSTR s) { return plat::Utf16ToUtf8(s ? s : u""); }

DWORD Size(const std::string& file, LPDWORD handle) {
  if (handle) *handle = 0;
  return static_cast<DWORD>(BuildBlock(file).size());
}

BOOL Get(const std::string& file, DWORD len, LPVOID data) {
  std::vector<uint8_t> block = BuildBlock(file);
  if (block.empty()) return FALSE;
  // The sidecar may have changed since the size was asked, so the length is checked against the
  // block as it is now.
  if (!data || len < block.size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(data, block.data(), block.size());
  return TRUE;
}

}  // namespace

DWORD GetFileVersionInfoSizeA(LPCSTR fileName, LPDWORD handle) { return Size(AnsiToUtf8(fileName), handle); }
DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, LPDWORD handle) { return Size(WideToUtf8(fileName), handle); }
BOOL GetFileVersionInfoA(LPCSTR fileName, DWORD, DWORD len, LPVOID data) {
  return Get(AnsiToUtf8(fileName), len, data);
}
BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD, DWORD len, LPVOID data) {
  return Get(WideToUtf8(fileName), len, data);
}
// A block holds both encodings, so one filled through either function can be queried through
// either. Its ANSI texts are in the code page that was current when it was built.
BOOL VerQueryValueA(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, UINT* len) {
  return Query(block, AnsiToUtf8(subBlock), false, buffer, len);
}
BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, UINT* len) {
  return Query(block, WideToUtf8(subBlock), true, buffer, len);
}
