#pragma once
// A static text: background colour, alignment, fixed size or sized to its text.

#include <QColor>
#include <QLabel>
#include <string>

#include "toolkit/design_density.h"

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE setColor)
    Q_PROPERTY(bool autoSize READ AutoSize WRITE setAutoSize)
public:
    explicit TLabel(QWidget* parent = nullptr);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    QColor Color() const;
    void setColor(const QColor& color);

    // Sized to its text; a hidden label takes its size when it is shown. One
    // aligned to the right keeps its right edge, one aligned to the left its left.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

    QUENLOR_DESIGN_DENSITY_FONT(QLabel)

    // Hides QLabel's own, so that a label sized to its text follows its text.
    void setText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitText();

    bool autoSize_ = false;
    // Sized when it comes into view: measuring a text loads the glyphs of
    // its font, which costs start-up time and memory for pages not shown.
    bool unfitted_ = false;
};
