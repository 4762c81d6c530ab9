// The rule decisions, the paper windows and the device-option converters of CQvDdmGlimsa.
#include "settingslib/models/renvolt/glimsa_rules.h"

#include <algorithm>
#include <initializer_list>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/value_kit.h"

namespace glimsa {

namespace {

using value_tests::OneOf;
using value_tests::Decide;
using value_tests::Is;

}  // namespace

int PaperTypeBySize(CMemberLists&, CAttrSet& set, int* result) {
  LONG size = EffectiveOutputSize(&set);
  const LONG type = GetAttrInt(&set, 265) == words::kTray5 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
  if (OneOf(size, {20, 27, 28, 30, 37, 43, 82, 269, 278, 279})) return Decide(result, type == 1 || type == 2 ? A : P);
  if (type == 3 && (size == 256 || words::IsUserSize(size))) return Decide(result, P);
  return Decide(result, A);
}

int DEVAC_TRAYMODULESELECT::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {265, 407, 408, 409, 481, 389, 4116};
  value_tests::Targets t(set, kTargets);
  if (!t || !Is(set, 805, 0)) return 1;
  // Each tray naming Tray4 moves on its own, in this order; the OHP sheets are switched off with their tray.
  if (Is(set, 265, words::kTray4)) t.WriteAt({{0, words::kAutoTray}});
  if (Is(set, 407, words::kTray4)) t.WriteAt({{1, words::kTray1}});
  if (Is(set, 408, words::kTray4)) t.WriteAt({{2, words::kTray1}});
  if (Is(set, 409, words::kTray4)) t.WriteAt({{3, words::kTray1}});
  if (Is(set, 389, words::kTray4)) t.WriteAt({{5, words::kAutoTray}, {4, 0}});
  if (Is(set, 4116, words::kTray4)) t.WriteAt({{6, 0}});
  return 1;
}

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445};
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  // A two-or-four-hole unit drops three holes, a two-or-three-hole unit four holes; any other unit all holes.
  // The unit is read once for its cases.
  const LONG unit = GetAttrInt(set, 1058);
  if (unit == 1) {
    if (Is(set, 445, 2)) t.Write({0});
  } else if (unit == 2) {
    if (Is(set, 445, 1)) t.Write({0});
  } else {
    t.Write({0});
  }
  return 1;
}

}  // namespace glimsa

using namespace glimsa;

namespace {

// Edges of user papers and of the custom paper in 0.1 mm.
constexpr PaperWindow kTrayWindow{1397, 2970, 1820, 4320};
constexpr PaperWindow kSizeWindow{889, 2970, 984, 4320};
constexpr PaperWindow kDuplexWindow{889, 2970, 1270, 4320};
constexpr PaperWindow kFinisherWindow{1820, 2970, 2100, 4320, [](LONG s, LONG l) { return s >= 2100 || l <= 2970; }};
constexpr PaperWindow kStapleWindow{1820, 2970, 2100, 4320, [](LONG s, LONG l) { return s >= 2100 || l < 2970; }};
constexpr PaperWindow kSaddleWindow{2100, 2970, 2794, 4320};
constexpr PaperWindow kFoldWindow{2100, 2970, 2794, 4320};

// The staple masks by output size, 8X10 (always 1) after 7.25X10.5; a user paper follows the rows' "no match".
constexpr LONG kNoMatch = -1;
constexpr Arg kStapleMaskRows[] = {
    9,   35,
    8,   34,
    13,  1,
    12,  34,
    7,   1,
    259, 1,
    1,   35,
    280, 34,
    14,  34,
    5,   34,
    276, 34,
    3,   34,
    281, 1,
    44,  1,
    258, 1,
    257, 34,
    283, 1,
    282, 34,
};
constexpr FactSpec kStapleMask{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", renvolt::kOutputSizeIn, {}, kStapleMaskRows, {},
                               kNoMatch};
// The punch masks by output size for two, three and four holes, 8X10 (always 1, 1, 0) after 8.5X11.
constexpr Arg kPunchMaskRows[] = {
    9,   3, 1, 1,
    8,   2, 2, 2,
    13,  1, 1, 0,
    12,  2, 2, 0,
    7,   1, 1, 1,
    1,   3, 1, 1,
    259, 1, 1, 0,
    280, 2, 0, 0,
    14,  2, 0, 0,
    5,   2, 0, 0,
    276, 2, 2, 2,
    3,   2, 2, 2,
    281, 1, 1, 1,
    44,  1, 1, 1,
    258, 1, 1, 1,
    257, 2, 2, 2,
    283, 1, 1, 1,
    282, 2, 2, 2,
};
constexpr FactSpec kPunchMask{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", renvolt::kPunchMaskIn, renvolt::kPunchMaskCols,
                              kPunchMaskRows};

}  // namespace

int CQvDdmGlimsa::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                               int* flags, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kTrayWindow, flags, 20);
  return 1;
}

int CQvDdmGlimsa::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                          int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomPaperInWindow(set, kTrayWindow) ? 1 : 0;
}

int CQvDdmGlimsa::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* flags, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kSizeWindow, flags, 20);
  return 1;
}

int CQvDdmGlimsa::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                          int* flags, int count, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kDuplexWindow, flags, count);
  return 1;
}

int CQvDdmGlimsa::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                     int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomPaperInWindow(set, kDuplexWindow) ? 1 : 0;
}

int CQvDdmGlimsa::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                   int) {
  Sleep(0);  // every test slot yields first
  if (!scratch) return 0;
  return EvaluateFact(std::move(scratch), set, kStapleMask, [&]() -> LONG {
    return renvolt::UserPaperStapleMask(*this, set, [](const CAttrSet*, bool saddle) -> const PaperWindow& {
      return saddle ? kSaddleWindow : kStapleWindow;
    });
  });
}

int CQvDdmGlimsa::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch, int* a,
                                                          int*, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kFinisherWindow, a, 20);
  return 1;
}

int CQvDdmGlimsa::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int*,
                                                     int*, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERPAPER", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  return CustomPaperInWindow(set, kFinisherWindow) ? 1 : 0;
}

int CQvDdmGlimsa::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                  int) {
  Sleep(0);  // every test slot yields first
  return EvaluateFact(std::move(scratch), set, kPunchMask);
}

int CQvDdmGlimsa::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                           int* flags, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlagsUpTo(*this, kFoldWindow, flags, 20);
  return 1;
}
