// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileout/picturefile.h"

#include "fileout/saveprogress.h"
#include "toolkit/errorreport.h"
#include "platform/opendialog.h"
#include "platform/waitcursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include "fileout/svgwriter.h"

namespace {

// Passes what is written on to the file and asks after each piece whether
// to go on: the PNG writer stops at the first piece that fails.
class WatchedDevice : public QIODevice
{
public:
    // Keeps references only, so the target and the function must outlive the device. It opens
    // itself because QIODevice refuses to write while closed.
    WatchedDevice(QIODevice &target, const std::function<bool(qint64)> &keepGoing)
        : m_target(target)
        , m_keepGoing(keepGoing)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    // QIODevice demands this function; the device is open for writing only.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 written = m_target.write(data, length);
        if (written < 0)
            return -1;
        m_bytes += written;
        // Returns -1 although the piece has reached the target: this is how a stop gets through
        // the image writer. It arrives in finish() as a failed write, and the half-written file is
        // dropped there.
        return m_keepGoing(m_bytes) ? written : -1;
    }

private:
    QIODevice &m_target;
    const std::function<bool(qint64)> &m_keepGoing;
    qint64 m_bytes = 0;
};

// The file takes its name where everything was written, else it is gone.
std::optional<FileFailure> finish(QSaveFile &file, const QString &path, bool written)
{
    if (!written) {
        // The reason is collected before cancelWriting(), which sets an error of its own and would
        // replace the system's text.
        const FileFailure failure = fileFailure(path, file);
        file.cancelWriting();
        return failure;
    }
    // QSaveFile remembers a write that failed earlier, so commit() also reports errors that the
    // writers above it did not pass on.
    if (!file.commit())
        return fileFailure(path, file);
    return std::nullopt;
}

} // namespace

std::optional<FileFailure> writePngFile(const QImage &picture, const QString &path,
                                        const std::function<bool(qint64)> &keepGoing)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fileFailure(path, file);
    std::optional<WatchedDevice> watched;
    // Only wrapped when there is something to ask: calling an empty std::function would throw.
    if (keepGoing)
        watched.emplace(file, keepGoing);
    // The picture is saved while the arguments are evaluated, so finish() already gets the result.
    // The cast gives both branches one pointer type, and the format is named because a device has
    // no suffix to tell it by.
    return finish(file, path, picture.save(watched ? static_cast<QIODevice *>(&*watched) : &file, "PNG"));
}

std::optional<FileFailure> writeSvgFile(const QString &path, QSize viewSize, qreal scale, const QString &title,
                                        const std::function<void(QPainter &)> &paint)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fileFailure(path, file);
    // A view pixel is a CSS pixel: the picture opens at the size chosen.
    SvgWriter svg(&file, viewSize, scale, title, QCoreApplication::translate("PictureFile", "Gezeichnet mit Tessaron"));
    bool painted = false;
    {
        QPainter painter(&svg);
        if (painter.isActive()) {
            paint(painter);
            painted = true;
        }
    } // the writer writes the file's end here
    return finish(file, path, painted);
}

std::optional<FileFailure> writePdfFile(const QString &path, const QString &title,
                                        const std::function<bool(QPagedPaintDevice &)> &paint)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fileFailure(path, file);
    bool painted = false;
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Tessaron"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // Left, top, right and bottom: of A4's 210 × 297 mm this leaves 170 × 267 mm to paint on.
        pdf.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
        // A painter that paint opens on pdf has to end before pdf is destroyed at the end of this
        // block.
        painted = paint(pdf);
    } // the writer writes the file's end here
    return finish(file, path, painted);
}

bool writeFileOrSayWhy(QWidget *parent, const QString &path, const QString &title, const QString &notWritten,
                       const std::function<std::optional<FileFailure>()> &write)
{
    std::optional<FileFailure> failure;
    try {
        const WaitCursor busy; // a picture 8000 pixels wide takes seconds
        failure = write();
    } catch (const SaveCancelled &) {
        return false;
    } catch (const std::exception &thrown) {
        failure = FileFailure{ErrorReport::withFullStop(QString::fromUtf8(thrown.what())), QString()};
    }
    if (!failure)
        return true;
    openMessage(parent, QMessageBox::Warning, title,
                QStringLiteral("%1\n\n%2\n\n%3").arg(notWritten, QDir::toNativeSeparators(path), failure->reason),
                failure->systemText.isEmpty()
                    ? QString()
                    : QCoreApplication::translate("PictureFile", "Meldung des Systems: %1")
                          .arg(ErrorReport::withFullStop(failure->systemText)));
    return false;
}

// make returns nothing, so its results have to leave through what it captures; after false they
// may be incomplete and must not be used.
bool madeOrSayWhy(QWidget *parent, const QString &title, const QString &notMade, const std::function<void()> &make)
{
    try {
        make();
        return true;
    } catch (const std::exception &failure) {
        openMessage(parent, QMessageBox::Warning, title,
                    QStringLiteral("%1\n\n%2").arg(notMade, ErrorReport::withFullStop(QString::fromUtf8(failure.what()))));
        return false;
    }
}
