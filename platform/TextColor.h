// Setting the colour a control draws its text in.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace pilvoro {

// Leaves the disabled colours alone, so that a disabled button still looks disabled.
inline void setTextColor(QWidget& control, const QColor& colour)
{
    QPalette palette = control.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, colour);
        palette.setColor(group, QPalette::WindowText, colour);
    }
    control.setPalette(palette);
}

// The colour set for the text, which a disabled control shows again once it is enabled.
inline QColor textColor(const QWidget& control)
{
    return control.palette().color(QPalette::Active, control.foregroundRole());
}

}  // namespace pilvoro
