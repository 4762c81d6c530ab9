// How each registered class names a user paper in its margin check: only by the words "User1" to "User20", in
// any case (the Morvick family: only as written); "User03", "User3x", "User 3", "User+3" and "User3.5" are no
// paper. A shard is a family.
#include "platform/spool/winspool.h"
#include "settingslib/models/tests/every_class.h"

namespace modeltest {
namespace {

class UserPaperNames : public EveryClassTest {};

TEST_P(UserPaperNames, OnlyTheWordsUser1ToUser20) {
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
    const int lower = h->object->GetPaperSizeByName("user3", margins);
    int others = 0;
    for (const char* other : {"User03", "USER003", "User3x", "User 3", "User+3", "User3.5", " User3"})
      others += h->object->GetPaperSizeByName(other, margins);
    const int past = h->object->GetPaperSizeByName("User023", margins);
    Close();
    EXPECT_TRUE(DeleteFormW(p, name.data()));
    ClosePrinter(p);
    // A class whose check knows "User3" (the 9x forms are the device mode's) knows it in any case and by no
    // other spelling; a Morvick class knows only the word as written.
    const bool exactWord = c.className == "CQvDdmMorvick";
    EXPECT_EQ(lower, exactWord ? 0 : word) << c.Label();
    if (exactWord) {
      EXPECT_EQ(word, 1) << c.Label();
    }
    EXPECT_EQ(others, 0) << c.Label();
    EXPECT_EQ(past, 0) << c.Label();
  }
}

INSTANTIATE_TEST_SUITE_P(Families, UserPaperNames, ::testing::ValuesIn(EveryFamily()), FamilyName);

}  // namespace
}  // namespace modeltest
