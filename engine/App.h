#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/MainWindowModel.h"
#include "engine/Shell.h"
#include "platform/core/CheckedArray.h"
#include "platform/core/Numbers.h"

class Menu;

// How the new-game dialog was closed.
enum class NewGameResult { Cancel, OK, OpenGame };

// The application object and at the same time the one record of the whole game
// state. Every window reads and writes the properties directly; the methods run
// the turn. Windows are reached only through the Shell, so a whole game can be
// played without a display.
class App {
  public:
    template <typename T, std::size_t N>
    using Array = platform::CheckedArray<T, N>;

    App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    // The one instance the windows reach. Raises NilObjectException when no App
    // is installed.
    static App& instance() {
        if (current_ == nullptr) [[unlikely]]
            noInstance();
        return *current_;
    }
    static App* find() { return current_; }

    // The shell answers for the windows; without one, the stand-in answers.
    void setShell(Shell* shell);
    Shell& shell() { return shell_ != nullptr ? *shell_ : standInShell(); }

    // ---- Firm, ship, money and cargo ----
    std::string NameDerFirma;
    int64_t ShipsHold = 0;
    int64_t ShipStatus = 0;
    int64_t ShipBelegt = 0;
    int64_t ShipFree = 0;
    bool IsOverload = false;
    Array<int64_t, 6> Zahlen;      // 0 cash, 1 cannons, 2 bank, 3 debt, 4/5 warehouse used/free
    Array<int64_t, 5> Statistik0;  // cargo aboard
    Array<int64_t, 5> Statistik1;  // Hong Kong warehouse
    Array<int64_t, 5> Statistik2;  // price list shown and saved
    Array<int64_t, 4> Preise;
    int64_t NetWorth = 0;
    bool Millionaire = false;
    bool Kraftprotz = false;

    // ---- Place and time ----
    int64_t AktuellerOrt = 0;
    int64_t NeuerOrt = 0;
    int64_t Year = 0;
    int64_t Month = 0;
    int64_t PlayedMonth = 0;
    int64_t PlayedYears = 0;

    // ---- Price matrix ----
    Array<int64_t, 4> MinPreis;
    Array<int64_t, 4> MaxPreis;
    Array<int64_t, 4> MinDroppedPreis;
    Array<int64_t, 4> MaxRisenPreis;
    bool Sonderpreis = false;

    // ---- Offers in port ----
    int64_t PriceForNewShip = 0;
    int64_t PriceForNewCannon = 0;
    int64_t ShipMenu = 0;
    int64_t ChoosedOption = 0;
    int64_t Reparaturkosten = 0;

    // ---- Pirate lord and encounters ----
    int64_t Sarokin = 0;
    int64_t SarokinWants = 0;
    bool SarokinsPiraten = false;
    bool SarokinAgain = false;
    int64_t NumberOfPirates = 0;

    // ---- Messages and questions ----
    int64_t Nachricht = 0;
    int64_t Frage = 0;
    // The answer of the event question dialog, cleared before each question:
    // 0 none, 1 quitting confirmed, 10 retiring confirmed. Kept apart from the
    // scratch value n, which other steps overwrite (a ship at 10 % left n at 10).
    int64_t FrageAntwort = 0;
    int64_t AnzahlNachrichten = 0;
    std::string CmprdorText;
    std::string SchiffszustandStr;

    // ---- Scratch values ----
    int64_t n = 0;
    double d = 0;
    double nLoc = 0;
    platform::DoubleText nLocStr;  // the text form of the last draw, formed when read

    // ---- Trade hand-over ----
    Array<int64_t, 4> Handel;
    Array<int64_t, 4> Gesamtkosten;
    bool PlaceToWarehouse = false;
    Array<int64_t, 4> Auswahl;
    bool au = false;
    int64_t ToDealWith = 0;
    int64_t ToTransfer = 0;
    int64_t TransferDirection = 0;
    bool transcargo = false;
    int64_t Startenmit = 0;
    // Written by the new-game dialog as it closes; DisplayNewGameWndw hands it on.
    NewGameResult NeuesSpielErgebnis = NewGameResult::Cancel;

    // ---- Program flags ----
    bool Programmstart = false;
    bool LaufendesSpiel = false;
    bool InHongKongEinlaufen = false;
    bool FldrsCheckedApp = false;
    bool ZuhoheSchuldenErledigt = false;  // never set during play; read by the Hong Kong visit

    // ---- Name tables ----
    Array<std::string, 8> Ortsname;
    Array<std::string, 13> Monatsname;
    Array<std::string, 13> MonatsnameShort;
    Array<std::string, 5> BuyMerchandiseText;

    // ---- Window, preference and file state ----
    int64_t WndwSize = 0;
    Array<int64_t, 2> FensterpositionenH;
    Array<int64_t, 2> FensterpositionenV;
    // The preferences; their start values come from the one table of the settings
    // (files/Preferences.cpp), which the constructor applies.
    bool Geldgeberfehler;
    bool SaveLongExtension;
    int64_t ShTsize;
    int64_t LastPrefsTbVar;
    bool ShowSplashScreenVar;
    int64_t PathtoSavedGmsVar;
    std::string PathtosavedGames;
    std::filesystem::path app_f;
    std::filesystem::path f_prefs;
    std::string NameOfSavedGame;
    bool DontAskForSavegame = false;
    std::string DontAskForSavegameStr;
    // The file is one of several handed over at once (a drop, the command line): its
    // messages name it.
    bool SeveralDocuments = false;
    bool AboutToSaveaGame = false;
    std::string SaveGameWndType;
    int64_t SelectedSlot = 0;
    std::string fname;
    std::string Fix_Remove_chr13_Str;

    // ---- Antiquity game ----
    int64_t ZebKornspeicher = 0, ZebEinwohner = 0, ZebMorgenLandMenge = 0, ZebMorgenLandPreis = 0;
    int64_t ZebFehlerMeldung = 0, ZebVar = 0, ZebIM = 0, ZebFrage = 0, ZebToSow = 0, ZebRunde = 0;
    int64_t ZebKornverteilen = 0, ZebJahre = 0, ZebErnte = 0, ZebRatten = 0, ZebH1 = 0, ZebH2 = 0;
    int64_t ZebVerhungerte = 0, ZebHO = 0, ZebPestOpfer = 0, ZebPO = 0, ZebZuagroaste = 0;
    int64_t ZebZO = 0, ZebMitteilung = 0;

    // Rises with every new game and every loaded game (markNewGame).
    int64_t GameSerial = 0;
    // Counts the calls of Ende.
    int64_t EndeCount = 0;

    // Every modal step can end the game (the ship lost) or replace it (a new or a
    // loaded game). Take a mark before the step; when changed() is true afterwards,
    // the game the caller was working on is gone and the caller stops.
    class GameMark {
      public:
        bool changed() const { return serial_ != app_->GameSerial || ende_ != app_->EndeCount; }

      private:
        friend class App;
        explicit GameMark(const App& app)
            : app_(&app), serial_(app.GameSerial), ende_(app.EndeCount) {}
        const App* app_;
        int64_t serial_;
        int64_t ende_;
    };
    GameMark mark() const { return GameMark(*this); }
    // A new game was set up or a saved game loaded: every mark taken before changes.
    void markNewGame() { ++GameSerial; }

    // What the main window shows; the shell renders it.
    MainWindowModel Hauptfenster;

    // ---- Application events ----
    void Event_Open();
    bool Event_CancelClose();
    void Event_Close();
    bool IsEventImplemented(const std::string& eventName) const;
    // A quit request from the menu, the window manager or a confirmed retirement:
    // asks when it must, then closes and ends the process. Returns only when the
    // quit was refused.
    void Beenden();

    // ---- Game state ----
    void Texte();

    // ---- Turn engine ----
    void NeuesSpiel();
    void HafenVerlassenMethod();
    void AufSee();
    void PiratenMethode();
    void PiratenAnzahlErmitteln();
    void HafenEinlauf();
    void NeuerMonat();
    void HongKong();
    void ErmittleReparaturkosten();
    void PreisMatrixMethode();
    void PreiseFestlegen();
    void ZufallszahlErmitteln();
    void ShipBelegtMethode();
    void OverloadMethode();
    void MillionaireMethode();
    void SchiffszustandErmitteln();
    void AddSarokin();
    void aktualisieren();
    void aktualisiereOrt();
    void Ende();
    void BuyMethod();
    void SellMethod();
    void TransferMethod();

    // ---- Action entry points ----
    void BuyCont();
    void SellCont();
    void VisitBankDeposit();
    void VisitBankWithDraw();
    // The combined bank sheet's command, from the Commands menu and the commands
    // window: refused with a message only when cash plus balance is exactly 0.
    void VisitBank();
    void TransferCont();
    // The transfer command of the Commands menu and of the commands window, in any
    // port: "You have no cargo, Quendal." when nothing is aboard or stored; else the
    // transfer wizard with its goods page, the last good held anywhere preselected.
    void TransferCargo();
    void ElderMorrekBorrowCont();
    void ElderMorrekRepayCont();
    void BuyRepairShipMethod();
    void BuyCannonMethod();
    void RepairShipPreMethod();
    void RetireMethod();
    // The Commands menu's command of that index (0 Retire, 1 Buy … 9 the moneylender),
    // with its checks and messages; it refreshes only what the command's own steps do.
    void RunTradeCommand(int64_t index);

    // ---- Event windows ----
    // The text of the event message window for the code in Nachricht.
    std::string EreignisNachrichtText() const;
    // The confirming button of the event question dialog for the question in
    // Frage: records the answer and opens the follow-up window.
    void EreignisfrageBestaetigen();

    // ---- Shell: report, toolbar, windows ----
    void SetDropdownMenuText();
    void WndwSizeAvailableMethod();
    void SetWndwTitle();
    void SetWndwSize();
    void RemoveChr13Method();
    void CheckForHelpWndwMethod();
    void CompradorZeigenachricht();
    void CompradorTextgestaltung();
    void CompradorCloseMethod();
    void DelCompradorTextfldMethod();
    void ToolitemShipEnableMethod();
    void ToolitemShipDisableMethod();
    void ToolitemCannonEnableMethod();
    void ToolitemCannonDisableMethod();
    void ToolitemQTradEnableMethod();
    void ToolitemQTradDisableMethod();
    void ToolitemBankEnableMethod();
    void ToolitemBankDisableMethod();
    void ToolitemTransferEnableMethod();
    void ToolitemTransferDisableMethod();
    void ToolitemElderMorrekEnableMethod();
    void ToolitemElderMorrekDisableMethod();
    void ShowStartfenster();
    void ShowEreignisDialog();
    void ShowKaufFenster();
    void ShowVerkaufEinsFenster();
    void ShowVerkaufsfenster();
    void ShowTransCargoWndw();
    void ShowBuyShipWndw();
    void ShowBuyorRepairWndw();
    void ShowBuyCannonWndw();
    void ShowSchiffDestrWndw();
    void ShowRepFensterKlein();
    void ShowReparaturfenster();
    void ShowDonateWndw();
    void ShowElderMorrek1Slider();
    void ShowElderMorrek2Slider();
    void ShowLeavePortWndw();
    // Shows the new-game dialog; returns how this dialog, not one opened by a
    // loader started from it, was closed.
    NewGameResult DisplayNewGameWndw();
    void DisplayEndWndw();

    // ---- Files and preferences ----
    // A document the desktop hands over (a saved game opened with the program).
    void Event_OpenDocument(const std::filesystem::path& item);
    void CheckFoldersExternal();
    void MoveFileToMethod();
    void ReadPreferencesPre();
    void ReadPreferences11();
    void ReadPreferences100();
    void SavePreferences();

    // ---- Menus ----
    // The menu bar the application carries, installed at start-up. The item
    // accessors raise NilObjectException without one.
    Menu* MenuBar = nullptr;
    // The handlers bound to the menu items by item name; an item array's handler
    // receives the chosen item's index number. Each tells whether it handled it.
    std::map<std::string, std::function<bool(int64_t)>> MenuHandlers;
    void Event_EnableMenuItems();
    bool _AppleAbout_Action();
    bool _HelpQuendalMenu_Action();
    bool _FilesaveMenu_Action();
    bool _FileOpenMenu_Action();
    bool _HilfeOriginalMenu_Action();
    bool _HilfeGeldgeberMenu_Action();
    bool _Voreinstellungsmenu_Action();
    bool _ChoosenCMdMenu_Action(int64_t index);
    bool _HelpReadmeMenu_Action();
    bool _HideCompradorMenuitem_Action();
    bool _FileExportMenuitem_Action();
    bool _FileImportMenuitem_Action();
    bool _FileNewMenu_Action(int64_t index);
    bool _WndwMainItem_Action();
    bool _WndwAboutItem_Action();
    bool _WndwPrefsItem_Action();
    bool _WndwOrigItem_Action();
    bool _WndwGeldgeberItem_Action();
    bool _WndwHintsItem_Action();
    bool _WndwZebMsgItem_Action();
    bool _WndwCommandsItem_Action();
    void ShowBankBesuchenWndw();
    void ShowSaveGmsWndwMethod();
    void ShowCheatsWndw();
    // Saved games through the player's file dialogs and the browser. A load that
    // loads nothing (cancelled, refused, unreadable) changes nothing of the game.
    void FileOpenPreMethod();
    void FileOpenMethod();
    void FileImportMethod();
    // True when the game was written; a failure has been reported.
    bool FileSaveMethod();

  private:
    void meldung(const std::string& text);  // a message box
    void zeigeNachricht();                  // the event message window
    void zeigeFenster(Window window);       // a modal window on the main window
    void fensterGeaendert();                // the main window's model changed
    void reisenOrtAnzeigen(const std::string& text);
    // Every repair route ends here: Option held (read now) opens the destroy-ship
    // sheet, else the repair sheet for the condition.
    void reparaturWahl();
    // Formed once per count and language: valid until the language changes (a count
    // outside 0 to 63 until the next call).
    const std::string& pirateIntroText(bool fleet) const;
    bool zuHoheSchulden();
    void setToolitem(bool MainWindowModel::Toolbar::*item, bool enabled);

    Shell& standInShell();
    [[noreturn]] static void noInstance();

    static inline App* current_ = nullptr;  // the first App constructed, while it lives
    Shell* shell_ = nullptr;
    std::unique_ptr<Shell> standIn_;
};
