/*
 * Setting a path only marks the picture unread; readPicture decodes it at the first show, paint or
 * Pixmap call, and prepareShown then derives the copy that is painted. The size is fetched
 * separately, so layout can use it without decoding. Setters that affect the drawn copy or the
 * control's size go through refresh, the others just repaint.
 */
#include "toolkit/TImage.h"

#include <QBitmap>
#include <QPainter>

#include "pictures/picture_file.h"

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QString& source) {
    source_ = source;
    original_ = QPixmap();
    unread_ = true;
    sizeRead_ = false;
    refresh();
}

void TImage::SetPixmap(const QPixmap& pixmap) {
    original_ = pixmap;
    size_ = pixmap.deviceIndependentSize().toSize();
    sizeRead_ = true;
    unread_ = false;
    refresh();
}

QSize TImage::pictureSize() const {
    if (!sizeRead_) {
        // Set before the read, so a picture whose size cannot be read is not tried again on each
        // call.
        sizeRead_ = true;
        size_ = ReadPictureSize(source_);
    }
    return size_;
}

const QPixmap& TImage::Pixmap() const {
    readPicture();
    return original_;
}

// On a screen of twice the density, a picture drawn at twice the size
// ("name@2x.bmp" beside "name.bmp") is as sharp as the text around it.
void TImage::readPicture() const {
    if (!unread_) return;
    unread_ = false;
    const QString sharper = DoubleSizePicture(source_);
    if (devicePixelRatioF() > 1.0 && !sharper.isEmpty()) {
        QImage picture = ReadPicture(sharper);
        // At ratio 2 a 200x100 picture covers 100x50 units, the same room as its single-size
        // original.
        picture.setDevicePixelRatio(2.0);
        original_ = QPixmap::fromImage(picture);
    } else {
        original_ = QPixmap::fromImage(ReadPicture(source_));
    }
    prepareShown();
}

void TImage::setCenter(bool on) {
    center_ = on;
    update();
}
void TImage::setProportional(bool on) {
    proportional_ = on;
    update();
}
void TImage::setStretch(bool on) {
    stretch_ = on;
    update();
}
void TImage::setTransparent(bool on) {
    transparent_ = on;
    refresh();
}
void TImage::setAutoSize(bool on) {
    autoSize_ = on;
    refresh();
}

// Masks a copy and leaves original_ whole, so turning transparency off brings the white back.
void TImage::prepareShown() const {
    shown_ = original_;
    if (transparent_ && !shown_.isNull()) shown_.setMask(shown_.createMaskFromColor(Qt::white, Qt::MaskInColor));
}

void TImage::refresh() {
    if (!unread_) prepareShown();
    // A hidden control is resized in showEvent instead.
    if (autoSize_ && isVisible() && pictureSize().isValid()) resize(pictureSize());
    update();
}

QRect TImage::PictureRect() const {
    if (pictureSize().isEmpty()) return {};
    // Stretching wins over both proportion and centring.
    if (stretch_) return rect();
    QSize size = pictureSize();
    // Only shrinks: in a 100x100 control 400x200 becomes 100x50, while 40x20 stays as it is.
    if (proportional_ && (size.width() > width() || size.height() > height()))
        size = size.scaled(this->size(), Qt::KeepAspectRatio);
    QRect area(QPoint(0, 0), size);
    if (center_) area.moveCenter(rect().center());
    return area;
}

void TImage::showEvent(QShowEvent* event) {
    readPicture();
    if (autoSize_ && pictureSize().isValid()) resize(pictureSize());
    QWidget::showEvent(event);
}

void TImage::paintEvent(QPaintEvent*) {
    // A path set while the control is visible brings no show event, so it is read here.
    readPicture();
    if (shown_.isNull()) return;
    QPainter painter(this);
    // Pixel for pixel where the picture suits the screen; smoothed where it must be scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, shown_.devicePixelRatio() != devicePixelRatioF());
    painter.drawPixmap(PictureRect(), shown_);
}
