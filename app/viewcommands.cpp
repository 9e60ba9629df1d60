// SPDX-License-Identifier: GPL-3.0-or-later
// What the window offers around the cube view besides the specified
// controls: the view's context menu, turning by keys on the focused view,
// setting the view back, presentation mode and the About box.

#include "app/tfchem.h"

#include "app/layoutscaler.h"
#include "interaction/angleturns.h"
#include "interaction/keyturns.h"
#include "interaction/paintgate.h"
#include "toolkit/checklistbox.h"
#include "toolkit/errorreport.h"
#include "toolkit/panel.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

namespace {

constexpr QSize layoutSize(950, 660);

} // namespace

void TFchem::createViewCommands()
{
    m_presentAction = new QAction(QStringLiteral("Präsentation"), this);
    m_presentAction->setCheckable(true);
    m_presentAction->setShortcut(Qt::Key_F11);
    m_presentAction->setToolTip(QStringLiteral("Das Fenster füllt den ganzen Bildschirm, alles vergrößert"));
    connect(m_presentAction, &QAction::toggled, this,
            [this](bool on) { m_errorReport->run([&] { setPresentation(on); }); });

    m_leaveAction = new QAction(QStringLiteral("Präsentation beenden"), this);
    m_leaveAction->setShortcut(Qt::Key_Escape);
    m_leaveAction->setEnabled(false);
    connect(m_leaveAction, &QAction::triggered, m_presentAction, [this] { m_presentAction->setChecked(false); });

    // Home works while the view has the focus; the menu names the key.
    m_resetAction = new QAction(QStringLiteral("Ansicht zurücksetzen"), this);
    m_resetAction->setShortcut(Qt::Key_Home);
    m_resetAction->setShortcutContext(Qt::WidgetShortcut);
    connect(m_resetAction, &QAction::triggered, this, [this] { m_errorReport->run([this] { resetView(); }); });

    m_aboutAction = new QAction(QStringLiteral("Über Tessaron"), this);
    m_aboutAction->setShortcut(Qt::Key_F1);
    connect(m_aboutAction, &QAction::triggered, this, &TFchem::showAbout);

    addAction(m_presentAction);
    addAction(m_leaveAction);
    addAction(m_aboutAction);
    PB7->addAction(m_resetAction);

    m_viewMenu = new QMenu(this);
    m_viewMenu->setObjectName(QStringLiteral("viewMenu"));
    m_viewMenu->setAccessibleName(QStringLiteral("Würfel"));
    m_viewMenu->setToolTipsVisible(true);
    createTakeApartCommands();
    addTakeApartCommands(m_viewMenu);
    m_viewMenu->addSeparator();
    createExportCommands();
    addExportCommands(m_viewMenu);
    createWorksheetCommands();
    addWorksheetCommands(m_viewMenu);
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(m_presentAction);
    m_viewMenu->addAction(m_resetAction);
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(m_aboutAction);

    connect(PB7, &PaintBox::contextMenuRequested, this, [this](const QPoint &at) { m_viewMenu->popup(at); });
    connect(PB7, &PaintBox::keyPressed, this, [this](const QKeyEvent *event, bool *handled) {
        m_errorReport->run([&] {
            buildKey(event, handled);
            if (!*handled)
                turnByKey(event, handled);
        });
    });

    m_scaler = std::make_unique<LayoutScaler>(this, std::vector<QWidget *>{P18, P16}, std::vector<QWidget *>{P18});
}

// One degree a key press, in the sense of a drag to that side, one repaint.
void TFchem::turnByKey(const QKeyEvent *event, bool *handled)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    const std::optional<KeyTurn> turn = keyTurn(event->key());
    if (!turn)
        return;
    *handled = true;
    SpinEdit *const field = turn->axis == TurnAxis::X ? Rx3 : turn->axis == TurnAxis::Y ? Rx2 : Rx1;
    {
        const ClosedPaintGate gate(PaintEnabled);
        turnByDegrees(field, turn->degrees);
    }
    PB7P();
}

// The three angles where the program starts, with one repaint.
void TFchem::resetView()
{
    {
        const ClosedPaintGate gate(PaintEnabled);
        Rx3->setExactValue(Hundredths::fromWhole(StartAngles::x));
        Rx2->setExactValue(Hundredths::fromWhole(StartAngles::y));
        Rx1->setExactValue(Hundredths::fromWhole(StartAngles::z));
    }
    PB7P();
}

void TFchem::showAbout()
{
    QMessageBox::about(this, QStringLiteral("Über Tessaron"),
                       QStringLiteral("<h3>Tessaron %1</h3>"
                                      "<p>Zeigt den Würfel eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³, "
                                      "zerlegt in seine acht Teile, und lässt ihn drehen.</p>"
                                      "<p>Freie Software unter der GNU General Public License, Version 3 "
                                      "oder später (GPL-3.0-or-later).</p>"
                                      "<p>Erstellt mit Qt %2, läuft mit Qt %3.</p>")
                           .arg(QCoreApplication::applicationVersion(), QStringLiteral(QT_VERSION_STR),
                                QString::fromLatin1(qVersion())));
}

// The whole window on the whole screen: every control, text and the cube
// drawn larger by one factor that keeps the proportions, centred on white.
// The cube is painted at that factor as its pixel ratio, so it is sharp,
// while the picture the label fit test reads keeps the view's size.
void TFchem::setPresentation(bool on)
{
    if (on == m_presenting)
        return;
    if (on) {
        m_normalPosition = pos();
        m_normalViewSize = PB7->size();
        const QRect screenArea = screen()->geometry();
        const qreal factor = std::min(qreal(screenArea.width()) / layoutSize.width(),
                                      qreal(screenArea.height()) / layoutSize.height());
        m_presentationScale = factor;
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_scaler->scale(factor);
        // Centred by margins, which ask nothing of the window's size: a
        // minimum as large as the screen keeps a window manager from
        // letting the window fill it.
        const int marginX = (screenArea.width() - qRound(layoutSize.width() * factor)) / 2;
        const int marginY = (screenArea.height() - qRound(layoutSize.height() * factor)) / 2;
        layout()->setContentsMargins(marginX, marginY, screenArea.width() - qRound(layoutSize.width() * factor) - marginX,
                                     screenArea.height() - qRound(layoutSize.height() * factor) - marginY);
        m_presenting = true;
        // A window manager lets only a window that may be resized fill the
        // screen: the native window's hints, not the widget's flags, change.
        m_normalFlags = windowHandle()->flags();
        windowHandle()->setFlags((m_normalFlags | Qt::WindowMaximizeButtonHint) & ~Qt::MSWindowsFixedSizeDialogHint);
        showFullScreen();
    } else {
        m_presentationScale = 1;
        m_presenting = false;
        m_scaler->scale(1);
        layout()->setContentsMargins(0, 0, 0, 0);
        showNormal();
        windowHandle()->setFlags(m_normalFlags);
        setFixedSize(layoutSize);
        move(m_normalPosition);
    }
    m_leaveAction->setEnabled(on);
    {
        const QSignalBlocker quiet(m_presentAction);
        m_presentAction->setChecked(on);
    }
    layout()->activate();
    PB7P();
}
