// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/opendialog.h"

#include <QCoreApplication>
#include <QTimer>

// Puts follow-up work off to the event loop, and opens message boxes through openDialog(), which
// makes them delete themselves.
void afterDialog(QObject *context, std::function<void()> work)
{
    // Without a context the application object takes its place as the timer's receiver.
    QTimer::singleShot(0, context ? context : QCoreApplication::instance(), std::move(work));
}

QMessageBox *openMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                         const QString &details)
{
    auto *box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    if (!details.isEmpty())
        box->setDetailedText(details);
    return openDialog(box);
}
