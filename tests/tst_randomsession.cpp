// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session on the real window: typing and deleting in a and b
// (extreme and malformed texts among them), stepping the spin fields,
// toggling the check list, dragging in and out of the view, simulation
// ticks and closing error boxes, and the classroom functions mixed in:
// the wheel, + and -, the build started, skipped and ended, unit squares,
// presentation mode, the picture copied and pictures and worksheets saved.
// After every action the fields must hold what they can hold, the term
// table what the formula gives, the view the picture of its scene, an error
// box only where something failed, and every saved file must be whole.
//
// TESSARON_RANDOM_SEED and TESSARON_RANDOM_ACTIONS choose another or a
// longer session (make test plays a fixed one).

#include "app/application.h"
#include "app/tfchem.h"
#include "formula/floatingpoint.h"
#include "formula/formatdecimal.h"
#include "formula/readnumber.h"
#include "identity/catalogue.h"
#include "identity/tablevalues.h"
#include "lesson/picturebuild.h"
#include "lesson/pictureout.h"
#include "lesson/practice.h"
#include "lesson/presentation.h"
#include "lesson/takeapart.h"
#include "lesson/unitsquares.h"
#include "lesson/worksheetout.h"
#include "picture/picture.h"
#include "picture/pictureexport.h"
#include "testhelpers.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/checklistbox.h"
#include "toolkit/errorreport.h"
#include "toolkit/intervaltimer.h"
#include "toolkit/label.h"
#include "textbridge/numbertext.h"
#include "toolkit/paintbox.h"
#include "toolkit/spinedit.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <random>

class RandomSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void randomSession();

private:
    void act(TFchem &w);
    void typeInto(CapitalsEdit *edit);
    void stepASpinField(TFchem &w);
    void drag(TFchem &w);
    void useTheClassroomFunctions(TFchem &w);
    void keyOnTheView(TFchem &w, int key);
    void save(TFchem &w);
    void practise(TFchem &w);
    void checkState(TFchem &w, int action);
    void checkPicture(TFchem &w, const QString &where);
    void noteFailingInput(TFchem &w);

    std::mt19937 m_random;
    QString m_lastAction;
    QTemporaryDir m_folder;
    int m_saved = 0;
    // Whether something failed since the error boxes were last closed: an
    // error box may only be open then.
    bool m_failureSinceClosed = false;

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
};

namespace {

// Texts a pupil might type, and some only a fuzzer would.
const char *const typedTexts[] = {
    "3", "4", "0.5", "2.5 ", "1E2", "1e103", "1E5000", "1E-5000", "-", "-.", "-7", ".", "E", "1E",
    "ABC", "3,5", "0", "-0", "1E308", "1.7976931348623157E308", "4.9E-324", "99999999999999999999",
    "0.000000000000000000001", "12345678901234567890.123456789", "  7", "+2", "1E20", "2E-310",
};

} // namespace

void RandomSessionTest::randomSession()
{
    const unsigned seed = qEnvironmentVariableIsSet("TESSARON_RANDOM_SEED")
                            ? unsigned(qEnvironmentVariableIntValue("TESSARON_RANDOM_SEED"))
                            : 20261215u;
    const int actions = qEnvironmentVariableIsSet("TESSARON_RANDOM_ACTIONS")
                          ? qEnvironmentVariableIntValue("TESSARON_RANDOM_ACTIONS")
                          : 1500;
    m_random.seed(seed);
    qInfo("seed %u, %d actions", seed, actions);

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TFchem w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(m_folder.isValid());
    // Every text a and b pass through, also within one action of several keys.
    for (CapitalsEdit *edit : {w.E35, w.E36})
        connect(edit, &QLineEdit::textChanged, this, [this, &w] { noteFailingInput(w); });

    for (int action = 0; action < actions; ++action) {
        act(w);
        checkState(w, action);
        if (QTest::currentTestFailed())
            return;
    }
}

void RandomSessionTest::act(TFchem &w)
{
    switch (pick(10)) {
    case 0:
        typeInto(pick(2) ? w.E35 : w.E36);
        break;
    case 1: {
        CapitalsEdit *edit = pick(2) ? w.E35 : w.E36;
        m_lastAction = QStringLiteral("delete in %1").arg(edit->objectName());
        edit->setFocus();
        edit->end(false);
        for (int i = pick(4); i >= 0; --i)
            QTest::keyClick(edit, pick(4) ? Qt::Key_Backspace : Qt::Key_Delete);
        break;
    }
    case 2:
        stepASpinField(w);
        break;
    case 3: {
        const int item = pick(9);
        m_lastAction = QStringLiteral("toggle item %1").arg(item);
        QTest::mouseClick(w.CL1->viewport(), Qt::LeftButton, {}, checkBoxCentre(w.CL1, item));
        break;
    }
    case 4:
        drag(w);
        break;
    case 5:
        m_lastAction = QStringLiteral("ticks");
        for (int i = pick(5); i >= 0; --i)
            emit w.Timer2->tick();
        break;
    case 6:
        m_lastAction = QStringLiteral("close error boxes");
        QCoreApplication::processEvents();
        for (QMessageBox *box : visibleMessageBoxes())
            box->accept();
        m_failureSinceClosed = false;
        noteFailingInput(w);
        break;
    case 7:
        m_lastAction = QStringLiteral("let events run");
        QCoreApplication::processEvents();
        break;
    default:
        useTheClassroomFunctions(w);
        break;
    }
}

namespace {

QAction *menuEntry(const TFchem &w, const QString &text)
{
    for (QAction *action : w.viewMenu()->actions())
        if (action->text() == text)
            return action;
    qFatal("no menu entry %s", qPrintable(text));
}

} // namespace

void RandomSessionTest::useTheClassroomFunctions(TFchem &w)
{
    switch (pick(11)) {
    case 0: {
        const int notches = pick(9) - 4;
        m_lastAction = QStringLiteral("wheel %1").arg(notches);
        const QPointF at(pick(w.PB7->width()), pick(w.PB7->height()));
        QWheelEvent event(at, w.PB7->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w.PB7, &event);
        break;
    }
    case 1:
        keyOnTheView(w, pick(2) ? Qt::Key_Plus : Qt::Key_Minus);
        break;
    case 2:
        m_lastAction = QStringLiteral("start the build");
        menuEntry(w, QStringLiteral("Aufbau zeigen"))->trigger();
        break;
    case 3: {
        const int keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Home};
        keyOnTheView(w, keys[pick(int(std::size(keys)))]);
        break;
    }
    case 4:
        m_lastAction = QStringLiteral("let the build run");
        QTest::qWait(pick(300));
        break;
    case 5:
        m_lastAction = QStringLiteral("switch unit squares");
        emit w.viewMenu()->aboutToShow();
        if (QAction *squares = menuEntry(w, QStringLiteral("Einheitsquadrate")); squares->isEnabled())
            squares->toggle();
        break;
    case 6:
        m_lastAction = w.presentation()->isOn() ? QStringLiteral("leave presentation")
                                                : QStringLiteral("enter presentation");
        menuEntry(w, QStringLiteral("Präsentation"))->toggle();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        break;
    case 7:
        m_lastAction = QStringLiteral("copy the picture");
        menuEntry(w, QStringLiteral("Bild kopieren"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image(), w.PB7->shownPicture());
        break;
    case 8:
        practise(w);
        break;
    default:
        save(w);
        break;
    }
}

// Practice opened by its key, a task answered right, wrong or with no
// number, or the dialog closed, which gives the window its numbers back.
void RandomSessionTest::practise(TFchem &w)
{
    PracticeDialog *dialog = w.practice()->dialog();
    if (!dialog || pick(5) == 0) {
        if (dialog) {
            m_lastAction = QStringLiteral("close the practice");
            dialog->close();
            QTRY_VERIFY(!w.practice()->dialog());
        } else {
            keyOnTheView(w, Qt::Key_U);
            QVERIFY2(w.practice()->dialog(), qPrintable(m_lastAction));
        }
        // The numbers changed at once, not typed: a box may come for them.
        noteFailingInput(w);
        return;
    }
    const PracticeSeries &series = dialog->series();
    QString answer;
    if (!series.isOver() && !series.taskDone()) {
        const QString right = PracticeSeries::valueText(series.identity(), series.task());
        const QString answers[] = {right, right + QStringLiteral("1"), QStringLiteral("x"), QString()};
        answer = answers[pick(int(std::size(answers)))];
    }
    m_lastAction = QStringLiteral("answer '%1', Enter").arg(answer);
    const bool wasDone = series.taskDone();
    const int task = series.index();
    dialog->answerField()->setText(answer);
    QTest::keyClick(dialog->answerField(), Qt::Key_Return);
    if (wasDone)
        QCOMPARE(series.index(), task + 1);
    noteFailingInput(w);
}

void RandomSessionTest::keyOnTheView(TFchem &w, int key)
{
    m_lastAction = QStringLiteral("key %1 on the view").arg(QKeySequence(key).toString());
    QApplication::setActiveWindow(&w);
    w.PB7->setFocus();
    QTest::keyClick(w.PB7, Qt::Key(key));
}

// A picture (PNG at a random size or SVG) or a worksheet into the folder:
// either the file is there and whole, or a message said why and there is
// no file. A teacher closes the error box before using the menu.
void RandomSessionTest::save(TFchem &w)
{
    QCoreApplication::processEvents(); // a box about to open opens
    for (QMessageBox *box : visibleMessageBoxes())
        box->accept();
    m_failureSinceClosed = false;
    noteFailingInput(w);

    const int kind = pick(3);
    const QString path = m_folder.filePath(QStringLiteral("Datei %1.%2").arg(++m_saved).arg(
        QLatin1String(kind == 0 ? "png" : kind == 1 ? "svg" : "pdf")));
    m_lastAction = QStringLiteral("save %1").arg(path);
    bool told = false;
    const ModalDialogAnswer<QMessageBox> message([&](QMessageBox *box) {
        told = true;
        box->accept();
    });
    bool written = false;
    PictureExport options;
    options.scale = qreal(1 + pick(2));
    options.transparent = pick(2);
    const int boxesBefore = visibleMessageBoxes().size();
    if (kind == 2)
        written = w.worksheetOut()->savePdfTo(path);
    else
        w.errorReport()->run([&] { written = w.pictureOut()->saveTo(path, options); });
    // A file not written is told in a box that opens at once and waits for
    // its answer without holding up the program.
    const bool toldNow = visibleMessageBoxes().size() > boxesBefore;
    QCOMPARE(written, !toldNow && QFile::exists(path));
    if (toldNow)
        QTRY_VERIFY(told);
    QVERIFY2(written || !QFile::exists(path), qPrintable(m_lastAction));
    // Nothing half-written is left beside the files.
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")), QStringList());
    if (!written)
        return;
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    if (kind == 0) {
        const QImage picture = QImage::fromData(content, "PNG");
        QCOMPARE(picture.size(), w.viewLayoutSize() * options.scale);
    } else if (kind == 1) {
        QVERIFY2(content.startsWith("<?xml") && content.trimmed().endsWith("</svg>"), qPrintable(m_lastAction));
    } else {
        QVERIFY2(content.startsWith("%PDF") && content.trimmed().endsWith("%%EOF"), qPrintable(m_lastAction));
    }
    QFile::remove(path);
}

// A failure of the formula or of the picture for what a and b now hold is
// what may open an error box.
void RandomSessionTest::noteFailingInput(TFchem &w)
{
    try {
        const double a = ReadNumber(w.E35->text());
        const double b = ReadNumber(w.E36->text());
        const double summands[] = {a, b};
        for (std::size_t row = 0; row < binomialCube().rows.size(); ++row)
            tableValue(binomialCube(), row, summands);
        paintPicture(w.sceneOf(a, b), w.viewLayoutSize(), 1);
    } catch (const FloatingPointError &) {
        m_failureSinceClosed = true;
    }
}

void RandomSessionTest::typeInto(CapitalsEdit *edit)
{
    QString text;
    if (pick(4) == 0) {
        // Random characters, the odd one far outside ASCII.
        for (int i = pick(12); i >= 0; --i)
            text += pick(8) ? QChar(u"0123456789.eE-+ ,x"[pick(18)]) : QChar(char16_t(0x20 + pick(0x2000)));
    } else {
        text = QString::fromLatin1(typedTexts[pick(int(std::size(typedTexts)))]);
    }
    m_lastAction = QStringLiteral("type '%1' into %2").arg(text, edit->objectName());
    // QTest types ASCII only; other text comes in as a paste would.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x7f;
    if (ascii && pick(2)) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    } else {
        edit->selectAll();
        edit->insert(text);
    }
}

void RandomSessionTest::stepASpinField(TFchem &w)
{
    SpinEdit *const fields[] = {w.Rx1, w.Rx2, w.Rx3, w.t4, w.t5, w.t6};
    SpinEdit *field = fields[pick(6)];
    const bool up = pick(2);
    m_lastAction = QStringLiteral("step %1 %2").arg(field->objectName(), up ? "up" : "down");
    for (int i = pick(20); i >= 0; --i) {
        if (pick(2))
            QTest::mouseClick(up ? field->upButton() : field->downButton(), Qt::LeftButton);
        else
            QTest::keyClick(field->textField(), up ? Qt::Key_Up : Qt::Key_Down);
    }
}

void RandomSessionTest::drag(TFchem &w)
{
    QWindow *window = w.windowHandle();
    const QPoint origin = w.PB7->mapTo(&w, QPoint(0, 0));
    // Anywhere in the window: over the view and over the input panel.
    const auto anywhere = [&] { return QPoint(pick(w.width()), pick(w.height())); };
    const QPoint start(pick(w.PB7->width()), pick(w.PB7->height()));
    m_lastAction = QStringLiteral("drag from %1,%2").arg(start.x()).arg(start.y());
    QTest::mousePress(window, Qt::LeftButton, {}, origin + start);
    for (int i = pick(10); i >= 0; --i)
        QTest::mouseMove(window, anywhere());
    QTest::mouseRelease(window, Qt::LeftButton, {}, anywhere());
}

void RandomSessionTest::checkState(TFchem &w, int action)
{
    const QString where = QStringLiteral("after action %1: %2").arg(action).arg(m_lastAction);

    static const QRegularExpression angle(QStringLiteral("^\\d{1,3},\\d$"));
    for (SpinEdit *field : {w.Rx1, w.Rx2, w.Rx3}) {
        QVERIFY2(angle.match(field->text()).hasMatch(), qPrintable(where + " " + field->text()));
        QVERIFY2(field->value() >= 0 && field->value() <= 360, qPrintable(where));
    }
    static const QRegularExpression step(QStringLiteral("^-?\\d{1,2}$"));
    for (SpinEdit *field : {w.t4, w.t5, w.t6}) {
        QVERIFY2(step.match(field->text()).hasMatch(), qPrintable(where + " " + field->text()));
        QVERIFY2(field->value() >= -15 && field->value() <= 15, qPrintable(where));
    }
    QVERIFY2(w.PaintEnabled, qPrintable(where));
    QVERIFY2(visibleMessageBoxes().size() <= 1, qPrintable(where));
    QVERIFY2(m_failureSinceClosed || !w.errorReport()->isBoxOpen(),
             qPrintable(where + QStringLiteral(" (a = '%1', b = '%2': %3)")
                                    .arg(w.E35->text(), w.E36->text(),
                                         w.errorReport()->box() ? w.errorReport()->box()->text() : QString())));
    QVERIFY2(w.takeApart()->step() >= 0 && w.takeApart()->step() <= TakeApart::steps, qPrintable(where));
    // A value is hidden while, and only while, a practice task waits for it.
    const PracticeDialog *practice = w.practice()->dialog();
    const bool waiting = practice && !practice->series().isOver() && !practice->series().taskDone();
    int hidden = 0;
    for (const Label *value : {w.L75, w.L76, w.L77, w.L78, w.L79, w.L80})
        hidden += value->isConcealed();
    QVERIFY2(waiting ? hidden == 1 || hidden == 2 : hidden == 0,
             qPrintable(where + QStringLiteral(" (%1 hidden, dialog %2)").arg(hidden).arg(practice ? 1 : 0)));

    // The table shows what the formula gives for the texts now in a and b,
    // unless the formula fails for them, when the error path was taken.
    QStringList expected;
    try {
        const double a = ReadNumber(w.E35->text());
        const double b = ReadNumber(w.E36->text());
        const double summands[] = {a, b};
        // The five values computed; the last row repeats the one above.
        for (std::size_t row = 0; row + 1 < binomialCube().rows.size(); ++row)
            expected << toQString(FormatDecimal(1, 4, tableValue(binomialCube(), row, summands)));
    } catch (const FloatingPointError &) {
        return;
    }
    const QStringList shown{w.L75->text(), w.L76->text(), w.L77->text(), w.L78->text(), w.L79->text()};
    QVERIFY2(shown == expected, qPrintable(where + ": " + shown.join(' ') + " / " + expected.join(' ')));
    QCOMPARE(w.L80->text(), w.L79->text());
    checkPicture(w, where);
}

// The view shows the picture its scene gives, at the size and sharpness of
// the screen, in presentation mode too.
void RandomSessionTest::checkPicture(TFchem &w, const QString &where)
{
    CubePicture expected;
    try {
        const qreal ratio = w.PB7->devicePixelRatioF() * w.presentation()->scale();
        expected = paintPicture(w.sceneOf(ReadNumber(w.E35->text()), ReadNumber(w.E36->text())),
                                    w.viewLayoutSize(), ratio);
    } catch (const FloatingPointError &) {
        return; // the view keeps an older picture; the error path was taken
    }
    QVERIFY2(w.PB7->picture() == expected.picture, qPrintable(where));
}

QTEST_MAIN(RandomSessionTest)
#include "tst_randomsession.moc"
