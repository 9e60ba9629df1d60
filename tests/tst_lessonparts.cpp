// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom functions on their own, each with the smallest host that
// shows its behaviour: a window with a cube view, an error report and a
// repaint that is counted. The window's wiring is tested with the window.

#include "identity/catalogue.h"
#include "lesson/picturebuild.h"
#include "lesson/presentation.h"
#include "lesson/takeapart.h"
#include "lesson/viewcommands.h"
#include "lesson/viewpart.h"
#include "picture/picture.h"
#include "picture/viewdescription.h"
#include "toolkit/errorreport.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "toolkit/panel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// A window that holds a cube view and counts its repaints.
struct ViewHostFixture
{
    // The layout fixes the proportions the tests rely on: with no margins or spacing, a 400 pixel
    // window less the 100 pixel panel leaves the view 300 by 300.
    ViewHostFixture()
    {
        auto *layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        panel = new Panel(Qt::white, &window);
        panel->setFixedWidth(100);
        view = new PaintBox(&window);
        layout->addWidget(panel);
        layout->addWidget(view, 1);
        window.setFixedSize(layoutSize);
        errors = new ErrorReport(&window);
    }

    // The callback captures this, so the fixture has to stay in place and outlive every part built
    // from its host. The tests declare the fixture first for that reason: locals are destroyed in
    // reverse order.
    ViewHost host() { return {view, errors, [this] { ++repaints; }}; }

    static constexpr QSize layoutSize{400, 300};
    // Held by value, the window deletes its child widgets when the fixture goes; the pointers
    // below only refer to them and are never deleted here.
    QWidget window;
    Panel *panel = nullptr;
    PaintBox *view = nullptr;
    ErrorReport *errors = nullptr;
    // Counts the repaints a part asks its host for, not the paint events Qt delivers.
    int repaints = 0;
};

QKeyEvent keyPress(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return QKeyEvent(QEvent::KeyPress, key, modifiers);
}

// A part that only records what reaches it.
class RecordingPart : public ViewPart
{
public:
    // The action is a child of the part, so it lives exactly as long as the part does unless
    // someone deletes it sooner.
    RecordingPart(Section section, const QString &entry, int takenKey)
        : ViewPart(section)
        , m_action(new QAction(entry, this))
        , m_takenKey(takenKey)
    {
    }

    QList<QAction *> menuActions() const override { return {m_action}; }
    void prepareMenu() override { ++prepared; }
    // The key is noted before the decision, so the list also holds keys this part refused. That is
    // what lets a test see how far a key travelled along the parts.
    bool viewKey(const QKeyEvent &event) override
    {
        keys << event.key();
        return event.key() == m_takenKey;
    }
    // Answers without noting the key, so asking about a shortcut leaves the recorded list as it
    // was.
    bool takesShortcutKey(const QKeyEvent &event) const override { return event.key() == m_takenKey; }

    QList<int> keys;
    int prepared = 0;

private:
    QAction *m_action;
    int m_takenKey;
};

// Flattens a menu into a list that one comparison can check, order and separators included.
QStringList menuEntries(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("--") : action->text());
    return entries;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row.
class LessonPartsTest : public QObject
{
    Q_OBJECT

private slots:
    void viewCommandsAssembleMenuAndKeys();

    void apartStepsStayWithinTheirLimits_data();
    void apartStepsStayWithinTheirLimits();
    void apartEntriesFollowTheStep();

    void buildMarksTheRowOfTheTermComingIn();
    void buildKeysOnlyWhileItRuns_data();
    void buildKeysOnlyWhileItRuns();
    void buildHidesTheGroupsStillToCome();

    void presentationScalesTheLayoutAndGivesItBack();
};

// The parts' entries in the order they were added, a separator where the
// section changes; a key goes to each part in turn until one takes it.
void LessonPartsTest::viewCommandsAssembleMenuAndKeys()
{
    ViewHostFixture fixture;
    ViewCommands commands(fixture.host(), QStringLiteral("Würfel"));
    // The first and the third part want the same key, so only the order of adding decides who gets
    // it. The pointer that comes back keeps the recording type, which makes the counters readable
    // below.
    auto *first = commands.add(new RecordingPart(ViewPart::Section::Pieces, QStringLiteral("Eins"), Qt::Key_1));
    auto *second = commands.add(new RecordingPart(ViewPart::Section::Pieces, QStringLiteral("Zwei"), Qt::Key_2));
    auto *third = commands.add(new RecordingPart(ViewPart::Section::Program, QStringLiteral("Drei"), Qt::Key_1));
    QCOMPARE(menuEntries(commands.menu()), (QStringList{"Eins", "Zwei", "--", "Drei"}));

    // Emitting the signal by hand stands in for opening the menu, which would need a real popup.
    // The three parts together must then have been prepared three times.
    emit commands.menu()->aboutToShow();
    QCOMPARE(first->prepared + second->prepared + third->prepared, 3);

    // The answer travels back through the pointer, so the flag starts at false for each key. Key 2
    // passes the first part and stops at the second, key 1 stops at the first, and key 3 goes
    // through all three unclaimed.
    for (int key : {Qt::Key_2, Qt::Key_1, Qt::Key_3}) {
        QKeyEvent event = keyPress(key);
        bool handled = false;
        emit fixture.view->keyPressed(&event, &handled);
        QCOMPARE(handled, key != Qt::Key_3);
    }
    QCOMPARE(first->keys, (QList<int>{Qt::Key_2, Qt::Key_1, Qt::Key_3}));
    QCOMPARE(second->keys, (QList<int>{Qt::Key_2, Qt::Key_3}));
    // Key 1 was the first part's: the third, which would take it too, never saw it.
    QCOMPARE(third->keys, (QList<int>{Qt::Key_3}));

    QKeyEvent offered = keyPress(Qt::Key_2);
    bool take = false;
    emit fixture.view->shortcutKeyOffered(&offered, &take);
    QVERIFY(take);
    QKeyEvent notOffered = keyPress(Qt::Key_3);
    // Cleared again, or the true left by key 2 would still stand when key 3 is refused.
    take = false;
    emit fixture.view->shortcutKeyOffered(&notOffered, &take);
    QVERIFY(!take);
}

// Each row gives the step to start from and the wheel's notches, then the step and the number of
// repaints expected.
void LessonPartsTest::apartStepsStayWithinTheirLimits_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("repaints");

    QTest::newRow("a notch out") << 0 << 1 << 1 << 1;
    QTest::newRow("a notch in") << 3 << -1 << 2 << 1;
    // 2 + 20 lies past the far end and is cut to the last step. The whole turn costs one repaint,
    // not one for each step passed.
    QTest::newRow("a fast wheel stops at the far end") << 2 << 20 << TakeApart::steps << 1;
    // A turn that changes nothing must not ask for a repaint either.
    QTest::newRow("beyond the far end nothing happens") << TakeApart::steps << 1 << TakeApart::steps << 0;
    QTest::newRow("below closed nothing happens") << 0 << -1 << 0 << 0;
    // 5 - 40 would be -35; the step stops at 0, and since it did move, one repaint is due.
    QTest::newRow("a fast wheel back stops closed") << 5 << -40 << 0 << 1;
}

void LessonPartsTest::apartStepsStayWithinTheirLimits()
{
    QFETCH(int, from);
    QFETCH(int, notches);
    QFETCH(int, step);
    QFETCH(int, repaints);

    ViewHostFixture fixture;
    TakeApart apart(fixture.host());
    apart.setStep(from);
    // Only the wheel's repaints are to be counted, so whatever setting the start step asked for is
    // wiped first.
    fixture.repaints = 0;
    emit fixture.view->wheelTurned(notches);
    QCOMPARE(apart.step(), step);
    QCOMPARE(fixture.repaints, repaints);

    PictureScene scene;
    apart.addTo(scene);
    // The scene gets a distance, not a step count, so the limit on the step also limits how far
    // the pieces move.
    QCOMPARE(scene.apart, step * TakeApart::distancePerStep);
}

void LessonPartsTest::apartEntriesFollowTheStep()
{
    ViewHostFixture fixture;
    TakeApart apart(fixture.host());
    // The entries are found by position: outwards first, inwards second. Changing their order in
    // the menu breaks this test.
    QAction *out = apart.menuActions().at(0);
    QAction *in = apart.menuActions().at(1);
    // An entry is enabled only while its direction has room: at step 0 only outwards, in between
    // both, at the last step only inwards. QAction::trigger does nothing on a disabled entry, so
    // these checks also guard the triggers that follow.
    QVERIFY(out->isEnabled() && !in->isEnabled());
    out->trigger();
    QCOMPARE(apart.step(), 1);
    QVERIFY(out->isEnabled() && in->isEnabled());
    apart.setStep(TakeApart::steps);
    QVERIFY(!out->isEnabled() && in->isEnabled());
    in->trigger();
    QCOMPARE(apart.step(), TakeApart::steps - 1);
}

namespace {

// The term table the build marks: four rows of swatch and value, two sum labels.
struct BuildTableFixture
{
    BuildTableFixture()
    {
        // One caption for each build step; stepCount must not grow beyond these four, or the loop
        // reads past the array.
        const char *const terms[] = {"a³", "3a²b", "3ab²", "b³"};
        for (int group = 0; group < TermBuild::stepCount; ++group)
            table.terms.push_back({new Label(QString::fromUtf8(terms[group]), Label::Sizing::Fixed, &hosting.window),
                                   new Label(QStringLiteral("27"), Label::Sizing::ToCaption, &hosting.window)});
        table.sumRows = {new Label(QStringLiteral("Summe"), Label::Sizing::ToCaption, &hosting.window),
                         new Label(QStringLiteral("343"), Label::Sizing::ToCaption, &hosting.window)};
        // The lambda reads the flag whenever it is called, so a test can switch the simulation on
        // after the build has been made.
        build = std::make_unique<PictureBuild>(hosting.host(), table, [this] { return simulationRuns; }, binomialCube());
    }

    // An evenly marked table gives six entries, four rows and two sum labels. A row whose swatch
    // and value differ makes the list longer, and the comparison fails.
    QList<Label::Emphasis> emphases() const
    {
        QList<Label::Emphasis> marks;
        for (const PictureBuild::TermRow &row : table.terms) {
            marks << row.swatch->emphasis();
            if (row.value->emphasis() != row.swatch->emphasis())
                marks << row.value->emphasis(); // a row marked unevenly shows as an extra entry
        }
        for (const Label *sum : table.sumRows)
            marks << sum->emphasis();
        return marks;
    }

    ViewHostFixture hosting;
    PictureBuild::Table table;
    bool simulationRuns = false;
    // Declared last and therefore destroyed first, while the labels and the host it works with
    // still exist.
    std::unique_ptr<PictureBuild> build;
};

} // namespace

void LessonPartsTest::buildMarksTheRowOfTheTermComingIn()
{
    using E = Label::Emphasis;
    BuildTableFixture fixture;
    QCOMPARE(fixture.emphases(), (QList<E>{E::Normal, E::Normal, E::Normal, E::Normal, E::Normal, E::Normal}));

    fixture.build->start();
    QCOMPARE(fixture.hosting.repaints, 1);
    // The row coming in is marked and all else dimmed, both sums too, since they are not complete
    // yet.
    QCOMPARE(fixture.emphases(), (QList<E>{E::Marked, E::Dimmed, E::Dimmed, E::Dimmed, E::Dimmed, E::Dimmed}));
    ViewState state;
    fixture.build->describe(state);
    QCOMPARE(state.arrivingTerm, QStringLiteral("a³"));

    // Two skips lead from step 0 to step 2, the row 3ab².
    fixture.build->skipStep();
    fixture.build->skipStep();
    QCOMPARE(fixture.emphases(), (QList<E>{E::Dimmed, E::Dimmed, E::Marked, E::Dimmed, E::Dimmed, E::Dimmed}));
    fixture.build->describe(state);
    QCOMPARE(state.arrivingTerm, QStringLiteral("3ab²"));

    // While the simulation runs, its ticks paint the frames.
    fixture.simulationRuns = true;
    const int repaints = fixture.hosting.repaints;
    fixture.build->skipStep();
    QCOMPARE(fixture.hosting.repaints, repaints);
    QCOMPARE(fixture.emphases(), (QList<E>{E::Dimmed, E::Dimmed, E::Dimmed, E::Marked, E::Dimmed, E::Dimmed}));

    // Past the last group the build ends by itself, with the table as always.
    fixture.build->skipStep();
    QVERIFY(!fixture.build->isRunning());
    QCOMPARE(fixture.emphases(), (QList<E>{E::Normal, E::Normal, E::Normal, E::Normal, E::Normal, E::Normal}));
    // The state still names an earlier term; without this reset, a describe that writes nothing
    // would leave it there and the check would say nothing about the ended build.
    state = {};
    fixture.build->describe(state);
    QVERIFY(state.arrivingTerm.isEmpty());
}

// Modifiers are stored as plain numbers and turned back into flags by the test. The last column
// asks about Escape whatever the row's key is, and is true exactly where the build runs.
void LessonPartsTest::buildKeysOnlyWhileItRuns_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("runsAfter");
    QTest::addColumn<bool>("escapeBeforeShortcut");

    QTest::newRow("space brings the next group") << true << int(Qt::Key_Space) << 0 << true << true << true;
    QTest::newRow("enter brings the next group") << true << int(Qt::Key_Return) << 0 << true << true << true;
    // Keypad Enter carries its own modifier, so the build cannot simply refuse every modified key;
    // Ctrl+Space two rows on must still be refused.
    QTest::newRow("keypad enter too") << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << true << true;
    QTest::newRow("escape ends the build") << true << int(Qt::Key_Escape) << 0 << true << false << true;
    QTest::newRow("ctrl+space is not the build's") << true << int(Qt::Key_Space) << int(Qt::ControlModifier) << false << true << true;
    QTest::newRow("other keys pass") << true << int(Qt::Key_Left) << 0 << false << true << true;
    QTest::newRow("no build, space passes") << false << int(Qt::Key_Space) << 0 << false << false << false;
    QTest::newRow("no build, escape is the window's") << false << int(Qt::Key_Escape) << 0 << false << false << false;
}

void LessonPartsTest::buildKeysOnlyWhileItRuns()
{
    QFETCH(bool, running);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, taken);
    QFETCH(bool, runsAfter);
    QFETCH(bool, escapeBeforeShortcut);

    BuildTableFixture fixture;
    if (running)
        fixture.build->start();
    // Asked before the key is sent, because Escape or a last step could end the build and change
    // the answer.
    QCOMPARE(fixture.build->takesShortcutKey(keyPress(Qt::Key_Escape)), escapeBeforeShortcut);
    const TermBuild::Frame before = fixture.build->frame();
    QCOMPARE(fixture.build->viewKey(keyPress(key, Qt::KeyboardModifiers(modifiers))), taken);
    QCOMPARE(fixture.build->isRunning(), runsAfter);
    // A taken key that leaves the build running has to move it by exactly one step, here from 0 to
    // 1. Escape is taken too but ends the build, so no step is compared.
    if (taken && runsAfter)
        QCOMPARE(fixture.build->frame().step, before.step + 1);
}

void LessonPartsTest::buildHidesTheGroupsStillToCome()
{
    BuildTableFixture fixture;
    PictureScene scene;
    scene.shown.box.fill(true);
    scene.shown.box[1] = false; // unchecked in the list: stays hidden whatever the build shows
    // A copy for the build at rest, so that the scene itself reaches the running build unchanged.
    PictureScene untouched = scene;
    fixture.build->addTo(untouched);
    QCOMPARE(untouched.shown.box, scene.shown.box);
    // Not building: the finished picture's labels.
    QVERIFY(!untouched.shown.buildStep);

    fixture.build->start();
    fixture.build->skipStep(); // the three a²b come in
    fixture.build->addTo(scene);
    // Each piece comes whole and is named as the build tells its story.
    QVERIFY(scene.shown.buildStep);
    // Boxes 1..8: a³, three a²b, three ab², b³; the binomial has no more.
    std::array<bool, ShownBoxes::mostBoxes> shown = ShownBoxes::everyBox();
    // Index 1 was unchecked by hand, 4 to 6 are the three ab² and 7 is b³. Indices 0, 2 and 3
    // remain: a³ and the two a²b still checked.
    for (std::size_t hidden : {1, 4, 5, 6, 7})
        shown[hidden] = false;
    QCOMPARE(scene.shown.box, shown);
    // The group just begun is still on its way, while a³ from the step before already sits in its
    // place.
    QVERIFY(scene.arriving[2] > 0 && scene.arriving[3] > 0);
    QCOMPARE(scene.arriving[0], 0.0);
}

// Every control of the table placed and lettered at the factor that fits the
// layout on the screen, the window filling the screen, and all of it back.
void LessonPartsTest::presentationScalesTheLayoutAndGivesItBack()
{
    ViewHostFixture fixture;
    auto *caption = new Label(QStringLiteral("x-Drehwinkel"), Label::Sizing::Fixed, fixture.panel);
    // The edges lie at 10 and 70 across and at 20 and 50 down; the scaled geometry below is worked
    // out from these.
    caption->setGeometry(10, 20, 60, 30);
    QFont font = caption->font();
    font.setPixelSize(12);
    caption->setFont(font);
    Presentation presentation(fixture.host(), {fixture.panel}, {fixture.panel}, ViewHostFixture::layoutSize);
    fixture.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    QCOMPARE(presentation.viewLayoutSize(), QSize(300, 300));

    presentation.setOn(true);
    const QRect screen = fixture.window.screen()->geometry();
    // The smaller ratio lets the whole layout fit: a screen of 1920 by 1080 gives 4.8 and 3.6, so
    // 3.6 is used.
    const qreal factor = std::min(screen.width() / 400.0, screen.height() / 300.0);
    QVERIFY(presentation.isOn());
    QCOMPARE(presentation.scale(), factor);
    QCOMPARE(fixture.repaints, 1);
    // Both edges are rounded and the size is their difference, so controls that touch in the
    // layout still touch when scaled. At factor 2.56 the edges 10 and 70 become 26 and 179, a
    // width of 153, where rounding 60 × 2.56 would give 154.
    QCOMPARE(caption->geometry(), QRect(qRound(10 * factor), qRound(20 * factor), qRound(70 * factor) - qRound(10 * factor),
                                        qRound(50 * factor) - qRound(20 * factor)));
    QCOMPARE(caption->font().pixelSize(), qRound(12 * factor));
    QCOMPARE(fixture.panel->width(), qRound(100 * factor));
    // The view keeps its size in the layout's pixels; a drag is measured in them.
    QCOMPARE(presentation.viewLayoutSize(), QSize(300, 300));
    // The way back from the screen: at factor 2.56, 40 becomes 102 there, and 102 / 2.56 = 39.8
    // rounds to 40 again.
    QCOMPARE(presentation.layoutPixel(qRound(40 * factor)), 40);

    presentation.setOn(false);
    QVERIFY(!presentation.isOn());
    QCOMPARE(presentation.scale(), 1.0);
    // Compared with the numbers first set, not with a scaled-down size, so rounding must leave no
    // trace.
    QCOMPARE(caption->geometry(), QRect(10, 20, 60, 30));
    QCOMPARE(caption->font().pixelSize(), 12);
    QCOMPARE(fixture.window.size(), ViewHostFixture::layoutSize);
    QCOMPARE(presentation.layoutPixel(40), 40);
}

QTEST_MAIN(LessonPartsTest)
#include "tst_lessonparts.moc"
