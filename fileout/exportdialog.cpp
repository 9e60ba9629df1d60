// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileout/exportdialog.h"

#include "platform/programsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int scales[] = {1, 2, 4};
constexpr int widthEntry = 3;
constexpr int smallestWidth = 100;
constexpr int largestWidth = 8000;

// The last choice, kept with the last folder.
const QString sizeKey = QStringLiteral("export/size");
const QString widthKey = QStringLiteral("export/width");
const QString transparentKey = QStringLiteral("export/transparent");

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
    m_width->setRange(smallestWidth, largestWidth);
    m_width->setSuffix(QStringLiteral(" Pixel"));
    m_width->setEnabled(false);
    connect(m_size, &QComboBox::currentIndexChanged, this,
            [this](int entry) { m_width->setEnabled(entry == widthEntry); });
    // A width beyond the range cannot be typed: the range is told beside it.
    auto *range = new QLabel(QStringLiteral("%1 bis %2 Pixel").arg(smallestWidth).arg(largestWidth), this);
    range->setObjectName(QStringLiteral("widthRange"));
    m_width->setAccessibleDescription(range->text());
    auto *widthRow = new QHBoxLayout;
    widthRow->setSpacing(fontMetrics().height() / 2);
    widthRow->addWidget(m_width);
    widthRow->addWidget(range);
    widthRow->addStretch();

    m_transparent = new QCheckBox(QStringLiteral("Transparenter Hintergrund"), this);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Weiter …"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    // Room on every side, the check box's text too.
    const int room = fontMetrics().height();
    form->setContentsMargins(room, room, room, room * 3 / 4);
    form->setVerticalSpacing(room / 2);
    form->addRow(QStringLiteral("&Größe:"), m_size);
    auto *widthLabel = new QLabel(QStringLiteral("&Breite:"), this);
    widthLabel->setBuddy(m_width);
    form->addRow(widthLabel, widthRow);
    form->addRow(m_transparent);
    form->addRow(buttons);

    const QSettings settings = programSettings();
    m_size->setCurrentIndex(std::clamp(settings.value(sizeKey, 0).toInt(), 0, widthEntry));
    m_width->setValue(settings.value(widthKey, viewSize.width() * 2).toInt());
    m_transparent->setChecked(settings.value(transparentKey, false).toBool());
    connect(this, &QDialog::accepted, this, [this] {
        QSettings settings = programSettings();
        settings.setValue(sizeKey, m_size->currentIndex());
        settings.setValue(widthKey, m_width->value());
        settings.setValue(transparentKey, m_transparent->isChecked());
    });
}

PictureExport ExportDialog::options() const
{
    PictureExport options;
    const int entry = m_size->currentIndex();
    options.scale = entry == widthEntry ? qreal(m_width->value()) / m_viewSize.width()
                                        : qreal(scales[std::max(0, entry)]);
    options.transparent = m_transparent->isChecked();
    return options;
}
