// CQvDdmGrivoltMono_a: the device-option converters and rules, through device record updates.
#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivolt_mono.h"
#include "settingslib/models/tests/grivolt_mono_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Copies the closing zero as well, so the field at this offset must have room for text.size() + 1
// bytes.
void PutText(void* record, size_t offset, const std::string& text) {
  std::memcpy(static_cast<char*>(record) + offset, text.c_str(), text.size() + 1);
}

// The device items a record is written to, with a finisher, the booklet tray and the large tray fitted.
void FittedItems() {
  // The model's ordinary items come first, and the device items and fitted options are laid over
  // them.
  GrivoltMonoItems();
  for (DWORD id : {773u, 1028u, 1032u, 1037u, 1026u, 1042u, 1055u, 1072u, 1074u, 1076u, 1073u, 1075u, 1077u, 1087u})
    SetInt(id, 0);
  // Must follow the loop that zeroes the device items: 773 is in both lists and has to end at 1.
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {807, 3}, {773, 1}, {794, 1}, {769, 1}, {1062, 10}, {803, 1}, {806, 1}, {804, 1}, {1058, 1}})
    SetInt(id, v);
  for (DWORD id : {1070u, 1083u, 1071u, 1084u}) SetText(id, "");
  for (DWORD id : {1063u, 1065u, 1064u, 1085u, 1086u, 1034u, 1052u, 1056u}) SetText(id, "");
  // These five are set up with the write-only text class, unlike the texts above.
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
}

class GrivoltMonoDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GrivoltMonoDriverName(4), "2.5.39.0", FittedItems); }
};

// Taking an option away must also undo the settings that relied on it, while settings that did not
// rely on it stay as they were.
TEST_F(GrivoltMonoDevice, OptionsRemovedCorrectTheSettings) {
  // A finished job that uses every setting the finisher correction resets. The positions match the
  // words: 259 is the staple position of UpperLeft and 771 (0x0303) the punch position of Left,
  // both on a portrait page.
  const std::vector<Item> finishing = {{266, 12}, {444, 1},   {320, 2},  {326, 259},
                                       {341, 1},  {344, 771}, {496, 1}, {4097, 4}};
  // The last list of a row holds the settings before the update, the list after the answer those
  // expected afterwards. Record values are not item values: sPaperSizeGroup 3 is stored as 2 in
  // item 804, and sMailBoxFinisher 2 as 0 in item 807. Removing the finisher clears the booklet
  // tray item too, yet bin 21 stays when no booklet finishing is set. Staple 9 is reset with the
  // 8K/16K paper size, but staple 2 is kept.
  RunDeviceCases({
      {"unchanged record keeps the settings", [](DeviceInfo&) {}, 1, finishing, {}, finishing},
      {"no finisher", [](DeviceInfo& d) { d.sMailBoxFinisher = 2; }, 1,
       {{807, 0}, {794, 0}, {266, 1}, {444, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {496, 0}, {4097, 0}}, {},
       finishing},
      {"no finisher keeps the booklet bin", [](DeviceInfo& d) { d.sMailBoxFinisher = 2; }, 1, {{266, 21}}, {},
       {{266, 21}, {320, 2}}},
      {"no booklet tray: saddle stitching off", [](DeviceInfo& d) { d.sBookletTray = 2; }, 1,
       {{794, 0}, {320, 0}, {326, 0}, {266, 23}}, {}, {{320, 11}, {326, 2056}, {266, 21}}},
      {"no booklet tray: folio folding and the saddle stapler off", [](DeviceInfo& d) { d.sBookletTray = 2; }, 1,
       {{4097, 0}, {496, 0}, {266, 23}, {320, 2}}, {}, {{4097, 4}, {496, 1}, {266, 21}, {320, 2}}},
      {"no large tray", [](DeviceInfo& d) { d.sBigTray = 2; }, 1,
       {{769, 0}, {265, 7}, {407, 1}, {408, 1}, {409, 1}, {389, 7}}, {},
       {{265, 11}, {407, 11}, {408, 11}, {409, 11}, {389, 11}}},
      {"three-hole unit", [](DeviceInfo&) {}, 1, {{445, 2}}, {}, {{445, 0}}},
      {"two-hole unit", [](DeviceInfo& d) { d.sPanchHoleSetting = 1; }, 1, {{1058, 0}, {445, 0}}, {}, {{445, 2}}},
      {"size group 1", [](DeviceInfo&) {}, 1, {{8, 9}, {262, 267}}, {}, {{8, 257}, {262, 259}, {806, 0}}},
      {"size group 1 keeps B4", [](DeviceInfo&) {}, 1, {{8, 12}}, {}, {{8, 12}}},
      {"size group 0 has no B4", [](DeviceInfo& d) { d.sPaperSizeGroup = 1; }, 1, {{804, 0}, {8, 9}}, {},
       {{8, 12}}},
      {"size group 2 keeps 4X6", [](DeviceInfo& d) { d.sPaperSizeGroup = 3; }, 1, {{804, 2}, {8, 278}}, {},
       {{8, 278}}},
      {"the 8K/16K kind without the wide sizes", [](DeviceInfo& d) { d.s8K16KSize = 1; }, 1,
       {{806, 0}, {8, 9}, {437, 0}, {320, 0}}, {}, {{8, 283}, {437, 2}, {320, 9}, {804, 2}}},
      {"the 8K/16K kind keeps other stapling", [](DeviceInfo& d) { d.s8K16KSize = 1; }, 1,
       {{8, 9}, {437, 2}, {320, 2}}, {}, {{8, 283}, {437, 2}, {320, 2}, {804, 2}}},
      {"the 8K/16K output size", [](DeviceInfo&) {}, 1, {{262, 267}, {320, 0}}, {}, {{262, 258}, {320, 2}, {804, 2}}},
      {"sample print without a user name", [](DeviceInfo&) {}, 1, {{334, 0}}, {}, {{334, 2}}},
      {"sample print with a user name", [](DeviceInfo& d) { PutText(&d, 774, "Sato"); }, 1, {{334, 2}}, {},
       {{334, 2}}},
  });
}

TEST_F(GrivoltMonoDevice, DeviceRulesRefuse) {
  // A refused record changes nothing: in the mail row sBigTray is 2 as well, yet item 769 stays 1.
  // Owner kind 8 is stored as 7 and needs either a name or the administrator's pop-up setting; the
  // pop-up does not satisfy the user-side owner.
  RunDeviceCases({
      {"job owner 6 on this system", [](DeviceInfo&) {}, 1, {}, {}, {{1031, 6}}},
      {"job-end mail without an address", [](DeviceInfo& d) { d.sSendMail = 1, d.sBigTray = 2; }, 0,
       {{1050, 0}, {769, 1}}},
      {"job-end mail with an address", [](DeviceInfo& d) { d.sSendMail = 1, PutText(&d, 550, "a@b"); }, 1,
       {{1050, 1}}},
      {"owner by name without a name", [](DeviceInfo& d) { d.sJobOwner = 8; }, 0, {{1031, 0}}},
      {"owner by name with the pop-up", [](DeviceInfo& d) { d.sJobOwner = 8, d.sAccountPopUpAdmin = 2; }, 1,
       {{1031, 7}}},
      {"owner by name with a name", [](DeviceInfo& d) { d.sJobOwner = 8, PutText(&d, 416, "Tanaka"); }, 1,
       {{1031, 7}}},
      {"user-side owner by name without a name",
       [](DeviceInfo& d) { d.sJobOwner = 8, d.sAccountPopUpAdmin = 2, d.sJobOwnerUser = 8; }, 0, {{1082, 0}}},
      {"booklet tray with the finisher", [](DeviceInfo& d) { d.sBookletTray = 1; }, 1, {{807, 3}, {794, 1}}},
  });
}

// A device option tests its device item, then collects its targets, then tests the settings it corrects, each
// action written on its own before the next test.
TEST_F(GrivoltMonoDevice, OptionsCollectTheirTargetsBeforeTheirCorrections) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The items each option may correct, in the order in which they are looked up.
  const std::vector<DWORD> finisher = {266, 444, 320, 326, 341, 344, 496, 4097}, booklet = {266, 320, 326, 496, 4097};
  const struct {
    const char* converter;
    std::vector<Item> items;
    std::vector<DWORD> firstReads;
  } cases[] = {
      {"DEVAC_Finisher",
       {{807, 0}, {266, 12}, {444, 1}, {320, 2}, {326, 0}, {341, 1}, {344, 0}, {496, 0}, {4097, 0}},
       Joined({{807}, finisher, {266}, WriteReads(finisher), {444}, WriteReads(finisher), WriteReads(finisher)})},
      {"DEVAC_BookletTray",
       {{794, 0}, {266, 1}, {320, 11}, {326, 0}, {496, 1}, {4097, 4}},
       Joined({{794}, booklet, {320}, WriteReads(booklet), {496}, WriteReads(booklet), {4097}, WriteReads(booklet)})},
      {"DEVAC_PunchHoleStatusToPunchHole", {{1058, 1}, {445, 0}}, {445, 1058}},
      {"DEVAC_CONFIDENTIALUSERNAME", {{1033, 0}, {334, 1}}, {334, 1033}},
  };
  for (const auto& c : cases) {
    CAttrConverter* converter = ConverterNamed(h->object->deviceConverters, c.converter);
    ASSERT_NE(converter, nullptr) << c.converter;
    std::vector<DWORD> reads = ReadsOf(c.items, [&](CAttrSet* set) { return converter->Convert(0, nullptr, set); });
    // Cuts the reads to the expected length, so only the opening order is compared. Fewer reads
    // than expected still fail, because the shorter list is kept.
    reads.resize(std::min(reads.size(), c.firstReads.size()));
    EXPECT_EQ(reads, c.firstReads) << c.converter;
  }
  Close();
}

// Each action of a device correction is written on its own, after its own test; an action whose test fails
// writes nothing, so a correction with nothing to change writes nothing.
TEST_F(GrivoltMonoDevice, CorrectionsWriteEachActionOnItsOwn) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> trays = {265, 407, 408, 409, 389}, booklet = {266, 320, 326, 496, 4097};
  const std::vector<DWORD> finisher = {266, 444, 320, 326, 341, 344, 496, 4097};
  // In the first row 407 and 389 hold 11, so two writes follow, each looking up all five trays
  // again; the second row has no 11 and ends after its tests. A saddle stapler that is switched
  // off sets the bin to 23 even if it was 1. Folding 2 and hole count 1 are left alone, as the
  // corrections look for 4 and 2.
  RunDeviceConverterReads(
      *h->object,
      {
          {"DEVAC_LargeTray", {{769, 0}, {265, 1}, {407, 11}, {408, 2}, {409, 1}, {389, 11}},
           Joined({{769}, trays, {265, 407}, WriteReads(trays), {408, 409, 389}, WriteReads(trays)}),
           {{265, 1}, {407, 1}, {408, 2}, {409, 1}, {389, 7}}},
          {"DEVAC_LargeTray", {{769, 0}, {265, 1}, {407, 2}, {408, 2}, {409, 1}, {389, 7}}, Joined({{769}, trays, trays}),
           {{265, 1}, {407, 2}, {408, 2}, {409, 1}, {389, 7}}},
          {"DEVAC_BookletTray", {{794, 0}, {266, 1}, {320, 2}, {326, 3}, {496, 0}, {4097, 2}},
           Joined({{794}, booklet, {320, 496, 4097}}), {{266, 1}, {320, 2}, {326, 3}, {496, 0}, {4097, 2}}},
          {"DEVAC_BookletTray", {{794, 0}, {266, 1}, {320, 2}, {326, 3}, {496, 1}, {4097, 0}},
           Joined({{794}, booklet, {320, 496}, WriteReads(booklet), {4097}}),
           {{266, 23}, {320, 2}, {326, 3}, {496, 0}, {4097, 0}}},
          {"DEVAC_Finisher", {{807, 0}, {266, 1}, {444, 0}, {320, 2}, {326, 3}, {341, 1}, {344, 4}, {496, 1}, {4097, 2}},
           Joined({{807}, finisher, {266, 444}, WriteReads(finisher)}),
           {{266, 1}, {444, 0}, {320, 0}, {326, 0}, {341, 0}, {344, 0}, {496, 0}, {4097, 0}}},
          {"DEVAC_PunchHoleStatusToPunchHole", {{1058, 0}, {445, 1}}, {445, 1058, 445}, {{445, 1}}},
          {"DEVAC_PunchHoleStatusToPunchHole", {{1058, 0}, {445, 2}}, Joined({{445, 1058, 445}, WriteReads({445})}),
           {{445, 0}}},
      });
  Close();
}

// The 8K/16K correction asks the kind once, and the staple item once for "10 or 9"; the user-name correction asks
// the print type once for "1 or 2" (its target, read by its look-up and by its write, made only when it changes).
TEST_F(GrivoltMonoDevice, CorrectionsAskEachItemOncePerTest) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {8, 262, 437, 320};
  // With 806 at 0, paper 282 becomes 9 and staple 9 becomes 0 in one write; 262 is then asked
  // again and, at 267, causes no second write. With 806 at 2 the converter stops after that single
  // read.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_8K16K", {{806, 0}, {8, 282}, {262, 267}, {437, 1}, {320, 9}},
       Then(Written(Then(Then({806}, targets), {8, 262, 320}), targets), {262}), {{8, 9}, {437, 0}, {320, 0}}},
      {"DEVAC_8K16K", {{806, 2}, {8, 282}, {262, 267}, {437, 1}, {320, 9}}, {806}, {{8, 282}, {320, 9}}},
  });
  CAttrConverter* names = ConverterNamed(h->object->deviceConverters, "DEVAC_CONFIDENTIALUSERNAME");
  ASSERT_NE(names, nullptr);
  // Print type, its reads, and what it holds after.
  for (const auto& [type, reads, after] : {std::tuple{1, 4, 0}, {2, 4, 0}, {3, 2, 3}})
    ExpectCallReads("print type " + std::to_string(type), [&](CAttrSet* set) { return names->Convert(0, nullptr, set); },
                    {{"print type", {334}}},
                    {.items = {{334, type}}, .answer = 1, .counts = {reads}, .after = {{334, after}}, .texts = {{1033, ""}}});
  Close();
}

}  // namespace
