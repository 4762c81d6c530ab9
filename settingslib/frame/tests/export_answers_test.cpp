#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/registry/registry.h"
#include "platform/testing/fixture.h"
#include "platform/testing/store_snapshot.h"
#include "settingslib/frame/export_support.h"

extern "C" {
LONG qvPAPI_GetDriverType_RTN(const char*, DWORD);
LONG qvPAPI_GetDriverType_ZGB2(const char*, DWORD);
int qvPAPI_GetVersionFromDevmode_RTN(const DEVMODEA*, char*);
int qvPAPI_GetVersionFromDevmode_ZGB2(const DEVMODEA*, char*);
}

namespace {

// Every export of the library's export list has one failure-answer row, and every row names an export.
TEST(ExportAnswers, OneRowPerExport) {
  std::ifstream in(std::string(LMD_SOURCE_DIR) + "/settingslib/trelm32.map");
  std::stringstream text;
  text << in.rdbuf();
  std::set<std::string> exports;
  const std::string s = text.str();
  static const std::regex kName(R"(qvPAPI\w*)");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), kName); it != std::sregex_iterator(); ++it)
    exports.insert(it->str());
  ASSERT_FALSE(exports.empty());
  size_t count = 0;
  const ExportAnswerRow* rows = ExportAnswerRows(&count);
  std::set<std::string> named;
  for (size_t i = 0; i < count; ++i) EXPECT_TRUE(named.insert(rows[i].name).second) << rows[i].name;
  EXPECT_EQ(named, exports);
}

// The exports that share a guarded helper are guarded under their own names, each with its row.
TEST(ExportAnswers, SharedHelpersGuardUnderTheExportsNames) {
  plat::testing::MachineFixture fx;
  char text[64] = {};
  qvPAPI_GetDriverType_RTN("P", 0);
  qvPAPI_GetDriverType_ZGB2("P", 0);
  EXPECT_EQ(qvPAPI_GetVersionFromDevmode_RTN(nullptr, text), 0);
  EXPECT_EQ(qvPAPI_GetVersionFromDevmode_ZGB2(nullptr, text), 0);
  EXPECT_EQ(ExportNamesWithoutRow(), std::vector<std::string>{});
}

TEST(ExportAnswers, TheFailureAnswers) {
  EXPECT_TRUE(IsFailureAnswer(FailureAnswer::kZero, 0));
  EXPECT_FALSE(IsFailureAnswer(FailureAnswer::kZero, -1));
  EXPECT_TRUE(IsFailureAnswer(FailureAnswer::kZero, static_cast<void*>(nullptr)));
  EXPECT_TRUE(IsFailureAnswer(FailureAnswer::kNegative, LONG{-1}));
  EXPECT_FALSE(IsFailureAnswer(FailureAnswer::kNegative, LONG{0}));
  EXPECT_TRUE(IsFailureAnswer(FailureAnswer::kNotPositive, LONG{0}));
  EXPECT_FALSE(IsFailureAnswer(FailureAnswer::kNone, 0));
  EXPECT_EQ(FailureAnswerOf("qvPAPI_GetDriverType"), FailureAnswer::kNegative);
  EXPECT_EQ(FailureAnswerOf("qvPAPI_SetEX"), FailureAnswer::kZero);
}

// An export body that writes and then answers its failure, or throws, leaves the stores as they were; one that
// answers success keeps its writes. The body is named as an export, so Guard finds that export's row.
int qvPAPI_SetJobOwner(int answer) {
  return Guard(0, [&] {
    EXPECT_EQ(plat::RegWriteDword(HKEY_CURRENT_USER, u"Software\\Probe", u"Written", 1), ERROR_SUCCESS);
    if (answer < 0) throw 1;
    return answer;
  });
}

TEST(ExportAnswers, GuardPutsBackTheWritesOfAFailedAnswer) {
  plat::testing::MachineFixture fx;
  fx.SetRegistryDword(HKEY_CURRENT_USER, "Software\\Probe", "Kept", 2);
  const auto before = plat::testing::StoreSnapshot::Take();
  EXPECT_EQ(qvPAPI_SetJobOwner(0), 0);
  EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "");
  EXPECT_EQ(qvPAPI_SetJobOwner(-1), 0);
  EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "");
  EXPECT_EQ(qvPAPI_SetJobOwner(1), 1);
  EXPECT_EQ(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Probe", u"Written"), 1u);
}

}  // namespace
