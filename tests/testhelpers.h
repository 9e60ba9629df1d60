// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers the widget tests share.

#include "toolkit/checklistbox.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

// The message boxes on the screen right now.
inline QList<QMessageBox *> visibleMessageBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

// Where a click toggles an item of the check list, in its viewport.
inline QPoint checkBoxCentre(const CheckListBox *list, int item)
{
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(list->item(item));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
}

// Counts the paint events a widget receives.
struct PaintEventCounter : QObject
{
    explicit PaintEventCounter(QWidget *widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }

    int count = 0;
};

// Spin fields set up as the window sets up its angle and step fields.
inline std::unique_ptr<SpinEdit> makeAngleField(double degrees)
{
    auto field = std::make_unique<SpinEdit>(SpinEdit::ValueType::Float);
    field->setDecimal(1);
    field->setIncrement(Hundredths::fromRatio(1, 10));
    field->setLimits(Hundredths::fromWhole(0), Hundredths::fromWhole(360));
    field->setValue(degrees);
    return field;
}

inline std::unique_ptr<SpinEdit> makeStepField(int step)
{
    auto field = std::make_unique<SpinEdit>(SpinEdit::ValueType::Integer);
    field->setIncrement(Hundredths::fromWhole(1));
    field->setLimits(Hundredths::fromWhole(-15), Hundredths::fromWhole(15));
    field->setValue(step);
    return field;
}

// Counts every message box that is shown, however briefly.
struct BoxCounter : QObject
{
    BoxCounter() { qApp->installEventFilter(this); }
    ~BoxCounter() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
            ++shown;
        return false;
    }

    int shown = 0;
};

// Answers the first modal dialog of the kind given that opens, from within
// the event loop it runs, once: `answer` closes it (accepts or rejects).
template <typename Dialog>
class ModalDialogAnswer
{
public:
    explicit ModalDialogAnswer(std::function<void(Dialog *)> answer)
    {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this, answer = std::move(answer)] {
            if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
                m_poll.stop();
                m_answered = true;
                answer(dialog);
            }
        });
        m_poll.start(10);
    }

    bool answered() const { return m_answered; }

private:
    QTimer m_poll;
    bool m_answered = false;
};

// Ctrl+C on the focused view puts onto the clipboard what the view shows.
inline void copyGivesTheShownPicture(PaintBox *view)
{
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             view->shownPicture().convertToFormat(QImage::Format_RGB32));
}

// A path in `folder` where no file can be made: a plain file named "kein
// Ordner" stands where its folder should be. Nothing can be created inside it.
inline QString pathBehindAFile(const QString &folder, const QString &fileName)
{
    const QString blocker = folder + QStringLiteral("/kein Ordner");
    QFile(blocker).open(QIODevice::WriteOnly);
    return blocker + QLatin1Char('/') + fileName;
}

// What a poppler tool prints, or nothing where it fails.
inline std::optional<QByteArray> runPoppler(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// The pages as pdftotext reads them, one text, pages parted by a form feed.
inline QString pdfText(const QString &path)
{
    return QString::fromUtf8(
        runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}).value_or(QByteArray()));
}
