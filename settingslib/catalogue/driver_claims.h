// Which family serves which names of the module ranges: one table of index blocks, checked at compile time to
// lie inside their ranges and never to overlap. A family adds its row here and reads its first index back.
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

inline constexpr IndexClaim kIndexClaims[] = {
    {"Lorvan", &kModuleSecondLanguage, 0, 2},
    {"Fenwil", &kModulePrintNt, 10, 1},
    {"Tembrol", &kModulePrintNt6, 1, 6},
    {"Vreska", &kModulePrintNt6, 7, 3},
    {"Ketrov", &kModulePrintNt6, 60, 36},
    {"Dumarel", &kModulePrint9xNt, 60, 5},
    {"Kelvaro", &kModulePrint9xNt, 65, 5},
    {"Frelsk", &kModulePrint9xNt, 80, 6},
    {"Rhudal", &kModulePrint9xNt, 90, 1},
    {"Selmont", &kModulePrint9xNt, 70, 3},
    {"Grivolt", &kModulePrintNt6, 120, 6},
    {"GrivoltBase", &kModulePrintNt6, 126, 4},
    {"GrivoltPL2", &kModulePrintNt6, 130, 2},
    {"Dorvel", &kModulePrint9xNt, 100, 6},
    {"Orbaldi", &kModulePrintNt6, 140, 8},
    {"Palven", &kModulePrint9xNt, 110, 4},
    {"Drisel", &kModulePrint9xNt, 118, 2},
    {"Cremlo", &kModulePrint9xNt, 120, 2},
    {"Vantoro", &kModulePrintNt6, 150, 6},
    {"Talmeq", &kModulePrintNt6, 10, 5},
    {"Quessa", &kModulePrintNt6, 15, 3},
    {"Teskar4", &kModulePrintNt6, 164, 4},
    {"Tolvar", &kModulePrintNt6, 96, 12},
    {"Wistrac", &kModulePrint9xNt, 44, 5},
    {"Pilvost", &kModulePrintNt6, 108, 2},
    {"Teskar3", &kModulePrintNt6, 30, 4},
    {"Vantoro2", &kModulePrintNt6, 110, 6},
    {"Brund3", &kModulePrintNt6, 46, 1},
    {"Selvo", &kModulePrintNt6, 47, 1},
    {"Vantoro2FaxVariant1", &kModulePrintNt6b, 42, 6},
    {"Vantoro2FaxVariant2", &kModulePrintNt6b, 48, 6},
    {"Orbaldi2", &kModulePrint9xNt, 49, 8},
    {"Gorvic", &kModulePrint9xNt, 10, 2},
    {"GrivoltPrinter", &kModulePrintNt6, 148, 1},
    {"Vantoro2FO", &kModulePrintNt6b, 30, 6},
    {"Vantoro3", &kModulePrintNt6b, 36, 6},
    {"Zimeko", &kModulePrintNt6, 34, 12},
    {"Zubrin", &kModulePrintNt6, 168, 1},
    {"Yostra", &kModulePrintNt6, 132, 2},
    {"ZubrinFax", &kModulePrintNt6, 169, 1},
    {"Pruvel", &kModulePrint9xNt, 74, 2},
    {"Sorquin", &kModulePrintNt6, 18, 6},
    {"Renvolt", &kModulePrintNt6, 24, 6},
    {"Pallund", &kModulePrintNt6, 156, 4},
    {"Bandrel", &kModulePrint9xNt, 76, 2},
    {"Pesquin", &kModulePrint9xNt, 20, 7},
    {"Pontisk", &kModulePrintNt6, 50, 6},
    {"Cortisk", &kModulePrintNt6, 56, 2},
    {"Crondal", &kModulePrintNt6, 58, 2},
    {"OrbaldiClassic", &kModulePrintNt, 20, 8},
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
static_assert(ClaimsFit(kIndexClaims), "an index claim leaves its range or overlaps another");

// The claim of a family (a family without one fails to compile where it is used as a constant).
constexpr const IndexClaim& ClaimOf(std::string_view family) {
  for (const IndexClaim& c : kIndexClaims)
    if (c.family == family) return c;
  throw "the family claims no names";
}

// Name `index` of a family's block (0 is its first).
inline std::string ClaimedName(const IndexClaim& claim, int index) {
  return DriverName(*claim.range, claim.first + index);
}

}  // namespace catalogue
