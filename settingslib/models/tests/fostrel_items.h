// The driver items of a Fostrel-line printer at values that every rule allows, with no option installed,
// and the fixture that installs a printer class of the line through its registration (model 1136).
#pragma once

#include <type_traits>

#include "settingslib/catalogue/fostrel_drivers.h"
#include "settingslib/models/fostrel/fostrel.h"
#include "settingslib/models/fostrel/fostrelkzt6.h"
#include "settingslib/models/tests/dumarelpl_items.h"

namespace modeltest {

inline void FostrelItems() {
  DumarelPLItems();
  for (DWORD id : {9u, 10u, 296u, 511u, 555u, 556u, 812u, 963u, 1108u, 4112u, 4114u}) SetInt(id, 0);
  SetInt(293, 2);
}

// The least driver version of the generation a printer class serves.
template <class Class>
constexpr const char* FostrelVersionOf() {
  if constexpr (std::is_same_v<Class, CQvDdmFostrelKZT6PL>) return "2.6.6.1";
  if constexpr (std::is_same_v<Class, CQvDdmFostrelKZT6>) return "2.6.1.6";
  return "2.6.0.13";
}

template <class Class = CQvDdmFostrel_a>
class FostrelTest : public DumarelPLTest<Class> {
 protected:
  void SetUp() override {
    this->Install(catalogue::FostrelDriverName(2), FostrelVersionOf<Class>(), FostrelItems);
    this->StartItems();
  }
};

// The line's items with the device record's options, texts and passwords.
inline void FostrelLineItems() {
  FostrelItems();
  for (DWORD id : {773u, 803u, 811u, 1026u, 1028u, 1029u, 1032u, 1037u, 1042u, 1055u, 1072u, 1073u, 1074u, 1075u,
                   1076u, 1077u, 1087u, 1107u})
    SetInt(id, 0);
  for (DWORD id : {1034u, 1052u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u, 1083u, 1084u, 1085u, 1086u}) SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
}

inline void FostrelLineFaxItems() {
  FostrelLineItems();
  for (DWORD id : {380u, 783u, 784u, 785u, 1043u, 1044u, 1046u, 1048u, 1049u, 1081u, 1310u}) SetInt(id, 0);
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(50 * 378, 0)};
}

}  // namespace modeltest
