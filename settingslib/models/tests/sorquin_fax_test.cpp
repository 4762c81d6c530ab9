// CQvDdmSorquinFAX: its member lists, resolutions, the paper-type rule switched off, the fax destinations and
// the printer options its device record leaves out.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/sorquin_model.h"

namespace {

using namespace modeltest;
using namespace fax_record;

class SorquinFaxTest : public FaxDestinationsOn<SorquinModel> {
 protected:
  void SetUp() override { Install(catalogue::SorquinFaxDriverName(2), "2.6.0.1", SorquinFaxItems); }
};

TEST_F(SorquinFaxTest, MembersResolutionAndPaperTypes) {
  SorquinFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmSorquinFAX>(), nullptr);
  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 171u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 5, converters.end()),
            (std::vector<std::string>{"AC_AdjustColorBalance", "AC_Res", "AC_FaxToNAISEN", "AC_FaxToGAISEN",
                                      "AC_FaxToNumber"}));
  EXPECT_EQ(converters[78], "AC_FaxToShortNumber");
  EXPECT_EQ(h->object->rules.size(), 136u);
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_PAPERSIZEtoPAPETYPE");
  Close();
  RunSettings({
      {"Res:auto", {{20, 300}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:300", {}, 1, {{20, 300}, {443, 1}}},
      {"Res:1200", {}, 0},
      {"AdjustColorBalance:Yes", {}, 0},
  }, kWorkingOnly);
  RunRules({
      {"Copies:1", {{8, 43}, {265, 4}, {388, 0}}, ""},
      {"Copies:1", {{8, 13}, {265, 4}, {388, 54}}, ""},
  });
}

FaxDestination Dialled(const char* number, SHORT mode = 0) { return {number, "", "", mode, 0, 0, "", 0, 0, ""}; }

TEST_F(SorquinFaxTest, FaxDestinations) {
  RunDestinationCases(std::vector<NamedDestinationCase>{
      {"a sub-address only", {}, "FaxToNumber:123-45<031234/>[G3]", true,
       FaxDestination{"123-45", "031234", "", 0, 0, 0, "", 0, 0, ""}, kDialled, 0},
      {"a plain number on an extension line", {}, "FaxToNAISEN:123-45[G3]", true, Dialled("123-45"), kDialled, 1},
      {"an empty option", {}, "FaxToGAISEN:123-45[G3,]", true, Dialled("123-45"), kDialled, 2},
      {"a box without its code", {}, "FaxToNumber:123-45<031234/99>[KOKUSAI,SHINTEN/12]", true,
       FaxDestination{"123-45", "031234", "99", 1, 1, 12, "", 0, 0, ""}, kDialled, 0},
      {"box 999 with its code", {}, "FaxToNumber:1<2/>[G3,SHINTEN/999/1234]", true,
       FaxDestination{"1", "2", "", 0, 1, 999, "1234", 0, 0, ""}, kDialled, 0},
      {"box 1000", {}, "FaxToNumber:1[G3,SHINTEN/1000]", false},
      {"box 65537", {}, "FaxToNumber:1[G3,SHINTEN/65537]", false},
      {"a code of three", {}, "FaxToNumber:1[G3,SHINTEN/5/123]", false},
      {"a code with a letter", {}, "FaxToNumber:1[G3,SHINTEN/5/12a4]", false},
      {"a relay", {}, "FaxToNumber:1[G3,CHUUKEI/5/01,2*,#3/TRUE]", true,
       FaxDestination{"1", "", "", 0, 2, 0, "", 5, 1, "01,2*,#3"}, kDialled, 0},
      {"a relay list of 0,1", {}, "FaxToNumber:1[G3,CHUUKEI/5/0,1/TRUE]", false},
      {"a relay list of 123", {}, "FaxToNumber:1[G3,CHUUKEI/5/123/TRUE]", false},
      {"a relay list of #0", {}, "FaxToNumber:1[G3,CHUUKEI/5/#0/TRUE]", false},
      {"a relay without its flag", {}, "FaxToNumber:1[G3,CHUUKEI/5/1]", false},
      {"G4 with the kit", {{784, 1}}, "FaxToNumber:1[G4]", true, Dialled("1", 2), kDialled, 0},
      {"G4 without the kit", {{784, 0}}, "FaxToNumber:1[G4]", false},
      {"g3 in lower case", {}, "FaxToNumber:1[g3]", false},
      {"a number of 100", {}, "FaxToNumber:" + std::string(100, '1') + "[G3]", true},
      {"a number of 101", {}, "FaxToNumber:" + std::string(101, '1') + "[G3]", false},
      {"an empty number", {}, "FaxToNumber:[G3]", false},
      {"the 50th", {{380, 49}}, "FaxToNumber:1[G3]", true},
      {"the 51st", {{380, 50}}, "FaxToNumber:1[G3]", false},
      {"a count below 0", {{380, -1}}, "FaxToNumber:1[G3]", false},
  });
}

// A short text written into a slot that held a longer one leaves nothing of the longer one behind.
TEST_F(SorquinFaxTest, ShortTextOverALongOne) {
  SorquinFaxItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  BYTE* slot = const_cast<BYTE*>(FaxBookRecord(0));
  ASSERT_NE(slot, nullptr);
  SetText(slot, kNumber, "987654321");
  SetText(slot, kSubAddress, "12345678");
  ASSERT_EQ(Working(380), 0);
  EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:12<3/>[G3]"), 1);
  EXPECT_EQ(GetText(slot, kNumber), "12");
  EXPECT_EQ(GetText(slot, kSubAddress), "3");
  for (size_t i = 2; i < kNumber.size; ++i) EXPECT_EQ(slot[kNumber.offset + i], 0) << i;
}

// A fax driver's device record leaves out the printer options.
TEST_F(SorquinFaxTest, DeviceRecordOfAFaxDriver) {
  RunDeviceFields({
      {{{810, 2}}, offsetof(DeviceInfo, sBigTray), 0},
      {{{803, 3}}, offsetof(DeviceInfo, sMemorySelect), 0},
      {{{1107, 1}}, offsetof(DeviceInfo, sEnableJBA), 0},
      {{{812, 2}}, offsetof(DeviceInfo, sCustomizeUserPrompt), 3},
  });
  // The fax drivers belong to neither product line: the memory option is traced and never written, so the
  // 0 the record reports does not clear the stored option.
  RunDeviceCases({
      {"fax kits written", [](DeviceInfo& d) { d.sFaxG4Kit = 1, d.sFaxExtMemory = 2, d.sFaxLineExtentionKit = 2; }, 1,
       {{784, 1}, {785, 0}, {1310, 0x101F4}, {1046, 0}, {803, 3}}},
      {"the memory option as read", [](DeviceInfo&) {}, 1, {{803, 3}}},
      {"a memory option of either line", [](DeviceInfo& d) { d.sMemorySelect = 4; }, 1, {{803, 3}}},
  }, [] { Given({{1046, 5}, {803, 3}}); });
}

// The short-number range goes to item 1310 as a long item without a map, for either fax memory.
TEST_F(SorquinFaxTest, ShortNumberRangeIsALongItem) {
  for (auto [memory, written] : {std::pair{1, "=66535"}, {2, "=66036"}}) {
    StartItems();
    SinkScope s;
    ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
    DeviceInfo d{};
    ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
    d.sFaxExtMemory = static_cast<SHORT>(memory);
    h->object->SetDeviceInfo(&d);
    int writes = 0;
    for (const std::string& line : s.sink.Texts())
      if (line.find(std::string("(0x0000051e)") + written) != std::string::npos) {
        ++writes;
        EXPECT_EQ(line.rfind("CDrvQvBase::SetData( long )", 0), 0u) << line;
      }
    EXPECT_EQ(writes, 1) << memory;
    Close();
  }
}

}  // namespace
