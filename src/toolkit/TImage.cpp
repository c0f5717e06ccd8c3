#include "toolkit/TImage.h"

#include <QBitmap>
#include <QPainter>

#include "toolkit/picture_file.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {
}

void TImage::setPicture(const QString& source) {
    source_ = source;
    SetPixmap(QPixmap::fromImage(ReadPicture(source)));
}

void TImage::SetPixmap(const QPixmap& pixmap) {
    original_ = pixmap;
    refresh();
}

void TImage::setCenter(bool on) { center_ = on; update(); }
void TImage::setProportional(bool on) { proportional_ = on; update(); }
void TImage::setStretch(bool on) { stretch_ = on; update(); }
void TImage::setTransparent(bool on) { transparent_ = on; refresh(); }
void TImage::setAutoSize(bool on) { autoSize_ = on; refresh(); }

void TImage::refresh() {
    shown_ = original_;
    if (transparent_ && !shown_.isNull())
        shown_.setMask(shown_.createMaskFromColor(Qt::white, Qt::MaskInColor));
    if (autoSize_ && !original_.isNull()) resize(original_.size() / original_.devicePixelRatio());
    update();
}

QRect TImage::PictureRect() const {
    if (original_.isNull()) return {};
    if (stretch_) return rect();
    QSize size = original_.deviceIndependentSize().toSize();
    if (proportional_ && (size.width() > width() || size.height() > height()))
        size = size.scaled(this->size(), Qt::KeepAspectRatio);
    QRect area(QPoint(0, 0), size);
    if (center_) area.moveCenter(rect().center());
    return area;
}

void TImage::paintEvent(QPaintEvent*) {
    if (shown_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(PictureRect(), shown_);
}
