// The fields' context menu as the right mouse button opens it: Qt's own
// texts in Chinese whatever the user's locale, with their mnemonics but no
// shortcut column, and each item doing what it says. The message boxes keep
// their "OK".

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "Unit1.h"
#include "harness.h"
#include "toolkit/dialogs.h"

namespace {

// Opens the menu of a field or list as a right click does, runs the check on it, and closes it.
void withOpenMenu(QWidget* input, const std::function<void(QMenu&)>& check) {
    // A click on a tab takes the focus, and with it the field's selection: only when the page is not in front.
    if (vorlek->pgcVorlek->currentWidget() != PageOf(input)) ShowPage(PageOf(input));
    QWidget* receiver = qobject_cast<TComboBox*>(input) ? input : TextOf(input);
    receiver->setFocus(Qt::MouseFocusReason);
    const QPoint at = receiver->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, receiver->mapToGlobal(at));
    QApplication::sendEvent(receiver, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    check(*menu);
    menu->close();
}

// By its text without any shortcut column, so that what an item does is checked apart from how it reads.
void trigger(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == text) {
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no item ") + text));
}

}  // namespace

class ContextMenu : public QObject {
    Q_OBJECT

private slots:
    void fieldMenuIsChinese_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("texts");
        const QStringList editing{"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"};
        // clang-format off
        QTest::newRow("input field") << "Edit3" << editing;
        QTest::newRow("result field, read-only") << "Edit4" << QStringList{"复制(&C)", "全选"};
        QTest::newRow("editable list") << "cbb1" << editing;
        // clang-format on
    }
    // Several of the keys Qt would list beside the items are discarded by the
    // fields' filters, so the menu lists none.
    void fieldMenuIsChinese() {
        QFETCH(QString, field);
        QFETCH(QStringList, texts);
        withOpenMenu(vorlek->findChild<QWidget*>(field), [&](QMenu& menu) {
            QStringList shown;
            for (QAction* action : menu.actions()) {
                if (action->isSeparator()) continue;
                shown << action->text();
                QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
            }
            QCOMPARE(shown, texts);
        });
    }

    // "12345" with "23" selected, an item chosen: the text, its selection and the clipboard after.
    void itemsDoWhatTheySay_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("clipboard");
        // clang-format off
        QTest::newRow("cut") << QStringList{"剪切(&T)"} << "145" << "" << "23";
        QTest::newRow("copy") << QStringList{"复制(&C)"} << "12345" << "23" << "23";
        QTest::newRow("paste") << QStringList{"粘贴(&P)"} << "1945" << "" << "9";
        QTest::newRow("delete") << QStringList{"删除"} << "145" << "" << "9";
        QTest::newRow("select all") << QStringList{"全选"} << "12345" << "12345" << "9";
        QTest::newRow("undo") << QStringList{"删除", "撤消(&U)"} << "12345" << "23" << "9";
        QTest::newRow("redo") << QStringList{"删除", "撤消(&U)", "重做(&R)"} << "145" << "" << "9";
        // clang-format on
    }
    void itemsDoWhatTheySay() {
        QFETCH(QStringList, items);
        TEdit* field = vorlek->Edit3;
        field->setText(QStringLiteral("12345"));
        field->setSelection(1, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("9"));
        for (const QString& item : items) withOpenMenu(field, [&](QMenu& menu) { trigger(menu, item); });
        QTEST(field->text(), "text");
        QTEST(field->selectedText(), "selected");
        QTEST(QGuiApplication::clipboard()->text(), "clipboard");
    }

    // Undo takes back the paste alone, not the typing before it.
    void pasteIsAnUndoStepOfItsOwn() {
        TEdit* field = vorlek->Edit3;
        field->setText(QString());
        field->setFocus(Qt::MouseFocusReason);
        TypeCharacters(field, QStringLiteral("12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("3\n"));
        withOpenMenu(field, [](QMenu& menu) { trigger(menu, QStringLiteral("粘贴(&P)")); });
        QCOMPARE(field->text(), QStringLiteral("123"));
        withOpenMenu(field, [](QMenu& menu) { trigger(menu, QStringLiteral("撤消(&U)")); });
        QCOMPARE(field->text(), QStringLiteral("12"));
    }

    void messageBoxesKeepOk() {
        const auto boxes = BoxesDuring([] { MessageBox(vorlek, "x", "消息", 0x30); });
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
    }
};

QUENLOR_UI_TEST_MAIN(ContextMenu)
#include "ui_context_menu.moc"
