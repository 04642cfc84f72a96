#include "pages/comparisondialog.h"

#include "comparison/comparisonpicture.h"
#include "document/sociometrictest.h"
#include "kit/commandbutton.h"
#include "kit/messages.h"
#include "language/interfacelanguage.h"
#include "pages/views.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
QLabel* MakeText(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

const QUrl kPictureUrl(QStringLiteral("kc://sociogram.png"));
} // namespace

ComparisonDialog::ComparisonDialog(const SociometricTest& test, InterfaceLanguage& language, QWidget* parent,
                                   QWidget* centreOn)
    : DialogWidget(language, "FormCompare", parent, centreOn), test_(test)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 0);
    layout->addLayout(body, 1);

    schemeLabel = MakeText(this, "SchemeSt");
    body->addWidget(schemeLabel);

    auto* sides = new QHBoxLayout;
    body->addLayout(sides, 1);
    auto* table = new QVBoxLayout;
    sides->addLayout(table, 3);
    tableGrid = new QTableWidget(this);
    tableGrid->setObjectName(QStringLiteral("TableSg"));
    tableGrid->verticalHeader()->hide();
    tableGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A table to read: the arrows go from cell to cell, Tab on to the picture.
    tableGrid->setTabKeyNavigation(false);
    table->addWidget(tableGrid, 1);
    unmatchedLabel = MakeText(this, "UnmatchedSt");
    table->addWidget(unmatchedLabel);

    auto* picture = new QVBoxLayout;
    sides->addLayout(picture, 2);
    typeCombo = new QComboBox(this);
    typeCombo->setObjectName(QStringLiteral("TypeCb"));
    connect(typeCombo, &QComboBox::currentIndexChanged, this, &ComparisonDialog::TypeComboChange);
    picture->addWidget(typeCombo);
    tiesLabel = MakeText(this, "TiesSt");
    picture->addWidget(tiesLabel);
    picturePanel = new QScrollArea(this);
    picturePanel->setObjectName(QStringLiteral("PicturePn"));
    picturePanel->setBackgroundRole(QPalette::Base);
    pictureLabel = new QLabel(picturePanel);
    pictureLabel->setObjectName(QStringLiteral("PictureSt"));
    picturePanel->setWidget(pictureLabel);
    picture->addWidget(picturePanel, 1);

    auto* commands = new QHBoxLayout;
    copyButton = CommandButton::Make(this, "CopyBt", this, &ComparisonDialog::CopyButtonClick);
    printButton = CommandButton::Make(this, "PrintBt", this, &ComparisonDialog::PrintButtonClick);
    exportButton = CommandButton::Make(this, "ExportBt", this, &ComparisonDialog::ExportButtonClick);
    for (QPushButton* button : {copyButton, printButton, exportButton})
        commands->addWidget(button);
    commands->addStretch(1);
    body->addLayout(commands);

    AddButtonBand(layout, 45, QMargins(8, 10, 8, 10), 6, 75);
    // Nothing here to cancel: the comparison changes neither test.
    cancelButton->hide();
    resize(1100, 650);
}

ComparisonDialog::~ComparisonDialog() = default;

void ComparisonDialog::ViewDescription()
{
    setWindowTitle(language_.GetMessage(34880, {QFileInfo(otherName_).fileName()}));
    copyButton->setText(language_.GetText(33530));
    printButton->setText(language_.GetText(34890));
    exportButton->setText(language_.GetText(34340));
    tableGrid->setAccessibleName(language_.GetText(35540));
    picturePanel->setAccessibleName(language_.GetText(34900));
    picturePanel->setAccessibleDescription(language_.GetText(35520));
    // The drop-down has no label of its own; a screen reader on Linux takes
    // its choice as its name, and what it chooses from the description.
    typeCombo->setAccessibleName(language_.GetText(35560));
    typeCombo->setAccessibleDescription(language_.GetText(35560));
    const QSignalBlocker quiet(typeCombo);
    const int type = std::max(typeCombo->currentIndex(), 0);
    typeCombo->clear();
    typeCombo->addItems({language_.GetText(24120), language_.GetText(24130)});
    typeCombo->setCurrentIndex(type);
}

void ComparisonDialog::FormShow(std::unique_ptr<SociometricTest> other, const QString& name)
{
    comparison_ = TestComparison::Of(test_.analyses, other->analyses);
    other_ = std::move(other);
    otherName_ = name;
    ViewDescription();
    schemeLabel->setText(comparison_.SchemeText());
    QList<QStringList> cells;
    QList<bool> marked;
    for (const TestComparison::Row& row : comparison_.rows)
    {
        cells << comparison_.Cells(row);
        marked << row.CategoryChanged();
    }
    Views::DrawTable(TestComparison::Header(), cells, marked, tableGrid);
    const QStringList unmatched = comparison_.UnmatchedLines();
    unmatchedLabel->setText(unmatched.join(QLatin1Char('\n')));
    unmatchedLabel->setVisible(!unmatched.isEmpty());
    TypeComboChange();
}

TestComparison::Sociogram ComparisonDialog::Type() const
{
    return typeCombo->currentIndex() == 1 ? TestComparison::Rejection : TestComparison::Acceptance;
}

void ComparisonDialog::TypeComboChange()
{
    Messages::Handle(
        language_, "TFormCompare::TypeCbChange()",
        [&]
        {
            const TestComparison::Ties& ties = comparison_.ties[std::size_t(Type())];
            tiesLabel->setText(language_.GetMessage(
                34940, {qint32(ties.appeared.size()), qint32(ties.disappeared.size()), qint32(ties.stayed.size())}));
            pictureLabel->setPixmap(
                QPixmap::fromImage(ComparisonPicture::Draw(test_.subjects.List(), comparison_, Type())));
            pictureLabel->adjustSize();
        });
}

void ComparisonDialog::CopyButtonClick()
{
    QGuiApplication::clipboard()->setText(comparison_.Text());
}

void ComparisonDialog::FillDocument(QTextDocument& document) const
{
    const auto escaped = [](const QString& text) { return text.toHtmlEscaped(); };
    QString html = QStringLiteral("<h3>") + escaped(windowTitle()) + QStringLiteral("</h3><p>") +
                   escaped(comparison_.SchemeText()) + QStringLiteral("</p>");
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr>");
    for (const QString& cell : TestComparison::Header())
        html += QStringLiteral("<th>") + escaped(cell) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (const TestComparison::Row& row : comparison_.rows)
    {
        html += QStringLiteral("<tr>");
        for (const QString& cell : comparison_.Cells(row))
            html += QStringLiteral("<td>") + escaped(cell) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    for (const QString& line : comparison_.UnmatchedLines())
        html += QStringLiteral("<p>") + escaped(line) + QStringLiteral("</p>");
    document.addResource(QTextDocument::ImageResource, kPictureUrl,
                         ComparisonPicture::Draw(test_.subjects.List(), comparison_, Type()));
    html += QStringLiteral("<p>") + escaped(tiesLabel->text()) + QStringLiteral("</p><p><img src=\"") +
            kPictureUrl.toString() + QStringLiteral("\"></p>");
    document.setHtml(html);
}

void ComparisonDialog::PrintButtonClick()
{
    Messages::Handle(language_, "TFormCompare::PrintBtClick()",
                     [&]
                     {
                         QTextDocument document;
                         FillDocument(document);
                         PrintPreview::Show(this, windowTitle(), document, printDialog_);
                     });
}

void ComparisonDialog::ExportButtonClick()
{
    Messages::Handle(language_, "TFormCompare::ExportBtClick()",
                     [&]
                     {
                         CsvOptionsDialog::Export(this, language_, csvDialogs_,
                                                  [&](const CsvFormat::Options& options)
                                                  { return CsvFormat::Bytes(comparison_.CsvLines(options), options); });
                     });
}
