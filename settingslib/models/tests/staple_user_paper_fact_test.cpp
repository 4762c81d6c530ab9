// The staple-position fact of the Kelvaro, Grivolt_a and GrivoltPL_a classes on a user paper as the
// effective output size: its edges decide, but only when both size inputs are there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/models/grivolt/grivoltpl_a.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/tests/grivolt_a_items.h"
#include "settingslib/models/tests/kelvaro_items.h"

namespace {

using namespace modeltest;

using Fact = std::function<LONG(CDrvQvBase&, CAttrSet*)>;
template <class Model>
Fact StapleFact() {
  return [](CDrvQvBase& o, CAttrSet* set) {
    auto& model = dynamic_cast<Model&>(o);
    return model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(model, ""), 0, 0, 0);
  };
}

class StapleUserPaperFact : public ModelTest {};

TEST_F(StapleUserPaperFact, AnAbsentSizeInputAnswersZero) {
  struct Driver {
    std::string name;
    const char* version;
    void (*items)();
    Fact fact;
  };
  const Driver drivers[] = {
      {catalogue::KelvaroDriverName(1), "2.5.1.30", KelvaroItems, StapleFact<CQvDdmKelvaro_a>()},
      {catalogue::GrivoltBaseDriverName(1), "2.5.12.12", GrivoltAItems, StapleFact<CQvDdmGrivolt_a>()},
      {catalogue::GrivoltPL2DriverName(0), "2.5.47.1", GrivoltPLAItems, StapleFact<CQvDdmGrivoltPL_a>()},
  };
  struct Case {
    const char* what;
    std::vector<std::pair<DWORD, LONG>> set;
    bool stapled;
  };
  // User paper 3 (size code 264) has the edges of B5, inside every class's double-staple window.
  const Case cases[] = {
      {"user paper as the output size", {{262, 264}, {8, 9}, {320, 0}}, true},
      {"user paper as the paper size", {{262, 267}, {8, 264}, {320, 0}}, true},
      {"paper size absent", {{262, 264}, {320, 0}}, false},
      {"output size absent", {{8, 264}, {320, 0}}, false},
  };
  for (const Driver& d : drivers) {
    SCOPED_TRACE(d.name);
    Install(d.name, d.version, d.items);
    StartItems();
    StoreKelvaroUserPaper(3, 1820, 2570);
    ASSERT_NE(Open(), nullptr);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      CAttrSet set(true);
      for (auto [id, value] : c.set) set.Add(id, std::make_unique<CAttrIntValue>(value));
      const LONG answer = d.fact(*h->object, &set);
      if (c.stapled)
        EXPECT_NE(answer, 0);
      else
        EXPECT_EQ(answer, 0);
    }
    Close();
  }
}

}  // namespace
