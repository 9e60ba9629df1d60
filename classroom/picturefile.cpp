// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/picturefile.h"

#include "toolkit/errorreport.h"
#include "toolkit/waitcursor.h"

#include <QDir>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

// Writes to a temporary file that takes the place of path only at commit, so a failed save leaves
// an earlier picture there untouched. Returns an empty string on success, otherwise the sentence
// to show the user; writeFileOrSayWhy relies on this convention.
QString writePngFile(const QImage &picture, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Die Datei lässt sich nicht anlegen: %1").arg(file.errorString());
    if (!picture.save(&file, "PNG")) {
        // Read before cancelWriting, which replaces the error text with its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        return QStringLiteral("Das Bild ließ sich nicht schreiben: %1").arg(reason);
    }
    if (!file.commit())
        return QStringLiteral("Das Bild ließ sich nicht fertig schreiben: %1").arg(file.errorString());
    return QString();
}

// The picture is drawn in view coordinates whatever the scale. If paint throws, the file is
// dropped without a commit and the target stays as it was.
QString writeSvgFile(const QString &path, QSize viewSize, qreal scale, const QString &title,
                     const std::function<void(QPainter &)> &paint)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Die Datei lässt sich nicht anlegen: %1").arg(file.errorString());
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("Gezeichnet mit Tessaron"));
    // At 96 pixels per inch a view pixel is a CSS pixel: the picture opens
    // at the size chosen.
    svg.setResolution(96);
    // A view of 400 by 300 at scale 2 opens at 800 by 600, while the view box keeps the drawing's
    // coordinates at 400 by 300.
    svg.setSize((QSizeF(viewSize) * scale).toSize());
    svg.setViewBox(QRect(QPoint(0, 0), viewSize));
    {
        QPainter painter(&svg);
        if (!painter.isActive()) {
            file.cancelWriting();
            return QStringLiteral("Das Bild ließ sich nicht schreiben.");
        }
        paint(painter);
    } // the generator writes the file's end here
    // An earlier write error also makes commit fail, so writes need no checks of their own.
    if (!file.commit())
        return QStringLiteral("Das Bild ließ sich nicht fertig schreiben: %1").arg(file.errorString());
    return QString();
}

QString writePdfFile(const QString &path, const QString &title,
                     const std::function<bool(QPagedPaintDevice &)> &paint)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Die Datei lässt sich nicht anlegen: %1").arg(file.errorString());
    bool painted = false;
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Tessaron"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // The margins leave 170 by 267 mm of the A4 page's 210 by 297, and must be set before
        // paint reads the page layout.
        pdf.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
        painted = paint(pdf);
    } // the writer writes the file's end here
    if (!painted) {
        file.cancelWriting();
        return QStringLiteral("Das Dokument ließ sich nicht schreiben.");
    }
    if (!file.commit())
        return QStringLiteral("Das Dokument ließ sich nicht fertig schreiben: %1").arg(file.errorString());
    return QString();
}

bool writeFileOrSayWhy(QWidget *parent, const QString &path, const QString &title, const QString &notWritten,
                       const std::function<QString()> &write)
{
    QString error;
    try {
        // Its scope ends with the try block, before the message box opens.
        const WaitCursor busy; // a picture 8000 pixels wide takes seconds
        error = write();
    } catch (const std::exception &failure) {
        error = ErrorReport::withFullStop(QString::fromUtf8(failure.what()));
    }
    if (error.isEmpty())
        return true;
    // One arg call with all three texts fills the places in a single pass, so a "%3" inside a path
    // is not taken for a place.
    QMessageBox::warning(parent, title,
                         QStringLiteral("%1\n\n%2\n\n%3").arg(notWritten, QDir::toNativeSeparators(path), error));
    return false;
}
