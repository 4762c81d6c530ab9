/*
 * Checks that secrets in a fax destination text are replaced for tracing according to the family's
 * syntax. Each row passes a text and a syntax to MaskFaxDestinationText and compares the whole
 * result. A secret becomes eight asterisks whatever its length, so "3456" and "0042" look alike,
 * and a text the syntax refuses comes back unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "settingslib/rules/fax_destination.h"

namespace {

// The comparison also drops control characters, and blanks in a sub-address such as "1 2" are
// allowed separately by blanksInSubAddress.
bool NoBlanks(char c) { return c > ' ' && IsFaxNumberChar(c); }

// A family with its own words that completes a text without "[".
constexpr FaxDestinationSyntax kOther{.farMode = "F4800",
                                      .mailboxWord = "SECURE",
                                      .relayWord = "RELAY",
                                      .maxNumber = 50,
                                      .numberChar = NoBlanks,
                                      .blanksInSubAddress = true,
                                      .defaultBracket = "[G3]"};

TEST(FaxDestinationMask, FollowsTheFamilysWords) {
  struct Case {
    const FaxDestinationSyntax* syntax;
    const char* text;
    const char* traced;
  } cases[] = {
      {&kCommonFaxDestination, "0312<12/3456>[G3,SHINTEN/5/1234]", "0312<12/********>[G3,SHINTEN/5/********]"},
      {&kCommonFaxDestination, "0312[G3,SECURE/5/1234]", "0312[G3,SECURE/5/1234]"},  // not a word here
      {&kCommonFaxDestination, "0312<12/3456>", "0312<12/3456>"},                    // refused, no bracket
      {&kOther, "Hq<1 2/3456>[F4800,SECURE/12/0042]", "Hq<1 2/********>[F4800,SECURE/12/********]"},
      {&kOther, "Hq[G3,SECURE/12]", "Hq[G3,SECURE/12]"},
      {&kOther, "Hq<12/3456>", "Hq<12/********>"},  // masked as completed, shown as given
      {&kOther, "Hq", "Hq"},
  };
  for (const Case& c : cases) EXPECT_EQ(MaskFaxDestinationText(c.text, *c.syntax), c.traced) << c.text;
}

}  // namespace
