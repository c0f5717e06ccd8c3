#include "toolkit/TLabel.h"

#include <QEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string TLabel::Caption() const {
    return text().toStdString();
}

void TLabel::SetCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
}

void TLabel::setText(const QString& text) {
    QLabel::setText(text);
    if (autoSize_) adjustSize();
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && autoSize_) adjustSize();
}

QColor TLabel::Color() const {
    return palette().color(QPalette::Window);
}

void TLabel::setColor(const QColor& color) {
    // Its own role: an inherited one would follow the window's colour.
    setBackgroundRole(QPalette::Window);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
    setAutoFillBackground(true);
}

void TLabel::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_) adjustSize();
}
