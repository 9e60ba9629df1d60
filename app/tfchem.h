// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/lesson.h"
#include "lesson/windowbuilder.h"

#include <QWidget>

#include <vector>

class CapitalsEdit;
class CheckListBox;
class IntervalTimer;
class Label;
class LessonWindow;
class PaintBox;
class Panel;
class QPushButton;
class SpinEdit;
class FormulaMenu;
class QAction;

// The program's one window: the input panel on the left, the cube view on the right.
//
// The controls carry the short names everyone who works on this program knows
// (E35 is the edit for a, PB7 the cube view ...). The handlers are named after
// their control and event (handlers.cpp); what they do is the lesson of
// (a+b)³, which also composes the classroom functions around the view.
class TFchem : public QWidget
{
    Q_OBJECT

public:
    explicit TFchem(QWidget *parent = nullptr);
    ~TFchem() override;

    // Layout
    Panel *pberech = nullptr;
    Panel *B3 = nullptr;
    Panel *P18 = nullptr;
    PaintBox *PB7 = nullptr;
    Panel *P16 = nullptr;

    // Captions on the input panel
    Label *L11 = nullptr;
    Label *L67 = nullptr;
    Label *L68 = nullptr;
    Label *L30 = nullptr;
    Label *L10 = nullptr;
    Label *L9 = nullptr;
    Label *L8 = nullptr;
    Label *L31 = nullptr;
    Label *L28 = nullptr;
    Label *L16 = nullptr;

    // The term table: swatches, captions and the value labels
    Label *L69 = nullptr;
    Label *L70 = nullptr;
    Label *L71 = nullptr;
    Label *L72 = nullptr;
    Label *L73 = nullptr;
    Label *L74 = nullptr;
    Label *L75 = nullptr;
    Label *L76 = nullptr;
    Label *L77 = nullptr;
    Label *L78 = nullptr;
    Label *L79 = nullptr;
    Label *L80 = nullptr;

    // Inputs
    CapitalsEdit *E35 = nullptr;
    CapitalsEdit *E36 = nullptr;
    SpinEdit *Rx1 = nullptr; // angle about the z-axis
    SpinEdit *Rx2 = nullptr; // angle about the y-axis
    SpinEdit *Rx3 = nullptr; // angle about the x-axis
    SpinEdit *t4 = nullptr;  // simulation step for the y-axis
    SpinEdit *t5 = nullptr;  // simulation step for the z-axis
    SpinEdit *t6 = nullptr;  // simulation step for the x-axis
    CheckListBox *CL1 = nullptr;
    QPushButton *D3 = nullptr;
    IntervalTimer *Timer2 = nullptr;

    Lesson *lesson() const { return m_lesson; }
    ErrorReport *errorReport() const { return m_lesson->errorReport(); }

    // The paint gate: while it is closed, PB7P returns at once. Handlers that
    // set several angle fields in a row close it and repaint once afterwards.
    bool PaintEnabled = true;

    // The drag state of the mouse handlers.
    const DragRotation &drag() const { return m_lesson->drag(); }

    void FormCreate();
    void PB7P();
    void PB7MouseDown(Qt::MouseButton button, int x, int y);
    void PB7MouseMove(int x, int y);
    void PB7MouseUp();
    void CB8C();
    void Timer2Timer();

    // The classroom functions around the view, in the order of its menu.
    TakeApart *takeApart() const { return m_lesson->takeApart(); }
    PictureBuild *build() const { return m_lesson->build(); }
    UnitSquares *unitSquares() const { return m_lesson->unitSquares(); }
    Practice *practice() const { return m_lesson->practice(); }
    PictureOut *pictureOut() const { return m_lesson->pictureOut(); }
    WorksheetOut *worksheetOut() const { return m_lesson->worksheetOut(); }
    WorksheetSetOut *worksheetSetOut() const { return m_lesson->worksheetSetOut(); }
    Presentation *presentation() const { return m_lesson->presentation(); }
    KeyTurning *keyTurning() const { return m_lesson->keyTurning(); }
    AboutBox *aboutBox() const { return m_lesson->aboutBox(); }
    ScreenReaderAids *screenReader() const { return m_lesson->screenReader(); }
    // The entry of the submenu "Weitere Formeln" that opens the window of
    // another identity.
    QAction *formulaEntry(const Identity &identity) const;
    QMenu *viewMenu() const { return m_lesson->viewMenu(); }

    // The window of another identity of the catalogue, such as (a+b+c)³,
    // made when first opened; null before. Opened again, the same window
    // with what was typed in it comes to the front.
    LessonWindow *lessonWindow(const Identity &identity) const;
    void openLessonWindow(const Identity &identity);

    // The scene the view shows for these a and b, with what the classroom
    // functions add to it.
    PictureScene sceneOf(double a, double b) const;
    // The view's size in the layout's pixels, also in presentation mode.
    QSize viewLayoutSize() const;
    // The worksheet of what the window shows; throws where a value cannot
    // be computed.
    Worksheet worksheet() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    LessonControls lessonControls();
    void wireEvents();

    bool m_centredOnce = false;
    BuiltWindow m_built;
    Lesson *m_lesson = nullptr;
    // An entry and, once opened, a window for each other identity.
    FormulaMenu *m_formulaMenu = nullptr;
    std::vector<LessonWindow *> m_lessonWindows;
};
