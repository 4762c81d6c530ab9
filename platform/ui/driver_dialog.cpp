#include "platform/ui/driver_dialog.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "platform/ui/backend.h"

namespace plat::ui {

namespace {

using nlohmann::json;

struct Field {
  const char* name;
  SHORT DEVMODEW::*member;
  DWORD bit;
};
const Field kFields[] = {
    {"orientation", &DEVMODEW::dmOrientation, DM_ORIENTATION},
    {"paperSize", &DEVMODEW::dmPaperSize, DM_PAPERSIZE},
    {"paperLength", &DEVMODEW::dmPaperLength, DM_PAPERLENGTH},
    {"paperWidth", &DEVMODEW::dmPaperWidth, DM_PAPERWIDTH},
    {"scale", &DEVMODEW::dmScale, DM_SCALE},
    {"copies", &DEVMODEW::dmCopies, DM_COPIES},
    {"defaultSource", &DEVMODEW::dmDefaultSource, DM_DEFAULTSOURCE},
    {"printQuality", &DEVMODEW::dmPrintQuality, DM_PRINTQUALITY},
    {"color", &DEVMODEW::dmColor, DM_COLOR},
    {"duplex", &DEVMODEW::dmDuplex, DM_DUPLEX},
    {"yResolution", &DEVMODEW::dmYResolution, DM_YRESOLUTION},
    {"collate", &DEVMODEW::dmCollate, DM_COLLATE},
};

int DriverPropertyDialog(HWND owner, const std::u16string& printer, std::vector<BYTE>& devmode) {
  DEVMODEW d{};
  std::memcpy(&d, devmode.data(), std::min(devmode.size(), sizeof d));
  std::u16string form(d.dmFormName, std::find(d.dmFormName, d.dmFormName + CCHFORMNAME, u'\0'));
  json data = {{"printer", plat::Utf16ToUtf8(printer)}, {"formName", plat::Utf16ToUtf8(form)}};
  for (const auto& f : kFields) data[f.name] = d.*f.member;
  // Shown over the window that asked for it.
  if (const std::string name = WindowName(owner); !name.empty()) data["owner"] = name;

  int answer = CurrentBackend().RunDialog("driverProperties", data);
  if (answer != kIdOk) return answer;

  DWORD changed = 0;
  for (const auto& f : kFields) {
    const json& v = data[f.name];
    if (!v.is_number_integer()) continue;
    int64_t n = v.get<int64_t>();
    if (n < std::numeric_limits<SHORT>::min() || n > std::numeric_limits<SHORT>::max() || n == d.*f.member) continue;
    d.*f.member = static_cast<SHORT>(n);
    changed |= f.bit;
  }
  if (data["formName"].is_string()) {
    std::u16string name = plat::Utf8ToUtf16(data["formName"].get<std::string>());
    if (name != form) {
      std::fill(std::begin(d.dmFormName), std::end(d.dmFormName), u'\0');
      std::copy_n(name.begin(), std::min<size_t>(name.size(), CCHFORMNAME - 1), d.dmFormName);
      changed |= DM_FORMNAME;
    }
  }
  d.dmFields = changed;
  if (devmode.size() < sizeof d) devmode.resize(sizeof d, 0);
  std::memcpy(devmode.data(), &d, sizeof d);
  return kIdOk;
}

}  // namespace

void InstallDriverPropertyDialog() { plat::SetDriverPropertyHook(&DriverPropertyDialog); }

}  // namespace plat::ui
