#include "settingslib/ddm/registrations/ddm_module_registrations.h"

#include <algorithm>
#include <initializer_list>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/locations/ddm_locations.h"

namespace ddm {
namespace {

constexpr DWORD V(DWORD a, DWORD b, DWORD c, DWORD d) { return a << 24 | b << 16 | c << 8 | d; }

std::vector<DWORD> Sorted(std::vector<DWORD> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

std::vector<LONG> Range(LONG first, LONG last, std::initializer_list<LONG> except = {}) {
  std::vector<LONG> v;
  for (LONG n = first; n <= last; ++n)
    if (std::find(except.begin(), except.end(), n) == except.end()) v.push_back(n);
  return v;
}

std::vector<LONG> Join(std::vector<LONG> a, const std::vector<LONG>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Print drivers 1.0.0.1 to 2.7.1.0 (both platforms).
std::vector<DWORD> PrintKeysLow() {
  std::vector<DWORD> v;
  for (DWORD b = 0; b <= 14; b += 2) v.push_back(V(1, b, 0, b == 0 ? 1 : 0));
  for (DWORD b = 0; b <= 6; ++b)
    for (DWORD c = 0; c <= 10; c += 2) v.push_back(V(2, b, c, 0));
  for (DWORD k : {V(2, 5, 20, 5), V(2, 7, 0, 0), V(2, 7, 0, 1), V(2, 7, 0, 5), V(2, 7, 1, 0)}) v.push_back(k);
  return Sorted(v);
}

// Print drivers of Windows NT only, beyond those: up to 2.7.2.5.
std::vector<DWORD> PrintKeysNtOnly() {
  std::vector<DWORD> v = {V(2, 7, 1, 2), V(2, 7, 1, 4), V(2, 7, 1, 6), V(2, 7, 1, 8)};
  for (DWORD d = 0; d <= 5; ++d) v.push_back(V(2, 7, 2, d));
  return Sorted(v);
}

// Fax drivers with Windows 9x twins: 2.3.0.0 to 2.7.0.1.
std::vector<DWORD> FaxKeysLow() {
  std::vector<DWORD> v;
  for (DWORD b = 3; b <= 6; ++b)
    for (DWORD c = 0; c <= 8; c += 2) v.push_back(V(2, b, c, 0));
  for (DWORD k : {V(2, 5, 20, 5), V(2, 6, 10, 0), V(2, 7, 0, 0), V(2, 7, 0, 1)}) v.push_back(k);
  return Sorted(v);
}

// Fax drivers of Windows NT only, beyond those: up to 2.9.0.7.
std::vector<DWORD> FaxKeysNtOnly() {
  std::vector<DWORD> v = {V(2, 7, 1, 2), V(2, 7, 1, 4), V(2, 7, 2, 1), V(2, 8, 0, 0), V(2, 8, 1, 0),
                          V(2, 8, 2, 0), V(2, 8, 4, 0), V(2, 8, 6, 0), V(2, 8, 8, 0), V(2, 8, 10, 0),
                          V(2, 9, 0, 0), V(2, 9, 0, 1), V(2, 9, 0, 2), V(2, 9, 0, 3), V(2, 9, 0, 4),
                          V(2, 9, 0, 5), V(2, 9, 0, 6), V(2, 9, 0, 7), V(2, 8, 12, 0), V(2, 7, 2, 2)};
  return Sorted(v);
}

// Version-6 drivers: 6.2.2.0 to 6.12.0.18.
std::vector<DWORD> Version6Keys() {
  std::vector<DWORD> v = {V(6, 2, 2, 0), V(6, 2, 4, 0), V(6, 5, 1, 0), V(6, 9, 1, 0), V(6, 12, 0, 12),
                          V(6, 12, 0, 18)};
  for (DWORD b = 3; b <= 12; ++b)
    for (DWORD d : {2u, 6u, 9u}) v.push_back(b == 7 && d == 9 ? V(6, 7, 1, 0) : V(6, b, 0, d));
  return Sorted(v);
}

const std::vector<DWORD> kVersion6bKeys = {V(6, 4, 0, 2),  V(6, 6, 0, 2),  V(6, 8, 0, 2),
                                           V(6, 10, 0, 2), V(6, 11, 0, 6), V(6, 12, 0, 18)};

// Hands out keys and item sets for the names of one range: a name of k rows takes k consecutive keys of
// the pool and k consecutive item sets, both cycling.
class Dealer {
 public:
  Dealer(std::vector<DWORD> keys, std::vector<LONG> sets) : keys_(std::move(keys)), sets_(std::move(sets)) {}
  void Deal(int rows, std::vector<DWORD>& keys, std::vector<LONG>& sets) {
    const size_t starts = keys_.size() - static_cast<size_t>(rows) + 1;
    const size_t k = keyCursor_ % starts;
    keys.assign(keys_.begin() + static_cast<long>(k), keys_.begin() + static_cast<long>(k) + rows);
    keyCursor_ += static_cast<size_t>(rows);
    sets.clear();
    for (int j = 0; j < rows; ++j) sets.push_back(sets_[(setCursor_ + static_cast<size_t>(j)) % sets_.size()]);
    setCursor_ += static_cast<size_t>(rows);
  }

 private:
  std::vector<DWORD> keys_;
  std::vector<LONG> sets_;
  size_t keyCursor_ = 0, setCursor_ = 0;
};

struct NameRows {
  std::string name;
  std::vector<DWORD> keys;
  std::vector<LONG> sets;
  DWORD key9x = 0;  // the one key of a Windows 9x twin when it differs
};

// Rows per name in order: `counts` as {rows, names} groups.
std::vector<NameRows> DealRange(const catalogue::DriverNameRange& range, int first,
                                std::initializer_list<std::pair<int, int>> counts, Dealer& dealer) {
  std::vector<NameRows> out;
  int index = first;
  for (auto [rows, names] : counts)
    for (int i = 0; i < names; ++i, ++index) {
      NameRows n{catalogue::DriverName(range, index), {}, {}, 0};
      dealer.Deal(rows, n.keys, n.sets);
      out.push_back(std::move(n));
    }
  return out;
}

// The names that a built-in layout serves up to version 2.3: item set 5 from 2.3.0.0 where present, 20 from
// 2.5.20.5.
std::vector<NameRows> Handoffs(const catalogue::DriverNameRange& range, int twoRow, int oneRow) {
  std::vector<NameRows> out;
  for (int i = 0; i < twoRow + oneRow; ++i) {
    NameRows n{catalogue::DriverName(range, i), {}, {}, 0};
    if (i < twoRow) {
      n.keys.push_back(V(2, 3, 0, 0));
      n.sets.push_back(5);
    }
    n.keys.push_back(V(2, 5, 20, 5));
    n.sets.push_back(20);
    out.push_back(std::move(n));
  }
  return out;
}

void Emit(std::vector<ModuleRegistrationRow>& rows, int run, const std::vector<NameRows>& names, LONG platform,
          DdmCreator creator, DdmLocationCallback callback) {
  for (const NameRows& n : names)
    for (size_t j = 0; j < n.keys.size(); ++j) {
      DWORD key = platform == kDdmPlatform9x && n.key9x ? n.key9x : n.keys[j];
      rows.push_back({run, n.name, platform, key, n.sets[j], creator, callback});
    }
}

std::vector<NameRows> Concat(std::vector<NameRows> a, std::vector<NameRows> b) {
  for (NameRows& n : b) a.push_back(std::move(n));
  return a;
}

std::vector<ModuleRegistrationRow> Build() {
  using namespace catalogue;
  const std::vector<DWORD> low = PrintKeysLow();
  std::vector<DWORD> ntKeys(low.begin() + 30, low.end());
  for (DWORD k : PrintKeysNtOnly()) ntKeys.push_back(k);
  const std::vector<DWORD> faxLow = FaxKeysLow();
  std::vector<DWORD> faxNt(faxLow.begin() + 12, faxLow.end());
  for (DWORD k : FaxKeysNtOnly()) faxNt.push_back(k);

  // Print drivers with Windows 9x twins: item sets 1 to 47, 50, 57, 58, 59, 65.
  Dealer twinPrint(low, Join(Range(1, 47), {50, 57, 58, 59, 65}));
  std::vector<NameRows> a = Handoffs(kModulePrint9xNt, 4, 2);
  for (int i = 0; i < 2; ++i) {
    NameRows n{DriverName(kModulePrint9xNt, 6 + i), {V(2, 5, 4, 11)}, {static_cast<LONG>(30 + i)}, V(2, 5, 0, 0)};
    a.push_back(std::move(n));
  }
  a = Concat(std::move(a), DealRange(kModulePrint9xNt, 8, {{4, 2}, {3, 19}, {2, 34}, {1, 62}}, twinPrint));

  // Print drivers of Windows NT only: the rest of 1 to 74, 77 and 122; four early drivers at 0.5.0.x.
  Dealer ntPrint(ntKeys, Join(Range(48, 74, {50, 57, 58, 59, 65}), {77, 122}));
  std::vector<NameRows> b;
  for (int i = 0; i < 4; ++i) b.push_back({DriverName(kModulePrintNt, i), {V(0, 5, 0, 1 + i / 2)}, {77}, 0});
  b = Concat(std::move(b), DealRange(kModulePrintNt, 4, {{3, 6}, {2, 14}, {1, 31}}, ntPrint));

  Dealer v6(Version6Keys(), Range(301, 351, {317, 337, 347}));
  std::vector<NameRows> c = DealRange(kModulePrintNt6, 0, {{2, 27}, {1, 144}}, v6);
  Dealer v6b(kVersion6bKeys, Range(635, 640));
  std::vector<NameRows> d = DealRange(kModulePrintNt6b, 0, {{1, kModulePrintNt6b.count}}, v6b);

  // Fax drivers with Windows 9x twins: item sets 5 to 28 and 111.
  Dealer twinFax(faxLow, Join(Range(5, 28), {111}));
  std::vector<NameRows> e = Handoffs(kModuleFax9xNt, 3, 1);
  e.push_back({DriverName(kModuleFax9xNt, 4), {V(2, 7, 2, 1)}, {12}, V(2, 7, 0, 1)});
  e = Concat(std::move(e), DealRange(kModuleFax9xNt, 5, {{4, 2}, {3, 20}, {2, 12}, {1, 26}}, twinFax));

  // Fax drivers of Windows NT only; the last twelve stand in their own run.
  Dealer ntFax(faxNt, Join(Range(29, 43), Join(Range(75, 101, {77}), {125})));
  std::vector<NameRows> f = DealRange(kModuleFaxNt, 0, {{3, 14}, {2, 10}, {1, 143}}, ntFax);
  std::vector<NameRows> f7(f.end() - 12, f.end());
  f.resize(f.size() - 12);

  std::vector<NameRows> g;
  const LONG secondSets[] = {337, 344, 347};
  for (int i = 0; i < kModuleSecondLanguage.count; ++i)
    g.push_back({DriverName(kModuleSecondLanguage, i), {i % 2 ? V(6, 7, 0, 9) : V(6, 7, 0, 6)}, {secondSets[i % 3]}, 0});

  std::vector<ModuleRegistrationRow> rows;
  rows.reserve(1213);
  Emit(rows, 1, Concat(a, b), kDdmPlatformNt, CreateDllAdapterPrint, LocateModuleDriverDataNt);
  Emit(rows, 2, c, kDdmPlatformNt, CreateDllAdapterPrint, LocateModuleDriverDataNt6);
  Emit(rows, 3, d, kDdmPlatformNt, CreateDllAdapterPrint, LocateModuleDriverDataNt2);
  Emit(rows, 4, a, kDdmPlatform9x, CreateDllAdapterPrint, LocateModuleDriverData9x);
  Emit(rows, 5, Concat(e, f), kDdmPlatformNt, CreateDllAdapterFax, LocateModuleDriverDataNt);
  Emit(rows, 6, e, kDdmPlatform9x, CreateDllAdapterFax, LocateModuleDriverData9x);
  Emit(rows, 7, f7, kDdmPlatformNt, CreateDllAdapterFax, LocateModuleDriverDataNt);
  Emit(rows, 8, g, kDdmPlatformNt, CreateDllAdapterFax, LocateModuleDriverDataNt6);
  return rows;
}

// Built and registered at the first look-up of a driver registration, not at load.
const bool kRegistered = [] {
  DeferDriverRegistrations([] {
    for (const ModuleRegistrationRow& r : ModuleRegistrationRows())
      RegisterDriverData(r.itemSet, r.driverName.c_str(), r.minVersion, r.platform, r.creator, r.locationCallback);
  });
  return true;
}();

}  // namespace

const std::vector<ModuleRegistrationRow>& ModuleRegistrationRows() {
  static const std::vector<ModuleRegistrationRow> rows = Build();
  return rows;
}

}  // namespace ddm
