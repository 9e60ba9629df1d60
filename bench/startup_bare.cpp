// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt program of the same size does to show its first picture: a
// window of 950 x 660 whose right part paints one new white picture of the
// view's size. Ends when that picture is on the screen, printing the peak
// memory to that point, like startup_program.

#include "processmemory.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace {

class WhiteView : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QImage picture(size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter(this).drawImage(0, 0, picture);
        if (!std::exchange(m_reported, true))
            QTimer::singleShot(0, qApp, [] {
                std::printf("shown %ld\n", peakResidentKiB());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
    }

private:
    bool m_reported = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tessaron"));
    window.setFixedSize(950, 660);
    WhiteView view(&window);
    view.setGeometry(257, 0, 693, 660);
    window.show();
    return application.exec();
}
