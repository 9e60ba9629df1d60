// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interaction/dragrotation.h"
#include "lesson/lessoncontrols.h"

#include <QObject>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class AboutBox;
class PictureBuild;
class ErrorReport;
class KeyTurning;
class PictureOut;
class Practice;
class Presentation;
class QMenu;
class ScreenReaderAids;
class TakeApart;
class TermLabels;
class UnitSquares;
class ViewCommands;
class ViewPart;
class WorksheetOut;
class WorksheetSetOut;
struct PictureScene;
struct ViewState;
struct Identity;
struct Worksheet;

// What a window that teaches one identity does with its controls: the one
// repaint of the table and the picture, turning by a drag and by the
// simulation, the classroom functions of the view, the worksheet and what a
// screen reader hears. The window makes the controls and wires their events
// to the lesson's handlers (wireEvents() does it for a window whose handlers
// are the lesson's own).
class Lesson : public QObject
{
    Q_OBJECT

public:
    // `paintEnabled` is the window's paint gate: while it is closed, repaint()
    // returns at once. `windowEntries` are the view menu's entries that open
    // other windows, put before "Über Tessaron".
    Lesson(const Identity &identity, const LessonControls &controls, bool &paintEnabled,
           const std::vector<ViewPart *> &windowEntries = {});
    ~Lesson() override;

    const Identity &identity() const { return m_identity; }
    const LessonControls &controls() const { return m_controls; }
    ErrorReport *errorReport() const { return m_errorReport; }
    const DragRotation &drag() const { return m_drag; }

    // The handlers, each to be run under the error report.
    // The one procedure that refreshes what the user sees change: each value
    // of the table shown before the next is computed, then the picture
    // painted anew and shown on the view before it returns.
    void repaint();
    // Dragging with the left button: horizontal motion turns about the
    // y-axis, vertical motion about the z-axis. In the layout's pixels.
    void pressOnView(Qt::MouseButton button, int x, int y);
    void dragOnView(int x, int y);
    void releaseOnView();
    // The simulation: while the timer runs, every tick advances the three
    // angles by a fifth of the step fields and repaints once.
    void toggleSimulation();
    void simulationTick();

    // The handlers the events of the controls go to.
    struct Handlers
    {
        std::function<void()> repaint;
        std::function<void(Qt::MouseButton, int, int)> press;
        std::function<void(int, int)> move;
        std::function<void()> release;
        std::function<void()> toggleSimulation;
        std::function<void()> tick;
    };
    // Connects every event of the controls to its handler, under the error
    // report; the mouse's positions in the layout's pixels.
    void wireEvents(const Handlers &handlers);
    void wireEvents();

    // The summands as their fields read; throws for a number too large to read.
    std::vector<double> summands() const;
    // The scene the view shows for these summands, with what the classroom
    // functions add to it.
    PictureScene sceneOf(std::span<const double> summands) const;
    // The view's size in the layout's pixels, also in presentation mode.
    QSize viewLayoutSize() const;
    // From the view's pixels to the layout's.
    int layoutPixel(int viewPixel) const;
    // The worksheet of what the window shows; throws where a value cannot
    // be computed.
    Worksheet worksheet() const;

    // The classroom functions around the view, in the order of its menu;
    // practice and worksheet sets only where the identity offers them.
    TakeApart *takeApart() const { return m_takeApart; }
    PictureBuild *build() const { return m_build; }
    UnitSquares *unitSquares() const { return m_unitSquares; }
    TermLabels *termLabels() const { return m_termLabels; }
    Practice *practice() const { return m_practice; }
    PictureOut *pictureOut() const { return m_pictureOut; }
    WorksheetOut *worksheetOut() const { return m_worksheetOut; }
    WorksheetSetOut *worksheetSetOut() const { return m_worksheetSetOut; }
    Presentation *presentation() const { return m_presentation; }
    KeyTurning *keyTurning() const { return m_keyTurning; }
    AboutBox *aboutBox() const { return m_aboutBox; }
    ScreenReaderAids *screenReader() const { return m_screenReader; }
    QMenu *viewMenu() const;

private:
    void composeClassroomFunctions(const std::vector<ViewPart *> &windowEntries);
    void retranslate();
    void aidScreenReaders();
    void describeView(const PictureScene &scene, std::span<const double> summands);

    const Identity &m_identity;
    const LessonControls m_controls;
    bool &m_paintEnabled;
    ErrorReport *m_errorReport = nullptr;
    DragRotation m_drag;

    ViewCommands *m_viewCommands = nullptr;
    TakeApart *m_takeApart = nullptr;
    PictureBuild *m_build = nullptr;
    UnitSquares *m_unitSquares = nullptr;
    TermLabels *m_termLabels = nullptr;
    Practice *m_practice = nullptr;
    PictureOut *m_pictureOut = nullptr;
    WorksheetOut *m_worksheetOut = nullptr;
    WorksheetSetOut *m_worksheetSetOut = nullptr;
    Presentation *m_presentation = nullptr;
    KeyTurning *m_keyTurning = nullptr;
    AboutBox *m_aboutBox = nullptr;
    ScreenReaderAids *m_screenReader = nullptr;
    // What the view's description told last, to tell a change alone.
    std::unique_ptr<ViewState> m_described;
};
