// The setting converters of CQvDdmDorvel_a: the print types, qualities, mailbox and colour settings that the
// Frelsk classes refuse or lack.
#pragma once

#include "settingslib/rules/common_job.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace dorvel {

using words::kOne;
using words::kYesNoRows;

// Every print type but "No" needs the hard disk.
inline constexpr ConvGate kHardDisk{771, kOne};
inline constexpr DWORD kPrintTypeT[] = {334};
inline constexpr const auto& kPrintTypeRows = words::kPrintTypeBoxRows;
inline constexpr WordGate kPrintTypeNeedsDisk[] = {{"Yes", "Delayed", kHardDisk}};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows, {}, kPrintTypeNeedsDisk};

inline constexpr DWORD kQualitytypeT[] = {390};
inline constexpr Arg kQualitytypeRows[] = {
    "Standard",     0,
    "Presentation", 4,
    "Photo",        2,
    "Draw",         3,
    "Web",          6,
    "POP",          9,
};
inline constexpr ConverterSpec AC_Qualitytype{"AC_Qualitytype", 1080, kQualitytypeT, kQualitytypeRows};

// A mailbox number from 1 to 200; the text itself is written.
inline constexpr DWORD kSintenBoxNumberT[] = {435};
inline constexpr ConverterSpec AC_SintenBoxNumber{"AC_SintenBoxNumber", 1158, kSintenBoxNumberT, ConvKind::NumberText,
                                                  1, 200};
using common::AC_SintenBoxPassword;

inline constexpr DWORD kNumColorsT[] = {4111};
inline constexpr Arg kNumColorsRows[] = {
    "16",       0,
    "16777215", 1,
};
inline constexpr ConverterSpec AC_NumColors{"AC_NumColors", 1355, kNumColorsT, kNumColorsRows};

inline constexpr DWORD kDevmodeBufferCheckT[] = {506};
inline constexpr DWORD kTrueTypeBitmapT[] = {500};
inline constexpr ConverterSpec AC_DevmodeBufferCheck{"AC_DevmodeBufferCheck", 1356, kDevmodeBufferCheckT, kYesNoRows};
inline constexpr ConverterSpec AC_TrueTypeBitmap{"AC_TrueTypeBitmap", 1115, kTrueTypeBitmapT, kYesNoRows};

}  // namespace dorvel
