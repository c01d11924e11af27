/*
 * Sets a control's tooltip. For an empty tag it adds a named child filter that swallows Qt's own
 * tooltip requests. The name lets later calls find the filter, delete it once a tag returns, and
 * avoid adding a second one.
 */
#include "platform/widgets/HelpTags.h"

#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

// Swallows the tooltip request of a control without a tag.
class NoToolTip : public QObject {
  public:
    using QObject::QObject;
    // Returning true consumes only ToolTip events; all others pass through.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

constexpr const char* kFilterName = "quendalNoToolTip";

}  // namespace

void setHelpTag(QWidget* control, const QString& tag) {
    // The search looks at direct children only, so a filter belonging to a child control is never
    // taken.
    QObject* filter =
        control->findChild<QObject*>(QLatin1String(kFilterName), Qt::FindDirectChildrenOnly);
    control->setToolTip(tag);
    if (!tag.isEmpty()) {
        // Deleting the filter also ends its filtering.
        delete filter;
        return;
    }
    if (filter) return;
    // Parenting the filter to the control ties its lifetime to the control.
    filter = new NoToolTip(control);
    filter->setObjectName(QLatin1String(kFilterName));
    control->installEventFilter(filter);
}

}  // namespace platform
