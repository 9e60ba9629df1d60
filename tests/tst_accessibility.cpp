// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the window: names equal to the visible
// captions, buddies, the term values read with their term, and a cube view
// that says what it shows. (That a change is announced needs a real
// accessibility bus: tests/e2e checks it through AT-SPI.)

#include "app/application.h"
#include "app/tfchem.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"
#include "testhelpers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

QString accessibleName(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QString();
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { m_window.reset(); }

    void inputsAreNamedByTheirCaptions_data();
    void inputsAreNamedByTheirCaptions();
    void termValuesAreReadWithTheirTerm();
    void cubeViewDescribesWhatItShows();
    void noCubeIsExplained();

private:
    std::unique_ptr<TFchem> m_window;
};

void AccessibilityTest::initTestCase()
{
    setUpApplication();
}

void AccessibilityTest::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_window = std::make_unique<TFchem>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void AccessibilityTest::inputsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("caption");

    QTest::newRow("a") << "E35" << "a =";
    QTest::newRow("b") << "E36" << "b =";
    QTest::newRow("x angle") << "Rx3" << "Drehung um x-Achse in °";
    QTest::newRow("y angle") << "Rx2" << "Drehung um y-Achse in °";
    QTest::newRow("z angle") << "Rx1" << "Drehung um z-Achse in °";
    QTest::newRow("x step") << "t6" << "x-Drehwinkel";
    QTest::newRow("y step") << "t4" << "y-Drehwinkel";
    QTest::newRow("z step") << "t5" << "z-Drehwinkel";
    QTest::newRow("check list") << "CL1" << "Darstellung von ...";
}

void AccessibilityTest::inputsAreNamedByTheirCaptions()
{
    QFETCH(QString, input);
    QFETCH(QString, caption);

    auto *widget = m_window->findChild<QWidget *>(input);
    QVERIFY(widget);
    QCOMPARE(accessibleName(widget), caption);
    // The focus goes to the text of a spin field, so that is named too.
    if (auto *spinEdit = qobject_cast<SpinEdit *>(widget))
        QCOMPARE(accessibleName(spinEdit->textField()), caption);

    Label *label = nullptr;
    for (Label *candidate : m_window->findChildren<Label *>())
        if (candidate->text() == caption)
            label = candidate;
    QVERIFY(label);
    QCOMPARE(label->buddy(), widget);
}

void AccessibilityTest::termValuesAreReadWithTheirTerm()
{
    TFchem &w = *m_window;
    QCOMPARE(accessibleName(w.L75), QStringLiteral("a³: 27"));
    QCOMPARE(accessibleName(w.L76), QStringLiteral("3a²b: 108"));
    QCOMPARE(accessibleName(w.L77), QStringLiteral("3ab²: 144"));
    QCOMPARE(accessibleName(w.L78), QStringLiteral("b³: 64"));
    QCOMPARE(accessibleName(w.L79), QStringLiteral("Summe: 343"));
    QCOMPARE(accessibleName(w.L80), QStringLiteral("a³+3a²b+3ab²+b³: 343"));

    QTest::keyClick(w.E35, Qt::Key_Backspace);
    QTest::keyClicks(w.E35, QStringLiteral("0.5"));
    QCOMPARE(accessibleName(w.L75), QStringLiteral("a³: 0,125"));
}

void AccessibilityTest::cubeViewDescribesWhatItShows()
{
    TFchem &w = *m_window;
    QCOMPARE(accessibleName(w.PB7), QStringLiteral("Würfel (a+b)³"));
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(w.PB7);
    QCOMPARE(view->text(QAccessible::Description),
             QStringLiteral("Würfel mit der Kantenlänge a+b = 7 (a = 3, b = 4), gedreht um die x-Achse um 0,0°, "
                            "um die y-Achse um 70,0°, um die z-Achse um 40,0°. Gezeigt: Würfel a³, 1.Quader a²b, "
                            "2.Quader a²b, 3.Quader a²b, 1.Quader ab², 2.Quader ab², 3.Quader ab², Würfel b³, "
                            "mit Beschriftung."));

    // A step of the angle and a box taken away: each repaint tells it.
    QTest::mouseClick(w.Rx2->upButton(), Qt::LeftButton);
    QVERIFY(view->text(QAccessible::Description).contains(QStringLiteral("um die y-Achse um 70,1°")));
    QTest::mouseClick(w.CL1->viewport(), Qt::LeftButton, {}, checkBoxCentre(w.CL1, 7));
    QVERIFY(!view->text(QAccessible::Description).contains(QStringLiteral("Würfel b³")));
    QVERIFY(view->text(QAccessible::Description).contains(QStringLiteral("3.Quader ab², mit Beschriftung")));
}

void AccessibilityTest::noCubeIsExplained()
{
    TFchem &w = *m_window;
    w.E36->setText(QStringLiteral("-2"));
    QCOMPARE(QAccessible::queryAccessibleInterface(w.PB7)->text(QAccessible::Description),
             QStringLiteral("Kein Würfel: a und b müssen größer als 0 sein (a = 3, b = -2)."));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
