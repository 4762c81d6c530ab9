/*
 * Shows the print position dialog without a screen and checks what OK or Cancel leaves in the
 * machine's store. A test makes a TFormAdjust, lets FormCreate load the printer list and the first
 * printer's values, hands over the coming answers with answers(), and calls ShowModal. The results
 * are read back from three places: the form's own texts, the per-printer registry values through
 * stored(), and the transcript file, which holds what was shown. answers() has to come before the
 * ShowModal it serves.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/machine/store_db.h"
#include "platform/registry/registry.h"
#include "platform/testing/fixture.h"
#include "platform/testing/store_faults.h"
#include "platform/testing/printer_setup.h"
#include "platform/ui/backend.h"
#include "printprog/print/uPrinters.h"
#include "printprog/ui/uFormAdjust.h"

namespace {

using namespace lmp;
using plat::testing::PrinterSetup;

class FormAdjustTest : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_.AddPrinter(PrinterSetup("Front"), true);
    machine_.AddPrinter(PrinterSetup("Back"));
    ResetSecondPrinter();
    script_ = (machine_.folder() / "script.jsonl").string();
    transcript_ = (machine_.folder() / "transcript.jsonl").string();
    setenv("LMD_UI", "headless", 1);
    setenv("LMD_UI_TRANSCRIPT", transcript_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("LMD_UI_SCRIPT");
    unsetenv("LMD_UI_TRANSCRIPT");
    plat::ui::ResetBackend();
  }
  // The answers of the next showings.
  void answers(const std::string& lines) {
    // The temporary stream closes at the end of this statement, so the script is wholly on disk
    // before the backend is reset and a new one can read it.
    std::ofstream(script_) << lines;
    setenv("LMD_UI_SCRIPT", script_.c_str(), 1);
    plat::ui::ResetBackend();
  }
  // Reads one value under the printer's key. A missing key and a missing value both give "(none)",
  // so a test can tell "never stored" from a stored "0".
  std::u16string stored(const std::u16string& printer, const char16_t* name) {
    HKEY key = nullptr;
    const std::u16string path = std::u16string(kPrinterSettingsKey) + u"\\" + printer;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return u"(none)";
    // Zero-filled, so a text shorter than the buffer stays terminated whatever length the query
    // reports. The size passed on is in bytes, not characters.
    char16_t buffer[64] = {};
    DWORD size = sizeof buffer, type = 0;
    const LONG r = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    return r == ERROR_SUCCESS ? std::u16string(buffer) : u"(none)";
  }
  plat::testing::MachineFixture machine_;
  std::string script_, transcript_;
};

TEST_F(FormAdjustTest, OkWithoutChangesStoresTheDefaults) {
  TFormAdjust form;
  form.FormCreate();
  EXPECT_EQ(form.ComboBoxPrinter, (std::vector<std::u16string>{u"Front", u"Back"}));
  EXPECT_EQ(form.ComboBoxPrinterIndex, 0);
  EXPECT_EQ(form.EditWidth, u"100");
  EXPECT_EQ(form.EditDown, u"0");
  answers(R"({"kind": "dialog", "name": "adjustPosition", "answer": "ok"})" "\n");
  EXPECT_EQ(form.ShowModal(), plat::ui::kIdOk);
  EXPECT_EQ(stored(u"Front", u"width"), u"100");
  EXPECT_EQ(stored(u"Front", u"height"), u"100");
  EXPECT_EQ(stored(u"Front", u"right"), u"0");
  EXPECT_EQ(stored(u"Front", u"down"), u"0");
  EXPECT_EQ(stored(u"Back", u"width"), u"(none)");
}

TEST_F(FormAdjustTest, BoxesThatAreNotNumbersKeepTheirField) {
  // Back starts with 2 to show which value OK writes. Picking printer 1 in the dialog does not
  // load Back's values, so the 0 loaded for Front replaces the 2, while the width box, a real
  // number, is taken as 98.5.
  CPrinterSettings earlier(u"Back");
  earlier.settingRight = 2;
  earlier.saveSettings();
  TFormAdjust form;
  form.FormCreate();
  answers(R"({"kind": "dialog", "name": "adjustPosition", "answer": "ok", "printer": 1, "right": "abc", )"
          R"("width": "98.5"})" "\n");
  form.ShowModal();
  const CPrinterSettings back(u"Back");
  EXPECT_EQ(back.settingWidth, 98.5);
  EXPECT_EQ(back.settingRight, 0);  // the field as loaded for Front: "abc" changes nothing
  EXPECT_EQ(stored(u"Back", u"width"), u"98.5");
  EXPECT_EQ(stored(u"Front", u"width"), u"(none)");
  EXPECT_EQ(form.EditRight, u"abc");
}

TEST_F(FormAdjustTest, CancelKeepsTheTypedTextsAndStoresNothing) {
  TFormAdjust form;
  form.FormCreate();
  answers(R"({"kind": "dialog", "name": "adjustPosition", "answer": "cancel", "down": "7"})" "\n");
  EXPECT_EQ(form.ShowModal(), plat::ui::kIdCancel);
  EXPECT_EQ(form.EditDown, u"7");
  EXPECT_EQ(stored(u"Front", u"down"), u"(none)");
}

// OK that cannot store the boxes (the values loaded for the printer could not be read, or another program holds
// the store at OK) says so in a message, and what was stored stays.
TEST_F(FormAdjustTest, OkThatCannotStoreSaysSo) {
  // A short wait lets the attempts on the held store give up soon; the end of the test puts the
  // longer wait back for the tests after it.
  plat::testing::SetStoreLockWait(50);
  for (const bool unreadAtLoad : {true, false}) {
    SCOPED_TRACE(unreadAtLoad ? "load failed" : "store held at OK");
    CPrinterSettings earlier(u"Front");
    earlier.settingRight = 7;
    ASSERT_TRUE(earlier.saveSettings());
    TFormAdjust form;
    form.FormCreate();
    ASSERT_EQ(form.EditRight, u"7");
    if (unreadAtLoad) {
      // Another program holds the store in exclusive locking mode while the printer's values load.
      plat::db::CloseThreadConnections();
      sqlite3* holder = nullptr;
      ASSERT_EQ(sqlite3_open((machine_.folder() / "machine.db").c_str(), &holder), SQLITE_OK);
      // In exclusive locking mode SQLite keeps the file lock after COMMIT, so the load below fails
      // although no transaction is open. The lock goes when the holder closes.
      ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE held(x); COMMIT",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
      form.LoadSetting(u"Front");
      sqlite3_exec(holder, "DROP TABLE held", nullptr, nullptr, nullptr);
      sqlite3_close(holder);
      plat::db::CloseThreadConnections();
      ASSERT_NE(form.printerSettings->readError, 0);
    }
    // The transcript of the pass before goes, so that a message found below belongs to this
    // showing.
    std::remove(transcript_.c_str());
    answers(R"({"kind": "dialog", "name": "adjustPosition", "answer": "ok", "right": "3", "width": "90"})" "\n");
    {
      // Lives only to the end of this block: the store is free again when stored() reads it, while
      // ShowModal still met the lock.
      std::optional<plat::testing::StoreLockHolder> holder;
      if (!unreadAtLoad) {
        holder.emplace();
        ASSERT_TRUE(holder->ok());
      }
      EXPECT_EQ(form.ShowModal(), plat::ui::kIdOk);
    }
    EXPECT_EQ(stored(u"Front", u"right"), u"7");
    EXPECT_EQ(stored(u"Front", u"width"), u"100");
    std::ifstream in(transcript_);
    std::string line, shown;
    while (std::getline(in, line)) {
      const nlohmann::json event = nlohmann::json::parse(line);
      if (event.value("event", "") == "messageBox") shown = event.value("text", "");
    }
    EXPECT_EQ(shown, "The print position correction could not be stored.");
  }
  plat::testing::SetStoreLockWait(10000);
}

TEST_F(FormAdjustTest, CaptionsInBothLanguages) {
  struct Row {
    const char* field;  // in the shown dialog: "labels", "units" or "buttons" and the field
    const char* en;
    const char* ja;
  } rows[] = {
      {"/labels/printer", "Printer", "プリンタ"}, {"/labels/width", "Width", "横幅"},
      {"/labels/height", "Height", "縦幅"},       {"/labels/right", "Right", "右に移動"},
      {"/labels/down", "Down", "下に移動"},       {"/units/width", "%", "%"},
      {"/units/height", "%", "%"},                {"/units/right", "mm", "mm"},
      {"/units/down", "mm", "mm"},                {"/buttons/ok", "OK", "OK"},
      {"/buttons/cancel", "Cancel", "キャンセル"}, {"/caption", "Adjusting position", "印刷位置調整"},
  };
  for (const bool ja : {true, false}) {
    // The language is chosen before FormCreate and the showing, and each pass has a form of its
    // own, so no caption is carried over.
    TFormAdjust form;
    if (ja) form.toJa();
    else form.toEn();
    form.FormCreate();
    std::remove(transcript_.c_str());
    answers(R"({"kind": "dialog", "name": "adjustPosition", "answer": "cancel"})" "\n");
    form.ShowModal();
    std::ifstream in(transcript_);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const nlohmann::json shown = nlohmann::json::parse(line);
    // A field missing from the event reads as "", which equals none of the expected texts and so
    // fails.
    for (const Row& r : rows)
      EXPECT_EQ(shown.value(nlohmann::json::json_pointer(r.field), ""), ja ? r.ja : r.en) << r.field << " ja=" << ja;
  }
}

}  // namespace
