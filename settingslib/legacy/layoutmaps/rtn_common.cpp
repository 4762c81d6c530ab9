/*
 * Turns a driver's version text and class into a layout code and translates driver paper codes
 * through fixed tables. RtnClassifyVersion splits the text into three numbers, picks a code by
 * class and writes it to the calling thread's slot in the stores that the caller passes in. Class
 * 2 goes through RtnClassifyType2, which can also be called alone with numbers already split. The
 * code tables are constant, while the static text is one buffer that threads share.
 */
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "settingslib/common/decimal_text.h"
#include "settingslib/legacy/layoutmaps/map_common.h"
#include "settingslib/legacy/layoutmaps/rtn_internal.h"

namespace {

// A signed decimal number at the start of `text`, 0 without leading digits; `negative` when it has a minus sign.
int ReadPart(const char* text, bool* negative) {
  while (*text == ' ' || *text == '\t') ++text;
  *negative = *text == '-';
  // Further blanks are skipped by the number, as strtol does; past 32 bits it holds at the end of the range.
  return static_cast<int>(decimal::Read(text, {decimal::Blanks::All, decimal::Past::Clamp32}).value);
}

// A, B and C of "A.B.C"; false when a part is missing or carries a minus sign.
bool SplitVersion(const char* versionText, int* a, int* b, int* c) {
  if (!versionText) return false;
  char work[260];
  // At most 259 bytes are copied, which leaves room for the terminator set below.
  std::memcpy(work, versionText, strnlen(versionText, sizeof work - 1));
  work[strnlen(versionText, sizeof work - 1)] = 0;
  char* parts[3] = {work, nullptr, nullptr};
  for (int i = 1; i < 3; ++i) {
    char* dot = std::strchr(parts[i - 1], '.');
    // Two dots are required, so "1.5" fails here; an empty part as in "1..5" passes and reads as
    // 0.
    if (!dot) return false;
    *dot = 0;
    parts[i] = dot + 1;
  }
  if (char* dot = std::strchr(parts[2], '.')) *dot = 0;
  int* out[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    bool negative = false;
    *out[i] = ReadPart(parts[i], &negative);
    if (negative) return false;
  }
  return true;
}

bool IsStep2Model(int16_t m) {
  for (int16_t id : {9, 10, 11, 102, 103, 110, 118, 119})
    if (m == id) return true;
  return false;
}

constexpr lmap::CodePair kPaperSource[] = {{7, 1},     {4, 6},     {1, 2},     {3, 3},     {2, 4},
                                           {257, 5},   {258, 17},  {260, 7},   {11, 8},    {261, 13},
                                           {262, 14},  {265, 19},  {266, 20},  {267, 21}};

// RtnMapOutPaper leaves out pairs by their index for the NT drivers, so inserting or moving a pair
// here means adjusting the indexes there.
constexpr lmap::CodePair kOutPaper[] = {
    {8, 2},    {12, 3},   {9, 4},    {13, 5},   {11, 6},   {88, 24},  {70, 23},  {73, 29},  {31, 32},  {271, 33},
    {272, 34}, {1, 9},    {14, 10},  {5, 11},   {3, 12},   {257, 16}, {258, 17}, {259, 13}, {6, 14},   {43, 7},
    {260, 15}, {261, 8},  {262, 18}, {263, 19}, {264, 20}, {265, 21}, {266, 22}, {69, 36},  {268, 37}, {287, 38},
    {288, 39}, {289, 40}, {290, 41}, {291, 42}, {292, 48}, {293, 49}, {294, 50}, {295, 51}, {296, 52}, {297, 53},
    {298, 54}, {299, 55}, {300, 56}, {301, 57}, {270, 43}, {66, 44},  {274, 45}, {269, 46}, {7, 47},   {276, 59},
    {45, 58},  {37, 26},  {28, 27},  {27, 28},  {20, 25}};
static_assert(sizeof kOutPaper / sizeof kOutPaper[0] == 55);

}  // namespace

// Stores the layout code alone: the driver class and codeOut stay as they were, and a result of 0
// leaves the stored code untouched too.
int RtnClassifyType2(RtnStores& s, int a, int b, int c, int* codeOut, int modelId) {
  (void)codeOut;
  int16_t m = static_cast<int16_t>(modelId);
  int code = 0;
  // Model 1000 is settled before the version is looked at, so it passes with any `a`.
  if (m == 1000) {
    code = 200;
  } else if (a < 1 || a >= 3) {
    return 0;
  } else if (a == 2) {
    code = 900;
  } else if (IsStep2Model(m)) {
    // For these models 1.11.52 gives 10 and 1.11.53 gives 11; the others go from 9 to 11 at the
    // same point.
    code = b < 11 ? 10 : b == 11 ? (c < 53 ? 10 : 11) : 11;
  } else if (b < 4) {
    code = 7;
  } else if (b == 4) {
    code = c < 59 ? 7 : 8;
  } else if (b == 5) {
    code = 8;
  } else if (b <= 10) {
    code = 9;
  } else {
    code = b == 11 ? (c < 53 ? 9 : 11) : 11;
  }
  *s.layout.Get() = code;
  return 1;
}

int RtnClassifyVersion(RtnStores& s, const char* versionText, int driverClass, int* codeOut, int modelId) {
  int a = 0, b = 0, c = 0;
  if (!SplitVersion(versionText, &a, &b, &c)) return 0;
  int code = 0;
  switch (driverClass) {
    case 0:
      if (a == 1) {
        if (b == 0 || (b == 1 && c < 5)) {
          // Older generations: the code is kept for the printer check, but classification fails.
          *s.layout.Get() = b == 0 && c == 0 ? 1 : 2;
          return 0;
        }
        // Version 1.1.5 gives 3, 1.5.55 still 3, 1.5.56 gives 5 and 1.6.0 gives 400.
        code = b <= 4 ? 3 : b == 5 ? (c >= 56 ? 5 : 3) : 400;
      } else if (a == 2) {
        code = 850;
      }
      break;
    case 1:
      if (a == 1) code = b >= 6 ? 6 : 4;
      else if (a == 2) code = 800;
      break;
    case 2:
      if (!RtnClassifyType2(s, a, b, c, codeOut, modelId)) return 0;
      code = *s.layout.Get();
      break;
    case 3: case 4: case 5:
      if (a == 1) code = driverClass == 3 ? 100 : driverClass == 4 ? 300 : 500;
      break;
    case 6:
      if (a == 1) code = 600;
      else if (a == 2) code = b == 0 ? 600 : 601;
      break;
    case 7:
      if (a == 2) code = 700;
      break;
    case 8:
      if (a == 2) code = 1000;
      break;
    default:
      break;
  }
  // A class or version without a code fails here, before the thread's earlier code and class are
  // overwritten.
  if (code == 0) return 0;
  *s.layout.Get() = code;
  *s.driverClass.Get() = driverClass;
  if (codeOut) *codeOut = code;
  return 1;
}

int RtnMapPaperSource(int code) { return lmap::MapCode(kPaperSource, code, 0); }

int RtnMapOutPaper(int code, int none, bool nt, bool zeroExtend) {
  for (size_t i = 0; i < sizeof kOutPaper / sizeof kOutPaper[0]; ++i) {
    // The NT table lacks the later user papers, 276 and 20.
    if (nt && ((i >= 34 && i < 44) || i == 49 || i == 54)) continue;
    // Both comparisons see the low 16 bits of `code`, so 65544 matches as 8.
    bool match = zeroExtend ? static_cast<uint16_t>(kOutPaper[i].from) == static_cast<uint16_t>(code)
                            : kOutPaper[i].from == static_cast<int16_t>(code);
    if (match) return kOutPaper[i].to;
  }
  return none;
}

void RtnStaticText::Set(const char* text) {
  // The lock belongs to the function, so one lock serves the writers of every RtnStaticText
  // object.
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  lmap::CopyText(text_, text, sizeof text_);
}
