#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/testing/fixture.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_row.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/rtn/rtn_slots.h"
#include "settingslib/legacy/tests/rtn_fixture.h"

namespace {

// An NT 4 record of a model with a settings block, and a work device mode with a private part.
struct Record {
  plat::testing::MachineFixture m;
  PrnAPIEntry e = RtnEntryTemplate(true);
  std::vector<BYTE> settings = std::vector<BYTE>(kLegacySettingsSize, 0);
  std::vector<BYTE> options = std::vector<BYTE>(16, 0);
  std::vector<BYTE> dm = std::vector<BYTE>(sizeof(DEVMODEA) + 6000, 0);
  Record(int16_t model, int layout, int driverClass) {
    m.SetMachine(rtntest::Xp());
    rtntest::UseLayout(1, layout, driverClass);
    SetLegacyModelCode(layout);
    e.settings = settings.data();
    e.optionBlock = options.data();
    std::memcpy(options.data(), &model, 2);
    Dm().dmSize = sizeof(DEVMODEA);
    Dm().dmDriverExtra = 6000;
    Dm().dmPaperSize = 8;
    Dm().dmFields = DM_ICMMETHOD | DM_MEDIATYPE | DM_PAPERSIZE;
    // Pending settings of the keywords the defaults reset.
    S().paperSize = 4;
    S().staple = 3;
    S().faceCover = 1;
    S().pageComposeType = 3;
    S().bookletDirection = 2;
    for (ChangeBit b : {rtnbits::kPaperSize, rtnbits::kStaple, rtnbits::kFaceCover, rtnbits::kPageComposeType,
                        rtnbits::kBookletDirection})
      SetChange(S(), b);
  }
  DEVMODEA& Dm() { return *reinterpret_cast<DEVMODEA*>(dm.data()); }
  LegacySettings& S() { return *AsLegacySettings(settings.data()); }
  int16_t Field(BYTE* (*accessor)(void*)) {
    int16_t v = 0;
    if (BYTE* p = accessor(dm.data())) std::memcpy(&v, p, 2);
    return v;
  }
  void SetField(BYTE* (*accessor)(void*), int16_t v) {
    if (BYTE* p = accessor(dm.data())) std::memcpy(p, &v, 2);
  }
};

}  // namespace

TEST(RtnDefault, TheWayByModelDriverClassAndLayout) {
  struct Case {
    int16_t model;
    int layout, driverClass;
    bool direct;       // the device mode gets the direct defaults
    bool forgotten;    // the pending paper size is forgotten
    bool coverForgotten;
  } cases[] = {
      {3, 800, 1, false, true, true},   // the data-manager way, item set 2 (no module here: nothing written)
      {3, 6, 1, true, true, true},      // below 800: the direct defaults of model 3
      {6, 300, 0, true, false, false},  // model 6 before layout 400 stops after the paper defaults
      {6, 400, 0, true, true, false},
      {1, 850, 0, false, true, false},  // item set 1
      {115, 11, 2, false, true, false},  // item set 4
      {102, 10, 2, false, false, false},  // a fax model keeps everything
      {104, 7, 2, true, true, false},
  };
  for (const Case& c : cases) {
    Record r(c.model, c.layout, c.driverClass);
    EXPECT_EQ(NT40SetDefaultRtn(&r.e, r.dm.data(), 0, nullptr), 1);
    EXPECT_EQ(r.Dm().dmPaperSize, c.direct ? 9 : 8) << c.model << " " << c.layout;
    EXPECT_EQ(HasChange(r.S(), rtnbits::kPaperSize), !c.forgotten) << c.model << " " << c.layout;
    EXPECT_EQ(r.S().paperSize, c.forgotten ? 0 : 4);
    EXPECT_EQ(HasChange(r.S(), rtnbits::kFaceCover), !c.coverForgotten) << c.model;
    if (c.forgotten) {
      // PageComposeType goes with its own bit; a pending BookletDirection stays.
      EXPECT_FALSE(HasChange(r.S(), rtnbits::kPageComposeType)) << c.model;
      EXPECT_TRUE(HasChange(r.S(), rtnbits::kBookletDirection)) << c.model;
      EXPECT_EQ(r.S().bookletDirection, 2);
    }
  }
}

TEST(RtnDefault, DirectDefaultsOfTheDeviceMode) {
  {  // Models 1, 2 and 6: staple and punch fields cleared; the page rotation only after a staple code 9.
    for (int16_t staple : {9, 4}) {
      Record r(2, 5, 0);
      r.SetField(&NT40GetDmStaplePositionAt0x460Rtn, staple);
      r.SetField(&NT40GetDmPunchPositionAt0x620Rtn, 3);
      std::memset(NT40GetDmPageRotateRtn(r.dm.data()), 1, 1);
      ASSERT_EQ(NT40SetDefaultRtn(&r.e, r.dm.data(), 0, nullptr), 1);
      EXPECT_EQ(r.Field(&NT40GetDmStaplePositionAt0x460Rtn), 0);
      EXPECT_EQ(r.Field(&NT40GetDmPunchPositionAt0x620Rtn), 0);
      EXPECT_EQ(r.Field(&NT40GetDmPageRotateRtn), staple == 9 ? 0 : 1);
      EXPECT_EQ(r.Field(&NT40GetDmPaperSourceRtn), 7);
      EXPECT_EQ(r.Field(&NT40GetDmField0x30ARtn), 2);
      EXPECT_EQ(r.Dm().dmFields, static_cast<DWORD>(DM_PAPERSIZE));
      EXPECT_EQ(r.Dm().dmICMMethod, 1u);
      EXPECT_EQ(r.S().staple, 0);
    }
  }
  {  // Model 104: the private output bin back to 1, the cover type cleared.
    Record r(104, 7, 2);
    r.SetField(&NT40GetDmOutBinRtn, 5);
    r.SetField(&NT40GetDmCoverTypeRtn, 2);
    ASSERT_EQ(NT40SetDefaultRtn(&r.e, r.dm.data(), 0, nullptr), 1);
    EXPECT_EQ(r.Field(&NT40GetDmOutBinRtn), 1);
    EXPECT_EQ(r.Field(&NT40GetDmCoverTypeRtn), 0);
    EXPECT_EQ(r.Dm().dmFields & DM_ICMMETHOD, static_cast<DWORD>(DM_ICMMETHOD));  // colour matching untouched
  }
  {  // A short public part keeps its private bytes where the colour-matching field would be.
    Record r(4, 8, 2);
    r.Dm().dmSize = offsetof(DEVMODEA, dmICMMethod);
    BYTE* where = r.dm.data() + offsetof(DEVMODEA, dmICMMethod);
    std::memset(where, 0x5A, 4);
    ASSERT_EQ(NT40SetDefaultRtn(&r.e, r.dm.data(), 0, nullptr), 1);
    EXPECT_EQ(where[0], 0x5A);
  }
}
