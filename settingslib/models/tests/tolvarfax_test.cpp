#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/models/tests/read_order.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/tolvarfax_items.h"

namespace {

using namespace modeltest;

using TolvarFax = TolvarFaxTest;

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
TEST_F(TolvarFax, RegistrationsByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kTolvarModels; ++n)
    cases.push_back({catalogue::TolvarFaxDriverName(n), "2.9.0.4", typeid(CQvDdmTolvarFAX), 202, 1519 + n, 101});
  cases.push_back({catalogue::TolvarFaxDriverName(2), "2.9.0.3"});
  cases.push_back({catalogue::TolvarDriverName(2), "2.9.0.4"});
  RunRegistrationCases(cases, TembrolFaxItems);
}

TEST_F(TolvarFax, MemberListsAfterConstruction) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<std::string> converters = Names(h->object->converters);
  EXPECT_EQ(converters.size(), 134u);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 6, converters.end()),
            (std::vector<std::string>{"AC_PaperSize", "AC_OutPaperSize", "AC_Rotate", "AC_ClipCoordinate",
                                      "AC_CsutomPaperSizeS", "AC_CsutomPaperSizeL"}));
  EXPECT_EQ(Names(h->object->deviceConverters), (std::vector<std::string>{"DEVAC_8K16K", "DEVAC_PaperSizeGroup"}));
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION");
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
  EXPECT_EQ(Working(19), -1);  // ignored
}

TEST_F(TolvarFax, PaperWordsEdgesRotationAndClipCoordinate) {
  RunSettings({
      {"PaperSize:sra3", {{804, kAbsent}}, 1, {{8, 261}}},
      {"PaperSize:12X18", {{804, 3}}, 1, {{8, 260}}},
      {"PaperSize:C4", {{804, 1}}, 0},
      {"PaperSize:C4", {{804, 2}}, 1, {{8, 30}}},
      {"PaperSize:C5", {{804, 0}}, 1, {{8, 28}}},
      {"PaperSize:JENVKAKU2", {{804, 1}}, 0},
      {"PaperSize:JENVCHOU3", {{804, 1}}, 1, {{8, 73}}},
      {"PaperSize:8KAI", {{804, 2}, {806, 0}}, 1, {{8, 257}}},
      {"PaperSize:8KAIW", {{804, 2}, {806, 0}}, 0},
      {"PaperSize:8KAIW", {{804, 2}, {806, 1}}, 1, {{8, 282}}},
      {"PaperSize:8KAIW", {{804, 2}, {806, kAbsent}}, 1, {{8, 282}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:SRA3", {}, 1, {{262, 261}}},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"CustomPaperSizeS:890", {{9, 4830}, {556, 4830}}, 1, {{10, 890}, {555, 890}}},
      {"CustomPaperSizeS:3200", {{9, 4830}, {556, 4830}}, 1, {{10, 3200}, {555, 3200}}},
      {"CustomPaperSizeS:3201", {}, 0},
      {"CustomPaperSizeS:889", {}, 0},
      {"CustomPaperSizeL:4830", {}, 1, {{9, 4830}, {556, 4830}}},
      {"CustomPaperSizeL:4831", {}, 0},
      {"CustomPaperSizeL:979", {}, 0},
      {"Rotate:portlait", {}, 1, {{437, 2}}},
      {"Rotate:Portland", {}, 0},
      {"ClipCoordinate:yes", {}, 1, {{8235, 1}}},
      {"ClipCoordinate:Maybe", {}, 0},
  });
}

// The paper sizes look their target up, then read the group flags (804 against each of 0 to 4, then 806 against
// 0) before any word, a refused one too.
TEST_F(TolvarFax, PaperSizesReadTheGroupFlagsAfterTheTarget) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> group2 = {{8, 9}, {262, 9}, {804, 2}, {806, 1}};
  RunConverterReads(*h->object, {
      {"AC_PaperSize", 1041, "Other", group2, 0, {8, 804, 804, 804, 804, 804, 806}},
      {"AC_PaperSize", 1041, "16KAIW", group2, 1, {8, 804, 804, 804, 804, 804, 806, 8, 8}},
      {"AC_PaperSize", 1041, "Hagaki", group2, 0, {8, 804, 804, 804, 804, 804, 806}},
      {"AC_OutPaperSize", 1002, "Other", group2, 0, {262, 804, 804, 804, 804, 804, 806}},
      {"AC_OutPaperSize", 1002, "SRA3", group2, 1, {262, 804, 804, 804, 804, 804, 806, 262, 262}},
  });
  Close();
}

TEST_F(TolvarFax, PaperSizeGroupCorrection) {
  RunOptionCases({
      {"group 1 lacks C4 and C5", {{804, 1}, {8, 30}, {262, 28}}, 1, {{8, 9}, {262, 267}}},
      {"group 2 takes them", {{804, 2}, {8, 30}, {262, 28}}, 1, {{8, 30}, {262, 28}}},
      {"group 2 lacks code 71", {{804, 2}, {8, 71}}, 1, {{8, 9}}},
      {"group 3 lacks code 71 as output size", {{804, 3}, {262, 71}}, 1, {{262, 267}}},
      {"common sizes stay", {{804, 0}, {8, 261}, {262, 260}}, 1, {{8, 261}, {262, 260}}},
      {"another group resets nothing", {{804, 7}, {8, 30}}, 1, {{8, 30}}},
  });
}

// User papers as the printed size within 89.0 x 98.0 to 320.0 x 483.0 mm.
TEST_F(TolvarFax, UserPapersWithinTheGenerationsEdges) {
  AddUserPaper(4, 4000, 3100);
  AddUserPaper(5, 4000, 3300);
  RunRules({
      {"PaperSize:User4,OutPaper:SameAsPaperSize", {}, ""},
      {"PaperSize:User5,OutPaper:SameAsPaperSize", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:A4,OutPaper:User5", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"PaperSize:User6,OutPaper:SameAsPaperSize", {}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
  });
}

TEST_F(TolvarFax, MarginsByPaperName) {
  AddUserPaper(3, 1500, 1000);
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"sra3", 500, 500, 500, 500, 1},
      {"12X18", 0, 0, 0, 0, 1},
      {"JENVKAKU2", 0, 0, 0, 0, 0},
      {"Hagaki", 500, 0, 499, 0, 1},
      {"Hagaki", 500, 0, 500, 0, 0},
      {"Hagaki", 0, 500, 0, 500, 1},
      {"A4", 501, 0, 0, 0, 0},
      {"User3", 499, 0, 500, 0, 1},
      {"User3", 500, 0, 500, 0, 0},
      {"User9", 0, 0, 0, 0, 0},
  });
}

// User forms within the edges reach the frame's registration; the others are refused before it.
TEST_F(TolvarFax, UserFormsWithinTheGenerationsEdges) {
  RunUserForms({
      {1, 4830, 3200, 1, true},
      {1, 4830, 3201, 1, false},
      {1, 980, 890, 1, true},
      {1, 979, 890, 1, false},
      {21, 2970, 2100, 1, false},
      {1, 2100, 2970, 1, false},
      {2, 1902, 1260, 2, true},
      {2, 1903, 1260, 2, false},
  });
}

TEST_F(TolvarFax, StatusAndDeviceRecords) {
  RunStatusFields({{{{8235, 1}}, 1182, 1}, {{{8235, 0}}, 1182, 2}, {{{8235, 5}}, 1182, 0}});
  // The card type, the G4 kit (360) and the extended memory (386) over a record filled with 0x33; the hard disk
  // and two texts whatever they are.
  const std::vector<TextItem> texts = {{1065, "stored-2"}, {1119, "last"}};
  const std::vector<TextFieldWant> textFields = {{2274, 129, "stored-2"}, {2662, 65, "last"}};
  const auto fields = [](LONG card, LONG g4, LONG memory) {
    return std::vector<FieldWant>{{offsetof(DeviceInfo, sFaxCardType), card}, {360, g4}, {386, memory}, {290, 1}};
  };
  RunObjectDeviceRecords(
      {
          {"card 1, G4 kit", {{826, 1}, {784, 1}, {785, 0}}, fields(4, 1, 2), texts, textFields},
          {"card 0, memory", {{826, 0}, {784, 0}, {785, 1}}, fields(1, 2, 1), texts, textFields},
          {"values without a row", {{826, 2}, {784, 3}, {785, 4}}, fields(0, 0, 0), texts, textFields},
      },
      0x33);
}

char* At(DeviceInfo& d, size_t offset) { return reinterpret_cast<char*>(&d) + offset; }
void PutWord(DeviceInfo& d, size_t offset, SHORT value) { std::memcpy(At(d, offset), &value, 2); }
// The texts of the five password pairs emptied, as a client clearing them sends them.
void ClearPairs(DeviceInfo& d) {
  for (auto [at, size] : {std::pair<size_t, size_t>{1746, 13}, {804, 17}, {2016, 129}, {2274, 129}, {2145, 129},
                          {2403, 129}, {1428, 14}, {1442, 18}, {1520, 14}, {1534, 18}})
    std::memset(At(d, at), 0, size);
}

// The fax reads its texts after its base's record and before its card type and kits.
TEST_F(TolvarFax, DeviceRecordReadsInOrder) {
  RunDeviceReadOrder("CQvDdmTolvarFAX::GetDeviceInfo()", {826, 1117, 1119},
                     std::vector<unsigned>{826, 1117, 1119, 826});
}

TEST_F(TolvarFax, DeviceRecordWritten) {
  RunDeviceCases(
      {
          {"card type 4", [](DeviceInfo& d) { d.sFaxCardType = 4; }, 1, {{826, 1}, {572, 1}, {797, 1}}},
          {"card type 1", [](DeviceInfo& d) { d.sFaxCardType = 1; }, 1, {{826, 0}, {572, 0}, {797, 5}}},
          {"card type without a row", [](DeviceInfo& d) { d.sFaxCardType = 2; }, 1, {{826, 7}, {572, 7}, {797, 5}}},
          {"line constant; no line kit clears the line items",
           [](DeviceInfo& d) { PutWord(d, 358, 2); }, 1, {{1310, 67536}, {1046, 0}, {1048, 0}, {1049, 0}}},
          {"line kit keeps the line items", [](DeviceInfo& d) { PutWord(d, 358, 1); }, 1,
           {{1046, 3}, {1048, 3}, {1049, 3}}},
          {"G4 kit and memory", [](DeviceInfo& d) { PutWord(d, 360, 1), PutWord(d, 386, 2); }, 1,
           {{784, 1}, {785, 0}}},
          {"G4 kit without a row", [](DeviceInfo& d) { PutWord(d, 360, 3); }, 1, {{784, 9}}},
          {"a mail address over its limit",
           [](DeviceInfo& d) {
             std::memset(At(d, 550), 'm', 129);
             d.sFaxCardType = 4;
           },
           0, {{826, 7}}},
          {"a first password over its limit", [](DeviceInfo& d) { std::memset(At(d, 1746), 'p', 13); }, 0},
          {"a wide password at its limit", [](DeviceInfo& d) { std::memset(At(d, 2016), 'w', 128); }, 1, {},
           {{36867, std::string(128, 'w')}}},
          {"a wide password over its limit", [](DeviceInfo& d) { std::memset(At(d, 2016), 'w', 129); }, 0},
          {"password at its limit", [](DeviceInfo& d) { lstrcpynA(At(d, 1746), "123456789012", 13); }, 1, {},
           {{36865, "123456789012"}}},
          {"unchanged: every pair kept", [](DeviceInfo&) {}, 1, {},
           {{36865, "pw"}, {36866, "pw"}, {36867, "pw"}, {36870, "pw"}, {36871, "pw"}, {1063, "was"}, {1034, "was"},
            {1065, "was"}, {1052, "was"}, {1064, "was"}, {1056, "was"}, {1085, "was"}, {1086, "was"}}},
          {"both empty clear", ClearPairs, 1, {}, {{36865, ""}, {1063, ""}, {1034, ""}}},
      },
      [] {
        Given({{826, 7}, {572, 7}, {797, 5}, {1046, 3}, {1048, 3}, {1049, 3}, {784, 9}, {785, 9}, {1310, 0},
               {783, 0}, {827, 0}, {1081, 0}, {1114, 0}, {1115, 0}, {1116, 0}});
        for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "pw", kDdmClassWriteOnlyText);
        for (DWORD id : {1063u, 1034u, 1065u, 1052u, 1064u, 1056u, 1085u, 1086u, 1070u, 1071u, 1083u, 1084u,
                         1117u, 1118u, 1119u})
          SetText(id, "was");
      });
}

}  // namespace
