// The scoped trace log and the library's message window.
#pragma once

#include <atomic>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/types.h"
#include "platform/win/winbase.h"

// Log flags.
inline constexpr DWORD kLogError = 0x1;
inline constexpr DWORD kLogWarning = 0x2;
inline constexpr DWORD kLogTrace = 0x4;
inline constexpr DWORD kLogDebugger = 0x800;
inline constexpr DWORD kLogVerbose = 0x8000;

// Line types: plain, information, question, warning, error.
enum : int { kLinePlain = 0, kLineInfo = 1, kLineQuestion = 2, kLineWarning = 3, kLineError = 4 };

// The process-wide nesting depth of trace scopes (shared by all threads).
int TraceDepth();

class CTraceScope {
 public:
  CTraceScope(std::u16string_view caption, std::u16string_view name, HWND owner, DWORD logFlags);
  // The same for texts that end at their zero, measured only when they are traced.
  CTraceScope(const char16_t* caption, const char16_t* name, HWND owner, DWORD logFlags);
  virtual ~CTraceScope();
  CTraceScope(const CTraceScope&) = delete;
  CTraceScope& operator=(const CTraceScope&) = delete;

  DWORD flags() const { return flags_; }
  bool Tracing() const { return (flags_ & kLogTrace) != 0; }

  void Trace(std::u16string_view text);
  void TracePair(std::u16string_view text, std::u16string_view value);
  void TraceWithMessage(std::u16string_view text, UINT messageId);
  void TraceNumber(std::u16string_view text, long number);
  void TraceResult(std::u16string_view text, BOOL success);
  // The line type follows the style's icon; the caption is not shown.
  void ShowMessage(std::u16string_view text, std::u16string_view caption, UINT style);
  // The error-and-warning report: level 1 error, 2 warning; a nonzero code becomes the system last error.
  void ShowErrorMessage(DWORD code, UINT messageId, int level);

  void WriteLine(std::u16string_view text, int depth, int type);
  void ShowWindow();
  static void AppendIndent(std::u16string& s);

 private:
  void Open();

  DWORD flags_;
  std::u16string caption_;
  std::u16string name_;
  HWND owner_;
  DWORD tag_ = 0;  // written into debugger lines; nothing sets it
};

// A row of the message window.
struct TraceRow {
  std::u16string text;
  int indent = 0;
  int image = -1;
  DWORD threadId = 0;
};

// Where the rows go once the window exists: the host program's window backend, or the library's log file.
class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void AddRow(int index, const TraceRow& row) = 0;
  virtual void DeleteRow(int index) = 0;
  virtual void Clear() = 0;
};

class CMessageWindow {
 public:
  static constexpr int kMaxRows = 32767;
  static constexpr size_t kMaxQueued = 32767;

  CMessageWindow();
  ~CMessageWindow();
  CMessageWindow(const CMessageWindow&) = delete;
  CMessageWindow& operator=(const CMessageWindow&) = delete;

  void SetInstance(HINSTANCE instance);
  void Show();
  void Post(std::u16string_view text, int depth, DWORD tag, int type);
  void Flush();
  void Clear();
  BOOL DeleteRow(int index);
  // The rows as text (thread id, tab, one tab per indent level, the message and a line feed each), put on the
  // clipboard as OEM text; answered also when the clipboard cannot be opened (then nothing is put on it).
  std::u16string CopyToClipboard();
  void Layout(int width, int height);
  // Close or Enter: hidden until the next line.
  void Hide();
  void Close();

  // For the tests: a sink instead of the automatic choice.
  void SetSink(TraceSink* sink);
  bool HasDialog();
  bool Visible();
  int RowCount();
  std::vector<TraceRow> Rows();
  size_t Queued();
  struct ControlRect {
    int x, y, width, height;
  };
  // List, Clear, Copy, Close, as the last Layout placed them.
  std::vector<ControlRect> Controls();

 private:
  struct Pending {
    std::u16string text;
    int depth;
    int image;
    DWORD threadId;
  };
  bool CreateDialog();

  CRITICAL_SECTION lock_;
  HINSTANCE instance_ = nullptr;
  TraceSink* sink_ = nullptr;       // the dialog: null until first shown
  TraceSink* ownedSink_ = nullptr;  // the sink this object made
  TraceSink* testSink_ = nullptr;
  bool visible_ = false;
  bool closed_ = false;
  std::vector<TraceRow> rows_;
  std::deque<Pending> queue_;
  std::vector<ControlRect> controls_;
};

// The one message window of the process; null before load and after unload.
CMessageWindow* MessageWindow();
void CreateMessageWindow();
void DeleteMessageWindow();
