// CQvDvmdRZ4020C: registration, members, the user-size cache and its rules.
#include <algorithm>
#include <array>

#include "platform/win/winbase.h"
#include "settingslib/models/oem/rz4020c_print.h"
#include "settingslib/models/oem/rz4020c_rules.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_register.h"
#include "settingslib/models/oem/rz_rules.h"
#include "settingslib/rules/owner_kit.h"

namespace oem::rz4020 {
namespace {

const RegisterNames<CQvDvmdRZ4020C> kRegistrations{catalogue::RZ4020CDriverNames(), kKindOem, 301, 4060,
                                                   catalogue::kOemMinVersion};

constexpr const char* kOwner = "CQvDvmdRZ4020C";

// The paper sizes in the order the rules list them.
constexpr LONG kSizes[] = {8, 9, 11, 12, 13, 43, 69, 1, 5, 4, 63, 91, 256};
constexpr LONG kTokuA3 = 63, kUser1 = 256;
constexpr bool SmallPaper(LONG s) { return s == 11 || s == 43 || s == 69 || s == 91; }
constexpr bool PostcardPaper(LONG s) { return s == 43 || s == 69 || s == 91; }

// Rows of a size that is either the paper size with no output paper (0, s) or the output paper (s, any),
// each followed by `results` for that size; the output paper's rows come second.
template <size_t Lead, size_t Results, class Make>
constexpr auto SizeRows(const std::array<Arg, Lead>& lead, Make results) {
  constexpr size_t kStride = Lead + 2 + Results;
  std::array<Arg, 2 * std::size(kSizes) * kStride> rows{};
  size_t at = 0;
  for (int asOutput = 0; asOutput < 2; ++asOutput)
    for (LONG s : kSizes) {
      for (const Arg& a : lead) rows[at++] = a;
      rows[at++] = asOutput ? Arg(s) : Arg(0);
      rows[at++] = asOutput ? Arg(X) : Arg(s);
      for (const Arg& r : results(s)) rows[at++] = r;
    }
  return rows;
}

// ---- the duplex unit, hoppers and outputs

inline constexpr RuleInput kOptHopIn[] = {{517}, {13}};
inline constexpr Arg kOptHopRows[] = {
    1, 257, P,
    1, 258, P,
    2, 258, P,
};
constexpr RuleSpec CSR_OptHopToInputBin{"CSR_OptHopToInputBin", kOwner, kOptHopIn, {}, kOptHopRows};
// Face down is refused for A5, postcards and "You4", as the output paper or as the paper with none.
inline constexpr RuleInput kOutSelPaperIn[] = {{102}, {8}, {183}};
inline constexpr Arg kOutSelPaperRows[] = {
    0,  11, 1, P,
    0,  43, 1, P,
    0,  69, 1, P,
    0,  91, 1, P,
    11, X,  1, P,
    43, X,  1, P,
    69, X,  1, P,
    91, X,  1, P,
};
constexpr RuleSpec CSR_OutSelToOutPaper{"CSR_OutSelToOutPaper", kOwner, kOutSelPaperIn, {}, kOutSelPaperRows};
inline constexpr RuleInput kOutSelDuplexIn[] = {{183}, {16}};
inline constexpr Arg kOutSelDuplexRows[] = {
    0, 2, P,
    0, 3, P,
};
constexpr RuleSpec CSR_OutSelToDuplex{"CSR_OutSelToDuplex", kOwner, kOutSelDuplexIn, {}, kOutSelDuplexRows};
inline constexpr RuleInput kOutSelBookletIn[] = {{183}, {1025}};
inline constexpr Arg kOutSelBookletRows[] = {0, 3, P};
constexpr RuleSpec CSR_OutSelToBooklet{"CSR_OutSelToBooklet", kOwner, kOutSelBookletIn, {}, kOutSelBookletRows};
// Every combination allowed: the rule refuses only a missing input.
inline constexpr RuleInput kSourceOutputIn[] = {{8}, {102}};
constexpr RuleSpec CSR_SourceToOutput{"CSR_SourceToOutput", kOwner, kSourceOutputIn, {}, {}};

// ---- paper sizes against sources, pages per sheet and duplex

// Columns: "Auto", "Hopper1", "Hopper2", "Hopper3", "MSI"; flag 0 is the user size fitting the MSI.
inline constexpr Arg kSourceCols[] = {7, 1, 257, 258, 4};
constexpr std::array<Arg, 5> SourceResults(LONG hopper1, LONG s) {
  if (s == kUser1) return {P, P, P, P, Flag(0)};
  if (SmallPaper(s)) return {P, P, P, P, A};
  if (s == kTokuA3) return hopper1 == 1 ? std::array<Arg, 5>{P, P, P, P, A} : std::array<Arg, 5>{A, A, P, P, A};
  return hopper1 == 1 ? std::array<Arg, 5>{A, A, A, A, A} : std::array<Arg, 5>{A, P, A, A, A};
}
inline constexpr auto kSourceRows1 =
    SizeRows<1, 5>(std::array<Arg, 1>{1}, [](LONG s) { return SourceResults(1, s); });
inline constexpr auto kSourceRows2 =
    SizeRows<1, 5>(std::array<Arg, 1>{2}, [](LONG s) { return SourceResults(2, s); });
inline constexpr auto kSourceRows = words::Rows(kSourceRows1, kSourceRows2);
void UserSizeFlag(CMemberLists& owner, CAttrSet&, std::span<int> flags) {
  auto* model = OwnerAs<CQvDvmdRZ4020C>(owner);
  flags[0] = model && model->UserSizeFitsMsi();
}
inline constexpr RuleInput kSourcePaperIn[] = {{521}, {102}, {8}, {13}};
constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourcePaperIn, kSourceCols,
                                              kSourceRows, A, nullptr, {}, UserSizeFlag};
inline constexpr Arg kNupCols[] = {1, 2, 3, 4};
inline constexpr auto kNupRows = SizeRows<0, 4>(std::array<Arg, 0>{}, [](LONG s) {
  return PostcardPaper(s) || s == kUser1 ? std::array<Arg, 4>{A, P, P, P} : std::array<Arg, 4>{A, A, A, A};
});
inline constexpr RuleInput kPaperNupIn[] = {{102}, {8}, {1024}};
constexpr RuleSpec CSR_PAPERSIZEtoNUP{"CSR_PAPERSIZEtoNUP", kOwner, kPaperNupIn, kNupCols, kNupRows};
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kPaperDuplexRows = SizeRows<0, 3>(std::array<Arg, 0>{}, [](LONG s) {
  return SmallPaper(s) || s == kTokuA3 || s == kUser1 ? std::array<Arg, 3>{A, P, P} : std::array<Arg, 3>{A, A, A};
});
inline constexpr RuleInput kPaperDuplexIn[] = {{102}, {8}, {16}};
constexpr RuleSpec CSR_PAPERSIZEtoDUPLEX{"CSR_PAPERSIZEtoDUPLEX", kOwner, kPaperDuplexIn, kDuplexCols,
                                         kPaperDuplexRows};

// ---- paper types: "Normal" (0) everywhere, the eight others (1 to 8) only simplex, from the MSI, no booklet

template <size_t Results>
constexpr auto TypeRows(std::array<Arg, Results> normal, std::array<Arg, Results> others) {
  std::array<Arg, 9 * (1 + Results)> rows{};
  size_t at = 0;
  for (LONG t = 0; t <= 8; ++t) {
    rows[at++] = t;
    for (const Arg& r : t == 0 ? normal : others) rows[at++] = r;
  }
  return rows;
}
inline constexpr RuleInput kTypeDuplexIn[] = {{135}, {16}};
inline constexpr auto kTypeDuplexRows = TypeRows<3>({A, A, A}, {A, P, P});
constexpr RuleSpec CSR_DuplexToPaperType{"CSR_DuplexToPaperType", kOwner, kTypeDuplexIn, kDuplexCols,
                                         kTypeDuplexRows};
inline constexpr RuleInput kTypeHopperIn[] = {{135}, {13}};
inline constexpr auto kTypeHopperRows = TypeRows<5>({A, A, A, A, A}, {P, P, P, P, A});
constexpr RuleSpec CSR_PAPERTypeToHopper{"CSR_PAPERTypeToHopper", kOwner, kTypeHopperIn, kSourceCols,
                                         kTypeHopperRows};
inline constexpr RuleInput kTypeBookletIn[] = {{135}, {1025}};
inline constexpr Arg kBookletCol[] = {3};
inline constexpr auto kTypeBookletRows = TypeRows<1>({A}, {P});
constexpr RuleSpec CSR_PaperTypeToBooklet{"CSR_PaperTypeToBooklet", kOwner, kTypeBookletIn, kBookletCol,
                                          kTypeBookletRows};

// ---- page composition (the duplex-unit, collate and colour rules are in rz4020c_rules.h)

// Posters too finely divided for the size, and booklets on small sizes, as the output paper or the paper.
inline constexpr Arg kPosterLimits[] = {8, 4, 12, 4, 4, 4, kTokuA3, 3, kTokuA3, 4, kUser1, X};
inline constexpr LONG kBookletRefused[] = {11, 43, 69, kTokuA3, 91, kUser1};
constexpr auto ComposeRows() {
  std::array<Arg, (2 * 6 + 2 * 6) * 5> rows{};
  size_t at = 0;
  for (int asOutput = 0; asOutput < 2; ++asOutput)
    for (size_t i = 0; i < std::size(kPosterLimits); i += 2) {
      for (Arg a : {asOutput ? kPosterLimits[i] : Arg(0), asOutput ? Arg(X) : kPosterLimits[i], Arg(2),
                    kPosterLimits[i + 1], Arg(P)})
        rows[at++] = a;
    }
  for (int asOutput = 0; asOutput < 2; ++asOutput)
    for (LONG s : kBookletRefused)
      for (Arg a : {asOutput ? Arg(s) : Arg(0), asOutput ? Arg(X) : Arg(s), Arg(3), Arg(X), Arg(P)}) rows[at++] = a;
  return rows;
}
inline constexpr auto kComposeRows = ComposeRows();
inline constexpr RuleInput kPaperComposeIn[] = {{102}, {8}, {1025}, {1026}};
constexpr RuleSpec CSR_PAPERSIZEtoPAGECOMPOSETYPE{"CSR_PAPERSIZEtoPAGECOMPOSETYPE", kOwner, kPaperComposeIn, {},
                                                  kComposeRows};

// In construction order.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeResetList<AC_SPL_SetDefault>,
    AC_PaperSize,
    AC_OutPaper,
    AC_Scale,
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
    AC_ColorMode,
    AC_PrintMode,
    MakeNumberPair<AC_AdjustObjectLightness>,
    MakeNumberPair<AC_AdjustObjectChroma>,
    MakeNumberPair<AC_AdjustObjectContrast>,
    MakeBracketNumberPair<AC_AdjustObjectColorBalance>,
    AC_ImageSmoothing,
    AC_Zoom,
    AC_NupFrame,
    AC_RZPosterBourn,
    AC_RZDuplexStartPage,
    AC_RZPrintFacePos,
    AC_RZPrintReversePos,
    AC_RZPrintReversePosSymmetry,
    AC_RZBookletArrangement,
    AC_RZSharpEdge,
    MakeChoice<AC_RZColorMatching>,
    AC_RZGrayReappearance,
    AC_RZExposal,
    AC_RZSharpness,
    AC_RZROP,
    AC_RZGLOSSYMODE,
    MakeChoice<AC_RZEMFSpool>,
    // Constraint rules.
    CSR_DupToDup,
    CSR_OptHopToInputBin,
    CSR_OutSelToOutPaper,
    CSR_OutSelToDuplex,
    CSR_OutSelToBooklet,
    CSR_SourceToOutput,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoNUP,
    CSR_PAPERSIZEtoDUPLEX,
    CSR_DuplexToPaperType,
    CSR_PAPERTypeToHopper,
    CSR_COLLATEtoDUPLEX,
    CSR_COLORMODEtoCOLORMATCH,
    CSR_NT4toCOLORMATCH,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAPERSIZEtoPAGECOMPOSETYPE,
    CSR_PaperTypeToBooklet,
};
static_assert(std::size(kMembers) == 39 + 17);

}  // namespace
}  // namespace oem::rz4020

CQvDvmdRZ4020C::CQvDvmdRZ4020C(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDvmdRZ(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  CDrvQvBase::CreateIgnoreIDTable();
  AddMembers(*this, oem::rz4020::kMembers);
}

CQvDvmdRZ4020C::~CQvDvmdRZ4020C() = default;

int CQvDvmdRZ4020C::Initialize(HWND owner, DWORD logFlags) {
  owner_ = owner;
  Sleep(0);
  CTraceScope scope(u"プリンタオブジェクト初期化 CQvDvmdRZ4020C::Initialize()", u"", owner, logFlags);
  const int result = CDrvQvBase::Initialize(owner, logFlags);
  userShortSide_ = 0;
  userLongSide_ = 0;
  userSizeLoaded_ = false;
  return result;
}

void CQvDvmdRZ4020C::LoadUserSizeCache() {
  if (userSizeLoaded_) return;
  int first = 0, second = 0;
  if (!GetData(&first, 162)) first = 0;
  if (!GetData(&second, 167)) second = 0;
  userShortSide_ = std::min(first, second);
  userLongSide_ = std::max(first, second);
  userSizeLoaded_ = true;
}

bool CQvDvmdRZ4020C::UserSizeInRange(LONG short1, LONG short2, LONG long1, LONG long2) {
  LoadUserSizeCache();
  const auto within = [](LONG v, LONG a, LONG b) { return v >= std::min(a, b) && v <= std::max(a, b); };
  return within(userLongSide_, long1, long2) && within(userShortSide_, short1, short2);
}

bool CQvDvmdRZ4020C::UserSizeFitsMsi() { return UserSizeInRange(900, 3280, 1397, 4530); }
