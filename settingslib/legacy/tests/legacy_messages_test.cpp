#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/text/text.h"
#include "settingslib/frame/messages.h"

namespace {

// Message ids written by a reporting call of the engine's sources (a call whose name says it reports, warns,
// refuses or fails, with the id among its first arguments), with a file that writes each.
std::map<UINT, std::string> WrittenIds() {
  const std::regex call(R"(\b\w*(Report|Warn|Refuse|Fail)\w*\s*\(([^;]{0,200}))");
  const std::regex id(R"((^|[^\w.])(4\d{3})(?![\w.]))");
  const std::regex comment(R"(//[^\n]*)");
  std::map<UINT, std::string> ids;
  const std::filesystem::path root = std::filesystem::path(LMD_SOURCE_DIR) / "settingslib" / "legacy";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::filesystem::path& p = entry.path();
    if (p.extension() != ".cpp" || p.string().find("/tests/") != std::string::npos) continue;
    std::stringstream text;
    text << std::ifstream(p).rdbuf();
    const std::string source = std::regex_replace(text.str(), comment, "");
    for (std::sregex_iterator c(source.begin(), source.end(), call), end; c != end; ++c) {
      const std::string args = (*c)[2];
      for (std::sregex_iterator i(args.begin(), args.end(), id); i != end; ++i)
        ids.emplace(static_cast<UINT>(std::stoi((*i)[2])), p.filename().string());
    }
  }
  return ids;
}

}  // namespace

// Every message the engine writes shows a text, but for the ids that the descriptions leave without one: the
// entry trace of the paper-size check, the device-context update failure and the fax number warnings.
TEST(LegacyMessages, EveryWrittenIdHasAText) {
  const std::set<UINT> withoutText = {4047, 4327, 4779, 4780, 4781, 4782, 4784};
  const std::map<UINT, std::string> ids = WrittenIds();
  ASSERT_GT(ids.size(), 100u);  // the scan finds the engine's calls
  for (const auto& [id, file] : ids) {
    if (withoutText.count(id)) continue;
    EXPECT_FALSE(LoadMessageTextW(id).empty()) << id << " written by " << file;
  }
  // The texts of the checks and refusals named by the families.
  const std::map<UINT, std::string> texts = {
      {4034, "Check for FormFile value"},
      {4035, "Check Device Option for PaperSource"},
      {4040, "Check Device Option for Res"},
      {4055, "Check Device Option for Punch"},
      {4620, "ﾄﾚｲﾓｼﾞｭｰﾙ2段とﾄﾚｲﾓｼﾞｭｰﾙ3段を同時にありに設定することはできません。"},
      {4747, "指定された用紙ｻｲｽﾞが存在しません。"},
      {4748, "指定された余白の取得に失敗しました。"},
  };
  for (const auto& [id, text] : texts) EXPECT_EQ(plat::Utf16ToUtf8(LoadMessageTextW(id)), text) << id;
}
