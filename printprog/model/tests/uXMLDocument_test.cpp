/*
 * Checks that TXMLDocument reads bytes or a file in several encodings into a pugixml tree whose
 * text is UTF-8, and that a refused input leaves an inactive, empty document with a message. Many
 * tests load a document and then compare the title of its root element. Tests that need files work
 * in a temporary folder of their own and remove it at the end. The last test covers
 * declaredEncoding, which takes the encoding name from the XML declaration.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "modelTestUtil.h"
#include "printprog/model/uXMLDocument.h"

namespace {

namespace fs = std::filesystem;
using namespace lmp;
using namespace lmp::testutil;

std::string rootTitle(const TXMLDocument& doc) { return doc.document.document_element().attribute("title").value(); }

TEST(TXMLDocumentTest, EncodingsAreConvertedToUtf8) {
  const std::string title = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本 in UTF-8
  // The same two characters, written in different encodings, must give the same UTF-8 title. The
  // UTF-16 row passes its length, 36 bytes, because the bytes contain zeros and a plain C string
  // would end at the first of them.
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"utf-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><lmd title=\"" + title + "\"/>"},
      {"no declaration", "<lmd title=\"" + title + "\"/>"},
      {"bom", "\xEF\xBB\xBF<lmd title=\"" + title + "\"/>"},
      {"shift_jis", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><lmd title=\"\x93\xFA\x96\x7B\"/>"},
      {"windows-31j", "<?xml version='1.0' encoding = 'windows-31j' ?><lmd title=\"\x93\xFA\x96\x7B\"/>"},
      {"euc-jp", "<?xml version=\"1.0\" encoding=\"EUC-JP\"?><lmd title=\"\xC6\xFC\xCB\xDC\"/>"},
      {"utf-16le", std::string("\xFF\xFE<\0l\0m\0d\0 \0t\0i\0t\0l\0e\0=\0\"\0\xE5\x65\x2C\x67\"\0/\0>\0", 36)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TXMLDocument doc;
    ASSERT_TRUE(doc.LoadFromBytes(c.bytes)) << u8(doc.parseError());
    EXPECT_EQ(rootTitle(doc), title);
    EXPECT_TRUE(doc.Active());
  }
}

TEST(TXMLDocumentTest, SingleByteCodePages) {
  TXMLDocument doc;
  ASSERT_TRUE(doc.LoadFromBytes("<?xml version=\"1.0\" encoding=\"windows-1252\"?><lmd title=\"\x80\"/>"));
  EXPECT_EQ(rootTitle(doc), "\xE2\x82\xAC");
  // A second load on the same object replaces the first document.
  ASSERT_TRUE(doc.LoadFromBytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><lmd title=\"\xE9\"/>"));
  EXPECT_EQ(rootTitle(doc), "\xC3\xA9");
}

// A code-page number past 32 bits names no code page: it does not wrap to a small one that exists.
TEST(TXMLDocumentTest, CodePageNumbersPastThirtyTwoBits) {
  // The first number is 2^32 + 1252 and the third 2^64 + 1252, so cut to 32 bits both would be
  // 1252; the second would likewise turn into ISO-8859-1.
  for (const char* encoding : {"windows-4294968548", "iso-8859-4294967297", "windows-18446744073709552868"}) {
    TXMLDocument doc;
    const std::string bytes = std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?><lmd title=\"\x80\xE9\"/>";
    // A refusal passes too; what must not come out is the text those small code pages would give.
    if (doc.LoadFromBytes(bytes)) {
      EXPECT_NE(rootTitle(doc), "\xE2\x82\xAC\xC3\xA9") << encoding;
      EXPECT_NE(rootTitle(doc), "\xC2\x80\xC3\xA9") << encoding;
    }
  }
}

TEST(TXMLDocumentTest, DomKeepsCommentsAndDropsWhitespaceText) {
  TXMLDocument doc;
  // Text made of white space alone goes, but the spaces inside page stay, and attributes keep
  // their written order.
  load(doc, "<lmd b=\"2\" a=\"1\">\n  <!-- note -->\n  <page> x </page>\n</lmd>");
  pugi::xml_node root = doc.document.document_element();
  EXPECT_STREQ(root.first_attribute().name(), "b");
  pugi::xml_node first = root.first_child();
  EXPECT_EQ(first.type(), pugi::node_comment);
  EXPECT_EQ(first.next_sibling().type(), pugi::node_element);
  EXPECT_FALSE(first.next_sibling().next_sibling());
  EXPECT_STREQ(root.child("page").text().get(), " x ");
}

TEST(TXMLDocumentTest, MalformedDocumentsAreRefused) {
  // In the two rows with bad bytes a lead byte is followed by the closing quote, which cannot be
  // its second half. The error column holds a part of the message, not the whole.
  const struct {
    const char* label;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"empty", "", "No document element"},
      {"unclosed", "<lmd><page></lmd>", "mismatch"},
      {"two roots", "<lmd/><lmd/>", "Only one top level element"},
      {"text outside", "<lmd/>tail", "Text is not allowed"},
      {"duplicate attribute", "<lmd><page id=\"a\" id=\"b\"/></lmd>", "Duplicate attribute \"id\""},
      {"bad attribute", "<lmd a=1/>", "attribute"},
      {"unknown encoding", "<?xml version=\"1.0\" encoding=\"KOI8-X\"?><lmd/>", "not supported: KOI8-X"},
      {"bad shift_jis", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><lmd title=\"\x81\"/>", "Invalid character"},
      {"bad euc-jp", "<?xml version=\"1.0\" encoding=\"EUC-JP\"?><lmd title=\"\xC6\"/>", "Invalid character"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TXMLDocument doc;
    EXPECT_FALSE(doc.LoadFromBytes(c.bytes));
    EXPECT_FALSE(doc.Active());
    EXPECT_NE(u8(doc.parseError()).find(c.error), std::string::npos) << u8(doc.parseError());
    EXPECT_FALSE(doc.document.first_child());
  }
}

TEST(TXMLDocumentTest, DocumentTypeDeclarationsLoadNothing) {
  const std::string dir = (fs::temp_directory_path() / "lmdxmlXXXXXX").string();
  std::string t = dir;
  // mkdtemp writes the final name over the X's, so it needs a string it may change.
  const fs::path folder = ::mkdtemp(t.data());
  const fs::path secret = folder / "secret.txt";
  std::ofstream(secret) << "SECRET";
  const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE lmd [<!ENTITY x SYSTEM \"file://" + secret.string() +
                          "\"><!ENTITY y \"inner\">]><lmd title=\"&x;&y;&amp;\"/>";
  TXMLDocument doc;
  ASSERT_TRUE(doc.LoadFromBytes(xml)) << u8(doc.parseError());
  // Neither the external entity nor the inner one is expanded: both references stay as written,
  // and just the predefined one becomes an ampersand.
  EXPECT_EQ(rootTitle(doc), "&x;&y;&");
  EXPECT_EQ(doc.document.first_child().type(), pugi::node_element);
  fs::remove_all(folder);
}

TEST(TXMLDocumentTest, LoadFromFile) {
  std::string t = (fs::temp_directory_path() / "lmdxmlXXXXXX").string();
  const fs::path folder = ::mkdtemp(t.data());
  const fs::path file = folder / "doc.lmd";
  // The second byte of this character, 0x65, is also the ASCII letter e, so the two bytes must be
  // decoded as a pair.
  std::ofstream(file, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><lmd title=\"\x83\x65\"/>";
  TXMLDocument doc;
  ASSERT_TRUE(doc.LoadFromFile(file)) << u8(doc.parseError());
  EXPECT_EQ(rootTitle(doc), "\xE3\x83\x86");
  EXPECT_FALSE(doc.LoadFromFile(folder / "missing.lmd"));
  EXPECT_NE(u8(doc.parseError()).find("cannot open"), std::string::npos);
  fs::remove_all(folder);
}

TEST(TXMLDocumentTest, AFileThatCannotBeReadIsALoadFailure) {
  std::string t = (fs::temp_directory_path() / "lmdxmlXXXXXX").string();
  const fs::path folder = ::mkdtemp(t.data());
  TXMLDocument doc;
  // A document is loaded first so that the failure can be seen to clear it.
  ASSERT_TRUE(doc.LoadFromBytes("<lmd title=\"kept\"/>"));
  // A folder opens but every read of it fails.
  EXPECT_FALSE(doc.LoadFromFile(folder));
  EXPECT_EQ(u8(doc.parseError()), "The system cannot read the file: " + folder.string());
  EXPECT_FALSE(doc.Active());
  EXPECT_FALSE(doc.document.first_child());
  fs::remove_all(folder);
}

// The name counts just within the declaration, with or without a byte order mark ahead of it and
// in either kind of quotes. An attribute of a later element, or a quote left open, gives an empty
// string.
TEST(DeclaredEncodingTest, Table) {
  EXPECT_EQ(declaredEncoding("<?xml version=\"1.0\" encoding=\"EUC-JP\"?>"), "EUC-JP");
  EXPECT_EQ(declaredEncoding("\xEF\xBB\xBF<?xml encoding='x'?>"), "x");
  EXPECT_EQ(declaredEncoding("<?xml version=\"1.0\"?><a encoding=\"y\"/>"), "");
  EXPECT_EQ(declaredEncoding("<a/>"), "");
  EXPECT_EQ(declaredEncoding("<?xml encoding=\"unterminated"), "");
}

}  // namespace
