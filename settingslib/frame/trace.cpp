/*
 * Turns nested scope objects into indented trace lines and brings them to a debugger, a host
 * window or a log file. A CTraceScope raises a shared depth when built and lowers it when
 * destroyed, with a brace line at each end if its flags ask for one. Lines go through WriteLine to
 * the debugger or to CMessageWindow::Post, which queues them; Flush then moves them into the rows
 * and the current sink. One critical section guards the queue, rows and sink pointer.
 * CreateMessageWindow must run before lines can reach a window, and Show must have made the sink
 * before queued lines move on.
 */
#include "settingslib/frame/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/machine/machine.h"
#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "platform/ui/backend.h"
#include "platform/win/clipboard.h"
#include "platform/win/memory.h"
#include "platform/win/module.h"
#include "settingslib/frame/messages.h"

namespace {

// Relaxed order is enough: the number only sets indentation and no other data is published through
// it.
std::atomic<int> g_depth{0};

void RaiseDepth() { g_depth.fetch_add(1, std::memory_order_relaxed); }

// Lowers the depth but stops at 0, which a plain subtraction would not. A failed exchange writes
// the current value back into d, so the loop retries with a fresh number.
void LowerDepth() {
  int d = g_depth.load(std::memory_order_relaxed);
  while (d > 0 && !g_depth.compare_exchange_weak(d, d - 1, std::memory_order_relaxed)) {
  }
}

std::u16string Hex8(DWORD v, bool upper) {
  char buf[16];
  std::snprintf(buf, sizeof buf, upper ? "0x%08X" : "0x%08x", static_cast<unsigned>(v));
  return plat::Utf8ToUtf16(buf);
}

std::u16string Decimal(long v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld", v);
  return plat::Utf8ToUtf16(buf);
}

// Indexed by line type, so the order must follow the kLine values: kLineWarning is 3 and picks "!
// |".
constexpr std::u16string_view kPrefixes[] = {u"  |", u"i |", u"? |", u"! |", u"X |"};

// The window's commands (a person's Clear, Copy, Close or Enter, and a new size) reach the one message window.
void OnWindowAction(int action, int width, int height) {
  // Null before the window is created and once its deletion has begun; a command that comes then
  // is dropped.
  CMessageWindow* w = MessageWindow();
  if (!w) return;
  switch (static_cast<plat::ui::TraceWindowAction>(action)) {
    case plat::ui::TraceWindowAction::Clear: w->Clear(); break;
    case plat::ui::TraceWindowAction::Copy: w->CopyToClipboard(); break;
    case plat::ui::TraceWindowAction::Hide: w->Hide(); break;
    case plat::ui::TraceWindowAction::Layout: w->Layout(width, height); break;
  }
}

// Rows of the message window in the host program's window backend.
class UiSink : public TraceSink {
 public:
  using ActionFn = void (*)(int, int, int);
  using SetActionsFn = void (*)(ActionFn);
  using ShowFn = void (*)(const char16_t*);
  using HideFn = void (*)();
  using AddFn = void (*)(int, const char16_t*, const char16_t*, int, int);
  using DeleteFn = void (*)(int);
  using ClearFn = void (*)();

  static std::unique_ptr<UiSink> Find() {
    // Without this module the answer is null and CreateDialog turns to the log file.
    HMODULE ui = GetModuleHandleA("winplat_ui");
    if (!ui) return nullptr;
    auto s = std::make_unique<UiSink>();
    s->show_ = reinterpret_cast<ShowFn>(GetProcAddress(ui, "lmdui_TraceWindowShow"));
    s->hide_ = reinterpret_cast<HideFn>(GetProcAddress(ui, "lmdui_TraceWindowHide"));
    s->add_ = reinterpret_cast<AddFn>(GetProcAddress(ui, "lmdui_TraceWindowAddRow"));
    s->delete_ = reinterpret_cast<DeleteFn>(GetProcAddress(ui, "lmdui_TraceWindowDeleteRow"));
    s->clear_ = reinterpret_cast<ClearFn>(GetProcAddress(ui, "lmdui_TraceWindowClear"));
    s->setActions_ = reinterpret_cast<SetActionsFn>(GetProcAddress(ui, "lmdui_TraceWindowSetActions"));
    if (!s->show_ || !s->hide_ || !s->add_ || !s->delete_ || !s->clear_ || !s->setActions_) return nullptr;
    s->setActions_(OnWindowAction);
    return s;
  }
  // The window's commands stop here: this library may be unloaded next.
  ~UiSink() override { setActions_(nullptr); }
  void Show() override { show_(u"TRELM Message"); }
  void Hide() override { hide_(); }
  void AddRow(int index, const TraceRow& row) override {
    // The hex string is a temporary that ends with this statement, so its pointer is good only
    // during the call.
    add_(index, row.text.c_str(), Hex8(row.threadId, false).c_str(), row.indent, row.image);
  }
  void DeleteRow(int index) override { delete_(index); }
  void Clear() override { clear_(); }

 private:
  ShowFn show_ = nullptr;
  HideFn hide_ = nullptr;
  AddFn add_ = nullptr;
  DeleteFn delete_ = nullptr;
  ClearFn clear_ = nullptr;
  SetActionsFn setActions_ = nullptr;
};

// Without a window backend: the library's log file in the data folder, one line per row.
class FileSink : public TraceSink {
 public:
  // Appends to the log, so lines of earlier runs stay, and gives only the owner access to a new
  // file. Null when the folder or the file cannot be had; CreateDialog then fails and lines keep
  // waiting in the queue.
  static std::unique_ptr<FileSink> Open() {
    auto dir = plat::LocalAppDataFolder() / "lmd";
    if (!plat::EnsurePrivateFolder(dir)) return nullptr;
    int fd = ::open((dir / "TRELM32.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    auto s = std::make_unique<FileSink>();
    s->fd_ = fd;
    return s;
  }
  ~FileSink() override {
    if (fd_ >= 0) ::close(fd_);
  }
  void Show() override {}
  void Hide() override {}
  void AddRow(int, const TraceRow& row) override {
    std::u16string line = Hex8(row.threadId, false) + u"\t";
    static constexpr std::u16string_view kMarks[] = {u"  ", u"i ", u"? ", u"! ", u"X "};
    // The image is the line type less one, so adding 1 gets the type back: a warning has image 2
    // and takes kMarks[3], "! ". Plain lines (-1) and values out of range get the blank mark.
    line += row.image >= 0 && row.image < 4 ? kMarks[row.image + 1] : kMarks[0];
    line.append(static_cast<size_t>(row.indent > 0 ? row.indent : 0), u'\t');
    line += row.text;
    line += u'\n';
    std::string bytes = plat::Utf16ToUtf8(line);
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    (void)n;
  }
  // The log only grows: rows removed from the window stay in the file.
  void DeleteRow(int) override {}
  void Clear() override {}

 private:
  int fd_ = -1;
};

CMessageWindow* g_window = nullptr;

}  // namespace

int TraceDepth() { return g_depth.load(std::memory_order_relaxed); }

// ---- CTraceScope

CTraceScope::CTraceScope(std::u16string_view caption, std::u16string_view name, HWND owner, DWORD logFlags)
    : flags_(logFlags), owner_(owner) {
  // Without either flag both texts stay empty and the copying is saved.
  if (flags_ & (kLogTrace | kLogVerbose)) {
    caption_ = caption;
    name_ = name;
  }
  Open();
}

CTraceScope::CTraceScope(const char16_t* caption, const char16_t* name, HWND owner, DWORD logFlags)
    : flags_(logFlags), owner_(owner) {
  if (flags_ & (kLogTrace | kLogVerbose)) {
    // A null text is allowed and counts as empty; the test is needed because a string cannot be
    // assigned from a null pointer.
    if (caption) caption_ = caption;
    if (name) name_ = name;
  }
  Open();
}

// Raises the depth even for a scope that writes nothing, since the destructor lowers it for each
// scope. Verbose wins over trace: caption "A" and name "B" give "A:B{" with kLogVerbose but "A{"
// with kLogTrace alone. With an empty caption, verbose gives "B{" and trace alone gives no line.
void CTraceScope::Open() {
  RaiseDepth();
  if (CMessageWindow* w = MessageWindow()) w->SetInstance(GetModuleInstance());
  std::u16string line;
  bool open = false;
  if (flags_ & kLogVerbose) {
    line = caption_.empty() ? name_ : caption_ + u":" + name_;
    open = true;
  } else if ((flags_ & kLogTrace) && !caption_.empty()) {
    line = caption_;
    open = true;
  }
  if (open) {
    line += u"{";
    Sleep(0);
    ShowWindow();
    // The depth is already raised, so an outermost scope passes 1, which Flush turns into indent
    // 0. Lines inside it pass depth + 1 = 2 and get indent 1.
    WriteLine(line, TraceDepth(), kLinePlain);
  }
}

CTraceScope::~CTraceScope() {
  Sleep(0);
  // The same condition as in Open, so that each opening brace gets its closing one. It is written
  // before LowerDepth to stand at the scope's own depth.
  if ((flags_ & kLogVerbose) || ((flags_ & kLogTrace) && !caption_.empty())) {
    ShowWindow();
    WriteLine(u"}", TraceDepth(), kLinePlain);
  }
  LowerDepth();
}

// These tabs become part of the text itself, in addition to the indent that goes with the line's
// depth.
void CTraceScope::AppendIndent(std::u16string& s) { s.append(static_cast<size_t>(TraceDepth()), u'\t'); }

void CTraceScope::Trace(std::u16string_view text) {
  Sleep(0);
  // Only kLogTrace counts here: a scope with kLogVerbose alone writes its braces but none of the
  // Trace lines.
  if (!Tracing()) return;
  ShowWindow();
  WriteLine(text, TraceDepth() + 1, kLinePlain);
}

void CTraceScope::TracePair(std::u16string_view text, std::u16string_view value) {
  Sleep(0);
  if (!Tracing()) return;
  std::u16string line;
  AppendIndent(line);
  line.append(text).append(u" : ").append(value);
  ShowWindow();
  WriteLine(line, TraceDepth() + 1, kLinePlain);
}

void CTraceScope::TraceWithMessage(std::u16string_view text, UINT messageId) {
  Sleep(0);
  if (!Tracing()) return;
  std::u16string line;
  AppendIndent(line);
  line.append(text).append(u" : ").append(LoadMessageTextW(messageId));
  ShowWindow();
  WriteLine(line, TraceDepth() + 1, kLinePlain);
}

void CTraceScope::TraceNumber(std::u16string_view text, long number) {
  Sleep(0);
  if (!Tracing()) return;
  std::u16string line(text);
  line.append(u" : ").append(Decimal(number));
  ShowWindow();
  WriteLine(line, TraceDepth() + 1, kLinePlain);
}

// Writes nothing without a caption, though the window is shown by then. A false result is marked
// as an error line, a true one as a plain line.
void CTraceScope::TraceResult(std::u16string_view text, BOOL success) {
  Sleep(0);
  if (!Tracing()) return;
  ShowWindow();
  if (caption_.empty()) return;
  std::u16string line(text);
  line += success ? u":True" : u":False";
  WriteLine(line, TraceDepth() + 1, success ? kLinePlain : kLineError);
}

void CTraceScope::ShowMessage(std::u16string_view text, std::u16string_view, UINT style) {
  Sleep(0);
  ShowWindow();
  int type;
  // The warning icon 0x30 contains the bits of both 0x10 and 0x20, so it is compared whole and
  // first; a later test would take a warning for an error. A style with none of these icons writes
  // no line.
  if ((style & 0x30) == 0x30)
    type = kLineWarning;
  else if (style & 0x40)
    type = kLineInfo;
  else if (style & 0x10)
    type = kLineError;
  else if (style & 0x20)
    type = kLineQuestion;
  else
    return;
  WriteLine(text, TraceDepth() + 1, type);
}

// Reports only when the flag for the level is set: kLogError for 1, kLogWarning for 2. Code 5
// appears as "00000005H" in the text. Other levels write nothing, but still reach the last-error
// step.
void CTraceScope::ShowErrorMessage(DWORD code, UINT messageId, int level) {
  std::u16string message = LoadMessageTextW(messageId);
  std::u16string_view title, caption;
  UINT style = 0;
  if (level == 1) {
    title = u"致命的エラーが発生しました。";
    caption = u"Serious Error Message";
    style = MB_ICONERROR;
  } else if (level == 2) {
    title = u"警告が発生しました。";
    caption = u"Warning Message";
    style = MB_ICONWARNING;
  }
  if ((level == 1 && (flags_ & kLogError)) || (level == 2 && (flags_ & kLogWarning))) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08xH", static_cast<unsigned>(code));
    std::u16string text(title);
    text.append(u"\n[ErrorCode] : ").append(plat::Utf8ToUtf16(hex)).append(u"\n[Message] : ").append(message);
    ShowMessage(text, caption, style);
  }
  // Comes last because the calls above may change the last error themselves. Code 0 leaves it as
  // it is.
  if (code != 0) SetLastError(code);
}

// kLogDebugger sends the line to the debugger instead of the window, not to both. An error line at
// depth 2 with tag 0 becomes "X |0x00000000 : ", two tabs and the text. Here the depth is used as
// given, without the 1 that Flush takes off.
void CTraceScope::WriteLine(std::u16string_view text, int depth, int type) {
  if (!(flags_ & kLogDebugger)) {
    if (CMessageWindow* w = MessageWindow()) w->Post(text, depth, tag_, type);
    return;
  }
  std::u16string line(kPrefixes[type >= 0 && type <= 4 ? type : 0]);
  line += Hex8(tag_, true) + u" : ";
  line.append(static_cast<size_t>(depth > 0 ? depth : 0), u'\t');
  line += text;
  line += u'\n';
  WriteDebuggerLine(line);
}

void CTraceScope::ShowWindow() {
  // Lines for the debugger need no window, so no sink is made for them.
  if (flags_ & kLogDebugger) return;
  if (CMessageWindow* w = MessageWindow()) w->Show();
}

// ---- CMessageWindow

CMessageWindow::CMessageWindow() {
  // Must come before Layout, which enters this lock.
  InitializeCriticalSection(&lock_);
  Layout(530, 300);
}

CMessageWindow::~CMessageWindow() {
  Close();
  DeleteCriticalSection(&lock_);
}

void CMessageWindow::SetInstance(HINSTANCE instance) {
  if (instance) instance_ = instance;
}

// Expects the lock to be held, as Show does. A test sink comes first, then the host window, then
// the log file. Only a sink made here goes into ownedSink_, the pointer that Close deletes; a test
// sink stays with its giver. On failure sink_ stays null and the next Show tries again.
bool CMessageWindow::CreateDialog() {
  if (testSink_) {
    sink_ = testSink_;
    return true;
  }
  std::unique_ptr<TraceSink> s = UiSink::Find();
  if (!s) s = FileSink::Open();
  if (!s) return false;
  ownedSink_ = s.release();
  sink_ = ownedSink_;
  return true;
}

void CMessageWindow::Show() {
  EnterCriticalSection(&lock_);
  // After Close no new sink is made, so a late trace line cannot bring the window back.
  if (!sink_ && (closed_ || !CreateDialog())) {
    LeaveCriticalSection(&lock_);
    return;
  }
  if (!visible_) {
    visible_ = true;
    sink_->Show();
  }
  LeaveCriticalSection(&lock_);
}

// Keeps the sink and the rows, so lines posted meanwhile are still added. Clearing visible_ is
// what lets the next Show call the sink again.
void CMessageWindow::Hide() {
  EnterCriticalSection(&lock_);
  if (sink_ && visible_) {
    visible_ = false;
    sink_->Hide();
  }
  LeaveCriticalSection(&lock_);
}

void CMessageWindow::Post(std::u16string_view text, int depth, DWORD, int type) {
  EnterCriticalSection(&lock_);
  if (closed_) {
    LeaveCriticalSection(&lock_);
    return;
  }
  // Lines wait here until the window exists; the oldest go first when too many wait.
  if (queue_.size() >= kMaxQueued) queue_.pop_front();
  // The thread id is taken here because another thread may run the Flush that handles this line.
  // Type less one gives the image, -1 for a plain line.
  queue_.push_back({std::u16string(text), depth, type - 1, GetCurrentThreadId()});
  bool hasDialog = sink_ != nullptr;
  LeaveCriticalSection(&lock_);
  // Called outside the lock, since Flush gives up its time slice between lines. Flush tests the
  // sink again itself, as it may be gone by now.
  if (hasDialog) Flush();
}

void CMessageWindow::Flush() {
  EnterCriticalSection(&lock_);
  // Makes room by dropping the oldest row, once per call and before the queue is drained. The row
  // leaves rows_ and the sink together, so that indexes mean the same row in both.
  if (sink_ && rows_.size() >= static_cast<size_t>(kMaxRows)) {
    rows_.erase(rows_.begin());
    sink_->DeleteRow(0);
  }
  if (!sink_) {
    LeaveCriticalSection(&lock_);
    return;
  }
  LeaveCriticalSection(&lock_);
  // Takes one line at a time under the lock and prepares it outside, so other threads can post
  // meanwhile. Ends when the queue is empty or the sink is gone.
  for (;;) {
    EnterCriticalSection(&lock_);
    if (queue_.empty() || !sink_) {
      LeaveCriticalSection(&lock_);
      return;
    }
    Pending p = std::move(queue_.front());
    queue_.pop_front();
    LeaveCriticalSection(&lock_);
    Sleep(0);
    TraceRow row;
    // Long texts keep their start and end: 300 UTF-16 units become 236 + 3 + 10 = 249. A text of
    // 255 units stays whole.
    if (p.text.size() >= 256)
      row.text = p.text.substr(0, 236) + u"..." + p.text.substr(p.text.size() - 10);
    else
      row.text = std::move(p.text);
    row.indent = p.depth - 1;
    row.image = p.image;
    row.threadId = p.threadId;
    EnterCriticalSection(&lock_);
    // The sink may have been closed while the lock was free; the line is then dropped.
    if (sink_) {
      // Read before the push, so it is the new row's own position. The lock is held until the sink
      // has the row, which keeps both in the same order.
      int index = static_cast<int>(rows_.size());
      rows_.push_back(row);
      sink_->AddRow(index, row);
    }
    LeaveCriticalSection(&lock_);
  }
}

void CMessageWindow::Clear() {
  EnterCriticalSection(&lock_);
  // Lines still in the queue are not touched and appear with the next Flush.
  rows_.clear();
  if (sink_) sink_->Clear();
  LeaveCriticalSection(&lock_);
}

BOOL CMessageWindow::DeleteRow(int index) {
  EnterCriticalSection(&lock_);
  BOOL ok = FALSE;
  // An index outside the rows changes nothing and returns FALSE.
  if (index >= 0 && static_cast<size_t>(index) < rows_.size()) {
    rows_.erase(rows_.begin() + index);
    if (sink_) sink_->DeleteRow(index);
    ok = TRUE;
  }
  LeaveCriticalSection(&lock_);
  return ok;
}

std::u16string CMessageWindow::CopyToClipboard() {
  constexpr size_t kColumnLimit = 2047;
  EnterCriticalSection(&lock_);
  std::u16string text;
  for (const TraceRow& r : rows_) {
    text += Hex8(r.threadId, false).substr(0, kColumnLimit);
    text += u'\t';
    text.append(static_cast<size_t>(r.indent > 0 ? r.indent : 0), u'\t');
    text += r.text.substr(0, kColumnLimit);
    text += u'\n';
  }
  // Into zero-filled movable memory one byte longer than the text, as the OEM code page's text.
  if (OpenClipboard(nullptr)) {
    // The first conversion only measures the bytes. An empty text skips it, because
    // WideCharToMultiByte treats a length of 0 as an error; the block then holds just the closing
    // zero.
    const int n = text.empty() ? 0
                               : WideCharToMultiByte(CP_OEMCP, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                                     0, nullptr, nullptr);
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<SIZE_T>(n) + 1);
    if (char* p = mem ? static_cast<char*>(GlobalLock(mem)) : nullptr) {
      if (n > 0) WideCharToMultiByte(CP_OEMCP, 0, text.data(), static_cast<int>(text.size()), p, n, nullptr, nullptr);
      GlobalUnlock(mem);
      // Emptied only once the new data is ready, so a failed allocation leaves the old clipboard
      // contents in place.
      EmptyClipboard();
      // On success the system owns the memory and it must not be freed here; on failure it is
      // still ours.
      if (!SetClipboardData(CF_OEMTEXT, mem)) GlobalFree(mem);
    } else if (mem) {
      GlobalFree(mem);
    }
    CloseClipboard();
  }
  LeaveCriticalSection(&lock_);
  return text;
}

void CMessageWindow::Layout(int width, int height) {
  // Too small a size is ignored and the last placement stays; the least accepted is 300 by 231.
  if (width < 300 || height <= 230) return;
  EnterCriticalSection(&lock_);
  // For 530 by 300 the list is 509 by 263, and the buttons stand at y 277, the last one at x 432.
  controls_ = {{7, 7, width - 21, height - 37},
               {14, height - 23, 75, 23},
               {109, height - 23, 75, 23},
               {width - 98, height - 23, 75, 23}};
  LeaveCriticalSection(&lock_);
}

// Hides the sink before deleting it, then drops rows and waiting lines. closed_ makes Post and
// Show do nothing until SetSink resets it. A second call finds null pointers and does no harm,
// which the destructor relies on after DeleteMessageWindow.
void CMessageWindow::Close() {
  EnterCriticalSection(&lock_);
  if (sink_ && visible_) sink_->Hide();
  visible_ = false;
  sink_ = nullptr;
  delete ownedSink_;
  ownedSink_ = nullptr;
  queue_.clear();
  rows_.clear();
  closed_ = true;
  LeaveCriticalSection(&lock_);
}

// Starts afresh, even after Close. The given sink is used from the next Show on and remains the
// caller's; null brings back the automatic choice.
void CMessageWindow::SetSink(TraceSink* sink) {
  EnterCriticalSection(&lock_);
  if (sink_ && visible_) sink_->Hide();
  delete ownedSink_;
  ownedSink_ = nullptr;
  testSink_ = sink;
  sink_ = nullptr;
  visible_ = false;
  closed_ = false;
  rows_.clear();
  queue_.clear();
  LeaveCriticalSection(&lock_);
}

bool CMessageWindow::HasDialog() {
  EnterCriticalSection(&lock_);
  bool r = sink_ != nullptr;
  LeaveCriticalSection(&lock_);
  return r;
}

bool CMessageWindow::Visible() {
  EnterCriticalSection(&lock_);
  bool r = visible_;
  LeaveCriticalSection(&lock_);
  return r;
}

int CMessageWindow::RowCount() {
  EnterCriticalSection(&lock_);
  int n = static_cast<int>(rows_.size());
  LeaveCriticalSection(&lock_);
  return n;
}

std::vector<TraceRow> CMessageWindow::Rows() {
  EnterCriticalSection(&lock_);
  // A copy made under the lock, so the caller can read it while other threads add rows.
  auto r = rows_;
  LeaveCriticalSection(&lock_);
  return r;
}

size_t CMessageWindow::Queued() {
  EnterCriticalSection(&lock_);
  size_t n = queue_.size();
  LeaveCriticalSection(&lock_);
  return n;
}

std::vector<CMessageWindow::ControlRect> CMessageWindow::Controls() {
  EnterCriticalSection(&lock_);
  auto c = controls_;
  LeaveCriticalSection(&lock_);
  return c;
}

CMessageWindow* MessageWindow() { return g_window; }

void CreateMessageWindow() {
  if (!g_window) g_window = new CMessageWindow();
}

void DeleteMessageWindow() {
  CMessageWindow* w = g_window;
  // Cleared before the window is closed, so that MessageWindow() already answers null while the
  // sink is being taken down.
  g_window = nullptr;
  if (w) {
    w->Close();
    delete w;
  }
}
