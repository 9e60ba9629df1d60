// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheetcommand.h"
#include "language/language.h"
#include "identity/catalogue.h"
#include "textbridge/utf16text.h"

#include "toolkit/verdana.h"
#include "worksheets/worksheetset.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// Looks a text up in the translators installed at the moment of the call. The literals passed to
// it stand in QT_TRANSLATE_NOOP, because lupdate collects only literals it sees marked and would
// find none behind the variable here; the context there and here must both be CommandLine, or the
// lookup returns the German source text.
QString translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

} // namespace

// Builds the options with their help texts and registers them with the parser. The texts are
// translated once, here, so a language switched to later doesn't change them: the translators for
// the terminal's language have to be installed before this runs.
WorksheetOptions::WorksheetOptions(QCommandLineParser &parser)
    : worksheets(QStringLiteral("worksheets"),
                 translated(QT_TRANSLATE_NOOP("CommandLine", "Schreibt Arbeitsblätter mit Lücken und ihre Lösungen als "
                                                             "PDF in <Datei>, ohne Fenster.")),
                 translated(QT_TRANSLATE_NOOP("CommandLine", "Datei")))
    , variants(QStringLiteral("variants"),
               translated(QT_TRANSLATE_NOOP("CommandLine", "Zahl der Blätter, jedes mit eigenen Zahlen a und b: 1 bis "
                                                           "40 (Vorgabe 1).")),
               translated(QT_TRANSLATE_NOOP("CommandLine", "Anzahl")))
    , level(QStringLiteral("level"),
            translated(QT_TRANSLATE_NOOP("CommandLine", "Stufe: 1 ganze Zahlen bis 10, 2 ganze Zahlen bis 20, 3 eine "
                                                        "Nachkommastelle, 4 gemischt (Vorgabe 1).")),
            QStringLiteral("1-4"))
    , set(QStringLiteral("set"),
          translated(QT_TRANSLATE_NOOP("CommandLine", "Dieselben Blätter noch einmal: die Nummer der Serie, die auf "
                                                      "ihnen steht (1000 bis 4999).")),
          translated(QT_TRANSLATE_NOOP("CommandLine", "Nummer")))
    , noPicture(QStringLiteral("no-picture"), translated(QT_TRANSLATE_NOOP("CommandLine", "Ohne Würfelbild.")))
    , noSolutions(QStringLiteral("no-solutions"), translated(QT_TRANSLATE_NOOP("CommandLine", "Ohne Lösungsblätter.")))
    , blackAndWhite(QStringLiteral("black-and-white"),
                    translated(QT_TRANSLATE_NOOP("CommandLine",
                                                 "Für Kopien in Schwarzweiß: jeder Summand mit eigenen Linien.")))
    , tasks(QStringLiteral("tasks"),
            translated(QT_TRANSLATE_NOOP(
                "CommandLine", "Was die Blätter fragen: values Zahlenwerte der Tabelle (Vorgabe), expand "
                               "Ausmultiplizieren, factor Faktorisieren, gaps Lücken füllen, mental Kopfrechnen, "
                               "complete-square Quadratische Ergänzung; je zehn Aufgaben ein Blatt.")),
            translated(QT_TRANSLATE_NOOP("CommandLine", "Art")))
{
    // An option added to the class belongs in this list and in the one in anySet: missing here,
    // the parser would reject it as unknown; missing there, it would go unnoticed when given
    // alone.
    for (const QCommandLineOption *option :
         {&worksheets, &variants, &level, &set, &noPicture, &noSolutions, &blackAndWhite, &tasks})
        parser.addOption(*option);
}

// Needs a parser that has already parsed the arguments. An option given without --worksheets
// counts too, so that writeWorksheets can refuse it with a message instead of its being ignored.
bool WorksheetOptions::anySet(const QCommandLineParser &parser) const
{
    for (const QCommandLineOption *option :
         {&worksheets, &variants, &level, &set, &noPicture, &noSolutions, &blackAndWhite, &tasks})
        if (parser.isSet(*option))
            return true;
    return false;
}

namespace {

// A whole number from first to last, or nothing.
std::optional<int> wholeNumber(const QString &text, int first, int last)
{
    bool isNumber = false;
    // Spaces around the number are accepted. toInt clears the flag for an empty text, for "3.5",
    // for "12a" and for a number too large for an int, so these are refused like a number out of
    // range.
    const int number = text.trimmed().toInt(&isNumber);
    if (!isNumber || number < first || number > last)
        return std::nullopt;
    return number;
}

// The kinds as the command line names them.
constexpr std::pair<const char *, TaskKind> kindWords[] = {
    {"values", TaskKind::Values}, {"expand", TaskKind::Expand}, {"factor", TaskKind::Factor},
    {"gaps", TaskKind::Gaps},     {"mental", TaskKind::Mental}, {"complete-square", TaskKind::CompleteSquare},
};

// Compares the whole word with regard to case, apart from spaces around it: " gaps " is found,
// "Gaps" and "gap" give nothing.
std::optional<TaskKind> kindNamed(const QString &word)
{
    for (const auto &[name, kind] : kindWords)
        if (word.trimmed() == QLatin1String(name))
            return kind;
    return std::nullopt;
}

// Puts the message and the usage on stderr and returns the exit code, so that a check can refuse
// and leave in one return statement.
int wrongCommandLine(const QCommandLineParser &parser, const QString &message)
{
    std::fprintf(stderr, "%s\n\n%s", qPrintable(message), qPrintable(parser.helpText()));
    return 2;
}

} // namespace

// Checks the whole command line first and gathers it in a WorksheetSetChoice; the first wrong
// value ends the call before the language is switched or the file is touched. Only then is the PDF
// written and its outcome reported, success on stdout, failure on stderr.
int writeWorksheets(const QCommandLineParser &parser, const WorksheetOptions &options, const QString &language,
                    const Identity &identity)
{
    // A wrong command line is told in the terminal's language, as --help.
    if (!parser.isSet(options.worksheets))
        return wrongCommandLine(parser, QCoreApplication::translate("CommandLine", "Diese Optionen gelten nur mit --worksheets <Datei>."));
    // Only a blank name is refused; the path itself is used as typed, spaces included.
    const QString path = parser.value(options.worksheets);
    if (path.trimmed().isEmpty())
        return wrongCommandLine(parser, QCoreApplication::translate("CommandLine", "--worksheets braucht den Namen einer PDF-Datei."));

    if (!identity.practised)
        return wrongCommandLine(parser, QCoreApplication::translate("CommandLine", "Für %1 gibt es keine Arbeitsblätter.")
                                            .arg(qStringOf(identity.title)));
    WorksheetSetChoice choice;
    // The choice keeps only a pointer: the caller's identity has to live until the sheets are
    // written.
    choice.identity = &identity;
    if (parser.isSet(options.tasks)) {
        const std::optional<TaskKind> kind = kindNamed(parser.value(options.tasks));
        if (!kind)
            return wrongCommandLine(parser, QCoreApplication::translate("CommandLine", "--tasks braucht eine Art: values, expand, factor, gaps, mental oder "
                                                "complete-square, nicht „%1“.")
                                                .arg(parser.value(options.tasks)));
        // A kind can be spelled correctly and still not exist for this formula, which gets a
        // message of its own. Without --tasks the choice keeps the kind it was created with.
        const std::vector<TaskKind> offered = taskKindsOf(identity);
        if (std::find(offered.begin(), offered.end(), *kind) == offered.end())
            return wrongCommandLine(parser, QCoreApplication::translate("CommandLine", "Für %1 gibt es keine Aufgaben „%2“.")
                                                .arg(qStringOf(identity.title), parser.value(options.tasks).trimmed()));
        choice.kind = *kind;
    }
    if (parser.isSet(options.variants)) {
        // The upper bound comes from the constant, but the message below and the help text spell
        // out 40. Whoever changes the constant has to change both texts and their translations;
        // the same holds for the bounds of --level and --set.
        const std::optional<int> variants = wholeNumber(parser.value(options.variants), 1, WorksheetSet::maxVariants);
        if (!variants)
            return wrongCommandLine(parser, QCoreApplication::translate("CommandLine", "--variants braucht eine Zahl von 1 bis 40, nicht „%1“.")
                                                .arg(parser.value(options.variants)));
        choice.variants = *variants;
    }
    // Stays empty when --level is not given, which is different from level 1: --set 3123 alone is
    // accepted, whereas --set 3123 --level 1 contradicts itself and is refused below.
    std::optional<int> level;
    if (parser.isSet(options.level)) {
        level = wholeNumber(parser.value(options.level), 1, levelCount);
        if (!level)
            return wrongCommandLine(parser, QCoreApplication::translate("CommandLine", "--level braucht eine Stufe von 1 bis 4, nicht „%1“.")
                                                .arg(parser.value(options.level)));
    }
    if (parser.isSet(options.set)) {
        const std::optional<int> number = wholeNumber(parser.value(options.set), WorksheetSet::first, WorksheetSet::last);
        if (!number)
            return wrongCommandLine(parser, QCoreApplication::translate("CommandLine", "--set braucht die Nummer einer Serie von 1000 bis 4999, nicht „%1“.")
                                                .arg(parser.value(options.set)));
        // The number carries its level in its first digit, so 3123 is a set of level 3 and --level
        // is not needed beside it; given all the same, it has to agree.
        choice.set.number = *number;
        if (level && *level != int(choice.set.level()))
            return wrongCommandLine(parser, QCoreApplication::translate("CommandLine", "Die Serie %1 hat die Stufe %2, nicht %3: ihre erste Ziffer ist die Stufe.")
                                                .arg(*number)
                                                .arg(int(choice.set.level()))
                                                .arg(*level));
    } else {
        // Without a number a new set is drawn at random for the level, 1 if none was given. Its
        // number is told at the end, so that the same sheets can be asked for again with --set.
        choice.set = WorksheetSet::of(TaskLevel(level.value_or(1)), QRandomGenerator::global()->generate64());
    }
    // Picture and solutions are on unless switched off, hence the negations; black and white is
    // off unless asked for.
    choice.picture = !parser.isSet(options.noPicture);
    choice.solutions = !parser.isSet(options.noSolutions);
    choice.blackAndWhite = parser.isSet(options.blackAndWhite);

    // The sheets, and what is said of them, in the program's language.
    Languages::switchTo(language);
    installVerdanaFallback();
    std::optional<FileFailure> failure;
    try {
        failure = writeWorksheetSetPdf(path, choice, QDate::currentDate());
    } catch (const std::exception &thrown) {
        // An exception takes the same way out as a failure returned: its text becomes the reason,
        // and the empty system text leaves out the addition in brackets.
        failure = FileFailure{QString::fromUtf8(thrown.what()), QString()};
    }
    if (failure) {
        // Path and reason are filled in by one call of arg, so that a "%2" inside a file name is
        // not taken for a marker.
        QString message = QCoreApplication::translate("CommandLine", "Die Arbeitsblätter wurden nicht gespeichert: %1\n%2")
                              .arg(QDir::toNativeSeparators(path), failure->reason);
        if (!failure->systemText.isEmpty())
            message += QCoreApplication::translate("CommandLine", " (Meldung des Systems: %1)").arg(failure->systemText);
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    // The markers are numbered in the order they are filled, not in the order they are read: %4,
    // the formula and kind, stands directly after the set's number but is filled last.
    const QString written =
        choice.solutions
            ? QCoreApplication::translate("CommandLine", "Serie %1%4: %2 Arbeitsblätter und die Lösungen in %3 geschrieben.")
            : QCoreApplication::translate("CommandLine", "Serie %1%4: %2 Arbeitsblätter in %3 geschrieben.");
    // Which formula and kind, where it is not the first window's values.
    QString about;
    // Stays empty for the first window's formula with its table values. For another formula and an
    // algebra kind both parts are added, the title first, then a comma and the kind's name.
    if (!identity.ofFirstWindow)
        about += QCoreApplication::translate("CommandLine", " zu %1").arg(qStringOf(identity.title));
    if (algebraKindOf(choice.kind))
        about += QStringLiteral(", ") + taskKindName(choice.kind);
    // The two numbers go in first, one by one; path and addition follow in a single call, since a
    // percent sign in the path could otherwise be replaced by the addition.
    std::printf("%s\n", qPrintable(written.arg(choice.set.number)
                                       .arg(choice.variants)
                                       .arg(QDir::toNativeSeparators(path), about)));
    return 0;
}
