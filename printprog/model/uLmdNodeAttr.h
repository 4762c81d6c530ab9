// The print-job attributes of the LMD root element. Root attribute names are compared without regard to case.
#pragma once

#include <cstdint>
#include <string>

#include "printprog/model/uNodeAttr.h"

namespace lmp {

// How every svg element of a page is scaled onto the paper.
enum EnumPaperFit { PAPER_FIT_NONE, PAPER_FIT_WIDTH, PAPER_FIT_HEIGHT, PAPER_FIT_BOTH };

class CLmdNodeAttr : public CNodeAttr {
 public:
  // Reads the root's attributes; a null element gives the defaults.
  explicit CLmdNodeAttr(pugi::xml_node element);

  bool isAutoPrint = false;
  EnumPaperFit paperFit = PAPER_FIT_NONE;
  double version = 0;
  std::u16string title;
  std::u16string orientation;
  std::u16string paperName;
  std::u16string paperTypeValue;
  std::u16string printerName;
  double dpi = 96;
  double width = 2100;
  double height = 2970;
  bool canPrint = true;
  bool isInkscape = false;
  std::u16string dedicated_paper_name;
  int32_t trayNumber = -1;
  std::u16string trelm;
  std::u16string trelmMargin;

 protected:
  bool readAttr(const std::u16string& name, const std::u16string& value) override;
};

}  // namespace lmp
