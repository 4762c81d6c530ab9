#include "printprog/session/uUrl.h"

#include "printprog/session/uLog.h"
#include "printprog/session/uStrUtils.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

namespace {

constexpr const char16_t* kClass = u"CUrl";

// Forward search from `from`; npos at the end of the text or when `from` lies beyond it.
size_t findFrom(std::u16string_view text, char16_t c, size_t from) {
  if (from >= text.size()) return std::u16string_view::npos;
  return text.find(c, from);
}

}  // namespace

CUrl::CUrl(std::u16string_view url) : fullUrl(url) {
  log.trace(kClass, u">create.", url);
  const size_t rootEnd = findFrom(url, u'/', 10);
  setRoot(rootEnd == std::u16string_view::npos ? url : url.substr(0, rootEnd + 1));

  const size_t q = findFrom(url, u'?', 1);
  queryPos = q == std::u16string_view::npos ? 0 : q + 1;
  const size_t colon = findFrom(url, u':', 1);
  if (colon != std::u16string_view::npos) protocol = url.substr(0, colon);

  simpleUrl = url;
  size_t pathEnd = url.size();
  const size_t q9 = findFrom(url, u'?', 9);
  if (q9 != std::u16string_view::npos) {
    simpleUrl = url.substr(0, q9);
    query = url.substr(q9);
    pathEnd = q9;
    std::u16string_view pairs = std::u16string_view(query).substr(1);
    size_t start = 0;
    // An empty piece is skipped: "a=1&&b=2" adds two parameters. start passes the size after the
    // last piece, which ends the loop.
    while (start <= pairs.size()) {
      size_t amp = pairs.find(u'&', start);
      if (amp == std::u16string_view::npos) amp = pairs.size();
      if (amp > start) parameters.add(std::u16string(pairs.substr(start, amp - start)));
      start = amp + 1;
    }
  }

  for (size_t p = findFrom(url, u'/', 9); p != std::u16string_view::npos && p < pathEnd; p = findFrom(url, u'/', p + 1))
    parents.push_back(p + 1);
  for (size_t i = 1; i < parents.size(); ++i)
    paths.emplace_back(url.substr(parents[i - 1], parents[i] - parents[i - 1] - 1));
  if (!parents.empty()) fileName = url.substr(parents.back(), pathEnd - parents.back());
  log.trace(kClass, u"<create.");
}

void CUrl::setRoot(std::u16string_view root) {
  if (root.empty()) return;
  rootUrl = root;
  if (rootUrl.back() != u'/') rootUrl += u'/';
}

std::u16string CUrl::getParentUrl(size_t level) const {
  log.trace(kClass, u"|getParentUrl.", vstr(parents.size()));
  // This test also keeps the unsigned subtraction below from wrapping round, as it would with no
  // parents at all.
  if (level >= parents.size()) return simpleUrl;
  return fullUrl.substr(0, parents[parents.size() - 1 - level]);
}

std::u16string CUrl::getRealPath(std::u16string_view reference) const {
  const std::u16string ref = trim(reference);
  log.trace(kClass, u"> realPath. ", ref);
  std::u16string result;
  const char16_t* marker;
  if (ref.empty()) {
    result = simpleUrl;
    marker = u"< realPath.1. ";
  } else if (ref[0] == u'/') {
    result = rootUrl + ref.substr(1);
    marker = u"< realPath.2. ";
  } else if (CString::startsWith(ref, u"http://")) {
    result = ref;
    marker = u"< realPath.3. ";
  } else if (CString::startsWith(ref, u"https://")) {
    result = ref;
    marker = u"< realPath.4. ";
  } else if (CString::startsWith(ref, u"../")) {
    result = getParentUrl(1) + ref.substr(3);
    marker = u"< realPath.5. ";
  } else {
    log.trace(kClass, u"| realPath.6. ", simpleUrl);
    if (!simpleUrl.empty() && simpleUrl.back() != u'/') {
      const std::u16string parent = getParentUrl(0);
      log.trace(kClass, u"|getRealPath", parent);
      result = parent + ref;
      marker = u"< realPath.6. ";
    } else {
      result = simpleUrl + ref;
      marker = u"< realPath. ";
    }
  }
  log.trace(kClass, marker, result);
  return result;
}

void CUrl::addParameter(std::u16string_view name, std::u16string_view value) {
  std::u16string p(name);
  p += u'=';
  p += value;
  parameters.add(std::move(p));
}

std::u16string CUrl::toString() const {
  std::u16string out;
  for (const std::u16string& s : paths) out += s + u"/";
  return out + fileName;
}

}  // namespace lmp
