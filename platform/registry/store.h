// The registry's JSON form: the seeds registry/HKCU.json and HKLM.json of a machine folder, and the form
// tests show the stored hives in. The hives themselves are rows of the machine's database.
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

// The hive's name in store messages and FailedStoreWriteFile: "registry/HKCU" or "registry/HKLM".
const char* HiveName(Hive hive);

// Value data as the wide functions see it.
struct Value {
  std::u16string name;
  DWORD type = 0;
  std::vector<BYTE> data;
};
// Throws nlohmann::json exceptions on malformed records (out_of_range 406 for a number its field cannot hold).
Value DecodeValue(const json& v);
json EncodeValue(std::u16string_view name, DWORD type, const BYTE* data, DWORD size);
// The bytes a value is stored with, as DecodeValue(EncodeValue(...)) gives them, without the JSON: a REG_SZ or
// REG_EXPAND_SZ of whole UTF-16 text up to its first NUL, with only NULs after, keeps its text and one terminator;
// anything else is kept byte for byte.
std::vector<BYTE> StoredData(DWORD type, const BYTE* data, DWORD size);
// The same in place.
void KeepStoredForm(DWORD type, std::vector<BYTE>& bytes);

bool IsStringType(DWORD type);

}  // namespace plat::reg
