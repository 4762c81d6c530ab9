// The print settings of CQvDdmSelmontHigh that differ from the Selmont base model's.
#pragma once

#include "settingslib/rules/framework.h"
#include "settingslib/rules/words.h"

namespace selmont_high {

using rule_values::X;

inline constexpr DWORD kCopiesT[] = {12};
inline constexpr ConverterSpec AC_Copies{"AC_Copies", 1059, kCopiesT, ConvKind::Number, 1, 9999};

// With the barcode mode, no image compression, guarantee, auto adjust, smoothing, disposal or trapping.
inline constexpr DWORD kBarcodeModeT[] = {968, 330, 440, 291, 484, 470, 493};
inline constexpr Arg kBarcodeModeRows[] = {
    "Yes", 1, 0, 0, 0, 0, 0, 0,
    "No",  0, X, X, X, X, X, X,
};
inline constexpr ConverterSpec AC_BarcodeMode{"AC_BarcodeMode", 1386, kBarcodeModeT, kBarcodeModeRows};

inline constexpr DWORD kSpecifyScreenT[] = {4123};
inline constexpr Arg kSpecifyScreenRows[] = {
    "Normal", 0,
    "Rop",    1,
    "Auto",   2,
};
inline constexpr ConverterSpec AC_SpecifyScreen{"AC_SpecifyScreen", 1406, kSpecifyScreenT, kSpecifyScreenRows};

}  // namespace selmont_high
