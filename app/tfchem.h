// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interaction/dragrotation.h"
#include "interaction/termbuild.h"

#include <QElapsedTimer>

#include <QWidget>

#include <memory>

class CapitalsEdit;
class CheckListBox;
class ErrorReport;
class IntervalTimer;
class Label;
class LayoutScaler;
class QAction;
class QDir;
class QKeyEvent;
class QMenu;
class PaintBox;
class Panel;
class QPushButton;
class QTimer;
class Announcer;
class ReadingList;
class SpinEdit;
struct CubeScene;
struct PictureExport;
struct Worksheet;

// The program's one window: the input panel on the left, the cube view on the right.
//
// The controls carry the short names everyone who works on this program knows
// (E35 is the edit for a, PB7 the cube view ...). The handlers are named after
// their control and event (handlers.cpp); each reads its controls, calls the
// subsystem that does the work and writes the controls back.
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

    ErrorReport *errorReport() const { return m_errorReport; }

    // The paint gate: while it is closed, PB7P returns at once. Handlers that
    // set several angle fields in a row close it and repaint once afterwards.
    bool PaintEnabled = true;

    // The drag state of the mouse handlers.
    const DragRotation &drag() const { return m_drag; }

    void FormCreate();
    void PB7P();
    void PB7MouseDown(Qt::MouseButton button, int x, int y);
    void PB7MouseMove(int x, int y);
    void PB7MouseUp();
    void CB8C();
    void Timer2Timer();

    // Around the specified window (viewcommands.cpp): keys on the focused
    // view, setting it back, presentation mode, the About box.
    void turnByKey(const QKeyEvent *event, bool *handled);
    void resetView();
    void setPresentation(bool on);
    bool isPresenting() const { return m_presenting; }
    qreal presentationScale() const { return m_presentationScale; }
    void showAbout();
    QMenu *viewMenu() const { return m_viewMenu; }

    // Taking the cube apart (takeapart.cpp): the boxes moved apart in
    // steps, the cube built term by term, faces divided into unit squares.
    static constexpr int apartSteps = 8;
    static constexpr double apartPerStep = 0.5; // model units; the edge is 10
    int apartStep() const { return m_apartStep; }
    void setApartStep(int step);
    void startBuild();
    void skipBuildGroup();
    void endBuild();
    bool isBuilding() const { return m_build.isRunning(); }
    TermBuild::Frame buildFrame() const { return m_buildFrame; }
    void buildTick();
    QAction *unitSquaresAction() const { return m_unitSquaresAction; }

    // The picture out of the program (pictureexport.cpp).
    void copyPicture();
    void savePicture();
    // Writes the picture of what the view shows into a PNG file, or an SVG
    // file where the name ends in ".svg"; on failure says why in a message
    // box and returns false.
    bool savePictureTo(const QString &path, const PictureExport &options);
    // The worksheet (worksheetcommands.cpp): the table and the cube on one
    // A4 page, printed or as a PDF file.
    void printWorksheetPage();
    void saveWorksheetPdf();
    // Writes the worksheet into a PDF file; on failure says why in a message
    // box and returns false.
    bool saveWorksheetPdfTo(const QString &path);
    Worksheet worksheet() const;
    // The scene the view shows for these a and b.
    CubeScene sceneOf(double a, double b) const;
    // The view's size in the layout's pixels, also in presentation mode.
    QSize viewLayoutSize() const;

    // For screen readers (screenreader.cpp): the term table as a list read
    // row by row, and the sum told once typing in a or b pauses.
    ReadingList *termReader() const { return m_termReader; }
    void describeResult();
    void announceViewChange(const QString &description);
    void paceScreenReader(bool simulationRuns);
    Announcer *announcer() const { return m_announcer; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void createTermTable();
    void setUpTabOrder();
    void nameForScreenReaders();
    void describeView(const CubeScene &scene);
    void wireEvents();
    void createViewCommands();
    void createTakeApartCommands();
    void addTakeApartCommands(QMenu *menu);
    void takeViewKey(const QKeyEvent *event, bool *take) const;
    void buildKey(const QKeyEvent *event, bool *handled);
    // What the commands around the view add to the specified picture.
    void addCommandedView(CubeScene &scene) const;
    void markBuildRow();
    void createScreenReaderAids();
    void createExportCommands();
    void addExportCommands(QMenu *menu);
    void createWorksheetCommands();
    void addWorksheetCommands(QMenu *menu);
    QDir startFolder() const; // where the file dialogs open
    void rememberFolder(const QString &savedPath);
    QString arrivingTerm() const; // empty unless the cube is being built
    // From the view's pixels, which presentation mode draws larger, to the
    // pixels of the layout, in which a drag turns a degree every four.
    int layoutPixel(int viewPixel) const;

    ErrorReport *m_errorReport = nullptr;
    DragRotation m_drag;
    bool m_centredOnce = false;

    QMenu *m_viewMenu = nullptr;
    QAction *m_presentAction = nullptr;
    QAction *m_leaveAction = nullptr;
    QAction *m_resetAction = nullptr;
    QAction *m_aboutAction = nullptr;
    std::unique_ptr<LayoutScaler> m_scaler;
    bool m_presenting = false;
    qreal m_presentationScale = 1;
    QPoint m_normalPosition;
    Qt::WindowFlags m_normalFlags;
    QSize m_normalViewSize;

    int m_apartStep = 0;
    QAction *m_apartAction = nullptr;
    QAction *m_togetherAction = nullptr;
    QAction *m_buildAction = nullptr;
    QAction *m_unitSquaresAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_printAction = nullptr;
    QAction *m_pdfAction = nullptr;
    TermBuild m_build;
    TermBuild::Frame m_buildFrame{TermBuild::groupCount - 1, 0, true};
    IntervalTimer *m_buildTimer = nullptr;
    QElapsedTimer m_buildClock;

    ReadingList *m_termReader = nullptr;
    QTimer *m_resultPause = nullptr;
    Announcer *m_announcer = nullptr;
};
