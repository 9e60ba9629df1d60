// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/presentation.h"

#include "picture/picture.h"
#include "language/language.h"
#include "language/languagenotifier.h"

#include "toolkit/errorreport.h"
#include "toolkit/layoutscaler.h"
#include "platform/pagefullscreen.h"
#include "toolkit/paintbox.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <QtMath>

Presentation::Presentation(const ViewHost &host, const std::vector<QWidget *> &tables,
                           const std::vector<QWidget *> &sized, QSize layoutSize)
    : ViewPart(Section::View)
    , m_host(host)
    , m_window(host.view->window())
    , m_layoutSize(layoutSize)
    , m_scaler(std::make_unique<LayoutScaler>(m_window, tables, sized))
{
    m_present = new QAction(this);
    m_present->setCheckable(true);
    m_present->setShortcut(Qt::Key_F11);
    connect(m_present, &QAction::toggled, this, [this](bool on) {
        setPageFullScreen(on);
        m_host.errors->run([&] { setOn(on); });
    });

    m_leave = new QAction(this);
    m_leave->setShortcut(Qt::Key_Escape);
    m_leave->setEnabled(false);
    connect(m_leave, &QAction::triggered, m_present, [this] { m_present->setChecked(false); });

    m_window->addAction(m_present);
    m_window->addAction(m_leave);
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &Presentation::retranslate);
    retranslate();
#ifdef Q_OS_WASM
    // In a browser the page fills the screen after the window has, and the
    // user may give it back with the browser's Escape: the window is fitted
    // to the page's new size.
    connect(m_window->screen(), &QScreen::geometryChanged, this, [this] {
        if (m_on)
            m_host.errors->run([&] { setOn(false), setOn(true); });
    });
#endif
}

void Presentation::retranslate()
{
    m_present->setText(tr("Präsentation"));
    m_present->setToolTip(tr("Das Fenster füllt den ganzen Bildschirm, alles wird vergrößert"));
    m_leave->setText(tr("Präsentation beenden"));
}

Presentation::~Presentation()
{
    if (m_on)
        letterOtherWindows(false);
}

namespace {

QFont enlarged(QFont font, qreal factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

} // namespace

// Menus, tool tips, message boxes and dialogs are windows of their own,
// which take no font from the window: while presenting, each is lettered
// larger when it is first made ready to show, and those there already at once.
void Presentation::letterOtherWindows(bool larger)
{
    if (larger) {
        m_normalToolTipFont = QToolTip::font();
        QToolTip::setFont(enlarged(m_normalToolTipFont, m_scale));
        for (QWidget *window : QApplication::topLevelWidgets())
            letterLarger(window);
        qApp->installEventFilter(this);
        return;
    }
    qApp->removeEventFilter(this);
    QToolTip::setFont(m_normalToolTipFont);
    for (const QPointer<QWidget> &window : m_lettered)
        if (window)
            window->setFont(QFont()); // back to the font it takes by itself
    m_lettered.clear();
}

void Presentation::letterLarger(QWidget *window)
{
    if (window == m_window || window->testAttribute(Qt::WA_SetFont))
        return;
    window->setFont(enlarged(window->font(), m_scale));
    m_lettered.emplace_back(window);
}

bool Presentation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish && watched->isWidgetType())
        if (auto *widget = static_cast<QWidget *>(watched); widget->isWindow())
            letterLarger(widget);
    return false;
}

QSize Presentation::viewLayoutSize() const
{
    return m_scale == 1 ? m_host.view->size() : m_normalViewSize;
}

int Presentation::layoutPixel(int viewPixel) const
{
    return m_scale == 1 ? viewPixel : qFloor(viewPixel / m_scale);
}

// The cube is painted at the factor as its pixel ratio, so it is sharp,
// while the picture the label fit test reads keeps the view's size.
void Presentation::setOn(bool on)
{
    if (on == m_on)
        return;
    QWidget *const window = m_window;
    if (on) {
        // Where the window's inside stands: the frame's place is known only
        // as long as the window manager has told it, which it has not again
        // right after the window is given back.
        m_normalPosition = window->geometry().topLeft();
        m_normalViewSize = m_host.view->size();
        const QRect screenArea = window->screen()->geometry();
        const qreal factor = std::min(qreal(screenArea.width()) / m_layoutSize.width(),
                                      qreal(screenArea.height()) / m_layoutSize.height());
        m_scale = factor;
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_scaler->scale(factor);
        letterOtherWindows(true);
        // Centred by margins, which ask nothing of the window's size: a
        // minimum as large as the screen keeps a window manager from
        // letting the window fill it.
        const int width = qRound(m_layoutSize.width() * factor);
        const int height = qRound(m_layoutSize.height() * factor);
        const int marginX = (screenArea.width() - width) / 2;
        const int marginY = (screenArea.height() - height) / 2;
        window->layout()->setContentsMargins(marginX, marginY, screenArea.width() - width - marginX,
                                             screenArea.height() - height - marginY);
        m_on = true;
        // A window manager lets only a window that may be resized fill the
        // screen: the native window's hints, not the widget's flags, change.
        m_normalFlags = window->windowHandle()->flags();
        window->windowHandle()->setFlags((m_normalFlags | Qt::WindowMaximizeButtonHint)
                                         & ~Qt::MSWindowsFixedSizeDialogHint);
        window->showFullScreen();
    } else {
        m_scale = 1;
        m_on = false;
        m_scaler->scale(1);
        letterOtherWindows(false);
        window->layout()->setContentsMargins(0, 0, 0, 0);
        window->showNormal();
        window->windowHandle()->setFlags(m_normalFlags);
        window->setFixedSize(m_layoutSize);
        window->setGeometry(QRect(m_normalPosition, m_layoutSize));
    }
    m_leave->setEnabled(on);
    {
        const QSignalBlocker quiet(m_present);
        m_present->setChecked(on);
    }
    window->layout()->activate();
    m_host.repaint();
}

void Presentation::presentWhereTooLarge()
{
    const QSize screen = m_window->screen()->availableGeometry().size();
    const QSize framed = m_window->frameGeometry().size();
    if (framed.width() > screen.width() || framed.height() > screen.height())
        m_host.errors->run([&] { setOn(true); });
}

void Presentation::showScene(const PictureScene &scene) const
{
    const qreal screenRatio = m_host.view->devicePixelRatioF();
    CubePicture cube = paintPicture(scene, viewLayoutSize(), screenRatio * m_scale);
    if (m_scale != 1)
        cube.sharpPicture.setDevicePixelRatio(screenRatio);
    m_host.view->showPicture(cube.picture, cube.sharpPicture);
}
