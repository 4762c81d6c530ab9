// The job owner of the printer object: a mode and a name kept in the driver data and saved at once.
#include <cstring>

#include "settingslib/ddm/ddm_data.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/trace.h"
#include "settingslib/frame/value_map.h"

namespace {

// The size of the local name buffers and also the number of bytes the getters copy out, so a
// caller's name buffer must hold all 33.
constexpr int kNameSize = 33;  // 32 characters and the terminator

// {driver mode, -, interface mode, -}: mode 1 names the owner in item 1025, mode 5 in item 1054.
constexpr ValueMapEntry kFixedModes[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {5, 0, 5, 0}};
// The newer drivers' default: mode 7 carries a name.
constexpr ValueMapEntry kDefaultModes[] = {{0, 0, 1, 0}, {7, 0, 7, 0}};

// Null for a mode the table lacks. The getters then return 0 and leave the caller's mode
// unwritten.
const ValueMapEntry* ByDriver(const ValueMapEntry* table, int rows, LONG driver) {
  for (int i = 0; i < rows; ++i)
    if (table[i].driverA == driver) return &table[i];
  return nullptr;
}

const ValueMapEntry* ByInterface(const ValueMapEntry* table, int rows, LONG mode) {
  for (int i = 0; i < rows; ++i)
    if (table[i].interfaceA == mode) return &table[i];
  return nullptr;
}

}  // namespace

// Returns 1 when the stored mode has a row in the table. Driver mode 1 gives interface mode 2 and
// the name of item 1025; driver mode 0 gives interface mode 1 and an empty name.
int CDrvQvBase::GetJobOwner(int* mode, char* name) {
  Sleep(0);
  CTraceScope scope(u"ジョブオーナー名の取得", u"CDrvQvBase::GetJobOwner()", owner_, logFlags_);
  Initialize(owner_, logFlags_);
  CreatePDInfo();
  char buffer[kNameSize] = {};
  int result = 0;
  int driver = 0;
  if (GetData(&driver, 1031)) {
    if (const ValueMapEntry* row = ByDriver(kFixedModes, 3, driver)) {
      result = 1;
      if (mode) *mode = row->interfaceA;
      if (driver == 1) GetData(buffer, kNameSize, 1025);
      if (driver == 5) GetData(buffer, kNameSize, 1054);
    }
  }
  // The full buffer is copied even when the result is 0, so the caller then gets an empty name and
  // not its old contents.
  if (name) std::memcpy(name, buffer, kNameSize);
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

int CDrvQvBase::SetJobOwner(int mode, const char* name) {
  Sleep(0);
  CTraceScope scope(u"ジョブオーナー名の設定", u"CDrvQvBase::SetJobOwner()", owner_, logFlags_);
  Initialize(owner_, logFlags_);
  CreatePDInfo();
  char buffer[kNameSize] = {};
  // A null name counts as empty, and a longer one is cut: of 40 characters the first 32 are kept.
  lstrcpynA(buffer, name ? name : "", kNameSize);
  int result = 0;
  // A mode without a row writes and saves nothing, and the call returns 0.
  if (const ValueMapEntry* row = ByInterface(kFixedModes, 3, mode)) {
    result = WriteItemValue(row->driverA, 1031);
    // The write stands to the left of && so that it runs even when the mode write failed. The
    // result is nonzero only if both succeeded.
    if (row->driverA == 1) result = WriteItemPair(buffer, kNameSize, 1025) && result;
    if (row->driverA == 5) result = WriteItemPair(buffer, kNameSize, 1054) && result;
    // A save that fails is the call's failure: the owner was not stored.
    if (result) result = SaveMaster() & 1;
  }
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

int CDrvQvBase::GetJobOwnerHJ25(int* mode, char* name, const ValueMapEntry* table, int rows) {
  Sleep(0);
  CTraceScope scope(u"ジョブオーナー名の取得", u"CDrvQvBase::GetJobOwnerHJ25()", owner_, logFlags_);
  Initialize(owner_, logFlags_);
  CreatePDInfo();
  char buffer[kNameSize] = {};
  int result = 0;
  int account = 0;  // no account-mode item: off
  GetData(&account, 1067);
  {
    // The account mode picks both items together: 1082 with 1054 when it is on, 1031 with 1025
    // when it is off. SetJobOwnerHJ25 must choose the same pairs, or a stored owner would not be
    // read back.
    DWORD modeItem = account ? 1082 : 1031, nameItem = account ? 1054 : 1025;
    // Without a table the caller's row count is replaced too, since it does not describe the
    // default table.
    if (!table) {
      table = kDefaultModes;
      rows = 2;
    }
    int driver = 0;
    if (GetData(&driver, modeItem)) {
      if (const ValueMapEntry* row = ByDriver(table, rows, driver)) {
        if (mode) *mode = row->interfaceA;
        if (driver == 7) GetData(buffer, kNameSize, nameItem);
        result = 1;
      }
    }
  }
  if (name) std::memcpy(name, buffer, kNameSize);
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

int CDrvQvBase::SetJobOwnerHJ25(int mode, const char* name, const ValueMapEntry* table, int rows) {
  Sleep(0);
  CTraceScope scope(u"ジョブオーナー名の設定", u"CDrvQvBase::SetJobOwnerHJ25()", owner_, logFlags_);
  Initialize(owner_, logFlags_);
  CreatePDInfo();
  char buffer[kNameSize] = {};
  lstrcpynA(buffer, name ? name : "", kNameSize);
  int result = 0;
  int account = 0;  // no account-mode item: off
  GetData(&account, 1067);
  {
    DWORD modeItem = account ? 1082 : 1031, nameItem = account ? 1054 : 1025;
    if (!table) {
      table = kDefaultModes;
      rows = 2;
    }
    if (const ValueMapEntry* row = ByInterface(table, rows, mode)) {
      result = WriteItemValue(row->driverA, modeItem);
      // The interface mode is tested here, the driver mode in GetJobOwnerHJ25. A name makes the
      // round trip when the table maps 7 to 7, as the default one does.
      if (mode == 7) result = WriteItemPair(buffer, kNameSize, nameItem) && result;
      // The save runs only after every write succeeded, and just the lowest bit of its answer
      // counts as success.
      if (result) result = SaveMaster() & 1;
    }
  }
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}
