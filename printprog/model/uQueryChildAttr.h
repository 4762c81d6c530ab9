// One update rule of a page query: the target element by id ("#id", optionally ":nth-child(n)" for one of
// its child nodes), the attributes to set on it and the text to put into it.
#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

namespace lmp {

class CQueryChildNode {
 public:
  explicit CQueryChildNode(pugi::xml_node update);

  // True when the selector named an element.
  bool hasId() const { return hasId_; }

  // Applies the update element to the target: its text, then its attributes ("style" appended after ";").
  // Throws std::runtime_error when a text is read or written on a node that holds anything but one text
  // node or nothing.
  static void change(pugi::xml_node target, pugi::xml_node update);

  pugi::xml_node node;
  std::u16string where;
  std::u16string id;
  int32_t childId = -1;  // position among the target's child nodes; -1 the element itself

 private:
  void readWhere();
  void readSelector(const std::u16string& selector);
  bool hasId_ = false;
};

}  // namespace lmp
