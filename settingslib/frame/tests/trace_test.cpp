/*
 * Drives trace scopes and the message window they write to, and checks the rows, icons, indents
 * and nesting depth that result. A scope writes its opening row when it is constructed and its
 * closing brace when it is destroyed, so the tests put it in an inner block and look at the sink
 * after that block. Rows go through the process's one message window to the installed sink, or to
 * the debugger output when that flag is set. Rows posted directly wait in a queue until the window
 * exists, which is why several tests call Show before Post. The last tests reach the window
 * through the clipboard and the user interface backend.
 */
#include <gtest/gtest.h>

#include "platform/text/text.h"
#include "platform/ui/backend.h"
#include "platform/win/clipboard.h"
#include "platform/win/memory.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/tests/trace_support.h"

namespace {

using Lines = std::vector<std::string>;

// The hook refers to the local list, so it has to be replaced by an empty one before the function
// returns.
std::vector<std::string> CaptureDebugger(const std::function<void()>& fn) {
  std::vector<std::string> out;
  plat::SetDebugOutputHook([&](std::u16string_view s) { out.push_back(plat::Utf16ToUtf8(s)); });
  fn();
  plat::SetDebugOutputHook({});
  return out;
}

// The dialog is made on demand: with flags 0 nothing is written, so no window appears either.
TEST(TraceScope, FlagsZeroWriteNothingAndOpenNoWindow) {
  SinkScope s;
  {
    CTraceScope scope(u"印刷", u"C::F()", nullptr, 0);
    scope.Trace(u"x");
    scope.TraceNumber(u"n", 1);
    scope.TraceResult(u"Result", 1);
  }
  EXPECT_TRUE(s.sink.rows.empty());
  EXPECT_EQ(s.sink.shows, 0);
  EXPECT_FALSE(MessageWindow()->HasDialog());
}

// Without the verbose flag the opening row carries the caption alone; the name C::F() stays out.
TEST(TraceScope, CaptionedScopeFramesItsLines) {
  SinkScope s;
  int before = TraceDepth();
  {
    CTraceScope scope(u"初期化", u"C::F()", nullptr, kLogTrace);
    EXPECT_EQ(TraceDepth(), before + 1);
    scope.Trace(u"a");
    scope.TraceNumber(u"n", -5);
    scope.TracePair(u"k", u"v");
    scope.TraceResult(u"Result", 0);
  }
  EXPECT_EQ(TraceDepth(), before);
  // A pair line has its indent as tabs inside the text, while the other rows carry it in the
  // indent field alone.
  std::string tabs(static_cast<size_t>(before + 1), '\t');
  EXPECT_EQ(s.sink.Texts(), (Lines{"初期化{", "a", "n : -5", tabs + "k : v", "Result:False", "}"}));
  EXPECT_EQ(s.sink.rows[1].indent, before + 1);
  // Row 4 is "Result:False": a result of 0 gets the error icon, whereas the opening row has none,
  // given as -1.
  EXPECT_EQ(s.sink.rows[4].image, 3);  // error icon
  EXPECT_EQ(s.sink.rows[0].image, -1);
  EXPECT_EQ(s.sink.rows[0].threadId, GetCurrentThreadId());
}

TEST(TraceScope, EmptyCaptionWritesNoBracesButItsLines) {
  SinkScope s;
  {
    CTraceScope scope(u"", u"C::F()", nullptr, kLogTrace);
    scope.Trace(u"line");
    scope.TraceResult(u"Result", 1);  // only for captioned scopes
  }
  EXPECT_EQ(s.sink.Texts(), (Lines{"line"}));
}

// The verbose flag is enough for braces without kLogTrace. Caption and name are joined by a colon,
// and a scope without a caption opens with its name.
TEST(TraceScope, VerboseOpensWithCaptionAndName) {
  SinkScope s;
  { CTraceScope scope(u"作成", u"C::F()", nullptr, kLogVerbose); }
  { CTraceScope scope(u"", u"C::G()", nullptr, kLogVerbose); }
  EXPECT_EQ(s.sink.Texts(), (Lines{"作成:C::F(){", "}", "C::G(){", "}"}));
}

TEST(TraceScope, DebuggerFlagBypassesTheWindow) {
  SinkScope s;
  int depth = TraceDepth();
  auto out = CaptureDebugger([] {
    CTraceScope scope(u"", u"", nullptr, kLogTrace | kLogDebugger);
    scope.ShowMessage(u"info", u"SHOW_MESSAGEBOX_DEBUG", 0x40);
  });
  EXPECT_TRUE(s.sink.rows.empty());
  EXPECT_FALSE(MessageWindow()->HasDialog());
  ASSERT_EQ(out.size(), 1u);
  // The message lands two tabs deeper than the depth measured before the scope, and style 0x40
  // gives it the letter i.
  EXPECT_EQ(out[0], "i |0x00000000 : " + std::string(static_cast<size_t>(depth + 2), '\t') + "info\n");
}

TEST(TraceScope, ShowMessageTypeFollowsTheIcon) {
  struct Case {
    UINT style;
    int image;  // -2: no line
  } cases[] = {{0x10, 3}, {0x30, 2}, {0x40, 0}, {0x20, 1}, {0x00, -2}, {0x01, -2}};
  for (const auto& c : cases) {
    SinkScope s;
    {
      // Flags 0 silence Trace but not ShowMessage, whose line depends on the icon in the style. A
      // style without an icon, 0x00 or 0x01, writes none.
      CTraceScope scope(u"", u"", nullptr, 0);
      scope.ShowMessage(u"m", u"c", c.style);
    }
    if (c.image == -2) {
      EXPECT_TRUE(s.sink.rows.empty()) << c.style;
    } else {
      ASSERT_EQ(s.sink.rows.size(), 1u) << c.style;
      EXPECT_EQ(s.sink.rows[0].image, c.image) << c.style;
    }
  }
}

TEST(MessageWindow, LongLinesAreShortened) {
  SinkScope s;
  std::u16string text;
  // The repeating alphabet shows where the cut falls: a shift by one character would change the
  // letters next to the dots.
  for (int i = 0; i < 300; ++i) text += static_cast<char16_t>(u'a' + i % 26);
  {
    CTraceScope scope(u"", u"", nullptr, kLogTrace);
    scope.Trace(text);
  }
  ASSERT_EQ(s.sink.rows.size(), 1u);
  // The first 236 characters, three dots and the last 10 (290 to 299) make 249.
  EXPECT_EQ(s.sink.rows[0].text, text.substr(0, 236) + u"..." + text.substr(290));
  EXPECT_EQ(s.sink.rows[0].text.size(), 249u);
}

TEST(MessageWindow, FullListDropsItsOldestRow) {
  SinkScope s;
  CMessageWindow* w = MessageWindow();
  w->Show();
  for (int i = 0; i < CMessageWindow::kMaxRows; ++i) w->Post(u"x", 1, 0, 0);
  EXPECT_EQ(w->RowCount(), CMessageWindow::kMaxRows);
  EXPECT_TRUE(s.sink.deleted.empty());
  // One row past the limit: row 0 is deleted to make room, so the count stays at kMaxRows and the
  // new row is the last.
  w->Post(u"last", 1, 0, 0);
  EXPECT_EQ(s.sink.deleted, std::vector<int>{0});
  EXPECT_EQ(w->RowCount(), CMessageWindow::kMaxRows);
  EXPECT_EQ(w->Rows().back().text, u"last");
}

TEST(MessageWindow, LinesWaitUntilTheWindowExistsAndHiddenWindowReappears) {
  SinkScope s;
  CMessageWindow* w = MessageWindow();
  w->Post(u"early", 1, 0, 0);
  EXPECT_EQ(w->Queued(), 1u);
  EXPECT_TRUE(s.sink.rows.empty());
  {
    // The first traced line brings the window up, and the queued row goes out ahead of it, which
    // keeps the order of writing.
    CTraceScope scope(u"", u"", nullptr, kLogTrace);
    scope.Trace(u"next");
  }
  EXPECT_EQ(s.sink.Texts(), (Lines{"early", "next"}));
  w->Hide();
  EXPECT_FALSE(w->Visible());
  {
    CTraceScope scope(u"", u"", nullptr, kLogTrace);
    scope.Trace(u"again");
  }
  EXPECT_TRUE(w->Visible());
  // One show when the window first came up and one when the line after Hide brought it back.
  EXPECT_EQ(s.sink.shows, 2);
  EXPECT_EQ(s.sink.hides, 1);
}

TEST(MessageWindow, CopyClearDeleteAndLayout) {
  SinkScope s;
  CMessageWindow* w = MessageWindow();
  w->Show();
  w->Post(u"one", 1, 0, 0);
  w->Post(u"two", 3, 0, 1);
  char tid[16];
  std::snprintf(tid, sizeof tid, "0x%08x", GetCurrentThreadId());
  // Each row is copied as thread number, one tab per indent level, text and newline, so indent 3
  // gives three tabs.
  EXPECT_EQ(plat::Utf16ToUtf8(w->CopyToClipboard()), std::string(tid) + "\tone\n" + tid + "\t\t\ttwo\n");
  // Two rows have the indexes 0 and 1, so 2 is refused and nothing is removed.
  EXPECT_FALSE(w->DeleteRow(2));
  EXPECT_TRUE(w->DeleteRow(0));
  EXPECT_EQ(w->RowCount(), 1);
  w->Clear();
  EXPECT_EQ(w->RowCount(), 0);
  EXPECT_EQ(s.sink.clears, 1);

  w->Layout(600, 400);
  auto c = w->Controls();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].width, 579);
  EXPECT_EQ(c[0].height, 363);
  EXPECT_EQ(c[1].y, 377);
  EXPECT_EQ(c[2].x, 109);
  EXPECT_EQ(c[3].x, 502);
  w->Layout(299, 400);  // too small: nothing changes
  EXPECT_EQ(w->Controls()[3].x, 502);
}

}  // namespace

// Copy puts the rows on the clipboard as the OEM code page's text in a zero-filled block one byte longer; a
// clipboard another program holds open keeps what it had.
TEST(MessageWindow, CopyPutsTheRowsOnTheClipboardAsOemText) {
  SinkScope s;
  CMessageWindow* w = MessageWindow();
  w->Show();
  w->Post(u"用紙 A4", 2, 0, 0);
  char tid[16];
  std::snprintf(tid, sizeof tid, "0x%08x", GetCurrentThreadId());
  const std::string expected = std::string(tid) + "\t\t" + plat::Utf16ToAnsi(u"用紙 A4") + "\n";
  auto held = [] {
    if (!OpenClipboard(nullptr)) return std::string("(not open)");
    std::string out = "(none)";
    if (HGLOBAL h = GetClipboardData(CF_OEMTEXT)) {
      // Takes the block's full size instead of stopping at the first zero, so the closing zero
      // byte is compared too. The handle stays the clipboard's own and is unlocked, not freed.
      out.assign(static_cast<const char*>(GlobalLock(h)), GlobalSize(h));
      GlobalUnlock(h);
    }
    CloseClipboard();
    return out;
  };
  w->CopyToClipboard();
  EXPECT_EQ(held(), expected + std::string(1, '\0'));
  w->Post(u"more", 1, 0, 0);
  plat::clip::SetHeldElsewhere(true);
  w->CopyToClipboard();
  // Has to be lifted before held() opens the clipboard again. The row "more" is missing from the
  // expected text because that copy could not replace the old one.
  plat::clip::SetHeldElsewhere(false);
  EXPECT_EQ(held(), expected + std::string(1, '\0'));
}

// In a program with windows the window's own buttons, Enter and a new size reach the message window.
TEST(MessageWindow, ItsButtonsClearCopyAndHideIt) {
  plat::ui::ResetBackend();
  CreateMessageWindow();
  CMessageWindow* w = MessageWindow();
  // With no sink installed, the window appears through the user interface backend, where its
  // buttons can be pressed.
  w->SetSink(nullptr);
  auto trace = [](const char16_t* text) {
    CTraceScope scope(u"", u"", nullptr, kLogTrace);
    scope.Trace(text);
  };
  trace(u"one");
  ASSERT_TRUE(w->HasDialog());
  ASSERT_EQ(w->RowCount(), 1);
  plat::ui::Backend& ui = plat::ui::CurrentBackend();
  // An empty control name addresses the window itself, as the resize below does.
  auto press = [&](const char* control, const char* action = "click", nlohmann::json value = nullptr) {
    return ui.Deliver({"TRELM Message", control, action, std::move(value)});
  };
  ASSERT_TRUE(OpenClipboard(nullptr));
  // Emptied first, so that the text format found after the press can only come from Copy.
  EmptyClipboard();
  CloseClipboard();
  EXPECT_TRUE(press("Copy"));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_OEMTEXT));
  EXPECT_TRUE(press("", "resize", {{"width", 600}, {"height", 400}}));
  EXPECT_EQ(w->Controls().at(3).x, 502);
  EXPECT_TRUE(press("Clear"));
  EXPECT_EQ(w->RowCount(), 0);
  EXPECT_TRUE(press("Close"));
  EXPECT_FALSE(w->Visible());
  trace(u"two");
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(press("list", "key", "Enter"));
  EXPECT_FALSE(w->Visible());
  RecordingSink other;
  w->SetSink(&other);  // the window's commands stop with its sink
  trace(u"three");
  press("Clear");
  // The press on Clear takes nothing away: a row is still there, and the new sink was not told to
  // clear.
  EXPECT_EQ(w->RowCount(), 1);
  EXPECT_EQ(other.clears, 0);
  // The sink is a local of this test, and the window would otherwise keep a pointer to it after
  // the test ends.
  w->SetSink(nullptr);
  plat::ui::ResetBackend();
}
