// Random texts pasted into every page and random keystrokes sent to the main
// window. Every box that appears must be one that the page in front defines:
// its prompts, the failure report with a conversion failure that quotes a
// text as it stands or a floating-point failure its arithmetic can raise, and
// the SG3525 page's plain message. Afterwards every page still computes its
// worked example. The seed is printed; QUENLOR_RANDOM_SEED replays a run, and
// QUENLOR_RANDOM_KEYSTROKES makes it shorter or longer (a tenth as many pastes
// per page). The keystrokes and each page's pastes draw from streams of their
// own, so that each replays alone: the keystrokes by their function's name,
// the pastes of every n-th page from the i-th on by QUENLOR_RANDOM_PAGES=i/n.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "harness.h"

namespace {

constexpr int kDefaultKeystrokes = 100000;
constexpr int kKeystrokesPerPaste = 10;       // a page takes a tenth as many pastes as there are keystrokes
constexpr int kKeystrokesPerPage = 1000;      // then another page is brought to the front
constexpr int kKeystrokesBetweenEvents = 50;  // pending paints and deferred deletes run between
constexpr int kLongestText = 36;
constexpr int kShortText = 8;
constexpr std::uint64_t kDefaultSeed = 20240611;

const QString kPasteAlphabet = QStringLiteral("0123456789.,+-eE$x    abcfXZ中文电阻");
const QString kNumberAlphabet = QStringLiteral("0123456789000.+-e9 ");
// Printable keys: ASCII, and two that a Chinese or European layout types.
const QString kPrintableKeys = [] {
    QString keys;
    for (char16_t c = 0x20; c < 0x7F; ++c) keys += QChar(c);
    return keys + QStringLiteral("中é");
}();

std::uint64_t seed() {
    const char* given = std::getenv("QUENLOR_RANDOM_SEED");
    return given && *given ? std::strtoull(given, nullptr, 10) : kDefaultSeed;
}

int keystrokes() {
    const char* given = std::getenv("QUENLOR_RANDOM_KEYSTROKES");
    return given && *given ? std::atoi(given) : kDefaultKeystrokes;
}

// Whether this run pastes into the page at this place among those that take pastes.
bool pastesInto(int place) {
    int first = 0, every = 1;
    if (const char* given = std::getenv("QUENLOR_RANDOM_PAGES")) std::sscanf(given, "%d/%d", &first, &every);
    return every > 0 && place % every == first;
}

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // Plain modulo, so that a seed replays the same run with any standard library.
    int below(int bound) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(bound)); }
    bool percent(int chance) { return below(100) < chance; }
    template <class List>
    auto pick(const List& list) {
        return list.at(below(static_cast<int>(list.size())));
    }

private:
    std::mt19937_64 engine_;
};

// Half the texts come from the characters of numbers alone, and half are
// short, so that readable values, zeros and values beyond range come up as
// often as refused texts.
QString randomText(Random& random) {
    const QString& alphabet = random.percent(50) ? kNumberAlphabet : kPasteAlphabet;
    const int length = random.below((random.percent(50) ? kShortText : kLongestText) + 1);
    QString text;
    for (int at = 0; at < length; ++at) text += alphabet.at(random.below(int(alphabet.size())));
    return text;
}

QString floatFailure(const QString& text) {
    return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}
QString integerFailure(const QString& text) { return QStringLiteral("'%1' is not a valid integer value").arg(text); }

// The digit text a band group reads from its digit bands: the first band's digit is its position
// plus one, the others their positions, "-1" for a band without an entry.
QString digitText(const QList<TComboBox*>& bands) {
    QString text = QString::number(bands.front()->ItemIndex() + 1);
    for (qsizetype at = 1; at < bands.size(); ++at) text += QString::number(bands[at]->ItemIndex());
    return text;
}

const QString kOverflow = QStringLiteral("Floating point overflow");
const QString kZeroDivide = QStringLiteral("Floating point division by zero");

// What a page may answer, and where random input goes on it.
struct Page {
    QWidget* sheet;
    QList<QWidget*> inputs;                             // fields and editable lists that take a paste
    QList<TComboBox*> selectors;                        // moved with the arrow keys now and then
    std::function<TButton*(QWidget* input)> calculate;  // nullptr: the paste and each choice recompute
    QStringList warnings, errors;
    QStringList mathFailures;                         // floating-point failures its arithmetic can raise
    std::function<QStringList()> conversionFailures;  // possible now, for the texts as they stand
    bool answersUnreadableItself = false;             // a plain message instead of the failure report
};

QList<Page> pages() {
    Tvorlek* v = vorlek;
    const auto floats = [](QList<TEdit*> fields) {
        return [fields] {
            QStringList failures;
            for (TEdit* field : fields) failures << floatFailure(field->text());
            return failures;
        };
    };
    const auto button = [](TButton* b) { return [b](QWidget*) { return b; }; };
    const QList<TComboBox*> fourBands{v->ComboBox4, v->ComboBox5, v->ComboBox6, v->ComboBox7};
    const QList<TComboBox*> fiveBands{v->ComboBox8, v->ComboBox9, v->ComboBox10, v->ComboBox11, v->ComboBox12};
    const QList<TComboBox*> bands = fourBands + fiveBands;
    return {
        {v->TabSheet1,
         {v->Edit3, v->Edit1, v->Edit2},
         {v->ComboBox3, v->ComboBox1, v->ComboBox2},
         button(v->Button1),
         {"请输入RT！", "请输入RD！", "请输入CT！"},
         {"RT和RD不能同时为0!", "CT不能为0!"},
         // RT and RD of opposite signs can cancel exactly.
         {kOverflow, kZeroDivide},
         floats({v->Edit3, v->Edit1, v->Edit2}),
         true},
        {v->ts1,
         {v->Edit16, v->Edit17, v->cbb1, v->cbb2},
         {v->cbb1, v->cbb2},
         button(v->btn1),
         {"请输入RT!", "请输入CT!"},
         {},
         {kOverflow, kZeroDivide},
         floats({v->Edit16, v->Edit17})},
        {v->TabSheet2,
         {v->Edit6, v->Edit7},
         {},
         button(v->Button5),
         {"请输入直径!", "无效的直径!", "请输入根数!"},
         {},
         {kOverflow},
         [v] {
             return QStringList{floatFailure(v->Edit6->text()), integerFailure(v->Edit7->text())};
         }},
        {v->TabSheet3,
         {v->Edit10, v->Edit11, v->Edit13, v->Edit14},
         {},
         [v](QWidget* input) { return input == v->Edit10 || input == v->Edit11 ? v->Button7 : v->Button3; },
         {"请输入电压!", "请输入电阻!"},
         {"无效的电压值！", "电阻=0 ?\n\n短路了..."},
         {kOverflow},
         floats({v->Edit10, v->Edit11, v->Edit13, v->Edit14})},
        {v->ts2,
         {bands.begin(), bands.end()},
         bands,
         {},
         {},
         {},
         {},
         [=] {
             return QStringList{integerFailure(digitText(fourBands.first(2))),
                                integerFailure(digitText(fiveBands.first(3)))};
         }},
        // The code is read in pieces: the first character, the first two, the third.
        {v->ts3,
         {v->Edit21},
         {},
         button(v->btn5),
         {"必须输入三位数字", "无效的值!"},
         {},
         {},
         [v] {
             const QString code = v->Edit21->text();
             return QStringList{integerFailure(code.left(1)), integerFailure(code.left(2)),
                                integerFailure(code.mid(2, 1))};
         }},
        {v->TabSheet4, {}, {}, {}, {}, {}, {}, [] { return QStringList{}; }},
    };
}

const Page& pageInFront(const QList<Page>& pages) {
    for (const Page& page : pages) {
        if (vorlek->pgcVorlek->currentWidget() == page.sheet) return page;
    }
    return pages.back();
}

// The outcome's name when the page defines the box, an empty text otherwise.
QString outcomeOf(const SeenBox& box, const Page& page) {
    const bool messageBox = box.kind == "QMessageBox";
    if (messageBox && box.caption == "消息" && box.icon == QMessageBox::Warning && page.warnings.contains(box.text))
        return QStringLiteral("warning");
    if (messageBox && box.caption == "错误" && box.icon == QMessageBox::Critical && page.errors.contains(box.text))
        return QStringLiteral("error");
    if (messageBox && box.caption == "Quenlor V1.2" && box.icon == QMessageBox::Critical) {
        for (const QString& failure : page.mathFailures) {
            if (box.text == failure + '.') return QStringLiteral("report: ") + failure;
        }
        if (!page.answersUnreadableItself) {
            for (const QString& failure : page.conversionFailures()) {
                if (box.text == failure + '.') return QStringLiteral("report: conversion failure");
            }
        }
    }
    if (box.kind == "PlainMessage" && box.caption == "Quenlor V1.2" && page.answersUnreadableItself) {
        for (const QString& failure : page.conversionFailures()) {
            if (box.text == QStringLiteral("输入值无效!\n\n") + failure) return QStringLiteral("plain message");
        }
    }
    // The pages' buttons open the reference windows, modal to the program.
    if (box.kind.isEmpty() && (box.caption == Form2->windowTitle() || box.caption == Form3->windowTitle()))
        return QStringLiteral("reference window");
    return {};
}

QString describe(const SeenBox& box) {
    return QStringLiteral("%1 \"%2\" icon %3: \"%4\"").arg(box.kind, box.caption).arg(int(box.icon)).arg(box.text);
}

struct Keystroke {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

// A key as the platform reports it: the text a letter types with Control is
// its control code, Shift makes it a capital, Shift+Tab is Backtab.
Keystroke randomKeystroke(Random& random) {
    Qt::KeyboardModifiers modifiers;
    if (random.percent(15)) modifiers |= Qt::ControlModifier;
    if (random.percent(20)) modifiers |= Qt::ShiftModifier;
    if (random.percent(8)) modifiers |= Qt::AltModifier;
    if (random.percent(8)) modifiers |= Qt::KeypadModifier;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (random.percent(55)) {
        QChar typed = random.pick(kPrintableKeys);
        const bool letter = typed.unicode() < 0x80 && typed.isLetter();
        if (letter) typed = shift ? typed.toUpper() : typed.toLower();
        const auto key = Qt::Key(typed.toUpper().unicode());
        if (letter && modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier))
            return {key, QString(QChar(char16_t(typed.toUpper().unicode() - u'A' + 1))), modifiers};
        return {key, QString(typed), modifiers};
    }
    static const QList<std::pair<Qt::Key, const char*>> commands{
        {Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, "\x7f"}, {Qt::Key_Left, ""},    {Qt::Key_Right, ""},
        {Qt::Key_Up, ""},          {Qt::Key_Down, ""},       {Qt::Key_Home, ""},    {Qt::Key_End, ""},
        {Qt::Key_Tab, "\t"},       {Qt::Key_Return, "\r"},   {Qt::Key_Enter, "\r"}, {Qt::Key_Escape, "\x1b"},
    };
    auto [key, text] = random.pick(commands);
    if (key == Qt::Key_Tab && shift) key = Qt::Key_Backtab;
    if (key == Qt::Key_Enter) modifiers |= Qt::KeypadModifier;
    return {key, QString::fromLatin1(text), modifiers};
}

// Keys go where the platform sends them: to an open list, else to the
// focused control of the main window.
QWidget* keyboardTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
    GiveKeyboardBack();
    if (QWidget* focused = QApplication::focusWidget()) return focused;
    return vorlek;
}

QtMessageHandler previousHandler = nullptr;

// The offscreen platform notes this for every box it shows: tens of
// thousands of lines that would hide the test's own output.
void withoutSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(QLatin1String("propagateSizeHints"))) return;
    previousHandler(type, context, message);
}

}  // namespace

class RandomInput : public QObject {
    Q_OBJECT

    Random random_{seed()};
    QList<Page> pages_;
    QElapsedTimer clock_;
    std::map<QString, int> outcomes_;

    // The first box that is not one the page defines, described; empty when all are.
    QString unexpected(const std::vector<SeenBox>& boxes, const Page& page) {
        for (const SeenBox& box : boxes) {
            const QString outcome = outcomeOf(box, page);
            if (outcome.isEmpty()) return describe(box);
            ++outcomes_[outcome];
        }
        if (boxes.empty()) ++outcomes_[QStringLiteral("no box")];
        return {};
    }

    static QString failed(const QString& step, const QString& box) {
        return QStringLiteral("seed %1, %2: unexpected box %3").arg(seed()).arg(step, box);
    }

    void printOutcomes(const char* phase) {
        qInfo("%s: %lld ms", phase, static_cast<long long>(clock_.restart()));
        for (const auto& [outcome, count] : outcomes_) qInfo("%s: %s x %d", phase, qPrintable(outcome), count);
        outcomes_.clear();
    }

    void moveSelector(TComboBox* selector) {
        QTest::keyClick(selector, random_.percent(50) ? Qt::Key_Down : Qt::Key_Up);
    }

    // A known calculation on every page, typed and clicked as a user does.
    void everyPageStillComputes() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        GiveKeyboardBack();
        Tvorlek* v = vorlek;
        const struct {
            QWidget* sheet;
            TButton* reset;  // nullptr: the page has none
            QList<std::pair<TEdit*, QString>> inputs;
            TButton* calculate;
            TEdit* result;
            QString expected;
        } examples[] = {
            {v->TabSheet1,
             v->Button2,
             {{v->Edit3, "10"}, {v->Edit1, "100"}, {v->Edit2, "1"}},
             v->Button1,
             v->Edit4,
             "146.4129"},
            {v->ts1, v->btn2, {{v->Edit16, "10"}, {v->Edit17, "1"}}, v->btn1, v->Edit18, "110.0000"},
            {v->TabSheet2, v->Button6, {{v->Edit6, "1"}}, v->Button5, v->Edit8, "0.7854"},
            {v->TabSheet3, v->Button8, {{v->Edit10, "220"}, {v->Edit11, "1936"}}, v->Button7, v->Edit12, "25.00"},
            {v->TabSheet3, v->Button9, {{v->Edit13, "220"}, {v->Edit14, "1936"}}, v->Button3, v->Edit15, "25.00"},
            {v->ts3, nullptr, {{v->Edit21, "104"}}, v->btn5, v->Edit24, "100000"},
        };
        for (const auto& [sheet, reset, inputs, calculate, result, expected] : examples) {
            ShowPage(sheet);
            if (reset) QCOMPARE(Click(reset).size(), 0u);
            for (const auto& [field, text] : inputs) {
                TypeInto(field, text);
                QCOMPARE(field->text(), text);
            }
            QCOMPARE(Click(calculate).size(), 0u);
            QCOMPARE(result->text(), expected);
        }

        // A group computes on every choice and fails while a digit band has no
        // entry, so only the last choice of each group is looked at.
        ShowPage(v->ts2);
        for (const auto& [band, index] : {std::pair{v->ComboBox4, 0},
                                          {v->ComboBox5, 5},
                                          {v->ComboBox6, 2},
                                          {v->ComboBox8, 3},
                                          {v->ComboBox9, 7},
                                          {v->ComboBox10, 0},
                                          {v->ComboBox11, 3}}) {
            BoxesDuring([band = band, index = index] { ChooseFromList(band, index); });
        }
        for (const auto& [tolerance, index] : {std::pair{v->ComboBox7, 1}, {v->ComboBox12, 3}}) {
            QCOMPARE(BoxesDuring([tolerance = tolerance] { ChooseFromList(tolerance, 0); }).size(), 0u);
            QCOMPARE(BoxesDuring([tolerance = tolerance, index = index] { ChooseFromList(tolerance, index); }).size(),
                     0u);
        }
        QCOMPARE(v->Edit25->text(), QStringLiteral("1500 ±5%"));
        QCOMPARE(v->Edit27->text(), QStringLiteral("470000 ±1%"));
    }

private slots:
    void initTestCase() {
        qInfo("random seed %llu, %d keystrokes (set QUENLOR_RANDOM_SEED to replay another)",
              static_cast<unsigned long long>(seed()), keystrokes());
        pages_ = pages();
        clock_.start();
        previousHandler = qInstallMessageHandler(withoutSizeHintNotes);
    }

    void randomPastes() {
        int place = 0;
        for (const Page& page : pages_) {
            if (page.inputs.isEmpty() || !pastesInto(place++)) continue;
            random_ = Random(seed() + 1 + std::uint64_t(place));
            ShowPage(page.sheet);
            for (int step = 0; step < keystrokes() / kKeystrokesPerPaste; ++step) {
                QWidget* input = random_.pick(page.inputs);
                const QString text = randomText(random_);
                // A box quotes the texts as they stand when it shows: each change is looked at on its own.
                QString box = unexpected(BoxesDuringAtOnce([&] {
                                             PasteOver(TextOf(input), text);
                                             if (page.calculate && !page.selectors.isEmpty() && random_.percent(20))
                                                 moveSelector(random_.pick(page.selectors));
                                             if (page.calculate) page.calculate(input)->click();
                                         }),
                                         page);
                const auto where = [&] {
                    return QStringLiteral("paste %1 \"%2\" into %3").arg(step).arg(text, input->objectName());
                };
                if (!box.isEmpty()) QFAIL(qPrintable(failed(where(), box)));
                if (page.calculate) continue;
                TComboBox* band = random_.pick(page.selectors);
                box = unexpected(BoxesDuringAtOnce([&] { moveSelector(band); }), page);
                if (!box.isEmpty())
                    QFAIL(qPrintable(failed(where() + QStringLiteral(", then a move of ") + band->objectName(), box)));
            }
        }
        printOutcomes("pastes");
        everyPageStillComputes();
    }

    void randomKeystrokes() {
        random_ = Random(seed());
        for (int step = 0; step < keystrokes(); ++step) {
            if (step % kKeystrokesPerPage == 0) {
                if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
                ShowPage(random_.pick(pages_).sheet);
                vorlek->pgcVorlek->TabRow()->setFocus(Qt::TabFocusReason);
            }
            if (step % kKeystrokesBetweenEvents == 0) QCoreApplication::processEvents();
            const Keystroke stroke = randomKeystroke(random_);
            QWidget* target = keyboardTarget();
            const QString targetName = target->objectName();
            const QString box =
                unexpected(BoxesDuringAtOnce([&] {
                               QTest::sendKeyEvent(QTest::Click, target, stroke.key, stroke.text, stroke.modifiers);
                           }),
                           pageInFront(pages_));
            const auto where = [&] {
                return QStringLiteral("keystroke %1: key %2 modifiers %3 to %4")
                    .arg(step)
                    .arg(int(stroke.key), 0, 16)
                    .arg(stroke.modifiers.toInt(), 0, 16)
                    .arg(targetName);
            };
            if (!box.isEmpty()) QFAIL(qPrintable(failed(where(), box)));
        }
        printOutcomes("keystrokes");
        everyPageStillComputes();
    }
};

QUENLOR_UI_TEST_MAIN(RandomInput)
#include "ui_random_input.moc"
