// The later Teskar III classes: registration by version, the fax line and SIP fax units of the device record,
// the SIP destinations and senders with the purge and refusal by unit, and the longer fax value lists.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/models/teskar3/teskar3pl.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/teskar3_items.h"

namespace {

using namespace modeltest;

constexpr const char* kLater = "2.7.2.1";

class TeskarIIIPL : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::Teskar3FaxDriverName(2), kLater, TeskarIIIPLFaxItems);
    StartItems();
  }
};

TEST_F(TeskarIIIPL, RegistrationByVersion) {
  const std::type_index printer = typeid(CQvDdmTeskarIII), laterPrinter = typeid(CQvDdmTeskarIII_PL);
  const std::type_index fax = typeid(CQvDdmTeskarIIIVariant1), laterFax = typeid(CQvDdmTeskarIII_PLVariant1);
  RunRegistrationCases(
      {
          {catalogue::Teskar3FaxDriverName(2), "2.7.2.0", fax, 165, 1213, kKindFax},
          {catalogue::Teskar3FaxDriverName(2), kLater, laterFax, 165, 1213, kKindFax},
          {catalogue::Teskar3FaxDriverName(0), "3.0.0.0", laterFax, 165, 1215},
          {catalogue::Teskar3DriverName(0), "2.7.0.4", printer, 164, 1211},
          {catalogue::Teskar3DriverName(3), kLater, laterPrinter, 164, 1210, kKindPrinter},
      },
      TeskarIIIPLFaxItems);
}

TEST_F(TeskarIIIPL, MemberLists) {
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(converters[converters.size() - 29], "AC_FaxToNAISEN");
  EXPECT_EQ(converters[converters.size() - 25], "AC_FaxToSipNumber");
  EXPECT_EQ(converters.back(), "AC_FaxOnSendNumber");
  EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_FaxFromSipFaxNum"), 1);
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_PAPERSIZEtoPAPETYPE");
}

// The ignore-ID table is traced under its caption, with no class text, by the later classes as by the earlier
// ones.
TEST_F(TeskarIIIPL, IgnoreTableTracedUnderItsCaption) {
  const std::pair<std::string, const char*> drivers[] = {
      {catalogue::Teskar3DriverName(3), kLater},
      {catalogue::Teskar3FaxDriverName(2), kLater},
      {catalogue::Teskar3DriverName(0), "2.7.0.4"},
  };
  for (const auto& [name, version] : drivers) {
    SCOPED_TRACE(name + " " + version);
    Install(name, version, TeskarIIIPLFaxItems);
    StartItems();
    ASSERT_NE(Open(kLogVerbose), nullptr);
    SinkScope s;
    h->object->CreateIgnoreIDTable();
    const auto lines = s.sink.Texts();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "無視IDテーブル生成:{");
    Close();
  }
}

// The later fax class against the earlier one, by version.
TEST_F(TeskarIIIPL, FaxSettingsByVersion) {
  for (const char* version : {"2.7.0.4", kLater}) {
    const bool later = std::string(version) == kLater;
    SCOPED_TRACE(version);
    Install(catalogue::Teskar3FaxDriverName(2), version, TeskarIIIPLFaxItems);
    RunSettings({
        {"FaxSendSheetType:Address", {}, later ? 1 : 0, {{377, later ? 2 : 0}}},
        {"FaxSendSheetType:User", {}, 1, {{377, 1}}},
        {"FaxNameSuffix:ONCHU", {}, later ? 1 : 0, {{527, later ? 3 : 0}}},
        {"FaxNameSuffix:DONO", {}, 1, {{527, 2}}},
        {"FaxAddInfoSuffix:DONO", {}, later ? 1 : 0, {{528, later ? 3 : 0}}},
        {"FaxFromSipFaxNum:" + std::string(128, 's'), {}, later ? 1 : 0},
        {"FaxFromSipFaxNum:" + std::string(129, 's'), {}, 0},
        {"FaxToSipNumber:sip:user@host[G3]", {}, later ? 1 : 0, {{380, later ? 1 : 0}}},
    }, kWorkingOnly);
  }
}

// Five SIP records whose text would weigh 100 each as a short-dial group, then `dialled` dialled numbers, in
// the book.
void FillBook(int dialled) {
  BYTE* book = CMemoryItems::items[52994].bytes.data();
  for (int k = 0; k < 5; ++k) {
    fax_record::SetShort(book + k * 378, fax_record::kKind, fax_record::kSip);
    fax_record::SetText(book + k * 378, fax_record::kNumber, "12**");
  }
  for (int k = 5; k < 5 + dialled; ++k) fax_record::SetText(book + k * 378, fax_record::kNumber, "0123");
  SetInt(380, 5 + dialled);
}

// The destinations by unit: refused while their unit is off, the other kind purged while its unit is off (and
// not restored when the destination is then refused), SIP records weighing 1.
TEST_F(TeskarIIIPL, DestinationsByUnit) {
  struct Case {
    const char* what;
    std::vector<Item> given;
    std::string settings;
    bool accepted;
    LONG count;  // after the setting
    SHORT lastKind = fax_record::kDialled;
  } cases[] = {
      {"a number with both units", {}, "FaxToNumber:0123[G3]", true, 8, fax_record::kDialled},
      {"a number without the line unit", {{797, 0}}, "FaxToNumber:0123[G3]", false, 7},
      {"an extension without the line unit", {{797, 0}}, "FaxToNAISEN:0123[G3]", false, 7},
      {"a number purges the SIP records", {{827, 0}}, "FaxToNumber:0123[G3]", true, 3, fax_record::kDialled},
      {"a refused number still purges", {{827, 0}}, "FaxToNumber:0123", false, 2},
      {"a SIP address with brackets", {}, "FaxToSipNumber:sip:[a]@host[G3]", true, 8, fax_record::kSip},
      {"a SIP address without the SIP unit", {{827, 0}}, "FaxToSipNumber:sip:a@host[G3]", false, 7},
      {"a SIP address purges the numbers", {{797, 0}}, "FaxToSipNumber:sip:a@host[G3]", true, 6, fax_record::kSip},
      {"a SIP address of 129", {}, "FaxToSipNumber:" + std::string(129, 's') + "[G3]", false, 7},
      {"a short number purges both", {{797, 0}, {827, 0}}, "FaxToShortNumber:12", true, 1, fax_record::kShortDial},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartItems();
    FillBook(2);
    Given(c.given);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);  // loads the book
    EXPECT_EQ(qvPAPI_SetEX(h, c.settings.c_str()), c.accepted ? 1 : 0);
    EXPECT_EQ(Working(380), c.count);
    if (c.accepted) {
      const BYTE* record = FaxBookRecord(c.count - 1);
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(fax_record::GetShort(record, fax_record::kKind), c.lastKind);
    }
    Close();
  }
}

// SIP records weigh 1 each in the later class, by their text in the earlier one: with 100 dialled records
// after them a plain number fits the weight of 600 only in the later class.
TEST_F(TeskarIIIPL, SipRecordsWeighOne) {
  for (const char* version : {"2.7.0.4", kLater}) {
    const bool later = std::string(version) == kLater;
    SCOPED_TRACE(version);
    Install(catalogue::Teskar3FaxDriverName(2), version, TeskarIIIPLFaxItems);
    StartItems();
    FillBook(100);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
    EXPECT_EQ(qvPAPI_SetEX(h, "FaxToNumber:0123[G3]"), later ? 1 : 0);
    EXPECT_EQ(Working(380), later ? 106 : 105);
    Close();
  }
}

void Put(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, &value, 2); }

TEST_F(TeskarIIIPL, DeviceRecordUnits) {
  // The SIP unit (992) and the line unit (906) by items 827 and 797.
  RunDeviceRecords({
      {"SIP unit only", {{827, 1}, {797, 0}}, {{992, 1}, {906, 2}}},
      {"line unit only", {{827, 0}, {797, 1}}, {{992, 2}, {906, 1}}},
      {"values without a row", {{827, 5}, {797, 7}}, {{992, 0}, {906, 0}}},
  });
  // A printer registration leaves both fields as the earlier class sets them.
  std::vector<SHORT> fields;
  for (const char* version : {"2.7.0.4", kLater}) {
    Install(catalogue::Teskar3DriverName(0), version, [] {
      TeskarIIIItems();
      SetInt(797, 1);
      SetInt(827, 1);
    });
    StartItems();
    DeviceInfo* d = qvPAPI_CreateDevice(printer.c_str(), 0);
    ASSERT_NE(d, nullptr);
    fields.push_back(Word(d, 992));
    fields.push_back(Word(d, 906));
    qvPAPI_DestroyDevice(d);
  }
  EXPECT_EQ(fields[0], fields[2]);
  EXPECT_EQ(fields[1], fields[3]);
}

TEST_F(TeskarIIIPL, DeviceRecordApplied) {
  RunDeviceCases({
      {"SIP unit off", [](DeviceInfo& d) { Put(d, 992, 2); }, 1, {{827, 0}}},
      {"SIP unit without a row", [](DeviceInfo& d) { Put(d, 992, 3); }, 1, {{827, 1}}},
      {"line unit off", [](DeviceInfo& d) { Put(d, 906, 2); Put(d, 992, 1); }, 1, {{797, 0}, {827, 1}}},
  });
  // The units go between the fax report and the fixed fax setting.
  StartItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  DeviceInfo d{};
  h->object->SetDeviceInfo(&d);
  const auto lines = s.sink.Texts();
  const auto at = [&](const char* line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  EXPECT_LT(at("lpInfo->sFaxPrintReport"), at("lpInfo->sSipFax"));
  EXPECT_LT(at("lpInfo->sSipFax"), at("lpInfo->sFaxUnit"));
  EXPECT_LT(at("lpInfo->sFaxUnit"), at("0x000107d0"));
  EXPECT_LT(at("0x000107d0"), static_cast<ptrdiff_t>(lines.size()));
}

}  // namespace

namespace {

// The short numbers have no larger ranges: the extended memory (785) is never read.
TEST_F(TeskarIIIPL, ShortNumbersNeverReadTheExtendedMemory) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  ExpectShortNumbersSkipTheExtendedMemory(*h->object, {"12", "12**"}, 1);
}

// The destinations look their count up before they ask their unit: without the count nothing is read.
TEST_F(TeskarIIIPL, DestinationsFindTheirCountBeforeTheirUnit) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  const auto units = [](LONG count, LONG line, LONG sip) {
    return std::vector<Item>{{380, count}, {784, 0}, {797, line}, {827, sip}};
  };
  const auto refused = [](std::vector<Item> items, std::vector<DWORD> order) {
    return CallReadsCase{std::move(items), 0, {}, std::move(order)};
  };
  RunConverterCallReads(*h->object, {}, {
      {"AC_FaxToNumber", 1016, "0123[G3]", refused(units(0, 0, 1), {380, 797})},
      {"AC_FaxToNAISEN", 1014, "0123[G3]", refused(units(kAbsent, 0, 1), {})},
      {"AC_FaxToGAISEN", 1015, "0123[G3]", refused(units(kAbsent, 1, 1), {})},
      {"AC_FaxToSipNumber", 1408, "sip[G3]", refused(units(0, 1, 0), {380, 827})},
      {"AC_FaxToSipNumber", 1408, "sip[G3]", refused(units(kAbsent, 1, 0), {})},
      {"AC_FaxToNumber", 1016, "0123[G3]",
       {units(0, 1, 1), 1, {}, std::nullopt, std::vector<DWORD>{380, 797, 784, 380, 827}, 0, {{380, 1}}}},
      {"AC_FaxToSipNumber", 1408, "sip[G3]",
       {units(0, 1, 1), 1, {}, std::nullopt, std::vector<DWORD>{380, 827, 784, 380, 797}, 0, {{380, 1}}}},
  });
}

}  // namespace
