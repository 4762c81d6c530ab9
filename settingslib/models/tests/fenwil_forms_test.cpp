/*
 * Checks which user paper forms a Fenwil model accepts and which job owner it reports. Each test
 * installs its own model, because the type detail given to the constructor changes the outcome.
 * Form and owner rows go through shared runners, while two checks call SetForm directly.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/catalogue/fenwil_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/fenwil/fenwil.h"
#include "settingslib/models/tests/fenwil_items.h"

extern "C" {
int qvPAPI_GetJobOwner(const char*, int*, char*, DWORD);
}

namespace {

using namespace modeltest;

class FenwilForms : public ModelTest {};

TEST_F(FenwilForms, SizeLimitsAndFormNumbers) {
  Install(catalogue::FenwilDriverName(), "2.6.0.10", FenwilItems);
  // A row holds form number, long edge, short edge, unit and whether the form is accepted. Both
  // limits are inclusive: 2100 to 4320 by 1480 to 2970 in unit 1, and 827 to 1701 by 583 to 1169
  // in the other units.
  RunUserForms({
      {5, 4320, 2970, 1, true},  {5, 2100, 1480, 1, true},  {5, 4321, 2970, 1, false}, {5, 2099, 1480, 1, false},
      {5, 4320, 2971, 1, false}, {5, 4320, 1479, 1, false}, {5, 2100, 2970, 1, false},  // long edge shorter
      {5, 1701, 1169, 2, true},  {5, 827, 583, 2, true},    {5, 1702, 1169, 2, false}, {5, 826, 583, 2, false},
      {5, 1701, 1169, 3, true},  // any unit but 1 counts as 0.01 inch
      {1, 2970, 2100, 1, true},  {20, 2970, 2100, 1, true}, {0, 2970, 2100, 1, false}, {21, 2970, 2100, 1, false},
  });
}

// From type detail 1000 on the model lets any form number through; the frame keeps to papers 1 to 20.
TEST_F(FenwilForms, TypeDetailAroundOneThousand) {
  // Only form 21 changes its answer with the detail; the edge of 4321 is refused at all three
  // values.
  for (auto [detail, outside] : std::vector<std::pair<LONG, bool>>{{999, false}, {1000, true}, {1001, true}}) {
    SCOPED_TRACE(detail);
    InstallUnregistered<CQvDdmFenwil> model(machine, std::string(catalogue::kFixtel3300Pcl.name), "2.6.0.10",
                                            kKindPrinter, detail, 1173);
    startItems = FenwilItems;
    RunUserForms({{20, 2970, 2100, 1, true}, {21, 2970, 2100, 1, outside}, {5, 4321, 2970, 1, false}});
    if (detail >= 1000) {
      StartItems();
      ASSERT_NE(Open(), nullptr);
      EXPECT_EQ(h->object->SetForm(21, 2970, 2100, "Paper", 1), 0);  // the frame's refusal
      Close();
    }
  }
}

TEST_F(FenwilForms, UninitialisedObjectRegistersNothing) {
  Install(catalogue::FenwilDriverName(), "2.6.0.10", FenwilItems);
  CQvDdmFenwil object(0, "Model", "D", kKindPrinter, 150, 1173, catalogue::kFenwilMinVersion, 46);
  // Form 5 at 2970 by 2100 lies within the limits, so the 0 comes from the object's state and not
  // from the size.
  EXPECT_EQ(object.SetForm(5, 2970, 2100, "Paper", 1), 0);
}

// The job owner through the default table: the administrator's items without account mode, else the user's.
TEST_F(FenwilForms, JobOwner) {
  Install(catalogue::FenwilDriverName(), "2.6.0.10", FenwilItems);
  // With 1067 at 0 the owner comes from 1031 and 1025, with 1067 at 1 from 1082 and 1054. The
  // third row fills both pairs and expects "Sato". In the second row 1031 is 0, so the name is
  // empty although 1025 holds one.
  RunJobOwners(
      {
          {{{1031, 7}}, {{1025, "Tanaka"}}, 1, 7, "Tanaka"},
          {{{1031, 0}}, {{1025, "Tanaka"}}, 1, 1, ""},
          {{{1067, 1}, {1082, 7}, {1031, 7}}, {{1054, "Sato"}, {1025, "Tanaka"}}, 1, 7, "Sato"},
      },
      {.mode = 0, .given = {{1067, 0}}});
}

}  // namespace
