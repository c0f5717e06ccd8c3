#pragma once
// The two reference windows as the tests know them, and one table row each.

#include <QRect>
#include <QScrollBar>
#include <QSize>
#include <QTest>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

struct ReferenceWindow {
    TForm* form;
    QWidget* page;  // of the main window, holding the button that opens it
    TButton* opening;
    TScrollBox* box;
    TImage* image;
    QString caption;
    QSize client;
    QRect picture;  // within the scrolled contents
};

inline std::vector<ReferenceWindow> ReferenceWindows() {
    return {
        {Form2,
         vorlek->ts3,
         vorlek->btn4,
         Form2->scrlbx1,
         Form2->img1,
         QStringLiteral("电容基础知识"),
         {479, 283},
         {24, 0, 412, 581}},
        {Form3,
         vorlek->ts2,
         vorlek->btn3,
         Form3->scrlbx1,
         Form3->img1,
         QStringLiteral("色环电阻详解"),
         {487, 283},
         {72, 0, 363, 752}},
    };
}

// A "window" column with one row for each reference window.
inline void AddReferenceWindowRows() {
    QTest::addColumn<int>("window");
    QTest::newRow("Form2") << 0;
    QTest::newRow("Form3") << 1;
}

inline ReferenceWindow FetchedReferenceWindow() {
    QFETCH(int, window);
    return ReferenceWindows().at(std::size_t(window));
}
