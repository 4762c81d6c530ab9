/*
 * Calls the fax setting handlers of NT 4 and Windows 95 through one common signature (entry,
 * device mode, number, text) and reads back the place where each value ended up. On NT 4 that is a
 * word or text of the fax data, the current destination or the device mode; on Windows 95 it is
 * the record, the send list or the destination entry. An accepted value sets a change bit and the
 * origin, while a refused one leaves the change words that are checked at zero. The first test
 * fixes the starting state of the fixture, from which the later ones set out.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/text/text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/layoutmaps/veldnt_map.h"
#include "settingslib/legacy/tests/legacy_test_family.h"
#include "settingslib/legacy/tests/veld_fixture.h"
#include "settingslib/legacy/veld/legacy_settings.h"
#include "settingslib/legacy/veld/veld_family.h"
#include "settingslib/legacy/veld/veld_owner.h"
#include "settingslib/legacy/veld/veld_settings.h"
#include "settingslib/legacy/veld/veld_slots.h"
#include "settingslib/legacy/veld_fax.h"

using namespace veldfax;
using namespace veldtest;

namespace {

}  // namespace

TEST(VeldEntry, AllocationFreeAndDeviceOptionsOfBothGenerations) {
  {
    Veld v(true);
    EXPECT_EQ(v.h.layoutCode, 9);
    EXPECT_EQ(v.h.generation, 1);
    ASSERT_NE(v.Data(), nullptr);
    // The thirteen words are compared in one go, so a changed start value of any of them shows
    // here.
    const int16_t initial[13] = {2, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<int16_t>(v.Data()->words, v.Data()->words + 13), std::vector<int16_t>(initial, initial + 13));
    ASSERT_NE(v.Current(), nullptr);
    EXPECT_EQ(v.Current()->kind, 2);
    // 10000 stands for no password: it lies above what four digits can hold.
    EXPECT_EQ(v.Current()->password, 10000);
    EXPECT_EQ(v.S().changes[0], 0u);
  }
  {
    Veld v(false);
    ASSERT_NE(v.W95()->record, nullptr);
    ASSERT_NE(v.W95()->list, nullptr);
    EXPECT_EQ(Get16(v.W95()->record + rec95::kReport), 1);
    EXPECT_EQ(Get16(v.W95()->record + rec95::kNameSuffix), 1);
    EXPECT_EQ(Get16(v.W95()->list + list95::kKind), 2);
    EXPECT_EQ(v.W95()->count, 0);
    // The device options: the model code and, for a fax model, the stored record's prefixes and words.
    std::vector<BYTE> stored(kRecord95Size, 0);
    std::strcpy(reinterpret_cast<char*>(stored.data() + rec95::kExtensionPrefix), "9");
    std::strcpy(reinterpret_cast<char*>(stored.data() + rec95::kMultiSendName), "Group");
    stored[rec95::kDriverWords] = 5;
    HKEY key = OpenVeldDriverData95("Fax", KEY_WRITE);
    ASSERT_NE(key, nullptr);
    RegSetValueExA(key, "FAX", 0, REG_BINARY, stored.data(), static_cast<DWORD>(stored.size()));
    RegCloseKey(key);
    // Cleared first, so that the 9 below has to come from the call, which looks the driver name up
    // again.
    v.SetModel(0);
    ASSERT_EQ(Win95GetDeviceOptionsVeld(nullptr, &v.h), 1);
    EXPECT_EQ(v.W95()->model, 9);
    EXPECT_STREQ(reinterpret_cast<char*>(v.W95()->record + rec95::kExtensionPrefix), "9");
    EXPECT_STREQ(reinterpret_cast<char*>(v.W95()->record + rec95::kMultiSendName), "Group");
    EXPECT_EQ(v.W95()->record[rec95::kDriverWords], 5);
    std::strcpy(v.h.driverName, "Other Driver");
    SinkScope s;
    // Only the driver name has changed since the successful call, so it alone causes the refusal
    // and its single line.
    EXPECT_EQ(Win95GetDeviceOptionsVeld(nullptr, &v.h), 0);
    EXPECT_EQ(GetLibraryLastError(), 1801u);
    EXPECT_EQ(s.sink.Texts(), std::vector<std::string>{Message(4321)});
  }
  // With no entry there is nothing to free, and both generations answer 0.
  EXPECT_EQ(NT40FreePrnAPIEntryVeld(nullptr), 0);
  EXPECT_EQ(Win95FreePrnAPIEntryVeld(nullptr), 0);
}

TEST(VeldFaxSlots, ValuesReachTheirFieldsOnBothGenerations) {
  // Each case: the handler of the generation, the value or text, and where the stored value is read back.
  using Read = std::function<std::string(Veld&)>;
  // Turns a function that finds a word into one that returns it as decimal text, so numbers and
  // strings can share one table and one comparison.
  auto word = [](std::function<const BYTE*(Veld&)> at) {
    return Read([at](Veld& v) { return std::to_string(Get16(at(v))); });
  };
  auto text = [](std::function<const void*(Veld&)> at) {
    return Read([at](Veld& v) { return std::string(static_cast<const char*>(at(v))); });
  };
  // The index is captured by value, because the reader runs in the loop below, long after this
  // lambda has returned.
  auto ntWord = [&](int w) { return word([w](Veld& v) { return reinterpret_cast<const BYTE*>(&v.Data()->words[w]); }); };
  auto rec = [&](size_t at) { return word([at](Veld& v) { return v.W95()->record + at; }); };
  // A case uses either the value or the text; the other stays 0 or null. A value is a setting
  // code, and the stored word cannot be had by subtracting a fixed base: resolution 2532 is stored
  // as 2 and 2531 as 1, but for the additional-info suffix 2511 is stored as 2 and 2512 as 1.
  struct Case {
    bool nt;
    Slot slot;
    LONG value;
    const char* text;
    Read read;
    std::string stored;
  } cases[] = {
      {true, NT40SetFaxSendSheetVeld, 1, nullptr, ntWord(kWordCover), "1"},
      {false, Win95SetFaxSendSheetVeld, 0, nullptr, rec(rec95::kCover), "0"},
      {true, NT40SetFaxSheetLangVeld, 2541, nullptr, ntWord(kWordLanguage), "1"},
      {true, NT40SetFaxNameSuffixVeld, 2502, nullptr, ntWord(kWordNameSuffix), "2"},
      {false, Win95SetFaxNameSuffixVeld, 2901, nullptr, rec(rec95::kNameSuffix), "0"},
      {true, NT40SetFaxAddInfoSuffixVeld, 2511, nullptr, ntWord(kWordAddInfoSuffix), "2"},
      {false, Win95SetFaxAddInfoSuffixVeld, 2512, nullptr, rec(rec95::kAddInfoSuffix), "1"},
      {true, NT40SetFaxResVeld, 2532, nullptr, word([](Veld& v) { return NT40GetDmFaxResVeld(v.Dm()); }), "2"},
      {false, Win95SetFaxResVeld, 2531, nullptr, rec(rec95::kRes), "1"},
      {true, NT40SetFaxReportVeld, 2552, nullptr, word([](Veld& v) { return NT40GetDmFaxReportVeld(v.Dm()); }), "2"},
      {false, Win95SetFaxReportVeld, 2550, nullptr, rec(rec95::kReport), "0"},
      {true, NT40SetFaxAddSelfHeaderVeld, 0, "yes[own]",
       word([](Veld& v) { return NT40GetDmFaxAddSelfHeaderVeld(v.Dm()); }), "1"},
      {false, Win95SetFaxAddSelfHeaderVeld, 0, "NO", rec(rec95::kOwnHeader), "0"},
      {true, NT40SetFaxTimeVeld, 0, "23:05",
       Read([](Veld& v) {
         // The text 23:05 ends up as three words: 1 for timed sending, then 23 and 5.
         auto* w = v.Data()->words;
         return std::to_string(w[kWordTimed]) + "/" + std::to_string(w[kWordHour]) + "/" + std::to_string(w[kWordMinute]);
       }),
       "1/23/5"},
      {false, Win95SetFaxTimeVeld, 0, "7:30",
       Read([](Veld& v) {
         // Windows 95 splits the time: the timed flag is read from the record, hour and minute
         // from the list.
         BYTE* l = v.W95()->list;
         return std::to_string(Get16(v.W95()->record + rec95::kTimed)) + "/" + std::to_string(Get16(l + list95::kHour)) +
                "/" + std::to_string(Get16(l + list95::kMinute));
       }),
       "1/7/30"},
      {true, NT40SetFaxPageCountVeld, 0, "0042", ntWord(kWordPages), "42"},
      {false, Win95SetFaxPageCountVeld, 0, "",
       text([](Veld& v) { return v.W95()->list + list95::kPages; }), ""},
      {false, Win95SetFaxPageCountVeld, 0, "9999",
       text([](Veld& v) { return v.W95()->record + rec95::kPages; }), "9999"},
      {true, NT40SetFaxToNameVeld, 0, "Sales", text([](Veld& v) { return v.Current()->name; }), "Sales"},
      {false, Win95SetFaxToNameVeld, 0, "Sales", text([](Veld& v) { return v.W95()->entry + dest95::kName; }), "Sales"},
      {true, NT40SetFaxFromNameVeld, 0, "Me", text([](Veld& v) { return NT40GetDmFaxFromNameVeld(v.Dm()); }), "Me"},
      {false, Win95SetFaxFromTelNumVeld, 0, "03", text([](Veld& v) { return v.W95()->record + rec95::kSenderTel; }), "03"},
      {true, NT40SetFaxTitleVeld, 0, "T", text([](Veld& v) { return v.Data()->title; }), "T"},
      {false, Win95SetFaxTitleVeld, 0, "T",
       Read([](Veld& v) {
         // The title is kept in two places, and joining both texts makes a missing copy show.
         return std::string(reinterpret_cast<char*>(v.W95()->list + list95::kTitle)) + "|" +
                reinterpret_cast<char*>(v.W95()->record + rec95::kTitle);
       }),
       "T|T"},
      {false, Win95SetFaxMultiSendNameVeld, 0, "M",
       text([](Veld& v) { return v.W95()->record + rec95::kMultiSendName; }), "M"},
      {true, NT40SetFaxSendStyleVeld, 0, nullptr, Read([](Veld& v) { return std::to_string(v.S().faxSendStyle); }), "2"},
  };
  for (const Case& c : cases) {
    // A new fixture for each case, so that a change bit or origin left by another handler cannot
    // satisfy the checks.
    Veld v(c.nt);
    SinkScope s;
    ASSERT_EQ(c.slot(&v.e, v.Dm(), c.value, c.text), 1) << c.value << (c.text ? c.text : "");
    EXPECT_EQ(c.read(v), c.stored) << c.value << (c.text ? c.text : "");
    EXPECT_TRUE(s.sink.Texts().empty());
    // The fax data changed, except for the send style, which has a bit of its own.
    const bool style = c.slot == NT40SetFaxSendStyleVeld;
    EXPECT_EQ(HasChange(v.S(), veldbits::kFaxSendData), !style);
    EXPECT_EQ(HasChange(v.S(), veldbits::kFaxSendStyle), style);
    // The origin tells the generations apart: 1 after an NT 4 handler, 2 after a Windows 95 one.
    EXPECT_EQ(v.S().origin, c.nt ? 1u : 2u);
  }
}

TEST(VeldFaxSlots, RefusalsAndTheirMessages) {
  const std::string tooLong(209, 'x');
  // Not every refusal shows a line: a page count of 12a is refused silently, while 10000, a number
  // but too large, shows message 4350. A time must lie within the day, so 24:00 is refused with
  // 4441, and a name of 41 characters is too long and gives 4401.
  struct Case {
    bool nt;
    Slot slot;
    LONG value;
    const char* text;
    int result;
    std::string shown;  // the end of the one line shown; empty: none
    // Model 9 is a fax model. The cases with model 1, a print model, expect the fax handlers to
    // answer 4351.
    int16_t model = 9;
    // The version selects the layout, and not each layout has a place for each setting: under 6.10
    // the send-list file is refused with 4351 although the model is a fax model.
    const char* version = "6.30";
  } cases[] = {
      {true, NT40SetFaxResVeld, 2530, nullptr, 0, Message(4351), 1},
      {false, Win95SetFaxSheetLangVeld, 2540, nullptr, 0, Message(4351), 1},
      {true, NT40ResetFaxToNameVeld, 0, nullptr, 0, "FaxToName:" + Message(4351), 1},
      {true, NT40SetFaxResVeld, 2533, nullptr, 0, "FaxRes:Unknown Parameter"},
      {false, Win95SetFaxSendSheetVeld, 2, nullptr, 0, "FaxSendSheet:Unknown Parameter"},
      {true, NT40SetFaxSendStyleVeld, 5, nullptr, 0, "FAXSendStyle:Unknown Parameter"},
      {true, NT40SetFaxAddSelfHeaderVeld, 0, "Yesx", 0, "FaxAddSelfHeader:Unknown Parameter"},
      {true, NT40SetFaxPageCountVeld, 0, "12a", 0, ""},
      {true, NT40SetFaxPageCountVeld, 0, "10000", 0, Message(4350)},
      {true, NT40SetFaxTimeVeld, 0, "24:00", 0, Message(4441)},
      {false, Win95SetFaxTimeVeld, 0, "No:30", 0, Message(4441)},
      {true, NT40SetFaxToNameVeld, 0, "12345678901234567890123456789012345678901", 0, Message(4401)},
      {false, Win95SetFaxFromAddInfoVeld, 0, tooLong.c_str(), 0, Message(4401)},  // the record holds 208
      {true, NT40SetFaxSendListFileVeld, 0, "list.txt", 0, "FaxSendListFile:" + Message(4351), 9, "6.10"},
      {true, NT40SetFaxSendListFileVeld, 0, "list.txt", 0, "FaxSendListFile:" + Message(4351), 1},
  };
  for (const Case& c : cases) {
    Veld v(c.nt, c.version);
    v.SetModel(c.model);
    SinkScope s;
    EXPECT_EQ(c.slot(&v.e, v.Dm(), c.value, c.text), c.result) << c.shown;
    auto texts = s.sink.Texts();
    if (c.shown.empty()) {
      EXPECT_TRUE(texts.empty());
    } else {
      // Has to stop the test on failure, as the next check reads the first text. That one compares
      // only the end, because a keyword such as FaxToName: may stand before the message.
      ASSERT_EQ(texts.size(), 1u) << c.shown;
      EXPECT_TRUE(EndsWith(texts[0], c.shown)) << texts[0];
    }
    // Word 8 is checked besides word 0 because the bit of the send-list file lies there.
    EXPECT_EQ(v.S().changes[0], 0u) << c.shown;
    EXPECT_EQ(v.S().changes[8], 0u) << c.shown;
  }
  // A device mode of another driver stops every handler.
  Veld v(true);
  // Overwrites the mark, which is the first four private bytes, right behind the public part.
  std::memcpy(v.Dm() + sizeof(DEVMODEA), "XXXX", 4);
  EXPECT_EQ(NT40SetFaxTitleVeld(&v.e, v.Dm(), 0, "T"), 0);
  EXPECT_EQ(GetLibraryLastError(), 1801u);
}

TEST(VeldFaxSlots, DestinationsResetsAndTheSendListFile) {
  for (bool nt : {true, false}) {
    Veld v(nt);
    Slot naisen = nt ? NT40SetFaxToNAISENVeld : Win95SetFaxToNAISENVeld;
    Slot gaisen = nt ? NT40SetFaxToGAISENVeld : Win95SetFaxToGAISENVeld;
    Slot number = nt ? NT40SetFaxToNumberVeld : Win95SetFaxToNumberVeld;
    ASSERT_EQ(naisen(&v.e, v.Dm(), 0, "1[G3]"), 1);
    ASSERT_EQ(gaisen(&v.e, v.Dm(), 0, "2[G3]"), 1);
    ASSERT_EQ(number(&v.e, v.Dm(), 0, "3[G3]"), 1);
    EXPECT_TRUE(HasChange(v.S(), veldbits::kFaxToNaisen));
    EXPECT_TRUE(HasChange(v.S(), veldbits::kFaxToGaisen));
    EXPECT_TRUE(HasChange(v.S(), veldbits::kFaxToNumber));
    // Kinds: extension 1 on both; outside line 0 (NT 4) or 2 (Windows 95); plain number 2 or 0.
    std::vector<int> kinds;
    if (nt) {
      // NT 4 chains its destinations in a linked list, while Windows 95 puts them side by side in
      // the list block, kDestination95Size bytes apart. Both keep the order of entry.
      for (const FaxDestination* d = v.Data()->first; d; d = d->next) kinds.push_back(d->kind);
      EXPECT_EQ(kinds, (std::vector<int>{1, 0, 2}));
    } else {
      for (int i = 0; i < v.W95()->count; ++i)
        kinds.push_back(Get16(v.W95()->list + list95::kDestinations + i * kDestination95Size + dest95::kKind));
      EXPECT_EQ(kinds, (std::vector<int>{1, 2, 0}));
    }
    // Reset FaxToNum forgets them; Reset FaxTitle empties the title on every place that holds it.
    Slot title = nt ? NT40SetFaxTitleVeld : Win95SetFaxTitleVeld;
    ASSERT_EQ(title(&v.e, v.Dm(), 0, "Title"), 1);
    // The bit for FaxToNumber was already set by the number handler above. Without clearing it,
    // the check after the reset would pass even if the reset marked nothing.
    std::memset(v.S().changes, 0, sizeof v.S().changes);
    ASSERT_EQ((nt ? NT40ResetFaxToNumVeld : Win95ResetFaxToNumVeld)(&v.e, v.Dm(), 0, nullptr), 1);
    EXPECT_TRUE(HasChange(v.S(), veldbits::kFaxToNumber));
    if (nt) {
      EXPECT_EQ(v.Data()->count, 0);
      EXPECT_EQ(v.Data()->first, nullptr);
    } else {
      EXPECT_EQ(v.W95()->count, 0);
      // The reset clears the slot as well as the count: the first destination had kind 1 before,
      // so a reset that only set the count to 0 would leave that 1 here.
      EXPECT_EQ(Get16(v.W95()->list + list95::kDestinations + dest95::kKind), 0);
    }
    ASSERT_EQ((nt ? NT40ResetFaxTitleVeld : Win95ResetFaxTitleVeld)(&v.e, v.Dm(), 0, nullptr), 1);
    if (nt) {
      EXPECT_STREQ(v.Data()->title, "");
    } else {
      EXPECT_STREQ(reinterpret_cast<char*>(v.W95()->list + list95::kTitle), "");
      EXPECT_STREQ(reinterpret_cast<char*>(v.W95()->record + rec95::kTitle), "");
    }
    // Reset JobID needs no fax model and marks the JobID bit only.
    v.SetModel(1);
    std::strcpy(v.S().jobId, "J1");
    // Cleared again, because the title handlers have marked the fax data, and the last check of
    // this round wants that bit unset.
    std::memset(v.S().changes, 0, sizeof v.S().changes);
    ASSERT_EQ((nt ? NT40ResetJobIDVeld : Win95ResetJobIDVeld)(&v.e, v.Dm(), 0, nullptr), 1);
    EXPECT_STREQ(v.S().jobId, "");
    EXPECT_TRUE(HasChange(v.S(), veldbits::kJobId));
    EXPECT_FALSE(HasChange(v.S(), veldbits::kFaxSendData));
  }
  // The send-list file of a later NT 4 layout: kept up to 259 characters.
  Veld v(true);
  const std::string path(300, 'p');
  // A path that is too long is cut and not refused: of the 300 characters the first 259 are kept
  // and the result is still 1.
  ASSERT_EQ(NT40SetFaxSendListFileVeld(&v.e, v.Dm(), 0, path.c_str()), 1);
  EXPECT_EQ(std::string(v.S().faxSendListFile), path.substr(0, 259));
  EXPECT_TRUE(HasChange(v.S(), veldbits::kFaxSendListFile));
}
