// Shared helpers of the tests of the OEM brand's NT layouts: a printer of one registered driver with its
// private DEVMODE part and printer-data values, and lookups in a layout table.
#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "nt_layout_support.h"

namespace layouttest {

struct OemValue {
  std::string name;
  DWORD type;
  std::vector<BYTE> bytes;
};

inline OemValue Dword(const std::string& name, DWORD v) {
  return {name, REG_DWORD, {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)}};
}

// A string list as the driver stores it: UTF-16 strings, each with its NUL, and one closing NUL.
inline OemValue WideList(const std::string& name, const std::vector<std::string>& strings) {
  std::vector<BYTE> b;
  for (const std::string& s : strings) {
    for (char c : s) b.insert(b.end(), {BYTE(c), 0});
    b.insert(b.end(), {0, 0});
  }
  b.insert(b.end(), {0, 0});
  return {name, REG_BINARY, b};
}

inline CDdmDataBase* InstallOem(plat::testing::MachineFixture& machine, const std::string& printer,
                                const std::string& driver, const Bytes& priv, const std::vector<OemValue>& values,
                                int orientation = 1, int source = -1) {
  auto p = LayoutPrinter(printer, driver, "1.0.0.0", priv.v);
  p.Driver(driver, "1.0.0.0");
  p.Devmode("orientation", orientation);
  if (source >= 0) p.Devmode("source", source);
  for (const OemValue& v : values) p.Data(v.name, v.type, v.bytes);
  machine.AddPrinter(p);
  return Create(printer, driver, ddm::layouts::Version(1, 0, 0, 0));
}

// The first row of the table that a walk of this kind and item set takes for the id.
inline std::optional<DdmItemDescriptor> RowOf(const ddm::layouts::LayoutTable& t, DWORD id, int itemSet = 0) {
  for (const ddm::layouts::LayoutRow& r : t.rows)
    if (r.d.accessId == id && ddm::layouts::RowApplies(r, kDdmAccessRegister, itemSet)) return r.d;
  return std::nullopt;
}

// The access ids of the table's rows in walk order.
inline std::vector<DWORD> IdsOf(const ddm::layouts::LayoutTable& t, int itemSet = 0) {
  std::vector<DWORD> ids;
  for (const ddm::layouts::LayoutRow& r : t.rows)
    if (ddm::layouts::RowApplies(r, kDdmAccessRegister, itemSet)) ids.push_back(r.d.accessId);
  return ids;
}

inline std::set<LONG> BlocksOf(const ddm::layouts::LayoutTable& t, int itemSet = 0) {
  std::set<LONG> blocks;
  for (const ddm::layouts::LayoutRow& r : t.rows)
    if (r.d.location == kDdmLocBlock && ddm::layouts::RowApplies(r, kDdmAccessRegister, itemSet))
      blocks.insert(r.d.blockId);
  return blocks;
}

inline std::set<LONG> LoadedBlocks(CDdmDataBase* d) {
  std::set<LONG> blocks;
  for (const DdmDataLocation& l : d->locations()) blocks.insert(l.number);
  return blocks;
}

// The object's private DEVMODE part after its changes.
inline std::vector<BYTE> PrivateOf(CDdmDataBase* d) {
  std::vector<BYTE> dm = DevmodeOf(d);
  const size_t dmSize = dm.size() < 38 ? dm.size() : static_cast<size_t>(dm[36] | dm[37] << 8);
  return std::vector<BYTE>(dm.begin() + static_cast<long>(std::min(dmSize, dm.size())), dm.end());
}

inline DWORD U32At(const std::vector<BYTE>& v, size_t at) {
  return v.size() < at + 4 ? 0xDEADBEEF
                           : static_cast<DWORD>(v[at] | v[at + 1] << 8 | v[at + 2] << 16 | v[at + 3] << 24);
}

}  // namespace layouttest
