// Storage variants: driver data objects over a copy of the printer's device mode and an extra driver block
// kept in the printer data.
#pragma once

#include <vector>

#include "settingslib/ddm/ddm_data.h"
#include "settingslib/ddm/ddm_registry.h"

// Size of one numbered "PrinterData" value and of its slot in extra_; reading and writing both
// step by it, so changing it breaks the match with chunks already stored.
inline constexpr DWORD kChunkSize = 768;

// Common base of the storage variants: it owns the two buffers and supplies the read and write
// steps, while each subclass combines them in its own Attach and Save.
class CDdmDevmodeData : public CDdmDataBase {
 public:
  using CDdmDataBase::CDdmDataBase;

  int LoadLocation(const DdmDataLocation& location) override;
  int SetDevmode(const DEVMODEA* dm, int force) override;
  int GetDevmode(BYTE* buffer, int length) override;
  int GetDevmodeSize() override;
  // This and the stubs below return 0 without touching their arguments, so these layouts offer
  // neither margin records nor list blocks.
  int MarkDevmodeReplaced() override { return 0; }
  int SetMarginRecord(LONG, const LONG*) override { return 0; }
  int GetMarginRecord(LONG, LONG*) override { return 0; }
  int LoadListBlockA(int, DdmDataLocation*, DdmDataBlock*) override { return 0; }
  int StoreListBlockA(DdmDataBlock*) override { return 0; }
  int LoadListBlockB(int, DdmDataLocation*, DdmDataBlock*) override { return 0; }
  int StoreListBlockB(DdmDataBlock*) override { return 0; }
  DdmBlockRef LocateBlock(int direction, int location, int blockId) override;
  int ValidateDescriptor(const DdmItemDescriptor& d) override;
  void FreeData();

  // References to the live buffers: a later Attach or FreeData changes what they show.
  const std::vector<BYTE>& devmode() const { return devmode_; }
  const std::vector<BYTE>& extra() const { return extra_; }
  DWORD extraSize() const { return extraSize_; }

 protected:
  WORD DmSize() const;
  // Reads the ANSI device mode; printer opened for use or without an access request.
  int ReadDevmode(bool forUse);
  // Both passes (set, merge, set) at level 2 (printer default) or 9 (user default).
  int SaveDevmodeAt(DWORD level, HANDLE open, bool setErrorOnZeroSize);
  // Level 9 from Windows 2000 on, else level 2.
  DWORD UserOrPrinterLevel() const { return os_.dwMajorVersion >= 5 ? 9 : 2; }
  // Returns 0 if any chunk fails, though extra_ and extraSize_ are already set by then.
  int ReadChunks();
  // "PrinterData" chunks 1, 2, ... up to and including the size; `stopAtFailure` ends at the first failure.
  int WriteChunks(HANDLE printer, bool stopAtFailure);
  // `allowEmpty` accepts a stored size of 0 as success without reading "PrinterData".
  int ReadSinglePrinterData(bool allowEmpty);

  // ANSI form, padded with zeros to at least sizeof(DEVMODEA); the valid length is devTotal_, not
  // size().
  std::vector<BYTE> devmode_;
  DWORD devTotal_ = 0;
  // May be longer than extraSize_, since chunked reads round it up to whole slots.
  std::vector<BYTE> extra_;
  DWORD extraSize_ = 0;
};

// Has no extra block, and its public and private locations share the start of the device mode.
class CDdmDevmodeOnly : public CDdmDevmodeData {
 public:
  using CDdmDevmodeData::CDdmDevmodeData;
  DdmBlockRef LocateBlock(int direction, int location, int blockId) override;
  int ValidateDescriptor(const DdmItemDescriptor& d) override;
  int Save() override;
  virtual int Attach(const char* printerName, const DdmDriverRegistration* registration);
};

class CDdmDevmodeOnly2 : public CDdmDevmodeData {
 public:
  using CDdmDevmodeData::CDdmDevmodeData;
  int Save() override;
  virtual int Attach(const char* printerName, const DdmDriverRegistration* registration);
};

// Saves at the user level where available, so it needs no full access to the printer.
class CDdmDevmodeOnly3 : public CDdmDevmodeData {
 public:
  using CDdmDevmodeData::CDdmDevmodeData;
  int Save() override;
  int Attach(const char* printerName, const DdmDriverRegistration* registration);
};

// Keeps the extra block in numbered chunks and saves at level 2 through a single full-access
// handle.
class CDdmChunkedPrinterData : public CDdmDevmodeData {
 public:
  using CDdmDevmodeData::CDdmDevmodeData;
  int Save() override;
  int Attach(const char* printerName, const DdmDriverRegistration* registration);
};

// Same chunks, but the device mode goes to the user level, and denied access to the extra block is
// not fatal.
class CDdmChunkedPrinterData2 : public CDdmDevmodeData {
 public:
  using CDdmDevmodeData::CDdmDevmodeData;
  int Save() override;
  int Attach(const char* printerName, const DdmDriverRegistration* registration);
};

class CDdmChunkedPrinterData3 : public CDdmChunkedPrinterData2 {
 public:
  using CDdmChunkedPrinterData2::CDdmChunkedPrinterData2;
};

// Keeps the extra block in one value whose leading header is hidden from items but written back.
class CDdmSinglePrinterData : public CDdmDevmodeData {
 public:
  using CDdmDevmodeData::CDdmDevmodeData;
  DdmBlockRef LocateBlock(int direction, int location, int blockId) override;
  int ValidateDescriptor(const DdmItemDescriptor& d) override;
  int Save() override;
  int Attach(const char* printerName, const DdmDriverRegistration* registration);
};

// Keeps the extra block in one value that items address as a continuation of the private part.
class CDdmSinglePrinterData2 : public CDdmDevmodeData {
 public:
  using CDdmDevmodeData::CDdmDevmodeData;
  DdmBlockRef LocateBlock(int direction, int location, int blockId) override;
  int ValidateDescriptor(const DdmItemDescriptor& d) override;
  int Save() override;
  int Attach(const char* printerName, const DdmDriverRegistration* registration);
};

// The creator of a layout class: construct, AddRef, Attach, register the item table.
template <class Layout>
CDdmDataBase* CreateLayout(const char* printerName, const DdmDriverRegistration* registration) {
  // `registration` is dereferenced at once, so it must not be null.
  auto* data = new (std::nothrow) Layout(registration->itemSet, registration->locationCallback);
  if (!data) return nullptr;
  // On failure Release drops this reference; on success it passes to the caller, who has to
  // release it.
  data->AddRef();
  // Attach comes first because the ranges in ValidateDescriptor are empty until it has loaded the
  // sizes. It is called on the concrete Layout, so it need not be virtual.
  if (!data->Attach(printerName, registration) || !data->RunItemTable(kDdmAccessRegister, nullptr, 1)) {
    data->Release();
    return nullptr;
  }
  return data;
}
