#include "pages/bargraphpage.h"
#include "pages/views.h"

#include "bargraph/bargraphpainter.h"
#include "document/sociometrictest.h"
#include "language/interfacelanguage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>

BarGraphPage::BarGraphPage(SociometricTest& test, InterfaceLanguage& language, QWidget* parent)
    : AnalysisPage(test, language, "TFormGraphBar", 229, false, parent)
{
    PlaceStripButtons({0, 2}, {2, 59});
    BarGraph& bar = test_.analyses.bar;
    QuestionList& questions = test_.questions.List();

    typeGroup = AddGroup(209, 49);
    typeCombo = AddCombo(typeGroup, "TFormGraphBar::OptTypeCbChange()",
                         [&bar](QComboBox* combo) { Views::UpdateOption(bar.type, combo); });
    questionGroup = AddGroup(209, 114);
    questionLabel = AddCheckList(questionGroup, "TFormGraphBar::OptQuesLbClickCheck()",
                                 [&questions](QListWidget* list) { Views::BarGraphSelected(questions, list); });
    orderGroup = AddGroup(209, 49);
    orderCombo = AddCombo(orderGroup, "TFormGraphBar::OptOrderCbChange()",
                          [&bar](QComboBox* combo) { Views::UpdateOption(bar.order, combo); });
    scaleGroup = AddGroup(209, 49);
    scaleCombo = AddCombo(scaleGroup, "TFormGraphBar::OptScaleCbChange()",
                          [&bar](QComboBox* combo) { Views::UpdateOption(bar.scale, combo); });
    RankWeighting& weight = test_.analyses.weight;
    weightGroup = AddGroup(209, 49);
    weightCombo = AddCombo(weightGroup, "TFormGraphBar::OptWeightCbChange()",
                           [&weight](QComboBox* combo) { Views::UpdateOption(weight, combo); });
    ViewDescription();
}

void BarGraphPage::ViewDescription()
{
    SetStripHints(17000, 17010);
    SetGroupTexts(typeGroup, 18110, 18120);
    SetGroupTexts(questionGroup, 18200, 18210);
    SetGroupTexts(orderGroup, 18300, 18310);
    SetGroupTexts(scaleGroup, 18400, 18410);
    SetGroupTexts(weightGroup, 33900, 33910);
}

void BarGraphPage::DrawOptions()
{
    BarGraph& bar = test_.analyses.bar;
    Views::DrawOption(bar.type, typeCombo);
    Views::DrawListBar(test_.questions.List(), questionLabel);
    Views::DrawOption(bar.order, orderCombo);
    Views::DrawOption(bar.scale, scaleCombo);
    Views::DrawOption(test_.analyses.weight, weightCombo);
}

void BarGraphPage::DrawPicture(QImage& picture)
{
    BarGraphPainter::Draw(test_.analyses.bar, picture);
}
