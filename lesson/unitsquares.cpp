// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/unitsquares.h"

#include "formula/floatingpoint.h"
#include "geometry/unitgrid.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "lesson/listedinsentence.h"
#include "picture/picture.h"
#include "toolkit/errorreport.h"

#include <QAction>

UnitSquares::UnitSquares(const ViewHost &host, std::function<std::vector<double>()> numbers, QStringList names)
    : ViewPart(Section::Pieces)
    , m_host(host)
    , m_numbers(std::move(numbers))
    , m_names(std::move(names))
{
    m_action = new QAction(this);
    m_action->setCheckable(true);
    connect(m_action, &QAction::toggled, this, [this] { m_host.errors->run([this] { m_host.repaint(); }); });
    // A tool tip made as the menu opened is made again in the new language.
    connect(Languages::notifier(), &LanguageNotifier::changed, this, [this] {
        retranslate();
        if (m_prepared)
            prepareMenu();
    });
    retranslate();
}

void UnitSquares::retranslate()
{
    m_action->setText(tr("Einheitsquadrate"));
}

void UnitSquares::prepareMenu()
{
    m_prepared = true;
    bool possible = false;
    try {
        possible = unitSquaresPossible(m_numbers());
    } catch (const FloatingPointError &) {
        // A number too large to read is no whole number from 1 to 12; the
        // repaint reports it.
    }
    m_action->setEnabled(possible);
    m_action->setToolTip(possible ? tr("Teilt die Flächen in Einheitsquadrate zum Zählen")
                                  : tr("Nur möglich, wenn %1 ganze Zahlen von 1 bis %2 sind")
                                        .arg(listedInSentence(m_names))
                                        .arg(largestUnitCount));
}

void UnitSquares::addTo(PictureScene &scene) const
{
    scene.unitSquares = m_action->isChecked();
}
