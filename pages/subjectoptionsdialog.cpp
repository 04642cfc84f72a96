#include "pages/subjectoptionsdialog.h"
#include "kit/messages.h"

#include "document/dataloss.h"
#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"
#include "subjects/subjectlist.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SubjectOptionsDialog::SubjectOptionsDialog(SociometricTest& test, InterfaceLanguage& language, QWidget* parent)
    : DialogWidget(language, "FormSubjOpt", parent), test_(test), list_(test.subjects.List())
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new QWidget(this);
    auto* field = new QVBoxLayout(top);
    field->setContentsMargins(24, 16, 24, 0);
    field->setSpacing(3);
    numberLabel = new QLabel(top);
    numberLabel->setObjectName(QStringLiteral("NumSt"));
    numberEdit = new QLineEdit(top);
    numberEdit->setObjectName(QStringLiteral("NumLe"));
    numberEdit->setFixedSize(121, 21);
    numberLabel->setFixedHeight(13);
    numberLabel->setBuddy(numberEdit);
    field->addWidget(numberLabel);
    field->addWidget(numberEdit);
    field->addStretch(1);
    layout->addWidget(top, 1);

    // The buttons 16 pixels above the bottom edge.
    AddButtonBand(layout, 60, QMargins(24, 19, 24, 16), 6, 75);
    cancelButton->setAutoDefault(false);

    setFixedSize(205, 136);
}

void SubjectOptionsDialog::FormShow()
{
    setWindowTitle(language_.GetText(12500));
    numberLabel->setText(language_.GetText(12510));
    numberLabel->setToolTip(language_.GetText(12520));
    numberEdit->setToolTip(language_.GetText(12520));
    numberEdit->setText(QString::number(list_.GetSize()));
    numberEdit->selectAll();
    numberEdit->setFocus();
}

void SubjectOptionsDialog::OkButtonClick()
{
    bool applied = false;
    Messages::Handle(language_, "TFormSubjOpt::OkBbClick()",
                     [&]
                     {
                         const QString text = numberEdit->text();
                         // Fewer subjects take the last ones away with their names and
                         // answers: only on the user's word. A refused number is left to
                         // SetSize, which reports the range.
                         if (!Messages::Confirm(language_, DataLoss::SubjectCount(test_, text).Question()))
                             return;
                         list_.SetSize(text);
                         applied = true;
                     });
    if (applied)
    {
        accept();
        return;
    }
    numberEdit->setFocus();
    numberEdit->selectAll();
}
