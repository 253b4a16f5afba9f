// The style Qt chose, with the menu bar's extension-button icon made the first time it is drawn.
#include "ExtensionIconStyle.h"

#include <QIconEngine>
#include <QLibraryInfo>
#include <QPainter>
#include <QPointer>
#include <QVersionNumber>
#include <QWidget>

#include <memory>
#include <optional>

namespace pilvoro {

namespace {

// Qt 6.8 asks an icon for a pixmap at a scale by the size before scaling, earlier Qt by the size in device
// pixels; the Qt the program runs with decides, not the one it was built with.
bool asksBySizeBeforeScaling()
{
    static const bool bySizeBeforeScaling = QLibraryInfo::version() >= QVersionNumber(6, 8);
    return bySizeBeforeScaling;
}

// An icon that asks the style for itself the first time it is needed, then answers as that icon.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : made_(std::make_shared<Made>(Made{style, which, widget, std::nullopt}))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    // The icon answers with its own pixmap for the same size before scaling, at that scale.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        if (!(scale > 1.0))
            return pixmap(size, mode, state);
        return icon().pixmap(asksBySizeBeforeScaling() ? size : size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    struct Made {
        QPointer<const QStyle> style;
        QStyle::StandardPixmap which;
        QPointer<const QWidget> widget;
        std::optional<QIcon> icon;
    };

    const QIcon& icon()
    {
        if (!made_->icon)
            made_->icon = made_->style ? made_->style->standardIcon(made_->which, nullptr, made_->widget) : QIcon();
        return *made_->icon;
    }

    // Shared by copies, so that the icon is made once.
    std::shared_ptr<Made> made_;
};

}  // namespace

ExtensionIconStyle::ExtensionIconStyle(QStyle* style) : QProxyStyle(style) {}

QIcon ExtensionIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new DeferredIcon(baseStyle(), icon, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace pilvoro
