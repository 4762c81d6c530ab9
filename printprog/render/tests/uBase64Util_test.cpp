#include "printprog/render/uBase64Util.h"

#include <gtest/gtest.h>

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

TEST(Base64Util, TemporaryFileHoldsTheDecodedData) {
  const std::filesystem::path tmp(plat::Utf16ToUtf8(base64.tmpFileName()));
  ASSERT_FALSE(tmp.empty());
  EXPECT_EQ(tmp.filename().string().substr(0, 3), "TMP");
  ASSERT_TRUE(std::filesystem::exists(tmp));
  std::u16string name;
  ASSERT_TRUE(base64.Base64ToTmpFile(u"QUJDREVG", name));
  EXPECT_EQ(name, base64.tmpFileName());
  ASSERT_TRUE(base64.Base64ToTmpFile(u"QUI=", name));  // rewritten from the start
  std::ifstream f(tmp, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "AB");
}

}  // namespace
