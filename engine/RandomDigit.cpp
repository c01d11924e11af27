#include "engine/App.h"
#include "engine/Draws.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace {

// The digits cut out of a draw's text form, read as a number: an empty piece, or
// one that is no digit (an exponent's 'e' or '-'), reads as 0.
int64_t digitsAt(const std::string& text, std::size_t count) {
    if (text.size() <= 2) return 0;
    return platform::leadingNumber(std::string_view(text).substr(2, count));
}

}  // namespace

void App::ZufallszahlErmitteln() {
    d = platform::random().next();
    nLocStr = platform::doubleText(d);
    n = digitsAt(nLocStr, 1);
}

// Shared by the storm's drift and the braves of the too-high debt.
int64_t randomDigitsOf(double r, std::string& textForm, std::size_t count) {
    textForm = platform::doubleText(r);
    return digitsAt(textForm, count);
}
