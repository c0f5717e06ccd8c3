// The failure report: what reaches it from each kind of handler, its text with
// the closing full stop, and that the program runs on afterwards.

#include <QTest>
#include <stdexcept>

#include "Unit1.h"
#include "harness.h"
#include "numtext/failures.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/dialogs.h"

namespace {

// An object whose own event handling fails, outside any handler dispatch.
class FailingObject : public QObject {
public:
    // Only the user event throws. Every other event goes to the base class, so what Qt itself
    // sends the object cannot add a second failure.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::runtime_error("outside a handler");
        return QObject::event(event);
    }
};

}  // namespace

// Qt Test runs each slot once for every row its _data partner adds. A failed comparison returns
// from the slot at once, which is why the number of boxes is compared before boxes[0] is read.
class FailureReport : public QObject {
    Q_OBJECT

private slots:
    // The rows pin a rule that goes by character order, not by punctuation: a text gets a stop
    // when its last character sorts above '.' (46). So '7' (55) and '/' (47) get one, while '-'
    // (45), ')' (41), '!' (33) and a blank (32) do not.
    void fullStopRule_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("letter") << "Floating point division by zero" << "Floating point division by zero.";
        QTest::newRow("digit") << "code 7" << "code 7.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("exclamation mark") << "Stop!" << "Stop!";
        QTest::newRow("closing parenthesis") << "(x)" << "(x)";
        QTest::newRow("hyphen, the highest mark below the stop") << "a-" << "a-";
        QTest::newRow("slash sorts above the stop") << "a/" << "a/.";
        QTest::newRow("blank") << "a " << "a ";
        // A carriage return (13) sorts below the stop, so none is added; the box shows it as a
        // line feed.
        QTest::newRow("line break") << "a\r" << "a\n";
        QTest::newRow("Chinese character") << "错误" << "错误.";
        // Full-width marks lie outside ASCII and so sort above '.', which gives them a stop
        // although they already end a sentence.
        QTest::newRow("full-width exclamation mark") << "请输入RT！" << "请输入RT！.";
        QTest::newRow("ideographic full stop") << "完成。" << "完成。.";
        // With no last character to judge, nothing is added.
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void fullStopRule() {
        QFETCH(QString, failure);
        const std::string text = failure.toStdString();
        const auto boxes = BoxesDuring([&] { Application->HandleEvent([&] { throw Exception(text); }); });
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].caption, QStringLiteral("Quenlor V1.2"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(boxes[0].modality, Qt::ApplicationModal);
        // Owned by the application, yet stood over the main window.
        QCOMPARE(boxes[0].owner, nullptr);
        QCOMPARE(boxes[0].transientParent, vorlek->windowHandle());
        QTEST(boxes[0].text, "shown");
    }

    void failureKinds_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("silent failure") << 0 << 0 << "";
        QTest::newRow("conversion failure") << 1 << 1 << "'x' is not a valid floating point value.";
        QTest::newRow("standard exception") << 2 << 1 << "bad thing.";
        QTest::newRow("unknown exception") << 3 << 1 << "Unknown failure.";
        QTest::newRow("overflow") << 4 << 1 << "Floating point overflow.";
        // clang-format on
    }
    void failureKinds() {
        QFETCH(int, kind);
        TButton button(vorlek->TabSheet4);
        button.show();
        // Stays false only if the exception leaves the handler at the failing statement.
        bool ranOn = false;
        button.OnClick = [&] {
            switch (kind) {
                // No break follows, so this row relies on Abort() leaving by an exception: if it
                // returned, control would run into the next case and a box would open where none
                // is expected.
                case 0: Abort();
                case 1: throw EConvertError("'x' is not a valid floating point value");
                case 2: throw std::runtime_error("bad thing");
                // An int carries no message, so the row expects a fixed text.
                case 3: throw 42;
                default: throw EOverflow();
            }
            ranOn = true;
        };
        const auto boxes = BoxesDuring([&] { QTest::mouseClick(&button, Qt::LeftButton); });
        QVERIFY(!ranOn);
        // The cast matches the column's type, since QTEST compares only values of the same type.
        QTEST(int(boxes.size()), "boxes");
        // The silent row leaves no box to index.
        if (!boxes.empty()) QTEST(boxes[0].text, "shown");
    }

    void failuresFromEveryKindOfHandler_data() {
        QTest::addColumn<QString>("handler");
        // clang-format off
        QTest::newRow("key press") << "key";
        QTest::newRow("selector change") << "change";
        QTest::newRow("outside a handler") << "event";
        // clang-format on
    }
    void failuresFromEveryKindOfHandler() {
        QFETCH(QString, handler);
        // Both controls have the page as parent but live on the stack; each takes itself off the
        // page when the slot ends, so the page never deletes them.
        TEdit edit(vorlek->TabSheet1);
        TComboBox selector(vorlek->TabSheet1);
        selector.addItems({QStringLiteral("a"), QStringLiteral("b")});
        edit.show();
        selector.show();
        edit.OnKeyPress = [](TEdit&, unsigned char&) { throw Exception("in a key press"); };
        selector.OnChange = [] { throw Exception("in a change"); };
        FailingObject object;
        QWidget* focused = handler == "change" ? static_cast<QWidget*>(&selector) : &edit;
        // A box takes the focus while it is open, so the focus is set first and compared again
        // after the report.
        focused->setFocus(Qt::TabFocusReason);

        const auto boxes = BoxesDuring([&] {
            if (handler == "key") QTest::keyClick(&edit, Qt::Key_5);
            else if (handler == "change") QTest::keyClick(&selector, Qt::Key_Down);
            else {
                // sendEvent delivers before it returns, so the event may live on the stack.
                QEvent event(QEvent::User);
                QApplication::sendEvent(&object, &event);
            }
        });
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(edit.text(), QString());  // the key that failed was not typed
        if (handler == "key") QCOMPARE(boxes[0].text, QStringLiteral("in a key press."));
        // Down has already moved the choice to "b", index 1, and the failure in OnChange does not
        // take it back.
        if (handler == "change") QCOMPARE(selector.ItemIndex(), 1);
    }

    // A report must leave nothing behind that blocks input: after it, a whole calculation is
    // entered, started by a click and compared in both result fields.
    void pageWorksAfterAReport() {
        ResetPage();
        const auto boxes = BoxesDuring([] { Application->HandleEvent([] { throw EZeroDivide(); }); });
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].text, QStringLiteral("Floating point division by zero."));
        TypeInto(vorlek->Edit3, QStringLiteral("10"));
        TypeInto(vorlek->Edit1, QStringLiteral("1"));
        ChooseWithKeys(vorlek->ComboBox1, 1);
        TypeInto(vorlek->Edit2, QStringLiteral("1000"));
        ChooseWithKeys(vorlek->ComboBox2, 2);
        QTest::mouseClick(vorlek->Button1, Qt::LeftButton);
        QCOMPARE(vorlek->Edit4->text(), QStringLiteral("125.0000"));
        QCOMPARE(vorlek->Edit5->text(), QStringLiteral("62.5000"));
    }
};

QUENLOR_UI_TEST_MAIN(FailureReport)
#include "ui_failure_report.moc"
