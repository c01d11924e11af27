#pragma once

#include "assets/draw/Kit.h"

// One painter per motif; the catalog binds each picture name to one of these and its Look.
namespace draw {

// Emblems and small marks (Marks.cpp)
void appIcon(QPainter& p, const QSizeF& size, const Look& look);
void savedGameDocument(QPainter& p, const QSizeF& size, const Look& look);
void rulerCoin(QPainter& p, const QSizeF& size, const Look& look);
void letterSmall(QPainter& p, const QSizeF& size, const Look& look);
void letterBig(QPainter& p, const QSizeF& size, const Look& look);
void closeMark(QPainter& p, const QSizeF& size, const Look& look);
void overloadMark(QPainter& p, const QSizeF& size, const Look& look);

// Toolbar icons (ToolbarIcons.cpp)
void buyIcon(QPainter& p, const QSizeF& size, const Look& look);
void sellIcon(QPainter& p, const QSizeF& size, const Look& look);
void bankIcon(QPainter& p, const QSizeF& size, const Look& look);
void craneIcon(QPainter& p, const QSizeF& size, const Look& look);
void harbourIcon(QPainter& p, const QSizeF& size, const Look& look);
void shipIcon(QPainter& p, const QSizeF& size, const Look& look);
void cannonIcon(QPainter& p, const QSizeF& size, const Look& look);
void abacusIcon(QPainter& p, const QSizeF& size, const Look& look);
void nameboardIcon(QPainter& p, const QSizeF& size, const Look& look);

// Scenes (Scenes.cpp)
void seaBackground(QPainter& p, const QSizeF& size, const Look& look);
void pirateShip(QPainter& p, const QSizeF& size, const Look& look);
void splashScene(QPainter& p, const QSizeF& size, const Look& look);
void productPicture(QPainter& p, const QSizeF& size, const Look& look);

// Saved-game slot tiles (Slots.cpp)
void savedGameTile(QPainter& p, const QSizeF& size, const Look& look);

}  // namespace draw
