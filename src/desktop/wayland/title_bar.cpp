#include "desktop/title_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <vector>

#include "desktop/window_frames.h"

namespace {

const QString kTitleBarName = QStringLiteral("title bar");

// In the window's own pixels. The frame is one pixel round the whole window;
// the bar stands inside it at the top, its last row a line above the inside.
constexpr int kFrame = 1;
constexpr int kBarHeight = 24;
constexpr int kIconIndent = 4, kIcon = 16, kIconGap = 6;
constexpr int kCaptionLeft = kIconIndent + kIcon + kIconGap;  // from the bar's left end
constexpr int kCaptionGap = 8;                                // between the caption and the first button
constexpr int kButtonWidth = 26, kButtonHeight = 18, kButtonGap = 2, kButtonsMargin = 3;
constexpr int kCaptionPixels = 13;
constexpr double kGlyphHalf = 4.0;

const QColor kCloseLit(0xc4, 0x2b, 0x1c);

// The family is named, so that the caption does not take the window's font.
QFont captionFont() {
    QFont font(QApplication::font().family());
    font.setPixelSize(kCaptionPixels);
    return font;
}

int buttonsWidth(int buttons) { return buttons * kButtonWidth + (buttons - 1) * kButtonGap + kButtonsMargin; }

enum class Glyph { Minimise, Close };

class BarButton : public QAbstractButton {
public:
    BarButton(Glyph glyph, const QString& name, const QString& spokenName, QWidget* parent)
        : QAbstractButton(parent), glyph_(glyph) {
        setObjectName(name);
        setAccessibleName(spokenName);
        // The keyboard keeps the window's own tab order.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        resize(kButtonWidth, kButtonHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QColor ink = palette().color(QPalette::ButtonText);
        if (isDown() || underMouse()) {
            QColor face = glyph_ == Glyph::Close ? kCloseLit : palette().color(QPalette::Midlight);
            painter.fillRect(rect(), isDown() ? face.darker(115) : face);
            if (glyph_ == Glyph::Close) ink = Qt::white;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 1.5));
        const QPointF centre = QRectF(rect()).center();
        if (glyph_ == Glyph::Close) {
            painter.drawLine(centre + QPointF(-kGlyphHalf, -kGlyphHalf), centre + QPointF(kGlyphHalf, kGlyphHalf));
            painter.drawLine(centre + QPointF(-kGlyphHalf, kGlyphHalf), centre + QPointF(kGlyphHalf, -kGlyphHalf));
        } else {
            painter.drawLine(centre + QPointF(-kGlyphHalf, kGlyphHalf), centre + QPointF(kGlyphHalf, kGlyphHalf));
        }
    }

private:
    Glyph glyph_;
};

// The frame and the bar: one widget as large as the window, under all its
// controls, which stand inside the frame and so never cover it.
class TitleBar : public QWidget {
public:
    explicit TitleBar(QWidget* window) : QWidget(window), window_(window), caption_(new QLabel(this)) {
        setObjectName(kTitleBarName);
        caption_->setObjectName(QStringLiteral("caption"));
        caption_->setFont(captionFont());
        caption_->setTextFormat(Qt::PlainText);
        caption_->setText(window->windowTitle());
        // A press on the caption drags the window like one on the bar.
        caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
            addButton(Glyph::Minimise, QStringLiteral("minimise"), QStringLiteral("最小化"),
                      [window] { window->showMinimized(); });
        // The compositor's close request ends in the same call: the window's closing runs as it does then.
        addButton(Glyph::Close, QStringLiteral("close"), QStringLiteral("关闭"), [window] {
            if (QWindow* handle = window->windowHandle()) handle->close();
            else window->close();
        });
        showActivation();
        window->installEventFilter(this);
        setGeometry(window->rect());
        lower();
        // Made as the window is being shown, it would otherwise stay hidden.
        show();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Resize: setGeometry(window_->rect()); break;
            case QEvent::WindowTitleChange: caption_->setText(window_->windowTitle()); break;
            case QEvent::WindowIconChange: update(); break;
            case QEvent::ActivationChange: showActivation(); break;
            default: break;
        }
        return false;
    }

    void resizeEvent(QResizeEvent*) override {
        int left = width() - kFrame - kButtonsMargin + kButtonGap;
        for (auto button = buttons_.rbegin(); button != buttons_.rend(); ++button) {
            left -= kButtonGap + kButtonWidth;
            (*button)->move(left, kFrame + (kBarHeight - kButtonHeight) / 2);
        }
        const int captionLeft = kFrame + kCaptionLeft;
        caption_->setGeometry(captionLeft, kFrame, std::max(0, left - kCaptionGap - captionLeft), kBarHeight - 1);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& colours = palette();
        const QRect bar(kFrame, kFrame, width() - 2 * kFrame, kBarHeight);
        if (window_->isActiveWindow()) {
            QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
            shade.setColorAt(0, colours.color(QPalette::Window).lighter(105));
            shade.setColorAt(1, colours.color(QPalette::Window).darker(110));
            painter.fillRect(bar, shade);
        } else {
            painter.fillRect(bar, colours.color(QPalette::Window));
        }
        painter.fillRect(bar.left(), bar.bottom(), bar.width(), 1, colours.color(QPalette::Mid));
        window_->windowIcon().paint(
            &painter, QRect(bar.left() + kIconIndent, bar.top() + (kBarHeight - kIcon) / 2, kIcon, kIcon));
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !inBar(event)) {
            event->ignore();
            return;
        }
        if (QWindow* handle = window_->windowHandle()) handle->startSystemMove();
    }

    // No maximising, and nothing else in its place.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (!inBar(event)) event->ignore();
    }

private:
    void addButton(Glyph glyph, const QString& name, const QString& spokenName, std::function<void()> press) {
        auto* button = new BarButton(glyph, name, spokenName, this);
        connect(button, &QAbstractButton::clicked, this, std::move(press));
        buttons_.push_back(button);
    }

    bool inBar(const QMouseEvent* event) const {
        return event->position().y() < kFrame + kBarHeight && event->position().y() >= kFrame;
    }

    void showActivation() {
        QPalette colours = caption_->palette();
        colours.setColor(QPalette::WindowText,
                         palette().color(window_->isActiveWindow() ? QPalette::WindowText : QPalette::Shadow));
        caption_->setPalette(colours);
        update();
    }

    QWidget* window_;
    QLabel* caption_;
    std::vector<BarButton*> buttons_;
};

QSize grown(const QSize& size, const QMargins& frame) {
    const auto grow = [](int length, int by) { return length >= QWIDGETSIZE_MAX ? length : length + by; };
    return {grow(size.width(), frame.left() + frame.right()), grow(size.height(), frame.top() + frame.bottom())};
}

// A window laid out by a layout gives it a smaller inside; one whose controls
// stand where its description put them moves them and grows.
void makeRoom(QWidget* window, const QWidget* bar, const QMargins& frame) {
    if (window->layout()) {
        window->setContentsMargins(window->contentsMargins() + frame);
        return;
    }
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != bar && !control->isWindow()) control->move(control->pos() + QPoint(frame.left(), frame.top()));
    window->setMaximumSize(grown(window->maximumSize(), frame));
    window->setMinimumSize(grown(window->minimumSize(), frame));
    window->resize(grown(window->size(), frame));
}

}  // namespace

QMargins TitleBarFrame(const QWidget* window) {
    if (!window->findChild<QWidget*>(kTitleBarName, Qt::FindDirectChildrenOnly)) return {};
    return {kFrame, kFrame + kBarHeight, kFrame, kFrame};
}

void AddTitleBar(QWidget* window) {
    if (!ProgramDrawsTitleBars() || !window->windowFlags().testFlag(Qt::FramelessWindowHint)) return;
    if (window->findChild<QWidget*>(kTitleBarName, Qt::FindDirectChildrenOnly)) return;
    const auto* bar = new TitleBar(window);
    makeRoom(window, bar, TitleBarFrame(window));
}

int CaptionWidth(const QString& caption) {
    if (!ProgramDrawsTitleBars()) return 0;
    return kCaptionLeft + QFontMetrics(captionFont()).horizontalAdvance(caption) + kCaptionGap + buttonsWidth(1);
}
