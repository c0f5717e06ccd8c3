/*
 * Shows a text in an application-modal dialog with a single OK button. The constructor measures
 * the text, fixes the label's width and leaves the window's size to the layout. Centring waits for
 * showEvent, because it needs that final size.
 */
#include "toolkit/plain_message.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "desktop/placement.h"
#include "desktop/title_bar.h"
#include "toolkit/application_title.h"

namespace {

// With no primary screen the area is taken as 1024 by 768, so a text may then be up to 512 pixels
// wide.
QRect screenArea() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

PlainMessage::PlainMessage(const QString& text, QWidget* parent)
    : QDialog(parent), label_(new QLabel(this)), ok_(new QPushButton(QStringLiteral("OK"), this)) {
    setWindowTitle(QString::fromStdString(ApplicationTitle()));
    setWindowModality(Qt::ApplicationModal);

    // Markup in the text is shown literally, not interpreted.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setText(text);
    // The text block is as wide as the text needs, at most half the screen.
    const int widest = screenArea().width() / 2;
    const QRect block = QFontMetrics(label_->font()).boundingRect(QRect(0, 0, widest, 1 << 20), Qt::TextWordWrap, text);
    // The layout's side margins add to the label's width, so they come off the caption's. Where
    // CaptionWidth gives 0 this is negative, and the 1 below keeps the width positive even for an
    // empty text.
    const int captionWidth = CaptionWidth(windowTitle()) - 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    label_->setFixedWidth(std::max({block.width(), 1, captionWidth}));

    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PlainMessage::showEvent(QShowEvent* event) {
    // Placed once its layout has given it the final size.
    CentreOnScreen(this);
    QDialog::showEvent(event);
}

QString PlainMessage::text() const { return label_->text(); }
