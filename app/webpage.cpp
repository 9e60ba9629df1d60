// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/webpage.h"

#include "app/tfchem.h"
#include "app/webaccessiblelayer.h"
#include "app/webwindowbar.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QPointer>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

// Gives the web page a JSON snapshot of the program's windows, and gives the program the browser's
// languages. `connectToPage` stores the main window and starts counting its pictures. `pageState`,
// which the page calls as `tessaronPageState`, reads these shared values together with Qt's
// current windows, focus and popups. Nothing is cached, so each call tells the state of that
// moment. Until `connectToPage` has run, the answer has 0 pictures and none of the main window's
// parts.
QPointer<TFchem> shownWindow;
int picturesShown = 0;
// Milliseconds on the page's own clock (`performance.now()`); -1 as long as no picture has been
// shown.
double firstPictureAt = -1;

// Bare texts in the order of `widgets`, without names: a hidden widget leaves no gap, so the
// places of the later ones shift.
QJsonArray textsOf(const QList<QWidget *> &widgets)
{
    QJsonArray texts;
    for (QWidget *widget : widgets) {
        if (!widget->isVisible())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts.append(label->text());
        else if (auto *field = qobject_cast<QLineEdit *>(widget))
            texts.append(field->text());
    }
    return texts;
}

// Where a control is on the page's canvas, in CSS pixels: x, y, width, height.
QJsonArray placeOf(const QWidget *widget)
{
    // The widget's own corner, mapped through all its parents: at (10, 20) in a window whose
    // content starts at (100, 50) it gives 110, 70.
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), widget->width(), widget->height()};
}

// The menu open on top (a submenu over its parent): its entries and the
// one the keys are on, without the ampersands that mark shortcuts.
QJsonObject openMenu()
{
    // A popup that is no menu, such as the list of a combo box, fails the cast and counts as no
    // menu.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    const auto plain = [](QString text) { return text.remove(QLatin1Char('&')); };
    QJsonArray entries;
    for (QAction *action : menu->actions())
        if (!action->isSeparator() && action->isVisible())
            entries.append(plain(action->text()));
    return {{QStringLiteral("entries"), entries},
            {QStringLiteral("current"), menu->activeAction() ? plain(menu->activeAction()->text()) : QString()}};
}

// Where a window is on the page with its frame: x, y, width, height.
QJsonArray frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

std::string pageState()
{
    QJsonObject state;
    state.insert(QStringLiteral("pictures"), picturesShown);
    state.insert(QStringLiteral("firstPictureAt"), firstPictureAt);
    // The pointer clears itself when the window is destroyed; these keys are then missing from the
    // answer.
    if (shownWindow) {
        state.insert(QStringLiteral("labels"), textsOf(shownWindow->findChildren<QWidget *>()));
        state.insert(QStringLiteral("a"), shownWindow->E35->text());
        state.insert(QStringLiteral("b"), shownWindow->E36->text());
        state.insert(QStringLiteral("angles"), QJsonArray{shownWindow->Rx1->text(), shownWindow->Rx2->text(),
                                                          shownWindow->Rx3->text()});
        state.insert(QStringLiteral("frame"), frameOf(shownWindow));
        state.insert(QStringLiteral("view"), placeOf(shownWindow->PB7));
        state.insert(QStringLiteral("fieldA"), placeOf(shownWindow->E35));
        state.insert(QStringLiteral("simulation"), placeOf(shownWindow->D3));
    }
    QJsonArray windows;
    QJsonObject frames;
    // Titles are the keys of `frames`: two visible windows titled alike give two entries in
    // `windows` but one in `frames`, that of the later.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible()) {
            windows.append(window->windowTitle());
            frames.insert(window->windowTitle(), frameOf(window));
        }
    state.insert(QStringLiteral("windows"), windows);
    state.insert(QStringLiteral("frames"), frames);
    // Keys go to the active window (once the browser's focus has followed)
    // and, while a menu is open, to the menu.
    if (QWidget *active = QApplication::activeWindow()) {
        state.insert(QStringLiteral("active"), active->windowTitle());
        // Its keys to tap (the practice's row of ², ³, x …) and what its
        // fields hold.
        QJsonArray keys;
        for (const QToolButton *key : active->findChildren<QToolButton *>())
            if (key->isVisible() && !key->text().isEmpty())
                keys.append(QJsonObject{{QStringLiteral("text"), key->text()}, {QStringLiteral("place"), placeOf(key)}});
        state.insert(QStringLiteral("activeKeys"), keys);
        QJsonArray fields;
        for (const QLineEdit *field : active->findChildren<QLineEdit *>())
            if (field->isVisible())
                fields.append(field->text());
        state.insert(QStringLiteral("activeFields"), fields);
    }
    const QJsonObject menu = openMenu();
    // The key is there only while a menu is open, so its presence alone tells the page so.
    if (!menu.isEmpty())
        state.insert(QStringLiteral("menu"), menu);
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // The class name is the same in every language of the program, which a translated title is
        // not.
        state.insert(QStringLiteral("dialog"), QString::fromLatin1(modal->metaObject()->className()));
        // Keys reach it only once the browser's focus has followed.
        state.insert(QStringLiteral("dialogHasKeys"), QApplication::activeWindow() == modal);
    }
    return QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

// Keeps the browser's order of preference: `["de-AT", "en"]` gives de-AT, then en. The single
// `navigator.language` counts only where the list is missing or empty; with neither, the result is
// empty.
QStringList browserLanguages()
{
    using emscripten::val;
    const val navigator = val::global("navigator");
    QStringList languages;
    const val listed = navigator["languages"];
    if (!listed.isUndefined() && !listed.isNull()) {
        const int count = listed["length"].as<int>();
        for (int i = 0; i < count; ++i)
            languages << QString::fromStdString(listed[i].as<std::string>());
    }
    const val first = navigator["language"];
    if (languages.isEmpty() && !first.isUndefined() && !first.isNull())
        languages << QString::fromStdString(first.as<std::string>());
    return languages;
}

// Needs the QApplication, since the accessible layer installs an event filter on it. Call it once
// per window: a second call would connect the counter again, and each picture would count twice.
void connectToPage(TFchem &window)
{
    shownWindow = &window;
    showWindowBar(window);
    connectAccessibleLayer();
    // With the window as context, the connection ends when the window is destroyed.
    QObject::connect(window.PB7, &PaintBox::pictureShown, &window, [] {
        // Counted before the comparison, so only the first picture sets the time; the second makes
        // it 2 and leaves the time alone.
        if (++picturesShown == 1)
            firstPictureAt = emscripten::val::global("performance").call<double>("now");
    });
}

EMSCRIPTEN_BINDINGS(tessaron_page)
{
    // The page receives a JavaScript string and has to parse the JSON itself.
    emscripten::function("tessaronPageState", &pageState);
}
