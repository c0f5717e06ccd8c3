#include "toolkit/failure_report.h"

#include <QMessageBox>

#include "toolkit/TApplication.h"
#include "toolkit/dialogs.h"

std::string WithFullStop(std::string text) {
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

void ShowFailure(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, ScreenText(Application->Title()),
                    ScreenText(WithFullStop(text)), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    ExecModal(box);
}
