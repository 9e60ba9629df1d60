// SPDX-License-Identifier: GPL-3.0-or-later
// The picture out of the program: the clipboard gets what the view shows, a
// file gets the same picture drawn at the size asked for, written whole or
// not at all.

#include "app/application.h"
#include "app/exportdialog.h"
#include "app/tfchem.h"
#include "cube/pictureexport.h"
#include "toolkit/paintbox.h"
#include "testhelpers.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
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

private:
    QImage shownScenePicture(qreal scale, bool transparent = false) const;

    std::unique_ptr<TFchem> m_window;
};

void ExportTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    setUpApplication();
}

void ExportTest::init()
{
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
    w.setApartStep(3); // as shown: the boxes apart too
    QGuiApplication::clipboard()->clear();
    w.copyPicture();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied, w.PB7->shownPicture().convertToFormat(QImage::Format_RGB32));

    // Ctrl+C on the focused view does the same.
    w.setApartStep(0);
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
    for (int y = 20; y < small.height() - 20; y += 7)
        for (int x = 20; x < small.width() - 20; x += 7) {
            const QRgb colour = small.pixel(x, y);
            bool uniform = true;
            for (int dy = -3; dy <= 3 && uniform; ++dy)
                for (int dx = -3; dx <= 3 && uniform; ++dx)
                    uniform = small.pixel(x + dx, y + dy) == colour;
            if (!uniform)
                continue;
            ++compared;
            differing += picture.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale)) != colour;
        }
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
    QVERIFY(m_window->savePictureTo(path, PictureExport{2, false}));
    QImage saved(path);
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), shownScenePicture(2).convertToFormat(QImage::Format_RGB32));
    // Nothing else is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Würfel.png")});

    QVERIFY(m_window->savePictureTo(path, PictureExport{1, true}));
    saved.load(path);
    QVERIFY(saved.hasAlphaChannel());
    QCOMPARE(saved.size(), QSize(693, 660));
}

void ExportTest::failedSaveSaysWhyAndLeavesNothing()
{
    QTemporaryDir folder;
    // A file where a folder should be: nothing can be created inside it.
    const QString blocker = folder.filePath(QStringLiteral("kein Ordner"));
    QFile(blocker).open(QIODevice::WriteOnly);
    const QString path = blocker + QStringLiteral("/Würfel.png");

    QString message;
    QTimer::singleShot(0, this, [&] {
        QTRY_COMPARE(visibleMessageBoxes().size(), 1);
        message = visibleMessageBoxes().first()->text();
        visibleMessageBoxes().first()->accept();
    });
    QVERIFY(!m_window->savePictureTo(path, PictureExport{}));
    QVERIFY(message.startsWith(QStringLiteral("Das Bild wurde nicht gespeichert.")));
    QVERIFY(message.contains(QDir::toNativeSeparators(path)));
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
}

QTEST_MAIN(ExportTest)
#include "tst_export.moc"
