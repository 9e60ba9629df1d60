// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/windowcontrols.h"

#include "toolkit/hundredths.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/spinedit.h"

#include <QLineEdit>

namespace WindowControls {

// Makes labels and spin fields with fixed limits, sizes and colours, and gives controls their
// names for screen readers. The add functions return a child of the given parent, already named,
// placed and filled; the caller holds it without owning it.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void setBaseColour(QWidget *widget, const QColor &colour)
{
    // Changes one role in a copy of the palette, so the widget's other colours stay.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

Label *addCaption(QWidget *parent, const char *name, const QString &caption, QPoint position, const QFont &font,
                  const QColor &colour)
{
    auto *label = named(new Label(caption, Label::Sizing::ToCaption, parent), name);
    label->setFont(font);
    setTextColour(label, colour);
    label->move(position);
    return label;
}

Label *addSwatch(QWidget *parent, const char *name, const QString &caption, const QRect &geometry, const QFont &font,
                 QRgb colour)
{
    auto *label = named(new Label(caption, Label::Sizing::Fixed, parent), name);
    label->setFont(font);
    setTextColour(label, Qt::black);
    // A QColor made from a QRgb ignores its alpha, so the swatch is opaque.
    fillBackground(label, QColor(colour));
    label->setGeometry(geometry);
    return label;
}

SpinEdit *addAngleField(QWidget *parent, const char *name, int top, int degrees)
{
    auto *field = named(new SpinEdit(SpinEdit::ValueType::Float, parent), name);
    field->setDecimal(1);
    field->setIncrement(Hundredths::fromRatio(1, 10));
    field->setLimits(Hundredths::fromWhole(0), Hundredths::fromWhole(360));
    field->setFramed(false);
    setBaseColour(field->textField(), panelColour);
    // Only the top varies, so the angle fields line up in one column.
    field->setGeometry(184, top, 60, 19);
    field->setValue(degrees);
    return field;
}

SpinEdit *addStepField(QWidget *parent, const char *name, int top, int step)
{
    auto *field = named(new SpinEdit(SpinEdit::ValueType::Integer, parent), name);
    field->setIncrement(Hundredths::fromWhole(1));
    field->setLimits(Hundredths::fromWhole(-15), Hundredths::fromWhole(15));
    field->setGeometry(32, top, 65, 22);
    field->setValue(step);
    return field;
}

void nameInput(QWidget *input, const QString &name)
{
    input->setAccessibleName(name);
    // The cast gives null for any other widget, which then has only the outer name.
    if (auto *spinEdit = qobject_cast<SpinEdit *>(input))
        spinEdit->textField()->setAccessibleName(name);
}

void nameTableValues(const std::vector<Label *> &captions, const std::vector<Label *> &values)
{
    // Stops at the end of the shorter list; captions or values beyond it are left alone.
    for (std::size_t row = 0; row < captions.size() && row < values.size(); ++row) {
        QString name = captions[row]->text();
        // Drops the space and the equals sign: "a³ =" becomes "a³".
        if (name.endsWith(QStringLiteral(" =")))
            name.chop(2);
        values[row]->setAccessibleTerm(name);
    }
}

Extended degreesOf(const SpinEdit *field)
{
    // The count is in hundredths: 12.5 degrees is 1250, and 1250 / 100 gives 12.5. Converting
    // before the division keeps the fraction, which a whole-number division would cut to 12.
    return Extended(field->exactValue().count()) / 100;
}

} // namespace WindowControls
