#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

class QFont;
class QLabel;
class QString;

// Small pieces every trade sheet shares.
namespace trade {

// The name of good 0 to 3 in the game language.
std::string goodName(int64_t good);

// A centred one-line label, as the texts below an amount slider are.
QLabel* centredLabel(QWidget* parent, const QString& text, const QFont& font);

}  // namespace trade
