#pragma once

#include <QWidget>
#include <cstdint>

#include "support/EngineFixture.h"
#include "support/ScriptedShell.h"
#include "support/SheetPlayer.h"

namespace shipyard_test {

// The scripted shell, but the shipyard's sheets are the real ones, opened modally
// through the shell's openers as in the program.
class ShipyardShell : public quendal_test::ScriptedShell {
  public:
    using ScriptedShell::ScriptedShell;
    void showModal(Window window) override;
};

using quendal_test::SheetPlayer;

// A ship in Hong Kong with the real shipyard sheets registered; closes whatever a
// test left open.
class ShipyardTest : public quendal_test::EngineTest {
  protected:
    ShipyardTest();
    ~ShipyardTest() override;

    // Hong Kong, a hold of 60 with nothing aboard, the given condition, cash and
    // price per percent.
    void port(int64_t condition, int64_t cash, int64_t kosten = 3);
    static void closeSheets();

    ShipyardShell windows{app};
    SheetPlayer player;
};

// Lets go of every key, so that no modifier stays held for the next test.
void releaseKeys();

// The sheet's class name, for messages.
const char* sheetName(const QWidget& sheet);

}  // namespace shipyard_test
