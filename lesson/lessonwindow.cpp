// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/lessonwindow.h"

#include "identity/identity.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "lesson/lesson.h"
#include "lesson/windowbuilder.h"
#include "lesson/windowcontrols.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "toolkit/panel.h"
#include "toolkit/spinedit.h"
#include "textbridge/utf16text.h"
#include "toolkit/verdana.h"

#include <QAction>
#include <QMenu>
#include <QScreen>

#include <algorithm>
#include <utility>

LessonWindow::LessonWindow(const Identity &identity, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_identity(identity)
{
    const QString title = qStringOf(identity.title);
    setObjectName(QStringLiteral("lessonWindow"));
    // The title bar shows "(a+b+c)³ — Tessaron": Qt adds the program's name
    // to every title that does not end in it, as to the dialogs'. Screen
    // readers and the worksheet name it in full.
    setWindowTitle(title);
    setAccessibleName(QStringLiteral("Tessaron – ") + title);
    const WindowLayout layout = lessonWindowLayout(identity);
    setFixedSize(layout.clientSize);
    setFont(verdana(12));
    fillBackground(this, Qt::white);

    m_controls = buildWindow(this, layout, identity).controls;
    m_controls.sheetTitle = accessibleName();
    m_lesson = new Lesson(identity, m_controls, m_paintEnabled);
    m_lesson->wireEvents();
    addClosing();
    m_controls.timer->setEnabled(false);
    for (int item = 0; item < m_controls.checkList->count(); ++item)
        m_controls.checkList->setChecked(item, true);
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &LessonWindow::retranslate);
    retranslate();
}

LessonWindow::~LessonWindow() = default;

// Closed from its view's menu too (and Ctrl+W): a browser's page smaller
// than the window shows it presented, without the title bar to close it by.
void LessonWindow::addClosing()
{
    auto *closing = m_closing = new QAction(this);
    closing->setShortcuts(QKeySequence::Close); // Ctrl+W as well as Ctrl+F4
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
    QMenu *menu = m_lesson->viewMenu();
    menu->addSeparator();
    menu->addAction(closing);
}

// The title is the formula's, in every language.
void LessonWindow::retranslate()
{
    m_closing->setText(tr("Fenster schließen"));
}

// Over the window that opened it, the first time; where the user moved it
// afterwards.
void LessonWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (std::exchange(m_placedOnce, true))
        return;
    const QRect over = parentWidget() ? parentWidget()->frameGeometry() : screen()->availableGeometry();
    move(over.center() - rect().center() + QPoint(24, 24));
}
