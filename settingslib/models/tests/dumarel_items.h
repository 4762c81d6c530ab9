// The driver items of a Dumarel-family printer at values that every rule allows, with no option installed.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/dumarel/dumarel.h"
#include "settingslib/models/tests/model_fixture.h"

namespace modeltest {

inline void DumarelItems() {
  for (DWORD id : {7u,   8u,   12u,  16u,  18u,  19u,  20u,  21u,  262u, 265u, 266u, 267u, 270u, 271u,
                   295u, 320u, 321u, 325u, 326u, 327u, 331u, 332u, 334u, 336u, 339u, 341u, 342u, 343u,
                   344u, 350u, 388u, 389u, 404u, 405u, 406u, 407u, 408u, 409u, 437u, 440u, 443u, 444u,
                   445u, 481u, 504u, 505u, 769u, 770u, 771u, 775u, 780u, 798u, 804u, 805u, 806u, 807u,
                   1031u, 1050u, 1067u, 1068u, 1069u, 1082u, 4102u, 382u, 446u, 498u, 1058u, 4106u})
    SetInt(id, 0);
  for (DWORD id = 415; id <= 434; ++id) SetInt(id, 0);
  for (auto [id, v] : std::initializer_list<std::pair<DWORD, LONG>>{
           {7, 1}, {8, 9}, {12, 1}, {16, 1}, {19, 5}, {20, 600}, {21, 600}, {262, 267}, {265, 7}, {266, 1},
           {271, 264}, {295, 1}, {350, 200}, {389, 7}, {407, 1}, {408, 1}, {409, 1}, {4102, 48}})
    SetInt(id, v);
  for (DWORD id : {297u, 435u, 1025u, 1033u, 1051u, 1054u}) SetText(id, "");
}

// The same with the fax options and an empty address book of 50 records.
inline void DumarelFaxItems() {
  DumarelItems();
  for (DWORD id : {380u, 783u, 784u, 785u, 1043u, 1044u, 1046u, 1048u, 1049u, 1081u, 1310u}) SetInt(id, 0);
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(50 * 378, 0)};
}

// Stores user paper `n` (1 to 20) on the printer "Model", its edges in 0.1 mm.
inline void AddUserPaper(int n, LONG width, LONG length) {
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
  std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
  FORM_INFO_1W form{0, name.data(), {width * 100, length * 100}, {0, 0, width * 100, length * 100}};
  EXPECT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(printer);
}

// The family base through its registration for the first printer, or a class derived from it through a
// registration of its own under a driver name that no model registration names.
template <class Class = CQvDdmDumarel_a>
class DumarelTest : public ModelTest {
 protected:
  void SetUp() override {
    if constexpr (std::is_same_v<Class, CQvDdmDumarel_a>)
      Install(catalogue::DumarelDriverName(), "2.5.22.8");
    else
      model_ = std::make_unique<InstallUnregistered<Class>>(machine, std::string(catalogue::kFixtel7100Pcl.name),
                                                            "2.5.22.8", 100, 126, 1073);
    startItems = DumarelItems;
    StartItems();
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }
  Class* Model() { return ObjectAs<Class>(); }

 private:
  std::unique_ptr<InstallUnregistered<Class>> model_;
};

}  // namespace modeltest
