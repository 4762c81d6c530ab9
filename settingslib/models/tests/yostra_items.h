// The driver items of the Yostra departmental printers at values that every constraint rule allows, and a
// printer of either Yostra driver name.
#pragma once

#include "settingslib/catalogue/yostra_drivers.h"
#include "settingslib/models/tests/grivolt_ii_model.h"
#include "settingslib/models/yostra/yostra.h"

namespace modeltest {

// The second generation's items, with no separator sheet, barcode mode, image compression, smoothing or
// disposal, toner saving, light printing, page save, offset unit or mailbox-bin choice, the screen by depth,
// no hard disk, memory, tray module or large tray, and paper-size group 0.
inline void YostraItems() {
  GrivoltIIItems();
  for (DWORD id : {330u, 470u, 484u, 486u, 488u, 511u, 771u, 803u, 804u, 805u, 806u, 810u, 968u, 972u, 1032u, 4116u,
                   4121u})
    SetInt(id, 0);
  SetInt(4124, 2);
  SetInt(4122, 2);
}

// The model ids of the two Yostra drivers.
inline constexpr LONG kYostraModelId = 1207;
inline constexpr LONG kYostra2ModelId = 1208;

// A printer of the first Yostra driver name (the second with `second`) at the least version, from the items
// every rule allows.
class YostraModel : public ModelTest {
 protected:
  explicit YostraModel(bool second = false) : second_(second) {}
  void SetUp() override {
    Install(second_ ? catalogue::Yostra2DriverName() : catalogue::YostraDriverName(), "2.7.0.5", YostraItems);
  }

 private:
  bool second_;
};

}  // namespace modeltest
