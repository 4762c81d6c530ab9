// User forms of the VELD family.
#pragma once

#include "platform/win/types.h"

// Form number 1-5 (else library last error 4322) with a length not shorter than the width (4325), a length
// of 148-431 mm (4323) and a width of 100-297 mm (4324); 1 when all hold.
int CheckVeldUserForm(int form, LONG width, LONG length);
// Windows NT 4: adds user form n ("ﾕｰｻﾞ定義用紙n") to the spooler and sets its size, width by length in
// millimetres; a driver of no VELD row gives 4321.
int NT40SetUserFormVeld(const char* printerName, DWORD logFlags, int form, LONG width, LONG length);
// Windows 95: user paper entry n-1 of the printer's device mode gets the name and the size in millimetres.
int Win95SetUserFormVeld(const char* printerName, DWORD logFlags, int form, LONG width, LONG length);
