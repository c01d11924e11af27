#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

#include "assets/PictureList.h"
#include "platform/core/Environment.h"

// The game's named pictures. Each is opened from the resources (":/pictures/<name>.png",
// or its "@2x" form on a high-density screen) the first time it is asked for and then
// kept for the rest of the run, so every caller gets the same picture and windows may
// ask for theirs at every paint. A picture that cannot be had is not kept: the next
// call asks for it again. Main thread only.
namespace Pictures {

// The picture of that name, or a null pixmap when there is none.
QPixmap get(const QString& name);

// Width and height in layout units, whichever pixel form was loaded. Windows that size
// themselves from a picture use this, not QPixmap::size().
QSize logicalSize(const QPixmap& picture);

// How get() opens a picture it does not hold yet. A null result means "missing"; an
// exception passes unchanged through get() to its caller. Tests install their own;
// an empty function restores the resource opener.
using Opener = std::function<QPixmap(const QString& name)>;
void setOpener(Opener opener);
// The resource opener: the "@2x" form when devicePixelRatio is above 1, else the plain one.
QPixmap openFromResources(const QString& name, qreal devicePixelRatio);

// One accessor per picture, named like it: Pictures::Quendal32(), Pictures::blue640() ...
#define QUENDAL_PICTURE_ACCESSOR(name, width, height) \
    inline QPixmap name() {                           \
        return get(QStringLiteral(#name));            \
    }
QUENDAL_PICTURES(QUENDAL_PICTURE_ACCESSOR)
#undef QUENDAL_PICTURE_ACCESSOR

// Choosing among the variants. Each answers the picture's name, or an empty name where
// the window draws no picture (a window-size class other than 0, 1 or 2).

// Product picture of About, the ship offer and (class 0) the end of the game.
QString productPictureName(int64_t wndwSize, bool dark = platform::isDarkAppearance());

// Saved-game slot tile: "m" for the selected slot with a saved game, plain for another
// slot with a saved game, "h" for a slot without one, selected or not.
QString savedGameSlotName(int64_t wndwSize, bool selected, bool occupied,
                          bool dark = platform::isDarkAppearance());

// Splash picture; for other classes the splash keeps the 1600 form it was created with.
QString splashPictureName(int64_t wndwSize);

// Overload mark for the game language ("english" or "german", any letter case); empty
// for any other language, where the mark keeps what it showed.
QString overloadMarkName(const QString& gameLanguage);

}  // namespace Pictures
