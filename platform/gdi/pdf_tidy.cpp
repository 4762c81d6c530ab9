#include "platform/gdi/pdf_tidy.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace plat::gdi {
namespace {

// ---- values

struct Val {
  enum Kind { kAtom, kName, kRef, kArray, kDict };
  Val() = default;
  Val(Kind k, std::string t = {}) : kind(k), text(std::move(t)) {}  // NOLINT(google-explicit-constructor)
  Kind kind = kAtom;
  std::string text;  // an atom's or a name's text as written (numbers, strings, keywords)
  int ref = 0;
  std::vector<Val> items;                        // an array's
  std::vector<std::pair<std::string, Val>> keys;  // a dictionary's, names without their slash

  const Val* get(std::string_view key) const {
    for (const auto& [k, v] : keys)
      if (k == key) return &v;
    return nullptr;
  }
  Val* get(std::string_view key) { return const_cast<Val*>(static_cast<const Val*>(this)->get(key)); }
  void erase(std::string_view key) {
    keys.erase(std::remove_if(keys.begin(), keys.end(), [&](const auto& kv) { return kv.first == key; }), keys.end());
  }
  void set(const std::string& key, Val v) {
    if (Val* old = get(key))
      *old = std::move(v);
    else
      keys.emplace_back(key, std::move(v));
  }
  bool isName(std::string_view n) const { return kind == kName && text == n; }
};

Val Atom(std::string text) { return {Val::kAtom, std::move(text)}; }
Val Ref(int n) {
  Val v{Val::kRef};
  v.ref = n;
  return v;
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool IsDelim(char c) { return std::strchr("()<>[]{}/%", c) != nullptr && c != '\0'; }
bool IsRegular(char c) { return !IsSpace(c) && !IsDelim(c); }

bool ToInt(std::string_view s, long long* out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ToNumber(const Val& v, double* out) {
  if (v.kind != Val::kAtom || v.text.empty()) return false;
  char* end = nullptr;
  const std::string s = v.text;
  *out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(*out);
}

// Reads PDF values from text (object bodies, content streams); every failure is a thrown Bad.
struct Bad {};

class Lexer {
 public:
  explicit Lexer(std::string_view s, size_t at = 0) : s_(s), at_(at) {}
  size_t at() const { return at_; }
  bool done() {
    skip();
    return at_ >= s_.size();
  }
  void skip() {
    while (at_ < s_.size()) {
      if (IsSpace(s_[at_])) {
        ++at_;
      } else if (s_[at_] == '%') {
        while (at_ < s_.size() && s_[at_] != '\n' && s_[at_] != '\r') ++at_;
      } else {
        break;
      }
    }
  }
  // The next regular word (a number, keyword or operator), without moving past it when peeking.
  std::string_view word(bool peek = false) {
    skip();
    size_t e = at_;
    while (e < s_.size() && IsRegular(s_[e])) ++e;
    std::string_view w = s_.substr(at_, e - at_);
    if (!peek) at_ = e;
    return w;
  }
  void expect(std::string_view w) {
    if (word() != w) throw Bad{};
  }
  Val value(int depth = 0) {
    if (depth > 64) throw Bad{};
    skip();
    if (at_ >= s_.size()) throw Bad{};
    const char c = s_[at_];
    if (c == '<' && at_ + 1 < s_.size() && s_[at_ + 1] == '<') {
      at_ += 2;
      Val d{Val::kDict};
      for (;;) {
        skip();
        if (s_.compare(at_, 2, ">>") == 0) {
          at_ += 2;
          return d;
        }
        Val key = value(depth + 1);
        if (key.kind != Val::kName) throw Bad{};
        d.keys.emplace_back(key.text.substr(1), value(depth + 1));
      }
    }
    if (c == '<') {
      const size_t e = s_.find('>', at_);
      if (e == std::string_view::npos) throw Bad{};
      Val v = Atom(std::string(s_.substr(at_, e + 1 - at_)));
      at_ = e + 1;
      return v;
    }
    if (c == '[') {
      ++at_;
      Val a{Val::kArray};
      for (;;) {
        skip();
        if (at_ < s_.size() && s_[at_] == ']') {
          ++at_;
          return a;
        }
        a.items.push_back(value(depth + 1));
      }
    }
    if (c == '(') {
      const size_t from = at_++;
      int open = 1;
      while (open > 0) {
        if (at_ >= s_.size()) throw Bad{};
        const char d = s_[at_++];
        if (d == '\\')
          ++at_;
        else if (d == '(')
          ++open;
        else if (d == ')')
          --open;
      }
      if (at_ > s_.size()) throw Bad{};
      return Atom(std::string(s_.substr(from, at_ - from)));
    }
    if (c == '/') {
      size_t e = at_ + 1;
      while (e < s_.size() && IsRegular(s_[e])) ++e;
      Val v{Val::kName, std::string(s_.substr(at_, e - at_))};
      at_ = e;
      return v;
    }
    const std::string_view w = word();
    if (w.empty()) throw Bad{};
    long long n = 0, g = 0;
    if (ToInt(w, &n) && n > 0) {
      // "n g R": a reference.
      const size_t back = at_;
      const std::string_view gen = word();
      if (ToInt(gen, &g) && word() == "R") {
        if (g != 0 || n > 1'000'000'000) throw Bad{};
        return Ref(int(n));
      }
      at_ = back;
    }
    return Atom(std::string(w));
  }

 private:
  std::string_view s_;
  size_t at_;
};

void Write(std::string& out, const Val& v) {
  auto sep = [&out](char next) {
    if (!out.empty() && IsRegular(out.back()) && IsRegular(next)) out += ' ';
  };
  switch (v.kind) {
    case Val::kAtom:
    case Val::kName:
      sep(v.text[0]);
      out += v.text;
      break;
    case Val::kRef:
      sep('0');
      out += std::to_string(v.ref);
      out += " 0 R";
      break;
    case Val::kArray:
      out += '[';
      for (const Val& i : v.items) Write(out, i);
      out += ']';
      break;
    case Val::kDict:
      out += "<<";
      for (const auto& [k, i] : v.keys) {
        out += '/';
        out += k;
        Write(out, i);
      }
      out += ">>";
      break;
  }
}

std::string Text(const Val& v) {
  std::string s;
  Write(s, v);
  return s;
}

void Refs(const Val& v, std::vector<int>& out) {
  if (v.kind == Val::kRef) out.push_back(v.ref);
  for (const Val& i : v.items) Refs(i, out);
  for (const auto& kv : v.keys) Refs(kv.second, out);
}

void Renumber(Val& v, const std::map<int, int>& to) {
  if (v.kind == Val::kRef) {
    auto it = to.find(v.ref);
    if (it == to.end()) throw Bad{};
    v.ref = it->second;
  }
  for (Val& i : v.items) Renumber(i, to);
  for (auto& kv : v.keys) Renumber(kv.second, to);
}

// ---- the file

struct Obj {
  size_t offset = 0;
  Val value;
  bool isStream = false;
  std::string data;  // a stream's bytes as stored
};

constexpr size_t kMaxContent = 1 << 20;  // a page's own content inflated at most (the page's content is its forms')

bool Inflate(std::string_view in, std::string* out) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  z.avail_in = uInt(in.size());
  char buf[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buf);
    z.avail_out = sizeof buf;
    rc = inflate(&z, Z_NO_FLUSH);
    out->append(buf, sizeof buf - z.avail_out);
    if (out->size() > kMaxContent) rc = Z_MEM_ERROR;
  }
  inflateEnd(&z);
  return rc == Z_STREAM_END;
}

std::string Deflate(std::string_view in) {
  uLongf size = compressBound(uLong(in.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(in.data()), uLong(in.size()),
                6) != Z_OK)
    throw Bad{};
  out.resize(size);
  return out;
}

// A stream object holding `content`, deflated when that is shorter.
Obj ContentStream(const std::string& content) {
  Obj o;
  o.isStream = true;
  o.value.kind = Val::kDict;
  std::string packed = Deflate(content);
  if (packed.size() + 20 < content.size()) {
    o.value.set("Filter", Val{Val::kName, "/FlateDecode"});
    o.data = std::move(packed);
  } else {
    o.data = content;
  }
  return o;
}

class Pdf {
 public:
  explicit Pdf(std::string_view s) : s_(s) { read(); }

  std::string tidied() {
    inlineLengths();
    for (auto& [n, o] : objs_)
      if (o.value.kind == Val::kDict && o.value.get("Type") && o.value.get("Type")->isName("/Page")) inlinePageForm(n);
    return write();
  }

 private:
  void read() {
    // The cross-reference table the trailer's startxref names.
    const size_t sx = s_.rfind("startxref");
    if (sx == std::string_view::npos) throw Bad{};
    Lexer tail(s_, sx + 9);
    long long xref = 0;
    if (!ToInt(tail.word(), &xref) || xref <= 0 || size_t(xref) >= s_.size()) throw Bad{};
    Lexer x(s_, size_t(xref));
    x.expect("xref");
    long long first = 0, count = 0;
    if (!ToInt(x.word(), &first) || first != 0 || !ToInt(x.word(), &count) || count < 1 || count > 10'000'000)
      throw Bad{};
    x.skip();
    size_t at = x.at();
    if (at + size_t(count) * 20 > s_.size()) throw Bad{};
    for (long long i = 0; i < count; ++i, at += 20) {
      const std::string_view e = s_.substr(at, 20);
      long long off = 0;
      if (!ToInt(e.substr(0, 10), &off) || e[10] != ' ' || e[16] != ' ') throw Bad{};
      if (e[17] == 'f') continue;
      if (e[17] != 'n' || e.substr(11, 5) != "00000" || i == 0) throw Bad{};
      objs_[int(i)].offset = size_t(off);
    }
    Lexer t(s_, at);
    t.expect("trailer");
    trailer_ = t.value();
    if (trailer_.kind != Val::kDict || !trailer_.get("Root") || trailer_.get("Prev") || trailer_.get("Encrypt"))
      throw Bad{};
    trailer_.erase("Size");
    if (objs_.empty()) throw Bad{};
    size_t firstObject = s_.size();
    for (const auto& kv : objs_) firstObject = std::min(firstObject, kv.second.offset);
    header_ = std::string(s_.substr(0, firstObject));
    if (header_.rfind("%PDF-", 0) != 0) throw Bad{};
    // Each object; a stream's bytes once every length is known.
    std::vector<std::pair<int, size_t>> streams;
    for (auto& [n, o] : objs_) {
      Lexer l(s_, o.offset);
      long long num = 0;
      if (!ToInt(l.word(), &num) || num != n) throw Bad{};
      l.expect("0");
      l.expect("obj");
      o.value = l.value();
      const std::string_view after = l.word();
      if (after == "stream") {
        size_t d = l.at();
        if (s_.compare(d, 2, "\r\n") == 0)
          d += 2;
        else if (d < s_.size() && s_[d] == '\n')
          ++d;
        else
          throw Bad{};
        if (o.value.kind != Val::kDict) throw Bad{};
        o.isStream = true;
        streams.emplace_back(n, d);
      } else if (after != "endobj") {
        throw Bad{};
      }
    }
    for (auto [n, d] : streams) {
      Obj& o = objs_[n];
      const Val* len = o.value.get("Length");
      if (!len) throw Bad{};
      if (len->kind == Val::kRef) {
        auto it = objs_.find(len->ref);
        if (it == objs_.end() || it->second.isStream) throw Bad{};
        len = &it->second.value;
      }
      long long size = 0;
      if (len->kind != Val::kAtom || !ToInt(len->text, &size) || size < 0 || d + size_t(size) > s_.size()) throw Bad{};
      o.data = std::string(s_.substr(d, size_t(size)));
      Lexer e(s_, d + size_t(size));
      e.expect("endstream");
      e.expect("endobj");
    }
  }

  void inlineLengths() {
    for (auto& [n, o] : objs_)
      if (o.isStream) o.value.erase("Length");  // written from the bytes
  }

  int refsTo(int target) const {
    int count = 0;
    auto in = [&](const Val& v) {
      std::vector<int> r;
      Refs(v, r);
      count += int(std::count(r.begin(), r.end(), target));
    };
    for (const auto& kv : objs_) in(kv.second.value);
    in(trailer_);
    return count;
  }

  // The dictionary a value stands for (itself, or the object it refers to); null if it is none.
  Val* dictOf(Val* v) {
    if (v && v->kind == Val::kRef) {
      auto it = objs_.find(v->ref);
      v = it == objs_.end() || it->second.isStream ? nullptr : &it->second.value;
    }
    return v && v->kind == Val::kDict ? v : nullptr;
  }

  // A page whose content draws one form, which nothing else draws: the form's content becomes the page's.
  void inlinePageForm(int page) {
    Val* contents = objs_[page].value.get("Contents");
    Val* res = objs_[page].value.get("Resources");
    if (!contents || contents->kind != Val::kRef || !res) return;
    if (res->kind == Val::kRef && refsTo(res->ref) != 1) return;
    Val* pageRes = dictOf(res);
    const int contentNo = contents->ref;
    auto cit = objs_.find(contentNo);
    if (!pageRes || cit == objs_.end() || !cit->second.isStream || refsTo(contentNo) != 1) return;
    Obj& content = cit->second;
    std::string text;
    const Val* filter = content.value.get("Filter");
    if (content.value.keys.size() > (filter ? 1u : 0u)) return;
    if (filter && (!filter->isName("/FlateDecode") || !Inflate(content.data, &text))) return;
    if (!filter) text = content.data;
    // The page's operations: each operator with its operands and where they stand.
    struct Op {
      std::string op;
      std::vector<std::pair<Val, size_t>> operands;  // with where each starts
      size_t from, to;
    };
    std::vector<Op> ops;
    {
      Lexer l(text);
      Op cur{{}, {}, 0, 0};
      while (!l.done()) {
        const size_t from = l.at();
        const std::string_view w = l.word(true);
        const bool operand = w.empty() || std::isdigit(static_cast<unsigned char>(w[0])) || w[0] == '-' ||
                             w[0] == '+' || w[0] == '.' || w == "true" || w == "false" || w == "null";
        if (operand) {
          if (cur.operands.empty()) cur.from = from;
          cur.operands.emplace_back(l.value(), from);
          continue;
        }
        l.word();
        if (w == "BI" || w == "ID") return;  // inline images hold bytes of their own
        if (cur.operands.empty()) cur.from = from;
        cur.op = std::string(w);
        cur.to = l.at();
        ops.push_back(std::move(cur));
        cur = Op{{}, {}, 0, 0};
      }
      if (!cur.operands.empty()) return;
    }
    const Op* draw = nullptr;
    for (const Op& op : ops) {
      if (op.op != "Do") continue;
      if (draw || op.operands.size() != 1 || op.operands[0].first.kind != Val::kName) return;
      draw = &op;
    }
    if (!draw) return;
    const std::string name = draw->operands[0].first.text.substr(1);
    Val* xobjects = pageRes->get("XObject");
    if (!xobjects || xobjects->kind != Val::kDict) return;
    Val* formRef = xobjects->get(name);
    if (!formRef || formRef->kind != Val::kRef || refsTo(formRef->ref) != 1) return;
    const int formNo = formRef->ref;
    auto fit = objs_.find(formNo);
    if (fit == objs_.end() || !fit->second.isStream) return;
    const Val& fd = fit->second.value;
    const Val* bbox = fd.get("BBox");
    const Val* subtype = fd.get("Subtype");
    if (!subtype || !subtype->isName("/Form") || !bbox || bbox->kind != Val::kArray || bbox->items.size() != 4) return;
    double box[4];
    for (int i = 0; i < 4; ++i)
      if (!ToNumber(bbox->items[size_t(i)], &box[i])) return;
    const Val* group = nullptr;
    for (const auto& [k, v] : fd.keys) {
      if (k == "Type" || k == "Subtype" || k == "BBox" || k == "Resources" || k == "Filter") continue;
      if (k == "FormType" && v.text == "1") continue;
      if (k == "Matrix" && Text(v) == "[1 0 0 1 0 0]") continue;
      if (k == "Group") {
        group = &v;
        continue;
      }
      return;  // anything else: left as the writer made it
    }
    const Val* ff = fd.get("Filter");
    if (ff && !ff->isName("/FlateDecode")) return;
    const Val* fr = fd.get("Resources");
    if (fr && fr->kind == Val::kRef && refsTo(fr->ref) != 1) return;
    const Val* formRes = fr ? dictOf(const_cast<Val*>(fr)) : nullptr;
    if (fr && !formRes) return;
    // A pattern's space is the default space of the content that uses it: the form's, not the page's.
    if (formRes && formRes->get("Pattern")) return;
    // Blend modes other than the normal one.
    auto blends = [this](const Val* states) {
      if (!states) return false;
      if (states->kind != Val::kDict) return true;
      for (const auto& kv : states->keys) {
        const Val* st = dictOf(const_cast<Val*>(&kv.second));
        const Val* bm = st ? st->get("BM") : nullptr;
        if (!st || (bm && !bm->isName("/Normal") && Text(*bm) != "[/Normal]")) return true;
      }
      return false;
    };
    if (group) {
      // A transparency group, painted opaque in the normal way: what it draws, drawn in the normal way, is the
      // same drawn straight onto the page. Only a knockout group, blend modes within it, or a paint of the
      // group other than opaque and normal tell them apart.
      const Val* pageGroup = objs_[page].value.get("Group");
      const Val* knockout = group->get("K");
      if (group->kind != Val::kDict || (knockout && knockout->text != "false") ||
          !(group->get("S") && group->get("S")->isName("/Transparency")) || !pageGroup ||
          !pageGroup->get("CS") || !group->get("CS") || Text(*pageGroup->get("CS")) != Text(*group->get("CS")))
        return;
      if (blends(formRes ? formRes->get("ExtGState") : nullptr)) return;
      // The graphics states in force at the Do (those set since the saves still open).
      const Val* states = pageRes->get("ExtGState");
      std::vector<std::vector<std::string>> open{{}};
      for (const Op& op : ops) {
        if (&op == draw) break;
        if (op.op == "q") open.push_back(open.back());
        if (op.op == "Q" && open.size() < 2) return;
        if (op.op == "Q") open.pop_back();
        if (op.op != "gs") continue;
        if (op.operands.size() != 1 || op.operands[0].first.kind != Val::kName) return;
        open.back().push_back(op.operands[0].first.text.substr(1));
      }
      for (const std::string& n : open.back()) {
        const Val* st = states && states->kind == Val::kDict ? dictOf(const_cast<Val*>(states->get(n))) : nullptr;
        if (!st) return;
        for (const auto& [k, v] : st->keys) {
          if ((k == "CA" || k == "ca") && v.text == "1") continue;
          if (k == "BM" && (v.isName("/Normal") || Text(v) == "[/Normal]")) continue;
          if (k == "SMask" && v.isName("/None")) continue;
          if (k == "CA" || k == "ca" || k == "BM" || k == "SMask" || k == "TR" || k == "TR2" || k == "TK") return;
        }
      }
    }
    // The form's resources joined with the page's. A graphics state name of the page that the form gives
    // another state is renamed in the page's content; any other name they share must stand for the same.
    Val merged = *pageRes;
    merged.get("XObject")->erase(name);
    std::map<std::string, std::string> renamed;  // the page's graphics states
    if (formRes) {
      for (const auto& [cat, entries] : formRes->keys) {
        Val* mine = merged.get(cat);
        if (entries.kind != Val::kDict || (mine && mine->kind != Val::kDict)) {
          if (mine && Text(*mine) != Text(entries)) return;
          merged.set(cat, entries);
          continue;
        }
        if (!mine) {
          merged.set(cat, entries);
          continue;
        }
        for (const auto& [k, v] : entries.keys) {
          Val* have = mine->get(k);
          if (have && Text(*have) == Text(v)) continue;
          if (have && cat != "ExtGState") return;
          if (have) {
            std::string fresh;
            for (int n = 0; fresh.empty() || mine->get(fresh) || entries.get(fresh); ++n)
              fresh = k + "p" + std::to_string(n);
            renamed[k] = fresh;
            Val kept = *have;
            mine->erase(k);
            mine->keys.emplace_back(fresh, std::move(kept));
          }
          mine->keys.emplace_back(k, v);
        }
      }
    }
    if (merged.get("XObject")->keys.empty()) merged.erase("XObject");
    // The page's text before and after the Do, its renamed states written anew.
    auto span = [&](size_t from, size_t to) {
      std::string out;
      size_t at = from;
      for (const Op& op : ops) {
        if (op.from < from || op.to > to || op.op != "gs" || op.operands.size() != 1) continue;
        const Val& v = op.operands[0].first;
        auto it = v.kind == Val::kName ? renamed.find(v.text.substr(1)) : renamed.end();
        if (it == renamed.end()) continue;
        out.append(text, at, op.operands[0].second - at);
        out += "/" + it->second + " gs";
        at = op.to;
      }
      out.append(text, at, to - at);
      return out;
    };
    for (const Op& op : ops)
      for (const auto& [v, at] : op.operands)
        if (op.op != "gs" && v.kind == Val::kName && renamed.count(v.text.substr(1))) return;
    auto num = [](double d) {
      char buf[32];
      auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d);
      return std::string(buf, p);
    };
    // Content: before the Do, the form in a save with its box as clip, after the Do.
    const std::string before = span(0, draw->from) + "q " + num(box[0]) + " " + num(box[1]) + " " +
                               num(box[2] - box[0]) + " " + num(box[3] - box[1]) + " re W n\n";
    const std::string after = "\nQ" + span(draw->to, text.size());
    Obj head = ContentStream(before), tail = ContentStream(after);
    content.value = std::move(head.value);
    content.data = std::move(head.data);
    const int tailNo = objs_.rbegin()->first + 1;
    Obj& form = objs_[formNo];
    tail.offset = form.offset + 1;  // written right after the form
    Val plain{Val::kDict};
    if (const Val* flt = form.value.get("Filter")) plain.set("Filter", *flt);
    form.value = std::move(plain);
    objs_[tailNo] = std::move(tail);
    Val& pageDict = objs_[page].value;
    *dictOf(pageDict.get("Resources")) = std::move(merged);
    Val list{Val::kArray};
    list.items = {Ref(contentNo), Ref(formNo), Ref(tailNo)};
    pageDict.set("Contents", std::move(list));
  }

  std::string write() {
    // What the trailer reaches, in the order of the file.
    std::set<int> reached;
    std::vector<int> todo;
    Refs(trailer_, todo);
    while (!todo.empty()) {
      const int n = todo.back();
      todo.pop_back();
      if (!reached.insert(n).second) continue;
      auto it = objs_.find(n);
      if (it == objs_.end()) throw Bad{};
      Refs(it->second.value, todo);
    }
    std::vector<int> order(reached.begin(), reached.end());
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return objs_[a].offset < objs_[b].offset; });
    std::map<int, int> to;
    for (size_t i = 0; i < order.size(); ++i) to[order[i]] = int(i + 1);
    std::string out = header_;
    std::vector<size_t> offsets;
    for (int n : order) {
      Obj& o = objs_[n];
      Renumber(o.value, to);
      if (o.isStream) o.value.set("Length", Atom(std::to_string(o.data.size())));
      offsets.push_back(out.size());
      out += std::to_string(to[n]) + " 0 obj\n";
      Write(out, o.value);
      if (o.isStream) {
        out += "\nstream\n";
        out += o.data;
        out += "\nendstream";
      }
      out += "\nendobj\n";
    }
    Renumber(trailer_, to);
    const size_t xref = out.size();
    out += "xref\n0 " + std::to_string(order.size() + 1) + "\n0000000000 65535 f \n";
    char entry[32];
    for (size_t off : offsets) {
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", off);
      out += entry;
    }
    Val t{Val::kDict};
    t.set("Size", Atom(std::to_string(order.size() + 1)));
    for (const auto& kv : trailer_.keys) t.keys.push_back(kv);
    out += "trailer\n";
    Write(out, t);
    out += "\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
  }

  std::string_view s_;
  std::string header_;
  std::map<int, Obj> objs_;
  Val trailer_;
};

}  // namespace

std::optional<std::string> TidyPdf(std::string_view pdf) {
  try {
    std::string out = Pdf(pdf).tidied();
    Pdf check(out);  // reads back as written
    (void)check;
    if (out.size() >= pdf.size()) return std::nullopt;
    return out;
  } catch (const Bad&) {
    return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace plat::gdi
