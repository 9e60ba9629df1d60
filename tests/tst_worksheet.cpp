// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet on paper: one A4 page with the title, the identity, a and b,
// the term table whole and the cube as vectors; as a PDF file or through a
// printer. Read back with poppler's pdftotext and pdftoppm.

#include "app/application.h"
#include "app/tfchem.h"
#include "lesson/worksheetout.h"
#include "picture/boxcolours.h"
#include "testhelpers.h"
#include "toolkit/capitalsedit.h"
#include "toolkit/label.h"
#include "toolkit/verdana.h"
#include "worksheets/worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPdfWriter>
#include <QPainter>
#include <QFontMetricsF>
#include <QTest>

#include <memory>
#include <optional>

// Produces the worksheet through savePdfTo(), through printWorksheet() on a printer or PDF writer,
// and through the window's commands, then examines the result as extracted text, page information
// or pixels. Dialogs are answered by ModalDialogAnswer objects, which have to exist before the
// call that opens the dialog and stay alive until it has been answered. Each test and data row
// gets a new window; tests that enter nothing count on its starting values 3 and 4, hence the sum
// 343. Failures are tested as closely as successes: the message has to give the reason, and no
// worksheet file may be left behind.
class WorksheetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { m_window.reset(); }

    void pdfShowsTheLessonsTexts_data();
    void pdfShowsTheLessonsTexts();
    void pdfShowsTheCubesFourColours();
    void printerGetsTheSamePage();
    void failedPdfSaysWhyAndLeavesNothing();
    void cubeTooExtremeSaysWhyAndLeavesNothing();
    void pdfCommandAsksWhereThenSaves();
    void printCommandOpensThePrintDialog();
    void pdfCommandSaysFirstWhenNoPageCanBeMade();
    void longValuesKeepEveryPartOfThePage();

private:
    void enter(const QString &a, const QString &b);

    std::unique_ptr<TFchem> m_window;
};

namespace {

// Text taken from a PDF has line breaks where a value was wrapped and spaces that depend on the
// layout. Removing all white space from it, and from the expected text where that has any, lets
// the two be compared by their characters alone.
QString withoutSpace(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Looks only at the top level of the menu, not into submenus, and needs the exact text including
// the "…". Returns null when there is no such entry, so callers check before they trigger it.
QAction *viewMenuEntry(const TFchem &window, const QString &text)
{
    for (QAction *action : window.viewMenu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

void WorksheetTest::initTestCase()
{
    // Sends the standard paths to Qt's test locations, so the user's own settings and data stay
    // out of the run. It comes before the application is set up, in case that already asks for a
    // path.
    QStandardPaths::setTestModeEnabled(true);
    setUpApplication();
    // QSKIP in initTestCase() skips every test of the class, not just this function.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("poppler-utils (pdftotext, pdftoppm) is not installed; `make test` installs it");
}

void WorksheetTest::init()
{
    // Decimal commas on the page are expected in German form, so the locale is in place before the
    // window is built.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_window = std::make_unique<TFchem>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void WorksheetTest::enter(const QString &a, const QString &b)
{
    m_window->E35->setText(a);
    m_window->E36->setText(b);
    m_window->PB7P();
}

void WorksheetTest::pdfShowsTheLessonsTexts_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // What the page has to show, which may differ from what was typed: "2.5x" counts as 2,5 and
    // "1E1" as 10.
    QTest::addColumn<QString>("aOnPaper");
    QTest::addColumn<QString>("bOnPaper");
    QTest::addColumn<bool>("cutInTheWindow");

    QTest::newRow("3 and 4") << "3" << "4" << "3" << "4" << false;
    // Typed with a comma, the fields take a point; the page shows the comma.
    QTest::newRow("decimal comma typed") << "1,5" << "2,25" << "1,5" << "2,25" << false;
    QTest::newRow("decimal point typed") << "1.5" << "0.75" << "1,5" << "0,75" << false;
    // The number as read, never the raw text beside values of another number.
    QTest::newRow("read as far as it is a number") << "2.5x" << "1E1" << "2,5" << "10" << false;
    // The table cuts these values with "…"; the page shows them whole.
    QTest::newRow("long values") << "123456789012" << "987654321098" << "123456789012" << "987654321098" << true;
}

void WorksheetTest::pdfShowsTheLessonsTexts()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, aOnPaper);
    QFETCH(QString, bOnPaper);
    QFETCH(bool, cutInTheWindow);

    TFchem &w = *m_window;
    for (CapitalsEdit *field : {w.E35, w.E36}) {
        // With everything selected, the first key replaces the old value. Typing instead of
        // setText() takes each character through the field's own key handling, which the comma
        // rows depend on.
        field->selectAll();
        QTest::keyClicks(field, field == w.E35 ? a : b);
    }
    // A cut label shows its whole caption in its tool tip.
    QCOMPARE(!w.L77->toolTip().isEmpty(), cutInTheWindow);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    QVERIFY(w.worksheetOut()->savePdfTo(path));
    // The PDF has to be the only file, so a temporary file left beside it would fail here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Arbeitsblatt.pdf")});

    const QString text = pdfText(path);
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    QVERIFY2(text.contains(QStringLiteral("Tessaron")), qPrintable(text));
    QVERIFY2(withoutSpace(text).contains(QStringLiteral("(a+b)³=a³+3a²b+3ab²+b³")), qPrintable(text));
    for (const QString &line : {QStringLiteral("a = ") + aOnPaper, QStringLiteral("b = ") + bOnPaper}) {
        // escape() turns each space into a backslash and a space, which is then replaced by \s*,
        // so "a = 3" also matches "a=3". White space or the end of the text is required on both
        // sides, or "b = 4" would be found in "b = 45".
        const QRegularExpression whole(QStringLiteral("(^|\\s)") + QRegularExpression::escape(line).replace(QLatin1String("\\ "), QLatin1String("\\s*"))
                                       + QStringLiteral("(\\s|$)"));
        QVERIFY2(whole.match(text).hasMatch(), qPrintable(line + QStringLiteral(" not in:\n") + text));
    }
    // The six values as the window's table holds them, wrapped perhaps, never cut.
    for (const Label *value : {w.L75, w.L76, w.L77, w.L78, w.L79, w.L80}) {
        // An empty text is contained in any other, so without this check the next one would pass
        // for an empty label.
        QVERIFY(!value->text().isEmpty());
        QVERIFY2(withoutSpace(text).contains(withoutSpace(value->text())),
                 qPrintable(value->text() + QStringLiteral(" not in:\n") + text));
    }
    // No "…" anywhere on the page means that nothing was shortened, not even in the row with
    // twelve-digit numbers.
    QVERIFY(!text.contains(QStringLiteral("…")));
    // The footer with the day.
    const QString today = QLocale(QLocale::German, QLocale::Germany).toString(QDate::currentDate(), QStringLiteral("d. MMMM yyyy"));
    QVERIFY2(text.contains(QStringLiteral("Erstellt mit Tessaron am ") + today), qPrintable(text));
}

void WorksheetTest::pdfShowsTheCubesFourColours()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    QVERIFY(m_window->worksheetOut()->savePdfTo(path));
    // With -singlefile the tool writes page.png without a page number in the name, which the next
    // line relies on.
    QVERIFY(runPoppler(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"),
                        path, folder.filePath(QStringLiteral("page"))}));
    const QImage page(folder.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    // A4 at 60 dots per inch: 496 × 702.
    QCOMPARE(page.size(), QSize(496, 702));

    // Below the table, where only the cube is: each of its four colours.
    const QRgb colours[] = {BoxColours::cubeA, BoxColours::boxA2B, BoxColours::boxAB2, BoxColours::cubeB};
    for (QRgb colour : colours) {
        int found = 0;
        // The rows start at half the height, so coloured marks further up the page cannot stand in
        // for the cube. Both colours get full alpha before they are compared, so only red, green
        // and blue decide.
        for (int y = page.height() / 2; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                found += (page.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u);
        // Only exact matches count; pixels blended at the edges do not. Asking for more than 200
        // keeps a few chance hits from passing as a face.
        QVERIFY2(found > 200, qPrintable(QStringLiteral("%1: %2 pixels").arg(colour, 0, 16).arg(found)));
    }
}

// The print dialog hands the same page to a printer; Qt's own PDF printer
// stands in for one here.
void WorksheetTest::printerGetsTheSamePage()
{
    // Declared before the printer, so it is destroyed after it and the folder outlives whatever
    // still writes there.
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("gedruckt.pdf")));
    // The printer lives on while the file is read below, so printWorksheet() has to have finished
    // its painting for the PDF to be complete.
    QVERIFY(printWorksheet(printer, m_window->worksheet()));

    const QString printed = pdfText(printer.outputFileName());
    QVERIFY2(printed.contains(QStringLiteral("Tessaron")), qPrintable(printed));
    // With 3 and 4 the parts are 27 + 108 + 144 + 64 = 343.
    QVERIFY2(withoutSpace(printed).contains(QStringLiteral("a³+3a²b+3ab²+b³=343")), qPrintable(printed));
    // A failed pdfinfo becomes an empty text, which then fails the two checks below.
    const QString info = QString::fromUtf8(runPoppler(QStringLiteral("pdfinfo"), {printer.outputFileName()}).value_or(QByteArray()));
    // The line break after the 1 matters: without it, 10 or 12 pages would match too.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
}

void WorksheetTest::failedPdfSaysWhyAndLeavesNothing()
{
    QTemporaryDir folder;
    const QString path = pathBehindAFile(folder.path(), QStringLiteral("Arbeitsblatt.pdf"));

    QString message;
    // The text is read before accept(), as the box may be gone afterwards. The answer is set up
    // before saving starts, so it is ready whenever the box opens.
    const ModalDialogAnswer<QMessageBox> box([&](QMessageBox *shown) { message = shown->text(), shown->accept(); });
    QVERIFY(!m_window->worksheetOut()->savePdfTo(path));
    QTRY_VERIFY(box.answered());
    QVERIFY(message.startsWith(QStringLiteral("Das Arbeitsblatt wurde nicht gespeichert.")));
    QVERIFY(message.contains(QDir::toNativeSeparators(path)));
    // Only the file that blocks the path is left; no part of a PDF may lie beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("kein Ordner")});
}

void WorksheetTest::cubeTooExtremeSaysWhyAndLeavesNothing()
{
    // The cube of 1E103 is 1E309, beyond the largest double of about 1.8E308, so the calculation
    // overflows although the number itself can be read.
    m_window->E35->setText(QStringLiteral("1E103"));
    // The view has told it already.
    QTRY_COMPARE(visibleMessageBoxes().size(), 1);
    visibleMessageBoxes().first()->accept();
    // The view's own box has to be gone first, or the answer set up below could catch it instead
    // of the one about saving.
    QTRY_VERIFY(visibleMessageBoxes().isEmpty());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    QString message;
    // Held in an optional so that emplace() can put a new, unanswered object in its place for the
    // printing part.
    std::optional<ModalDialogAnswer<QMessageBox>> box;
    box.emplace([&](QMessageBox *shown) { message = shown->text(), shown->accept(); });
    QVERIFY(!m_window->worksheetOut()->savePdfTo(path));
    QTRY_VERIFY(box->answered());
    QVERIFY2(message.startsWith(QStringLiteral("Das Arbeitsblatt wurde nicht gespeichert.")), qPrintable(message));
    QVERIFY2(message.endsWith(QStringLiteral("Gleitkommaüberlauf.")), qPrintable(message));
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    // Printing says so before a printer is chosen.
    message.clear();
    box.emplace([&](QMessageBox *shown) { message = shown->text(), shown->accept(); });
    // Not expected to be used. It closes the print dialog should one open, so the test fails at
    // the last check instead of waiting for a user.
    const ModalDialogAnswer<QPrintDialog> printDialog([](QPrintDialog *dialog) { dialog->reject(); });
    m_window->worksheetOut()->print();
    QTRY_COMPARE(message, QStringLiteral("Das Arbeitsblatt wurde nicht gedruckt.\n\nGleitkommaüberlauf."));
    QVERIFY(!printDialog.answered());
}

// From the menu: the file dialog suggests "Arbeitsblatt.pdf"; the page is
// written where the user says.
void WorksheetTest::pdfCommandAsksWhereThenSaves()
{
    QTemporaryDir folder;
    QString suggested;
    const ModalDialogAnswer<QFileDialog> fileDialog([&](QFileDialog *files) {
        // "fileNameEdit" is the object name inside Qt's own file dialog; a native dialog has no
        // such child. In that case the dialog is rejected, and the test fails on the empty
        // suggestion rather than hanging.
        auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return QMetaObject::invokeMethod(files, "reject"), void();
        // Read before the name is overwritten below, since this is what the dialog suggested.
        suggested = name->text();
        files->setDirectory(folder.path());
        name->setText(QStringLiteral("Blatt 1")); // no suffix: the PDF's is added
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(files, "accept");
    });
    QAction *pdf = viewMenuEntry(*m_window, QStringLiteral("Arbeitsblatt als PDF speichern …"));
    QVERIFY(pdf);
    pdf->trigger();
    QTRY_VERIFY(fileDialog.answered());
    QCOMPARE(suggested, QStringLiteral("Arbeitsblatt.pdf"));
    // Written once the dialog has gone.
    QTRY_COMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Blatt 1.pdf")});
    QVERIFY(pdfText(folder.filePath(QStringLiteral("Blatt 1.pdf"))).contains(QStringLiteral("Tessaron")));
}

// Ctrl+P opens Qt's print dialog in German for A4; cancelled, nothing happens.
void WorksheetTest::printCommandOpensThePrintDialog()
{
    QString title;
    QPageSize pageSize;
    const ModalDialogAnswer<QPrintDialog> printDialog([&](QPrintDialog *dialog) {
        title = dialog->windowTitle();
        // Copied while the dialog is open; the checks run after it has been rejected.
        pageSize = dialog->printer()->pageLayout().pageSize();
        dialog->reject();
    });
    // Sent to the window itself: init() gives no field or view the focus here, and the shortcut
    // has to work all the same.
    QTest::keyClick(m_window.get(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(printDialog.answered());
    QCOMPARE(title, QStringLiteral("Arbeitsblatt drucken"));
    QCOMPARE(pageSize.id(), QPageSize::A4);
    // Cancelling is not an error, so no message may follow.
    QVERIFY(visibleMessageBoxes().isEmpty());
}

// A page that cannot be made is told before the file dialog opens.
void WorksheetTest::pdfCommandSaysFirstWhenNoPageCanBeMade()
{
    m_window->E35->setText(QStringLiteral("1E103"));
    QTRY_COMPARE(visibleMessageBoxes().size(), 1); // the view told it
    visibleMessageBoxes().first()->accept();
    QTRY_VERIFY(visibleMessageBoxes().isEmpty());

    QString message;
    const ModalDialogAnswer<QMessageBox> box([&](QMessageBox *shown) { message = shown->text(), shown->accept(); });
    // Only there to notice and close a file dialog that should not open; answered() has to stay
    // false.
    const ModalDialogAnswer<QFileDialog> files([](QFileDialog *dialog) { QMetaObject::invokeMethod(dialog, "reject"); });
    QAction *pdf = viewMenuEntry(*m_window, QStringLiteral("Arbeitsblatt als PDF speichern …"));
    QVERIFY(pdf);
    pdf->trigger();
    QTRY_VERIFY(box.answered());
    QVERIFY(!files.answered());
    QCOMPARE(message, QStringLiteral("Das Arbeitsblatt wurde nicht gespeichert.\n\nGleitkommaüberlauf."));
}

// Values too long for two lines are shortened with "…" on paper; every part
// of the page is still there, and nothing comes near the footer.
void WorksheetTest::longValuesKeepEveryPartOfThePage()
{
    // A copy, so the window keeps its values. Only two texts are replaced and nothing is
    // calculated again, which is why the sum is still expected as 343 further down.
    Worksheet sheet = m_window->worksheet();
    sheet.summands[0].value = QStringLiteral("0,") + QString(3000, QLatin1Char('0')) + QStringLiteral("3");
    sheet.rows[2].value = QString(600, QLatin1Char('7'));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lang.pdf"));
    // Written directly rather than by savePdfTo(), which is given only a path and so could not be
    // handed the altered sheet.
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
    QVERIFY(printWorksheet(pdf, sheet));
    const QString text = pdfText(path);
    // Exactly two, one for each value made too long; a third would mean that an ordinary text was
    // cut as well.
    QVERIFY2(text.count(QStringLiteral("…")) == 2, qPrintable(text));
    for (const QString &part : {QStringLiteral("b=4"), QStringLiteral("3ab²"), QStringLiteral("Summe"),
                                QStringLiteral("a³+3a²b+3ab²+b³=343"), QStringLiteral("ErstelltmitTessaron")})
        QVERIFY2(withoutSpace(text).contains(part), qPrintable(part + QStringLiteral(" missing from:\n") + text));
    const QString info = QString::fromUtf8(runPoppler(QStringLiteral("pdfinfo"), {path}).value_or(QByteArray()));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))), qPrintable(info));

    // Drawn at two pixels a point: the cube is there, and a strip above the
    // footer stays white.
    const QSizeF page(595.3 - 2 * 56.7, 841.9 - 2 * 42.5);
    QImage drawn((page * 2).toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the strip checked below has to be white wherever
    // nothing was drawn.
    drawn.fill(Qt::white);
    {
        // The painter has a block of its own so that it has ended before the pixels are read.
        QPainter painter(&drawn);
        painter.scale(2, 2);
        paintWorksheet(painter, QRectF(QPointF(0, 0), page), sheet);
    }
    // The footer is taken as one line of this font at the very bottom of the page.
    const qreal footerTop = page.height() - QFontMetricsF(verdana(9)).height();
    // Checks the six points above the footer and stops a pixel short of it. With footerTop at 745
    // these are rows 1478 to 1488.
    for (int y = int((footerTop - 6) * 2); y < int(footerTop * 2) - 1; ++y)
        for (int x = 0; x < drawn.width(); ++x)
            QVERIFY2(drawn.pixel(x, y) == qRgb(255, 255, 255), qPrintable(QStringLiteral("drawn at %1,%2").arg(x).arg(y)));
    bool blue = false;
    // The first hit ends both loops. pixel() gives full alpha for this image format, so the colour
    // is compared as it is.
    for (int y = drawn.height() / 2; y < drawn.height() && !blue; ++y)
        for (int x = 0; x < drawn.width() && !blue; ++x)
            blue = drawn.pixel(x, y) == BoxColours::cubeB;
    QVERIFY2(blue, "no cube below the table");
}

// Creates the QApplication the widgets need before it runs the tests. The moc file is included
// below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(WorksheetTest)
#include "tst_worksheet.moc"
