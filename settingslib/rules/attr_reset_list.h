// CAttrResetList: puts a group of attributes of a set back to their defaults, except the names excluded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settingslib/frame/attr.h"
#include "settingslib/rules/framework.h"

class CAttrResetList {
 public:
  // `work` is a non-owning set that borrows one value of `target` at a time.
  CAttrResetList(CAttrSet* target, CAttrSet* work);
  virtual ~CAttrResetList();
  CAttrResetList(const CAttrResetList&) = delete;
  CAttrResetList& operator=(const CAttrResetList&) = delete;

  // The default kept is the one of the running system family (Windows NT or 9x); a text default must outlive
  // the list.
  void AddItem(std::string_view keywordName, DWORD attributeId, Arg ntDefault, Arg w9xDefault);
  // The non-empty pieces of `text` between separators become the name list; their number.
  virtual int SplitNames(std::string_view text, char separator);
  // Items whose keyword name is one of the "#"-separated names (without regard to case) are not reset.
  void Exclude(std::string_view text);
  // Assigns each remaining item's default to its attribute in the target set; attributes the set does not
  // hold are skipped. Always 1.
  int Apply();

  const std::vector<std::string>& names() const { return names_; }

 private:
  struct Item {
    std::string keywordName;
    DWORD attributeId;
    Arg value;
  };
  CAttrSet* target_;
  CAttrSet* work_;
  std::vector<Item> items_;
  std::vector<std::string> names_;
};
