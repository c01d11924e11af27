// Build-time tool: paints every picture of the game at 1x and 2x into PNG files and
// writes the resource list that embeds them.
//
//   quendal_draw_pictures <output folder>
//   quendal_draw_pictures --contact-sheet <folder with the PNGs> <sheet.png>
//   quendal_draw_pictures --icons <hicolor folder> <program icon> <saved-game icon>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "assets/PictureList.h"
#include "assets/draw/Catalog.h"
#include "assets/draw/Painters.h"

namespace {

using Listed = assets::ListedPicture;
constexpr auto& kListed = assets::kPictures;

// Makes a transparent image scale times the listed size and scales the painter by the same factor,
// so the painter function always draws in 1x units. For example, 32×32 at scale 2 gives a 64×64
// image whose painter still sees 32×32. end() finishes the drawing before the image is returned.
QImage render(const draw::Entry& entry, const QSize& size, int scale) {
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    entry.painter(p, QSizeF(size), entry.look);
    p.end();
    return image;
}

// For PNG, Qt reads the quality as the compression: 0 is zlib's strongest level. The
// pictures are embedded as they are written (rcc cannot shrink a PNG further), so each
// byte saved here is one less in the program.
bool savePng(const QImage& image, const QString& file) {
    return image.save(file, "PNG", 0);
}

// Prints the message to stderr, prefixed with the tool's name, and returns 1 so callers can pass
// it straight back as the exit status.
int fail(const QString& message) {
    std::fprintf(stderr, "quendal_draw_pictures: %s\n", qPrintable(message));
    return 1;
}

QString fileName(const Listed& listed, int scale) {
    return QString::fromLatin1(listed.name) +
           (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

int drawAll(const QString& folder) {
    // Nothing is written unless the lengths match and every listed name finds a painter. The loop
    // below dereferences findEntry without a check, which relies on this.
    if (std::size(kListed) != draw::catalog().size()) {
        return fail(QStringLiteral("the catalog and the picture list differ in length"));
    }
    for (const Listed& listed : kListed) {
        if (draw::findEntry(listed.name) == nullptr) {
            return fail(QStringLiteral("no painter for ") + listed.name);
        }
    }
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("cannot create ") + folder);

    // Most of the time goes into compressing PNGs, so the pictures are shared out,
    // the largest first.
    std::vector<const Listed*> queue;
    for (const Listed& listed : kListed) queue.push_back(&listed);
    // Sorting by area, largest first, starts the slowest pictures early so the small ones fill in
    // at the end.
    std::sort(queue.begin(), queue.end(), [](const Listed* a, const Listed* b) {
        return a->width * a->height > b->width * b->height;
    });
    // Each worker claims an index with an atomic post-increment, so every picture is taken by
    // exactly one worker. Any worker may set failed.
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (size_t i = next++; i < queue.size(); i = next++) {
            const Listed& listed = *queue[i];
            for (const int scale : {1, 2}) {
                const QImage image = render(*draw::findEntry(listed.name),
                                            QSize(listed.width, listed.height), scale);
                if (!savePng(image, folder + QLatin1Char('/') + fileName(listed, scale))) {
                    // A failed save is only flagged, and the loop goes on. The error is reported
                    // after every worker has been joined.
                    failed = true;
                }
            }
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may report 0. The clamp gives at least one worker and at most 8.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (unsigned i = 0; i < count; ++i) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    if (failed) return fail(QStringLiteral("cannot write the pictures into ") + folder);

    // The resource list follows the picture list's own order rather than the sorted queue, with
    // the 1x file before the 2x file. Its names are relative to the folder, the same folder as
    // pictures.qrc.
    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/pictures\">\n");
    for (const Listed& listed : kListed) {
        for (const int scale : {1, 2}) {
            qrc += QStringLiteral("    <file>") + fileName(listed, scale) +
                   QStringLiteral("</file>\n");
        }
    }
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    QFile out(folder + QStringLiteral("/pictures.qrc"));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return fail(QStringLiteral("cannot write pictures.qrc"));
    }
    QTextStream(&out) << qrc;
    return 0;
}

// Every picture at 1x, once on a light and once on a dark ground, for looking them over.
int contactSheet(const QString& folder, const QString& sheetFile) {
    const int width = 1760, gap = 14, caption = 13;
    // With a null painter layOut only measures, and it returns the height of one half. Each cell
    // is at least 120 wide to leave room for its caption. A picture that would cross width − gap
    // starts a new row below the tallest picture of the current one, plus a caption and a gap.
    const auto layOut = [&](QPainter* p, int top) {
        int x = gap, y = top + gap, rowHeight = 0;
        for (const Listed& listed : kListed) {
            const QImage image(folder + QLatin1Char('/') + listed.name + QStringLiteral(".png"));
            if (x + listed.width > width - gap) {
                x = gap;
                y += rowHeight + caption + gap;
                rowHeight = 0;
            }
            if (p != nullptr) {
                p->drawImage(x, y, image);
                p->drawText(QRect(x, y + listed.height, std::max(listed.width, 120), caption),
                            Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(listed.name));
            }
            x += std::max(listed.width, 120) + gap;
            rowHeight = std::max(rowHeight, listed.height);
        }
        return y + rowHeight + caption + gap - top;
    };
    // The measuring pass runs first so the sheet can be sized at twice the measured half.
    const int half = layOut(nullptr, 0);
    QImage sheet(width, half * 2, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    p.fillRect(0, 0, width, half, QColor(0xEC, 0xEC, 0xEC));
    p.fillRect(0, half, width, half, QColor(0x2B, 0x2B, 0x2B));
    p.setPen(Qt::black);
    // The same layout is drawn twice: black captions on the light top half, then white captions on
    // the dark half starting at y half.
    layOut(&p, 0);
    p.setPen(Qt::white);
    layOut(&p, half);
    p.end();
    return savePng(sheet, sheetFile) ? 0 : fail(QStringLiteral("cannot write ") + sheetFile);
}

// The desktop icons in the hicolor theme's layout: <size>x<size>/apps/<program>.png and
// <size>x<size>/mimetypes/<saved game>.png.
int desktopIcons(const QString& folder, const QString& program, const QString& savedGame) {
    // name refers to the QStrings held by main's argument list, and they outlive this loop.
    const struct {
        const char* kind;
        const QString& name;
        draw::Painter painter;
    } icons[] = {{"apps", program, draw::appIcon},
                 {"mimetypes", savedGame, draw::savedGameDocument}};
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        for (const auto& icon : icons) {
            const QString dir =
                folder + QStringLiteral("/%1x%1/").arg(size) + QString::fromLatin1(icon.kind);
            if (!QDir().mkpath(dir)) return fail(QStringLiteral("cannot create ") + dir);
            // Each icon is rendered at scale 1 through a temporary entry with a default look,
            // because every size is written as a separate file.
            const draw::Entry entry{"icon", icon.painter, {}};
            const QImage image = render(entry, QSize(size, size), 1);
            if (!savePng(image, dir + QLatin1Char('/') + icon.name + QStringLiteral(".png")))
                return fail(QStringLiteral("cannot write the icons into ") + dir);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless one is already set, so the tool can run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // Any call with exactly one argument is read as the output folder. This check comes before the
    // flags, which need four or five arguments.
    if (args.size() == 2) return drawAll(args.at(1));
    if (args.size() == 5 && args.at(1) == QStringLiteral("--icons")) {
        return desktopIcons(args.at(2), args.at(3), args.at(4));
    }
    if (args.size() == 4 && args.at(1) == QStringLiteral("--contact-sheet")) {
        return contactSheet(args.at(2), args.at(3));
    }
    return fail(
        QStringLiteral("usage: quendal_draw_pictures <folder> | --contact-sheet <folder> "
                       "<sheet.png> | --icons <folder> <program icon> <saved-game icon>"));
}
