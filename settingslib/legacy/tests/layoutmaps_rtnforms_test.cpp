/*
 * Checks the translation between paper codes and form positions on a simulated NT 4 printer. A
 * test adds forms with AddForm, looks up their 1-based positions by name, and compares these with
 * what the mapping functions return in both directions. The forms must be added before any
 * position is taken, because positions refer to the printer's current list. Printers that cannot
 * be opened are covered too: a lookup then gives 0, or a fixed code table decides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/codepage.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/rtn/rtn_family.h"

namespace {

// Converts UTF-8 to the active ANSI code page, which the A functions expect. The length -1 makes
// both counts include the terminator, hence m - 1; a failed conversion gives an empty string.
std::string Ansi(const char* utf8) {
  std::u16string wide(64, 0);
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), 64);
  std::string out(128, 0);
  int m = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), n, out.data(), 128, nullptr, nullptr);
  out.resize(m > 0 ? static_cast<size_t>(m - 1) : 0);
  return out;
}

// Adds a form of 100 by 150 mm, as sizes are in thousandths of a millimetre. The tests look forms
// up by name, so one size serves for all.
void AddForm(const char* printer, const std::string& name) {
  HANDLE h = nullptr;
  ASSERT_TRUE(OpenPrinterA(printer, &h, nullptr));
  FORM_INFO_1A form{};
  form.pName = const_cast<char*>(name.c_str());
  form.Size.cx = 100000;
  form.Size.cy = 150000;
  form.ImageableArea.right = 100000;
  form.ImageableArea.bottom = 150000;
  ASSERT_TRUE(AddFormA(h, 1, reinterpret_cast<BYTE*>(&form)));
  ClosePrinter(h);
}

}  // namespace

// The position counts from 1, case is ignored, and a name that is not found gives count + 1: B5
// among three forms gives 4, and A4 in an empty list gives 1.
TEST(FormNames, FindFormName) {
  char a[] = "A4", b[] = "Letter", c[] = "a4";
  FORM_INFO_1A forms[3] = {};
  forms[0].pName = b;
  forms[1].pName = a;
  forms[2].pName = c;
  struct Case {
    const char* name;
    DWORD count;
    int position;
  } cases[] = {{"A4", 3, 2}, {"LETTER", 3, 1}, {"B5", 3, 4}, {"a4", 1, 2}, {"A4", 0, 1}};
  for (const Case& k : cases) EXPECT_EQ(FindFormName(k.name, forms, k.count), k.position) << k.name;
}

TEST(RtnNT, FormPositions) {
  plat::testing::MachineFixture m;
  plat::MachineInfo nt4;
  nt4.major = 4;
  m.SetMachine(nt4);
  m.AddPrinter(plat::testing::PrinterSetup("RTN NT").Driver("RTN Color 900"));
  for (const char* name : {"ユーザー定義3", "八開", "8K(267x388)", "8K(267x388mm)"}) AddForm("RTN NT", Ansi(name));

  int user3 = NT40FindFormIndexRtn("RTN NT", Ansi("ユーザー定義3").c_str());
  ASSERT_GT(user3, 0);
  EXPECT_EQ(NT40MapOutPaperCode2Rtn("RTN NT", user3), 20);
  EXPECT_EQ(NT40GetPaperSizeNameRtn("RTN NT", 20), user3);
  EXPECT_EQ(NT40GetPaperSizeNameRtn("RTN NT", 9), 0);
  EXPECT_EQ(NT40FindFormIndexRtn("Missing", "A4"), 0);
  EXPECT_EQ(NT40MapOutPaperCode2Rtn("Missing", 8), 2);  // the code table decides
  EXPECT_EQ(NT40MapOutPaperCode2Rtn("Missing", 0), 1);

  // The form name for code 16 depends on class and layout together: class 1 looks for the mm name
  // at layout 800 but for 八開 at 799.
  struct Case {
    int driverClass, layout;
    const char* name;
  } cases[] = {{2, 900, "八開"}, {0, 850, "8K(267x388)"}, {1, 800, "8K(267x388mm)"}, {1, 799, "八開"}};
  for (const Case& c : cases) {
    NT40SetDriverTypeRtn(c.driverClass);
    SetRtnServedLayout(c.layout);
    int expected = NT40FindFormIndexRtn("RTN NT", Ansi(c.name).c_str());
    EXPECT_EQ(NT40GetPaperSizeNameRtn("RTN NT", 16), expected) << c.name;
  }
  // Keeps the 799 of the last row from staying set after this test.
  SetRtnServedLayout(0);
}

TEST(ZgbNT, PaperCodesAndFormPositions) {
  plat::testing::MachineFixture m;
  plat::MachineInfo nt4;
  nt4.major = 4;
  m.SetMachine(nt4);
  m.AddPrinter(plat::testing::PrinterSetup("ZGB NT").Driver("RTN Color 900"));
  for (const char* name : {"特A3 (330×457mm)", "12×18\"", "洋形3号", "洋形3号 (148×98mm)", "ユーザー定義用紙2", "Mine"})
    AddForm("ZGB NT", Ansi(name));
  auto at = [](const char* name) { return static_cast<int>(NT40FindFormIndexRtn("ZGB NT", Ansi(name).c_str())); };
  HANDLE h = nullptr;
  ASSERT_TRUE(OpenPrinterA("ZGB NT", &h, nullptr));
  DWORD needed = 0, count = 0;
  // The first call only reports the bytes needed; the second fills the list.
  EnumFormsA(h, 1, nullptr, 0, &needed, &count);
  std::vector<BYTE> list(needed);
  ASSERT_TRUE(EnumFormsA(h, 1, list.data(), needed, &needed, &count));
  ClosePrinter(h);
  // A code whose form name is not on the printer gives count + 1, unlike a code without a form
  // name, such as 9, which gives 0.
  const int missing = static_cast<int>(count) + 1;

  struct Case {
    int driverType, code;
    int expected;
  } cases[] = {
      {5, 30, at("特A3 (330×457mm)")}, {5, 15, at("12×18\"")}, {5, 33, at("洋形3号")},
      {6, 33, at("洋形3号 (148×98mm)")}, {5, 19, at("ユーザー定義用紙2")}, {7, 19, missing},
      {5, 31, missing}, {5, 9, 0}, {5, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NT40GetPaperSizeTextZgb2(c.driverType, "ZGB NT", c.code), c.expected) << c.driverType << "/" << c.code;
  // The name passed as the last argument is looked up here, in place of one chosen by driver type
  // and code.
  EXPECT_EQ(NT40GetPaperSizeTextZgb2(77, "ZGB NT", 20, Ansi("Mine").c_str()), at("Mine"));
  EXPECT_EQ(NT40GetPaperSizeTextZgb2(5, "Missing", 30), 0);

  EXPECT_EQ(NT40MatchUserPaperZgb2(5, "ZGB NT", at("12×18\"")), 15);
  EXPECT_EQ(NT40MatchUserPaperZgb2(5, "ZGB NT", at("ユーザー定義用紙2")), 19);
  EXPECT_EQ(NT40MatchUserPaperZgb2(6, "ZGB NT", at("洋形3号 (148×98mm)")), 33);
  EXPECT_EQ(NT40MatchUserPaperZgb2(5, "Missing", 8), 2);  // the fallback table decides
  EXPECT_EQ(NT40MatchUserPaperZgb2(5, "Missing", 16), 24);
  EXPECT_EQ(NT40MatchUserPaperZgb2(5, "Missing", 999), 0);
}
