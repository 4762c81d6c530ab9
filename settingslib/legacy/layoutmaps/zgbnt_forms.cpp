// Paper codes of the ZGB NT 4 map and the printer's form positions.
#include <cstring>
#include <optional>
#include <string>

#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"

namespace {

// UTF-8 text in the ANSI code page.
std::string Ansi(const char* utf8) { return plat::Utf16ToAnsi(plat::Utf8ToUtf16(utf8)); }

// The five user-defined form names (codes 18 to 22), one row per driver type.
struct UserFormRow {
  int driverType;
  const char* names[5];
};
constexpr UserFormRow kUserForms[] = {
    {1, {"ユーザ定義用紙1", "ユーザ定義用紙2", "ユーザ定義用紙3", "ユーザ定義用紙4", "ユーザ定義用紙5"}},
    {2, {"ユーザ定義用紙1", "ユーザ定義用紙2", "ユーザ定義用紙3", "ユーザ定義用紙4", "ユーザ定義用紙5"}},
    {3, {"ユーザー定義1", "ユーザー定義2", "ユーザー定義3", "ユーザー定義4", "ユーザー定義5"}},
    {4, {"ユーザー定義1", "ユーザー定義2", "ユーザー定義3", "ユーザー定義4", "ユーザー定義5"}},
    {5, {"ユーザー定義用紙1", "ユーザー定義用紙2", "ユーザー定義用紙3", "ユーザー定義用紙4", "ユーザー定義用紙5"}},
    {6, {"ユーザー定義用紙1", "ユーザー定義用紙2", "ユーザー定義用紙3", "ユーザー定義用紙4", "ユーザー定義用紙5"}},
    {7, {"User Paper 1", "User Paper 2", "User Paper 3", "User Paper 4", "User Paper 5"}},
    {8, {"ユーザー定義用紙1", "ユーザー定義用紙2", "ユーザー定義用紙3", "ユーザー定義用紙4", "ユーザー定義用紙5"}},
    {9, {"User Paper 1", "User Paper 2", "User Paper 3", "User Paper 4", "User Paper 5"}},
    {10, {"User Paper 1", "User Paper 2", "User Paper 3", "User Paper 4", "User Paper 5"}},
    {50, {"ユーザ用紙1", "ユーザ用紙2", "ユーザ用紙3", "ユーザ用紙4", "ユーザ用紙5"}},
    {100, {"ユーザ用紙1", "ユーザ用紙2", "ユーザ用紙3", "ユーザ用紙4", "ユーザ用紙5"}},
};

bool EnvelopeSizesInName(int driverType) {
  return driverType == 6 || driverType == 8 || driverType == 50 || driverType == 100;
}

// The form name the driver uses for `code`, in UTF-8; null for a code without one.
const char* FormNameFor(int driverType, int code, const char* callerText) {
  static const char* const kEnvelopes[4] = {"洋形2号", "洋形3号", "洋形4号", "洋長形3号"};
  static const char* const kEnvelopesSized[4] = {"洋形2号 (162×114mm)", "洋形3号 (148×98mm)", "洋形4号 (235×105mm)",
                                                 "洋長形3号 (235×120mm)"};
  switch (code) {
    case 30: return "特A3 (330×457mm)";
    case 15: return "12×18\"";
    case 31: return "328×453mm";
    case 32: case 33: case 34: case 35:
      return (EnvelopeSizesInName(driverType) ? kEnvelopesSized : kEnvelopes)[code - 32];
    case 18: case 19: case 20: case 21: case 22:
      for (const UserFormRow& row : kUserForms)
        if (row.driverType == driverType) return row.names[code - 18];
      return callerText ? callerText : "";
    default: return nullptr;
  }
}

// The form position of `paperCode` in the printer's list, read at the first code that names a form.
int PaperSizeText(int driverType, const char* printerName, int paperCode, const char* callerText,
                  std::optional<PrinterFormList>& forms) {
  const char* name = FormNameFor(driverType, paperCode, callerText);
  if (!name || !printerName) return 0;
  if (!forms) forms.emplace(printerName);
  return forms->Position(Ansi(name).c_str());
}

}  // namespace

int NT40GetPaperSizeTextZgb2(int driverType, const char* printerName, int paperCode, const char* callerText) {
  std::optional<PrinterFormList> forms;
  return PaperSizeText(driverType, printerName, paperCode, callerText, forms);
}

int NT40MatchUserPaperZgb2(int driverType, const char* printerName, int formPosition, const char* callerText) {
  static constexpr int kCodes[] = {15, 31, 30, 32, 33, 34, 35, 18, 19, 20, 21, 22};
  std::optional<PrinterFormList> forms;
  for (int code : kCodes)
    if (int at = PaperSizeText(driverType, printerName, code, callerText, forms); at != 0 && at == formPosition)
      return code;
  return formPosition == 0 ? 0 : NT40MapOutPaperCodeZgb2(formPosition, 5);
}
