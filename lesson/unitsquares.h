// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewhost.h"
#include "lesson/viewpart.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The faces divided into unit squares to count, switched in the view's
// menu. Possible for whole summands only (a and b, or a, b and c): the menu
// item says so where they are not.
class UnitSquares : public ViewPart
{
    Q_OBJECT

public:
    // `numbers` reads the summands as the window does; it may throw for a
    // number too large to read. `names` are their letters, which the hint
    // joins in a sentence ("a und b").
    UnitSquares(const ViewHost &host, std::function<std::vector<double>()> numbers,
                QStringList names = {QStringLiteral("a"), QStringLiteral("b")});

    QAction *action() const { return m_action; }

    QList<QAction *> menuActions() const override { return {m_action}; }
    void prepareMenu() override;
    void addTo(PictureScene &scene) const override;

private:
    void retranslate();

    ViewHost m_host;
    std::function<std::vector<double>()> m_numbers;
    QStringList m_names;
    QAction *m_action = nullptr;
    bool m_prepared = false;
};
