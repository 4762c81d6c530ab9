// The attributes of a barcode element (the drawn lmd:barcode and the page's barcode child).
#pragma once

#include <cstdint>
#include <string>

#include "printprog/model/uNodeAttr.h"

enum EnumBarcodeType {
  BARCODE_JAN,
  BARCODE_CODE39,
  BARCODE_CODE93,
  BARCODE_CODE128,
  BARCODE_CTF,
  BARCODE_CUSTOMER,
  BARCODE_IATA,
  BARCODE_ITF,
  BARCODE_NEC,
  BARCODE_NW7,
  BARCODE_MATRIX,
  BARCODE_UPC,
  BARCODE_QR_UTF8,
  BARCODE_QR_UTF8_BOM,
  BARCODE_QR_SHIFTJIS
};

class CBarcodeAttr : public lmp::CNodeAttr {
 public:
  explicit CBarcodeAttr(pugi::xml_node element);

  // As written; the drawing takes position and size from the style context.
  std::u16string x, y, width, height;
  EnumBarcodeType barcodeType = BARCODE_JAN;
  std::u16string data;
  bool cd = false;
  std::u16string startCode = u"A";
  std::u16string stopCode;
  double element = 2.0;
  double rotate = 0.0;
  int32_t quietZone = 4;

  bool readAttr(const std::u16string& name, const std::u16string& value) override;
};
