// The margin check by paper name of the classes whose family yields first in every operation (the second
// Orbaldi generation, Renvolt and the classes that keep Renvolt's check, Glimsa, Quintar, Casdro4Me, the
// Kelvaro family, Rhudal, Palven, Drisel, Tembrol 2, Estvol, Vreska, Prazel, the Tembrol and Tolvar fax line
// and Quessa): one yield before the check, whatever it answers.
#include <set>
#include <string>

#include "platform/win/simulated_sleep.h"
#include "settingslib/models/tests/every_class.h"

namespace modeltest {
namespace {

TEST(MarginChecks, YieldFirstWhereTheirFamilyDoes) {
  plat::testing::ScopedSimulatedSleep simulated;
  const std::set<std::string> classes = {"CQvDdmOrbaldi2",          "CQvDdmOrbaldi2_QK47", "CQvDdmOrbaldi2_PL2",
                                         "CQvDdmOrbaldi2_PL2_QK47", "CQvDdmOrbaldiP",      "CQvDdmOrbaldiP_Low",
                                         "CQvDdmRenvolt",           "CQvDdmRenvoltFAX",    "CQvDdmRenvoltIII",
                                         "CQvDdmRenvoltIII_PL",     "CQvDdmGlimsa",        "CQvDdmGlimsaFAX",
                                         "CQvDdmQuintar",           "CQvDdmQuintarPL",     "CQvDdmCasdro4Me",
                                         "CQvDdmKelvaro_a",         "CQvDdmKelvaro_aVariant1", "CQvDdmKelvaroEnhance_a",
                                         "CQvDdmKelvaroEnhance_aVariant1", "CQvDdmKelvaroEnhPL", "CQvDdmKelvaro90",
                                         "CQvDdmKelvaro9000",      "CQvDdmRhudal",        "CQvDdmRhudalPL",
                                         "CQvDdmPalven_15",        "CQvDdmPalven_15Variant1", "CQvDdmPalven_15Variant2",
                                         "CQvDdmPalven_15Variant3", "CQvDdmDrisel_40",    "CQvDdmDrisel_50",
                                         "CQvDdmTembrol2",         "CQvDdmEstvol",        "CQvDdmEstvolEnh",
                                         "CQvDdmEstvol2",          "CQvDdmEstvolFAX",     "CQvDdmEstvol2FAX",
                                         "CQvDdmVreska",           "CQvDdmPrazel",        "CQvDdmVreskaFAX",
                                         "CQvDdmPrazelFAX",        "CQvDdmTembrolFAX",    "CQvDdmTembrolFAXVariant1",
                                         "CQvDdmTembrol2FAX",      "CQvDdmTolvarFAX",     "CQvDdmZimekoFAX",
                                         "CQvDdmQuessa"};
  const struct {
    const char* paper;
    LONG margins[4];
    int answer;
  } checks[] = {{"a4", {0, 0, 0, 0}, 1}, {"A4", {501, 0, 0, 0}, 0}, {"NoSuchPaper", {0, 0, 0, 0}, 0}};
  std::set<std::string> seen;
  for (const RegisteredClass& rc : EveryClass()) {
    if (!classes.count(rc.className) || !seen.insert(rc.className).second) continue;
    const PrtObjInfo& r = rc.registration;
    CDrvQvBase* object = r.creator(nullptr, 0, "Model", r.productName.c_str(), r.kind, r.typeDetail, r.modelId,
                                   r.minVersion, r.defaultMargin);
    ASSERT_NE(object, nullptr) << rc.className;
    for (const auto& c : checks) {
      int answer = -1;
      EXPECT_EQ(YieldsOf([&] { answer = object->GetPaperSizeByName(c.paper, c.margins); }), 1u)
          << rc.className << " " << c.paper;
      EXPECT_EQ(answer, c.answer) << rc.className << " " << c.paper;
    }
    object->Release();
  }
  EXPECT_EQ(seen, classes);
}

}  // namespace
}  // namespace modeltest
