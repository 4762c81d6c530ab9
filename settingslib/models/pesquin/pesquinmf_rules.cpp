// The hooks and flag providers of the CQvDdmPesquinMF rules.
#include "settingslib/models/pesquin/pesquinmf_rules.h"

namespace pesquin::mf {
namespace {

// Flags 0 to 2 from the staple class; the double positions cleared on `noDouble` output sizes.
void ClassFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags, bool noDoubleOnLegal) {
  if (flags.size() < 3) return;
  const LONG f = FactAnswer<&CQvDdmPesquinMF::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>(owner, set);
  const LONG output = GetAttrInt(&set, 262);
  const bool noDouble = noDoubleOnLegal && (output == 14 || output == 5);
  flags[0] = f == 1 || f == 2;
  flags[1] = f == 1 && !noDouble;
  flags[2] = f == 2 && !noDouble;
}

}  // namespace

void StapleSizeFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) { ClassFlags(owner, set, flags, true); }
void StapleClassFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  ClassFlags(owner, set, flags, false);
}

int WithoutInsertSheets(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}

int BypassStaple(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 265) != 4 || GetAttrInt(&set, 320) == 0) return 0;
  *result = P;
  return 1;
}

int WithoutStaple(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 320) != 0) return 0;
  *result = A;
  return 1;
}

}  // namespace pesquin::mf
