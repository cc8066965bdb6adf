// SPDX-License-Identifier: GPL-3.0-or-later
// Each page's recalculation on worked examples and failing inputs, as the
// full ordered list of assignments it yields.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/Handlers.h"

namespace spulino::pages {
namespace {

// One assignment as "Control.Property=value", the failure as "! kind: message".
std::vector<std::string> Render(const Recalculation& r) {
  std::vector<std::string> lines;
  for (const Assignment& a : r.assignments) {
    std::string line = std::string(a.control) + "." + std::string(PropertyName(a.property)) + "=";
    if (const auto* text = std::get_if<std::string>(&a.value)) line += "'" + *text + "'";
    if (const auto* color = std::get_if<catalogs::Color>(&a.value)) line += catalogs::ColorName(*color);
    if (const auto* flag = std::get_if<bool>(&a.value)) line += *flag ? "true" : "false";
    lines.push_back(line);
  }
  if (r.failure) lines.push_back("! " + std::string(numeric::KindName(r.failure->kind)) + ": " + r.failure->message);
  return lines;
}

struct Case {
  const char* name;
  const char* handler;
  std::vector<int> selections;
  std::vector<std::string_view> texts;
  std::vector<std::string> expected;
  char32_t separator = U'.';
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Handler* handler = FindHandler(c.handler);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(Render(handler->recalculate({c.selections, c.texts, {c.separator}})), c.expected);
  }
}

const std::vector<std::string> kIronPowderNotMadeNoCore = {"Label9.Caption='0.00'",
                                                           "Label12.Caption='0.00'",
                                                           "Label15.Caption='0.00'",
                                                           "Label2.Caption=' 0.00'",
                                                           "Label33.Caption='Dieser Typ wird nicht gefertigt!'",
                                                           "Label33.Color=clFuchsia",
                                                           "Label33.ShowHint=true",
                                                           "Edit1.Enabled=false",
                                                           "Label36.Caption='0.0'",
                                                           "Label29.Caption='0.00'",
                                                           "Label21.Caption='  0'",
                                                           "Label24.Caption='   0'",
                                                           "Label38.Caption='  0.0'",
                                                           "Label40.Caption='   0'"};

TEST(IronPowderPage, ComboBox1Change) {
  Check({
      {"T50 in 2, worked example",
       "ComboBox1Change",
       {7, 2},
       {"10", "7000", "20"},
       {"Label9.Caption='12.70'", "Label12.Caption='7.70'", "Label15.Caption='4.83'", "Label2.Caption=' 4.90'",
        "Label33.Caption=''", "Label33.Color=clSilver", "Label33.ShowHint=false", "Edit1.Enabled=true",
        "Label36.Caption='45.2'", "Label29.Caption='0.54'", "Label21.Caption=' 66'", "Label24.Caption=' 440'",
        "Label38.Caption='  2.0'", "Label40.Caption='  86'", "Label27.Color=clRed", "Label32.Color=clRed",
        "Label6.Caption='1...30'"}},
      {"nothing selected, a digit typed", "ComboBox1Change", {-1, -1}, {"1", "", ""}, kIronPowderNotMadeNoCore},
      {"T12 in 26 is not made: the inductance counts as 0",
       "ComboBox1Change",
       {0, 8},
       {"10", "7000", "20"},
       {"Label9.Caption='3.18'", "Label12.Caption='1.57'", "Label15.Caption='1.27'", "Label2.Caption=' 0.00'",
        "Label33.Caption='Dieser Typ wird nicht gefertigt!'", "Label33.Color=clFuchsia", "Label33.ShowHint=true",
        "Edit1.Enabled=false", "Label36.Caption='0.0'", "Label29.Caption='0.00'", "Label21.Caption='  0'",
        "Label24.Caption='   0'", "Label38.Caption='  0.0'", "Label40.Caption='   0'", "Label27.Color=clYellow",
        "Label32.Color=clWhite", "Label6.Caption='0...1'"}},
      {"made pair, no inductance: no division by N",
       "ComboBox1Change",
       {7, 2},
       {"", "", ""},
       {"Label9.Caption='12.70'", "Label12.Caption='7.70'", "Label15.Caption='4.83'", "Label2.Caption=' 4.90'",
        "Label33.Caption=''", "Label33.Color=clSilver", "Label33.ShowHint=false", "Edit1.Enabled=true",
        "Label36.Caption='0.0'", "Label29.Caption='0.00'", "Label21.Caption='  0'", "Label24.Caption='   0'",
        "Label38.Caption='  0.0'", "Label40.Caption='   0'", "Label27.Color=clRed", "Label32.Color=clRed",
        "Label6.Caption='1...30'"}},
      {"negative inductance fails at the root",
       "ComboBox1Change",
       {7, 2},
       {"-5", "", ""},
       {"Label9.Caption='12.70'", "Label12.Caption='7.70'", "Label15.Caption='4.83'", "Label2.Caption=' 4.90'",
        "! invalidOperation: Fehler bei Gleitkomma-Operation"}},
      {"bad frequency keeps swatch and range",
       "ComboBox1Change",
       {7, 2},
       {"10", "abc", "20"},
       {"Label9.Caption='12.70'", "Label12.Caption='7.70'", "Label15.Caption='4.83'", "Label2.Caption=' 4.90'",
        "Label33.Caption=''", "Label33.Color=clSilver", "Label33.ShowHint=false", "Edit1.Enabled=true",
        "Label36.Caption='45.2'", "Label29.Caption='0.54'", "Label21.Caption=' 66'",
        "! conversion: 'abc' ist kein gültiger Gleitkommawert"}},
      {"turns too large to store",
       "ComboBox1Change",
       {7, 2},
       {"", "", "1e21"},
       {"Label9.Caption='12.70'", "Label12.Caption='7.70'", "Label15.Caption='4.83'", "Label2.Caption=' 4.90'",
        "Label33.Caption=''", "Label33.Color=clSilver", "Label33.ShowHint=false", "Edit1.Enabled=true",
        "Label36.Caption='0.0'", "Label29.Caption='0.00'", "Label21.Caption='  0'", "Label24.Caption='   0'",
        "! overflow: Überlauf bei Gleitkomma-Operation"}},
      {"negative turns and frequency",
       "ComboBox1Change",
       {7, 2},
       {"", "-7000", "-20"},
       {"Label9.Caption='12.70'", "Label12.Caption='7.70'", "Label15.Caption='4.83'", "Label2.Caption=' 4.90'",
        "Label33.Caption=''", "Label33.Color=clSilver", "Label33.ShowHint=false", "Edit1.Enabled=true",
        "Label36.Caption='0.0'", "Label29.Caption='0.00'", "Label21.Caption='  0'", "Label24.Caption='   0'",
        "Label38.Caption='  2.0'", "Label40.Caption=' -86'", "Label27.Color=clRed", "Label32.Color=clRed",
        "Label6.Caption='1...30'"}},
  });
}

TEST(FerritePage, ComboBox5Change) {
  Check({
      {"FT37 in 43, worked example",
       "ComboBox5Change",
       {1, 0},
       {"100", "1000", "10"},
       {"Label111.Caption='0,01...1'", "Label112.Caption='1...50'", "Label113.Caption='30...600'",
        "Label118.Caption='9.50'", "Label119.Caption='4.75'", "Label120.Caption='3.18'", "Label121.Caption='420.00'",
        "Label122.Caption=''", "Label122.Color=clSilver", "Label122.ShowHint=false", "Edit17.Enabled=true",
        "Label123.Caption='15.4'", "Label136.Caption='0.97'", "Label135.Caption=' 17'", "Label141.Caption=' 628'",
        "Label147.Caption=' 42.0'", "Label148.Caption=' 264'"}},
      {"FT82 in 43: the choke core, 10 µH",
       "ComboBox5Change",
       {5, 0},
       {"10", "", ""},
       {"Label111.Caption='0,01...1'", "Label112.Caption='1...50'", "Label113.Caption='30...600'",
        "Label118.Caption='21.00'", "Label119.Caption='13.10'", "Label120.Caption='6.35'", "Label121.Caption='557.00'",
        "Label122.Caption=''", "Label122.Color=clSilver", "Label122.ShowHint=false", "Edit17.Enabled=true",
        "Label123.Caption='4.2'", "Label136.Caption='9.71'", "Label135.Caption='  9'", "Label141.Caption='   0'",
        "Label147.Caption='  0.0'", "Label148.Caption='   0'"}},
      {"FT50-B in 43: twice the height of FT50-A, twice its AL",
       "ComboBox5Change",
       {4, 0},
       {"10", "", ""},
       {"Label111.Caption='0,01...1'", "Label112.Caption='1...50'", "Label113.Caption='30...600'",
        "Label118.Caption='12.70'", "Label119.Caption='7.14'", "Label120.Caption='12.70'", "Label121.Caption='1140.00'",
        "Label122.Caption=''", "Label122.Color=clSilver", "Label122.ShowHint=false", "Edit17.Enabled=true",
        "Label123.Caption='3.0'", "Label136.Caption='7.57'", "Label135.Caption='  9'", "Label141.Caption='   0'",
        "Label147.Caption='  0.0'", "Label148.Caption='   0'"}},
      {"a frequency typed with nothing selected",
       "ComboBox5Change",
       {-1, -1},
       {"", "1", ""},
       {"Label111.Caption=''", "Label112.Caption=''", "Label113.Caption=''", "Label118.Caption='0.00'",
        "Label119.Caption='0.00'", "Label120.Caption='0.00'", "Label121.Caption=' 0.00'",
        "Label122.Caption='Dieser Typ wird nicht gefertigt!'", "Label122.Color=clFuchsia", "Label122.ShowHint=true",
        "Edit17.Enabled=false", "Label123.Caption='0.0'", "Label136.Caption='0.00'", "Label135.Caption='  0'",
        "Label141.Caption='   0'", "Label147.Caption='  0.0'", "Label148.Caption='   0'"}},
      {"FT114-A in 43 is not made, negative inductance ignored",
       "ComboBox5Change",
       {7, 0},
       {"-5", "", ""},
       {"Label111.Caption='0,01...1'", "Label112.Caption='1...50'", "Label113.Caption='30...600'",
        "Label118.Caption='29.00'", "Label119.Caption='19.05'", "Label120.Caption='8.13'", "Label121.Caption=' 0.00'",
        "Label122.Caption='Dieser Typ wird nicht gefertigt!'", "Label122.Color=clFuchsia", "Label122.ShowHint=true",
        "Edit17.Enabled=false", "Label123.Caption='0.0'", "Label136.Caption='0.00'", "Label135.Caption='  0'",
        "Label141.Caption='   0'", "Label147.Caption='  0.0'", "Label148.Caption='   0'"}},
      {"FT240 in 43: wider than the fields, not cut",
       "ComboBox5Change",
       {9, 0},
       {"1e40", "", ""},
       {"Label111.Caption='0,01...1'", "Label112.Caption='1...50'", "Label113.Caption='30...600'",
        "Label118.Caption='61.00'", "Label119.Caption='35.60'", "Label120.Caption='12.70'",
        "Label121.Caption='1239.00'", "! overflow: Überlauf bei Gleitkomma-Operation"}},
      {"bad turns",
       "ComboBox5Change",
       {1, 0},
       {"100", "1000", "x"},
       {"Label111.Caption='0,01...1'", "Label112.Caption='1...50'", "Label113.Caption='30...600'",
        "Label118.Caption='9.50'", "Label119.Caption='4.75'", "Label120.Caption='3.18'", "Label121.Caption='420.00'",
        "Label122.Caption=''", "Label122.Color=clSilver", "Label122.ShowHint=false", "Edit17.Enabled=true",
        "Label123.Caption='15.4'", "Label136.Caption='0.97'", "Label135.Caption=' 17'", "Label141.Caption=' 628'",
        "! conversion: 'x' ist kein gültiger Gleitkommawert"}},
  });
}

TEST(SiferritPage, ComboBox3Change) {
  Check({
      {"R10 in N30",
       "ComboBox3Change",
       {3, 1},
       {"100", "1000", "10"},
       {"Label77.Caption='11.00'", "Label78.Caption='5.05'", "Label79.Caption='4.95'", "Label65.Caption='1760'",
        "Label67.Caption='B64290-K38-X830'", "Label154.Caption='Breitbandübertrager'",
        "Label155.Caption='keine f-Angabe'", "Edit11.Enabled=true", "Label66.Caption='7.5'", "Label80.Caption='2.10'",
        "Label81.Caption=' 12'", "Label92.Caption=' 628'", "Label98.Caption='176.0'", "Label100.Caption='1106'"}},
      {"R10 in K1",
       "ComboBox3Change",
       {3, 4},
       {"10", "7000", "20"},
       {"Label77.Caption='11.00'", "Label78.Caption='5.05'", "Label79.Caption='4.95'", "Label65.Caption='  33'",
        "Label67.Caption='B64290-K38-X1'", "Label154.Caption='Resonanzkreise'", "Label155.Caption='1,5...12 MHz'",
        "Edit11.Enabled=true", "Label66.Caption='17.4'", "Label80.Caption='0.91'", "Label81.Caption=' 28'",
        "Label92.Caption=' 440'", "Label98.Caption=' 13.2'", "Label100.Caption=' 581'"}},
      {"R200 in N30",
       "ComboBox3Change",
       {18, 1},
       {"1000", "100", "3"},
       {"Label77.Caption='202.00'", "Label78.Caption='153.00'", "Label79.Caption='25.00'", "Label65.Caption='5500'",
        "Label67.Caption='B64290-A711-X830'", "Label154.Caption='Breitbandübertrager'",
        "Label155.Caption='keine f-Angabe'", "Edit11.Enabled=true", "Label66.Caption='13.5'", "Label80.Caption='35.65'",
        "Label81.Caption='133'", "Label92.Caption=' 628'", "Label98.Caption=' 49.5'", "Label100.Caption='  31'"}},
      {"nothing selected, a digit typed",
       "ComboBox3Change",
       {-1, -1},
       {"1", "", ""},
       {"Label77.Caption='0.00'", "Label78.Caption='0.00'", "Label79.Caption='0.00'", "Label65.Caption='   0'",
        "Label67.Caption='nicht verfügbar!'", "Label154.Caption=''", "Label155.Caption=''", "Edit11.Enabled=false",
        "Label66.Caption='0.0'", "Label80.Caption='0.00'", "Label81.Caption='  0'", "Label92.Caption='   0'",
        "Label98.Caption='  0.0'", "Label100.Caption='   0'"}},
      {"bad inductance before anything is chosen",
       "ComboBox3Change",
       {-1, -1},
       {"abc", "", ""},
       {"Label77.Caption='0.00'", "Label78.Caption='0.00'", "Label79.Caption='0.00'", "Label65.Caption='   0'",
        "Label67.Caption='nicht verfügbar!'", "Label154.Caption=''", "Label155.Caption=''",
        "! conversion: 'abc' ist kein gültiger Gleitkommawert"}},
      {"made pair, negative inductance",
       "ComboBox3Change",
       {3, 1},
       {"-5", "", ""},
       {"Label77.Caption='11.00'", "Label78.Caption='5.05'", "Label79.Caption='4.95'", "Label65.Caption='1760'",
        "Label67.Caption='B64290-K38-X830'", "Label154.Caption='Breitbandübertrager'",
        "Label155.Caption='keine f-Angabe'", "! invalidOperation: Fehler bei Gleitkomma-Operation"}},
  });
}

TEST(UnknownCorePage, Edit4Change) {
  Check({
      {"10 turns, 4 µH",
       "Edit4Change",
       {},
       {"10", "4", "10", "20"},
       {"Label43.Caption='40.00'", "Label49.Caption=' 16'", "Label50.Caption='16.00'"}},
      {"20 turns, 5 µH",
       "Edit4Change",
       {},
       {"20", "5", "10", "10"},
       {"Label43.Caption='12.50'", "Label49.Caption=' 28'", "Label50.Caption=' 1.25'"}},
      {"stored AL, not the shown one",
       "Edit4Change",
       {},
       {"7", "1", "", "100"},
       {"Label43.Caption='20.41'", "Label49.Caption='  0'", "Label50.Caption='204.08'"}},
      {"all empty",
       "Edit4Change",
       {},
       {"", "", "", ""},
       {"Label43.Caption='xxx'", "Label49.Caption='xxx'", "Label50.Caption=' 0.00'"}},
      {"no inductance measured",
       "Edit4Change",
       {},
       {"10", "", "", ""},
       {"Label43.Caption=' 0.00'", "Label49.Caption='xxx'", "Label50.Caption=' 0.00'"}},
      {"negative turns wound",
       "Edit4Change",
       {},
       {"-10", "4", "", ""},
       {"Label43.Caption='40.00'", "Label49.Caption='  0'", "Label50.Caption=' 0.00'"}},
      {"negative wanted inductance",
       "Edit4Change",
       {},
       {"10", "4", "-1", ""},
       {"Label43.Caption='40.00'", "! invalidOperation: Fehler bei Gleitkomma-Operation"}},
      {"bad turns wound",
       "Edit4Change",
       {},
       {"abc", "4", "", ""},
       {"! conversion: 'abc' ist kein gültiger Gleitkommawert"}},
      {"AL out of range", "Edit4Change", {}, {"1e-20", "1", "", ""}, {"! overflow: Überlauf bei Gleitkomma-Operation"}},
  });
}

TEST(AirCoilPage, Edit8ChangeAndEdit14Change) {
  Check({
      {"10 turns, 10 mm, 20 mm", "Edit8Change", {}, {"10", "10", "20"}, {"Label57.Caption='  0.4'"}},
      {"20 turns, 25 mm, 30 mm", "Edit8Change", {}, {"20", "25", "30"}, {"Label57.Caption='  6.0'"}},
      {"50 turns, 10 mm, 100 mm", "Edit8Change", {}, {"50", "10", "100"}, {"Label57.Caption='  2.4'"}},
      {"no turns", "Edit8Change", {}, {"", "25", "30"}, {"Label57.Caption='  0.0'"}},
      {"no diameter", "Edit8Change", {}, {"10", "", "30"}, {"Label57.Caption='xxx'"}},
      {"no length", "Edit8Change", {}, {"10", "25", "0"}, {"Label57.Caption='xxx'"}},
      {"negative length", "Edit8Change", {}, {"10", "10", "-10"}, {"Label57.Caption=' -1.8'"}},
      {"denominator exactly zero",
       "Edit8Change",
       {},
       {"10", "-110", "50"},
       {"! divisionByZero: Gleitkommadivision durch Null"}},
      {"zero over zero",
       "Edit8Change",
       {},
       {"0", "-110", "50"},
       {"! invalidOperation: Fehler bei Gleitkomma-Operation"}},
      {"a diameter of 1e39 mm is only stored in cm",
       "Edit8Change",
       {},
       {"1", "1e39", "1"},
       {"Label57.Caption='2.18000000000048317E+36'"}},
      {"a result too large to store",
       "Edit8Change",
       {},
       {"1e19", "1e20", "1"},
       {"! overflow: Überlauf bei Gleitkomma-Operation"}},
      {"bad length",
       "Edit8Change",
       {},
       {"10", "10", "1.5"},
       {"! conversion: '1.5' ist kein gültiger Gleitkommawert"},
       U','},
      {"6 µH, 25 mm, 30 mm", "Edit14Change", {}, {"6", "25", "30"}, {"Label104.Caption=' 20.0'"}},
      {"0,4 µH, 10 mm, 20 mm", "Edit14Change", {}, {"0,4", "10", "20"}, {"Label104.Caption=' 10.0'"}, U','},
      {"no inductance", "Edit14Change", {}, {"", "25", "30"}, {"Label104.Caption='  0.0'"}},
      {"no length", "Edit14Change", {}, {"6", "25", ""}, {"Label104.Caption='xxx'"}},
      {"negative inductance",
       "Edit14Change",
       {},
       {"-1", "25", "30"},
       {"! invalidOperation: Fehler bei Gleitkomma-Operation"}},
  });
}

TEST(Handlers, NameTheirInputsInReadingOrder) {
  ASSERT_EQ(AllHandlers().size(), 7u);
  const Handler* ironPowder = FindHandler("ComboBox1Change");
  ASSERT_NE(ironPowder, nullptr);
  EXPECT_EQ(ironPowder->lists[0], "ComboBox2");
  EXPECT_EQ(ironPowder->listSizes[0], 23);
  EXPECT_EQ(ironPowder->edits[2], "Edit2");
  EXPECT_EQ(FindHandler("Edit5Change"), nullptr);
  for (const Handler& h : AllHandlers()) EXPECT_EQ(h.lists.size(), h.listSizes.size()) << h.name;
}

}  // namespace
}  // namespace spulino::pages
