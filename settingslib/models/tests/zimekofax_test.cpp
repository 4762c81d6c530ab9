#include <cstring>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/tolvar_drivers.h"
#include "settingslib/models/tests/zimekofax_items.h"

namespace {

using namespace modeltest;

using ZimekoFax = ZimekoFaxTest;

// A user paper of the printer's forms, edges in 0.1 mm.
void AddUserPaper(int n, LONG longEdge, LONG shortEdge) {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
  std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
  FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
  ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(p);
}

// Every fax name chooses the class from its least version on; the printers' names and older fax drivers do not.
TEST_F(ZimekoFax, RegistrationsByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kZimekoModels; ++n)
    cases.push_back({catalogue::ZimekoFaxDriverName(n), "2.9.0.7", typeid(CQvDdmZimekoFAX), 206, 1559 + n, 101});
  cases.push_back({catalogue::ZimekoFaxDriverName(4), "2.9.0.6"});
  cases.push_back({catalogue::ZimekoDriverName(4), "2.9.0.7"});
  RunRegistrationCases(cases, TembrolFaxItems);
}

// The members are those of the Tolvar fax class.
TEST_F(ZimekoFax, MembersOfTheTolvarFaxClass) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> converters = Names(h->object->converters);
  const std::vector<std::string> rules = Names(h->object->rules);
  const std::vector<std::string> deviceConverters = Names(h->object->deviceConverters);
  Close();
  Install(catalogue::TolvarFaxDriverName(0), "2.9.0.4", TembrolFaxItems);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(converters, Names(h->object->converters));
  EXPECT_EQ(rules, Names(h->object->rules));
  EXPECT_EQ(deviceConverters, Names(h->object->deviceConverters));
  Close();
  InstallModel(0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Working(19), -1);  // ignored
}

TEST_F(ZimekoFax, PaperWordsAndUserPapers) {
  RunSettings({
      {"PaperSize:sra3", {{804, kAbsent}}, 1, {{8, 261}}},
      {"PaperSize:C4", {{804, 1}}, 0},
      {"OutPaper:SRA3", {}, 1, {{262, 261}}},
      {"CustomPaperSizeS:3200", {{9, 4830}, {556, 4830}}, 1, {{10, 3200}, {555, 3200}}},
      {"CustomPaperSizeS:3201", {}, 0},
  });
  AddUserPaper(4, 4000, 3100);
  AddUserPaper(5, 4000, 3300);
  RunRules({
      {"PaperSize:User4,OutPaper:SameAsPaperSize", {}, ""},
      {"PaperSize:User5,OutPaper:SameAsPaperSize", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
  });
}

TEST_F(ZimekoFax, MarginsByPaperName) {
  AddUserPaper(3, 1500, 1000);
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"sra3", 500, 500, 500, 500, 1},
      {"12X18", 0, 0, 0, 0, 1},
      {"JENVKAKU2", 0, 0, 0, 0, 0},
      {"Hagaki", 500, 0, 499, 0, 1},
      {"Hagaki", 500, 0, 500, 0, 0},
      {"A4", 501, 0, 0, 0, 0},
      {"User3", 499, 0, 500, 0, 1},
      {"User9", 0, 0, 0, 0, 0},
  });
}

// The Tolvar fax record with the metafile spooling; the G4 kit, the extended memory and the texts of the first
// two pairs cleared whatever the driver holds.
TEST_F(ZimekoFax, DeviceRecordRead) {
  struct Case {
    LONG spooling;
    SHORT want;
  };
  for (const Case& c : std::vector<Case>{{1, 1}, {0, 2}, {4, 0}}) {
    SCOPED_TRACE(c.spooling);
    StartItems();
    Given({{1026, c.spooling}, {826, 1}, {784, 1}, {785, 1}});
    SetText(1065, "stored-2");
    SetText(1063, "stored-1");
    SetText(1119, "last");
    ASSERT_NE(Open(), nullptr);
    DeviceInfo d{};
    std::memset(&d, 0x33, sizeof d);
    ASSERT_EQ(h->object->GetDeviceInfo(&d), 1);
    EXPECT_EQ(Word(&d, 342), c.want);
    EXPECT_EQ(d.sFaxCardType, 4);
    EXPECT_EQ(Word(&d, 360), 0);
    EXPECT_EQ(Word(&d, 386), 0);
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&d);
    for (auto [at, size] : {std::pair<size_t, size_t>{715, 24}, {821, 17}, {739, 24}, {838, 17}, {1746, 13},
                            {804, 17}})
      for (size_t k = 0; k < size; ++k) EXPECT_EQ(bytes[at + k], 0) << at + k;
    EXPECT_EQ(TextAt(&d, 2274, 129), "stored-2");
    EXPECT_EQ(TextAt(&d, 2662, 65), "last");
    Close();
  }
}

char* At(DeviceInfo& d, size_t offset) { return reinterpret_cast<char*>(&d) + offset; }
void PutWord(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(At(d, offset), &value, 2); }
// The texts of the five password pairs emptied, as a client clearing them sends them.
void ClearPairs(DeviceInfo& d) {
  for (auto [at, size] : {std::pair<size_t, size_t>{1746, 13}, {804, 17}, {2016, 129}, {2274, 129}, {2145, 129},
                          {2403, 129}, {1428, 14}, {1442, 18}, {1520, 14}, {1534, 18}})
    std::memset(At(d, at), 0, size);
}

TEST_F(ZimekoFax, DeviceRecordWritten) {
  RunDeviceCases(
      {
          {"card type 4", [](DeviceInfo& d) { d.sFaxCardType = 4; }, 1, {{826, 1}, {572, 1}, {797, 1}}},
          {"card type 1", [](DeviceInfo& d) { d.sFaxCardType = 1; }, 1, {{826, 0}, {572, 0}, {797, 5}}},
          {"line constant; no line kit clears the line items", [](DeviceInfo& d) { PutWord(d, 358, 2); }, 1,
           {{1310, 67536}, {783, 0}, {1046, 0}, {1048, 0}, {1049, 0}}},
          {"line kit keeps the line items", [](DeviceInfo& d) { PutWord(d, 358, 1); }, 1,
           {{783, 1}, {1046, 3}, {1048, 3}, {1049, 3}}},
          {"G4 kit and memory are not written", [](DeviceInfo& d) { PutWord(d, 360, 1), PutWord(d, 386, 2); }, 1,
           {{784, 9}, {785, 9}}},
          {"the first pair is not written", [](DeviceInfo& d) { std::memset(At(d, 1746), 'p', 13); }, 1, {},
           {{36865, "pw"}, {1063, "was"}, {1034, "was"}}},
          {"a confidential user name is not written", [](DeviceInfo& d) { std::memset(At(d, 774), 'u', 25); }, 1},
          {"metafile spooling", [](DeviceInfo& d) { PutWord(d, 342, 2); }, 1, {{1026, 0}}},
          {"a mail address over its limit",
           [](DeviceInfo& d) {
             std::memset(At(d, 550), 'm', 129);
             d.sFaxCardType = 4;
           },
           0, {{826, 7}}},
          {"a wide password at its limit", [](DeviceInfo& d) { std::memset(At(d, 2016), 'w', 128); }, 1, {},
           {{36867, std::string(128, 'w')}}},
          {"a wide password over its limit", [](DeviceInfo& d) { std::memset(At(d, 2016), 'w', 129); }, 0},
          {"a short password over its limit", [](DeviceInfo& d) { std::memset(At(d, 1428), 'q', 13); }, 0},
          {"a last text over its limit", [](DeviceInfo& d) { std::memset(At(d, 2597), 'z', 65); }, 0},
          {"unchanged: every pair kept", [](DeviceInfo&) {}, 1, {},
           {{36865, "pw"}, {36866, "pw"}, {36867, "pw"}, {36870, "pw"}, {36871, "pw"}, {1063, "was"}, {1034, "was"},
            {1065, "was"}, {1052, "was"}, {1064, "was"}, {1056, "was"}, {1085, "was"}, {1086, "was"}}},
          {"both empty clear", ClearPairs, 1, {}, {{36867, ""}, {1065, ""}, {1052, ""}, {36870, ""}}},
      },
      [] {
        Given({{826, 7}, {572, 7}, {797, 5}, {1046, 3}, {1048, 3}, {1049, 3}, {784, 9}, {785, 9}, {1310, 0},
               {783, 0}, {827, 0}, {1081, 0}, {1114, 0}, {1115, 0}, {1116, 0}, {1026, 1}});
        for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
        for (DWORD id : {1063u, 1034u, 1065u, 1052u, 1064u, 1056u, 1085u, 1086u, 1070u, 1071u, 1083u, 1084u,
                         1117u, 1118u, 1119u})
          SetText(id, "was");
      });
}

}  // namespace
