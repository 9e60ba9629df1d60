// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/mathkeys.h"

#include "language/language.h"
#include "language/languagenotifier.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Builds a row of buttons that type signs into a line edit. The letter keys are made once and stay
// hidden until setLetters labels them; the sign keys follow. All share the click handler set up in
// addKey, which types into the field in focus or else the one used last.
constexpr int mostLetters = 3;
// Serves as the label and as the mark by which the click handler tells this key from those that
// type.
const QString backspace = QStringLiteral("⌫");

} // namespace

MathKeys::MathKeys(QLineEdit *field, QWidget *parent)
    : QWidget(parent)
    , m_field(field)
{
    setObjectName(QStringLiteral("mathKeys"));
    m_fields.push_back(field);
    // Made with this widget as parent, it becomes the widget's layout, which addKey needs in order
    // to place its keys.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int letter = 0; letter < mostLetters; ++letter)
        m_letterKeys.push_back(addKey(QString(), nullptr));
    // What a screen reader says for each sign, in the chosen language.
    const std::pair<QString, const char *> signs[] = {
        {QStringLiteral("²"), QT_TRANSLATE_NOOP("MathKeys", "hoch 2")},
        {QStringLiteral("³"), QT_TRANSLATE_NOOP("MathKeys", "hoch 3")},
        {QStringLiteral("("), QT_TRANSLATE_NOOP("MathKeys", "Klammer auf")},
        {QStringLiteral(")"), QT_TRANSLATE_NOOP("MathKeys", "Klammer zu")},
        {QStringLiteral("−"), QT_TRANSLATE_NOOP("MathKeys", "minus")},
        {QStringLiteral("+"), QT_TRANSLATE_NOOP("MathKeys", "plus")},
        {QStringLiteral("·"), QT_TRANSLATE_NOOP("MathKeys", "mal")},
        {backspace, QT_TRANSLATE_NOOP("MathKeys", "Zeichen löschen")},
    };
    for (const auto &[text, spoken] : signs)
        addKey(text, spoken);
    row->addStretch(1);
    setLetters({});
    retranslate();
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &MathKeys::retranslate);
}

void MathKeys::retranslate()
{
    setAccessibleName(tr("Tasten für Terme"));
    for (const auto &[key, spoken] : m_spoken)
        key->setAccessibleName(tr(spoken));
}

QToolButton *MathKeys::addKey(const QString &text, const char *spoken)
{
    auto *key = new QToolButton(this);
    key->setText(text);
    if (spoken)
        m_spoken.emplace_back(key, spoken);
    // A finger's size; the field keeps the focus.
    const int side = fontMetrics().height() * 2;
    key->setMinimumSize(side, side);
    key->setFocusPolicy(Qt::NoFocus);
    // The label is read at the click and not captured, because setLetters changes it from task to
    // task.
    connect(key, &QToolButton::clicked, this, [this, key] {
        // The field in focus in the window, where there are several.
        for (QLineEdit *candidate : m_fields)
            if (candidate == window()->focusWidget())
                m_field = candidate;
        // Needed because insert() and backspace() change a read-only field all the same; it only
        // stops the user's own typing.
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
    // Letters beyond the number of keys get none, and keys without a letter are emptied and
    // hidden.
    for (std::size_t key = 0; key < m_letterKeys.size(); ++key) {
        const bool shown = qsizetype(key) < letters.size();
        m_letterKeys[key]->setText(shown ? letters[qsizetype(key)] : QString());
        m_letterKeys[key]->setAccessibleName(m_letterKeys[key]->text());
        m_letterKeys[key]->setVisible(shown);
    }
}
