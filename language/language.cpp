// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"
#include "language/languagenotifier.h"

#include "platform/programsettings.h"
#include "wording/wording.h"

#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

namespace {

const QString settingsKey = QStringLiteral("language");
QString currentCode = QStringLiteral("de");

// The program's catalogue and Qt's for the current language; none for German.
QTranslator *programTexts = nullptr;
QTranslator *qtTexts = nullptr;

void remove(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

QTranslator *loaded(const QString &file)
{
    auto *translator = new QTranslator;
    if (translator->load(file))
        return translator;
    delete translator;
    return nullptr;
}

// The decimal separator a language writes; every language's fields read both.
char16_t separatorOf(const QString &code)
{
    // English writes the point; German, Turkish, Ukrainian, Russian and
    // Polish the comma, and so do the Arabic school books that write the
    // Western digits the program uses.
    return code == QLatin1String("en") ? u'.' : u',';
}

std::u16string translatedByQt(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source).toStdU16String();
}

} // namespace

namespace Languages {

const std::vector<Language> &all()
{
    static const std::vector<Language> languages = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
    };
    return languages;
}

bool has(const QString &code)
{
    for (const Language &language : all())
        if (language.code == code)
            return true;
    return false;
}

QString firstSpoken(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        // "en-GB", "pt_BR", "de": the language's own part.
        const QString code = name.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (has(code))
            return code;
    }
    return {};
}

QString fromUserLanguages(const QStringList &uiLanguages)
{
    const QString spoken = firstSpoken(uiLanguages);
    return spoken.isEmpty() ? QStringLiteral("de") : spoken;
}

QString atStart(const QStringList &userLanguages)
{
    const QString chosen = programSettings().value(settingsKey).toString();
    if (has(chosen))
        return chosen;
    return fromUserLanguages(userLanguages);
}

void switchTo(const QString &code)
{
    const QString chosen = has(code) ? code : QStringLiteral("de");
    remove(programTexts);
    remove(qtTexts);
    currentCode = chosen;
    if (chosen != QLatin1String("de")) {
        programTexts = loaded(QStringLiteral(":/i18n/tessaron_%1.qm").arg(chosen));
        if (programTexts)
            QCoreApplication::installTranslator(programTexts);
    }
    // Qt's buttons and its edit fields' menu speak the program's language,
    // German too, whatever the system's.
    qtTexts = loaded(QStringLiteral(":/qt-i18n/qtbase_%1.qm").arg(chosen));
    if (qtTexts)
        QCoreApplication::installTranslator(qtTexts);
    wording::setTranslator(chosen == QLatin1String("de") ? nullptr : &translatedByQt);
    wording::setDecimalSeparator(separatorOf(chosen));
    // Also where worksheets are painted without windows (a QGuiApplication).
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(chosen == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    emit notifier()->changed();
}

LanguageNotifier *notifier()
{
    static LanguageNotifier sender;
    return &sender;
}

void choose(const QString &code)
{
    switchTo(code);
    programSettings().setValue(settingsKey, currentCode);
}

QString current()
{
    return currentCode;
}


QString longDate(const QDate &date)
{
    if (currentCode == QLatin1String("de"))
        return QLocale(QLocale::German, QLocale::Germany).toString(date, QStringLiteral("d. MMMM yyyy"));
    if (currentCode == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("MMMM d, yyyy"));
    // Morocco's Arabic writes the Western digits, as the program does.
    const QLocale locale = currentCode == QLatin1String("ar") ? QLocale(QLocale::Arabic, QLocale::Morocco)
                                                               : QLocale(currentCode);
    return locale.toString(date, QStringLiteral("d MMMM yyyy"));
}

QString isolated(const QString &formula)
{
    if (currentCode != QLatin1String("ar"))
        return formula;
    // LEFT-TO-RIGHT ISOLATE … POP DIRECTIONAL ISOLATE
    return QChar(0x2066) + formula + QChar(0x2069);
}

QString isolatedFormulas(const QString &sentence)
{
    if (currentCode != QLatin1String("ar"))
        return sentence;
    // Latin letters, digits, superscripts and subscripts, brackets, gaps;
    // inside also blanks, signs, the decimal comma and "=".
    static const QRegularExpression formula(QStringLiteral(
        "[A-Za-z0-9(\\x{25A1}\\x{2212}+-]"
        "[A-Za-z0-9()\\x{00B2}\\x{00B3}\\x{00B9}\\x{2070}-\\x{209F}\\x{25A1}\\x{00B7}\\x{00D7}*/^=,.|+\\x{2212} -]*"
        "[A-Za-z0-9)\\x{00B2}\\x{00B3}\\x{00B9}\\x{2070}-\\x{209F}\\x{25A1}]"
        "|[A-Za-z0-9\\x{25A1}]"));
    QString isolatedSentence;
    qsizetype done = 0;
    for (QRegularExpressionMatchIterator it = formula.globalMatch(sentence); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        isolatedSentence += sentence.mid(done, match.capturedStart() - done);
        isolatedSentence += isolated(match.captured());
        done = match.capturedEnd();
    }
    isolatedSentence += sentence.mid(done);
    return isolatedSentence;
}

} // namespace Languages
