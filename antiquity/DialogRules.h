#pragma once

#include <cstdint>
#include <string_view>

class App;

// The land-and-grain dialog's rules: its four orders (App.ZebFrage 1 buy, 2 sell,
// 3 sow, 4 share), their checks and bookings, the refusals and the hidden year entry.
// The dialog window only forwards its events here.
namespace zebulor {

// Both readings of a typed number: the leading number (blanks before it skipped, a
// point as decimal separator), cut toward zero; no number reads as 0, infinity and
// NaN read as 0, beyond the 64-bit range saturates.
int64_t typedNumber(std::string_view text);

// Opening the dialog, and every key typed into it, clear the refusal code.
void dialogOpened(App& app);
void dialogKeyTyped(App& app);

enum class DialogOutcome {
    Stay,       // refused: empty the field and ask again
    Close,      // answered: close, then refresh the play window (Aktualisierung)
    Abandoned,  // a new reign began meanwhile: the dialog is gone, do nothing more
};

// OK (or Return; Alt+Return with optionKey): answers the question with the typed text.
DialogOutcome dialogOk(App& app, std::string_view typed, bool optionKey);

// The four orders, as OK runs them, and the refusal message of App.ZebFehlerMeldung.
void Landkaufen(App& app, std::string_view typed);
void Landverkaufen(App& app, std::string_view typed);
void SaatAusbringen(App& app, std::string_view typed);
void KornVerteilen(App& app, std::string_view typed);
void FehlerMeldung(App& app);

}  // namespace zebulor
