#include "platform/ui/settings_change.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "platform/ui/event_loop.h"
#include "platform/win/settingchange.h"
#include "platform/win/winbase.h"

namespace {

using namespace plat::ui;

TEST(SettingChange, ADefaultPrinterChangeReachesEveryListenerOnTheLoop) {
  plat::testing::MachineFixture machine;
  machine.AddPrinter(plat::testing::PrinterSetup("One"), true);
  machine.AddPrinter(plat::testing::PrinterSetup("Two"));
  std::vector<std::string> a, b;
  const int ida = AddSettingChangeListener([&](UINT m, std::u16string_view s) {
    a.push_back(std::to_string(m) + " " + plat::Utf16ToUtf8(s));
  });
  const int idb = AddSettingChangeListener([&](UINT m, std::u16string_view) { b.push_back(std::to_string(m)); });
  ASSERT_TRUE(SetDefaultPrinterW(u"Two"));
  EXPECT_TRUE(a.empty());  // not inside the call: at the loop's next turn
  ProcessPendingEvents();
  EXPECT_EQ(a, (std::vector<std::string>{"26 windows"}));
  EXPECT_EQ(b, (std::vector<std::string>{"26"}));

  RemoveSettingChangeListener(idb);
  EXPECT_FALSE(SetDefaultPrinterW(u"Missing"));  // a refused change says nothing
  BroadcastSettingChange(u"intl");
  ProcessPendingEvents();
  EXPECT_EQ(a, (std::vector<std::string>{"26 windows", "26 intl"}));
  EXPECT_EQ(b.size(), 1u);
  RemoveSettingChangeListener(ida);
}

TEST(SettingChange, ADevmodeBroadcastReachesListenersWithTheDeviceName) {
  std::vector<std::string> seen;
  const int id = AddSettingChangeListener([&](UINT m, std::u16string_view s) {
    seen.push_back(std::to_string(m) + " " + plat::Utf16ToUtf8(s));
  });
  DWORD_PTR answer = 7;
  EXPECT_EQ(SendMessageTimeoutA(HWND_BROADCAST, WM_DEVMODECHANGE, 0, reinterpret_cast<LPARAM>("Office"),
                                SMTO_NORMAL, 1000, &answer),
            1);
  EXPECT_EQ(answer, 0u);
  // Only the broadcast of that message is delivered.
  EXPECT_EQ(SendMessageTimeoutA(nullptr, WM_DEVMODECHANGE, 0, 0, SMTO_NORMAL, 1000, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(SendMessageTimeoutA(HWND_BROADCAST, 0x0010, 0, 0, SMTO_NORMAL, 1000, nullptr), 0);
  ProcessPendingEvents();
  EXPECT_EQ(seen, (std::vector<std::string>{"27 Office"}));
  RemoveSettingChangeListener(id);
}

}  // namespace
