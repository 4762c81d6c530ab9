// How each registered class names a user paper in its margin check: the classes below take "User" and the
// number after it ("User03" and "USER003" are user paper 3); every other class takes only the words "User1" to
// "User20". A shard is a family.
#include <set>
#include <string>

#include "platform/spool/winspool.h"
#include "settingslib/models/tests/every_class.h"

namespace modeltest {
namespace {

// Each class that names a user paper by its number, with those that inherit its margin check.
const std::set<std::string> kByNumber = {
    "CQvDdmBandrel", "CQvDdmBilvarn26", "CQvDdmBilvarn26Variant1", "CQvDdmBilvarnII", "CQvDdmBrund3",
    "CQvDdmCasdro4Me", "CQvDdmDesprin", "CQvDdmDesprinFAX", "CQvDdmDrovask", "CQvDdmFenwil2", "CQvDdmGorvic",
    "CQvDdmGrivoltMonoPL_a", "CQvDdmGrivoltMonoPL_aFAX", "CQvDdmGrivoltMonoPL_aFAXVariant1",
    "CQvDdmGrivoltMonoPL_aFAXVariant2", "CQvDdmGrivoltMonoPL_aFAXVariant3", "CQvDdmGrivoltMonoPL_aVariant1",
    "CQvDdmGrivoltMonoPL_aVariant2", "CQvDdmGrivoltMonoPL_aVariant3", "CQvDdmGrivoltMono_a",
    "CQvDdmGrivoltMono_aVariant1", "CQvDdmGrivoltMono_aVariant2", "CQvDdmGrivoltMono_aVariant3", "CQvDdmIlmavar",
    "CQvDdmKelvaro90", "CQvDdmKelvaro9000", "CQvDdmKelvaroEnhPL", "CQvDdmKelvaroEnhance_a",
    "CQvDdmKelvaroEnhance_aVariant1", "CQvDdmKelvaro_a", "CQvDdmKelvaro_aVariant1", "CQvDdmKetrov2FAX",
    "CQvDdmKetrovFAX", "CQvDdmKetrovFAXVariant1", "CQvDdmMarzen", "CQvDdmMarzenK",
    "CQvDdmMuskelLow", "CQvDdmMuskelLowVariant1", "CQvDdmMuskelMainte", "CQvDdmMuskel_31",
    "CQvDdmMuskel_31Variant1", "CQvDdmOrbaldi", "CQvDdmOrbaldiFAX", "CQvDdmOrbaldiFAXVariant1",
    "CQvDdmOrbaldiVariant1", "CQvDdmPallund_a", "CQvDdmPallund_aFAX", "CQvDdmPallund_aFAXVariant1",
    "CQvDdmPallund_aVariant1", "CQvDdmPalven_15", "CQvDdmPalven_15Variant1", "CQvDdmPalven_15Variant2",
    "CQvDdmPalven_15Variant3", "CQvDdmPesquin", "CQvDdmPesquinHantrel", "CQvDdmPesquinMF", "CQvDdmPesquinMF_FAX",
    "CQvDdmPilvost4FAX", "CQvDdmPontiskPL", "CQvDdmPontiskPL2", "CQvDdmPontiskPL2FAX",
    "CQvDdmPontiskPL2FAXVariant1", "CQvDdmPontiskPLFAX", "CQvDdmPontisk_a", "CQvDdmPontisk_aFAX",
    "CQvDdmPontisk_aFAXVariant1", "CQvDdmPontisk_aVariant1", "CQvDdmPruvel", "CQvDdmPruvelPL", "CQvDdmPruvelPL2",
    "CQvDdmQT5270LKFAX", "CQvDdmQuintar", "CQvDdmQuintarPL", "CQvDdmRenvolt", "CQvDdmRenvoltFAX",
    "CQvDdmRenvoltIII", "CQvDdmRenvoltIIIVariant1", "CQvDdmRenvoltIII_PL", "CQvDdmRenvoltIII_PLVariant1",
    "CQvDdmSelvoPOrnish", "CQvDdmSorquin4FAX", "CQvDdmTembrol", "CQvDdmTembrol2FAX", "CQvDdmTeskar4FAX",
    "CQvDdmTolbrisk", "CQvDdmTolbriskIII", "CQvDdmTolbriskIIIVariant1", "CQvDdmTolbriskIII_PL",
    "CQvDdmTolbriskIII_PLVariant1", "CQvDdmTolvarFAX", "CQvDdmTrovin", "CQvDdmUlmarte", "CQvDdmUlmarteFAX",
    "CQvDdmV7QA", "CQvDdmV7QA_rc", "CQvDdmVantoro", "CQvDdmVantoro2FAX", "CQvDdmVantoro2FAXVariant1",
    "CQvDdmVantoro2FAXVariant2", "CQvDdmVantoroPL", "CQvDdmWelmo", "CQvDdmWelmoVariant1", "CQvDdmWistrac",
    "CQvDdmYostra", "CQvDdmZimekoFAX", "CQvDdmZubrinFAX", "CQvDdmZubrinFAXVariant1",
};

class UserPaperNames : public EveryClassTest {};

TEST_P(UserPaperNames, ByNumberOrByWord) {
  for (const RegisteredClass& c : ClassesOf(GetParam())) {
    if (!InstallClass(c)) continue;
    HANDLE p = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
    std::u16string name = u"ユーザー定義3";
    FORM_INFO_1W form{0, name.data(), {210000, 297000}, {0, 0, 210000, 297000}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
    ASSERT_NE(Open(), nullptr);
    const LONG margins[4] = {10, 10, 10, 10};
    const int word = h->object->GetPaperSizeByName("User3", margins);
    const int padded = h->object->GetPaperSizeByName("User03", margins);
    const int upper = h->object->GetPaperSizeByName("USER003", margins);
    const int past = h->object->GetPaperSizeByName("User023", margins);
    Close();
    EXPECT_TRUE(DeleteFormW(p, name.data()));
    ClosePrinter(p);
    if (kByNumber.count(c.className)) {
      if (!c.win9x) {  // the 9x forms are the device mode's
        EXPECT_EQ(word, 1) << c.Label();
      }
      EXPECT_EQ(padded, word) << c.Label();
      EXPECT_EQ(upper, word) << c.Label();
    } else {
      EXPECT_EQ(padded, 0) << c.Label();
      EXPECT_EQ(upper, 0) << c.Label();
    }
    EXPECT_EQ(past, 0) << c.Label();
  }
}

INSTANTIATE_TEST_SUITE_P(Families, UserPaperNames, ::testing::ValuesIn(EveryFamily()), FamilyName);

}  // namespace
}  // namespace modeltest
