// SPDX-License-Identifier: GPL-3.0-or-later
// The term table in the window: what the labels show while the user types,
// and what an input that overflows does to the table, the view and the user.

#include "app/application.h"
#include "app/tfchem.h"
#include "testhelpers.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/errorreport.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TermTableTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup();

    void firstPaintFillsTheTable();
    void tableFollowsEveryKeystroke();
    void aCommaTypedIsReadAsTheDecimalPoint();
    void inputThatOverflowsKeepsWhatWasWritten_data();
    void inputThatOverflowsKeepsWhatWasWritten();
    void recurringErrorShowsOneBox();

private:
    QStringList tableTexts() const;

    std::unique_ptr<TFchem> m_window;
};

void TermTableTest::init()
{
    m_window = std::make_unique<TFchem>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TermTableTest::cleanup()
{
    for (QMessageBox *box : visibleMessageBoxes())
        box->close();
    m_window.reset();
}

QStringList TermTableTest::tableTexts() const
{
    const TFchem &w = *m_window;
    return {w.L75->text(), w.L76->text(), w.L77->text(), w.L78->text(), w.L79->text(), w.L80->text()};
}

void TermTableTest::firstPaintFillsTheTable()
{
    QCOMPARE(tableTexts(), (QStringList{"27", "108", "144", "64", "343", "343"}));
}

void TermTableTest::tableFollowsEveryKeystroke()
{
    TFchem &w = *m_window;
    QStringList cubesSeen;
    connect(w.PB7, &PaintBox::pictureShown, this, [&] { cubesSeen << w.L75->text(); });

    w.E35->selectAll();
    QTest::keyClicks(w.E35, QStringLiteral("1.5e1"));
    // "1" (typed over the selected "3"), "1.", "1.5", "1.5E", "1.5E1": the
    // table shows each text as it stands.
    QCOMPARE(cubesSeen, (QStringList{"1", "1", "3,375", "3,375", "3375"}));
    QCOMPARE(w.E35->text(), QStringLiteral("1.5E1"));
    QCOMPARE(tableTexts(), (QStringList{"3375", "2700", "720", "64", "6859", "6859"}));
}

// "2,5" typed (the number pad's decimal key on a German keyboard types the
// comma) shows and counts as 2.5, never as 2 with no sign of it.
void TermTableTest::aCommaTypedIsReadAsTheDecimalPoint()
{
    TFchem &w = *m_window;
    w.E35->selectAll();
    QTest::keyClicks(w.E35, QStringLiteral("2,5"));
    w.E36->selectAll();
    QTest::keyClick(w.E36, Qt::Key_1, Qt::KeypadModifier);
    QKeyEvent decimalKey(QEvent::KeyPress, Qt::Key_Comma, Qt::KeypadModifier, QStringLiteral(","));
    QApplication::sendEvent(w.E36, &decimalKey);
    QTest::keyClick(w.E36, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(w.E35->text(), QStringLiteral("2.5"));
    QCOMPARE(w.E36->text(), QStringLiteral("1.5"));
    QCOMPARE(tableTexts(), (QStringList{"15,625", "28,125", "16,875", "3,375", "64", "64"}));
}

void TermTableTest::inputThatOverflowsKeepsWhatWasWritten_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QString>("message");

    // The table shows 27, 108, 144, 64, 343, 343 before b is changed.
    QTest::newRow("3ab² overflows after a³ and 3a²b are written")
        << "1E100" << "1E105" << QStringList{" 1,0E+0300", " 3,0E+0305", "144", "64", "343", "343"}
        << "Gleitkommaüberlauf.";
    QTest::newRow("zero times infinity after a³ is written")
        << "0" << "1E5120" << QStringList{"0", "108", "144", "64", "343", "343"} << "Ungültige Gleitkommaoperation.";
    QTest::newRow("overflow while reading")
        << "3" << "1E5000" << QStringList{"27", "108", "144", "64", "343", "343"} << "Gleitkommaüberlauf.";
    // The table is complete; the cube cannot be scaled.
    QTest::newRow("infinite edge") << "1E5120" << "4.0"
                                   << QStringList{"+Inf", "+Inf", "+Inf", "64", "+Inf", "+Inf"}
                                   << "Ungültige Gleitkommaoperation.";
    QTest::newRow("edge too small to scale") << "1E-308" << "1E-308"
                                             << QStringList{"0", "0", "0", "0", "0", "0"} << "Gleitkommaüberlauf.";
}

void TermTableTest::inputThatOverflowsKeepsWhatWasWritten()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, table);
    QFETCH(QString, message);

    TFchem &w = *m_window;
    w.PaintEnabled = false;
    w.E35->setText(a);
    w.PaintEnabled = true;
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);
    const qint64 pictureBefore = w.PB7->picture().cacheKey();

    w.E36->setText(b);
    QCOMPARE(tableTexts(), table);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(w.PB7->picture().cacheKey(), pictureBefore);
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    QCOMPARE(visibleMessageBoxes().first()->text(), message);
    QCOMPARE(visibleMessageBoxes().first()->windowTitle(), QStringLiteral("Tessaron"));
}

void TermTableTest::recurringErrorShowsOneBox()
{
    TFchem &w = *m_window;
    w.E35->setText(QStringLiteral("1E103"));
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);

    // Paints keep failing while the box is open, and after it is closed.
    for (int i = 0; i < 3; ++i)
        w.PB7->update(), QTest::qWait(5);
    QCOMPARE(visibleMessageBoxes().size(), 1);
    visibleMessageBoxes().first()->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(visibleMessageBoxes().isEmpty());
    w.PB7->update();
    QTest::qWait(20);
    QVERIFY(visibleMessageBoxes().isEmpty());

    // The user corrects the text: the table and the view come back.
    QSignalSpy shown(w.PB7, &PaintBox::pictureShown);
    w.E35->setText(QStringLiteral("1E5"));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(w.L75->text(), QStringLiteral("1000000000000000"));
    QVERIFY(visibleMessageBoxes().isEmpty());
}

QTEST_MAIN(TermTableTest)
#include "tst_termtable.moc"
