/*
 * Drives the fax part of the model base against a module double kept in a JSON store, and checks
 * what ends up in the module's lists, the attribute copies and the registry. A test sets its knobs
 * (forced results, missing functions, extra values, the Model switches) and then calls Install,
 * which writes the store, registers the test model and opens the printer through the exported API.
 * It then sets items by number, calls a writer, and reads the result back from the store or the
 * registry. Item changes show in the store after a save. Close ends a pass, so loops can install
 * again with other knobs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/machine/machine.h"
#include "platform/registry/registry.h"
#include "platform/text/text.h"
#include "platform/win/memory.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/itemtables/ddm_item_rows.h"
#include "settingslib/ddm/tests/ddm_test_support.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/nondevice.h"
#include "settingslib/frame/registry.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/model_base.h"

extern "C" {
// The exported calls are declared here by hand with C linkage, so their parameters and results
// must stay in step with the definitions; the linker would not notice a changed parameter list.
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_Destroy(ApiHandle*);
int qvPAPI_SetEX(ApiHandle*, const char*);
int qvPAPI_SetDefaultPrinter(ApiHandle*, int);
int qvPAPI_SetDevmodeInfo(ApiHandle*, const DEVMODEA*);
}

using nlohmann::json;

namespace {

// Driver hands out the row's name as a C string, so the catalogue name must end with a null
// character.
const catalogue::DriverRow& kRow = catalogue::kFixtel42Fax;
const char* Driver() { return kRow.name.data(); }
// Both keys hold values named RTN_FAX_SENDER1, RTN_FAX_SENDER2 and so on, one for a sender. The
// first key takes the plain sender record, the second the record followed by the sender text.
constexpr char kKey[] = "Software\\Halvern Pellago\\QV RTN Printer Driver\\Telvane\\SenderInfo";
constexpr char kKey2[] = "Software\\Halvern Pellago\\QV RTN Printer Driver\\Telvane\\SenderInfo2";
// A sender record is 41 + 41 + 209 + 31 + 31 = 353 bytes: name, from, information, telephone and
// fax, at offsets 0, 41, 82, 291 and 322. A sender text is 129 bytes. Both blocks have room for
// ten entries behind a four-byte start, which makes 3534 and 1294 bytes.
constexpr size_t kSendersSize = 4 + 10 * 353, kTextsSize = 4 + 10 * 129;

using ModuleLayout = ddmtest::TableLayout<CDdmDllAdapter>;

// Factory handed to the driver registration. The caller gets the object with one reference; when
// attaching or running the item table fails, that reference is dropped here and null is returned.
// The table runs only after a successful attach.
CDdmDataBase* CreateModuleLayout(const char* printer, const DdmDriverRegistration* reg) {
  auto* data = new ModuleLayout(reg->itemSet, reg->locationCallback);
  data->AddRef();
  if (!data->Attach(printer, reg) || !data->RunItemTable(kDdmAccessRegister, nullptr, 1)) {
    data->Release();
    return nullptr;
  }
  return data;
}

// A fax model whose master set carries the address book and the sender blocks, as the fax item tables give.
class Model : public CQvDdmBase {
 public:
  using CQvDdmBase::CQvDdmBase;
  // The setters change the protected fields after the object exists, so one installed printer can
  // play another system, kind or type without a new registration.
  void SetOsCode(DWORD code) { osCode_ = code; }
  void SetKind(LONG kind) { kind_ = kind; }
  void SetTypeDetail(LONG detail) { typeDetail_ = detail; }
  // Calls the CDrvQvBase loader by its qualified name, which bypasses any override in CQvDdmBase,
  // and then adds the record attributes by hand. They go only into the master set; other sets
  // loaded through this method stay without them.
  int LoadAttributeSet(DdmItemList* items, CAttrSet* set, const LONG* ignore) override {
    const int r = CDrvQvBase::LoadAttributeSet(items, set, ignore);
    if (set == &master_) {
      if (withBook) set->Add(0xCF02, std::make_unique<CAttrRecordArray>(nullptr, 0, GetMaxFaxAddressCount()));
      if (withSenders) {
        // The blocks start zeroed, so a sender entry that was never copied reads as an empty name.
        // The tests use this to tell an untouched copy from a filled one.
        std::vector<BYTE> senders(kSendersSize, 0), texts(kTextsSize, 0);
        senders[0] = 0xAA;  // the first four bytes are not the list's
        set->Add(0xCF03, std::make_unique<CAttrBinaryValue>(senders.data(), static_cast<DWORD>(senders.size())));
        if (withTexts)
          set->Add(0xCF05, std::make_unique<CAttrBinaryValue>(texts.data(), static_cast<DWORD>(texts.size())));
      }
    }
    return r;
  }
  // Static because the set is loaded while the object is being made, before a test could reach it.
  // They keep their values between tests, so SetUp turns them on again, and a test must change
  // them before Install. Turning withSenders off drops the texts too.
  static inline bool withSenders = true, withTexts = true, withBook = true;
};

// A string entry of the store. The size must agree with the size SetUp gives the same item in the
// module table, for example 209 for item 541.
json Text(DWORD size, const std::string& text = "") { return {{"size", size}, {"text", text}}; }

// A sender list entry as the module double stores it: the name appears both as the entry's name
// and as item 539, and item 540 holds the from name. The remaining texts are present but empty.
json Sender(const std::string& name, const std::string& from) {
  return {{"name", name}, {"strings", {{"539", Text(41, name)}, {"540", Text(41, from)}, {"541", Text(209, "")},
                                       {"542", Text(31, "")}, {"543", Text(31, "")}, {"568", Text(129, "")}}}};
}

struct Sent {
  std::string name, from, info, tel, fax, text;
};

// Keeps one printer, one model registration and one API handle at a time. The helpers below look
// either at the saved store (Kept and its relatives), at the live object (Item, SenderCopy,
// SenderTextCopy, Book) or at the registry (Value, ValueCount).
class ModelFaxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table is static and some tests add rows or change sizes, so it is rebuilt from nothing
    // before a test.
    ModuleLayout::table.clear();
    for (DWORD id : {257u, 380u, 504u, 514u, 516u, 530u, 531u, 532u, 534u, 535u})
      ModuleLayout::table.push_back(ddmtab::ModuleInt(id));
    // Text items with their field sizes. The sender items 539 to 543 and 568 have the same sizes
    // as the fields of the sender records, so a text that fits the item also fits the copy.
    for (auto [id, size] : std::vector<std::pair<DWORD, LONG>>{{515, 129}, {517, 41}, {518, 83}, {533, 9}, {536, 60},
                                                                {537, 21}, {538, 21}, {539, 41}, {540, 41}, {541, 209},
                                                                {542, 31}, {543, 31}, {568, 129}, {374, 260},
                                                                {375, 260}})
      ModuleLayout::table.push_back(ddmtab::ModuleText(id, size));
    Model::withSenders = Model::withTexts = Model::withBook = true;
  }
  void TearDown() override { Close(); }

  // The printer "Fax" with the module double holding `senders` in its sender list.
  void Install(const std::vector<std::string>& senders = {}) {
    std::string module(catalogue::kDdmModuleNames[0]);
    // The file, its version file and the printer's file list all use the upper-case name, which
    // matters on a file system that tells cases apart. The cast to unsigned char is needed because
    // toupper is undefined for negative values.
    for (char& c : module) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::filesystem::path dir = machine.folder() / ddmtest::kDriverFolder;
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::string(LMD_BIN_DIR) + "/libddm_double_" + moduleBuild + ".so", dir / module,
                               std::filesystem::copy_options::overwrite_existing);
    plat::WriteJsonFileAtomic(dir / (module + ".version.json"), json{{"fileVersion", "1.1.0.4"}});
    // The two bytes of PRNID, 1A and 05, reappear as the key name 1A05 under which the SP
    // information tests look for the record.
    machine.AddPrinter(ddmtest::DriverPrinter("Fax", kRow, "2.5.20.5", {"QVRES.DLL", module})
                           .Private(std::vector<BYTE>(32, 0), 7)
                           .Data("PRNID", REG_BINARY, {0x1A, 0x05}),
                       true);
    ddmtest::AddDriverFile(machine, "QVDRV.DLL", "2.5.20.5");
    // The sender list and the text list are built in parallel, so entry n of one belongs to entry
    // n of the other. Install({"Home"}) gives a sender Home from "from Home" with the text "old
    // text".
    json list = json::array(), texts = json::array();
    for (const std::string& s : senders) {
      list.push_back(Sender(s, "from " + s));
      texts.push_back({{"name", s}, {"strings", {{"568", Text(129, "old text")}}}});
    }
    // The starting state that the tests compare with: a current destination of kind 2 with number
    // 999 and name Now, mailbox 7, relay 3, and an empty address count in item 380. List 3 holds
    // the senders, 7 their texts and 5 the addresses.
    json store = {
        {"values", {{"257", 0x5003}, {"380", 0}, {"504", 7}, {"514", 2}, {"516", 1}, {"530", 1}, {"531", 1}, {"532", 7},
                    {"534", 3}, {"535", 1}}},
        {"strings", {{"1", Text(64, "Fax")}, {"515", Text(129, "999")}, {"517", Text(41, "Now")},
                     {"518", Text(83, "")}, {"533", Text(9, "4321")}, {"536", Text(60, "1,2")},
                     {"537", Text(21, "55")}, {"538", Text(21, "66")}, {"539", Text(41)}, {"540", Text(41)},
                     {"541", Text(209)}, {"542", Text(31)}, {"543", Text(31)}, {"568", Text(129)},
                     {"374", Text(260)}, {"375", Text(260)}}},
        {"lists", {{"3", list}, {"7", texts}, {"5", moreAddresses}}},
        {"unsupported", unsupported},
        {"faults", faults}};
    // The extra entries are merged last, so they replace a default with the same number: {"380",
    // 1} turns the address count from 0 into 1 and leaves the other values alone.
    store["values"].update(moreValues);
    store["strings"].update(moreStrings);
    std::filesystem::create_directories(machine.folder() / "ddm");
    plat::WriteJsonFileAtomic(machine.folder() / "ddm" / "Fax.json", store);
    // Driver and model must be registered before the handle is created, because the creation has
    // to find them; the cast below confirms that the handle really holds a Model.
    AddSupportedDriver({Driver(), 0xFFFFFFFF, 0x02000000, 0x03000000});
    model = std::make_unique<RegisterPrtObjInfo>(Driver(), kKindFax, 120, 7, 0x02000000, 46, CreatePrtObj<Model>);
    h = qvPAPI_Create(nullptr, "Fax", 0);
    ASSERT_NE(h, nullptr);
    obj = dynamic_cast<Model*>(h->object);
    ASSERT_NE(obj, nullptr);
    ASSERT_EQ(obj->CreatePDInfo(), 1);
    // Makes sure the data comes from the module double. With another data base behind the object
    // the later checks of the store would say nothing.
    ASSERT_NE(dynamic_cast<CDdmDllAdapter*>(obj->masterData()), nullptr);
  }
  // Ends a pass and may run more than once: loops call it themselves and TearDown calls it again.
  // The handle goes first, while the registration that made its object still stands, and the
  // model's info is taken off the list before the model is deleted.
  void Close() {
    if (h) qvPAPI_Destroy(h);
    h = nullptr;
    // The sender keys are removed so that the next pass counts only values it wrote itself. The
    // key with the SP information is not touched here; tests that write it delete it themselves.
    RegDeleteKeyA(HKEY_CURRENT_USER, kKey);
    RegDeleteKeyA(HKEY_CURRENT_USER, kKey2);
    if (model) PrtObjInfoList().Remove(model->info());
    model.reset();
    RemoveSupportedDriver(Driver());
  }

  // Reads the file anew on each call, so it shows what has been saved by then. A test that changes
  // items must save first, or call something that saves.
  json Kept() { return plat::ReadJsonFile(machine.folder() / "ddm" / "Fax.json"); }
  std::vector<std::string> KeptNames(const char* list) {
    std::vector<std::string> names;
    // The named copy keeps the document alive during the loop; a reference into the temporary
    // returned by Kept would dangle. As the copy is const, the list must exist, since looking up
    // an absent key in a const json is undefined.
    const json kept = Kept();
    for (const json& e : kept["lists"][list]) names.push_back(e["name"]);
    return names;
  }
  static std::string KeptText(const json& entry, const char* id) { return entry["strings"][id]["text"]; }
  std::string Item(DWORD id) {
    // Zeroed first, so a read that writes nothing gives an empty string rather than leftover
    // bytes.
    char text[1025] = {};
    obj->GetData(text, sizeof text, id);
    return text;
  }

  // The registry value of sender n under the key, empty when there is none.
  std::vector<BYTE> Value(const char* key, int n) {
    HKEY k = nullptr;
    std::vector<BYTE> out;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &k) != ERROR_SUCCESS) return out;
    const std::string name = "RTN_FAX_SENDER" + std::to_string(n);
    DWORD type = 0, size = 0;
    // The first query asks only for type and length, the second fetches the bytes. A value that is
    // not binary or has no bytes looks the same as an absent one.
    if (RegQueryValueExA(k, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_BINARY) {
      out.resize(size);
      RegQueryValueExA(k, name.c_str(), nullptr, &type, out.data(), &size);
    }
    RegCloseKey(k);
    return out;
  }
  // Counts from 1 up to the first absent number. Values behind a gap are not seen: with numbers 1
  // and 3 present the answer is 1, so tests that care about leftovers look at them separately.
  int ValueCount(const char* key) {
    int n = 0;
    while (!Value(key, n + 1).empty()) ++n;
    return n;
  }
  // Reads little-endian 16-bit characters from a byte offset up to a null character or the end of
  // the value. An offset past the end gives an empty string, and a single odd byte at the end is
  // ignored.
  static std::string WideAt(const std::vector<BYTE>& v, size_t at) {
    std::u16string w;
    for (size_t i = at; i + 1 < v.size(); i += 2) {
      char16_t c = static_cast<char16_t>(v[i] | (v[i + 1] << 8));
      if (!c) break;
      w.push_back(c);
    }
    return plat::Utf16ToAnsi(w);
  }
  // Points into the block that the master set owns. It skips the four leading bytes, so entry 1
  // starts at 4 + 353 = 357. The attribute must be present, which needs withSenders on.
  const BYTE* SenderCopy(size_t i) {
    auto* v = static_cast<CAttrBinaryValue*>(obj->masterSet().Find(0xCF03)->value);
    return static_cast<const BYTE*>(v->GetData()) + 4 + 353 * i;
  }
  // Same scheme with 129 bytes an entry: the text of entry 1 starts at 4 + 129 = 133. It copies
  // the text, so the result outlives a later rewrite of the block.
  std::string SenderTextCopy(size_t i) {
    auto* v = static_cast<CAttrBinaryValue*>(obj->masterSet().Find(0xCF05)->value);
    return reinterpret_cast<const char*>(v->GetData()) + 4 + 129 * i;
  }
  // Sets the sender fields through the settings string and the sender text directly as item 568.
  // Nothing is stored yet; the tests then call a function that applies the entry.
  void Send(const Sent& s) {
    const std::string settings = "FaxSendEntryName:" + s.name + ",FaxFromName:" + s.from +
                                 ",FaxFromAddInfo:" + s.info + ",FaxFromTelNum:" + s.tel + ",FaxFromFaxNum:" + s.fax;
    ASSERT_EQ(qvPAPI_SetEX(h, settings.c_str()), 1) << settings;
    obj->SetData(s.text.c_str(), 568);
  }
  CAttrRecordArray& Book() { return *static_cast<CAttrRecordArray*>(obj->masterSet().Find(0xCF02)->value); }

  // Names of module functions that answer as not supported. Like the knobs below it is written
  // into the store, or used to pick the module, during Install, so a later change has no effect on
  // the open printer.
  json unsupported = json::array();
  json faults = json::object();  // forced module results by function name
  json moreValues = json::object(), moreStrings = json::object(), moreAddresses = json::array();
  std::string moduleBuild = "full";  // "minimal": without the optional exports
  // Members are destroyed in reverse order, so the model and the driver registration go before the
  // machine on which they were set up.
  plat::testing::MachineFixture machine;
  ddm::testing::ScopedRegistration data{1, Driver(), 0x02000000, kDdmPlatformNt, CreateModuleLayout};
  std::unique_ptr<RegisterPrtObjInfo> model;
  ApiHandle* h = nullptr;
  Model* obj = nullptr;
};

// Follows one new sender through all its destinations: the module's two lists, the two attribute
// copies and the two registry keys, using the update that comes with setting the default printer.
TEST_F(ModelFaxTest, SenderEntryReachesTheListTheCopyAndTheRegistry) {
  Install({"Home"});
  const Sent sent{"Sales", "Ann Lee", "Floor 3", "03-1111", "03-2222", "Regards"};
  Send(sent);
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);

  EXPECT_EQ(KeptNames("3"), (std::vector<std::string>{"Home", "Sales"}));
  EXPECT_EQ(KeptNames("7"), (std::vector<std::string>{"Home", "Sales"}));
  const json stored = Kept()["lists"]["3"][1];
  EXPECT_EQ(KeptText(stored, "540"), sent.from);
  EXPECT_EQ(KeptText(stored, "543"), sent.fax);
  EXPECT_EQ(KeptText(Kept()["lists"]["7"][1], "568"), sent.text);

  // The copy in the attributes, in list order; only the current entry takes the new text.
  EXPECT_STREQ(reinterpret_cast<const char*>(SenderCopy(0)), "Home");
  EXPECT_STREQ(reinterpret_cast<const char*>(SenderCopy(0) + 41), "from Home");
  EXPECT_STREQ(reinterpret_cast<const char*>(SenderCopy(1)), "Sales");
  EXPECT_STREQ(reinterpret_cast<const char*>(SenderCopy(1) + 82), sent.info.c_str());
  EXPECT_STREQ(reinterpret_cast<const char*>(SenderCopy(1) + 291), sent.tel.c_str());
  // Only two senders exist, so the third record must begin with a zero byte.
  EXPECT_EQ(SenderCopy(2)[0], 0);
  // The marker set when the block was made must survive, which shows that the copy is written from
  // byte 4 on.
  EXPECT_EQ(static_cast<const BYTE*>(obj->masterSet().Find(0xCF03)->value->GetData())[0], 0xAA);
  EXPECT_EQ(SenderTextCopy(0), "");
  EXPECT_EQ(SenderTextCopy(1), sent.text);

  // Windows NT: the wide records, and the second key with the sender text.
  ASSERT_EQ(ValueCount(kKey), 2);
  // Value 2 is Sales, as the values follow the list order. With two bytes a character the record
  // takes 2 * 353 = 706 bytes and the single-byte offsets double: 41, 82, 291 and 322 become 82,
  // 164, 582 and 644.
  const std::vector<BYTE> wide = Value(kKey, 2);
  ASSERT_EQ(wide.size(), 706u);
  EXPECT_EQ(WideAt(wide, 0), sent.name);
  EXPECT_EQ(WideAt(wide, 82), sent.from);
  EXPECT_EQ(WideAt(wide, 164), sent.info);
  EXPECT_EQ(WideAt(wide, 582), sent.tel);
  EXPECT_EQ(WideAt(wide, 644), sent.fax);
  ASSERT_EQ(ValueCount(kKey2), 2);
  const std::vector<BYTE> second = Value(kKey2, 2);
  // 706 bytes of record, 2 * 129 = 258 bytes of text and a four-byte number make 968, so the text
  // starts at 706 and the number at 964.
  ASSERT_EQ(second.size(), 968u);
  EXPECT_TRUE(std::equal(wide.begin(), wide.end(), second.begin()));
  EXPECT_EQ(WideAt(second, 706), sent.text);
  DWORD one = 0;
  std::memcpy(&one, second.data() + 964, 4);
  EXPECT_EQ(one, 1u);
}

// The list takes ten senders. A new name is refused when it is full, while a name already in it is
// rewritten in place and needs no free entry.
TEST_F(ModelFaxTest, SenderListCapacityAndNames) {
  std::vector<std::string> ten;
  for (int i = 1; i <= 10; ++i) ten.push_back("S" + std::to_string(i));
  struct Case {
    const char* what;
    std::vector<std::string> before;
    std::string name;
    int answer;
    std::vector<std::string> after;
  };
  // Still ten entries, with the name to be stored at index 4; the entry must be found there and
  // keep its place in the order.
  std::vector<std::string> withSales = ten;
  withSales[4] = "Sales";
  // The last case shows that an empty name is no failure: the call answers 1, yet neither the list
  // nor the registry changes.
  const Case cases[] = {
      {"full list without the name", ten, "Sales", 0, ten},
      {"full list with the name", withSales, "Sales", 1, withSales},
      {"case counts", {"sales"}, "Sales", 1, {"sales", "Sales"}},
      {"empty name", {"Home"}, "", 1, {"Home"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Install(c.before);
    obj->SetData(c.name.c_str(), 539);
    obj->SetData("Bob", 540);
    EXPECT_EQ(obj->ApplyFaxSendEntry(), c.answer);
    // The saved file is what KeptNames reads, so the list must be saved even when the call was
    // refused, to show that nothing had changed in the module either.
    ASSERT_EQ(obj->masterData()->Save(), 1);
    EXPECT_EQ(KeptNames("3"), c.after);
    if (c.answer && !c.name.empty()) {
      // The entry under the name holds the new sender, and the copy shows it at the entry's place.
      for (size_t i = 0; i < c.after.size(); ++i)
        if (c.after[i] == c.name) {
          EXPECT_EQ(KeptText(Kept()["lists"]["3"][i], "540"), "Bob");
          EXPECT_STREQ(reinterpret_cast<const char*>(SenderCopy(i) + 41), "Bob");
        }
      EXPECT_EQ(ValueCount(kKey), static_cast<int>(c.after.size()));
    } else {
      EXPECT_EQ(ValueCount(kKey), 0);
    }
    Close();
  }
}

// A sender entry the module refuses to store answers 0 and leaves the module's list, the copy and the registry.
TEST_F(ModelFaxTest, SenderTheModuleRefusesToStoreIsNotStored) {
  // The same steps run once with the forced result and once without it, so the unchanged state in
  // the first pass cannot come from steps that would do nothing anyway.
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "stored");
    faults = refused ? json{{"DdmDLL_ApplyData", -3}} : json::object();
    Install({"Home"});
    obj->SetData("Sales", 539);
    obj->SetData("Bob", 540);
    EXPECT_EQ(obj->ApplyFaxSendEntry(), refused ? 0 : 1);
    ASSERT_EQ(obj->masterData()->Save(), 1);
    const std::vector<std::string> kept = refused ? std::vector<std::string>{"Home"}
                                                  : std::vector<std::string>{"Home", "Sales"};
    EXPECT_EQ(KeptNames("3"), kept);
    EXPECT_EQ(ValueCount(kKey), refused ? 0 : 2);
    // The copy starts zeroed and is filled from the module's list when an entry is applied. An
    // empty first name therefore means that the refused call did not get as far as the copy.
    EXPECT_STREQ(reinterpret_cast<const char*>(SenderCopy(0)), refused ? "" : "Home");
    Close();
  }
}

// A registry copy of the sender list that cannot be written fails the call: each copy ends before the refused
// value, and the module keeps the new sender.
TEST_F(ModelFaxTest, SenderCopyTheRegistryRefusesFails) {
  // System code 0x204 uses wide records and both keys, 0x102 single-byte records and the first key
  // alone.
  for (DWORD os : {DWORD{0x204}, DWORD{0x102}}) {
    SCOPED_TRACE(testing::Message() << std::hex << os);
    Install({"Home"});
    obj->SetOsCode(os);
    obj->SetData("Sales", 539);
    // The failure goes by value name, so it hits the second sender in both keys. Home is written
    // as value 1 and Sales, value 2, is the one refused.
    plat::testing::FailRegistryValueWrites(u"RTN_FAX_SENDER2");
    EXPECT_EQ(obj->ApplyFaxSendEntry(), 0);
    plat::testing::FailRegistryValueWrites(u"");
    EXPECT_EQ(ValueCount(kKey), 1);
    EXPECT_EQ(ValueCount(kKey2), os == 0x204 ? 1 : 0);
    // The module is given the sender before the registry copies are made, and a failed copy does
    // not take it back: the call answers 0 although the sender is in the saved list.
    ASSERT_EQ(obj->masterData()->Save(), 1);
    EXPECT_EQ(KeptNames("3"), (std::vector<std::string>{"Home", "Sales"}));
    Close();
  }
}

// Applying a sender replaces the numbered values as a whole. The record's width depends on the
// system code, and the second key is written only for 0x204 with the sender texts present in the
// attributes.
TEST_F(ModelFaxTest, RegistryIsRewrittenFromScratchInTheSystemsForm) {
  struct Case {
    DWORD os;
    size_t valueSize;
    bool secondKey;
    bool texts;
  };
  for (const Case& c : {Case{0x204, 706, true, true}, Case{0x204, 706, false, false}, Case{0x102, 353, false, true}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.os << " " << c.texts);
    // Must come before Install, which loads the attribute set that the switch controls.
    Model::withTexts = c.texts;
    Install({"One"});
    // Three values of an earlier, longer list.
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    for (int n = 1; n <= 3; ++n) {
      const std::string name = "RTN_FAX_SENDER" + std::to_string(n);
      // Three bytes are far from the 353 or 706 of a real record, so the size check below tells a
      // rewritten value from an old one.
      const BYTE junk[3] = {1, 2, 3};
      RegSetValueExA(k, name.c_str(), 0, REG_BINARY, junk, sizeof junk);
    }
    RegCloseKey(k);
    obj->SetOsCode(c.os);
    obj->SetData("Two", 539);
    ASSERT_EQ(obj->ApplyFaxSendEntry(), 1);
    EXPECT_EQ(ValueCount(kKey), 2);
    // Checked on its own, although the count of 2 already stops at the same place, because it
    // names the leftover that a shorter list must not leave behind.
    EXPECT_EQ(Value(kKey, 3).size(), 0u);
    EXPECT_EQ(Value(kKey, 1).size(), c.valueSize);
    if (c.valueSize == 353) {
      EXPECT_STREQ(reinterpret_cast<const char*>(Value(kKey, 2).data()), "Two");
    }
    EXPECT_EQ(ValueCount(kKey2), c.secondKey ? 2 : 0);
    Close();
  }
}

// A sender value that is not there needs no deleting: a key holding another value, or senders left with a
// gap by an earlier rewrite that failed part-way, still takes the whole list, and no old sender stays behind.
TEST_F(ModelFaxTest, SenderKeyWithOtherValuesOrGapsIsRewritten) {
  struct Case {
    const char* what;
    std::vector<std::string> before;  // value names in the key before the call
    // Must be listed in sorted order, since the names read from the key are sorted before the
    // comparison.
    std::vector<std::string> after;   // every value name after it
  } cases[] = {
      {"an earlier, longer list", {"RTN_FAX_SENDER1", "RTN_FAX_SENDER2", "RTN_FAX_SENDER3"},
       {"RTN_FAX_SENDER1", "RTN_FAX_SENDER2"}},
      {"a value of another kind", {"Other"}, {"Other", "RTN_FAX_SENDER1", "RTN_FAX_SENDER2"}},
      {"a gap before the only sender", {"RTN_FAX_SENDER3"}, {"RTN_FAX_SENDER1", "RTN_FAX_SENDER2"}},
      {"a gap between two senders", {"RTN_FAX_SENDER1", "RTN_FAX_SENDER4"}, {"RTN_FAX_SENDER1", "RTN_FAX_SENDER2"}},
  };
  // Lists the value names under a path by enumeration, so it also sees values behind a gap and
  // foreign names, which ValueCount would miss. A key that cannot be opened gives an empty list.
  auto names = [](const char* path) {
    std::vector<std::string> out;
    HKEY k = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &k) != ERROR_SUCCESS) return out;
    for (DWORD i = 0;; ++i) {
      char name[64] = {};
      // Set again for each value: the call takes the buffer's length here and returns the name's
      // length without the null character, which would be too small a limit for a longer name.
      DWORD size = sizeof name;
      if (RegEnumValueA(k, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      out.emplace_back(name, size);
    }
    RegCloseKey(k);
    // The registry promises no order of enumeration, so the names are sorted to make them
    // comparable.
    std::sort(out.begin(), out.end());
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Install({"Home"});
    // Both keys get the same leftovers, as each has to be cleared for itself. With
    // {"RTN_FAX_SENDER1", "RTN_FAX_SENDER4"} a deletion that stopped at the first absent number
    // would leave value 4 behind.
    for (const char* path : {kKey, kKey2}) {
      HKEY k = nullptr;
      ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
                ERROR_SUCCESS);
      const BYTE junk[3] = {1, 2, 3};
      for (const std::string& name : c.before) RegSetValueExA(k, name.c_str(), 0, REG_BINARY, junk, sizeof junk);
      RegCloseKey(k);
    }
    obj->SetOsCode(0x204);
    obj->SetData("Sales", 539);
    EXPECT_EQ(obj->ApplyFaxSendEntry(), 1);
    EXPECT_EQ(names(kKey), c.after);
    EXPECT_EQ(names(kKey2), c.after);
    // The full sizes show that the surviving names 1 and 2 carry new records and not the three old
    // bytes.
    EXPECT_EQ(Value(kKey, 1).size(), 706u);
    EXPECT_EQ(WideAt(Value(kKey, 2), 0), "Sales");
    EXPECT_EQ(Value(kKey2, 2).size(), 968u);
    Close();
  }
}

// The registry values are made along with the attribute copy. Without that attribute the sender
// still goes into the module's list and the call still answers 1, but no registry value appears.
TEST_F(ModelFaxTest, WithoutTheSenderCopyOnlyTheDriverListChanges) {
  Model::withSenders = false;
  Install({});
  obj->SetData("Sales", 539);
  EXPECT_EQ(obj->ApplyFaxSendEntry(), 1);
  ASSERT_EQ(obj->masterData()->Save(), 1);
  EXPECT_EQ(KeptNames("3"), std::vector<std::string>{"Sales"});
  EXPECT_EQ(ValueCount(kKey), 0);
}

// Numbers given in the settings string are collected in the book and merged into list 5 by the
// printer update. Item 516 tells the two ways of dialling apart: 0 for FaxToNumber and 1 for
// FaxToNAISEN; the [G3] suffix is not part of the stored number.
TEST_F(ModelFaxTest, AddressBookReachesTheDriversAddressList) {
  Install();
  ASSERT_EQ(qvPAPI_SetEX(h, "FaxToNumber:\"0312[G3]\",FaxToNAISEN:\"0456[G3]\""), 1);
  ASSERT_EQ(qvPAPI_SetDefaultPrinter(h, 0), 1);
  const json list = Kept()["lists"]["5"];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(KeptText(list[0], "515"), "0312");
  EXPECT_EQ(list[0]["values"]["516"], 0);
  EXPECT_EQ(KeptText(list[1], "515"), "0456");
  // Merging passes each book record through the current destination's items, so these have to be
  // restored afterwards.
  EXPECT_EQ(list[1]["values"]["516"], 1);
  // The current destination is put back: no kind, number or name, the rest as it was.
  const json now = Kept();
  EXPECT_EQ(now["values"]["514"], 0);
  EXPECT_EQ(now["strings"]["515"]["text"], "");
  EXPECT_EQ(now["strings"]["517"]["text"], "");
  EXPECT_EQ(now["values"]["532"], 7);
  EXPECT_EQ(now["strings"]["533"]["text"], "4321");
}

// The number of merged entries comes from item 380 but is held between zero and the book's size,
// and fields left zero in a record are taken from the current destination.
TEST_F(ModelFaxTest, AddressBookEdges) {
  struct Case {
    const char* what;
    int count;  // item 380
    // Kept apart from the count so that the two can disagree: 500 counted over 50 filled gives 50
    // entries, and -3 over 2 filled gives none.
    int records;  // records filled in the book
    size_t merged;
  };
  const Case cases[] = {
      {"empty book", 0, 0, 0},
      {"gaps from the current destination", 2, 2, 2},
      {"count beyond the book", 500, 50, 50},
      {"negative count", -3, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Install();
    for (int i = 0; i < c.records; ++i) {
      BYTE* r = Book().GetItem(i);
      fax_record::SetShort(r, fax_record::kKind, 2);
      fax_record::SetText(r, fax_record::kNumber, std::to_string(100 + i));
      // Record 0 leaves mailbox and relay at zero and so takes 7 and 3 from the store; record 1
      // has its own 9 and 8, which must win.
      fax_record::SetShort(r, fax_record::kMailbox, i == 0 ? 0 : 9);
      fax_record::SetShort(r, fax_record::kRelayId, i == 0 ? 0 : 8);
    }
    obj->SetData(c.count, 380);
    obj->MergeFaxAddressEntry();
    ASSERT_EQ(obj->masterData()->Save(), 1);
    const json list = Kept()["lists"]["5"];
    ASSERT_EQ(list.size(), c.merged);
    if (c.merged >= 2) {
      EXPECT_EQ(KeptText(list[0], "515"), "100");
      EXPECT_EQ(list[0]["values"]["532"], 7);  // the current destination's mailbox
      EXPECT_EQ(list[0]["values"]["534"], 3);
      EXPECT_EQ(list[1]["values"]["532"], 9);
      EXPECT_EQ(list[1]["values"]["534"], 8);
      // The book itself keeps its zeros.
      EXPECT_EQ(fax_record::GetShort(Book().GetItem(0), fax_record::kMailbox), 0);
    }
    const json now = Kept();
    // Kind and number of the current destination are cleared even when nothing was merged, while
    // the dialling way in 516 and the text in 536 stay.
    EXPECT_EQ(now["values"]["514"], 0);
    EXPECT_EQ(now["strings"]["515"]["text"], "");
    EXPECT_EQ(now["values"]["516"], 1);
    EXPECT_EQ(now["strings"]["536"]["text"], "1,2");
    Close();
  }
}

// Without the address book the module's list is emptied and nothing is added; the current destination stays.
TEST_F(ModelFaxTest, WithoutTheAddressBookTheModulesListIsOnlyEmptied) {
  // An address is put into the module's list beforehand, so that the empty list below is the work
  // of the merge.
  moreAddresses = json::array({{{"name", ""}, {"strings", {{"515", Text(129, "0312")}}}}});
  Model::withBook = false;
  Install();
  obj->SetData(1, 380);
  EXPECT_EQ(obj->MergeFaxAddressEntry(), 1);
  ASSERT_EQ(obj->masterData()->Save(), 1);
  const json kept = Kept();
  EXPECT_TRUE(kept["lists"]["5"].empty());
  EXPECT_EQ(kept["values"]["514"], 2);
  EXPECT_EQ(kept["strings"]["515"]["text"], "999");
  EXPECT_EQ(kept["strings"]["517"]["text"], "Now");
  EXPECT_EQ(kept["values"]["532"], 7);
}

// A module that refuses to clear its address list or to store an entry fails the merge and the writers that
// merge first; a printer update then saves nothing.
TEST_F(ModelFaxTest, AddressListTheModuleRefusesFailsTheMerge) {
  struct Case {
    // The two functions fail at different stages. The list is cleared first, so a refused clearing
    // leaves 0111 and the number 999 alone, while a refused store comes when the list is already
    // empty and the destination has been cleared.
    const char* refused;
    std::vector<std::string> listAfter;  // the module's address list after the failed merge
    const char* number;                  // item 515 after it
  };
  const Case cases[] = {
      {"DdmDLL_DeleteAllData", {"0111"}, "999"},  // nothing written
      {"DdmDLL_ApplyData", {}, ""},               // the current destination put back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    moreAddresses = json::array({{{"name", ""}, {"strings", {{"515", Text(129, "0111")}}}}});
    faults = json{{c.refused, -3}};
    Install();
    // Called again before the second attempt, so that both start with two records and a count of 2
    // whatever the first one left in the items.
    auto fill = [&] {
      for (int i = 0; i < 2; ++i) fax_record::SetText(Book().GetItem(i), fax_record::kNumber, std::to_string(100 + i));
      obj->SetData(2, 380);
    };
    fill();
    EXPECT_EQ(obj->MergeFaxAddressEntry(), 0);
    ASSERT_EQ(obj->masterData()->Save(), 1);
    const json kept = Kept();
    std::vector<std::string> numbers;
    for (const json& e : kept["lists"]["5"]) numbers.push_back(KeptText(e, "515"));
    EXPECT_EQ(numbers, c.listAfter);
    EXPECT_EQ(kept["strings"]["515"]["text"], c.number);
    EXPECT_EQ(kept["strings"]["533"]["text"], "4321");
    EXPECT_EQ(kept["strings"]["536"]["text"], "1,2");
    // An update whose merge fails saves nothing.
    fill();
    EXPECT_EQ(obj->UpdatePrinter(0, 1), 0);
    // The whole document is compared, so a change to any value, text or list by the failed update
    // would show.
    EXPECT_EQ(Kept(), kept);

    // The work file writers merge the addresses before they write, so the same refusal makes them
    // fail too. Their path items must then hold what was put in, not a path without a file.
    ASSERT_TRUE(dynamic_cast<CDdmDllAdapter*>(obj->masterData())->capabilities().extractDevmodeEx);
    obj->SetData("keep374", 374);
    obj->SetData("keep375", 375);
    EXPECT_EQ(obj->CreateVexoPropFile(), 0);
    EXPECT_EQ(obj->CreateOneTimeFile(), 0);
    EXPECT_EQ(Item(374), "keep374");
    EXPECT_EQ(Item(375), "keep375");
    Close();
  }
}

// Deleting the address information fails when the module keeps its address list; the book and its count are
// still cleared and saved.
TEST_F(ModelFaxTest, AddressListTheModuleKeepsFailsTheDeletion) {
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "clear refused" : "cleared");
    moreAddresses = json::array({{{"name", ""}, {"strings", {{"515", Text(129, "0111")}}}}});
    moreValues = json{{"380", 1}};
    faults = refused ? json{{"DdmDLL_DeleteAllData", -3}} : json::object();
    Install();
    fax_record::SetText(Book().GetItem(0), fax_record::kNumber, "100");
    EXPECT_EQ(obj->DeleteFaxAddressInfo(), refused ? 0 : 1);
    // There is no save before this read: the deletion has to save by itself, in the refused pass
    // as well.
    const json kept = Kept();
    EXPECT_EQ(kept["lists"]["5"].size(), refused ? 1u : 0u);
    EXPECT_EQ(kept["values"]["380"], 0);
    EXPECT_EQ(fax_record::GetText(Book().GetItem(0), fax_record::kNumber), "");
    Close();
  }
}

// A module that keeps no such list (its calls answer "not supported") refuses nothing: the merge, the deletion
// and the update answer 1, as with a module that took them.
TEST_F(ModelFaxTest, AListTheModuleDoesNotKeepRefusesNothing) {
  for (const char* call : {"DdmDLL_DeleteAllData", "DdmDLL_ApplyData"}) {
    SCOPED_TRACE(call);
    // Differs from the -3 of the other tests in its meaning: this answer says that the module has
    // no such function to offer, and the callers must pass over it instead of failing.
    faults = json{{call, kDdmNotSupported}};
    Install();
    for (int i = 0; i < 2; ++i) fax_record::SetText(Book().GetItem(i), fax_record::kNumber, std::to_string(100 + i));
    obj->SetData(2, 380);
    EXPECT_EQ(obj->MergeFaxAddressEntry(), 1);
    EXPECT_EQ(obj->UpdatePrinter(0, 1), 1);
    EXPECT_EQ(obj->DeleteFaxAddressInfo(), 1);
    Close();
  }
}

// Sender and address handling needs both a fax kind and a module that offers data lists. If either
// is missing the sender call still answers 1, and lists and registry stay as they were.
TEST_F(ModelFaxTest, OnlyFaxDriversWithDataListsAreTouched) {
  struct Case {
    LONG kind;
    bool lists;
  };
  for (const Case& c : {Case{kKindPrinter, true}, Case{kKindFax, false}}) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.lists);
    unsupported = c.lists ? json::array() : json::array({"DdmDLL_AccessibleData"});
    Install({"Home"});
    // The kind is changed on the finished object, as the model is registered as a fax in Install.
    obj->SetKind(c.kind);
    obj->SetData("Sales", 539);
    obj->SetData(1, 380);
    fax_record::SetText(Book().GetItem(0), fax_record::kNumber, "100");
    EXPECT_EQ(obj->ApplyFaxSendEntry(), 1);
    obj->MergeFaxAddressEntry();
    ASSERT_EQ(obj->masterData()->Save(), 1);
    EXPECT_EQ(KeptNames("3"), std::vector<std::string>{"Home"});
    EXPECT_TRUE(Kept()["lists"]["5"].empty());
    EXPECT_EQ(ValueCount(kKey), 0);
    Close();
  }
}

// With a module that writes the work files while it extracts its device mode, an extraction that fails is no
// written file: both writers answer 0 and the other file's item is put back.
TEST_F(ModelFaxTest, WorkFilesTheModuleDidNotWriteFail) {
  // In both passes the item of the file not being written must come through unchanged; the
  // successful pass shows that this is a restoration and not just an early exit.
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "extraction refused" : "extracted");
    faults = refused ? json{{"DdmDLL_ExtractDevmodeEx", -3}} : json::object();
    Install();
    ASSERT_TRUE(dynamic_cast<CDdmDllAdapter*>(obj->masterData())->capabilities().extractDevmodeEx);
    obj->SetKind(101);
    obj->SetData("keep374", 374);
    obj->SetData("keep375", 375);
    EXPECT_EQ(obj->CreateVexoPropFile(), refused ? 0 : 1);
    EXPECT_EQ(Item(375), "keep375");
    EXPECT_EQ(obj->CreateOneTimeFile(), refused ? 0 : 1);
    // Item 374 holds the path from the first call or the text set above. Either way the second
    // writer must hand it back filled.
    EXPECT_FALSE(Item(374).empty());
    Close();
  }
}

// A work file written by the library whose path the master set does not take answers 0.
TEST_F(ModelFaxTest, WorkFileWhosePathIsNotTakenFails) {
  struct Case {
    DWORD item;
    int (CQvDdmBase::*create)();
  };
  for (const Case& c : {Case{374, &CQvDdmBase::CreateVexoPropFile}, Case{375, &CQvDdmBase::CreateOneTimeFile}}) {
    SCOPED_TRACE(c.item);
    // Without this module function the library writes the file itself, which leads to the step
    // where the path is put into the master set.
    unsupported = json::array({"DdmDLL_ExtractDevmodeEx"});
    Install();
    obj->SetKind(101);
    AttrPair* p = obj->masterSet().Find(c.item);
    ASSERT_NE(p, nullptr);
    // The pair owns its value, so the old text is deleted before an integer takes its place. An
    // integer attribute cannot take a path, which forces the failure after the file has been made.
    delete p->value;
    p->value = new CAttrIntValue(5);
    EXPECT_EQ((obj->*c.create)(), 0);
    // The master set keeps what it held.
    ASSERT_EQ(obj->masterSet().Find(c.item)->value->GetType(), kAttrInt);
    EXPECT_EQ(static_cast<CAttrIntValue*>(obj->masterSet().Find(c.item)->value)->GetValue(), 5);
    Close();
  }
}

// A work-file path is handed to the module at most 128 bytes long (with its end) and within the module's
// field. A longer one would reach the driver cut: the call fails, the new file is gone again and both items
// keep what they held.
TEST_F(ModelFaxTest, WorkFilePathsThatDoNotFitTheItemFail) {
  // Two limits meet here. A path the module reads may have 127 characters plus the end, and in
  // either mode the path must fit the item's field: 100 characters fit a field of 100, 101 do not.
  // A path of 200 passes when the library writes the file and the field is 260.
  struct Case {
    bool moduleWrites;
    LONG field;
    size_t length;  // of the path made in the fax folder
    bool fits;
  };
  const Case cases[] = {
      {true, 260, 127, true},  {true, 260, 128, false}, {true, 260, 200, false}, {true, 100, 100, true},
      {true, 100, 101, false}, {false, 260, 200, true}, {false, 100, 100, true}, {false, 100, 101, false},
  };
  // The other item is checked along with the written one, since a writer must not leave its
  // neighbour changed.
  struct Writer {
    DWORD item, other;
    int (CQvDdmBase::*create)();
  };
  int reachedModule = 0;
  for (const Case& c : cases) {
    for (const Writer& w : {Writer{374, 375, &CQvDdmBase::CreateVexoPropFile},
                            Writer{375, 374, &CQvDdmBase::CreateOneTimeFile}}) {
      SCOPED_TRACE(testing::Message() << "item " << w.item << (c.moduleWrites ? " module" : " library") << " field "
                                      << c.field << " length " << c.length);
      const std::string base = std::filesystem::temp_directory_path() / ("workpath-" + std::to_string(::getpid()));
      const std::string own = "/qvfax-" + std::to_string(static_cast<unsigned long>(::geteuid()));
      // The part of the path that cannot be chosen; the rest is filled with the letter d. With a
      // base of 19 characters and user 1000 it is 19 + 1 + 11 + 12 = 43, so a path of 127 needs 84
      // letters.
      const size_t fixed = base.size() + 1 + own.size() + std::string("/qvf0000.tmp").size();
      // The subtraction below is unsigned, so a fixed part longer than the wanted path would ask
      // for an enormous string.
      ASSERT_GT(c.length, fixed);
      const std::string folder = base + "/" + std::string(c.length - fixed, 'd');
      std::filesystem::create_directories(folder);
      const char* previous = ::getenv("TMPDIR");
      // The text is copied before the variable is changed, because setenv may invalidate the
      // pointer. After that the pointer serves only to tell whether the variable was set.
      const std::string kept = previous ? previous : "";
      ::setenv("TMPDIR", folder.c_str(), 1);
      // The module table and the store must give the field the same size, and both are read during
      // Install.
      for (auto& row : ModuleLayout::table)
        if (row.accessId == 374 || row.accessId == 375) row.size = c.field;
      moreStrings = json{{"374", Text(c.field)}, {"375", Text(c.field)}};
      unsupported = c.moduleWrites ? json::array() : json::array({"DdmDLL_ExtractDevmodeEx"});
      Install();
      obj->SetKind(101);
      obj->SetData("", 374);
      obj->SetData("", 375);
      // Brings the module to the same empty state as the items, so a path found there later can
      // only come from the writer.
      ASSERT_EQ(obj->UpdatePrinter(0, 0), 1);
      auto* adapter = dynamic_cast<CDdmDllAdapter*>(obj->masterData());
      // Reads an item straight from the module through its descriptor, past the master set. This
      // shows what the module itself would see, which may differ from Item.
      auto held = [&](DWORD id) {
        const DdmItemDescriptor* d = adapter->FindDescriptor(id);
        DdmAccessContext a;
        a.location = d->location;
        a.blockId = d->blockId;
        a.storageType = d->storageType;
        a.accessId = d->accessId;
        a.itemSize = d->size;
        std::string text;
        adapter->GetStringAt(d->position, a, text);
        return text;
      };

      const int result = (obj->*w.create)();
      size_t files = 0;
      // Counted over the whole base folder, so a file left anywhere below it shows up, not just
      // one at the expected path.
      for (const auto& e : std::filesystem::recursive_directory_iterator(base)) files += e.is_regular_file();
      if (c.fits) {
        EXPECT_EQ(result, 1);
        const std::string path = Item(w.item);
        EXPECT_EQ(path.size(), c.length);
        EXPECT_TRUE(std::filesystem::exists(path));
        // Only a module that writes the file itself has to hold the path; for a file written by
        // the library the item in the master set is enough.
        if (c.moduleWrites) {
          EXPECT_EQ(held(w.item), path);
          ++reachedModule;
        }
      } else {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(files, 0u);
        EXPECT_EQ(Item(w.item), "");
        EXPECT_EQ(held(w.item), "");
      }
      EXPECT_EQ(Item(w.other), "");
      EXPECT_EQ(held(w.other), "");
      Close();
      std::filesystem::remove_all(base);
      // The base folder of the next pass is derived from this variable too, so leaving it changed
      // would place that pass inside the folder just removed.
      if (previous)
        ::setenv("TMPDIR", kept.c_str(), 1);
      else
        ::unsetenv("TMPDIR");
    }
  }
  // Two of the cases fit with the module writing, and each runs for both writers, which makes 4.
  // The count proves that the check inside the module was reached.
  EXPECT_EQ(reachedModule, 4);
}

// Giving a device mode back restores the items from the property file named in it. Whether the
// file's path also stays in item 374 depends on the module being able to replace device modes.
TEST_F(ModelFaxTest, SetDevmodeKeepsTheFileNamesOnlyWhenTheModuleReplacesDevmodes) {
  for (bool replaces : {true, false}) {
    SCOPED_TRACE(replaces);
    // The module leaves the property file to the library.
    unsupported = json::array({"DdmDLL_ExtractDevmodeEx"});
    if (!replaces) unsupported.push_back("DdmDLL_ReplaceDevmodeEx");
    Install();
    obj->SetData("0312", 515);
    obj->SetData("Title", 0xA001);
    ASSERT_EQ(obj->CreateVexoPropFile(), 1);
    const std::string path = Item(374);
    ASSERT_FALSE(path.empty());
    // The items are overwritten after the file is made, so 0312 and Title below must have come
    // back from the file and cannot be leftovers.
    obj->SetData("9999", 515);
    obj->SetData("", 0xA001);
    ASSERT_EQ(obj->UpdatePrinter(0, 0), 1);
    std::vector<BYTE> dm(static_cast<size_t>(obj->masterData()->GetDevmodeSize()), 0);
    ASSERT_FALSE(dm.empty());
    obj->masterData()->GetDevmode(dm.data(), static_cast<int>(dm.size()));

    EXPECT_EQ(qvPAPI_SetDevmodeInfo(h, reinterpret_cast<const DEVMODEA*>(dm.data())), 1);
    EXPECT_EQ(Item(515), "0312");
    EXPECT_EQ(Item(0xA001), "Title");
    EXPECT_EQ(Item(374), replaces ? path : "");
    Close();
  }
}

// A single-byte block of version 0x5230 with a zero record and the given sections.
std::vector<BYTE> SectionedBlock(const std::vector<std::pair<const char*, std::vector<BYTE>>>& sections) {
  // The header is 16 bytes: an eight-byte tag including its null, the version at 8 and the
  // record's length at 12. The zero record of 2174 bytes follows, so the first section starts at
  // byte 2190.
  const DWORD version = 0x5230, body = 2174;
  std::vector<BYTE> b(16 + body, 0);
  std::memcpy(b.data(), "NDEV001", 8);
  std::memcpy(b.data() + 8, &version, 4);
  std::memcpy(b.data() + 12, &body, 4);
  for (const auto& [tag, data] : sections) AppendNonDevSection(b, tag, false, data.data(), static_cast<DWORD>(data.size()));
  return b;
}

// With a full module the first section is used up as the TMBINFO one and SP information is looked
// for behind it. Without the module's function no section is used up, so the search starts with
// the first.
TEST_F(ModelFaxTest, TmbInfoSectionDecidesWhereTheSpInformationIs) {
  using Sections = std::vector<std::pair<const char*, std::vector<BYTE>>>;
  const std::vector<BYTE> sp{9, 8, 7};
  struct Case {
    const char* module;
    Sections sections;
    // Item 504 starts as 7 and shows what the module did with the first section: the two bytes of
    // the second case leave it, while an empty section or the other data shown here turn it into
    // 0.
    LONG item504;  // 7 untouched
    bool spFound;
  };
  const Case cases[] = {
      {"full", {{"TMBINFO", {}}, {"SPINFO", sp}}, 0, true},
      {"full", {{"TMBINFO", {1, 2}}, {"SPINFO", sp}}, 7, true},
      // The first section is the TMBINFO one whatever its tag.
      {"full", {{"SPINFO", sp}}, 0, false},
      {"full", {{"OTHER", {5}}, {"SPINFO", sp}}, 0, true},
      // Without the module's TMBINFO function the SP information is looked for at the first section.
      {"minimal", {{"TMBINFO", {}}, {"SPINFO", sp}}, 7, false},
      {"minimal", {{"SPINFO", sp}}, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.module << " " << c.sections.front().first << " " << c.sections.size());
    moduleBuild = c.module;
    Install();
    auto* adapter = dynamic_cast<CDdmDllAdapter*>(obj->masterData());
    ASSERT_NE(adapter, nullptr);
    // Confirms that the wanted build was loaded, as the two builds differ in this function and the
    // expected results depend on it.
    ASSERT_EQ(adapter->functions().SetTMBData != nullptr, moduleBuild == "full");
    const std::vector<BYTE> block = SectionedBlock(c.sections);
    NonDevBlockParts parts;
    ASSERT_TRUE(ParseNonDevBlock(block.data(), block.size(), &parts));
    obj->ApplyNonDevBlock(parts);
    LONG item = -1;
    obj->GetData(&item, 504);
    EXPECT_EQ(item, c.item504);
    DWORD size = 0;
    // Without a buffer the call only reports the size; the second call then reads a record of the
    // header followed by the three bytes of data.
    EXPECT_EQ(adapter->LoadSpInfo(&size, nullptr) == 1, c.spFound);
    if (c.spFound) {
      std::vector<BYTE> saved(size, 0);
      ASSERT_EQ(adapter->LoadSpInfo(&size, saved.data()), 1);
      ASSERT_EQ(saved.size(), adapter->SpInfoHeaderSize() + sp.size());
      EXPECT_EQ(std::vector<BYTE>(saved.end() - 3, saved.end()), sp);
    }
    Close();
    // Close leaves this key alone. A record remaining here would let the next case find SP
    // information that its block did not bring.
    plat::RegDeleteTree(HKEY_CURRENT_USER, u"Software\\Halvern Pellago\\QV Printer Driver Data");
  }
}

// The export of the SP information: a record not there gives an empty section, one there that cannot be read
// fails the export, which hands out no block and leaves the record.
TEST_F(ModelFaxTest, ExportOfAnUnreadableSpRecordFails) {
  const std::u16string key = u"Software\\Halvern Pellago\\QV Printer Driver Data\\1A05";
  const std::vector<BYTE> payload{9, 8, 7};
  struct Case {
    const char* name;
    std::vector<BYTE> size;  // "SPInfoSize"; empty: no record
    DWORD type;
    int answer;
    std::vector<BYTE> section;  // the SPINFO data of the block
  };
  // The stored size counts the 20-byte header as well as the three bytes of payload, so a whole
  // record says 23.
  const DWORD total = 20 + 3;
  std::vector<BYTE> dword(4), eight(8, 0);
  std::memcpy(dword.data(), &total, 4);
  // The right number in a value of the wrong length: the first four bytes still say 23, so it is
  // the value's form that makes the record unreadable.
  std::memcpy(eight.data(), &total, 4);
  const Case cases[] = {
      {"no record", {}, REG_DWORD, 1, {}},
      {"a whole record", dword, REG_DWORD, 1, payload},
      {"a size of eight bytes", eight, REG_BINARY, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Install();
    obj->SetOsCode(0x102);
    obj->SetData(0x5230, 257);
    if (!c.size.empty()) {
      std::vector<BYTE> record(20, 0);
      record.insert(record.end(), payload.begin(), payload.end());
      ASSERT_EQ(plat::RegWriteBinary(HKEY_CURRENT_USER, key, u"SPInfo", record.data(), record.size()), ERROR_SUCCESS);
      ASSERT_EQ(plat::RegWriteBinary(HKEY_CURRENT_USER, key, u"SPInfoSize", c.size.data(), c.size.size(), c.type),
                ERROR_SUCCESS);
    }
    const auto before = plat::RegReadBinary(HKEY_CURRENT_USER, key, u"SPInfoSize");
    // Start values other than zero, so that the zeros expected after a failure must have been
    // written by the call.
    HGLOBAL mem = 1;
    DWORD size = 5;
    EXPECT_EQ(obj->GetNonDevDat(&mem, &size), c.answer);
    if (c.answer == 1) {
      const BYTE* p = static_cast<const BYTE*>(GlobalLock(mem));
      ASSERT_NE(p, nullptr);
      // The block is copied out before it is unlocked and freed; on success the memory belongs to
      // the caller.
      const std::vector<BYTE> block(p, p + size);
      GlobalUnlock(mem);
      GlobalFree(mem);
      NonDevBlockParts parts;
      ASSERT_TRUE(ParseNonDevBlock(block.data(), block.size(), &parts));
      EXPECT_TRUE(parts.hasSp);
      EXPECT_EQ(std::vector<BYTE>(parts.sp.begin(), parts.sp.end()), c.section);
    } else {
      EXPECT_EQ(mem, HGLOBAL{});
      EXPECT_EQ(size, 0u);
    }
    EXPECT_EQ(plat::RegReadBinary(HKEY_CURRENT_USER, key, u"SPInfoSize"), before) << "the record is left";
    Close();
    plat::RegDeleteTree(HKEY_CURRENT_USER, u"Software\\Halvern Pellago\\QV Printer Driver Data");
  }
}

// An import whose SP information cannot be saved fails: the earlier record (or none) stays, no item is written
// and no device mode is handed out.
TEST_F(ModelFaxTest, ImportWhoseSpRecordCannotBeSavedFails) {
  const std::u16string key = u"Software\\Halvern Pellago\\QV Printer Driver Data\\1A05";
  const std::vector<BYTE> sp{9, 8, 7};
  const std::vector<BYTE> block = SectionedBlock({{"TMBINFO", {}}, {"SPINFO", sp}});
  struct Case {
    const char* failing;  // the value whose writes fail; empty: none
    bool earlier;         // a record is stored before
  };
  // The record consists of two values, and either may be the one that fails. Both are tried with
  // and without an earlier record, so a half-written record would show whichever value is written
  // first.
  const Case cases[] = {{"", false}, {"SPInfoSize", false}, {"SPInfo", false}, {"SPInfoSize", true}, {"SPInfo", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (*c.failing ? c.failing : "nothing") << " failing, earlier " << c.earlier);
    Install();
    obj->SetOsCode(0x102);
    obj->SetData(0x5230, 257);
    const std::vector<BYTE> old{1, 2, 3, 4, 5};
    if (c.earlier) {
      auto* adapter = dynamic_cast<CDdmDllAdapter*>(obj->masterData());
      std::vector<BYTE> record(adapter->SpInfoHeaderSize(), 0);
      record.insert(record.end(), old.begin(), old.end());
      // The pointer given is that of the data, with the header's room in front of it in the same
      // buffer; the length counts the data alone.
      ASSERT_EQ(adapter->SaveSpInfo(static_cast<DWORD>(old.size()), record.data() + adapter->SpInfoHeaderSize()), 1);
    }
    // Taken before the failure is set up. An absent value is remembered as absent, so the
    // comparison below also proves that nothing was created.
    const auto sizeBefore = plat::RegReadBinary(HKEY_CURRENT_USER, key, u"SPInfoSize");
    const auto recordBefore = plat::RegReadBinary(HKEY_CURRENT_USER, key, u"SPInfo");
    HGLOBAL mem = GlobalAlloc(GHND, block.size());
    std::memcpy(GlobalLock(mem), block.data(), block.size());
    GlobalUnlock(mem);
    // Switched on only around the import, so that storing the earlier record succeeds and the
    // clean-up works normally.
    plat::testing::FailRegistryValueWrites(plat::Utf8ToUtf16(c.failing));
    DWORD devmode = 7;
    const int answer = obj->SetNonDevDat(mem, &devmode);
    plat::testing::FailRegistryValueWrites(u"");
    GlobalFree(mem);
    if (devmode) GlobalFree(devmode);
    LONG item = -1;
    obj->GetData(&item, 514);
    if (!*c.failing) {
      EXPECT_EQ(answer, 1);
      EXPECT_NE(devmode, 0u);
      // The store starts item 514 at 2 and the block's record is zero, so 0 means that the record
      // was written and 2 that it was not.
      EXPECT_EQ(item, 0) << "the block's record is written";
      const auto saved = plat::RegReadBinary(HKEY_CURRENT_USER, key, u"SPInfo");
      ASSERT_TRUE(saved.has_value());
      EXPECT_EQ(std::vector<BYTE>(saved->end() - 3, saved->end()), sp);
    } else {
      EXPECT_EQ(answer, 0);
      EXPECT_EQ(devmode, 0u);
      EXPECT_EQ(item, 2) << "no item is written";
      EXPECT_EQ(plat::RegReadBinary(HKEY_CURRENT_USER, key, u"SPInfoSize"), sizeBefore);
      EXPECT_EQ(plat::RegReadBinary(HKEY_CURRENT_USER, key, u"SPInfo"), recordBefore);
      auto* adapter = dynamic_cast<CDdmDllAdapter*>(obj->masterData());
      DWORD size = 0;
      // Asked without a buffer, an existing record answers that the buffer is too small, while no
      // record at all answers 1. The stored size and record must still fit together for this.
      EXPECT_EQ(adapter->GetSpInfo(&size, nullptr), c.earlier ? kDdmBufferTooSmall : 1) << "the record still reads";
    }
    Close();
    plat::RegDeleteTree(HKEY_CURRENT_USER, u"Software\\Halvern Pellago\\QV Printer Driver Data");
  }
}

// TMBINFO data the module refuses fails the import before the SP information and the items are written.
TEST_F(ModelFaxTest, ImportWhoseTmbDataTheModuleRefusesFails) {
  const std::u16string key = u"Software\\Halvern Pellago\\QV Printer Driver Data\\1A05";
  const std::vector<BYTE> block = SectionedBlock({{"TMBINFO", {1, 2}}, {"SPINFO", {9, 8, 7}}});
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "taken");
    // The two-byte TMBINFO section is the one handed to the faulted function; the pass without the
    // fault proves that the same block is otherwise accepted.
    faults = refused ? json{{"DdmDLL_SetTMBData", -3}} : json::object();
    Install();
    obj->SetOsCode(0x102);
    obj->SetData(0x5230, 257);
    HGLOBAL mem = GlobalAlloc(GHND, block.size());
    std::memcpy(GlobalLock(mem), block.data(), block.size());
    GlobalUnlock(mem);
    DWORD devmode = 7;
    EXPECT_EQ(obj->SetNonDevDat(mem, &devmode), refused ? 0 : 1);
    GlobalFree(mem);
    if (devmode) GlobalFree(devmode);
    // The handle has been freed by now and is compared as a plain number only.
    EXPECT_EQ(devmode != 0, !refused);
    LONG item = -1;
    obj->GetData(&item, 514);
    EXPECT_EQ(item, refused ? 2 : 0);
    // The SP record comes after the TMBINFO data in the import, so a refusal there must leave no
    // record.
    EXPECT_EQ(plat::RegReadBinary(HKEY_CURRENT_USER, key, u"SPInfo").has_value(), !refused);
    Close();
    plat::RegDeleteTree(HKEY_CURRENT_USER, u"Software\\Halvern Pellago\\QV Printer Driver Data");
  }
}

// With the lock on, a header record that turns a switch on is refused as a whole, while one with
// its switches off is still written. Without the lock the same switch is accepted.
TEST_F(ModelFaxTest, ModuleSwitchLockRefusesHeaderItemsBeforeAnythingIsWritten) {
  for (DWORD id : {464u, 465u, 466u, 467u, 468u, 469u, 351u, 352u, 353u, 354u, 355u, 356u, 359u, 360u, 361u, 373u})
    ModuleLayout::table.push_back(ddmtab::ModuleInt(id));
  ModuleLayout::table.push_back(ddmtab::ModuleText(358, 33));
  // A record: switches 1 to 6 off but `on`, the given text, size 12, light, switch 7 off, black.
  auto record = [](int on, const char* text) {
    std::vector<BYTE> r(212, 0);
    for (int i = 0; i < 6; ++i) {
      const SHORT sw = i + 1 == on ? 1 : 2, pos = 1;
      std::memcpy(r.data() + 4 * i, &sw, 2);
      std::memcpy(r.data() + 4 * i + 2, &pos, 2);
    }
    // At most 32 characters go into a field of 33 zeroed bytes, so the text keeps its ending null
    // and stops short of the numbers at 204.
    std::strncpy(reinterpret_cast<char*>(r.data() + 171), text, 32);
    const SHORT tail[] = {12, 2, 2, 1};
    std::memcpy(r.data() + 204, tail, sizeof tail);
    return r;
  };
  struct Case {
    LONG lock;  // module item 8198
    int on;     // the switch turned on, 0 none
    int want;
  };
  const Case cases[] = {{1, 0, 1}, {1, 4, 0}, {1, 1, 0}, {0, 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lock << " " << c.on);
    // Assigned anew for each case, which also drops the previous lock value. The items must have
    // known values here, as their rows were added to the module table above.
    moreValues = {{"8198", c.lock}, {"359", 10}, {"360", 700}, {"361", 1}, {"373", 0}};
    for (int id = 464; id <= 469; ++id) moreValues[std::to_string(id)] = 1;
    for (int id = 351; id <= 356; ++id) moreValues[std::to_string(id)] = 259;
    moreStrings = {{"358", Text(33, "Old")}};
    Install();
    obj->SetTypeDetail(1039);
    std::vector<BYTE> before(212, 0), after(212, 0);
    ASSERT_EQ(obj->GetHeaderFooter(before.data()), 1);
    std::vector<BYTE> fresh = record(c.on, "New");
    EXPECT_EQ(obj->SetHeaderFooter(fresh.data()), c.want);
    ASSERT_EQ(obj->GetHeaderFooter(after.data()), 1);
    // The whole record is compared. After a refusal even the text must still be Old, which shows
    // that the switches are checked before the first item is written.
    EXPECT_EQ(after, c.want ? fresh : before);
    Close();
  }
}

}  // namespace

