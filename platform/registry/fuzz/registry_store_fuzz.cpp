// Fuzz target of the registry seed import and the store: the input is the per-user seed of a fresh machine
// database on a memory file system; the import is held to the seeds' property (platform/testing/fuzz/
// fuzz_store.h). When it is taken, every key is opened and enumerated and every value read through the wide
// and the ANSI functions. Properties: a value that decodes encodes back to a record that decodes to the same
// name, type and data, and a value reads the same through RegEnumValueW and RegQueryValueExW.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine/store_db.h"
#include "platform/registry/reg_text.h"
#include "platform/registry/registry.h"
#include "platform/registry/store.h"
#include "platform/testing/fixture.h"
#include "platform/testing/fuzz/fuzz_check.h"
#include "platform/testing/fuzz/fuzz_store.h"

namespace {

plat::testing::MachineFixture& machine() {
  plat::testing::fuzz::UseMemoryTempFolder();
  static plat::testing::MachineFixture m;
  return m;
}

plat::testing::fuzz::FreshDatabase& store() {
  static plat::testing::fuzz::FreshDatabase s(machine().folder());
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  (void)store();
  return 0;
}

namespace {

void walk(HKEY key, int depth) {
  if (depth > 16) return;
  std::vector<std::u16string> seen;  // a later value of the same name is not the one a query finds
  for (DWORD i = 0; i < 256; ++i) {
    char16_t name[256];
    DWORD nameLen = 256, type = 0;
    BYTE data[512];
    DWORD dataLen = sizeof data;
    const LONG r = RegEnumValueW(key, i, reinterpret_cast<LPWSTR>(name), &nameLen, nullptr, &type, data, &dataLen);
    if (r == ERROR_NO_MORE_ITEMS) break;
    if (r != ERROR_SUCCESS) continue;
    const std::u16string folded = plat::reg::FoldName(std::u16string_view(name, nameLen));
    const bool first = std::find(seen.begin(), seen.end(), folded) == seen.end();
    seen.push_back(folded);
    BYTE again[512];
    DWORD againLen = sizeof again, againType = 0;
    if (first && RegQueryValueExW(key, reinterpret_cast<LPCWSTR>(name), nullptr, &againType, again, &againLen) ==
                     ERROR_SUCCESS) {
      LMD_FUZZ_CHECK(againType == type && againLen == dataLen);
      LMD_FUZZ_CHECK(std::equal(data, data + dataLen, again));
    }
    char ansi[512];
    DWORD ansiLen = sizeof ansi;
    char ansiName[256];
    DWORD ansiNameLen = sizeof ansiName;
    (void)RegEnumValueA(key, i, ansiName, &ansiNameLen, nullptr, &type, reinterpret_cast<BYTE*>(ansi), &ansiLen);
  }
  for (DWORD i = 0; i < 256; ++i) {
    char16_t name[256];
    DWORD nameLen = 256;
    const LONG r = RegEnumKeyExW(key, i, reinterpret_cast<LPWSTR>(name), &nameLen, nullptr, nullptr, nullptr, nullptr);
    if (r == ERROR_NO_MORE_ITEMS) break;
    if (r != ERROR_SUCCESS) continue;
    HKEY sub = nullptr;
    if (RegOpenKeyExW(key, reinterpret_cast<LPCWSTR>(name), 0, KEY_READ, &sub) == ERROR_SUCCESS) {
      walk(sub, depth + 1);
      RegCloseKey(sub);
    }
  }
}

// Every value record of the tree that decodes comes back through the encoder.
void roundTrip(const nlohmann::json& node, int depth) {
  if (depth > 16 || !node.is_object()) return;
  if (auto v = node.find("values"); v != node.end() && v->is_array())
    for (const auto& record : *v) {
      plat::reg::Value value;
      try {
        value = plat::reg::DecodeValue(record);
      } catch (const nlohmann::json::exception&) {
        continue;
      }
      const nlohmann::json encoded = plat::reg::EncodeValue(value.name, value.type, value.data.data(),
                                                            static_cast<DWORD>(value.data.size()));
      const plat::reg::Value back = plat::reg::DecodeValue(encoded);
      LMD_FUZZ_CHECK(back.name == value.name && back.type == value.type && back.data == value.data);
      // The form a write stores, made without the JSON, is the same.
      LMD_FUZZ_CHECK(plat::reg::StoredData(value.type, value.data.data(), static_cast<DWORD>(value.data.size())) ==
                     back.data);
    }
  if (auto k = node.find("keys"); k != node.end() && k->is_object())
    for (const auto& [name, sub] : k->items()) roundTrip(sub, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string seed(reinterpret_cast<const char*>(data), size);
  const nlohmann::json root = nlohmann::json::parse(seed, nullptr, false);
  if (!root.is_discarded()) roundTrip(root, 0);
  if (!plat::testing::fuzz::ImportSeeds(machine().folder(), store(), {{"registry/HKCU.json", seed}})) return 0;
  walk(HKEY_CURRENT_USER, 0);
  return 0;
}
