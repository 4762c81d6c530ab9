// The Palven fax classes: destinations and short numbers into the 50 records of the fax address book.
#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/catalogue/palven_drivers.h"
#include "settingslib/models/palven/palven.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/palven_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// One setting on a book whose next record is `count` and holds `before` as its number and sub-addresses:
// whether it is taken, and what the record then holds.
struct PalvenDestinationCase {
  std::string settings;
  bool accepted;
  std::string number = {}, subAddress = {}, subPassword = {};
  SHORT mode = 0, kind = 0, line = 0;
  LONG count = 0;
  std::vector<Item> given = {};
};

class PalvenFax : public FaxDestinationTest {
 protected:
  void SetUp() override { Install(catalogue::PalvenFaxDriverName(), "2.5.4.11", PalvenItems); }

  // A refused setting leaves the record and the count; a taken one writes the record's fields, leaves no
  // byte of the longer texts the record held before, and raises the count by one.
  void RunDestinations(const std::vector<PalvenDestinationCase>& cases) {
    for (const PalvenDestinationCase& c : cases) {
      const auto give = [&] {
        BYTE* book = CMemoryItems::items[52994].bytes.data();
        for (LONG at : {std::min<LONG>(c.count, 49), 0}) {
          BYTE* r = book + at * fax_record::kSize;
          fax_record::SetText(r, fax_record::kNumber, std::string(100, '9'));
          fax_record::SetText(r, fax_record::kSubAddress, std::string(20, '8'));
          fax_record::SetText(r, fax_record::kSubAddressPassword, std::string(20, '7'));
          fax_record::SetShort(r, fax_record::kKind, 5);
          fax_record::SetShort(r, fax_record::kLine, 5);
          fax_record::SetShort(r, fax_record::kMode, 5);
        }
        SetInt(380, c.count);
        Given(c.given);
      };
      const auto check = [&](const BYTE* r) {
        EXPECT_EQ(ReadFaxRecord(r), (FaxDestination{c.number, c.subAddress, c.subPassword, c.mode, 0, 0, "", 0, 0, ""}));
        EXPECT_EQ(fax_record::GetShort(r, fax_record::kKind), c.kind);
        EXPECT_EQ(fax_record::GetShort(r, fax_record::kLine), c.line);
        for (auto [field, text] : {std::pair{fax_record::kNumber, c.number}, {fax_record::kSubAddress, c.subAddress},
                                   {fax_record::kSubAddressPassword, c.subPassword}})
          EXPECT_TRUE(std::all_of(r + field.offset + text.size(), r + field.offset + field.size,
                                  [](BYTE b) { return b == 0; }))
              << "bytes after " << text;
      };
      RunDestination(c.settings, c.accepted, c.count, 50, give, [] {}, check);
    }
  }
};

const std::vector<Item> kG4Kit = {{784, 1}};

TEST_F(PalvenFax, Destinations) {
  RunDestinations({
      {"FaxToNumber:0123456789[G3]", true, "0123456789"},
      {"FaxToNAISEN:12<5/6>[KOKUSAI,x]", true, "12", "5", "6", 1, 0, 1},
      {"FaxToGAISEN:0123[G4]", true, "0123", "", "", 2, 0, 2, 0, kG4Kit},
      {"FaxToGAISEN:0123[G4]", false},
      {"FaxToNumber:0123[G4,more]", true, "0123", "", "", 2, 0, 0, 0, kG4Kit},
      {"FaxToNumber:12<5/>[G3]", true, "12", "5"},
      {"FaxToNumber:12</6>[G3]", true, "12", "", "6"},
      {"FaxToNumber:12<5>[G3]", true, "12<5>"},
      {"FaxToNumber:12<#*/0>[G3]", true, "12", "#*", "0"},
      {"FaxToNumber:[G3]", true, ""},
      {"FaxToNumber:" + std::string(100, '1') + "[G3]", true, std::string(100, '1')},
      {"FaxToNumber:" + std::string(101, '1') + "[G3]", false},
      {"FaxToNumber:12<" + std::string(20, '5') + "/6>[G3]", true, "12", std::string(20, '5'), "6"},
      {"FaxToNumber:12<" + std::string(21, '5') + "/6>[G3]", false},
      {"FaxToNumber:12<5a/6>[G3]", false},
      {"FaxToNumber:12<5/6b>[G3]", false},
      {"FaxToNumber:0123[g3]", false},
      {"FaxToNumber:0123[G3", false},
      {"FaxToNumber:0123G3]", false},
      {"FaxToNumber:0123[G2]", false},
      {"FaxToNumber:01\x01" "23[G3]", false},
      {"FaxToNumber:0123[G3]", true, "0123", "", "", 0, 0, 0, 49},
      {"FaxToNumber:0123[G3]", false, "", "", "", 0, 0, 0, 50},
  });
}

TEST_F(PalvenFax, ShortNumbers) {
  RunDestinations({
      {"FaxToShortNumber:005", true, "005", "", "", 0, 1},
      {"FaxToShortNumber:001", true, "001", "", "", 0, 1},
      {"FaxToShortNumber:200", true, "200", "", "", 0, 1, 0, 49},
      {"FaxToShortNumber:000", false},
      {"FaxToShortNumber:201", false},
      {"FaxToShortNumber:12", false},
      {"FaxToShortNumber:5", false},
      {"FaxToShortNumber:0005", false},
      {"FaxToShortNumber:12a", false},
      {"FaxToShortNumber:001", false, "", "", "", 0, 0, 0, 50},
  });
}

// The sub-address password never reaches the trace in clear.
TEST_F(PalvenFax, TracesMaskTheSubAddressPassword) {
  PalvenItems();
  SinkScope s;
  ASSERT_NE(Open(kLogTrace), nullptr);
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToNumber:0123<45/6789>[G3]"), 1);
  const auto lines = s.sink.Texts();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("0123") != std::string::npos; }));
  for (const std::string& l : lines) EXPECT_EQ(l.find("6789"), std::string::npos) << l;
}

// The second printer's offset catch and the colour-balance keyword stay refused on the fax classes.
TEST_F(PalvenFax, WhatTheFaxClassesRefuse) {
  RunSettings({
      {"AdjustColorBalance:1", {}, 0},
      {"OffsetCatch:Job", {{331, 0}}, 0},
  });
}

}  // namespace

namespace {

// The short numbers have no larger ranges: the extended memory (785) is never read.
TEST_F(PalvenFax, ShortNumbersNeverReadTheExtendedMemory) {
  ASSERT_NE(Open(), nullptr);
  ExpectShortNumbersSkipTheExtendedMemory(*h->object, {"005", "200"});
}

}  // namespace
