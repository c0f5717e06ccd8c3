/*
 * Swaps the application's default font for the form text font while an object lives, then restores
 * the saved one.
 */
#include "toolkit/form_text_font.h"

#include <QApplication>

QString FormTextFamily() { return QStringLiteral("宋体"); }

FormTextFontAsDefault::FormTextFontAsDefault() : saved_(QApplication::font()) {
    QFont formText(FormTextFamily());
    formText.setPixelSize(kFormTextPixels);
    QApplication::setFont(formText);
}

FormTextFontAsDefault::~FormTextFontAsDefault() { QApplication::setFont(saved_); }
