// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/tfchem.h"
#include "identity/catalogue.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "lesson/lessonwindow.h"
#include "lesson/picturebuild.h"
#include "lesson/worksheetsetout.h"
#include "lesson/practice.h"
#include "platform/programsettings.h"
#include "practice/practicedialog.h"
#include "practice/taskkinds.h"
#include "testhelpers.h"
#include "textbridge/numbertext.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/intervaltimer.h"
#include "worksheets/worksheetset.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"

#include <QAccessible>
#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

namespace {

// What a user reads or hears of the windows: every accessible name,
// description and value of their widgets, their titles, and every entry
// and tool tip of the view menus and their submenus.
void collectAccessible(QAccessibleInterface *node, QStringList &texts, int depth = 0)
{
    // A null node ends the walk, so shownTexts may pass on a window that has no accessible
    // interface. The depth limit of 40 ends the recursion even if an interface tree leads back
    // into itself.
    if (!node || depth > 40)
        return;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (const QString text = node->text(kind); !text.isEmpty())
            texts << text;
    for (int child = 0; child < node->childCount(); ++child)
        collectAccessible(node->child(child), texts, depth + 1);
}

// Follows submenus to any depth. A submenu's caption can come up twice, as the text of its action
// and as its own title. Duplicates stay in the list; noGermanLeft drops them only from its report.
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

// The result keeps the order of the arguments: all windows first, then all menus.
// backToGermanIsAsBefore compares two such lists entry by entry, so a new source of texts must
// also come in a repeatable order.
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
    // Read from the source tree through a path fixed at compile time, not from the built-in .qm. A
    // file that cannot be opened gives an empty set, which noGermanLeft rejects before it
    // searches.
    QFile file(QStringLiteral(TESSARON_SOURCE_DIR "/translations/tessaron_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> texts;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        // readNextStartElement() also returns false at each closing tag. Going on until atEnd() is
        // what lets this flat loop pass through all the nesting levels.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            // Kept until the translation that follows it in the same message is read; the pairing
            // rests on source coming before translation.
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText();
            // A word that both languages write alike is no sign of a missing translation, and an
            // empty translation gives nothing to compare with, so both stay out of the set.
            if (!translation.isEmpty() && translation != source)
                texts.insert(source);
        }
    }
    return texts;
}

// A language whose every text is 40 % longer than the German: the German
// text and again its first 40 %.
class LongerTexts : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char * = nullptr, int = -1) const override
    {
        // The added part is rounded up to whole characters: "Simulation" has 10, (10 * 2 + 4) / 5
        // is 4, and it becomes "SimulationSimu" with 14. A single letter is doubled, since 6 / 5
        // is 1.
        const QString text = QString::fromUtf8(source);
        return text + text.left((text.size() * 2 + 4) / 5);
    }
    // A translator with no file loaded counts as empty by default, and installTranslator() sends
    // no LanguageChange event for an empty one.
    bool isEmpty() const override { return false; }
};

// Every caption of the windows laid out by a table, whole and clear of its
// neighbours, and every button of theirs with room for its text.
QStringList layoutFaults(const std::vector<QWidget *> &windows, bool narrowerAllowed)
{
    // Faults are gathered as readable lines rather than checked one at a time, so one run names
    // every place that needs more room. An empty list means that the layout holds.
    QStringList faults;
    for (QWidget *window : windows) {
        for (const Label *label : window->findChildren<Label *>()) {
            // isVisibleTo() asks whether the label would show if the window did, so controls
            // hidden on purpose are left out whatever the state of the window itself.
            if (!label->isVisibleTo(window) || label->text().isEmpty())
                continue;
            // A label sets its tool tip to the whole caption when the caption does not fit, so a
            // tool tip serves here as the sign of a cut text.
            if (!label->toolTip().isEmpty())
                faults << QStringLiteral("cut: ") + label->text();
            // A condensed caption is still whole, only drawn narrower. The caller decides whether
            // that counts as a fault: it does for German alone.
            if (!narrowerAllowed && label->isCondensed())
                faults << QStringLiteral("narrower: ") + label->text();
            // Label and siblings are all placed in their parent's coordinates, so the rectangles
            // compare without mapping. Controls with another parent are not compared.
            const QRect place = label->geometry();
            for (const QObject *sibling : label->parentWidget()->children()) {
                // children() also returns objects that are not widgets; the cast turns those into
                // null and the test below skips them. A control without the placedByOwner property
                // reads as false and is compared.
                const auto *other = qobject_cast<const QWidget *>(sibling);
                // The screen readers' list over the table lets the mouse
                // through to the captions beneath: it covers them by design.
                if (!other || other == label || !other->isVisibleTo(window) ||
                    other->property("placedByOwner").toBool() ||
                    other->testAttribute(Qt::WA_TransparentForMouseEvents))
                    continue;
                // Rectangles that only touch do not intersect: a label covering x 0 to 99 is clear
                // of a control starting at 100. Two overlapping labels are reported twice, once
                // from each side.
                if (place.intersects(other->geometry()))
                    faults << QStringLiteral("%1 over %2").arg(label->text(), other->objectName());
            }
        }
        // Each item of a check list within its column.
        for (const CheckListBox *list : window->findChildren<CheckListBox *>()) {
            if (!list->isVisibleTo(window))
                continue;
            // initFrom() takes over the list's font metrics but not its font. Without the
            // assignment of the font, the delegate could measure the items in another font than
            // the list draws them in.
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.font = list->font();
            for (int row = 0; row < list->count(); ++row) {
                // The delegate's own size hint counts the check box and the margins along with the
                // text. Only the width is held against the grid cell, as the columns stand side by
                // side.
                const QSize needed = list->itemDelegate()->sizeHint(option, list->model()->index(row, 0));
                if (needed.width() > list->gridSize().width())
                    faults << QStringLiteral("item cut: ") + list->item(row)->text();
            }
        }
        // A button's size hint includes its frame and margins, so a button below it is reported
        // even where the bare text would just fit.
        for (const QPushButton *button : window->findChildren<QPushButton *>())
            if (button->isVisibleTo(window) && button->sizeHint().width() > button->width())
                faults << QStringLiteral("button too narrow: ") + button->text();
    }
    return faults;
}

} // namespace

// The current language belongs to the whole process, so the tests share it: each one switches as
// it needs and cleanup() puts German back. Tests that need a window make their own in m_window,
// directly or through openLesson(), and read it through lessonTexts() or layoutFaults().
class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after every test function and after every data row, also when a check has
    // failed and returned early.
    void cleanup();

    void userLanguages_data();
    void userLanguages();
    void numbersAsTheLanguageWritesThem_data();
    void numbersAsTheLanguageWritesThem();
    void everyLanguageIsBuiltIn();
    void theMenuSwitchesAndRemembers();
    void formulasStayLeftToRight_data();
    void formulasStayLeftToRight();
    void noGermanLeft_data();
    void noGermanLeft();
    void backToGermanIsAsBefore();
    // Qt Test finds rows by the name of the test with _data added, so sharing the rows of
    // noGermanLeft takes this forwarding slot.
    void worksheetsHaveNoGermanLeft_data() { noGermanLeft_data(); }
    void worksheetsHaveNoGermanLeft();
    void switchWhileTheSimulationRunsAndPracticeIsOpen();
    void captionsFitInEveryLanguage_data();
    void captionsFitInEveryLanguage();
    void textsFortyPercentLongerStayWhole();
    void arabicWindowReadsFromTheRight_data();
    void arabicWindowReadsFromTheRight();

private:
    // The first window with a formula's window and practice open, as a
    // teacher switching in the middle of a lesson would have them.
    void openLesson();
    // Needs openLesson() first: it uses m_window and the practice dialog without asking whether
    // they are there.
    QStringList lessonTexts() const;

    // Null between tests. cleanup() destroys the window, so no test meets the state another one
    // left in it.
    std::unique_ptr<TFchem> m_window;
};

void LanguagesTest::initTestCase()
{
    // The choice is remembered in the settings of Qt's test mode, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    // The test settings outlast the process, so a choice left by an earlier run is removed before
    // the application is set up.
    programSettings().remove(QStringLiteral("language"));
    setUpApplication();
}

void LanguagesTest::cleanup()
{
    // The window goes before the language changes, so the switch back to German has no open lesson
    // to translate again.
    m_window.reset();
    Languages::switchTo(QStringLiteral("de"));
}

void LanguagesTest::userLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    // The region is dropped: en-GB chooses en.
    QTest::newRow("English of Britain") << QStringList{QStringLiteral("en-GB")} << QStringLiteral("en");
    QTest::newRow("Turkish") << QStringList{QStringLiteral("tr-TR"), QStringLiteral("en")} << QStringLiteral("tr");
    QTest::newRow("Arabic") << QStringList{QStringLiteral("ar-EG")} << QStringLiteral("ar");
    QTest::newRow("underscore form") << QStringList{QStringLiteral("uk_UA")} << QStringLiteral("uk");
    // The user's order decides: French is not offered and is passed over, then Polish comes before
    // Russian.
    QTest::newRow("first spoken wins") << QStringList{QStringLiteral("fr-FR"), QStringLiteral("pl-PL"),
                                                      QStringLiteral("ru")}
                                       << QStringLiteral("pl");
    // With no match German is the answer, just as for an empty list or the C locale in the rows
    // below.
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
    // 15.625 is 125/8, which a double holds exactly, so the expected texts differ only in the
    // decimal sign and never through rounding.
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("-15,625");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("-15.625");
    QTest::newRow("Turkish") << QStringLiteral("tr") << QStringLiteral("-15,625");
    QTest::newRow("Arabic") << QStringLiteral("ar") << QStringLiteral("-15,625");
    QTest::newRow("Polish") << QStringLiteral("pl") << QStringLiteral("-15,625");
    // An unknown code is no error: numbers come out as in German.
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
        // German is the language of the source texts and is left out: the check below that
        // "Sprache" is translated could not hold for it.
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

void LanguagesTest::theMenuSwitchesAndRemembers()
{
    m_window = std::make_unique<TFchem>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Menus and their entries are found by object name, since their visible texts change with the
    // language under test.
    QMenu *menu = nullptr;
    for (QAction *entry : m_window->viewMenu()->actions())
        if (entry->objectName() == QLatin1String("languages"))
            menu = entry->menu();
    QVERIFY(menu);
    QStringList names;
    for (const QAction *choice : menu->actions())
        names << choice->text();
    // Each language stands under its own name for itself, so a user can find it whatever language
    // is shown. The order is part of the check.
    QCOMPARE(names, (QStringList{"English", "Türkçe", "العربية", "Українська", "Русский", "Polski", "Deutsch"}));

    QAction *polish = menu->findChild<QAction *>(QStringLiteral("language-pl"));
    QVERIFY(polish);
    polish->trigger();
    // The switch is waited for, so it need not have happened by the time trigger() returns.
    // atStart() then shows that the choice was also remembered, not only applied.
    QTRY_COMPARE(Languages::current(), QStringLiteral("pl"));
    QCOMPARE(Languages::atStart(), QStringLiteral("pl"));
    // translate() hands back the source text when it finds no translation, so this comparison
    // alone would hold for an untranslated button too. The next check rules that out.
    QCOMPARE(m_window->D3->text(), QCoreApplication::translate("WindowBuilder", "Simulation"));
    QVERIFY(m_window->D3->text() != QLatin1String("Simulation"));
    // The menu names itself and marks the current language.
    m_window->viewMenu()->popup(QPoint());
    QVERIFY(polish->isChecked());
    m_window->viewMenu()->hide();

    menu->findChild<QAction *>(QStringLiteral("language-de"))->trigger();
    QTRY_COMPARE(Languages::current(), QStringLiteral("de"));
    QCOMPARE(m_window->D3->text(), QStringLiteral("Simulation"));
    QCOMPARE(Languages::atStart(), QStringLiteral("de"));
    // Choosing German was stored as well. Removing it leaves the settings as initTestCase()
    // prepared them.
    programSettings().remove(QStringLiteral("language"));
}

void LanguagesTest::formulasStayLeftToRight_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("shown");
    // The Unicode marks for a left-to-right isolate and its end. They are invisible in an editor,
    // so they are built from their code points.
    const QString lri(QChar(0x2066)), pdi(QChar(0x2069));
    // The isolate takes in the whole formula with its bracket and its power; the colon and the
    // space before it stay with the Arabic sentence.
    QTest::newRow("task") << QStringLiteral("انشر: (2x − 3y)²") << QStringLiteral("انشر: ") + lri + QStringLiteral("(2x − 3y)²") + pdi;
    QTest::newRow("two formulas")
        << QStringLiteral("مع a = 2x و b = 3y.")
        << QStringLiteral("مع ") + lri + QStringLiteral("a = 2x") + pdi + QStringLiteral(" و ") + lri + QStringLiteral("b = 3y") + pdi +
               QStringLiteral(".");
    QTest::newRow("gaps") << QStringLiteral("املأ: (□₁ + 3y)²") << QStringLiteral("املأ: ") + lri + QStringLiteral("(□₁ + 3y)²") + pdi;
    // A number alone is isolated too, with its decimal comma inside.
    QTest::newRow("number") << QStringLiteral("الجواب 12,5") << QStringLiteral("الجواب ") + lri + QStringLiteral("12,5") + pdi;
    QTest::newRow("no formula") << QStringLiteral("صحيح!") << QStringLiteral("صحيح!");
}

void LanguagesTest::formulasStayLeftToRight()
{
    QFETCH(QString, sentence);
    QFETCH(QString, shown);
    // The sentence is the same in both halves of the test; only the current language decides
    // whether marks are added.
    Languages::switchTo(QStringLiteral("ar"));
    QCOMPARE(Languages::isolatedFormulas(sentence), shown);
    // Left to right, a sentence is shown as it is.
    Languages::switchTo(QStringLiteral("de"));
    QCOMPARE(Languages::isolatedFormulas(sentence), sentence);
}

void LanguagesTest::openLesson()
{
    m_window = std::make_unique<TFchem>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The formula must be in the catalogue, as the result is used without a check.
    const Identity &square = *identityOfFormula(u"(a+b)^2");
    m_window->openLessonWindow(square);
    QVERIFY(QTest::qWaitForWindowExposed(m_window->lessonWindow(square)));
    m_window->practice()->open();
    QVERIFY(m_window->practice()->dialog());
    QVERIFY(QTest::qWaitForWindowExposed(m_window->practice()->dialog()));
    // Every window has drawn its picture and filled its table ("a³: ..."
    // until then).
    const auto tableFilled = [this] {
        // Tables fill some time after their window appears. Texts taken too early would hold
        // placeholders, and a comparison before and after a switch would then differ for reasons
        // of timing.
        const QStringList texts = lessonTexts();
        return std::none_of(texts.begin(), texts.end(),
                            [](const QString &text) { return text.endsWith(QLatin1String(": ...")); });
    };
    QTRY_VERIFY(tableFilled());
}

QStringList LanguagesTest::lessonTexts() const
{
    std::vector<QWidget *> windows{m_window.get(), m_window->practice()->dialog()};
    // The worksheet dialog counts only in tests that have opened it; the others go on without it.
    if (QWidget *sheets = m_window->worksheetSetOut()->dialog())
        windows.push_back(sheets);
    std::vector<QMenu *> menus{m_window->viewMenu()};
    // Walking the catalogue, not the order of opening, keeps the list in the same order from call
    // to call. Identities whose window is not open give null and are skipped.
    for (const Identity *identity : catalogue())
        if (LessonWindow *window = m_window->lessonWindow(*identity)) {
            windows.push_back(window);
            menus.push_back(window->lesson()->viewMenu());
        }
    return shownTexts(windows, menus);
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
    m_window->worksheetSetOut()->open();
    QVERIFY(m_window->worksheetSetOut()->dialog());
    // Every formula's window, each with its own words.
    for (const Identity *identity : catalogue())
        if (!identity->ofFirstWindow)
            m_window->openLessonWindow(*identity);
    // Switched only now, with everything open, so the test covers texts replaced in living windows
    // and not just windows built in the new language.
    Languages::switchTo(code);
    // Delivers what the switch has posted, so that the texts are read after the windows have
    // handled it.
    QCoreApplication::sendPostedEvents();
    const QSet<QString> german = germanOnlyTexts(code);
    // With an empty set the search below would find nothing and pass without having tested
    // anything.
    QVERIFY(!german.isEmpty());
    QStringList left;
    // Whole texts are compared. A German text with a value filled in for %1 no longer equals its
    // source and is not found here.
    for (const QString &text : lessonTexts())
        if (german.contains(text))
            left << text;
    left.removeDuplicates();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
}

// Every kind of sheet with its solutions, in the language: none of the
// German words that the language writes otherwise.
void LanguagesTest::worksheetsHaveNoGermanLeft()
{
    QFETCH(QString, code);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils (pdftotext) is not installed; `make test` installs it");
    Languages::switchTo(code);
    // Texts shorter than four characters are left out, as they could turn up on a page by chance.
    // Those with a place for a value or an & are not printed in the form the catalogue has.
    QSet<QString> words;
    for (const QString &text : germanOnlyTexts(code))
        // Whole texts without a place for a value; the page writes them as they are.
        if (!text.contains(u'%') && !text.contains(u'&') && text.size() >= 4 && !text.contains(u'\n'))
            words.insert(text);
    QTemporaryDir folder;
    QStringList left;
    for (const Identity *identity : {&binomialCube(), identityOfFormula(u"(a+b)^2")}) {
        for (TaskKind kind : taskKindsOf(*identity)) {
            WorksheetSetChoice choice;
            choice.identity = identity;
            choice.kind = kind;
            choice.set.number = 2345;
            // Every round writes to the same path, so each PDF is read before the next one
            // replaces it.
            const QString path = folder.filePath(QStringLiteral("sheets.pdf"));
            // A result that converts to true means failure, hence the negation. The fixed date
            // keeps the sheets independent of the day of the run.
            QVERIFY(!writeWorksheetSetPdf(path, choice, QDate(2027, 1, 1)));
            // simplified() turns line breaks into single spaces, so a text of several words is
            // still found where the page wraps it.
            const QString text = pdfText(path).simplified();
            QVERIFY(!text.isEmpty());
            // Escaped, so brackets and full stops in a text stand for themselves, and matched only
            // between non-word characters or the ends: "Rest" is found in "Rest:" but not in
            // "Resten".
            for (const QString &word : words)
                if (text.contains(QRegularExpression(QStringLiteral("(^|\\W)%1($|\\W)").arg(QRegularExpression::escape(word)))))
                    left << word;
        }
    }
    left.removeDuplicates();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
}

void LanguagesTest::backToGermanIsAsBefore()
{
    openLesson();
    m_window->worksheetSetOut()->open();
    const QStringList before = lessonTexts();
    for (const Language &language : Languages::all()) {
        Languages::switchTo(language.code);
        // Delivered after every switch, so the windows go through each language in turn and not
        // just the last.
        QCoreApplication::sendPostedEvents();
    }
    Languages::switchTo(QStringLiteral("de"));
    QCoreApplication::sendPostedEvents();
    const QStringList after = lessonTexts();
    // Entries are compared before the sizes, so a text that is missing or added is reported where
    // the lists part, with up to three entries before it for context. The shorter length keeps
    // at() within both lists.
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
        QVERIFY2(after.at(i) == before.at(i), qPrintable(before.mid(std::max<qsizetype>(0, i - 3), 8).join(" | ") + "  <>  " + after.mid(std::max<qsizetype>(0, i - 3), 8).join(" | ")));
    QCOMPARE(after.size(), before.size());
}

void LanguagesTest::switchWhileTheSimulationRunsAndPracticeIsOpen()
{
    openLesson();
    m_window->D3->click();
    QVERIFY(m_window->Timer2->isEnabled());
    m_window->build()->start();
    QVERIFY(m_window->build()->isRunning());
    // Taken before the switch, to show afterwards that the angle moves on.
    const QString angle = m_window->Rx1->text();
    Languages::switchTo(QStringLiteral("ar"));
    QCoreApplication::sendPostedEvents();
    QTRY_VERIFY(m_window->Rx1->text() != angle); // still turning
    QVERIFY(m_window->Timer2->isEnabled());
    QVERIFY(m_window->practice()->dialog()->isVisible());
    // The build goes on to its end.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->build()->isRunning(), 20000);
    // A second switch, now with the build finished and the simulation still running; the same
    // button that started the simulation must then stop it.
    Languages::switchTo(QStringLiteral("en"));
    QCoreApplication::sendPostedEvents();
    m_window->D3->click();
    QVERIFY(!m_window->Timer2->isEnabled());
}

void LanguagesTest::captionsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    // German is among the rows here, unlike in noGermanLeft_data: its layout has to hold as well,
    // and under the stricter rule.
    for (const Language &language : Languages::all())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

// In the windows laid out by a table, a caption has the room the table
// gives it: whole (a cut one shows its text as a tool tip) and clear of
// every other control. German, the layout's own, needs no caption drawn
// narrower.
void LanguagesTest::captionsFitInEveryLanguage()
{
    QFETCH(QString, code);
    openLesson();
    Languages::switchTo(code);
    QCoreApplication::sendPostedEvents();
    const Identity &square = *identityOfFormula(u"(a+b)^2");
    const QStringList faults =
        layoutFaults({m_window.get(), m_window->lessonWindow(square)}, code != QLatin1String("de"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

void LanguagesTest::textsFortyPercentLongerStayWhole()
{
    openLesson();
    LongerTexts longer;
    // The translator installed last is asked first, so this one answers for every text while it is
    // installed.
    QCoreApplication::installTranslator(&longer);
    // No language is switched here, so the signal that tells the windows to fetch their texts
    // again is sent by hand.
    emit Languages::notifier()->changed();
    QCoreApplication::sendPostedEvents();
    const Identity &square = *identityOfFormula(u"(a+b)^2");
    // Shows that the longer texts have reached the window, 14 characters against 10; otherwise the
    // layout check would only measure German again.
    QVERIFY(m_window->D3->text().size() > QStringLiteral("Simulation").size());
    const QStringList faults = layoutFaults({m_window.get(), m_window->lessonWindow(square)}, true);
    // Removed before the verdict, because a failing QVERIFY2 returns from the function at once.
    QCoreApplication::removeTranslator(&longer);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

void LanguagesTest::arabicWindowReadsFromTheRight_data()
{
    // Both ways into Arabic must end in the same geometry, so the rows share all the checks.
    QTest::addColumn<bool>("builtInArabic");
    QTest::newRow("switched while open") << false;
    QTest::newRow("started in Arabic") << true;
}

void LanguagesTest::arabicWindowReadsFromTheRight()
{
    QFETCH(bool, builtInArabic);
    if (builtInArabic)
        Languages::switchTo(QStringLiteral("ar"));
    m_window = std::make_unique<TFchem>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // For the window started in Arabic this repeats the current language, which must not mirror
    // the controls a second time.
    Languages::switchTo(QStringLiteral("ar"));
    QCoreApplication::sendPostedEvents();
    TFchem &w = *m_window;
    // Mirrored, a control's left edge is panel width - left in the table - own width. E35 stands
    // at 52 and is 72 wide: 257 - 52 - 72 = 133. Top and size stay as they are.
    const int panel = w.P18->width();
    QCOMPARE(panel, 257);
    // The panel of numbers on the right, the picture on the left.
    QVERIFY(w.PB7->mapTo(&w, QPoint()).x() < w.P18->mapTo(&w, QPoint()).x());
    // Each control as far from the right as the table puts it from the left.
    QCOMPARE(w.E35->geometry(), QRect(panel - 52 - 72, 40, 72, 22));
    // The pair changes sides: E36, right of E35 in German, now starts at 257 - 164 - 72 = 21.
    QCOMPARE(w.E36->geometry(), QRect(panel - 164 - 72, 40, 72, 22));
    QCOMPARE(w.P16->geometry(), QRect(panel - 16 - 220, 72, 220, 233));
    QCOMPARE(w.D3->geometry(), QRect(panel - 56 - 137, 500, 137, 25));
    // A caption ends where the German one starts, whatever its length.
    QCOMPARE(w.L11->geometry().right() + 1, panel - 16);

    Languages::switchTo(QStringLiteral("de"));
    QCoreApplication::sendPostedEvents();
    // The way back must give the table's own numbers exactly, with nothing left over from the
    // mirroring.
    QCOMPARE(w.E35->geometry(), QRect(52, 40, 72, 22));
    QCOMPARE(w.P16->geometry(), QRect(16, 72, 220, 233));
    // Only the position is compared, as the width follows the caption. In Arabic it was the right
    // edge that stood fixed, at 257 - 16 = 241.
    QCOMPARE(w.L11->pos(), QPoint(16, 10));
    // Both are mapped to the window first, so the comparison holds whatever parents the two have.
    QVERIFY(w.PB7->mapTo(&w, QPoint()).x() > w.P18->mapTo(&w, QPoint()).x());
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
