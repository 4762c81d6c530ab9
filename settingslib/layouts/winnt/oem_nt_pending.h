// Item callbacks that the printer-language tables name, bound to the data manager's callbacks until the
// brand's shared layout code takes them over.
#pragma once

#include "settingslib/ddm/callbacks/ddm_callbacks_nt.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace ddm::layouts::oem_pending {

inline int ShortAsIntItem(const char*, DdmItemList*, int operation, DWORD, BYTE* stored, int, void* value) {
  switch (operation) {
    case kCbItemSize:
      return 4;
    case kCbStoredSize:
      return 2;
    case kCbRead:
      if (!Fits(stored, 2, value, 4)) return 0;
      *static_cast<LONG*>(value) = static_cast<SHORT>(Get16(stored));
      return 1;
    case kCbWrite:
      if (!Fits(stored, 2, value, 4)) return 0;
      Put16(stored, static_cast<WORD>(*static_cast<const LONG*>(value)));
      return 1;
    default:
      return 0;
  }
}

inline constexpr DdmItemCallback7 ConvertPaperSizeFormItem = &::ConvertPaperByForm3;
inline constexpr DdmItemCallback7 ConvertCustomFormItem = &::ConvertTrayPaperA;
inline constexpr DdmItemCallback7 ConvertTwoBitItem = &::ConvertTwoBitField;
inline constexpr DdmItemCallback7 ConvertStringListItem = &::ConvertMultiStringToAnsi;
inline constexpr DdmItemCallbackRecord HalftoneValueItem = &::PropagateModelHalftoneValue;
inline constexpr DdmLocationCallback ZorvekNtLocationCallback = &::LocateOemLanguageDriverDataNt;

}  // namespace ddm::layouts::oem_pending
