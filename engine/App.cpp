/*
 * Holds the game state and the start-up and shut-down sequence. The first App constructed becomes
 * current_ and clears it only if it still holds that place when destroyed. Event_Open runs the
 * start-up steps in order and ends with a new game.
 */
#include "engine/App.h"

#include "engine/DmgWndwModule.h"
#include "engine/Names.h"
#include "engine/StandInShell.h"
#include "files/Preferences.h"
#include "platform/core/Environment.h"
#include "platform/core/Failures.h"
#include "texts/Languages.h"
#include "texts/quendaltexte.h"

App::App() {
    // The preference start values are applied before the object registers itself as current.
    files::Preferences::startValues().applyTo(*this);
    if (current_ == nullptr) current_ = this;
}

App::~App() {
    if (current_ == this) current_ = nullptr;
}

void App::noInstance() {
    throw platform::NilObjectException("no application object");
}

void App::setShell(Shell* shell) {
    shell_ = shell;
}

Shell& App::standInShell() {
    // Created on first request and then kept, so later calls return the same shell.
    if (!standIn_) standIn_ = std::make_unique<StandInShell>(*this);
    return *standIn_;
}

void App::Texte() {
    for (int64_t i = 0; i <= 7; ++i) Ortsname(i) = portName(i);
    for (int64_t m = 1; m <= 12; ++m) {
        Monatsname(m) = monthName(m);
        MonatsnameShort(m) = shortMonthName(m);
    }
}

// ---- Start-up and shut-down ----

void App::Event_Open() {
    Programmstart = true;
    FldrsCheckedApp = false;
    SetDropdownMenuText();
    DmgWndwModule::CheckForDmgMethod(shell());
    CheckFoldersExternal();
    ReadPreferencesPre();
    // Gives the positions 100 and 150 for index 0, and 101 and 151 for index 1.
    for (int64_t i = 0; i <= 1; ++i) {
        FensterpositionenH(i) = 100 + i;
        FensterpositionenV(i) = 150 + i;
    }
    Texte();
    PreisMatrixMethode();
    LaufendesSpiel = false;
    WndwSizeAvailableMethod();
    if (ShowSplashScreenVar) ShowStartfenster();
    NeuesSpiel();
    Programmstart = false;
    // Screens wider than 1280 get the long menu titles.
    const bool wide = platform::mainScreen().width > 1280;
    Hauptfenster.EditMenuTitle = wide ? Languages::EditMenuName() : Languages::EditMenuNameShort();
    Hauptfenster.ViewMenuTitle = wide ? Languages::ViewMenuText() : Languages::ViewMenuShortText();
    Hauptfenster.WndwMenuTitle = wide ? Languages::WndwMenuText() : Languages::WndwMenuTextShort();
    fensterGeaendert();
}

bool App::Event_CancelClose() {
    if (FrageAntwort == 10) return false;  // retiring was confirmed: no second question
    Frage = 4;
    n = 0;
    // Returning true cancels the close. With PlayedYears at 1 or below, FrageAntwort becomes 1 and
    // closing goes ahead without a question.
    if (PlayedYears > 1) {
        ShowEreignisDialog();
    } else {
        FrageAntwort = 1;
    }
    return FrageAntwort != 1;
}

void App::Beenden() {
    // Nothing is closed and the process keeps running when the question was answered against
    // quitting.
    if (Event_CancelClose()) return;
    Event_Close();
    shell().endProcess(0);
}

bool App::IsEventImplemented(const std::string& eventName) const {
    return eventName == "Open" || eventName == "Close" || eventName == "CancelClose" ||
           eventName == "EnableMenuItems" || eventName == "OpenDocument";
}
