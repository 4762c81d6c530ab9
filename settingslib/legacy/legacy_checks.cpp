/*
 * Answers questions about model codes, driver classes and paper choices, and folds or clears a few
 * legacy values. Some RTN tests also read the current driver class or layout code, so their
 * answers depend on which driver was made current before the call. The VELD tests work from their
 * arguments alone. The three constraint checks also report a warning, and their results differ in
 * sense: 1 means refused in CheckVeldManualFeedOnly and RejectForVeldModel19to23, but accepted in
 * CheckVeldStaplePaper.
 */
#include "settingslib/legacy/legacy_checks.h"

#include <cstring>
#include <iterator>
#include <strings.h>

#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_family.h"

namespace {

// Model codes compare as 16-bit values, so the upper half of the int is dropped: 65540 counts as
// 4.
int16_t M(int model) { return static_cast<int16_t>(model); }

template <size_t N>
int In(int model, const int16_t (&codes)[N]) {
  for (int16_t c : codes)
    if (c == M(model)) return 1;
  return 0;
}

int Class() { return GetRtnDriverClass(); }

constexpr int16_t kRtnGroupA[] = {100, 101, 102, 103, 107, 108, 110, 119};
constexpr int16_t kRtnGroupB[] = {9, 10, 11, 102, 103, 110, 118, 119};

// Key and folded value; the table ends with {0, 0}.
constexpr int16_t kVeldLayoutFold[][2] = {
    {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},   {8, 2},   {9, 2},   {10, 3},  {11, 3},
    {12, 4},  {13, 4},  {14, 5},  {15, 5},  {16, 6},  {17, 6},  {18, 7},  {19, 7},  {20, 8},  {21, 9},  {22, 10},
    {23, 11}, {24, 12}, {25, 13}, {26, 14}, {27, 15}, {28, 16}, {29, 17}, {30, 18}, {31, 19}, {0, 0},
};
// Counts 31 keys and the closing row. MapVeldLayoutCode stops at key 0, so new rows must go before
// it.
static_assert(std::size(kVeldLayoutFold) == 32);

}  // namespace

int IsRtnModelGroupA(int model) { return In(model, kRtnGroupA); }
int IsRtnModelGroupB(int model) { return In(model, kRtnGroupB); }
int IsRtnModelCode4or5(int model) { return M(model) == 4 || M(model) == 5; }
int IsRtnModelCode4or5Old(int model) { return IsRtnModelCode4or5(model) && GetRtnLayoutCode() <= 8; }
// Model 1000 passes whatever the layout code is; models 4 and 5 need a code of 8 or less.
int IsRtnModelCode4or5OldOr1000(int model) { return IsRtnModelCode4or5Old(model) || M(model) == 1000; }
int IsRtnModelCode1000(int model) { return M(model) == 1000; }
int IsRtnDriverClass2to8() { return Class() >= 2 && Class() <= 8; }
int IsRtnDriverClass4() { return Class() == 4; }
int IsRtnDriverClass8() { return Class() == 8; }
int IsRtnDriverClass2Above10() { return Class() == 2 && GetRtnLayoutCode() > 10; }
// A layout code that passes here also passes IsRtnDriverClass2Above10, so a caller that tells them
// apart must ask this one first.
int IsRtnDriverClass2From900() { return Class() == 2 && GetRtnLayoutCode() >= 900; }

int HasRtnFaxData(const LegacyPrinterHandle* handle) {
  int os = GetOSType();
  // The entry and its option block have to exist before the model code can be read from them.
  if ((os != 1 && os != 3) || !handle || !handle->entry || !handle->entry->optionBlock) return 0;
  return IsRtnModelGroupA(LegacyOptionModel(handle->entry));
}

int CheckRtnFaxDataOS(const LegacyPrinterHandle* handle) {
  int os = GetOSType();
  if (os == 1) return 1;
  if (os != 3) return 0;
  // Without an option block the model is unknown and the answer stays 1. The comparison is limited
  // to the field's size, so a version that fills it without a terminator is not read past its end.
  if (handle && handle->entry && handle->entry->optionBlock && LegacyOptionModel(handle->entry) == 5 &&
      strncasecmp(handle->driverVersion, "1.9.2.0", sizeof handle->driverVersion) < 0)
    return 0;
  return 1;
}

int IsVeldModelType1or2(int m) { return M(m) == 1 || M(m) == 2; }
int IsVeldModel1(int m) { return M(m) == 1; }
int IsVeldModel3or4(int m) { return M(m) == 3 || M(m) == 4; }
int IsVeldModel5(int m) { return M(m) == 5; }
int IsVeldModel6or7(int m) { return M(m) == 6 || M(m) == 7; }
int IsVeldModel8(int m) { return M(m) == 8; }
int IsVeldModel9(int m) { return M(m) == 9; }
int IsVeldModel10or11(int m) { return M(m) == 10 || M(m) == 11; }
int IsVeldModel12(int m) { return M(m) == 12; }
int IsVeldModel13(int m) { return M(m) == 13; }
int IsVeldModel20(int m) { return M(m) == 20; }
int IsVeldModel15(int m) { return M(m) == 15; }
int IsVeldModel19(int m) { return M(m) == 19; }
int IsVeldModel18(int m) { return M(m) == 18; }
int IsVeldModel17(int m) { return M(m) == 17; }
int IsVeldModel21(int m) { return M(m) == 21; }
int IsVeldModel22(int m) { return M(m) == 22; }
int IsVeldModelGroupA(int m) {
  constexpr int16_t codes[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 17, 18, 21, 22};
  return In(m, codes);
}
// Models 8 and 12 are in this group but not in group A; 1, 2, 17, 18, 21 and 22 are in A but not
// here.
int IsVeldModelGroupB(int m) {
  constexpr int16_t codes[] = {3, 4, 5, 6, 7, 8, 10, 11, 12};
  return In(m, codes);
}

int16_t MapVeldLayoutCode(int16_t key) {
  // Several keys share a value: 2, 8 and 9 all give 2, and 20 gives 8. Key 0 meets the closing row
  // and gives 0.
  for (const auto& row : kVeldLayoutFold) {
    if (row[0] == 0) break;
    if (row[0] == key) return row[1];
  }
  return 0;
}

BYTE* ClearLegacySettings(BYTE* s) {
  if (!s) return s;
  // The block must hold kLegacySettingsSize bytes, as the last clear ends at 1336 + 4 = 1340.
  // Bytes outside the listed ranges, such as 318 to 357 and 412 to 429, keep their values.
  std::memset(s, 0, 318);
  std::memset(s + 358, 0, 412 - 358);
  std::memset(s + 430, 0, 456 - 430);
  for (size_t at : {458, 468, 598, 647, 677, 806, 935, 1065, 1070, 1076}) s[at] = 0;
  std::memset(s + 1336, 0, 4);
  return s;
}

int CheckVeldManualFeedOnly(int outPaper, int paperSize, int model, int, DWORD logFlags) {
  // Output paper 1 stands for the paper size itself: with output paper 1 and size 9, model 6 is
  // refused, while output paper 2 with size 9 passes.
  int code = outPaper == 1 ? paperSize : outPaper;
  int16_t m = M(model);
  bool refused = false;
  if (m == 6 || m == 7 || m == 8 || m == 10 || m == 11) refused = code == 7 || code == 9 || code == 10;
  else if (m == 3 || m == 4 || m == 5 || m == 12) refused = code == 7;
  else if (m == 17) refused = code == 11;
  else if (m == 16) refused = code == 7 || code == 12 || code == 13;
  if (!refused) return 0;
  ReportIf(logFlags, kLevelWarning, 4373);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 1;
}

int RejectForVeldModel19to23(int, int model, DWORD logFlags, UINT messageId) {
  // Unlike the other two checks, this one leaves the library's last error unchanged.
  if (M(model) < 19 || M(model) > 23) return 0;
  ReportIf(logFlags, kLevelWarning, messageId);
  return 1;
}

int CheckVeldStaplePaper(const BYTE*, int paper, int staple, int model, int, DWORD logFlags) {
  // Staple value 1 passes with any paper, before paper and model are looked at.
  if (staple == 1) return 1;
  switch (paper) {
    case 2: case 3: case 4: case 5: case 6: case 8: case 11:
      return 1;
    default:
      break;
  }
  int16_t m = M(model);
  // Papers 9 and 10 fail on models 6 to 8 alone: paper 9 is refused on model 7 and accepted on
  // model 12. Paper 7 is refused on every model.
  if (!(m >= 6 && m <= 8) && (paper == 9 || paper == 10)) return 1;
  ReportIf(logFlags, kLevelWarning, 4404);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}
