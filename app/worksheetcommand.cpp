// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheetcommand.h"
#include "identity/catalogue.h"
#include "textbridge/utf16text.h"

#include "toolkit/verdana.h"
#include "worksheets/worksheetset.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <utility>

const WorksheetOptionTexts germanWorksheetOptionTexts{
    "Schreibt Arbeitsblätter mit Lücken und ihre Lösungen als PDF in <Datei>, ohne Fenster.",
    "Datei",
    "Zahl der Blätter, jedes mit eigenen Zahlen a und b: 1 bis 40 (Vorgabe 1).",
    "Anzahl",
    "Stufe: 1 ganze Zahlen bis 10, 2 ganze Zahlen bis 20, 3 eine Nachkommastelle, 4 gemischt (Vorgabe 1).",
    "Dieselben Blätter noch einmal: die Nummer der Serie, die auf ihnen steht (1000 bis 4999).",
    "Nummer",
    "Ohne Würfelbild.",
    "Ohne Lösungsblätter.",
    "Für Kopien in Schwarzweiß: jeder Summand mit eigenen Linien.",
    "Was die Blätter fragen: values Zahlenwerte der Tabelle (Vorgabe), expand Ausmultiplizieren, factor "
    "Faktorisieren, gaps Lücken füllen, mental Kopfrechnen, complete-square Quadratische Ergänzung; je zehn "
    "Aufgaben ein Blatt.",
    "Art",
};

const WorksheetOptionTexts englishWorksheetOptionTexts{
    "Writes worksheets with blanks and their solutions as a PDF into <file>, without a window.",
    "file",
    "Number of sheets, each with its own a and b: 1 to 40 (default 1).",
    "count",
    "Level: 1 whole numbers to 10, 2 whole numbers to 20, 3 one decimal place, 4 mixed (default 1).",
    "The same sheets again: the set number printed on them (1000 to 4999).",
    "number",
    "Without the picture of the cube.",
    "Without the solution pages.",
    "For black-and-white copies: each term with lines of its own.",
    "What the sheets ask: values the table's values (default), expand multiplying out, factor factoring, gaps "
    "filling the gaps, mental calculating in the head, complete-square completing the square; ten tasks a sheet.",
    "kind",
};

WorksheetOptions::WorksheetOptions(QCommandLineParser &parser, const WorksheetOptionTexts &texts)
    : worksheets(QStringLiteral("worksheets"), QString::fromUtf8(texts.worksheets), QString::fromUtf8(texts.file))
    , variants(QStringLiteral("variants"), QString::fromUtf8(texts.variants), QString::fromUtf8(texts.count))
    , level(QStringLiteral("level"), QString::fromUtf8(texts.level), QStringLiteral("1-4"))
    , set(QStringLiteral("set"), QString::fromUtf8(texts.set), QString::fromUtf8(texts.number))
    , noPicture(QStringLiteral("no-picture"), QString::fromUtf8(texts.noPicture))
    , noSolutions(QStringLiteral("no-solutions"), QString::fromUtf8(texts.noSolutions))
    , blackAndWhite(QStringLiteral("black-and-white"), QString::fromUtf8(texts.blackAndWhite))
    , tasks(QStringLiteral("tasks"), QString::fromUtf8(texts.tasks), QString::fromUtf8(texts.kind))
{
    for (const QCommandLineOption *option :
         {&worksheets, &variants, &level, &set, &noPicture, &noSolutions, &blackAndWhite, &tasks})
        parser.addOption(*option);
}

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

std::optional<TaskKind> kindNamed(const QString &word)
{
    for (const auto &[name, kind] : kindWords)
        if (word.trimmed() == QLatin1String(name))
            return kind;
    return std::nullopt;
}

int wrongCommandLine(const QCommandLineParser &parser, const QString &message)
{
    std::fprintf(stderr, "%s\n\n%s", qPrintable(message), qPrintable(parser.helpText()));
    return 2;
}

} // namespace

int writeWorksheets(const QCommandLineParser &parser, const WorksheetOptions &options, bool inGerman,
                    const Identity &identity)
{
    const auto say = [inGerman](const char *german, const char *english) {
        return QString::fromUtf8(inGerman ? german : english);
    };
    if (!parser.isSet(options.worksheets))
        return wrongCommandLine(parser, say("Diese Optionen gelten nur mit --worksheets <Datei>.",
                                            "These options need --worksheets <file>."));
    const QString path = parser.value(options.worksheets);
    if (path.trimmed().isEmpty())
        return wrongCommandLine(parser, say("--worksheets braucht den Namen einer PDF-Datei.",
                                            "--worksheets needs the name of a PDF file."));

    if (!identity.practised)
        return wrongCommandLine(parser, say("Für %1 gibt es keine Arbeitsblätter.", "There are no worksheets of %1.")
                                            .arg(qStringOf(identity.title)));
    WorksheetSetChoice choice;
    choice.identity = &identity;
    if (parser.isSet(options.tasks)) {
        const std::optional<TaskKind> kind = kindNamed(parser.value(options.tasks));
        if (!kind)
            return wrongCommandLine(parser, say("--tasks braucht eine Art: values, expand, factor, gaps, mental oder "
                                                "complete-square, nicht „%1“.",
                                                "--tasks needs a kind: values, expand, factor, gaps, mental or "
                                                "complete-square, not \"%1\".")
                                                .arg(parser.value(options.tasks)));
        const std::vector<TaskKind> offered = taskKindsOf(identity);
        if (std::find(offered.begin(), offered.end(), *kind) == offered.end())
            return wrongCommandLine(parser, say("Für %1 gibt es keine Aufgaben „%2“.", "There are no tasks \"%2\" of %1.")
                                                .arg(qStringOf(identity.title), parser.value(options.tasks).trimmed()));
        choice.kind = *kind;
    }
    if (parser.isSet(options.variants)) {
        const std::optional<int> variants = wholeNumber(parser.value(options.variants), 1, WorksheetSet::maxVariants);
        if (!variants)
            return wrongCommandLine(parser, say("--variants braucht eine Zahl von 1 bis 40, nicht „%1“.",
                                                "--variants needs a number from 1 to 40, not \"%1\".")
                                                .arg(parser.value(options.variants)));
        choice.variants = *variants;
    }
    std::optional<int> level;
    if (parser.isSet(options.level)) {
        level = wholeNumber(parser.value(options.level), 1, levelCount);
        if (!level)
            return wrongCommandLine(parser, say("--level braucht eine Stufe von 1 bis 4, nicht „%1“.",
                                                "--level needs a level from 1 to 4, not \"%1\".")
                                                .arg(parser.value(options.level)));
    }
    if (parser.isSet(options.set)) {
        const std::optional<int> number = wholeNumber(parser.value(options.set), WorksheetSet::first, WorksheetSet::last);
        if (!number)
            return wrongCommandLine(parser, say("--set braucht die Nummer einer Serie von 1000 bis 4999, nicht „%1“.",
                                                "--set needs a set number from 1000 to 4999, not \"%1\".")
                                                .arg(parser.value(options.set)));
        choice.set.number = *number;
        if (level && *level != int(choice.set.level()))
            return wrongCommandLine(parser, say("Die Serie %1 hat die Stufe %2, nicht %3: ihre erste Ziffer ist die Stufe.",
                                                "Set %1 is of level %2, not %3: its first digit is the level.")
                                                .arg(*number)
                                                .arg(int(choice.set.level()))
                                                .arg(*level));
    } else {
        choice.set = WorksheetSet::of(TaskLevel(level.value_or(1)), QRandomGenerator::global()->generate64());
    }
    choice.picture = !parser.isSet(options.noPicture);
    choice.solutions = !parser.isSet(options.noSolutions);
    choice.blackAndWhite = parser.isSet(options.blackAndWhite);

    installVerdanaFallback();
    std::optional<FileFailure> failure;
    try {
        failure = writeWorksheetSetPdf(path, choice, QDate::currentDate());
    } catch (const std::exception &thrown) {
        failure = FileFailure{QString::fromUtf8(thrown.what()), QString()};
    }
    if (failure) {
        // The program's messages are German; so is this one.
        QString message = QStringLiteral("Die Arbeitsblätter wurden nicht gespeichert: %1\n%2")
                              .arg(QDir::toNativeSeparators(path), failure->reason);
        if (!failure->systemText.isEmpty())
            message += QStringLiteral(" (Meldung des Systems: %1)").arg(failure->systemText);
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    std::printf("%s\n", qPrintable(QStringLiteral("Serie %1%5%6: %2 Arbeitsblätter%3 in %4 geschrieben.")
                                       .arg(choice.set.number)
                                       .arg(choice.variants)
                                       .arg(choice.solutions ? QStringLiteral(" und die Lösungen") : QString())
                                       .arg(QDir::toNativeSeparators(path))
                                       .arg(identity.ofFirstWindow ? QString()
                                                                         : QStringLiteral(" zu ") + qStringOf(identity.title))
                                       .arg(algebraKindOf(choice.kind) ? QStringLiteral(", ") + taskKindName(choice.kind)
                                                                       : QString())));
    return 0;
}
