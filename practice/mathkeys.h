// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

class QLineEdit;
class QToolButton;

// A row of keys under the answer field, for a tablet whose keyboard has no
// ² and no ^: the task's letters, ², ³, brackets, −, +, · and a key that
// takes back the character before the cursor. Each types into the field at
// its cursor and leaves the keyboard's focus there.
class MathKeys : public QWidget
{
    Q_OBJECT

public:
    MathKeys(QLineEdit *field, QWidget *parent);

    // More fields to type into (a task's gaps): the keys type into the one
    // in focus, or the one they typed into last.
    void addField(QLineEdit *field);

    // The letters of the task at hand ("x", "y"); none for numbers.
    void setLetters(const QStringList &letters);
    const std::vector<QToolButton *> &keys() const { return m_keys; }

    // The names a screen reader says, in the chosen language.
    void retranslate();

private:
    // A sign's key with what it is called (marked for translation); a
    // letter's, which is called by its letter, with none.
    QToolButton *addKey(const QString &text, const char *spoken);

    QLineEdit *m_field;
    std::vector<QLineEdit *> m_fields;
    std::vector<QToolButton *> m_letterKeys;
    std::vector<QToolButton *> m_keys;
    std::vector<std::pair<QToolButton *, const char *>> m_spoken;
};
