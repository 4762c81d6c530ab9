// Printers for test machines: a builder of one printers.json record (see platform/spool/printers.h) and its
// printer data, installed with MachineFixture::AddPrinter.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/testing/fixture.h"
#include "platform/win/types.h"

namespace plat::testing {

class PrinterSetup {
 public:
  // A local printer on "USB001" with a "Generic PCL" 1.0.0.0 driver. Without papers, bins or resolutions of
  // its own it gets A4 (default) and Letter, one "Auto Select" tray and 600 dpi.
  explicit PrinterSetup(std::string name);

  PrinterSetup& Driver(const std::string& name, const std::string& version = "1.0.0.0",
                       const std::string& platform = "Windows NT x86");
  // The driver's main file, its data-manager module and driver folder (relative to the machine folder).
  PrinterSetup& DriverFiles(const std::string& file, const std::string& module = "", const std::string& directory = "");
  PrinterSetup& Port(const std::string& port);
  PrinterSetup& Attributes(DWORD attributes);
  // The user may use the printer but not change it (full-access opens are refused).
  PrinterSetup& UseOnly();
  // Paper in 0.1 mm; printable area left, top, right, bottom (default 4.2 mm margins).
  PrinterSetup& Paper(int id, const std::string& name, int width, int length);
  PrinterSetup& Paper(int id, const std::string& name, int width, int length, std::vector<int> printable);
  PrinterSetup& Bin(int id, const std::string& name);
  PrinterSetup& Resolution(int x, int y);
  PrinterSetup& UserSize(int minWidth, int minLength, int maxWidth, int maxLength);
  PrinterSetup& MaxCopies(int n);
  PrinterSetup& Duplex(bool on = true);
  PrinterSetup& Color(bool on = true);
  PrinterSetup& Collate(bool on = true);
  // A field of the default DEVMODE by its printers.json name ("paper", "source", "orientation", ...).
  PrinterSetup& Devmode(const std::string& field, const nlohmann::json& value);
  // The DEVMODE's private part (dmDriverExtra bytes) and driver version.
  PrinterSetup& Private(const std::vector<BYTE>& bytes, WORD driverVersion = 1);
  // A printer-data value (key "PrinterDriverData" unless given).
  PrinterSetup& Data(const std::string& name, DWORD type, const std::vector<BYTE>& bytes,
                     const std::string& key = "PrinterDriverData");
  PrinterSetup& DataString(const std::string& name, const std::string& value);
  PrinterSetup& DataDword(const std::string& name, DWORD value);
  // Any other member of the record.
  PrinterSetup& Set(const std::string& member, const nlohmann::json& value);

  const std::string& name() const { return name_; }
  nlohmann::json Record() const;

  struct DataValue {
    std::string key, name;
    DWORD type;
    std::vector<BYTE> bytes;
  };
  const std::vector<DataValue>& data() const { return data_; }

 private:
  std::string name_;
  nlohmann::json record_;
  std::vector<DataValue> data_;
};

}  // namespace plat::testing
