// SPDX-License-Identifier: GPL-3.0-or-later
// The paint area: the picture on the screen at once, and the drag it reports.

#include "testhelpers.h"
#include "toolkit/paintbox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QPointingDevice>
#include <QTest>

#include <memory>

// Puts a real PaintBox window on the screen, sends it synthetic Qt events and checks both the
// pixels it shows and the signals it emits. Each test builds its own ShownPaintBox, so no box
// state passes from one test to the next. The picture tests compare grabs of the widget with plain
// images from filled(); the input tests gather signals in lists, counters or spies and compare
// them afterwards. The touch test takes its finger paths and expected reports from its _data
// method.
class PaintBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsOnScreenWhenShowPictureReturns();
    void paintEventAsksForANewPicture();
    void dragKeepsComingOutsideTheArea();
    void modalWindowEndsTheDrag();
    void focusFrameOnTheScreenNotInThePicture();
    void keysAndContextMenuAreReported();
    void oneFingerDragsTwoFingersPinch_data();
    void oneFingerDragsTwoFingersPinch();
};

namespace {

QImage filled(QSize size, QRgb colour)
{
    // QImage equality also compares the format, so the focus test converts its grabs to this one
    // before comparing whole images.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

struct ShownPaintBox
{
    ShownPaintBox()
        : box(nullptr)
    {
        // The tests' coordinates rest on this size: x runs from 0 to 199 and y from 0 to 99, so
        // (199, 50) lies on the right border and (100, 99) on the bottom one.
        box.resize(200, 100);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
    }

    // Without a parent the box is a window of its own; as a member it goes, with its connections,
    // when the test returns.
    PaintBox box;
};

} // namespace

void PaintBoxTest::pictureIsOnScreenWhenShowPictureReturns()
{
    ShownPaintBox shown;
    int paintRequests = 0;
    connect(&shown.box, &PaintBox::paintRequested, this, [&] { ++paintRequests; });
    // Made after the window is exposed, so that the count starts just before showPicture().
    PaintEventCounter paints(&shown.box);

    shown.box.showPicture(filled(shown.box.size(), qRgb(0, 0, 255)));
    // Painted before showPicture() returned, without asking the owner for
    // yet another picture.
    QCOMPARE(paints.count, 1);
    QCOMPARE(paintRequests, 0);
    // A grab renders the widget once more, so both counters are checked before it.
    const QImage onScreen = shown.box.grab().toImage();
    QCOMPARE(onScreen.pixel(10, 10), qRgb(0, 0, 255));
    // Two pixels in from the right and bottom edges: the picture must reach the far corner, yet
    // the spot stays clear of a border frame.
    QCOMPARE(onScreen.pixel(197, 97), qRgb(0, 0, 255));
}

// With the keyboard focus the area shows a frame along its border, on the
// screen only; without it the screen shows the picture to its edge.
void PaintBoxTest::focusFrameOnTheScreenNotInThePicture()
{
    ShownPaintBox shown;
    const QImage blue = filled(shown.box.size(), qRgb(0, 0, 255));
    int paintRequests = 0;
    connect(&shown.box, &PaintBox::paintRequested, this, [&] { ++paintRequests; });
    shown.box.showPicture(blue);

    shown.box.setFocus();
    // Focus arrives through the event loop, so the test waits for it before looking for the frame.
    QTRY_VERIFY(shown.box.hasFocus());
    // Showing the frame made no new picture.
    QCOMPARE(paintRequests, 0);
    QImage onScreen = shown.box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb highlight = shown.box.palette().color(QPalette::Highlight).rgb();
    QCOMPARE(onScreen.pixel(0, 50), highlight);
    QCOMPARE(onScreen.pixel(199, 50), highlight);
    QCOMPARE(onScreen.pixel(100, 0), highlight);
    QCOMPARE(onScreen.pixel(100, 99), highlight);
    // The frame must have ended by the third pixel from the edge.
    QCOMPARE(onScreen.pixel(2, 50), qRgb(0, 0, 255));
    QCOMPARE(shown.box.picture(), blue);

    const int requestsBefore = paintRequests; // grab() paints as the system does
    shown.box.clearFocus();
    QTRY_VERIFY(!shown.box.hasFocus());
    QCOMPARE(paintRequests, requestsBefore);
    onScreen = shown.box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Compares the whole image, so a trace of the frame left on the border would fail.
    QCOMPARE(onScreen, blue);
}

void PaintBoxTest::keysAndContextMenuAreReported()
{
    ShownPaintBox shown;
    shown.box.setFocus();
    QList<int> keys;
    // The receiver answers through the pointer whether it used the key; here it claims every key
    // but Tab.
    connect(&shown.box, &PaintBox::keyPressed, this, [&](const QKeyEvent *event, bool *handled) {
        keys << event->key();
        *handled = event->key() != Qt::Key_Tab;
    });
    int menus = 0;
    connect(&shown.box, &PaintBox::contextMenuRequested, this, [&] { ++menus; });

    QTest::keyClick(&shown.box, Qt::Key_Left);
    QTest::keyClick(&shown.box, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(keys.first(), int(Qt::Key_Left));
    // Shift+F10 must come out as a menu request and not as a key press too.
    QVERIFY(!keys.contains(Qt::Key_F10));
    QCOMPARE(menus, 1);
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(5, 5), shown.box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&shown.box, &byMouse);
    QContextMenuEvent byMenuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), shown.box.mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(&shown.box, &byMenuKey);
    // One request each from Shift+F10, the mouse event and the menu key event.
    QCOMPARE(menus, 3);
}

void PaintBoxTest::paintEventAsksForANewPicture()
{
    ShownPaintBox shown;
    // The owner answers from within the paint event: the grab below raises the request, the red
    // picture is handed in, and that same grab must already show it.
    connect(&shown.box, &PaintBox::paintRequested, this,
            [&] { shown.box.showPicture(filled(shown.box.size(), qRgb(255, 0, 0))); });

    const QImage grabbed = shown.box.grab().toImage();
    QCOMPARE(grabbed.pixel(50, 50), qRgb(255, 0, 0));
}

void PaintBoxTest::dragKeepsComingOutsideTheArea()
{
    ShownPaintBox shown;
    QList<QPoint> moves;
    connect(&shown.box, &PaintBox::mouseMoved, this, [&](int x, int y) { moves << QPoint(x, y); });
    QSignalSpy releases(&shown.box, &PaintBox::mouseReleased);

    QTest::mousePress(&shown.box, Qt::LeftButton, {}, QPoint(10, 10));
    // Left of and below the 200 by 100 area. The point must come through as it is, neither dropped
    // nor clamped to the border.
    QTest::mouseMove(&shown.box, QPoint(-30, 150));
    QTest::mouseRelease(&shown.box, Qt::LeftButton, {}, QPoint(-40, 160));

    QVERIFY(moves.contains(QPoint(-30, 150)));
    QCOMPARE(releases.count(), 1);
    QCOMPARE(releases.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
}

void PaintBoxTest::modalWindowEndsTheDrag()
{
    ShownPaintBox shown;
    QSignalSpy releases(&shown.box, &PaintBox::mouseReleased);
    QTest::mousePress(&shown.box, Qt::LeftButton, {}, QPoint(10, 10));

    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    // The test sends no mouse release, so the one counted must come from the box itself once the
    // modal window blocks it.
    QTRY_COMPARE(releases.count(), 1);
    QCOMPARE(releases.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    modal.close();
}

namespace {

// What the area told of a touch sequence, in order.
struct TouchReport
{
    // The lambdas keep this, so the report must stay where it was built; a copy would receive
    // nothing. One shared list keeps the order between different signals, which separate spies
    // would lose.
    explicit TouchReport(PaintBox &box)
    {
        QObject::connect(&box, &PaintBox::mousePressed, &box, [this](Qt::MouseButton button, int x, int y) {
            told << QStringLiteral("press %1 %2,%3").arg(button == Qt::LeftButton ? "left" : "other").arg(x).arg(y);
        });
        QObject::connect(&box, &PaintBox::mouseMoved, &box,
                         [this](int x, int y) { told << QStringLiteral("move %1,%2").arg(x).arg(y); });
        QObject::connect(&box, &PaintBox::mouseReleased, &box, [this](Qt::MouseButton, int x, int y) {
            told << QStringLiteral("release %1,%2").arg(x).arg(y);
        });
        QObject::connect(&box, &PaintBox::pinched, &box,
                         [this](int steps) { told << QStringLiteral("pinch %1").arg(steps); });
    }
    QStringList told;
};

} // namespace

// The fingers' path: each row a touch event, each point "id:x,y" or "id:up".
void PaintBoxTest::oneFingerDragsTwoFingersPinch_data()
{
    QTest::addColumn<QStringList>("touches");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one finger is the left button")
        << QStringList{"0:20,50", "0:60,50", "0:up"}
        << QStringList{"press left 20,50", "move 60,50", "release 60,50"};
    // 40 → 50 is a quarter more: one step; → 63 past 62.5 another; back to
    // 39 past 40 two back.
    QTest::newRow("two fingers spread apart, then pinched together")
        << QStringList{"0:80,50 1:120,50", "0:75,50 1:125,50", "0:69,50 1:132,50", "0:81,50 1:120,50",
                       "0:up 1:up"}
        << QStringList{"pinch 1", "pinch 1", "pinch -2"};
    // The distance grows from 40 to 44, short of the 50 that the first step needs. Both fingers
    // land in one event, so no press is reported either.
    QTest::newRow("a small change is no step")
        << QStringList{"0:80,50 1:120,50", "0:78,50 1:122,50", "0:up 1:up"} << QStringList{};
    // The second finger brings the release at the last drag point, 30,50. The first finger then
    // moves on alone to 40,50 and must stay silent until all fingers are up.
    QTest::newRow("a second finger ends the drag; lifting it starts none")
        << QStringList{"0:20,50", "0:30,50", "0:30,50 1:70,50", "0:30,50 1:up", "0:40,50", "0:up"}
        << QStringList{"press left 20,50", "move 30,50", "release 30,50"};
}

void PaintBoxTest::oneFingerDragsTwoFingersPinch()
{
    QFETCH(QStringList, touches);
    QFETCH(QStringList, expected);
    ShownPaintBox shown;
    TouchReport report(shown.box);
    // Qt registers the device; deleting it takes it out again.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Ids of the fingers now touching: the first point of an id is a press, later ones are moves
    // until it is lifted.
    QSet<int> down;
    for (const QString &touch : touches) {
        // The sequence is sent when it goes out of scope at the end of this pass, so all points of
        // one string travel in a single touch event.
        auto sequence = QTest::touchEvent(&shown.box, screen.get());
        for (const QString &point : touch.split(QLatin1Char(' '))) {
            const int id = point.section(QLatin1Char(':'), 0, 0).toInt();
            const QString where = point.section(QLatin1Char(':'), 1);
            if (where == QLatin1String("up")) {
                // The rows give no place for a lifted finger, so an empty point is passed; the
                // expected release is at the finger's last position, such as 60,50.
                sequence.release(id, QPoint(), &shown.box);
                down.remove(id);
                continue;
            }
            const QPoint at(where.section(QLatin1Char(','), 0, 0).toInt(), where.section(QLatin1Char(','), 1).toInt());
            if (down.contains(id))
                sequence.move(id, at, &shown.box);
            else
                sequence.press(id, at, &shown.box);
            down.insert(id);
        }
    }
    QCOMPARE(report.told, expected);
}

QTEST_MAIN(PaintBoxTest)
#include "tst_paintbox.moc"
