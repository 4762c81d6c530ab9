// The hooks and flag providers of the CQvDdmPesquinMF rules.
#include "settingslib/models/pesquin/pesquinmf_rules.h"

namespace pesquin::mf {
// A4 gives class 1 and flags 1, 1, 0; A3 gives 1, 0, 1. A class other than 1 or 2 clears all
// three.
void StapleClassFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags) {
  if (flags.size() < 3) return;
  const LONG f = FactAnswer<&CQvDdmPesquinMF::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>(owner, set);
  flags[0] = f == 1 || f == 2;
  flags[1] = f == 1;
  flags[2] = f == 2;
}

// Runs between the corner rows and the double rows; returning 0 leaves the result untouched.
int DoubleOnLegalSizes(CMemberLists&, CAttrSet& set, int* result) {
  const LONG output = GetAttrInt(&set, 262);
  if (output != 14 && output != 5) return 0;
  *result = P;
  return 1;
}

int WithoutInsertSheets(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 481) != 0) return 0;
  *result = A;
  return 1;
}

// Shared by the bypass tray and cover rules, whose prohibitions matter only with a staple set.
int WithoutStaple(CMemberLists&, CAttrSet& set, int* result) {
  if (GetAttrInt(&set, 320) != 0) return 0;
  *result = A;
  return 1;
}

}  // namespace pesquin::mf
