// The driver items of a Teskar III printer at values that every rule allows, with no option installed, and
// the fixture that installs the class for the Dumarel family base's driver name.
#pragma once

#include "settingslib/models/teskar3/teskar3.h"
#include "settingslib/models/tests/fostrel_items.h"

namespace modeltest {

inline void TeskarIIIItems() {
  FostrelItems();
  for (DWORD id : {445u, 486u, 488u, 810u, 968u, 1032u, 4116u, 4121u}) SetInt(id, 0);
  // The device items the device update writes.
  for (DWORD id : {803u, 811u, 1026u, 1028u, 1037u, 1042u, 1043u, 1044u, 1055u, 1072u, 1073u, 1074u, 1075u, 1076u,
                   1077u, 1081u, 1087u, 1107u})
    SetInt(id, 0);
  for (DWORD id : {1034u, 1052u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u, 1083u, 1084u, 1085u, 1086u}) SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
  SetInt(4122, 2);
  SetInt(4124, 2);
}

class TeskarIIITest : public FostrelTest<CQvDdmTeskarIII> {
 protected:
  explicit TeskarIIITest(LONG model = 1211) : teskarModel_(model) {}
  void SetUp() override {
    version_ = "2.7.0.4";
    typeDetail_ = 164;
    modelId_ = teskarModel_;
    FostrelTest::SetUp();
    startItems = TeskarIIIItems;
    StartItems();
  }
  LONG teskarModel_;
};

// The fax driver's items: the printer's, the fax settings and an empty book of 200 records.
inline void TeskarIIIFaxItems() {
  TeskarIIIItems();
  for (DWORD id : {376u, 377u, 379u, 380u, 520u, 521u, 522u, 523u, 524u, 527u, 528u, 529u, 784u, 1310u})
    SetInt(id, 0);
  for (DWORD id : {378u, 525u, 526u, 539u, 540u, 541u, 542u, 543u, 40961u, 40962u}) SetText(id, "");
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(200 * 378, 0)};
}

class TeskarIIIFaxTest : public FostrelTest<CQvDdmTeskarIIIVariant1> {
 protected:
  void SetUp() override {
    version_ = "2.7.0.4";
    kind_ = 101;
    typeDetail_ = 165;
    modelId_ = 1215;
    FostrelTest::SetUp();
    startItems = TeskarIIIFaxItems;
    StartItems();
  }
};

}  // namespace modeltest
