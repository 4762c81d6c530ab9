// The paper names an LMD document may give, and the paper size of the loaded document in tenths of a
// millimetre with its orientation and width-to-height ratio.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/types.h"
#include "printprog/session/uStringList.h"

namespace lmp {

enum EnumPaperOrientation { poPortrait, poLandscape };

class CPaperType {
 public:
  // Fills the paper table; the size stays 0 by 0 and portrait until setPaperType.
  CPaperType();

  // A table name, or "user" with the width and height texts (tenths of a millimetre). Keeps the
  // orientation.
  void setPaperType(std::u16string_view name, std::u16string_view width, std::u16string_view height);
  // Stores the orientation; landscape swaps width and height.
  void setPaperOrientation(EnumPaperOrientation orientation);
  EnumPaperOrientation getPaperOrientation() const { return paperOrientation; }
  // The document paper size; the arguments are not used (every page has the document's size).
  SIZE getPaperSize(std::u16string_view name, std::u16string_view width, std::u16string_view height) const;
  SIZE getDefaultPaperSize() const { return paperSize; }
  // The size from pixel values at the given dpi.
  void setPaperTypeDPI(std::u16string_view name, std::u16string_view width, std::u16string_view height,
                       std::u16string_view dpi);

  TStringList slPaperType;  // "name=width,height", sorted
  SIZE paperSize{0, 0};
  std::u16string paperName;
  EnumPaperOrientation paperOrientation = poPortrait;
  float paperRatio = 0;

 private:
  void setDefaultPaperType();
  void setSize(int width, int height);
};

}  // namespace lmp
