// The driver items of a DumarelPL-line printer at values that every rule allows, with no option installed,
// and the fixture that installs a class of the line for the family base's driver name.
#pragma once

#include <memory>
#include <string>

#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/dumarel/dumarelpl.h"
#include "settingslib/models/tests/dumarel_items.h"
#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void DumarelPLItems() {
  DumarelItems();
  for (DWORD id : {323u, 336u, 496u, 500u, 794u, 4097u}) SetInt(id, 0);
  SetInt(1062, 15);
  for (DWORD id : {337u, 338u, 552u}) SetText(id, "");
  SetText(36869, "", kDdmClassWriteOnlyText);
}

// A class of the line installed through the exports for a driver name no registration of it names yet.
template <class Class = CQvDdmDumarelPL_a>
class DumarelPLTest : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<Class>>(machine, catalogue::DumarelDriverName(), version_, kind_,
                                                          typeDetail_, modelId_);
    startItems = DumarelPLItems;
    StartItems();
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }
  Class* Model() { return ObjectAs<Class>(); }
  std::string version_ = "2.5.46.1";
  LONG kind_ = 100, typeDetail_ = 126, modelId_ = 1073;

 private:
  std::unique_ptr<InstallUnregistered<Class>> model_;
};

inline std::vector<Item> With(std::vector<Item> a, const std::vector<Item>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace modeltest
