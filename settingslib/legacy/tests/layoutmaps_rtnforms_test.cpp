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

std::string Ansi(const char* utf8) {
  std::u16string wide(64, 0);
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), 64);
  std::string out(128, 0);
  int m = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), n, out.data(), 128, nullptr, nullptr);
  out.resize(m > 0 ? static_cast<size_t>(m - 1) : 0);
  return out;
}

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
  SetRtnServedLayout(0);
}
