// The toolkit controls on their own: the character a key press hands to
// OnKeyPress, button presses, selector changes, labels sized to their text,
// prompts and the plain message.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <map>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "harness.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"
#include "toolkit/dialogs.h"
#include "toolkit/failure_report.h"

// Most tests work on controls of their own, placed on the first page of the real window so that
// focus, keys and modal boxes behave as they do in use. Each row gets a fresh field whose handler
// records characters in seen_ and passes them on unchanged; a test that needs another handler
// replaces it. Boxes are opened inside BoxesDuring, which closes them and returns what they
// showed, since a modal box would otherwise hold up the test.
class Toolkit : public QObject {
    Q_OBJECT

    // A field of our own on the first page, with a handler that records what it is given.
    std::unique_ptr<TEdit> edit_;
    // Kept as int, although the handler receives unsigned char, so that the values compare
    // directly with the int column of the data table.
    std::vector<int> seen_;

private slots:
    void init() {
        // A control on a hidden page is not visible and cannot take the focus, so the page comes
        // first.
        vorlek->pgcVorlek->setCurrentIndex(0);
        edit_ = std::make_unique<TEdit>(vorlek->TabSheet1);
        edit_->setGeometry(300, 180, 80, 20);
        edit_->show();
        seen_.clear();
        // The handler leaves the key as it is, so the field goes on to act on it; setting it to 0
        // swallows the key, as swallowedKeyChangesNothing() shows.
        edit_->OnKeyPress = [this](TEdit&, unsigned char& key) { seen_.push_back(key); };
        edit_->setFocus(Qt::MouseFocusReason);
    }
    // The page is the field's parent, but deleting the child first takes it off the parent's list,
    // so it is not deleted twice.
    void cleanup() { edit_.reset(); }

    void characterOfAKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("character");
        const int ctrl = Qt::ControlModifier, none = Qt::NoModifier;
        // clang-format off
        QTest::newRow("digit") << int(Qt::Key_5) << none << int('5');
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 8;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << none << 27;
        // Ctrl with a letter gives the letter's place in the alphabet: A is 1, V is 22. Ctrl+H is
        // therefore 8, the same character as Backspace, and a handler cannot tell the two apart.
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << 1;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << 3;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << 22;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << 24;
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << 26;
        QTest::newRow("Ctrl+H") << int(Qt::Key_H) << ctrl << 8;
        // clang-format on
    }
    void characterOfAKey() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QTest::keyClick(edit_.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A key click is a press and a release; one entry shows that the release does not call the
        // handler again.
        QCOMPARE(seen_.size(), 1u);
        QTEST(seen_[0], "character");
    }

    void keysWithoutCharacterAreNotSeen_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (const auto& [name, key] : {std::pair{"Delete", Qt::Key_Delete},
                                        {"Left", Qt::Key_Left},
                                        {"Right", Qt::Key_Right},
                                        {"Home", Qt::Key_Home},
                                        {"End", Qt::Key_End},
                                        {"Up", Qt::Key_Up},
                                        {"F1", Qt::Key_F1},
                                        {"Shift", Qt::Key_Shift}})
            // clang-format off
            QTest::newRow(name) << int(key) << int(Qt::NoModifier);
        // Pasting by Shift+Insert does not pass through OnKeyPress as a character, whereas Ctrl+V
        // does, as 22.
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << int(Qt::ControlModifier);
        // clang-format on
    }
    void keysWithoutCharacterAreNotSeen() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // F1 shows the help box, which is closed again; the field's filter sees nothing either way.
        const auto boxes =
            BoxesDuring([&] { QTest::keyClick(edit_.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
        QCOMPARE(boxes.size(), key == Qt::Key_F1 ? 1u : 0u);
        QCOMPARE(seen_.size(), 0u);
    }

    void altWithAKeyTypesNothing() {
        edit_->setText(QStringLiteral("12"));
        // Without Alt, "1" and "." would be ordinary input; with it, neither the text changes nor
        // the handler is called.
        for (const Qt::Key key : {Qt::Key_1, Qt::Key_Period, Qt::Key_A})
            QTest::keyClick(edit_.get(), key, Qt::AltModifier);
        QCOMPARE(edit_->text(), QStringLiteral("12"));
        QCOMPARE(seen_.size(), 0u);
    }

    void nonAsciiCharacterLetThrough() {
        TypeCharacters(edit_.get(), QStringLiteral("中é"));
        QCOMPARE(edit_->text(), QStringLiteral("中é"));
        // The handler gets one byte per character, the first of its UTF-8 form: 中 is E4 B8 AD and
        // é is C3 A9. One call each also means that the remaining bytes are not handed over
        // separately.
        QCOMPARE(seen_, (std::vector<int>{0xE4, 0xC3}));
    }

    void swallowedKeyChangesNothing() {
        edit_->setText(QStringLiteral("abcd"));
        edit_->setSelection(1, 2);
        // Replaces the recording handler for this test. Key 0 means that the field must do nothing
        // more with the press.
        edit_->OnKeyPress = [](TEdit&, unsigned char& key) { key = 0; };
        for (const Qt::Key key : {Qt::Key_X, Qt::Key_Backspace, Qt::Key_Return}) QTest::keyClick(edit_.get(), key);
        // With "bc" selected, an X let through would give "axd" and a Backspace "ad", so unchanged
        // text and selection show that neither arrived.
        QCOMPARE(edit_->text(), QStringLiteral("abcd"));
        QCOMPARE(edit_->SelStart(), 1);
        QCOMPARE(edit_->SelLength(), 2);
    }

    void controlHDeletesAsBackspaceDoes_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("after");
        // clang-format off
        QTest::newRow("input field") << false << "ab";
        QTest::newRow("read-only field") << true << "abc";
        // clang-format on
    }
    void controlHDeletesAsBackspaceDoes() {
        QFETCH(bool, readOnly);
        edit_->setText(QStringLiteral("abc"));
        edit_->setReadOnly(readOnly);
        // setText leaves the caret at the end, so one deletion backwards turns "abc" into "ab". In
        // a read-only field the same key must leave the text alone.
        QTest::keyClick(edit_.get(), Qt::Key_H, Qt::ControlModifier);
        QTEST(edit_->text(), "after");
    }

    // Users double-click a result to copy it: the whole run between blanks is taken, not a word of it.
    void doubleClickSelectsTheRunBetweenBlanks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("clickedCharacter");
        QTest::addColumn<QString>("selected");
        // clang-format off
        QTest::newRow("decimals of a result") << "146.4129" << 6 << "146.4129";
        QTest::newRow("integer part of a result") << "146.4129" << 1 << "146.4129";
        // Positions count from 0: in "0.010 ±10%" the blank is 5, so 2 lies in the value and 8 in
        // the tolerance. The point and the signs do not end a run.
        QTest::newRow("value before its tolerance") << "0.010 ±10%" << 2 << "0.010";
        QTest::newRow("tolerance after its value") << "0.010 ±10%" << 8 << "±10%";
        QTest::newRow("last character") << "4.700 ±5%" << 8 << "±5%";
        // Clicked on a blank, the run of blanks is itself what gets selected.
        QTest::newRow("a blank between runs") << "1  2" << 1 << "  ";
        // clang-format on
    }
    void doubleClickSelectsTheRunBetweenBlanks() {
        QFETCH(QString, text);
        QFETCH(int, clickedCharacter);
        // This is a result field of the real page, not the test's own, so the test empties it
        // again at the end.
        TEdit* result = vorlek->Edit4;
        result->setText(text);
        result->setCursorPosition(clickedCharacter);
        // The caret stands just before the wanted character; two pixels to the right of its centre
        // is inside that character, whatever the font's widths are.
        const QPoint insideTheCharacter =
            result->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(2, 0);
        // Moves the caret away, so that the selection can come only from where the mouse is
        // clicked.
        result->setCursorPosition(0);
        QTest::mouseDClick(result, Qt::LeftButton, {}, insideTheCharacter);
        QTEST(result->selectedText(), "selected");
        // Old clipboard content could equal the expected text and hide a copy that did not happen.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QTEST(QGuiApplication::clipboard()->text(), "selected");
        result->clear();
    }

    void caretAndSelection() {
        edit_->setText(QStringLiteral("电阻12"));
        edit_->setCursorPosition(3);
        QCOMPARE(edit_->SelStart(), 3);
        QCOMPARE(edit_->SelLength(), 0);
        // A negative length selects backwards from 4 to 1. SelStart() gives the left end whatever
        // the direction, and SelLength() is positive.
        edit_->setSelection(4, -3);
        QCOMPARE(edit_->SelStart(), 1);
        QCOMPARE(edit_->SelLength(), 3);
        // Positions and lengths count characters, but Text() is UTF-8: these four characters take
        // eight bytes.
        QCOMPARE(edit_->Text(), std::string("电阻12"));
    }

    void selectionSurvivesAPrompt() {
        edit_->setText(QStringLiteral("1234"));
        edit_->setCursorPosition(2);
        const auto boxes = BoxesDuring([this] { MessageBox(vorlek, "x", "y", 0x40); });
        QCOMPARE(boxes.size(), 1u);
        // Compared without waiting, so the focus must be back by the time the prompt call has
        // returned.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit_.get()));
        QCOMPARE(edit_->cursorPosition(), 2);
        // Taking the focus again must not select the whole text, or the next key typed would
        // replace it.
        QVERIFY(!edit_->hasSelectedText());
    }

    // Whatever box or window closes, the field or list that had the focus
    // gets it back with its caret and selection as they were.
    void caretAndSelectionSurviveEveryBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("list");
        for (const char* box : {"prompt", "failure report", "plain message", "help box", "reference window"}) {
            QTest::addRow("%s, field", box) << box << false;
            QTest::addRow("%s, editable list", box) << box << true;
        }
    }
    void caretAndSelectionSurviveEveryBox() {
        QFETCH(QString, box);
        QFETCH(bool, list);
        // Declared out here because the list has to outlive the if block, and it is destroyed even
        // when a failed check leaves the test early.
        std::unique_ptr<TComboBox> selector;
        QLineEdit* text = edit_.get();
        // For an editable list the focus belongs to the list itself while the caret and selection
        // are in its line edit, so the two are kept apart.
        QWidget* focused = edit_.get();
        if (list) {
            selector = std::make_unique<TComboBox>(vorlek->TabSheet1);
            selector->setEditable(true);
            selector->addItems({QStringLiteral("1234"), QStringLiteral("5678")});
            selector->SetItemIndex(0);
            selector->setGeometry(300, 210, 60, 20);
            selector->show();
            selector->setFocus(Qt::TabFocusReason);
            text = selector->lineEdit();
            focused = selector.get();
        } else {
            edit_->setText(QStringLiteral("1234"));
        }
        text->setSelection(3, -2);  // "23", the caret before the "2"
        // Keys must match the names in the data table, as at() throws for an unknown one. The
        // reference window is not in the map because it is a form and not a message box, and is
        // opened through WhileOpen below.
        const std::map<QString, std::function<void()>> open{
            {"prompt", [] { MessageBox(vorlek, "x", "消息", 0x30); }},
            {"failure report", [] { ShowFailure("x"); }},
            {"plain message", [] { ShowMessage("x"); }},
            {"help box", [focused] { QTest::keyClick(focused, Qt::Key_F1); }},
        };
        if (box == "reference window") QVERIFY(WhileOpen(Form3, [] {}));
        else QCOMPARE(BoxesDuring(open.at(box)).size(), 1u);
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(text->selectedText(), QStringLiteral("23"));
        // The selection was made backwards, so its caret is at 1. Restoring just a start and a
        // length would give the same selected text with the caret at 3, which this line catches.
        QCOMPARE(text->cursorPosition(), 1);
    }

    void buttonClicksOncePerPress_data() {
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("Space") << "space";
        QTest::newRow("Return") << "return";
        QTest::newRow("Enter") << "enter";
        // clang-format on
    }
    void buttonClicksOncePerPress() {
        QFETCH(QString, how);
        TButton button(vorlek->TabSheet1);
        button.show();
        int clicks = 0;
        // Counts calls instead of setting a flag, so a press that fires twice fails as well as one
        // that does not fire.
        button.OnClick = [&] { ++clicks; };
        button.setFocus(Qt::TabFocusReason);
        if (how == "mouse") QTest::mouseClick(&button, Qt::LeftButton);
        else if (how == "space") QTest::keyClick(&button, Qt::Key_Space);
        else if (how == "return") QTest::keyClick(&button, Qt::Key_Return);
        else QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
        // All four ways of pressing must end in the same single OnClick call.
        QCOMPARE(clicks, 1);
    }

    void selectorChangeOnlyForAnotherEntry() {
        TComboBox selector(vorlek->TabSheet1);
        selector.addItems({QStringLiteral("欧"), QStringLiteral("千欧"), QStringLiteral("兆欧")});
        selector.show();
        std::vector<int> changes;
        // Notes the index at the moment of the call, so it also shows that the new entry is
        // already in place when the handler runs.
        selector.OnChange = [&] { changes.push_back(selector.ItemIndex()); };
        selector.SetItemIndex(1);
        selector.setCurrentIndex(2);
        // Neither the toolkit's own setter nor Qt's counts as a change by the user; both moved the
        // entry, to 1 and then to 2.
        QVERIFY(changes.empty());
        selector.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&selector, Qt::Key_Up);
        QTest::keyClick(&selector, Qt::Key_Up);
        QTest::keyClick(&selector, Qt::Key_Up);  // already the first entry
        // From entry 2, Up leads to 1 and then 0; the third press finds no entry above and must
        // not report 0 again.
        QCOMPARE(changes, (std::vector<int>{1, 0}));
    }

    // A label sized to its text keeps the edge it is aligned to when its text or
    // font changes, also when it changed while hidden.
    void labelSizedToItsTextKeepsItsEdge_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("change");
        // Both alignments with each of the five changes make ten rows.
        for (const bool right : {true, false}) {
            for (const char* change : {"longer", "shorter", "wider font", "narrower font", "longer while hidden"})
                QTest::addRow("%s, %s", right ? "right" : "left", change) << right << QString::fromLatin1(change);
        }
    }
    void labelSizedToItsTextKeepsItsEdge() {
        QFETCH(bool, right);
        QFETCH(QString, change);
        TLabel label(vorlek->TabSheet1);
        label.setGeometry(300, 200, 60, 12);  // left edge 300, right edge 360
        label.setText(QStringLiteral("频率(KHZ):"));
        label.setAutoSize(true);
        label.setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        label.show();
        const int edge = right ? 360 : 300;
        // Computed as x plus width because QRect::right() is one less for historical reasons: 359
        // here, not 360.
        const auto edgeOf = [&] { return right ? label.x() + label.width() : label.x(); };
        QCOMPARE(edgeOf(), edge);
        // Read after the label has already fitted itself to its first text, so later differences
        // come from the change under test.
        const int widthBefore = label.width();
        if (change == "longer") label.setText(QStringLiteral("输出频率(KHZ):"));
        if (change == "shorter") label.setText(QStringLiteral("(KHZ):"));
        QFont font = label.font();
        if (change == "wider font") font.setPixelSize(18);
        if (change == "narrower font") font.setPixelSize(9);
        // Set in every row; where the font was not altered this hands back the label's present
        // one.
        label.setFont(font);
        if (change == "longer while hidden") {
            label.hide();
            // A hidden label may put off its resizing, but once shown again it must have the new
            // size and still the old edge.
            label.setText(QStringLiteral("输出频率(KHZ):"));
            label.show();
        }
        // If the width had not changed, a left or right edge that stayed put would prove nothing.
        QVERIFY(label.width() != widthBefore);
        QCOMPARE(label.size(), label.sizeHint());
        QCOMPARE(edgeOf(), edge);
        // Growing or shrinking must not move the label vertically, even when the font's height
        // changes.
        QCOMPARE(label.y(), 200);
    }

    void promptIconsAndText_data() {
        QTest::addColumn<uint>("flags");
        QTest::addColumn<int>("icon");
        // clang-format off
        QTest::newRow("warning") << 0x30u << int(QMessageBox::Warning);
        QTest::newRow("error") << 0x10u << int(QMessageBox::Critical);
        QTest::newRow("information") << 0x40u << int(QMessageBox::Information);
        // clang-format on
    }
    void promptIconsAndText() {
        QFETCH(uint, flags);
        // The carriage return has to come out as a line feed, while the tags must arrive as
        // literal characters and not be dropped or turned into formatting marks.
        const auto boxes = BoxesDuring([flags] { MessageBox(vorlek, "第一行\r<b>第二行</b>", "消息", flags); });
        QCOMPARE(boxes.size(), 1u);
        QTEST(int(boxes[0].icon), "icon");
        QCOMPARE(boxes[0].caption, QStringLiteral("消息"));
        QCOMPARE(boxes[0].text, QStringLiteral("第一行\n<b>第二行</b>"));
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(boxes[0].owner, static_cast<QWidget*>(vorlek));
        // A prompt can be closed from its title bar but neither minimized nor maximized.
        QVERIFY(!(boxes[0].flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(boxes[0].flags & Qt::WindowCloseButtonHint);
    }

    void showModalRunsUntilHidden() {
        bool wasModal = false;
        // ShowModal() does not return until the form is hidden, so the check and the closing are
        // queued beforehand and run in the event loop it starts. The captured local stays valid
        // because this function is still waiting there.
        QTimer::singleShot(0, [&] {
            wasModal = QGuiApplication::modalWindow() == Form2->windowHandle();
            Form2->close();
        });
        Form2->ShowModal();
        // Set inside the queued call, so it also shows that the call ran while the form was open.
        QVERIFY(wasModal);
        QVERIFY(!Form2->isVisible());
        // The main window gets its activation back from the window system, which can take a
        // moment.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(vorlek));
    }

    void plainMessage_data() {
        QTest::addColumn<int>("close");
        // clang-format off
        QTest::newRow("Enter") << int(CloseBy::Enter);
        QTest::newRow("Esc") << int(CloseBy::Escape);
        QTest::newRow("click") << int(CloseBy::Click);
        // clang-format on
    }
    void plainMessage() {
        QFETCH(int, close);
        // 200 times "word " is 1000 characters, far too long for one line, and the "\r" near the
        // end tests the line break in the same message.
        const QString longText = QStringLiteral("word ").repeated(200) + QStringLiteral("\rend");
        QRect geometry;
        int labelWidth = 0;
        bool closed = false;
        const auto boxes = BoxesDuring(
            [&] {
                // Queued before ShowMessage blocks, so the box is measured while it is open.
                // Should no modal widget be found, labelWidth stays 0 and the width check below
                // fails.
                QTimer::singleShot(0, [&] {
                    if (QWidget* modal = QApplication::activeModalWidget()) {
                        geometry = modal->geometry();
                        labelWidth = modal->findChild<QLabel*>()->width();
                    }
                });
                ShowMessage(longText.toStdString());
                // Reached only when ShowMessage returns, so it shows that each way of closing
                // really ends the call.
                closed = true;
            },
            CloseBy(close));
        QVERIFY(closed);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].caption, QStringLiteral("Quenlor V1.2"));
        QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(boxes[0].okIsDefault);
        // replace() changes the string it is called on, so it works on a copy of the constant
        // text.
        QCOMPARE(boxes[0].text, QString(longText).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A label this narrow must have wrapped the 1000 characters; more than 0 shows that it was
        // measured at all.
        QVERIFY(labelWidth > 0 && labelWidth <= screen.width() / 2);
        // The distance is the sum of both axes, so rounding when an odd size is centred may cost a
        // pixel each way.
        QVERIFY((geometry.center() - screen.center()).manhattanLength() <= 2);
    }
};

QUENLOR_UI_TEST_MAIN(Toolkit)
#include "ui_toolkit.moc"
