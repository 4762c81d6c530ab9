// CDdmDataBase: the driver data object of one printer, with item access by descriptor, data blocks loaded
// from data locations, and the walks that read, write and register items.
#pragma once

#include <string>
#include <optional>
#include <vector>

#include "platform/spool/devmode.h"
#include "platform/win/types.h"
#include "settingslib/ddm/ddm_items.h"
#include "platform/win/winbase.h"

struct DdmDataBlock;
struct DdmDataLocation;
struct DdmDriverRegistration;

// Kind 4 locations: operation 0 sets the location's size, 1 loads the block, 2 saves it.
using DdmLocationReaderWriter = int (*)(int operation, DdmDataLocation* location, DdmDataBlock* block);
// Fills a location by its number. Storage variants pass (printer, device-mode copy, extra block, 0); the
// module adapter passes (printer, module session, null, module flags).
using DdmLocationCallback = int (*)(const char* printerName, void* first, void* second, DWORD flags,
                                    DdmDataLocation* location);

enum : int { kDdmKindNone = 0, kDdmKindPrinterData = 1, kDdmKindRegistry = 2, kDdmKindFile = 3, kDdmKindCustom = 4 };

struct DdmDataLocation {
  int kind = kDdmKindNone;
  int number = 0;
  int size = 0;
  int saveCode = 0;  // 3 DWORD, 4 binary, 5 ANSI text, 6 UTF-16 text, 7 platform text, other: block's own
  HKEY root = nullptr;
  std::string keyPath;    // kind 2 key, kind 3 file (ANSI)
  std::string valueName;  // kind 1 and 2 (ANSI)
  DdmLocationReaderWriter readerWriter = nullptr;
};

// The most a stored size word may give a block, as much as a driver's printer data ("PrinterDataSize"): its
// records are a few kilobytes, and a larger word would be zeroed whole before anything is read.
inline constexpr DWORD kDdmMaxStoredSize = 1u << 20;

struct DdmDataBlock {
  int id = 0;
  std::vector<BYTE> buffer;  // at least `size` bytes
  DWORD size = 0;
  DWORD regType = 0;
  int valid = 0;
  int present = 0;
  // The value as read from its store (printer data, registry, file); a block that still holds it, zeros
  // behind, is not saved.
  std::optional<std::vector<BYTE>> stored;
  // The store holds a value that could not be read: the block is no default, and is never saved over it.
  bool unreadable = false;
};

// The bytes an item may touch: positions from `origin` map to `data`, up to `size` bytes.
struct DdmBlockRef {
  BYTE* data = nullptr;
  size_t size = 0;
  LONG origin = 0;
  explicit operator bool() const { return data != nullptr; }
};

// The bytes that the running item callback may touch, set by the data object around each call (one per
// thread). The seven-argument form gets no sizes, so its callbacks bound their reads and writes by it.
struct DdmCallbackView {
  const BYTE* stored = nullptr;
  size_t storedSize = 0;
  const void* value = nullptr;
  size_t valueSize = 0;
  CDdmDataBase* owner = nullptr;
};

const DdmCallbackView& DdmCurrentCallbackView();
// Bytes from `at` to the end of the current stored (value) view; 0 when `at` lies outside it.
size_t DdmStoredRoom(const void* at);
size_t DdmValueRoom(const void* at);

// Makes a view current for its lifetime and restores the previous one after.
class DdmCallbackViewScope {
 public:
  explicit DdmCallbackViewScope(const DdmCallbackView& view);
  ~DdmCallbackViewScope();
  DdmCallbackViewScope(const DdmCallbackViewScope&) = delete;
  DdmCallbackViewScope& operator=(const DdmCallbackViewScope&) = delete;

 private:
  DdmCallbackView saved_;
};

struct DdmAccessContext {
  DdmItemList* list = nullptr;
  int location = 0;
  int blockId = -1;
  int storageType = 0;
  DdmItemCallback callback;
  DWORD accessId = 0;
  int itemSize = 0;
};

enum : int { kDdmAccessRead = 0, kDdmAccessWrite = 1, kDdmAccessRegister = 2 };

class CDdmDataBase {
 public:
  CDdmDataBase(int itemSet, DdmLocationCallback locationCallback);
  virtual ~CDdmDataBase();
  CDdmDataBase(const CDdmDataBase&) = delete;
  CDdmDataBase& operator=(const CDdmDataBase&) = delete;

  virtual int AddRef();
  virtual int Release();
  virtual int AccessItem(int accessType, DdmItemList* list, const DdmItemDescriptor& d);
  virtual int GetIntAt(int position, DdmAccessContext& c, LONG* value);
  virtual int ReadItem(DdmItemList* list, DdmItemDescriptor d, int skip);
  virtual int SetIntAt(int position, DdmAccessContext& c, LONG value);
  virtual int WriteItem(DdmItemList* list, DdmItemDescriptor d);
  virtual int RunItemTable(int accessType, DdmItemList* list, int clear);
  virtual int LoadLocation(const DdmDataLocation& location) = 0;
  virtual void FreeDataBlocks();
  virtual int SetDevmode(const DEVMODEA* dm, int force) = 0;
  virtual int GetDevmode(BYTE* buffer, int length) = 0;
  virtual int GetDevmodeSize() = 0;
  virtual int MarkDevmodeReplaced() = 0;
  virtual int SetStringAt(int position, DdmAccessContext& c, const char* text, int size);
  virtual int SetLogFontAt(int position, DdmAccessContext& c, const BYTE* font, int size);
  virtual int SetQuadAt(int position, DdmAccessContext& c, const LONG* record, int size);
  virtual int SetPairAt(int position, DdmAccessContext& c, const LONG* record, int size);
  virtual int SetBlockAt(int position, DdmAccessContext& c, const BYTE* bytes, int size);
  virtual int SetMarginRecord(LONG selector, const LONG* record) = 0;
  virtual int GetStringAt(int position, DdmAccessContext& c, std::string& text);
  virtual int GetStringBufferAt(int position, DdmAccessContext& c, char* buffer, int* size);
  virtual int GetLogFontAt(int position, DdmAccessContext& c, BYTE* font, int size);
  virtual int GetQuadAt(int position, DdmAccessContext& c, LONG* record, int* size);
  virtual int GetPairAt(int position, DdmAccessContext& c, LONG* record, int* size);
  virtual int GetBlockAt(int position, DdmAccessContext& c, BYTE* bytes, int* size);
  virtual int GetMarginRecord(LONG selector, LONG* record) = 0;
  virtual int GetAuxText(std::string& text);
  virtual int LoadListBlockA(int operation, DdmDataLocation* location, DdmDataBlock* block) = 0;
  virtual int StoreListBlockA(DdmDataBlock* block) = 0;
  virtual int LoadListBlockB(int operation, DdmDataLocation* location, DdmDataBlock* block) = 0;
  virtual int StoreListBlockB(DdmDataBlock* block) = 0;
  virtual DdmBlockRef LocateBlock(int direction, int location, int blockId);
  virtual int GetItemSize(int location, int id, int* present);
  virtual int Save() = 0;
  virtual int ValidateDescriptor(const DdmItemDescriptor& d) = 0;
  virtual int VerifyItem(DdmItemList* list, const DdmItemDescriptor& d);
  virtual int LoadBlock(DdmDataLocation* location);
  virtual int LoadAllBlocks();
  virtual int SaveAllBlocks();

  DdmDataBlock* FindDataBlock(int blockId);
  const DdmItemDescriptor* FindDescriptor(DWORD accessId) const;
  bool HasBlockRoom(const DdmItemDescriptor& d);
  // Whether the storage type 7 is UTF-16 (Windows NT) here.
  bool IsNt() const { return os_.dwPlatformId == VER_PLATFORM_WIN32_NT; }

  const std::string& printerName() const { return printerName_; }
  const OSVERSIONINFOA& osVersion() const { return os_; }
  int itemSet() const { return itemSet_; }
  DdmLocationCallback locationCallback() const { return locationCallback_; }
  const std::vector<DdmItemDescriptor>& descriptors() const { return descriptors_; }
  std::vector<DdmDataLocation>& locations() { return locations_; }
  std::vector<DdmDataBlock>& blocks() { return blocks_; }
  void ClearAccessLog() { accessLog_.clear(); }

 protected:
  // The shared road of the quad and pair accessors.
  int RecordAt(bool write, int position, DdmAccessContext& c, LONG* record, int* size, bool quad);

 protected:
  struct AccessResult {
    DWORD id;
    int result;
  };
  bool Logged(DWORD accessId) const;
  // The item callback with the operation, value kind and value; the form is chosen by the storage type.
  int CallItemCallback(const DdmAccessContext& c, int operation, BYTE* stored, int storedSize, int valueKind,
                       void* value, int valueSize);
  // Appends a copy of the location and answers it (found again by its number).
  DdmDataLocation* AddLocation(const DdmDataLocation& location);
  DdmDataLocation* FindDataLocation(int number);
  int SaveBlock(const DdmDataLocation& location, DdmDataBlock& block);

  std::string printerName_;
  OSVERSIONINFOA os_{};
  std::vector<DdmDataBlock> blocks_;
  std::vector<AccessResult> accessLog_;
  std::vector<DdmItemDescriptor> descriptors_;
  std::vector<DdmDataLocation> locations_;
  int itemSet_ = 0;
  DdmLocationCallback locationCallback_ = nullptr;
  int refs_ = 0;
};

// Reads or writes an integer of a storage type at `at`, bounded by `room` bytes. 0 for a type without an
// integer form or too little room.
int DdmReadInt(int storageType, bool nt, const BYTE* at, size_t room, LONG* value);
int DdmWriteInt(int storageType, bool nt, BYTE* at, size_t room, LONG value);

// Bytes of a stored text of storage type 5, 6 or 7 (UTF-16 on NT for 7) converted to ANSI, read up to its
// zero and never past `room` bytes.
std::string DdmReadStoredText(int storageType, bool nt, const BYTE* at, size_t room);

// The address of an item's stored bytes (direction 0 read, 1 write), or null.
BYTE* GetItemPointer(CDdmDataBase* data, int direction, DWORD accessId);
