// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/accessiblepacer.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

constexpr qint64 gapMs = 1000;

struct Watched
{
    QPointer<QObject> object;
    qint64 lastToldMs = -gapMs;
    bool held = false; // a change was held back since it was last told
};

struct Pacer
{
    QHash<QObject *, Watched> watched;
    bool pacing = false;
    QElapsedTimer clock;
    QAccessible::UpdateHandler previous = nullptr;
};

Pacer &pacer()
{
    static Pacer instance;
    return instance;
}

bool isPacedKind(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::TextCaretMoved:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::DescriptionChanged:
        return true;
    default:
        return false;
    }
}

// Hands an event on as if no handler were installed. Qt has already applied
// a table's model change before it called the handler, so that is not
// handed on again (the platform bridge takes nothing from it).
void passOn(QAccessibleEvent *event)
{
    Pacer &p = pacer();
    if (p.previous) {
        p.previous(event);
        return;
    }
    if (event->type() == QAccessible::TableModelChanged)
        return;
    const QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(ours);
}

void pacedUpdate(QAccessibleEvent *event)
{
    Pacer &p = pacer();
    auto found = p.watched.find(event->object());
    if (found == p.watched.end() || !isPacedKind(event->type())) {
        passOn(event);
        return;
    }
    const qint64 now = p.clock.elapsed();
    if (now - found->lastToldMs < gapMs) {
        found->held = true;
        return;
    }
    found->lastToldMs = now;
    found->held = false;
    passOn(event);
}

// The last state of a control whose changes were held back, told the
// ordinary way once pacing has ended.
void tellLastState(QObject *object)
{
    if (auto *field = qobject_cast<QLineEdit *>(object)) {
        QAccessibleTextUpdateEvent event(field, 0, QString(), field->text());
        QAccessible::updateAccessibility(&event);
    } else if (auto *widget = qobject_cast<QWidget *>(object)) {
        QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

void AccessiblePacer::watch(QObject *object)
{
    Pacer &p = pacer();
    if (!p.clock.isValid())
        p.clock.start();
    p.watched.insert(object, Watched{object});
    QObject::connect(object, &QObject::destroyed, [object] { pacer().watched.remove(object); });
}

void AccessiblePacer::setPacing(bool on)
{
    Pacer &p = pacer();
    if (on == p.pacing)
        return;
    p.pacing = on;
    // The handler sits in Qt's way only while pacing.
    if (on) {
        p.previous = QAccessible::installUpdateHandler(pacedUpdate);
        return;
    }
    QAccessible::installUpdateHandler(std::exchange(p.previous, nullptr));
    for (Watched &watched : p.watched) {
        if (watched.held && watched.object && QAccessible::isActive())
            tellLastState(watched.object);
        watched.held = false;
    }
}

bool AccessiblePacer::isPacing()
{
    return pacer().pacing;
}
