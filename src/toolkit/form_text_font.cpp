#include "toolkit/form_text_font.h"

#include <QApplication>
#include <QFont>

QString FormTextFamily() { return QStringLiteral("宋体"); }

void TakeFormTextAsDefaultFont() {
    const QFont qtFont = QApplication::font();
    QFont formText(FormTextFamily());
    formText.setPixelSize(kFormTextPixels);
    QApplication::setFont(formText);  // clears the fonts by class too, so they come after it
    for (const char* qtWindow : {"QDialog", "QMenu"}) QApplication::setFont(qtFont, qtWindow);
}
