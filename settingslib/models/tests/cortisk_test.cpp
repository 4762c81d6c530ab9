// The Cortisk printers: registrations, member lists, setting converters (the booklet settings and duplex on
// one system), paper margins, user forms, rules, the device option, records and the device update.
#include <cstring>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/cortisk_drivers.h"
#include "settingslib/models/cortisk/cortisk.h"
#include "settingslib/models/tests/cortisk_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// The terminating null is copied along with the text, so this helper cannot produce an
// unterminated field; the test that needs one fills the bytes with memset instead.
void PutText(void* record, size_t offset, const std::string& text) {
  std::memcpy(static_cast<BYTE*>(record) + offset, text.c_str(), text.size() + 1);
}

// Driver 0 is installed before each test, and Use(1) switches to the second. Two helpers change
// the surroundings instead of the items: UseOs256 the system code and AddUserForm the forms of the
// spooler. Both must run before the table whose rows depend on them.
class Cortisk : public ModelTest {
 protected:
  void SetUp() override { Use(0); }
  void Use(int k) { Install(catalogue::CortiskDriverName(k), "2.5.16.7", CortiskItems); }
  // Objects made from now on take the system code 256, a 9x system that is none of the three named ones.
  void UseOs256() {
    plat::MachineInfo info;
    info.platformId = 1;
    info.major = 4;
    info.minor = 5;
    machine.SetMachine(info);
    // The system code is remembered once it has been worked out, so it has to be dropped before
    // the machine set above can count.
    ResetOsVersionCodeForTests();
    // This call does more than check: it works the code out while the 4.5 machine is in place, and
    // that result is what later objects see.
    ASSERT_EQ(GetOsVersionCode(), 256u);
    // The default machine comes back at once, while the remembered code stays at 256. Only the
    // code differs for the objects under test, not the rest of the machine.
    machine.SetMachine(plat::MachineInfo{});
  }
  // Sizes are in tenths of a millimetre, and the form wants thousandths, hence the factor 100: a
  // short edge of 1000 becomes 100000, which is 100 mm.
  void AddUserForm(int n, LONG shortEdge, LONG longEdge) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // A form of this name may be left from an earlier call, and adding a name that exists would
    // fail. The result is not checked because the form may equally well not be there.
    DeleteFormW(printer, name.data());
    // Flags 0 marks a user form, and the printable rectangle spans the whole sheet, so the form
    // itself brings no margins.
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

TEST_F(Cortisk, Registrations) {
  RunRegistrationCases(
      {
          {catalogue::CortiskDriverName(0), "2.5.16.7", typeid(CQvDdmCortisk), 156, 1191, kKindPrinter},
          {catalogue::CortiskDriverName(1), "2.6.0.0", typeid(CQvDdmCortisk), 156, 4081, kKindPrinter},
          {catalogue::CortiskDriverName(0), "2.5.16.6", typeid(void)},
          {catalogue::CortiskDriverName(1), "3.0.0.0", typeid(void)},
      },
      CortiskItems);
}

// 81 base converters stay, then the class's 60; 19 rules and one device option.
TEST_F(Cortisk, MemberLists) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const auto c = Names(h->object->converters);
  // This is an ASSERT because the fixed indices below would run past a shorter list. Index 80 is
  // the last base converter and 81 the first of the class's own, so the pair pins the seam between
  // the two groups.
  ASSERT_EQ(c.size(), 141u);
  EXPECT_EQ(c.front(), "AC_Orientation");
  EXPECT_EQ(c[80], "AC_FaxOnSendNumber");
  EXPECT_EQ(c[81], "AC_SPL_SetDefault");
  EXPECT_EQ(c.back(), "AC_GraphGrayGuarantee");
  const auto r = Names(h->object->rules);
  ASSERT_EQ(r.size(), 19u);
  EXPECT_EQ(r.front(), "CSR_COLORMODEtoICMMODE");
  EXPECT_EQ(r.back(), "CSR_PAPERSIZEtoCASETTEORIENT");
  EXPECT_EQ(Names(h->object->deviceConverters), std::vector<std::string>{"DEVAC_SubstTray"});
  EXPECT_TRUE(h->object->deviceRules.empty());
  EXPECT_EQ(Working(19), -1);  // ignored
  Close();
}

TEST_F(Cortisk, Converters) {
  // SetDefault takes only an empty value and puts the changed items back to their start values,
  // for example 8 from 12 to 9 and 4102 from 2 to 48. An unknown name is refused by PaperType but
  // taken by PaperTypeForAPS, which stores 48. B4 also moves item 327 to 13, whereas You3 leaves
  // it at the 5 it had. BookletNumber refuses 0 and 21 and takes 20; BookletMarginValue takes 500
  // and refuses 501. Res:Auto writes both resolutions and sets 443 to 0.
  RunSettings({
      {"SetDefault:", {{8, 12}, {265, 4}, {388, 9}, {4102, 2}, {321, 1}}, 1,
       {{8, 9}, {262, 267}, {265, 7}, {321, 0}, {293, 2}, {4102, 48}, {388, 0}}},
      {"SetDefault:x", {}, 0},
      {"PaperSize:B4", {}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:You3", {{327, 5}}, 1, {{8, 271}, {327, 5}}},
      {"PaperSize:User6", {}, 1, {{8, 287}}},
      {"PaperSize:A6", {}, 0},
      {"OutPaper:JENVCHOU3YOU", {}, 1, {{262, 269}}},
      {"OutPaper:A3", {}, 0},
      {"OutPaper:User20", {}, 1, {{262, 301}}},
      {"Duplex:LongEdge", {}, 1, {{16, 2}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray2", {}, 0},
      {"OutBin:MainTray", {{266, 5}}, 1, {{266, 1}}},
      {"OutBin:Finisher", {}, 0},
      {"PageComposeType:Booklet", {}, 1, {{321, 2}}},
      {"BookletNumber:20", {}, 1, {{323, 20}}},
      {"BookletNumber:21", {}, 0},
      {"BookletNumber:0", {}, 0},
      {"BookletMarginValue:500", {}, 1, {{324, 500}}},
      {"BookletMarginValue:501", {}, 0},
      {"PaperType:CoatedPaper3", {}, 1, {{388, 59}}},
      {"PaperType:Anything", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:NormalReverce", {}, 0},
      {"QualityType:POP", {}, 1, {{390, 9}}},
      {"QualityType:Draw", {}, 0},
      {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
      {"Res:Auto", {{20, 300}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"AdjustSharpness:High", {}, 1, {{553, 3}}},
      {"CasetteOrientation:YOKO", {}, 1, {{965, 1}}},
      {"MDUPBackJamRecovery:Yes", {}, 1, {{970, 1}}},
      {"BarcodeMode:Yes", {}, 1, {{968, 1}}},
      {"FormMake:FormCreate", {}, 0},
      {"GuaranteePrintDocProp:Yes", {}, 0},
      {"TT-Substitute:Yes", {}, 0},
  }, kWorkingOnly);
}

// On the system of code 256 the booklet settings, the booklet itself and duplex are refused.
TEST_F(Cortisk, ConvertersOnOneSystem) {
  // The code has to be in place before RunSettings, as it counts for objects made afterwards.
  // PageComposeType is refused only for its booklet value: Poster still passes, and so does
  // BarcodeMode, while MDUPBackJamRecovery is refused along with duplex.
  UseOs256();
  RunSettings({
      {"Duplex:None", {}, 0},
      {"PageComposeType:Booklet", {}, 0},
      {"PageComposeType:Poster", {}, 1, {{321, 1}}},
      {"BookletDirection:Right", {}, 0},
      {"BookletNumber:2", {}, 0},
      {"BookletMargin:Yes", {}, 0},
      {"BookletAutoScale:Yes", {}, 0},
      {"BookletMarginValue:2", {}, 0},
      {"BookletPartition:Auto", {}, 0},
      {"MDUPBackJamRecovery:Yes", {}, 0},
      {"BarcodeMode:Yes", {}, 1, {{968, 1}}},
  }, kWorkingOnly);
}

TEST_F(Cortisk, MarginsAndUserForms) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Two limits show here. A single margin may not pass 500, so 501 is refused on A4 even with the
  // opposite side at 0. Opposite margins are also limited together: on You3, 489 and 490 pass but
  // 490 and 490 do not. The spelling you3 is accepted as well, and 11X15 is refused even with no
  // margins.
  RunMarginCases({
      {"A4", {0, 0, 0, 0}, 1},
      {"you3", {489, 0, 490, 0}, 1},
      {"You3", {490, 0, 490, 0}, 0},
      {"JENVCHOU3YOU", {0, 500, 0, 500}, 1},
      {"11X15", {0, 0, 0, 0}, 0},
      {"A4", {0, 501, 0, 0}, 0},
  });
  Close();
  // The fourth column is the unit: 1 for tenths of a millimetre, 2 for hundredths of an inch. Both
  // describe the same limits, since 500 by 300 in inches is 1270 by 762 and 1400 by 850 is 3556 by
  // 2159. One step outside is refused, as with 1269, 2160, 1401 and 299. Form numbers reach 20; 21
  // is refused although its size fits.
  RunUserForms({
      {1, 1270, 762, 1, true},
      {20, 3556, 2159, 1, true},
      {1, 1269, 762, 1, false},
      {1, 3556, 2160, 1, false},
      {2, 500, 300, 2, true},
      {2, 1401, 850, 2, false},
      {2, 1400, 299, 2, false},
      {21, 2000, 1000, 1, false},
  });
}

// User paper 3 lies within the limits, 4 is too narrow.
TEST_F(Cortisk, Rules) {
  // The user-definition rule depends on the installed forms, so these are added before the rules
  // run. A short edge of 1000 lies above the lower limit of 762 and 700 below it; the long edge of
  // 2000 is fine in both.
  AddUserForm(3, 1000, 2000);
  AddUserForm(4, 700, 2000);
  // User papers 3 and 4 are the sizes 264 and 265. The paper type that counts depends on the
  // source: with 265 at 4 it is item 388, otherwise 4102, so many rows set the source along with
  // the type. Several rows set 1037 to 1 merely to keep the substitute-tray rule from answering
  // first. In the margin-side rows the pages per sheet matter too: 267 at 1 with 7 at 2 is refused
  // for one page but passes with 295 at 2.
  RunRules({
      {"Copies:1", {}, ""},
      {"Copies:1", {{270, 1}, {293, 3}}, "COLORMODEtoICMMODE"},
      {"Copies:1", {{8, 264}}, ""},
      {"Copies:1", {{8, 265}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{262, 290}}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{8, 3}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 3}, {262, 9}}, ""},
      {"Copies:1", {{8, 43}, {388, 18}, {265, 4}}, "OUTPUTPAPERSIZEtoSUBSTTRAY"},
      {"Copies:1", {{8, 43}, {388, 18}, {265, 4}, {1037, 1}}, ""},
      {"Copies:1", {{262, 269}, {388, 1}, {265, 4}, {1037, 1}}, ""},
      {"Copies:1", {{262, 269}, {388, 18}, {265, 4}, {1037, 1}}, "OUTPAPERtoPAPERTYPE"},
      {"Copies:1", {{8, 82}, {4102, 26}, {1037, 1}}, "OUTPAPERtoPAPERTYPE"},
      {"Copies:1", {{8, 82}, {4102, 18}, {1037, 1}}, ""},
      {"Copies:1", {{8, 31}, {388, 1}, {265, 4}, {1037, 1}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{295, 2}, {321, 1}}, "NUPtoPAGECOMPOSETYPE"},
      {"Copies:1", {{16, 2}, {265, 4}}, "DUPLEXtoINPUTBIN"},
      {"Copies:1", {{16, 3}, {321, 2}, {262, 9}}, "DUPLEXtoPAGECOMPOSETYPE"},
      {"Copies:1", {{16, 2}, {4102, 59}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{16, 2}, {4102, 59}, {265, 1}}, ""},
      {"Copies:1", {{16, 2}, {321, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", {{321, 1}, {382, 4}}, "PAGECOMPOSETYPEtoORIGIN"},
      {"Copies:1", {{321, 1}, {267, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
      {"Copies:1", {{267, 1}, {16, 2}}, ""},
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {7, 2}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 1}, {7, 2}, {295, 2}}, ""},
      {"Copies:1", {{267, 4}, {7, 2}, {16, 3}}, ""},
      // A page count the fact leaves open keeps the page's own orientation.
      {"Copies:1", {{267, 4}, {7, 2}, {295, 3}}, ""},
      {"Copies:1", {{267, 4}, {7, 1}, {295, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 2}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{8, 31}, {1037, 1}, {4102, 1}, {265, 1}, {965, 1}}, "PAPERSIZEtoROTATE"},
      {"Copies:1", {{8, 31}, {1037, 1}, {4102, 1}, {965, 1}, {437, 3}}, ""},
      {"Copies:1", {{8, 73}, {1037, 1}, {388, 1}, {265, 4}}, "PAPERSIZEtoROTATE"},
      {"Copies:1", {{8, 73}, {1037, 1}, {388, 1}, {265, 4}, {437, 3}}, ""},
      {"Copies:1", {{265, 4}, {438, 2}}, "PAPERSIZEtoMSIORIENT"},
      {"Copies:1", {{265, 1}, {438, 2}}, ""},
      {"Copies:1", {{965, 1}}, "PAPERSIZEtoCASETTEORIENT"},
      {"Copies:1", {{965, 1}, {265, 4}}, ""},
  });
}

TEST_F(Cortisk, SubstituteTray) {
  // With 1037 at its start value 0, postcard and envelope sizes fall back to paper 9 and output
  // 267. Each size is judged by itself, so in the second row the output size 9 stays while paper
  // 272 is replaced. With 1037 at 1 nothing is touched.
  RunOptionCases({
      {"postcard paper and envelope output", {{8, 43}, {262, 269}}, 1, {{8, 9}, {262, 267}}},
      {"an envelope paper", {{8, 272}, {262, 9}}, 1, {{8, 9}, {262, 9}}},
      {"with the substitute tray", {{8, 43}, {262, 269}, {1037, 1}}, 1, {{8, 43}, {262, 269}}},
      {"other sizes", {{8, 12}, {262, 13}}, 1, {{8, 12}, {262, 13}}},
  });
}

TEST_F(Cortisk, Records) {
  // The stored value is often the item plus one, as 553 at 3 becomes 4, but that is no general
  // rule: 553 at 4 gives 0, 970 at 0 gives 2 and 968 at 1 gives 1.
  RunStatusFields({
      {{{4111, 1}}, 1048, 2},
      {{{553, 3}}, 1062, 4},
      {{{553, 4}}, 1062, 0},
      {{{502, 0}}, 922, 2},
      {{{961, 1}}, 1076, 1},
      {{{968, 1}}, 1088, 1},
      {{{965, 1}}, 1108, 1},
      {{{970, 0}}, 1110, 2},
      {{{266, 1}}, 22, 0},
      {{{16, 2}}, 52, 0},
  });
  // Item 1037 is stored as 4 for 3 but as 0 for 2. Items 775 and 1032 are set to 1 here and the
  // fields checked for them still hold 0.
  RunDeviceFields({
      {{{1031, 7}}, 328, 8},
      {{{1037, 3}}, 340, 4},
      {{{1037, 2}}, 340, 0},
      {{{1067, 1}}, 910, 2},
      {{{1082, 0}}, 930, 2},
      {{{775, 1}}, 270, 0},
      {{{1026, 1}}, 342, 1},
      {{{1032, 1}}, 334, 0},
  });
  // The stored password texts are read, the other texts of the frame cleared.
  const std::vector<BYTE> d = Device({}, {{1065, "stored"}, {1064, "kept"}, {1033, "cleared"}, {1051, "mail"}});
  // The texts are read at fixed offsets into this buffer, so an empty one has to end the test
  // here.
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(TextAt(d.data(), 821, 17), "stored");
  EXPECT_EQ(TextAt(d.data(), 838, 17), "kept");
  EXPECT_EQ(TextAt(d.data(), 774, 25), "");
  EXPECT_EQ(TextAt(d.data(), 550, 129), "");
}

TEST_F(Cortisk, DeviceUpdate) {
  // Most of the first row reverses the pairs checked in Records: 8 gives 1031 at 7, 4 gives 1037
  // at 3. A record value of 3 for the substitute tray gives 0, and the update still answers 1. The
  // unterminated owner fills all 36 bytes from 679 up to the password at 715, so no null is found
  // within the field and the update is refused.
  RunDeviceCases({
      {"settings", [](DeviceInfo& d) {
         d.sJobOwner = 8;
         d.sAppLink = 1;
         d.sSubstTray = 4;
         d.sCopyDefaultSource = 1;
         d.sAccountMode = 2;
         d.sJobOwnerUser = 2;
         d.sHeaderPrintSetting = 1;
       },
       1, {{1031, 7}, {1028, 1}, {1037, 3}, {1055, 1}, {1067, 1}, {1082, 0}, {1042, 1}}},
      {"a substitute tray without a row", [](DeviceInfo& d) { d.sSubstTray = 3; }, 1, {{1037, 0}}},
      {"an owner of 32", [](DeviceInfo& d) { PutText(&d, 416, std::string(32, 'o')); }, 1, {},
       {{1025, std::string(32, 'o')}}},
      {"an owner of 33", [](DeviceInfo& d) { PutText(&d, 416, std::string(33, 'o')); }, 0},
      {"an account owner of 33", [](DeviceInfo& d) { PutText(&d, 679, std::string(33, 'o')); }, 0},
      {"an unterminated owner", [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 679, 'o', 36); }, 0},
      {"a password of 12", [](DeviceInfo& d) { PutText(&d, 715, std::string(12, 'p')); }, 1},
      {"a password of 13", [](DeviceInfo& d) { PutText(&d, 739, std::string(13, 'p')); }, 0},
      {"a stored password text", [](DeviceInfo& d) { PutText(&d, 838, "kept"); }, 1, {}, {{1064, "kept"}}},
  });
}

// Passwords through the record as read: written back unchanged, every password and stored form is kept; a
// password set through the record leaves its empty stored form, so the next record reads the pair back empty,
// and that record written back with another field changed keeps the password.
TEST_F(Cortisk, PasswordsKeptByTheRecordsThatFollow) {
  // EXPECT lets the loop go on after a mismatch, and the id in the message tells which text was
  // wrong.
  auto expect = [](const std::vector<std::pair<DWORD, std::string>>& texts) {
    for (const auto& [id, text] : texts) EXPECT_EQ(Text(id), text) << id;
  };
  for (int k : {0, 1}) {
    SCOPED_TRACE(k);
    Use(k);
    StartItems();
    // The texts form two groups, 1052, 1065 and 36867 against 1056, 1064 and 36866. All six get
    // different values, so a mix-up between password, stored form or group would show.
    GivenTexts({{1052, "t2"}, {1056, "t3"}, {1065, "s2"}, {1064, "s3"}, {36867, "old2", kDdmClassWriteOnlyText},
                {36866, "old3", kDdmClassWriteOnlyText}});
    EXPECT_EQ(ApplyDevice([](DeviceInfo&) {}), 1);
    expect({{1052, "t2"}, {1056, "t3"}, {1065, "s2"}, {1064, "s3"}, {36867, "old2"}, {36866, "old3"}});
    // Emptying 1052 and 1065 leaves old2 as the group's only value, which the password set next
    // must replace.
    GivenTexts({{1052, ""}, {1065, ""}});
    EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { PutText(&d, 715, "secret"); }), 1);
    expect({{36867, "secret"}, {1065, ""}});
    // The password field is not filled this time. The update must take the empty field as no
    // change, or it would wipe the secret written a moment ago.
    EXPECT_EQ(ApplyDevice([](DeviceInfo& d) { d.sAppLink = 1; }), 1);
    EXPECT_EQ(Int(1028), 1);
    // The second group is checked again to show that neither update for the first one reached it.
    expect({{36867, "secret"}, {1065, ""}, {1052, ""}, {1056, "t3"}, {1064, "s3"}, {36866, "old3"}});
  }
}

// The job owner through the default table: the name only for kind 7; an unlisted kind answers 0.
TEST_F(Cortisk, JobOwner) {
  // Text 1025 is filled for the whole table, so the empty name in the second row comes from the
  // owner kind and not from a missing text. In the refused row the kind is expected as -1.
  RunJobOwners(
      {
          {{{1031, 7}}, {}, 1, 7, "Sato"},
          {{{1031, 0}}, {}, 1, 1, ""},
          {{{1031, 6}}, {}, 0, -1, ""},
      },
      {.onObject = true, .given = {{1067, 0}}, .texts = {{1025, "Sato"}}});
}

}  // namespace

namespace {

// The paper-type rule reads the paper size, the output size, the source and then the paper type that counts for
// it, each once; the rotation rule reads the paper source once to choose its rows.
TEST_F(Cortisk, PaperTypeAndRotationRulesReadTheirItemsOnce) {
  ASSERT_NE(Open(), nullptr);
  // The lookup is done once and the returned function keeps the rule's pointer, so it may be
  // called only while the object is open. A missing rule is reported by EXPECT, as ASSERT cannot
  // be used in a lambda that returns a value, and then answers -1, which matches neither 0 nor 1.
  const auto check = [&](const char* name) {
    CConstraintRule* rule = RuleNamed(*h->object, name);
    EXPECT_NE(rule, nullptr) << name;
    return [rule](CAttrSet* set) { return rule ? rule->Check(set) : -1; };
  };
  const auto type = check("CSR_OUTPAPERtoPAPERTYPE");
  // Source 4 makes the rule read 388 as its fourth item; source 7 in the next call makes it read
  // 4102 instead. Neither call reads both types.
  ExpectCallReads("envelope on the bypass", type, {},
                  {{{8, 31}, {262, 267}, {265, 4}, {388, 1}, {4102, 0}}, 1, {}, {{8, 262, 265, 388}}});
  ExpectCallReads("postcard output size", type, {},
                  {{{8, 9}, {262, 43}, {265, 7}, {388, 0}, {4102, 48}}, 0, {}, {{8, 262, 265, 4102}}});
  const auto rotate = check("CSR_PAPERSIZEtoROTATE");
  // The first five reads are the inputs. On the bypass the rows follow, testing 8 four times and
  // 262 four times without a match, so the answer is 1.
  ExpectCallReads("bypass", rotate, {},
                  {{{8, 9}, {262, 9}, {965, 0}, {437, 0}, {265, 4}}, 1, {},
                   {{8, 262, 965, 437, 265, 8, 8, 8, 8, 262, 262, 262, 262}}});
  // Source 3 has no rows to test, so the reads end after the five inputs.
  ExpectCallReads("another tray", rotate, {}, {{{8, 9}, {262, 9}, {965, 0}, {437, 0}, {265, 3}}, 1, {},
                                               {{8, 262, 965, 437, 265}}});
  // Here the first row tested matches on all four items, 8, 262, 965 and 437, and the rule answers
  // 0 without reading further.
  ExpectCallReads("tray 1", rotate, {}, {{{8, 31}, {262, 267}, {965, 1}, {437, 0}, {265, 1}}, 0, {},
                                         {{8, 262, 965, 437, 265, 8, 262, 965, 437}}});
  Close();
}

// The margin-side rule calls the portrait operation after its inputs with nothing read before it (the
// orientation read again only where the pages per sheet leave the flag open), then its rows.
TEST_F(Cortisk, MarginSideRuleAsksThePortraitOperationFirst) {
  ASSERT_NE(Open(), nullptr);
  // In the first case the four inputs are followed directly by the rows, seven reads of 267 and
  // one of 16. With 295 at 3 the flag stays open, which adds one more read of 7 before the same
  // rows; both cases end in a refusal.
  RunRuleReads(*h->object, "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", {
      {{{267, 4}, {16, 1}, {295, 1}, {7, 1}}, 0, {267, 16, 295, 7, 267, 267, 267, 267, 267, 267, 267, 16}},
      {{{267, 4}, {16, 1}, {295, 3}, {7, 1}}, 0, {267, 16, 295, 7, 7, 267, 267, 267, 267, 267, 267, 267, 16}},
  });
  Close();
}

}  // namespace
