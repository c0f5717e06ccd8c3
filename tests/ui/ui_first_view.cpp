// The main window as the program opens it, each check in a process of its
// own that has just started: title, size, border, icon, page in front, first
// focus, what start-up loads (image plugins, the Wayland library, fonts),
// and the resistor page's results, which nothing computes before a band changes.

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>

#include "Unit1.h"
#include "calc/resistor.h"
#include "core_answers.h"
#include "harness.h"

class FirstView : public QObject {
    Q_OBJECT

private slots:
    void opensAsTheProgramStarts() {
        QCOMPARE(vorlek->windowTitle(), QStringLiteral("Quenlor V1.2"));
        QCOMPARE(vorlek->objectName(), QStringLiteral("vorlek"));
        QCOMPARE(vorlek->size(), QSize(487, 317));
        QCOMPARE(vorlek->minimumSize(), QSize(487, 317));
        QCOMPARE(vorlek->maximumSize(), QSize(487, 317));
        const Qt::WindowFlags flags = vorlek->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(vorlek->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(QStringLiteral(":/pictures/quenlor.ico")).convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(vorlek->pgcVorlek->geometry(), QRect(0, 0, 487, 317));
        QCOMPARE(vorlek->pgcVorlek->currentWidget(), static_cast<QWidget*>(vorlek->TabSheet1));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(vorlek->pgcVorlek->TabRow()));
        const QPoint screenCentre = vorlek->screen()->availableGeometry().center();
        QVERIFY2((vorlek->geometry().center() - screenCentre).manhattanLength() <= 2,
                 "the window is not centred on the screen");
    }

    // Start-up reads its pictures in the formats they are stored in; asking every
    // installed image plugin would load each of them and their libraries.
    void picturesLoadNoUnrelatedImagePlugin_data() {
        QTest::addColumn<QString>("library");
        for (const char* library : {"libqsvg.so", "libqgif.so", "libqjpeg.so"})
            QTest::newRow(library) << QString::fromLatin1(library);
    }
    void picturesLoadNoUnrelatedImagePlugin() {
        QFETCH(QString, library);
        QVERIFY2(!IsLoaded(library), qPrintable(library + " was loaded"));
    }

    // Off Wayland, nothing opens the Wayland client library and what it needs.
    void noWaylandLibraryOffWayland() {
        QVERIFY(!QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
        QVERIFY(!IsLoaded(QStringLiteral("libwayland-client.so")));
    }

    // The first view draws every text in the page face; no other font file is
    // read for it, such as the one behind Qt's default font.
    void firstViewReadsOnlyThePageFace() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QSet<QString> fontFiles;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (line.contains('/') &&
                path.contains(QRegularExpression(QStringLiteral("\\.(ttf|ttc|otf|pfb|pcf(\\.gz)?)$"))))
                fontFiles.insert(QFileInfo(path).fileName());
        }
        QCOMPARE(fontFiles, QSet<QString>{QStringLiteral("wqy-zenhei.ttc")});
    }

    // Right after start both resistor groups are empty, and a change in one
    // leaves the other so.
    void resistorGroupsStartEmptyAndApart() {
        const QList<TEdit*> four{vorlek->Edit25, vorlek->Edit26, vorlek->Edit29};
        const QList<TEdit*> five{vorlek->Edit27, vorlek->Edit28, vorlek->Edit30};
        for (const TEdit* row : four + five) QCOMPARE(row->text(), QString());
        ShowPage(vorlek->ts2);
        ChooseFromList(vorlek->ComboBox8, 1);
        const calc::Outcome fiveBands = calc::fiveBand(
            {vorlek->ComboBox8->ItemIndex(), vorlek->ComboBox9->ItemIndex(), vorlek->ComboBox10->ItemIndex(),
             vorlek->ComboBox11->ItemIndex(), vorlek->ComboBox12->ItemIndex()});
        QCOMPARE(ResultsNotShown(fiveBands), QString());
        for (const TEdit* row : four) QCOMPARE(row->text(), QString());
        ChooseFromList(vorlek->ComboBox5, 5);
        QCOMPARE(ResultsNotShown(calc::fourBand({vorlek->ComboBox4->ItemIndex(), vorlek->ComboBox5->ItemIndex(),
                                                 vorlek->ComboBox6->ItemIndex(), vorlek->ComboBox7->ItemIndex()})),
                 QString());
        QCOMPARE(ResultsNotShown(fiveBands), QString());
    }
};

QUENLOR_UI_TEST_MAIN_EACH_ALONE(FirstView)
#include "ui_first_view.moc"
