// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/worksheetcommand.h"
#include "identity/catalogue.h"
#include "textbridge/utf16text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct Texts
{
    const char *description;
    const char *help;
    const char *version;
    const char *formula;
    const char *formulaValue;
    const char *unknownFormula;
    const WorksheetOptionTexts *worksheets;
};

constexpr Texts german{
    "Tessaron zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³:\n"
    "die vier Summanden und ihre Summe als Zahlen und als Bild eines Würfels\n"
    "der Kantenlänge a+b, zerlegt in seine acht Teile.\n"
    "Tasten, Maus und Kontextmenü beschreibt \"man tessaron\".",
    "Zeigt diese Hilfe an.",
    "Zeigt die Versionsnummer an.",
    "Öffnet beim Start auch das Fenster dieser Formel, etwa \"(a-b)^2\"; mit\n"
    "--worksheets: Arbeitsblätter zu dieser Formel.",
    "Formel",
    "Unbekannte Formel „%1“. Bekannt sind: %2 (auch mit - und ^2, ^3 geschrieben).",
    &germanWorksheetOptionTexts,
};
constexpr Texts english{
    "Tessaron shows the cube of a binomial, (a+b)³ = a³ + 3a²b + 3ab² + b³:\n"
    "the four terms and the whole cube as numbers and as the picture of a cube\n"
    "of edge a+b cut into its eight boxes. The program itself speaks German.\n"
    "Keys, mouse and context menu: see \"man tessaron\".",
    "Displays this help.",
    "Displays the version number.",
    "Also opens the window of this formula at start, say \"(a-b)^2\"; with\n"
    "--worksheets: worksheets of this formula.",
    "formula",
    "Unknown formula \"%1\". Known are: %2 (also written with - and ^2, ^3).",
    &englishWorksheetOptionTexts,
};

// The options Qt's own start-up reads ("-platform xcb", "-style fusion" ...):
// accepted here and left to it.
void acceptQtOptions(QCommandLineParser &parser)
{
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display",
                             "geometry", "title", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Worksheets are painted, which needs Qt's painting but no screen: they are
// made on the offscreen platform, also where there is no display at all.
bool asksForWorksheets(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        for (const char *option : {"--worksheets", "-worksheets"})
            if (std::strncmp(argv[i], option, std::strlen(option)) == 0)
                return true;
    return false;
}

} // namespace

CommandLineAnswer answerCommandLine(int argc, char **argv)
{
    const bool worksheets = asksForWorksheets(argc, argv);
    if (worksheets)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> terminal =
        worksheets ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessaron"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARON_VERSION));

    const bool inGerman = QLocale::system().language() == QLocale::German;
    QTranslator qtTexts; // "Usage:", "Options:" in Qt's words
    if (inGerman && qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    const Texts &texts = inGerman ? german : english;

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromUtf8(texts.description));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString::fromUtf8(texts.help));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QString::fromUtf8(texts.version));
    const QCommandLineOption formula(QStringLiteral("formula"), QString::fromUtf8(texts.formula),
                                     QString::fromUtf8(texts.formulaValue));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(formula);
    const WorksheetOptions worksheetOptions(parser, *texts.worksheets);
    acceptQtOptions(parser);

    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.positionalArguments().isEmpty()
                                  ? parser.errorText()
                                  : (inGerman ? QStringLiteral("Unerwartetes Argument: %1")
                                              : QStringLiteral("Unexpected argument: %1"))
                                        .arg(parser.positionalArguments().constFirst());
        std::fprintf(stderr, "%s\n\n%s", qPrintable(error), qPrintable(parser.helpText()));
        return {2};
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return {0};
    }
    if (parser.isSet(version)) {
        std::printf("tessaron %s\n", TESSARON_VERSION);
        return {0};
    }
    const Identity *chosen = &binomialCube();
    if (parser.isSet(formula)) {
        const QString typed = parser.value(formula);
        chosen = identityOfFormula(
            std::u16string_view(reinterpret_cast<const char16_t *>(typed.utf16()), std::size_t(typed.size())));
        if (!chosen) {
            QStringList known;
            for (const Identity *identity : catalogue())
                known << qStringOf(identity->title);
            const QString error = QString::fromUtf8(texts.unknownFormula).arg(typed, known.join(QStringLiteral(", ")));
            std::fprintf(stderr, "%s\n\n%s", qPrintable(error), qPrintable(parser.helpText()));
            return {2};
        }
    }
    if (worksheetOptions.anySet(parser))
        return {writeWorksheets(parser, worksheetOptions, inGerman, *chosen)};
    return {std::nullopt, chosen->ofFirstWindow ? nullptr : chosen};
}
