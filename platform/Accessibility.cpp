// The interfaces that screen readers get for the program's own controls.
#include "Accessibility.h"

#include "BoardAccessible.h"
#include "Form.h"
#include "KeyField.h"
#include "MouseControls.h"
#include "PictureControl.h"

#include <QAccessibleWidget>

namespace pilvoro {

namespace {

// A control that a player never sees (a button under another, the pictures of a board that the key field
// presents) is marked so in its window's definition, and left out of the tree.
bool hiddenFromScreenReaders(const QWidget* widget)
{
    return widget->isHidden() || widget->property("hiddenFromScreenReaders").toBool();
}

// A window or a background whose children are only those a screen reader should meet.
class ShownChildrenAccessible final : public QAccessibleWidget {
public:
    ShownChildrenAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QWidgetList shown = shownChildren();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(shownChildren().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QWidgetList shownChildren() const
    {
        QWidgetList shown;
        for (QObject* child : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w && !w->isWindow() && !hiddenFromScreenReaders(w))
                shown << w;
        }
        return shown;
    }
};

// A link label: a link named by its address, opened by its press action.
class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<LinkLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit static_cast<LinkLabel*>(widget())->clicked();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    if (auto* field = qobject_cast<KeyField*>(object))
        return field->board() ? new BoardAccessible(field) : nullptr;
    if (auto* label = qobject_cast<LinkLabel*>(object))
        return new LinkAccessible(label);
    if (auto* picture = qobject_cast<PictureControl*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto* form = qobject_cast<Form*>(object))
        return new ShownChildrenAccessible(form, QAccessible::Window);
    if (auto* area = qobject_cast<MouseArea*>(object))
        return new ShownChildrenAccessible(area, QAccessible::Client);
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() { QAccessible::installFactory(interfaceFor); }

}  // namespace pilvoro
