// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QList>
#include <QRect>

#include <functional>
#include <vector>

class Announcer;
class CheckListBox;
class Label;
class QLineEdit;
class QTimer;
class QWidget;
class ReadingList;

// What a screen reader hears besides the names of the controls: the term
// table as a list read row by row from the keyboard, the result of a new a
// or b once typing pauses, a check mark set or cleared, the view's new
// description, and no flood of changes while the simulation runs.
class ScreenReaderAids : public QObject
{
    Q_OBJECT

public:
    // What the aids read and where they stand in the window.
    struct Window
    {
        QWidget *window = nullptr;             // holds the announcer
        std::vector<QLineEdit *> numberFields; // a, b: described by the result
        QWidget *view = nullptr;               // the cube view
        CheckListBox *checkList = nullptr;
        std::vector<QWidget *> turningFields;  // change many times a second in the simulation
        // The term table: its panel, where the list lies over it, the height
        // of each row and the label whose accessible name a row reads.
        QWidget *table = nullptr;
        QRect listArea;
        QList<int> rowHeights;
        std::vector<Label *> rowValues;
    };

    // `result` is what the fields' description says ("Summe 343"); it throws
    // a FloatingPointError where the numbers give none.
    ScreenReaderAids(const Window &window, std::function<QString()> result);
    ~ScreenReaderAids() override;

    ReadingList *termReader() const { return m_termReader; }
    Announcer *announcer() const { return m_announcer; }

    // The result becomes the description of the number fields.
    void describeResult();
    // The view changed: what changed is told where the view has the focus.
    void viewChanged(const QString &change);
    // The view's whole description, spoken at once.
    void speakDescription();
    // While the simulation runs, the turning controls tell their changes at
    // most once a second.
    void setPacing(bool simulationRuns);

private:
    // The list's name, its rows and the result in the new language.
    void retranslate();

    Window m_window;
    std::function<QString()> m_result;
    ReadingList *m_termReader = nullptr;
    QTimer *m_resultPause = nullptr;
    Announcer *m_announcer = nullptr;
};
