/*
 * Checks the slot tables of the two system generations and the allocators that complete a copied
 * table for one printer. The first test compares the NT and Windows 95 templates slot by slot. The
 * second registers a driver and stored fax senders on a fresh machine, runs the allocator, checks
 * what it put into the entry and the handle, and then releases the fax blocks before the entry
 * itself.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/rtn/rtn_entry.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_row.h"
#include "settingslib/legacy/rtn/rtn_slots.h"
#include "settingslib/legacy/rtn/rtn_settings.h"
#include "settingslib/legacy/rtn_fax.h"
#include "settingslib/legacy/tests/rtn_machine.h"

namespace {

// A slot counts as served when it holds anything other than IgnoreInvalidKeyword, so
// ReturnFalseSlot counts as well.
int Served(const PrnAPIEntry& e) {
  int n = 0;
  for (LegacySlot s : e.slots) n += s != &IgnoreInvalidKeyword;
  return n;
}

}  // namespace

TEST(RtnRow, TemplatesServeTheSameSlotsInBothGenerations) {
  const PrnAPIEntry& nt = RtnEntryTemplate(true);
  const PrnAPIEntry& w95 = RtnEntryTemplate(false);
  EXPECT_EQ(std::memcmp(nt.magic, "TRMK", 4), 0);
  EXPECT_EQ(Served(nt), Served(w95));
  EXPECT_EQ(Served(nt), 165);
  for (int slot = 0; slot < kLegacySlotCount; ++slot) {
    EXPECT_EQ(nt.slots[slot] == &IgnoreInvalidKeyword, w95.slots[slot] == &IgnoreInvalidKeyword) << slot;
    // A served slot needs a separate handler in each generation; slot 100 is exempt from this
    // comparison.
    if (nt.slots[slot] != &IgnoreInvalidKeyword && slot != 100) {
      EXPECT_NE(nt.slots[slot], w95.slots[slot]) << slot;
    }
  }
  for (int ignored : {12, 13, 18, 19, 23, 42, 43, 47, 50, 121, 125, 127, 133, 150, 161, 186, 199})
    EXPECT_EQ(nt.slots[ignored], &IgnoreInvalidKeyword) << ignored;
  EXPECT_EQ(nt.slots[100], &ReturnFalseSlot);
  EXPECT_EQ(nt.slots[46], nt.slots[4]);  // Nup and FitToOutPaper share their handler
  EXPECT_EQ(w95.slots[119], &Win95SetConfName);
  EXPECT_EQ(nt.slots[134], &NT40SetDefaultRtn);
}

// The allocators look the model up, make the fax blocks of fax models and read the user's senders.
TEST(RtnRow, AllocationByModelAndSenders) {
  for (bool nt : {true, false}) {
    struct Case {
      const char* driver;
      // A negative number stores a record one byte too long at that place: -2 spoils place 2 and
      // makes the whole allocation fail.
      std::vector<int> senders;  // stored sender places (size in bytes 0: a record too long)
      int result;
      bool fax;
      // Senders are counted from place 1 up to the first gap, and at most 10: places 1 and 3 give
      // 1, twelve places give 10. A model without fax gives 0 even when senders are stored.
      DWORD count;
    } cases[] = {
        {"RTN Color 900", {1, 2}, 1, false, 0},       {"RTN Color 900 FAX", {}, 1, true, 0},
        {"RTN Color 900 FAX", {1, 3}, 1, true, 1},    {"RTN Color 900 FAX", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 1, true, 10},
        {"RTN Color 900 FAX", {1, -2}, 0, true, 0},   {"Other Printer", {}, 0, false, 0},
    };
    for (const Case& c : cases) {
      plat::testing::MachineFixture m;
      m.SetMachine(nt ? rtntest::Xp() : rtntest::Win98());
      const size_t record = nt ? rtnfax::kSenderSizeW : rtnfax::kSenderSize;
      // The driver key is written for the unknown driver too, so its missing key cannot be what
      // makes that case fail.
      m.SetRegistryString(HKEY_LOCAL_MACHINE, rtntest::DriverKey(nt, c.driver), "Driver",
                          nt ? "rtnpg2.dll" : "rtnpg2.drv");
      // Every byte of a record holds its place number, which lets the check below recognise a
      // sender by its first byte.
      for (int place : c.senders)
        m.SetRegistryValue(HKEY_CURRENT_USER, rtnfax::kSenderKey, "RTN_FAX_SENDER" + std::to_string(place < 0 ? -place : place),
                           REG_BINARY, std::vector<BYTE>(place < 0 ? record + 1 : record, static_cast<BYTE>(place)));
      LegacyPrinterHandle h{};
      std::strcpy(h.printerName, "RTN");
      std::strcpy(h.driverName, c.driver);
      std::strcpy(h.driverVersion, "1.6.0");
      h.logFlags = kLogError;
      // The allocator fills this local entry, and the handle has to point at the same one.
      PrnAPIEntry e = RtnEntryTemplate(nt);
      h.entry = &e;
      SetLibraryLastError(0);
      int r = nt ? NT40AllocPrnAPIEntryRtn(&h, &e) : Win95AllocPrnAPIEntryRtn(&h, &e);
      EXPECT_EQ(r != 0, c.result != 0) << c.driver << " " << nt;
      if (std::string(c.driver) == "Other Printer") {
        EXPECT_EQ(GetLibraryLastError(), 1801u);
      }
      if (r) {
        EXPECT_EQ(LegacyOptionModel(&e), FindRtnModelByDriverName(c.driver));
        EXPECT_EQ(e.fax != nullptr, c.fax);
        EXPECT_EQ(e.rtnWord, c.count);
        if (c.count) {
          // With a count of 10, the tenth record starts at 9 * record and has to begin with 10.
          EXPECT_EQ(e.sender[(c.count - 1) * record], static_cast<BYTE>(c.count));
        }
        EXPECT_EQ(h.driverType, 2);
        EXPECT_EQ(r, 1);
        EXPECT_EQ(h.layoutCode, nt ? NT40GetDmLayoutRtn() : W95GetDmLayoutRtn());  // the thread's layout code
        // The key of the senders exists afterwards.
        HKEY k = nullptr;
        // This holds for a fax model without stored senders as well, where nothing above created
        // the key.
        if (c.fax) {
          EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, rtnfax::kSenderKey, 0, KEY_READ, &k), 0);
        }
        if (k) RegCloseKey(k);
        EXPECT_EQ(FreeRtnFaxBlocks(&h), 1);
        EXPECT_EQ(e.fax, nullptr);
      } else {
        EXPECT_EQ(e.optionBlock, nullptr);  // what was made is released
        EXPECT_EQ(e.fax, nullptr);
      }
      // Freeing has to succeed after a failed allocation too, and also when the fax blocks are
      // already gone.
      EXPECT_EQ(nt ? NT40FreePrnAPIEntryRtn(&e) : Win95FreePrnAPIEntryRtn(&e), 1);
      EXPECT_EQ(e.settings, nullptr);
    }
  }
  EXPECT_EQ(NT40FreePrnAPIEntryRtn(nullptr), 0);
}
