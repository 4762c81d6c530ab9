#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/win/errors.h"
#include "platform/win/winbase.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/zgb/zgb_bits.h"
#include "settingslib/legacy/tests/zgb_machine.h"
#include "settingslib/legacy/zgb/zgb_slots.h"

namespace {

using zgbtest::Machine;
using zgbtest::Printer;

// A handle of the fixture's first printer on the system.
struct Handle {
  Machine machine;
  LegacyPrinterHandle* h = nullptr;
  explicit Handle(const plat::MachineInfo& system, Printer p = Printer{}) : machine(system) {
    machine.Add(p);
    h = LO_CreateDispatch(nullptr, "ZGB", 0);
  }
  ~Handle() {
    if (h) LO_DestroyDispatch(h);
  }
  LegacySettings& s() { return *AsLegacySettings(h->entry->settings); }
};

int Word(BYTE* field, int width) {
  int v = 0;
  std::memcpy(&v, field, static_cast<size_t>(width));
  return v;
}

// SetDefault writes its defaults into the device mode and drops the pending paper settings, also for a device
// mode the version check would refuse; the generation mark stays.
TEST(ZgbSlots, SetDefault) {
  for (bool nt : {true, false}) {
    Handle x(nt ? zgbtest::Xp() : zgbtest::Win98());
    ASSERT_NE(x.h, nullptr);
    BYTE* dm = x.h->workDevmode;
    auto* pub = reinterpret_cast<DEVMODEA*>(dm);
    pub->dmDriverVersion = 0x504;
    pub->dmPaperSize = 8;
    LegacySettings& s = x.s();
    s.paperSize = 5;
    s.scale = 150;
    s.ohpInsertSheet = 2;
    s.copies = 3;
    SetChange(s, zgbbits::kPaperSize);
    SetChange(s, zgbbits::kScale);
    SetChange(s, zgbbits::kOhpInsertSheet);
    SetChange(s, zgbbits::kCopies);
    s.origin = 1;
    ASSERT_EQ((nt ? NT40SetDefaultZgb2 : Win95SetDefaultZgb2)(x.h->entry, dm, 0, nullptr), 1);
    EXPECT_EQ(pub->dmPaperSize, 9);
    EXPECT_EQ(Word(nt ? NT40GetDmPaperSizeAt0x4CZgb2(dm) : W95GetDmOutPaperAt0x28Zgb2(dm), 2), 267);
    EXPECT_EQ(Word(nt ? NT40GetDmPaperSourceZgb2(dm) : W95GetDmPaperSourceZgb2(dm), 2), 7);
    EXPECT_FALSE(HasChange(s, zgbbits::kPaperSize));
    EXPECT_FALSE(HasChange(s, zgbbits::kScale));
    EXPECT_FALSE(HasChange(s, zgbbits::kOhpInsertSheet));
    EXPECT_EQ(s.paperSize, 0);
    EXPECT_EQ(s.scale, 0);
    EXPECT_TRUE(HasChange(s, zgbbits::kCopies));
    EXPECT_EQ(s.copies, 3);
    EXPECT_EQ(s.origin, 1u);
  }
}

// The JobID reset leaves an empty pending job id with its flag and the generation's mark; an older device
// mode is refused and the block left alone.
TEST(ZgbSlots, ResetJobId) {
  for (bool nt : {true, false}) {
    Handle x(nt ? zgbtest::Xp() : zgbtest::Win98());
    ASSERT_NE(x.h, nullptr);
    LegacySettings& s = x.s();
    std::strcpy(s.jobId, "job");
    ASSERT_EQ(LO_ResetDispatch(x.h, "JobID"), 1);
    EXPECT_EQ(s.jobId[0], 0);
    EXPECT_TRUE(HasChange(s, zgbbits::kJobId));
    EXPECT_EQ(s.origin, nt ? 1u : 2u);
    std::strcpy(s.jobId, "job");
    s.origin = 0;
    ClearChange(s, zgbbits::kJobId);
    reinterpret_cast<DEVMODEA*>(x.h->workDevmode)->dmDriverVersion = 0x504;
    EXPECT_EQ((nt ? NT40ResetJobIDZgb2 : Win95ResetJobIDZgb2)(x.h->entry, x.h->workDevmode, 0, nullptr), 0);
    EXPECT_STREQ(s.jobId, "job");
    EXPECT_FALSE(HasChange(s, zgbbits::kJobId));
  }
}

// Keywords the family does not serve are accepted and change nothing.
TEST(ZgbSlots, IgnoredKeywords) {
  Handle x(zgbtest::Xp());
  ASSERT_NE(x.h, nullptr);
  const std::vector<BYTE> before(x.h->entry->settings, x.h->entry->settings + kLegacySettingsSize);
  for (const char* text : {"FaxToNumber:\"0312\"", "TonerSave:Yes", "Usuzumi:Yes"}) {
    EXPECT_EQ(LO_SetDispatch(x.h, text), 1) << text;
    EXPECT_EQ(std::vector<BYTE>(x.h->entry->settings, x.h->entry->settings + kLegacySettingsSize), before) << text;
  }
}

// Handlers that share a slot or a setter store the same codes; an older device mode fails every keyword
// handler with last error 1801 (SetDefault apart) and leaves the block alone.
TEST(ZgbSlots, SharedSlotsAndTheVersionCheck) {
  struct Case {
    const char* text;
    int result;
    int16_t LegacySettings::*field;
    int value;
  };
  const Case cases[] = {
      {"Nup:4Up-JunYOKO", 1, &LegacySettings::nupCode, 4},
      {"FitToOutPaper:4Up-JunYOKO", 1, &LegacySettings::nupCode, 4},
      {"DepartmentSort:No", 1, &LegacySettings::collate, 2},
      {"Collate:Yes", 1, &LegacySettings::collate, 1},
      {"ImageArea:AutoScale", 1, &LegacySettings::autoScale, 1},
      {"ImageArea:None", 1, &LegacySettings::autoScale, 2},
      {"OHPInsertSheet:Yes", 1, &LegacySettings::ohpInsertSheet, 1},
      {"Copies:999", 1, &LegacySettings::copies, 999},
      {"Copies:0", 0, &LegacySettings::copies, 0},
  };
  for (bool nt : {true, false}) {
    for (const Case& c : cases) {
      Handle x(nt ? zgbtest::Xp() : zgbtest::Win98());
      ASSERT_NE(x.h, nullptr);
      EXPECT_EQ(LO_SetDispatch(x.h, c.text), c.result) << c.text;
      EXPECT_EQ(x.s().*c.field, c.value) << c.text;
      if (c.result) {
        EXPECT_NE(x.s().origin, 0u) << c.text;
      }
    }
    Handle x(nt ? zgbtest::Xp() : zgbtest::Win98());
    ASSERT_NE(x.h, nullptr);
    reinterpret_cast<DEVMODEA*>(x.h->workDevmode)->dmDriverVersion = 0x504;
    for (const char* text : {"Copies:3", "PaperSize:A4", "JobID:x", "BindingMarginPlace:face[10]"}) {
      SetLastError(0);
      EXPECT_EQ(LO_SetDispatch(x.h, text), 0) << text;
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME)) << text;
    }
    EXPECT_EQ(x.s().copies, 0);
    EXPECT_EQ(x.s().changes[0] | x.s().changes[1] | x.s().changes[2] | x.s().changes[3], 0u);
  }
}

// InsertPaperManualDir goes to its slot only while the insert-sheet tray slot is filled; without it the set
// fails before the slot and stores nothing.
int g_manualDirCalls = 0;
TEST(ZgbSlots, InsertPaperManualDirNeedsTheInsertSheetTraySlot) {
  for (bool filled : {true, false}) {
    Handle x(zgbtest::Xp());
    ASSERT_NE(x.h, nullptr);
    g_manualDirCalls = 0;
    x.h->entry->slots[144] = [](PrnAPIEntry*, BYTE*, LONG v, const char*) { return ++g_manualDirCalls, v == 2671 ? 1 : 0; };
    if (!filled) x.h->entry->slots[140] = nullptr;
    const std::vector<BYTE> before(x.h->entry->settings, x.h->entry->settings + kLegacySettingsSize);
    EXPECT_EQ(LO_SetDispatch(x.h, "InsertPaperManualDir:LEF"), filled ? 1 : 0) << filled;
    EXPECT_EQ(g_manualDirCalls, filled ? 1 : 0) << filled;
    EXPECT_EQ(std::vector<BYTE>(x.h->entry->settings, x.h->entry->settings + kLegacySettingsSize), before) << filled;
    x.h->entry->slots[140] = &IgnoreInvalidKeyword;
  }
}

}  // namespace
