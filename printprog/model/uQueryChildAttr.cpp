/*
 * Parses the where selector of an update element and applies such an element to a target node. The
 * constructor splits a selector beginning with "#" into an id and an optional child number.
 * change, which uses only its arguments, replaces the target's text and then merges the
 * attributes.
 */
#include "printprog/model/uQueryChildAttr.h"

#include <stdexcept>

#include "platform/text/text.h"
#include "printprog/model/uNodeAttr.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uStrUtils.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

namespace {

constexpr const char16_t* kLoc = u"CQueryChildNode";

bool isText(pugi::xml_node n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

// A text or comment node holds its text as its value.
bool holdsValue(pugi::xml_node n) { return isText(n) || n.type() == pugi::node_comment; }

// One text child, or none.
bool holdsTextOnly(pugi::xml_node n) {
  // An element without children passes here but fails holdsOneText, which requires the text child
  // to exist.
  pugi::xml_node first = n.first_child();
  return !first || (isText(first) && !first.next_sibling());
}

bool holdsOneText(pugi::xml_node n) {
  pugi::xml_node first = n.first_child();
  return first && isText(first) && !first.next_sibling();
}

// The node's text; an element with other content has none to give.
std::u16string textOf(pugi::xml_node n) {
  if (holdsValue(n)) return xmlText(n.value());
  if (!holdsTextOnly(n)) throw std::runtime_error("Element does not contain a single text node");
  return n.first_child() ? xmlText(n.first_child().value()) : std::u16string();
}

}  // namespace

CQueryChildNode::CQueryChildNode(pugi::xml_node update) : node(update) { readWhere(); }

void CQueryChildNode::readWhere() {
  childId = -1;
  where = xmlAttr(node, "where");
  // Other selectors leave id untouched, hasId_ unset by this call and childId at -1.
  if (where.empty() || where[0] != u'#') return;
  readSelector(where.substr(1));
}

void CQueryChildNode::readSelector(const std::u16string& selector) {
  hasId_ = true;
  if (selector.find(u':') == std::u16string::npos) {
    id = trim(selector);
    return;
  }
  const size_t nth = selector.find(u":nth-child");
  // A colon without ":nth-child" belongs to the id, so the whole selector is kept, untrimmed.
  if (nth == std::u16string::npos) {
    id = selector;
    return;
  }
  // For "#item:nth-child(2)" the selector arrives without "#"; before is "item", and a bracket
  // text of "2" gives childId 2.
  const std::u16string before = trim(selector.substr(0, nth));
  const std::u16string bracket = CString::readBracket(selector);
  int32_t n = 0;
  if (bracket.empty()) {
    id = before;
    log.error(kLoc, u"read error\"nth-child\".", selector);
  } else if (readInteger(bracket, n)) {
    id = before;
    // A negative number keeps the id but leaves childId at -1, as if no child had been named.
    if (n >= 0) childId = n;
  } else {
    // A bracket that holds no integer makes the whole selector the id.
    id = selector;
  }
}

void CQueryChildNode::change(pugi::xml_node target, pugi::xml_node update) {
  // One side with a single text is enough. Either textOf call throws if its node has other
  // content, and both run before the first write, so the target is then unchanged.
  if (holdsOneText(update) || holdsOneText(target)) {
    const std::u16string text = textOf(update);
    log.trace(kLoc, u"query.change." + textOf(target), text);
    // An empty update text keeps the target's text; it does not clear it.
    if (!text.empty()) {
      const std::string utf8 = plat::Utf16ToUtf8(text);
      if (holdsValue(target))
        target.set_value(utf8.c_str());
      else if (target.first_child())
        target.first_child().set_value(utf8.c_str());
      else
        target.append_child(pugi::node_pcdata).set_value(utf8.c_str());
    }
  }
  // A text node has no attributes to change.
  if (target.type() != pugi::node_element) return;
  for (pugi::xml_attribute a : update.attributes()) {
    const std::string name = a.name();
    if (name == "where") continue;
    if (name == "style") {
      pugi::xml_attribute style = target.attribute("style");
      if (style && *style.value()) {
        // Styles are appended, not replaced: "fill:red" and "stroke:blue" become
        // "fill:red;stroke:blue". A missing or empty style falls through to the plain set below.
        const std::string joined = std::string(style.value()) + ";" + a.value();
        style.set_value(joined.c_str());
        continue;
      }
    }
    pugi::xml_attribute t = target.attribute(name.c_str());
    if (!t) t = target.append_attribute(name.c_str());
    t.set_value(a.value());
  }
}

}  // namespace lmp
