// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "algebra/expression.h"
#include "identity/relabelled.h"
#include "lesson/viewhost.h"
#include "lesson/viewpart.h"

#include <QPointer>

#include <memory>
#include <vector>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
struct Identity;

// "Beschriftung mit Termen …": the pieces labelled with terms for the
// summands, a = 2x and b = 3y making the pieces of (a+b)² 4x², 6xy and
// 9y². The picture's sizes stay those of the window's numbers. Off, the
// picture is the identity's own, pixel for pixel.
class TermLabels : public ViewPart
{
    Q_OBJECT

public:
    TermLabels(const ViewHost &host, const Identity &identity);

    // The terms for the summands in their order; none: a and b again.
    void setTerms(std::vector<algebra::Expression> terms);
    bool isOn() const { return m_relabelled != nullptr; }
    // The dialog that asks for the terms, while it is open.
    QDialog *dialog() const { return m_dialog; }
    QList<QLineEdit *> fields() const { return m_fields; }
    // Reads the fields; a fault is shown in the dialog at its field.
    bool takeFields();

    QList<QAction *> menuActions() const override { return {m_action}; }
    void addTo(PictureScene &scene) const override;

private:
    void open();
    void retranslate();

    ViewHost m_host;
    const Identity &m_identity;
    QAction *m_action = nullptr;
    std::unique_ptr<RelabelledIdentity> m_relabelled;
    QPointer<QDialog> m_dialog;
    QList<QLineEdit *> m_fields;
    QLabel *m_fault = nullptr;
    // The dialog's own texts, while it is open.
    QLabel *m_intro = nullptr;
    QPushButton *m_take = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_letters = nullptr;
};
