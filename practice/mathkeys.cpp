// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/mathkeys.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr int mostLetters = 3;
const QString backspace = QStringLiteral("⌫");

} // namespace

MathKeys::MathKeys(QLineEdit *field, QWidget *parent)
    : QWidget(parent)
    , m_field(field)
{
    setObjectName(QStringLiteral("mathKeys"));
    m_fields.push_back(field);
    setAccessibleName(QStringLiteral("Tasten für Terme"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int letter = 0; letter < mostLetters; ++letter)
        m_letterKeys.push_back(addKey(QString(), QString()));
    const std::pair<QString, QString> signs[] = {
        {QStringLiteral("²"), QStringLiteral("hoch 2")},    {QStringLiteral("³"), QStringLiteral("hoch 3")},
        {QStringLiteral("("), QStringLiteral("Klammer auf")}, {QStringLiteral(")"), QStringLiteral("Klammer zu")},
        {QStringLiteral("−"), QStringLiteral("minus")},      {QStringLiteral("+"), QStringLiteral("plus")},
        {QStringLiteral("·"), QStringLiteral("mal")},        {backspace, QStringLiteral("Zeichen löschen")},
    };
    for (const auto &[text, spoken] : signs)
        addKey(text, spoken);
    row->addStretch(1);
    setLetters({});
}

QToolButton *MathKeys::addKey(const QString &text, const QString &spoken)
{
    auto *key = new QToolButton(this);
    key->setText(text);
    key->setAccessibleName(spoken);
    // A finger's size; the field keeps the focus.
    const int side = fontMetrics().height() * 2;
    key->setMinimumSize(side, side);
    key->setFocusPolicy(Qt::NoFocus);
    connect(key, &QToolButton::clicked, this, [this, key] {
        // The field in focus in the window, where there are several.
        for (QLineEdit *candidate : m_fields)
            if (candidate == window()->focusWidget())
                m_field = candidate;
        if (m_field->isReadOnly() || !m_field->isEnabled())
            return;
        if (key->text() == backspace)
            m_field->backspace();
        else
            m_field->insert(key->text());
        m_field->setFocus();
    });
    layout()->addWidget(key);
    m_keys.push_back(key);
    return key;
}

void MathKeys::addField(QLineEdit *field)
{
    m_fields.push_back(field);
}

void MathKeys::setLetters(const QStringList &letters)
{
    for (std::size_t key = 0; key < m_letterKeys.size(); ++key) {
        const bool shown = qsizetype(key) < letters.size();
        m_letterKeys[key]->setText(shown ? letters[qsizetype(key)] : QString());
        m_letterKeys[key]->setAccessibleName(m_letterKeys[key]->text());
        m_letterKeys[key]->setVisible(shown);
    }
}
