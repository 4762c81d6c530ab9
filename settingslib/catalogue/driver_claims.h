// Which family serves which names of the module ranges: each family's drivers header holds its index block
// (`k<Family>Claim`); driver_claims.cpp lists them all and checks at compile time that they lie inside their
// ranges and never overlap. A new block goes into its family's header and into that list.
#pragma once

#include <span>
#include <string_view>

#include "settingslib/catalogue/driver_catalogue.h"

namespace catalogue {

// Names first .. first + count - 1 of `range` belong to `family`.
struct IndexClaim {
  std::string_view family;
  const DriverNameRange* range;
  int first;
  int count;
};

// Ranges compare by their contents: the addresses of two distinct constants are no constant expression.
constexpr bool SameRange(const DriverNameRange& a, const DriverNameRange& b) {
  return a.family == b.family && a.kind == b.kind && a.firstModel == b.firstModel;
}

constexpr bool ClaimsFit(std::span<const IndexClaim> claims) {
  for (size_t i = 0; i < claims.size(); ++i) {
    const IndexClaim& a = claims[i];
    if (a.count <= 0 || a.first < 0 || a.first + a.count > a.range->count) return false;
    for (size_t j = 0; j < i; ++j) {
      const IndexClaim& b = claims[j];
      if (a.family == b.family) return false;
      if (SameRange(*a.range, *b.range) && a.first < b.first + b.count && b.first < a.first + a.count) return false;
    }
  }
  return true;
}

// Every family's block, in the order of the checked list.
std::span<const IndexClaim> IndexClaims();

// Name `index` of a family's block (0 is its first).
inline std::string ClaimedName(const IndexClaim& claim, int index) {
  return DriverName(*claim.range, claim.first + index);
}

}  // namespace catalogue
