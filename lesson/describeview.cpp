// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/describeview.h"

#include "language/language.h"
#include "language/languagenotifier.h"
#include "textbridge/utf16text.h"
#include "toolkit/paintbox.h"

#include <QAction>

// Puts a single action on the view, so that its key works there, and passes each trigger on to the
// given callback. Its texts are set once here and again whenever the language changes.
DescribeView::DescribeView(PaintBox *view, std::u16string_view pictureGenitive, std::function<void()> speak)
    : ViewPart(Section::View)
    , m_pictureGenitive(pictureGenitive)
{
    m_describe = new QAction(this);
    m_describe->setObjectName(QStringLiteral("describeView"));
    m_describe->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_D));
    m_describe->setShortcutContext(Qt::WidgetShortcut);
    connect(m_describe, &QAction::triggered, this, [speak = std::move(speak)] { speak(); });
    view->addAction(m_describe);
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &DescribeView::retranslate);
    retranslate();
}

void DescribeView::retranslate()
{
    m_describe->setText(tr("Bild beschreiben"));
    // The genitive is kept only as a view of its characters and read again at each change of
    // language, so the text must outlive this part.
    m_describe->setToolTip(
        tr("Ein Bildschirmleser liest die ganze Beschreibung %1 vor").arg(identityText(m_pictureGenitive)));
}
