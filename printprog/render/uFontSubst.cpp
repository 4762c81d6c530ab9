/*
 * Turns a font name from a document into the installed family that stands in for it, through a
 * fixed table. Both lookups end in the same linear search: one hands back the whole table entry,
 * the other just its family, or the name unchanged when no entry fits. Names must match over their
 * full length, so each spelling of a font needs its own row.
 */
#include "printprog/render/uFontSubst.h"

#include <vector>

namespace {

struct Entry {
  const char16_t* name;
  TFontSubstitute subst;
};

// Built on the first call and constant afterwards, so pointers into its entries stay valid until
// static destruction.
const std::vector<Entry>& table() {
  static const std::vector<Entry> entries = [] {
    const std::u16string gothic = u"IPAGothic", pgothic = u"IPAPGothic", mincho = u"IPAMincho",
                         pmincho = u"IPAPMincho";
    return std::vector<Entry>{
        // Fixed-pitch Gothic, with the full-width and half-width spellings of the maker's names.
        {u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF", {gothic, true}},  // ＭＳ ゴシック
        {u"MS \u30B4\u30B7\u30C3\u30AF", {gothic, true}},            // MS ゴシック
        {u"MS Gothic", {gothic, true}},
        {u"MS-Gothic", {gothic, true}},
        {u"\uFF2D\uFF33 \u660E\u671D", {mincho, true}},  // ＭＳ 明朝
        {u"MS \u660E\u671D", {mincho, true}},            // MS 明朝
        {u"MS Mincho", {mincho, true}},
        {u"MS-Mincho", {mincho, true}},
        {u"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF", {pgothic, true}},  // ＭＳ Ｐゴシック
        {u"MS P\u30B4\u30B7\u30C3\u30AF", {pgothic, true}},                  // MS Pゴシック
        {u"MS PGothic", {pgothic, true}},
        {u"MS-PGothic", {pgothic, true}},
        {u"\uFF2D\uFF33 \uFF30\u660E\u671D", {pmincho, true}},  // ＭＳ Ｐ明朝
        {u"MS P\u660E\u671D", {pmincho, true}},                  // MS P明朝
        {u"MS PMincho", {pmincho, true}},
        {u"MS-PMincho", {pmincho, true}},
        {u"MS UI Gothic", {pgothic, true}},
        {u"MS-UIGothic", {pgothic, true}},
        {u"\u30E1\u30A4\u30EA\u30AA", {pgothic, true}},  // メイリオ
        {u"Meiryo", {pgothic, true}},
        {u"Meiryo UI", {pgothic, true}},
        {u"\u6E38\u30B4\u30B7\u30C3\u30AF", {pgothic, true}},  // 游ゴシック
        {u"Yu Gothic", {pgothic, true}},
        {u"Yu Gothic UI", {pgothic, true}},
        {u"\u6E38\u660E\u671D", {pmincho, true}},  // 游明朝
        {u"Yu Mincho", {pmincho, true}},
        // The Japanese names of the substitutes themselves.
        {u"IPA\u30B4\u30B7\u30C3\u30AF", {gothic, true}},    // IPAゴシック
        {u"IPA P\u30B4\u30B7\u30C3\u30AF", {pgothic, true}},  // IPA Pゴシック
        {u"IPA\u660E\u671D", {mincho, true}},                // IPA明朝
        {u"IPA P\u660E\u671D", {pmincho, true}},              // IPA P明朝
    };
  }();
  return entries;
}

// Full-width letters such as U+FF2D pass through unfolded, which is why the table spells them out.
char16_t foldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

bool sameName(const std::u16string& a, const char16_t* b) {
  size_t i = 0;
  // Stopping at the end of either string keeps b from being read past its terminator.
  for (; i < a.size() && b[i]; ++i)
    if (foldAscii(a[i]) != foldAscii(b[i])) return false;
  // Both must end together: "Meiryo" against "Meiryo UI" stops at i = 6 with b[6] a space, so it
  // fails.
  return i == a.size() && !b[i];
}

}  // namespace

const TFontSubstitute* findFontSubstitute(const std::u16string& name) {
  for (const Entry& e : table())
    if (sameName(name, e.name)) return &e.subst;
  return nullptr;
}

// The result is not looked up again; "MS Gothic" gives "IPAGothic", which has no row itself and
// would come back as it is.
std::u16string substituteFontName(const std::u16string& name) {
  const TFontSubstitute* s = findFontSubstitute(name);
  return s ? s->family : name;
}
