// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewhost.h"
#include "lesson/viewpart.h"
#include "worksheets/worksheetsetdialog.h"

#include <QPointer>

struct Identity;
struct WorksheetSetChoice;

// "Arbeitsblätter …": worksheets to hand out, a different pair a, b on each
// sheet, the values as blanks, with the solutions for the teacher; saved as
// one PDF or printed.
class WorksheetSetOut : public ViewPart
{
    Q_OBJECT

public:
    // Sets of the identity's worksheets.
    WorksheetSetOut(const ViewHost &host, const Identity &identity);

    // Opens the dialog, or brings it forward.
    void open();
    WorksheetSetDialog *dialog() const { return m_dialog; }

    void save(const WorksheetSetChoice &choice);
    void print(const WorksheetSetChoice &choice);
    // Writes the set into a PDF file; on failure says why in a message box
    // and returns false.
    bool saveTo(const WorksheetSetChoice &choice, const QString &path);

    QList<QAction *> menuActions() const override { return {m_action}; }

private:
    void retranslate();

    ViewHost m_host;
    const Identity &m_identity;
    QAction *m_action = nullptr;
    QPointer<WorksheetSetDialog> m_dialog;
};
