#include "pages/csvoptionsdialog.h"

#include "kit/savedialog.h"
#include "language/interfacelanguage.h"
#include "model/filewriter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace
{
using Separator = CsvFormat::Options::Separator;
using Decimal = CsvFormat::Options::Decimal;

const QString kPlainSuffix = QStringLiteral("txt");
const QString kSheetSuffix = QStringLiteral("csv");
const char* const kSaveDialogName = "CsvSaveDlg";

QRadioButton* AddRadio(QGroupBox* box, QVBoxLayout* layout, const char* name)
{
    auto* button = new QRadioButton(box);
    button->setObjectName(QLatin1String(name));
    layout->addWidget(button);
    return button;
}
} // namespace

CsvOptionsDialog::CsvOptionsDialog(InterfaceLanguage& language, bool offerCategories, QWidget* parent)
    : DialogWidget(language, "FormCsvOpt", parent), offerCategories_(offerCategories)
{
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* body = new QWidget(this);
    auto* fields = new QVBoxLayout(body);
    fields->setContentsMargins(12, 12, 12, 0);
    fields->setSpacing(8);

    separatorGroup = new QGroupBox(body);
    separatorGroup->setObjectName(QStringLiteral("SepGb"));
    auto* separators = new QVBoxLayout(separatorGroup);
    separatorCommaRadio = AddRadio(separatorGroup, separators, "SepCommaRb");
    separatorSemicolonRadio = AddRadio(separatorGroup, separators, "SepSemicolonRb");
    separatorTabRadio = AddRadio(separatorGroup, separators, "SepTabRb");
    fields->addWidget(separatorGroup);

    decimalGroup = new QGroupBox(body);
    decimalGroup->setObjectName(QStringLiteral("DecGb"));
    auto* marks = new QVBoxLayout(decimalGroup);
    decimalPointRadio = AddRadio(decimalGroup, marks, "DecPointRb");
    decimalCommaRadio = AddRadio(decimalGroup, marks, "DecCommaRb");
    fields->addWidget(decimalGroup);

    bomCombo = new QCheckBox(body);
    bomCombo->setObjectName(QStringLiteral("BomCb"));
    fields->addWidget(bomCombo);
    categoryCombo = new QCheckBox(body);
    categoryCombo->setObjectName(QStringLiteral("CatCb"));
    categoryCombo->setVisible(offerCategories);
    fields->addWidget(categoryCombo);
    fields->addStretch(1);
    layout->addWidget(body, 1);

    AddButtonBand(layout, 60, QMargins(0, 19, 0, 16), 6, 76);
    ViewDescription();
}

void CsvOptionsDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        ViewDescription();
    DialogWidget::showEvent(event);
}

void CsvOptionsDialog::ViewDescription()
{
    setWindowTitle(language_.GetText(28720));
    separatorGroup->setTitle(language_.GetText(28730));
    separatorCommaRadio->setText(language_.GetText(28740));
    separatorSemicolonRadio->setText(language_.GetText(28750));
    separatorTabRadio->setText(language_.GetText(28760));
    decimalGroup->setTitle(language_.GetText(28770));
    decimalPointRadio->setText(language_.GetText(28780));
    decimalCommaRadio->setText(language_.GetText(28790));
    bomCombo->setText(language_.GetText(28800));
    categoryCombo->setText(language_.GetText(28810));
}

void CsvOptionsDialog::SetChoice(const CsvFormat::Options& options, bool categories)
{
    separatorCommaRadio->setChecked(options.separator == Separator::Comma);
    separatorSemicolonRadio->setChecked(options.separator == Separator::Semicolon);
    separatorTabRadio->setChecked(options.separator == Separator::Tab);
    decimalPointRadio->setChecked(options.decimal == Decimal::Point);
    decimalCommaRadio->setChecked(options.decimal == Decimal::Comma);
    bomCombo->setChecked(options.byteOrderMark);
    categoryCombo->setChecked(categories && offerCategories_);
}

CsvFormat::Options CsvOptionsDialog::Options() const
{
    CsvFormat::Options options;
    options.separator = separatorSemicolonRadio->isChecked() ? Separator::Semicolon
                        : separatorTabRadio->isChecked()     ? Separator::Tab
                                                             : Separator::Comma;
    options.decimal = decimalCommaRadio->isChecked() ? Decimal::Comma : Decimal::Point;
    options.byteOrderMark = bomCombo->isChecked();
    return options;
}

bool CsvOptionsDialog::Categories() const
{
    return offerCategories_ && categoryCombo->isChecked();
}

bool CsvOptionsDialog::IsPlainFile(const QString& path)
{
    return path.endsWith(QLatin1Char('.') + kPlainSuffix, Qt::CaseInsensitive);
}

QString CsvOptionsDialog::AskPath(QWidget* parent, const InterfaceLanguage& language)
{
    return SaveDialog::Ask(parent, kSaveDialogName, QString(),
                           {{language.GetText(28710), kSheetSuffix}, {language.GetText(35310), kPlainSuffix}});
}

std::optional<CsvOptionsDialog::Choice> CsvOptionsDialog::Ask(QWidget* parent, InterfaceLanguage& language,
                                                              bool offerCategories, const Dialogs& dialogs)
{
    Choice choice;
    choice.path = dialogs.path ? dialogs.path() : AskPath(parent, language);
    if (choice.path.isEmpty())
        return std::nullopt;
    if (IsPlainFile(choice.path))
        return choice;

    CsvOptionsDialog form(language, offerCategories, parent);
    form.SetChoice(CsvFormat::Options::ForSpreadsheet(language.GetLanguage()), true);
    const bool accepted = dialogs.options ? dialogs.options(form) : form.exec() == QDialog::Accepted;
    if (!accepted)
        return std::nullopt;
    choice.options = form.Options();
    choice.categories = form.Categories();
    return choice;
}

bool CsvOptionsDialog::Export(QWidget* parent, InterfaceLanguage& language, const Dialogs& dialogs,
                              const std::function<QByteArray(const CsvFormat::Options&)>& bytes)
{
    const std::optional<Choice> choice = Ask(parent, language, false, dialogs);
    if (!choice)
        return false;
    FileWriter::Write(choice->path, bytes(choice->options));
    return true;
}
