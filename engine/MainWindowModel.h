#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/CheckedArray.h"

// The text of a figure of the main window, and the numbers it was formed from: the
// refresh forms it again only when they changed. Setting the text otherwise forgets them.
class FigureText {
  public:
    static constexpr std::size_t kMostNumbers = 4;

    FigureText() = default;
    FigureText& operator=(std::string text) {
        text_ = std::move(text);
        count_ = 0;
        return *this;
    }
    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }
    friend bool operator==(const FigureText& a, std::string_view b) { return a.text_ == b; }

    // True when the text was formed from exactly these numbers.
    template <typename... Numbers>
    bool formedFrom(Numbers... numbers) const {
        static_assert(sizeof...(numbers) >= 1 && sizeof...(numbers) <= kMostNumbers);
        std::size_t i = 0;
        return count_ == sizeof...(numbers) && ((from_[i++] == int64_t{numbers}) && ...);
    }
    // The text formed from these numbers.
    template <typename... Numbers>
    void form(std::string_view text, Numbers... numbers) {
        static_assert(sizeof...(numbers) >= 1 && sizeof...(numbers) <= kMostNumbers);
        if (text.size() <= text_.size()) {
            text.copy(text_.data(), text.size());  // within the buffer the text has
            text_.resize(text.size());
        } else {
            text_.assign(text);
        }
        from_ = {int64_t{numbers}...};
        count_ = sizeof...(numbers);
    }

  private:
    std::string text_;
    std::array<int64_t, kMostNumbers> from_{};
    std::size_t count_ = 0;  // 0: not formed from numbers
};

// What the main window shows. App writes it as the game runs; the shell only
// renders it, so the refresh and the report work without a display.
struct MainWindowModel {
    // Figures, with the texts they show before the first refresh.
    platform::CheckedArray<FigureText, 8> Zahlentext = designZahlentext();
    platform::CheckedArray<FigureText, 3> StatistikText;
    std::string Fenstertext0;                // the firm name
    std::string Textwert0 = "Hong Kong";     // the location
    std::string Datum = "January 15, 1860";  // the date
    std::string Titel = "Quendal (macOS) Remake";

    // The overload overlay: the hold figure, the red word and the picture share a
    // place; the word stays visible until the first check finds no overload.
    bool Zahlentext6Visible = true;
    bool Textwert1Visible = true;
    bool Canvas2Visible = true;

    // The two-page strip: 0 the debt line, 1 the comprador's report.
    int64_t PagePanel1 = 0;
    std::string CompradorText;  // messages separated by CR
    int64_t CompradorSelStart = 0;

    struct Toolbar {
        bool Buy = true, Sell = true, Bank = true, Transfer = true, QTrad = true, Ship = true,
             Cannon = true, ElderMorrek = true;
    };
    Toolbar toolbar;

    // Menu titles that the start-up sets by the screen width (empty: as built).
    std::string EditMenuTitle, ViewMenuTitle, WndwMenuTitle;

    // Counts the refreshes' repaints, so a test can see one happened.
    int64_t Repaints = 0;

  private:
    static platform::CheckedArray<FigureText, 8> designZahlentext() {
        platform::CheckedArray<FigureText, 8> texts;
        texts(3) = "0";
        texts(7) = "%";
        return texts;
    }
};
