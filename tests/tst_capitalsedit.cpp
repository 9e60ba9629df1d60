// SPDX-License-Identifier: GPL-3.0-or-later
// The edit for a and b: letters become capitals as they are typed or inserted.

#include "toolkit/capitalsedit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

class CapitalsEditTest : public QObject
{
    Q_OBJECT

private slots:
    void typedLettersBecomeCapitals_data();
    void typedLettersBecomeCapitals();
    void insertedTextBecomesCapitals();
    void undoGoesBackPastACapital();
    void pastedLettersBecomeCapitalsAndUndo();
};

void CapitalsEditTest::typedLettersBecomeCapitals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("textAtEachChange");

    QTest::newRow("exponent letter") << "1e2" << QStringList{"1", "1E", "1E2"};
    QTest::newRow("letters") << "ab" << QStringList{"A", "AB"};
    QTest::newRow("digits and point unchanged") << "2.5" << QStringList{"2", "2.", "2.5"};
}

void CapitalsEditTest::typedLettersBecomeCapitals()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, textAtEachChange);

    CapitalsEdit edit(QString{});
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
    edit.end(false);
    edit.insert(QStringLiteral("e-1x"));
    QCOMPARE(edit.text(), QStringLiteral("3E-1X"));
}

namespace {

// Undoes until the text stops changing, as a user pressing Ctrl+Z would.
QStringList undoAll(CapitalsEdit &edit)
{
    QStringList texts;
    for (int press = 0; press < 20; ++press) {
        const QString before = edit.text();
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        if (edit.text() == before)
            break;
        texts << edit.text();
    }
    return texts;
}

} // namespace

void CapitalsEditTest::undoGoesBackPastACapital()
{
    CapitalsEdit edit(QStringLiteral("3"));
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
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("3"));
}

QTEST_MAIN(CapitalsEditTest)
#include "tst_capitalsedit.moc"
