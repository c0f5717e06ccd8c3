#pragma once
// The font the window descriptions give their pages' text.

#include <QFont>
#include <QString>

// The family and size the descriptions name.
QString FormTextFamily();
inline constexpr int kFormTextPixels = 12;

// Qt lays out each field's empty text in the application's default font
// before the field takes its own, so making the first field would load a
// font that nothing on screen uses. While a form's or a page's controls
// are made, the default is the font the forms draw their text in;
// afterwards it is Qt's again, for the message boxes.
class FormTextFontAsDefault {
public:
    FormTextFontAsDefault();
    ~FormTextFontAsDefault();
    FormTextFontAsDefault(const FormTextFontAsDefault&) = delete;
    FormTextFontAsDefault& operator=(const FormTextFontAsDefault&) = delete;

private:
    QFont saved_;
};
