// The query element of a page: update rules filed by target id. Each entry serves the first element drawn
// with its id, once per rendering of the page.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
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
    // On the first entry of an id: how many entries of the id are used up (they are used in order).
    size_t usedOfId = 0;
  };

  // Applies the rules of the element's id to it and its child nodes; true when an entry was found (the
  // entry is then used up). Throws as CQueryChildNode::change does.
  bool queryText(pugi::xml_node element);

  // Entries not used up yet.
  size_t entriesLeft() const { return textIdList.size() - used_; }

  // Entries looked at or moved while rules were filed and used (the cost of a page's query).
  size_t visits = 0;

  // Sorted by id (case-sensitive) once read; entries of one id keep document order. Used entries stay,
  // without their rules.
  std::vector<Entry> textIdList;

 protected:
  bool readNode(pugi::xml_node_type type, const std::u16string& name, pugi::xml_node node) override;

 private:
  void readUpdate(std::unique_ptr<CQueryChildNode> rule);

  // Entries used up before position i of the list (a Fenwick tree over the positions).
  size_t usedBefore(size_t i) const;
  void markUsed(size_t i);

  // While the rules are read: the position of the first entry of each id.
  std::unordered_map<std::u16string, size_t> firstOfId_;
  size_t used_ = 0;
  std::vector<size_t> usedTree_;
};

}  // namespace lmp
