// Base of every attribute reader of the document model: walks an element's attributes in document order
// and hands each one with a value to readAttr.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace lmp {

// The DOM's UTF-8 texts as UTF-16.
std::u16string xmlText(const char* text);
std::u16string xmlName(pugi::xml_node node);
// The attribute's value; empty when the element does not have it.
std::u16string xmlAttr(pugi::xml_node node, const char* name);
// Sets (adds or replaces) the attribute.
void setXmlAttr(pugi::xml_node node, std::u16string_view name, std::u16string_view value);

// A whole decimal integer (blanks around it allowed) that fits 32 bits; false otherwise.
bool readInteger(std::u16string_view text, int32_t& value);
// A decimal number; false when the text is not one.
bool readNumber(std::u16string_view text, double& value);
// ASCII letters in upper or lower case.
std::u16string upperCase(std::u16string_view text);
std::u16string lowerCase(std::u16string_view text);

class CNodeAttr {
 public:
  virtual ~CNodeAttr() = default;
  CNodeAttr(const CNodeAttr&) = delete;
  CNodeAttr& operator=(const CNodeAttr&) = delete;

  // The element read (empty for a reader made from no element).
  pugi::xml_node node;

 protected:
  // `location` names the reader in its log lines.
  explicit CNodeAttr(std::u16string_view location) : location_(location) {}

  // Stores the element and, when it is not null, reads its attributes. Derived constructors call it last,
  // once their defaults are set.
  void create(pugi::xml_node element);
  void readAttrs();
  // True when the attribute was understood and taken.
  virtual bool readAttr(const std::u16string& name, const std::u16string& value) = 0;

  std::u16string_view location() const { return location_; }

 private:
  std::u16string_view location_;  // a string literal
};

}  // namespace lmp
