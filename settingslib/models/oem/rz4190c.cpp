// CQvDvmdRZ4190C: registration, members, the user-size cache and its rules.
#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/models/oem/rz4020c_rules.h"
#include "settingslib/models/oem/rz4190c_print.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_rules.h"
#include "settingslib/rules/owner_kit.h"

namespace oem::rz4190 {
namespace {

// Builds a printer class from tables: kRegistrations ties the driver names to it, and the
// constructor adds the settings and constraint rules of kMembers. Rules are rows of input values
// and a result, many of them generated at compile time from lists of paper codes. A result that
// depends on user paper sizes or stored credentials cannot be constant, so its row names a flag,
// which a function fills from the object. The sizes come from a cache that is filled on demand and
// emptied by Initialize, so sizes changed after loading are not seen until Initialize runs again.
const RegisterNames<CQvDvmdRZ4190C> kRegistrations{catalogue::RZ4190CDriverNames(), kKindOem, 301, 4051,
                                                   catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ4190C";

// Paper codes: the user papers 1 to 5 ("User1" to "User3", "Long", "Long2"), the long multiples (paper size
// only) and the long output papers.
constexpr LONG kUser[] = {256, 257, 258, 259, 260};
// 262 and 263 belong to the long output paper 261, 265 and 266 to 264. SourceOutputResult and
// kLongPosterSizeRows both rely on this split.
constexpr LONG kLongMultiples[] = {262, 263, 265, 266};
constexpr LONG kLongA = 261, kLongB = 264;
constexpr bool IsUser(LONG s) { return s >= 256 && s <= 260; }
constexpr bool IsPostcard(LONG s) { return s == 43 || s == 69 || s == 91; }

// How a run of sizes leads its rows: (0, size) the paper size with no output paper, (size, any) the output
// paper, (any, size) the paper size with any output paper; inputs (102, 8).
enum class As { Paper, Output, AnyOutput };
// Holds only a view of the sizes, so the list behind it has to outlive the Run; the lists used
// here are constexpr arrays at namespace scope.
struct Run {
  As as;
  std::span<const LONG> sizes;
};
// Each run's rows in order, each lead followed by `tail(size)`; `Count` is the number of sizes in all runs.
template <size_t Count, size_t Tail, class Make>
constexpr auto PaperRows(std::initializer_list<Run> runs, Make tail) {
  // Each size takes two lead values and Tail results. For size 43 the leads are (0, 43) as Paper,
  // (43, X) as Output and (X, 43) as AnyOutput.
  std::array<Arg, Count * (2 + Tail)> rows{};
  size_t at = 0;
  for (const Run& r : runs)
    for (LONG s : r.sizes) {
      rows[at++] = r.as == As::Paper ? Arg(0) : r.as == As::Output ? Arg(s) : Arg(X);
      rows[at++] = r.as == As::Paper ? Arg(s) : r.as == As::Output ? Arg(X) : Arg(s);
      const std::array<Arg, Tail> t = tail(s);
      for (const Arg& a : t) rows[at++] = a;
    }
  // The tables are built in constant evaluation, where reaching a throw stops the build. Too few
  // sizes end here; too many would already have indexed past the end of rows, which constant
  // evaluation rejects as well.
  if (at != rows.size()) throw "the runs do not hold Count sizes";
  return rows;
}
template <size_t N>
constexpr std::array<Arg, N> Same(Arg a) {
  std::array<Arg, N> r{};
  r.fill(a);
  return r;
}

// The user-size operations are answered through flags: the face-up test of paper n in orientation o at
// (o - 1) * 5 + n - 1, the source fit of paper n from source kind k at (n - 1) * 5 + k - 1, the credentials at 0.
constexpr int FaceUpFlag(int n, int o) { return Flag((o - 1) * 5 + n - 1); }
// Kinds count from 1 in the order "Hopper1" to "Hopper4", then "MSI". Paper 2 from kind 3 is flag
// (2 - 1) * 5 + 3 - 1 = 7. SourceFitFlags has to keep the same formula, or rows would read another
// paper's answer.
constexpr int FitFlag(int n, int kind) { return Flag((n - 1) * 5 + kind - 1); }
// Fills ten flags, papers 1 to 5 in orientation 1 and then in orientation 2, at the indexes
// FaceUpFlag gives out. An owner of another class leaves the flags as they came.
void FaceUpFlags(CMemberLists& owner, CAttrSet&, std::span<int> flags) {
  if (auto* m = OwnerAs<CQvDvmdRZ4190C>(owner))
    for (int o = 1; o <= 2; ++o)
      for (int n = 1; n <= 5; ++n) flags[static_cast<size_t>((o - 1) * 5 + n - 1)] = m->FaceUpUserSizeAllowed(n, o);
}
void SourceFitFlags(CMemberLists& owner, CAttrSet&, std::span<int> flags) {
  if (auto* m = OwnerAs<CQvDvmdRZ4190C>(owner))
    for (int n = 1; n <= 5; ++n)
      for (int k = 1; k <= 5; ++k) flags[static_cast<size_t>((n - 1) * 5 + k - 1)] = m->UserSizeFitsSource(n, k);
}
void CredentialFlag(CMemberLists& owner, CAttrSet&, std::span<int> flags) {
  auto* m = OwnerAs<CQvDvmdRZ4190C>(owner);
  flags[0] = m && m->HasConfidentialCredentials();
}
// The user sizes are read whenever a rule over them runs, whether or not a user-paper row matches.
int LoadUserSizes(CMemberLists& owner, CAttrSet&, int*) {
  if (auto* m = OwnerAs<CQvDvmdRZ4190C>(owner)) m->LoadUserSizeCache();
  return 0;
}

// ---- options: hard disk, duplex unit, hoppers, face-up tray

inline constexpr RuleInput kCertifyIn[] = {{516}, {205}};
inline constexpr Arg kCertifyRows[] = {
    1, 1, A,
    1, 0, A,
    0, 1, P,
    0, 0, A,
};
// The last argument is the result when no row matches. Here it refuses, so a value other than 0 or
// 1 in either item is refused too, while the rules that list only refusals let unlisted values
// pass.
constexpr RuleSpec CSR_HDDtoCertify{"CSR_HDDtoCertify", kOwner, kCertifyIn, {}, kCertifyRows, P};
// Takes inputs and rows from the shared rule under this class's name, so an edit in
// rz4020c_rules.h takes effect here as well.
constexpr RuleSpec CSR_DupToDup = OwnedBy(rz4020::CSR_DupToDup, kOwner);
inline constexpr RuleInput kOptHopIn[] = {{517}, {13}};
// Source codes do not follow the hopper numbers: 3 is "Hopper2", 2 is "Hopper3" and 256 is
// "Hopper4". Composition 1 therefore leaves only "Hopper1" of the four, and composition 2 leaves
// "Hopper1" and "Hopper2".
inline constexpr Arg kOptHopRows[] = {
    1, 3,   P,
    1, 2,   P,
    1, 256, P,
    2, 2,   P,
    2, 256, P,
};
constexpr RuleSpec CSR_OptHopToInputBin{"CSR_OptHopToInputBin", kOwner, kOptHopIn, {}, kOptHopRows};
inline constexpr RuleInput kFaceUpTrayIn[] = {{515}, {183}};
inline constexpr Arg kFaceUpTrayRows[] = {0, 1, P};
constexpr RuleSpec CSR_OptFUTtoOutSel{"CSR_OptFUTtoOutSel", kOwner, kFaceUpTrayIn, {}, kFaceUpTrayRows};

// ---- the face-up tray

inline constexpr RuleInput kOutSelPaperIn[] = {{102}, {8}, {183}};
// An item 102 of 0 means no output paper, and only then does the paper size count. Once an output
// paper is chosen it decides alone, and the paper size column is X. The paper rules further down
// use the same pair of leads.
inline constexpr Arg kOutSelPaperRows[] = {
    0,  43, 1, P,
    0,  91, 1, P,
    43, X,  1, P,
    91, X,  1, P,
};
constexpr RuleSpec CSR_OutSelToOutPaper{"CSR_OutSelToOutPaper", kOwner, kOutSelPaperIn, {}, kOutSelPaperRows};
inline constexpr RuleInput kOutSelDuplexIn[] = {{183}, {16}};
inline constexpr Arg kOutSelDuplexRows[] = {
    1, 2, P,
    1, 3, P,
};
constexpr RuleSpec CSR_OutSelToDuplex{"CSR_OutSelToDuplex", kOwner, kOutSelDuplexIn, {}, kOutSelDuplexRows};
inline constexpr RuleInput kOutSelBookletIn[] = {{183}, {1025}};
inline constexpr Arg kOutSelBookletRows[] = {1, 3, P};
constexpr RuleSpec CSR_OutSelToBooklet{"CSR_OutSelToBooklet", kOwner, kOutSelBookletIn, {}, kOutSelBookletRows};
// A user paper face up: its feed orientation (157 to 161) decides its length along the feed; orientation 1
// for papers 1 to 5, then orientation 2, with no output paper, then the same as the output paper.
constexpr auto OutSelUserSizeRows() {
  // Two roles, two orientations and five papers make 20 rows, each of eight inputs and one result.
  std::array<Arg, 20 * 9> rows{};
  size_t at = 0;
  for (int asOutput = 0; asOutput < 2; ++asOutput)
    for (int o = 1; o <= 2; ++o)
      for (int n = 1; n <= 5; ++n) {
        rows[at++] = asOutput ? Arg(kUser[n - 1]) : Arg(0);
        rows[at++] = asOutput ? Arg(X) : Arg(kUser[n - 1]);
        rows[at++] = 1;
        // Only the paper's own orientation item has to match. Paper 2 as output paper in
        // orientation 1 gives 257, X, 1, then X, 1, X, X, X and flag 1.
        for (int i = 1; i <= 5; ++i) rows[at++] = i == n ? Arg(o) : Arg(X);
        rows[at++] = FaceUpFlag(n, o);
      }
  return rows;
}
inline constexpr auto kOutSelUserSizeRows = OutSelUserSizeRows();
inline constexpr RuleInput kOutSelUserSizeIn[] = {{102}, {8}, {183}, {157}, {158}, {159}, {160}, {161}};
constexpr RuleSpec CSR_OutSelToUserSize{"CSR_OutSelToUserSize", kOwner, kOutSelUserSizeIn, {}, kOutSelUserSizeRows,
                                        A, LoadUserSizes, {}, FaceUpFlags};

// ---- paper size and output paper

// The output papers in the order the rules list them, and the paper sizes with no output paper.
constexpr LONG kOutputs[] = {8, 9, 11, 12, 13, 1, 43, 69, 91, 259, 260, 256, 257, 258, 261, 264};
constexpr LONG kPapers[] = {66, 8, 9, 11, 12, 13, 1, 43, 69, 91, 259, 260, 262, 263, 265, 266, 256, 257, 258};
// Inputs (8, 102): no output paper for every size but A2 and the long multiples; a long multiple only onto
// the large sizes or its own long output paper; the long output papers from nothing else.
constexpr LONG SourceOutputResult(LONG paper, LONG output) {
  // Paper 262 may go onto 8 or 261 but not onto 11 or 264. Paper 9 onto 261 is refused by the last
  // line, as a long output paper takes only its own two multiples.
  const bool large = output == 8 || output == 9 || output == 12 || output == 13;
  if (paper == 262 || paper == 263) return large || output == kLongA ? A : P;
  if (paper == 265 || paper == 266) return large || output == kLongB ? A : P;
  return output == kLongA || output == kLongB ? P : A;
}
// X has to come last: its rows allow the ordinary output papers for whatever paper size, so placed
// before 262 they would let 262 go onto 11.
constexpr LONG kMultiplesThenAny[] = {262, 263, 265, 266, X};
constexpr auto SourceToOutputRows() {
  std::array<Arg, (std::size(kPapers) + 5 * std::size(kOutputs)) * 3> rows{};
  size_t at = 0;
  // With output 0 the sizes 66, 262, 263, 265 and 266 are refused, so each of them needs an output
  // paper to be chosen.
  for (LONG s : kPapers)
    for (Arg a : {Arg(s), Arg(0), Arg(s == 66 || s == 262 || s == 263 || s == 265 || s == 266 ? P : A)}) rows[at++] = a;
  for (LONG paper : kMultiplesThenAny)
    for (LONG out : kOutputs)
      for (Arg a : {Arg(paper), Arg(out), Arg(SourceOutputResult(paper, out))}) rows[at++] = a;
  return rows;
}
inline constexpr auto kSourceOutputRows = SourceToOutputRows();
inline constexpr RuleInput kSourceOutputIn[] = {{8}, {102}};
constexpr RuleSpec CSR_SourceToOutput{"CSR_SourceToOutput", kOwner, kSourceOutputIn, {}, kSourceOutputRows};
// Columns: "Auto", "Hopper1", "Hopper2", "Hopper3", "Hopper4", "MSI" (source kinds 1 to 5 but "Auto").
inline constexpr Arg kSourceCols[] = {7, 1, 3, 2, 256, 4};
// Results stand in the order of kSourceCols. A user paper is refused from "Auto" and asks a flag
// for each real source: 258 is paper 3, with flag 10 for "Hopper1" and flag 14 for "MSI". Size 66
// is refused from every source, 11 passes from "Auto", "Hopper1" and "MSI", and the postcards,
// "You4" and the other long papers pass from "MSI" alone.
constexpr std::array<Arg, 6> SourceResults(LONG s) {
  if (IsUser(s)) {
    const int n = static_cast<int>(s - 255);
    return {P, FitFlag(n, 1), FitFlag(n, 2), FitFlag(n, 3), FitFlag(n, 4), FitFlag(n, 5)};
  }
  if (s == 66) return Same<6>(P);
  if (s == 11) return {A, A, P, P, P, A};
  if (IsPostcard(s) || s == kLongA || s == kLongB || s == 262 || s == 263 || s == 265 || s == 266)
    return {P, P, P, P, P, A};
  return Same<6>(A);
}
inline constexpr auto kSourcePaperRows = PaperRows<std::size(kPapers) + std::size(kOutputs), 6>(
    {{As::Paper, kPapers}, {As::Output, kOutputs}}, SourceResults);
inline constexpr RuleInput kSourcePaperIn[] = {{102}, {8}, {13}};
// LoadUserSizes and SourceFitFlags serve the user-paper rows, whose results are flags; the columns
// of kSourceCols are values of item 13, the last input.
constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourcePaperIn, kSourceCols,
                                              kSourcePaperRows, A, LoadUserSizes, {}, SourceFitFlags};
// Only "1Up" on A2, the postcards, "You4" and the long papers.
constexpr LONG kNupPapers[] = {66, 43, 69, 91, 262, 263, 265, 266};
constexpr LONG kNupOutputs[] = {43, 69, 91, 261, 264};
inline constexpr Arg kNupCols[] = {1, 2, 3, 4};
// The long multiples appear twice: without an output paper, and with X in its place so that
// choosing an output paper does not lift the limit. The added 4 is the length of kLongMultiples.
inline constexpr auto kNupRows = PaperRows<std::size(kNupPapers) + std::size(kNupOutputs) + 4, 4>(
    {{As::Paper, kNupPapers}, {As::Output, kNupOutputs}, {As::AnyOutput, kLongMultiples}},
    [](LONG) { return std::array<Arg, 4>{A, P, P, P}; });
inline constexpr RuleInput kPaperNupIn[] = {{102}, {8}, {1024}};
constexpr RuleSpec CSR_PAPERSIZEtoNUP{"CSR_PAPERSIZEtoNUP", kOwner, kPaperNupIn, kNupCols, kNupRows};
// One-sided only on the postcards, "You4", the user and the long papers.
constexpr LONG kSimplexPapers[] = {43, 69, 91, 259, 260, 262, 263, 265, 266, 256, 257, 258};
constexpr LONG kSimplexOutputs[] = {43, 69, 91, 259, 260, 256, 257, 258, 261, 264};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
// The user papers 256 to 260 are limited here but not in kNupRows, so these two rules keep them
// one-sided and still allow several pages per sheet.
inline constexpr auto kPaperDuplexRows = PaperRows<std::size(kSimplexPapers) + std::size(kSimplexOutputs) + 4, 3>(
    {{As::Paper, kSimplexPapers}, {As::Output, kSimplexOutputs}, {As::AnyOutput, kLongMultiples}},
    [](LONG) { return std::array<Arg, 3>{A, P, P}; });
inline constexpr RuleInput kPaperDuplexIn[] = {{102}, {8}, {16}};
constexpr RuleSpec CSR_PAPERSIZEtoDUPLEX{"CSR_PAPERSIZEtoDUPLEX", kOwner, kPaperDuplexIn, kDuplexCols,
                                         kPaperDuplexRows};

// ---- paper types and the reverse face

// All but "Normal", "Recycle" and "Thick2", in the rules' order.
constexpr LONG kSpecialTypes[] = {9, 1, 13, 6, 4, 2, 14, 5};
constexpr auto SpecialTypeRows(std::initializer_list<Arg> after) {
  // A row is the type and three more values, so the list passed in has to hold exactly three.
  // Fewer would leave default entries in the table, more would run past its end.
  std::array<Arg, std::size(kSpecialTypes) * 4> rows{};
  size_t at = 0;
  for (LONG t : kSpecialTypes) {
    rows[at++] = t;
    for (const Arg& a : after) rows[at++] = a;
  }
  return rows;
}
inline constexpr RuleInput kTypeDuplexIn[] = {{135}, {16}};
inline constexpr auto kTypeDuplexRows = SpecialTypeRows({A, P, P});
constexpr RuleSpec CSR_DuplexToPaperType{"CSR_DuplexToPaperType", kOwner, kTypeDuplexIn, kDuplexCols,
                                         kTypeDuplexRows};
inline constexpr RuleInput kBackPaperIn[] = {{16}, {136}};
inline constexpr Arg kBackPaperRows[] = {
    2, 1, P,
    3, 1, P,
};
constexpr RuleSpec CSR_DuplexToBackPaper{"CSR_DuplexToBackPaper", kOwner, kBackPaperIn, {}, kBackPaperRows};
// Postcards on "Hagaki" paper, "You4" on "Envelope".
constexpr LONG kTypedPapers[] = {43, 69, 91};
// Each paper gets two rows, its own type allowed and then X refused. Their order matters, since X
// also fits the type just allowed. For 91 with no output paper they are (0, 91, 6), allowed, and
// (0, 91, X), refused.
inline constexpr auto kTypeSizeRows = [] {
  std::array<Arg, 2 * std::size(kTypedPapers) * 2 * 4> rows{};
  size_t at = 0;
  for (int asOutput = 0; asOutput < 2; ++asOutput)
    for (LONG s : kTypedPapers)
      for (int any = 0; any < 2; ++any)
        for (Arg a : {asOutput ? Arg(s) : Arg(0), asOutput ? Arg(X) : Arg(s), any ? Arg(X) : Arg(s == 91 ? 6 : 9),
                      any ? Arg(P) : Arg(A)})
          rows[at++] = a;
  return rows;
}();
inline constexpr RuleInput kTypeSizeIn[] = {{102}, {8}, {135}};
constexpr RuleSpec CSR_PAPERTypeToPAPERSIZE{"CSR_PAPERTypeToPAPERSIZE", kOwner, kTypeSizeIn, {}, kTypeSizeRows};
inline constexpr RuleInput kTypeBackIn[] = {{136}, {135}};
inline constexpr Arg kTypeBackRows[] = {
    1, 5, P,
    1, 4, P,
    1, 6, P,
};
constexpr RuleSpec CSR_PAPERTypeToBackPaper{"CSR_PAPERTypeToBackPaper", kOwner, kTypeBackIn, {}, kTypeBackRows};
inline constexpr RuleInput kTypeQualityIn[] = {{137}, {135}};
// One exception before the general row again: with item 137 at 4, paper type 5 passes and the
// other types are refused.
inline constexpr Arg kTypeQualityRows[] = {
    4, 5, A,
    4, X, P,
};
constexpr RuleSpec CSR_PAPERTypeToPrintQuality{"CSR_PAPERTypeToPrintQuality", kOwner, kTypeQualityIn, {},
                                               kTypeQualityRows};
inline constexpr RuleInput kTypeHopperIn[] = {{135}, {13}};
// Columns follow kSourceCols. Type 13 passes from "Auto", "Hopper1" and "MSI", the other listed
// types from "MSI" alone. Type 1 is in kSpecialTypes but has no row, so this rule does not limit
// it.
inline constexpr Arg kTypeHopperRows[] = {
    9,  P, P, P, P, P, A,
    13, A, A, P, P, P, A,
    6,  P, P, P, P, P, A,
    4,  P, P, P, P, P, A,
    2,  P, P, P, P, P, A,
    14, P, P, P, P, P, A,
    5,  P, P, P, P, P, A,
};
constexpr RuleSpec CSR_PAPERTypeToHopper{"CSR_PAPERTypeToHopper", kOwner, kTypeHopperIn, kSourceCols,
                                         kTypeHopperRows};
constexpr RuleSpec CSR_COLLATEtoDUPLEX = OwnedBy(rz4020::CSR_COLLATEtoDUPLEX, kOwner);

// ---- colour and quality

inline constexpr RuleInput kQualityMatchIn[] = {{137}, {140}, {139}};
// The pairs for items 140 and 139 are those of rz4020::kColorMatchRows, so values 3 and 4 of item
// 137 restrict colour matching just as item 15 at 1 does.
inline constexpr Arg kQualityMatchRows[] = {
    3, 1, 0, P,
    3, 2, 0, P,
    3, 0, 3, P,
    4, 1, 0, P,
    4, 2, 0, P,
    4, 0, 3, P,
};
constexpr RuleSpec CSR_PRINTQUALITYtoCOLORMATCH{"CSR_PRINTQUALITYtoCOLORMATCH", kOwner, kQualityMatchIn, {},
                                                kQualityMatchRows};
constexpr RuleSpec CSR_COLORMODEtoCOLORMATCH = OwnedBy(rz4020::CSR_COLORMODEtoCOLORMATCH, kOwner);
constexpr RuleSpec CSR_NT4toCOLORMATCH = OwnedBy(rz4020::CSR_NT4toCOLORMATCH, kOwner);
inline constexpr RuleInput kQualitySetIn[] = {{137}, {153}};
// Of the values 0 to 4 for item 137 only 2 is missing, so only with 2 may item 153 be 1.
inline constexpr Arg kQualitySetRows[] = {
    0, 1, P,
    1, 1, P,
    3, 1, P,
    4, 1, P,
};
constexpr RuleSpec CSR_PRINTQUALITYtoSET{"CSR_PRINTQUALITYtoSET", kOwner, kQualitySetIn, {}, kQualitySetRows};

// ---- page composition

inline constexpr RuleInput kComposeHFIn[] = {{1025}, {127}};
inline constexpr Arg kComposeHFRows[] = {
    2, 1, P,
    4, 1, P,
};
constexpr RuleSpec CSR_PAGECOMPOSETYPEtoHF{"CSR_PAGECOMPOSETYPEtoHF", kOwner, kComposeHFIn, {}, kComposeHFRows};
inline constexpr Arg kDuplexLongPosterRows[] = {
    2, 4, P,
    3, 4, P,
};
// Adds the two rows for composition 4 to the shared four. Both parts need the same three columns,
// and a row added to the shared table also lands here.
inline constexpr auto kDuplexComposeRows = words::Rows(rz4020::kDuplexComposeRows, kDuplexLongPosterRows);
constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE{"CSR_DUPLEXtoPAGECOMPOSETYPE", kOwner, rz4020::kDuplexComposeIn, {},
                                               kDuplexComposeRows};
inline constexpr RuleInput kComposeDivisionIn[] = {{1025}, {1026}};
inline constexpr Arg kDivisionCols[] = {2, 3, 4, 5, 6};
// The two compositions split the divisions: 2 takes 2, 3 and 4, while 4 takes 5 and 6, and neither
// accepts the other's.
inline constexpr Arg kComposeDivisionRows[] = {
    2, A, A, A, P, P,
    4, P, P, P, A, A,
};
constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPOSTERDIVISION{"CSR_PAGECOMPOSETYPEtoPOSTERDIVISION", kOwner,
                                                       kComposeDivisionIn, kDivisionCols, kComposeDivisionRows};
// Every row refuses. Inputs (102, 8, 1025, 1026).
constexpr LONG kLongOutputs[] = {kLongA, kLongB};
constexpr LONG kPoster4x4Papers[] = {8, 12};
constexpr LONG kBookletPapers[] = {43, 69, 91, 256, 257, 258, 259, 260};
constexpr LONG kLongPosterPapers[] = {66, 8, 9, 11, 12, 13, 1, 43, 69, 91, 259, 260, 256, 257, 258};
constexpr LONG kLongPosterOutputs[] = {8, 9, 11, 12, 13, 1, 43, 69, 91, 259, 260, 256, 257, 258};
// Makes the tail of a refusing row for PaperRows. The size is ignored because the lead already
// holds it; Division is X where the composition is refused whatever the division.
template <LONG Compose, LONG Division>
constexpr std::array<Arg, 3> Refused(LONG) {
  return {Compose, Division, P};
}
// Together with the kLongOutputs runs in the poster and booklet tables, these rows leave 261 and
// 264 only composition 4 out of 1 to 4.
inline constexpr auto kComposeNoneRows = PaperRows<2, 3>({{As::Output, kLongOutputs}}, Refused<1, X>);
inline constexpr auto kPoster4x4Rows =
    PaperRows<4, 3>({{As::Paper, kPoster4x4Papers}, {As::Output, kPoster4x4Papers}}, Refused<2, 4>);
inline constexpr auto kPosterRefusedRows = PaperRows<5 + 5 + 2 + 4, 3>(
    {{As::Paper, kUser}, {As::Output, kUser}, {As::Output, kLongOutputs}, {As::AnyOutput, kLongMultiples}},
    Refused<2, X>);
inline constexpr auto kBookletRefusedRows = PaperRows<8 + 8 + 2 + 4, 3>({{As::Paper, kBookletPapers},
                                                                 {As::Output, kBookletPapers},
                                                                 {As::Output, kLongOutputs},
                                                                 {As::AnyOutput, kLongMultiples}},
                                                                Refused<3, X>);
// 15 paper sizes but 14 output papers, since 66 is no output paper. The long multiples are left
// out because composition 4 is meant for them; kLongPosterSizeRows then checks their division.
inline constexpr auto kLongPosterRefusedRows = PaperRows<15 + 14, 3>(
    {{As::Paper, kLongPosterPapers}, {As::Output, kLongPosterOutputs}}, Refused<4, X>);
// The "x3" papers need "1X3", the "x4" papers "1X4".
inline constexpr Arg kLongPosterSizeRows[] = {
    261, 262, 4, 6, P,
    261, 263, 4, 5, P,
    264, 265, 4, 6, P,
    264, 266, 4, 5, P,
};
// 2, 4, 16, 22, 29 and 4 rows, 77 in all, each with four inputs and a result. As every row
// refuses, their order does not change the outcome.
inline constexpr auto kPaperComposeRows = words::Rows(
    words::Rows(words::Rows(kComposeNoneRows, kPoster4x4Rows), words::Rows(kPosterRefusedRows, kBookletRefusedRows)),
    words::Rows(kLongPosterRefusedRows, kLongPosterSizeRows));
inline constexpr RuleInput kPaperComposeIn[] = {{102}, {8}, {1025}, {1026}};
constexpr RuleSpec CSR_PAPERSIZEtoPAGECOMPOSETYPE{"CSR_PAPERSIZEtoPAGECOMPOSETYPE", kOwner, kPaperComposeIn, {},
                                                  kPaperComposeRows};

// ---- confidential print, zoom, booklet paper

inline constexpr RuleInput kCredentialsIn[] = {{205}};
inline constexpr Arg kCredentialsRows[] = {1, Flag(0)};
// With item 205 at 1 the result is flag 0, which CredentialFlag sets from the stored name and
// password. With another value no row matches, so missing credentials do not matter.
constexpr RuleSpec CSR_CERTIFYtoJOBNAMEANDPASSWORD{"CSR_CERTIFYtoJOBNAMEANDPASSWORD", kOwner, kCredentialsIn, {},
                                                   kCredentialsRows, A, nullptr, {}, CredentialFlag};
inline constexpr RuleInput kZoomIn[] = {{102}, {95}};
inline constexpr Arg kZoomRuleRows[] = {
    261, 2, P,
    264, 2, P,
};
constexpr RuleSpec CSR_PAPERSIZEtoZOOMMODE{"CSR_PAPERSIZEtoZOOMMODE", kOwner, kZoomIn, {}, kZoomRuleRows};
inline constexpr RuleInput kTypeBookletIn[] = {{135}, {1025}};
inline constexpr auto kTypeBookletRows = [] {
  std::array<Arg, std::size(kSpecialTypes) * 3> rows{};
  size_t at = 0;
  for (LONG t : kSpecialTypes)
    for (Arg a : {Arg(t), Arg(3), Arg(P)}) rows[at++] = a;
  return rows;
}();
constexpr RuleSpec CSR_PaperTypeToBooklet{"CSR_PaperTypeToBooklet", kOwner, kTypeBookletIn, {}, kTypeBookletRows};

// In construction order.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeResetList<AC_SPL_SetDefault>,
    AC_PaperSize,
    AC_OutPaper,
    AC_Scale,
    AC_EnvelopeRotate,
    AC_Orientation,
    AC_NupOrientation,
    AC_FitToOutPaper,
    AC_Duplex,
    AC_OutBin,
    AC_PaperSource,
    AC_Copies,
    AC_DepartmentSort,
    AC_PageComposeType,
    AC_PosterDivision,
    AC_BookletDirection,
    AC_PaperType,
    AC_PrintType,
    AC_ColorMode,
    AC_PrintMode,
    MakeNumberPair<AC_AdjustObjectLightness>,
    MakeNumberPair<AC_AdjustObjectChroma>,
    MakeNumberPair<AC_AdjustObjectContrast>,
    MakeBracketNumberPair<AC_AdjustObjectColorBalance>,
    AC_ImageCompress,
    AC_ImageSmoothing,
    AC_PageSave,
    AC_Trapping,
    AC_Zoom,
    AC_NupFrame,
    AC_RZPosterBourn,
    AC_RZDuplexStartPage,
    AC_RZPrintFacePos,
    AC_RZPrintReversePos,
    AC_RZPrintReversePosSymmetry,
    AC_RZHeaderFooter,
    AC_RZHFPosition,
    AC_RZHFType,
    AC_RZHFString,
    AC_RZUseReverseFace,
    AC_RZUserDefFeedOrientation,
    AC_RZBookletArrangement,
    AC_RZSharpEdge,
    MakeChoice<AC_RZColorMatching>,
    AC_RZGrayReappearance,
    AC_RZExposal,
    AC_RZSharpness,
    AC_RZROP,
    MakeChoice<AC_RZEMFSpool>,
    MakeCheckedText<AC_RZConfidentialUserName>,
    MakeCheckedText<AC_RZConfidentialPassword>,
    AC_ZoomMethod,
    // Constraint rules.
    CSR_HDDtoCertify,
    CSR_DupToDup,
    CSR_OptHopToInputBin,
    CSR_OptFUTtoOutSel,
    CSR_OutSelToOutPaper,
    CSR_OutSelToDuplex,
    CSR_OutSelToBooklet,
    CSR_OutSelToUserSize,
    CSR_SourceToOutput,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoNUP,
    CSR_PAPERSIZEtoDUPLEX,
    CSR_DuplexToPaperType,
    CSR_DuplexToBackPaper,
    CSR_PAPERTypeToPAPERSIZE,
    CSR_PAPERTypeToBackPaper,
    CSR_PAPERTypeToPrintQuality,
    CSR_PAPERTypeToHopper,
    CSR_COLLATEtoDUPLEX,
    CSR_PRINTQUALITYtoCOLORMATCH,
    CSR_COLORMODEtoCOLORMATCH,
    CSR_NT4toCOLORMATCH,
    CSR_PRINTQUALITYtoSET,
    CSR_PAGECOMPOSETYPEtoHF,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoPOSTERDIVISION,
    CSR_PAPERSIZEtoPAGECOMPOSETYPE,
    CSR_CERTIFYtoJOBNAMEANDPASSWORD,
    CSR_PAPERSIZEtoZOOMMODE,
    CSR_PaperTypeToBooklet,
};
// Adding or dropping an entry stops the build until this sum is changed too. It checks the total
// only, not how it divides into 52 settings and 30 rules.
static_assert(std::size(kMembers) == 52 + 30);

}  // namespace
}  // namespace oem::rz4190

CQvDvmdRZ4190C::CQvDvmdRZ4190C(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CDrvQvBase::CreateIgnoreIDTable();
  AddMembers(*this, oem::rz4190::kMembers);
}

CQvDvmdRZ4190C::~CQvDvmdRZ4190C() = default;

int CQvDvmdRZ4190C::Initialize(HWND owner, DWORD logFlags) {
  owner_ = owner;
  Sleep(0);
  CTraceScope scope(u"", u"プリンタオブジェクト初期化 CQvDvmdRZ4190C::Initialize()", owner, logFlags);
  const int result = CDrvQvBase::Initialize(owner, logFlags);
  // Emptied after the base call and whatever its result, so anything cached during that call is
  // dropped too and the next rule that needs the sizes reads them anew.
  userSizes_ = {};
  return result;
}

// Reads each paper's two sides once until the cache is emptied; paper 3 comes from items 164 and
// 169. The sides are sorted here, so callers can rely on short and long whichever order the items
// hold.
void CQvDvmdRZ4190C::LoadUserSizeCache() {
  for (DWORD n = 1; n <= userSizes_.size(); ++n) {
    UserSizeEntry& e = userSizes_[n - 1];
    if (e.userSizeLoaded) continue;
    int first = 0, second = 0;
    // A failed read counts as 0 and is cached like a real size, so it is not tried again before
    // the cache is emptied.
    if (!GetData(&first, 161 + n)) first = 0;
    if (!GetData(&second, 166 + n)) second = 0;
    e.userShortSide = std::min(first, second);
    e.userLongSide = std::max(first, second);
    e.userSizeLoaded = true;
  }
}

// Both sides have to lie within their ranges, ends included, and each pair of bounds may be given
// in either order. Paper numbers count from 1; one outside the cache gives 0.
int CQvDvmdRZ4190C::UserSizeInRange(int n, LONG short1, LONG short2, LONG long1, LONG long2) {
  LoadUserSizeCache();
  if (n < 1 || n > static_cast<int>(userSizes_.size())) return 0;
  const UserSizeEntry& e = userSizes_[static_cast<size_t>(n - 1)];
  const auto within = [](LONG v, LONG a, LONG b) { return v >= std::min(a, b) && v <= std::max(a, b); };
  return within(e.userLongSide, long1, long2) && within(e.userShortSide, short1, short2);
}

// Kinds are those of FitFlag. A paper of 1000 by 2000 fits kinds 1 and 5 but not 2 to 4, whose
// short side starts at 1820. A paper cached as 0 by 0 fits none of them.
int CQvDvmdRZ4190C::UserSizeFitsSource(int n, int kind) {
  if (n < 1 || n > 5) return 0;
  switch (kind) {
    case 1: return UserSizeInRange(n, 984, 2970, 1820, 4318);
    case 2:
    case 3:
    case 4: return UserSizeInRange(n, 1820, 2970, 1820, 4318);
    case 5: return UserSizeInRange(n, 900, 3048, 984, 12000);
    default: return 0;
  }
}

// Orientation 1 measures the long side along the feed, any other value the short side. A paper of
// 1000 by 2000 gives 1 in orientation 1, as 2000 is over 1349, and 0 in orientation 2. A paper
// cached as 0 by 0 lies inside both refused ranges and gives 0.
int CQvDvmdRZ4190C::FaceUpUserSizeAllowed(int n, int orientation) {
  if (n < 1 || n > 5) return 0;
  // At most 134.9 mm along the feed.
  return orientation == 1 ? !UserSizeInRange(n, 0, 10000, 0, 1349) : !UserSizeInRange(n, 0, 1349, 0, 10000);
}

int CQvDvmdRZ4190C::HasConfidentialCredentials() {
  // Room for 32 bytes of text and the closing zero. The buffers start zeroed, so a read that
  // writes nothing counts as empty text.
  char name[33] = {}, pin[33] = {};
  GetData(name, static_cast<int>(sizeof name), 206);
  if (!name[0]) return 0;
  GetData(pin, static_cast<int>(sizeof pin), 207);
  return pin[0] ? 1 : 0;
}
