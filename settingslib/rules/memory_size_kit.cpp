#include "settingslib/rules/memory_size_kit.h"

#include <string>

#include "platform/text/text.h"

void WriteMemorySize(CDrvQvBase& object, CTraceScope& scope, const DeviceInfo* info,
                     std::span<const MemorySize> sizes, LONG otherwise) {
  if (!info) return;
  LONG size = otherwise;
  for (const MemorySize& m : sizes)
    if (m.choice == info->sMemorySelect) {
      size = m.size;
      break;
    }
  if (size == kNoMemorySize) return;
  scope.Trace(plat::Utf8ToUtf16(std::to_string(size)));
  object.SetShortDataByTable(size, 1428, 0, nullptr, 0);
}
