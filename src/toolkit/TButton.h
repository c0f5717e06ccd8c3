#pragma once
// A push button; OnClick runs once per press by mouse, Space, or Enter while it
// has the focus, or by a screen reader's press; the button takes the focus as
// it is pressed. No button is a default button.

#include <QPushButton>
#include <functional>

class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

    std::function<void()> OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
