#include "pages/questionoptionsdialog.h"
#include "kit/messages.h"
#include "pages/commands/wholetestcommand.h"

#include "document/dataloss.h"
#include "document/sociometrictest.h"
#include "kit/pagewidget.h"
#include "language/interfacelanguage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QuestionOptionsDialog::QuestionOptionsDialog(SociometricTest& test, InterfaceLanguage& language, PageWidget& page,
                                             QWidget* parent)
    : DialogWidget(language, "FormQuesOpt", parent), test_(test), page_(page)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(192, 137);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The labelled edit field: label just above the edit at (15, 32).
    auto* top = new QWidget(this);
    auto* field = new QVBoxLayout(top);
    field->setContentsMargins(15, 16, 15, 0);
    field->setSpacing(3);
    questionNumberLabel = new QLabel(top);
    questionNumberLabel->setObjectName(QStringLiteral("QuesNumLb"));
    questionNumberLabel->setFixedHeight(13);
    questionNumberEdit = new QLineEdit(top);
    questionNumberEdit->setObjectName(QStringLiteral("QuesNumLe"));
    questionNumberEdit->setFixedSize(121, 21);
    questionNumberLabel->setBuddy(questionNumberEdit);
    field->addWidget(questionNumberLabel);
    field->addWidget(questionNumberEdit);
    field->addStretch(1);
    layout->addWidget(top, 1);

    // The button band, 61 high, buttons 19 from its top and 17 from the left.
    AddButtonBand(layout, 61, QMargins(17, 19, 18, 17), 6, 76);
    cancelButton->setAutoDefault(false);
}

void QuestionOptionsDialog::FormShow()
{
    Messages::Handle(language_, "TFormQuesOpt::FormShow()",
                     [&]
                     {
                         setWindowTitle(language_.GetText(11500));
                         questionNumberLabel->setText(language_.GetText(11510));
                         const QString hint = language_.GetText(11520);
                         questionNumberLabel->setToolTip(hint);
                         questionNumberEdit->setToolTip(hint);
                         questionNumberEdit->setText(QString::number(test_.questions.List().GetSize()));
                         questionNumberEdit->selectAll();
                         questionNumberEdit->setFocus();
                     });
}

void QuestionOptionsDialog::OkButtonClick()
{
    bool accepted = false;
    Messages::Handle(language_, "TFormQuesOpt::OkBbClick()",
                     [&]
                     {
                         const DataLoss loss = DataLoss::QuestionCount(test_, questionNumberEdit->text());
                         if (!Messages::Confirm(language_, loss.Question()))
                             return;
                         WholeTestCommand::Run(
                             test_, 26120, [&] { test_.questions.List().SetSize(questionNumberEdit->text()); },
                             page_.Pusher());
                         accepted = true;
                     });
    if (!accepted)
    {
        // Nothing changed: the user corrects the number where it was typed.
        questionNumberEdit->setFocus();
        questionNumberEdit->selectAll();
        return;
    }
    // The number is taken; a failed redraw is shown but does not keep the
    // dialog open over a change already made.
    Messages::Handle(language_, "TFormQuesOpt::OkBbClick()", [&] { page_.Draw(); });
    accept();
}
