#pragma once
// A single-line edit field whose OnKeyPress sees every typed character first
// and may swallow it by setting it to 0. A pasted or dropped text passes no
// filter; a single line takes its first line that holds any text.

#include <QClipboard>
#include <QColor>
#include <QLineEdit>
#include <functional>
#include <string>

#include "toolkit/design_density.h"

class QMenu;

class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE setColor)
public:
    using KeyPressHandler = std::function<void(TEdit& sender, unsigned char& key)>;

    explicit TEdit(QWidget* parent = nullptr);

    std::string Text() const;
    void SetText(const std::string& text);
    int SelStart() const;
    int SelLength() const;
    void SetFocus();

    QColor Color() const;
    void setColor(const QColor& color);

    QUENLOR_DESIGN_DENSITY_FONT(QLineEdit)

    KeyPressHandler OnKeyPress;

    // The menu the right mouse button opens: Qt's items with their texts and
    // mnemonics, no shortcut column, and pasting as below. The caller owns it.
    QMenu* ContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Puts one typed character that passed OnKeyPress into the field.
    virtual void insertTyped(const QString& character);

private:
    // Pastes the first line of the clipboard's text that holds any text: a single line holds one.
    void pasteFirstLine(QClipboard::Mode mode);
    void endUndoStep();
    void typeText(const QString& text);
    bool letThrough(unsigned char typed);
    void typeReplacement(unsigned char key);
    int characterAt(int x);
    void selectRunAt(int character);
};
