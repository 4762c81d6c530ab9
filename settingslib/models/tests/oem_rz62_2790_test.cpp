// RZ2790N: the members of RZ1170N under its own name, and its records.
#include <cstring>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/models/tests/oem_rz_fixture.h"

namespace {

using namespace modeltest;

// Copies two raw bytes to a byte offset, so a test can fill a record field by position, with no
// need for alignment or a member name. Nothing checks the offset: it must leave room for two bytes
// inside the record.
void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }

class OemRZ2790N : public TwoFamilyTest {
 protected:
  // The family is chosen first and the install follows, so a test that loops over both families
  // calls this again at the top of each pass.
  void Use(Family f) {
    if (f == Family::W9x) {
      Use9xFamily();
    } else {
      UseNtFamily();
    }
    Install(catalogue::NameOf(catalogue::RZ2790NDriverNames()[0]), "1.0.0.0", OemRZItems);
  }
};

TEST_F(OemRZ2790N, RegistrationAndMembers) {
  const std::string name = catalogue::NameOf(catalogue::RZ2790NDriverNames()[0]);
  RunRegistrationCases({{name, "1.0.0.0", typeid(CQvDvmdRZ2790N), 301, 4085, kKindOem},
                        {name, "4.0.0.0", typeid(CQvDvmdRZ2790N), 301, 4085, kKindOem},
                        {name, "0.9.0.0"}},
                       OemRZItems);
  Use(Family::Nt);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters), rules = Names(h->object->rules);
  // A fatal check, because the line below steps back two places from the end and needs the list to
  // be that long.
  ASSERT_EQ(converters.size(), 71u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 2, converters.end()),
            (std::vector<std::string>{"AC_PaperType", "AC_RZChroma"}));
  // The base's lists, the hoppers' stacking-order rules among the rules.
  ASSERT_EQ(rules.size(), 22u);
  EXPECT_TRUE(h->object->deviceRules.empty());
  EXPECT_EQ(std::vector<std::string>(rules.end() - 6, rules.end()),
            (std::vector<std::string>{"CSR_DUPLEXtoPAPERQUALITY", "CSR_PAPERSIZEtoPAPERQUALITY",
                                      "CSR_PAPERQUALITYtoDEFAULTSOURCE", "CSR_PAPERQUALITYtoFEED_OTHERPAGE",
                                      "CSR_PAPERQUALITYtoFEED_OHP", "CSR_PAPERQUALITYtoFEED_SLIPSHEET"}));
  // Inherited and own rules share one list, so a rule added twice under the same name would show
  // here as a count of 2.
  for (const auto& r : rules) EXPECT_EQ(std::count(rules.begin(), rules.end(), r), 1) << r;
  Close();
}

TEST_F(OemRZ2790N, ConvertersAndRules) {
  for (Family f : {Family::Nt, Family::W9x}) {
    SCOPED_TRACE(FamilyName(f));
    Use(f);
    const bool nt = f == Family::Nt;
    // A row gives the setting, the items changed beforehand, the expected result and the items
    // expected afterwards. "Thick2" writes 3 to item 136 and, on NT, to 188 as well; with 188
    // absent the NT family therefore returns 0 while 9x still returns 1.
    RunSettings({
        {"PaperType:Thick2", {}, 1, nt ? std::vector<Item>{{136, 3}, {188, 3}} : std::vector<Item>{{136, 3}}},
        {"PaperType:Thick2", {{188, kAbsent}}, nt ? 0 : 1},
        {"RZChroma:Fuscousest", {}, 1, {{141, 2}}},
        {"RZChroma:Paler", {}, 0},
    }, kWorkingOnly);
  }
  // The rules under its own name: "Thick" from "MSI", or from "Auto" on postcards only.
  Use(Family::Nt);
  // The last string names the rule that must refuse the settings, and an empty one means they
  // pass. "Thick" from "Auto" is refused, yet the same pair passes once the paper size is
  // "Hagaki".
  RunRules({
      {"PaperType:Thick,PaperSource:MSI", {}, ""},
      {"PaperType:Thick,PaperSource:Hopper2", {}, "PAPERQUALITYtoDEFAULTSOURCE"},
      {"PaperType:Thick,PaperSource:Auto", {}, "PAPERQUALITYtoDEFAULTSOURCE"},
      {"PaperSize:Hagaki,PaperType:Thick,PaperSource:Auto", {}, ""},
      {"Duplex:LongEdge,PaperType:Thick2,PaperSource:MSI", {}, "DUPLEXtoPAPERQUALITY"},
      {"PaperSize:Hagaki", {}, "PAPERSIZEtoPAPERQUALITY"},
      {"PaperType:Thick,PaperSource:OHPInsert,RZOHPSheetBin:Hopper2", {}, "PAPERQUALITYtoFEED_OHP"},
      {"PaperSize:Hagaki,PaperType:Thick,PaperSource:OHPInsert,OHPInsertSheetBin:MSI,RZOHPSheetBin:MSI", {}, ""},
  });
}

// The status record reads its items in one fixed order: the N-up pair (page order first) after the
// orientation, the paper source (the two feed modes, then the tray) after the output bin, the texts last.
TEST_F(OemRZ2790N, StatusReadsInOrder) {
  Use(Family::Nt);
  startItems = nullptr;  // from no items, as the install leaves them
  const std::vector<unsigned> order = {
      8,   131, 135, 215, 7,   140, 138, 16,  137, 216, 221, 13,  12,  94,  136, 219, 218, 1026, 210, 209,
      106, 20,  120, 109, 105, 80,  228, 229, 226, 227, 93,  139, 100, 231, 234, 232, 92,  222,  223, 224,
      217, 202, 201, 207, 208, 108, 141, 198, 199, 25,  117, 119, 102, 107, 204, 205, 206, 142,  143, 144,
      145, 1024, 83, 85, 84, 233, 151};
  RunStatusReads("CQvDvmdRZ2790N::GetStatus()", {}, {{{}, {}, order}});
}

TEST_F(OemRZ2790N, Records) {
  Use(Family::Nt);
  // Rows hold the items, the byte offset in the status record and the value expected there. One
  // pair can feed two fields: 138 at 4 with 140 at 3 gives 106 at offset 12 and 102 at offset 18.
  RunStatusFields({{{{216, 1}, {13, 3}}, 24, 109},
                   {{{138, 4}, {140, 3}}, 12, 106},
                   {{{138, 4}, {140, 3}}, 18, 102},
                   {{{136, 1}}, 62, 13},
                   {{{141, 2}}, 976, 5},
                   {{{137, 2}}, 22, 31}});
  RunDeviceFields({{{{531, 155648}}, 772, 119}, {{{531, 24576}}, 772, 0}, {{{533, 3}}, 874, 3}, {{{541, 1}}, 270, 1}});
  // Here the record is edited and the items are checked; the last list holds the starting items,
  // so an unchanged 7 or 9 proves that nothing was written. Pixel -300 is stored as 300, and 400
  // is stored with the top bit set, which as a SHORT is -32368.
  RunDeviceCases({
      {"memory 119", [](DeviceInfo& i) { Put(i, 772, 119); }, 1, {{531, 155648}}},
      {"memory 103 is not its own", [](DeviceInfo& i) { Put(i, 772, 103); }, 1, {{531, 7}}, {}, {{531, 7}}},
      {"pixel -300", [](DeviceInfo& i) { Put(i, 858, -300); }, 1, {{594, 300}}},
      {"pixel 400", [](DeviceInfo& i) { Put(i, 858, 400); }, 1, {{594, static_cast<SHORT>(400 | 0x8000)}}},
      {"pixel 200 writes nothing", [](DeviceInfo& i) { Put(i, 858, 200); }, 1, {{594, 9}}, {}, {{594, 9}}},
  });
}

}  // namespace
