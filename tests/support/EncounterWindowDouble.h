#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pirates/engine/EncounterView.h"
#include "pirates/engine/Piratenmodul.h"
#include "platform/core/Failures.h"
#include "texts/Piratentexte.h"
#include "texts/SarokinTexte.h"

namespace quendal_test {

// An encounter window without widgets for the size variant it is given: the engine
// finds it from open() until it closes. The test (or the headless player) presses its
// buttons and ticks its timer; what it does with the engine's writes is the subclass's.
class FindableEncounterWindow : public EncounterView {
  public:
    explicit FindableEncounterWindow(int64_t variant) : variant_(variant) {}
    ~FindableEncounterWindow() override {
        if (installed_) Piratenmodul::setFinder({});
    }
    FindableEncounterWindow(const FindableEncounterWindow&) = delete;
    FindableEncounterWindow& operator=(const FindableEncounterWindow&) = delete;

    // The window is created: the engine finds it, and its opening runs.
    void open() {
        open_ = true;
        installed_ = true;
        Piratenmodul::setFinder([this](int64_t size) -> EncounterView* {
            return open_ && size == variant_ ? this : nullptr;
        });
        Piratenmodul::Event_Open();
    }
    bool isOpen() const { return open_; }
    void press(int64_t index) { Piratenmodul::PiratenButton_Action(index); }
    void tick() { Piratenmodul::Timer1_Action(); }

    void close() override {
        if (!open_) return;
        open_ = false;
        Piratenmodul::Event_Close();
    }

  protected:
    // A member of a control array; a missing one is a missing object, as in the window.
    template <typename Array>
    static auto& member(Array& controls, int64_t index) {
        if (index < 0 || index >= static_cast<int64_t>(controls.size())) [[unlikely]]
            noMember(index);
        return controls[static_cast<std::size_t>(index)];
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void noMember(int64_t index) {
        throw platform::NilObjectException("no control member " + std::to_string(index));
    }

  private:
    int64_t variant_;
    bool open_ = false;
    bool installed_ = false;
};

// The encounter window for tests: it holds what the engine writes, with the window's
// texts at creation, and counts every call the engine makes on it once closed.
class EncounterWindowDouble : public FindableEncounterWindow {
  public:
    explicit EncounterWindowDouble(int64_t variant = 0) : FindableEncounterWindow(variant) {}

    // ---- EncounterView ----
    void setTitle(const std::string& text) override {
        step("title");
        title = text;
    }
    void setPiratentext(int64_t index, const std::string& text) override {
        step("Piratentext");
        member(piratentext, index) = text;
    }
    void setSeaworth(int64_t index, const std::string& text) override {
        step("Seaworth");
        member(seaworth, index) = text;
    }
    std::string textArea1() const override { return log; }
    void setTextArea1(const std::string& text) override {
        step("TextArea1");
        log = text;
        logs.push_back(text);
    }
    void setPiratenButtonEnabled(int64_t index, bool enabled) override {
        step("PiratenButton");
        member(buttonEnabled, index) = enabled;
    }
    std::string piratenButtonCaption(int64_t index) const override {
        return member(captions, index);
    }
    void appendPiratenButtonCaption(int64_t index, std::string& into) const override {
        into += member(captions, index);
    }
    void setProgressWheel1Visible(bool visible) override {
        step("ProgressWheel1");
        busy = visible;
    }
    void setPlusLabelVisible(bool visible) override {
        step("PlusLabel");
        plus = visible;
    }
    void requestRepaint() override {
        step("repaint");
        ++repaints;
    }
    void close() override {
        if (isOpen()) ++closes;
        FindableEncounterWindow::close();
    }

    // What the window shows; the texts at creation first.
    std::string title = SarokinTexte::Piratenfenstertitel();
    std::array<std::string, 3> piratentext{Piratentexte::NumberOfShipsTextNone(),
                                           Piratentexte::YourOrdersText(),
                                           Piratentexte::NumberOfCannonsText()};
    std::array<std::string, 2> seaworth{Piratentexte::SeaworthText1(), ""};
    std::string log = Piratentexte::WhatShallWeDoText();
    std::vector<std::string> logs;  // every text the engine gave the log, in order
    std::array<bool, 3> buttonEnabled{true, true, true};
    std::array<std::string, 3> captions{Piratentexte::Kampfbefehl(), Piratentexte::AbhauBefehl(),
                                        Piratentexte::OverBoardBefehl()};
    bool busy = false;
    bool plus = true;
    int repaints = 0;
    int closes = 0;
    int callsAfterClose = 0;

    // Runs before every write with the step's name; a test makes a control missing by
    // throwing from it.
    std::function<void(const std::string& step)> onStep;

  private:
    void step(const std::string& name) {
        if (!isOpen()) ++callsAfterClose;
        if (onStep) onStep(name);
    }
};

}  // namespace quendal_test
