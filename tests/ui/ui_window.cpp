// The main window: its pages, the tab chain, focus selection, switching pages
// and building them. How it opens is in ui_first_view.

#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <initializer_list>
#include <memory>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "harness.h"
#include "toolkit/plain_message.h"

namespace {

// Sends simulated keys and clicks to the main window and compares focus, selection, geometry,
// fonts and page contents with expected values. The tests share the one window vorlek, so several
// of them clear the fields they filled or bring the first page back for the tests that follow. The
// test of page building makes a second window and takes vorlek as the reference to compare it
// with.
QWidget* tabRow() { return vorlek->pgcVorlek->TabRow(); }

// Counts the font changes the application sends a window.
class FontChanges : public QObject {
public:
    // Qt drops an event filter when the filter object is destroyed, so a counter can be a local
    // variable and needs no removal.
    explicit FontChanges(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The comparison adds 1 for a font change and 0 for any other event; returning false lets
        // the event go on to the window.
        count += event->type() == QEvent::ApplicationFontChange;
        return false;
    }
};

// The names of the controls the Tab key visits from the tab row of a window's page in front.
QStringList tabChainNames(Tvorlek* window) {
    // Names and not pointers, because pagesAreBuiltWhenFirstShown compares the chains of two
    // windows, whose controls are different objects. A caller that wants another page's chain has
    // to bring that page to the front first.
    QStringList names;
    for (const QWidget* control : TabChain(window)) names << control->objectName();
    return names;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test itself: it fills the table for the slot of the same name, which then runs once per
// row.
class MainWindow : public QObject {
    Q_OBJECT

private slots:
    // The forms' text font is the default from the start, so that building a
    // page changes no font; Qt's own windows, the boxes and the fields' menus,
    // keep Qt's font.
    void boxesAndMenusKeepQtsFont() {
        // This asks the platform for its font, so it stays a valid reference after the program has
        // set another default with QApplication::setFont.
        const QFont qtFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        QCOMPARE(QApplication::font().family(), vorlek->pgcVorlek->font().family());
        // The plain message measures its text as it is made, in that font.
        PlainMessage plain(QStringLiteral("text"));
        QCOMPARE(plain.findChild<QLabel*>()->font(), qtFont);
        QMessageBox box;
        // The test owns the menu it gets here; the unique_ptr deletes it at the end, also when a
        // comparison fails and returns early.
        std::unique_ptr<QMenu> menu(vorlek->Edit3->ContextMenu());
        for (QWidget* window : std::initializer_list<QWidget*>{&box, menu.get()}) {
            // Neither window is shown here, and Qt otherwise puts off polishing until the first
            // show, so it is forced before the font is read.
            window->ensurePolished();
            QCOMPARE(window->font(), qtFont);
        }
    }

    void pagesInOrder() {
        const QStringList captions{"SG3525", "TL494", "漆包线计算器", "功率计算器", "电阻", "电容", "关于"};
        const QList<QWidget*> pages{vorlek->TabSheet1, vorlek->ts1, vorlek->TabSheet2, vorlek->TabSheet3,
                                    vorlek->ts2,       vorlek->ts3, vorlek->TabSheet4};
        // Comparing the count first catches a page beyond the seventh, which the loop over the
        // captions would not reach, and stops the test before a missing page is asked for.
        QCOMPARE(vorlek->pgcVorlek->count(), int(captions.size()));
        for (int at = 0; at < captions.size(); ++at) {
            QCOMPARE(vorlek->pgcVorlek->tabText(at), captions[at]);
            QCOMPARE(vorlek->pgcVorlek->widget(at), pages[at]);
        }
    }

    void referenceWindowsAreHidden() {
        QCOMPARE(Form2->windowTitle(), QStringLiteral("电容基础知识"));
        QCOMPARE(Form2->size(), QSize(479, 283));
        QCOMPARE(Form3->windowTitle(), QStringLiteral("色环电阻详解"));
        QCOMPARE(Form3->size(), QSize(487, 283));
        QVERIFY(!Form2->isVisible());
        QVERIFY(!Form3->isVisible());
    }

    void tabChain_data() {
        QTest::addColumn<bool>("forward");
        // clang-format off
        QTest::newRow("Tab") << true;
        QTest::newRow("Shift+Tab") << false;
        // clang-format on
    }
    void tabChain() {
        QFETCH(bool, forward);
        // The walk starts on the tab row, so the row stands last: eleven presses go through the
        // ten controls and come back to where they began.
        QList<QWidget*> expected{vorlek->Button1, vorlek->Button2,   vorlek->Edit4, vorlek->Edit5,
                                 vorlek->Edit3,   vorlek->ComboBox3, vorlek->Edit1, vorlek->ComboBox1,
                                 vorlek->Edit2,   vorlek->ComboBox2, tabRow()};
        if (!forward) {
            // Backwards the ten controls turn round but the row stays last, because it is still
            // the starting point: ComboBox2 comes first, Button1 tenth, then the row.
            expected.removeLast();
            std::reverse(expected.begin(), expected.end());
            expected << tabRow();
        }
        tabRow()->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited;
        for (qsizetype step = 0; step < expected.size(); ++step) {
            // Each key goes to whatever holds the focus at that moment, so one wrong step shows in
            // the visited list together with its consequences. Shift+Tab is sent as Key_Backtab
            // with the Shift modifier, the form in which Qt delivers it.
            QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            visited << QApplication::focusWidget();
        }
        QCOMPARE(visited, expected);
    }

    void labelsNameTheirFields() {
        const QList<QPair<QLabel*, TEdit*>> pairs{{vorlek->Label1, vorlek->Edit3},
                                                  {vorlek->Label2, vorlek->Edit1},
                                                  {vorlek->Label6, vorlek->Edit2},
                                                  {vorlek->lbl1, vorlek->Edit4},
                                                  {vorlek->Label8, vorlek->Edit5}};
        for (const auto& [label, field] : pairs) {
            // buddy() returns a QWidget pointer, and QCOMPARE wants the same type on both sides,
            // hence the cast. The buddy link and the accessible name are separate properties, so
            // both are checked.
            QCOMPARE(label->buddy(), static_cast<QWidget*>(field));
            QCOMPARE(field->accessibleName(), label->text());
        }
    }

    void focusSelectsTheWholeText_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("selectsAll");
        // clang-format off
        QTest::newRow("Tab") << "tab" << true;
        QTest::newRow("Shift+Tab") << "backtab" << true;
        QTest::newRow("program") << "program" << true;
        QTest::newRow("mouse click") << "mouse" << false;
        // clang-format on
    }
    void focusSelectsTheWholeText() {
        QFETCH(QString, how);
        QFETCH(bool, selectsAll);
        vorlek->Edit3->setText(QStringLiteral("12.5"));
        vorlek->Edit1->setText(QStringLiteral("3"));
        vorlek->Edit1->setCursorPosition(0);
        // Edit5 stands directly before Edit3 in the tab chain, so a single Tab arrives there. The
        // mouse reason gives it the focus without the selection that a Tab would make.
        vorlek->Edit5->setFocus(Qt::MouseFocusReason);
        if (how == "tab") QTest::keyClick(vorlek->Edit5, Qt::Key_Tab);
        else if (how == "backtab") {
            // Going backwards needs a start behind Edit3: from Edit1 the first press reaches
            // ComboBox3 and the second reaches Edit3.
            vorlek->Edit1->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(vorlek->Edit1, Qt::Key_Backtab, Qt::ShiftModifier);  // back over ComboBox3
            QTest::keyClick(vorlek->ComboBox3, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (how == "program") vorlek->Edit3->SetFocus();
        else QTest::mouseClick(vorlek->Edit3, Qt::LeftButton, {}, QPoint(4, 10));
        // Checked before the selection, so that a row which never reached Edit3 fails for that
        // reason and not for its missing selection.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorlek->Edit3));
        QCOMPARE(vorlek->Edit3->selectedText(), selectsAll ? QStringLiteral("12.5") : QString());
        vorlek->Edit3->clear();
        vorlek->Edit1->clear();
    }

    void switchingPagesKeepsTexts() {
        TypeInto(vorlek->Edit3, QStringLiteral("4.7"));
        TypeInto(vorlek->Edit2, QStringLiteral("22"));
        // Edit4 is a read-only result field, so its text is set from code and not typed.
        vorlek->Edit4->setText(QStringLiteral("1.0000"));
        auto* tabs = vorlek->pgcVorlek->tabBar();
        for (int page = 1; page < tabs->count(); ++page) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
            // Checked after each click: if a click missed its tab, the page would never be left
            // and the text comparisons below would prove nothing.
            QCOMPARE(vorlek->pgcVorlek->currentIndex(), page);
        }
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QCOMPARE(vorlek->pgcVorlek->currentIndex(), 0);
        QCOMPARE(vorlek->Edit3->text(), QStringLiteral("4.7"));
        QCOMPARE(vorlek->Edit2->text(), QStringLiteral("22"));
        QCOMPARE(vorlek->Edit4->text(), QStringLiteral("1.0000"));
        ResetPage();
    }

    // A click on a tab focuses the tab row, also on the tab in front; changing
    // pages by keys moves the focus as the toolkit does: Ctrl+Tab from a field
    // to the new page's first tab stop, an arrow on the tab row stays there.
    void changingPagesMovesTheFocus_data() {
        // Qt Test requires the type of each value in a row to match its column exactly, so the
        // rows cast their TEdit, TComboBox and page pointers to QWidget*.
        QTest::addColumn<QWidget*>("page");
        QTest::addColumn<QWidget*>("focused");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QWidget*>("newPage");
        QTest::addColumn<QWidget*>("focusAfter");
        // clang-format off
        QTest::newRow("TL494 field, click on the wire tab")
            << (QWidget*)vorlek->ts1 << (QWidget*)vorlek->Edit17 << "click" << (QWidget*)vorlek->TabSheet2 << tabRow();
        QTest::newRow("power field, click on the resistor tab") << (QWidget*)vorlek->TabSheet3
            << (QWidget*)vorlek->Edit10 << "click" << (QWidget*)vorlek->ts2 << tabRow();
        QTest::newRow("SG3525 to power by click") << (QWidget*)vorlek->TabSheet1 << (QWidget*)vorlek->Edit3
                                                  << "click" << (QWidget*)vorlek->TabSheet3 << tabRow();
        // Here the page and the new page are the same, so the click changes no page and only the
        // move of the focus is tested.
        QTest::newRow("editable list, click on its own tab") << (QWidget*)vorlek->ts1 << (QWidget*)vorlek->cbb1
                                                             << "click" << (QWidget*)vorlek->ts1 << tabRow();
        QTest::newRow("TL494 field, Ctrl+Tab") << (QWidget*)vorlek->ts1 << (QWidget*)vorlek->Edit17 << "ctrl+tab"
                                               << (QWidget*)vorlek->TabSheet2 << (QWidget*)vorlek->Button5;
        QTest::newRow("wire field, Ctrl+Tab") << (QWidget*)vorlek->TabSheet2 << (QWidget*)vorlek->Edit6
                                              << "ctrl+tab" << (QWidget*)vorlek->TabSheet3
                                              << (QWidget*)vorlek->Edit10;
        QTest::newRow("tab row, right arrow") << (QWidget*)vorlek->ts1 << tabRow() << "right"
                                              << (QWidget*)vorlek->TabSheet2 << tabRow();
        // clang-format on
    }
    void changingPagesMovesTheFocus() {
        QFETCH(QWidget*, page);
        QFETCH(QWidget*, focused);
        QFETCH(QString, how);
        QFETCH(QWidget*, newPage);
        QFETCH(QWidget*, focusAfter);
        auto* tabs = vorlek->pgcVorlek->TabRow();
        // The page comes to the front first, because a control on a page behind is hidden and
        // cannot take the focus right away.
        vorlek->pgcVorlek->setCurrentWidget(page);
        focused->setFocus(Qt::MouseFocusReason);
        QWidget* focusBefore = QApplication::focusWidget();
        // The focus may sit on a child inside the control, so a direct child is accepted too. The
        // keys below go to focusBefore, the widget that really has the focus, and not to the
        // control named in the row.
        QVERIFY(focusBefore == focused || focusBefore->parentWidget() == focused);
        if (how == "click") {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(vorlek->pgcVorlek->indexOf(newPage)).center());
        } else if (how == "ctrl+tab") {
            QTest::keyClick(focusBefore, Qt::Key_Tab, Qt::ControlModifier);
        } else {
            QTest::keyClick(focusBefore, Qt::Key_Right);
        }
        QCOMPARE(vorlek->pgcVorlek->currentWidget(), newPage);
        QCOMPARE(QApplication::focusWidget(), focusAfter);
        vorlek->pgcVorlek->setCurrentWidget(vorlek->TabSheet1);
    }

    void layoutAsDescribed() {
        struct Placed {
            QWidget* control;
            QRect geometry;
        };
        // Qt gives a geometry relative to the parent widget. Image1, for example, starts at 2,2
        // and measures 216 by 126, which leaves a border of 2 pixels on every side within the 220
        // by 130 of Panel1.
        const Placed placed[] = {
            {vorlek->GroupBox1, {7, 13, 227, 134}}, {vorlek->Panel1, {248, 17, 220, 130}},
            {vorlek->Image1, {2, 2, 216, 126}},     {vorlek->Bevel1, {7, 160, 466, 2}},
            {vorlek->lbl1, {29, 181, 145, 20}},     {vorlek->Edit4, {186, 176, 150, 20}},
            {vorlek->Label8, {29, 211, 145, 20}},   {vorlek->Edit5, {186, 208, 150, 20}},
            {vorlek->Bevel2, {7, 242, 466, 2}},     {vorlek->Button1, {132, 257, 75, 25}},
            {vorlek->Button2, {260, 257, 75, 25}},  {vorlek->Label1, {9, 26, 51, 20}},
            {vorlek->Edit3, {65, 22, 84, 20}},      {vorlek->ComboBox3, {156, 22, 60, 20}},
            {vorlek->Label2, {9, 63, 59, 20}},      {vorlek->Edit1, {65, 60, 84, 20}},
            {vorlek->ComboBox1, {156, 60, 60, 20}}, {vorlek->Label6, {9, 100, 59, 20}},
            {vorlek->Edit2, {65, 98, 84, 20}},      {vorlek->ComboBox2, {156, 98, 60, 20}},
        };
        for (const Placed& each : placed) QCOMPARE(each.control->geometry(), each.geometry);
        // The result fields are read-only and grey but keep StrongFocus, so click and Tab still
        // reach them; tabChain counts on that, as it expects Edit4 and Edit5 among its stops.
        for (TEdit* result : {vorlek->Edit4, vorlek->Edit5}) {
            QVERIFY(result->isReadOnly());
            QCOMPARE(result->palette().color(QPalette::Base), QColor(192, 192, 192));
            QCOMPARE(result->focusPolicy(), Qt::StrongFocus);
        }
        for (TEdit* input : {vorlek->Edit3, vorlek->Edit1, vorlek->Edit2}) {
            QVERIFY(!input->isReadOnly());
            QCOMPARE(input->maxLength(), 6);
        }
        for (QLabel* label : {vorlek->lbl1, vorlek->Label8}) QVERIFY(label->alignment().testFlag(Qt::AlignRight));
        QCOMPARE(vorlek->GroupBox1->title(), QStringLiteral(" 参数 "));
        QCOMPARE(vorlek->Button1->text(), QStringLiteral("计算"));
        QCOMPARE(vorlek->Button2->text(), QStringLiteral("重填"));
        // In a Qt dialog, Enter can press a default or auto-default button, so both flags have to
        // be off on both buttons.
        QVERIFY(!vorlek->Button1->isDefault() && !vorlek->Button1->autoDefault());
        QVERIFY(!vorlek->Button2->isDefault() && !vorlek->Button2->autoDefault());
        QCOMPARE(vorlek->Panel1->focusPolicy(), Qt::NoFocus);
    }

    void formulaPictureCentredWithWhiteTransparent() {
        const QPixmap& picture = vorlek->Image1->Pixmap();
        QCOMPARE(picture.size(), QSize(196, 38));
        // Centred in the 216 by 126 of Image1, the picture leaves (216 - 196) / 2 = 10 pixels at
        // the left and (126 - 38) / 2 = 44 above.
        QCOMPARE(vorlek->Image1->PictureRect(), QRect(10, 44, 196, 38));
        // Drawn on the panel's own colour: white of the picture shows that colour, black stays black.
        const QImage shot = vorlek->Panel1->grab().toImage();
        const QColor panel = vorlek->Panel1->palette().color(QPalette::Light);
        // One pixel inside the picture's top left corner, in panel coordinates: 2 for the place of
        // Image1 in the panel, 10 or 44 for the picture in Image1, and 1 more, so pixel 13,47.
        QCOMPARE(QColor(shot.pixel(2 + 10 + 1, 2 + 44 + 1)), panel);
        // The corner alone would also match if nothing were drawn, so the black pixels in the
        // picture's whole area, 196 by 38 or 7448 pixels, are counted as well.
        int black = 0;
        for (int y = 46; y < 46 + 38; ++y)
            for (int x = 12; x < 12 + 196; ++x) black += QColor(shot.pixel(x, y)) == QColor(Qt::black);
        QVERIFY2(black > 100, "the formula is not drawn");
    }
    // A window as the program makes it builds a page's controls only when
    // the page first comes to the front, by any route, and then they work as
    // in a window built whole: same tab chain, handlers and first state.
    void pagesAreBuiltWhenFirstShown() {
        Tvorlek fresh;
        fresh.FormCreate();
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        TPageControl* pages = fresh.pgcVorlek;
        // The first page is in front from the start, so its controls must exist already, while the
        // other six pages must still have no children.
        QVERIFY(fresh.Edit3 && fresh.Button1);
        for (QWidget* page : {fresh.ts1, fresh.TabSheet2, fresh.TabSheet3, fresh.ts2, fresh.ts3, fresh.TabSheet4})
            QVERIFY2(page->children().isEmpty(), qPrintable(page->objectName()));

        // Out of order, so that no page relies on the one before it being built.
        const FontChanges fontChanges(vorlek);
        QTabBar* row = pages->TabRow();
        // By index the pages come up as 4, 3, 1, 5, 2, 6: a click on ts2, the left arrow to
        // TabSheet3, a call for ts1, then three more clicks.
        QTest::mouseClick(row, Qt::LeftButton, {}, row->tabRect(pages->indexOf(fresh.ts2)).center());
        QTest::keyClick(row, Qt::Key_Left);  // the power page, from the keyboard
        pages->setCurrentWidget(fresh.ts1);  // the program's own way
        for (QWidget* page : {fresh.ts3, fresh.TabSheet2, fresh.TabSheet4})
            QTest::mouseClick(row, Qt::LeftButton, {}, row->tabRect(pages->indexOf(page)).center());

        // The counter sits on vorlek although the pages are built in fresh: a change of the
        // application's font would reach the other window too, and building a page must not cause
        // one.
        QCOMPARE(fontChanges.count, 0);
        QList<QStringList> chainsBuiltLater, chainsBuiltWhole;
        for (int index = 0; index < pages->count(); ++index) {
            // tabChainNames reads the page in front, so each page is brought there before its
            // chain is taken.
            pages->setCurrentIndex(index);
            chainsBuiltLater << tabChainNames(&fresh);
            for (QWidget* control : pages->widget(index)->findChildren<QWidget*>())
                QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        }
        pages->setCurrentWidget(fresh.ts1);
        // The result must come out as 110.0000 in spite of the letter typed between the digits,
        // which shows that the handlers of a page built later are at work.
        TypeInto(fresh.Edit16, QStringLiteral("1a0"));
        TypeInto(fresh.Edit17, QStringLiteral("1"));
        QTest::mouseClick(fresh.btn1, Qt::LeftButton);
        QCOMPARE(fresh.Edit18->text(), QStringLiteral("110.0000"));
        QCOMPARE(fresh.Label20->Color(), QColor(128, 128, 0));
        // These texts are not touched by the test, so they show that a page built later starts in
        // the same state as the one in vorlek.
        QCOMPARE(fresh.Label7->text(), vorlek->Label7->text());
        QCOMPARE(fresh.Edit25->text(), vorlek->Edit25->text());

        fresh.close();
        GiveKeyboardBack();
        // The count still comes from fresh, which is closed but lives until the end of this
        // function. Going through the indexes in the same order lets the two lists of chains be
        // compared entry by entry.
        for (int index = 0; index < pages->count(); ++index) {
            vorlek->pgcVorlek->setCurrentIndex(index);
            chainsBuiltWhole << tabChainNames(vorlek);
        }
        // Done before the comparison, because a failing QCOMPARE returns at once and would leave
        // vorlek on its last page for whatever runs next.
        vorlek->pgcVorlek->setCurrentIndex(0);
        QCOMPARE(chainsBuiltLater, chainsBuiltWhole);
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// in this same file, after the class.
QUENLOR_UI_TEST_MAIN(MainWindow)
#include "ui_window.moc"
