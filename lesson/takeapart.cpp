// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/takeapart.h"

#include "language/language.h"
#include "language/languagenotifier.h"
#include "picture/picture.h"
#include "picture/viewdescription.h"
#include "toolkit/errorreport.h"
#include "toolkit/paintbox.h"

#include <QAction>

#include <algorithm>

// Turns plus, minus, wheel notches and pinches on the view into a whole number of steps that says
// how far the boxes stand apart. Each input asks setStep() for a step counted from the current
// one. setStep() alone changes m_step, keeps it in range and asks for the repaint; addTo() and
// describe() hand it on.
TakeApart::TakeApart(const ViewHost &host)
    : ViewPart(Section::Pieces)
    , m_host(host)
{
    m_apart = new QAction(this);
    m_apart->setShortcut(Qt::Key_Plus);
    m_apart->setShortcutContext(Qt::WidgetShortcut);
    connect(m_apart, &QAction::triggered, this, [this] { m_host.errors->run([this] { setStep(m_step + 1); }); });

    m_together = new QAction(this);
    m_together->setShortcut(Qt::Key_Minus);
    m_together->setShortcutContext(Qt::WidgetShortcut);
    // Nothing can be pushed together at step 0, where setStep(0) would return early without
    // setting this.
    m_together->setEnabled(false);
    connect(m_together, &QAction::triggered, this, [this] { m_host.errors->run([this] { setStep(m_step - 1); }); });

    host.view->addAction(m_apart);
    host.view->addAction(m_together);
    connect(host.view, &PaintBox::wheelTurned, this,
            [this](int notches) { m_host.errors->run([&] { setStep(m_step + notches); }); });
    // Two fingers spread apart take it apart, as on a whiteboard or a tablet.
    connect(host.view, &PaintBox::pinched, this,
            [this](int steps) { m_host.errors->run([&] { setStep(m_step + steps); }); });
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &TakeApart::retranslate);
    retranslate();
}

void TakeApart::retranslate()
{
    m_apart->setText(tr("Auseinanderziehen"));
    m_together->setText(tr("Zusammenschieben"));
}

void TakeApart::setStep(int step)
{
    // Several notches may come at once: from step 6, three more ask for 9 and get 8.
    step = std::clamp(step, 0, steps);
    if (step == m_step)
        return;
    m_step = step;
    m_apart->setEnabled(step < steps);
    m_together->setEnabled(step > 0);
    m_host.repaint();
}

QList<QAction *> TakeApart::menuActions() const
{
    return {m_apart, m_together};
}

void TakeApart::addTo(PictureScene &scene) const
{
    // Step 3 gives 1.5 model units, the last step 4.
    scene.apart = m_step * distancePerStep;
}

void TakeApart::describe(ViewState &state) const
{
    state.apartStep = m_step;
    state.apartSteps = steps;
}
