#include "settingslib/rules/oem_kit.h"

#include <cstdio>
#include <cstring>

#include "platform/text/codepage.h"
#include "platform/win/fileapi.h"
#include "settingslib/rules/attr_reset_list.h"
#include "settingslib/rules/converter_kit.h"

bool FormOverlayFileExists(const char* folder, const char* name, const FormFileSpec& spec) {
  if (!folder || !name) return false;
  const size_t folderLength = std::strlen(folder), nameLength = std::strlen(name);
  if (folderLength == 0 || folderLength > spec.maxFolder || nameLength == 0 || nameLength > spec.maxName) return false;
  // The name stays a name: no separator, no step up.
  if (std::strpbrk(name, "\\/:") || std::strstr(name, "..")) return false;
  char path[256];
  const int n = std::snprintf(path, sizeof path, "%s\\%s%s", folder, name, spec.extension);
  if (n < 0 || static_cast<size_t>(n) >= sizeof path) return false;
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

int FormOverlayFileAllowed(const CAttrSet* set, const FormFileSpec& spec) {
  if (GetAttrInt(set, spec.onId) == 0) return 1;
  return FormOverlayFileExists(GetAttrString(set, spec.folderId), GetAttrString(set, spec.nameId), spec) ? 1 : 0;
}

int CLeadByteFreeText::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId == spec_.keywordId && value)
    for (const char* p = value; *p; ++p)
      if (IsDBCSLeadByte(static_cast<BYTE>(*p))) return CAttrConverter::Convert(keywordId, value, set);
  return CTableConverter::Convert(keywordId, value, set);
}

int CResetListConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != spec_.keywordId) return CAttrConverter::Convert(keywordId, value, set);
  const bool memoryHeld = spec_.memoryId && set && AttrValueIn(set, spec_.memoryId, spec_.memoryValues);
  const bool nt = IsNtFamilyOwner(owner_);
  CAttrSet work(false);
  CAttrResetList list(set, &work);
  for (const ResetItem& item : spec_.items) {
    if (item.on == ResetOn::NtOnly && !nt) continue;
    if (item.on == ResetOn::W9xOnly && nt) continue;
    if (item.memoryBound && memoryHeld) continue;
    list.AddItem(item.name, item.id, item.ntDefault, item.w9xDefault);
  }
  list.Exclude(value ? value : "");
  list.Apply();
  return 1;
}
