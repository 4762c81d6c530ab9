// A fixture machine with one printer whose driver selects a model class, and driver items kept in memory by
// access id, so tests set the items a model starts from and read the items it wrote.
#pragma once

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/tests/trace_support.h"

extern "C" {
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_SetEX(ApiHandle*, const char*);
int qvPAPI_SetDefaultPrinter(ApiHandle*, int);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_GetStatus(ApiHandle*, PrintStatus*);
DeviceInfo* qvPAPI_CreateDevice(const char*, DWORD);
int qvPAPI_SetDefaultDevice(DeviceInfo*);
int qvPAPI_DestroyDevice(DeviceInfo*);
int qvPAPI_SetFormEX2(const char*, DWORD, LONG, LONG, const char*, LONG, LONG);
}

namespace modeltest {

// The printer's driver items: integers, texts, passwords and byte blocks by access id.
struct StoredItem {
  DWORD valueClass;
  std::vector<BYTE> bytes;
};

class CMemoryItems : public CDdmDevmodeOnly {
 public:
  using CDdmDevmodeOnly::CDdmDevmodeOnly;
  static inline std::map<DWORD, StoredItem> items;
  static inline int saves = 0;

  int RunItemTable(int accessType, DdmItemList* list, int) override {
    if (accessType == kDdmAccessRead)
      for (const auto& [id, item] : items)
        list->Append(id, item.valueClass, item.bytes.data(), static_cast<DWORD>(item.bytes.size()));
    if (accessType == kDdmAccessWrite)
      for (size_t i = 0; i < list->Count(); ++i) {
        const DdmItemValue* v = list->At(i);
        auto it = items.find(v->accessId & 0xFFFF);
        if (it != items.end() && it->second.valueClass == v->valueClass) it->second.bytes = v->bytes;
      }
    return 1;
  }
  int Save() override {
    ++saves;
    return 1;
  }
};

inline void SetInt(DWORD id, LONG value) {
  std::vector<BYTE> b(4);
  std::memcpy(b.data(), &value, 4);
  CMemoryItems::items[id] = {kDdmClassInt, b};
}
inline void SetText(DWORD id, const std::string& text, DWORD cls = kDdmClassText) {
  CMemoryItems::items[id] = {cls, std::vector<BYTE>(text.c_str(), text.c_str() + text.size() + 1)};
}
inline LONG Int(DWORD id) {
  LONG v = -1;
  auto it = CMemoryItems::items.find(id);
  if (it != CMemoryItems::items.end() && it->second.bytes.size() >= 4) std::memcpy(&v, it->second.bytes.data(), 4);
  return v;
}
inline std::string Text(DWORD id) {
  auto it = CMemoryItems::items.find(id);
  if (it == CMemoryItems::items.end()) return "<none>";
  const auto& b = it->second.bytes;
  return std::string(reinterpret_cast<const char*>(b.data()), strnlen(reinterpret_cast<const char*>(b.data()), b.size()));
}

// A setting's start value, or a value expected after it.
struct Item {
  DWORD id;
  LONG value;
};

// Installs the default printer "Model" of the given driver name and version on `machine`, its items served
// by the memory items (emptied); the registration lasts as long as the answer.
inline std::unique_ptr<ddm::testing::ScopedRegistration> InstallModelPrinter(plat::testing::MachineFixture& machine,
                                                                             const std::string& driverName,
                                                                             const std::string& version,
                                                                             DWORD versionKey) {
  catalogue::DriverRow row{driverName, "", "", ""};
  machine.AddPrinter(ddmtest::DriverPrinter("Model", row, version), true);
  ddmtest::AddDriverFile(machine, "QVDRV.DLL", version);
  auto data = std::make_unique<ddm::testing::ScopedRegistration>(1, driverName.c_str(), versionKey, kDdmPlatformNt,
                                                                 CreateLayout<CMemoryItems>);
  CMemoryItems::items.clear();
  CMemoryItems::saves = 0;
  return data;
}

// One printer "Model" of the given driver name and version, served by the memory items; Open opens `printer`.
class ModelTest : public ::testing::Test {
 protected:
  void Install(const std::string& driverName, const std::string& version, DWORD versionKey) {
    data_ = InstallModelPrinter(machine, driverName, version, versionKey);
  }
  void TearDown() override {
    Close();
    CMemoryItems::items.clear();
  }
  ApiHandle* Open(DWORD flags = 0) {
    Close();
    h = qvPAPI_Create(nullptr, printer.c_str(), flags);
    return h;
  }
  void Close() {
    if (h) qvPAPI_Destroy(h);
    h = nullptr;
  }
  // The working-set value of an integer setting, or -1.
  LONG Working(DWORD id) {
    int v = -1;
    return h && h->object->GetData(&v, id) ? v : -1;
  }

  plat::testing::MachineFixture machine;
  std::string printer = "Model";
  ApiHandle* h = nullptr;

 private:
  std::unique_ptr<ddm::testing::ScopedRegistration> data_;
};

}  // namespace modeltest
