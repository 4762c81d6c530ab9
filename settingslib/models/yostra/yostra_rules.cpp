// The rule pre-checks and flag providers of CQvDdmYostra, and its rule helpers.
#include "settingslib/models/yostra/yostra_rules.h"

#include <algorithm>
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace yostra {

// The answer goes through `result`, which must not be null because it is written on both branches.
// The return value is 1 whatever the paper, so a caller learns nothing from it.
int PaperTypeBySize(CMemberLists&, CAttrSet& set, int* result) {
  const LONG fed = EffectiveOutputSize(&set);
  // The tray in attribute 265 decides which attribute holds the type: 388 when it is kTray5, 4102
  // otherwise.
  const LONG type = GetAttrInt(&set, GetAttrInt(&set, 265) == words::kTray5 ? 388 : 4102);
  // For the listed sizes types 1 and 2 give A and any other type gives P. For the remaining sizes
  // the default flips: only type 3 on size 256 or a user size gives P. So size 20 with type 3
  // gives P, size 256 with type 1 gives A, and an unlisted size that is neither 256 nor a user
  // size gives A for every type.
  if (grivolt::OneOf(fed, {20, 27, 28, 30, 37, 43, 82, 269, 278, 279}))
    *result = type == 1 || type == 2 ? A : P;
  else
    *result = type == 3 && (fed == 256 || words::IsUserSize(fed)) ? P : A;
  return 1;
}

int NoPunching(CMemberLists&, CAttrSet& set, int* result) {
  // A non-zero position returns 0 and leaves `result` as the caller set it, so `result` is
  // meaningful only after a return of 1.
  if (GetAttrInt(&set, 341) != 0) return 0;
  *result = A;
  return 1;
}

namespace {

// Whether the layout is upright: a portrait orientation with 1, 4 or 16 pages per sheet, or another
// orientation with any other count.
bool Upright(LONG pages, LONG orientation) {
  // Comparing the two truth values covers both cases at once: portrait with 4 pages is true ==
  // true, landscape with 2 pages is false == false, and both are upright. Portrait with 2 pages is
  // not.
  return (orientation == words::kPortrait) == grivolt::production::UprightCount(pages);
}

// Whether `position` (item `id`) is refused on the layout: the pages per sheet, the position and the
// orientation read in that order; `upright` the pair refused on an upright layout, `crosswise` the other.
bool EdgeRefused(const CAttrSet* set, DWORD id, std::pair<LONG, LONG> upright, std::pair<LONG, LONG> crosswise) {
  const LONG pages = GetAttrInt(set, 295);
  const LONG position = GetAttrInt(set, id);
  const auto [a, b] = Upright(pages, GetAttrInt(set, 7)) ? upright : crosswise;
  return position == a || position == b;
}

}  // namespace

}  // namespace yostra

using namespace yostra;

int CQvDdmYostra::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* fits, int*, int*) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Takes the rule object over so that it is destroyed on every return path, and before `scope`,
  // which was declared first and so ends last.
  const auto freedOnReturn = std::move(scratch);
  if (fits) UserPaperFlags(*this, kTrayPaper, fits);
  return 1;
}

int CQvDdmYostra::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                          int* fits, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (!fits) return 1;
  // A negative count becomes 0 and skips the loop, and a count of 25 stops at 20. `fits` needs
  // room for that many entries.
  const int last = std::clamp(count, 0, 20);
  // User papers are numbered from 1 but `fits` is indexed from 0. Only papers inside the window
  // are written, so the other entries keep what the caller put there.
  for (int n = 1; n <= last; ++n)
    if (UserPaperInWindow(*this, n, kDuplexPaper)) fits[n - 1] = 1;
  return 1;
}

int CQvDdmYostra::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                   int) {
  // Without a rule object or a set the rows answer 0; everything happens inside the operation's own scope.
  return EvaluateFact(std::move(scratch), set, kStapleClassFact, [&]() -> LONG {
    // A user paper as the output size, read in every case: both edges when it is stored within the staple window
    // and the finisher is fitted, unless saddle stitching is asked for.
    const int k = UserSizeIndex(GetAttrInt(set, 262));
    // Read ahead of the early return, so attribute 320 is fetched even when the output size is not
    // a user paper.
    const LONG position = GetAttrInt(set, 320);
    if (k < 0) return 0;
    // `k` counts from 0 and is negative for a size that is not a user paper, while
    // UserPaperInWindow takes numbers from 1, hence k + 1.
    const bool within = UserPaperInWindow(*this, k + 1, kStaplePaper);
    // Attribute 807 is read only when the paper is within the window. With 807 at 3, position 1
    // gives 3 and position 11 gives 0.
    return within && GetAttrInt(set, 807) == 3 && position != 11 ? 3 : 0;
  });
}

int CQvDdmYostra::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                  int) {
  return EvaluateFact(std::move(scratch), set, kPunchFact);
}

int CQvDdmYostra::LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                                  int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoSTAPLEPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Portrait with 1 page is upright, so positions 3 and 7 give 0 and position 1 gives 1. Portrait
  // with 2 pages is crosswise, so 1 and 5 give 0 instead.
  if (flag) *flag = EdgeRefused(set, 320, {3, 7}, {1, 5}) ? 0 : 1;
  return 1;
}

int CQvDdmYostra::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                          int* finisher, int* outputTray, int*) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kFinisherPaper, kOutputTrayPaper};
  // Matched to `windows` by index, so the two lists must keep the same order and length.
  int* const arrays[] = {finisher, outputTray};
  UserPaperFlagsEach(*this, windows, arrays);
  return 1;
}

int CQvDdmYostra::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                                 int, int) {
  CTraceScope scope(u"", u"LO_CSR_INPUTBINtoPUNCHPOSITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The flag is 1 when the position is allowed. Landscape with 2 pages counts as upright, so
  // positions 2 and 4 give 0 while 3 gives 1.
  if (flag) *flag = EdgeRefused(set, 341, {2, 4}, {1, 3}) ? 0 : 1;
  return 1;
}

int CQvDdmYostra::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                          int*, int*, int*) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Here the return value itself is the answer and the pointer arguments are ignored, unlike the
  // USERDEFINITION check, which fills an array and returns 1.
  return grivolt::pl2::CustomSizeIn(set, kTrayPaper) ? 1 : 0;
}

int CQvDdmYostra::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                     int* finisher, int* outputTray, int*) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // Each side read once for both windows.
  const grivolt::pl2::CustomEdges edges = grivolt::pl2::CustomPaperEdges(set);
  // The flags are only ever raised, so the caller must clear them first to tell a paper that does
  // not fit.
  if (finisher && grivolt::pl2::EdgesIn(edges, kFinisherPaper)) *finisher = 1;
  if (outputTray && grivolt::pl2::EdgesIn(edges, kOutputTrayPaper)) *outputTray = 1;
  // Returns 0 even when a flag was raised; the outcome is in the two flags alone.
  return 0;
}

int CQvDdmYostra::LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                          int, int, int) {
  return EvaluateFact(std::move(scratch), set, kMailBoxPunchFact);
}

int CQvDdmYostra::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* fits, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (fits) UserPaperFlags(*this, kAnyUserPaper, fits);
  return 1;
}

int CQvDdmYostra::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                     int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return grivolt::pl2::CustomSizeIn(set, kDuplexPaper) ? 1 : 0;
}

int CQvDdmYostra::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* portrait,
                                              int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295);
  const bool port = GetAttrInt(set, 7) == words::kPortrait;
  if (portrait) {
    // Portrait with 4 pages gives 1 and with 2 pages gives 0; landscape with 8 gives 1. Unlike
    // Upright, which treats every other count as turned, a count outside both lists, such as 6 or
    // 9, leaves `*portrait` unchanged although the method still returns 1.
    if (pages == 1 || pages == 4 || pages == 16)
      *portrait = port ? 1 : 0;
    else if (pages == 2 || pages == 8 || pages == 32)
      *portrait = port ? 0 : 1;
  }
  return 1;
}
