#pragma once

#include "pages/analysispage.h"

// The metric table page: the in-degree and out-degree indices of every
// subject, with the questions counted and the order of the rows as options,
// and the export of the table as comma-separated text.
class MetricTablePage : public AnalysisPage
{
    Q_OBJECT
public:
    MetricTablePage(SociometricTest& test, InterfaceLanguage& language, QWidget* parent = nullptr);

    void ViewDescription() override;

    // The export: asks for a file and how to write it, and writes the table
    // into it. A failure is shown with its reason.
    void FileExportButtonClick();

    QToolButton* fileExportButton = nullptr;
    QGroupBox* questionGroup = nullptr;
    QListWidget* questionLabel = nullptr;
    QGroupBox* orderGroup = nullptr;
    QComboBox* orderCombo = nullptr;
    QGroupBox* weightGroup = nullptr;
    QComboBox* weightCombo = nullptr;

protected:
    void DrawOptions() override;
    void DrawPicture(QImage& picture) override;

private:
    void WriteCsv(const CsvOptionsDialog::Choice& choice);
};
