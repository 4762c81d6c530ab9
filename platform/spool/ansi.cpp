// ANSI forms of the spooler: each calls the wide form and converts texts and device modes.
#include <cstring>
#include <functional>
#include <optional>

#include "platform/spool/spool_internal.h"
#include "platform/text/text.h"

using namespace plat::spool;

namespace {

std::u16string W(LPCSTR s) { return s ? plat::AnsiToUtf16(s) : std::u16string(); }
LPCWSTR WOrNull(LPCSTR s, const std::u16string& w) { return s ? w.c_str() : nullptr; }

LPSTR PackAnsi(Packer& pk, LPCWSTR s) {
  if (!s) return nullptr;
  std::string a = plat::Utf16ToAnsi(s);
  BYTE* at = pk.Reserve(a.size() + 1);
  if (!at) return nullptr;
  std::memcpy(at, a.c_str(), a.size() + 1);
  return reinterpret_cast<LPSTR>(at);
}

LPSTR PackAnsiMulti(Packer& pk, LPCWSTR s) {
  if (!s) return nullptr;
  std::string all;
  for (LPCWSTR p = s; *p; p += std::char_traits<char16_t>::length(p) + 1) all += plat::Utf16ToAnsi(p) + '\0';
  BYTE* at = pk.Reserve(all.size() + 1);
  if (!at) return nullptr;
  std::memcpy(at, all.data(), all.size());
  at[all.size()] = 0;
  return reinterpret_cast<LPSTR>(at);
}

DEVMODEA* PackDevmodeA(Packer& pk, const DEVMODEW* dm) {
  if (!dm) return nullptr;
  std::vector<BYTE> a = plat::DevmodeWToA(dm);
  BYTE* at = pk.Reserve(a.size());
  if (at) std::memcpy(at, a.data(), a.size());
  return reinterpret_cast<DEVMODEA*>(at);
}

// The wide answer of a two-call query; null (with the wide function's error) on failure.
std::optional<std::vector<BYTE>> Fetch(const std::function<BOOL(BYTE*, DWORD, DWORD*)>& call) {
  DWORD need = 0;
  if (call(nullptr, 0, &need)) return std::vector<BYTE>();
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return std::nullopt;
  std::vector<BYTE> buf(need);
  if (!call(buf.data(), need, &need)) return std::nullopt;
  return buf;
}

template <class RW, class RA>
BOOL Repack(const std::vector<BYTE>& wide, DWORD count, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded,
            const std::function<void(Packer&, const RW&, RA&)>& conv) {
  const RW* recs = reinterpret_cast<const RW*>(wide.data());
  return PackInto(buffer, cbBuf, pcbNeeded, sizeof(RA) * count, [&](Packer& pk, BYTE* out) {
    for (DWORD i = 0; i < count; ++i) {
      RA a{};
      conv(pk, recs[i], a);
      if (out) std::memcpy(out + i * sizeof(RA), &a, sizeof a);
    }
  });
}

BOOL RepackPrinter(DWORD level, const std::vector<BYTE>& wide, DWORD count, LPBYTE buffer, DWORD cbBuf,
                   LPDWORD pcbNeeded) {
  switch (level) {
    case 1:
      return Repack<PRINTER_INFO_1W, PRINTER_INFO_1A>(wide, count, buffer, cbBuf, pcbNeeded,
                                                      [](Packer& pk, const PRINTER_INFO_1W& w, PRINTER_INFO_1A& a) {
                                                        a.Flags = w.Flags;
                                                        a.pDescription = PackAnsi(pk, w.pDescription);
                                                        a.pName = PackAnsi(pk, w.pName);
                                                        a.pComment = PackAnsi(pk, w.pComment);
                                                      });
    case 2:
      return Repack<PRINTER_INFO_2W, PRINTER_INFO_2A>(
          wide, count, buffer, cbBuf, pcbNeeded, [](Packer& pk, const PRINTER_INFO_2W& w, PRINTER_INFO_2A& a) {
            a.pServerName = PackAnsi(pk, w.pServerName);
            a.pPrinterName = PackAnsi(pk, w.pPrinterName);
            a.pShareName = PackAnsi(pk, w.pShareName);
            a.pPortName = PackAnsi(pk, w.pPortName);
            a.pDriverName = PackAnsi(pk, w.pDriverName);
            a.pComment = PackAnsi(pk, w.pComment);
            a.pLocation = PackAnsi(pk, w.pLocation);
            a.pDevMode = PackDevmodeA(pk, w.pDevMode);
            a.pSepFile = PackAnsi(pk, w.pSepFile);
            a.pPrintProcessor = PackAnsi(pk, w.pPrintProcessor);
            a.pDatatype = PackAnsi(pk, w.pDatatype);
            a.pParameters = PackAnsi(pk, w.pParameters);
            a.pSecurityDescriptor = nullptr;
            a.Attributes = w.Attributes;
            a.Priority = w.Priority;
            a.DefaultPriority = w.DefaultPriority;
            a.StartTime = w.StartTime;
            a.UntilTime = w.UntilTime;
            a.Status = w.Status;
            a.cJobs = w.cJobs;
            a.AveragePPM = w.AveragePPM;
          });
    case 4:
      return Repack<PRINTER_INFO_4W, PRINTER_INFO_4A>(wide, count, buffer, cbBuf, pcbNeeded,
                                                      [](Packer& pk, const PRINTER_INFO_4W& w, PRINTER_INFO_4A& a) {
                                                        a.pPrinterName = PackAnsi(pk, w.pPrinterName);
                                                        a.pServerName = PackAnsi(pk, w.pServerName);
                                                        a.Attributes = w.Attributes;
                                                      });
    case 5:
      return Repack<PRINTER_INFO_5W, PRINTER_INFO_5A>(wide, count, buffer, cbBuf, pcbNeeded,
                                                      [](Packer& pk, const PRINTER_INFO_5W& w, PRINTER_INFO_5A& a) {
                                                        a.pPrinterName = PackAnsi(pk, w.pPrinterName);
                                                        a.pPortName = PackAnsi(pk, w.pPortName);
                                                        a.Attributes = w.Attributes;
                                                        a.DeviceNotSelectedTimeout = w.DeviceNotSelectedTimeout;
                                                        a.TransmissionRetryTimeout = w.TransmissionRetryTimeout;
                                                      });
    case 8:
    case 9:
      return Repack<PRINTER_INFO_8W, PRINTER_INFO_8A>(
          wide, count, buffer, cbBuf, pcbNeeded,
          [](Packer& pk, const PRINTER_INFO_8W& w, PRINTER_INFO_8A& a) { a.pDevMode = PackDevmodeA(pk, w.pDevMode); });
    default:
      SetLastError(ERROR_INVALID_LEVEL);
      return FALSE;
  }
}

// A wide copy of an ANSI device mode; empty (not valid) when its sizes are implausible.
struct WideDevmode {
  std::vector<BYTE> bytes;
  bool ok = true;
  explicit WideDevmode(const DEVMODEA* a) {
    if (!a) return;
    ok = plat::DevmodeSizesValid(a);
    if (ok) bytes = plat::DevmodeAToW(a);
  }
  DEVMODEW* get() { return bytes.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(bytes.data()); }
};

}  // namespace

BOOL EnumPrintersA(DWORD flags, LPSTR name, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded,
                   LPDWORD pcReturned) {
  if (!pcbNeeded || !pcReturned) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *pcReturned = 0;
  std::u16string wname = W(name);
  DWORD count = 0;
  auto wide = Fetch([&](BYTE* b, DWORD cb, DWORD* need) {
    return EnumPrintersW(flags, name ? wname.data() : nullptr, level, b, cb, need, &count);
  });
  if (!wide) {
    *pcbNeeded = 0;
    return FALSE;
  }
  BOOL ok = RepackPrinter(level, *wide, count, buffer, cbBuf, pcbNeeded);
  if (ok) *pcReturned = count;
  return ok;
}

BOOL OpenPrinterA(LPCSTR printerName, HANDLE* phPrinter, const PRINTER_DEFAULTSA* defaults) {
  std::u16string name = W(printerName);
  PRINTER_DEFAULTSW d{nullptr, nullptr, defaults ? defaults->DesiredAccess : 0};
  return OpenPrinterW(WOrNull(printerName, name), phPrinter, defaults ? &d : nullptr);
}

BOOL GetPrinterA(HANDLE hPrinter, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded) {
  auto wide = Fetch([&](BYTE* b, DWORD cb, DWORD* need) { return GetPrinterW(hPrinter, level, b, cb, need); });
  if (!wide) return FALSE;
  return RepackPrinter(level, *wide, 1, buffer, cbBuf, pcbNeeded);
}

BOOL SetPrinterA(HANDLE hPrinter, DWORD level, LPBYTE buffer, DWORD command) {
  if (!buffer || (level != 2 && level != 8 && level != 9)) return SetPrinterW(hPrinter, level, buffer, command);
  if (level == 8 || level == 9) {
    WideDevmode dm(reinterpret_cast<PRINTER_INFO_8A*>(buffer)->pDevMode);
    if (!dm.ok) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    PRINTER_INFO_8W w{dm.get()};
    return SetPrinterW(hPrinter, level, reinterpret_cast<LPBYTE>(&w), command);
  }
  const PRINTER_INFO_2A* a = reinterpret_cast<PRINTER_INFO_2A*>(buffer);
  WideDevmode dm(a->pDevMode);
  if (!dm.ok) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::u16string comment = W(a->pComment), location = W(a->pLocation), share = W(a->pShareName);
  PRINTER_INFO_2W w{};
  w.pComment = a->pComment ? comment.data() : nullptr;
  w.pLocation = a->pLocation ? location.data() : nullptr;
  w.pShareName = a->pShareName ? share.data() : nullptr;
  w.pDevMode = dm.get();
  w.Attributes = a->Attributes;
  return SetPrinterW(hPrinter, 2, reinterpret_cast<LPBYTE>(&w), command);
}

LONG DocumentPropertiesA(HWND hWnd, HANDLE hPrinter, LPCSTR deviceName, DEVMODEA* pDevModeOutput,
                         const DEVMODEA* pDevModeInput, DWORD fMode) {
  std::u16string dev = W(deviceName);
  LONG wsize = DocumentPropertiesW(hWnd, hPrinter, WOrNull(deviceName, dev), nullptr, nullptr, 0);
  if (wsize < 0) return wsize;
  if (fMode == 0) {
    auto p = PrinterOfHandle(hPrinter);
    if (!p) return -1;
    const DEVMODEW& def = p->Defaults();
    return static_cast<LONG>(def.dmSize >= offsetof(DEVMODEW, dmLogPixels) ? def.dmSize - 64 : def.dmSize - 32) +
           def.dmDriverExtra;
  }
  WideDevmode in((fMode & DM_IN_BUFFER) ? pDevModeInput : nullptr);
  if (!in.ok) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  if ((fMode & DM_OUT_BUFFER) && !pDevModeOutput) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  std::vector<BYTE> out(static_cast<size_t>(wsize) < sizeof(DEVMODEW) ? sizeof(DEVMODEW) : wsize, 0);
  LONG r = DocumentPropertiesW(hWnd, hPrinter, WOrNull(deviceName, dev),
                               (fMode & DM_OUT_BUFFER) ? reinterpret_cast<DEVMODEW*>(out.data()) : nullptr, in.get(),
                               fMode);
  if (r >= 0 && (fMode & DM_OUT_BUFFER)) {
    std::vector<BYTE> a = plat::DevmodeWToA(reinterpret_cast<DEVMODEW*>(out.data()));
    std::memcpy(pDevModeOutput, a.data(), a.size());
  }
  return r;
}

int DeviceCapabilitiesA(LPCSTR device, LPCSTR port, WORD capability, LPSTR output, const DEVMODEA* devMode) {
  std::u16string dev = W(device), prt = W(port);
  WideDevmode dm(devMode);
  int chars = capability == DC_PAPERNAMES || capability == DC_MEDIATYPENAMES || capability == DC_MEDIAREADY ||
                      capability == DC_FILEDEPENDENCIES
                  ? 64
              : capability == DC_BINNAMES ? CCHBINNAME
                                          : 0;
  if (!chars)
    return DeviceCapabilitiesW(WOrNull(device, dev), WOrNull(port, prt), capability,
                               reinterpret_cast<LPWSTR>(output), dm.get());
  int n = DeviceCapabilitiesW(WOrNull(device, dev), WOrNull(port, prt), capability, nullptr, dm.get());
  if (n <= 0 || !output) return n;
  std::vector<WCHAR> names(static_cast<size_t>(n) * chars + 1, 0);
  n = DeviceCapabilitiesW(WOrNull(device, dev), WOrNull(port, prt), capability, names.data(), dm.get());
  for (int i = 0; i < n; ++i) {
    const std::string all = plat::Utf16ToAnsi(FieldText(names.data() + i * chars, chars));
    const std::string_view a = plat::AnsiPrefix(all, static_cast<size_t>(chars));
    std::memset(output + i * chars, 0, chars);
    std::memcpy(output + i * chars, a.data(), a.size());
  }
  return n;
}

BOOL GetDefaultPrinterA(LPSTR buffer, LPDWORD pcchBuffer) {
  if (!pcchBuffer) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::vector<WCHAR> w(1024, 0);
  DWORD n = static_cast<DWORD>(w.size());
  if (!GetDefaultPrinterW(w.data(), &n)) return FALSE;
  std::string a = plat::Utf16ToAnsi(w.data());
  DWORD need = static_cast<DWORD>(a.size() + 1);
  if (!buffer || *pcchBuffer < need) {
    *pcchBuffer = need;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(buffer, a.c_str(), need);
  *pcchBuffer = need;
  return TRUE;
}

BOOL SetDefaultPrinterA(LPCSTR printerName) {
  std::u16string w = W(printerName);
  return SetDefaultPrinterW(WOrNull(printerName, w));
}

BOOL GetPrinterDriverA(HANDLE hPrinter, LPSTR environment, DWORD level, LPBYTE buffer, DWORD cbBuf,
                       LPDWORD pcbNeeded) {
  std::u16string env = W(environment);
  auto wide = Fetch([&](BYTE* b, DWORD cb, DWORD* need) {
    return GetPrinterDriverW(hPrinter, environment ? env.data() : nullptr, level, b, cb, need);
  });
  if (!wide) return FALSE;
  if (level == 1) {
    const LPWSTR* name = reinterpret_cast<const LPWSTR*>(wide->data());
    return PackInto(buffer, cbBuf, pcbNeeded, sizeof(LPSTR), [&](Packer& pk, BYTE* out) {
      LPSTR a = PackAnsi(pk, *name);
      if (out) std::memcpy(out, &a, sizeof a);
    });
  }
  const DRIVER_INFO_3W& w = *reinterpret_cast<const DRIVER_INFO_3W*>(wide->data());
  size_t fixed = level == 2 ? sizeof(DRIVER_INFO_2A) : sizeof(DRIVER_INFO_3A);
  return PackInto(buffer, cbBuf, pcbNeeded, fixed, [&](Packer& pk, BYTE* out) {
    DRIVER_INFO_3A a{};
    a.cVersion = w.cVersion;
    a.pName = PackAnsi(pk, w.pName);
    a.pEnvironment = PackAnsi(pk, w.pEnvironment);
    a.pDriverPath = PackAnsi(pk, w.pDriverPath);
    a.pDataFile = PackAnsi(pk, w.pDataFile);
    a.pConfigFile = PackAnsi(pk, w.pConfigFile);
    if (level == 3) {
      a.pHelpFile = PackAnsi(pk, w.pHelpFile);
      a.pDependentFiles = PackAnsiMulti(pk, w.pDependentFiles);
      a.pMonitorName = PackAnsi(pk, w.pMonitorName);
      a.pDefaultDataType = PackAnsi(pk, w.pDefaultDataType);
    }
    if (out) std::memcpy(out, &a, fixed);
  });
}

BOOL GetPrinterDriverDirectoryA(LPSTR name, LPSTR environment, DWORD level, LPBYTE buffer, DWORD cbBuf,
                                LPDWORD pcbNeeded) {
  std::u16string n = W(name), env = W(environment);
  auto wide = Fetch([&](BYTE* b, DWORD cb, DWORD* need) {
    return GetPrinterDriverDirectoryW(name ? n.data() : nullptr, environment ? env.data() : nullptr, level, b, cb,
                                      need);
  });
  if (!wide) return FALSE;
  std::string a = plat::Utf16ToAnsi(reinterpret_cast<const WCHAR*>(wide->data()));
  if (!pcbNeeded) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *pcbNeeded = static_cast<DWORD>(a.size() + 1);
  if (!buffer || cbBuf < *pcbNeeded) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(buffer, a.c_str(), a.size() + 1);
  return TRUE;
}

BOOL EnumFormsA(HANDLE hPrinter, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned) {
  if (!pcbNeeded || !pcReturned) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *pcReturned = 0;
  DWORD count = 0;
  auto wide =
      Fetch([&](BYTE* b, DWORD cb, DWORD* need) { return EnumFormsW(hPrinter, level, b, cb, need, &count); });
  if (!wide) return FALSE;
  BOOL ok = Repack<FORM_INFO_1W, FORM_INFO_1A>(*wide, count, buffer, cbBuf, pcbNeeded,
                                               [](Packer& pk, const FORM_INFO_1W& w, FORM_INFO_1A& a) {
                                                 a.Flags = w.Flags;
                                                 a.pName = PackAnsi(pk, w.pName);
                                                 a.Size = w.Size;
                                                 a.ImageableArea = w.ImageableArea;
                                               });
  if (ok) *pcReturned = count;
  return ok;
}

BOOL GetFormA(HANDLE hPrinter, LPCSTR formName, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded) {
  std::u16string name = W(formName);
  auto wide = Fetch([&](BYTE* b, DWORD cb, DWORD* need) {
    return GetFormW(hPrinter, WOrNull(formName, name), level, b, cb, need);
  });
  if (!wide) return FALSE;
  return Repack<FORM_INFO_1W, FORM_INFO_1A>(*wide, 1, buffer, cbBuf, pcbNeeded,
                                            [](Packer& pk, const FORM_INFO_1W& w, FORM_INFO_1A& a) {
                                              a.Flags = w.Flags;
                                              a.pName = PackAnsi(pk, w.pName);
                                              a.Size = w.Size;
                                              a.ImageableArea = w.ImageableArea;
                                            });
}

namespace {

BOOL WithWideForm(LPBYTE form, const std::function<BOOL(LPBYTE)>& call) {
  if (!form) return call(nullptr);
  const FORM_INFO_1A* a = reinterpret_cast<const FORM_INFO_1A*>(form);
  std::u16string name = W(a->pName);
  FORM_INFO_1W w{a->Flags, a->pName ? name.data() : nullptr, a->Size, a->ImageableArea};
  return call(reinterpret_cast<LPBYTE>(&w));
}

}  // namespace

BOOL AddFormA(HANDLE hPrinter, DWORD level, LPBYTE form) {
  return WithWideForm(form, [&](LPBYTE w) { return AddFormW(hPrinter, level, w); });
}

BOOL SetFormA(HANDLE hPrinter, LPCSTR formName, DWORD level, LPBYTE form) {
  std::u16string name = W(formName);
  return WithWideForm(form, [&](LPBYTE w) { return SetFormW(hPrinter, WOrNull(formName, name), level, w); });
}

BOOL DeleteFormA(HANDLE hPrinter, LPCSTR formName) {
  std::u16string name = W(formName);
  return DeleteFormW(hPrinter, WOrNull(formName, name));
}

BOOL EnumPortsA(LPSTR name, DWORD level, LPBYTE buffer, DWORD cbBuf, LPDWORD pcbNeeded, LPDWORD pcReturned) {
  if (!pcbNeeded || !pcReturned) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *pcReturned = 0;
  std::u16string n = W(name);
  DWORD count = 0;
  auto wide = Fetch([&](BYTE* b, DWORD cb, DWORD* need) {
    return EnumPortsW(name ? n.data() : nullptr, level, b, cb, need, &count);
  });
  if (!wide) return FALSE;
  BOOL ok;
  if (level == 1)
    ok = Repack<PORT_INFO_1W, PORT_INFO_1A>(
        *wide, count, buffer, cbBuf, pcbNeeded,
        [](Packer& pk, const PORT_INFO_1W& w, PORT_INFO_1A& a) { a.pName = PackAnsi(pk, w.pName); });
  else
    ok = Repack<PORT_INFO_2W, PORT_INFO_2A>(*wide, count, buffer, cbBuf, pcbNeeded,
                                            [](Packer& pk, const PORT_INFO_2W& w, PORT_INFO_2A& a) {
                                              a.pPortName = PackAnsi(pk, w.pPortName);
                                              a.pMonitorName = PackAnsi(pk, w.pMonitorName);
                                              a.pDescription = PackAnsi(pk, w.pDescription);
                                              a.fPortType = w.fPortType;
                                            });
  if (ok) *pcReturned = count;
  return ok;
}
