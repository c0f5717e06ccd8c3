// Editable drop-down lists as the user types into them and picks from them:
// completion, deletion, arrow keys, mouse picks and the program's own choice.

#include <QAbstractItemView>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "Unit1.h"
#include "harness.h"
#include "toolkit/TComboBox.h"

namespace {

// Each entry begins with its own index, so typing a digit names the entry expected: "5" leads to
// index 5. Each is two characters long, so a completion from one character leaves {1, 1} selected.
const QStringList kDigits{"0黑", "1棕", "2红", "3橙", "4黄", "5绿", "6蓝", "7紫", "8灰", "9白"};
// The first entry is also the ending of the other two, so deleting the front of "千欧" lands on
// another entry's text.
const QStringList kOhms{"欧", "千欧", "兆欧"};

// Both marks are negative so that they cannot be taken for a caret position, which counts from 0.
constexpr int kAllSelected = -1;
constexpr int kCaretAtEnd = -2;

// With length 0, start is the caret's position.
struct Selection {
    int start = 0, length = 0;
};

}  // namespace

// Lets a Selection travel in a test data column. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Selection)

class EditableList : public QObject {
    Q_OBJECT

    std::unique_ptr<TComboBox> list_;
    int changes_ = 0;
    std::vector<int> indexAtChange_;

    // Sets up the list completely before counting starts: the entry is chosen and the counters are
    // cleared before OnChange is attached, so none of the setup shows in changes_. Tests place the
    // caret afterwards.
    void make(const QStringList& entries, int start) {
        list_ = std::make_unique<TComboBox>(vorlek->TabSheet1);
        list_->setEditable(true);
        list_->addItems(entries);
        list_->SetItemIndex(start);
        list_->setGeometry(300, 180, 60, 20);
        list_->show();
        changes_ = 0;
        indexAtChange_.clear();
        list_->OnChange = [this] {
            ++changes_;
            indexAtChange_.push_back(list_->ItemIndex());
        };
        list_->setFocus(Qt::MouseFocusReason);
    }

    // One step: a typed text, or a named key or action.
    void press(const QString& step) {
        // Whole names are compared first, then prefixes, and whatever is left is typed. A text
        // such as "Up" therefore cannot be typed through a step.
        if (step == "Backspace") QTest::keyClick(list_.get(), Qt::Key_Backspace);
        else if (step == "Delete") QTest::keyClick(list_.get(), Qt::Key_Delete);
        else if (step == "Down") QTest::keyClick(list_.get(), Qt::Key_Down);
        else if (step == "Up") QTest::keyClick(list_.get(), Qt::Key_Up);
        else if (step == "Enter") QTest::keyClick(list_.get(), Qt::Key_Return);
        else if (step == "Ctrl+keypad 5")
            QTest::keyClick(list_.get(), Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier);
        else if (step.startsWith("pick ")) ChooseFromList(list_.get(), step.mid(5).toInt());
        else if (step.startsWith("program ")) list_->SetItemIndex(step.mid(8).toInt());
        else if (step.startsWith("paste ")) {
            // Everything after "paste " goes to the clipboard unchanged, a line break included.
            QGuiApplication::clipboard()->setText(step.mid(6));
            QTest::keyClick(list_->lineEdit(), Qt::Key_Insert, Qt::ShiftModifier);
        } else TypeCharacters(list_.get(), step);
    }

private slots:
    // Qt Test runs this after each data row too, so no row inherits the text, index or handler of
    // the one before.
    void cleanup() { list_.reset(); }

    void typedSequences_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("caret");  // a position, kAllSelected or kCaretAtEnd
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Selection>("selection");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("changes");
        // A data column accepts only its exact type. The typed parameters turn literals into
        // QString and braces into QStringList or Selection before they are streamed.
        const auto row = [](const char* name, const QStringList& entries, int start, int caret,
                            const QStringList& steps, const QString& text, Selection selection, int index,
                            int changes) {
            QTest::newRow(name) << entries << start << caret << steps << text << selection << index << changes;
        };
        row("completes to an entry", kDigits, 0, kAllSelected, {"5"}, "5绿", {1, 1}, 5, 1);
        // "5" completes to "5绿" with "绿" selected (index 5, first change). "x" replaces that
        // selection, and no entry begins with "5x" (index -1, second change).
        row("completion fails at the second character", kDigits, 0, kAllSelected, {"5", "x"}, "5x", {2, 0}, -1, 2);
        row("second character completes the same entry", kOhms, 0, kAllSelected, {"千", "欧"}, "千欧", {2, 0}, 1, 1);
        row("retyping the chosen entry changes nothing", kOhms, 1, kAllSelected, {"千"}, "千欧", {1, 1}, 1, 0);
        // "A" completes to "Ab", already chosen, so nothing is counted. "c" replaces the "b", and
        // "Ac" matches "aC", whose own case the text takes.
        row("completion is case-blind", {"Ab", "aC"}, 0, kAllSelected, {"A", "c"}, "aC", {2, 0}, 1, 1);
        row("no entry begins so: typed in", kDigits, 0, kAllSelected, {"x"}, "x", {1, 0}, -1, 1);
        row("nothing selected: the whole text joins", kDigits, 1, kCaretAtEnd, {"x"}, "1棕x", {3, 0}, -1, 1);
        row("nothing selected, caret inside", kOhms, 1, 0, {"欧"}, "欧千欧", {1, 0}, -1, 1);
        // Backspace removes only the selected completion, and the "5" left is not completed again.
        row("backspace after completion", kDigits, 0, kAllSelected, {"5", "Backspace"}, "5", {1, 0}, -1, 2);
        row("delete", kDigits, 0, 0, {"Delete"}, "黑", {0, 0}, -1, 1);
        row("typing back to an entry after deleting", kOhms, 1, kCaretAtEnd, {"Backspace", "欧"}, "千欧", {2, 0}, 1, 2);
        row("down arrow", kDigits, 0, kAllSelected, {"Down", "Down"}, "2红", {0, 2}, 2, 2);
        row("up arrow at the first entry", kDigits, 0, kAllSelected, {"Up"}, "0黑", {0, 2}, 0, 0);
        // Typed text has left the index at -1, so Down goes to entry 0, not to the one after the
        // former choice.
        row("down arrow after typed text", kOhms, 1, kAllSelected, {"x", "Down"}, "欧", {0, 1}, 0, 2);
        row("mouse pick", kDigits, 0, kAllSelected, {"pick 3"}, "3橙", {0, 2}, 3, 1);
        row("mouse pick of the chosen entry", kDigits, 2, kAllSelected, {"pick 2"}, "2红", {0, 2}, 2, 0);
        row("mouse pick after typed text", kDigits, 1, kAllSelected, {"x", "pick 1"}, "1棕", {0, 2}, 1, 2);
        row("program's choice replaces typed text", kOhms, 1, kAllSelected, {"x", "program 1"}, "千欧", {2, 0}, 1, 1);
        // Backspace counts although the index is -1 before and after it: "x" makes one change, the
        // emptied text two, "千" completing to entry 1 three. "欧" and Enter add none.
        row("Enter chooses nothing", kOhms, 1, kAllSelected, {"x", "Backspace", "千欧", "Enter"}, "千欧", {2, 0}, 1, 3);
        row("Ctrl with a keypad digit completes", kDigits, 0, kAllSelected, {"Ctrl+keypad 5"}, "5绿", {1, 1}, 5, 1);
        // An edit that leaves the whole text equal to an entry's, ignoring case, chooses that entry.
        row("paste of an entry's text", kDigits, 0, kAllSelected, {"paste 5绿"}, "5绿", {2, 0}, 5, 1);
        // A paste keeps the case it came in, unlike a typed completion.
        row("paste of an entry's text in other case", {"Ab", "Cd"}, 1, kAllSelected, {"paste aB"}, "aB", {2, 0}, 0, 1);
        row("a pasted beginning is not completed", kOhms, 0, kAllSelected, {"paste 千"}, "千", {1, 0}, -1, 1);
        row("paste up to its line break", kDigits, 0, kAllSelected, {"paste 5绿\n"}, "5绿", {2, 0}, 5, 1);
        row("paste of a longer text", kDigits, 0, kAllSelected, {"paste 5绿x"}, "5绿x", {3, 0}, -1, 1);
        row("deleting back to an entry's text", kDigits, 5, kCaretAtEnd, {"x", "Backspace"}, "5绿", {2, 0}, 5, 2);
        row("a character typed inside makes an entry's text", kDigits, 5, 0, {"Delete", "5"}, "5绿", {1, 0}, 5, 2);
        // Backspace at position 1 leaves "欧", itself entry 0, which is the first change. The paste
        // then makes "千欧", the second.
        row("paste into the middle makes an entry's text", kOhms, 1, 1, {"Backspace", "paste 千"}, "千欧", {1, 0}, 1,
            2);
    }
    void typedSequences() {
        QFETCH(QStringList, entries);
        QFETCH(int, start);
        QFETCH(int, caret);
        QFETCH(QStringList, steps);
        make(entries, start);
        QLineEdit* text = list_->lineEdit();
        if (caret == kAllSelected) text->selectAll();
        else if (caret == kCaretAtEnd) text->end(false);
        else text->setCursorPosition(caret);
        for (const QString& step : steps) press(step);

        QTEST(text->text(), "text");
        QFETCH(Selection, selection);
        // Without a selection selectionStart() gives -1, so the caret's position is compared
        // instead.
        const int selectionStart = text->hasSelectedText() ? text->selectionStart() : text->cursorPosition();
        QCOMPARE(selectionStart, selection.start);
        QCOMPARE(text->selectionLength(), selection.length);
        QTEST(list_->ItemIndex(), "index");
        QTEST(changes_, "changes");
    }

    // The handler sees the new position, not the one before.
    void changeSeesTheNewEntry() {
        make(kDigits, 0);
        list_->lineEdit()->selectAll();
        press("7");
        press("Backspace");
        press("pick 4");
        // "7" completes to entry 7, Backspace leaves a bare "7" that is no entry, and the pick
        // gives 4.
        QCOMPARE(indexAtChange_, (std::vector<int>{7, -1, 4}));
    }

    void programChoiceRunsNoChange() {
        make(kOhms, 0);
        list_->SetItemIndex(2);
        // Index -1 clears the choice and empties the text, again without running OnChange.
        list_->SetItemIndex(-1);
        QCOMPARE(list_->currentText(), QString());
        QCOMPARE(changes_, 0);
    }

    void focusByTabSelectsTheWholeText() {
        make(kDigits, 3);
        // make() has already focused the list. Focus must leave it first, or the Tab focus below
        // would be no change and select nothing.
        vorlek->Button1->setFocus(Qt::OtherFocusReason);
        list_->setFocus(Qt::TabFocusReason);
        QCOMPARE(list_->lineEdit()->selectedText(), QStringLiteral("3橙"));
    }

    void textHasNoLengthLimit() {
        make(kDigits, 0);
        // Longer than the 32767 characters a QLineEdit takes by default, so a limit left in place
        // would cut the paste.
        const QString pasted = QStringLiteral("7").repeated(40000);
        QGuiApplication::clipboard()->setText(pasted);
        list_->lineEdit()->selectAll();
        list_->lineEdit()->paste();
        QCOMPARE(list_->lineEdit()->text(), pasted);
        QCOMPARE(list_->ItemIndex(), -1);
    }

    // Each list opens at least as wide as its widest entry and scroll bar,
    // wider than its box where it must, with its eight rows.
    void everyOpenListIsReadable() {
        const QStringList faults = OpenListFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void openListShowsEightRows() {
        make(kDigits, 0);
        // Ten entries are more than the eight rows, so this list has to scroll.
        QCOMPARE(list_->maxVisibleItems(), 8);
        list_->setItemHeight(12);
        QCOMPARE(OpenListRowHeight(list_.get()), 12);
    }
};

QUENLOR_UI_TEST_MAIN(EditableList)
#include "ui_combobox.moc"
