// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/practice.h"

#include "algebratasks/binomialitem.h"
#include "identity/catalogue.h"
#include "language/language.h"
#include "language/languagenotifier.h"
#include "lesson/listedinsentence.h"
#include "lesson/termlabels.h"
#include "textbridge/utf16text.h"
#include "picture/picture.h"
#include "identity/identity.h"
#include "picture/viewdescription.h"
#include "practice/practicedialog.h"
#include "toolkit/errorreport.h"
#include "toolkit/label.h"
#include "toolkit/paintbox.h"
#include "fileout/picturefile.h"
#include "fileout/savefiledialog.h"
#include "platform/opendialog.h"
#include "platform/waitcursor.h"
#include "worksheets/practicerecordpage.h"
#include "worksheets/printing.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QScreen>
#if TESSARON_PRINTS
#include <QPrintDialog>
#include <QPrinter>
#endif

#include <memory>

#include <algorithm>
#include <utility>

namespace {

// The boxes (0 ..) of the term a row asks for; the sum and the product are
// the whole cube.
std::vector<std::size_t> boxesOf(const Identity &identity, int row)
{
    std::vector<std::size_t> boxes;
    const TableRow &tableRow = identity.rows[std::size_t(row)];
    if (tableRow.meaning != RowValue::Term)
        return boxes;
    // Boxes belong to a term through their group, so one term can yield several. They are numbered
    // from 1 in the identity and from 0 in the result: box 3 becomes index 2.
    const int group = identity.terms[std::size_t(tableRow.term)].group;
    for (int box = 1; box <= identity.boxCount(); ++box)
        if (identity.groupOf(box) == group)
            boxes.push_back(std::size_t(box - 1));
    return boxes;
}

// Whether a row shows the sum, by whichever way it is worked out.
bool showsTheSum(const Identity &identity, std::size_t row)
{
    return identity.rows[row].meaning != RowValue::Term;
}

// The pupil needs the cube and the table while answering: the dialog goes
// beside the window where the screen has room, else at the screen's edge
// over the right of the view, never over the table.
void placeBesideWindow(QWidget *dialog, const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    // The dialog may not have been shown yet, so its size is taken from the hint, but never below
    // its minimum.
    const QSize size = dialog->sizeHint().expandedTo(dialog->minimumSize());
    const int gap = 8;
    const QRect candidates[] = {
        QRect(QPoint(frame.right() + gap, frame.top()), size),
        QRect(QPoint(frame.left() - gap - size.width(), frame.top()), size),
        QRect(QPoint(frame.left(), frame.bottom() + gap), size),
    };
    // Right, left, then below; the first place lying wholly in the free area wins. On a free area
    // 1920 wide, a frame ending at x = 1199 puts a dialog 400 wide at 1207 to 1606, which fits.
    for (const QRect &place : candidates)
        if (free.contains(place)) {
            dialog->move(place.topLeft());
            return;
        }
    // Nothing fits: the right edge of the screen, but not left of or above the free area, so the
    // title bar stays reachable.
    dialog->move(std::max(free.left(), free.right() - size.width()), std::max(free.top(), frame.top()));
}

// The record's name: the file's, the document's, the printer queue's.
QString recordTitle()
{
    return Practice::tr("Übungsnachweis");
}

// The record as a PDF file where the pupil chooses; in a browser, a download.
void saveRecord(QWidget *parent, const PracticeRecord &record)
{
    const QString title = Practice::tr("Übungsnachweis als PDF speichern");
    const QString name = recordTitle();
    saveAskingWhere(parent, title, name,
                    {{Practice::tr("PDF-Dokument (*.pdf)"), QStringLiteral("pdf")}},
                    [parent, title, name, record](const QString &path) {
                        return writeFileOrSayWhy(parent, path, title,
                                                 Practice::tr("Der Übungsnachweis wurde nicht gespeichert."),
                                                 [&] {
                                                     return writePdfFile(path, name, [&](QPagedPaintDevice &pdf) {
                                                         return printPracticeRecord(pdf, record);
                                                     });
                                                 });
                    });
}

#if TESSARON_PRINTS
void printRecord(QWidget *parent, const PracticeRecord &record)
{
    // The printer lives as long as the dialog and the printing after it.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(recordTitle());
    auto *dialog = new QPrintDialog(printer.get(), parent);
    dialog->setWindowTitle(Practice::tr("Übungsnachweis drucken"));
    openDialog<QPrintDialog>(dialog, [parent, printer, record](QPrintDialog *) {
        afterDialog(parent, [=] {
            const WaitCursor busy;
            if (!printPracticeRecord(*printer, record))
                openMessage(parent, QMessageBox::Warning,
                            Practice::tr("Übungsnachweis drucken"),
                            Practice::tr("Der Übungsnachweis wurde nicht gedruckt: Der Drucker nimmt keinen Auftrag "
                                         "an."));
        });
    });
}
#else
void printRecord(QWidget *parent, const PracticeRecord &record)
{
    saveRecord(parent, record);
}
#endif

} // namespace

Practice::Practice(const ViewHost &host, const Window &window, const Identity &identity)
    : ViewPart(Section::Pieces)
    , m_host(host)
    , m_window(window)
    , m_identity(identity)
{
    m_action = new QAction(this);
    m_action->setShortcut(Qt::Key_U);
    m_action->setShortcutContext(Qt::WidgetShortcut);
    connect(m_action, &QAction::triggered, this, [this] { m_host.errors->run([this] { open(); }); });
    host.view->addAction(m_action);
    connect(Languages::notifier(), &LanguageNotifier::changed, this, &Practice::retranslate);
    retranslate();
}

void Practice::retranslate()
{
    m_action->setText(tr("Üben …"));
    m_action->setToolTip(tr("Aufgaben zum Selbstrechnen: das Programm prüft die Antwort"));
}

Practice::~Practice()
{
    // The dialog goes with the window; it must not give back numbers then.
    if (m_dialog)
        m_dialog->disconnect(this);
}

void Practice::open()
{
    if (!m_dialog) {
        m_dialog = new PracticeDialog(m_host.view->window(), m_identity);
        m_dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_dialog, &PracticeDialog::taskChanged, this, [this] { m_host.errors->run([this] { showTask(); }); });
        connect(m_dialog, &PracticeDialog::taskDone, this, [this] { m_host.errors->run([this] { showValue(); }); });
        connect(m_dialog, &QDialog::finished, this, [this] { m_host.errors->run([this] { end(); }); });
        connect(m_dialog, &PracticeDialog::recordToPrint, this,
                [this] { m_host.errors->run([this] { printRecord(m_dialog, m_dialog->record()); }); });
        connect(m_dialog, &PracticeDialog::recordToSave, this,
                [this] { m_host.errors->run([this] { saveRecord(m_dialog, m_dialog->record()); }); });
        connect(m_dialog, &PracticeDialog::pictureAsked, this,
                [this](algebratasks::BinomialFormula formula, const algebra::Expression &first,
                       const algebra::Expression &second) {
                    m_host.errors->run([&] { showTerms(formula, {first, second}); });
                });
        connect(m_dialog, &PracticeDialog::typicalError, this,
                [this](algebratasks::BinomialFormula formula, algebratasks::TypicalError error) {
                    m_host.errors->run([&] { answerError(formula, error); });
                });
        connect(m_dialog, &PracticeDialog::typicalErrorPassed, this,
                [this] { m_host.errors->run([this] { answerPassed(); }); });
        m_dialog->offerFormulas(m_formulas);
        connect(m_dialog, &PracticeDialog::formulaChosen, this, [this](const Identity &chosen) {
            m_dialog->close();
            m_host.errors->run([&] { m_practiseFormula(chosen); });
        });
        m_dialog->adjustSize();
        placeBesideWindow(m_dialog, m_host.view->window());
        m_dialog->show();
        m_dialog->startNew();
    }
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

void Practice::offerFormulas(std::vector<const Identity *> formulas, std::function<void(const Identity &)> practise)
{
    // Read when a dialog is created; one already open keeps the list it was given.
    m_formulas = std::move(formulas);
    m_practiseFormula = std::move(practise);
}

void Practice::showTermsWith(TermLabels *own, ShowTerms elsewhere)
{
    m_ownLabels = own;
    m_showElsewhere = std::move(elsewhere);
}

void Practice::markErrorsWith(MarkElsewhere elsewhere)
{
    m_markElsewhere = std::move(elsewhere);
}

void Practice::showTerms(algebratasks::BinomialFormula formula, std::vector<algebra::Expression> terms)
{
    if (algebratasks::binomialFormulaOf(m_identity.product) == formula && m_ownLabels) {
        m_ownLabels->setTerms(std::move(terms));
        return;
    }
    // The catalogue's entry of the formula, in its own window.
    for (const Identity *entry : catalogue())
        if (algebratasks::binomialFormulaOf(entry->product) == formula && m_showElsewhere) {
            m_showElsewhere(*entry, std::move(terms));
            return;
        }
}

namespace {

// The powers of a and b in the terms a typical error forgot or got wrong:
// the middle term 2ab for a missing or halved one, b² for its sign, the
// terms a²b and ab² that (a + b)³ = a³ + b³ leaves out.
std::vector<std::array<int, 2>> powersMarkedBy(algebratasks::TypicalError error)
{
    using algebratasks::TypicalError;
    switch (error) {
    case TypicalError::MiddleTermMissing:
    case TypicalError::MiddleTermNotDoubled:
    case TypicalError::MiddleTermSign:
    case TypicalError::DifferenceOfSquares:
        return {{1, 1}};
    case TypicalError::LastTermNegative:
    case TypicalError::SumTimesDifferenceSign:
        return {{0, 2}};
    case TypicalError::OnlyCubes:
    case TypicalError::CubeWithoutThrees:
    case TypicalError::CubeSigns:
        return {{2, 1}, {1, 2}};
    default:
        break;
    }
    return {};
}

} // namespace

// A typical error answered: in this window where the task is of its own
// formula, else in the window of the task's formula.
void Practice::answerError(algebratasks::BinomialFormula formula, algebratasks::TypicalError error)
{
    answerPassed();
    if (algebratasks::binomialFormulaOf(m_identity.product) == formula) {
        markError(formula, error);
        return;
    }
    for (const Identity *entry : catalogue())
        if (algebratasks::binomialFormulaOf(entry->product) == formula && m_markElsewhere) {
            m_markedElsewhere = entry;
            m_markElsewhere(*entry, error);
            return;
        }
}

// The next answer, the next task or the end: every marked piece goes back.
void Practice::answerPassed()
{
    if (const Identity *elsewhere = std::exchange(m_markedElsewhere, nullptr); elsewhere && m_markElsewhere)
        m_markElsewhere(*elsewhere, std::nullopt);
    clearMarks();
}

void Practice::clearMarks()
{
    if (m_marked.empty())
        return;
    m_marked.clear();
    m_host.repaint();
    emit numbersChanged();
}

// The pieces a typical error forgot or got wrong stand out of the picture:
// the two strips of a missing middle term, the corner b² of its sign.
void Practice::markError(algebratasks::BinomialFormula formula, algebratasks::TypicalError error)
{
    m_marked.clear();
    if (algebratasks::binomialFormulaOf(m_identity.product) == formula)
        for (const std::array<int, 2> &powers : powersMarkedBy(error))
            for (std::size_t term = 0; term < m_identity.terms.size(); ++term) {
                const Monomial &monomial = m_identity.terms[term].monomial;
                if (monomial.powers[0] == powers[0] && monomial.powers[1] == powers[1])
                    m_marked.push_back(int(term));
            }
    m_host.repaint();
    emit numbersChanged();
}

bool Practice::hidesSum() const
{
    // The check for -1 must come before the conversion, which would turn it into a huge index.
    return m_hidden && m_asked >= 0 && showsTheSum(m_identity, std::size_t(m_asked));
}

void Practice::showTask()
{
    // Algebra asks nothing of the window's numbers: it shows its own.
    if (!m_dialog->asksNumbers()) {
        end();
        return;
    }
    const PracticeSeries &series = m_dialog->series();
    if (series.isOver()) {
        // The last task stays in the window, its value shown.
        return;
    }
    if (!m_running) {
        m_running = true;
        m_typedBefore.clear();
        for (const QLineEdit *field : m_window.fields)
            m_typedBefore << field->text();
    }
    const PracticeTask &task = series.task();
    m_asked = task.row;
    m_hidden = true;
    for (std::size_t row = 0; row < m_window.values.size(); ++row) {
        const bool hidden = int(row) == m_asked || (hidesSum() && showsTheSum(m_identity, row));
        m_window.values[row]->setConcealed(hidden);
    }
    QStringList typed;
    for (const std::string &number : task.numbers.typed)
        typed << QString::fromStdString(number);
    setNumbers(typed);
}

void Practice::showValue()
{
    if (!m_dialog->asksNumbers())
        return;
    m_hidden = false;
    for (Label *value : m_window.values)
        value->setConcealed(false);
    m_host.repaint();
    emit numbersChanged();
}

void Practice::end()
{
    // Pieces an error drew out go back with the end of the task or the series.
    answerPassed();
    if (!m_running)
        return;
    m_running = false;
    m_asked = -1;
    m_hidden = false;
    for (Label *value : m_window.values)
        value->setConcealed(false);
    setNumbers(m_typedBefore);
}

// Every number, then one repaint.
void Practice::setNumbers(const QStringList &typed)
{
    for (std::size_t field = 0; field < m_window.fields.size() && field < std::size_t(typed.size()); ++field) {
        const QSignalBlocker quiet(m_window.fields[field]);
        m_window.fields[field]->setText(typed[qsizetype(field)]);
    }
    m_host.repaint();
    emit numbersChanged();
}

void Practice::addTo(PictureScene &scene) const
{
    for (int term : m_marked)
        for (int box = 1; box <= m_identity.boxCount(); ++box)
            if (m_identity.groupOf(box) == m_identity.terms[std::size_t(term)].group)
                scene.arriving[std::size_t(box - 1)] = std::max(scene.arriving[std::size_t(box - 1)], drawnOut);
    if (m_asked < 0)
        return;
    for (std::size_t box : boxesOf(m_identity, m_asked))
        scene.arriving[box] = std::max(scene.arriving[box], drawnOut);
}

void Practice::describe(ViewState &state) const
{
    if (m_asked >= 0 && !boxesOf(m_identity, m_asked).empty())
        state.drawnOutTerm = PracticeSeries::shortNameOf(m_identity, m_asked);
    QStringList marked;
    for (int term : m_marked)
        marked << qStringOf(m_identity.terms[std::size_t(term)].caption);
    if (!marked.isEmpty())
        state.drawnOutTerm = listedInSentence(marked);
}
