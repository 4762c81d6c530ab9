// Writes the code-page tables of platform/text from the build machine's iconv, so that no process builds them
// at run time. Usage: gen_codepages <output file>
//
// Per code page: the unit of each single byte, which bytes lead a two-byte character, the unit of each lead
// byte with a trail byte 0x40-0xFF, and the encoder's choices that differ from the decoder's table read
// backwards (first byte sequence of a unit wins): among duplicates, and one-way (best-fit) mappings.
#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char16_t kUnmapped = 0xFFFF;

struct Page {
  unsigned id;
  const char* name;
};

// The code pages the platform converts (Windows number, iconv name).
constexpr Page kPages[] = {
    {437, "CP437"},     {850, "CP850"},     {852, "CP852"},     {866, "CP866"},     {874, "CP874"},
    {932, "CP932"},     {936, "CP936"},     {949, "CP949"},     {950, "CP950"},     {1250, "CP1250"},
    {1251, "CP1251"},   {1252, "CP1252"},   {1253, "CP1253"},   {1254, "CP1254"},   {1255, "CP1255"},
    {1256, "CP1256"},   {1257, "CP1257"},   {1258, "CP1258"},   {20127, "ANSI_X3.4-1968"},
    {28591, "ISO-8859-1"}, {28592, "ISO-8859-2"}, {28595, "ISO-8859-5"}, {28597, "ISO-8859-7"},
    {28599, "ISO-8859-9"}, {28605, "ISO-8859-15"},
};

// Converts `in` with `cd`; returns the iconv errno (0 on success).
int Run(iconv_t cd, const void* in, size_t inLen, void* out, size_t outCap, size_t* outLen, size_t* left) {
  ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* ip = static_cast<char*>(const_cast<void*>(in));
  char* op = static_cast<char*>(out);
  size_t il = inLen, ol = outCap;
  int err = 0;
  if (::iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) err = errno;
  if (err == 0) ::iconv(cd, nullptr, nullptr, &op, &ol);
  *outLen = outCap - ol;
  *left = il;
  return err;
}

struct Bytes {
  uint8_t len = 0;
  uint8_t b[2] = {0, 0};
  bool operator==(const Bytes& o) const { return len == o.len && b[0] == o.b[0] && (len < 2 || b[1] == o.b[1]); }
};

struct Tables {
  char16_t single[256];
  bool lead[256] = {};
  std::vector<uint8_t> leads;
  std::vector<char16_t> pairs;  // per lead byte, trails 0x40-0xFF
  struct Fix {
    char16_t unit;
    Bytes bytes;
  };
  std::vector<Fix> fixes;
};

enum class Built { Ok, Missing, Bad };

Built Build(const Page& page, Tables& t) {
  iconv_t dec = ::iconv_open("UTF-16LE", page.name);
  if (dec == reinterpret_cast<iconv_t>(-1)) return Built::Missing;
  iconv_t enc = ::iconv_open(page.name, "UTF-16LE");
  if (enc == reinterpret_cast<iconv_t>(-1)) {
    ::iconv_close(dec);
    return Built::Missing;
  }
  auto decodeOne = [&](const uint8_t* bytes, size_t n, char16_t* u) {
    uint8_t out[8];
    size_t outLen = 0, left = 0;
    int err = Run(dec, bytes, n, out, sizeof out, &outLen, &left);
    if (err == 0 && left == 0 && outLen == 2) {
      *u = static_cast<char16_t>(out[0] | (out[1] << 8));
      return 0;
    }
    return err ? err : EILSEQ;
  };
  for (int b = 0; b < 256; ++b) {
    uint8_t in[1] = {static_cast<uint8_t>(b)};
    char16_t u = kUnmapped;
    int err = decodeOne(in, 1, &u);
    t.single[b] = err == 0 ? u : kUnmapped;
    if (err == EINVAL) {
      t.lead[b] = true;
      t.leads.push_back(static_cast<uint8_t>(b));
    }
  }
  bool ok = true;
  for (uint8_t b : t.leads) {
    for (int tr = 0; tr < 256; ++tr) {
      uint8_t in[2] = {b, static_cast<uint8_t>(tr)};
      char16_t u = kUnmapped;
      bool mapped = decodeOne(in, 2, &u) == 0;
      if (tr >= 0x40) {
        t.pairs.push_back(mapped ? u : kUnmapped);
      } else if (mapped) {
        std::fprintf(stderr, "gen_codepages: %s maps %02X %02X; trail bytes below 0x40 are not kept\n", page.name,
                     b, tr);
        ok = false;
      }
    }
  }
  // The decoder's table read backwards, as the platform rebuilds it.
  std::vector<Bytes> inverse(65536);
  for (int b = 0; b < 256; ++b)
    if (!t.lead[b] && t.single[b] != kUnmapped && inverse[t.single[b]].len == 0)
      inverse[t.single[b]] = Bytes{1, {static_cast<uint8_t>(b), 0}};
  for (size_t k = 0; k < t.leads.size(); ++k)
    for (int tr = 0x40; tr < 256; ++tr) {
      char16_t u = t.pairs[k * 192 + (tr - 0x40)];
      if (u != kUnmapped && inverse[u].len == 0) inverse[u] = Bytes{2, {t.leads[k], static_cast<uint8_t>(tr)}};
    }
  for (uint32_t c = 0; c < 65536; ++c) {
    Bytes e;
    if (c < 0xD800 || c >= 0xE000) {
      uint8_t in[2] = {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)};
      uint8_t out[8];
      size_t outLen = 0, left = 0;
      if (Run(enc, in, 2, out, sizeof out, &outLen, &left) == 0 && left == 0 && outLen >= 1 && outLen <= 2)
        e = Bytes{static_cast<uint8_t>(outLen), {out[0], static_cast<uint8_t>(outLen == 2 ? out[1] : 0)}};
    }
    if (!(e == inverse[c])) t.fixes.push_back({static_cast<char16_t>(c), e});
  }
  ::iconv_close(dec);
  ::iconv_close(enc);
  return ok ? Built::Ok : Built::Bad;
}

template <typename T>
void Array(std::ostream& out, const char* type, const std::string& name, const std::vector<T>& v, int perLine) {
  out << "const " << type << " " << name << "[" << (v.empty() ? 1 : v.size()) << "] = {";
  char buf[16];
  for (size_t i = 0; i < v.size(); ++i) {
    if (i % perLine == 0) out << "\n";
    std::snprintf(buf, sizeof buf, "0x%X,", static_cast<unsigned>(v[i]));
    out << buf;
  }
  if (v.empty()) out << "0";
  out << "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_codepages <output file>\n");
    return 2;
  }
  std::ostringstream out;
  out << "// Generated by platform/text/tools/gen_codepages from iconv; do not edit.\n";
  std::vector<std::string> entries;
  for (const Page& page : kPages) {
    Tables t;
    const Built built = Build(page, t);
    if (built == Built::Bad) return 1;
    if (built == Built::Missing) {
      std::fprintf(stderr, "gen_codepages: iconv has no %s; code page %u is left out\n", page.name, page.id);
      continue;
    }
    const std::string id = std::to_string(page.id);
    Array(out, "char16_t", "kSingle" + id, std::vector<char16_t>(t.single, t.single + 256), 16);
    Array(out, "uint8_t", "kLeads" + id, t.leads, 16);
    Array(out, "char16_t", "kPairs" + id, t.pairs, 16);
    std::vector<char16_t> units;
    std::vector<uint8_t> bytes;
    for (const auto& f : t.fixes) {
      units.push_back(f.unit);
      bytes.push_back(f.bytes.len);
      bytes.push_back(f.bytes.b[0]);
      bytes.push_back(f.bytes.b[1]);
    }
    Array(out, "char16_t", "kFixUnits" + id, units, 16);
    Array(out, "uint8_t", "kFixBytes" + id, bytes, 24);
    entries.push_back("{" + id + ", kSingle" + id + ", kLeads" + id + ", " + std::to_string(t.leads.size()) +
                      ", kPairs" + id + ", kFixUnits" + id + ", kFixBytes" + id + ", " +
                      std::to_string(t.fixes.size()) + "}");
  }
  out << "const GeneratedPage kGeneratedPages[] = {\n";
  for (const auto& e : entries) out << "  " << e << ",\n";
  out << "};\n";
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << out.str();
  file.close();
  return file ? 0 : 1;
}
