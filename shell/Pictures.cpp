/*
 * Finds named pictures and caches them by name for the life of the process. get looks in the cache
 * first. Otherwise it asks the installed opener or, when none is set, the embedded resource bundle
 * at the application's device pixel ratio. Only non-null results are cached, so a missing picture
 * is looked up again each time. The name helpers build picture names from a window size class, an
 * appearance and a language, and return an empty name for values they don't know, which get turns
 * into a null pixmap.
 */
#include "shell/Pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QResource>
#include <utility>

#include "assets/EmbeddedPictures.h"

namespace Pictures {

namespace {

QHash<QString, QPixmap>& cache() {
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

Opener& opener() {
    static Opener current;
    return current;
}

QString sizeSuffix(int64_t wndwSize) {
    switch (wndwSize) {
        case 0:
            return QStringLiteral("640");
        case 1:
            return QStringLiteral("1024");
        case 2:
            return QStringLiteral("1600");
        default:
            return {};
    }
}

QString appearanceSuffix(bool dark) {
    return dark ? QStringLiteral("Dark") : QStringLiteral("Bright");
}

}  // namespace

QPixmap openFromResources(const QString& name, qreal devicePixelRatio) {
    // The bundle is registered once, on first use. If that fails, every later call returns a null
    // pixmap.
    static const bool registered = QResource::registerResource(quendal_pictures_rcc);
    if (!registered) return {};
    // Any ratio above 1.0 picks the @2x file and marks it with ratio 2, so logicalSize halves its
    // pixel size: a 200-pixel-wide @2x picture lays out at 100.
    const bool dense = devicePixelRatio > 1.0;
    QPixmap picture(QStringLiteral(":/pictures/") + name +
                    (dense ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
    if (!picture.isNull()) picture.setDevicePixelRatio(dense ? 2.0 : 1.0);
    return picture;
}

void setOpener(Opener replacement) {
    // Replacing the opener leaves the cache as it is, so names already fetched keep their earlier
    // pixmaps.
    opener() = std::move(replacement);
}

QPixmap get(const QString& name) {
    if (name.isEmpty()) return {};
    QHash<QString, QPixmap>& held = cache();
    const auto found = held.constFind(name);
    if (found != held.constEnd()) return *found;
    const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    QPixmap picture = opener() ? opener()(name) : openFromResources(name, ratio);
    if (!picture.isNull()) held.insert(name, picture);
    return picture;
}

QSize logicalSize(const QPixmap& picture) {
    return picture.deviceIndependentSize().toSize();
}

QString productPictureName(int64_t wndwSize, bool dark) {
    const QString size = sizeSuffix(wndwSize);
    if (size.isEmpty()) return {};
    return QStringLiteral("Qd") + size + appearanceSuffix(dark);
}

QString savedGameSlotName(int64_t wndwSize, bool selected, bool occupied, bool dark) {
    QString width;
    switch (wndwSize) {
        case 0:
            width = QStringLiteral("144");
            break;
        case 1:
            width = QStringLiteral("234");
            break;
        case 2:
            width = QStringLiteral("325");
            break;
        default:
            return {};
    }
    // An empty slot gets "h", a selected occupied slot "m", and an unselected occupied slot
    // nothing. For example, size 1, selected, occupied and dark gives "SavedGmsBg234mDark".
    const QString form = !occupied  ? QStringLiteral("h")
                         : selected ? QStringLiteral("m")
                                    : QString();
    return QStringLiteral("SavedGmsBg") + width + form + appearanceSuffix(dark);
}

QString splashPictureName(int64_t wndwSize) {
    const QString size = sizeSuffix(wndwSize);
    if (size.isEmpty()) return {};
    return QStringLiteral("StartfensterBild") + size;
}

QString overloadMarkName(const QString& gameLanguage) {
    // The language is matched without regard to case; any other language has no mark.
    if (gameLanguage.compare(QStringLiteral("english"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Overloadengl640");
    }
    if (gameLanguage.compare(QStringLiteral("german"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Overloadger640");
    }
    return {};
}

}  // namespace Pictures
