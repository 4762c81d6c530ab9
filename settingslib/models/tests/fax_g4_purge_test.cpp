// The G4 purge of the device update, on every class that takes it: without the G4 kit the G4 destinations
// leave the stored book in order, the records after them move down, and the stored count follows.
#include <functional>
#include <string>
#include <vector>

#include "settingslib/catalogue/dorvel_drivers.h"
#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/catalogue/frelsk_drivers.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/tests/dorvel_items.h"
#include "settingslib/models/tests/dumarel_items.h"
#include "settingslib/models/tests/grivolt_pl_items.h"
#include "settingslib/models/tests/qt5270lk_items.h"

namespace {

using namespace modeltest;

struct PurgeDriver {
  std::string name;
  const char* version;
  void (*items)();
  std::vector<Item> given = {};
};

class G4Purge : public ModelTest {};

TEST_F(G4Purge, StoredBookLosesItsG4DestinationsWithoutTheKit) {
  const PurgeDriver drivers[] = {
      {catalogue::QT5200LKFaxDriverName(), "2.5.0.0", QT5200LKFaxItems},
      {catalogue::QT5200LKType2FaxDriverName(), "2.6.1.2", QT5200LKFaxItems},
      {catalogue::QT5270LKFaxDriverName(), "2.7.2.1", QT5270LKFaxItems, {{826, 2}}},
      {catalogue::GrivoltMonoFaxDriverName(1), "2.5.38.1", GrivoltMonoPLFaxItems},
      {catalogue::FaxName(catalogue::GrivoltPL2DriverName(0)), "2.5.47.1", GrivoltPLAFaxItems},
      {catalogue::FrelskFaxDriverName(0), "2.5.10.2", FrelskItems},
      {catalogue::DorvelFaxDriverName(6), "2.5.31.1", DorvelItems},
      {catalogue::FaxName(catalogue::DumarelDriverName()), "2.5.22.8", DumarelFaxItems},
      {catalogue::FaxName(catalogue::DumarelFourthDriverName()), "2.5.46.1", DumarelFaxItems},
  };
  struct Case {
    const char* what;
    SHORT kit;  // the record's G4 kit field: 1 installed, 2 not
    std::vector<std::pair<std::string, SHORT>> book;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"G3, G4, G3 without the kit", 2, {{"one", 0}, {"two", 2}, {"three", 0}}, {"one", "three"}},
      {"G4 first and last without the kit", 2, {{"one", 2}, {"two", 1}, {"three", 2}}, {"two"}},
      {"entries 1 and 3 of five in G4 without the kit", 2,
       {{"zero", 0}, {"one", 2}, {"two", 1}, {"three", 2}, {"four", 0}}, {"zero", "two", "four"}},
      {"with the kit", 1, {{"one", 0}, {"two", 2}, {"three", 0}}, {"one", "two", "three"}},
  };
  for (const PurgeDriver& d : drivers) {
    SCOPED_TRACE(d.name);
    Install(d.name, d.version, d.items);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      StartItems();
      Given(d.given);
      GivenFaxBook(c.book);
      EXPECT_EQ(ApplyDevice([&](DeviceInfo& info) {
                  info.sFaxG4Kit = c.kit;
                }),
                1);
      EXPECT_EQ(Int(380), static_cast<LONG>(c.left.size()));
      for (size_t i = 0; i <= c.left.size(); ++i) {
        const BYTE* r = StoredFaxRecord(static_cast<int>(i));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(fax_record::GetText(r, fax_record::kNumber), i < c.left.size() ? c.left[i] : "") << i;
      }
    }
  }
}

}  // namespace
