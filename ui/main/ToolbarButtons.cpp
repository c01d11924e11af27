#include "ui/main/ToolbarButtons.h"

#include <QToolBar>

#include "platform/widgets/Captions.h"
#include "shell/Pictures.h"

namespace mainwindow {

void fixToolbar(QToolBar* toolbar) {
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
    toolbar->widgetForAction(button)->setObjectName(button->objectName());
    return button;
}

}  // namespace mainwindow
