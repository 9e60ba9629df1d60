// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/capitalsedit.h"

#include <QValidator>

namespace {

// A validator may rewrite the text the user enters; this one only raises the case.
class CapitalsValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

CapitalsEdit::CapitalsEdit(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    setValidator(new CapitalsValidator(this));
}
