// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interaction/dragrotation.h"

#include <QWidget>

#include <array>

class AboutBox;
class CapitalsEdit;
class CheckListBox;
class CubeBuild;
class ErrorReport;
class IntervalTimer;
class KeyTurning;
class Label;
class PaintBox;
class Panel;
class PictureOut;
class Presentation;
class QMenu;
class QPushButton;
class ScreenReaderAids;
class SpinEdit;
class TakeApart;
class UnitSquares;
class ViewCommands;
class WorksheetOut;
struct CubeScene;
struct Worksheet;

// The second window: the cube of a trinomial, (a+b+c)³ = a³ + b³ + c³ + 3a²b
// + 3ab² + 3a²c + 3ac² + 3b²c + 3bc² + 6abc, cut into its 27 boxes. It looks
// and behaves as the first window: the fields and the term table on the left,
// the cube view on the right, turned by the angle fields, a drag, keys and
// the simulation by the same rules; the classroom functions of the view are
// the same parts.
class TrinomialWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int termRows = 12; // the ten terms, "Summe", "(a+b+c)³ ="

    explicit TrinomialWindow(QWidget *parent = nullptr);
    ~TrinomialWindow() override;

    Panel *inputPanel = nullptr;
    Panel *termTable = nullptr;
    PaintBox *view = nullptr;

    CapitalsEdit *aField = nullptr;
    CapitalsEdit *bField = nullptr;
    CapitalsEdit *cField = nullptr;
    // The swatches of the ten terms, then the captions "Summe" and "(a+b+c)³ =".
    std::array<Label *, termRows> termCaptions{};
    std::array<Label *, termRows> termValues{};
    SpinEdit *xAngle = nullptr;
    SpinEdit *yAngle = nullptr;
    SpinEdit *zAngle = nullptr;
    CheckListBox *groupList = nullptr; // the ten groups, then "Beschriftung"
    QPushButton *simulationButton = nullptr;
    SpinEdit *xStep = nullptr;
    SpinEdit *yStep = nullptr;
    SpinEdit *zStep = nullptr;
    IntervalTimer *timer = nullptr;

    ErrorReport *errorReport() const { return m_errorReport; }
    const DragRotation &drag() const { return m_drag; }
    bool paintEnabled() const { return m_paintEnabled; }

    // The one repaint of the term table and the picture, as the first
    // window's: each value shown before the next is computed, then the
    // picture painted anew and shown.
    void refresh();
    void pressOnView(Qt::MouseButton button, int x, int y);
    void dragOnView(int x, int y);
    void releaseOnView();
    void toggleSimulation();
    void simulationTick();

    TakeApart *takeApart() const { return m_takeApart; }
    CubeBuild *build() const { return m_build; }
    UnitSquares *unitSquares() const { return m_unitSquares; }
    PictureOut *pictureOut() const { return m_pictureOut; }
    WorksheetOut *worksheetOut() const { return m_worksheetOut; }
    Presentation *presentation() const { return m_presentation; }
    KeyTurning *keyTurning() const { return m_keyTurning; }
    ScreenReaderAids *screenReader() const { return m_screenReader; }
    QMenu *viewMenu() const;

    // The scene the view shows for these numbers, with what the classroom
    // functions add to it.
    CubeScene sceneOf(double a, double b, double c) const;
    QSize viewLayoutSize() const;
    // The worksheet of what the window shows; throws where a value cannot
    // be computed.
    Worksheet worksheet() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void createTermTable();
    void setUpTabOrder();
    void nameForScreenReaders();
    void wireEvents();
    void composeClassroomFunctions();
    void describeView(const CubeScene &scene);
    int layoutPixel(int viewPixel) const;

    ErrorReport *m_errorReport = nullptr;
    DragRotation m_drag;
    // Closed while several angle fields change, so that they repaint once.
    bool m_paintEnabled = true;
    bool m_placedOnce = false;

    ViewCommands *m_viewCommands = nullptr;
    TakeApart *m_takeApart = nullptr;
    CubeBuild *m_build = nullptr;
    UnitSquares *m_unitSquares = nullptr;
    PictureOut *m_pictureOut = nullptr;
    WorksheetOut *m_worksheetOut = nullptr;
    Presentation *m_presentation = nullptr;
    KeyTurning *m_keyTurning = nullptr;
    AboutBox *m_aboutBox = nullptr;
    ScreenReaderAids *m_screenReader = nullptr;
};
