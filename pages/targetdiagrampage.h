#pragma once

#include "pages/analysispage.h"

class QPushButton;
class QSplitter;
class QTableWidget;

// The target diagram page: the subjects in their sociometric categories,
// with the categorisation algorithm, the questions counted and the size of
// the subject boxes as options.
class TargetDiagramPage : public AnalysisPage
{
    Q_OBJECT
public:
    TargetDiagramPage(SociometricTest& test, InterfaceLanguage& language, QWidget* parent = nullptr);

    void ViewDescription() override;

    QGroupBox* schemeGroup = nullptr;
    QComboBox* schemeCombo = nullptr;
    QGroupBox* questionGroup = nullptr;
    QListWidget* questionLabel = nullptr;
    QGroupBox* subjectSizeGroup = nullptr;
    QComboBox* subjectSizeCombo = nullptr;

    // The categories panel beside the diagram: the criteria of every
    // categorisation, the categories table and the group indices, refilled
    // with every drawing, even when the diagram itself cannot be drawn.
    // The splitter shares the width between the diagram and the panel; the
    // strip's toggle shows or hides the panel, as remembered for the user.
    QSplitter* categorySplitter = nullptr;
    QToolButton* categoryButton = nullptr;
    QWidget* categoryPanel = nullptr;
    QScrollArea* categoryCriteriaPanel = nullptr;
    QLabel* categoryCriteriaLabel = nullptr;
    QTableWidget* categoryGrid = nullptr;
    QLabel* categoryIndicesLabel = nullptr;
    QPushButton* categoryCopyButton = nullptr;
    QPushButton* categoryExportButton = nullptr;

    // Copies the criteria, the table and the indices as text; exports the
    // table as comma-separated text.
    void CategoryCopyButtonClick();
    void CategoryExportButtonClick();
    // Shows or hides the panel and remembers the choice.
    void CategoryButtonClick();

protected:
    void DrawOptions() override;
    void DrawPicture(QImage& picture) override;
    void resizeEvent(QResizeEvent* event) override;
    void PictureShown() override;

private:
    void DrawCategories();
    // Until the user drags the splitter, the diagram gets the width its
    // picture needs when scaled to the page's height, as far as the panel's
    // least width allows, and the panel the rest.
    void FitSplit(const QSize& picture);

    bool splitMoved_ = false;
};
