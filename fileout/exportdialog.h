// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picture/pictureexport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

// How large, and on what background, the picture is saved: 1×, 2× or 4× the
// view, or a width in pixels; white or transparent. It opens with the choice
// last accepted.
class ExportDialog : public QDialog
{
    Q_OBJECT

public:
    ExportDialog(QSize viewSize, QWidget *parent);

    PictureExport options() const;

    QComboBox *sizeChoice() const { return m_size; }
    QSpinBox *widthField() const { return m_width; }
    QCheckBox *transparentChoice() const { return m_transparent; }

private:
    const QSize m_viewSize;
    QComboBox *m_size = nullptr;
    QSpinBox *m_width = nullptr;
    QCheckBox *m_transparent = nullptr;
};
