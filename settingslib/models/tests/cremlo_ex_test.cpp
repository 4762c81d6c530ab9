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
  ASSERT_FALSE(converters.empty());
  EXPECT_EQ(converters.back(), "AC_DashedLineCycle");
  EXPECT_EQ(converters[converters.size() - 2], "AC_TrustMarking");
  EXPECT_EQ(Names(h->object->rules).size(), 40u);
}

// The setting and the status field that reports it.
TEST_F(CremloEX, DashedLineCycleSettingAndStatus) {
  RunSettings({
      {"DashedLineCycle:3", {}, 1, {{4114, 12}}},
      {"DashedLineCycle:normal", {{4114, 5}}, 1, {{4114, 0}}},
      {"DashedLineCycle:5", {}, 1, {{4114, 24}}},
      {"DashedLineCycle:6", {}, 0},
      {"DashedLineCycle:0", {}, 0},
  });
  struct Case {
    LONG driver;
    SHORT reported;
  } cases[] = {{12, 4}, {0, 1}, {24, 6}, {7, 0}};
  for (const Case& c : cases) {
    CremloItems();
    Given({{4114, c.driver}, {404, 1}});
    ASSERT_NE(Open(), nullptr);
    PrintStatus s{};
    EXPECT_EQ(qvPAPI_GetStatus(h, &s), 1);
    EXPECT_EQ(Word(&s, 1090), c.reported) << c.driver;
    EXPECT_EQ(Word(&s, 252), 1);  // the Cremlo fields first
    Close();
  }
}

}  // namespace
