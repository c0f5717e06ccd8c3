#include "toolkit/TComboBox.h"

#include <QEvent>

#include "toolkit/TApplication.h"

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { ++changes_; });
    connect(this, &QComboBox::activated, this, [this] {
        if (changes_ == changesAtInput_) return;
        changesAtInput_ = changes_;
        if (OnChange) Application->HandleEvent(OnChange);
    });
}

void TComboBox::showPopup() {
    changesAtInput_ = changes_;
    QComboBox::showPopup();
}

bool TComboBox::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel)
        changesAtInput_ = changes_;
    return QComboBox::event(event);
}
