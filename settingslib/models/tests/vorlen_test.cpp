#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/lorvan_drivers.h"
#include "settingslib/models/lorvan/vorlen.h"
#include "settingslib/models/tests/lorvan_items.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/tests/rule_answers.h"

extern "C" uintptr_t qvPAPI_SetApplication(uintptr_t);

namespace {

using namespace modeltest;

class Vorlen : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::VorlenDriverName(), "6.7.0.10", LorvanItems); }

  // The record as read, then the change.
  int Apply(const std::function<void(DeviceInfo&)>& change) { return ApplyDevice(change); }
};

TEST_F(Vorlen, TheDriverSelectsTheModelAndItsMembersFollowLorvans) {
  LorvanItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmVorlen>(), nullptr);
  EXPECT_EQ(h->object->GetDriverTypeDetail(), 1039);
  EXPECT_EQ(h->object->GetDriverID(), 1539);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);

  const auto converters = Names(h->object->converters);
  ASSERT_EQ(converters.size(), 65u + 88u + 12u);  // base, Lorvan and own converters left
  EXPECT_EQ(std::vector<std::string>(converters.end() - 12, converters.end()),
            (std::vector<std::string>{"AC_PaperType", "AC_PrintType", "AC_ConfidentialDocumentNameType",
                                      "AC_ConfidentialDocumentName", "AC_GraphThinLine", "AC_Graph0PathClose",
                                      "AC_PaperTypeForAPS", "AC_FontName", "AC_UserFontName", "AC_ChgPaperProcess",
                                      "AC_ElectronicSort", "AC_LineWidth"}));
  EXPECT_EQ(std::count(converters.begin(), converters.end(), "AC_PaperType"), 1);
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 31u);
  EXPECT_EQ(rules[16], "CSR_DUPLEXtoOUTPAPER");
  EXPECT_EQ(rules[17], "CSR_MARGINSIDEtoNUP_ORIENTATION");
  EXPECT_EQ(std::vector<std::string>(rules.end() - 4, rules.end()),
            (std::vector<std::string>{"CSR_PAPERTYPEAPStoPAPERSOURCE", "CSR_DUPLEXtoPAPERTYPE", "CSR_PRINTTYPEtoCOLLATE",
                                      "CSR_PRINTTYPEtoUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_RestrictColorMode", "DEVAC_FAXUNIT", "DEVAC_TrayMoculeSelect",
                                      "DEVAC_RAMDISK", "DEVAC_CONFIDENTIALUSERNAME"}));
  EXPECT_EQ(Names(h->object->deviceRules), std::vector<std::string>{"DEVCSR_JobOwnerName"});
}

TEST_F(Vorlen, Converters) {
  RunSettings({
      {"PrintType:Yes", {}, 0},
      {"PrintType:Yes", {{1429, 1}}, 1, {{334, 1}, {336, 0}}},
      {"PrintType:SamplePrint", {{1429, 1}}, 1, {{334, 2}}},
      {"PrintType:SamplePrint", {{1429, kAbsent}}, 0},
      {"PrintType:Fax", {{797, 0}, {1429, 1}}, 0},
      {"PrintType:CreateForm", {}, 1, {{336, 1}}},
      {"ConfidentialDocumentNameType:Auto", {}, 1, {{335, 1}}},
      {"ConfidentialDocumentName:" + std::string(12, 'c'), {}, 1},
      {"ConfidentialDocumentName:" + std::string(13, 'c'), {}, 0},
      {"GraphThinLine:Yes", {}, 0},
      {"Graph0PathClose:Yes", {}, 0},
      {"PaperType:CoatedPaper3Reverce", {}, 1, {{388, 60}}},
      {"PaperType:CoatedPaper", {}, 0},
      {"PaperType:Unsetup", {}, 0},
      {"PaperTypeForAPS:CoatedPaper3", {}, 1, {{4102, 59}}},
      {"PaperTypeForAPS:CoatedPaper3", {{805, 0}}, 0},
      {"PaperTypeForAPS:CoatedPaper", {}, 0},
      {"FontName:Gothic", {}, 1, {{384, 2}}},
      {"UserNameFont:Mincho", {}, 1, {{384, 1}}},
      {"FontName:Arial", {}, 0},
      {"ChangePaperProcessing:Yes", {}, 1, {{499, 1}}},
      {"ElectronicSort:Yes", {}, 1, {{509, 1}}},
      {"LineWidth:Thinner", {}, 1, {{4132, 2}}},
      {"LineWidth:Thick", {}, 0},
      {"PaperSize:A3", {}, 1, {{8, 8}}},  // Lorvan's
  }, kWorkingOnly);
}

// The converters look their targets up, then read their conditions once, those of single words too, before any
// word is compared.
TEST_F(Vorlen, ConvertersLookTheirTargetsUpBeforeTheirConditions) {
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PrintType", 1131, {334, 336, 1429, 797}},
      {"AC_PaperTypeForAPS", 1182, {4102, 805}},
      {"AC_SPL_SetColorMode", 1076, {270, 1106}},
      {"AC_FaxToNumber", 1016, {49157, 797}},
      {"AC_FaxToName", 1017, {49157, 797}},
  });
  Close();
}

// The print-type options look the print type up, test their own item, and only then the print type's value;
// without a print type they read nothing.
TEST_F(Vorlen, PrintTypeOptionsTestTheirItemBeforeThePrintType) {
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* name;
    LONG type;
    LONG ramDisk;
    const char* user;
    std::vector<DWORD> reads;
    LONG typeAfter;
  } cases[] = {
      {"DEVAC_RAMDISK", 2, 0, nullptr, {334, 1429, 334}, 0},
      {"DEVAC_RAMDISK", 1, 1, nullptr, {334, 1429}, 1},
      {"DEVAC_RAMDISK", 3, 0, nullptr, {334, 1429, 334}, 3},
      {"DEVAC_RAMDISK", kAbsent, 0, nullptr, {}, kAbsent},
      {"DEVAC_CONFIDENTIALUSERNAME", 1, kAbsent, "", {334, 1033, 334}, 0},
      {"DEVAC_CONFIDENTIALUSERNAME", 2, kAbsent, "Ann", {334, 1033}, 2},
      {"DEVAC_CONFIDENTIALUSERNAME", kAbsent, kAbsent, "", {}, kAbsent},
  };
  for (const auto& c : cases) {
    CAttrConverter* step = ConverterNamed(h->object->deviceConverters, c.name);
    ASSERT_NE(step, nullptr) << c.name;
    std::vector<DWORD> reads;
    CAttrSet set(true);
    if (c.type != kAbsent) AddNotedInts(set, {{334, c.type}}, reads);
    if (c.ramDisk != kAbsent) AddNotedInts(set, {{1429, c.ramDisk}}, reads);
    if (c.user) set.Add(1033, std::make_unique<NotedText>(1033, c.user, reads));
    EXPECT_EQ(step->Convert(0, nullptr, &set), 1) << c.name;
    // A print type set back to "No" is written after the tests (the write's own lookups follow).
    const bool written = c.typeAfter != c.type;
    ASSERT_GE(reads.size(), c.reads.size()) << c.name << " " << ::testing::PrintToString(reads);
    EXPECT_EQ(written ? std::vector<DWORD>(reads.begin(), reads.begin() + c.reads.size()) : reads, c.reads)
        << c.name << " " << c.type << " " << ::testing::PrintToString(reads);
    EXPECT_EQ(set.Find(334) ? GetAttrInt(&set, 334) : kAbsent, c.typeAfter) << c.name << " " << c.type;
  }
  Close();
}

TEST_F(Vorlen, Rules) {
  qvPAPI_SetApplication(0);
  RunRules({
      {"PaperTypeForAPS:Label", {}, ""},
      {"PaperTypeForAPS:Label,PaperSource:Tray1", {}, "PAPERTYPEAPStoPAPERSOURCE"},
      {"PaperTypeForAPS:Recycle,PaperSource:Tray1", {}, ""},
      {"PaperType:CoatedPaper2,PaperSource:Tray5,Duplex:LongEdge", {{775, 1}}, ""},
      {"PaperType:CoatedPaper3,PaperSource:Tray5,Duplex:LongEdge", {{775, 1}}, "DUPLEXtoPAPERTYPE"},
      {"PaperType:Label,PaperSource:Tray5,Duplex:ShortEdge", {{775, 1}}, "DUPLEXtoPAPERTYPE"},
      {"PrintType:SamplePrint,Collate:No", {{1429, 1}}, "PRINTTYPEtoCOLLATE", {{1033, "Sato"}}},
      {"PrintType:SamplePrint,Collate:Yes", {{1429, 1}}, "", {{1033, "Sato"}}},
      {"PrintType:SamplePrint,Collate:Yes", {{1429, 1}}, "PRINTTYPEtoUSERNAME", {{1033, ""}}},
      {"PrintType:Yes", {{1429, 1}, {1033, kAbsent}}, "PRINTTYPEtoUSERNAME"},
      {"PrintType:Yes", {{1429, 1}}, "PRINTTYPEtoUSERNAME", {{1033, "sato", kDdmClassWriteOnlyText}}},  // a hidden name
      {"PrintType:No", {}, "", {{1033, ""}}},
      {"BindingMargin:LongLeft", {{295, 2}}, "MARGINSIDEtoNUP_ORIENTATION"},  // Lorvan's
  });
  qvPAPI_SetApplication(2);
  RunRules({{"PrintType:Yes", {{1429, 1}}, "", {{1033, ""}}}});
  qvPAPI_SetApplication(0);
}

TEST_F(Vorlen, StatusAndDeviceRecords) {
  LorvanItems();
  Given({{4132, 2}, {509, 1}, {335, 1}, {499, 0}, {811, 8}, {1429, 1}, {295, 2}, {264, 1}});
  SetText(347, "Plan");
  SetText(1033, "sato");
  SetText(1034, "code");
  SetText(1063, "form");
  ASSERT_NE(Open(), nullptr);
  PrintStatus s{};
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(Word(&s, 1270), 3);
  EXPECT_EQ(Word(&s, 1268), 1);
  EXPECT_EQ(Word(&s, 72), 2);
  EXPECT_EQ(Word(&s, 1054), 2);
  EXPECT_EQ(Word(&s, 16), 2);  // Lorvan's
  EXPECT_EQ(TextAt(&s, 780, 52), "Plan");
  EXPECT_EQ(Word(&s, 202), 0);
  Close();
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sMinLengthPassword, 8);
  EXPECT_EQ(d->sRAMDisk, 1);
  EXPECT_EQ(d->sMemorySelect, 3);
  EXPECT_EQ(TextAt(d, 774, 25), "sato");
  EXPECT_EQ(TextAt(d, 1746, 13), "code");
  EXPECT_EQ(TextAt(d, 804, 17), "form");
  qvPAPI_DestroyDevice(d);
}

TEST_F(Vorlen, StoredPasswordFormsReachNoTrace) {
  LorvanItems();
  SetText(1063, "stored-a");
  SetText(1064, "stored-b");
  SetText(1065, "stored-c");
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  for (char* t : {d->text715, d->text739}) std::memset(t, 0, 24);
  std::memset(d->text804, 0, sizeof d->text804);
  std::memcpy(d->text804, "stored-d", 8);  // a new stored form of pair 1
  SinkScope s;
  ASSERT_NE(Open(kLogTrace | kLogVerbose), nullptr);
  EXPECT_EQ(h->object->SetDeviceInfo(d), 1);
  EXPECT_EQ(h->object->GetDeviceInfo(d), 1);
  qvPAPI_DestroyDevice(d);
  std::string trace;
  for (const std::string& t : s.sink.Texts()) trace += t + "\n";
  EXPECT_NE(trace.find("(0x00000427)=\"********\""), std::string::npos);  // 1063
  for (const char* secret : {"stored-a", "stored-b", "stored-c", "stored-d"})
    EXPECT_EQ(trace.find(secret), std::string::npos);
}

TEST_F(Vorlen, DeviceRecordWritten) {
  RunDeviceCases(
      {
      {"ram disk", [](DeviceInfo& d) { d.sRAMDisk = 2; d.sMinLengthPassword = 6; }, 1, {{1429, 0}, {811, 6}}},
      {"no row", [](DeviceInfo& d) { d.sRAMDisk = 5; d.sMinLengthPassword = 13; }, 1, {{1429, 1}, {811, 4}}},
      {"user name of 8", [](DeviceInfo& d) { lstrcpynA(d.text774, "abcdefgh", 25); }, 1, {}, {{1033, "abcdefgh"}}},
      {"user name of 9", [](DeviceInfo& d) { lstrcpynA(d.text774, "abcdefghi", 25); d.sRAMDisk = 2; }, 0,
       {{1429, 1}}},
      {"owner name of 32", [](DeviceInfo& d) { std::memset(d.jobOwnerName, 'o', 32); }, 1, {},
       {{1025, std::string(32, 'o')}}},
      {"first pair new", [](DeviceInfo& d) { lstrcpynA(d.text1746, "1", 13); }, 1, {}, {{36865, "1"}}},
      {"second pair of 3", [](DeviceInfo& d) { lstrcpynA(d.text715, "abc", 24); }, 0, {}},
      {"second pair stored",
       [](DeviceInfo& d) { lstrcpynA(d.text821, "kept", 17); }, 1, {}, {{1065, "kept"}, {36867, "pw"}}},
      {"second pair cleared", [](DeviceInfo& d) { std::memset(d.text821, 0, 17); }, 1, {},
       {{36867, ""}, {1065, ""}, {1052, ""}}},
      },
      [] {
        Given({{1429, 1}, {811, 4}});
        SetText(1065, "was");
        SetText(1052, "was");
        SetText(36867, "pw", kDdmClassWriteOnlyText);
      });
}

// A status item value that its table lacks reads as 0.
TEST_F(Vorlen, StatusValueWithoutARow) {
  LorvanItems();
  Given({{4132, 9}, {509, 1}});
  ASSERT_NE(Open(), nullptr);
  PrintStatus s{};
  ASSERT_EQ(qvPAPI_GetStatus(h, &s), 1);
  EXPECT_EQ(Word(&s, 1270), 0);
  EXPECT_EQ(Word(&s, 1268), 1);
}

// The first and third password pairs at their bounds, and a device update that a device rule refuses.
TEST_F(Vorlen, PasswordPairsAndARefusedDeviceUpdate) {
  RunDeviceCases(
      {
      {"first pair stored form only", [](DeviceInfo& d) { lstrcpynA(d.text804, "form-1", 17); }, 1, {},
       {{1063, "form-1"}, {36865, "pw1"}}},
      {"first pair of 12", [](DeviceInfo& d) { lstrcpynA(d.text1746, "123456789012", 13); }, 1, {},
       {{36865, "123456789012"}}},
      {"first pair of 13", [](DeviceInfo& d) { std::memcpy(d.text1746, "1234567890123", 13); }, 0, {},
       {{36865, "pw1"}}},
      {"third pair new", [](DeviceInfo& d) { lstrcpynA(d.text739, "abcd", 24); }, 1, {}, {{36866, "abcd"}}},
      {"third pair of 3", [](DeviceInfo& d) { lstrcpynA(d.text739, "abc", 24); }, 0, {}, {{36866, "pw3"}}},
      {"third pair cleared", [](DeviceInfo& d) { std::memset(d.text838, 0, 17); }, 1, {},
       {{36866, ""}, {1064, ""}, {1056, ""}}},
      {"owner by name", [](DeviceInfo& d) { d.sJobOwner = 8; }, 1, {}, {{1025, "owner"}}},
      {"owner by name without a name",
       [](DeviceInfo& d) {
         std::memset(d.jobOwnerName, 0, sizeof d.jobOwnerName);
         d.sJobOwner = 8;
       },
       0, {}},
      },
      [] {
        Given({{1068, 0}});
        SetText(1063, "was-1");
        SetText(1064, "was-3");
        SetText(1056, "was-3b");
        SetText(36865, "pw1", kDdmClassWriteOnlyText);
        SetText(36866, "pw3", kDdmClassWriteOnlyText);
      },
      [](DeviceInfo& d) {
        std::memset(d.text1746, 0, sizeof d.text1746);
        std::memset(d.text804, 0, sizeof d.text804);
        lstrcpynA(d.text838, "was-3", 17);
        lstrcpynA(d.jobOwnerName, "owner", 33);
      });
}

// The device record is written field by field, each traced, then the result.
TEST_F(Vorlen, DeviceRecordTrace) {
  LorvanItems();
  DeviceInfo* d = qvPAPI_CreateDevice("Model", 0);
  ASSERT_NE(d, nullptr);
  for (char* t : {d->text715, d->text739}) std::memset(t, 0, 24);
  std::memset(d->text804, 0, sizeof d->text804);
  std::memcpy(d->text804, "stored-d", 8);  // a new stored form of pair 1
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  EXPECT_EQ(h->object->SetDeviceInfo(d), 1);
  qvPAPI_DestroyDevice(d);
  std::vector<std::string> fields;
  bool result = false;
  for (const std::string& t : s.sink.Texts()) {
    if (t.rfind("lpInfo->", 0) == 0) fields.push_back(t.substr(8));
    result = result || t == "Result:True";
  }
  EXPECT_EQ(fields, (std::vector<std::string>{
                        "sMinLengthPassword", "sRAMDisk", "sJobOwner", "sAppLink", "sSubstTray", "sMetafileSpooling",
                        "sHeaderPrintSetting", "sCopyDefaultSource", "sTrayModuleSelect", "sAccountMode",
                        "sAccountPopUpAdmin", "sAccountBeforeSettingAdmin", "sUserIDAsteriskAdmin",
                        "sAccountPopUpUser", "sAccountBeforeSettingUser", "sUserIDAsteriskUser", "sJobOwnerUser",
                        "sRestrictColorMode", "sEnableJBA", "sFaxUnit"}));
  EXPECT_TRUE(result);
}

TEST_F(Vorlen, DeviceOptionsEndSecureAndSamplePrinting) {
  struct Case {
    std::vector<Item> given;
    const char* userName;
    SHORT ramDisk;
    LONG printType;
  } cases[] = {
      {{{334, 2}}, "sato", 2, 0},
      {{{334, 1}}, "sato", 1, 1},
      {{{334, 2}}, "", 1, 0},
      {{{334, 5}}, "", 2, 5},
      {{{334, 2}, {4102, 59}, {265, 3}}, "sato", 1, 2},
  };
  for (const Case& c : cases) {
    LorvanItems();
    Given({{1429, 1}});
    Given(c.given);
    SetText(1033, c.userName);
    static SHORT ram;
    ram = c.ramDisk;
    EXPECT_EQ(Apply([](DeviceInfo& d) {
                d.sRAMDisk = ram;
                lstrcpynA(d.text774, Text(1033).c_str(), 25);
              }),
              1);
    EXPECT_EQ(Int(334), c.printType) << c.userName << " " << c.ramDisk;
  }
  // Without the tray module the third-generation coated papers ask for any paper type.
  LorvanItems();
  Given({{4102, 59}, {265, 3}});
  EXPECT_EQ(Apply([](DeviceInfo& d) { d.sTrayModuleSelect = 2; }), 1);
  EXPECT_EQ(Int(4102), 48);
  EXPECT_EQ(Int(265), 7);
}

}  // namespace
