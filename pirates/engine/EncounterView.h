#pragma once

#include <cstdint>
#include <string>

// The encounter window as the encounter engine sees it. Each size variant of the
// window implements it over its own controls; tests implement it with a double.
//
// For every single step the engine asks Piratenmodul::Fenster() for the open window of
// App.WndwSize, so a step after the window has closed is dropped and never opens a
// window. An implementation must therefore be findable from its construction (Event_Open
// already writes to it) until it closes, and not after; the engine remembers the window
// it found until one closes (Event_Close) or a view is destroyed.
//
// Indices are those of the window's control arrays; an implementation raises
// platform::NilObjectException for a member it does not have.
class EncounterView {
  public:
    virtual ~EncounterView();

    // The window's title.
    virtual void setTitle(const std::string& text) = 0;
    // Piratentext(index): 0 the ship-count line, 1 the order line, 2 the cannon line.
    virtual void setPiratentext(int64_t index, const std::string& text) = 0;
    // Seaworth(index): the engine writes 1, the condition with its percentage.
    virtual void setSeaworth(int64_t index, const std::string& text) = 0;
    // TextArea1, the battle log: entries separated by CR (character 13).
    virtual std::string textArea1() const = 0;
    virtual void setTextArea1(const std::string& text) = 0;
    // Adds a CR and `text` to the log: setTextArea1(textArea1() + CR + text). A view
    // that can add to its log in place does so.
    virtual void appendTextArea1(const std::string& text) {
        std::string log = textArea1();
        log.reserve(log.size() + 1 + text.size());
        log.append(1, '\r').append(text);
        setTextArea1(log);
    }
    // PiratenButton(index): 0 Fight, 1 Run Away, 2 Throw Cargo.
    virtual void setPiratenButtonEnabled(int64_t index, bool enabled) = 0;
    // The caption the button shows, as the order line quotes it.
    virtual std::string piratenButtonCaption(int64_t index) const = 0;
    // Adds that caption to `into`. A view that holds the text adds it without a copy.
    virtual void appendPiratenButtonCaption(int64_t index, std::string& into) const {
        into += piratenButtonCaption(index);
    }
    // The busy indicator ProgressWheel1.
    virtual void setProgressWheel1Visible(bool visible) = 0;
    // The "+" marker PlusLabel.
    virtual void setPlusLabelVisible(bool visible) = 0;
    // Marks the whole window for repainting with its background erased; the paint
    // comes later and draws the fleet from the count at that time (Piratenmodul::
    // fleetPicture).
    virtual void requestRepaint() = 0;
    // Closes the window and ends its modal display; the window then runs
    // Piratenmodul::Event_Close and is no longer found, and its timer stops: a closed
    // window calls no engine handler again. Closing a closed window does nothing. It may
    // come while Event_Open runs: a window closed there is not shown.
    virtual void close() = 0;
};
