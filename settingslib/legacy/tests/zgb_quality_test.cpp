#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/tests/zgb_work_devmode.h"
#include "settingslib/legacy/zgb/zgb_quality.h"

namespace {

using zgbwork::Accessor;
using zgbwork::Gen;
using zgbwork::Machine;
using zgbwork::Private;

// The quality fields by generation.
struct Fields {
  Accessor qm, res, g3b, g4, g6, g7, g10, colorWord1, mask;
  Accessor o[9][3];
};
const Fields kNtFields{
    NT40GetDmField0x96Zgb2, NT40GetDmField0x36CZgb2, NT40GetDmField0x372Zgb2, NT40GetDmField0x378Zgb2,
    NT40GetDmField0x386Zgb2, NT40GetDmField0x388Zgb2, NT40GetDmField0x38EZgb2, NT40GetDmField0x90Zgb2,
    NT40GetDmAdjustObjectLightnessAt0xA0Zgb2,
    {{NT40GetDmField0x390Zgb2, NT40GetDmField0x3A4Zgb2, NT40GetDmField0x3B8Zgb2},
     {NT40GetDmField0x392Zgb2, NT40GetDmField0x3A6Zgb2, NT40GetDmField0x3BAZgb2},
     {NT40GetDmField0x394Zgb2, NT40GetDmField0x3A8Zgb2, NT40GetDmField0x3BCZgb2},
     {NT40GetDmField0x396Zgb2, NT40GetDmField0x3AAZgb2, NT40GetDmField0x3BEZgb2},
     {NT40GetDmField0x39CZgb2, NT40GetDmField0x3B0Zgb2, NT40GetDmField0x3C4Zgb2},
     {NT40GetDmField0x39EZgb2, NT40GetDmField0x3B2Zgb2, NT40GetDmField0x3C6Zgb2},
     {NT40GetDmField0x3A0Zgb2, NT40GetDmField0x3B4Zgb2, NT40GetDmField0x3C8Zgb2},
     {NT40GetDmField0x39CFor201Zgb2, NT40GetDmField0x39CFor201n2Zgb2, NT40GetDmField0x3C0Zgb2},
     {NT40GetDmField0x39EFor201Zgb2, NT40GetDmField0x3B0For201Zgb2, NT40GetDmField0x3C2Zgb2}}};
const Fields k95Fields{
    W95GetDmField0x5EZgb2, W95GetDmField0x1F6Zgb2, W95GetDmField0x1FAFor201Zgb2, W95GetDmField0x202Zgb2,
    W95GetDmField0x210Zgb2, W95GetDmField0x212Zgb2, W95GetDmField0x218Zgb2, W95GetDmField0x58Zgb2,
    W95GetDmAdjustObjectLightnessAt0x64Zgb2,
    {{W95GetDmField0x21AZgb2, W95GetDmField0x22EZgb2, W95GetDmField0x242Zgb2},
     {W95GetDmField0x21CZgb2, W95GetDmField0x230Zgb2, W95GetDmField0x244Zgb2},
     {W95GetDmField0x21EZgb2, W95GetDmField0x232Zgb2, W95GetDmField0x246Zgb2},
     {W95GetDmField0x220Zgb2, W95GetDmField0x234Zgb2, W95GetDmField0x248Zgb2},
     {W95GetDmField0x226Zgb2, W95GetDmField0x23AZgb2, W95GetDmField0x24EZgb2},
     {W95GetDmField0x228Zgb2, W95GetDmField0x23CZgb2, W95GetDmField0x250Zgb2},
     {W95GetDmField0x22AZgb2, W95GetDmField0x23EZgb2, W95GetDmField0x252Zgb2},
     {W95GetDmField0x224Zgb2, W95GetDmField0x236Zgb2, W95GetDmField0x248For201Zgb2},
     {W95GetDmField0x226For201Zgb2, W95GetDmField0x238Zgb2, W95GetDmField0x24AZgb2}}};

// The layout of each driver type (the one its driver versions classify to).
int LayoutOf(int type) { return type == 1 ? 2 : type == 2 || type == 3 ? 102 : type == 5 ? 202 : type == 6 ? 300 : 400; }

struct Printer {
  Machine machine;
  Private p;
  const Fields& f;
  Printer(bool nt, int type, const plat::MachineInfo& info, DWORD mask = 7, int layout = 0)
      : machine(nt, type, info), p(Gen{nt, layout ? layout : LayoutOf(type)}), f(nt ? kNtFields : k95Fields) {
    p.Write(f.mask, 4, mask);
  }
  DWORD O(int label, int cls) { return p.Read(f.o[label - 1][cls], label == 7 ? 4 : 2); }
};

const plat::MachineInfo kXp = rtntest::Xp(), kNt4 = rtntest::Nt4(), kWin98 = rtntest::Win98(),
                        kWin95 = rtntest::System(1, 4, 0);

int Dispatch(bool nt, LegacyPrinterHandle* h, int code, int model) {
  return nt ? NT40SetQualityTypeDispatchZgb2(h, code, model) : Win95SetQualityTypeDispatchZgb2(h, code, model);
}

}  // namespace

TEST(ZgbQuality, VariantPerDriverTypeAndSystem) {
  // The ICM code only on the newer system of each pair, and on type 6 on every system.
  struct Row {
    bool nt;
    plat::MachineInfo info;
    int type;
    int qm;  // -1: refused
  } rows[] = {
      {true, kXp, 2, 8},     {true, kNt4, 2, -1},   {false, kWin98, 2, 8}, {false, kWin95, 2, -1},
      {true, kXp, 3, 8},     {true, kNt4, 3, -1},   {false, kWin98, 5, 6}, {false, kWin95, 5, -1},
      {true, kXp, 5, 6},     {true, kNt4, 5, -1},   {true, kNt4, 6, 8},    {false, kWin95, 6, 8},
      {true, kXp, 1, -1},    {false, kWin98, 7, -1},
  };
  for (const Row& r : rows) {
    Printer s(r.nt, r.type, r.info);
    s.p.dm()->dmICMMethod = 9;
    const std::vector<BYTE> before = s.p.bytes;
    SetLibraryLastError(0);
    SinkScope sink;
    EXPECT_EQ(Dispatch(r.nt, &s.p.h, 16, 1), r.qm >= 0 ? 1 : 0) << r.type;
    if (r.qm >= 0) {
      EXPECT_EQ(s.p.Read(s.f.qm, 2), static_cast<DWORD>(r.qm)) << r.type;
      EXPECT_EQ(s.p.Read(s.f.g4, 2), 1u) << r.type;
      EXPECT_TRUE(sink.sink.Texts().empty());
    } else {
      EXPECT_EQ(s.p.bytes, before) << r.type;
      ASSERT_EQ(sink.sink.Texts().size(), 1u);
      EXPECT_NE(sink.sink.Texts()[0].find("QualityType:Unknown Parameter"), std::string::npos);
      EXPECT_EQ(GetLibraryLastError(), 87u);
    }
  }
  // Types 2 and 3 set the ICM method; type 5 does not.
  Printer two(true, 2, kXp);
  two.p.dm()->dmICMMethod = 9;
  EXPECT_EQ(Dispatch(true, &two.p.h, 16, 1), 1);
  EXPECT_EQ(two.p.dm()->dmICMMethod, 2u);
  Printer five(true, 5, kXp);
  five.p.dm()->dmICMMethod = 9;
  EXPECT_EQ(Dispatch(true, &five.p.h, 16, 1), 1);
  EXPECT_EQ(five.p.dm()->dmICMMethod, 9u);
  // No variant: the code comes back, nothing written, nothing reported.
  for (int type : {-1, 4}) {
    Printer none(true, type, kXp);
    const std::vector<BYTE> before = none.p.bytes;
    SinkScope sink;
    EXPECT_EQ(Dispatch(true, &none.p.h, 12, 1), 12);
    EXPECT_EQ(none.p.bytes, before);
    EXPECT_TRUE(sink.sink.Texts().empty());
  }
}

TEST(ZgbQuality, ModeResolutionAndTheModelOfType1) {
  for (bool nt : {true, false}) {
    for (int model : {7, 3}) {
      Printer s(nt, 1, nt ? kXp : kWin98);
      EXPECT_EQ(Dispatch(nt, &s.p.h, 4, model), 1);
      EXPECT_EQ(s.p.Read(s.f.qm, 2), model == 7 ? 2u : 4u);
      EXPECT_EQ(s.p.Read(s.f.res, 2), 300u);
      EXPECT_EQ(s.p.dm()->dmPrintQuality, 300);
      EXPECT_EQ(s.p.dm()->dmYResolution, 300);
    }
    // BlackAndWhite: 300 dpi on NT 4, 600 on Windows 95.
    Printer bw(nt, 1, nt ? kXp : kWin98);
    EXPECT_EQ(Dispatch(nt, &bw.p.h, 19, 1), 1);
    EXPECT_EQ(bw.p.dm()->dmPrintQuality, nt ? 300 : 600);
    EXPECT_EQ(bw.p.Read(bw.f.qm, 2), 6u);
    // Type 7 shares the table but not its model column and never writes O3 (on a layout that has it).
    Printer seven(nt, 7, nt ? kXp : kWin98, 7, 2);
    const DWORD o3 = seven.O(3, 0);
    EXPECT_EQ(Dispatch(nt, &seven.p.h, 4, 7), 1);
    EXPECT_EQ(seven.p.Read(seven.f.qm, 2), 4u);
    EXPECT_EQ(seven.O(3, 0), o3);
    EXPECT_EQ(seven.O(1, 2), 2u);
  }
  // Type 1 writes O3 where its layout has it.
  Printer one(true, 1, kXp);
  EXPECT_EQ(Dispatch(true, &one.p.h, 19, 1), 1);
  EXPECT_EQ(one.O(3, 1), 4u);
}

TEST(ZgbQuality, ColourForColorModeAuto) {
  struct Row {
    bool nt;
    int type;
    plat::MachineInfo info;
    int code;
    DWORD word1;  // before
    short dmColor;
    DWORD word1After;
  } rows[] = {
      {true, 3, kXp, 2, 0, 2, 2},      {true, 3, kXp, 2, 1, 9, 1},     {false, 5, kWin98, 16, 0, 2, 0},
      {false, 5, kWin98, 16, 2, 9, 2}, {true, 6, kXp, 7, 0, 2, 2},     {true, 6, kXp, 1, 0, 9, 0},
      {false, 2, kWin98, 13, 0, 2, 2}, {false, 2, kWin98, 12, 0, 9, 0},
  };
  for (const Row& r : rows) {
    Printer s(r.nt, r.type, r.info);
    s.p.Write(s.f.colorWord1, 2, r.word1);
    s.p.dm()->dmColor = 9;
    EXPECT_EQ(Dispatch(r.nt, &s.p.h, r.code, 1), 1) << r.type << " " << r.code;
    EXPECT_EQ(s.p.dm()->dmColor, r.dmColor) << r.type << " " << r.code;
    EXPECT_EQ(s.p.Read(s.f.colorWord1, 2), r.word1After) << r.type << " " << r.code;
  }
}

TEST(ZgbQuality, ObjectClassesFollowTheMask) {
  for (bool nt : {true, false}) {
    // Graphics only: type 2, OHP.
    Printer s(nt, 2, nt ? kXp : kWin98, 2);
    EXPECT_EQ(Dispatch(nt, &s.p.h, 4, 1), 1);
    const DWORD graphics[] = {2, 5, 3, 2, 0};
    for (int label = 1; label <= 5; ++label) {
      EXPECT_EQ(s.O(label, 1), graphics[label - 1]) << label;
      EXPECT_EQ(s.O(label, 0), 0xEEEEu) << label;
      EXPECT_EQ(s.O(label, 2), 0xEEEEu) << label;
    }
    EXPECT_EQ(s.p.Read(s.f.qm, 2), 9u);
    // Any other mask writes every class: type 3, Graph.
    Printer all(nt, 3, nt ? kXp : kWin98, 0x55);
    EXPECT_EQ(Dispatch(nt, &all.p.h, 2, 1), 1);
    EXPECT_EQ(all.O(1, 0), 1u);
    EXPECT_EQ(all.O(1, 2), 3u);
    EXPECT_EQ(all.O(5, 2), 4u);
    // Type 1, PhotoQuality with the text selected: NT 4 writes 1, Windows 95 the value of all classes.
    Printer photo(nt, 1, nt ? kXp : kWin98, 1);
    EXPECT_EQ(Dispatch(nt, &photo.p.h, 12, 1), 1);
    EXPECT_EQ(photo.O(1, 0), nt ? 1u : 3u);
    EXPECT_EQ(photo.O(1, 1), 0xEEEEu);
    Printer photoAll(nt, 1, nt ? kXp : kWin98, 7);
    EXPECT_EQ(Dispatch(nt, &photoAll.p.h, 12, 1), 1);
    EXPECT_EQ(photoAll.O(1, 0), 3u);
    EXPECT_EQ(photoAll.p.Read(photoAll.f.res, 2), 1200u);
  }
}

TEST(ZgbQuality, TonerSaveAndTheFieldsEachTypeLeaves) {
  for (bool nt : {true, false}) {
    const plat::MachineInfo& newer = nt ? kXp : kWin98;
    Printer two(nt, 2, newer);
    EXPECT_EQ(Dispatch(nt, &two.p.h, 17, 1), 1);
    EXPECT_EQ(two.p.Read(two.f.g6, 2), 1u);
    EXPECT_EQ(two.p.Read(two.f.g7, 2), 848u);
    EXPECT_EQ(two.p.Read(two.f.g10, 2), 848u);
    for (int cls = 0; cls < 3; ++cls) {
      EXPECT_EQ(two.O(6, cls), 70u);
      EXPECT_EQ(two.O(7, cls), 0xE6E6E6E6u);
    }
    Printer three(nt, 3, newer);
    EXPECT_EQ(Dispatch(nt, &three.p.h, 17, 1), 1);
    EXPECT_EQ(three.p.Read(three.f.g7, 2), 640u);
    EXPECT_EQ(three.O(6, 0), 0xEEEEu);
    EXPECT_EQ(three.O(7, 2), 0xEEEEEEEEu);
    // Type 6: Draw and PrivateCoatedPaper leave G3b, Standard writes it.
    for (int code : {7, 18}) {
      Printer six(nt, 6, newer);
      const DWORD g3b = six.p.Read(six.f.g3b, 2);
      EXPECT_EQ(Dispatch(nt, &six.p.h, code, 1), 1);
      EXPECT_EQ(six.p.Read(six.f.g3b, 2), g3b) << code;
    }
    // Type 5 on the older system: NormalHigh has its own mode in each variant.
    Printer five(nt, 5, nt ? kNt4 : kWin95);
    EXPECT_EQ(Dispatch(nt, &five.p.h, 23, 1), 1);
    EXPECT_EQ(five.p.Read(five.f.qm, 2), 6u);
    EXPECT_EQ(five.O(9, 0), 1u);
    EXPECT_EQ(five.O(8, 1), 100u);
  }
  // Type 3 PhotoQualityAuto on the older systems: NT 4 sets the ICM method, Windows 95 keeps it.
  for (bool nt : {true, false}) {
    Printer s(nt, 3, nt ? kNt4 : kWin95);
    s.p.dm()->dmICMMethod = 9;
    EXPECT_EQ(Dispatch(nt, &s.p.h, 13, 1), 1);
    EXPECT_EQ(s.p.dm()->dmICMMethod, nt ? 1u : 9u);
    EXPECT_EQ(s.p.Read(s.f.qm, 2), 5u);
  }
}
