// CDrvQvBase: the printer object behind a handle, the base of every model class and of the fallback object.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/win/types.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/frame/attr.h"
#include "settingslib/frame/members.h"

class CDdmDataBase;
class CDdmDllAdapter;
class DdmItemList;
struct DeviceInfo;
struct ValueMapEntry;
struct PrintStatus;
struct DEVMODEA;
struct FaxAddressInfo;
struct FaxAddressInfo2;
struct FaxSendSheet;

// The client record of qvPAPI_Get. The device-mode pointer is pointer-sized and aligned: on a 64-bit build it
// lies at 520 and the record is 528 bytes (516 and 520 on a 32-bit one).
struct DriverInfoRecord {
  char printerName[256];
  char driverName[256];
  WORD dmSize;
  WORD dmDriverExtra;
  const void* devmode;
};

struct AppliedSetting {
  LONG keywordId;
  std::string value;
};

class CDrvQvBase : public CMemberLists {
 public:
  CDrvQvBase(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
             LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CDrvQvBase() override;
  CDrvQvBase(const CDrvQvBase&) = delete;
  CDrvQvBase& operator=(const CDrvQvBase&) = delete;

  int AddRef();
  int Release();

  virtual int Initialize(HWND owner, DWORD logFlags);
  virtual int Terminate();
  virtual int EndFunction();
  virtual int GetDriverInfo(DriverInfoRecord* record);
  virtual LONG GetDriverType();
  virtual LONG GetDriverTypeDetail();
  virtual LONG GetDriverID();
  // The kind and model id of the registration that made the object, without the traced questions above.
  LONG RegisteredKind() const { return kind_; }
  LONG RegisteredModelId() const { return modelId_; }
  virtual int SetAttribute(LONG keywordId, const char* value);
  virtual int ResetAttribute(LONG keywordId);
  virtual int SetDefaultPrinter(int dialog);
  virtual int ResetDefaultPrinter();
  virtual int IsThisName(const char* driverName, DWORD driverVersion);
  virtual int CreatePrinterDC(HDC* dc);
  virtual int ResetPrinterDC(HDC dc);
  virtual int DeletePrinterDC(HDC dc, int deleteFiles);
  virtual int GetUserNameAuthority(void* record);
  virtual int SetUserNameAuthority(void* record);
  DWORD GetLogFlags() override { return logFlags_; }
  HWND OwnerWindow() const override { return owner_; }
  virtual int SetDevmode(const DEVMODEA* devmode);
  // Paper margins per paper name (0.1 mm): the client's record holds the first to fourth margin; the answer
  // is the paper's interface code followed by the four margins.
  virtual int SetPaperMargin(const char* paperName, const SHORT* margins);
  virtual int GetPaperMargin(const char* paperName, SHORT* answer);
  virtual int DeletePaperMargin(const char* paperName);
  // Whether the margins (fourth, first, third, second) fit the paper; the base accepts none.
  virtual int GetPaperSizeByName(const char* paperName, const LONG* margins);
  virtual int GetHeaderFooter(void* record);
  virtual int SetHeaderFooter(void* record);
  virtual int LogLastError();
  virtual int GetLegacyStatus(void* record);
  virtual int GetNonDevDat(HGLOBAL* block, DWORD* size);
  virtual int SetNonDevDat(HGLOBAL block, DWORD* result);
  virtual int OperateNonDevDat(LONG a, LONG b);
  virtual int OperateNonDevDat_DW(DWORD a, DWORD b);
  virtual int DeleteVexoPropFile(std::string path);
  virtual int DeleteOneTimeFile(std::string path);
  virtual int DeleteSavedPropFile(std::string path);
  virtual void SetAttributeTrueFunc();
  virtual void CreateIgnoreIDTable();
  virtual int CreatePDInfo();
  virtual int RecreatePDInfo();
  virtual int UpdatePrinter(int dialog, int save);
  virtual int UpdateComdevInfo();
  virtual int SetDeviceAttribute();
  // 0 when the driver refused the merged list.
  virtual int MergeFaxAddressEntry();
  virtual int LoadAttributeSet(DdmItemList* items, CAttrSet* set, const LONG* ignore);
  virtual int StoreAttributeSet(CAttrSet* set, DdmItemList* items);

  // Typed reads from the working set: 1 found with the right type, else 0 and the output untouched.
  virtual int GetData(char16_t* buffer, int sizeInChars, DWORD id);
  virtual int GetData(char* buffer, int sizeInBytes, DWORD id);
  virtual int GetData(BYTE* value, DWORD id);
  virtual int GetData(DWORD* value, DWORD id);
  virtual int GetData(WORD* value, DWORD id);
  virtual int GetData(SHORT* value, DWORD id);
  virtual int GetData(long* value, DWORD id);
  virtual int GetData(int* value, DWORD id);
  // Typed writes into the master and working sets: 1 when the master set was written.
  virtual int SetData(const char* text, DWORD id);
  virtual int SetData(BYTE value, DWORD id);
  virtual int SetData(DWORD value, DWORD id);
  virtual int SetData(int value, DWORD id);
  virtual int SetData(long value, DWORD id);
  virtual int SetData(SHORT value, DWORD id);
  virtual int SetPWData(const char* text, DWORD id);
  // Text items that hold secrets (such as the stored forms of passwords): their values are traced masked.
  void DeclareSecretItems(std::span<const DWORD> ids);
  bool IsSecretItem(DWORD id) const;
  // Direct writes into the master data.
  virtual int WriteItemPair(const char* text, int size, DWORD id);
  virtual int WriteItemValue(LONG value, DWORD id);
  virtual int WriteItemValueNoResult(LONG value, DWORD id);
  virtual int WriteItemShort(SHORT value, DWORD id);
  // Copies `text` into `out` and answers 1; the second text is for the overrides.
  virtual int PickText(std::string& out, const char* text, const char* second);
  virtual LONG GetMaxFaxAddressCount();
  virtual int UpdateAddressInfo();
  virtual int CheckDataVersionOption(int first, int second, DWORD dataVersion);

  // Fax address services (kinds 101 and, where said, 102); numbers of entries are 1-based.
  virtual LONG GetFaxAddressNum();
  virtual int GetFaxAddressInfo(FaxAddressInfo* info, LONG number);
  virtual int GetFaxAddressInfo2(FaxAddressInfo2* info, LONG number);
  virtual int GetFaxSendSheet(FaxSendSheet* sheet);
  virtual int DeleteFaxAddressInfo();
  virtual int SetFaxShowDialog(int show);
  // The address memory block for the fax driver; always 0.
  virtual int GetFaxAddressMem(std::vector<BYTE>* block, DWORD* size);

  // Access checks and fax work files. Paths from items 374 and 375 are used only inside the fax folder.
  virtual int CheckPermitOpen();
  virtual int CheckPermitReg();
  virtual int GetFaxFilePath(std::string& path);
  virtual int GetFaxFilePathEX(std::string& path);
  virtual int CreateVexoPropFile();
  virtual int CreateOneTimeFile();
  // The property file as {32-bit count, bytes} in global memory owned by the caller; -1 for an empty path.
  virtual int ReadPropFileBlock(HGLOBAL* block, DWORD* size);
  virtual int WritePropFileBlock(const HGLOBAL* block);
  // The fax PJL lines of a single-byte address memory block into an open file.
  virtual int WriteFaxXPJLCommand(int file, const BYTE* block, DWORD size);
  DWORD accessRights() const { return accessRights_; }
  BYTE faxDialogSuppressed() const { return faxDialogSuppressed_; }

  // The non-device block of the fax settings (global memory, freed by the caller) and the block of the
  // module's TMBINFO data alone (heap memory, delete[] by the caller); 1 built, 0 not.
  virtual int BuildNonDevBlock(HGLOBAL* block, DWORD* size);
  virtual int BuildTmbInfoBlock(BYTE** block, DWORD* size);
  // The body size of the driver's data version (item 257, also handed out) in the running system's form;
  // 0 for a version without a block.
  DWORD GetNonDevBlockSize(DWORD* version);

  // Records for clients: 1 filled (GetStatus: 0 when not initialised); the base applies no device record.
  virtual int GetStatus(PrintStatus* status);
  virtual int GetDeviceInfo(DeviceInfo* info);
  virtual int SetDeviceInfo(DeviceInfo* info);

  // User-defined forms: numbered user papers (sizes in 0.1 mm or 0.01 inch by unit), named spooler or
  // per-user forms of the newer drivers (thousandths of a millimetre), and their checks.
  virtual int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit);
  virtual int SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing);
  virtual int RegisterCustomForm(LONG length, LONG width, const char* name);
  virtual int DeleteForm_HJVer6(const char* name, int sharing);
  virtual int GetForm(int n, LONG* longEdge, LONG* shortEdge, char* name, size_t nameSize);
  // Bounds: least and greatest long edge, least and greatest short edge, in the unit's measure.
  int CheckUserFormSize(int lowest, int highest, const LONG mmBounds[4], const LONG inchBounds[4], int n,
                        LONG longEdge, LONG shortEdge, int unit);
  // 1 to 20 for a user-paper code, else 0.
  virtual int GetUserFormIndex(LONG code);
  virtual int LoadFormDB();
  int GetFormDBPaperID(const char* name);
  void GetFormDBPaperName(int position, char* name, size_t nameSize);
  int GetOutputPaperCode(LONG* code);
  int GetOutputPaperLength(LONG* length);
  // Codes up to 65 stay; a named paper's code becomes the 0-based position of its spooler form.
  int MapPaperCodeToFormIndex(LONG* code);
  // With `driverCode` clear the interface code of the paper name, else its driver code once a converter
  // accepts the name as a paper size; -1 when there is none.
  LONG GetPaperMarginIndex(const char* paperName, int mode, int driverCode);
  int GetTrimmingInputs(LONG halfLength, LONG x, LONG* first, LONG* second);
  int CheckTrimmingSizeForRule(SHORT upper, SHORT lower, LONG x, SHORT* value, SHORT* other);
  // How a trimming converter counts: the whole number, or (the families whose rules say so) the number's low
  // 16 bits and the amount as a signed 16-bit value.
  enum class TrimmingWidth { kWhole, kSigned16 };
  // The trimming amount of a converter: half the output paper's long side (0.1 mm, the fraction dropped) less
  // the entered number. Without the trimmer unit (828) and the booklet tray (794) both nonzero the number
  // becomes half less `x`, so the amount is `x`. 1 with the amount in `result` when it lies within
  // [lower, upper]; 0, `result` untouched, when it does not, when the length cannot be found, or when 828 or
  // 794 is absent.
  int ClampTrimmingSizeForConverter(LONG upper, LONG lower, LONG x, LONG* value, LONG* result,
                                    TrimmingWidth width = TrimmingWidth::kWhole);

  // The job owner: a fixed mode table, or the caller's (null: the default) following the account mode.
  virtual int GetJobOwner(int* mode, char* name);
  virtual int SetJobOwner(int mode, const char* name);
  virtual int GetJobOwnerHJ25(int* mode, char* name, const ValueMapEntry* table, int rows);
  virtual int SetJobOwnerHJ25(int mode, const char* name, const ValueMapEntry* table, int rows);

  // Registry data: the per-user paper-margin key of the printer as one block of global memory (kind 1).
  virtual int GetRegistryData(HGLOBAL* block, DWORD* size, LONG kind);
  virtual int SetRegistryData(HGLOBAL block, LONG kind);
  virtual int IsRegistryDataKind(LONG kind);
  virtual int CheckRegistryDataAccess(LONG kind);
  virtual int IsRegistryDataSupported();
  virtual int GetRegistryDataKey(HKEY* root, std::string* path, LONG kind);
  virtual int ReadRegistryDataBlock(HKEY root, const std::string& path, LONG kind, DWORD* size, HGLOBAL* block);
  // Refuses a block whose records do not fit it (sizes, offsets, terminated names) before touching the key.
  virtual int WriteRegistryDataBlock(HKEY root, const std::string& path, HGLOBAL block);

  int SetShortDataByTable(LONG interfaceValue, DWORD id, int skip, const void* table, DWORD tableBytes);
  int SetLongDataByTable(LONG interfaceValue, DWORD id, int skip, const void* table, DWORD tableBytes);

  // Accessors.
  const char* printerName() const { return printerName_; }
  const char* driverName() const { return driverName_; }
  DWORD driverVersion() const { return driverVersion_; }
  DWORD osCode() const { return osCode_; }
  // The driver's data-manager module found at construction: its flags (0: none) and path (empty: none).
  DWORD moduleFlags() const { return moduleFlags_; }
  const std::string& modulePath() const { return modulePath_; }
  bool initialised() const { return initialised_ != 0; }
  // Whether the last GetStatus or GetDeviceInfo of the frame found the driver data could not be built (the kit's
  // bodies over them clear it first and answer 0 when it is set).
  bool driverDataFailed() const { return driverDataFailed_; }
  void clearDriverDataFailed() { driverDataFailed_ = false; }
  int openDcCount() const { return openDcCount_; }
  int refCount() const { return refs_; }
  CAttrSet& masterSet() { return master_; }
  CAttrSet& workingSet() { return working_; }
  const std::vector<AppliedSetting>& applied() const { return applied_; }
  CDdmDataBase* masterData() const { return masterData_; }
  CDdmDataBase* rollbackData() const { return rollbackData_; }

  // The value of a setting as its trace shows it: passwords masked (also the setting list's echo).
  virtual std::string TracedSettingValue(LONG keywordId, const char* value);

 protected:
  // The base's own termination (the destructor may not call a derived version).
  int TerminateBase();
  // Whether the attribute is a password, so its value never reaches a trace in clear.
  bool IsPasswordAttribute(LONG keywordId);
  void ReleaseMaster();
  // The per-user custom forms key of the printer's driver category.
  std::string CustomFormsKey();
  // Saves the master data object; 0 without one.
  int SaveMaster();
  void ReleaseRollback();
  // A copy of the master's device mode, empty when there is none.
  std::vector<BYTE> MasterDevmode();
  int OfferToConverters(LONG keywordId, const char* value, CAttrSet* set);
  // The per-paper entry names of the data-manager module (kind 4), or nothing when it gives none.
  bool ModulePaperEntries(std::vector<LONG>* codes);
  // The data object's module adapter, or null for a driver without a module.
  CDdmDllAdapter* ModuleAdapter() const;
  // Appends the TMBINFO section in the running system's form; false when the module's data cannot be read.
  bool AppendTmbSection(std::vector<BYTE>& out);
  int SetIntData(LONG value, DWORD id, const char16_t* caption);

  char printerName_[260] = {};
  DriverNameBuffer driverName_ = {};
  LONG kind_ = 0;
  LONG typeDetail_ = 0;
  LONG modelId_ = 0;
  DWORD driverVersion_ = 0;
  DWORD accessRights_ = 0;
  CDdmDataBase* masterData_ = nullptr;
  CDdmDataBase* rollbackData_ = nullptr;
  DWORD osCode_ = 0;
  DWORD moduleFlags_ = 0;
  std::string modulePath_;
  HWND owner_ = nullptr;
  int initialised_ = 0;
  int dataBuilt_ = 0;
  bool driverDataFailed_ = false;
  uintptr_t applicationValue_ = 0;
  std::vector<BYTE> devmodeCopy_;
  DWORD logFlags_ = 0;
  CAttrSet master_{true};
  CAttrSet working_{true};
  std::vector<AppliedSetting> applied_;
  LONG defaultMargin_ = 0;
  std::vector<LONG> ignoreTable_;  // ended by -1; empty for none
  std::vector<DWORD> secretItems_;
  int openDcCount_ = 0;
  int refs_ = 0;
  std::string propertyFile_;
  std::string oneTimeFile_;
  std::string savedFile_;
  BYTE faxDialogSuppressed_ = 0;
};

// A custom form's registry subkey: four lower-case hexadecimal digits per UTF-16 code unit of the name.
std::string EncodeCustomFormName(std::u16string_view name);

// The process-wide application value.
uintptr_t GetApplicationValue();
uintptr_t SetApplicationValue(uintptr_t value);
