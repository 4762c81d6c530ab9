/*
 * Calls operations of a fax printer object while a recording sink collects the trace, and compares
 * the rows each one writes with literal texts. The first test keeps one object and sets it up anew
 * for each row of a table; the other two make their own objects and watch initialising and
 * destruction. The order around a call matters: values are stored with tracing off, then the sink
 * goes in, the flags under test are switched on and the rows are cleared, so that what is left
 * comes from the call. Nesting depth tells an operation's own rows from those of the operations it
 * calls.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/fixture.h"
#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/tests/trace_support.h"

namespace {

// A fax printer object that reads no driver data, so only the operation under test traces at its level.
class CTraceTestObject : public CDrvQvBase {
 public:
  using CDrvQvBase::CDrvQvBase;
  int CreatePDInfo() override { return initialised() ? 1 : 0; }
};

// The lines an operation's own scope writes: every row at the scope's level and the rows one deeper that are
// not braces of nested scopes (the indent tabs of pair lines removed).
std::vector<std::string> OwnLines(const RecordingSink& sink, int depth) {
  std::vector<std::string> own;
  for (const TraceRow& r : sink.rows) {
    std::string t = plat::Utf16ToUtf8(r.text);
    // The tabs of a pair line are part of its text and would spoil the comparison. For a text of
    // tabs alone the search gives npos, and the erase leaves an empty string.
    t.erase(0, t.find_first_not_of('\t'));
    // With depth 0, rows at indent 0 are kept, braces included. At indent 1 "Result : 7" is kept
    // but a nested "X(){" and its "}" are not, and rows at indent 2 or deeper are dropped.
    if (r.indent == depth || (r.indent == depth + 1 && t != "}" && !t.ends_with("{"))) own.push_back(t);
  }
  return own;
}

constexpr DWORD kTrace = kLogTrace;
// The verbose flag puts the name into the opening row: the job owner scope opens with its caption
// alone under kTrace, and with caption, colon and CDrvQvBase::GetJobOwner() here.
constexpr DWORD kVerbose = kLogTrace | kLogVerbose;

// One operation and the rows it must leave. The lists are compared whole and in order, so an
// extra, lacking or moved row fails the case, and an empty list demands silence.
struct Case {
  const char* label;
  DWORD flags;
  std::function<void(CDrvQvBase&)> call;
  std::vector<std::string> lines;
};

TEST(TraceScopesTest, OperationsOpenTheirScopesWithTheirCaptionAndName) {
  plat::testing::MachineFixture machine;
  // A new object starts with one reference and is destroyed when the last is released, so the
  // pointer's deleter calls Release instead of delete. Being declared after the machine, the
  // object is also gone before the machine is.
  std::unique_ptr<CDrvQvBase, void (*)(CDrvQvBase*)> object(
      new CTraceTestObject(0, "Fax", "Fax Driver", 101, 120, 7, 0x02000000, 46),
      [](CDrvQvBase* o) { o->Release(); });
  CDrvQvBase& o = *object;
  ASSERT_EQ(o.Initialize(nullptr, 0), 1);

  const SHORT margins[4] = {50, 50, 50, 50};
  const std::vector<BYTE> noEntries(fax_memory::kHeader, 0);
  const Case cases[] = {
      {"AddRef and Release", kTrace,
       [](CDrvQvBase& p) {
         // AddRef must come first: the object holds a single reference, and a Release alone would
         // destroy it under the cases that follow.
         p.AddRef();
         p.Release();
       },
       {"参照カウントInc CDrvQvBase::AddRef(){", "}", "参照カウントDec CDrvQvBase::Release(){", "}"}},
      {"GetDriverType", kTrace, [](CDrvQvBase& p) { p.GetDriverType(); },
       {"プリンタドライバ情報取得 CDrvQvBase::GetDriverType(){", "}"}},
      {"GetDriverTypeDetail", kTrace, [](CDrvQvBase& p) { p.GetDriverTypeDetail(); },
       {"プリンタドライバ情報取得 CDrvQvBase::GetDriverTypeDetail(){", "}"}},
      {"GetDriverID", kTrace, [](CDrvQvBase& p) { p.GetDriverID(); },
       {"プリンタドライバ情報取得 CDrvQvBase::GetDriverID(){", "}"}},
      {"IsThisName", kTrace, [](CDrvQvBase& p) { p.IsThisName("Fax Driver", 0x02000000); },
       {"プリンタオブジェクト検索 CDrvQvBase::IsThisName(){", "}"}},
      {"GetData int, verbose", kVerbose,
       [](CDrvQvBase& p) {
         // With the verbose flag the opening row also shows the requested number, padded to eight
         // hex digits: 0x9001 appears as 0x00009001.
         int v = 0;
         p.GetData(&v, 0x9001);
       },
       {"CDrvQvBase::GetData( int ):値の取得 (0x00009001){", "Result : 7", "}"}},
      // A 32-bit value traced as the signed number it is, whatever the width of the output.
      {"GetData DWORD of all ones, verbose", kVerbose,
       [](CDrvQvBase& p) {
         DWORD v = 0;
         p.GetData(&v, 0x9003);
       },
       {"CDrvQvBase::GetData( DWORD ):値の取得 (0x00009003){", "Result : -1", "}"}},
      {"GetData WORD of all ones", kTrace,
       [](CDrvQvBase& p) {
         // The stored -1 is cut to its low 16 bits, 0xFFFF, and traced as 65535, while the DWORD
         // case above shows the same stored value as -1.
         WORD v = 0;
         p.GetData(&v, 0x9003);
       },
       {"CDrvQvBase::GetData( WORD ){", "Result : 65535", "}"}},
      {"GetData string, verbose", kVerbose,
       [](CDrvQvBase& p) {
         char v[8];
         p.GetData(v, sizeof v, 0x9002);
       },
       {"CDrvQvBase::GetData( string ):値の取得 (0x00009002){", "Result : \"Abc\"", "}"}},
      {"GetData UNICODE string", kTrace,
       [](CDrvQvBase& p) {
         char16_t v[8];
         // The size handed over is 8, the number of char16_t elements; sizeof v would give 16.
         p.GetData(v, 8, 0x9002);
       },
       {"CDrvQvBase::GetData( UNICODE string ){", "Result : \"Abc\"", "}"}},
      {"GetFormDBPaperID", kTrace, [](CDrvQvBase& p) { p.GetFormDBPaperID("A4"); },
       {"Form DB 用紙IDの取得 CDrvQvBase::GetFormDBPaperID(){", "}"}},
      {"GetFormDBPaperName", kTrace,
       [](CDrvQvBase& p) {
         char name[64];
         p.GetFormDBPaperName(99, name, sizeof name);
       },
       {"Form DB 用紙名称の取得 CDrvQvBase::GetFormDBPaperName(){", "Result:False", "}"}},
      {"GetJobOwner", kTrace,
       [](CDrvQvBase& p) {
         int mode = 0;
         char name[33];
         p.GetJobOwner(&mode, name);
       },
       {"ジョブオーナー名の取得{", "Result:False", "}"}},
      {"GetJobOwner, verbose", kVerbose,
       [](CDrvQvBase& p) {
         int mode = 0;
         char name[33];
         p.GetJobOwner(&mode, name);
       },
       {"ジョブオーナー名の取得:CDrvQvBase::GetJobOwner(){", "Result:False", "}"}},
      {"SetJobOwnerHJ25, verbose", kVerbose, [](CDrvQvBase& p) { p.SetJobOwnerHJ25(9, "", nullptr, 0); },
       {"ジョブオーナー名の設定:CDrvQvBase::SetJobOwnerHJ25(){", "Result:False", "}"}},
      {"SetPaperMargin", kTrace, [&](CDrvQvBase& p) { p.SetPaperMargin("A4", margins); },
       {"余白の設定{", "Result:False", "}"}},
      {"GetPaperMargin, verbose", kVerbose,
       [](CDrvQvBase& p) {
         SHORT answer[5];
         p.GetPaperMargin("A4", answer);
       },
       {"余白の取得:CDrvQvBase::GetPaperMargin(){", "Result:False", "}"}},
      {"GetFaxAddressNum", kTrace, [](CDrvQvBase& p) { p.GetFaxAddressNum(); },
       {"FAX宛先情報数取得{", "Result : 0", "}"}},
      {"GetFaxAddressInfo2, verbose", kVerbose,
       [](CDrvQvBase& p) {
         FaxAddressInfo2 info{};
         p.GetFaxAddressInfo2(&info, 1);
       },
       {"FAX宛先情報取得:CDrvQvBase::GetFaxAddressInfo2(){", "}"}},
      {"GetFaxSendSheet", kTrace,
       [](CDrvQvBase& p) {
         FaxSendSheet sheet{};
         p.GetFaxSendSheet(&sheet);
       },
       {"FAX送信シート情報取得{", "Result:True", "}"}},
      {"DeleteFaxAddressInfo", kTrace, [](CDrvQvBase& p) { p.DeleteFaxAddressInfo(); },
       {"FAX宛先情報削除{", "Result:False", "}"}},
      {"SetFaxShowDialog, verbose", kVerbose, [](CDrvQvBase& p) { p.SetFaxShowDialog(1); },
       {"送信確認ダイアログの表示/非表示指定:CDrvQvBase::SetFaxShowDialog(){", "}"}},
      // The work-file operations carry only a name: braces with the verbose flag alone, their texts always.
      {"CheckPermitOpen", kTrace, [](CDrvQvBase& p) { p.CheckPermitOpen(); }, {"Printer All Access : NG"}},
      {"CheckPermitReg, verbose", kVerbose, [](CDrvQvBase& p) { p.CheckPermitReg(); },
       {"CDrvQvBase::CheckPermitReg(){", "Registry Read/Write Access : NG", "}"}},
      {"WriteFaxXPJLCommand", kTrace,
       [&](CDrvQvBase& p) { p.WriteFaxXPJLCommand(-1, noEntries.data(), static_cast<DWORD>(noEntries.size())); },
       {}},
      {"WriteFaxXPJLCommand, verbose", kVerbose,
       [&](CDrvQvBase& p) { p.WriteFaxXPJLCommand(-1, noEntries.data(), static_cast<DWORD>(noEntries.size())); },
       {"CDrvQvBase::WriteFaxXPJLCommand(){", "}"}},
  };
  for (const Case& c : cases) {
    // Puts the flags back to 0 before the values are stored, as the case before left its own flags
    // on and SetData must not trace under them.
    ASSERT_EQ(o.Initialize(nullptr, 0), 1);
    o.SetData(7, 0x9001);
    o.SetData("Abc", 0x9002);
    o.SetData(-1, 0x9003);
    SinkScope sink;
    // This call still traces under the 0 set above, and the flags of the case hold from its end.
    // The three stored values have to outlive it, because the GetData cases read them.
    ASSERT_EQ(o.Initialize(nullptr, c.flags), 1);
    sink.sink.rows.clear();
    // Taken outside the operation's scope, so the scope's braces lie at this depth and its texts
    // one deeper, as OwnLines expects.
    const int depth = TraceDepth();
    c.call(o);
    EXPECT_EQ(OwnLines(sink.sink, depth), c.lines) << c.label;
  }
  // Takes the last case's verbose flags off, so that the release at the end of the test runs
  // untraced.
  o.Initialize(nullptr, 0);
}

// Initialising traces under the flags the object held until then; the flags passed take effect after it.
TEST(TraceScopesTest, InitialisingTracesUnderTheFlagsHeldBefore) {
  plat::testing::MachineFixture machine;
  const std::string opening = "プリンタオブジェクト初期化 CDrvQvBase::Initialize(){";
  const struct {
    DWORD held, passed;
    // The number of opening rows expected. Only the held flags decide it: 0 held with kTrace
    // passed gives none, kTrace held with 0 passed gives one.
    long lines;
  } rows[] = {{0, kTrace, 0}, {kTrace, 0, 1}, {kTrace, kTrace, 1}};
  for (const auto& r : rows) {
    // The constructor's first argument is the flags the object holds until Initialize replaces
    // them.
    auto* o = new CTraceTestObject(r.held, "Fax", "Fax Driver", 101, 120, 7, 0x02000000, 46);
    // Installed after the object is made, so the sink sees nothing of the construction.
    SinkScope sink;
    sink.sink.rows.clear();
    ASSERT_EQ(o->Initialize(nullptr, r.passed), 1);
    EXPECT_EQ(sink.sink.Count(opening), r.lines) << r.held << " " << r.passed;
    EXPECT_EQ(o->GetLogFlags(), r.passed);
    o->Release();
  }
}

// Destroying the object terminates it through the base's own Terminate, with that method's scope.
TEST(TraceScopesTest, DestructionRunsTheBaseTerminate) {
  plat::testing::MachineFixture machine;
  auto* o = new CTraceTestObject(0, "Fax", "Fax Driver", 101, 120, 7, 0x02000000, 46);
  ASSERT_EQ(o->Initialize(nullptr, kTrace), 1);
  SinkScope sink;
  sink.sink.rows.clear();
  // The answer 0 means the last reference went, so the destructor has run inside this call and its
  // rows are already in the sink.
  EXPECT_EQ(o->Release(), 0);
  std::vector<std::string> opened;
  for (const TraceRow& r : sink.sink.rows) {
    std::string t = plat::Utf16ToUtf8(r.text);
    t.erase(0, t.find_first_not_of('\t'));
    // Opening rows are taken at whatever depth, unlike in OwnLines, because the nested scopes are
    // the subject here.
    if (t.ends_with("{")) opened.push_back(t);
  }
  // Each scope opens inside the one before: Release destroys, the destructor terminates, and
  // Terminate resets the attributes. In a base destructor a virtual call reaches the base's
  // version, so a Terminate overridden in a derived class would not show up here.
  EXPECT_EQ(opened, (std::vector<std::string>{"参照カウントDec CDrvQvBase::Release(){",
                                              "プリンタオブジェクト解放 CDrvQvBase::~CDrvQvBase(){",
                                              "プリンタオブジェクト終了化 CDrvQvBase::Terminate(){",
                                              "印刷属性リセット CDrvQvBase::ResetAttribute(){"}));
}

}  // namespace
