// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/hundredths.h"
#include "toolkit/layoutscale.h"

#include <QWidget>

class QAbstractButton;
class QLineEdit;
class QToolButton;

// A number field with up and down buttons that the user cannot type into.
//
// The field keeps its value as the text it shows: setting a value limits it to
// the field's range, rounds it to the places shown and writes it with the
// user's decimal separator; reading the value converts the shown text back.
// `changed` is emitted synchronously inside the setting, and only when the
// shown text actually changes.
class SpinEdit : public QWidget, public LayoutScalable
{
    Q_OBJECT

public:
    enum class ValueType { Integer, Float };

    explicit SpinEdit(ValueType type, QWidget *parent = nullptr);

    // Places shown after the separator for a Float field, 0 to 2.
    void setDecimal(int places);
    void setIncrement(Hundredths step);
    void setLimits(Hundredths minValue, Hundredths maxValue);
    // A sunken edit frame around text and buttons, or none at all.
    void setFramed(bool framed);
    // The buttons are 15 layout pixels wide.
    void setLayoutScale(qreal scale) override;

    // The number the shown text stands for; a text that is no number reads as the minimum.
    Hundredths exactValue() const;
    double value() const { return exactValue().toDouble(); }

    void setExactValue(Hundredths value);
    // Rounds half away from zero on the value's 18-significant-digit decimal
    // form, so 69.75 shows as 69.8 at one decimal.
    void setValue(double value);

    QString text() const;

    void stepUp();
    void stepDown();

    QLineEdit *textField() const;
    QAbstractButton *upButton() const;
    QAbstractButton *downButton() const;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int placesShown() const;
    QString textFor(Hundredths value) const;
    void showText(const QString &text);
    void layoutChildren();

    const ValueType m_type;
    int m_decimal = 0;
    int m_buttonWidth = 15;
    Hundredths m_increment = Hundredths::fromWhole(1);
    Hundredths m_minValue;
    Hundredths m_maxValue = Hundredths::fromWhole(100);
    bool m_framed = true;

    QLineEdit *m_field = nullptr;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
};
