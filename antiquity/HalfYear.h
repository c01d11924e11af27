#pragma once

#include <functional>

class App;

// The play window's flow: the half-year press and the show methods with which the game
// opens its dialogs. Windows are reached through the Shell only:
//   Window::ZebulorDialogFenster, Jahresberichtsfenster, ZebMsgfenster  modal on the play
//                                                                       window (the press waits)
//   Window::ZebDialogfenster (abdication question), ZebulorEndfenster   shown without waiting
//   refreshWindow(Window::ZebulorSpielfenster)                          Aktualisierung
namespace ZebulorKonstanten {

void DisplayZebulorDialogMethod();
void DisplayJahresbericht();
void DisplayZebMsgFenster();

}  // namespace ZebulorKonstanten

namespace zebulor {

// The play window opens: both end flags clear, the land half is due.
void playWindowOpened(App& app);

// Refreshes the open play window's report lines from App.
void Aktualisierung(App& app);

// One press of the play window's button: a half of the year, the extinction check, a
// new land price and, after the grain half, the year's end. When the reign has ended,
// closePlayWindow() closes the play window, and the end window follows after old age
// or retirement. Stops at once when a new reign began during one of its modal steps.
void halfYearPress(App& app, const std::function<void()>& closePlayWindow);

// The abdication question's buttons: 0 Continue…, 1 Retire.
void abdicationAnswer(App& app, int64_t index);

}  // namespace zebulor
