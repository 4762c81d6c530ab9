// The print-setting converters of CQvDdmVantoroPL: envelopes by automatic selection, confidential boxes up to
// 500.
#pragma once

#include "settingslib/models/vantoro/vantoro_print.h"

namespace vantoro::pl {

// "Envelope" by automatic selection with the sixth tray of kind 5 and the envelope fuser (9485).
inline constexpr Arg kEnvelopeRow[] = {
    "Envelope", 26,
};
inline constexpr auto kPaperTypeForApsRows = words::Rows(vantoro::kPaperTypeForApsRows, kEnvelopeRow);
inline constexpr WordGate kSixthTrayTypes[] = {{"SuperThick3", "Envelope", {810, kFive}},
                                               {"Envelope", "Envelope", {9485, kOne}}};
inline constexpr ConverterSpec AC_PaperTypeForAPS{"AC_PaperTypeForAPS", 1182, tembrol::kPaperTypeForApsT,
                                                  kPaperTypeForApsRows, {}, kSixthTrayTypes};

// A confidential box number from 1 to 500; the text itself is written.
inline constexpr DWORD kSintenBoxNumberT[] = {435};
inline constexpr ConverterSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158, kSintenBoxNumberT,
                                                  ConvKind::NumberText, 1, 500};

}  // namespace vantoro::pl
