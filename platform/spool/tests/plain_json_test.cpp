/*
 * Checks the fast JSON reader in two steps. Hand-written texts go through ParsePlainJson, and
 * those it takes are parsed again by nlohmann::json and compared by value, by dump and by type.
 * Then a machine with two printers is set up, and the records of its printer store are dumped to
 * text and must all be taken and read back equal. Once a text is declined, the reader's output is
 * not looked at.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/spool/devmode.h"
#include "platform/spool/plain_json.h"
#include "platform/spool/printers.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"

namespace {

using nlohmann::json;

// Text the plain reader takes reads as nlohmann::json::parse reads it; any other text is left to the latter.
TEST(PlainJsonTest, ReadsAsTheFullParserOrDeclines) {
  struct Case {
    std::string text;
    bool plain;
  };
  const std::vector<Case> cases = {
      {R"({"a":1,"b":[true,false,null],"c":"x\"\\\/\b\f\n\r\t","d":{}})", true},
      {" [ -0 ,0, 123456789012345678,-123456789012345678 ]\r\n", true},
      {R"({"name":"\\\\server\\share","devmode":{"private":"0A0b"},"list":[[],[{}]]})", true},
      {"\"\x7f\"", true},
      {"\"\\u0041\"", false},
      {"\"\xc3\xa9\"", false},
      {"1.5", false},
      {"-2E3", false},
      {"1234567890123456789", false},
      {"18446744073709551616", false},
      {R"({"a":1,"a":2})", false},
      {std::string(70, '[') + std::string(70, ']'), false},
      {"", false},
      {"-", false},
      {"01", false},
      {"[1,]", false},
      {"{\"a\" 1}", false},
      {"{\"a\":1} x", false},
      {"tru", false},
      {"nul", false},
      {"\"abc", false},
      {"\"a\x01\"", false},
      {"\"a\\x\"", false},
      {"/*c*/1", false},
      {"[1]]", false},
      {"12a", false},
  };
  for (const Case& c : cases) {
    json fast;
    const bool took = plat::spool::ParsePlainJson(c.text, fast);
    EXPECT_EQ(took, c.plain) << c.text;
    if (!took) continue;
    const json full = json::parse(c.text, nullptr, false);
    ASSERT_FALSE(full.is_discarded()) << c.text;
    EXPECT_EQ(fast, full) << c.text;
    EXPECT_EQ(fast.dump(), full.dump()) << c.text;
    EXPECT_EQ(fast.type(), full.type()) << c.text;
    // The type of an array says nothing of its elements. For the text that begins with -0 this
    // compares which kind of number the first element became, which equality of the values would
    // not show.
    if (fast.is_array() && !fast.empty()) {
      EXPECT_EQ(fast[0].type(), full[0].type()) << c.text;
    }
  }
}

// The store's own records, as it writes them, take the plain reader.
TEST(PlainJsonTest, TheStoresRecordsTakeThePlainReader) {
  plat::testing::MachineFixture fx;
  fx.AddPrinter(plat::testing::PrinterSetup("Office")
                    .Driver("Office PCL", "2.1.0.3")
                    .Paper(DMPAPER_A4, "A4", 2100, 2970)
                    .Bin(DMBIN_UPPER, "Tray 1")
                    .Resolution(600, 600)
                    .UserSize(900, 1270, 2970, 4318)
                    .Private({1, 2, 3, 4}, 0x0102)
                    .DataString("PRNID", "1A05"),
                true);
  fx.AddPrinter(plat::testing::PrinterSetup("\\\\server\\share").Driver("Net Driver"));
  const json root = plat::spool::ReadPrinterStore();
  ASSERT_EQ(root.at("printers").size(), 2u);
  for (const auto& [name, value] : root.items()) {
    // An array of the store is taken apart so that its records are read one by one; another value
    // counts as a single record.
    const std::vector<json> records = value.is_array() ? value.get<std::vector<json>>() : std::vector<json>{value};
    for (const json& record : records) {
      json fast;
      ASSERT_TRUE(plat::spool::ParsePlainJson(record.dump(), fast)) << record.dump();
      EXPECT_EQ(fast, record);
    }
  }
}

}  // namespace
