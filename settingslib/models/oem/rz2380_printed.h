// The size of the sheet an RZ2380-based owner really prints, for the rules of RZ2380 and the classes on it.
#pragma once

#include <initializer_list>

#include "settingslib/models/oem/rz_models.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/owner_kit.h"

namespace oem::rz2380 {

// -1 for an owner of another class.
inline LONG Printed(CMemberLists& owner, CAttrSet& set) {
  auto* model = OwnerAs<CQvDvmdRZ2380>(owner);
  return model ? model->PrintedSizeOf(set) : -1;
}
inline bool PrintedIn(CMemberLists& owner, CAttrSet& set, std::initializer_list<LONG> sizes) {
  return value_tests::OneOf(Printed(owner, set), sizes);
}

}  // namespace oem::rz2380
