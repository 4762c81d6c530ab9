// The driver items of a Dorvel printer at values that every constraint rule allows.
#pragma once

#include "settingslib/models/tests/frelsk_items.h"

namespace modeltest {

inline void DorvelItems() {
  FrelskItems();
  for (DWORD id : {337u, 338u, 552u}) SetText(id, "");
  SetText(36869, "", kDdmClassWriteOnlyText);
  for (DWORD id : {336u, 446u, 500u, 506u, 4106u, 4111u}) SetInt(id, 0);
}

}  // namespace modeltest
