// The trelm element: the form parameters that the settings-library print path registers.
#pragma once

#include <cstdint>
#include <string>

#include "printprog/model/uNodeAttr.h"

namespace lmp {

class CTrelmNodeAttr : public CNodeAttr {
 public:
  explicit CTrelmNodeAttr(pugi::xml_node element);

  int32_t iDBSwitch = 0;
  int32_t iHeight = 0;
  int32_t iWidth = 0;
  int32_t iDefineUnit = 0;
  int32_t iSharingOption = 0;
  std::u16string pName;
  std::u16string lpDevice;

 protected:
  bool readAttr(const std::u16string& name, const std::u16string& value) override;
};

}  // namespace lmp
