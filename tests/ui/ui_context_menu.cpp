// Qt's own texts read in Chinese whatever the user's locale: the fields'
// context menu. The message boxes keep their "OK".

#include <QMenu>
#include <QTest>

#include "Unit1.h"
#include "harness.h"
#include "toolkit/dialogs.h"

class ContextMenu : public QObject {
    Q_OBJECT

private slots:
    void fieldMenuIsChinese_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("texts");
        const QStringList editing{"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除", "全选"};
        QTest::newRow("input field") << "Edit3" << editing;
        QTest::newRow("result field, read-only") << "Edit4" << QStringList{"复制(&C)", "全选"};
        QTest::newRow("editable list") << "cbb1" << editing;
    }
    void fieldMenuIsChinese() {
        QFETCH(QString, field);
        QLineEdit* edit = vorlek->findChild<TEdit*>(field);
        if (!edit) edit = vorlek->findChild<TComboBox*>(field)->lineEdit();
        std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QTEST(texts, "texts");
    }

    void messageBoxesKeepOk() {
        const auto boxes = BoxesDuring([] { MessageBox(vorlek, "x", "消息", 0x30); });
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
    }
};

QUENLOR_UI_TEST_MAIN(ContextMenu)
#include "ui_context_menu.moc"
