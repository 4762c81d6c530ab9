/*
 * Checks how a user's settings record is written, read back and partly updated in the registry on
 * both generations. The tests first store a PRNID value for the printer, because the printer
 * identifier derived from it names the user's key. They then pass a raw settings block to the
 * writer and compare the fields the reader returns. On NT 4 the record can be read and written
 * without being prepared, while on Windows 95 it has to exist before either call succeeds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "settingslib/legacy/rtn/rtn_job_owner.h"
#include "settingslib/legacy/rtn/rtn_user_settings.h"
#include "settingslib/legacy/tests/rtn_machine.h"

namespace {

void SetPrnId(const char* printer) {
  HKEY k = nullptr;
  const std::string path = std::string("System\\CurrentControlSet\\Control\\Print\\Printers\\") + printer +
                           "\\PrinterDriverData";
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr), 0);
  // The identifier is the first 16 bytes in lowercase hex: 0x0A, 0xFF, 1 to 14 give "0aff01...0e".
  // The two 99 bytes and the zeros behind them must not show up in it.
  BYTE id[20] = {0x0A, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 99, 99};
  RegSetValueExA(k, "PRNID", 0, REG_BINARY, id, sizeof id);
  RegCloseKey(k);
}

// Builds the raw block the writers take, with each value at its fixed byte offset. The block
// starts zeroed, so unset fields are empty. t128 starts at 550 and name at 679, which leaves 129
// bytes for t128 with its terminator; a longer text would run into the name, and strcpy does not
// check.
std::vector<BYTE> Block(const char* name, const char* t9, const char* t128, short sendMail) {
  std::vector<BYTE> b(5580, 0);
  std::strcpy(reinterpret_cast<char*>(b.data() + 679), name);
  std::strcpy(reinterpret_cast<char*>(b.data() + 774), t9);
  std::strcpy(reinterpret_cast<char*>(b.data() + 550), t128);
  std::memcpy(b.data() + 384, &sendMail, 2);
  return b;
}

void Open(const char* name) {
  HANDLE h = nullptr;
  ASSERT_TRUE(OpenPrinterA(name, &h, nullptr));
  ClosePrinter(h);
}

}  // namespace

TEST(RtnUserSettings, Nt4RecordAndTheKindFiveOwner) {
  rtntest::Machine machine(rtntest::Xp());
  rtntest::Printer p;
  p.mainFile = "rtnfx3.dll";  // class 3: keeps kind 5 on NT 4
  p.dataSize = 2000;
  machine.Add(p);
  Open("RTN");
  SetPrnId("RTN");
  EXPECT_EQ(RtnPrinterIdentifier("RTN"), "0aff0102030405060708090a0b0c0d0e");
  RtnUserSetting s;
  ASSERT_EQ(NT40ReadUserSettingInfoRtn("RTN", &s), 1);  // the user's key is new: from the printer data
  EXPECT_EQ(s.userName, "");
  const std::vector<BYTE> block = Block("Alice", "NINECHARS", "Long text", 1);
  ASSERT_EQ(NT40WriteUserSettingInfoRtn("RTN", block.data()), 1);
  ASSERT_EQ(NT40ReadUserSettingInfoRtn("RTN", &s), 1);
  EXPECT_EQ(s.userName, "Alice");
  EXPECT_EQ(s.text9, "NINECHAR");  // eight characters and the terminator
  EXPECT_EQ(s.text128, "Long text");
  EXPECT_EQ(s.sendMail, 1);
  // Kind 5 on a later layout: the record takes the new name and keeps the rest.
  rtntest::UseLayout(1, 9);
  // Goes through the job owner setter instead of the record writer, so the reads below show that
  // both work on the same record.
  ASSERT_EQ(NT40SetJobOwnerRtn("RTN", 5, "Bob"), 1);
  ASSERT_EQ(NT40ReadUserSettingInfoRtn("RTN", &s), 1);
  EXPECT_EQ(s.userName, "Bob");
  EXPECT_EQ(s.text128, "Long text");
  EXPECT_EQ(s.sendMail, 1);
}

TEST(RtnUserSettings, Windows95Record) {
  rtntest::Machine machine(rtntest::Win98());
  machine.Add(rtntest::Printer{});
  SetPrnId("RTN");
  RtnUserSetting s;
  EXPECT_EQ(Win95ReadUserSettingInfoRtn("RTN", &s), 0);  // no record: nothing is made
  const std::vector<BYTE> block = Block("Alice", "ABCDEFGHI", "Text", 2);
  // The write is refused as well while the record is missing; it does not create one.
  EXPECT_EQ(Win95WriteUserSettingInfoRtn("RTN", block.data()), 0);
  HKEY k = nullptr;
  const std::string key = "Software\\Halvern Pellago\\QV Printer Driver Data\\" + RtnPrinterIdentifier("RTN");
  // The last part of the key is the printer identifier, so SetPrnId has to run before this path is
  // built.
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr), 0);
  std::vector<BYTE> record(247, 0);
  // A name different from the block's "Alice" makes it visible below which of the two survives the
  // write.
  std::strcpy(reinterpret_cast<char*>(record.data() + 40), "Owner");
  record[116] = 1;
  RegSetValueExA(k, "UserSettingInfo", 0, REG_BINARY, record.data(), 247);
  RegCloseKey(k);
  ASSERT_EQ(Win95WriteUserSettingInfoRtn("RTN", block.data()), 1);
  ASSERT_EQ(Win95ReadUserSettingInfoRtn("RTN", &s), 1);
  EXPECT_EQ(s.userName, "Owner");  // the Windows 95 write leaves the user name
  EXPECT_EQ(s.text9, "ABCDEFGH");
  EXPECT_EQ(s.text128, "Text");
  // The block's 2 reads back as 0, whereas the 1 in the NT 4 test came back as 1.
  EXPECT_EQ(s.sendMail, 0);
}
