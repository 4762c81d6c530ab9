// The print-setting converters of CQvDdmIlmavar: trays 6 and 7 by the two kinds of high-capacity feeder (810),
// paper types that need the second kind, the perfect binder's cover, and the line-weight adjustment. Each reads
// no value text as the empty one.
#pragma once

#include "settingslib/models/quintar/quintarpl_print.h"

namespace ilmavar {

using quintar::kFeeder2;
using quintar::kFeeder4;
using quintar::kTray8;

// One tray converter: with a feeder of the first kind (2), of the second kind (4), or none of them; `Gates` the
// words it gates (none when null). It looks its tray up before it reads the feeder's kind, once; made with
// MakeEveryConditionChoice, the gated trays read their gates' items once after it, before any word.
template <const char* const& Name, LONG Keyword, const auto& Targets, const auto& Rows2, const auto& Rows4,
          const auto& Rows, const WordGate* Gates = nullptr, size_t GateCount = 0>
struct FeederTrays {
  static constexpr std::span<const WordGate> gates{Gates, GateCount};
  static constexpr ConverterSpec kind2{Name, Keyword, Targets, Rows2, kFeeder2, gates};
  static constexpr ConverterSpec kind4{Name, Keyword, Targets, Rows4, kFeeder4, gates};
  static constexpr ConverterSpec plain{Name, Keyword, Targets, Rows, {}, gates};
  static constexpr ConverterChoice choices[] = {{&kind2}, {&kind4}, {&plain}};
  static constexpr ChoiceSpec spec = MissingValueAsEmpty(TargetsBeforeTheChoice({Name, choices}));
};

inline constexpr ChoiceSpec AC_PaperSource =
    FeederTrays<vantoro::kPaperSourceName, 1000, tembrol::kPaperSourceT, quintar::kSourceRows2,
                quintar::kSourceRows4, quintar::kSourceRows>::spec;
inline constexpr ChoiceSpec AC_OHPInsertSheetBin =
    FeederTrays<vantoro::kOhpBinName, 1075, quintar::kOhpBinT, quintar::kSourceRows2, quintar::kSourceRows4,
                quintar::kSourceRows>::spec;
inline constexpr ChoiceSpec AC_FrontCoverBin =
    FeederTrays<vantoro::kFrontCoverBinName, 1138, tembrol::kFrontCoverBinT, quintar::kCoverRows2,
                quintar::kCoverRows4, quintar::kCoverRows, kTray8, 1>::spec;
inline constexpr ChoiceSpec AC_BackCoverBin =
    FeederTrays<vantoro::kBackCoverBinName, 1139, tembrol::kBackCoverBinT, quintar::kCoverRows2,
                quintar::kCoverRows4, quintar::kCoverRows, kTray8, 1>::spec;
inline constexpr ChoiceSpec AC_InsertSheetInterposerBin =
    FeederTrays<vantoro::kInsertSheetBinName, 1140, tembrol::kInsertSheetBinT, quintar::kCoverRows2,
                quintar::kCoverRows4, quintar::kCoverRows, kTray8, 1>::spec;
inline constexpr ChoiceSpec AC_SeparatorSheet =
    FeederTrays<vantoro::kSeparatorSheetName, 1395, tembrol::kSeparatorSheetT, quintar::kSeparatorRows2,
                quintar::kSeparatorRows4, quintar::kSeparatorRows, kTray8, 1>::spec;

// The paper types after "User5" only with the feeder of the second kind, whose kind is read after the target,
// before any word.
inline constexpr LONG kSecondKind[] = {4, kListEnd};
inline constexpr WordGate kSecondKindTypes[] = {{"SuperThick", "SuperThickS1", {810, kSecondKind}}};
inline constexpr ConverterSpec AC_PaperTypeForAPS = NoneAsEmpty(
    AskingConditions({"AC_PaperTypeForAPS", 1182, tembrol::kPaperTypeForApsT, quintar::kPaperTypeForApsRows, {},
                      kSecondKindTypes},
                     ConvConditions::AfterTheTargets));

// Line weight -2 to 2.
inline constexpr DWORD kAdjustLineWeightT[] = {8278};
inline constexpr ConverterSpec AC_AdjustLineWeight =
    NoneAsEmpty({"AC_AdjustLineWeight", 1440, kAdjustLineWeightT, ConvKind::Number, -2, 2});

// The perfect binder's cover: the heavier and coated types, Tray6 and Tray7 only with the second kind.
inline constexpr WordGate kSecondKindCoverTypes[] = {{"SuperThick", "PreprintedSuperThickS1", {810, kSecondKind}}};
inline constexpr ConverterSpec AC_PerfectBndCoverPaperType = NoneAsEmpty(
    AskingConditions({"AC_PerfectBndCoverPaperType", 1466, quintarpl::kCoverTypeT, quintarpl::kCoverTypeRows, {},
                      kSecondKindCoverTypes},
                     ConvConditions::AfterTheTargets));
inline constexpr ConverterChoice kCoverBinChoices[] = {{&quintarpl::kCoverBin4}, {&quintarpl::kCoverBinPlain}};
inline constexpr ChoiceSpec AC_PerfectBndCoverBin =
    MissingValueAsEmpty(TargetsBeforeTheChoice({"AC_PerfectBndCoverBin", kCoverBinChoices}));

}  // namespace ilmavar
