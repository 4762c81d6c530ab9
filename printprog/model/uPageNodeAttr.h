// The attributes of a page element. Every page has the document's paper size; the page's own size
// attributes are refused.
#pragma once

#include <cstdint>
#include <string>

#include "printprog/model/uNodeAttr.h"

namespace lmp {

class CPageNodeAttr : public CNodeAttr {
 public:
  explicit CPageNodeAttr(pugi::xml_node element);

  pugi::xml_node nowNode;
  std::u16string pageType;  // "hidden" makes a hidden page
  int32_t copy = 1;         // prints of the page within each copy of the document
  std::u16string chapterName;
  std::u16string id;        // the name by which backgrounds find the page

 protected:
  bool readAttr(const std::u16string& name, const std::u16string& value) override;
};

}  // namespace lmp
