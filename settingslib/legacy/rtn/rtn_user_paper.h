// RTN user-defined papers: a form number's sides (0.1 mm) and name stored where the installed driver keeps its
// user papers. 1 on success, 0 when nothing (or not all) could be stored.
#pragma once

#include "platform/win/types.h"

// The spooler's form "ユーザー定義n" and the driver's printer data. (The layout maps' user-paper writers take the
// long side before the short one.)
int RegisterUserPaperNT4Rtn(const char* printerName, int form, LONG shortSide, LONG longSide, const char* name);
// Windows 95, layout codes 1 to 4: the printer's "Default DevMode".
int RegisterUserPaperW95DmRtn(const char* printerName, int form, LONG shortSide, LONG longSide, const char* name);
// Windows 95, other layout codes: the driver's printer data.
int RegisterUserPaperW95PdRtn(const char* printerName, int form, LONG shortSide, LONG longSide, const char* name,
                              DWORD logFlags);
// The spooler name of user form `form` (1 to 20); empty for other numbers.
const char* RtnUserFormName(int form);
