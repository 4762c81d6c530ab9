/*
 * Turns raw bytes into a checked pugixml tree. A byte order mark or, without one, the encoding
 * named in the XML declaration decides whether pugixml decodes the bytes itself or they are first
 * converted to UTF-8. The parsed tree then has to pass further well-formedness checks before the
 * document counts as active. Loading from a file only gathers the bytes and hands them to the same
 * path, and failures go through one method that empties the document and keeps the message.
 */
#include "printprog/model/uXMLDocument.h"

#include <iconv.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "settingslib/common/decimal_text.h"

namespace lmp {

namespace {

// Larger documents are refused rather than read into memory.
constexpr size_t kMaxDocumentBytes = size_t{1} << 30;

// Changes ASCII letters only, whatever the locale, so that encoding names compare with the
// lower-case literals below.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// `base` plus the number at the start of the text; 0 (no code page) for a sum outside the code-page range.
UINT CodePageNumber(std::string_view text, int64_t base) {
  // The number is clamped to 32 bits and added in 64, so the sum cannot overflow. The "2" of
  // "iso-8859-2" on base 28590 gives 28592.
  const int64_t n = base + decimal::Read(text, {decimal::Blanks::All, decimal::Past::Clamp32}).value;
  return n >= 0 && n <= 0xFFFFFFFFLL ? static_cast<UINT>(n) : 0;
}

// Bytes of a code page to UTF-8; false on a byte sequence the code page does not have.
bool codePageToUtf8(std::string_view bytes, UINT cp, std::string& out) {
  // MultiByteToWideChar takes a zero length as an error, so empty input is answered here.
  if (bytes.empty()) {
    out.clear();
    return true;
  }
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
  // The first call only measures and the second must fill exactly that many units.
  // MB_ERR_INVALID_CHARS makes a bad byte sequence fail instead of being replaced.
  const int n = MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                    nullptr, 0);
  if (n <= 0) return false;
  std::u16string wide(static_cast<size_t>(n), u'\0');
  if (MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                          n) != n)
    return false;
  out = plat::Utf16ToUtf8(wide);
  return true;
}

// Converts through a fixed buffer, in as many rounds as the input needs. On failure `out` holds
// the part converted so far.
bool iconvToUtf8(std::string_view bytes, const char* from, std::string& out) {
  iconv_t cd = ::iconv_open("UTF-8", from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.clear();
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char buffer[4096];
  bool ok = true;
  while (inLeft > 0) {
    char* o = buffer;
    size_t oLeft = sizeof buffer;
    const size_t r = ::iconv(cd, &in, &inLeft, &o, &oLeft);
    out.append(buffer, static_cast<size_t>(o - buffer));
    // E2BIG only says that the buffer is full: iconv has moved `in` and `inLeft` forward, and the
    // next round goes on from there. Other errors, such as a bad sequence or one cut off at the
    // end, stop the conversion.
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      ok = false;
      break;
    }
  }
  ::iconv_close(cd);
  return ok;
}

// What pugixml can read itself, or the code page to convert from (0 when unknown).
struct Source {
  bool native = false;
  pugi::xml_encoding encoding = pugi::encoding_auto;
  UINT codePage = 0;
  // Converted by iconv instead of a code page; codePage stays 0.
  bool eucJp = false;
};

Source sourceOf(const std::string& name) {
  const std::string e = lower(name);
  Source s;
  if (e.empty()) {
    s.native = true;
  } else if (e == "utf-8" || e == "utf8" || e == "us-ascii" || e == "ascii") {
    s.native = true;
    s.encoding = pugi::encoding_utf8;
  } else if (e == "utf-16" || e == "utf-16le" || e == "utf-16be" || e == "ucs-2") {
    // The encoding stays automatic: a declaration that could be read byte by byte is not itself
    // UTF-16, so pugixml judges by the bytes and not by the name.
    s.native = true;
  } else if (e == "iso-8859-1" || e == "latin1" || e == "iso_8859-1" || e == "l1") {
    s.native = true;
    s.encoding = pugi::encoding_latin1;
  } else if (e == "shift_jis" || e == "shift-jis" || e == "sjis" || e == "x-sjis" || e == "windows-31j" ||
             e == "cp932" || e == "ms_kanji" || e == "csshiftjis" || e == "ms932") {
    s.codePage = 932;
  } else if (e == "euc-jp" || e == "x-euc-jp" || e == "eucjp" || e == "cseucpkdfmtjapanese") {
    s.eucJp = true;
  } else if (startsWith(e, "windows-")) {
    // Names that need other treatment must be caught above: "windows-31j" would give code page 31
    // here.
    s.codePage = CodePageNumber(std::string_view(e).substr(8), 0);
  } else if (startsWith(e, "iso-8859-")) {
    s.codePage = CodePageNumber(std::string_view(e).substr(9), 28590);
  }
  // Turned into 0, an unsupported code page is reported as an unsupported encoding and not as an
  // invalid character.
  if (s.codePage != 0 && !plat::IsCodePageSupported(s.codePage)) s.codePage = 0;
  return s;
}

const char* statusText(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_bad_pi: return "Error parsing document declaration/processing instruction";
    case pugi::status_bad_comment: return "Error parsing comment";
    case pugi::status_bad_cdata: return "Error parsing CDATA section";
    case pugi::status_bad_doctype: return "Error parsing document type declaration";
    case pugi::status_bad_pcdata: return "Error parsing PCDATA section";
    case pugi::status_bad_start_element: return "Error parsing start element tag";
    case pugi::status_bad_attribute: return "Error parsing element attribute";
    case pugi::status_bad_end_element: return "Error parsing end element tag";
    case pugi::status_end_element_mismatch: return "Start-end tags mismatch";
    case pugi::status_unrecognized_tag: return "Unrecognized tag";
    case pugi::status_no_document_element: return "No document element found";
    case pugi::status_out_of_memory: return "Out of memory";
    default: return "Error parsing document";
  }
}

// What pugixml lets through but a conforming parser refuses.
std::u16string wellFormedError(const pugi::xml_document& doc) {
  int elements = 0;
  for (pugi::xml_node n : doc.children()) {
    if (n.type() == pugi::node_element) ++elements;
    // Whitespace between top-level nodes is dropped by the parse options, so a text node found
    // here has real content.
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
      return u"Text is not allowed outside the document element";
  }
  // Fragment parsing accepts input without an element, even an empty one, so that is refused here.
  if (elements == 0) return u"No document element found";
  if (elements > 1) return u"Only one top level element is allowed";
  // Duplicate attribute names, element by element (iteratively: documents may nest deeply).
  std::vector<pugi::xml_node> stack{doc.document_element()};
  // The views point at names held by the document, which must not change during the walk.
  std::set<std::string_view> names;
  while (!stack.empty()) {
    pugi::xml_node n = stack.back();
    stack.pop_back();
    // Names need to be unique within one element only.
    names.clear();
    for (pugi::xml_attribute a : n.attributes())
      if (!names.insert(a.name()).second)
        return u"Duplicate attribute \"" + plat::Utf8ToUtf16(a.name()) + u"\" in element \"" +
               plat::Utf8ToUtf16(n.name()) + u"\"";
    // The last child pushed is visited first, so with several faulty elements the one reported
    // need not be the first in the document.
    for (pugi::xml_node c : n.children())
      if (c.type() == pugi::node_element) stack.push_back(c);
  }
  return std::u16string();
}

}  // namespace

// Answers the name as written, so `<?xml version="1.0" encoding='EUC-JP'?>` gives EUC-JP. A
// declaration that does not fit the expected form counts as naming no encoding. UTF-16 text does
// not match "<?xml" byte by byte and gives an empty name too, which leaves the detection to
// pugixml.
std::string declaredEncoding(std::string_view bytes) {
  if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (!startsWith(bytes, "<?xml")) return std::string();
  const size_t end = bytes.find("?>");
  const std::string_view decl = bytes.substr(0, end);
  size_t pos = decl.find("encoding");
  if (pos == std::string_view::npos) return std::string();
  // Steps over the 8 letters of "encoding"; blanks may stand on either side of the equals sign.
  pos += 8;
  while (pos < decl.size() && (decl[pos] == ' ' || decl[pos] == '\t' || decl[pos] == '\r' || decl[pos] == '\n'))
    ++pos;
  if (pos >= decl.size() || decl[pos] != '=') return std::string();
  ++pos;
  while (pos < decl.size() && (decl[pos] == ' ' || decl[pos] == '\t' || decl[pos] == '\r' || decl[pos] == '\n'))
    ++pos;
  if (pos >= decl.size() || (decl[pos] != '"' && decl[pos] != '\'')) return std::string();
  const char quote = decl[pos++];
  // The value ends at the same kind of quote that opened it.
  const size_t close = decl.find(quote, pos);
  if (close == std::string_view::npos) return std::string();
  return std::string(decl.substr(pos, close - pos));
}

bool TXMLDocument::fail(std::u16string message) {
  // Also ends the life of nodes taken from an earlier load.
  document.reset();
  active_ = false;
  parseError_ = std::move(message);
  return false;
}

bool TXMLDocument::LoadFromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail(u"The system cannot open the file: " + plat::Utf8ToUtf16(file.string()));
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  // When the size cannot be told, reading goes on; LoadFromBytes checks the length again.
  if (!ec && size > kMaxDocumentBytes) return fail(u"The file is too large: " + plat::Utf8ToUtf16(file.string()));
  // Read in pieces so that a read error is seen (badbit), not taken as the end of the file.
  std::string bytes;
  // The last piece is usually short and sets the stream's fail state, so the loop goes by the
  // count read.
  char buf[65536];
  while (in.read(buf, sizeof buf), in.gcount() > 0) bytes.append(buf, static_cast<size_t>(in.gcount()));
  if (in.bad()) return fail(u"The system cannot read the file: " + plat::Utf8ToUtf16(file.string()));
  return LoadFromBytes(bytes);
}

bool TXMLDocument::LoadFromBytes(std::string_view bytes) {
  // The size before any conversion, set even when the document is then refused.
  bytes_ = int64_t(bytes.size());
  if (bytes.size() > kMaxDocumentBytes) return fail(u"The document is too large");
  // A byte order mark outranks the declaration, which is then not looked at.
  const bool bom = startsWith(bytes, "\xEF\xBB\xBF") || startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF");
  Source source;
  std::string encodingName;
  if (bom) {
    source.native = true;
  } else {
    encodingName = declaredEncoding(bytes);
    source = sourceOf(encodingName);
  }
  std::string converted;
  // Views either the caller's bytes or `converted`, which therefore has to live until the parse is
  // done.
  std::string_view input = bytes;
  if (!source.native) {
    bool ok = false;
    if (source.eucJp)
      ok = iconvToUtf8(bytes, "EUC-JP", converted);
    else if (source.codePage != 0)
      ok = codePageToUtf8(bytes, source.codePage, converted);
    else
      return fail(u"The encoding is not supported: " + plat::Utf8ToUtf16(encodingName));
    if (!ok) return fail(u"Invalid character for the declared encoding: " + plat::Utf8ToUtf16(encodingName));
    input = converted;
    // The converted text still declares its old encoding, so UTF-8 is stated outright.
    source.encoding = pugi::encoding_utf8;
  }
  // As a fragment, text outside the document element is kept, so that it can be refused below.
  const unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment;
  const pugi::xml_parse_result r = document.load_buffer(input.data(), input.size(), options, source.encoding);
  if (!r) {
    // The offset counts in the text that was parsed, so after a conversion it can differ from the
    // position in the file.
    return fail(plat::Utf8ToUtf16(statusText(r.status)) + u" at offset " +
                plat::Utf8ToUtf16(std::to_string(r.offset)));
  }
  // The tree is already filled at this point; fail empties it again.
  std::u16string error = wellFormedError(document);
  if (!error.empty()) return fail(std::move(error));
  parseError_.clear();
  active_ = true;
  return true;
}

}  // namespace lmp
