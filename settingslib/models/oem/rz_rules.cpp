// The pre-checks and group tests of the OEM brand's rules.
#include "settingslib/models/oem/rz_rules.h"

#include "settingslib/rules/converter_kit.h"

namespace oem {
namespace {

LONG BaseOf(CMemberLists& owner, CAttrSet& set) {
  auto* model = dynamic_cast<CQvDvmdRZ*>(&owner);
  return model ? model->BasePaperSizeOf(set) : -1;
}

// Decides `value` and answers 1.
int Decide(int* result, int value) {
  *result = value;
  return 1;
}

// The seven places of the feed modes where tray `x` is used (the tray rows).
bool TrayFeeds(const CAttrSet& set, LONG x) {
  const LONG ohp = GetAttrInt(&set, 216), perPage = GetAttrInt(&set, 221);
  if (ohp == 0 && perPage == 0) return GetAttrInt(&set, 13) == x;
  if (ohp == 1 && perPage == 0) return GetAttrInt(&set, 217) == x;
  if (ohp == 0 && perPage == 1)
    for (DWORD id : {226u, 227u, 222u, 223u, 224u})
      if (GetAttrInt(&set, id) == x) return true;
  return false;
}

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

bool PostcardBase(CMemberLists& owner, CAttrSet& set) { return BaseOf(owner, set) == 43; }

bool DoublePostcardOrEnvelopeBase(CMemberLists& owner, CAttrSet& set) {
  const LONG f = BaseOf(owner, set);
  return f == 272 || f == 273 || (f == 256 && Is9xFamilyOwner(owner));
}

bool OneSidedBaseA(CMemberLists& owner, CAttrSet& set) { return PostcardLikeBase(owner, set); }

bool OneSidedBaseB(CMemberLists& owner, CAttrSet& set) {
  const LONG f = BaseOf(owner, set);
  return f == 11 || f == 13 || f == 43 || f == 272 || f == 273;
}

int AllowOn9x(CMemberLists& owner, CAttrSet&, int* result) { return Is9xFamilyOwner(owner) ? Decide(result, A) : 0; }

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

int SmallPaperFromHopper500A(CMemberLists& owner, CAttrSet& set, int* result) {
  if (!SmallPaper(owner, set)) return 0;
  const LONG source = GetAttrInt(&set, 13);
  if (GetAttrInt(&set, 533) == 3 && source == 3) return Decide(result, P);
  if (GetAttrInt(&set, 534) == 3 && source == 2) return Decide(result, P);
  if (GetAttrInt(&set, 535) == 3 && source == 257) return Decide(result, P);
  return 0;
}

int SmallPaperFromHopper500B(CMemberLists& owner, CAttrSet& set, int* result) {
  if (!SmallPaper(owner, set)) return 0;
  constexpr struct {
    DWORD state;
    LONG tray;
  } kHoppers[] = {{533, 3}, {534, 2}, {535, 256}};
  for (const auto& h : kHoppers)
    if (GetAttrInt(&set, h.state) == 3 && TrayFeeds(set, h.tray)) return Decide(result, P);
  return 0;
}

int SmallPaperFromHopper500C(CMemberLists& owner, CAttrSet& set, int* result) {
  if (!SmallPaper(owner, set)) return 0;
  const LONG source = GetAttrInt(&set, 13);
  if (GetAttrInt(&set, 533) == 3 && source == 3) return Decide(result, P);
  if (GetAttrInt(&set, 534) == 3 && source == 2) return Decide(result, P);
  return 0;
}

void PostcardFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  const bool postcard = BaseOf(owner, set) == 43;
  if (flags.size() >= 2) {
    flags[0] = postcard ? 1 : 0;
    flags[1] = postcard ? 0 : 1;
  }
}

}  // namespace oem
