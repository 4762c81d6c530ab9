#include <cstring>

#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld/veld_update.h"

namespace {

int16_t Get16(const BYTE* p) {
  int16_t v;
  std::memcpy(&v, p, 2);
  return v;
}
void Put16(BYTE* p, int16_t v) { std::memcpy(p, &v, 2); }

}  // namespace

int Win95WriteFormGroupVeld(BYTE* dm, const LegacySettings& s, DWORD logFlags) {
  ReportIf(logFlags, kLevelTrace, 4034);
  BYTE* overlay = W95GetDmOverlayPrintVeld(dm);
  BYTE* create = W95GetDmFormCreateVeld(dm);
  BYTE* createName = W95GetDmFormCreateNameVeld(dm);
  BYTE* overlayName = W95GetDmOverlayFormNameVeld(dm);
  BYTE* path = W95GetDmFormPathVeld(dm);
  if (!overlay || !create || !createName || !overlayName || !path) return 0;
  const int16_t overlayBefore = Get16(overlay), createBefore = Get16(create);
  auto refuse = [&](UINT id) {
    Put16(overlay, overlayBefore);
    Put16(create, createBefore);
    ReportParamError(logFlags, id, 2908);
    SetLibraryLastError(ERROR_INVALID_PARAMETER);
    return 0;
  };
  const bool createChanged = HasChange(s, veldbits::kFormCreate), overlayChanged = HasChange(s, veldbits::kOverleyPrint);
  const bool createYes = createChanged && s.formCreate == 1, overlayYes = overlayChanged && s.overleyPrint == 1;
  if ((createYes && overlayYes) || (overlayYes && !createChanged && createBefore == 1) ||
      (createYes && !overlayChanged && overlayBefore == 1))
    return refuse(4387);
  if (createChanged) Put16(create, createYes ? 1 : 0);
  if (overlayChanged) Put16(overlay, overlayYes ? 1 : 0);
  if (HasChange(s, veldbits::kFormName)) {
    BYTE* target = Get16(create) == 1 ? createName : Get16(overlay) == 1 ? overlayName : nullptr;
    if (!target) return refuse(4389);
    std::memset(target, 0, 9);
    std::memcpy(target, s.formName, strnlen(s.formName, 8));
  } else if ((Get16(create) == 1 && createName[0] == 0) || (Get16(overlay) == 1 && overlayName[0] == 0)) {
    return refuse(4399);
  }
  if (HasChange(s, veldbits::kFormPath)) {
    std::memset(path, 0, 128);
    std::memcpy(path, s.formPath, strnlen(s.formPath, 127));
  }
  return 1;
}
