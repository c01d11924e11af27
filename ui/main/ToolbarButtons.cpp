#include "ui/main/ToolbarButtons.h"

#include <QToolBar>
#include <algorithm>

#include "platform/widgets/Captions.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/HelpTags.h"
#include "shell/Pictures.h"

namespace mainwindow {

namespace {
constexpr int kButtonMargin = 4;
}  // namespace

void fixToolbar(QToolBar* toolbar) {
    // Captions in the small system font at its pixel size, whatever the desktop's font:
    // the window does not grow, so every button must fit in every language.
    toolbar->setFont(platform::smallSystemFont());
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolbar->toggleViewAction()->setEnabled(false);
    toolbar->toggleViewAction()->setVisible(false);
    toolbar->setIconSize(QSize(32, 32));
}

QAction* addButton(QToolBar* toolbar, const char* name, const std::string& caption,
                   const char* picture) {
    auto* button = new QAction(toolbar);
    button->setObjectName(QString::fromLatin1(name));
    platform::setCaption(button, caption);
    button->setEnabled(true);
    const QPixmap icon = Pictures::get(QString::fromLatin1(picture));
    if (!icon.isNull()) button->setIcon(QIcon(icon));
    toolbar->addAction(button);
    QWidget* shown = toolbar->widgetForAction(button);
    shown->setObjectName(button->objectName());
    platform::setHelpTag(shown, QString());
    // Tighter than the style's own margins, so that all buttons fit the fixed window:
    // the wider of icon and caption and a few points either side.
    const int text = shown->fontMetrics().horizontalAdvance(button->text());
    shown->setMaximumWidth(std::max(toolbar->iconSize().width(), text) + 2 * kButtonMargin);
    return button;
}

}  // namespace mainwindow
