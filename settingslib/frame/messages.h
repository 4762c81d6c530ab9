// Messages by string-table id, the library last error, and the library's module instance.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/types.h"

// Levels of a reported message.
enum : int { kLevelError = 1, kLevelWarning = 2, kLevelTrace = 4 };

// The library's module (string loads); set at load.
HINSTANCE GetModuleInstance();
void SetModuleInstance(HINSTANCE instance);

// The library last error: one process-wide value, 0 at load.
DWORD SetLibraryLastError(DWORD code);
DWORD GetLibraryLastError();
// Copies the thread's system last error into the library last error.
void CaptureLastError();

// String-table texts: ANSI (at most 1023 bytes) or UTF-16 (at most 1024 units); empty for an id without text.
int LoadMessageText(UINT id, std::string& text);
std::string LoadMessageTextA(UINT id);
std::u16string LoadMessageTextW(UINT id);

void ReportMessage(int level, UINT messageId);
void ReportError(DWORD logFlags, UINT messageId);
void ReportWarning(DWORD logFlags, UINT messageId);
void ReportWarningText(DWORD logFlags, std::u16string_view text, std::u16string_view name);
// Both set the system last error to 87, whatever the flags.
void ReportParamError(DWORD logFlags, UINT messageId, int keywordId);
void ReportTraceParamError(DWORD logFlags, UINT messageId, int keywordId);
void ReportTraceText(DWORD logFlags, std::u16string_view text);
void ReportTracePair(DWORD logFlags, std::u16string_view text, std::u16string_view value);
void ReportTraceNumber(std::u16string_view text, long number);
void ReportTraceWithMessage(std::u16string_view text, UINT messageId);
// A system error line to the debugger output; code 0 means the system last error.
void LogSystemError(DWORD code);

// One debugger line: to the debugger output and to standard error.
void WriteDebuggerLine(std::u16string_view line);

// The report pattern of the exports: `ReportMessage` when the flags hold the level.
inline void ReportIf(DWORD logFlags, int level, UINT messageId) {
  if (logFlags & static_cast<DWORD>(level)) ReportMessage(level, messageId);
}
