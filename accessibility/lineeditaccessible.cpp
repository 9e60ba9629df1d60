// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/lineeditaccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include <utility>

namespace {

// Answers a screen reader's questions about a one-line edit field straight from the QLineEdit,
// keeping no copy of its text or cursor. Qt reaches the text and editing parts through
// interface_cast(), which withholds editing from a read-only field. The value given by
// text(QAccessible::Value) is the base of the ranges, the character count and the rectangles, so a
// field that hides its input hides it in all of them.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    // The cast holds because the constructor takes nothing but a QLineEdit.
    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // In each echo mode but Normal the value is empty, and with it characterCount() is 0 and
        // characterRect() has no character to place.
        if (t == QAccessible::Value)
            return field()->echoMode() == QLineEdit::Normal ? field()->text() : QString();
        QString text = QAccessibleWidget::text(t);
        // A name set on the field or found by the base class goes first; the placeholder only
        // fills in for an empty one.
        if (t == QAccessible::Name && text.isEmpty())
            text = field()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value && !field()->isReadOnly())
            field()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (field()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        // This is the same test as in text(): a field whose value is kept back is also marked as a
        // password field.
        if (field()->echoMode() != QLineEdit::Normal)
            state.passwordEdit = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a bare void pointer and takes it for the interface asked for. With
        // several base classes their addresses differ, so the cast must pick the right base before
        // the type is lost.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface && !field()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Both offsets are already 0 here, so an unknown index or a field without a selection
        // gives an empty range.
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + int(field()->selectedText().size());
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The interface speaks of start and end, QLineEdit of start and length: 2 to 5 becomes 3
        // characters from position 2.
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return QString();
        // The range is cut from the value, not from the field, so hidden input stays hidden here
        // too. An end past the last character is cut off by mid().
        return text(QAccessible::Value).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(text(QAccessible::Value).size()); }

    QRect characterRect(int offset) const override
    {
        const QString shown = text(QAccessible::Value);
        // The position after the last character is a valid cursor position but has no character,
        // so it gets an empty rectangle.
        if (offset < 0 || offset >= shown.size())
            return QRect();
        // Where the field draws the character: its text starts at the
        // cursor position 0 and the characters follow at their advances.
        const QFontMetrics metrics = field()->fontMetrics();
        const QRect contents = field()->contentsRect().marginsRemoved(field()->textMargins());
        const int left = contents.left() + 2 + metrics.horizontalAdvance(shown.left(offset));
        const QRect inField(left, contents.top(), metrics.horizontalAdvance(shown.at(offset)), contents.height());
        // Only the corner is mapped to the screen; the size is the same in both coordinate
        // systems.
        return QRect(field()->mapToGlobal(inField.topLeft()), inField.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Moving the cursor makes the field scroll to it. The end goes first and the start last,
        // so the start is in view when both do not fit, and the cursor stays there.
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    // The one difference: the whole text is one run.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int count = characterCount();
        // An offset equal to the count is let through: it is the cursor behind the last character,
        // and in an empty field the only one, answered with the run 0 to 0.
        if (offset < 0 || offset > count) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        *startOffset = 0;
        *endOffset = count;
        return QString();
    }

    // The editable text interface, through the field's own editing so that
    // its validator and undo apply.
    void deleteText(int startOffset, int endOffset) override
    {
        field()->setSelection(startOffset, endOffset - startOffset);
        field()->del();
    }
    void insertText(int offset, const QString &text) override
    {
        // Setting the cursor also drops a selection, which insert() would otherwise replace.
        field()->setCursorPosition(offset);
        field()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // insert() puts the text in place of the selection: 1 to 3 replaced by "a" turns "hello"
        // into "halo".
        field()->setSelection(startOffset, endOffset - startOffset);
        field()->insert(text);
    }
};

QAccessibleInterface *lineEditFactory(const QString &, QObject *object)
{
    if (auto *field = qobject_cast<QLineEdit *>(object))
        return new LineEditAccessible(field);
    // Null tells Qt that this factory does not serve the object, so that it looks further.
    return nullptr;
}

} // namespace

void installLineEditAccessibility()
{
    static bool installed = false;
    // Later calls change nothing, so the function may be called from more than one place.
    if (!std::exchange(installed, true))
        QAccessible::installFactory(lineEditFactory);
}
