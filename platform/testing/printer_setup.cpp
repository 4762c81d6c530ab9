#include "platform/testing/printer_setup.h"

#include <stdexcept>

#include "platform/machine/machine.h"
#include "platform/spool/printers.h"
#include "platform/text/text.h"

namespace plat::testing {

using nlohmann::json;

namespace {

std::string Hex(const std::vector<BYTE>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (BYTE b : bytes) {
    s.push_back(digits[b >> 4]);
    s.push_back(digits[b & 15]);
  }
  return s;
}

}  // namespace

PrinterSetup::PrinterSetup(std::string name) : name_(std::move(name)) {
  record_ = json{{"name", name_},
                 {"port", "USB001"},
                 {"driver", {{"name", "Generic PCL"}, {"version", "1.0.0.0"}, {"platform", "Windows NT x86"}}},
                 {"devmode", json::object()},
                 {"maxCopies", 999}};
}

PrinterSetup& PrinterSetup::Driver(const std::string& name, const std::string& version, const std::string& platform) {
  record_["driver"]["name"] = name;
  record_["driver"]["version"] = version;
  record_["driver"]["platform"] = platform;
  return *this;
}

PrinterSetup& PrinterSetup::DriverFiles(const std::string& file, const std::string& module,
                                        const std::string& directory) {
  record_["driver"]["file"] = file;
  if (!module.empty()) record_["driver"]["module"] = module;
  if (!directory.empty()) record_["driver"]["directory"] = directory;
  return *this;
}

PrinterSetup& PrinterSetup::Port(const std::string& port) { return Set("port", port); }
PrinterSetup& PrinterSetup::Attributes(DWORD attributes) { return Set("attributes", attributes); }
PrinterSetup& PrinterSetup::UseOnly() { return Set("admin", false); }

PrinterSetup& PrinterSetup::Paper(int id, const std::string& name, int width, int length) {
  record_["papers"].push_back(json{{"id", id}, {"name", name}, {"size", {width, length}}});
  return *this;
}

PrinterSetup& PrinterSetup::Paper(int id, const std::string& name, int width, int length, std::vector<int> printable) {
  record_["papers"].push_back(json{{"id", id}, {"name", name}, {"size", {width, length}}, {"printable", printable}});
  return *this;
}

PrinterSetup& PrinterSetup::Bin(int id, const std::string& name) {
  record_["bins"].push_back(json{{"id", id}, {"name", name}});
  return *this;
}

PrinterSetup& PrinterSetup::Resolution(int x, int y) {
  record_["resolutions"].push_back(json{x, y});
  return *this;
}

PrinterSetup& PrinterSetup::UserSize(int minWidth, int minLength, int maxWidth, int maxLength) {
  return Set("userSize", json{{"min", {minWidth, minLength}}, {"max", {maxWidth, maxLength}}});
}

PrinterSetup& PrinterSetup::MaxCopies(int n) { return Set("maxCopies", n); }
PrinterSetup& PrinterSetup::Duplex(bool on) { return Set("duplex", on); }
PrinterSetup& PrinterSetup::Color(bool on) { return Set("color", on); }
PrinterSetup& PrinterSetup::Collate(bool on) { return Set("collate", on); }

PrinterSetup& PrinterSetup::Devmode(const std::string& field, const json& value) {
  record_["devmode"][field] = value;
  return *this;
}

PrinterSetup& PrinterSetup::Private(const std::vector<BYTE>& bytes, WORD driverVersion) {
  record_["devmode"]["private"] = Hex(bytes);
  record_["devmode"]["extra"] = bytes.size();
  record_["devmode"]["driverVersion"] = driverVersion;
  return *this;
}

PrinterSetup& PrinterSetup::Data(const std::string& name, DWORD type, const std::vector<BYTE>& bytes,
                                 const std::string& key) {
  data_.push_back(DataValue{key, name, type, bytes});
  return *this;
}

PrinterSetup& PrinterSetup::DataString(const std::string& name, const std::string& value) {
  std::vector<BYTE> bytes;
  std::u16string w = Utf8ToUtf16(value);
  for (char16_t c : w) {
    bytes.push_back(static_cast<BYTE>(c & 0xFF));
    bytes.push_back(static_cast<BYTE>(c >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return Data(name, REG_SZ, bytes);
}

PrinterSetup& PrinterSetup::DataDword(const std::string& name, DWORD value) {
  std::vector<BYTE> bytes(4);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<BYTE>(value >> (8 * i));
  return Data(name, REG_DWORD, bytes);
}

PrinterSetup& PrinterSetup::Set(const std::string& member, const json& value) {
  record_[member] = value;
  return *this;
}

json PrinterSetup::Record() const {
  json r = record_;
  if (!r.contains("papers")) {
    r["papers"] = json::array({json{{"id", 9}, {"name", "A4"}, {"size", {2100, 2970}}},
                               json{{"id", 1}, {"name", "Letter"}, {"size", {2159, 2794}}}});
  }
  if (!r.contains("bins")) r["bins"] = json::array({json{{"id", 7}, {"name", "Auto Select"}}});
  if (!r.contains("resolutions")) r["resolutions"] = json::array({json{600, 600}});
  return r;
}

MachineFixture& MachineFixture::AddPrinter(const PrinterSetup& printer, bool makeDefault) {
  json rec = printer.Record();
  bool ok = spool::UpdatePrinterStore([&](json& root) {
    if (!root.is_object()) root = json::object();
    json& list = root["printers"];
    if (!list.is_array()) list = json::array();
    // A printer added again under its name replaces the earlier record.
    for (auto it = list.begin(); it != list.end();)
      it = it->is_object() && it->value("name", std::string()) == printer.name() ? list.erase(it) : it + 1;
    list.push_back(rec);
    return true;
  });
  if (!ok) throw std::runtime_error("AddPrinter " + printer.name() + ": the printers' store not written");
  const std::string key = "System\\CurrentControlSet\\Control\\Print\\Printers\\" + EscapeName(printer.name());
  // The printer's key exists from the start, so the spooler seeds nothing over these values.
  std::u16string dataKey = Utf8ToUtf16(key + "\\PrinterDriverData");
  HKEY k = nullptr;
  LONG rc = RegCreateKeyExW(HKEY_LOCAL_MACHINE, dataKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr);
  if (rc != ERROR_SUCCESS) throw std::runtime_error("AddPrinter " + printer.name() + ": registry error " + std::to_string(rc));
  RegCloseKey(k);
  // As the spooler installs it, the printer's key names the printer and its driver.
  SetRegistryString(HKEY_LOCAL_MACHINE, key, "Name", printer.name());
  SetRegistryString(HKEY_LOCAL_MACHINE, key, "Printer Driver", rec.value("/driver/name"_json_pointer, std::string()));
  for (const auto& d : printer.data()) SetRegistryValue(HKEY_LOCAL_MACHINE, key + "\\" + d.key, d.name, d.type, d.bytes);
  // The record just stored names the port: no need to read the store back.
  if (makeDefault) SetProfileString("windows", "device", printer.name() + ",winspool," + rec.value("port", "USB001"));
  return *this;
}

MachineFixture& MachineFixture::SetDefaultPrinter(const std::string& name) {
  std::string port = "USB001";
  json root = spool::ReadPrinterStore();
  if (root.contains("printers"))
    for (const json& p : root["printers"])
      if (p.value("name", std::string()) == name) port = p.value("port", port);
  return SetProfileString("windows", "device", name + ",winspool," + port);
}

}  // namespace plat::testing
