// Random texts pasted into every page and random keystrokes sent to the main
// window, each checked against the core: every box that appears must be the
// one the calculation the action starts gives for what its controls hold
// (its prompt, its failure in the failure report, the plain message), or a
// reference window from its button; a paste's calculation without a box
// shows its results; and a key typed into a filtered field leaves it as the
// field's filter rule says. Afterwards every page still computes an example.
// The seed is printed; QUENLOR_RANDOM_SEED replays a run, and
// QUENLOR_RANDOM_KEYSTROKES makes it shorter or longer (a tenth as many
// pastes per page). The keystrokes and each page's pastes draw from streams
// of their own, so that each replays alone: the keystrokes by their
// function's name, the pastes of every n-th page from the i-th on by
// QUENLOR_RANDOM_PAGES=i/n.

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "core_answers.h"
#include "harness.h"
#include "toolkit/typed_character.h"
#include "typed_answers.h"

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

// Where random input goes on a page.
struct Page {
    QWidget* sheet;
    QList<QWidget*> inputs;       // fields and editable lists that take a paste
    QList<TComboBox*> selectors;  // moved with the arrow keys now and then
};

QList<Page> pages() {
    Tvorlek* v = vorlek;
    const QList<TComboBox*> bands{v->ComboBox4, v->ComboBox5,  v->ComboBox6,  v->ComboBox7, v->ComboBox8,
                                  v->ComboBox9, v->ComboBox10, v->ComboBox11, v->ComboBox12};
    return {
        {v->TabSheet1, {v->Edit3, v->Edit1, v->Edit2}, {v->ComboBox3, v->ComboBox1, v->ComboBox2}},
        {v->ts1, {v->Edit16, v->Edit17, v->cbb1, v->cbb2}, {v->cbb1, v->cbb2}},
        {v->TabSheet2, {v->Edit6, v->Edit7}, {}},
        {v->TabSheet3, {v->Edit10, v->Edit11, v->Edit13, v->Edit14}, {}},
        {v->ts2, {bands.begin(), bands.end()}, bands},
        {v->ts3, {v->Edit21}, {}},
        {v->TabSheet4, {}, {}},
    };
}

// The boxes an action opened, against the one its calculation answers
// (empty: none) and the reference window its button may open: each must be
// that, and at most one shows. Empty when they are; else the first that is not.
QString unexpectedBox(const std::vector<SeenBox>& boxes, const QString& answer, const TForm* window = nullptr) {
    if (boxes.size() > 1) return QStringLiteral("%1 boxes, the second %2").arg(boxes.size()).arg(Described(boxes[1]));
    for (const SeenBox& box : boxes) {
        const bool referenceWindow = window && box.kind.isEmpty() && box.caption == window->windowTitle();
        if (!referenceWindow && Described(box) != answer)
            return Described(box) + (answer.isEmpty() ? QStringLiteral(" where none is due") : ", not " + answer);
    }
    return {};
}

// Empty when an action agrees with the calculation's answer: at most that
// box (or the reference window) shows, and where the calculation ran, its
// box showed or the page shows its results.
QString disagreement(const std::vector<SeenBox>& boxes, const QString& answer, const Calculation* ran,
                     const TForm* window = nullptr) {
    const QString fault = unexpectedBox(boxes, answer, window);
    if (!fault.isEmpty() || !ran) return fault;
    if (!answer.isEmpty()) return boxes.empty() ? QStringLiteral("no box where %1 is due").arg(answer) : QString();
    return ResultsNotShown(ran->answer());
}

// What a group that recomputes on each change reads: its lists' positions.
// While they stay, it need not have run.
QList<int> positionsOf(const Calculation& calculation) {
    QList<int> positions;
    for (QWidget* input : calculation.inputs) {
        if (auto* list = qobject_cast<TComboBox*>(input)) positions << list->ItemIndex();
    }
    return positions;
}

// The reference window a button opens; null for none.
const TForm* referenceWindowOf(const QWidget* control) {
    if (control == vorlek->btn3) return Form3;
    if (control == vorlek->btn4) return Form2;
    return nullptr;
}

// Whether the text is the other with characters taken out, and nothing put in.
bool onlyDeletes(const QString& after, const QString& before) {
    qsizetype at = 0;
    for (const QChar character : after) {
        while (at < before.size() && before.at(at) != character) ++at;
        if (at++ == before.size()) return false;
    }
    return true;
}

// Empty when the field shows what the key leaves there: a typed character
// or control code as the field's filter rule decides it, and a key that
// types nothing only moves the caret or deletes. A result field keeps its text.
QString mistyped(const TEdit& field, const FieldShows& before, const QKeyEvent& key) {
    if (field.isReadOnly()) return field.text() == before.text ? QString() : QStringLiteral("the result field changed");
    const FilterRule rule = RuleOfField(field.objectName());
    if (!rule) return {};
    const KeyTyping typing = TypingOf(key);
    if (typing.kind == KeyTyping::Text) return NotShown(field, AfterTypedText(rule, before, typing.text));
    if (typing.kind == KeyTyping::ControlCode) {
        const std::optional<FieldShows> expected = AfterCode(rule, before, typing.code);
        return expected ? NotShown(field, *expected) : QString();
    }
    if (onlyDeletes(field.text(), before.text)) return {};
    return QStringLiteral("a key that types nothing made %1 of %2").arg(Described(Shows(field)), Described(before));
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
    int clicks_ = 0;  // presses of a Calculate button
    std::map<QString, int> outcomes_;

    // What the boxes were, counted for the closing lines, and the first fault: empty when there is none.
    QString looked(const std::vector<SeenBox>& boxes, const QString& fault) {
        for (const SeenBox& box : boxes) ++outcomes_[box.kind + QStringLiteral(" \"") + box.caption + '"'];
        if (boxes.empty()) ++outcomes_[QStringLiteral("no box")];
        return fault;
    }

    static QString failed(const QString& step, const QString& fault) {
        return QStringLiteral("seed %1, %2: %3").arg(seed()).arg(step, fault);
    }

    void printOutcomes(const char* phase) {
        qInfo("%s: %lld ms", phase, static_cast<long long>(clock_.restart()));
        for (const auto& [outcome, count] : outcomes_) qInfo("%s: %s x %d", phase, qPrintable(outcome), count);
        outcomes_.clear();
    }

    void moveSelector(TComboBox* selector) {
        QTest::keyClick(selector, random_.percent(50) ? Qt::Key_Down : Qt::Key_Up);
    }

    // A known calculation on every page, typed and clicked as a user does; it
    // shows the calculation's results for them.
    void everyPageStillComputes() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        GiveKeyboardBack();
        Tvorlek* v = vorlek;
        const struct {
            QWidget* sheet;
            TButton* reset;  // nullptr: the page has none
            QList<std::pair<TEdit*, QString>> inputs;
        } examples[] = {
            {v->TabSheet1, v->Button2, {{v->Edit3, "10"}, {v->Edit1, "100"}, {v->Edit2, "1"}}},
            {v->ts1, v->btn2, {{v->Edit16, "10"}, {v->Edit17, "1"}}},
            {v->TabSheet2, v->Button6, {{v->Edit6, "1"}}},
            {v->TabSheet3, v->Button8, {{v->Edit10, "220"}, {v->Edit11, "1936"}}},
            {v->TabSheet3, v->Button9, {{v->Edit13, "220"}, {v->Edit14, "1936"}}},
            {v->ts3, nullptr, {{v->Edit21, "104"}}},
        };
        for (const auto& [sheet, reset, inputs] : examples) {
            ShowPage(sheet);
            if (reset) QCOMPARE(Click(reset).size(), 0u);
            for (const auto& [field, text] : inputs) {
                TypeInto(field, text);
                QCOMPARE(field->text(), text);
            }
            const Calculation& calculation = *CalculationReading(inputs.front().first);
            QCOMPARE(Click(calculation.button).size(), 0u);
            QCOMPARE(notComputed(calculation), QString());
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
            QCOMPARE(notComputed(*CalculationReading(tolerance)), QString());
        }
    }

    // Empty when the calculation writes results and the page shows them; else what it does instead.
    static QString notComputed(const Calculation& calculation) {
        const QString box = AnswerBox(calculation);
        return box.isEmpty() ? ResultsNotShown(calculation.answer()) : QStringLiteral("it opens ") + box;
    }

private slots:
    void initTestCase() {
        qInfo("random seed %llu, %d keystrokes (set QUENLOR_RANDOM_SEED to replay another)",
              static_cast<unsigned long long>(seed()), keystrokes());
        pages_ = pages();
        clock_.start();
        for (const Calculation& calculation : Calculations()) {
            if (calculation.button) connect(calculation.button, &QAbstractButton::clicked, this, [this] { ++clicks_; });
        }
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
                const Calculation& calculation = *CalculationReading(input);
                // A Calculate reads the texts as they stand when it is clicked; a
                // page without one recomputes on the change, from what it then holds.
                const QList<int> positions = positionsOf(calculation);
                QString answer;
                const auto boxes = BoxesDuringAtOnce([&] {
                    PasteOver(TextOf(input), text);
                    if (!calculation.button) return;
                    if (!page.selectors.isEmpty() && random_.percent(20)) moveSelector(random_.pick(page.selectors));
                    answer = AnswerBox(calculation);
                    calculation.button->click();
                });
                if (!calculation.button) answer = AnswerBox(calculation);
                const bool ran = calculation.button || positionsOf(calculation) != positions;
                const auto where = [&] {
                    return QStringLiteral("paste %1 \"%2\" into %3").arg(step).arg(text, input->objectName());
                };
                QString fault = looked(boxes, disagreement(boxes, answer, ran ? &calculation : nullptr));
                if (!fault.isEmpty()) QFAIL(qPrintable(failed(where(), fault)));
                if (calculation.button) continue;
                TComboBox* band = random_.pick(page.selectors);
                const Calculation& group = *CalculationReading(band);
                const QList<int> groupPositions = positionsOf(group);
                const auto moved = BoxesDuringAtOnce([&] { moveSelector(band); });
                const bool groupRan = positionsOf(group) != groupPositions;
                fault = looked(moved, disagreement(moved, AnswerBox(group), groupRan ? &group : nullptr));
                if (!fault.isEmpty())
                    QFAIL(
                        qPrintable(failed(where() + QStringLiteral(", then a move of ") + band->objectName(), fault)));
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
            auto* field = qobject_cast<TEdit*>(target);
            const FieldShows before = field ? Shows(*field) : FieldShows{};
            // A button's calculation reads what the fields hold before the key;
            // a list's, the choice the key made.
            const Calculation* calculation = CalculationStartedBy(target);
            const bool recomputes = calculation && !calculation->button;
            QString answer = calculation && calculation->button ? AnswerBox(*calculation) : QString();
            const QList<int> positions = recomputes ? positionsOf(*calculation) : QList<int>();
            const int clicksBefore = clicks_;
            const auto boxes = BoxesDuringAtOnce(
                [&] { QTest::sendKeyEvent(QTest::Click, target, stroke.key, stroke.text, stroke.modifiers); });
            // A key that pressed no Calculate started nothing; one that did shows its answer.
            const bool pressed = clicks_ != clicksBefore;
            if (calculation && calculation->button && !pressed) answer.clear();
            if (recomputes) answer = AnswerBox(*calculation);
            const bool ran = pressed || (recomputes && positionsOf(*calculation) != positions);
            if (pressed) ++outcomes_[QStringLiteral("Calculate pressed by a key")];
            QString fault =
                looked(boxes, disagreement(boxes, answer, ran ? calculation : nullptr, referenceWindowOf(target)));
            if (fault.isEmpty() && field && boxes.empty()) {
                fault =
                    mistyped(*field, before, QKeyEvent(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text));
                if (RuleOfField(targetName)) ++outcomes_[QStringLiteral("keys into a filtered field")];
                if (field->text() != before.text) ++outcomes_[QStringLiteral("keys that changed a filtered field")];
            }
            const auto where = [&] {
                return QStringLiteral("keystroke %1: key %2 modifiers %3 text \"%4\" to %5")
                    .arg(step)
                    .arg(int(stroke.key), 0, 16)
                    .arg(stroke.modifiers.toInt(), 0, 16)
                    .arg(stroke.text, targetName);
            };
            if (!fault.isEmpty()) QFAIL(qPrintable(failed(where(), fault)));
        }
        printOutcomes("keystrokes");
        everyPageStillComputes();
    }
};

QUENLOR_UI_TEST_MAIN(RandomInput)
#include "ui_random_input.moc"
