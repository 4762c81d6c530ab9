/*
 * Loads texts from the library's own string table and writes them as error, warning or information
 * lines to the trace output. The functions that take log flags test their level bit before they
 * load or join a text, then hand the line to Report. System error lines take another path: they
 * are put together here and go straight to the debugger output. Two process-wide atomics, the
 * library last error and the module handle, are shared by all threads; the library last error is
 * kept apart from the thread's system last error.
 */
#include "settingslib/frame/messages.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/text/text.h"
#include "platform/win/module.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"

namespace {

std::atomic<DWORD> g_lastError{0};
std::atomic<HINSTANCE> g_instance{nullptr};

// Opens the reporting scope "TRELM" and writes one line below it, yielding first as every written line does.
void Report(DWORD scopeFlags, std::u16string_view text, int type) {
  CTraceScope scope(u"", u"TRELM", nullptr, scopeFlags);
  Sleep(0);
  scope.ShowWindow();
  scope.WriteLine(text, TraceDepth() + 1, type);
}

}  // namespace

HINSTANCE GetModuleInstance() {
  // Looked up on first use from this function's own address. Threads that race here find the same
  // module and store the same value, so no lock is needed; storing null brings the lookup back.
  HINSTANCE h = g_instance.load();
  if (!h) {
    h = plat::ModuleFromAddress(reinterpret_cast<const void*>(&GetModuleInstance));
    g_instance.store(h);
  }
  return h;
}

void SetModuleInstance(HINSTANCE instance) { g_instance.store(instance); }

DWORD SetLibraryLastError(DWORD code) {
  g_lastError.store(code);
  return code;
}

DWORD GetLibraryLastError() { return g_lastError.load(); }

void CaptureLastError() { g_lastError.store(GetLastError()); }

int LoadMessageText(UINT id, std::string& text) {
  char buf[1024] = {};
  // A failed string load can change the system last error, so the caller's value is put back
  // afterwards.
  DWORD saved = GetLastError();
  int n = LoadStringA(GetModuleInstance(), id, buf, sizeof buf);
  SetLastError(saved);
  text.assign(buf, n > 0 ? static_cast<size_t>(n) : 0);
  return n;
}

std::string LoadMessageTextA(UINT id) {
  std::string s;
  LoadMessageText(id, s);
  return s;
}

std::u16string LoadMessageTextW(UINT id) {
  char16_t buf[1025] = {};
  DWORD saved = GetLastError();
  int n = LoadStringW(GetModuleInstance(), id, buf, 1025);
  SetLastError(saved);
  return std::u16string(buf, n > 0 ? static_cast<size_t>(n) : 0);
}

void ReportMessage(int level, UINT messageId) {
  // Exactly one level is expected: a combination such as 3 maps to -1 and writes nothing.
  int type = level == kLevelError ? kLineError : level == kLevelWarning ? kLineWarning : level == kLevelTrace ? kLineInfo : -1;
  if (type < 0) return;
  Report(static_cast<DWORD>(level), LoadMessageTextW(messageId), type);
}

void ReportError(DWORD logFlags, UINT messageId) {
  if (logFlags & kLogError) Report(logFlags, LoadMessageTextW(messageId), kLineError);
}

void ReportWarning(DWORD logFlags, UINT messageId) {
  if (logFlags & kLogWarning) Report(logFlags, LoadMessageTextW(messageId), kLineWarning);
}

void ReportWarningText(DWORD logFlags, std::u16string_view text, std::u16string_view) {
  if (logFlags & kLogWarning) Report(logFlags, text, kLineWarning);
}

void ReportParamError(DWORD logFlags, UINT messageId, int keywordId) {
  if (logFlags & kLogWarning) {
    std::u16string line = LoadMessageTextW(static_cast<UINT>(keywordId));
    line += u":";
    line += LoadMessageTextW(messageId);
    Report(logFlags, line, kLineWarning);
  }
  // Set after the reporting, so that nothing done while logging can replace the code the caller is
  // meant to find.
  SetLastError(ERROR_INVALID_PARAMETER);
}

void ReportTraceParamError(DWORD logFlags, UINT messageId, int) {
  if (logFlags & kLogTrace) Report(logFlags, LoadMessageTextW(messageId), kLineInfo);
  SetLastError(ERROR_INVALID_PARAMETER);
}

void ReportTraceText(DWORD logFlags, std::u16string_view text) {
  if (logFlags & kLogTrace) Report(logFlags, text, kLineInfo);
}

void ReportTracePair(DWORD logFlags, std::u16string_view text, std::u16string_view value) {
  if (logFlags & kLogTrace) {
    std::u16string line(text);
    line.append(u" : ").append(value);
    Report(logFlags, line, kLineInfo);
  }
}

void ReportTraceNumber(std::u16string_view text, long number) {
  std::u16string line(text);
  line.append(u" : ").append(plat::Utf8ToUtf16(std::to_string(number)));
  Report(0, line, kLineInfo);
}

void ReportTraceWithMessage(std::u16string_view text, UINT messageId) {
  std::u16string line(text);
  line.append(u" : ").append(LoadMessageTextW(messageId));
  Report(0, line, kLineInfo);
}

void LogSystemError(DWORD code) {
  // Read first, before a later call in this function can change the thread's last error.
  if (code == 0) code = GetLastError();
  char head[64];
  std::snprintf(head, sizeof head, "X |0x%08X : ", 0xFFFFFFFFu);
  std::u16string line = plat::Utf8ToUtf16(head);
  line.append(static_cast<size_t>(TraceDepth() + 1), u'\t');
  char hex[32];
  std::snprintf(hex, sizeof hex, "[0x%08X] : ", static_cast<unsigned>(code));
  line += plat::Utf8ToUtf16(hex);
  // String ids are 16 bits wide, so a code above 0xFFFF, such as 0x80070005, is written with its
  // hex value and no text.
  line += code <= 0xFFFF ? LoadMessageTextW(code) : std::u16string();
  line += u'\n';
  WriteDebuggerLine(line);
}

void WriteDebuggerLine(std::u16string_view line) {
  // OutputDebugStringW needs a terminating zero, which a string_view does not promise, hence the
  // copy.
  std::u16string z(line);
  OutputDebugStringW(z.c_str());
  // The platform's debugger output already goes to standard error with LMD_DEBUG_OUTPUT.
  if (!std::getenv("LMD_DEBUG_OUTPUT")) {
    std::string u8 = plat::Utf16ToUtf8(line);
    std::fwrite(u8.data(), 1, u8.size(), stderr);
  }
}
