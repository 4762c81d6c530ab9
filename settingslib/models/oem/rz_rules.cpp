// The pre-checks and group tests of the OEM brand's rules.
#include "settingslib/models/oem/rz_rules.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "settingslib/models/oem/rz_items.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/owner_kit.h"

namespace oem {
namespace {

LONG BaseOf(CMemberLists& owner, CAttrSet& set) {
  auto* model = OwnerAs<CQvDvmdRZ>(owner);
  return model ? model->BasePaperSizeOf(set) : -1;
}

using value_tests::Decide;

bool SmallPaper(CMemberLists& owner, CAttrSet& set) {
  const LONG f = BaseOf(owner, set);
  return f == 11 || f == 13;
}

}  // namespace

bool PostcardLikeBase(CMemberLists& owner, CAttrSet& set) {
  const LONG f = BaseOf(owner, set);
  return f == 43 || f == 272 || f == 273;
}

bool RestrictedFeedBase(CMemberLists& owner, CAttrSet& set) {
  const LONG f = BaseOf(owner, set);
  return f == 43 || f == 272 || f == 273 || (f == 256 && Is9xFamilyOwner(owner));
}

int PostcardRowSet(CMemberLists& owner, CAttrSet& set) {
  const LONG f = BaseOf(owner, set);
  if (f == 43) return 0;
  return f == 272 || f == 273 || (f == 256 && Is9xFamilyOwner(owner)) ? 1 : -1;
}

bool OneSidedBaseB(CMemberLists& owner, CAttrSet& set) {
  const LONG f = BaseOf(owner, set);
  return f == 11 || f == 13 || f == 43 || f == 272 || f == 273;
}

void RestrictedFeedFlag(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  if (!flags.empty()) flags[0] = RestrictedFeedBase(owner, set) ? 0 : 1;
}

void PostcardLikeFlag(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  if (!flags.empty()) flags[0] = PostcardLikeBase(owner, set) ? 0 : 1;
}

void OneSidedFlagB(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  if (!flags.empty()) flags[0] = OneSidedBaseB(owner, set) ? 0 : 1;
}

int AllowOn9x(CMemberLists& owner, CAttrSet&, int* result) { return Is9xFamilyOwner(owner) ? Decide(result, A) : 0; }

int PrintPortPathFits(const CAttrSet* set) {
  const LONG port = GetAttrInt(set, 457), toDir = GetAttrInt(set, 459), toFile = GetAttrInt(set, 460);
  const LONG dirLength = std::max<LONG>(0, GetAttrTextLength(set, 461));
  const LONG fileLength = std::max<LONG>(0, GetAttrTextLength(set, 462));
  if (port == 0) return 1;
  LONG dir = 0;
  if (toDir != 0) {
    if (dirLength == 0) return 0;
    dir = dirLength;
  } else if (toFile != 0) {
    dir = 2;
  } else {
    return 1;
  }
  if (toFile != 0) return fileLength != 0 && dir + 1 + fileLength <= 255 ? 1 : 0;
  return dir + 1 + 20 <= 255 ? 1 : 0;
}

int FormFileHook(CMemberLists& owner, CAttrSet& set, int* result) {
  return Decide(result, CallFact<&CQvDvmdRZ::LO_CSR_FORMFILE>(owner, set, nullptr) ? A : P);
}

int Hopper2Missing(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 533) == 1 ? 0 : Decide(result, A);
}

int Hopper3Missing(CMemberLists& owner, CAttrSet& set, int* result) {
  const bool missing =
      GetAttrInt(&set, 534) == 1 || (Is9xFamilyOwner(owner) && GetAttrInt(&set, 533) == 1);
  return missing ? 0 : Decide(result, A);
}

int Hopper4Missing(CMemberLists& owner, CAttrSet& set, int* result) {
  const bool missing = GetAttrInt(&set, 535) == 1 ||
                       (Is9xFamilyOwner(owner) && (GetAttrInt(&set, 533) == 1 || GetAttrInt(&set, 534) == 1));
  return missing ? 0 : Decide(result, A);
}

int Hopper3OwnMissing(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 534) == 1 ? 0 : Decide(result, A);
}

int Hopper4OwnMissing(CMemberLists&, CAttrSet& set, int* result) {
  return GetAttrInt(&set, 535) == 1 ? 0 : Decide(result, A);
}

int Hopper2Above3(CMemberLists&, CAttrSet& set, int* result) {
  return Decide(result, GetAttrInt(&set, 533) == 1 && GetAttrInt(&set, 534) != 1 ? P : A);
}

int Hopper3Above4(CMemberLists&, CAttrSet& set, int* result) {
  return Decide(result, GetAttrInt(&set, 534) == 1 && GetAttrInt(&set, 535) != 1 ? P : A);
}

// As Hopper2Above3 and Hopper3Above4, with both states read on every check.
int Hopper2Above3BothRead(CMemberLists&, CAttrSet& set, int* result) {
  const LONG upper = GetAttrInt(&set, 533), lower = GetAttrInt(&set, 534);
  return Decide(result, upper == 1 && lower != 1 ? P : A);
}

int Hopper3Above4BothRead(CMemberLists&, CAttrSet& set, int* result) {
  const LONG upper = GetAttrInt(&set, 534), lower = GetAttrInt(&set, 535);
  return Decide(result, upper == 1 && lower != 1 ? P : A);
}

// The hopper states are read on every check, after the printed size, before it decides.
int SmallPaperFromHopper500A(CMemberLists& owner, CAttrSet& set, int* result) {
  const bool small = SmallPaper(owner, set);
  const LONG s2 = GetAttrInt(&set, 533), s3 = GetAttrInt(&set, 534), s4 = GetAttrInt(&set, 535);
  if (!small) return 0;
  // A row (the default source) is tried only for a hopper of 500 sheets.
  if (s2 == 3 && GetAttrInt(&set, 13) == 3) return Decide(result, P);
  if (s3 == 3 && GetAttrInt(&set, 13) == 2) return Decide(result, P);
  if (s4 == 3 && GetAttrInt(&set, 13) == 257) return Decide(result, P);
  return 0;
}

int AllowOtherThanSmallPaper(CMemberLists& owner, CAttrSet& set, int* result) {
  return SmallPaper(owner, set) ? 0 : Decide(result, A);
}

// As SmallPaperFromHopper500A for hoppers 2 and 3.
int SmallPaperFromHopper500A23(CMemberLists& owner, CAttrSet& set, int* result) {
  const bool small = SmallPaper(owner, set);
  const LONG s2 = GetAttrInt(&set, 533), s3 = GetAttrInt(&set, 534);
  if (!small) return 0;
  if (s2 == 3 && GetAttrInt(&set, 13) == 3) return Decide(result, P);
  if (s3 == 3 && GetAttrInt(&set, 13) == 2) return Decide(result, P);
  return 0;
}

// The hopper states only for small paper, hopper 3's only when hopper 2's row did not refuse.
int SmallPaperFromHopper500C(CMemberLists& owner, CAttrSet& set, int* result) {
  if (!SmallPaper(owner, set)) return 0;
  if (GetAttrInt(&set, 533) == 3 && GetAttrInt(&set, 13) == 3) return Decide(result, P);
  if (GetAttrInt(&set, 534) == 3 && GetAttrInt(&set, 13) == 2) return Decide(result, P);
  return 0;
}

void PostcardFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const bool postcard = BaseOf(owner, set) == 43;
  if (flags.size() >= 2) {
    flags[0] = postcard ? 1 : 0;
    flags[1] = postcard ? 0 : 1;
  }
}

namespace {

bool SizeIn(LONG f, std::initializer_list<LONG> sizes) {
  for (LONG s : sizes)
    if (f == s) return true;
  return false;
}

}  // namespace

int AllowA4OrLetter(CMemberLists& owner, CAttrSet& set, int* result) {
  return SizeIn(BaseOf(owner, set), {9, 1}) ? Decide(result, A) : 0;
}

void A3UnitFlag(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const LONG base = BaseOf(owner, set);
  bool fits = base != 43 && base != 272 && base != 273;
  if (fits && Is9xFamilyOwner(owner) && base == 256) {
    const LONG a = GetAttrInt(&set, items::kUserShortEdge), b = GetAttrInt(&set, items::kUserShortEdge + 1);
    const LONG shortEdge = std::min(a, b), longEdge = std::max(a, b);
    fits = shortEdge >= 2100 && shortEdge <= 2970 && longEdge >= 1480 && longEdge <= 4200;
  }
  if (!flags.empty()) flags[0] = fits ? 1 : 0;
}

void A4UnitFlag(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  if (!flags.empty()) flags[0] = SizeIn(BaseOf(owner, set), {8, 12}) ? 0 : 1;
}

int AllowUnlessPostcardShortOfA4Units(CMemberLists& owner, CAttrSet& set, int* result) {
  if (!PostcardLikeBase(owner, set)) return Decide(result, A);
  const bool a4[] = {GetAttrInt(&set, 532) == 6, GetAttrInt(&set, 533) == 6, GetAttrInt(&set, 534) == 6};
  return a4[0] && a4[1] && a4[2] ? Decide(result, A) : 0;
}

bool Hopper1WithoutA4Unit(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 532) != 6; }
bool Hopper2WithoutA4Unit(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 533) != 6; }
bool Hopper3WithoutA4Unit(CMemberLists&, CAttrSet& set) { return GetAttrInt(&set, 534) != 6; }

int Hopper3BelowMissingOr2000(CMemberLists&, CAttrSet& set, int* result) {
  const LONG hopper2 = GetAttrInt(&set, items::kHopper2);
  return Decide(result, (hopper2 == 1 || hopper2 == 4) && GetAttrInt(&set, items::kHopper3) != 1 ? P : A);
}

void OutBinFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const LONG f = BaseOf(owner, set);
  const bool w9x = Is9xFamilyOwner(owner);
  if (flags.size() >= 2) {
    flags[0] = w9x || SizeIn(f, {9, 13, 11, 1, 8, 12}) ? 1 : 0;
    flags[1] = w9x || SizeIn(f, {9, 13, 11, 1}) ? 1 : 0;
  }
}

}  // namespace oem
