/*
 * Drives the real main window as a user would, with keys, clicks and pastes, and reports what came
 * up on screen. RunUiTest runs the test object inside the started program; RunEachUiTestAlone
 * starts the executable again for each test function. Modal boxes block the code that opens them,
 * so watchBoxes runs a timer that fires inside the box's own event loop, reads the box and closes
 * it, letting the action return. Most other helpers work on the global main window, vorlek, and
 * rely on the page they need being in front. Slow window changes are waited for, and a wait that
 * runs out mostly gives a warning rather than a failure.
 */
#include "harness.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "startup.h"
#include "toolkit/TApplication.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TForm.h"
#include "toolkit/plain_message.h"

int RunUiTest(int argc, char** argv, QObject& test) {
    return StartProgram([&] {
        // The tests reach every page's controls; the program builds a page when it first shows.
        vorlek->pgcVorlek->BuildAllPages();
        // Shown and active before the first test runs, because keyboard focus follows the active
        // window. The tests still run after the warning.
        vorlek->show();
        if (!QTest::qWaitForWindowActive(vorlek)) qWarning("the main window did not become active");
        return QTest::qExec(&test, argc, argv);
    });
}

namespace {

// Follows Qt Test's own rule for what is a test: a private slot without parameters that is neither
// a data function nor one of the four fixtures.
bool isTestFunction(const QMetaMethod& method) {
    static const QSet<QByteArray> fixtures{"init", "cleanup", "initTestCase", "cleanupTestCase"};
    const QByteArray name = method.name();
    return method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private &&
           method.parameterCount() == 0 && !name.endsWith("_data") && !fixtures.contains(name);
}

}  // namespace

int RunEachUiTestAlone(int argc, char** argv, QObject& test) {
    // This is also how a child process gets here: it is started with a function name, so argc is 2
    // and it runs that test instead of starting more processes. It must come before the starter
    // object, as a process may hold only one application object.
    if (argc > 1) return RunUiTest(argc, argv, test);
    const QCoreApplication starter(argc, argv);
    const QMetaObject* meta = test.metaObject();
    int failed = 0;
    // Starting at methodOffset leaves out the slots inherited from QObject.
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (!isTestFunction(method)) continue;
        const int result =
            QProcess::execute(QCoreApplication::applicationFilePath(), {QString::fromLatin1(method.name())});
        // A crash or a failed start gives a negative result and counts like a failed test. The
        // exit code is thus the number of functions that failed, 0 when none did.
        if (result != 0) ++failed;
    }
    return failed;
}

namespace {

SeenBox read(QWidget* modal) {
    // The kind stays empty for a modal window of neither type, and watchBoxes relies on that to
    // tell a reference window from a box.
    SeenBox seen;
    seen.caption = modal->windowTitle();
    seen.modality = modal->windowModality();
    seen.flags = modal->windowFlags();
    seen.owner = modal->parentWidget();
    // A widget has no window handle until its native window is created.
    seen.transientParent = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.kind = QStringLiteral("QMessageBox");
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        // Gives null for a box without buttons, which then reports that OK is not the default.
        QAbstractButton* ok = box->buttons().value(0);
        seen.okIsDefault = ok && box->defaultButton() == ok;
    } else if (auto* plain = qobject_cast<PlainMessage*>(modal)) {
        seen.kind = QStringLiteral("PlainMessage");
        seen.text = plain->text();
        for (QPushButton* button : plain->findChildren<QPushButton*>()) seen.buttons << button->text();
        seen.okIsDefault = plain->okButton()->isDefault();
    }
    return seen;
}

void closeBox(QWidget* modal, CloseBy close) {
    // A key goes to the widget that holds the focus inside the box, as a real one would, and to
    // the box itself when nothing there has it.
    QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
    switch (close) {
        case CloseBy::Enter: QTest::keyClick(target, Qt::Key_Return); break;
        case CloseBy::Escape: QTest::keyClick(target, Qt::Key_Escape); break;
        case CloseBy::Click: {
            const auto buttons = modal->findChildren<QPushButton*>();
            // Without a push button nothing is clicked and the window stays open for the caller to
            // deal with.
            if (!buttons.isEmpty()) QTest::mouseClick(buttons.front(), Qt::LeftButton);
            break;
        }
    }
}

// Looks for a new modal box every few milliseconds while the action runs;
// at once: whenever a modal loop waits for events, and no wait afterwards.
// A modal window open before the action (a reference window) is not one of
// its boxes, however soon the first look comes.
std::vector<SeenBox> watchBoxes(const std::function<void()>& action, CloseBy close, bool atOnce) {
    std::vector<SeenBox> seen;
    // Turns null if that window is deleted during the action, so a new box built at its address is
    // not mistaken for it.
    const QPointer<QWidget> openBefore = QApplication::activeModalWidget();
    // The window last dealt with. One that stays visible even after close remains here, so later
    // looks do not record it twice.
    QWidget* handled = nullptr;
    const auto look = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A window not yet visible is left for a later look, so that it is read as it stands on
        // screen.
        if (!modal || modal == handled || modal == openBefore || !modal->isVisible()) return;
        handled = modal;
        // Read before it is closed, while its text, buttons and owner can still be asked for.
        seen.push_back(read(modal));
        closeBox(modal, close);
        // A reference window takes no key to close: it is closed as by its close button.
        const bool isBox = !seen.back().kind.isEmpty();
        if (modal->isVisible() && isBox)
            QTest::qFail(qPrintable(seen.back().kind + QStringLiteral(" \"") + seen.back().caption +
                                    QStringLiteral("\" did not close as the user closed it")),
                         __FILE__, __LINE__);
        if (modal->isVisible()) modal->close();
        // The next box of the same action may be built at the same address.
        if (!modal->isVisible()) handled = nullptr;
    };
    QTimer watch;
    // An interval of 0 fires each time the event loop has nothing else to do; otherwise a look
    // comes every 5 ms.
    watch.setInterval(atOnce ? 0 : 5);
    QObject::connect(&watch, &QTimer::timeout, look);
    watch.start();
    // Blocks for as long as a box is open, which is why the timer has to be running already. A box
    // that opens only after the action has returned is not seen, since the timer stops right then.
    action();
    watch.stop();
    // The main window gets the keyboard back once the platform has reactivated it.
    if (!atOnce && !seen.empty() && !QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 2000))
        qWarning("no window became active after the box closed");
    return seen;
}

}  // namespace

std::vector<SeenBox> BoxesDuring(const std::function<void()>& action, CloseBy close) {
    return watchBoxes(action, close, false);
}

std::vector<SeenBox> BoxesDuringAtOnce(const std::function<void()>& action, CloseBy close) {
    return watchBoxes(action, close, true);
}

void GiveKeyboardBack() {
    // Returns at once when nothing is to be done, which keeps it cheap to call before each key in
    // a long run.
    if (QApplication::activeWindow() == vorlek) return;
    vorlek->activateWindow();
    // Without sleeping between passes: the platform needs one or two.
    QDeadlineTimer deadline(2000);
    while (QApplication::activeWindow() != vorlek && !deadline.hasExpired()) QCoreApplication::processEvents();
    if (QApplication::activeWindow() != vorlek) qWarning("the main window did not become active again");
}

void TypeCharacters(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        // Plain ASCII goes through the char overload, which finds the key itself. Other characters
        // need both parts spelled out: é is sent as key 0xC9, its capital, with the text é.
        if (character.unicode() < 0x80) QTest::keyClick(widget, char(character.unicode()));
        else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(character.toUpper().unicode()), QString(character), {});
    }
}

void TypeInto(TEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    // Deleting first means that an empty text leaves the field empty instead of merely selected.
    QTest::keyClick(field, Qt::Key_Delete);
    TypeCharacters(field, text);
}

void PasteInto(TEdit* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    PasteFromMenu(field);
}

void PasteFromMenu(TEdit* field) {
    // The menu is never opened, and the caller owns it, so it is deleted on return.
    std::unique_ptr<QMenu> menu(field->ContextMenu());
    for (QAction* action : menu->actions()) {
        // Matched by object name rather than by caption, which depends on the language. A disabled
        // action ignores the trigger, so nothing is pasted then.
        if (action->objectName() == QLatin1String("edit-paste")) action->trigger();
    }
}

void PasteOver(QLineEdit* text, const QString& pasted) {
    QGuiApplication::clipboard()->setText(pasted);
    text->setFocus(Qt::MouseFocusReason);
    text->selectAll();
    QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
}

void ChooseWithKeys(TComboBox* selector, int index) {
    selector->setFocus(Qt::TabFocusReason);
    // Home gives a known start whatever was chosen before: index 3 is Home and then three times
    // Down. The entries in between are really selected on the way, so a list that recomputes on
    // change does so at each step.
    QTest::keyClick(selector, Qt::Key_Home);
    for (int step = 0; step < index; ++step) QTest::keyClick(selector, Qt::Key_Down);
}

void ChooseFromList(TComboBox* selector, int index) {
    QStyleOptionComboBox option;
    option.initFrom(selector);
    // The style places the arrow by this option, and on an editable list a click beside the arrow
    // would land in the text.
    option.editable = selector->isEditable();
    const QRect arrow =
        selector->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, selector);
    QTest::mouseClick(selector, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* view = selector->view();
    if (!QTest::qWaitForWindowExposed(view->window())) qWarning("the list did not open");
    // Rows beyond the eight shown are scrolled to first, as with the list's scroll bar.
    view->scrollTo(view->model()->index(index, 0));
    // Taken after scrolling, because the position is relative to the viewport. The mouse first
    // goes 3 pixels off the centre and then onto it: a centre at y 10 is reached from 7, one at y
    // 3 from 6, so the detour does not leave the viewport at the top.
    const QPoint row = view->visualRect(view->model()->index(index, 0)).center();
    // The list takes a release as a choice only once the mouse has moved since it opened.
    QTest::mouseMove(view->viewport(), row + QPoint(0, row.y() > 4 ? -3 : 3));
    QTest::mouseMove(view->viewport(), row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row);
    if (!QTest::qWaitFor([view] { return !view->window()->isVisible(); })) qWarning("the list did not close");
}

int OpenListRowHeight(TComboBox* selector) {
    selector->showPopup();
    // Measured while the list is open, when its rows have been laid out.
    const int height = selector->view()->visualRect(selector->view()->model()->index(0, 0)).height();
    selector->hidePopup();
    return height;
}

OpenList LookAtOpenList(TComboBox* selector) {
    selector->showPopup();
    QAbstractItemView* view = selector->view();
    if (!QTest::qWaitForWindowExposed(view->window())) qWarning("the list did not open");
    OpenList seen;
    seen.width = view->window()->width();
    seen.rowHeight = view->visualRect(view->model()->index(0, 0)).height();
    // Whole rows only: a viewport of 160 with rows of 20 gives 8. The test for 0 guards against
    // dividing by the height of an empty list's row.
    seen.rowsShown = seen.rowHeight > 0 ? view->viewport()->height() / seen.rowHeight : 0;
    seen.horizontalScrollBar = view->horizontalScrollBar()->isVisible();
    // A row's text is drawn inside the row less a margin on either side, and cut to "…" where it needs more.
    const QFontMetrics metrics(view->font());
    // The style's item text margin is this metric plus one pixel, so with a metric of 2 a text 90
    // wide needs 96.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect viewport = view->viewport()->rect();
    for (int row = 0; row < selector->count(); ++row) {
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        // Only the part of the row inside the viewport counts. Both right edges are inclusive,
        // hence the 1: a row from 0 to 99 in a viewport from 0 to 89 leaves 90.
        const int room = std::min(rect.right(), viewport.right()) - std::max(rect.left(), viewport.left()) + 1;
        if (metrics.horizontalAdvance(selector->itemText(row)) + 2 * margin > room)
            seen.cutEntries << selector->itemText(row);
    }
    selector->hidePopup();
    return seen;
}

QStringList OpenListFaults() {
    QStringList faults;
    for (TComboBox* list : vorlek->findChildren<TComboBox*>()) {
        // The page must be in front, as the list opens from a selector that is on screen.
        ShowPage(PageOf(list));
        const OpenList open = LookAtOpenList(list);
        const QString name = list->objectName();
        for (const QString& entry : open.cutEntries) faults << name + QStringLiteral(": cut ") + entry;
        // A list of 4 entries with a limit of 8 should show 4, one of 12 should show 8.
        if (open.rowsShown != std::min(list->count(), list->maxVisibleItems()))
            faults << name + QStringLiteral(": %1 rows shown").arg(open.rowsShown);
        if (open.horizontalScrollBar) faults << name + QStringLiteral(": horizontal scroll bar");
        if (open.width < list->width()) faults << name + QStringLiteral(": narrower than its box");
    }
    // Leaves the first page in front for whatever the test does next.
    ShowPage(vorlek->TabSheet1);
    return faults;
}

void TypeIntoList(TComboBox* selector, const QString& text) {
    selector->setFocus(Qt::TabFocusReason);
    // Needs an editable list: a list-only one has no line edit and gives null here.
    selector->lineEdit()->selectAll();
    TypeCharacters(selector, text);
}

void ShowPage(QWidget* page) {
    QTabBar* tabs = vorlek->pgcVorlek->TabRow();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(vorlek->pgcVorlek->indexOf(page)).center());
}

// Climbs from the control until the page control knows the widget as one of its pages. A page is
// its own answer, and a control outside the pages gives null.
QWidget* PageOf(QWidget* control) {
    while (control && vorlek->pgcVorlek->indexOf(control) < 0) control = control->parentWidget();
    return control;
}

TEdit* FieldNamed(const QString& name) { return vorlek->findChild<TEdit*>(name); }

QLineEdit* TextOf(QWidget* input) {
    // Null for a list-only selector, as for a widget that is neither kind of input.
    if (auto* list = qobject_cast<TComboBox*>(input)) return list->lineEdit();
    return qobject_cast<QLineEdit*>(input);
}

std::vector<SeenBox> Click(QWidget* control, CloseBy close) {
    return BoxesDuring([control] { QTest::mouseClick(control, Qt::LeftButton); }, close);
}

// The tab row itself is not part of the chain, and the page in front decides which controls are in
// it.
QList<QWidget*> TabChain(Tvorlek* window) {
    QWidget* tabRow = (window ? window : vorlek)->pgcVorlek->TabRow();
    tabRow->setFocus(Qt::TabFocusReason);
    QList<QWidget*> chain;
    // The limit of 40 ends the walk if the focus never comes back to the tab row. A chain of 40
    // therefore means the round was not completed.
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (focused == tabRow || !focused) break;
        // An editable list's text stands for the list.
        if (auto* list = qobject_cast<TComboBox*>(focused->parentWidget()); list && list->lineEdit() == focused)
            focused = list;
        chain << focused;
    }
    return chain;
}

void ResetPage() {
    // Run through BoxesDuring so that a box opened by the button is closed instead of blocking;
    // what was read of it is dropped.
    BoxesDuring([] { QTest::mouseClick(vorlek->Button2, Qt::LeftButton); });
}

bool WhileOpen(TForm* form, const std::function<void()>& check) {
    bool active = false;
    // Queued before ShowModal, which blocks, so it runs inside the form's own event loop. The
    // references it captures stay valid because ShowModal returns before this function does.
    QTimer::singleShot(0, form, [&] {
        // Not qWaitForWindowActive: a window over the main form counts as active while the main form is.
        active = QTest::qWaitFor([form] { return QApplication::activeWindow() == form; });
        if (active) check();
        // Closed even if it never became active, as ShowModal would otherwise not return.
        form->close();
    });
    form->ShowModal();
    if (!QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 2000))
        qWarning("no window became active after the form closed");
    return active;
}

bool RepaintedThrice(QWidget* window) {
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++count;
            // Only counts: returning false lets the window go on to paint as usual.
            return false;
        }
    } paints;
    window->installEventFilter(&paints);
    bool done = true;
    for (int wanted = 1; wanted <= 3 && done; ++wanted) {
        // Asked for one at a time, because several updates before the next pass of the event loop
        // would be merged into a single paint. The first wait that runs out ends the loop.
        window->update();
        done = QTest::qWaitFor([&] { return paints.count >= wanted; });
    }
    window->removeEventFilter(&paints);
    return done;
}

bool IsLoaded(const QString& library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    // A substring match against the whole map, paths included, so a short name can match more than
    // one library. Where the file cannot be opened, as on a system without /proc, the answer is
    // false.
    return maps.open(QIODevice::ReadOnly) && QString::fromLatin1(maps.readAll()).contains(library);
}
