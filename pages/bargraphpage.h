#pragma once

#include "pages/analysispage.h"

// The bar graph page: the acceptances and rejections every subject received,
// with the bar type, the questions counted, the order of the subjects and the
// scale as options.
class BarGraphPage : public AnalysisPage
{
    Q_OBJECT
public:
    BarGraphPage(SociometricTest& test, InterfaceLanguage& language, QWidget* parent = nullptr);

    void ViewDescription() override;

    QGroupBox* typeGroup = nullptr;
    QComboBox* typeCombo = nullptr;
    QGroupBox* questionGroup = nullptr;
    QListWidget* questionLabel = nullptr;
    QGroupBox* orderGroup = nullptr;
    QComboBox* orderCombo = nullptr;
    QGroupBox* scaleGroup = nullptr;
    QComboBox* scaleCombo = nullptr;
    QGroupBox* weightGroup = nullptr;
    QComboBox* weightCombo = nullptr;

protected:
    void DrawOptions() override;
    void DrawPicture(QImage& picture) override;
};
