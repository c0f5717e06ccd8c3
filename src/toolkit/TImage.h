#pragma once
// Shows a picture: optionally centred, shrunk in proportion when larger than
// the control, stretched, or with white drawn transparent.

#include <QPixmap>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ Picture WRITE setPicture)
    Q_PROPERTY(bool center READ Center WRITE setCenter)
    Q_PROPERTY(bool proportional READ Proportional WRITE setProportional)
    Q_PROPERTY(bool stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(bool transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(bool autoSize READ AutoSize WRITE setAutoSize)
public:
    explicit TImage(QWidget* parent = nullptr);

    // A file or resource path (":/pictures/..."). Nothing is read here: the
    // picture is read when first shown, painted or asked for, so that a page
    // or window not shown yet costs no reading or decoding at start-up. A
    // control sized to its picture takes that size when it is shown.
    QString Picture() const { return source_; }
    void setPicture(const QString& source);
    void SetPixmap(const QPixmap& pixmap);
    // Null when the picture cannot be read: the control then shows nothing.
    const QPixmap& Pixmap() const;
    bool PictureRead() const { return !unread_; }

    bool Center() const { return center_; }
    void setCenter(bool on);
    bool Proportional() const { return proportional_; }
    void setProportional(bool on);
    bool Stretch() const { return stretch_; }
    void setStretch(bool on);
    bool Transparent() const { return transparent_; }
    void setTransparent(bool on);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    // Where the picture is drawn, in the control's coordinates.
    QRect PictureRect() const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize pictureSize() const;
    void readPicture() const;
    void prepareShown() const;
    void refresh();

    QString source_;
    mutable QSize size_;  // device-independent; the header is read for it when needed first
    mutable bool sizeRead_ = true;
    // The picture as read and as drawn, filled in on first use.
    mutable QPixmap original_;
    mutable QPixmap shown_;
    mutable bool unread_ = false;
    bool center_ = false;
    bool proportional_ = false;
    bool stretch_ = false;
    bool transparent_ = false;
    bool autoSize_ = false;
};
