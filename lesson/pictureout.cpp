// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/pictureout.h"

#include "fileout/exportdialog.h"
#include "fileout/picturefile.h"
#include "fileout/savefiledialog.h"
#include "fileout/saveprogress.h"
#include "identity/identity.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "picture/pictureexport.h"
#include "toolkit/errorreport.h"
#include "platform/opendialog.h"
#include "textbridge/utf16text.h"
#include "toolkit/paintbox.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

// Copies the view's picture to the clipboard or saves it as a PNG or SVG file, through two actions
// that run under the host's error report. Copying takes what the view already shows, while saving
// calls the two stored callbacks for the scene and the view's size each time, so a file follows
// the fields as they read then.
PictureOut::PictureOut(const ViewHost &host, std::function<PictureScene()> scene, std::function<QSize()> viewSize)
    : ViewPart(Section::Out)
    , m_host(host)
    , m_scene(std::move(scene))
    , m_viewSize(std::move(viewSize))
{
    m_copy = new QAction(this);
    m_copy->setShortcut(QKeySequence::Copy);
    // Limited to the view's own focus, so that Ctrl+C in a text field still copies that field's
    // text. The save action keeps the default context and is added to the window instead.
    m_copy->setShortcutContext(Qt::WidgetShortcut);
    connect(m_copy, &QAction::triggered, this, [this] { m_host.errors->run([this] { copy(); }); });
    host.view->addAction(m_copy);

    m_save = new QAction(this);
    m_save->setShortcut(QKeySequence::Save);
    connect(m_save, &QAction::triggered, this, [this] { m_host.errors->run([this] { save(); }); });
    host.view->window()->addAction(m_save);
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &PictureOut::retranslate);
    // Gives the actions their first texts, so both must exist by now; later calls come from the
    // language notifier.
    retranslate();
}

void PictureOut::retranslate()
{
    m_copy->setText(tr("Bild kopieren"));
    m_save->setText(tr("Bild speichern …"));
}

// At the screen's resolution.
void PictureOut::copy()
{
    QGuiApplication::clipboard()->setImage(m_host.view->shownPicture());
}

void PictureOut::save()
{
    QWidget *const window = m_host.view->window();
    // Told before a size and a name are asked for: a picture that cannot be
    // drawn (or a and b that cannot be read).
    if (!madeOrSayWhy(window, tr("Bild speichern"), tr("Das Bild wurde nicht gespeichert."),
                      [this] { exportedPicture(m_scene(), m_viewSize(), PictureExport{}); }))
        return;
    // The chosen options are copied into the inner callback, which therefore doesn't need the
    // dialog once a path is known.
    openDialog<ExportDialog>(new ExportDialog(m_viewSize(), window), [this, window](ExportDialog *choice) {
        saveAskingWhere(window, tr("Bild speichern"), identityText(m_scene().identity->picture.name),
                        {{tr("PNG-Bild (*.png)"), QStringLiteral("png")},
                         {tr("SVG-Vektorbild (*.svg)"), QStringLiteral("svg")}},
                        [this, options = choice->options()](const QString &path) {
                            // Stays false when saveTo() throws before returning, so an exception
                            // also counts as not saved.
                            bool saved = false;
                            m_host.errors->run([&] { saved = saveTo(path, options); });
                            return saved;
                        });
    });
}

bool PictureOut::saveTo(const QString &path, const PictureExport &options)
{
    // Scene and size are taken once, before any writing, so the whole file is drawn from one
    // state.
    const PictureScene scene = m_scene();
    const QSize viewSize = m_viewSize();
    // Only the last ending counts, in any case: "cube.v2.SVG" is written as vectors, while
    // "cube.svg.png" or a name with no ending becomes a PNG.
    const bool asVectors = QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
    return writeFileOrSayWhy(m_host.view->window(), path, tr("Bild speichern"),
                             tr("Das Bild wurde nicht gespeichert."), [&] {
                                 if (!asVectors) {
                                     SaveProgress progress(m_host.view->window(),
                                                           tr("Das Bild wird gespeichert …"));
                                     const QImage picture = exportedPicture(
                                         scene, viewSize, options,
                                         [&](int painted, int boxes) { progress.drawn(painted, boxes); });
                                     auto failure = writePngFile(picture, path,
                                                                 [&](qint64 bytes) { return progress.written(bytes); });
                                     // A cancelled save also comes back as a failure; throwing
                                     // here keeps it apart from a real write error, which is
                                     // returned with its reason.
                                     if (failure && progress.wasCancelled())
                                         throw SaveCancelled();
                                     return failure;
                                 }
                                 // The scale goes to the file writer alone; the painter callback
                                 // draws at the view's layout size whatever scale was picked.
                                 return writeSvgFile(path, viewSize, options.scale, m_host.view->accessibleName(),
                                                     [&](QPainter &painter) {
                                                         paintExportedVectors(scene, viewSize, options.transparent,
                                                                              painter);
                                                     });
                             });
}
