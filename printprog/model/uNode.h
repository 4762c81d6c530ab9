// Base of every reader that walks an element's child nodes (elements, text and comments) in document order
// and hands each one to readNode.
#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace lmp {

// The node's name as the DOM gives it: the tag of an element, "#text", "#cdata-section", "#comment" or the
// target of a processing instruction.
std::u16string nodeName(pugi::xml_node node);

class CNode {
 public:
  virtual ~CNode() = default;
  CNode(const CNode&) = delete;
  CNode& operator=(const CNode&) = delete;

  // The element whose children are read.
  pugi::xml_node thisNode;

 protected:
  explicit CNode(std::u16string_view location) : location_(location) {}

  // Stores the element and, when it is not null, reads its children. Derived constructors call it last.
  void create(pugi::xml_node element);
  void readChildNodes();
  // True when the child was taken.
  virtual bool readNode(pugi::xml_node_type type, const std::u16string& name, pugi::xml_node node) = 0;

  std::u16string_view location() const { return location_; }

 private:
  std::u16string_view location_;  // a string literal
};

}  // namespace lmp
