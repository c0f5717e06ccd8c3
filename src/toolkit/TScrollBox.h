#pragma once
// A scrolling area with a sunken single border and scroll bars as needed; it
// is no tab stop. Its controls keep the places they were given, within the
// contents it scrolls. The arrow, page, Home and End keys that no control of
// its window takes scroll it.

#include <QScrollArea>

class QKeyEvent;

class TScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TScrollBox(QWidget* parent = nullptr);

    // uic hands each control of the area over with this call. Designer's
    // scroll area would hold it alone at its top left; this one keeps it where
    // it was placed, beside any others. Hides QScrollArea::setWidget.
    void setWidget(QWidget* control);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitContents();
    bool scrollByKey(const QKeyEvent& key);

    QWidget* contents_;
};
