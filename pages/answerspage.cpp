#include "pages/answerspage.h"
#include "kit/messages.h"
#include "pages/commands/answercommand.h"
#include "pages/commands/wholetestcommand.h"
#include "pages/views.h"

#include "answers/answerpaste.h"
#include "answers/answerpick.h"
#include "answers/subjectanswers.h"
#include "document/sociometrictest.h"
#include "kit/buttonglyph.h"
#include "kit/pagehost.h"
#include "kit/tablegrid.h"
#include "language/interfacelanguage.h"
#include "model/socioerror.h"
#include "pages/answeroptionsdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kStripWidth = 60;
constexpr int kSubjectHeight = 201;
constexpr int kSplitterWidth = 3;
constexpr int kMinPaneHeight = 10;
constexpr int kNameItems = 50;
constexpr int kSubjectColumns = 4;
constexpr int kSummaryColumn = 3;
constexpr int kSubjectHeaderIds[kSubjectColumns] = {12200, 12210, 12220, 14030};
constexpr int kNoneText = 12250;
constexpr int kPasteStep = 27350;
constexpr int kAlreadyChosen = 27360;
constexpr int kKeysHint = 27370;
constexpr int kSelfMark = 37000;
constexpr int kNoNumber = 37010;
constexpr int kNoName = 37020;
constexpr int kErrorSelf = 37030;
constexpr int kErrorRepeated = 37040;
constexpr int kCaptionNamed = 37060;
constexpr int kCaptionNumber = 37070;
// The questions' texts beside the answers are cut beyond this width; the
// whole text is in the row's tip.
constexpr int kQuestionWidth = 280;
constexpr int kQuestionMargins = 16;
// The subjects a typed text may stand for, shown at most this many at once.
constexpr int kTypedRows = 10;
constexpr int kTypedMinWidth = 220;

TableGrid* MakeGrid(QWidget* parent, const char* name)
{
    auto* grid = new TableGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->ShowFixedInHeaders();
    grid->setMinimumHeight(kMinPaneHeight);
    return grid;
}
} // namespace

AnswersPage::AnswersPage(SociometricTest& test, InterfaceLanguage& language, PageHost& main, QWidget* parent)
    : PageWidget(parent), test_(test), language_(language), main_(main)
{
    setObjectName(QStringLiteral("FormDesi"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* strip = new QWidget(this);
    strip->setFixedWidth(kStripWidth);
    auto* stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(2, 2, 0, 0);
    optionsButton = MakeStripButton(strip, ButtonGlyph::PageIcon(ButtonGlyph::Page::Options, kIconSize));
    optionsButton->setObjectName(QStringLiteral("OptionsSb"));
    stripLayout->addWidget(optionsButton, 0, Qt::AlignLeft | Qt::AlignTop);
    stripLayout->addStretch(1);
    layout->addWidget(strip);

    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->setHandleWidth(kSplitterWidth);
    splitter->setChildrenCollapsible(false);

    subjectGrid = MakeGrid(splitter, "SubjSg");
    subjectGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    subjectGrid->setColumnCount(kSubjectColumns);
    subjectGrid->setRowCount(1);
    subjectGrid->installEventFilter(this);

    auto* answers = new QWidget(splitter);
    auto* answersLayout = new QVBoxLayout(answers);
    answersLayout->setContentsMargins(0, 2, 0, 0);
    answersLayout->setSpacing(2);
    subjectLabel = new QLabel(answers);
    subjectLabel->setObjectName(QStringLiteral("SubjSt"));
    subjectLabel->setTextFormat(Qt::PlainText);
    subjectLabel->setContentsMargins(4, 0, 0, 0);
    QFont bold = subjectLabel->font();
    bold.setBold(true);
    subjectLabel->setFont(bold);
    answersLayout->addWidget(subjectLabel);
    choicesGrid = MakeGrid(answers, "DesiSg");
    choicesGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    choicesGrid->setShowGrid(true);
    choicesGrid->verticalHeader()->setMaximumWidth(kQuestionWidth);
    answersLayout->addWidget(choicesGrid, 1);

    splitter->addWidget(subjectGrid);
    splitter->addWidget(answers);
    // The answers keep the height their questions need; a taller window
    // shows more subjects.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({kSubjectHeight, kSubjectHeight});
    connect(splitter, &QSplitter::splitterMoved, this, [this] { userSplit_ = true; });
    layout->addWidget(splitter, 1);

    // A child of the grid's viewport: it is clipped with the cells and
    // moves with them when the grid scrolls.
    nameCombo = new QComboBox(choicesGrid->viewport());
    nameCombo->setObjectName(QStringLiteral("AppelCb"));
    nameCombo->setEditable(false);
    nameCombo->setMaxVisibleItems(kNameItems);
    nameCombo->hide();
    nameCombo->installEventFilter(this);
    // The keys stay with the grid, which moves with them; the pick list is
    // for the mouse (or Space, which opens it).
    nameCombo->setFocusPolicy(Qt::NoFocus);
    choicesGrid->installEventFilter(this);
    choicesGrid->viewport()->installEventFilter(this);
    // A block of cells can be selected, to be copied.
    choicesGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);

    nameEdit = new QLineEdit(choicesGrid->viewport());
    nameEdit->setObjectName(QStringLiteral("AppelLe"));
    nameEdit->setFrame(false);
    nameEdit->hide();
    nameEdit->installEventFilter(this);
    // A child of the page rather than of the grid, so that it may reach
    // below the grid's last row.
    nameLabel = new QListWidget(this);
    nameLabel->setObjectName(QStringLiteral("AppelLb"));
    nameLabel->setFocusPolicy(Qt::NoFocus);
    nameLabel->hide();

    optionsDialog_ = new AnswerOptionsDialog(test, language, *this, main.HostWindow());

    connect(subjectGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previous, int)
            {
                if (row == 0)
                {
                    subjectGrid->setCurrentCell(previous >= 1 ? previous : 1, 1);
                    return;
                }
                SubjectGridSelectCell(row);
            });
    connect(choicesGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column)
            {
                if ((row == 0 || column == 0) && choicesGrid->rowCount() > 1 && choicesGrid->columnCount() > 1)
                {
                    choicesGrid->setCurrentCell(std::max(row, 1), std::max(column, 1));
                    return;
                }
                ChoicesGridClick();
            });
    connect(choicesGrid, &QTableWidget::cellClicked, this, [this] { ChoicesGridClick(); });
    // The pick list follows its cell when the cells move under it.
    const auto follow = [this] { ChoicesGridClick(); };
    connect(choicesGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(choicesGrid->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(choicesGrid->horizontalHeader(), &QHeaderView::sectionResized, this, follow);
    connect(choicesGrid->verticalHeader(), &QHeaderView::sectionResized, this, follow);
    connect(nameCombo, &QComboBox::activated, this, [this](int index) { NameComboChange(index); });
    connect(nameEdit, &QLineEdit::textEdited, this, [this] { NameEditChange(); });
    connect(nameLabel, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item)
            {
                // A click on a refusal's reason picks nothing.
                if (!(item->flags() & Qt::ItemIsSelectable))
                    return;
                nameLabel->setCurrentItem(item);
                NameEditEnter();
            });
    connect(optionsButton, &QToolButton::clicked, this, [this] { OptionsButtonClick(); });

    ViewDescription();
}

void AnswersPage::showEvent(QShowEvent* event)
{
    PageWidget::showEvent(event);
    // Restoring a minimised window is no new visit of the page.
    if (!event->spontaneous())
        FormShow();
}

void AnswersPage::resizeEvent(QResizeEvent* event)
{
    PageWidget::resizeEvent(event);
    FitSplitter();
}

void AnswersPage::FitSplitter()
{
    // Once the user has dragged the border, it stays where it was put.
    const int total = splitter->height() - splitter->handleWidth();
    if (userSplit_ || total <= 0 || choicesGrid->rowCount() < 1)
        return;
    // Room for the caption, the header row, every question and a scroll bar.
    const QLayout* layout = choicesGrid->parentWidget()->layout();
    const QHeaderView* header = choicesGrid->horizontalHeader();
    int wanted = layout->contentsMargins().top() + subjectLabel->sizeHint().height() + layout->spacing() +
                 2 * choicesGrid->frameWidth() +
                 (header->minimumHeight() > 0 ? header->minimumHeight() : header->sizeHint().height()) +
                 choicesGrid->horizontalScrollBar()->sizeHint().height();
    for (int row = 1; row < choicesGrid->rowCount(); ++row)
        wanted += choicesGrid->rowHeight(row);
    const int answers = std::max(std::min(wanted, total - std::min(kSubjectHeight, total / 2)), kMinPaneHeight);
    splitter->setSizes({total - answers, answers});
}

bool AnswersPage::eventFilter(QObject* watched, QEvent* event)
{
    const bool onGrid = watched == choicesGrid || watched == nameCombo;
    if (event->type() == QEvent::Wheel && (watched == nameCombo || watched == choicesGrid->viewport()))
    {
        // The wheel scrolls the answers up and down, even over the pick list:
        // it never changes an answer, and where there is nothing to scroll it
        // does not slide the columns sideways under the pick list either.
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        if (std::abs(delta.y()) >= std::abs(delta.x()))
            QCoreApplication::sendEvent(choicesGrid->verticalScrollBar(), event);
        else if (watched == nameCombo)
            QCoreApplication::sendEvent(choicesGrid->viewport(), event);
        else
            return false;
        return true;
    }
    if (onGrid && event->type() == QEvent::ShortcutOverride)
    {
        // Copy and paste of answers win over any command of the window.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste))
        {
            key->accept();
            return true;
        }
    }
    if (watched == subjectGrid && event->type() == QEvent::KeyPress)
    {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
        {
            // From the subject to that subject's first answer.
            if (choicesGrid->rowCount() > 1 && choicesGrid->columnCount() > 1)
                choicesGrid->setCurrentCell(1, 1);
            choicesGrid->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (onGrid && event->type() == QEvent::KeyPress)
    {
        auto* key = static_cast<QKeyEvent*>(event);
        // The pick list never takes a key itself: its own keys pick the
        // neighbouring entry, which stored wrong answers.
        if (!ChoicesKey(key) && watched == nameCombo)
            QCoreApplication::sendEvent(choicesGrid, key);
        return watched == nameCombo || key->isAccepted();
    }
    if (watched == nameEdit)
    {
        if (event->type() == QEvent::KeyPress)
            return NameEditKey(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusOut && nameEdit->isVisible())
            StopTyping();
    }
    return PageWidget::eventFilter(watched, event);
}

bool AnswersPage::ChoicesKey(QKeyEvent* key)
{
    key->setAccepted(true);
    if (key->matches(QKeySequence::Copy))
    {
        CopyAnswers();
        return true;
    }
    if (key->matches(QKeySequence::Paste))
    {
        PasteAnswers();
        return true;
    }
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier)
        switch (key->key())
        {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Advance();
            return true;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            ClearAnswer();
            return true;
        case Qt::Key_Space:
        case Qt::Key_F4:
            if (nameCombo->isVisible())
                nameCombo->showPopup();
            return true;
        default:
            break;
        }
    if (modifiers == Qt::AltModifier && key->key() == Qt::Key_Down && nameCombo->isVisible())
    {
        nameCombo->showPopup();
        return true;
    }
    const QString text = key->text();
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !text.isEmpty() &&
        text.front().isLetterOrNumber())
    {
        StartTyping(text);
        return true;
    }
    key->setAccepted(false);
    return false;
}

bool AnswersPage::NameEditKey(QKeyEvent* key)
{
    const int rows = nameLabel->count();
    const auto moveTo = [&](int row, int step)
    {
        if (rows > 0)
            MoveTypedRow(std::clamp(row, 0, rows - 1), step);
    };
    switch (key->key())
    {
    case Qt::Key_Up:
        moveTo(nameLabel->currentRow() - 1, -1);
        return true;
    case Qt::Key_Down:
        moveTo(nameLabel->currentRow() + 1, 1);
        return true;
    case Qt::Key_PageUp:
        moveTo(nameLabel->currentRow() - kTypedRows, -1);
        return true;
    case Qt::Key_PageDown:
        moveTo(nameLabel->currentRow() + kTypedRows, 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NameEditEnter();
        return true;
    case Qt::Key_Escape:
        StopTyping();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Leaves the typing unstored and moves on, as from the grid.
        StopTyping();
        QCoreApplication::sendEvent(choicesGrid, key);
        return true;
    default:
        return false;
    }
}

void AnswersPage::FormShow()
{
    Messages::Handle(language_, "TFormDesi::FormShow()",
                     [&]
                     {
                         subjectGrid->setColumnCount(kSubjectColumns);
                         ViewDescription();
                         Draw();
                         if (choicesGrid->rowCount() > 1 && choicesGrid->columnCount() > 1)
                         {
                             const QSignalBlocker blocker(choicesGrid);
                             choicesGrid->setCurrentCell(1, 1);
                         }
                         PlaceName();
                         FitSplitter();
                         // Back on the page, the keys go to its first answer.
                         TakeFocus(choicesGrid);
                     });
}

void AnswersPage::ViewDescription()
{
    SetHint(optionsButton, language_.GetText(14100));
    subjectGrid->setAccessibleName(language_.GetText(10510));
    subjectGrid->setAccessibleDescription(language_.GetText(35610));
    choicesGrid->setAccessibleName(language_.GetText(10520));
    choicesGrid->setToolTip(language_.GetText(kKeysHint));
    choicesGrid->setAccessibleDescription(choicesGrid->toolTip());
    const QSignalBlocker blocker(subjectGrid);
    if (subjectGrid->columnCount() < kSubjectColumns)
        subjectGrid->setColumnCount(kSubjectColumns);
    if (subjectGrid->rowCount() < 1)
        subjectGrid->setRowCount(1);
    for (int column = 0; column < kSubjectColumns; ++column)
    {
        subjectGrid->MarkFixed(0, column);
        subjectGrid->item(0, column)->setText(language_.GetText(kSubjectHeaderIds[column]));
    }
    subjectGrid->setRowHeight(0, main_.CellHeight());
}

void AnswersPage::Draw()
{
    if (!IsTabShown())
        return;
    const SubjectList& list = test_.subjects.List();
    Views::DrawListSelection(list, test_.choices, subjectGrid);
    {
        const QSignalBlocker blocker(subjectGrid);
        for (int column = 0; column < kSubjectColumns; ++column)
            subjectGrid->MarkFixed(0, column);
        subjectGrid->setRowHeight(0, main_.CellHeight());
        if (subjectGrid->currentRow() < 1 && subjectGrid->rowCount() > 1)
            subjectGrid->setCurrentCell(1, 1);
    }
    DrawChoices();
    PlaceName();
    FitSplitter();
}

int AnswersPage::CurrentSubject() const
{
    return std::clamp(subjectGrid->currentRow(), 1, std::max(1, test_.subjects.Count()));
}

void AnswersPage::DrawChoices()
{
    const int subject = CurrentSubject();
    Views::DrawAnswers(SubjectAnswers(test_.choices, test_.subjects.List(), test_.answers.subjectsSort), subject,
                       test_.questions.List(), choicesGrid);
    // A long question is cut with an ellipsis in its row's header; the tip
    // holds all of it.
    const QFontMetrics metrics(choicesGrid->verticalHeader()->font());
    for (int row = 1; row < choicesGrid->rowCount(); ++row)
        if (QTableWidgetItem* header = choicesGrid->verticalHeaderItem(row))
        {
            const QString cut = metrics.elidedText(choicesGrid->item(row, 0)->text(), Qt::ElideRight,
                                                   kQuestionWidth - kQuestionMargins);
            if (header->text() != cut)
                header->setText(cut);
        }
    const PersonName& name = test_.subjects.List().GetSelected(subject - 1).name;
    subjectLabel->setText(
        name.IsFilled()
            ? language_.GetMessage(kCaptionNamed, {subject, name.ToString(test_.answers.subjectsSort.IsSurnameName())})
            : language_.GetMessage(kCaptionNumber, {subject}));
    // The subject whose answers these are stays in sight above them.
    if (QTableWidgetItem* item = subjectGrid->item(subject, 1))
        subjectGrid->scrollToItem(item);
    const QSignalBlocker blocker(choicesGrid);
    for (int column = 0; column < choicesGrid->columnCount(); ++column)
        choicesGrid->MarkFixed(0, column);
    for (int row = 1; row < choicesGrid->rowCount(); ++row)
        choicesGrid->MarkFixed(row, 0);
    choicesGrid->setRowHeight(0, main_.CellHeight());
    // Where the font is wider than the one the widths were made for, the
    // question column grows so that its numbers stay readable.
    int headerWidth = SubjectAnswers::kHeaderWidth;
    for (int row = 1; row < choicesGrid->rowCount(); ++row)
        headerWidth =
            std::max(headerWidth, choicesGrid->fontMetrics().horizontalAdvance(choicesGrid->item(row, 0)->text()) + 8);
    if (choicesGrid->columnWidth(0) < headerWidth)
        choicesGrid->setColumnWidth(0, headerWidth);
    if ((choicesGrid->currentRow() < 1 || choicesGrid->currentColumn() < 1) && choicesGrid->rowCount() > 1 &&
        choicesGrid->columnCount() > 1)
        choicesGrid->setCurrentCell(1, 1);
    shownSubjectRow_ = subject;
}

void AnswersPage::PlaceName()
{
    StopTyping();
    // A hidden widget hands its focus on to the next one, which for the
    // grid is a step to the next cell: the grid takes it back first.
    if (nameCombo->hasFocus())
        choicesGrid->setFocus();
    nameCombo->hide();
    const int row = choicesGrid->currentRow();
    const int column = choicesGrid->currentColumn();
    if (row < 1 || column < 1)
        return;
    nameCombo->setGeometry(choicesGrid->visualRect(choicesGrid->model()->index(row, column)));
    if (!isVisible())
        return;
    // The entries depend on the cell: the one who answers is never offered,
    // a classmate chosen in another answer of the question is greyed.
    const bool surnameFirst = test_.answers.subjectsSort.IsSurnameName();
    Views::DrawNames(test_.subjects.List(),
                     AnswerPick::Pickable(test_.subjects.List(), test_.subjects.Count(), CurrentPlace(), surnameFirst),
                     nameCombo, surnameFirst);
    const qint32 value = test_.choices.GetChoices(row, column, CurrentSubject());
    const bool chosen = ChoiceMatrix::IsChoice(value) && value <= test_.subjects.Count();
    // A chosen subject without a name has no entry: nothing is selected.
    nameCombo->setCurrentIndex(chosen ? nameCombo->findData(value) : 0);
    nameCombo->show();
}

AnswerPick::Place AnswersPage::CurrentPlace() const
{
    const qint32 chooser = CurrentSubject();
    return {chooser, choicesGrid->currentColumn(),
            AnswerPick::Answers(test_.choices, choicesGrid->currentRow(), chooser)};
}

void AnswersPage::SubjectGridSelectCell(int row)
{
    Messages::Handle(language_, "TFormDesi::SubjSgSelectCell()",
                     [&]
                     {
                         if (!IsTabShown() || row < 1 || row == shownSubjectRow_)
                             return;
                         DrawChoices();
                         PlaceName();
                     });
}

void AnswersPage::ChoicesGridClick()
{
    Messages::Handle(language_, "TFormDesi::DesiSgClick()", [&] { PlaceName(); });
}

void AnswersPage::NameComboChange(int index)
{
    Messages::Handle(
        language_, "TFormDesi::AppelCbChange()",
        [&]
        {
            if (index < 0 || index >= nameCombo->count())
                return;
            const qint32 value = nameCombo->itemData(index).toInt();
            // Shows the stored answer again, should the pick be refused.
            {
                const QSignalBlocker blocker(nameCombo);
                const qint32 stored =
                    test_.choices.GetChoices(choicesGrid->currentRow(), choicesGrid->currentColumn(), CurrentSubject());
                nameCombo->setCurrentIndex(nameCombo->findData(ChoiceMatrix::IsChoice(stored) ? stored : 0));
            }
            StoreAnswer(value);
        });
}

void AnswersPage::StoreAnswer(qint32 value)
{
    const int question = choicesGrid->currentRow();
    const int answer = choicesGrid->currentColumn();
    if (question < 1 || answer < 1)
        return;
    const int subject = CurrentSubject();
    const AnswerPick::Refusal refusal = AnswerPick::Check(subject, value, answer, CurrentPlace().answers);
    const auto name = [&]
    { return test_.subjects.List().GetSelected(value - 1).name.ToString(test_.answers.subjectsSort.IsSurnameName()); };
    if (refusal.kind == AnswerPick::Refusal::Kind::Self)
        throw SocioError(kErrorSelf, {question, answer, name()});
    if (refusal.kind == AnswerPick::Refusal::Kind::Repeated)
        throw SocioError(kErrorRepeated, {question, answer, name(), refusal.answer});
    // Stored first: should showing it fail, the answer is kept.
    const qint32 before = test_.choices.GetChoices(question, answer, subject);
    test_.choices.SetChoices(question, answer, subject, value);
    if (before != value)
        Push(new AnswerCommand(test_, question, answer, subject, before, value));
    const bool chosen = ChoiceMatrix::IsChoice(value) && value <= test_.subjects.Count();
    if (QTableWidgetItem* item = choicesGrid->item(question, answer))
        item->setText(chosen ? test_.subjects.List().GetSelected(value - 1).name.ToString(
                                   test_.answers.subjectsSort.IsSurnameName())
                             : language_.GetText(kNoneText));
    if (QTableWidgetItem* item = subjectGrid->item(subject, kSummaryColumn))
        item->setText(test_.choices.GetSubjectSummary(subject));
    const QSignalBlocker blocker(nameCombo);
    nameCombo->setCurrentIndex(chosen ? nameCombo->findData(value) : 0);
}

void AnswersPage::ClearAnswer()
{
    Messages::Handle(language_, "TFormDesi::ClearAnswer()", [&] { StoreAnswer(0); });
}

void AnswersPage::Advance()
{
    int question = choicesGrid->currentRow();
    int answer = choicesGrid->currentColumn();
    if (question < 1 || answer < 1)
        return;
    if (answer + 1 < choicesGrid->columnCount())
        ++answer;
    else if (question + 1 < choicesGrid->rowCount())
    {
        ++question;
        answer = 1;
    }
    else if (subjectGrid->currentRow() + 1 < subjectGrid->rowCount())
    {
        subjectGrid->setCurrentCell(subjectGrid->currentRow() + 1, 0);
        question = 1;
        answer = 1;
    }
    choicesGrid->setCurrentCell(question, answer);
}

void AnswersPage::StartTyping(const QString& text)
{
    if (choicesGrid->currentRow() < 1 || choicesGrid->currentColumn() < 1)
        return;
    nameEdit->setGeometry(
        choicesGrid->visualRect(choicesGrid->model()->index(choicesGrid->currentRow(), choicesGrid->currentColumn())));
    nameEdit->setText(text);
    nameEdit->show();
    nameEdit->raise();
    nameEdit->setFocus();
    NameEditChange();
}

void AnswersPage::StopTyping()
{
    if (!nameEdit || !nameEdit->isVisible())
        return;
    // Focus first (see PlaceName): hidden with it, the field would move the
    // grid's cursor on.
    if (nameEdit->hasFocus())
        choicesGrid->setFocus();
    nameEdit->hide();
    nameLabel->hide();
    nameLabel->clear();
}

void AnswersPage::NameEditChange()
{
    Messages::Handle(
        language_, "TFormDesi::AppelLeChange()",
        [&]
        {
            const SubjectList& list = test_.subjects.List();
            const bool surnameFirst = test_.answers.subjectsSort.IsSurnameName();
            const QString typed = nameEdit->text().trimmed();
            nameLabel->clear();
            if (typed.isEmpty())
            {
                nameLabel->hide();
                return;
            }
            const auto add = [&](const QString& text, qint32 id, bool enabled)
            {
                auto* item = new QListWidgetItem(text, nameLabel);
                item->setData(Qt::UserRole, id);
                // What cannot be entered is said, in slanted letters that
                // stay readable, but neither Enter nor a click takes it.
                if (!enabled)
                {
                    item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
                    QFont font = item->font();
                    font.setItalic(true);
                    item->setFont(font);
                }
            };
            for (const AnswerPick::Offer& offer :
                 AnswerPick::Offers(list, test_.subjects.Count(), typed, CurrentPlace(), surnameFirst))
            {
                QString text = QStringLiteral("%1  %2")
                                   .arg(offer.subject)
                                   .arg(list.GetSelected(offer.subject - 1).name.ToString(surnameFirst));
                if (offer.refusal.kind == AnswerPick::Refusal::Kind::Self)
                    text = language_.GetMessage(kSelfMark, {text});
                else if (offer.refusal.kind == AnswerPick::Refusal::Kind::Repeated)
                    text = language_.GetMessage(kAlreadyChosen, {text, offer.refusal.answer});
                add(text, offer.subject, !offer.refusal);
            }
            if (nameLabel->count() == 0)
                add(std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); })
                        ? language_.GetMessage(kNoNumber, {typed, test_.subjects.Count()})
                        : language_.GetMessage(kNoName, {typed}),
                    0, false);
            MoveTypedRow(0, 1);
            const QRect cell(nameEdit->mapTo(this, QPoint(0, 0)), nameEdit->size());
            const int rowHeight = std::max(nameLabel->sizeHintForRow(0), 1);
            const int height = std::min(nameLabel->count(), kTypedRows) * rowHeight + 2 * nameLabel->frameWidth();
            const int width = std::max({cell.width(), kTypedMinWidth, nameLabel->sizeHintForColumn(0) + 24});
            // Below the cell, or above it where the page ends first.
            const int top = cell.bottom() + height < this->height() ? cell.bottom() + 1 : cell.top() - height;
            // Within the page sideways too, so that the reason of a refusal
            // is not cut at its right edge.
            const int left = std::max(std::min(cell.left(), this->width() - width), 0);
            nameLabel->setGeometry(left, std::max(top, 0), width, height);
            nameLabel->show();
            nameLabel->raise();
        });
}

void AnswersPage::MoveTypedRow(int row, int step)
{
    for (int r = row; r >= 0 && r < nameLabel->count(); r += step)
        if (nameLabel->item(r)->flags() & Qt::ItemIsSelectable)
        {
            nameLabel->setCurrentRow(r);
            return;
        }
    // Nothing there can be entered: the cursor stays where it was, if anywhere.
}

void AnswersPage::NameEditEnter()
{
    Messages::Handle(language_, "TFormDesi::AppelLeEnter()",
                     [&]
                     {
                         const QListWidgetItem* item = nameLabel->currentItem();
                         // Nothing fits what was typed, or what fits cannot
                         // be entered here: the field stays open to be
                         // corrected, the list saying why.
                         if (!nameEdit->isVisible() || !item || !(item->flags() & Qt::ItemIsSelectable))
                             return;
                         const qint32 value = item->data(Qt::UserRole).toInt();
                         StopTyping();
                         choicesGrid->setFocus();
                         StoreAnswer(value);
                         Advance();
                     });
}

void AnswersPage::CopyAnswers()
{
    Messages::Handle(language_, "TFormDesi::CopyAnswers()",
                     [&]
                     {
                         QTableWidgetSelectionRange range(choicesGrid->currentRow(), choicesGrid->currentColumn(),
                                                          choicesGrid->currentRow(), choicesGrid->currentColumn());
                         const QList<QTableWidgetSelectionRange> ranges = choicesGrid->selectedRanges();
                         if (!ranges.isEmpty())
                             range = ranges.first();
                         if (range.topRow() < 1 || range.leftColumn() < 1)
                             return;
                         const int subject = CurrentSubject();
                         QList<QStringList> rows;
                         for (int q = range.topRow(); q <= range.bottomRow(); ++q)
                         {
                             QStringList cells;
                             for (int r = range.leftColumn(); r <= range.rightColumn(); ++r)
                                 cells << AnswerPaste::CellText(test_.subjects.List(), test_.subjects.Count(),
                                                                test_.choices.GetChoices(q, r, subject),
                                                                test_.answers.subjectsSort.IsSurnameName());
                             rows << cells;
                         }
                         QApplication::clipboard()->setText(AnswerPaste::Text(rows));
                     });
}

void AnswersPage::PasteAnswers()
{
    Messages::Handle(language_, "TFormDesi::PasteAnswers()",
                     [&]
                     {
                         if (choicesGrid->currentRow() < 1 || choicesGrid->currentColumn() < 1)
                             return;
                         const int subject = CurrentSubject();
                         // Every cell is checked before the first is stored: a refused
                         // block leaves the test as it was.
                         const std::vector<AnswerPaste::Cell> cells = AnswerPaste::Resolve(
                             QApplication::clipboard()->text(),
                             {test_.subjects.List(), test_.subjects.Count(), subject, choicesGrid->currentRow(),
                              choicesGrid->currentColumn(), test_.choices.QuesCount(), test_.choices.AnswerCount(),
                              &test_.choices});
                         WholeTestCommand::Run(
                             test_, kPasteStep,
                             [&]
                             {
                                 for (const AnswerPaste::Cell& cell : cells)
                                     test_.choices.SetChoices(cell.question, cell.answer, subject, cell.value);
                             },
                             Pusher());
                         const int question = choicesGrid->currentRow();
                         const int answer = choicesGrid->currentColumn();
                         DrawChoices();
                         if (QTableWidgetItem* item = subjectGrid->item(subject, kSummaryColumn))
                             item->setText(test_.choices.GetSubjectSummary(subject));
                         choicesGrid->setCurrentCell(question, answer);
                         PlaceName();
                     });
}

void AnswersPage::OptionsButtonClick()
{
    Messages::Handle(language_, "TFormDesi::OptionsSbClick()", [&] { ExecDialog(*optionsDialog_); });
}
