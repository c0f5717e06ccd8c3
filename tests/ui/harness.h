#pragma once
// Starts the program as its entry does, with the main window shown, and reads
// the modal boxes that an action opens.

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TEdit;
class TComboBox;
class TForm;
class Tvorlek;
class QLineEdit;
class QWidget;
class QWindow;

// Runs the test object against the real windows, created as at start-up.
int RunUiTest(int argc, char** argv, QObject& test);

#define QUENLOR_UI_TEST_MAIN(TestClass)     \
    int main(int argc, char** argv) {       \
        TestClass test;                     \
        return RunUiTest(argc, argv, test); \
    }

// Runs each test function in a process of its own, the test program started
// again with the function's name: each sees the program as it has just
// started, whatever another one does. Given arguments, runs as RunUiTest.
int RunEachUiTestAlone(int argc, char** argv, QObject& test);

#define QUENLOR_UI_TEST_MAIN_EACH_ALONE(TestClass)   \
    int main(int argc, char** argv) {                \
        TestClass test;                              \
        return RunEachUiTestAlone(argc, argv, test); \
    }

// One modal box as it was on screen.
struct SeenBox {
    QString kind;  // "QMessageBox" or "PlainMessage"
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool okIsDefault = false;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::WindowFlags flags;
    QWidget* owner = nullptr;
    QWindow* transientParent = nullptr;  // the window the window system keeps it over
};

enum class CloseBy { Enter, Escape, Click };

// Runs the action; every modal box it opens is read and closed as told. A box
// that the key or click does not close fails the test, and is closed anyway;
// a modal window (a reference window) is closed as by its close button.
std::vector<SeenBox> BoxesDuring(const std::function<void()>& action, CloseBy close = CloseBy::Enter);
// The same, but each box is read and closed as soon as its modal loop runs
// instead of at the next look every few milliseconds, and the main window is
// not waited for afterwards: for runs of many thousand actions. Call
// GiveKeyboardBack before keys.
std::vector<SeenBox> BoxesDuringAtOnce(const std::function<void()>& action, CloseBy close = CloseBy::Enter);
// Makes the main window the active one again, as a window manager does when
// a box or list over it closes; the offscreen platform may leave none active.
void GiveKeyboardBack();

// Types each character as a key press carrying it, non-ASCII ones included.
void TypeCharacters(QWidget* widget, const QString& text);
// Puts a text into a field as the user would: click into it, select all, type.
void TypeInto(TEdit* field, const QString& text);
// Pastes a text over the whole text of a field through its own context menu.
void PasteInto(TEdit* field, const QString& text);
// Chooses the context menu's paste item, the field's text, caret and selection as they are.
void PasteFromMenu(TEdit* field);
// Pastes a text over the whole text of a field or of an editable list: the
// clipboard set, the whole text selected, then Shift+Insert.
void PasteOver(QLineEdit* text, const QString& pasted);
// Chooses an entry of a list-only selector with the keyboard.
void ChooseWithKeys(TComboBox* selector, int index);
// Chooses an entry of any selector as a hand does: opens the list by its
// arrow, moves over the row and clicks it.
void ChooseFromList(TComboBox* selector, int index);
// The height of a row of the selector's list, opened and closed again.
int OpenListRowHeight(TComboBox* selector);
// A list as it shows when opened, and closed again.
struct OpenList {
    int width = 0;  // of the open list's window
    int rowHeight = 0;
    int rowsShown = 0;
    bool horizontalScrollBar = false;
    QStringList cutEntries;  // entries whose text does not fit the row they are drawn in
};
OpenList LookAtOpenList(TComboBox* selector);
// Every list of every page opened in turn: what of each cannot be read
// ("ComboBox7: cut 绿±0.5%"), empty when every entry shows whole.
QStringList OpenListFaults();
// Types into a selector's text over its whole text, as after tabbing to it.
void TypeIntoList(TComboBox* selector, const QString& text);
// Brings a page to the front by clicking its tab.
void ShowPage(QWidget* page);
// The main window's page that holds a control.
QWidget* PageOf(QWidget* control);
// A field of the main window by its name; null when there is none.
TEdit* FieldNamed(const QString& name);
// The text of a field or of an editable list.
QLineEdit* TextOf(QWidget* input);
// Clicks a control with the mouse; the boxes it opens are read and closed.
std::vector<SeenBox> Click(QWidget* control, CloseBy close = CloseBy::Enter);
// The controls the Tab key visits from the tab row on the page in front,
// until it comes back round to the tab row: of the main window, or of another
// window made as it is.
QList<QWidget*> TabChain(Tvorlek* window = nullptr);
// Empties the SG3525 page's fields and restores its selectors, as at start-up.
void ResetPage();

// Shows the form modally, as a button's handler does, runs the check once it
// is active, then closes it as its close button does. False when it never
// became active, and the check did not run.
bool WhileOpen(TForm* form, const std::function<void()>& check);

// Three repaints of the window one after the other. On Wayland a repaint
// waits for the compositor's answer to the one before, so by the third the
// compositor has seen a commit made after any configuration it sent. False
// when one does not come in time.
bool RepaintedThrice(QWidget* window);

// Whether a shared library of that name is mapped into the process.
bool IsLoaded(const QString& library);
