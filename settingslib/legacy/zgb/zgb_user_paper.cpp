#include "settingslib/legacy/zgb/zgb_user_paper.h"

#include <cstring>
#include <optional>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/zgb_drivers.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_spooler.h"
#include "settingslib/common/paper_units.h"
#include "settingslib/legacy/zgb/zgb_family.h"
#include "settingslib/legacy/zgb/zgb_stores.h"

std::string ZgbUserFormName(int model, int form) {
  if (form < 1 || form > 5) return {};
  for (const catalogue::ZgbModelRow* r = catalogue::kZgbModelRowsNt; !r->name.empty(); ++r) {
    if (r->model != model) continue;
    std::string utf8 = std::string(r->formTag) + "ユーザー定義" + static_cast<char>('0' + form);
    return plat::Utf16ToAnsi(plat::Utf8ToUtf16(utf8));
  }
  return {};
}

int RegisterUserPaperNT4Zgb2(const char* printerName, int form, LONG longEdge, LONG shortEdge, const char* name,
                             DWORD, int unit, int model) {
  if (form < 1 || form > 5) return 0;
  if (unit != 1) {
    longEdge = HundredthsInchToTenthsMm(longEdge);
    shortEdge = HundredthsInchToTenthsMm(shortEdge);
    if (GetDriverTypeZgb2() == 5) {
      if (shortEdge > 3048) shortEdge = 3048;
      if (longEdge > 9000) longEdge = 9000;
    }
  }
  const std::string formName = ZgbUserFormName(model, form);
  const DWORD flag = unit == 1 ? 1 : 2;
  auto entry = [&](BYTE* pd) {
    return NT40SetUserPaperZgb2(pd, form, longEdge, shortEdge, static_cast<DWORD>(shortEdge) * 100,
                                static_cast<DWORD>(longEdge) * 100, name, static_cast<int>(flag));
  };
  if (formName.empty()) return ChangePrinterDataZgb2(printerName, entry);
  // The spooler's form changes once the entry fits the printer data, and goes back when the data is not written.
  std::optional<SpoolerUserForm> spooler;
  return ChangePrinterDataZgb2(
      printerName, entry,
      [&] {
        spooler.emplace(printerName, formName, shortEdge * 100, longEdge * 100);
        // A form that is neither new nor changed would leave the spooler and the driver data apart.
        return spooler->stored();
      },
      [&] { spooler->Undo(); });
}

int RegisterUserPaperW95Zgb2(const char* printerName, int form, LONG longEdge, LONG shortEdge, const char* name,
                             DWORD, int unit) {
  return ChangeDefaultDevModeZgb2(printerName, [&](BYTE* dm) {
    return W95SetUserPaperZgb2(dm, form, longEdge, shortEdge, name, unit);
  });
}
