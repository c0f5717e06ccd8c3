#pragma once
// The window descriptions give font sizes in points at 96 pixels per inch.
// The controls that take fonts from them turn points into pixels as they take
// them, so that text keeps its designed size on any screen, and no control's
// font changes again once its children exist.

#include <QFont>
#include <QtGlobal>

inline QFont AtDesignDensity(QFont font) {
    constexpr double kDesignPixelsPerPoint = 96.0 / 72.0;
    if (font.pointSizeF() > 0) font.setPixelSize(qRound(font.pointSizeF() * kDesignPixelsPerPoint));
    return font;
}

// For a control class: hides QWidget::setFont, which the window descriptions call.
#define QUENLOR_DESIGN_DENSITY_FONT(Base) \
    void setFont(const QFont& font) { Base::setFont(AtDesignDensity(font)); }
