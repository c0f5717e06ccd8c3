#pragma once
// A drop-down list. List-only now (csDropDownList); OnChange runs after the
// user has chosen another entry, never when the program chooses one.

#include <QComboBox>
#include <functional>

class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }

    std::function<void()> OnChange;

    void showPopup() override;

protected:
    bool event(QEvent* event) override;

private:
    // Counts entry changes; a user's choice is a change only when the count
    // moved since the input (key, wheel, opened list) began.
    unsigned changes_ = 0;
    unsigned changesAtInput_ = 0;
};
