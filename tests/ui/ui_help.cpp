// The help key and the About page: F1 from any page and any control shows
// the one box and changes nothing; in a reference window or under a modal box
// it does nothing. The About page shows its four lines with the settings.

#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "Unit1.h"
#include "Unit3.h"
#include "harness.h"
#include "settings.h"

namespace {

// The address comes from settings, so a changed address needs no edit here; the rest of the text
// is spelled out and must match the box to the character.
const QString kHelpText =
    QStringLiteral("Quenlor!\n\n如需更多功能请联系作者！\n\nEmail: ") + QString::fromUtf8(settings::kContactAddress);

// F1 as the window system delivers it, to the active window.
std::vector<SeenBox> pressHelp(CloseBy close = CloseBy::Enter) {
    // The key goes to the native window rather than to a widget, so Qt itself routes it to the
    // focus or a shortcut. The active window is looked up when the lambda runs: a window of the
    // program must be active by then, or the pointer is null.
    return BoxesDuring([] { QTest::keyClick(QApplication::activeWindow()->windowHandle(), Qt::Key_F1); }, close);
}

}  // namespace

// The slots share the one main window, so the page, focus and texts that one leaves are what the
// next finds.
class HelpKey : public QObject {
    Q_OBJECT

private slots:
    // Runs first: right after start-up the tab row has the focus.
    void fromTheTabRowAtStart() {
        // Qt Test runs the slots in the order they are declared; a slot placed above this one
        // could move the focus and break this check.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorlek->pgcVorlek->TabRow()));
        const auto boxes = pressHelp();
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, kHelpText);
        // Polled while events run, because the focus may return only some time after the box has
        // closed.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorlek->pgcVorlek->TabRow()));
        QCOMPARE(vorlek->pgcVorlek->currentIndex(), 0);
    }

    void theBox_data() {
        // The enum travels as an int, a type Qt Test columns know without registration, and is
        // cast back in theBox.
        QTest::addColumn<int>("close");
        // clang-format off
        QTest::newRow("OK by Enter") << int(CloseBy::Enter);
        QTest::newRow("Esc") << int(CloseBy::Escape);
        QTest::newRow("OK by the mouse") << int(CloseBy::Click);
        // clang-format on
    }
    void theBox() {
        QFETCH(int, close);
        const auto boxes = pressHelp(CloseBy(close));
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].kind, QStringLiteral("QMessageBox"));
        QCOMPARE(boxes[0].caption, QStringLiteral("About..."));
        QCOMPARE(boxes[0].icon, QMessageBox::Information);
        QCOMPARE(boxes[0].text, kHelpText);
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(boxes[0].owner, static_cast<QWidget*>(vorlek));
        QCOMPARE(boxes[0].transientParent, vorlek->windowHandle());
        // Window modality blocks the owner's window and not the whole program, which is why the
        // owner and transient parent matter too.
        QCOMPARE(boxes[0].modality, Qt::WindowModal);
    }

    // From each page, with the focus on a field holding a partial selection:
    // afterwards the same field has the focus, with its text and selection as they were.
    void fromEveryPage_data() {
        QTest::addColumn<QString>("field");
        for (const char* field : {"Edit3", "Edit16", "Edit6", "Edit14", "Edit21"}) QTest::newRow(field) << field;
    }
    void fromEveryPage() {
        QFETCH(QString, field);
        auto* edit = vorlek->findChild<TEdit*>(field);
        // Climbs through whatever containers lie between field and page. The field must sit inside
        // a tab sheet, as the loop has no other end.
        QWidget* page = edit;
        while (!qobject_cast<TTabSheet*>(page)) page = page->parentWidget();
        ShowPage(page);
        TypeInto(edit, QStringLiteral("123"));
        // Start 1 and length 1 select the "2" of "123". Had the field selected its whole text on
        // regaining the focus, "123" from position 0 would be found instead.
        edit->setSelection(1, 1);
        const auto boxes = pressHelp();
        QCOMPARE(boxes.size(), 1u);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        QCOMPARE(edit->text(), QStringLiteral("123"));
        QCOMPARE(edit->selectedText(), QStringLiteral("2"));
        QCOMPARE(edit->selectionStart(), 1);
        edit->clear();
    }

    void fromPagesWithoutFields_data() {
        QTest::addColumn<QString>("focus");
        // clang-format off
        QTest::newRow("a band selector") << "ComboBox6";
        QTest::newRow("a result field") << "Edit26";
        QTest::newRow("the About page's tab row") << "";
        // clang-format on
    }
    void fromPagesWithoutFields() {
        QFETCH(QString, focus);
        QWidget* focused = vorlek->pgcVorlek->TabRow();
        if (focus.isEmpty()) {
            ShowPage(vorlek->TabSheet4);
            focused->setFocus(Qt::MouseFocusReason);
        } else {
            ShowPage(vorlek->ts2);
            focused = vorlek->findChild<QWidget*>(focus);
            focused->setFocus(Qt::MouseFocusReason);
            // Read back because setFocus hands the focus to a focus proxy where a widget has one;
            // the widget found by name need not be the one that holds it.
            focused = QApplication::focusWidget();
        }
        const QString before = vorlek->ComboBox6->currentText();
        QCOMPARE(pressHelp().size(), 1u);
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(vorlek->ComboBox6->currentText(), before);
    }

    void nothingInAReferenceWindow() {
        bool active = false;
        std::vector<SeenBox> boxes;
        QVERIFY(WhileOpen(Form3, [&] {
            // Recorded because a missing box proves nothing if F1 went to another window. The
            // checks wait until after WhileOpen, since a failing QCOMPARE in the lambda would
            // leave just the lambda.
            active = QApplication::activeWindow() == Form3;
            boxes = pressHelp();
        }));
        QVERIFY(active);
        QCOMPARE(boxes.size(), 0u);
    }

    // Under a prompt F1 opens no second box.
    void nothingUnderAModalBox() {
        ShowPage(vorlek->TabSheet1);
        // The reset page makes Button1 answer with a prompt; without one, modalsSeen would stay 0
        // and the test fail.
        ResetPage();
        int modalsSeen = 0;
        bool secondBox = false;
        // The prompt holds up the mouse click until it closes, so a timer has to act from within
        // the prompt's event loop.
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            // A key sent before the box is visible and active could be lost; the next tick, 5 ms
            // later, tries again.
            if (!box || !box->isVisible() || QApplication::activeWindow() != box) return;
            // The first tick that finds the box ready does the work; a later one just raises the
            // count above 1, which the final comparison rejects.
            if (modalsSeen++ > 0) return;
            QTest::keyClick(box->windowHandle(), Qt::Key_F1);
            QCoreApplication::processEvents();
            // Also true if F1 closed the prompt, for then it is no longer the active modal widget.
            secondBox = QApplication::activeModalWidget() != box;
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        watch.start();
        QTest::mouseClick(vorlek->Button1, Qt::LeftButton);
        watch.stop();
        QCOMPARE(modalsSeen, 1);
        QVERIFY(!secondBox);
    }

    void aboutPage() {
        const struct {
            TLabel* label;
            int top;
            QString text;
        } lines[] = {
            {vorlek->lbl2, 66, QStringLiteral("如有错误或需更多功能请联系作者:")},
            {vorlek->Label7, 106, QStringLiteral("Email: ") + QString::fromUtf8(settings::kContactAddress)},
            {vorlek->Label33, 145,
             QStringLiteral("对逆变器感兴趣的朋友请加QQ群:") + QString::fromUtf8(settings::kChatGroupNumber)},
            {vorlek->Label32, 182, QStringLiteral("欢迎大家互相交流/探讨!")},
        };
        for (const auto& [label, top, text] : lines) {
            QCOMPARE(label->parentWidget(), static_cast<QWidget*>(vorlek->TabSheet4));
            QCOMPARE(label->pos(), QPoint(142, top));
            QCOMPARE(label->text(), text);
            // Size equal to the hint means that the text is neither cut off nor given spare room.
            QCOMPARE(label->size(), label->sizeHint());
            QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        }
        // findChildren searches at every depth, so an extra widget nested anywhere on the page
        // fails this too.
        QCOMPARE(vorlek->TabSheet4->findChildren<QWidget*>().size(), 4);
    }
};

QUENLOR_UI_TEST_MAIN(HelpKey)
#include "ui_help.moc"
