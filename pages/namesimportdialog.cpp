#include "pages/namesimportdialog.h"
#include "kit/messages.h"
#include "pages/views.h"

#include "document/namesimport.h"
#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"
#include "subjects/personname.h"
#include "subjects/subjectlist.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

NamesImportDialog::NamesImportDialog(SociometricTest& test, InterfaceLanguage& language, QWidget* parent)
    : DialogWidget(language, "FormSubjImp", parent), test_(test)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    namesGroup = new QGroupBox(this);
    namesGroup->setObjectName(QStringLiteral("NamesGb"));
    namesGroup->setFixedSize(428, 374);
    namesText = new QPlainTextEdit(namesGroup);
    namesText->setObjectName(QStringLiteral("NamesMm"));
    // One subject a line: long lines scroll rather than wrap, so that what
    // looks like a line is one.
    namesText->setLineWrapMode(QPlainTextEdit::NoWrap);
    namesText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    namesText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    namesText->setTabChangesFocus(true);
    auto* names = new QVBoxLayout(namesGroup);
    names->setContentsMargins(16, 12, 11, 13);
    names->addWidget(namesText);

    orderGroup = new QGroupBox(this);
    orderGroup->setObjectName(QStringLiteral("OrderGb"));
    orderGroup->setFixedSize(428, 62);
    orderCombo = new QComboBox(orderGroup);
    orderCombo->setObjectName(QStringLiteral("OrderCb"));
    orderCombo->setEditable(false);
    orderCombo->setFixedWidth(145);
    auto* order = new QHBoxLayout(orderGroup);
    order->setContentsMargins(16, 10, 16, 10);
    order->addWidget(orderCombo);
    order->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(13, 11, 16, 0);
    layout->setSpacing(6);
    layout->addWidget(namesGroup);
    layout->addWidget(orderGroup);
    layout->addStretch(1);
    AddButtonBand(layout, 61, QMargins(0, 19, 0, 17), 6, 75);
    cancelButton->setAutoDefault(false);

    setFixedSize(457, 528);
}

void NamesImportDialog::FormShow()
{
    Messages::Handle(language_, "TFormSubjImp::FormShow()",
                     [&]
                     {
                         setWindowTitle(language_.GetText(13000));
                         namesGroup->setTitle(language_.GetText(13100));
                         namesGroup->setToolTip(language_.GetText(13110));
                         orderGroup->setTitle(language_.GetText(13200));
                         orderGroup->setToolTip(language_.GetText(13210));
                         Views::DrawNameTypes(orderCombo);
                         namesText->clear();
                         const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
                         if (mime && mime->hasText())
                             namesText->setPlainText(mime->text());
                         namesText->setFocus();
                     });
}

void NamesImportDialog::OkButtonClick()
{
    bool imported = false;
    Messages::Handle(language_, "TFormSubjImp::OkBbClick()",
                     [&]
                     {
                         // Planned on the test as it is: a refused line or number of lines,
                         // or a No, changes nothing and the user corrects the text here. The
                         // question says what moves, comes and goes before any of it does.
                         const NamesImport import(test_, orderCombo->currentIndex(),
                                                  SubjectList::MemoLines(namesText->toPlainText()));
                         if (!Messages::Confirm(language_, import.Question()))
                             return;
                         import.Apply(test_);
                         imported = true;
                     });
    if (imported)
        accept();
    else
        namesText->setFocus();
}
