#include "pages/metrictablepage.h"
#include "kit/messages.h"
#include "pages/pictureoutput.h"
#include "pages/views.h"

#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"
#include "model/filewriter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QToolButton>

namespace
{
const char* const kExportModule = "TFormGraphMet::FileExpSbClick()";
} // namespace

MetricTablePage::MetricTablePage(SociometricTest& test, InterfaceLanguage& language, QWidget* parent)
    : AnalysisPage(test, language, "TFormGraphMet", 229, false, parent)
{
    PlaceStripButtons({2, 5}, {2, 59});
    fileExportButton = AddStripButton(Glyph::FileExport, 2, 114);
    pictureOutput->MoveTo(169);
    // Tab goes down the strip as it shows.
    setTabOrder(clipboardExportButton, fileExportButton);
    connect(fileExportButton, &QToolButton::clicked, this, &MetricTablePage::FileExportButtonClick);
    MetricTable& metrics = test_.analyses.metrics;
    QuestionList& questions = test_.questions.List();

    questionGroup = AddGroup(209, 114);
    questionLabel = AddCheckList(questionGroup, "TFormGraphMet::OptQuesLbClickCheck()",
                                 [&questions](QListWidget* list) { Views::MetricTableSelected(questions, list); });
    orderGroup = AddGroup(209, 49);
    orderCombo = AddCombo(orderGroup, "TFormGraphMet::OptOrderCbChange()",
                          [&metrics](QComboBox* combo) { Views::UpdateOption(metrics.order, combo); });
    RankWeighting& weight = test_.analyses.weight;
    weightGroup = AddGroup(209, 49);
    weightCombo = AddCombo(weightGroup, "TFormGraphMet::OptWeightCbChange()",
                           [&weight](QComboBox* combo) { Views::UpdateOption(weight, combo); });
    ViewDescription();
}

void MetricTablePage::ViewDescription()
{
    SetStripHints(25010, 25020);
    SetHint(fileExportButton, language_.GetText(25080));
    SetGroupTexts(questionGroup, 25030, 25040);
    SetGroupTexts(orderGroup, 25060, 25070);
    SetGroupTexts(weightGroup, 33900, 33910);
}

void MetricTablePage::DrawOptions()
{
    Views::DrawListMetric(test_.questions.List(), questionLabel);
    Views::DrawOption(test_.analyses.metrics.order, orderCombo);
    Views::DrawOption(test_.analyses.weight, weightCombo);
}

void MetricTablePage::DrawPicture(QImage& picture)
{
    test_.analyses.metrics.Draw(picture);
}

void MetricTablePage::FileExportButtonClick()
{
    Messages::Handle(language_, kExportModule,
                     [&]
                     {
                         if (const std::optional<CsvOptionsDialog::Choice> choice = AskCsv(true))
                             WriteCsv(*choice);
                     });
}

void MetricTablePage::WriteCsv(const CsvOptionsDialog::Choice& choice)
{
    // The table's own refusal (a subject who chose himself) is shown as it
    // is, so the user learns what to correct; a file that cannot be written
    // is named with the system's reason.
    QStringList lines;
    test_.analyses.metrics.ToMemoCsv(lines, choice.options, choice.categories);
    FileWriter::Write(choice.path, MetricTable::CsvBytes(lines, choice.options));
}
