#include "pages/subjectspage.h"
#include "kit/messages.h"
#include "pages/commands/textcommand.h"
#include "pages/commands/valuecommand.h"
#include "pages/commands/wholetestcommand.h"
#include "pages/views.h"

#include "document/dataloss.h"
#include "document/sociometrictest.h"
#include "kit/buttonglyph.h"
#include "kit/pagehost.h"
#include "language/interfacelanguage.h"
#include "pages/namesimportdialog.h"
#include "pages/subjectoptionsdialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
constexpr int kStripWidth = 61;
constexpr int kBandHeight = 137;
constexpr int kColumns = 5;

// The colours of the subject boxes in the analysis pictures.
const QColor kFemale(255, 192, 203);
const QColor kMale(175, 238, 238);

bool IsEditColumn(int column)
{
    return column == SubjectsPage::ColumnSurname || column == SubjectsPage::ColumnName ||
           column == SubjectsPage::ColumnNote;
}

// A subject as the analyses draw it: a circle for a female, a square for a
// male subject.
void PaintSubject(QPainter& p, const QPointF& centre, qreal radius, bool female)
{
    p.setPen(QPen(ButtonGlyph::Outline(), 1.6));
    p.setBrush(female ? kFemale : kMale);
    if (female)
        p.drawEllipse(centre, radius, radius);
    else
        p.drawRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}

void PaintGroup(QPainter& p, const QPointF& topLeft)
{
    PaintSubject(p, topLeft + QPointF(7, 7), 6, true);
    PaintSubject(p, topLeft + QPointF(21, 7), 6, false);
    PaintSubject(p, topLeft + QPointF(7, 21), 6, false);
    PaintSubject(p, topLeft + QPointF(21, 21), 6, true);
}

// How many subjects: the group with a spin.
void PaintOptions(QPainter& p)
{
    PaintGroup(p, QPointF(3, 8));
    ButtonGlyph::PaintSpin(p);
}

// The subjects come into this test from another file: an arrow into the
// group.
void PaintImportFile(QPainter& p)
{
    PaintGroup(p, QPointF(14, 8));
    p.setPen(QPen(ButtonGlyph::Outline(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ButtonGlyph::Arrow());
    p.drawPath(ButtonGlyph::BlockArrow(2, 9, 20, 22, 4, 11));
}

// Names taken from the clipboard: a clipboard holding a list.
void PaintImportClipboard(QPainter& p)
{
    p.setPen(QPen(ButtonGlyph::Outline(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xB8, 0x86, 0x4B));
    p.drawRoundedRect(QRectF(8, 5, 28, 36), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12, 10, 20, 27));
    p.setBrush(QColor(0xC8, 0xCE, 0xD6));
    p.drawRoundedRect(QRectF(16, 2, 12, 7), 2, 2);
    p.setPen(QPen(ButtonGlyph::Line(), 2, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 4; ++k)
        p.drawLine(QPointF(15, 16 + k * 5), QPointF(29 - (k % 2) * 4, 16 + k * 5));
}
} // namespace

SubjectsPage::SubjectsPage(SociometricTest& test, InterfaceLanguage& language, PageHost& main, QWidget* parent)
    : PageWidget(parent), test_(test), language_(language), main_(main)
{
    setObjectName(QStringLiteral("FormSubj"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The left strip with the three buttons, one under the other.
    auto* strip = new QWidget(this);
    strip->setFixedWidth(kStripWidth);
    auto* buttons = new QVBoxLayout(strip);
    buttons->setContentsMargins(2, 2, 4, 2);
    buttons->setSpacing(0);
    auto makeButton = [&](const char* name, void (*paint)(QPainter&))
    {
        QToolButton* button = MakeStripButton(strip, ButtonGlyph::Icon(kIconSize, paint));
        button->setObjectName(QLatin1String(name));
        buttons->addWidget(button);
        return button;
    };
    optionsButton = makeButton("OptionsSb", PaintOptions);
    importFileButton = makeButton("ImpFileSb", PaintImportFile);
    importClipboardButton = makeButton("ImpClipSb", PaintImportClipboard);
    buttons->addStretch(1);
    layout->addWidget(strip);

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The top band: the summary above the description.
    auto* band = new QWidget(body);
    band->setFixedHeight(kBandHeight);
    auto* bandLayout = new QVBoxLayout(band);
    bandLayout->setContentsMargins(0, 8, 0, 0);
    bandLayout->setSpacing(6);

    summaryGroup = new QGroupBox(band);
    summaryGroup->setObjectName(QStringLiteral("SumGb"));
    summaryGroup->setFixedSize(457, 57);
    summaryLabel = new QLabel(summaryGroup);
    summaryLabel->setObjectName(QStringLiteral("SumSt"));
    summaryLabel->setFixedSize(425, 17);
    summaryLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    summaryLabel->setIndent(3);
    auto* sumLayout = new QVBoxLayout(summaryGroup);
    sumLayout->setContentsMargins(16, 10, 16, 10);
    sumLayout->addWidget(summaryLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    bandLayout->addWidget(summaryGroup, 0, Qt::AlignLeft);

    descriptionGroup = new QGroupBox(band);
    descriptionGroup->setObjectName(QStringLiteral("DscGb"));
    descriptionGroup->setFixedSize(457, 58);
    descriptionEdit = new QLineEdit(descriptionGroup);
    descriptionEdit->setObjectName(QStringLiteral("DscEd"));
    descriptionEdit->setMaxLength(StoredText::kMaxLength);
    descriptionEdit->setFixedSize(425, 21);
    auto* descriptionLayout = new QVBoxLayout(descriptionGroup);
    descriptionLayout->setContentsMargins(16, 8, 16, 8);
    descriptionLayout->addWidget(descriptionEdit, 0, Qt::AlignLeft | Qt::AlignVCenter);
    bandLayout->addWidget(descriptionGroup, 0, Qt::AlignLeft);
    bandLayout->addStretch(1);
    column->addWidget(band);

    grid = new TableGrid(body);
    grid->setObjectName(QStringLiteral("StringGrid"));
    grid->SetTyping(
        IsEditColumn, [this](int c, int r) { GridToggle(c, r); }, [this] { GridKeyUp(); });
    grid->SetCellEdited([this](int cellColumn, int row, const QString& before, const QString& after)
                        { GridCellEdited(cellColumn, row, before, after); });
    grid->SetMouseMove([this](int x, int y) { GridMouseMove(x, y); });
    grid->ShowFixedInHeaders();
    grid->setColumnCount(kColumns);
    grid->setRowCount(1);
    column->addWidget(grid, 1);
    layout->addWidget(body, 1);

    subjectOptionsDialog = new SubjectOptionsDialog(test_, language_, this);
    namesImportDialog = new NamesImportDialog(test_, language_, this);

    connect(optionsButton, &QToolButton::clicked, this, &SubjectsPage::OptionsButtonClick);
    connect(importFileButton, &QToolButton::clicked, this, &SubjectsPage::ImportFileButtonClick);
    connect(importClipboardButton, &QToolButton::clicked, this, &SubjectsPage::ImportClipboardButtonClick);
    connect(descriptionEdit, &QLineEdit::textChanged, this, &SubjectsPage::DescriptionEditChange);
    connect(descriptionEdit, &QLineEdit::editingFinished, this, [this] { CommitEdits(); });

    ViewDescription();
}

SubjectsPage::~SubjectsPage()
{
    // The description field loses the focus as the window closes, after
    // this page is gone.
    descriptionEdit->disconnect(this);
}

SubjectList& SubjectsPage::List()
{
    return test_.subjects.List();
}

void SubjectsPage::ViewDescription()
{
    summaryGroup->setTitle(language_.GetText(12000));
    descriptionGroup->setTitle(language_.GetText(12020));
    SetHint(optionsButton, language_.GetText(12030));
    SetHint(importFileButton, language_.GetText(12040));
    SetHint(importClipboardButton, language_.GetText(12050));
    grid->setAccessibleName(language_.GetText(10510));
    grid->setAccessibleDescription(language_.GetText(35600));
    grid->setColumnCount(kColumns);
    if (grid->rowCount() < 1)
        grid->setRowCount(1);
    DressHeader();
}

void SubjectsPage::DressHeader()
{
    const int ids[kColumns] = {12200, 12210, 12220, 12230, 12240};
    for (int column = 0; column < kColumns; ++column)
    {
        const QString text = language_.GetText(ids[column]);
        QTableWidgetItem* item = grid->item(0, column);
        if (!item)
            grid->setItem(0, column, new QTableWidgetItem(text));
        else if (item->text() != text)
            item->setText(text);
    }
    grid->DressCells();
    grid->setRowHeight(0, main_.CellHeight());
}

void SubjectsPage::Draw()
{
    if (!IsTabShown())
        return;
    Messages::Handle(language_, "TFormSubj::Draw()",
                     [&]
                     {
                         grid->CancelEdit();
                         Views::DrawSummary(List().SummaryText(), summaryLabel);
                         const QString description = test_.subjects.Description().ToString();
                         if (descriptionEdit->text() != description)
                             descriptionEdit->setText(description);
                         Views::DrawListAll(List(), grid);
                         DressHeader();
                         const QModelIndex current = grid->currentIndex();
                         if (grid->rowCount() > 1 &&
                             (!current.isValid() || current.row() < 1 || !IsEditColumn(current.column())))
                             grid->setCurrentCell(1, ColumnSurname);
                     });
}

void SubjectsPage::showEvent(QShowEvent* event)
{
    PageWidget::showEvent(event);
    FormShow();
}

void SubjectsPage::FormShow()
{
    Messages::Handle(language_, "TFormSubj::FormShow()",
                     [&]
                     {
                         ViewDescription();
                         Draw();
                     });
}

void SubjectsPage::DescriptionEditChange()
{
    // Draw writes the stored text back into the box: an equal text is no
    // change by the user.
    Messages::Handle(language_, "TFormSubj::DscEdChange()",
                     [&]
                     {
                         StoredText& description = test_.subjects.Description();
                         if (!descriptionEditing_)
                             descriptionBefore_ = description.ToString();
                         descriptionEditing_ = true;
                         description.UserUpdate(descriptionEdit->text());
                     });
}

void SubjectsPage::CommitEdits()
{
    PageWidget::CommitEdits();
    if (!descriptionEditing_)
        return;
    descriptionEditing_ = false;
    Messages::Handle(language_, "TFormSubj::CommitEdits()",
                     [&]
                     {
                         const QString after = test_.subjects.Description().ToString();
                         if (after != descriptionBefore_)
                             Push(
                                 new TextCommand(test_, TextCommand::Field::Description, 0, descriptionBefore_, after));
                     });
}

void SubjectsPage::GridToggle(int column, int row)
{
    if (column != ColumnSex)
        return;
    Messages::Handle(language_, "TFormSubj::StringGridToggle()",
                     [&]
                     {
                         SubjectSex& sex = List().GetSelected(row - 1).sex;
                         const qint32 before = sex.GetValue();
                         const QString text = sex.Invert();
                         Push(new ValueCommand(test_, ValueCommand::Field::Sex, row - 1, before, sex.GetValue()));
                         if (QTableWidgetItem* item = grid->item(row, ColumnSex))
                             item->setText(text);
                         Views::DrawSummary(List().SummaryText(), summaryLabel);
                     });
}

void SubjectsPage::GridKeyUp()
{
    Messages::Handle(language_, "TFormSubj::StringGridKeyUp()",
                     [&]
                     {
                         const int row = grid->currentRow();
                         const int column = grid->currentColumn();
                         if (row < 1 || !IsEditColumn(column))
                             return;
                         const QTableWidgetItem* item = grid->item(row, column);
                         const QString text = item ? item->text() : QString();
                         SubjectRecord& subject = List().GetSelected(row - 1);
                         switch (column)
                         {
                         case ColumnSurname:
                             subject.name.Surname().UserUpdate(text);
                             break;
                         case ColumnName:
                             subject.name.Name().UserUpdate(text);
                             break;
                         default:
                             subject.note.UserUpdate(text);
                             break;
                         }
                     });
}

void SubjectsPage::GridCellEdited(int column, int row, const QString& before, const QString& after)
{
    Messages::Handle(language_, "TFormSubj::StringGridCellEdited()",
                     [&]
                     {
                         const TextCommand::Field field = column == ColumnSurname ? TextCommand::Field::Surname
                                                          : column == ColumnName  ? TextCommand::Field::Name
                                                                                  : TextCommand::Field::Note;
                         Push(new TextCommand(test_, field, row - 1, before, after));
                     });
}

void SubjectsPage::GridMouseMove(int x, int)
{
    Messages::Handle(language_, "TFormSubj::StringGridMouseMove()", [&] { grid->PointHandOver(ColumnSex, x); });
}

void SubjectsPage::ImportFileButtonClick()
{
    Messages::Handle(language_, "TFormSubj::ImpFileSbClick()",
                     [&]
                     {
                         const QString path = main_.AskOpenPath();
                         if (path.isEmpty())
                             return;
                         SociometricTest imported;
                         const DataLoss loss = DataLoss::SubjectImport(test_, path, imported);
                         if (!Messages::Confirm(language_, loss.Question()))
                             return;
                         WholeTestCommand::Run(
                             test_, 26270, [&] { test_.TakeSubjects(imported); }, Pusher());
                         Draw();
                     });
}

void SubjectsPage::ImportClipboardButtonClick()
{
    Messages::Handle(language_, "TFormSubj::ImpClipSbClick()",
                     [&]
                     {
                         grid->CancelEdit();
                         namesImportDialog->FormShow();
                         int result = QDialog::Rejected;
                         WholeTestCommand::Run(
                             test_, 26260, [&] { result = ExecDialog(*namesImportDialog); }, Pusher());
                         if (result == QDialog::Accepted)
                             Draw();
                     });
}

void SubjectsPage::OptionsButtonClick()
{
    Messages::Handle(language_, "TFormSubj::OptionsSbClick()",
                     [&]
                     {
                         grid->CancelEdit();
                         subjectOptionsDialog->FormShow();
                         int result = QDialog::Rejected;
                         WholeTestCommand::Run(
                             test_, 26250, [&] { result = ExecDialog(*subjectOptionsDialog); }, Pusher());
                         if (result == QDialog::Accepted)
                             Draw();
                         else
                             Views::DrawSummary(List().SummaryText(), summaryLabel);
                     });
}
