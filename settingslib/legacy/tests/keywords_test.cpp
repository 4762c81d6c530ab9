#include <gtest/gtest.h>

#include "platform/testing/fixture.h"

#include "settingslib/frame/messages.h"
#include "settingslib/legacy/keyword_table.h"

namespace {

TEST(KeywordTable, RowsAndKinds) {
  int rows = 0, settable = 0, resettable = 0;
  for (const KeywordEntry* e = kKeywordTable; e->id; ++e) {
    ++rows;
    settable += (e->mask & kKeywordSettable) != 0;
    resettable += (e->mask & kKeywordResettable) != 0;
    EXPECT_FALSE(LoadMessageTextA(static_cast<UINT>(e->id)).empty()) << e->id;
  }
  EXPECT_EQ(rows, 396);
  EXPECT_EQ(settable, 395);
  EXPECT_EQ(resettable, 17);
  EXPECT_EQ(GetKeywordValueKind(1041), kKindWord);
  EXPECT_EQ(GetKeywordValueKind(1005), kKindYesNo);
  EXPECT_EQ(GetKeywordValueKind(1134), kKindNoValue);
  EXPECT_EQ(GetKeywordValueKind(1199), kKindNotLegacy);
  EXPECT_EQ(GetKeywordValueKind(999), kKindNotLegacy);
}

TEST(KeywordTable, LookupIgnoresCaseAndHonoursTheMask) {
  EXPECT_EQ(LookupKeywordId("papersize", kKeywordSettable), 1041);
  EXPECT_EQ(LookupKeywordId("PAPERSOURCE", kKeywordSettable), 1000);
  EXPECT_EQ(LookupKeywordId("FaxToNum", kKeywordSettable), 0);
  EXPECT_EQ(LookupKeywordId("FaxToNum", kKeywordResettable), 1043);
  EXPECT_EQ(LookupKeywordId("Duplex", kKeywordResettable), 0);
  EXPECT_EQ(LookupKeywordId("Bogus", kKeywordSettable | kKeywordResettable), 0);
}

TEST(KeywordParsers, SetAndResetKeywords) {
  LONG id = -1;
  const char* rest = ParseSetKeyword(" paperSIZE : A4", &id, 0);
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(id, 1041);
  EXPECT_STREQ(rest, " A4");
  SetLibraryLastError(0);
  EXPECT_EQ(ParseSetKeyword("A4", &id, 0), nullptr);
  EXPECT_EQ(GetLibraryLastError(), 87u);
  rest = ParseResetKeyword(" FaxTitle ,FormName", &id, 0);
  EXPECT_EQ(id, 1023);
  EXPECT_STREQ(rest, "FormName");
  rest = ParseResetKeyword("FormName", &id, 0);
  EXPECT_EQ(id, 1012);
  EXPECT_STREQ(rest, "");
}

TEST(KeywordParsers, Values) {
  struct Case {
    LONG keyword;
    const char* text;
    LONG value;
    BOOL valid;
    const char* rest;
  } cases[] = {
      {1000, "Tray1,Duplex:LongEdge", 2002, TRUE, "Duplex:LongEdge"},
      {1000, " tray1 ", 2002, TRUE, ""},
      {1000, "Tray9", 0, FALSE, ""},
      {1004, "LongEdge", 2251, TRUE, ""},
      {1059, "-3", -3, TRUE, ""},
      {1059, "3a", 0, FALSE, ""},
      {1059, "-", 0, TRUE, ""},
      {1059, "2147483647", 2147483647, TRUE, ""},
      {1059, "-2147483648", static_cast<LONG>(-2147483647 - 1), TRUE, ""},
      {1059, "2147483648", 0, FALSE, ""},
      {1059, "99999999999999999999", 0, FALSE, ""},
      {1059, "", 0, FALSE, ""},
      {1481, "x", 0, FALSE, ""},  // words without text match nothing
  };
  for (const auto& c : cases) {
    LONG value = -1;
    BOOL valid = -1;
    const char* rest = ParseKeywordValue(c.keyword, c.text, &value, &valid);
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(valid, c.valid) << c.text;
    EXPECT_STREQ(rest, c.rest) << c.text;
  }
}

// Shift-JIS values are walked by character: "予" (97 5C) and "表" (95 5C) end in the byte of a backslash.
TEST(KeywordParsers, QuotedValuesOfDoubleByteText) {
  plat::testing::MachineFixture machine;  // code page 932
  const struct {
    const char* text;
    const char* value;
    const char* rest;
  } cases[] = {
      {"\x97\x5C\x92\xE8\x95\x5C,Copies:2", "\x97\x5C\x92\xE8\x95\x5C", "Copies:2"},       // 予定表
      {"\x97\x5C,Copies:2", "\x97\x5C", "Copies:2"},                                              // 予
      {"\"\x8E\x91\x97\xBF\x95\x5C\",FaxTitle:x", "\x8E\x91\x97\xBF\x95\x5C", "FaxTitle:x"},  // "資料表"
      {"\x95\x5C\\,\x97\x5C,x", "\x95\x5C,\x97\x5C", "x"},  // a real backslash-comma after one
      {"\x83\x65\x83\x58\x83\x67", "\x83\x65\x83\x58\x83\x67", ""},                       // テスト
      {"a\x95", "a\x95", ""},                                  // a lead byte at the end stands alone
  };
  for (const auto& c : cases) {
    std::string value;
    BOOL valid = FALSE;
    const char* rest = ParseQuotedValue(0, c.text, value, &valid);
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_TRUE(valid) << c.text;
    EXPECT_STREQ(rest, c.rest) << c.text;
  }
}

TEST(KeywordParsers, TextRules) {
  using Parser = const char* (*)(LONG, const char*, std::string&, BOOL*);
  struct Case {
    Parser parse;
    const char* text;
    const char* value;
    BOOL valid;
    const char* rest;
  } cases[] = {
      {ParseTextValue, " a b ,c", "a b", TRUE, "c"},
      {ParseTextValue, ",c", "", FALSE, "c"},
      {ParseQuotedValue, "a\\,b", "a,b", TRUE, ""},
      {ParseQuotedValue, "\"a,b\"", "\"a", TRUE, "b\""},
      {ParseQuotedValue, "\"ab\",x", "ab", TRUE, "x"},
      {ParseQuotedValue, "\"", "\"", TRUE, ""},
      {ParseQuotedValue, "", "", FALSE, ""},
      {ParseFaxNumberValue, "555,Copies:2", "555,Copies:2", TRUE, ""},
      {ParseFaxNumberValue, "\"03,1234\",FaxTitle:X", "03,1234", TRUE, "FaxTitle:X"},
      {ParseFaxNumberValue, " \"03\" , FaxTitle:X", "03", TRUE, " FaxTitle:X"},
      {ParseFaxNumberValue, ",FaxTitle:X", "", FALSE, "FaxTitle:X"},
  };
  for (const auto& c : cases) {
    std::string value = "junk";
    BOOL valid = -1;
    const char* rest = c.parse(0, c.text, value, &valid);
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(valid, c.valid) << c.text;
    EXPECT_STREQ(rest, c.rest) << c.text;
  }
}

TEST(KeywordParsers, FamilyCheck) {
  EXPECT_EQ(IsKeywordAllowedForFamily(1, 1401), 0);
  EXPECT_EQ(IsKeywordAllowedForFamily(3, 1401), 0);
  EXPECT_EQ(IsKeywordAllowedForFamily(2, 1401), 1);
  EXPECT_EQ(IsKeywordAllowedForFamily(1, 1041), 1);
}

}  // namespace
