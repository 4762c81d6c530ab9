/*
 * Carries text between the UTF-8 DOM and the UTF-16 model, and walks an element's attributes for
 * the derived readers. create stores the element and runs readAttrs, which passes name and value
 * to the virtual readAttr; its answer only decides how the attribute is logged. The number helpers
 * leave the caller's variable untouched on failure, so a default set beforehand survives bad text.
 */
#include "printprog/model/uNodeAttr.h"

#include <cmath>
#include <exception>
#include <limits>

#include "platform/text/text.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

std::u16string xmlText(const char* text) { return text ? plat::Utf8ToUtf16(text) : std::u16string(); }

std::u16string xmlName(pugi::xml_node node) { return xmlText(node.name()); }

std::u16string xmlAttr(pugi::xml_node node, const char* name) { return xmlText(node.attribute(name).value()); }

void setXmlAttr(pugi::xml_node node, std::u16string_view name, std::u16string_view value) {
  const std::string n = plat::Utf16ToUtf8(name);
  pugi::xml_attribute a = node.attribute(n.c_str());
  if (!a) a = node.append_attribute(n.c_str());
  a.set_value(plat::Utf16ToUtf8(value).c_str());
}

bool readInteger(std::u16string_view text, int32_t& value) {
  // Two different fall-backs tell a parsed value from the fall-back itself.
  const int a = vint(text, std::numeric_limits<int>::min());
  const int b = vint(text, std::numeric_limits<int>::max());
  // "12" gives 12 from both calls and is accepted; "x" gives the smallest and then the largest
  // int, which differ, so it is refused.
  if (a != b) return false;
  value = a;
  return true;
}

bool readNumber(std::u16string_view text, double& value) {
  const double v = vfloat(text, std::numeric_limits<double>::quiet_NaN());
  // NaN serves as the fall-back because it cannot be mistaken for a number that was read.
  if (std::isnan(v)) return false;
  value = v;
  return true;
}

std::u16string upperCase(std::u16string_view text) {
  std::u16string s(text);
  for (char16_t& c : s)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return s;
}

std::u16string lowerCase(std::u16string_view text) {
  std::u16string s(text);
  for (char16_t& c : s)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return s;
}

void CNodeAttr::create(pugi::xml_node element) {
  node = element;
  if (node) readAttrs();
}

void CNodeAttr::readAttrs() {
  const bool trace = log.isTrace();
  if (trace) log.trace(location_, u"> readAttrs.");
  std::u16string element;
  for (pugi::xml_attribute a : node.attributes()) {
    if (element.empty()) element = xmlName(node);
    const std::u16string name = xmlText(a.name());
    const std::u16string value = xmlText(a.value());
    // An attribute with an empty value counts as not given: the default stays and nothing is
    // logged.
    if (value.empty()) continue;
    try {
      const bool taken = readAttr(name, value);
      const std::u16string detail = element + u">" + name + u">" + value;
      if (taken)
        log.debug(location_, u"use.", detail);
      else
        log.warn(location_, u"not use the value of attr.", detail);
    } catch (const std::exception&) {
      log.error(location_, u"err attr.", name + u">" + value);
      // An exception ends the walk: values already taken stay, and the attributes after this one
      // keep their defaults.
      return;
    }
  }
  if (trace) log.trace(location_, u"< readAttrs.");
}

}  // namespace lmp
