// How the shell shows the moneylender's combined sheets.

#include "moneylender/MoneylenderWindows.h"

#include "moneylender/ElderMorrekFenster1Slider.h"
#include "moneylender/ElderMorrekFenster2Slider.h"
#include "shell/WindowOpeners.h"

void registerMoneylenderWindows() {
    shell::setModalOpener(Window::ElderMorrekFenster1Slider,
                          [] { ElderMorrekFenster1Slider::instance().showModal(); });
    shell::setModalOpener(Window::ElderMorrekFenster2Slider,
                          [] { ElderMorrekFenster2Slider::instance().showModal(); });
}
