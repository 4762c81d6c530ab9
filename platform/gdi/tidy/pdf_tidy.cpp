// The spooler's tidy step on the PDF library, a module of its own (libwinplat_tidy.so) that the spooler loads
// only for a job it tidies: the library and those under it cost every program's start a few milliseconds. Built
// as C++17, as the library's headers do not compile as C++20 with every compiler.
#define POINTERHOLDER_TRANSITION 4  // NOLINT: the library's own switch to its shared pointers

#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFTokenizer.hh>
#include <qpdf/QPDFWriter.hh>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <memory>
#include <set>
#include <vector>

namespace plat::gdi {
namespace {

using Obj = QPDFObjectHandle;

constexpr long long kMaxContent = 1 << 20;  // a page's own content read at most (the page's content is its forms')

// A number as PDF writes it: never in exponent form, which PDF has not.
std::string Num(double d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", d);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string Deflate(const std::string& in) {
  uLongf size = compressBound(uLong(in.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(in.data()), uLong(in.size()),
                6) != Z_OK)
    return {};
  out.resize(size);
  return out;
}

// A content stream holding `content`, deflated when that is shorter (a short one is not worth the compressor's start).
Obj ContentStream(QPDF& q, const std::string& content) {
  if (content.size() < 256) return q.newStream(content);
  const std::string packed = Deflate(content);
  if (!packed.empty() && packed.size() + 20 < content.size()) {
    Obj s = q.newStream();
    s.replaceStreamData(packed, Obj::newName("/FlateDecode"), Obj::newNull());
    return s;
  }
  return q.newStream(content);
}

bool Normal(Obj bm) { return bm.isName() ? bm.getName() == "/Normal" : bm.isArray() && bm.unparse() == "[ /Normal ]"; }

// The page's operations: each operator with its operands' tokens and where they stand in the page's text (an
// array or a dictionary is its tokens, each a token of the operation's).
struct Operand {
  bool name = false;  // a name, `value` its decoded text with the slash
  std::string value;
  size_t at = 0;  // where it starts
};

struct Op {
  std::string op;
  std::vector<Operand> operands;
  size_t from = 0, to = 0;
};

// The operations of `text`, read by the library's tokenizer; nothing when a token is bad, an operation is left
// open at the end, or an inline image holds bytes of its own.
std::optional<std::vector<Op>> ReadOps(const std::string& text) {
  auto input = std::make_shared<BufferInputSource>("page content", text);
  QPDFTokenizer tokens;
  tokens.allowEOF();
  std::vector<Op> list;
  Op cur;
  for (;;) {
    const QPDFTokenizer::Token t = tokens.readToken(input, "page content", true);
    const size_t at = size_t(input->getLastOffset());
    switch (t.getType()) {
      case QPDFTokenizer::tt_eof:
        if (!cur.operands.empty()) return std::nullopt;
        return list;
      case QPDFTokenizer::tt_bad:
      case QPDFTokenizer::tt_inline_image:
        return std::nullopt;
      case QPDFTokenizer::tt_word:
        cur.op = t.getValue();
        if (cur.op == "BI" || cur.op == "ID" || cur.op == "EI") return std::nullopt;
        if (cur.operands.empty()) cur.from = at;
        cur.to = size_t(input->tell());
        list.push_back(std::move(cur));
        cur = Op{};
        break;
      default:
        if (cur.operands.empty()) cur.from = at;
        cur.operands.push_back({t.getType() == QPDFTokenizer::tt_name, t.getValue(), at});
    }
  }
}

class Tidy {
 public:
  explicit Tidy(QPDF& q) : q_(q) {
    // How often each object is referred to, over the whole file at once.
    for (Obj& o : q_.getAllObjects()) count(o.isStream() ? o.getDict() : o, 0);
    count(q_.getTrailer(), 0);
  }

  void run() {
    for (Obj page : q_.getAllPages()) inlinePageForm(page);
  }

 private:
  void count(Obj o, int depth) {
    if (depth > 64) throw std::runtime_error("nested too deep");
    if (o.isIndirect() && depth > 0) {
      ++refs_[o.getObjGen()];
      return;
    }
    if (o.isArray()) {
      for (Obj& i : o.aitems()) count(i, depth + 1);
    } else if (o.isDictionary()) {
      for (auto& kv : o.ditems()) count(kv.second, depth + 1);
    }
  }
  int refs(Obj o) const {
    auto it = refs_.find(o.getObjGen());
    return it == refs_.end() ? 0 : it->second;
  }
  // Referred to from its one place only (or not an object of its own).
  bool once(Obj o) const { return !o.isIndirect() || refs(o) == 1; }

  // A page whose content draws one form, which nothing else draws: the form's content becomes the page's.
  void inlinePageForm(Obj page) {
    Obj contents = page.getKey("/Contents"), res = page.getKey("/Resources");
    if (!contents.isStream() || !res.isDictionary() || !once(res) || refs(contents) != 1) return;
    Obj cd = contents.getDict();
    for (const std::string& k : cd.getKeys())
      if (k != "/Length" && k != "/Filter") return;
    Obj len = cd.getKey("/Length");
    if (!len.isInteger() || len.getIntValue() > kMaxContent) return;
    Obj filter = cd.getKey("/Filter");
    if (!filter.isNull() && !(filter.isName() && filter.getName() == "/FlateDecode")) return;
    std::string text;
    {
      std::shared_ptr<Buffer> data = contents.getStreamData(qpdf_dl_generalized);
      text.assign(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    }
    if (text.size() > size_t(kMaxContent)) return;
    std::optional<std::vector<Op>> read = ReadOps(text);
    if (!read) return;
    std::vector<Op>& ops = *read;
    Op* draw = nullptr;
    for (Op& op : ops) {
      if (op.op != "Do") continue;
      if (draw || op.operands.size() != 1 || !op.operands[0].name) return;
      draw = &op;
    }
    if (!draw) return;
    const std::string name = draw->operands[0].value;
    Obj xobjects = res.getKey("/XObject");
    if (!xobjects.isDictionary() || !once(xobjects)) return;
    Obj form = xobjects.getKey(name);
    if (!form.isStream() || refs(form) != 1) return;
    Obj fd = form.getDict();
    Obj bbox = fd.getKey("/BBox");
    if (!fd.getKey("/Subtype").isName() || fd.getKey("/Subtype").getName() != "/Form" || !bbox.isArray() ||
        bbox.getArrayNItems() != 4)
      return;
    double box[4];
    for (int i = 0; i < 4; ++i) {
      Obj n = bbox.getArrayItem(i);
      if (!n.isNumber() || !std::isfinite(n.getNumericValue())) return;
      box[i] = n.getNumericValue();
    }
    for (const std::string& k : fd.getKeys()) {
      if (k == "/Type" || k == "/Subtype" || k == "/BBox" || k == "/Resources" || k == "/Filter" || k == "/Length")
        continue;
      if (k == "/FormType" && fd.getKey(k).isInteger() && fd.getKey(k).getIntValue() == 1) continue;
      if (k == "/Matrix" && fd.getKey(k).unparse() == "[ 1 0 0 1 0 0 ]") continue;
      // Anything else is left as the writer made it. So is a transparency group: what it draws, painted as a
      // group, is in the model the same drawn onto the page, but renderers do not draw soft-masked pictures
      // and the edges of translucent shapes alike in a group and on the page.
      return;
    }
    Obj ff = fd.getKey("/Filter");
    if (!ff.isNull() && !(ff.isName() && ff.getName() == "/FlateDecode")) return;
    Obj formRes = fd.getKey("/Resources");
    if (!formRes.isNull() && (!formRes.isDictionary() || !once(formRes))) return;
    // A pattern's space is the default space of the content that uses it: the form's, not the page's.
    if (formRes.isDictionary() && formRes.hasKey("/Pattern")) return;
    // The graphics states in force at the Do (those set since the saves still open) are opaque and normal.
    Obj states = res.getKey("/ExtGState");
    {
      std::vector<std::vector<std::string>> open{{}};
      for (Op& op : ops) {
        if (&op == draw) break;
        if (op.op == "q") open.push_back(open.back());
        if (op.op == "Q" && open.size() < 2) return;
        if (op.op == "Q") open.pop_back();
        if (op.op != "gs") continue;
        if (op.operands.size() != 1 || !op.operands[0].name) return;
        open.back().push_back(op.operands[0].value);
      }
      for (const std::string& n : open.back()) {
        Obj st = states.isDictionary() ? states.getKey(n) : Obj::newNull();
        if (!st.isDictionary()) return;
        for (auto& [k, v] : st.ditems()) {
          if ((k == "/CA" || k == "/ca") && v.isNumber() && v.getNumericValue() == 1) continue;
          if (k == "/BM" && Normal(v)) continue;
          if (k == "/SMask" && v.isName() && v.getName() == "/None") continue;
          if (k == "/CA" || k == "/ca" || k == "/BM" || k == "/SMask" || k == "/TR" || k == "/TR2" || k == "/TK") return;
        }
      }
    }
    // The form's resources joined with the page's. A graphics state name of the page that the form gives
    // another state is renamed in the page's content; any other name they share must stand for the same.
    Obj merged = res.shallowCopy();
    {
      Obj x = xobjects.shallowCopy();
      x.removeKey(name);
      if (x.getKeys().empty())
        merged.removeKey("/XObject");
      else
        merged.replaceKey("/XObject", x);
    }
    std::map<std::string, std::string> renamed;  // the page's graphics states
    if (formRes.isDictionary()) {
      for (auto& [cat, entries] : formRes.ditems()) {
        Obj mine = merged.getKey(cat);
        if (!entries.isDictionary() || (!mine.isNull() && !mine.isDictionary())) {
          if (!mine.isNull() && mine.unparseResolved() != entries.unparseResolved()) return;
          merged.replaceKey(cat, entries);
          continue;
        }
        if (mine.isNull()) {
          merged.replaceKey(cat, entries);
          continue;
        }
        mine = mine.shallowCopy();
        for (auto& [k, v] : entries.ditems()) {
          Obj have = mine.getKey(k);
          if (!have.isNull() && (have.isIndirect() ? have.getObjGen() == v.getObjGen()
                                                   : have.unparseResolved() == v.unparseResolved()))
            continue;
          if (!have.isNull() && cat != "/ExtGState") return;
          if (!have.isNull()) {
            std::string fresh;
            for (int n = 0; fresh.empty() || mine.hasKey(fresh) || entries.hasKey(fresh); ++n)
              fresh = k + "p" + std::to_string(n);
            renamed[k] = fresh;
            mine.replaceKey(fresh, have);
          }
          mine.replaceKey(k, v);
        }
        merged.replaceKey(cat, mine);
      }
    }
    for (Op& op : ops)
      for (const Operand& v : op.operands)
        if (op.op != "gs" && v.name && renamed.count(v.value)) return;
    // The page's text before and after the Do, its renamed states written anew.
    auto span = [&](size_t from, size_t to) {
      std::string out;
      size_t at = from;
      for (Op& op : ops) {
        if (op.from < from || op.to > to || op.op != "gs" || op.operands.size() != 1) continue;
        auto it = renamed.find(op.operands[0].value);
        if (it == renamed.end()) continue;
        out.append(text, at, op.operands[0].at - at);
        out += it->second + " gs";
        at = op.to;
      }
      out.append(text, at, to - at);
      return out;
    };
    if (draw->to > text.size()) return;
    // Content: before the Do, the form in a save with its box as clip, after the Do.
    const std::string before = span(0, draw->from) + "q " + Num(box[0]) + " " + Num(box[1]) + " " +
                               Num(box[2] - box[0]) + " " + Num(box[3] - box[1]) + " re W n\n";
    const std::string after = "\nQ" + span(draw->to, text.size());
    Obj plain = Obj::newDictionary();
    if (!ff.isNull()) plain.replaceKey("/Filter", ff);
    form.replaceDict(plain);
    page.replaceKey("/Resources", merged);
    page.replaceKey("/Contents",
                    Obj::newArray({q_.makeIndirectObject(ContentStream(q_, before)), form,
                                   q_.makeIndirectObject(ContentStream(q_, after))}));
  }

  QPDF& q_;
  std::map<QPDFObjGen, int> refs_;
};

std::optional<std::string> TidiedPdf(std::string_view pdf) {
  try {
    QPDF q;
    q.setSuppressWarnings(true);
    q.setAttemptRecovery(false);
    const std::string in(pdf);
    q.processMemoryFile("job", in.data(), in.size());
    if (q.isEncrypted()) return std::nullopt;
    Tidy(q).run();
    QPDFWriter w(q);
    w.setOutputMemory();
    w.setStreamDataMode(qpdf_s_preserve);
    w.setObjectStreamMode(qpdf_o_generate);
    w.setDeterministicID(true);
    w.setNewlineBeforeEndstream(true);  // as the page writer ends its streams, for tools that look for it
    w.write();
    // A file the reader had to mend is kept as it is. The writer names a resource twice in one dictionary
    // where a page draws it twice, always with the same value: that one is read.
    for (QPDFExc& e : q.getWarnings())
      if (e.getMessageDetail().find("dictionary has duplicated key") == std::string::npos) return std::nullopt;
    std::unique_ptr<Buffer> out(w.getBuffer());
    if (out->getSize() >= pdf.size()) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(out->getBuffer()), out->getSize());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace
}  // namespace plat::gdi

// The module's entry (platform/gdi/pdf_tidy.h says what it does): 1 with the tidied file in *out, which the
// caller frees with free(); 0 with nothing made.
extern "C" __attribute__((visibility("default"))) int lmd_tidy_pdf(const char* pdf, size_t size, char** out,
                                                                   size_t* outSize) {
  const std::optional<std::string> tidied = plat::gdi::TidiedPdf(std::string_view(pdf, size));
  if (!tidied) return 0;
  char* copy = static_cast<char*>(std::malloc(tidied->size() ? tidied->size() : 1));
  if (!copy) return 0;
  std::memcpy(copy, tidied->data(), tidied->size());
  *out = copy;
  *outSize = tidied->size();
  return 1;
}
