#include "platform/ui/driver_dialog.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/spool/devmode.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/ui/backend.h"

namespace {

using plat::testing::MachineFixture;
using plat::testing::PrinterSetup;

class DriverDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    machine_.AddPrinter(PrinterSetup("Office").Duplex().Private({1, 2, 3, 4}));
    script_ = (machine_.folder() / "script.jsonl").string();
    transcript_ = (machine_.folder() / "transcript.jsonl").string();
    ::setenv("LMD_UI_SCRIPT", script_.c_str(), 1);
    ::setenv("LMD_UI_TRANSCRIPT", transcript_.c_str(), 1);
    ASSERT_TRUE(OpenPrinterW(u"Office", &printer_, nullptr));
    plat::ui::InstallDriverPropertyDialog();
  }
  void TearDown() override {
    plat::SetDriverPropertyHook(nullptr);
    ClosePrinter(printer_);
    ::unsetenv("LMD_UI_SCRIPT");
    ::unsetenv("LMD_UI_TRANSCRIPT");
    plat::ui::ResetBackend();
  }
  // Runs the prompt with the given script line; answers DocumentProperties' result and the output device mode.
  LONG Prompt(const std::string& scriptLine, std::vector<BYTE>& out) {
    std::ofstream(script_) << scriptLine << "\n";
    plat::ui::ResetBackend();
    LONG size = DocumentPropertiesW(nullptr, printer_, nullptr, nullptr, nullptr, 0);
    out.assign(static_cast<size_t>(size), 0);
    return DocumentPropertiesW(nullptr, printer_, nullptr, reinterpret_cast<DEVMODEW*>(out.data()), nullptr,
                               DM_IN_PROMPT | DM_OUT_BUFFER);
  }
  MachineFixture machine_;
  std::string script_, transcript_;
  HANDLE printer_ = nullptr;
};

TEST_F(DriverDialogTest, ScriptedFieldsAreMergedOnOk) {
  std::vector<BYTE> dm;
  ASSERT_EQ(Prompt(R"({"kind": "dialog", "name": "driverProperties", "answer": "ok", "copies": 3, )"
                   R"("orientation": 2, "duplex": 2, "paperSize": 9999})",
                   dm),
            IDOK);
  const auto* d = reinterpret_cast<const DEVMODEW*>(dm.data());
  EXPECT_EQ(d->dmCopies, 3);
  EXPECT_EQ(d->dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(d->dmDuplex, 2);
  EXPECT_EQ(d->dmPaperSize, DMPAPER_A4);  // an unknown paper keeps the printer's default
  std::ifstream in(transcript_);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(nlohmann::json::parse(line),
            (nlohmann::json{{"event", "dialog"}, {"name", "driverProperties"}, {"answer", "ok"}, {"printer", "Office"}}));
}

TEST_F(DriverDialogTest, CancelOrNoAnswerKeepsTheDeviceMode) {
  for (const char* line : {R"({"kind": "dialog", "name": "driverProperties", "answer": "cancel", "copies": 5})",
                           R"({"kind": "messageBox", "answer": "ok"})"}) {
    std::vector<BYTE> dm;
    EXPECT_EQ(Prompt(line, dm), IDCANCEL) << line;
    EXPECT_EQ(reinterpret_cast<const DEVMODEW*>(dm.data())->dmCopies, 1) << line;
  }
}

}  // namespace
