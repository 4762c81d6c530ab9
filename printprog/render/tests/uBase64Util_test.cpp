#include "printprog/render/uBase64Util.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/text/text.h"

namespace {

TMemoryStream bytes(const std::string& s) {
  TMemoryStream v(s.begin(), s.end());
  v.push_back(0);  // the decoder's trailing byte
  return v;
}

TEST(Base64Util, DecodesLeniently) {
  const struct {
    const char16_t* payload;
    std::string expected;
  } cases[] = {
      {u"QUJD", "ABC"},
      {u"QUI=", "AB"},
      {u"QQ==", "A"},
      {u"Q===", ""},                // three "=" leave nothing of the group
      {u"", ""},
      {u"QUJD\r\nREVG", "ABCDEF"},  // line breaks are skipped
      {u" Q U J D ", "ABC"},
      {u"Pz8+", "?" "?>"},
      {u"Pz8-", ""},                // URL-safe characters are skipped; the short rest is dropped
      {u"QQ==QUJD", "AA"},          // an "=" in the middle shortens every later group
      {u"QUJDRA", "ABC"},           // bits short of a group are dropped
  };
  for (const auto& c : cases) {
    TMemoryStream out{1, 2, 3};
    ASSERT_TRUE(base64.Base64ToMemStream(c.payload, out));
    EXPECT_EQ(out, bytes(c.expected)) << plat::Utf16ToUtf8(c.payload);
    TMemoryStream image;
    ASSERT_TRUE(base64.Base64ToIStream(c.payload, image));
    EXPECT_EQ(image, out);
  }
}

TEST(Base64Util, RefusesPayloadsOverTheLimit) {
  TMemoryStream out{1};
  EXPECT_TRUE(base64.Base64ToMemStream(u"QUJDREVG", out, 6));
  EXPECT_FALSE(base64.Base64ToMemStream(u"QUJDREVGSElK", out, 6));
  EXPECT_TRUE(out.empty());
}

TEST(Base64Util, TemporaryFileIsMadeByItsFirstWriteAndDeletedAtTheEnd) {
  // In a folder of its own: the file is made in the system temporary folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("b64-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const char* old = std::getenv("TMPDIR");
  const std::string saved = old ? old : "";
  ::setenv("TMPDIR", dir.c_str(), 1);
  auto files = [&] {
    return std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator());
  };
  {
    CBase64Util util;
    // Nothing is left in the folder by a run that never writes the file (also when it is killed).
    EXPECT_EQ(files(), 0);
    EXPECT_TRUE(util.tmpFileName().empty());
    std::u16string name;
    ASSERT_TRUE(util.Base64ToTmpFile(u"QUJDREVG", name));
    const std::filesystem::path tmp(plat::Utf16ToUtf8(name));
    EXPECT_EQ(tmp.parent_path(), dir);
    EXPECT_EQ(tmp.filename().string().substr(0, 3), "TMP");
    EXPECT_EQ(name, util.tmpFileName());
    std::u16string again;
    ASSERT_TRUE(util.Base64ToTmpFile(u"QUI=", again));  // the same file, rewritten from the start
    EXPECT_EQ(again, name);
    EXPECT_EQ(files(), 1);
    std::ifstream f(tmp, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "AB");
  }
  EXPECT_EQ(files(), 0);
  if (old) ::setenv("TMPDIR", saved.c_str(), 1);
  else ::unsetenv("TMPDIR");
  std::filesystem::remove_all(dir);
}

// A file that cannot take the whole payload (the file-size limit, met only when the stream's buffer is
// written out at its close) is no success.
TEST(Base64Util, ATemporaryFileThatCannotBeWrittenWholeIsNoSuccess) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("b64w-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("TMPDIR", dir.c_str(), 1);
    ::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit = {16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    CBase64Util util;
    std::u16string name;
    // 48 bytes: far less than the stream's buffer, three times the limit.
    const bool answered = util.Base64ToTmpFile(u"QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlqa2xtbm9wcXJzdHV2", name);
    ::_exit(answered ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a file cut at 16 bytes was answered as written";
  std::filesystem::remove_all(dir);
}

}  // namespace
