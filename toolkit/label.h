#pragma once

#include <QLabel>

// A label that either sizes itself to its caption or keeps a fixed size with
// the caption centred. Setting the caption it already shows changes nothing.
class Label : public QLabel
{
    Q_OBJECT

public:
    enum class Sizing { ToCaption, Fixed };

    Label(const QString &caption, Sizing sizing, QWidget *parent);

    void setCaption(const QString &caption);

protected:
    void changeEvent(QEvent *event) override;

private:
    const Sizing m_sizing;
};
