/*
 * Builds the scrambled word: the typed characters fill numbered slots, and a hundred random draws
 * each take out a slot's character and leave that slot empty.
 */
#include "antiquity/WordScramble.h"

#include <QList>
#include <array>

#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "texts/Cheats.h"

namespace zebulor {

QString scrambledWord(const QString& typed) {
    // Slot k holds the k-th character; slot 0 stays empty.
    std::array<QString, kScrambleSlots + 1> verarbeitung;
    const QList<uint> characters = typed.toUpper().toUcs4();
    int mm = 0;
    for (uint c : characters) {
        // Stops once mm is 19, so the blank below always lands in slot 20 at most.
        if (mm == kScrambleSlots - 1) break;  // 19 characters and the blank fill the slots
        const char32_t character = c;
        verarbeitung[static_cast<size_t>(++mm)] = QString::fromUcs4(&character, 1);
    }
    verarbeitung[static_cast<size_t>(++mm)] = QStringLiteral(" ");
    QString ausgabeWort;
    for (int i = 0; i < kScrambleDraws; ++i) {
        // Typing "AB" fills slot 1 with A, slot 2 with B and slot 3 with the blank, so mm is 3;
        // slot 0 is always empty, and a draw on it adds nothing.
        const int64_t b = sat::fromDouble(platform::random().next() * mm);
        QString& slot = verarbeitung[static_cast<size_t>(b)];
        ausgabeWort += slot;
        // Emptied, so each character appears at most once.
        slot.clear();
    }
    return ausgabeWort;
}

QString scrambleAnswer(const QString& typed) {
    return QString::fromStdString(Cheats::ZufallsAntwort()) + QLatin1Char(' ') +
           scrambledWord(typed);
}

}  // namespace zebulor
