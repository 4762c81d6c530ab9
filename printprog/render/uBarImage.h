// One-dimensional barcodes: pattern makers of the twelve symbologies and the picture painter.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "printprog/render/uColorUtil.h"

enum TBarTypes {
  cbarJAN,
  cbarUPC,
  cbarCODE39,
  cbarNW7,
  cbarITF,
  cbarCTF,
  cbarIATA,
  cbarMATRIX,
  cbarNEC,
  cbarCUSTOMER,
  cbarCODE128,
  cbarCODE93
};

// Raised by a pattern maker for data it cannot even read (a Code 128 command without ">",
// a customer-barcode character above U+00FF). PaintBarcode logs it and draws nothing.
class EBarcodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TBarImage;
using TBarPaintEvent = void (*)(TBarImage& sender, void* context);

// Element pattern: one decimal digit per element, left to right; odd digits are bars, even digits
// spaces, digit div 2 the width class. The customer barcode returns one digit per column instead
// (4 top band, 2 middle band, 1 bottom band, 0 empty).
class TBarImage {
 public:
  // Pictures wider or higher than this (in units) are not painted.
  static constexpr int kMaxPictureSide = 32767;

  TBarImage();
  ~TBarImage();
  TBarImage(const TBarImage&) = delete;
  TBarImage& operator=(const TBarImage&) = delete;

  // The six properties that the barcode element sets; each setter repaints as the symbology needs.
  TBarTypes BarType() const { return FBarType; }
  void SetBarType(TBarTypes value);
  const std::u16string& Code() const { return FCode; }
  void SetCode(const std::u16string& value);
  char16_t StartChar() const { return FStartChar; }
  void SetStartChar(char16_t value);
  char16_t StopChar() const { return FStopChar; }
  void SetStopChar(char16_t value);
  bool CD() const { return FCD; }
  void SetCD(bool value);
  int ElementRatio() const { return FElementRatio; }
  void SetElementRatio(int value);  // 20 to 30; other values are ignored

  // Presentation, in image units (units of the picture).
  int Scale() const { return FScale; }
  void SetScale(int value);  // 1 to 10; other values are ignored
  int BarHeight = 105;
  int BarLeft = 0;
  int BarTop = 0;
  int BarSpaceLeft = 10;
  int BarSpaceRight = 10;
  int BarSpaceUp = 0;
  int BarSpaceDown = 0;
  RColor BarColor{0, 0, 0};
  RColor BackColor{255, 255, 255};
  bool BarEnabled = true;
  TBarPaintEvent OnPaintBar = nullptr;
  TBarPaintEvent OnPaintedBar = nullptr;
  void* EventContext = nullptr;

  // Results of the last painting.
  int BarWidth() const { return FBarWidth; }
  int width() const { return FWidth; }
  int height() const { return FHeight; }
  bool Painted() const { return FPainted; }
  // The painted picture: a recording surface of width x height units holding the background and the bars
  // as filled rectangles; null when nothing is drawn. Owned by the image.
  cairo_surface_t* Picture() const { return FPicture; }

  void PaintBarcode();

  // Pattern makers; empty text for data the symbology does not accept.
  std::u16string Make_JAN();
  std::u16string Make_UPC();
  std::u16string Make_CODE39();
  std::u16string Make_NW7();
  std::u16string Make_ITF();
  std::u16string Make_CTF();
  std::u16string Make_IATA();
  std::u16string Make_MATRIX();
  std::u16string Make_NEC();
  std::u16string Make_CUSTOMER();  // throws EBarcodeError
  std::u16string Make_CODE128();   // throws EBarcodeError
  std::u16string Make_CODE93();

  // UPC-E (7 digits, first 0) to the 11 digits of UPC-A; empty when not expandable.
  static std::u16string UPCE2A(const std::u16string& upce);

 private:
  std::u16string MakePattern();
  int ElementWidth(char16_t digit) const;
  void ClearPicture();

  TBarTypes FBarType = cbarJAN;
  std::u16string FCode;
  char16_t FStartChar = u'A';
  char16_t FStopChar = u'A';
  bool FCD = false;
  int FElementRatio = 20;
  int FScale = 1;
  int FBarWidth = 0;
  int FWidth = 0;
  int FHeight = 0;
  bool FPainted = false;
  cairo_surface_t* FPicture = nullptr;
};
