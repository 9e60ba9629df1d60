// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/tfchem.h"
#include "identity/catalogue.h"
#include "language/language.h"
#include "lesson/lessonwindow.h"
#include "lesson/practice.h"
#include "practice/practicedialog.h"
#include "testhelpers.h"
#include "textbridge/numbertext.h"
#include "toolkit/intervaltimer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

namespace {

// What a user reads or hears of the windows: every accessible name,
// description and value of their widgets, their titles, and every entry
// and tool tip of the view menus and their submenus.
void collectAccessible(QAccessibleInterface *node, QStringList &texts, int depth = 0)
{
    if (!node || depth > 40)
        return;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (const QString text = node->text(kind); !text.isEmpty())
            texts << text;
    for (int child = 0; child < node->childCount(); ++child)
        collectAccessible(node->child(child), texts, depth + 1);
}

void collectMenu(const QMenu *menu, QStringList &texts)
{
    texts << menu->title();
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        texts << action->text() << action->toolTip();
        if (action->menu())
            collectMenu(action->menu(), texts);
    }
}

QStringList shownTexts(const std::vector<QWidget *> &windows, const std::vector<QMenu *> &menus)
{
    QStringList texts;
    for (QWidget *window : windows) {
        texts << window->windowTitle();
        collectAccessible(QAccessible::queryAccessibleInterface(window), texts);
    }
    for (const QMenu *menu : menus)
        collectMenu(menu, texts);
    texts.removeAll(QString());
    return texts;
}

// The German texts of the catalogue of a language whose translation is
// another text: any of them still shown is a text left untranslated.
QSet<QString> germanOnlyTexts(const QString &code)
{
    QFile file(QStringLiteral(TESSARON_SOURCE_DIR "/translations/tessaron_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> texts;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText();
            if (!translation.isEmpty() && translation != source)
                texts.insert(source);
        }
    }
    return texts;
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void cleanup();

    void userLanguages_data();
    void userLanguages();
    void numbersAsTheLanguageWritesThem_data();
    void numbersAsTheLanguageWritesThem();
    void everyLanguageIsBuiltIn();
    void noGermanLeft_data();
    void noGermanLeft();
    void backToGermanIsAsBefore();
    void switchWhileTheSimulationRunsAndPracticeIsOpen();

private:
    // The first window with a formula's window and practice open, as a
    // teacher switching in the middle of a lesson would have them.
    void openLesson();
    QStringList lessonTexts() const;

    std::unique_ptr<TFchem> m_window;
};

void LanguagesTest::cleanup()
{
    m_window.reset();
    Languages::switchTo(QStringLiteral("de"));
}

void LanguagesTest::userLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("English of Britain") << QStringList{QStringLiteral("en-GB")} << QStringLiteral("en");
    QTest::newRow("Turkish") << QStringList{QStringLiteral("tr-TR"), QStringLiteral("en")} << QStringLiteral("tr");
    QTest::newRow("Arabic") << QStringList{QStringLiteral("ar-EG")} << QStringLiteral("ar");
    QTest::newRow("underscore form") << QStringList{QStringLiteral("uk_UA")} << QStringLiteral("uk");
    QTest::newRow("first spoken wins") << QStringList{QStringLiteral("fr-FR"), QStringLiteral("pl-PL"),
                                                      QStringLiteral("ru")}
                                       << QStringLiteral("pl");
    QTest::newRow("none spoken: German") << QStringList{QStringLiteral("fr-FR"), QStringLiteral("ku")}
                                         << QStringLiteral("de");
    QTest::newRow("no languages at all") << QStringList{} << QStringLiteral("de");
    QTest::newRow("C locale") << QStringList{QStringLiteral("C")} << QStringLiteral("de");
}

void LanguagesTest::userLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(Languages::fromUserLanguages(uiLanguages), chosen);
}

void LanguagesTest::numbersAsTheLanguageWritesThem_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("written");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("-15,625");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("-15.625");
    QTest::newRow("Turkish") << QStringLiteral("tr") << QStringLiteral("-15,625");
    QTest::newRow("Arabic") << QStringLiteral("ar") << QStringLiteral("-15,625");
    QTest::newRow("Polish") << QStringLiteral("pl") << QStringLiteral("-15,625");
    QTest::newRow("unknown: German") << QStringLiteral("xx") << QStringLiteral("-15,625");
}

void LanguagesTest::numbersAsTheLanguageWritesThem()
{
    QFETCH(QString, code);
    QFETCH(QString, written);
    Languages::switchTo(code);
    QCOMPARE(tableValueText(-15.625), written);
}

void LanguagesTest::everyLanguageIsBuiltIn()
{
    for (const Language &language : Languages::all()) {
        if (language.code == QLatin1String("de"))
            continue;
        QVERIFY2(QFile::exists(QStringLiteral(":/i18n/tessaron_%1.qm").arg(language.code)), qPrintable(language.code));
        Languages::switchTo(language.code);
        QCOMPARE(Languages::current(), language.code);
        QCOMPARE(QApplication::layoutDirection(),
                 language.code == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        // The menu's own word is in the language.
        QVERIFY2(QCoreApplication::translate("LanguageMenu", "Sprache") != QLatin1String("Sprache"),
                 qPrintable(language.code));
    }
}

void LanguagesTest::openLesson()
{
    m_window = std::make_unique<TFchem>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->openLessonWindow(*identityOfFormula(u"(a+b)^2"));
    m_window->practice()->open();
    QVERIFY(m_window->practice()->dialog());
}

QStringList LanguagesTest::lessonTexts() const
{
    const Identity &square = *identityOfFormula(u"(a+b)^2");
    LessonWindow *squareWindow = m_window->lessonWindow(square);
    return shownTexts({m_window.get(), squareWindow, m_window->practice()->dialog()},
                      {m_window->viewMenu(), squareWindow->lesson()->viewMenu()});
}

void LanguagesTest::noGermanLeft_data()
{
    QTest::addColumn<QString>("code");
    for (const Language &language : Languages::all())
        if (language.code != QLatin1String("de"))
            QTest::newRow(qPrintable(language.code)) << language.code;
}

void LanguagesTest::noGermanLeft()
{
    QFETCH(QString, code);
    openLesson();
    Languages::switchTo(code);
    QCoreApplication::sendPostedEvents();
    const QSet<QString> german = germanOnlyTexts(code);
    QVERIFY(!german.isEmpty());
    QStringList left;
    for (const QString &text : lessonTexts())
        if (german.contains(text))
            left << text;
    left.removeDuplicates();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
}

void LanguagesTest::backToGermanIsAsBefore()
{
    openLesson();
    const QStringList before = lessonTexts();
    for (const Language &language : Languages::all()) {
        Languages::switchTo(language.code);
        QCoreApplication::sendPostedEvents();
    }
    Languages::switchTo(QStringLiteral("de"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(lessonTexts(), before);
}

void LanguagesTest::switchWhileTheSimulationRunsAndPracticeIsOpen()
{
    openLesson();
    m_window->D3->click();
    QVERIFY(m_window->Timer2->isEnabled());
    const QString angle = m_window->Rx1->text();
    Languages::switchTo(QStringLiteral("ar"));
    QCoreApplication::sendPostedEvents();
    QTRY_VERIFY(m_window->Rx1->text() != angle); // still turning
    QVERIFY(m_window->Timer2->isEnabled());
    QVERIFY(m_window->practice()->dialog()->isVisible());
    Languages::switchTo(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents();
    m_window->D3->click();
    QVERIFY(!m_window->Timer2->isEnabled());
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
