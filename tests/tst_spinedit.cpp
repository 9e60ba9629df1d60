// SPDX-License-Identifier: GPL-3.0-or-later
#include "testhelpers.h"
#include "toolkit/spinedit.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <limits>
#include <memory>

// Checks a number field that holds its value as rounded text: one decimal within 0 to 360 for the
// angle field, whole numbers within -15 to 15 for the step field. Each test builds its own field,
// so none depends on the state another left behind; the one thing they share is the default
// locale. Values go in through setters, buttons, arrow keys or the inner text field, and come out
// as text, as a number and as counted change signals. Qt Test pairs a test with its table by the
// suffix _data, so the two must be renamed together.
class SpinEditTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts are written with a decimal point, so the default locale is fixed before
    // the first field is built; on a machine set to German they would read "40,0".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void angleFieldShowsValueSet_data();
    void angleFieldShowsValueSet();
    void stepFieldShowsValueSet_data();
    void stepFieldShowsValueSet();
    void exactSumsRoundHalfAwayFromZero_data();
    void exactSumsRoundHalfAwayFromZero();
    void showsAndReadsUserDecimalSeparator_data();
    void showsAndReadsUserDecimalSeparator();
    void textThatIsNoNumberReadsAsMinimum_data();
    void textThatIsNoNumberReadsAsMinimum();
    void changesOnlyWhenShownTextChanges();
    void buttonsAndArrowKeysStepWithinLimits_data();
    void buttonsAndArrowKeysStepWithinLimits();
    void heldButtonStepsAtPressAndRepeats();
    void typingAndPastingAreRefused_data();
    void typingAndPastingAreRefused();
    void arrowsGrowWithTheLayout();
};

void SpinEditTest::angleFieldShowsValueSet_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    // 69.75 is 279/4, which a double holds exactly, so this is a true half and not a neighbour of
    // one.
    QTest::newRow("whole number gets one decimal") << 40.0 << "40.0";
    QTest::newRow("exact half rounds up") << 69.75 << "69.8";
    QTest::newRow("below half rounds down") << 69.749 << "69.7";
    // 0.05 is stored a little above 0.05; its 18-digit form starts with the 5.
    QTest::newRow("small half rounds up") << 0.05 << "0.1";
    // The double nearest 69.55 lies below it, and its 18 digits show that.
    QTest::newRow("double just below a half") << 69.55 << "69.5";
    // Rounding lands on the limit itself: 359.96 becomes 360.0, which is still allowed and must
    // not wrap round to 0.
    QTest::newRow("rounding up reaches the maximum") << 359.96 << "360.0";
    QTest::newRow("above maximum is limited") << 400.0 << "360.0";
    QTest::newRow("below minimum is limited") << -5.0 << "0.0";
    QTest::newRow("infinity is limited") << std::numeric_limits<double>::infinity() << "360.0";
    // Not a number compares false with both limits, so limiting by comparison alone would let it
    // through; it needs a case of its own.
    QTest::newRow("not a number reads as minimum") << std::nan("") << "0.0";
}

void SpinEditTest::angleFieldShowsValueSet()
{
    QFETCH(double, value);
    QFETCH(QString, shown);

    // The starting value 123 appears in no row, so a setting that did nothing would fail every one
    // of them.
    auto field = makeAngleField(123);
    field->setValue(value);
    QCOMPARE(field->text(), shown);
}

void SpinEditTest::stepFieldShowsValueSet_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("whole number") << 2.0 << "2";
    QTest::newRow("negative") << -7.0 << "-7";
    QTest::newRow("half away from zero, up") << 2.5 << "3";
    QTest::newRow("half away from zero, down") << -2.5 << "-3";
    // The order of rounding and limiting does not matter here: -15.7 rounds to -16 and is limited
    // to -15, or is limited to -15 at once.
    QTest::newRow("limited at minimum") << -15.7 << "-15";
    QTest::newRow("limited at maximum") << 16.0 << "15";
    // Rounding -0.2 to a whole number can leave a negative zero; the sign must not reach the text
    // as "-0".
    QTest::newRow("negative that rounds to zero") << -0.2 << "0";
}

void SpinEditTest::stepFieldShowsValueSet()
{
    QFETCH(double, value);
    QFETCH(QString, shown);

    auto field = makeStepField(1);
    field->setValue(value);
    QCOMPARE(field->text(), shown);
}

void SpinEditTest::exactSumsRoundHalfAwayFromZero_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("readBack");

    // A value read back from the field plus a quarter or a fifth is exact:
    // the double nearest 69.8 minus 0.25 would fall just below 69.55.
    QTest::newRow("69.8 - 1/4") << 69.8 << -1 << 4 << "69.6" << 69.6;
    // 70.25 is a half at one decimal and goes up to 70.3. Likewise 70 - 1/4 = 69.75 gives 69.8,
    // and 70.3 + 1/4 = 70.55 gives 70.6.
    QTest::newRow("70 + 1/4") << 70.0 << 1 << 4 << "70.3" << 70.3;
    QTest::newRow("70 - 1/4") << 70.0 << -1 << 4 << "69.8" << 69.8;
    QTest::newRow("70.3 + 1/4") << 70.3 << 1 << 4 << "70.6" << 70.6;
    QTest::newRow("70 - 2/4") << 70.0 << -2 << 4 << "69.5" << 69.5;
    QTest::newRow("70 + 2/5") << 70.0 << 2 << 5 << "70.4" << 70.4;
    // The sum is limited after adding: 0.4 - 1 = -0.6 lies below the minimum and shows as 0.0.
    QTest::newRow("0.4 - 1 limited to 0") << 0.4 << -4 << 4 << "0.0" << 0.0;
    QTest::newRow("359.8 + 1 limited to 360") << 359.8 << 4 << 4 << "360.0" << 360.0;
}

void SpinEditTest::exactSumsRoundHalfAwayFromZero()
{
    QFETCH(double, start);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(QString, shown);
    QFETCH(double, readBack);

    auto field = makeAngleField(start);
    // The sum is formed from exact values and never passes through a double. 69.8 - 1/4 is
    // therefore exactly 69.55 and rounds to 69.6, while the double 69.55 given to setValue shows
    // 69.5.
    field->setExactValue(field->exactValue() + Hundredths::fromRatio(numerator, denominator));
    QCOMPARE(field->text(), shown);
    // What is read back is the rounded value shown, 69.6, and not the sum 69.55; a further step
    // starts from there.
    QCOMPARE(field->value(), readBack);
}

void SpinEditTest::showsAndReadsUserDecimalSeparator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");

    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "69,8";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "69.8";
}

void SpinEditTest::showsAndReadsUserDecimalSeparator()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);

    QLocale::setDefault(locale);
    auto field = makeAngleField(69.75);
    // The default is put back before the comparisons, because a failing QCOMPARE returns at once
    // and would leave the locale to later tests. It also means the field has to keep the separator
    // it was built with.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QCOMPARE(field->text(), shown);
    // 69.75 was set, but 69.8 is read: the value follows the text shown, with the comma understood
    // in the German row.
    QCOMPARE(field->value(), 69.8);
}

void SpinEditTest::textThatIsNoNumberReadsAsMinimum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("separator alone") << "." << 0.0;
    // Under the English locale a comma is no decimal separator, so the whole text is refused; it
    // is not read as 7 up to the comma.
    QTest::newRow("comma where the point belongs") << "7,5" << 0.0;
    QTest::newRow("trailing blank") << "7.5 " << 0.0;
    QTest::newRow("separator with no decimals") << "7." << 7.0;
    QTest::newRow("decimals only") << ".5" << 0.5;
    // What stays readable is read even beyond the limits; the next setting limits it.
    QTest::newRow("beyond the maximum") << "700" << 700.0;
}

void SpinEditTest::textThatIsNoNumberReadsAsMinimum()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    auto field = makeAngleField(10);
    field->setLimits(Hundredths::fromWhole(0), Hundredths::fromWhole(360));
    // Setting the text on the inner field goes past the rounding and limiting of setValue, which
    // is how text such as "abc" or "700" gets there at all.
    field->textField()->setText(text);
    QCOMPARE(field->value(), value);
}

void SpinEditTest::changesOnlyWhenShownTextChanges()
{
    auto field = makeAngleField(40);
    // The spy is attached after the field is built, so only the settings below are counted.
    QSignalSpy changes(field.get(), &SpinEdit::changed);
    QString textAtSignal;
    connect(field.get(), &SpinEdit::changed, this, [&] { textAtSignal = field->text(); });

    field->setValue(40);
    // 40.04 rounds to the "40.0" already shown, so nothing changes for a listener; 40.06 further
    // down gives "40.1" and one signal.
    field->setValue(40.04);
    field->setExactValue(Hundredths::fromWhole(40));
    QCOMPARE(changes.count(), 0);

    field->setValue(40.06);
    QCOMPARE(changes.count(), 1);
    // The event comes inside the setting, with the new text already shown.
    QCOMPARE(textAtSignal, QStringLiteral("40.1"));
}

void SpinEditTest::buttonsAndArrowKeysStepWithinLimits_data()
{
    QTest::addColumn<bool>("angleField");
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");

    QTest::newRow("angle up") << true << 70.0 << true << "70.1" << 1;
    QTest::newRow("angle down") << true << 70.0 << false << "69.9" << 1;
    // At a limit a step leaves the text as it was, so no signal is expected either.
    QTest::newRow("angle up at maximum") << true << 360.0 << true << "360.0" << 0;
    QTest::newRow("angle down at minimum") << true << 0.0 << false << "0.0" << 0;
    QTest::newRow("step up") << false << 2.0 << true << "3" << 1;
    QTest::newRow("step down at minimum") << false << -15.0 << false << "-15" << 0;
    QTest::newRow("step up at maximum") << false << 15.0 << true << "15" << 0;
}

void SpinEditTest::buttonsAndArrowKeysStepWithinLimits()
{
    QFETCH(bool, angleField);
    QFETCH(double, start);
    QFETCH(bool, up);
    QFETCH(QString, shown);
    QFETCH(int, changes);

    const auto makeField = [&] { return angleField ? makeAngleField(start) : makeStepField(int(start)); };

    auto clicked = makeField();
    // The click goes to the middle of the button, so the field gets a size first to give its
    // buttons room.
    clicked->resize(65, 22);
    QSignalSpy buttonChanges(clicked.get(), &SpinEdit::changed);
    QTest::mouseClick(up ? clicked->upButton() : clicked->downButton(), Qt::LeftButton);
    QCOMPARE(clicked->text(), shown);
    QCOMPARE(buttonChanges.count(), changes);

    // A second, fresh field: on the first one the key's step would add to the click's, giving 70.2
    // instead of 70.1.
    auto keyed = makeField();
    QSignalSpy keyChanges(keyed.get(), &SpinEdit::changed);
    QTest::keyClick(keyed->textField(), up ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(keyed->text(), shown);
    QCOMPARE(keyChanges.count(), changes);
}

void SpinEditTest::heldButtonStepsAtPressAndRepeats()
{
    auto field = makeAngleField(70);
    field->resize(60, 19);
    QAbstractButton *up = field->upButton();

    QTest::mousePress(up, Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("70.1"));
    // The step belongs to the press; the release must not add another, or a plain click would move
    // the value by 0.2.
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("70.1"));

    // Only the settings are checked, without waiting: held down, the button repeats after 400 ms
    // and then every 100 ms, at 400, 500, 600 ms and so on.
    QVERIFY(up->autoRepeat());
    QCOMPARE(up->autoRepeatDelay(), 400);
    QCOMPARE(up->autoRepeatInterval(), 100);
    QCOMPARE(field->downButton()->autoRepeatDelay(), 400);
    QCOMPARE(field->downButton()->autoRepeatInterval(), 100);
}

void SpinEditTest::typingAndPastingAreRefused_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier);
    QTest::newRow("digit") << int(Qt::Key_5) << int(Qt::NoModifier);
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("cut") << int(Qt::Key_X) << int(Qt::ControlModifier);
}

void SpinEditTest::typingAndPastingAreRefused()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    auto field = makeAngleField(70);
    field->textField()->selectAll();
    // Moving to the end without marking drops the selection and leaves the caret behind "70.0".
    // There an accepted 5 would give "70.05" and an accepted Backspace "70.".
    field->textField()->end(false);
    QSignalSpy changes(field.get(), &SpinEdit::changed);

    QTest::keyClick(field->textField(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(field->text(), QStringLiteral("70.0"));
    QCOMPARE(changes.count(), 0);
}

// Drawn larger (presentation), the buttons' arrows grow with the buttons;
// at the layout's own size they are the style's arrows again.
void SpinEditTest::arrowsGrowWithTheLayout()
{
    const auto field = makeAngleField(70);
    auto *up = qobject_cast<QToolButton *>(field->upButton());
    auto *down = qobject_cast<QToolButton *>(field->downButton());
    // The casts give null if the buttons are of another class, so this must come before the first
    // use of either pointer.
    QVERIFY(up && down);
    QCOMPARE(up->arrowType(), Qt::UpArrow);
    QVERIFY(up->icon().isNull());

    field->setLayoutScale(3);
    // A tool button with an arrow type shows that arrow in place of its icon, so the type has to
    // be cleared for the drawn icon to appear. Its 21 x 12 is three times 7 x 4.
    QCOMPARE(up->arrowType(), Qt::NoArrow);
    QCOMPARE(up->iconSize(), QSize(21, 12));
    QCOMPARE(down->iconSize(), QSize(21, 12));
    // The up arrow points up: its top row is narrower than its bottom row.
    const QImage arrow = up->icon().pixmap(up->iconSize()).toImage();
    // Counts the pixels of a row that are more than half opaque, so that faint, smoothed edges do
    // not weigh in.
    const auto inked = [&](int y) {
        int count = 0;
        for (int x = 0; x < arrow.width(); ++x)
            count += qAlpha(arrow.pixel(x, y)) > 128;
        return count;
    };
    // Compares rows equally far from the two edges, 1 and 10 of 12, leaving out the outermost
    // ones.
    QVERIFY2(inked(1) < inked(arrow.height() - 2), qPrintable(QStringLiteral("%1 / %2").arg(inked(1)).arg(inked(arrow.height() - 2))));

    // Going back to scale 1 must undo both changes: the arrow type returns and the icon is
    // removed.
    field->setLayoutScale(1);
    QCOMPARE(up->arrowType(), Qt::UpArrow);
    QCOMPARE(down->arrowType(), Qt::DownArrow);
    QVERIFY(up->icon().isNull());
}

// Provides a main with the application object that widgets need. The moc file included after it is
// required because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(SpinEditTest)
#include "tst_spinedit.moc"
