// The tray fallbacks of the families (trays an installed option lacks fall back to a tray the printer always
// has), run on each class's own converter: what each reads, in order, and what it leaves.
#include <string>
#include <vector>

#include "settingslib/models/tests/every_class.h"
#include "settingslib/models/tests/rule_answers.h"

namespace modeltest {
namespace {

// A write through the gathered targets, in the read orders below.
constexpr DWORD kW = kWriteMark;

class TrayFallbackWrites : public EveryClassTest {};

// Each lacking tray is written with one value for every gathered target, the others left as they are; the trays
// are tested in the order of the family's steps.
TEST_F(TrayFallbackWrites, EachLackingTrayWritesEveryGatheredTarget) {
  const std::vector<DWORD> sourceOhpCover = {265, 481, 389, 332, 333},
                           sourceOhpTrays = {265, 481, 389, 407, 408, 409},
                           sourceOhpInsert = {265, 481, 389, 407, 408, 409, 4116},
                           sourceCovers = {265, 407, 408, 409}, sourceInsert = {265, 407, 408, 409, 4116};
  const ClassDeviceConverterCase cases[] = {
      // Module 1 lacks trays 2 to 4: the source and the cover sheet fall back, the OHP sheets' tray stays.
      {"CQvDdmBandrel", "DEVAC_TrayModuleSelect", sourceOhpCover,
       {{265, 3}, {481, 1}, {389, 7}, {332, 1}, {333, 257}, {805, 1}},
       Then(sourceOhpCover, {805, 265, kW, 389, 333, kW}), {{265, 7}, {332, 0}, {333, 1}}},
      {"CQvDdmBilvarn26", "DEVAC_TrayModuleSelect", sourceOhpTrays,
       {{265, 2}, {481, 1}, {389, 257}, {407, 1}, {408, 3}, {409, 257}, {805, 2}},
       Then(sourceOhpTrays, {805, 265, kW, 389, kW, 407, 408, 409, kW}),
       {{265, 7}, {481, 0}, {389, 7}, {409, 1}}},
      {"CQvDdmQuessa", "DEVAC_TrayModuleSelect", sourceOhpInsert,
       {{265, 3}, {481, 1}, {389, 7}, {407, 2}, {408, 1}, {409, 3}, {4116, 1}, {805, 0}},
       Then(sourceOhpInsert, {805, 265, kW, 389, 407, kW, 408, 409, kW, 4116}), {{265, 7}, {407, 1}, {409, 1}}},
      // The module is asked once per step.
      {"CQvDdmMirvash", "DEVAC_TrayModuleSelect", sourceCovers,
       {{265, 257}, {407, 2}, {408, 1}, {409, 3}, {805, 1}},
       Then(sourceCovers, {805, 805, 265, kW, 407, kW, 408, 409, 805}), {{265, 7}, {407, 1}}},
      {"CQvDdmYostra", "DEVAC_TrayModuleSelect", sourceOhpInsert,
       {{265, 262}, {481, 1}, {389, 1}, {407, 1}, {408, 261}, {409, 2}, {4116, 0}, {805, 1}},
       Then(sourceOhpInsert, {805, 265, kW, 389, 407, 408, kW, 409, 4116}), {{265, 7}, {408, 1}}},
      // Without the large tray: its targets are gathered and tested in the order 265, 407, 408, 409, the OHP
      // sheets with their tray, the separator sheet.
      {"CQvDdmYostra", "DEVAC_OptionHCFSelect", {265, 407, 408, 409, 481, 389, 4116},
       {{265, 11}, {407, 1}, {408, 11}, {409, 2}, {481, 1}, {389, 11}, {4116, 0}, {810, 0}},
       Then({265, 407, 408, 409, 481, 389, 4116}, {810, 265, kW, 407, 408, kW, 409, 389, kW, 4116}),
       {{265, 7}, {408, 1}, {481, 0}, {389, 7}}},
      {"CQvDdmTalmeq", "DEVAC_TrayModuleSelect", sourceInsert,
       {{265, 3}, {407, 1}, {408, 257}, {409, 2}, {4116, 257}, {805, 0}},
       Then(sourceInsert, {805, 265, kW, 407, 408, kW, 409, kW, 4116, kW}),
       {{265, 7}, {408, 1}, {409, 1}, {4116, 0}}},
      // Module 1 has two steps: Tray2, then (1 or 2) Tray3 and Tray4, each asking the module and testing the
      // trays anew.
      {"CQvDdmRhudal", "DEVAC_TrayModuleSelect", sourceOhpCover,
       {{265, 3}, {481, 1}, {389, 257}, {332, 1}, {333, 2}, {805, 1}},
       Then(sourceOhpCover, {805, 265, kW, 389, 333, 805, 265, 389, kW, 333, kW}),
       {{265, 7}, {481, 0}, {389, 7}, {332, 0}, {333, 1}}},
      {"CQvDdmRhudal", "DEVAC_TrayModuleSelect", sourceOhpCover,
       {{265, 3}, {481, 1}, {389, 257}, {332, 1}, {333, 2}, {805, 2}},
       Then(sourceOhpCover, {805, 805, 265, 389, kW, 333, kW}), {{481, 0}, {389, 7}, {332, 0}, {333, 1}}},
      {"CQvDdmOrbaldi2_QK47", "DEVAC_TrayModuleSelect", sourceInsert,
       {{265, 257}, {407, 1}, {408, 2}, {409, 257}, {4116, 0}, {805, 0}},
       Then(sourceInsert, {805, 265, kW, 407, 408, 409, kW, 4116}), {{265, 7}, {409, 1}}},
      {"CQvDdmOrbaldiP", "DEVAC_TrayModuleSelect", sourceOhpInsert,
       {{265, 3}, {481, 1}, {389, 257}, {407, 1}, {408, 2}, {409, 1}, {4116, 0}, {805, 1}},
       Then(sourceOhpInsert, {805, 265, 389, kW, 407, 408, kW, 409, 4116}), {{481, 0}, {389, 7}, {408, 1}}},
      {"CQvDdmSelmontLite", "DEVAC_TrayModuleSelect", sourceOhpInsert,
       {{265, 2}, {481, 1}, {389, 1}, {407, 3}, {408, 1}, {409, 1}, {4116, 257}, {805, 0}},
       Then(sourceOhpInsert, {805, 265, kW, 389, 407, kW, 408, 409, 4116, kW}), {{265, 7}, {407, 1}, {4116, 0}}},
      {"CQvDdmMovrak", "DEVAC_TrayModuleSelect", sourceOhpInsert,
       {{265, 257}, {481, 1}, {389, 3}, {407, 1}, {408, 257}, {409, 2}, {4116, 0}, {805, 2}},
       Then(sourceOhpInsert, {805, 265, kW, 389, 407, 408, kW, 409, 4116}), {{265, 7}, {408, 1}}},
      {"CQvDdmCremlo", "DEVAC_TrayModuleSelect", sourceOhpTrays,
       {{265, 3}, {481, 1}, {389, 2}, {407, 1}, {408, 257}, {409, 1}, {805, 2}},
       Then(sourceOhpTrays, {805, 265, 389, kW, 407, 408, kW, 409}), {{481, 0}, {389, 7}, {408, 1}}},
      // The module is asked per choice until one holds; the OHP sheets' tray is tested last, on its own.
      {"CQvDdmPontisk_a", "DEVAC_TrayModuleSelect", {265, 407, 408, 409, 389},
       {{265, 261}, {407, 1}, {408, 262}, {409, 2}, {389, 261}, {805, 1}},
       Then({265, 407, 408, 409, 389}, {805, 265, kW, 407, 408, kW, 409, 389, kW}), {{265, 7}, {408, 1}, {389, 7}}},
      {"CQvDdmSorquinK", "DEVAC_OptionHCFSelect", sourceOhpInsert,
       {{265, 273}, {481, 1}, {389, 7}, {407, 1}, {408, 268}, {409, 11}, {4116, 1}, {810, 1}},
       Then(sourceOhpInsert, {810, 265, kW, 389, 407, 408, kW, 409, 4116}), {{265, 7}, {408, 1}}},
      {"CQvDdmSorquin4", "DEVAC_OptionHCFSelect", sourceOhpInsert,
       {{265, 11}, {481, 1}, {389, 274}, {407, 1}, {408, 268}, {409, 1}, {4116, 0}, {810, 0}},
       Then(sourceOhpInsert, {810, 265, kW, 389, kW, 407, 408, kW, 409, 4116}),
       {{265, 7}, {481, 0}, {389, 7}, {408, 1}}},
      {"CQvDdmTembrol2", "DEVAC_TrayModuleSelect", sourceInsert,
       {{265, 3}, {407, 2}, {408, 1}, {409, 257}, {4116, 0}, {805, 0}},
       Then(sourceInsert, {805, 265, 407, kW, 408, 409, kW, 4116}), {{407, 1}, {409, 1}}},
      // Two steps, each asking the module: without one Tray2 to Tray4, then with module 1 or 2 Tray3 and Tray4.
      {"CQvDdmEstvol", "DEVAC_TrayModuleSelect", sourceInsert,
       {{265, 3}, {407, 2}, {408, 1}, {409, 257}, {4116, 0}, {805, 1}},
       Then(sourceInsert, {805, 805, 265, 407, kW, 408, 409, kW, 4116}), {{407, 1}, {409, 1}}},
      {"CQvDdmEstvol", "DEVAC_TrayModuleSelect", sourceInsert,
       {{265, 3}, {407, 2}, {408, 1}, {409, 257}, {4116, 0}, {805, 0}},
       Then(sourceInsert, {805, 265, kW, 407, kW, 408, 409, kW, 4116, 805}), {{265, 7}, {407, 1}, {409, 1}}},
      {"CQvDdmPrazel", "DEVAC_TrayModuleSelect", sourceInsert,
       {{265, 3}, {407, 2}, {408, 1}, {409, 257}, {4116, 0}, {805, 2}},
       Then(sourceInsert, {805, 805, 805, 265, 407, kW, 408, 409, kW, 4116}), {{407, 1}, {409, 1}}},
      {"CQvDdmCasdro4Me", "DEVAC_TrayModuleSelect", sourceOhpInsert,
       {{265, 3}, {481, 1}, {389, 2}, {407, 1}, {408, 3}, {409, 1}, {4116, 0}, {805, 0}},
       Then(sourceOhpInsert, {805, 265, kW, 389, kW, 407, 408, kW, 409, 4116}),
       {{265, 7}, {481, 0}, {389, 7}, {408, 1}}},
      // The module is tested before the gather.
      {"CQvDdmFrelsk_a", "DEVAC_TrayModuleSelect", sourceOhpCover,
       {{265, 262}, {481, 1}, {389, 1}, {332, 1}, {333, 261}, {805, 1}},
       Then(Then({805}, sourceOhpCover), {805, 265, kW, 389, 333, kW}), {{265, 7}, {332, 0}, {333, 1}}},
      {"CQvDdmTrovin", "DEVAC_TrayModuleSelect", sourceCovers, {{265, 3}, {407, 1}, {408, 3}, {409, 2}, {805, 0}},
       Then(sourceCovers, {805, 265, kW, 407, 408, kW, 409}), {{265, 7}, {408, 1}}},
      // Each of the four module values is asked in turn.
      {"CQvDdmPesquin", "DEVAC_TrayModuleSelect", {265, 333}, {{265, 2}, {333, 261}, {805, 1}},
       Then({265, 333}, {805, 805, 265, kW, 333, kW, 805, 805}), {{265, 7}, {333, 1}}},
  };
  for (const ClassDeviceConverterCase& k : cases) RunClassConverter(k);
}

}  // namespace
}  // namespace modeltest
