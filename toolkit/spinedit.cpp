// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/spinedit.h"

#include <QCoreApplication>

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int buttonWidth = 15; // in layout pixels
constexpr int autoRepeatDelayMs = 400;
constexpr int autoRepeatIntervalMs = 100;

std::int64_t powerOfTen(int exponent)
{
    std::int64_t result = 1;
    while (exponent-- > 0)
        result *= 10;
    return result;
}

// The value rounded to `places` decimals (0 to 2), half away from zero, on its
// decimal form with 18 significant digits (that form itself rounded to nearest).
// The value must be finite and small enough for hundredths to hold it.
Hundredths roundedToPlaces(double value, int places)
{
    char form[40];
    std::snprintf(form, sizeof form, "%.17e", value); // "-d.ddddddddddddddddde+XX"
    const bool negative = form[0] == '-';
    const char *mantissa = form + (negative ? 1 : 0);
    char digits[18];
    digits[0] = mantissa[0];
    std::memcpy(digits + 1, mantissa + 2, 17);
    const int exponent = std::atoi(std::strchr(mantissa, 'e') + 1);

    // The first `kept` digits stand before the place to round at.
    const int kept = exponent + 1 + places;
    std::int64_t units = 0; // in steps of 10^-places
    if (kept >= 18) {
        for (char digit : digits)
            units = units * 10 + (digit - '0');
        units *= powerOfTen(kept - 18);
    } else if (kept >= 0) {
        for (int i = 0; i < kept; ++i)
            units = units * 10 + (digits[i] - '0');
        if (digits[kept] >= '5')
            ++units;
    }
    const std::int64_t hundredths = units * powerOfTen(2 - places);
    return Hundredths::fromCount(negative ? -hundredths : hundredths);
}

// The text part of the field: it refuses every edit with a beep and turns the
// up and down arrow keys into steps.
class SpinTextField : public QLineEdit
{
public:
    SpinTextField(SpinEdit *spinEdit)
        : QLineEdit(spinEdit)
        , m_spinEdit(spinEdit)
    {
        // Read-only keeps paste, cut, drops and input methods out; the keys
        // that would edit are refused below so that the user hears it.
        setReadOnly(true);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Up) {
            m_spinEdit->stepUp();
            return;
        }
        if (event->key() == Qt::Key_Down) {
            m_spinEdit->stepDown();
            return;
        }
        if (wouldEdit(event)) {
            QApplication::beep();
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    static bool wouldEdit(const QKeyEvent *event)
    {
        if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)
            || event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)
            || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
            return true;
        const QString typed = event->text();
        return !typed.isEmpty() && typed.at(0).isPrint();
    }

    SpinEdit *const m_spinEdit;
};

void nameStepButton(QToolButton *button, Qt::ArrowType arrow)
{
    button->setAccessibleName(arrow == Qt::UpArrow ? QCoreApplication::translate("SpinEdit", "Wert erhöhen")
                                                   : QCoreApplication::translate("SpinEdit", "Wert verringern"));
}

QToolButton *makeStepButton(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    nameStepButton(button, arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    // One step at the press, the next after 400 ms, then one every 100 ms.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(autoRepeatDelayMs);
    button->setAutoRepeatInterval(autoRepeatIntervalMs);
    return button;
}

// The style draws a button's arrow at one size whatever the button's: where
// the layout is drawn larger, the arrow is a picture of that size instead.
void scaleArrow(QToolButton *button, Qt::ArrowType arrow, qreal scale)
{
    if (scale == 1) {
        button->setIcon(QIcon());
        button->setArrowType(arrow);
        return;
    }
    const QSize glyph(qRound(7 * scale), qRound(4 * scale));
    const qreal ratio = button->devicePixelRatioF();
    QPixmap picture(glyph * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(button->palette().color(QPalette::ButtonText));
        const qreal w = glyph.width(), h = glyph.height();
        const QPolygonF triangle = arrow == Qt::UpArrow ? QPolygonF{{0, h}, {w, h}, {w / 2, 0}}
                                                       : QPolygonF{{0, 0}, {w, 0}, {w / 2, h}};
        painter.drawPolygon(triangle);
    }
    button->setArrowType(Qt::NoArrow);
    button->setIcon(QIcon(picture));
    button->setIconSize(glyph);
}

} // namespace

SpinEdit::SpinEdit(ValueType type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
    , m_field(new SpinTextField(this))
    , m_up(makeStepButton(Qt::UpArrow, this))
    , m_down(makeStepButton(Qt::DownArrow, this))
{
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_field);
    // The spin field draws one frame around text and buttons.
    m_field->setFrame(false);
    // The step happens when the button goes down (and at every auto-repeat),
    // not when it is released.
    connect(m_up, &QAbstractButton::pressed, this, &SpinEdit::stepUp);
    connect(m_down, &QAbstractButton::pressed, this, &SpinEdit::stepDown);
    m_field->setText(textFor(m_minValue));
}

void SpinEdit::setDecimal(int places)
{
    Q_ASSERT(places >= 0 && places <= 2);
    m_decimal = places;
}

void SpinEdit::setIncrement(Hundredths step)
{
    m_increment = step;
}

void SpinEdit::setLimits(Hundredths minValue, Hundredths maxValue)
{
    Q_ASSERT(minValue <= maxValue);
    m_minValue = minValue;
    m_maxValue = maxValue;
}

void SpinEdit::setFramed(bool framed)
{
    m_framed = framed;
    layoutChildren();
    update();
}

int SpinEdit::placesShown() const
{
    return m_type == ValueType::Float ? m_decimal : 0;
}

QString SpinEdit::text() const
{
    return m_field->text();
}

Hundredths SpinEdit::exactValue() const
{
    // Reads what textFor() writes: an optional minus, digits, and at most two
    // decimals after the user's decimal separator.
    const QString shown = m_field->text();
    const QString separator = locale().decimalPoint();
    qsizetype pos = 0;
    const bool negative = shown.startsWith(QLatin1Char('-'));
    if (negative)
        ++pos;

    std::int64_t count = 0;
    int wholeDigits = 0;
    while (pos < shown.size() && shown.at(pos).isDigit() && shown.at(pos).unicode() < 128) {
        if (++wholeDigits > 12)
            return m_minValue;
        count = count * 10 + (shown.at(pos).unicode() - '0');
        ++pos;
    }
    int fractionDigits = 0;
    if (shown.mid(pos, separator.size()) == separator) {
        pos += separator.size();
        while (pos < shown.size() && shown.at(pos).isDigit() && shown.at(pos).unicode() < 128) {
            if (++fractionDigits > 2)
                return m_minValue;
            count = count * 10 + (shown.at(pos).unicode() - '0');
            ++pos;
        }
    }
    if (pos != shown.size() || wholeDigits + fractionDigits == 0)
        return m_minValue;

    count *= powerOfTen(2 - fractionDigits);
    return Hundredths::fromCount(negative ? -count : count);
}

QString SpinEdit::textFor(Hundredths value) const
{
    const int places = placesShown();
    const std::int64_t unit = powerOfTen(2 - places);
    const std::int64_t magnitude = std::llabs(value.count());
    // Half away from zero: a dropped remainder of half a unit or more rounds the magnitude up.
    const std::int64_t units = magnitude / unit + (2 * (magnitude % unit) >= unit ? 1 : 0);

    const std::int64_t scale = powerOfTen(places);
    QString text = QString::number(units / scale);
    if (places > 0)
        text += locale().decimalPoint()
              + QStringLiteral("%1").arg(units % scale, places, 10, QLatin1Char('0'));
    if (value.count() < 0 && units != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

void SpinEdit::setExactValue(Hundredths value)
{
    showText(textFor(std::clamp(value, m_minValue, m_maxValue)));
}

void SpinEdit::setValue(double value)
{
    if (std::isnan(value)) {
        setExactValue(m_minValue);
        return;
    }
    const double limited = std::clamp(value, m_minValue.toDouble(), m_maxValue.toDouble());
    setExactValue(roundedToPlaces(limited, placesShown()));
}

void SpinEdit::showText(const QString &text)
{
    if (text == m_field->text())
        return;
    m_field->setText(text);
    m_field->home(false);
    emit changed();
}

void SpinEdit::stepUp()
{
    setExactValue(exactValue() + m_increment);
}

void SpinEdit::stepDown()
{
    setExactValue(exactValue() - m_increment);
}

QLineEdit *SpinEdit::textField() const
{
    return m_field;
}

QAbstractButton *SpinEdit::upButton() const
{
    return m_up;
}

QAbstractButton *SpinEdit::downButton() const
{
    return m_down;
}

void SpinEdit::paintEvent(QPaintEvent *)
{
    if (!m_framed)
        return;
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
}

void SpinEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        nameStepButton(m_up, Qt::UpArrow);
        nameStepButton(m_down, Qt::DownArrow);
    }
    QWidget::changeEvent(event);
}

void SpinEdit::resizeEvent(QResizeEvent *)
{
    layoutChildren();
}

void SpinEdit::setLayoutScale(qreal scale)
{
    m_buttonWidth = qRound(buttonWidth * scale);
    scaleArrow(m_up, Qt::UpArrow, scale);
    scaleArrow(m_down, Qt::DownArrow, scale);
    layoutChildren();
}

void SpinEdit::layoutChildren()
{
    const int frame = m_framed ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    const QRect inner = rect().adjusted(frame, frame, -frame, -frame);
    const int upHeight = inner.height() / 2;
    m_field->setGeometry(inner.left(), inner.top(), inner.width() - m_buttonWidth, inner.height());
    m_up->setGeometry(inner.right() - m_buttonWidth + 1, inner.top(), m_buttonWidth, upHeight);
    m_down->setGeometry(inner.right() - m_buttonWidth + 1, inner.top() + upHeight, m_buttonWidth,
                        inner.height() - upHeight);
}
