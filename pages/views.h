#pragma once

#include "answers/answerpick.h"
#include "questions/questionlist.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

class NameOrder;
class ChoiceMatrix;
class AnalysisOption;
class SociogramSize;
class SubjectAnswers;
class SubjectList;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTableWidget;
class QWidget;
class TableGrid;

// The thin layer between the model's plain data (texts, check marks,
// indices) and the controls of the pages. Filling a control is the program's
// doing, never the user's: each fill keeps the control's change signals
// quiet, so the page's handlers do not store half-filled values back.
namespace Views
{
// Questions grid: row 0 is the page's header, row i question i.
void DrawQuestions(const QuestionList& questions, TableGrid* grid);
// Rewrites the label only when its text differs.
void DrawSummary(const QString& text, QLabel* label);
// A read-only table: the header, then one row of texts each; marked rows
// are shaded so they stand out.
void DrawTable(const QStringList& header, const QList<QStringList>& rows, const QList<bool>& marked,
               QTableWidget* grid);

// An analysis' question check list, and the check marks read back.
void DrawChecks(const QList<QuestionList::CheckItem>& items, QListWidget* list);
QList<bool> Checks(const QListWidget* list);
void DrawListBar(const QuestionList& questions, QListWidget* list);
void DrawListTarget(const QuestionList& questions, QListWidget* list);
void DrawListMetric(const QuestionList& questions, QListWidget* list);
void DrawListSociogram(const QuestionList& questions, QListWidget* list, bool acceptance);
void BarGraphSelected(QuestionList& questions, const QListWidget* list);
void TargetDiagramSelected(QuestionList& questions, const QListWidget* list);
void MetricTableSelected(QuestionList& questions, const QListWidget* list);
void SociogramSelected(QuestionList& questions, const QListWidget* list, bool acceptance);

// Subjects grids: row 0 and column 0 are the fixed header, held as cells;
// row 0 is left to the page, row i is subject i. Every grid fill gives the
// columns their starting widths, except those the user dragged. The summary column of the
// answers page comes from the choice matrix.
void DrawListAll(const SubjectList& subjects, TableGrid* grid);
void DrawListSelection(const SubjectList& subjects, const ChoiceMatrix& choices, TableGrid* grid);
// "None" and the full names of the offered subjects in their order, for
// picking a chosen subject; each entry carries its subject's number (0 for
// "None"), and one that cannot be picked is greyed with the reason.
void DrawNames(const SubjectList& subjects, const QList<AnswerPick::Offer>& offers, QComboBox* combo,
               bool surnameFirst);
// Height of a single-line edit box in the widget's font: the row height.
int RowHeight(const QWidget* widget);
// The name formats, the first selected.
void DrawNameTypes(QComboBox* combo);

// The answers of one subject; row 0 and column 0 are the fixed header, the
// rows named by their questions' texts (the whole text in the row's tip).
void DrawAnswers(const SubjectAnswers& answers, qint32 subject, const QuestionList& questions, TableGrid* grid);

// The order of names as two radio buttons of one group.
void DrawSubjectSort(const NameOrder& sort, QRadioButton* surnameName, QRadioButton* nameSurname);
void UpdateSubjectSort(NameOrder& sort, const QRadioButton* surnameName);

// An analysis option as a drop-down list: its texts, the stored value
// selected (a value outside the list selects nothing). Update stores the
// selected index as the user's change; no selection changes nothing.
void DrawOption(const AnalysisOption& option, QComboBox* combo);
void UpdateOption(AnalysisOption& option, const QComboBox* combo);

// The sociogram's size as two edit fields. Each field is checked and stored
// on its own, so a refused height keeps the width accepted before it; the
// refused field takes the focus.
void DrawSize(const SociogramSize& size, QLineEdit* width, QLineEdit* height);
void UpdateSize(SociogramSize& size, QLineEdit* width, QLineEdit* height);
} // namespace Views
