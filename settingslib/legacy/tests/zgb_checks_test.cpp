#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/zgb/zgb_checks.h"

namespace {

constexpr DWORD kUntouched = 4711;

std::string Text(UINT id) { return plat::Utf16ToUtf8(LoadMessageTextW(id)); }

using Check = std::function<int(const LegacyPrinterHandle*, LegacySettings*)>;
struct Case {
  const char* what;
  Check check;
  UINT message;  // 0: allowed
};

// A keyword check with traces on: an allowed value writes its start and success traces and nothing else;
// a refusal writes the start trace and its message, no success trace, and sets the library last error to 87.
void RunKeywordChecks(UINT entry, UINT success, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    plat::testing::MachineFixture m;
    LegacyPrinterHandle h{};
    h.logFlags = kLogError | kLogWarning | kLogTrace;
    LegacySettings s{};
    SetLibraryLastError(kUntouched);
    SinkScope sink;
    EXPECT_EQ(c.check(&h, &s), c.message ? 0 : 1) << c.what;
    std::vector<std::string> expected;
    if (!Text(entry).empty()) expected.push_back(Text(entry));
    if (c.message) expected.push_back(Text(c.message));
    else if (!Text(success).empty()) expected.push_back(Text(success));
    const auto texts = sink.sink.Texts();
    ASSERT_EQ(texts.size(), expected.size()) << c.what;
    for (size_t i = 0; i < texts.size(); ++i)
      EXPECT_NE(texts[i].find(expected[i]), std::string::npos) << c.what << ": " << texts[i];
    EXPECT_EQ(GetLibraryLastError(), c.message ? 87u : kUntouched) << c.what;
  }
}

}  // namespace

TEST(ZgbChecks, SettingsThatOneOtherSettingAllows) {
  RunKeywordChecks(4083, 4084,
                   {{"binding width without a binding side", [](auto h, auto s) {
                       return CheckBindingMarginPlaceAllowedZgb2(h, s, 1); }, 4511},
                    {"binding width with LongLeft", [](auto h, auto s) {
                       return CheckBindingMarginPlaceAllowedZgb2(h, s, 6); }, 0}});
  RunKeywordChecks(4115, 4116,
                   {{"image profile without ICC", [](auto h, auto s) {
                       return CheckICCProfileImageAllowedZgb2(h, s, 2); }, 4542},
                    {"image profile with ICC", [](auto h, auto s) {
                       return CheckICCProfileImageAllowedZgb2(h, s, 3); }, 0}});
  RunKeywordChecks(4117, 4118,
                   {{"image file without ICC", [](auto h, auto s) {
                       return CheckICCProfileImageFileAllowedZgb2(h, s, 1, 3); }, 4543},
                    {"image file with ICC and the monitor choice", [](auto h, auto s) {
                       return CheckICCProfileImageFileAllowedZgb2(h, s, 3, 2); }, 4587},
                    {"image file with ICC and Image", [](auto h, auto s) {
                       return CheckICCProfileImageFileAllowedZgb2(h, s, 3, 3); }, 0}});
}

TEST(ZgbChecks, BookletOptionsOnlyForABooklet) {
  // Their start traces have no text: the start line is left out.
  EXPECT_EQ(Text(4158), "");
  RunKeywordChecks(4158, 4168,
                   {{"direction on MNup", [](auto h, auto s) { return CheckBookletDirectionAllowedZgb2(h, s, 4); }, 4606},
                    {"direction on a booklet", [](auto h, auto s) {
                       return CheckBookletDirectionAllowedZgb2(h, s, 3); }, 0}});
  RunKeywordChecks(4159, 4169,
                   {{"division on Poster", [](auto h, auto s) { return CheckBookletDivisionAllowedZgb2(h, s, 2); }, 4607},
                    {"division on a booklet", [](auto h, auto s) { return CheckBookletDivisionAllowedZgb2(h, s, 3); }, 0}});
  RunKeywordChecks(4161, 4171,
                   {{"margin without a layout", [](auto h, auto s) { return CheckBookletMarginAllowedZgb2(h, s, 1); }, 4609},
                    {"margin on a booklet", [](auto h, auto s) { return CheckBookletMarginAllowedZgb2(h, s, 3); }, 0}});
  // The number and the margin width need the booklet and its option.
  RunKeywordChecks(4160, 4170,
                   {{"number on an undivided booklet", [](auto h, auto s) {
                       return CheckBookletNumberAllowedZgb2(h, s, 3, 2); }, 4608},
                    {"number divided but no booklet", [](auto h, auto s) {
                       return CheckBookletNumberAllowedZgb2(h, s, 1, 1); }, 4608},
                    {"number on a divided booklet", [](auto h, auto s) {
                       return CheckBookletNumberAllowedZgb2(h, s, 3, 1); }, 0}});
  RunKeywordChecks(4163, 4173,
                   {{"width on a booklet without margin", [](auto h, auto s) {
                       return CheckBookletMarginValueAllowedZgb2(h, s, 3, 2); }, 4611},
                    {"width with a margin but Rensha", [](auto h, auto s) {
                       return CheckBookletMarginValueAllowedZgb2(h, s, 5, 1); }, 4611},
                    {"width on a booklet with margin", [](auto h, auto s) {
                       return CheckBookletMarginValueAllowedZgb2(h, s, 3, 1); }, 0}});
}

TEST(ZgbChecks, WarningsOffStillRefuse) {
  plat::testing::MachineFixture m;
  LegacyPrinterHandle h{};
  SinkScope sink;
  SetLibraryLastError(kUntouched);
  EXPECT_EQ(CheckBookletMarginAllowedZgb2(&h, nullptr, 1), 0);
  EXPECT_TRUE(sink.sink.Texts().empty());
  EXPECT_EQ(GetLibraryLastError(), 87u);
}
