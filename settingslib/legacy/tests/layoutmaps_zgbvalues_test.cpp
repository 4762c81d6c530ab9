/*
 * Checks the ZGB accessors that copy numbers, texts and user paper sizes in and out of device
 * modes and printer data. A test sets the thread's layout code, writes through a setter, inspects
 * the raw bytes at the expected offset and reads the value back through the getter. A layout
 * without the field must refuse the write, leave the buffer unchanged and read as 0 or as an empty
 * text. The user paper tests also set a simulated system and the driver types, because the size
 * limits depend on both.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "settingslib/legacy/layoutmaps/map_common.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"

namespace {

constexpr WORD kDmSize = 156;

std::vector<BYTE> Devmode() {
  // 2100 private bytes reach past the highest private offset used here, the four bytes at 1896.
  std::vector<BYTE> dm(kDmSize + 2100, 0);
  lmap::Write16(dm.data() + 36, kDmSize);
  return dm;
}

}  // namespace

TEST(ZgbW95, ValueAccessors) {
  struct Case {
    DWORD (*get)(void*);
    int (*set)(void*, DWORD);
    // The width is the number of bytes stored. A two-byte field keeps only the low half, so
    // 0xA1B2C3D4 comes back as 0xC3D4.
    int code, offset, width;  // offset -1: no field
  } cases[] = {
      {W95GetDmField0x4EEValueZgb2, W95SetDmField0x4EEValueZgb2, 2, 1262, 4},
      {W95GetDmField0x4EEValueZgb2, W95SetDmField0x4EEValueZgb2, 400, 1138, 4},
      {W95GetDmField0x6D9ValueZgb2, W95SetDmField0x6D9ValueZgb2, 201, 1635, 2},
      {W95GetDmField0x6B6ValueZgb2, W95SetDmField0x6B6ValueZgb2, 102, 1718, 2},
      {W95GetDmField0x6B6ValueZgb2, W95SetDmField0x6B6ValueZgb2, 201, -1, 2},
      {W95GetDmField0x4F4ValueZgb2, W95SetDmField0x4F4ValueZgb2, 300, 1205, 2},
      {W95GetDmField0x4F4ValueZgb2, W95SetDmField0x4F4ValueZgb2, 1, -1, 2},
  };
  for (const Case& c : cases) {
    W95SetDmLayoutZgb2(c.code);
    std::vector<BYTE> dm = Devmode();
    EXPECT_EQ(c.set(dm.data(), 0xA1B2C3D4), c.offset < 0 ? 0 : 1) << c.code;
    if (c.offset < 0) {
      // Comparing the whole buffer shows that a refused write changed no byte at all, not just
      // none at one offset.
      EXPECT_EQ(dm, Devmode());
      EXPECT_EQ(c.get(dm.data()), 0u);
      continue;
    }
    DWORD expected = c.width == 4 ? 0xA1B2C3D4 : 0xC3D4;
    // The raw bytes are read apart from the getter, so a setter and getter that share a wrong
    // offset cannot pass.
    EXPECT_EQ(lmap::ReadValue(dm.data() + kDmSize + c.offset, static_cast<uint16_t>(c.width)), expected) << c.code;
    EXPECT_EQ(c.get(dm.data()), expected) << c.code;
  }
}

TEST(ZgbW95, TextAccessors) {
  struct Case {
    void (*get)(void*, char*);
    int (*set)(void*, const char*);
    // The room includes the terminator: 33 bytes hold 32 characters and 129 hold 128, however long
    // the given text is.
    int code, offset, room;
  } cases[] = {
      {W95GetDmField0x6B8TextZgb2, W95SetDmField0x6B8TextZgb2, 2, 1720, 33},
      {W95GetDmField0x6B8TextZgb2, W95SetDmField0x6B8TextZgb2, 400, 1596, 33},
      {W95GetDmField0x603TextZgb2, W95SetDmField0x603TextZgb2, 202, 1476, 129},
      {W95GetDmField0x4F8TextZgb2, W95SetDmField0x4F8TextZgb2, 201, 1156, 129},
      {W95GetDmField0x4F8TextZgb2, W95SetDmField0x4F8TextZgb2, 0, -1, 129},
  };
  const std::string text(300, 'z');
  for (const Case& c : cases) {
    W95SetDmLayoutZgb2(c.code);
    std::vector<BYTE> dm = Devmode();
    char buffer[300];
    // The fill makes sure that the getter itself writes the terminator, also when the layout has
    // no such field.
    std::memset(buffer, '?', sizeof buffer);
    EXPECT_EQ(c.set(dm.data(), text.c_str()), c.offset < 0 ? 0 : 1) << c.code;
    c.get(dm.data(), buffer);
    if (c.offset < 0) {
      EXPECT_EQ(dm, Devmode());
      EXPECT_STREQ(buffer, "");
      continue;
    }
    // The scan is bounded, so a missing terminator shows up as a wrong length instead of a runaway
    // read.
    EXPECT_EQ(strnlen(reinterpret_cast<const char*>(dm.data() + kDmSize + c.offset), 300),
              static_cast<size_t>(c.room - 1));
    EXPECT_EQ(std::string(buffer), text.substr(0, c.room - 1)) << c.code;
  }
}

TEST(ZgbNT, PrinterDataValuesAndTexts) {
  struct Case {
    DWORD (*get)(void*);
    int (*set)(void*, DWORD);
    int code, offset, width;
  } cases[] = {
      {NT40GetPdField0x8ValueZgb2, NT40SetPdField0x8ValueZgb2, 300, 8, 4},
      {NT40GetPdField0x3CCValueZgb2, NT40SetPdField0x3CCValueZgb2, 400, 972, 4},
      {NT40GetPdField0x3CCValueZgb2, NT40SetPdField0x3CCValueZgb2, 201, 968, 4},
      {NT40GetPdField0x386ValueZgb2, NT40SetPdField0x386ValueZgb2, 101, 902, 2},
      {NT40GetPdField0x386ValueZgb2, NT40SetPdField0x386ValueZgb2, 202, -1, 2},
      {NT40GetPdField0x10ValueZgb2, NT40SetPdField0x10ValueZgb2, 0, -1, 2},
  };
  for (const Case& c : cases) {
    NT40SetDmLayoutZgb2(c.code);
    std::vector<BYTE> pd(1300, 0);
    EXPECT_EQ(c.set(pd.data(), 0xA1B2C3D4), c.offset < 0 ? 0 : 1) << c.code;
    if (c.offset < 0) {
      EXPECT_EQ(pd, std::vector<BYTE>(1300, 0));
      EXPECT_EQ(c.get(pd.data()), 0u);
      continue;
    }
    DWORD expected = c.width == 4 ? 0xA1B2C3D4 : 0xC3D4;
    EXPECT_EQ(lmap::ReadValue(pd.data() + c.offset, static_cast<uint16_t>(c.width)), expected) << c.code;
    EXPECT_EQ(c.get(pd.data()), expected) << c.code;
  }
  // Wide texts: at most 32 characters and the terminator.
  NT40SetDmLayoutZgb2(300);
  std::vector<BYTE> pd(1300, 0);
  EXPECT_EQ(NT40SetPdField0x388TextZgb2(pd.data(), std::string(50, 'q').c_str()), 1);
  // Character 32 lies at 902 + 62 and the terminator at 902 + 64, each two bytes wide.
  EXPECT_EQ(lmap::Read16(pd.data() + 902 + 2 * 31), u'q');
  EXPECT_EQ(lmap::Read16(pd.data() + 902 + 2 * 32), 0);
  char buffer[255];
  NT40GetPdField0x388TextZgb2(pd.data(), buffer);
  EXPECT_EQ(std::string(buffer), std::string(32, 'q'));
  NT40SetDmLayoutZgb2(0);
  EXPECT_EQ(NT40SetPdField0x14TextZgb2(pd.data(), "x"), 0);
  NT40GetPdField0x14TextZgb2(pd.data(), buffer);
  EXPECT_STREQ(buffer, "");
}

// A wide text is read up to its end into the caller's 255 bytes, also past the 33 characters of its field,
// and never past the record: the last field of layouts 2, 101, 102 and 400 ends at 1198, of 201, 202 and 300
// at 1194.
TEST(ZgbNT, WideTextsReadToTheirEndWithinTheRecord) {
  using Get = void (*)(void*, char*);
  struct Case {
    Get get;
    int code, offset;
    size_t chars;   // written, without an end when they reach the record's end
    size_t record;  // the record's bytes
    // The smallest limit wins. From 904 to 1198 there is room for 294 / 2 = 147 characters, from
    // 902 to 1194 for 146, and a text of 300 is cut to 254 so that its terminator fits into 255
    // bytes.
    size_t read;    // characters read back
  } cases[] = {
      {NT40GetPdField0x22ATextZgb2, 2, 554, 100, 1198, 100},
      {NT40GetPdField0x14TextZgb2, 400, 20, 300, 1198, 254},
      {NT40GetPdField0x388TextZgb2, 2, 904, 147, 1198, 147},
      {NT40GetPdField0x388TextZgb2, 300, 902, 146, 1194, 146},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    NT40SetDmLayoutZgb2(c.code);
    // The vector is exactly as long as the record, so there is no spare zero behind the last field
    // that could end the text by chance.
    std::vector<BYTE> pd(c.record, 0);
    // Running through the alphabet makes a shifted or skipped character visible, which a repeated
    // letter would hide.
    for (size_t i = 0; i < c.chars; ++i) lmap::Write16(pd.data() + c.offset + 2 * i, u'a' + i % 26);
    char buffer[255];
    std::memset(buffer, 'x', sizeof buffer);
    c.get(pd.data(), buffer);
    ASSERT_EQ(std::strlen(buffer), c.read);
    for (size_t i = 0; i < c.read; ++i) ASSERT_EQ(buffer[i], char('a' + i % 26)) << i;
  }
  NT40SetDmLayoutZgb2(0);
}

TEST(ZgbW95, UserPapers) {
  plat::testing::MachineFixture m;
  plat::MachineInfo w98;
  w98.platformId = 1;
  w98.major = 4;
  w98.minor = 10;
  m.SetMachine(w98);
  struct Case {
    int code, driverType, index, sizeA, sizeB, unit;
    int unitAt, b32At, a16At, nameAt;  // -1: nothing written
    // Unit 1 stores the sizes as given. With unit 2, 850 becomes 2160 and 1100 becomes 2790; with
    // unit 3, 100 becomes 250, so converted sizes end up as multiples of ten. Driver type 5 caps
    // 9500 by 4000 at 9000 by 3048.
    int unitFlag, a, b;                // stored values (unit flag -1: untouched)
  } cases[] = {
      {2, 1, 1, 2100, 2970, 1, 1896, 1856, 1771, 1781, 0, 2100, 2970},
      {201, 1, 5, 850, 1100, 2, 1778, 1754, 1661, 1723, 1, 2160, 2790},
      {300, 5, 2, 9500, 4000, 1, 1831, 1795, 1708, 1731, 0, 9000, 3048},
      {400, 1, 3, 100, 100, 3, 1772, 1740, 1651, 1687, -1, 250, 250},
      {2, 1, 6, 100, 100, 1, -1, -1, -1, -1, 0, 0, 0},
      {1, 1, 1, 100, 100, 1, -1, -1, -1, -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    W95SetDmLayoutZgb2(c.code);
    W95SetDriverTypeZgb2(c.driverType);
    std::vector<BYTE> dm = Devmode();
    // The mark shows whether the unit word is written: unit 3 must leave 0x7777 in place. Rows
    // that expect a refusal get the mark at private offset 0 instead.
    lmap::Write16(dm.data() + kDmSize + (c.unitAt > 0 ? c.unitAt : 0), 0x7777);
    std::vector<BYTE> before = dm;
    int r = W95SetUserPaperZgb2(dm.data(), c.index, c.sizeA, c.sizeB, "PAPERNAME-LONGER", c.unit);
    if (c.unitAt < 0) {
      EXPECT_EQ(r, 0) << c.code << "/" << c.index;
      EXPECT_EQ(dm, before);
      continue;
    }
    EXPECT_EQ(r, 1);
    const BYTE* pv = dm.data() + kDmSize;
    EXPECT_EQ(lmap::Read16(pv + c.unitAt), c.unitFlag < 0 ? 0x7777 : c.unitFlag) << c.code;
    // The second size is also kept as a 32-bit value times 100: 2970 becomes 297000, which would
    // not fit into a word.
    EXPECT_EQ(lmap::Read32(pv + c.b32At), static_cast<uint32_t>(c.b * 100)) << c.code;
    EXPECT_EQ(lmap::Read16(pv + c.a16At), c.a) << c.code;
    // The name is cut to 14 characters, whatever follows in the given text.
    EXPECT_STREQ(reinterpret_cast<const char*>(pv + c.nameAt), "PAPERNAME-LONG") << c.code;
    WORD b[5] = {}, a[5] = {};
    // The getter fills all five papers at once, second sizes first; paper numbers start at 1, so
    // paper n is element n - 1.
    EXPECT_EQ(W95GetDmField0x6E1ValueZgb2(dm.data(), b, a), 1u);
    EXPECT_EQ(a[c.index - 1], c.a);
    EXPECT_EQ(b[c.index - 1], c.b);
  }
}

// The type-5 limits follow the driver type of the running system's map, as the engine reads it.
TEST(ZgbW95, UserPaperLimitsFollowTheEnginesDriverType) {
  struct Case {
    DWORD platform, major, minor;
    int w95Type, ntType;
    // The limits apply when the type that counts is 5: the W95 type on platform 1, the NT type on
    // 4.0 of platform 2. On 10.0 neither type counts, so the sizes stay 9500 by 5000.
    int a, b;  // stored sizes of 9500 x 5000 mm
  } cases[] = {
      {1, 4, 10, 5, 1, 9000, 3048}, {1, 4, 10, 1, 5, 9500, 5000}, {2, 4, 0, 1, 5, 9000, 3048},
      {2, 5, 1, 5, 1, 9500, 5000},  {2, 10, 0, 5, 5, 9500, 5000},
  };
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    plat::MachineInfo system;
    system.platformId = c.platform;
    system.major = c.major;
    system.minor = c.minor;
    m.SetMachine(system);
    W95SetDmLayoutZgb2(300);
    W95SetDriverTypeZgb2(c.w95Type);
    NT40SetDriverTypeZgb2(c.ntType);
    std::vector<BYTE> dm = Devmode();
    ASSERT_EQ(W95SetUserPaperZgb2(dm.data(), 2, 9500, 5000, "", 1), 1);
    const BYTE* pv = dm.data() + kDmSize;
    EXPECT_EQ(lmap::Read16(pv + 1708), c.a) << c.platform << "." << c.major << " " << c.w95Type << "/" << c.ntType;
    EXPECT_EQ(lmap::Read16(pv + 1698), c.b) << c.platform << "." << c.major << " " << c.w95Type << "/" << c.ntType;
    EXPECT_EQ(lmap::Read32(pv + 1795), static_cast<uint32_t>(c.b * 100));
  }
  // The types are kept per thread and outlive this test, so they go back to 0 for the tests that
  // follow.
  W95SetDriverTypeZgb2(0);
  NT40SetDriverTypeZgb2(0);
}

TEST(ZgbNT, UserPapers) {
  struct Case {
    // The papers lie in separate arrays with steps of 2, 4 and 30 bytes. In layouts 2 and 400
    // paper 1 is at 984, 1156 and 1004 and paper 2 at 986, 1160 and 1034; layout 300 starts four
    // bytes lower.
    int code, index, bAt, cAt, nameAt;  // -1: nothing written
  } cases[] = {{2, 1, 984, 1156, 1004}, {300, 5, 988, 1168, 1120}, {400, 2, 986, 1160, 1034}, {2, 0, -1, -1, -1},
               {5, 1, -1, -1, -1}};
  for (const Case& c : cases) {
    NT40SetDmLayoutZgb2(c.code);
    std::vector<BYTE> pd(1300, 0);
    int r = NT40SetUserPaperZgb2(pd.data(), c.index, 11, 22, 33, 44, "NAME", 2);
    if (c.bAt < 0) {
      EXPECT_EQ(r, 0);
      EXPECT_EQ(pd, std::vector<BYTE>(1300, 0));
      continue;
    }
    EXPECT_EQ(r, 1);
    EXPECT_EQ(lmap::Read16(pd.data() + c.bAt), 22) << c.code;
    EXPECT_EQ(lmap::Read32(pd.data() + c.cAt), 33u) << c.code;
    EXPECT_EQ(lmap::Read16(pd.data() + c.nameAt), u'N') << c.code;
    // Unit 2 is stored as 1, in the last word of the record: 1192 for layout 300, 1196 for layouts
    // 2 and 400.
    EXPECT_EQ(lmap::Read16(pd.data() + (c.code == 300 ? 1192 : 1196)), 1) << c.code;
    WORD b[5] = {}, a[5] = {};
    EXPECT_EQ(NT40GetPdField0x3D8ValueZgb2(pd.data(), b, a), 1u);
    EXPECT_EQ(b[c.index - 1], 22);
    EXPECT_EQ(a[c.index - 1], 11);
  }
}
