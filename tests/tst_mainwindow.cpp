// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/tfchem.h"
#include "picture/boxcolours.h"
#include "testhelpers.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Qt Test calls init() before and cleanup() after each test, and for each data row, so every run
// starts with a new window that has not been shown. Tests that need a picture or the focus call
// showWindow() themselves.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first window is created, so that the windows find the application
    // already set up.
    void initTestCase() { setUpApplication(); }
    void init();
    // Runs after a failed test too. The old window is gone before init() makes the next, so the
    // two never exist side by side.
    void cleanup() { m_window.reset(); }

    void startState();
    void angleFieldsShowUserDecimalSeparator_data();
    void angleFieldsShowUserDecimalSeparator();
    void windowIsFixedSize();
    void controlGeometry_data();
    void controlGeometry();
    void labelPositions_data();
    void labelPositions();
    void swatchColours_data();
    void swatchColours();
    void tabOrder();
    void nothingRepaintsDuringCreation();
    void firstPaintRunsTheRepaint();
    void viewIsWhiteWithoutACube_data();
    void viewIsWhiteWithoutACube();
    void uncheckingABoxRemovesIt();
    void oneRepaintPerInputChange_data();
    void oneRepaintPerInputChange();
    void closedGateLeavesViewUntouched();
    void unchangedAngleDoesNotRepaint();
    void qtsOwnTextsAreGerman();

private:
    void showWindow();

    std::unique_ptr<TFchem> m_window;
};

// The locale comes first because the angle fields write their numbers with its decimal separator.
// Setting it each time also undoes the English locale that a data row may have left behind.
void MainWindowTest::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_window = std::make_unique<TFchem>();
}

// Before it is painted the view has no picture, so tests that read one call this first and wait
// for the window to be exposed.
void MainWindowTest::showWindow()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Reads the window as constructed, without showing it: the start values must be there before any
// paint.
void MainWindowTest::startState()
{
    TFchem &w = *m_window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Tessaron"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Tessaron"));
    QCOMPARE(w.objectName(), QStringLiteral("Fchem"));
    QCOMPARE(w.E35->text(), QStringLiteral("3"));
    QCOMPARE(w.E36->text(), QStringLiteral("4"));
    QCOMPARE(w.D3->text(), QStringLiteral("Simulation"));
    QCOMPARE(w.t4->value(), 2.0);
    QCOMPARE(w.t5->value(), 1.0);
    QCOMPARE(w.t6->value(), 1.0);
    // Nine entries: items 0 to 7 are the eight boxes and item 8 is the lettering. All start
    // checked, and the message names the entry that is not.
    QCOMPARE(w.CL1->count(), 9);
    for (int item = 0; item < 9; ++item)
        QVERIFY2(w.CL1->isChecked(item), qPrintable(w.CL1->item(item)->text()));
    QCOMPARE(w.CL1->item(0)->text(), QStringLiteral("Würfel a³"));
    QCOMPARE(w.CL1->item(8)->text(), QStringLiteral("Beschriftung"));
    QVERIFY(!w.Timer2->isEnabled());
    QVERIFY(w.PaintEnabled);
    QVERIFY(!w.drag().dragging());
    QCOMPARE(w.font().family(), QStringLiteral("Verdana"));
    QCOMPARE(w.font().pixelSize(), 12);

    // The program's own icon, the one its launcher shows: the cube in its
    // box colours, the yellow of a³ and the blue of b³ among them.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("de.tessaron.Tessaron"));
    // Converted to RGB32 so that the pixels are opaque and can be compared directly with the
    // colour constants.
    const QImage icon = w.windowIcon().pixmap(64).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(icon.size(), QSize(64, 64));
    bool yellow = false, blue = false;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            // One pixel of exactly this colour is enough; shades blended at the edges do not
            // count.
            yellow = yellow || icon.pixel(x, y) == BoxColours::cubeA;
            blue = blue || icon.pixel(x, y) == BoxColours::cubeB;
        }
    QVERIFY(yellow && blue);
}

void MainWindowTest::angleFieldsShowUserDecimalSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    // The rows list the texts in this order, which differs from the order of the axes: Rx1 turns
    // about z and Rx3 about x.
    QTest::addColumn<QStringList>("angles"); // Rx1, Rx2, Rx3

    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringList{"40,0", "70,0", "0,0"};
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << QStringList{"40.0", "70.0", "0.0"};
}

void MainWindowTest::angleFieldsShowUserDecimalSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, angles);

    // Set before the second window is created, since m_window was already built with the German
    // locale and would show commas in both rows.
    QLocale::setDefault(locale);
    TFchem window;
    QCOMPARE((QStringList{window.Rx1->text(), window.Rx2->text(), window.Rx3->text()}), angles);
    // The numbers are the same in both rows: the locale changes how an angle is written, not its
    // value.
    QCOMPARE(window.Rx1->value(), 40.0);
    QCOMPARE(window.Rx2->value(), 70.0);
    QCOMPARE(window.Rx3->value(), 0.0);
}

void MainWindowTest::windowIsFixedSize()
{
    showWindow();
    TFchem &w = *m_window;
    QCOMPARE(w.size(), QSize(950, 660));
    // Equal minimum and maximum sizes are what stop the user from resizing the window; the size
    // alone would not.
    QCOMPARE(w.minimumSize(), QSize(950, 660));
    QCOMPARE(w.maximumSize(), QSize(950, 660));
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::white));
}

void MainWindowTest::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    // Relative to the parent named in the row. The a³ swatch at 8, 8 in P16, which itself stands
    // at 16, 72, is therefore at 24, 80 in P18.
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("input panel") << "P18" << "B3" << QRect(0, 0, 257, 660);
    // The view starts where the input panel ends, and 257 + 693 = 950 fills the width of the
    // window.
    QTest::newRow("cube view") << "PB7" << "B3" << QRect(257, 0, 693, 660);
    QTest::newRow("term table") << "P16" << "P18" << QRect(16, 72, 220, 233);
    QTest::newRow("a") << "E35" << "P18" << QRect(52, 40, 72, 22);
    QTest::newRow("b") << "E36" << "P18" << QRect(164, 40, 72, 22);
    QTest::newRow("x angle") << "Rx3" << "P18" << QRect(184, 312, 60, 19);
    QTest::newRow("y angle") << "Rx2" << "P18" << QRect(184, 336, 60, 19);
    QTest::newRow("z angle") << "Rx1" << "P18" << QRect(184, 360, 60, 19);
    QTest::newRow("check list") << "CL1" << "P18" << QRect(16, 416, 225, 82);
    QTest::newRow("button") << "D3" << "P18" << QRect(56, 500, 137, 25);
    QTest::newRow("x step") << "t6" << "P18" << QRect(32, 536, 65, 22);
    QTest::newRow("y step") << "t4" << "P18" << QRect(32, 560, 65, 22);
    QTest::newRow("z step") << "t5" << "P18" << QRect(32, 584, 65, 22);
    QTest::newRow("a³ swatch") << "L69" << "P16" << QRect(8, 8, 64, 23);
    QTest::newRow("3a²b swatch") << "L70" << "P16" << QRect(8, 40, 64, 23);
    QTest::newRow("3ab² swatch") << "L71" << "P16" << QRect(8, 72, 64, 23);
    QTest::newRow("b³ swatch") << "L72" << "P16" << QRect(8, 104, 64, 23);
}

void MainWindowTest::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);

    showWindow();
    auto *control = m_window->findChild<QWidget *>(name);
    // Ends the row if no control has this name, since the next lines use the pointer.
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parentName);
    QCOMPARE(control->geometry(), geometry);
}

void MainWindowTest::labelPositions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    // The "..." in some rows is the caption from before the first repaint, which replaces it: L75,
    // for example, then reads 27. The rows hold only while the window has not been shown.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");

    const QColor navy(0, 0, 128);
    const QColor black(Qt::black);
    QTest::newRow("L11") << "L11" << QPoint(16, 10) << "Zahlenwerte" << 12 << true << navy;
    QTest::newRow("L67") << "L67" << QPoint(24, 44) << "a =" << 12 << false << black;
    QTest::newRow("L68") << "L68" << QPoint(136, 44) << "b =" << 12 << false << black;
    QTest::newRow("L30") << "L30" << QPoint(16, 314) << "Drehung um x-Achse in °" << 12 << false << black;
    QTest::newRow("L10") << "L10" << QPoint(16, 338) << "Drehung um y-Achse in °" << 12 << false << black;
    QTest::newRow("L9") << "L9" << QPoint(16, 362) << "Drehung um z-Achse in °" << 12 << false << black;
    QTest::newRow("L8") << "L8" << QPoint(16, 394) << "Darstellung von ..." << 12 << true << navy;
    QTest::newRow("L31") << "L31" << QPoint(114, 538) << "x-Drehwinkel" << 13 << false << black;
    QTest::newRow("L28") << "L28" << QPoint(114, 562) << "y-Drehwinkel" << 13 << false << black;
    QTest::newRow("L16") << "L16" << QPoint(114, 586) << "z-Drehwinkel" << 13 << false << black;
    QTest::newRow("L73") << "L73" << QPoint(8, 136) << "Summe" << 16 << true << black;
    QTest::newRow("L74") << "L74" << QPoint(8, 168) << "a³+3a²b+3ab²+b³ =" << 16 << true << black;
    QTest::newRow("L75") << "L75" << QPoint(96, 8) << "..." << 16 << false << black;
    QTest::newRow("L80") << "L80" << QPoint(96, 200) << "..." << 16 << false << black;
}

void MainWindowTest::labelPositions()
{
    QFETCH(QString, name);
    QFETCH(QPoint, position);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);

    // Looked up in the window from init(), deliberately without showWindow(), so that no repaint
    // has changed the captions.
    auto *label = m_window->findChild<Label *>(name);
    QVERIFY(label);
    QCOMPARE(label->pos(), position);
    QCOMPARE(label->text(), caption);
    // QFont::family() gives the family that was asked for, so this also passes on a system that
    // draws with a substitute font.
    QCOMPARE(label->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // Sized to the caption: nothing cut off.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(caption));
}

void MainWindowTest::swatchColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");

    // The colours are written out here instead of being taken from the program's constants, so a
    // changed constant is noticed.
    QTest::newRow("a³ yellow") << "L69" << "a³" << QColor(255, 255, 0);
    QTest::newRow("3a²b red") << "L70" << "3a²b" << QColor(255, 0, 0);
    QTest::newRow("3ab² pale yellow") << "L71" << "3ab²" << QColor(255, 255, 112);
    QTest::newRow("b³ blue") << "L72" << "b³" << QColor(0, 0, 255);
}

void MainWindowTest::swatchColours()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);

    showWindow();
    auto *swatch = m_window->findChild<Label *>(name);
    QVERIFY(swatch);
    // Caption, centring and bold type are checked before the pixel, because the sample point
    // relies on the text standing in the middle.
    QCOMPARE(swatch->text(), caption);
    QCOMPARE(swatch->alignment(), Qt::AlignCenter);
    QVERIFY(swatch->font().bold());
    // The corner of the swatch lies outside its centred text.
    QCOMPARE(swatch->grab().toImage().pixelColor(1, 1), colour);
}

void MainWindowTest::tabOrder()
{
    showWindow();
    // Without an active window there is no focus widget, and both the keys and the look-up below
    // need one.
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    // The cube view and the term table read as a list come last, after the
    // specified controls.
    const QStringList expected{"E35", "E36", "Rx2", "Rx1", "CL1", "t4", "t5", "Rx3", "t6", "D3", "PB7", "termReader", "E35"};
    QStringList visited;
    const auto controlWithFocus = [] {
        // The focus may be on an inner widget without a name, such as the text field inside a
        // compound control, so the search climbs to the nearest ancestor that has one.
        for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
            if (!widget->objectName().isEmpty())
                return widget->objectName();
        return QString();
    };
    // Taken before any key is pressed, so E35 must have the focus from the moment the window
    // becomes active.
    visited << controlWithFocus();
    for (int i = 1; i < expected.size(); ++i) {
        // Sent to whichever widget has the focus now, so that each control handles Tab itself and
        // one that swallowed it would show up twice in a row.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << controlWithFocus();
    }
    QCOMPARE(visited, expected);
}

// Setting the start values in the constructor must not trigger the repaint that a later change of
// the same fields does. A null picture and untouched captions are the proof.
void MainWindowTest::nothingRepaintsDuringCreation()
{
    QVERIFY(m_window->PB7->picture().isNull());
    QCOMPARE(m_window->L75->text(), QStringLiteral("..."));
    QCOMPARE(m_window->L80->text(), QStringLiteral("..."));
}

void MainWindowTest::firstPaintRunsTheRepaint()
{
    showWindow();
    const QImage picture = m_window->PB7->picture();
    // The picture has the size of the view's own geometry, 693 by 660, and not that of the window.
    QCOMPARE(picture.size(), QSize(693, 660));
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    // The cube for a = 3, b = 4 at the start angles: the a³ cube at the left
    // corner, white around it.
    QCOMPARE(picture.pixel(95, 308), qRgb(255, 255, 0));
    // A point near the corner, well away from the cube, tells the white ground from a picture
    // filled with one colour.
    QCOMPARE(picture.pixel(10, 10), qRgb(255, 255, 255));
    // The sum for a = 3 and b = 4: (3 + 4)³ = 343. It shows that the first paint fills in the
    // table as well as the picture.
    QCOMPARE(m_window->L79->text(), QStringLiteral("343"));

    // A paint from the system runs the whole repaint again.
    QSignalSpy shown(m_window->PB7, &PaintBox::pictureShown);
    // update() only queues a paint event, so the count is waited for. The spy is made after the
    // window was shown and does not see the first picture.
    m_window->PB7->update();
    QTRY_COMPARE(shown.count(), 1);
}

void MainWindowTest::viewIsWhiteWithoutACube_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // The items to clear before the values are set. Item 8, the lettering, stays checked in the
    // last row, so that without boxes even the lettering must leave no trace.
    QTest::addColumn<QList<int>>("uncheckedItems");

    QTest::newRow("a zero") << "0" << "4" << QList<int>{};
    QTest::newRow("a empty") << "" << "4" << QList<int>{};
    QTest::newRow("a negative") << "-2" << "3" << QList<int>{};
    QTest::newRow("b negative") << "3" << "-2" << QList<int>{};
    // Minus zero compares equal to zero but carries a sign, so it gets a row of its own next to
    // the plain zero.
    QTest::newRow("a negative zero") << "-0" << "4" << QList<int>{};
    QTest::newRow("all boxes hidden") << "3" << "4" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
}

void MainWindowTest::viewIsWhiteWithoutACube()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QList<int>, uncheckedItems);

    showWindow();
    TFchem &w = *m_window;
    // Cleared before the texts are set, so the last repaint already sees the boxes hidden.
    for (int item : uncheckedItems)
        w.CL1->setChecked(item, false);
    w.E36->setText(b);
    // The added space makes the text differ from the "3" already there. QLineEdit reports a change
    // only when the text really changes, so the rows with a = 3 would otherwise set it without any
    // effect. It comes last, when b already has its value.
    w.E35->setText(a + QLatin1Char(' '));
    // Size and format are those of the view's picture, so the comparison comes down to the pixels,
    // and one stray coloured pixel fails it.
    QImage white(QSize(693, 660), QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(w.PB7->picture(), white);
}

void MainWindowTest::uncheckingABoxRemovesIt()
{
    showWindow();
    TFchem &w = *m_window;
    // Yellow before the click, as otherwise the last check could pass without the box ever having
    // been there.
    QCOMPARE(w.PB7->picture().pixel(95, 308), qRgb(255, 255, 0));

    // An item view receives its mouse events on the viewport, so a click sent to the list itself
    // would miss the check box.
    QTest::mouseClick(w.CL1->viewport(), Qt::LeftButton, {}, checkBoxCentre(w.CL1, 0));
    QVERIFY(!w.CL1->isChecked(0));
    // Only the yellow must be gone. Another box may come into view behind it, so white is not
    // asked for.
    QVERIFY(w.PB7->picture().pixel(95, 308) != qRgb(255, 255, 0));
}

void MainWindowTest::oneRepaintPerInputChange_data()
{
    // The name chooses the input in the test. Between them the rows use typing, deleting, the
    // arrow button, the arrow key and the check box, as each may reach the repaint by its own
    // path.
    QTest::addColumn<QString>("input");

    QTest::newRow("key in a") << "E35";
    QTest::newRow("key in b") << "E36";
    QTest::newRow("z angle up") << "Rx1";
    QTest::newRow("y angle down") << "Rx2";
    QTest::newRow("x angle up") << "Rx3";
    QTest::newRow("check box click") << "CL1";
}

void MainWindowTest::oneRepaintPerInputChange()
{
    QFETCH(QString, input);

    showWindow();
    TFchem &w = *m_window;
    // Created after the window has been shown, so the picture of the first paint is not counted.
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);

    if (input == "E35")
        QTest::keyClick(w.E35, Qt::Key_1);
    else if (input == "E36")
        QTest::keyClick(w.E36, Qt::Key_Backspace);
    else if (input == "Rx1")
        QTest::mouseClick(w.Rx1->upButton(), Qt::LeftButton);
    else if (input == "Rx2")
        QTest::keyClick(w.Rx2->textField(), Qt::Key_Down);
    else if (input == "Rx3")
        QTest::mouseClick(w.Rx3->upButton(), Qt::LeftButton);
    else if (input == "CL1")
        QTest::mouseClick(w.CL1->viewport(), Qt::LeftButton, {}, checkBoxCentre(w.CL1, 0));

    // Read without waiting, so the picture must be finished when the input call returns. A count
    // of 2 would mean that one change was handled twice.
    QCOMPARE(shown.count(), 1);
}

void MainWindowTest::closedGateLeavesViewUntouched()
{
    showWindow();
    TFchem &w = *m_window;
    // A QImage shares its data when copied, so this copy keeps the cache key of the picture it was
    // taken from.
    const QImage before = w.PB7->picture();
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);

    w.PaintEnabled = false;
    // Typed behind the 3, this makes a = 35. With the gate closed the field takes the key, but
    // neither picture nor table follows.
    QTest::keyClick(w.E35, Qt::Key_5);
    QTest::mouseClick(w.Rx2->upButton(), Qt::LeftButton);
    w.PB7P();
    QCOMPARE(shown.count(), 0);
    // Equal keys mean it is still the same image. Comparing pixels would not notice a repaint that
    // gave the same result.
    QVERIFY(w.PB7->picture().cacheKey() == before.cacheKey());
    // Still 3³ = 27, although the field already reads 35.
    QCOMPARE(w.L75->text(), QStringLiteral("27"));

    // What was entered behind the closed gate is not lost: the next PB7P() reads the fields as
    // they are now, so one repaint covers both inputs and L75 shows 35³ = 42875.
    w.PaintEnabled = true;
    w.PB7P();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(w.L75->text(), QStringLiteral("42875"));
}

void MainWindowTest::unchangedAngleDoesNotRepaint()
{
    showWindow();
    TFchem &w = *m_window;
    // 360 is the upper end of the field's range, so the click below cannot raise it. It is set
    // before the spy exists, because this step does change the angle.
    w.Rx2->setValue(360);
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);

    QTest::mouseClick(w.Rx2->upButton(), Qt::LeftButton);
    // The field keeps one decimal: 40.04 becomes 40.0, the value it already has, so nothing is
    // reported as changed.
    w.Rx1->setValue(40.04);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(w.Rx2->text(), QStringLiteral("360,0"));
}

// The context menu of a field is Qt's own; it speaks German like the rest,
// in the words of the German catalogue installed with Qt.
void MainWindowTest::qtsOwnTextsAreGerman()
{
    // Loaded to look up the expected words and never installed, so it cannot itself turn the menus
    // German; that has to come from the application.
    QTranslator catalogue;
    QVERIFY(catalogue.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    const auto german = [&](const char *english) { return catalogue.translate("QLineEdit", english); };
    // Makes sure that the look-up works. An unknown text comes back empty, and an English one
    // would let untranslated menus pass.
    QVERIFY(!german("&Undo").isEmpty() && german("&Undo") != QStringLiteral("&Undo"));
    const auto entries = [](QLineEdit *field) {
        // createStandardContextMenu() hands the menu over to the caller, so it is held here and
        // deleted once its texts have been copied.
        const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        QStringList texts;
        // Qt puts the shortcut behind a tab in the text of an action. Only the part before the tab
        // is kept, as the catalogue knows the words without the shortcut.
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
        return texts;
    };

    // First and last entry stand for the whole menu, so entries in between may differ without
    // breaking the test.
    const QStringList editEntries = entries(m_window->E35);
    QCOMPARE(editEntries.first(), german("&Undo"));
    QCOMPARE(editEntries.last(), german("Select All"));
    // An angle field takes no typing: its menu starts with copying.
    const QStringList angleEntries = entries(m_window->Rx2->textField());
    // For a read-only field QLineEdit leaves out undo, cut and paste, which is why copying comes
    // first here.
    QCOMPARE(angleEntries.first(), german("&Copy"));
    QCOMPARE(angleEntries.last(), german("Select All"));
}

// The QApplication is created here, before initTestCase() sets it up for the program and before
// init() makes the first window.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
