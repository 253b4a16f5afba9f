// The style Qt chose, with the menu bar's extension-button icon made the first time it is drawn.
#pragma once

#include <QProxyStyle>

namespace pilvoro {

// Every menu bar asks for its extension button's icon (») as it is made, and making it has Qt's image reader
// load and question every image-format plug-in. The button shows only on a menu bar too narrow for its menus,
// so the icon is made when first drawn; everything else is the wrapped style's.
class ExtensionIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit ExtensionIconStyle(QStyle* style);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace pilvoro
