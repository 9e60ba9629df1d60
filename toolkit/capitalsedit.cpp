// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/capitalsedit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QValidator>


namespace {

// A validator may rewrite the text the user enters; this one only raises the
// case (and turns commas into points where asked). Rewriting resets the undo
// history, so it is only the last resort.
class CapitalsValidator : public QValidator
{
public:
    explicit CapitalsValidator(CapitalsEdit *edit)
        : QValidator(edit)
        , m_edit(edit)
    {
    }

    State validate(QString &input, int &) const override
    {
        input = m_edit->entered(input);
        return Acceptable;
    }

private:
    const CapitalsEdit *m_edit;
};

} // namespace

CapitalsEdit::CapitalsEdit(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    setValidator(new CapitalsValidator(this));
}

void CapitalsEdit::setCommaAsPoint(bool on)
{
    m_commaAsPoint = on;
    if (on && text().contains(QLatin1Char(',')))
        setText(entered(text()));
}

QString CapitalsEdit::entered(const QString &text) const
{
    QString capitals = text.toUpper();
    if (m_commaAsPoint)
        capitals.replace(QLatin1Char(','), QLatin1Char('.'));
    return capitals;
}

void CapitalsEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteAsCapitals();
        event->accept();
        return;
    }
    const QString capitals = entered(event->text());
    if (capitals == event->text()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent typedAsCapital(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                             event->nativeVirtualKey(), event->nativeModifiers(), capitals,
                             event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&typedAsCapital);
    event->setAccepted(typedAsCapital.isAccepted());
}

void CapitalsEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // Shown without waiting (a browser cannot wait), gone when closed.
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &CapitalsEdit::pasteAsCapitals);
    }
    menu->popup(event->globalPos());
}

void CapitalsEdit::pasteAsCapitals()
{
    if (!isReadOnly())
        insert(entered(QGuiApplication::clipboard()->text()));
}
