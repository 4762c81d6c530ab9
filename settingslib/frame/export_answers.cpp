#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>

#include "settingslib/frame/export_support.h"

namespace {

using enum FailureAnswer;

// The failure answer of every export: a call that answers it leaves the stored state as before the call.
constexpr ExportAnswerRow kExportAnswers[] = {
    {"qvPAPI_CheckDriverType", kNegative},
    {"qvPAPI_Create", kZero},
    {"qvPAPI_CreateDC", kZero},
    {"qvPAPI_CreateDC_RTN", kZero},
    {"qvPAPI_CreateDC_ZGB2", kZero},
    {"qvPAPI_CreateDevice", kZero},
    {"qvPAPI_CreateDevice_RTN", kZero},
    {"qvPAPI_CreateDevice_ZGB2", kZero},
    {"qvPAPI_Create_RTN", kZero},
    {"qvPAPI_Create_ZGB2", kZero},
    {"qvPAPI_DeleteDC", kZero},
    {"qvPAPI_DeleteDCNonDevFile", kZero},
    {"qvPAPI_DeleteDC_RTN", kZero},
    {"qvPAPI_DeleteDC_ZGB2", kZero},
    {"qvPAPI_DeleteFaxAddressInfo", kZero},
    {"qvPAPI_DeleteForm", kZero},
    {"qvPAPI_DeleteNonDevFile", kZero},
    {"qvPAPI_DeletePaperMargin", kZero},
    {"qvPAPI_DeleteStamp", kZero},
    {"qvPAPI_Destroy", kZero},
    {"qvPAPI_DestroyDevice", kZero},
    {"qvPAPI_DestroyDevice_RTN", kZero},
    {"qvPAPI_DestroyDevice_ZGB2", kZero},
    {"qvPAPI_Destroy_RTN", kZero},
    {"qvPAPI_Destroy_ZGB2", kZero},
    {"qvPAPI_Get", kZero},
    {"qvPAPI_GetDriverID", kNegative},
    {"qvPAPI_GetDriverType", kNegative},
    {"qvPAPI_GetDriverTypeDetail_RTN", kNegative},
    {"qvPAPI_GetDriverTypeDetail_ZGB2", kNegative},
    {"qvPAPI_GetDriverType_RTN", kNegative},
    {"qvPAPI_GetDriverType_ZGB2", kNegative},
    {"qvPAPI_GetFaxAddressInfo", kZero},
    {"qvPAPI_GetFaxAddressInfo2", kZero},
    {"qvPAPI_GetFaxAddressNum", kNotPositive},
    {"qvPAPI_GetFaxSendSheet", kZero},
    {"qvPAPI_GetHeaderFooter", kZero},
    {"qvPAPI_GetJobOwner", kZero},
    {"qvPAPI_GetJobType", kNegative},
    {"qvPAPI_GetNonDevInfo", kZero},
    {"qvPAPI_GetPaperMargin", kZero},
    {"qvPAPI_GetRegistryDataInfo", kZero},
    {"qvPAPI_GetStamp", kZero},
    {"qvPAPI_GetStampEX", kZero},
    {"qvPAPI_GetStampNameList", kZero},
    {"qvPAPI_GetStatus", kZero},
    {"qvPAPI_GetStatus_RTN", kZero},
    {"qvPAPI_GetStatus_ZGB2", kZero},
    {"qvPAPI_GetUserNameAuthority", kZero},
    {"qvPAPI_GetVersionFromDevmode", kZero},
    {"qvPAPI_GetVersionFromDevmode_RTN", kZero},
    {"qvPAPI_GetVersionFromDevmode_ZGB2", kZero},
    {"qvPAPI_GetVersionFromName", kZero},
    {"qvPAPI_GetVersionFromName_RTN", kZero},
    {"qvPAPI_GetVersionFromName_ZGB2", kZero},
    {"qvPAPI_Get_RTN", kZero},
    {"qvPAPI_Get_ZGB2", kZero},
    {"qvPAPI_OperationNonDevInfo", kZero},
    {"qvPAPI_OperationNonDevInfo_DW", kZero},
    {"qvPAPI_Reset", kZero},
    {"qvPAPI_ResetDC", kZero},
    {"qvPAPI_ResetDC_RTN", kZero},
    {"qvPAPI_ResetDC_ZGB2", kZero},
    {"qvPAPI_ResetDefaultPrinter", kZero},
    {"qvPAPI_ResetDefaultPrinter_RTN", kZero},
    {"qvPAPI_ResetDefaultPrinter_ZGB2", kZero},
    {"qvPAPI_Reset_RTN", kZero},
    {"qvPAPI_Reset_ZGB2", kZero},
    {"qvPAPI_SelectStamp", kZero},
    {"qvPAPI_Set", kZero},
    {"qvPAPI_SetApplication", kNone},
    {"qvPAPI_SetApplication_RTN", kNone},
    {"qvPAPI_SetApplication_ZGB2", kNone},
    {"qvPAPI_SetDefaultDevice", kZero},
    {"qvPAPI_SetDefaultDevice_RTN", kZero},
    {"qvPAPI_SetDefaultDevice_ZGB2", kZero},
    {"qvPAPI_SetDefaultPrinter", kZero},
    {"qvPAPI_SetDefaultPrinter_RTN", kZero},
    {"qvPAPI_SetDefaultPrinter_ZGB2", kZero},
    {"qvPAPI_SetDevmodeInfo", kZero},
    {"qvPAPI_SetDevmodeInfo_RTN", kZero},
    {"qvPAPI_SetDevmodeInfo_ZGB2", kZero},
    {"qvPAPI_SetEX", kZero},
    {"qvPAPI_SetFaxShowDialog", kZero},
    {"qvPAPI_SetForm", kZero},
    {"qvPAPI_SetFormEX", kZero},
    {"qvPAPI_SetFormEX2", kZero},
    {"qvPAPI_SetForm_RTN", kZero},
    {"qvPAPI_SetForm_ZGB2", kZero},
    {"qvPAPI_SetHeaderFooter", kZero},
    {"qvPAPI_SetJobOwner", kZero},
    {"qvPAPI_SetNonDevInfo", kZero},
    {"qvPAPI_SetPaperMargin", kZero},
    {"qvPAPI_SetRegistryDataInfo", kZero},
    {"qvPAPI_SetStamp", kZero},
    {"qvPAPI_SetStampEX", kZero},
    {"qvPAPI_SetUserNameAuthority", kZero},
    {"qvPAPI_Set_RTN", kZero},
    {"qvPAPI_Set_ZGB2", kZero},
};

// The exports that store nothing: they read one snapshot of the stores and take no write lock (what a printer
// object of theirs must keep up, such as a printer's keys, is written by the store's upkeep in a short
// transaction of its own). Settings given to a handle are held in the handle until an export stores them.
constexpr const char* kReadingExports[] = {
    "qvPAPI_CheckDriverType",
    "qvPAPI_Create",
    "qvPAPI_Create_RTN",
    "qvPAPI_Create_ZGB2",
    "qvPAPI_Get",
    "qvPAPI_GetDriverID",
    "qvPAPI_GetDriverType",
    "qvPAPI_GetDriverTypeDetail_RTN",
    "qvPAPI_GetDriverTypeDetail_ZGB2",
    "qvPAPI_GetDriverType_RTN",
    "qvPAPI_GetDriverType_ZGB2",
    "qvPAPI_GetFaxAddressInfo",
    "qvPAPI_GetFaxAddressInfo2",
    "qvPAPI_GetFaxAddressNum",
    "qvPAPI_GetFaxSendSheet",
    "qvPAPI_GetHeaderFooter",
    "qvPAPI_GetJobOwner",
    "qvPAPI_GetJobType",
    "qvPAPI_GetPaperMargin",
    "qvPAPI_GetRegistryDataInfo",
    "qvPAPI_GetStamp",
    "qvPAPI_GetStampEX",
    "qvPAPI_GetStampNameList",
    "qvPAPI_GetStatus",
    "qvPAPI_GetStatus_RTN",
    "qvPAPI_GetStatus_ZGB2",
    "qvPAPI_GetUserNameAuthority",
    "qvPAPI_GetVersionFromDevmode",
    "qvPAPI_GetVersionFromDevmode_RTN",
    "qvPAPI_GetVersionFromDevmode_ZGB2",
    "qvPAPI_GetVersionFromName",
    "qvPAPI_GetVersionFromName_RTN",
    "qvPAPI_GetVersionFromName_ZGB2",
    "qvPAPI_Get_RTN",
    "qvPAPI_Get_ZGB2",
    "qvPAPI_Set",
    "qvPAPI_SetApplication",
    "qvPAPI_SetApplication_RTN",
    "qvPAPI_SetApplication_ZGB2",
    "qvPAPI_SetEX",
    "qvPAPI_Set_RTN",
    "qvPAPI_Set_ZGB2",
};

}  // namespace

bool ExportStores(const char* exportName) {
  for (const char* name : kReadingExports)
    if (std::strcmp(name, exportName) == 0) return false;
  return true;
}

namespace {
std::mutex gWithoutRowLock;
std::vector<std::string>& WithoutRow() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

FailureAnswer FailureAnswerOf(const char* exportName) {
  for (const ExportAnswerRow& r : kExportAnswers)
    if (std::strcmp(r.name, exportName) == 0) return r.failure;
  std::lock_guard lock(gWithoutRowLock);
  auto& names = WithoutRow();
  if (std::find(names.begin(), names.end(), exportName) == names.end()) names.emplace_back(exportName);
  return kZero;
}

std::vector<std::string> ExportNamesWithoutRow() {
  std::lock_guard lock(gWithoutRowLock);
  return WithoutRow();
}

const ExportAnswerRow* ExportAnswerRows(size_t* count) {
  *count = std::size(kExportAnswers);
  return kExportAnswers;
}
