// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/viewhost.h"
#include "lesson/viewpart.h"

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <memory>
#include <vector>

class LayoutScaler;
struct PictureScene;
class QWidget;

// Presentation mode (F11, or the view's menu): the whole window on the whole
// screen, every control, text and the cube drawn larger by one factor that
// keeps the proportions, centred on white; the menus, tool tips, message
// boxes and dialogs the program opens meanwhile are lettered larger by the
// same factor. F11 or Escape gives the window back as it was.
class Presentation : public ViewPart
{
    Q_OBJECT

public:
    // The window is the view's. `tables`: the panels whose controls stand
    // where the window's layout table puts them; `sized`: widgets whose fixed
    // size the layout respects. `layoutSize`: the window's size in the
    // layout's pixels.
    Presentation(const ViewHost &host, const std::vector<QWidget *> &tables,
                 const std::vector<QWidget *> &sized, QSize layoutSize);
    ~Presentation() override;

    void setOn(bool on);
    bool isOn() const { return m_on; }
    // Presents the window where it does not fit on its screen with its frame
    // (a browser's page smaller than the window), so that all of it is there.
    void presentWhereTooLarge();
    // The factor everything is drawn larger by; 1 outside presentation mode.
    qreal scale() const { return m_scale; }
    // The view's size in the layout's pixels, also in presentation mode.
    QSize viewLayoutSize() const;
    // From the view's pixels, which presentation mode draws larger, to the
    // pixels of the layout, in which a drag turns a degree every four.
    int layoutPixel(int viewPixel) const;
    // Paints the scene for the view and shows it: the picture at the view's
    // own size, its sharp copy at the screen's ratio times the scale, so
    // that the view drawn larger stays sharp. Throws what the painting throws.
    void showScene(const PictureScene &scene) const;

    QList<QAction *> menuActions() const override { return {m_present}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void letterOtherWindows(bool larger);
    void letterLarger(QWidget *window);

    ViewHost m_host;
    QWidget *const m_window;
    const QSize m_layoutSize;
    std::unique_ptr<LayoutScaler> m_scaler;
    QAction *m_present = nullptr;
    QAction *m_leave = nullptr;
    bool m_on = false;
    qreal m_scale = 1;
    QPoint m_normalPosition;
    Qt::WindowFlags m_normalFlags;
    QSize m_normalViewSize;
    // The windows of their own lettered larger, to be given back their
    // fonts; the tool tips' font as it was.
    std::vector<QPointer<QWidget>> m_lettered;
    QFont m_normalToolTipFont;
};
