// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/exportdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The constructor adds the entries of the size box in this order, so a box index below three is
// also an index into this array, which options() relies on.
constexpr int scales[] = {1, 2, 4};
// Index of the free-width entry, which comes right after the fixed scales; it must grow along with
// them, or options() would take the wrong branch.
constexpr int widthEntry = 3;

} // namespace

ExportDialog::ExportDialog(QSize viewSize, QWidget *parent)
    : QDialog(parent)
    , m_viewSize(viewSize)
{
    setWindowTitle(QStringLiteral("Bild speichern"));

    m_size = new QComboBox(this);
    for (int scale : scales)
        m_size->addItem(QStringLiteral("%1× (%2 × %3 Pixel)")
                            .arg(scale)
                            .arg(viewSize.width() * scale)
                            .arg(viewSize.height() * scale));
    m_size->addItem(QStringLiteral("Breite in Pixeln"));

    m_width = new QSpinBox(this);
    m_width->setRange(100, 8000);
    m_width->setValue(viewSize.width() * 2);
    m_width->setSuffix(QStringLiteral(" Pixel"));
    // Set by hand because the box already stands on its first entry, a fixed scale, before the
    // connection below exists; the lambda only sees later changes.
    m_width->setEnabled(false);
    connect(m_size, &QComboBox::currentIndexChanged, this,
            [this](int entry) { m_width->setEnabled(entry == widthEntry); });

    m_transparent = new QCheckBox(QStringLiteral("Durchsichtiger Hintergrund statt Weiß"), this);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Weiter …"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Größe:"), m_size);
    form->addRow(QStringLiteral("&Breite:"), m_width);
    form->addRow(m_transparent);
    form->addRow(buttons);
}

PictureExport ExportDialog::options() const
{
    PictureExport options;
    const int entry = m_size->currentIndex();
    // A chosen width becomes a factor of the view's width: 1386 pixels for a view 693 wide give
    // 2.0. The cast keeps fractions, so 1000 pixels give about 1.44 and not 1. With no entry
    // selected the index is -1, which std::max turns into 0, the scale 1.
    options.scale = entry == widthEntry ? qreal(m_width->value()) / m_viewSize.width()
                                        : qreal(scales[std::max(0, entry)]);
    options.transparent = m_transparent->isChecked();
    return options;
}
