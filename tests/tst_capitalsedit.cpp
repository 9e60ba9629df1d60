// SPDX-License-Identifier: GPL-3.0-or-later
// The edit for a and b: letters become capitals as they are typed or inserted.

#include "toolkit/capitalsedit.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

// Drives a line edit through typing, pasting, inserting and setting text, and checks that small
// letters turn into capitals and, where asked for, commas into points. The conversion has to
// happen before anyone sees the text: the typing test records every textChanged signal, so a small
// letter shown for a moment would fail it. The undo tests make sure that converting leaves the
// edit's history usable. Each test builds its own edit and sends events straight to it, without
// showing it; the clipboard is the one thing they share, and each paste sets it first.
class CapitalsEditTest : public QObject
{
    Q_OBJECT

private slots:
    void typedLettersBecomeCapitals_data();
    void typedLettersBecomeCapitals();
    void insertedTextBecomesCapitals();
    void undoGoesBackPastACapital();
    void pastedLettersBecomeCapitalsAndUndo();
    void commaFromEveryWayInBecomesAPoint();
};

void CapitalsEditTest::typedLettersBecomeCapitals_data()
{
    QTest::addColumn<bool>("commaAsPoint");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("textAtEachChange");

    // One entry per keystroke: an extra "1e" before "1E" would mean that the change was signalled
    // twice.
    QTest::newRow("exponent letter") << false << "1e2" << QStringList{"1", "1E", "1E2"};
    QTest::newRow("letters") << false << "ab" << QStringList{"A", "AB"};
    QTest::newRow("digits and point unchanged") << false << "2.5" << QStringList{"2", "2.", "2.5"};
    QTest::newRow("a comma stays where not asked") << false << "2,5" << QStringList{"2", "2,", "2,5"};
    QTest::newRow("a comma becomes a point") << true << "2,5e1" << QStringList{"2", "2.", "2.5", "2.5E", "2.5E1"};
    QTest::newRow("a point stays a point") << true << "0.5" << QStringList{"0", "0.", "0.5"};
}

void CapitalsEditTest::typedLettersBecomeCapitals()
{
    QFETCH(bool, commaAsPoint);
    QFETCH(QString, typed);
    QFETCH(QStringList, textAtEachChange);

    // The braces matter: with QString() this line would declare a function instead of an edit.
    CapitalsEdit edit(QString{});
    edit.setCommaAsPoint(commaAsPoint);
    QStringList seen;
    // The change event comes synchronously with every keystroke.
    connect(&edit, &QLineEdit::textChanged, this, [&](const QString &text) { seen << text; });
    QTest::keyClicks(&edit, typed);

    QCOMPARE(seen, textAtEachChange);
    QCOMPARE(edit.text(), textAtEachChange.last());
}

void CapitalsEditTest::insertedTextBecomesCapitals()
{
    CapitalsEdit edit(QStringLiteral("3"));
    // Puts the cursor at the end without selecting, so that insert appends to the 3 instead of
    // replacing it.
    edit.end(false);
    // The x becomes a capital too; the edit converts letters without asking whether they belong to
    // a number.
    edit.insert(QStringLiteral("e-1x"));
    QCOMPARE(edit.text(), QStringLiteral("3E-1X"));
}

namespace {

// Undoes until the text stops changing, as a user pressing Ctrl+Z would.
QStringList undoAll(CapitalsEdit &edit)
{
    QStringList texts;
    // The limit ends the loop even if undo were to switch back and forth between two texts.
    for (int press = 0; press < 20; ++press) {
        const QString before = edit.text();
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        if (edit.text() == before)
            break;
        // Only presses that changed something are kept, so the size of the result is the number of
        // redo steps needed to return.
        texts << edit.text();
    }
    return texts;
}

} // namespace

void CapitalsEditTest::undoGoesBackPastACapital()
{
    CapitalsEdit edit(QStringLiteral("3"));
    // Selects the 3, so the first typed digit replaces it and undo has to bring it back from
    // beyond the capital E.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, QStringLiteral("12e34"));
    QCOMPARE(edit.text(), QStringLiteral("12E34"));

    const QStringList undone = undoAll(edit);
    QVERIFY2(!undone.isEmpty(), "Ctrl+Z changes nothing");
    QCOMPARE(undone.last(), QStringLiteral("3"));
    // And forward again to the capitals.
    for (int press = 0; press < undone.size(); ++press)
        QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("12E34"));
}

void CapitalsEditTest::pastedLettersBecomeCapitalsAndUndo()
{
    CapitalsEdit edit(QStringLiteral("3"));
    edit.end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("e2"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("3E2"));
    // A single press must remove the paste. Were the conversion a step of its own, "3e2" would
    // appear first.
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("3"));
}

// The decimal key of a German number pad types a comma; pasted and inserted
// commas become points too, and undo takes back the paste whole.
void CapitalsEditTest::commaFromEveryWayInBecomesAPoint()
{
    // The comma is already there when the option is switched on, so setCommaAsPoint has to convert
    // the existing text too.
    CapitalsEdit edit(QStringLiteral("1,5"));
    edit.setCommaAsPoint(true);
    QCOMPARE(edit.text(), QStringLiteral("1.5"));

    edit.clear();
    QTest::keyClick(&edit, '2', Qt::KeypadModifier);
    QCOMPARE(edit.text(), QStringLiteral("2"));
    // Built by hand to combine the keypad modifier with a comma as its text. sendEvent delivers it
    // at once and does not take ownership, so it may live on the stack.
    QKeyEvent decimalKey(QEvent::KeyPress, Qt::Key_Comma, Qt::KeypadModifier, QStringLiteral(","));
    QApplication::sendEvent(&edit, &decimalKey);
    QTest::keyClick(&edit, '5', Qt::KeypadModifier);
    QCOMPARE(edit.text(), QStringLiteral("2.5"));

    // setText also clears the undo history, so the undo below can only take back the paste.
    edit.setText(QStringLiteral("3"));
    edit.end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral(",25"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("3.25"));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("3"));

    edit.insert(QStringLiteral(",7"));
    QCOMPARE(edit.text(), QStringLiteral("3.7"));
}

QTEST_MAIN(CapitalsEditTest)
#include "tst_capitalsedit.moc"
