// The registry stores: <machine>/registry/HKCU.json and HKLM.json.
//
// A key is {"keys": {name: key, ...}, "values": [value, ...]}; both members are optional and the file's root is the
// hive's root key. Subkeys enumerate in case-insensitive name order, values in the order they were first set.
// A value is {"name": "...", "type": "REG_SZ", "data": ...} where data is UTF-8 text for REG_SZ and REG_EXPAND_SZ,
// an array of texts for REG_MULTI_SZ, a number for REG_DWORD and hex text for other types. Data that has no such
// form (a REG_DWORD of 3 bytes, a string with bytes after its terminator) is kept as {"hex": "..."} instead of
// "data", holding the bytes as written through the wide functions. Types without a name are numbers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/machine/machine.h"
#include "platform/win/types.h"

namespace plat::reg {

using nlohmann::json;

enum class Hive { CurrentUser, LocalMachine };

fs::path StoreFile(Hive hive);

// The store as it is on disk now (re-parsed only when the file changed). ERROR_BADDB when it is corrupt.
LONG LoadStore(Hive hive, std::shared_ptr<const json>& root);
// Read-modify-write under the store's lock; written when `change` answers ERROR_SUCCESS and sets `changed`.
LONG UpdateStore(Hive hive, const std::function<LONG(json& root, bool& changed)>& change);

// Key navigation; names compare case-insensitively. Null when missing.
const json* FindNode(const json& root, const std::vector<std::u16string>& path);
json* FindNode(json& root, const std::vector<std::u16string>& path);
// Creates missing keys along `path`; `created` tells whether the last one was new.
json* CreateNode(json& root, const std::vector<std::u16string>& path, bool& created);
// Subkey names in enumeration order.
std::vector<std::u16string> SubkeyNames(const json& node);
// Index of the value named `name` in node["values"], or -1.
int FindValue(const json& node, std::u16string_view name);

// Value data as the wide functions see it.
struct Value {
  std::u16string name;
  DWORD type = 0;
  std::vector<BYTE> data;
};
// Throws nlohmann::json exceptions on malformed records.
Value DecodeValue(const json& v);
json EncodeValue(std::u16string_view name, DWORD type, const BYTE* data, DWORD size);

bool IsStringType(DWORD type);

}  // namespace plat::reg
