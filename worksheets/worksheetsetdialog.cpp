// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/worksheetsetdialog.h"

#include "practice/choiceboxes.h"
#include "worksheets/printing.h"
#include "practice/practicedialog.h"
#include "practice/practiceseries.h"
#include "platform/opendialog.h"
#include "platform/programsettings.h"
#include "textbridge/utf16text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString variantsKey = QStringLiteral("worksheets/variants");
const QString levelKey = QStringLiteral("worksheets/level");
constexpr int defaultVariants = 4;

} // namespace

WorksheetSetDialog::WorksheetSetDialog(QWidget *parent, const Identity &identity,
                                       std::function<void(const WorksheetSetChoice &)> save,
                                       std::function<void(const WorksheetSetChoice &)> print,
                                       std::vector<const Identity *> formulas)
    : QDialog(parent)
    , m_identity(&identity)
    , m_formulas(std::move(formulas))
{
    setObjectName(QStringLiteral("worksheetSetDialog"));
    setWindowTitle(QStringLiteral("Arbeitsblätter"));
    const QSettings settings = programSettings();

    m_variants = new QSpinBox(this);
    m_variants->setRange(1, WorksheetSet::maxVariants);
    m_variants->setValue(std::clamp(settings.value(variantsKey, defaultVariants).toInt(), 1, WorksheetSet::maxVariants));
    m_variants->setAccessibleDescription(QStringLiteral("1 bis %1, jedes Blatt mit eigenen Zahlen a und b")
                                             .arg(WorksheetSet::maxVariants));
    m_level = levelBox(this, levelKey);
    m_set = new QLineEdit(this);
    m_set->setObjectName(QStringLiteral("setNumber"));
    m_set->setPlaceholderText(QStringLiteral("neu"));
    m_set->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_set));
    const QString setHelp = QStringLiteral("Leer lassen für eine neue Serie. Die Nummer einer Serie (%1 bis %2) "
                                           "macht genau dieselben Blätter noch einmal; ihre erste Ziffer ist die Stufe.")
                                .arg(WorksheetSet::first)
                                .arg(WorksheetSet::last);
    m_set->setToolTip(setHelp);
    m_set->setAccessibleDescription(setHelp);
    connect(m_set, &QLineEdit::textEdited, this, &WorksheetSetDialog::setNumberEdited);

    auto *form = new QFormLayout;
    if (m_formulas.size() > 1) {
        m_formula = formulaBox(this, m_formulas, identity);
        m_identity = m_formulas[std::size_t(m_formula->currentIndex())];
        connect(m_formula, &QComboBox::currentIndexChanged, this, [this](int index) {
            m_identity = m_formulas[std::size_t(index)];
            makeBlanks();
            makeKinds();
            m_picture->setText(qStringOf(m_identity->picture.withPicture));
        });
        form->addRow(QStringLiteral("&Formel:"), m_formula);
    }
    form->addRow(QStringLiteral("&Anzahl der Blätter:"), m_variants);
    form->addRow(QStringLiteral("&Stufe:"), m_level);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kind"));
    m_kind->setAccessibleName(QStringLiteral("Art"));
    m_kind->setToolTip(QStringLiteral("Was die Blätter fragen: die Werte der Tabelle, oder je zehn Aufgaben zum "
                                      "Ausmultiplizieren, Faktorisieren, Kopfrechnen oder zur quadratischen Ergänzung"));
    m_kind->setAccessibleDescription(m_kind->toolTip());
    form->addRow(QStringLiteral("A&rt:"), m_kind);
    form->addRow(QStringLiteral("S&erie:"), m_set);

    m_blanksGrid = new QGridLayout;
    makeBlanks();
    form->addRow(QStringLiteral("Lücken:"), m_blanksGrid);

    m_picture = new QCheckBox(qStringOf(m_identity->picture.withPicture), this);
    m_picture->setChecked(true);
    m_solutions = new QCheckBox(QStringLiteral("Mit &Lösungsblatt"), this);
    m_solutions->setChecked(true);
    m_blackAndWhite = new QCheckBox(QStringLiteral("Schwar&zweiß"), this);
    m_blackAndWhite->setToolTip(QStringLiteral("Jeder Summand bekommt eigene Linien, damit eine Kopie in Schwarzweiß "
                                               "alle Teile unterscheidet"));
    m_blackAndWhite->setAccessibleDescription(m_blackAndWhite->toolTip());
    form->addRow(QString(), m_picture);
    form->addRow(QString(), m_solutions);
    form->addRow(QString(), m_blackAndWhite);

    auto *buttons = new QDialogButtonBox(this);
#if TESSARON_PRINTS
    m_save = buttons->addButton(QStringLiteral("Als &PDF speichern …"), QDialogButtonBox::AcceptRole);
    m_print = buttons->addButton(QStringLiteral("&Drucken …"), QDialogButtonBox::AcceptRole);
#else
    // Without printing (in a browser) the PDF is downloaded, to print from there.
    m_save = buttons->addButton(QStringLiteral("Als &PDF herunterladen"), QDialogButtonBox::AcceptRole);
    m_print = buttons->addButton(QStringLiteral("&Drucken …"), QDialogButtonBox::AcceptRole);
    m_print->hide();
#endif
    buttons->addButton(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    m_save->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, [this, save] { run(save); });
    connect(m_print, &QPushButton::clicked, this, [this, print] { run(print); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(m_kind, &QComboBox::currentIndexChanged, this, &WorksheetSetDialog::kindChosen);
    makeKinds();
    setTabOrder(m_level, m_kind);
    setTabOrder(m_kind, m_set);
}

TaskKind WorksheetSetDialog::chosenKind() const
{
    return m_kind->count() > 0 ? TaskKind(m_kind->currentData().toInt()) : TaskKind::Values;
}

void WorksheetSetDialog::makeKinds()
{
    const TaskKind chosen = chosenKind();
    const QSignalBlocker quiet(m_kind);
    m_kind->clear();
    for (TaskKind kind : taskKindsOf(*m_identity))
        m_kind->addItem(taskKindName(kind), int(kind));
    m_kind->setCurrentIndex(std::max(0, m_kind->findData(int(chosen))));
    // A formula of values alone has nothing to choose.
    m_kind->setEnabled(m_kind->count() > 1);
    kindChosen();
}

void WorksheetSetDialog::kindChosen()
{
    const bool values = chosenKind() == TaskKind::Values;
    for (QCheckBox *blank : m_blanks)
        blank->setEnabled(values);
    m_picture->setEnabled(values);
    m_blackAndWhite->setEnabled(values);
    const QStringList levels = levelNamesOf(chosenKind());
    for (int level = 0; level < m_level->count() && level < levels.size(); ++level)
        m_level->setItemText(level, levels[level]);
}

void WorksheetSetDialog::makeBlanks()
{
    for (QCheckBox *box : m_blanks)
        delete box;
    m_blanks.clear();
    for (int row = 0; row < int(m_identity->rows.size()); ++row) {
        const QString name = PracticeSeries::shortNameOf(*m_identity, row);
        auto *box = new QCheckBox(name, this);
        box->setChecked(true);
        box->setAccessibleName(QStringLiteral("Lücke für %1").arg(name));
        m_blanks.push_back(box);
        m_blanksGrid->addWidget(box, row / 3, row % 3);
    }
    // In the tab order where the blanks stand, after the set's number.
    QWidget *before = m_set;
    for (QCheckBox *box : m_blanks) {
        QWidget::setTabOrder(before, box);
        before = box;
    }
}

// A set's number names its level: the level follows it and cannot be
// chosen apart from it.
void WorksheetSetDialog::setNumberEdited()
{
    bool isNumber = false;
    const int number = m_set->text().toInt(&isNumber);
    const bool valid = isNumber && WorksheetSet::isValid(number);
    if (valid)
        m_level->setCurrentIndex(int(WorksheetSet{number}.level()) - 1);
    m_level->setEnabled(!valid);
}

std::optional<WorksheetSetChoice> WorksheetSetDialog::choice()
{
    WorksheetSetChoice choice;
    choice.identity = m_identity;
    if (m_set->text().isEmpty()) {
        choice.set = WorksheetSet::of(TaskLevel(m_level->currentIndex() + 1), QRandomGenerator::global()->generate64());
        // Shown, so that the same sheets can be made again.
        m_set->setText(QString::number(choice.set.number));
        setNumberEdited();
    } else {
        bool isNumber = false;
        const int number = m_set->text().toInt(&isNumber);
        if (!isNumber || !WorksheetSet::isValid(number)) {
            openMessage(this, QMessageBox::Warning, windowTitle(),
                        QStringLiteral("Eine Serie hat eine Nummer von %1 bis %2; die erste Ziffer ist die "
                                       "Stufe. Für eine neue Serie das Feld „Serie“ leeren.")
                            .arg(WorksheetSet::first)
                            .arg(WorksheetSet::last));
            m_set->setFocus();
            m_set->selectAll();
            return std::nullopt;
        }
        choice.set.number = number;
    }
    choice.variants = m_variants->value();
    choice.kind = chosenKind();
    for (const QCheckBox *blank : m_blanks)
        choice.blanks.push_back(blank->isChecked());
    choice.picture = m_picture->isChecked();
    choice.solutions = m_solutions->isChecked();
    choice.blackAndWhite = m_blackAndWhite->isChecked();
    return choice;
}

void WorksheetSetDialog::run(const std::function<void(const WorksheetSetChoice &)> &write)
{
    const std::optional<WorksheetSetChoice> chosen = choice();
    if (!chosen)
        return;
    QSettings settings = programSettings();
    settings.setValue(variantsKey, chosen->variants);
    settings.setValue(levelKey, int(chosen->set.level()));
    write(*chosen);
}
