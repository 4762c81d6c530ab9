// The driver items of a Kelvaro-family printer at values that every constraint rule allows: no option
// installed but the duplex unit (paper-size group 0, two/four-hole punch unit), A4 portrait, one page per sheet, automatic tray.
#pragma once

#include <string>

#include "platform/spool/winspool.h"
#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void KelvaroItems() {
  for (DWORD id : {7u,   8u,   12u,  13u,  16u,  18u,  19u,  20u,  21u,  262u, 265u, 266u, 267u, 270u,
                   271u, 293u, 295u, 296u, 320u, 321u, 323u, 325u, 326u, 327u, 331u, 332u, 334u, 335u,
                   336u, 339u, 341u, 342u, 343u, 344u, 382u, 388u, 389u, 404u, 405u, 406u, 407u, 408u,
                   409u, 443u, 444u, 445u, 446u, 447u, 481u, 496u, 497u, 498u, 500u, 504u, 505u, 769u,
                   771u, 793u, 794u, 804u, 806u, 810u, 1029u, 1058u, 1062u, 4097u, 4098u, 4099u, 4102u,
                   4106u, 4112u, 264u, 437u, 450u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1},    {8, 9},    {12, 1},   {16, 1},   {19, 5},   {20, 600}, {21, 600}, {262, 267}, {265, 7},
           {266, 1},  {271, 264}, {293, 2}, {295, 1},  {323, 1},  {327, 8},  {389, 7},  {407, 1},  {408, 1},
           {409, 1},  {4102, 48}, {1062, 50}, {775, 1}})
    SetInt(id, v);
  // Device settings: no job owner, job report or account settings.
  for (DWORD id : {506u,  1026u, 1028u, 1031u, 1032u, 1037u, 1042u, 1050u, 1055u, 1057u, 1067u, 1068u,
                   1069u, 1072u, 1073u, 1074u, 1075u, 1076u, 1077u, 1082u, 1087u, 4111u})
    SetInt(id, 0);
  // No form path or name, user names, mail address, account texts or passwords.
  for (DWORD id : {337u,  338u,  552u,  1025u, 1033u, 1034u, 1051u, 1052u, 1054u, 1056u,
                   1063u, 1064u, 1065u, 1070u, 1071u, 1083u, 1084u, 1085u, 1086u})
    SetText(id, "");
  for (DWORD id = 36865; id <= 36871; ++id) SetText(id, "", kDdmClassWriteOnlyText);
}

// The later generations read the confidential box number and document name as well: both empty.
inline void KelvaroLaterItems() {
  KelvaroItems();
  SetText(435, "");
  SetText(347, "");
}

namespace kelvaro_detail {
inline std::u16string UserPaperName(int n) {
  std::u16string name = u"ユーザー定義";
  for (char c : std::to_string(n)) name += static_cast<char16_t>(c);
  return name;
}
inline HANDLE OpenAll(const char16_t* printer) {
  HANDLE h = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  EXPECT_TRUE(OpenPrinterW(printer, &h, &all));
  return h;
}
}  // namespace kelvaro_detail

// User paper `n` of the printer "Model" removed, or stored with its edges in 0.1 mm.
inline void RemoveKelvaroUserPaper(int n) {
  HANDLE printer = kelvaro_detail::OpenAll(u"Model");
  DeleteFormW(printer, kelvaro_detail::UserPaperName(n).c_str());
  ClosePrinter(printer);
}
inline void StoreKelvaroUserPaper(int n, LONG shortEdge, LONG longEdge) {
  RemoveKelvaroUserPaper(n);
  HANDLE printer = kelvaro_detail::OpenAll(u"Model");
  std::u16string name = kelvaro_detail::UserPaperName(n);
  FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
  EXPECT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(printer);
}

}  // namespace modeltest
