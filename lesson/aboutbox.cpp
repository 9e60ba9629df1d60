// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/aboutbox.h"

#include "language/language.h"
#include "language/languagenotifier.h"
#include "platform/opendialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

AboutBox::AboutBox(QWidget *window)
    : ViewPart(Section::Program)
    , m_window(window)
{
    m_about = new QAction(this);
    m_about->setShortcut(Qt::Key_F1);
    connect(m_about, &QAction::triggered, this, &AboutBox::show);
    // A shortcut works only through a widget that holds its action; adding it to the window lets
    // F1 open the box without a menu entry.
    window->addAction(m_about);
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &AboutBox::retranslate);
    // The action has no text until this first call; later calls come from the notifier.
    retranslate();
}

void AboutBox::retranslate()
{
    m_about->setText(tr("Über Tessaron"));
}

void AboutBox::show()
{
    // The texts are looked up at each opening, so the box needs no part in retranslate().
    // QT_VERSION_STR is the Qt compiled against, qVersion() the one loaded at run time; the two
    // can differ.
    auto *box = new QMessageBox(QMessageBox::NoIcon, tr("Über Tessaron"),
        tr("<h3>Tessaron %1</h3>"
           "<p>Zeigt die dritte Potenz eines Binoms, (a+b)³ = a³ + 3a²b + 3ab² + b³, "
           "als Würfel der Kantenlänge a+b, zerlegt in seine acht Teile, "
           "und lässt ihn drehen; in einem zweiten Fenster ebenso die "
           "eines Trinoms, (a+b+c)³, in 27 Teilen.</p>"
           "<p>Freie Software unter der GNU General Public License, Version 3 "
           "oder später (GPL-3.0-or-later).</p>"
           "<p>Erstellt mit Qt %2, läuft mit Qt %3.</p>")
                           .arg(QCoreApplication::applicationVersion(), QStringLiteral(QT_VERSION_STR),
                                QString::fromLatin1(qVersion())),
        QMessageBox::Ok, m_window);
    // As QMessageBox::about() shows it, without waiting for it to close.
    const QIcon icon = box->windowIcon();
    // actualSize() may give less than 64 by 64 but never more, so a small icon is not asked for at
    // a size it lacks.
    box->setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    openDialog(box);
}
