#include "pages/groupsdialog.h"
#include "kit/commandbutton.h"
#include "kit/messages.h"

#include "document/grouprecord.h"
#include "document/sociometrictest.h"
#include "groups/groupreport.h"
#include "language/interfacelanguage.h"
#include "pages/views.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

GroupsDialog::GroupsDialog(SociometricTest& test, InterfaceLanguage& language, QWidget* parent, QWidget* centreOn)
    : DialogWidget(language, "FormGroups", parent, centreOn), test_(test)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 8, 8, 0);
    layout->addLayout(body, 1);

    // Left: the settings.
    auto* settings = new QVBoxLayout;
    body->addLayout(settings);
    sizeGroup = new QGroupBox(this);
    auto* size = new QVBoxLayout(sizeGroup);
    countRadio = new QRadioButton(sizeGroup);
    countRadio->setObjectName(QStringLiteral("CountRb"));
    sizeRadio = new QRadioButton(sizeGroup);
    sizeRadio->setObjectName(QStringLiteral("SizeRb"));
    valueEdit = new QSpinBox(sizeGroup);
    valueEdit->setObjectName(QStringLiteral("ValueEd"));
    valueEdit->setRange(GroupSettings::kMinValue, GroupSettings::kMaxValue);
    balanceCombo = new QCheckBox(sizeGroup);
    balanceCombo->setObjectName(QStringLiteral("BalanceCb"));
    for (QWidget* widget : std::initializer_list<QWidget*>{countRadio, sizeRadio, valueEdit, balanceCombo})
        size->addWidget(widget);
    settings->addWidget(sizeGroup);

    questionGroup = new QGroupBox(this);
    auto* questions = new QVBoxLayout(questionGroup);
    questionLabel = new QListWidget(questionGroup);
    questionLabel->setObjectName(QStringLiteral("QuesLb"));
    questions->addWidget(questionLabel);
    settings->addWidget(questionGroup, 1);

    pairsGroup = new QGroupBox(this);
    auto* pairs = new QVBoxLayout(pairsGroup);
    firstCombo = new QComboBox(pairsGroup);
    firstCombo->setObjectName(QStringLiteral("FirstCb"));
    secondCombo = new QComboBox(pairsGroup);
    secondCombo->setObjectName(QStringLiteral("SecondCb"));
    auto* add = new QHBoxLayout;
    togetherButton = CommandButton::Make(pairsGroup, "TogetherBt", this, &GroupsDialog::TogetherButtonClick);
    apartButton = CommandButton::Make(pairsGroup, "ApartBt", this, &GroupsDialog::ApartButtonClick);
    add->addWidget(togetherButton);
    add->addWidget(apartButton);
    pairsLabel = new QListWidget(pairsGroup);
    pairsLabel->setObjectName(QStringLiteral("PairsLb"));
    removeButton = CommandButton::Make(pairsGroup, "RemoveBt", this, &GroupsDialog::RemoveButtonClick);
    pairs->addWidget(firstCombo);
    pairs->addWidget(secondCombo);
    pairs->addLayout(add);
    pairs->addWidget(pairsLabel, 1);
    pairs->addWidget(removeButton);
    settings->addWidget(pairsGroup, 1);

    // Right: the commands and the proposal.
    auto* result = new QVBoxLayout;
    body->addLayout(result, 1);
    auto* commands = new QHBoxLayout;
    proposeButton = CommandButton::Make(this, "ProposeBt", this, &GroupsDialog::ProposeButtonClick);
    anotherButton = CommandButton::Make(this, "AnotherBt", this, &GroupsDialog::AnotherButtonClick);
    copyButton = CommandButton::Make(this, "CopyBt", this, &GroupsDialog::CopyButtonClick);
    printButton = CommandButton::Make(this, "PrintBt", this, &GroupsDialog::PrintButtonClick);
    exportButton = CommandButton::Make(this, "ExportBt", this, &GroupsDialog::ExportButtonClick);
    for (QPushButton* button : {proposeButton, anotherButton, copyButton, printButton, exportButton})
        commands->addWidget(button);
    result->addLayout(commands);
    resultEdit = new QPlainTextEdit(this);
    resultEdit->setObjectName(QStringLiteral("ResultEd"));
    resultEdit->setReadOnly(true);
    result->addWidget(resultEdit, 1);

    AddButtonBand(layout, 45, QMargins(8, 10, 8, 10), 6, 75);
    resize(900, 600);
}

void GroupsDialog::FormShow()
{
    setWindowTitle(language_.GetText(34200));
    sizeGroup->setTitle(language_.GetText(34350));
    countRadio->setText(language_.GetText(34210));
    sizeRadio->setText(language_.GetText(34220));
    balanceCombo->setText(language_.GetText(34230));
    questionGroup->setTitle(language_.GetText(34240));
    questionLabel->setAccessibleName(questionGroup->title());
    pairsGroup->setTitle(language_.GetText(34250));
    pairsLabel->setAccessibleName(pairsGroup->title());
    firstCombo->setAccessibleDescription(language_.GetText(35620));
    secondCombo->setAccessibleDescription(language_.GetText(35630));
    resultEdit->setAccessibleName(language_.GetText(35550));
    togetherButton->setText(language_.GetText(34260));
    apartButton->setText(language_.GetText(34270));
    removeButton->setText(language_.GetText(34300));
    proposeButton->setText(language_.GetText(34310));
    anotherButton->setText(language_.GetText(34320));
    copyButton->setText(language_.GetText(34330));
    printButton->setText(language_.GetText(34890));
    exportButton->setText(language_.GetText(34340));

    const GroupSettings settings = GroupRecord::Load(test_);
    (settings.mode == GroupSettings::Mode::Count ? countRadio : sizeRadio)->setChecked(true);
    valueEdit->setValue(settings.value);
    balanceCombo->setChecked(settings.balanceSexes);
    QList<QuestionList::CheckItem> items = test_.questions.List().ListItems(QuestionRecord::Bar);
    for (int q = 0; q < items.size(); ++q)
        items[q].checked = settings.CountsQuestion(q);
    Views::DrawChecks(items, questionLabel);
    together_ = settings.together;
    apart_ = settings.apart;

    QStringList names;
    for (qint32 s = 0; s < test_.subjects.Count(); ++s)
        names << QStringLiteral("%1. %2").arg(s + 1).arg(test_.subjects.List().GetSelected(s).name.ToString(true));
    for (QComboBox* combo : {firstCombo, secondCombo})
    {
        combo->clear();
        combo->addItems(names);
    }
    secondCombo->setCurrentIndex(std::min(1, secondCombo->count() - 1));
    DrawPairs();

    problem_.reset();
    index_ = 0;
    resultEdit->clear();
    anotherButton->setEnabled(false);
    copyButton->setEnabled(false);
    printButton->setEnabled(false);
    exportButton->setEnabled(false);
}

GroupSettings GroupsDialog::ReadSettings() const
{
    GroupSettings settings = GroupRecord::Load(test_);
    settings.mode = countRadio->isChecked() ? GroupSettings::Mode::Count : GroupSettings::Mode::Size;
    settings.value = valueEdit->value();
    settings.balanceSexes = balanceCombo->isChecked();
    const QList<bool> checks = Views::Checks(questionLabel);
    for (int q = 0; q < checks.size(); ++q)
        settings.SetQuestion(q, checks[q]);
    settings.together = together_;
    settings.apart = apart_;
    return settings;
}

void GroupsDialog::DrawPairs()
{
    pairsLabel->clear();
    const auto name = [&](qint32 s) { return firstCombo->itemText(s - 1); };
    for (const auto& [a, b] : together_)
        pairsLabel->addItem(language_.GetMessage(34280, {name(a), name(b)}));
    for (const auto& [a, b] : apart_)
        pairsLabel->addItem(language_.GetMessage(34290, {name(a), name(b)}));
}

void GroupsDialog::AddPair(bool together)
{
    std::vector<GroupSettings::Pair>& pairs = together ? together_ : apart_;
    pairs.emplace_back(firstCombo->currentIndex() + 1, secondCombo->currentIndex() + 1);
    // The settings' own cleaning drops a pair of one subject or a repeat.
    GroupSettings clean;
    clean.together = pairs;
    clean.Clean(test_.subjects.Count());
    pairs = clean.together;
    DrawPairs();
}

void GroupsDialog::TogetherButtonClick()
{
    AddPair(true);
}

void GroupsDialog::ApartButtonClick()
{
    AddPair(false);
}

void GroupsDialog::RemoveButtonClick()
{
    const int row = pairsLabel->currentRow();
    if (row < 0)
        return;
    if (row < int(together_.size()))
        together_.erase(together_.begin() + row);
    else
        apart_.erase(apart_.begin() + (row - int(together_.size())));
    DrawPairs();
}

void GroupsDialog::OkButtonClick()
{
    Messages::Handle(language_, "TFormGroups::OkBbClick()",
                     [&]
                     {
                         GroupRecord::Store(test_, ReadSettings(), true);
                         accept();
                     });
}

void GroupsDialog::Show(qint32 index)
{
    proposal_ = GroupSolver::Solve(*problem_, index);
    index_ = index;
    resultEdit->setPlainText(GroupReport::Text(proposal_, *problem_));
    for (QPushButton* button : {anotherButton, copyButton, printButton, exportButton})
        button->setEnabled(true);
    ColourGroups(true);
}

void GroupsDialog::ColourGroups(bool shown)
{
    std::vector<qint32> groupOf;
    if (shown)
    {
        groupOf.assign(std::size_t(test_.subjects.List().Get().size()), -1);
        for (std::size_t g = 0; g < proposal_.groups.size(); ++g)
            for (qint32 subject : proposal_.groups[g])
                if (subject >= 0 && std::size_t(subject) < groupOf.size())
                    groupOf[std::size_t(subject)] = qint32(g);
    }
    if (groupOf == test_.analyses.sociogram.groupOf)
        return;
    test_.analyses.sociogram.groupOf = std::move(groupOf);
    if (showGroups_)
        showGroups_();
}

void GroupsDialog::hideEvent(QHideEvent* event)
{
    // The colours belong to the list: they go with it.
    ColourGroups(false);
    DialogWidget::hideEvent(event);
}

void GroupsDialog::ProposeButtonClick()
{
    Messages::Handle(language_, "TFormGroups::ProposeBtClick()",
                     [&]
                     {
                         // A refused setting or a class no grouping fits clears the
                         // proposal, so no earlier one stays as if it answered these.
                         problem_.reset();
                         resultEdit->clear();
                         ColourGroups(false);
                         for (QPushButton* button : {anotherButton, copyButton, printButton, exportButton})
                             button->setEnabled(false);
                         const GroupSettings settings = ReadSettings();
                         GroupRecord::Store(test_, settings, true);
                         problem_ = GroupProblem::FromTest(test_.choices, test_.subjects.List(), settings);
                         settings_ = settings;
                         Show(0);
                     });
}

void GroupsDialog::AnotherButtonClick()
{
    if (!problem_)
        return;
    Messages::Handle(language_, "TFormGroups::AnotherBtClick()", [&] { Show(index_ + 1); });
}

void GroupsDialog::CopyButtonClick()
{
    if (!problem_)
        return;
    QGuiApplication::clipboard()->setText(resultEdit->toPlainText());
}

void GroupsDialog::PrintButtonClick()
{
    if (!problem_)
        return;
    Messages::Handle(
        language_, "TFormGroups::PrintBtClick()",
        [&]
        {
            const QStringList heading = GroupReport::Heading(*problem_, settings_, test_.questions.List().GetSize(),
                                                             test_.subjects.Description().ToString(),
                                                             test_.file.FileName(), QDate::currentDate());
            QTextDocument document;
            document.setPlainText(heading.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + resultEdit->toPlainText());
            QTextCursor title(&document);
            title.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat large;
            large.setFontWeight(QFont::Bold);
            large.setFontPointSize(document.defaultFont().pointSizeF() * 1.4);
            title.mergeCharFormat(large);
            PrintPreview::Show(this, windowTitle(), document, printDialog_);
        });
}

void GroupsDialog::ExportButtonClick()
{
    if (!problem_)
        return;
    Messages::Handle(language_, "TFormGroups::ExportBtClick()",
                     [&]
                     {
                         CsvOptionsDialog::Export(
                             this, language_, csvDialogs_,
                             [&](const CsvFormat::Options& options)
                             { return GroupReport::CsvBytes(proposal_, test_.subjects.List(), options); });
                     });
}
