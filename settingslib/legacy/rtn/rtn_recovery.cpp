#include "settingslib/legacy/rtn/rtn_recovery.h"

#include <cstdint>

#include "platform/win/module.h"
#include "settingslib/legacy/legacy_system.h"

namespace {

constexpr const char kRecoveryModule[] = "QVZPDR32.dll";

using CheckAndRecoverFn = int (*)(int, int, int, int16_t, void*);
using CopyToBackupFn = int (*)(const char*);

bool Win9x() { return GetOSType() == 3; }

template <typename Fn, typename Call>
void WithEntry(const char* entry, Call call) {
  HMODULE module = LoadLibraryA(kRecoveryModule);
  if (!module) return;
  if (auto fn = reinterpret_cast<Fn>(GetProcAddress(module, entry))) call(fn);
  FreeLibrary(module);
}

}  // namespace

void RecoverBeforeReadRtn(DeviceInfo* info, int layout) {
  if (!Win9x() || layout <= 4) return;
  WithEntry<CheckAndRecoverFn>("PDRecover_CheckAndRecover",
                               [&](CheckAndRecoverFn fn) { fn(1, 0, 0, static_cast<int16_t>(layout), info); });
}

void BackupAfterStoreRtn(const char* printerName, int layout) {
  if (!Win9x() || layout != 5) return;
  WithEntry<CopyToBackupFn>("PDRecover_CopyToBackupReg", [&](CopyToBackupFn fn) { fn(printerName); });
}
