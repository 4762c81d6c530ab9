// The query element of a page: update rules filed by target id. Each entry serves the first element drawn
// with its id, once per rendering of the page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "printprog/model/uNode.h"
#include "printprog/model/uQueryChildAttr.h"

namespace lmp {

class CQueryNode : public CNode {
 public:
  explicit CQueryNode(pugi::xml_node query);

  struct Entry {
    std::u16string id;
    std::vector<std::unique_ptr<CQueryChildNode>> rules;
  };

  // Applies the rules of the element's id to it and its child nodes; true when an entry was found (the
  // entry is then used up). Throws as CQueryChildNode::change does.
  bool queryText(pugi::xml_node element);

  // Sorted by id (case-sensitive) once read; entries of one id keep document order.
  std::vector<Entry> textIdList;

 protected:
  bool readNode(pugi::xml_node_type type, const std::u16string& name, pugi::xml_node node) override;

 private:
  void readUpdate(std::unique_ptr<CQueryChildNode> rule);
};

}  // namespace lmp
