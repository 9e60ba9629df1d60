// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/errorreport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

ErrorReport::ErrorReport(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

QString ErrorReport::withFullStop(const QString &text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

QString ErrorReport::translated(const QString &message)
{
    // The messages of the number code and of the program's own failures are
    // marked in these contexts; any other (the system's) stays as it is.
    const QByteArray source = message.toUtf8();
    for (const char *context : {"FloatingPoint", "Errors"}) {
        const QString text = QCoreApplication::translate(context, source.constData());
        if (text != message)
            return text;
    }
    return message;
}

void ErrorReport::handlerFailed(const QString &text)
{
    const QString shown = withFullStop(translated(text));
    if (m_reportedErrors.contains(shown))
        return;
    if (isBoxOpen()) {
        // The user is being told about this very error already; another
        // error waits until it comes again with no box in the way.
        if (m_boxText == shown)
            m_reportedErrors.insert(shown);
        return;
    }
    m_reportedErrors.insert(shown);
    m_boxText = shown;
    m_boxPendingOrOpen = true;
    // The box opens once the current event is done: a handler may fail
    // inside a paint event, where no window should be opened.
    QTimer::singleShot(0, this, &ErrorReport::openBox);
}

void ErrorReport::openBox()
{
    auto *box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                                m_boxText, QMessageBox::Ok, m_window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Modal, but without an event loop of its own: paints and ticks go on
    // in the program's loop, and their errors find the box open.
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QMessageBox::finished, this, [this] { m_boxPendingOrOpen = false; });
    m_box = box;
    box->show();
}

QMessageBox *ErrorReport::box() const
{
    return m_box;
}
