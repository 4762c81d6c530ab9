#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/win/path.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/tests/scoped_temp_dir.h"
#include "settingslib/legacy/layoutmaps/fax_text.h"

namespace {

// Parses one whole destination as the send-entry parsers do; 0 or the failing message's error.
struct Parsed {
  int ok = 0;
  std::string number, result, list, w95Password;
  BYTE mode = 0xFF, printAtRelay = 0;
  uint16_t ntFlags = 0, box = 0, password = 0, relay = 0;
};

Parsed ParseDestination(const char* text, int generation, int g4 = 1, DWORD logFlags = 0) {
  Parsed p;
  int16_t at = ParseFaxNumber(&p.number, text, &p.result, 0, "9", "0", 100, 5, generation, logFlags);
  if (at < 0) return p;
  int n = ParseFaxComMode(text + at, &p.mode, g4, generation, logFlags);
  if (n < 0) return p;
  at = static_cast<int16_t>(at + n);
  if (text[at] == ',') {
    int16_t conf = 0, relay = 0;
    n = ParseFaxShintenChuukei(text + at, &p.ntFlags, &conf, &relay, generation, logFlags);
    if (n < 0) return p;
    at = static_cast<int16_t>(at + n);
    bool confidential = generation == kLegacyNT ? (p.ntFlags & 1) : conf;
    n = confidential ? ParseFaxShintenMode(text + at, &p.box, &p.password, &p.w95Password, 9, generation, logFlags)
                     : ParseFaxChuukeiMode(text + at, &p.relay, &p.list, &p.printAtRelay, 9, generation, logFlags);
    if (n < 0) return p;
  }
  p.ok = 1;
  return p;
}

}  // namespace

TEST(FaxDestination, Parses) {
  Parsed p = ParseDestination("0311[G3]", kLegacyNT);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.number, "0311");
  EXPECT_EQ(p.result, "00311");
  EXPECT_EQ(p.mode, 0);
  EXPECT_EQ(ParseDestination("0311[G3]", kLegacyW95).result, "0311");
  EXPECT_EQ(ParseDestination("123<abc>[G3]", kLegacyNT).number, "123<abc>");
  EXPECT_EQ(ParseDestination("123<a/b>[G3]", kLegacyNT).number, "123");
  EXPECT_EQ(ParseDestination("1[KOKUSAI]", kLegacyNT).mode, 2);
  EXPECT_EQ(ParseDestination("1[kokusai]", kLegacyW95).mode, 1);
  EXPECT_EQ(ParseDestination("1[G4]", kLegacyW95).mode, 2);

  p = ParseDestination("1[G3,SHINTEN/12/0042]", kLegacyNT);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.box, 12);
  EXPECT_EQ(p.password, 42);
  EXPECT_EQ(p.ntFlags, 1);
  p = ParseDestination("1[G3,SHINTEN/12/0042]", kLegacyW95);
  EXPECT_EQ(p.w95Password, "0042");
  p = ParseDestination("1[G3,CHUUKEI/12/01,02,#3,*,**/TRUE]", kLegacyNT);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.relay, 12);
  EXPECT_EQ(p.list, "01,02,#3,*,**");
  EXPECT_EQ(p.ntFlags, 2);
  EXPECT_EQ(p.printAtRelay, 4);
  EXPECT_EQ(ParseDestination("1[G3,CHUUKEI/12//]", kLegacyW95).printAtRelay, 0);
}

TEST(FaxDestination, Refusals) {
  struct Case {
    const char* text;
    int g4;
    UINT message;
  } cases[] = {
      {"123", 1, 4425},
      {"[G3]", 1, 4437},
      {"12[3[G3]", 1, 4428},
      {"1\x01[G3]", 1, 4426},
      {"1\xB1[G3]", 1, 4426},
      {"1[G4]", 0, 4429},
      {"1[G5]", 1, 4428},
      {"1[G3", 1, 4425},
      {"1[G3,OTHER/1]", 1, 4430},
      {"1[G3,SHINTEN]", 1, 4430},
      {"1[G3,SHINTEN/201]", 1, 4350},
      {"1[G3,SHINTEN/5/123]", 1, 4432},
      {"1[G3,SHINTEN/5/12345]", 1, 4350},
      {"1[G3,SHINTEN/5/1234", 1, 4432},
      {"1[G3,CHUUKEI/100/1/]", 1, 4350},
      {"1[G3,CHUUKEI/1]", 1, 4433},
      {"1[G3,CHUUKEI/1/1]", 1, 4434},
      {"1[G3,CHUUKEI/1/#0/]", 1, 4434},
      {"1[G3,CHUUKEI/1/1/MAYBE]", 1, 4436},
      {"1[G3,CHUUKEI/1/1/TRUE", 1, 4436},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_FALSE(ParseDestination(c.text, kLegacyW95, c.g4).ok) << c.text;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << c.text;
  }
  // With an outside-line prefix an empty number still dials the prefix.
  EXPECT_TRUE(ParseDestination("[G3]", kLegacyNT).ok);
  // Length of the number alone and with the prefix.
  std::string n100(100, '1'), n101(101, '1');
  std::string r;
  EXPECT_GT(ParseFaxNumber(nullptr, (n100 + "[G3]").c_str(), &r, 0, "", "12345", 100, 5, 1, 0), 0);
  EXPECT_EQ(ParseFaxNumber(nullptr, (n100 + "[G3]").c_str(), &r, 0, "", "123456", 100, 5, 1, 0), -1);
  EXPECT_EQ(ParseFaxNumber(nullptr, (n101 + "[G3]").c_str(), &r, 0, "", "", 100, 5, 3, 0), -1);
}

TEST(FaxDestination, ANumberTooLongWithItsPrefixShowsBothLengthsWhenTracing) {
  SinkScope s;
  std::string r;
  const std::string text = std::string(100, '1') + "[G3]";
  EXPECT_EQ(ParseFaxNumber(nullptr, text.c_str(), &r, 0, "", "123456", 100, 5, 1, kLogTrace), -1);
  const std::string line = "faxnumber len = 100, naisen/gaisen len = 6";
  ASSERT_EQ(s.sink.Count(line), 1);
  std::vector<int> images;
  for (const TraceRow& row : s.sink.rows)
    if (plat::Utf16ToUtf8(row.text) == line) images.push_back(row.image);
  EXPECT_EQ(images, std::vector<int>{kLineInfo - 1});  // the information icon
  // Without tracing the window gets no line.
  RecordingSink quiet;
  MessageWindow()->SetSink(&quiet);
  EXPECT_EQ(ParseFaxNumber(nullptr, text.c_str(), &r, 0, "", "123456", 100, 5, 1, 0), -1);
  EXPECT_TRUE(quiet.rows.empty());
  MessageWindow()->SetSink(&s.sink);
}

TEST(FaxDestination, PasswordsAreMaskedInTraces) {
  EXPECT_EQ(MaskFaxPassword("1[G3,shinten/12/4321]"), "1[G3,shinten/12/****]");
  EXPECT_EQ(MaskFaxPassword("1[G3,SHINTEN/12]"), "1[G3,SHINTEN/12]");
}

// Every piece's trace line masks the password, the mode's line (which shows the rest of the text) too.
TEST(FaxDestination, NoTraceLineShowsThePassword) {
  struct Case {
    const char* text;
    int generation;
    const char* modeLine;
  } cases[] = {
      {"1[G3,SHINTEN/12/4321]", kLegacyNT, "COM MODE : G3,SHINTEN/12/****]"},
      {"1[KOKUSAI,shinten/7/4321]", kLegacyW95, "COM MODE : KOKUSAI,shinten/7/****]"},
      {"1[G4,SHINTEN/7/4321", kLegacyNT, "COM MODE : G4,SHINTEN/7/****"},      // refused: no "]"
      {"1[G3,SHINTEN/7/43210]", kLegacyW95, "COM MODE : G3,SHINTEN/7/*****]"},  // refused: out of range
  };
  for (const Case& c : cases) {
    SinkScope s;
    ParseDestination(c.text, c.generation, 1, kLogTrace);
    const std::vector<std::string> lines = s.sink.Texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), c.modeLine), 1) << c.text;
    for (const std::string& line : lines) EXPECT_EQ(line.find("4321"), std::string::npos) << c.text << ": " << line;
  }
}

// A group "<...>" just before "[" leaves the number when a "/" stands anywhere between its "<" and that ">".
TEST(FaxDestination, AnAngleGroupWithASlashLeavesTheNumber) {
  struct Case {
    const char* text;
    const char* number;
  } cases[] = {
      {"123<abc>[G3]", "123<abc>"}, {"123<a/b>[G3]", "123"}, {"1<a>b/c>[G3]", "1"},
      {"1<a>b>c>[G3]", "1<a>b>c>"}, {"1<a/b>x[G3]", "1<a/b>x"}, {"1<a/b><c>[G3]", "1<a/b><c>"},
      {"12<3<a/b>[G3]", "12<3"},
  };
  for (const Case& c : cases) {
    const Parsed p = ParseDestination(c.text, kLegacyNT);
    EXPECT_TRUE(p.ok) << c.text;
    EXPECT_EQ(p.number, c.number) << c.text;
  }
}

TEST(FaxChecks, ShortNumberLists) {
  std::string twenty, twentyOne;
  for (int i = 0; i < 20; ++i) twenty += (i ? "," : "") + std::to_string(i + 1);
  twentyOne = twenty + ",7";
  struct Case {
    std::string list;
    int ok;
  } cases[] = {{"", 1},   {"01,02,#3,*,**", 1}, {"1*,2,", 1}, {"#0", 0},   {"#", 0},        {",", 0},
               {"123", 0}, {"***", 0},           {"1a", 0},   {twenty, 1}, {twenty + ",", 1}, {twentyOne, 0}};
  for (const Case& c : cases) EXPECT_EQ(CheckFaxShortNumberList(c.list.c_str(), 0), c.ok) << c.list;
}

TEST(FaxChecks, SendTimesTextsAndRanges) {
  struct Case {
    const char* text;
    int ok;
  } times[] = {{"12:30", 1}, {"no", 1},    {"NO", 1},  {"0:0", 1},   {"23:59", 1}, {"12", 0},
               {"24:00", 0}, {"7:60", 0}, {"1a:00", 0}, {":30", 0}, {"12:", 0},   {"000000000001:00", 0},
               {"No:30", 0}, {"no:", 0}};
  for (const Case& c : times) EXPECT_EQ(CheckFaxTimeText(c.text, 0), c.ok) << c.text;

  char field[9] = {};
  DWORD flags = 0;
  EXPECT_EQ(StoreFaxText(&flags, field, "Tanaka", 8, 13, 0, 1001), 1);
  EXPECT_STREQ(field, "Tanaka");
  EXPECT_EQ(flags, 1u);
  SetLastError(0);
  EXPECT_EQ(StoreFaxText(&flags, field, "TooLongName", 8, 13, 0, 1001), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(StoreFaxText(&flags, field, "x", 8, 14, 0, 1001), 0);
  EXPECT_STREQ(field, "Tanaka");
  EXPECT_EQ(CheckFaxValueRange(200, 200, 1, 20, 0, 1016), 1);
  EXPECT_EQ(CheckFaxValueRange(0, 200, 1, 20, 0, 1016), 0);
  EXPECT_EQ(CheckFaxValueRange(5, 200, 1, 21, 0, 1016), 0);
  EXPECT_EQ(CheckFaxNumberText("a b~", 4, 0), 1);
  EXPECT_EQ(CheckFaxNumberText("a b~", 3, 0), 0);
}

TEST(FaxFiles, NamesAndPaths) {
  ScopedTempDir temp;  // takes the files made here away with it
  plat::testing::MachineFixture m;
  m.AddPrinter(plat::testing::PrinterSetup("Fax 1"));
  LegacyPrinterHandle h{};
  std::strcpy(h.printerName, "Fax 1");

  std::string base, ext;
  EXPECT_EQ(SplitFileName("C:\\a.b\\name.TMP", &base, &ext), 1);
  EXPECT_EQ(base, "name");
  EXPECT_EQ(ext, "TMP");
  EXPECT_EQ(SplitFileName("noext", &base, &ext), 0);
  EXPECT_EQ(GetLibraryLastError(), 123u);

  char name[8] = {};
  ASSERT_EQ(CreateFaxTempFile(h, name, "qvt", kLegacyNT), 1);
  std::string stored(name, strnlen(name, 8));
  EXPECT_EQ(stored.substr(0, 3), "qvt");
  std::string path, folder;
  ASSERT_EQ(GetFaxTempFolder(h, &folder), 1);
  ASSERT_EQ(MakeFaxTempPath(h, name, &path, kLegacyNT), 1);
  EXPECT_EQ(path, folder + "\\" + stored + ".TMP");
  EXPECT_TRUE(std::filesystem::exists(plat::NativePath(path)));
  // A given name is kept.
  char given[8] = {'s', 'e', 'n', 'd', '1'};
  EXPECT_EQ(CreateFaxTempFile(h, given, "qvt", kLegacyNT), 1);
  EXPECT_STREQ(std::string(given, 5).c_str(), "send1");

  // Windows 95 names end with the dot in their eighth byte.
  char w95[8] = {};
  ASSERT_EQ(CreateFaxTempFile(h, w95, "VEL", kLegacyW95), 1);
  std::string w95Name = std::string(w95, strnlen(w95, 8)) + ".tmp";
  ASSERT_EQ(w95Name.size(), 11u);
  std::string a, b;
  ASSERT_EQ(MakeFaxTempPath(h, w95, &a, kLegacyW95), 1);
  ASSERT_EQ(MakeFaxFilePath(h, w95Name.c_str(), &b, kLegacyW95), 1);
  EXPECT_EQ(a, b);

  LegacyPrinterHandle missing{};
  std::strcpy(missing.printerName, "No such printer");
  EXPECT_EQ(GetFaxTempFolder(missing, &folder), 0);
  EXPECT_EQ(folder, "");
  char none[8] = {};
  EXPECT_EQ(CreateFaxTempFile(missing, none, "qvt", kLegacyNT), 0);
}
