#include "pages/questionspage.h"
#include "kit/messages.h"
#include "pages/views.h"

#include "document/dataloss.h"
#include "document/sociometrictest.h"
#include "kit/buttonglyph.h"
#include "kit/pagehost.h"
#include "kit/tablegrid.h"
#include "language/interfacelanguage.h"
#include "pages/commands/textcommand.h"
#include "pages/commands/valuecommand.h"
#include "pages/commands/wholetestcommand.h"
#include "pages/questionoptionsdialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
constexpr int kStripWidth = 59;
constexpr int kBandHeight = 65;

// A sheet with question lines, each marked with its polarity: the common
// part of the two button pictures.
void PaintSheet(QPainter& p, const QRectF& sheet)
{
    p.setPen(QPen(ButtonGlyph::Outline(), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, 2, 2);
    const QColor marks[] = {QColor(0x3C, 0xA0, 0x4B), QColor(0xD2, 0x4B, 0x3C), QColor(0x3C, 0xA0, 0x4B)};
    for (int k = 0; k < 3; ++k)
    {
        const qreal y = sheet.top() + 8 + k * 9;
        p.setPen(Qt::NoPen);
        p.setBrush(marks[k]);
        p.drawEllipse(QPointF(sheet.left() + 7, y), 3, 3);
        p.setPen(QPen(ButtonGlyph::Line(), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(sheet.left() + 13, y), QPointF(sheet.right() - 5, y));
    }
}

// How many questions: the sheet with a spin.
void PaintOptions(QPainter& p)
{
    PaintSheet(p, QRectF(4, 6, 26, 33));
    ButtonGlyph::PaintSpin(p);
}

// The questions come into this test from another file: an arrow into the
// sheet.
void PaintImport(QPainter& p)
{
    PaintSheet(p, QRectF(14, 6, 26, 33));
    p.setPen(QPen(ButtonGlyph::Outline(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ButtonGlyph::Arrow());
    p.drawPath(ButtonGlyph::BlockArrow(3, 11, 22, 26, 4, 11));
}
} // namespace

QuestionsPage::QuestionsPage(SociometricTest& test, InterfaceLanguage& language, PageHost& main, QWidget* parent)
    : PageWidget(parent), test_(test), language_(language), main_(main)
{
    setObjectName(QStringLiteral("FormQues"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* strip = new QWidget(this);
    strip->setFixedWidth(kStripWidth);
    auto* buttons = new QVBoxLayout(strip);
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setSpacing(0);
    auto makeButton = [&](const char* name, void (*paint)(QPainter&))
    {
        QToolButton* button = MakeStripButton(strip, ButtonGlyph::Icon(kIconSize, paint));
        button->setObjectName(QLatin1String(name));
        buttons->addWidget(button);
        return button;
    };
    optionsButton = makeButton("OptionsSb", PaintOptions);
    importButton = makeButton("ImportSb", PaintImport);
    buttons->addStretch(1);
    layout->addWidget(strip);

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* band = new QWidget(body);
    band->setFixedHeight(kBandHeight);
    auto* bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(0, 8, 0, 0);
    summaryGroup = new QGroupBox(band);
    summaryGroup->setObjectName(QStringLiteral("SumGb"));
    summaryGroup->setFixedSize(457, 49);
    summaryQuestionLabel = new QLabel(summaryGroup);
    summaryQuestionLabel->setObjectName(QStringLiteral("SumQuesSt"));
    summaryQuestionLabel->setGeometry(14, 19, 425, 17);
    summaryQuestionLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    summaryQuestionLabel->setIndent(3);
    bandLayout->addWidget(summaryGroup, 0, Qt::AlignLeft | Qt::AlignTop);
    bandLayout->addStretch(1);
    column->addWidget(band);

    grid = new TableGrid(body);
    grid->setObjectName(QStringLiteral("StringGrid"));
    grid->SetTyping([](int c) { return c == kTextColumn; }, [this](int c, int r) { GridToggle(c, r); },
                    [this] { GridKeyUp(); });
    grid->SetCellEdited([this](int, int row, const QString& before, const QString& after)
                        { GridCellEdited(row, before, after); });
    grid->SetMouseMove([this](int x, int y) { GridMouseMove(x, y); });
    grid->ShowFixedInHeaders();
    grid->setColumnCount(3);
    grid->setRowCount(1);
    column->addWidget(grid, 1);
    layout->addWidget(body, 1);

    questionOptionsDialog = new QuestionOptionsDialog(test_, language_, *this, this);

    connect(optionsButton, &QToolButton::clicked, this, &QuestionsPage::OptionsButtonClick);
    connect(importButton, &QToolButton::clicked, this, &QuestionsPage::ImportButtonClick);

    ViewDescription();
}

QuestionList& QuestionsPage::List()
{
    return test_.questions.List();
}

void QuestionsPage::ViewDescription()
{
    summaryGroup->setTitle(language_.GetText(11000));
    SetHint(optionsButton, language_.GetText(11030));
    SetHint(importButton, language_.GetText(11040));
    grid->setAccessibleName(language_.GetText(10500));
    grid->setAccessibleDescription(language_.GetText(35590));
    grid->setColumnCount(3);
    if (grid->rowCount() < 1)
        grid->setRowCount(1);
    const int ids[] = {11200, 11210, 11220};
    for (int column = 0; column < 3; ++column)
    {
        const QString text = language_.GetText(ids[column]);
        if (QTableWidgetItem* item = grid->item(0, column))
            item->setText(text);
        else
            grid->setItem(0, column, new QTableWidgetItem(text));
    }
    grid->DressCells();
    grid->setRowHeight(0, main_.CellHeight());
}

void QuestionsPage::Draw()
{
    if (!IsTabShown())
        return;
    grid->CancelEdit();
    Views::DrawSummary(List().SummaryText(), summaryQuestionLabel);
    Views::DrawQuestions(List(), grid);
    grid->DressCells();
    SetRowHeights();
}

void QuestionsPage::SetRowHeights()
{
    // The rows are as high as a one-line edit field of the main window, so
    // the in-place editor fits its cell.
    const int height = main_.CellHeight();
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setRowHeight(row, height);
}

void QuestionsPage::showEvent(QShowEvent* event)
{
    PageWidget::showEvent(event);
    FormShow();
}

void QuestionsPage::FormShow()
{
    Messages::Handle(language_, "TFormQues::FormShow()",
                     [&]
                     {
                         ViewDescription();
                         // Filled first: the grid has no question rows to select before.
                         Draw();
                         TakeFocus(grid);
                         if (grid->rowCount() > 1)
                             grid->setCurrentCell(1, kTextColumn);
                     });
}

void QuestionsPage::GridToggle(int column, int row)
{
    if (column != kTypeColumn)
        return;
    Messages::Handle(language_, "TFormQues::StringGridToggle()",
                     [&]
                     {
                         QuestionPolarity& type = List().GetSelected(row - 1).type;
                         const qint32 before = type.GetValue();
                         const QString text = type.Invert();
                         Push(new ValueCommand(test_, ValueCommand::Field::QuesType, row - 1, before, type.GetValue()));
                         if (QTableWidgetItem* item = grid->item(row, kTypeColumn))
                             item->setText(text);
                         Views::DrawSummary(List().SummaryText(), summaryQuestionLabel);
                     });
}

void QuestionsPage::GridKeyUp()
{
    Messages::Handle(language_, "TFormQues::StringGridKeyUp()",
                     [&]
                     {
                         const int row = grid->currentRow();
                         if (grid->currentColumn() != kTextColumn || row < 1)
                             return;
                         const QTableWidgetItem* item = grid->item(row, kTextColumn);
                         text_ = item ? item->text() : QString();
                         List().GetSelected(row - 1).text.UserUpdate(text_);
                     });
}

void QuestionsPage::GridCellEdited(int row, const QString& before, const QString& after)
{
    Messages::Handle(language_, "TFormQues::StringGridCellEdited()",
                     [&] { Push(new TextCommand(test_, TextCommand::Field::QuesText, row - 1, before, after)); });
}

void QuestionsPage::GridMouseMove(int x, int)
{
    Messages::Handle(language_, "TFormQues::StringGridMouseMove()", [&] { grid->PointHandOver(kTypeColumn, x); });
}

void QuestionsPage::ImportButtonClick()
{
    Messages::Handle(language_, "TFormQues::ImportSbClick()",
                     [&]
                     {
                         const QString path = main_.AskOpenPath();
                         if (path.isEmpty())
                             return;
                         SociometricTest imported;
                         const DataLoss loss = DataLoss::QuestionImport(test_, path, imported);
                         if (!Messages::Confirm(language_, loss.Question()))
                             return;
                         WholeTestCommand::Run(
                             test_, 26130, [&] { test_.TakeQuestions(imported); }, Pusher());
                         Draw();
                     });
}

void QuestionsPage::OptionsButtonClick()
{
    Messages::Handle(language_, "TFormQues::OptionsSbClick()",
                     [&]
                     {
                         questionOptionsDialog->FormShow();
                         ExecDialog(*questionOptionsDialog);
                         Views::DrawSummary(List().SummaryText(), summaryQuestionLabel);
                     });
}
