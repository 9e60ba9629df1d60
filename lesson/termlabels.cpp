// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/termlabels.h"

#include "algebra/notation.h"
#include "algebra/reader.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "picture/picture.h"
#include "platform/opendialog.h"
#include "textbridge/utf16text.h"
#include "toolkit/errorreport.h"
#include "toolkit/paintbox.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Asks for one term per summand in a dialog and keeps a relabelled identity made from them, which
// addTo() puts into the scene. open() builds the dialog, takeFields() turns its fields into terms,
// and setTerms() replaces the relabelled identity and asks for a repaint. While m_relabelled is
// null the summands' own letters show. The identity is held by reference and has to outlive this
// object.
TermLabels::TermLabels(const ViewHost &host, const Identity &identity)
    : ViewPart(Section::Pieces)
    , m_host(host)
    , m_identity(identity)
{
    m_action = new QAction(this);
    connect(m_action, &QAction::triggered, this, [this] { m_host.errors->run([this] { open(); }); });
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &TermLabels::retranslate);
    retranslate();
}

void TermLabels::retranslate()
{
    m_action->setText(tr("Beschriftung mit Termen …"));
    m_action->setToolTip(tr("Beschriftet die Teile mit Termen für die Summanden, etwa a = 2x und b = 3y"));
    if (!m_dialog)
        return;
    m_dialog->setWindowTitle(tr("Beschriftung mit Termen"));
    m_intro->setText(tr("Terme für die Summanden (leer: der Buchstabe bleibt):"));
    m_take->setText(tr("Übernehmen"));
    m_cancel->setText(tr("Abbrechen"));
    m_letters->setText(tr("&Wieder mit Buchstaben"));
}

void TermLabels::setTerms(std::vector<algebra::Expression> terms)
{
    m_relabelled = terms.empty() ? nullptr : relabelled(m_identity, terms);
    m_host.repaint();
}

void TermLabels::addTo(PictureScene &scene) const
{
    // Without terms the scene keeps the identity its caller gave it. With them it gets a plain
    // pointer, good only until the next setTerms().
    if (m_relabelled)
        scene.identity = &m_relabelled->identity;
}

void TermLabels::open()
{
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    auto *dialog = new QDialog(m_host.view->window());
    m_dialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *form = new QFormLayout;
    // Drops the fields of an earlier dialog, so that field n again belongs to summand n.
    m_fields.clear();
    for (const Summand &summand : m_identity.summands) {
        auto *field = new QLineEdit(dialog);
        const QString name = qStringOf(summand.name);
        field->setAccessibleName(name);
        field->setPlaceholderText(name);
        form->addRow(name + QStringLiteral(" ="), field);
        m_fields << field;
    }
    m_fault = new QLabel(dialog);
    m_fault->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    m_take = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    QPushButton *letters = m_letters = buttons->addButton(QString(), QDialogButtonBox::ResetRole);
    m_intro = new QLabel(dialog);
    // Fills the title and the texts of the label and buttons. With m_dialog set it writes to all
    // of them, so they have to be made first.
    retranslate();
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(m_intro);
    layout->addLayout(form);
    layout->addWidget(m_fault);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, dialog, [this, dialog] {
        if (takeFields())
            dialog->accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // A button with the reset role emits neither accepted nor rejected, so it has its own
    // connection, which closes the dialog without reading the fields.
    connect(letters, &QPushButton::clicked, dialog, [this, dialog] {
        setTerms({});
        dialog->accept();
    });
    dialog->open();
    if (!m_fields.isEmpty())
        m_fields.front()->setFocus();
}

// Reads the fields in the order of the summands and sets the terms only when all could be read: a
// fault in the second field leaves the picture as it was, however good the first.
bool TermLabels::takeFields()
{
    std::vector<algebra::Expression> terms;
    bool any = false;
    for (qsizetype field = 0; field < m_fields.size(); ++field) {
        const QString typed = m_fields[field]->text().trimmed();
        // An empty field still adds an entry, since terms belong to summands by position: a left
        // empty and b = 3y give the list a, 3y.
        if (typed.isEmpty()) {
            // The summand keeps its letter.
            terms.push_back(algebra::Expression::ofVariable(m_identity.summands[std::size_t(field)].name.front()));
            continue;
        }
        const algebra::AlgebraReading reading = algebra::readAlgebra(typed.toStdU16String());
        if (!reading.isRead()) {
            const QString message = qStringOf(m_identity.summands[std::size_t(field)].name) + QStringLiteral(": ")
                                    + qStringOf(algebra::germanMessage(*reading.error));
            if (m_fault)
                m_fault->setText(message);
            m_fields[field]->setFocus();
            m_fields[field]->setCursorPosition(int(reading.error->at));
            return false;
        }
        terms.push_back(*reading.expression);
        any = true;
    }
    // With every field empty the list would hold just the letters; an empty one turns the
    // relabelling off instead.
    setTerms(any ? terms : std::vector<algebra::Expression>{});
    return true;
}
