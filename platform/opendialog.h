// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Dialogs open without waiting for their answer: modal to the window they
// belong to, and what follows an answer runs when it is given. One way on
// every platform, for in a browser nothing can wait for a dialog.

// Opens `dialog`, which deletes itself when closed; `accepted` runs with it
// when the user accepts it, before it goes. It should only read the answer
// and hand the work on to afterDialog(): the dialog is closing meanwhile.
template <typename Dialog>
Dialog *openDialog(Dialog *dialog, std::function<void(Dialog *)> accepted = {})
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (accepted)
        QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, accepted = std::move(accepted)] { accepted(dialog); });
    dialog->open();
    return dialog;
}

// Runs `work` once the dialog that led to it has closed and gone: from the
// event loop, unless `context` (the window it belongs to) is gone by then.
void afterDialog(QObject *context, std::function<void()> work);

// A message box with one "OK", opened as above; `details` is shown behind
// its button for them where given.
QMessageBox *openMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                         const QString &details = QString());
