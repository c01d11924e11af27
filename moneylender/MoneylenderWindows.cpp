// How the shell shows the moneylender's sheets and Sarokin's donation sheet.

#include "moneylender/MoneylenderWindows.h"

#include "moneylender/Donatewindow.h"
#include "moneylender/ElderMorrekBorrowTextWndw.h"
#include "moneylender/ElderMorrekFenster1Slider.h"
#include "moneylender/ElderMorrekFenster2Slider.h"
#include "moneylender/ElderMorrekSliderWndw.h"
#include "shell/WindowOpeners.h"

// Binds each Window value to an opener that shows that sheet's instance modally: the five
// moneylender sheets and the donation sheet. instance() is called only when the shell runs an
// opener, not at registration.
void registerMoneylenderWindows() {
    shell::setModalOpener(Window::ElderMorrekFenster1Slider,
                          [] { ElderMorrekFenster1Slider::instance().showModal(); });
    shell::setModalOpener(Window::ElderMorrekFenster2Slider,
                          [] { ElderMorrekFenster2Slider::instance().showModal(); });
    shell::setModalOpener(Window::ElderMorrekBorrowTextWndw,
                          [] { ElderMorrekBorrowTextWndw::instance().showModal(); });
    // Both slider sheets, borrow and repay, are declared in the one header
    // ElderMorrekSliderWndw.h.
    shell::setModalOpener(Window::ElderMorrekBorrowSliderWndw,
                          [] { ElderMorrekBorrowSliderWndw::instance().showModal(); });
    shell::setModalOpener(Window::ElderMorrekRepaySliderWndw,
                          [] { ElderMorrekRepaySliderWndw::instance().showModal(); });
    shell::setModalOpener(Window::Donatewindow, [] { Donatewindow::instance().showModal(); });
}
