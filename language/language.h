// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

// A language the program speaks: its code ("de", "en", "ar"), its name in
// itself, as the menu lists it ("Deutsch", "English", "العربية").
struct Language
{
    QString code;
    QString ownName;
};

class LanguageNotifier;

namespace Languages {

// German first, the source of every text; then the others.
const std::vector<Language> &all();
bool has(const QString &code);

// The first of the user's languages (the system's, in order) that the
// program speaks; German for none of them.
QString fromUserLanguages(const QStringList &uiLanguages);
// The same, but empty where the program speaks none of them.
QString firstSpoken(const QStringList &uiLanguages);
// The language to start in: the one the user chose last, else the first
// of the user's languages that the program speaks (the system's, or the
// browser's on the page), else German.
QString atStart(const QStringList &userLanguages = QLocale::system().uiLanguages());

// Switches every text to the language: the program's catalogue and Qt's,
// the layout direction, the decimal separator; every window hears of it
// (QEvent::LanguageChange). An unknown code is German.
void switchTo(const QString &code);
// As switchTo(), and remembered for the next start.
void choose(const QString &code);
QString current();
// Tells of every switch, after the new texts are installed: what keeps
// texts of its own (a menu entry, a dialog's sentence) sets them again.
LanguageNotifier *notifier();


// A day as the pages write it: "5. März 2027", "March 5, 2027",
// "5 مارس 2027" (with the Western digits).
QString longDate(const QDate &date);

// A formula inside a sentence: kept left to right in a right-to-left
// language (Unicode's isolate around it).
QString isolated(const QString &formula);
// Every formula of a sentence so kept: each run of letters, digits, signs
// and brackets that begins and ends with a letter, a digit, a bracket or a
// gap ("(2x − 3y)²", "a = 2x", "□₁"). Unchanged in a left-to-right language.
QString isolatedFormulas(const QString &sentence);

} // namespace Languages
