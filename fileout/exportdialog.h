// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picture/pictureexport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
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
    // Every text in the current language, the choice kept: on a switch while
    // the dialog is open.
    void retranslate();

    const QSize m_viewSize;
    QComboBox *m_size = nullptr;
    QSpinBox *m_width = nullptr;
    QLabel *m_range = nullptr;
    QCheckBox *m_transparent = nullptr;
    QPushButton *m_next = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QLabel *m_widthLabel = nullptr;
};
