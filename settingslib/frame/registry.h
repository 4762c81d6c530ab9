// The model registry: registrations of the model classes and the choice of a printer object by driver name
// and installed driver version.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/win/types.h"
#include "platform/win/winbase.h"

class CDrvQvBase;

// Driver kinds of the registrations.
enum : LONG {
  kKindPrinter = 100,
  kKindFax = 101,
  kKindSecondLanguage = 102,
  kKindOem = 300,
  kKindWideFormat = 400,
};

using PrtObjCreator = CDrvQvBase* (*)(HWND owner, DWORD logFlags, const char* printerName, const char* driverName,
                                      LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                      LONG defaultMargin);

struct PrtObjInfo {
  std::string productName;
  LONG kind;
  LONG typeDetail;
  LONG modelId;
  DWORD minVersion;
  LONG defaultMargin;
  PrtObjCreator creator;
};

class CPrtObjInfoList {
 public:
  CPrtObjInfoList();
  virtual ~CPrtObjInfoList();
  CPrtObjInfoList(const CPrtObjInfoList&) = delete;
  CPrtObjInfoList& operator=(const CPrtObjInfoList&) = delete;

  virtual CDrvQvBase* CreateObjectLocked(HWND owner, const char* printerName, DWORD logFlags);
  // 1 with the version text (at most size - 1 bytes), else 0.
  virtual int GetDriverVersion(const char* printerName, char* text, size_t size);
  virtual LONG GetDriverType(const char* printerName);
  // Version 0xFFFFFFFF asks for any version.
  virtual const PrtObjInfo* FindEntry(const char* driverName, DWORD version);
  virtual CDrvQvBase* CreateObject(HWND owner, const char* printerName, DWORD logFlags);

  void Add(std::unique_ptr<PrtObjInfo> info);
  // Tests register and remove rows at run time.
  void Remove(const PrtObjInfo* info);
  size_t size() const { return list_.size(); }

 private:
  std::vector<std::unique_ptr<PrtObjInfo>> list_;
  CRITICAL_SECTION createLock_;
  CRITICAL_SECTION queryLock_;
};

// The one registry of the process; it exists before the first registration. Its first use makes the deferred
// registrations.
CPrtObjInfoList& PrtObjInfoList();

// A registration that a file-static object asks for at load and that is made at the first use of the registry
// or of the supported-driver list, in the order the objects asked; once the registry was used, at once.
class CDeferredRegistration {
 public:
  CDeferredRegistration(const CDeferredRegistration&) = delete;
  CDeferredRegistration& operator=(const CDeferredRegistration&) = delete;

 protected:
  CDeferredRegistration() = default;
  // A registration not made yet is dropped.
  ~CDeferredRegistration();
  // Adds the rows (the registry's and the supported-driver list's); a function, not a virtual, so that the
  // registrations have no tables the loader relocates.
  using MakeFn = void (*)(CDeferredRegistration&);
  // Called at the end of the derived constructor: queues the registration, or makes it now.
  void Defer(MakeFn make);

 private:
  friend void MakeDeferredRegistrations();
  MakeFn make_ = nullptr;
  CDeferredRegistration* next_ = nullptr;
  CDeferredRegistration* previous_ = nullptr;
  bool queued_ = false;
};

// Makes the queued registrations, once, in order.
void MakeDeferredRegistrations();

// A model file's registration, made by a file-static marker object.
class RegisterPrtObjInfo {
 public:
  RegisterPrtObjInfo(const char* productName, LONG kind, LONG typeDetail, LONG modelId, DWORD minVersion,
                     LONG defaultMargin, PrtObjCreator creator);
  const PrtObjInfo* info() const { return info_; }

 private:
  const PrtObjInfo* info_;
};

// The creator of a model class whose constructor takes the eight printer-object values.
template <class Model>
CDrvQvBase* CreatePrtObj(HWND, DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                         LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin) {
  return new (std::nothrow)
      Model(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin);
}
