// Test fixtures: a fresh machine folder in a temporary directory, selected through LMD_MACHINE.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/registry/registry.h"

namespace plat::testing {

class PrinterSetup;  // platform/testing/printer_setup.h

class MachineFixture {
 public:
  // Where the folder is made: in the temp directory, or in memory (a folder of /dev/shm, where that is a
  // writable memory file system, else the temp directory) for tests that write the store often; the files
  // made are the same.
  enum class Place { Temp, Memory };
  // Makes an empty machine (Windows 10, code page 932) and points LMD_MACHINE at it. Unless the test chose
  // its own ($TMPDIR changed since the program started), the system temp folder is one of the fixture's,
  // beside the machine folder and removed with it, so what the code under test leaves there goes too.
  explicit MachineFixture(Place place = Place::Temp);
  ~MachineFixture();
  MachineFixture(const MachineFixture&) = delete;
  MachineFixture& operator=(const MachineFixture&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  // The fixture's temp folder, or empty when the test chose its own.
  const std::filesystem::path& tempFolder() const { return temp_; }
  MachineFixture& SetMachine(const MachineInfo& info);
  // A file under the machine folder with its version resource ("<file>.version.json", see
  // platform/win/version.h); the product version defaults to the file version.
  MachineFixture& AddDriverFile(const std::string& relativePath, const std::string& fileVersion,
                                const std::string& productVersion = "");

  // Registry values (key paths and names in UTF-8, "\\" between key path elements); the key is created.
  // These throw std::runtime_error when the registry refuses.
  MachineFixture& SetRegistryValue(HKEY hive, const std::string& keyPath, const std::string& name, DWORD type,
                                   const std::vector<BYTE>& bytes);
  MachineFixture& SetRegistryString(HKEY hive, const std::string& keyPath, const std::string& name,
                                    const std::string& value, DWORD type = REG_SZ);
  MachineFixture& SetRegistryDword(HKEY hive, const std::string& keyPath, const std::string& name, DWORD value);
  // A WIN.INI entry.
  MachineFixture& SetProfileString(const std::string& section, const std::string& key, const std::string& value);

  // Installs a printer (printers.json record, printer data in its registry key); `makeDefault` also names it
  // in WIN.INI. Throws std::runtime_error when the machine refuses.
  MachineFixture& AddPrinter(const PrinterSetup& printer, bool makeDefault = false);
  MachineFixture& SetDefaultPrinter(const std::string& name);

 private:
  std::filesystem::path folder_, temp_;
  std::string previous_, previousTemp_;
  bool hadPrevious_ = false, hadPreviousTemp_ = false;
};

}  // namespace plat::testing
