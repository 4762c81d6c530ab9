// CQvDdmBaseVariant1: the model base under the Casdro second-language drivers, registered by name and version,
// with the ignore-ID table as its only difference.
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/casdro_drivers.h"
#include "settingslib/models/base_variant/base_variant1.h"
#include "settingslib/models/tests/base_variant_items.h"

namespace {

using namespace modeltest;

class BaseVariantTest : public ModelTest {
 protected:
  bool Made(int n, const char* version) {
    Install(catalogue::BaseVariant1DriverName(n), version, BaseVariantItems);
    BaseVariantItems();
    Open();
    return ObjectAs<CQvDdmBaseVariant1>() != nullptr;
  }
};

TEST_F(BaseVariantTest, EachNameFromItsLeastVersion) {
  const std::type_index variant = typeid(CQvDdmBaseVariant1);
  using catalogue::BaseVariant1DriverName;
  RunRegistrationCases(
      {
          {BaseVariant1DriverName(0), "6.4.0.1"},
          {BaseVariant1DriverName(0), "6.4.0.2", variant, 2032, 6293},
          {BaseVariant1DriverName(1), "6.4.0.2", variant, 2032, 6294},
          {BaseVariant1DriverName(1), "7.0.0.0", variant, 2032, 6294},
          {BaseVariant1DriverName(2), "6.4.0.4"},
          {BaseVariant1DriverName(2), "6.4.0.5", variant, 2032, 6295},
      },
      BaseVariantItems);
}

// The base's converters and nothing else: no rule refuses, and item 19 stays out of the sets while a plain
// model base loads it.
TEST_F(BaseVariantTest, TheBaseWithoutItem19) {
  ASSERT_TRUE(Made(0, "6.4.0.2"));
  EXPECT_EQ(Names(h->object->converters).size(), 124u);
  EXPECT_TRUE(h->object->rules.empty());
  EXPECT_TRUE(h->object->deviceConverters.empty());
  EXPECT_TRUE(h->object->deviceRules.empty());
  EXPECT_EQ(qvPAPI_SetEX(h, "Orientation:Land,Zoom:Yes"), 1);
  EXPECT_EQ(Working(19), -1);
  EXPECT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  EXPECT_EQ(Int(7), 2);
  EXPECT_EQ(Int(449), 1);
  EXPECT_EQ(Int(19), 5);
  EXPECT_EQ(Working(19), -1);
}

// A plain model base under a driver of its own keeps item 19 in its sets.
TEST_F(BaseVariantTest, APlainBaseKeepsItem19) {
  InstallUnregistered<CQvDdmBase> plain(machine, std::string(catalogue::kLorvan5200Ps.name), "6.4.0.2",
                                         kKindPrinter, 2032, 6293);
  BaseVariantItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Orientation:Land"), 1);
  EXPECT_EQ(Working(19), 5);
  Close();
}

}  // namespace
