#include "printprog/render/uBarcodeAttr.h"

#include <utility>

namespace {

const std::pair<const char16_t*, EnumBarcodeType> kTypes[] = {
    {u"JAN", BARCODE_JAN},         {u"UPC", BARCODE_UPC},         {u"CODE39", BARCODE_CODE39},
    {u"CODE93", BARCODE_CODE93},   {u"CODE128", BARCODE_CODE128}, {u"NW7", BARCODE_NW7},
    {u"ITF", BARCODE_ITF},         {u"CTF", BARCODE_CTF},         {u"IATA", BARCODE_IATA},
    {u"MATRIX", BARCODE_MATRIX},   {u"NEC", BARCODE_NEC},         {u"CUSTOMER", BARCODE_CUSTOMER},
    {u"QR_UTF8", BARCODE_QR_UTF8}, {u"QR_UTF8_BOM", BARCODE_QR_UTF8_BOM}, {u"QR_SHIFTJIS", BARCODE_QR_SHIFTJIS},
};

}  // namespace

CBarcodeAttr::CBarcodeAttr(pugi::xml_node element) : CNodeAttr(u"CBarcodeAttr") { create(element); }

bool CBarcodeAttr::readAttr(const std::u16string& attrName, const std::u16string& value) {
  const std::u16string name = lmp::lowerCase(attrName);
  if (name == u"type") {
    for (const auto& [text, type] : kTypes) {
      if (value == text) {
        barcodeType = type;
        return true;
      }
    }
    return false;
  }
  if (name == u"data") {
    data = value;
    return true;
  }
  if (name == u"cd") {
    const std::u16string v = lmp::upperCase(value);
    cd = !(v == u"NO" || v == u"FALSE");
    return true;
  }
  if (name == u"element" || name == u"rotate") {
    double v = 0;
    if (!lmp::readNumber(value, v)) return false;
    (name == u"element" ? element : rotate) = v;
    return true;
  }
  if (name == u"quietzone") {
    int32_t v = 0;
    if (!lmp::readInteger(value, v)) return false;
    quietZone = v;
    return true;
  }
  if (name == u"startcode" || name == u"stopcode") {
    if (value.size() != 1) return false;
    (name == u"startcode" ? startCode : stopCode) = value;
    return true;
  }
  if (name == u"x") x = value;
  else if (name == u"y") y = value;
  else if (name == u"width") width = value;
  else if (name == u"height") height = value;
  else return false;
  return true;
}
