// What a screen reader learns of each page through QAccessible: every control's
// role, name, read-only state and label; that no control goes without an entry
// below; the editable lists' text; the labels, the swatches among them; the
// pictures; the tab in front and what a reader is told when it changes.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "harness.h"

namespace {

using Role = QAccessible::Role;
constexpr Role kField = QAccessible::EditableText;
constexpr Role kList = QAccessible::ComboBox;
constexpr Role kButton = QAccessible::Button;
constexpr Role kTab = QAccessible::PageTab;
constexpr bool kReadOnly = true;
constexpr bool kInput = false;

struct Control {
    const char* page;
    const char* name;  // object name; the page itself stands for its tab
    Role role;
    const char* accessibleName;
    bool readOnly;
    const char* label = "";  // the label joined to it as its buddy, if any
};

// clang-format off
const Control kControls[] = {
    {"TabSheet1", "TabSheet1", kTab, "SG3525", kInput},
    {"TabSheet1", "Edit3", kField, "RT电阻:", kInput, "Label1"},
    {"TabSheet1", "ComboBox3", kList, "RT电阻: 单位", kInput},
    {"TabSheet1", "Edit1", kField, "RD电阻:", kInput, "Label2"},
    {"TabSheet1", "ComboBox1", kList, "RD电阻: 单位", kInput},
    {"TabSheet1", "Edit2", kField, "CT电容:", kInput, "Label6"},
    {"TabSheet1", "ComboBox2", kList, "CT电容: 单位", kInput},
    {"TabSheet1", "Edit4", kField, "RC频率(KHZ):", kReadOnly, "lbl1"},
    {"TabSheet1", "Edit5", kField, "输出频率(KHZ):", kReadOnly, "Label8"},
    {"TabSheet1", "Button1", kButton, "计算", kInput},
    {"TabSheet1", "Button2", kButton, "重填", kInput},

    {"ts1", "ts1", kTab, "TL494", kInput},
    {"ts1", "Edit16", kField, "RT电阻:", kInput, "Label16"},
    {"ts1", "cbb1", kList, "RT电阻: 单位", kInput},
    {"ts1", "Edit17", kField, "CT电容:", kInput, "Label17"},
    {"ts1", "cbb2", kList, "CT电容: 单位", kInput},
    {"ts1", "Edit18", kField, "RC频率(KHZ):", kReadOnly, "Label18"},
    {"ts1", "Edit19", kField, "输出频率(KHZ):", kReadOnly, "Label19"},
    {"ts1", "btn1", kButton, "计算", kInput},
    {"ts1", "btn2", kButton, "重填", kInput},

    {"TabSheet2", "TabSheet2", kTab, "漆包线计算器", kInput},
    {"TabSheet2", "Edit6", kField, "直  径：", kInput, "Label3"},
    {"TabSheet2", "Edit7", kField, "根  数：", kInput, "Label4"},
    {"TabSheet2", "Edit8", kField, "单根截面积：", kReadOnly, "Label5"},
    {"TabSheet2", "Edit9", kField, "总截面积：", kReadOnly, "Label9"},
    {"TabSheet2", "Button5", kButton, "计算", kInput},
    {"TabSheet2", "Button6", kButton, "重填", kInput},

    // Both groups have fields of the same labels: the group tells them apart.
    {"TabSheet3", "TabSheet3", kTab, "功率计算器", kInput},
    {"TabSheet3", "Edit10", kField, "求功率： 电压(V)：", kInput, "Label10"},
    {"TabSheet3", "Edit11", kField, "求功率： 电阻(Ω)：", kInput, "Label11"},
    {"TabSheet3", "Edit12", kField, "求功率： 功率(W)：", kReadOnly, "Label12"},
    {"TabSheet3", "Button7", kButton, "计算", kInput},
    {"TabSheet3", "Button8", kButton, "重填", kInput},
    {"TabSheet3", "Edit13", kField, "计算2 电压(V)：", kInput, "Label13"},
    {"TabSheet3", "Edit14", kField, "计算2 电阻(Ω)：", kInput, "Label14"},
    {"TabSheet3", "Edit15", kField, "计算2 功率(W)：", kReadOnly, "Label15"},
    {"TabSheet3", "Button3", kButton, "计算", kInput},
    {"TabSheet3", "Button9", kButton, "重填", kInput},

    // The band selectors have no label beside them; the results have their unit's.
    {"ts2", "ts2", kTab, "电阻", kInput},
    {"ts2", "ComboBox4", kList, "四色环电阻 第一色环(第一位数字)", kInput},
    {"ts2", "ComboBox5", kList, "四色环电阻 第二色环(第二位数字)", kInput},
    {"ts2", "ComboBox6", kList, "四色环电阻 第三色环(倍率)", kInput},
    {"ts2", "ComboBox7", kList, "四色环电阻 第四色环(误差)", kInput},
    {"ts2", "Edit25", kField, "四色环电阻 (Ω)", kReadOnly, "Label29"},
    {"ts2", "Edit26", kField, "四色环电阻 (KΩ)", kReadOnly, "Label30"},
    {"ts2", "Edit29", kField, "四色环电阻 (MΩ)", kReadOnly, "Label41"},
    {"ts2", "ComboBox8", kList, "五色环电阻 第一色环(第一位数字)", kInput},
    {"ts2", "ComboBox9", kList, "五色环电阻 第二色环(第二位数字)", kInput},
    {"ts2", "ComboBox10", kList, "五色环电阻 第三色环(第三位数字)", kInput},
    {"ts2", "ComboBox11", kList, "五色环电阻 第四色环(倍率)", kInput},
    {"ts2", "ComboBox12", kList, "五色环电阻 第五色环(误差)", kInput},
    {"ts2", "Edit27", kField, "五色环电阻 (Ω)", kReadOnly, "Label31"},
    {"ts2", "Edit28", kField, "五色环电阻 (kΩ)", kReadOnly, "Label40"},
    {"ts2", "Edit30", kField, "五色环电阻 (MΩ)", kReadOnly, "Label42"},
    {"ts2", "btn3", kButton, "色环电阻详解", kInput},

    // One "结果:" stands left of all three results, each unit right of its own.
    {"ts3", "ts3", kTab, "电容", kInput},
    {"ts3", "Edit20", kField, "示例值:", kReadOnly, "Label34"},
    {"ts3", "Edit21", kField, "输入值:", kInput, "Label35"},
    {"ts3", "btn5", kButton, "计算", kInput},
    {"ts3", "Edit22", kField, "结果: 微法(uf)", kReadOnly, "Label37"},
    {"ts3", "Edit23", kField, "结果: 纳法(nf)", kReadOnly, "Label39"},
    {"ts3", "Edit24", kField, "结果: 皮法(pf)", kReadOnly, "Label38"},
    {"ts3", "btn4", kButton, "电容基础知识", kInput},

    {"TabSheet4", "TabSheet4", kTab, "关于", kInput},
};
// clang-format on

// A page is presented by its tab in the tab row; any other control by itself.
QAccessibleInterface* accessibleOf(QWidget* control) {
    const int page = vorlek->pgcVorlek->indexOf(control);
    if (page < 0) return QAccessible::queryAccessibleInterface(control);
    return QAccessible::queryAccessibleInterface(vorlek->pgcVorlek->TabRow())->child(page);
}

// The labels among what labels the control; a group box around it is one too.
QStringList labelsOf(QAccessibleInterface* control) {
    QStringList labels;
    for (const auto& [by, relation] : control->relations(QAccessible::Label)) {
        if (qobject_cast<QLabel*>(by->object())) labels << by->object()->objectName();
    }
    return labels;
}

// What the Tab key may reach on a page; an editable list's text counts as the
// list, and an open list's rows lie in a window of their own.
QStringList tabStopsOf(QWidget* page) {
    QStringList stops;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->window() != vorlek) continue;
        if (auto* list = qobject_cast<TComboBox*>(widget->parentWidget()); list && list->lineEdit() == widget) continue;
        stops << widget->objectName();
    }
    return stops;
}

}  // namespace

class Accessibility : public QObject {
    Q_OBJECT

private slots:
    void controls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("label");
        for (const Control& control : kControls)
            QTest::addRow("%s %s", control.page, control.name)
                << control.name << int(control.role) << QString::fromUtf8(control.accessibleName) << control.readOnly
                << control.label;
    }
    void controls() {
        QFETCH(QString, control);
        QFETCH(QString, label);
        QWidget* widget = vorlek->findChild<QWidget*>(control);
        QVERIFY(widget);
        QAccessibleInterface* accessible = accessibleOf(widget);
        QVERIFY(accessible && accessible->isValid());
        QTEST(int(accessible->role()), "role");
        QTEST(accessible->text(QAccessible::Name), "name");
        QTEST(bool(accessible->state().readOnly), "readOnly");
        QCOMPARE(labelsOf(accessible), label.isEmpty() ? QStringList{} : QStringList{label});
    }

    // A control added to a page without an entry above, or one taken away, shows here.
    void everyTabStopIsListed() {
        for (int index = 0; index < vorlek->pgcVorlek->count(); ++index) {
            QWidget* page = vorlek->pgcVorlek->widget(index);
            QStringList listed;
            for (const Control& control : kControls) {
                if (page->objectName() == QLatin1String(control.page) && qstrcmp(control.page, control.name) != 0)
                    listed << QString::fromLatin1(control.name);
            }
            const QStringList stops = tabStopsOf(page);
            QStringList unlisted, gone;
            for (const QString& stop : stops) {
                if (!listed.contains(stop)) unlisted << stop;
            }
            for (const QString& entry : listed) {
                if (!stops.contains(entry)) gone << entry;
            }
            QVERIFY2(unlisted.isEmpty() && gone.isEmpty(),
                     qPrintable(page->objectName() + QStringLiteral(": not listed: ") + unlisted.join(u' ') +
                                QStringLiteral("; listed, no tab stop: ") + gone.join(u' ')));
        }
    }

    // A list's entry is its value and its text, its name being taken by what it
    // chooses; a reader can give it the focus.
    void listsTellTheirEntry() {
        for (TComboBox* list : vorlek->findChildren<TComboBox*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
            QCOMPARE(accessible->text(QAccessible::Value), list->currentText());
            QCOMPARE(accessible->state().editable, list->isEditable());
            QAccessibleTextInterface* text = accessible->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), list->currentText());
            QVERIFY(
                accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
        }
        // A typed text that chooses no entry is the value too.
        ShowPage(vorlek->ts1);
        TypeIntoList(vorlek->cbb1, QStringLiteral("x"));
        QAccessibleInterface* typedInto = QAccessible::queryAccessibleInterface(vorlek->cbb1);
        QCOMPARE(typedInto->text(QAccessible::Value), QStringLiteral("x"));
        QCOMPARE(typedInto->text(QAccessible::Name), QStringLiteral("RT电阻: 单位"));
        QCOMPARE(Click(vorlek->btn2).size(), 0u);
    }

    // A reader asks what has the focus for its name. An editable list's text has
    // the focus while the list has it: it carries the list's name too.
    void aFocusedListIsNamed() {
        for (TComboBox* list : vorlek->findChildren<TComboBox*>()) {
            ShowPage(PageOf(list));
            list->setFocus(Qt::TabFocusReason);
            QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(vorlek)->focusChild();
            QVERIFY(focused);
            QWidget* expected = list->isEditable() ? static_cast<QWidget*>(list->lineEdit()) : list;
            QCOMPARE(focused->object(), static_cast<QObject*>(expected));
            QCOMPARE(focused->text(QAccessible::Name), list->accessibleName());
            QVERIFY(!list->accessibleName().isEmpty());
            if (list->isEditable()) {
                QCOMPARE(focused->role(), QAccessible::EditableText);
                QCOMPARE(QAccessible::queryAccessibleInterface(list)->focusChild(), focused);
            }
        }
    }

    // Every picture of every window is a graphic that says what it shows.
    void picturesSayWhatTheyShow() {
        QList<TImage*> pictures;
        for (QWidget* window : std::initializer_list<QWidget*>{vorlek, Form2, Form3})
            pictures += window->findChildren<TImage*>();
        QCOMPARE(pictures.size(), 9);
        for (TImage* picture : pictures) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(picture);
            QCOMPARE(accessible->role(), QAccessible::Graphic);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(picture->objectName()));
            QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), qPrintable(picture->objectName()));
        }
    }

    // Only the tab in front is selected, however it came there, and the row
    // is named after it. (What a reader is told when it changes needs a
    // reader's bus: the end-to-end screen-reader test listens there.)
    void theTabInFrontIsSelected() {
        QTabBar* row = vorlek->pgcVorlek->TabRow();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(row);
        QCOMPARE(accessible->role(), QAccessible::PageTabList);
        QCOMPARE(accessible->childCount(), row->count());
        for (const bool byKey : {false, true}) {
            for (int front = 0; front < row->count(); ++front) {
                if (byKey && front > 0) QTest::keyClick(row, Qt::Key_Right);
                else ShowPage(vorlek->pgcVorlek->widget(front));
                QCOMPARE(row->currentIndex(), front);
                for (int tab = 0; tab < row->count(); ++tab) {
                    QAccessibleInterface* child = accessible->child(tab);
                    QCOMPARE(accessible->indexOfChild(child), tab);
                    QCOMPARE(child->role(), QAccessible::PageTab);
                    QVERIFY(child->state().selectable);
                    QCOMPARE(bool(child->state().selected), tab == front);
                    QCOMPARE(bool(child->state().focused), tab == front && row->hasFocus());
                }
                QCOMPARE(accessible->text(QAccessible::Name), row->tabText(front));
            }
        }
        ShowPage(vorlek->TabSheet1);
    }

    // A button a reader presses takes the focus, as a clicked one does, so
    // that the focus comes back to it after what it opens.
    void aPressedButtonTakesTheFocus() {
        ShowPage(vorlek->TabSheet1);
        vorlek->pgcVorlek->TabRow()->setFocus(Qt::TabFocusReason);
        QAccessibleInterface* reset = QAccessible::queryAccessibleInterface(vorlek->Button2);
        reset->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorlek->Button2));
        QTRY_VERIFY(!vorlek->Button2->isDown());
    }

    // A label says its own text and nothing else: a swatch, which has none, is
    // not named after its group, and a reader passes over it.
    void labelsSayOnlyTheirOwnText() {
        for (TLabel* label : vorlek->findChildren<TLabel*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(accessible->role(), QAccessible::StaticText);
            QCOMPARE(accessible->text(QAccessible::Name), label->text());
        }
        for (TLabel* swatch : {vorlek->Label20, vorlek->Label21, vorlek->Label22, vorlek->Label23, vorlek->Label24,
                               vorlek->Label25, vorlek->Label26, vorlek->Label27, vorlek->Label28}) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(swatch);
            QCOMPARE(accessible->text(QAccessible::Name), QString());
            QCOMPARE(accessible->text(QAccessible::Description), QString());
        }
    }
};

QUENLOR_UI_TEST_MAIN(Accessibility)
#include "ui_accessibility.moc"
