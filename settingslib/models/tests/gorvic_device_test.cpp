// The Gorvic printer's device methods: the status and device records, applying the device record, user
// papers and margins by paper name.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settingslib/catalogue/gorvic_drivers.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/models/gorvic/gorvic.h"
#include "settingslib/models/tests/gorvic_items.h"

namespace {

using namespace modeltest;

void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }
void PutText(DeviceInfo& d, size_t offset, const std::string& text) {
  std::memcpy(reinterpret_cast<char*>(&d) + offset, text.data(), text.size() + 1);
}

class GorvicDevice : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GorvicOemDriverName(), "2.5.3.1", GorvicItems); }
};

TEST_F(GorvicDevice, StatusRecord) {
  // Over a record filled first, so a field the model leaves is seen.
  RunStatusFields(
      {
          {{{499, 1}}, 1054, 1}, {{{499, 0}}, 1054, 2}, {{{499, 5}}, 1054, 0}, {{{482, 1}}, 1056, 1},
          {{{502, 0}}, 922, 2},  {{{502, 1}}, 922, 1},  {{{16, 2}}, 32, 0},    {{{12, 3}}, 1062, 0},
      },
      0x5A);
  StartItems();
  PrintStatus s{};
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  const BYTE* r = reinterpret_cast<const BYTE*>(&s);
  for (size_t at = 2848; at < 2876; ++at) EXPECT_EQ(r[at], 0) << at;
  for (size_t at = 226; at <= 264; at += 2) EXPECT_EQ(Word(&s, at), 0) << at;
  for (size_t at : {360u, 488u, 3598u, 3625u}) EXPECT_EQ(r[at], 0) << at;
}

TEST_F(GorvicDevice, DeviceRecord) {
  RunDeviceFields({
      {{{808, 3}}, 948, 1}, {{{808, 3}}, 950, 2},   {{{808, 5}}, 948, 2},   {{{808, 5}}, 950, 1},
      {{{808, 0}}, 948, 2}, {{{808, 0}}, 950, 2},   {{{808, 4}}, 948, 0},   {{{808, 4}}, 950, 0},
      {{{809, 5}}, 308, 1}, {{{809, 0}}, 308, 2},   {{{803, 1}}, 772, 6},   {{{803, 4}}, 772, 5},
      {{{1031, 7}}, 328, 8}, {{{1082, 6}}, 930, 0}, {{{1067, 1}}, 910, 2},  {{}, 288, 1},
      {{{775, 1}}, 270, 1}, {{}, 290, 0},           {{}, 902, 0},           {{}, 880, 0},
  });
  // The job owner name stays as the frame reads it.
  StartItems();
  SetText(1025, "owner");
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(TextAt(d, 416, 36), "owner");
  qvPAPI_DestroyDevice(d);
}

TEST_F(GorvicDevice, DeviceRecordApplied) {
  RunDeviceCases(
      {
          {"first kind with the further tray", [](DeviceInfo& d) { Put(d, 948, 1); Put(d, 308, 1); }, 1,
           {{808, 3}, {809, 5}}},
          {"second kind", [](DeviceInfo& d) { Put(d, 948, 2); Put(d, 950, 1); }, 1, {{808, 5}, {809, 0}}},
          {"no tray option", [](DeviceInfo& d) { Put(d, 948, 2); Put(d, 950, 2); }, 1, {{808, 0}, {809, 0}}},
          {"both module kinds fitted refused", [](DeviceInfo& d) { Put(d, 948, 1); Put(d, 950, 1); }, 0,
           {{808, 3}, {809, 0}}},
          {"second kind with the further tray refused by the device rule",
           [](DeviceInfo& d) {
             Put(d, 948, 2);
             Put(d, 950, 1);
             Put(d, 308, 1);
           },
           0, {{808, 3}, {809, 0}}},
          {"duplex field decides", [](DeviceInfo& d) { d.sDuplexUnit = 1; d.sDuplex = 2; }, 1, {{775, 0}}},
          {"memory 6", [](DeviceInfo& d) { Put(d, 948, 1); d.sMemorySelect = 6; }, 1, {{803, 1}}},
          {"account mode and user's owner", [](DeviceInfo& d) { Put(d, 948, 1); d.sAccountMode = 2; d.sJobOwnerUser = 8; },
           1, {{1067, 1}, {1082, 7}}},
          {"page save and spooling", [](DeviceInfo& d) { Put(d, 948, 1); d.sPageSave = 1; d.sMetafileSpooling = 1; },
           1, {{1032, 1}, {1026, 1}}},
          {"header on the NT family", [](DeviceInfo& d) { Put(d, 948, 1); d.sHeaderPrintSetting = 1; }, 1,
           {{1042, 1}}},
          {"job owner name of 32",
           [](DeviceInfo& d) {
             Put(d, 948, 1);
             PutText(d, 416, std::string(32, 'o'));
             PutText(d, 679, "user");
           },
           1, {}, {{1025, std::string(32, 'o')}, {1054, "user"}}},
          {"job owner name of 33",
           [](DeviceInfo& d) {
             Put(d, 948, 1);
             d.sPageSave = 1;
             PutText(d, 416, std::string(33, 'o'));
           },
           0, {{1032, 0}}, {{1025, ""}}},
          {"user's job owner name unterminated",
           [](DeviceInfo& d) {
             Put(d, 948, 1);
             std::memset(reinterpret_cast<BYTE*>(&d) + 679, 'u', 36);
           },
           0, {}, {{1054, ""}}},
      },
      {}, [](DeviceInfo& d) {
        Put(d, 948, 1);
        Put(d, 950, 2);
        Put(d, 308, 2);
        reinterpret_cast<BYTE*>(&d)[416] = 0;
        reinterpret_cast<BYTE*>(&d)[679] = 0;
      });
}

// The Windows 9x family writes no header setting and refuses the job owner kind 6.
TEST_F(GorvicDevice, DeviceOn9x) {
  Use9xFamily();
  RunDeviceCases({{"header not written", [](DeviceInfo& d) { Put(d, 948, 1); d.sHeaderPrintSetting = 2; }, 1,
                   {{1042, 1}}}},
                 [] { Given({{1042, 1}}); });
  RunOptionCases({{"job owner kind 6", {{1031, 6}}, 0, {}, "OStoJobOwner"},
                  {"job owner kind 7", {{1031, 7}}, 1, {{1031, 7}}}});
}

// A paper within 1397 to 3556 by 900 to 2159 (0.1 mm) or 550 to 1400 by 354 to 850 (0.01 inch), numbered 1 to
// 20, goes on to the frame's registration.
TEST_F(GorvicDevice, UserForms) {
  struct Case {
    int n;
    LONG longEdge, shortEdge;
    int unit;
    bool passes;
  } cases[] = {
      {3, 2970, 2100, 1, true},  {3, 2100, 2970, 1, false}, {21, 2970, 2100, 1, false}, {1, 3556, 2159, 1, true},
      {1, 3557, 2159, 1, false}, {20, 1397, 900, 1, true},  {20, 1397, 899, 1, false},  {5, 1400, 850, 2, true},
      {5, 1401, 850, 2, false},  {5, 550, 353, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " " << c.longEdge << "x" << c.shortEdge << " unit " << c.unit);
    StartItems();
    SinkScope s;
    ASSERT_NE(Open(kLogTrace), nullptr);
    const int result = h->object->SetForm(c.n, c.longEdge, c.shortEdge, "Paper", c.unit);
    const auto lines = s.sink.Texts();
    EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("CDrvQvBase::SetForm()") != std::string::npos; }),
              c.passes);
    if (!c.passes) {
      EXPECT_EQ(result, 0);
    }
    EXPECT_EQ(h->object->SetForm_HJVer6(2970, 2100, "Paper", 1, 0), 0);
    Close();
  }
  CQvDdmGorvic object(0, "Model", "D", kKindPrinter, 130, 1085, catalogue::kGorvicMinVersion, 46);
  EXPECT_EQ(object.SetForm(3, 2970, 2100, "Paper", 1), 0);
  PrintStatus s{};
  EXPECT_EQ(object.GetStatus(&s), 0);
}

TEST_F(GorvicDevice, MarginsByPaperName) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"A4", {500, 0, 500, 0}, 1},   {"a4", {0, 0, 0, 0}, 1},      {"A4", {-1, 0, 0, 0}, 0},
      {"A4", {0, 501, 0, 0}, 0},     {"You3", {490, 0, 490, 0}, 0}, {"You3", {490, 0, 489, 0}, 1},
      {"11X15", {0, 500, 0, 500}, 1}, {"Monarch", {490, 0, 490, 0}, 0}, {"User21", {0, 0, 0, 0}, 0},
      {"User1", {0, 0, 0, 0}, 0},    {"Letter", {0, 0, 0, 0}, 0},
  });
}

}  // namespace
