// The print status record of CQvDdmQuorvel.
#include "settingslib/catalogue/quorvel_drivers.h"
#include "settingslib/models/quorvel/quorvel.h"
#include "settingslib/models/tests/quorvel_items.h"

namespace {

using namespace modeltest;

class QuorvelStatus : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QuorvelDriverName(0), "6.11.1.1", QuorvelItems); }
};

TEST_F(QuorvelStatus, Fields) {
  RunStatusFields({
      {{{295, 4}, {264, 6}}, 16, 7},
      {{{295, 9}, {264, 3}}, 18, 20},
      {{{265, 276}}, 24, 18},
      {{{331, 0}, {4121, 2}}, 32, 6},
      {{{334, 0}, {336, 1}}, 70, 7},
      // Staple and punch codes by the orientation, exchanged when 2, 8 or 32 pages per sheet turn the sheet.
      {{{326, 771}, {7, 1}, {295, 1}}, 94, 4},
      {{{326, 771}, {7, 1}, {295, 2}}, 94, 6},
      {{{326, 1542}, {7, 2}, {295, 8}}, 94, 10},
      {{{344, 514}, {7, 2}, {295, 1}}, 96, 2},
      {{{344, 514}, {7, 2}, {295, 32}}, 96, 5},
      {{{488, 1}, {8197, 2}}, 224, 1},
      {{{407, 264}}, 258, 21},
      {{{415, 5}, {416, 1}, {417, 9}}, 264, 2},
      {{{417, 9}}, 270, 9},
      {{{4097, 5}, {4112, 1}}, 352, 6},
      {{{4115, 18}}, 1116, 19},
      {{{8234, 2}}, 1184, 5},
      {{{4135, 9}}, 1274, 10},
      {{{8278, -2}}, 1194, -2},
      {{{4122, 300}}, 1138, 300},
      // The trimming offset: half the A4 length less the trimming size, the default 80 without both units.
      {{}, 1148, 1485 - 80},
      {{{828, 1}, {794, 1}, {4125, 100}}, 1148, 1485 - 100},
      {{{293, 1}}, 104, 0},
  });
  const PrintStatus s = Status({{4124, 65000}, {8230, 40000}});
  LONG pages = 0, scale = 0;
  std::memcpy(&pages, reinterpret_cast<const BYTE*>(&s) + 2876, 4);
  std::memcpy(&scale, reinterpret_cast<const BYTE*>(&s) + 2880, 4);
  EXPECT_EQ(pages, 65000);
  EXPECT_EQ(scale, 40000);
}

// A failed trimming check answers 0 and leaves the fields written before it.
TEST_F(QuorvelStatus, TrimmingCheckFails) {
  StartItems();
  Given({{828, kAbsent}, {295, 4}, {264, 6}, {293, 1}});
  ASSERT_NE(Open(), nullptr);
  PrintStatus s{};
  EXPECT_EQ(qvPAPI_GetStatus(h, &s), 0);
  EXPECT_EQ(Word(&s, 16), 7);
}

}  // namespace
