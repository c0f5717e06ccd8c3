// What the SG3525 page shows when a calculation stops: the prompt, the plain
// message for an unreadable text, the failure report for an overflow, and
// where the focus goes afterwards.

#include <QApplication>
#include <QTest>

#include "Unit1.h"
#include "harness.h"

namespace {

// The texts that the inputs 10, 100 and 1 leave in Edit4 and Edit5. The second is half the first:
// 146.4129 / 2 gives 73.2064.
const QString kEarlierRc = QStringLiteral("146.4129");
const QString kEarlierOutput = QStringLiteral("73.2064");

// Results of an earlier calculation, which a stopped one must leave in place.
void calculateEarlierResults() {
    // Edit3 holds RT, Edit1 RD and Edit2 CT, so the field numbers do not follow the order of the
    // values.
    TypeInto(vorlek->Edit3, QStringLiteral("10"));
    TypeInto(vorlek->Edit1, QStringLiteral("100"));
    TypeInto(vorlek->Edit2, QStringLiteral("1"));
    QTest::mouseClick(vorlek->Button1, Qt::LeftButton);
    // A failed comparison returns from this helper only, not from its caller, so nothing that
    // relies on the result should follow the call. Edit5 is compared in the tests themselves.
    QCOMPARE(vorlek->Edit4->text(), kEarlierRc);
}

// The vector is replaced, not appended to, so a test may pass the same one again and count only
// the boxes of its latest click.
void clickCalculate(std::vector<SeenBox>& boxes, CloseBy close) {
    boxes = BoxesDuring([] { QTest::mouseClick(vorlek->Button1, Qt::LeftButton); }, close);
}

// The window system may give the main window its focus back as soon as a box
// is closed, while the box's loop still runs: done here for each box. Keeps
// the controls of the main window that take the focus from then on.
class EarlyFocusBack : public QObject {
public:
    // Installed on the application rather than on a widget, because the box does not exist until
    // the calculation opens it.
    EarlyFocusBack() { qApp->installEventFilter(this); }
    ~EarlyFocusBack() override { qApp->removeEventFilter(this); }

    QList<QWidget*> focusedAfterBox;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The box is made inside the click being tested, so its Show event is the first chance to
        // connect to it.
        if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show) {
            connect(box, &QDialog::finished, this, [this] {
                // Set before the window is activated, so that a FocusIn which the activation
                // itself brings about is already recorded.
                boxClosed_ = true;
                QApplication::setActiveWindow(vorlek);
            });
        }
        // The type is tested before the cast, since the filter sees objects of every kind, and the
        // window comparison leaves out controls inside the box.
        if (boxClosed_ && event->type() == QEvent::FocusIn && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == vorlek)
            focusedAfterBox << static_cast<QWidget*>(watched);
        // The filter only watches: true would swallow the event and change the focus behaviour
        // under test.
        return false;
    }

private:
    bool boxClosed_ = false;
};

}  // namespace

class Prompts : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row, so every row starts from the same reset page with earlier results
    // in it.
    void init() {
        ResetPage();
        calculateEarlierResults();
    }

    void warningAndErrorPrompts_data() {
        QTest::addColumn<QString>("rt");
        QTest::addColumn<QString>("rd");
        QTest::addColumn<QString>("ct");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("close");
        const int warning = QMessageBox::Warning, error = QMessageBox::Critical;
        // Enum values travel through the int columns and are cast back in the test. The rows vary
        // the way of closing, as the focus must end up right after each.
        const int enter = int(CloseBy::Enter), escape = int(CloseBy::Escape), click = int(CloseBy::Click);
        // clang-format off
        QTest::newRow("all empty") << "" << "" << "" << "消息" << warning << "请输入RT！" << "Edit3" << enter;
        QTest::newRow("RD and CT empty") << "5" << "" << "" << "消息" << warning << "请输入RD！" << "Edit1" << escape;
        QTest::newRow("CT empty") << "5" << "7" << "" << "消息" << warning << "请输入CT！" << "Edit2" << click;
        QTest::newRow("RT empty, others given") << "" << "7" << "9" << "消息" << warning << "请输入RT！" << "Edit3" << enter;
        // CT is zero as well, yet the error about RT and RD is due: that check comes before the
        // one for CT, which the last row reaches because its RT is 1.
        QTest::newRow("all zero") << "0" << "0" << "0" << "错误" << error << "RT和RD不能同时为0!" << "Edit3" << enter;
        QTest::newRow("zero texts by value") << "0.0" << "00" << "3" << "错误" << error << "RT和RD不能同时为0!" << "Edit3" << click;
        QTest::newRow("trailing separator is zero") << "0." << "0.00" << "3" << "错误" << error << "RT和RD不能同时为0!" << "Edit3" << enter;
        QTest::newRow("CT zero") << "1" << "0" << "0.00" << "错误" << error << "CT不能为0!" << "Edit2" << escape;
        // clang-format on
    }
    void warningAndErrorPrompts() {
        QFETCH(QString, rt);
        QFETCH(QString, rd);
        QFETCH(QString, ct);
        QFETCH(QString, focus);
        QFETCH(int, close);
        TypeInto(vorlek->Edit3, rt);
        TypeInto(vorlek->Edit1, rd);
        TypeInto(vorlek->Edit2, ct);

        std::vector<SeenBox> boxes;
        // Must exist before the click, or it would miss the box's Show event and record nothing.
        const EarlyFocusBack focusBack;
        clickCalculate(boxes, CloseBy(close));
        // Ends the test when the count is wrong, so boxes[0] below is never read from an empty
        // vector.
        QCOMPARE(boxes.size(), 1u);
        const SeenBox& box = boxes[0];
        QCOMPARE(box.kind, QStringLiteral("QMessageBox"));
        QTEST(box.caption, "caption");
        QTEST(int(box.icon), "icon");
        QTEST(box.text, "text");
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(box.owner, static_cast<QWidget*>(vorlek));
        QCOMPARE(box.transientParent, vorlek->windowHandle());
        QCOMPARE(box.modality, Qt::WindowModal);

        TEdit* focused = FieldNamed(focus);
        // Retried while events run, because the focus may arrive only after the click has
        // returned.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(focused));
        // The field is the first control to take the focus after the box: no
        // other is announced on the way.
        QCOMPARE(focusBack.focusedAfterBox, QList<QWidget*>{focused});
        QCOMPARE(focused->selectedText(), focused->text());
        QCOMPARE(vorlek->Edit4->text(), kEarlierRc);
        QCOMPARE(vorlek->Edit5->text(), kEarlierOutput);
        // The selection holds, so typing replaces the field's text.
        QTest::keyClicks(focused, QStringLiteral("8"));
        // In the row with RT "0.0", a lost selection with the caret at the end would give "0.08"
        // instead of "8".
        QCOMPARE(focused->text(), QStringLiteral("8"));
    }

    void unreadableTextShowsThePlainMessage_data() {
        QTest::addColumn<QString>("rt");
        QTest::addColumn<QString>("rd");
        QTest::addColumn<QString>("ct");
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<int>("close");
        // clang-format off
        QTest::newRow("RD with two separators") << "10" << "1.5.2" << "1" << "1.5.2" << int(CloseBy::Escape);
        QTest::newRow("RD letters") << "10" << "abc" << "1" << "abc" << int(CloseBy::Enter);
        QTest::newRow("RD read before RT") << "x1" << "y2" << "1" << "y2" << int(CloseBy::Click);
        // RT is unreadable here too, but CT is the one quoted. Together with the row above, this
        // pins RT as the last of the three to be read.
        QTest::newRow("CT read before RT") << "x1" << "5" << "1,5" << "1,5" << int(CloseBy::Enter);
        // A single space is not an empty text, so it passes the prompt for a missing RT and fails
        // as a number.
        QTest::newRow("RT blank") << " " << "5" << "1" << " " << int(CloseBy::Escape);
        // Counts as unreadable, unlike 1e400 in the overflow test, which is read as a number that
        // is too large.
        QTest::newRow("exponent too long") << "1e5000" << "5" << "1" << "1e5000" << int(CloseBy::Enter);
        // clang-format on
    }
    void unreadableTextShowsThePlainMessage() {
        QFETCH(QString, rt);
        QFETCH(QString, rd);
        QFETCH(QString, ct);
        QFETCH(QString, quoted);
        QFETCH(int, close);
        PasteInto(vorlek->Edit3, rt);
        PasteInto(vorlek->Edit1, rd);
        PasteInto(vorlek->Edit2, ct);
        // The space key needs the button to have the focus, and the check after the box expects it
        // there again: this message sends nobody to a field.
        vorlek->Button1->setFocus(Qt::TabFocusReason);

        std::vector<SeenBox> boxes;
        const auto press = [] { QTest::keyClick(vorlek->Button1, Qt::Key_Space); };
        boxes = BoxesDuring(press, CloseBy(close));
        QCOMPARE(boxes.size(), 1u);
        const SeenBox& box = boxes[0];
        QCOMPARE(box.kind, QStringLiteral("PlainMessage"));
        QCOMPARE(box.caption, QStringLiteral("Quenlor V1.2"));
        QCOMPARE(box.text, QStringLiteral("输入值无效!\n\n'%1' is not a valid floating point value").arg(quoted));
        QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(box.okIsDefault);
        QCOMPARE(box.transientParent, vorlek->windowHandle());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorlek->Button1));
        QCOMPARE(vorlek->Edit4->text(), kEarlierRc);
        QCOMPARE(vorlek->Edit5->text(), kEarlierOutput);
    }

    void overflowGoesToTheFailureReport_data() {
        QTest::addColumn<QString>("rt");
        QTest::addColumn<int>("rtUnit");
        // clang-format off
        QTest::newRow("value beyond double range") << "1e400" << 1;
        // 1e305 itself fits a double, whose limit is about 1.8e308, so the overflow comes only
        // once the unit chosen in ComboBox3 multiplies it by more than about 1800.
        QTest::newRow("scaled beyond double range") << "1e305" << 2;
        // clang-format on
    }
    void overflowGoesToTheFailureReport() {
        QFETCH(QString, rt);
        QFETCH(int, rtUnit);
        PasteInto(vorlek->Edit3, rt);
        ChooseWithKeys(vorlek->ComboBox3, rtUnit);
        std::vector<SeenBox> boxes;
        clickCalculate(boxes, CloseBy::Enter);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].caption, QStringLiteral("Quenlor V1.2"));
        QCOMPARE(boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes[0].text, QStringLiteral("Floating point overflow."));
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
        // The failure report blocks the whole application, while the prompts above block only
        // their window.
        QCOMPARE(boxes[0].modality, Qt::ApplicationModal);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorlek->Button1));
        QCOMPARE(vorlek->Edit4->text(), kEarlierRc);

        // The page runs on.
        TypeInto(vorlek->Edit3, QStringLiteral("3.3"));
        // Puts the unit back, as the second row left the list at position 2.
        ChooseWithKeys(vorlek->ComboBox3, 1);
        TypeInto(vorlek->Edit1, QStringLiteral("0"));
        TypeInto(vorlek->Edit2, QStringLiteral("4.7"));
        clickCalculate(boxes, CloseBy::Enter);
        QCOMPARE(boxes.size(), 0u);
        // Differs from the earlier result, so a page that had stopped calculating could not pass.
        // RD is 0 here, which is accepted because RT is not.
        QCOMPARE(vorlek->Edit4->text(), QStringLiteral("96.2306"));
        QCOMPARE(vorlek->Edit5->text(), QStringLiteral("48.1153"));
    }
};

// The moc output is included after this because a Q_OBJECT class declared in a .cpp file needs its
// meta-object code in the same translation unit.
QUENLOR_UI_TEST_MAIN(Prompts)
#include "ui_prompts.moc"
