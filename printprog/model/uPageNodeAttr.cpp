/*
 * Reads a page element's copy count, type, id and chapter name, and refuses other attributes
 * except printnum.
 */
#include "printprog/model/uPageNodeAttr.h"

namespace lmp {

CPageNodeAttr::CPageNodeAttr(pugi::xml_node element) : CNodeAttr(u"CPageNodeAttr"), nowNode(element) {
  create(element);
}

bool CPageNodeAttr::readAttr(const std::u16string& name, const std::u16string& value) {
  if (name == u"copy") {
    int32_t n = 0;
    // "0", "-2" and "x" are all refused, so copy stays at least 1.
    if (!readInteger(value, n) || n <= 0) return false;
    copy = n;
    return true;
  }
  // Accepted without being stored, which avoids the warning for refused attributes.
  if (name == u"printnum") return true;
  if (name == u"type") {
    pageType = value;
    return true;
  }
  if (name == u"id") {
    id = value;
    return true;
  }
  if (name == u"chapter-name") {
    chapterName = value;
    return true;
  }
  return false;
}

}  // namespace lmp
