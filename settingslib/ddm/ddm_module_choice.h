// Choice of a printer driver's data-manager module among its dependent files, and its classification by
// maker and version band.
#pragma once

#include <string>

#include "platform/win/types.h"

inline constexpr DWORD kDdmModuleMaker = 0x10000;
inline constexpr DWORD kDdmModuleOem1 = 0x40000;
inline constexpr DWORD kDdmModuleOem2 = 0x80000;
inline constexpr DWORD kDdmModuleOem3 = 0x100000;
inline constexpr DWORD kDdmMakerGroup = 0x30000;
inline constexpr DWORD kDdmOemGroup = 0x1C0000;
inline constexpr size_t kDdmModulePathMax = 520;

// Band bit of a version text: 1 below "1.0.3.0", 2 below "1.0.3.3", 4 below "1.1.0.4", 8 below "9.9.9.9", else
// 0 (compared as byte strings).
DWORD DdmModuleBand(const std::string& versionText);

// Maker bit plus band bit, 0 when no module was found; `path` is always written (empty first).
DWORD FindDdmInterfaceDll(const char* printerName, std::string& path);
