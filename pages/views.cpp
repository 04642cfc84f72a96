#include "pages/views.h"

#include "answers/choicematrix.h"
#include "answers/nameorder.h"
#include "answers/subjectanswers.h"
#include "kit/tablegrid.h"
#include "language/interfacelanguage.h"
#include "model/socioerror.h"
#include "picture/analysisoption.h"
#include "sociogram/sociogramsize.h"
#include "subjects/personname.h"
#include "subjects/subjectlist.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableWidget>

#include <utility>

namespace
{
constexpr int kQuestionRowHeight = 21;
constexpr int kNoneText = 12250;
constexpr int kAlreadyChosen = 27360;
constexpr int kSelfMark = 37000;
constexpr int kQuestionText = 37080;

// Writes a cell, reusing its item so the grid keeps its selection.
void SetCell(QTableWidget* grid, int row, int column, const QString& text, Qt::ItemFlags flags)
{
    QTableWidgetItem* item = grid->item(row, column);
    if (!item)
    {
        item = new QTableWidgetItem(text);
        grid->setItem(row, column, item);
    }
    else if (item->text() != text)
        item->setText(text);
    if (item->flags() != flags)
        item->setFlags(flags);
}

void FillGrid(TableGrid* grid, const QList<int>& widths, const QList<QStringList>& rows,
              const QList<Qt::ItemFlags>& flags)
{
    // A program fill is not an edit: handlers listening to the grid must not
    // take these texts for the user's.
    const QSignalBlocker blocker(grid);
    if (grid->columnCount() != int(widths.size()))
        grid->setColumnCount(int(widths.size()));
    grid->SetColumnWidths(widths);
    grid->setRowCount(int(rows.size()) + 1);
    const int height = Views::RowHeight(grid);
    for (int i = 0; i < rows.size(); ++i)
    {
        grid->setRowHeight(i + 1, height);
        const QStringList& texts = rows.at(i);
        for (int column = 0; column < texts.size(); ++column)
            SetCell(grid, i + 1, column, texts.at(column), flags.at(column));
    }
}
} // namespace

void Views::DrawQuestions(const QuestionList& questions, TableGrid* grid)
{
    SocioError::Guard("DQuesList::Draw()",
                      [&]
                      {
                          const qint32 count = questions.GetSize();
                          grid->setColumnCount(3);
                          grid->setRowCount(count + 1);
                          grid->SetColumnWidths({30, 60, 500});
                          for (qint32 i = 0; i < count; ++i)
                          {
                              grid->setRowHeight(i + 1, kQuestionRowHeight);
                              const QStringList texts = questions.GridRow(i);
                              for (int column = 0; column < 3; ++column)
                              {
                                  if (QTableWidgetItem* item = grid->item(i + 1, column))
                                      item->setText(texts[column]);
                                  else
                                      grid->setItem(i + 1, column, new QTableWidgetItem(texts[column]));
                              }
                          }
                      });
}

void Views::DrawSummary(const QString& text, QLabel* label)
{
    if (label->text() != text)
        label->setText(text);
}

void Views::DrawChecks(const QList<QuestionList::CheckItem>& items, QListWidget* list)
{
    // Filling is not the user's doing: the list's change handlers must not
    // store half-filled check marks back into the questions.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const QuestionList::CheckItem& entry : items)
    {
        auto* item = new QListWidgetItem(entry.label, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
}

QList<bool> Views::Checks(const QListWidget* list)
{
    QList<bool> checks;
    for (int k = 0; k < list->count(); ++k)
        checks.append(list->item(k)->checkState() == Qt::Checked);
    return checks;
}

void Views::DrawListBar(const QuestionList& questions, QListWidget* list)
{
    SocioError::Guard("DQuesList::DrawListBar()", [&] { DrawChecks(questions.ListItems(QuestionRecord::Bar), list); });
}

void Views::DrawListTarget(const QuestionList& questions, QListWidget* list)
{
    SocioError::Guard("DQuesList::DrawListTar()",
                      [&] { DrawChecks(questions.ListItems(QuestionRecord::Target), list); });
}

void Views::DrawListMetric(const QuestionList& questions, QListWidget* list)
{
    SocioError::Guard("DQuesList::DrawListMet()",
                      [&] { DrawChecks(questions.ListItems(QuestionRecord::Metrics), list); });
}

void Views::DrawListSociogram(const QuestionList& questions, QListWidget* list, bool acceptance)
{
    SocioError::Guard("DQuesList::DrawListSoc()", [&] { DrawChecks(questions.ListItemsSociogram(acceptance), list); });
}

void Views::BarGraphSelected(QuestionList& questions, const QListWidget* list)
{
    SocioError::Guard("DQuesList::GraphBarSelected()",
                      [&] { questions.SetSelected(QuestionRecord::Bar, Checks(list)); });
}

void Views::TargetDiagramSelected(QuestionList& questions, const QListWidget* list)
{
    SocioError::Guard("DQuesList::GraphTarSelected()",
                      [&] { questions.SetSelected(QuestionRecord::Target, Checks(list)); });
}

void Views::MetricTableSelected(QuestionList& questions, const QListWidget* list)
{
    SocioError::Guard("DQuesList::GraphMetSelected()",
                      [&] { questions.SetSelected(QuestionRecord::Metrics, Checks(list)); });
}

void Views::SociogramSelected(QuestionList& questions, const QListWidget* list, bool acceptance)
{
    SocioError::Guard("DQuesList::GraphSocSelected()",
                      [&] { questions.SetSociogramSelected(acceptance, Checks(list)); });
}

void Views::DrawListAll(const SubjectList& subjects, TableGrid* grid)
{
    const QList<QStringList> rows = subjects.ListAllRows();
    SocioError::Guard("DSubjList::DrawListAll()",
                      [&]
                      {
                          const Qt::ItemFlags fixed = Qt::ItemIsEnabled;
                          const Qt::ItemFlags toggled = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                          const Qt::ItemFlags edited = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
                          FillGrid(grid, {30, 100, 100, 60, 300}, rows, {fixed, edited, edited, toggled, edited});
                      });
}

void Views::DrawListSelection(const SubjectList& subjects, const ChoiceMatrix& choices, TableGrid* grid)
{
    const QList<QStringList> rows =
        subjects.ListSelectionRows([&choices](qint32 subject) { return choices.GetSubjectSummary(subject); });
    SocioError::Guard("DSubjList::DrawListSel()",
                      [&]
                      {
                          const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                          FillGrid(grid, {30, 100, 100, 60}, rows, {shown, shown, shown, shown});
                      });
}

void Views::DrawNames(const SubjectList& subjects, const QList<AnswerPick::Offer>& offers, QComboBox* combo,
                      bool surnameFirst)
{
    SocioError::Guard("DSubjList::DrawAppels()",
                      [&]
                      {
                          const InterfaceLanguage& language = InterfaceLanguage::Active();
                          const QSignalBlocker blocker(combo);
                          combo->clear();
                          combo->addItem(language.GetText(kNoneText), 0);
                          auto* model = qobject_cast<QStandardItemModel*>(combo->model());
                          for (const AnswerPick::Offer& offer : offers)
                          {
                              const QString name = subjects.GetSelected(offer.subject - 1).name.ToString(surnameFirst);
                              if (!offer.refusal)
                              {
                                  combo->addItem(name, offer.subject);
                                  continue;
                              }
                              combo->addItem(offer.refusal.kind == AnswerPick::Refusal::Kind::Repeated
                                                 ? language.GetMessage(kAlreadyChosen, {name, offer.refusal.answer})
                                                 : language.GetMessage(kSelfMark, {name}),
                                             offer.subject);
                              if (QStandardItem* item = model ? model->item(combo->count() - 1) : nullptr)
                                  item->setEnabled(false);
                          }
                      });
}

int Views::RowHeight(const QWidget* widget)
{
    QLineEdit edit;
    if (widget)
        edit.setFont(widget->font());
    return edit.sizeHint().height();
}

void Views::DrawNameTypes(QComboBox* combo)
{
    SocioError::Guard("DSubjElemAppe::TypesToComboBox()",
                      [&]
                      {
                          combo->clear();
                          combo->addItems(PersonName::Types());
                          combo->setCurrentIndex(PersonName::SurnameCommaName);
                      });
}

void Views::DrawAnswers(const SubjectAnswers& answers, qint32 subject, const QuestionList& questions, TableGrid* grid)
{
    QList<QStringList> rows = answers.Texts(subject);
    // A row names its question as the class read it; "Question n.1" says
    // nothing of what was asked.
    QStringList tips;
    for (qint32 q = 1; q < rows.size(); ++q)
    {
        const QString text =
            q <= questions.GetSize() ? questions.GetSelected(q - 1).text.ToString().simplified() : QString();
        if (!text.isEmpty())
            rows[q][0] = InterfaceLanguage::Active().GetMessage(kQuestionText, {q, text});
        tips.append(text);
    }
    SocioError::Guard("DSubjElemAnswList::ToStringGrid()",
                      [&]
                      {
                          // A program fill is not an edit: handlers listening to the grid must
                          // not take these texts for the user's.
                          const QSignalBlocker blocker(grid);
                          const int columns = int(rows.first().size());
                          grid->setRowCount(int(rows.size()));
                          grid->setColumnCount(columns);
                          QList<int> widths(columns, SubjectAnswers::kAnswerWidth);
                          widths[0] = SubjectAnswers::kHeaderWidth;
                          grid->SetColumnWidths(widths);
                          const int height = RowHeight(grid);
                          for (int row = 0; row < rows.size(); ++row)
                          {
                              grid->setRowHeight(row, height);
                              for (int column = 0; column < columns; ++column)
                              {
                                  const bool fixed = row == 0 || column == 0;
                                  const Qt::ItemFlags flags = fixed ? Qt::ItemFlags(Qt::ItemIsEnabled)
                                                                    : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                                  SetCell(grid, row, column, rows.at(row).at(column), flags);
                              }
                          }
                          for (int row = 1; row < rows.size(); ++row)
                          {
                              grid->item(row, 0)->setToolTip(tips.at(row - 1));
                              if (QTableWidgetItem* header = grid->verticalHeaderItem(row))
                                  header->setToolTip(tips.at(row - 1));
                          }
                      });
}

void Views::DrawSubjectSort(const NameOrder& sort, QRadioButton* surnameName, QRadioButton* nameSurname)
{
    SocioError::Guard("DAnswSubjSort::ToRadioButtons()",
                      [&]
                      {
                          // Showing the stored order is not a choice of the user.
                          const QSignalBlocker blockFirst(surnameName);
                          const QSignalBlocker blockSecond(nameSurname);
                          // Radio buttons of one group are auto-exclusive: checking one unchecks the other.
                          if (sort.IsSurnameName())
                              surnameName->setChecked(true);
                          else
                              nameSurname->setChecked(true);
                      });
}

void Views::UpdateSubjectSort(NameOrder& sort, const QRadioButton* surnameName)
{
    SocioError::Guard("DAnswSubjSort::FromRadioButtons()",
                      [&]
                      {
                          if (surnameName->isChecked())
                              sort.SetSurnameName();
                          else
                              sort.SetNameSurname();
                      });
}

void Views::DrawOption(const AnalysisOption& option, QComboBox* combo)
{
    SocioError::Guard(option.DrawModule(),
                      [&]
                      {
                          const QSignalBlocker blocker(combo);
                          combo->clear();
                          const QStringList texts = option.Texts();
                          combo->addItems(texts);
                          const qint32 value = option.GetValue();
                          combo->setCurrentIndex(value >= 0 && value < qint32(texts.size()) ? value : -1);
                      });
}

void Views::UpdateOption(AnalysisOption& option, const QComboBox* combo)
{
    SocioError::Guard(option.UpdateModule(), [&] { option.Choose(combo->currentIndex()); });
}

void Views::DrawSize(const SociogramSize& size, QLineEdit* width, QLineEdit* height)
{
    SocioError::Guard("DGraphSocSize::Draw()",
                      [&]
                      {
                          width->setText(QString::number(size.Width()));
                          height->setText(QString::number(size.Height()));
                      });
}

void Views::UpdateSize(SociogramSize& size, QLineEdit* width, QLineEdit* height)
{
    SocioError::Guard("DGraphSocSize::Update()",
                      [&]
                      {
                          for (auto [field, update] : {std::pair{width, &SociogramSize::UpdateWidth},
                                                       std::pair{height, &SociogramSize::UpdateHeight}})
                          {
                              try
                              {
                                  (size.*update)(field->text());
                              }
                              catch (const SocioError&)
                              {
                                  field->setFocus();
                                  throw;
                              }
                          }
                      });
}

void Views::DrawTable(const QStringList& header, const QList<QStringList>& rows, const QList<bool>& marked,
                      QTableWidget* grid)
{
    const QSignalBlocker quiet(grid);
    grid->clear();
    grid->setColumnCount(int(header.size()));
    grid->setRowCount(int(rows.size()));
    grid->setHorizontalHeaderLabels(header);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < header.size(); ++c)
        {
            auto* item = new QTableWidgetItem(rows[r][c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (r < marked.size() && marked[r])
                item->setBackground(QColor(255, 236, 179));
            grid->setItem(r, c, item);
        }
    grid->resizeColumnsToContents();
}
