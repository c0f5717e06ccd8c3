#pragma once
// A drop-down list, list-only (csDropDownList) or editable (csDropDown).
//
// OnChange runs after the user has chosen another entry, with ItemIndex
// already new, and in an editable list after each edit of its text; never when
// the program chooses an entry. Typing into an editable list completes to the
// first entry that begins with the text before the selection and the typed
// character; otherwise the character goes in. After any edit that does not
// complete (a typed character, a deletion, a paste) the entry whose text the
// whole text equals, ignoring case, is chosen; no entry (-1) when none does.

#include <QComboBox>
#include <QString>
#include <functional>

class TComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ ItemHeight WRITE setItemHeight)
public:
    explicit TComboBox(QWidget* parent = nullptr);

    int ItemIndex() const { return currentIndex(); }
    // Chooses the entry and shows its text, replacing any typed text.
    void SetItemIndex(int index);

    std::function<void()> OnChange;

    // Hides QComboBox's own, so that the window descriptions make an editable
    // list of ours: completion as above, no text limit, Enter adds nothing.
    void setEditable(bool editable);

    // Hides QWidget's own, so that an editable list's text carries the list's
    // name too: a screen reader lands on that text when the list has the focus.
    void setAccessibleName(const QString& name);

    // Height of a row of the open list; 0 leaves it to the style.
    int ItemHeight() const { return itemHeight_; }
    void setItemHeight(int height);

    void showPopup() override;

    // A typed character that passed the field's filter; called by the editable text.
    void TypeCharacter(const QString& character);

protected:
    bool event(QEvent* event) override;

private:
    void sizeRows();
    void widenToEntries();
    void rememberChoice();
    void chosenByUser();
    void textEditedByUser();
    void chooseCompleting(int index, int typedLength);
    void chooseKeepingText(int index);
    void change();

    // The entry and text when the user's input began, to tell a choice that
    // changes something from one that picks what was already there.
    int indexBefore_ = -1;
    QString textBefore_;
    int itemHeight_ = 0;
    bool rowsSized_ = true;
};
