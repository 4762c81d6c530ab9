#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/veld_drivers.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/tests/legacy_test_family.h"
#include "settingslib/legacy/veld/veld_forms.h"

using namespace legacytest;

TEST(VeldForms, FormCheck) {
  const struct {
    int form;
    LONG width, length;
    DWORD error;  // 0: accepted
  } cases[] = {
      {1, 100, 148, 0}, {5, 297, 431, 0}, {0, 210, 297, 4322}, {6, 210, 297, 4322}, {2, 210, 200, 4325},
      {2, 210, 432, 4323}, {2, 99, 148, 4324}, {2, 298, 300, 4324}, {3, 120, 147, 4323},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.form) + " " + std::to_string(c.width) + "x" + std::to_string(c.length));
    SetLibraryLastError(0);
    EXPECT_EQ(CheckVeldUserForm(c.form, c.width, c.length), c.error ? 0 : 1);
    EXPECT_EQ(GetLibraryLastError(), c.error);
  }
}

TEST(VeldForms, UserFormOnWindowsNt4) {
  plat::testing::MachineFixture m;
  m.SetMachine(Nt());
  m.AddPrinter(plat::testing::PrinterSetup("Office").Driver(catalogue::DriverName(catalogue::kLayoutVeldPrint, 2),
                                                          "2.1.0.0", "Windows NT x86"),
               true);
  m.AddPrinter(plat::testing::PrinterSetup("Other").Driver("Other Driver", "1.0.0.0", "Windows NT x86"), false);
  // Set twice: the second call updates the form the first added.
  for (LONG length : {300, 320}) {
    ASSERT_EQ(NT40SetUserFormVeld("Office", 7, 3, 200, length), 1);
    HANDLE p = nullptr;
    ASSERT_TRUE(OpenPrinterA(const_cast<char*>("Office"), &p, nullptr));
    std::vector<BYTE> buffer(512);
    DWORD needed = 0;
    ASSERT_TRUE(GetFormW(p, reinterpret_cast<LPCWSTR>(u"ﾕｰｻﾞ定義用紙3"), 1, buffer.data(),
                         static_cast<DWORD>(buffer.size()), &needed));
    ClosePrinter(p);
    const auto* form = reinterpret_cast<const FORM_INFO_1W*>(buffer.data());
    EXPECT_EQ(form->Size.cx, 200000);
    EXPECT_EQ(form->Size.cy, length * 1000);
    EXPECT_EQ(form->ImageableArea.right, 200000);
    EXPECT_EQ(form->ImageableArea.bottom, length * 1000);
  }
  SinkScope s;
  EXPECT_EQ(NT40SetUserFormVeld("Other", 7, 3, 200, 300), 0);
  bool reported = false;
  for (const std::string& t : s.sink.Texts())
    reported |= t.find(plat::Utf16ToUtf8(LoadMessageTextW(4321))) != std::string::npos;
  EXPECT_TRUE(reported);
}
