#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <vector>

#include "settingslib/frame/value_map.h"
#include "settingslib/rules/record_maps.h"

namespace {

struct MapCase {
  const char* name;
  std::span<const ValueMapEntry> map;
  std::vector<std::pair<LONG, LONG>> driverToCode;  // every driver value the map knows, with its code
  LONG unknownDriver;
};

// Each shared map reads every driver value it knows as its code, applies the code back to the same value,
// and knows no other value.
TEST(RecordMaps, ReadOneWayAppliedTheOther) {
  const std::vector<MapCase> cases = {
      {"copy source", record_maps::kCopySource, {{0, 2}, {1, 1}, {2, 3}}, 3},
      {"password length",
       record_maps::kPasswordLength,
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}},
       13},
      {"dashed line cycle", record_maps::kDashedLineCycle, {{0, 1}, {5, 2}, {10, 3}, {12, 4}, {15, 5}, {24, 6}}, 1},
      {"custom paper code", record_maps::kCustomPaperCode, {{256, 77}}, 77},
      {"staple position",
       record_maps::kStaplePosition,
       {{0, 1}, {1, 4}, {2, 2}, {3, 6}, {4, 3}, {5, 5}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 15}},
       12},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CValueMap map(0, c.map);
    EXPECT_EQ(c.map.size(), c.driverToCode.size());
    for (const auto& [driver, code] : c.driverToCode) {
      LONG read = -1;
      LONG applied = -1;
      EXPECT_EQ(map.ToInterfaceValue(driver, &read), 1) << driver;
      EXPECT_EQ(read, code) << driver;
      EXPECT_EQ(map.ToDriverValue(code, &applied), 1) << code;
      EXPECT_EQ(applied, driver) << code;
    }
    LONG untouched = -7;
    EXPECT_EQ(map.ToInterfaceValue(c.unknownDriver, &untouched), 0);
    EXPECT_EQ(untouched, -7);
  }
}

}  // namespace
