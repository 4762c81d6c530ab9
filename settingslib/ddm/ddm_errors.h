// The driver data manager's last error: one 32-bit value per thread, bit 31 the sticky fatal bit.
#pragma once

#include <string_view>

#include "platform/win/types.h"

inline constexpr DWORD kDdmFatal = 0x80000000u;

// Codes (without the fatal bit).
enum : DWORD {
  kDdmErrNone = 0,
  kDdmErrMemory = 1,
  kDdmErrNoRoom = 2,
  kDdmErrParameter = 100,
  kDdmErrValueClass = 101,
  kDdmErrIntType = 102,
  kDdmErrLocation = 103,
  kDdmErrReadSize = 104,
  kDdmErrWriteSize = 105,
  kDdmErrBlock = 150,
  kDdmErrType = 151,
  kDdmErrConvert = 152,
  kDdmErrModuleId = 200,
  kDdmErrModuleOther = 210,
  kDdmErrDriverName = 1000,
  kDdmErrDriverVersion = 1001,
  kDdmErrUnsupported = 1002,
  kDdmErrUnsupportedVersion = 1003,
  kDdmErrConvertPrinter = 1004,
  kDdmErrRead = 1005,
  kDdmErrWrite = 1006,
  kDdmErrModule = 1007,
  kDdmErrModuleSession = 1010,
  kDdmErrPrinterData = 2000,
};

// Stores 0 for 0, else the code with the thread's current fatal bit kept.
void qvMFAPI_SetLastError(DWORD code);
DWORD qvMFAPI_GetLastError();

// True while the thread's value carries the fatal bit.
inline bool DdmFatalPending() { return static_cast<LONG>(qvMFAPI_GetLastError()) < 0; }

// The code's description; empty for a code without one. The fatal bit is ignored.
std::string_view DdmErrorText(DWORD code);
