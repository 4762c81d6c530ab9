#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "lister/uAppParams.h"
#include "lister/uPrinterList.h"
#include "platform/machine/journal.h"
#include "platform/machine/machine.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "server/sjis.h"

namespace {

using plat::testing::PrinterSetup;

class ListerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = machine_.folder() / "home";
    setenv("XDG_DATA_HOME", home_.c_str(), 1);
  }
  void TearDown() override { unsetenv("XDG_DATA_HOME"); }

  // The fixture machine: a hidden printer first, a Japanese default printer, a network printer with a
  // quote in its share name, and a label printer without trays.
  void office() {
    machine_.AddPrinter(PrinterSetup("Fax (hidden)").Attributes(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_HIDDEN)
                            .Bin(1, "Hidden tray"));
    machine_.AddPrinter(PrinterSetup("事務所プリンター")
                            .Driver("事務所 PCL")
                            .Paper(9, "A4", 2100, 2970)
                            .Paper(-32767, "はがき", 1000, 1480)
                            .Bin(7, "自動選択")
                            .Bin(-32767, "手差し")
                            .Set("jobs", 3),
                        true);
    machine_.AddPrinter(PrinterSetup("\\\\srv\\Big \"Q\"").Attributes(PRINTER_ATTRIBUTE_NETWORK)
                            .Paper(8, "A3", 2970, 4200));
    machine_.AddPrinter(PrinterSetup("Label").Set("bins", nlohmann::json::array()).Paper(256, "Roll\\1", 620, 1000));
  }

  // Runs the lister; the result file's text decoded from code page 932, or "(none)".
  std::string run(std::vector<std::string> args) {
    const std::string name = args.empty() ? "" : args[0];
    std::filesystem::remove(home_ / "lmd" / name);
    EXPECT_EQ(lmn::Run(args), 0);
    std::ifstream in(home_ / "lmd" / name, std::ios::binary);
    if (name.empty() || !in) return "(none)";
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string raw = bytes.str();
    EXPECT_TRUE(raw.size() >= 2 && raw.substr(raw.size() - 2) == "\r\n");
    return plat::Utf16ToUtf8(plat::FromCodePage(raw.substr(0, raw.size() - 2), 932));
  }

  plat::testing::MachineFixture machine_;
  std::filesystem::path home_;
};

TEST_F(ListerTest, PrinterNames) {
  office();
  EXPECT_EQ(run({"pn.txt", "PrinterNames"}),
            R"([{"default":true,"name":"事務所プリンター","driver":"事務所 PCL","jobcount":3,"index":0,"ver":5},)"
            R"({"default":false,"name":"\\\\srv\\Big \"Q\"","driver":"Generic PCL","jobcount":0,"index":1,"ver":5},)"
            R"({"default":false,"name":"Label","driver":"Generic PCL","jobcount":0,"index":2,"ver":5}])");
  // The log of the run, in the ANSI code page.
  std::ifstream log(home_ / "lmd" / "lmn.log", std::ios::binary);
  std::stringstream text;
  text << log.rdbuf();
  const std::string decoded = plat::Utf16ToUtf8(plat::FromCodePage(text.str(), 932));
  EXPECT_NE(decoded.find("INFO [log]build:5:\r\n"), std::string::npos);
  EXPECT_NE(decoded.find("TRACE[>listPrinter] : \r\n"), std::string::npos);
  EXPECT_NE(decoded.find("INFO [PrinterName]事務所プリンター:\r\n"), std::string::npos);
  EXPECT_NE(decoded.find("TRACE[2>out]"), std::string::npos);
  EXPECT_NE(decoded.find("TRACE[<listPrinter] : \r\n"), std::string::npos);
}

TEST_F(ListerTest, PaperNames) {
  office();
  EXPECT_EQ(run({"pp.txt", "PaperNames", "0"}),
            R"([{"name":"A4","index":9,"width":2100,"height":2970,"version":5},)"
            R"({"name":"はがき","index":-32767,"width":1000,"height":1480,"version":5}])");
  EXPECT_EQ(run({"pp.txt", "PaperNames", "2"}),
            R"([{"name":"Roll\\1","index":256,"width":620,"height":1000,"version":5}])");
}

TEST_F(ListerTest, BinNamesCountVisiblePrinters) {
  office();
  EXPECT_EQ(run({"bn.txt", "BinNames", "0"}), R"([{"name":"自動選択","number":"7"},{"name":"手差し","number":"32769"}])");
  EXPECT_EQ(run({"bn.txt", "BinNames", "-1"}), run({"bn.txt", "BinNames", "0"}));
  EXPECT_EQ(run({"bn.txt", "BinNames", "2"}), "[]");  // no trays
}

// Printer, paper and tray names that hold what a JSON string cannot take as it is in the code page's bytes: the
// server reads the file as Shift-JIS and must get valid JSON and the name back (or the code page's best fit).
TEST_F(ListerTest, EveryNameGivesValidJson) {
  struct Case {
    UINT codePage;
    std::u16string name;
    std::u16string back;  // empty: the name itself
  };
  const Case cases[] = {
      {932, u"¥100 \\¥\"", u""},                   // the yen sign's best fit is the backslash byte
      {932, u"a\x01\x1f\tb\r\n", u""},              // control characters
      {932, u"ソ\\表\"能\\", u""},                 // trail byte 0x5C before an escape
      {932, u"\U0001F5A8 é\x7f", u"? ?\x7f"},      // outside the code page: its default character
      {1252, u"ƒ\\Š\"é\\", u""},                   // single bytes the reader takes for lead bytes
      {1252, u"€\x01\"", u"\x80\x01\""},            // 0x80 reads as U+0080
      {1252, u"Ä\\", u"ﾄ\\"},                      // a half-width katakana byte, read as such
      // Not Shift-JIS: what the reader makes of the bytes, or the name where the bytes would take the next byte.
      {65001, u"あ\\ソ\"\U0001F5A8", u"あ\\繧ｽ\"\uFFFD蜜"},  // E3 81 82 ends in a lead byte
      {936, u"丂\\乗\"", u"\u3000\\―\""},             // 81 40 and 81 5D are pairs of the reader too
  };
  size_t k = 0;  // printers are added one a case: the earlier ones are written in the later code pages too
  for (const Case& c : cases) {
    plat::MachineInfo info;
    info.ansiCodePage = c.codePage;
    machine_.SetMachine(info);
    // A printer name holds no backslash but those of its server: it is a connection to a share of that name.
    auto printerName = [&](std::u16string text) {
      std::replace(text.begin(), text.end(), u'\\', u'/');
      return u"\\\\srv" + plat::Utf8ToUtf16(std::to_string(k)) + u"\\" + text;
    };
    machine_.AddPrinter(PrinterSetup(plat::Utf16ToUtf8(printerName(c.name)))
                            .Attributes(PRINTER_ATTRIBUTE_NETWORK)
                            .Paper(9, plat::Utf16ToUtf8(c.name), 2100, 2970)
                            .Bin(7, plat::Utf16ToUtf8(c.name.substr(0, 24))));
    const std::u16string back = c.back.empty() ? c.name : c.back;
    const std::string index = std::to_string(k);
    const std::pair<std::vector<std::string>, std::string> queries[] = {
        {{"pn.txt", "PrinterNames"}, plat::Utf16ToUtf8(printerName(back))},
        {{"pp.txt", "PaperNames", index}, plat::Utf16ToUtf8(back)},
        {{"bn.txt", "BinNames", index}, plat::Utf16ToUtf8(back)}};
    for (const auto& [args, want] : queries) {
      const std::filesystem::path file = home_ / "lmd" / args[0];
      std::filesystem::remove(file);
      EXPECT_EQ(lmn::Run(args), 0);
      std::ifstream in(file, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      const std::string raw = bytes.str();
      ASSERT_TRUE(raw.size() > 2 && raw.substr(raw.size() - 2) == "\r\n") << c.codePage << " " << args[1];
      const auto j = nlohmann::json::parse(lm3::ShiftJisToUtf8(raw.substr(0, raw.size() - 2)), nullptr, false);
      const size_t at = args[1] == "PrinterNames" ? k : 0;
      ASSERT_TRUE(j.is_array() && j.size() == (at ? k + 1 : 1) && j[at].is_object())
          << c.codePage << " " << args[1] << " " << raw;
      EXPECT_EQ(want, j[at]["name"].get<std::string>()) << c.codePage << " " << args[1] << " " << raw;
    }
    ++k;
  }
}

TEST_F(ListerTest, NothingWrittenForBadQueries) {
  office();
  const std::vector<std::vector<std::string>> cases = {
      {"pp.txt", "PaperNames", "3"},   // one past the visible printers
      {"pp.txt", "PaperNames", "-1"},
      {"bn.txt", "BinNames", "3"},
      {"bn.txt", "BinNames", "-2"},
      {"bn.txt", "BinNames", "x"},
      {"bn.txt", "BinNames", "1.5"},
      {"bn.txt", "BinNames"},
      {"pn.txt", "printernames"},
      {"pn.txt"},
      {"pn.json", "PrinterNames"},
      {"../pn.txt", "PrinterNames"},
  };
  for (const auto& args : cases) EXPECT_EQ(run(args), "(none)") << args.size() << " " << args[0];
  EXPECT_FALSE(std::filesystem::exists(home_ / "pn.txt"));
}

TEST_F(ListerTest, NoPrinterInstalledWritesNoFile) {
  EXPECT_EQ(run({"pn.txt", "PrinterNames"}), "(none)");
  machine_.AddPrinter(PrinterSetup("Only hidden").Attributes(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(run({"pn.txt", "PrinterNames"}), "(none)");
}

// A list that cannot be written whole (the file-size limit) leaves the one written before, and nothing else.
TEST_F(ListerTest, AListThatCannotBeWrittenLeavesTheLastOne) {
  office();
  const std::filesystem::path folder = home_ / "lmd";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "pn.txt", std::ios::binary) << "last\r\n";
  pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    lmn::Run({"pn.txt", "PrinterNames"});
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  std::ifstream in(folder / "pn.txt", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), "last\r\n");
  for (const auto& e : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(e.path().filename().string().rfind("pn.txt.", 0), std::string::npos) << e.path();
}

// A list that cannot be written (a folder in place of its file) says so on standard error, where the server
// looks for why no file was written, and leaves what is there as it was.
TEST_F(ListerTest, AListThatCannotBeWrittenSaysWhy) {
  office();
  const std::filesystem::path folder = home_ / "lmd";
  std::filesystem::create_directories(folder / "pn.txt");
  testing::internal::CaptureStderr();
  EXPECT_EQ(lmn::Run({"pn.txt", "PrinterNames"}), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("lmn: the list cannot be written to " + (folder / "pn.txt").string()), std::string::npos)
      << said;
  EXPECT_TRUE(std::filesystem::is_directory(folder / "pn.txt"));
  EXPECT_TRUE(std::filesystem::is_empty(folder / "pn.txt"));
  for (const auto& e : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(e.path().filename().string().rfind("pn.txt.", 0), std::string::npos) << e.path();
}

// The list is read in one transaction of the machine's stores and writes none of them; a list the file holds
// already is not written again, a changed one replaces it.
TEST_F(ListerTest, AListIsOneReadAndAnUnchangedListIsNotWrittenAgain) {
  office();
  const std::filesystem::path file = home_ / "lmd" / "pn.txt";
  ASSERT_NE(run({"pn.txt", "PrinterNames"}), "(none)");
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  plat::testing::CountStoreTransactions();
  plat::testing::CountStoreWrites();
  EXPECT_EQ(lmn::Run({"pn.txt", "PrinterNames"}), 0);
  EXPECT_EQ(plat::testing::StoreTransactionsCounted(), 1);
  EXPECT_EQ(plat::testing::StoreWritesCounted(), 0);
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);

  machine_.AddPrinter(PrinterSetup("Second"));
  EXPECT_EQ(lmn::Run({"pn.txt", "PrinterNames"}), 0);
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_NE(bytes.str().find("\"name\":\"Second\""), std::string::npos) << bytes.str();
}

TEST_F(ListerTest, PrintersWithoutADefaultAreStillListed) {
  machine_.AddPrinter(PrinterSetup("Solo"));
  EXPECT_EQ(run({"pn.txt", "PrinterNames"}),
            R"([{"default":false,"name":"Solo","driver":"Generic PCL","jobcount":0,"index":0,"ver":5}])");
}

TEST_F(ListerTest, HiddenDefaultPrinter) {
  machine_.AddPrinter(PrinterSetup("Office (hidden)").Attributes(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_HIDDEN)
                          .Paper(8, "A3", 2970, 4200)
                          .Bin(1, "Hidden tray"),
                      true);
  machine_.AddPrinter(PrinterSetup("Front").Paper(9, "A4", 2100, 2970).Bin(7, "Auto"));
  machine_.AddPrinter(PrinterSetup("Back").Paper(11, "A5", 1480, 2100).Bin(2, "Manual"));
  // The visible printers, none of them the default; papers and trays by their positions in that list.
  EXPECT_EQ(run({"pn.txt", "PrinterNames"}),
            R"([{"default":false,"name":"Front","driver":"Generic PCL","jobcount":0,"index":0,"ver":5},)"
            R"({"default":false,"name":"Back","driver":"Generic PCL","jobcount":0,"index":1,"ver":5}])");
  EXPECT_EQ(run({"pp.txt", "PaperNames", "0"}), R"([{"name":"A4","index":9,"width":2100,"height":2970,"version":5}])");
  EXPECT_EQ(run({"pp.txt", "PaperNames", "1"}), R"([{"name":"A5","index":11,"width":1480,"height":2100,"version":5}])");
  EXPECT_EQ(run({"bn.txt", "BinNames", "0"}), R"([{"name":"Auto","number":"7"}])");
  EXPECT_EQ(run({"bn.txt", "BinNames", "1"}), R"([{"name":"Manual","number":"2"}])");
  EXPECT_EQ(run({"bn.txt", "BinNames", "-1"}), R"([{"name":"Hidden tray","number":"1"}])");  // the default
}

TEST_F(ListerTest, APrinterWithMorePapersThanThePrintProgramReadsIsListed) {
  // The print program's wrapper stops at 10001 paper sizes; the lister's reads the whole list.
  PrinterSetup big("Roll feeder");
  for (int i = 0; i < 10002; ++i) big.Paper(300 + i, "P" + std::to_string(i), 1000, 1000 + i);
  machine_.AddPrinter(PrinterSetup("Desk"), true);
  machine_.AddPrinter(big);
  EXPECT_EQ(run({"pn.txt", "PrinterNames"}),
            R"([{"default":true,"name":"Desk","driver":"Generic PCL","jobcount":0,"index":0,"ver":5},)"
            R"({"default":false,"name":"Roll feeder","driver":"Generic PCL","jobcount":0,"index":1,"ver":5}])");
  EXPECT_EQ(run({"bn.txt", "BinNames", "1"}), R"([{"name":"Auto Select","number":"7"}])");
}

TEST(ListerParams, QueryWords) {
  const auto p = lmn::TAppParams::Parse({"bn.txt", "BinNames", "-1"});
  EXPECT_TRUE(p.isBinNames);
  EXPECT_EQ(p.printerIndex, -1);
  EXPECT_FALSE(lmn::TAppParams::Parse({"bn.txt", "BinNames", "7x"}).isBinNames);
  EXPECT_TRUE(lmn::TAppParams::Parse({"pp.txt", "PaperNames", "2"}).isPaperNames);
}

}  // namespace
