// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <exception>

class QProgressDialog;
class QWidget;

// The user stopped a save: nothing is written and nothing more is said.
struct SaveCancelled : std::exception
{
    const char *what() const noexcept override { return "Abgebrochen"; }
};

// Progress of a save that may take seconds (a picture 8000 pixels wide):
// a dialog with "Abbrechen" that appears only once the save has taken half a
// second. Drawing goes first, then writing the file.
class SaveProgress
{
    Q_DECLARE_TR_FUNCTIONS(SaveProgress)

public:
    SaveProgress(QWidget *parent, const QString &text);
    ~SaveProgress();

    // After box `painted` of `boxes`; throws SaveCancelled once the user
    // cancelled.
    void drawn(int painted, int boxes);
    // After `bytes` of the file are written; false once the user cancelled.
    bool written(qint64 bytes);
    bool wasCancelled() const;

private:
    void show(int permille);

    QPointer<QProgressDialog> m_dialog;
    qint64 m_expectedBytes = 1;
};
