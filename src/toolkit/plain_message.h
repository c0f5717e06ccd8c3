/*
 * A dialog that shows one text above an OK button, with both open to callers; the two widgets are
 * its children, deleted with it.
 */
#pragma once
// The plain message dialog behind ShowMessage.

#include <QDialog>

class QLabel;
class QPushButton;

class PlainMessage : public QDialog {
    Q_OBJECT
public:
    explicit PlainMessage(const QString& text, QWidget* parent = nullptr);

    QString text() const;
    QPushButton* okButton() const { return ok_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* label_;
    QPushButton* ok_;
};
