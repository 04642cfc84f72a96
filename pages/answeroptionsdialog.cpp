#include "pages/answeroptionsdialog.h"
#include "kit/messages.h"
#include "pages/commands/valuecommand.h"
#include "pages/commands/wholetestcommand.h"
#include "pages/views.h"

#include "document/dataloss.h"
#include "document/sociometrictest.h"
#include "kit/pagewidget.h"
#include "language/interfacelanguage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

AnswerOptionsDialog::AnswerOptionsDialog(SociometricTest& test, InterfaceLanguage& language, PageWidget& page,
                                         QWidget* parent)
    : DialogWidget(language, "FormDesiOpt", parent), test_(test), page_(page)
{
    setModal(true);
    setFixedSize(249, 231);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* body = new QWidget(this);
    auto* fields = new QVBoxLayout(body);
    fields->setContentsMargins(12, 14, 16, 0);
    fields->setSpacing(3);
    answerNumberLabel = new QLabel(body);
    answerNumberLabel->setObjectName(QStringLiteral("AnswNumLb"));
    answerNumberEdit = new QLineEdit(body);
    answerNumberEdit->setObjectName(QStringLiteral("AnswNumLe"));
    answerNumberEdit->setFixedWidth(121);
    answerNumberLabel->setBuddy(answerNumberEdit);
    fields->addWidget(answerNumberLabel);
    fields->addWidget(answerNumberEdit, 0, Qt::AlignLeft);
    fields->addSpacing(16);

    selectionGroup = new QGroupBox(body);
    selectionGroup->setObjectName(QStringLiteral("SelGb"));
    selectionGroup->setFixedSize(221, 81);
    auto* choices = new QVBoxLayout(selectionGroup);
    choices->setContentsMargins(10, 8, 8, 8);
    choices->setSpacing(6);
    selectionSurnameNameRadio = new QRadioButton(selectionGroup);
    selectionSurnameNameRadio->setObjectName(QStringLiteral("SelSurNamRb"));
    selectionNameSurnameRadio = new QRadioButton(selectionGroup);
    selectionNameSurnameRadio->setObjectName(QStringLiteral("SelNamSurRb"));
    choices->addWidget(selectionSurnameNameRadio);
    choices->addWidget(selectionNameSurnameRadio);
    fields->addWidget(selectionGroup, 0, Qt::AlignLeft);
    fields->addStretch(1);
    layout->addWidget(body, 1);

    AddButtonBand(layout, 60, QMargins(0, 19, 0, 16), 6, 76);
}

void AnswerOptionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void AnswerOptionsDialog::FormShow()
{
    Messages::Handle(language_, "TFormDesiOpt::FormShow()",
                     [&]
                     {
                         setWindowTitle(language_.GetText(15020));
                         answerNumberLabel->setText(language_.GetText(15000));
                         const QString numberHint = language_.GetText(15010);
                         answerNumberLabel->setToolTip(numberHint);
                         answerNumberEdit->setToolTip(numberHint);
                         selectionGroup->setTitle(language_.GetText(15030));
                         selectionGroup->setToolTip(language_.GetText(15040));
                         selectionSurnameNameRadio->setText(language_.GetText(15050));
                         selectionNameSurnameRadio->setText(language_.GetText(15060));
                         answerNumberEdit->setText(QString::number(test_.answers.number.GetValue()));
                         Views::DrawSubjectSort(test_.answers.subjectsSort, selectionSurnameNameRadio,
                                                selectionNameSurnameRadio);
                         answerNumberEdit->setFocus();
                         answerNumberEdit->selectAll();
                     });
}

void AnswerOptionsDialog::OkButtonClick()
{
    // Asked before either setting is applied, so that "no" leaves both as they were.
    bool goOn = false;
    Messages::Handle(
        language_, "TFormDesiOpt::OkBbClick()",
        [&]
        { goOn = Messages::Confirm(language_, DataLoss::AnswerCount(test_, answerNumberEdit->text()).Question()); });
    if (!goOn)
    {
        answerNumberEdit->setFocus();
        answerNumberEdit->selectAll();
        return;
    }
    // Both settings are applied whatever happens to the other one, so a
    // mistyped number does not lose the name order chosen with it.
    bool numberStored = false;
    Messages::Handle(language_, "TFormDesiOpt::OkBbClick()",
                     [&]
                     {
                         WholeTestCommand::Run(
                             test_, 26310, [&] { test_.answers.number.SetFromText(answerNumberEdit->text()); },
                             page_.Pusher());
                         page_.Draw();
                         numberStored = true;
                     });
    if (!numberStored)
    {
        answerNumberEdit->setFocus();
        answerNumberEdit->selectAll();
    }
    bool orderStored = false;
    Messages::Handle(language_, "TFormDesiOpt::OkBbClick()",
                     [&]
                     {
                         const qint32 before = test_.answers.subjectsSort.GetValue();
                         Views::UpdateSubjectSort(test_.answers.subjectsSort, selectionSurnameNameRadio);
                         const qint32 after = test_.answers.subjectsSort.GetValue();
                         if (after != before)
                             page_.Push(new ValueCommand(test_, ValueCommand::Field::SubjectSort, 0, before, after));
                         page_.Draw();
                         orderStored = true;
                     });
    if (numberStored && orderStored)
        accept();
}
