// The rule decisions of CQvDdmMuskel_31 and its user-paper and capability facts.
#include "settingslib/models/muskel/muskel_rules.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/output_size_kit.h"
#include "settingslib/rules/paper_kit.h"

namespace muskel {

namespace {

// The paper type that counts: the tray's (388) from "Tray5"/"MSI", else the automatic selection's (4102).
LONG PaperTypeThatCounts(CAttrSet& set) {
  // Attribute 265 picks the source on each call, so a type left in the other attribute has no
  // influence.
  return GetAttrInt(&set, 265) == 4 ? GetAttrInt(&set, 388) : GetAttrInt(&set, 4102);
}

// A sheet with a short edge below 2032 passes only if its long edge is at most 2972: 1900 by 3000
// fails, 2032 by 3000 passes.
bool StackerFits(LONG shortEdge, LONG longEdge) { return shortEdge >= 2032 || longEdge <= 2972; }
// The limit here is 2970, so a sheet of 1900 by 2971 suits the stacker but not the stapler; the
// two tests are not interchangeable.
bool StapleFits(LONG shortEdge, LONG longEdge) { return shortEdge >= 2032 || longEdge <= 2970; }

// The bounds run short edge minimum and maximum, then long edge minimum and maximum; a fifth entry
// adds a test of both edges together.
constexpr PaperWindow kTrayWindow{1473, 2972, 2100, 4320};
constexpr PaperWindow kBypassWindow{1000, 3050, 1000, 12000};
// The lower bounds lie below those of the trays: 1400 by 2000 passes here and in the bypass window
// but not in kTrayWindow.
constexpr PaperWindow kDuplexWindow{1397, 2972, 1473, 4320};
constexpr PaperWindow kStackerWindow{1820, 2970, 2032, 4318, StackerFits};
// The long edge stops at 4830, just below the start of kLongSheetWindow, so no paper lies in both.
constexpr PaperWindow kFaceUpWindow{1000, 3050, 1000, 4830};
constexpr PaperWindow kStapleWindow{1820, 2970, 2032, 4318, StapleFits};
// A long edge of 4831 or more, whatever the short edge.
constexpr PaperWindow kLongSheetWindow{std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max(), 4831,
                                       std::numeric_limits<LONG>::max()};

// Flags are only raised, never cleared, so the caller's array must be zeroed beforehand. A null
// target is skipped and at most 20 entries are copied.
void CopyFlags(const int (&from)[20], int* to, int count) {
  for (int k = 0; to && k < count && k < 20; ++k)
    if (from[k]) to[k] = 1;
}

}  // namespace

// The rule has neither inputs nor rows, so this hook reads the attributes itself and writes the
// answer on every path.
int PaperSizeToPaperType(CMemberLists&, CAttrSet& set, int* result) {
  const LONG size = rule_hooks::EffectiveOutputSizeBothRead(set);
  const LONG type = PaperTypeThatCounts(set);
  // Type 10 is prohibited on size 43 but allowed on 261. Outside these six sizes only type 3 on a
  // user size is prohibited.
  if (OneOf(size, {43, 82, 278, 279, 73}))
    *result = OneOf(type, {1, 2, 7, 8}) ? A : P;
  else if (size == 261)
    *result = OneOf(type, {10, 0, 11, 13, 14, 15, 16, 17, 1, 7, 2, 8, 24, 25, 29, 30}) ? A : P;
  else
    *result = type == 3 && words::IsUserSize(size) ? P : A;
  return 1;
}

// A number equal to the largest passes, and with 496 at 0 the number does not matter.
int BookletNumberWithinDevice(CMemberLists&, CAttrSet& set, int* result) {
  const LONG largest = GetAttrInt(&set, 1062);
  const LONG number = GetAttrInt(&set, 323);
  *result = GetAttrInt(&set, 496) == 0 || number <= largest ? A : P;
  return 1;
}

int LongUserPaperType(CMemberLists& owner, CAttrSet& set, int* result) {
  const LONG type = PaperTypeThatCounts(set);
  // The fact gives 1 only for a user paper with a long edge of 4831 or more. Type 2 is then
  // prohibited, while on a shorter paper it passes.
  const int longPaper = FactAnswer<&Model::LO_CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION, 0>(owner, set);
  *result = longPaper != 1 || OneOf(type, {10, 0, 11, 13, 14, 15, 16, 17, 1, 7}) ? A : P;
  return 1;
}

}  // namespace muskel

using namespace muskel;

int CQvDdmMuskel_31::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* trays, int* bypass, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Locals are destroyed in reverse order, so the rule object is freed while the trace scope is
  // still open.
  const auto freedOnReturn = std::move(scratch);
  // Local arrays let both windows be evaluated even if the caller passes null for one; a non-null
  // array needs room for 20 entries.
  int inTrays[20] = {}, inBypass[20] = {};
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kTrayWindow, kBypassWindow};
  // Windows and arrays pair up by position: the rows read the tray flags as UserFlag(size) and the
  // bypass flags as UserFlag(size, 20).
  int* const arrays[] = {inTrays, inBypass};
  UserPaperFlagsEach(*this, windows, arrays);
  CopyFlags(inTrays, trays, 20);
  CopyFlags(inBypass, bypass, 20);
  return 1;
}

int CQvDdmMuskel_31::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* duplex, int count, int) {
  CTraceScope scope(u"", u"LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The flags go straight into the caller's array, limited by its count, with no local copy in
  // between.
  UserPaperFlagsUpTo(*this, kDuplexWindow, duplex, count);
  return 1;
}

int CQvDdmMuskel_31::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                      int, int) {
  // One scope for the rows and the user paper.
  return EvaluateFact(std::move(scratch), set, kStapleCaps, [&]() -> LONG {
    const int k = UserSizeIndex(EffectiveOutputSize(set));
    // This decides when no capability row matches. The index counts from 0 and the paper number
    // from 1. The answer 3 sets bits 0 and 1, leaving the saddle stitch bits 4 and 5 clear.
    return k >= 0 && UserPaperInWindow(*this, k + 1, kStapleWindow) ? 3 : 0;
  });
}

int CQvDdmMuskel_31::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* stacker, int* faceUp, int) {
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  int inStacker[20] = {}, inFaceUp[20] = {};
  // Each user paper read once for every window.
  const PaperWindow windows[] = {kStackerWindow, kFaceUpWindow};
  int* const arrays[] = {inStacker, inFaceUp};
  // A user paper of 1900 by 3000 gets the face-up flag but not the stacker flag, so output
  // selection 1 is prohibited and 2 allowed.
  UserPaperFlagsEach(*this, windows, arrays);
  CopyFlags(inStacker, stacker, 20);
  CopyFlags(inFaceUp, faceUp, 20);
  return 1;
}

int CQvDdmMuskel_31::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPUNCHPOSITION", nullptr, 0);
  // Ownership of the rule object passes on here. No user-paper fallback is given, unlike in the
  // staple fact, and the punch table lists no user sizes.
  return EvaluateFact(std::move(scratch), set, kPunchCaps);
}

int CQvDdmMuskel_31::LO_CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                               int, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const int k = UserSizeIndex(EffectiveOutputSize(set));
  // A size that is not a user size has a negative index and answers 0 before any paper is looked
  // up.
  return k >= 0 && UserPaperInWindow(*this, k + 1, kLongSheetWindow) ? 1 : 0;
}

int CQvDdmMuskel_31::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  // The cover rules 44 to 46 hang on this answer through kCoverTraysFree, so its 0 must keep
  // meaning a sheet from "Tray5"/"MSI".
  return rule_hooks::CoversAwayFromTray5(set);
}
