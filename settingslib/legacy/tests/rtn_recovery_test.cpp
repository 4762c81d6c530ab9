/*
 * Checks when a separately loaded module is called while a printer's device information is read
 * and stored back. The round trip first runs without the module to get a reference result, then
 * with a double that logs its calls as text. On Windows 9x the log depends on the layout code in
 * the printer's device mode; on Windows NT it has to stay empty. Reading the log also empties it,
 * so each comparison covers just the calls made since the previous one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/win/memory.h"
#include "platform/win/module.h"
#include "platform/registry/registry.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_device_info.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/tests/rtn_machine.h"

namespace {

// A set of -1 means that no record was obtained and the store was never tried.
struct Round {
  bool got = false;
  int set = -1;
  std::string block;  // the record's address
};

// Reads the printer's options and stores them back.
Round GetAndSet() {
  Round r;
  HGLOBAL block = GetDeviceInfoBlockRtn("RTN", 0);
  if (!block) return r;
  r.got = true;
  auto* info = static_cast<DeviceInfo*>(GlobalLock(block));
  // Kept as text because the record is freed before the test compares its address with the one the
  // module logged.
  r.block = std::to_string(reinterpret_cast<std::uintptr_t>(info));
  r.set = SetDeviceInfoBlockRtn(info);
  GlobalUnlock(block);
  LO_FreeDeviceInfo(block);
  return r;
}

// A Windows 9x printer whose device mode gives the layout code.
rtntest::Printer Win9xPrinter(int16_t layout) {
  rtntest::Printer p;
  p.mainFile = "rtnpg2.drv";
  p.privateWords = {{922, layout}};
  return p;
}

// Adds the printer with its default device mode in the registry, as Windows 9x keeps it (the value of an
// earlier add, which the spooler would hand out, removed first).
void AddWin9x(rtntest::Machine& m, int16_t layout) {
  m.Add(Win9xPrinter(layout));
  HKEY key = nullptr;
  // On a fresh machine the key may be absent; then there is no old value to remove and the failure
  // is ignored.
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, (std::string(kLegacyPrintersKey95) + "RTN").c_str(), 0, KEY_ALL_ACCESS,
                    &key) == ERROR_SUCCESS) {
    RegDeleteValueA(key, "Default DevMode");
    RegCloseKey(key);
  }
  HGLOBAL block = 0;
  BYTE* dm = nullptr;
  ASSERT_EQ(GetPrinterDevModeBlockRtn("RTN", &block, &dm, 0), 1);
  const auto* pub = reinterpret_cast<const DEVMODEA*>(dm);
  // The size covers the public part plus dmDriverExtra, so the driver's private data is written
  // too.
  ASSERT_EQ(Win95WriteDefaultDevModeValueRtn("RTN", dm, pub->dmSize + pub->dmDriverExtra), 1);
  FreeGlobalBlock(block);
}

}  // namespace

TEST(RtnRecovery, ModuleCalledAroundDeviceInformationOnWindows9x) {
  // The destructor also runs when an ASSERT leaves the test early, so the layout code does not
  // leak into later tests.
  struct LayoutReset {
    ~LayoutReset() { SetRtnLayoutCode(0); }
  } reset;
  Round bare;
  {
    rtntest::Machine m(rtntest::Win98());
    AddWin9x(m, 5);
    bare = GetAndSet();  // no module: both still work
    ASSERT_TRUE(bare.got);
    EXPECT_EQ(bare.set, 1);
  }
  HMODULE module = LoadLibraryA((std::string(LMD_BIN_DIR) + "/QVZPDR32.dll").c_str());
  ASSERT_NE(module, nullptr);
  auto take = reinterpret_cast<void (*)(std::string*)>(GetProcAddress(module, "RecoverDoubleTakeCalls"));
  ASSERT_NE(take, nullptr);
  std::string calls;
  // Empties the log before the first compared round.
  take(&calls);
  {
    rtntest::Machine m(rtntest::Win98());
    AddWin9x(m, 5);
    Round r = GetAndSet();
    ASSERT_TRUE(r.got);
    EXPECT_EQ(r.set, bare.set);
    take(&calls);
    // Layout 5 logs a check with the layout code and the record's address, then a backup; layout 6
    // logs the check alone and layout 4 nothing.
    EXPECT_EQ(calls, "check 1 0 0 5 " + r.block + "\nbackup RTN\n");
    AddWin9x(m, 6);
    r = GetAndSet();
    take(&calls);
    EXPECT_EQ(calls, "check 1 0 0 6 " + r.block + "\n");
    AddWin9x(m, 4);
    EXPECT_TRUE(GetAndSet().got);
    take(&calls);
    EXPECT_EQ(calls, "");
  }
  for (const auto& system : {rtntest::Nt4(), rtntest::Xp()}) {  // never on Windows NT
    rtntest::Machine m(system);
    rtntest::Printer p;
    p.privateWords = {{922, 5}};
    m.Add(p);
    // Layout 5 gave both calls on Windows 9x, so an empty log here is due to the system and not to
    // the layout.
    SetRtnLayoutCode(5);
    GetAndSet();
    take(&calls);
    EXPECT_EQ(calls, "");
    SetRtnLayoutCode(5);
    DeviceInfo info{};
    // Three bytes are enough, since the zeroed record supplies the terminator.
    std::memcpy(info.printerName, "RTN", 3);
    SetDeviceInfoBlockRtn(&info);
    take(&calls);
    EXPECT_EQ(calls, "");
  }
  // The take pointer leads into the module and must not be used after this.
  FreeLibrary(module);
}
