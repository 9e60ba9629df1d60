// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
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
// the input makes every one of them fail again. So at most one box is open at
// a time, and a handler that keeps failing with the same error reports it
// once: it reports again only after it has run to its end without an error,
// or when its error changes.
class ErrorReport : public QObject
{
    Q_OBJECT

public:
    explicit ErrorReport(QWidget *window);

    template <typename Handler>
    void run(const char *handlerName, Handler &&handler) noexcept
    {
        try {
            handler();
            handlerSucceeded(handlerName);
        } catch (const std::exception &error) {
            handlerFailed(handlerName, QString::fromUtf8(error.what()));
        }
    }

    // The text as the box shows it: a full stop is appended when the last
    // character sorts after ".".
    static QString withFullStop(const QString &text);

    // The box that is open or about to open, if any.
    bool isBoxOpen() const { return m_boxPendingOrOpen; }
    QMessageBox *box() const;

private:
    void handlerSucceeded(const char *handlerName);
    void handlerFailed(const char *handlerName, const QString &text);
    void openBox();

    QWidget *const m_window;
    QPointer<QMessageBox> m_box;
    QString m_boxText;
    bool m_boxPendingOrOpen = false;
    // For each handler, the error it has reported and that has not gone away since.
    QHash<QByteArray, QString> m_standingErrors;
};
