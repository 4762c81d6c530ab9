/*
 * Reads, writes and converts a printer's halftone records, which are stored as one printer data
 * value per location. A block in memory is a 4-byte OS code followed by the record, while the
 * printer holds the record alone. Reading puts the current OS code in front and falls back to
 * built-in defaults when the value is missing. Writing compares the block's code with the current
 * one and, if they differ, rebuilds the record from defaults plus a few carried-over fields, with
 * gamma mapped through a table by OS code and model.
 */
#include "settingslib/ddm/ddm_halftone.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/locations/ddm_location_util.h"

namespace {

constexpr DWORD kNt4 = 0x202, kW2k = 0x204;
// The order matters: BuildGammaTable gives a model rows for the first laterRows codes of this
// list.
constexpr DWORD kLaterCodes[] = {0x208, 0x210, 0x220, 0x240, 0x280, 0xA00};

bool IsLater(DWORD code) {
  for (DWORD c : kLaterCodes)
    if (c == code) return true;
  return false;
}

bool In(LONG v, std::initializer_list<LONG> list) {
  for (LONG x : list)
    if (x == v) return true;
  return false;
}

// Default gamma: column 0 NT 4.0, 1 Windows 2000, 2 later.
LONG DefaultGamma(int column, LONG model, const char* valueName) {
  struct Row {
    LONG g[3];
  };
  // Values for a model that no branch below names. Model 4054 is tested twice, and the test with
  // the value name has to come first: DAT_CurDevHTInfo1200 gives 8500, 5500, 5500, other names
  // 10000, 8500, 6500.
  Row r{{12000, 10000, 10000}};
  if (model == 4052) r = {{11000, 8500, 8000}};
  else if (In(model, {4053, 4058, 4062})) r = {{12000, 9500, 9000}};
  else if (model == 4054 && valueName && std::strcmp(valueName, "DAT_CurDevHTInfo1200") == 0) r = {{8500, 5500, 5500}};
  else if (model == 4054) r = {{10000, 8500, 6500}};
  else if (model == 4055) r = {{11000, 8500, 8500}};
  else if (model == 4056) r = {{11000, 8000, 8000}};
  else if (model == 4057) r = {{10000, 8000, 8000}};
  else if (In(model, {4059, 4068, 4075, 4076, 4077, 4078, 4079, 4089, 4090, 4091, 4104, 4108})) r = {{10000, 6500, 6000}};
  else if (In(model, {4061, 4069, 4085})) r = {{12000, 11000, 9500}};
  else if (model == 4082) r = {{10000, 6000, 6000}};
  // The column must be 0 to 2; DefaultHalftoneInfo returns before the call for a code without a
  // column.
  return r.g[column];
}

std::vector<HalftoneGammaRow> BuildGammaTable() {
  // Per model: NT 4.0, Windows 2000 and the later codes' default gamma; `laterRows` later codes have rows.
  struct Model {
    LONG id, nt4, w2k, later;
    // With 4, a model has rows for 0x208 to 0x240 but none for 0x280 and 0xA00, so FindRow returns
    // null there.
    int laterRows;
  };
  const Model models[] = {
      {-1, 12500, 10000, 10000, 6},  {4061, 12000, 11000, 9500, 6}, {4069, 12000, 11000, 9500, 4},
      {4055, 11000, 8500, 8500, 6},  {4054, 10000, 8500, 6500, 6},  {4062, 12000, 9500, 9000, 6},
      {4053, 12000, 9500, 9000, 6},  {4058, 12000, 9500, 9000, 6},  {4059, 10000, 6500, 6000, 6},
      {4068, 10000, 6500, 6000, 4},  {4052, 11000, 8500, 8000, 6},  {4056, 11000, 8000, 8000, 6},
      {4082, 10000, 6000, 6000, 6},  {4057, 10000, 8000, 8000, 6},  {4075, 10000, 6500, 6000, 6},
      {4079, 10000, 6500, 6000, 6},  {4078, 10000, 6500, 6000, 6},  {4077, 10000, 6500, 6000, 6},
      {4076, 10000, 6500, 6000, 6},  {4085, 12000, 11000, 9500, 4}, {4091, 10000, 6500, 6000, 6},
      {4090, 10000, 6500, 6000, 6},  {4089, 10000, 6500, 6000, 6},  {4104, 10000, 6500, 6000, 6},
      {4108, 10000, 6500, 6000, 6},
  };
  std::vector<HalftoneGammaRow> rows;
  // Models 4104 and 4108 keep the upper limit 65000 on the later systems too, where the others
  // have 65500.
  auto high = [](LONG id, LONG h) { return id == 4104 || id == 4108 ? 65000 : h; };
  for (const Model& m : models) rows.push_back({m.id, kNt4, m.nt4, 2500, 65000});
  for (const Model& m : models) rows.push_back({m.id, kW2k, m.w2k, 3500, high(m.id, 65500)});
  for (int c = 0; c < 6; ++c)
    for (const Model& m : models)
      if (c < m.laterRows) rows.push_back({m.id, kLaterCodes[c], m.later, 100, high(m.id, 65500)});
  // The zero OS code ends FindRow's loop, so this row must stay last.
  rows.push_back({0, 0, 0, 0, 0});
  return rows;
}

// Both the OS code and the model must match. There is no fallback to another model's row, and a
// null table gives null.
const HalftoneGammaRow* FindRow(const HalftoneGammaRow* table, DWORD code, LONG model) {
  for (const HalftoneGammaRow* r = table; r && r->osCode != 0; ++r)
    if (r->osCode == code && r->modelId == model) return r;
  return nullptr;
}

}  // namespace

const HalftoneGammaRow* HalftoneGammaTable() {
  // Built on the first call and not changed afterwards, so row pointers stay valid while the
  // process runs.
  static const std::vector<HalftoneGammaRow> table = BuildGammaTable();
  return table.data();
}

int DefaultHalftoneInfo(HalftoneInfo* record, DWORD osCode, LONG modelId, const char* valueName) {
  if (!record) return 0;
  // Cleared before the OS code is checked, so a code without a column returns 0 and leaves a
  // zeroed record.
  std::memset(record, 0, sizeof *record);
  int column = osCode == kNt4 ? 0 : osCode == kW2k ? 1 : IsLater(osCode) ? 2 : -1;
  if (column < 0) return 0;
  const DWORD gamma = static_cast<DWORD>(DefaultGamma(column, modelId, valueName));
  *record = HalftoneInfo{2,
                         7,
                         0,
                         {6700, 3300, 0},
                         {2100, 7100, 0},
                         {1400, 800, 0},
                         {1750, 3950, 65534},
                         {4050, 2050, 0},
                         {4400, 5200, 0},
                         {3127, 3290, 10000},
                         gamma,
                         gamma,
                         gamma,
                         1648,
                         267,
                         103,
                         154,
                         86,
                         129};
  return 1;
}

// Returns 0 with the gamma untouched unless both systems have a row for the model. A gamma equal
// to the old system's default becomes the new default; other values are clamped to the new limits.
// For model 4052 from 0x202 to 0x204, 11000 becomes 8500, 3000 becomes 3500 and 9000 stays.
int MapHalftoneGamma(LONG* gamma, const HalftoneGammaRow* table, DWORD readCode, DWORD currentCode, LONG modelId) {
  const HalftoneGammaRow* from = FindRow(table, readCode, modelId);
  const HalftoneGammaRow* to = FindRow(table, currentCode, modelId);
  if (!gamma || !from || !to) return 0;
  if (*gamma == from->defaultGamma) *gamma = to->defaultGamma;
  else if (*gamma < to->lowest) *gamma = to->lowest;
  else if (*gamma > to->highest) *gamma = to->highest;
  return 1;
}

int ConvertHalftoneInfo(HalftoneInfo* record, DWORD readCode, DWORD currentCode, LONG modelId, const char* valueName) {
  if (!record) return 0;
  // Same system: the record stays exactly as it was, with no range checks applied.
  if (readCode == currentCode) return 1;
  HalftoneInfo fresh;
  if (!DefaultHalftoneInfo(&fresh, currentCode, modelId, valueName)) return 0;
  const HalftoneInfo& old = *record;
  // Besides the fields copied or adjusted from here on, the result holds the current system's
  // defaults, so other stored settings are replaced.
  fresh.alignmentWhite.Y = old.alignmentWhite.Y;
  fresh.redGamma = old.redGamma;
  DWORD limit = currentCode == kNt4 ? 34678 : 38768;
  // Going to NT 4.0, a pattern size above 15 is replaced by 7; otherwise the stored size is kept.
  if ((readCode & 0x27C) && currentCode == kNt4 && old.patternSize > 15) {
    fresh.patternSize = 7;
    limit = 34678;
  } else {
    fresh.patternSize = old.patternSize;
  }
  const DWORD e = old.devPelsDpi;
  // Below 33101, 0 and 100 to 1800 are kept and the rest becomes 0: 600 stays, 50 and 2000 give 0.
  // From 33101 up the value is capped, so 40000 becomes 34678 on NT 4.0 and 38768 elsewhere.
  if (e < 33101)
    fresh.devPelsDpi = e == 0 || (e >= 100 && e <= 1800) ? e : 0;
  else
    fresh.devPelsDpi = e > limit ? limit : e;
  LONG g = static_cast<LONG>(fresh.redGamma);
  // A missing table row makes the result 0, yet the record is still replaced below, with its old
  // red gamma unmapped.
  const int mapped = MapHalftoneGamma(&g, HalftoneGammaTable(), readCode, currentCode, modelId);
  // The red value drives all three channels; the stored green and blue gammas are not carried
  // over.
  fresh.redGamma = fresh.greenGamma = fresh.blueGamma = static_cast<DWORD>(g);
  *record = fresh;
  return mapped;
}

namespace ddm {

const char* HalftoneValueName(int location) {
  switch (location) {
    case 1: return "DAT_CurDevHTInfo200";
    case 2: return "DAT_CurDevHTInfo240";
    case 3: return "DAT_CurDevHTInfo300";
    case 4: return "DAT_CurDevHTInfo400";
    case 5: return "DAT_CurDevHTInfo600";
    case 38: return "DAT_CurDevHTInfo1200";
    // Null makes HalftoneLocation refuse the location.
    default: return nullptr;
  }
}

// Op 0 reports the block size without touching the block, op 1 reads, and other values write. The
// result is 1 on success and 0 on failure.
int HalftoneLocation(int op, DdmDataLocation* l, DdmDataBlock* b) {
  constexpr size_t kRecord = sizeof(HalftoneInfo), kBlock = kRecord + 4;
  if (op == 0) {
    l->size = static_cast<int>(kBlock);
    return 1;
  }
  const char* name = HalftoneValueName(l->number);
  if (!name || !b) return 0;
  // The location's valueName carries the model number as decimal text here, not the name of the
  // printer data value. Empty text selects -1, which has its own rows in the gamma table.
  const LONG model = l->valueName.empty()
                         ? -1
                         : static_cast<LONG>(
                               decimal::Read(l->valueName, {decimal::Blanks::All, decimal::Past::Clamp32}).value);
  const DWORD current = GetOsVersionCode();
  const size_t held = loc::Held(b);
  if (op == 1) {
    loc::Printer p(l->keyPath, 0);
    if (!p || held < kBlock) return 0;
    // Stored before the read, so the current code is in the block even when the read fails.
    loc::PutDword(b, 0, current);
    // One read into the block, with room for the record.
    DWORD type = 0, needed = 0;
    const DWORD rc = GetPrinterDataA(p.h, name, &type, b->buffer.data() + 4, kRecord, &needed);
    // A value that was never stored is not an error: the caller gets the defaults for the current
    // system. Other failures, such as a stored value larger than the record, return 0.
    if (rc == ERROR_FILE_NOT_FOUND) {
      HalftoneInfo record;
      int ok = DefaultHalftoneInfo(&record, current, model, name);
      std::memcpy(b->buffer.data() + 4, &record, kRecord);
      return ok;
    }
    return rc == ERROR_SUCCESS ? 1 : 0;
  }
  loc::Printer p(l->keyPath, PRINTER_ALL_ACCESS);
  if (!p) return 0;
  HalftoneInfo record;
  // A bare record carries no OS code, so it is written without conversion.
  if (held == kRecord) {
    std::memcpy(&record, b->buffer.data(), kRecord);
  } else if (held == kBlock) {
    std::memcpy(&record, b->buffer.data() + 4, kRecord);
    const int converted = ConvertHalftoneInfo(&record, loc::GetDword(b, 0), current, model, name);
    // Copied back before the result is checked, so the caller's block changes even when the
    // conversion fails and nothing is written.
    std::memcpy(b->buffer.data() + 4, &record, kRecord);
    if (!converted) return 0;
  } else {
    return 0;
  }
  // The record goes out without the 4-byte OS code, matching the read above, which fills the block
  // from offset 4.
  return p.Write(name, REG_BINARY, reinterpret_cast<const BYTE*>(&record), kRecord) ? 1 : 0;
}

}  // namespace ddm
