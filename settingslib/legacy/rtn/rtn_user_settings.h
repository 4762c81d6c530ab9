// The RTN driver's per-user setting record ("UserSettingInfo" under the user's key of the printer's
// identifier): the job owner's user name, four texts of the device block and the send-mail flag.
#pragma once

#include <string>

#include "platform/win/types.h"

struct RtnUserSetting {
  std::string userName;           // at most 32 characters
  std::string text13, text9, text5, text128;
  int sendMail = 0;               // 1 on, 0 off
};

// The printer's identifier: the first 16 bytes of its "PRNID" printer-data value as 32 lower-case hex digits;
// empty when it cannot be read.
std::string RtnPrinterIdentifier(const char* printerName);
// 1 with the record (NT 4 fills it from the printer data when the user's key had to be made), else 0.
int NT40ReadUserSettingInfoRtn(const char* printerName, RtnUserSetting* out);
int Win95ReadUserSettingInfoRtn(const char* printerName, RtnUserSetting* out);
// The record updated from the 5580-byte device block (NT 4 makes a new record when there is none); 1 or 0.
int NT40WriteUserSettingInfoRtn(const char* printerName, const BYTE* deviceBlock);
int Win95WriteUserSettingInfoRtn(const char* printerName, const BYTE* deviceBlock);
// NT 4: the user name put into the stored record, its other items kept; 1 or 0.
int NT40SetUserSettingNameRtn(const char* printerName, const char* userName);
