/*
 * Checks the NT counterparts of the layout accessors, which keep their own layout code for each
 * thread. UseNT classifies a version to choose the layout, and the accessor under test then runs
 * against a zeroed buffer. Device mode fields are measured from the end of the public part,
 * printer data fields from the start of a separate buffer. Texts and paper names are stored as
 * UTF-16, while callers pass and receive them in the ANSI code page, so field sizes count two
 * bytes for each unit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "settingslib/legacy/layoutmaps/map_common.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"

namespace {

constexpr WORD kDmSize = 156;

// The private area is 5000 bytes because the fields tested here reach offset 4684.
std::vector<BYTE> Devmode(size_t privateSize = 5000) {
  std::vector<BYTE> dm(kDmSize + privateSize, 0);
  lmap::Write16(dm.data() + 36, kDmSize);
  return dm;
}

struct Route {
  int code;
  const char* version;
  int driverClass, model;
};
// One classification for each layout the tests use. A layout added to a table below needs a route
// here, or UseNT fails.
constexpr Route kRoutes[] = {
    {1, "1.0.0", 0, 0},     {2, "1.0.1", 0, 0},      {3, "1.2.0", 0, 0},    {4, "1.5.0", 1, 0},
    {5, "1.5.56", 0, 0},    {6, "1.6.0", 1, 0},      {7, "1.3.0", 2, 5},    {8, "1.5.0", 2, 5},
    {9, "1.6.0", 2, 5},     {10, "1.10.0", 2, 110},  {11, "1.12.0", 2, 5},  {100, "1.0.0", 3, 0},
    {200, "7.7.7", 2, 1000}, {300, "1.0.0", 4, 0},   {400, "1.6.0", 0, 0},  {500, "1.0.0", 5, 0},
    {601, "2.1.0", 6, 0},   {1000, "2.0.0", 8, 0},
};

// Classifies the matching route and confirms the stored code, not the return value, which can be 0
// even when a code is stored. A failure ends only this helper, not the calling test.
void UseNT(int code) {
  for (const Route& r : kRoutes)
    if (r.code == code) {
      NT40ClassifyDriverVersionRtn(r.version, r.driverClass, nullptr, r.model);
      ASSERT_EQ(NT40GetDmLayoutRtn(), code);
      return;
    }
  FAIL() << "no route to " << code;
}

// Reads UTF-16 units up to the first zero unit. It has no length limit, so the buffer must hold a
// zero after the text; the zeroed test buffers provide one.
std::u16string WideAt(const BYTE* p) {
  std::u16string s;
  for (; lmap::Read16(p); p += 2) s.push_back(lmap::Read16(p));
  return s;
}

}  // namespace

// Each row starts from layout 400 and an out value of -7, so a call that stores nothing leaves
// both unchanged. Version 1.1.4 stores layout 2 but returns 0 and leaves the out value alone.
TEST(RtnNT, ClassifierAndValuesAreTheirOwn) {
  struct Case {
    const char* version;
    int driverClass, model, result, code;
  } cases[] = {
      {"1.5.56", 0, 0, 1, 5}, {"1.5.55", 0, 0, 1, 3}, {"1.1.4", 0, 0, 0, 2},   {"1.6.0", 1, 0, 1, 6},
      {"1.4.59", 2, 5, 1, 8}, {"2.0.9", 6, 0, 1, 600}, {"1.2", 0, 0, 0, 0},   {"2.0.0", 7, 0, 1, 700},
  };
  for (const Case& c : cases) {
    UseNT(400);
    int out = -7;
    EXPECT_EQ(NT40ClassifyDriverVersionRtn(c.version, c.driverClass, &out, c.model), c.result) << c.version;
    EXPECT_EQ(NT40GetDmLayoutRtn(), c.code ? c.code : 400) << c.version;
    EXPECT_EQ(out, c.result ? c.code : -7);
  }
  UseNT(11);
  // The route to layout 11 has class 2, which the successful classification stored as the driver
  // type.
  EXPECT_EQ(NT40GetDriverTypeRtn(), 2);
  EXPECT_EQ(*NT40SetOptionWordBRtn(0x20005), 5);
  EXPECT_EQ(*NT40GetOptionWordBPtrRtn(), 5);
  NT40SetStaticTextRtn("RTN NT");
  EXPECT_STREQ(NT40GetStaticTextRtn(), "RTN NT");
  int other = -1;
  std::thread([&] { other = NT40GetDmLayoutRtn(); }).join();
  EXPECT_EQ(other, 0);

  // The size does not grow with the code: layout 8 has 1804, layout 100 has 4852, and 9 and 500
  // have 152. Layout 601 gives 0.
  struct Size {
    int code, size;
  } sizes[] = {{1, 936}, {2, 1268}, {5, 1988}, {6, 1988}, {8, 1804}, {100, 4852}, {9, 152}, {500, 152}, {601, 0}};
  for (const Size& s : sizes) {
    UseNT(s.code);
    EXPECT_EQ(NT40GetDmTotalSizeRtn(), s.size) << s.code;
  }
  EXPECT_EQ(NT40MapOutPaperCodeRtn(0), 1);
  EXPECT_EQ(NT40MapOutPaperCodeRtn(291), 42);
  EXPECT_EQ(NT40MapOutPaperCodeRtn(270), 43);
  EXPECT_EQ(NT40MapOutPaperCodeRtn(27), 28);
  EXPECT_EQ(NT40MapOutPaperCodeRtn(292), 1);  // not in the NT table
  EXPECT_EQ(NT40MapOutPaperCodeRtn(276), 1);
  // The same code can differ between the two families: 20 gives 25 and 292 gives 48 in
  // W95MapOutPaperCodeRtn, but here both fall back to 1.
  EXPECT_EQ(NT40MapOutPaperCodeRtn(20), 1);
  EXPECT_EQ(NT40MapOutPaperCode3Rtn(0x10008), 2);
  EXPECT_EQ(NT40MapPaperSourceCodeRtn(258), 17);
}

// Expects an address in the private area, null, or a sink outside the structure. Neighbouring
// fields can differ within one layout: 400 has the print position at 4670 and the print area at
// 4672, but a sink for the field at 4674.
TEST(RtnNT, DeviceModeFields) {
  constexpr int kNull = -1, kSink = -2;
  struct Case {
    BYTE* (*field)(void*);
    int code, offset;
  } cases[] = {
      {NT40GetDmStaplePositionAt0x460Rtn, 1, 112},  {NT40GetDmStaplePositionAt0x460Rtn, 2, 112},
      {NT40GetDmStaplePositionAt0x460Rtn, 3, 1120}, {NT40GetDmStaplePositionAt0x460Rtn, 500, 1120},
      {NT40GetDmStaplePositionAt0x460Rtn, 601, kNull}, {NT40GetDmOffsetCatch1Rtn, 7, kSink},
      {NT40GetDmOffsetCatch1Rtn, 8, 96},            {NT40GetDmOffsetCatch1Rtn, 400, kSink},
      {NT40GetDmPrintPosRtn, 400, 4670},            {NT40GetDmPrintAreaRtn, 400, 4672},
      {NT40GetDmPrintPosRtn, 8, kSink},             {NT40GetDmField0x1242Rtn, 400, kSink},
      {NT40GetDmField0x1242Rtn, 300, 4674},         {NT40GetDmField0x124CRtn, 9, 4684},
      {NT40GetDmField0x4Rtn, 100, 4},               {NT40GetDmOutBinRtn, 6, 92},
      {NT40GetDmOutBinRtn, 1000, kSink},
  };
  for (const Case& c : cases) {
    UseNT(c.code);
    std::vector<BYTE> dm = Devmode();
    BYTE* p = c.field(dm.data());
    if (c.offset >= 0) {
      EXPECT_EQ(p, dm.data() + kDmSize + c.offset) << c.code << " @" << c.offset;
    } else if (c.offset == kNull) {
      EXPECT_EQ(p, nullptr) << c.code;
    } else {
      ASSERT_NE(p, nullptr) << c.code;
      EXPECT_TRUE(p < dm.data() || p >= dm.data() + dm.size()) << c.code;
    }
  }
  // The model-name sink comes back as the empty text, whatever was written into it.
  UseNT(601);
  std::vector<BYTE> dm = Devmode();
  BYTE* sink = NT40GetDmField0x4Rtn(dm.data());
  ASSERT_NE(sink, nullptr);
  // Leaves a one-unit text in the sink. The next call has to clear it, or a value written earlier
  // would be read back as a model name.
  sink[0] = 'A', sink[1] = 0;
  EXPECT_EQ(lmap::Read16(NT40GetDmField0x4Rtn(dm.data())), 0);
  // Sinks A and C are shared among their accessors.
  EXPECT_EQ(NT40GetDmOutBinRtn(dm.data()), NT40GetDmPaperSourceRtn(dm.data()));
  EXPECT_EQ(NT40GetDmField0x4CRtn(dm.data()), NT40GetDmOffsetCatch1Rtn(dm.data()));
}

// Writes 0xA1B2C3D4 through each setter and reads it back. A field of two bytes keeps 0xC3D4 and a
// field of one keeps 0xD4.
TEST(RtnNT, PrinterDataValues) {
  using Get = DWORD (*)(void*);
  using Set = int (*)(void*, DWORD);
  struct Case {
    Get get;
    Set set;
    // The setter's result does not tell whether a field exists: NT40SetPdField0x374ValueRtn writes
    // nothing under layouts 7 and 601, but returns 1 for the first and 0 for the second.
    int code, offset, width, setResult;  // offset -1: no field
  } cases[] = {
      {NT40GetPdField0x8ValueRtn, NT40SetPdField0x8ValueRtn, 1, 8, 4, 1},
      {NT40GetPdField0x8ValueRtn, NT40SetPdField0x8ValueRtn, 601, -1, 4, 0},
      {NT40GetPdField0x374ValueRtn, NT40SetPdField0x374ValueRtn, 1, 880, 2, 1},
      {NT40GetPdField0x374ValueRtn, NT40SetPdField0x374ValueRtn, 2, 884, 2, 1},
      {NT40GetPdField0x374ValueRtn, NT40SetPdField0x374ValueRtn, 7, -1, 2, 1},
      {NT40GetPdField0x374ValueRtn, NT40SetPdField0x374ValueRtn, 8, -1, 2, 1},
      {NT40GetPdField0x374ValueRtn, NT40SetPdField0x374ValueRtn, 601, -1, 2, 0},
      {NT40GetPdField0x376ValueRtn, NT40SetPdField0x376ValueRtn, 1, 882, 2, 1},
      {NT40GetPdField0x430ValueRtn, NT40SetPdField0x430ValueRtn, 3, 1072, 4, 1},
      {NT40GetPdField0x460ValueRtn, NT40SetPdField0x460ValueRtn, 7, -1, 2, 1},
      {NT40GetPdField0x46CValueRtn, NT40SetPdField0x46CValueRtn, 8, 1132, 2, 1},
      {NT40GetPdField0x4ACValueRtn, NT40SetPdField0x4ACValueRtn, 100, 1196, 1, 1},
      {NT40GetPdField0x642ValueRtn, NT40SetPdField0x642ValueRtn, 500, 1602, 1, 1},
  };
  for (const Case& c : cases) {
    UseNT(c.code);
    std::vector<BYTE> pd(2000, 0);
    EXPECT_EQ(c.set(pd.data(), 0xA1B2C3D4), c.setResult) << c.code << " @" << c.offset;
    if (c.offset < 0) {
      EXPECT_EQ(pd, std::vector<BYTE>(2000, 0)) << c.code;
      EXPECT_EQ(c.get(pd.data()), 0u) << c.code;
      continue;
    }
    DWORD expected = c.width == 4 ? 0xA1B2C3D4 : c.width == 2 ? 0xC3D4 : 0xD4;
    EXPECT_EQ(c.get(pd.data()), expected) << c.code;
    // The byte after the field must stay zero, which catches a write wider than the field.
    EXPECT_EQ(pd[c.offset + c.width], 0) << c.code;
  }
  // Layouts 9 on: the writer of pd+1132 reports success without writing while its reader reads it.
  UseNT(9);
  std::vector<BYTE> pd(2000, 0);
  lmap::Write16(pd.data() + 1132, 113);
  EXPECT_EQ(NT40SetPdField0x46CValueRtn(pd.data(), 1), 1);
  EXPECT_EQ(NT40GetPdField0x46CValueRtn(pd.data()), 113u);
}

// Room is counted in UTF-16 units, so a field of 33 takes 66 bytes and holds 32 characters. The
// 100-character text is longer than any field here and forces the cut.
TEST(RtnNT, PrinterDataTexts) {
  struct Case {
    void (*get)(void*, char*);
    int (*set)(void*, const char*);
    int code, offset, chars, setResult;  // offset -1: no field; chars: room with the terminator
  } cases[] = {
      {NT40GetPdField0x12TextRtn, NT40SetPdField0x12TextRtn, 3, 18, 33, 1},
      {NT40GetPdField0x12TextRtn, NT40SetPdField0x12TextRtn, 2, -1, 33, 0},
      {NT40GetPdField0x12TextFor9Rtn, NT40SetPdField0x12TextFor9Rtn, 8, -1, 33, 1},
      {NT40GetPdField0x44ATextRtn, NT40SetPdField0x44ATextRtn, 7, 1098, 18, 1},
      {NT40GetPdField0x5E4TextRtn, NT40SetPdField0x5E4TextRtn, 500, 1508, 12, 1},
      {NT40GetPdField0x5E4TextRtn, NT40SetPdField0x5E4TextRtn, 10, -1, 12, 1},
  };
  const std::string text(100, 'y');
  for (const Case& c : cases) {
    UseNT(c.code);
    std::vector<BYTE> pd(2000, 0);
    EXPECT_EQ(c.set(pd.data(), text.c_str()), c.setResult) << c.code;
    char buffer[300];
    std::memset(buffer, '?', sizeof buffer);
    c.get(pd.data(), buffer);
    if (c.offset < 0) {
      EXPECT_EQ(pd, std::vector<BYTE>(2000, 0)) << c.code;
      EXPECT_STREQ(buffer, "") << c.code;
      continue;
    }
    EXPECT_EQ(WideAt(pd.data() + c.offset), std::u16string(c.chars - 1, u'y')) << c.code;
    EXPECT_EQ(pd[c.offset + 2 * c.chars], 0) << c.code;
    // Four bytes in code page 932 become two stored units, U+65E5 and U+672C, and the getter turns
    // them back into the same four bytes.
    EXPECT_EQ(c.set(pd.data(), "\x93\xfa\x96\x7b"), 1);  // two characters of code page 932
    EXPECT_EQ(WideAt(pd.data() + c.offset), u"\u65E5\u672C") << c.code;
    c.get(pd.data(), buffer);
    EXPECT_STREQ(buffer, "\x93\xfa\x96\x7b") << c.code;
  }
  // A getter cuts at its buffer and at a whole character.
  UseNT(7);
  std::vector<BYTE> pd(2000, 0);
  // The text is 10 bytes but only 7 units, so it fits the 18-unit field whole. The getter returns
  // 8 bytes: it drops the last two-byte character entirely instead of handing back half of it.
  NT40SetPdField0x44ATextRtn(pd.data(), "abcd\x93\xfa\x96\x7b\x93\xfa");
  char buffer[20];
  NT40GetPdField0x44ATextRtn(pd.data(), buffer);
  EXPECT_STREQ(buffer, "abcd\x93\xfa\x96\x7b");
}

// Papers count from 1, and an index past the last slot, such as 6 in layout 3, stores nothing.
// Names take 30 bytes, 14 characters and a terminator, so the 17 letters are cut to 14.
TEST(RtnNT, UserPapers) {
  struct Case {
    // Layouts 1, 2 and 400 keep widths, lengths and names in separate arrays; 500 and 11 keep them
    // together. From index 1 at 1608 to index 10 at 1914 is 9 records of 34 bytes: two words and a
    // 30-byte name.
    int code, index, widthAt, lengthAt, nameAt;  // -1: nothing written, result 0
  } cases[] = {
      {1, 1, 892, 902, 912},  {2, 5, 904, 914, 1036}, {400, 3, 900, 910, 976}, {11, 10, 1914, 1916, 1918},
      {500, 1, 1608, 1610, 1612}, {3, 6, -1, -1, -1}, {11, 11, -1, -1, -1},     {601, 1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    UseNT(c.code);
    std::vector<BYTE> pd(2000, 0);
    int r = NT40SetUserPaperRtn(pd.data(), c.index, 2970, 2100, "ABCDEFGHIJKLMNOPQ");
    if (c.widthAt < 0) {
      EXPECT_EQ(r, 0) << c.code;
      EXPECT_EQ(pd, std::vector<BYTE>(2000, 0)) << c.code;
      continue;
    }
    EXPECT_EQ(r, 1);
    EXPECT_EQ(lmap::Read16(pd.data() + c.widthAt), 2100) << c.code;
    EXPECT_EQ(lmap::Read16(pd.data() + c.lengthAt), 2970) << c.code;
    EXPECT_EQ(WideAt(pd.data() + c.nameAt), u"ABCDEFGHIJKLMN") << c.code;
    // An empty name means keep the stored one, so a paper's size can be changed without passing
    // its name again.
    NT40SetUserPaperRtn(pd.data(), c.index, 1, 2, "");
    EXPECT_EQ(WideAt(pd.data() + c.nameAt), u"ABCDEFGHIJKLMN") << c.code;
  }
  UseNT(1);
  std::vector<BYTE> pd(2000, 0);
  NT40SetUserPaperRtn(pd.data(), 2, 20, 10, "two");
  WORD widths[10] = {}, lengths[10] = {};
  // The result points to the first name, the offset of paper 1 in the table above, although only
  // paper 2 was stored. Sizes come back in entry index - 1.
  EXPECT_EQ(NT40GetPdField0x380ValueRtn(pd.data(), 0, widths, lengths), pd.data() + 912);
  EXPECT_EQ(widths[1], 10);
  EXPECT_EQ(lengths[1], 20);
  UseNT(601);
  EXPECT_EQ(NT40GetPdField0x380ValueRtn(pd.data(), 0, widths, lengths), nullptr);
}
