// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/webwindowbar.h"

#include "language/language.h"
#include "language/languagenotifier.h"
#include "lesson/lesson.h"
#include "lesson/lessonwindow.h"
#include "lesson/presentation.h"
#include "platform/keepontop.h"

#include <QApplication>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>

namespace {

WebWindowBar *theBar = nullptr;

bool showWindowOfBar(int index)
{
    return theBar && theBar->bringToFront(index);
}

} // namespace

WebWindowBar::WebWindowBar(QWidget *first)
    : QObject(first)
    , m_first(first)
{
    theBar = this;
    qApp->installEventFilter(this);
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &WebWindowBar::update); // its words
}

WebWindowBar::~WebWindowBar()
{
    theBar = nullptr;
}

bool WebWindowBar::isProgramWindow(const QObject *object) const
{
    return object == m_first || qobject_cast<const LessonWindow *>(object);
}

std::vector<QWidget *> WebWindowBar::windowsOpen() const
{
    std::vector<QWidget *> open;
    if (m_first->isVisible())
        open.push_back(m_first);
    for (const QPointer<QWidget> &window : m_known)
        if (window && window->isVisible())
            open.push_back(window);
    return open;
}

bool WebWindowBar::bringToFront(int index)
{
    const std::vector<QWidget *> open = windowsOpen();
    if (index < 0 || index >= int(open.size()))
        return false;
    // A menu open stays over the page's windows and keeps the keys: it
    // closes, as a click elsewhere closes it. A dialog that waits for an
    // answer is brought to the front instead, where it can be answered.
    for (int depth = 0; depth < 8 && QApplication::activePopupWidget(); ++depth)
        QApplication::activePopupWidget()->close();
    if (QWidget *dialog = QApplication::activeModalWidget()) {
        dialog->raise();
        dialog->activateWindow();
        return false;
    }
    QWidget *const window = open[index];
    QWidget *const before = QApplication::activeWindow();
    m_selected = window;
    window->raise();
    window->activateWindow(); // which in a browser raises it once more
    // Its dialogs and practice open beside it come along, over it.
    for (QWidget *other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && !isProgramWindow(other) && other->parentWidget()
            && other->parentWidget()->window() == window)
            other->raise();
    // Qt 6.4 in a browser gives the keyboard back to the window that had it
    // when both fill the page; that window is sent behind once more.
    if (before && before != window)
        new KeepOnTop(window, before);
    update();
    return true;
}

void WebWindowBar::switchWindow(int step)
{
    const std::vector<QWidget *> open = windowsOpen();
    if (open.size() < 2)
        return;
    QWidget *current = QApplication::activeWindow();
    if (!isProgramWindow(current))
        current = m_selected;
    const auto at = std::find(open.begin(), open.end(), current);
    const int index = at == open.end() ? 0 : int(at - open.begin());
    const int count = int(open.size());
    bringToFront((index + step + count) % count);
}

bool WebWindowBar::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Ctrl+F6 the next window, Ctrl+Shift+F6 the one before, as in
        // programs of several documents; the browser leaves both to the page.
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_F6 && (modifiers == Qt::ControlModifier
                                         || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))) {
            if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget())
                switchWindow(modifiers & Qt::ShiftModifier ? -1 : 1);
            return true;
        }
        break;
    }
    case QEvent::Close:
        // A window closed gives back its presentation while it is still
        // shown: presented, hidden, it would still be fitted to the page
        // when that changes size (as the bar's going changes it), and the
        // keyboard would be no window's afterwards.
        if (auto *window = qobject_cast<LessonWindow *>(watched))
            if (Presentation *presentation = window->lesson()->presentation(); presentation->isOn())
                presentation->setOn(false);
        break;
    case QEvent::Show:
        if (auto *window = qobject_cast<LessonWindow *>(watched)) {
            if (std::find(m_known.begin(), m_known.end(), window) == m_known.end())
                m_known.emplace_back(window);
            // Shown in front, where the keyboard follows it a moment later.
            m_selected = window;
        }
        [[fallthrough]];
    case QEvent::WindowActivate:
        if (event->type() == QEvent::WindowActivate && isProgramWindow(watched))
            m_selected = static_cast<QWidget *>(watched);
        [[fallthrough]];
    case QEvent::Hide:
    case QEvent::WindowTitleChange:
    case QEvent::WindowStateChange:
        if (watched->isWidgetType() && isProgramWindow(watched))
            update();
        break;
    default:
        break;
    }
    return false;
}

// The bar's titles and the one selected, to the page's script, where they
// changed. A window presented (drawn to fill the page) is full-screen.
QString WebWindowBar::barNow() const
{
    const std::vector<QWidget *> open = windowsOpen();
    const auto isOpen = [&](QWidget *window) { return std::find(open.begin(), open.end(), window) != open.end(); };
    QWidget *selected = m_selected;
    if (!isOpen(selected))
        selected = isOpen(QApplication::activeWindow()) ? QApplication::activeWindow() : m_first;
    QJsonArray titles;
    for (QWidget *window : open)
        titles.append(window->windowTitle());
    const bool presented = std::any_of(open.begin(), open.end(), [](QWidget *w) { return w->isFullScreen(); });
    const int index = int(std::find(open.begin(), open.end(), selected) - open.begin());
    const QJsonObject bar{{QStringLiteral("shown"), open.size() > 1 && presented},
                          {QStringLiteral("titles"), titles},
                          {QStringLiteral("selected"), index},
                          {QStringLiteral("label"), tr("Offene Fenster")},
                          {QStringLiteral("hint"), tr("Nächstes Fenster: Strg+F6")}};
    return QString::fromUtf8(QJsonDocument(bar).toJson(QJsonDocument::Compact));
}

bool WebWindowBar::send(const QString &bar)
{
    const emscripten::val script = emscripten::val::global("tessaronWindowBar");
    if (bar == m_sent || script.isUndefined() || script.isNull())
        return false;
    const auto shown = [](const QString &text) { return text.contains(QLatin1String("\"shown\":true")); };
    const bool resized = shown(bar) != shown(m_sent);
    m_sent = bar;
    script.call<void>("update", bar.toStdString());
    return resized;
}

void WebWindowBar::update()
{
    // The windows refitting to the canvas change their state meanwhile,
    // each for a moment: the bar waits for them.
    if (m_refitting || !send(barNow()))
        return;
    // The bar came or went: the canvas has another size, which Qt would
    // learn only after the page has been drawn once more, with the canvas
    // blank. It learns it now, and the presented windows follow, before
    // the page is drawn.
    m_refitting = true;
    emscripten::val::module_property("qtResizeAllScreens")(emscripten::val::null());
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
    m_refitting = false;
    send(barNow()); // the selected title, should the keyboard have moved
}

void showWindowBar(QWidget &first)
{
    new WebWindowBar(&first);
}

EMSCRIPTEN_BINDINGS(tessaron_window_bar)
{
    emscripten::function("tessaronShowWindow", &showWindowOfBar);
}
