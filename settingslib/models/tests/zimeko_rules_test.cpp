#include <algorithm>
#include <string>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/zimeko_items.h"

namespace {

using namespace modeltest;

using ZimekoRules = ZimekoTest;

// Paper sizes that need another output size, output bins by size and finisher type, paper sources and cover
// trays by size, and the paper types of envelope, postcard and long sizes.
TEST_F(ZimekoRules, PaperSizesTraysAndBins) {
  RunRules({
      {"Copies:1", {{8, 270}, {8194, 1}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:2", {{8, 270}, {262, 8}, {8194, 1}}, ""},
      {"Copies:3", {{807, 11}, {780, 0}, {8, 261}, {8194, 1}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:4", {{807, 11}, {780, 1}, {8, 261}, {266, 12}}, ""},
      {"Copies:5", {{807, 16}, {780, 0}, {8, 427}, {265, 4}, {388, 1}, {8194, 1}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:6", {{807, kAbsent}, {8, 427}, {265, 4}, {388, 1}, {8194, 1}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:7", {{807, 16}, {780, 1}, {8, 427}, {265, 4}, {388, 1}, {8194, 1}}, ""},
      {"Copies:8", {{807, 0}, {8, 427}, {265, 4}, {388, 1}, {8194, 1}}, ""},
      {"Copies:10", {{807, 17}, {262, 11}, {266, 23}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:11", {{807, 17}, {262, 11}, {266, 12}}, ""},
      {"Copies:12", {{807, 7}, {262, 11}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:13", {{807, 7}, {262, 11}, {266, 23}}, ""},
      {"Copies:14", {{807, 16}, {262, 260}, {266, 23}}, ""},
      {"Copies:15", {{807, 7}, {262, 260}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:16", {{807, 11}, {780, 0}, {262, 427}, {265, 4}, {388, 1}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:17", {{807, 11}, {780, 1}, {262, 427}, {265, 4}, {388, 1}, {266, 12}}, ""},
      {"Copies:18", {{807, 16}, {262, 427}, {265, 4}, {388, 1}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:20", {{262, 427}, {265, 1}, {388, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:21", {{262, 427}, {265, 4}, {388, 1}}, ""},
      {"Copies:22", {{8, 9}, {265, 11}}, ""},
      {"Copies:23", {{8, 260}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:24", {{8, 260}, {265, 3}}, ""},
      {"Copies:25", {{8, 27}, {265, 1}, {4102, 26}, {9473, 1}}, ""},
      {"Copies:26", {{8, 27}, {265, 1}, {4102, 26}, {9473, 0}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:27", {{8, 27}, {265, 4}, {388, 26}, {9473, 0}}, ""},
      {"Copies:30", {{8, 8}, {405, 1}, {408, 11}}, "PAPERSIZEtoBACKCOVERTRAY"},
      {"Copies:31", {{8, 8}, {405, 0}, {408, 11}}, ""},
      {"Copies:32", {{8, 70}, {265, 4}, {404, 1}, {407, 1}}, "PAPERSIZEtoFRONTCOVERTRAY"},
      {"Copies:33", {{8, 27}, {265, 4}, {388, 26}, {405, 1}, {408, 1}, {9473, 1}}, ""},
      {"Copies:34", {{8, 27}, {265, 4}, {388, 26}, {405, 1}, {408, 1}, {9473, 0}}, "PAPERSIZEtoBACKCOVERTRAY"},
      {"Copies:35", {{8, 70}, {265, 4}, {406, 1}, {409, 3}, {415, 2}}, "PAPERSIZEtoINSERTSHEETTRAY"},
      {"Copies:40", {{8, 20}, {265, 4}, {388, 1}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:41", {{8, 20}, {265, 4}, {388, 26}}, ""},
      {"Copies:42", {{8, 43}, {265, 4}, {388, 26}}, ""},
      {"Copies:43", {{8, 279}, {265, 4}, {388, 0}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:44", {{262, 427}, {265, 4}, {388, 26}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:45", {{8, 20}, {265, 7}, {4102, 26}, {388, 1}, {9473, 1}}, ""},
  });
}

// Foldings into their bins, the stacker, duplex and folding by paper type, covers from the bypass tray, and the
// separator sheet no longer against folding.
TEST_F(ZimekoRules, FoldingOutputAndPaperTypes) {
  const Item folio{4097, 4}, bookletBin{266, 21};
  RunRules({
      {"Copies:50", {{807, 11}, folio, bookletBin}, ""},
      {"Copies:51", {{807, 7}, folio, bookletBin}, "FOLDINGtoOUTBIN"},
      {"Copies:52", {{807, 7}, folio, {266, 12}}, ""},
      {"Copies:53", {{497, 1}, {266, 15}}, "FOLDINGtoOUTBIN"},
      {"Copies:54", {{497, 1}, {266, 23}}, ""},
      {"Copies:55", {{4097, 3}, {266, 21}}, "FOLDINGtoOUTBIN"},
      {"Copies:56", {{807, 17}, folio, {444, 1}, {266, 12}}, "FOLDINGtoOUTPUTSELECTION"},
      {"Copies:57", {{807, 16}, folio, {444, 1}, bookletBin}, ""},
      {"Copies:58", {folio, bookletBin, {4116, 3}}, ""},
      {"Copies:60", {{265, 4}, {388, 9}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:61", {{265, 4}, {388, 9}, {16, 1}}, ""},
      {"Copies:62", {{265, 1}, {388, 9}, {16, 2}}, ""},
      {"Copies:63", {{265, 7}, {4102, 129}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:64", {{265, 7}, {4102, 12}, {16, 3}}, ""},
      {"Copies:70", {{807, 16}, {265, 4}, {388, 12}, folio, bookletBin}, ""},
      {"Copies:71", {{807, 7}, {265, 4}, {388, 12}, folio, {266, 12}}, "FOLDINGtoPAPERTYPE"},
      {"Copies:72", {{265, 4}, {388, 56}, {4097, 3}, {266, 20}}, ""},
      {"Copies:73", {{265, 4}, {388, 56}, folio, bookletBin}, "FOLDINGtoPAPERTYPE"},
      {"Copies:74", {{265, 7}, {4102, 36}, folio, bookletBin}, ""},
      {"Copies:75", {{265, 7}, {4102, 36}, {4097, 2}, {266, 20}}, "FOLDINGtoAPSPAPERTYPE"},
      {"Copies:76", {{807, 7}, {265, 7}, {4102, 120}, folio, {266, 12}}, "FOLDINGtoAPSPAPERTYPE"},
      {"Copies:77", {{18, 1}, {404, 1}, {407, 4}, {388, 1}, {4097, 5}, {4112, 1}, bookletBin}, ""},
      {"Copies:78", {{18, 1}, {404, 1}, {407, 4}, {388, 56}, {4097, 5}, {4112, 1}, bookletBin}, "COVERBINtoFOLDING"},
      {"Copies:79", {{18, 1}, {404, 1}, {407, 3}, {388, 56}, {4097, 5}, {4112, 1}, bookletBin}, ""},
      {"Copies:80", {{807, 7}, {265, 7}, {4102, 127}, {444, 1}, {266, 12}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"Copies:81", {{807, 17}, {265, 7}, {4102, 127}, {444, 1}, {266, 12}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {"Copies:82", {{807, 17}, {265, 7}, {4102, 126}, {444, 1}, {266, 12}}, ""},
      {"Copies:83", {{807, 16}, {265, 7}, {4102, 127}, {444, 1}, {266, 12}}, ""},
      {"Copies:84", {{807, 16}, {265, 4}, {388, 3}, {444, 1}, {266, 12}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:85", {{807, 7}, {265, 4}, {388, 59}, {444, 1}, {266, 12}}, "OUTPUTSELECTtoPAPERTYPE"},
      {"Copies:86", {{807, 17}, {265, 4}, {388, 59}, {444, 1}, {266, 12}}, ""},
      {"Copies:87", {{807, 7}, {405, 1}, {408, 4}, {388, 84}, {444, 1}, {266, 12}}, "COVERtoOUTBINtoPAPERTYPE"},
      {"Copies:88", {{807, 7}, {405, 0}, {408, 4}, {388, 84}, {444, 1}, {266, 12}}, ""},
      {"Copies:90", {{807, 17}, {265, 4}, {388, 29}, {344, 771}, {266, 12}}, "PUNCHtoPAPERTYPE"},
      {"Copies:91", {{807, 16}, {265, 4}, {388, 29}, {344, 771}, {266, 12}}, ""},
      {"Copies:92", {{807, 7}, {265, 7}, {4102, 124}, {344, 771}, {266, 12}}, "PUNCHtoAPSPAPERTYPE"},
      {"Copies:93", {{807, 16}, {265, 7}, {4102, 124}, {344, 771}, {266, 12}}, ""},
      {"Copies:94", {{405, 1}, {408, 4}, {388, 18}, {344, 771}, {266, 12}}, "COVERBINtoPUNCHPOSITION"},
      {"Copies:95", {{405, 1}, {408, 1}, {388, 18}, {344, 771}, {266, 12}}, ""},
  });
}

// Staple and punch positions by the masks of the effective output size and the hole count, mixed sizes, the
// duplex edge, the binding side and the output bin.
TEST_F(ZimekoRules, StapleAndPunchPositions) {
  const Item bin{266, 12};
  RunRules({
      {"Copies:100", {bin, {445, 2}, {344, 771}}, ""},
      {"Copies:101", {bin, {445, 2}, {344, 257}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:102", {bin, {445, 0}, {344, 257}}, ""},
      {"Copies:103", {bin, {445, 1}, {8, 12}, {344, 771}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:104", {bin, {498, 1}, {445, 1}, {8, 12}, {344, 1542}}, ""},
      {"Copies:105", {bin, {445, 1}, {8, 262}, {344, 257}}, ""},
      {"Copies:106", {bin, {445, 1}, {8, 262}, {262, 9}, {344, 257}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:107", {bin, {807, 16}, {8, 259}, {265, 4}, {344, 257}}, ""},
      {"Copies:108", {bin, {807, 7}, {8, 259}, {265, 4}, {344, 257}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:109", {bin, {807, 11}, {262, 11}, {445, 0}, {344, 257}}, ""},
      {"Copies:110", {bin, {8, 13}, {326, 257}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:111", {bin, {8, 13}, {326, 771}}, ""},
      {"Copies:112", {bin, {807, 11}, {326, 4870}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:113", {bin, {807, 17}, {326, 4870}}, ""},
      {"Copies:114", {bin, {807, 17}, {8, 11}, {326, 259}}, ""},
      {"Copies:115", {bin, {807, 11}, {8, 11}, {326, 259}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:116", {bin, {8, 262}, {326, 257}}, ""},
      {"Copies:117", {bin, {326, 4112}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:120", {bin, {498, 1}, {326, 1542}, {8, 5}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:121", {bin, {498, 1}, {326, 1542}}, ""},
      {"Copies:122", {bin, {498, 1}, {344, 1542}, {8, 14}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:123", {bin, {498, 1}, {326, 5895}, {8, 291}}, ""},
      {"Copies:124", {bin, {498, 1}, {326, 1799}, {8, 8}, {16, 2}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:125", {bin, {498, 1}, {326, 1799}, {8, 8}, {16, 3}}, ""},
      {"Copies:126", {bin, {498, 1}, {326, 1542}, {8, 8}, {16, 2}}, ""},
      {"Copies:127", {bin, {498, 1}, {344, 1542}, {8, 13}, {16, 3}}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:130", {bin, {16, 2}, {326, 4353}}, "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:131", {bin, {16, 3}, {326, 4353}}, ""},
      {"Copies:132", {bin, {267, 1}, {326, 260}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:133", {bin, {267, 1}, {326, 774}}, ""},
      {"Copies:134", {bin, {267, 0}, {326, 1028}}, ""},
      {"Copies:135", {bin, {267, 2}, {326, 5124}}, ""},
      {"Copies:136", {{266, 23}, {326, 259}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:137", {{266, 23}, {326, 0}}, ""},
  });
}

// Staples against three and four punched holes by the page's place on the sheet and against the punched edge;
// staples with paper from the tray module's trays, "Tray6" and their covers.
TEST_F(ZimekoRules, StaplesWithPunchingAndTrays) {
  const Item bin{266, 12};
  RunRules({
      {"Copies:140", {bin, {8, 12}, {445, 2}, {344, 257}, {326, 259}}, "STAPLEto3PUNCH"},
      {"Copies:141", {bin, {8, 12}, {445, 2}, {344, 257}, {326, 4355}}, "STAPLEto3PUNCH"},
      {"Copies:142", {bin, {8, 12}, {262, 9}, {445, 2}, {344, 771}, {326, 515}}, ""},
      {"Copies:143", {bin, {262, 8}, {445, 2}, {344, 257}, {326, 774}, {7, 2}, {295, 1}}, "STAPLEto3PUNCH"},
      {"Copies:144", {bin, {262, 8}, {445, 2}, {344, 257}, {326, 774}, {7, 1}, {295, 1}}, ""},
      {"Copies:145", {bin, {8, 8}, {445, 1}, {344, 514}, {326, 774}, {7, 1}, {295, 1}}, "STAPLEto3PUNCH"},
      {"Copies:146", {bin, {8, 8}, {445, 1}, {344, 514}, {326, 774}, {7, 2}, {295, 1}}, ""},
      {"Copies:147", {bin, {8, 8}, {445, 1}, {344, 257}, {326, 774}, {7, 1}, {295, 2}}, "STAPLEto3PUNCH"},
      {"Copies:148", {bin, {8, 3}, {445, 1}, {344, 257}, {326, 4355}}, "STAPLEto3PUNCH"},
      {"Copies:149", {bin, {8, 3}, {445, 0}, {344, 257}, {326, 259}}, ""},
      {"Copies:150", {bin, {445, 0}, {344, 1028}, {326, 16}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:151", {bin, {445, 0}, {344, 771}, {326, 4356}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:152", {bin, {445, 0}, {344, 771}, {326, 259}}, ""},
      {"Copies:160", {bin, {265, 11}, {326, 4353}}, "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:161", {bin, {265, 11}, {326, 4355}}, ""},
      {"Copies:162", {bin, {265, 261}, {326, 514}}, "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:163", {bin, {265, 2}, {326, 257}}, ""},
      {"Copies:164", {bin, {404, 1}, {407, 262}, {326, 514}}, "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:165", {bin, {404, 0}, {407, 262}, {326, 514}}, ""},
      {"Copies:166", {bin, {405, 1}, {408, 11}, {326, 4610}}, "BACKCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:167", {bin, {406, 1}, {409, 261}, {415, 2}, {326, 257}}, "INSERTSHEETTRAYtoSTAPLEPOSITION"},
  });
}

// A page count the portrait helper leaves open keeps the page's own orientation.
TEST_F(ZimekoRules, OpenPageCountKeepsTheOrientation) {
  const Item bin{266, 12};
  RunRules({
      {"Copies:170", {bin, {8, 8}, {445, 1}, {344, 514}, {326, 774}, {7, 1}, {295, 6}}, "STAPLEto3PUNCH"},
      {"Copies:171", {bin, {8, 8}, {445, 1}, {344, 514}, {326, 774}, {7, 2}, {295, 6}}, ""},
  });
}

// Paper types that cannot be stapled, from the bypass tray, by the automatic selection and with covers from the
// bypass tray, by finisher type.
TEST_F(ZimekoRules, PaperTypesOfStapling) {
  const Item bin{266, 12};
  RunRules({
      {"Copies:180", {bin, {265, 4}, {326, 259}, {388, 9}}, "OUTBINtoPAPERTYPE"},
      {"Copies:181", {bin, {265, 4}, {326, 0}, {388, 9}}, ""},
      {"Copies:182", {bin, {807, 17}, {265, 4}, {326, 4353}, {388, 12}}, "OUTBINtoPAPERTYPE"},
      {"Copies:183", {bin, {807, 16}, {265, 4}, {326, 4353}, {388, 12}}, ""},
      {"Copies:184", {bin, {807, 17}, {265, 4}, {326, 257}, {388, 12}}, ""},
      {"Copies:185", {bin, {807, 7}, {265, 4}, {326, 259}, {388, 84}}, "OUTBINtoPAPERTYPE"},
      {"Copies:186", {bin, {807, 17}, {265, 4}, {326, 259}, {388, 84}}, ""},
      {"Copies:187", {bin, {807, 17}, {265, 4}, {326, 4870}, {388, 84}}, "OUTBINtoPAPERTYPE"},
      {"Copies:188", {bin, {265, 3}, {326, 259}, {388, 9}}, ""},
      {"Copies:190", {bin, {807, 11}, {265, 7}, {326, 260}, {4102, 115}}, "OUTBINtoPAPERTYPEAPS"},
      {"Copies:191", {bin, {807, 17}, {265, 7}, {326, 260}, {4102, 115}}, "OUTBINtoPAPERTYPEAPS"},
      {"Copies:192", {bin, {807, 16}, {265, 7}, {326, 260}, {4102, 115}}, ""},
      {"Copies:193", {bin, {807, 17}, {265, 7}, {326, 4356}, {4102, 36}}, "OUTBINtoPAPERTYPEAPS"},
      {"Copies:194", {bin, {807, 7}, {265, 7}, {326, 4356}, {4102, 36}}, ""},
      {"Copies:195", {bin, {404, 1}, {407, 4}, {326, 516}, {388, 26}}, "COVERBINtoPAPERTYPE"},
      {"Copies:196", {bin, {404, 0}, {407, 4}, {326, 516}, {388, 26}}, ""},
      {"Copies:197", {bin, {807, 17}, {406, 1}, {409, 4}, {415, 2}, {326, 4611}, {388, 24}}, "COVERBINtoPAPERTYPE"},
  });
}

// Z-folding by paper type, foldings by size, saddle folds with covers from the tray module's trays, and page
// layouts with folding.
TEST_F(ZimekoRules, ZFoldingFoldingSizesAndLayouts) {
  const Item zfold{497, 1}, zbin{266, 23};
  RunRules({
      {"Copies:200", {{265, 4}, {388, 24}, zfold, zbin}, "Z_FOLDINGtoPAPERTYPE"},
      {"Copies:201", {{265, 4}, {388, 0}, zfold, zbin}, ""},
      {"Copies:202", {{265, 4}, {388, 24}, {497, 0}, zbin}, ""},
      {"Copies:203", {{265, 7}, {4102, 127}, zfold, zbin}, "Z_FOLDINGtoAPSPAPERTYPE"},
      {"Copies:204", {{265, 7}, {4102, 48}, zfold, zbin}, ""},
      {"Copies:205", {{405, 1}, {408, 4}, {388, 9}, zfold, zbin}, "COVERBINtoZ_FOLDING"},
      {"Copies:206", {{405, 1}, {408, 1}, {388, 9}, zfold, zbin}, ""},
      {"Copies:210", {{4097, 2}, {266, 20}}, ""},
      {"Copies:211", {{4097, 2}, {262, 8}, {266, 20}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:212", {{4097, 2}, {8, 12}, {266, 20}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:213", {{4097, 2}, {8, 262}, {266, 20}}, ""},
      {"Copies:214", {{4097, 2}, {262, 11}, {266, 20}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:215", {{4097, 4}, {8, 13}, {266, 21}}, ""},
      {"Copies:216", {{807, 7}, {4097, 4}, {8, 13}, {266, 12}}, "FOLDINGtoPAPERSIZE"},
      {"Copies:217", {{807, 7}, {4097, 4}, {8, 8}, {266, 12}}, ""},
      {"Copies:220", {{4097, 5}, {4112, 0}, {406, 1}, {409, 11}, {415, 2}, {266, 21}}, "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"},
      {"Copies:221", {{4097, 5}, {4112, 0}, {406, 1}, {409, 4}, {415, 2}, {266, 21}}, ""},
      {"Copies:222", {{406, 1}, {409, 11}, {415, 2}}, ""},
      {"Copies:223", {{18, 1}, {4097, 5}, {4112, 1}, {404, 1}, {407, 262}, {266, 21}}, "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:224", {{4097, 7}, {4112, 0}, {405, 1}, {408, 261}, {266, 21}}, "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {"Copies:230", {{4097, 4}, {321, 1}, {266, 21}}, "PAGECOMPOSEtoFOLDING"},
      {"Copies:231", {{18, 1}, {4097, 7}, {4112, 2}, {321, 2}, {16, 2}, {266, 21}}, ""},
      {"Copies:232", {{4097, 3}, {321, 2}, {16, 2}, {266, 20}}, "PAGECOMPOSEtoFOLDING"},
      {"Copies:233", {{4097, 5}, {4112, 0}, {321, 1}, {266, 21}}, ""},
  });
}

// The folding, output-selection, punch and staple paper-type rules read the finisher type (807) only when
// their rows reach its own rows: after the rows of every finisher, once for each condition reached.
// The paper-type rule reads the paper size, the output size and the source once each, then the type it names.
TEST_F(ZimekoRules, PaperTypeRuleReadsSizesAndSourceOnce) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSIZEtoPAPETYPE");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(ReadsOf({{8, 9}, {262, 20}, {265, 4}, {388, 26}}, [&](CAttrSet* set) { return rule->Check(set); }),
            (std::vector<DWORD>{8, 262, 265, 388}));
  EXPECT_EQ(ReadsOf({{8, 20}, {262, 267}, {265, 1}, {4102, 26}}, [&](CAttrSet* set) { return rule->Check(set); }),
            (std::vector<DWORD>{8, 262, 265, 4102}));
  Close();
}

TEST_F(ZimekoRules, FoldingRulesReadTheFinisherAfterTheCommonRows) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> coverFromBypass = {{404, 1}, {407, 4}, {405, 0}, {406, 0}};
  const auto with = [](std::vector<Item> a, const std::vector<Item>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  RunRuleReadCounts(*h->object, {
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 9}, {8, 9}, {4097, 4}, {807, 16}}, 1, 807, 0},
      {"CSR_FOLDINGtoPAPERSIZE", {{262, 13}, {8, 9}, {4097, 4}, {807, 16}}, 1, 807, 1},
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 1}, {4097, 4}, {807, 16}}, 1, 807, 0},
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 12}, {4097, 4}, {807, 16}}, 1, 807, 1},
      {"CSR_FOLDINGtoPAPERTYPE", {{265, 4}, {388, 12}, {4097, 4}, {807, 10}}, 0, 807, 1},
      {"CSR_FOLDINGtoAPSPAPERTYPE", {{265, 7}, {4102, 1}, {4097, 4}, {807, 16}}, 1, 807, 0},
      {"CSR_COVERBINtoFOLDING", with(coverFromBypass, {{388, 1}, {4097, 4}, {807, 16}}), 1, 807, 0},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 9}, {444, 1}, {807, 7}}, 0, 807, 0},
      {"CSR_OUTPUTSELECTtoPAPERTYPE", {{265, 4}, {388, 84}, {444, 1}, {807, 7}}, 0, 807, 1},
      {"CSR_OUTPUTSELECTtoPAPERTYPEAPS", {{265, 7}, {4102, 9}, {444, 1}, {807, 17}}, 0, 807, 0},
      {"CSR_COVERtoOUTBINtoPAPERTYPE", with(coverFromBypass, {{388, 9}, {444, 1}, {807, 7}}), 0, 807, 0},
      {"CSR_PUNCHtoPAPERTYPE", {{265, 4}, {388, 56}, {344, 771}, {807, 17}}, 0, 807, 0},
      {"CSR_PUNCHtoPAPERTYPE", {{265, 4}, {388, 29}, {344, 771}, {807, 17}}, 0, 807, 1},
      {"CSR_PUNCHtoAPSPAPERTYPE", {{265, 7}, {4102, 124}, {344, 771}, {807, 17}}, 0, 807, 1},
      {"CSR_COVERBINtoPUNCHPOSITION", with(coverFromBypass, {{388, 29}, {344, 771}, {807, 17}}), 0, 807, 1},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {326, 0}, {388, 84}, {807, 7}}, 1, 807, 0},
      {"CSR_OUTBINtoPAPERTYPE", {{265, 4}, {326, 4353}, {388, 9}, {807, 17}}, 0, 807, 0},
      {"CSR_OUTBINtoPAPERTYPEAPS", {{265, 7}, {326, 5}, {4102, 3}, {807, 11}}, 0, 807, 0},
      {"CSR_COVERBINtoPAPERTYPE", with(coverFromBypass, {{326, 2}, {388, 18}, {807, 7}}), 0, 807, 0},
  });
  Close();
}

// Device options and helpers asked where the steps reach them: the envelope tray (9473) only for the envelope
// rows after all others, the finisher type and the side tray after the rows of every finisher, the finisher
// type once for "7 or 17" and once for the staple mask after the always-allowed staple rows; the number of
// holes once, the sheet's turn before the three-hole rows and after the four-hole rows of either turn (the turn
// operation reads the page count, 295, once).
TEST_F(ZimekoRules, OptionsAndTurnAskedWhereTheStepsReachThem) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<Item> fourHoles = {{8, 9}, {445, 1}, {295, 1}, {7, 2}};
  const auto with = [](std::vector<Item> a, const std::vector<Item>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  RunRuleReadCounts(*h->object, {
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 70}, {8, 9}, {265, 4}, {9473, 1}}, 1, 9473, 0},
      {"CSR_PAPERSOURCEtoPAPERSIZE", {{262, 20}, {8, 9}, {265, 1}, {9473, 0}}, 0, 9473, 1},
      {"CSR_PAPERSIZEtoFRONTCOVERTRAY", {{262, 70}, {8, 9}, {404, 1}, {407, 4}, {9473, 1}}, 1, 9473, 0},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 270}, {262, 267}, {807, 11}, {780, 0}}, 0, 807, 0},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 427}, {262, 267}, {807, 7}, {780, 0}}, 0, 807, 1},
      {"CSR_OUTPUTPAPERSIZEtoPAPERSIZE", {{8, 261}, {262, 267}, {807, 11}, {780, 0}}, 0, 780, 2},
      {"CSR_FOLDINGtoOUTPUTSELECTION", {{4097, 4}, {444, 1}, {807, 17}}, 0, 807, 1},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 0}, {807, 11}}, 1, 807, 0},
      {"CSR_PAPERSIZEtoSTAPLEPOSITION", {{326, 774}, {262, 9}, {8, 9}, {807, 7}}, 1, 807, 1},
      {"CSR_STAPLEto3PUNCH", {{8, 9}, {262, 9}, {344, 1028}, {326, 774}, {445, 0}}, 1, 445, 1},
      {"CSR_STAPLEto3PUNCH", with(fourHoles, {{262, 7}, {344, 771}, {326, 515}}), 0, 295, 0},
      {"CSR_STAPLEto3PUNCH", with(fourHoles, {{262, 9}, {344, 1028}, {326, 774}}), 0, 295, 1},
      {"CSR_STAPLEto3PUNCH", with(fourHoles, {{262, 9}, {344, 1028}, {326, 774}}), 0, 445, 1},
      {"CSR_STAPLEto3PUNCH", {{8, 9}, {262, 13}, {344, 771}, {326, 515}, {445, 2}, {295, 1}, {7, 1}}, 0, 295, 1},
      {"CSR_STAPLEto3PUNCH", {{8, 9}, {262, 9}, {344, 1028}, {326, 774}, {445, 2}, {295, 1}, {7, 1}}, 1, 445, 1},
  });
  Close();
}

// The tray staple rules hand their operation a plain flag: after the inputs it reads the staple position
// alone (not the orientation), then the rows read the tray.
TEST_F(ZimekoRules, TrayStapleRulesReadNothingBeforeTheirOperation) {
  ASSERT_NE(Open(), nullptr);
  const struct {
    const char* rule;
    std::vector<Item> items;
    int answer;
    std::vector<DWORD> reads;
  } cases[] = {
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 11}, {326, 257}, {7, 1}}, 0, {265, 326, 265}},
      {"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", {{406, 1}, {409, 262}, {326, 774}, {7, 1}}, 1,
       {406, 409, 326, 406, 409, 406, 409, 406, 409}},
  };
  for (const auto& c : cases) {
    CConstraintRule* rule = RuleNamed(*h->object, c.rule);
    ASSERT_NE(rule, nullptr) << c.rule;
    int answer = -1;
    EXPECT_EQ(ReadsOf(c.items, [&](CAttrSet* set) { return rule->Check(set); }, &answer), c.reads) << c.rule;
    EXPECT_EQ(answer, c.answer) << c.rule;
  }
  Close();
}

// Staple against holes: after the rows common to either turn only the rows of the sheet's turn are tried:
// reads of the output size, the paper size and the turn (its page count).
TEST_F(ZimekoRules, StapleAgainstHolesTriesOnlyTheRowsOfTheTurn) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_STAPLEto3PUNCH");
  ASSERT_NE(rule, nullptr);
  const auto items = [](LONG holes, LONG paper, LONG output, LONG punch, LONG orientation) {
    return std::vector<Item>{{8, paper},  {262, output}, {344, punch},      {326, 774},
                             {445, holes}, {295, 1},      {7, orientation}};
  };
  const struct {
    std::vector<Item> items;
    int answer;
    long outputReads, paperReads;
  } cases[] = {
      {items(2, 9, 9, 1028, 1), 1, 62, 62},
      {items(1, 9, 9, 514, 1), 1, 76, 76},
  };
  for (const auto& c : cases)
    ExpectCallReads("CSR_STAPLEto3PUNCH", [&](CAttrSet* set) { return rule->Check(set); },
                    {{"262", {262}}, {"8", {8}}, {"295", {295}}},
                    {c.items, c.answer, {c.outputReads + 1, c.paperReads + 1, 1}});
  Close();
}

// No staple is allowed once the staple position is read after the inputs; the rows still run, the codes
// without staples after the others.
TEST_F(ZimekoRules, OutputBinStapleRuleReadsTheStapleFirst) {
  static constexpr LONG kStaples[] = {16,   774,  771,  259,  257,  260,  1028, 516,  514,  515,  1542, 1799,
                                      4870, 4867, 4355, 4353, 4356, 5124, 4612, 4610, 4611, 5638, 5895};
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_OUTBINtoSTAPLEPOSITION", StapleBinCases(kStaples));
  Close();
}

// The folding sizes: every row of the table with its own output size first, then every row at
// "SameAsPaperSize" with that paper size, the user sizes last; each row tries the five foldings in turn.
TEST_F(ZimekoRules, FoldingSizesTryEveryOutputSizeBeforeTheSameAsRows) {
  const auto times = [](std::vector<DWORD> reads, const std::vector<DWORD>& pattern, int n) {
    for (int k = 0; k < n; ++k) reads = Then(std::move(reads), pattern);
    return reads;
  };
  const std::vector<DWORD> inputs = {262, 8, 4097, 4097};
  const std::vector<DWORD> outputRows = times(inputs, {262}, 12 * 5);
  ASSERT_NE(Open(), nullptr);
  RunRuleReads(*h->object, "CSR_FOLDINGtoPAPERSIZE", {
      // Letter at its own output size: after the rows of A4, A3 and B4.
      {{{262, 1}, {8, 8}, {4097, 2}, {807, 16}}, 1, times(times(inputs, {262}, 3 * 5), {262, 4097}, 4)},
      // B4 at "SameAsPaperSize": after every output row and the same-as rows of A4 and A3.
      {{{262, 267}, {8, 12}, {4097, 2}, {807, 16}}, 0,
       times(times(outputRows, {262, 8}, 2 * 5), {262, 8, 4097}, 4)},
      // "User6" after the same-as rows of the twelve sizes and of "User1" to "User5".
      {{{262, 267}, {8, 287}, {4097, 3}, {807, 16}}, 1,
       times(times(outputRows, {262, 8}, 17 * 5), {262, 8, 4097}, 5)},
  });
  Close();
}

}  // namespace
