// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/worksheetsetdialog.h"

#include "language/language.h"
#include "language/languagenotifier.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The constructor reads this setting and run() writes it, so both must use the same key.
const QString variantsKey = QStringLiteral("worksheets/variants");
const QString levelKey = QStringLiteral("worksheets/level");
constexpr int defaultVariants = 4;

// A field's label, as QFormLayout makes one, kept to be worded again.
QLabel *fieldLabel(QWidget *parent, QWidget *field)
{
    // The label starts without text; retranslate() sets it. The buddy makes the & shortcut in that
    // text move the focus to the field.
    auto *label = new QLabel(parent);
    label->setBuddy(field);
    return label;
}

} // namespace

// The widgets are built without words, and retranslate() puts them in at the end. The dialog keeps
// only pointers to `identity` and the `formulas`, so these must outlive it.
WorksheetSetDialog::WorksheetSetDialog(QWidget *parent, const Identity &identity,
                                       std::function<void(const WorksheetSetChoice &)> save,
                                       std::function<void(const WorksheetSetChoice &)> print,
                                       std::vector<const Identity *> formulas)
    : QDialog(parent)
    , m_identity(&identity)
    , m_formulas(std::move(formulas))
{
    setObjectName(QStringLiteral("worksheetSetDialog"));
    const QSettings settings = programSettings();

    m_variants = new QSpinBox(this);
    m_variants->setRange(1, WorksheetSet::maxVariants);
    // A missing setting gives defaultVariants. One that is no number becomes 0 in toInt() and so 1
    // here.
    m_variants->setValue(std::clamp(settings.value(variantsKey, defaultVariants).toInt(), 1, WorksheetSet::maxVariants));
    m_level = levelBox(this, levelKey);
    m_set = new QLineEdit(this);
    m_set->setObjectName(QStringLiteral("setNumber"));
    // The validator limits only the form: nothing, or up to four digits. A number outside the
    // valid range can still be typed, and choice() turns it down.
    m_set->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_set));
    // textEdited comes only from the user's typing, not from setText(), so choice() has to call
    // setNumberEdited() itself after filling the field.
    connect(m_set, &QLineEdit::textEdited, this, &WorksheetSetDialog::setNumberEdited);

    auto *form = new QFormLayout;
    if (m_formulas.size() > 1) {
        m_formula = formulaBox(this, m_formulas, identity);
        // The box's index is used directly as the index into m_formulas, here, in the handler
        // below and in retranslate(), so both must keep the same order.
        m_identity = m_formulas[std::size_t(m_formula->currentIndex())];
        // The handler uses the kind box, the blanks' grid and the picture box, which are created
        // further down. The formula's index must not change before they exist.
        connect(m_formula, &QComboBox::currentIndexChanged, this, [this](int index) {
            m_identity = m_formulas[std::size_t(index)];
            // Blanks before kinds: makeKinds() ends in kindChosen(), which enables or disables the
            // new boxes. The other way round, they would stay enabled for a kind that has no
            // blanks.
            makeBlanks();
            makeKinds();
            m_picture->setText(identityText(m_identity->picture.withPicture));
        });
        m_formulaLabel = fieldLabel(this, m_formula);
        form->addRow(m_formulaLabel, m_formula);
    }
    m_variantsLabel = fieldLabel(this, m_variants);
    form->addRow(m_variantsLabel, m_variants);
    m_levelLabel = fieldLabel(this, m_level);
    form->addRow(m_levelLabel, m_level);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kind"));
    m_kindLabel = fieldLabel(this, m_kind);
    form->addRow(m_kindLabel, m_kind);
    m_setLabel = fieldLabel(this, m_set);
    form->addRow(m_setLabel, m_set);

    m_blanksGrid = new QGridLayout;
    // Needs the grid and m_set to exist already, since the boxes go into the one and follow the
    // other in the tab order.
    makeBlanks();
    m_blanksLabel = new QLabel(this);
    form->addRow(m_blanksLabel, m_blanksGrid);

    m_picture = new QCheckBox(this);
    m_picture->setChecked(true);
    m_solutions = new QCheckBox(this);
    m_solutions->setChecked(true);
    m_blackAndWhite = new QCheckBox(this);
    form->addRow(QString(), m_picture);
    form->addRow(QString(), m_solutions);
    form->addRow(QString(), m_blackAndWhite);

    auto *buttons = new QDialogButtonBox(this);
    m_save = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_print = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
#if !TESSARON_PRINTS
    // Without printing (in a browser) the PDF is downloaded, to print from there.
    m_print->hide();
#endif
    // Not the box's own Close button: on a switch of the language the box
    // would give it Qt's word back.
    m_close = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    m_save->setDefault(true);
    // The lambda holds its own copy of the function, as the constructor's parameter is gone by the
    // time of a click. The box's accepted signal is not connected, so saving or printing does not
    // by itself close the dialog.
    connect(m_save, &QPushButton::clicked, this, [this, save] { run(save); });
    connect(m_print, &QPushButton::clicked, this, [this, print] { run(print); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(m_kind, &QComboBox::currentIndexChanged, this, &WorksheetSetDialog::kindChosen);
    // Also fills the kind box, which is still empty here, and so sets which fields are enabled at
    // the start.
    retranslate();
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &WorksheetSetDialog::retranslate);
    // Widgets join the tab order as they are created, and m_set was created before m_kind. These
    // two calls give level, kind, set number; the blanks stay behind m_set.
    setTabOrder(m_level, m_kind);
    setTabOrder(m_kind, m_set);
}

// Runs once at the end of the constructor and again on each switch of the language, so every
// widget except the formula's must exist by then.
void WorksheetSetDialog::retranslate()
{
    setWindowTitle(tr("Arbeitsblätter"));
    if (m_formula) {
        m_formulaLabel->setText(tr("&Formel:"));
        for (int formula = 0; formula < m_formula->count(); ++formula)
            m_formula->setItemText(formula, formulaItemText(*m_formulas[std::size_t(formula)]));
    }
    m_variantsLabel->setText(tr("&Anzahl der Blätter:"));
    m_variants->setAccessibleDescription(
        tr("1 bis %1, jedes Blatt mit eigenen Zahlen a und b").arg(WorksheetSet::maxVariants));
    m_levelLabel->setText(tr("&Stufe:"));
    m_kindLabel->setText(tr("A&rt:"));
    m_kind->setAccessibleName(tr("Art"));
    m_kind->setToolTip(tr("Was die Blätter fragen: die Werte der Tabelle, oder je zehn Aufgaben zum "
                          "Ausmultiplizieren, Faktorisieren, Kopfrechnen oder zur quadratischen Ergänzung"));
    m_kind->setAccessibleDescription(m_kind->toolTip());
    m_setLabel->setText(tr("S&erie:"));
    m_set->setPlaceholderText(tr("neu"));
    const QString setHelp = tr("Leer lassen für eine neue Serie. Die Nummer einer Serie (%1 bis %2) "
                               "macht genau dieselben Blätter noch einmal; ihre erste Ziffer ist die Stufe.")
                                .arg(WorksheetSet::first)
                                .arg(WorksheetSet::last);
    m_set->setToolTip(setHelp);
    m_set->setAccessibleDescription(setHelp);
    m_blanksLabel->setText(tr("Lücken:"));
    nameBlanks();
    m_picture->setText(identityText(m_identity->picture.withPicture));
    m_solutions->setText(tr("Mit &Lösungsblatt"));
    m_blackAndWhite->setText(tr("Schwar&zweiß"));
    m_blackAndWhite->setToolTip(tr("Jeder Summand bekommt eigene Linien, damit eine Kopie in Schwarzweiß "
                                   "alle Teile unterscheidet"));
    m_blackAndWhite->setAccessibleDescription(m_blackAndWhite->toolTip());
#if TESSARON_PRINTS
    m_save->setText(tr("Als &PDF speichern …"));
#else
    m_save->setText(tr("Als &PDF herunterladen"));
#endif
    m_print->setText(tr("&Drucken …"));
    m_close->setText(tr("Schließen"));
    // The kinds' and the levels' names in place: the choice stays, and so do
    // the boxes' lists that screen readers read.
    if (m_kind->count() == 0) {
        // The constructor's call takes this way. makeKinds() adds the names in the current
        // language and calls kindChosen() itself.
        makeKinds();
        return;
    }
    // The name is found from the kind stored as the item's data, not from its place in the list,
    // because the list depends on the formula.
    for (int item = 0; item < m_kind->count(); ++item)
        m_kind->setItemText(item, taskKindName(TaskKind(m_kind->itemData(item).toInt())));
    // The levels' names depend on the language as well as on the kind, so they are set again here.
    kindChosen();
}

TaskKind WorksheetSetDialog::chosenKind() const
{
    // The box is empty when makeKinds() first asks for the choice; Values then stands in for it.
    return m_kind->count() > 0 ? TaskKind(m_kind->currentData().toInt()) : TaskKind::Values;
}

void WorksheetSetDialog::makeKinds()
{
    // Read before clear(), which would lose it.
    const TaskKind chosen = chosenKind();
    // Clearing and filling move the current index, and each move would run kindChosen() on a
    // half-filled list. With the signals blocked, it runs once, by the call at the end.
    const QSignalBlocker quiet(m_kind);
    m_kind->clear();
    for (TaskKind kind : taskKindsOf(*m_identity))
        m_kind->addItem(taskKindName(kind), int(kind));
    // findData() gives -1 where the new formula lacks the kind chosen before; max() turns that
    // into 0, the first kind.
    m_kind->setCurrentIndex(std::max(0, m_kind->findData(int(chosen))));
    // A formula of values alone has nothing to choose.
    m_kind->setEnabled(m_kind->count() > 1);
    kindChosen();
}

void WorksheetSetDialog::kindChosen()
{
    // Disabling leaves the ticks as they are, so they are back in use when the kind returns to
    // Values. choice() reads them for the other kinds too.
    const bool values = chosenKind() == TaskKind::Values;
    for (QCheckBox *blank : m_blanks)
        blank->setEnabled(values);
    m_picture->setEnabled(values);
    m_blackAndWhite->setEnabled(values);
    // The items are renamed rather than replaced, which keeps the chosen level. The loop ends with
    // the shorter of the two lists.
    const QStringList levels = levelNamesOf(chosenKind());
    for (int level = 0; level < m_level->count() && level < levels.size(); ++level)
        m_level->setItemText(level, levels[level]);
}

void WorksheetSetDialog::makeBlanks()
{
    // Deleting a box also takes it out of the grid and the dialog. The new boxes all start ticked,
    // so the ticks made for an earlier formula are not kept.
    for (QCheckBox *box : m_blanks)
        delete box;
    m_blanks.clear();
    for (int row = 0; row < int(m_identity->rows.size()); ++row) {
        auto *box = new QCheckBox(this);
        box->setChecked(true);
        m_blanks.push_back(box);
        m_blanksGrid->addWidget(box, row / 3, row % 3);
    }
    nameBlanks();
    // In the tab order where the blanks stand, after the set's number.
    QWidget *before = m_set;
    for (QCheckBox *box : m_blanks) {
        QWidget::setTabOrder(before, box);
        before = box;
    }
}

void WorksheetSetDialog::nameBlanks()
{
    for (std::size_t row = 0; row < m_blanks.size(); ++row) {
        // A box's place in m_blanks is its row in the formula. This holds because makeBlanks()
        // runs straight after each change of m_identity.
        const QString name = PracticeSeries::shortNameOf(*m_identity, int(row));
        m_blanks[row]->setText(name);
        m_blanks[row]->setAccessibleName(tr("Lücke für %1").arg(name));
    }
}

// A set's number names its level: the level follows it and cannot be
// chosen apart from it.
void WorksheetSetDialog::setNumberEdited()
{
    bool isNumber = false;
    const int number = m_set->text().toInt(&isNumber);
    const bool valid = isNumber && WorksheetSet::isValid(number);
    // Levels count from 1 and the box's items from 0, so level 2 selects item 1.
    if (valid)
        m_level->setCurrentIndex(int(WorksheetSet{number}.level()) - 1);
    // An empty field is no number either, so clearing it makes the level free again, still at the
    // last one shown.
    m_level->setEnabled(!valid);
}

std::optional<WorksheetSetChoice> WorksheetSetDialog::choice()
{
    WorksheetSetChoice choice;
    choice.identity = m_identity;
    if (m_set->text().isEmpty()) {
        // The box's index 0 stands for level 1. The random number lets each new set of a level
        // differ.
        choice.set = WorksheetSet::of(TaskLevel(m_level->currentIndex() + 1), QRandomGenerator::global()->generate64());
        // Shown, so that the same sheets can be made again.
        m_set->setText(QString::number(choice.set.number));
        // Locks the level to the new number. As the field is now filled, printing after saving
        // makes the same set, until the user clears or changes the number.
        setNumberEdited();
    } else {
        bool isNumber = false;
        const int number = m_set->text().toInt(&isNumber);
        if (!isNumber || !WorksheetSet::isValid(number)) {
            openMessage(this, QMessageBox::Warning, windowTitle(),
                        tr("Eine Serie hat eine Nummer von %1 bis %2; die erste Ziffer ist die "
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
    // One entry per row of the formula, in the rows' order, true where the box is ticked.
    for (const QCheckBox *blank : m_blanks)
        choice.blanks.push_back(blank->isChecked());
    choice.picture = m_picture->isChecked();
    choice.solutions = m_solutions->isChecked();
    choice.blackAndWhite = m_blackAndWhite->isChecked();
    return choice;
}

// Shared by both buttons, which differ only in `write`. That must hold a function, as calling an
// empty std::function throws.
void WorksheetSetDialog::run(const std::function<void(const WorksheetSetChoice &)> &write)
{
    const std::optional<WorksheetSetChoice> chosen = choice();
    if (!chosen)
        return;
    QSettings settings = programSettings();
    // Stored only once the choice is valid, but before `write` runs, so the settings are
    // remembered even if writing fails.
    settings.setValue(variantsKey, chosen->variants);
    // The level is taken from the set's number, so a number typed by hand also decides the level
    // stored.
    settings.setValue(levelKey, int(chosen->set.level()));
    write(*chosen);
}
