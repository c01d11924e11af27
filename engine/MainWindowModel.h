#pragma once

#include <cstdint>
#include <string>

#include "platform/core/CheckedArray.h"

// What the main window shows. App writes it as the game runs; the shell only
// renders it, so the refresh and the report work without a display.
struct MainWindowModel {
    // Figures, with the texts they show before the first refresh.
    platform::CheckedArray<std::string, 8> Zahlentext = designZahlentext();
    platform::CheckedArray<std::string, 3> StatistikText;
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
    static platform::CheckedArray<std::string, 8> designZahlentext() {
        platform::CheckedArray<std::string, 8> texts;
        texts(3) = "0";
        texts(7) = "%";
        return texts;
    }
};
