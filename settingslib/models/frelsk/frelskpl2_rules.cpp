// The hooks of CQvDdmFrelskPL2_a's rules, its device-option converters and the fax classes' G4 member.
#include "settingslib/models/frelsk/frelskpl2_rules.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "settingslib/frame/trace.h"

#include "settingslib/frame/printer_object.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/fax_destination.h"

namespace frelsk::pl2 {

namespace {
bool TextEmpty(const CAttrSet& set, DWORD id) { return GetAttrStringLength(&set, id) == 0; }
}  // namespace

// A missing 496 reads as -1, not 0, so the sheet limit still applies then. With 1062 at 15 and 496
// at 1, 15 sheets give A and 16 give P; with 496 at 0 both give A.
int BookletNumberFits(CMemberLists&, CAttrSet& set, int* result) {
  // Absent attributes compare as -1.
  const LONG most = GetAttrInt(&set, 1062), sheets = GetAttrInt(&set, 323), saddle = GetAttrInt(&set, 496);
  *result = saddle == 0 || sheets <= most ? A : P;
  return 1;
}

bool AdminOwnerNameEmpty(CMemberLists&, CAttrSet& set) { return TextEmpty(set, 1025); }
bool UserOwnerNameEmpty(CMemberLists&, CAttrSet& set) { return TextEmpty(set, 1054); }
int JobOwnerNamesGiven(CMemberLists& owner, CAttrSet& set, int* result) {
  // Each row item read once, as a row reads it.
  const auto row = [&](DWORD a, LONG x, DWORD b, LONG y) {
    return GetAttrInt(&set, a) == x && GetAttrInt(&set, b) == y;
  };
  // With 1025 empty, 1068 at 0 and 1031 at 7, this answers P and the user's name is not looked at;
  // with 1031 at any other value the check moves on to 1054.
  if (AdminOwnerNameEmpty(owner, set) && row(1068, 0, 1031, 7)) return value_tests::Decide(result, P);
  if (UserOwnerNameEmpty(owner, set) && row(1069, 0, 1082, 7)) return value_tests::Decide(result, P);
  return value_tests::Decide(result, A);
}

// The device converters look their targets up first (any missing: no change), then test each value with one
// read, each step seeing the values written before it.
namespace {
bool Holds(const CAttrSet* set, DWORD id, LONG value) {
  const LONG values[] = {value};
  return AttrValueIn(set, id, values);
}
}  // namespace

int DEVAC_PunchHoleStatusToPunchHole::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {445};
  value_tests::Targets holes(set, kTargets);
  if (!holes) return 1;
  // In 445 the value 2 means three holes and 0 two, as in the rows of AC_NumOfPunchHoles. With
  // 1058 at 0 only a stored 2 is replaced.
  if (!Holds(set, 1058, 0))
    holes.Write({2});
  else if (Holds(set, 445, 2))
    holes.Write({0});
  return 1;
}

int DEVAC_BookletTray::Convert(LONG, const char*, CAttrSet* set) {
  static constexpr DWORD kTargets[] = {266, 320, 326, 496, 4097};
  if (!Holds(set, 794, 0)) return 1;
  value_tests::Targets t(set, kTargets);
  if (!t) return 1;
  // Values go in the order of kTargets, and X leaves its target as it is. Clearing 496 here also
  // keeps the next test from matching, while folding is still tested on its own: 320 at 11 with
  // 4097 at 4 ends with bin 23 and both cleared.
  if (Holds(set, 320, 11)) t.Write({23, 0, 0, 0, X});
  if (Holds(set, 496, 1)) t.Write({23, X, X, 0, X});
  if (Holds(set, 4097, 4)) t.Write({23, X, X, X, 0});
  return 1;
}

int DEVAC_Finisher::Convert(LONG, const char*, CAttrSet* set) {
  // The finisher kind, read once for its cases.
  const std::optional<LONG> finisher = value_tests::IntIn(set, 807);
  // An empty optional equals neither 0 nor 1, so a missing 807 changes nothing, and neither does
  // kind 3.
  if (finisher == 0) {
    static constexpr DWORD kTargets[] = {266, 320, 326, 341, 344, 444};
    value_tests::Targets t(set, kTargets);
    if (!t) return 1;
    if (Holds(set, 266, 12)) t.Write({1, X, X, X, X, X});
    if (Holds(set, 444, 1)) t.Write({X, X, X, X, X, 0});
    // Stapling and punching are cleared whatever they held. The three writes touch separate
    // targets, so none undoes another.
    t.Write({X, 0, 0, 0, 0, X});
  } else if (finisher == 1) {
    static constexpr DWORD kTargets[] = {341, 344};
    value_tests::Targets t(set, kTargets);
    if (t) t.Write({0, 0});
  }
  return 1;
}

// The size class of the effective size by the finisher, for double staples: 1, 2, 3 or 0.
inline constexpr RuleInput kStapleSizeIn[] = {{807}, {262}, {8}};
struct FinisherSize {
  LONG finisher, size, answer;
};
// The answer depends on the pair: size 1 is class 3 with finisher 3 but class 1 with finisher 1. A
// pair not listed, such as finisher 1 with size 14, has no row.
inline constexpr FinisherSize kStapleSizes[] = {
    {3, 13, 1}, {3, 1, 3},   {3, 9, 3},  {3, 259, 3}, {3, 14, 2}, {3, 5, 2},  {3, 12, 2}, {3, 3, 2},
    {3, 8, 2},  {3, 258, 1}, {3, 257, 2}, {1, 13, 1}, {1, 1, 1},  {1, 9, 1},  {1, 12, 2}, {1, 3, 2},
    {1, 8, 2},  {1, 258, 1}, {1, 257, 2},
};
// Each entry becomes two rows: one for output size 267, where the paper size (8) decides, and one
// for the output size itself with any paper. {3, 1, 3} gives 3, 267, 1, 3 and 3, 1, X, 3.
inline constexpr auto kStapleSizeRows = [] {
  std::array<Arg, std::size(kStapleSizes) * 2 * 4> rows{};
  size_t at = 0;
  for (const FinisherSize& f : kStapleSizes)
    for (const Arg& a : {Arg(f.finisher), Arg(267), Arg(f.size), Arg(f.answer), Arg(f.finisher), Arg(f.size), Arg(X),
                         Arg(f.answer)})
      rows[at++] = a;
  return rows;
}();
inline constexpr FactSpec kStapleSize{"LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kStapleSizeIn, {},
                                      kStapleSizeRows};

}  // namespace frelsk::pl2

using namespace frelsk::pl2;

int CQvDdmFrelskPL2_a::LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION(CAttrSet* set,
                                                                      std::unique_ptr<CConstraintRule> scratch, int,
                                                                      int, int) {
  return EvaluateFact(std::move(scratch), set, kStapleSize);
}

int CQvDdmFrelskPL2_a::LO_CSR_INPUTBIN_NUP_ORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                       int, int) {
  return EvaluateFact(std::move(scratch), set, frelsk::kSourceClass);
}

// The column is picked by 1058: size 12 gives class 2 at setting 0 and class 0 at setting 1.
int CQvDdmFrelskPL2_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                       int, int) {
  return EvaluateFact(std::move(scratch), set, kPunchSize);
}

int CQvDdmFrelskPL2_a::LO_CSR_COVERBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                       int* allowed, int, int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoSTAPLEPOSITION", nullptr, 0);
  // The rule object is not used here, but this method owns it and must release it on return.
  const auto freedOnReturn = std::move(scratch);
  const LONG nup = GetAttrInt(set, 295), staple = GetAttrInt(set, 320), orientation = GetAttrInt(set, 7);
  // The double staples refused: along the bottom and top (7) or along the sides (5).
  const bool upright = nup == 1 || nup == 4 || nup == 16;
  // Portrait with 1 page per sheet gives 7, with 2 pages 5; landscape swaps them.
  const LONG edge = (orientation == words::kPortrait) == upright ? 7 : 5;
  // The answer goes out through the pointer, while the return value stays 1. Edge 7 refuses
  // staples 3 and 7, edge 5 refuses 1 and 5.
  if (allowed) *allowed = staple + 4 == edge || staple == edge ? 0 : 1;
  return 1;
}

int CQvDdmFrelskPL2_a::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int, int,
                                                  int) {
  CTraceScope scope(u"", u"LO_CSR_COVERBINtoCOVERTYPE", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG cover = GetAttrInt(set, 332);
  // Here 0 means that a cover does come from Tray5, the case in which the rules hooked with
  // kCoverTray5 apply their rows.
  return (cover == 1 || cover == 2) && GetAttrInt(set, 333) == words::kTray5 ? 0 : 1;
}
