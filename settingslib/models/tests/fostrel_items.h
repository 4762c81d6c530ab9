// The driver items of a Fostrel-line printer at values that every rule allows, with no option installed,
// and the fixture that installs a printer class of the line through its registration (model 1136).
#pragma once

#include <type_traits>

#include "settingslib/catalogue/fostrel_drivers.h"
#include "settingslib/models/fostrel/fostrel.h"
#include "settingslib/models/fostrel/fostrelkzt6.h"
#include "settingslib/models/tests/dumarelpl_items.h"

namespace modeltest {

inline void FostrelItems() {
  DumarelPLItems();
  for (DWORD id : {9u, 10u, 296u, 511u, 555u, 556u, 812u, 963u, 1108u, 4112u, 4114u}) SetInt(id, 0);
  SetInt(293, 2);
}

// The least driver version of the generation a printer class serves.
template <class Class>
constexpr const char* FostrelVersionOf() {
  if constexpr (std::is_same_v<Class, CQvDdmFostrelKZT6PL>) return "2.6.6.1";
  if constexpr (std::is_same_v<Class, CQvDdmFostrelKZT6>) return "2.6.1.6";
  return "2.6.0.13";
}

template <class Class = CQvDdmFostrel_a>
class FostrelTest : public DumarelPLTest<Class> {
 protected:
  void SetUp() override {
    this->Install(catalogue::FostrelDriverName(2), FostrelVersionOf<Class>(), FostrelItems);
    this->StartItems();
  }
};

}  // namespace modeltest
