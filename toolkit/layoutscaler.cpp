// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/layoutscaler.h"

#include "toolkit/label.h"
#include "toolkit/layoutscale.h"
#include "toolkit/mirroring.h"

#include <QtMath>

namespace {

// Resizes a laid-out window by one factor, working from geometries, size limits and fonts recorded
// in the constructor. Each scale() call starts from those records and not from the current state,
// so rounding errors do not add up over repeated calls. Widgets are held by QPointer, and one
// deleted in the meantime is skipped.
int scaled(int length, qreal factor)
{
    return qRound(length * factor);
}

// Both edges scaled, so that neighbours stay neighbours without gaps.
QRect scaled(const QRect &rect, qreal factor)
{
    // With a factor of 1.5, left 3 and width 5 become left 5 and right edge 12, so width 7; a
    // neighbour starting at 8 also lands on 12. Scaling the width alone would give 8 and an
    // overlap.
    const int left = scaled(rect.left(), factor);
    const int top = scaled(rect.top(), factor);
    return QRect(left, top, scaled(rect.left() + rect.width(), factor) - left,
                 scaled(rect.top() + rect.height(), factor) - top);
}

QSize scaledLimit(QSize limit, qreal factor)
{
    // QWIDGETSIZE_MAX is Qt's value for "no maximum" and has to stay as it is.
    const auto one = [factor](int length) { return length >= QWIDGETSIZE_MAX ? length : scaled(length, factor); };
    return QSize(one(limit.width()), one(limit.height()));
}

} // namespace

LayoutScaler::LayoutScaler(QWidget *window, const std::vector<QWidget *> &tables, const std::vector<QWidget *> &sized)
{
    for (QWidget *table : tables)
        for (QObject *child : table->children())
            if (auto *widget = qobject_cast<QWidget *>(child); widget && !widget->isWindow()) {
                // Kept as read from the left: a right-to-left window is
                // mirrored again after each scaling.
                const QRect geometry = widget->isRightToLeft() ? mirrored(widget->geometry(), table->width())
                                                               : widget->geometry();
                m_placed.push_back({widget, geometry, table->width()});
            }
    for (QWidget *widget : sized)
        m_sized.push_back({widget, widget->minimumSize(), widget->maximumSize()});

    // Fonts: the window's, which the controls without a font of their own
    // follow, and every font set on a control.
    m_lettered.push_back({window, window->font()});
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->testAttribute(Qt::WA_SetFont))
            m_lettered.push_back({widget, widget->font()});
        if (dynamic_cast<LayoutScalable *>(widget))
            m_scalable.push_back(widget);
    }
}

void LayoutScaler::scale(qreal factor)
{
    for (const Lettered &lettered : m_lettered) {
        if (!lettered.widget)
            continue;
        QFont font = lettered.font;
        if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, scaled(font.pixelSize(), factor)));
        lettered.widget->setFont(font);
    }
    for (const Sized &sized : m_sized)
        if (sized.widget) {
            sized.widget->setMinimumSize(scaledLimit(sized.minimum, factor));
            sized.widget->setMaximumSize(scaledLimit(sized.maximum, factor));
        }
    for (const Placed &placed : m_placed) {
        if (!placed.widget)
            continue;
        // A caption sizes itself to its text in the new font.
        const auto *label = qobject_cast<Label *>(placed.widget.data());
        QRect geometry = scaled(placed.geometry, factor);
        const bool rightToLeft = placed.widget->isRightToLeft();
        if (label && label->sizesToCaption()) {
            // Its own width, from its caption in the new font.
            geometry.setWidth(placed.widget->width());
            placed.widget->move(rightToLeft ? mirrored(geometry, scaled(placed.tableWidth, factor)).topLeft()
                                            : geometry.topLeft());
        } else {
            placed.widget->setGeometry(rightToLeft ? mirrored(geometry, scaled(placed.tableWidth, factor)) : geometry);
        }
    }
    for (const QPointer<QWidget> &widget : m_scalable)
        if (widget)
            dynamic_cast<LayoutScalable *>(widget.data())->setLayoutScale(factor);
}
