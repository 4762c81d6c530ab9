// CQvDdmYostra for its rule tests: the user papers of its printer and the settings the rule cases start from.
#pragma once

#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/models/tests/grivolt_ii_model.h"
#include "settingslib/models/tests/yostra_items.h"

namespace modeltest {

class YostraRulesModel : public YostraModel {
 protected:
  // User paper `n` of the printer, its edges in 0.1 mm.
  static void AddUserPaper(int n, LONG shortEdge, LONG longEdge) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    DeleteFormW(printer, name.c_str());
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

inline constexpr Item kTray5{265, 4};
inline constexpr Item kLongEdge{16, 2};
inline constexpr Item kLandscape{7, 2};
inline constexpr Item kOhpSheets{481, 1};
inline constexpr Item kMailBox1{444, 3};
inline constexpr Item kMixedSizes{498, 1};

// OHP insert sheets on, with OHP film as the paper type for automatic selection, then `more`.
inline std::vector<Item> OhpSheets(const std::vector<Item>& more = {}) {
  return With({kOhpSheets, {4102, 3}}, more);
}

// Staple position `position` on A4 output to the finisher bin with the finisher fitted, collated, then `more`.
inline std::vector<Item> Stapled(LONG position, const std::vector<Item>& more = {}) {
  return With({{320, position}, {262, 9}, {266, 12}, {807, 3}, {18, 1}}, more);
}

}  // namespace modeltest
