/*
 * Checks the ZGB layout maps of both generations, from classifying a driver to finding fields and
 * translating codes. A driver type and version select a layout code, which is kept per thread
 * together with the type; the field accessors and size queries then answer from that code. The
 * tests either classify or set a code directly, and compare the addresses with offsets from the
 * private part or from the start of the printer data.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "settingslib/legacy/layoutmaps/layout_map.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"

TEST(Zgb, ClassifierBands) {
  struct Case {
    int type;
    const char* version;
    int result, code;
  } cases[] = {
      {1, "0.65", 0, 1},     {1, "0.70", 1, 2},     {1, "1.00", 1, 2},     {3, "3.10", 0, 100},   {2, "2.90", 0, 100},
      {3, "3.20", 1, 101},   {3, "3.30", 1, 102},   {2, "4.00", 1, 101},   {5, "3.6.0", 1, 201},  {5, "3.6.1", 1, 202},
      {5, "3.7.0", 1, 202},  {5, "2.9.9", 1, 201},  {6, "1.0", 1, 300},    {7, "1.0", 1, 400},
  };
  // Both generations must classify alike, so one table runs through both functions.
  for (const Case& c : cases)
    for (auto classify : {W95ClassifyDriverZgb2, NT40ClassifyDriverZgb2}) {
      int code = -1;
      EXPECT_EQ(classify("ZGB", c.version, c.type, &code), c.result) << c.type << " " << c.version;
      // After a refusal the output argument stays -1, although the thread's own layout code does
      // change, as the next test shows with 100 for version 3.10.
      EXPECT_EQ(code, c.result ? c.code : -1);
    }
  EXPECT_EQ(W95GetDmLayoutZgb2(), 400);
  EXPECT_EQ(W95GetDriverTypeZgb2(), 7);
  int code = -1;
  EXPECT_EQ(W95ClassifyDriverZgb2("ZGB", "1.0", 4, &code), 1);
  // Type 4 succeeds without a layout of its own, so the 400 left by the last table row stays.
  EXPECT_EQ(W95GetDmLayoutZgb2(), 400);
  std::thread([] { EXPECT_EQ(NT40GetDmLayoutZgb2(), 0); }).join();
}

// A successful classification stores the driver type for the thread, also for a type without layouts of its
// own (whose layout code stays); a failed one keeps the earlier type.
TEST(Zgb, ClassifierStoresTheTypeOfASuccess) {
  struct Case {
    int type;
    const char* version;
    int result, code, storedType;
  } cases[] = {
      {1, "0.65", 0, 1, 99},  {3, "3.10", 0, 100, 99}, {1, "1.00", 1, 2, 1},  {5, "3.6.1", 1, 202, 5},
      {4, "1.0", 1, 777, 4},  {8, "2.0", 1, 777, 8},   {0, "1.0", 1, 777, 0},
  };
  struct Map {
    int (*classify)(const char*, const char*, int, int*);
    void (*setLayout)(int);
    int (*layout)();
    void (*setType)(int);
    int (*type)();
  } maps[] = {{W95ClassifyDriverZgb2, W95SetDmLayoutZgb2, W95GetDmLayoutZgb2, W95SetDriverTypeZgb2, W95GetDriverTypeZgb2},
              {NT40ClassifyDriverZgb2, NT40SetDmLayoutZgb2, NT40GetDmLayoutZgb2, NT40SetDriverTypeZgb2,
               NT40GetDriverTypeZgb2}};
  for (const Map& m : maps)
    for (const Case& c : cases) {
      // 777 and 99 are preset marks: finding them afterwards means that the classifier did not
      // store a value.
      m.setLayout(777);
      m.setType(99);
      int code = -1;
      EXPECT_EQ(m.classify("ZGB", c.version, c.type, &code), c.result) << c.type << " " << c.version;
      EXPECT_EQ(m.layout(), c.code) << c.type << " " << c.version;
      EXPECT_EQ(m.type(), c.storedType) << c.type << " " << c.version;
    }
}

TEST(Zgb, FieldsPerLayout) {
  std::vector<BYTE> dm(2200, 0);
  lmap::Write16(dm.data() + 36, 156);
  BYTE* pv = dm.data() + 156;
  std::vector<BYTE> pd(1300, 0);
  W95SetDmLayoutZgb2(201);
  EXPECT_EQ(W95GetDmOutBinZgb2(dm.data()), pv + 54);
  EXPECT_EQ(W95GetDmField0x20EZgb2(dm.data()), nullptr);
  BYTE* sink = W95GetDmField0x21EZgb2(dm.data());
  // The missing field at 0x21E gets a sink, while the one at 0x20E gives null, so callers cannot
  // treat absent fields alike.
  EXPECT_TRUE(sink && (sink < dm.data() || sink >= dm.data() + dm.size()));
  EXPECT_EQ(W95GetDmTotalSizeZgb2(), 1932);
  W95SetDmLayoutZgb2(400);
  EXPECT_EQ(W95GetDmNupOrientationZgb2(dm.data()), pv + 782);
  W95SetDmLayoutZgb2(5);
  EXPECT_EQ(W95GetDmOutBinZgb2(dm.data()), nullptr);
  EXPECT_EQ(W95GetDmTotalSizeZgb2(), 0);

  NT40SetDmLayoutZgb2(9);
  BYTE* s4 = NT40GetDmField0x4Zgb2(dm.data());
  ASSERT_NE(s4, nullptr);
  s4[0] = 7;
  // The sink is zeroed again at each fetch: the 7 written above is gone, and nothing can be kept
  // there between calls.
  EXPECT_EQ(NT40GetDmField0x4Zgb2(dm.data())[0], 0);
  EXPECT_EQ(NT40GetPdField0x44Zgb2(pd.data()), pd.data() + 68);
  NT40SetDmLayoutZgb2(300);
  EXPECT_EQ(NT40GetDmOutBinZgb2(dm.data()), pv + 100);
  EXPECT_EQ(NT40GetDmTotalSizeZgb2(), 2064);
}

TEST(Zgb, CodeTables) {
  EXPECT_EQ(W95MapPaperSourceCodeZgb2(260), 15);
  EXPECT_EQ(W95MapOutPaperCodeZgb2(0, 1), 1);
  EXPECT_EQ(W95MapOutPaperCodeZgb2(999, 1), 1);
  EXPECT_EQ(W95MapOutPaperCode2Zgb2(999, 1), 0);
  EXPECT_EQ(W95MapOutPaperCodeZgb2(261, 5), 30);
  // The last argument changes the answer: 261 gives 30 with 5 and 31 with 1.
  EXPECT_EQ(W95MapOutPaperCodeZgb2(261, 1), 31);
  EXPECT_EQ(NT40MapOutPaperCodeZgb2(261, 5), 30);
  EXPECT_EQ(NT40MapOutPaperCodeZgb2(261, 6), 31);
  EXPECT_EQ(NT40MapOutPaperCodeZgb2(16, 6), 24);
  W95SetDeviceOptionFlagsZgb2(0x55);
  EXPECT_EQ(*W95GetDeviceOptionFlagsPtrZgb2(), 0x55u);
}
