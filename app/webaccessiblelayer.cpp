// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/webaccessiblelayer.h"

#include "accessibility/accessiblepacer.h"
#include "accessibility/announcer.h"
#include "accessibility/readinglist.h"
#include "language/language.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/paintbox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace {

// At most one answer a second while the simulation turns the cube, as the
// desktop's screen readers hear it.
constexpr int pacedMs = 1000;

// The layer's elements and the objects they stand for: the same number for
// the same object as long as it lives.
class Registry
{
public:
    int idOf(QObject *object)
    {
        if (const auto known = m_ids.constFind(object); known != m_ids.constEnd())
            return *known;
        const int id = ++m_last;
        m_ids.insert(object, id);
        m_objects.insert(id, object);
        QObject::connect(object, &QObject::destroyed, [this, object, id] {
            m_ids.remove(object);
            m_objects.remove(id);
        });
        return id;
    }
    QObject *objectOf(int id) const { return m_objects.value(id); }
    int knownId(QObject *object) const { return m_ids.value(object); }

private:
    QHash<QObject *, int> m_ids;
    QHash<int, QPointer<QObject>> m_objects;
    int m_last = 0;
};

Registry &registry()
{
    static Registry ids;
    return ids;
}

template <typename T>
T *objectOf(int id)
{
    return qobject_cast<T *>(registry().objectOf(id));
}

// Counts the announcements: an announcer tells each one by showing itself
// again, also with the same words.
class AnnouncementCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_serials.insert(watched, ++m_last);
        return false;
    }
    void watch(Announcer *announcer)
    {
        if (!m_watched.contains(announcer)) {
            m_watched.insert(announcer);
            announcer->installEventFilter(this);
            connect(announcer, &QObject::destroyed, this, [this, announcer] {
                m_watched.remove(announcer);
                m_serials.remove(announcer);
            });
        }
    }
    int serialOf(const QObject *announcer) const { return m_serials.value(announcer); }

private:
    QSet<QObject *> m_watched;
    QHash<const QObject *, int> m_serials;
    int m_last = 0;
};

// Alt+Shift+B anywhere in the program: the browser's focus into the layer.
class LayerKey : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_B
            || (key->modifiers() & ~Qt::KeypadModifier) != (Qt::AltModifier | Qt::ShiftModifier))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // no shortcut of the program takes it
            return false;
        }
        const emscripten::val layer = emscripten::val::global("tessaronLayer");
        if (!layer.isUndefined() && !layer.isNull())
            layer.call<void>("enter");
        return true;
    }
};

struct LayerState
{
    QPointer<QWidget> window; // the last with the keyboard
    QPointer<QWidget> menuWindow; // whose view's menu the layer shows, or none
    QString last;
    QElapsedTimer sinceLast;
    AnnouncementCounter *counter = nullptr;
};

LayerState &layer()
{
    static LayerState state;
    return state;
}

QString plain(QString text)
{
    if (Qt::mightBeRichText(text))
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text.simplified();
}

QString withoutAmpersands(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString nameOf(QAccessibleInterface *iface)
{
    return plain(iface->text(QAccessible::Name));
}

// A choice or a spin box is named as its caption names it ("Stufe:"), where
// it has no name of its own: Qt names a choice by its current entry.
QString captionedNameOf(QWidget *widget, QAccessibleInterface *iface)
{
    if (!widget->accessibleName().isEmpty())
        return plain(widget->accessibleName());
    for (const QLabel *label : widget->window()->findChildren<QLabel *>())
        if (label->buddy() == widget && !label->text().isEmpty())
            return withoutAmpersands(plain(label->text()));
    return nameOf(iface);
}

// The table of values as the reading list over it names its rows: "a³: 27"
// is the row a³, its value 27.
QJsonObject tableOf(ReadingList *list, QAccessibleInterface *iface)
{
    QJsonArray rows;
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        const qsizetype colon = text.indexOf(QStringLiteral(": "));
        rows.append(colon < 0 ? QJsonArray{text, QString()}
                              : QJsonArray{text.left(colon), text.mid(colon + 2)});
    }
    return {{QStringLiteral("kind"), QStringLiteral("table")},
            {QStringLiteral("id"), registry().idOf(list)},
            {QStringLiteral("name"), nameOf(iface)},
            {QStringLiteral("rows"), rows}};
}

QJsonObject fieldOf(QLineEdit *edit, const QString &name, const QString &description)
{
    return {{QStringLiteral("kind"), QStringLiteral("field")},
            {QStringLiteral("id"), registry().idOf(edit)},
            {QStringLiteral("name"), name},
            {QStringLiteral("value"), edit->text()},
            {QStringLiteral("description"), description},
            {QStringLiteral("enabled"), edit->isEnabled()},
            // A spin field's text is stepped with the arrow keys only.
            {QStringLiteral("readOnly"), edit->isReadOnly()}};
}

QJsonObject listOf(QListWidget *list, const QString &name)
{
    bool checkable = false;
    QJsonArray entries;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        if (item->isHidden())
            continue;
        const bool itemCheckable = item->flags() & Qt::ItemIsUserCheckable;
        checkable |= itemCheckable;
        entries.append(QJsonObject{{QStringLiteral("row"), row},
                                   {QStringLiteral("text"), plain(item->text())},
                                   {QStringLiteral("checked"), itemCheckable && item->checkState() == Qt::Checked}});
    }
    return {{QStringLiteral("kind"), checkable ? QStringLiteral("checks") : QStringLiteral("choice")},
            {QStringLiteral("id"), registry().idOf(list)},
            {QStringLiteral("name"), name},
            {QStringLiteral("options"), entries},
            {QStringLiteral("current"), list->currentRow()},
            {QStringLiteral("enabled"), list->isEnabled()}};
}

QJsonObject choiceOf(QComboBox *box, const QString &name)
{
    QJsonArray entries;
    for (int row = 0; row < box->count(); ++row)
        entries.append(QJsonObject{{QStringLiteral("row"), row}, {QStringLiteral("text"), plain(box->itemText(row))}});
    return {{QStringLiteral("kind"), QStringLiteral("choice")},
            {QStringLiteral("id"), registry().idOf(box)},
            {QStringLiteral("name"), name},
            {QStringLiteral("options"), entries},
            {QStringLiteral("current"), box->currentIndex()},
            {QStringLiteral("enabled"), box->isEnabled()}};
}

// The window's parts in the order of its accessibility tree, as a screen
// reader walks them on the desktop.
void walk(QAccessibleInterface *iface, QJsonArray &items)
{
    if (!iface || !iface->isValid() || iface->state().invisible)
        return;
    QObject *object = iface->object();
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && !widget->isVisible())
        return;
    if (qobject_cast<Announcer *>(object))
        return; // its words come as the news
    if (auto *view = qobject_cast<PaintBox *>(object)) {
        items.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("view")},
                                 {QStringLiteral("id"), registry().idOf(view)},
                                 {QStringLiteral("name"), nameOf(iface)},
                                 {QStringLiteral("description"), plain(iface->text(QAccessible::Description))}});
        return;
    }
    if (auto *list = qobject_cast<ReadingList *>(object)) {
        items.append(tableOf(list, iface));
        return;
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(object)) {
        if (auto *edit = spin->findChild<QLineEdit *>())
            items.append(fieldOf(edit, captionedNameOf(spin, iface), plain(iface->text(QAccessible::Description))));
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(object)) {
        if (edit->echoMode() == QLineEdit::Normal)
            items.append(fieldOf(edit, nameOf(iface), plain(iface->text(QAccessible::Description))));
        return;
    }
    if (auto *box = qobject_cast<QComboBox *>(object)) {
        items.append(choiceOf(box, captionedNameOf(box, iface)));
        return;
    }
    if (auto *list = qobject_cast<QListWidget *>(object)) {
        items.append(listOf(list, nameOf(iface)));
        return;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        // Only what the keyboard reaches: a spin field's arrows, practice's
        // row of keys and the like are for the mouse and the finger.
        if (button->focusPolicy() & Qt::TabFocus) {
            const bool check = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
            items.append(QJsonObject{{QStringLiteral("kind"), check ? QStringLiteral("check") : QStringLiteral("button")},
                                     {QStringLiteral("id"), registry().idOf(button)},
                                     {QStringLiteral("name"), withoutAmpersands(nameOf(iface))},
                                     {QStringLiteral("checked"), button->isChecked()},
                                     {QStringLiteral("enabled"), button->isEnabled()},
                                     {QStringLiteral("description"), plain(iface->text(QAccessible::Description))}});
        }
        return;
    }
    if (auto *label = qobject_cast<QLabel *>(object)) {
        // A field's caption names the field.
        const QString text = nameOf(iface);
        if (!label->buddy() && !text.isEmpty())
            items.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("text")},
                                     {QStringLiteral("id"), registry().idOf(label)},
                                     {QStringLiteral("text"), text}});
        return;
    }
    // The table's captions and values are read as the list over them reads
    // them, one row a term and its value.
    if (widget)
        if (auto *list = widget->findChild<ReadingList *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (QAccessibleInterface *listFace = QAccessible::queryAccessibleInterface(list))
                items.append(tableOf(list, listFace));
            return;
        }
    for (int child = 0; child < iface->childCount(); ++child)
        walk(iface->child(child), items);
}

QJsonArray menuEntries(QMenu *menu)
{
    QJsonArray entries;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        QJsonObject entry{{QStringLiteral("id"), registry().idOf(action)},
                          {QStringLiteral("text"), withoutAmpersands(action->text())},
                          {QStringLiteral("enabled"), action->isEnabled()}};
        if (QMenu *submenu = QMenu::menuInAction(action)) {
            entry.insert(QStringLiteral("text"), withoutAmpersands(submenu->title()));
            entry.insert(QStringLiteral("entries"), menuEntries(submenu));
        } else {
            if (action->isCheckable())
                entry.insert(QStringLiteral("checked"), action->isChecked());
            const QString tip = action->toolTip();
            if (tip != withoutAmpersands(action->text()))
                entry.insert(QStringLiteral("tip"), plain(tip));
            if (!action->shortcut().isEmpty())
                entry.insert(QStringLiteral("keys"), action->shortcut().toString(QKeySequence::NativeText));
        }
        entries.append(entry);
    }
    return entries;
}

QMenu *viewMenuOf(QWidget *window)
{
    return window ? window->findChild<QMenu *>(QStringLiteral("viewMenu"), Qt::FindDirectChildrenOnly) : nullptr;
}

QJsonObject words()
{
    const auto said = [](const char *text) { return QCoreApplication::translate("WebAccessibleLayer", text); };
    return {{QStringLiteral("layer"), said(QT_TRANSLATE_NOOP("WebAccessibleLayer", "Tessaron für Bildschirmleser"))},
            {QStringLiteral("skip"),
             said(QT_TRANSLATE_NOOP("WebAccessibleLayer", "Zu den Bedienelementen für Bildschirmleser"))},
            {QStringLiteral("back"), said(QT_TRANSLATE_NOOP("WebAccessibleLayer", "Zurück zum Bild"))},
            {QStringLiteral("menu"), said(QT_TRANSLATE_NOOP("WebAccessibleLayer", "Menü der Ansicht"))},
            {QStringLiteral("term"), said(QT_TRANSLATE_NOOP("WebAccessibleLayer", "Term"))},
            {QStringLiteral("value"), said(QT_TRANSLATE_NOOP("WebAccessibleLayer", "Wert"))},
            {QStringLiteral("changed"), said(QT_TRANSLATE_NOOP("WebAccessibleLayer", "Geändert: %1"))}};
}

QJsonObject newsOf(QWidget *window)
{
    Announcer *newest = nullptr;
    int serial = 0;
    for (Announcer *announcer : window->findChildren<Announcer *>()) {
        layer().counter->watch(announcer);
        if (const int its = layer().counter->serialOf(announcer); its > serial) {
            serial = its;
            newest = announcer;
        }
    }
    if (!newest)
        return {};
    return {{QStringLiteral("serial"), serial}, {QStringLiteral("text"), newest->lastMessage()}};
}

std::string layerState(bool all)
{
    LayerState &state = layer();
    if (!qApp || !state.counter)
        return {};
    if (QWidget *active = QApplication::activeWindow())
        state.window = active;
    // A window closed (practice, a dialog): the one it belonged to, until
    // the browser has given the keyboard back, else the first shown.
    QWidget *window = state.window;
    if (!window || !window->isVisible()) {
        QWidget *next = window && window->parentWidget() ? window->parentWidget()->window() : nullptr;
        if (!next || !next->isVisible()) {
            next = nullptr;
            for (QWidget *shown : QApplication::topLevelWidgets())
                if (shown->isVisible() && (shown->windowType() == Qt::Window || shown->windowType() == Qt::Dialog)) {
                    next = shown;
                    break;
                }
        }
        state.window = window = next;
    }
    if (!all && AccessiblePacer::isPacing() && state.sinceLast.isValid() && state.sinceLast.elapsed() < pacedMs)
        return {};
    if (state.menuWindow != window)
        state.menuWindow = nullptr;

    // The program's language, which a screen reader then speaks.
    QJsonObject answer{{QStringLiteral("words"), words()}, {QStringLiteral("language"), Languages::current()}};
    if (window) {
        QJsonArray items;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window);
        if (iface)
            for (int child = 0; child < iface->childCount(); ++child)
                walk(iface->child(child), items);
        answer.insert(QStringLiteral("window"),
                      QJsonObject{{QStringLiteral("id"), registry().idOf(window)},
                                  {QStringLiteral("title"), window->windowTitle()},
                                  {QStringLiteral("rightToLeft"), window->isRightToLeft()}});
        answer.insert(QStringLiteral("items"), items);
        if (QMenu *menu = viewMenuOf(window)) {
            QJsonObject shown{{QStringLiteral("id"), registry().idOf(menu)},
                              {QStringLiteral("open"), state.menuWindow == window}};
            if (state.menuWindow == window)
                shown.insert(QStringLiteral("entries"), menuEntries(menu));
            answer.insert(QStringLiteral("menu"), shown);
        }
        // Where the program's focus is: the layer is entered there.
        if (QWidget *focus = window->focusWidget()) {
            int id = registry().knownId(focus);
            if (auto *spin = qobject_cast<QAbstractSpinBox *>(focus); spin && !id)
                id = registry().knownId(spin->findChild<QLineEdit *>());
            if (id)
                answer.insert(QStringLiteral("focus"), id);
        }
        const QJsonObject news = newsOf(window);
        if (!news.isEmpty())
            answer.insert(QStringLiteral("news"), news);
    }
    QString json = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
    // The whole state asked for (the page's first look, a test) tells the
    // page nothing new: what the page has seen stays as it was.
    if (all)
        return json.toStdString();
    if (json == state.last)
        return {};
    state.sinceLast.start();
    state.last = json;
    return json.toStdString();
}

// The layer's fields type as a person does: the field gets the focus, its
// text is selected and the new one typed over it.
void enterText(int id, const std::string &text)
{
    auto *edit = objectOf<QLineEdit>(id);
    if (!edit || !edit->isEnabled() || edit->isReadOnly())
        return;
    QString typed = QString::fromStdString(text);
    if (auto *capitals = qobject_cast<CapitalsEdit *>(edit))
        typed = capitals->entered(typed);
    if (edit->text() == typed)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    edit->insert(typed);
}

void sendKey(QWidget *widget, Qt::Key key)
{
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

// Enter in a field of the layer: Enter in the program's field.
void pressReturn(int id)
{
    if (auto *edit = objectOf<QLineEdit>(id)) {
        edit->setFocus(Qt::OtherFocusReason);
        sendKey(edit, Qt::Key_Return);
    }
}

// The up and down arrows in a field of the layer: a step in a spin field.
void step(int id, bool up)
{
    if (auto *edit = objectOf<QLineEdit>(id); edit && edit->isEnabled()) {
        edit->setFocus(Qt::OtherFocusReason);
        sendKey(edit, up ? Qt::Key_Up : Qt::Key_Down);
    }
}

// A sighted teacher sees where the layer is: the program's focus follows.
void focusPart(int id)
{
    auto *widget = objectOf<QWidget>(id);
    if (widget && qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
        widget = widget->parentWidget();
    // The window's focus, where the browser has not yet given it the
    // keyboard (nothing clicked since the page's start).
    if (widget && widget->isVisible() && widget->isEnabled() && widget->window() == layer().window
        && widget->focusPolicy() != Qt::NoFocus && widget->window()->focusWidget() != widget)
        widget->setFocus(Qt::TabFocusReason);
}

// A button pressed, a check box or an entry of the menu chosen: after the
// page's call has returned, as a click arrives, since a dialog may open.
void press(int id)
{
    QObject *object = registry().objectOf(id);
    if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        if (button->isEnabled())
            QTimer::singleShot(0, button, [button] { button->click(); });
    } else if (auto *action = qobject_cast<QAction *>(object)) {
        layer().menuWindow = nullptr;
        if (action->isEnabled())
            QTimer::singleShot(0, action, [action] { action->trigger(); });
    }
}

void choose(int id, int row)
{
    QObject *object = registry().objectOf(id);
    if (auto *box = qobject_cast<QComboBox *>(object)) {
        if (box->isEnabled() && row >= 0 && row < box->count() && row != box->currentIndex()) {
            box->setCurrentIndex(row);
            emit box->activated(row);
            emit box->textActivated(box->itemText(row));
        }
    } else if (auto *list = qobject_cast<QListWidget *>(object)) {
        if (list->isEnabled() && row >= 0 && row < list->count())
            list->setCurrentRow(row);
    }
}

void check(int id, int row, bool on)
{
    auto *list = objectOf<QListWidget>(id);
    if (!list || !list->isEnabled() || row < 0 || row >= list->count())
        return;
    QListWidgetItem *item = list->item(row);
    if (item->flags() & Qt::ItemIsUserCheckable)
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// The view's menu shown in the layer or not: as it opens, its entries are
// made ready as for the program's own menu.
void showMenu(bool open)
{
    QWidget *window = layer().window;
    QMenu *menu = viewMenuOf(window);
    if (!open || !menu) {
        layer().menuWindow = nullptr;
        return;
    }
    if (layer().menuWindow != window) {
        layer().menuWindow = window;
        emit menu->aboutToShow();
        for (QAction *action : menu->actions())
            if (QMenu *submenu = QMenu::menuInAction(action))
                emit submenu->aboutToShow();
    }
}

} // namespace

void connectAccessibleLayer()
{
    if (layer().counter)
        return;
    layer().counter = new AnnouncementCounter;
    qApp->installEventFilter(new LayerKey);
}

EMSCRIPTEN_BINDINGS(tessaron_layer)
{
    emscripten::function("tessaronLayerState", &layerState);
    emscripten::function("tessaronLayerEnter", &enterText);
    emscripten::function("tessaronLayerReturn", &pressReturn);
    emscripten::function("tessaronLayerFocus", &focusPart);
    emscripten::function("tessaronLayerStep", &step);
    emscripten::function("tessaronLayerPress", &press);
    emscripten::function("tessaronLayerChoose", &choose);
    emscripten::function("tessaronLayerCheck", &check);
    emscripten::function("tessaronLayerMenu", &showMenu);
}
