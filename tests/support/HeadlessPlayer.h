#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "engine/App.h"
#include "engine/Shell.h"
#include "engine/StandInShell.h"
#include "support/EncounterWindowDouble.h"
#include "texts/Localization.h"
#include "texts/Piratentexte.h"

namespace quendal_test {

// Plays the game without a display: sells what it carries, buys one good with
// what the cash and the hold allow, and sails to another port; pirates it meets
// through the encounter engine, running away at once until they are gone. Its own
// choices come from a generator of its own, so the game's draws stay the game's.
class HeadlessPlayer : public Shell {
    // The encounter window as the player needs it: the battle log and the orders'
    // captions, which the engine reads back; what the window only shows is dropped. Its
    // log is the player's buffer, which keeps its room from one encounter to the next.
    class EncounterWindow : public FindableEncounterWindow {
      public:
        EncounterWindow(int64_t variant, std::string& log)
            : FindableEncounterWindow(variant), log_(log) {
            log_ = texts::cached<Piratentexte::WhatShallWeDoText>();
        }
        void setTitle(const std::string&) override {}
        void setPiratentext(int64_t index, const std::string&) override { member(kLines, index); }
        void setSeaworth(int64_t index, const std::string&) override { member(kSeaworth, index); }
        std::string textArea1() const override { return log_; }
        void setTextArea1(const std::string& text) override { log_ = text; }
        void appendTextArea1(const std::string& text) override {
            log_ += '\r';
            log_ += text;
        }
        void setPiratenButtonEnabled(int64_t index, bool) override { member(kOrders, index); }
        std::string piratenButtonCaption(int64_t index) const override { return caption(index); }
        void appendPiratenButtonCaption(int64_t index, std::string& into) const override {
            into += caption(index);
        }
        void setProgressWheel1Visible(bool) override {}
        void setPlusLabelVisible(bool) override {}
        void requestRepaint() override {}

      private:
        static const std::string& caption(int64_t index) {
            switch (member(kOrders, index)) {
                case 0:
                    return texts::cached<Piratentexte::Kampfbefehl>();
                case 1:
                    return texts::cached<Piratentexte::AbhauBefehl>();
                default:
                    return texts::cached<Piratentexte::OverBoardBefehl>();
            }
        }
        // The control arrays' members, by index.
        static constexpr std::array<int, 3> kLines{0, 1, 2};
        static constexpr std::array<int, 2> kSeaworth{0, 1};
        static constexpr std::array<int, 3> kOrders{0, 1, 2};
        std::string& log_;
    };

  public:
    HeadlessPlayer(App& app, uint64_t seed) : app_(app), choices_(seed) { app_.setShell(this); }
    ~HeadlessPlayer() override { app_.setShell(nullptr); }
    HeadlessPlayer(const HeadlessPlayer&) = delete;
    HeadlessPlayer& operator=(const HeadlessPlayer&) = delete;

    void showModal(Window window) override {
        switch (window) {
            case Window::NeuesSpielFenster640:
                StandInShell::confirmNewGame(app_, "Headless");
                break;
            case Window::EreignisfensterDialog:
                if (app_.Frage == 4) app_.EreignisfrageBestaetigen();
                break;
            case Window::KaufFenster:
                buy();
                break;
            case Window::VerkaufsFenster:
                sellAll();
                break;
            case Window::Piratenfenster:
                runFrom(0);
                break;
            case Window::Piratenfenster1024:
                runFrom(1);
                break;
            case Window::Piratenfenster1600:
                runFrom(2);
                break;
            default:
                break;
        }
    }
    void showMessage(const std::string&) override { ++messages; }
    void showEventMessage() override { ++eventMessages; }
    void mainWindowChanged() override {}
    [[noreturn]] void endProcess(int) override { throw std::logic_error("the game quit"); }

    void start() {
        app_.Texte();
        app_.PreisMatrixMethode();
        app_.SetDropdownMenuText();
        app_.NeuesSpiel();
    }

    // One month: trade in port, then sail.
    void playMonth() {
        app_.ToDealWith = 4;
        app_.SellCont();
        app_.ToDealWith = 4;
        app_.BuyCont();
        int64_t to = app_.AktuellerOrt;
        while (to == app_.AktuellerOrt) to = static_cast<int64_t>(choices_() % 7);
        app_.NeuerOrt = to;
        app_.HafenVerlassenMethod();
    }

    int64_t messages = 0;
    int64_t eventMessages = 0;
    int64_t encounters = 0;

  private:
    // Orders at once, so the attackers never fire; a failed run costs nothing.
    void runFrom(int64_t variant) {
        ++encounters;
        EncounterWindow window(variant, encounterLog_);
        window.open();
        while (window.isOpen()) window.press(1);
    }
    void buy() {
        for (int64_t i = 0; i <= 3; ++i) app_.Handel(i) = 0;
        const int64_t good = static_cast<int64_t>(choices_() % 4);
        const int64_t price = app_.Preise(good);
        app_.ShipBelegtMethode();
        if (price < 1 || app_.Zahlen(0) < price || app_.ShipFree < 1) return;
        app_.Handel(good) = std::min(app_.Zahlen(0) / price, app_.ShipFree);
        app_.PlaceToWarehouse = false;
        app_.au = true;
    }
    void sellAll() {
        for (int64_t i = 0; i <= 3; ++i) app_.Handel(i) = app_.Statistik0(i);
        app_.PlaceToWarehouse = false;
        app_.au = true;
    }

    App& app_;
    std::mt19937_64 choices_;
    std::string encounterLog_;
};

}  // namespace quendal_test
