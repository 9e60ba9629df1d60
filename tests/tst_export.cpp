// SPDX-License-Identifier: GPL-3.0-or-later
// The picture out of the program: the clipboard gets what the view shows, a
// file gets the same picture drawn at the size asked for, written whole or
// not at all.

#include "app/application.h"
#include "app/tfchem.h"
#include "fileout/exportdialog.h"
#include "lesson/pictureout.h"
#include "lesson/takeapart.h"
#include "lesson/unitsquares.h"
#include "picture/pictureexport.h"
#include "testhelpers.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/paintbox.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QDir>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QLabel>
#include <QSettings>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <memory>

class ExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { m_window.reset(); }

    void copyPutsTheShownPictureOnTheClipboard();
    void largerPicturesAreDrawnNotEnlarged_data();
    void largerPicturesAreDrawnNotEnlarged();
    void transparentExactlyWhereWhite();
    void savedFileIsThePicture();
    void failedSaveSaysWhyAndLeavesNothing();
    void dialogOffersSizesAndWidth();
    void dialogRemembersTheLastChoice();
    void svgIsThePictureAsVectors_data();
    void svgIsThePictureAsVectors();
    void svgSizeAndBackground();
    void saveCommandAsksSizeThenNameAndKind_data();
    void saveCommandAsksSizeThenNameAndKind();
    void saveCommandSaysFirstWhenNoPictureCanBeDrawn();
    void slowSaveShowsProgressAndCancels();

private:
    QImage shownScenePicture(qreal scale, bool transparent = false) const;

    std::unique_ptr<TFchem> m_window;
};

namespace {

// Calls visit(x, y, colour) for every step-th pixel, `border` pixels in from
// the picture's edges, whose 7 × 7 neighbourhood is all its colour: away
// from the outlines, lines and text, where another drawing of the same faces
// must show the same colour.
template <typename Visit>
void forEachPixelAwayFromEdges(const QImage &picture, int border, int step, Visit &&visit)
{
    for (int y = border; y < picture.height() - border; y += step)
        for (int x = border; x < picture.width() - border; x += step) {
            const QRgb colour = picture.pixel(x, y);
            bool uniform = true;
            for (int dy = -3; dy <= 3 && uniform; ++dy)
                for (int dx = -3; dx <= 3 && uniform; ++dx)
                    uniform = picture.pixel(x + dx, y + dy) == colour;
            if (uniform)
                visit(x, y, colour);
        }
}

} // namespace

void ExportTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    setUpApplication();
}

void ExportTest::init()
{
    // Each test starts with no choice remembered.
    QSettings(QStringLiteral("Tessaron"), QStringLiteral("Tessaron")).remove(QStringLiteral("export"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_window = std::make_unique<TFchem>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QImage ExportTest::shownScenePicture(qreal scale, bool transparent) const
{
    return exportedPicture(m_window->sceneOf(3, 4), m_window->viewLayoutSize(), PictureExport{scale, transparent});
}

void ExportTest::copyPutsTheShownPictureOnTheClipboard()
{
    TFchem &w = *m_window;
    w.takeApart()->setStep(3); // as shown: the boxes apart too
    QGuiApplication::clipboard()->clear();
    w.pictureOut()->copy();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied, w.PB7->shownPicture().convertToFormat(QImage::Format_RGB32));

    // Ctrl+C on the focused view does the same.
    w.takeApart()->setStep(0);
    QApplication::setActiveWindow(&w);
    w.PB7->setFocus();
    QTRY_VERIFY(w.PB7->hasFocus());
    QTest::keyClick(w.PB7, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             w.PB7->shownPicture().convertToFormat(QImage::Format_RGB32));
}

void ExportTest::largerPicturesAreDrawnNotEnlarged_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("size");

    QTest::newRow("1x") << 1.0 << QSize(693, 660);
    QTest::newRow("2x") << 2.0 << QSize(1386, 1320);
    QTest::newRow("4x") << 4.0 << QSize(2772, 2640);
    QTest::newRow("1000 pixels wide") << 1000.0 / 693 << QSize(1000, 952);
}

void ExportTest::largerPicturesAreDrawnNotEnlarged()
{
    QFETCH(qreal, scale);
    QFETCH(QSize, size);

    const QImage small = m_window->PB7->picture();
    const QImage picture = shownScenePicture(scale);
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.devicePixelRatio(), 1.0);
    if (scale == 1) {
        QCOMPARE(picture, small); // byte for byte the view's picture
        return;
    }
    // The same faces: away from edges and text, each pixel of the view's
    // picture has the colour of the middle of its area in the larger one.
    int compared = 0, differing = 0;
    forEachPixelAwayFromEdges(small, 20, 7, [&](int x, int y, QRgb colour) {
        ++compared;
        differing += picture.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale)) != colour;
    });
    QVERIFY(compared > 3000);
    QCOMPARE(differing, 0);
    // And sharper than an enlargement: its outlines are thinner than a
    // pixel of the view's picture drawn larger.
    QVERIFY(picture != small.scaled(size));
}

void ExportTest::transparentExactlyWhereWhite()
{
    const QImage white = shownScenePicture(2);
    const QImage clear = shownScenePicture(2, true);
    QCOMPARE(clear.size(), white.size());
    QVERIFY(clear.hasAlphaChannel());
    int transparent = 0;
    for (int y = 0; y < white.height(); ++y)
        for (int x = 0; x < white.width(); ++x) {
            const bool isWhite = (white.pixel(x, y) | 0xff000000u) == 0xffffffffu;
            const QRgb pixel = clear.pixel(x, y);
            if (isWhite) {
                ++transparent;
                QCOMPARE(qAlpha(pixel), 0);
            } else {
                QCOMPARE(qAlpha(pixel), 255);
                QCOMPARE(pixel | 0xff000000u, white.pixel(x, y) | 0xff000000u);
            }
        }
    QVERIFY(transparent > 100000);
}

void ExportTest::savedFileIsThePicture()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Würfel.png"));
    QVERIFY(m_window->pictureOut()->saveTo(path, PictureExport{2, false}));
    QImage saved(path);
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), shownScenePicture(2).convertToFormat(QImage::Format_RGB32));
    // Nothing else is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Würfel.png")});

    QVERIFY(m_window->pictureOut()->saveTo(path, PictureExport{1, true}));
    saved.load(path);
    QVERIFY(saved.hasAlphaChannel());
    QCOMPARE(saved.size(), QSize(693, 660));
}

void ExportTest::failedSaveSaysWhyAndLeavesNothing()
{
    QTemporaryDir folder;
    const QString path = pathBehindAFile(folder.path(), QStringLiteral("Würfel.png"));
    const QString blocker = QFileInfo(path).path();

    QString message;
    QString details;
    const ModalDialogAnswer<QMessageBox> box([&](QMessageBox *shown) {
        message = shown->text();
        details = shown->detailedText();
        shown->accept();
    });
    QVERIFY(!m_window->pictureOut()->saveTo(path, PictureExport{}));
    QTRY_VERIFY(box.answered());
    QVERIFY(message.startsWith(QStringLiteral("Das Bild wurde nicht gespeichert.")));
    QVERIFY(message.contains(QDir::toNativeSeparators(path)));
    // The cause in the program's words; the system's text only as the detail.
    QVERIFY2(message.endsWith(QStringLiteral("“ ist eine Datei, kein Ordner.")), qPrintable(message));
    QVERIFY2(details.startsWith(QStringLiteral("Meldung des Systems: ")) && details.endsWith(QLatin1Char('.')),
             qPrintable(details));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("kein Ordner")});
    QCOMPARE(QFileInfo(blocker).size(), 0);
}

void ExportTest::dialogOffersSizesAndWidth()
{
    ExportDialog dialog(QSize(693, 660), m_window.get());
    QCOMPARE(dialog.sizeChoice()->count(), 4);
    QCOMPARE(dialog.sizeChoice()->itemText(1), QStringLiteral("2× (1386 × 1320 Pixel)"));
    QCOMPARE(dialog.options().scale, 1.0);
    QVERIFY(!dialog.widthField()->isEnabled());
    dialog.sizeChoice()->setCurrentIndex(2);
    QCOMPARE(dialog.options().scale, 4.0);
    dialog.sizeChoice()->setCurrentIndex(3);
    QVERIFY(dialog.widthField()->isEnabled());
    dialog.widthField()->setValue(1000);
    QCOMPARE(dialog.options().scale, 1000.0 / 693);
    QVERIFY(!dialog.options().transparent);

    // The range is told beside the field; what is typed beyond it is not taken.
    auto *range = dialog.findChild<QLabel *>(QStringLiteral("widthRange"));
    QVERIFY(range);
    QCOMPARE(range->text(), QStringLiteral("100 bis 8000 Pixel"));
    QCOMPARE(dialog.transparentChoice()->text(), QStringLiteral("Transparenter Hintergrund"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(range->isVisible());
    // Room between the check box's text and the dialog's edge.
    QVERIFY(dialog.transparentChoice()->geometry().right() < dialog.width() - dialog.fontMetrics().height());
}

// The choice accepted last is the next dialog's; a cancelled one is forgotten.
void ExportTest::dialogRemembersTheLastChoice()
{
    {
        ExportDialog dialog(QSize(693, 660), m_window.get());
        dialog.sizeChoice()->setCurrentIndex(3);
        dialog.widthField()->setValue(1234);
        dialog.transparentChoice()->setChecked(true);
        dialog.accept();
    }
    {
        ExportDialog dialog(QSize(693, 660), m_window.get());
        QCOMPARE(dialog.sizeChoice()->currentIndex(), 3);
        QCOMPARE(dialog.options().scale, 1234.0 / 693);
        QVERIFY(dialog.options().transparent);
        dialog.sizeChoice()->setCurrentIndex(2);
        dialog.reject();
    }
    ExportDialog dialog(QSize(693, 660), m_window.get());
    QCOMPARE(dialog.options().scale, 1234.0 / 693);
}

namespace {

// SVG text drawn at the view's size onto white.
QImage renderedSvgText(const QByteArray &text, QSize size)
{
    QSvgRenderer svg(text);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    svg.render(&painter);
    return picture;
}

// The SVG file drawn at the view's size onto white.
QImage renderedSvg(const QString &path, QSize size)
{
    QSvgRenderer svg(path);
    if (!svg.isValid())
        return {};
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    svg.render(&painter);
    return picture;
}

} // namespace

void ExportTest::svgIsThePictureAsVectors_data()
{
    QTest::addColumn<int>("apartStep");
    QTest::addColumn<bool>("unitSquares");
    QTest::addColumn<QList<int>>("hiddenItems"); // of the check list; 8 is the labels

    QTest::newRow("as it starts") << 0 << false << QList<int>{};
    QTest::newRow("apart") << 4 << false << QList<int>{};
    QTest::newRow("without a³ and labels") << 0 << false << QList<int>{0, 8};
    QTest::newRow("unit squares, apart") << 2 << true << QList<int>{};
}

// The same faces as the picture: away from edges, lines and text, every
// pixel of the SVG drawn at the view's size has the picture's colour.
void ExportTest::svgIsThePictureAsVectors()
{
    QFETCH(int, apartStep);
    QFETCH(bool, unitSquares);
    QFETCH(QList<int>, hiddenItems);

    TFchem &w = *m_window;
    w.takeApart()->setStep(apartStep);
    if (unitSquares)
        w.unitSquares()->action()->trigger();
    for (int item : hiddenItems)
        w.CL1->setChecked(item, false);
    w.PB7P();

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Würfel.svg"));
    QVERIFY(w.pictureOut()->saveTo(path, PictureExport{}));
    const QImage picture = w.PB7->picture();
    const QImage rendered = renderedSvg(path, picture.size());
    QVERIFY(!rendered.isNull());

    int compared = 0, differing = 0;
    forEachPixelAwayFromEdges(picture, 4, 1, [&](int x, int y, QRgb colour) {
        ++compared;
        differing += rendered.pixel(x, y) != colour;
    });
    QVERIFY2(compared > picture.width() * picture.height() / 2, qPrintable(QString::number(compared)));
    QCOMPARE(differing, 0);

    // The labels are text in the file, each where the picture has one.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(file.readAll());
    const bool labels = !hiddenItems.contains(8);
    QCOMPARE(svgText.contains(QStringLiteral(">a²b<")), labels);

    // Only labels that show: the picture without any one of them differs,
    // so that copying, searching or reading the file aloud finds no label
    // of a face nobody sees.
    static const QRegularExpression textElement(QStringLiteral("<text[^>]*>[^<]*</text>"));
    const QImage whole = renderedSvgText(svgText.toUtf8(), picture.size());
    int texts = 0;
    for (const QRegularExpressionMatch &match : textElement.globalMatch(svgText)) {
        ++texts;
        QString without = svgText;
        without.remove(match.capturedStart(), match.capturedLength());
        QVERIFY2(renderedSvgText(without.toUtf8(), picture.size()) != whole, qPrintable(match.captured()));
    }
    QCOMPARE(texts > 0, labels);
}

void ExportTest::svgSizeAndBackground()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Würfel.svg"));
    QVERIFY(m_window->pictureOut()->saveTo(path, PictureExport{2, false}));
    QSvgRenderer white(path);
    QVERIFY(white.isValid());
    QCOMPARE(white.viewBoxF(), QRectF(0, 0, 693, 660));
    // Opens at the size chosen: twice the view's, a view pixel a CSS pixel.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svgText = file.readAll();
    const QRegularExpressionMatch width = QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)mm\"")).match(QString::fromUtf8(svgText));
    QVERIFY2(width.hasMatch(), svgText.left(400).constData());
    QCOMPARE(qRound(width.captured(1).toDouble() / 25.4 * 96), 1386);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Würfel.svg")});

    // Drawn onto nothing: white, or nothing where transparent.
    const auto drawnOnNothing = [](QSvgRenderer &svg) {
        QImage picture(693, 660, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        svg.render(&painter);
        return picture;
    };
    QCOMPARE(drawnOnNothing(white).pixel(5, 5), qRgb(255, 255, 255));
    QVERIFY(m_window->pictureOut()->saveTo(path, PictureExport{1, true}));
    QSvgRenderer clear(path);
    const QImage clearPicture = drawnOnNothing(clear);
    QCOMPARE(qAlpha(clearPicture.pixel(5, 5)), 0);
    QCOMPARE(clearPicture.pixel(346, 330) | 0xff000000u, m_window->PB7->picture().pixel(346, 330));
}

void ExportTest::saveCommandAsksSizeThenNameAndKind_data()
{
    QTest::addColumn<int>("kind"); // 0 PNG, 1 SVG, picked in the file dialog
    QTest::addColumn<QString>("typedName"); // after picking the kind; empty: the name suggested
    QTest::addColumn<QString>("savedName");

    QTest::newRow("PNG as suggested") << 0 << QString() << "Würfel.png";
    QTest::newRow("SVG picked: the suffix follows") << 1 << QString() << "Würfel.svg";
    QTest::newRow("no suffix typed, SVG picked") << 1 << "Tafelbild" << "Tafelbild.svg";
    QTest::newRow("other suffix typed") << 0 << "Tafel.v2" << "Tafel.v2.png";
    QTest::newRow("SVG typed, PNG kind") << 0 << "Tafel.SVG" << "Tafel.SVG";
}

// Ctrl+S: the size first, then the file dialog, where the kind picked sets
// the name's suffix; what is written follows the suffix.
void ExportTest::saveCommandAsksSizeThenNameAndKind()
{
    QFETCH(int, kind);
    QFETCH(QString, typedName);
    QFETCH(QString, savedName);

    QTemporaryDir folder;
    QString suggested, afterPicking;
    bool sizeAsked = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *size = qobject_cast<ExportDialog *>(modal)) {
            sizeAsked = true;
            size->sizeChoice()->setCurrentIndex(1); // 2×
            size->accept();
        } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *kinds = files->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            if (!name || !kinds)
                return QMetaObject::invokeMethod(files, "reject"), void();
            suggested = name->text();
            kinds->setCurrentIndex(kind);
            emit kinds->activated(kind); // as when the user picks it
            afterPicking = name->text();
            if (!typedName.isEmpty())
                name->setText(typedName);
            files->setDirectory(folder.path());
            QMetaObject::invokeMethod(files, "accept");
            answer.stop();
        }
    });
    answer.start(20);
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!answer.isActive());

    QVERIFY(sizeAsked);
    QCOMPARE(suggested, QStringLiteral("Würfel.png"));
    if (typedName.isEmpty())
        QCOMPARE(afterPicking, kind == 1 ? QStringLiteral("Würfel.svg") : QStringLiteral("Würfel.png"));
    // Written once the dialog has gone.
    QTRY_COMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{savedName});
    const QString path = QDir(folder.path()).filePath(savedName);
    if (savedName.endsWith(QStringLiteral(".png"))) {
        QCOMPARE(QImage(path).size(), QSize(1386, 1320));
    } else {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
    }
}

// A picture that cannot be drawn is told before anything is asked: no size
// dialog, no file dialog, no file.
void ExportTest::saveCommandSaysFirstWhenNoPictureCanBeDrawn()
{
    // So small that the cube cannot be scaled to the view.
    m_window->E35->setText(QStringLiteral("4.9E-324"));
    m_window->E36->setText(QStringLiteral("4.9E-324"));
    QTRY_COMPARE(visibleMessageBoxes().size(), 1); // the view told it
    visibleMessageBoxes().first()->accept();
    QTRY_VERIFY(visibleMessageBoxes().isEmpty());

    QString message;
    bool otherDialog = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            message = box->text();
            box->accept();
            answer.stop();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            otherDialog = true;

            dialog->reject();
        }
    });
    answer.start(20);
    QApplication::setActiveWindow(m_window.get()); // back from the closed box
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!answer.isActive());
    QVERIFY(!otherDialog);
    QVERIFY2(message.startsWith(QStringLiteral("Das Bild wurde nicht gespeichert.\n\n")), qPrintable(message));
    QVERIFY(message.endsWith(QLatin1Char('.')));
}

// A picture 8000 pixels wide takes seconds: a progress dialog shows, and
// "Abbrechen" stops the save with nothing left behind and nothing said.
void ExportTest::slowSaveShowsProgressAndCancels()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Groß.png"));
    bool progressShown = false;
    BoxCounter boxes;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<QProgressDialog *>(widget); progress && progress->isVisible()) {
                progressShown = true;
                QCOMPARE(progress->labelText(), QStringLiteral("Das Bild wird gespeichert …"));
                progress->cancel();
                answer.stop();
            }
    });
    answer.start(20);
    QVERIFY(!m_window->pictureOut()->saveTo(path, PictureExport{8000.0 / 693, false}));
    QVERIFY(progressShown);
    QCOMPARE(boxes.shown, 0);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // Not cancelled, the same save goes through.
    QVERIFY(m_window->pictureOut()->saveTo(path, PictureExport{2000.0 / 693, false}));
    QCOMPARE(QImage(path).width(), 2000);
}

QTEST_MAIN(ExportTest)
#include "tst_export.moc"
