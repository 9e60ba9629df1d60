// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worksheets/worksheetset.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QGridLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Arbeitsblätter": the teacher chooses how many sheets, the level, the
// blanks, the cube, the solutions and black and white (and, where more than
// one is offered, the formula), and saves them as
// one PDF or prints them. An empty "Serie" field makes a new set, whose
// number then stands in the field; a number typed there makes that set
// again, its level with it.
class WorksheetSetDialog : public QDialog
{
    Q_OBJECT

public:
    // `save` and `print` write the set the teacher chose; they say
    // themselves what went wrong.
    // `formulas`, where given, are offered in a field "Formel", `identity`
    // chosen at first.
    WorksheetSetDialog(QWidget *parent, const Identity &identity, std::function<void(const WorksheetSetChoice &)> save,
                       std::function<void(const WorksheetSetChoice &)> print,
                       std::vector<const Identity *> formulas = {});

    // The choice as it stands, with a new set drawn where the field is
    // empty; nothing, after a message, where the set's number is wrong.
    std::optional<WorksheetSetChoice> choice();

    // Null where only one formula is offered.
    QComboBox *formulaField() const { return m_formula; }
    QSpinBox *variantsField() const { return m_variants; }
    QComboBox *levelField() const { return m_level; }
    // "Art": what the sheets ask, where the formula has more than its values.
    QComboBox *kindField() const { return m_kind; }
    QLineEdit *setField() const { return m_set; }
    QCheckBox *blankBox(std::size_t value) const { return m_blanks[value]; }
    QCheckBox *pictureBox() const { return m_picture; }
    QCheckBox *solutionsBox() const { return m_solutions; }
    QCheckBox *blackAndWhiteBox() const { return m_blackAndWhite; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *printButton() const { return m_print; }

private:
    // Every text in the current language, each choice kept: on a switch
    // while the dialog is open.
    void retranslate();
    void setNumberEdited();
    // A blank each of the chosen formula's rows.
    void makeBlanks();
    void nameBlanks();
    // The kinds the chosen formula offers, the kind chosen kept where it can be.
    void makeKinds();
    // Blanks, picture and black and white are the values' choices.
    void kindChosen();
    TaskKind chosenKind() const;
    void run(const std::function<void(const WorksheetSetChoice &)> &write);

    QSpinBox *m_variants = nullptr;
    QComboBox *m_level = nullptr;
    QLineEdit *m_set = nullptr;
    const Identity *m_identity = nullptr;
    std::vector<const Identity *> m_formulas;
    QComboBox *m_formula = nullptr;
    QComboBox *m_kind = nullptr;
    QGridLayout *m_blanksGrid = nullptr;
    std::vector<QCheckBox *> m_blanks;
    QCheckBox *m_picture = nullptr;
    QCheckBox *m_solutions = nullptr;
    QCheckBox *m_blackAndWhite = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_close = nullptr;
    QLabel *m_formulaLabel = nullptr;
    QLabel *m_variantsLabel = nullptr;
    QLabel *m_levelLabel = nullptr;
    QLabel *m_kindLabel = nullptr;
    QLabel *m_setLabel = nullptr;
    QLabel *m_blanksLabel = nullptr;
};
