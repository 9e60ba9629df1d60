// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <exception>

class QMessageBox;
class QWidget;

// Runs event handlers and reports the errors they raise.
//
// An error ends its handler and is shown in a message box captioned with the
// application's name, with an error icon, an OK button and the error's text.
// The program then goes on with the next event.
//
// Paints and timer ticks keep running while the box is open, and an error in
// the input makes every one of them fail again, whichever handler runs into
// it. So at most one box is open at a time, and one cause gives one box: an
// error text that was reported stays reported, for every handler, until the
// owner says the cause is gone (forgetReportedErrors(): a repaint went
// through, so the input was corrected). A handler that returned early and
// did nothing proves nothing and changes nothing.
class ErrorReport : public QObject
{
    Q_OBJECT

public:
    explicit ErrorReport(QWidget *window);

    template <typename Handler>
    void run(Handler &&handler) noexcept
    {
        try {
            handler();
        } catch (const std::exception &error) {
            handlerFailed(QString::fromUtf8(error.what()));
        }
    }

    // The work that failed has now gone through: the errors reported so far
    // are shown again when they come back.
    void forgetReportedErrors() { m_reportedErrors.clear(); }

    // The text as the box shows it: a full stop is appended when the last
    // character sorts after ".".
    static QString withFullStop(const QString &text);

    // The box that is open or about to open, if any.
    bool isBoxOpen() const { return m_boxPendingOrOpen; }
    QMessageBox *box() const;

private:
    void handlerFailed(const QString &text);
    // A failure's message in the program's language.
    static QString translated(const QString &message);
    void openBox();

    QWidget *const m_window;
    QPointer<QMessageBox> m_box;
    QString m_boxText;
    bool m_boxPendingOrOpen = false;
    // The texts reported, or dropped while a box showed the same text, whose
    // cause has not been seen to go away since.
    QSet<QString> m_reportedErrors;
};
