// Locations of the OEM brand's printer-language drivers on Windows NT: named printer-data values, the form
// history, the TrueType substitution table, per-user keys of the brand and one WIN.INI option.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/fileapi.h"
#include "settingslib/ddm/ddm_halftone.h"
#include "settingslib/ddm/locations/ddm_location_util.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/frame/exports.h"

namespace {

using namespace ddm::loc;

constexpr const char* kUiOpenKey = "Software\\Zorvek\\TRAVUSK\\";
constexpr const char* kStampKey = "Software\\Zorvek\\STAMP\\";
constexpr char16_t kHalftoneSection[] = u"ハーフトーン カラーの調整";
constexpr char16_t kHalftoneKey[] = u"オプション";
constexpr char16_t kHalftoneDefault[] = u"0x0e86";
constexpr size_t kOptionBlock = 11, kJobOwnerBlock = 144;

struct Named {
  int number;
  const char* value;
  int saveCode;  // 3 REG_DWORD, 4 REG_BINARY
};

constexpr Named kNamed[] = {
    {7, "DAT_GROUPA", 3},          {8, "DAT_GROUPB", 3},           {9, "DEV_Duplex", 3},
    {10, "DEV_ENV", 3},            {11, "DEV_Feeder1", 3},         {12, "DEV_Feeder2", 3},
    {13, "DEV_Feeder3", 3},        {14, "DEV_Feeder4", 3},         {15, "DEV_Feeder5", 3},
    {16, "DEV_FIN1", 3},           {17, "DEV_FIN2", 3},            {18, "DEV_FUT", 3},
    {19, "DEV_HDD", 3},            {20, "DEV_LCH", 3},             {21, "DEV_LCS", 3},
    {22, "DEV_Manual", 3},         {23, "DEV_Memory", 3},          {24, "DEV_MP", 3},
    {25, "DEV_MSF", 3},            {26, "DEV_NIC", 3},             {27, "DEV_Plotter", 3},
    {28, "DEV_RCC", 3},            {29, "DEV_Sorter", 3},          {30, "PALMInfo", 4},
    {31, "TBL_OutPaperDefault", 3}, {32, "TBL_OutPaperTable", 4},  {33, "TBL_PresetLanguage", 3},
    {34, "TBL_PresetTable", 4},    {35, "TBL_TTSubstDefault", 3},  {39, "DAT_Permission", 3},
    {40, "DAT_AddForms", 3},       {41, "DAT_PrinterFontJIS78", 3}, {42, "DAT_CompatibleMargin", 3},
    {43, "DAT_CompatibleMarginBack", 3}, {47, "DAT_Account_Mode", 3}, {48, "DAT_Dsp_Beforeset", 3},
    {49, "DAT_HeaderLimit", 3},    {50, "DAT_Jba_Type", 3},        {51, "DAT_JobOwnerType", 3},
    {52, "DAT_Set_Password", 4},   {53, "DAT_Set_UserID", 4},      {54, "DAT_UserID_Asterisk", 3},
    {55, "DEV_2TM", 3},            {56, "DEV_TTM", 3},             {57, "DEV_MPCOMPATIBLE", 3},
    {59, "DEV_INN", 3},
};

// Size of a printer-data value, asked once, plus its 4-byte length field.
int ValueBlockSize(DdmDataLocation* l, const char* name) {
  Printer p(l->keyPath, 0);
  if (!p) return 0;
  DWORD type = 0, needed = 0;
  const DWORD rc = GetPrinterDataA(p.h, name, &type, nullptr, 0, &needed);
  const bool there = rc == ERROR_SUCCESS || rc == ERROR_MORE_DATA || rc == ERROR_INSUFFICIENT_BUFFER;
  l->size = static_cast<int>((there ? needed : 0) + 4);
  return 1;
}

// One read of a printer-data value into the block after its length field, with room for the rest of the block;
// false when missing or larger than the room.
bool ReadValueInto(const Printer& p, const char* name, DdmDataBlock* b, size_t held) {
  DWORD type = 0, needed = 0;
  return GetPrinterDataA(p.h, name, &type, b->buffer.data() + 4, static_cast<DWORD>(held - 4), &needed) ==
         ERROR_SUCCESS;
}

// Location 6: "DAT_FormHistory".
int FormHistory(int op, DdmDataLocation* l, DdmDataBlock* b) {
  constexpr const char* kName = "DAT_FormHistory";
  if (op == 0) return ValueBlockSize(l, kName);
  const size_t held = Held(b);
  if (!b || held < 4) return 0;
  if (op == 1) {
    Printer p(l->keyPath, 0);
    if (!p) return 0;
    PutDword(b, 0, static_cast<DWORD>(held));
    if (!ReadValueInto(p, kName, b, held)) PutDword(b, 0, 0);
    return 1;
  }
  Printer p(l->keyPath, PRINTER_ALL_ACCESS);
  if (!p) return 0;
  PutDword(b, 0, static_cast<DWORD>(held));
  if (held < 5) return 1;
  const BYTE zero[4] = {};
  if (!p.Write(kName, REG_BINARY, zero, 4)) return 0;
  return p.Write(kName, REG_BINARY, b->buffer.data() + 4, held - 4) ? 1 : 0;
}

// Location 36: "TBL_TTSubstTable".
int TrueTypeTable(int op, DdmDataLocation* l, DdmDataBlock* b) {
  constexpr const char* kName = "TBL_TTSubstTable";
  if (op == 0) return ValueBlockSize(l, kName);
  const size_t held = Held(b);
  if (!b || held < 4) return 0;
  if (op == 1) {
    Printer p(l->keyPath, 0);
    if (!p) return 0;
    PutDword(b, 0, static_cast<DWORD>(held));
    return ReadValueInto(p, kName, b, held) ? 1 : 0;
  }
  Printer p(l->keyPath, PRINTER_ALL_ACCESS);
  if (!p) return 0;
  PutDword(b, 0, static_cast<DWORD>(held));
  const BYTE zero[4] = {};
  if (!p.Write(kName, REG_BINARY, zero, 4)) return 0;
  if (held == 4) return 1;
  return p.Write(kName, REG_BINARY, b->buffer.data() + 4, held - 4) ? 1 : 0;
}

// Location 37: the UI-open switch of the per-user key.
int UiOpenSwitch(int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (op == 0) {
    l->size = 4;
    return 1;
  }
  const size_t held = Held(b);
  if (held < 4) return op == 1 ? 1 : 0;
  if (op == 1) {
    PutDword(b, 0, 0);
    // Only a switch that is not there loads as 0; one that cannot be read marks the block, so no save stores 0.
    Key k;
    const LONG opened = RegOpenKeyExA(l->root, l->keyPath.c_str(), 0, KEY_QUERY_VALUE, &k.h);
    if (opened != ERROR_SUCCESS) {
      if (opened != ERROR_FILE_NOT_FOUND) b->unreadable = true;
      return 1;
    }
    // One read of up to 4 bytes; a longer value reads as none.
    DWORD type = 0, size = 4;
    const LONG rc = RegQueryValueExA(k.h, l->valueName.c_str(), nullptr, &type, b->buffer.data(), &size);
    if (rc == ERROR_MORE_DATA) PutDword(b, 0, 0);
    else if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) b->unreadable = true;
    return 1;
  }
  // A save answers success only when every write was made.
  Key k;
  if (!k.Create(l->root, l->keyPath)) return 0;
  if (!k.Delete(l->valueName.c_str())) return 0;
  return k.WriteDword(l->valueName.c_str(), GetDword(b, 0)) ? 1 : 0;
}

// Location 45: "STAMP_Info" of the per-user stamp key.
int StampList(int op, DdmDataLocation* l, DdmDataBlock* b) {
  constexpr const char* kName = "STAMP_Info";
  if (op == 0) {
    Key k;
    DWORD type = 0, size = 0;
    const bool asked = k.Open(l->root, l->keyPath, KEY_READ) &&
                       RegQueryValueExA(k.h, kName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
    l->size = static_cast<int>((asked ? size : 0) + 4);
    return 1;
  }
  const size_t held = Held(b);
  if (!b || held < 4) return op == 1 ? 1 : 0;
  if (op == 1) {
    PutDword(b, 0, 0);
    // Only a list that is not there loads as none; one that cannot be read marks the block, so no save stores
    // over it.
    Key k;
    const LONG opened = RegOpenKeyExA(l->root, l->keyPath.c_str(), 0, KEY_READ, &k.h);
    if (opened != ERROR_SUCCESS) {
      if (opened != ERROR_FILE_NOT_FOUND) b->unreadable = true;
      return 1;
    }
    // One read with room for the block after the length field; a longer list loads as none.
    DWORD type = 0, size = static_cast<DWORD>(held - 4);
    const LONG rc = RegQueryValueExA(k.h, kName, nullptr, &type, b->buffer.data() + 4, &size);
    if (rc == ERROR_SUCCESS) PutDword(b, 0, std::min(size, static_cast<DWORD>(held - 4)));
    else if (rc != ERROR_FILE_NOT_FOUND && rc != ERROR_MORE_DATA) b->unreadable = true;
    return 1;
  }
  if (held <= 4) return 1;
  Key k;
  if (!k.Create(l->root, l->keyPath)) return 0;
  if (!k.Delete(kName)) return 0;
  return k.Write(kName, REG_BINARY, b->buffer.data() + 4, held - 4) ? 1 : 0;
}

struct OwnerField {
  const char* name;
  size_t at, width;
  DWORD type;
};
constexpr OwnerField kOwnerFields[] = {
    {"DAT_Dsp_Beforeset", 4, 4, REG_DWORD},  {"DAT_Jba_Type", 8, 4, REG_DWORD},
    {"DAT_JobOwnerType", 12, 4, REG_DWORD},  {"DAT_UserID_Asterisk", 16, 4, REG_DWORD},
    {"DAT_Set_UserID", 20, 72, REG_BINARY},  {"DAT_Set_Password", 92, 52, REG_BINARY},
};

// Location 58: the job-owner values of the per-user stamp key, copied as stored.
int JobOwner(int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (op == 0) {
    Key k;
    bool any = false;
    if (k.Open(l->root, l->keyPath, KEY_READ))
      for (const OwnerField& f : kOwnerFields) {
        std::vector<BYTE> value;
        any = any || k.Read(f.name, value);
      }
    l->size = any ? static_cast<int>(kJobOwnerBlock) : 4;
    return 1;
  }
  const size_t held = Held(b);
  if (!b) return 0;
  if (op == 1) {
    PutDword(b, 0, 0);
    // Only values that are not there load as none; ones that cannot be read mark the block, so no save stores
    // over them.
    Key k;
    const LONG opened = RegOpenKeyExA(l->root, l->keyPath.c_str(), 0, KEY_READ, &k.h);
    if (opened != ERROR_SUCCESS) {
      if (opened != ERROR_FILE_NOT_FOUND) b->unreadable = true;
      return 1;
    }
    PutDword(b, 0, static_cast<DWORD>(kJobOwnerBlock - 4));
    for (const OwnerField& f : kOwnerFields) {
      std::vector<BYTE> value;
      LONG failed = ERROR_SUCCESS;
      if (f.at + f.width > held) continue;
      if (!k.Read(f.name, value, nullptr, &failed)) {
        if (failed != ERROR_FILE_NOT_FOUND) b->unreadable = true;
        continue;
      }
      CopyBytes(b->buffer.data() + f.at, value.data(), std::min(value.size(), f.width));
    }
    return 1;
  }
  if (held < 5) return 1;
  Key k;
  if (!k.Create(l->root, l->keyPath)) return 0;
  for (const OwnerField& f : kOwnerFields) {
    std::vector<BYTE> value;
    if (f.at + f.width > held || !k.Read(f.name, value)) continue;
    if (!k.Write(f.name, f.type, b->buffer.data() + f.at, std::min(value.size(), f.width))) return 0;
  }
  return 1;
}

// Location 46: the halftone option of WIN.INI, at most six characters.
int HalftoneOption(int op, DdmDataLocation* l, DdmDataBlock* b) {
  if (op == 0) {
    l->size = static_cast<int>(kOptionBlock);
    return 1;
  }
  const size_t held = Held(b);
  if (!b || held < 5) return op == 1 ? 1 : 0;
  char* text = reinterpret_cast<char*>(b->buffer.data() + 4);
  const size_t room = held - 4;
  if (op == 1) {
    char16_t wide[64] = {};
    GetProfileStringW(kHalftoneSection, kHalftoneKey, kHalftoneDefault, wide, 64);
    std::string a = ddm::Ansi(wide);
    std::memset(text, 0, room);
    std::memcpy(text, a.data(), std::min(a.size(), room - 1));
    PutDword(b, 0, static_cast<DWORD>(kOptionBlock));
    return 1;
  }
  std::string a(text, strnlen(text, room));
  std::u16string wide = ddm::Wide(a);
  char16_t windows[260] = {};
  GetWindowsDirectoryW(windows, 260);
  std::u16string file = std::u16string(windows) + u"\\win.ini";
  return WritePrivateProfileStringW(kHalftoneSection, kHalftoneKey, wide.c_str(), file.c_str()) ? 1 : 0;
}

}  // namespace

int LocateOemLanguageDriverDataNt(const char* printerName, void*, void*, DWORD, DdmDataLocation* location) {
  if (!location) return 0;
  const std::string printer = printerName ? printerName : "";
  const int n = location->number;
  for (const Named& v : kNamed)
    if (v.number == n) {
      location->kind = kDdmKindPrinterData;
      location->root = HKEY_LOCAL_MACHINE;
      location->keyPath = printer;
      location->valueName = v.value;
      location->saveCode = v.saveCode;
      // A 32-bit value that the printer does not hold yet reads as 0 and can be written.
      location->size = v.saveCode == 3 ? 4 : 0;
      return 1;
    }
  if (ddm::HalftoneValueName(n)) {
    const LONG model = printer.empty() ? -1 : qvPAPI_GetDriverID(printer.c_str(), 0);
    Describe(location, HKEY_LOCAL_MACHINE, printer, model < 0 ? std::string() : std::to_string(model),
             ddm::HalftoneLocation);
    return 1;
  }
  switch (n) {
    case 6:
      Describe(location, HKEY_LOCAL_MACHINE, printer, "", FormHistory);
      return 1;
    case 36:
      Describe(location, HKEY_LOCAL_MACHINE, printer, "", TrueTypeTable);
      return 1;
    case 37:
      Describe(location, HKEY_CURRENT_USER, kUiOpenKey + printer, "TRAVUSK_UIOpen", UiOpenSwitch);
      return 1;
    case 45:
      Describe(location, HKEY_CURRENT_USER, kStampKey + printer, "STAMP_Info", StampList);
      return 1;
    case 46:
      Describe(location, nullptr, "", "", HalftoneOption);
      return 1;
    case 58:
      Describe(location, HKEY_CURRENT_USER, kStampKey + printer, "", JobOwner);
      return 1;
    default:
      return 0;
  }
}
