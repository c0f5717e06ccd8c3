#include "toolkit/TLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QShowEvent>

#include "toolkit/background_colour.h"

namespace {

// A label without a text, such as a colour swatch, is decoration. Qt would name
// it after the group box around it, and a screen reader would stop at each one
// to read that caption again; here it has no name unless it is given one.
class UntitledLabel : public QAccessibleWidget {
public:
    explicit UntitledLabel(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const auto* label = static_cast<const TLabel*>(widget());
        return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    }
};

// Labels with a text keep Qt's own interface, which also joins them to their
// buddies. Qt keeps the interface it is first given for a label: the windows
// give their labels their texts as they build them, and a swatch never gets one.
QAccessibleInterface* untitledLabels(const QString&, QObject* object) {
    auto* label = qobject_cast<TLabel*>(object);
    if (!label || !label->text().isEmpty() || !label->accessibleName().isEmpty()) return nullptr;
    return new UntitledLabel(label);
}

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(untitledLabels), true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string TLabel::Caption() const { return text().toStdString(); }

void TLabel::SetCaption(const std::string& caption) { setText(QString::fromStdString(caption)); }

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

// A right-aligned label keeps its right edge, growing and shrinking to the
// left, so that its colon stays in line with its neighbours' whatever the
// widths of the font's glyphs.
void TLabel::fitText() {
    if (!autoSize_) return;
    unfitted_ = !isVisible();
    if (unfitted_) return;
    const int rightEdge = x() + width();
    adjustSize();
    if (alignment().testFlag(Qt::AlignRight)) move(rightEdge - width(), y());
}

QColor TLabel::Color() const { return palette().color(QPalette::Window); }

void TLabel::setColor(const QColor& color) { SetBackgroundColour(*this, color); }

void TLabel::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitText();
}
