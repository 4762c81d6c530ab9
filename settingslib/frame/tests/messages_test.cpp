#include <gtest/gtest.h>

#include "platform/win/simulated_sleep.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"

namespace {

TEST(Messages, TableHoldsTheMessagesAndTheGaps) {
  EXPECT_EQ(plat::Utf16ToUtf8(LoadMessageTextW(4300)), "ﾌﾟﾘﾝﾀ名が不正です。");
  EXPECT_EQ(plat::Utf16ToUtf8(LoadMessageTextW(4356)), "現在の ﾌﾟﾘﾝﾀﾄﾞﾗｲﾊﾞ では、この ﾊﾟﾗﾒｰﾀ は設定できません。");
  // Two ids of the range have no text: the device-context update failure (4327) reports an empty line.
  EXPECT_TRUE(LoadMessageTextW(4326).empty());
  EXPECT_TRUE(LoadMessageTextW(4327).empty());
  int present = 0;
  for (UINT id = 4300; id <= 4356; ++id) present += !LoadMessageTextW(id).empty();
  EXPECT_EQ(present, 55);
  // ANSI in the machine's code page (932 by default).
  std::string ansi;
  EXPECT_GT(LoadMessageText(4348, ansi), 0);
  EXPECT_EQ(plat::AnsiToUtf16(ansi), LoadMessageTextW(4348));
  EXPECT_EQ(plat::Utf16ToUtf8(LoadMessageTextW(4002)), "IN qvPAPI_Get()");
}

TEST(Messages, ReportsWriteAtTheirLevels) {
  struct Case {
    const char* what;
    std::function<void()> report;
    int image;  // -2: nothing written
  } cases[] = {
      {"error on", [] { ReportError(kLogError, 4300); }, 3},
      {"error off", [] { ReportError(kLogWarning, 4300); }, -2},
      {"warning on", [] { ReportWarning(kLogWarning, 4348); }, 2},
      {"warning off", [] { ReportWarning(kLogError, 4348); }, -2},
      {"message error", [] { ReportMessage(kLevelError, 4301); }, 3},
      {"message warning", [] { ReportMessage(kLevelWarning, 4354); }, 2},
      {"message trace", [] { ReportMessage(kLevelTrace, 4354); }, 0},
      {"message other level", [] { ReportMessage(3, 4354); }, -2},
      {"trace text", [] { ReportTraceText(kLogTrace, u"t"); }, 0},
      {"trace number", [] { ReportTraceNumber(u"n", 3); }, 0},
  };
  for (const auto& c : cases) {
    SinkScope s;
    c.report();
    if (c.image == -2) {
      EXPECT_TRUE(s.sink.rows.empty()) << c.what;
    } else {
      ASSERT_EQ(s.sink.rows.size(), 1u) << c.what;
      EXPECT_EQ(s.sink.rows[0].image, c.image) << c.what;
    }
  }
}

// A report writes its line as a scope's trace line is written: it yields first, in the window and in the
// debugger output alike.
TEST(Messages, ReportsYieldBeforeTheirLineAsTraceLinesDo) {
  plat::testing::ScopedSimulatedSleep simulated;
  const long traceLine = YieldsBeforeFirstRow([] {
    CTraceScope s(u"", u"", nullptr, kLogTrace);
    s.Trace(u"x");
  });
  ASSERT_GT(traceLine, 0);
  const auto debuggerYields = [](const std::function<void()>& call) {
    plat::SetDebugOutputHook([](std::u16string_view) {});
    const uint64_t before = plat::testing::SimulatedYieldsLeftOut();
    call();
    const uint64_t yields = plat::testing::SimulatedYieldsLeftOut() - before;
    plat::SetDebugOutputHook({});
    return yields;
  };
  const uint64_t debuggerTraceLine = debuggerYields([] {
    CTraceScope s(u"", u"", nullptr, kLogTrace | kLogDebugger);
    s.Trace(u"x");
  });
  const struct {
    const char* what;
    std::function<void(DWORD)> report;
    DWORD flags;
  } cases[] = {
      {"message error", [](DWORD) { ReportMessage(kLevelError, 4301); }, 0},
      {"message warning", [](DWORD) { ReportMessage(kLevelWarning, 4354); }, 0},
      {"message trace", [](DWORD) { ReportMessage(kLevelTrace, 4002); }, 0},
      {"error", [](DWORD f) { ReportError(f, 4300); }, kLogError},
      {"warning", [](DWORD f) { ReportWarning(f, 4348); }, kLogWarning},
      {"warning text", [](DWORD f) { ReportWarningText(f, u"w", u"n"); }, kLogWarning},
      {"parameter error", [](DWORD f) { ReportParamError(f, 4350, 1041); }, kLogWarning},
      {"trace parameter error", [](DWORD f) { ReportTraceParamError(f, 4350, 1041); }, kLogTrace},
      {"trace text", [](DWORD f) { ReportTraceText(f, u"t"); }, kLogTrace},
      {"trace pair", [](DWORD f) { ReportTracePair(f, u"a", u"b"); }, kLogTrace},
      {"trace number", [](DWORD) { ReportTraceNumber(u"n", 3); }, 0},
      {"trace with message", [](DWORD) { ReportTraceWithMessage(u"m", 4300); }, 0},
  };
  for (const auto& c : cases) {
    std::string first;
    EXPECT_EQ(YieldsBeforeFirstRow([&] { c.report(c.flags); }, &first), traceLine) << c.what;
    EXPECT_FALSE(first.empty()) << c.what;
    // The reports by message id and the unflagged ones always reach the window; the others follow the flags.
    if (c.flags) {
      EXPECT_EQ(debuggerYields([&] { c.report(c.flags | kLogDebugger); }), debuggerTraceLine) << c.what;
    }
  }
}

TEST(Messages, ParamReportsSetLastErrorEvenWhenSilent) {
  SinkScope s;
  SetLastError(0);
  ReportParamError(0, 4350, 1041);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_TRUE(s.sink.rows.empty());
  SetLastError(0);
  ReportParamError(kLogWarning, 4350, 1041);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  ASSERT_EQ(s.sink.rows.size(), 1u);
  EXPECT_EQ(plat::Utf16ToUtf8(s.sink.rows[0].text), "PaperSize:指定された値が正しくありません。");
}

TEST(Messages, MessagesByIdReachTheWindowUnderTheDebuggerFlag) {
  SinkScope s;
  std::vector<std::string> debugger;
  plat::SetDebugOutputHook([&](std::u16string_view t) { debugger.push_back(plat::Utf16ToUtf8(t)); });
  ReportIf(kLogError | kLogDebugger, kLevelError, 4300);
  ReportError(kLogError | kLogDebugger, 4301);
  plat::SetDebugOutputHook({});
  ASSERT_EQ(s.sink.rows.size(), 1u);
  EXPECT_EQ(plat::Utf16ToUtf8(s.sink.rows[0].text), "ﾌﾟﾘﾝﾀ名が不正です。");
  ASSERT_EQ(debugger.size(), 1u);
  EXPECT_EQ(debugger[0].substr(0, 3), "X |");
  EXPECT_NE(debugger[0].find("OpenPrinter() に失敗しました。"), std::string::npos);
}

TEST(Messages, ErrorMessageOfAScope) {
  SinkScope s;
  SetLastError(0);
  {
    CTraceScope scope(u"", u"", nullptr, 0);
    scope.ShowErrorMessage(5, 4311, kLevelError);
  }
  EXPECT_TRUE(s.sink.rows.empty());
  EXPECT_EQ(GetLastError(), 5u);
  {
    CTraceScope scope(u"", u"", nullptr, kLogWarning);
    scope.ShowErrorMessage(0, 4311, kLevelWarning);
  }
  ASSERT_EQ(s.sink.rows.size(), 1u);
  EXPECT_EQ(plat::Utf16ToUtf8(s.sink.rows[0].text),
            "警告が発生しました。\n[ErrorCode] : 00000000H\n[Message] : ﾌﾟﾘﾝﾀ情報取得に失敗しました。");
  EXPECT_EQ(s.sink.rows[0].image, 2);
  EXPECT_EQ(GetLastError(), 5u);  // code 0 leaves it
}

TEST(Messages, LibraryLastErrorAndSystemErrorLine) {
  SetLibraryLastError(0);
  EXPECT_EQ(SetLibraryLastError(1343), 1343u);
  EXPECT_EQ(GetLibraryLastError(), 1343u);
  SetLastError(4300);
  CaptureLastError();
  EXPECT_EQ(GetLibraryLastError(), 4300u);
  std::vector<std::string> out;
  plat::SetDebugOutputHook([&](std::u16string_view t) { out.push_back(plat::Utf16ToUtf8(t)); });
  LogSystemError(0);
  plat::SetDebugOutputHook({});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].substr(0, 16), "X |0xFFFFFFFF : ");
  EXPECT_NE(out[0].find("[0x000010CC] : ﾌﾟﾘﾝﾀ名が不正です。\n"), std::string::npos);
}

}  // namespace
