// The driver items of the base variant class: the print type, one setting of the output and the paper group.
#pragma once

#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void BaseVariantItems() {
  SetInt(7, 1);
  SetInt(449, 0);
  SetInt(19, 5);
}

}  // namespace modeltest
