/*
 * Checks when the later Cremlo class takes over from the older one and what that class adds. The
 * fixture installs the first driver version that gets the later class, and the tests then open a
 * model on it. The registration test instead installs each version itself, so that the same
 * setting can be tried on both sides of the change. The other tests follow the dashed-line cycle
 * from its converter, through the code kept in item 4114, to the status field 1090.
 */
#include <string>
#include <typeindex>
#include <utility>

#include "settingslib/catalogue/cremlo_drivers.h"
#include "settingslib/models/cremlo/cremloex.h"
#include "settingslib/models/tests/cremlo_items.h"

extern "C" {
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
}

namespace {

using namespace modeltest;

class CremloEX : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::CremloDriverName(), "2.6.3.2", CremloItems); }
};

// Each driver name gets the later class from its own least version on; only that class knows the dashed-line
// cycle, and both ignore attribute 19.
TEST_F(CremloEX, RegistrationByNameAndVersion) {
  const std::type_index cremlo = typeid(CQvDdmCremlo);
  const std::type_index later = typeid(CQvDdmCremloEX);
  RunRegistrationCases(
      {
          {catalogue::CremloDriverName(), "2.6.3.1", cremlo, 144, 1145},
          {catalogue::CremloDriverName(), "2.6.3.2", later, 144, 1145, kKindPrinter},
          {catalogue::CremloDriverName(), "2.9.0.0", later, 144, 1145},
          {catalogue::CremloOemDriverName(), "1.0.3.1", cremlo, 144, 4067},
          {catalogue::CremloOemDriverName(), "1.0.3.2", later, 144, 4067, kKindPrinter},
      },
      CremloItems);
  for (auto [version, answer] : {std::pair{"2.6.3.1", 0}, std::pair{"2.6.3.2", 1}}) {
    Install(catalogue::CremloDriverName(), version, CremloItems);
    CremloItems();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, "DashedLineCycle:3"), answer) << version;
    EXPECT_EQ(Working(19), -1) << version;
  }
}

TEST_F(CremloEX, DashedLineCycleIsTheLastConverter) {
  CremloItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // Stops the test here on an empty list, because back() below would then be undefined.
  ASSERT_FALSE(converters.empty());
  EXPECT_EQ(converters.back(), "AC_DashedLineCycle");
  EXPECT_EQ(converters[converters.size() - 2], "AC_TrustMarking");
  EXPECT_EQ(Names(h->object->rules).size(), 40u);
}

// The setting and the status field that reports it.
TEST_F(CremloEX, DashedLineCycleSettingAndStatus) {
  // The word is not the stored code: 3 is kept as 12, which the status reports as 4. An unlisted
  // code such as 7 is reported as 0.
  RunSettings({
      {"DashedLineCycle:3", {}, 1, {{4114, 12}}},
      {"DashedLineCycle:normal", {{4114, 5}}, 1, {{4114, 0}}},
      {"DashedLineCycle:5", {}, 1, {{4114, 24}}},
      {"DashedLineCycle:6", {}, 0},
      {"DashedLineCycle:0", {}, 0},
  });
  // The cycle as reported, with the Cremlo fields first.
  RunStatusRecords({
      {"cycle 12", {{4114, 12}, {404, 1}}, {{1090, 4}, {252, 1}}},
      {"cycle 0", {{4114, 0}, {404, 1}}, {{1090, 1}, {252, 1}}},
      {"cycle 24", {{4114, 24}, {404, 1}}, {{1090, 6}, {252, 1}}},
      {"cycle 7", {{4114, 7}, {404, 1}}, {{1090, 0}, {252, 1}}},
  });
}

}  // namespace
