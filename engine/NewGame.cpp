#include "engine/App.h"

void App::NeuesSpiel() {
    au = false;
    const GameMark before = mark();
    const NewGameResult result = DisplayNewGameWndw();
    // Only this call's own dialog confirmed counts. A game loaded or started from
    // inside it (Open Game) stands: setting up another one here would wipe what the
    // player did in it.
    if (result != NewGameResult::OK || !au || before.changed()) return;
    markNewGame();
    switch (Startenmit) {
        case 0:
            Zahlen(0) = 400;
            Zahlen(1) = 0;
            Zahlen(2) = 0;
            Zahlen(3) = 5000;
            break;
        case 1:
            Zahlen(0) = 0;
            Zahlen(1) = 5;
            Zahlen(2) = 0;
            Zahlen(3) = 0;
            break;
        default:
            break;
    }
    for (int64_t i = 0; i <= 4; ++i) {
        Statistik0(i) = 0;
        Statistik1(i) = 0;
        Statistik2(i) = 0;
    }
    Sarokin = 9;
    ShipsHold = 60;
    ShipStatus = 100;
    PlayedMonth = 0;
    PlayedYears = 0;
    Year = 1859;
    Month = 12;
    AktuellerOrt = 0;
    Zahlen(4) = 0;
    Zahlen(5) = 10000;
    InHongKongEinlaufen = true;
    aktualisieren();
    LaufendesSpiel = true;
    NeuerOrt = 0;
    const GameMark game = mark();
    HafenEinlauf();
    if (game.changed()) return;
    DelCompradorTextfldMethod();
}
