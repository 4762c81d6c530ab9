// CQvDdmGrivoltII installed under one of its driver names (model id 1147), from the items every rule allows,
// and the user papers of its printer.
#pragma once

#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/grivolt/grivoltii.h"
#include "settingslib/models/tests/grivolt_ii_items.h"
#include "settingslib/models/tests/item_lists.h"

namespace modeltest {

class GrivoltIIModel : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GrivoltIIDriverName(4), "2.6.0.4", GrivoltIIItems); }

  // User paper `n` of the printer, its edges in 0.1 mm.
  static void AddUserPaper(int n, LONG shortEdge, LONG longEdge) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    std::u16string name = u"ユーザー定義" + std::u16string(1, static_cast<char16_t>(u'0' + n));
    DeleteFormW(printer, name.c_str());
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

// The custom size's edges, short and long, as the paper size.
inline std::vector<Item> Custom(LONG shortEdge, LONG longEdge, const std::vector<Item>& more = {}) {
  return With({{8, 256}, {555, shortEdge}, {556, longEdge}, {10, shortEdge}, {9, longEdge}}, more);
}

}  // namespace modeltest
