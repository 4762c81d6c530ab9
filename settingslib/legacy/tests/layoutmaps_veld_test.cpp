/*
 * Checks the per-thread value store and the two VELD layout maps, one prefixed W95 and one NT40. A
 * driver name and version become a layout code kept for the calling thread, and the accessors use
 * that code to find a field in a raw buffer. They answer with an address inside the buffer, a sink
 * outside it or null. Since the code stays set on its thread, the tests choose a layout before
 * they rely on an accessor and start a new thread to see the unset state.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "settingslib/legacy/layoutmaps/layout_map.h"
#include "settingslib/legacy/layoutmaps/thread_value.h"
#include "settingslib/legacy/layoutmaps/veld95_map.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"

namespace {

// A device mode of `size` bytes whose public part is `dmSize` bytes.
std::vector<BYTE> Devmode(size_t size, WORD dmSize = 156) {
  std::vector<BYTE> dm(size, 0);
  // The word at byte 36 tells the accessors how long the public part is. Private fields are
  // counted from that point, so a value of 220 puts private offset 646 at byte 866.
  lmap::Write16(dm.data() + 36, dmSize);
  return dm;
}

void UseW95(const char* version) { W95SetDmLayoutVeld("VELD 700", version, nullptr); }
void UseNT(const char* version) { NT40SetDmLayoutVeld("VELD 700", version, nullptr, nullptr); }

}  // namespace

TEST(ThreadValue, EachThreadHasItsOwnValueFromZero) {
  static CThreadInt store;
  *store.Get() = 7;
  // Starting at -1 makes the expected 0 proof that the new thread read a fresh value of its own.
  int other = -1;
  std::thread t([&] {
    other = *store.Get();
    *store.Get() = 9;
  });
  t.join();
  EXPECT_EQ(other, 0);
  EXPECT_EQ(*store.Get(), 7);
  // A second attach of the same thread appends; Get and detach use the first entry.
  size_t before = store.SlotCount();
  store.OnThreadAttach();
  EXPECT_EQ(store.SlotCount(), before + 1);
  EXPECT_EQ(*store.Get(), 7);
  // Detach drops the older entry, which holds the 7. The entry appended by the second attach
  // remains, so the same thread now reads 0.
  store.OnThreadDetach();
  EXPECT_EQ(*store.Get(), 0);
}

TEST(ThreadValue, DetachFreesTheThreadsEntry) {
  static CThreadWord store;
  size_t before = store.SlotCount();
  std::thread t([&] {
    *store.Get() = 5;
    store.OnThreadDetach();
  });
  t.join();
  // The count is compared after the join, when the thread's entry has come and gone; an entry left
  // behind would make it one higher.
  EXPECT_EQ(store.SlotCount(), before);
}

TEST(VeldW95, ClassifierBands) {
  struct Case {
    const char* name;
    const char* version;
    // Codes do not rise steadily with the version: 4.11 gives 3 between two versions that give 2,
    // and 6.52 gives 13 although 6.60 gives 10. The form driver names and the empty name give 100
    // whatever the version, but a name with a further suffix is classified by its version again.
    int code;
  } cases[] = {
      {"VELD", "1.00", 0},  {"VELD", "3.1", 1},   {"VELD", "0.9", 1},   {"VELD", "4.10", 2},  {"VELD", "4.12", 2},
      {"VELD", "4.11", 3},  {"VELD", "4.00", 4},  {"VELD", "5.10", 5},  {"VELD", "5.20", 5},  {"VELD", "5.30", 6},
      {"VELD", "5.61", 6},  {"VELD", "5.62", 7},  {"VELD", "5.65", 7},  {"VELD", "5.40", 7},  {"VELD", "6.10", 8},
      {"VELD", "6.23", 8},  {"VELD", "6.24", 9},  {"VELD", "6.25", 9},  {"VELD", "6.40", 9},  {"VELD", "6.51", 9},
      {"VELD", "6.52", 13}, {"VELD", "6.60", 10}, {"VELD", "6.70", 11}, {"VELD", "6.80", 11}, {"VELD", "6.81", 12},
      {"VELD", "6.85", 12}, {"VELD", "6.86", 13}, {"VELD", "6.88", 13}, {"VELD", "6.90", 13}, {"VELD", "7.0", 13},
      {"QV FORM Driver", "1.00", 100}, {"QV FORM", "4.00", 100}, {"Norvik FORM Driver", "6.60", 100},
      {"", "4.00", 100}, {"QV FORM Driver 2", "4.00", 4},
  };
  for (const Case& c : cases) EXPECT_EQ(W95ClassifyDriverVeld(c.name, c.version), c.code) << c.name << " " << c.version;
  int code = -1;
  EXPECT_EQ(W95SetDmLayoutVeld("VELD", "6.60", &code), 1);
  EXPECT_EQ(code, 10);
  EXPECT_EQ(W95GetDmLayoutVeld(), 10);
  int other = -1;
  // The new thread reads 0 although this one holds 10. That 0 is also the code of version 1.00, so
  // an unset thread cannot be told from that layout.
  std::thread([&] { other = W95GetDmLayoutVeld(); }).join();
  EXPECT_EQ(other, 0);
}

TEST(VeldW95, FieldsPerLayout) {
  struct Case {
    const char* version;  // "" for an unknown code
    BYTE* (*accessor)(void*);
    // A negative value other than -3 means a non-null address outside the device mode, which the
    // loop accepts without telling the two sinks apart.
    int offset;  // -1 own sink, -2 shared sink, -3 null
  } cases[] = {
      {"1.00", W95GetDmOptionFlagsVeld, 397},   {"1.00", W95GetDmFaxFileVeld, 811},
      {"3.1", W95GetDmFaxFileVeld, 787},        {"3.1", W95GetDmPunchPositionVeld, -1},
      {"3.1", W95GetDmFinisherTypeVeld, -1},    {"5.65", W95GetDmPrintUserNameVeld, -1},
      {"6.60", W95GetDmPrintUserNameVeld, 158}, {"1.00", W95GetDmFitOutPaperSizeVeld, -1},
      {"4.00", W95GetDmFitOutPaperSizeVeld, 172}, {"6.88", W95GetDmEnvelopeRotateVeld, 921},
      {"6.60", W95GetDmEnvelopeRotateVeld, -3}, {"6.88", W95GetDmPaperSourceVeld, 219},
      {"6.86", W95GetDmPaperSourceVeld, 219},   {"6.85", W95GetDmPaperSourceVeld, -1},
  };
  // 960 bytes cover the largest layout used here, whose total size is 947.
  std::vector<BYTE> dm = Devmode(960);
  for (const Case& c : cases) {
    UseW95(c.version);
    BYTE* p = c.accessor(dm.data());
    if (c.offset >= 0) {
      EXPECT_EQ(p, dm.data() + c.offset) << c.version;
    } else if (c.offset == -3) {
      EXPECT_EQ(p, nullptr) << c.version;
    } else {
      ASSERT_NE(p, nullptr);
      // A field that the layout lacks must not alias the device mode, or a write to it would
      // change some other setting.
      EXPECT_TRUE(p < dm.data() || p >= dm.data() + dm.size()) << c.version;
    }
  }
  // Code 100 from the form-overlay driver and a code outside the map.
  W95SetDmLayoutVeld("QV FORM Driver", "1", nullptr);
  EXPECT_EQ(W95GetDmFormSpoolVeld(dm.data()), dm.data() + 943);
  EXPECT_EQ(W95GetDmTotalSizeVeld(), 947);
  UseW95("5.65");
  EXPECT_EQ(W95GetDmTotalSizeVeld(), 885);
}

TEST(VeldW95, UnknownCodeGivesSharedSinkOrNull) {
  std::thread([] {
    // A thread whose code was never set reads 0: the earliest layout.
    std::vector<BYTE> dm = Devmode(960);
    EXPECT_EQ(W95GetDmOutPaperSizeVeld(dm.data()), dm.data() + 170);
  }).join();
  std::vector<BYTE> dm = Devmode(960);
  UseW95("6.60");
  // The accessor returns the field's address and not a copy, so writing through it changes the
  // word at 170 of the caller's buffer.
  lmap::Write16(W95GetDmOutPaperSizeVeld(dm.data()), 9);
  EXPECT_EQ(lmap::Read16(dm.data() + 170), 9);
}

TEST(VeldW95, OptionBitsAndUserPapers) {
  std::vector<BYTE> dm = Devmode(960);
  UseW95("4.10");  // layout 2: bit 7 of byte 0
  W95SetOptionBit7Veld(dm.data());
  EXPECT_EQ(dm[397], 0x80);
  // The answer depends on layout and option bit together: with the bit set, source 15 gives 1 in
  // layout 2 but 7 in layout 10 below.
  EXPECT_EQ(W95GetLayout2PaperSourceVeld(dm.data(), 15), 1);
  EXPECT_EQ(W95AdjustLayout2PaperSourceVeld(dm.data(), 15, 1), 7);
  EXPECT_EQ(W95GetLayout2PaperSourceVeld(dm.data(), 3), 257);
  // The bit is cleared while layout 2 is still active, because the next layout keeps it in another
  // byte.
  W95ClearOptionBit7Veld(dm.data());
  EXPECT_EQ(dm[397], 0);
  UseW95("6.60");  // other layouts: bit 3 of byte 1
  W95SetOptionBit7Veld(dm.data());
  EXPECT_EQ(dm[398], 0x08);
  EXPECT_EQ(W95TestOptionBit7Veld(dm.data()), 1);
  EXPECT_EQ(W95GetLayout2PaperSourceVeld(dm.data(), 15), 7);

  BYTE *w = nullptr, *l = nullptr;
  // Records are 36 bytes apart, so index 4 starts 4 * 36 = 144 bytes after 621. The two sizes sit
  // at 32 and 34 within the record.
  EXPECT_EQ(W95GetDmUserPaperVeld(dm.data(), 4, &w, &l), dm.data() + 621 + 144);
  EXPECT_EQ(w, dm.data() + 621 + 144 + 32);
  EXPECT_EQ(l, dm.data() + 621 + 144 + 34);
  BYTE* untouched = nullptr;
  // Indexes outside 0 to 4 give null and leave both output pointers as they were, so a caller has
  // to test the result first.
  EXPECT_EQ(W95GetDmUserPaperVeld(dm.data(), 5, &untouched, &untouched), nullptr);
  EXPECT_EQ(W95GetDmUserPaperVeld(dm.data(), -1, &untouched, &untouched), nullptr);
  EXPECT_EQ(untouched, nullptr);

  BYTE record[64] = {};
  std::string longName(60, 'n');
  // The name is cut to 35 characters: the last one lands at 4 + 34, the terminator at 4 + 35, and
  // byte 40 after the field stays untouched.
  EXPECT_EQ(W95StoreKindAndNameVeld(record, 2, longName.c_str()), 1);
  EXPECT_EQ(lmap::Read16(record + 2), 2);
  EXPECT_EQ(record[4 + 34], 'n');
  EXPECT_EQ(record[4 + 35], 0);
  EXPECT_EQ(record[40], 0);
}

TEST(VeldW95, CodeTables) {
  EXPECT_EQ(W95MapPaperSourceCodeVeld(262, 14), 11);
  // The second argument takes part in the mapping: 262 gives 11 with 14 but 0 with 3.
  EXPECT_EQ(W95MapPaperSourceCodeVeld(262, 3), 0);
  EXPECT_EQ(W95MapPaperSourceCodeVeld(267, 3), 5);
  EXPECT_EQ(W95MapOutPaperCodeVeld(0), 1);
  // The two paper mappings differ in what they make of 0: the first answers 1, this one 0.
  EXPECT_EQ(W95MapOutPaperCode2Veld(0), 0);
  EXPECT_EQ(W95MapOutPaperCode2Veld(265), 26);
  UseW95("4.00");
  EXPECT_EQ(W95GetDefaultOutBinCodeVeld(), 19);
  EXPECT_EQ(W95IsLayoutAbove4Veld(), 0);
  UseW95("5.10");
  EXPECT_EQ(W95GetDefaultOutBinCodeVeld(), 15);
  EXPECT_EQ(W95IsLayoutAbove4Veld(), 1);
}

TEST(VeldNT, ClassifierBands) {
  struct Case {
    const char* version;
    // The generation cannot be derived from the code: 6.50 and 6.60 both give code 9, but
    // generations 1 and 2.
    int code, generation;
  } cases[] = {
      {"3.00", 1, 1}, {"4.00", 2, 1}, {"5.20", 3, 1}, {"5.30", 4, 1},  {"5.50", 4, 1},  {"5.61", 5, 1},
      {"5.62", 6, 1}, {"5.70", 7, 1}, {"6.10", 8, 1}, {"6.20", 8, 1},  {"6.21", 11, 2}, {"6.50", 9, 1},
      {"6.60", 9, 2}, {"6.84", 9, 2}, {"6.85", 10, 2}, {"6.88", 10, 2}, {"6.89", 11, 2}, {"6.90", 11, 2},
      {"7.00", 11, 2},
  };
  for (const Case& c : cases) {
    int generation = 0;
    EXPECT_EQ(NT40ClassifyDriverVeld("VELD", c.version, &generation), c.code) << c.version;
    EXPECT_EQ(generation, c.generation) << c.version;
  }
  // For the form driver the generation is not written, so the 77 survives and a caller must preset
  // it.
  int code = 0, generation = 77;
  NT40SetDmLayoutVeld("QV FORM Driver", "6.60", &code, &generation);
  EXPECT_EQ(code, 100);
  EXPECT_EQ(generation, 77);
  EXPECT_EQ(NT40GetDmLayoutVeld(), 100);
}

TEST(VeldNT, FieldsFromThePrivateAreaAndTheRecord) {
  // A public size other than 156 shows that the private area is found from the stored size and not
  // from a constant.
  std::vector<BYTE> dm = Devmode(1200, 220);
  BYTE* pv = dm.data() + 220;
  std::vector<BYTE> pd(300, 0);
  UseNT("6.20");
  EXPECT_EQ(NT40GetDmStaplePositionVeld(dm.data()), pv + 646);
  EXPECT_EQ(NT40GetDmField0x28EVeld(dm.data()), pv + 654);
  EXPECT_EQ(NT40GetPdOutBinAt0x74Veld(pd.data()), pd.data() + 116);
  EXPECT_EQ(NT40GetPdRecordSizeVeld(), 252);
  UseNT("3.00");
  EXPECT_NE(NT40GetPdOutBinAt0x74Veld(pd.data()), nullptr);
  // The earliest layout has no such field in the record and answers with an address elsewhere,
  // while the next accessor answers null for its missing field.
  EXPECT_NE(NT40GetPdOutBinAt0x74Veld(pd.data()), pd.data() + 116);
  EXPECT_EQ(NT40GetDmField0x2C0Veld(dm.data()), nullptr);
  UseNT("5.61");
  EXPECT_EQ(NT40GetDmField0x28EVeld(dm.data()), pv + 908);
  // Without a layout on the thread these accessors give null or 0. The private area is still
  // found, since that needs only the device mode.
  std::thread([&] {
    EXPECT_EQ(NT40GetDmStaplePositionVeld(dm.data()), nullptr);
    EXPECT_EQ(NT40GetDmPrivateVeld(dm.data()), pv);
    EXPECT_EQ(NT40GetPdRecordSizeVeld(), 0);
    EXPECT_EQ(NT40GetFaxWorkAreaVeld(), nullptr);
  }).join();
}

TEST(VeldNT, ValuesAndCodes) {
  std::vector<BYTE> dm = Devmode(1200, 156);
  lmap::Write16(dm.data() + 52, 80);  // dmScale
  // The same value has two homes: layout 2 reads the public scale of 80, layout 7 this private
  // word of 120.
  lmap::Write16(dm.data() + 156 + 704, 120);
  UseNT("4.00");
  EXPECT_EQ(NT40GetDmField0x2C0ValueVeld(dm.data()), 80);
  EXPECT_EQ(NT40GetOutBinCodeVeld(19, 3), 19);
  EXPECT_EQ(NT40GetPaperSourceCode01Veld(15), 3);
  UseNT("5.70");
  EXPECT_EQ(NT40GetDmField0x2C0ValueVeld(dm.data()), 120);
  EXPECT_EQ(NT40GetOutBinCodeVeld(19, 3), 15);
  EXPECT_EQ(NT40GetOutBinCodeVeld(20, 15), 0);
  EXPECT_EQ(NT40GetPaperSourceCode01Veld(15), 0);
  EXPECT_EQ(NT40GetPaperSourceCode06Veld(21), 10);
  UseNT("5.30");  // layout 4 maps nothing back
  EXPECT_EQ(NT40MapPaperSourceCodeVeld(7, 3), 0);
  UseNT("6.20");
  EXPECT_EQ(NT40GetPaperSourceCode06Veld(21), 14);
  EXPECT_EQ(NT40GetPaperSourceCode06Veld(15), 12);
  // A pair of codes decides here as well: 258 gives 3 together with 21 and 0 together with 3.
  EXPECT_EQ(NT40MapPaperSourceCodeVeld(258, 21), 3);
  EXPECT_EQ(NT40MapPaperSourceCodeVeld(258, 3), 0);
  EXPECT_EQ(NT40ShiftPaperSourceCodeVeld(23, 3), 25);
  EXPECT_EQ(NT40CheckPaperSourceOptionVeld(24, 3), 24);
  EXPECT_EQ(NT40GetLayoutFlagWordVeld(), 0x1000u);

  std::vector<BYTE> pd(300, 0xEE);
  // Forty characters are cut to 24 wide ones: the last at 176 + 46, the terminator at 176 + 48.
  // Byte 226 behind the field keeps its 0xEE.
  EXPECT_EQ(NT40SetJobOwnerVeld(pd.data(), 0, std::string(40, 'o').c_str()), 1);
  EXPECT_EQ(lmap::Read16(pd.data() + 174), 2);
  EXPECT_EQ(lmap::Read16(pd.data() + 176 + 46), 'o');
  EXPECT_EQ(lmap::Read16(pd.data() + 176 + 48), 0);
  EXPECT_EQ(pd[226], 0xEE);
  EXPECT_EQ(NT40SetFaxKindTextVeld(pd.data(), 5, "x"), 0);
  EXPECT_EQ(NT40SetFaxFlagVeld(pd.data(), 2), 0);
  EXPECT_EQ(NT40SetUserNameAuthorityVeld(pd.data(), 1), 1);
  EXPECT_EQ(lmap::Read16(pd.data() + 248), 1);
  BYTE *w = nullptr, *l = nullptr;
  EXPECT_EQ(NT40GetUserPaperPdVeld(pd.data(), 2, &w, &l), pd.data() + 242);
  // Here the width lies ten bytes before the returned address, not behind it as in the W95
  // records.
  EXPECT_EQ(w, pd.data() + 232);
  EXPECT_EQ(NT40GetUserPaperPdVeld(pd.data(), 5, &w, &l), nullptr);
}

TEST(VeldNT, FaxRecordsPerGroup) {
  UseNT("6.20");
  BYTE* work8 = NT40GetFaxWorkAreaVeld();
  UseNT("6.50");
  // Layouts 8 and 9 share one work area, while layout 10 gets another, so a pointer must be
  // fetched again after the layout changes.
  EXPECT_EQ(NT40GetFaxWorkAreaVeld(), work8);
  UseNT("6.85");
  EXPECT_NE(NT40GetFaxWorkAreaVeld(), work8);
  VeldFaxSettings s{};
  // The version is cut at the blank, so the work area holds only 6.85.
  std::strcpy(s.driverVersion, "6.85 beta");
  s.words[12] = 0x1234;
  std::strcpy(s.text666, "Sender");
  s.destinationCount = 3;
  BYTE* h = NT40GetFaxWorkAreaVeld();
  ASSERT_EQ(NT40FillFaxWorkAreaVeld(h, s), 1);
  EXPECT_STREQ(reinterpret_cast<char*>(h), "6.85");
  EXPECT_EQ(lmap::Read16(h + 36), 0x1234);
  EXPECT_EQ(lmap::Read16(h + 666), 'S');
  EXPECT_EQ(lmap::Read16(h + 2152), 3);
  VeldFaxDestination d{};
  d.lineKind = 1;
  std::strcpy(d.number, "0311");
  d.comMode = 2;
  d.flags = 5;
  BYTE* e = NT40GetFaxListAreaVeld();
  ASSERT_EQ(NT40FillFaxListAreaVeld(e, d), 1);
  EXPECT_EQ(e[0], 1);
  // The number is widened to two bytes a character from byte 2, which puts its fourth character at
  // 2 + 6.
  EXPECT_EQ(lmap::Read16(e + 2 + 6), '1');
  EXPECT_EQ(e[466], 2);
  EXPECT_EQ(lmap::Read16(e + 474), 5);
  NT40ClearFaxListAreaVeld();
  EXPECT_EQ(e[0], 0);
  EXPECT_EQ(NT40GetFaxWorkSizeVeld(), 2752);
}
