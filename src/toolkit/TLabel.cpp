#include "toolkit/TLabel.h"

#include <QEvent>
#include <QShowEvent>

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
    fitText();
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitText();
}

void TLabel::showEvent(QShowEvent* event) {
    if (unfitted_) fitText();
    QLabel::showEvent(event);
}

void TLabel::fitText() {
    if (!autoSize_) return;
    unfitted_ = !isVisible();
    if (!unfitted_) adjustSize();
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
    fitText();
}
