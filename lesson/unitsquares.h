// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewhost.h"
#include "lesson/viewpart.h"

#include <QString>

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
    // number too large to read. `names` names them for the hint ("a und b").
    UnitSquares(const ViewHost &host, std::function<std::vector<double>()> numbers,
                QString names = QStringLiteral("a und b"));

    QAction *action() const { return m_action; }

    QList<QAction *> menuActions() const override { return {m_action}; }
    void prepareMenu() override;
    void addTo(PictureScene &scene) const override;

private:
    ViewHost m_host;
    std::function<std::vector<double>()> m_numbers;
    QString m_names;
    QAction *m_action = nullptr;
};
