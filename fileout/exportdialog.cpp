// SPDX-License-Identifier: GPL-3.0-or-later
#include "fileout/exportdialog.h"

#include "language/language.h"
#include "language/languagenotifier.h"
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

// Asks at what size and on what background a picture is saved, and turns the answer into a
// PictureExport. The constructor builds the form and then fills it from the program settings;
// accepting the dialog stores the three choices there again, while cancelling leaves them alone.
// options() reads the widgets as they stand, so it gives the final answer only once the dialog was
// accepted. The order of the size entries matters throughout: an entry's index is stored, picks
// the factor from scales and switches the width field on.
constexpr int scales[] = {1, 2, 4};
// Index of the entry for a free width. It comes right after the scales in the list, so it must
// equal their number: a fourth scale would make it 4.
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
    m_size = new QComboBox(this);
    // Worded in retranslate().
    for (int entry = 0; entry <= widthEntry; ++entry)
        m_size->addItem(QString());

    m_width = new QSpinBox(this);
    m_width->setRange(smallestWidth, largestWidth);
    m_width->setEnabled(false);
    connect(m_size, &QComboBox::currentIndexChanged, this,
            [this](int entry) { m_width->setEnabled(entry == widthEntry); });
    // A width beyond the range cannot be typed: the range is told beside it.
    m_range = new QLabel(this);
    m_range->setObjectName(QStringLiteral("widthRange"));
    auto *widthRow = new QHBoxLayout;
    widthRow->setSpacing(fontMetrics().height() / 2);
    widthRow->addWidget(m_width);
    widthRow->addWidget(m_range);
    widthRow->addStretch();

    m_transparent = new QCheckBox(this);

    // Not the box's own OK button, which a switch of the language would
    // give Qt's word back; Cancel keeps Qt's.
    auto *buttons = new QDialogButtonBox(this);
    m_next = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    // Room on every side, the check box's text too.
    const int room = fontMetrics().height();
    form->setContentsMargins(room, room, room, room * 3 / 4);
    form->setVerticalSpacing(room / 2);
    m_sizeLabel = new QLabel(this);
    m_sizeLabel->setBuddy(m_size);
    form->addRow(m_sizeLabel, m_size);
    m_widthLabel = new QLabel(this);
    m_widthLabel->setBuddy(m_width);
    form->addRow(m_widthLabel, widthRow);
    form->addRow(m_transparent);
    form->addRow(buttons);
    retranslate();
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &ExportDialog::retranslate);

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

void ExportDialog::retranslate()
{
    setWindowTitle(tr("Bild speichern"));
    for (int entry = 0; entry < widthEntry; ++entry) {
        const int scale = scales[entry];
        m_size->setItemText(entry, tr("%1× (%2 × %3 Pixel)")
                                       .arg(scale)
                                       .arg(m_viewSize.width() * scale)
                                       .arg(m_viewSize.height() * scale));
    }
    m_size->setItemText(widthEntry, tr("Breite in Pixeln"));
    m_width->setSuffix(tr(" Pixel"));
    m_range->setText(tr("%1 bis %2 Pixel").arg(smallestWidth).arg(largestWidth));
    m_width->setAccessibleDescription(m_range->text());
    m_transparent->setText(tr("Transparenter Hintergrund"));
    m_next->setText(tr("Weiter …"));
    m_sizeLabel->setText(tr("&Größe:"));
    m_widthLabel->setText(tr("&Breite:"));
}

PictureExport ExportDialog::options() const
{
    PictureExport options;
    const int entry = m_size->currentIndex();
    // A width of 2000 for a view 800 wide gives the scale 2.5; entry 2 gives 4. Without a current
    // entry the index is -1, which std::max turns into the first scale.
    options.scale = entry == widthEntry ? qreal(m_width->value()) / m_viewSize.width()
                                        : qreal(scales[std::max(0, entry)]);
    options.transparent = m_transparent->isChecked();
    return options;
}
