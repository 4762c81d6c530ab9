// CDdmDllAdapter: the driver data object of drivers that keep their settings behind their own data-manager
// module. Items of location 4 go to the module; location 5 items live in data blocks as usual.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/ddm_module.h"
#include "settingslib/ddm/ddm_registry.h"

struct DdmModuleFunctions {
  PFN_DdmDLL_InitializeEx InitializeEx = nullptr;
  PFN_DdmDLL_Initialize Initialize = nullptr;
  PFN_DdmDLL_Termination Termination = nullptr;
  PFN_DdmDLL_SaveData SaveData = nullptr;
  PFN_DdmDLL_GetValue GetValue = nullptr;
  PFN_DdmDLL_SetValue SetValue = nullptr;
  PFN_DdmDLL_GetStringData GetStringData = nullptr;
  PFN_DdmDLL_SetStringData SetStringData = nullptr;
  PFN_DdmDLL_GetLogFontData GetLogFontData = nullptr;
  PFN_DdmDLL_SetLogFontData SetLogFontData = nullptr;
  PFN_DdmDLL_ExtractDevmode ExtractDevmode = nullptr;
  PFN_DdmDLL_ReplaceDevmode ReplaceDevmode = nullptr;
  PFN_DdmDLL_ExtractData ExtractData = nullptr;
  PFN_DdmDLL_ReplaceData ReplaceData = nullptr;
  PFN_DdmDLL_SaveDataForUser SaveDataForUser = nullptr;
  FARPROC ExtractDevmodeEx = nullptr;  // four or five arguments, by the module's version band
  FARPROC ReplaceDevmodeEx = nullptr;
  PFN_DdmDLL_DeleteAllData DeleteAllData = nullptr;
  PFN_DdmDLL_GetFontTable GetFontTable = nullptr;
  PFN_DdmDLL_SetFontTable SetFontTable = nullptr;
  PFN_DdmDLL_GetSupportIDList GetSupportIDList = nullptr;
  PFN_DdmDLL_GetSupportNameList GetSupportNameList = nullptr;
  PFN_DdmDLL_AccessibleData AccessibleData = nullptr;
  PFN_DdmDLL_ApplyData ApplyData = nullptr;
  PFN_DdmDLL_DeleteData DeleteData = nullptr;
  PFN_DdmDLL_GetTMBData GetTMBData = nullptr;
  PFN_DdmDLL_SetTMBData SetTMBData = nullptr;
  PFN_DdmDLL_InitializeExSpecialOne InitializeExSpecialOne = nullptr;
};

// Set when the probe of Attach did not answer -12.
struct DdmModuleCapabilities {
  bool extractDevmodeEx = false;
  bool replaceDevmodeEx = false;
  bool deleteAllData = false;
  bool fontTable[3] = {false, false, false};
  bool supportIdList = false;
  bool nameLists = false;
  bool accessibleData[3] = {false, false, false};
  bool kind4 = false, kind2 = false, kind3 = false, kind7 = false, kind5 = false;
};

struct DdmStampRecord {
  std::string name;
  std::string text;                 // item 299
  LONG values[8] = {};              // items 301, 549, 300, 455, 302, 303, 456, 311
  std::vector<BYTE> font;           // item 304, empty for none
};

// Module results: 1 stays 1; -1 to -9 set 200 to 208, anything else 210; all failures answer 0.
int MapDllResult(int result);

class CDdmDllAdapter : public CDdmDataBase {
 public:
  using CDdmDataBase::CDdmDataBase;
  ~CDdmDllAdapter() override;

  int GetIntAt(int position, DdmAccessContext& c, LONG* value) override;
  int SetIntAt(int position, DdmAccessContext& c, LONG value) override;
  int LoadLocation(const DdmDataLocation& location) override;
  void FreeDataBlocks() override { CDdmDataBase::FreeDataBlocks(); }
  int SetDevmode(const DEVMODEA* dm, int force) override;
  int GetDevmode(BYTE* buffer, int length) override;
  int GetDevmodeSize() override;
  int MarkDevmodeReplaced() override {
    privateFileNames_ = true;
    return 1;
  }
  int SetStringAt(int position, DdmAccessContext& c, const char* text, int size) override;
  int SetLogFontAt(int position, DdmAccessContext& c, const BYTE* font, int size) override;
  int SetQuadAt(int position, DdmAccessContext& c, const LONG* record, int size) override;
  int SetPairAt(int position, DdmAccessContext& c, const LONG* record, int size) override;
  int SetBlockAt(int position, DdmAccessContext& c, const BYTE* bytes, int size) override;
  int SetMarginRecord(LONG selector, const LONG* record) override;
  int GetStringAt(int position, DdmAccessContext& c, std::string& text) override;
  int GetStringBufferAt(int position, DdmAccessContext& c, char* buffer, int* size) override;
  int GetLogFontAt(int position, DdmAccessContext& c, BYTE* font, int size) override;
  int GetQuadAt(int position, DdmAccessContext& c, LONG* record, int* size) override;
  int GetPairAt(int position, DdmAccessContext& c, LONG* record, int* size) override;
  int GetBlockAt(int position, DdmAccessContext& c, BYTE* bytes, int* size) override;
  int GetMarginRecord(LONG selector, LONG* record) override;
  int LoadListBlockA(int operation, DdmDataLocation* location, DdmDataBlock* block) override;
  int StoreListBlockA(DdmDataBlock* block) override;
  int LoadListBlockB(int operation, DdmDataLocation* location, DdmDataBlock* block) override;
  int StoreListBlockB(DdmDataBlock* block) override;
  int Save() override;
  int ValidateDescriptor(const DdmItemDescriptor& d) override;

  // Finds and loads the module, binds its functions, probes it and opens a session for the printer.
  virtual int Attach(const char* printerName, const DdmDriverRegistration* registration);
  // Frees the blocks, ends the session and unloads the module; the unload's result.
  virtual int Detach();
  // 1 (also when nothing is stored), -5 when the buffer is missing or of the wrong size, 0 when a stored
  // record cannot be read.
  virtual int GetSpInfo(DWORD* size, BYTE* buffer);
  // `payload` follows the record's header bytes in the caller's memory.
  virtual int SaveSpInfo(DWORD size, const BYTE* payload);
  virtual int LoadSpInfo(DWORD* size, BYTE* buffer);
  // True when no SP record is there (no key for the module, no key or no size value).
  bool SpInfoMissing();

  int CallExtractDevmodeEx(DWORD* size, void* buffer);
  int CallReplaceDevmodeEx(DWORD size, const void* devmode);
  bool IsModuleItem(DWORD accessId);
  void LoadStampNames();
  // 1, or 0 when the module refused to delete or write one of the stamps (the others are written).
  int SaveStampList();

  DdmModuleSession session() const { return session_; }
  const DdmModuleFunctions& functions() const { return fn_; }
  const DdmModuleCapabilities& capabilities() const { return caps_; }
  DWORD moduleFlags() const { return moduleFlags_; }
  const std::vector<DdmStampRecord>& stamps() const { return stamps_; }
  const std::string& rememberedName(int item) const { return item == 374 ? name374_ : name375_; }
  // Bytes of the SP information header on this system.
  DWORD SpInfoHeaderSize() const { return IsNt() ? 20 : 12; }

 private:
  bool Locate(int direction, const DdmAccessContext& c);
  bool NeedSession();
  // The module's text of an item into a buffer of `capacity` bytes; empty on failure.
  std::string ModuleText(int id, DWORD capacity);
  int SetModuleText(int id, const std::string& text, DWORD length);
  std::vector<std::string> NameList(int kind, bool* ok);
  std::string CurrentStamp(DWORD* reported);
  void SelectStamp(const std::string& name);
  std::optional<std::string> SpInfoKey();
  void EnsureModuleFile(int item, int force);

  DdmModuleSession session_ = nullptr;
  DdmModuleCapabilities caps_;
  std::vector<DdmStampRecord> stamps_;
  bool privateFileNames_ = false;
  std::string name374_, name375_;
  HMODULE module_ = nullptr;
  DdmModuleFunctions fn_;
  DWORD moduleFlags_ = 0;
  std::optional<std::vector<WORD>> supportedIds_;
};

// The print and fax variants: each walks its item table (settingslib/ddm/itemtables).
class CDdmDllAdapterPrint : public CDdmDllAdapter {
 public:
  using CDdmDllAdapter::CDdmDllAdapter;
  int RunItemTable(int accessType, DdmItemList* list, int clear) override;
};

class CDdmDllAdapterFax : public CDdmDllAdapter {
 public:
  using CDdmDllAdapter::CDdmDllAdapter;
  int RunItemTable(int accessType, DdmItemList* list, int clear) override;
};
