// SPDX-License-Identifier: GPL-3.0-or-later
// The edit for a and b: letters become capitals as they are typed or inserted.

#include "toolkit/capitalsedit.h"

#include <QTest>

class CapitalsEditTest : public QObject
{
    Q_OBJECT

private slots:
    void typedLettersBecomeCapitals_data();
    void typedLettersBecomeCapitals();
    void insertedTextBecomesCapitals();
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

QTEST_MAIN(CapitalsEditTest)
#include "tst_capitalsedit.moc"
