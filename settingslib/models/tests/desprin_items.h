// The driver items of a Desprin printer and fax driver at values that every constraint rule allows.
#pragma once

#include <string>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/models/tests/frelsk_items.h"

namespace modeltest {

// Builds a start state in layers: FrelskItems writes its items first, then the lists here add to
// them or replace them. Order matters inside the function too, since 407, 408 and 409 get 0 in the
// first loop and end at 1. AddUserForm stands apart and registers a paper size with the spooler.
inline void DesprinItems() {
  FrelskItems();
  for (DWORD id : {9u,    10u,   296u,   404u,  405u,  406u,  407u,  408u,  409u,  446u,  500u,  504u,  505u,  506u,
                   554u,  555u,  556u,  963u,  1106u, 1107u, 1108u, 811u,  812u,  4111u, 4114u, 6u,    1026u,
                   1028u, 1037u, 1042u, 1055u, 1072u, 1073u, 1074u, 1075u, 1076u, 1077u, 1087u, 1081u, 1043u,
                   1044u, 783u,  784u,  785u,  1046u, 1048u, 1049u, 1310u, 380u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{{807, 1}, {407, 1}, {408, 1}, {409, 1}})
    SetInt(id, v);
  for (DWORD id : {552u, 1063u}) SetText(id, "");
  SetText(36869, "", kDdmClassWriteOnlyText);
}

// Defines user paper n on the fixture's printer "Model" (0.1 mm).
inline void AddUserForm(int n, LONG shortEdge, LONG longEdge) {
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
  std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
  // Removes a form of this name left from before; the result is ignored because there may be none.
  DeleteFormW(printer, name.data());
  // Forms are measured in thousandths of a millimetre, so 2000 (200.0 mm) becomes 200000. The
  // printable area is the whole sheet.
  FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
  ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(printer);
}

}  // namespace modeltest
