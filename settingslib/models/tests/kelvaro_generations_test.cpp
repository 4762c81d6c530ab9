// What the three later generations CQvDdmKelvaroEnhPL, CQvDdmKelvaro90 and CQvDdmKelvaro9000 share and where
// they differ: the status record they inherit, their device records read and applied (the feeder option, the
// ROM version, texts and passwords within their limits), the job owner, user forms and margins.
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/kelvaro_drivers.h"
#include "settingslib/models/kelvaro/kelvaro.h"
#include "settingslib/models/tests/kelvaro_items.h"

namespace {

using namespace modeltest;

// One printer of the run, the parameter that every TEST_P below receives through GetParam. The
// label ends up in the test name, product picks the driver name, and version goes to Install
// unchanged.
struct Generation {
  const char* label;
  int product;  // 5: the fifth product
  const char* version;
  // With this false, item 1029 is expected neither to reach the record nor to be written from it,
  // so both device tests take their expected value from this flag.
  bool romVersion;  // the printer has a ROM-version setting
};

class KelvaroGenerations : public ModelTest, public ::testing::WithParamInterface<Generation> {
 protected:
  void SetUp() override {
    const Generation& g = GetParam();
    // Product 5 has a driver-name function of its own; products 1 and 2 are looked up by number.
    Install(g.product == 5 ? catalogue::Kelvaro9000DriverName() : catalogue::KelvaroDriverName(g.product), g.version,
            KelvaroLaterItems);
  }
};

TEST_P(KelvaroGenerations, StatusAsTheSaddleUnitGeneration) {
  RunStatusFields({
      {{{4112, 1}, {496, 1}}, 338, 3}, {{{4112, 2}}, 338, 1}, {{{500, 1}}, 228, 1},
      {{{4097, 6}}, 352, 7},           {{{265, 11}}, 24, 8},  {{{265, 268}}, 24, 18},
      {{{407, 7}}, 258, 0},
  });
}

// The feeder code is mapped, not copied: item 810 at 2 is expected as 3, at 1 as 4, and at 5 as 0.
// Item 1029 stays at 2 for each printer, and the one without a ROM version must still answer 0.
TEST_P(KelvaroGenerations, DeviceRecordRead) {
  RunDeviceFields({
      {{{810, 0}, {769, 1}}, 294, 2},
      {{{810, 1}}, 294, 4},
      {{{810, 2}}, 294, 3},
      {{{810, 5}}, 294, 0},
      {{{1029, 2}}, 332, SHORT(GetParam().romVersion ? 2 : 0)},
      {{{793, 1}}, 404, 1},
      {{{1062, 12}}, 932, 12},
  });
}

// Every case starts from items 810 and 1029 at 1, so an expected 1 there means the item was left
// alone, as for feeder code 1. Text limits are tested on both sides: 32 characters of job owner
// pass and 33 fail, 12 of a password pass and 13 fail. The 33-character case also changes the
// folded-paper tray and expects item 793 still at 0, so a refused record must not be applied in
// part. Filling a whole array leaves no terminating zero, which must be refused too.
TEST_P(KelvaroGenerations, DeviceRecordWritten) {
  const bool rom = GetParam().romVersion;
  RunDeviceCases(
      {
          {"feeder of Tray6 alone", [](DeviceInfo& d) { d.sBigTray = 3; }, 1, {{810, 2}, {769, 0}}},
          {"feeder code outside the table", [](DeviceInfo& d) { d.sBigTray = 1; }, 1, {{810, 1}}},
          {"ROM version", [](DeviceInfo& d) { d.sRomVersion = 2; }, 1, {{1029, rom ? 2 : 1}}},
          {"largest booklet number not written", [](DeviceInfo& d) { d.sMaxBookletNumber = 10; }, 1, {{1062, 50}}},
          {"folded-paper tray", [](DeviceInfo& d) { d.sFoldedPaperTray = 1; }, 1, {{793, 1}}},
          {"job owner name at 32", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 32); }, 1, {},
           {{1025, std::string(32, 'o')}}},
          {"job owner name at 33", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 33); d.sFoldedPaperTray = 1; },
           0, {{793, 0}}},
          {"account text at 32", [](DeviceInfo& d) { std::memset(d.text1368, 'a', 32); }, 1, {},
           {{1070, std::string(32, 'a')}}},
          {"account text without its end", [](DeviceInfo& d) { std::memset(d.text1368, 'a', sizeof d.text1368); },
           0},
          {"password at 12", [](DeviceInfo& d) { std::memset(&d.reserved1428, 'p', 12); }, 1, {},
           {{36870, std::string(12, 'p')}}},
          {"password at 13", [](DeviceInfo& d) { std::memset(&d.reserved1428, 'p', 13); }, 0},
          {"kept password without its end", [](DeviceInfo& d) { std::memset(d.text821, 'k', sizeof d.text821); }, 0},
          {"fixed job owner without a name", [](DeviceInfo& d) { d.sJobOwner = 8; }, 0, {{1031, 0}}},
          {"fixed job owner with the pop-up", [](DeviceInfo& d) { d.sJobOwner = 8, d.sAccountPopUpAdmin = 2; }, 1,
           {{1031, 7}, {1068, 1}}},
      },
      [] { Given({{810, 1}, {1029, 1}}); },
      [](DeviceInfo& d) {
        // No password texts unless a case gives its own.
        for (size_t at : {1746u, 715u, 739u, 1428u, 1520u, 804u, 821u, 838u, 1442u, 1534u})
          std::memset(reinterpret_cast<BYTE*>(&d) + at, 0, 13);
      });
}

// The job owner through the default job-owner table: the name only with mode 7; a driver mode outside the
// table answers 0.
TEST_P(KelvaroGenerations, JobOwnerReadBack) {
  // Mode 0 reads back as 1 and mode 7 as 7. The last row takes its name from text 1054 instead of
  // 1025, because items 1067 and 1082 select the user side.
  RunJobOwners(
      {
          {{{1031, 7}}, {}, 1, 7, "Tanaka"},
          {{{1031, 0}}, {}, 1, 1, ""},
          {{{1031, 3}}, {}, 0, -1, ""},
          {{{1067, 1}, {1082, 7}}, {}, 1, 7, "Suzuki"},  // the user side with the account mode
      },
      {.texts = {{1025, "Tanaka"}, {1054, "Suzuki"}}});
}

// Neither new passwords nor the kept forms reach the trace in clear.
TEST_P(KelvaroGenerations, PasswordsReachNoTrace) {
  KelvaroLaterItems();
  SetText(1064, "kept-three");
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  // lstrcpynA counts the terminating zero in its limit. The 24 bytes end where the next password
  // begins, at offset 739, and the 14 below end at offset 1442.
  lstrcpynA(d->text715, "fresh-pw", 24);
  lstrcpynA(reinterpret_cast<char*>(d->reserved1428), "other-pw", 14);
  // The sink must exist before Open, so that the trace of opening is searched as well.
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(h->object->SetDeviceInfo(d), 1);
  EXPECT_EQ(h->object->GetDeviceInfo(d), 1);
  // The kept password really came back in the record, so its absence from the trace below is not
  // due to its never having been read.
  EXPECT_EQ(TextAt(d, 838, 17), "kept-three");
  qvPAPI_DestroyDevice(d);
  for (const std::string& t : s.sink.Texts())
    for (const char* secret : {"kept-three", "fresh-pw", "other-pw"})
      EXPECT_EQ(t.find(secret), std::string::npos) << t;
}

TEST_P(KelvaroGenerations, UserFormsAndMarginsAsTheFamily) {
  // The outer limits are tested from both sides: 4880 by 3300 and 1480 by 1000 pass, while one
  // unit more on the long edge or one less on the short edge fails.
  RunUserForms(
      {{5, 4880, 3300, 1, true}, {5, 1480, 1000, 1, true}, {5, 4881, 3300, 1, false}, {5, 1480, 999, 1, false}});
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // A margin of 500 passes on A4 and 501 does not. The limit depends on the paper, since Hagaki
  // refuses the same 500.
  RunMarginCases({{"A4", {500, 0, 500, 0}, 1}, {"A4", {0, 0, 0, 501}, 0}, {"Hagaki", {500, 0, 500, 0}, 0}});
}

// The label becomes the end of the test name, so it must be unique and made of letters and digits
// only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Printer, KelvaroGenerations,
                         ::testing::Values(Generation{"EnhPL", 1, "2.5.46.1", true},
                                           Generation{"Kelvaro90", 2, "2.5.48.2", true},
                                           Generation{"Kelvaro9000", 5, "2.5.50.1", false}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
