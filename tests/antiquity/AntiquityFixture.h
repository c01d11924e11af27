#pragma once

#include <deque>
#include <string>
#include <vector>

#include "antiquity/DialogRules.h"
#include "antiquity/ZebulorState.h"
#include "platform/core/Saturating.h"
#include "support/EngineFixture.h"

namespace antiquity_test {

// An App with the scripted shell and a reign at its starting values. The land-and-grain
// dialog answers from `typed` (one entry per OK, "" when it runs out) and records each
// question; the message window records each message code; the message box each text.
class AntiquityTest : public quendal_test::EngineTest {
  protected:
    AntiquityTest() {
        zebulor::startReign(app);
        app.ZebRunde = 1;
        shell.onShow[Window::ZebulorDialogFenster] = [this] {
            asked.push_back(app.ZebFrage);
            zebulor::dialogOpened(app);
            for (;;) {
                std::string entry;
                if (!typed.empty()) {
                    entry = typed.front();
                    typed.pop_front();
                }
                const auto outcome = zebulor::dialogOk(app, entry, optionKey);
                if (outcome != zebulor::DialogOutcome::Stay) break;
                ++refusedEntries;
            }
        };
        shell.onShow[Window::ZebMsgfenster] = [this] { messageCodes.push_back(app.ZebMitteilung); };
    }
    ~AntiquityTest() override {
        ZebulorKonstanten::EndOfGame = false;
        ZebulorKonstanten::EndemitMeldung = false;
    }

    std::deque<std::string> typed;
    std::vector<int64_t> asked;
    std::vector<int64_t> messageCodes;
    int refusedEntries = 0;
};

}  // namespace antiquity_test
