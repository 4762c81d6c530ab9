/*
 * Tests the driver class behind the RZ1610N names on the NT and Windows 9x families: the member
 * lists present after opening, the settings words, the device options, and the status and device
 * records. Each test first calls Use to install the driver for a family, then either passes rows
 * of given items, expected answer and expected items to the fixture's runners or opens a handle
 * itself after StartItems. Item 541, the duplex unit, recurs through the tests because it decides
 * whether item 16 may hold a two-sided value.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/models/tests/oem_rz_fixture.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class OemRZ1610N : public TwoFamilyTest {
 protected:
  void Use(Family f) {
    if (f == Family::W9x) {
      Use9xFamily();
    } else {
      UseNtFamily();
    }
    Install(catalogue::NameOf(catalogue::RZ1610NDriverNames()[0]), "1.0.0.0", OemRZItems);
  }
};

TEST_F(OemRZ1610N, MemberLists) {
  Use(Family::Nt);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // The size check is fatal because the fixed indexes 49 and 61 would read past the end of a
  // shorter list.
  ASSERT_EQ(converters.size(), 70u);
  EXPECT_EQ(converters[49], "AC_RZDrawFormDataFirst");
  EXPECT_EQ(converters[61], "AC_Duplex");
  EXPECT_EQ(converters.back(), "AC_RZOHPSheetBin");
  EXPECT_EQ(h->object->rules.size(), 15u);
  EXPECT_EQ(Names(h->object->deviceConverters), std::vector<std::string>{"AC_DefDuplex"});
  EXPECT_EQ(h->object->deviceRules.size(), 2u);
}

TEST_F(OemRZ1610N, TwoSidedPrintingNeedsTheDuplexUnit) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    // A missing unit does not block "None", which still takes item 16 from 2 to 1; it is refused
    // when item 16 itself is absent.
    RunSettings({
        {"Duplex:LongEdge", {{541, 1}}, 1, {{16, 2}}},
        {"Duplex:shortedge", {{541, 1}}, 1, {{16, 3}}},
        {"Duplex:LongEdge", {{541, 0}}, 0},
        {"Duplex:LongEdge", {{541, kAbsent}}, 0},
        {"Duplex:None", {{541, 0}, {16, 2}}, 1, {{16, 1}}},
        {"Duplex:None", {{16, kAbsent}}, 0},
    });
  }
  // A text where the unit's integer should be is no installed unit.
  Use(Family::Nt);
  StartItems();
  SetText(541, "1");
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Duplex:LongEdge"), 0);
  EXPECT_EQ(qvPAPI_SetEX(h, "Duplex:None"), 1);
}

// The duplex unit is asked once, after the duplex item is looked up, whatever the word.
TEST_F(OemRZ1610N, TwoSidedPrintingAsksTheUnitOnceAfterTheLookup) {
  Use(Family::Nt);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  CAttrConverter* c = ConverterNamed(*h->object, "AC_Duplex");
  ASSERT_NE(c, nullptr);
  // The duplex item and then the unit first; the unit once in all.
  const auto word = [&](const char* w, LONG unit, int answer) {
    ExpectCallReads(w, [&](CAttrSet* set) { return c->Convert(1004, w, set); }, {{"the duplex unit", {541}}},
                    {.items = {{16, 1}, {541, unit}}, .answer = answer, .counts = {1}, .first = std::vector<DWORD>{16, 541}});
  };
  word("None", 1, 1);
  word("None", 0, 1);
  word("ShortEdge", 1, 1);
  word("LongEdge", 0, 0);
  // An unknown word is refused even with the unit at 1, yet the unit has been asked by then.
  word("Bogus", 1, 0);
}

TEST_F(OemRZ1610N, TraysWithoutMsi) {
  Use(Family::Nt);
  // Hopper numbers are not item codes: Hopper2 writes 3, Hopper3 writes 2 and Hopper4 writes 256.
  RunSettings({
      {"PaperSource:Hopper4", {}, 1, {{13, 256}, {178, 256}}},
      {"PaperSource:MSI", {}, 0},
      {"PaperSource:Page", {{216, 1}}, 1, {{13, 7}, {221, 1}, {194, 1}, {216, 0}, {195, 0}}},
      {"OHPInsertSheetBin:mp", {}, 1, {{218, 14}}},
      {"OHPInsertSheetBin:MSI", {}, 0},
      {"FaceCoverTray:Hopper4", {}, 1, {{226, 256}}},
      {"ReverceCoverTray:MSI", {}, 0},
      {"RZFirstPageFeed:Same", {}, 1, {{222, 300}}},
      {"RZSecondPageFeed:Hopper3", {}, 1, {{223, 2}}},
      {"RZSecondPageFeed:MSI", {}, 0},
      {"RZOtherPageFeed:Same", {}, 0},
      {"RZOtherPageFeed:Hopper2", {}, 1, {{224, 3}, {192, 3}}},
      {"RZOHPSheetBin:Hopper4", {}, 1, {{217, 256}, {193, 256}}},
      {"RZOHPSheetBin:MSI", {}, 0},
  });
}

TEST_F(OemRZ1610N, DeviceOptionsFollowTheDuplexUnit) {
  Use(Family::Nt);
  // An absent 541 is not the same as 0: item 16 then keeps its 3.
  RunOptionCases({
      {"no unit", {{541, 0}, {16, 3}}, 1, {{16, 1}}},
      {"unit", {{541, 1}, {16, 3}}, 1, {{16, 3}}},
      {"unit unknown", {{541, kAbsent}, {16, 3}}, 1, {{16, 3}}},
      {"no unit, no duplex item", {{541, 0}, {16, kAbsent}}, 1},
  });
}

TEST_F(OemRZ1610N, StatusAndDeviceRecords) {
  Use(Family::Nt);
  RunStatusFields({{{{216, 1}}, 24, 109}, {{{13, 256}}, 24, 104}, {{{226, 256}}, 258, 104}, {{{8, 9}}, 0, 4}});
  RunDeviceFields({{{{541, 1}}, 270, 1}, {{{541, 0}}, 270, 2}, {{{531, 90112}}, 772, 113}, {{{550, 1}}, 290, 0}});
  // The last braces of a row hold the items before the update: 541 and 16 start at 1 and 2 and
  // must end at 0 and 1.
  RunDeviceCases({
      {"duplex unit", [](DeviceInfo& i) { i.sDuplexUnit = 1; }, 1, {{541, 1}}},
      {"no duplex unit turns two-sided printing off", [](DeviceInfo& i) { i.sDuplexUnit = 2; }, 1, {{541, 0}, {16, 1}},
       {}, {{541, 1}, {16, 2}}},
  });
}

}  // namespace
