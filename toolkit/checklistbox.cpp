// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/checklistbox.h"

#include "accessibility/accessiblefocus.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <QStyleFactory>

#include <algorithm>
#include <utility>

CheckListBox::CheckListBox(const QStringList &items, int columns, int itemHeight, QWidget *parent)
    : QListWidget(parent)
    , m_columns(columns)
    , m_itemHeight(itemHeight)
{
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setUniformItemSizes(true);
    setMovement(QListView::Static);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    for (const QString &text : items) {
        auto *item = new QListWidgetItem(text, this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    updateGrid();

    // The item view toggles a check in the delegate while it handles the
    // release, and emits clicked() after that.
    connect(this, &QAbstractItemView::clicked, this, &CheckListBox::listClicked);

    // Qt 6.4 tells a screen reader nothing when a check mark changes: the
    // state change of the item is sent here, so that "markiert" or "nicht
    // markiert" is heard after Space or a click.
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    fitItems();
            });
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                if (!QAccessible::isActive() || (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)))
                    return;
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    QAccessible::State changed;
                    changed.checked = true;
                    QAccessibleStateChangeEvent event(this, changed);
                    event.setChild(row);
                    QAccessible::updateAccessibility(&event);
                }
            });
}

bool CheckListBox::isChecked(int item) const
{
    return this->item(item)->checkState() == Qt::Checked;
}

void CheckListBox::setChecked(int item, bool checked)
{
    this->item(item)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QList<bool> CheckListBox::checkStates() const
{
    QList<bool> states;
    for (int i = 0; i < count(); ++i)
        states.append(isChecked(i));
    return states;
}

void CheckListBox::keyPressEvent(QKeyEvent *event)
{
    const QList<bool> before = checkStates();
    QListWidget::keyPressEvent(event);
    if (checkStates() != before)
        emit listClicked();
}

void CheckListBox::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    tellFocusedItem(this);
}

void CheckListBox::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    updateGrid();
}

void CheckListBox::updateGrid()
{
    setGridSize(QSize(viewport()->width() / m_columns, qRound(m_itemHeight * m_layoutScale)));
    fitItems();
}

void CheckListBox::fitItems()
{
    if (gridSize().width() <= 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const auto neededWidth = [&](int row) {
        return itemDelegate()->sizeHint(option, model()->index(row, 0)).width();
    };
    const int room = gridSize().width();
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *const entry = item(row);
        // From the list's own font, narrower in steps while it does not fit.
        entry->setData(Qt::FontRole, QVariant());
        const int wide = neededWidth(row);
        if (wide <= room)
            continue;
        QFont narrower = font();
        for (int stretch = 95; stretch >= 70 && neededWidth(row) > room; stretch -= 5) {
            narrower.setStretch(stretch);
            entry->setFont(narrower);
        }
        // Where the font engine draws letters less narrow than asked
        // (Windows' draws a stretch only for a font that has one), smaller
        // ones too, to 70 % of the size.
        const bool inPixels = narrower.pixelSize() > 0;
        const qreal size = inPixels ? narrower.pixelSize() : narrower.pointSizeF();
        for (int percent = 95; percent >= 70 && neededWidth(row) > room; percent -= 5) {
            if (inPixels)
                narrower.setPixelSize(std::max(1, qRound(size * percent / 100)));
            else
                narrower.setPointSizeF(size * percent / 100);
            entry->setFont(narrower);
        }
    }
}

namespace {

// The check boxes of the items, drawn as large as the layout's scale asks.
class ScaledIndicatorStyle : public QProxyStyle
{
public:
    ScaledIndicatorStyle(const QString &baseStyle, qreal scale)
        : QProxyStyle(QStyleFactory::create(baseStyle))
        , m_scale(scale)
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return qRound(base * m_scale);
        return base;
    }

private:
    const qreal m_scale;
};

} // namespace

void CheckListBox::setLayoutScale(qreal scale)
{
    if (scale == m_layoutScale)
        return;
    m_layoutScale = scale;
    // The old style goes only once the list no longer uses it.
    QStyle *const oldStyle = std::exchange(m_scaledStyle, nullptr);
    if (scale != 1) {
        m_scaledStyle = new ScaledIndicatorStyle(QApplication::style()->name(), scale);
        m_scaledStyle->setParent(this);
    }
    setStyle(m_scaledStyle);
    delete oldStyle;
    updateGrid();
}
