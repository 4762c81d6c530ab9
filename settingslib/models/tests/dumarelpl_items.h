// The driver items of a DumarelPL-line printer at values that every rule allows, with no option installed,
// and the fixture that installs a class of the line.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/dumarel/dumarelpl.h"
#include "settingslib/models/tests/dumarel_items.h"
#include "settingslib/models/tests/item_lists.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/rule_answers.h"

namespace modeltest {

inline void DumarelPLItems() {
  DumarelItems();
  for (DWORD id : {323u, 336u, 496u, 500u, 794u, 4097u}) SetInt(id, 0);
  SetInt(1062, 15);
  for (DWORD id : {337u, 338u, 552u}) SetText(id, "");
  SetText(36869, "", kDdmClassWriteOnlyText);
}

// The driver name of a model id of the line: the four printers and their faxes.
inline std::string DumarelNameOf(LONG modelId) {
  switch (modelId) {
    case 1073: return catalogue::DumarelDriverName();
    case 1075: return catalogue::DumarelSecondDriverName();
    case 1069: return catalogue::DumarelThirdDriverName();
    case 1071: return catalogue::DumarelFourthDriverName();
    case 1074: return catalogue::FaxName(catalogue::DumarelDriverName());
    case 1076: return catalogue::FaxName(catalogue::DumarelSecondDriverName());
    case 1070: return catalogue::FaxName(catalogue::DumarelThirdDriverName());
    case 1072: return catalogue::FaxName(catalogue::DumarelFourthDriverName());
    default: return {};
  }
}

// The line's class through its registration for the model id's driver name, or a class derived from it
// through a registration of its own under a driver name that no model registration names.
template <class Class = CQvDdmDumarelPL_a>
class DumarelPLTest : public ModelTest {
 protected:
  void SetUp() override {
    if constexpr (std::is_same_v<Class, CQvDdmDumarelPL_a>)
      Install(DumarelNameOf(modelId_), version_);
    else
      model_ = std::make_unique<InstallUnregistered<Class>>(machine, std::string(catalogue::kFixtel7100Pcl.name),
                                                            version_, kind_, typeDetail_, modelId_);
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

// The output selection of the DumarelPL line asks the finishing only for "NotSpecified" with a finisher, each
// condition in turn: the reads of `counted` over `items` (finisher 3, booklet tray, no staple or fold) for each
// word; `unspecifiedReads` for "NotSpecified" with every condition read.
inline void RunUnspecifiedBinReads(CDrvQvBase& object, const std::vector<Item>& items,
                                   const std::vector<DWORD>& counted, long unspecifiedReads) {
  RunCountedReads(object, "AC_OutputSelection", 1168, items, counted,
                  {{"NotSpecified", {{807, 2}}, 1, 1},
                   {"HighCapacityStacker", {{807, 2}}, 1, 0},
                   {"NotSpecified", {{320, 11}}, 1, 2},
                   {"NotSpecified", {}, 1, unspecifiedReads},
                   {"NotSpecified", {{794, 0}}, 1, 2},
                   {"HighCapacityStacker", {}, 1, 0},
                   {"OutputTray", {}, 1, 0},
                   {"FaceUpTray", {}, 1, 0},
                   {"NotSpecified", {{807, 0}}, 1, 0},
                   {"CenterTray", {{807, 0}}, 1, 0}});
}

}  // namespace modeltest
