#pragma once

#include <QLabel>

// A label that either sizes itself to its caption or keeps a fixed size with
// the caption centred. Setting the caption it already shows changes nothing.
//
// A caption too long for the room its parent leaves is cut with an ellipsis,
// so that a long number is never mistaken for a shorter one, and shown whole
// in the tool tip.
class Label : public QLabel
{
    Q_OBJECT

public:
    enum class Sizing { ToCaption, Fixed };

    Label(const QString &caption, Sizing sizing, QWidget *parent);

    void setCaption(const QString &caption);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int visibleWidth() const;
    void sizeToCaption();

    const Sizing m_sizing;
};
