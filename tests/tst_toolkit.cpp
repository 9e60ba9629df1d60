// The small controls of the window: the capitals edit, the check list and the paint area.

#include "toolkit/canvas.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "testhelpers.h"

#include <QDialog>
#include <QPolygon>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <stdexcept>

namespace {

// Counts paint events from outside the widget, as an event filter sees them before the widget's
// own handler does. Paints from before its construction are missed, which lets a test attach it
// once the window's first painting is over.
struct PaintEventCounter : QObject
{
    explicit PaintEventCounter(QWidget *widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False passes the event on to the widget. With true the paint would be swallowed, and the
        // counter would change what it measures.
        return false;
    }

    int count = 0;
};

} // namespace

// Qt Test runs the private slots one by one. A slot ending in _data fills the table for the slot
// of the same name, which then runs once for each row. Each test builds its own widgets, so none
// depends on what another leaves behind.
class ToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    void typedLettersBecomeCapitals_data();
    void typedLettersBecomeCapitals();
    void insertedTextBecomesCapitals();

    void checkListFillsColumnsTopToBottom();
    void clickOnCheckBoxTogglesBeforeClickEvent();
    void clickBesideCheckBoxOnlyClicks();
    void spaceBarTogglesAndClicks();

    void labelTooLongForItsRoomShowsWholeCaptionInToolTip_data();
    void labelTooLongForItsRoomShowsWholeCaptionInToolTip();
    void settingTheShownCaptionChangesNothing();

    void pictureIsOnScreenWhenShowPictureReturns();
    void paintEventAsksForANewPicture();
    void dragKeepsComingOutsideTheArea();
    void modalWindowEndsTheDrag();

    void canvasFillsPixelCentresInside_data();
    void canvasFillsPixelCentresInside();
    void canvasClipsAtThePictureEdge();
    void canvasTextFillsItsCell();

    void ticksComeNoCloserThanTheResolution();
    void slowHandlerGetsNoBacklog();
    void handlerCanStopTheTimer();
    void refusedTimerThrowsAndStaysDisabled();
};

// The second column is the full text after each keystroke, not just the letter added: "1e2" must
// pass through "1", "1E" and "1E2".
void ToolkitTest::typedLettersBecomeCapitals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("textAtEachChange");

    QTest::newRow("exponent letter") << "1e2" << QStringList{"1", "1E", "1E2"};
    QTest::newRow("letters") << "ab" << QStringList{"A", "AB"};
    QTest::newRow("digits and point unchanged") << "2.5" << QStringList{"2", "2.", "2.5"};
}

void ToolkitTest::typedLettersBecomeCapitals()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, textAtEachChange);

    // The braces matter: with QString() in their place the line would declare a function instead
    // of an edit.
    CapitalsEdit edit(QString{});
    QStringList seen;
    // The change event comes synchronously with every keystroke.
    connect(&edit, &QLineEdit::textChanged, this, [&](const QString &text) { seen << text; });
    QTest::keyClicks(&edit, typed);

    // Comparing the whole list also catches a passing state: if "1e" were signalled before being
    // corrected to "1E", there would be an extra entry, although the final text was right.
    QCOMPARE(seen, textAtEachChange);
    QCOMPARE(edit.text(), textAtEachChange.last());
}

void ToolkitTest::insertedTextBecomesCapitals()
{
    CapitalsEdit edit(QStringLiteral("3"));
    // Puts the cursor behind the "3" with nothing selected, so that the insertion appends and
    // replaces nothing.
    edit.end(false);
    // insert() sends no key event, so this text becomes capitals only if the conversion does not
    // depend on key presses.
    edit.insert(QStringLiteral("e-1x"));
    QCOMPARE(edit.text(), QStringLiteral("3E-1X"));
}

namespace {

// The odd count makes the two columns unequal, five and four. The tests use the positions 0 to 8
// directly, so adding or removing an item means changing them too.
const QStringList nineItems{"Würfel a³",    "1.Quader a²b", "2.Quader a²b", "3.Quader a²b", "1.Quader ab²",
                            "2.Quader ab²", "3.Quader ab²", "Würfel b³",    "Beschriftung"};

// Starts every test from the same state: a visible list with all items checked. The tests attach
// their spies and handlers after this constructor, so signals from the setup are not counted.
struct ShownCheckList
{
    ShownCheckList()
        : list(nineItems, 2, 14, nullptr)
    {
        list.setFrameShape(QFrame::NoFrame);
        // The height decides where the columns break: five rows of 14 take 70 of the 82 pixels,
        // and the remaining 12 are too few for a sixth.
        list.setGeometry(100, 100, 225, 82);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        for (int i = 0; i < list.count(); ++i)
            list.setChecked(i, true);
    }

    CheckListBox list;
};

} // namespace

void ToolkitTest::checkListFillsColumnsTopToBottom()
{
    ShownCheckList shown;
    const auto rectOf = [&](int item) { return shown.list.visualItemRect(shown.list.item(item)); };

    for (int item = 0; item < 9; ++item)
        QCOMPARE(rectOf(item).height(), 14);
    // Five rows in the first column, four in the second.
    for (int item = 1; item < 5; ++item) {
        QCOMPARE(rectOf(item).left(), rectOf(0).left());
        QCOMPARE(rectOf(item).top(), rectOf(item - 1).top() + 14);
    }
    QCOMPARE(rectOf(5).top(), rectOf(0).top());
    // QRect::right() is the last pixel inside the rectangle, left + width - 1, so columns that
    // touch each other pass.
    QVERIFY(rectOf(5).left() >= rectOf(0).right());
    // Item 8 is the fourth in the second column (8 - 5 = 3), hence level with item 3 of the first.
    QCOMPARE(rectOf(8).top(), rectOf(3).top());
    QCOMPARE(rectOf(8).left(), rectOf(5).left());
}

void ToolkitTest::clickOnCheckBoxTogglesBeforeClickEvent()
{
    ShownCheckList shown;
    QList<bool> checkedAtClick;
    // Reads the state inside the handler. Item 0 starts checked, so a signal sent before the
    // toggle would record true at the first click instead of false.
    connect(&shown.list, &CheckListBox::listClicked, this,
            [&] { checkedAtClick << shown.list.isChecked(0); });

    // A scroll area receives its mouse events through the viewport, so the click goes there and
    // the position has to be in viewport coordinates.
    QTest::mouseClick(shown.list.viewport(), Qt::LeftButton, {}, checkBoxCentre(&shown.list, 0));
    QCOMPARE(shown.list.isChecked(0), false);
    QCOMPARE(checkedAtClick, QList<bool>{false});

    QTest::mouseClick(shown.list.viewport(), Qt::LeftButton, {}, checkBoxCentre(&shown.list, 0));
    QCOMPARE(shown.list.isChecked(0), true);
    // The extra parentheses keep the preprocessor from taking the comma in the braces as a
    // separator of macro arguments.
    QCOMPARE(checkedAtClick, (QList<bool>{false, true}));
    for (int item = 1; item < 9; ++item)
        QVERIFY(shown.list.isChecked(item));
}

void ToolkitTest::clickBesideCheckBoxOnlyClicks()
{
    ShownCheckList shown;
    QSignalSpy clicks(&shown.list, &CheckListBox::listClicked);
    const QRect itemRect = shown.list.visualItemRect(shown.list.item(6));

    QTest::mouseClick(shown.list.viewport(), Qt::LeftButton, {}, itemRect.center() + QPoint(30, 0));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(shown.list.isChecked(6));
}

void ToolkitTest::spaceBarTogglesAndClicks()
{
    ShownCheckList shown;
    shown.list.setCurrentRow(8);
    // Attached after the row is chosen, so that only what the keys cause is counted.
    QSignalSpy clicks(&shown.list, &CheckListBox::listClicked);

    QTest::keyClick(&shown.list, Qt::Key_Space);
    QCOMPARE(shown.list.isChecked(8), false);
    QCOMPARE(clicks.count(), 1);

    // Moving with the arrow keys must not pass for a click, so the count stays at 1.
    QTest::keyClick(&shown.list, Qt::Key_Down);
    QCOMPARE(clicks.count(), 1);
}

void ToolkitTest::labelTooLongForItsRoomShowsWholeCaptionInToolTip_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("cut");

    QTest::newRow("fits") << "343" << false;
    QTest::newRow("too long") << "480000000000000000000000000000000" << true;
}

void ToolkitTest::labelTooLongForItsRoomShowsWholeCaptionInToolTip()
{
    QFETCH(QString, caption);
    QFETCH(bool, cut);

    QWidget table;
    table.resize(120, 40);
    Label label(QStringLiteral("..."), Label::Sizing::ToCaption, &table);
    // The table is 120 wide, which leaves 60 pixels to the right of x = 60. The label is in place
    // before the caption is set, because this room decides whether the caption counts as cut.
    label.move(60, 10);
    label.setCaption(caption);

    QCOMPARE(label.text(), caption);
    QCOMPARE(label.width() > 60, cut);
    QCOMPARE(label.toolTip(), cut ? caption : QString());
}

void ToolkitTest::settingTheShownCaptionChangesNothing()
{
    QWidget table;
    table.resize(200, 40);
    Label label(QStringLiteral("27"), Label::Sizing::ToCaption, &table);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Handles the paint events still waiting from show(); otherwise the counter below could count
    // one of them.
    QCoreApplication::processEvents();

    PaintEventCounter paints(&label);
    label.setCaption(QStringLiteral("27"));
    // A repaint asked for with update() waits in the event queue, so a count of 0 means something
    // only after the queue has been worked off.
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);

    label.setCaption(QStringLiteral("343"));
    QTRY_COMPARE(paints.count, 1);
}

namespace {

QImage filled(QSize size, QRgb colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

struct ShownPaintBox
{
    ShownPaintBox()
        : box(nullptr)
    {
        box.resize(200, 100);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
    }

    PaintBox box;
};

} // namespace

void ToolkitTest::pictureIsOnScreenWhenShowPictureReturns()
{
    ShownPaintBox shown;
    int paintRequests = 0;
    connect(&shown.box, &PaintBox::paintRequested, this, [&] { ++paintRequests; });
    PaintEventCounter paints(&shown.box);

    shown.box.showPicture(filled(shown.box.size(), qRgb(0, 0, 255)));
    // Painted before showPicture() returned, without asking the owner for
    // yet another picture.
    QCOMPARE(paints.count, 1);
    QCOMPARE(paintRequests, 0);
    // grab() paints the box once more, which is why both counters are read before it.
    const QImage onScreen = shown.box.grab().toImage();
    QCOMPARE(onScreen.pixel(10, 10), qRgb(0, 0, 255));
    QCOMPARE(onScreen.pixel(199, 99), qRgb(0, 0, 255));
}

void ToolkitTest::paintEventAsksForANewPicture()
{
    ShownPaintBox shown;
    // The picture is handed over while the paint event that asked for it is still being handled.
    // The grab below comes out red only if that same paint already uses it.
    connect(&shown.box, &PaintBox::paintRequested, this,
            [&] { shown.box.showPicture(filled(shown.box.size(), qRgb(255, 0, 0))); });

    const QImage grabbed = shown.box.grab().toImage();
    QCOMPARE(grabbed.pixel(50, 50), qRgb(255, 0, 0));
}

void ToolkitTest::dragKeepsComingOutsideTheArea()
{
    ShownPaintBox shown;
    QList<QPoint> moves;
    connect(&shown.box, &PaintBox::mouseMoved, this, [&](int x, int y) { moves << QPoint(x, y); });
    QSignalSpy releases(&shown.box, &PaintBox::mouseReleased);

    QTest::mousePress(&shown.box, Qt::LeftButton, {}, QPoint(10, 10));
    // Left of and below the box of 200 by 100. The coordinates must arrive as they are, negative
    // ones included, not limited to the area.
    QTest::mouseMove(&shown.box, QPoint(-30, 150));
    QTest::mouseRelease(&shown.box, Qt::LeftButton, {}, QPoint(-40, 160));

    QVERIFY(moves.contains(QPoint(-30, 150)));
    QCOMPARE(releases.count(), 1);
    QCOMPARE(releases.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
}

void ToolkitTest::modalWindowEndsTheDrag()
{
    ShownPaintBox shown;
    QSignalSpy releases(&shown.box, &PaintBox::mouseReleased);
    QTest::mousePress(&shown.box, Qt::LeftButton, {}, QPoint(10, 10));

    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    // The test never sends a release. The box has to report one by itself when the modal window
    // blocks it, and with the button that was pressed.
    QTRY_COMPARE(releases.count(), 1);
    QCOMPARE(releases.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    modal.close();
}

namespace {

// Written with full alpha because QImage::pixel() returns 0xff there for Format_RGB32; the colours
// can then be compared directly.
constexpr QRgb brush = 0xffff0000u;
constexpr QRgb pen = 0xff000000u;
constexpr QRgb background = 0xffffffffu;

QImage blankPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(background);
    return picture;
}

// The picture as rows of characters: '#' pen, 'o' brush, '.' background.
QStringList rowsOf(const QImage &picture)
{
    QStringList rows;
    for (int y = 0; y < picture.height(); ++y) {
        QString row;
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y);
            // A colour that is none of the three becomes '?', so a blended edge pixel makes the
            // comparison fail.
            row += colour == pen ? u'#' : colour == brush ? u'o' : colour == background ? u'.' : u'?';
        }
        rows << row;
    }
    return rows;
}

} // namespace

void ToolkitTest::canvasFillsPixelCentresInside_data()
{
    QTest::addColumn<QPolygon>("polygon");
    QTest::addColumn<QStringList>("rows");

    // The outline covers the corner coordinates themselves, columns 1 to 5 and rows 1 to 4. That
    // leaves columns 2 to 4 of rows 2 and 3 for the brush.
    QTest::newRow("square") << QPolygon({QPoint(1, 1), QPoint(5, 1), QPoint(5, 4), QPoint(1, 4)})
                            << QStringList{"........", ".#####..", ".#ooo#..", ".#ooo#..", ".#####..",
                                           "........"};
    // Row 1 of the triangle: the slanted edge crosses its centre line at
    // x = 4.2, so pixel 4 (centre 4.5) stays outside; the outline passes at 5.
    QTest::newRow("triangle") << QPolygon({QPoint(0, 0), QPoint(6, 0), QPoint(0, 5)})
                              << QStringList{"#######.", "#ooo.#..", "#oo##...", "#o#.....", "##......",
                                             "#......."};
    // Even-odd: a bow tie is two triangles; in row 0 each has one pixel.
    QTest::newRow("bow tie") << QPolygon({QPoint(0, 0), QPoint(6, 5), QPoint(6, 0), QPoint(0, 5)})
                             << QStringList{"#....o#", "##..o##", "#o###o#", "#o###o#", "##...##",
                                            "#.....#"};
    QTest::newRow("one point") << QPolygon({QPoint(3, 2), QPoint(3, 2), QPoint(3, 2), QPoint(3, 2)})
                               << QStringList{"......", "......", "...#..", "......"};
}

void ToolkitTest::canvasFillsPixelCentresInside()
{
    QFETCH(QPolygon, polygon);
    QFETCH(QStringList, rows);

    // The expected rows also set the size of the picture: their length is its width, their number
    // its height.
    QImage picture = blankPicture(int(rows.first().size()), int(rows.size()));
    {
        Canvas canvas(picture);
        canvas.setBrushColour(brush);
        canvas.setPenColour(pen);
        canvas.polygon(polygon.constData(), int(polygon.size()));
    }
    QCOMPARE(rowsOf(picture), rows);
}

void ToolkitTest::canvasClipsAtThePictureEdge()
{
    // A face far larger than the picture, reaching out on every side.
    QImage picture = blankPicture(40, 30);
    Canvas canvas(picture);
    canvas.setBrushColour(brush);
    canvas.setPenColour(pen);
    // Every edge passes far outside the 40 by 30 pixels; the top one, for instance, is near y =
    // -264 at x = 0. So no pen pixel may appear and the brush must fill everything.
    const QPoint huge[] = {{-5000, -300}, {9000, -200}, {7000, 6000}, {-4000, 5000}};
    canvas.polygon(huge, 4);

    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(picture.pixel(x, y), brush);
    QCOMPARE(canvas.pixel(-1, 0), Canvas::noColour);
    // Column 40 is the first beyond the picture, since the last is 39.
    QCOMPARE(canvas.pixel(40, 29), Canvas::noColour);
    QCOMPARE(canvas.pixel(39, 29), brush);
}

void ToolkitTest::canvasTextFillsItsCell()
{
    QImage picture = blankPicture(80, 40);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(12);
    const Canvas::Text text(QStringLiteral("a²b"), font);
    // With an empty cell the loops below would look at no pixel, and the far corner would lie
    // outside the cell.
    QVERIFY(text.width > 0 && text.height > 0);
    {
        Canvas canvas(picture);
        canvas.setFont(font);
        canvas.setBrushColour(brush);
        canvas.textOut(10, 5, text);
    }
    // The cell's corners keep the brush colour, some glyph pixel is dark,
    // and nothing left of or above the cell is touched.
    QCOMPARE(picture.pixel(10, 5), brush);
    QCOMPARE(picture.pixel(10 + text.width - 1, 5 + text.height - 1), brush);
    QCOMPARE(picture.pixel(9, 5), background);
    QCOMPARE(picture.pixel(10, 4), background);
    // The limit of 40 separates glyph from ground: qGray gives 87 for the pure red brush and 255
    // for the white background.
    bool glyph = false;
    for (int y = 5; y < 5 + text.height; ++y)
        for (int x = 10; x < 10 + text.width; ++x)
            glyph = glyph || qGray(picture.pixel(x, y)) < 40;
    QVERIFY(glyph);
}

void ToolkitTest::ticksComeNoCloserThanTheResolution()
{
    // Asked for 1 ms, as the simulation asks.
    IntervalTimer timer(1, nullptr);
    QList<qint64> tickTimes;
    QElapsedTimer clock;
    connect(&timer, &IntervalTimer::tick, this, [&] { tickTimes << clock.elapsed(); });

    // Started before the timer, because the handler reads the clock at the first tick.
    clock.start();
    timer.setEnabled(true);
    QTRY_VERIFY(tickTimes.size() >= 6);
    timer.setEnabled(false);

    for (qsizetype i = 1; i < tickTimes.size(); ++i)
        QVERIFY2(tickTimes[i] - tickTimes[i - 1] >= IntervalTimer::resolutionMs - 1,
                 qPrintable(QStringLiteral("gap %1 ms").arg(tickTimes[i] - tickTimes[i - 1])));
}

void ToolkitTest::slowHandlerGetsNoBacklog()
{
    // A handler that takes three periods: the ticks it overlapped are not
    // delivered afterwards in a burst.
    IntervalTimer timer(1, nullptr);
    QList<qint64> tickTimes;
    QElapsedTimer clock;
    connect(&timer, &IntervalTimer::tick, this, [&] {
        // Taken before the sleep, so the gap between two entries contains the whole sleep of the
        // earlier handler.
        tickTimes << clock.elapsed();
        QThread::msleep(3 * IntervalTimer::resolutionMs);
    });

    clock.start();
    timer.setEnabled(true);
    QTRY_VERIFY(tickTimes.size() >= 4);
    timer.setEnabled(false);

    for (qsizetype i = 1; i < tickTimes.size(); ++i)
        QVERIFY(tickTimes[i] - tickTimes[i - 1] >= 3 * IntervalTimer::resolutionMs);
}

void ToolkitTest::handlerCanStopTheTimer()
{
    IntervalTimer timer(1, nullptr);
    int ticks = 0;
    connect(&timer, &IntervalTimer::tick, this, [&] {
        ++ticks;
        timer.setEnabled(false);
    });

    timer.setEnabled(true);
    QTRY_COMPARE(ticks, 1);
    QVERIFY(!timer.isEnabled());
    // The check above ends as soon as the first tick is in. Three more periods give a tick that
    // should not come the time to show itself.
    QTest::qWait(3 * IntervalTimer::resolutionMs);
    QCOMPARE(ticks, 1);
}

void ToolkitTest::refusedTimerThrowsAndStaysDisabled()
{
    // A timer that belongs to a thread without an event loop cannot be
    // started, as when the platform gives no timer.
    QThread idleThread;
    IntervalTimer timer(1, nullptr);
    // Qt refuses to move an object that has a parent, hence the nullptr above. The thread is never
    // started, so it has no event dispatcher to run a timer.
    timer.moveToThread(&idleThread);

    // Has to come before the call that warns. The test also fails if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QBasicTimer::start"));
    try {
        timer.setEnabled(true);
        QFAIL("no error");
    } catch (const std::runtime_error &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Nicht genügend Timer verfügbar"));
    }
    // The exception must not leave the timer marked as enabled although nothing is running.
    QVERIFY(!timer.isEnabled());
}

// Creates the QApplication that the widgets need. The moc file is included because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
