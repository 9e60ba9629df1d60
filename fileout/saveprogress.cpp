// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileout/saveprogress.h"

#include "language/language.h"
#include "language/languagenotifier.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <cmath>

namespace {

// Drawing takes about as long as writing the PNG file.
constexpr int drawingPermille = 500;
// The file's size is not known before it is written: the bar nears its end
// as the bytes come, the more slowly the more there are.
constexpr qint64 typicalBytes = 400 * 1024;

} // namespace

SaveProgress::SaveProgress(QWidget *parent, const QString &text)
    : m_dialog(new QProgressDialog(text, tr("Abbrechen"), 0, 1000, parent))
{
    // Its events run while it is shown: another window may switch the language.
    QObject::connect(Languages::notifier(), &LanguageNotifier::changed, m_dialog,
                     [dialog = m_dialog.data()] { dialog->setCancelButtonText(tr("Abbrechen")); });
    m_dialog->setWindowTitle(QStringLiteral("Tessaron"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(500);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setValue(0);
    // The dialog that asked for the name is gone from the screen before the
    // work starts, and the window under it is drawn again.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

SaveProgress::~SaveProgress()
{
    delete m_dialog;
}

void SaveProgress::drawn(int painted, int boxes)
{
    show(boxes > 0 ? drawingPermille * painted / boxes : drawingPermille);
    if (wasCancelled())
        throw SaveCancelled();
}

bool SaveProgress::written(qint64 bytes)
{
    const double share = 1 - std::exp(-double(bytes) / typicalBytes);
    show(drawingPermille + int((1000 - drawingPermille - 1) * share));
    return !wasCancelled();
}

bool SaveProgress::wasCancelled() const
{
    return m_dialog && m_dialog->wasCanceled();
}

// The dialog lets events run while it is shown: its button, the screen.
void SaveProgress::show(int permille)
{
    if (m_dialog)
        m_dialog->setValue(std::max(m_dialog->value(), permille));
}
