// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/worksheetcommand.h"
#include "language/language.h"
#include "identity/catalogue.h"
#include "textbridge/utf16text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The words of --help, translated when the help is made.
constexpr const char *description = QT_TRANSLATE_NOOP(
    "CommandLine", "Tessaron zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³:\n"
                   "die vier Summanden und ihre Summe als Zahlen und als Bild eines Würfels\n"
                   "der Kantenlänge a+b, zerlegt in seine acht Teile.\n"
                   "Tasten, Maus und Kontextmenü beschreibt \"man tessaron\".");

// Looks a text up in the CommandLine context at the moment of the call. QT_TRANSLATE_NOOP only
// marks the description for translation, so this has to run after Languages::switchTo or the help
// stays in the wrong language.
QString translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// The value of --language, read before the parser, which needs the help's
// language to be made; nothing where it is not given.
QString languageAsked(int argc, char **argv)
{
    // Starts at 1, as argv[0] is the program itself. The first occurrence that carries a value
    // wins.
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"--language", "-language"}) {
            const std::size_t length = std::strlen(option);
            if (std::strncmp(argv[i], option, length) != 0)
                continue;
            // "--language=fr" matches 10 characters, finds '=' at index 10 and takes "fr" from
            // index 11. An empty value counts as no language given.
            if (argv[i][length] == '=')
                return QString::fromLocal8Bit(argv[i] + length + 1);
            // The form with a space: the option must end here, so a longer word that merely starts
            // like it is passed over. As the last argument it has no value to read, and the parser
            // later refuses it.
            if (argv[i][length] == '\0' && i + 1 < argc)
                return QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    return {};
}

// The options Qt's own start-up reads ("-platform xcb", "-style fusion" ...):
// accepted here and left to it.
void acceptQtOptions(QCommandLineParser &parser)
{
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display",
                             "geometry", "title", "qmljsdebugger"}) {
        // The value name makes the option take the next argument: in "-platform xcb", "xcb"
        // belongs to it. Without that, "xcb" would be left as a positional argument and the
        // command line refused.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // These are plain switches. Given a value name, they would swallow the argument after them.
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
    // Compares beginnings only, so "--worksheets=folder" counts too. It reads argv itself because
    // the answer decides which application object is made, and that comes before the parser.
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
    // Has to be set before the QGuiApplication is made, since its constructor loads the platform
    // plugin.
    if (worksheets)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives only as long as this function. Qt allows one application object at a time, and main
    // makes its QApplication after the return.
    const std::unique_ptr<QCoreApplication> terminal =
        worksheets ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessaron"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARON_VERSION));

    // The terminal's texts in the language asked for, else in the system's
    // where the program speaks it, else in English, the terminal's common
    // tongue. What the program makes (worksheets) and says of it is in its
    // own language: the one asked for, the one chosen last, the system's.
    const QString asked = languageAsked(argc, argv);
    const QString systemLanguage = Languages::firstSpoken(QLocale::system().uiLanguages());
    // True as well where no language was asked for, so that only a language given and not spoken
    // is refused below.
    const bool knownAsked = asked.isEmpty() || Languages::has(asked);
    // Comes before the options are made, because their descriptions are translated on the spot.
    // With an unknown "--language=xx" the refusal appears in the system's language, or in English.
    Languages::switchTo(!asked.isEmpty() && knownAsked ? asked
                        : !systemLanguage.isEmpty()    ? systemLanguage
                                                       : QStringLiteral("en"));

    QCommandLineParser parser;
    // Reads "-platform" as one long option instead of the letters p, l, a and so on. This is also
    // why the early readers of argv look for the spelling with a single dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(translated(description));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Zeigt diese Hilfe an."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Zeigt die Versionsnummer an."));
    const QCommandLineOption formula(
        QStringLiteral("formula"),
        QCoreApplication::translate("CommandLine", "Öffnet beim Start auch das Fenster dieser Formel, etwa \"(a-b)^2\"; mit\n"
                                             "--worksheets: Arbeitsblätter zu dieser Formel."),
        QCoreApplication::translate("CommandLine", "Formel"));
    QStringList codes;
    for (const Language &language : Languages::all())
        codes << language.code;
    // Its value was already taken by languageAsked; it is added here so that the parser accepts it
    // and the help lists it.
    const QCommandLineOption language(
        QStringLiteral("language"),
        QCoreApplication::translate("CommandLine", "Die Sprache des Programms und der Arbeitsblätter: %1 (Vorgabe: die des "
                                             "Systems, sonst Deutsch).")
            .arg(codes.join(QStringLiteral(", "))),
        QCoreApplication::translate("CommandLine", "Sprache"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(formula);
    parser.addOption(language);
    const WorksheetOptions worksheetOptions(parser);
    // All options must be known before parse(), which reports any other as an error.
    acceptQtOptions(parser);

    // parse() only reports, where process() would end the program by itself; this way each outcome
    // returns its exit code to main.
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        // A stray argument is named first, even if the parser found an error as well.
        const QString error = parser.positionalArguments().isEmpty()
                                  ? parser.errorText()
                                  : QCoreApplication::translate("CommandLine", "Unerwartetes Argument: %1")
                                        .arg(parser.positionalArguments().constFirst());
        std::fprintf(stderr, "%s\n\n%s", qPrintable(error), qPrintable(parser.helpText()));
        return {2};
    }
    // Stands before --help and --version, so "--help --language=xx" ends with 2 and not with 0.
    if (!knownAsked) {
        const QString error = QCoreApplication::translate("CommandLine", "Unbekannte Sprache „%1“. Bekannt sind: %2.")
                                  .arg(asked, codes.join(QStringLiteral(", ")));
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
        // The view borrows the text of typed without a copy, so typed must outlive the call.
        // QString's units have 16 bits, as char16_t has.
        chosen = identityOfFormula(
            std::u16string_view(reinterpret_cast<const char16_t *>(typed.utf16()), std::size_t(typed.size())));
        if (!chosen) {
            QStringList known;
            for (const Identity *identity : catalogue())
                known << qStringOf(identity->title);
            const QString error =
                QCoreApplication::translate("CommandLine",
                                            "Unbekannte Formel „%1“. Bekannt sind: %2 (auch mit - und ^2, ^3 geschrieben).")
                    .arg(typed, known.join(QStringLiteral(", ")));
            std::fprintf(stderr, "%s\n\n%s", qPrintable(error), qPrintable(parser.helpText()));
            return {2};
        }
    }
    // Worksheets are written right here and need a definite language. For the window, asked is
    // passed on even when empty, and main then settles the language itself.
    const QString programLanguage = asked.isEmpty() ? Languages::atStart() : asked;
    if (worksheetOptions.anySet(parser))
        return {writeWorksheets(parser, worksheetOptions, programLanguage, *chosen)};
    // No exit code tells main to go on and open the window. A formula that the first window
    // already shows becomes null, so that main does not open a second window for it.
    return {std::nullopt, chosen->ofFirstWindow ? nullptr : chosen, asked};
}
