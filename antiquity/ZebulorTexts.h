#pragma once

#include <array>
#include <cstdint>
#include <string>

class App;

// What the antiquity game's windows say, filled from App: built here so that the
// windows only show it. Lines of one label are joined by CR.
namespace zebulor {

inline constexpr char kCR = '\r';

// The play window's four report lines: grain, citizens, land, price.
std::array<std::string, 4> reportLines(const App& app);

// The annual report: the texts of StaticText1 to StaticText4 on page 1 or 2.
std::array<std::string, 4> annualReportPage(const App& app, int64_t page);

// The message window's text for the code App.ZebMitteilung; other codes keep the
// text the label is built with (ZebBankrott1text).
std::string messageText(const App& app, int64_t code);

// The end window: the years sentence with the verdict, and the summary.
std::string endYearsText(const App& app);
std::string endSummaryText(const App& app);

// The advice: the eight advices, each two parted by a line of AdviseText9.
std::string adviceText();

// The land-and-grain dialog's title and question for App.ZebFrage; other codes keep
// the built title ("Zebulor Dialog") and question (the share question).
std::string dialogTitle(int64_t frage);
std::string dialogQuestion(int64_t frage);

}  // namespace zebulor
