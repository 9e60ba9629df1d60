// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The controls as both windows of the program make them: the captions, the
// swatches of the term table, the angle and step fields, in the colours of
// the input panel.

#include "formula/extended.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

#include <vector>

class Label;
class QWidget;
class SpinEdit;

namespace WindowControls {

inline const QColor panelColour(240, 240, 240);
inline const QColor captionNavy(0, 0, 128);

void setTextColour(QWidget *widget, const QColor &colour);
void setBaseColour(QWidget *widget, const QColor &colour);

template <typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A caption as wide and high as its text.
Label *addCaption(QWidget *parent, const char *name, const QString &caption, QPoint position, const QFont &font,
                  const QColor &colour = Qt::black);
// A term's name on its box colour.
Label *addSwatch(QWidget *parent, const char *name, const QString &caption, const QRect &geometry, const QFont &font,
                 QRgb colour);
// An angle from 0 to 360 degrees in tenths, on the panel's colour.
SpinEdit *addAngleField(QWidget *parent, const char *name, int top, int degrees);
// A simulation step from -15 to 15 whole degrees.
SpinEdit *addStepField(QWidget *parent, const char *name, int top, int step);

// Names an input for screen readers; a spin edit's text field as well.
void nameInput(QWidget *input, const QString &name);
// Names each value of the table by its row's caption, without a closing
// " =", so that a screen reader reads "a³: 27".
void nameTableValues(const std::vector<Label *> &captions, const std::vector<Label *> &values);

// The angle the field shows, as the exact decimal it is.
Extended degreesOf(const SpinEdit *field);

} // namespace WindowControls
