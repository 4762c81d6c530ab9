/*
 * Checks accessors whose target depends on a layout code that each thread keeps for itself. A test
 * classifies a version string through UseW95 to choose the layout, then calls a getter or setter
 * and compares the address, bytes or result with a table row. The choice has to come first,
 * because an accessor answers for the layout last stored on the calling thread. Buffers start
 * zeroed, so comparing with a fresh one proves that a call wrote nothing. The code tables and the
 * registry size need no layout.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/fixture.h"
#include "settingslib/legacy/layoutmaps/map_common.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"

namespace {

constexpr WORD kDmSize = 156;

// Builds the public part followed by a zeroed private area, so private offset 4 is byte 160. The
// private area must reach past the furthest offset in the tables, currently 2547.
std::vector<BYTE> Devmode(size_t privateSize = 2600) {
  std::vector<BYTE> dm(kDmSize + privateSize, 0);
  // Offset 36 is dmSize in DEVMODEA, the length of the public part, after which the private area
  // starts.
  lmap::Write16(dm.data() + 36, kDmSize);
  return dm;
}

// Classifier input that leads to code. The version alone does not decide: 1.5.0 gives 4 for class
// 1 but 8 for class 2 with model 5.
struct Route {
  int code;
  const char* version;
  int driverClass, model;
};
// A classification that leaves each layout code stored on the calling thread.
constexpr Route kRoutes[] = {
    {1, "1.0.0", 0, 0},    {2, "1.0.1", 0, 0},    {3, "1.2.0", 0, 0},    {4, "1.5.0", 1, 0},
    {5, "1.5.56", 0, 0},   {6, "1.6.0", 1, 0},    {7, "1.3.0", 2, 5},    {8, "1.5.0", 2, 5},
    {9, "1.6.0", 2, 5},    {10, "1.10.0", 2, 110}, {11, "1.12.0", 2, 5}, {100, "1.0.0", 3, 0},
    {200, "7.7.7", 2, 1000}, {300, "1.0.0", 4, 0}, {400, "1.6.0", 0, 0},  {500, "1.0.0", 5, 0},
    {600, "1.0.0", 6, 0},  {850, "2.0.0", 0, 0},
};

// Puts the calling thread on the wanted layout and confirms it. The classifier's return value is
// ignored, since 1.0.0 of class 0 stores code 1 and still returns 0. ASSERT_EQ and FAIL leave only
// this helper, so the calling test goes on after a failure.
void UseW95(int code) {
  for (const Route& r : kRoutes)
    if (r.code == code) {
      W95ClassifyDriverVersionRtn(r.version, r.driverClass, nullptr, r.model);
      ASSERT_EQ(W95GetDmLayoutRtn(), code);
      return;
    }
  FAIL() << "no route to " << code;
}

}  // namespace

// Checks the four places where a classification shows: return value, stored layout, out argument
// and driver type. Many rows sit on a band edge, such as 1.5.55 giving 3 and 1.5.56 giving 5 for
// class 0.
TEST(RtnW95, ClassifierBands) {
  // The oversized rows would come out differently if a part wrapped. 4294967297 is 2^32 + 1, so
  // wrapping would read 1.6.0 and give layout 400 instead of nothing; 1.4294967301.0 would read
  // 1.5.0 and give 4 for class 1 instead of 6.
  struct Case {
    const char* version;
    int driverClass, model;
    // Result 0 with a nonzero code means the layout is stored although the call returns 0. The out
    // argument and the driver type change only with result 1.
    int result, code;  // code 0: nothing stored
  } cases[] = {
      {"1.5.56", 0, 0, 1, 5},   {"1.5.55", 0, 0, 1, 3},    {"1.1.5", 0, 0, 1, 3},    {"1.4.99", 0, 0, 1, 3},
      {"1.6.0", 0, 0, 1, 400},  {"2.0.0", 0, 0, 1, 850},   {"1.0.0", 0, 0, 0, 1},    {"1.1.4", 0, 0, 0, 2},
      {"0.9.9", 0, 0, 0, 0},    {"3.0.0", 0, 0, 0, 0},     {"1.5.99", 1, 0, 1, 4},   {"1.6.0", 1, 0, 1, 6},
      {"2.1.0", 1, 0, 1, 800},  {"3.0.0", 1, 0, 0, 0},     {"7.7.7", 2, 1000, 1, 200}, {"1.11.52", 2, 110, 1, 10},
      {"1.11.53", 2, 110, 1, 11}, {"1.12.0", 2, 9, 1, 11}, {"2.0.0", 2, 119, 1, 900}, {"1.4.58", 2, 5, 1, 7},
      {"1.4.59", 2, 5, 1, 8},   {"1.5.0", 2, 5, 1, 8},     {"1.10.0", 2, 5, 1, 9},   {"1.11.52", 2, 5, 1, 9},
      {"1.11.53", 2, 5, 1, 11}, {"2.0.0", 2, 5, 1, 900},   {"3.0.0", 2, 5, 0, 0},    {"0.1.0", 2, 5, 0, 0},
      {"0.1.0", 2, 110, 0, 0},  {"1.0.0", 3, 0, 1, 100},   {"2.0.0", 3, 0, 0, 0},    {"1.9.9", 4, 0, 1, 300},
      {"1.0.0", 5, 0, 1, 500},  {"1.0.0", 6, 0, 1, 600},   {"2.0.9", 6, 0, 1, 600},  {"2.1.0", 6, 0, 1, 601},
      {"3.0.0", 6, 0, 0, 0},    {"2.0.0", 7, 0, 1, 700},   {"1.9.0", 7, 0, 0, 0},    {"2.0.0", 8, 0, 1, 1000},
      {"1.9.0", 8, 0, 0, 0},    {"1.0.0", 9, 0, 0, 0},     {"1.2", 0, 0, 0, 0},      {"1.-1.0", 0, 0, 0, 0},
      {"", 0, 0, 0, 0},
      // A part past 32 bits holds at the end of the range rather than wrapping to a small number.
      {"4294967297.6.0", 0, 0, 0, 0}, {"4294967298.0.0", 0, 0, 0, 0}, {"1.4294967301.0", 1, 0, 1, 6},
      {"1.99999999999.0", 0, 0, 1, 400},
  };
  for (const Case& c : cases) {
    // A known start value shows whether the call stored anything. Where the expected code is 400
    // itself, the out argument tells the difference by changing from -7.
    UseW95(400);  // code 400, class 0
    // Has to follow UseW95, whose classification stores class 0 and would overwrite the -1.
    W95SetDriverTypeRtn(-1);
    int out = -7;
    EXPECT_EQ(W95ClassifyDriverVersionRtn(c.version, c.driverClass, &out, c.model), c.result)
        << c.version << " class " << c.driverClass;
    int stored = c.code ? c.code : 400;
    EXPECT_EQ(W95GetDmLayoutRtn(), stored) << c.version << " class " << c.driverClass;
    EXPECT_EQ(out, c.result ? c.code : -7) << c.version;
    EXPECT_EQ(W95GetDriverTypeRtn(), c.result ? c.driverClass : -1) << c.version;
  }
  int other = -1;
  std::thread([&] { other = W95GetDmLayoutRtn(); }).join();
  EXPECT_EQ(other, 0);
}

// The setters return a pointer to the thread's live value: the increment through it reads back as
// 0x12345679. Word values keep their low 16 bits, so 0x1ABCD becomes 0xABCD.
TEST(RtnW95, PerThreadValuesAndLayoutTests) {
  *W95SetDeviceOptionFlagsRtn(0x12345678) += 1;
  EXPECT_EQ(*W95GetDeviceOptionFlagsPtrRtn(), 0x12345679u);
  EXPECT_EQ(*W95SetDeviceOptionWordRtn(0x1ABCD), 0xABCD);
  EXPECT_EQ(W95SetOptionWordBRtn(2), W95GetOptionWordBPtrRtn());
  EXPECT_EQ(*W95SetOptionWordCRtn(0x10003), 3);
  EXPECT_EQ(*W95GetOptionWordCPtrRtn(), 3);
  WORD otherWord = 9;
  std::thread([&] { otherWord = *W95GetDeviceOptionWordPtrRtn(); }).join();
  EXPECT_EQ(otherWord, 0);

  struct Case {
    int code, not1, above2, above2b;
  } cases[] = {{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 1, 1, 1}, {600, 1, 1, 1}};
  for (const Case& c : cases) {
    UseW95(c.code);
    EXPECT_EQ(W95IsLayoutNot1Rtn(), c.not1) << c.code;
    EXPECT_EQ(W95IsLayoutAbove2Rtn(), c.above2) << c.code;
    EXPECT_EQ(W95IsLayoutAbove2bRtn(), c.above2b) << c.code;
  }
  // A new thread has layout 0, where the two above-2 tests disagree: W95IsLayoutAbove2Rtn gives 0
  // and W95IsLayoutAbove2bRtn gives 1. They are not interchangeable before a classification.
  int zero[3] = {-1, -1, -1};
  std::thread([&] { zero[0] = W95IsLayoutNot1Rtn(), zero[1] = W95IsLayoutAbove2Rtn(), zero[2] = W95IsLayoutAbove2bRtn(); }).join();
  EXPECT_EQ(zero[0], 1);
  EXPECT_EQ(zero[1], 0);
  EXPECT_EQ(zero[2], 1);

  // The text is cut to 259 characters, 260 with its terminator.
  std::string longName(400, 'p');
  W95SetStaticTextRtn(longName.c_str());
  EXPECT_EQ(std::strlen(W95GetStaticTextRtn()), 259u);
  W95SetStaticTextRtn("RTN 9000");
  EXPECT_STREQ(W95GetStaticTextRtn(), "RTN 9000");
}

// The result for an unknown code depends on the table: 999 gives 1 in W95MapOutPaperCodeRtn but 0
// in W95MapOutPaperCode2Rtn. 0x10008 gives 2 in W95MapOutPaperCode3Rtn instead of the fallback 1,
// as its low word 8 is what counts.
TEST(RtnW95, CodeTables) {
  struct Case {
    int (*map)(int);
    int code, result;
  } cases[] = {
      {W95MapPaperSourceCodeRtn, 7, 1},  {W95MapPaperSourceCodeRtn, 267, 21}, {W95MapPaperSourceCodeRtn, 5, 0},
      {W95MapPaperSourceCodeRtn, 0, 0},  {W95MapOutPaperCodeRtn, 0, 1},       {W95MapOutPaperCodeRtn, 8, 2},
      {W95MapOutPaperCodeRtn, 20, 25},   {W95MapOutPaperCodeRtn, 292, 48},    {W95MapOutPaperCodeRtn, 999, 1},
      {W95MapOutPaperCode2Rtn, 0, 0},    {W95MapOutPaperCode2Rtn, 276, 59},   {W95MapOutPaperCode2Rtn, 999, 0},
      {W95MapOutPaperCode3Rtn, 0, 1},    {W95MapOutPaperCode3Rtn, 45, 58},    {W95MapOutPaperCode3Rtn, 0x10008, 2},
      {W95MapOutPaperCode3Rtn, 999, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.map(c.code), c.result) << c.code;
}

// An accessor has three possible outcomes: an address in the private area, null, or a sink, which
// is writable memory outside the structure. A caller may write through a sink but must check for
// null.
TEST(RtnW95, DeviceModeFields) {
  constexpr int kNull = -1, kSink = -2;
  // Offsets do not follow the order of the codes. The staple position is at 64 for layouts 1 and
  // 2, at 612 for 3, in a sink for 7 and 8, and at 612 again for 9.
  struct Case {
    BYTE* (*field)(void*);
    int code, offset;  // offset into the private area, or kNull / kSink
  } cases[] = {
      {W95GetDmField0x4Rtn, 1, 4},                  {W95GetDmField0x4Rtn, 600, kNull},
      {W95GetDmPaperSourceRtn, 500, 48},            {W95GetDmPaperSourceRtn, 850, kNull},
      {W95GetDmStaplePositionAt0x264Rtn, 1, 64},    {W95GetDmStaplePositionAt0x264Rtn, 2, 64},
      {W95GetDmStaplePositionAt0x264Rtn, 3, 612},   {W95GetDmStaplePositionAt0x264Rtn, 7, kSink},
      {W95GetDmStaplePositionAt0x264Rtn, 8, kSink}, {W95GetDmStaplePositionAt0x264Rtn, 9, 612},
      {W95GetDmStaplePositionAt0x264Rtn, 600, kSink}, {W95GetDmGraphicDisposalRtn, 6, kSink},
      {W95GetDmGraphicDisposalRtn, 7, 432},         {W95GetDmGraphicDisposalRtn, 600, kNull},
      {W95GetDmField0x1A6Rtn, 10, 422},             {W95GetDmField0x1A6Rtn, 11, kNull},
      {W95GetDmField0x1A6For11Rtn, 11, 422},        {W95GetDmField0x1A6For11Rtn, 500, 422},
      {W95GetDmField0x1A6For11Rtn, 10, kNull},      {W95GetDmPageComposeTypeRtn, 2, kNull},
      {W95GetDmPageComposeTypeRtn, 3, 614},         {W95GetDmBookletDivisionRtn, 1, kNull},
      {W95GetDmPaperSizeRtn, 2, kNull},             {W95GetDmPaperSizeRtn, 100, kSink},
      {W95GetDmPaperSizeRtn, 200, 632},             {W95GetDmPunchPositionAt0x370Rtn, 5, kSink},
      {W95GetDmPunchPositionAt0x370Rtn, 6, 880},    {W95GetDmImageDisposalRtn, 400, kSink},
      {W95GetDmImageDisposalRtn, 300, 928},         {W95GetDmFaceCoverRtn, 6, 1007},
      {W95GetDmFaceCoverRtn, 5, kSink},             {W95GetDmField0x431Rtn, 9, kNull},
      {W95GetDmField0x431Rtn, 100, 1073},           {W95GetDmField0x6F2Rtn, 11, 1778},
      {W95GetDmField0x6F4Rtn, 10, 1780},            {W95GetDmField0x6F4Rtn, 11, 1778},
      {W95GetDmField0x6F4Rtn, 500, 1778},           {W95GetDmFaxResRtn, 9, kSink},
      {W95GetDmPrintPosRtn, 400, kSink},            {W95GetDmPrintPosRtn, 300, 2508},
      {W95GetDmField0x9F3Rtn, 11, 2547},            {W95GetDmField0x9F3Rtn, 10, kSink},
      {W95GetDmField0x354Rtn, 6, kSink},            {W95GetDmField0x354Rtn, 7, 852},
  };
  for (const Case& c : cases) {
    UseW95(c.code);
    std::vector<BYTE> dm = Devmode();
    BYTE* p = c.field(dm.data());
    if (c.offset >= 0) {
      EXPECT_EQ(p, dm.data() + kDmSize + c.offset) << c.code << " @" << c.offset;
    } else if (c.offset == kNull) {
      EXPECT_EQ(p, nullptr) << c.code;
    } else {
      ASSERT_NE(p, nullptr) << c.code;
      EXPECT_TRUE(p < dm.data() || p >= dm.data() + dm.size()) << c.code;
      p[0] = 1;  // a sink takes writes
    }
  }
  // Sink A is shared by the fax values; sink B by the two form names.
  UseW95(9);
  std::vector<BYTE> dm = Devmode();
  EXPECT_EQ(W95GetDmFaxResRtn(dm.data()), W95GetDmFaxSendSheetRtn(dm.data()));
  UseW95(6);
  EXPECT_EQ(W95GetDmField0x354Rtn(dm.data()), W95GetDmField0x35FRtn(dm.data()));
  // The two sinks must be separate memory, or writing a form name would change a fax value.
  EXPECT_NE(W95GetDmField0x354Rtn(dm.data()), W95GetDmFaxResRtn(dm.data()));
}

TEST(RtnW95, ValueAccessors) {
  using Get = DWORD (*)(void*);
  using Set = int (*)(void*, DWORD);
  struct Case {
    Get get;
    Set set;
    int code;
    bool pd;
    // Counted from the start of the buffer if pd is set, otherwise from the private area. One
    // accessor can move between layouts: the first pair uses 438 under layout 1 and 896 under 4.
    int offset, width;  // offset -1: no field
    // Success does not prove a write. Without a field, the first setter returns 0 under layout 5,
    // while W95SetDmField0x5C3ValueRtn returns 1 under layout 3 and writes nothing.
    int setResult;
  } cases[] = {
      {W95GetDmField0x1B6ValueRtn, W95SetDmField0x1B6ValueRtn, 1, false, 438, 4, 1},
      {W95GetDmField0x1B6ValueRtn, W95SetDmField0x1B6ValueRtn, 4, false, 896, 4, 1},
      {W95GetDmField0x1B6ValueRtn, W95SetDmField0x1B6ValueRtn, 5, false, -1, 4, 0},
      {W95GetPdField0x6ValueRtn, W95SetPdField0x6ValueRtn, 500, true, 6, 4, 1},
      {W95GetPdField0x6ValueRtn, W95SetPdField0x6ValueRtn, 4, true, -1, 4, 0},
      {W95GetDmField0x36CValueRtn, W95SetDmField0x422ValueRtn, 3, false, 1143, 2, 1},
      {W95GetDmField0x36CValueRtn, W95SetDmField0x422ValueRtn, 600, false, -1, 2, 0},
      {W95GetPdField0x1BEValueRtn, W95SetPdField0x1BEValueRtn, 6, true, 446, 2, 1},
      {W95GetPdField0x1C0ValueRtn, W95SetPdField0x1C0ValueRtn, 300, true, 448, 2, 1},
      {W95GetDmField0x370ValueRtn, W95SetDmField0x370ValueRtn, 2, false, 1062, 2, 1},
      {W95GetPdField0x1C2ValueFor5Rtn, W95SetPdField0x1C2ValueRtn, 8, true, 450, 2, 1},
      {W95GetPdField0x1C2ValueFor5Rtn, W95SetPdField0x1C2ValueRtn, 7, true, -1, 2, 0},
      {W95GetDmField0x4E4ValueRtn, W95SetDmField0x4E4ValueRtn, 3, false, 1252, 2, 1},
      {W95GetDmField0x4E4ValueRtn, W95SetDmField0x4E4ValueRtn, 2, false, -1, 2, 0},
      {W95GetDmField0x5C3ValueRtn, W95SetDmField0x5C3ValueRtn, 4, false, 1475, 2, 1},
      {W95GetDmField0x5C3ValueRtn, W95SetDmField0x5C3ValueRtn, 3, false, -1, 2, 1},
      {W95GetPdField0x27FValueRtn, W95SetPdField0x27FValueRtn, 9, true, -1, 2, 1},
      {W95GetPdField0x299ValueRtn, W95SetPdField0x299ValueRtn, 300, true, 665, 2, 1},
      {W95GetPdField0x34FValueRtn, W95SetPdField0x34FValueRtn, 500, true, 847, 1, 1},
      {W95GetPdField0x34FValueRtn, W95SetPdField0x34FValueRtn, 10, true, -1, 1, 1},
  };
  for (const Case& c : cases) {
    UseW95(c.code);
    std::vector<BYTE> dm = Devmode();
    BYTE* base = c.pd ? dm.data() : dm.data() + kDmSize;
    EXPECT_EQ(c.set(dm.data(), 0xA1B2C3D4), c.setResult) << c.code << " @" << c.offset;
    DWORD expected = c.width == 4 ? 0xA1B2C3D4 : c.width == 2 ? 0xC3D4 : 0xD4;
    if (c.offset < 0) {
      EXPECT_EQ(c.get(dm.data()), 0u) << c.code;
      EXPECT_EQ(dm, Devmode()) << "nothing written for " << c.code;
      continue;
    }
    EXPECT_EQ(lmap::ReadValue(base + c.offset, static_cast<uint16_t>(c.width)), expected) << c.code;
    // With the low byte stored first, a four-byte write into a two-byte field would leave 0xB2
    // here.
    EXPECT_EQ(base[c.offset + c.width], 0) << "wrote past the field for " << c.code;
    EXPECT_EQ(c.get(dm.data()), expected) << c.code;
  }
  // The readers and writers that disagree on purpose.
  UseW95(1);
  std::vector<BYTE> dm = Devmode();
  // Under layout 1 the getter reads private offset 876. The setter returns 1, but the getter still
  // sees 5 and not 9, so the two do not share a field.
  lmap::Write16(dm.data() + kDmSize + 876, 5);
  EXPECT_EQ(W95GetDmField0x36CValueRtn(dm.data()), 5u);
  EXPECT_EQ(W95SetDmField0x422ValueRtn(dm.data(), 9), 1);
  EXPECT_EQ(W95GetDmField0x36CValueRtn(dm.data()), 5u);
  UseW95(7);
  // Under layout 7 the plain getter reads the 3 at 450, while its For5 variant gives 0. The setter
  // paired with offset 446 returns 1 and leaves the 4 there.
  lmap::Write16(dm.data() + 450, 3);
  lmap::Write16(dm.data() + 446, 4);
  EXPECT_EQ(W95GetPdField0x1C2ValueRtn(dm.data()), 3u);
  EXPECT_EQ(W95GetPdField0x1C2ValueFor5Rtn(dm.data()), 0u);
  EXPECT_EQ(W95SetPdField0x1BEValueRtn(dm.data(), 8), 1);
  EXPECT_EQ(W95GetPdField0x1BEValueRtn(dm.data()), 4u);
}

// Stores a text that is too long for the field, then a short one over it. Room includes the
// terminator, so 200 characters become 32 in a field of 33 and 6 in a field of 7.
TEST(RtnW95, TextAccessors) {
  struct Case {
    void (*get)(void*, char*);
    int (*set)(void*, const char*);
    int code;
    bool pd;
    int offset, room;  // offset -1: no field
    int setResult;
  } cases[] = {
      {W95GetDmField0x2C7TextRtn, W95SetDmField0x2C7TextRtn, 3, false, 711, 33, 1},
      {W95GetDmField0x2C7TextRtn, W95SetDmField0x2C7TextRtn, 4, false, 904, 33, 1},
      {W95GetDmField0x2C7TextRtn, W95SetDmField0x2C7TextRtn, 5, false, -1, 33, 0},
      {W95GetPdField0xETextRtn, W95SetPdField0xETextRtn, 5, true, 14, 33, 1},
      {W95GetPdField0xETextFor9Rtn, W95SetPdField0xETextFor9Rtn, 8, true, -1, 33, 1},
      {W95GetPdField0x23ATextRtn, W95SetPdField0x23ATextRtn, 500, true, 570, 7, 1},
      {W95GetPdField0x320TextRtn, W95SetPdField0x320TextRtn, 11, true, 800, 12, 1},
      {W95GetPdField0x320TextRtn, W95SetPdField0x320TextRtn, 10, true, -1, 12, 1},
  };
  const std::string text(200, 'x');
  for (const Case& c : cases) {
    UseW95(c.code);
    std::vector<BYTE> dm = Devmode();
    EXPECT_EQ(c.set(dm.data(), text.c_str()), c.setResult) << c.code;
    char buffer[300];
    // The fill shows that a getter writes a terminator even when the layout lacks the field.
    // Getters take no buffer size, so the caller must provide enough room.
    std::memset(buffer, '?', sizeof buffer);
    c.get(dm.data(), buffer);
    if (c.offset < 0) {
      EXPECT_EQ(dm, Devmode()) << c.code;
      EXPECT_STREQ(buffer, "") << c.code;
      continue;
    }
    const BYTE* field = (c.pd ? dm.data() : dm.data() + kDmSize) + c.offset;
    EXPECT_EQ(strnlen(reinterpret_cast<const char*>(field), 300), static_cast<size_t>(c.room - 1)) << c.code;
    EXPECT_EQ(std::string(buffer), text.substr(0, c.room - 1)) << c.code;
    // Without a new terminator, the getter would return ab followed by the old x characters.
    EXPECT_EQ(c.set(dm.data(), "ab"), 1);
    c.get(dm.data(), buffer);
    EXPECT_STREQ(buffer, "ab");
  }
}

// Two arrangements are covered. From index 3 of layout 5 to index 5 of layout 400 the width moves
// 4 bytes (460 to 464) and the name 30 (506 to 536), as widths, lengths and 15-byte names form
// separate arrays. Layouts 500 and 11 keep whole records: index 1 at 852 and index 10 at 1023 are
// 9 steps of 19 bytes apart.
TEST(RtnW95, UserPapers) {
  struct Case {
    int code;
    bool pd;
    // Counts from 1. Zero or an index past the last slot stores nothing; layout 3 ends at 5, the
    // pd area of layout 11 at 10.
    int index;
    int widthAt, lengthAt, nameAt;  // -1: nothing written, result 0
  } cases[] = {
      {1, false, 1, 886, 896, 906},     {3, false, 5, 1161, 1171, 1233}, {4, false, 2, 1348, 1358, 1381},
      {5, false, 1, -1, -1, -1},        {3, false, 6, -1, -1, -1},       {3, false, 0, -1, -1, -1},
      {5, true, 3, 460, 470, 506},      {400, true, 5, 464, 474, 536},   {11, true, 10, 1023, 1025, 1027},
      {500, true, 1, 852, 854, 856},    {10, true, 6, -1, -1, -1},       {11, true, 11, -1, -1, -1},
      {4, true, 1, -1, -1, -1},         {600, true, 1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    UseW95(c.code);
    std::vector<BYTE> dm = Devmode();
    const char* name = "ABCDEFGHIJKLMNOPQ";
    // The length comes before the width in the arguments, the reverse of their order in the
    // buffer.
    int r = c.pd ? W95SetUserPaperPdRtn(dm.data(), c.index, 2970, 2100, name)
                 : W95SetUserPaperRtn(dm.data(), c.index, 2970, 2100, name);
    if (c.widthAt < 0) {
      EXPECT_EQ(r, 0) << c.code << "/" << c.index;
      EXPECT_EQ(dm, Devmode()) << c.code << "/" << c.index;
      continue;
    }
    EXPECT_EQ(r, 1) << c.code;
    const BYTE* base = c.pd ? dm.data() : dm.data() + kDmSize;
    EXPECT_EQ(lmap::Read16(base + c.widthAt), 2100) << c.code;
    EXPECT_EQ(lmap::Read16(base + c.lengthAt), 2970) << c.code;
    EXPECT_STREQ(reinterpret_cast<const char*>(base + c.nameAt), "ABCDEFGHIJKLMN") << c.code;
    // An empty name keeps the stored one.
    if (c.pd) W95SetUserPaperPdRtn(dm.data(), c.index, 1, 2, "");
    else W95SetUserPaperRtn(dm.data(), c.index, 1, 2, "");
    EXPECT_STREQ(reinterpret_cast<const char*>(base + c.nameAt), "ABCDEFGHIJKLMN") << c.code;
  }

  // Ten entries, since layout 500 has more than five papers; paper 9 comes back in entry 8.
  WORD widths[10] = {}, lengths[10] = {};
  std::vector<BYTE> dm = Devmode();
  UseW95(2);
  W95SetUserPaperRtn(dm.data(), 4, 40, 30, "four");
  EXPECT_EQ(W95GetDmField0x376ValueRtn(dm.data(), 0, widths, lengths), dm.data() + kDmSize + 1088);
  EXPECT_EQ(widths[3], 30);
  EXPECT_EQ(lengths[3], 40);
  UseW95(5);
  EXPECT_EQ(W95GetDmField0x376ValueRtn(dm.data(), 0, widths, lengths), nullptr);
  UseW95(500);
  W95SetUserPaperPdRtn(dm.data(), 9, 90, 80, "nine");
  EXPECT_NE(W95GetPdField0x1C8ValueRtn(dm.data(), widths, lengths), nullptr);
  EXPECT_EQ(widths[8], 80);
  EXPECT_EQ(lengths[8], 90);
  UseW95(3);
  EXPECT_EQ(W95GetPdField0x1C8ValueRtn(dm.data(), widths, lengths), nullptr);
}

// The size returned is the data length of the printer's Default DevMode value, here 1234 bytes.
TEST(RtnW95, DefaultDevModeSizeFromTheRegistry) {
  plat::testing::MachineFixture m;
  m.SetRegistryValue(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\control\\Print\\Printers\\RTN 5000",
                     "Default DevMode", REG_BINARY, std::vector<BYTE>(1234, 7));
  m.SetRegistryString(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\control\\Print\\Printers\\RTN 10", "Name",
                      "RTN 10");
  DWORD size = 0;
  EXPECT_EQ(ReadDefaultDevModeSize("RTN 5000", &size), 1);
  EXPECT_EQ(size, 1234u);
  // A key without the value, a missing key and a 300-character name all give 0. Nothing here fixes
  // what size holds afterwards.
  EXPECT_EQ(ReadDefaultDevModeSize("RTN 10", &size), 0);
  EXPECT_EQ(ReadDefaultDevModeSize("RTN 7", &size), 0);
  EXPECT_EQ(ReadDefaultDevModeSize(std::string(300, 'n').c_str(), &size), 0);
}
