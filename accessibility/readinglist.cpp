// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/readinglist.h"

#include "accessibility/accessiblefocus.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Only the frame of the current row, and only while the list has the focus.
class FocusFrameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base class is not called, so a row's text and background are not painted; the text stays
    // in the item, where a screen reader finds it.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        if (!(option.state & QStyle::State_HasFocus))
            return;
        QPen frame(option.palette.color(QPalette::Highlight), 2);
        frame.setJoinStyle(Qt::MiterJoin);
        painter->save();
        painter->setPen(frame);
        painter->setBrush(Qt::NoBrush);
        // A pen 2 wide reaches 1 to each side of its line. Drawn 1 inside the edges, the frame of
        // a row 100 wide covers 0 to 100 and is not clipped.
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

} // namespace

ReadingList::ReadingList(const QList<int> &rowHeights, QWidget *parent)
    : QListWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing of the rows beneath is covered.
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    // The view does not take ownership of a delegate; the list as its parent deletes it.
    setItemDelegate(new FocusFrameDelegate(this));

    for (int height : rowHeights) {
        auto *item = new QListWidgetItem(this);
        // The width is a stand-by until fitRowsToWidth() sets it at a resize; the height given
        // here is kept from then on.
        item->setSizeHint(QSize(0, height));
    }
    setCurrentRow(0);
}

void ReadingList::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    fitRowsToWidth();
}

void ReadingList::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    tellFocusedItem(this);
}

// Each row as wide as the list, so that its frame goes round the whole row.
void ReadingList::fitRowsToWidth()
{
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *rowItem = item(row);
        rowItem->setSizeHint(QSize(viewport()->width(), rowItem->sizeHint().height()));
    }
}

void ReadingList::setRowText(int row, const QString &text)
{
    // item() is null for a row out of range, which is then ignored. An unchanged text is not set
    // again, so it causes no change signal and no repaint.
    if (QListWidgetItem *rowItem = item(row); rowItem && rowItem->text() != text)
        rowItem->setText(text);
}
