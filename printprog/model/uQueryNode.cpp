/*
 * Files a page's update rules as entries by target id and uses up one entry for each element that
 * finds its id. The rules are read in document order and then sorted, which queryText's binary
 * search relies on. Used entries stay in place: a counter on the first entry of an id leads to the
 * next one, and a Fenwick tree tells how many are used before a position.
 */
#include "printprog/model/uQueryNode.h"

#include <algorithm>

#include "printprog/model/uNodeAttr.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

namespace lmp {

namespace {
constexpr const char16_t* kLoc = u"CQueryNode";
}

CQueryNode::CQueryNode(pugi::xml_node query) : CNode(kLoc) {
  create(query);
  // These positions hold only in reading order; the sort below moves the entries.
  firstOfId_ = {};
  std::stable_sort(textIdList.begin(), textIdList.end(),
                   [](const Entry& a, const Entry& b) { return a.id < b.id; });
  usedTree_.assign(textIdList.size() + 1, 0);
}

size_t CQueryNode::usedBefore(size_t i) const {
  // Each step drops the lowest set bit: i = 6 adds slot 6 (positions 4 and 5) and slot 4
  // (positions 0 to 3).
  size_t n = 0;
  for (; i > 0; i &= i - 1) n += usedTree_[i];
  return n;
}

void CQueryNode::markUsed(size_t i) {
  // Slots count from 1: position 4 of 8 entries raises slots 5, 6 and 8.
  for (++i; i < usedTree_.size(); i += i & (~i + 1)) ++usedTree_[i];
}

bool CQueryNode::readNode(pugi::xml_node_type type, const std::u16string& name, pugi::xml_node node) {
  if (type != pugi::node_element || name != u"update") return false;
  readUpdate(std::make_unique<CQueryChildNode>(node));
  return true;
}

void CQueryNode::readUpdate(std::unique_ptr<CQueryChildNode> rule) {
  if (!rule->hasId()) return;
  log.trace(kLoc, u"|readUpdate.", rule->id);
  ++visits;
  const auto first = firstOfId_.try_emplace(rule->id, textIdList.size());
  // A child rule joins the first entry of its id, while an element rule opens a new entry, so it
  // can only stand first in one.
  if (rule->childId >= 0 && !first.second) {
    textIdList[first.first->second].rules.push_back(std::move(rule));
    return;
  }
  Entry e;
  e.id = rule->id;
  e.rules.push_back(std::move(rule));
  textIdList.push_back(std::move(e));
}

bool CQueryNode::queryText(pugi::xml_node element) {
  if (entriesLeft() == 0) return false;
  const std::u16string id = xmlAttr(element, "id");
  if (id.empty()) return false;
  log.trace(kLoc, u"|query.", id);
  auto it = std::lower_bound(textIdList.begin(), textIdList.end(), id,
                             [](const Entry& e, const std::u16string& key) { return e.id < key; });
  if (it == textIdList.end() || it->id != id) return false;
  // The entries of one id are used in order; the first of them counts them.
  const auto next = it + static_cast<std::ptrdiff_t>(it->usedOfId);
  // With entries a, a, b and both a's used, next stands on b and nothing is left for a.
  if (next == textIdList.end() || next->id != id) return false;
  ++visits;
  // Its place in the list of the entries left (a used entry is out of it).
  const size_t at = static_cast<size_t>(next - textIdList.begin());
  log.trace(kLoc, u"|query.", vstr(static_cast<int>(at - usedBefore(at))));
  // Taken out first: a failing change still uses the entry up.
  ++it->usedOfId;
  ++used_;
  markUsed(at);
  const std::vector<std::unique_ptr<CQueryChildNode>> rules = std::move(next->rules);
  next->rules.clear();
  // Backwards, so that an entry's element rule is applied after its child rules.
  for (auto r = rules.rbegin(); r != rules.rend(); ++r) {
    const CQueryChildNode& rule = **r;
    if (rule.childId < 0) {
      CQueryChildNode::change(element, rule.node);
      continue;
    }
    // Text and comment nodes count too; a position past the last child skips the rule.
    pugi::xml_node child = element.first_child();
    for (int32_t i = 0; child && i < rule.childId; ++i) child = child.next_sibling();
    if (child) CQueryChildNode::change(child, rule.node);
  }
  return true;
}

}  // namespace lmp
