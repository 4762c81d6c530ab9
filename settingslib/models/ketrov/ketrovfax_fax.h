// The tables of the Ketrov fax classes: the user-paper rule under the class's name, the fax card groups by
// model, and CQvDdmKetrov2FAX's paper words and papers.
#pragma once

#include <span>

#include "settingslib/models/ketrov/ketrovfax.h"
#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/models/vantoro/vantorofax_fax.h"

namespace ketrov::fax {

inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CQvDdmKetrovFAX", tembrol::fax::kUserPaperIn, {},
    tembrol::fax::kUserPaperRows, 1, nullptr, {},
    SlotFlags<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// The models whose card type goes through the three-way table and those whose goes two-way, for reading the
// device record and for applying it; any other model neither reads nor writes the card type.
struct CardGroups {
  std::span<const LONG> threeWay, twoWay;
};
enum class CardMap { ThreeWay, TwoWay, None };
constexpr CardMap CardMapOf(const CardGroups& groups, LONG modelId) {
  for (LONG id : groups.threeWay)
    if (id == modelId) return CardMap::ThreeWay;
  for (LONG id : groups.twoWay)
    if (id == modelId) return CardMap::TwoWay;
  return CardMap::None;
}
inline constexpr LONG kReadThreeWay[] = {1372, 1374};
inline constexpr LONG kReadTwoWay[] = {1371, 1373, 1375, 1376, 1377, 1378, 1379, 1380, 1381, 1382};
inline constexpr LONG kWriteThreeWay[] = {1371, 1372, 1373, 1374};
inline constexpr LONG kWriteTwoWay[] = {1375, 1376, 1377, 1378, 1379, 1380, 1381, 1382};
inline constexpr CardGroups kReadGroups{kReadThreeWay, kReadTwoWay};
inline constexpr CardGroups kWriteGroups{kWriteThreeWay, kWriteTwoWay};
inline constexpr LONG kKetrov2ThreeWay[] = {1473, 1475};
inline constexpr LONG kKetrov2TwoWay[] = {1472, 1474, 1476, 1477, 1478, 1479, 1480, 1481, 1482, 1483};
inline constexpr CardGroups kKetrov2Groups{kKetrov2ThreeWay, kKetrov2TwoWay};

// Reads the card type into the record by the model's group.
void ReadCardType(CDrvQvBase& object, LONG modelId, DeviceInfo* info, const CardGroups& groups);
// SetDeviceInfo of the Ketrov fax classes, the card type written by the model's group.
int ApplyKetrovFaxDevice(CDrvQvBase& object, LONG modelId, DeviceInfo* info, std::u16string_view detail,
                         const CardGroups& groups, FirstYield yield = FirstYield::Yes);

}  // namespace ketrov::fax

// CQvDdmKetrov2FAX: the paper words without the widest sheets, "JENVKAKU2" and the "You" envelopes, the
// American envelopes in groups 0, 2, 3 and 4, and the rotation without "Portland".
namespace ketrov::fax2 {

namespace tf = tembrol::fax;
using rule_values::X;
using tembrol::OutputRows;
using tembrol::SizeWord;

// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"Hagaki",           43,  X},  // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"B4",               12,  X},  // groups 1 and 2
    {"B6",               88,  X},
    {"4X6",              278, X},  // groups 0, 2, 3 and 4
    {"COM10",            20,  X},
    {"DL",               27,  X},
    {"Monarch",          37,  X},
    {"5.5X8.5",          6,   X},  // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
inline constexpr WordGate kGroupGates[] = {
    {"Hagaki",  "JENVCHOU3", {804, tf::kGroup1}},
    {"B4",      "B6",        {804, tf::kGroups12}},
    {"4X6",     "Monarch",   {804, tf::kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, tf::kGroups034}},
    {"16KAI",   "8KAI",      {804, tembrol::kTwo}},
};

using vantoro::fax_variant2::kTailSizes;
inline constexpr auto kPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(OutputRows<tf::kLargeSizes>(), OutputRows<tf::kCommonSizes>()),
                                        OutputRows<tf::kTenByEleven>()),
                            OutputRows<kTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<kGroupSizes>());
inline constexpr auto kPaperSizeKaiRows = words::Rows(kPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>());
// "16KAI" and "8KAI" with the 16K kind 0 (806), their W forms in group 2 with any other kind (or none).
inline constexpr WordGate kKaiKindGates[] = {
    {"16KAI",  "8KAI",  {806, words::kZero}},
    {"16KAIW", "8KAIW", {804, tembrol::kTwo}},
    {"16KAIW", "8KAIW", {806, words::kZero, true}},
};
inline constexpr auto kSizeGates = words::Rows(kGroupGates, kKaiKindGates);
// Both sizes look their target up, then read the group (804) and the 16K kind (806) once, before the words.
inline constexpr auto kPaperSizeRows = words::Rows(kPaperSizeKaiRows, OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_PaperSize = AskingConditions(
    {"AC_PaperSize", 1041, tf::kPaperSizeT, kPaperSizeRows, {}, kSizeGates}, ConvConditions::AfterTheTargets);

inline constexpr auto kOutPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<tf::kCommonSizes>()),
                            OutputRows<kTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<kGroupSizes>());
inline constexpr auto kOutPaperSizeKaiRows = words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>());
inline constexpr auto kOutPaperSizeRows = words::Rows(kOutPaperSizeKaiRows, OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_OutPaperSize =
    AskingConditions({"AC_OutPaperSize", 1002, tf::kOutPaperSizeT, kOutPaperSizeRows, {}, kSizeGates},
                     ConvConditions::AfterTheTargets);

using vantoro::fax_variant2::AC_Rotate;

}  // namespace ketrov::fax2
